// Checks the generated national flags: every nation has one where the club
// logo loader looks for a national team's mark, as a flag on a clear square.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "league/defaultTeams.h"
#include "league/nationality.h"

namespace {

namespace fs = std::filesystem;

fs::path FlagFolder() { return fs::path(VELMORA_BUILD_DIR) / "assets" / "gfx" / "flags"; }

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
}

// The flag loaded as RGBA, or null.
SDL_Surface* LoadFlag(const std::string& code) {
    SDL_Surface* raw = IMG_Load((FlagFolder() / (code + ".png")).string().c_str());
    if (raw == nullptr) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

}  // namespace

TEST(NationalFlags, EveryNationHasASmallSquareFlagImage) {
    if (!fs::exists(FlagFolder())) GTEST_SKIP() << "assets were not generated in this build";
    for (int i = 0; i < kNationalityCount; ++i) {
        const std::string code = Lower(NationalityCode(static_cast<Nationality>(i)));
        const fs::path path = FlagFolder() / (code + ".png");
        ASSERT_TRUE(fs::exists(path)) << code;
        EXPECT_LT(fs::file_size(path), 8u * 1024u) << code;
        SDL_Surface* s = LoadFlag(code);
        ASSERT_NE(s, nullptr) << code << ": " << IMG_GetError();
        EXPECT_EQ(s->w, 128);
        EXPECT_EQ(s->h, 128);
        // Clear above and below the 3:2 flag, opaque inside it.
        EXPECT_EQ(PixelAt(s, 64, 4).a, 0) << code;
        EXPECT_EQ(PixelAt(s, 64, 123).a, 0) << code;
        EXPECT_EQ(PixelAt(s, 64, 30).a, 255) << code;
        EXPECT_EQ(PixelAt(s, 10, 64).a, 255) << code;
        SDL_FreeSurface(s);
    }
}

TEST(NationalFlags, EveryNationalTeamFindsItsFlag) {
    if (!fs::exists(FlagFolder())) GTEST_SKIP() << "assets were not generated in this build";
    int teams = 0;
    for (const TeamInfo& club : DefaultTeams()) {
        std::string rest;
        if (club.TeamID.rfind("intlw_", 0) == 0) {
            rest = club.TeamID.substr(6);
        } else if (club.TeamID.rfind("intl_", 0) == 0) {
            rest = club.TeamID.substr(5);
        } else {
            continue;
        }
        ++teams;
        EXPECT_TRUE(fs::exists(FlagFolder() / (Lower(rest) + ".png"))) << club.TeamID;
    }
    EXPECT_EQ(teams, 2 * kNationalityCount);
}

TEST(NationalFlags, DesignsShowTheirNationsColours) {
    if (!fs::exists(FlagFolder())) GTEST_SKIP() << "assets were not generated in this build";
    struct Probe {
        const char* code;
        int x;
        int y;
        bool redish;  // red dominates, else blue dominates
    };
    // Flag area is x 4..123, y 24..103.
    const Probe probes[] = {
        {"jpn", 64, 64, true},   // the red disc
        {"can", 8, 64, true},    // the red hoist band
        {"swe", 10, 30, false},  // blue field beside the cross
        {"fin", 48, 30, false},  // blue upright of the cross
        {"usa", 12, 34, false},  // blue canton, between the stars
        {"den", 10, 30, true},   // red field
        {"fra", 10, 64, false},  // blue hoist
        {"rus", 64, 100, true},  // red bottom band
    };
    for (const Probe& p : probes) {
        SDL_Surface* s = LoadFlag(p.code);
        ASSERT_NE(s, nullptr) << p.code;
        const SDL_Color c = PixelAt(s, p.x, p.y);
        if (p.redish) {
            EXPECT_GT(c.r, c.b + 40) << p.code;
        } else {
            EXPECT_GT(c.b, c.r + 40) << p.code;
        }
        SDL_FreeSurface(s);
    }
}
