// How the score and the clock bend a computer side's play. Over the second
// half of regulation a side one or two goals behind chases the game (an
// earlier, deeper forecheck, defencemen stepping up) and a side ahead sits
// on its lead (point men holding the line, the net-front man and the
// defence hanging back, the puck cleared at the first pressure). Without
// it both sides played the same hockey at 0-0 and at 2-1 with a minute
// left, a lead was as likely to grow as to shrink, and too few games were
// tied after sixty minutes. A lead of three or more, and overtime, are
// played as at even score.
#include <cstdlib>

#include "match/ai/rinkAi.h"
#include "match/rinkModel.h"

namespace rink {

Posture PostureFor(const RinkModel& m, bool side) {
    if (m.world.clock.period > m.world.clock.regulationPeriods || m.world.clock.regulationPeriods <= 0 ||
        m.world.clock.periodLength <= 0.0f)
        return Posture::Even;
    const int lead =
        side ? m.world.clock.homeScore - m.world.clock.awayScore : m.world.clock.awayScore - m.world.clock.homeScore;
    if (lead == 0 || std::abs(lead) >= 3) return Posture::Even;
    const float played = static_cast<float>(m.world.clock.period - 1) * m.world.clock.periodLength +
                         (m.world.clock.periodLength - m.world.clock.seconds);
    if (played < 0.5f * static_cast<float>(m.world.clock.regulationPeriods) * m.world.clock.periodLength)
        return Posture::Even;
    return lead < 0 ? Posture::Chase : Posture::Protect;
}

}  // namespace rink
