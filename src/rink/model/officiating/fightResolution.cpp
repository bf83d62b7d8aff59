// The end of a fight: stamina and momentum, the loser's injury roll, the
// fighting majors and who serves them, the game misconduct of a second
// fight, the outcome for LAN clients and the restart of play.
#include <algorithm>

#include "rink/model/overlays/flashTexts.h"
#include "rink/model/officiating/officiatingSounds.h"
#include "rink/model/rinkModel.h"

namespace {

// A player without an entry has no fights yet and counts as zero.
int FightsOf(const std::map<std::int32_t, std::int32_t>& counts, int id) {
    const auto it = counts.find(id);
    return it != counts.end() ? it->second : 0;
}

}  // namespace

// Applies a finished fight in an order that matters: stamina, momentum and tension, then the
// loser's injury, then the majors, then misconducts, and last the restart. The injury comes before
// the majors because AssessFightMajor asks IsInjured when it chooses who serves. The misconducts
// come after them because AssessFightMajor is what adds this fight to fightsThisGame.
void RinkModel::ResolveCurrentFight() {
    if (world.officiating.fightPhase != FightPhase::Fighting || !world.officiating.fightActive) return;
    // Both slots index the skater arrays directly further down, so a fight with a bad slot is
    // dropped here, with no stamina, penalty or faceoff.
    if (world.officiating.fightHome < 0 || world.officiating.fightHome > 4 || world.officiating.fightAway < 0 ||
        world.officiating.fightAway > 4) {
        logger.Err("RinkState: fight without two fighters ended");
        world.officiating.fightPhase = FightPhase::None;
        world.officiating.fightActive = false;
        world.officiating.fightHome = world.officiating.fightAway = -1;
        world.officiating.fightTimer = 0.0f;
        return;
    }
    const int hf = world.officiating.fightHome;
    const int af = world.officiating.fightAway;
    PayFightStamina(true, hf, world.officiating.fightStaminaCost);
    PayFightStamina(false, af, world.officiating.fightStaminaCost);
    // The phase stays Resolved while the steps below run, and the last lines set it back to None.
    world.officiating.fightPhase = FightPhase::Resolved;
    (world.officiating.fightHomeWins ? world.officiating.homeMomentum : world.officiating.awayMomentum) =
        world.officiating.fightWinnerMomentum;
    (world.officiating.fightHomeWins ? world.officiating.awayMomentum : world.officiating.homeMomentum) =
        world.officiating.fightLoserMomentum;
    world.officiating.tension *= 0.5f;

    // A side of true means home. If the home skater won, loserSide is false, so the loser is af
    // and the winner hf.
    const bool loserSide = !world.officiating.fightHomeWins;
    const int loser = loserSide ? hf : af;
    const int winner = loserSide ? af : hf;
    const std::uint32_t seed =
        rink::FightInjurySeed(world.rng, SkatersOf(loserSide)[loser].playerId, SkatersOf(!loserSide)[winner].playerId);
    // The roll and NoteInjury run even with injuries switched off; the switch only swaps in
    // default limits and is passed to the roll.
    const rink::InjuryThresholds limits =
        world.clock.rules.injuries ? rink::ThresholdsForScale(rink::FightInjuryScale(world.clock.rules.injuryFrequency))
                                   : rink::InjuryThresholds{};
    NoteInjury(loserSide, loser, rink::RollGameInjury(seed, limits, world.clock.rules.injuries));

    banners.flashTexts.clear();
    // Adds a line only when a teammate sits for the fighter; -1 means that nobody was seated. It
    // is called right after each major so that the line follows that major's own flash text.
    auto servedBy = [this](bool side, int fighter, int server) {
        if (server < 0 || server == fighter) return;
        const std::string line = ui::PenaltyServedByText(rink::SlotLabel(server), PlayerName(side, server));
        if (!line.empty()) banners.flashTexts.push_back(line);
    };
    const int hb = AssessFightMajor(true, hf);
    servedBy(true, hf, hb);
    const int ab = AssessFightMajor(false, af);
    servedBy(false, af, ab);

    bool homeOut = false;
    bool awayOut = false;
    // The current fight is already counted, so a first fight reads 1 and passes, while a second
    // reads 2 and puts the player out of the game.
    if (world.clock.rules.penalties) {
        const int hid = world.skaters.home[hf].playerId;
        const int aid = world.skaters.away[af].playerId;
        if (hid >= 0 && FightsOf(world.officiating.fightsThisGame, hid) >= 2) {
            BookFightGameMisconduct(true, hf);
            homeOut = true;
        }
        if (aid >= 0 && FightsOf(world.officiating.fightsThisGame, aid) >= 2) {
            BookFightGameMisconduct(false, af);
            awayOut = true;
        }
    }
    // ApplyFightResultEvent reads these by position: home slot, away slot, home won, home out,
    // away out. Both ends must change together.
    const std::int32_t values[5] = {hf, af, world.officiating.fightHomeWins ? 1 : 0, homeOut ? 1 : 0, awayOut ? 1 : 0};
    NetEmitEvent(rink::MatchEvent::FightResult, values);

    // The restart spot lies halfway between the fighters: x of 100 and 140 gives 120.
    world.officiating.penaltySpotX = (world.skaters.home[hf].pos.x + world.skaters.away[af].pos.x) * 0.5f;
    world.officiating.penaltyAttackDir = world.clock.homeAttackDir;
    world.puck.pickupLockout = 0.5f;
    world.puck.possession = Possession::Loose;
    world.puck.carrierIndex = -1;
    Sound().PlaySfx(rink::kSfxWhistle, rink::kImportanceCall);
    world.officiating.fightJustResolved = true;
    // With nobody to seat there is no walk to the box, so the flash lines gathered above are
    // dropped and the faceoff comes at once.
    if (!world.clock.rules.penalties || (hb < 0 && ab < 0)) {
        banners.flashTexts.clear();
        Faceoff(Stoppage::Penalty, world.officiating.penaltySpotX, centerY, world.officiating.penaltyAttackDir);
    } else {
        world.officiating.boxWalkPhase = BoxWalkPhase::Glide;
        world.officiating.boxWalkTimer = 0.8f;
        // The home server walks first and the away server is queued behind him. With hb 2 and ab
        // -1, home slot 2 walks and nothing is pending; with hb -1 and ab 3, away slot 3 walks
        // alone.
        if (hb >= 0) {
            world.officiating.boxWalkerSide = true;
            world.officiating.boxWalkerIndex = hb;
            world.officiating.nextWalkerPending = ab >= 0;
            world.officiating.nextWalkerSide = false;
            world.officiating.nextWalkerIndex = ab;
        } else {
            world.officiating.boxWalkerSide = false;
            world.officiating.boxWalkerIndex = ab;
            world.officiating.nextWalkerPending = false;
        }
    }
    world.officiating.fightPhase = FightPhase::None;
    world.officiating.fightHome = -1;
    world.officiating.fightAway = -1;
    world.officiating.fightTimer = 0.0f;
    world.officiating.fightActive = false;
}

// Books a fighting major and returns the slot that serves it, or -1 when penalties are off or
// nobody can be seated.
int RinkModel::AssessFightMajor(bool side, int fighter) {
    if (fighter < 0 || fighter > 4) return -1;
    // Counted before the penalties check, so fights reach the statistics even in a game without
    // penalties, and before the second-fight test below, which relies on the new count.
    NoteFightOnStatLine(side, fighter);
    if (!world.clock.rules.penalties) return -1;
    const int id = SkatersOf(side)[fighter].playerId;
    const std::string name = PlayerName(side, fighter);
    world.stats.teamTallies[side ? 0 : 1][3] += 5;
    if (id >= 0) world.stats.player(side, id, name).penaltyMinutes += 5;
    world.stats.penalties.push_back(PenaltyEvent{world.clock.period, world.clock.seconds, side, name, "FIGHTING", 5});
    banners.flashTexts.push_back(ui::PenaltyFlashText(rink::SlotLabel(fighter), name, "FIGHTING"));
    setup.specialUnit[0] = -1;
    setup.specialUnit[1] = -1;
    int server = fighter;
    // The fighter serves his own major unless this is his second fight, which also brings a
    // misconduct, or he is injured, or his seat is already spoken for.
    if ((id >= 0 && FightsOf(world.officiating.fightsThisGame, id) >= 2) || IsInjured(side, id) ||
        rink::SeatSpokenFor(world.officiating, world.skaters, side, fighter))
        server = PickFightServer(side, fighter);
    PenaltyBox& box = BoxOf(side);
    // A box holds at most two entries here. When it is full, the minutes, the penalty record and
    // the flash text booked above still stand, but nobody sits and no event goes out.
    if (server < 0 || box.entries.size() > 1) return -1;
    box.home = side;
    box.entries.push_back(BoxedPenalty{server, 300.0f, false, true});
    // The event carries both the server and, in the last place, the fighter, since the two can
    // differ.
    const std::int32_t values[6] = {side ? 1 : 0, server, static_cast<std::int32_t>(Infraction::Fighting), 300, 1, fighter};
    NetEmitEvent(rink::MatchEvent::Penalty, values);
    return server;
}

// Finds the most rested teammate to serve, relaxing the conditions over three passes: first the
// fighter's own group without human-controlled skaters, then either group, then human-controlled
// ones too. For a fighter in slot 1 the first pass looks at slots 0 and 2, for slot 4 at slot 3
// alone. Returns -1 when no pass finds anyone.
int RinkModel::PickFightServer(bool side, int fighter) const {
    const OnIceSkater* skaters = side ? world.skaters.home : world.skaters.away;
    // The remembered energy of a player takes precedence over the value on his slot, as in
    // PayFightStamina.
    auto energyOf = [this](const OnIceSkater& s) {
        const auto it =
            s.playerId >= 0 ? world.skaters.energyMemory.find(s.playerId) : world.skaters.energyMemory.end();
        return it != world.skaters.energyMemory.end() ? it->second : s.energy;
    };
    const bool fighterForward = fighter < 3;
    for (int pass = 1; pass <= 3; ++pass) {
        int best = -1;
        float bestEnergy = 0.0f;
        for (int i = 0; i < 5; ++i) {
            const int id = skaters[i].playerId;
            // These exclusions hold in all three passes, so even the last one never seats a skater
            // who is out or already spoken for.
            if (i == fighter || rink::SeatSpokenFor(world.officiating, world.skaters, side, i) ||
                rink::CannotPlay(world.officiating, side, id) || OutOfPlay(side, i))
                continue;
            if (pass == 1 && (i < 3) != fighterForward) continue;
            if (pass <= 2 && IsHumanControlled(side, i)) continue;
            const float e = energyOf(skaters[i]);
            // The strict comparison gives a tie to the lower slot, and best < 0 admits the first
            // candidate whatever his energy.
            if (best < 0 || e > bestEnergy) {
                best = i;
                bestEnergy = e;
            }
        }
        if (best >= 0) return best;
    }
    return -1;
}

// Ejects the player and books ten minutes without a box entry. ResolveCurrentFight and
// ApplyFightResultEvent both come through here, so both book the same. An unknown player, with a
// negative id, gets nothing.
void RinkModel::BookFightGameMisconduct(bool side, int fighter) {
    if (fighter < 0 || fighter > 4) return;
    const int id = SkatersOf(side)[fighter].playerId;
    if (id < 0) return;
    (side ? world.officiating.homeEjected : world.officiating.awayEjected).push_back(id);
    const std::string name = PlayerName(side, fighter);
    world.stats.teamTallies[side ? 0 : 1][3] += 10;
    world.stats.player(side, id, name).penaltyMinutes += 10;
    world.stats.penalties.push_back(
        PenaltyEvent{world.clock.period, world.clock.seconds, side, name, "GAME MISCONDUCT", 10});
    banners.flashTexts.push_back(ui::PenaltyFlashText(rink::SlotLabel(fighter), name, "GAME MISCONDUCT"));
}

// Without a player id the fight still counts in the side's playtest tally.
void RinkModel::NoteFightOnStatLine(bool side, int skater) {
    if (skater < 0 || skater > 4) return;
    const int id = SkatersOf(side)[skater].playerId;
    if (id >= 0) {
        ++world.officiating.fightsThisGame[id];
        ++world.stats.player(side, id, PlayerName(side, skater)).fights;
    }
    ++(side ? playtestTally.home : playtestTally.away).fights;
}

// Takes the cost from the remembered energy, with a floor of 0.1, and writes the result to both
// the memory and the slot so that they agree. At a cost of 0.15, 0.6 becomes 0.45 and 0.2 becomes
// 0.1.
void RinkModel::PayFightStamina(bool side, int skater, float amount) {
    if (skater < 0 || skater > 4) return;
    OnIceSkater& s = SkatersOf(side)[skater];
    if (s.playerId < 0) return;
    const auto it = world.skaters.energyMemory.find(s.playerId);
    const float from = it != world.skaters.energyMemory.end() ? it->second : s.energy;
    const float now = std::max(0.1f, from - amount);
    world.skaters.energyMemory[s.playerId] = now;
    s.energy = now;
}

namespace rink {

// Repeats a resolved fight from its event. The majors are not booked here, because
// AssessFightMajor sends a Penalty event of its own for each.
void ApplyFightResultEvent(RinkModel& m, const std::int32_t* v) {
    const bool homeWon = v[2] == 1;
    m.NoteFightOnStatLine(true, v[0]);
    m.NoteFightOnStatLine(false, v[1]);
    // The event does not carry the stamina cost or the momentum values, so these numbers must
    // match the ones TryStartFight sets.
    m.PayFightStamina(true, v[0], 0.15f);
    m.PayFightStamina(false, v[1], 0.15f);
    (homeWon ? m.world.officiating.homeMomentum : m.world.officiating.awayMomentum) = 1.05f;
    (homeWon ? m.world.officiating.awayMomentum : m.world.officiating.homeMomentum) = 0.9f;
    if (v[3] == 1) m.BookFightGameMisconduct(true, v[0]);
    if (v[4] == 1) m.BookFightGameMisconduct(false, v[1]);
}

}  // namespace rink
