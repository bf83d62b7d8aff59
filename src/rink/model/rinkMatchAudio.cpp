// Keeping music and crowd in step with the match: which music track fits
// the moment, the cheer after a home goal, and the ambience loop whose level
// follows the puck, the strength on the ice, excitement and the score.
#include "rink/model/rinkModel.h"

#include <algorithm>
#include <cmath>

void RinkModel::ReconcileMusic() {
    const bool overlayShown = screenHold.panelShown;
    if (postGame.on) {
        if (postGame.celebrationTimer > 0.0f || stingTimer > 0.0f) return;
        Sound().PlayMusic(rink::kTrackStartOfGame);
        return;
    }
    if (celebrating || stingTimer > 0.0f || introOpen) return;
    if (world.clock.skatingOff || (pauseMenuOpen && world.clock.inIntermission)) {
        Sound().PlayMusic(rink::kTrackIntermission);
        return;
    }
    if (PauseMenuUp() || overlayShown) {
        Sound().PlayMusic(rink::kTrackPauseMenu);
        return;
    }
    // Play has no music; only the arena sting breaks the silence.
    Sound().HaltMusic();
}

void RinkModel::ReconcileAmbience(float dt) {
    const bool overlayShown = screenHold.panelShown;
    const bool stopped = PauseMenuUp() || overlayShown || world.clock.skatingOff || world.clock.inIntermission ||
                         postGame.on || introOpen || practiceDrill != 0;
    const bool quiet = stopped || celebrating;

    // 1. The cheer after a home goal.
    bool cheering = false;
    if (goalCheerTimer > 0.0f) {
        goalCheerTimer -= dt;
        if (Sound().LoopChannelSound() != rink::kSfxCrowd) {
            goalCheerTimer = 0.0f;
        } else if (goalCheerTimer <= 0.0f || stopped) {
            const bool ranOut = goalCheerTimer <= 0.0f;
            goalCheerTimer = 0.0f;
            if (!celebrating && !postGame.on) Sound().HaltLoopChannel();
            if (ranOut) crowdGain = 1.0f;
        } else {
            cheering = true;
            if (!celebrating) Sound().SetLoopGain(goalCheerTimer >= 2.0f ? 1.0f : 0.32f + 0.34f * goalCheerTimer);
        }
    }

    // 2. The ambience loop, when channel 0 is free for it.
    const auto decibelGain = [&] { return std::pow(10.0f, -18.0f * (1.0f - crowdGain) / 20.0f); };
    if (quiet || cheering) {
        if (Sound().LoopChannelSound() == rink::kSfxAmbience) Sound().HaltLoopChannel();
    } else if (Sound().LoopChannelSound() < 0) {
        Sound().SetLoopGain(decibelGain());
        Sound().PlayOnLoopChannel(rink::kSfxAmbience, -1);
    }

    // 3. The level the crowd wants.
    crowdExcitement = std::max(0.0f, crowdExcitement - 0.25f * dt);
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
    float target = base + 0.22f * crowdExcitement;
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
    const float tau = target > crowdGain ? 0.6f : 2.5f;
    crowdGain += (target - crowdGain) * std::clamp(dt / tau, 0.0f, 1.0f);

    // 5. Full level is 0 dB, none is -18 dB.
    if (Sound().LoopChannelSound() == rink::kSfxAmbience) Sound().SetLoopGain(decibelGain());
}
