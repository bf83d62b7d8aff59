// The built-in HUD skins: Broadcast (the default), and Minimal and Classic as
// small sets of overrides on top of it.
#include "engine/hudTheme.h"

// Themes store the anchor as a plain number, so it is checked before the cast: -1 and 9 both give
// BottomRight, and a switch over the result need not expect stray values.
HudAnchor EffectiveAnchor(int32_t stored) {
    if (stored < 0 || stored > 8) return HudAnchor::BottomRight;
    return static_cast<HudAnchor>(stored);
}

// The comparisons here are written out by hand. A member added to one of these structs must be
// added to its operator too, or two themes that differ only there count as equal.
bool operator==(const HudField& x, const HudField& y) {
    return x.visible == y.visible && x.x == y.x && x.y == y.y && x.font == y.font && x.align == y.align &&
           x.color == y.color && x.autoColor == y.autoColor && x.gameColor == y.gameColor;
}

// Compares the stored anchor number, not the effective one: -1 and 9 differ here although
// EffectiveAnchor turns both into BottomRight. The panel's text goes through the HudField
// comparison above.
bool operator==(const HudPanel& x, const HudPanel& y) {
    return x.visible == y.visible && x.rect.anchor == y.rect.anchor && x.rect.x == y.rect.x &&
           x.rect.y == y.rect.y && x.rect.w == y.rect.w && x.rect.h == y.rect.h && x.fill == y.fill &&
           x.image == y.image && x.minWindowWidth == y.minWindowWidth && x.teamColor == y.teamColor &&
           x.barRelative == y.barRelative && x.growLeft == y.growLeft && x.growCentered == y.growCentered &&
           x.text == y.text;
}

// A disabled cap is still compared in full, so two caps that are both off but differ in width are
// unequal.
bool operator==(const HudTeamCap& x, const HudTeamCap& y) {
    return x.enabled == y.enabled && x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h && x.shade == y.shade;
}

// The name counts as well, so a skin copied under another name is not equal to its source.
bool operator==(const HudTheme& x, const HudTheme& y) {
    return x.name == y.name && x.fontSmallPt == y.fontSmallPt && x.fontLargePt == y.fontLargePt &&
           x.fontFlankPt == y.fontFlankPt && x.bar == y.bar && x.awayCap == y.awayCap && x.homeCap == y.homeCap &&
           x.teamColors == y.teamColors && x.capFallback == y.capFallback && x.awayLabel == y.awayLabel &&
           x.awayScore == y.awayScore && x.clock == y.clock && x.period == y.period && x.homeLabel == y.homeLabel &&
           x.homeScore == y.homeScore && x.flankAway == y.flankAway && x.flankHome == y.flankHome &&
           x.lineAway == y.lineAway && x.lineHome == y.lineHome && x.penaltyAway == y.penaltyAway &&
           x.penaltyHome == y.penaltyHome && x.flankStats == y.flankStats && x.banner == y.banner &&
           x.bannerStep == y.bannerStep && x.bannerOffside == y.bannerOffside && x.bannerGoalie == y.bannerGoalie &&
           x.bannerPenalty == y.bannerPenalty && x.overlayImage == y.overlayImage;
}

namespace {

constexpr HudColor kWhite{255, 255, 255, 255};

// Leaves image, teamColor and text as HudPanel sets them; DefaultHudTheme fills the text
// afterwards with SetText. The three bools at the end are easy to swap in a call: barRelative,
// growLeft, growCentered.
HudPanel Panel(HudAnchor anchor, int32_t x, int32_t y, int32_t w, int32_t h, HudColor fill, int32_t minWindowWidth,
               bool barRelative, bool growLeft, bool growCentered) {
    HudPanel p;
    p.visible = true;
    p.rect = {static_cast<int32_t>(anchor), x, y, w, h};
    p.fill = fill;
    p.minWindowWidth = minWindowWidth;
    p.barRelative = barRelative;
    p.growLeft = growLeft;
    p.growCentered = growCentered;
    return p;
}

// Sets every member that the HudField comparison looks at, so nothing from an earlier setup of the
// field remains. The font is Small for all panel texts.
void SetText(HudField& f, int32_t x, int32_t y, HudAlign align, HudColor color, bool gameColor) {
    f.visible = true;
    f.x = x;
    f.y = y;
    f.font = static_cast<int32_t>(HudFont::Small);
    f.align = static_cast<int32_t>(align);
    f.color = color;
    f.autoColor = false;
    f.gameColor = gameColor;
}

// For the fields on the bar itself, centred in every case. gameColor isn't set and keeps the
// HudField default.
HudField ScoreField(int32_t x, int32_t y, HudFont font, HudColor color, bool autoColor) {
    HudField f;
    f.visible = true;
    f.x = x;
    f.y = y;
    f.font = static_cast<int32_t>(font);
    f.align = static_cast<int32_t>(HudAlign::Center);
    f.color = color;
    f.autoColor = autoColor;
    return f;
}

// Moves the field only; font, alignment and colour flags stay as the base theme set them.
void PlaceField(HudField& f, int32_t x, int32_t y) {
    f.x = x;
    f.y = y;
}

// Clears both flags along with setting the colour, because a field taken over from Broadcast may
// arrive with autoColor on, as the labels and scores do.
void FixedColour(HudField& f, HudColor c) {
    f.color = c;
    f.autoColor = false;
    f.gameColor = false;
}

}  // namespace

// The complete theme that the other two skins start from. A value changed here also reaches
// Minimal and Classic wherever they don't override it, for example the font sizes, the penalty
// panels and the banner colours.
HudTheme DefaultHudTheme() {
    HudTheme t;
    t.name = "Broadcast";
    t.fontSmallPt = 28;
    t.fontLargePt = 44;
    t.fontFlankPt = 16;
    t.teamColors = true;
    t.capFallback = {255, 220, 0, 255};
    t.flankStats = false;
    t.bannerStep = 34;
    t.bannerOffside = {255, 140, 40, 255};
    t.bannerGoalie = {120, 200, 255, 255};
    t.bannerPenalty = {255, 220, 0, 255};
    t.overlayImage.clear();

    t.bar = Panel(HudAnchor::TopCenter, 0, 8, 960, 120, {14, 16, 22, 235}, 0, false, false, false);
    t.flankAway = Panel(HudAnchor::TopLeft, 0, 4, 462, 76, {0, 0, 0, 150}, 1300, false, false, false);
    t.flankHome = Panel(HudAnchor::TopRight, 0, 4, 462, 76, {0, 0, 0, 150}, 1300, false, false, false);
    t.lineAway = Panel(HudAnchor::TopCenter, 0, 126, 120, 30, {0, 0, 0, 120}, 0, true, false, false);
    // The x of 960 is the bar's full width, and the banner's 480 is half of it. The y of 126 lies
    // 6 past the bar's height of 120. A skin that resizes the bar has to set these anew.
    t.lineHome = Panel(HudAnchor::TopCenter, 960, 126, 120, 30, {0, 0, 0, 120}, 0, true, true, false);
    t.penaltyAway = Panel(HudAnchor::BottomLeft, 14, -52, 200, 30, {0, 0, 0, 120}, 0, false, false, false);
    // Mirrors the away panel: the x offset changes sign and growLeft is on. The y of -52 is
    // negative because the anchor is at the bottom.
    t.penaltyHome = Panel(HudAnchor::BottomRight, -14, -52, 200, 30, {0, 0, 0, 120}, 0, false, true, false);
    t.banner = Panel(HudAnchor::TopCenter, 480, 152, 240, 32, {0, 0, 0, 190}, 0, true, false, true);

    SetText(t.bar.text, 0, 0, HudAlign::Center, kWhite, false);
    SetText(t.flankAway.text, 0, 0, HudAlign::Center, kWhite, false);
    SetText(t.flankHome.text, 0, 0, HudAlign::Center, kWhite, false);
    SetText(t.lineAway.text, 6, 6, HudAlign::Left, kWhite, true);
    SetText(t.lineHome.text, 6, 6, HudAlign::Left, kWhite, true);
    SetText(t.penaltyAway.text, 6, 6, HudAlign::Left, {255, 176, 24, 255}, false);
    SetText(t.penaltyHome.text, 6, 6, HudAlign::Left, {255, 176, 24, 255}, false);
    SetText(t.banner.text, 4, 5, HudAlign::Center, kWhite, true);

    t.awayCap = {true, 0, 0, 240, 120, 0};
    // 720 is the bar's 960 less the cap's 240, so the two caps leave 480 in the middle for clock
    // and period.
    t.homeCap = {true, 720, 0, 240, 120, 0};

    t.awayLabel = ScoreField(78, 46, HudFont::Small, kWhite, true);
    t.awayScore = ScoreField(190, 38, HudFont::Large, kWhite, true);
    t.clock = ScoreField(480, 20, HudFont::Large, kWhite, false);
    t.period = ScoreField(480, 74, HudFont::Small, {180, 190, 205, 255}, false);
    // Home positions mirror the away ones across the bar: 960 - 78 = 882 for the label and 960 -
    // 190 = 770 for the score.
    t.homeLabel = ScoreField(882, 46, HudFont::Small, kWhite, true);
    t.homeScore = ScoreField(770, 38, HudFont::Large, kWhite, true);
    return t;
}

HudTheme MinimalHudTheme() {
    HudTheme t = DefaultHudTheme();
    t.name = "Minimal";
    t.teamColors = false;
    t.bar.rect.y = 6;
    // The narrower bar sets the other positions: lineHome moves to 620, banner, clock and period
    // to 310, and the home fields mirror the away ones, 620 - 52 = 568 and 620 - 140 = 480.
    t.bar.rect.w = 620;
    t.bar.rect.h = 84;
    t.bar.fill = {0, 0, 0, 140};
    t.flankAway.visible = false;
    t.flankHome.visible = false;
    t.lineAway.rect.y = 88;
    t.lineHome.rect.x = 620;
    t.lineHome.rect.y = 88;
    t.banner.rect.x = 310;
    t.banner.rect.y = 106;
    // The caps are only switched off and keep Broadcast's geometry. The home cap's x of 720 lies
    // beyond this 620 wide bar, so turning the caps on here also needs new sizes, as in Classic.
    t.awayCap.enabled = false;
    t.homeCap.enabled = false;
    PlaceField(t.awayLabel, 52, 12);
    FixedColour(t.awayLabel, kWhite);
    PlaceField(t.awayScore, 140, 4);
    FixedColour(t.awayScore, {255, 220, 0, 255});
    PlaceField(t.clock, 310, 4);
    PlaceField(t.period, 310, 50);
    FixedColour(t.period, {190, 200, 215, 255});
    PlaceField(t.homeLabel, 568, 12);
    FixedColour(t.homeLabel, kWhite);
    PlaceField(t.homeScore, 480, 4);
    FixedColour(t.homeScore, {255, 220, 0, 255});
    return t;
}

// Unlike Minimal, this skin keeps teamColors, the caps and the autoColor of labels and scores from
// Broadcast; it changes mainly sizes and places.
HudTheme ClassicHudTheme() {
    HudTheme t = DefaultHudTheme();
    t.name = "Classic";
    t.bar.rect.y = 6;
    t.bar.rect.w = 620;
    t.bar.rect.h = 110;
    t.bar.fill = {0, 0, 0, 225};
    t.flankAway.visible = false;
    t.flankHome.visible = false;
    t.lineAway.rect.y = 114;
    t.lineHome.rect.x = 620;
    t.lineHome.rect.y = 114;
    t.banner.rect.x = 310;
    t.banner.rect.y = 132;
    t.awayCap.w = 170;
    t.awayCap.h = 110;
    // 450 is 620 - 170, which sets the home cap flush with the bar's right end. Both caps take the
    // bar's height of 110.
    t.homeCap.x = 450;
    t.homeCap.w = 170;
    t.homeCap.h = 110;
    // Label and score stand one above the other in the middle of the cap: 170 / 2 = 85 here, and
    // 450 + 85 = 535 on the home side.
    PlaceField(t.awayLabel, 85, 14);
    PlaceField(t.awayScore, 85, 50);
    PlaceField(t.clock, 310, 22);
    PlaceField(t.period, 310, 72);
    FixedColour(t.period, {190, 200, 215, 255});
    PlaceField(t.homeLabel, 535, 14);
    PlaceField(t.homeScore, 535, 50);
    return t;
}

// The names repeat those set in the three theme functions, so rename them in both places. Any
// number other than 1 or 2 gives "Broadcast", including 3, which the hudSkin setting accepts.
const char* BuiltInHudSkinName(int hudSkin) {
    switch (hudSkin) {
        case 1: return "Minimal";
        case 2: return "Classic";
        default: return "Broadcast";
    }
}
