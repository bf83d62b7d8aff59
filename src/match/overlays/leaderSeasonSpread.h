// The made-up seasons of the league leaders preview spread out as a real
// season's are: the projections give every player of one place in a line-up
// nearly the same line (every winger 40 draws at 52.5 %, every backup 22
// games, 3 ties and 745 saves, every skater every game), so each player's
// line is drawn around its projection from his own ratings, id and key:
// games missed, ice time, draws and their share, and a goalie's workload,
// shots, save rate and record. Pure: the same player always gets the same
// line.
#pragma once

#include <cstdint>

#include "league/player.h"
#include "match/overlays/playerStatsPanel.h"

namespace rink {

// The seed of one player's spread.
std::uint32_t SpreadSeed(const SkaterRatings& ratings, std::int32_t id, std::uint64_t key);
std::uint32_t SpreadSeed(const GoalieRatings& ratings, std::int32_t id, std::uint64_t key);

// The projected line of a skater in a season of seasonGames, spread by seed.
// A centre keeps his draws and a share near his projected one; a winger
// takes a few draws a game at most, a defenceman hardly any.
SynthSeasonLine SpreadSkaterSeason(SynthSeasonLine projected, LineupRole role, std::int32_t seasonGames,
                                   std::uint32_t seed);

// The projected season of a goalie, spread by seed: never more than
// maxGames (what his club's season leaves him), wins, losses and ties adding
// up to his games, shutouts at most his wins. A goalie projected no games, or
// left none, stays at none.
GoalieSeasonFigures SpreadGoalieSeason(const GoalieSeasonFigures& projected, std::int32_t maxGames,
                                       std::uint32_t seed);

}  // namespace rink
