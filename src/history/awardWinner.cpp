// Labels of the season award kinds, and which of them a goalie wins.
#include "history/awardWinner.h"

namespace awards {

namespace {

// Turns an award id into its display label and sorts the award kinds into club awards and goalie
// awards. The ids double as indexes into one fixed table, so the order of the strings must follow
// the numbers of AwardId: TopGoal is 1 and reads "TOP GOAL". The functions keep no state and can
// be called in any order.
constexpr const char* kAwardLabels[kAwardCount] = {
    "TOP POINTS",
    "TOP GOAL",
    "TOP ASSISTS",
    "BEST GOALIE",
    "MOST VALUABLE PLAYER",
    "PLAYERS' CHOICE",
    "BEST DEFENSEMAN",
    "ROOKIE OF THE YEAR",
    "PLAYOFF MVP",
    "REGULAR SEASON CHAMPION",
    "LEAGUE CHAMPION",
    "BEST DEFENSIVE FORWARD",
    "MOST PPG",
    "MOST PPP",
    "MOST SHG",
    "MOST SHP",
    "MOST FACEOFFS WON",
    "MOST FACEOFFS TAKEN",
    "MOST SHOTS",
    "HIGHEST SHOOTING PCT",
    "MOST TOI BY FORWARD",
    "MOST TOI BY DEFENSEMAN",
    "MOST MINUTES PLAYED BY GOALIE",
    "MOST FIGHTS",
    "HIGHEST +/-",
    "HIGHEST TURNOVER DIFF",
    "MOST TAKEAWAYS",
    "MOST HITS",
    "MOST BLOCKED SHOTS",
    "INTERNATIONAL CUP",
    "GOLD MEDAL",
    "SILVER MEDAL",
    "BRONZE MEDAL",
    "INT'L CUP SQUAD",
    "INT'L CUP SILVER",
    "INT'L CUP BRONZE",
    "PLAYER OF THE TOURNAMENT",
};

}  // namespace

const char* AwardLabel(AwardId id) {
    const int32_t index = static_cast<int32_t>(id);
    // The bounds test has to come before the lookup. kUnknownAward is 37, one past the last slot
    // 36, so it ends here.
    if (index < 0 || index >= kAwardCount) return "UNKNOWN AWARD";
    return kAwardLabels[index];
}

bool IsClubAward(AwardId id) {
    return id == AwardId::RegularSeasonChampion || id == AwardId::LeagueChampion || id == AwardId::GoldMedal ||
           id == AwardId::SilverMedal || id == AwardId::BronzeMedal;
}

bool WonAsGoalie(AwardId id, AwardFigure figure) {
    return id == AwardId::BestGoalie || id == AwardId::MostGoalieMinutes || figure == AwardFigure::GoalieWins;
}

}  // namespace awards
