// Keeping music and crowd in step with the match: which music track fits
// the moment, the cheer after a home goal, and the ambience loop whose level
// follows the puck, the strength on the ice, excitement and the score.
#include "match/rinkMatchAudio.h"

#include "match/rinkModel.h"
#include "match/overlays/pauseMenu.h"
#include "match/rinkUpdate.h"

#include <algorithm>
#include <cmath>

namespace rink {

void ReconcileMusic(RinkModel& match) {
    const bool overlayShown = match.pause.screenHold.panelShown;
    if (match.postGame.on) {
        if (match.postGame.celebrationTimer > 0.0f || match.celebration.stingTimer > 0.0f) return;
        match.Sound().PlayMusic(rink::kTrackStartOfGame);
        return;
    }
    if (match.celebration.celebrating || match.celebration.stingTimer > 0.0f || match.intro.introOpen) return;
    if (match.world.clock.skatingOff || (match.pause.pauseMenuOpen && match.world.clock.inIntermission)) {
        match.Sound().PlayMusic(rink::kTrackIntermission);
        return;
    }
    if (rink::PauseMenuUp(match) || overlayShown) {
        match.Sound().PlayMusic(rink::kTrackPauseMenu);
        return;
    }
    // Play has no music; only the arena sting breaks the silence.
    match.Sound().HaltMusic();
}

void ReconcileAmbience(RinkModel& match, float dt) {
    const bool overlayShown = match.pause.screenHold.panelShown;
    const bool stopped = rink::PauseMenuUp(match) || overlayShown || match.world.clock.skatingOff ||
                         match.world.clock.inIntermission || match.postGame.on || match.intro.introOpen ||
                         match.setup.practiceDrill != 0;
    const bool quiet = stopped || match.celebration.celebrating;

    // 1. The cheer after a home goal.
    bool cheering = false;
    if (match.crowd.goalCheerTimer > 0.0f) {
        match.crowd.goalCheerTimer -= dt;
        if (match.Sound().LoopChannelSound() != rink::kSfxCrowd) {
            match.crowd.goalCheerTimer = 0.0f;
        } else if (match.crowd.goalCheerTimer <= 0.0f || stopped) {
            const bool ranOut = match.crowd.goalCheerTimer <= 0.0f;
            match.crowd.goalCheerTimer = 0.0f;
            if (!match.celebration.celebrating && !match.postGame.on) match.Sound().HaltLoopChannel();
            if (ranOut) match.crowd.crowdGain = 1.0f;
        } else {
            cheering = true;
            if (!match.celebration.celebrating)
                match.Sound().SetLoopGain(
                    match.crowd.goalCheerTimer >= 2.0f ? 1.0f : 0.32f + 0.34f * match.crowd.goalCheerTimer);
        }
    }

    // 2. The ambience loop, when channel 0 is free for it.
    const auto decibelGain = [&] { return std::pow(10.0f, -18.0f * (1.0f - match.crowd.crowdGain) / 20.0f); };
    if (quiet || cheering) {
        if (match.Sound().LoopChannelSound() == rink::kSfxAmbience) match.Sound().HaltLoopChannel();
    } else if (match.Sound().LoopChannelSound() < 0) {
        match.Sound().SetLoopGain(decibelGain());
        match.Sound().PlayOnLoopChannel(rink::kSfxAmbience, -1);
    }

    // 3. The level the crowd wants.
    match.crowd.crowdExcitement = std::max(0.0f, match.crowd.crowdExcitement - 0.25f * dt);
    const float mid = (match.netY[0] + match.netY[1]) / 2.0f;
    const float half = (match.netY[1] - match.netY[0]) / 2.0f;
    float depth = 0.0f;
    if (half != 0.0f) {
        // Toward the net the home side attacks.
        depth = match.world.clock.homeAttackDir == AttackDir::Top ? (mid - match.world.puck.pos.y) / half
                                                                  : (match.world.puck.pos.y - mid) / half;
        depth = std::clamp(depth, -1.0f, 1.0f);
    }
    float base = 0.3f;
    if (!InStoppage(match.world)) {
        base = 0.35f + depth * depth * (depth > 0.0f ? 0.45f : 0.25f);
        const int home = ServedMinorCount(match.world, true);
        const int away = ServedMinorCount(match.world, false);
        if (home < away) base += 0.1f;
        else if (home > away) base += 0.05f;
    }
    float target = base + 0.22f * match.crowd.crowdExcitement;
    const int lead = match.world.clock.homeScore - match.world.clock.awayScore;
    if (lead < -2) {
        target -= 0.2f;
    } else if (lead > 2) {
        target -= 0.05f;
    } else if (lead >= -1 && lead <= 1) {
        if (match.world.clock.period > match.world.clock.regulationPeriods) {
            target += 0.25f;
        } else if (match.world.clock.period == match.world.clock.regulationPeriods &&
                   match.world.clock.periodLength > 0.0f &&
                   match.world.clock.seconds < match.world.clock.periodLength / 4.0f) {
            target += 0.25f * (1.0f - 4.0f * match.world.clock.seconds / match.world.clock.periodLength);
        }
    }
    target = std::clamp(target, 0.0f, 1.0f);

    // 4. Quick to rise, slow to fall.
    const float tau = target > match.crowd.crowdGain ? 0.6f : 2.5f;
    match.crowd.crowdGain += (target - match.crowd.crowdGain) * std::clamp(dt / tau, 0.0f, 1.0f);

    // 5. Full level is 0 dB, none is -18 dB.
    if (match.Sound().LoopChannelSound() == rink::kSfxAmbience) match.Sound().SetLoopGain(decibelGain());
}

}  // namespace rink
