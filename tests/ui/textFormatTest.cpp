// Money, clock and short-name texts, fitting to a width and word wrapping.
#include "ui/textFormat.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Every byte is 10 pixels wide: easy to reason about.
int TenPerByte(const std::string& s) { return static_cast<int>(s.size()) * 10; }

}  // namespace

TEST(TextFormat, MoneyLabelCoversSignsAndUnits) {
    const struct {
        long long amount;
        const char* text;
    } cases[] = {{0, "$0"},          {999, "$999K"},      {1000, "$1.0M"},  {-1, "-$1K"},
                 {-1000, "-$1.0M"},  {250, "$250K"},      {-250, "-$250K"}, {1999, "$1.9M"},
                 {12345, "$12.3M"},  {-4500, "-$4.5M"},   {LLONG_MIN, "-$9223372036854775.8M"}};
    for (const auto& c : cases) EXPECT_EQ(MoneyLabel(c.amount), c.text) << c.amount;
}

TEST(TextFormat, FormatClockTruncatesAndPads) {
    EXPECT_EQ(FormatClock(125.9f), "2:05");
    EXPECT_EQ(FormatClock(0.4f), "0:00");
    EXPECT_EQ(FormatClock(3600.0f), "60:00");
    EXPECT_EQ(FormatClock(-3.0f), "0:00");
    EXPECT_EQ(FormatClock(59.99f), "0:59");
    EXPECT_EQ(FormatClock(60.0f), "1:00");
}

TEST(TextFormat, ShortNameAbbreviatesTheFirstWordOnly) {
    EXPECT_EQ(ui::ShortName("JEAN MARC ROY"), "J. MARC ROY");
    EXPECT_EQ(ui::ShortName("ROY"), "ROY");
    EXPECT_EQ(ui::ShortName("ROY "), "ROY ");
    EXPECT_EQ(ui::ShortName(" X"), " . X");
    EXPECT_EQ(ui::ShortName("\xC3\x89MILE ROY"), "\xC3\x89. ROY");  // a two-byte first letter stays whole
}

TEST(TextFormat, ScaledRoundsHalfAwayFromZero) {
    EXPECT_EQ(ui::Scaled(28, 1080), 28);
    EXPECT_EQ(ui::Scaled(28, 720), 19);   // 18.67
    EXPECT_EQ(ui::Scaled(3, 720), 2);     // 2.0
    EXPECT_EQ(ui::Scaled(9, 720), 6);     // 6.0
    EXPECT_EQ(ui::Scaled(45, 1200), 50);  // 50.0
    EXPECT_EQ(ui::Scaled(27, 1200), 30);  // 30.0
    EXPECT_EQ(ui::Scaled(-6, 900), -5);
    EXPECT_EQ(ui::Scaled(40, 0), 40);
}

TEST(TextFormat, FitWidthShortensWithDotsOrBarePrefix) {
    EXPECT_EQ(ui::FitWidth("", 100, TenPerByte), "");
    EXPECT_EQ(ui::FitWidth("ABC", 0, TenPerByte), "");
    EXPECT_EQ(ui::FitWidth("ABC", 30, TenPerByte), "ABC");
    EXPECT_EQ(ui::FitWidth("ABCDEF", 45, TenPerByte), "AB..");
    EXPECT_EQ(ui::FitWidth("ABCDEF", 15, TenPerByte), "A");  // ".." (20) does not fit: no dots
    EXPECT_EQ(ui::FitWidth("ABCDEF", 5, TenPerByte), "");
    // A missing font measures 0: nothing is shortened.
    EXPECT_EQ(ui::FitWidth("ABCDEF", 5, [](const std::string&) { return 0; }), "ABCDEF");
}

TEST(TextFormat, FitWidthNeverSplitsACodePoint) {
    // "ÉÉÉ" is six bytes; a cut after one byte would leave a broken sequence.
    const std::string text = "\xC3\x89\xC3\x89\xC3\x89";
    const std::string fitted = ui::FitWidth(text, 55, TenPerByte);
    EXPECT_EQ(fitted, "\xC3\x89..");
}

TEST(TextFormat, WrapWordsBreaksLinesAndLongWords) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ui::WrapWords("", 100, TenPerByte), V{});
    EXPECT_EQ(ui::WrapWords("    ", 100, TenPerByte), V{});
    EXPECT_EQ(ui::WrapWords("QUIT   THE GAME?", 100, TenPerByte), (V{"QUIT THE", "GAME?"}));
    EXPECT_EQ(ui::WrapWords("AB ABCDEFGHIJ", 40, TenPerByte), (V{"AB", "ABCD", "EFGH", "IJ"}));
    // A one-byte word that does not fit stays whole.
    EXPECT_EQ(ui::WrapWords("A B", 5, TenPerByte), (V{"A", "B"}));
    // With no font every word fits: one line.
    EXPECT_EQ(ui::WrapWords("ONE TWO THREE", 1, [](const std::string&) { return 0; }), (V{"ONE TWO THREE"}));
}

TEST(TextFormat, Utf8CharLengthRejectsBrokenSequences) {
    EXPECT_EQ(ui::Utf8CharLength("A", 0), 1u);
    EXPECT_EQ(ui::Utf8CharLength("\xE2\x82\xAC", 0), 3u);
    EXPECT_EQ(ui::Utf8CharLength("\xE2\x82", 0), 1u);  // truncated
    EXPECT_EQ(ui::Utf8CharLength("\xC3" "A", 0), 1u);   // bad continuation
}
