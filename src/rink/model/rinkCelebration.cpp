// Goals and their celebration: the carrier history scorer and assistants
// come from, crediting a goal (statistics, plus-minus, the scoring summary,
// a power-play release), the celebration itself and its end, the automatic
// goalie change of a computer-run side, and the arena sting.
#include "rink/model/rinkModel.h"

#include <algorithm>
#include <limits>

#include "rink/model/art/celebrationHats.h"
#include "rink/model/officiating/penaltyBox.h"
#include "rink/model/officiating/rinkFaceoff.h"
#include "rink/model/rinkLifecycle.h"
#include "rink/model/rinkModelGoalies.h"
#include "rink/model/lanEvents.h"

void RinkModel::NoteCarrier(bool side, int index) {
    if (world.puck.lastCarrierKnown && world.puck.lastCarrierSide == side && world.puck.lastCarrierIndex == index)
        return;
    world.puck.earlierCarrierSide = world.puck.previousCarrierSide;
    world.puck.earlierCarrierIndex = world.puck.previousCarrierIndex;
    world.puck.earlierCarrierKnown = world.puck.previousCarrierKnown;
    world.puck.previousCarrierSide = world.puck.lastCarrierSide;
    world.puck.previousCarrierIndex = world.puck.lastCarrierIndex;
    world.puck.previousCarrierKnown = world.puck.lastCarrierKnown;
    world.puck.lastCarrierSide = side;
    world.puck.lastCarrierIndex = index;
    world.puck.lastCarrierKnown = true;
    ResetCarryTimer();
}

void RinkModel::BeginGoalCelebration(bool side, int homeGoalieId, int awayGoalieId) {
    // 1. The side that had the advantage scored: its pending call is dropped.
    if (world.officiating.delayedPenaltyPending && world.officiating.delayedPenaltySide != side) {
        world.officiating.delayedPenaltyPending = false;
        world.officiating.delayedPenaltySkater = -1;
        world.officiating.delayedPenaltyInfraction = Infraction::NoInfraction;
    }
    // 2-3. Scorer and assistants from the carrier history.
    celebration.scorerSide = side;
    celebration.scorerIndex =
        world.puck.lastCarrierKnown && world.puck.lastCarrierSide == side ? world.puck.lastCarrierIndex : -1;
    if (celebration.scorerIndex < 0 || celebration.scorerIndex > 4) celebration.scorerIndex = -1;
    // Without a scorer (the puck went in off the other side) nobody assists.
    celebration.assistIndex[0] = celebration.scorerIndex >= 0 && world.puck.previousCarrierKnown &&
                                         world.puck.previousCarrierSide == side &&
                                         world.puck.previousCarrierIndex != celebration.scorerIndex
                                     ? world.puck.previousCarrierIndex
                                     : -1;
    celebration.assistIndex[1] = celebration.assistIndex[0] >= 0 && world.puck.earlierCarrierKnown &&
                                         world.puck.earlierCarrierSide == side &&
                                         world.puck.earlierCarrierIndex != celebration.scorerIndex &&
                                         world.puck.earlierCarrierIndex != celebration.assistIndex[0]
                                     ? world.puck.earlierCarrierIndex
                                     : -1;
    for (std::int32_t& a : celebration.assistIndex)
        if (a < 0 || a > 4) a = -1;
    if (celebration.assistIndex[0] < 0) celebration.assistIndex[1] = -1;

    // 4-5. Strength, and a power-play goal ends one penalty of the other side.
    const int own = ServedMinorCount(side);
    const int opp = ServedMinorCount(!side);
    celebration.powerPlayGoal = own < opp;
    const bool shortHanded = own > opp;
    if (celebration.powerPlayGoal) {
        PenaltyBox& box = side ? world.officiating.awayBox : world.officiating.homeBox;
        std::size_t shortest = box.entries.size();
        for (std::size_t i = 0; i < box.entries.size(); ++i) {
            const BoxedPenalty& e = box.entries[i];
            if (e.fullStrength) continue;
            if (shortest == box.entries.size() || e.remaining < box.entries[shortest].remaining) shortest = i;
        }
        if (shortest < box.entries.size()) {
            const std::int32_t freed = box.entries[shortest].skater;
            box.entries.erase(box.entries.begin() + static_cast<std::ptrdiff_t>(shortest));
            if (freed >= 0 && freed <= 4) {
                OnIceSkater& s = SkatersOf(!side)[freed];
                s.pos = s.anchor;
                s.component.vel = glm::vec2(0.0f);
            }
            rink::SeatBoxedSkaters(*this, !side);
        }
    }

    // 6-7. The scorer's and assistants' lines.
    const bool scorerCounts = celebration.scorerIndex >= 0 && SkatersOf(side)[celebration.scorerIndex].playerId >= 0;
    std::int32_t scorerGoals = 0;
    if (scorerCounts) {
        PlayerStatLine& line = rink::SkaterLine(*this, side, celebration.scorerIndex);
        ++line.goals;
        if (celebration.powerPlayGoal) {
            ++line.powerPlayGoals;
            ++line.powerPlayPoints;
        } else if (shortHanded) {
            ++line.shortHandedGoals;
            ++line.shortHandedPoints;
        }
        scorerGoals = line.goals;
    }
    for (const std::int32_t a : celebration.assistIndex) {
        if (a < 0 || SkatersOf(side)[a].playerId < 0) continue;
        PlayerStatLine& line = rink::SkaterLine(*this, side, a);
        ++line.assists;
        if (celebration.powerPlayGoal) ++line.powerPlayPoints;
        else if (shortHanded) ++line.shortHandedPoints;
    }

    // 8. The scoring summary.
    GoalEvent goal;
    goal.period = world.clock.period;
    goal.clock = world.clock.seconds;
    goal.home = side;
    goal.scorer = PlayerName(side, celebration.scorerIndex);
    goal.assist1 = PlayerName(side, celebration.assistIndex[0]);
    goal.assist2 = PlayerName(side, celebration.assistIndex[1]);
    goal.powerPlay = celebration.powerPlayGoal;
    goal.shortHanded = shortHanded;
    goal.homeGoalieId = homeGoalieId;
    goal.awayGoalieId = awayGoalieId;
    world.stats.goals.push_back(goal);

    // 9. Plus-minus for everybody on the ice, except on a power play.
    if (!celebration.powerPlayGoal) {
        for (int i = 0; i < 5; ++i) {
            if (!IsBoxed(side, i) && SkatersOf(side)[i].playerId >= 0) ++rink::SkaterLine(*this, side, i).plusMinus;
            if (!IsBoxed(!side, i) && SkatersOf(!side)[i].playerId >= 0) --rink::SkaterLine(*this, !side, i).plusMinus;
        }
    }

    // 10-11. The celebration, and hats after a hat trick.
    celebration.celebrating = true;
    celebration.celebrationTimer = scorerGoals > 2 ? 8.0f : 5.0f;
    celebration.hats.clear();
    if (scorerGoals > 2) {
        const OnIceSkater& scorer = SkatersOf(side)[celebration.scorerIndex];
        const float launchX = rinkOffsetX + scorer.pos.x * renderScale[0];
        const float launchY = scorer.pos.y * renderScale[1] - cameraY;
        celebration.hats =
            rink::ThrowHats(world.clock.period, scorerGoals, launchX, launchY, static_cast<float>(setup.screenWidth));
    }

    // 12-13. Horn and crowd; a home goal is cheered for 10 s.
    Sound().PlaySfx(rink::kSfxGoalHorn, 2);
    Sound().SetLoopGain(side ? 1.0f : 0.4f);
    Sound().PlayOnLoopChannel(rink::kSfxCrowd, -1);
    crowd.goalCheerTimer = side && setup.practiceDrill == 0 ? 10.0f : 0.0f;

    // 14-15. Tell the clients; the puck is dead.
    const std::int32_t values[4] = {side ? 1 : 0, celebration.scorerIndex, celebration.assistIndex[0],
                                    celebration.assistIndex[1]};
    NetEmitEvent(rink::MatchEvent::Goal, values);
    rink::NetEmitClockSync(*this);
    world.puck.vel = glm::vec2(0.0f);
    world.puck.possession = Possession::Loose;
    world.puck.carrierIndex = -1;
}

void RinkModel::EndGoalCelebration() {
    celebration.celebrating = false;
    celebration.hats.clear();
    // An away goal's crowd stops with the celebration; a home cheer runs on.
    if (!(crowd.goalCheerTimer > 0.0f)) Sound().HaltLoopChannel();
    if (world.clock.gameOver) return;
    if (celebration.powerPlayGoal || celebration.scorerSide) celebration.stingPending = true;
    rink::Faceoff(*this, Stoppage::Opening, centerX, centerY, AttackDir::Top);
}

void RinkModel::NoteGoalAgainst(bool side) {
    std::int32_t& against = side ? goalies.homeGoalsAgainst : goalies.awayGoalsAgainst;
    if (against < std::numeric_limits<std::int32_t>::max()) ++against;
    const std::int32_t starter = side ? goalies.homeStarterIndex : goalies.awayStarterIndex;
    if (!IsCpu(side) || against <= 2 || (starter != 0 && starter != 1)) return;
    // Only a goalie who can play comes in; otherwise the starter stays.
    const int other = 1 - starter;
    const Goalie& backup = RosterOf(side).goalies[static_cast<std::size_t>(other)];
    if (backup.id < 0 || IsInjured(side, backup.id)) return;
    rink::PerformGoalieChange(*this, side, other);
}

void RinkModel::maybePlayArenaSting() {
    if (celebration.stingTimer > 0.0f || celebration.stingPending) return;
    const std::uint32_t r = (NextRandom() >> 8) % 100u;
    if (r >= 40u) return;
    // The gate runs whether or not the track can play, so the draws that
    // follow never depend on the audio files or the mixer.
    Sound().StartArenaSting();
    celebration.stingTimer = 7.0f;
}

namespace rink {

void ApplyGoalEvent(RinkModel& m, const std::int32_t* v) {
    // The host's scorer and assists become the touch records the goal reads.
    const bool side = v[0] == 1;
    m.world.puck.lastCarrierSide = m.world.puck.previousCarrierSide = m.world.puck.earlierCarrierSide = side;
    m.world.puck.lastCarrierIndex = v[1];
    m.world.puck.lastCarrierKnown = v[1] >= 0;
    m.world.puck.previousCarrierIndex = v[2];
    m.world.puck.previousCarrierKnown = v[2] >= 0;
    m.world.puck.earlierCarrierIndex = v[3];
    m.world.puck.earlierCarrierKnown = v[3] >= 0;
    m.celebration.scorerSide = side;
    m.celebration.scorerIndex = v[1];
    m.celebration.assistIndex[0] = v[2];
    m.celebration.assistIndex[1] = v[3];
    m.BeginGoalCelebration(side, rink::Starter(m, true).id, rink::Starter(m, false).id);
}

}  // namespace rink
