// The game setup screen on a hidden window with scripted keys and pads: the
// slots as pads give them, Back to the team picker, Start to the match on
// the home club's rink with the edited lines' rosters, the line editor
// pushed over the club's lines roster and session entry, and the
// drawing: header, panels, slots, footer and popup.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/legendBrand.h"
#include "engine/logger.h"
#include "match/art/jerseyClash.h"
#include "match/rinkChoice.h"
#include "rink/screen/rinkState.h"
#include "screens/setup/gameSetupState.h"
#include "screens/roster/lineCombinationsState.h"
#include "screens/setup/teamPickerModel.h"
#include "support/screenFixture.h"
#include "support/twoClubs.h"
#include "ui/textDraw.h"

namespace {

namespace fs = std::filesystem;

using testsupport::TwoClubs;

// Carolina's texts under another home id: what the screen shows of the club
// must come from the id.
ExhibitionConfig CarolinaTextsAs(const std::string& homeId) {
    ExhibitionConfig c = TwoClubs("carolina");
    c.homeId = homeId;
    return c;
}

class SetupScreen : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The game's own font is DejaVu Sans Condensed Bold; a build without
        // generated assets draws with the system copy.
        const fs::path font = base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF";
        const fs::path system = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
        if (!fs::exists(font) && fs::exists(system)) {
            fs::create_directories(font.parent_path());
            fs::copy_file(system, font);
        }
        norvik::Logger::messages.clear();
    }

    GameSetupState* Open(ExhibitionConfig config = TwoClubs("carolina"), int width = kWidth, int height = kHeight) {
        return Show(new GameSetupState(Context(width, height), std::move(config)));
    }
    std::string TopId() const { return machine_.top() == nullptr ? "" : machine_.top()->getStateID(); }
    void PressKey(norvik::GameState* s, SDL_Keycode k) { Press(s, {k}); }
    void PressPad(norvik::GameState* s, size_t pad, SDL_GameControllerButton b) {
        input_.pads[pad].buttons[b] = true;
        s->processInput();
        input_.pads[pad].buttons[b] = false;
        s->processInput();
    }
    static int Count(const std::string& text) {
        return static_cast<int>(std::count_if(norvik::Logger::messages.begin(), norvik::Logger::messages.end(),
                                              [&](const norvik::LogEntry& e) { return e.message.find(text) != std::string::npos; }));
    }
    static const GameSetupState::DrawnText* Drawn(const GameSetupState& s, const std::string& text) {
        for (const auto& d : s.drawnTexts())
            if (d.text == text) return &d;
        return nullptr;
    }
    bool HaveFont() const { return fs::exists(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF"); }
};

TEST_F(SetupScreen, PadsDecideTheFirstSlotAndTogglesTakeTheFreeDevices) {
    input_.pads.resize(2);
    GameSetupState* s = Open();
    EXPECT_EQ(s->getStateID(), "GAME_SETUP");
    std::vector<ui::SetupSlot> home = s->SlotsFor(true);
    EXPECT_FALSE(home[0].cpu);
    EXPECT_EQ(home[0].device, 1);
    // The focus starts on the home slots: A on slots 1, 2 and 3.
    ASSERT_EQ(s->model().zone(), SetupZone::HomeSlots);
    for (int k = 1; k <= 3; ++k) {
        PressKey(s, SDLK_RIGHT);
        PressPad(s, 0, SDL_CONTROLLER_BUTTON_A);
    }
    home = s->SlotsFor(true);
    EXPECT_EQ(home[1].device, 0);
    EXPECT_EQ(home[2].device, 2);
    EXPECT_TRUE(home[3].cpu);
    EXPECT_EQ(s->StartRefusalReason(), "");
}

TEST_F(SetupScreen, ShouldersStepTheFocusedHumansPosition) {
    GameSetupState* s = Open();  // no pads: the keyboard on home slot 0, "Man"
    s->processInput();
    ASSERT_EQ(s->model().zone(), SetupZone::HomeSlots);
    PressKey(s, SDLK_TAB);  // RB
    PressKey(s, SDLK_TAB);
    EXPECT_EQ(s->model().Slots(true)[0].position, 0);  // Man, Any, LW
    PressKey(s, SDLK_q);  // LB
    EXPECT_EQ(s->model().Slots(true)[0].position, -1);
    // A on another slot takes nothing while the keyboard is held.
    PressKey(s, SDLK_RIGHT);
    PressKey(s, SDLK_RETURN);
    EXPECT_TRUE(s->SlotsFor(true)[1].cpu);
}

TEST_F(SetupScreen, BackGoesToANewExhibitionPicker) {
    GameSetupState* s = Open();
    s->processInput();
    PressKey(s, SDLK_BACKSPACE);
    EXPECT_EQ(TopId(), "TEAM_PICKER");
}

TEST_F(SetupScreen, StartPlaysOnTheHomeClubsRinkWithTheChosenJerseysAndSeats) {
    for (const char* home : {"carolina", "moscow"}) {
        GameSetupState* s = Open(TwoClubs(home));
        s->processInput();
        s->model().Focus(SetupZone::HomePanel);
        PressKey(s, SDLK_LSHIFT);  // X on the home panel: the away jersey at home
        PressKey(s, SDLK_UP);
        PressKey(s, SDLK_RETURN);
        auto* rink = dynamic_cast<RinkState*>(machine_.top());
        ASSERT_NE(rink, nullptr) << home;
        EXPECT_EQ(rink->Model().rinkType, RinkTypeForHome(home)) << home;
        EXPECT_EQ(rink->Model().setup.config.homeJersey, "Away");
        // The visitors left the road white to the hosts.
        EXPECT_FALSE(rink::JerseysClash(home, "Away", "vegas", rink->Model().setup.config.awayJersey)) << home;
        EXPECT_EQ(rink->Model().setup.config.homeControl, "Keyboard");
        EXPECT_EQ(rink->Model().setup.config.awayControl, "CPU");
        ASSERT_EQ(rink->Model().setup.config.slots.size(), 1u);
        EXPECT_EQ(rink->Model().setup.config.slots[0].device, 0);
    }
    EXPECT_EQ(RinkTypeForHome("moscow"), RinkType::International);
}

TEST_F(SetupScreen, EditedLinesHandTheMatchRostersNumberedFromOneAndAThousand) {
    GameSetupState* s = Open();
    for (const bool home : {true, false}) {
        s->model().EnsureLinesRoster(home);
        const FranchiseRoster& roster = s->model().LinesRoster(home);
        ASSERT_FALSE(roster.mainGoalies.empty());
        s->model().SessionFor(home ? "carolina" : "vegas").goalies[0] = roster.mainGoalies.front().player.key;
    }
    ASSERT_TRUE(s->HasLinesFor("carolina"));
    s->processInput();
    s->model().Focus(SetupZone::Start);
    PressKey(s, SDLK_RETURN);
    auto* rink = dynamic_cast<RinkState*>(machine_.top());
    ASSERT_NE(rink, nullptr);
    EXPECT_EQ(rink->Model().setup.homeRoster.lines[0][0].id, 1);
    EXPECT_EQ(rink->Model().setup.awayRoster.lines[0][0].id, 1000);
    EXPECT_EQ(rink->Model().setup.homeRoster.teamId, "carolina");
    EXPECT_EQ(rink->Model().setup.awayRoster.teamId, "vegas");
}

// A new screen has the focus on the first home slot, so four Downs (the
// slots' two rows on each side) reach Start.
TEST_F(SetupScreen, TheFocusStartsOnTheHomeSlotsAndOneDownReachesStart) {
    GameSetupState* s = Open();
    s->processInput();
    EXPECT_EQ(s->model().zone(), SetupZone::HomeSlots);
    EXPECT_EQ(s->model().cursor(), 0);
    PressKey(s, SDLK_DOWN);
    EXPECT_EQ(s->model().zone(), SetupZone::Start);
}

TEST_F(SetupScreen, TheHomeLinesZoneOpensTheLineEditorOnTheClubsRosterAndEntry) {
    GameSetupState* s = Open();
    s->processInput();
    PressKey(s, SDLK_UP);  // from the home slots' upper row
    PressKey(s, SDLK_UP);
    ASSERT_EQ(s->model().zone(), SetupZone::HomeLines);
    PressKey(s, SDLK_RETURN);
    ASSERT_EQ(TopId(), "LINE_COMBINATIONS");
    auto* editor = dynamic_cast<LineCombinationsState*>(machine_.top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->model().clubId(), "carolina");
    EXPECT_EQ(editor->model().clubName(), "Carolina");
    EXPECT_EQ(editor->model().league(), "TOP_LEAGUE");
    EXPECT_FALSE(editor->model().fromSeason());
    EXPECT_EQ(editor->model().runId(), 0);
    EXPECT_EQ(editor->model().franchise(), nullptr);
    EXPECT_EQ(&editor->model().roster(), &s->model().LinesRoster(true));
    EXPECT_EQ(&editor->model().lines(), &s->model().SessionFor("carolina"));
    EXPECT_TRUE(s->model().LinesRosterLoaded(true));
    EXPECT_FALSE(s->model().LinesRosterLoaded(false));
}

TEST_F(SetupScreen, LinesLookedAtAndLeftAsTheyWereStayUnedited) {
    GameSetupState* s = Open();
    s->processInput();
    PressKey(s, SDLK_UP);
    PressKey(s, SDLK_RETURN);
    auto* editor = dynamic_cast<LineCombinationsState*>(machine_.top());
    ASSERT_NE(editor, nullptr);
    editor->processInput();
    PressKey(editor, SDLK_BACKSPACE);
    machine_.sweepDefunct();
    ASSERT_EQ(TopId(), "GAME_SETUP");
    EXPECT_FALSE(s->HasLinesFor("vegas"));
}

TEST_F(SetupScreen, TheEditorsAutomaticLinesGiveTheClubEditedLines) {
    GameSetupState* s = Open();
    s->processInput();
    PressKey(s, SDLK_UP);
    ASSERT_EQ(s->model().zone(), SetupZone::AwayLines);
    PressKey(s, SDLK_RETURN);
    auto* editor = dynamic_cast<LineCombinationsState*>(machine_.top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->model().clubId(), "vegas");
    EXPECT_EQ(&editor->model().roster(), &s->model().LinesRoster(false));
    EXPECT_NE(editor->model().lines().lines[0][0], 0u);  // it opens dressed, not vacant
    EXPECT_TRUE(editor->model().issues().empty());
    editor->processInput();  // the top screen's frame: the setup polled after it opened
    // The editor changes the entry in place; the screen sees it at once.
    PressKey(editor, SDLK_ESCAPE);  // START: best lines
    PressKey(editor, SDLK_BACKSPACE);
    machine_.sweepDefunct();
    EXPECT_EQ(TopId(), "GAME_SETUP");
    EXPECT_TRUE(s->HasLinesFor("vegas"));
    EXPECT_NE(s->model().LinesFor("vegas").goalies[0], 0u);
}

TEST_F(SetupScreen, HeaderNamesEachSideByItsHumans) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    input_.pads.resize(2);
    GameSetupState* s = Open();
    s->render();
    EXPECT_NE(Drawn(*s, "CAR vs CPU"), nullptr);
    EXPECT_NE(Drawn(*s, "Carolina vs Vegas"), nullptr);
    s->model().ToggleSlot(true, 1, 2);
    s->render();
    EXPECT_NE(Drawn(*s, "2P vs CPU"), nullptr);
    // Slots: a human shows its device and position, the CPU its word.
    EXPECT_NE(Drawn(*s, "C1"), nullptr);
    EXPECT_NE(Drawn(*s, "KB"), nullptr);
    EXPECT_NE(Drawn(*s, "CPU"), nullptr);
    EXPECT_NE(Drawn(*s, "Man"), nullptr);
    EXPECT_NE(Drawn(*s, "Start Game   (press Down)"), nullptr);
}

TEST_F(SetupScreen, LongClubNameEndsInDotsClearOfTheLogoBox) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    // A narrow window leaves the name little room beside the logo box.
    GameSetupState* s = Open(CarolinaTextsAs("stpetersburg"), 600, 600);
    s->render();
    const GameSetupState::Layout l = s->LayoutOf();
    const GameSetupState::DrawnText* name = nullptr;
    for (const auto& d : s->drawnTexts())
        if (d.text.rfind("St", 0) == 0 && d.text.rfind("Start", 0) != 0) name = &d;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text.substr(name->text.size() - 2), "..");
    const int m = l.panelHeight / 20;
    const int box = std::min(l.panelWidth - 2 * m, l.panelHeight / 4);
    EXPECT_GE(name->box.x, l.homePanelX + m + box);
}

TEST_F(SetupScreen, UnknownHomeClubShowsTheFallbackInPanelAndPopup) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    GameSetupState* s = Open(CarolinaTextsAs("no-such-club"));
    s->processInput();
    PressKey(s, SDLK_e);  // Y: the popup on the home club
    ASSERT_TRUE(s->model().detailsOpen());
    s->render();
    EXPECT_NE(Drawn(*s, "OVR 78"), nullptr);
    int carolinas = 0;
    for (const auto& d : s->drawnTexts()) carolinas += d.text == "Carolina" ? 1 : 0;
    EXPECT_EQ(carolinas, 2);  // the panel's name and the popup's
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Overall", "78"}, {"Scoring", "84"}, {"Passing", "82"}, {"Defense", "78"}, {"Goaltending", "76"}};
    for (const auto& [label, value] : rows) {
        const auto* l = Drawn(*s, label);
        ASSERT_NE(l, nullptr) << label;
        bool onRow = false;
        for (const auto& d : s->drawnTexts()) onRow |= d.text == value && d.box.y == l->box.y;
        EXPECT_TRUE(onRow) << label;
    }
    // No pad in the test: the popup's hints name the keys.
    EXPECT_NE(Drawn(*s, "E  SWITCH TEAM   BKSP  CLOSE"), nullptr);
}

// The set-up's legends read in upper case as every other screen's, with the
// keys named on a keyboard and the buttons on a pad.
TEST_F(SetupScreen, TheLegendsAreInUpperCase) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    const struct {
        ui::PadBrand brand;
        bool popup;
        const char* legend;
    } cases[] = {
        {ui::PadBrand::Keyboard, false,
         "SHIFT  JERSEY   Q/TAB  POSITION   E  TEAM DETAILS   ENTER  STYLE / LINES / TOGGLE   BKSP  BACK"},
        {ui::PadBrand::Lettered, false,
         "X  JERSEY   L/R  POSITION   Y  TEAM DETAILS   A  STYLE / LINES / TOGGLE   B  BACK"},
        {ui::PadBrand::Keyboard, true, "E  SWITCH TEAM   BKSP  CLOSE"},
        {ui::PadBrand::Lettered, true, "Y  SWITCH TEAM   B  CLOSE"},
    };
    for (const auto& c : cases) {
        GameSetupState* s = Open();
        s->processInput();
        if (c.popup) PressKey(s, SDLK_e);
        ASSERT_EQ(s->model().detailsOpen(), c.popup);
        ui::CurrentLegendBrand() = c.brand;
        s->render();
        ui::CurrentLegendBrand() = ui::PadBrand::Keyboard;
        EXPECT_NE(Drawn(*s, c.legend), nullptr) << c.legend;
    }
}

TEST_F(SetupScreen, WithoutAPreviewTheJerseyLineMovesUp) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    GameSetupState* s = Open();
    s->render();
    const GameSetupState::Layout l = s->LayoutOf();
    ASSERT_EQ(s->preview(0), nullptr);  // no sprite in this base
    const auto* home = Drawn(*s, "< Home >");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->box.y, l.panelTop + 160);
    EXPECT_NE(Drawn(*s, "LINES >"), nullptr);
}

TEST_F(SetupScreen, WithAPreviewTheJerseyLineSitsBelowTheImage) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(strip, nullptr);
    SDL_FillRect(strip, nullptr, SDL_MapRGBA(strip->format, 248, 0, 0, 255));
    fs::create_directories(base() / "assets/gfx/skaters/base");
    ASSERT_EQ(SDL_SaveBMP(strip, (base() / "assets/gfx/skaters/base/shooting.png").c_str()), 0);
    SDL_FreeSurface(strip);
    GameSetupState* s = Open();
    s->render();
    for (int i = 0; i < 6; ++i) EXPECT_NE(s->preview(i), nullptr) << i;
    const auto* away = Drawn(*s, "< Away >");
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->box.y, s->LayoutOf().panelTop + 160 + 90);
    // The visitors' road jersey is already in their colours on the first
    // frame: the clubs' schemes are known before the previews are made.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderCopy(renderer_, s->preview(4), &one, &one);
    std::uint8_t px[4] = {};
    ASSERT_EQ(SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, px, 4), 0);
    EXPECT_EQ(px[0], 238);
    EXPECT_EQ(px[1], 238);
    EXPECT_EQ(px[2], 238);
}

TEST_F(SetupScreen, SharedDeviceRefusalWrapsUpwardsAboveTheStartLine) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    GameSetupState* s = Open(TwoClubs("carolina"), 400, 1080);
    s->model().SlotAt(false, 4) = GameSetupSlot{0, false, -1};  // the keyboard a second time
    const std::string text = "TWO SLOTS ARE SHARING ONE CONTROLLER - GIVE EACH PLAYER THEIR OWN";
    ASSERT_EQ(s->StartRefusalReason(), text);
    s->model().Focus(SetupZone::Start);
    s->render();
    // The footer's lines in drawing order, red, the last just above the Start line.
    std::vector<GameSetupState::DrawnText> lines;
    for (const auto& d : s->drawnTexts())
        if (d.colour.r == 230 && d.colour.g == 90) lines.push_back(d);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const auto& d : lines) joined += (joined.empty() ? "" : " ") + d.text;
    EXPECT_EQ(joined, text);
    const int startLineY = s->LayoutOf().startLineY;
    EXPECT_EQ(lines.back().box.y, startLineY - 20);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].box.y - lines[i - 1].box.y, 24);
    for (const auto& d : lines) EXPECT_LE(d.box.w, 400 - 400 / 8);
    EXPECT_NE(Drawn(*s, "ENTER  Start Game"), nullptr);  // the key, with no pad
    // A on Start does nothing while refused.
    s->processInput();
    PressKey(s, SDLK_RETURN);
    EXPECT_EQ(TopId(), "GAME_SETUP");
}

TEST_F(SetupScreen, ReadsTheLineSessionFileWhenBuiltAndWritesItOnResume) {
    WriteFile("data/custom/exhibition-lines.cfg", "team=vegas\nxgoalies=0,5,\nxstrategy=TRAP\n");
    GameSetupState* s = Open();
    EXPECT_TRUE(s->HasLinesFor("vegas"));
    EXPECT_FALSE(s->HasLinesFor("carolina"));
    EXPECT_TRUE(s->model().LinesRosterLoaded(false));
    if (HaveFont()) {
        s->render();
        EXPECT_NE(Drawn(*s, "LINES (EDITED)"), nullptr);
        EXPECT_NE(Drawn(*s, "LINES >"), nullptr);
    }
    s->processInput();
    s->model().Focus(SetupZone::HomeLines);
    PressKey(s, SDLK_RETURN);  // the home club's editor
    auto* opened = dynamic_cast<LineCombinationsState*>(machine_.top());
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->model().clubId(), "carolina");
    opened->model().lines().goalies[1] = 9;  // the editor opened on the club's own goalies
    const std::string starter = std::to_string(opened->model().lines().goalies[0]);
    machine_.popState();
    const std::string file = ReadFile("data/custom/exhibition-lines.cfg");
    EXPECT_EQ(file.rfind("team=carolina\n", 0), 0u) << file;
    EXPECT_NE(file.find("xgoalies=0," + starter + ",9\n"), std::string::npos) << file;
    EXPECT_NE(file.find("team=vegas\n"), std::string::npos) << file;
    EXPECT_NE(file.find("xstrategy=TRAP\n"), std::string::npos) << file;
    EXPECT_FALSE(Exists("data/custom/exhibition-lines.cfg.tmp"));
}

TEST_F(SetupScreen, AStrategyOfAPanelIsChosenWithA) {
    GameSetupState* s = Open();
    s->processInput();
    s->model().Focus(SetupZone::AwayPanel);  // vegas plays BALANCED by default
    PressKey(s, SDLK_RETURN);
    EXPECT_EQ(s->model().CurrentStrategyName(false), "FORECHECK");
    EXPECT_TRUE(s->model().config().awayStyleSet);
    EXPECT_FALSE(s->model().config().homeStyleSet);
}

TEST_F(SetupScreen, WithoutFontBackgroundOrSpriteTheScreenStillWorks) {
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    GameSetupState* s = Open();
    EXPECT_EQ(Count("GameSetupState: failed to load font - "), 1);
    s->render();
    EXPECT_TRUE(s->drawnTexts().empty());
    s->processInput();
    s->model().Focus(SetupZone::Start);
    PressKey(s, SDLK_RETURN);
    EXPECT_NE(dynamic_cast<RinkState*>(machine_.top()), nullptr);
}

TEST_F(SetupScreen, AChosenStrategyIsWrittenAtOnceAndComesBackAfterARestart) {
    GameSetupState* s = Open();
    s->processInput();
    s->model().Focus(SetupZone::HomePanel);  // carolina plays FORECHECK by default
    PressKey(s, SDLK_RETURN);
    PressKey(s, SDLK_RETURN);
    ASSERT_EQ(s->model().CurrentStrategyName(true), "CYCLE");
    EXPECT_EQ(s->StartRefusalReason(), "");  // a strategy alone never keeps the match from starting
    const std::string file = ReadFile("data/custom/exhibition-lines.cfg");
    EXPECT_EQ(file.rfind("team=carolina\n", 0), 0u) << file;
    EXPECT_NE(file.find("xstrategy=CYCLE\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("team=vegas"), std::string::npos) << file;  // the other side chose nothing

    // A new run reads the file again: the same club starts on its last choice.
    GameSetupState* again = Open();
    EXPECT_EQ(again->model().CurrentStrategyName(true), "CYCLE");
    EXPECT_TRUE(again->model().config().homeStyleSet);
    EXPECT_EQ(again->model().CurrentStrategyName(false), "BALANCED");
    EXPECT_FALSE(again->model().config().awayStyleSet);
    // A remembered strategy is no edited line: the lines row still offers the editor.
    EXPECT_FALSE(again->model().LinesEdited("carolina"));
    if (HaveFont()) {
        again->render();
        EXPECT_EQ(Drawn(*again, "LINES (EDITED)"), nullptr);
        EXPECT_NE(Drawn(*again, "< CYCLE >"), nullptr);
    }
    // It reaches the match as the side's style; the club dresses its own lines.
    const ExhibitionConfig& config = again->model().PrepareStart();
    EXPECT_EQ(config.homeStyle, PlayStyle::Cycle);
    EXPECT_TRUE(config.homePlay.empty());
    EXPECT_EQ(config.suppliedHomeRoster, nullptr);
}

TEST_F(SetupScreen, TheKeyboardsSeatAtStartIsWhereTheNextExhibitionSeatsIt) {
    GameSetupState* s = Open();
    s->processInput();
    PressKey(s, SDLK_RETURN);  // the first home seat to the computer
    PressKey(s, SDLK_DOWN);
    PressKey(s, SDLK_UP);      // the last away seat
    PressKey(s, SDLK_RETURN);  // takes the keyboard
    ASSERT_EQ(s->model().Slots(false)[5].device, 0);
    PressKey(s, SDLK_DOWN);
    PressKey(s, SDLK_RETURN);
    ASSERT_NE(dynamic_cast<RinkState*>(machine_.top()), nullptr);
    const std::string file = ReadFile("data/custom/exhibition-lines.cfg");
    EXPECT_EQ(file.rfind("seat=away,5,-2,vegas\n", 0), 0u) << file;

    GameSetupState* again = Open();
    EXPECT_TRUE(again->model().Slots(true)[0].cpu);
    EXPECT_EQ(again->model().Slots(false)[5].device, 0);
    EXPECT_FALSE(again->model().Slots(false)[5].cpu);
}

TEST_F(SetupScreen, AStrategyThePickerSetIsNotReplacedByTheMemory) {
    WriteFile("data/custom/exhibition-lines.cfg", "team=carolina\nxstrategy=TRAP\n");
    ExhibitionConfig config = TwoClubs("carolina");
    config.homeStyle = PlayStyle::Balanced;
    config.homeStyleSet = true;
    GameSetupState* s = Open(config);
    EXPECT_EQ(s->model().CurrentStrategyName(true), "BALANCED");
}

TEST_F(SetupScreen, ACustomPlayIsShownByItsNameAndRememberedByItsId) {
    WriteFile("data/custom/plays/power-play-2.cfg", "formatVersion=1\nname=POWER PLAY 2\ntemplate=TRAP\n");
    GameSetupState* s = Open();
    s->processInput();
    s->model().Focus(SetupZone::HomePanel);
    for (int i = 0; i < 3; ++i) PressKey(s, SDLK_RETURN);  // FORECHECK -> TRAP -> CYCLE -> the play
    ASSERT_EQ(s->model().config().homePlay, "power-play-2");
    EXPECT_EQ(s->model().StrategyRow(true), "POWER PLAY 2  (CUSTOM)");
    EXPECT_NE(ReadFile("data/custom/exhibition-lines.cfg").find("xstrategy=power-play-2\n"), std::string::npos);
    GameSetupState* again = Open();
    EXPECT_EQ(again->model().config().homePlay, "power-play-2");
    EXPECT_EQ(again->model().StrategyRow(true), "POWER PLAY 2  (CUSTOM)");
    if (HaveFont()) {
        again->render();
        EXPECT_NE(Drawn(*again, "< POWER PLAY 2  (CUSTOM) >"), nullptr);
    }
    // A play whose file is gone meanwhile is still named by the id it was saved under.
    fs::remove(base() / "data/custom/plays/power-play-2.cfg");
    EXPECT_EQ(Open()->model().StrategyRow(true), "power-play-2  (CUSTOM)");
}

TEST_F(SetupScreen, TheTitleTheClubNamesAndThePanelsDoNotOverlap) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{1600, 900}}) {
        GameSetupState* s = Open(TwoClubs("carolina"), w, h);
        s->render();
        const auto* title = Drawn(*s, "CAR vs CPU");
        const auto* names = Drawn(*s, "Carolina vs Vegas");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(names, nullptr);
        EXPECT_LE(title->box.y + title->box.h, names->box.y) << w << "x" << h;
        EXPECT_LE(names->box.y + names->box.h, s->LayoutOf().panelTop) << w << "x" << h;
        EXPECT_GE(title->box.y, 0);
    }
}

TEST_F(SetupScreen, ThePanelNamesTheLeagueByItsLabel) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    GameSetupState* s = Open();
    s->render();
    int labels = 0;
    for (const auto& d : s->drawnTexts()) {
        EXPECT_NE(d.text, "TOP_LEAGUE");
        labels += d.text == LeagueBrowseLabel("TOP_LEAGUE") ? 1 : 0;
    }
    EXPECT_EQ(labels, 2);  // one per panel
}

TEST_F(SetupScreen, ASetupFrameSavedForALookByEye) {
    const char* out = std::getenv("VELMORA_SETUP_SHOT");
    if (out == nullptr || *out == '\0') GTEST_SKIP() << "set VELMORA_SETUP_SHOT to a .bmp path to save the frame";
    const char* assets = std::getenv("VELMORA_SETUP_ASSETS");
    const fs::path from = assets != nullptr ? fs::path(assets) : fs::path(VELMORA_BUILD_DIR) / "assets";
    for (const char* file : {"gfx/default-bkg.jpg", "gfx/skaters/base/shooting.png", "gfx/clubcrests/carolina.png",
                             "gfx/clubcrests/vegas.png"}) {
        ASSERT_TRUE(fs::exists(from / file)) << (from / file);
        fs::create_directories((base() / "assets" / file).parent_path());
        fs::copy_file(from / file, base() / "assets" / file, fs::copy_options::overwrite_existing);
    }
    input_.pads.resize(1);
    GameSetupState* s = Open();
    s->model().ToggleSlot(true, 1, 1);
    s->model().CyclePosition(true, 1, 1);
    s->model().Focus(SetupZone::HomeSlots, 1);
    s->render();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0)
        << SDL_GetError();
    EXPECT_EQ(SDL_SaveBMP(shot, out), 0) << SDL_GetError();
    SDL_FreeSurface(shot);
}

}  // namespace
