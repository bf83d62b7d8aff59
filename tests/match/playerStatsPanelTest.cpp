// The player statistics panel's model: listed slots, row labels, the value
// formats, the views, the panel's keys, the merge of a game into a season
// and the made-up skater and goalie seasons.
#include <gtest/gtest.h>

#include <cmath>

#include "franchise/simRosterFixture.h"
#include "franchise/seasonStats.h"
#include "league/rosterGenerator.h"
#include "league/skaterArchetype.h"
#include "match/overlays/playerStatsPanel.h"

namespace {
using rink::StatRow;

// Returns the value of the first row with this label. A missing label records a non-fatal failure
// and yields an empty string, so a renamed or dropped row is reported by name and the rest of the
// test still runs. ADD_FAILURE is used because the ASSERT macros need a function returning void.
std::string ValueOf(const std::vector<StatRow>& rows, const std::string& label) {
    for (const StatRow& r : rows)
        if (r.label == label) return r.value;
    ADD_FAILURE() << "no row " << label;
    return {};
}

// Gives every rating the same value, so the average of the ratings is that value too and a test
// can choose a skater's overall directly.
SkaterRatings Flat(int v) {
    SkaterRatings r;
    for (int k = 0; k < SkaterRatings::kCount; ++k) r[k] = v;
    return r;
}

// The goalie counterpart: an even set of ratings, which lets a test fix the goalie's quality with
// one number.
GoalieRatings FlatGoalie(int v) {
    GoalieRatings r;
    for (int k = 0; k < GoalieRatings::kCount; ++k) r[k] = v;
    return r;
}

TEST(PlayerStatsPanel, ValueFormats) {
    // Only a positive value gets a written sign; zero stands bare and a negative one keeps its own
    // minus.
    EXPECT_EQ(rink::PlusMinusText(3), "+3");
    EXPECT_EQ(rink::PlusMinusText(0), "0");
    EXPECT_EQ(rink::PlusMinusText(-2), "-2");
    // The arguments are won and taken, while the text shows won and lost: 12 taken less 7 won
    // leaves 5 lost. The percentage uses the same pair, 7 / 12 = 58.33, cut to one decimal.
    EXPECT_EQ(rink::FaceoffText(7, 12), "7-5");
    EXPECT_EQ(rink::PercentText(7, 12), "58.3");
    EXPECT_EQ(rink::FaceoffText(0, 0), "0-0");
    EXPECT_EQ(rink::PercentText(0, 0), "0.0");
    // A denominator of zero or below gives 0.0 instead of a division, so a player without attempts
    // never shows a NaN or a negative share.
    EXPECT_EQ(rink::PercentText(3, -4), "0.0");
}

TEST(PlayerStatsPanel, SlotPlaces) {
    // One slot number and the place it must decode to. Unit and position count from zero within
    // their kind, so the first forward line is unit 0.
    struct Case {
        int slot;
        bool home;
        rink::SlotKind kind;
        int unit, position;
    };
    // Each side has 20 slots: 0 to 11 are four lines of three, 12 to 17 three pairs of two, 18 and
    // 19 the goalies; the away side adds 20. Slot 17 is 5 past the first defence slot, so pair 2,
    // position 1. Slot 38 less 20 is 18, the away side's first goalie. Numbers outside the range
    // clamp to the ends: 99 reads as 39 and -5 as 0.
    const Case cases[] = {
        {0, true, rink::SlotKind::Forward, 0, 0},   {4, true, rink::SlotKind::Forward, 1, 1},
        {11, true, rink::SlotKind::Forward, 3, 2},  {12, true, rink::SlotKind::Defence, 0, 0},
        {17, true, rink::SlotKind::Defence, 2, 1},  {19, true, rink::SlotKind::Goalie, 1, 0},
        {20, false, rink::SlotKind::Forward, 0, 0}, {38, false, rink::SlotKind::Goalie, 0, 0},
        {99, false, rink::SlotKind::Goalie, 1, 0},  {-5, true, rink::SlotKind::Forward, 0, 0},
    };
    for (const Case& c : cases) {
        const rink::SlotPlace p = rink::PlaceOfSlot(c.slot);
        // The slot is streamed into each check because all cases share these lines, and the
        // failure text would otherwise not tell which case broke.
        EXPECT_EQ(p.home, c.home) << c.slot;
        EXPECT_EQ(p.kind, c.kind) << c.slot;
        EXPECT_EQ(p.unit, c.unit) << c.slot;
        EXPECT_EQ(p.position, c.position) << c.slot;
    }
}

// Holds everything a page is built from. The source keeps pointers to the members, so a test can
// change a roster, season or game line after SetUp and the next BuildPlayerStatsPage call sees the
// change.
class PlayerStatsPageTest : public ::testing::Test {
protected:
    // Index 0 is home and 1 is away in every pair. Home ids run from 1 and away ids from 101, so
    // the id alone tells the side, and the ratings of 80 and 70 make it visible when a page reads
    // the wrong roster.
    void SetUp() override {
        home_ = simfixture::FullRoster("carolina", 1, 80);
        away_ = simfixture::FullRoster("florida", 101, 70);
        src_.roster[0] = &home_;
        src_.roster[1] = &away_;
        src_.abbr[0] = "CAR";
        src_.abbr[1] = "FLA";
        src_.game = &game_;
        src_.season[0] = &homeSeason_;
        src_.season[1] = &awaySeason_;
        src_.streaks[0] = &homeStreaks_;
        src_.streaks[1] = &awayStreaks_;
    }
    Roster home_, away_;
    GameStats game_;
    SeasonTeamLines homeSeason_, awaySeason_;
    RosterStreaks homeStreaks_, awayStreaks_;
    // Points into the members above, so it must not outlive the fixture object; GoogleTest builds
    // a new one for each test, and changes do not carry over.
    rink::PlayerStatsSource src_;
};

// With no line for anyone the list falls back to both full rosters, so before the first line
// exists the row index equals the slot number. Other tests rely on this when they pass 18 or 20 as
// the cursor.
TEST_F(PlayerStatsPageTest, AGameWithoutLinesListsAllFortySlotsWithZeros) {
    const rink::PlayerStatsPage page = rink::BuildPlayerStatsPage(src_, 0, 0);
    // ASSERT rather than EXPECT, because the checks below index into the vector and would read
    // past its end if the list were short.
    ASSERT_EQ(page.rows.size(), 40u);
    EXPECT_EQ(page.rows[0], "CAR LW #2 Skater 1");
    EXPECT_EQ(page.rows[12], "CAR LD #14 Skater 13");
    // The spacing is part of the label: a goalie's G is followed by two spaces, a centre's C by
    // one.
    EXPECT_EQ(page.rows[18], "CAR G  #31 Goalie 19");
    EXPECT_EQ(page.rows[20], "FLA LW #4 Skater 101");
    EXPECT_EQ(page.rows[39], "FLA G  #30 Goalie 120");
    EXPECT_EQ(ValueOf(page.stats, "GOALS"), "0");
    EXPECT_EQ(ValueOf(page.stats, "FACEOFFS W-L"), "0-0");
    EXPECT_EQ(ValueOf(page.stats, "TOI"), "0:00");
    const rink::PlayerStatsPage goalie = rink::BuildPlayerStatsPage(src_, 38, 0);
    EXPECT_EQ(ValueOf(goalie.stats, "RECORD"), "0-0-0");
    // No minutes played must give a zero average, not a division by zero.
    EXPECT_EQ(ValueOf(goalie.stats, "GAA"), "0.0");
}

// As soon as the game holds a line, the list shrinks to players who have one. A line counts only
// if both its id and its side fit the roster slot, and the rows keep slot order, home before away.
TEST_F(PlayerStatsPageTest, OnlyPlayersWithALineOfTheirSideAreListed) {
    PlayerStatLine l;
    l.id = 5;  // home line 1, centre
    l.home = true;
    l.faceoffsTaken = 12;
    l.faceoffsWon = 7;
    l.plusMinus = 3;
    // In seconds: 754 = 12 x 60 + 34, shown as 12:34 below.
    l.timeOnIce = 754.0f;
    game_.skaters.push_back(l);
    PlayerStatLine wrongSide = l;
    wrongSide.id = 2;
    wrongSide.home = false;  // id 2 plays for the home side: not listed
    game_.skaters.push_back(wrongSide);
    GoalieStatLine g;
    g.id = 119;  // away starter
    g.home = false;
    game_.goalies.push_back(g);
    const rink::PlayerStatsPage page = rink::BuildPlayerStatsPage(src_, 0, 0);
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[0], "CAR C #6 Skater 5");
    EXPECT_EQ(page.rows[1], "FLA G  #31 Goalie 119");
    EXPECT_EQ(ValueOf(page.stats, "FACEOFFS W-L"), "7-5");
    EXPECT_EQ(ValueOf(page.stats, "FACEOFF PCT"), "58.3");
    EXPECT_EQ(ValueOf(page.stats, "PLUS/MINUS"), "+3");
    EXPECT_EQ(ValueOf(page.stats, "TOI"), "12:34");
    // The line number is shown counting from one: id 5 sits in slot 4, unit 1, which reads L2.
    EXPECT_EQ(page.role, "L2  2-Way F  CAN  AGE 24  L-SHOT");
    EXPECT_EQ(page.build, "6'1  195 LB");
    // A cursor beyond the rows is drawn as the last row.
    EXPECT_EQ(rink::BuildPlayerStatsPage(src_, 9, 0).selected, 1);
}

// The tab name depends on the side of the player under the cursor. Only the home season is marked
// valid, so row 0 reads SEASON and row 20, the first away player, reads PROJECTED. A cup game
// renames the tab for the side with a valid season and leaves the projected one alone.
TEST_F(PlayerStatsPageTest, SeasonTabNameBelongsToTheSelectedPlayersSide) {
    homeSeason_.valid = true;
    EXPECT_EQ(rink::BuildPlayerStatsPage(src_, 0, 1).tabs[1], "SEASON");
    EXPECT_EQ(rink::BuildPlayerStatsPage(src_, 20, 1).tabs[1], "PROJECTED");
    src_.cupGame = true;
    EXPECT_EQ(rink::BuildPlayerStatsPage(src_, 0, 1).tabs[1], "TOURNAMENT");
    EXPECT_EQ(rink::BuildPlayerStatsPage(src_, 20, 1).tabs[1], "PROJECTED");
}

TEST_F(PlayerStatsPageTest, SeasonViewAddsThisGameToTheMatchingLine) {
    homeSeason_.valid = true;
    // Shares number 2 with the real player and comes first in the list. A lookup by number alone
    // would pick this line and show 41 goals instead of 5.
    SeasonSkaterLine other;
    other.number = 2;
    other.name = "Somebody Else";
    other.goals = 40;
    SeasonSkaterLine own;
    own.number = 2;
    own.name = "Skater 1";
    own.gamesPlayed = 10;
    own.goals = 4;
    own.timeOnIce = 9000.0f;
    homeSeason_.skaters = {other, own};
    PlayerStatLine l;
    l.id = 1;
    l.home = true;
    l.goals = 1;
    l.timeOnIce = 900.0f;
    game_.skaters.push_back(l);
    const rink::PlayerStatsPage page = rink::BuildPlayerStatsPage(src_, 0, 1);
    EXPECT_EQ(ValueOf(page.stats, "GAMES PLAYED"), "11");
    EXPECT_EQ(ValueOf(page.stats, "GOALS"), "5");
    // The average is taken after the merge: (9000 + 900) seconds over 11 games is 900 seconds, or
    // 15:00. Dividing by the old 10 games would give 16:30.
    EXPECT_EQ(ValueOf(page.stats, "TOI / GAME"), "15:00");
    // A player with no season line shows this game alone.
    homeSeason_.skaters = {other};
    EXPECT_EQ(ValueOf(rink::BuildPlayerStatsPage(src_, 0, 1).stats, "GAMES PLAYED"), "1");
}

TEST_F(PlayerStatsPageTest, GoalieSeasonAddsTheGameAndStreakColoursTheHeading) {
    homeSeason_.valid = true;
    SeasonGoalieLine line;
    line.number = 31;
    line.name = "Goalie 19";
    line.gamesPlayed = 9;
    line.wins = 5;
    line.saves = 250;
    line.shotsAgainst = 275;
    line.goalsAgainst = 25;
    line.minutesPlayed = 540.0f;
    homeSeason_.goalies = {line};
    GoalieStatLine g;
    g.id = 19;
    g.home = true;
    g.wins = 1;
    g.saves = 30;
    g.shotsAgainst = 32;
    g.goalsAgainst = 2;
    g.minutes = 60.0f;
    game_.goalies.push_back(g);
    // The streak is found by player id; 19 is the home side's first goalie, the only one listed
    // here.
    homeStreaks_.players.push_back(PlayerForm{19, FormLine{-2}});
    const rink::PlayerStatsPage page = rink::BuildPlayerStatsPage(src_, 0, 1);
    ASSERT_EQ(page.rows.size(), 1u);
    EXPECT_EQ(page.streak, -2);
    EXPECT_EQ(page.role, "STARTER  CAN  AGE 26  CATCHES L");
    EXPECT_EQ(ValueOf(page.stats, "GAMES PLAYED"), "10");
    EXPECT_EQ(ValueOf(page.stats, "WINS"), "6");
    EXPECT_EQ(ValueOf(page.stats, "SAVES"), "280");
    EXPECT_EQ(ValueOf(page.stats, "GAA"), "2.7");  // 27 x 60 / 600
    EXPECT_EQ(ValueOf(page.stats, "MINUTES"), "600");
    // The same figure has two formats: the game view shows minutes and seconds, the season view
    // whole minutes.
    EXPECT_EQ(ValueOf(rink::BuildPlayerStatsPage(src_, 0, 0).stats, "MINUTES"), "60:00");
    // Starter and backup follow who is in net, not the roster order. With the home side's second
    // goalie in net, Goalie 19 becomes the backup although he still sits in the first goalie slot.
    src_.goalieInNet[0] = 1;
    EXPECT_EQ(rink::BuildPlayerStatsPage(src_, 0, 1).role.substr(0, 6), "BACKUP");
}

TEST_F(PlayerStatsPageTest, AttributesViewEndsWithTheOverallHighlighted) {
    // Raises one of the 14 ratings from 80 by 14 points, just enough to lift the average by
    // exactly one and show that the overall is computed from the current ratings.
    home_.lines[0][0].ratings.Speed = 94;
    const rink::PlayerStatsPage page = rink::BuildPlayerStatsPage(src_, 0, 2);
    // Fourteen ratings plus the overall as the last row; the goalie page below has five ratings
    // plus the overall.
    ASSERT_EQ(page.stats.size(), 15u);
    EXPECT_EQ(page.stats[0].label, "SPEED");
    EXPECT_EQ(page.stats[0].value, "94");
    EXPECT_EQ(page.stats[14].label, "OVERALL");
    EXPECT_EQ(page.stats[14].value, "81");  // (94 + 13 x 80) / 14
    EXPECT_TRUE(page.stats[14].highlight);
    const rink::PlayerStatsPage goalie = rink::BuildPlayerStatsPage(src_, 18, 2);
    ASSERT_EQ(goalie.stats.size(), 6u);
    EXPECT_EQ(goalie.stats[3].label, "REBOUND CONTROL");
    EXPECT_EQ(goalie.stats[5].value, "80");
}

TEST(PlayerStatsPanel, RowLabels) {
    const Roster home = simfixture::FullRoster("carolina", 1);
    const Roster away = simfixture::FullRoster("florida", 101);
    EXPECT_EQ(rink::PsRowLabel({39}, 0, home, away, "CAR", "FLA"), "FLA G  #30 Goalie 120");
    // An empty list falls back to slot 0 whatever the row is. The next two checks clamp the row to
    // the list instead: 7 takes the last entry, slot 16, and -1 the first, slot 13.
    EXPECT_EQ(rink::PsRowLabel({}, 3, home, away, "CAR", "FLA"), "CAR LW #2 Skater 1");
    EXPECT_EQ(rink::PsRowLabel({13, 16}, 7, home, away, "CAR", "FLA"), "CAR LD #18 Skater 17");
    EXPECT_EQ(rink::PsRowLabel({13, 16}, -1, home, away, "CAR", "FLA"), "CAR RD #15 Skater 14");
}

// The arguments are cursor, view, row count and buttons. Both the cursor and the three views wrap
// at their ends, and confirm moves to the next view just as right does.
TEST(PlayerStatsPanel, KeysMoveWrapAndClose) {
    FrameButtons up;
    up.up = true;
    FrameButtons down;
    down.down = true;
    FrameButtons left;
    left.left = true;
    FrameButtons right;
    right.right = true;
    FrameButtons confirm;
    confirm.confirm = true;
    EXPECT_EQ(rink::StepPlayerStats(0, 0, 5, up).cursor, 4);
    EXPECT_EQ(rink::StepPlayerStats(4, 0, 5, down).cursor, 0);
    EXPECT_EQ(rink::StepPlayerStats(0, 0, 5, left).view, 2);
    EXPECT_EQ(rink::StepPlayerStats(0, 2, 5, right).view, 0);
    EXPECT_EQ(rink::StepPlayerStats(0, 2, 5, confirm).view, 0);
    EXPECT_FALSE(rink::StepPlayerStats(0, 2, 5, confirm).close);
    // Back with up: closed, cursor untouched.
    FrameButtons backUp = up;
    // Back wins over a direction pressed in the same frame: the step closes and leaves the cursor
    // at 2 instead of moving it to 1.
    backUp.back = true;
    const rink::PlayerStatsStep closed = rink::StepPlayerStats(2, 1, 5, backUp);
    EXPECT_TRUE(closed.close);
    EXPECT_EQ(closed.cursor, 2);
    FrameButtons menu;
    menu.menu = true;
    EXPECT_TRUE(rink::StepPlayerStats(2, 1, 5, menu).close);
    // A shrunken list clamps the cursor first; an empty one keeps it and still turns the view.
    EXPECT_EQ(rink::StepPlayerStats(9, 0, 3, FrameButtons{}).cursor, 2);
    // Clamping comes before the move: 9 becomes 2, the last of three rows, and down then wraps to
    // 0.
    EXPECT_EQ(rink::StepPlayerStats(9, 0, 3, down).cursor, 0);
    // With no rows there is nothing to clamp or wrap against, so the cursor keeps its value for
    // when rows return.
    const rink::PlayerStatsStep empty = rink::StepPlayerStats(6, 1, 0, right);
    EXPECT_EQ(empty.cursor, 6);
    EXPECT_EQ(empty.view, 2);
}

// Arguments are cursor, visible rows and total rows. The first row is the cursor less half the
// window, held between 0 and total less visible: 20 - 5 = 15, while 39 - 5 = 34 is pulled back to
// 40 - 10 = 30. A list shorter than the window starts at 0.
TEST(PlayerStatsPanel, ListWindowCentresTheCursor) {
    EXPECT_EQ(rink::PlayerListFirstRow(0, 10, 40), 0);
    EXPECT_EQ(rink::PlayerListFirstRow(20, 10, 40), 15);
    EXPECT_EQ(rink::PlayerListFirstRow(39, 10, 40), 30);
    EXPECT_EQ(rink::PlayerListFirstRow(3, 10, 4), 0);
}

TEST(SkaterGameMerge, AddsTheGameAndCountsItOnlyWithIceTime) {
    SeasonSkaterLine season;
    season.club = "carolina";
    season.name = "Skater 1";
    season.number = 2;
    season.gamesPlayed = 10;
    season.goals = 4;
    season.fights = 2;
    season.timeOnIce = 9000.0f;
    season.recentGames = {RecentSkaterGame{1, 1}};
    PlayerStatLine game;
    game.goals = 2;
    game.assists = 1;
    game.plusMinus = -1;
    game.faceoffsTaken = 12;
    game.faceoffsWon = 7;
    game.shortHandedPoints = 1;
    game.fights = 1;
    game.powerPlayTime = 60.0f;
    // The game has no ice time yet, so its counts are added but it does not raise the number of
    // games: 4 + 2 goals, still 10 games.
    const SeasonSkaterLine noIce = MergeSkaterGame(&season, game);
    EXPECT_EQ(noIce.gamesPlayed, 10);
    EXPECT_EQ(noIce.goals, 6);
    EXPECT_EQ(noIce.assists, 1);
    EXPECT_EQ(noIce.plusMinus, -1);
    EXPECT_EQ(noIce.faceoffsWon, 7);
    EXPECT_EQ(noIce.shortHandedPoints, 1);
    // Fights are not summed: the season's 2 stays although the game line has 1. The club and the
    // recent games are likewise carried over from the season line.
    EXPECT_EQ(noIce.fights, 2);
    EXPECT_FLOAT_EQ(noIce.powerPlayTimeOnIce, 60.0f);
    EXPECT_EQ(noIce.club, "carolina");
    EXPECT_EQ(noIce.recentGames, season.recentGames);
    // Any ice time makes it a game played, so the same line now gives 10 + 1 games and 9000 + 800
    // seconds.
    game.timeOnIce = 800.0f;
    const SeasonSkaterLine played = MergeSkaterGame(&season, game);
    EXPECT_EQ(played.gamesPlayed, 11);
    EXPECT_FLOAT_EQ(played.timeOnIce, 9800.0f);
    EXPECT_EQ(season.goals, 4);  // the input is untouched
    // Without a season line the result is the game alone. The name stays empty because the merge
    // takes it from the season line, so a caller that needs one must fill it in.
    const SeasonSkaterLine fresh = MergeSkaterGame(nullptr, game);
    EXPECT_EQ(fresh.gamesPlayed, 1);
    EXPECT_EQ(fresh.goals, 2);
    EXPECT_TRUE(fresh.name.empty());
}

// Pins a complete generated line for fixed inputs. A change to the formulas, or to the order in
// which the seed is used, shows up here and has to be a deliberate one.
TEST(SynthSkaterSeason, SeedZeroLineOfAnAverageCentre) {
    const rink::SynthSeasonLine s = rink::SynthSkaterSeason(Flat(60), LineupRole::Center, 0, "TOP_LEAGUE", 0, 75);
    rink::SynthSeasonLine expected;
    expected.gamesPlayed = 82;
    expected.goals = 22;
    expected.assists = 40;
    expected.plusMinus = 11;
    expected.penaltyMinutes = 53;
    expected.hits = 112;
    expected.blockedShots = 75;
    expected.takeaways = 47;
    expected.giveaways = 50;
    expected.faceoffsTaken = 1394;
    expected.faceoffsWon = 708;
    expected.powerPlayGoals = 5;
    expected.powerPlayPoints = 13;
    expected.shortHandedGoals = 1;
    expected.gameWinningGoals = 3;
    expected.overtimeGoals = 1;
    expected.shots = 195;
    EXPECT_EQ(s.goals, expected.goals);
    EXPECT_EQ(s.assists, expected.assists);
    EXPECT_EQ(s.shots, expected.shots);
    EXPECT_NEAR(s.timeOnIcePerGame, 19.5f, 1e-4f);
    EXPECT_NEAR(s.powerPlayTimePerGame, 2.4f, 1e-4f);
    EXPECT_NEAR(s.penaltyKillTimePerGame, 2.1f, 1e-4f);
    // The per-game times were checked with a tolerance above. Copying them makes them equal here,
    // so the whole-line comparison is exact for the counts and cannot fail on float rounding.
    expected.timeOnIcePerGame = s.timeOnIcePerGame;
    expected.powerPlayTimePerGame = s.powerPlayTimePerGame;
    expected.penaltyKillTimePerGame = s.penaltyKillTimePerGame;
    EXPECT_EQ(s, expected);
}

TEST(SynthSkaterSeason, AShorterSeasonHoldsEveryCountInProportionToItsGames) {
    // Overall 60 is no star anywhere here, so only the season length differs.
    const rink::SynthSeasonLine full = rink::SynthSkaterSeason(Flat(60), LineupRole::Center, 0, "XYZ", 0, 75);
    // The share below divides by 82, so the comparison makes sense only if the reference season
    // has that length.
    ASSERT_EQ(full.gamesPlayed, 82);
    for (const char* league : {"EURO", "COLLEGE_TIER_1", "WOMEN_TOP_LEAGUE"}) {
        const rink::SynthSeasonLine part = rink::SynthSkaterSeason(Flat(60), LineupRole::Center, 0, league, 0, 75);
        const float share = static_cast<float>(part.gamesPlayed) / 82.0f;
        // Scales a full-season count and rounds to nearest. For 52 games the share is 0.634, so a
        // count of 22 becomes 13.95 and is kept as 14.
        const auto kept = [share](int32_t count) { return static_cast<int32_t>(std::lround(count * share)); };
        EXPECT_EQ(part.goals, kept(full.goals)) << league;
        EXPECT_EQ(part.assists, kept(full.assists)) << league;
        EXPECT_EQ(part.shots, kept(full.shots)) << league;
        EXPECT_EQ(part.hits, kept(full.hits)) << league;
        EXPECT_EQ(part.faceoffsTaken, kept(full.faceoffsTaken)) << league;
        // A per-game time does not depend on the number of games, so it must not be scaled with
        // the counts.
        EXPECT_FLOAT_EQ(part.timeOnIcePerGame, full.timeOnIcePerGame) << league;
    }
    // The loop takes its share from each result's own games, so it would also pass if every league
    // played 82. These two lines pin the actual lengths.
    EXPECT_EQ(rink::SynthSkaterSeason(Flat(60), LineupRole::Center, 0, "EURO", 0, 75).gamesPlayed, 52);
    EXPECT_EQ(rink::SynthSkaterSeason(Flat(60), LineupRole::Center, 0, "WOMEN_TOP_LEAGUE", 0, 75).gamesPlayed, 32);
}

TEST(SynthSkaterSeason, PlacesFaceoffsAndPurity) {
    const SkaterRatings r = Flat(70);
    // Wings and defencemen get a fixed number of faceoffs, even with a seed that is not zero.
    for (LineupRole wing : {LineupRole::LeftWing, LineupRole::RightWing})
        EXPECT_EQ(rink::SynthSkaterSeason(r, wing, 1, "TOP_LEAGUE", 77, 80).faceoffsTaken, 40);
    for (LineupRole d : {LineupRole::LeftDefence, LineupRole::RightDefence})
        EXPECT_EQ(rink::SynthSkaterSeason(r, d, 1, "TOP_LEAGUE", 77, 80).faceoffsTaken, 4);
    // Index 7 is the last line or pair, a negative index the first.
    EXPECT_EQ(rink::SynthSkaterSeason(r, LineupRole::Center, 7, "TOP_LEAGUE", 0, 75),
              rink::SynthSkaterSeason(r, LineupRole::Center, 3, "TOP_LEAGUE", 0, 75));
    EXPECT_EQ(rink::SynthSkaterSeason(r, LineupRole::LeftDefence, 7, "TOP_LEAGUE", 0, 75),
              rink::SynthSkaterSeason(r, LineupRole::LeftDefence, 2, "TOP_LEAGUE", 0, 75));
    EXPECT_EQ(rink::SynthSkaterSeason(r, LineupRole::Center, -4, "TOP_LEAGUE", 0, 75),
              rink::SynthSkaterSeason(r, LineupRole::Center, 0, "TOP_LEAGUE", 0, 75));
    // Shows that neighbouring lines really differ. Without it the clamping checks above would also
    // pass if the line index were ignored.
    EXPECT_NE(rink::SynthSkaterSeason(r, LineupRole::Center, 2, "TOP_LEAGUE", 0, 75),
              rink::SynthSkaterSeason(r, LineupRole::Center, 3, "TOP_LEAGUE", 0, 75));
    // Same arguments, same line; a seed moves the counting numbers.
    EXPECT_EQ(rink::SynthSkaterSeason(r, LineupRole::Center, 0, "TOP_LEAGUE", 1234, 76),
              rink::SynthSkaterSeason(r, LineupRole::Center, 0, "TOP_LEAGUE", 1234, 76));
    EXPECT_NE(rink::SynthSkaterSeason(r, LineupRole::Center, 0, "TOP_LEAGUE", 1234, 76),
              rink::SynthSkaterSeason(r, LineupRole::Center, 0, "TOP_LEAGUE", 0, 76));
}

TEST(SynthSkaterSeason, AStrongerClubLiftsAnOrdinarySkater) {
    const SkaterRatings r = Flat(60);
    const rink::SynthSeasonLine even = rink::SynthSkaterSeason(r, LineupRole::LeftWing, 0, "TOP_LEAGUE", 0, 75);
    const rink::SynthSeasonLine strong = rink::SynthSkaterSeason(r, LineupRole::LeftWing, 0, "TOP_LEAGUE", 0, 85);
    // c = 1: goals, assists and shots x 1.18, plus/minus + 15 u.
    EXPECT_EQ(strong.shots, static_cast<int>(static_cast<float>(even.shots) * 1.18f));
    EXPECT_GT(strong.goals, even.goals);
    EXPECT_GT(strong.plusMinus, even.plusMinus + 10);
}

TEST(SynthSkaterSeason, TopLeagueSuperstarsGetTheirArchetypeBonus) {
    // The shape of the archetype on a base of 85: overall above 81 everywhere.
    const auto shaped = [](Archetype a) {
        const auto shape = ArchetypeShape(a);
        SkaterRatings r;
        for (int k = 0; k < SkaterRatings::kCount; ++k) r[k] = std::min(99, 85 + shape[static_cast<std::size_t>(k)]);
        return r;
    };
    const SkaterRatings sniper = shaped(Archetype::Sniper);
    const SkaterRatings playmaker = shaped(Archetype::Playmaker);
    ASSERT_EQ(ClassifySkater(sniper), Archetype::Sniper);
    ASSERT_EQ(ClassifySkater(playmaker), Archetype::Playmaker);
    ASSERT_GT(SkaterOverall(sniper), 81);
    ASSERT_GT(SkaterOverall(playmaker), 81);
    // An unknown code has the top league's tiers and season but no bonus.
    for (std::uint32_t seed : {0u, 17u, 90210u}) {
        // Both calls share ratings, role, seed and club, so everything but the league bonus
        // cancels out in the difference. A sniper's bonus goes to goals alone and a playmaker's to
        // assists alone, hence the equality checks on the other count.
        const auto top = rink::SynthSkaterSeason(sniper, LineupRole::RightWing, 0, "TOP_LEAGUE", seed, 80);
        const auto plain = rink::SynthSkaterSeason(sniper, LineupRole::RightWing, 0, "XYZ", seed, 80);
        EXPECT_GE(top.goals - plain.goals, 13) << seed;
        EXPECT_LE(top.goals - plain.goals, 20) << seed;
        EXPECT_EQ(top.assists, plain.assists) << seed;
        const auto topP = rink::SynthSkaterSeason(playmaker, LineupRole::Center, 1, "TOP_LEAGUE", seed, 80);
        const auto plainP = rink::SynthSkaterSeason(playmaker, LineupRole::Center, 1, "XYZ", seed, 80);
        EXPECT_GE(topP.assists - plainP.assists, 13) << seed;
        EXPECT_LE(topP.assists - plainP.assists, 20) << seed;
        EXPECT_EQ(topP.goals, plainP.goals) << seed;
    }
}

TEST(ProjectedGoalieSeason, StarterBackupAndStrongClub) {
    // Expected figures for one goalie slot and club strength. The values follow the order games,
    // wins, losses, ties, shutouts, saves, shots against, goals against, minutes; shutouts are not
    // compared in the loop.
    struct Case {
        int slot, strength;
        rink::GoalieSeasonFigures expected;
    };
    const Case cases[] = {
        {0, 75, {60, 27, 24, 9, 2, 2048, 2256, 208, 3600.0f}},
        {1, 75, {23, 0, 0, 0, 0, 784, 864, 80, 1380.0f}},
        {0, 85, {60, 32, 19, 9, 0, 2040, 2240, 200, 3600.0f}},
    };
    for (const Case& c : cases) {
        const rink::GoalieSeasonFigures f =
            rink::ProjectedGoalieSeason(FlatGoalie(80), c.slot, "TOP_LEAGUE", c.strength);
        EXPECT_EQ(f.gamesPlayed, c.expected.gamesPlayed) << c.slot << "/" << c.strength;
        EXPECT_EQ(f.shotsAgainst, c.expected.shotsAgainst) << c.slot << "/" << c.strength;
        EXPECT_EQ(f.saves, c.expected.saves) << c.slot << "/" << c.strength;
        EXPECT_EQ(f.goalsAgainst, c.expected.goalsAgainst) << c.slot << "/" << c.strength;
        EXPECT_FLOAT_EQ(f.minutes, c.expected.minutes);
        // Zero wins in the table means the record is not pinned for that case, as for the backup.
        // The sum check after this block still covers it.
        if (c.expected.wins > 0) {
            EXPECT_EQ(f.wins, c.expected.wins) << c.slot << "/" << c.strength;
            EXPECT_EQ(f.losses, c.expected.losses) << c.slot << "/" << c.strength;
            EXPECT_EQ(f.ties, c.expected.ties);
        }
        EXPECT_EQ(f.wins + f.losses + f.ties, f.gamesPlayed);
    }
    const rink::GoalieSeasonFigures starter = rink::ProjectedGoalieSeason(FlatGoalie(80), 0, "TOP_LEAGUE", 75);
    EXPECT_EQ(starter.shutouts, 2);
    const auto rows = rink::GoalieSeasonRows(starter);
    // From the starter's figures: 208 x 60 / 3600 = 3.47 goals per game, and 2048 / 2256 = 90.78
    // percent saved, each rounded to one decimal.
    EXPECT_EQ(ValueOf(rows, "GAA"), "3.5");
    EXPECT_EQ(ValueOf(rows, "SAVE PCT"), "90.8");
    EXPECT_EQ(ValueOf(rows, "MINUTES"), "3600");
}

TEST(ProjectedGoalieSeason, WinShareIsClamped) {
    // A hopeless goalie on a hopeless club: the share floors at 0.05, and
    // losses never go negative for a perfect one on a great club.
    const rink::GoalieSeasonFigures weak = rink::ProjectedGoalieSeason(FlatGoalie(0), 0, "TOP_LEAGUE", 20);
    // Repeats the win formula with the share at its floor, using the season's own games: 60 games
    // would give 0.849 x 60 x 0.05 = 2.547, so 3 wins.
    EXPECT_EQ(weak.wins, static_cast<int>(std::lround(0.849f * static_cast<float>(weak.gamesPlayed) * 0.05f)));
    const rink::GoalieSeasonFigures great = rink::ProjectedGoalieSeason(FlatGoalie(100), 0, "TOP_LEAGUE", 200);
    EXPECT_GE(great.losses, 0);
    // Rounding and clamping must not lose or invent a game: wins, losses and ties still add up to
    // the games played at the upper extreme.
    EXPECT_EQ(great.wins + great.losses + great.ties, great.gamesPlayed);
}

}  // namespace
