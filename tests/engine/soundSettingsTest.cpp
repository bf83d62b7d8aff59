// The sound part of the settings reaching the mixer and the announcer.
#include "engine/soundSettings.h"

#include "engine/announcer.h"
#include "engine/gameSettings.h"
#include "mixerFixture.h"

#include <gtest/gtest.h>

namespace {

class SoundSettingsTest : public audiotest::MixerTest {
protected:
    // Announcer and mixer are reached through global accessors, so what a test sets would carry
    // over. Both are released and default settings applied before the base fixture tears down.
    void TearDown() override {
        AnnouncerSystem().release();
        AudioSystem().release();
        AudioSystem().apply(AudioSettings{});
        MixerTest::TearDown();
    }
};

TEST_F(SoundSettingsTest, VolumesAndVoiceFollowTheSettings) {
    PutWav(std::string("assets/sfx/announcer/") + kAnnouncerVoices[9].folder + "/offside.wav", 400);
    AudioSystem().init(nullptr);
    RuleSettings rules;
    rules.musicVolume = 50;
    rules.sfxVolume = 100;
    rules.announcerVolume = 30;
    rules.announcerVoice = 9;
    rules.soundLevel = 5;
    ApplySoundSettings(rules);

    EXPECT_EQ(Mix_VolumeMusic(-1), 32);  // 50 x 5 / 10 = 25, x 128 / 100
    // Channels 0 and 7 follow the effects volume: 100 x 5 / 10 = 50, x 128 / 100 = 64.
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    // Channel 1 follows the announcer volume instead: 30 x 5 / 10 = 15, and 15 x 128 / 100 = 19.2
    // is cut to 19.
    EXPECT_EQ(Mix_Volume(1, -1), 19);
    EXPECT_EQ(Mix_Volume(7, -1), 64);
    EXPECT_EQ(AudioSystem().settings().announcerVoice, 9);
    EXPECT_EQ(AnnouncerSystem().voiceLoaded(), 9);
    AnnouncerSystem().say(Say::Offside);  // the only clip there is voice 9's
    ASSERT_NE(AnnouncerSystem().speaking(), nullptr);
    EXPECT_EQ(AnnouncerSystem().speaking()->alen, ChunkBytes(400));
}

}  // namespace
