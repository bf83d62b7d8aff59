// Checks the generated club crests: every club of the built-in table but the
// national teams has one where the club logo loader looks, in its own colours.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "league/defaultTeams.h"

namespace {

namespace fs = std::filesystem;

fs::path CrestFolder() { return fs::path(VELMORA_BUILD_DIR) / "assets" / "gfx" / "clubcrests"; }

bool IsNational(const std::string& id) { return id.rfind("intl_", 0) == 0 || id.rfind("intlw_", 0) == 0; }

SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
}

std::string Hex(SDL_Color c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

}  // namespace

TEST(ClubCrests, EveryClubButTheNationalTeamsHasACrest) {
    if (!fs::exists(CrestFolder())) GTEST_SKIP() << "assets were not generated in this build";
    int crests = 0;
    for (const TeamInfo& club : DefaultTeams()) {
        const bool present = fs::exists(CrestFolder() / (club.TeamID + ".png"));
        if (IsNational(club.TeamID)) {
            EXPECT_FALSE(present) << club.TeamID << " shows a flag, not a crest";
        } else {
            EXPECT_TRUE(present) << club.TeamID;
            ++crests;
        }
    }
    EXPECT_EQ(crests, 771);
}

// The crown of the shield is the club's main colour and the ring around it
// its trim colour, so a crest never goes out in another club's colours.
TEST(ClubCrests, CrestsAreSmallShieldsInTheClubsColours) {
    if (!fs::exists(CrestFolder())) GTEST_SKIP() << "assets were not generated in this build";
    for (const char* id : {"anaheim", "hershey", "valdor", "wc1_madison", "baghdad", "baghdad_w", "lugano"}) {
        SCOPED_TRACE(id);
        const TeamInfo* club = nullptr;
        for (const TeamInfo& t : DefaultTeams())
            if (t.TeamID == id) club = &t;
        ASSERT_NE(club, nullptr);
        SDL_Surface* raw = IMG_Load((CrestFolder() / (std::string(id) + ".png")).string().c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, 128);
        EXPECT_EQ(s->h, 128);
        EXPECT_EQ(PixelAt(s, 0, 0).a, 0) << "corners stay transparent";
        EXPECT_EQ(Hex(PixelAt(s, 64, 18)), club->PrimaryColor);
        EXPECT_EQ(Hex(PixelAt(s, 64, 11)), club->SecondaryColor);
        SDL_FreeSurface(s);
    }
}
