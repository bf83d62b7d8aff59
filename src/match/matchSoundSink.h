// How the match model makes itself heard without touching the mixer: every
// sound effect, music change and announcer line leaves the model through
// one sink, which the match screen plays. Without a screen the model talks
// to a sink that drops everything, so a match runs headless.
#pragma once

#include <cstdint>

namespace rink {

class MatchSoundSink {
public:
    virtual ~MatchSoundSink() = default;
    // A sound effect once (the engine's Sfx value) at an importance rank.
    virtual void PlaySfx(std::int32_t sfx, std::int32_t importance) = 0;
    // Loops a music track (the engine's Track value) unless it already plays.
    virtual void PlayMusic(std::int32_t track) = 0;
    // Queues an announcer line (the engine's Say value).
    virtual void Announce(std::int32_t line) = 0;
    // Gain of the loop channel (ambience and crowd), 0..1 and above.
    virtual void SetLoopGain(float gain) = 0;

    // The loop channel (mixer channel 0): plays an effect there `times` in a
    // row (-1: without end), replacing what played; halts it; tells which
    // effect plays there (-1 when the channel is idle).
    virtual void PlayOnLoopChannel(std::int32_t /*sfx*/, std::int32_t /*times*/) {}
    virtual void HaltLoopChannel() {}
    virtual std::int32_t LoopChannelSound() const { return -1; }
    // The announcer: halt its channel and drop the waiting lines; start the
    // oldest waiting line when its channel is idle.
    virtual void StopAnnouncer() {}
    virtual void ServiceAnnouncer() {}
    // Halts the music when it plays; no track is current afterwards.
    virtual void HaltMusic() {}
    // The arena sting: the in-game track once at a quarter of the music
    // volume, when that track can play; its end halts the music and restores
    // the volume. The match keeps the sting's 7-second gate itself.
    virtual void StartArenaSting() {}
    virtual void EndArenaSting() {}
};

// The engine's effect, track and announcer numbers the match uses; the
// screen's sink checks them against the engine's own tables.
inline constexpr std::int32_t kSfxWhistle = 0;
inline constexpr std::int32_t kSfxGoalHorn = 1;
inline constexpr std::int32_t kSfxCrash = 2;
inline constexpr std::int32_t kSfxCrowd = 4;
inline constexpr std::int32_t kSfxChant = 5;
inline constexpr std::int32_t kSfxTick = 6;
inline constexpr std::int32_t kSfxOrgan = 7;
inline constexpr std::int32_t kSfxAmbience = 8;
inline constexpr std::int32_t kTrackPauseMenu = 2;
inline constexpr std::int32_t kTrackIntermission = 3;
inline constexpr std::int32_t kTrackStartOfGame = 4;
inline constexpr std::int32_t kTrackArena = 5;
inline constexpr std::int32_t kSayPowerplayHome = 2;
inline constexpr std::int32_t kSayPowerplayAway = 3;
inline constexpr std::int32_t kSayPenaltykillHome = 4;
inline constexpr std::int32_t kSayPenaltykillAway = 5;

// Drops every request.
class SilentSoundSink final : public MatchSoundSink {
public:
    void PlaySfx(std::int32_t, std::int32_t) override {}
    void PlayMusic(std::int32_t) override {}
    void Announce(std::int32_t) override {}
    void SetLoopGain(float) override {}
};

}  // namespace rink
