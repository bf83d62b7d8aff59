// Saved line sets and team ratings.
#include <gtest/gtest.h>

#include "franchise/franchiseRoster.h"
#include "franchise/save/lineAssignmentLines.h"
#include "franchise/save/saveText.h"
#include "franchise/teamRatings.h"

// Takes line sets through SerializeLineAssignment and ParseLineAssignmentLine, whose keys carry a
// prefix so that several sets can share one text. The parser's result says whether the key belongs
// to the prefix, not whether the value was used, and a value that does not fit leaves the set as
// it was. The last test is separate and checks how TeamRatingsForRoster averages a squad.
TEST(LineAssignmentLines, AnUntouchedSetWritesNothingAStrategyWritesEveryLine) {
    LineAssignment a;
    EXPECT_EQ(SerializeLineAssignment(a, "s"), "");
    a.strategySet = true;
    const std::string text = SerializeLineAssignment(a, "s");
    // The first field is the unit's index and an empty place is written as an empty field, so a
    // line has three of them after the index.
    EXPECT_NE(text.find("sline=2,,,\n"), std::string::npos);
    EXPECT_NE(text.find("spair=2,,\n"), std::string::npos);
    EXPECT_NE(text.find("spp=1,,,,,\n"), std::string::npos);
    EXPECT_NE(text.find("spk=1,,,,\n"), std::string::npos);
    EXPECT_NE(text.find("sgoalies=0,,\n"), std::string::npos);
    // 19 is the length of the expected ending: 10 for "sstrategy=", 8 for BALANCED and 1 for the
    // line feed. The strategy is therefore the last line.
    EXPECT_EQ(text.substr(text.size() - 19), "sstrategy=BALANCED\n");
}

TEST(LineAssignmentLines, ReadsOnlyFittingUnitsUnderItsPrefix) {
    // A key counts as handled even when its index is out of range, as in "4,1,2,3" for lines
    // numbered 0 to 3. A foreign prefix or an unknown unit name does not.
    struct Case {
        const char* key;
        const char* value;
        const char* prefix;
        bool handled;
    } cases[] = {
        {"fline", "3,12,,7", "f", true}, {"fline", "4,1,2,3", "f", true}, {"fline", "1,1,2", "f", true},
        {"spair", "0,5,6", "f", false},  {"xgoalies", "1,4,5", "x", true}, {"xgoalies", "0,4,5", "x", true},
        {"fbogus", "0", "f", false},     {"fstrategy", "", "f", true},
    };
    LineAssignment a;
    // All cases write into the same set, so the checks after the loop see what is left once the
    // unfitting lines have had their chance to do damage.
    for (const auto& c : cases) EXPECT_EQ(ParseLineAssignmentLine(c.key, c.value, c.prefix, a), c.handled) << c.key;
    EXPECT_EQ(a.lines[3][0], 12u);
    EXPECT_EQ(a.lines[3][1], 0u);
    EXPECT_EQ(a.lines[3][2], 7u);
    EXPECT_EQ(a.lines[1][0], 0u);  // the short line changed nothing
    EXPECT_EQ(a.goalies[0], 4u);
    EXPECT_EQ(a.goalies[1], 5u);
    EXPECT_FALSE(a.strategySet);  // an empty strategy value changes nothing
}

TEST(LineAssignmentLines, StrategyNamesSetTheStyleOrACustomName) {
    LineAssignment a;
    ASSERT_TRUE(ParseLineAssignmentLine("sstrategy", "TRAP", "s", a));
    EXPECT_EQ(a.style, PlayStyle::Trap);
    EXPECT_TRUE(a.strategySet);
    EXPECT_TRUE(a.customStrategy.empty());
    ASSERT_TRUE(ParseLineAssignmentLine("sstrategy", "Left Wing Lock", "s", a));
    // A name that is no known style becomes the custom strategy and also puts the style back from
    // Trap to Balanced.
    EXPECT_EQ(a.style, PlayStyle::Balanced);
    EXPECT_EQ(a.customStrategy, "Left Wing Lock");
    ASSERT_TRUE(ParseLineAssignmentLine("sstrategy", "CYCLE", "s", a));
    EXPECT_EQ(a.customStrategy, "Left Wing Lock");  // a style name keeps the custom name
    const std::string text = SerializeLineAssignment(a, "s");
    // With both a style and a custom name set, the custom name is the one written.
    EXPECT_NE(text.find("sstrategy=Left Wing Lock\n"), std::string::npos);

    LineAssignment round;
    a.lines[0] = {1, 2, 3};
    a.powerPlay[1] = {9, 0, 8, 0, 7};
    for (const std::string& line : SeasonSplit(SerializeLineAssignment(a, "f"), '\n')) {
        // The text ends in a line feed, so splitting it leaves an empty last piece that is no key
        // and value.
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        ASSERT_TRUE(ParseLineAssignmentLine(line.substr(0, eq), line.substr(eq + 1), "f", round));
    }
    EXPECT_EQ(round.lines, a.lines);
    EXPECT_EQ(round.powerPlay, a.powerPlay);
}

namespace {

// One value in every rating makes any average over this skater equal to that value, so the
// expected figures can be read off directly.
FranchisePlayer Skater(LineupRole role, int rating) {
    FranchisePlayer p;
    p.player.role = role;
    for (int i = 0; i < SkaterRatings::kCount; ++i) p.player.ratings[i] = rating;
    return p;
}

}  // namespace

TEST(TeamRatings, CountsTheMainSquadOnlyWithDefaultsForEmptyGroups) {
    FranchiseRoster empty;
    EXPECT_EQ(TeamRatingsForRoster(empty), TeamRatings{});

    FranchiseRoster defenceOnly;
    defenceOnly.mainSkaters.push_back(Skater(LineupRole::LeftDefence, 50));
    // The scratched centre would be the only forward. If he counted, scoring would leave its
    // default of 75 and speed would rise above 50.
    defenceOnly.scratchedSkaters.push_back(Skater(LineupRole::Center, 99));
    const TeamRatings d = TeamRatingsForRoster(defenceOnly);
    EXPECT_EQ(d.scoring, 75);
    EXPECT_EQ(d.power, 75);
    EXPECT_EQ(d.passing, 75);
    // Speed takes in defenders, while the three ratings above stay at their default because there
    // is no forward.
    EXPECT_EQ(d.speed, 50);
    EXPECT_EQ(d.goaltending, 30);  // skaters without a goalie

    FranchiseRoster forwards;
    FranchisePlayer a = Skater(LineupRole::Center, 75), b = Skater(LineupRole::LeftWing, 74);
    b.player.ratings.Offense = 75;  // 75+75+75 and 75+74+74: 448 / 6 = 74.67
    forwards.mainSkaters = {a, b};
    FranchiseGoalie g;
    // A plain mean is 451 / 5 = 90.2, which becomes 90 in the result.
    g.player.ratings = {90, 90, 90, 90, 91};
    forwards.mainGoalies.push_back(g);
    // The farm goalie has default ratings and would change the 90 if he were averaged in.
    forwards.farmGoalies.push_back(FranchiseGoalie{});
    const TeamRatings f = TeamRatingsForRoster(forwards);
    EXPECT_EQ(f.scoring, 74);  // the fraction is dropped
    EXPECT_EQ(f.goaltending, 90);
}
