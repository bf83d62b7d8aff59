// The tick's modes outside play: the goal celebration (thrown hats, the pose
// clock, teammates ringing the scorer), the post-game scene and the skate-off
// at the end of a period, with the skate to the benches they share.
#include "match/rinkUpdateModes.h"

#include "match/rinkModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "match/ai/steering.h"
#include "match/rinkUpdate.h"
#include "match/skating.h"
#include "match/rinkPeriods.h"

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kHatGravity = 760.0f;  // screen pixels per second squared
constexpr float kHatFlight = 1.6f;     // seconds before a hat lands

using rink::SteerToward;

}  // namespace

namespace rink {
namespace {

void AdvancePose(PostGameState& postGame, float dt) {
    postGame.poseTimer += dt;
    if (postGame.poseTimer >= 0.35f) {
        postGame.poseTimer -= 0.35f;
        postGame.poseFrame = postGame.poseFrame == 0 ? 1 : 0;
    }
}

}  // namespace
}  // namespace rink

namespace rink {

void TickCelebration(RinkModel& match, float dt) {
    // Once its time has run the cheering is over: a match that waits for the
    // person's press to play on holds its picture still, the scorer in his
    // pose and his team-mates gliding to a stop, rather than dancing on.
    const bool cheering = match.celebration.celebrationTimer > 0.0f;
    if (match.celebration.celebrationTimer > 0.0f) match.celebration.celebrationTimer -= dt;
    if (dt > 0.0f) {
        const float w = static_cast<float>(match.setup.screenWidth);
        const float h = static_cast<float>(match.setup.screenHeight);
        for (game::Hat& hat : match.celebration.hats) {
            if (hat.landed) continue;
            hat.vy += kHatGravity * dt;
            hat.age += dt;
            hat.x += hat.vx * dt;
            hat.y += hat.vy * dt;
            // A hat in flight stays inside the view; once it lands it stays put.
            hat.x = std::clamp(hat.x, 0.0f, std::max(0.0f, w));
            hat.y = std::clamp(hat.y, 0.0f, std::max(0.0f, h));
            if (hat.age >= kHatFlight) {
                hat.vx = 0.0f;
                hat.vy = 0.0f;
                hat.landed = true;
            }
        }
    }
    if (cheering) AdvancePose(match.postGame, dt);

    const bool ring = match.celebration.scorerIndex >= 0 && match.celebration.scorerIndex <= 4;
    if (ring && !cheering) {
        OnIceSkater* team = SkatersOf(match.world, match.celebration.scorerSide);
        for (int i = 0; i < 5; ++i)
            if (i != match.celebration.scorerIndex && !IsBoxed(match, match.celebration.scorerSide, i))
                rink::StepSkater(match, team[i], glm::vec2(0.0f), dt, 0.5f);
    } else if (ring) {
        // Teammates gather in a ring 40 units around the scorer, each taking
        // the ring place that keeps their order around him.
        OnIceSkater* team = SkatersOf(match.world, match.celebration.scorerSide);
        const glm::vec2 centre = team[match.celebration.scorerIndex].pos;
        std::vector<int> ring;
        std::vector<float> angle;
        for (int i = 0; i < 5; ++i) {
            if (i == match.celebration.scorerIndex || IsBoxed(match, match.celebration.scorerSide, i)) continue;
            const glm::vec2 d = team[i].pos - centre;
            ring.push_back(i);
            angle.push_back(std::atan2(d.y, d.x));
        }
        const int n = static_cast<int>(ring.size());
        std::vector<glm::vec2> spots(ring.size());
        for (int a = 0; a < n; ++a) {
            int rank = 0;
            for (int b = 0; b < n; ++b)
                if (b != a && (angle[b] < angle[a] || (angle[b] == angle[a] && ring[b] < ring[a]))) ++rank;
            const float theta = static_cast<float>(rank) * kTwoPi / static_cast<float>(n);
            spots[a] = centre + 40.0f * glm::vec2(std::cos(theta), std::sin(theta));
        }
        for (int a = 0; a < n; ++a) {
            OnIceSkater& s = team[ring[a]];
            rink::StepSkater(match, s, SteerToward(s.pos, spots[a], 10.0f), dt, 0.5f);
        }
    }
    rink::UpdateCamera(match);
}

void TickPostGame(RinkModel& match, float dt) {
    if (match.postGame.celebrationTimer > 0.0f) {
        match.postGame.celebrationTimer -= dt;
    } else if (match.postGame.holdTimer > 0.0f) {
        match.postGame.holdTimer -= dt;
    }
    AdvancePose(match.postGame, dt);
    DrivePostGameSkaters(match, dt);
    if (match.postGame.winnersCelebrate) {
        UpdateCameraOn(match, WinnersGatheringPoint(match).y);
        return;
    }
    rink::UpdateCamera(match);
}

void TickSkateOff(RinkModel& match, float dt) {
    match.world.clock.skateOffTimer -= dt;
    SkateToBench(match, dt);
    if (match.world.clock.skateOffTimer <= 0.0f) {
        match.world.clock.skatingOff = false;
        // A client's intermission menu belongs to the host.
        if (match.lan.netRole != RinkModel::NetRole::Client) match.pause.pauseMenuOpen = true;
        match.world.clock.inIntermission = true;
        if (match.control.homeCpu && match.control.awayCpu) match.world.clock.intermissionTimer = 15.0f;
    }
    rink::UpdateCamera(match);
}

void SkateToBench(RinkModel& match, float dt) {
    SkateTeamToBench(match, true, dt);
    SkateTeamToBench(match, false, dt);
}

void SkateTeamToBench(RinkModel& match, bool side, float dt) {
    OnIceSkater* team = SkatersOf(match.world, side);
    for (int i = 0; i < 5; ++i)
        if (!IsBoxed(match, side, i))
            rink::StepSkater(match, team[i], SteerToward(team[i].pos, rink::BenchSpot(match, side, i), 6.0f), dt, 1.0f);
}

}  // namespace rink

namespace rink {

glm::vec2 BenchSpot(const RinkGeometry& geometry, bool side, int slot) {
    const float s = side ? -1.0f : 1.0f;
    return {geometry.benchLineX - 8.0f, geometry.centerY + s * (30.0f + 17.0f * static_cast<float>(slot))};
}

}  // namespace rink
