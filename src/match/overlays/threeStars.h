// The players who stand out: the three stars of a game picked from its box
// score, and the star players of a club (those above his league's star
// threshold), best first. Plain records; the match screen draws them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "franchise/gameStats.h"
#include "franchise/season/formRecords.h"
#include "league/roster.h"
#include "league/starTiers.h"

// One star of the game.
struct GameStar {
    std::int32_t rank = 0;  // 1..3
    std::string label;      // the player and his club, or a club alone
    std::string detail;     // what earned the star
};

// A player considered for the three stars.
struct StarCandidate {
    std::int32_t score = 0;
    std::string label;
    std::string detail;
};

// Stars 1, 2 and 3 of a game. Skaters score by points, shots, hits and
// faceoffs, goalies by saves and the result of their side (from the two
// scores, so a replaced goalie shares it); a goalie who let in four or more
// or saved below .880 is no candidate. Earlier candidates win ties. A game
// without any stat line gives club stars for goals, shots and hits.
std::array<GameStar, 3> SelectThreeStars(const GameStats& stats, std::int32_t awayScore, std::int32_t homeScore,
                                         const std::string& awayAbbr, const std::string& homeAbbr);

// "1ST STAR   label   detail" and so on.
std::string ThreeStarsLineText(const GameStar& star);

// One row of the star-players panel.
struct StarRow {
    std::string positionLabel;
    std::string name;
    std::string typeLabel;
    std::int32_t overall = 0;
    std::int32_t playerId = -1;
};

// The roster's players whose overall is above the star threshold: the four
// lines, the three pairs and the two goalies, best overall first.
std::vector<StarRow> StarRowsFor(const Roster& roster, StarThresholds thresholds);

// The streak grade of a player in the streaks (0 when he has no entry).
std::int32_t StreakGradeOf(const RosterStreaks& streaks, std::int32_t playerId);
