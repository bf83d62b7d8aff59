// Injuries during a match: the roll, recording a hurt skater or goalie on
// the match's lists (with the hand-over record, the flash and the LAN
// event), the whistle pause it causes and the expiry of period-long ones.
#include "match/officiating/matchInjuries.h"

#include <algorithm>

#include "match/overlays/flashTexts.h"
#include "match/officiating/officiatingSounds.h"
#include "match/rinkModel.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkLifecycle.h"

namespace {

// Both callers turn away tiers outside 1 to 3 first, so the last branch counts tier 3 alone.
void TallyInjury(rink::SideTally& tally, int tier) {
    if (tier == 1) ++tally.injuriesPeriod;
    else if (tier == 2) ++tally.injuriesGame;
    else ++tally.injuriesSeason;
}

}  // namespace

namespace rink {

// Scales the match's injury frequency by the exposure, turns that into thresholds and rolls the
// seed against them. At frequency 100 and exposure 0.4 the scale is 0.4. The world is read, not
// changed; a hit takes effect once its result goes to NoteInjury or AssessInjury.
GameInjury RollInjury(const MatchWorld& world, std::uint32_t seed, float exposure) {
    return rink::RollGameInjury(
        seed, rink::ThresholdsForScale(rink::InjuryScale(world.clock.rules.injuryFrequency, exposure)),
        world.clock.rules.injuries);
}

// Records a skater's injury without stopping play. The checks come before the first write, so a
// false return leaves the tallies, lists, skater and banners as they were.
bool NoteInjury(RinkModel& match, bool side, int index, const GameInjury& injury) {
    if (injury.tier == 0 || match.setup.practiceDrill != 0 || index < 0 || index > 4) return false;
    if (injury.tier < 0 || injury.tier > 3) {
        match.logger.Err("RinkState: injury of unknown tier " + std::to_string(injury.tier) + " ignored");
        return false;
    }
    OnIceSkater& s = rink::SkatersOf(match.world, side)[index];
    // A slot with no player id has nobody to hurt, and a player already listed as injured must not
    // be tallied and queued a second time.
    if (s.playerId < 0 || rink::IsInjured(match.world, side, s.playerId)) return false;
    // For tier 1 the list entry below stores the period in which the player may return: hurt in
    // period 1, he gets 2. The longer tiers get -1, which ClearPeriodInjuries leaves in place.
    TallyInjury(side ? match.playtestTally.home : match.playtestTally.away, injury.tier);
    (side ? match.world.officiating.homeInjured : match.world.officiating.awayInjured)
        .push_back(
            RinkModel::HurtSkater{s.playerId, injury.tier, injury.tier == 1 ? match.world.clock.period + 1 : -1});
    const std::string name = rink::PlayerName(match, side, index);
    match.world.officiating.pendingInjuries.push_back(
        PendingInjury{side, s.playerId, name, injury.tier, injury.name, injury.days, injury.illness, injury.totalDays});
    const std::string text = ui::InjuryFlashText(name, injury, match.setup.config.franchiseGame);
    if (!text.empty()) match.banners.injuryFlashes.push_back(ui::FlashEntry{text, 0, 3.5f});
    // The skater goes down where he is: his burst ends and his speed is zeroed so that he does not
    // slide on.
    s.fallTimer = 1.2f;
    s.controlLock = 0.0f;
    s.bursting = false;
    s.component.vel = glm::vec2(0.0f);
    // The order is side, slot, goalie mark and tier, as ApplyInjuryEvent reads it. The injury's
    // name and days are not part of the event.
    const std::int32_t values[4] = {side ? 1 : 0, index, 0, injury.tier};
    match.NetEmitEvent(rink::MatchEvent::Injury, values);
    return true;
}

// Records the injury and, if that succeeded, stops play by borrowing the box walk's pause. A walk
// already under way keeps its walker, timer and flashes, and the injury is still recorded.
bool AssessInjury(RinkModel& match, bool side, int index, const GameInjury& injury) {
    const bool noted = NoteInjury(match, side, index, injury);
    if (!noted || match.world.officiating.boxWalkPhase != BoxWalkPhase::None) return noted;
    match.Sound().PlaySfx(rink::kSfxWhistle, rink::kImportanceCall);
    match.world.puck.vel = glm::vec2(0.0f);
    match.world.puck.possession = Possession::Loose;
    match.world.puck.carrierIndex = -1;
    match.world.puck.pickupLockout = 0.5f;
    // With no walker the glide is a bare pause: -1 matches no slot when SeatedInBox looks for the
    // one walking.
    match.world.officiating.boxWalkerIndex = -1;
    // This clears the ordinary texts; the injury flash just queued by NoteInjury sits in its own
    // list and stays.
    match.banners.flashTexts.clear();
    match.world.officiating.boxWalkPhase = BoxWalkPhase::Glide;
    match.world.officiating.boxWalkTimer = 0.8f;
    return noted;
}

bool NoteGoalieInjury(RinkModel& match, bool side, const GameInjury& injury) {
    if (injury.tier == 0 || match.setup.practiceDrill != 0) return false;
    if (injury.tier < 0 || injury.tier > 3) {
        match.logger.Err("RinkState: goalie injury of unknown tier " + std::to_string(injury.tier) + " ignored");
        return false;
    }
    // A reference, so setting it below marks the side's goalie as hurt in the model. Home is index
    // 0.
    bool& hurt = match.goalies.goalieHurt[side ? 0 : 1];
    const Goalie& g = rink::Starter(match, side);
    if (hurt || g.id < 0 || rink::IsInjured(match.world, side, g.id)) return false;
    hurt = true;
    TallyInjury(side ? match.playtestTally.home : match.playtestTally.away, injury.tier);
    (side ? match.world.officiating.homeInjured : match.world.officiating.awayInjured)
        .push_back(RinkModel::HurtSkater{g.id, injury.tier, injury.tier == 1 ? match.world.clock.period + 1 : -1});
    match.world.officiating.pendingInjuries.push_back(
        PendingInjury{side, g.id, g.name, injury.tier, injury.name, injury.days, injury.illness, injury.totalDays});
    const std::string text = ui::InjuryFlashText(g.name, injury, match.setup.config.franchiseGame);
    if (!text.empty()) match.banners.injuryFlashes.push_back(ui::FlashEntry{text, 0, 3.5f});
    // The goalie has no on-ice slot, so -1 goes in its place and the 1 after it tells the receiver
    // to take the goalie path.
    const std::int32_t values[4] = {side ? 1 : 0, -1, 1, injury.tier};
    match.NetEmitEvent(rink::MatchEvent::Injury, values);
    return true;
}

void ClearPeriodInjuries(MatchWorld& world) {
    for (auto* list : {&world.officiating.homeInjured, &world.officiating.awayInjured}) {
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [&](const RinkModel::HurtSkater& h) {
                                       // An entry with untilPeriod 2 stays through period 1 and
                                       // goes when this runs with the clock at 2. The clock must
                                       // therefore be moved to the new period before the call.
                                       return h.tier == 1 && h.untilPeriod >= 0 && h.untilPeriod <= world.clock.period;
                                   }),
                    list->end());
    }
}

}  // namespace rink

namespace rink {

// Reads four values. It goes through the Note functions, not AssessInjury, so the event starts no
// pause of its own.
void ApplyInjuryEvent(RinkModel& m, const std::int32_t* v) {
    const bool home = v[0] == 1;
    // A skater's injury names his slot; only the goalie's may leave it out.
    if (v[2] == 0 && v[1] < 0) {
        m.logger.Err("match event 5 (injury) for no skater - dropped");
        return;
    }
    GameInjury injury;
    // The tier is all that travels; name, days and illness keep their defaults in the record made
    // here.
    injury.tier = v[3];
    if (v[2] != 0) rink::NoteGoalieInjury(m, home, injury);
    else rink::NoteInjury(m, home, v[1], injury);
}

}  // namespace rink
