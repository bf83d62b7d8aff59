// Drawing the team board: the header (title, league box, counters, rail,
// card panel), the club cards of the page that holds the cursor, and the
// footer (selected-club strip, footer band, hints). Only draws.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/teamBoardLayout.h"

namespace ui {

// Built per frame by the screen (QelState::TeamBoardEnvFor). Point sizes
// handed to the text callbacks are 1080p design sizes.
struct TeamBoardEnv {
    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    std::function<int(const std::string& text, int pt)> textWidth;
    std::function<void(const std::string& text, int x, int y, SDL_Color colour, int pt)> drawText;
    std::function<void(const std::vector<std::string>& hints, int cx, int y, int h, int maxWidth)> drawHints;
    std::function<SDL_Texture*()> clubTexture;
};

void DrawTeamBoardHeader(const TeamBoardEnv& env, const TeamBoardLayout& layout, const TeamBoardView& view);
// The card panel's fill and outline: the header's last step, unless the view
// says the screen has laid the panel already (under everything else).
void DrawTeamBoardPanel(SDL_Renderer* renderer, const TeamBoardLayout& layout);
void DrawTeamBoardFooter(const TeamBoardEnv& env, const TeamBoardLayout& layout, const TeamBoardView& view);
// Header, column dividers, cards, footer.
void DrawTeamBoard(const TeamBoardEnv& env, const TeamBoardLayout& layout, const TeamBoardView& view);

namespace teamboard_detail {
// A filled arrow of h lines from y down, w wide; its tip points right or left.
void Tri(SDL_Renderer* renderer, int x, int y, int w, int h, bool pointRight);
}  // namespace teamboard_detail

}  // namespace ui
