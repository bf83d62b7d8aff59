// The announcer's voices and lines, and its queue on the reserved channel.
#include "engine/announcer.h"

#include "engine/assetLoaders.h"
#include "engine/audio.h"

#include <algorithm>
#include <cstdio>

namespace {

// The value becomes a bit index into missing_, so both ends are checked before say() tests or sets
// a bit. 6 passes here although it names no line; LineFile then gives null for it.
bool ValidSay(Say line) { return static_cast<int>(line) >= 0 && static_cast<int>(line) < kSayLimit; }

// The clip file of a line, or null for a value that names no line.
const char* LineFile(Say line) {
    for (const SayLine& l : kSayLines)
        if (l.say == line) return l.file;
    return nullptr;
}

}  // namespace

void Announcer::loadVoice(int index) {
    index = std::clamp(index, 0, kAnnouncerVoiceCount - 1);
    // voice_ is -1 until a voice is chosen and again after release(), and a clamped index is never
    // negative, so the first choice always gets past this test.
    if (index == voice_) return;
    stop();
    voice_ = index;
    missing_.reset();
}

void Announcer::say(Say line) {
    if (voice_ < 0 || !ValidSay(line) || missing_.test(static_cast<size_t>(line))) return;
    const char* file = LineFile(line);
    Mix_Chunk* chunk = nullptr;
    if (file != nullptr) {
        char path[128];
        std::snprintf(path, sizeof(path), "./assets/sfx/announcer/%s/%s.wav", kAnnouncerVoices[voice_].folder, file);
        chunk = norvik::LoadChunkFromStore(store_, path);
    }
    // An unknown line and a clip that failed to load both end here, and the bit set spares later
    // calls the lookup and the read.
    if (chunk == nullptr) {
        missing_.set(static_cast<size_t>(line));
        return;
    }
    queue_.push_back(Clip{line, chunk});
    update();
}

void Announcer::update() {
    // A clip still sounding must keep its samples, so nothing is freed until the channel is idle.
    if (!audio::MixerOpen() || Mix_Playing(audio::kAnnouncerChannel) != 0) return;
    if (playing_) {
        Mix_FreeChunk(playing_->chunk);
        playing_.reset();
    }
    startNext();
}

void Announcer::startNext() {
    if (queue_.empty()) return;
    // The clip moves to playing_ before the channel starts. If the start fails, the next update()
    // finds the channel idle, frees the clip and goes on to the next.
    playing_ = queue_.front();
    queue_.pop_front();
    Mix_PlayChannel(audio::kAnnouncerChannel, playing_->chunk, 0);
}

void Announcer::stop() {
    // The halt comes before the frees, so the channel has let go of the clip's samples by then.
    if (audio::MixerOpen()) Mix_HaltChannel(audio::kAnnouncerChannel);
    if (playing_) Mix_FreeChunk(playing_->chunk);
    playing_.reset();
    for (const Clip& clip : queue_) Mix_FreeChunk(clip.chunk);
    queue_.clear();
}

void Announcer::release() {
    stop();
    voice_ = -1;
    missing_.reset();
}

std::optional<Say> Announcer::speakingLine() const {
    if (!playing_) return std::nullopt;
    return playing_->line;
}

Announcer& AnnouncerSystem() {
    static Announcer instance;
    return instance;
}
