// Fights: the match-wide tension, the hit and whistle triggers, picking the
// two fighters, the invitation and its acceptance, matching roughing minors,
// the start of a fight and its presentation on the ice until it is resolved.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "league/leagueRules.h"
#include "rink/model/officiating/officiatingSounds.h"
#include "rink/model/rinkModel.h"

namespace {

// The SkateDir of each 45-degree octant counted clockwise from up.
constexpr SkateDir kOctantDirs[8] = {SkateDir::Up,   SkateDir::UpRight, SkateDir::Right, SkateDir::DownRight,
                                     SkateDir::Down, SkateDir::DownLeft, SkateDir::Left, SkateDir::UpLeft};

// Tension added by a declined fight at each penalty level; a level other than 0 or 1 gives 10.
float LevelPoints(std::int32_t level) {
    if (level == 0) return 2.5f;
    if (level == 1) return 5.0f;
    return 10.0f;
}


// A value with six decimals, cut to its first four characters ("0.712345" -> "0.71").
std::string Four(float value) {
    // The largest float prints 39 digits before the point, so 64 characters are enough. The cut
    // does not round: 0.719 gives "0.71".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", static_cast<double>(value));
    return std::string(buf).substr(0, 4);
}

// Restraint of a skater: what holds him back from a fight.
float Restraint(const SkaterRatings& r) {
    // Defense raises it and Aggression lowers it: Defense 60 and Aggression 80 give 21 + 100 - 48
    // = 73.
    return 0.35f * static_cast<float>(r.Defense) + 100.0f - 0.6f * static_cast<float>(r.Aggression);
}

// Picks a slot from a pool that must not be empty; PickCombatants checks that first. A lone
// candidate is taken whatever r is, the first enforcer when r is below 0.75, and otherwise the
// draw is weighted by aggression plus half the strength.
int ChooseFromPool(const fight::Candidate* pool, int count, float r) {
    if (count == 1) return pool[0].index;
    for (int i = 0; i < count; ++i) {
        if (!pool[i].enforcer) continue;
        if (r < 0.75f) return pool[i].index;
        break;  // only the first enforcer is looked at
    }
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) sum += static_cast<float>(pool[i].aggression) + 0.5f * static_cast<float>(pool[i].strength);
    const float target = r * sum;
    float running = 0.0f;
    // Walks the weights until they reach the target. Weights of 60, 90 and 50 with r 0.5 give a
    // target of 100; the running sum goes 60, 150, so the second candidate is chosen.
    for (int i = 0; i < count; ++i) {
        running += static_cast<float>(pool[i].aggression) + 0.5f * static_cast<float>(pool[i].strength);
        if (running >= target) return pool[i].index;
    }
    // Covers a target the running sum does not reach, so that a candidate comes back in every
    // case.
    return pool[count - 1].index;
}

}  // namespace

// A bad slot or a player missing from the roster reads as a two-way forward, so callers that test
// for Enforcer simply get a no.
Archetype RinkModel::SlotArchetype(bool side, int skater) const {
    if (skater < 0 || skater > 4) return Archetype::TwoWayForward;
    const Player* p = FindRosterPlayerById(side, (side ? world.skaters.home : world.skaters.away)[skater].playerId);
    return p != nullptr ? p->archetype : Archetype::TwoWayForward;
}

// The rule setting and the home club's league must both permit fights; the away club's league is
// not asked.
bool RinkModel::FightingAllowed() const {
    if (!world.clock.rules.fighting) return false;
    return LeagueOf(LeagueForTeam(setup.homeClubId)).fights;
}

// Advances the clocks and lets the mood settle: tension loses 0.2 per unit of dt down to zero, and
// each momentum drifts back to 1 by 0.0025. The 1.05 of a fight's winner is gone after 20 units,
// the loser's 0.9 after 40.
void RinkModel::TickFightEcosystem(float dt) {
    static int lastBand = 0;  // the highest band logged in this process
    // A negative value means that this clock is stopped, so it is left alone. drawActionClock
    // stops itself in the same way once it passes 12.
    if (world.officiating.drawTimer >= 0.0f) world.officiating.drawTimer += dt;
    if (world.puck.possession == Possession::Loose) world.officiating.loosePuckClock += dt;
    if (world.officiating.drawActionClock >= 0.0f) {
        world.officiating.drawActionClock += dt;
        if (world.officiating.drawActionClock > 12.0f) world.officiating.drawActionClock = -1.0f;
    }
    if (setup.debug) {
        // One band is ten points of tension, and a line is logged only when a higher band is
        // reached: 47 is band 4, and the next line comes at 50.
        const int band = static_cast<int>(world.officiating.tension) / 10;
        if (band > lastBand) {
            lastBand = band;
            logger.Log("TENSIONPEAK t=" + std::to_string(static_cast<int>(world.officiating.tension)));
        }
    }
    if (world.officiating.tension > 0.0f)
        world.officiating.tension = std::max(0.0f, world.officiating.tension - 0.2f * dt);
    for (float* m : {&world.officiating.homeMomentum, &world.officiating.awayMomentum}) {
        // The min and max stop the drift at exactly 1, so that it cannot overshoot and swing back
        // and forth.
        if (*m < 1.0f) *m = std::min(1.0f, *m + 0.0025f * dt);
        else if (*m > 1.0f) *m = std::max(1.0f, *m - 0.0025f * dt);
    }
}

// Raises the tension after a fight that did not happen, capped at 100: 97 plus 5 stays at 100.
void RinkModel::BookDeclinedTension() {
    world.officiating.tension =
        std::min(100.0f, world.officiating.tension + LevelPoints(world.clock.rules.penaltyLevel));
}

// Returns the first eligible enforcer in slot order, or else the eligible skater with the highest
// Aggression, the lower slot on a tie. The result is null when nobody is eligible. It points into
// the side's own array, so callers subtract the array's start to get the slot.
OnIceSkater* RinkModel::EnforcerOrProxy(bool side) {
    OnIceSkater* skaters = SkatersOf(side);
    OnIceSkater* best = nullptr;
    for (int i = 0; i < 5; ++i) {
        const int id = skaters[i].playerId;
        if (OutOfPlay(side, i) || rink::CannotPlay(world.officiating, side, id)) continue;
        if (SlotArchetype(side, i) == Archetype::Enforcer) return &skaters[i];
        if (best == nullptr || skaters[i].ratings.Aggression > best->ratings.Aggression) best = &skaters[i];
    }
    return best;
}

// EnforcerOrProxy picks the first eligible enforcer when there is one, so
// its fighter is an enforcer exactly when an eligible one is on the ice.
bool RinkModel::EnforcerIsDesignated(bool side) const {
    const OnIceSkater* skaters = side ? world.skaters.home : world.skaters.away;
    for (int i = 0; i < 5; ++i) {
        const int id = skaters[i].playerId;
        // This test must stay the same as the one in EnforcerOrProxy, or the two would disagree
        // about which enforcers count.
        if (OutOfPlay(side, i) || rink::CannotPlay(world.officiating, side, id)) continue;
        if (SlotArchetype(side, i) == Archetype::Enforcer) return true;
    }
    return false;
}

// Collects the skaters who may be drawn into a fight and returns how many there are; out needs
// room for five. Unlike EnforcerOrProxy it also leaves out human-controlled skaters and those
// whose seat is spoken for, so the fighter drawn can be someone other than the skater who set
// things off.
int RinkModel::BuildFightPool(bool side, fight::Candidate* out) const {
    const OnIceSkater* skaters = side ? world.skaters.home : world.skaters.away;
    int count = 0;
    for (int i = 0; i < 5; ++i) {
        const int id = skaters[i].playerId;
        if (OutOfPlay(side, i) || IsHumanControlled(side, i) || rink::CannotPlay(world.officiating, side, id) ||
            rink::SeatSpokenFor(world.officiating, world.skaters, side, i))
            continue;
        // The pool has no gaps, so each candidate carries his slot: with slot 1 left out, the
        // second entry holds slot 2.
        out[count++] = fight::Candidate{i, skaters[i].ratings.Aggression, skaters[i].ratings.Strength,
                                        SlotArchetype(side, i) == Archetype::Enforcer};
    }
    return count;
}

// Draws one fighter for each side, with mine belonging to side. If either pool is empty it returns
// false, leaves both outputs untouched and uses no roll.
bool RinkModel::PickCombatants(bool side, int& mine, int& theirs) {
    fight::Candidate own[fight::kPoolSize];
    fight::Candidate other[fight::kPoolSize];
    const int ownCount = BuildFightPool(side, own);
    const int otherCount = BuildFightPool(!side, other);
    if (ownCount == 0 || otherCount == 0) return false;
    mine = ChooseFromPool(own, ownCount, PenaltyRoll());
    theirs = ChooseFromPool(other, otherCount, PenaltyRoll());
    return true;
}

namespace {

// The chance that the invited opponent drops the gloves.
float AcceptanceChance(bool opponentEnforcer, bool instigatorEnforcer, const SkaterRatings& opponent) {
    // An enforcer facing an enforcer, with Aggression 80 and Defense 60, gets 0.65 + 0.15 + 0.16 -
    // 0.146 = 0.814. The clamp keeps some chance of either answer.
    float chance = opponentEnforcer ? 0.65f : 0.25f;
    if (instigatorEnforcer) chance += 0.15f;
    chance += static_cast<float>(opponent.Aggression) / 500.0f;
    const float restraint = Restraint(opponent);
    // The cap of 0.2 equals 100 / 500, so the deduction does not jump where restraint passes 100.
    if (restraint >= 0.0f) chance -= restraint > 100.0f ? 0.2f : restraint / 500.0f;
    return std::clamp(chance, 0.05f, 0.95f);
}

}  // namespace

// The given side issues the invitation and the other side answers it. Both a missing pair and a
// refusal raise the tension.
void RinkModel::StageFight(bool side) {
    int mine = -1;
    int theirs = -1;
    if (!PickCombatants(side, mine, theirs)) {
        BookDeclinedTension();
        return;
    }
    const float chance = AcceptanceChance(SlotArchetype(!side, theirs) == Archetype::Enforcer,
                                          SlotArchetype(side, mine) == Archetype::Enforcer,
                                          SkatersOf(!side)[theirs].ratings);
    if (PenaltyRoll() < chance) {
        // TryStartFight takes the home slot first, so the pair is swapped when the away side
        // instigates.
        if (side) TryStartFight(mine, theirs);
        else TryStartFight(theirs, mine);
    } else {
        BookDeclinedTension();
    }
}

// May answer a hard hit with a fight, where side is the one that retaliates. The strength of the
// hit sets an upper limit, which the will of the side's enforcer or proxy then scales down.
void RinkModel::MaybeRetaliationFight(bool side, float stun) {
    if (setup.practiceDrill != 0 || postGame.on || world.officiating.fightPhase != FightPhase::None ||
        !FightingAllowed())
        return;
    // Stun below 0.12 provokes nothing, and from 0.35 up the base stays at 0.5. The cube keeps
    // middling hits rare: stun 0.235 gives s 0.5 and a base of 0.0625.
    const float s = (stun - 0.12f) / 0.23f;
    if (s < 0.0f) return;
    const float base = s > 1.0f ? 0.5f : 0.5f * s * s * s;
    if (base <= 0.0f) return;
    OnIceSkater* p = EnforcerOrProxy(side);
    if (p == nullptr) return;
    const bool enforcer = SlotArchetype(side, static_cast<int>(p - SkatersOf(side))) == Archetype::Enforcer;
    // At tension 50, an enforcer with Aggression 80 and restraint 73 has a will of 0.125 + 0.43 +
    // 0.16 - 0.122, about 0.59. With the full base of 0.5 the chance is about 0.30.
    float will = world.officiating.tension / 400.0f + (enforcer ? 0.43f : 0.08f) +
                 static_cast<float>(p->ratings.Aggression) / 500.0f;
    const float restraint = Restraint(p->ratings);
    if (restraint >= 0.0f) will -= restraint > 100.0f ? 1.0f / 6.0f : restraint / 600.0f;
    will = std::clamp(will, 0.0f, 0.95f);
    const float chance = base * will;
    const float roll = PenaltyRoll();
    if (setup.debug)
        logger.Log(std::string("RETAL enf=") + (enforcer ? "1" : "0") + " chance=" + Four(chance) +
                   " roll=" + Four(roll));
    // A successful roll only leads to an invitation: StageFight draws both fighters anew and the
    // opponent may still decline.
    if (roll < chance) StageFight(side);
}

// After a whistle, may start a fight or book roughing on both sides. True means that the minors
// were booked and the walk to the box has begun. A started fight returns false and shows in
// fightPhase instead.
bool RinkModel::MaybePostWhistleFight(float x, AttackDir dir) {
    if (setup.practiceDrill != 0 || postGame.on || world.officiating.fightPhase != FightPhase::None) return false;
    const OnIceSkater* hp = EnforcerOrProxy(true);
    const OnIceSkater* ap = EnforcerOrProxy(false);
    const bool hpEnforcer =
        hp != nullptr && SlotArchetype(true, static_cast<int>(hp - world.skaters.home)) == Archetype::Enforcer;
    const bool apEnforcer =
        ap != nullptr && SlotArchetype(false, static_cast<int>(ap - world.skaters.away)) == Archetype::Enforcer;
    const int enforcers = (hpEnforcer ? 1 : 0) + (apEnforcer ? 1 : 0);
    const bool both = hpEnforcer && apEnforcer;
    const bool allowed = FightingAllowed();
    const float r1 = PenaltyRoll();
    // The first gate needs tension 50 and is twice as wide when either side has an enforcer. If it
    // fails, a second roll gives two enforcers at tension 60 or more another small chance.
    bool gate = allowed && world.officiating.tension >= 50.0f && r1 < (enforcers > 0 ? 0.30f : 0.15f);
    if (!gate) {
        const float r2 = PenaltyRoll();
        gate = allowed && both && world.officiating.tension >= 60.0f && r2 < 0.05f;
    }
    // This does not ask whether fighting is allowed, so roughing minors can follow a whistle even
    // where fights cannot.
    const bool hot = world.officiating.tension >= 50.0f;
    if (setup.debug)
        logger.Log("TENSION t=" + std::to_string(static_cast<int>(world.officiating.tension)) + " gate=50 enforcers=" +
                   (both ? "1" : "0") + " opp=" + (gate ? "1" : "0") + " hot=" + (hot ? "1" : "0"));
    int home = -1;
    int away = -1;
    if (gate) {
        if (!PickCombatants(true, home, away)) {
            BookDeclinedTension();
            return false;
        }
        // The home side issues the invitation here, so the away skater's ratings decide the
        // answer.
        const float chance =
            AcceptanceChance(SlotArchetype(false, away) == Archetype::Enforcer,
                             SlotArchetype(true, home) == Archetype::Enforcer, world.skaters.away[away].ratings);
        if (PenaltyRoll() < chance) {
            TryStartFight(home, away);
            return false;
        }
        // BookMatchingRoughing adds the tension of a declined fight itself, so BookDeclinedTension
        // is not called as well.
        return BookMatchingRoughing(home, away, x, dir);
    }
    if (hot && PickCombatants(true, home, away)) {
        const float r4 = PenaltyRoll();
        if (world.officiating.tension >= 50.0f && r4 < 0.4f) return BookMatchingRoughing(home, away, x, dir);
    }
    return false;
}

// Books one minor on each side and starts the walk to the box. It returns false, with no minor
// booked, when penalties are off, either box is full or a slot is out of range.
bool RinkModel::BookMatchingRoughing(int homeSkater, int awaySkater, float x, AttackDir dir) {
    // Added before the checks, so the tension rises even when no minors can be booked. On success
    // it is halved further down: 60 plus 5 is 65, then 32.5.
    world.officiating.tension =
        std::min(100.0f, world.officiating.tension + LevelPoints(world.clock.rules.penaltyLevel));
    // Both boxes need a free place, since the minors are booked as a pair.
    if (!world.clock.rules.penalties || world.officiating.homeBox.entries.size() >= 2 ||
        world.officiating.awayBox.entries.size() >= 2)
        return false;
    if (homeSkater < 0 || homeSkater > 4 || awaySkater < 0 || awaySkater > 4) return false;
    banners.flashTexts.clear();
    if (setup.debug) logger.Log("ROUGHING t=" + std::to_string(static_cast<int>(world.officiating.tension)));
    AssessScrumMinor(true, homeSkater);
    AssessScrumMinor(false, awaySkater);
    world.officiating.tension *= 0.5f;
    world.officiating.roughingJustBooked = true;
    Sound().Announce(rink::kSayRoughing);
    // The home skater walks first and the away skater is queued, the same hand-over that
    // ResolveCurrentFight sets up.
    world.officiating.boxWalkerSide = true;
    world.officiating.boxWalkerIndex = homeSkater;
    world.officiating.nextWalkerPending = true;
    world.officiating.nextWalkerSide = false;
    world.officiating.nextWalkerIndex = awaySkater;
    world.officiating.penaltySpotX = x;
    world.officiating.penaltyAttackDir = dir;
    world.puck.possession = Possession::Loose;
    world.puck.carrierIndex = -1;
    world.officiating.boxWalkPhase = BoxWalkPhase::Glide;
    world.officiating.boxWalkTimer = 0.8f;
    world.puck.pickupLockout = 0.5f;
    return true;
}

// Stops play, decides the winner and sets the length of the fight. ResolveCurrentFight later reads
// the outcome stored here. If a condition fails it returns without a sign to the caller and
// changes nothing.
void RinkModel::TryStartFight(int homeSkater, int awaySkater) {
    if (!FightingAllowed() || world.officiating.fightPhase != FightPhase::None || setup.practiceDrill != 0 ||
        postGame.on)
        return;
    if (homeSkater < 0 || homeSkater > 4 || awaySkater < 0 || awaySkater > 4) return;
    if (setup.debug) logger.Log("FIGHT t=" + std::to_string(static_cast<int>(world.officiating.tension)));
    Sound().PlaySfx(rink::kSfxWhistle, rink::kImportanceCall);
    world.puck.vel = glm::vec2(0.0f);
    world.puck.possession = Possession::Loose;
    world.puck.carrierIndex = -1;
    world.puck.released = false;
    world.puck.pickupLockout = 0.5f;
    world.puck.passExplicit = false;
    world.puck.passAssistPending = false;
    // Energy 0.8, Strength 70, Aggression 80 and Checking 60 give 8 + 35 + 20 + 9 = 72.
    auto strength = [](const OnIceSkater& s) {
        return 10.0f * s.energy + 0.5f * static_cast<float>(s.ratings.Strength) +
               0.25f * static_cast<float>(s.ratings.Aggression) + 0.15f * static_cast<float>(s.ratings.Checking);
    };
    // Drawn in separate statements so that their order is fixed: the first sets the length, the
    // second the away skater's luck, the third the home skater's.
    const float r1 = PenaltyRoll();
    const float r2 = PenaltyRoll();
    const float r3 = PenaltyRoll();
    // A roll of 0.5 leaves the strength as it is, 0 takes 15 off and 1 adds 15.
    const float homeTotal = strength(world.skaters.home[homeSkater]) + 15.0f * (2.0f * r3 - 1.0f);
    const float awayTotal = strength(world.skaters.away[awaySkater]) + 15.0f * (2.0f * r2 - 1.0f);
    // An exact tie goes to the home skater.
    world.officiating.fightHomeWins = homeTotal >= awayTotal;
    // ApplyFightResultEvent repeats these three values as literals, so a change here must be made
    // there too.
    world.officiating.fightStaminaCost = 0.15f;
    world.officiating.fightWinnerMomentum = 1.05f;
    world.officiating.fightLoserMomentum = 0.9f;
    world.officiating.fightActive = true;
    world.officiating.fightHome = homeSkater;
    world.officiating.fightAway = awaySkater;
    world.officiating.fightElapsed = 0.0f;
    world.officiating.fightPhase = FightPhase::Fighting;
    // A roll of 0.4 gives 3 + 2 = 5.
    world.officiating.fightTimer = 3.0f + 5.0f * r1;
    MarkReplayEvent(rink::ReplayEvent::Fight, "", "");
}

// Moves everyone on the ice while the fight lasts: the bystanders are stepped with no direction of
// their own, and the fighters close in until they are 22 apart, then jostle face to face.
void RinkModel::PresentFightLock(float dt) {
    world.officiating.fightElapsed += dt;
    if (world.officiating.fightHome < 0 || world.officiating.fightHome > 4 || world.officiating.fightAway < 0 ||
        world.officiating.fightAway > 4)
        return;
    for (bool side : {true, false}) {
        for (int i = 0; i < 5; ++i) {
            if (i == (side ? world.officiating.fightHome : world.officiating.fightAway) || IsBoxed(side, i)) continue;
            StepSkater(SkatersOf(side)[i], glm::vec2(0.0f), dt, 1.0f);
        }
    }
    OnIceSkater& h = world.skaters.home[world.officiating.fightHome];
    OnIceSkater& a = world.skaters.away[world.officiating.fightAway];
    glm::vec2 d = a.pos - h.pos;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Dividing by a length near zero would give unusable coordinates, so fighters on the same spot
    // keep the tiny difference as it is.
    glm::vec2 u = length > 0.001f ? d / length : d;
    if (length > 22.0f) {
        StepSkater(h, u, dt, 1.0f);
        StepSkater(a, -u, dt, 1.0f);
        return;
    }
    h.component.vel = glm::vec2(0.0f);
    a.component.vel = glm::vec2(0.0f);
    // The direction flips every 0.12 of elapsed time, so the two sway together and apart: at 0.30
    // the quotient is 2 and they press in, at 0.40 it is 3 and they part.
    if (static_cast<long long>(world.officiating.fightElapsed / 0.12f) % 2 == 1) u = -u;
    auto clampToIce = [this](glm::vec2 p) {
        return glm::vec2(std::clamp(p.x, boxLineX + 8.0f, benchLineX - 8.0f), std::clamp(p.y, iceTopY + 8.0f, iceBottomY - 8.0f));
    };
    // The step is one unit per call, independent of dt, and the clamp keeps the swaying pair on
    // the ice, 8 units inside its edges.
    h.pos = clampToIce(h.pos + u);
    a.pos = clampToIce(a.pos - u);
    auto face = [](const OnIceSkater& from, const OnIceSkater& to) {
        const glm::vec2 v = to.pos - from.pos;
        if (std::sqrt(v.x * v.x + v.y * v.y) <= 0.001f) return SkateDir::Idle;
        // The y axis points down, so negating y makes up zero degrees and lets angles grow
        // clockwise, the order of kOctantDirs.
        const double degrees = std::atan2(static_cast<double>(v.x), static_cast<double>(-v.y)) * 180.0 / 3.14159265358979323846;
        const long long octant = static_cast<long long>(std::lround(degrees / 45.0));
        // atan2 also gives negative angles, which the double remainder wraps round: -90 degrees is
        // octant -2, which becomes 6, Left.
        return kOctantDirs[((octant % 8) + 8) % 8];
    };
    // Facing is worked out after both have moved, so that it matches their new places.
    h.facing = face(h, a);
    a.facing = face(a, h);
}
