// The deadline day's clock, feed and texts.
#include "screens/market/deadlineDayModel.h"

#include <algorithm>
#include <utility>

#include "engine/utf8Text.h"
#include "ui/textFormat.h"

namespace {

int32_t Clamped(int32_t slot) { return std::clamp<int32_t>(slot, 0, 23); }

}  // namespace

DeadlineDayModel::DeadlineDayModel(DeadlineDayResult result, std::function<std::string(const std::string&)> clubName)
    : result_(std::move(result)), clubName_(std::move(clubName)) {
    // The reveal walks the deals in order and stops at the first one not yet
    // due: a deal outside the day must not hold back those after it.
    std::stable_sort(result_.deals.begin(), result_.deals.end(), [](const DeadlineDeal& a, const DeadlineDeal& b) {
        return Clamped(a.hour) < Clamped(b.hour);
    });
}

bool DeadlineDayModel::Update() {
    if (phase_ != kRunning) return false;
    if (++ticks_ < kTicksPerStep) return false;
    ticks_ = 0;
    RevealThrough(step_);
    if (step_ < kLastStep) {
        ++step_;
        return true;
    }
    RevealThrough(kLastStep);
    phase_ = kBuzzer;
    return true;
}

void DeadlineDayModel::RevealThrough(int32_t step) {
    while (next_ < result_.deals.size() && Clamped(result_.deals[next_].hour) <= step) {
        const DeadlineDeal& d = result_.deals[next_];
        FeedRow row{TimeOfSlot(d.hour),
                    clubName_ ? clubName_(d.partner) : d.partner,
                    ShortPlayerName(d.initiatorGives),
                    clubName_ ? clubName_(d.initiator) : d.initiator,
                    ShortPlayerName(d.partnerGives),
                    d.partnerStatus,
                    d.initiatorStatus};
        feed_.insert(feed_.begin(), std::move(row));
        ++next_;
    }
}

void DeadlineDayModel::SkipToBuzzer() {
    RevealThrough(kLastStep);
    phase_ = kBuzzer;
    step_ = kLastStep;
}

DeadlineDayOutcome DeadlineDayModel::Handle(const FrameButtons& keys) {
    DeadlineDayOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    switch (phase_) {
        case kIntro:
            if (keys.confirm)
                phase_ = kRunning;
            else if (keys.back)
                SkipToBuzzer();
            break;
        case kRunning:
        case kStopped:
            if (keys.menu) {
                ticks_ = 0;
                phase_ = phase_ == kRunning ? kStopped : kRunning;
                break;
            }
            if (phase_ == kRunning && (keys.confirm || keys.back)) {
                SkipToBuzzer();
            } else if (phase_ == kStopped) {
                if (keys.confirm)
                    out.openTrades = true;
                else if (keys.back)
                    SkipToBuzzer();
            }
            break;
        case kBuzzer:
            out.pop = keys.confirm || keys.back;
            break;
    }
    return out;
}

std::string DeadlineDayModel::TimeOfSlot(int32_t slot) {
    const int64_t minute = 420 + 20 * int64_t{std::max<int32_t>(slot, 0)};
    int64_t hour = minute / 60;
    const char* suffix = minute <= 719 ? "AM" : "PM";
    if (minute >= 780) hour -= 12;
    const int64_t past = minute % 60;
    return std::to_string(hour) + ":" + (past < 10 ? "0" : "") + std::to_string(past) + " " + suffix;
}

std::string DeadlineDayModel::ShortPlayerName(const std::string& name) {
    const size_t blank = name.find(' ');
    if (blank == std::string::npos || blank == 0) return name;
    return name.substr(0, norvik::Utf8CharLength(name, 0)) + ". " + name.substr(blank + 1);
}

std::string DeadlineDayModel::ClockText() const {
    if (phase_ == kBuzzer) return "3:00 PM - THE BUZZER";
    return TimeOfSlot(std::clamp<int32_t>(step_, 0, 23));
}

std::string DeadlineDayModel::CountText() const {
    const size_t n = result_.deals.size();
    return std::to_string(n) + (n == 1 ? " DEAL" : " DEALS") + " ON THE DAY";
}

std::string DeadlineDayModel::CountsLine() const {
    return std::to_string(result_.buyers) + " BUYING   " + std::to_string(result_.sellers) + " SELLING   " +
           std::to_string(result_.quiet) + " STANDING PAT";
}

std::string DeadlineDayModel::EmptyFeedText() const {
    if (!feed_.empty()) return "";
    return phase_ == kBuzzer ? "NOT A SINGLE DEAL. A QUIET DEADLINE." : "NOTHING YET. THE PHONES ARE STILL COLD.";
}

std::string DeadlineDayModel::KeyLine() const {
    switch (phase_) {
        case kRunning: return "START  STOP THE CLOCK   A  SKIP TO THE BUZZER";
        case kStopped: return "A  MAKE A TRADE   START  RESUME THE CLOCK   B  SKIP TO THE BUZZER";
        case kBuzzer: return "A  BACK TO THE HUB";
        default: return "";
    }
}

int DeadlineFeedLayout::CellRoom(int column) const {
    if (column < 0 || column > 4) return 0;
    const int next = column == 4 ? endX : columnX[column + 1];
    return next - columnX[column] - margin;
}

DeadlineFeedLayout DeadlineFeedLayoutFor(int width, int height) {
    static constexpr float kStarts[5] = {0.03f, 0.1247f, 0.3506f, 0.5016f, 0.7275f};
    DeadlineFeedLayout l;
    l.top = height / 4;
    l.rowHeight = ui::Scaled(26, height);
    l.visibleRows = l.rowHeight > 0 ? (height - height / 6 - height / 4) / l.rowHeight : 0;
    for (int i = 0; i < 5; ++i) l.columnX[i] = static_cast<int>(static_cast<float>(width) * kStarts[i]);
    l.endX = static_cast<int>(static_cast<float>(width) * 0.95f);
    l.margin = ui::Scaled(8, height);
    return l;
}
