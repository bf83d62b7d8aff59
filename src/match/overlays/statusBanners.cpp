// The status banners of a frame and their end with the period.
#include "match/overlays/statusBanners.h"

#include "match/rinkModel.h"
#include "match/rinkUpdate.h"

namespace rink {
namespace {

// The puck is in play: no whistle has stopped it, no goal is cheered, and
// the period still runs.
bool PlayIsLive(const RinkModel& m) {
    const MatchClock& clock = m.world.clock;
    return !m.celebration.celebrating && !m.postGame.on && !clock.gameOver && !clock.skatingOff &&
           !clock.inIntermission && !InStoppage(m.world) && m.world.officiating.fightPhase == FightPhase::None;
}

}  // namespace

std::vector<StatusBanner> StatusBannersOf(const RinkModel& m) {
    std::vector<StatusBanner> out;
    const auto add = [&out](StatusBannerKind kind, const std::string& text) {
        if (!text.empty()) out.push_back(StatusBanner{kind, text});
    };
    if (m.world.officiating.delayedOffside >= 0 && PlayIsLive(m)) add(StatusBannerKind::DelayedOffside, "DELAYED OFFSIDE");
    for (std::size_t i = 0; i < m.banners.flashTexts.size() && i < kPenaltyBannersShown; ++i)
        add(StatusBannerKind::Penalty, m.banners.flashTexts[i]);
    if (m.banners.goalieChangeSeconds > 0.0f) {
        add(StatusBannerKind::GoalieChange, m.banners.goalieChangeText);
        add(StatusBannerKind::GoalieChange, m.banners.goalieChangeReason);
    }
    return out;
}

void EndPeriodBanners(MatchBanners& banners) {
    banners.flashTexts.clear();
    banners.goalieChangeSeconds = 0.0f;
}

}  // namespace rink
