// The draft order, projection labels, the setup, scouting boards and the run.
#include <gtest/gtest.h>

#include <set>

#include "franchise/development/draftRun.h"
#include "franchise/futurePicks.h"
#include "marketTestWorld.h"

using markettest::Aged;

namespace {

// Follows a draft from the standings to the finished picks. BuildDraftOrder turns standings into
// empty picks, BuildDraftSetup decides which standings and rosters count, ScoutBoard ranks a class
// as one club misjudges it, and RunDraft fills the picks in place by asking a chooser such as the
// one ScoutedDecider makes from the boards. A chosenKey of 0 marks a pick not made. The helpers
// build just enough rows, prospects and picks for this.
StandingsRow Row(const std::string& club, int32_t wins, int32_t losses, int32_t goalsFor = 0) {
    StandingsRow r;
    r.club = club;
    r.wins = wins;
    r.losses = losses;
    r.gamesPlayed = wins + losses;
    r.goalsFor = goalsFor;
    return r;
}

// The default age and league matter to the scouting test, which works out each prospect's error
// again from 19 and JUNIOR_TIER_1. isGoalie is derived from the group so that the two cannot
// disagree.
DraftProspect Prospect(uint64_t key, int32_t potential, PositionGroup group = PositionGroup::Forwards,
                       int32_t age = 19, const std::string& league = "JUNIOR_TIER_1") {
    DraftProspect d;
    d.key = key;
    d.potential = potential;
    d.overall = potential - 5;
    d.group = group;
    d.isGoalie = group == PositionGroup::Goalies;
    d.age = age;
    d.league = league;
    return d;
}

// Groups take turns through i % 3, and potentials fall from 80 to 41 and then start over, so entry
// 40 has 80 again. The class is therefore not sorted beyond 40 members.
std::vector<DraftProspect> ClassOf(size_t n) {
    std::vector<DraftProspect> c;
    for (size_t i = 0; i < n; ++i)
        c.push_back(Prospect(1000 + i, 80 - static_cast<int32_t>(i % 40), static_cast<PositionGroup>(i % 3)));
    return c;
}

// Each owner picks in his own right, all in round 1, with overall numbers counted from 1.
std::vector<DraftPick> Picks(const std::vector<std::string>& owners) {
    std::vector<DraftPick> picks;
    int32_t n = 1;
    for (const std::string& o : owners) picks.push_back(DraftPick{1, n++, o, o, 0});
    return picks;
}

}  // namespace

TEST(DraftOrder, EveryRoundRunsWorstToBest) {
    Standings s;
    // The rows are out of order on purpose, so the result must come from the records: 1, 5 and 9
    // wins pick in that order.
    s.rows = {Row("boston", 5, 5), Row("chicago", 9, 1), Row("detroit", 1, 9)};
    const std::vector<DraftPick> order = BuildDraftOrder(s, 2);
    ASSERT_EQ(order.size(), 6u);
    const char* expected[] = {"detroit", "boston", "chicago", "detroit", "boston", "chicago"};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i].issuingClub, expected[i]) << i;
        EXPECT_EQ(order[i].owner, expected[i]) << i;
        // The overall number runs on across rounds, so detroit opens round 2 with number 4, and
        // the order does not turn round between rounds.
        EXPECT_EQ(order[i].overall, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(order[i].round, i < 3 ? 1 : 2);
        EXPECT_EQ(order[i].chosenKey, 0u);
    }
}

TEST(DraftOrder, EqualClubsPickInReverseIdOrderAndEmptyInputGivesNone) {
    Standings s;
    // The order is the table read from the bottom. With all figures equal anaheim stands above
    // boston by id, so boston picks first.
    s.rows = {Row("boston", 5, 5, 30), Row("anaheim", 5, 5, 30)};
    const std::vector<DraftPick> order = BuildDraftOrder(s, 1);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].issuingClub, "boston");
    // No rounds, a negative count or empty standings end in an empty order and not in a failure.
    EXPECT_TRUE(BuildDraftOrder(s, 0).empty());
    EXPECT_TRUE(BuildDraftOrder(s, -3).empty());
    EXPECT_TRUE(BuildDraftOrder(Standings{}, 7).empty());
}

TEST(DraftOrder, ProjectionLabelsByGroupBars) {
    struct Case {
        int32_t rating;
        PositionGroup group;
        const char* label;
    };
    // Ratings are tried on both sides of the bars. Forwards change label at 78, 71 and 62, and
    // goalies at 80, 73 and 66, so a 72 is top-six for a forward but only a backup in goal. A
    // negative rating falls through to the last label.
    const Case cases[] = {
        {78, PositionGroup::Forwards, "Elite upside"},     {77, PositionGroup::Forwards, "Top-six potential"},
        {71, PositionGroup::Forwards, "Top-six potential"}, {70, PositionGroup::Forwards, "Depth forward"},
        {62, PositionGroup::Forwards, "Depth forward"},    {61, PositionGroup::Forwards, "Long shot"},
        {71, PositionGroup::Defence, "Top-four potential"}, {62, PositionGroup::Defence, "Depth defenseman"},
        {99, PositionGroup::Defence, "Elite upside"},      {80, PositionGroup::Goalies, "Elite upside"},
        {79, PositionGroup::Goalies, "Starter potential"}, {73, PositionGroup::Goalies, "Starter potential"},
        {72, PositionGroup::Goalies, "Backup potential"},  {66, PositionGroup::Goalies, "Backup potential"},
        {65, PositionGroup::Goalies, "Long shot"},         {-5, PositionGroup::Forwards, "Long shot"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProjectionLabel(c.rating, c.group), c.label) << c.rating;
}

TEST(DraftSetup, LeagueRoundsAndStandingsByWhereTheUserPlays) {
    Franchise top = testworld::World();
    top.clubRosters["barrie"].mainSkaters.push_back(Aged(1, 19));
    Standings given;
    given.rows = {Row("anaheim", 3, 1), Row("boston", 1, 3)};
    // The user plays in the drafting league itself, so the standings passed in are used as they
    // are.
    const DraftSetup setup = BuildDraftSetup(top, given);
    EXPECT_EQ(setup.league, "TOP_LEAGUE");
    EXPECT_EQ(DraftRoundsFor(setup.league), 7);
    EXPECT_TRUE(setup.hasStandings);
    EXPECT_EQ(setup.standings, given.rows);
    EXPECT_EQ(setup.rosters.count("barrie"), 1u);
    EXPECT_EQ(setup.rosters.count("anaheim"), 0u) << "a top-league user's club has no draftable players";

    Franchise women = testworld::World("wtl_boston");
    women.league = "WOMEN_TOP_LEAGUE";
    const DraftSetup womenSetup = BuildDraftSetup(women, given);
    EXPECT_EQ(womenSetup.league, "WOMEN_TOP_LEAGUE");
    EXPECT_EQ(DraftRoundsFor(womenSetup.league), 6);
}

TEST(DraftSetup, BelowTheDraftLeagueTheStoredSeasonMustBeComplete) {
    Franchise f = testworld::World("barrie");
    f.league = "JUNIOR_TIER_1";
    f.roster.mainSkaters.push_back(Aged(5, 18));
    // The user plays below the drafting league, so these standings say nothing about its draft
    // order and must not be taken up.
    Standings ignored;
    ignored.rows = {Row("barrie", 1, 1)};
    EXPECT_FALSE(BuildDraftSetup(f, ignored).hasStandings) << "no stored top-league season";

    // This is a reference into the franchise, so changing nextGame below changes what the next
    // BuildDraftSetup call sees.
    Season& top = f.worldSeasons["TOP_LEAGUE"];
    top.schedule = {{0, "boston", "chicago"}, {1, "chicago", "boston"}};
    top.standings.rows = {Row("boston", 1, 0), Row("chicago", 0, 1)};
    top.nextGame = 1;
    EXPECT_FALSE(BuildDraftSetup(f, ignored).hasStandings) << "one game still to play";
    // The season counts as complete once nextGame reaches the schedule's size, here 2; at 1 the
    // standings are still withheld.
    top.nextGame = 2;
    const DraftSetup setup = BuildDraftSetup(f, ignored);
    EXPECT_TRUE(setup.hasStandings);
    EXPECT_EQ(setup.standings, top.standings.rows);
    ASSERT_EQ(setup.rosters.count("barrie"), 1u);
    // The user's players live in f.roster and not among the club rosters, so the setup has to add
    // them under the user's club id.
    EXPECT_EQ(setup.rosters.at("barrie"), f.roster) << "the user's junior players can be drafted";
    EXPECT_EQ(BuildDraftClass(setup.rosters, {}, setup.league).size(), 1u);
}

TEST(Scouting, ErrorStaysWithinTenAndDependsOnClubAndSeed) {
    struct Case {
        int32_t age;
        const char* league;
        int32_t widest;  // the most the error can reach at this scale
    };
    // The width depends on both age and league: at 18 it is 10 for EURO but 8 for JUNIOR_TIER_1.
    // The last two ages are absurd on purpose and must stay within the same limits, 10 and 2, and
    // not stretch the scale.
    const Case cases[] = {{18, "EURO", 10}, {18, "JUNIOR_TIER_1", 8}, {23, "COLLEGE_TIER_1", 2},
                          {30, "EURO", 4},  {-1000, "EURO", 10},     {1000000, "JUNIOR_TIER_1", 2}};
    for (const Case& c : cases) {
        for (uint32_t seed : {0u, 2031u}) {
            int32_t largest = 0;
            int differing = 0;
            for (uint64_t key = 1; key <= 3000; ++key) {
                const int32_t a = ScoutingError("boston", seed, key, c.age, c.league);
                const int32_t b = ScoutingError("chicago", seed, key, c.age, c.league);
                ASSERT_LE(std::abs(a), c.widest) << c.age << " " << c.league << " " << key;
                largest = std::max(largest, std::abs(a));
                // Both errors use the same key and seed, so a difference can come only from the
                // club. More than a tenth of the 3000 keys must differ.
                differing += a != b ? 1 : 0;
            }
            EXPECT_GT(differing, 300) << "clubs misjudge differently, seed " << seed;
            // The upper limit alone would also pass if every error were 0, so the largest one seen
            // must come within 2 of it.
            EXPECT_GE(largest, c.widest - 2) << c.age << " " << c.league;
        }
    }
    int seedMatters = 0;
    for (uint64_t key = 1; key <= 200; ++key)
        seedMatters += ScoutingError("boston", 0, key, 18, "EURO") != ScoutingError("boston", 1, key, 18, "EURO");
    EXPECT_GT(seedMatters, 50);
}

TEST(Scouting, BoardRanksTheScoutedRatingWithinGroups) {
    const std::vector<DraftProspect> c = ClassOf(60);
    const std::vector<ScoutedProspect> board = ScoutBoard(c, "boston", 2031);
    ASSERT_EQ(board.size(), c.size());
    std::set<uint64_t> keys;
    for (const ScoutedProspect& s : board) {
        keys.insert(s.prospect.key);
        // The board adds the error to the potential, and the projection is then read from that sum
        // and not from the true rating.
        EXPECT_EQ(s.scouted, s.prospect.potential + ScoutingError("boston", 2031, s.prospect.key, 19, "JUNIOR_TIER_1"));
        EXPECT_EQ(s.projection, ProjectionLabel(s.scouted, s.prospect.group));
    }
    // Equal sizes here and above mean that nobody is missing from the board or listed twice.
    EXPECT_EQ(keys.size(), c.size());
    // The three group leaders by scouted rating head the board.
    for (size_t i = 0; i < 3; ++i)
        for (const ScoutedProspect& s : board)
            if (s.prospect.group == board[i].prospect.group) {
                // Should two of the first three share a group, this passes only if their scouted
                // ratings are equal.
                EXPECT_LE(s.scouted, board[i].scouted);
            }
    EXPECT_EQ(board, ScoutBoard(c, "boston", 2031)) << "the same club, class and seed give the same board";

    // Only the club name changes, so a different order shows that its own errors reach the
    // ranking.
    const std::vector<ScoutedProspect> other = ScoutBoard(c, "chicago", 2031);
    bool differs = false;
    for (size_t i = 0; i < board.size(); ++i) differs = differs || board[i].prospect.key != other[i].prospect.key;
    EXPECT_TRUE(differs);
}

TEST(DraftRunTest, ScoutedClubsFollowTheirBoardsOthersTakeTheBestRemaining) {
    const std::vector<DraftProspect> c = ClassOf(40);
    std::map<std::string, std::vector<ScoutedProspect>> boards;
    boards["boston"] = ScoutBoard(c, "boston", 7);
    const DraftChooser chooser = ScoutedDecider(boards);
    std::vector<DraftPick> picks = Picks({"boston", "nowhere", "boston", "nowhere"});
    RunDraft(c, picks, chooser);
    EXPECT_EQ(picks[0].chosenKey, boards["boston"][0].prospect.key);
    // The first member still free is the second one if boston's board was headed by the first.
    const uint64_t firstForOther = picks[0].chosenKey == c[0].key ? c[1].key : c[0].key;
    EXPECT_EQ(picks[1].chosenKey, firstForOther) << "a club without a board takes the class order";
    std::set<uint64_t> chosen;
    for (const DraftPick& p : picks) chosen.insert(p.chosenKey);
    EXPECT_EQ(chosen.size(), 4u) << "nobody is taken twice";
    // The flags tell who is still available, so a list of all false leaves nobody to name and the
    // answer is -1.
    EXPECT_EQ(chooser("nowhere", c, std::vector<bool>(c.size(), false)), -1);
}

TEST(DraftRunTest, BadChoicesFallBackAndSurplusPicksStayEmpty) {
    const std::vector<DraftProspect> c = ClassOf(3);
    // The value 3 is one past the last index and 99 far beyond it. With 0 the first pick is valid,
    // and the later ones fall back to members 1 and 2, so all four answers give the same result.
    for (int32_t answer : {-1, 3, 99, 0}) {
        // Answer 0 is refused from the second pick on: it is taken.
        const DraftChooser chooser = [answer](const std::string&, const std::vector<DraftProspect>&,
                                              const std::vector<bool>&) { return answer; };
        std::vector<DraftPick> picks = Picks({"a", "b", "c", "d", "e"});
        RunDraft(c, picks, chooser);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(picks[i].chosenKey, c[i].key) << answer << " " << i;
        // Three members cannot fill five picks, so the last two keep key 0.
        EXPECT_EQ(picks[3].chosenKey, 0u);
        EXPECT_EQ(picks[4].chosenKey, 0u);
    }
    std::vector<DraftPick> none = Picks({"a"});
    // With an empty class and no boards the run must end without naming anybody.
    RunDraft({}, none, ScoutedDecider({}));
    EXPECT_EQ(none[0].chosenKey, 0u);
    std::vector<DraftPick> plain = Picks({"a", "b"});
    // An empty chooser is accepted and means plain class order.
    RunDraft(c, plain, {});
    EXPECT_EQ(plain[1].chosenKey, c[1].key);
}
