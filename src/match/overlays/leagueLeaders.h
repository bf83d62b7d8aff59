// The league leaders preview without a save: every built-in club of one
// league with its generated roster and a made-up season per player, as
// skater and goalie rows. Pure functions of the league code: the same code
// always gives the same rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/starTiers.h"
#include "league/teamInfo.h"
#include "match/overlays/playerStatsPanel.h"

namespace rink {

struct LeagueLeader {
    std::string displayName;  // "J. SMITH" form of the full name
    std::string teamAbbr;
    std::string teamId;
    std::string position;  // "LW", "C", "RW", "LD" or "RD"
    std::string fullName;
    std::int32_t gamesPlayed = 0;
    std::int32_t goals = 0;
    std::int32_t assists = 0;
    std::int32_t points = 0;
    std::int32_t plusMinus = 0;
    std::int32_t penaltyMinutes = 0;
    std::int32_t shots = 0;
    std::int32_t hits = 0;
    std::int32_t blockedShots = 0;
    float shootingPct = 0.0f;  // 0 without a shot
    float faceoffPct = 0.0f;   // 0 without a faceoff taken
    float timeOnIce = 0.0f;    // minutes a game
    std::int32_t faceoffsTaken = 0;
    // Ranked on S% and FO% only when set (franchise/leaderQualification.h).
    bool qualifiesShooting = false;
    bool qualifiesFaceoffs = false;
    std::uint64_t key = 0;
    std::int32_t jersey = 0;
    std::int32_t age = 0;  // the generated records carry an age, not a birth date
    std::int32_t height = 0;
    std::int32_t weight = 0;
    std::int32_t overall = 0;
    std::int32_t starTier = 0;  // 2, 1 or 0
    char hand = 'R';
    std::string archetypeCode;  // "SNP" .. "DDF", "FWD" for another value
    std::string nationality;    // three-letter code
    std::string archetypeLabel;  // "Sniper" .. "Def. D", "F" for another value
    SkaterRatings ratings;

    bool operator==(const LeagueLeader&) const = default;
};

struct GoalieLeader {
    std::string displayName;
    std::string teamAbbr;
    std::string teamId;
    std::string fullName;
    std::int32_t gamesPlayed = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t ties = 0;
    std::int32_t shutouts = 0;
    std::int32_t saves = 0;
    std::int32_t shotsAgainst = 0;
    float goalsAgainstAvg = 0.0f;  // 0 without a game
    float savePct = 0.0f;          // 0 without a shot against
    bool qualifies = false;        // ranked on GAA and SV% only when set
    std::uint64_t key = 0;
    std::int32_t jersey = 0;
    std::int32_t age = 0;
    std::int32_t height = 0;
    std::int32_t weight = 0;
    std::int32_t overall = 0;
    std::int32_t starTier = 0;
    char hand = 'R';
    std::string nationality;
    GoalieRatings ratings;

    bool operator==(const GoalieLeader&) const = default;
};

// Eighteen rows a club (its four forward lines, then its three defence
// pairs), club by club in the built-in table's order, then ordered by
// points, most first (equal points keep that order). Each line is the
// player's projection spread as a season's (leaderSeasonSpread.h). Empty for
// a code no built-in club plays in.
std::vector<LeagueLeader> BuildLeagueLeaders(const std::string& league);

// Two rows a club (starter, then backup), each the projected season spread
// as a season's, ordered by wins, most first.
std::vector<GoalieLeader> BuildGoalieLeaders(const std::string& league);

// One goalie's row from his projected season: the season's counts, the
// goals-against average and save percentage (0 without games or shots), and
// the goalie's own record.
GoalieLeader GoalieLeaderFrom(const TeamInfo& club, const Goalie& goalie, const GoalieSeasonFigures& season,
                              StarThresholds tiers);

}  // namespace rink
