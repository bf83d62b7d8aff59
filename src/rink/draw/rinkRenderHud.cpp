// The scoreboard bar at the top of the match: the plate or the skin's image
// with the two club caps, the six fields, and the stacked status banners;
// with the chip drawer every HUD panel shares.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/assetStore.h"
#include "match/overlays/hudLayout.h"
#include "match/overlays/statusBanners.h"
#include "rink/draw/hudDraw.h"
#include "rink/screen/rinkState.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "match/overlays/pauseMenu.h"

namespace {

// Turns the skin's measures into pixel boxes and paints the scoreboard back to front: plate or
// image, club caps, field texts, then the stacked banners. RenderHud collects texts, colours and
// textures from the match and the skin, and passes them to free drawers that work from their
// arguments. Sizing a chip is kept apart from painting it, so the banner stack can move a box in
// between, while DrawHudChip does both at once. Plain fills share the caller's BlendedFills
// object.
SDL_Color Sdl(hud::Rgb c, Uint8 a = 255) { return SDL_Color{c.r, c.g, c.b, a}; }
hud::Rgb RgbOf(const HudColor& c) { return hud::Rgb{c.r, c.g, c.b}; }
hud::Rgb RgbOf(const std::uint8_t c[3]) { return hud::Rgb{c[0], c[1], c[2]}; }

// Boxes without a positive width and height are dropped here, so callers may pass spans that came
// out at zero or below.
void Fill(SDL_Renderer* r, BlendedFills& fills, const hud::Box& b, SDL_Color c) {
    if (b.w <= 0 || b.h <= 0) return;
    fills.Fill(r, SDL_Rect{b.x, b.y, b.w, b.h}, c);
}

// Moves c by the fraction t of its distance to toward, then cuts to a byte: Mix(100, 255, 0.45) is
// 169.75 and gives 169, Mix(100, 0, 0.5) gives 50.
std::uint8_t Mix(std::uint8_t c, double toward, double t) {
    const double v = c + (toward - c) * t;
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

}  // namespace

namespace hud {

// Keeps what follows the last slash or backslash: "skins/a/bar.png" becomes "hud_bar.png". The
// folder plays no part, so equal file names share a key. An empty name, or one ending in a slash,
// gives an empty key, which RenderHud takes as no image.
std::string ImageKey(const std::string& image) {
    const std::size_t cut = image.find_last_of("/\\");
    const std::string file = cut == std::string::npos ? image : image.substr(cut + 1);
    return file.empty() ? std::string() : "hud_" + file;
}

}  // namespace hud

// The cap's position counts from the bar's top left corner. Position and size both scale by the
// window height alone, so a wider window does not stretch the cap.
hud::Box HudCapBox(const HudTeamCap& cap, const hud::Box& bar, int height) {
    return hud::Box{bar.x + hud::Scale(cap.x, height), bar.y + hud::Scale(cap.y, height), hud::Scale(cap.w, height),
                    hud::Scale(cap.h, height)};
}

// Sizes the chip from its text, paints it and returns the box used. With no text or no renderer
// nothing is painted and the box comes back empty.
hud::Box DrawHudChip(SDL_Renderer* renderer, BlendedFills& fills, const HudPanel& panel, const hud::Box& bar,
                     SDL_Texture* image, TTF_Font* font, const std::string& text, SDL_Color colour, hud::Rgb club,
                     int height, int width) {
    if (text.empty() || renderer == nullptr) return {};
    // Never shorter than its text: a chip of the skin's height would cut it.
    const hud::Box chip =
        hud::ChipBox(panel, bar, font != nullptr ? TextWidth(font, text) : 0, FontHeight(font), height, width);
    DrawHudChipAt(renderer, fills, panel, chip, image, font, text, colour, club, height);
    return chip;
}

// Paints into a box the caller has already sized, and does not check that the text fits it. The
// club colour counts only if the panel asks for teamColor, the passed colour only if its text asks
// for gameColor.
void DrawHudChipAt(SDL_Renderer* renderer, BlendedFills& fills, const HudPanel& panel, const hud::Box& chip,
                   SDL_Texture* image, TTF_Font* font, const std::string& text, SDL_Color colour, hud::Rgb club,
                   int height) {
    if (text.empty() || renderer == nullptr) return;
    const int textW = font != nullptr ? TextWidth(font, text) : 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const hud::Rgb fill = panel.teamColor ? club : RgbOf(panel.fill);
    if (image != nullptr) {
        const SDL_Rect dst{chip.x, chip.y, chip.w, chip.h};
        SDL_RenderCopy(renderer, image, nullptr, &dst);
    } else {
        Fill(renderer, fills, chip, Sdl(fill, panel.fill.a));
    }
    // The game's colour goes before the automatic one, and that before the skin's own. Automatic
    // ink is judged against the fill colour even when an image was drawn instead. With no font the
    // chip stays, without text.
    SDL_Color ink{panel.text.color.r, panel.text.color.g, panel.text.color.b, panel.text.color.a};
    if (panel.text.gameColor) ink = colour;
    else if (panel.text.autoColor) ink = Sdl(hud::LegibleOn(fill));
    if (font == nullptr) return;
    // The sum is made in 64 bits and held within about a billion either way, so an extreme skin
    // offset cannot overflow the int.
    const int y = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(chip.y) + hud::Scale(panel.text.y, height),
                                                            -(1LL << 30), 1LL << 30));
    // text.x is an inset from the side the text is aligned to. For a chip at 100, 300 wide, inset
    // 10 and text 80 wide, x is 110 on the left and 310 on the right; centred text ignores the
    // inset and starts at 210.
    int x = chip.x + hud::Scale(panel.text.x, height);
    if (panel.text.align == 2) x = chip.x + chip.w - hud::Scale(panel.text.x, height) - textW;
    else if (panel.text.align == 1) x = chip.x + chip.w / 2 - textW / 2;
    ::DrawTextA(renderer, font, text, x, y, ink);
}

void DrawHudPlate(SDL_Renderer* renderer, BlendedFills& fills, const HudTheme& theme, const hud::Box& bar,
                  SDL_Texture* image, hud::Rgb away, hud::Rgb home, int height) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // An image stands for plate and caps together, so the club colours are not painted over it.
    if (image != nullptr) {
        const SDL_Rect dst{bar.x, bar.y, bar.w, bar.h};
        SDL_RenderCopy(renderer, image, nullptr, &dst);
        return;
    }
    // The caps are opaque and drawn over the plate: where one covers the
    // bar from top to bottom the plate would be blended only to be covered.
    std::vector<std::pair<std::int64_t, std::int64_t>> covered;
    for (const HudTeamCap* c : {&theme.awayCap, &theme.homeCap}) {
        if (!c->enabled) continue;
        const hud::Box b = HudCapBox(*c, bar, height);
        if (b.w > 0 && b.y <= bar.y && static_cast<std::int64_t>(b.y) + b.h >= static_cast<std::int64_t>(bar.y) + bar.h)
            covered.emplace_back(b.x, static_cast<std::int64_t>(b.x) + b.w);
    }
    // The sweep below needs the spans in order of their left edge.
    std::sort(covered.begin(), covered.end());
    const SDL_Color plate{theme.bar.fill.r, theme.bar.fill.g, theme.bar.fill.b, theme.bar.fill.a};
    const std::int64_t end = static_cast<std::int64_t>(bar.x) + bar.w;
    // x is the left end of what is still unpainted. For a bar from 0 to 1000 with caps over 0-200
    // and 800-1000, x moves to 200, the plate fills 200-800, x moves to 1000 and no tail is left.
    // Taking the larger of x and right keeps overlapping caps from moving it back.
    std::int64_t x = bar.x;
    for (const auto& [left, right] : covered) {
        if (left > x)
            Fill(renderer, fills, hud::Box{static_cast<int>(x), bar.y, static_cast<int>(std::min(left, end) - x), bar.h},
                 plate);
        x = std::max(x, right);
    }
    if (x < end) Fill(renderer, fills, hud::Box{static_cast<int>(x), bar.y, static_cast<int>(end - x), bar.h}, plate);
    const auto cap = [&](const HudTeamCap& c, hud::Rgb colour) {
        if (!c.enabled) return;
        const hud::Box b = HudCapBox(c, bar, height);
        Fill(renderer, fills, b, Sdl(colour));
        // A lighter strip along the top and a darker one along the bottom give the cap its relief.
        const int t = hud::Scale(4, height);
        Fill(renderer, fills, hud::Box{b.x, b.y, b.w, t},
             Sdl(hud::Rgb{Mix(colour.r, 255, 0.45), Mix(colour.g, 255, 0.45), Mix(colour.b, 255, 0.45)}));
        Fill(renderer, fills, hud::Box{b.x, b.y + b.h - t, b.w, t},
             Sdl(hud::Rgb{Mix(colour.r, 0, 0.5), Mix(colour.g, 0, 0.5), Mix(colour.b, 0, 0.5)}));
        const int e = hud::Scale(2, height);
        // The edge strip goes on the side facing the middle of the bar. The cap's position decides
        // this, not its team, so a skin may swap the caps.
        const bool leftOfCentre = b.x < bar.x + bar.w / 2;
        Fill(renderer, fills, hud::Box{leftOfCentre ? b.x + b.w - e : b.x, b.y, e, b.h}, ui::kHudCapEdge);
    };
    cap(theme.awayCap, away);
    cap(theme.homeCap, home);
}

void DrawHudFields(SDL_Renderer* renderer, const HudTheme& theme, const hud::Box& bar, const hud::Fonts& fonts,
                   const hud::ScoreboardText& text, hud::Rgb away, hud::Rgb home, int height) {
    const hud::Rgb plate = RgbOf(theme.bar.fill);
    // behind is the colour the field lies on, the club's for labels and scores and the plate's for
    // clock and period; it matters only for automatic ink.
    const auto field = [&](const HudField& f, const std::string& s, hud::Rgb behind) {
        TTF_Font* font = fonts.For(f.font);
        if (!f.visible || s.empty() || font == nullptr) return;
        const int x = bar.x + hud::Scale(f.x, height);
        const int y = bar.y + hud::Scale(f.y, height);
        const SDL_Color ink =
            f.autoColor ? Sdl(hud::LegibleOn(behind)) : SDL_Color{f.color.r, f.color.g, f.color.b, f.color.a};
        const int w = TextWidth(font, s);
        // f.x is the anchor: for x = 500 and a text 80 wide, align 1 starts at 460, align 2 at
        // 420, and other values at 500.
        const int left = f.align == 1 ? x - w / 2 : (f.align == 2 ? x - w : x);
        ::DrawTextA(renderer, font, s, left, y, ink);
    };
    field(theme.awayLabel, text.awayLabel, away);
    field(theme.awayScore, text.awayScore, away);
    field(theme.clock, text.clock, plate);
    field(theme.period, text.period, plate);
    field(theme.homeScore, text.homeScore, home);
    field(theme.homeLabel, text.homeLabel, home);
}

void RinkState::RenderHud() {
    const int W = logicalWidth(), H = logicalHeight();
    const hud::Fonts fonts{hudFonts[0], hudFonts[1], hudFonts[2]};
    // Resolved before the visibility test because the banners below use the bar's box even when
    // the bar is hidden.
    const hud::Box bar = hud::Resolve(screen_.hud.bar.rect, W, H);
    if (screen_.hud.bar.visible) {
        SDL_Texture* image = nullptr;
        // The bar's own image goes before the overlay image. If neither yields a texture, image
        // stays null and DrawHudPlate fills the plate and caps itself.
        const std::string key = hud::ImageKey(!screen_.hud.bar.image.empty() ? screen_.hud.bar.image
                                                                                   : screen_.hud.overlayImage);
        if (!key.empty() && store_ != nullptr) image = store_->GetTexture(key);
        DrawHudPlate(renderer_, hudFills, screen_.hud, bar, image, RgbOf(screen_.awayHudColor),
                     RgbOf(screen_.homeHudColor), H);
        hud::ScoreboardText t;
        t.awayLabel = rink::AbbrOf(model_.setup, false);
        t.homeLabel = rink::AbbrOf(model_.setup, true);
        t.awayScore = std::to_string(model_.world.clock.awayScore);
        t.homeScore = std::to_string(model_.world.clock.homeScore);
        t.clock = hud::ClockText(model_.world.clock.seconds);
        t.period = hud::PeriodText(model_.world.clock.period, model_.world.clock.regulationPeriods,
                                   model_.world.clock.gameOver || model_.postGame.on);
        DrawHudFields(renderer_, screen_.hud, bar, fonts, t, RgbOf(screen_.awayHudColor),
                      RgbOf(screen_.homeHudColor), H);
    }
    // Status banners, stacked downwards.
    if (!screen_.hud.banner.visible) return;
    TTF_Font* font = fonts.For(screen_.hud.banner.text.font);
    SDL_Texture* image = nullptr;
    const std::string key = hud::ImageKey(screen_.hud.banner.image);
    if (!key.empty() && store_ != nullptr) image = store_->GetTexture(key);
    int k = 0;
    const int room = W - hud::Scale(80, H);
    // The stack hangs below the line chips, so no banner covers them.
    const hud::BannerStack stack = hud::BannerStackFor(
        screen_.hud, FontHeight(fonts.For(screen_.hud.lineAway.text.font)), FontHeight(font), W, H);
    // k counts banners actually drawn, so one whose text is empty, or is empty once fitted, leaves
    // no gap in the stack.
    const auto banner = [&](const std::string& text, const HudColor& c) {
        if (text.empty()) return;
        const std::string fitted =
            hud::FitWidth(text, room, [&](const std::string& s) { return font != nullptr ? TextWidth(font, s) : 0; });
        if (fitted.empty()) return;
        const HudPanel& panel = screen_.hud.banner;
        hud::Box chip = hud::ChipBox(panel, bar, font != nullptr ? TextWidth(font, fitted) : 0, FontHeight(font), H, W);
        // The stack replaces the height ChipBox chose: with firstTop 100 and step 40, the third
        // banner (k = 2) hangs at 180. The 64-bit product and the clamp keep it in range.
        chip.y = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            static_cast<std::int64_t>(stack.firstTop) + static_cast<std::int64_t>(k) * stack.step, 0, 1LL << 30));
        DrawHudChipAt(renderer_, hudFills, panel, chip, image, font, fitted, SDL_Color{c.r, c.g, c.b, c.a},
                      RgbOf(screen_.awayHudColor), H);
        ++k;
    };
    for (const rink::StatusBanner& b : rink::StatusBannersOf(model_)) {
        switch (b.kind) {
            case rink::StatusBannerKind::DelayedOffside: banner(b.text, screen_.hud.bannerOffside); break;
            case rink::StatusBannerKind::Penalty: banner(b.text, screen_.hud.bannerPenalty); break;
            case rink::StatusBannerKind::GoalieChange: banner(b.text, screen_.hud.bannerGoalie); break;
        }
    }
}
