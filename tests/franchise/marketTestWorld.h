// A small franchise world for the free-agent market tests: the user at
// anaheim (TOP_LEAGUE, season year 2030) and one club of each kind of league.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "franchise/save/franchiseFile.h"
#include "franchiseTestWorld.h"

namespace markettest {

constexpr int32_t kYear = 2030;

// boston (top), abbotsford (farm tier 1), glensfalls (farm tier 2), barrie
// (junior), coloradosprings (college), torontocis (Canadian college),
// moscow (EURO), tokyo (OTHER); each with an empty roster.
inline Franchise MarketWorld() {
    Franchise f = testworld::World();
    for (const char* club :
         {"boston", "abbotsford", "glensfalls", "barrie", "coloradosprings", "torontocis", "moscow", "tokyo"})
        f.clubRosters[club];
    return f;
}

inline FranchisePlayer Aged(uint64_t key, int age, LineupRole role = LineupRole::Center, int rating = 60) {
    FranchisePlayer p = testworld::Skater(key, role, rating);
    p.player.age = age;
    return p;
}

inline FranchiseGoalie AgedGoalie(uint64_t key, int age, int rating = 60) {
    FranchiseGoalie g = testworld::Goaltender(key, rating);
    g.player.age = age;
    return g;
}

// A contract that keeps a player's cap hit: `salary` for `years`.
inline Contract Paid(int32_t id, int32_t salary, int32_t years = 2) {
    Contract c;
    c.id = id;
    c.years = years;
    c.salary = salary;
    c.firstSeason = kYear;
    c.lastSeason = static_cast<int32_t>(std::min<int64_t>(int64_t{kYear} + years - 1, INT32_MAX));
    return c;
}

// One standings row per club with the given games played, in that order.
inline void AddStandingRows(Franchise& f, const std::vector<std::string>& clubs, int games = 0) {
    for (const std::string& club : clubs) {
        StandingsRow row;
        row.club = club;
        row.gamesPlayed = games;
        f.season.standings.rows.push_back(row);
    }
}

// What a save would hold: a refusal must leave it as it was.
inline std::string SaveText(const Franchise& f) { return SerializeFranchise(f); }

}  // namespace markettest
