// The asset store over a real pack file: acceptance and refusal log lines,
// lookups, blobs, and textures and sounds from pack entries and loose files.
#include "engine/assetStore.h"

#include "engine/assetLoaders.h"
#include "engine/wholeFile.h"

#include "assetFixtures.h"
#include "support/tempBase.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace {

using assettest::BmpBytes;
using assettest::LoggedSince;
using assettest::LogMark;
using assettest::WavBytes;
using assettest::WriteBytes;

// Loads packs and loose files into an AssetStore and checks what comes back: bytes, texture
// widths, sound lengths and the log lines on the way. A test takes LogMark before the step it
// watches and searches only the lines logged after it. The fixture supplies a software renderer
// for textures and an open mixer for sounds. Store() builds the store on first use and returns the
// same one afterwards, so a test can set the logger or take its mark before the constructor runs,
// and packs loaded one after another meet in one store.
class AssetStoreTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        // The store's own trace is what these tests read.
        norvik::Logger::SetDebugLines(true);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
        // The renderer draws into this surface, so no window is needed, and target_ must be freed
        // after renderer_.
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        // TearDown runs even if an assertion stops SetUp halfway, so mixer_ records whether there
        // is a mixer to close.
        mixer_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0;
        ASSERT_TRUE(mixer_) << SDL_GetError();
    }
    void TearDown() override {
        // Destroying a renderer also destroys its textures, so the store has to let go of them
        // first; its sounds likewise need the mixer still open.
        store_.reset();
        if (mixer_) Mix_CloseAudio();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (target_) SDL_FreeSurface(target_);
        SDL_Quit();
        norvik::Logger::SetDebugLines(false);
        TempBase::TearDown();
    }

    norvik::AssetStore& Store() {
        if (!store_) store_ = std::make_unique<norvik::AssetStore>();
        return *store_;
    }

    int TextureWidth(const std::string& id) {
        SDL_Texture* t = Store().GetTexture(id);
        int w = -1;
        if (t != nullptr) SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
        return w;
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool mixer_ = false;
    std::unique_ptr<norvik::AssetStore> store_;
};

}  // namespace

TEST_F(AssetStoreTest, AcceptedPackLogsItsDistinctNameCount) {
    // The repeated gfx/a.png counts once, so these three records must be logged as 2 entries.
    WriteBytes("assets.pak", assettest::Pack({{"gfx/a.png", {1}}, {"gfx/a.png", {2}}, {"b", {3}}}));
    const size_t mark = LogMark();
    EXPECT_TRUE(Store().LoadPack("assets.pak"));
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: asset pack loaded from 'assets.pak' (2 entries)"));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(Store().ReadBlob("./assets/gfx/a.png", bytes));
    EXPECT_EQ(bytes, std::vector<uint8_t>{1});  // the first record's bytes

    WriteBytes("empty.pak", assettest::Pack({}));
    EXPECT_TRUE(Store().LoadPack("empty.pak"));
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: asset pack loaded from 'empty.pak' (0 entries)"));
}

TEST_F(AssetStoreTest, RefusedPackLogsTheContractLineAndDropsAnEarlierPack) {
    WriteBytes("good.pak", assettest::Pack({{"gfx/a.png", {1}}}));
    ASSERT_TRUE(Store().LoadPack("good.pak"));
    ASSERT_TRUE(Store().InPack("gfx/a.png"));

    auto damaged = assettest::Pack({{"gfx/a.png", {1}}});
    // The index is 31 and counts on this single entry with its 9-character name; a longer name or
    // another entry before it would move the field. The size goes from 1 to 2 while the file still
    // holds one byte of data.
    damaged[12 + 2 + 9 + 8] = 2;  // the size field: the entry now runs past the end
    WriteBytes("bad.pak", damaged);
    const size_t mark = LogMark();
    EXPECT_FALSE(Store().LoadPack("bad.pak"));
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: no usable pack at 'bad.pak' - the loose-file contract stands"));
    EXPECT_EQ(Store().LastPackError(), norvik::PackError::EntryOutOfRange);
    // The refused file also costs the store its earlier good pack: the old entry can't be found
    // any more, and ReadBlob fails without touching the caller's bytes.
    EXPECT_FALSE(Store().HasPack());
    EXPECT_FALSE(Store().InPack("gfx/a.png"));
    std::vector<uint8_t> untouched{7};
    EXPECT_FALSE(Store().ReadBlob("gfx/a.png", untouched));
    EXPECT_EQ(untouched, std::vector<uint8_t>{7});

    EXPECT_FALSE(Store().LoadPack("missing.pak"));
    // Both failures log the same kind of line, so LastPackError is what tells an absent file from
    // a damaged one.
    EXPECT_EQ(Store().LastPackError(), norvik::PackError::NotOpened);
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: no usable pack at 'missing.pak' - the loose-file contract stands"));
}

TEST_F(AssetStoreTest, LookupsNormaliseThePathButNotTheOverrideTree) {
    WriteBytes("assets.pak", assettest::Pack({{"gfx/a.png", {1, 2}}}));
    ASSERT_TRUE(Store().LoadPack("assets.pak"));
    for (const char* p : {"./assets/gfx/a.png", "assets\\gfx\\a.png", "gfx/a.png"}) EXPECT_TRUE(Store().InPack(p)) << p;
    // An override path is not shortened to gfx/a.png; otherwise asking for a player's own file
    // would be answered with the shipped entry.
    EXPECT_FALSE(Store().InPack("data/custom/gfx/a.png"));
    EXPECT_EQ(Store().PackEntryName("./assets/gfx/a.png"), "gfx/a.png");
}

TEST_F(AssetStoreTest, EmptyEntryIsAnEmptyBlobButNoTexture) {
    WriteBytes("assets.pak", assettest::Pack({{"gfx/empty.png", {}}}));
    ASSERT_TRUE(Store().LoadPack("assets.pak"));
    // The old contents show that a successful read of an empty entry clears the vector, where a
    // failed read leaves it alone.
    std::vector<uint8_t> bytes{1, 2};
    EXPECT_TRUE(Store().ReadBlob("gfx/empty.png", bytes));
    EXPECT_TRUE(bytes.empty());
    const size_t mark = LogMark();
    Store().AddTexture(renderer_, "e", "./assets/gfx/empty.png");
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: entry 'gfx/empty.png' in pack is empty"));
    EXPECT_EQ(Store().GetTexture("e"), nullptr);
}

TEST_F(AssetStoreTest, TexturesComeFromThePackFirstThenTheFileAsPassed) {
    WriteBytes("assets/gfx/a.png", BmpBytes(3, 3));
    WriteBytes("assets/gfx/loose.png", BmpBytes(5, 5));
    // a.png is in both places with widths 2 and 3, so the width tells its source; junk.png has no
    // loose file. The images are BMP data under .png names, which SDL_image recognises by content.
    WriteBytes("assets.pak", assettest::Pack({{"gfx/a.png", BmpBytes(2, 2)}, {"gfx/junk.png", {1, 2, 3}}}));
    ASSERT_TRUE(Store().LoadPack("assets.pak"));

    const size_t mark = LogMark();
    Store().AddTexture(renderer_, "a", "./assets/gfx/a.png");
    EXPECT_EQ(TextureWidth("a"), 2);
    Store().AddTexture(renderer_, "loose", "./assets/gfx/loose.png");
    EXPECT_EQ(TextureWidth("loose"), 5);
    EXPECT_TRUE(LoggedSince(mark, "New texture added to the Asset Store with id = a"));

    Store().AddTexture(renderer_, "junk", "./assets/gfx/junk.png");
    EXPECT_EQ(Store().GetTexture("junk"), nullptr);
    // The three escaped bytes are a long dash in UTF-8 and must match exactly; the failure lines
    // for sounds and fonts have a plain hyphen there. The search text stops at the dash, so the
    // reason that follows it is left open.
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: failed to load texture 'junk' from pack entry 'gfx/junk.png' \xE2\x80\x94 "));

    Store().AddTexture(renderer_, "none", "./assets/gfx/none.png");
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: failed to load './assets/gfx/none.png' \xE2\x80\x94 "));
}

// A player's log holds what went wrong, not every texture the menus load.
TEST_F(AssetStoreTest, WithoutDebugLinesOnlyTheFailuresAreLogged) {
    // This has to come before the first call of Store(), because building the store with debug
    // lines on would log the constructor's line.
    norvik::Logger::SetDebugLines(false);
    WriteBytes("one.bmp", BmpBytes(1, 1));
    const size_t mark = LogMark();
    Store().AddTexture(renderer_, "t", "one.bmp");
    Store().AddTexture(renderer_, "gone", "missing.bmp");
    EXPECT_EQ(TextureWidth("t"), 1);
    EXPECT_EQ(assettest::CountLoggedSince(mark, "New texture added"), 0);
    EXPECT_EQ(assettest::CountLoggedSince(mark, "AssetStore constructor called!"), 0);
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: failed to load 'missing.bmp'"));
}

TEST_F(AssetStoreTest, ReplacingAnIdKeepsOnlyTheNewTextureAndAFailureKeepsTheOld) {
    WriteBytes("one.bmp", BmpBytes(1, 1));
    WriteBytes("two.bmp", BmpBytes(2, 2));
    const size_t mark = LogMark();
    Store().AddTexture(renderer_, "t", "one.bmp");
    Store().AddTexture(renderer_, "t", "two.bmp");
    EXPECT_EQ(TextureWidth("t"), 2);
    EXPECT_EQ(assettest::CountLoggedSince(mark, "New texture added to the Asset Store with id = t"), 2);
    Store().AddTexture(renderer_, "t", "missing.bmp");
    EXPECT_EQ(TextureWidth("t"), 2);
    // Neither a missing file nor a null surface takes the id away: the 2-wide texture stays until
    // ClearAssets.
    Store().AddTextureFromSurface(renderer_, "t", nullptr);
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: no surface for 't' - nothing stored"));
    EXPECT_EQ(TextureWidth("t"), 2);
    Store().ClearAssets();
    EXPECT_EQ(Store().GetTexture("t"), nullptr);
}

TEST_F(AssetStoreTest, SoundsComeFromPackAndFileWithTheirOwnMessages) {
    WriteBytes("assets/sfx/loose.wav", WavBytes(400));
    WriteBytes("assets.pak", assettest::Pack({{"sfx/goal.wav", WavBytes(200)}, {"sfx/bad.wav", {1, 2, 3, 4}}}));
    ASSERT_TRUE(Store().LoadPack("assets.pak"));
    const size_t mark = LogMark();
    Store().AddSound("goal", "./assets/sfx/goal.wav");
    Store().AddSound("loose", "./assets/sfx/loose.wav");
    ASSERT_NE(Store().GetSound("goal"), nullptr);
    ASSERT_NE(Store().GetSound("loose"), nullptr);
    // The pack sound has 200 samples and the loose one 400, and both are converted to the same
    // device format, so the packed one must be shorter.
    EXPECT_LT(Store().GetSound("goal")->alen, Store().GetSound("loose")->alen);
    EXPECT_TRUE(LoggedSince(mark, "New sound added to the Asset Store with id = goal"));
    Store().AddSound("bad", "./assets/sfx/bad.wav");
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: failed to load sound 'bad' from pack entry 'sfx/bad.wav' - "));
    Store().AddSound("gone", "./assets/sfx/gone.wav");
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: failed to load sound './assets/sfx/gone.wav' - "));
    Store().ClearAssets();
    EXPECT_EQ(Store().GetSound("goal"), nullptr);
}

TEST_F(AssetStoreTest, FontsFromThePackKeepTheirBytes) {
    ASSERT_EQ(TTF_Init(), 0);
    std::vector<uint8_t> font;
    // The test needs real font data, so it takes the build folder's font or, if that can't be
    // read, a system font.
    ASSERT_TRUE(norvik::ReadWholeFile(VELMORA_BUILD_DIR "/assets/gfx/fonts/GF-VarkoNarrow.TTF",
                                      norvik::kMaxDataAssetBytes, font) ||
                norvik::ReadWholeFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", norvik::kMaxDataAssetBytes,
                                      font));
    WriteBytes("assets.pak", assettest::Pack({{"gfx/fonts/ui.ttf", font}, {"gfx/fonts/bad.ttf", {1, 2}}}));
    ASSERT_TRUE(Store().LoadPack("assets.pak"));
    const size_t mark = LogMark();
    Store().AddFont("ui", "./assets/gfx/fonts/ui.ttf", 24);
    ASSERT_NE(Store().GetFont("ui"), nullptr);
    int w = 0;
    // SDL_ttf goes on reading glyphs from its source after a font is opened, so measuring text
    // relies on the store still holding the entry's bytes.
    EXPECT_EQ(TTF_SizeUTF8(Store().GetFont("ui"), "VELMORA", &w, nullptr), 0);
    EXPECT_GT(w, 0);
    Store().AddFont("bad", "./assets/gfx/fonts/bad.ttf", 24);
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: failed to open font 'bad' at 24pt from pack entry 'gfx/fonts/bad.ttf' - "));
    Store().AddFont("file", "nowhere.ttf", 12);
    EXPECT_TRUE(LoggedSince(mark, "AssetStore: failed to open font 'nowhere.ttf' at 12pt - "));
    // Fonts must be closed while SDL_ttf is running. The store itself lives until TearDown, which
    // comes after TTF_Quit, so it is emptied here.
    Store().ClearAssets();
    TTF_Quit();
}
