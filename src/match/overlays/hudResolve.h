// The arithmetic of the heads-up layer without a renderer: skin rectangles
// turned into window pixels (64-bit, saturating), the scoreboard texts, the
// legibility colour, the side labels and the banner texts, and fitting a text
// into a width by code points.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/hudTheme.h"

namespace hud {

// A window-pixel rectangle.
struct Box {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
    bool operator==(const Box&) const = default;
};

// Whether two rectangles share a pixel; an empty one shares none.
bool Overlaps(const Box& a, const Box& b);

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// A design length at window height H: round(v x H / 1080), half away from
// zero, clamped into 32 bits; v itself when H is 0 or less.
std::int32_t Scale(std::int64_t v, int height);
// The skin rectangle placed in a W x H window by its anchor (outside 0..8 it
// acts as 8, bottom-right). Every step is 64-bit; the result saturates.
Box Resolve(const HudRect& rect, int width, int height);

// "20:00", "5:07", "0:09": whole seconds left, truncated; below 0 "0:00".
std::string ClockText(float secondsLeft);
// "FINAL" once decided; else P1..Pn, then OT, OT2, OT3 ...
std::string PeriodText(int period, int regulationPeriods, bool decided);
// The label, or the fallback when it is empty.
std::string LabelOr(const std::string& label, const char* fallback);

// Dark text (16, 16, 20) on a light background, white on a dark one.
Rgb LegibleOn(Rgb background);

// The banner between periods: "END OF 1ST PERIOD", "END OF 2ND PERIOD",
// "END OF PERIOD" while below the regulation count, else "END OF REGULATION".
std::string IntermissionText(int endedPeriod, int regulationPeriods);
// "PAUSED BY HOST" for seat 0, else "PAUSED BY ANOTHER GM".
std::string PausedByText(int pauserSeat);

// Pixel width of a text in the caller's font.
using Measure = std::function<int(const std::string&)>;
// The text when it fits in maxWidth; else the longest code-point prefix that
// fits with ".." appended, followed by ".."; when not even ".." fits, the
// longest prefix that fits alone. Empty when maxWidth is 0 or less.
std::string FitWidth(const std::string& text, int maxWidth, const Measure& measure);
// The byte length of the first n code points of text (a stray byte counts as one).
std::size_t CodePointPrefix(const std::string& text, std::size_t n);
// Code points in text.
std::size_t CodePointCount(const std::string& text);

}  // namespace hud
