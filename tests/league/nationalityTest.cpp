// Tests of the nation codes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "league/nationality.h"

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
        EXPECT_TRUE(seen.insert(code).second) << code;
        EXPECT_EQ(NationalityFromCode(code), n);
    }
}

TEST(Nationality, UnknownCodesReadAsCanada) {
    for (const char* odd : {"", "---", "can", "XYZ", "CANX", " USA"}) {
        EXPECT_EQ(NationalityFromCode(odd), Nationality::CAN) << odd;
        Nationality out = Nationality::PRK;
        EXPECT_FALSE(TryNationalityFromCode(odd, out));
        EXPECT_EQ(out, Nationality::PRK);
    }
}
