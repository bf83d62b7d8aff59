// Checks the generated shooting sheet the setup screens preview jerseys
// from: a strip of square cells, drawn in the base palette.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "league/jerseyRegistry.h"

namespace {

namespace fs = std::filesystem;

TEST(SkaterSheets, ShootingStripIsSquareCellsInTheBasePalette) {
    const fs::path path = fs::path(VELMORA_BUILD_DIR) / "assets" / "gfx" / "skaters" / "base" / "shooting.png";
    if (!fs::exists(path.parent_path())) GTEST_SKIP() << "assets were not generated in this build";
    ASSERT_TRUE(fs::exists(path));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    ASSERT_GT(s->h, 0);
    EXPECT_EQ(s->w % s->h, 0) << "cells are as wide as the strip is high";
    EXPECT_GE(s->w / s->h, 2);
    // The jersey colour the previews swap is there to be swapped.
    const Rgb main = JerseyTable().front().primary.front();
    bool found = false;
    for (int y = 0; y < s->h && !found; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w && !found; ++x)
            found = row[x * 4 + 3] != 0 && row[x * 4] == main.r && row[x * 4 + 1] == main.g && row[x * 4 + 2] == main.b;
    }
    EXPECT_TRUE(found);
    SDL_FreeSurface(s);
}

}  // namespace
