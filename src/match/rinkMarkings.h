// Where the rink's markings, nets, benches, boxes and centre mark sit: one
// table of constants that the match's geometry, its drawing and the asset
// generator's rink painter all read, so the painted lines and the rules agree.
// Rink units: the standard rink is 520 across and 718 long; the rink images
// are drawn on a 519 x 620 grid that the match stretches over those units.
#pragma once

#include <array>
#include <cstdint>

namespace rink::markings {

// The image grid and the rink units it is stretched over.
inline constexpr int kGridWidth = 519;
inline constexpr int kGridHeight = 620;
inline constexpr float kRinkWidthUnits = 520.0f;
inline constexpr float kIntlRinkWidthUnits = 612.0f;
inline constexpr float kRinkLengthUnits = 718.0f;

// Along the rink (y, units): the boards at the two ends, the goal lines, the
// blue lines and the red line.
inline constexpr float kIceTopY = 42.9f;
inline constexpr float kIceBottomY = 715.7f;  // the far boards, mirrored about the red line
inline constexpr float kGoalLineY[2] = {95.0f, 663.6f};
inline constexpr float kBlueLineY[2] = {276.2f, 481.2f};
inline constexpr float kRedLineY = 378.7f;
inline constexpr float kEndDotY[2] = {154.2f, 596.45f};
inline constexpr float kNeutralDotY[2] = {315.1f, 435.5f};

// Across the rink (x, units on the standard rink; the wider rink scales each
// by its width factor): boards, centre, dot offset from the centre.
inline constexpr float kBoardsLeftX = 23.0f;
inline constexpr float kBoardsRightX = 493.0f;
inline constexpr float kCenterX = 258.0f;
inline constexpr float kDotOffsetX = 118.0f;
inline constexpr float kCornerRadius = 96.0f;

// Nets: posts this far either side of the centre (they keep their size on the
// wider rink), the cage this deep behind the goal line.
inline constexpr float kNetHalfWidth = 18.0f;
inline constexpr float kNetDepth = 22.0f;

// The two net pictures in the nets image (x, y, w, h): the top net (its cage
// above the goal line), then the bottom one.
struct GridRect {
    int x, y, w, h;
};
inline constexpr GridRect kNetSrc[2] = {{1, 6, 31, 18}, {33, 6, 29, 20}};
inline constexpr int kNetsImageWidth = 64;
inline constexpr int kNetsImageHeight = 28;

// Benches (right boards) and penalty boxes (left boards), as fractions of the
// rink image: x, width, y, height (for a box, the span its seats share).
struct GridBox {
    float x, w, y, h;
};
inline constexpr GridBox kHomeBench{0.95953757f, 0.038535655f, 0.3532258f, 0.11129034f};
inline constexpr GridBox kAwayBench{0.95953757f, 0.038535655f, 0.48225805f, 0.1080645f};
inline constexpr GridBox kHomeBox{0.0019267823f, 0.023121389f, 0.45806453f, 0.040322572f};
inline constexpr GridBox kAwayBox{0.0019267823f, 0.023121389f, 0.5596774f, 0.0387097f};
// The box doors' strips of rink image drawn over the seated skaters: x0, x1, y0, y1.
struct GridSpan {
    float x0, x1, y0, y1;
};
inline constexpr GridSpan kHomeBoxStrip{0.0019267823f, 0.02504817f, 0.42580646f, 0.45645162f};
inline constexpr GridSpan kAwayBoxStrip{0.0019267823f, 0.02504817f, 0.6f, 0.63064516f};

// Where the crowd painter leaves the seats alone (the boxes, then the
// benches), as fractions u0, u1, v0, v1 of the image.
inline constexpr GridSpan kCrowdSkipBoxes{0.0f, 0.030828517f, 0.4516129f, 0.63387096f};
inline constexpr GridSpan kCrowdSkipBenches{0.9537572f, 1.0f, 0.35f, 0.63387096f};

// The centre-ice mark: its centre on the grid and the box it is fitted into.
inline constexpr int kMarkCenterGridX = 260;
inline constexpr int kMarkCenterGridY = 325;
inline constexpr int kMarkMaxGridW = 80;
inline constexpr int kMarkMaxGridH = 52;

// The crowd's key colours in the stock rink images. Edge colours bound the
// crowd (a run of them from the image border is crowd); seat colours are the
// ones repainted in the home club's colours.
struct KeyColour {
    std::uint8_t r, g, b;
    bool seat;
};
inline constexpr std::array<KeyColour, 7> kCrowdKeys{{
    {0, 0, 34, false},
    {1, 1, 60, false},
    {36, 28, 71, true},
    {68, 67, 100, true},
    {167, 123, 145, true},
    {179, 126, 103, true},
    {179, 126, 105, true},
}};

// A rink x (units) on a rink `widthUnits` across, in grid pixels; a y likewise.
constexpr float GridX(float x, float widthUnits) { return x * static_cast<float>(kGridWidth) / widthUnits; }
constexpr float GridY(float y) { return y * static_cast<float>(kGridHeight) / kRinkLengthUnits; }

}  // namespace rink::markings
