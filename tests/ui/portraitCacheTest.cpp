// Player faces on the software renderer: the avatar recipe read back pixel
// by pixel, the photo found like every loose asset, and the cache that shares
// pictures, keeps each player's first answer and tries a failure only once.
#include "ui/portraitCache.h"
#include "ui/playerPortrait.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/basePaths.h"
#include "league/jerseyRegistry.h"
#include "match/art/portraitRecipe.h"
#include "support/screenFixture.h"

namespace {

namespace fs = std::filesystem;

// The four bytes lie in the order of SDL_PIXELFORMAT_RGBA32, so ReadBack can let SDL write
// straight into a vector of these. Another field or another order would shift every channel read
// back.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

Pixel Opaque(const Rgb& c) { return Pixel{c.r, c.g, c.b, 255}; }

// Adds to the screen fixture what the face tests share: writing pictures under the test's own base
// folder, reading textures back as bytes, and building requests. Textures from the Load functions
// are destroyed by the tests, those from a PortraitCache are not.
class PortraitTest : public testsupport::ScreenTest {
protected:
    // A w x h PNG under the base, each pixel from paint(x, y).
    void WritePng(const std::string& relative, int w, int h, const std::function<Pixel(int, int)>& paint) {
        // The ASSERTs below leave only this helper when they fail, not the calling test, so a
        // failed write shows up first here and then again as a missing picture in the test.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y) {
            // Steps by the surface's pitch in bytes, since SDL may pad a row beyond w * 4. The
            // pixels are then written byte by byte, which suits RGBA32 on either byte order.
            auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
            for (int x = 0; x < w; ++x) {
                const Pixel p = paint(x, y);
                row[x * 4] = p.r;
                row[x * 4 + 1] = p.g;
                row[x * 4 + 2] = p.b;
                row[x * 4 + 3] = p.a;
            }
        }
        const fs::path path = base() / relative;
        fs::create_directories(path.parent_path());
        ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    // An avatar of the three keys in bands (jersey, trim, skin, other), opaque.
    void WriteBandedAvatar(const char* path, int w = 8, int h = 4) {
        // Drops the first two characters, so the path must start with a two-character prefix such
        // as "./"; WritePng wants it relative to the base. With the default height of 4 each band
        // is one row, and a taller image only gains more rows of the last colour.
        WritePng(path + 2, w, h, [](int, int y) {
            if (y == 0) return Opaque(kPortraitJerseyKey);
            if (y == 1) return Opaque(kPortraitTrimKey);
            if (y == 2) return Opaque(kPortraitSkinKey);
            return Pixel{1, 2, 3, 255};
        });
    }

    // The texture's pixels as they are, copied without blending onto a clear target.
    std::vector<Pixel> ReadBack(SDL_Texture* texture, int* width = nullptr) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        if (width != nullptr) *width = w;
        // The pixels can be read only from the current render target, so the texture is first
        // copied at its own size to a target of the same format.
        SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        EXPECT_NE(target, nullptr) << SDL_GetError();
        SDL_SetRenderTarget(renderer_, target);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Blending would multiply the colour by its alpha: (200, 10, 10, 128) would come back as
        // about (100, 5, 5, 128), and a fully transparent pixel would lose its colour. The mode
        // stays set on the texture afterwards.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
        std::vector<Pixel> out(static_cast<size_t>(w) * h);
        // Must run before the target is reset, as it reads whatever target is current. The pitch
        // of w * 4 matches the tightly packed vector.
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(target);
        return out;
    }

    // The first and one past the last opaque column of a row.
    static std::pair<int, int> OpaqueSpan(const std::vector<Pixel>& px, int width, int row) {
        // Any alpha other than 0 counts as opaque here, and gaps between the two ends go
        // unnoticed. A row without such a pixel gives {-1, -1}.
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            if (px[static_cast<size_t>(row) * width + x].a == 0) continue;
            if (first < 0) first = x;
            last = x + 1;
        }
        return {first, last};
    }

    // The name follows from the key, so players with different keys also get different photo file
    // names. The goalie flag keeps its default, and a test that wants a goalie sets it afterwards.
    static PortraitRequest Skater(std::uint64_t key, const std::string& club, int tone, char gender) {
        PortraitRequest r;
        r.key = key;
        r.name = "Player " + std::to_string(key);
        r.clubId = club;
        r.skinTone = tone;
        r.gender = gender;
        return r;
    }
};

TEST_F(PortraitTest, AvatarTakesTheClubColoursAndToneButLeavesTransparentKeysAlone) {
    RegisterJerseySchemes({TeamJerseyColors{"faceclub", {{200, 10, 10}}, {{10, 10, 200}}}});
    // One pixel per case: the three opaque keys, then the jersey key at alpha 0 and at alpha 128.
    // The same colour at two alphas shows that alpha alone decides whether it is replaced.
    WritePng("assets/gfx/hockey_player_avatar_female.png", 5, 1, [](int x, int) {
        switch (x) {
            case 0: return Opaque(kPortraitJerseyKey);
            case 1: return Opaque(kPortraitTrimKey);
            case 2: return Opaque(kPortraitSkinKey);
            case 3: return Pixel{245, 140, 49, 0};  // the jersey key, fully transparent
            default: return Pixel{245, 140, 49, 128};
        }
    });
    SDL_Texture* face = LoadStandInPortrait(renderer_, store_.get(), Skater(3, "faceclub", 2, 'W'));
    ASSERT_NE(face, nullptr) << SDL_GetError();
    int width = 0;
    const std::vector<Pixel> px = ReadBack(face, &width);
    ASSERT_EQ(width, 5);  // a woman skater keeps the image's width
    EXPECT_EQ(px[0], (Pixel{200, 10, 10, 255}));
    EXPECT_EQ(px[1], (Pixel{10, 10, 200, 255}));
    EXPECT_EQ(px[2], Opaque(kSkinTones[2]));
    EXPECT_EQ(px[3], (Pixel{245, 140, 49, 0}));
    EXPECT_EQ(px[4], (Pixel{200, 10, 10, 128}));  // any alpha but 0 is recoloured, its alpha kept
    SDL_DestroyTexture(face);
}

TEST_F(PortraitTest, AManIsWidenedAcrossTheShouldersAndAWomanGoalieNarrowed) {
    // One flat opaque colour, so the spans below depend only on how the rows are reshaped.
    auto opaque = [](int, int) { return Pixel{90, 90, 90, 255}; };
    WritePng("assets/gfx/hockey_player_avatar.png", 100, 100, opaque);
    WritePng("assets/gfx/hockey_goalie_avatar.png", 100, 100, opaque);

    SDL_Texture* man = LoadStandInPortrait(renderer_, store_.get(), Skater(1, "", 0, 'M'));
    ASSERT_NE(man, nullptr);
    int width = 0;
    std::vector<Pixel> px = ReadBack(man, &width);
    ASSERT_EQ(width, 103);
    // Outside 31 % to 79 % of the height the row is copied centred: one blank
    // column on the left, two on the right; the band's middle fills the width.
    for (int row : {0, 30, 31, 79, 99}) EXPECT_EQ(OpaqueSpan(px, width, row), std::make_pair(1, 101)) << row;
    // Row 55 is the middle of the band, (0.55 - 0.31) / 0.48 = 0.5, where the widening is at its
    // fullest and no blank column is left.
    EXPECT_EQ(OpaqueSpan(px, width, 55), std::make_pair(0, 103));
    SDL_DestroyTexture(man);

    PortraitRequest woman = Skater(2, "", 0, 'W');
    woman.goalie = true;
    SDL_Texture* goalie = LoadStandInPortrait(renderer_, store_.get(), woman);
    ASSERT_NE(goalie, nullptr);
    px = ReadBack(goalie, &width);
    // Narrowing does not shrink the texture: the width stays 100 and the freed columns turn
    // transparent. At row 55 that leaves 94 columns, 3 to 96, with three blank on each side, while
    // row 10 above the band is untouched.
    ASSERT_EQ(width, 100);
    EXPECT_EQ(OpaqueSpan(px, width, 10), std::make_pair(0, 100));
    EXPECT_EQ(OpaqueSpan(px, width, 55), std::make_pair(3, 97));
    SDL_DestroyTexture(goalie);
}

TEST_F(PortraitTest, StandInKeyHoldsJerseyToneGenderAndKind) {
    PortraitRequest r = Skater(7, "toronto", 2, 'M');
    // Club, tone, gender and kind, parted by bars, with S for a skater and G for a goalie. Neither
    // the player's key nor his name appears, which is what lets two players share a picture. A
    // gender of 0 is written as a dash.
    EXPECT_EQ(PortraitStandInKey(r), "toronto|2|M|S");
    r.gender = 0;
    r.goalie = true;
    EXPECT_EQ(PortraitStandInKey(r), "toronto|2|-|G");
    r.skinTone = -1;  // the tone the recipe draws, not the -1 asked for
    EXPECT_EQ(PortraitStandInKey(r), "toronto|" + std::to_string(PortraitToneFor(7, -1, "", false)) + "|-|G");
}

TEST_F(PortraitTest, PlayersWithTheSamePictureShareOneTexture) {
    WriteBandedAvatar(kSkaterAvatarPath);
    PortraitCache cache;
    std::string error;
    // Players 11 and 12 differ only in key and name, so their pictures are the same. Player 13
    // changes just the tone and player 14 just the club, and each change alone must give another
    // texture.
    const auto a = cache.For(renderer_, store_.get(), 11, Skater(11, "anaheim", 3, 'M'), &error);
    const auto b = cache.For(renderer_, store_.get(), 12, Skater(12, "anaheim", 3, 'M'), &error);
    const auto c = cache.For(renderer_, store_.get(), 13, Skater(13, "anaheim", 4, 'M'), &error);
    const auto d = cache.For(renderer_, store_.get(), 14, Skater(14, "boston", 3, 'M'), &error);
    EXPECT_TRUE(error.empty()) << error;
    ASSERT_NE(a.texture, nullptr);
    EXPECT_FALSE(a.authored);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_NE(a.texture, c.texture);
    EXPECT_NE(a.texture, d.texture);
}

TEST_F(PortraitTest, APlayerKeepsHisFirstAnswerAfterAPhotoAppears) {
    WriteBandedAvatar(kSkaterAvatarPath);
    const PortraitRequest request = Skater(21, "", 1, 'M');
    PortraitCache cache;
    // The error pointer may be null, in which case the caller simply gets no message.
    const auto first = cache.For(renderer_, store_.get(), 21, request, nullptr);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_FALSE(first.authored);

    // The file is named after the request's key, 21, and not after the cache key passed to For.
    // That is why the later call under 99 finds this photo, while a repeat under 21 returns the
    // stored answer without seeing it.
    WritePng(std::string("assets/gfx/photos/players/") + PortraitFileName(21, request.name), 4, 4,
             [](int, int) { return Pixel{9, 9, 9, 255}; });
    const auto again = cache.For(renderer_, store_.get(), 21, request, nullptr);
    EXPECT_EQ(again.texture, first.texture);
    EXPECT_FALSE(again.authored);
    // Asked under another cache key, the same player now shows his photo.
    const auto other = cache.For(renderer_, store_.get(), 99, request, nullptr);
    EXPECT_TRUE(other.authored);
    EXPECT_NE(other.texture, first.texture);
}

TEST_F(PortraitTest, PhotosResolveUnderTheAssetBaseAndTheUsersOverrideComesFirst) {
    // Three separate places are in play: the base itself, "shipped" and "user" below it. A photo
    // found in the wrong one can then be told apart by its colour.
    AssetBaseRef() = (base() / "shipped").string();
    WritableBaseRef() = (base() / "user").string();
    const PortraitRequest request = Skater(31, "", 1, 'M');
    const std::string file = PortraitFileName(31, request.name);
    // Not in the working folder: photos are read like every loose asset.
    WritePng("assets/gfx/photos/players/" + file, 2, 2, [](int, int) { return Pixel{1, 1, 1, 255}; });
    std::string error;
    // A photo that is not there is an ordinary answer: null and no message. Only a file that
    // exists but cannot be read is reported.
    EXPECT_EQ(LoadAuthoredPortrait(renderer_, request, &error), nullptr);
    EXPECT_TRUE(error.empty());

    WritePng("shipped/assets/gfx/photos/players/" + file, 2, 2, [](int, int) { return Pixel{1, 1, 1, 255}; });
    SDL_Texture* shipped = LoadAuthoredPortrait(renderer_, request, &error);
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(ReadBack(shipped)[0], (Pixel{1, 1, 1, 255}));
    SDL_DestroyTexture(shipped);

    // The override lies under data/custom/gfx instead of assets/gfx. The shipped photo stays in
    // place, so reading back 7 and not 1 proves the order of the search.
    WritePng("user/data/custom/gfx/photos/players/" + file, 3, 3, [](int, int) { return Pixel{7, 7, 7, 255}; });
    SDL_Texture* own = LoadAuthoredPortrait(renderer_, request, &error);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(ReadBack(own)[0], (Pixel{7, 7, 7, 255}));
    SDL_DestroyTexture(own);
    EXPECT_TRUE(error.empty()) << error;
}

TEST_F(PortraitTest, AFileNamePastSixtyFourCharactersIsNoPhoto) {
    PortraitRequest longName = Skater(5, "", 1, 'M');
    longName.name = std::string(62, 'a');  // "5_" + 62 letters: 64, the most a file name may have
    PortraitRequest tooLong = longName;
    tooLong.name += "a";
    // Both files are written, so the null for the second name, one letter longer at 65, comes from
    // its length and not from a missing file.
    for (const PortraitRequest* r : {&longName, &tooLong})
        WritePng("assets/gfx/photos/players/" + PortraitFileName(r->key, r->name), 2, 2,
                 [](int, int) { return Pixel{4, 4, 4, 255}; });
    SDL_Texture* fits = LoadAuthoredPortrait(renderer_, longName, nullptr);
    EXPECT_NE(fits, nullptr);
    SDL_DestroyTexture(fits);
    EXPECT_EQ(LoadAuthoredPortrait(renderer_, tooLong, nullptr), nullptr);
}

TEST_F(PortraitTest, AnUnreadablePhotoSaysSoThenTheAvatarShowsAndItIsNotReadAgain) {
    WriteBandedAvatar(kSkaterAvatarPath);
    const PortraitRequest request = Skater(41, "", 2, 'M');
    const std::string photo = "assets/gfx/photos/players/" + PortraitFileName(41, request.name);
    WriteFile(photo, "not a picture");
    PortraitCache cache;
    std::string error = "earlier";
    const auto answer = cache.For(renderer_, store_.get(), 41, request, &error);
    EXPECT_NE(answer.texture, nullptr);
    EXPECT_FALSE(answer.authored);
    // Starts with the old text, because a message is appended to the string and does not replace
    // it. A search with rfind at position 0 matches only at the start.
    EXPECT_EQ(error.rfind("earlierauthored portrait '", 0), 0u) << error;
    EXPECT_NE(error.find(photo + "' present but unreadable - "), std::string::npos) << error;

    std::string second;
    // Another cache key but the same request, so the cache has no stored answer for 42 and the
    // photo's path is the same as before. The empty message shows that the failure is remembered
    // beyond the player's own entry.
    const auto again = cache.For(renderer_, store_.get(), 42, request, &second);
    EXPECT_EQ(again.texture, answer.texture);
    EXPECT_TRUE(second.empty()) << second;
}

TEST_F(PortraitTest, AFailedAvatarGivesNoFaceAndIsNotTriedAgain) {
    PortraitCache cache;
    std::string error;
    const auto missing = cache.For(renderer_, store_.get(), 51, Skater(51, "", 2, 'M'), &error);
    EXPECT_EQ(missing.texture, nullptr);
    EXPECT_EQ(error.rfind("avatar load failed - ", 0), 0u) << error;

    WriteBandedAvatar(kSkaterAvatarPath);  // appears too late for this cache
    std::string second;
    // Player 52 is new to the cache, but club, tone, gender and kind match those of 51. The
    // failure belongs to that shared picture, so he gets null too, and without a second message.
    // Tone 3 below makes a different picture, which is loaded from the file now present.
    const auto later = cache.For(renderer_, store_.get(), 52, Skater(52, "", 2, 'M'), &second);
    EXPECT_EQ(later.texture, nullptr);
    EXPECT_TRUE(second.empty()) << second;
    // Another picture is still made.
    EXPECT_NE(cache.For(renderer_, store_.get(), 53, Skater(53, "", 3, 'M'), nullptr).texture, nullptr);
}

}  // namespace
