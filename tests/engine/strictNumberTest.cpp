// Strict whole-string number parsing.
#include "engine/strictNumber.h"

#include <gtest/gtest.h>

TEST(StrictNumber, AcceptsOnlyWholeDecimalIntegersThatFit) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Both ends of the 32-bit range are listed with their neighbours one step outside. Leading
    // zeros and "-0" pass, while a plus sign, a blank, a carriage return, a hex prefix or an
    // exponent makes the whole text fail.
    const Case cases[] = {
        {"0", true, 0},           {"5", true, 5},
        {"-5", true, -5},         {"-0", true, 0},
        {"007", true, 7},         {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0}, {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},           {"-", false, 0},
        {" 5", false, 0},         {"5 ", false, 0},
        {"+5", false, 0},         {"12abc", false, 0},
        {"5\r", false, 0},        {"--5", false, 0},
        {"0x10", false, 0},       {"1e3", false, 0},
    };
    for (const auto& c : cases) {
        // The output starts at a value no case parses to, so a refused text can be seen to leave
        // it alone.
        int32_t v = 1234;
        EXPECT_EQ(norvik::ParseStrictInt32(c.text, v), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.ok ? c.value : 1234) << '"' << c.text << '"';
    }
}

TEST(StrictNumber, SixtyFourBitLimits) {
    int64_t v = 0;
    EXPECT_TRUE(norvik::ParseStrictInt64("9223372036854775807", v));
    EXPECT_EQ(v, INT64_MAX);
    EXPECT_TRUE(norvik::ParseStrictInt64("-9223372036854775808", v));
    EXPECT_EQ(v, INT64_MIN);
    EXPECT_FALSE(norvik::ParseStrictInt64("9223372036854775808", v));
    EXPECT_FALSE(norvik::ParseStrictInt64("-9223372036854775809", v));
    // Both refused texts left the result of the last good parse in place.
    EXPECT_EQ(v, INT64_MIN);
}

TEST(StrictNumber, DigitsTakeNoSignAndStopAtTheirCeiling) {
    struct Case {
        const char* text;
        uint64_t max;
        bool ok;
        uint64_t value;
    };
    // The ceiling is inclusive: with 32 as the limit "32" passes and "33" fails. "9" against 5
    // shows that a single digit is checked too. "-0" is refused here although ParseStrictInt32
    // takes it, since this form accepts no sign at all.
    const Case cases[] = {
        {"18446744073709551615", UINT64_MAX, true, UINT64_MAX},
        {"18446744073709551616", UINT64_MAX, false, 0},
        {"007", UINT64_MAX, true, 7},
        {"32", 32, true, 32},
        {"33", 32, false, 0},
        {"9", 5, false, 0},
        {"5", 5, true, 5},
        {"-1", UINT64_MAX, false, 0},
        {"-0", UINT64_MAX, false, 0},
        {"+1", UINT64_MAX, false, 0},
        {"", UINT64_MAX, false, 0},
    };
    for (const auto& c : cases) {
        uint64_t v = 1234;
        EXPECT_EQ(norvik::ParseStrictDigits(c.text, c.max, v), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.ok ? c.value : 1234u) << '"' << c.text << '"';
    }
}
