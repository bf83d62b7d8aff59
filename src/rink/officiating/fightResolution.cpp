// The end of a fight: stamina and momentum, the loser's injury roll, the
// fighting majors and who serves them, the game misconduct of a second
// fight, the outcome for LAN clients and the restart of play.
#include <algorithm>

#include "rink/overlays/flashTexts.h"
#include "rink/officiating/officiatingSounds.h"
#include "rink/rinkModel.h"

namespace {

// Looks the player up without adding him; an id that is not in the map has zero fights.
int FightsOf(const std::map<std::int32_t, std::int32_t>& counts, int id) {
    const auto it = counts.find(id);
    return it != counts.end() ? it->second : 0;
}

}  // namespace

// Runs the end of a fight in a fixed order: stamina and momentum, injury, majors, misconducts, the
// network event, then the restart. The later steps read what the earlier ones wrote, so they can't
// be freely rearranged.
void RinkModel::ResolveCurrentFight() {
    if (fightPhase != FightPhase::Fighting || !fightActive) return;
    // Without two valid fighters there is nobody to index, so the fight is dropped with no
    // penalties and no faceoff.
    if (fightHome < 0 || fightHome > 4 || fightAway < 0 || fightAway > 4) {
        logger.Err("RinkState: fight without two fighters ended");
        fightPhase = FightPhase::None;
        fightActive = false;
        fightHome = fightAway = -1;
        fightTimer = 0.0f;
        return;
    }
    // Local copies, because the fields are reset at the end while the indices are needed all the
    // way through.
    const int hf = fightHome;
    const int af = fightAway;
    PayFightStamina(true, hf, fightStaminaCost);
    PayFightStamina(false, af, fightStaminaCost);
    fightPhase = FightPhase::Resolved;
    (fightHomeWins ? homeMomentum : awayMomentum) = fightWinnerMomentum;
    (fightHomeWins ? awayMomentum : homeMomentum) = fightLoserMomentum;
    tension *= 0.5f;

    const bool loserSide = !fightHomeWins;
    const int loser = loserSide ? hf : af;
    const int winner = loserSide ? af : hf;
    const std::uint32_t seed = rink::FightInjurySeed(rng, SkatersOf(loserSide)[loser].playerId, SkatersOf(!loserSide)[winner].playerId);
    const rink::InjuryThresholds limits =
        rules.injuries ? rink::ThresholdsForScale(rink::FightInjuryScale(rules.injuryFrequency)) : rink::InjuryThresholds{};
    // Comes before the majors because AssessFightMajor asks IsInjured when it decides whether the
    // fighter can serve his own penalty.
    NoteInjury(loserSide, loser, rink::RollGameInjury(seed, limits, rules.injuries));

    // Cleared before the majors and misconducts add their lines, which would otherwise be lost.
    flashTexts.clear();
    auto servedBy = [this](bool side, int fighter, int server) {
        // No extra line when nobody serves or when the fighter sits himself; his own penalty line
        // already says it.
        if (server < 0 || server == fighter) return;
        const std::string line = ui::PenaltyServedByText(rink::SlotLabel(server), PlayerName(side, server));
        if (!line.empty()) flashTexts.push_back(line);
    };
    const int hb = AssessFightMajor(true, hf);
    servedBy(true, hf, hb);
    const int ab = AssessFightMajor(false, af);
    servedBy(false, af, ab);

    bool homeOut = false;
    bool awayOut = false;
    if (rules.penalties) {
        const int hid = homeSkaters[hf].playerId;
        const int aid = awaySkaters[af].playerId;
        // AssessFightMajor has already counted this fight, so a first fight reads 1 and a second
        // reads 2, which brings the misconduct.
        if (hid >= 0 && FightsOf(fightsThisGame, hid) >= 2) {
            BookFightGameMisconduct(true, hf);
            homeOut = true;
        }
        if (aid >= 0 && FightsOf(fightsThisGame, aid) >= 2) {
            BookFightGameMisconduct(false, af);
            awayOut = true;
        }
    }
    // ApplyFightResultEvent reads these by position, so both ends have to change together: home
    // fighter, away fighter, home won, home out, away out.
    const std::int32_t values[5] = {hf, af, fightHomeWins ? 1 : 0, homeOut ? 1 : 0, awayOut ? 1 : 0};
    NetEmitEvent(rink::MatchEvent::FightResult, values);

    // Play restarts level with the middle of the two fighters: x of 300 and 340 gives 320.
    penaltySpotX = (homeSkaters[hf].pos.x + awaySkaters[af].pos.x) * 0.5f;
    penaltyAttackDir = homeAttackDir;
    pickupLockout = 0.5f;
    possession = Possession::Loose;
    carrierIndex = -1;
    Sound().PlaySfx(rink::kSfxWhistle, rink::kImportanceCall);
    fightJustResolved = true;
    // With nobody to walk to the box the faceoff follows at once. Otherwise the glide phase makes
    // TickPlay hand its ticks to the box walk first.
    if (!rules.penalties || (hb < 0 && ab < 0)) {
        flashTexts.clear();
        Faceoff(Stoppage::Penalty, penaltySpotX, centerY, penaltyAttackDir);
    } else {
        boxWalkPhase = BoxWalkPhase::Glide;
        boxWalkTimer = 0.8f;
        if (hb >= 0) {
            boxWalkerSide = true;
            boxWalkerIndex = hb;
            // The home server walks first and the away server is queued behind him if there is
            // one. In the other branch ab must be valid, as the case with neither was handled
            // above.
            nextWalkerPending = ab >= 0;
            nextWalkerSide = false;
            nextWalkerIndex = ab;
        } else {
            boxWalkerSide = false;
            boxWalkerIndex = ab;
            nextWalkerPending = false;
        }
    }
    fightPhase = FightPhase::None;
    fightHome = -1;
    fightAway = -1;
    fightTimer = 0.0f;
    fightActive = false;
}

// Returns the slot that goes to the box, or -1 if nobody does. The fight is counted even with
// penalties switched off, because the count has to be current before the server is chosen.
int RinkModel::AssessFightMajor(bool side, int fighter) {
    if (fighter < 0 || fighter > 4) return -1;
    NoteFightOnStatLine(side, fighter);
    if (!rules.penalties) return -1;
    const int id = SkatersOf(side)[fighter].playerId;
    const std::string name = PlayerName(side, fighter);
    stats.teamTallies[side ? 0 : 1][3] += 5;
    if (id >= 0) stats.player(side, id, name).penaltyMinutes += 5;
    stats.penalties.push_back(PenaltyEvent{period, clock, side, name, "FIGHTING", 5});
    flashTexts.push_back(ui::PenaltyFlashText(rink::SlotLabel(fighter), name, "FIGHTING"));
    specialUnit[0] = -1;
    specialUnit[1] = -1;
    // The fighter serves his own major unless this is at least his second fight, he is hurt or his
    // seat is already spoken for; then PickFightServer looks for a teammate.
    int server = fighter;
    if ((id >= 0 && FightsOf(fightsThisGame, id) >= 2) || IsInjured(side, id) || SeatSpokenFor(side, fighter))
        server = PickFightServer(side, fighter);
    PenaltyBox& box = BoxOf(side);
    // A box that already holds two entries takes no third. The minutes and the penalty line are
    // booked by then, so -1 means that nobody walks, not that there was no penalty.
    if (server < 0 || box.entries.size() > 1) return -1;
    box.home = side;
    // The five minutes booked above are served here as 300 seconds. The event sends the server and
    // the fighter separately, since they can differ.
    box.entries.push_back(BoxedPenalty{server, 300.0f, false, true});
    const std::int32_t values[6] = {side ? 1 : 0, server, static_cast<std::int32_t>(Infraction::Fighting), 300, 1, fighter};
    NetEmitEvent(rink::MatchEvent::Penalty, values);
    return server;
}

// Looks in three passes, each less strict: computer skaters of the fighter's own group, then any
// computer skater, then people too. In each pass the most energy wins. For fighter 1, with slot 0
// at 0.6, slot 2 at 0.7 and slot 4 at 0.9, the first pass takes slot 2 because defencemen are not
// considered yet.
int RinkModel::PickFightServer(bool side, int fighter) const {
    const OnIceSkater* skaters = side ? homeSkaters : awaySkaters;
    auto energyOf = [this](const OnIceSkater& s) {
        const auto it = s.playerId >= 0 ? energyMemory.find(s.playerId) : energyMemory.end();
        // The remembered energy of a player takes precedence over the value on his skater, as in
        // PayFightStamina.
        return it != energyMemory.end() ? it->second : s.energy;
    };
    const bool fighterForward = fighter < 3;
    for (int pass = 1; pass <= 3; ++pass) {
        int best = -1;
        float bestEnergy = 0.0f;
        for (int i = 0; i < 5; ++i) {
            const int id = skaters[i].playerId;
            if (i == fighter || SeatSpokenFor(side, i) || IsEjected(side, id) || IsInjured(side, id) || OutOfPlay(side, i))
                continue;
            if (pass == 1 && (i < 3) != fighterForward) continue;
            if (pass <= 2 && IsHumanControlled(side, i)) continue;
            const float e = energyOf(skaters[i]);
            if (best < 0 || e > bestEnergy) {
                best = i;
                bestEnergy = e;
            }
        }
        if (best >= 0) return best;
    }
    return -1;
}

void RinkModel::BookFightGameMisconduct(bool side, int fighter) {
    if (fighter < 0 || fighter > 4) return;
    const int id = SkatersOf(side)[fighter].playerId;
    // An empty slot has no player to eject or to book minutes for.
    if (id < 0) return;
    (side ? homeEjected : awayEjected).push_back(id);
    const std::string name = PlayerName(side, fighter);
    stats.teamTallies[side ? 0 : 1][3] += 10;
    stats.player(side, id, name).penaltyMinutes += 10;
    stats.penalties.push_back(PenaltyEvent{period, clock, side, name, "GAME MISCONDUCT", 10});
    flashTexts.push_back(ui::PenaltyFlashText(rink::SlotLabel(fighter), name, "GAME MISCONDUCT"));
}

void RinkModel::NoteFightOnStatLine(bool side, int skater) {
    if (skater < 0 || skater > 4) return;
    const int id = SkatersOf(side)[skater].playerId;
    if (id >= 0) {
        ++fightsThisGame[id];
        ++stats.player(side, id, PlayerName(side, skater)).fights;
    }
    // The tally per side counts the fight even when the slot has no player id, unlike the personal
    // lines above.
    ++(side ? playtestTally.home : playtestTally.away).fights;
}

void RinkModel::PayFightStamina(bool side, int skater, float amount) {
    if (skater < 0 || skater > 4) return;
    OnIceSkater& s = SkatersOf(side)[skater];
    if (s.playerId < 0) return;
    const auto it = energyMemory.find(s.playerId);
    const float from = it != energyMemory.end() ? it->second : s.energy;
    // Energy is never left below 0.1: 0.2 less a cost of 0.15 would be 0.05 and becomes 0.1.
    const float now = std::max(0.1f, from - amount);
    // Both places are written, or the next lookup would find the old value in the memory and undo
    // the cost.
    energyMemory[s.playerId] = now;
    s.energy = now;
}

namespace rink {

// Repeats the outcome from the event. The array must hold at least five values. Who is thrown out
// is taken from the flags rather than worked out again from the local fight count.
void ApplyFightResultEvent(RinkModel& m, const std::int32_t* v) {
    const bool homeWon = v[2] == 1;
    m.NoteFightOnStatLine(true, v[0]);
    m.NoteFightOnStatLine(false, v[1]);
    m.PayFightStamina(true, v[0], 0.15f);
    m.PayFightStamina(false, v[1], 0.15f);
    (homeWon ? m.homeMomentum : m.awayMomentum) = 1.05f;
    (homeWon ? m.awayMomentum : m.homeMomentum) = 0.9f;
    if (v[3] == 1) m.BookFightGameMisconduct(true, v[0]);
    if (v[4] == 1) m.BookFightGameMisconduct(false, v[1]);
}

}  // namespace rink
