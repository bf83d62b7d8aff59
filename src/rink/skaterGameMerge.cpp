// Adding one game's box-score line to a season line.
#include "rink/skaterGameMerge.h"

// Works on a copy and adds the game's running totals to it, so it can be called again as the game
// goes on, as long as the stored season line is passed each time; passing an earlier result back
// in would count the same game twice.
SeasonSkaterLine MergeSkaterGame(const SeasonSkaterLine* season, const PlayerStatLine& game) {
    SeasonSkaterLine out = season != nullptr ? *season : SeasonSkaterLine{};
    // With 40 games behind him, 12.5 on ice makes 41 and 0 leaves 40; the counters below are added
    // either way.
    if (game.timeOnIce > 0.0f) ++out.gamesPlayed;
    out.goals += game.goals;
    out.assists += game.assists;
    out.plusMinus += game.plusMinus;
    out.penaltyMinutes += game.penaltyMinutes;
    out.hits += game.hits;
    out.shots += game.shots;
    out.blockedShots += game.blockedShots;
    out.takeaways += game.takeaways;
    out.giveaways += game.giveaways;
    out.faceoffsTaken += game.faceoffsTaken;
    out.faceoffsWon += game.faceoffsWon;
    out.powerPlayGoals += game.powerPlayGoals;
    out.powerPlayPoints += game.powerPlayPoints;
    out.shortHandedGoals += game.shortHandedGoals;
    out.shortHandedPoints += game.shortHandedPoints;
    out.gameWinningGoals += game.gameWinningGoals;
    out.overtimeGoals += game.overtimeGoals;
    out.timeOnIce += game.timeOnIce;
    out.powerPlayTimeOnIce += game.powerPlayTime;
    out.shortHandedTimeOnIce += game.shortHandedTime;
    return out;
}
