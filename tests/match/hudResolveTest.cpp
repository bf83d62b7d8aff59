// The heads-up layer's arithmetic: skin rectangles in window pixels, the
// scoreboard texts, the legibility colour, banner texts and fitting by code
// point.
#include <gtest/gtest.h>

#include <limits>

#include "match/overlays/hudResolve.h"

namespace {

// The anchor is a plain int so that tests can pass values outside the nine valid anchors, such as
// -1 and 9.
HudRect Rect(int anchor, int x, int y, int w, int h) {
    HudRect r;
    r.anchor = anchor;
    r.x = x;
    r.y = y;
    r.w = w;
    r.h = h;
    return r;
}

// A design unit is 1/1080 of the window height: 75 * 720 / 1080 = 50. Halves round away from zero
// on both sides, so mirrored offsets stay symmetric.
TEST(HudResolve, DesignUnitsScaleToTheWindowHeightHalfAwayFromZero) {
    EXPECT_EQ(hud::Scale(75, 720), 50);
    EXPECT_EQ(hud::Scale(-3, 720), -2);
    EXPECT_EQ(hud::Scale(3, 720), 2);
    EXPECT_EQ(hud::Scale(-75, 720), -50);
    EXPECT_EQ(hud::Scale(1, 540), 1);    // 0.5 rounds away from zero
    EXPECT_EQ(hud::Scale(-1, 540), -1);
    EXPECT_EQ(hud::Scale(120, 0), 120);  // no height: design pixels
    EXPECT_EQ(hud::Scale(120, -5), 120);
}

// In the smaller window the width becomes 960 * 2 / 3 = 640, centred at (1280 - 640) / 2 = 320,
// and the top offset 8 * 2 / 3 = 5.33 rounds to 5.
TEST(HudResolve, TheBarSitsAtTopCentreOfBothWindows) {
    const HudTheme t = DefaultHudTheme();
    EXPECT_EQ(hud::Resolve(t.bar.rect, 1920, 1080), (hud::Box{480, 8, 960, 120}));
    EXPECT_EQ(hud::Resolve(t.bar.rect, 1280, 720), (hud::Box{320, 5, 640, 80}));
}

// Anchors run row by row, column = anchor % 3 and row = anchor / 3. The height of 1080 keeps the
// scale at 1, so the centre column is (1000 - 100) / 2 + 10 = 460 and the right one 1000 - 100 +
// 10 = 910. Offsets are added as they stand, so a positive one moves a right or bottom box
// outward.
TEST(HudResolve, AnchorsPickColumnAndRowAndOutOfRangeActsAsBottomRight) {
    struct Case {
        int anchor;
        hud::Box box;
    } cases[] = {
        {0, {10, 20, 100, 50}},   {1, {460, 20, 100, 50}},   {2, {910, 20, 100, 50}},
        {3, {10, 535, 100, 50}},  {4, {460, 535, 100, 50}},  {5, {910, 535, 100, 50}},
        {6, {10, 1050, 100, 50}},  {7, {460, 1050, 100, 50}},  {8, {910, 1050, 100, 50}},
        {9, {910, 1050, 100, 50}}, {-1, {910, 1050, 100, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hud::Resolve(Rect(c.anchor, 10, 20, 100, 50), 1000, 1080), c.box) << c.anchor;
}

TEST(HudResolve, HugeAndNegativeSkinSizesSaturateInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    constexpr int kMin = std::numeric_limits<std::int32_t>::min();
    // A height of 2160 doubles the design units, so the scaling itself already leaves the 32-bit
    // range.
    const hud::Box big = hud::Resolve(Rect(8, kMax, kMax, kMax, kMax), kMax, 2160);
    EXPECT_EQ(big.w, kMax);
    EXPECT_EQ(big.x, kMax);
    const hud::Box low = hud::Resolve(Rect(0, kMin, kMin, kMin, kMin), 1920, 2160);
    EXPECT_EQ(low.x, kMin);
    EXPECT_EQ(low.w, kMin);
    const hud::Box right = hud::Resolve(Rect(2, 0, 0, kMin, 10), kMax, 1080);
    EXPECT_EQ(right.x, kMax);  // W - w far beyond 32 bits
}

// The game clock rounds down, 307.9 s showing 5:07, unlike PenaltyClockText, which rounds up.
TEST(HudResolve, ClockShowsWholeSecondsLeftAndNeverBelowZero) {
    const std::pair<float, const char*> cases[] = {
        {1200.0f, "20:00"}, {307.9f, "5:07"}, {9.0f, "0:09"}, {59.9f, "0:59"}, {0.0f, "0:00"}, {-1.0f, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(hud::ClockText(seconds), text) << seconds;
}

// Overtimes are numbered from the end of regulation: period 5 of 3 is the second, "OT2", while the
// first has no number. The final flag wins over any period number.
TEST(HudResolve, PeriodTextRunsThroughOvertimesUntilFinal) {
    EXPECT_EQ(hud::PeriodText(1, 3, false), "P1");
    EXPECT_EQ(hud::PeriodText(3, 3, false), "P3");
    EXPECT_EQ(hud::PeriodText(4, 3, false), "OT");
    EXPECT_EQ(hud::PeriodText(5, 3, false), "OT2");
    EXPECT_EQ(hud::PeriodText(5, 3, true), "FINAL");
    EXPECT_EQ(hud::PeriodText(2, 3, true), "FINAL");
}

TEST(HudResolve, EmptyLabelsFallBack) {
    EXPECT_EQ(hud::LabelOr("", "AWY"), "AWY");
    EXPECT_EQ(hud::LabelOr("", "HOM"), "HOM");
    EXPECT_EQ(hud::LabelOr("CAR", "HOM"), "CAR");
}

TEST(HudResolve, LegibleTextIsDarkOnWhiteAndWhiteOnNavy) {
    EXPECT_EQ(hud::LegibleOn({255, 255, 255}), (hud::Rgb{16, 16, 20}));
    EXPECT_EQ(hud::LegibleOn({0, 0, 128}), (hud::Rgb{255, 255, 255}));
    EXPECT_EQ(hud::LegibleOn({255, 220, 0}), (hud::Rgb{16, 16, 20}));
}

TEST(HudResolve, BannerTextsBetweenPeriodsAndWhilePaused) {
    EXPECT_EQ(hud::IntermissionText(1, 3), "END OF 1ST PERIOD");
    EXPECT_EQ(hud::IntermissionText(2, 3), "END OF 2ND PERIOD");
    EXPECT_EQ(hud::IntermissionText(3, 3), "END OF REGULATION");
    EXPECT_EQ(hud::IntermissionText(4, 3), "END OF REGULATION");
    // With four regulation periods the third is not the end of regulation, and it gets the wording
    // without an ordinal.
    EXPECT_EQ(hud::IntermissionText(3, 4), "END OF PERIOD");
    EXPECT_EQ(hud::PausedByText(0), "PAUSED BY HOST");
    EXPECT_EQ(hud::PausedByText(3), "PAUSED BY ANOTHER GM");
}

// Every code point ten pixels wide.
int TenPerCodePoint(const std::string& s) { return static_cast<int>(hud::CodePointCount(s)) * 10; }

TEST(HudResolve, FittingCutsByCodePointAndEndsInTwoDots) {
    EXPECT_EQ(hud::FitWidth("PENALTY", 70, TenPerCodePoint), "PENALTY");
    // Six code points fit in 60 pixels and the dots take two of them, which leaves four letters.
    EXPECT_EQ(hud::FitWidth("PENALTY", 60, TenPerCodePoint), "PENA..");
    // Four two-byte letters: the cut never splits one.
    EXPECT_EQ(hud::FitWidth("\xC3\x89\xC3\x89\xC3\x89\xC3\x89", 30, TenPerCodePoint), "\xC3\x89..");
    EXPECT_EQ(hud::FitWidth("ABC", 15, TenPerCodePoint), "A");  // ".." alone does not fit
    EXPECT_EQ(hud::FitWidth("ABC", 0, TenPerCodePoint), "");
    EXPECT_EQ(hud::FitWidth("ABC", -4, TenPerCodePoint), "");
}

TEST(HudResolve, CodePointsCountAStrayByteAsOne) {
    // The literal is split before "b" because b is a hex digit and would otherwise be read as part
    // of the \xA9 escape.
    EXPECT_EQ(hud::CodePointCount("a\xC3\xA9" "b"), 3u);
    EXPECT_EQ(hud::CodePointCount("\xC3"), 1u);  // truncated sequence
    // The prefix length is in bytes, not code points: one code point here takes 3 bytes.
    EXPECT_EQ(hud::CodePointPrefix("\xE2\x82\xAC" "x", 1), 3u);
}

}  // namespace
