// The three avatar portraits a player without a photo is shown with: a man
// and a woman skater and a goalie, head and shoulders in a jersey, drawn with
// hard edges in the game's portrait key colours (jersey, trim, skin) so that
// the recolouring finds every one of those pixels and dresses the avatar in a
// club's colours and a skin tone.
#include "assetgen/assetGen.h"
#include "assetgen/pixelSprite.h"
#include "match/art/portraitRecipe.h"

namespace assetgen {

namespace {

constexpr int kSize = 192;

constexpr Rgba Key(const Rgb& c) { return Rgba{c.r, c.g, c.b, 255}; }

constexpr Rgba kJersey = Key(kPortraitJerseyKey);
constexpr Rgba kTrim = Key(kPortraitTrimKey);
constexpr Rgba kSkin = Key(kPortraitSkinKey);
// Colours no swap touches.
constexpr Rgba kHair{58, 40, 28, 255};
constexpr Rgba kEye{24, 26, 34, 255};
constexpr Rgba kGlint{236, 240, 246, 255};
constexpr Rgba kMouth{132, 52, 50, 255};
constexpr Rgba kHelmet{232, 234, 238, 255};
constexpr Rgba kCage{150, 156, 168, 255};
constexpr Rgba kInk{16, 18, 26, 255};

enum class Figure { Man, Woman, Goalie };

// Shoulders and chest: the jersey with trim stripes over the shoulders and a
// V-collar; a goalie's pads make his shoulders broader.
void DrawJersey(PixelSprite& s, bool goalie) {
    const float rx = goalie ? 94.0f : 84.0f;
    s.Ellipse(96.0f, 200.0f, rx, 58.0f, kJersey);
    s.Rect(96.0f - rx * 0.8f, 176.0f, 96.0f + rx * 0.8f, kSize, kJersey);
    for (float side : {-1.0f, 1.0f}) {
        s.Line(96.0f + side * 44.0f, 152.0f, 96.0f + side * (rx - 10.0f), 176.0f, 9.0f, kTrim);
    }
    s.Rect(60.0f, 182.0f, 132.0f, 188.0f, kTrim);
}

void DrawNeck(PixelSprite& s) {
    s.Rect(80.0f, 116.0f, 112.0f, 160.0f, kSkin);
    s.Line(74.0f, 146.0f, 96.0f, 170.0f, 8.0f, kTrim);
    s.Line(96.0f, 170.0f, 118.0f, 146.0f, 8.0f, kTrim);
}

void DrawFace(PixelSprite& s) {
    s.Ellipse(59.0f, 90.0f, 7.0f, 11.0f, kSkin);
    s.Ellipse(133.0f, 90.0f, 7.0f, 11.0f, kSkin);
    s.Ellipse(96.0f, 88.0f, 37.0f, 44.0f, kSkin);
    for (float x : {82.0f, 110.0f}) {
        s.Line(x - 8.0f, 76.0f, x + 7.0f, 75.0f, 3.0f, kHair);
        s.Ellipse(x, 88.0f, 4.0f, 5.0f, kEye);
        s.Put(static_cast<int>(x) + 1, 86, kGlint);
    }
    s.Line(86.0f, 112.0f, 106.0f, 112.0f, 3.0f, kMouth);
}

// The part of an ellipse above a line: a helmet's dome over the head.
void EllipseAbove(PixelSprite& s, float cx, float cy, float rx, float ry, float bottom, Rgba c) {
    for (int y = static_cast<int>(cy - ry); y < static_cast<int>(bottom); ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) s.Put(x, y, c);
        }
}

void DrawAvatar(PixelSprite& s, Figure figure) {
    const bool goalie = figure == Figure::Goalie;
    if (figure == Figure::Woman) {
        // Long hair behind the head, falling to the shoulders.
        s.Ellipse(96.0f, 90.0f, 48.0f, 58.0f, kHair);
        s.Rect(48.0f, 90.0f, 66.0f, 150.0f, kHair);
        s.Rect(126.0f, 90.0f, 144.0f, 150.0f, kHair);
    }
    DrawJersey(s, goalie);
    DrawNeck(s);
    if (figure != Figure::Woman) s.Ellipse(96.0f, 74.0f, 40.0f, 36.0f, kHair);
    DrawFace(s);
    if (figure == Figure::Woman) {
        s.Ellipse(96.0f, 54.0f, 38.0f, 16.0f, kHair);  // the fringe
    } else if (goalie) {
        // The mask pushed up on the head, its cage over the forehead.
        EllipseAbove(s, 96.0f, 70.0f, 42.0f, 40.0f, 62.0f, kHelmet);
        s.Rect(54.0f, 60.0f, 138.0f, 62.0f, kInk);
        for (float x : {68.0f, 82.0f, 96.0f, 110.0f, 124.0f}) s.Line(x, 62.0f, x, 72.0f, 2.0f, kCage);
        s.Line(62.0f, 71.0f, 130.0f, 71.0f, 2.0f, kCage);
    } else {
        s.Ellipse(96.0f, 56.0f, 36.0f, 14.0f, kHair);
    }
    s.Outline(kInk);
}

void SaveAvatar(GenContext& ctx, Figure figure, const char* relative) {
    PixelSprite sprite(kSize, kSize);
    DrawAvatar(sprite, figure);
    Canvas canvas(kSize, kSize);
    sprite.BlitTo(canvas, 0, 0);
    canvas.SavePng(ctx, relative);
}

}  // namespace

VELMORA_ASSET_GENERATOR(GenerateAvatarPortraits) {
    SaveAvatar(ctx, Figure::Man, "gfx/hockey_player_avatar.png");
    SaveAvatar(ctx, Figure::Woman, "gfx/hockey_player_avatar_female.png");
    SaveAvatar(ctx, Figure::Goalie, "gfx/hockey_goalie_avatar.png");
}

}  // namespace assetgen
