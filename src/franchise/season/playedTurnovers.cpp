// Thinning the takeaways and giveaways of a game played on the rink to the
// scale of simulated games, so season totals of both kinds compare.
#include <cstdint>

#include "franchise/season/simLines.h"

namespace {

constexpr uint32_t kSpread = 0x9E3779B1u;
constexpr uint32_t kGiveawaySalt = 0x9E3779B9u;
constexpr uint32_t kIndexSpread = 40503u;
constexpr uint32_t kTakeawaysKept = 255;  // of 1000
constexpr uint32_t kGiveawaysKept = 338;  // of 1000

uint32_t Finish(uint32_t v) {
    v ^= v >> 15;
    v *= 0x85EBCA77u;
    v ^= v >> 13;
    return v;
}

// How many of `count` events numbered 1..count survive under base b.
int32_t Kept(int32_t count, uint32_t base, uint32_t keptPerThousand) {
    int32_t kept = 0;
    const uint32_t spread = base * kSpread;
    for (int64_t i = 1; i <= count; ++i)
        if (Finish(spread ^ (static_cast<uint32_t>(i) * kIndexSpread)) % 1000u < keptPerThousand) ++kept;
    return kept;
}

void Thin(int32_t& takeaways, int32_t& giveaways, uint32_t b) {
    takeaways = Kept(takeaways, b, kTakeawaysKept);
    giveaways = Kept(giveaways, b ^ kGiveawaySalt, kGiveawaysKept);
}

}  // namespace

GameStats ScalePlayedTurnovers(GameStats stats, uint32_t seed) {
    const uint32_t x = seed * 31u;
    for (PlayerStatLine& line : stats.skaters) {
        const uint32_t b = (static_cast<uint32_t>(line.id) + 1u) * 7u + (line.home ? 1u : 0u) + x;
        Thin(line.takeaways, line.giveaways, b);
    }
    Thin(stats.teamTallies[0][5], stats.teamTallies[0][6], x + 90002u);
    Thin(stats.teamTallies[1][5], stats.teamTallies[1][6], x + 90001u);
    return stats;
}
