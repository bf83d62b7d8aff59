// Club logos: candidates, preference, and the once-only memory of failures.
#include "engine/clubLogos.h"

#include "assetFixtures.h"
#include "engine/assetStore.h"
#include "engine/paths.h"
#include "support/tempBase.h"

#include <gtest/gtest.h>

namespace {

using assettest::BmpBytes;
using assettest::CountLoggedSince;
using assettest::LogMark;
using assettest::WriteBytes;
using Paths = std::vector<std::string>;

// Gives each test a video-initialised SDL, a renderer and an empty AssetStore on top of the
// temporary base folder. The renderer is a software one that draws into a 16 by 16 surface, so no
// window is needed.
class ClubLogos : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        // The caching test counts "New texture added" lines. With debug lines off its count of 0
        // would prove nothing, so they are switched on here and off again in TearDown.
        norvik::Logger::SetDebugLines(true);  // a load logs its texture
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        store_ = std::make_unique<norvik::AssetStore>();
    }
    void TearDown() override {
        // The order matters: textures belong to the renderer and SDL_DestroyRenderer frees them,
        // so the store must let go of its own first. The surface is freed after the renderer that
        // draws into it, and SDL_Quit comes after both.
        store_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
        SDL_Quit();
        norvik::Logger::SetDebugLines(false);
        TempBase::TearDown();
    }
    // Returns -1 for a null texture, which matches none of the bitmap widths used here (3 to 7). A
    // failed load therefore shows up as a wrong width instead of a crash.
    int Width(SDL_Texture* t) {
        int w = -1;
        if (t != nullptr) SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        return w;
    }
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<norvik::AssetStore> store_;
};

}  // namespace

// An ordinary id yields three paths, the large custom logo first and the shipped crest last. An id
// starting with "intl_" or "intlw_" swaps the crest for a flag named by what follows the
// underscore, so "intlw_swe" ends in flags/swe.png. With nothing after the underscore there is no
// country code, and "intl_" is treated as a plain crest name.
TEST(ClubMarkPaths, CandidatesInOrderOfPreference) {
    EXPECT_EQ(ClubMarkPathsFor("boston"), (Paths{"data/custom/logos/boston_large.png", "data/custom/logos/boston.png",
                                                 "./assets/gfx/clubcrests/boston.png"}));
    EXPECT_EQ(ClubMarkPathsFor("intlw_swe")[2], "./assets/gfx/flags/swe.png");
    EXPECT_EQ(ClubMarkPathsFor("intl_fin")[2], "./assets/gfx/flags/fin.png");
    EXPECT_EQ(ClubMarkPathsFor("intl_")[2], "./assets/gfx/clubcrests/intl_.png");
}

// The custom paths use the whole id and the flag path only the country code, and each part is
// checked separately. "intl_CAN" loses both custom paths to its capitals but keeps flags/can.png,
// while "intl_../x" fails on both counts and yields nothing.
TEST(ClubMarkPaths, UnsafeIdsNeverBecomePathParts) {
    // The id itself is not safe, but the lower-cased country code is.
    EXPECT_EQ(ClubMarkPathsFor("intl_CAN"), (Paths{"./assets/gfx/flags/can.png"}));
    for (const std::string& id : Paths{"../etc/passwd", "a/b", "Boston", "bos ton", "intl_../x", "x\\y", "", "\xC3\xA9t\xC3\xA9",
                                 std::string(65, 'a')}) {
        EXPECT_TRUE(ClubMarkPathsFor(id).empty()) << id;
    }
    // 64 characters is the longest id accepted and still gets all three candidates; the 65 in the
    // list above is the first length refused.
    EXPECT_EQ(ClubMarkPathsFor(std::string(64, 'a')).size(), 3u);
}

// The file holds BMP data under a .png name and must still load, so the content decides the format
// and not the extension. The texture is stored under "club_logo_" plus the id, and the second call
// must return that same pointer.
TEST_F(ClubLogos, OnlyTheCrestIsLoadedAndThenCached) {
    WriteBytes("assets/gfx/clubcrests/boston.png", BmpBytes(3, 3));
    SDL_Texture* t = ClubLogoTexture(store_.get(), renderer_, "boston");
    EXPECT_EQ(Width(t), 3);
    EXPECT_EQ(store_->GetTexture("club_logo_boston"), t);
    // Taken after the first load, so that only what the second call logs is counted.
    const size_t mark = LogMark();
    EXPECT_EQ(ClubLogoTexture(store_.get(), renderer_, "boston"), t);
    EXPECT_EQ(CountLoggedSince(mark, "New texture added"), 0);
}

// Each file has its own width, so the width tells which one won: 3 crest, 4 crest override, 5
// custom logo, 6 large custom logo. The files are added from weakest to strongest and none is
// removed.
TEST_F(ClubLogos, CustomLargeBeatsCustomBeatsCrestAndTheCrestOverride) {
    WriteBytes("assets/gfx/clubcrests/boston.png", BmpBytes(3, 3));
    // This path is not among those ClubMarkPathsFor returns. It stands in for the shipped file of
    // the same name when the crest is loaded, which is why it ranks below both custom logos.
    WriteBytes("data/custom/gfx/clubcrests/boston.png", BmpBytes(4, 4));
    EXPECT_EQ(Width(ClubLogoTexture(store_.get(), renderer_, "boston")), 4);
    // Without this the texture cached under "club_logo_boston" would be returned again and the new
    // file would never be looked at.
    store_->ClearAssets();
    WriteBytes("data/custom/logos/boston.png", BmpBytes(5, 5));
    EXPECT_EQ(Width(ClubLogoTexture(store_.get(), renderer_, "boston")), 5);
    store_->ClearAssets();
    WriteBytes("data/custom/logos/boston_large.png", BmpBytes(6, 6));
    EXPECT_EQ(Width(ClubLogoTexture(store_.get(), renderer_, "boston")), 6);
}

// Pack entries are named without the "./assets/" prefix. No loose flag file is written, so a width
// of 7 can only come from the pack.
TEST_F(ClubLogos, CrestComesFromThePackWhenItHoldsOne) {
    WriteBytes("assets.pak", assettest::Pack({{"gfx/flags/swe.png", BmpBytes(7, 7)}}));
    ASSERT_TRUE(store_->LoadPack("assets.pak"));
    EXPECT_EQ(Width(ClubLogoTexture(store_.get(), renderer_, "intlw_swe")), 7);
}

TEST_F(ClubLogos, AMissingMarkIsTriedOnceAndRememberedAcrossClearAssets) {
    const size_t mark = LogMark();
    EXPECT_EQ(ClubLogoTexture(store_.get(), renderer_, "nowhere"), nullptr);
    EXPECT_EQ(CountLoggedSince(mark, "AssetStore: failed to load './assets/gfx/clubcrests/nowhere.png'"), 1);
    // The crest appears later: the memory lasts for this store.
    WriteBytes("assets/gfx/clubcrests/nowhere.png", BmpBytes(3, 3));
    // Clearing drops the textures but not the record of failures. The count below still runs from
    // the first mark, so a total of 1 means the second call did not try to load at all.
    store_->ClearAssets();
    EXPECT_EQ(ClubLogoTexture(store_.get(), renderer_, "nowhere"), nullptr);
    EXPECT_EQ(CountLoggedSince(mark, "AssetStore: failed to load"), 1);
    // Another store has its own memory.
    norvik::AssetStore other;
    EXPECT_EQ(Width(ClubLogoTexture(&other, renderer_, "nowhere")), 3);
    other.ClearAssets();
}

// The candidate is chosen because its file exists, not because it decodes. A perfectly good crest
// is present, yet the result is null and the id is recorded as missing.
TEST_F(ClubLogos, ABrokenCustomLogoIsNotReplacedByTheCrest) {
    WriteBytes("assets/gfx/clubcrests/boston.png", BmpBytes(3, 3));
    WriteBytes("data/custom/logos/boston.png", assettest::Text("not an image"));
    EXPECT_EQ(ClubLogoTexture(store_.get(), renderer_, "boston"), nullptr);
    EXPECT_TRUE(store_->IsKnownMissing("club_logo_boston"));
}

// These calls return before anything is recorded. If they did record a failure, one call made
// without a renderer would block that logo for as long as the store lives.
TEST_F(ClubLogos, EmptyIdMissingStoreOrRendererGiveNoneAndRecordNothing) {
    EXPECT_EQ(ClubLogoTexture(store_.get(), renderer_, ""), nullptr);
    EXPECT_FALSE(store_->IsKnownMissing("club_logo_"));
    EXPECT_EQ(ClubLogoTexture(nullptr, renderer_, "boston"), nullptr);
    EXPECT_EQ(ClubLogoTexture(store_.get(), nullptr, "boston"), nullptr);
    EXPECT_FALSE(store_->IsKnownMissing("club_logo_boston"));
}

TEST_F(ClubLogos, UnsafeIdIsMissingWithoutTouchingAnyFile) {
    // The file exists, so the null result below comes from the refused id and not from an absent
    // file. Unlike an empty id, an unsafe one is remembered as missing.
    WriteBytes("data/custom/logos/Boston.png", BmpBytes(3, 3));
    const size_t mark = LogMark();
    EXPECT_EQ(ClubLogoTexture(store_.get(), renderer_, "Boston"), nullptr);
    EXPECT_EQ(CountLoggedSince(mark, "AssetStore:"), 0);
    EXPECT_TRUE(store_->IsKnownMissing("club_logo_Boston"));
}

TEST(SafePathPart, MatchesLowerCaseDigitsUnderscoreAndHyphenUpTo64) {
    EXPECT_TRUE(IsSafePathPart("boston"));
    EXPECT_TRUE(IsSafePathPart("intl_swe"));
    EXPECT_TRUE(IsSafePathPart("a-b_9"));
    EXPECT_TRUE(IsSafePathPart(std::string(64, 'z')));
    // The explicit length of 3 keeps the zero byte inside the last string. A check that stopped at
    // the terminator would see only "a" and accept it.
    for (const std::string& bad : Paths{"", "..", "a.b", "A", "a b", "a/b", "a\\b", std::string(65, 'z'), std::string("a\0b", 3)}) {
        EXPECT_FALSE(IsSafePathPart(bad)) << bad;
    }
}
