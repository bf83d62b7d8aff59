// The goalie in net of each side: who starts, his values on the net the side
// defends, and changes during play.
#include "match/rinkModelGoalies.h"

#include "match/rinkModel.h"

#include "match/seasonForm.h"
#include "match/rinkModelBuild.h"

namespace {

// Turns a roster's two goalies into the stamp values the simulation reads. SetStarterGoalie
// records the chosen slot and works out a stamp per side from form-adjusted ratings;
// UpdateGoalieAssignment then copies the stamps onto the goalie components according to which way
// home attacks, so it has to run after a new stamp. Changes during play go through ChangeGoalie,
// which the host or an offline match reaches by PerformGoalieChange and a LAN client by
// ApplyGoalieChangeEvent.
int GradeOf(const RosterStreaks& streaks, const Goalie& goalie) {
    if (goalie.id < 0) return 0;
    const FormLine* form = FormOf(streaks, goalie.id);
    return form != nullptr ? form->grade : 0;
}

// Any index other than 1 falls back to slot 0, so Starter can index the two-goalie roster without
// a range check of its own.
int ValidGoalieSlot(int slot) { return slot == 1 ? 1 : 0; }

void CopyStamp(const GoalieStamp& stamp, GoalieComponent& goalie) {
    goalie.reach = stamp.reach;
    goalie.speed = stamp.speed;
    goalie.reactionTime = stamp.reactionTime;
    goalie.outDepth = stamp.outDepth;
}

}  // namespace

int ChooseStartingGoalie(const Roster& roster, const RosterStreaks& streaks, int requested) {
    return ChooseStartingGoalieByGrades(roster, GradeOf(streaks, roster.goalies[0]), GradeOf(streaks, roster.goalies[1]),
                                        requested);
}

namespace rink {

const Goalie& Starter(const RinkModel& match, bool side) {
    const Roster& roster = rink::RosterOf(match.setup, side);
    return roster.goalies[static_cast<std::size_t>(
        ValidGoalieSlot(side ? match.goalies.homeStarterIndex : match.goalies.awayStarterIndex))];
}

void SetStarterGoalie(RinkModel& match, bool side, int slot) {
    if (slot != 0 && slot != 1) {
        match.logger.Err("RinkState: goalie slot " + std::to_string(slot) + " does not exist; using slot 0");
        slot = 0;
    }
    (side ? match.goalies.homeStarterIndex : match.goalies.awayStarterIndex) = slot;
    const Goalie& goalie = rink::RosterOf(match.setup, side).goalies[static_cast<std::size_t>(slot)];
    // The form grade steps the ratings for the stamp only; the star tier below is taken from the
    // plain roster ratings, so a hot or cold goalie keeps his stars.
    const GoalieRatings stepped =
        FormSteppedGoalie(goalie.ratings, GradeOf(rink::StreaksOf(match.setup, side), goalie));
    // A CPU side takes its base reaction from the tuning table, a side with humans the fixed 0.14.
    const float baseReaction = rink::IsCpu(match.control, side) ? match.setup.aiTuning[5] : 0.14f;
    // Stamps are indexed by side, 0 for home and 1 for away, not by net. Nothing reaches the
    // goalie components until UpdateGoalieAssignment runs.
    match.setup.goalieStamps[side ? 0 : 1] = GoalieStampFor(stepped, baseReaction);
    (side ? match.setup.homeGoalieStarTier : match.setup.awayGoalieStarTier) =
        GoalieStarTier(goalie.ratings, rink::LeagueOfSide(match.setup, side));
}

void UpdateGoalieAssignment(RinkModel& match) {
    const GoalieStamp& home = match.setup.goalieStamps[0];
    const GoalieStamp& away = match.setup.goalieStamps[1];
    // With home attacking Bottom, component 1 gets the away stamp and component 0 the home stamp;
    // any other direction swaps them. A change of homeAttackDir therefore needs this call again.
    if (match.world.clock.homeAttackDir == AttackDir::Bottom) {
        CopyStamp(away, match.world.skaters.goalies[1]);
        CopyStamp(home, match.world.skaters.goalies[0]);
    } else {
        CopyStamp(home, match.world.skaters.goalies[1]);
        CopyStamp(away, match.world.skaters.goalies[0]);
    }
}

bool GoalieCanComeIn(const RinkModel& match, bool side, int slot) {
    if (slot != 0 && slot != 1) return false;
    const Goalie& goalie = rink::RosterOf(match.setup, side).goalies[static_cast<std::size_t>(slot)];
    // A negative id marks a slot with no goalie; GradeOf treats it the same way and gives it grade
    // 0.
    return goalie.id >= 0 && !IsInjured(match.world, side, goalie.id);
}

std::string GoalieChangeReasonText(GoalieChangeReason reason, int goals) {
    switch (reason) {
        case GoalieChangeReason::Hurt: return "REASON: INJURY";
        case GoalieChangeReason::GoalsAgainst:
            return "REASON: " + std::to_string(goals) + (goals == 1 ? " GOAL" : " GOALS") + " AGAINST THIS PERIOD";
        case GoalieChangeReason::Choice: return "REASON: COACH'S DECISION";
        case GoalieChangeReason::Unknown: break;
    }
    // Reached for Unknown and for a number outside the enum, which can arrive through the cast in
    // ApplyGoalieChangeReasonEvent.
    return "";
}

namespace {

void ChangeGoalie(RinkModel& match, bool side, int slot, GoalieChangeReason reason, const std::string& why,
                  int goals) {
    if (slot != 0 && slot != 1) {
        match.logger.Err("RinkState: no goalie slot " + std::to_string(slot) + " to change to");
        return;
    }
    // Asking for the goalie already in net ends here, so the banner, its serial and the
    // goals-against count stay as they are.
    if (slot == (side ? match.goalies.homeStarterIndex : match.goalies.awayStarterIndex)) return;
    // Both names are taken before SetStarterGoalie moves the starter index; read later, Starter
    // would give the incoming man.
    const std::string outgoing = Starter(match, side).name;
    const std::string incoming = rink::RosterOf(match.setup, side).goalies[static_cast<std::size_t>(slot)].name;
    // A goalie ruled out stays out for the rest of the game, whoever asks.
    if (match.lan.netRole != NetRole::Client && !GoalieCanComeIn(match, side, slot)) {
        match.logger.Log("RinkState: " + incoming + " cannot take the net (" + why + "); " + outgoing + " stays in");
        return;
    }
    if (match.setup.debug)
        match.logger.Log(std::string("GOALIE CHANGE ") + (side ? "home" : "away") + " " + outgoing + " -> " + incoming +
                         " at period " + std::to_string(match.world.clock.period) + ", " +
                         std::to_string(match.world.clock.homeScore) + "-" +
                         std::to_string(match.world.clock.awayScore) + ": " + why);
    match.banners.goalieChangeText = "GOALIE CHANGE:  " + outgoing + "  ->  INCOMING " + incoming;
    match.banners.goalieChangeSeconds = 4.5f;
    match.banners.goalieChangeReason = GoalieChangeReasonText(reason, goals);
    // The serial grows with each change, so two changes with the same text can still be told
    // apart.
    ++match.banners.goalieChangeSerial;
    SetStarterGoalie(match, side, slot);
    UpdateGoalieAssignment(match);
    (side ? match.goalies.homeGoalsAgainst : match.goalies.awayGoalsAgainst) = 0;
    // Field order is side (1 for home), slot, then 0; ApplyGoalieChangeEvent reads the first two.
    const std::int32_t values[3] = {side ? 1 : 0, slot, 0};
    match.NetEmitEvent(rink::MatchEvent::GoalieChange, values);
    // Its own event: a joiner of an earlier build drops it and still makes
    // the change.
    if (reason != GoalieChangeReason::Unknown) {
        // Must follow the change event: applying that one on a client sets the reason text to
        // empty, and this one then fills it in.
        const std::int32_t why3[3] = {side ? 1 : 0, static_cast<std::int32_t>(reason), goals};
        match.NetEmitEvent(rink::MatchEvent::GoalieChangeReason, why3);
    }
}

}  // namespace

void PerformGoalieChange(RinkModel& match, bool side, int slot, GoalieChangeReason reason, const std::string& why,
                         int goals) {
    // A joiner's goalies change only when the host's do: its own reckoning
    // (goals against, a hurt goalie, a change asked for) would put up a
    // change the host never made.
    if (match.lan.netRole == RinkModel::NetRole::Client) return;
    ChangeGoalie(match, side, slot, reason, why, goals);
}

}  // namespace rink

namespace rink {

void ApplyGoalieChangeEvent(RinkModel& m, const std::int32_t* v) {
    // Calls ChangeGoalie directly because PerformGoalieChange returns at once on a client. The
    // reason is Unknown here, as it comes in its own event.
    rink::ChangeGoalie(m, v[0] == 1, v[1], GoalieChangeReason::Unknown, "the host changed goalie", 0);
}

void ApplyGoalieChangeReasonEvent(RinkModel& m, const std::int32_t* v) {
    // The side in v[0] is not needed, since both sides share one banner. Values of {1, 2, 3} give
    // "REASON: 3 GOALS AGAINST THIS PERIOD".
    m.banners.goalieChangeReason = GoalieChangeReasonText(static_cast<GoalieChangeReason>(v[1]), v[2]);
}

}  // namespace rink
