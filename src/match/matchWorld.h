// The match world: what a host, a client and a replay copy of a match, and
// nothing else. The puck, both sides' skaters and goalies, the clock and
// score with the rules, the officiating, the match's random generator and
// its statistics, each a plain record. The snapshot items, the replay frame
// and the digest are all taken from here.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/gameSettings.h"
#include "franchise/gameStats.h"
#include "match/goalieComponent.h"
#include "match/matchRecords.h"
#include "match/officiating/pendingInjury.h"
#include "match/onIceSkater.h"

// The rotation of one side's forward lines or defence pairs.
struct UnitShift {
    std::int32_t current = 0;     // unit on the ice
    std::int32_t count = 4;       // 4 lines or 3 pairs
    float shiftTime = 0.0f;       // seconds on the ice
    float shiftLength = 45.0f;    // 45 forwards, 60 defence
    std::int32_t requested = -1;  // unit asked for at the next whistle
    bool autoChange = true;       // change at whistles by itself
};

// The line-change movement of one on-ice slot.
struct LineChangeSlot {
    LineChangePhase phase = LineChangePhase::Idle;
    bool armed = false;
    float phaseTime = 0.0f;
};

namespace rink {

// A player hurt in this match.
struct HurtSkater {
    std::int32_t playerId = -1;
    std::int32_t tier = 0;
    std::int32_t untilPeriod = -1;  // tier 1: the period he returns in; -1 the rest of the game
};

// The puck, who holds it and who touched it last, the pass or shot in
// flight and the lockouts after a release. Rink units and game seconds.
struct PuckState {
    glm::vec2 pos{258.0f, 359.0f};
    glm::vec2 vel{0.0f};
    float radius = 4.0f;
    Possession possession = Possession::Loose;
    std::int32_t carrierIndex = -1;  // slot 0..4 of the carrier, -1 when loose
    // The last three carriers, newest first: a goal's scorer and assists.
    bool lastCarrierSide = false;
    std::int32_t lastCarrierIndex = -1;
    bool lastCarrierKnown = false;
    bool previousCarrierSide = false;
    std::int32_t previousCarrierIndex = -1;
    bool previousCarrierKnown = false;
    bool earlierCarrierSide = false;
    std::int32_t earlierCarrierIndex = -1;
    bool earlierCarrierKnown = false;
    // The release in flight.
    float timerA = 0.0f;
    float timerB = 0.0f;
    bool passExplicit = false;
    bool passIsPass = false;
    bool shotInFlight = false;
    bool passAssistPending = false;
    // A person's pass or flip is on its way and not yet received (no fumble
    // roll for it; a one-timer may follow its catch).
    bool passInFlight = false;
    bool passSide = false;
    std::int32_t passSource = -1;
    std::int32_t passTarget = -1;
    glm::vec2 passOrigin{0.0f};
    glm::vec2 passerVelocity{0.0f};
    float shotTimer = 0.0f;
    // Icing and offside read where and which way it was released.
    bool released = false;
    AttackDir releaseDir = AttackDir::Top;
    float releasePoint[2] = {0.0f, 0.0f};  // y, then x
    bool crossIceShot = false;
    bool beyondBlue[2] = {false, false};
    float pickupLockout = 0.0f;
};

// Both sides' skaters and goalies, their shifts and line changes.
struct SkaterSet {
    OnIceSkater home[5];
    OnIceSkater away[5];
    std::int32_t homeSkaterCount = 5;
    std::int32_t awaySkaterCount = 5;
    std::int32_t forwardLineCount = 4;
    std::int32_t defencePairCount = 3;
    UnitShift homeForwardShift{0, 4, 0.0f, 45.0f, -1, true};
    UnitShift awayForwardShift{0, 4, 0.0f, 45.0f, -1, true};
    UnitShift homeDefenceShift{0, 3, 0.0f, 60.0f, -1, true};
    UnitShift awayDefenceShift{0, 3, 0.0f, 60.0f, -1, true};
    LineChangeSlot lineChanges[2][5]{};  // [0] home, [1] away
    // Per side and slot, the player id that left in the last change (0 none).
    std::int32_t leavingIds[2][5]{};
    // [0] the top net, [1] the bottom net.
    GoalieComponent goalies[2] = {{258.0f, 95.0f, 95.0f, 1.0f}, {258.0f, 663.6f, 663.6f, -1.0f}};
    // Energy by player id, kept while a player sits on the bench.
    std::map<std::int32_t, float> energyMemory;
    // The away side's computer skaters take their turn first this tick; it
    // flips every tick, so that neither end always moves on the other's
    // positions of the tick before.
    bool awayTurnFirst = false;
};

// Period, clock and score, the rules they run under, the ends, and the
// skate-off and intermission between periods.
struct MatchClock {
    std::int32_t period = 1;
    float seconds = 1200.0f;  // game seconds left in the period
    std::int32_t homeScore = 0;
    std::int32_t awayScore = 0;
    bool gameOver = false;
    RuleSettings rules;
    std::int32_t realSecondsPerPeriod = 300;
    float clockRate = 4.0f;
    std::int32_t regulationPeriods = 3;
    float periodLength = 1200.0f;
    bool oneOvertimeOnly = true;
    AttackDir homeAttackDir = AttackDir::Top;
    AttackDir awayAttackDir = AttackDir::Bottom;
    float faceoffTimer = 0.0f;
    float skateOffTimer = 0.0f;
    bool skatingOff = false;
    float intermissionTimer = 0.0f;
    bool intermissionTouched = false;
    bool inIntermission = false;
    std::int32_t endedPeriod = 1;
};

// The boxes, delayed calls, the walk to the box, fights and tension, and
// who is hurt or thrown out.
struct Officiating {
    PenaltyBox homeBox{true, {}};
    PenaltyBox awayBox{false, {}};
    std::int32_t homeBoxOccupant[5]{};
    std::int32_t awayBoxOccupant[5]{};
    bool delayedPenaltyPending = false;
    bool delayedPenaltySide = false;
    std::int32_t delayedPenaltySkater = -1;
    Infraction delayedPenaltyInfraction = Infraction::NoInfraction;
    std::int32_t delayedOffside = -1;
    bool delayedOffsideFlag = false;
    float offsideGraceTimer = 0.0f;
    float penaltySpotX = 0.0f;
    AttackDir penaltyAttackDir = AttackDir::Top;
    BoxWalkPhase boxWalkPhase = BoxWalkPhase::None;
    float boxWalkTimer = 0.0f;
    bool boxWalkerSide = false;
    std::int32_t boxWalkerIndex = -1;
    bool nextWalkerPending = false;
    bool nextWalkerSide = false;
    std::int32_t nextWalkerIndex = -1;
    float tension = 0.0f;
    float drawTimer = -1.0f;
    float loosePuckClock = 0.0f;
    float drawActionClock = -1.0f;
    FightPhase fightPhase = FightPhase::None;
    std::int32_t fightHome = -1;
    std::int32_t fightAway = -1;
    float fightTimer = 0.0f;
    bool fightHomeWins = false;
    float fightStaminaCost = 0.0f;
    float fightWinnerMomentum = 0.0f;
    float fightLoserMomentum = 0.0f;
    bool fightActive = false;
    float fightElapsed = 0.0f;
    bool fightJustResolved = false;
    bool roughingJustBooked = false;
    std::map<std::int32_t, std::int32_t> fightsThisGame;
    float deterrence[2] = {0.0f, 0.0f};
    float homeMomentum = 1.0f;
    float awayMomentum = 1.0f;
    std::vector<std::int32_t> homeEjected;
    std::vector<std::int32_t> awayEjected;
    std::vector<HurtSkater> homeInjured;
    std::vector<HurtSkater> awayInjured;
    std::vector<PendingInjury> pendingInjuries;
    std::int32_t homeFouls = 0;
    std::int32_t awayFouls = 0;
    std::int32_t homeCalls = 0;
    std::int32_t awayCalls = 0;
    std::int32_t homeScrumMinors = 0;
    std::int32_t awayScrumMinors = 0;
    std::int32_t homeOffsides = 0;
    std::int32_t awayOffsides = 0;
};

struct MatchWorld {
    PuckState puck;
    SkaterSet skaters;
    MatchClock clock;
    Officiating officiating;
    // rng = rng x 1664525 + 1013904223 (mod 2^32), shared by every peer.
    std::uint32_t rng = 12345u;
    GameStats stats;
};

}  // namespace rink
