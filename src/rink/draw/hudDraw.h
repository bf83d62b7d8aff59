// The shared drawers of the heads-up layer: one skin panel as a chip with
// text, the scoreboard bar's plate and caps, and its six fields.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/hudTheme.h"
#include "match/overlays/hudResolve.h"
#include "ui/blendedFills.h"

namespace hud {

struct Fonts {
    TTF_Font* small = nullptr;
    TTF_Font* large = nullptr;
    TTF_Font* flank = nullptr;
    TTF_Font* For(int font) const { return font == 1 ? large : (font == 2 ? flank : small); }
};

struct ScoreboardText {
    std::string awayLabel;
    std::string awayScore;
    std::string clock;
    std::string period;
    std::string homeLabel;
    std::string homeScore;
};

// The texture name of a skin image: "hud_" + its file name, "" without one.
std::string ImageKey(const std::string& image);

}  // namespace hud

// One panel drawn as a chip that grows to its text; returns the chip drawn
// (width 0 when the text is empty).
// Translucent plates go through fills, which blend the large ones by hand
// on the software renderer.
hud::Box DrawHudChip(SDL_Renderer* renderer, BlendedFills& fills, const HudPanel& panel, const hud::Box& bar,
                     SDL_Texture* image, TTF_Font* font, const std::string& text, SDL_Color colour, hud::Rgb club,
                     int height, int width);
// The same chip in a box already placed.
void DrawHudChipAt(SDL_Renderer* renderer, BlendedFills& fills, const HudPanel& panel, const hud::Box& chip,
                   SDL_Texture* image, TTF_Font* font, const std::string& text, SDL_Color colour, hud::Rgb club,
                   int height);
void DrawHudPlate(SDL_Renderer* renderer, BlendedFills& fills, const HudTheme& theme, const hud::Box& bar,
                  SDL_Texture* image, hud::Rgb away, hud::Rgb home, int height);
void DrawHudFields(SDL_Renderer* renderer, const HudTheme& theme, const hud::Box& bar, const hud::Fonts& fonts,
                   const hud::ScoreboardText& text, hud::Rgb away, hud::Rgb home, int height);
// The box of a cap of the bar, in window pixels.
hud::Box HudCapBox(const HudTeamCap& cap, const hud::Box& bar, int height);
