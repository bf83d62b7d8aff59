// Setting up a practice drill: the best skaters of each roster on the ice in
// rows facing each other, the short side of the special-teams drills given
// box entries, the puck on its starting stick and every stoppage cleared.
#include "match/practiceDrills.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "match/rinkModel.h"
#include "match/rinkModelSkaters.h"
#include "match/rinkUpdateModes.h"
#include "match/rinkLifecycle.h"

namespace rink {

namespace {

constexpr DrillSpec kDrills[kDrillKinds] = {
    {"SHOOTING", 1, 0, true, false, 120.0f, 65.0f},
    {"2-ON-1 DEFENSE", 1, 2, false, true, 150.0f, 65.0f},
    {"BREAKOUT", 3, 2, true, true, 95.0f, 18.0f},
    {"1-ON-1", 1, 1, false, true, 150.0f, 70.0f},
    {"FREE SKATE", 1, 0, true, false, 300.0f, 65.0f},
    {"PASSING", 3, 2, true, false, 200.0f, 80.0f},
    {"POWER PLAY", 5, 4, true, false, 120.0f, 50.0f},
    {"PENALTY KILL", 4, 5, false, true, 120.0f, 50.0f},
    {"GOALIE", 1, 3, false, true, 100.0f, 65.0f},
};

// BREAKOUT keeps its first skater deep and sends the others up ice.
constexpr int kBreakout = 3;
constexpr float kBreakoutTrailDistance = 210.0f;
constexpr int kShootingDrill = 1;
constexpr int kGoalieDrill = 9;
constexpr float kGoalieDrillValue = 0.35f;
// The goalie drill sorts its shots by the distance of the release from the
// middle of the goal line: inside the slot, out to the dots, beyond.
constexpr float kCloseShot = 60.0f;
constexpr float kMidShot = 120.0f;

std::int64_t RatingSum(const Player& p) {
    std::int64_t sum = 0;
    for (int i = 0; i < SkaterRatings::kCount; ++i) sum += p.ratings[i];
    return sum;
}

// The roster's forwards and defencemen, best mean rating first; equal means
// keep their roster order.
std::vector<const Player*> SkatersByRating(const Roster& roster) {
    std::vector<const Player*> out;
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(roster, i);
        if (!p.IsEmpty()) out.push_back(&p);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Player* a, const Player* b) { return RatingSum(*a) > RatingSum(*b); });
    return out;
}

}  // namespace

DrillSpec DrillSpecFor(int kind) {
    if (kind < 1 || kind > kDrillKinds) return DrillSpec{};
    return kDrills[kind - 1];
}

float DrillRowOffset(int i, int n) {
    if (n <= 1) return 0.0f;
    const float half = 70.0f + 20.0f * static_cast<float>(n - 2);
    return -half + 2.0f * half * static_cast<float>(i) / static_cast<float>(n - 1);
}

}  // namespace rink

namespace rink {

void SetupPractice(RinkModel& match) {
    const rink::DrillSpec spec = rink::DrillSpecFor(match.setup.practiceDrill);
    rink::ClearLineChanges(match.world);

    // A side with fewer skaters on its roster than the drill asks for fields
    // the ones it has.
    int counts[2] = {0, 0};
    for (bool side : {true, false}) {
        const std::vector<const Player*> best = rink::SkatersByRating(RosterOf(match.setup, side));
        const int wanted = side ? spec.homeCount : spec.awayCount;
        const int n = std::min(wanted, static_cast<int>(best.size()));
        for (int slot = 0; slot < n; ++slot)
            rink::StampSkater(match, side, slot, *best[static_cast<std::size_t>(slot)]);
        counts[side ? 0 : 1] = n;
    }
    match.world.skaters.homeSkaterCount = counts[0];
    match.world.skaters.awaySkaterCount = counts[1];

    // The boxes belong to the drill: a restart starts them afresh, and the
    // short side of the special-teams drills sits one entry per empty slot.
    match.world.officiating.homeBox.entries.clear();
    match.world.officiating.awayBox.entries.clear();
    for (std::int32_t& id : match.world.officiating.homeBoxOccupant) id = 0;
    for (std::int32_t& id : match.world.officiating.awayBoxOccupant) id = 0;
    if (match.setup.practiceDrill == 7 || match.setup.practiceDrill == 8) {
        const bool shortSide = match.world.skaters.homeSkaterCount < match.world.skaters.awaySkaterCount;
        const int have = shortSide ? match.world.skaters.homeSkaterCount : match.world.skaters.awaySkaterCount;
        for (int slot = have; slot < 5; ++slot) {
            BoxedPenalty entry;
            entry.skater = slot;
            entry.remaining = rink::kDrillBoxSeconds;
            BoxOf(match.world, shortSide).entries.push_back(entry);
        }
    }

    // The rows: v points along the attack toward the goal line G.
    const AttackDir dir = spec.awayLayout ? match.world.clock.awayAttackDir : match.world.clock.homeAttackDir;
    const int net = dir == AttackDir::Top ? 0 : 1;
    const float goalLine = match.netY[net];
    const float v = dir == AttackDir::Top ? -1.0f : 1.0f;
    const SkateDir towardGoal = v > 0.0f ? SkateDir::Down : SkateDir::Up;
    const SkateDir awayFromGoal = v > 0.0f ? SkateDir::Up : SkateDir::Down;
    for (bool side : {true, false}) {
        // The attacking row stands far and faces the goal; the other near, facing it.
        const bool nearRow = side == spec.awayLayout;
        const float distance = nearRow ? spec.near : spec.far;
        const int n = side ? match.world.skaters.homeSkaterCount : match.world.skaters.awaySkaterCount;
        OnIceSkater* team = SkatersOf(match.world, side);
        for (int slot = 0; slot < 5; ++slot) {
            OnIceSkater& s = team[slot];
            s.component.vel = glm::vec2(0.0f);
            s.changeGrace = 0.0f;
            if (slot >= n) {
                s.pos = rink::BenchSpot(match, side, slot);
                s.anchor = s.pos;
                continue;
            }
            const float d = match.setup.practiceDrill == rink::kBreakout && side && slot > 0
                                ? rink::kBreakoutTrailDistance
                                : distance;
            s.pos = glm::vec2(match.centerX + rink::DrillRowOffset(slot, n), goalLine - d * v);
            s.anchor = s.pos;
            s.facing = nearRow ? awayFromGoal : towardGoal;
            s.component.dir = SkateDir::Idle;
            s.component.downIdlePose = false;
        }
    }
    // The one human without slots drives the first home skater, the one
    // every drill puts on the ice.
    match.control.controlledIndex = 0;

    // The puck on the named side's first stick, or loose at the far row's
    // spot when that side fields nobody.
    match.world.puck.vel = glm::vec2(0.0f);
    const int holders = spec.puckHome ? match.world.skaters.homeSkaterCount : match.world.skaters.awaySkaterCount;
    if (holders > 0) {
        match.world.puck.possession = PossessionOf(spec.puckHome);
        match.world.puck.carrierIndex = 0;
        match.world.puck.pos = SkatersOf(match.world, spec.puckHome)[0].pos;
    } else {
        match.world.puck.possession = Possession::Loose;
        match.world.puck.carrierIndex = -1;
        match.world.puck.pos = glm::vec2(match.centerX, goalLine - spec.far * v);
    }
    match.world.puck.pickupLockout = 0.0f;
    match.world.puck.released = false;
    match.world.puck.shotInFlight = false;
    match.world.puck.passInFlight = false;
    match.world.puck.passExplicit = false;
    match.world.puck.passAssistPending = false;
    match.world.officiating.delayedOffside = -1;
    match.world.officiating.delayedOffsideFlag = false;
    match.world.officiating.delayedPenaltyPending = false;
    match.world.officiating.delayedPenaltySkater = -1;

    // Nothing left over from the last run of the drill.
    for (auto& side : match.world.skaters.leavingIds)
        for (std::int32_t& id : side) id = 0;
    match.celebration.celebrating = false;
    match.celebration.celebrationTimer = 0.0f;
    match.celebration.hats.clear();
    match.world.clock.faceoffTimer = 0.0f;
    match.world.officiating.drawTimer = -1.0f;
    match.world.officiating.drawActionClock = -1.0f;
    match.world.officiating.boxWalkPhase = BoxWalkPhase::None;
    match.world.officiating.boxWalkTimer = 0.0f;
    match.banners.flashTexts.clear();
    CloseIntro(match);
    match.setup.goalieDrillValue = match.setup.practiceDrill == rink::kGoalieDrill ? rink::kGoalieDrillValue : -1.0f;
}

void TallyDrillShot(RinkModel& match, bool side, bool goal) {
    const bool counted = (match.setup.practiceDrill == rink::kShootingDrill && side) ||
                         (match.setup.practiceDrill == rink::kGoalieDrill && !side);
    if (!counted) return;
    ++match.drill.shots;
    ++(goal ? match.drill.goals : match.drill.saves);
    if (match.setup.practiceDrill != rink::kGoalieDrill) return;
    const float goalLine = AttackDirOf(match.world, side) == AttackDir::Bottom ? match.netY[1] : match.netY[0];
    const float dx = match.world.puck.releasePoint[1] - match.centerX;
    const float dy = match.world.puck.releasePoint[0] - goalLine;
    const float d = std::sqrt(dx * dx + dy * dy);
    ++(d < rink::kCloseShot ? match.drill.close : (d < rink::kMidShot ? match.drill.mid : match.drill.far));
}

}  // namespace rink
