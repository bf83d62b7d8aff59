// The announcer under the dummy driver: the voice table, loading and
// changing voices, and the queue of lines on channel 1.
#include "engine/announcer.h"

#include "engine/audio.h"
#include "mixerFixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

constexpr int kLong = 44100 * 20;

TEST(AnnouncerTable, EighteenVoicesWithSafeDistinctFolders) {
    const std::regex safe("[a-z0-9_-]{1,64}");
    std::set<std::string> folders;
    for (const AnnouncerVoice& v : kAnnouncerVoices) {
        EXPECT_TRUE(std::regex_match(v.folder, safe)) << v.folder;
        folders.insert(v.folder);
    }
    EXPECT_EQ(folders.size(), 18u);
    EXPECT_STREQ(kAnnouncerVoices[0].label, "ENGLISH MALE");
    EXPECT_STREQ(kAnnouncerVoices[13].label, "MANDARIN MALE");
    EXPECT_STREQ(kAnnouncerVoices[17].label, "FRENCH MALE");
}

TEST(AnnouncerTable, PenaltyCallsAreNumberedLikeTheMatchsInfractions) {
    const char* names[kPenaltyKinds + 1] = {nullptr,           "penalty_hooking",      "penalty_holding",
                                            "penalty_slashing", "penalty_highsticking", "penalty_tripping",
                                            "penalty_crosschecking", "penalty_roughing", "penalty_boarding",
                                            "penalty_interference"};
    for (int kind = 1; kind <= kPenaltyKinds; ++kind) {
        const Say line = PenaltyCall(kind);
        EXPECT_EQ(static_cast<int>(line), kind + 6);
        bool found = false;
        for (const SayLine& l : kSayLines) {
            if (l.say == line) {
                EXPECT_STREQ(l.file, names[kind]);
                found = true;
            }
        }
        EXPECT_TRUE(found) << kind;
    }
    EXPECT_EQ(static_cast<int>(Say::PowerplayHome), 2);
    EXPECT_EQ(static_cast<int>(Say::PenaltykillAway), 5);
}

class AnnouncerTest : public audiotest::MixerTest {
protected:
    void SetUp() override {
        MixerTest::SetUp();
        Mix_AllocateChannels(16);
        Mix_ReserveChannels(2);
    }
    void TearDown() override {
        announcer_.release();
        MixerTest::TearDown();
    }
    // Every line of a voice, each of its own length so it can be told apart.
    void PutVoice(const std::string& folder, int lengthBase) {
        int i = 0;
        for (const SayLine& l : kSayLines) {
            PutWav("assets/sfx/announcer/" + folder + "/" + l.file + ".wav", lengthBase + 100 * i++);
        }
    }
    Mix_Chunk* Playing() const { return Mix_Playing(audio::kAnnouncerChannel) ? Mix_GetChunk(1) : nullptr; }

    Announcer announcer_;
};

TEST_F(AnnouncerTest, LinesSaidTogetherPlayOneAfterAnotherInCallOrder) {
    PutVoice(kAnnouncerVoices[0].folder, kLong);
    announcer_.loadVoice(0);
    announcer_.say(Say::PenaltyTripping);
    announcer_.say(Say::Offside);
    announcer_.say(Say::PowerplayAway);
    EXPECT_EQ(Playing(), announcer_.clip(Say::PenaltyTripping));
    EXPECT_EQ(announcer_.queued(), 2u);

    announcer_.update();  // still speaking: the others wait
    EXPECT_EQ(Playing(), announcer_.clip(Say::PenaltyTripping));
    EXPECT_EQ(announcer_.queued(), 2u);

    Mix_HaltChannel(1);  // the line ends
    announcer_.update();
    EXPECT_EQ(Playing(), announcer_.clip(Say::Offside));
    Mix_HaltChannel(1);
    announcer_.say(Say::Icing);  // say also starts the oldest waiting line
    EXPECT_EQ(Playing(), announcer_.clip(Say::PowerplayAway));
    EXPECT_EQ(announcer_.queued(), 1u);
    for (int ch = 2; ch < 16; ++ch) EXPECT_FALSE(Mix_Playing(ch));
}

TEST_F(AnnouncerTest, ReloadingTheSameVoiceKeepsEverythingAndAnotherCutsTheLine) {
    PutVoice(kAnnouncerVoices[0].folder, kLong);
    PutVoice(kAnnouncerVoices[17].folder, kLong);
    announcer_.loadVoice(0);
    Mix_Chunk* offside = announcer_.clip(Say::Offside);
    announcer_.say(Say::Offside);
    announcer_.say(Say::Icing);
    announcer_.loadVoice(0);
    EXPECT_EQ(announcer_.clip(Say::Offside), offside);
    EXPECT_EQ(Playing(), offside);
    EXPECT_EQ(announcer_.queued(), 1u);

    announcer_.loadVoice(17);
    EXPECT_EQ(announcer_.voiceLoaded(), 17);
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_EQ(announcer_.queued(), 0u);
    EXPECT_NE(announcer_.clip(Say::Offside), nullptr);
}

TEST_F(AnnouncerTest, VoiceIndexIsClampedAndMissingLinesStaySilent) {
    PutWav(std::string("assets/sfx/announcer/") + kAnnouncerVoices[17].folder + "/icing.wav", 500);
    announcer_.loadVoice(25);
    EXPECT_EQ(announcer_.voiceLoaded(), 17);
    EXPECT_NE(announcer_.clip(Say::Icing), nullptr);
    EXPECT_EQ(announcer_.clip(Say::Offside), nullptr);
    announcer_.say(Say::Offside);
    EXPECT_EQ(announcer_.queued(), 0u);
    EXPECT_EQ(Playing(), nullptr);
    announcer_.say(static_cast<Say>(6));   // the gap between the lines
    announcer_.say(static_cast<Say>(40));  // and beyond them
    EXPECT_EQ(Playing(), nullptr);

    announcer_.loadVoice(-3);
    EXPECT_EQ(announcer_.voiceLoaded(), 0);
    EXPECT_EQ(announcer_.clip(Say::Icing), nullptr);
}

TEST_F(AnnouncerTest, StopHaltsTheLineAndDropsTheWaitingOnes) {
    PutVoice(kAnnouncerVoices[3].folder, kLong);
    PutWav(std::string("data/custom/sfx/announcer/") + kAnnouncerVoices[3].folder + "/offside.wav", 321);
    announcer_.loadVoice(3);
    EXPECT_EQ(announcer_.clip(Say::Offside)->alen, ChunkBytes(321));  // the user's own clip
    announcer_.say(Say::Icing);
    announcer_.say(Say::PenaltyBoarding);
    announcer_.stop();
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_EQ(announcer_.queued(), 0u);
    EXPECT_EQ(announcer_.voiceLoaded(), 3);  // the voice stays loaded

    announcer_.release();
    EXPECT_EQ(announcer_.clip(Say::Icing), nullptr);
    announcer_.loadVoice(3);  // and can be loaded again after a release
    EXPECT_NE(announcer_.clip(Say::Icing), nullptr);
}

}  // namespace
