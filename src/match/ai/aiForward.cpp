// The forward without the puck while the other side carries it: the first
// forechecker goes at the carrier, a second one takes away the nearest
// outlet when the side forechecks hard or the puck is deep, wingers in their
// own end cover the points, the centre protects the slot, the forward
// nearest a rush backchecks the carrier, and a carrier who stops in the
// middle of the ice gets the nearest forward on him at once. The fouls come
// from the same play: a backchecker beaten to his own half reaches in from
// behind, a forechecker cutting off the outlet runs into the outlet man.
// Chasing the game the forecheck goes deeper with two men; sitting on a
// lead the backcheckers reach in from behind, and take the hooks for it.
#include "match/ai/aiForward.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "match/ai/rinkAi.h"
#include "match/checking.h"
#include "match/plays/playMath.h"
#include "match/puckMotion.h"
#include "match/rinkModel.h"
#include "match/rinkModelBuild.h"
#include "match/rinkHumans.h"
#include "match/ai/aiPenaltyKill.h"
#include "match/ai/aiShapes.h"
#include "match/skating.h"

namespace {

// The share of ticks in the outlet man's lane that end in a run into him,
// and the Checking rating of the forechecker who runs into him at all.
constexpr float kOutletRunIn = 0.04f;
constexpr int kOutletRunInChecking = 70;

// Below this speed a skater is standing: his sprite shows him idle.
constexpr float kStandingSpeed = 18.0f;

// The forward's place among the side's computer forwards by distance to the
// puck (0 nearest); a person's skater takes no computer forward's role.
int ForwardRank(const RinkModel& m, bool side, int index) {
    const OnIceSkater* team = rink::SkatersOf(m.world, side);
    const glm::vec2 p = m.world.puck.pos;
    const float d = play::Len(team[index].pos - p);
    int rank = 0;
    for (int j = 0; j < 3; ++j) {
        if (j == index || rink::OutOfPlay(m, side, j) || m.control.humanDriven[side ? 0 : 1][j]) continue;
        const float dj = play::Len(team[j].pos - p);
        if (dj < d || (dj == d && j < index)) ++rank;
    }
    return rank;
}

// The opponent other than the carrier nearest the carrier: his likeliest pass.
bool NearestOutlet(const RinkModel& m, bool side, glm::vec2& at) {
    const OnIceSkater* opp = rink::SkatersOf(m.world, !side);
    const glm::vec2 c = rink::CarrierOf(m.world.puck, m.world.skaters).pos;
    int best = -1;
    float bestD = 0.0f;
    for (int i = 0; i < 5; ++i) {
        if (i == m.world.puck.carrierIndex || rink::IsBoxed(m, !side, i)) continue;
        const float d = play::Len(opp[i].pos - c);
        if (best < 0 || d < bestD) {
            best = i;
            bestD = d;
        }
    }
    if (best < 0) return false;
    at = opp[best].pos;
    return true;
}

}  // namespace

namespace rink {

bool UpdateForward(RinkModel& match, bool side, int index, float dt, const rink::AiSteer& steer) {
    if (index < 0 || index > 2 || match.world.puck.possession != PossessionOf(!side) ||
        match.world.puck.carrierIndex < 0 || match.world.puck.carrierIndex > 4)
        return false;
    OnIceSkater& s = rink::SkatersOf(match.world, side)[index];
    const Strategy& st = side ? match.setup.homeStrategy : match.setup.awayStrategy;
    const rink::AiFrame f = rink::FrameFor(match, side);
    const OnIceSkater& carrier = rink::CarrierOf(match.world.puck, match.world.skaters);
    const glm::vec2 ownNet{match.centerX, f.ownGoal};
    const float beyondAttackBlue = (match.world.puck.pos.y - f.attackBlue) * f.s;  // > 0: puck in their end
    const bool ownZone = (match.world.puck.pos.y - f.ownBlue) * f.s < 0.0f;
    const int rank = ForwardRank(match, side, index);
    // The first man on the puck: the nearest forward still in the play. A
    // team-mate on his way to the bench does not count, or nobody would go.
    const bool puckSide = rank == 0 || IsPuckSideForward(match, side, index);
    const float reach = AiPokeReach(match.world, s);
    const rink::Posture posture = rink::PostureFor(match, side);
    // A side sitting on a lead backchecks with its stick: when the carrier
    // has got by, it reaches in from behind all the same (hooks, slashes).
    const bool protecting = posture == rink::Posture::Protect;

    // Chasing: he is on the wrong side of the puck, skating after a carrier
    // who has gone by, and the stick comes in from behind (slashes, hooks).
    // A carrier who is not skating himself (a person who has let go of the
    // keys) is not headed off but robbed: straight at the puck on his stick,
    // not past him, or the checker only pushes him along the boards.
    const bool adrift = play::Len(carrier.component.vel) < kStandingSpeed ||
                        rink::AwayFromKeys(match, !side, match.world.puck.carrierIndex);
    auto pressure = [&](bool chasing = false) {
        const glm::vec2 target = adrift ? match.world.puck.pos : carrier.pos + carrier.component.vel * 0.12f;
        const bool onHim = play::Len(carrier.pos - s.pos) <= 2.0f * rink::SkaterBodyRadius(match.world.clock.rules) + 6.0f;
        rink::StepSkater(match, s, adrift && onHim ? glm::vec2(0.0f) : steer.Toward(target), dt, 1.0f);
        TryAiChecks(
            match, side, index, reach,
            play::Len(match.world.puck.pos - s.pos) <= reach && (chasing || !StickFromBehind(match.world, side, index)),
            BodyCheckFits(match, side, index));
        return true;
    };

    // Forecheck: in their end, or as they gather the puck just outside it.
    // Chasing the game the forecheck starts farther out and always sends
    // a second man at the outlet.
    const float band = st.enterBand * st.stepUp * (posture == rink::Posture::Chase ? 1.6f : 1.0f);
    if (beyondAttackBlue > -band) {
        if (puckSide) return pressure();
        const int zone = PuckZoneFor(match, side);
        if (rank == 1 && (st.stepUp > 1.2f || zone == 1 || zone == 2 || posture == rink::Posture::Chase)) {
            glm::vec2 outlet;
            if (NearestOutlet(match, side, outlet)) {
                rink::StepSkater(match, s, steer.Toward(outlet + 0.4f * (carrier.pos - outlet)), dt, 1.0f);
                // Skating through the outlet man's lane he runs into him now
                // and then, the puck nowhere near: interference. Only now
                // and then: a forechecker who flattened every outlet man
                // he reached put his side in the box twice as often as
                // anybody else, and the other side after him. Only a hard
                // checker does it: beside the finished checks on the carrier
                // a side that forechecks still took the most calls of all.
                if (st.stepUp > 1.2f && s.ratings.Checking >= kOutletRunInChecking &&
                    play::Len(outlet - s.pos) < 2.0f * rink::SkaterBodyRadius(match.world.clock.rules) + 6.0f &&
                    rink::PenaltyRoll(match.world) < kOutletRunIn)
                    TryAiChecks(match, side, index, reach, false, true);
                return true;
            }
        }
        return false;  // the third man stays high in the shape
    }

    if (ownZone) {
        // The nearest forward helps the defence on the carrier when he is
        // close. A carrier who has got by him on his way to the net gets the
        // stick from behind all the same: the backchecker's hook or hold.
        const bool goneToNet = StickFromBehind(match.world, side, index) &&
                               glm::dot(carrier.component.vel, rink::AiUnitTo(carrier.pos, ownNet)) > 0.0f;
        // A carrier standing still deep in our end (a person who has let go
        // of the keys) gets him too, however far: the shape alone never
        // comes to a carrier who does not move, and the clock would run on
        // with nobody skating.
        const bool standing = play::Len(carrier.component.vel) < kStandingSpeed;
        if (puckSide && (standing || play::Len(carrier.pos - s.pos) < 90.0f))
            return pressure(protecting || goneToNet);
        if (index != 1) {
            bool found = false;
            const glm::vec2 point = OpposingDPoint(match, side, index, found);
            if (found) {
                // Between the point man and the net, in his shooting lane.
                rink::StepSkater(match, s, steer.Toward(point + rink::AiUnitTo(point, ownNet) * 28.0f), dt, 1.0f);
                return true;
            }
            return false;
        }
        bool found = false;
        const glm::vec2 threat = MostDangerousThreat(match, side, found);
        glm::vec2 spot = found ? threat + rink::AiUnitTo(threat, ownNet) * 18.0f : ownNet + glm::vec2(0.0f, 60.0f * f.s);
        if (play::Len(spot - ownNet) > 120.0f) spot = ownNet + rink::AiUnitTo(ownNet, spot) * 120.0f;
        rink::StepSkater(match, s, steer.Toward(spot), dt, 1.0f);
        return true;
    }

    // The neutral zone: the nearest forward hunts the carrier from behind
    // while he comes up the ice; the others fall back into the shape.
    const bool comingAtUs = glm::dot(carrier.component.vel, glm::vec2(0.0f, -f.s)) > 20.0f;
    // Past the red line he is racing the carrier to his own end.
    const bool inOurHalf = (carrier.pos.y - f.redLine) * f.s < 30.0f;
    const float hunt = posture == rink::Posture::Chase ? 200.0f : 140.0f;
    if (puckSide && comingAtUs && play::Len(carrier.pos - s.pos) < hunt) return pressure(inOurHalf || protecting);
    // A carrier who stops, or only drifts, is waiting for a lane to open:
    // waiting with him hands him the time to find it. The nearest forward
    // closes on him at once, even in a trap, which sends its first man at a
    // carrier standing still; a side that forechecks counts a slower skate as
    // standing. The others keep the shape and the lanes behind him.
    const bool stalled = play::Len(carrier.component.vel) < 50.0f * st.stepUp;
    if (puckSide && stalled) return pressure();
    return false;
}

}  // namespace rink
