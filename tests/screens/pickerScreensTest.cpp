// The jersey picker and the controls picker on a hidden window with injected
// keys and pads: the hand-overs between them, to the team picker and to the
// match; the previews the jersey picker owns, read back from the software
// renderer; and what each screen draws without its fonts or background.
// With VELMORA_PICKER_SHOTS set to a folder, one more test saves both
// screens there as BMP files for a look by eye.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <glm/geometric.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/inputReader.h"
#include "engine/logger.h"
#include "league/jerseyRegistry.h"
#include "rink/screen/rinkState.h"
#include "match/art/spriteRecolor.h"
#include "match/teamTallies.h"
#include "screens/setup/controlsPickerState.h"
#include "screens/setup/jerseyPickerState.h"
#include "screens/setup/teamPickerState.h"
#include "support/screenFixture.h"
#include "support/twoClubs.h"
#include "match/rinkHumans.h"

namespace {

namespace fs = std::filesystem;

using testsupport::TwoClubs;

// The UI font from the build's assets, else Debian's DejaVu condensed bold;
// opened once per size for the whole run, like the game's own font table.
TTF_Font* TestFont(int pt, int height, norvik::AssetStore*) {
    // The point size alone is the key, so the height passed on the first call for a size decides
    // its pixels for the whole run.
    static std::map<int, TTF_Font*> fonts;
    if (auto it = fonts.find(pt); it != fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    // Tried in order. A file that exists but does not open falls through to the next one.
    for (const fs::path& source : {fs::path(VELMORA_BUILD_DIR) / "assets/gfx/fonts/GF-VarkoNarrow.TTF",
                                  fs::path("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf")}) {
        if (fs::exists(source)) {
            font = TTF_OpenFont(source.c_str(), ScaledFontPixels(pt, height));
            if (font != nullptr) break;
        }
    }
    // A failed search is stored as null too, so the files are not tried again for that size. Tests
    // that need text check for this null and skip.
    fonts[pt] = font;
    return font;
}
// Refuses the 28 point font the rows use and passes other sizes on, so a test can remove one font
// and keep the rest.
TTF_Font* NoSmallFont(int pt, int height, norvik::AssetStore* store) {
    return pt == 28 ? nullptr : TestFont(pt, height, store);
}
// The same for the title's 52 points: rows can still be drawn while the title cannot.
TTF_Font* NoTitleFont(int pt, int height, norvik::AssetStore* store) {
    return pt == 52 ? nullptr : TestFont(pt, height, store);
}

// Channels are ints because Near subtracts them, and a difference may be negative. Alpha is left
// out.
struct Rgba {
    int r = 0, g = 0, b = 0;
};

class PickerScreens : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The message list is static and would otherwise carry entries over from an earlier test.
        norvik::Logger::messages.clear();
        IMG_Init(IMG_INIT_PNG);
    }

    // Fonts come in as a function pointer, so a test can pass NoSmallFont or NoTitleFont in place
    // of the full set.
    JerseyPickerState* OpenJersey(ExhibitionConfig config, JerseyPickerState::FontLoader fonts = &TestFont) {
        return Show(new JerseyPickerState(Context(), std::move(config), fonts));
    }
    ControlsPickerState* OpenControls(ExhibitionConfig config, ControlsPickerState::FontLoader fonts = &TestFont) {
        return Show(new ControlsPickerState(Context(), std::move(config), fonts));
    }
    // One frame with the keys held, then one with them released, each given
    // to the screen on top then: a screen that hands over is not polled again.
    void Tap(std::initializer_list<SDL_Keycode> keys) {
        // Keys given together are down in the same frame, as for Return with Backspace. Without
        // the released frame after it, a second Tap of the same key would look like one long
        // press. A screen must be on the stack before the call.
        for (SDL_Keycode k : keys) input_.keys.insert(k);
        machine_.top()->processInput();
        for (SDL_Keycode k : keys) input_.keys.erase(k);
        machine_.top()->processInput();
    }
    std::string TopId() const { return machine_.top() == nullptr ? "" : machine_.top()->getStateID(); }
    template <class Screen>
    Screen* Top() const {
        // Null when the stack is empty or another screen is on top, so tests assert the result to
        // prove a hand-over took place.
        return dynamic_cast<Screen*>(machine_.top());
    }

    // The screen's frame, read back whole.
    void Capture(norvik::GameState* screen) {
        screen->render();
        // Sized for the full frame before the read, since SDL writes kWidth * 4 bytes for each of
        // kHeight rows.
        pixels_.assign(static_cast<size_t>(kWidth) * kHeight, 0u);
        ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels_.data(), kWidth * 4), 0)
            << SDL_GetError();
    }
    Rgba At(int x, int y) const {
        const Uint32 v = pixels_[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
        // RGBA8888 is a packed format with red in the highest byte, so these shifts hold on either
        // byte order.
        return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff)};
    }
    // Pixels of the rectangle [x0, x1) x [y0, y1) that differ from (x0, y0).
    int Differing(int x0, int y0, int x1, int y1) const {
        // The top-left pixel is the reference, so a result of 0 means the rectangle is one flat
        // colour, whichever colour that is.
        const Uint32 ref = pixels_[static_cast<size_t>(y0) * kWidth + static_cast<size_t>(x0)];
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pixels_[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] != ref;
        return n;
    }
    // Pixels of the rectangle close to a colour.
    int Near(int x0, int y0, int x1, int y1, Rgba c, int tolerance = 40) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgba p = At(x, y);
                // The tolerance bounds the sum of the three differences, not each channel. Against
                // (255, 220, 0), the pixel (250, 210, 10) is 5 + 10 + 10 = 25 away and counts at
                // the default of 40.
                n += std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) <= tolerance;
            }
        return n;
    }

    // A strip of `cells` square cells of size x size, each filled with the
    // colour, saved where the previews read it.
    void WriteSkaterStrip(int size, int cells, Rgb colour) {
        // Cells lie side by side: size 30 with 4 cells gives a 120 x 30 image.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size * cells, size, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, 255));
        // SDL_image does not create missing folders, so the path has to exist before the save.
        fs::create_directories(base() / "assets/gfx/skaters/base");
        ASSERT_EQ(IMG_SavePNG(s, (base() / "assets/gfx/skaters/base/shooting.png").c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(s);
    }

    std::vector<Uint32> pixels_;
};

// The veil over the clear colour where there is no background image:
// (10, 20, 60) under black at 110 of 255.
constexpr Rgba kVeil{6, 11, 34};

}  // namespace

TEST_F(PickerScreens, AlternateForBothSidesReachesTheControlsPicker) {
    JerseyPickerState* picker = OpenJersey(TwoClubs());
    EXPECT_EQ(picker->getStateID(), "JERSEY_PICKER");
    EXPECT_TRUE(picker->entered());
    picker->render();
    EXPECT_EQ(picker->previewClub(), "anaheim");
    EXPECT_EQ(picker->previews().size(), 3u);
    // Up from row 0 wraps to the last of Home, Away and Alternate.
    Tap({SDLK_UP});
    Tap({SDLK_RETURN});
    // The cursor starts at the top again for the away club, so the same two keys choose Alternate
    // a second time.
    EXPECT_EQ(picker->model().cursor(), 0);
    EXPECT_EQ(picker->model().Title(), "Vegas - SELECT JERSEY");
    // The club shown is checked after a frame has been drawn, here and above for the home club.
    picker->render();
    EXPECT_EQ(picker->previewClub(), "vegas");  // rebuilt for the away club
    Tap({SDLK_UP});
    Tap({SDLK_RETURN});
    auto* controls = Top<ControlsPickerState>();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->getStateID(), "CONTROLS_PICKER");
    EXPECT_EQ(controls->model().config().homeJersey, "Alternate");
    EXPECT_EQ(controls->model().config().awayJersey, "Alternate");
    // The old screen is read through its pointer after the hand-over, so it must still exist at
    // this point.
    EXPECT_TRUE(picker->exited());
    EXPECT_TRUE(picker->previews().empty());  // freed on the way out
    EXPECT_TRUE(picker->previewClub().empty());
}

TEST_F(PickerScreens, BackOnTheHomeStepLeavesForTheTeamPicker) {
    JerseyPickerState* picker = OpenJersey(TwoClubs());
    Tap({SDLK_RETURN, SDLK_BACKSPACE});  // together: still choosing for home
    EXPECT_EQ(TopId(), "JERSEY_PICKER");
    EXPECT_EQ(picker->model().step(), JerseyPickerModel::ChoosingHome);
    Tap({SDLK_BACKSPACE});
    auto* team = Top<TeamPickerState>();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->model().flow(), PickerFlow::Exhibition);
    EXPECT_EQ(team->model().slot(), 1);
}

TEST_F(PickerScreens, WithNoPadOnlyTheKeyboardIsOfferedAndStartNeedsAPlayer) {
    ControlsPickerState* controls = OpenControls(TwoClubs());
    EXPECT_TRUE(controls->entered());
    // The keyboard counts as a device, so without pads the count is 1.
    EXPECT_EQ(controls->model().deviceCount(), 1);
    EXPECT_EQ(controls->model().Rows(0), (std::vector<std::string>{"Keyboard", "Start Game (need 1+ player)"}));
    // Row 1 is "Start Game". With no binding made, confirming it must leave both the screen and
    // its mode as they were.
    Tap({SDLK_DOWN});
    Tap({SDLK_RETURN});
    EXPECT_EQ(TopId(), "CONTROLS_PICKER");
    EXPECT_EQ(controls->model().mode(), ControlsPickerModel::SelectPlayer);
}

TEST_F(PickerScreens, ControllersOpenAtConstructionAreNamedInOrder) {
    // The pads must be there before the screen is built, as the device list is made at that
    // moment.
    input_.pads.resize(2);
    ControlsPickerState* controls = OpenControls(TwoClubs());
    EXPECT_EQ(controls->getStateID(), "CONTROLS_PICKER");
    EXPECT_EQ(controls->model().deviceCount(), 3);
    EXPECT_EQ(controls->model().Rows(2),
              (std::vector<std::string>{"Keyboard", "Controller 1", "Controller 2", "Start Game (need 1+ player)"}));
    // The second pad's A picks its row's device, its B steps back.
    Tap({SDLK_DOWN});
    Tap({SDLK_DOWN});
    // Tap works with keys alone, so the pad's press and release are fed by hand, a frame each. The
    // second pad is used to show that any listed pad can drive the menu, not just the first.
    input_.pads[1].buttons[SDL_CONTROLLER_BUTTON_A] = true;
    controls->processInput();
    input_.pads[1].buttons[SDL_CONTROLLER_BUTTON_A] = false;
    controls->processInput();
    EXPECT_EQ(controls->model().Title(), "Controller 2 - PICK TEAM");
}

TEST_F(PickerScreens, BackOnTheDeviceListReturnsToTheJerseysAndForgetsTheBindings) {
    ExhibitionConfig config = TwoClubs();
    // Jerseys other than the default, so that the way back proves they are carried over while the
    // slots are dropped.
    config.homeJersey = "Away";
    config.awayJersey = "Alternate";
    ControlsPickerState* controls = OpenControls(config);
    Tap({SDLK_RETURN});  // keyboard
    Tap({SDLK_RETURN});  // home
    Tap({SDLK_RETURN});  // "Man"
    ASSERT_EQ(controls->model().slots().size(), 1u);
    Tap({SDLK_BACKSPACE});
    auto* jerseys = Top<JerseyPickerState>();
    ASSERT_NE(jerseys, nullptr);
    EXPECT_EQ(jerseys->model().config().homeJersey, "Away");
    EXPECT_EQ(jerseys->model().config().awayJersey, "Alternate");
    EXPECT_TRUE(jerseys->model().config().slots.empty());
    // The two confirms take row 0 for each club. The home jersey turns from "Away" into "Home", so
    // the reopened picker starts its cursor at the top and not on the earlier choice.
    Tap({SDLK_RETURN});
    Tap({SDLK_RETURN});
    auto* again = Top<ControlsPickerState>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->model().slots().empty());
    EXPECT_EQ(again->model().config().homeJersey, "Home");
}

TEST_F(PickerScreens, AEuropeanOrNationalHomeClubPlaysOnTheInternationalRink) {
    const struct {
        const char* homeId;
        RinkType rink;
    } cases[] = {{"moscow", RinkType::International}, {"intl_swe", RinkType::International},
                 {"anaheim", RinkType::NorthAmerican}};
    for (const auto& c : cases) {
        OpenControls(TwoClubs(c.homeId));
        // Three confirms on row 0 bind the keyboard to the home side as "Man". The cursor is then
        // back on the first device, and one step down reaches "Start Game".
        Tap({SDLK_RETURN});
        Tap({SDLK_RETURN});
        Tap({SDLK_RETURN});
        Tap({SDLK_DOWN});
        Tap({SDLK_RETURN});
        auto* rink = Top<RinkState>();
        ASSERT_NE(rink, nullptr) << c.homeId;
        EXPECT_EQ(rink->Model().rinkType, c.rink) << c.homeId;
    }
}

TEST_F(PickerScreens, QuitClosesEitherScreen) {
    JerseyPickerState* jerseys = OpenJersey(TwoClubs());
    CloseWindow(jerseys);
    EXPECT_FALSE(running_);
    // The first close cleared the flag; it is set again so that the second check can fail on its
    // own.
    running_ = true;
    ControlsPickerState* controls = OpenControls(TwoClubs());
    CloseWindow(controls);
    EXPECT_FALSE(running_);
}

// The whole road from the jerseys into a played match.
class PickersToMatch : public PickerScreens {
protected:
    // Twenty milliseconds a frame, or 50 frames for each second of match time.
    static constexpr std::uint64_t kFrameMicros = 20'000;

    void SetUp() override {
        PickerScreens::SetUp();
        clock_.nowMicros = 5'000'000;
        // The clock is installed by address, so match time moves just when a test advances clock_,
        // and a run does not depend on the machine's speed.
        norvik::SetActiveClock(&clock_);
    }

    // "Alternate" for home, "Away" for the visitors, then the controls picker.
    ControlsPickerState* ChooseJerseys() {
        // Up wraps from Home to Alternate. The cursor then returns to the top for the visitors,
        // where one step down is Away. The result is null if the controls picker was not reached.
        OpenJersey(TwoClubs());
        Tap({SDLK_UP});
        Tap({SDLK_RETURN});
        Tap({SDLK_DOWN});
        Tap({SDLK_RETURN});
        return Top<ControlsPickerState>();
    }

    norvik::ManualClock clock_;
};

TEST_F(PickersToMatch, KeyboardAtLeftWingHomeStartsTheMatchAndTheOpeningDraw) {
    ControlsPickerState* controls = ChooseJerseys();
    ASSERT_NE(controls, nullptr);
    Tap({SDLK_RETURN});  // keyboard
    Tap({SDLK_RETURN});  // home
    Tap({SDLK_DOWN});    // from "Man" over "Any" to "LW"
    Tap({SDLK_DOWN});
    Tap({SDLK_RETURN});
    // Checked before the start, so that a wrong row in the position list fails here and not as an
    // odd match.
    ASSERT_EQ(controls->model().AssignmentLines(), std::vector<std::string>{"Keyboard -> ANA LW"});
    Tap({SDLK_DOWN});
    Tap({SDLK_RETURN});  // "Start Game"
    auto* rink = Top<RinkState>();
    ASSERT_NE(rink, nullptr);
    EXPECT_EQ(rink->getStateID(), "RINK");
    EXPECT_EQ(rink->Model().setup.config.homeJersey, "Alternate");
    EXPECT_EQ(rink->Model().setup.config.awayJersey, "Away");
    ASSERT_EQ(rink->Model().setup.config.slots.size(), 1u);
    EXPECT_EQ(rink->Model().setup.config.slots[0], (PlayerSlot{0, true, 0, 1, -1}));
    // Besides the slots, the config names a controller for each side; a side without a binding
    // reads "CPU".
    EXPECT_EQ(rink->Model().setup.config.homeControl, "Keyboard");
    EXPECT_EQ(rink->Model().setup.config.awayControl, "CPU");
    EXPECT_EQ(rink->Model().rinkType, RinkType::NorthAmerican);
    EXPECT_TRUE(rink::SideHasHuman(rink->Model(), true));
    EXPECT_FALSE(rink::SideHasHuman(rink->Model(), false));

    ASSERT_TRUE(rink->Model().intro.introOpen);
    rink->processInput();  // a frame with the key up, as a player lets go
    Tap({SDLK_RETURN});
    ASSERT_FALSE(rink->Model().intro.introOpen);
    // Taken after the intro closes and before any frame is run, as the place the puck must later
    // have left.
    const glm::vec2 dot = rink->Model().world.puck.pos;
    // 8,000,000 / 20,000 gives 400 frames, or eight seconds of match time. The clock moves before
    // input and update so that each frame sees new time.
    for (std::uint64_t t = 0; t < 8'000'000; t += kFrameMicros) {
        clock_.Advance(kFrameMicros);
        rink->processInput();
        rink->update();
    }
    const auto& tallies = rink->Model().world.stats.teamTallies;
    // Either side may win the draw, so the two tallies are added.
    EXPECT_GT(tallies[0][rink::kTallyFaceoffsWon] + tallies[1][rink::kTallyFaceoffsWon], 0)
        << "the opening draw was never taken";
    EXPECT_GT(glm::length(rink->Model().world.puck.pos - dot), 1.0f) << "the puck never left the dot";
}

TEST_F(PickersToMatch, SidesWithHumansAreMarkedForTheMatch) {
    // Set before ChooseJerseys, because the controller list is made when the first screen opens.
    input_.pads.resize(1);
    const struct {
        bool keyboardHome, padSeated;
        const char* home;
        const char* away;
    } cases[] = {{false, false, "CPU", "Controller"}, {true, true, "Keyboard", "Controller"}};
    // In the first case the keyboard sits on the away side and the pad is unused, yet that side
    // reads "Controller": the away label tells that a human plays there, not which device is used.
    // In the second, the keyboard plays at home and the pad away.
    for (const auto& c : cases) {
        ControlsPickerState* controls = ChooseJerseys();
        ASSERT_NE(controls, nullptr);
        ASSERT_EQ(controls->model().deviceCount(), 2);
        Tap({SDLK_RETURN});                       // keyboard
        if (!c.keyboardHome) Tap({SDLK_DOWN});   // away
        Tap({SDLK_RETURN});
        Tap({SDLK_RETURN});  // "Man"
        if (c.padSeated) {
            Tap({SDLK_DOWN});
            Tap({SDLK_RETURN});  // Controller 1
            Tap({SDLK_DOWN});
            Tap({SDLK_RETURN});  // away
            Tap({SDLK_RETURN});  // "Man"
        }
        while (controls->model().cursor() != 2) Tap({SDLK_DOWN});
        // Row 2 is "Start Game", after the keyboard and the one controller. The loop before it
        // steps there by the cursor, so it works for both cases.
        Tap({SDLK_RETURN});
        auto* rink = Top<RinkState>();
        ASSERT_NE(rink, nullptr);
        EXPECT_EQ(rink->Model().setup.config.homeControl, c.home);
        EXPECT_EQ(rink->Model().setup.config.awayControl, c.away);
        EXPECT_EQ(rink->Model().setup.config.slots.size(), c.padSeated ? 2u : 1u);
    }
}

TEST_F(PickersToMatch, AnUnpluggedControllersBindingShowsNoSuffixAndDrivesNothing) {
    input_.pads.resize(1);
    ControlsPickerState* controls = ChooseJerseys();
    ASSERT_NE(controls, nullptr);
    Tap({SDLK_RETURN});  // keyboard, home, "Man"
    Tap({SDLK_RETURN});
    Tap({SDLK_RETURN});
    Tap({SDLK_DOWN});  // Controller 1, away, "Man"
    Tap({SDLK_RETURN});
    Tap({SDLK_DOWN});
    Tap({SDLK_RETURN});
    Tap({SDLK_RETURN});
    ASSERT_EQ(controls->model().slots().size(), 2u);
    // The pad goes first and the event after it, so that when the screen handles the removal no
    // controller is connected any more.
    input_.pads.clear();
    input_.Push(SDL_CONTROLLERDEVICEREMOVED);
    controls->processInput();
    ASSERT_EQ(ConnectedControllerCount(), 0u);
    // The row stays in the list, which was made while the pad was there, but its text has nothing
    // after the name once the connected count is 0.
    EXPECT_EQ(controls->model().Rows(static_cast<int>(ConnectedControllerCount()))[1], "Controller 1");
    EXPECT_EQ(controls->model().AssignmentLines().size(), 2u);  // the binding itself stays
    Tap({SDLK_DOWN});
    Tap({SDLK_DOWN});
    Tap({SDLK_RETURN});  // "Start Game"
    auto* rink = Top<RinkState>();
    ASSERT_NE(rink, nullptr);
    // The label comes from the binding, which is still held, so it does not change although the
    // pad is gone.
    EXPECT_EQ(rink->Model().setup.config.awayControl, "Controller");
    rink->processInput();
    Tap({SDLK_RETURN});  // closes the pregame board
    // 250 frames of 20 ms are five seconds.
    for (int frame = 0; frame < 250; ++frame) {  // past the opening draw's stoppage
        clock_.Advance(kFrameMicros);
        rink->processInput();
        rink->update();
    }
    // The match sets the binding of a device that is gone aside.
    bool drivesController = false;
    // Looks for an active slot on device 1, the first controller. The keyboard is device 0 and its
    // slot is expected to stay active.
    for (const PlayerSlot& s : rink->Model().control.slots) drivesController |= s.active == 1 && s.device == 1;
    EXPECT_FALSE(drivesController);
    // The binding is moved to the parked list and not lost, with its device number kept.
    ASSERT_EQ(rink->Model().control.parkedSlots.size(), 1u);
    EXPECT_EQ(rink->Model().control.parkedSlots[0].device, 1);
    EXPECT_TRUE(rink::SideHasHuman(rink->Model(), true));
}

TEST_F(PickerScreens, WithoutTheSmallFontOnlyTheBackgroundIsDrawn) {
    JerseyPickerState* jerseys = OpenJersey(TwoClubs(), &NoSmallFont);
    Capture(jerseys);
    // No pixel differs from the corner, so neither text nor a panel was drawn anywhere.
    EXPECT_EQ(Differing(0, 0, kWidth, kHeight), 0);
    // All 16 pixels of a 4 x 4 corner match the veil. Its values come from the clear colour times
    // 145/255: 10 gives 6, 20 gives 11 and 60 gives 34.
    EXPECT_EQ(Near(0, 0, 4, 4, kVeil, 6), 16);
    ControlsPickerState* controls = OpenControls(TwoClubs(), &NoSmallFont);
    Capture(controls);
    EXPECT_EQ(Differing(0, 0, kWidth, kHeight), 0);
    EXPECT_EQ(Near(0, 0, 4, 4, kVeil, 6), 16);
}

TEST_F(PickerScreens, WithoutTheTitleFontTheRowsAreDrawnWithoutATitle) {
    // Without any font the checks for gold text could not pass, so the test is skipped and does
    // not fail.
    if (TestFont(28, kHeight, nullptr) == nullptr) GTEST_SKIP() << "no UI font";
    const int w = kWidth, h = kHeight;
    JerseyPickerState* jerseys = OpenJersey(TwoClubs(), &NoTitleFont);
    Capture(jerseys);
    // The title's band must be flat.
    EXPECT_EQ(Differing(w / 2 - 320, h / 6, w / 2 + 320, h / 6 + 50), 0) << "a title was drawn";
    EXPECT_GT(Near(w / 2 - 196, h / 3 + 16, w / 2, h / 3 + 56, {255, 220, 0}, 60), 20) << "no highlighted row";
    // The same band with both fonts present must hold a title; this proves that the check above
    // looked at the right place.
    jerseys = OpenJersey(TwoClubs());
    Capture(jerseys);
    EXPECT_GT(Differing(w / 2 - 320, h / 6, w / 2 + 320, h / 6 + 50), 100) << "no title";

    ControlsPickerState* controls = OpenControls(TwoClubs(), &NoTitleFont);
    Capture(controls);
    EXPECT_EQ(Differing(w / 2 - 340, h / 6, w / 2 + 300, h / 6 + 50), 0) << "a title was drawn";
    EXPECT_GT(Near(w / 2 - 200, h / 3, w / 2, h / 3 + 36, {255, 220, 0}, 60), 20) << "no highlighted row";
}

TEST_F(PickerScreens, TheBackgroundIsStretchedUnderTheVeil) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 0, 0, 255));
    fs::create_directories(base() / "assets/gfx");
    ASSERT_EQ(IMG_SavePNG(s, (base() / "assets/gfx/default-bkg.jpg").c_str()), 0);  // read by its contents
    SDL_FreeSurface(s);
    // Without the small font nothing covers the picture, so both corners show the background and
    // the veil alone.
    ControlsPickerState* controls = OpenControls(TwoClubs(), &NoSmallFont);
    Capture(controls);
    // The veil lets 145 of 255 through: 200 * 145 / 255 is 113 in whole numbers.
    const Rgba veiled{200 * 145 / 255, 0, 0};
    EXPECT_EQ(Near(0, 0, 8, 8, veiled, 6), 64);
    // The picture is 8 x 8, so its colour reaches the far corner just if it is stretched over the
    // frame.
    EXPECT_EQ(Near(kWidth - 8, kHeight - 8, kWidth, kHeight, veiled, 6), 64);
}

TEST_F(PickerScreens, TheControlsLobbyShowsTheBindingInGreenAndTheHighlightedRow) {
    if (TestFont(28, kHeight, nullptr) == nullptr) GTEST_SKIP() << "no UI font";
    const int w = kWidth, h = kHeight;
    ControlsPickerState* controls = OpenControls(TwoClubs());
    Capture(controls);
    // Before any binding the place of the green line is empty, so the count after it can be put
    // down to the binding.
    EXPECT_EQ(Near(w / 2 - 180, h / 6 + 60, w / 2 + 200, h / 6 + 90, {100, 255, 100}, 30), 0);
    Tap({SDLK_RETURN});
    Tap({SDLK_RETURN});
    // The position list runs "Man", "Any", "LW", "C", so three steps reach "C".
    for (int i = 0; i < 3; ++i) Tap({SDLK_DOWN});
    Tap({SDLK_RETURN});  // "C"
    Capture(controls);
    EXPECT_GT(Near(w / 2 - 180, h / 6 + 60, w / 2 + 200, h / 6 + 90, {100, 255, 100}, 30), 50) << "no green line";
    // Row 0 highlighted: the gold fill behind it and gold text.
    EXPECT_GT(Near(w / 2 - 200, h / 3, w / 2 + 180, h / 3 + 32, {255, 220, 0}, 60), 50);
    // Three rows: the panel ends 3 x 44 + 24 below its top.
    const Rgba panel = At(w / 2 + 190, h / 3 + 3 * 44 + 8 - 16 - 4);
    // The panel starts 16 above h/3 and is 3 * 44 + 24 = 156 high, so it ends at h/3 + 140. This
    // sample lies at h/3 + 144, four pixels below the edge, and the one above at h/3 + 120, inside
    // it.
    const Rgba below = At(w / 2 + 190, h / 3 + 3 * 44 + 24 - 16 + 4);
    // Blue is compared because it is the strongest channel of the veiled clear colour.
    EXPECT_LT(panel.b, below.b) << "the panel's darker fill";
}

namespace {

// A strip of four cells in the base scheme: the upper half in its main
// colours, the lower in its second colours, as a skater sprite is dressed.
void WriteBaseColouredStrip(const fs::path& file, int size) {
    const TeamJerseyColors* base = nullptr;
    for (const TeamJerseyColors& s : JerseyTable())
        if (s.name == "base") base = &s;
    // Without a scheme named "base" there are no colours to paint with. The assert ends this
    // helper alone; the calling test goes on.
    ASSERT_NE(base, nullptr);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size * 4, size, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // The rest of each cell stays transparent, so the figure has an outline.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    for (int cell = 0; cell < 4; ++cell) {
        for (size_t band = 0; band < base->primary.size(); ++band) {
            const Rgb c = base->primary[band];
            // Whole-number division may leave clear rows under the last band. At size 32 with
            // three colours, each band is 16 / 3 = 5 high and one row stays clear.
            const int h = size / 2 / static_cast<int>(base->primary.size());
            // The figure fills the middle half of its cell: at size 32, cell 1 starts at x 32 and
            // its bands run from 40 to 56.
            SDL_Rect r{cell * size + size / 4, static_cast<int>(band) * h, size / 2, h};
            SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
        }
        for (size_t band = 0; band < base->secondary.size(); ++band) {
            const Rgb c = base->secondary[band];
            const int h = size / 2 / static_cast<int>(base->secondary.size());
            // The same bands, moved down by half the cell.
            SDL_Rect r{cell * size + size / 4, size / 2 + static_cast<int>(band) * h, size / 2, h};
            SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
        }
    }
    fs::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

}  // namespace

TEST_F(PickerScreens, BothScreensSavedForALookByEye) {
    const char* out = std::getenv("VELMORA_PICKER_SHOTS");
    // An unset and an empty variable both skip, so an ordinary run writes no pictures.
    if (out == nullptr || *out == '\0') GTEST_SKIP() << "set VELMORA_PICKER_SHOTS to a folder to save both screens";
    input_.pads.resize(1);  // the controller list is made once, when the first screen opens
    const fs::path generated = fs::path(VELMORA_BUILD_DIR) / "assets/gfx/skaters/base/shooting.png";
    const fs::path strip = base() / "assets/gfx/skaters/base/shooting.png";
    if (fs::exists(generated)) {
        // copy_file creates no folders and throws if the target is already there, so the folder is
        // made first and the test's base folder must not hold a strip yet.
        fs::create_directories(strip.parent_path());
        fs::copy_file(generated, strip);
    } else {
        // Without the built sprite a painted strip stands in, so the previews still have something
        // to recolour.
        WriteBaseColouredStrip(strip, 32);
    }
    const fs::path background = fs::path(VELMORA_BUILD_DIR) / "assets/gfx/default-bkg.jpg";
    if (fs::exists(background)) {
        fs::create_directories(base() / "assets/gfx");
        fs::copy_file(background, base() / "assets/gfx/default-bkg.jpg");
    }
    // The scheme is optional and is registered when the two colour texts give one. This comes
    // before the picker opens, so that its previews can use the club's colours.
    if (auto scheme = ClubJerseyScheme("anaheim", "#111111", "#F47A38")) RegisterJerseySchemes({*scheme});
    // An assert inside the lambda leaves the lambda and not the test, so the second picture is
    // still attempted after a failed first one.
    auto save = [&](const std::string& name) {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(shot, nullptr);
        // The read uses the surface's own format and pitch, so the pixels can be saved without
        // conversion.
        ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
        EXPECT_EQ(SDL_SaveBMP(shot, (fs::path(out) / name).c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(shot);
    };
    JerseyPickerState* jerseys = OpenJersey(TwoClubs());
    Tap({SDLK_DOWN});
    // Tap handles input and draws nothing; this frame is what puts the moved cursor into the
    // picture.
    jerseys->render();
    save("shot-jersey.bmp");

    ControlsPickerState* controls = OpenControls(TwoClubs());
    ASSERT_EQ(controls->model().deviceCount(), 2);
    Tap({SDLK_RETURN});  // keyboard, home, "C"
    Tap({SDLK_RETURN});
    for (int i = 0; i < 3; ++i) Tap({SDLK_DOWN});
    Tap({SDLK_RETURN});
    Tap({SDLK_DOWN});    // Controller 1, away, "Any"
    Tap({SDLK_RETURN});
    Tap({SDLK_DOWN});
    Tap({SDLK_RETURN});
    Tap({SDLK_DOWN});
    Tap({SDLK_RETURN});
    // Two steps put the highlight on "Start Game" without confirming it, so the picture shows both
    // bindings and the match does not open.
    Tap({SDLK_DOWN});
    Tap({SDLK_DOWN});
    ASSERT_EQ(TopId(), "CONTROLS_PICKER");
    ASSERT_EQ(controls->model().slots().size(), 2u);
    controls->render();
    save("shot-controls.bmp");
}

namespace {

// Finds the entry once and keeps its address for the whole run, so it relies on the table holding
// a scheme named "base" and on that entry staying in place when clubs are registered.
const TeamJerseyColors& BaseScheme() {
    static const TeamJerseyColors* base = [] {
        for (const TeamJerseyColors& s : JerseyTable())
            if (s.name == "base") return &s;
        return static_cast<const TeamJerseyColors*>(nullptr);
    }();
    return *base;
}

}  // namespace

// Where row `row`'s preview sits on a 1920x1080 frame, sampled inside it.
constexpr int PreviewX() { return 1920 / 2 - 204 + 20; }
// Previews start at y 356 and follow each other every 76 pixels; 30 more is the middle of one.
// Rows 0, 1 and 2 are sampled at 386, 462 and 538.
constexpr int PreviewY(int row) { return 1080 / 3 - 4 + row * 76 + 30; }

TEST_F(PickerScreens, AClubWithoutASchemeShowsThreePreviewsInTheBaseColours) {
    const Rgb main = BaseScheme().primary.at(0);
    // The strip is one flat colour, so scaling it up blends nothing and the samples can be
    // compared exactly.
    WriteSkaterStrip(30, 4, main);
    ExhibitionConfig config = TwoClubs();
    // An id with no registered scheme: the sprite must keep its base colours and not go missing.
    config.homeId = "no_such_club";
    JerseyPickerState* picker = OpenJersey(config);
    Capture(picker);
    ASSERT_EQ(picker->previews().size(), 3u);
    for (int row = 0; row < 3; ++row) {
        EXPECT_NE(picker->previews()[static_cast<size_t>(row)], nullptr) << row;
        const Rgba p = At(PreviewX(), PreviewY(row));
        EXPECT_EQ(p.r, main.r) << row;
        EXPECT_EQ(p.g, main.g) << row;
        EXPECT_EQ(p.b, main.b) << row;
    }
    // One cell of four, drawn 60 x 60: the strip's second cell is not shown.
    const Rgba right = At(1920 / 2 - 204 + 62, PreviewY(1));
    // The preview runs from x 756 to 816 and this sample is at 818. A strip drawn whole would show
    // its second cell here.
    EXPECT_FALSE(right.r == main.r && right.g == main.g && right.b == main.b);
}

TEST_F(PickerScreens, ARegisteredClubShowsEachJerseyInItsColours) {
    const TeamJerseyColors& base = BaseScheme();
    // Painted in the first main colour of the base, the one colour whose replacement is followed
    // in all three jerseys.
    WriteSkaterStrip(30, 4, base.primary.at(0));
    TeamJerseyColors club;
    club.name = "picker_test_club";
    club.primary = {{200, 10, 10}, {150, 8, 8}, {90, 5, 5}};
    club.secondary = {{10, 10, 200}, {5, 5, 120}};
    // Registered before the picker opens, since the previews are made from the registered schemes.
    RegisterJerseySchemes({club});
    ExhibitionConfig config = TwoClubs();
    config.awayId = "picker_test_club";
    JerseyPickerState* picker = OpenJersey(config);
    Tap({SDLK_RETURN});  // the previews follow the away club
    Capture(picker);
    ASSERT_EQ(picker->previewClub(), "picker_test_club");
    // The base's first main colour becomes the club's first main colour at home, the first road
    // colour away and the club's first second colour for the alternate.
    const Rgb expected[3] = {club.primary[0], RoadRamp().at(0), club.secondary[0]};  // Home, Away, Alternate
    for (int row = 0; row < 3; ++row) {
        const Rgba p = At(PreviewX(), PreviewY(row));
        EXPECT_EQ(p.r, expected[row].r) << picker->model().options()[static_cast<size_t>(row)];
        EXPECT_EQ(p.g, expected[row].g) << picker->model().options()[static_cast<size_t>(row)];
        EXPECT_EQ(p.b, expected[row].b) << picker->model().options()[static_cast<size_t>(row)];
    }
}

TEST_F(PickerScreens, AMissingSpriteLeavesTheRowsTextAtTheNoPreviewPlace) {
    if (TestFont(28, kHeight, nullptr) == nullptr) GTEST_SKIP() << "no UI font";
    const int w = kWidth, h = kHeight;
    JerseyPickerState* picker = OpenJersey(TwoClubs());
    Capture(picker);
    ASSERT_EQ(picker->previews().size(), 3u);
    // The list keeps one entry a row even without a sprite, each of them null, so a row number
    // still finds its preview.
    for (SDL_Texture* t : picker->previews()) EXPECT_EQ(t, nullptr);
    const int y = h / 3 - 4;
    // "> Home" in gold from w/2 - 196, where a preview would otherwise stand.
    EXPECT_GT(Near(w / 2 - 196, y + 20, w / 2 - 150, y + 56, {255, 220, 0}, 60), 20);
    // Written after the first capture, so the same test sees the rows without a sprite and then
    // with one. A new picker is opened to read it.
    WriteSkaterStrip(30, 4, BaseScheme().primary.at(0));
    picker = OpenJersey(TwoClubs());
    Capture(picker);
    // The rectangle lies inside the preview, which covers w/2 - 204 to w/2 - 144. The row's text
    // must have moved right, to start near w/2 - 128.
    EXPECT_EQ(Near(w / 2 - 196, y + 20, w / 2 - 150, y + 56, {255, 220, 0}, 60), 0) << "text under the preview";
    EXPECT_GT(Near(w / 2 - 128, y + 20, w / 2 - 60, y + 56, {255, 220, 0}, 60), 20) << "text beside the preview";
}
