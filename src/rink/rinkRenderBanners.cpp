// The texts drawn over the whole match: the pregame board that introduces
// the game, the banner between periods and the one of a LAN match paused by
// someone else.
#include <string>

#include "rink/hudResolve.h"
#include "rink/rinkState.h"
#include "ui/textDraw.h"

void RinkState::RenderIntermissionBanner() {
    TTF_Font* font = hudFonts[1];
    if (font == nullptr) return;
    const std::string text = hud::IntermissionText(endedPeriod, regulationPeriods);
    const int W = logicalWidth(), H = logicalHeight();
    ::DrawTextA(renderer_, font, text, W / 2 - TextWidth(font, text) / 2, H / 2 - 40, SDL_Color{255, 255, 255, 255});
}

void RinkState::RenderRemotePauseBanner() {
    const int W = logicalWidth(), H = logicalHeight();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 160);
    const SDL_Rect all{0, 0, W, H};
    SDL_RenderFillRect(renderer_, &all);
    if (TTF_Font* large = hudFonts[1]) {
        const std::string text = hud::PausedByText(pauseRequester);
        ::DrawTextA(renderer_, large, text, W / 2 - TextWidth(large, text) / 2, H / 2 - 40, SDL_Color{255, 255, 255, 255});
    }
    if (TTF_Font* small = hudFonts[0]; small != nullptr && pausedSeconds >= 60.0f) {
        const std::string text = "WAITING FOR HOST TO RESUME";
        ::DrawTextA(renderer_, small, text, W / 2 - TextWidth(small, text) / 2, H / 2 + 10, SDL_Color{200, 200, 200, 255});
    }
}

void RinkState::RenderIntro() {
    // The two clubs face to face over a dimmed rink until a key starts play.
    const int W = logicalWidth(), H = logicalHeight();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 8, 10, 16, 220);
    const SDL_Rect all{0, 0, W, H};
    SDL_RenderFillRect(renderer_, &all);
    TTF_Font* large = hudFonts[1];
    TTF_Font* small = hudFonts[0];
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color gold{255, 215, 0, 255};
    const SDL_Color grey{170, 170, 180, 255};
    const int top = H / 6;
    const int lh = large != nullptr ? FontHeight(large) : 40;
    DrawTextCentered(renderer_, small, config.league.empty() ? std::string("EXHIBITION") : config.league, W / 2, top, grey);
    const std::string away = hud::LabelOr(config.awayName, "AWAY");
    const std::string home = hud::LabelOr(config.homeName, "HOME");
    SDL_SetRenderDrawColor(renderer_, awayHudColor[0], awayHudColor[1], awayHudColor[2], 255);
    const SDL_Rect awayBar{W / 8, top + lh * 2, W * 3 / 4 / 2 - 10, lh + 20};
    SDL_RenderFillRect(renderer_, &awayBar);
    SDL_SetRenderDrawColor(renderer_, homeHudColor[0], homeHudColor[1], homeHudColor[2], 255);
    const SDL_Rect homeBar{W / 2 + 10, top + lh * 2, W * 3 / 4 / 2 - 10, lh + 20};
    SDL_RenderFillRect(renderer_, &homeBar);
    DrawTextCentered(renderer_, large, away, awayBar.x + awayBar.w / 2, awayBar.y + 10, white);
    DrawTextCentered(renderer_, large, home, homeBar.x + homeBar.w / 2, homeBar.y + 10, white);
    DrawTextCentered(renderer_, small, "AT", W / 2, awayBar.y + awayBar.h + 10, gold);
    DrawTextCentered(renderer_, small, "AWAY: " + hud::LabelOr(config.awayControl, "CPU"), awayBar.x + awayBar.w / 2,
                     awayBar.y + awayBar.h + lh, grey);
    DrawTextCentered(renderer_, small, "HOME: " + hud::LabelOr(config.homeControl, "CPU"), homeBar.x + homeBar.w / 2,
                     homeBar.y + homeBar.h + lh, grey);
    DrawTextCentered(renderer_, small, "PRESS A TO DROP THE PUCK", W / 2, H - H / 6, white);
}
