// The player card's CAREER, HISTORY, TRANSACTIONS, HONOURS and ATTRIBUTES
// tabs: each draws what the model holds, in design sizes scaled to the
// window's height.
#include <algorithm>

#include "league/attributeRows.h"
#include "screens/player/playerBioModel.h"
#include "screens/player/playerCardState.h"
#include "screens/player/playerHistoryModel.h"
#include "ui/historyGrid.h"
#include "ui/legendText.h"
#include "ui/palette.h"

namespace {

// Draws the card's five other tabs from data the model already holds. Each shows a centred notice
// and returns when it has nothing to list; otherwise it draws a title and its rows, and all but
// ATTRIBUTES limit those to what fits the height. Scroll positions belong to the model, so each
// list is bounded against its real row count before a row is indexed. HISTORY and HONOURS also
// write to the model while drawing, and must do so before they read back the position or rows they
// draw from.
constexpr const char* kScrollHint = "D-PAD: SCROLL";

// A fraction of the width as whole pixels.
int At(int width, float x) { return static_cast<int>(static_cast<float>(width) * x); }

// The player as the empty tabs name him: "HIM", "HER", or "THEM" while unknown.
std::string Them(const CardSubject& s) {
    std::string word = PronounsFor(s.gender).object;
    // Correct for the letters a to z only: 'h' is 104 - 97 + 65 = 72, 'H'. A blank or a capital
    // would become some other character.
    for (char& c : word) c = static_cast<char>(c - 'a' + 'A');
    return word;
}

}  // namespace

void PlayerCardState::RenderCareer() {
    if (smallFont_ == nullptr) return;
    const int h = height_;
    const int w = width_;
    if (!model_.career().hasCareer) {
        const CardSubject& s = model_.subject();
        // With no archived career, the current season's line is shown if there is one. At height
        // 1080 the three texts stand at 500, 534 and 578, grouped around the middle.
        if (s.hasSeasonLine) {
            Centred(smallFont_, "THIS SEASON", w / 2, h / 2 - S(40), ui::kCardTabIdle);
            Centred(smallFont_, ThisSeasonLine(s, model_.goalieCard()), w / 2, h / 2 + S(34) - S(40), ui::kGrey225);
            Centred(smallFont_, "NO MULTI-SEASON ARCHIVE FOR " + Them(s) + " YET", w / 2,
                    h / 2 + S(34) + S(44) - S(40), ui::kCardEmpty);
        } else {
            Centred(smallFont_, "NO STATS RECORDED YET", w / 2, h / 2, ui::kCardEmpty);
        }
        return;
    }
    Centred(titleFont_, model_.goalieCard() ? "CAREER GOALTENDING" : "CAREER SKATING", w / 2, h / 6,
            ui::kPanelGold);
    const std::vector<CareerTabLine> lines = CareerTabLines(model_.career(), model_.goalieCard());
    const int32_t visible = CareerVisibleLines(h);
    const int32_t count = static_cast<int32_t>(lines.size());
    const int step = S(2) + S(28);
    int y = h / 4 + S(8);
    // FirstCareerLine turns the stored scroll into a starting line; the loop then stops at the end
    // of the list or after the visible count, whichever comes first.
    for (int32_t i = FirstCareerLine(model_.careerScroll, count, visible), drawn = 0; i < count && drawn < visible;
         ++i, ++drawn, y += step) {
        const CareerTabLine& line = lines[static_cast<size_t>(i)];
        Text(smallFont_, line.text, S(160), y, line.highlight ? ui::kPanelGold : ui::kGrey235);
    }
    // CAREER gives its own hint because MoreThanFits never reports this tab, so the footer offers
    // no scrolling here.
    if (visible < count)
        Centred(smallFont_, ui::NameButtons(kScrollHint, {"D-PAD"}), w / 2, h - S(60) - S(6), ui::kWheelLetter);
}

void PlayerCardState::RenderHistory() {
    if (smallFont_ == nullptr || titleFont_ == nullptr) return;
    const int h = height_;
    const int w = width_;
    // Counts the rows of the card's own kind. The same goalie flag picks seasonRows below, which
    // keeps the indexes within that list.
    const int32_t n = model_.historyRowCount();
    if (n == 0) {
        Centred(smallFont_, "NO SEASON-BY-SEASON HISTORY FOR " + Them(model_.subject()), w / 2, h / 2,
                ui::kCardEmpty);
        return;
    }
    Centred(titleFont_, "SEASON BY SEASON", w / 2, h / 6, ui::kPanelGold);
    const bool goalie = model_.goalieCard();
    // The columns are built from the same split as the cells below, so headers and values match.
    // Their x values are fractions of the window's width.
    const std::vector<ui::TableColumn> columns =
        ui::HistoryLayout(ui::HistoryCellsFor(goalie, model_.historySplit), ui::HistoryGridWidth());
    if (!goalie)
        Centred(smallFont_, HistorySplitLabel(model_.historySplit), w / 2, h / 4 - FontHeight(smallFont_) - S(6),
                ui::kSkyBlue);
    for (const ui::TableColumn& c : columns) Text(smallFont_, c.header, At(w, c.x), h / 4, ui::kWheelLetter);

    const int rowHeight = S(30);
    const int top = h / 4 + S(36);
    const int32_t visible = HistoryVisibleRows(h);
    // May move historyTop, so it has to run before the bar and the rows read it.
    model_.KeepHistorySelectionInView(visible);
    const int left = At(w, columns.front().x);
    if (n > visible) {
        // Selection 7 with top row 5 lies two rows down: at height 1080 its y is 2 * 30 + 306 - 2
        // = 364. The width mirrors the left margin: in a 1920 window with left at 100 the bar runs
        // from 92 to 1828.
        const SDL_Rect bar{left - S(8), (model_.historySelection - model_.historyTop) * rowHeight + top - S(2),
                           w + S(16) - 2 * left, rowHeight - S(3)};
        FillRectBlended(renderer_, bar, ui::kCursorBar);
        selectionBars_.push_back(bar);
    }
    const int32_t end = static_cast<int32_t>(std::min<int64_t>(int64_t{model_.historyTop} + visible, n));
    int y = top;
    for (int32_t i = std::max(0, model_.historyTop); i < end; ++i, y += rowHeight) {
        const std::vector<std::string> cells =
            goalie ? HistoryRowCells(model_.career().goalie.seasonRows[static_cast<size_t>(i)])
                   : HistoryRowCells(model_.career().skater.seasonRows[static_cast<size_t>(i)], model_.historySplit);
        // Stops at the shorter of the two lists, so neither is read past its end.
        for (size_t c = 0; c < cells.size() && c < columns.size(); ++c)
            Text(smallFont_, cells[c], At(w, columns[c].x), y, ui::kGrey235);
    }
}

void PlayerCardState::RenderTransactions() {
    if (smallFont_ == nullptr || titleFont_ == nullptr) return;
    const int h = height_;
    const int w = width_;
    const std::vector<std::string>& rows = model_.honours().transactionLines;
    if (rows.empty()) {
        Centred(smallFont_, "NO TRANSACTIONS ON FILE", w / 2, h / 2, ui::kCardEmpty);
        return;
    }
    Centred(titleFont_, "TRANSACTIONS", w / 2, h / 6, ui::kPanelGold);
    const int32_t visible = TransactionVisibleRows(h);
    // Capped before the cast, so the count cannot turn negative.
    const int32_t count = static_cast<int32_t>(std::min<size_t>(rows.size(), INT32_MAX));
    const bool fits = count <= visible;
    // The last page stays full: 25 rows with 20 visible and a scroll of 9 start at min(9, 5) = 5
    // and show rows 5 to 24.
    const int32_t first = fits ? 0 : std::max(0, std::min(model_.transactionsScroll, count - visible));
    int y = h / 4 + S(36);
    for (int32_t i = first, drawn = 0; i < count && drawn < visible; ++i, ++drawn, y += S(30))
        Text(smallFont_, rows[static_cast<size_t>(i)], S(90), y, ui::kGrey235);
    if (!fits) Centred(smallFont_, ui::NameButtons(kScrollHint, {"D-PAD"}), w / 2, h - S(60), ui::kWheelLetter);
}

void PlayerCardState::RenderHonours() {
    if (smallFont_ == nullptr || titleFont_ == nullptr) return;
    const int h = height_;
    const int w = width_;
    Centred(titleFont_, "HONOURS", w / 2, static_cast<int>(static_cast<float>(h) * 0.16666667f), ui::kGold);
    if (!HasHonours(model_.honours(), model_.subject())) {
        // Clears the published rows, so the model does not go on counting a list that is no longer
        // drawn.
        model_.PublishHonourRows({});
        Centred(smallFont_, "NO HONOURS RECORDED", w / 2, h / 2, ui::kCardLabel);
        return;
    }
    const int headerX = S(120);
    const int bodyX = headerX + S(20);
    const int step = S(30);
    TTF_Font* font = smallFont_;
    // Wrapped again in each frame to the space right of the body indent: 1920 - 140 - 40 = 1740
    // pixels at height 1080. The rows are then read back from the model, so what is drawn is what
    // it counts.
    model_.PublishHonourRows(BuildHonourRows(model_.honours(), model_.subject(), w - bodyX - S(40),
                                             [font](const std::string& text) { return TextWidth(font, text); }));
    const std::vector<HonourRow>& rows = model_.honourRows();
    const int64_t end = std::min<int64_t>(static_cast<int64_t>(rows.size()),
                                          int64_t{model_.honoursScroll} + HonourVisibleRows(h));
    int y = static_cast<int>(static_cast<double>(h) * 0.25);
    for (int64_t i = std::max(0, model_.honoursScroll); i < end; ++i, y += step) {
        const HonourRow& row = rows[static_cast<size_t>(i)];
        if (row.header) {
            Text(smallFont_, row.text, headerX, y, ui::kGold);
        } else {
            Text(smallFont_, row.text, bodyX, y, ui::kWhite);
        }
    }
}

void PlayerCardState::RenderAttributes() {
    if (smallFont_ == nullptr || titleFont_ == nullptr) return;
    const int h = height_;
    const int w = width_;
    Centred(titleFont_, "ATTRIBUTES", w / 2, h / 6, ui::kGold);
    const CardSubject& s = model_.subject();
    // Without this check the default rating of 60 would appear as if it were the player's own.
    if (!s.hasRatings) {
        Centred(smallFont_, "NO ATTRIBUTES AVAILABLE", w / 2, h / 2, ui::kCardLabel);
        return;
    }
    const std::vector<AttributeRow> rows =
        model_.goalieCard() ? GoalieAttributeRows(s.goalieRatings) : SkaterAttributeRows(s.skaterRatings);
    // Rounds up to columns of seven: 14 rows give 20 / 7 = 2, and 15 give 21 / 7 = 3.
    const int columns = (static_cast<int>(rows.size()) + 6) / 7;
    const int cw = S(456);
    const int rh = S(34);
    // Centres the block: three columns of 456 in a 1920 window start at 960 - 684 = 276.
    const int x0 = w / 2 - columns * cw / 2;
    const int y0 = static_cast<int>(0.25 * h);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Fills down each column before the next: row 9 lands in column 1, third from the top.
        const int x = x0 + cw * static_cast<int>(i / 7);
        const int y = y0 + rh * static_cast<int>(i % 7);
        Text(smallFont_, rows[i].label, x, y, ui::kCardLabel);
        // Values start at a fixed distance from the column's right edge, so they line up whatever
        // the label's length.
        Text(smallFont_, std::to_string(rows[i].value), x + cw - S(84), y, ui::kWhite);
    }
}
