// The season leaders under the dummy drivers with scripted keys: opened by
// its route with the season's statistics, it draws every tab, sorts, moves,
// cycles the club filter, opens the card and is back when the card is
// closed, and pops; without its font it still takes keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/logger.h"
#include "screens/reports/seasonLeadersState.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;

// The keyboard keys that stand for the pad's buttons. Escape is Start here and cycles the filter;
// Backspace is B, and that is the key that leaves the screen.
constexpr SDL_Keycode kB = SDLK_BACKSPACE;
constexpr SDL_Keycode kX = SDLK_LSHIFT;
constexpr SDL_Keycode kY = SDLK_e;
constexpr SDL_Keycode kLB = SDLK_q;
constexpr SDL_Keycode kRB = SDLK_TAB;
constexpr SDL_Keycode kStart = SDLK_ESCAPE;

SeasonSkaterLine Skater(const std::string& club, const std::string& name, uint64_t key, int32_t goals) {
    SeasonSkaterLine l;
    l.club = club;
    l.name = name;
    l.key = key;
    // The remainder keeps the jersey between 0 and 89 whatever the key.
    l.number = static_cast<int32_t>(key % 90);
    l.gamesPlayed = 20;
    l.goals = goals;
    l.assists = 3;
    l.shots = 40;
    return l;
}

// With 3 assists each, the points are 12 for Berg, 5 for Dahl and 7 for Ek, so the list opens as
// Berg, Ek, Dahl. Keys 5 and 6 are forwards, 61 is a defenceman and 40 a goalie, which gives each
// tab a row to draw.
SeasonReport Report(bool cup) {
    SeasonReport r;
    r.season.league = "TOP_LEAGUE";
    r.season.playerTeam = "boston";
    r.season.startYear = 2030;
    r.stats.skaters = {Skater("boston", "Ann Berg", 5, 9), Skater("calgary", "Bo Dahl", 61, 2),
                       Skater("calgary", "Cy Ek", 6, 4)};
    SeasonGoalieLine g;
    g.club = "boston";
    g.name = "Di Fo";
    g.key = 40;
    g.gamesPlayed = 8;
    g.wins = 5;
    g.shotsAgainst = 200;
    g.saves = 180;
    g.goalsAgainst = 20;
    g.minutesPlayed = 480.0f;
    r.stats.goalies = {g};
    r.cup = cup;
    return r;
}

class SeasonLeadersScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The message list is static and outlives a test. It is emptied after the base set-up, so
        // Logged counts only what comes later in this test.
        norvik::Logger::messages.clear();
    }
    static int Logged(const std::string& text) {
        int n = 0;
        // An entry that contains the text adds 1, however often the text occurs in it.
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }
    SeasonLeadersState* Pushed(bool cup = false) {
        // The cast is unchecked and relies on the route building this very class. The state id
        // compared in the first test confirms it.
        return ShowOver(
            static_cast<SeasonLeadersState*>(BuildScreen(ScreenRoute::SeasonLeaders, Context(), Report(cup))));
    }
};

}  // namespace

TEST_F(SeasonLeadersScreenTest, EveryTabDrawsSortsAndMovesThenBackPops) {
    SeasonLeadersState* s = Pushed();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "SEASON_LEADERS");
    EXPECT_TRUE(s->entered());
    EXPECT_EQ(s->model().Title(), "LEAGUE LEADERS");
    // Each tab is drawn before the step right, and the sixth step wraps back to tab 0.
    for (int tab = 0; tab < SeasonLeadersModel::kTabCount; ++tab) {
        s->render();
        Press(s, {kRB});
    }
    EXPECT_EQ(s->model().tab(), 0);
    EXPECT_EQ(s->SkaterRowsForTab()->front().fullName, "Ann Berg");
    Press(s, {kX});
    EXPECT_EQ(s->SkaterRowsForTab()->front().fullName, "Bo Dahl");
    // Sorted low to high the list ends with Berg, so Up from row 0 wraps to him at row 2, hence
    // boston below.
    Press(s, {SDLK_UP});
    EXPECT_EQ(s->TableForTab().cursor, 2);
    EXPECT_EQ(s->CursorClubId(), "boston");
    Press(s, {kStart});
    EXPECT_EQ(s->model().filterIndex(), 1);
    EXPECT_EQ(s->TableForTab().cursor, 0);
    s->render();
    Press(s, {kY});
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top()->getStateID(), "PLAYER_CARD");
    {
        norvik::GameState* card = machine_.top();
        card->processInput();  // the card's first frame after the list's
        // The key is set by hand so that it is down for just one frame of the card. Backspace also
        // closes the list, so it has to be up again before the list's next frame, or the list
        // could take it as its own B.
        input_.keys.insert(SDLK_BACKSPACE);
        card->processInput();  // B pops the card and the list resumes
        input_.keys.erase(SDLK_BACKSPACE);
        machine_.sweepDefunct();
        s->processInput();  // the list's frame with B let go
    }
    EXPECT_EQ(machine_.top(), s);
    // The list comes back on the tab it was left on: one step left from 0 gives 5.
    Press(s, {kLB});
    EXPECT_EQ(s->model().tab(), 5);
    Press(s, {kB});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

TEST_F(SeasonLeadersScreenTest, TheCupKeepsEveryClubLineAndAnEmptyCupSaysSo) {
    SeasonLeadersState* s = Pushed(true);
    EXPECT_TRUE(s->model().cup());
    EXPECT_EQ(s->model().Title(), "CUP LEADERS");
    SeasonReport empty;
    empty.cup = true;
    // Only the cup flag is set, so there is no row under the cursor and Y must not open a card.
    // Down and Start have to cope with empty lists as well.
    auto* none = ShowOver(
        static_cast<SeasonLeadersState*>(BuildScreen(ScreenRoute::SeasonLeaders, Context(), std::move(empty))));
    EXPECT_EQ(none->SkaterRowCount(), 0);
    EXPECT_EQ(none->model().EmptyText(), "NO CUP GAMES YET");
    none->render();
    Press(none, {kY, SDLK_DOWN, kStart});
    EXPECT_EQ(Logged("the player card opens"), 0);
}

TEST_F(SeasonLeadersScreenTest, WithoutItsFontItSaysSoOnceAndStillTakesKeys) {
    // The font has to go before the screen is shown, because the failed load is logged on the way
    // in. Drawing and keys must then work without it.
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    SeasonLeadersState* s = Pushed();
    EXPECT_EQ(Logged("SeasonLeadersState: failed to load font - "), 1);
    s->render();
    Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->TableForTab().cursor, 1);
    Press(s, {kB});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}
