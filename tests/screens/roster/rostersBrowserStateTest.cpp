// The rosters browser on a hidden window with scripted keys: opened from
// the main menu's Rosters row it walks a league's clubs with LB and RB and
// goes back to a new main menu; opened from a season back pops; the list
// frame shows the club, its league, the sorted header and the rows, or the
// line for a club without players; Y opens the card.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/logger.h"
#include "franchise/season.h"
#include "screens/lineClub.h"
#include "screens/roster/rostersBrowserState.h"
#include "support/screenFixture.h"
#include "ui/menuState.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;

// The keyboard keys that stand for the pad buttons in the scripts: E presses Y, which opens the
// selected player's card, and Q and Tab press LB and RB, which step to the club before and the
// club after.
constexpr SDL_Keycode kY = SDLK_e;
constexpr SDL_Keycode kLb = SDLK_q;
constexpr SDL_Keycode kRb = SDLK_TAB;

class RostersScreen : public testsupport::ScreenTest {
protected:
    // The log is one static list shared by all tests in the process, so it is emptied before each
    // test; otherwise Count would add up lines from earlier tests. The base set-up runs first, so
    // whatever it logs is dropped too.
    void SetUp() override {
        ScreenTest::SetUp();
        norvik::Logger::messages.clear();
    }
    // Sweeps the stack before reading its top, so that a screen closed by the last key press no
    // longer counts. An empty stack gives an empty string instead of a null dereference. The tests
    // call this before they take machine_.top() themselves.
    std::string TopId() {
        machine_.sweepDefunct();
        return machine_.top() == nullptr ? "" : machine_.top()->getStateID();
    }
    // Counts log entries that contain the text anywhere, so the fixed start of a message is
    // enough. An entry that holds the text twice still counts once.
    static int Count(const std::string& text) {
        return static_cast<int>(std::count_if(norvik::Logger::messages.begin(), norvik::Logger::messages.end(),
                                              [&](const norvik::LogEntry& e) {
                                                  return e.message.find(text) != std::string::npos;
                                              }));
    }
    // Compares whole texts, unlike Count: asking for "#1" is not satisfied by a drawn "#12".
    static bool Drew(const RostersBrowserState& s, const std::string& text) {
        return std::any_of(s.drawnTexts().begin(), s.drawnTexts().end(), [&](const auto& d) { return d.text == text; });
    }
    // Tests that look at drawn texts skip themselves without this file, because a browser without
    // its font records no texts at all.
    bool HaveFont() const { return fs::exists(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF"); }
    // Every club's authored roster is the small club; no organisations.
    static BrowserSources SmallClubs(bool players = true) {
        BrowserSources s;
        // The flag is captured by value because the function is called long after SmallClubs has
        // returned.
        s.authoredRoster = [players](const std::string& club) {
            Roster r;
            r.teamId = club;
            // The empty variant still carries the club's id; only lines, pairs and goalies stay
            // unfilled.
            if (!players) return r;
            const lineclub::Club c = lineclub::DressedClub();
            for (size_t i = 0; i < 12; ++i) r.lines[i / 3][i % 3] = c.roster.mainSkaters[i].player;
            // Skaters 12 to 17 fill three pairs: i = 5 takes skater 17 and puts him in pair 2,
            // place 1. The dressed club must therefore have at least 18 main skaters and two main
            // goalies.
            for (size_t i = 0; i < 6; ++i) r.pairs[i / 2][i % 2] = c.roster.mainSkaters[12 + i].player;
            r.goalies = {c.roster.mainGoalies[0].player, c.roster.mainGoalies[1].player};
            return r;
        };
        s.affiliations = [] { return AffiliationMap{}; };
        return s;
    }
};

TEST_F(RostersScreen, TheMenusRostersRowOpensTheBrowserWhoseClubsLbAndRbWalkAndBackTwiceIsTheMenu) {
    auto* menu = Show(new MenuState(Context(), false, false));
    while (menu->rows()[static_cast<size_t>(menu->selected())].label != "Rosters") Press(menu, {SDLK_DOWN});
    Press(menu, {SDLK_RETURN});
    ASSERT_EQ(TopId(), "ROSTERS_BROWSER");
    auto* browser = dynamic_cast<RostersBrowserState*>(machine_.top());
    ASSERT_NE(browser, nullptr);
    // With popOnBack false, leaving the board has to build a menu, which the end of this test
    // checks.
    EXPECT_FALSE(browser->model().popOnBack());
    EXPECT_EQ(browser->model().franchise(), nullptr);
    browser->processInput();
    browser->render();  // the board of the first league
    const std::string first = browser->model().clubs().at(0).TeamID;
    const std::string second = browser->model().clubs().at(1).TeamID;
    // Return on the board moves the model from mode 0, the board, to mode 1, the list of the
    // selected club.
    Press(browser, {SDLK_RETURN});
    ASSERT_EQ(browser->model().mode(), 1);
    EXPECT_EQ(browser->model().selectedClub().TeamID, first);
    EXPECT_EQ(browser->model().TabHint(), "LB/RB  OTHER TEAM");
    EXPECT_FALSE(browser->model().entries().empty());
    // RB goes from club 0 to club 1 and LB returns to club 0, all without leaving the list.
    Press(browser, {kRb});
    EXPECT_EQ(browser->model().selectedClub().TeamID, second);
    Press(browser, {kLb});
    EXPECT_EQ(browser->model().selectedClub().TeamID, first);
    // The first Back only leaves the list for the board and the same browser stays on top; the
    // second one leaves the screen.
    Press(browser, {SDLK_BACKSPACE});
    EXPECT_EQ(browser->model().mode(), 0);
    EXPECT_EQ(TopId(), "ROSTERS_BROWSER");
    Press(browser, {SDLK_BACKSPACE});
    ASSERT_EQ(TopId(), "MENU");
    // The new menu stands on the Rosters row again.
    auto* back = dynamic_cast<MenuState*>(machine_.top());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->rows()[static_cast<size_t>(back->selected())].label, "Rosters");
}

TEST_F(RostersScreen, FromASeasonBackOnTheBoardPopsAndYOpensTheCard) {
    // The browse keeps a pointer to this season, so the season has to stay alive for as long as
    // the browser is used.
    Season season;
    season.playerTeam = "anaheim";
    season.roster = lineclub::DressedClub().roster;
    // The leading true makes Back pop the browser, and the 3 is the run id that the model must
    // hand back.
    RostersBrowse from{true, nullptr, &season, 3};
    auto* browser = ShowOver(new RostersBrowserState(Context(), from, SmallClubs()));
    browser->processInput();
    EXPECT_EQ(browser->model().runId(), 3);
    Press(browser, {SDLK_RETURN});
    // Return was pressed without moving on the board, so the browser opened on the season's own
    // club.
    ASSERT_EQ(browser->model().selectedClub().TeamID, "anaheim");
    Press(browser, {kY});
    ASSERT_EQ(TopId(), "PLAYER_CARD");
    // Y must lead to the real card, not to the message for a screen that cannot be opened.
    EXPECT_EQ(Count("the player card opens a screen this build does not have yet"), 0);
    norvik::GameState* card = machine_.top();
    card->processInput();  // the card's first frame after the browser's
    Press(card, {SDLK_BACKSPACE});
    ASSERT_EQ(TopId(), "ROSTERS_BROWSER");
    browser->processInput();
    // The first Back goes from list to board, the second pops the browser and uncovers the parked
    // screen that ShowOver put it on.
    Press(browser, {SDLK_BACKSPACE});
    Press(browser, {SDLK_BACKSPACE});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(RostersScreen, TheListShowsTheClubItsLeagueTheHeaderAndTheRows) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    auto* browser = Show(new RostersBrowserState(Context(), RostersBrowse{}, SmallClubs()));
    browser->processInput();
    Press(browser, {SDLK_RETURN});
    browser->render();
    const TeamInfo& club = browser->model().selectedClub();
    EXPECT_TRUE(Drew(*browser, club.Name));
    EXPECT_TRUE(Drew(*browser, "MEN TOP LEAGUE"));
    EXPECT_TRUE(Drew(*browser, "NAME ^"));
    EXPECT_TRUE(Drew(*browser, "OVR"));
    EXPECT_TRUE(Drew(*browser, "Goalie 31"));
    EXPECT_TRUE(Drew(*browser, "#31"));
    EXPECT_TRUE(Drew(*browser, "6'1"));
    EXPECT_FALSE(Drew(*browser, "DRESSED"));  // one tab: no tab row
    // Left Shift turns the sort order round, which shows as the marker after NAME changing from ^
    // to v. The texts come from drawing, so the list is rendered again before the check.
    Press(browser, {SDLK_LSHIFT});
    browser->render();
    EXPECT_TRUE(Drew(*browser, "NAME v"));
}

TEST_F(RostersScreen, TheClubsNameDoesNotTouchItsLeagueOrTheColumns) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    auto* browser = Show(new RostersBrowserState(Context(), RostersBrowse{}, SmallClubs()));
    browser->processInput();
    Press(browser, {SDLK_RETURN});
    browser->render();
    // Finds the box of the first drawn text equal to the one asked for.
    const auto box = [browser](const std::string& text) {
        for (const auto& d : browser->drawnTexts())
            if (d.text == text) return d.box;
        // A text that was not drawn gives an empty rectangle, and SDL reports no intersection for
        // an empty rectangle. The height checks below keep a missing title or league from passing
        // that way.
        return SDL_Rect{};
    };
    const SDL_Rect title = box(browser->model().selectedClub().Name);
    const SDL_Rect league = box("MEN TOP LEAGUE");
    ASSERT_GT(title.h, 0);
    ASSERT_GT(league.h, 0);
    EXPECT_FALSE(SDL_HasIntersection(&title, &league));
    for (const char* column : {"#", "POS", "NAME ^", "RIGHTS", "OVR"}) {
        const SDL_Rect c = box(column);
        EXPECT_FALSE(SDL_HasIntersection(&league, &c)) << column;
    }
}

TEST_F(RostersScreen, AClubWithoutPlayersShowsTheEmptyLine) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    // The false gives rosters that hold a club id and no players.
    auto* browser = Show(new RostersBrowserState(Context(), RostersBrowse{}, SmallClubs(false)));
    browser->processInput();
    Press(browser, {SDLK_RETURN});
    browser->render();
    EXPECT_TRUE(Drew(*browser, "NO PLAYERS ON FILE FOR THIS TAB"));
    EXPECT_FALSE(Drew(*browser, "#1"));
}

TEST_F(RostersScreen, WithoutAFontTheBrowserStillTakesItsKeys) {
    // The font has to go before the browser is built, since the failure is expected in the log as
    // soon as the screen is shown. Removing a file that does not exist is no error, so the test
    // also runs where the font was never present.
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    auto* browser = Show(new RostersBrowserState(Context(), RostersBrowse{}, SmallClubs()));
    EXPECT_EQ(Count("RostersBrowserState: failed to load font - "), 1);
    browser->processInput();
    browser->render();
    EXPECT_TRUE(browser->drawnTexts().empty());
    // Down moves the board from the first club to the second, so Return must open clubs().at(1),
    // even though nothing can be drawn.
    Press(browser, {SDLK_DOWN});
    Press(browser, {SDLK_RETURN});
    EXPECT_EQ(browser->model().mode(), 1);
    EXPECT_EQ(browser->model().selectedClub().TeamID, browser->model().clubs().at(1).TeamID);
}

}  // namespace
