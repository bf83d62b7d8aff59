// The line set the editor shows made into the one the club plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "franchise/rosterRules.h"
#include "franchise/season/gameRoster.h"
#include "franchise/season/playedLines.h"
#include "franchiseTestWorld.h"

namespace {

using testworld::Hurt;
using testworld::RatedClub;
using testworld::Skater;

// Checks that SettlePlayedLines leaves a line set that ValidateRoster accepts and that
// BuildGameRoster dresses unchanged. EvenStrengthKeys flattens the assignment and PlayedKeys the
// built roster in the same order, lines, pairs, then goalies, so comparing the two vectors
// compares them place by place. The tests start from an empty set, from a set with a few places
// emptied by the day, and from a power play filled wrongly.
std::vector<uint64_t> EvenStrengthKeys(const LineAssignment& a) {
    std::vector<uint64_t> keys;
    for (const auto& line : a.lines) keys.insert(keys.end(), line.begin(), line.end());
    for (const auto& pair : a.pairs) keys.insert(keys.end(), pair.begin(), pair.end());
    keys.insert(keys.end(), a.goalies.begin(), a.goalies.end());
    return keys;
}

// A player with a negative id stands for an empty place and is written as 0, the key an unfilled
// place has in the assignment. Skipping him instead would shift every later key and spoil the
// comparison.
std::vector<uint64_t> PlayedKeys(const Roster& r) {
    std::vector<uint64_t> keys;
    for (const auto& line : r.lines)
        for (const Player& p : line) keys.push_back(p.id >= 0 ? p.key : 0);
    for (const auto& pair : r.pairs)
        for (const Player& p : pair) keys.push_back(p.id >= 0 ? p.key : 0);
    for (const Goalie& g : r.goalies) keys.push_back(g.id >= 0 ? g.key : 0);
    return keys;
}

}  // namespace

TEST(PlayedLines, AnEmptySetBecomesTheLinesTheGameDressesAndCanBeDressed) {
    const FranchiseRoster club = RatedClub(12, 6, 2);
    LineAssignment lines;
    SettlePlayedLines(club, lines, PlayStyle::Balanced);
    // With no assignment passed, the game picks its own lines, and the settled set must equal that
    // choice.
    EXPECT_EQ(EvenStrengthKeys(lines), PlayedKeys(BuildGameRoster(club, 1, nullptr)));
    const std::vector<RosterIssue> issues = ValidateRoster(club, lines, RosterRules{});
    // The message is evaluated only when the check fails, which means there is at least one issue,
    // so front() is never called on an empty list.
    EXPECT_TRUE(issues.empty()) << issues.front().text;
}

TEST(PlayedLines, OnlyThePlacesTheDayEmptiedChange) {
    // The user's own order, reversed from the automatic one, survives; the
    // injured centre's place, the traded winger's and the place of a player
    // sent down are filled, in every unit they held.
    FranchiseRoster club = RatedClub(12, 6, 3);
    LineAssignment lines;
    for (int i = 0; i < 12; ++i) lines.lines[static_cast<size_t>(i / 3)][static_cast<size_t>(i % 3)] = 112 - i;
    for (int i = 0; i < 6; ++i) lines.pairs[static_cast<size_t>(i / 2)][static_cast<size_t>(i % 2)] = 206 - i;
    lines.goalies = {302, 301};
    lines.powerPlay[0] = {112, 111, 110, 206, 205};
    lines.powerPlay[1] = {109, 108, 107, 204, 203};
    lines.penaltyKill[0] = {112, 111, 206, 205};
    lines.penaltyKill[1] = {106, 105, 204, 203};
    // The day: the centre of line 1 (on both special units) is hurt and a
    // reserve comes up for him, a winger is traded for a centre, and goalie
    // 302 is sent down.
    const auto take = [&club](uint64_t key) {
        // The key must be among the main skaters, as the result of the search is used without a
        // check. The player is copied out before the erase, which invalidates the iterator.
        const auto at = std::find_if(club.mainSkaters.begin(), club.mainSkaters.end(),
                                     [key](const FranchisePlayer& p) { return p.player.key == key; });
        FranchisePlayer p = *at;
        club.mainSkaters.erase(at);
        return p;
    };
    club.scratchedSkaters.push_back(take(111));
    club.scratchedSkaters.back().injury = Hurt(5);
    club.mainSkaters.push_back(Skater(113, LineupRole::Center, 50));
    take(106);
    club.mainSkaters.push_back(Skater(150, LineupRole::Center, 70));
    // The club's goalies stand in key order from 301, so index 1 is 302.
    club.mainGoalies.erase(club.mainGoalies.begin() + 1);
    // Settling edits the set in place, so the copy is needed to tell which places moved.
    const LineAssignment before = lines;
    SettlePlayedLines(club, lines, PlayStyle::Balanced);

    const std::vector<RosterIssue> issues = ValidateRoster(club, lines, RosterRules{});
    EXPECT_TRUE(issues.empty()) << issues.front().text;
    // The game is given the settled set this time and must dress it without a substitution of its
    // own.
    EXPECT_EQ(EvenStrengthKeys(lines), PlayedKeys(BuildGameRoster(club, 1, &lines)));
    for (size_t l = 0; l < 4; ++l)
        for (size_t s = 0; s < 3; ++s) {
            const uint64_t was = before.lines[l][s];
            if (was == 111 || was == 106) {
                EXPECT_NE(lines.lines[l][s], was);
                EXPECT_NE(lines.lines[l][s], 0u);
            } else {
                EXPECT_EQ(lines.lines[l][s], was) << "line " << l << " place " << s;
            }
        }
    // No defenceman left the club, so every pair must come through as it was.
    EXPECT_EQ(lines.pairs, before.pairs);
    EXPECT_EQ(lines.goalies[1], 301u) << "the backup who stayed keeps his place";
    EXPECT_EQ(lines.goalies[0], 303u) << "the goalie left over takes the one sent down";
    EXPECT_EQ(lines.powerPlay[0][0], 112u);
    EXPECT_NE(lines.powerPlay[0][1], 111u);
    // None of the second unit's five players left, so it stays whole although the first unit had
    // to be repaired.
    EXPECT_EQ(lines.powerPlay[1], before.powerPlay[1]);
    EXPECT_EQ(lines.penaltyKill[0][2], 206u);
    EXPECT_NE(lines.penaltyKill[1][0], 106u);
    EXPECT_NE(lines.penaltyKill[1][0], 0u);
}

TEST(PlayedLines, ASpecialUnitNeverHoldsOnePlayerTwiceOrOneOfTheWrongKind) {
    const FranchiseRoster club = RatedClub(12, 6, 2);
    LineAssignment lines;
    SettlePlayedLines(club, lines, PlayStyle::Balanced);
    // Only the first 101 is valid here; the other four places have to be filled again.
    lines.powerPlay[0] = {101, 101, 201, 102, 0};  // a repeat, a defenceman up front, a forward on the point
    SettlePlayedLines(club, lines, PlayStyle::Balanced);
    // One set serves both units, so a player standing in the two of them fails as surely as one
    // repeated within a unit.
    std::set<uint64_t> seen;
    for (const auto& unit : lines.powerPlay)
        for (size_t s = 0; s < unit.size(); ++s) {
            ASSERT_NE(unit[s], 0u);
            EXPECT_TRUE(seen.insert(unit[s]).second) << unit[s];
            // Forwards have keys from 101 and defencemen from 201, so places 0 to 2 must be below
            // 200 and places 3 and 4 above it.
            EXPECT_EQ(unit[s] >= 200, s >= 3) << unit[s] << " at place " << s;
        }
    EXPECT_EQ(lines.powerPlay[0][0], 101u);
}

TEST(PlayedLines, ASetThatNamesNobodyIsTold) {
    LineAssignment lines;
    EXPECT_FALSE(NamesAnyPlayer(lines));
    // A single key in the very last penalty-killing place is enough, so the search cannot stop at
    // the even-strength lines.
    lines.penaltyKill[1][3] = 7;
    EXPECT_TRUE(NamesAnyPlayer(lines));
}
