// The period rule over the clock record.
#include "match/matchClock.h"

namespace rink {

// Tells whether a period's end finishes the game, moves the clock record on, and picks attack ends
// by the period's parity. EndPeriod leaves the ends alone; SetEndsForPeriod reads the new period,
// so it belongs after.
bool PeriodDecided(const MatchClock& clock) {
    return clock.period >= clock.regulationPeriods &&
           (clock.homeScore != clock.awayScore || (clock.period > clock.regulationPeriods && clock.oneOvertimeOnly));
}

bool EndPeriod(MatchClock& clock) {
    if (clock.gameOver) return false;
    // Asked before the increment, so it judges the period just played.
    if (PeriodDecided(clock)) {
        clock.seconds = 0.0f;
        clock.gameOver = true;
        return false;
    }
    ++clock.period;
    clock.seconds = clock.periodLength;
    return true;
}

void SetEndsForPeriod(MatchClock& clock) {
    const bool odd = clock.period % 2 != 0;
    clock.homeAttackDir = odd ? AttackDir::Top : AttackDir::Bottom;
    clock.awayAttackDir = odd ? AttackDir::Bottom : AttackDir::Top;
}

}  // namespace rink
