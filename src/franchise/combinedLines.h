// A traded player's season as one line: the lines a stat table keeps per
// player and club folded into one per player, for the leader lists, the
// player card and the awards.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "franchise/countMath.h"
#include "franchise/seasonStats.h"

// Adds from's games, counters and times into into. Counts stop at the ends of
// the int range (a damaged save may hold any count); times add as floats.
void AddSeasonLine(SeasonSkaterLine& into, const SeasonSkaterLine& from);
void AddSeasonLine(SeasonGoalieLine& into, const SeasonGoalieLine& from);

// One line per (player key, name), in the order each first appears. A later
// line of the same pair is added into the first: the club and jersey become
// the later line's, the recent games are dropped (they no longer belong to
// one club), and the club count grows by one for each further distinct
// (club, name, key). Lines with key 0 are never merged, not even with each
// other. The input is unchanged.
template <typename Line>
std::vector<Line> CombineSeasonLines(const std::vector<Line>& lines) {
    std::vector<Line> out;
    out.reserve(lines.size());
    std::map<std::pair<uint64_t, std::string>, size_t> at;
    std::set<std::tuple<std::string, std::string, uint64_t>> clubsSeen;
    for (const Line& line : lines) {
        if (line.key == 0) {
            out.push_back(line);
            continue;
        }
        const auto [it, added] = at.try_emplace(std::make_pair(line.key, line.name), out.size());
        if (added) {
            clubsSeen.emplace(line.club, line.name, line.key);
            out.push_back(line);
            continue;
        }
        Line& merged = out[it->second];
        merged.club = line.club;
        merged.number = line.number;
        AddSeasonLine(merged, line);
        merged.recentGames.clear();
        if (clubsSeen.emplace(line.club, line.name, line.key).second) AddToCount(merged.clubCount, 1);
    }
    return out;
}

// The table with its skater and goalie lines each combined as above.
SeasonStatTable CombineTradedLines(const SeasonStatTable& table);
