// The announcer: short recorded lines (offside, icing, power play, penalty
// kill, penalty calls) in one of 18 voices, spoken one at a time on mixer
// channel 1, later lines waiting in a queue. A line is read when it is said
// and freed once it has been spoken, so only the lines playing or waiting
// take memory.
#pragma once

#include "engine/announcerVoices.h"

#include <SDL_mixer.h>

#include <bitset>
#include <cstddef>
#include <deque>
#include <optional>

namespace norvik {
class AssetStore;
}

class Announcer {
public:
    Announcer() = default;
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // The store the lines are read through (the shell sets it).
    void setStore(norvik::AssetStore* store) { store_ = store; }

    // Chooses the voice of the lines (index clamped to 0 to 17). Choosing the
    // voice chosen does nothing; another one cuts the line playing and drops
    // the waiting ones.
    void loadVoice(int index);
    // Reads the line's clip and queues it, starting it at once when channel 1
    // is idle. A line the voice has no clip for is skipped, and not looked
    // for again until another voice is chosen.
    void say(Say line);
    // Frees the line that has been spoken and starts the oldest waiting one
    // when channel 1 is idle (the match tick).
    void update();
    // Halts channel 1 and drops the line playing and the waiting ones (the
    // match leaving).
    void stop();
    // Shutdown: stop and forget the voice.
    void release();

    int voiceLoaded() const { return voice_; }
    size_t queued() const { return queue_.size(); }
    // The line started on channel 1 and its clip while it is kept (until the
    // next update after it ends); none before any.
    std::optional<Say> speakingLine() const;
    Mix_Chunk* speaking() const { return playing_ ? playing_->chunk : nullptr; }

private:
    struct Clip {
        Say line;
        Mix_Chunk* chunk;
    };
    void startNext();

    norvik::AssetStore* store_ = nullptr;
    int voice_ = -1;
    std::optional<Clip> playing_;
    std::deque<Clip> queue_;
    std::bitset<kSayLimit> missing_;
};

// The one instance, created on first use with no voice loaded.
Announcer& AnnouncerSystem();
