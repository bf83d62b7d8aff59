// The audio system under the dummy driver: the volume formula, the channel
// rule by importance, variant pools probed to the first gap, and music.
#include "engine/audio.h"

#include "engine/announcer.h"
#include "engine/assetStore.h"
#include "engine/randomSeam.h"
#include "mixerFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kLong = 44100 * 20;  // longer than any test, so channels stay busy

TEST(AudioVolume, FormulaClampsThenScalesToTheMixer) {
    struct Case {
        int volume, level, expected;
    };
    const Case cases[] = {
        {100, 10, 128}, {90, 8, 92}, {70, 8, 71}, {80, 8, 81}, {0, 10, 0},    {100, 0, 0},
        {150, 10, 128}, {-5, 10, 0}, {100, 25, 128}, {100, -1, 0}, {55, 5, 34}, {1, 10, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(audio::MixerVolume(c.volume, c.level), c.expected) << c.volume << " at " << c.level;
    }
}

class AudioTest : public audiotest::MixerTest {
protected:
    void TearDown() override {
        audio_.release();
        MixerTest::TearDown();
    }
    // Every shared channel busy with a long chunk started at the given rank.
    void FillSharedChannels(Mix_Chunk* chunk, audio::SfxImportance rank) {
        for (int ch = audio::kReservedChannels; ch < audio_.channelsAllocated(); ++ch) {
            audio_.playOneShot(chunk, rank);
        }
        for (int ch = audio::kReservedChannels; ch < audio_.channelsAllocated(); ++ch) {
            ASSERT_TRUE(Mix_Playing(ch)) << "channel " << ch;
        }
    }
    Mix_Chunk* RawChunk(int samples) {
        buffers_.emplace_back(static_cast<size_t>(samples) * 4, 0);
        return Mix_QuickLoad_RAW(buffers_.back().data(), static_cast<Uint32>(buffers_.back().size()));
    }

    Audio audio_;
    std::vector<std::vector<uint8_t>> buffers_;
};

TEST_F(AudioTest, InitReservesTheLoopAndAnnouncerChannelsAndSetsDefaultVolumes) {
    audio_.init(nullptr);
    EXPECT_EQ(audio_.channelsAllocated(), 16);
    EXPECT_EQ(audio_.channelsReserved(), 2);
    EXPECT_EQ(Mix_Volume(0, -1), 92);
    EXPECT_EQ(Mix_Volume(1, -1), 81);
    for (int ch = 2; ch < 16; ++ch) EXPECT_EQ(Mix_Volume(ch, -1), 92) << ch;
    EXPECT_EQ(Mix_VolumeMusic(-1), 71);

    audio_.apply({100, 50, 0, 3, 10});
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    EXPECT_EQ(Mix_Volume(1, -1), 0);
    EXPECT_EQ(Mix_Volume(15, -1), 64);
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
    EXPECT_EQ(audio_.settings().announcerVoice, 3);
}

TEST_F(AudioTest, LoopGainMovesOnlyChannelZeroUntilTheNextApply) {
    audio_.init(nullptr);
    audio_.setLoopGain(0.0f);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_EQ(Mix_Volume(2, -1), 92);
    EXPECT_EQ(Mix_Volume(1, -1), 81);
    audio_.setLoopGain(0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), 46);
    audio_.setLoopGain(0.25f);
    EXPECT_EQ(Mix_Volume(0, -1), 23);  // 92 x 0.25 + 0.5 = 23.5
    audio_.setLoopGain(-2.0f);         // a negative gain is silence, not a query
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    audio_.apply(audio_.settings());
    EXPECT_EQ(Mix_Volume(0, -1), 92);
}

TEST_F(AudioTest, AMoreImportantEffectTakesTheLowestNumberedOfTheLeastImportant) {
    audio_.init(nullptr);
    Mix_Chunk* busy = RawChunk(kLong);
    Mix_Chunk* urgent = RawChunk(kLong);
    FillSharedChannels(busy, 2);
    EXPECT_FALSE(Mix_Playing(0));
    EXPECT_FALSE(Mix_Playing(1));

    audio_.playOneShot(urgent, 3);
    EXPECT_EQ(Mix_GetChunk(2), urgent);
    EXPECT_EQ(audio_.channelImportance(2), 3);
    EXPECT_EQ(audio_.dropCount(), 0);

    audio_.playOneShot(urgent, 2);  // equal rank cuts nothing
    EXPECT_EQ(audio_.dropCount(), 1);
    EXPECT_EQ(Mix_GetChunk(3), busy);

    audio_.playOneShot(urgent, 3);  // channel 2 now ranks 3, so channel 3 goes
    EXPECT_EQ(Mix_GetChunk(3), urgent);
    EXPECT_EQ(audio_.channelImportance(3), 3);

    // The lowest rank anywhere loses, whatever its number.
    audio_.playOneShot(busy, 2);
    EXPECT_EQ(audio_.dropCount(), 2);
    Mix_HaltChannel(9);
    audio_.playOneShot(busy, 1);  // an idle shared channel is taken first
    EXPECT_TRUE(Mix_Playing(9));
    EXPECT_EQ(audio_.channelImportance(9), 1);
    audio_.playOneShot(urgent, 2);
    EXPECT_EQ(Mix_GetChunk(9), urgent);
    EXPECT_FALSE(Mix_Playing(0));  // the reserved channels are never picked
    EXPECT_FALSE(Mix_Playing(1));
}

TEST_F(AudioTest, PoolsStopAtTheFirstMissingNumber) {
    for (int n : {1, 2, 3, 4, 5, 7}) PutWav("assets/sfx/organs/organ" + std::to_string(n) + ".wav", 1000 * n);
    for (int n = 1; n <= 33; ++n) PutWav("assets/sfx/crowds/ooh" + std::to_string(n) + ".wav", 100);
    PutWav("assets/sfx/rink/whistle.wav", 500);
    audio_.init(nullptr);
    EXPECT_EQ(audio_.poolSize(Sfx::Organ), 5u);
    EXPECT_EQ(audio_.poolSize(Sfx::CrowdReaction), 32u);  // never more than 32
    EXPECT_TRUE(audio_.hasEffect(Sfx::Whistle));
    EXPECT_FALSE(audio_.hasEffect(Sfx::GoalHorn));
    EXPECT_EQ(audio_.poolSize(Sfx::Whistle), 0u);

    // Missing effects are silent and cost no channel.
    audio_.play(Sfx::GoalHorn, 5);
    for (int ch = 0; ch < 16; ++ch) EXPECT_FALSE(Mix_Playing(ch));
    EXPECT_EQ(audio_.dropCount(), 0);
}

TEST_F(AudioTest, PoolVariantsAreReadWhenPickedAndFreedOnceHeard) {
    for (int n = 1; n <= 3; ++n) PutWav("assets/sfx/organs/organ" + std::to_string(n) + ".wav", kLong);
    PutWav("assets/sfx/crowds/ooh1.wav", kLong);
    audio_.init(nullptr);
    ASSERT_EQ(audio_.poolSize(Sfx::Organ), 3u);
    EXPECT_EQ(audio_.variantsHeld(), 0u);
    // Changed on disk after the start: the picture of the pool is what plays.
    // Still long: an organ that ended while the crowd was read would hand its
    // channel to the crowd, and the halt below would stop the wrong sound.
    constexpr int kRewritten = kLong + 777;
    for (int n = 1; n <= 3; ++n) PutWav("assets/sfx/organs/organ" + std::to_string(n) + ".wav", kRewritten);
    audio_.play(Sfx::Organ, 1);
    ASSERT_TRUE(Mix_Playing(2));
    EXPECT_EQ(Mix_GetChunk(2)->alen, ChunkBytes(kRewritten));
    audio_.play(Sfx::CrowdReaction, 1);
    EXPECT_EQ(audio_.variantsHeld(), 2u);  // both still heard
    Mix_HaltChannel(2);
    audio_.play(Sfx::CrowdReaction, 1);  // the organ has ended: it goes
    EXPECT_EQ(audio_.variantsHeld(), 2u);
    Mix_HaltChannel(-1);
    audio_.play(Sfx::Organ, 1);
    EXPECT_EQ(audio_.variantsHeld(), 1u);
    // A variant gone from disk since is silent, and counts as a drop.
    for (int n = 1; n <= 3; ++n) std::filesystem::remove(base() / ("assets/sfx/organs/organ" + std::to_string(n) + ".wav"));
    Mix_HaltChannel(-1);
    const int drops = audio_.dropCount();
    audio_.play(Sfx::Organ, 1);
    EXPECT_EQ(audio_.dropCount(), drops + 1);
    EXPECT_EQ(audio_.variantsHeld(), 0u);
    audio_.release();
    EXPECT_EQ(audio_.variantsHeld(), 0u);
}

TEST_F(AudioTest, VariantPicksFollowTheGeneratorSeededThroughTheSeam) {
    for (int n = 1; n <= 5; ++n) PutWav("assets/sfx/organs/organ" + std::to_string(n) + ".wav", 1000 * n);
    norvik::SeedCosmeticRandom(4242);
    const uint32_t expectedSeed = norvik::CosmeticRandom();
    norvik::SeedCosmeticRandom(4242);
    audio_.init(nullptr);
    EXPECT_EQ(audio_.generatorState(), expectedSeed);

    uint32_t state = 7;
    audio_.seedGenerator(state);
    for (int i = 0; i < 12; ++i) {
        state = state * 1664525u + 1013904223u;
        const float u = static_cast<float>((state >> 8) % 10000u) / 10000.0f;
        const int variant = static_cast<int>(u * 5.0f) + 1;
        Mix_HaltChannel(-1);
        audio_.play(Sfx::Organ, 1);
        EXPECT_EQ(Mix_GetChunk(2)->alen, ChunkBytes(1000 * variant)) << "pick " << i;
    }
    EXPECT_EQ(audio_.generatorState(), state);
}

TEST_F(AudioTest, MusicLoopsFromThePackAndIsNotRestartedWhilePlaying) {
    std::vector<packtool::PackInput> entries;
    for (int t = 1; t <= kTrackCount; ++t) {
        std::string name = kTrackFiles[t] + 9;  // without "./assets/"
        entries.push_back({name, assettest::WavBytes(kLong / 4)});
    }
    assettest::WriteBytes(base() / "assets.pak", assettest::Pack(entries));
    norvik::AssetStore store;
    ASSERT_TRUE(store.LoadPack("./assets.pak"));
    audio_.init(&store);
    for (int t = 1; t <= kTrackCount; ++t) EXPECT_TRUE(audio_.hasTrack(static_cast<Track>(t))) << t;

    EXPECT_EQ(audio_.currentTrack(), Track::None);
    audio_.playMusic(Track::MainMenu);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(audio_.currentTrack(), Track::MainMenu);
    SDL_Delay(200);
    const double position = Mix_GetMusicPosition(audio_.music(Track::MainMenu));
    audio_.playMusic(Track::MainMenu);
    EXPECT_GE(Mix_GetMusicPosition(audio_.music(Track::MainMenu)), position);  // not restarted

    Mix_HaltMusic();
    audio_.playMusic(Track::MainMenu);  // stopped: starts again
    EXPECT_TRUE(Mix_PlayingMusic());

    audio_.playMusic(Track::Ceremony);
    EXPECT_EQ(audio_.currentTrack(), Track::Ceremony);
    audio_.playMusic(static_cast<Track>(9));  // not a track: nothing changes
    EXPECT_EQ(audio_.currentTrack(), Track::Ceremony);

    audio_.release();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(audio_.currentTrack(), Track::None);
    EXPECT_FALSE(audio_.hasTrack(Track::MainMenu));
    audio_.playMusic(Track::MainMenu);  // an unloaded track changes nothing
    EXPECT_EQ(audio_.currentTrack(), Track::None);
}

TEST_F(AudioTest, OnlyTheTrackAskedForLastIsKeptOpen) {
    // A pack of the menu's and the ceremony's tracks, the menu's of a length of its own.
    auto usePack = [this](norvik::AssetStore& store, const std::string& file, int menuSeconds) {
        const std::vector<packtool::PackInput> entries{
            {kTrackFiles[1] + 9, assettest::WavBytes(44100 * menuSeconds)},
            {kTrackFiles[6] + 9, assettest::WavBytes(44100 * 4)}};
        assettest::WriteBytes(base() / file, assettest::Pack(entries));
        ASSERT_TRUE(store.LoadPack("./" + file));
    };
    auto menuSeconds = [this] { return Mix_MusicDuration(audio_.music(Track::MainMenu)); };
    norvik::AssetStore store;
    usePack(store, "a.pak", 3);
    audio_.init(&store);
    ASSERT_TRUE(audio_.hasTrack(Track::MainMenu));
    ASSERT_TRUE(audio_.hasTrack(Track::Ceremony));
    EXPECT_FALSE(audio_.hasTrack(Track::PauseMenu));
    EXPECT_EQ(audio_.music(Track::PauseMenu), nullptr);

    usePack(store, "b.pak", 5);  // tried at the start, read when played
    audio_.playMusic(Track::MainMenu);
    EXPECT_NEAR(menuSeconds(), 5.0, 0.01);
    usePack(store, "c.pak", 6);
    audio_.playMusic(Track::MainMenu);  // open and playing: not read again
    EXPECT_NEAR(menuSeconds(), 5.0, 0.01);

    audio_.playMusicOnce(Track::Ceremony);
    EXPECT_EQ(audio_.currentTrack(), Track::Ceremony);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio_.playMusic(Track::MainMenu);  // the menu's track was let go: read anew
    EXPECT_EQ(audio_.currentTrack(), Track::MainMenu);
    EXPECT_NEAR(menuSeconds(), 6.0, 0.01);
    audio_.release();
}

TEST_F(AudioTest, AnOverrideFileReplacesTheShippedEffect) {
    PutWav("assets/sfx/rink/whistle.wav", 500);
    PutWav("data/custom/sfx/rink/whistle.wav", 700);
    audio_.init(nullptr);
    audio_.play(Sfx::Whistle, 1);
    EXPECT_EQ(Mix_GetChunk(2)->alen, ChunkBytes(700));
}

}  // namespace

namespace {

// SDL_mixer's channel calls read freed memory once the mixer is closed; the
// audio system and the announcer must then do nothing instead.
TEST_F(AudioTest, CallsAfterTheMixerClosedDoNothing) {
    PutWav("assets/sfx/rink/whistle.wav", 500);
    PutWav(std::string("assets/sfx/announcer/") + kAnnouncerVoices[0].folder + "/icing.wav", 500);
    audio_.init(nullptr);
    Announcer announcer;
    announcer.loadVoice(0);
    Mix_CloseAudio();
    open_ = false;

    audio_.play(Sfx::Whistle, 3);
    EXPECT_EQ(audio_.dropCount(), 1);
    audio_.apply({10, 10, 10, 0, 10});
    audio_.setLoopGain(0.5f);
    audio_.playMusic(Track::MainMenu);
    announcer.say(Say::Icing);
    announcer.loadVoice(4);
    announcer.release();

    Audio fresh;
    fresh.init(nullptr);  // never opened: nothing allocated, nothing loaded
    EXPECT_EQ(fresh.channelsAllocated(), 0);
    EXPECT_FALSE(fresh.hasEffect(Sfx::Whistle));
}

}  // namespace
