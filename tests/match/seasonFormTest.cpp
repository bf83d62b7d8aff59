// Season form for a match: blending the season's entries with synthesised
// form, and the synthesised figures themselves.
#include <gtest/gtest.h>

#include "franchise/season/synthForm.h"
#include "franchise/simRosterFixture.h"
#include "match/seasonForm.h"

namespace {

// Synthesised form depends on the seed, and one test below needs at least two streaking skaters
// from it, so a new value has to meet that too.
constexpr std::uint32_t kSeed = 0xC0FFEE11u;

TEST(SeasonForm, NoEntriesGiveTheSynthesisedRecord) {
    const Roster r = simfixture::FullRoster("carolina", 1);
    EXPECT_EQ(BlendStreaks(r, {}, kSeed), ComputeStreaks(r, kSeed));
}

TEST(SeasonForm, AGradeZeroEntryMeansNoStreakAndMissingPlayersKeepTheirs) {
    const Roster r = simfixture::FullRoster("carolina", 1);
    const RosterStreaks synth = ComputeStreaks(r, kSeed);
    // These point into r, which must stay alive and unchanged while they are used.
    std::vector<const Player*> streaking;
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(r, i);
        // A skater without form may give null, so the grade is read only after the check.
        const FormLine* f = FormOf(synth, p.id);
        if (f != nullptr && f->grade != 0) streaking.push_back(&p);
    }
    // Stops the test before the first two elements are read from a list that may be too short.
    ASSERT_GE(streaking.size(), 2u) << "pick another seed";
    const Player& silenced = *streaking[0];
    const Player& kept = *streaking[1];
    // The default form line has grade 0. Such an entry must remove the synthesised streak, not
    // fall back to it.
    const RosterStreaks blended = BlendStreaks(r, {SeasonFormEntry{silenced.jersey, silenced.name, FormLine{}}}, kSeed);
    EXPECT_EQ(FormOf(blended, silenced.id), nullptr);
    ASSERT_NE(FormOf(blended, kept.id), nullptr);
    // The whole line is compared, so blending must not alter any figure of a player without an
    // entry.
    EXPECT_EQ(*FormOf(blended, kept.id), *FormOf(synth, kept.id));
}

TEST(SeasonForm, EntriesMatchByNumberAndNameTogether) {
    const Roster r = simfixture::FullRoster("carolina", 1);
    const RosterStreaks synth = ComputeStreaks(r, kSeed);
    const Player& p = r.lines[2][1];
    FormLine hot{3, 1, 6, 9, 3, 6, 3};
    // Right number, wrong name: not his entry.
    const RosterStreaks wrong = BlendStreaks(r, {SeasonFormEntry{p.jersey, p.name + "x", hot}}, kSeed);
    const FormLine* own = FormOf(synth, p.id);
    const FormLine* got = FormOf(wrong, p.id);
    // Blending keeps no line of grade 0. He should therefore be missing from the result both when
    // the synthesised record lacks him and when it holds him at grade 0.
    EXPECT_EQ(got == nullptr, own == nullptr || own->grade == 0);
    if (got != nullptr && own != nullptr) {
        EXPECT_EQ(*got, *own);
    }
    const RosterStreaks right = BlendStreaks(r, {SeasonFormEntry{p.jersey, p.name, hot}}, kSeed);
    ASSERT_NE(FormOf(right, p.id), nullptr);
    // With number and name both right, the entry replaces every figure, not just the grade.
    EXPECT_EQ(*FormOf(right, p.id), hot);
}

TEST(SeasonForm, GoaliesTakeTheirEntriesToo) {
    const Roster r = simfixture::FullRoster("carolina", 1);
    FormLine cold{-3, 0, 5, 0, -8, 0, 0};
    // The second goalie is used, so looking only at the first would not pass.
    const RosterStreaks s = BlendStreaks(r, {SeasonFormEntry{r.goalies[1].jersey, r.goalies[1].name, cold}}, kSeed);
    ASSERT_NE(FormOf(s, r.goalies[1].id), nullptr);
    EXPECT_EQ(FormOf(s, r.goalies[1].id)->grade, -3);
}

TEST(SeasonForm, EmptyPlacesTakeNoEntry) {
    Roster r = simfixture::FullRoster("carolina", 1);
    r.lines[3][0] = Player{};  // id -1, jersey 0, no name
    // Number 0 and an empty name match the emptied place exactly. Only a check that the place
    // holds a player keeps id -1 out of the result.
    const RosterStreaks s = BlendStreaks(r, {SeasonFormEntry{0, "", FormLine{2, 0, 5, 7, 1, 4, 3}}}, kSeed);
    for (const PlayerForm& f : s.players) EXPECT_GE(f.playerId, 0);
}

TEST(SeasonForm, SynthesisedFigures) {
    // Grade 0 gives an empty line, whatever the seed.
    EXPECT_EQ(SynthForm(0, 60, 12345u), FormLine{});
    bool sawTwoWay = false;
    for (std::uint32_t seed = 0; seed < 4000; seed += 7) {
        const FormLine hot = SynthForm(1, 60, seed);
        EXPECT_GE(hot.games, 4);
        EXPECT_LE(hot.games, 8);
        // Kind 3 is left out because its points follow another rule, checked further down for
        // grade 3.
        if (hot.kind != 3) {
            EXPECT_GE(hot.points, 5) << seed;
            EXPECT_LE(hot.points, 7) << seed;
            EXPECT_EQ(hot.goals + hot.assists, hot.points) << seed;
        }
        const FormLine cold = SynthForm(-1, 60, seed);
        EXPECT_TRUE(cold.plusMinus == -2 || cold.plusMinus == -3) << seed;
        EXPECT_EQ(cold.points, 0);
        EXPECT_EQ(cold.kind, 0);
        const FormLine top = SynthForm(3, 90, seed);
        // Repeats the synthesiser's draw. The product wraps at 32 bits, the shift keeps the top
        // ten bits, and a remainder of 9 out of 0 to 9 picks the two-way kind.
        const std::uint32_t h = ((seed * 2654435761u) >> 22) % 10u;
        if (h == 9) {
            sawTwoWay = true;
            // Integer division gives 90 / 16 = 5, so the base starts at 13. Seeds here stay below
            // 4096, so seed >> 12 adds 0 and the points come to 26 / 3 = 8.
            const int base = 90 / 16 + 8 + static_cast<int>((seed >> 12) & 7u) % 5;
            EXPECT_EQ(top.kind, 3);
            EXPECT_EQ(top.points, 2 * base / 3);
            EXPECT_GE(top.plusMinus, 8);
            EXPECT_LE(top.plusMinus, 10);
        }
    }
    // Without this the two-way checks could pass by never having run.
    EXPECT_TRUE(sawTwoWay);
}

}  // namespace
