// Save text primitives: escaping round trips, splitting, strict numbers, line units.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "franchise/saveText.h"

TEST(SaveText, EscapesTheSixSeparatorBytesAndRoundTrips) {
    EXPECT_EQ(EscapeSaveField("a,b/c|d%"), "a%2Cb%2Fc%7Cd%25");
    EXPECT_EQ(EscapeSaveField("x=y"), "x=y");
    EXPECT_EQ(EscapeSaveField("line\nbreak\r"), "line%0Abreak%0D");
    EXPECT_EQ(EscapeSaveField(""), "");
    const std::string nasty = "%2C,/|\n\r%%41 é";
    EXPECT_EQ(UnescapeSaveField(EscapeSaveField(nasty)), nasty);
}

TEST(SaveText, UnescapeLeavesUnknownOrShortSequences) {
    EXPECT_EQ(UnescapeSaveField("%2C"), ",");
    EXPECT_EQ(UnescapeSaveField("%2c"), "%2c");
    EXPECT_EQ(UnescapeSaveField("%41"), "%41");
    EXPECT_EQ(UnescapeSaveField("%2"), "%2");
    EXPECT_EQ(UnescapeSaveField("%"), "%");
    EXPECT_EQ(UnescapeSaveField("%%2C"), "%,");
}

TEST(SaveText, SplitKeepsEveryEmptyField) {
    EXPECT_EQ(SeasonSplit("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(SeasonSplit("a,", ','), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(SeasonSplit(",", ','), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(SeasonSplit("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
}

TEST(SaveText, SignedParsersAcceptOnlyWholeDecimalTexts) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {{"-12", true, -12},        {"007", true, 7},        {"-0", true, 0},
                 {"2147483647", true, INT32_MAX}, {"-2147483648", false, 0}, {"2147483648", false, 0},
                 {"", false, 0},           {"-", false, 0},         {"+5", false, 0},
                 {" 5", false, 0},         {"5 ", false, 0},        {"1.0", false, 0},
                 {"--5", false, 0},        {"99999999999999999999", false, 0}};
    for (const auto& c : cases) {
        int32_t out = 77;
        EXPECT_EQ(SeasonParseInt(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : 77) << c.text;
    }
}

TEST(SaveText, SixtyFourBitParsersRejectOverflow) {
    int64_t s = 0;
    EXPECT_TRUE(SeasonParseInt64("9223372036854775807", s));
    EXPECT_EQ(s, INT64_MAX);
    EXPECT_TRUE(SeasonParseInt64("-9223372036854775807", s));
    EXPECT_EQ(s, -INT64_MAX);
    EXPECT_FALSE(SeasonParseInt64("9223372036854775808", s));
    EXPECT_FALSE(SeasonParseInt64("-9223372036854775808", s));
    uint64_t u = 0;
    EXPECT_TRUE(RosterParseUint64("18446744073709551615", u));
    EXPECT_EQ(u, UINT64_MAX);
    EXPECT_FALSE(RosterParseUint64("18446744073709551616", u));
    EXPECT_FALSE(RosterParseUint64("-1", u));
    EXPECT_FALSE(RosterParseUint64("", u));
}

TEST(SaveText, LineUnitNeedsExactlyItsIds) {
    uint64_t ids[3] = {};
    int unit = 0;
    ASSERT_TRUE(LineParseUnit("2,11,,13", 3, unit, ids));
    EXPECT_EQ(unit, 2);
    EXPECT_EQ(ids[0], 11u);
    EXPECT_EQ(ids[1], 0u);
    EXPECT_EQ(ids[2], 13u);
    for (const char* bad : {"2,11,12", "2,1,2,3,4", "33,1,2,3", ",1,2,3", "2,1,x,3", "-1,1,2,3", "2,1,+2,3"}) {
        uint64_t scratch[3] = {};
        EXPECT_FALSE(LineParseUnit(bad, 3, unit, scratch)) << bad;
    }
    EXPECT_FALSE(LineParseUnit("0", -1, unit, ids));
    EXPECT_EQ(unit, -1);
}

TEST(SaveText, KeyListWritesEmptyFieldsForZero) {
    const uint64_t ids[3] = {5, 0, 7};
    EXPECT_EQ(LineKeyList(ids, 3), ",5,,7");
    const uint64_t zeros[3] = {0, 0, 0};
    EXPECT_EQ(LineKeyList(zeros, 3), ",,,");
    EXPECT_EQ(LineKeyList(ids, 0), "");
}
