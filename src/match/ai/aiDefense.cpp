// The defenceman without the puck while the other side carries it. In his
// own end the one on the puck's side steps into the carrier on the boards
// and the other holds the front of the net; outside it the nearer one keeps
// his gap to a rushing carrier and steps up at his blue line when he is
// close and goal-side. TRAP sits back (low step-up, collapse on the net),
// FORECHECK steps up early. Beaten wide, he hooks or holds from behind.
// Chasing the game he steps up sooner; sitting on a lead he gives room.
#include "match/ai/aiDefense.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "match/plays/playMath.h"
#include "match/ai/rinkAi.h"
#include "match/puckMotion.h"
#include "match/rinkModel.h"
#include "match/ai/aiPenaltyKill.h"
#include "match/skating.h"

namespace rink {

bool UpdateDefenseman(RinkModel& match, bool side, int index, float dt, const rink::AiSteer& steer) {
    if (index < 3 || index > 4 || match.world.puck.possession != PossessionOf(!side) ||
        match.world.puck.carrierIndex < 0 || match.world.puck.carrierIndex > 4)
        return false;
    OnIceSkater& s = rink::SkatersOf(match.world, side)[index];
    const Strategy& st = side ? match.setup.homeStrategy : match.setup.awayStrategy;
    const rink::AiFrame f = rink::FrameFor(match, side);
    const OnIceSkater& carrier = rink::CarrierOf(match.world.puck, match.world.skaters);
    const glm::vec2 ownNet{match.centerX, f.ownGoal};
    const OnIceSkater& partner = rink::SkatersOf(match.world, side)[index == 3 ? 4 : 3];
    const bool partnerThere = !rink::OutOfPlay(match, side, index == 3 ? 4 : 3);
    const float mine = std::fabs(s.pos.x - match.world.puck.pos.x);
    const float his = std::fabs(partner.pos.x - match.world.puck.pos.x);
    const bool strongSide = !partnerThere || mine < his || (mine == his && index == 3);
    const float toCarrier = play::Len(carrier.pos - s.pos);
    const float reach = AiPokeReach(match.world, s);
    const bool ownZone = (match.world.puck.pos.y - f.ownBlue) * f.s < 0.0f;

    auto stepInto = [&]() {
        rink::StepSkater(match, s, steer.Toward(carrier.pos + carrier.component.vel * 0.1f), dt, 1.0f);
        // Beaten wide, with the carrier past him and on his way to the net,
        // he reaches in from behind all the same: that is where the hooks
        // and the holds come from.
        const bool beaten = StickFromBehind(match.world, side, index) &&
                            glm::dot(carrier.component.vel, rink::AiUnitTo(carrier.pos, ownNet)) > 0.0f;
        TryAiChecks(
            match, side, index, reach,
            play::Len(match.world.puck.pos - s.pos) <= reach && (!StickFromBehind(match.world, side, index) || beaten),
            BodyCheckFits(match, side, index));
        return true;
    };

    if (ownZone) {
        const bool wideOrDeep = std::fabs(match.world.puck.pos.x - match.centerX) > 60.0f ||
                                (match.world.puck.pos.y - f.ownGoal) * f.s < 0.0f;
        if (strongSide && wideOrDeep && toCarrier < st.rail21 * st.stepUp) return stepInto();
        // A carrier in the slot is everybody's business: the nearer one takes him.
        if (!wideOrDeep && toCarrier < st.rail20 && (strongSide || toCarrier < 40.0f)) return stepInto();
        bool found = false;
        const glm::vec2 threat = MostDangerousThreat(match, side, found);
        const glm::vec2 crease{match.centerX, f.ownGoal + 30.0f * f.s};
        glm::vec2 spot = found ? threat + rink::AiUnitTo(threat, ownNet) * 16.0f : crease;
        spot += 0.5f * std::clamp(st.zoneBias, 0.0f, 1.0f) * (crease - spot);
        rink::StepSkater(match, s, steer.Toward(spot), dt, 1.0f);
        return true;
    }

    // Outside the own end: only a rush toward us calls him out of the shape.
    const float outside = (match.world.puck.pos.y - f.ownBlue) * f.s;  // distance of the puck out from our blue line
    const bool comingAtUs = glm::dot(carrier.component.vel, glm::vec2(0.0f, -f.s)) > 20.0f;
    if (!strongSide || !comingAtUs || outside > 2.0f * st.enterBand + st.dBack) return false;
    const bool goalSide = (s.pos.y - carrier.pos.y) * f.s < 0.0f;
    // Chasing the game he steps up sooner and keeps a tighter gap; sitting
    // on a lead he steps up later and gives the carrier more room.
    const rink::Posture posture = rink::PostureFor(match, side);
    const float press = posture == rink::Posture::Chase ? 1.15f : (posture == rink::Posture::Protect ? 0.7f : 1.0f);
    const float stepReach = (st.rail23 + 30.0f * s.defenseSkill) * st.stepUp * press;
    if (goalSide && outside < st.enterBand * press && toCarrier < stepReach) return stepInto();
    // Keep the gap: back up on the line from the carrier to the net.
    const float gap = (st.rail19 + 0.3f * s.defenseRange) * st.gapScale / press;
    glm::vec2 spot = carrier.pos + rink::AiUnitTo(carrier.pos, ownNet) * gap;
    if ((spot.y - (f.ownGoal + 40.0f * f.s)) * f.s < 0.0f) spot.y = f.ownGoal + 40.0f * f.s;
    rink::StepSkater(match, s, steer.Toward(spot), dt, 1.0f);
    return true;
}

}  // namespace rink
