// The texts drawn over the whole match: the banner between periods, a LAN
// client's wait for the host to drop the puck, and the banner of a LAN match
// paused by someone else.
#include <cmath>
#include <string>

#include "match/overlays/hudResolve.h"
#include "rink/screen/rinkState.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

// Lays the match's overlay texts over the frame, a veil first where the ice should recede, then
// lines centred by taking half the measured width from half the logical width. A text whose font
// slot is null is left out, and nothing is stored here between frames.
void RinkState::RenderIntermissionBanner() {
    TTF_Font* font = hudFonts[1];
    if (font == nullptr) return;
    const std::string text =
        hud::IntermissionText(model_.world.clock.endedPeriod, model_.world.clock.regulationPeriods);
    const int W = logicalWidth(), H = logicalHeight();
    ::DrawTextA(renderer_, font, text, W / 2 - TextWidth(font, text) / 2, H / 2 - 40, ui::kWhite);
}

void RinkState::RenderRemotePauseBanner() {
    const int W = logicalWidth(), H = logicalHeight();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SetDrawColour(renderer_, ui::Veil(160));
    const SDL_Rect all{0, 0, W, H};
    SDL_RenderFillRect(renderer_, &all);
    if (TTF_Font* large = hudFonts[1]) {
        const std::string text = hud::PausedByText(model_.pause.pauseRequester);
        ::DrawTextA(renderer_, large, text, W / 2 - TextWidth(large, text) / 2, H / 2 - 40, ui::kWhite);
    }
    // This line has its own font test, so it can appear without the first. It comes in at a full
    // minute: 59.9 seconds shows the first line alone, 60.0 shows both.
    if (TTF_Font* small = hudFonts[0]; small != nullptr && model_.pause.pausedSeconds >= 60.0f) {
        const std::string text = "WAITING FOR HOST TO RESUME";
        ::DrawTextA(renderer_, small, text, W / 2 - TextWidth(small, text) / 2, H / 2 + 10, ui::kGrey200);
    }
}

void RinkState::RenderNetWaiting() {
    TTF_Font* small = hudFonts[0];
    // A null small font leaves out the veil and the seat grid too, not just the two texts.
    if (small == nullptr) return;
    const int W = logicalWidth(), H = logicalHeight();
    FillRectBlended(renderer_, SDL_Rect{0, 0, W, H}, ui::Veil(200));
    // Fractions of the height are cut to whole pixels: at H = 1080, y1 is 237, d is 75, and the
    // grid starts at 237 + 75 + 108 = 420.
    const int y1 = static_cast<int>(std::trunc(static_cast<double>(H) * 0.22));
    const int d = static_cast<int>(std::trunc(static_cast<double>(H) * 0.07));
    const std::string first = "WAITING FOR THE HOST TO DROP THE PUCK";
    const std::string second = "THE PUCK DROPS WHEN THE HOST IS READY";
    ::DrawTextA(renderer_, small, first, W / 2 - TextWidth(small, first) / 2, y1, ui::kGrey235);
    ::DrawTextA(renderer_, small, second, W / 2 - TextWidth(small, second) / 2, y1 + d, ui::kGrey130);
    RenderNetSeatGrid(y1 + d + static_cast<int>(std::trunc(static_cast<double>(H) * 0.1)), false);
}
