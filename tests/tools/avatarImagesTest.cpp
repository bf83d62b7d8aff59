// Checks the generated avatar portraits: the three images exist where the
// portraits load them, on transparent ground, painted in the exact jersey,
// trim and skin key colours, with no near-miss of a key that the recolouring
// would leave behind.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "match/art/portraitRecipe.h"

namespace {

namespace fs = std::filesystem;

int Distance(const std::uint8_t* p, const Rgb& key) {
    return std::abs(p[0] - key.r) + std::abs(p[1] - key.g) + std::abs(p[2] - key.b);
}

}  // namespace

TEST(AvatarImages, ThreeAvatarsInTheExactKeyColours) {
    const fs::path assets = fs::path(VELMORA_BUILD_DIR) / "assets";
    if (!fs::exists(assets / "gfx")) GTEST_SKIP() << "assets were not generated in this build";
    for (const char* image : {kSkaterAvatarPath, kFemaleSkaterAvatarPath, kGoalieAvatarPath}) {
        const fs::path path = assets / (image + 9);  // past "./assets/"
        ASSERT_TRUE(fs::exists(path)) << path;
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        ASSERT_NE(loaded, nullptr) << image << ": " << IMG_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, s->h) << image;
        int counts[3] = {};
        int nearMisses = 0;
        const Rgb keys[3] = {kPortraitJerseyKey, kPortraitTrimKey, kPortraitSkinKey};
        for (int y = 0; y < s->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
            for (int x = 0; x < s->w; ++x) {
                const std::uint8_t* p = row + x * 4;
                if (p[3] == 0) continue;
                for (int k = 0; k < 3; ++k) {
                    const int d = Distance(p, keys[k]);
                    if (d == 0) ++counts[k];
                    if (d > 0 && d < 24) ++nearMisses;
                }
            }
        }
        const auto* corner = static_cast<const std::uint8_t*>(s->pixels);
        EXPECT_EQ(corner[3], 0) << image;
        for (int k = 0; k < 3; ++k) EXPECT_GT(counts[k], s->w * s->h / 100) << image << " key " << k;
        EXPECT_EQ(nearMisses, 0) << image;
        SDL_FreeSurface(s);
    }
}
