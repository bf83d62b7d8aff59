// A populated franchise for save tests and benchmarks: real club ids of the
// built-in table, deterministic generated players with contracts, injuries
// and skin tones, every league's season with results and playoffs, season
// statistics, transactions and every kind of bookkeeping record.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/franchise.h"

namespace fixture {

struct WorldOptions {
    int clubsPerLeague = 1000;  // cap per league; the full table when large
    int gamesPerClub = 0;       // 0: the league's own season length
    bool women = false;
};

// Small deterministic stream: the game's LCG step over an FNV-1a seed.
class Stream {
public:
    explicit Stream(const std::string& seed) {
        uint32_t h = 2166136261u;
        for (char c : seed) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
        state_ = h;
    }
    uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

private:
    uint32_t state_ = 0;
};

// The whole men's (or women's) world: every club of every league of that
// gender except the national teams, the user at the first top-league club.
Franchise MakeWorld(const WorldOptions& options = {});

// A small world (four clubs a league, six games each) built once per test
// program, for tests that load, save or question a world without needing a
// full one.
const Franchise& SmallWorld();

}  // namespace fixture
