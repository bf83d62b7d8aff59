// The referee's calls: whether an infraction is called, delayed calls,
// booking minors and scrum minors.
#include "match/officiating/penalties.h"

#include <algorithm>

#include "match/overlays/flashTexts.h"
#include "match/officiating/officiatingSounds.h"
#include "match/rinkModel.h"
#include "match/rinkCelebration.h"
#include "match/rinkLifecycle.h"
#include "match/rinkModelBuild.h"

namespace {

// The share of infractions called, compared with a roll that must fall below it: at level 1 a roll
// of 0.10 is called and one of 0.11 is not.
float CallChance(std::int32_t level) {
    if (level == 0) return 0.055f;
    if (level == 1) return 0.11f;
    return 0.22f;  // any other level is the strictest
}

std::int32_t TruncSeconds(float seconds) {
    // Written as a negated test so that NaN gives 0 along with zero and negative times.
    if (!(seconds > 0.0f)) return 0;
    // 2147483520 is the largest float below 2 to the 31st; converting anything larger to a 32-bit
    // integer would be undefined. Ordinary times lose their fraction: 119.9 becomes 119.
    return seconds >= 2147483520.0f ? 2147483520 : static_cast<std::int32_t>(seconds);
}

}  // namespace

namespace rink {

// Decides whether an infraction is called, and whether at once or delayed. With penalties off or
// two already in the side's box it ends before anything is counted.
void AssessPenalty(RinkModel& match, bool side, int skater, Infraction infraction) {
    if (!match.world.clock.rules.penalties || rink::BoxOf(match.world, side).entries.size() > 1) return;
    // Fouls are counted before the roll and calls after it, so the two counters differ by the
    // infractions let go.
    ++(side ? match.world.officiating.homeFouls : match.world.officiating.awayFouls);
    if (rink::PenaltyRoll(match.world) >= CallChance(match.world.clock.rules.penaltyLevel)) return;
    ++(side ? match.world.officiating.homeCalls : match.world.officiating.awayCalls);
    // The whistle blows at once if the offending side has the puck. Otherwise the call is stored,
    // and TickDelayedPenalty books it once that side gains possession.
    if (match.world.puck.possession == PossessionOf(side)) {
        BookMinorPenalty(match, side, skater, infraction, 120.0f, false, true, -1);
        return;
    }
    match.world.officiating.delayedPenaltyPending = true;
    match.world.officiating.delayedPenaltySide = side;
    match.world.officiating.delayedPenaltySkater = skater;
    match.world.officiating.delayedPenaltyInfraction = infraction;
}

void TickDelayedPenalty(RinkModel& match, bool penalisedSideHasPuck, bool cancel) {
    if (!match.world.officiating.delayedPenaltyPending) return;
    // Cancelling wins over possession: the call is cleared without being booked. Without a cancel
    // it waits until the penalised side has the puck.
    if (!cancel) {
        if (!penalisedSideHasPuck) return;
        BookMinorPenalty(match, match.world.officiating.delayedPenaltySide,
                         match.world.officiating.delayedPenaltySkater, match.world.officiating.delayedPenaltyInfraction,
                         120.0f, false, true, -1);
    }
    // Cleared after booking, since the booking reads these fields. They are cleared even if the
    // booking was turned down, so a call is not tried again on later ticks.
    match.world.officiating.delayedPenaltyPending = false;
    match.world.officiating.delayedPenaltySkater = -1;
    match.world.officiating.delayedPenaltyInfraction = Infraction::NoInfraction;
}

// Puts the skater in the box, charges the offender, and stops play with the walk to the box. The
// two slots may differ, when one player serves another's penalty.
void BookMinorPenalty(RinkModel& match, bool side, int skater, Infraction infraction, float seconds, bool fullStrength,
                      bool clearFlashes, int offender) {
    if (skater < 0 || skater > 4) return;
    // Any slot outside 0 to 4, such as the -1 that AssessPenalty passes, charges the skater who
    // serves.
    if (offender < 0 || offender > 4) offender = skater;
    PenaltyBox& box = rink::BoxOf(match.world, side);
    // A delayed call is judged against the box as it was when the infraction
    // happened; by the time it is booked the box may have filled.
    if (box.entries.size() >= 2) {
        match.logger.Log("RinkState: a third penalty against a full box is not booked");
        return;
    }
    box.home = side;
    // The first flag says that the final-seconds warning has not sounded yet; TickPenalties sets
    // it.
    box.entries.push_back(BoxedPenalty{skater, seconds, false, fullStrength});

    OnIceSkater* skaters = rink::SkatersOf(match.world, side);
    const std::string name = rink::PlayerName(match, side, offender);
    // Two minutes are charged whatever the length in seconds. The team gets them even when the
    // offender's slot has no player id; his own line is then skipped.
    match.world.stats.teamTallies[side ? 0 : 1][3] += 2;
    if (skaters[offender].playerId >= 0)
        match.world.stats.player(side, skaters[offender].playerId, name).penaltyMinutes += 2;
    if (clearFlashes) match.banners.flashTexts.clear();
    const std::string text = rink::InfractionText(infraction);
    match.world.stats.penalties.push_back(
        PenaltyEvent{match.world.clock.period, match.world.clock.seconds, side, name, text, 2});
    match.banners.flashTexts.push_back(ui::PenaltyFlashText(rink::SlotLabel(offender), name, text));
    match.setup.specialUnit[0] = -1;
    match.setup.specialUnit[1] = -1;
    match.world.officiating.penaltySpotX = skaters[skater].pos.x;
    match.world.officiating.penaltyAttackDir = side ? match.world.clock.homeAttackDir : match.world.clock.awayAttackDir;
    skaters[skater].controlLock = 0.0f;
    match.Sound().PlaySfx(rink::kSfxWhistle, rink::kImportanceCall);
    // A negative number means the infraction has no announcer line.
    if (const std::int32_t say = rink::InfractionSay(infraction); say >= 0) match.Sound().Announce(say);
    rink::maybePlayArenaSting(match);
    match.world.officiating.boxWalkerSide = side;
    match.world.officiating.boxWalkerIndex = skater;
    match.world.officiating.boxWalkPhase = BoxWalkPhase::Glide;
    // From here until the walk ends, SeatedInBox does not count this skater as seated, although
    // his penalty is already in the box.
    match.world.officiating.boxWalkTimer = 0.8f;
    // Play is dead: nobody keeps the puck, and the lockout delays the next pickup.
    match.world.puck.possession = Possession::Loose;
    match.world.puck.carrierIndex = -1;
    match.world.puck.vel = glm::vec2(0.0f);
    match.world.puck.pickupLockout = 0.5f;
    // The order must match what ApplyPenaltyEvent reads: side, serving slot, infraction, whole
    // seconds, full-strength mark, offender.
    const std::int32_t values[6] = {side ? 1 : 0, skater, static_cast<std::int32_t>(infraction), TruncSeconds(seconds),
                                    fullStrength ? 1 : 0, offender};
    match.NetEmitEvent(rink::MatchEvent::Penalty, values);
}

// Books a two-minute roughing minor without a stoppage of its own: no whistle, no box walk, and
// the puck is left alone. Because no roll is made, it goes to the scrum count and not to the fouls
// and calls.
void AssessScrumMinor(RinkModel& match, bool side, int skater) {
    if (!match.world.clock.rules.penalties || rink::BoxOf(match.world, side).entries.size() > 1) return;
    if (skater < 0 || skater > 4) return;
    PenaltyBox& box = rink::BoxOf(match.world, side);
    box.home = side;
    box.entries.push_back(BoxedPenalty{skater, 120.0f, false, false});
    OnIceSkater* skaters = rink::SkatersOf(match.world, side);
    const std::string name = rink::PlayerName(match, side, skater);
    match.world.stats.teamTallies[side ? 0 : 1][3] += 2;
    if (skaters[skater].playerId >= 0)
        match.world.stats.player(side, skaters[skater].playerId, name).penaltyMinutes += 2;
    ++(side ? match.world.officiating.homeScrumMinors : match.world.officiating.awayScrumMinors);
    match.world.stats.penalties.push_back(
        PenaltyEvent{match.world.clock.period, match.world.clock.seconds, side, name, "ROUGHING", 2});
    match.banners.flashTexts.push_back(ui::PenaltyFlashText(rink::SlotLabel(skater), name, "ROUGHING"));
    match.setup.specialUnit[0] = -1;
    match.setup.specialUnit[1] = -1;
    skaters[skater].controlLock = 0.0f;
    // Same layout as the event in BookMinorPenalty, with the skater as his own offender.
    const std::int32_t values[6] = {side ? 1 : 0, skater, static_cast<std::int32_t>(Infraction::Roughing), 120, 0, skater};
    match.NetEmitEvent(rink::MatchEvent::Penalty, values);
}

}  // namespace rink
