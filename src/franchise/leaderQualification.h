// Who a rate ranks on a leaders table or in a rate award. A count (goals,
// points, wins) ranks everyone; a rate ranks only a player who has done
// enough of the thing it measures, as real leagues require, so a goalie of
// five good games or a winger of three lucky draws never heads a list:
//   - save percentage and goals-against average: a quarter of his club's games;
//   - faceoff share: a fifth of his club's draws;
//   - shooting percentage: one shot for every game his club played.
// A club's games are the most any of its players has played; its draws are
// the faceoffs its skaters took. A player who played for several clubs is
// measured against the busiest of them.
#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "franchise/seasonStats.h"

namespace leaders {

// What a player's share is measured against.
struct RateBase {
    int32_t clubGames = 0;
    int32_t clubDraws = 0;
};

bool GoalieQualifies(int32_t gamesPlayed, int32_t clubGames);
bool FaceoffTakerQualifies(int32_t faceoffsTaken, int32_t clubDraws);
bool ShooterQualifies(int32_t shots, int32_t clubGames);

// The bases of every club and player of one stat table (a season, a
// postseason or a cup), read once from its per-club lines.
class Qualification {
public:
    explicit Qualification(const SeasonStatTable& table);

    RateBase ClubBase(const std::string& club) const;
    // The busiest of the given club and the clubs this player's lines name.
    RateBase PlayerBase(uint64_t key, const std::string& name, const std::string& club) const;

    // A line of one club is measured against that club; a line folded from
    // several (club count above 1) against the busiest of them.
    bool Shooter(const SeasonSkaterLine& line) const;
    bool FaceoffTaker(const SeasonSkaterLine& line) const;
    bool Goalie(const SeasonGoalieLine& line) const;

private:
    std::map<std::string, RateBase> clubs_;
    // (key, name) of a player with a key: the busiest base of his clubs.
    std::map<std::pair<uint64_t, std::string>, RateBase> players_;
};

}  // namespace leaders
