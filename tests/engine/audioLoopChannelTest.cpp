// The loop channel the match plays its ambience and crowd on: an effect
// played there in place of another, counted repeats, halting, and knowing
// which effect plays so the match can tell its cheer from its ambience.
#include "engine/audio.h"

#include "mixerFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLong = 44100 * 20;  // longer than any test

class AudioLoopChannelTest : public audiotest::MixerTest {
protected:
    void TearDown() override {
        audio_.release();
        MixerTest::TearDown();
    }
    Audio audio_;
};

TEST_F(AudioLoopChannelTest, AnEffectTakesTheLoopChannelAndIsKnownThere) {
    PutWav("assets/sfx/crowds/crowd.wav", kLong);
    PutWav("assets/sfx/crowds/ambience.wav", kLong);
    audio_.init(nullptr);
    EXPECT_EQ(audio_.loopChannelEffect(), -1);
    audio_.playOnLoopChannel(Sfx::Ambience, -1);
    EXPECT_EQ(audio_.loopChannelEffect(), static_cast<int>(Sfx::Ambience));
    audio_.playOnLoopChannel(Sfx::Crowd, 3);
    EXPECT_EQ(audio_.loopChannelEffect(), static_cast<int>(Sfx::Crowd));
    EXPECT_NE(Mix_GetChunk(audio::kLoopChannel), nullptr);
    EXPECT_FALSE(Mix_Playing(2)) << "only the loop channel is used";
    audio_.haltLoopChannel();
    EXPECT_EQ(audio_.loopChannelEffect(), -1);
    EXPECT_FALSE(Mix_Playing(audio::kLoopChannel));
}

TEST_F(AudioLoopChannelTest, AnEffectThatDidNotLoadLeavesTheChannelSilent) {
    PutWav("assets/sfx/crowds/ambience.wav", kLong);
    audio_.init(nullptr);
    audio_.playOnLoopChannel(Sfx::Ambience, -1);
    audio_.playOnLoopChannel(Sfx::Crowd, -1);  // no crowd file
    EXPECT_EQ(audio_.loopChannelEffect(), -1);
    EXPECT_FALSE(Mix_Playing(audio::kLoopChannel));
    audio_.playOnLoopChannel(static_cast<Sfx>(99), 1);
    EXPECT_EQ(audio_.loopChannelEffect(), -1);
}

TEST_F(AudioLoopChannelTest, NothingHappensOnceTheMixerIsClosed) {
    PutWav("assets/sfx/crowds/crowd.wav", kLong);
    audio_.init(nullptr);
    audio_.playOnLoopChannel(Sfx::Crowd, -1);
    Mix_CloseAudio();
    open_ = false;
    EXPECT_EQ(audio_.loopChannelEffect(), -1);
    audio_.haltLoopChannel();
    audio_.playOnLoopChannel(Sfx::Crowd, -1);
}

}  // namespace
