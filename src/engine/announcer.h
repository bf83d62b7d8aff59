// The announcer: short recorded lines (offside, icing, power play, penalty
// kill, penalty calls) in one of 18 voices, spoken one at a time on mixer
// channel 1, later lines waiting in a queue.
#pragma once

#include "engine/announcerVoices.h"

#include <SDL_mixer.h>

#include <array>
#include <cstddef>
#include <deque>

namespace norvik {
class AssetStore;
}

class Announcer {
public:
    Announcer() = default;
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // The store the lines are loaded through (the shell sets it).
    void setStore(norvik::AssetStore* store) { store_ = store; }

    // Loads the 15 lines of a voice (index clamped to 0 to 17). Loading the
    // voice already loaded does nothing; another one cuts the line playing
    // and drops the waiting ones.
    void loadVoice(int index);
    // Queues a line and starts it at once when channel 1 is idle; a line the
    // voice has no clip for is skipped.
    void say(Say line);
    // Starts the oldest waiting line when channel 1 is idle (the match tick).
    void update();
    // Halts channel 1 and drops the waiting lines (the match leaving).
    void stop();
    // Shutdown: stop, free every clip and forget the voice.
    void release();

    int voiceLoaded() const { return voice_; }
    size_t queued() const { return queue_.size(); }
    Mix_Chunk* clip(Say line) const;

private:
    void freeClips();

    norvik::AssetStore* store_ = nullptr;
    int voice_ = -1;
    std::array<Mix_Chunk*, kSayLimit> clips_{};
    std::deque<Mix_Chunk*> queue_;
};

// The one instance, created on first use with no voice loaded.
Announcer& AnnouncerSystem();
