// A built match ready to be ticked by hand: a sink that remembers every
// sound request and plays the loop channel the way the mixer would, frames
// of a chosen length on the fixture's clock, and short cuts into open play.
#pragma once

#include <memory>
#include <vector>

#include "matchFixture.h"
#include "match/matchSoundSink.h"
#include "match/rinkLifecycle.h"

namespace matchplay {

class RecordingSink final : public rink::MatchSoundSink {
public:
    void PlaySfx(std::int32_t sfx, std::int32_t) override { sfx_.push_back(sfx); }
    void PlayMusic(std::int32_t track) override {
        music_.push_back(track);
        current = track;
    }
    void Announce(std::int32_t line) override { said_.push_back(line); }
    void SetLoopGain(float g) override { gain = g; }
    void PlayOnLoopChannel(std::int32_t sfx, std::int32_t times) override {
        loop = sfx;
        loopTimes = times;
    }
    void HaltLoopChannel() override {
        loop = -1;
        ++halts;
    }
    std::int32_t LoopChannelSound() const override { return loop; }
    void HaltMusic() override { current = 0; }
    void StartArenaSting() override { ++stingStarts; }
    void EndArenaSting() override { ++stingEnds; }

    int Count(std::int32_t sfx) const {
        int n = 0;
        for (std::int32_t s : sfx_) n += s == sfx ? 1 : 0;
        return n;
    }

    std::vector<std::int32_t> sfx_;
    std::vector<std::int32_t> music_;
    std::vector<std::int32_t> said_;
    float gain = -1.0f;
    std::int32_t loop = -1;
    std::int32_t loopTimes = 0;
    std::int32_t current = 0;
    int halts = 0;
    int stingStarts = 0;
    int stingEnds = 0;
};

// The generator state whose next step gives x: the match's recurrence run
// backwards, so a test can choose what the next roll reads.
inline std::uint32_t StateBefore(std::uint32_t x) {
    std::uint32_t inverse = 1664525u;  // Newton's iteration for the inverse mod 2^32
    for (int i = 0; i < 5; ++i) inverse *= 2u - 1664525u * inverse;
    return (x - 1013904223u) * inverse;
}
// A state whose next roll ((x >> 8) mod 10000) / 10000 is hundredths / 10000.
inline std::uint32_t StateForRoll(std::uint32_t tenThousandths) { return StateBefore(tenThousandths << 8); }

class PlayTest : public matchfixture::MatchTest {
protected:
    // Built, entered and past the board.
    std::unique_ptr<RinkModel> Match(ExhibitionConfig c) {
        auto m = Build(std::move(c));
        m->SetSoundSink(&sink_);
        m->EnterMatch();
        rink::CloseIntro(*m);
        return m;
    }
    // One frame of `ms` milliseconds.
    void Frame(RinkModel& m, std::uint32_t ms) {
        clock_.Advance(static_cast<std::uint64_t>(ms) * 1000u);
        m.Tick();
    }
    // Ticks 50 ms frames until the pending draw has been taken.
    void DropPuck(RinkModel& m) {
        for (int i = 0; i < 40 && m.world.clock.faceoffTimer > 0.0f; ++i) Frame(m, 50);
    }

    RecordingSink sink_;
};

}  // namespace matchplay
