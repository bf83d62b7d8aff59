// The whistle pause after a penalty call: everybody glides, then the
// penalised skater (and a second one booked with him) walks to his seat in
// the box while both sides line up at the penalty dot, and the puck drops.
#include "rink/rinkModel.h"

#include <algorithm>
#include <array>

#include "rink/ai/steering.h"

using rink::SteerToward;

void RinkModel::TickBoxWalkGlide(float dt) {
    boxWalkTimer -= dt;
    for (int i = 0; i < 5; ++i) {
        if (!IsBoxed(true, i)) StepSkater(homeSkaters[i], glm::vec2(0.0f), dt, 1.0f);
        if (!IsBoxed(false, i)) StepSkater(awaySkaters[i], glm::vec2(0.0f), dt, 1.0f);
    }
    if (boxWalkTimer <= 0.0f) boxWalkPhase = BoxWalkPhase::Walk;
}

void RinkModel::TickBoxWalk(float dt) {
    // The walk waits for a goalie being replaced; nobody moves meanwhile.
    if (goalieSubTimer > 0.0f) return;
    if (boxWalkerIndex < 0 || boxWalkerIndex > 4) {
        boxWalkPhase = BoxWalkPhase::None;
        Faceoff(Stoppage::BoxWalkEnd, puckPos.x, puckPos.y, AttackDir::Top);
        UpdateCamera();
        return;
    }
    const bool walkerSide = boxWalkerSide;
    const PenaltyBox& box = walkerSide ? homeBox : awayBox;
    std::size_t seatIndex = box.entries.empty() ? 0 : box.entries.size() - 1;
    for (std::size_t i = 0; i < box.entries.size(); ++i) {
        if (box.entries[i].skater == boxWalkerIndex) {
            seatIndex = i;
            break;
        }
    }
    const float seatOffset = 16.0f * static_cast<float>(seatIndex) + (walkerSide ? -24.0f : 24.0f);
    const glm::vec2 seat{boxLineX + 8.0f, centerY + seatOffset};

    // Both sides line up at the dot of the coming penalty faceoff: the end a
    // side attacking in the penalty direction defends.
    const bool topEnd = penaltyAttackDir == AttackDir::Bottom;
    const FaceoffDot* pair = topEnd ? &endDots[0] : &endDots[2];
    const glm::vec2 dot = (penaltySpotX < centerX ? pair[0] : pair[1]).pos;
    for (bool side : {true, false}) {
        const std::array<glm::vec2, 5> spots = FaceoffFormation(side ? homeAttackDir : awayAttackDir, dot, boxLineX,
                                                                benchLineX, iceTopY, iceBottomY, kBoxWalkShape);
        OnIceSkater* team = SkatersOf(side);
        for (int i = 0; i < 5; ++i) {
            if ((side == walkerSide && i == boxWalkerIndex) || IsBoxed(side, i)) continue;
            OnIceSkater& s = team[i];
            const glm::vec2 dir = s.fallTimer > 0.0f ? glm::vec2(0.0f) : SteerToward(s.pos, spots[i], 10.0f);
            StepSkater(s, dir, dt, 1.0f);
        }
    }

    OnIceSkater& walker = SkatersOf(walkerSide)[boxWalkerIndex];
    const glm::vec2 toSeat = seat - walker.pos;
    if (toSeat.x * toSeat.x + toSeat.y * toSeat.y <= 100.0f) {
        walker.pos = seat;
        walker.component.vel = glm::vec2(0.0f);
        if (nextWalkerPending) {
            boxWalkerSide = nextWalkerSide;
            boxWalkerIndex = nextWalkerIndex;
            nextWalkerPending = false;
        } else {
            boxWalkerIndex = -1;
            boxWalkPhase = BoxWalkPhase::None;
            Faceoff(Stoppage::Penalty, penaltySpotX, centerY, penaltyAttackDir);
            const int home = ServedMinorCount(true);
            const int away = ServedMinorCount(false);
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
