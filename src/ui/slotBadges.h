// The small marks beside a player's name in line-ups and on the pregame
// board: a star for a star or superstar of his league and a flame or a
// snowflake for a hot or cold streak, each in a square of one size.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace ui {

struct SlotBadges {
    std::int32_t star = 0;  // 0 none, 1 silver star, 2 gold star
    std::int32_t form = 0;  // 0 none, 1 hot, 2 cold
};

// Star first, then the form mark one third of a square after it (or at x
// without a star). size is the square's side in pixels; nothing below 1.
void DrawSlotBadges(SDL_Renderer* renderer, const SlotBadges& badges, int x, int y, int size);

}  // namespace ui
