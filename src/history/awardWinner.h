// The season award kinds and the record in which one decided award is handed
// from the award rules to the archive, the screens and the ceremonies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace awards {

// The number is also the award's slot in a decision and its AwardID in the
// archive; it never changes.
enum class AwardId : int32_t {
    TopPoints = 0,
    TopGoal = 1,
    TopAssists = 2,
    BestGoalie = 3,
    MostValuablePlayer = 4,
    PlayersChoice = 5,
    BestDefenceman = 6,
    RookieOfYear = 7,
    PlayoffMvp = 8,
    RegularSeasonChampion = 9,
    LeagueChampion = 10,
    BestDefensiveForward = 11,
    MostPpg = 12,
    MostPpp = 13,
    MostShg = 14,
    MostShp = 15,
    MostFaceoffsWon = 16,
    MostFaceoffsTaken = 17,
    MostShots = 18,
    HighestShootingPct = 19,
    MostToiForward = 20,
    MostToiDefenseman = 21,
    MostGoalieMinutes = 22,
    MostFights = 23,
    HighestPlusMinus = 24,
    HighestTurnoverDiff = 25,
    MostTakeaways = 26,
    MostHits = 27,
    MostBlockedShots = 28,
    InternationalCup = 29,
    GoldMedal = 30,
    SilverMedal = 31,
    BronzeMedal = 32,
    CupSquad = 33,
    CupSilver = 34,
    CupBronze = 35,
    PlayerOfTheTournament = 36,
};

inline constexpr int32_t kAwardCount = 37;
// What a stored award id outside 0..36 reads as.
inline constexpr AwardId kUnknownAward = static_cast<AwardId>(kAwardCount);

// The upper-case label every screen shows; "UNKNOWN AWARD" outside 0..36.
const char* AwardLabel(AwardId id);

// Awards that name a club and no player: the two team titles and the three
// cup podium nations.
bool IsClubAward(AwardId id);

// What an award's value counts, where one award can be won on different
// figures: the playoff MVP goes to the champion's top scorer (points), else
// its goalie (wins), else the playoffs' clutch scorer (game-winning goals).
// AsAwarded is the award's one figure; a stored number outside the list
// reads as it.
enum class AwardFigure : int32_t { AsAwarded = 0, Points = 1, GoalieWins = 2, GameWinningGoals = 3 };
inline constexpr int32_t kAwardFigureCount = 4;

// One decided award. A default one is not awarded and empty.
struct AwardWinner {
    AwardId id = AwardId::TopPoints;
    bool awarded = false;
    std::string winnerName;  // empty for a club award
    std::string clubId;      // the winner's club; for a club award the club itself
    uint64_t playerKey = 0;  // 0 for a club award
    int32_t number = 0;
    double value = 0.0;  // the statistic the award was won with
    std::vector<std::string> tiedNames;  // the other tied players, in tie order
    std::vector<uint64_t> tiedKeys;      // their keys, same order
    AwardFigure figure = AwardFigure::AsAwarded;  // what value counts

    bool operator==(const AwardWinner&) const = default;
};

// Whether the winner was judged as a goalie: the goalie awards, or a figure
// only a goalie has.
bool WonAsGoalie(AwardId id, AwardFigure figure);

}  // namespace awards
