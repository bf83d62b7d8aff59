// The leading-digit number readers of the settings file and the HUD skin.
#include "engine/leadingNumber.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// For a row with ok false the value is only filler: the loops then expect the output to keep its
// starting number.
struct Case {
    const char* text;
    bool ok;
    int32_t value;
};

}  // namespace

// Digits that no longer fit are dropped, not refused and not clamped, so "2147483648" comes out
// about ten times smaller, as 214748364. Text after the digits is ignored, but at least one digit
// must follow the optional minus.
TEST(LeadingNumber, SettingsNumbersTakeAnOptionalMinusAndAtMostTenDigits) {
    const Case cases[] = {
        {"0", true, 0},
        {"50", true, 50},
        {"007", true, 7},
        {"-0", true, 0},
        {"-12", true, -12},
        {"12abc", true, 12},
        {"-12abc", true, -12},
        {"5\r", true, 5},
        {"5 6", true, 5},
        {"100000000", true, 100000000},
        {"1000000000", true, 1000000000},    // the tenth digit is taken: 100000000 does not exceed the limit
        {"1000000009", true, 1000000009},    // the largest magnitude
        {"10000000099", true, 1000000009},   // no eleventh digit
        {"-10000000099", true, -1000000009},
        {"2147483648", true, 214748364},     // nine digits: 214748364 already exceeds the limit
        {"99999999999999999999", true, 999999999},
        {"-99999999999999999999", true, -999999999},
        {"", false, 0},
        {"-", false, 0},
        {"--5", false, 0},
        {"+5", false, 0},
        {" 5", false, 0},
        {"x", false, 0},
        {"-x1", false, 0},
    };
    for (const auto& c : cases) {
        // 1234 is the value of no row, so finding it afterwards proves that a refused text left
        // the output untouched.
        int32_t v = 1234;
        EXPECT_EQ(norvik::ParseSettingsNumber(c.text, v), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.ok ? c.value : 1234) << '"' << c.text << '"';
    }
}

// Here excess digits saturate instead of being dropped. The range is symmetric: "-2147483648"
// gives -2147483647, so INT32_MIN is not produced. "0x10" reads as 0 because the x ends the
// number.
TEST(LeadingNumber, SkinIntegersTakeEitherSignAndStopAtTheLargestInt) {
    const Case cases[] = {
        {"12", true, 12},
        {"+12", true, 12},
        {"-12", true, -12},
        {"12px", true, 12},
        {"0x10", true, 0},
        {"2147483647", true, INT32_MAX},
        {"2147483648", true, INT32_MAX},
        {"99999999999999999999999999999999", true, INT32_MAX},
        {"-2147483647", true, -INT32_MAX},
        {"-2147483648", true, -INT32_MAX},
        {"-99999999999999999999999999999999", true, -INT32_MAX},
        {"", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"+-5", false, 0},
        {"-+5", false, 0},
        {" 5", false, 0},
        {"px12", false, 0},
    };
    for (const auto& c : cases) {
        int32_t v = 1234;
        EXPECT_EQ(norvik::ParseSkinInteger(c.text, v), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.ok ? c.value : 1234) << '"' << c.text << '"';
    }
}
