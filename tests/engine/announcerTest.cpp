// The announcer under the dummy driver: the voice table, loading and
// changing voices, and the queue of lines on channel 1.
#include "engine/announcer.h"

#include "engine/audio.h"
#include "engine/paths.h"
#include "mixerFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace {

constexpr int kLong = 44100 * 20;

TEST(AnnouncerTable, EighteenVoicesWithSafeDistinctFolders) {
    std::set<std::string> folders;
    for (const AnnouncerVoice& v : kAnnouncerVoices) {
        EXPECT_TRUE(IsSafePathPart(v.folder)) << v.folder;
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
    static std::string LinePath(int voice, const char* file) {
        return std::string("assets/sfx/announcer/") + kAnnouncerVoices[voice].folder + "/" + file + ".wav";
    }
    // Every line of a voice, each of its own length so it can be told apart.
    void PutVoice(int voice, int lengthBase) {
        int i = 0;
        for (const SayLine& l : kSayLines) PutWav(LinePath(voice, l.file), lengthBase + 100 * i++);
    }
    // The length PutVoice gave a line.
    static int LengthOf(Say line, int lengthBase) {
        int i = 0;
        for (const SayLine& l : kSayLines) {
            if (l.say == line) return lengthBase + 100 * i;
            ++i;
        }
        return -1;
    }
    Mix_Chunk* Playing() const { return Mix_Playing(audio::kAnnouncerChannel) ? Mix_GetChunk(1) : nullptr; }
    // The line heard on channel 1 of a voice put with lengthBase, told by the
    // length of what plays; none when nothing does.
    std::optional<Say> Heard(int lengthBase) const {
        Mix_Chunk* chunk = Playing();
        if (chunk == nullptr) return std::nullopt;
        EXPECT_EQ(chunk, announcer_.speaking());
        for (const SayLine& l : kSayLines)
            if (chunk->alen == ChunkBytes(LengthOf(l.say, lengthBase))) return l.say;
        ADD_FAILURE() << "a clip of no line of this voice: " << chunk->alen;
        return std::nullopt;
    }

    Announcer announcer_;
};

TEST_F(AnnouncerTest, LinesSaidTogetherPlayOneAfterAnotherInCallOrder) {
    PutVoice(0, kLong);
    announcer_.loadVoice(0);
    announcer_.say(Say::PenaltyTripping);
    announcer_.say(Say::Offside);
    announcer_.say(Say::PowerplayAway);
    EXPECT_EQ(Heard(kLong), Say::PenaltyTripping);
    EXPECT_EQ(announcer_.speakingLine(), Say::PenaltyTripping);
    EXPECT_EQ(announcer_.queued(), 2u);

    announcer_.update();  // still speaking: the others wait
    EXPECT_EQ(Heard(kLong), Say::PenaltyTripping);
    EXPECT_EQ(announcer_.queued(), 2u);

    Mix_HaltChannel(1);  // the line ends
    announcer_.update();
    EXPECT_EQ(Heard(kLong), Say::Offside);
    Mix_HaltChannel(1);
    announcer_.say(Say::Icing);  // say also starts the oldest waiting line
    EXPECT_EQ(Heard(kLong), Say::PowerplayAway);
    EXPECT_EQ(announcer_.queued(), 1u);
    for (int ch = 2; ch < 16; ++ch) EXPECT_FALSE(Mix_Playing(ch));

    // A line spoken is let go at the next update, the last one too.
    Mix_HaltChannel(1);
    announcer_.update();
    EXPECT_EQ(Heard(kLong), Say::Icing);
    Mix_HaltChannel(1);
    announcer_.update();
    EXPECT_EQ(announcer_.speaking(), nullptr);
    EXPECT_EQ(announcer_.speakingLine(), std::nullopt);
    EXPECT_EQ(announcer_.queued(), 0u);
}

TEST_F(AnnouncerTest, ReloadingTheSameVoiceKeepsEverythingAndAnotherCutsTheLine) {
    constexpr int kOther = kLong + 50;
    PutVoice(0, kLong);
    PutVoice(17, kOther);
    announcer_.loadVoice(0);
    announcer_.say(Say::Offside);
    announcer_.say(Say::Icing);
    announcer_.loadVoice(0);
    EXPECT_EQ(Heard(kLong), Say::Offside);
    EXPECT_EQ(announcer_.queued(), 1u);

    announcer_.loadVoice(17);
    EXPECT_EQ(announcer_.voiceLoaded(), 17);
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_EQ(announcer_.speaking(), nullptr);
    EXPECT_EQ(announcer_.queued(), 0u);
    announcer_.say(Say::Offside);
    EXPECT_EQ(Heard(kOther), Say::Offside);
}

TEST_F(AnnouncerTest, VoiceIndexIsClampedAndMissingLinesStaySilent) {
    PutWav(LinePath(17, "icing"), 500);
    announcer_.loadVoice(25);
    EXPECT_EQ(announcer_.voiceLoaded(), 17);
    announcer_.say(Say::Offside);
    EXPECT_EQ(announcer_.queued(), 0u);
    EXPECT_EQ(Playing(), nullptr);
    announcer_.say(static_cast<Say>(6));   // the gap between the lines
    announcer_.say(static_cast<Say>(40));  // and beyond them
    announcer_.say(static_cast<Say>(-1));
    EXPECT_EQ(Playing(), nullptr);
    announcer_.say(Say::Icing);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_EQ(Playing()->alen, ChunkBytes(500));

    // A missing line is looked for once a voice: a clip put there later is
    // heard only after another voice has been chosen and this one again.
    announcer_.stop();
    PutWav(LinePath(17, "offside"), 700);
    announcer_.say(Say::Offside);
    EXPECT_EQ(Playing(), nullptr);
    announcer_.loadVoice(-3);
    EXPECT_EQ(announcer_.voiceLoaded(), 0);
    announcer_.say(Say::Icing);
    EXPECT_EQ(Playing(), nullptr);
    announcer_.loadVoice(17);
    announcer_.say(Say::Offside);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_EQ(Playing()->alen, ChunkBytes(700));
}

TEST_F(AnnouncerTest, LinesAreReadWhenSaidNotWhenTheVoiceIsChosen) {
    PutVoice(5, kLong);
    announcer_.loadVoice(5);
    const std::filesystem::path offside = base() / LinePath(5, "offside");
    std::filesystem::remove(offside);
    announcer_.say(Say::Offside);  // gone by the time it is said
    EXPECT_EQ(Playing(), nullptr);
    PutWav(LinePath(5, "icing"), 900);  // changed after the voice was chosen
    announcer_.say(Say::Icing);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_EQ(Playing()->alen, ChunkBytes(900));
}

TEST_F(AnnouncerTest, StopHaltsTheLineAndDropsTheWaitingOnes) {
    PutVoice(3, kLong);
    PutWav(std::string("data/custom/sfx/announcer/") + kAnnouncerVoices[3].folder + "/offside.wav", 321);
    announcer_.loadVoice(3);
    announcer_.say(Say::Offside);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_EQ(Playing()->alen, ChunkBytes(321));  // the user's own clip
    announcer_.say(Say::Icing);
    announcer_.say(Say::PenaltyBoarding);
    announcer_.stop();
    EXPECT_EQ(Playing(), nullptr);
    EXPECT_EQ(announcer_.speaking(), nullptr);
    EXPECT_EQ(announcer_.queued(), 0u);
    EXPECT_EQ(announcer_.voiceLoaded(), 3);  // the voice stays chosen
    announcer_.say(Say::Icing);
    EXPECT_EQ(Heard(kLong), Say::Icing);

    announcer_.release();
    EXPECT_EQ(announcer_.voiceLoaded(), -1);
    announcer_.say(Say::Icing);  // no voice: nothing is said
    EXPECT_EQ(Playing(), nullptr);
    announcer_.loadVoice(3);  // and a voice can be chosen again after a release
    announcer_.say(Say::Icing);
    EXPECT_EQ(Heard(kLong), Say::Icing);
}

}  // namespace
