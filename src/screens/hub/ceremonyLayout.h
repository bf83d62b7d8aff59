// Where the ceremony screen puts things, without a window: the 1080-pixel
// layout scaled to the screen, the picture and logo boxes fitted to the
// images at hand, and one frame's texts fitted to the width limit (cut at
// code points). The screen measures text and reads image sizes; this turns
// them into rectangles and strings.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "history/ceremonyScript.h"

namespace ceremony {

struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool operator==(const Box&) const = default;
};

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Colour&) const = default;
};

inline constexpr int kCaptionPt = 28;
inline constexpr int kNamePt = 52;
inline constexpr int kLinePt = 24;  // the screen's own font
inline constexpr Colour kBackdrop{10, 20, 60, 255};
inline constexpr Colour kCaptionColour{170, 170, 180, 255};
inline constexpr Colour kNameColour{255, 220, 0, 255};
inline constexpr Colour kRuleColour{255, 255, 255, 40};
inline constexpr Colour kLineColour{225, 225, 225, 255};

// The layout of one screen size: every 1080 value scaled by height / 1080 on
// its own (halves away from zero); the bare values for a height of 0 or less.
struct Layout {
    int width = 0;
    int captionTop = 0;
    Box picture;       // centred
    Box leftLogo;      // beside the picture box
    Box rightLogo;
    int nameTopWithPicture = 0;
    int nameTopEmpty = 0;
    Box rule;
    int firstLineTop = 0;
    int lineStep = 0;
    int mostLines = 1;  // 6 at 1080
    int textLimit = 1;  // the width every text is fitted to
    int overflowTop = 0;  // below the last shown row
};
Layout LayoutFor(int width, int height);

// Pixel size of an image, or of none.
struct ImageSize {
    bool present = false;
    int w = 0;  // 0 or less: the size could not be read
    int h = 0;
};

// A picture in its box: full height when narrower than tall (at the top),
// else full width (centred vertically); the box itself for an unreadable size.
Box FitPicture(const Box& box, ImageSize picture);
// A logo keeping its aspect, centred in its box; false when it would not be
// drawn (unreadable size, or 0 pixels wide or high).
bool FitLogo(const Box& box, ImageSize logo, Box& out);

struct FrameText {
    std::string text;
    int pt = kLinePt;
    int x = 0;
    int y = 0;
    Colour colour;

    bool operator==(const FrameText&) const = default;
};

struct Frame {
    bool hasPicture = false;
    Box picture;
    std::vector<Box> logos;  // where the step's logo is drawn: none, the picture box, or both sides
    Box rule;
    std::vector<FrameText> texts;  // caption, heading, lines, overflow label; empty ones left out
    int nameTop = 0;
    int shownLines = 0;
    int hiddenLines = 0;
};

// Width of a text in the font of a design size.
using Measure = std::function<int(int pt, const std::string& text)>;

// One frame of a step; step null draws the caption only.
Frame PlanFrame(const Layout& layout, const std::string& title, const ui::CeremonyStep* step, ImageSize picture,
                ImageSize logo, const Measure& measure);

// "+4 MORE".
std::string OverflowLabel(int hidden);

}  // namespace ceremony
