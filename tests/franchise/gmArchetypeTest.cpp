// General-manager archetypes: labels, offer factors, presets and where a
// club's place in the standings puts it.
#include <gtest/gtest.h>

#include "franchise/market/gmArchetype.h"
#include "franchise/standings.h"

namespace {

Standings Table(int clubs) {
    Standings s;
    for (int i = 0; i < clubs; ++i) {
        StandingsRow row;
        row.club = "club" + std::to_string(i);
        row.wins = 100 - i;  // club0 leads
        s.rows.push_back(row);
    }
    return s;
}

// A seed for which the club is not picked as aggressive.
uint32_t CalmSeed(const Standings& s, const std::string& club) {
    for (uint32_t seed = 0;; ++seed)
        if (ArchetypeForClub(s, club, seed) != GmArchetype::Aggressive) return seed;
}

}  // namespace

TEST(GmArchetype, LabelsFactorsAndPresets) {
    struct Case {
        int value;
        const char* label;
        double factor;
        GmPersonality preset;
    } cases[] = {{0, "GOING FOR IT", 1.625, {10, -8, -10, 4, 35}},
                 {1, "REBUILDING", 0.8333333333333334, {-8, 10, 12, 2, 150}},
                 {2, "DEVELOPING", 0.6923076923076923, {-5, 10, 6, 0, 110}},
                 {3, "AGGRESSIVE", 2.0, {0, 2, 0, 14, 0}},
                 {7, "", 1.0, {0, 0, 0, 0, 100}},
                 {-1, "", 1.0, {0, 0, 0, 0, 100}}};
    for (const Case& c : cases) {
        const auto a = static_cast<GmArchetype>(c.value);
        EXPECT_STREQ(GmArchetypeLabel(a), c.label);
        EXPECT_EQ(GmOfferFactor(a), c.factor);
        const GmPersonality p = GmPersonalityFor(a);
        EXPECT_EQ(p.veteranBonus, c.preset.veteranBonus) << c.value;
        EXPECT_EQ(p.youthBonus, c.preset.youthBonus);
        EXPECT_EQ(p.pickBonus, c.preset.pickBonus);
        EXPECT_EQ(p.demand, c.preset.demand);
        EXPECT_EQ(p.contractWeight, c.preset.contractWeight);
    }
}

TEST(GmArchetype, ThirdsOfTheTableAndTheMiddleForAnAbsentClub) {
    const Standings nine = Table(9);
    const GmArchetype expected[] = {GmArchetype::GoingForIt, GmArchetype::GoingForIt, GmArchetype::GoingForIt,
                                    GmArchetype::Developing, GmArchetype::Developing, GmArchetype::Developing,
                                    GmArchetype::Rebuilding, GmArchetype::Rebuilding, GmArchetype::Rebuilding};
    for (int i = 0; i < 9; ++i) {
        const std::string club = "club" + std::to_string(i);
        EXPECT_EQ(ArchetypeForClub(nine, club, CalmSeed(nine, club)), expected[i]) << club;
    }
    // Not in the table: place n / 2 (4 of 9, the middle third).
    EXPECT_EQ(ArchetypeForClub(nine, "elsewhere", CalmSeed(nine, "elsewhere")), GmArchetype::Developing);
    // One row: place 0 is not below 1 / 3 = 0 nor 2 / 3 = 0.
    const Standings one = Table(1);
    EXPECT_EQ(ArchetypeForClub(one, "elsewhere", CalmSeed(one, "elsewhere")), GmArchetype::Rebuilding);
    // No table at all: developing, whatever the seed.
    for (uint32_t seed = 0; seed < 64; ++seed)
        EXPECT_EQ(ArchetypeForClub(Standings{}, "club0", seed), GmArchetype::Developing);
}

TEST(GmArchetype, OneSeedInEightMakesAClubAggressive) {
    const Standings table = Table(6);
    for (const char* club : {"club0", "club5", "elsewhere", ""}) {
        int aggressive = 0;
        for (uint32_t seed = 0; seed < 800; ++seed)
            aggressive += ArchetypeForClub(table, club, seed) == GmArchetype::Aggressive ? 1 : 0;
        EXPECT_EQ(aggressive, 100) << club;
    }
}

TEST(GmArchetype, APlaceIsTheRowOfTheClubInTheSortedTable) {
    // Rows out of order, level on points, wins and goals so that the club id
    // decides, and a club listed twice: the place is where Sorted puts the
    // club's first row.
    auto row = [](const std::string& club, int wins, int goalsFor, int goalsAgainst) {
        StandingsRow r;
        r.club = club;
        r.wins = wins;
        r.goalsFor = goalsFor;
        r.goalsAgainst = goalsAgainst;
        return r;
    };
    Standings table;
    table.rows = {row("d", 10, 30, 20), row("b", 12, 30, 20), row("a", 10, 30, 20), row("c", 10, 31, 21),
                  row("e", 10, 25, 20), row("b", 10, 40, 20), row("f", 12, 30, 20), row("", 10, 30, 20)};
    const std::vector<StandingsRow> sorted = table.Sorted();
    for (const char* club : {"a", "b", "c", "d", "e", "f", ""}) {
        size_t expected = 0;
        while (sorted[expected].club != club) ++expected;
        const GmTablePlace at = GmPlaceOf(table, club);
        EXPECT_EQ(at.place, expected) << "'" << club << "'";
        EXPECT_EQ(at.clubs, table.rows.size());
    }
    EXPECT_EQ(GmPlaceOf(table, "absent").place, table.rows.size() / 2);
}
