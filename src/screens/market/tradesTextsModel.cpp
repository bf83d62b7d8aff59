// The trades screen's texts and lengths that need no window: the subtitle,
// the footer hints, the opponent's tag and filter line, the cap figures of a
// pane and of an offer, the loans' return date, the rows' texts and fitting,
// and the layout lengths of the panes, tables and prompt.
#include "screens/market/tradesModel.h"

#include <algorithm>

#include "engine/utf8Text.h"
#include "franchise/market/gmArchetype.h"
#include "ui/legendText.h"
#include "ui/reportTable.h"
#include "ui/textFormat.h"
#include "ui/tradeLabels.h"

namespace {

// The labels of the filters START switches to, by the filter now set.
constexpr const char* kNextFilterLabels[] = {"FILTER", "DEFENSEMEN", "GOALIES", "PICKS", "SHOW ALL"};
// Indexed by filter_ directly, while kNextFilterLabels names what follows: filter 1 is FORWARDS
// here and DEFENSEMEN there. Entry 0 is empty because FilterText returns before using it.
constexpr const char* kFilterNames[] = {"", "FORWARDS", "DEFENSEMEN", "GOALIES", "PICKS"};

}  // namespace

std::string TradesModel::SubtitleText() const {
    return ClubDisplayName(UserClub()) + "   " + FormatSeasonYears(calendar_.startYear);
}

std::string TradesModel::FilterText() const {
    // Filter 0 shows everything and needs no line. The upper check keeps the index inside the five
    // names.
    if (filter_ <= 0 || filter_ > 4) return std::string();
    return std::string("START  ") + kFilterNames[filter_];
}

std::string TradesModel::OpponentTag() const {
    // A negative value means no archetype is set, and it must not reach the cast.
    if (opponentArchetype_ < 0) return std::string();
    return GmArchetypeLabel(static_cast<GmArchetype>(opponentArchetype_));
}

// Works out the cap room after the offer as one side sees it: what it gives frees room and what it
// gets uses room. With 5 million of room, 3 million going out and 6 million coming in, 2 million
// is left. The stored line is copied, so drawing never alters it.
TradesModel::CapLine TradesModel::PaneCapLine(bool own) const {
    CapLine line = own ? ownCap_ : opponentCap_;
    if (!line.applies) return line;
    // The offer is stored from the user's side, so for the opponent's pane the two lists swap
    // roles.
    const std::vector<TradeAsset>& out = own ? offerGive_ : offerGet_;
    const std::vector<TradeAsset>& in = own ? offerGet_ : offerGive_;
    int64_t after = line.room;
    for (const TradeAsset& a : out) after += AssetCapCharge(a);
    for (const TradeAsset& a : in) after -= AssetCapCharge(a);
    line.after = after;
    // Red needs a club over the cap that the offer does not help. Room going from -4 to -2 million
    // is not red, from -4 to -5 it is, and so is an unchanged -4.
    line.afterRed = after < 0 && after <= line.room;
    return line;
}

std::string TradesModel::OfferTotalsText(const std::vector<TradeAsset>& offer) const {
    if (offer.empty()) return std::string();
    int64_t value = 0;
    int64_t salaries = 0;
    for (const TradeAsset& a : offer) {
        value += AssetValue(a);
        salaries += AssetSalary(a);
    }
    std::string text = "VALUE " + std::to_string(value);
    // An offer whose salaries add up to 0 shows its value alone, without a zero amount.
    if (salaries > 0) text += "   " + TradeMoneyLabel(salaries);
    return text;
}

// The figure is the change in cap room for the side whose assets come first. With 3 million out
// and 5 million in the difference is -2 million, and the text turns red. Two empty lists give no
// text at all.
TradesModel::CapDelta TradesModel::CapDeltaText(const std::vector<TradeAsset>& own,
                                                const std::vector<TradeAsset>& other) const {
    CapDelta delta;
    if (own.empty() && other.empty()) return delta;
    int64_t out = 0;
    int64_t in = 0;
    for (const TradeAsset& a : own) out += AssetCapCharge(a);
    for (const TradeAsset& a : other) in += AssetCapCharge(a);
    const int64_t d = out - in;
    // The plus sign is added only from 1 up, so an even exchange shows its zero unsigned.
    delta.text = "OUT " + TradeMoneyLabel(out) + "   IN " + TradeMoneyLabel(in) + "   d " + (d >= 1 ? "+" : "") +
                 TradeMoneyLabel(d);
    delta.red = d < 0;
    return delta;
}

std::string TradesModel::ReturnsText() const {
    if (calendar_.gameDays <= 0) return std::string();
    // Days count from 0, so the last game day is gameDays - 1. The check above keeps an empty
    // calendar from asking for day -1.
    const CalendarDate last = DateForDay(calendar_.gameDays - 1, calendar_);
    // Sixty days on, counted as the calendar counts: a two-day calendar from
    // the last game day whose second day lies 60 days later.
    const SeasonCalendar after{last.month, last.day, 60, 2, last.year};
    // Day 1 is the second of the two days, so a last game day of April 15 gives June 14.
    return "ABOUT " + FormatCalendarDate(DateForDay(1, after));
}

std::string TradesModel::BlockTitle() const {
    std::string title = "MOVABLE";
    if (!opponent_.empty()) title += "  " + ClubDisplayName(opponent_);
    return title + "  (" + std::to_string(blockRows_.size()) + ")";
}

std::string TradesModel::TableClub() const {
    // The row types differ but each has a club field, so one generic lambda serves all three
    // tables. The cursor is clamped because the rows can shrink under it.
    auto at = [](const auto& rows, const ui::TableState& table) -> std::string {
        if (rows.empty()) return std::string();
        const size_t i = static_cast<size_t>(std::clamp(table.cursor, 0, static_cast<int>(rows.size()) - 1));
        return rows[i].club;
    };
    switch (tab_) {
        // Every row of the block belongs to the opponent, so the club is known even when the table
        // is empty.
        case kBlock: return opponent_;
        case kIncoming: return at(incomingRows_, incomingTable_);
        case kHistory: return at(historyRows_, historyTable_);
        case kLoans: return at(loanRows_, loanTable_);
        default: return std::string();
    }
}

// The hints follow what the tab's input handler would do at this moment, so they depend on the
// rows and the cursor as well as on the tab.
std::vector<std::string> TradesModel::FooterHints() const {
    using ui::HintFor;
    switch (tab_) {
        case kPropose:
            return {ui::kHintTabs,          HintFor("D-PAD L/R", "PANE"), ui::kHintMove,
                    HintFor("A", "TOGGLE"), HintFor("X", "OPPONENT"),     ui::kHintCard,
                    HintFor("START", kNextFilterLabels[std::clamp(filter_, 0, 4)]), ui::kHintBack};
        case kBlock:
            return {ui::kHintTabs, HintFor("D-PAD L/R", "OPPONENT"), ui::kHintMove, ui::kHintCard, ui::kHintBack};
        case kIncoming:
            // With no rows there is nothing to accept, decline or open, so only the keys that
            // still work are named.
            if (incomingRows_.empty()) return {ui::kHintTabs, ui::kHintBack};
            return {ui::kHintTabs, ui::kHintMove, HintFor("A", "ACCEPT"), HintFor("X", "DECLINE"), ui::kHintCard,
                    ui::kHintBack};
        case kHistory: return {ui::kHintTabs, ui::kHintMove, ui::kHintBack};
        case kLoans: {
            if (loanRows_.empty()) return {ui::kHintTabs, ui::kHintBack};
            const int last = static_cast<int>(loanRows_.size()) - 1;
            const size_t s = static_cast<size_t>(std::clamp(loanTable_.cursor, 0, last));
            // The same flag decides in HandleLoansInput between sending back and recalling, so the
            // label names the action that A will ask about.
            return {ui::kHintTabs, ui::kHintMove, HintFor("A", loanRows_[s].incoming ? "SEND BACK" : "RECALL"),
                    ui::kHintCard, ui::kHintBack};
        }
        default: return {ui::kHintTabs, ui::kHintBack};
    }
}

// The number of visible rows is known only from the layout, so the scroll is corrected here and
// not when the cursor moves.
void TradesModel::KeepPaneScroll(bool own, int visible) {
    Pane& pane = own ? ownPane_ : opponentPane_;
    pane.scroll = KeepScroll(pane.cursor, pane.scroll, static_cast<int>(pane.rows.size()), visible);
}

void TradesModel::KeepTableScroll(int tab, int visible) {
    // An empty table keeps its scroll. At least one row is assumed visible, so a very low window
    // does not pass on zero.
    auto keep = [visible](ui::TableState& table, size_t rows) {
        if (rows == 0) return;
        table.scroll = ui::ScrollToCursor(table.cursor, table.scroll, std::max(1, visible));
    };
    switch (tab) {
        case kBlock: keep(blockTable_, blockRows_.size()); break;
        case kIncoming: keep(incomingTable_, incomingRows_.size()); break;
        case kHistory: keep(historyTable_, historyRows_.size()); break;
        case kLoans: keep(loanTable_, loanRows_.size()); break;
        default: break;
    }
}

std::string TradesModel::RowLeftText(const AssetRow& row) {
    std::string text = row.name + "  " + row.position;
    // A pick has no overall rating, so the figure is left out.
    if (!row.isPick) text += "  OVR " + std::to_string(row.overall);
    if (row.injured) text += "  INJ " + std::to_string(row.injuryDays) + "D";
    return text;
}

// There is no check for picks here, as the block is filled from skaters and goalies alone. A
// salary of 0 is left out.
std::string TradesModel::BlockRowText(const AssetRow& row) {
    std::string text = row.name + "  " + row.position + "  OVR " + std::to_string(row.overall) + "  AGE " +
                       std::to_string(row.age);
    if (row.salary > 0) text += "   " + TradeMoneyLabel(row.salary);
    return text + "   VAL " + std::to_string(row.value);
}

// Cuts by an estimated character width, without measuring the font. At a height of 1080 a
// character counts as 15 pixels, so a width of 600 keeps 40 characters. At 720 the scaled 10 is
// raised to 12, and the same width keeps 50.
std::string TradesModel::CutOffer(const std::string& labels, int width, int h) {
    if (labels.empty()) return std::string();
    const int k = h > 0 ? std::max(12, 15 * h / 1080) : 15;
    const int limit = std::max(1, width / k);
    size_t end = 0;
    // n counts characters while end counts bytes. Stepping by whole UTF-8 characters keeps the cut
    // from splitting one.
    for (int n = 0; n < limit && end < labels.size(); ++n) end += norvik::Utf8CharLength(labels, end);
    return labels.substr(0, end);
}

// The room for the ownership mark is set aside first, so a long name is shortened and not the
// mark. With 200 pixels and a mark of 80, the name gets 120. Only when the mark alone fills the
// width are both fitted as one text.
std::string TradesModel::FitRowText(const AssetRow& row, int width,
                                    const std::function<int(const std::string&)>& measure) {
    const std::string text = RowLeftText(row);
    const int room = std::max(1, width);
    if (!row.notOwned) return ui::FitWidth(text, room, measure);
    const std::string suffix = "  (NOT OWNED)";
    const int suffixWidth = measure(suffix);
    if (suffixWidth < room) return ui::FitWidth(text, room - suffixWidth, measure) + suffix;
    return ui::FitWidth(text + suffix, room, measure);
}

// The two cases meet without a jump: 543 gives 16 and 544 gives 17. Smaller windows stay at 16.
int TradesModel::PaneRowHeight(int h) { return h > 543 ? h / 32 : 16; }

// Each share is rounded down by itself, so 1080 gives 108 + 77 + 54 + 90 = 329. Adding the
// fractions first could shift the result by some pixels.
int TradesModel::ContentTop(int h) { return h / 10 + h / 14 + h / 20 + h / 12; }

int TradesModel::ContentBottom(int h) { return h - h / 6; }

// Moves the scroll no further than the cursor needs. With 10 of 15 rows visible, cursor 12 and
// scroll 0 give scroll 3.
int TradesModel::KeepScroll(int cursor, int scroll, int rows, int visible) {
    const int shown = std::max(1, visible);
    if (scroll > cursor) scroll = cursor;
    if (cursor >= scroll + shown) scroll = cursor - shown + 1;
    // The clamp pulls the view back when the list has become shorter: with 8 rows and 10 visible,
    // the scroll returns to 0.
    return std::clamp(scroll, 0, std::max(0, rows - shown));
}

int TradesModel::PromptBoxHeight(int lines, int lineHeight, int h) {
    const int p = ui::Scaled(24, h);
    // A short question still gets a fifth of the height, 216 at 1080. Longer ones grow with their
    // line count.
    return std::max(h / 5, lines * lineHeight + ui::Scaled(40, h) + 2 * p);
}
