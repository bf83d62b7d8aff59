// The status banners that hang under the scoreboard, in the order they
// stack, and their end with the period: a banner says what holds while play
// goes on, so none of them outlasts the play it announced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/matchRecords.h"

class RinkModel;

namespace rink {

enum class StatusBannerKind : std::int32_t {
    DelayedOffside = 0,
    Penalty = 1,
    GoalieChange = 2,
};

struct StatusBanner {
    StatusBannerKind kind = StatusBannerKind::Penalty;
    std::string text;
    bool operator==(const StatusBanner&) const = default;
};

// At most this many lines of the latest call hang at once.
inline constexpr std::size_t kPenaltyBannersShown = 6;

// The banners of this frame, top first: "DELAYED OFFSIDE" while the call
// waits in live play (a whistle, a goal or the end of the period is the end
// of it), the lines of the latest call, then the goalie change and its
// reason while their time runs. Empty texts are left out.
std::vector<StatusBanner> StatusBannersOf(const RinkModel& match);

// The period is over: the call lines and the goalie-change banner come down
// with it, and nothing of them comes back in the next period or after the game.
void EndPeriodBanners(MatchBanners& banners);

}  // namespace rink
