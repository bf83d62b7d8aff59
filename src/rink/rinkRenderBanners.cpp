// The texts drawn over the whole match: the banner between periods and the
// one of a LAN match paused by someone else.
#include <string>

#include "rink/hudResolve.h"
#include "rink/rinkState.h"
#include "ui/textDraw.h"

// Centres each text by its measured width, a little above the middle of the screen. The pause
// banner also darkens the picture beneath it, and a text whose font is missing is left out.
void RinkState::RenderIntermissionBanner() {
    TTF_Font* font = hudFonts[1];
    if (font == nullptr) return;
    const std::string text = hud::IntermissionText(endedPeriod, regulationPeriods);
    const int W = logicalWidth(), H = logicalHeight();
    ::DrawTextA(renderer_, font, text, W / 2 - TextWidth(font, text) / 2, H / 2 - 40, SDL_Color{255, 255, 255, 255});
}

void RinkState::RenderRemotePauseBanner() {
    const int W = logicalWidth(), H = logicalHeight();
    // Blending must be on for the alpha of 160 to count; without it the fill would hide the match
    // in solid black.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 160);
    const SDL_Rect all{0, 0, W, H};
    SDL_RenderFillRect(renderer_, &all);
    if (TTF_Font* large = hudFonts[1]) {
        const std::string text = hud::PausedByText(pauseRequester);
        ::DrawTextA(renderer_, large, text, W / 2 - TextWidth(large, text) / 2, H / 2 - 40, SDL_Color{255, 255, 255, 255});
    }
    // The smaller line appears only after a minute of pause, below the middle and so clear of the
    // first.
    if (TTF_Font* small = hudFonts[0]; small != nullptr && pausedSeconds >= 60.0f) {
        const std::string text = "WAITING FOR HOST TO RESUME";
        ::DrawTextA(renderer_, small, text, W / 2 - TextWidth(small, text) / 2, H / 2 + 10, SDL_Color{200, 200, 200, 255});
    }
}
