// The league table: what each of the 19 codes is, and how a code outside the
// table is read by its prefix. The season, band and money columns are pinned
// by leagueRulesTest.cpp.
#include "league/leagueTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = LeagueKind;

// The columns of one table row that this file checks. Rows are filled by position, and several
// neighbouring fields are bools, so a swapped pair compiles and only shows as a failed
// expectation.
struct Expected {
    const char* code;
    K kind;
    bool women;
    int tier;
    bool amateur;
    bool fights;
    bool twoLinePass;
    bool draftProducing;
    AgeBand ages;
    // The next farm league down, or empty at the end of the chain. From TOP_LEAGUE it leads
    // through the four farm tiers, and FARM_LEAGUE_TIER_4 has nothing below it; the women's top
    // league has no farm league.
    const char* farmBelow;
};

// The answers the rules gave before they were one table, code by code.
const std::vector<Expected>& Cases() {
    // The rows must stay in the order of LeagueOrder(), which is compared with them by index.
    static const std::vector<Expected> cases = {
        {"TOP_LEAGUE", K::Top, false, 0, false, true, false, false, {19, 35}, "FARM_LEAGUE_TIER_1"},
        {"FARM_LEAGUE_TIER_1", K::Farm, false, 1, false, true, false, false, {20, 34}, "FARM_LEAGUE_TIER_2"},
        {"FARM_LEAGUE_TIER_2", K::Farm, false, 2, false, true, false, false, {20, 34}, "FARM_LEAGUE_TIER_3"},
        {"FARM_LEAGUE_TIER_3", K::Farm, false, 3, false, true, false, false, {20, 34}, "FARM_LEAGUE_TIER_4"},
        {"FARM_LEAGUE_TIER_4", K::Farm, false, 4, false, true, false, false, {20, 34}, ""},
        {"JUNIOR_TIER_1", K::Junior, false, 1, true, true, false, true, {16, 21}, ""},
        {"JUNIOR_TIER_2", K::Junior, false, 2, true, true, false, true, {16, 21}, ""},
        {"COLLEGE_TIER_1", K::College, false, 1, true, false, false, true, {18, 24}, ""},
        {"COLLEGE_TIER_2", K::College, false, 2, true, false, false, true, {18, 24}, ""},
        {"EURO", K::Euro, false, 0, false, true, true, true, {19, 36}, ""},
        {"OTHER", K::Other, false, 0, false, true, true, false, {19, 34}, ""},
        {"WOMEN_TOP_LEAGUE", K::Top, true, 0, false, false, false, false, {19, 35}, ""},
        {"WOMEN_JUNIOR_TIER_1", K::Junior, true, 1, true, false, false, false, {15, 18}, ""},
        {"WOMEN_EURO", K::Euro, true, 0, false, false, true, true, {19, 36}, ""},
        {"WOMEN_COLLEGE_TIER_1", K::College, true, 1, true, false, false, true, {18, 24}, ""},
        {"WOMEN_COLLEGE_TIER_2", K::College, true, 2, true, false, false, true, {18, 24}, ""},
        {"WOMEN_OTHER", K::Other, true, 0, false, false, false, false, {19, 35}, ""},
        {"INTL", K::National, false, 0, false, true, true, false, {19, 35}, ""},
        {"WOMEN_INTL", K::National, true, 0, false, false, true, false, {19, 35}, ""},
    };
    return cases;
}

// Codes outside the table: the defaults, and the prefixes the rules read.
const std::vector<Expected>& UnknownCases() {
    // The columns do not all follow from the kind. "XJUNIOR" is amateur though its kind is
    // Unknown, "COLLEGE" allows fights while "COLLEGE_TIER_3" does not, and "WOMEN_JUNIOR_TIER_2"
    // is a junior league with the default ages 19 to 35. The empty code differs from
    // "NOT_A_LEAGUE" only in twoLinePass.
    static const std::vector<Expected> cases = {
        {"", K::Unknown, false, 0, false, true, false, false, {19, 35}, ""},
        {"NOT_A_LEAGUE", K::Unknown, false, 0, false, true, true, false, {19, 35}, ""},
        {"top_league", K::Unknown, false, 0, false, true, true, false, {19, 35}, ""},
        {"TOP_LEAGUE ", K::Unknown, false, 0, false, true, true, false, {19, 35}, ""},
        {"FARM_LEAGUE_TIER_9", K::Farm, false, 0, false, true, false, false, {20, 34}, ""},
        {"JUNIOR_WEST", K::Junior, false, 0, true, true, false, false, {16, 21}, ""},
        {"COLLEGE", K::College, false, 0, true, true, false, false, {18, 24}, ""},
        {"COLLEGE_TIER_3", K::College, false, 0, true, false, false, false, {18, 24}, ""},
        {"XJUNIOR", K::Unknown, false, 0, true, true, true, false, {19, 35}, ""},
        {"WOMEN_", K::Unknown, true, 0, false, false, false, false, {19, 35}, ""},
        {"WOMEN_TOP", K::Unknown, true, 0, false, false, false, false, {19, 35}, ""},
        {"WOMEN_JUNIOR_TIER_2", K::Junior, true, 0, true, false, false, false, {19, 35}, ""},
        {"WOMEN_COLLEGE_WEST", K::College, true, 0, true, false, false, false, {19, 35}, ""},
        {"WOMEN_FARM_LEAGUE", K::Unknown, true, 0, false, false, false, false, {19, 35}, ""},
    };
    return cases;
}

// Shared by the real and the unknown codes. It checks the stored columns first and then the
// answers the row works out from them, so both groups are held to the same derivations.
void ExpectRow(const Expected& e, const LeagueRow& row) {
    SCOPED_TRACE(std::string("code '") + e.code + "'");
    EXPECT_EQ(row.kind, e.kind);
    EXPECT_EQ(row.women, e.women);
    EXPECT_EQ(row.tier, e.tier);
    EXPECT_EQ(row.amateur, e.amateur);
    EXPECT_EQ(row.fights, e.fights);
    EXPECT_EQ(row.twoLinePass, e.twoLinePass);
    EXPECT_EQ(row.draftProducing, e.draftProducing);
    EXPECT_EQ(row.ages.minimum, e.ages.minimum);
    EXPECT_EQ(row.ages.maximum, e.ages.maximum);
    EXPECT_EQ(row.farmBelow, e.farmBelow);
    // The expectations from here on are computed from kind and gender, so a new row needs no extra
    // columns for them.
    const bool top = e.kind == K::Top;
    EXPECT_EQ(row.Top(), top);
    EXPECT_EQ(row.Professional(), top || e.kind == K::Farm);
    // The lower ceiling of 23 belongs to the kind Top, men's and women's alike; farm leagues get
    // 26 although they are professional too.
    EXPECT_EQ(row.RosterCeiling(), top ? 23 : 26);
    // Depends on gender alone, so even an unknown code without the prefix names TOP_LEAGUE.
    EXPECT_EQ(row.DraftLeague(), e.women ? "WOMEN_TOP_LEAGUE" : "TOP_LEAGUE");
    // Kind Unknown is not outside the world; only Other and National are.
    EXPECT_EQ(row.OutsideTheWorld(), e.kind == K::Other || e.kind == K::National);
}

}  // namespace

TEST(LeagueTable, EveryCodeHasItsRow) {
    // Must hold before the loop, which indexes LeagueOrder() by the position in Cases().
    ASSERT_EQ(LeagueOrder().size(), Cases().size());
    for (size_t i = 0; i < Cases().size(); ++i) {
        const Expected& e = Cases()[i];
        EXPECT_EQ(LeagueOrder()[i], e.code);
        const LeagueRow& row = LeagueOf(e.code);
        EXPECT_EQ(row.code, e.code);
        ExpectRow(e, row);
    }
}

TEST(LeagueTable, ACodeOutsideTheTableIsReadByItsPrefix) {
    for (const Expected& e : UnknownCases()) {
        const LeagueRow& row = LeagueOf(e.code);
        // An empty code is what tells a fallback row from a real one, whose code equals the one
        // asked for.
        EXPECT_TRUE(row.code.empty()) << e.code;
        ExpectRow(e, row);
        // Nothing of one real league, and none of its numbers.
        EXPECT_EQ(row.seasonGames, 82) << e.code;
        EXPECT_FALSE(row.mayMint) << e.code;
        EXPECT_EQ(row.skaters, RatingBand{}) << e.code;
        EXPECT_EQ(row.finances, LeagueFinances{}) << e.code;
        // Tries 8 kinds, 5 tiers and both genders. The row for "FARM_LEAGUE_TIER_9" holds kind
        // Farm, no women and tier 0, yet Is(Farm, false, 0) must be false; comparing the three
        // fields alone would not be enough.
        for (K kind : {K::Unknown, K::Top, K::Farm, K::Junior, K::College, K::Euro, K::Other, K::National})
            for (int tier = 0; tier <= 4; ++tier) {
                EXPECT_FALSE(row.Is(kind, false, tier)) << e.code;
                EXPECT_FALSE(row.Is(kind, true, tier)) << e.code;
                EXPECT_FALSE(row.IsFarmTier(tier)) << e.code;
            }
    }
}

// A round trip: the code finds the row, and the row's kind, gender and tier find the code again.
// If two leagues shared all three values, one of them would get the other's code back.
TEST(LeagueTable, KindGenderAndTierNameExactlyOneCode) {
    for (const Expected& e : Cases()) {
        const LeagueRow& row = LeagueOf(e.code);
        EXPECT_EQ(LeagueCodeOf(row.kind, row.women, row.tier), e.code);
        EXPECT_TRUE(row.Is(row.kind, row.women, row.tier)) << e.code;
        EXPECT_FALSE(row.Is(row.kind, !row.women, row.tier)) << e.code;
        // Both sides are false for a junior league of tier 1, so the tier number alone does not
        // make a farm league.
        EXPECT_EQ(row.IsFarmTier(row.tier), row.Farm()) << e.code;
    }
    EXPECT_EQ(LeagueCodeOf(K::Euro, true), "WOMEN_EURO");
    // Combinations that no league has give the empty string: there is no fifth farm tier, no
    // women's farm league and no code for Unknown.
    EXPECT_EQ(LeagueCodeOf(K::Farm, false, 5), "");
    EXPECT_EQ(LeagueCodeOf(K::Farm, true, 1), "");
    EXPECT_EQ(LeagueCodeOf(K::Unknown, false), "");
}

TEST(LeagueTable, PredicatesAnswerFromTheRow) {
    EXPECT_TRUE(LeagueIsTop("WOMEN_TOP_LEAGUE"));
    EXPECT_FALSE(LeagueIsTop("FARM_LEAGUE_TIER_1"));
    EXPECT_TRUE(LeagueIsProfessional("FARM_LEAGUE_TIER_9"));
    EXPECT_TRUE(IsWomenLeague("WOMEN_"));
    // The underscore is part of the prefix.
    EXPECT_FALSE(IsWomenLeague("WOMEN"));
    EXPECT_TRUE(IsJuniorLeague("WOMEN_JUNIOR_TIER_2"));
    EXPECT_TRUE(IsCollegeLeague("COLLEGE_TIER_3"));
    EXPECT_FALSE(IsCollegeLeague("XCOLLEGE"));
    // "XCOLLEGE" is amateur although the check above denies that it is a college league: the
    // amateur rule also finds the word later in the code, the college rule only at its start.
    EXPECT_TRUE(LeagueIsAmateur("XCOLLEGE"));
    EXPECT_FALSE(LeagueIsDraftProducing("WOMEN_JUNIOR_TIER_1"));
    // Being read as a junior league is not enough; this code has no row in the table, and its
    // fallback row produces no draft players.
    EXPECT_FALSE(LeagueIsDraftProducing("JUNIOR_TIER_3"));
    EXPECT_EQ(OrgRosterCapFor("TOP_LEAGUE"), 23);
    EXPECT_EQ(OrgRosterCapFor(""), 26);
    // A Canadian college takes its own ages whatever its code.
    EXPECT_EQ(AgeBandFor("JUNIOR_TIER_1", true).minimum, 20);
    EXPECT_EQ(AgeBandFor("JUNIOR_TIER_1", true).maximum, 24);
    EXPECT_EQ(AgeBandFor("", false).maximum, 35);
}
