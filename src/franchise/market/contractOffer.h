// Pricing a free agent for a club: the seeded offer of term and salary shaped
// by age, overall, the general manager, the league's salary scale and cap
// room and the point of the season, and the deal a club would make.
// Salaries are thousands a season.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/market/gmArchetype.h"
#include "league/leagueRules.h"

class BuriedMinors;
struct Franchise;
struct Standings;

struct ContractOffer {
    int32_t years = 0;
    int32_t salary = 0;
    bool hasBonus = false;
    int32_t bonus = 0;
    bool valid = true;  // false when the club cannot pay the market rate
};

struct OfferedDeal : ContractOffer {
    int64_t capRoom = 0;       // 0 without a league cap or for a club not in the world
    int32_t askingSalary = 0;  // the larger of the minimum contract salary and the salary
};

// Draws twice from the seed (x * 1664525 + 1013904223, stored back). The
// season year and the seasons unsigned take no part in the offer. The
// entry-level rule caps a player under 23 at three years and 1000; from
// half the season on other offers run one season, cut by a tenth per ten
// games played. Only a league cap (finances.capEnabled) checks the room.
ContractOffer GenerateOffer(int overall, int age, GmArchetype archetype, const LeagueFinances& finances,
                            int64_t capRoom, int seasonYear, uint32_t& seed, int seasonsUnsigned, int gamesPlayed,
                            int seasonGames, bool entryLevelRule);

// The deal the club would offer the player (key), seeded by the key's low
// 32 bits, its general manager read from the given standings. A positive
// asking salary replaces the offer's salary (lowered to a smaller cap room)
// and makes the deal valid. A caller pricing many deals in a row may hand in
// the clubs' buried minor-league pay (salaryCap.h) built from the world as
// it stands.
OfferedDeal OfferedDealFor(const Franchise& franchise, const std::string& club, int overall, int age, uint64_t key,
                           int year, const Standings& standings, int askingSalary, int gamesPlayed, int seasonGames,
                           bool entryLevelRule, const BuriedMinors* buried = nullptr);
