// The HUD skin: where the match's heads-up panels sit, how big the HUD fonts
// are and what colours they use, plus the three built-in skins. All positions
// are 1080p design pixels; drawing scales them to the real window.
#pragma once

#include <cstdint>
#include <string>

struct HudColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
};

inline bool operator==(const HudColor& x, const HudColor& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

// Anchor points of the window: column = anchor % 3, row = anchor / 3.
enum class HudAnchor : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MidLeft = 3,
    MidCenter = 4,
    MidRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

struct HudRect {
    int32_t anchor = static_cast<int32_t>(HudAnchor::TopCenter);  // outside 0..8 counts as bottom-right
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

// The anchor a stored value stands for: anything outside 0..8 is bottom-right.
HudAnchor EffectiveAnchor(int32_t stored);

enum class HudFont : int32_t { Small = 0, Large = 1, Flank = 2 };
enum class HudAlign : int32_t { Left = 0, Center = 1, Right = 2 };

struct HudField {
    bool visible = true;
    int32_t x = 0;
    int32_t y = 0;
    int32_t font = static_cast<int32_t>(HudFont::Small);
    int32_t align = static_cast<int32_t>(HudAlign::Center);
    HudColor color{255, 255, 255, 255};
    bool autoColor = false;  // black or white, whichever reads on the club colour behind
    bool gameColor = false;  // the colour comes from what the field shows
};

struct HudPanel {
    bool visible = true;
    HudRect rect;
    HudColor fill{0, 0, 0, 160};
    std::string image;           // PNG in the custom HUD folder; empty = plate from fill
    int32_t minWindowWidth = 0;  // drawn only on windows at least this wide
    bool teamColor = false;
    bool barRelative = false;
    bool growLeft = false;
    bool growCentered = false;
    HudField text;
};

struct HudTeamCap {
    bool enabled = true;
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    int32_t shade = 0;
};

struct HudTheme {
    std::string name;
    int32_t fontSmallPt = 28;
    int32_t fontLargePt = 44;
    int32_t fontFlankPt = 16;
    HudPanel bar;
    HudTeamCap awayCap;
    HudTeamCap homeCap;
    bool teamColors = true;
    HudColor capFallback{255, 220, 0, 255};
    HudField awayLabel;
    HudField awayScore;
    HudField clock;
    HudField period;
    HudField homeLabel;
    HudField homeScore;
    HudPanel flankAway;
    HudPanel flankHome;
    HudPanel lineAway;
    HudPanel lineHome;
    HudPanel penaltyAway;
    HudPanel penaltyHome;
    bool flankStats = false;
    HudPanel banner;
    int32_t bannerStep = 34;
    HudColor bannerOffside{255, 140, 40, 255};
    HudColor bannerGoalie{120, 200, 255, 255};
    HudColor bannerPenalty{255, 220, 0, 255};
    std::string overlayImage;
};

bool operator==(const HudField& x, const HudField& y);
bool operator==(const HudPanel& x, const HudPanel& y);
bool operator==(const HudTeamCap& x, const HudTeamCap& y);
bool operator==(const HudTheme& x, const HudTheme& y);

// The built-in "Broadcast" skin.
HudTheme DefaultHudTheme();
// The built-in "Minimal" and "Classic" skins: Broadcast with their overrides.
HudTheme MinimalHudTheme();
HudTheme ClassicHudTheme();

// The skin names the settings page shows for the hudSkin values 0..2.
const char* BuiltInHudSkinName(int hudSkin);
