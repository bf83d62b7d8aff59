// The end of a fight: stamina and momentum, the loser's injury roll, the
// fighting majors and who serves them, the game misconduct of a second
// fight, the outcome for LAN clients and the restart of play.
#include "match/officiating/fightResolution.h"

#include <algorithm>

#include "match/overlays/flashTexts.h"
#include "match/officiating/officiatingSounds.h"
#include "match/rinkModel.h"
#include "match/officiating/matchInjuries.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/rinkHumans.h"
#include "match/rinkLifecycle.h"

namespace rink {
namespace {

// Declared ahead because ResolveCurrentFight needs its result: the slot that goes to the box, or
// -1 when nobody does.
int AssessFightMajor(RinkModel& match, bool side, int fighter);

}  // namespace
}  // namespace rink

namespace {

// A player without an entry counts as zero fights; find is used so that asking never adds an entry
// to the map.
int FightsOf(const std::map<std::int32_t, std::int32_t>& counts, int id) {
    const auto it = counts.find(id);
    return it != counts.end() ? it->second : 0;
}

}  // namespace

namespace rink {

// Settles a fight whose winner TryStartFight has already drawn. The order matters: stamina and
// momentum first, then the injury roll, then the majors, which also raise the fight counts that
// the misconduct test reads, and last the restart and the reset of the fight state.
void ResolveCurrentFight(RinkModel& match) {
    if (match.world.officiating.fightPhase != FightPhase::Fighting || !match.world.officiating.fightActive) return;
    // A fight without a valid slot on both sides is dropped without majors, injury or restart. The
    // state is still cleared, since a phase other than None would block every later TryStartFight.
    if (match.world.officiating.fightHome < 0 || match.world.officiating.fightHome > 4 ||
        match.world.officiating.fightAway < 0 || match.world.officiating.fightAway > 4) {
        match.logger.Err("RinkState: fight without two fighters ended");
        match.world.officiating.fightPhase = FightPhase::None;
        match.world.officiating.fightActive = false;
        match.world.officiating.fightHome = match.world.officiating.fightAway = -1;
        match.world.officiating.fightTimer = 0.0f;
        return;
    }
    const int hf = match.world.officiating.fightHome;
    const int af = match.world.officiating.fightAway;
    PayFightStamina(match.world, true, hf, match.world.officiating.fightStaminaCost);
    PayFightStamina(match.world, false, af, match.world.officiating.fightStaminaCost);
    // From here a second call returns at the first check, so the costs and majors of one fight are
    // booked once.
    match.world.officiating.fightPhase = FightPhase::Resolved;
    (match.world.officiating.fightHomeWins ? match.world.officiating.homeMomentum
                                           : match.world.officiating.awayMomentum) =
        match.world.officiating.fightWinnerMomentum;
    (match.world.officiating.fightHomeWins ? match.world.officiating.awayMomentum
                                           : match.world.officiating.homeMomentum) =
        match.world.officiating.fightLoserMomentum;
    // The fight lets off half the tension, for example 60 becomes 30.
    match.world.officiating.tension *= 0.5f;

    // Sides are booleans with true for home. If home wins, loserSide is false, the loser is the
    // away slot af and the winner is hf.
    const bool loserSide = !match.world.officiating.fightHomeWins;
    const int loser = loserSide ? hf : af;
    const int winner = loserSide ? af : hf;
    // The random state is only read here, not advanced, so the injury roll leaves the sequence of
    // later penalty rolls as it was.
    const std::uint32_t seed =
        rink::FightInjurySeed(match.world.rng, rink::SkatersOf(match.world, loserSide)[loser].playerId,
                              rink::SkatersOf(match.world, !loserSide)[winner].playerId);
    const rink::InjuryThresholds limits =
        match.world.clock.rules.injuries
            ? rink::ThresholdsForScale(rink::FightInjuryScale(match.world.clock.rules.injuryFrequency))
            : rink::InjuryThresholds{};
    NoteInjury(match, loserSide, loser, rink::RollGameInjury(seed, limits, match.world.clock.rules.injuries));

    // Cleared before the majors, because AssessFightMajor and servedBy append their lines to this
    // list.
    match.banners.flashTexts.clear();
    auto servedBy = [&match](bool side, int fighter, int server) {
        // An extra line is shown only when a teammate sits for the fighter; -1 means that nobody
        // goes to the box.
        if (server < 0 || server == fighter) return;
        const std::string line =
            ui::PenaltyServedByText(rink::SlotLabel(server), rink::PlayerName(match, side, server));
        if (!line.empty()) match.banners.flashTexts.push_back(line);
    };
    const int hb = AssessFightMajor(match, true, hf);
    servedBy(true, hf, hb);
    const int ab = AssessFightMajor(match, false, af);
    servedBy(false, af, ab);

    bool homeOut = false;
    bool awayOut = false;
    // This test has to follow both AssessFightMajor calls, which count the present fight. A player
    // with one earlier fight therefore stands at 2 here and is sent off.
    if (match.world.clock.rules.penalties) {
        const int hid = match.world.skaters.home[hf].playerId;
        const int aid = match.world.skaters.away[af].playerId;
        if (hid >= 0 && FightsOf(match.world.officiating.fightsThisGame, hid) >= 2) {
            BookFightGameMisconduct(match, true, hf);
            homeOut = true;
        }
        if (aid >= 0 && FightsOf(match.world.officiating.fightsThisGame, aid) >= 2) {
            BookFightGameMisconduct(match, false, af);
            awayOut = true;
        }
    }
    // ApplyFightResultEvent reads these by position: home slot, away slot, home won, home sent
    // off, away sent off. Change both ends together.
    const std::int32_t values[5] = {hf, af, match.world.officiating.fightHomeWins ? 1 : 0, homeOut ? 1 : 0,
                                    awayOut ? 1 : 0};
    match.NetEmitEvent(rink::MatchEvent::FightResult, values);

    // Play restarts level with the midpoint of the two fighters, so x positions of 400 and 420
    // give 410.
    match.world.officiating.penaltySpotX =
        (match.world.skaters.home[hf].pos.x + match.world.skaters.away[af].pos.x) * 0.5f;
    match.world.officiating.penaltyAttackDir = match.world.clock.homeAttackDir;
    match.world.puck.pickupLockout = 0.5f;
    match.world.puck.possession = Possession::Loose;
    match.world.puck.carrierIndex = -1;
    match.Sound().PlaySfx(rink::kSfxWhistle, rink::kImportanceCall);
    match.world.officiating.fightJustResolved = true;
    // With penalties off, or nobody to seat on either side, there is no walk to the box to wait
    // for, so the faceoff is set at once. Otherwise the branch below starts the walk instead.
    if (!match.world.clock.rules.penalties || (hb < 0 && ab < 0)) {
        match.banners.flashTexts.clear();
        Faceoff(match, Stoppage::Penalty, match.world.officiating.penaltySpotX, match.centerY,
                match.world.officiating.penaltyAttackDir);
    } else {
        match.world.officiating.boxWalkPhase = BoxWalkPhase::Glide;
        match.world.officiating.boxWalkTimer = 0.8f;
        // Only one walker is active at a time. Home goes first and away is queued if it has a
        // server too; if only away has one, he takes the first place and nothing is queued.
        if (hb >= 0) {
            match.world.officiating.boxWalkerSide = true;
            match.world.officiating.boxWalkerIndex = hb;
            match.world.officiating.nextWalkerPending = ab >= 0;
            match.world.officiating.nextWalkerSide = false;
            match.world.officiating.nextWalkerIndex = ab;
        } else {
            match.world.officiating.boxWalkerSide = false;
            match.world.officiating.boxWalkerIndex = ab;
            match.world.officiating.nextWalkerPending = false;
        }
    }
    // Reset comes last, and the slots go back to -1 so that stale indices fail the range checks in
    // PresentFightLock and above.
    match.world.officiating.fightPhase = FightPhase::None;
    match.world.officiating.fightHome = -1;
    match.world.officiating.fightAway = -1;
    match.world.officiating.fightTimer = 0.0f;
    match.world.officiating.fightActive = false;
}

}  // namespace rink

namespace rink {
namespace {

// Books one side's major and returns the slot that serves it. The result is -1 for a bad slot,
// with penalties off, when no server is found or when the box already holds two entries; in the
// last two cases the minutes and the flash text stay booked.
int AssessFightMajor(RinkModel& match, bool side, int fighter) {
    if (fighter < 0 || fighter > 4) return -1;
    // Runs before the penalties check so that fights are counted even with penalties off, and
    // before the second-fight test below, which needs this fight included.
    NoteFightOnStatLine(match, side, fighter);
    if (!match.world.clock.rules.penalties) return -1;
    const int id = rink::SkatersOf(match.world, side)[fighter].playerId;
    const std::string name = rink::PlayerName(match, side, fighter);
    match.world.stats.teamTallies[side ? 0 : 1][3] += 5;
    if (id >= 0) match.world.stats.player(side, id, name).penaltyMinutes += 5;
    match.world.stats.penalties.push_back(
        PenaltyEvent{match.world.clock.period, match.world.clock.seconds, side, name, "FIGHTING", 5});
    match.banners.flashTexts.push_back(ui::PenaltyFlashText(rink::SlotLabel(fighter), name, "FIGHTING"));
    match.setup.specialUnit[0] = -1;
    match.setup.specialUnit[1] = -1;
    int server = fighter;
    // The fighter serves his own major unless this is at least his second fight, he is injured, or
    // his seat is already spoken for. The injury roll has been noted by the time
    // ResolveCurrentFight gets here.
    if ((id >= 0 && FightsOf(match.world.officiating.fightsThisGame, id) >= 2) ||
        rink::IsInjured(match.world, side, id) ||
        rink::SeatSpokenFor(match.world.officiating, match.world.skaters, side, fighter))
        server = PickFightServer(match, side, fighter);
    PenaltyBox& box = rink::BoxOf(match.world, side);
    if (server < 0 || box.entries.size() > 1) return -1;
    box.home = side;
    // The 300 is the five minutes in seconds, and the event below repeats it. The entry holds the
    // server's slot, while the event also carries the fighter's, as the two can differ.
    box.entries.push_back(BoxedPenalty{server, 300.0f, false, true});
    const std::int32_t values[6] = {side ? 1 : 0, server, static_cast<std::int32_t>(Infraction::Fighting), 300, 1, fighter};
    match.NetEmitEvent(rink::MatchEvent::Penalty, values);
    return server;
}

}  // namespace
}  // namespace rink

namespace rink {

// Looks for the teammate with the most energy in up to three passes, each looser than the one
// before. Pass 1 wants a computer-controlled skater from the fighter's own group (slots 0 to 2, or
// 3 and 4), pass 2 one from either group, and pass 3 also admits humans. For a fighter in slot 1,
// pass 1 looks at slots 0 and 2 only.
int PickFightServer(const RinkModel& match, bool side, int fighter) {
    const OnIceSkater* skaters = side ? match.world.skaters.home : match.world.skaters.away;
    // The remembered energy of a player takes precedence over the value on the skater, as in
    // PayFightStamina.
    auto energyOf = [&match](const OnIceSkater& s) {
        const auto it = s.playerId >= 0 ? match.world.skaters.energyMemory.find(s.playerId)
                                        : match.world.skaters.energyMemory.end();
        return it != match.world.skaters.energyMemory.end() ? it->second : s.energy;
    };
    const bool fighterForward = fighter < 3;
    for (int pass = 1; pass <= 3; ++pass) {
        int best = -1;
        float bestEnergy = 0.0f;
        for (int i = 0; i < 5; ++i) {
            const int id = skaters[i].playerId;
            // These exclusions hold in every pass, so the result can be -1 even after the third.
            if (i == fighter || rink::SeatSpokenFor(match.world.officiating, match.world.skaters, side, i) ||
                rink::CannotPlay(match.world.officiating, side, id) || rink::OutOfPlay(match, side, i))
                continue;
            if (pass == 1 && (i < 3) != fighterForward) continue;
            if (pass <= 2 && rink::IsHumanControlled(match, side, i)) continue;
            const float e = energyOf(skaters[i]);
            // The comparison is strict, so equal energy keeps the lower slot.
            if (best < 0 || e > bestEnergy) {
                best = i;
                bestEnergy = e;
            }
        }
        if (best >= 0) return best;
    }
    return -1;
}

// Adds ten minutes and the ejection but puts nobody in the box; the time is served through the
// major from AssessFightMajor. The ejection is stored by player id, not slot, so a skater without
// an id is skipped.
void BookFightGameMisconduct(RinkModel& match, bool side, int fighter) {
    if (fighter < 0 || fighter > 4) return;
    const int id = rink::SkatersOf(match.world, side)[fighter].playerId;
    if (id < 0) return;
    (side ? match.world.officiating.homeEjected : match.world.officiating.awayEjected).push_back(id);
    const std::string name = rink::PlayerName(match, side, fighter);
    match.world.stats.teamTallies[side ? 0 : 1][3] += 10;
    match.world.stats.player(side, id, name).penaltyMinutes += 10;
    match.world.stats.penalties.push_back(
        PenaltyEvent{match.world.clock.period, match.world.clock.seconds, side, name, "GAME MISCONDUCT", 10});
    match.banners.flashTexts.push_back(ui::PenaltyFlashText(rink::SlotLabel(fighter), name, "GAME MISCONDUCT"));
}

// Counts the fight per player, which is the count the second-fight rule reads, and per team. The
// team tally rises even when the skater has no player id.
void NoteFightOnStatLine(RinkModel& match, bool side, int skater) {
    if (skater < 0 || skater > 4) return;
    const int id = rink::SkatersOf(match.world, side)[skater].playerId;
    if (id >= 0) {
        ++match.world.officiating.fightsThisGame[id];
        ++match.world.stats.player(side, id, rink::PlayerName(match, side, skater)).fights;
    }
    ++(side ? match.playtestTally.home : match.playtestTally.away).fights;
}

// Writes the new energy both to the memory by player id and to the skater, so the two agree
// afterwards. The floor is 0.1: with a cost of 0.15, 0.8 drops to 0.65, but 0.2 stops at 0.1.
void PayFightStamina(MatchWorld& world, bool side, int skater, float amount) {
    if (skater < 0 || skater > 4) return;
    OnIceSkater& s = rink::SkatersOf(world, side)[skater];
    if (s.playerId < 0) return;
    const auto it = world.skaters.energyMemory.find(s.playerId);
    const float from = it != world.skaters.energyMemory.end() ? it->second : s.energy;
    const float now = std::max(0.1f, from - amount);
    world.skaters.energyMemory[s.playerId] = now;
    s.energy = now;
}

}  // namespace rink

namespace rink {

// Repeats the bookkeeping of ResolveCurrentFight from the five event values. It rolls no injury
// and seats nobody.
void ApplyFightResultEvent(RinkModel& m, const std::int32_t* v) {
    const bool homeWon = v[2] == 1;
    rink::NoteFightOnStatLine(m, true, v[0]);
    rink::NoteFightOnStatLine(m, false, v[1]);
    // The cost and the two momentum values are not part of the event, so they must match those set
    // in TryStartFight.
    rink::PayFightStamina(m.world, true, v[0], 0.15f);
    rink::PayFightStamina(m.world, false, v[1], 0.15f);
    (homeWon ? m.world.officiating.homeMomentum : m.world.officiating.awayMomentum) = 1.05f;
    (homeWon ? m.world.officiating.awayMomentum : m.world.officiating.homeMomentum) = 0.9f;
    // The sender's flags decide the misconduct here, not the local fight count.
    if (v[3] == 1) rink::BookFightGameMisconduct(m, true, v[0]);
    if (v[4] == 1) rink::BookFightGameMisconduct(m, false, v[1]);
}

}  // namespace rink
