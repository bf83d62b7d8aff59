// The generated sounds as the game uses them: every effect, pool, track and
// announcer line loads; the goal horn reaches the sound device; and the real
// binary plays the menu music once it has started (SDL's disk driver writes
// what would have gone to the speakers into a file, in real time). The binary
// runs on its fixed clock, so only the listening takes real time.
#include "engine/announcer.h"
#include "engine/audio.h"
#include "engine/basePaths.h"

#include "support/childProcess.h"
#include "support/tempBase.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string BuildDir() { return std::string(VELMORA_BUILD_DIR) + "/"; }

// The loudest sample and the number of non-zero ones in a raw file of
// signed 16-bit samples, as the disk driver writes them.
struct Loudness {
    int peak = 0;
    size_t nonZero = 0;
    size_t samples = 0;
};

Loudness Measure(const fs::path& raw) {
    std::ifstream in(raw, std::ios::binary);
    Loudness l;
    int16_t s = 0;
    while (in.read(reinterpret_cast<char*>(&s), sizeof(s))) {
        ++l.samples;
        const int a = s < 0 ? -static_cast<int>(s) : s;
        if (a > l.peak) l.peak = a;
        if (a != 0) ++l.nonZero;
    }
    return l;
}

class GeneratedSounds : public testsupport::TempBase {
protected:
    void TearDown() override {
        AnnouncerSystem().release();
        audio_.release();
        if (open_) Mix_CloseAudio();
        SDL_Quit();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
        TempBase::TearDown();
    }
    void OpenMixer() {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048), 0) << Mix_GetError();
        open_ = true;
        AssetBaseRef() = BuildDir();  // the generated loose files
    }

    Audio audio_;
    bool open_ = false;
};

TEST_F(GeneratedSounds, EveryEffectTrackAndAnnouncerLineLoads) {
    OpenMixer();
    audio_.init(nullptr);
    for (const SfxFile& f : kSfxFiles) {
        EXPECT_TRUE(audio_.hasEffect(f.sfx)) << f.path;
        if (f.pool) {
            EXPECT_GE(audio_.poolSize(f.sfx), 4u) << f.path;
        }
    }
    for (int t = 1; t <= kTrackCount; ++t) {
        Mix_Music* m = audio_.music(static_cast<Track>(t));
        ASSERT_NE(m, nullptr) << kTrackFiles[t];
        // Decoded by the extension's own decoder: the files are what they say.
        EXPECT_EQ(Mix_GetMusicType(m), t == 6 ? MUS_OGG : MUS_MP3) << kTrackFiles[t];
    }
    // The arena sting may start anywhere in the first two minutes.
    EXPECT_GE(Mix_MusicDuration(audio_.music(Track::IngameArena)), 120.0);

    Announcer& announcer = AnnouncerSystem();
    for (int v = 0; v < kAnnouncerVoiceCount; ++v) {
        announcer.loadVoice(v);
        for (const SayLine& line : kSayLines) {
            announcer.say(line.say);
            EXPECT_EQ(announcer.speakingLine(), line.say) << kAnnouncerVoices[v].folder << "/" << line.file;
            announcer.stop();
        }
    }
}

TEST_F(GeneratedSounds, TheGoalHornReachesTheSoundDevice) {
    const fs::path raw = base() / "horn.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    OpenMixer();
    audio_.init(nullptr);
    ASSERT_TRUE(audio_.hasEffect(Sfx::GoalHorn));
    audio_.play(Sfx::GoalHorn, 5);
    SDL_Delay(900);
    Mix_CloseAudio();
    open_ = false;

    const Loudness l = Measure(raw);
    ASSERT_GT(l.samples, 44100u);  // most of a second of stereo output
    EXPECT_GT(l.peak, 8000);
    EXPECT_GT(l.nonZero, l.samples / 3);
}

class MenuMusic : public testsupport::TempBase {
protected:
    // How long the binary plays once its first screen is up.
    static constexpr int kListenMs = 1500;

    // Runs the binary with the disk driver for a while after the splash and
    // returns what it "played".
    Loudness RunAndListen(bool withPack, const std::string& settings = "") {
        const fs::path bin = base() / "bin";
        fs::create_directories(bin);
        if (!settings.empty()) {
            // Beside the pack the binary's folder is also the writable base.
            fs::create_directories(bin / "data");
            std::ofstream(bin / "data" / "settings.cfg") << settings;
        }
        fs::copy_file(VELMORA_BINARY, bin / "velmora", fs::copy_options::overwrite_existing);
        if (withPack) fs::copy_file(BuildDir() + "assets.pak", bin / "assets.pak");
        const fs::path raw = base() / "out.raw";
        testsupport::ChildOptions o;
        o.workDir = base().string();
        o.setEnv = testsupport::QuickGameEnv();
        o.setEnv.push_back("SDL_AUDIODRIVER=disk");
        o.setEnv.push_back("SDL_DISKAUDIOFILE=" + raw.string());
        if (std::getenv("DISPLAY") != nullptr) {
            o.unsetEnv = {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER"};
        } else {
            o.setEnv.push_back("SDL_VIDEODRIVER=dummy");
        }
        // The splash passes on the fixed clock; then the menu plays for a while.
        o.sigtermAfterOutput = testsupport::kFirstScreenLine;
        o.sigtermAfterMs = kListenMs;
        const testsupport::ChildResult r = testsupport::RunChild((bin / "velmora").string(), {}, o);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        return Measure(raw);
    }
};

TEST_F(MenuMusic, StartingTheGamePlaysTheMenuMusic) {
    const Loudness l = RunAndListen(true);
    ASSERT_GT(l.samples, 44100u * 2u);  // at least a second of stereo output
    EXPECT_GT(l.peak, 4000);
    EXPECT_GT(l.nonZero, 44100u);  // half a second of stereo music at the least
}

TEST_F(MenuMusic, TheSettingsMusicVolumeIsAppliedAtStart) {
    const Loudness l = RunAndListen(true, "musicVolume=0\n");
    ASSERT_GT(l.samples, 44100u * 2u);
    EXPECT_EQ(l.peak, 0);
}

TEST_F(MenuMusic, WithoutAssetsTheGameStartsInSilence) {
    const Loudness l = RunAndListen(false);
    ASSERT_GT(l.samples, 44100u * 2u);
    EXPECT_EQ(l.peak, 0);
}

}  // namespace
