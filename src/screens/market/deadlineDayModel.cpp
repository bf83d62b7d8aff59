// The deadline day's clock, feed and texts.
#include "screens/market/deadlineDayModel.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/utf8Text.h"
#include "franchise/franchise.h"
#include "ui/textFormat.h"
#include "ui/tradeDeals.h"

namespace {

// Merges the computer desks' deals with the day's other trades into one list ordered by slot, then
// plays that list into a feed as a frame-driven clock advances. The constructor builds and sorts
// the list, Update and Handle move the phase and the step, and RevealThrough turns the deals that
// are due into feed rows. An index, next_, splits the list into deals shown and deals to come, and
// whatever inserts or reveals a deal must keep it in step. The text methods only read this state,
// and the two free functions at the end supply the table's geometry and the day's trade entries.
int32_t Clamped(int32_t slot) { return std::clamp<int32_t>(slot, 0, 23); }

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

}  // namespace

DeadlineDayModel::DeadlineDayModel(DeadlineDayResult result, std::function<std::string(const std::string&)> clubName,
                                   DayTrades dayTrades)
    : result_(std::move(result)), clubName_(std::move(clubName)), dayTrades_(std::move(dayTrades)) {
    // NewTrades reads result_.deals to learn which trades are already there, so the desk deals
    // must be in place before it runs. Its trades go in behind them, and the stable sort then
    // keeps desk deals ahead of other trades within one slot.
    for (DeadlineDeal& deal : NewTrades(-1)) result_.deals.push_back(std::move(deal));
    // The reveal walks the deals in order and stops at the first one not yet
    // due: a deal outside the day must not hold back those after it.
    std::stable_sort(result_.deals.begin(), result_.deals.end(), [](const DeadlineDeal& a, const DeadlineDeal& b) {
        return Clamped(a.hour) < Clamped(b.hour);
    });
}

std::vector<DeadlineDeal> DeadlineDayModel::NewTrades(int32_t slot) {
    std::vector<DeadlineDeal> added;
    if (!dayTrades_) return added;
    const std::vector<Transaction> entries = dayTrades_();
    // These point into entries, which must stay alive and unchanged while the grouping reads them.
    std::vector<const Transaction*> pointers;
    for (const Transaction& t : entries)
        if (t.tradeId >= 1) pointers.push_back(&t);
    std::vector<ui::TradeDeal> trades = ui::GroupTradeDeals(pointers);
    std::sort(trades.begin(), trades.end(),
              [](const ui::TradeDeal& a, const ui::TradeDeal& b) { return a.tradeId < b.tradeId; });
    std::map<int32_t, int32_t> hours;  // the deals' trade ids and hours
    for (const DeadlineDeal& deal : result_.deals)
        if (deal.tradeId >= 1) hours.emplace(deal.tradeId, deal.hour);
    // Walking in trade-id order carries the hour of the last known deal forward. With known deals
    // 4 at slot 6 and 9 at slot 12, new trades 2, 5 and 11 get slots 0, 6 and 12 when the slot
    // argument is negative.
    int32_t hour = 0;
    for (const ui::TradeDeal& trade : trades) {
        if (const auto known = hours.find(trade.tradeId); known != hours.end()) {
            hour = known->second;
            continue;
        }
        // What club A gave went to club B, and the other way round.
        added.push_back(DeadlineDeal{slot >= 0 ? slot : hour, trade.clubA, trade.clubB, Joined(trade.toB),
                                     Joined(trade.toA), "", "", false, trade.tradeId});
        // Recording the id at once keeps a trade from being added twice in the same pass.
        hours.emplace(trade.tradeId, added.back().hour);
    }
    return added;
}

void DeadlineDayModel::TakeInNewTrades() {
    // The clock stood at step s, every deal up to slot s - 1 shown: one made
    // now is the next in line, shown at once at the clock's own time.
    for (DeadlineDeal& deal : NewTrades(std::clamp<int32_t>(step_, 0, 23))) {
        // Inserting at next_ keeps the list sorted, since what is left behind that point is due at
        // this step or later. With step_ 5 and next_ 3, two new trades land at indexes 3 and 4,
        // read 8:40 AM, and leave next_ at 5, so RevealThrough does not show them again.
        result_.deals.insert(result_.deals.begin() + static_cast<std::ptrdiff_t>(next_), deal);
        Reveal(deal);
        ++next_;
    }
}

bool DeadlineDayModel::Update() {
    if (phase_ != kRunning) return false;
    if (++ticks_ < kTicksPerStep) return false;
    ticks_ = 0;
    // A slot's deals appear when its 50 frames are over, not when they begin, so the reveal comes
    // before the step moves on. Steps 0 to 24 take 25 times 50, or 1250, running frames to reach
    // the buzzer.
    RevealThrough(step_);
    if (step_ < kLastStep) {
        ++step_;
        return true;
    }
    RevealThrough(kLastStep);
    phase_ = kBuzzer;
    return true;
}

// The partner fills the club B columns, so what the initiator gives is what club B gets. Without a
// clubName function the club's own string is shown.
void DeadlineDayModel::Reveal(const DeadlineDeal& d) {
    FeedRow row{TimeOfSlot(d.hour),
                clubName_ ? clubName_(d.partner) : d.partner,
                ShortPlayerNames(d.initiatorGives),
                clubName_ ? clubName_(d.initiator) : d.initiator,
                ShortPlayerNames(d.partnerGives),
                d.partnerStatus,
                d.initiatorStatus};
    feed_.insert(feed_.begin(), std::move(row));
}

void DeadlineDayModel::RevealThrough(int32_t step) {
    // Since next_ only moves forward, repeating a step or passing a lower one adds nothing. The
    // clamp lets a deal at slot 30 come due with slot 23.
    while (next_ < result_.deals.size() && Clamped(result_.deals[next_].hour) <= step) {
        Reveal(result_.deals[next_]);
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
                // Stopping or resuming drops the frames already counted, so the current step
                // starts again with its full 50. The break also makes Start win over A or B
                // pressed in the same frame.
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
    // Minutes since midnight, in 64 bits so that a huge slot cannot overflow. Slot 15 gives 720,
    // which is 12:00 PM, and slot 18 gives 780, the first minute from which 12 is taken off, so it
    // reads 1:00 PM.
    const int64_t minute = 420 + 20 * int64_t{std::max<int32_t>(slot, 0)};
    int64_t hour = minute / 60;
    const char* suffix = minute <= 719 ? "AM" : "PM";
    if (minute >= 780) hour -= 12;
    const int64_t past = minute % 60;
    return std::to_string(hour) + ":" + (past < 10 ? "0" : "") + std::to_string(past) + " " + suffix;
}

std::string DeadlineDayModel::ShortPlayerName(const std::string& name) {
    const size_t blank = name.find(' ');
    if (blank == std::string::npos || blank == 0 || (name[0] >= '0' && name[0] <= '9')) return name;
    // Only the first word is cut, so "JEAN LUC ROY" becomes "J. LUC ROY".
    return name.substr(0, norvik::Utf8CharLength(name, 0)) + ". " + name.substr(blank + 1);
}

std::string DeadlineDayModel::ShortPlayerNames(const std::string& names) {
    if (names.empty()) return "--";
    std::string shown;
    size_t from = 0;
    while (true) {
        // This undoes the ", " that Joined puts between names. In "JOHN SMITH, ADAM LEE" the comma
        // is at 10, the next name starts at 12, and the result is "J. SMITH, A. LEE".
        const size_t comma = names.find(", ", from);
        shown += ShortPlayerName(names.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        shown += ", ";
        from = comma + 2;
    }
    return shown;
}

std::string DeadlineDayModel::ClockText() const {
    if (phase_ == kBuzzer) return "3:00 PM - THE BUZZER";
    // Step 24 has no slot of its own, so the clock stays at 2:40 PM through the last two steps.
    return TimeOfSlot(std::clamp<int32_t>(step_, 0, 23));
}

std::string DeadlineDayModel::CountText() const {
    // Counts the whole day's list, including deals the feed has not reached yet.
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

std::vector<std::string> DeadlineDayModel::KeyHints() const {
    switch (phase_) {
        case kRunning: return {"START  STOP THE CLOCK", "A  SKIP TO THE BUZZER"};
        case kStopped: return {"A  MAKE A TRADE", "START  RESUME THE CLOCK", "B  SKIP TO THE BUZZER"};
        case kBuzzer: return {"A  BACK TO THE HUB"};
        // The intro gets no hints here; its screen draws its own prompt.
        default: return {};
    }
}

std::string DeadlineDayModel::KeyLine(ui::PadBrand brand) const { return ui::HintRowText(KeyHints(), brand); }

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
    // The rows fill what is left between the top quarter and the bottom sixth. At 1080 that is
    // 1080 - 180 - 270 = 630, and 26-pixel rows fit 24 times. A row height of 0 gives no rows
    // instead of a division by zero.
    l.visibleRows = l.rowHeight > 0 ? (height - height / 6 - height / 4) / l.rowHeight : 0;
    for (int i = 0; i < 5; ++i) l.columnX[i] = static_cast<int>(static_cast<float>(width) * kStarts[i]);
    l.endX = static_cast<int>(static_cast<float>(width) * 0.95f);
    l.margin = ui::Scaled(8, height);
    return l;
}

std::vector<Transaction> TradesOfTheDay(const Franchise& franchise, int32_t seasonYear, int32_t day,
                                        const TradeArchiveReader& archive) {
    std::vector<Transaction> entries;
    if (franchise.runId > 0 && archive) archive(franchise.runId, seasonYear, entries);
    entries.insert(entries.end(), franchise.transactions.begin(), franchise.transactions.end());
    // Archive and log go through the same filter, so entries of other days, seasons or types may
    // come in from either. The remaining entries keep their order.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Transaction& t) {
                                     return t.type != TransactionType::Trade || t.day != day ||
                                            t.seasonYear != seasonYear;
                                 }),
                  entries.end());
    return entries;
}
