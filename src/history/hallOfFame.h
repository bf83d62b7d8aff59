// The hall-of-fame board of one run: each retired candidate scored from the
// archive (career points or three points a goalie win, an estimate for the
// seasons the archive does not hold, and points for trophies, championship
// rings and cup honours), judged against the induction threshold and sorted
// inducted first, then by score. Reads the archive afresh every call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/awardWinner.h"
#include "league/database.h"

namespace hallOfFame {

// The cap on career seasons in the estimate.
inline constexpr int32_t kMaxCareerYear = 30;
// The induction threshold a setting of 0 or less stands for.
inline constexpr int32_t kDefaultThreshold = 1080;

// Points of one honour: a personal trophy, a ring, a cup honour, and the
// extra of a cup honour with a medal.
inline constexpr int32_t kTrophyPoints = 125;
inline constexpr int32_t kRingPoints = 100;
inline constexpr int32_t kCupHonourPoints = 50;
inline constexpr int32_t kMedalPoints = 75;

}  // namespace hallOfFame

// Awards that count as a player's own trophy: 0 to 8, 11 to 28 and 36.
bool IsPersonalTrophy(awards::AwardId id);

namespace hallOfFameArchive {

struct Candidate {
    uint64_t key = 0;  // 0 when the player has none
    std::string name;
    std::string club;           // as the caller shows it
    bool goalie = false;
    int32_t careerSeasons = 0;  // the whole career, inside and outside the archive
    int32_t year = 0;           // carried into the entry, not used

    bool operator==(const Candidate&) const = default;
};

struct Entry : Candidate {
    int32_t regularGames = 0;   // regular-season games plus feeder games
    int32_t regularPoints = 0;  // skaters, plus feeder points
    int32_t playoffGames = 0;
    int32_t playoffPoints = 0;
    int32_t cupGames = 0;
    int32_t cupPoints = 0;
    int32_t cupWins = 0;
    int32_t cupHonours = 0;  // after reconciliation
    int32_t medals = 0;      // cup honours with a medal
    int32_t trophies = 0;
    int32_t rings = 0;
    bool statGoalie = false;  // the candidate's goalie flag again
    int32_t regularWins = 0;  // goalies, plus feeder wins
    int32_t playoffWins = 0;
    int32_t archiveSeasons = 0;
    int32_t statCareerSeasons = 0;  // the candidate's career seasons again
    int32_t statPoints = 0;
    int32_t estimatePoints = 0;
    int32_t honourPoints = 0;
    int32_t totalScore = 0;
    int32_t estimatedSeasons = 0;
    bool inducted = false;

    bool operator==(const Entry&) const = default;
};

// One entry per candidate, sorted: inducted first, then the higher total,
// then by name, otherwise in candidate order. Empty for a run id of 0 or less
// or no candidates. A threshold of 0 or less stands for 1080.
std::vector<Entry> BuildHallOfFameBoard(Database& db, int32_t runId, const std::vector<Candidate>& candidates,
                                        int32_t skaterThreshold, int32_t goalieThreshold);

}  // namespace hallOfFameArchive
