// Setting up a practice drill: the best skaters of each roster on the ice in
// rows facing each other, the short side of the special-teams drills given
// box entries, the puck on its starting stick and every stoppage cleared.
#include "rink/model/practiceDrills.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "rink/model/rinkModel.h"
#include "rink/model/rinkModelSkaters.h"
#include "rink/model/rinkUpdateModes.h"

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

void RinkModel::SetupPractice() {
    const rink::DrillSpec spec = rink::DrillSpecFor(setup.practiceDrill);
    rink::ClearLineChanges(*this);

    // A side with fewer skaters on its roster than the drill asks for fields
    // the ones it has.
    int counts[2] = {0, 0};
    for (bool side : {true, false}) {
        const std::vector<const Player*> best = rink::SkatersByRating(RosterOf(side));
        const int wanted = side ? spec.homeCount : spec.awayCount;
        const int n = std::min(wanted, static_cast<int>(best.size()));
        for (int slot = 0; slot < n; ++slot)
            rink::StampSkater(*this, side, slot, *best[static_cast<std::size_t>(slot)]);
        counts[side ? 0 : 1] = n;
    }
    world.skaters.homeSkaterCount = counts[0];
    world.skaters.awaySkaterCount = counts[1];

    // The boxes belong to the drill: a restart starts them afresh, and the
    // short side of the special-teams drills sits one entry per empty slot.
    world.officiating.homeBox.entries.clear();
    world.officiating.awayBox.entries.clear();
    for (std::int32_t& id : world.officiating.homeBoxOccupant) id = 0;
    for (std::int32_t& id : world.officiating.awayBoxOccupant) id = 0;
    if (setup.practiceDrill == 7 || setup.practiceDrill == 8) {
        const bool shortSide = world.skaters.homeSkaterCount < world.skaters.awaySkaterCount;
        const int have = shortSide ? world.skaters.homeSkaterCount : world.skaters.awaySkaterCount;
        for (int slot = have; slot < 5; ++slot) {
            BoxedPenalty entry;
            entry.skater = slot;
            entry.remaining = rink::kDrillBoxSeconds;
            BoxOf(shortSide).entries.push_back(entry);
        }
    }

    // The rows: v points along the attack toward the goal line G.
    const AttackDir dir = spec.awayLayout ? world.clock.awayAttackDir : world.clock.homeAttackDir;
    const int net = dir == AttackDir::Top ? 0 : 1;
    const float goalLine = netY[net];
    const float v = dir == AttackDir::Top ? -1.0f : 1.0f;
    const SkateDir towardGoal = v > 0.0f ? SkateDir::Down : SkateDir::Up;
    const SkateDir awayFromGoal = v > 0.0f ? SkateDir::Up : SkateDir::Down;
    for (bool side : {true, false}) {
        // The attacking row stands far and faces the goal; the other near, facing it.
        const bool nearRow = side == spec.awayLayout;
        const float distance = nearRow ? spec.near : spec.far;
        const int n = side ? world.skaters.homeSkaterCount : world.skaters.awaySkaterCount;
        OnIceSkater* team = SkatersOf(side);
        for (int slot = 0; slot < 5; ++slot) {
            OnIceSkater& s = team[slot];
            s.component.vel = glm::vec2(0.0f);
            s.changeGrace = 0.0f;
            if (slot >= n) {
                s.pos = rink::BenchSpot(*this, side, slot);
                s.anchor = s.pos;
                continue;
            }
            const float d =
                setup.practiceDrill == rink::kBreakout && side && slot > 0 ? rink::kBreakoutTrailDistance : distance;
            s.pos = glm::vec2(centerX + rink::DrillRowOffset(slot, n), goalLine - d * v);
            s.anchor = s.pos;
            s.facing = nearRow ? awayFromGoal : towardGoal;
            s.component.dir = SkateDir::Idle;
            s.component.downIdlePose = false;
        }
    }
    // The one human without slots drives the first home skater, the one
    // every drill puts on the ice.
    control.controlledIndex = 0;

    // The puck on the named side's first stick, or loose at the far row's
    // spot when that side fields nobody.
    world.puck.vel = glm::vec2(0.0f);
    const int holders = spec.puckHome ? world.skaters.homeSkaterCount : world.skaters.awaySkaterCount;
    if (holders > 0) {
        world.puck.possession = PossessionOf(spec.puckHome);
        world.puck.carrierIndex = 0;
        world.puck.pos = SkatersOf(spec.puckHome)[0].pos;
    } else {
        world.puck.possession = Possession::Loose;
        world.puck.carrierIndex = -1;
        world.puck.pos = glm::vec2(centerX, goalLine - spec.far * v);
    }
    world.puck.pickupLockout = 0.0f;
    world.puck.released = false;
    world.puck.shotInFlight = false;
    world.puck.passInFlight = false;
    world.puck.passExplicit = false;
    world.puck.passAssistPending = false;
    world.officiating.delayedOffside = -1;
    world.officiating.delayedOffsideFlag = false;
    world.officiating.delayedPenaltyPending = false;
    world.officiating.delayedPenaltySkater = -1;

    // Nothing left over from the last run of the drill.
    for (auto& side : world.skaters.leavingIds)
        for (std::int32_t& id : side) id = 0;
    celebration.celebrating = false;
    celebration.celebrationTimer = 0.0f;
    celebration.hats.clear();
    world.clock.faceoffTimer = 0.0f;
    world.officiating.drawTimer = -1.0f;
    world.officiating.drawActionClock = -1.0f;
    world.officiating.boxWalkPhase = BoxWalkPhase::None;
    world.officiating.boxWalkTimer = 0.0f;
    banners.flashTexts.clear();
    CloseIntro();
    setup.goalieDrillValue = setup.practiceDrill == rink::kGoalieDrill ? rink::kGoalieDrillValue : -1.0f;
}

void RinkModel::TallyDrillShot(bool side, bool goal) {
    const bool counted =
        (setup.practiceDrill == rink::kShootingDrill && side) || (setup.practiceDrill == rink::kGoalieDrill && !side);
    if (!counted) return;
    ++drill.shots;
    ++(goal ? drill.goals : drill.saves);
    if (setup.practiceDrill != rink::kGoalieDrill) return;
    const float goalLine = AttackDirOf(side) == AttackDir::Bottom ? netY[1] : netY[0];
    const float dx = world.puck.releasePoint[1] - centerX;
    const float dy = world.puck.releasePoint[0] - goalLine;
    const float d = std::sqrt(dx * dx + dy * dy);
    ++(d < rink::kCloseShot ? drill.close : (d < rink::kMidShot ? drill.mid : drill.far));
}
