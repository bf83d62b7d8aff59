// A small club for the line editor, picker and browser tests: twelve
// forwards (keys 1 to 12, line by line, LW C RW), six defencemen (21 to 26,
// pair by pair, LD RD) and goalies 31 and 32, all healthy, every rating 60,
// named "Fwd <key>", "Def <key>", "Goalie <key>", with the line set that
// dresses all of them and fills both special units of each kind.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"

namespace lineclub {

inline FranchisePlayer Skater(uint64_t key, LineupRole role, const std::string& name, int injuryDays = 0) {
    FranchisePlayer p;
    p.player.id = static_cast<int32_t>(key);
    p.player.key = key;
    p.player.name = name;
    p.player.role = role;
    p.player.jersey = static_cast<int32_t>(key);
    p.player.archetype = IsDefenceRole(role) ? Archetype::TwoWayDefence : Archetype::TwoWayForward;
    p.injury.daysLeft = injuryDays;
    if (injuryDays > 0) p.injury.name = "Knee";
    return p;
}

inline FranchiseGoalie Goalie(uint64_t key, const std::string& name, int injuryDays = 0) {
    FranchiseGoalie g;
    g.player.id = static_cast<int32_t>(key);
    g.player.key = key;
    g.player.name = name;
    g.player.jersey = static_cast<int32_t>(key);
    g.injury.daysLeft = injuryDays;
    return g;
}

struct Club {
    FranchiseRoster roster;
    LineAssignment lines;
};

inline Club DressedClub() {
    Club c;
    for (int line = 0; line < 4; ++line) {
        for (int place = 0; place < 3; ++place) {
            const uint64_t key = static_cast<uint64_t>(line * 3 + place + 1);
            c.roster.mainSkaters.push_back(Skater(key, static_cast<LineupRole>(place), "Fwd " + std::to_string(key)));
            c.lines.lines[static_cast<size_t>(line)][static_cast<size_t>(place)] = key;
        }
    }
    for (int pair = 0; pair < 3; ++pair) {
        for (int place = 0; place < 2; ++place) {
            const uint64_t key = static_cast<uint64_t>(21 + pair * 2 + place);
            c.roster.mainSkaters.push_back(
                Skater(key, static_cast<LineupRole>(3 + place), "Def " + std::to_string(key)));
            c.lines.pairs[static_cast<size_t>(pair)][static_cast<size_t>(place)] = key;
        }
    }
    c.roster.mainGoalies = {Goalie(31, "Goalie 31"), Goalie(32, "Goalie 32")};
    c.lines.goalies = {31, 32};
    c.lines.powerPlay[0] = {1, 2, 3, 21, 22};
    c.lines.powerPlay[1] = {4, 5, 6, 23, 24};
    c.lines.penaltyKill[0] = {7, 8, 25, 26};
    c.lines.penaltyKill[1] = {10, 11, 21, 22};
    return c;
}

}  // namespace lineclub
