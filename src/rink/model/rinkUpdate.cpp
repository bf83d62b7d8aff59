// The match tick: the real time since the last tick, the services every
// tick runs (network, hook, music, crowd, sting, announcer), the gates that
// freeze the match, and the choice of the one mode that runs. Also the
// camera and what the match does by itself when nobody presses a key.
#include "rink/model/rinkUpdate.h"

#include "rink/model/rinkModel.h"

#include <algorithm>

#include "engine/clock.h"
#include "rink/model/replay/replayRecorder.h"
#include "rink/model/lanHost.h"

namespace {

constexpr float kMaxStep = 0.05f;

}  // namespace

float RinkModel::StepTime() {
    // Unsigned milliseconds: a clock that went backwards wraps to a huge
    // step, which the cap turns into a slow-down like any stall.
    const std::uint32_t now = norvik::ActiveClock().TicksMs();
    const std::uint32_t elapsed = now - tick.lastTicks;
    const float dt = std::min(static_cast<float>(elapsed) / 1000.0f, kMaxStep);
    tick.lastTicks = norvik::ActiveClock().TicksMs();
    return dt;
}

void RinkModel::Tick() {
    const float dt = StepTime();
    tick.lastStep = dt;
    // The screen plays the replay viewer by the same step.
    if (pause.screenHold.replayShown) return;
    RunServices(dt);

    const bool blocked = pause.screenHold.panelShown || pause.screenHold.questionOpen;
    if (control.homeCpu && control.awayCpu && pause.pauseMenuOpen && world.clock.inIntermission) {
        // Computer against computer starts the next period by itself unless
        // somebody touched the menu; a panel or prompt only holds the count.
        if (!world.clock.intermissionTouched && !blocked && world.clock.intermissionTimer > 0.0f) {
            world.clock.intermissionTimer -= dt;
            if (world.clock.intermissionTimer <= 0.0f) StartNextPeriod();
        }
        return;
    }
    if (pause.pauseMenuOpen && world.clock.inIntermission) return;
    if (intro.introOpen || pause.paused || pause.pauseMenuOpen || pause.pauseRequester != -1 ||
        pause.screenHold.panelShown)
        return;

    rink::RecordReplayFrame(*this, dt);
    ConsumeInjuryBanners(dt);
    if (celebration.celebrating) {
        TickCelebration(dt);
    } else if (postGame.on) {
        TickPostGame(dt);
    } else if (world.clock.skatingOff) {
        TickSkateOff(dt);
    } else {
        TickPlay(dt);
    }
}

void RinkModel::RunServices(float dt) {
    rink::NetTick(*this, dt);
    if (setup.config.tickHook) setup.config.tickHook();
    ReconcileMusic();
    ReconcileAmbience(dt);
    if (celebration.stingTimer > 0.0f) {
        celebration.stingTimer -= dt;
        if (celebration.stingTimer <= 0.0f) {
            celebration.stingTimer = 0.0f;
            Sound().EndArenaSting();
        }
    }
    Sound().ServiceAnnouncer();
    const std::int32_t self = lan.netRole == NetRole::Host ? 0 : lan.localPeerId;
    if (pause.paused && pause.pauseRequester != self) pause.pausedSeconds += dt;
}

void RinkModel::ConsumeInjuryBanners(float dt) {
    // Several short banners can run out within one tick.
    float left = dt;
    while (left > 0.0f && !banners.injuryFlashes.empty()) {
        ui::FlashEntry& first = banners.injuryFlashes.front();
        if (first.secondsLeft > left) {
            first.secondsLeft -= left;
            return;
        }
        left -= first.secondsLeft;
        banners.injuryFlashes.erase(banners.injuryFlashes.begin());
    }
}

bool RinkModel::InStoppage() const {
    return world.clock.faceoffTimer > 0.0f || world.officiating.boxWalkPhase != BoxWalkPhase::None;
}

namespace rink {

void UpdateCamera(RinkModel& match) { match.UpdateCameraOn(match.world.puck.pos.y); }

}  // namespace rink

void RinkModel::UpdateCameraOn(float y) {
    const float view = static_cast<float>(setup.screenHeight);
    // The lower bound wins when the rink image is shorter than the view.
    cameraY = std::max(0.0f, std::min(rinkPixelHeight - view, y * renderScale[1] - view / 2.0f));
}

void RinkModel::ApplyUnattendedRules() {
    // The order of the input routing: the board, a waiting goalie change,
    // the replay viewer and an open panel each keep the frame to themselves.
    if (intro.introOpen || goalies.goalieSubTimer > 0.0f || pause.screenHold.replayShown || pause.screenHold.panelOpen)
        return;
    const bool bothCpu = control.homeCpu && control.awayCpu;
    if (celebration.celebrating) {
        if (celebration.celebrationTimer <= 0.0f && (bothCpu || world.clock.gameOver)) EndGoalCelebration();
        return;
    }
    if (postGame.on && !pause.gameOverMenuOpen && bothCpu && postGame.celebrationTimer <= 0.0f &&
        postGame.holdTimer <= 0.0f)
        pause.gameOverMenuOpen = true;
}
