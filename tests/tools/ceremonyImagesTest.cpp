// Checks the generated ceremony images: the trophy and the three medals
// exist where the ceremony screen loads them, drawn on transparent ground.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path CeremonyFolder() { return fs::path(VELMORA_BUILD_DIR) / "assets" / "gfx" / "ceremony"; }

uint8_t AlphaAt(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return p[3];
}

}  // namespace

TEST(CeremonyImages, TrophyAndMedalsAreSquareOnTransparentGround) {
    if (!fs::exists(CeremonyFolder())) GTEST_SKIP() << "assets were not generated in this build";
    for (const char* name : {"trophy.png", "medal_gold.png", "medal_silver.png", "medal_bronze.png"}) {
        const fs::path path = CeremonyFolder() / name;
        ASSERT_TRUE(fs::exists(path)) << path;
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        ASSERT_NE(loaded, nullptr) << name << ": " << IMG_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, 256) << name;
        EXPECT_EQ(s->h, 256) << name;
        EXPECT_EQ(AlphaAt(s, 2, 250), 0) << name;       // a bottom corner is empty
        EXPECT_EQ(AlphaAt(s, 128, 180), 255) << name;   // the trophy's stem, the medal's disc
        SDL_FreeSurface(s);
    }
}
