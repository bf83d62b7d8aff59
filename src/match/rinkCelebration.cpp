// Goals and their celebration: the carrier history scorer and assistants
// come from, crediting a goal (statistics, plus-minus, the scoring summary,
// a power-play release), the celebration itself and its end, the automatic
// goalie change of a computer-run side, and the arena sting.
#include "match/rinkCelebration.h"

#include "match/rinkModel.h"

#include <algorithm>
#include <limits>

#include "match/art/celebrationHats.h"
#include "match/officiating/penaltyBox.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/rinkLifecycle.h"
#include "match/rinkModelGoalies.h"
#include "match/lanEvents.h"
#include "match/rinkModelBuild.h"
#include "match/rinkSeams.h"

namespace rink {

// The last three different carriers are kept in the puck state, and a goal takes its scorer and
// assists from them. BeginGoalCelebration credits the goal, starts the celebration and leaves the
// puck loose; EndGoalCelebration clears it and sets up the next faceoff. ApplyGoalEvent writes a
// received goal into the same carrier history and then runs the same crediting code. Throughout,
// side true means home. The results kept in the celebration state must last until
// EndGoalCelebration, which reads them to decide on the arena sting.
void NoteCarrier(RinkModel& match, bool side, int index) {
    // The same skater touching the puck again changes nothing. Otherwise repeated touches would
    // push the passers out of the history.
    if (match.world.puck.lastCarrierKnown && match.world.puck.lastCarrierSide == side &&
        match.world.puck.lastCarrierIndex == index)
        return;
    // The oldest entry is overwritten first; in the reverse order one carrier would be copied
    // through all three places. After touches by 3, 1 and 4, earlier is 3, previous is 1 and last
    // is 4.
    match.world.puck.earlierCarrierSide = match.world.puck.previousCarrierSide;
    match.world.puck.earlierCarrierIndex = match.world.puck.previousCarrierIndex;
    match.world.puck.earlierCarrierKnown = match.world.puck.previousCarrierKnown;
    match.world.puck.previousCarrierSide = match.world.puck.lastCarrierSide;
    match.world.puck.previousCarrierIndex = match.world.puck.lastCarrierIndex;
    match.world.puck.previousCarrierKnown = match.world.puck.lastCarrierKnown;
    match.world.puck.lastCarrierSide = side;
    match.world.puck.lastCarrierIndex = index;
    match.world.puck.lastCarrierKnown = true;
    // Reached only when the carrier changed, so repeated notes for one skater do not restart his
    // timer.
    ResetCarryTimer(match);
}

// The order of the steps matters: the carrier history is read first, strength is counted before a
// penalty is released, and the statistics are raised before the hat-trick test.
void BeginGoalCelebration(RinkModel& match, bool side, int homeGoalieId, int awayGoalieId) {
    // 1. The side that had the advantage scored: its pending call is dropped.
    if (match.world.officiating.delayedPenaltyPending && match.world.officiating.delayedPenaltySide != side) {
        match.world.officiating.delayedPenaltyPending = false;
        match.world.officiating.delayedPenaltySkater = -1;
        match.world.officiating.delayedPenaltyInfraction = Infraction::NoInfraction;
    }
    // 2-3. Scorer and assistants from the carrier history.
    match.celebration.scorerSide = side;
    // A last touch by the other side gives no scorer, and the goal is then credited to nobody.
    match.celebration.scorerIndex = match.world.puck.lastCarrierKnown && match.world.puck.lastCarrierSide == side
                                        ? match.world.puck.lastCarrierIndex
                                        : -1;
    if (match.celebration.scorerIndex < 0 || match.celebration.scorerIndex > 4) match.celebration.scorerIndex = -1;
    // Without a scorer (the puck went in off the other side) nobody assists.
    match.celebration.assistIndex[0] = match.celebration.scorerIndex >= 0 && match.world.puck.previousCarrierKnown &&
                                               match.world.puck.previousCarrierSide == side &&
                                               match.world.puck.previousCarrierIndex != match.celebration.scorerIndex
                                           ? match.world.puck.previousCarrierIndex
                                           : -1;
    // A second assist needs a first one and a third skater. Touches 3, 1, 4 give scorer 4 with
    // assists 1 and 3; touches 4, 1, 4 give scorer 4 with assist 1 alone.
    match.celebration.assistIndex[1] = match.celebration.assistIndex[0] >= 0 && match.world.puck.earlierCarrierKnown &&
                                               match.world.puck.earlierCarrierSide == side &&
                                               match.world.puck.earlierCarrierIndex != match.celebration.scorerIndex &&
                                               match.world.puck.earlierCarrierIndex != match.celebration.assistIndex[0]
                                           ? match.world.puck.earlierCarrierIndex
                                           : -1;
    for (std::int32_t& a : match.celebration.assistIndex)
        if (a < 0 || a > 4) a = -1;
    // Repeated after the range check, which may just have removed the first assist.
    if (match.celebration.assistIndex[0] < 0) match.celebration.assistIndex[1] = -1;

    // 4-5. Strength, and a power-play goal ends one penalty of the other side.
    const int own = ServedMinorCount(match.world, side);
    // Both counts are taken before the release below, since removing an entry would make a
    // power-play goal look like even strength. With own 0 and opp 1 it is a power play.
    const int opp = ServedMinorCount(match.world, !side);
    match.celebration.powerPlayGoal = own < opp;
    const bool shortHanded = own > opp;
    if (match.celebration.powerPlayGoal) {
        PenaltyBox& box = side ? match.world.officiating.awayBox : match.world.officiating.homeBox;
        // An index equal to the size means nothing has been found yet.
        std::size_t shortest = box.entries.size();
        for (std::size_t i = 0; i < box.entries.size(); ++i) {
            const BoxedPenalty& e = box.entries[i];
            // Full-strength entries are passed over and stay in the box.
            if (e.fullStrength) continue;
            // The strict comparison keeps the earlier entry on a tie: with 90, 40 and 40 left, the
            // second is released.
            if (shortest == box.entries.size() || e.remaining < box.entries[shortest].remaining) shortest = i;
        }
        if (shortest < box.entries.size()) {
            const std::int32_t freed = box.entries[shortest].skater;
            box.entries.erase(box.entries.begin() + static_cast<std::ptrdiff_t>(shortest));
            // The released skater starts from his anchor at rest. The index is checked first
            // because it selects a record.
            if (freed >= 0 && freed <= 4) {
                OnIceSkater& s = SkatersOf(match.world, !side)[freed];
                s.pos = s.anchor;
                s.component.vel = glm::vec2(0.0f);
            }
            // Runs after the erase, so the released skater's entry is already gone from the box.
            rink::SeatBoxedSkaters(match, !side);
        }
    }

    // 6-7. The scorer's and assistants' lines.
    const bool scorerCounts =
        match.celebration.scorerIndex >= 0 && SkatersOf(match.world, side)[match.celebration.scorerIndex].playerId >= 0;
    // Stays 0 when no scorer can be credited, which also rules out hats and the longer celebration
    // below.
    std::int32_t scorerGoals = 0;
    if (scorerCounts) {
        PlayerStatLine& line = rink::SkaterLine(match, side, match.celebration.scorerIndex);
        ++line.goals;
        if (match.celebration.powerPlayGoal) {
            ++line.powerPlayGoals;
            ++line.powerPlayPoints;
        } else if (shortHanded) {
            ++line.shortHandedGoals;
            ++line.shortHandedPoints;
        }
        // Read after the increment, so it includes this goal.
        scorerGoals = line.goals;
    }
    for (const std::int32_t a : match.celebration.assistIndex) {
        // An empty assist place or a skater without a player id gets no line.
        if (a < 0 || SkatersOf(match.world, side)[a].playerId < 0) continue;
        PlayerStatLine& line = rink::SkaterLine(match, side, a);
        ++line.assists;
        // The two cases exclude each other, as one side cannot serve both fewer and more minors.
        if (match.celebration.powerPlayGoal) ++line.powerPlayPoints;
        else if (shortHanded) ++line.shortHandedPoints;
    }

    // 8. The scoring summary.
    GoalEvent goal;
    // Each goal is stored with the period and clock at which it was scored; the goalie ids come
    // from the caller.
    goal.period = match.world.clock.period;
    goal.clock = match.world.clock.seconds;
    goal.home = side;
    goal.scorer = PlayerName(match, side, match.celebration.scorerIndex);
    goal.assist1 = PlayerName(match, side, match.celebration.assistIndex[0]);
    goal.assist2 = PlayerName(match, side, match.celebration.assistIndex[1]);
    goal.powerPlay = match.celebration.powerPlayGoal;
    goal.shortHanded = shortHanded;
    goal.homeGoalieId = homeGoalieId;
    goal.awayGoalieId = awayGoalieId;
    match.world.stats.goals.push_back(goal);

    // 9. Plus-minus for everybody on the ice, except on a power play.
    if (!match.celebration.powerPlayGoal) {
        // Boxed skaters get neither a plus nor a minus. A short-handed goal does count here, and
        // the penalty release above cannot disturb it, since that happens only on a power play.
        for (int i = 0; i < 5; ++i) {
            if (!IsBoxed(match, side, i) && SkatersOf(match.world, side)[i].playerId >= 0)
                ++rink::SkaterLine(match, side, i).plusMinus;
            if (!IsBoxed(match, !side, i) && SkatersOf(match.world, !side)[i].playerId >= 0)
                --rink::SkaterLine(match, !side, i).plusMinus;
        }
    }

    // 10-11. The celebration, and hats after a hat trick.
    match.celebration.celebrating = true;
    // Above 2 means the third goal and every later one, so a fourth goal brings hats and 8 seconds
    // again.
    match.celebration.celebrationTimer = scorerGoals > 2 ? 8.0f : 5.0f;
    match.celebration.hats.clear();
    if (scorerGoals > 2) {
        // The index is valid here because scorerGoals can pass 2 only when a scorer was credited.
        const OnIceSkater& scorer = SkatersOf(match.world, side)[match.celebration.scorerIndex];
        // Rink units become window pixels, with the camera scroll taken off y: y 100 at scale 2
        // and scroll 50 launches at 150.
        const float launchX = match.rinkOffsetX + scorer.pos.x * match.renderScale[0];
        const float launchY = scorer.pos.y * match.renderScale[1] - match.cameraY;
        match.celebration.hats = rink::ThrowHats(match.world.clock.period, scorerGoals, launchX, launchY,
                                                 static_cast<float>(match.setup.screenWidth));
    }

    // 12-13. Horn and crowd; a home goal is cheered for 10 s.
    match.Sound().PlaySfx(rink::kSfxGoalHorn, 2);
    match.Sound().SetLoopGain(side ? 1.0f : 0.4f);
    match.Sound().PlayOnLoopChannel(rink::kSfxCrowd, -1);
    // Zero for an away goal or in a practice drill. EndGoalCelebration uses this timer to decide
    // whether to stop the crowd loop.
    match.crowd.goalCheerTimer = side && match.setup.practiceDrill == 0 ? 10.0f : 0.0f;

    // 14-15. Tell the clients; the puck is dead.
    const std::int32_t values[4] = {side ? 1 : 0, match.celebration.scorerIndex, match.celebration.assistIndex[0],
                                    match.celebration.assistIndex[1]};
    // The values are side, scorer and two assists as slot numbers, with -1 for none.
    // ApplyGoalEvent reads them in this same order, so both must change together.
    match.NetEmitEvent(rink::MatchEvent::Goal, values);
    rink::NetEmitClockSync(match);
    // Possession and carrier are cleared together so that a loose puck names no skater. The
    // carrier history is left as it is.
    match.world.puck.vel = glm::vec2(0.0f);
    match.world.puck.possession = Possession::Loose;
    match.world.puck.carrierIndex = -1;
}

void EndGoalCelebration(RinkModel& match) {
    match.celebration.celebrating = false;
    match.celebration.hats.clear();
    // An away goal's crowd stops with the celebration; a home cheer runs on.
    if (!(match.crowd.goalCheerTimer > 0.0f)) match.Sound().HaltLoopChannel();
    // After the game is over there is no sting and no new faceoff, but the celebration above is
    // still cleared.
    if (match.world.clock.gameOver) return;
    // A home goal or a power-play goal by either side asks for the sting. Only the request is set
    // here; nothing is played.
    if (match.celebration.powerPlayGoal || match.celebration.scorerSide) match.celebration.stingPending = true;
    rink::Faceoff(match, Stoppage::Opening, match.centerX, match.centerY, AttackDir::Top);
}

// Here side is the one that conceded, not the one that scored.
void NoteGoalAgainst(RinkModel& match, bool side) {
    std::int32_t& against = side ? match.goalies.homeGoalsAgainst : match.goalies.awayGoalsAgainst;
    // The count is held at its maximum, as going past it would overflow a signed integer.
    if (against < std::numeric_limits<std::int32_t>::max()) ++against;
    const std::int32_t starter = side ? match.goalies.homeStarterIndex : match.goalies.awayStarterIndex;
    // Only a computer-run side changes goalies, from the third goal on. The starter must be 0 or 1
    // because the backup is found as 1 - starter.
    if (!IsCpu(match.control, side) || against <= 2 || (starter != 0 && starter != 1)) return;
    // Only a goalie who can play comes in; otherwise the starter stays.
    const int other = 1 - starter;
    const Goalie& backup = RosterOf(match.setup, side).goalies[static_cast<std::size_t>(other)];
    // When the backup cannot play, the count is kept, so the next goal against tries the change
    // again.
    if (backup.id < 0 || IsInjured(match.world, side, backup.id)) return;
    rink::PerformGoalieChange(match, side, other, GoalieChangeReason::GoalsAgainst,
                              "goal " + std::to_string(against) + " against him this period", against);
}

void maybePlayArenaSting(RinkModel& match) {
    // While a sting is pending or its timer runs, the function leaves before drawing, so the match
    // generator does not advance.
    if (match.celebration.stingTimer > 0.0f || match.celebration.stingPending) return;
    // The low 8 bits are dropped and the rest reduced to 0 to 99. A result of 39 plays the sting
    // and 40 does not, about two chances in five.
    const std::uint32_t r = (NextRandom(match.world) >> 8) % 100u;
    if (r >= 40u) return;
    // The gate runs whether or not the track can play, so the draws that
    // follow never depend on the audio files or the mixer.
    match.Sound().StartArenaSting();
    // Blocks further draws until the timer is no longer above zero.
    match.celebration.stingTimer = 7.0f;
}

}  // namespace rink

namespace rink {

// Expects four values in v: side, scorer slot and two assist slots.
void ApplyGoalEvent(RinkModel& m, const std::int32_t* v) {
    // The host's scorer and assists become the touch records the goal reads.
    const bool side = v[0] == 1;
    // All three touches get the scoring side, as BeginGoalCelebration ignores touches by the other
    // one.
    m.world.puck.lastCarrierSide = m.world.puck.previousCarrierSide = m.world.puck.earlierCarrierSide = side;
    m.world.puck.lastCarrierIndex = v[1];
    // A slot of -1 marks the touch as unknown, which leads to no scorer or no assist.
    m.world.puck.lastCarrierKnown = v[1] >= 0;
    m.world.puck.previousCarrierIndex = v[2];
    m.world.puck.previousCarrierKnown = v[2] >= 0;
    m.world.puck.earlierCarrierIndex = v[3];
    m.world.puck.earlierCarrierKnown = v[3] >= 0;
    // BeginGoalCelebration works these fields out again from the touch records with its own range
    // and duplicate checks, so the records above decide the result.
    m.celebration.scorerSide = side;
    m.celebration.scorerIndex = v[1];
    m.celebration.assistIndex[0] = v[2];
    m.celebration.assistIndex[1] = v[3];
    // The event carries no goalie ids, so both come from this model's current starters, home
    // first.
    rink::BeginGoalCelebration(m, side, rink::Starter(m, true).id, rink::Starter(m, false).id);
}

}  // namespace rink
