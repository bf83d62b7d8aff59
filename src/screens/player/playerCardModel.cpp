// The player card's model: its tabs, the positions its buttons move and
// the career and honours it loads once.
#include "screens/player/playerCardModel.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "league/nationality.h"
#include "screens/player/playerHistoryModel.h"
#include "ui/textFormat.h"

namespace {

// Steps round a ring of n positions. The first part brings any value into 0 to n - 1, so -1 of 5
// becomes 4; adding n again keeps a step of -1 from going negative: from 0 it is (0 + 5 - 1) % 5 =
// 4. The sums are 64-bit so that they cannot overflow, and an empty ring returns the value
// untouched.
int32_t Wrap(int32_t value, int32_t n, int32_t step) {
    if (n <= 0) return value;
    const int64_t at = ((int64_t{value} % n) + n) % n;
    return static_cast<int32_t>((at + n + step) % n);
}

// One step per frame while held, never below 0 and never past the int range.
int32_t HeldStep(int32_t value, bool up, bool down) {
    if (up) value = std::max(0, value - 1);
    if (down && value < INT32_MAX) ++value;
    return value;
}

// A step that rounds to nothing on a tiny window counts as one pixel.
int32_t Div(int32_t a, int32_t b) { return a / std::max(1, b); }

int32_t QuarterDown(int height) { return static_cast<int32_t>(static_cast<double>(height) * 0.25); }

}  // namespace

PortraitRequest CardPortraitRequest(const CardSubject& s) {
    PortraitRequest request;
    request.key = s.key;
    request.name = s.name;
    request.clubId = s.clubId;
    request.skinTone = s.skinTone;
    request.nationality = s.nationality;
    request.bioKnown = s.bioKnown;
    request.gender = s.gender;
    // The same test the constructor uses for goalieCard_, so the portrait and the card agree on
    // who is a goalie.
    request.goalie = s.position == "G";
    request.jersey = s.number;
    return request;
}

std::string CardFlagCode(const CardSubject& s) {
    // A nationality from a save or a database names a file only when it is
    // one of the nations' codes.
    Nationality nation;
    return TryNationalityFromCode(s.nationality, nation) ? NationalityCode(nation) : std::string();
}

// Lines between the area's top and the margin kept free at the bottom. Gap and text height are
// scaled one by one, which can round differently from scaling their sum.
int32_t CareerVisibleLines(int h) {
    const int32_t top = h / 4 + ui::Scaled(8, h);
    const int32_t bottom = h - ui::Scaled(60, h);
    return Div(bottom - top, ui::Scaled(2, h) + ui::Scaled(28, h));
}

int32_t HistoryVisibleRows(int h) {
    const int32_t top = h / 4 + ui::Scaled(36, h);
    // At least one row is reported, even when the window is too low to hold any.
    return std::max(1, Div(h - top - ui::Scaled(60, h), ui::Scaled(30, h)));
}

int32_t TransactionVisibleRows(int h) {
    const int32_t top = h / 4 + ui::Scaled(36, h);
    // There is no floor of one here, unlike the history rows: a result of 0 makes MoreThanFits
    // true for a single line.
    return Div(h - ui::Scaled(60, h) - top, ui::Scaled(30, h));
}

int32_t HonourVisibleRows(int h) {
    const int32_t step = ui::Scaled(30, h);
    // On a tiny window the scaled step can round to 0, which must not reach the division below.
    if (step < 1) return 1;
    return std::max(1, (h - QuarterDown(h) - ui::Scaled(60, h)) / step);
}

// goalieCard_ reads the member, not the parameter, which has been moved from by then. That relies
// on subject_ being declared before goalieCard_, since members are initialised in the order of
// declaration.
PlayerCardModel::PlayerCardModel(CardSubject subject)
    : subject_(std::move(subject)), goalieCard_(subject_.position == "G") {}

void PlayerCardModel::LoadCareer(Database& db) { career_ = LoadCardCareer(db, subject_, goalieCard_); }

// Call LoadCareer first: the season and club pairs handed on come from career_, and without it the
// honours are loaded against an empty list.
void PlayerCardModel::LoadHonours(Database& db, int32_t skaterThreshold, int32_t goalieThreshold) {
    std::vector<honours::SeasonClub> clubs;
    // A generic lambda lets one body serve the goalie and skater rows, as long as each has a
    // seasonYear and a club.
    auto add = [&](const auto& rows) {
        for (const auto& r : rows) clubs.push_back({r.seasonYear, r.club});
    };
    if (goalieCard_) {
        add(career_.goalie.seasonRows);
        add(career_.goalie.feederSeasons);
    } else {
        add(career_.skater.seasonRows);
        add(career_.skater.feederSeasons);
    }
    honours_ = LoadCardHonours(db, subject_, goalieCard_, clubs, skaterThreshold, goalieThreshold);
}

int32_t PlayerCardModel::historyRowCount() const {
    const size_t n = goalieCard_ ? career_.goalie.seasonRows.size() : career_.skater.seasonRows.size();
    return static_cast<int32_t>(std::min<size_t>(n, INT32_MAX));
}

// Keeps the measurements of the laid-out paragraph, on which the scroll range in Handle and the
// test in MoreThanFits depend.
void PlayerCardModel::PublishBio(int32_t lines, int32_t top, int32_t lineHeight) {
    bioLines_ = lines;
    bioTop_ = top;
    bioLineHeight_ = lineHeight;
}

int32_t PlayerCardModel::BioVisibleLines(int h) const {
    // Without a usable line height there is nothing to divide by, so one line is assumed.
    if (bioLineHeight_ <= 0) return 1;
    return std::max(1, (h - bioTop_ - ui::Scaled(60, h)) / bioLineHeight_);
}

bool PlayerCardModel::MoreThanFits(CardTab tab, int h) const {
    switch (tab) {
        case CardTab::Bio: return bioLines_ > BioVisibleLines(h);
        case CardTab::History: return historyRowCount() > HistoryVisibleRows(h);
        case CardTab::Transactions:
            // The size is widened to a signed 64-bit number, so the comparison stays right even if
            // the visible rows come out negative.
            return static_cast<int64_t>(honours_.transactionLines.size()) > TransactionVisibleRows(h);
        case CardTab::Honours: return static_cast<int64_t>(honourRows_.size()) > HonourVisibleRows(h);
        default: return false;
    }
}

void PlayerCardModel::KeepHistorySelectionInView(int32_t visible) {
    historyTop = HistoryTopFor(historySelection, historyTop, visible);
}

// Runs on every tab change. careerScroll, transactionsScroll and historySplit are not touched, so
// those survive a trip to another tab.
void PlayerCardModel::ResetPositions() {
    historySelection = 0;
    historyTop = 0;
    honoursScroll = 0;
    bioScroll = 0;
}

// Quit wins over everything else. A tab change is applied before the directions, so up or down in
// the same frame acts on the new tab, and back is looked at last, after the positions have moved.
CardAction PlayerCardModel::Handle(const FrameButtons& in, const HeldDirections& held, int h) {
    if (in.quit) return CardAction::Quit;
    if (in.lb) {
        // Adding the count before subtracting keeps the left side from going below 0, so the first
        // tab steps back to the last.
        tab_ = (tab_ + kCardTabCount - 1) % kCardTabCount;
        ResetPositions();
    }
    if (in.rb) {
        tab_ = (tab_ + 1) % kCardTabCount;
        ResetPositions();
    }
    const auto pressed = [&](int32_t value, int32_t n) {
        if (in.up) value = Wrap(value, n, -1);
        if (in.down) value = Wrap(value, n, 1);
        return value;
    };
    switch (tab()) {
        case CardTab::Bio:
            // The ring holds scroll positions, not lines: 40 lines with 12 visible give 40 - 12 +
            // 1 = 29 positions, 0 to 28, and the last shows the final 12. Text that fits leaves
            // one position, so the scroll stays at 0.
            bioScroll = pressed(bioScroll, std::max(1, bioLines_ - BioVisibleLines(h) + 1));
            break;
        case CardTab::Career: careerScroll = HeldStep(careerScroll, held.up, held.down); break;
        case CardTab::History: {
            // Goes 0, 1, 2 and back to 0; the added 3 brings a negative value into range first.
            // Goalie cards ignore the button.
            if (in.y && !goalieCard_) historySplit = (historySplit % 3 + 3 + 1) % 3;
            const int32_t n = historyRowCount();
            // Only the selection moves here; historyTop follows when KeepHistorySelectionInView is
            // called with the number of visible rows.
            if (n > 0) historySelection = pressed(historySelection, n);
            break;
        }
        case CardTab::Transactions:
            transactionsScroll = HeldStep(transactionsScroll, held.up, held.down);
            break;
        case CardTab::Attributes: break;
        case CardTab::Honours: {
            const int32_t rows = static_cast<int32_t>(std::min<size_t>(honourRows_.size(), INT32_MAX));
            honoursScroll = pressed(honoursScroll, std::max(1, rows - HonourVisibleRows(h) + 1));
            break;
        }
    }
    return in.back ? CardAction::Pop : CardAction::Nothing;
}
