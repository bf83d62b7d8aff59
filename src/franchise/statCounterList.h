// The one list of statistic counters that a game's box score and a season's
// player lines share. Each counter is a member, under one name, of the box
// score's line (PlayerStatLine, GoalieStatLine) and of the season line
// (SeasonSkaterLine, SeasonGoalieLine); the members of both records, the
// season recorder, the "wsk" / "wgl" save lines and the history archive's
// line columns all come from these lists (statCounters.h holds them as
// tables), so a new counter is one entry here (and, for the archive, one
// added column in its migration list).
#pragma once

// Where the season save line carries a counter: with the counts that follow
// games played, or after the times, where lines of older saves may end
// before it (it then reads as 0). A new counter goes last, as AfterTimes.
enum class SavedAt { WithCounts, AfterTimes };

// Each entry: the member, where the save line carries it, and the column that
// holds it in the history archive's line and player-season tables.

// Skater counters (32-bit signed), in the season line's declaration order.
#define VELMORA_SKATER_COUNTERS(X)              \
    X(goals, WithCounts, Goals)                 \
    X(assists, WithCounts, Assists)             \
    X(plusMinus, WithCounts, PlusMinus)         \
    X(penaltyMinutes, WithCounts, Pim)          \
    X(hits, WithCounts, Hits)                   \
    X(shots, WithCounts, Shots)                 \
    X(fights, AfterTimes, Fights)               \
    X(blockedShots, WithCounts, BlockedShots)   \
    X(takeaways, WithCounts, Takeaways)         \
    X(giveaways, WithCounts, Giveaways)         \
    X(faceoffsTaken, WithCounts, FaceoffsTaken) \
    X(faceoffsWon, WithCounts, FaceoffsWon)     \
    X(powerPlayGoals, WithCounts, PpGoals)      \
    X(powerPlayPoints, WithCounts, PpPoints)    \
    X(shortHandedGoals, WithCounts, ShGoals)    \
    X(shortHandedPoints, WithCounts, ShPts)     \
    X(gameWinningGoals, WithCounts, GwGoals)    \
    X(overtimeGoals, WithCounts, OtGoals)

// Skater times (32-bit floats, seconds): the box score's name, then the
// season line's, then the archive column. The save line carries them after the WithCounts counters.
#define VELMORA_SKATER_TIMES(X)                     \
    X(timeOnIce, timeOnIce, Toi)                    \
    X(powerPlayTime, powerPlayTimeOnIce, PpToi)     \
    X(shortHandedTime, shortHandedTimeOnIce, PkToi)

// Goalie counters (32-bit signed), in the season line's declaration order.
#define VELMORA_GOALIE_COUNTERS(X)            \
    X(wins, WithCounts, Wins)                 \
    X(losses, WithCounts, Losses)             \
    X(ties, WithCounts, Ties)                 \
    X(shutouts, WithCounts, Shutouts)         \
    X(saves, WithCounts, Saves)               \
    X(shotsAgainst, WithCounts, ShotsAgainst) \
    X(goalsAgainst, WithCounts, GoalsAgainst)

// The goalie's time (32-bit float, minutes): box score name, season name,
// archive column.
#define VELMORA_GOALIE_TIMES(X) X(minutes, minutesPlayed, Minutes)

// The member declarations the two records make from the lists.
#define VELMORA_COUNTER_MEMBER(name, savedAt, column) int32_t name = 0;
#define VELMORA_BOX_TIME_MEMBER(box, season, column) float box = 0.0f;
#define VELMORA_SEASON_TIME_MEMBER(box, season, column) float season = 0.0f;
