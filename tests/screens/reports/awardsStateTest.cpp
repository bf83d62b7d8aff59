// The awards screen under the dummy drivers with scripted keys: opened
// through its route over the screen below it draws all three tabs, pushes
// the roll of honour over itself once per franchise year when the hall of
// fame inducts someone, opens a winner's card, and leaves by pop, or by a
// new main menu when it was not pushed; without its font it still takes keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/logger.h"
#include "franchise/franchiseTestWorld.h"
#include "screens/reports/awardsState.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;

// These keys stand in for the pad buttons the tests name: B is Backspace, Y is E, LB is Q and RB
// is Tab. If the input mapping changes, the presses below stop reaching the screen's actions.
constexpr SDL_Keycode kB = SDLK_BACKSPACE;
constexpr SDL_Keycode kY = SDLK_e;
constexpr SDL_Keycode kLB = SDLK_q;
constexpr SDL_Keycode kRB = SDLK_TAB;

Season Opened(int32_t runId) {
    Season s;
    s.runId = runId;
    s.startYear = 2030;
    s.league = "TOP_LEAGUE";
    return s;
}

// An archive holding one award and a board that inducts one player.
AwardsArchiveReader OneInductee() {
    // Each reader entry is a callable that ignores most of its arguments, so the same data comes
    // back for whichever year or run the screen asks about. Only the league is passed through,
    // into the award's leagueId.
    AwardsArchiveReader r;
    r.index = [](int32_t, const std::string&) {
        return std::optional<AwardsArchiveReader::Index>(AwardsArchiveReader::Index{{2029, 2030}, {"TOP_LEAGUE"}});
    };
    r.seasonAwards = [](int32_t, int32_t, const std::string& league, const std::string&) {
        StoredAward a;
        a.awardId = awards::AwardId::TopPoints;
        a.leagueId = league;
        a.winnerName = "Al Bee";
        a.clubId = "boston";
        a.value = 96;
        // The expectation on the screen's reconstructed flag further down depends on this one
        // award being marked so.
        a.reconstructed = true;
        AwardsArchiveReader::SeasonAwards out;
        out.own = {a};
        return std::optional<AwardsArchiveReader::SeasonAwards>(out);
    };
    r.board = [](int32_t, const std::vector<hallOfFameArchive::Candidate>&, int32_t, int32_t) {
        hallOfFameArchive::Entry e;
        e.key = 8;
        e.name = "Sam Skater";
        e.club = "Boston";
        e.inducted = true;
        // This total appears as the leading number of the row's score text, "1500*".
        e.totalScore = 1500;
        e.careerSeasons = 20;
        e.estimatePoints = 10;
        return std::optional<std::vector<hallOfFameArchive::Entry>>(std::vector<hallOfFameArchive::Entry>{e});
    };
    return r;
}

class AwardsScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The log is static and outlives a single test, so it is emptied here. Otherwise a message
        // left by an earlier test would spoil the exact counts taken with Logged.
        norvik::Logger::messages.clear();
    }
    static int Logged(const std::string& text) {
        int n = 0;
        // Adds one per matching entry, because the comparison yields 0 or 1. A text that occurs
        // twice inside one message still counts once.
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace

TEST_F(AwardsScreenTest, TheRouteOpensItOverTheOpenerWithEveryAwardListed) {
    AwardsView view;
    view.season = Opened(0);
    view.ownLeague = "TOP_LEAGUE";
    // The route hands back a general state pointer, so it is cast to reach the screen's own
    // fields. The view is moved into the call and must not be read afterwards.
    auto* s = ShowOver(static_cast<AwardsState*>(BuildScreen(ScreenRoute::Awards, Context(), std::move(view))));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "AWARDS");
    EXPECT_TRUE(s->entered());
    // The test gives the view no archive, yet the full lists are expected. Adding or removing an
    // award means changing these two counts.
    EXPECT_EQ(s->awardRows.size(), 27u);
    EXPECT_EQ(s->teamRows.size(), 5u);
    // With no archive index supplied, the opened season's 2030 is the only year on offer.
    EXPECT_EQ(s->seasonYears, (std::vector<int32_t>{2030}));
    EXPECT_EQ(s->leagues, (std::vector<std::string>{"TOP_LEAGUE"}));
    EXPECT_EQ(s->hofEmpty, 1);
    // Each pass draws the current tab before moving on, so tabs 0, 1 and 2 are all rendered. The
    // third press wraps from 2 back to 0.
    for (int tab = 0; tab < 3; ++tab) {
        s->render();
        Press(s, {kRB});
    }
    EXPECT_EQ(s->tab, 0);
    Press(s, {kB});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

// The order matters: the card is opened and closed on the first tab, and only then does the test
// move to the tab that starts the ceremony.
TEST_F(AwardsScreenTest, TheRollOfHonourIsPushedOncePerFranchiseYear) {
    Franchise f = testworld::World("boston");
    f.runId = 2;
    auto* s = ShowOver(new AwardsState(Context(), Opened(2), {}, {}, true, "TOP_LEAGUE", &f, OneInductee()));
    // The archive index lists 2029 and 2030 and the season opened starts in 2030, so the selection
    // lands on position 1.
    EXPECT_EQ(s->seasonIndex, 1);
    EXPECT_TRUE(s->reconstructed);
    ASSERT_EQ(s->hofRows.size(), 1u);
    EXPECT_EQ(s->hofRows[0].scoreText, "1500*");
    s->render();
    Press(s, {kY});
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top()->getStateID(), "PLAYER_CARD") << "a winner's card opens";
    {
        norvik::GameState* card = machine_.top();
        card->processInput();  // the card's first frame
        // The card is driven by hand: the key goes down for a single frame and is erased before
        // the awards screen runs again. Left held, Backspace would still be down when that screen
        // reads its input.
        input_.keys.insert(SDLK_BACKSPACE);
        card->processInput();  // B pops it
        input_.keys.erase(SDLK_BACKSPACE);
        machine_.sweepDefunct();
        s->processInput();  // the awards screen's first frame back
    }
    ASSERT_EQ(machine_.top(), s);
    // From tab 0 one step left wraps to tab 2, and arriving there puts the ceremony on top.
    Press(s, {kLB});
    machine_.sweepDefunct();
    ASSERT_NE(machine_.top(), nullptr);
    EXPECT_EQ(machine_.top()->getStateID(), "CEREMONY");
    // The franchise was passed by pointer, so the screen's mark shows up in this local object. It
    // holds the season's start year, not the run id 2.
    EXPECT_EQ(f.lastRollOfHonourYear, 2030);
    machine_.popState();
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top(), s);
    s->render();
    // Right goes from tab 2 to 0 and left returns to 2, which enters the tab a second time. The
    // year already stored in the franchise keeps the ceremony from being pushed again.
    Press(s, {kRB});
    Press(s, {kLB});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top(), s) << "the same year plays it no more";
    EXPECT_EQ(s->tab, 2);
    s->render();
}

TEST_F(AwardsScreenTest, NotPushedBackOpensTheMainMenu) {
    // The false flag says the screen was not pushed over another, so B has nothing to return to.
    // The null franchise and empty league also show that it opens without either.
    auto* s = Show(new AwardsState(Context(), Opened(0), {}, {}, false, "", nullptr));
    Press(s, {kB});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "MENU");
}

TEST_F(AwardsScreenTest, WithoutItsFontItSaysSoOnceAndStillTakesKeys) {
    // The font has to be gone before the screen is shown, since loading is attempted by then: the
    // message is counted before the first render.
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    auto* s = ShowOver(new AwardsState(Context(), Opened(0), {}, {}, true, "TOP_LEAGUE", nullptr));
    EXPECT_EQ(Logged("AwardsState: failed to load font - "), 1);
    s->render();
    Press(s, {kRB});
    EXPECT_EQ(s->tab, 1);
    // Closing the window while this screen is on top must end the main loop, which the fixture
    // reports through running_.
    CloseWindow(s);
    EXPECT_FALSE(running_);
}
