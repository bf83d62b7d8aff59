// The per-player summaries of a whole run that the hall-of-fame board and the
// honours tab read: feeder-league totals, the seasons and clubs a player
// appeared for, and his international-cup appearances, plus the identity
// text under which a player's honours are filed.
#pragma once

#include <cstdint>
#include <string>

// One player's sums over the player-season rows of the leagues that count
// for the hall of fame (college and junior leagues never do).
struct FeederTotals {
    int32_t gamesPlayed = 0;
    int32_t points = 0;  // goals plus assists of the skater rows
    int32_t wins = 0;    // of the goalie rows
    bool goalie = false;  // any row was a goalie's

    bool operator==(const FeederTotals&) const = default;
};

namespace honours {

// A season and a club a player appeared for.
struct SeasonClub {
    int32_t seasonYear = 0;
    std::string clubId;

    bool operator==(const SeasonClub&) const = default;
};

// A season and the national side a player appeared for at the cup.
struct CupAppearance {
    int32_t seasonYear = 0;
    std::string clubId;

    bool operator==(const CupAppearance&) const = default;
};

// False for the college and junior leagues of either gender (codes beginning
// COLLEGE, WOMEN_COLLEGE, JUNIOR or WOMEN_JUNIOR): their seasons and trophies
// never count toward the hall of fame.
bool CountsForHallOfFame(const std::string& leagueCode);

// The key as an unsigned decimal, "|" and the name; "|" and the name alone
// when the key is 0.
std::string IdentityText(uint64_t key, const std::string& name);

}  // namespace honours
