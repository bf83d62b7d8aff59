// A built match for the referee's tests: a sink that records what the model
// asks to hear, the match's generator set so that its next rolls are known,
// and short-hands for the on-ice skaters.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "matchFixture.h"
#include "match/rinkModel.h"

namespace officiating {

class RecordingSink final : public rink::MatchSoundSink {
public:
    void PlaySfx(std::int32_t sfx, std::int32_t importance) override { sfx_.push_back({sfx, importance}); }
    void PlayMusic(std::int32_t) override {}
    void Announce(std::int32_t line) override { lines_.push_back(line); }
    void SetLoopGain(float) override {}
    int Count(std::int32_t sfx) const {
        int n = 0;
        for (const auto& s : sfx_) n += s.first == sfx ? 1 : 0;
        return n;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> sfx_;
    std::vector<std::int32_t> lines_;
};

// The multiplicative inverse of the generator's factor modulo 2^32.
inline std::uint32_t InverseFactor() {
    std::uint32_t inv = 1;
    for (int i = 0; i < 5; ++i) inv *= 2u - 1664525u * inv;  // Newton steps double the correct bits
    return inv;
}

inline std::uint32_t StepBack(std::uint32_t x) { return (x - 1013904223u) * InverseFactor(); }

// Sets rng so that the roll after `before` further steps is value / 10000.
inline void SetRollAfter(RinkModel& m, int before, std::uint32_t value) {
    std::uint32_t x = value << 8;  // (x >> 8) mod 10000 == value
    for (int i = 0; i <= before; ++i) x = StepBack(x);
    m.world.rng = x;
}
// The roll a generator state gives, out of 10000.
inline std::uint32_t RollOf(std::uint32_t x) { return (x >> 8) % 10000u; }
inline std::uint32_t Next(std::uint32_t x) { return x * 1664525u + 1013904223u; }

class OfficiatingTest : public matchfixture::MatchTest {
protected:
    std::unique_ptr<RinkModel> Match(bool debug = false) {
        auto m = Build(CalmConfig(), RinkType::NorthAmerican, {}, debug);
        m->SetSoundSink(&sink_);
        m->intro.introOpen = false;
        return m;
    }
    RecordingSink sink_;
};

}  // namespace officiating
