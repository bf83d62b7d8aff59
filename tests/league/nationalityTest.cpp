// Tests of the nation codes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "league/defaultTeamRows.h"
#include "league/nationality.h"

// Valid values run from 0 to 61. The first value past each end, 62 and -1, must give the
// placeholder and not read outside the table.
TEST(Nationality, CodesAtTheEndsAndOutOfRange) {
    EXPECT_STREQ(NationalityCode(Nationality::CAN), "CAN");
    EXPECT_STREQ(NationalityCode(static_cast<Nationality>(0)), "CAN");
    EXPECT_STREQ(NationalityCode(static_cast<Nationality>(1)), "USA");
    EXPECT_STREQ(NationalityCode(static_cast<Nationality>(29)), "NGR");
    EXPECT_STREQ(NationalityCode(static_cast<Nationality>(43)), "CHI");
    EXPECT_STREQ(NationalityCode(static_cast<Nationality>(61)), "PRK");
    EXPECT_STREQ(NationalityCode(static_cast<Nationality>(62)), "---");
    EXPECT_STREQ(NationalityCode(static_cast<Nationality>(-1)), "---");
}

TEST(Nationality, CodesAreDistinctAndRoundTrip) {
    std::set<std::string> seen;
    for (int i = 0; i < kNationalityCount; ++i) {
        const auto n = static_cast<Nationality>(i);
        const std::string code = NationalityCode(n);
        EXPECT_EQ(code.size(), 3u);
        // The insert reports false for a code already seen, so two nations sharing a code fail at
        // the second one.
        EXPECT_TRUE(seen.insert(code).second) << code;
        EXPECT_EQ(NationalityFromCode(code), n);
    }
}

TEST(Nationality, UnknownCodesReadAsCanada) {
    for (const char* odd : {"", "---", "can", "XYZ", "CANX", " USA"}) {
        EXPECT_EQ(NationalityFromCode(odd), Nationality::CAN) << odd;
        // The starting value differs from the Canada fallback, so a failed lookup that still wrote
        // to its output would show. Callers can rely on their value staying as it was.
        Nationality out = Nationality::PRK;
        EXPECT_FALSE(TryNationalityFromCode(odd, out));
        EXPECT_EQ(out, Nationality::PRK);
    }
}

TEST(Nationality, NamesAreTheBuiltInNationalTeamsNames) {
    // The cup names a nation through this table and the team list through its
    // own rows: both must say the same for every men's national team.
    int checked = 0;
    for (const clubtable::ClubRow& row : clubtable::NationsRows()) {
        const std::string id = row.teamId;
        // A search limited to position 0 matches only at the start of the id, so rows of other
        // kinds are skipped.
        if (id.rfind("intl_", 0) != 0) continue;
        Nationality n = Nationality::CAN;
        // This has to stop the test: after a failed lookup n would still be Canada and the name
        // check below would compare the wrong nation.
        ASSERT_TRUE(TryNationalityFromCode(row.abbr, n)) << id;
        EXPECT_STREQ(NationalityName(n), row.name) << id;
        ++checked;
    }
    // Without this count, a renamed id prefix or a missing row would let the loop pass while
    // checking few nations or none.
    EXPECT_EQ(checked, kNationalityCount);
    EXPECT_STREQ(NationalityName(Nationality::PRK), "North Korea");
    EXPECT_STREQ(NationalityName(static_cast<Nationality>(62)), "");
    EXPECT_STREQ(NationalityName(static_cast<Nationality>(-1)), "");
}
