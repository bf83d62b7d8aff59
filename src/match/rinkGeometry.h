// The rink a match is played on: its size and boards for the two rink types,
// the lines, nets and faceoff dots derived from them, and how the rink image
// maps to the screen. Rink units are pixels of the rink image at width scale
// 1; x runs across the rink, y along it, growing toward the bottom net.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

enum class RinkType : std::int32_t { NorthAmerican = 0, International = 1 };

// A faceoff dot.
struct FaceoffDot {
    glm::vec2 pos{0.0f};
};

struct GoalNet {
    bool facesDown = true;
    float goalLineY = 95.0f;
    float leftPostX = 240.0f;
    float rightPostX = 276.0f;
};

inline constexpr const char* kRinkImagePath = "./assets/gfx/rinks/rink.png";
inline constexpr const char* kIntlRinkImagePath = "./assets/gfx/rinks/rink-intl.png";
inline constexpr float kIntlWidthScale = 612.0f / 520.0f;

// How a screen that lays panels over the top and the bottom of the view lets
// the camera frame the rink, in window pixels; all 0 headless, where the
// camera keeps within the rink image and centres the puck.
struct CameraFrame {
    // How far the camera may scroll above the rink's top and below its
    // bottom, so that a skater at the end boards stands clear of the panels.
    float topReserve = 0.0f;
    float bottomReserve = 0.0f;
    // How far the puck may move from the middle of the view toward the far
    // end while the camera still holds an end in view, so that the play
    // behind a net is not left under the panels when the puck is out in
    // the slot.
    float topHold = 0.0f;
    float bottomHold = 0.0f;
};

// Every member below belongs to the match record; the defaults are the North
// American rink at width scale 1 before the screen is known.
struct RinkGeometry {
    RinkType rinkType = RinkType::NorthAmerican;
    float rinkWidthFeet = 85.0f;
    float rinkLengthFeet = 200.0f;
    const char* rinkTextureKey = "rink";
    std::string rinkImagePath = kRinkImagePath;
    float rinkImageWidth = 520.0f;
    float rinkImageHeight = 718.0f;
    float rinkWidthScale = 1.0f;  // scales every x of the geometry
    float boxLineX = 23.0f;       // left boards; the penalty boxes sit along them
    float benchLineX = 493.0f;    // right boards; the benches
    float iceTopY = 42.9f;
    float iceBottomY = 718.0f;
    float cornerRadius = 96.0f;
    float centerX = 258.0f;
    float centerY = 378.7f;  // the red line
    float blueLineY[2] = {276.2f, 481.2f};
    float netY[2] = {95.0f, 663.6f};
    GoalNet nets[2] = {{true, 95.0f, 240.0f, 276.0f}, {false, 663.6f, 240.0f, 276.0f}};
    FaceoffDot centerDot{{258.0f, 378.7f}};
    // Top left, top right, bottom left, bottom right.
    FaceoffDot endDots[4] = {{{140.0f, 154.2f}}, {{376.0f, 154.2f}}, {{140.0f, 596.45f}}, {{376.0f, 596.45f}}};
    // Near the top blue line left and right, then near the bottom one.
    FaceoffDot neutralDots[4] = {{{140.0f, 315.1f}}, {{376.0f, 315.1f}}, {{140.0f, 435.5f}}, {{376.0f, 435.5f}}};
    float renderScale[2] = {1.0f, 1.0f};  // screen pixels per rink unit
    float spriteScale = 1.0f;
    float rinkPixelWidth = 0.0f;
    float rinkPixelHeight = 0.0f;
    float rinkOffsetX = 0.0f;
    float cameraY = 0.0f;  // vertical scroll in screen pixels
    CameraFrame cameraFrame;
};

// The size, image and boards of a rink type; any value other than
// International is the North American rink.
void DescribeRink(RinkGeometry& rink, RinkType type);

// Lines, nets, dots and the view for a screen of width x height pixels, from
// the description. A width or height of 0 or less lays the rink out as if the
// screen were as wide as the image, so no scale is ever 0 or negative.
void LayOutRink(RinkGeometry& rink, int width, int height);
