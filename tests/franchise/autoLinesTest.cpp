// The automatic line builder on small pools.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "franchise/autoLines.h"

namespace {

// Owns the players of one test. View hands out pointers into it, so a Pool has to outlive every
// view made from it.
struct Pool {
    std::deque<Player> skaters;  // stable addresses
    std::deque<Goalie> goalies;
    // One counter serves skaters and goalies, so no two players share a key. It starts at 1
    // because key 0 stands for an empty place in a LineAssignment.
    uint64_t nextKey = 1;

    // Gives every rating the same value, so a test can rank players by one number. The returned
    // reference stays valid as more players are added, because push_back on a deque does not move
    // its elements; tests use it to change a rating afterwards or to compare keys later.
    Player& Add(LineupRole role, int rating, char hand = 'L') {
        Player p;
        p.id = static_cast<int32_t>(nextKey);
        p.key = nextKey++;
        p.role = role;
        p.hand = hand;
        for (int i = 0; i < SkaterRatings::kCount; ++i) p.ratings[i] = rating;
        skaters.push_back(p);
        return skaters.back();
    }
    Goalie& AddGoalie() {
        Goalie g;
        g.key = nextKey++;
        goalies.push_back(g);
        return goalies.back();
    }
    // Keeps the order in which players were added, which the tie-break test relies on.
    AutoLinePool View() const {
        AutoLinePool pool;
        for (const auto& p : skaters) pool.skaters.push_back(&p);
        for (const auto& g : goalies) pool.goalies.push_back(&g);
        return pool;
    }
    // A key that no skater has, 0 included, gives false. So EXPECT_TRUE on a place also proves
    // that it is filled, while EXPECT_FALSE passes on an empty one too.
    bool IsDefence(uint64_t key) const {
        for (const auto& p : skaters)
            if (p.key == key) return IsDefenceRole(p.role);
        return false;
    }
};

}  // namespace

// Even with nobody to place, the result carries the requested style and counts as a set strategy.
TEST(AutoLines, EmptyPoolStillRecordsTheStyle) {
    const LineAssignment a = GenerateLines(AutoLinePool{}, PlayStyle::Cycle, 0);
    EXPECT_EQ(a.lines[0][1], 0u);
    EXPECT_EQ(a.goalies[0], 0u);
    EXPECT_EQ(a.style, PlayStyle::Cycle);
    EXPECT_TRUE(a.strategySet);
    EXPECT_TRUE(a.customStrategy.empty());
}

TEST(AutoLines, NeverCrossesClassesAndLeavesTheLastPlacesEmpty) {
    Pool pool;
    for (int i = 0; i < 11; ++i) pool.Add(LineupRole::Center, 60 + i);
    for (int i = 0; i < 4; ++i) pool.Add(LineupRole::LeftDefence, 70 + i);
    pool.AddGoalie();
    const LineAssignment a = GenerateLines(pool.View(), PlayStyle::Balanced, 0);
    // Eleven forwards: the fourth line's right wing (filled last) stays empty.
    EXPECT_NE(a.lines[3][1], 0u);
    EXPECT_NE(a.lines[3][0], 0u);
    EXPECT_EQ(a.lines[3][2], 0u);
    // Four defencemen for six pair places: the third pair stays empty.
    EXPECT_EQ(a.pairs[2][0], 0u);
    EXPECT_EQ(a.pairs[2][1], 0u);
    std::set<uint64_t> forwards;
    // Insert reports false for a key already in the set, so a forward placed on two lines fails
    // here. The same key may still turn up in the special units.
    for (const auto& line : a.lines)
        for (uint64_t k : line)
            if (k) {
                EXPECT_FALSE(pool.IsDefence(k));
                EXPECT_TRUE(forwards.insert(k).second);  // once per phase
            }
    for (const auto& pair : a.pairs)
        for (uint64_t k : pair)
            if (k) {
                EXPECT_TRUE(pool.IsDefence(k));
            }
    for (const auto& unit : a.powerPlay) {
        // A power-play unit holds forwards in places 0 to 2 and defencemen in 3 and 4. Four
        // defencemen are just enough for the two units.
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(pool.IsDefence(unit[static_cast<size_t>(i)]));
        for (int i = 3; i < 5; ++i) EXPECT_TRUE(pool.IsDefence(unit[static_cast<size_t>(i)]));
    }
    EXPECT_TRUE(pool.IsDefence(a.penaltyKill[0][2]));
    EXPECT_FALSE(pool.IsDefence(a.penaltyKill[0][1]));
    EXPECT_EQ(a.goalies[1], 0u);
}

TEST(AutoLines, TheFourthLineEmptiesRightWingThenLeftWingThenCentre) {
    struct Case {
        int forwards;
        // The fourth line fills centre first, then left wing, then right wing. Nine forwards use
        // up three lines, the tenth is its centre, the eleventh its left wing and the twelfth its
        // right wing.
        bool leftWing, centre, rightWing;
    } cases[] = {{12, true, true, true}, {11, true, true, false}, {10, false, true, false}, {9, false, false, false}};
    for (const auto& c : cases) {
        Pool pool;
        // All are natural left wings, so centre and right wing are filled out of position; a role
        // mismatch among forwards leaves no place empty.
        for (int i = 0; i < c.forwards; ++i) pool.Add(LineupRole::LeftWing, 60 + i);
        const LineAssignment a = GenerateLines(pool.View(), PlayStyle::Balanced, 0);
        EXPECT_EQ(a.lines[3][0] != 0, c.leftWing) << c.forwards;
        EXPECT_EQ(a.lines[3][1] != 0, c.centre) << c.forwards;
        EXPECT_EQ(a.lines[3][2] != 0, c.rightWing) << c.forwards;
        // Holds even with nine forwards: the third line is complete before the fourth gets anyone.
        EXPECT_NE(a.lines[2][2], 0u) << c.forwards;
    }
}

TEST(AutoLines, BestCentreLeadsAndOneSkaterMayServeEveryPhase) {
    Pool pool;
    const Player& star = pool.Add(LineupRole::Center, 90);
    // With the star this makes twelve forwards, and six defencemen follow. The star is therefore
    // reused on merit, not for want of other skaters.
    for (int i = 0; i < 11; ++i) pool.Add(LineupRole::LeftWing, 50);
    for (int i = 0; i < 6; ++i) pool.Add(LineupRole::RightDefence, 55);
    const LineAssignment a = GenerateLines(pool.View(), PlayStyle::Balanced, 0);
    EXPECT_EQ(a.lines[0][1], star.key);
    EXPECT_EQ(a.powerPlay[0][1], star.key);
    EXPECT_EQ(a.penaltyKill[0][1], star.key);
}

TEST(AutoLines, EqualCandidatesGoToTheEarlierPoolEntry) {
    Pool pool;
    const Player& first = pool.Add(LineupRole::LeftWing, 70);
    pool.Add(LineupRole::LeftWing, 70);
    pool.Add(LineupRole::LeftWing, 70);
    const LineAssignment a = GenerateLines(pool.View(), PlayStyle::Balanced, 0);
    EXPECT_EQ(a.lines[0][1], first.key);
}

TEST(AutoLines, RightHandedSkatersAvoidTheLeftSide) {
    Pool pool;
    // Takes the centre place, so the two wings below compete for the sides alone.
    pool.Add(LineupRole::Center, 80);
    // A slightly better right-handed natural right wing loses 10 on the left wing place.
    const Player& rightWing = pool.Add(LineupRole::RightWing, 71, 'R');
    // With the 10 taken off, 71 counts as 61 on the left wing and loses to this 70.
    const Player& leftWing = pool.Add(LineupRole::LeftWing, 70, 'L');
    const LineAssignment a = GenerateLines(pool.View(), PlayStyle::Balanced, 0);
    EXPECT_EQ(a.lines[0][0], leftWing.key);
    EXPECT_EQ(a.lines[0][2], rightWing.key);

    // Both are natural right defencemen, so handedness alone puts the lower-rated one on the left.
    Pool d;
    const Player& rightD = d.Add(LineupRole::RightDefence, 71, 'R');
    const Player& leftD = d.Add(LineupRole::RightDefence, 70, 'L');
    const LineAssignment b = GenerateLines(d.View(), PlayStyle::Balanced, 0);
    EXPECT_EQ(b.pairs[0][0], leftD.key);
    EXPECT_EQ(b.pairs[0][1], rightD.key);
}

TEST(AutoLines, PowerPlayMinimumOffenseYieldsOnlyWhenNobodyElseIsLeft) {
    Pool pool;
    for (int i = 0; i < 3; ++i) pool.Add(LineupRole::Center, 62);
    // Rated 80 in everything but Offense, he would lead the first unit if no minimum applied. His
    // 59 is one below the minimum of 60 passed below.
    Player& weak = pool.Add(LineupRole::Center, 80);
    weak.ratings.Offense = 59;
    for (int i = 0; i < 4; ++i) pool.Add(LineupRole::LeftDefence, 60);
    const LineAssignment a = GenerateLines(pool.View(), PlayStyle::Balanced, 60);
    // The three centres rated 62 fill the first unit's forward places, which leaves the second
    // unit nobody but the weak one.
    for (uint64_t k : a.powerPlay[0]) EXPECT_NE(k, weak.key);
    bool onSecond = false;
    for (uint64_t k : a.powerPlay[1]) onSecond = onSecond || k == weak.key;
    EXPECT_TRUE(onSecond);  // the only forward left for the second unit
    // A minimum of 0 shuts nobody out, so the same pool now puts him at the centre of the first
    // unit.
    const LineAssignment off = GenerateLines(pool.View(), PlayStyle::Balanced, 0);
    EXPECT_EQ(off.powerPlay[0][1], weak.key);
}

// Game rosters take only the even-strength part of the builder: it must be
// the very lines, pairs and goalies the full builder gives, whatever the
// ratings, the style or the size of the pool.
TEST(AutoLines, EvenStrengthLinesAreTheFullBuildersLines) {
    // The sizes cover a surplus (14 and 8, 16 and 9), an exact fit (12 and 6), a shortage (9 and
    // 4) and a pool without forwards.
    const struct {
        int forwards, defence;
        PlayStyle style;
    } cases[] = {{14, 8, PlayStyle::Balanced}, {12, 6, PlayStyle::Forecheck}, {9, 4, PlayStyle::Trap},
                 {16, 9, PlayStyle::Cycle},    {0, 3, PlayStyle::Balanced}};
    // A fixed seed and wrapping unsigned arithmetic give the same ratings on every run. The state
    // carries on from case to case, so the cases draw different numbers.
    uint32_t state = 12345u;
    auto draw = [&state] {
        state = state * 1664525u + 1013904223u;
        // The remainder is 0 to 54, so ratings run from 40 to 94. The upper bits are used because
        // the low bits of such a generator repeat quickly.
        return 40 + static_cast<int>((state >> 16) % 55u);
    };
    for (const auto& c : cases) {
        Pool pool;
        const LineupRole forwardRoles[3] = {LineupRole::LeftWing, LineupRole::Center, LineupRole::RightWing};
        for (int i = 0; i < c.forwards + c.defence; ++i) {
            const bool defence = i >= c.forwards;
            Player& p = pool.Add(defence ? (i % 2 ? LineupRole::LeftDefence : LineupRole::RightDefence)
                                         : forwardRoles[i % 3],
                                 50, i % 4 == 0 ? 'R' : 'L');
            // Replaces the flat 50 given above with separate draws, so that a difference in how
            // the two builders weigh ratings can show.
            for (int r = 0; r < SkaterRatings::kCount; ++r) p.ratings[r] = draw();
        }
        pool.AddGoalie();
        pool.AddGoalie();
        const LineAssignment full = GenerateLines(pool.View(), c.style, 0);
        const LineAssignment even = GenerateEvenStrengthLines(pool.View(), c.style);
        EXPECT_EQ(even.lines, full.lines) << c.forwards << " forwards";
        EXPECT_EQ(even.pairs, full.pairs) << c.defence << " defence";
        EXPECT_EQ(even.goalies, full.goalies);
        EXPECT_EQ(even.style, c.style);
        // The special units stay empty here, so a caller that needs them has to use the full
        // builder.
        for (const auto& unit : even.powerPlay)
            for (uint64_t k : unit) EXPECT_EQ(k, 0u);
        for (const auto& unit : even.penaltyKill)
            for (uint64_t k : unit) EXPECT_EQ(k, 0u);
    }
}
