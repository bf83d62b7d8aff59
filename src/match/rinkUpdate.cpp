// The match tick: the real time since the last tick, the services every
// tick runs (network, hook, music, crowd, sting, announcer), the gates that
// freeze the match, and the choice of the one mode that runs. Also the
// camera and what the match does by itself when nobody presses a key.
#include "match/rinkUpdate.h"

#include "match/rinkModel.h"

#include <algorithm>

#include "engine/clock.h"
#include "match/replay/replayRecorder.h"
#include "match/lanHost.h"
#include "match/rinkCamera.h"
#include "match/rinkCelebration.h"
#include "match/rinkMatchAudio.h"
#include "match/rinkPeriods.h"
#include "match/rinkUpdateModes.h"
#include "match/rinkUpdatePlay.h"

namespace rink {
namespace {

void RunServices(RinkModel& match, float dt);
void ConsumeInjuryBanners(MatchBanners& banners, float dt, bool takeDown);

}  // namespace
}  // namespace rink

namespace {

constexpr float kMaxStep = 0.05f;

}  // namespace

namespace rink {
namespace {

float StepTime(TickClock& tick) {
    // Unsigned milliseconds: a clock that went backwards wraps to a huge
    // step, which the cap turns into a slow-down like any stall.
    const std::uint32_t now = norvik::ActiveClock().TicksMs();
    const std::uint32_t elapsed = now - tick.lastTicks;
    const float dt = std::min(static_cast<float>(elapsed) / 1000.0f, kMaxStep);
    tick.lastTicks = norvik::ActiveClock().TicksMs();
    return dt;
}

}  // namespace
}  // namespace rink

void RinkModel::Tick() {
    const float dt = rink::StepTime(tick);
    tick.lastStep = dt;
    // The screen plays the replay viewer by the same step.
    if (pause.screenHold.replayShown) return;
    rink::RunServices(*this, dt);

    const bool blocked = pause.screenHold.panelShown || pause.screenHold.questionOpen;
    if (control.homeCpu && control.awayCpu && pause.pauseMenuOpen && world.clock.inIntermission) {
        // Computer against computer starts the next period by itself unless
        // somebody touched the menu; a panel or prompt only holds the count.
        if (!world.clock.intermissionTouched && !blocked && world.clock.intermissionTimer > 0.0f) {
            world.clock.intermissionTimer -= dt;
            if (world.clock.intermissionTimer <= 0.0f) rink::StartNextPeriod(*this);
        }
        return;
    }
    if (pause.pauseMenuOpen && world.clock.inIntermission) return;
    if (intro.introOpen || pause.paused || pause.pauseMenuOpen || pause.pauseRequester != -1 ||
        pause.screenHold.panelShown)
        return;

    rink::RecordReplayFrame(*this, dt);
    // A joiner's lines over the ice are the host's: they fade here, and come
    // down when the host's list says so.
    rink::ConsumeInjuryBanners(banners, dt, !lan.hostSendsFlashes);
    if (celebration.celebrating) {
        rink::TickCelebration(*this, dt);
    } else if (postGame.on) {
        rink::TickPostGame(*this, dt);
    } else if (world.clock.skatingOff) {
        rink::TickSkateOff(*this, dt);
    } else {
        rink::TickPlay(*this, dt);
    }
}

namespace rink {
namespace {

void RunServices(RinkModel& match, float dt) {
    rink::NetTick(match, dt);
    if (match.setup.config.tickHook) match.setup.config.tickHook();
    ReconcileMusic(match);
    ReconcileAmbience(match, dt);
    if (match.celebration.stingTimer > 0.0f) {
        match.celebration.stingTimer -= dt;
        if (match.celebration.stingTimer <= 0.0f) {
            match.celebration.stingTimer = 0.0f;
            match.Sound().EndArenaSting();
        }
    }
    match.Sound().ServiceAnnouncer();
    const std::int32_t self = match.lan.netRole == RinkModel::NetRole::Host ? 0 : match.lan.localPeerId;
    if (match.pause.paused && match.pause.pauseRequester != self) match.pause.pausedSeconds += dt;
}

void ConsumeInjuryBanners(MatchBanners& banners, float dt, bool takeDown) {
    // Several short banners can run out within one tick.
    float left = dt;
    while (left > 0.0f && !banners.injuryFlashes.empty()) {
        ui::FlashEntry& first = banners.injuryFlashes.front();
        if (first.secondsLeft > left || !takeDown) {
            first.secondsLeft = std::max(0.0f, first.secondsLeft - left);
            return;
        }
        left -= first.secondsLeft;
        banners.injuryFlashes.erase(banners.injuryFlashes.begin());
    }
}

}  // namespace
}  // namespace rink

namespace rink {

bool InStoppage(const MatchWorld& world) {
    return world.clock.faceoffTimer > 0.0f || world.officiating.boxWalkPhase != BoxWalkPhase::None;
}

}  // namespace rink

namespace rink {

void UpdateCamera(RinkModel& match) { rink::UpdateCameraOn(match, match.world.puck.pos.y); }

}  // namespace rink

namespace rink {

void UpdateCameraOn(RinkModel& match, float y) {
    match.cameraY = CameraScrollFor(match, static_cast<float>(match.setup.screenHeight), y);
}

void ApplyUnattendedRules(RinkModel& match) {
    // The order of the input routing: the board, a waiting goalie change,
    // the replay viewer and an open panel each keep the frame to themselves.
    if (match.intro.introOpen || match.goalies.goalieSubTimer > 0.0f || match.pause.screenHold.replayShown ||
        match.pause.screenHold.panelOpen)
        return;
    const bool bothCpu = match.control.homeCpu && match.control.awayCpu;
    if (match.celebration.celebrating) {
        if (match.celebration.celebrationTimer <= 0.0f && (bothCpu || match.world.clock.gameOver))
            EndGoalCelebration(match);
        return;
    }
    if (match.postGame.on && !match.pause.gameOverMenuOpen && bothCpu && match.postGame.celebrationTimer <= 0.0f &&
        match.postGame.holdTimer <= 0.0f)
        match.pause.gameOverMenuOpen = true;
}

void ApplyAttendedRules(RinkModel& match) {
    if (match.intro.introOpen || match.goalies.goalieSubTimer > 0.0f || match.pause.screenHold.replayShown ||
        match.pause.screenHold.panelOpen)
        return;
    if (match.celebration.celebrating) {
        if (match.celebration.celebrationTimer <= 0.0f) EndGoalCelebration(match);
        return;
    }
    if (match.pause.pauseMenuOpen && match.world.clock.inIntermission) {
        StartNextPeriod(match);
        return;
    }
    if (match.postGame.on && !match.pause.gameOverMenuOpen && match.postGame.celebrationTimer <= 0.0f &&
        match.postGame.holdTimer <= 0.0f)
        match.pause.gameOverMenuOpen = true;
}

}  // namespace rink
