// The whistle pause after a penalty call: everybody glides, then the
// penalised skater (and a second one booked with him) walks to his seat in
// the box while both sides line up at the penalty dot, and the puck drops.
#include "rink/model/rinkModel.h"

#include <algorithm>
#include <array>

#include "rink/model/ai/steering.h"

using rink::SteerToward;

// First part of the pause: skaters outside the box get no steering and coast. With the 0.8 seconds
// set at booking and a dt of 1/60, the walk starts after about 48 ticks.
void RinkModel::TickBoxWalkGlide(float dt) {
    world.officiating.boxWalkTimer -= dt;
    for (int i = 0; i < 5; ++i) {
        if (!IsBoxed(true, i)) StepSkater(world.skaters.home[i], glm::vec2(0.0f), dt, 1.0f);
        if (!IsBoxed(false, i)) StepSkater(world.skaters.away[i], glm::vec2(0.0f), dt, 1.0f);
    }
    if (world.officiating.boxWalkTimer <= 0.0f) world.officiating.boxWalkPhase = BoxWalkPhase::Walk;
}

// Each tick moves both line-ups toward their faceoff spots and the walker toward his seat. When he
// arrives, the second walker takes over or the faceoff is called.
void RinkModel::TickBoxWalk(float dt) {
    // The walk waits for a goalie being replaced; nobody moves meanwhile.
    if (goalies.goalieSubTimer > 0.0f) return;
    // Without a valid walker the pause ends with a faceoff at the puck's position. The check also
    // protects the array access by walker index further down.
    if (world.officiating.boxWalkerIndex < 0 || world.officiating.boxWalkerIndex > 4) {
        world.officiating.boxWalkPhase = BoxWalkPhase::None;
        Faceoff(Stoppage::BoxWalkEnd, world.puck.pos.x, world.puck.pos.y, AttackDir::Top);
        UpdateCamera();
        return;
    }
    const bool walkerSide = world.officiating.boxWalkerSide;
    const PenaltyBox& box = walkerSide ? world.officiating.homeBox : world.officiating.awayBox;
    // Falls back to the last seat, or the first in an empty box, when the walker has no entry.
    std::size_t seatIndex = box.entries.empty() ? 0 : box.entries.size() - 1;
    for (std::size_t i = 0; i < box.entries.size(); ++i) {
        if (box.entries[i].skater == world.officiating.boxWalkerIndex) {
            seatIndex = i;
            break;
        }
    }
    // Must give the same places as SeatBoxedSkaters, or the skater would jump at the next
    // reseating. Home seat 1 is 16 - 24, so 8 above the centre.
    const float seatOffset = 16.0f * static_cast<float>(seatIndex) + (walkerSide ? -24.0f : 24.0f);
    const glm::vec2 seat{boxLineX + 8.0f, centerY + seatOffset};

    // Both sides line up at the dot of the coming penalty faceoff: the end a
    // side attacking in the penalty direction defends.
    const bool topEnd = world.officiating.penaltyAttackDir == AttackDir::Bottom;
    // The first two dots belong to the top end, the next two to the bottom. Within the pair, an x
    // left of the centre takes the first; the centre itself takes the second.
    const FaceoffDot* pair = topEnd ? &endDots[0] : &endDots[2];
    const glm::vec2 dot = (world.officiating.penaltySpotX < centerX ? pair[0] : pair[1]).pos;
    for (bool side : {true, false}) {
        const std::array<glm::vec2, 5> spots =
            FaceoffFormation(side ? world.clock.homeAttackDir : world.clock.awayAttackDir, dot, boxLineX, benchLineX,
                             iceTopY, iceBottomY, kBoxWalkShape);
        OnIceSkater* team = SkatersOf(side);
        for (int i = 0; i < 5; ++i) {
            // The walker is moved separately below, and skaters in the box stay put. That includes
            // a second walker waiting for his turn.
            if ((side == walkerSide && i == world.officiating.boxWalkerIndex) || IsBoxed(side, i)) continue;
            OnIceSkater& s = team[i];
            // A fallen skater is still stepped, but without steering, so he slides instead of
            // skating off.
            const glm::vec2 dir = s.fallTimer > 0.0f ? glm::vec2(0.0f) : SteerToward(s.pos, spots[i], 10.0f);
            StepSkater(s, dir, dt, 1.0f);
        }
    }

    OnIceSkater& walker = SkatersOf(walkerSide)[world.officiating.boxWalkerIndex];
    const glm::vec2 toSeat = seat - walker.pos;
    // Compares squared distances, so within 10 units he is put on the seat. An offset of 6 and 8
    // gives 36 + 64 = 100 and just counts.
    if (toSeat.x * toSeat.x + toSeat.y * toSeat.y <= 100.0f) {
        walker.pos = seat;
        walker.component.vel = glm::vec2(0.0f);
        // The phase stays at Walk, so the next tick works out the seat and moves for the new
        // walker.
        if (world.officiating.nextWalkerPending) {
            world.officiating.boxWalkerSide = world.officiating.nextWalkerSide;
            world.officiating.boxWalkerIndex = world.officiating.nextWalkerIndex;
            world.officiating.nextWalkerPending = false;
        } else {
            world.officiating.boxWalkerIndex = -1;
            world.officiating.boxWalkPhase = BoxWalkPhase::None;
            Faceoff(Stoppage::Penalty, world.officiating.penaltySpotX, centerY, world.officiating.penaltyAttackDir);
            const int home = ServedMinorCount(true);
            const int away = ServedMinorCount(false);
            // The side serving more minors is short-handed: with 2 home and 1 away, the away power
            // play is announced. Equal counts announce nothing.
            if (home > away) {
                Sound().Announce(rink::kSayPowerplayAway);
                Sound().Announce(rink::kSayPenaltykillHome);
            } else if (away > home) {
                Sound().Announce(rink::kSayPowerplayHome);
                Sound().Announce(rink::kSayPenaltykillAway);
            }
        }
    } else {
        StepSkater(walker, SteerToward(walker.pos, seat, 0.0f), dt, 1.0f);
    }
    UpdateCamera();
}
