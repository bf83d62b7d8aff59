// Keeping music and crowd in step with the match: which music track fits
// the moment, the cheer after a home goal, and the ambience loop whose level
// follows the puck, the strength on the ice, excitement and the score.
#include "rink/model/rinkModel.h"
#include "rink/model/overlays/pauseMenu.h"

#include <algorithm>
#include <cmath>

void RinkModel::ReconcileMusic() {
    const bool overlayShown = pause.screenHold.panelShown;
    if (postGame.on) {
        if (postGame.celebrationTimer > 0.0f || celebration.stingTimer > 0.0f) return;
        Sound().PlayMusic(rink::kTrackStartOfGame);
        return;
    }
    if (celebration.celebrating || celebration.stingTimer > 0.0f || intro.introOpen) return;
    if (world.clock.skatingOff || (pause.pauseMenuOpen && world.clock.inIntermission)) {
        Sound().PlayMusic(rink::kTrackIntermission);
        return;
    }
    if (rink::PauseMenuUp(*this) || overlayShown) {
        Sound().PlayMusic(rink::kTrackPauseMenu);
        return;
    }
    // Play has no music; only the arena sting breaks the silence.
    Sound().HaltMusic();
}

void RinkModel::ReconcileAmbience(float dt) {
    const bool overlayShown = pause.screenHold.panelShown;
    const bool stopped = rink::PauseMenuUp(*this) || overlayShown || world.clock.skatingOff ||
                         world.clock.inIntermission || postGame.on || intro.introOpen || setup.practiceDrill != 0;
    const bool quiet = stopped || celebration.celebrating;

    // 1. The cheer after a home goal.
    bool cheering = false;
    if (crowd.goalCheerTimer > 0.0f) {
        crowd.goalCheerTimer -= dt;
        if (Sound().LoopChannelSound() != rink::kSfxCrowd) {
            crowd.goalCheerTimer = 0.0f;
        } else if (crowd.goalCheerTimer <= 0.0f || stopped) {
            const bool ranOut = crowd.goalCheerTimer <= 0.0f;
            crowd.goalCheerTimer = 0.0f;
            if (!celebration.celebrating && !postGame.on) Sound().HaltLoopChannel();
            if (ranOut) crowd.crowdGain = 1.0f;
        } else {
            cheering = true;
            if (!celebration.celebrating)
                Sound().SetLoopGain(crowd.goalCheerTimer >= 2.0f ? 1.0f : 0.32f + 0.34f * crowd.goalCheerTimer);
        }
    }

    // 2. The ambience loop, when channel 0 is free for it.
    const auto decibelGain = [&] { return std::pow(10.0f, -18.0f * (1.0f - crowd.crowdGain) / 20.0f); };
    if (quiet || cheering) {
        if (Sound().LoopChannelSound() == rink::kSfxAmbience) Sound().HaltLoopChannel();
    } else if (Sound().LoopChannelSound() < 0) {
        Sound().SetLoopGain(decibelGain());
        Sound().PlayOnLoopChannel(rink::kSfxAmbience, -1);
    }

    // 3. The level the crowd wants.
    crowd.crowdExcitement = std::max(0.0f, crowd.crowdExcitement - 0.25f * dt);
    const float mid = (netY[0] + netY[1]) / 2.0f;
    const float half = (netY[1] - netY[0]) / 2.0f;
    float depth = 0.0f;
    if (half != 0.0f) {
        // Toward the net the home side attacks.
        depth = world.clock.homeAttackDir == AttackDir::Top ? (mid - world.puck.pos.y) / half
                                                            : (world.puck.pos.y - mid) / half;
        depth = std::clamp(depth, -1.0f, 1.0f);
    }
    float base = 0.3f;
    if (!InStoppage()) {
        base = 0.35f + depth * depth * (depth > 0.0f ? 0.45f : 0.25f);
        const int home = ServedMinorCount(true);
        const int away = ServedMinorCount(false);
        if (home < away) base += 0.1f;
        else if (home > away) base += 0.05f;
    }
    float target = base + 0.22f * crowd.crowdExcitement;
    const int lead = world.clock.homeScore - world.clock.awayScore;
    if (lead < -2) {
        target -= 0.2f;
    } else if (lead > 2) {
        target -= 0.05f;
    } else if (lead >= -1 && lead <= 1) {
        if (world.clock.period > world.clock.regulationPeriods) {
            target += 0.25f;
        } else if (world.clock.period == world.clock.regulationPeriods && world.clock.periodLength > 0.0f &&
                   world.clock.seconds < world.clock.periodLength / 4.0f) {
            target += 0.25f * (1.0f - 4.0f * world.clock.seconds / world.clock.periodLength);
        }
    }
    target = std::clamp(target, 0.0f, 1.0f);

    // 4. Quick to rise, slow to fall.
    const float tau = target > crowd.crowdGain ? 0.6f : 2.5f;
    crowd.crowdGain += (target - crowd.crowdGain) * std::clamp(dt / tau, 0.0f, 1.0f);

    // 5. Full level is 0 dB, none is -18 dB.
    if (Sound().LoopChannelSound() == rink::kSfxAmbience) Sound().SetLoopGain(decibelGain());
}
