// Loading and playing effects and music: channel allocation, the importance
// rule for shared channels, variant pools and the volume formula.
#include "engine/audio.h"

#include "engine/assetLoaders.h"
#include "engine/randomSeam.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace audio {

// Both divisions drop the remainder, in this order: volume 85 at level 7 gives 595 / 10 = 59, then
// 59 * 128 / 100 = 75.
int MixerVolume(int volume, int soundLevel) {
    const int v = std::clamp(volume, 0, 100);
    const int l = std::clamp(soundLevel, 0, 10);
    return (v * l / 10) * 128 / 100;
}

// Mix_QuerySpec returns how many times the device has been opened, 0 when it is closed. The three
// values are needed only to make the call.
bool MixerOpen() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

}  // namespace audio

namespace {

// The order in which the single effects are loaded.
constexpr Sfx kSingleLoadOrder[] = {Sfx::Whistle, Sfx::Crash,  Sfx::WristShot, Sfx::Crowd,       Sfx::Chant,
                                    Sfx::GoalHorn, Sfx::Tick, Sfx::Ambience,  Sfx::CashRegister};

int Index(Sfx sfx) { return static_cast<int>(sfx); }
// Guards every index into chunks_ and pools_ that comes from a caller, since an enum can be cast
// from any number.
bool ValidSfx(Sfx sfx) { return Index(sfx) >= 0 && Index(sfx) < kSfxCount; }
// Tracks count from 1, so trackThere_ has one slot more than kTrackCount and slot 0 stays unused.
bool ValidTrack(Track t) { return static_cast<int>(t) >= 1 && static_cast<int>(t) <= kTrackCount; }

}  // namespace

void Audio::init(norvik::AssetStore* store) {
    release();  // a second init must not leak the first one's sounds

    // Variant picks are cosmetic; their seed comes through the randomness
    // seam rather than the clock, so a test can fix it.
    rng_ = norvik::CosmeticRandom();

    drops_ = 0;
    if (!audio::MixerOpen()) {  // nothing can load or play without it
        // With no channels counted, the loop-channel methods return at once and startUnderRule
        // only counts drops. The settings are kept, and a later init with the mixer open applies
        // them.
        channels_ = 0;
        reserved_ = 0;
        importance_.clear();
        return;
    }
    store_ = store;
    // The mixer may grant fewer channels than asked, so the rest of the class works with channels_
    // and not with the constant.
    channels_ = Mix_AllocateChannels(audio::kChannelCount);
    reserved_ = 0;
    // Reserving keeps the mixer's own search for a free channel, Mix_PlayChannel(-1), away from
    // the loop and announcer channels. It is done only when at least one channel is left to share.
    if (channels_ > audio::kReservedChannels) reserved_ = Mix_ReserveChannels(audio::kReservedChannels);
    importance_.assign(static_cast<size_t>(std::max(channels_, 0)), 1);

    for (Sfx sfx : kSingleLoadOrder) {
        chunks_[Index(sfx)] = norvik::LoadChunkFromStore(store, kSfxFiles[Index(sfx)].path);
    }
    // A pool's variants are many and long, and only one plays at a time:
    // each is read when it is picked. Here they are only tried.
    for (Sfx sfx : {Sfx::Organ, Sfx::CrowdReaction}) {
        std::vector<std::string>& pool = pools_[Index(sfx)];
        // The stored path is a printf pattern that n is put into, counting from 1. If variants 1,
        // 2 and 4 exist, the pool holds two names, because 3 is the first gap.
        for (int n = 1; n <= audio::kMaxPoolVariants; ++n) {
            char name[64];
            std::snprintf(name, sizeof(name), kSfxFiles[Index(sfx)].path, n);
            Mix_Chunk* chunk = norvik::LoadChunkFromStore(store, name);
            if (chunk == nullptr) break;  // the pool ends at the first gap
            Mix_FreeChunk(chunk);
            pool.emplace_back(name);
        }
    }
    // Only the track asked for last is kept open (with its bytes, when it
    // comes from the pack); the others are only tried here.
    for (int t = 1; t <= kTrackCount; ++t) {
        // Declared before the music and filled by the load, so the bytes are still there when the
        // music that may stream from them is freed.
        std::vector<uint8_t> bytes;
        Mix_Music* m = norvik::LoadMusicFromStore(store, kTrackFiles[t], bytes);
        trackThere_[t] = m != nullptr;
        if (m != nullptr) Mix_FreeMusic(m);
    }
    // Comes last because the channels must be allocated before their volumes can be set.
    apply(settings_);
}

int Audio::musicMixerVolume() const { return audio::MixerVolume(settings_.musicVolume, settings_.soundLevel); }
int Audio::sfxMixerVolume() const { return audio::MixerVolume(settings_.sfxVolume, settings_.soundLevel); }

// The settings are stored even when the mixer is closed, so init can apply them later.
void Audio::apply(const AudioSettings& settings) {
    settings_ = settings;
    if (!audio::MixerOpen()) return;
    const int effects = sfxMixerVolume();
    // Covers every channel, so the announcer's own volume has to be set after it. It also puts
    // channel 0 back to the plain effects volume, so a loop gain must be set again after apply.
    for (int ch = 0; ch < channels_; ++ch) Mix_Volume(ch, effects);
    if (channels_ > audio::kAnnouncerChannel) {
        Mix_Volume(audio::kAnnouncerChannel,
                   audio::MixerVolume(settings_.announcerVolume, settings_.soundLevel));
    }
    Mix_VolumeMusic(musicMixerVolume());
}

void Audio::setLoopGain(float gain) {
    if (channels_ <= audio::kLoopChannel || !audio::MixerOpen()) return;
    // A negative volume would only query the mixer; a gain below zero is silence.
    const float g = gain > 0.0f ? gain : 0.0f;
    // Adding 0.5 rounds to the nearest step: an effects volume of 92 at gain 0.25 gives 23.5, cut
    // to 23. A gain above 1 is allowed, up to the mixer's maximum.
    const int volume = static_cast<int>(static_cast<float>(sfxMixerVolume()) * g + 0.5f);
    Mix_Volume(audio::kLoopChannel, std::min(volume, MIX_MAX_VOLUME));
}

void Audio::playOnLoopChannel(Sfx sfx, int times) {
    if (channels_ <= audio::kLoopChannel || !audio::MixerOpen()) return;
    // Halting comes before the checks on the effect, so an effect that is not loaded or a count of
    // 0 still stops what was playing.
    Mix_HaltChannel(audio::kLoopChannel);
    loopEffect_ = -1;
    Mix_Chunk* chunk = ValidSfx(sfx) ? chunks_[Index(sfx)] : nullptr;
    if (chunk == nullptr || times == 0) return;
    // The mixer counts extra repeats, not plays: 3 times becomes 2 loops, once becomes 0, and any
    // negative count becomes -1, which is endless.
    const int loops = times < 0 ? -1 : times - 1;
    if (Mix_PlayChannel(audio::kLoopChannel, chunk, loops) == audio::kLoopChannel) loopEffect_ = Index(sfx);
}

void Audio::haltLoopChannel() {
    loopEffect_ = -1;
    if (channels_ > audio::kLoopChannel && audio::MixerOpen()) Mix_HaltChannel(audio::kLoopChannel);
}

int Audio::loopChannelEffect() const {
    if (loopEffect_ < 0 || channels_ <= audio::kLoopChannel || !audio::MixerOpen()) return -1;
    // loopEffect_ is not reset when an effect ends by itself, so the mixer is asked whether the
    // channel still plays.
    return Mix_Playing(audio::kLoopChannel) != 0 ? loopEffect_ : -1;
}

uint32_t Audio::nextRandom() {
    rng_ = rng_ * 1664525u + 1013904223u;
    return rng_;
}

// The result runs from 0 to 0.9999 and never reaches 1. A state of 1000000 gives 3906 after the
// shift, hence 0.3906.
float Audio::nextUnit() { return static_cast<float>((nextRandom() >> 8) % 10000u) / 10000.0f; }

void Audio::play(Sfx sfx, audio::SfxImportance importance) {
    if (!ValidSfx(sfx)) return;
    const std::vector<std::string>& pool = pools_[Index(sfx)];
    if (pool.empty()) {
        if (Mix_Chunk* chunk = chunks_[Index(sfx)]) startUnderRule(chunk, importance);
        return;
    }
    const float u = nextUnit();
    // With five variants a fraction of 0.73 gives 3.65, so index 3. The min guards against float
    // rounding reaching the pool's size.
    const size_t pick = std::min(static_cast<size_t>(u * static_cast<float>(pool.size())), pool.size() - 1);
    // Frees the finished variants before another is loaded, so they do not pile up from one pool
    // effect to the next.
    FreeSpokenVariants();
    Mix_Chunk* chunk = audio::MixerOpen() ? norvik::LoadChunkFromStore(store_, pool[pick]) : nullptr;
    if (chunk == nullptr) {
        ++drops_;
        return;
    }
    // startUnderRule returns nothing, so a change in the drop count is how a refusal is seen. A
    // refused variant is on no channel and is freed here; a started one is kept until it has
    // ended.
    const int dropsBefore = drops_;
    startUnderRule(chunk, importance);
    if (drops_ != dropsBefore) {
        Mix_FreeChunk(chunk);
        return;
    }
    variantsPlaying_.push_back(chunk);
}

void Audio::FreeSpokenVariants() {
    auto playing = [this](Mix_Chunk* chunk) {
        // Mix_GetChunk still reports a channel's last chunk after it has stopped, so the channel
        // must also be playing for the chunk to count as in use.
        for (int ch = 0; ch < channels_; ++ch)
            if (Mix_Playing(ch) != 0 && Mix_GetChunk(ch) == chunk) return true;
        return false;
    };
    for (auto it = variantsPlaying_.begin(); it != variantsPlaying_.end();) {
        if (audio::MixerOpen() && playing(*it)) {
            ++it;
            continue;
        }
        Mix_FreeChunk(*it);
        it = variantsPlaying_.erase(it);
    }
}

void Audio::playOneShot(Mix_Chunk* chunk, audio::SfxImportance importance) {
    if (chunk == nullptr) return;
    startUnderRule(chunk, importance);
}

void Audio::startUnderRule(Mix_Chunk* chunk, audio::SfxImportance importance) {
    if (!audio::MixerOpen()) {
        ++drops_;
        return;
    }
    // First choice is a free shared channel, which the mixer finds itself. Only when that fails
    // are the ranks compared.
    const int free = Mix_PlayChannel(-1, chunk, 0);
    if (free >= 0) {
        if (free < channels_) importance_[static_cast<size_t>(free)] = importance;
        return;
    }
    // Channels 0 and 1 are not for sharing, so with fewer than three there is nothing to take
    // over.
    if (channels_ < 3) {
        ++drops_;
        return;
    }
    int taken = -1;
    int lowest = -1;
    audio::SfxImportance lowestRank = 0;
    for (int ch = audio::kReservedChannels; ch < channels_; ++ch) {
        const audio::SfxImportance rank =
            Mix_Playing(ch) != 0 ? importance_[static_cast<size_t>(ch)] : audio::kChannelIdle;
        // The mixer plays on its own thread, so a channel may have ended since the search above;
        // one found idle is taken whatever the ranks are.
        if (rank == audio::kChannelIdle) {
            taken = ch;
            break;
        }
        if (lowest < 0 || rank < lowestRank) {
            lowest = ch;
            lowestRank = rank;
        }
    }
    // Only a strictly lower rank is cut. With ranks 5, 2 and 2 playing, an effect of rank 3 takes
    // the first of the two 2s, while one of rank 2 is dropped. The strict comparison in the loop
    // is what picks the first among equals.
    if (taken < 0 && lowest >= 0 && lowestRank < importance) taken = lowest;
    if (taken < 0 || Mix_PlayChannel(taken, chunk, 0) < 0) {
        ++drops_;
        return;
    }
    importance_[static_cast<size_t>(taken)] = importance;
}

void Audio::playMusic(Track track) {
    if (!audio::MixerOpen()) return;
    // Asking for the track that already plays leaves it running instead of starting it over.
    if (track == current_ && Mix_PlayingMusic() != 0) return;
    Mix_Music* m = music(track);
    if (m == nullptr) return;
    if (Mix_PlayMusic(m, -1) == 0) current_ = track;
}

// Unlike playMusic this has no check for the same track, so it starts over even when that track is
// playing.
void Audio::playMusicOnce(Track track) {
    if (!audio::MixerOpen()) return;
    Mix_Music* m = music(track);
    if (m == nullptr) return;
    Mix_HaltMusic();
    if (Mix_PlayMusic(m, 1) == 0) current_ = track;
    Mix_VolumeMusic(musicMixerVolume());
}

void Audio::CloseTrack() {
    // The music streams from openBytes_, so it is freed before the bytes are cleared.
    if (openMusic_ != nullptr) Mix_FreeMusic(openMusic_);  // halts it when it plays
    openMusic_ = nullptr;
    openTrack_ = Track::None;
    openBytes_.clear();
    openBytes_.shrink_to_fit();
}

// Settings, generator state, drop count and channel counts survive this; init resets what it
// needs. Pointers are nulled and lists emptied, so a second call finds nothing left to free.
void Audio::release() {
    if (audio::MixerOpen()) Mix_HaltMusic();
    for (Mix_Chunk*& c : chunks_) {
        if (c != nullptr) Mix_FreeChunk(c);
        c = nullptr;
    }
    CloseTrack();
    trackThere_.fill(false);
    for (Mix_Chunk* c : variantsPlaying_) Mix_FreeChunk(c);
    variantsPlaying_.clear();
    for (std::vector<std::string>& pool : pools_) pool.clear();
    store_ = nullptr;
    current_ = Track::None;
    stingSeconds = 0.0f;
}

bool Audio::hasEffect(Sfx sfx) const {
    return ValidSfx(sfx) && (chunks_[Index(sfx)] != nullptr || !pools_[Index(sfx)].empty());
}

size_t Audio::poolSize(Sfx sfx) const { return ValidSfx(sfx) ? pools_[Index(sfx)].size() : 0; }

bool Audio::hasTrack(Track track) const { return ValidTrack(track) && trackThere_[static_cast<int>(track)]; }

Mix_Music* Audio::music(Track track) {
    if (!hasTrack(track)) return nullptr;
    if (track == openTrack_) return openMusic_;
    if (!audio::MixerOpen()) return nullptr;
    // The old track must close first, because openBytes_ is reused for the new one. If the new
    // load then fails, openTrack_ stays None and the next request tries again.
    CloseTrack();
    openMusic_ = norvik::LoadMusicFromStore(store_, kTrackFiles[static_cast<int>(track)], openBytes_);
    if (openMusic_ == nullptr) {
        openBytes_.clear();
        return nullptr;
    }
    openTrack_ = track;
    return openMusic_;
}

// The rank stays after the effect has ended, so it does not tell whether the channel still plays.
// A channel out of range counts as idle.
audio::SfxImportance Audio::channelImportance(int channel) const {
    if (channel < 0 || channel >= static_cast<int>(importance_.size())) return audio::kChannelIdle;
    return importance_[static_cast<size_t>(channel)];
}

// Audio has no destructor that frees its sounds, so release() has to be called before the mixer is
// shut down.
Audio& AudioSystem() {
    static Audio instance;
    return instance;
}
