// The process-wide player of sound effects and music on SDL2_mixer. Channel 0
// carries the match's loop, channel 1 the announcer; channels 2 to 15 are
// shared by the effects, a more important effect taking a channel from a
// less important one when none is free.
#pragma once

#include "engine/soundFiles.h"

#include <SDL_mixer.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace norvik {
class AssetStore;
}

namespace audio {

// The rank an effect is started with; a higher rank may cut a lower one.
using SfxImportance = int32_t;
constexpr SfxImportance kChannelIdle = -1;

constexpr int kChannelCount = 16;
constexpr int kReservedChannels = 2;
constexpr int kLoopChannel = 0;
constexpr int kAnnouncerChannel = 1;
constexpr int kMaxPoolVariants = 32;

// A mixer volume (0 to 128) for a volume 0 to 100 at a sound level 0 to 10;
// both are clamped first. 100 at level 10 gives 128, 90 at level 8 gives 92.
int MixerVolume(int volume, int soundLevel);

// Whether the mixer is open. SDL_mixer's channel calls touch freed memory
// once it is closed, so every channel and music call is guarded by this.
bool MixerOpen();

}  // namespace audio

// The sound settings as the audio system uses them (volumes 0 to 100,
// announcer voice 0 to 17, sound level 0 to 10; clamped where used).
struct AudioSettings {
    int32_t musicVolume = 70;
    int32_t sfxVolume = 90;
    int32_t announcerVolume = 80;
    int32_t announcerVoice = 0;
    int32_t soundLevel = 8;
};

class Audio {
public:
    Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Allocates the channels, loads every effect and tries every track and
    // pool variant (after the mixer is open). Anything that does not load is
    // left out quietly.
    void init(norvik::AssetStore* store);
    // Stores the settings and sets every channel and the music volume.
    void apply(const AudioSettings& settings);
    // Plays an effect once under the channel rule; for a pool, a random
    // variant, read now and freed once it has been heard.
    void play(Sfx sfx, audio::SfxImportance importance);
    // Plays a caller's chunk under the same rule; the caller keeps the chunk.
    void playOneShot(Mix_Chunk* chunk, audio::SfxImportance importance);
    // Channel 0 at the effects volume times gain (0 silences it).
    void setLoopGain(float gain);
    // The loop channel (0): an effect played there `times` in a row (-1
    // without end) in place of what played; one not loaded leaves it silent.
    void playOnLoopChannel(Sfx sfx, int times);
    void haltLoopChannel();
    // The effect last started on the loop channel while it still plays; -1
    // when the channel is idle.
    int loopChannelEffect() const;
    // Loops a track unless it already plays; an unloaded track changes nothing.
    void playMusic(Track track);
    // Halts the music and plays a track once from its start at the music
    // volume (the ceremony); an unloaded track changes nothing.
    void playMusicOnce(Track track);
    // Shutdown: halts the music and frees every chunk, pool and track.
    void release();

    const AudioSettings& settings() const { return settings_; }
    // The mixer volumes the settings give.
    int musicMixerVolume() const;
    int sfxMixerVolume() const;

    // The track last started (None before any); callers that halt the music
    // themselves set it back.
    Track currentTrack() const { return current_; }
    void setCurrentTrack(Track track) { current_ = track; }
    // Seconds left of an arena sting; the match starts and runs it.
    float stingSeconds = 0.0f;

    // The player's own generator: state = state x 1664525 + 1013904223.
    uint32_t nextRandom();
    // One step of the generator as a fraction ((state >> 8) mod 10000) / 10000.
    float nextUnit();
    uint32_t generatorState() const { return rng_; }
    void seedGenerator(uint32_t state) { rng_ = state; }

    bool hasEffect(Sfx sfx) const;
    size_t poolSize(Sfx sfx) const;
    // Whether the track loaded when it was tried at the start.
    bool hasTrack(Track track) const;
    // The track, opened now unless it was the one asked for last; opening
    // another frees the one open before (stopping it if it plays). Null for
    // a track that did not load.
    Mix_Music* music(Track track);
    int channelsAllocated() const { return channels_; }
    int channelsReserved() const { return reserved_; }
    // The importance of the effect last started on a channel.
    audio::SfxImportance channelImportance(int channel) const;
    int dropCount() const { return drops_; }
    // Pool variants read and not yet freed: those still playing, and the ones
    // that ended since the last pool effect was played.
    size_t variantsHeld() const { return variantsPlaying_.size(); }

private:
    void startUnderRule(Mix_Chunk* chunk, audio::SfxImportance importance);
    // Frees the variants no channel plays any more.
    void FreeSpokenVariants();
    // Frees the open track and its bytes.
    void CloseTrack();

    AudioSettings settings_;
    std::vector<audio::SfxImportance> importance_;
    int channels_ = 0;
    int reserved_ = 0;
    int drops_ = 0;
    std::array<Mix_Chunk*, kSfxCount> chunks_{};
    std::array<bool, kTrackCount + 1> trackThere_{};
    Track openTrack_ = Track::None;
    Mix_Music* openMusic_ = nullptr;
    std::vector<uint8_t> openBytes_;  // the open track streams from these
    // The variant files of each pool that loaded when tried; a pick is read
    // when it plays and freed once it has been heard.
    std::array<std::vector<std::string>, kSfxCount> pools_;
    std::vector<Mix_Chunk*> variantsPlaying_;
    norvik::AssetStore* store_ = nullptr;  // where the variants are read
    Track current_ = Track::None;
    uint32_t rng_ = 0;
    int loopEffect_ = -1;
};

// The one instance, created on first use with the default settings.
Audio& AudioSystem();
