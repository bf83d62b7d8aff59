// The three-place loaders: override, then pack entry, then loose file.
#include "engine/assetLoaders.h"

#include "assetFixtures.h"
#include "engine/assetStore.h"
#include "engine/basePaths.h"
#include "support/tempBase.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using assettest::BmpBytes;
using assettest::WavBytes;
using assettest::WriteBytes;

// Puts copies of one asset in several places, each with its own width, length or text, loads the
// path and reads off which copy won. The fixture opens a mixer because chunks are converted to the
// open device's format, and gives each test a new store that has no pack until UsePack writes
// assets.pak and loads it. Several tests then add a copy in a stronger place and load the same
// path again, so the order of their steps matters. SurfaceWidth and ChunkLength reduce a load to
// one number and free the result.
class AssetLoaders : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048), 0) << SDL_GetError();
        store_ = std::make_unique<norvik::AssetStore>();
    }
    void TearDown() override {
        // The store goes first, so anything it still holds is released while the mixer and SDL are
        // running.
        store_.reset();
        Mix_CloseAudio();
        SDL_Quit();
        TempBase::TearDown();
    }
    void UsePack(const std::vector<packtool::PackInput>& entries) {
        WriteBytes("assets.pak", assettest::Pack(entries));
        ASSERT_TRUE(store_->LoadPack("assets.pak"));
    }
    // Width of the surface the loader gave, -1 for none; each place holds a
    // different width so the test sees which one won.
    int SurfaceWidth(norvik::AssetStore* store, const std::string& path) {
        SDL_Surface* s = norvik::LoadSurfaceFromStore(store, path);
        if (s == nullptr) return -1;
        const int w = s->w;
        SDL_FreeSurface(s);
        return w;
    }
    int ChunkLength(norvik::AssetStore* store, const std::string& path) {
        Mix_Chunk* c = norvik::LoadChunkFromStore(store, path);
        if (c == nullptr) return -1;
        // alen counts bytes after conversion to the device's format: 300 mono samples are 600
        // bytes in the file but 1200 as 16-bit stereo at the same rate. The tests therefore
        // compare lengths with one another, not with fixed numbers.
        const int n = static_cast<int>(c->alen);
        Mix_FreeChunk(c);
        return n;
    }
    std::unique_ptr<norvik::AssetStore> store_;
};

}  // namespace

TEST_F(AssetLoaders, SurfacesFollowOverridePackLooseOrder) {
    WriteBytes("assets/gfx/a.bmp", BmpBytes(3, 1));
    EXPECT_EQ(SurfaceWidth(store_.get(), "./assets/gfx/a.bmp"), 3);  // no pack: loose file
    UsePack({{"gfx/a.bmp", BmpBytes(2, 1)}});
    EXPECT_EQ(SurfaceWidth(store_.get(), "./assets/gfx/a.bmp"), 2);  // pack over loose
    EXPECT_EQ(SurfaceWidth(nullptr, "./assets/gfx/a.bmp"), 3);       // no store: no pack step
    WriteBytes("data/custom/gfx/a.bmp", BmpBytes(1, 1));
    EXPECT_EQ(SurfaceWidth(store_.get(), "./assets/gfx/a.bmp"), 1);  // override over pack
}

TEST_F(AssetLoaders, LooseFilesAreJoinedUnderTheAssetBase) {
    WriteBytes("game/assets/gfx/a.bmp", BmpBytes(4, 1));
    WriteBytes("assets/gfx/a.bmp", BmpBytes(3, 1));
    // Only the asset base moves here. Both folders hold the file, so width 4 can come only from
    // game/, and width 3 would mean the new base was ignored.
    AssetBaseRef() = (base() / "game").string() + "/";
    EXPECT_EQ(SurfaceWidth(store_.get(), "./assets/gfx/a.bmp"), 4);
    // The override lives under the writable base, not the asset base.
    WriteBytes("data/custom/gfx/a.bmp", BmpBytes(1, 1));
    EXPECT_EQ(SurfaceWidth(store_.get(), "./assets/gfx/a.bmp"), 1);
    // Moving the writable base too hides the 1-wide override, as game/ has no data/custom folder,
    // so the loose 4-wide file wins again.
    WritableBaseRef() = (base() / "game").string() + "/";
    EXPECT_EQ(SurfaceWidth(store_.get(), "./assets/gfx/a.bmp"), 4);
}

TEST_F(AssetLoaders, DamagedOrEmptyPackEntriesFallThroughToTheLooseFile) {
    WriteBytes("assets/gfx/a.bmp", BmpBytes(3, 1));
    WriteBytes("assets/gfx/e.bmp", BmpBytes(5, 1));
    // Bytes that are no image and an entry of no bytes both count as a miss, which gives the loose
    // widths 3 and 5. The last entry has no loose file behind it, so its load ends with -1.
    UsePack({{"gfx/a.bmp", {1, 2, 3}}, {"gfx/e.bmp", {}}, {"gfx/only.bmp", {9}}});
    EXPECT_EQ(SurfaceWidth(store_.get(), "./assets/gfx/a.bmp"), 3);
    EXPECT_EQ(SurfaceWidth(store_.get(), "./assets/gfx/e.bmp"), 5);
    EXPECT_EQ(SurfaceWidth(store_.get(), "./assets/gfx/only.bmp"), -1);
}

TEST_F(AssetLoaders, BrokenOverrideIsNotReplacedByThePack) {
    UsePack({{"gfx/a.bmp", BmpBytes(2, 1)}});
    // An override that exists is final even if it can't be decoded: the good 2-wide pack entry is
    // not tried in its place.
    assettest::WriteBytes("data/custom/gfx/a.bmp", {1, 2, 3});
    EXPECT_EQ(SurfaceWidth(store_.get(), "./assets/gfx/a.bmp"), -1);
}

TEST_F(AssetLoaders, PathsOutsideTheAssetTreeStillUseThePack) {
    WriteBytes("data/custom/other/a.bmp", BmpBytes(1, 1));  // would be an override if it were an asset
    UsePack({{"other/a.bmp", BmpBytes(2, 1)}});
    // The path lies outside ./assets/, so the 1-wide file in data/custom is not used, and the
    // entry is found under the path without its leading ./.
    EXPECT_EQ(SurfaceWidth(store_.get(), "./other/a.bmp"), 2);
    WriteBytes("other/b.bmp", BmpBytes(6, 1));
    EXPECT_EQ(SurfaceWidth(store_.get(), "./other/b.bmp"), 6);
}

TEST_F(AssetLoaders, ChunksFollowTheSameOrder) {
    WriteBytes("assets/sfx/goal.wav", WavBytes(300));
    const int loose = ChunkLength(store_.get(), "./assets/sfx/goal.wav");
    ASSERT_GT(loose, 0);
    UsePack({{"sfx/goal.wav", WavBytes(200)}, {"sfx/empty.wav", {}}});
    const int packed = ChunkLength(store_.get(), "./assets/sfx/goal.wav");
    ASSERT_GT(packed, 0);
    EXPECT_LT(packed, loose);
    WriteBytes("data/custom/sfx/goal.wav", WavBytes(100));
    const int overridden = ChunkLength(store_.get(), "./assets/sfx/goal.wav");
    ASSERT_GT(overridden, 0);
    EXPECT_LT(overridden, packed);
    WriteBytes("assets/sfx/empty.wav", WavBytes(300));
    // The pack's empty entry is passed over. The loose file has 300 samples like the first one, so
    // the lengths must be equal.
    EXPECT_EQ(ChunkLength(store_.get(), "./assets/sfx/empty.wav"), loose);
}

// The samples of a WAV of WavBytes as the open mixer plays them.
std::vector<uint8_t> MixerSamples(const std::vector<uint8_t>& wav) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The rate stands little-endian from byte 24 of the header WavBytes writes, and three bytes
    // are enough for the rates used. For 44100 they are 0x44, 0xAC and 0: 68 + 172 x 256 = 44100.
    const int rate = wav[24] | wav[25] << 8 | wav[26] << 16;
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, 1, rate, format, static_cast<Uint8>(channels), frequency);
    const size_t pcm = wav.size() - 44;
    // SDL converts in place and the data may grow by up to len_mult on the way, so the buffer
    // needs that room from the start.
    std::vector<uint8_t> work(pcm * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), wav.data() + 44, pcm);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(pcm);
    if (cvt.needed) SDL_ConvertAudio(&cvt);
    // len_cvt is set by the conversion only; without one the samples stay as they were and their
    // length is pcm.
    work.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : pcm);
    return work;
}

TEST_F(AssetLoaders, ChunksKeepTheirSamplesInABufferOfTheirOwnSize) {
    struct Case {
        const char* path;
        bool packed;
        uint32_t rate;
    };
    // Pack and loose file each appear with the 44100 Hz asked of the mixer and with 22050 Hz,
    // which needs resampling to reach it.
    const Case cases[] = {{"./assets/sfx/a.wav", true, 44100},
                          {"./assets/sfx/b.wav", true, 22050},
                          {"./assets/sfx/c.wav", false, 22050},
                          {"./assets/sfx/d.wav", false, 44100}};
    std::vector<packtool::PackInput> entries;
    for (const Case& c : cases) {
        const auto wav = WavBytes(6000, c.rate);
        if (c.packed) {
            entries.push_back({norvik::AssetPath(c.path), wav});
        } else {
            WriteBytes(std::string(c.path).substr(2), wav);
        }
    }
    UsePack(entries);
    for (const Case& c : cases) {
        Mix_Chunk* chunk = norvik::LoadChunkFromStore(store_.get(), c.path);
        ASSERT_NE(chunk, nullptr) << c.path;
        const std::vector<uint8_t> expected = MixerSamples(WavBytes(6000, c.rate));
        ASSERT_EQ(chunk->alen, expected.size()) << c.path;
        EXPECT_EQ(std::memcmp(chunk->abuf, expected.data(), expected.size()), 0) << c.path;
#if defined(__GLIBC__)
        // The converter's buffer is at least twice the samples for these rates.
        EXPECT_LT(malloc_usable_size(chunk->abuf), static_cast<size_t>(chunk->alen) + 64) << c.path;
#endif
        Mix_FreeChunk(chunk);
    }
}

TEST_F(AssetLoaders, PackMusicKeepsItsBytesAndFileMusicKeepsNone) {
    const auto track = WavBytes(4000);
    UsePack({{"sfx/music/menu.wav", track}, {"sfx/music/bad.wav", {1, 2, 3}}});
    std::vector<uint8_t> keep{42};
    Mix_Music* m = norvik::LoadMusicFromStore(store_.get(), "./assets/sfx/music/menu.wav", keep);
    ASSERT_NE(m, nullptr) << Mix_GetError();
    EXPECT_EQ(keep, track);
    // SDL_mixer can read a track from its source while it plays, so the bytes in keep must live as
    // long as the music. Each track is freed before keep is passed to the next load.
    Mix_FreeMusic(m);

    WriteBytes("assets/sfx/music/loose.wav", track);
    m = norvik::LoadMusicFromStore(store_.get(), "./assets/sfx/music/loose.wav", keep);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(keep.empty());
    Mix_FreeMusic(m);

    // A music override comes from data/custom/music/, not data/custom/sfx/music/.
    WriteBytes("data/custom/music/menu.wav", WavBytes(100));
    m = norvik::LoadMusicFromStore(store_.get(), "./assets/sfx/music/menu.wav", keep);
    ASSERT_NE(m, nullptr);
    // The pack also holds menu.wav, so an empty keep is the proof that the override file was
    // opened instead.
    EXPECT_TRUE(keep.empty());
    Mix_FreeMusic(m);

    // Undecodable pack music leaves its bytes and tries the loose file.
    m = norvik::LoadMusicFromStore(store_.get(), "./assets/sfx/music/bad.wav", keep);
    EXPECT_EQ(m, nullptr);
    // keep is filled although no music came back, so a caller must judge success by the returned
    // pointer, not by keep.
    EXPECT_EQ(keep, (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(AssetLoaders, DataBytesFollowTheSameOrder) {
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(norvik::LoadAssetBytes(store_.get(), "./assets/affiliations.csv", bytes));
    WriteBytes("assets/affiliations.csv", assettest::Text("loose"));
    ASSERT_TRUE(norvik::LoadAssetBytes(store_.get(), "./assets/affiliations.csv", bytes));
    EXPECT_EQ(bytes, assettest::Text("loose"));
    UsePack({{"affiliations.csv", assettest::Text("packed")}});
    ASSERT_TRUE(norvik::LoadAssetBytes(store_.get(), "./assets/affiliations.csv", bytes));
    EXPECT_EQ(bytes, assettest::Text("packed"));
    WriteBytes("data/custom/affiliations.csv", assettest::Text("mine"));
    ASSERT_TRUE(norvik::LoadAssetBytes(store_.get(), "./assets/affiliations.csv", bytes));
    EXPECT_EQ(bytes, assettest::Text("mine"));
}
