// The referee's calls: whether an infraction is called, delayed calls,
// booking minors and scrum minors.
#include <algorithm>

#include "rink/model/overlays/flashTexts.h"
#include "rink/model/officiating/officiatingSounds.h"
#include "rink/model/rinkModel.h"

namespace {

// Chance that a committed infraction is called; AssessPenalty lets the foul go unless its roll
// falls below this value. At level 1 that is 0.11, about one foul in nine.
float CallChance(std::int32_t level) {
    if (level == 0) return 0.055f;
    if (level == 1) return 0.11f;
    return 0.22f;  // any other level is the strictest
}

std::int32_t TruncSeconds(float seconds) {
    // The negated test sends NaN to 0 along with zero and negative times; a plain seconds <= 0
    // would let NaN reach the cast.
    if (!(seconds > 0.0f)) return 0;
    // 2147483520 is the largest float below 2^31, so the cast stays within the 32-bit range. 120.9
    // becomes 120.
    return seconds >= 2147483520.0f ? 2147483520 : static_cast<std::int32_t>(seconds);
}

}  // namespace

// Counts the foul, rolls for the call, then either books it at once, when the penalised side
// already has the puck, or stores it for TickDelayedPenalty. With two penalties in that side's box
// nothing is counted or rolled.
void RinkModel::AssessPenalty(bool side, int skater, Infraction infraction) {
    if (!world.clock.rules.penalties || BoxOf(side).entries.size() > 1) return;
    ++(side ? world.officiating.homeFouls : world.officiating.awayFouls);
    // The foul count has already gone up and the call count has not, so the difference between
    // them is the number of fouls let go.
    if (PenaltyRoll() >= CallChance(world.clock.rules.penaltyLevel)) return;
    ++(side ? world.officiating.homeCalls : world.officiating.awayCalls);
    if (world.puck.possession == PossessionOf(side)) {
        BookMinorPenalty(side, skater, infraction, 120.0f, false, true, -1);
        return;
    }
    // These four fields make up one waiting call; there is no queue, so a later one takes its
    // place.
    world.officiating.delayedPenaltyPending = true;
    world.officiating.delayedPenaltySide = side;
    world.officiating.delayedPenaltySkater = skater;
    world.officiating.delayedPenaltyInfraction = infraction;
}

// Finishes a stored call: it is booked once the penalised side has the puck, or dropped unbooked
// on cancel. Until then the call stays pending.
void RinkModel::TickDelayedPenalty(bool penalisedSideHasPuck, bool cancel) {
    if (!world.officiating.delayedPenaltyPending) return;
    if (!cancel) {
        if (!penalisedSideHasPuck) return;
        BookMinorPenalty(world.officiating.delayedPenaltySide, world.officiating.delayedPenaltySkater,
                         world.officiating.delayedPenaltyInfraction, 120.0f, false, true, -1);
    }
    // Reached after booking and after cancelling. If the flag stayed set, the next tick with
    // possession would book the same call again.
    world.officiating.delayedPenaltyPending = false;
    world.officiating.delayedPenaltySkater = -1;
    world.officiating.delayedPenaltyInfraction = Infraction::NoInfraction;
}

// Puts a slot in the box and starts the whistle pause. The skater is the slot that serves the
// time, while the offender is the one named in the texts and charged in the statistics; an
// offender outside 0 to 4 means they are the same.
void RinkModel::BookMinorPenalty(bool side, int skater, Infraction infraction, float seconds, bool fullStrength,
                                 bool clearFlashes, int offender) {
    if (skater < 0 || skater > 4) return;
    // With skater 2 and offender 4, slot 2 goes to the box and the player in slot 4 gets the
    // penalty minutes.
    if (offender < 0 || offender > 4) offender = skater;
    PenaltyBox& box = BoxOf(side);
    // A delayed call is judged against the box as it was when the infraction
    // happened; by the time it is booked the box may have filled.
    if (box.entries.size() >= 2) {
        logger.Log("RinkState: a third penalty against a full box is not booked");
        return;
    }
    box.home = side;
    box.entries.push_back(BoxedPenalty{skater, seconds, false, fullStrength});

    OnIceSkater* skaters = SkatersOf(side);
    const std::string name = PlayerName(side, offender);
    world.stats.teamTallies[side ? 0 : 1][3] += 2;
    // The minutes rise by 2 whatever seconds holds. A slot without a player id has no personal
    // line, but the team tally above still counts.
    if (skaters[offender].playerId >= 0) world.stats.player(side, skaters[offender].playerId, name).penaltyMinutes += 2;
    // Cleared before the new text is pushed, so the call itself stays visible.
    if (clearFlashes) banners.flashTexts.clear();
    const std::string text = rink::InfractionText(infraction);
    world.stats.penalties.push_back(PenaltyEvent{world.clock.period, world.clock.seconds, side, name, text, 2});
    banners.flashTexts.push_back(ui::PenaltyFlashText(rink::SlotLabel(offender), name, text));
    setup.specialUnit[0] = -1;
    setup.specialUnit[1] = -1;
    // Kept for TickBoxWalk, which picks the faceoff dot from this x and direction. It has to be
    // read now, before the skater is moved to his seat.
    world.officiating.penaltySpotX = skaters[skater].pos.x;
    world.officiating.penaltyAttackDir = side ? world.clock.homeAttackDir : world.clock.awayAttackDir;
    skaters[skater].controlLock = 0.0f;
    Sound().PlaySfx(rink::kSfxWhistle, rink::kImportanceCall);
    if (const std::int32_t say = rink::InfractionSay(infraction); say >= 0) Sound().Announce(say);
    maybePlayArenaSting();
    world.officiating.boxWalkerSide = side;
    world.officiating.boxWalkerIndex = skater;
    // The pause begins with 0.8 seconds of gliding; TickBoxWalkGlide then switches to the walk.
    world.officiating.boxWalkPhase = BoxWalkPhase::Glide;
    world.officiating.boxWalkTimer = 0.8f;
    world.puck.possession = Possession::Loose;
    world.puck.carrierIndex = -1;
    world.puck.vel = glm::vec2(0.0f);
    world.puck.pickupLockout = 0.5f;
    // ApplyPenaltyEvent reads these by position, so both must change together. A 120 second minor
    // on home slot 2 sends 1, 2, the infraction, 120, 0, 2.
    const std::int32_t values[6] = {side ? 1 : 0, skater, static_cast<std::int32_t>(infraction), TruncSeconds(seconds),
                                    fullStrength ? 1 : 0, offender};
    NetEmitEvent(rink::MatchEvent::Penalty, values);
}

// Books a two minute roughing minor with no chance roll. Unlike BookMinorPenalty it leaves the
// puck, the penalty spot and the walker fields alone and plays no whistle.
void RinkModel::AssessScrumMinor(bool side, int skater) {
    if (!world.clock.rules.penalties || BoxOf(side).entries.size() > 1) return;
    if (skater < 0 || skater > 4) return;
    PenaltyBox& box = BoxOf(side);
    box.home = side;
    box.entries.push_back(BoxedPenalty{skater, 120.0f, false, false});
    OnIceSkater* skaters = SkatersOf(side);
    const std::string name = PlayerName(side, skater);
    world.stats.teamTallies[side ? 0 : 1][3] += 2;
    if (skaters[skater].playerId >= 0) world.stats.player(side, skaters[skater].playerId, name).penaltyMinutes += 2;
    ++(side ? world.officiating.homeScrumMinors : world.officiating.awayScrumMinors);
    world.stats.penalties.push_back(PenaltyEvent{world.clock.period, world.clock.seconds, side, name, "ROUGHING", 2});
    banners.flashTexts.push_back(ui::PenaltyFlashText(rink::SlotLabel(skater), name, "ROUGHING"));
    setup.specialUnit[0] = -1;
    setup.specialUnit[1] = -1;
    skaters[skater].controlLock = 0.0f;
    // The offender equals the serving slot here, so ApplyPenaltyEvent adds no served-by text.
    const std::int32_t values[6] = {side ? 1 : 0, skater, static_cast<std::int32_t>(Infraction::Roughing), 120, 0, skater};
    NetEmitEvent(rink::MatchEvent::Penalty, values);
}
