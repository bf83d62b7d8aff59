// What the season hub takes back when a screen above it closes, without a
// window: a played league or playoff game folded into the season (or refused
// with its reason), the seats a match was left with merged into the season's
// device bindings, and the pre-game setup's choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/hub/seasonHubFixture.h"

namespace {

using hubtest::HubModelTest;

// A played match's result as the match hands it back.
MatchResult Played(const std::string& home, const std::string& away, int32_t homeGoals, int32_t awayGoals) {
    MatchResult r;
    r.played = true;
    r.homeId = home;
    r.awayId = away;
    r.homeScore = homeGoals;
    r.awayScore = awayGoals;
    r.periods = 3;
    return r;
}

// Brings a fresh season to the point where the user's club plays next, giving each game before it
// to the home side 2-1. The club needs a fixture still to come, since finding one is the only way
// out of the loop.
Season UsersGameNext() {
    Season season = hubtest::FourClubSeason();
    while (true) {
        const ScheduledGame& g = season.schedule[static_cast<size_t>(season.nextGame)];
        if (g.home == season.playerTeam || g.away == season.playerTeam) break;
        season.Advance(GameResult{g.home, g.away, 2, 1, false, 3});
    }
    return season;
}

TEST_F(HubModelTest, APlayedLeagueGameIsRecordedOnlyWhenItIsTheNextFixture) {
    Season season = UsersGameNext();
    // A copy, like the local season: the hub works on a season of its own, so nextGame here stays
    // the position before the match.
    const ScheduledGame fixture = season.schedule[static_cast<size_t>(season.nextGame)];
    SeasonHubModel hub(season);
    hub.PlayNextGame();
    ASSERT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Match);
    // This pair is not the fixture's, so Resume refuses the result and leaves nextGame alone. The
    // played flag is cleared even so, otherwise a later Resume would meet the same result again.
    hub.rinkResult() = Played("boston", "zzz", 3, 2);
    hub.Resume();
    EXPECT_EQ(hub.flash(), "RESULT DID NOT MATCH THE FIXTURE");
    EXPECT_EQ(hub.season().nextGame, season.nextGame);
    EXPECT_FALSE(hub.rinkResult().played);

    hub.PlayNextGame();
    hub.TakeOutcome();
    // The other orientation of the fixture counts too.
    hub.rinkResult() = Played(fixture.away, fixture.home, 1, 4);
    hub.Resume();
    // The text keeps the order of the result handed back, home score first: the fixture's away
    // club came back as home with 1 goal against 4.
    EXPECT_EQ(hub.flash(), "FINAL  1 - 4");
    EXPECT_EQ(hub.season().nextGame, season.nextGame + 1);
    EXPECT_TRUE(hub.savePending());

    // A match left before its end hands back nothing to record.
    const int32_t next = hub.season().nextGame;
    hub.rinkResult() = MatchResult{};
    hub.Resume();
    EXPECT_EQ(hub.season().nextGame, next);
}

// A day of four games with the user's second: one before it, two after it.
Season UsersGameInTheMiddleOfItsDay() {
    // The first of the eight clubs is the user's. Two games on day 1 are there to show that
    // deciding the rest of day 0 stops at the day's end.
    const std::vector<std::string> c = hubtest::TopClubs(8);
    Season season = StartSeason("TOP_LEAGUE", c[0], c, 6, hubtest::kSeed, hubtest::kYear, 0);
    season.schedule = {{0, c[1], c[2]}, {0, c[0], c[3]}, {0, c[4], c[5]}, {0, c[6], c[7]},
                       {1, c[3], c[0]}, {1, c[2], c[4]}};
    return season;
}

// Finds the same skater in another table by club, name and number together, as a name alone may
// occur twice. The pointer reaches into that table's vector and holds only while the table is
// unchanged.
const SeasonSkaterLine* LineOf(const SeasonStatTable& table, const SeasonSkaterLine& wanted) {
    for (const SeasonSkaterLine& l : table.skaters)
        if (l.club == wanted.club && l.name == wanted.name && l.number == wanted.number) return &l;
    return nullptr;
}

TEST_F(HubModelTest, AGameLeftEarlyLeavesTheRestOfItsDayAsItWouldHaveBeen) {
    const Season season = UsersGameInTheMiddleOfItsDay();
    const ScheduledGame mine = season.schedule[1];
    // What the day is when nobody leaves a game: every fixture from the seed of its place.
    SeasonHubModel whole(season);
    whole.SimOneDay();
    ASSERT_EQ(whole.season().nextGame, 4);

    SeasonHubModel hub(season);
    hub.PlayNextGame();
    ASSERT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Match);
    hub.Resume();  // left from the pause menu: no result
    const Season& left = hub.season();
    // The games from places 0, 2 and 3 are decided and the user's game has moved from place 1 to
    // place 3, so nextGame 3 points at it. With that game open, day 0 is not complete and
    // LastCompletedDay stays at -1.
    ASSERT_EQ(left.nextGame, 3) << "every other game of the day is decided";
    EXPECT_EQ(left.schedule[3].home, mine.home) << "the user's game waits, last of its day";
    EXPECT_EQ(left.schedule[3].away, mine.away);
    EXPECT_EQ(left.LastCompletedDay(), -1);
    for (int32_t i = 0; i < left.nextGame; ++i) {
        const GameResult& got = left.results[static_cast<size_t>(i)];
        // Looked up by clubs and not by index, since the user's game holds place 1 in the whole
        // day and place 3 here. Equal goals show that each game kept the seed of its original
        // place.
        const auto same = std::find_if(whole.season().results.begin(), whole.season().results.end(),
                                       [&](const GameResult& r) { return r.home == got.home && r.away == got.away; });
        ASSERT_NE(same, whole.season().results.end()) << got.home;
        EXPECT_EQ(got.homeGoals, same->homeGoals) << got.home;
        EXPECT_EQ(got.awayGoals, same->awayGoals) << got.home;
    }
    for (const SeasonSkaterLine& l : hub.seasonStats().skaters) {
        const SeasonSkaterLine* before = LineOf(whole.seasonStats(), l);
        ASSERT_NE(before, nullptr) << l.name;
        EXPECT_EQ(l, *before) << l.name;
    }
    EXPECT_TRUE(hub.savePending());

    // Left again, nothing more is decided; played, it closes the day.
    hub.PlayNextGame();
    hub.TakeOutcome();
    hub.Resume();
    EXPECT_EQ(hub.season().nextGame, 3);
    hub.PlayNextGame();
    hub.TakeOutcome();
    hub.rinkResult() = Played(mine.home, mine.away, 2, 3);
    hub.Resume();
    EXPECT_EQ(hub.season().nextGame, 4);
    EXPECT_EQ(hub.season().LastCompletedDay(), 0);
}

TEST_F(HubModelTest, APlayedPlayoffGameIsCreditedByWhoWasAtHomeInTheSeries) {
    Season season = hubtest::FourClubSeason();
    hubtest::PlayOut(season);
    hubtest::StartBracket(season, 2);
    const PlayoffSeries series = season.playoffs.rounds[0][0];

    // The home side follows from the wins already in the series: 0 + 0 makes it game 1, at the
    // higher seed; 1 + 1 makes it game 3, at the lower seed, so the same 1-0 takes the lower seed
    // from 1 win to 2.
    struct Case {
        const char* what;
        int32_t higherWins, lowerWins;
        int32_t homeGoals, awayGoals;
        const char* flash;
        int32_t higherAfter, lowerAfter;
    };
    for (const Case& c : {Case{"1-0 at home in game 1: the higher seed", 0, 0, 1, 0, "FINAL  1 - 0", 1, 0},
                          Case{"1-0 at home in game 3: the lower seed", 1, 1, 1, 0, "FINAL  1 - 0", 1, 2},
                          Case{"a level game counts for nobody", 0, 0, 2, 2,
                               "GAME ENDED LEVEL - THIS SHOULD NOT HAPPEN, PLAY IT AGAIN", 0, 0}}) {
        Season s = season;
        s.playoffs.rounds[0][0].higherWins = c.higherWins;
        s.playoffs.rounds[0][0].lowerWins = c.lowerWins;
        SeasonHubModel hub(s);
        hub.PlayPlayoffGame();
        const HubOutcome out = hub.TakeOutcome();
        ASSERT_EQ(out.open, HubOutcome::Open::Match) << c.what;
        // The match's own ids are not asked.
        hub.rinkResult() = Played("someone", "else", c.homeGoals, c.awayGoals);
        hub.Resume();
        EXPECT_EQ(hub.flash(), c.flash) << c.what;
        EXPECT_EQ(hub.season().playoffs.rounds[0][0].higherWins, c.higherAfter) << c.what;
        EXPECT_EQ(hub.season().playoffs.rounds[0][0].lowerWins, c.lowerAfter) << c.what;
        // Cleared whatever became of the game, the level one included, so that the next result is
        // not taken for a playoff game.
        EXPECT_FALSE(hub.rinkGameIsPlayoff());
    }

    Season over = season;
    while (const auto next = NextPlayoffSeries(over.playoffs)) AdvancePlayoffs(over.playoffs, next->higherSeed);
    SeasonHubModel late(season);
    late.PlayPlayoffGame();
    late.TakeOutcome();
    // The bracket changes while the match is out: the game was started in a live series, but on
    // Resume none is open, so the result is refused although its clubs are the right seeds.
    late.season().playoffs = over.playoffs;
    late.rinkResult() = Played(series.higherSeed, series.lowerSeed, 3, 1);
    late.Resume();
    EXPECT_EQ(late.flash(), "NO SERIES TO RECORD THAT GAME IN");
}

TEST_F(HubModelTest, WinningTheLastSeriesAtHomeOwesTheChampionshipCeremony) {
    Season season = hubtest::FourClubSeason();
    hubtest::PlayOut(season);
    hubtest::StartBracket(season, 2);
    // At 3-3 the next game is the last of the series, so a single 2-1 home win settles the
    // bracket. The home side there is the user's club, which is why it ends up champion.
    season.playoffs.rounds[0][0].higherWins = 3;
    season.playoffs.rounds[0][0].lowerWins = 3;
    SeasonHubModel hub(season);
    hub.PlayPlayoffGame();
    hub.TakeOutcome();
    hub.rinkResult() = Played("", "", 2, 1);
    hub.Resume();
    EXPECT_EQ(hub.season().playoffs.champion(), season.playerTeam);
    // Owed when the final is recorded, and pushed as the hub takes over again.
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Ceremony);
    EXPECT_FALSE(hub.championshipCeremonyOwed());
}

TEST_F(HubModelTest, SeatsLeftUnchangedByTheMatchLeaveTheBindingsAlone) {
    Season season = UsersGameNext();
    season.slots = {ClubSlot{0, true, -1}, ClubSlot{5, false, 2}};
    season.controlsPicked = true;
    SeasonHubModel hub(season);
    hub.PlayNextGame();
    hub.TakeOutcome();
    hub.Resume();
    EXPECT_EQ(hub.season().slots, season.slots);
    EXPECT_NE(hub.flash(), "CONTROLS SAVED");

    hub.PlayNextGame();
    hub.TakeOutcome();
    ASSERT_FALSE(hub.rinkSlots().players.empty());
    // PlayNextGame fills rinkSlots and Resume looks for changes in it: the first seat's new
    // position ends up in the season's first slot. The list is then emptied, so that old seats are
    // not merged again.
    hub.rinkSlots().players[0].position = 4;  // changed in the pause menu
    hub.Resume();
    EXPECT_EQ(hub.flash(), "CONTROLS SAVED");
    EXPECT_TRUE(hub.savePending());
    EXPECT_EQ(hub.season().slots.front().position, 4);
    EXPECT_TRUE(hub.rinkSlots().players.empty());
}

TEST_F(HubModelTest, ThePregameSetupIsSavedOnlyWhenSomethingChanged) {
    Season season = hubtest::FourClubSeason();
    season.slots = {ClubSlot{0, true, -1}};
    SeasonHubModel hub(season);
    hub.PreparePregameSetup();
    EXPECT_TRUE(hub.controlsOpen());
    EXPECT_EQ(hub.pregameChoices().jerseyOptions, (std::vector<std::string>{"Home", "Away", "Alternate"}));
    ASSERT_EQ(hub.pregameChoices().goalieLabels.size(), 2u);
    EXPECT_EQ(hub.pregameChoices().goalieLabels[0].rfind("#", 0), 0u);
    EXPECT_EQ(hub.pregameChoices().starter, -1);
    hub.Resume();
    EXPECT_EQ(hub.flash(), "");
    EXPECT_FALSE(hub.savePending());
    EXPECT_FALSE(hub.controlsOpen());

    hub.PreparePregameSetup();
    hub.pregameChoices().jersey = "Alternate";
    hub.Resume();
    EXPECT_EQ(hub.flash(), "PRE-GAME SETUP SAVED");
    EXPECT_EQ(hub.season().jersey, "Alternate");
    EXPECT_TRUE(hub.savePending());

    hub.FlushPendingSave();
    hub.PreparePregameSetup();
    // The season already holds the new slot when Resume runs, so the change shows only against the
    // copy taken by PreparePregameSetup. That copy is dropped once the setup has closed.
    hub.season().slots.push_back(ClubSlot{1, false, 5});  // the setup writes the slots in place
    hub.Resume();
    EXPECT_EQ(hub.flash(), "PRE-GAME SETUP SAVED");
    EXPECT_TRUE(hub.controlsSlotsBefore().empty());
}

}  // namespace
