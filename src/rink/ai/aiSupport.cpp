// Support of a team-mate who carries the puck: each skater's spot by the
// zone of the puck and his offensive role. Out of the own end the wingers
// wait wide at the blue line and the centre swings low; through the neutral
// zone the forwards attack wide lanes onside with the defence trailing; in
// the attacking zone one forward goes to the net, the point men hold the
// blue line (the umbrella on the power play), the strong-side forward
// supports low on the boards and the weak-side one finds the slot.
#include <algorithm>
#include <cmath>

#include "rink/plays/playMath.h"
#include "rink/ai/rinkAi.h"
#include "rink/rinkModel.h"

namespace rink {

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
            spot = {cx + side * o.defenceSpread, o.puck.y - s * o.dBack * (ownZone ? 0.35f : 0.6f)};
        } else if (ownZone) {
            if (o.index == 1) {
                spot = {cx - strong * 40.0f, o.carrier.y + 70.0f * s};
            } else {
                const float side = o.index == 2 ? 1.0f : -1.0f;
                spot = {cx + side * 185.0f, f.ownBlue - 18.0f * s};
            }
        } else {
            const float side = o.index == 2 ? 1.0f : (o.index == 0 ? -1.0f : -strong * 0.5f);
            const float wide = o.index == 1 ? 50.0f : o.wingSpread * 1.5f;
            spot = {cx + side * wide, o.puck.y + s * o.leadAttack * (o.index == 1 ? 0.6f : 1.0f)};
            const float limit = f.attackBlue - o.onsideMargin * s;
            if ((spot.y - limit) * s > 0.0f) spot.y = limit;
        }
    } else if (o.role == 2) {
        spot = {cx - strong * 10.0f, f.attackGoal - 55.0f * s};
    } else if (o.role == 3) {
        spot = {cx + mySide * (o.powerPlay ? 60.0f : 105.0f), f.attackBlue + (o.powerPlay ? 12.0f : 16.0f) * s};
    } else if (o.zone == 1 || o.zone == 2) {
        spot = o.role == 0 ? glm::vec2{cx + strong * 150.0f, f.attackDotY - 20.0f * s}
                           : glm::vec2{cx - strong * 35.0f, f.attackGoal - 105.0f * s};
    } else if (o.zone == 3) {
        spot = o.role == 0 ? glm::vec2{cx + strong * 120.0f, f.attackGoal - 10.0f * s}
                           : glm::vec2{cx - strong * 20.0f, f.attackGoal - 95.0f * s};
    } else {
        spot = o.role == 0 ? glm::vec2{cx + strong * 118.0f, f.attackDotY}
                           : glm::vec2{cx - strong * 70.0f, f.attackGoal - 100.0f * s};
    }
    spot.x = std::clamp(spot.x, o.minX + 16.0f, o.maxX - 16.0f);
    return play::Finite(spot) ? spot : o.me;
}

}  // namespace rink

bool RinkModel::UpdateOffenseSupport(bool side, int index, float dt, const rink::AiSteer& steer) {
    if (index < 0 || index > 4 || possession != (side ? 1 : 2) || carrierIndex == index || ShortHanded(side))
        return false;
    OnIceSkater& s = SkatersOf(side)[index];
    const Strategy& st = side ? homeStrategy : awayStrategy;
    rink::OffenseSituation o;
    o.zone = PuckZoneFor(side);
    o.role = AssignOffenseRole(side, index);
    o.index = index;
    o.powerPlay = ServedMinorCount(!side) > ServedMinorCount(side);
    o.me = s.pos;
    o.puck = puckPos;
    o.carrier = Carrier().pos;
    o.centerX = centerX;
    o.minX = boxLineX;
    o.maxX = benchLineX;
    o.frame = rink::FrameFor(*this, side);
    o.wingSpread = st.wingSpread;
    o.leadAttack = st.leadAttack;
    o.onsideMargin = st.onsideMargin;
    o.defenceSpread = st.defenceSpread;
    o.dBack = st.dBack;
    glm::vec2 spot = rink::DecideOffenseSpot(o);
    spot.y = std::clamp(spot.y, iceTopY + st.endMargin, iceBottomY - st.endMargin);
    StepSkater(s, steer.Toward(spot), dt, 1.0f);
    return true;
}
