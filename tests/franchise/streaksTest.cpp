// Streak figures, drawn and season streaks of a match roster, its hot group.
#include <gtest/gtest.h>

#include <climits>

#include "franchise/season/streaks.h"
#include "franchise/season/synthForm.h"
#include "simRosterFixture.h"

using simfixture::FullRoster;

namespace {

// The kind a hash gives a hot streak: the tens digit of its spread.
uint32_t KindDigit(uint32_t hash) { return ((hash * 0x9E3779B1u) >> 22) % 10u; }

// Counts upward from the given hash to the first match. The digit must be 0 to 9: no hash gives a
// larger one, and the loop would never end.
uint32_t HashWithKindDigit(uint32_t digit, uint32_t from = 0) {
    for (uint32_t h = from;; ++h)
        if (KindDigit(h) == digit) return h;
}

// Number and name are copied from the player because entries are matched to the roster by both.
// Goals and assists keep their defaults, so tests that need them set them afterwards.
SeasonFormEntry Entry(const Player& p, int grade, int kind, int points, int plusMinus) {
    SeasonFormEntry e;
    e.number = p.jersey;
    e.name = p.name;
    e.form.grade = grade;
    e.form.kind = kind;
    e.form.games = 5;
    e.form.points = points;
    e.form.plusMinus = plusMinus;
    return e;
}

}  // namespace

TEST(SynthForm, GradeZeroGivesNothing) {
    for (uint32_t h : {0u, 1u, 0xFFFFFFFFu}) EXPECT_EQ(SynthForm(0, 70, h), FormLine{});
}

// The braces of a FormLine read grade, kind, games, points, plus/minus, goals, assists. Hash 0
// gives 4 games and 5 points, split 3 and 2 with the odd point going to goals.
TEST(SynthForm, ExactFiguresOfAFewHashes) {
    // Hash 0: 4 games, k = 0, even split.
    EXPECT_EQ(SynthForm(1, 60, 0), (FormLine{1, 0, 4, 5, 0, 3, 2}));
    // (hash >> 4) mod 5 = 3 -> 7 games; k = (hash >> 12) & 7 = 5.
    const uint32_t h = (5u << 12) | (3u << 4);
    // The expected split holds only for the even kind, so the hash must first prove to be one. Its
    // points are 66 / 22 + 5 + 5 % 4 = 3 + 5 + 1 = 9, giving 5 goals and 4 assists.
    ASSERT_LE(KindDigit(h), 4u);
    EXPECT_EQ(SynthForm(2, 66, h), (FormLine{2, 0, 7, 66 / 22 + 5 + 5 % 4, 0, 5, 4}));
    // Cold: k = 5 -> d = 2, bit 12 set.
    EXPECT_EQ(SynthForm(-1, 60, h), (FormLine{-1, 0, 7, 0, -3, 0, 0}));
    // With the hash unchanged, each colder grade takes another 3 off the plus/minus: -3, -6, -9.
    // Games stay at 7, and a cold line has no points to split.
    EXPECT_EQ(SynthForm(-2, 60, h), (FormLine{-2, 0, 7, 0, -6, 0, 0}));
    EXPECT_EQ(SynthForm(-3, 60, h), (FormLine{-3, 0, 7, 0, -9, 0, 0}));
}

// The digits tried lie at the edges of each band: 0 to 4 split evenly, 5 and 6 favour goals, 7 and
// 8 favour assists, and 9 is the two-way kind.
TEST(SynthForm, HotKindsSplitThePoints) {
    struct Case {
        uint32_t digit;
        int kind;
    } cases[] = {{0, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 3}};
    for (const Case& c : cases) {
        const uint32_t h = HashWithKindDigit(c.digit);
        const FormLine f = SynthForm(3, 80, h);
        EXPECT_EQ(f.kind, c.kind) << c.digit;
        // Only one part is rounded and the other takes the rest, so the sum must hold for every
        // kind.
        EXPECT_EQ(f.goals + f.assists, f.points) << c.digit;
        const int k = static_cast<int>((h >> 12) & 7u);
        // For k = 0 this is 5 + 8 = 13. The even kind then has 7 goals, the second kind (26 + 1) /
        // 3 = 9 goals, the third as many assists, and the two-way kind 26 / 3 = 8 points with 26 /
        // 9 = 2 goals.
        const int raw = 80 / 16 + 8 + k % 5;
        switch (c.kind) {
        case 0: EXPECT_EQ(f.goals, (raw + 1) / 2); break;
        case 1: EXPECT_EQ(f.goals, (2 * raw + 1) / 3); break;
        case 2: EXPECT_EQ(f.assists, (2 * raw + 1) / 3); break;
        case 3:
            EXPECT_EQ(f.points, 2 * raw / 3);
            EXPECT_EQ(f.goals, 2 * raw / 9);
            EXPECT_EQ(f.plusMinus, k % 3 + 2 * 3 + 2);
            break;
        }
    }
}

TEST(SynthForm, RangesOverManyHashes) {
    for (uint32_t h = 0; h < 20000; h += 7) {
        const FormLine one = SynthForm(1, 60, h);
        EXPECT_GE(one.games, 4);
        EXPECT_LE(one.games, 8);
        // Two-way streaks are left out because their points are cut to two thirds, so 5 would
        // become 3 and fall below the range.
        if (one.kind != 3) {
            EXPECT_GE(one.points, 5);
            EXPECT_LE(one.points, 7);
        }
        const FormLine cold = SynthForm(-1, 60, h);
        EXPECT_TRUE(cold.plusMinus == -2 || cold.plusMinus == -3);
        EXPECT_EQ(cold.points, 0);
        EXPECT_EQ(cold.kind, 0);
        const FormLine three = SynthForm(3, 60, h);
        // At grade 3 the two-way plus/minus is k % 3 + 2 * 3 + 2, which runs from 8 to 10.
        if (three.kind == 3) {
            EXPECT_GE(three.plusMinus, 8);
            EXPECT_LE(three.plusMinus, 10);
        }
    }
}

// INT_MIN cannot be negated in an int, so the size of a grade has to be limited without
// overflowing. The line still reports the grade it was given; only its figures are those of a
// grade of 3.
TEST(SynthForm, DamagedGradesReadAsTheStrongestStreak) {
    const uint32_t h = 0x12345678u;
    FormLine low = SynthForm(INT_MIN, 60, h);
    EXPECT_EQ(low.grade, INT_MIN);
    // With the grade levelled, one comparison covers all the other figures.
    low.grade = -3;
    EXPECT_EQ(low, SynthForm(-3, 60, h));
    FormLine high = SynthForm(INT_MAX, INT_MAX, h);
    EXPECT_EQ(high.grade, INT_MAX);
    // The rating is at its maximum as well, so a sum that wrapped round would show up as negative
    // points.
    EXPECT_GT(high.points, 0);
}

TEST(ComputeStreaks, SameRosterAndSeedSameStreaks) {
    simfixture::Draws d(3);
    const Roster r = simfixture::VariedRoster("a", 0, d, true);
    for (uint32_t seed : {0u, 1u, 77u, 0xDEADBEEFu}) EXPECT_EQ(ComputeStreaks(r, seed), ComputeStreaks(r, seed));
}

// Works out each place's draw again from the seed and the id, and walks the result list alongside.
// The list must hold the streaks in roster order, skaters before goalies, with no entry for anyone
// without one.
TEST(ComputeStreaks, EntriesFollowTheDrawOfEachPlace) {
    Roster r = FullRoster("a", 10);
    SkaterAtPlace(r, 4) = Player{};  // an empty place is drawn as well
    int hot = 0, cold = 0, players = 0;
    for (uint32_t i = 1; i < 400; ++i) {
        const uint32_t seed = i * 0x01000193u;
        const RosterStreaks s = ComputeStreaks(r, seed);
        size_t next = 0;
        auto expect = [&](int32_t id, int overall) {
            const uint32_t u = seed ^ (static_cast<uint32_t>(id) * 0x9E3779B1u);
            // Of the hundred values, 0 to 14 are hot, 15 to 29 cold and the rest nothing. The
            // strength comes from higher bits: 0 to 4 give 1, 5 to 8 give 2, and 9 gives 3.
            const uint32_t v = (u >> 8) % 100;
            ++players;
            if (v >= 30) return;
            const uint32_t m = (u >> 18) % 10;
            const int magnitude = m <= 4 ? 1 : (m == 9 ? 3 : 2);
            // A failed assertion leaves only this lambda, but it does so before the list is
            // indexed past its end.
            ASSERT_LT(next, s.players.size());
            EXPECT_EQ(s.players[next].playerId, id);
            EXPECT_EQ(s.players[next].form, SynthForm(v < 15 ? magnitude : -magnitude, overall, u));
            (v < 15 ? hot : cold)++;
            ++next;
        };
        for (int i = 0; i < kRosterSkaters; ++i) expect(SkaterAtPlace(r, i).id, 60);
        for (const Goalie& g : r.goalies) expect(g.id, 60);
        // Catches surplus entries, which the walk itself would never reach.
        EXPECT_EQ(next, s.players.size());
        EXPECT_NE(s.hotPlayerId, -1);  // never an empty place
        // Both sides are booleans that must differ: either there is no cold player, or the cold
        // form has a negative grade.
        EXPECT_NE(s.coldPlayerId == -1, s.coldForm.grade < 0);
    }
    // 399 seeds times 20 places give 7980 draws. The seeds are fixed, so the shares are the same
    // on every run.
    EXPECT_NEAR(static_cast<double>(hot) / players, 0.15, 0.02);
    EXPECT_NEAR(static_cast<double>(cold) / players, 0.15, 0.02);
}

TEST(ComputeStreaks, HotAndColdPickTheStrongestSkaters) {
    const Roster r = FullRoster("a", 0);
    for (uint32_t i = 1; i < 300; ++i) {
        const uint32_t seed = i * 0x9E3779B9u;
        const RosterStreaks s = ComputeStreaks(r, seed);
        const FormLine* hot = nullptr;
        const FormLine* cold = nullptr;
        for (const PlayerForm& p : s.players) {
            // Ids start at 0 here, so an id below the skater count is a skater and 18 and 19 are
            // the goalies.
            if (p.playerId >= kRosterSkaters) continue;  // goalies are not picked
            const FormLine& f = p.form;
            auto value = [](const FormLine& x) { return x.kind == 3 ? x.plusMinus : x.points; };
            // Grade decides first, then the value of the streak's own kind. The strict comparison
            // leaves a tie with the earlier place.
            if (f.grade > 0 && (!hot || f.grade > hot->grade || (f.grade == hot->grade && value(f) > value(*hot))))
                hot = &f;
            // The cold pick goes by plus/minus alone, so a mild grade with a worse figure beats a
            // stronger one.
            if (f.grade < 0 && (!cold || f.plusMinus < cold->plusMinus)) cold = &f;
        }
        // Without a hot skater the reported form is a fallback outside the list, so there is
        // nothing here to compare it with.
        if (hot) {
            EXPECT_EQ(s.hotForm, *hot) << seed;
        }
        if (cold) {
            EXPECT_EQ(s.coldForm, *cold) << seed;
        } else {
            EXPECT_EQ(s.coldPlayerId, -1);
        }
    }
}

TEST(ComputeStreaks, NobodyHotStillGivesTheBestSkaterAStreak) {
    Roster r = FullRoster("a", 0);
    SkaterAtPlace(r, 7).ratings.Offense = 90;  // the best-rated skater, id 7
    SkaterAtPlace(r, 9).ratings.Offense = 90;  // as good, but later
    int found = 0;
    // Each skater is hot in about 15 of 100 draws, so roughly one seed in nineteen leaves all
    // eighteen without a hot streak. The upper bound only keeps the search from running on.
    for (uint32_t seed = 1; found < 5 && seed < 100000; ++seed) {
        const RosterStreaks s = ComputeStreaks(r, seed);
        bool anyHotSkater = false;
        for (const PlayerForm& p : s.players)
            if (p.playerId < kRosterSkaters && p.form.grade > 0) anyHotSkater = true;
        if (anyHotSkater) continue;
        ++found;
        EXPECT_EQ(s.hotPlayerId, 7);
        // The fallback mixes one more constant into the player's usual hash and has a fixed grade
        // of 2.
        const uint32_t u = seed ^ (7u * 0x9E3779B1u) ^ 0xA5A5u;
        EXPECT_EQ(s.hotForm, SynthForm(2, SkaterOverall(SkaterAtPlace(r, 7).ratings), u));
        for (const PlayerForm& p : s.players) EXPECT_NE(p.playerId, 7) << "the fallback form is not listed";
    }
    // Without this the test would also pass if no suitable seed ever turned up.
    EXPECT_EQ(found, 5);
}

TEST(StreaksFromForm, TakesEntriesByNumberAndNameWithoutFallback) {
    Roster r = FullRoster("a", 0);
    const Player& lw = r.lines[1][0];
    const Player& c = r.lines[1][1];
    const Player& d = r.pairs[0][0];
    // The number matches but the name does not. Were it read, its grade of 3 and 20 points would
    // take the hot pick from c.
    SeasonFormEntry wrongName = Entry(lw, 3, 0, 20, 0);
    wrongName.name = "Somebody Else";
    std::vector<SeasonFormEntry> entries = {
        wrongName,
        Entry(c, 2, 0, 6, 1),
        Entry(c, 3, 0, 9, 1),  // a second entry for the same player is not read
        Entry(lw, 0, 0, 0, 0),  // grade 0: no streak
        Entry(d, -2, 0, 4, -5),
        Entry(r.pairs[1][1], -1, 0, 0, -6),
    };
    SeasonFormEntry goalie;
    goalie.number = r.goalies[1].jersey;
    goalie.name = r.goalies[1].name;
    goalie.form.grade = -3;
    entries.push_back(goalie);
    const RosterStreaks s = StreaksFromForm(r, entries);
    // The four are c, the two defencemen and the goalie, in roster order. The goalie is listed,
    // though the cold pick below is a skater.
    ASSERT_EQ(s.players.size(), 4u);
    EXPECT_EQ(s.players[0].playerId, c.id);
    EXPECT_EQ(s.players[0].form.grade, 2);
    EXPECT_EQ(s.players[1].playerId, d.id);
    EXPECT_EQ(s.players[2].playerId, r.pairs[1][1].id);
    EXPECT_EQ(s.players[3].playerId, r.goalies[1].id);
    EXPECT_EQ(s.hotPlayerId, c.id);
    // -6 at grade -1 beats -5 at grade -2.
    EXPECT_EQ(s.coldPlayerId, r.pairs[1][1].id);  // lowest plus/minus, not lowest grade
    EXPECT_TRUE(s.hotGroup.empty());              // one hot forward is no group

    const RosterStreaks none = StreaksFromForm(r, {});
    EXPECT_TRUE(none.players.empty());
    // Recorded form leaves the hot pick empty when nobody is hot, where ComputeStreaks would make
    // up a streak for the best skater.
    EXPECT_EQ(none.hotPlayerId, -1);
    EXPECT_EQ(none.coldPlayerId, -1);
}

TEST(StreaksFromForm, EqualHotGradesGoToTheLargerValueOfEachStreaksKind) {
    Roster r = FullRoster("a", 0);
    const Player& a = r.lines[0][0];
    const Player& b = r.lines[2][0];
    const Player& c = r.lines[3][0];
    // b beats a on points; c (two-way) is compared by its plus/minus of 8.
    const RosterStreaks s = StreaksFromForm(r, {Entry(a, 2, 0, 6, 0), Entry(b, 2, 1, 7, 0), Entry(c, 2, 3, 3, 8)});
    // The values compared are 6 points for a, 7 points for b and a plus/minus of 8 for c, whose
    // own 3 points play no part.
    EXPECT_EQ(s.hotPlayerId, c.id);
    const RosterStreaks tie = StreaksFromForm(r, {Entry(a, 2, 0, 7, 0), Entry(b, 2, 1, 7, 0)});
    EXPECT_EQ(tie.hotPlayerId, a.id);  // the earlier keeps a tie
    const RosterStreaks graded = StreaksFromForm(r, {Entry(a, 1, 0, 30, 0), Entry(b, 3, 0, 1, 0)});
    // Grade comes before value: 1 point at grade 3 beats 30 points at grade 1.
    EXPECT_EQ(graded.hotPlayerId, b.id);
}

TEST(HotGroupStreak, LinesNeedTwoHotPlayersAndPairsBoth) {
    Roster r = FullRoster("a", 0);
    const auto e = [&](const Player& p, int grade, int points) { return Entry(p, grade, 0, points, 1); };
    struct Case {
        const char* what;
        std::vector<SeasonFormEntry> entries;
        bool found;
        bool pair;
        int unit;
        std::vector<int32_t> group;
    };
    // A group counts with its lowest grade and the sum of its points. In the higher-grade case the
    // pair stands at grade 2 with 2 points and beats a line at grade 1 with 18; in the next, both
    // lines stand at grade 2 and 8 points beat 6. On a full tie lines come before pairs.
    const Case cases[] = {
        {"one hot forward", {e(r.lines[0][1], 3, 9)}, false, false, -1, {}},
        {"one hot defenceman", {e(r.pairs[0][0], 3, 9)}, false, false, -1, {}},
        {"two of a line", {e(r.lines[1][0], 2, 4), e(r.lines[1][2], 1, 4)}, true, false, 1, {3, 5}},
        {"both of a pair", {e(r.pairs[2][0], 1, 2), e(r.pairs[2][1], 1, 2)}, true, true, 2, {16, 17}},
        {"higher grade wins",
         {e(r.lines[0][0], 1, 9), e(r.lines[0][1], 1, 9), e(r.pairs[1][0], 2, 1), e(r.pairs[1][1], 3, 1)},
         true, true, 1, {14, 15}},
        {"same grade, more points",
         {e(r.lines[0][0], 2, 3), e(r.lines[0][1], 2, 3), e(r.lines[3][0], 2, 4), e(r.lines[3][2], 3, 4)},
         true, false, 3, {9, 11}},
        {"same grade and points: the earlier",
         {e(r.lines[2][0], 1, 3), e(r.lines[2][1], 1, 3), e(r.pairs[0][0], 1, 3), e(r.pairs[0][1], 1, 3)},
         true, false, 2, {6, 7}},
    };
    for (const Case& c : cases) {
        const RosterStreaks s = StreaksFromForm(r, c.entries);
        const HotGroup g = HotGroupStreak(r, s);
        EXPECT_EQ(g.found, c.found) << c.what;
        // Checked even when no group is found, since the list of ids must then be empty.
        EXPECT_EQ(s.hotGroup, c.group) << c.what;
        if (!c.found) continue;
        EXPECT_EQ(g.pair, c.pair) << c.what;
        EXPECT_EQ(g.unit, c.unit) << c.what;
    }
}

TEST(HotGroupStreak, FiguresAreTheLowestGradeMostGamesAndSums) {
    Roster r = FullRoster("a", 0);
    SeasonFormEntry a = Entry(r.lines[0][0], 3, 1, 9, 2), b = Entry(r.lines[0][1], 1, 2, 4, -1),
                    c = Entry(r.lines[0][2], -2, 0, 0, -5);
    a.form.games = 4;
    b.form.games = 8;
    a.form.goals = 6;
    a.form.assists = 3;
    b.form.goals = 1;
    b.form.assists = 3;
    const RosterStreaks s = StreaksFromForm(r, {a, b, c});
    const HotGroup g = HotGroupStreak(r, s);
    ASSERT_TRUE(g.found);
    // Grade is the lower of 3 and 1, games the larger of 4 and 8, points 9 + 4, plus/minus 2 - 1,
    // goals 6 + 1 and assists 3 + 3. The kind is 0, although the two streaks are of kinds 1 and 2.
    EXPECT_EQ(g.form, (FormLine{1, 0, 8, 13, 1, 7, 6}));  // the cold linemate counts for nothing
    // A pair with an empty place is no group, however hot the other.
    Roster gap = r;
    gap.pairs[0][1] = Player{};
    const RosterStreaks p = StreaksFromForm(gap, {Entry(gap.pairs[0][0], 3, 0, 9, 9)});
    EXPECT_FALSE(HotGroupStreak(gap, p).found);
}
