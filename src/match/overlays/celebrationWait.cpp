// The wait at the end of a goal's celebration.
#include "match/overlays/celebrationWait.h"

#include <cmath>
#include <vector>

#include "match/art/skaterPose.h"
#include "match/matchClock.h"
#include "match/overlays/hudPanels.h"
#include "match/rinkModel.h"

namespace rink {
namespace {

// FNV-1a over whole numbers.
class SceneDigest {
public:
    void Add(std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xFFu;
            hash_ *= 1099511628211ull;
        }
    }
    // A position or timer in whole steps; far values saturate rather than overflow.
    void Add(float v, float step) {
        const float q = v / step;
        Add(static_cast<std::int64_t>(std::isfinite(q) ? std::round(std::fmax(-1e15f, std::fmin(1e15f, q))) : 0.0f));
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace

bool CelebrationAwaitsPress(const RinkModel& m) {
    if (!m.celebration.celebrating || m.celebration.celebrationTimer > 0.0f) return false;
    if (m.control.homeCpu && m.control.awayCpu) return false;
    // A goal that decides the game is followed at once by the scene after it.
    if (m.world.clock.gameOver || PeriodDecided(m.world.clock)) return false;
    if (m.lan.netRole == RinkModel::NetRole::Client) return false;
    if (m.intro.introOpen || m.goalies.goalieSubTimer > 0.0f) return false;
    return !m.pause.paused && !m.pause.pauseMenuOpen && !m.pause.screenHold.panelShown &&
           !m.pause.screenHold.replayShown;
}

bool CelebrationHoldsStill(const RinkModel& m) {
    return m.lan.netRole == RinkModel::NetRole::Offline && CelebrationAwaitsPress(m);
}

std::uint64_t CelebrationSceneKey(const RinkModel& m) {
    SceneDigest d;
    d.Add(m.cameraY, 1.0f);
    d.Add(static_cast<std::int64_t>(m.postGame.poseFrame % 2));
    for (const bool side : {false, true}) {
        const OnIceSkater* team = SkatersOf(m.world, side);
        for (int i = 0; i < 5; ++i) {
            const OnIceSkater& s = team[i];
            d.Add(s.pos.x * m.renderScale[0] + m.rinkOffsetX, 1.0f);
            // The sprites stand on the ice by the width's scale, their tags by the height's.
            d.Add(s.pos.y * m.renderScale[0] - m.cameraY, 1.0f);
            d.Add(s.pos.y * m.renderScale[1] - m.cameraY, 1.0f);
            // The cell drawn: a skater at rest shows his first whatever his clock says.
            const SkaterPose pose = ChooseSkaterPose(s.component, s.facing, s.hand, s.fallTimer, true);
            d.Add(static_cast<std::int64_t>(pose.dir));
            d.Add(static_cast<std::int64_t>(pose.flip ? 1 : 0) + (pose.fallen ? 2 : 0));
            d.Add(static_cast<std::int64_t>(pose.moving ? pose.frame : -1));
            // Flashes and falls are drawn by their time left.
            d.Add(s.hitFlash, 1.0f / 60.0f);
            d.Add(s.fadeOut, 1.0f / 60.0f);
            d.Add(s.fallTimer, 1.0f / 60.0f);
        }
    }
    for (const GoalieComponent& g : m.world.skaters.goalies) {
        d.Add(g.x * m.renderScale[0] + m.rinkOffsetX, 1.0f);
        d.Add(g.y * m.renderScale[1] - m.cameraY, 1.0f);
        d.Add(static_cast<std::int64_t>(g.animFrame));
        d.Add(g.saveTimer, 1.0f / 60.0f);
    }
    d.Add(m.world.puck.pos.x * m.renderScale[0], 1.0f);
    d.Add(m.world.puck.pos.y * m.renderScale[1], 1.0f);
    for (const game::Hat& hat : m.celebration.hats) {
        if (hat.landed) continue;  // a landed hat is no longer drawn
        d.Add(hat.x, 1.0f);
        d.Add(hat.y, 1.0f);
        d.Add(hat.tilt, 1.0f);
    }
    for (const hud::FlashShown& f : hud::FlashesShown(m.banners.injuryFlashes, 3)) d.Add(static_cast<std::int64_t>(f.alpha));
    return d.Value();
}

}  // namespace rink
