// Award candidates: facts from the season-end rosters, facts matched to the
// season lines, traded players folded (identity and facts of the current
// club, key groups, empty names), goalies folded, the plus-minus filter and
// the shared statistic selector.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "awardFixtures.h"
#include "history/awardCandidates.h"
#include "league/roster.h"

namespace {

using namespace awardtest;
using awards::KeyGroup;
using awards::SkaterCandidate;

// One rating fills every slot, so the overall a test expects is the rating itself: 70 in each slot
// must come out as an overall of 70. The id is not set here; a test that seats the player in a
// game roster has to set it.
FranchisePlayer Rostered(const std::string& name, int jersey, LineupRole role, int rating, uint64_t key, int age) {
    FranchisePlayer p;
    p.player.name = name;
    p.player.jersey = jersey;
    p.player.role = role;
    p.player.key = key;
    p.player.age = age;
    for (int k = 0; k < SkaterRatings::kCount; ++k) p.player.ratings[k] = rating;
    return p;
}

}  // namespace

TEST(AwardCandidates, KeyGroupsFollowTheBandsOfTheLowestByte) {
    struct Case {
        uint64_t key;
        KeyGroup group;
    };
    // Each band is probed at both edges and one past its end. Bytes 0x00 to 0x1A are forward, for
    // example, and 0x1B is already undetermined. 0x12345603 shows that the higher bytes are
    // ignored (its lowest byte is 3), with one exception: a set top bit makes the group
    // undetermined whatever the lowest byte says.
    const Case cases[] = {
        {0x00, KeyGroup::Forward},    {0x1A, KeyGroup::Forward},      {0x1B, KeyGroup::Undetermined},
        {0x28, KeyGroup::Goalie},     {0x29, KeyGroup::Goalie},       {0x2A, KeyGroup::Undetermined},
        {0x3C, KeyGroup::Defence},    {0x4D, KeyGroup::Defence},      {0x4E, KeyGroup::Undetermined},
        {0x64, KeyGroup::Forward},    {0x66, KeyGroup::Forward},      {0x67, KeyGroup::Defence},
        {0x68, KeyGroup::Defence},    {0x69, KeyGroup::Goalie},       {0x6A, KeyGroup::Undetermined},
        {0xFF, KeyGroup::Undetermined}, {0x12345603, KeyGroup::Forward},
        {0x8000000000000003ull, KeyGroup::Undetermined},  // top bit set, forward byte
    };
    // The failing key is printed in hex so that it can be found in the table above.
    for (const Case& c : cases) EXPECT_EQ(awards::KeyGroupOf(c.key), c.group) << std::hex << c.key;
}

TEST(AwardCandidates, FactsComeFromMainBenchAndFarmInListOrder) {
    FranchiseRoster roster;
    roster.mainSkaters.push_back(Rostered("Main Forward", 9, LineupRole::Center, 70, 11, 24));
    roster.mainSkaters.push_back(Rostered("Main Defence", 4, LineupRole::LeftDefence, 56, 12, 30));
    roster.scratchedSkaters.push_back(Rostered("Bench Defence", 5, LineupRole::RightDefence, 60, 13, 22));
    roster.farmSkaters.push_back(Rostered("Farm Wing", 71, LineupRole::RightWing, 45, 14, 19));
    // The goalie is there to be skipped: with him counted the size below would be 5.
    roster.mainGoalies.push_back(FranchiseGoalie{});
    // Career games are looked up by player key. Keys 12 and 14 are left out on purpose, and those
    // two players must read 0 games instead of being dropped.
    const std::map<uint64_t, int32_t> before{{11, 164}, {13, 3}};

    const std::vector<awards::PlayerFacts> facts = awards::FactsFromRoster(roster, "boston", before);
    ASSERT_EQ(facts.size(), 4u);  // no goalie facts
    // The braces fill club, number, name, overall, age, career games before the season, the
    // defenceman flag and the position-known flag, in that order. A new field in the middle of
    // PlayerFacts would shift all these rows.
    EXPECT_EQ(facts[0], (awards::PlayerFacts{"boston", 9, "Main Forward", 70, 24, 164, false, true}));
    EXPECT_EQ(facts[1], (awards::PlayerFacts{"boston", 4, "Main Defence", 56, 30, 0, true, true}));
    EXPECT_EQ(facts[2], (awards::PlayerFacts{"boston", 5, "Bench Defence", 60, 22, 3, true, true}));
    EXPECT_EQ(facts[3], (awards::PlayerFacts{"boston", 71, "Farm Wing", 45, 19, 0, false, true}));
}

TEST(AwardCandidates, FactsOfAGameRosterComeFromItsLinesThenItsPairs) {
    Roster roster;
    roster.lines[0][1] = Rostered("Line Centre", 19, LineupRole::Center, 72, 21, 27).player;
    // An id of 0 counts as a filled place, so this player must still give facts.
    roster.lines[0][1].id = 0;
    roster.pairs[2][0] = Rostered("Third Pair", 44, LineupRole::LeftDefence, 61, 22, 33).player;
    roster.pairs[2][0].id = 1;
    roster.goalies[0].id = 2;  // no facts for a goalie
    // Only the defenceman's key 22 is known here; the centre, key 21, falls back to 0 career
    // games.
    const std::map<uint64_t, int32_t> before{{22, 410}};

    const std::vector<awards::PlayerFacts> facts = awards::FactsFromGameRoster(roster, "ottawa", before);
    ASSERT_EQ(facts.size(), 2u);  // the empty places give none
    EXPECT_EQ(facts[0], (awards::PlayerFacts{"ottawa", 19, "Line Centre", 72, 27, 0, false, true}));
    EXPECT_EQ(facts[1], (awards::PlayerFacts{"ottawa", 44, "Third Pair", 61, 33, 410, true, true}));
}

TEST(AwardCandidates, FactsMatchOnlyTheSameNumberClubAndName) {
    SeasonStatTable table;
    // Keys of another position group keep the near misses from folding in.
    table.skaters = {Line("boston", 9, "Aho", kForwardKey), Line("boston", 10, "Aho", kDefenceKey),
                     Line("toronto", 9, "Aho", kGoalieKey), Line("boston", 9, "aho", kDefenceKey + 2)};
    // The one fact fits the first line exactly. The other lines each miss by one thing: the
    // number, the club, or the case of the name. The second and fourth lines share the defence
    // group, but "Aho" and "aho" are different names and so do not fold either.
    const std::vector<SkaterCandidate> c =
        awards::BuildSkaterCandidates(table, {Facts("boston", 9, "Aho", 81, 23, 12, true)});
    ASSERT_EQ(c.size(), 4u);
    EXPECT_TRUE(c[0].factsFound);
    EXPECT_EQ(c[0].overall, 81);
    EXPECT_EQ(c[0].age, 23);
    EXPECT_EQ(c[0].careerGamesBefore, 12);
    // The line's key lies in the forward band while the fact says defence, so the flag has to come
    // from the fact and not from the key.
    EXPECT_TRUE(c[0].isDefenseman);
    // Without facts the numbers stay 0, and the defenceman flag stays false even for c[1], whose
    // key is in the defence band. A reader must check factsFound before taking an age or overall
    // of 0 at its word.
    for (size_t i = 1; i < c.size(); ++i) {
        EXPECT_FALSE(c[i].factsFound) << i;
        EXPECT_EQ(c[i].overall, 0);
        EXPECT_EQ(c[i].age, 0);
        EXPECT_EQ(c[i].careerGamesBefore, 0);
        EXPECT_FALSE(c[i].isDefenseman);
        EXPECT_TRUE(c[i].positionKnown);
    }
}

TEST(AwardCandidates, TwoFoundPlayersOfOneNameOnTwoClubsStayTwo) {
    SeasonStatTable table;
    // Same name and same key group would normally fold. What keeps these two apart is that each
    // line has a fact of its own, which proves two different players on the rosters.
    table.skaters = {Line("boston", 9, "Lind", kForwardKey), Line("toronto", 19, "Lind", kForwardKey + 1)};
    const auto c = awards::BuildSkaterCandidates(table, {Facts("boston", 9, "Lind"), Facts("toronto", 19, "Lind")});
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].club, "boston");
    EXPECT_EQ(c[1].club, "toronto");
}

TEST(AwardCandidates, TradedPlayerFoldsIntoTheCurrentClubWhicheverLineComesFirst) {
    // Both orders are run because the identity must follow the line with facts, not the line that
    // happens to come first or last.
    for (const bool oldClubFirst : {true, false}) {
        SeasonSkaterLine old = Line("toronto", 44, "Fox", kForwardKey + 7);
        old.gamesPlayed = 30;
        old.goals = 5;
        old.assists = 4;
        old.timeOnIce = 9000.5f;
        old.fights = 2;
        // One recent game here against two on the other line, so the size checked below tells
        // whose list was kept; the lists are not joined.
        old.recentGames = {{1, 0}};
        SeasonSkaterLine now = Line("boston", 12, "Fox", kForwardKey + 9);
        now.gamesPlayed = 50;
        now.goals = 11;
        now.assists = 6;
        now.timeOnIce = 15000.25f;
        now.overtimeGoals = 1;
        now.recentGames = {{2, 1}, {0, -1}};
        SeasonStatTable table;
        // An unrelated player at index 0 makes the position of the folded entry visible: it must
        // land at index 1 in both orders.
        table.skaters = {Line("boston", 3, "Other", kDefenceKey)};
        if (oldClubFirst) {
            table.skaters.push_back(old);
            table.skaters.push_back(now);
        } else {
            table.skaters.push_back(now);
            table.skaters.push_back(old);
        }

        // Only the Boston line has a fact, which marks Boston as the current club. The Toronto
        // line then gives its statistics and nothing of its identity.
        const auto c = awards::BuildSkaterCandidates(table, {Facts("boston", 12, "Fox", 77, 26, 90)});
        ASSERT_EQ(c.size(), 2u) << oldClubFirst;
        const SkaterCandidate& fox = c[1];  // at the earlier line's place
        EXPECT_EQ(fox.club, "boston");
        EXPECT_EQ(fox.number, 12);
        EXPECT_EQ(fox.key, kForwardKey + 9);
        EXPECT_EQ(fox.recentGames.size(), 2u);
        EXPECT_TRUE(fox.factsFound);
        EXPECT_EQ(fox.overall, 77);
        EXPECT_EQ(fox.careerGamesBefore, 90);
        // Sums of both lines: 30 + 50 games, 5 + 11 goals, 4 + 6 assists. Fights are set only on
        // the old line and overtime goals only on the new one, so neither side's figures may be
        // lost.
        EXPECT_EQ(fox.gamesPlayed, 80);
        EXPECT_EQ(fox.goals, 16);
        EXPECT_EQ(fox.assists, 10);
        EXPECT_EQ(fox.fights, 2);
        EXPECT_EQ(fox.overtimeGoals, 1);
        EXPECT_FLOAT_EQ(fox.timeOnIce, 24000.75f);
        EXPECT_EQ(fox.clubCount, 1);
    }
}

TEST(AwardCandidates, EmptyNamesAndDisagreeingKeyGroupsAreNeverFolded) {
    SeasonStatTable table;
    // The unnamed lines both have key 0, a forward byte, so their groups agree and only the empty
    // name keeps them from folding.
    table.skaters = {Line("boston", 1, ""), Line("toronto", 2, ""),                    // empty names
                     Line("boston", 3, "Berg", kForwardKey), Line("toronto", 4, "Berg", kDefenceKey),
                     Line("vegas", 5, "Berg", kUnknownKey)};                            // group 3 folds with the first
    const auto c = awards::BuildSkaterCandidates(table, {});
    // Five lines give four candidates. The undetermined Berg could join either of the other two
    // and goes to the earlier one, the forward; the defenceman stays alone because forward and
    // defence disagree.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].name, "");
    EXPECT_EQ(c[1].name, "");
    EXPECT_EQ(c[2].name, "Berg");
    EXPECT_EQ(c[2].club, "vegas");  // neither had facts: the later line's identity
    EXPECT_EQ(c[2].key, kUnknownKey);
    EXPECT_EQ(c[3].club, "toronto");
}

TEST(AwardCandidates, APlayerWhoseKeyHasTheTopBitFoldsWithAnySameName) {
    SeasonStatTable table;
    // The second key's lowest byte is 0, which would be a forward and clash with the defence key.
    // The top bit makes the group undetermined instead, and that agrees with any group.
    table.skaters = {Line("boston", 3, "Holm", kDefenceKey), Line("toronto", 4, "Holm", 0x8000000000000000ull)};
    const auto c = awards::BuildSkaterCandidates(table, {});
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].key, 0x8000000000000000ull);
}

TEST(AwardCandidates, GoaliesFoldIntoTheEarlierPlaceWithTheLaterIdentity) {
    SeasonStatTable table;
    SeasonGoalieLine a = GoalieLine("toronto", 30, "Dahl", kGoalieKey);
    a.gamesPlayed = 20;
    a.wins = 9;
    a.saves = 500;
    a.shotsAgainst = 540;
    a.goalsAgainst = 40;
    a.minutesPlayed = 1180.5f;
    SeasonGoalieLine b = GoalieLine("boston", 31, "Dahl", kGoalieKey + 2);
    b.gamesPlayed = 25;
    b.wins = 14;
    b.saves = 700;
    b.shotsAgainst = 760;
    b.goalsAgainst = 60;
    b.minutesPlayed = 1500.25f;
    b.recentGames = {{30, 32}};
    // Eklund stands between the two Dahl lines, so folding must also find a line that is not the
    // direct neighbour.
    table.goalies = {a, GoalieLine("boston", 1, "Eklund", kGoalieKey + 3), b};
    const auto g = awards::BuildGoalieCandidates(table);
    ASSERT_EQ(g.size(), 2u);
    // Goalies are built without facts, so the later line always supplies club, number, key and
    // recent games, while the entry keeps the earlier line's place.
    EXPECT_EQ(g[0].club, "boston");
    EXPECT_EQ(g[0].number, 31);
    EXPECT_EQ(g[0].key, kGoalieKey + 2);
    EXPECT_EQ(g[0].recentGames.size(), 1u);
    // Totals of both lines, such as 20 + 25 games and 500 + 700 saves. The minutes use quarters
    // and halves, which a float holds exactly.
    EXPECT_EQ(g[0].gamesPlayed, 45);
    EXPECT_EQ(g[0].wins, 23);
    EXPECT_EQ(g[0].saves, 1200);
    EXPECT_EQ(g[0].shotsAgainst, 1300);
    EXPECT_EQ(g[0].goalsAgainst, 100);
    EXPECT_FLOAT_EQ(g[0].minutesPlayed, 2680.75f);
    EXPECT_EQ(g[1].name, "Eklund");
}

TEST(AwardCandidates, FoldedSumsStopAtTheEndsOfTheIntRange) {
    SeasonStatTable table;
    SeasonSkaterLine a = Line("boston", 1, "Kane", kForwardKey);
    // Adding 5 to the largest value, or -5 to the smallest, would overflow a signed integer, which
    // is undefined behaviour in C++. The sum has to stop at the limit.
    a.goals = std::numeric_limits<int32_t>::max();
    a.plusMinus = std::numeric_limits<int32_t>::min();
    SeasonSkaterLine b = Line("toronto", 2, "Kane", kForwardKey);
    b.goals = 5;
    b.plusMinus = -5;
    table.skaters = {a, b};
    const auto c = awards::BuildSkaterCandidates(table, {});
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].goals, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(c[0].plusMinus, std::numeric_limits<int32_t>::min());
}

TEST(AwardCandidates, FlooredAndKnownKeepsPositivePlusMinusAndPrefersFacts) {
    std::vector<SkaterCandidate> none;
    EXPECT_TRUE(awards::FlooredAndKnown(none).empty());

    // The floor is strict: a plus-minus of 0 is dropped just like -4, and the result may be empty
    // even when candidates came in.
    std::vector<SkaterCandidate> allLow = {Skater("A", 0, 0, 0), Skater("B", 0, 0, -4)};
    EXPECT_TRUE(awards::FlooredAndKnown(allLow).empty());

    SkaterCandidate noFactsA = Skater("C", 0, 0, 3);
    noFactsA.factsFound = false;
    SkaterCandidate noFactsB = Skater("D", 0, 0, 1);
    noFactsB.factsFound = false;
    // E is the only one with facts but falls to the floor first. The preference for facts looks
    // only at those left, so C and D stay although neither has any.
    EXPECT_EQ(Names(awards::FlooredAndKnown({noFactsA, Skater("E", 0, 0, -1), noFactsB})),
              (std::vector<std::string>{"C", "D"}));

    // C passes the floor with +3 but is dropped because F and H, who also pass, have facts. The
    // survivors keep their input order.
    EXPECT_EQ(Names(awards::FlooredAndKnown({noFactsA, Skater("F", 0, 0, 2), Skater("G", 0, 0, 0),
                                             Skater("H", 0, 0, 9)})),
              (std::vector<std::string>{"F", "H"}));
}

TEST(AwardCandidates, FromSkaterCopiesTheGivenValueAndNoStatistic) {
    SkaterCandidate c = Skater("Moreau", 40, 30, 5, "vegas", 77);
    c.number = 91;
    // 12.5 matches none of the candidate's figures, so it can only have come from the argument.
    // The caller is responsible for passing the figure that belongs to the award.
    const awards::AwardWinner w = awards::detail::FromSkater(awards::AwardId::MostHits, c, 12.5);
    EXPECT_TRUE(w.awarded);
    EXPECT_EQ(w.id, awards::AwardId::MostHits);
    EXPECT_EQ(w.winnerName, "Moreau");
    EXPECT_EQ(w.clubId, "vegas");
    EXPECT_EQ(w.playerKey, 77u);
    EXPECT_EQ(w.number, 91);
    EXPECT_DOUBLE_EQ(w.value, 12.5);
    EXPECT_TRUE(w.tiedNames.empty());
    EXPECT_TRUE(w.tiedKeys.empty());
}

TEST(AwardCandidates, StatSelectorReadsEachStatisticAndZeroOtherwise) {
    SkaterCandidate c = Skater("Ivanov", 7, 9, -3);
    c.timeOnIce = 1234.5f;
    c.overall = 66;
    using awards::SkaterStat;
    EXPECT_DOUBLE_EQ(awards::StatValue(c, SkaterStat::Goals), 7);
    EXPECT_DOUBLE_EQ(awards::StatValue(c, SkaterStat::Assists), 9);
    EXPECT_DOUBLE_EQ(awards::StatValue(c, SkaterStat::Points), 16);
    EXPECT_DOUBLE_EQ(awards::StatValue(c, SkaterStat::PlusMinus), -3);
    EXPECT_DOUBLE_EQ(awards::StatValue(c, SkaterStat::TimeOnIce), 1234.5);
    EXPECT_DOUBLE_EQ(awards::StatValue(c, SkaterStat::Overall), 66);
    // Numbers outside the enumerators read 0 instead of some neighbouring statistic.
    EXPECT_DOUBLE_EQ(awards::StatValue(c, static_cast<SkaterStat>(6)), 0);
    EXPECT_DOUBLE_EQ(awards::StatValue(c, static_cast<SkaterStat>(-1)), 0);
    // A NaN compares false with everything, so it would upset any ranking by this value; the
    // selector turns it into 0.
    c.timeOnIce = std::nanf("");
    EXPECT_DOUBLE_EQ(awards::StatValue(c, SkaterStat::TimeOnIce), 0);
}
