// The stand-alone playoffs on a hidden window with scripted keys: the main
// menu's PLAY rows open it in its two modes, the list stages and the
// running view draw their headings, rows, series line and footer, the club
// board stages draw the message at the board's footer, PLAY THIS GAME opens
// the match and VIEW THE BRACKET the bracket over it, back and the quit
// question lead to the main menu, and without its font it says so once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/legendBrand.h"
#include "engine/logger.h"
#include "screens/setup/playoffsSetupState.h"
#include "support/screenFixture.h"
#include "ui/menuState.h"
#include "ui/palette.h"

namespace {

namespace fs = std::filesystem;

// Drives the stand-alone playoffs through the state machine with scripted key presses, then reads
// back the texts of the last drawing, the model's stage and the id of the state on top. A press
// moves the model at once, but the recorded texts follow the drawing, so the tests render again
// before they look up a line. Stages are passed in order by confirming the preselected row, and an
// assertion on the stage stops a test before its next key would mean something else. The log list
// and the footer's key brand are shared beyond one screen, so they are cleared or put back by
// hand.
class PlayoffsScreen : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Cleared after the base set-up, so the counts start from zero with what the test itself
        // does.
        norvik::Logger::messages.clear();
    }
    std::string TopId() {
        // The sweep comes before the top is read, so the id belongs to the stack as the sweep
        // leaves it. An empty stack gives an empty id.
        machine_.sweepDefunct();
        return machine_.top() == nullptr ? "" : machine_.top()->getStateID();
    }
    PlayoffsSetupState* Open(PlayoffsMode mode) {
        auto* s = Show(new PlayoffsSetupState(Context(), mode));
        // The screen has had an input frame before the first scripted press reaches it.
        s->processInput();
        return s;
    }
    static const PlayoffsSetupState::DrawnText* Drawn(const PlayoffsSetupState& s, const std::string& text) {
        // The whole text has to match, spaces included, and the first match wins. The result
        // points at an element of the recorded list, so look a text up again after each render
        // instead of keeping the pointer.
        const auto& all = s.drawnTexts();
        const auto it = std::find_if(all.begin(), all.end(), [&](const auto& d) { return d.text == text; });
        return it == all.end() ? nullptr : &*it;
    }
    // SDL_Color is a plain C struct without a comparison of its own, so the four channels are
    // compared one by one, alpha too.
    static bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
    static int Logged(const std::string& text) {
        // An entry counts when it contains the text anywhere, so a message that ends in a file
        // path can be found by its fixed beginning.
        return static_cast<int>(std::count_if(norvik::Logger::messages.begin(), norvik::Logger::messages.end(),
                                              [&](const auto& e) { return e.message.find(text) != std::string::npos; }));
    }
};

TEST_F(PlayoffsScreen, ThePlayRowsOpenTheScreenInItsTwoModes) {
    for (const auto& [row, id] : {std::pair{"Playoffs", "PLAYOFFS_SETUP"}, std::pair{"Best of Seven", "BEST_OF_SEVEN_SETUP"}}) {
        auto* menu = Show(new MenuState(Context()));
        // The rows are searched again for each label, because confirming PLAY replaces the list
        // that the second label is looked up in.
        for (const std::string& label : {std::string("PLAY"), std::string(row)}) {
            int target = -1;
            for (size_t i = 0; i < menu->rows().size(); ++i)
                if (menu->rows()[i].label == label) target = static_cast<int>(i);
            // Without this stop a missing label would leave the target at -1, and the loop
            // pressing Down would not end.
            ASSERT_GE(target, 0) << label;
            while (menu->selected() != target) Press(menu, {SDLK_DOWN});
            Press(menu, {SDLK_RETURN});
        }
        EXPECT_EQ(TopId(), id);
    }
    EXPECT_EQ(Logged("opens a screen this build does not have yet"), 0);
}

TEST_F(PlayoffsScreen, TheLeagueListAndTheRunningViewDrawTheirLines) {
    PlayoffsSetupState* s = Open(PlayoffsMode::Playoffs);
    s->render();
    const auto* heading = Drawn(*s, "SELECT A LEAGUE");
    ASSERT_NE(heading, nullptr);
    // Integer division: 1080 / 16 is 67, so the heading sits at 121.
    EXPECT_EQ(heading->y, 1080 / 16 + 54);
    EXPECT_TRUE(Same(heading->colour, ui::kPanelGold));
    const auto* top = Drawn(*s, "TOP LEAGUE   16-TEAM FIELD");
    ASSERT_NE(top, nullptr);
    // 1080 / 5 is 216, so the first row sits at 276.
    EXPECT_EQ(top->y, 1080 / 5 + 60);
    EXPECT_TRUE(Same(top->colour, ui::kGold));
    ASSERT_NE(Drawn(*s, ">"), nullptr);
    // The cursor mark is a text of its own, drawn to the left of the selected row.
    EXPECT_LT(Drawn(*s, ">")->x, top->x);
    // The footer names the keys of the keyboard in hand, a pad's buttons on a pad.
    EXPECT_NE(Drawn(*s, "ARROWS MOVE   ENTER SELECT   BKSP BACK"), nullptr);
    // The brand is set through a reference to shared state and shows up with the next drawing,
    // hence the second render.
    ui::CurrentLegendBrand() = ui::PadBrand::Lettered;
    s->render();
    EXPECT_NE(Drawn(*s, "D-PAD MOVE   A SELECT   B BACK"), nullptr);
    // Put back because the running view's footer is expected further down with the keyboard's
    // names.
    ui::CurrentLegendBrand() = ui::PadBrand::Keyboard;

    Press(s, {SDLK_RETURN});  // 16 preselected
    ASSERT_EQ(s->model().stage(), kStageFieldSize);
    EXPECT_EQ(s->model().fieldSizes().back(), 16);
    Press(s, {SDLK_RETURN});
    ASSERT_EQ(s->model().stage(), kStageYourClub);
    s->render();
    EXPECT_EQ(Drawn(*s, "ARROWS MOVE   ENTER SELECT   BKSP BACK"), nullptr);  // the board draws its own footer
    Press(s, {SDLK_RETURN});
    ASSERT_EQ(s->model().stage(), kStageRunning);
    s->render();
    EXPECT_NE(Drawn(*s, "FIRST ROUND"), nullptr);
    // The label is taken from the model, so this checks that the line is drawn and where, not how
    // it is worded.
    const auto* series = Drawn(*s, s->model().SeriesLabel());
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->y, 1080 - 112);
    EXPECT_NE(Drawn(*s, "ENTER SELECT    BKSP MAIN MENU"), nullptr);
    EXPECT_NE(Drawn(*s, "PLAY THIS GAME"), nullptr);
}

TEST_F(PlayoffsScreen, OnTheBoardTheMessageSitsOnTheBoardsFooter) {
    PlayoffsSetupState* s = Open(PlayoffsMode::BestOfSeven);
    // The first press takes the higher seed and leaves the cursor on that club. The second press
    // therefore picks the same club again and is refused with the message.
    Press(s, {SDLK_RETURN});
    Press(s, {SDLK_RETURN});  // the higher seed again
    ASSERT_EQ(s->model().message(), kPlayoffsAlreadyHigher);
    s->render();
    const auto* line = Drawn(*s, kPlayoffsAlreadyHigher);
    ASSERT_NE(line, nullptr);
    // The expected height comes from the model's own board layout, so it follows a change of the
    // board's measures.
    EXPECT_EQ(line->y, s->model().Board().footerY + 6);
    EXPECT_TRUE(Same(line->colour, ui::kSkyBlue));
    // One row down is a different club, which is accepted as the lower seed and moves on to the
    // next question.
    Press(s, {SDLK_DOWN});
    Press(s, {SDLK_RETURN});
    ASSERT_EQ(s->model().stage(), kStageWhichIsYours);
    s->render();
    EXPECT_NE(Drawn(*s, "WHICH CLUB IS YOURS?"), nullptr);
}

TEST_F(PlayoffsScreen, TheMatchAndTheBracketOpenOverItAndHandBack) {
    PlayoffsSetupState* s = Open(PlayoffsMode::Playoffs);
    Press(s, {SDLK_RETURN});
    Press(s, {SDLK_RETURN});
    Press(s, {SDLK_RETURN});
    ASSERT_EQ(s->model().stage(), kStageRunning);
    Press(s, {SDLK_RETURN});  // PLAY THIS GAME
    EXPECT_EQ(TopId(), "RINK");
    machine_.popState();
    // Compares the pointer, not the id: the same screen has to come back with its bracket, not a
    // new one.
    ASSERT_EQ(machine_.top(), s);
    EXPECT_TRUE(s->model().bracket().gameLog.empty()) << "left before its end: nothing recorded";
    // Leaving the match early records no game, yet the choice of controls is kept.
    EXPECT_TRUE(s->model().controlsPicked());
    const auto& items = s->model().menuItems();
    // The row is found by its item and not by a fixed index, so the test holds when the menu's
    // order changes.
    const auto view = std::find(items.begin(), items.end(), PlayoffsItem::ViewTheBracket);
    ASSERT_NE(view, items.end());
    s->model().SetMenuCursor(static_cast<int>(view - items.begin()));
    Press(s, {SDLK_RETURN});
    EXPECT_EQ(TopId(), "PLAYOFF_BRACKET");
    machine_.popState();
    EXPECT_EQ(machine_.top(), s);
    // The last row is the one that opens the quit question.
    s->model().SetMenuCursor(static_cast<int>(s->model().menuItems().size()) - 1);
    Press(s, {SDLK_RETURN});
    ASSERT_TRUE(s->model().confirmOpen());
    Press(s, {SDLK_BACKSPACE});
    EXPECT_EQ(TopId(), "PLAYOFFS_SETUP");
    // Declining left the cursor on the same row, so this press opens the question again and the
    // next one accepts it.
    Press(s, {SDLK_RETURN});
    Press(s, {SDLK_RETURN});
    EXPECT_EQ(TopId(), "MENU");
}

TEST_F(PlayoffsScreen, BackFromTheFirstStageIsTheMainMenuAndAWindowCloseStops) {
    PlayoffsSetupState* s = Open(PlayoffsMode::BestOfSeven);
    Press(s, {SDLK_BACKSPACE});
    EXPECT_EQ(TopId(), "MENU");
    s = Open(PlayoffsMode::BestOfSeven);
    CloseWindow(s);
    // Closing the window ends the loop itself instead of leading to the menu.
    EXPECT_FALSE(running_);
}

TEST_F(PlayoffsScreen, WithoutItsFontItSaysSoOnceAndDrawsOnlyTheBackground) {
    // Removed before the screen is opened, because the failure is already expected in the log
    // before the first render.
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    PlayoffsSetupState* s = Open(PlayoffsMode::Playoffs);
    EXPECT_EQ(Logged("PlayoffsSetupState: failed to load font - "), 1);
    s->render();
    EXPECT_TRUE(s->drawnTexts().empty());
    // The keys still work without any text: the model moves on to the field size.
    Press(s, {SDLK_RETURN});
    EXPECT_EQ(s->model().stage(), kStageFieldSize);
}

}  // namespace
