// A small draft world for the draft screen's tests: the user among four
// top clubs and a junior club with a dozen prospects, and a final table.
#pragma once

#include <string>
#include <vector>

#include "franchise/franchiseTestWorld.h"

namespace draftworld {

using testworld::Skater;

inline constexpr int32_t kYear = 2030;  // the world's season year
inline const char* const kClubs[] = {"anaheim", "boston", "chicago", "dallas"};

// Twelve prospects at barrie: forwards, defencemen and two goalies.
inline Franchise SmallWorld(const std::string& userClub = "anaheim") {
    Franchise f = testworld::World(userClub);
    for (const char* club : kClubs)
        if (club != userClub) f.clubRosters[club];
    FranchiseRoster& junior = f.clubRosters["barrie"];
    const LineupRole roles[] = {LineupRole::Center,      LineupRole::LeftWing,  LineupRole::RightWing,
                                LineupRole::LeftDefence, LineupRole::RightDefence};
    for (uint64_t k = 0; k < 10; ++k) {
        FranchisePlayer p = Skater(1000 + k, roles[k % 5], 50 + static_cast<int>(k));
        p.player.age = 18 + static_cast<int>(k % 3);
        p.player.height = 70 + static_cast<int>(k % 4);
        p.player.weight = 180;
        junior.mainSkaters.push_back(p);
    }
    for (uint64_t k = 0; k < 2; ++k) {
        FranchiseGoalie g = testworld::Goaltender(1100 + k, 55);
        g.player.age = 19;
        junior.mainGoalies.push_back(g);
    }
    return f;
}

// The final table: the clubs in `order` from the worst to the best.
inline Standings Table(const std::vector<std::string>& worstFirst) {
    Standings table;
    int wins = 10;
    for (const std::string& club : worstFirst) {
        StandingsRow row;
        row.club = club;
        row.wins = wins;
        row.gamesPlayed = 40;
        row.losses = 40 - wins;
        wins += 5;
        table.rows.push_back(row);
    }
    return table;
}

}  // namespace draftworld
