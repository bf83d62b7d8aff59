// The whistle pause after a penalty call: everybody glides, then the
// penalised skater (and a second one booked with him) walks to his seat in
// the box while both sides line up at the penalty dot, and the puck drops.
#include "match/officiating/rinkBoxWalk.h"

#include "match/rinkModel.h"

#include <algorithm>
#include <array>

#include "match/ai/steering.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/rinkUpdate.h"
#include "match/skating.h"

using rink::SteerToward;

namespace rink {

void TickBoxWalkGlide(RinkModel& match, float dt) {
    match.world.officiating.boxWalkTimer -= dt;
    for (int i = 0; i < 5; ++i) {
        if (!rink::IsBoxed(match, true, i))
            rink::StepSkater(match, match.world.skaters.home[i], glm::vec2(0.0f), dt, 1.0f);
        if (!rink::IsBoxed(match, false, i))
            rink::StepSkater(match, match.world.skaters.away[i], glm::vec2(0.0f), dt, 1.0f);
    }
    if (match.world.officiating.boxWalkTimer <= 0.0f) match.world.officiating.boxWalkPhase = BoxWalkPhase::Walk;
}

void TickBoxWalk(RinkModel& match, float dt) {
    // The walk waits for a goalie being replaced; nobody moves meanwhile.
    if (match.goalies.goalieSubTimer > 0.0f) return;
    if (match.world.officiating.boxWalkerIndex < 0 || match.world.officiating.boxWalkerIndex > 4) {
        match.world.officiating.boxWalkPhase = BoxWalkPhase::None;
        Faceoff(match, Stoppage::BoxWalkEnd, match.world.puck.pos.x, match.world.puck.pos.y, AttackDir::Top);
        UpdateCamera(match);
        return;
    }
    const bool walkerSide = match.world.officiating.boxWalkerSide;
    const PenaltyBox& box = walkerSide ? match.world.officiating.homeBox : match.world.officiating.awayBox;
    std::size_t seatIndex = box.entries.empty() ? 0 : box.entries.size() - 1;
    for (std::size_t i = 0; i < box.entries.size(); ++i) {
        if (box.entries[i].skater == match.world.officiating.boxWalkerIndex) {
            seatIndex = i;
            break;
        }
    }
    const float seatOffset = 16.0f * static_cast<float>(seatIndex) + (walkerSide ? -24.0f : 24.0f);
    const glm::vec2 seat{match.boxLineX + 8.0f, match.centerY + seatOffset};

    // Both sides line up at the dot of the coming penalty faceoff: the end a
    // side attacking in the penalty direction defends.
    const bool topEnd = match.world.officiating.penaltyAttackDir == AttackDir::Bottom;
    const FaceoffDot* pair = topEnd ? &match.endDots[0] : &match.endDots[2];
    const glm::vec2 dot = (match.world.officiating.penaltySpotX < match.centerX ? pair[0] : pair[1]).pos;
    for (bool side : {true, false}) {
        const std::array<glm::vec2, 5> spots =
            FaceoffFormation(side ? match.world.clock.homeAttackDir : match.world.clock.awayAttackDir, dot,
                             match.boxLineX, match.benchLineX, match.iceTopY, match.iceBottomY, kBoxWalkShape);
        OnIceSkater* team = rink::SkatersOf(match.world, side);
        for (int i = 0; i < 5; ++i) {
            if ((side == walkerSide && i == match.world.officiating.boxWalkerIndex) || rink::IsBoxed(match, side, i))
                continue;
            OnIceSkater& s = team[i];
            const glm::vec2 dir = s.fallTimer > 0.0f ? glm::vec2(0.0f) : SteerToward(s.pos, spots[i], 10.0f);
            rink::StepSkater(match, s, dir, dt, 1.0f);
        }
    }

    OnIceSkater& walker = rink::SkatersOf(match.world, walkerSide)[match.world.officiating.boxWalkerIndex];
    const glm::vec2 toSeat = seat - walker.pos;
    if (toSeat.x * toSeat.x + toSeat.y * toSeat.y <= 100.0f) {
        walker.pos = seat;
        walker.component.vel = glm::vec2(0.0f);
        if (match.world.officiating.nextWalkerPending) {
            match.world.officiating.boxWalkerSide = match.world.officiating.nextWalkerSide;
            match.world.officiating.boxWalkerIndex = match.world.officiating.nextWalkerIndex;
            match.world.officiating.nextWalkerPending = false;
        } else {
            match.world.officiating.boxWalkerIndex = -1;
            match.world.officiating.boxWalkPhase = BoxWalkPhase::None;
            Faceoff(match, Stoppage::Penalty, match.world.officiating.penaltySpotX, match.centerY,
                    match.world.officiating.penaltyAttackDir);
            // A call held back meanwhile starts its own walk at that whistle;
            // the power play is announced once that one is seated.
            if (match.world.officiating.boxWalkPhase != BoxWalkPhase::None) {
                UpdateCamera(match);
                return;
            }
            const int home = rink::ServedMinorCount(match.world, true);
            const int away = rink::ServedMinorCount(match.world, false);
            if (home > away) {
                match.Sound().Announce(rink::kSayPowerplayAway);
                match.Sound().Announce(rink::kSayPenaltykillHome);
            } else if (away > home) {
                match.Sound().Announce(rink::kSayPowerplayHome);
                match.Sound().Announce(rink::kSayPenaltykillAway);
            }
        }
    } else {
        rink::StepSkater(match, walker, SteerToward(walker.pos, seat, 0.0f), dt, 1.0f);
    }
    UpdateCamera(match);
}

}  // namespace rink
