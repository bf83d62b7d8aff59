// Where seasons come from: a new single season or franchise league, the
// seasons of the other leagues of a franchise world, and the roll-over of a
// franchise's own league into the next year.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "franchise/season.h"

struct Franchise;

// A new season of the league with its clubs: alignment by SeasonAlignmentFor
// (divisions below 1: the league's built-in one), schedule from the seed.
Season StartSeason(const std::string& league, const std::string& playerClub, const std::vector<std::string>& clubs,
                   int gamesPerClub, uint32_t seed, int startYear, int divisions);

// Gives every league of the map, in league-code order, its world season,
// except the franchise's own league, leagues that already have one and the
// empty code: seed = seed XOR FNV-1a 32 of the league code, games from
// gamesFor (LeagueSeasonGames when empty), the built-in alignment, no player
// club.
void SeedWorldSeasons(Franchise& franchise, const std::map<std::string, std::vector<std::string>>& clubsByLeague,
                      const std::function<int(const std::string&)>& gamesFor, uint32_t seed, int startYear);

// The summary of a finished season for the user's club: the season year, how
// far it went in the playoffs, its place in the final table (0 without a
// row) and its record.
FranchiseSeasonSummary SummarizeSeason(const Season& season, const std::string& club, int32_t year);

// Rolls the franchise's own league into the next year: files the finished
// season's summary, keeps its final table as the next draft's order (worst
// first) and drops the departed players' season lines, raises the season
// index and builds the new season of `clubs` with the division count of the
// finished one. The user's controls, jersey and lines carry over.
void AdvanceToNextSeason(Franchise& franchise, const std::vector<std::string>& clubs, int gamesPerClub,
                         uint32_t seed);
