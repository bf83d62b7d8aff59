// The match screen's sound sink, beyond single effects and music: the loop
// channel, the announcer queue, halting the music and the arena sting.
#include "rink/screen/rinkState.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/announcer.h"
#include "engine/audio.h"

// The model's numbers must be the engine's.
static_assert(rink::kSfxWhistle == static_cast<int>(Sfx::Whistle));
static_assert(rink::kSfxGoalHorn == static_cast<int>(Sfx::GoalHorn));
static_assert(rink::kSfxCrash == static_cast<int>(Sfx::Crash));
static_assert(rink::kSfxCrowd == static_cast<int>(Sfx::Crowd));
static_assert(rink::kSfxChant == static_cast<int>(Sfx::Chant));
static_assert(rink::kSfxTick == static_cast<int>(Sfx::Tick));
static_assert(rink::kSfxOrgan == static_cast<int>(Sfx::Organ));
static_assert(rink::kSfxAmbience == static_cast<int>(Sfx::Ambience));
static_assert(rink::kTrackPauseMenu == static_cast<int>(Track::PauseMenu));
static_assert(rink::kTrackIntermission == static_cast<int>(Track::Intermission));
static_assert(rink::kTrackStartOfGame == static_cast<int>(Track::StartOfGame));
static_assert(rink::kTrackArena == static_cast<int>(Track::IngameArena));
static_assert(rink::kSayPowerplayHome == static_cast<int>(Say::PowerplayHome));
static_assert(rink::kSayPowerplayAway == static_cast<int>(Say::PowerplayAway));
static_assert(rink::kSayPenaltykillHome == static_cast<int>(Say::PenaltykillHome));
static_assert(rink::kSayPenaltykillAway == static_cast<int>(Say::PenaltykillAway));

namespace {

// StartArenaSting writes this to the audio system's stingSeconds and EndArenaSting puts 0 back.
constexpr float kStingSeconds = 7.0f;
constexpr double kStingJumpRange = 120.0;  // seconds into the track a sting may start

}  // namespace

// An id outside 0 to kSfxCount - 1 is dropped without a sound, because the cast to Sfx would
// otherwise produce a value the enum may not name. The cast itself is right only while the asserts
// above hold; times goes through unchecked.
void RinkState::ScreenSound::PlayOnLoopChannel(std::int32_t sfx, std::int32_t times) {
    if (sfx < 0 || sfx >= kSfxCount) return;
    AudioSystem().playOnLoopChannel(static_cast<Sfx>(sfx), times);
}

void RinkState::ScreenSound::HaltLoopChannel() { AudioSystem().haltLoopChannel(); }

std::int32_t RinkState::ScreenSound::LoopChannelSound() const { return AudioSystem().loopChannelEffect(); }

void RinkState::ScreenSound::StopAnnouncer() { AnnouncerSystem().stop(); }

void RinkState::ScreenSound::ServiceAnnouncer() { AnnouncerSystem().update(); }

// The track is set to None even when the mixer is closed or silent, so the audio system never goes
// on naming a track that was halted here.
void RinkState::ScreenSound::HaltMusic() {
    if (audio::MixerOpen() && Mix_PlayingMusic() != 0) Mix_HaltMusic();
    AudioSystem().setCurrentTrack(Track::None);
}

// stingSeconds is written before the checks, so it reads 7 even when the track is missing or the
// mixer is closed.
void RinkState::ScreenSound::StartArenaSting() {
    Audio& audio = AudioSystem();
    audio.stingSeconds = kStingSeconds;
    Mix_Music* track = audio.music(Track::IngameArena);
    if (track == nullptr || !audio::MixerOpen()) return;
    if (Mix_PlayingMusic() != 0) Mix_HaltMusic();
    // The 1 plays the track once through. A result other than 0 is a failure, and then volume and
    // position stay untouched.
    if (Mix_PlayMusic(track, 1) != 0) return;
    audio.setCurrentTrack(Track::IngameArena);
    // A quarter of the normal music volume.
    const AudioSettings& s = audio.settings();
    // Both settings are clamped first, so base stays within 0 to 100. Volume 80 at level 5 gives
    // 40, and 40 * 128 / 400 is 12; full settings give 32, a quarter of the mixer's 128.
    const int base = std::clamp(s.musicVolume, 0, 100) * std::clamp(s.soundLevel, 0, 10) / 10;
    Mix_VolumeMusic(base * 128 / 400);
    // Half the stings start somewhere inside the track rather than at its top.
    if (audio.nextUnit() < 0.5f) Mix_SetMusicPosition(static_cast<double>(audio.nextUnit()) * kStingJumpRange);
}

// The mixer keeps its music volume from one track to the next, so the normal level has to be put
// back here or the following track would play at the sting's quarter volume.
void RinkState::ScreenSound::EndArenaSting() {
    Audio& audio = AudioSystem();
    audio.stingSeconds = 0.0f;
    if (audio::MixerOpen()) {
        Mix_HaltMusic();
        Mix_VolumeMusic(audio.musicMixerVolume());
    }
    audio.setCurrentTrack(Track::None);
}
