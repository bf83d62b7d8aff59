// Fights: the match-wide tension, the hit and whistle triggers, picking the
// two fighters, the invitation and its acceptance, matching roughing minors,
// the start of a fight and its presentation on the ice until it is resolved.
#include "match/officiating/fights.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "league/leagueRules.h"
#include "match/officiating/officiatingSounds.h"
#include "match/rinkModel.h"
#include "match/officiating/penalties.h"
#include "match/officiating/penaltyBox.h"
#include "match/replay/replayRecorder.h"
#include "match/rinkHumans.h"
#include "match/skating.h"
#include "match/rinkModelBuild.h"

namespace {

// The SkateDir of each 45-degree octant counted clockwise from up.
constexpr SkateDir kOctantDirs[8] = {SkateDir::Up,   SkateDir::UpRight, SkateDir::Right, SkateDir::DownRight,
                                     SkateDir::Down, SkateDir::DownLeft, SkateDir::Left, SkateDir::UpLeft};

// Tension added per incident for the penalty level; every level other than 0 and 1 gives the full
// 10.
float LevelPoints(std::int32_t level) {
    if (level == 0) return 2.5f;
    if (level == 1) return 5.0f;
    return 10.0f;
}

// A value with six decimals, cut to its first four characters ("0.712345" -> "0.71").
std::string Four(float value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", static_cast<double>(value));
    return std::string(buf).substr(0, 4);
}

// Restraint of a skater: what holds him back from a fight.
float Restraint(const SkaterRatings& r) {
    // Defense raises it and aggression lowers it: Defense 80 and Aggression 50 give 28 + 100 - 30
    // = 98.
    return 0.35f * static_cast<float>(r.Defense) + 100.0f - 0.6f * static_cast<float>(r.Aggression);
}

// Returns the slot of one candidate and needs a count of at least 1. The first enforcer in the
// pool is taken when r is below 0.75; otherwise the same r drives a weighted pick in which he
// still takes part.
int ChooseFromPool(const fight::Candidate* pool, int count, float r) {
    if (count == 1) return pool[0].index;
    for (int i = 0; i < count; ++i) {
        if (!pool[i].enforcer) continue;
        if (r < 0.75f) return pool[i].index;
        break;  // only the first enforcer is looked at
    }
    // Each candidate owns a stretch of the sum as long as his weight. With weights 60, 90 and 50
    // and r at 0.5 the target is 100; the running total goes 60, 150, so the second one is picked.
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) sum += static_cast<float>(pool[i].aggression) + 0.5f * static_cast<float>(pool[i].strength);
    const float target = r * sum;
    float running = 0.0f;
    for (int i = 0; i < count; ++i) {
        running += static_cast<float>(pool[i].aggression) + 0.5f * static_cast<float>(pool[i].strength);
        if (running >= target) return pool[i].index;
    }
    // Ensures a result even if no running total reaches the target.
    return pool[count - 1].index;
}

}  // namespace

namespace rink {
namespace {

// A bad slot or a player not on the roster falls back to an ordinary forward, so he never counts
// as an enforcer.
Archetype SlotArchetype(const RinkModel& match, bool side, int skater) {
    if (skater < 0 || skater > 4) return Archetype::TwoWayForward;
    const Player* p = FindRosterPlayerById(
        match.setup, side, (side ? match.world.skaters.home : match.world.skaters.away)[skater].playerId);
    return p != nullptr ? p->archetype : Archetype::TwoWayForward;
}

}  // namespace
}  // namespace rink

namespace rink {

// Needs both the match rule and a league that has fights. The league is taken from the home club
// alone.
bool FightingAllowed(const RinkModel& match) {
    if (!match.world.clock.rules.fighting) return false;
    return LeagueOf(LeagueForTeam(match.setup.homeClubId)).fights;
}

// Per-tick upkeep of the clocks, the tension and the momentum. A negative drawTimer or
// drawActionClock means that the clock is stopped.
void TickFightEcosystem(RinkModel& match, float dt) {
    static int lastBand = 0;  // the highest band logged in this process
    if (match.world.officiating.drawTimer >= 0.0f) match.world.officiating.drawTimer += dt;
    if (match.world.puck.possession == Possession::Loose) match.world.officiating.loosePuckClock += dt;
    if (match.world.officiating.drawActionClock >= 0.0f) {
        match.world.officiating.drawActionClock += dt;
        // After 12 the action clock switches itself off by going back to -1.
        if (match.world.officiating.drawActionClock > 12.0f) match.world.officiating.drawActionClock = -1.0f;
    }
    if (match.setup.debug) {
        // Tension is logged in bands of ten, so 57 falls in band 5, and only when it climbs above
        // the highest band so far.
        const int band = static_cast<int>(match.world.officiating.tension) / 10;
        if (band > lastBand) {
            lastBand = band;
            match.logger.Log("TENSIONPEAK t=" + std::to_string(static_cast<int>(match.world.officiating.tension)));
        }
    }
    // Tension fades by 0.2 per unit of dt and stops at zero: 50 takes 250 to die away.
    if (match.world.officiating.tension > 0.0f)
        match.world.officiating.tension = std::max(0.0f, match.world.officiating.tension - 0.2f * dt);
    // Both momentums drift back to 1.0 and stop exactly there, because min and max prevent
    // overshooting. A winner's 1.05 needs 20 units of dt, a loser's 0.9 needs 40.
    for (float* m : {&match.world.officiating.homeMomentum, &match.world.officiating.awayMomentum}) {
        if (*m < 1.0f) *m = std::min(1.0f, *m + 0.0025f * dt);
        else if (*m > 1.0f) *m = std::max(1.0f, *m - 0.0025f * dt);
    }
}

// Tension never rises above 100 here: at level 1, 98 becomes 100, not 103.
void BookDeclinedTension(MatchWorld& world) {
    world.officiating.tension =
        std::min(100.0f, world.officiating.tension + LevelPoints(world.clock.rules.penaltyLevel));
}

}  // namespace rink

namespace rink {
namespace {

// The first eligible enforcer by slot order wins outright; without one it is the most aggressive
// eligible skater, the lower slot on a tie. The result is null when nobody is eligible.
// Human-controlled skaters are included, unlike in BuildFightPool.
OnIceSkater* EnforcerOrProxy(RinkModel& match, bool side) {
    OnIceSkater* skaters = rink::SkatersOf(match.world, side);
    OnIceSkater* best = nullptr;
    for (int i = 0; i < 5; ++i) {
        const int id = skaters[i].playerId;
        if (rink::OutOfPlay(match, side, i) || rink::CannotPlay(match.world.officiating, side, id)) continue;
        if (SlotArchetype(match, side, i) == Archetype::Enforcer) return &skaters[i];
        if (best == nullptr || skaters[i].ratings.Aggression > best->ratings.Aggression) best = &skaters[i];
    }
    return best;
}

}  // namespace
}  // namespace rink

namespace rink {

// EnforcerOrProxy picks the first eligible enforcer when there is one, so
// its fighter is an enforcer exactly when an eligible one is on the ice.
bool EnforcerIsDesignated(const RinkModel& match, bool side) {
    const OnIceSkater* skaters = side ? match.world.skaters.home : match.world.skaters.away;
    for (int i = 0; i < 5; ++i) {
        const int id = skaters[i].playerId;
        if (rink::OutOfPlay(match, side, i) || rink::CannotPlay(match.world.officiating, side, id)) continue;
        if (SlotArchetype(match, side, i) == Archetype::Enforcer) return true;
    }
    return false;
}

}  // namespace rink

namespace rink {
namespace {

// Collects the computer-controlled skaters who may fight, so a human is never drawn into one
// through this pool. Entries are packed, so a candidate's place in the pool is not his slot; the
// slot is kept as the first member. The array must have room for five.
int BuildFightPool(const RinkModel& match, bool side, fight::Candidate* out) {
    const OnIceSkater* skaters = side ? match.world.skaters.home : match.world.skaters.away;
    int count = 0;
    for (int i = 0; i < 5; ++i) {
        const int id = skaters[i].playerId;
        if (rink::OutOfPlay(match, side, i) || rink::IsHumanControlled(match, side, i) ||
            rink::CannotPlay(match.world.officiating, side, id) ||
            rink::SeatSpokenFor(match.world.officiating, match.world.skaters, side, i))
            continue;
        out[count++] = fight::Candidate{i, skaters[i].ratings.Aggression, skaters[i].ratings.Strength,
                                        SlotArchetype(match, side, i) == Archetype::Enforcer};
    }
    return count;
}

// Draws one fighter per side, with mine from the given side. When either pool is empty it returns
// false before any roll is used and leaves both outputs unchanged.
bool PickCombatants(RinkModel& match, bool side, int& mine, int& theirs) {
    fight::Candidate own[fight::kPoolSize];
    fight::Candidate other[fight::kPoolSize];
    const int ownCount = BuildFightPool(match, side, own);
    const int otherCount = BuildFightPool(match, !side, other);
    if (ownCount == 0 || otherCount == 0) return false;
    mine = ChooseFromPool(own, ownCount, rink::PenaltyRoll(match.world));
    theirs = ChooseFromPool(other, otherCount, rink::PenaltyRoll(match.world));
    return true;
}

}  // namespace
}  // namespace rink

namespace {

// The chance that the invited opponent drops the gloves.
float AcceptanceChance(bool opponentEnforcer, bool instigatorEnforcer, const SkaterRatings& opponent) {
    // A plain opponent with Aggression 50 and Defense 80, invited by an enforcer, has 0.25 + 0.15
    // + 0.10 - 0.196 = 0.304. Restraint can take off 0.2 at most.
    float chance = opponentEnforcer ? 0.65f : 0.25f;
    if (instigatorEnforcer) chance += 0.15f;
    chance += static_cast<float>(opponent.Aggression) / 500.0f;
    const float restraint = Restraint(opponent);
    if (restraint >= 0.0f) chance -= restraint > 100.0f ? 0.2f : restraint / 500.0f;
    // The limits leave a small chance of either answer, whatever the ratings.
    return std::clamp(chance, 0.05f, 0.95f);
}

}  // namespace

namespace rink {

// The given side invites and the other side answers. Tension rises both when no pair can be found
// and when the invitation is declined.
void StageFight(RinkModel& match, bool side) {
    int mine = -1;
    int theirs = -1;
    if (!PickCombatants(match, side, mine, theirs)) {
        BookDeclinedTension(match.world);
        return;
    }
    const float chance = AcceptanceChance(SlotArchetype(match, !side, theirs) == Archetype::Enforcer,
                                          SlotArchetype(match, side, mine) == Archetype::Enforcer,
                                          rink::SkatersOf(match.world, !side)[theirs].ratings);
    if (rink::PenaltyRoll(match.world) < chance) {
        // TryStartFight takes the home slot first, so the pair is swapped when away is the
        // inviting side.
        if (side) TryStartFight(match, mine, theirs);
        else TryStartFight(match, theirs, mine);
    } else {
        BookDeclinedTension(match.world);
    }
}

// The side answers a hit whose force is given by stun. The skater examined here only sets how
// willing the side is; StageFight draws the actual fighters itself, and the other side can still
// decline.
void MaybeRetaliationFight(RinkModel& match, bool side, float stun) {
    if (match.setup.practiceDrill != 0 || match.postGame.on || match.world.officiating.fightPhase != FightPhase::None ||
        !FightingAllowed(match))
        return;
    // Maps a stun of 0.12 to 0.35 onto 0 to 1. The cube below keeps middling hits quiet: 0.235
    // gives s = 0.5 and a base of 0.0625, while 0.35 and above give 0.5.
    const float s = (stun - 0.12f) / 0.23f;
    if (s < 0.0f) return;
    const float base = s > 1.0f ? 0.5f : 0.5f * s * s * s;
    if (base <= 0.0f) return;
    OnIceSkater* p = EnforcerOrProxy(match, side);
    if (p == nullptr) return;
    // Subtracting the start of the array turns the pointer back into the slot.
    const bool enforcer =
        SlotArchetype(match, side, static_cast<int>(p - rink::SkatersOf(match.world, side))) == Archetype::Enforcer;
    // An enforcer with Aggression 80 at tension 40 starts at 0.10 + 0.43 + 0.16 = 0.69. Defense 50
    // gives a restraint of 69.5, which takes off about 0.116, leaving 0.574; on the hardest hits
    // the chance is half of that, about 0.287.
    float will = match.world.officiating.tension / 400.0f + (enforcer ? 0.43f : 0.08f) +
                 static_cast<float>(p->ratings.Aggression) / 500.0f;
    const float restraint = Restraint(p->ratings);
    if (restraint >= 0.0f) will -= restraint > 100.0f ? 1.0f / 6.0f : restraint / 600.0f;
    will = std::clamp(will, 0.0f, 0.95f);
    const float chance = base * will;
    const float roll = rink::PenaltyRoll(match.world);
    if (match.setup.debug)
        match.logger.Log(std::string("RETAL enf=") + (enforcer ? "1" : "0") + " chance=" + Four(chance) +
                         " roll=" + Four(roll));
    if (roll < chance) StageFight(match, side);
}

// Returns true only when matching roughing minors were booked. A fight that starts also gives
// false, so a caller has to look at fightPhase to tell it from a quiet whistle.
bool MaybePostWhistleFight(RinkModel& match, float x, AttackDir dir) {
    if (match.setup.practiceDrill != 0 || match.postGame.on || match.world.officiating.fightPhase != FightPhase::None)
        return false;
    const OnIceSkater* hp = EnforcerOrProxy(match, true);
    const OnIceSkater* ap = EnforcerOrProxy(match, false);
    const bool hpEnforcer =
        hp != nullptr &&
        SlotArchetype(match, true, static_cast<int>(hp - match.world.skaters.home)) == Archetype::Enforcer;
    const bool apEnforcer =
        ap != nullptr &&
        SlotArchetype(match, false, static_cast<int>(ap - match.world.skaters.away)) == Archetype::Enforcer;
    const int enforcers = (hpEnforcer ? 1 : 0) + (apEnforcer ? 1 : 0);
    const bool both = hpEnforcer && apEnforcer;
    const bool allowed = FightingAllowed(match);
    const float r1 = rink::PenaltyRoll(match.world);
    // Needs tension of at least 50, then passes at 30 percent with an enforcer on either side and
    // 15 percent without.
    bool gate = allowed && match.world.officiating.tension >= 50.0f && r1 < (enforcers > 0 ? 0.30f : 0.15f);
    if (!gate) {
        // The second roll is drawn only after the first gate fails, so the number of rolls used
        // depends on the outcome. With enforcers on both sides and tension at 60 or more, the two
        // gates together pass in 0.30 + 0.70 * 0.05 = 33.5 percent of cases.
        const float r2 = rink::PenaltyRoll(match.world);
        gate = allowed && both && match.world.officiating.tension >= 60.0f && r2 < 0.05f;
    }
    const bool hot = match.world.officiating.tension >= 50.0f;
    if (match.setup.debug)
        match.logger.Log("TENSION t=" + std::to_string(static_cast<int>(match.world.officiating.tension)) +
                         " gate=50 enforcers=" + (both ? "1" : "0") + " opp=" + (gate ? "1" : "0") +
                         " hot=" + (hot ? "1" : "0"));
    int home = -1;
    int away = -1;
    // Past the gate, home always invites. A refusal leads to the roughing minors, which raise the
    // tension themselves, so BookDeclinedTension is needed only when no pair is found.
    if (gate) {
        if (!PickCombatants(match, true, home, away)) {
            BookDeclinedTension(match.world);
            return false;
        }
        const float chance = AcceptanceChance(SlotArchetype(match, false, away) == Archetype::Enforcer,
                                              SlotArchetype(match, true, home) == Archetype::Enforcer,
                                              match.world.skaters.away[away].ratings);
        if (rink::PenaltyRoll(match.world) < chance) {
            TryStartFight(match, home, away);
            return false;
        }
        return BookMatchingRoughing(match, home, away, x, dir);
    }
    // Without the gate, a tense whistle can still end in roughing at 40 percent. This path does
    // not ask for fighting to be allowed, so it also serves leagues without fights.
    if (hot && PickCombatants(match, true, home, away)) {
        const float r4 = rink::PenaltyRoll(match.world);
        if (match.world.officiating.tension >= 50.0f && r4 < 0.4f)
            return BookMatchingRoughing(match, home, away, x, dir);
    }
    return false;
}

// Books one minor per side, and only if both can be seated. The tension is raised before the
// checks, so a refusal here still leaves it higher.
bool BookMatchingRoughing(RinkModel& match, int homeSkater, int awaySkater, float x, AttackDir dir) {
    match.world.officiating.tension =
        std::min(100.0f, match.world.officiating.tension + LevelPoints(match.world.clock.rules.penaltyLevel));
    // Both boxes must hold fewer than two entries; one full box stops both minors, which keeps
    // them matching.
    if (!match.world.clock.rules.penalties || match.world.officiating.homeBox.entries.size() >= 2 ||
        match.world.officiating.awayBox.entries.size() >= 2)
        return false;
    if (homeSkater < 0 || homeSkater > 4 || awaySkater < 0 || awaySkater > 4) return false;
    match.banners.flashTexts.clear();
    if (match.setup.debug)
        match.logger.Log("ROUGHING t=" + std::to_string(static_cast<int>(match.world.officiating.tension)));
    AssessScrumMinor(match, true, homeSkater);
    AssessScrumMinor(match, false, awaySkater);
    // Halves the value already raised above: at level 1, 60 goes to 65 and then to 32.5.
    match.world.officiating.tension *= 0.5f;
    match.world.officiating.roughingJustBooked = true;
    match.Sound().Announce(rink::kSayRoughing);
    // Home walks first and away is queued behind him, the same order as after a fight.
    match.world.officiating.boxWalkerSide = true;
    match.world.officiating.boxWalkerIndex = homeSkater;
    match.world.officiating.nextWalkerPending = true;
    match.world.officiating.nextWalkerSide = false;
    match.world.officiating.nextWalkerIndex = awaySkater;
    match.world.officiating.penaltySpotX = x;
    match.world.officiating.penaltyAttackDir = dir;
    match.world.puck.possession = Possession::Loose;
    match.world.puck.carrierIndex = -1;
    match.world.officiating.boxWalkPhase = BoxWalkPhase::Glide;
    match.world.officiating.boxWalkTimer = 0.8f;
    match.world.puck.pickupLockout = 0.5f;
    return true;
}

// Starts the fight and settles its winner straight away; the time until ResolveCurrentFight only
// shows it. All conditions are checked again here, so a call in the wrong state changes nothing.
void TryStartFight(RinkModel& match, int homeSkater, int awaySkater) {
    if (!FightingAllowed(match) || match.world.officiating.fightPhase != FightPhase::None ||
        match.setup.practiceDrill != 0 || match.postGame.on)
        return;
    if (homeSkater < 0 || homeSkater > 4 || awaySkater < 0 || awaySkater > 4) return;
    if (match.setup.debug)
        match.logger.Log("FIGHT t=" + std::to_string(static_cast<int>(match.world.officiating.tension)));
    match.Sound().PlaySfx(rink::kSfxWhistle, rink::kImportanceCall);
    match.world.puck.vel = glm::vec2(0.0f);
    match.world.puck.possession = Possession::Loose;
    match.world.puck.carrierIndex = -1;
    match.world.puck.released = false;
    match.world.puck.pickupLockout = 0.5f;
    match.world.puck.passExplicit = false;
    match.world.puck.passAssistPending = false;
    // Strength weighs most: energy 1.0, Strength 80, Aggression 60 and Checking 70 make 10 + 40 +
    // 15 + 10.5 = 75.5.
    auto strength = [](const OnIceSkater& s) {
        return 10.0f * s.energy + 0.5f * static_cast<float>(s.ratings.Strength) +
               0.25f * static_cast<float>(s.ratings.Aggression) + 0.15f * static_cast<float>(s.ratings.Checking);
    };
    // All three are drawn in a fixed order: r1 sets the length, r2 the away swing and r3 the home
    // swing. Reordering them changes the fights that come from the same random state.
    const float r1 = rink::PenaltyRoll(match.world);
    const float r2 = rink::PenaltyRoll(match.world);
    const float r3 = rink::PenaltyRoll(match.world);
    // A roll from 0 to 1 becomes a swing of -15 to +15, so a skater who leads by more than 30
    // points cannot lose.
    const float homeTotal = strength(match.world.skaters.home[homeSkater]) + 15.0f * (2.0f * r3 - 1.0f);
    const float awayTotal = strength(match.world.skaters.away[awaySkater]) + 15.0f * (2.0f * r2 - 1.0f);
    // An exact tie goes to home.
    match.world.officiating.fightHomeWins = homeTotal >= awayTotal;
    // ResolveCurrentFight applies these later. ApplyFightResultEvent holds the same three numbers
    // as literals, so change them together.
    match.world.officiating.fightStaminaCost = 0.15f;
    match.world.officiating.fightWinnerMomentum = 1.05f;
    match.world.officiating.fightLoserMomentum = 0.9f;
    match.world.officiating.fightActive = true;
    match.world.officiating.fightHome = homeSkater;
    match.world.officiating.fightAway = awaySkater;
    match.world.officiating.fightElapsed = 0.0f;
    match.world.officiating.fightPhase = FightPhase::Fighting;
    // Gives 3 to 8 for a roll from 0 to 1.
    match.world.officiating.fightTimer = 3.0f + 5.0f * r1;
    MarkReplayEvent(match, rink::ReplayEvent::Fight, "", "");
}

// Moves everyone for one tick of the fight: the others glide without input, the fighters close in,
// then grapple on the spot. Positions and facings change, but not the outcome.
void PresentFightLock(RinkModel& match, float dt) {
    match.world.officiating.fightElapsed += dt;
    if (match.world.officiating.fightHome < 0 || match.world.officiating.fightHome > 4 ||
        match.world.officiating.fightAway < 0 || match.world.officiating.fightAway > 4)
        return;
    for (bool side : {true, false}) {
        for (int i = 0; i < 5; ++i) {
            // The fighters are moved separately below, and boxed skaters are left where they are.
            if (i == (side ? match.world.officiating.fightHome : match.world.officiating.fightAway) ||
                rink::IsBoxed(match, side, i))
                continue;
            rink::StepSkater(match, rink::SkatersOf(match.world, side)[i], glm::vec2(0.0f), dt, 1.0f);
        }
    }
    OnIceSkater& h = match.world.skaters.home[match.world.officiating.fightHome];
    OnIceSkater& a = match.world.skaters.away[match.world.officiating.fightAway];
    glm::vec2 d = a.pos - h.pos;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Almost coincident fighters keep the tiny raw difference, which avoids a division by zero.
    glm::vec2 u = length > 0.001f ? d / length : d;
    // More than 22 apart, both skate towards each other and the grapple waits.
    if (length > 22.0f) {
        rink::StepSkater(match, h, u, dt, 1.0f);
        rink::StepSkater(match, a, -u, dt, 1.0f);
        return;
    }
    h.component.vel = glm::vec2(0.0f);
    a.component.vel = glm::vec2(0.0f);
    // The direction flips every 0.12 of elapsed time: at 0.05 they push together, at 0.13 they
    // pull apart. The step is one unit per call and does not scale with dt.
    if (static_cast<long long>(match.world.officiating.fightElapsed / 0.12f) % 2 == 1) u = -u;
    // Positions are set directly during the grapple, so they are held 8 units inside the lines
    // here.
    auto clampToIce = [&match](glm::vec2 p) {
        return glm::vec2(std::clamp(p.x, match.boxLineX + 8.0f, match.benchLineX - 8.0f),
                         std::clamp(p.y, match.iceTopY + 8.0f, match.iceBottomY - 8.0f));
    };
    h.pos = clampToIce(h.pos + u);
    a.pos = clampToIce(a.pos - u);
    auto face = [](const OnIceSkater& from, const OnIceSkater& to) {
        const glm::vec2 v = to.pos - from.pos;
        if (std::sqrt(v.x * v.x + v.y * v.y) <= 0.001f) return SkateDir::Idle;
        // With y growing downwards, swapping the arguments and negating y gives degrees clockwise
        // from up: straight right is 90, octant 2, which is Right in the table.
        const double degrees = std::atan2(static_cast<double>(v.x), static_cast<double>(-v.y)) * 180.0 / 3.14159265358979323846;
        const long long octant = static_cast<long long>(std::lround(degrees / 45.0));
        // Angles to the left are negative, and % keeps the sign. Left is -90, octant -2; adding 8
        // makes it 6, a valid index.
        return kOctantDirs[((octant % 8) + 8) % 8];
    };
    h.facing = face(h, a);
    a.facing = face(a, h);
}

}  // namespace rink
