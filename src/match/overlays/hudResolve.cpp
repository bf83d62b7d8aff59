// The heads-up layer's arithmetic: skin rectangles to pixels and the texts
// the scoreboard and the banners show.
#include "match/overlays/hudResolve.h"

#include <cmath>
#include <limits>

namespace hud {

namespace {

// Turns design-space rectangles into window pixels and builds the short strings drawn on top of
// the game. Lengths are scaled by window height, placed by anchor, and clamped to 32 bits when the
// box is built. The text helpers walk strings by UTF-8 code point, so a cut lands between
// characters and not inside one. Nothing is stored between calls; width measurement comes in from
// the caller as a function.
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

std::int32_t Saturate(std::int64_t v) { return static_cast<std::int32_t>(v < kMin ? kMin : (v > kMax ? kMax : v)); }

// Bytes of the code point that starts at text[i] (1 for a stray byte).
std::size_t CodePointBytes(const std::string& text, std::size_t i) {
    // The lead byte gives the length. 0xC0, 0xC1 and bare continuation bytes match no branch and
    // stay at 1.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (c >= 0xF0 && c <= 0xF4) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC2 && c <= 0xDF) n = 2;
    // The length check comes before the loop reads ahead, so a sequence cut off at the end of the
    // string counts as one stray byte.
    if (c >= 0xF5 || i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

bool Overlaps(const Box& a, const Box& b) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
    // Widened to 64 bits so x + w cannot overflow. The tests are strict: a box at x 0 with width
    // 10 does not overlap one starting at x 10.
    const std::int64_t ax = a.x, ay = a.y, bx = b.x, by = b.y;
    return ax < bx + b.w && bx < ax + a.w && ay < by + b.h && by < ay + a.h;
}

std::int32_t Scale(std::int64_t v, int height) {
    // Clamping first is what keeps the product below within 64 bits.
    v = v < kMin ? kMin : (v > kMax ? kMax : v);
    if (height <= 0) return Saturate(v);
    // Exact in 64 bits: |v| < 2^32 and height < 2^31, so the product fits.
    const std::int64_t num = v * static_cast<std::int64_t>(height);
    const std::int64_t q = num / 1080;
    const std::int64_t r = num % 1080;
    std::int64_t out = q;
    // Division truncates toward zero, so the remainder carries the sign. At height 720, 100 gives
    // 72000 = 66 x 1080 + 720 and rounds to 67; -100 gives -67.
    if (r * 2 >= 1080) out = q + 1;
    else if (r * 2 <= -1080) out = q - 1;
    return Saturate(out);
}

Box Resolve(const HudRect& rect, int width, int height) {
    // Widths and x offsets scale by height too, so a wider window keeps the shapes and only moves
    // the anchors.
    const std::int64_t w = Scale(rect.w, height);
    const std::int64_t h = Scale(rect.h, height);
    const std::int64_t x = Scale(rect.x, height);
    const std::int64_t y = Scale(rect.y, height);
    const int anchor = rect.anchor >= 0 && rect.anchor <= 8 ? rect.anchor : 8;
    const std::int64_t W = width;
    const std::int64_t H = height;
    std::int64_t col = 0;
    // Anchors count row by row: anchor % 3 is the column, anchor / 3 the row. With width 1920,
    // anchor 2, w 200 and x -20 at height 1080, col is 1720 and the box starts at 1700.
    if (anchor % 3 == 1) col = (W - w) / 2;
    else if (anchor % 3 == 2) col = W - w;
    std::int64_t row = 0;
    if (anchor / 3 == 1) row = (H - h) / 2;
    else if (anchor / 3 == 2) row = H - h;
    return Box{Saturate(col + x), Saturate(row + y), Saturate(w), Saturate(h)};
}

std::string ClockText(float secondsLeft) {
    // Written as a negated comparison so that NaN also gives "0:00".
    if (!(secondsLeft > 0.0f)) return "0:00";
    // Capped before the cast, because converting a float beyond the integer's range is undefined.
    const long long whole = secondsLeft >= 2.0e9f ? 2000000000LL : static_cast<long long>(secondsLeft);
    const long long s = whole % 60;
    return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

std::string PeriodText(int period, int regulationPeriods, bool decided) {
    if (decided) return "FINAL";
    if (period <= regulationPeriods) return "P" + std::to_string(period);
    if (period == regulationPeriods + 1) return "OT";
    return "OT" + std::to_string(static_cast<long long>(period) - regulationPeriods);
}

std::string LabelOr(const std::string& label, const char* fallback) { return label.empty() ? fallback : label; }

Rgb LegibleOn(Rgb c) {
    const auto lin = [](std::uint8_t v) {
        // Channels are made linear before weighting. Grey 128 comes out near 0.216, above the
        // threshold, and gets dark text.
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    return l > 0.179 ? Rgb{16, 16, 20} : Rgb{255, 255, 255};
}

std::string IntermissionText(int endedPeriod, int regulationPeriods) {
    // Periods 1 and 2 are matched before the regulation count, so they keep their own wording even
    // if regulation ends there.
    if (endedPeriod == 1) return "END OF 1ST PERIOD";
    if (endedPeriod == 2) return "END OF 2ND PERIOD";
    return endedPeriod < regulationPeriods ? "END OF PERIOD" : "END OF REGULATION";
}

std::string PausedByText(int pauserSeat) { return pauserSeat == 0 ? "PAUSED BY HOST" : "PAUSED BY ANOTHER GM"; }

std::size_t CodePointPrefix(const std::string& text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < text.size(); ++k) i += CodePointBytes(text, i);
    return i;
}

std::size_t CodePointCount(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += CodePointBytes(text, i)) ++n;
    return n;
}

// Tries ever longer prefixes and stops at the first that is too wide, calling measure once per
// step. At 10 pixels a character and maxWidth 50, "ABCDEFG" becomes "ABC..".
std::string FitWidth(const std::string& text, int maxWidth, const Measure& measure) {
    if (maxWidth <= 0) return "";
    if (measure(text) <= maxWidth) return text;
    const bool dots = measure("..") <= maxWidth;
    std::string best;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t next = i + CodePointBytes(text, i);
        const std::string prefix = text.substr(0, next);
        if (measure(dots ? prefix + ".." : prefix) > maxWidth) break;
        best = prefix;
        i = next;
    }
    return dots ? best + ".." : best;
}

}  // namespace hud
