// The goalie in net of each side: who starts, his values on the net the side
// defends, and changes during play.
#include "rink/model/rinkModel.h"

#include "rink/model/seasonForm.h"

namespace {

// Chooses each side's goalie and puts his values on the net that side defends. SetStarterGoalie
// turns a roster slot into a stamp kept per side, while the goalies on the ice are kept per net,
// so UpdateGoalieAssignment has to follow a change of starter or of ends. PerformGoalieChange does
// both during play and announces the change. A form grade of 0 stands for a goalie with a negative
// id or no form line.
int GradeOf(const RosterStreaks& streaks, const Goalie& goalie) {
    if (goalie.id < 0) return 0;
    const FormLine* form = FormOf(streaks, goalie.id);
    return form != nullptr ? form->grade : 0;
}

// Anything but 1 becomes 0, so Starter cannot index past the two goalie slots.
int ValidGoalieSlot(int slot) { return slot == 1 ? 1 : 0; }

// Only these four values move. Position, animation and save state stay with the net, so a change
// during play does not shift the goalie on the ice.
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

const Goalie& RinkModel::Starter(bool side) const {
    const Roster& roster = RosterOf(side);
    return roster
        .goalies[static_cast<std::size_t>(ValidGoalieSlot(side ? goalies.homeStarterIndex : goalies.awayStarterIndex))];
}

// A bad slot falls back to 0 here, since a side must have a starter, whereas PerformGoalieChange
// refuses it. The new values reach the ice only with the next UpdateGoalieAssignment.
void RinkModel::SetStarterGoalie(bool side, int slot) {
    if (slot != 0 && slot != 1) {
        logger.Err("RinkState: goalie slot " + std::to_string(slot) + " does not exist; using slot 0");
        slot = 0;
    }
    (side ? goalies.homeStarterIndex : goalies.awayStarterIndex) = slot;
    const Goalie& goalie = RosterOf(side).goalies[static_cast<std::size_t>(slot)];
    // Form alters the ratings behind the stamp only. The star tier below uses the roster ratings,
    // so a streak does not change it.
    const GoalieRatings stepped = FormSteppedGoalie(goalie.ratings, GradeOf(StreaksOf(side), goalie));
    // A human side reacts from 0.14, the same base as a CPU side on the middle difficulty.
    const float baseReaction = IsCpu(side) ? setup.aiTuning[5] : 0.14f;
    setup.goalieStamps[side ? 0 : 1] = GoalieStampFor(stepped, baseReaction);
    (side ? setup.homeGoalieStarTier : setup.awayGoalieStarTier) = GoalieStarTier(goalie.ratings, LeagueOfSide(side));
}

void RinkModel::UpdateGoalieAssignment() {
    const GoalieStamp& home = setup.goalieStamps[0];
    const GoalieStamp& away = setup.goalieStamps[1];
    // A side defends the net opposite its attack: attacking Bottom puts home on entry 0, and
    // attacking Top puts it on entry 1.
    if (world.clock.homeAttackDir == AttackDir::Bottom) {
        CopyStamp(away, world.skaters.goalies[1]);
        CopyStamp(home, world.skaters.goalies[0]);
    } else {
        CopyStamp(home, world.skaters.goalies[1]);
        CopyStamp(away, world.skaters.goalies[0]);
    }
}

void RinkModel::PerformGoalieChange(bool side, int slot) {
    if (slot != 0 && slot != 1) {
        logger.Err("RinkState: no goalie slot " + std::to_string(slot) + " to change to");
        return;
    }
    // Changing to the goalie already in net does nothing, so there is no banner, no event and no
    // reset of goals against.
    if (slot == (side ? goalies.homeStarterIndex : goalies.awayStarterIndex)) return;
    // Read before SetStarterGoalie moves the index, or both names would be the newcomer's.
    const std::string outgoing = Starter(side).name;
    const std::string incoming = RosterOf(side).goalies[static_cast<std::size_t>(slot)].name;
    banners.goalieChangeText = "GOALIE CHANGE:  " + outgoing + "  ->  INCOMING " + incoming;
    banners.goalieChangeSeconds = 4.5f;
    SetStarterGoalie(side, slot);
    UpdateGoalieAssignment();
    (side ? goalies.homeGoalsAgainst : goalies.awayGoalsAgainst) = 0;
    const std::int32_t values[3] = {side ? 1 : 0, slot, 0};
    NetEmitEvent(rink::MatchEvent::GoalieChange, values);
}

namespace rink {

// Reads the side and slot in the order PerformGoalieChange packs them: 1 is home, anything else
// away. The slot is checked there.
void ApplyGoalieChangeEvent(RinkModel& m, const std::int32_t* v) {
    m.PerformGoalieChange(v[0] == 1, v[1]);
}

}  // namespace rink
