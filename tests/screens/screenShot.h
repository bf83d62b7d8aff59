// Frames saved for a look by eye: when the variable names a folder, the
// current render target goes there as a BMP; otherwise the test is skipped.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace screenshot {

// The folder the shots go to, or "" (the caller skips).
inline std::string Folder(const char* variable) {
    const char* out = std::getenv(variable);
    return out == nullptr ? std::string() : std::string(out);
}

// The backdrop picture the build generated, copied under the test's base so
// the screens load it as they would in the game.
inline void CopyBackdrop(const std::filesystem::path& base) {
    const std::filesystem::path built = std::filesystem::path(VELMORA_BUILD_DIR) / "assets/gfx/default-bkg.jpg";
    if (!std::filesystem::exists(built)) return;
    std::filesystem::create_directories(base / "assets/gfx");
    std::filesystem::copy_file(built, base / "assets/gfx/default-bkg.jpg",
                               std::filesystem::copy_options::overwrite_existing);
}

inline void Save(SDL_Renderer* renderer, int width, int height, const std::string& path) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
    EXPECT_EQ(SDL_SaveBMP(shot, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(shot);
}

}  // namespace screenshot
