// Support of a team-mate who carries the puck: each skater's spot by the
// zone of the puck and his offensive role. Out of the own end the wingers
// wait wide at the blue line and the centre swings low; through the neutral
// zone the forwards attack wide lanes onside (the wingers a stride short of
// the line while the carrier brings it in), the centre trails a winger's
// rush through the middle and the defence follow; in the attacking zone one
// forward takes the top of the slot in front of the net, the point men hold
// the blue line (the umbrella on the power play) and step down the wall when
// their lane to the net is clear, the strong-side forward supports low on
// the boards and the weak-side one finds the high slot, inside shooting
// reach. A side sitting on a lead keeps its point men and defence home.
#include "match/ai/aiSupport.h"

#include <algorithm>
#include <cmath>

#include "match/plays/playMath.h"
#include "match/ai/rinkAi.h"
#include "match/puckMotion.h"
#include "match/rinkModel.h"
#include "match/ai/aiShapes.h"
#include "match/skaterUpdate.h"
#include "match/skating.h"

namespace rink {
namespace {

// How much farther than the formation's onside margin a winger (and the
// trailer behind a winger's rush) waits while the carrier brings the puck up
// to the line. Waiting right at it, he drifted over before the puck did and
// the play was blown dead for offside: each whistle handed the defence a
// faceoff out of its end, and the attack never got its shots away.
constexpr float kEntryWait = 48.0f;

}  // namespace

glm::vec2 DecideOffenseSpot(const OffenseSituation& o) {
    const AiFrame& f = o.frame;
    const float s = f.s;
    const float cx = o.centerX;
    const float strong = o.puck.x >= cx ? 1.0f : -1.0f;  // the puck's side of the rink
    const float mySide = o.me.x >= cx ? 1.0f : -1.0f;
    glm::vec2 spot = o.me;
    if (o.zone == 0) {
        const bool ownZone = (o.puck.y - f.ownBlue) * s < 0.0f;
        if (o.index >= 3) {
            // Defence trail the play, the far one on the other side.
            const float side = o.index == 4 ? 1.0f : -1.0f;
            // Sitting on a lead they hang farther back.
            const float trail = o.posture == Posture::Protect ? 1.3f : 1.0f;
            spot = {cx + side * o.defenceSpread, o.puck.y - s * o.dBack * (ownZone ? 0.35f : 0.6f) * trail};
        } else if (ownZone) {
            if (o.index == 1) {
                spot = {cx - strong * 40.0f, o.carrier.y + 70.0f * s};
            } else {
                const float side = o.index == 2 ? 1.0f : -1.0f;
                spot = {cx + side * 185.0f, f.ownBlue - 18.0f * s};
            }
        } else if (o.index == 1 && (o.carrierIndex == 0 || o.carrierIndex == 2)) {
            // The trailer: a pass back into the middle beats a defence
            // that has backed in on the rusher.
            spot = {cx - strong * 20.0f, o.carrier.y - 45.0f * s};
            const float limit = f.attackBlue - (o.onsideMargin + kEntryWait) * s;
            if ((spot.y - limit) * s > 0.0f && (o.carrier.y - f.attackBlue) * s < 0.0f) spot.y = limit;
        } else {
            const float side = o.index == 2 ? 1.0f : (o.index == 0 ? -1.0f : -strong * 0.5f);
            const float wide = o.index == 1 ? 50.0f : o.wingSpread * 1.5f;
            spot = {cx + side * wide, o.puck.y + s * o.leadAttack * (o.index == 1 ? 0.6f : 1.0f)};
            // The centre leads a defenceman's carry up the middle.
            const float wait = o.index == 1 ? 0.0f : kEntryWait;
            const float limit = f.attackBlue - (o.onsideMargin + wait) * s;
            if ((spot.y - limit) * s > 0.0f) spot.y = limit;
        }
    } else if (o.role == 2) {
        // The net-front man waits at the top of the slot, not on the
        // crease: there he was first to every loose puck while the goalie
        // was still getting across, and a quarter of all goals were second
        // shots. Sitting on a lead he stays higher still, ready to get back.
        spot = {cx - strong * 10.0f, f.attackGoal - (o.posture == Posture::Protect ? 95.0f : 75.0f) * s};
    } else if (o.role == 3) {
        if (o.powerPlay) {
            spot = {cx + mySide * 60.0f, f.attackBlue + 12.0f * s};
        } else if (o.posture == Posture::Protect) {
            // Sitting on a lead the point men do not step down: they hold the line.
            spot = {cx + mySide * 105.0f, f.attackBlue + 16.0f * s};
        } else if (o.pointLaneOpen) {
            // Down the wall into shooting reach while nobody stands in the lane.
            spot = {cx + mySide * 80.0f, f.attackBlue + 50.0f * s};
        } else {
            spot = {cx + mySide * 105.0f, f.attackBlue + 16.0f * s};
        }
    } else if (o.zone == 1 || o.zone == 2) {
        // The carrier deep: the other forward waits in the high slot for the pass out.
        spot = o.role == 0 ? glm::vec2{cx + strong * 150.0f, f.attackDotY - 20.0f * s}
                           : glm::vec2{cx - strong * 30.0f, f.attackGoal - 80.0f * s};
    } else if (o.zone == 3) {
        spot = o.role == 0 ? glm::vec2{cx + strong * 120.0f, f.attackGoal - 10.0f * s}
                           : glm::vec2{cx - strong * 25.0f, f.attackGoal - 80.0f * s};
    } else {
        // The carrier in the slot: the weak-side post for the pass across.
        spot = o.role == 0 ? glm::vec2{cx + strong * 118.0f, f.attackDotY}
                           : glm::vec2{cx - strong * 45.0f, f.attackGoal - 40.0f * s};
    }
    spot.x = std::clamp(spot.x, o.minX + 16.0f, o.maxX - 16.0f);
    return play::Finite(spot) ? spot : o.me;
}

}  // namespace rink

namespace rink {

bool UpdateOffenseSupport(RinkModel& match, bool side, int index, float dt, const rink::AiSteer& steer) {
    if (index < 0 || index > 4 || match.world.puck.possession != PossessionOf(side) ||
        match.world.puck.carrierIndex == index || rink::ShortHanded(match.world.officiating, side))
        return false;
    OnIceSkater& s = rink::SkatersOf(match.world, side)[index];
    const Strategy& st = side ? match.setup.homeStrategy : match.setup.awayStrategy;
    rink::OffenseSituation o;
    o.zone = PuckZoneFor(match, side);
    o.role = rink::AssignOffenseRole(match, side, index);
    o.index = index;
    o.powerPlay = rink::ServedMinorCount(match.world, !side) > rink::ServedMinorCount(match.world, side);
    o.me = s.pos;
    o.puck = match.world.puck.pos;
    o.carrier = rink::CarrierOf(match.world.puck, match.world.skaters).pos;
    o.carrierIndex = match.world.puck.carrierIndex;
    o.posture = rink::PostureFor(match, side);
    if (o.role == 3) {
        const rink::AiFrame fr = rink::FrameFor(match, side);
        const glm::vec2 down{match.centerX + (s.pos.x >= match.centerX ? 80.0f : -80.0f), fr.attackBlue + 50.0f * fr.s};
        const glm::vec2 net{match.centerX, fr.attackGoal};
        o.pointLaneOpen = true;
        for (int i = 0; i < 5 && o.pointLaneOpen; ++i)
            if (!rink::IsBoxed(match, !side, i) &&
                play::SegmentDistance(rink::SkatersOf(match.world, !side)[i].pos, down, net) < 30.0f)
                o.pointLaneOpen = false;
    }
    o.centerX = match.centerX;
    o.minX = match.boxLineX;
    o.maxX = match.benchLineX;
    o.frame = rink::FrameFor(match, side);
    o.wingSpread = st.wingSpread;
    o.leadAttack = st.leadAttack;
    o.onsideMargin = st.onsideMargin;
    o.defenceSpread = st.defenceSpread;
    o.dBack = st.dBack;
    glm::vec2 spot = rink::DecideOffenseSpot(o);
    spot.y = std::clamp(spot.y, match.iceTopY + st.endMargin, match.iceBottomY - st.endMargin);
    rink::StepSkater(match, s, steer.Toward(spot), dt, 1.0f);
    return true;
}

}  // namespace rink
