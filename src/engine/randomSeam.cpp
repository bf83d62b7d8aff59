/*
 * Supplies seeds, the calendar year and a pseudo-random stream, with the clock as the default
 * origin. The replaceable sources and the stream's state are function-local statics, made on first
 * use and shared by the whole process. The stream takes its seed from ClockSeed at the first draw,
 * so a seed source installed later does not change it; SeedCosmeticRandom restarts it at any time.
 */
#include "engine/randomSeam.h"

#include <chrono>
#include <ctime>

namespace norvik {

namespace {

std::function<uint32_t()>& Source() {
    static std::function<uint32_t()> source;
    return source;
}

std::function<int32_t()>& YearSource() {
    static std::function<int32_t()> source;
    return source;
}

struct CosmeticState {
    bool seeded = false;
    uint32_t state = 0;
};

CosmeticState& Cosmetic() {
    static CosmeticState s;
    return s;
}

}  // namespace

uint32_t ClockSeed() {
    if (Source()) return Source()();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const uint64_t micros = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    // The low half alone repeats about every 71.6 minutes (2^32 microseconds), so the high half is
    // mixed in.
    return static_cast<uint32_t>(micros ^ (micros >> 32));
}

void SetClockSeedSource(std::function<uint32_t()> source) { Source() = std::move(source); }

int32_t WallClockYear() {
    if (YearSource()) return YearSource()();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) return 0;
    return static_cast<int32_t>(local.tm_year) + 1900;
}

void SetWallClockYearSource(std::function<int32_t()> source) { YearSource() = std::move(source); }

void SeedCosmeticRandom(uint32_t seed) {
    // Zero would stay zero through every xorshift step, so it is replaced.
    Cosmetic().state = seed == 0 ? 0x9E3779B9u : seed;
    Cosmetic().seeded = true;
}

uint32_t CosmeticRandom() {
    CosmeticState& s = Cosmetic();
    if (!s.seeded) SeedCosmeticRandom(ClockSeed());
    // xorshift32: small, fast and good enough for picking a sound variant.
    uint32_t x = s.state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    s.state = x;
    return x;
}

uint32_t CosmeticRandomBelow(uint32_t bound) {
    if (bound == 0) return 0;
    return CosmeticRandom() % bound;
}

}  // namespace norvik
