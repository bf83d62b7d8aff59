// The season hub's playoffs without a window: the bracket by league size and
// kind, where each game is played, the user's series handed to the match,
// the simulations by game, by series and to the champion, and the same
// season always simulating the same playoffs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "franchise/season/mailLine.h"
#include "league/teamRepository.h"
#include "screens/hub/seasonHubFixture.h"
#include "support/frameButtonsSupport.h"

namespace {

using hubtest::HubModelTest;

// Gives a season whose regular season is over and whose bracket has not been started, so each test
// can choose its own way into the playoffs.
Season PlayedSeason(size_t clubs, const std::string& league = "TOP_LEAGUE") {
    Season season = hubtest::SeasonOf(hubtest::TopClubs(clubs), 4, league);
    hubtest::PlayOut(season);
    return season;
}

TEST_F(HubModelTest, TheBracketByTheNumberOfClubs) {
    struct Case {
        size_t clubs;
        const char* flash;
        size_t firstRound;
    };
    // In these leagues the bracket is smaller than the league: 4 clubs send 2, 8 send 4, 12 send 8
    // and 20 send 16. The last number is the count of first-round series, half the teams in the
    // bracket.
    for (const Case& c : {Case{3, "NOT ENOUGH CLUBS FOR A BRACKET", 0}, Case{4, "2-TEAM PLAYOFFS BEGIN", 1},
                          Case{8, "4-TEAM PLAYOFFS BEGIN", 2}, Case{12, "8-TEAM PLAYOFFS BEGIN", 4},
                          Case{20, "16-TEAM PLAYOFFS BEGIN", 8}}) {
        SeasonHubModel hub(PlayedSeason(c.clubs));
        hub.BeginPlayoffs();
        EXPECT_EQ(hub.flash(), c.flash) << c.clubs;
        // A refused start changes nothing in the season, so it must not ask for a save either.
        EXPECT_EQ(hub.savePending(), c.firstRound > 0) << c.clubs;
        const auto& rounds = hub.season().playoffs.rounds;
        // With no bracket there is no first round to look at, so the empty case has to be caught
        // before indexing.
        EXPECT_EQ(rounds.empty() ? 0u : rounds[0].size(), c.firstRound) << c.clubs;
        for (const auto& round : rounds)
            for (const PlayoffSeries& s : round) EXPECT_EQ(s.winsNeeded, 4);
    }
    SeasonHubModel college(PlayedSeason(8, "COLLEGE_TIER_1"));
    college.BeginPlayoffs();
    for (const auto& round : college.season().playoffs.rounds)
        for (const PlayoffSeries& s : round) EXPECT_EQ(s.winsNeeded, 1) << "single games";
    // With one win needed, a single game decides the series. The news therefore says who advances,
    // where a longer series would say who leads.
    college.SimOnePlayoffGame();
    EXPECT_NE(college.flash().find(" ADVANCES"), std::string::npos) << college.flash();
}

// The last day's press tells the season's end and leaves the cursor on
// START THE PLAYOFFS; the screen is asked to let go of what was pressed while
// the day was decided, and only the next press starts them.
TEST_F(HubModelTest, TheEndOfTheRegularSeasonIsToldAndTheCursorWaitsOnStartThePlayoffs) {
    using Item = SeasonHubItem;
    // The user's results decide whether the club makes the bracket. A null text stands for a
    // league too small for one, where the news names no club.
    const struct {
        size_t clubs;
        bool userWins;
        const char* told;  // after the club's name
    } cases[] = {
        {8, true, " MADE THE PLAYOFFS AS SEED 1 OF 4"},
        {8, false, " MISSED THE PLAYOFFS"},
        {3, true, nullptr},  // no bracket can form
    };
    for (const auto& c : cases) {
        SeasonHubModel hub(hubtest::AllButTheLastDay(c.clubs, c.userWins));
        // The press below acts on the entry under the cursor, so SIM DAY has to be first and the
        // cursor on it. Otherwise the test would choose something else.
        ASSERT_EQ(hub.items().front(), Item::SimDay) << "no game of the user's is left";
        ASSERT_EQ(hub.cursor(), 0);
        const HubOutcome ending = hub.Handle(testsupport::Pressed(&FrameButtons::confirm));  // SIM DAY: the last day
        // The null case is split off because a null pointer must not be appended to a string.
        const std::string end = c.told == nullptr ? "REGULAR SEASON COMPLETE"
                                                  : "REGULAR SEASON COMPLETE: " + hub.PlayerClubName() + c.told;
        // The news may go on with what was simulated that day. The text is cut before that part,
        // and if the part is absent, find gives npos and the whole text is kept.
        EXPECT_EQ(hub.flash().substr(0, hub.flash().find(" - SIMULATED ")), end) << c.clubs;
        EXPECT_TRUE(hub.season().playoffs.rounds.empty()) << c.clubs;
        const std::string told = hub.flash();
        // Building the list is where the end of the season could be noticed a second time, so a
        // rebuild must leave the news alone.
        hub.BuildItems();
        EXPECT_EQ(hub.flash(), told) << "told once";
        // Without a bracket there is nothing to start, so the entry must be absent and the checks
        // on it below do not apply.
        if (c.told == nullptr) {
            EXPECT_EQ(std::find(hub.items().begin(), hub.items().end(), Item::StartThePlayoffs), hub.items().end());
            continue;
        }
        EXPECT_EQ(hub.items()[static_cast<size_t>(hub.cursor())], Item::StartThePlayoffs) << c.clubs;
        EXPECT_TRUE(ending.pollInput) << "presses made while the day was decided are let go";
        // The cursor has not been moved since the news, so this press lands on START THE PLAYOFFS.
        hub.Handle(testsupport::Pressed(&FrameButtons::confirm));
        EXPECT_FALSE(hub.season().playoffs.rounds.empty()) << "a press after the news starts them";
    }
}

TEST_F(HubModelTest, WhenTheUsersSeriesIsLostTheCursorStaysOnItsEntryAndNeverFallsOntoSimToTheChampion) {
    using Item = SeasonHubItem;
    Season season = PlayedSeason(8);
    hubtest::StartBracket(season, 4);
    // The loop decides this very series against its higher seed, so that seed has to be the user's
    // club.
    ASSERT_EQ(season.playoffs.rounds[0][0].higherSeed, season.playerTeam);
    struct Case {
        Item on;
        Item after;
    };
    // PLAY PLAYOFF GAME disappears with the user's series, so a cursor on it goes to SIM PLAYOFF
    // GAME. The other two entries survive, and the cursor has to follow the entry itself.
    for (const Case& c : {Case{Item::PlayPlayoffGame, Item::SimPlayoffGame}, Case{Item::SimPlayoffGame, Item::SimPlayoffGame},
                          Case{Item::SimSeries, Item::SimSeries}}) {
        SeasonHubModel hub(season);
        const auto& items = hub.items();
        const auto at = std::find(items.begin(), items.end(), c.on);
        ASSERT_NE(at, items.end());
        // The position is worked out before the rebuild, while the iterator still belongs to the
        // current list.
        hub.SetCursor(static_cast<int>(at - items.begin()));
        // Four wins for the lower seed decide the series. The entries then move up by one, so a
        // cursor kept by its number would end up one entry too far down.
        hub.season().playoffs.rounds[0][0].lowerWins = 4;  // the user's club is out
        hub.BuildItems();
        // The entry that must not be hit has to be in the list, or the check below would prove
        // nothing.
        ASSERT_NE(std::find(hub.items().begin(), hub.items().end(), Item::SimToChampion), hub.items().end());
        EXPECT_EQ(hub.items()[static_cast<size_t>(hub.cursor())], c.after) << hub.ItemLabel(c.on);
    }
}

TEST_F(HubModelTest, TheUsersSeriesGameGoesToTheMatchAtTheRightRink) {
    Season season = PlayedSeason(4);
    hubtest::StartBracket(season, 2);
    // A copy of the series as it was drawn, because each case changes the win counts in its own
    // season.
    const PlayoffSeries series = season.playoffs.rounds[0][0];
    ASSERT_EQ(series.higherSeed, season.playerTeam);
    struct Case {
        int32_t higher, lower;
        bool higherHome;
    };
    // The higher seed is at home in games 1, 2, 5 and 7. At 1-1 the next game is the third, so it
    // goes to the lower seed's rink. At 2-2 it is the fifth and comes back.
    for (const Case& c : {Case{0, 0, true}, Case{1, 0, true}, Case{1, 1, false}, Case{2, 1, false}, Case{2, 2, true},
                          Case{3, 2, false}, Case{3, 3, true}}) {
        Season s = season;
        s.playoffs.rounds[0][0].higherWins = c.higher;
        s.playoffs.rounds[0][0].lowerWins = c.lower;
        // The log gets one entry for each game already counted, so that its length agrees with the
        // win counts.
        for (int i = 0; i < c.higher + c.lower; ++i) s.playoffs.gameLog.push_back(series.higherSeed);
        SeasonHubModel hub(s);
        hub.PlayPlayoffGame();
        const HubOutcome out = hub.TakeOutcome();
        ASSERT_EQ(out.open, HubOutcome::Open::Match) << hub.flash();
        EXPECT_EQ(out.match.homeId, c.higherHome ? series.higherSeed : series.lowerSeed) << c.higher + c.lower;
        EXPECT_TRUE(out.match.playoffRules);
        EXPECT_TRUE(hub.rinkGameIsPlayoff());
        // The index counts from 0, so it equals the games already played: at 3-3 the seventh game
        // has index 6.
        EXPECT_EQ(hub.rinkGameIndex(), c.higher + c.lower);
    }
}

TEST_F(HubModelTest, OnlyTheUsersOwnSeriesCanBePlayedAndAnEndedBracketHasNothingLeft) {
    Season season = PlayedSeason(8);
    hubtest::StartBracket(season, 4);
    // The swap makes another club's series the next one while the user's club is still in the
    // bracket.
    std::swap(season.playoffs.rounds[0][0], season.playoffs.rounds[0][1]);
    SeasonHubModel hub(season);
    hub.PlayPlayoffGame();
    EXPECT_EQ(hub.flash(), "NOT YOUR SERIES");
    // A refused game must not leave a match waiting to be opened.
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Nothing);

    Season over = season;
    while (const auto next = NextPlayoffSeries(over.playoffs)) AdvancePlayoffs(over.playoffs, next->higherSeed);
    SeasonHubModel done(over);
    done.SimOnePlayoffGame();
    EXPECT_EQ(done.flash(), "NOTHING LEFT TO PLAY");
    done.SimCurrentSeries();
    EXPECT_EQ(done.flash(), "NOTHING LEFT TO PLAY");
    // Once no series is left, playing still answers as for a series that is not the user's, unlike
    // the two simulations above.
    done.PlayPlayoffGame();
    EXPECT_EQ(done.flash(), "NOT YOUR SERIES");
}

TEST_F(HubModelTest, SimulatingBySeriesAndToTheChampion) {
    Season season = PlayedSeason(8);
    hubtest::StartBracket(season, 4);
    // The other series first, the user's second.
    std::swap(season.playoffs.rounds[0][0], season.playoffs.rounds[0][1]);
    const PlayoffSeries other = season.playoffs.rounds[0][0];

    SeasonHubModel hub(season);
    // One game from 0-0 leaves the series at 1-0, whichever club wins it, so the news can be
    // checked without knowing the winner.
    hub.SimOnePlayoffGame();
    const PlayoffSeries& first = hub.season().playoffs.rounds[0][0];
    EXPECT_EQ(first.higherWins + first.lowerWins, 1);
    EXPECT_NE(hub.flash().find(" LEADS 1-0"), std::string::npos) << hub.flash();
    // The same text is kept as the simulation's note as well as shown as news.
    EXPECT_EQ(hub.flash(), hub.playoffSimNote());
    EXPECT_EQ(hub.playoffStats().skaters.empty(), false);

    // This goes on from the game already simulated and stops as soon as one club has its four
    // wins.
    hub.SimCurrentSeries();
    EXPECT_TRUE(SeriesDecided(hub.season().playoffs.rounds[0][0]));
    EXPECT_NE(hub.flash().find(" WINS SERIES 4-"), std::string::npos) << hub.flash();
    const PlayoffSeries& mine = hub.season().playoffs.rounds[0][1];
    EXPECT_EQ(mine.higherWins + mine.lowerWins, 0) << "the next series is not simulated with it";

    // To the champion: it stops in front of the user's series.
    SeasonHubModel fresh(season);
    fresh.SimToChampion();
    const PlayoffSeries& done = fresh.season().playoffs.rounds[0][0];
    const int32_t games = done.higherWins + done.lowerWins;
    EXPECT_TRUE(SeriesDecided(done));
    // Only the first series is simulated here, so the number in the news has to equal the wins of
    // its two clubs added together.
    EXPECT_EQ(fresh.flash(), "SIMULATED " + std::to_string(games) + " GAMES");
    EXPECT_EQ(fresh.season().playoffs.rounds[0][1].higherWins + fresh.season().playoffs.rounds[0][1].lowerWins, 0);
    // The ceremony belongs to a decided championship, and the run stopped in the first round.
    EXPECT_FALSE(fresh.championshipCeremonyOwed());
    // The series that was simulated is the one that was put first, so the order of the round has
    // not changed.
    EXPECT_EQ(other.higherSeed, done.higherSeed);
}

TEST_F(HubModelTest, TwoHubsOfOneSeasonSimulateTheSamePlayoffs) {
    Season season = PlayedSeason(12);
    hubtest::StartBracket(season, 8);
    // The user out at once, so the whole bracket is simulated.
    for (int i = 0; i < 4; ++i) AdvancePlayoffs(season.playoffs, season.playoffs.rounds[0][0].lowerSeed);
    // Both hubs are made from the same season and do the same thing, so any difference between
    // them would come from something other than the season and its seed.
    SeasonHubModel a(season);
    SeasonHubModel b(season);
    a.SimToChampion();
    b.SimToChampion();
    ASSERT_FALSE(a.season().playoffs.champion().empty());
    // With the user's club out, nothing stops the run before the champion, and the ceremony is now
    // due.
    EXPECT_TRUE(a.championshipCeremonyOwed());
    EXPECT_EQ(a.season().playoffs, b.season().playoffs);
    EXPECT_EQ(a.playoffStats().skaters.size(), b.playoffStats().skaters.size());
    for (size_t i = 0; i < a.playoffStats().skaters.size(); ++i) {
        EXPECT_EQ(a.playoffStats().skaters[i].goals, b.playoffStats().skaters[i].goals);
        EXPECT_EQ(a.playoffStats().skaters[i].name, b.playoffStats().skaters[i].name);
    }
    // Another season seed is another bracket.
    Season reseeded = season;
    // Flipping bits with a value other than zero is certain to give a different seed, whatever the
    // seed was.
    reseeded.seed ^= 0x1234u;
    SeasonHubModel c(reseeded);
    c.SimToChampion();
    // The game logs are compared and not the champions, because two different brackets can still
    // be won by the same club.
    EXPECT_NE(c.season().playoffs.gameLog, a.season().playoffs.gameLog);
}

}  // namespace

// A playoff game is the playoffs' day: a dressed skater hurt in it is covered
// and a scratched goalie back to health stays out, and the mailbox says both,
// with whose place the cover took, as a regular-season day would, whether the
// game was simulated or played.
TEST_F(HubModelTest, APlayoffGameMailsWhatItForcedOnTheUsersLineup) {
    // Both ways of getting through a playoff game run against the same expectations, so the
    // letters may not depend on how the game was decided.
    for (const bool played : {false, true}) {
        Season season = PlayedSeason(4);
        hubtest::StartBracket(season, 2);
        ASSERT_EQ(season.playoffs.rounds[0][0].higherSeed, season.playerTeam);
        auto session = hubtest::SessionOf(season);
        Franchise& f = session->franchise;
        // A healthy spare skater to cover, and a third goalie a day from health.
        const FranchiseRoster others = hubtest::Generated(season.alignment.teams[1].club);
        FranchisePlayer skater = others.mainSkaters.front();
        // The spare is a copy of another club's player. A key of his own keeps him apart from the
        // original wherever players are matched by key.
        skater.player.key = 0x7000000000000001ull;
        f.roster.scratchedSkaters.push_back(skater);
        FranchiseGoalie goalie = others.mainGoalies.front();
        goalie.player.key = 0x7000000000000002ull;
        goalie.player.name = "Ida Spare";
        // One day is left of this injury, so the day taken by the playoff game is the one that
        // makes him healthy.
        goalie.injury = Injury{"Flu", 1, true, 3};
        f.roster.scratchedGoalies.push_back(goalie);
        SeasonHubModel hub(*session);
        // The letters are counted before the game, so that only those caused by it are checked,
        // whatever the mailbox already held.
        const size_t lettersBefore = hub.mail().size();
        const int32_t unreadBefore = hub.unreadMail();

        uint64_t hurt = 0;
        if (played) {
            hub.PlayPlayoffGame();
            const HubOutcome out = hub.TakeOutcome();
            ASSERT_EQ(out.open, HubOutcome::Open::Match);
            const bool home = out.match.homeId == season.playerTeam;
            // The user's club can be on either side of the match, so the roster, the score and the
            // side of the injury below all depend on who is at home.
            const Roster* mine = home ? out.match.suppliedHomeRoster : out.match.suppliedAwayRoster;
            ASSERT_NE(mine, nullptr);
            // The result belongs to the hub and is filled in place, as the match would leave it.
            // Resume then reads it, so everything has to be set before that call.
            MatchResult& result = hub.rinkResult();
            result.played = true;
            result.homeId = out.match.homeId;
            result.awayId = out.match.awayId;
            result.homeScore = home ? 3 : 1;
            result.awayScore = home ? 1 : 3;
            result.periods = 3;
            const Player& skater = SkaterAtPlace(*mine, 0);
            // The key is remembered to find the skater in the franchise again afterwards, while
            // the injury itself names him by the id he has in the match.
            hurt = skater.key;
            PendingInjury injury;
            injury.home = home;
            injury.playerId = skater.id;
            injury.playerName = skater.name;
            injury.tier = 3;
            injury.injury = "Knee";
            // An injury from the game just played still has its 4 days in the letter. In the
            // simulated case it is set to 5 beforehand, and the day of the game brings it down to
            // 4.
            injury.days = 4;
            injury.totalDays = 4;
            result.injuries.push_back(injury);
            hub.Resume();
        } else {
            // A reference into the session's roster, so the injury reaches the hub although the
            // hub was made earlier. This skater is already hurt when the game's day begins.
            FranchisePlayer& skater = f.roster.mainSkaters.front();
            hurt = skater.player.key;
            skater.injury = Injury{"Knee", 5, false, 5};
            hub.SimOnePlayoffGame();
        }
        const char* path = played ? "played" : "simulated";
        std::string label, hurtLabel;
        // The hurt skater has to be found among the scratched ones. If he is still dressed the
        // label stays empty, and the assertion below stops the test.
        for (const FranchisePlayer& p : f.roster.scratchedSkaters)
            if (p.player.key == hurt) {
                label = MailUpper(p.player.name);
                hurtLabel = label + " (" + SkaterPositionLabel(p.player.role) + ")";
            }
        ASSERT_FALSE(label.empty()) << path << ": the hurt skater left the lineup";

        // Exactly two letters are expected: one for the changed lineup, then one for the goalie's
        // recovery.
        ASSERT_EQ(hub.mail().size(), lettersBefore + 2) << path;
        EXPECT_EQ(hub.unreadMail(), unreadBefore + 2) << path;
        const MailLine& lineup = hub.mail()[lettersBefore];
        EXPECT_EQ(lineup.text, "LINEUP CHANGED - 1 OUT INJURED") << path;
        // The goalie's return to health must not add a line here, because he stays out of the
        // lineup.
        ASSERT_EQ(lineup.items.size(), 2u) << path;
        // Searching backwards from position 0 can match only at the start, so this checks how the
        // line begins.
        EXPECT_EQ(lineup.items[0].rfind("OUT: " + label + " (", 0), 0u) << lineup.items[0];
        EXPECT_NE(lineup.items[0].find(") - INJURED, 4 DAYS"), std::string::npos) << lineup.items[0];
        // Here skater is the healthy spare again, since the hurt skater's variable ended with its
        // branch. The line gives the cover's own position and then the name and position of the
        // man he replaces.
        EXPECT_EQ(lineup.items[1], "IN: " + MailUpper(skater.player.name) + " (" +
                                       SkaterPositionLabel(skater.player.role) + ") - FROM THE RESERVES, IN PLACE OF " +
                                       hurtLabel)
            << path;
        const MailLine& healed = hub.mail()[lettersBefore + 1];
        EXPECT_EQ(healed.text, "IDA SPARE (G) IS HEALTHY AGAIN") << path;
        for (const MailLine* m : {&lineup, &healed}) {
            // The day is taken from the season as it was before the hub played on, so a playoff
            // game does not move the date past the last completed day.
            EXPECT_EQ(m->day, season.LastCompletedDay()) << path << ": dated as the playoffs' moves are";
            EXPECT_EQ(m->season, season.startYear) << path;
        }
    }
}
