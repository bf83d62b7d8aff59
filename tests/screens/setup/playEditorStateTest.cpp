// The play editor screen on a hidden window under the dummy drivers, driven
// by keys: opened from the main menu's Create-a-Play row, a play made on a
// template, tuned, named on the wheel and saved as a file under the writable
// base, then deleted on the second Y, and back to the menu.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/basePaths.h"
#include "screens/setup/playEditorState.h"
#include "support/screenFixture.h"
#include "ui/letterWheel.h"
#include "ui/menuState.h"
#include "ui/screenRoutes.h"

namespace {

constexpr SDL_Keycode kA = SDLK_RETURN;
constexpr SDL_Keycode kB = SDLK_BACKSPACE;
constexpr SDL_Keycode kX = SDLK_LSHIFT;
constexpr SDL_Keycode kY = SDLK_e;
constexpr SDL_Keycode kRb = SDLK_TAB;

const char* const kPowerPlayFile =
    "# Velmora - custom play (power-play-2)\n"
    "#\n"
    "# One play per file. The FILENAME is the play's id; name= is only the\n"
    "# label the picker shows, so renaming the file renames the play.\n"
    "#\n"
    "# Every value is in rink units. Only the nine knobs below can be\n"
    "# changed -- the rest of a strategy is rink geometry and safety rails,\n"
    "# and a file naming one of those is ignored rather than honoured.\n"
    "#\n"
    "# Anything this build does not recognise is ignored, and anything left\n"
    "# out keeps its template's value, so a partial file is fine.\n"
    "#\n"
    "# KEEP THE formatVersion LINE. Values have changed what they are\n"
    "# measured FROM before; this number is how a later build knows which\n"
    "# meaning this file was written against.\n"
    "\n"
    "formatVersion=1\n"
    "name=POWER PLAY 2\n"
    "template=FORECHECK\n"
    "shape.leadAttack=70.00\n"
    "shape.leadDefend=40.00\n"
    "shape.leadLoose=45.00\n"
    "shape.dBack=126.00\n"
    "shape.strongSide=0.60\n"
    "defense.stepUp=1.35\n"
    "defense.gapScale=1.00\n"
    "defense.enterBand=80.00\n"
    "defense.zoneBias=0.25\n";

class PlayEditorScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // User files go below a base of their own, not the working folder.
        userBase_ = base() / "user";
        std::filesystem::create_directories(userBase_);
        WritableBaseRef() = userBase_.string();
    }

    PlayEditorState* Top() {
        machine_.sweepDefunct();
        return dynamic_cast<PlayEditorState*>(machine_.top());
    }

    // Moves the wheel the shorter way round to each letter and types it.
    void Type(PlayEditorState* screen, const std::string& name) {
        const std::string& letters = ui::LetterWheel::letters();
        const int n = static_cast<int>(letters.size());
        for (char c : name) {
            const int target = static_cast<int>(letters.find(c));
            ASSERT_GE(target, 0) << c;
            while (screen->model().nameWheel().selected != target) {
                const int ahead = ((target - screen->model().nameWheel().selected) % n + n) % n;
                Press(screen, {ahead <= n / 2 ? SDLK_RIGHT : SDLK_LEFT});
            }
            Press(screen, {kA});
        }
    }

    std::filesystem::path userBase_;
};

}  // namespace

TEST_F(PlayEditorScreenTest, CreateAPlayFromTheMenuSavesItsFileAndDeletesItOnTheSecondY) {
    auto* menu = Show(static_cast<MenuState*>(BuildScreen(ScreenRoute::MainMenu, Context())));
    for (int guard = 0; guard < 40 && menu->rows()[static_cast<size_t>(menu->selected())].label != "Create-a-Play";
         ++guard)
        Press(menu, {SDLK_DOWN});
    ASSERT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].label, "Create-a-Play");
    Press(menu, {kA});
    PlayEditorState* screen = Top();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getStateID(), "PLAY_EDITOR");
    screen->processInput();  // the frame after the menu's: its reader takes over the edges
    screen->render();

    Press(screen, {kA});  // NEW PLAY
    ASSERT_EQ(screen->model().mode(), PlayEditorModel::kEdit);
    Press(screen, {kRb});  // FORECHECK
    Press(screen, {SDLK_RIGHT});
    Press(screen, {SDLK_RIGHT});  // forward support 68 -> 70
    for (int i = 0; i < 3; ++i) Press(screen, {SDLK_DOWN});
    Press(screen, {SDLK_LEFT});  // defence depth 130 -> 126
    screen->render();

    Press(screen, {kX});
    ASSERT_EQ(screen->model().mode(), PlayEditorModel::kName);
    Type(screen, "POWER PLAY 2");
    screen->render();
    Press(screen, {kX});
    Press(screen, {kA});
    EXPECT_EQ(screen->model().status(), "SAVED power-play-2 - B FOR THE MENU");
    EXPECT_EQ(screen->model().mode(), PlayEditorModel::kPick);
    screen->render();

    const std::string file = "user/data/custom/plays/power-play-2.cfg";
    EXPECT_EQ(ReadFile(file), kPowerPlayFile);
    EXPECT_FALSE(Exists("data/custom/plays/power-play-2.cfg"));  // not beside the working folder
    std::size_t leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(userBase_ / "data/custom/plays")) {
        (void)entry;
        ++leftovers;
    }
    EXPECT_EQ(leftovers, 1u);  // the temporary file was renamed, not left behind

    Press(screen, {SDLK_DOWN});
    Press(screen, {kY});
    EXPECT_EQ(screen->model().pendingDelete(), "power-play-2");
    screen->render();
    EXPECT_TRUE(Exists(file));
    Press(screen, {kY});
    EXPECT_FALSE(Exists(file));
    EXPECT_EQ(screen->model().status(), "DELETED power-play-2 - B FOR THE MENU");
    EXPECT_TRUE(screen->model().plays().empty());

    Press(screen, {kB});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "MENU");
}

TEST_F(PlayEditorScreenTest, HoldingRightKeepsSteppingTheKnobUntilReleased) {
    PlayEditorState* screen = Show(static_cast<PlayEditorState*>(BuildScreen(ScreenRoute::PlayEditor, Context())));
    screen->processInput();
    Press(screen, {kA});  // NEW PLAY on BALANCED: forward support starts at 55
    ASSERT_EQ(screen->model().mode(), PlayEditorModel::kEdit);
    const float start = playio::kEditable[0].get(screen->model().edited());
    auto held = [&](int frames) {
        input_.keys.insert(SDLK_RIGHT);
        for (int i = 0; i < frames; ++i) screen->processInput();
    };
    // The press steps once; holding it through the first delay adds nothing.
    held(ui::HoldRepeat::kFirstDelay);
    EXPECT_FLOAT_EQ(playio::kEditable[0].get(screen->model().edited()), start + 1.0f);
    // Held on, it repeats every few frames.
    held(1 + 4 * ui::HoldRepeat::kInterval);
    EXPECT_FLOAT_EQ(playio::kEditable[0].get(screen->model().edited()), start + 6.0f);
    // Released, it stops; a new press starts the delay again.
    input_.keys.erase(SDLK_RIGHT);
    for (int i = 0; i < 30; ++i) screen->processInput();
    EXPECT_FLOAT_EQ(playio::kEditable[0].get(screen->model().edited()), start + 6.0f);
    held(2);
    EXPECT_FLOAT_EQ(playio::kEditable[0].get(screen->model().edited()), start + 7.0f);
}

TEST_F(PlayEditorScreenTest, OpensOnTheSavedPlaysAndQuitsOnAWindowClose) {
    WriteFile("user/data/custom/plays/trap-line.cfg", "name=TRAP LINE\ntemplate=TRAP\n");
    PlayEditorState* screen = Show(static_cast<PlayEditorState*>(BuildScreen(ScreenRoute::PlayEditor, Context())));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->model().ExistingIds(), (std::vector<std::string>{"trap-line"}));
    EXPECT_EQ(screen->FooterParts().front(), "D-PAD U/D  MOVE");
    Press(screen, {SDLK_DOWN});
    Press(screen, {kA});
    EXPECT_EQ(screen->model().EditingId(), "trap-line");
    screen->render();
    CloseWindow(screen);
    EXPECT_FALSE(running_);
}
