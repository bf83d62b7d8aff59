// The announcer's voices and lines, and its queue on the reserved channel.
#include "engine/announcer.h"

#include "engine/assetLoaders.h"
#include "engine/audio.h"

#include <algorithm>
#include <cstdio>

namespace {

bool ValidSay(Say line) { return static_cast<int>(line) >= 0 && static_cast<int>(line) < kSayLimit; }

}  // namespace

void Announcer::loadVoice(int index) {
    index = std::clamp(index, 0, kAnnouncerVoiceCount - 1);
    if (index == voice_) return;
    stop();
    freeClips();
    voice_ = index;
    for (const SayLine& line : kSayLines) {
        char path[128];
        std::snprintf(path, sizeof(path), "./assets/sfx/announcer/%s/%s.wav", kAnnouncerVoices[index].folder,
                      line.file);
        clips_[static_cast<size_t>(line.say)] = norvik::LoadChunkFromStore(store_, path);
    }
}

void Announcer::say(Say line) {
    Mix_Chunk* chunk = clip(line);
    if (chunk == nullptr) return;
    queue_.push_back(chunk);
    update();
}

void Announcer::update() {
    if (queue_.empty() || !audio::MixerOpen() || Mix_Playing(audio::kAnnouncerChannel) != 0) return;
    Mix_Chunk* next = queue_.front();
    queue_.pop_front();
    Mix_PlayChannel(audio::kAnnouncerChannel, next, 0);
}

void Announcer::stop() {
    if (audio::MixerOpen()) Mix_HaltChannel(audio::kAnnouncerChannel);
    queue_.clear();
}

void Announcer::release() {
    stop();
    freeClips();
    voice_ = -1;
}

void Announcer::freeClips() {
    for (Mix_Chunk*& c : clips_) {
        if (c != nullptr) Mix_FreeChunk(c);
        c = nullptr;
    }
}

Mix_Chunk* Announcer::clip(Say line) const { return ValidSay(line) ? clips_[static_cast<size_t>(line)] : nullptr; }

Announcer& AnnouncerSystem() {
    static Announcer instance;
    return instance;
}
