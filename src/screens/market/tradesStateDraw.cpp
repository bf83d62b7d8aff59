// The trades screen's PROPOSE tab: the user's pane and the opponent's side
// by side, each with its cap line, faint logo, rows, offer block, cap after
// the trade and action row.
#include "screens/market/tradesState.h"

#include <algorithm>

#include "engine/clubLogos.h"
#include "league/moneyLabel.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/tradeLabels.h"

namespace {

// Draws the two sides of a proposal with one routine, RenderPane, called once for the user and
// once for the opponent with the two offer lists swapped. Within a pane the header and list hang
// from the top while the offer block and action row are measured up from the bottom, and the list
// gets the space between. Values, salaries, cap figures and offer texts come from the model.
// Drawing also writes to it: the number of visible rows is known here, so the pane's scroll is
// settled before its rows are drawn.
constexpr int kSmallPoints = 15;
constexpr int kBodyPoints = 22;
// In unscaled pixels: the gap at the pane's right edge and between the figures of a row.
constexpr int kRightInset = 12;

// An archetype outside 0 to 2 takes the error colour.
SDL_Color TagColour(int archetype) {
    switch (archetype) {
        case 0: return ui::kPanelGold;
        case 1: return ui::kGmRebuilding;
        case 2: return ui::kGmDeveloping;
        default: return ui::kStatusErrorColour;
    }
}

// " RELIEF <money>" behind a room text, with relief of at least $1K.
std::string ReliefText(int64_t relief) { return relief >= 1 ? "   RELIEF " + MoneyLabel(relief) : std::string(); }

}  // namespace

void TradesState::RenderPropose() {
    const int w = width_;
    const int h = height_;
    const int top = ContentTop();
    const int bottom = ContentBottom();
    // At 1280 wide a column is 640 - 2 * 32 = 576: the left pane runs from 32 to 608 and the right
    // one from 656 to 1232, with the divider between them at 640.
    const int column = w / 2 - 2 * (w / 40);
    const TradesModel& m = *model_;
    RenderPane(m.ownPane(), w / 40, column, top, bottom, m.ownPaneActive(), m.offerGive(), m.offerGet(),
               "PROPOSE TRADE", std::string(), std::nullopt);
    if (m.opponent().empty()) {
        DrawTextA("NO OPPONENT IN YOUR LEAGUE", w / 2 + w / 80, top + h / 20, ui::kSlate140, kSmallPoints);
    } else {
        // The offers are swapped against the call above, since a pane's first list is what its own
        // club gives. The negated flag leaves exactly one of the two panes active.
        RenderPane(m.opponentPane(), w / 2 + w / 80, column, top, bottom, !m.ownPaneActive(), m.offerGet(),
                   m.offerGive(), "CLEAR OFFER", m.OpponentTag(), TagColour(m.opponentArchetype()));
        const std::string filter = m.FilterText();
        if (!filter.empty())
            DrawTextA(ui::LegendText(filter), w / 2 + w / 80, top - S(26), ui::kTradeFilter, kSmallPoints);
    }
    FillRectBlended(renderer_, SDL_Rect{w / 2 - 1, top, 2, bottom - top}, ui::kPaneDivider);
    if (!m.WindowOpen()) DrawClosedWindowNotice();
}

void TradesState::RenderPane(const Pane& pane, int x, int width, int top, int bottom, bool active,
                             const std::vector<TradeAsset>& ownList, const std::vector<TradeAsset>& otherList,
                             const std::string& actionLabel, const std::string& tag,
                             std::optional<SDL_Color> tagColour) {
    const int h = height_;
    const int r = TradesModel::PaneRowHeight(h);
    TTF_Font* small = ScaledFont(kSmallPoints, h, store_);
    TTF_Font* body = ScaledFont(kBodyPoints, h, store_);
    auto measure = [small](const std::string& s) { return TextWidth(small, s); };
    // Decided by address, so the caller has to pass the model's own pane object; a copy would be
    // treated as the opponent's.
    const bool own = &pane == &model_->ownPane();

    // Header, with the general manager's tag behind it.
    const std::string header = pane.title + " (" + std::to_string(pane.rows.size()) + ")";
    DrawTextA(header, x, top, active ? ui::kPanelGold : ui::kGrey225, kBodyPoints);
    // Keeps the right end of the header text, tag included, which the cap line must not run into.
    int headerEnd = x + TextWidth(body, header);
    if (!tag.empty() && tagColour) {
        const int tagX = headerEnd + S(10);
        DrawTextA(tag, tagX, top, *tagColour, kBodyPoints);
        headerEnd = tagX + TextWidth(body, tag);
    }

    // Cap room, right-aligned, shortened to the room alone when the relief does not fit.
    const TradesModel::CapLine cap = model_->PaneCapLine(own);
    if (cap.applies) {
        const std::string room = TradeCapRoomLabel(cap.room);
        std::string text = room + ReliefText(cap.relief);
        const int right = x + width - kRightInset;
        // Shortening has two steps: first the relief goes, then the whole line if the room alone
        // does not fit. With the header ending at 300, a gap of 12 and a right edge of 500, a text
        // 200 wide would start at 300 and is cut to the room; at 90 wide it starts at 410 and is
        // drawn.
        if (right - measure(text) <= headerEnd + S(12)) text = room;
        const int startX = right - measure(text);
        if (startX > headerEnd + S(12))
            DrawTextA(text, startX, top + S(4), cap.room < 0 ? ui::kStatusErrorColour : ui::kSlate160, kSmallPoints);
    }

    // The list, scrolled so the cursor (the action row included) stays in sight.
    const int listTop = top + r + r / 2;
    // Five rows are kept at the bottom: the offer, its totals, the cap change, the cap after the
    // trade and the action row.
    const int offerTop = bottom - 5 * r;
    // One more row is left free above the offer block. From 100 to 500 with rows of 30 this gives
    // (400 - 30) / 30 = 12; a very low window still shows one row.
    const int visible = std::max(1, (offerTop - listTop - r) / r);
    // Must come before the loop below reads pane.scroll, or the cursor could lie outside the rows
    // drawn.
    model_->KeepPaneScroll(own, visible);

    if (SDL_Texture* logo = pane.clubId.empty() ? nullptr : ClubLogoTexture(store_, renderer_, pane.clubId)) {
        int tw = 0;
        int th = 0;
        // Both sizes are used as divisors below, so a failed query or a zero size skips the logo.
        if (SDL_QueryTexture(logo, nullptr, nullptr, &tw, &th) == 0 && tw > 0 && th > 0) {
            // Fits the logo into 80% of the list area and keeps its proportions. For a width of
            // 500 and 10 rows of 30 the box is 400 by 240; a square logo first becomes 400 by 400,
            // is too tall, and ends as 240 by 240.
            const int64_t boxW = int64_t{width} * 80 / 100;
            const int64_t boxH = int64_t{visible} * r * 80 / 100;
            int64_t lw = boxW;
            int64_t lh = lw * th / tw;
            if (lh > boxH) {
                lh = boxH;
                lw = lh * tw / th;
            }
            if (lw > 0 && lh > 0) {
                const SDL_Rect at{x + static_cast<int>((width - lw) / 2),
                                  listTop + static_cast<int>((int64_t{visible} * r - lh) / 2), static_cast<int>(lw),
                                  static_cast<int>(lh)};
                SDL_SetTextureBlendMode(logo, SDL_BLENDMODE_BLEND);
                SDL_SetTextureAlphaMod(logo, 46);
                SDL_RenderCopy(renderer_, logo, nullptr, &at);
                // The alpha belongs to the texture and not to this one copy, so it is put back to
                // full for the next use of the logo.
                SDL_SetTextureAlphaMod(logo, 255);
            }
        }
    }

    const int rows = static_cast<int>(pane.rows.size());
    for (int i = pane.scroll; i < rows && i < pane.scroll + visible; ++i) {
        const AssetRow& row = pane.rows[static_cast<size_t>(i)];
        const int y = listTop + (i - pane.scroll) * r;
        const bool lit = active && i == pane.cursor;
        if (lit) FillRectBlended(renderer_, SDL_Rect{x - 4, y - 2, width - 8, r - 2}, ui::kCursorBar);
        const std::string value = "VAL " + std::to_string(row.value);
        const int valueX = x + width - kRightInset - measure(value);
        DrawTextA(value, valueX, y, lit ? ui::kPanelGold : ui::kGrey225, kSmallPoints);
        // The row is filled from the right, and the text gets what is left. With x 32, width 576
        // and a value 60 wide, valueX is 536 and the text may run to 524; a salary 70 wide starts
        // at 454 and moves that limit to 442.
        int leftEnd = valueX - kRightInset;
        if (row.salary > 0) {
            const std::string salary = TradeMoneyLabel(row.salary);
            const int salaryX = valueX - kRightInset - measure(salary);
            DrawTextA(salary, salaryX, y, lit ? ui::kPanelGold : ui::kSlate160, kSmallPoints);
            leftEnd = salaryX - kRightInset;
        }
        const std::string left = TradesModel::FitRowText(row, std::max(1, leftEnd - x), measure);
        // The order matters: a player not owned stays in the error colour under the cursor, while
        // an injured one turns gold there.
        const SDL_Color colour = row.notOwned ? ui::kStatusErrorColour
                                 : lit        ? ui::kPanelGold
                                 : row.injured ? ui::kStatusErrorColour
                                               : ui::kGrey225;
        DrawTextA(left, x, y, colour, kSmallPoints);
    }
    if (rows == 0) DrawTextA("(EMPTY)", x, listTop, ui::kSlate140, kSmallPoints);

    // The offer block under the list.
    DrawTextA("OFFER:", x, offerTop, ui::kSlate160, kSmallPoints);
    RenderOffer(ownList, x + measure("OFFER:") + width_ / 80, offerTop, width);
    RenderOfferTotals(ownList, x, offerTop + r, width);
    RenderOfferCapDelta(ownList, otherList, x, offerTop + 2 * r);
    // Shown once either side has an asset, because what comes in moves the cap as well as what
    // goes out.
    if (cap.applies && (!ownList.empty() || !otherList.empty()))
        DrawTextA("AFTER " + TradeCapRoomLabel(cap.after) + ReliefText(cap.relief), x, offerTop + 3 * r,
                  cap.afterRed ? ui::kStatusErrorColour : ui::kGrey225, kSmallPoints);

    // The cursor position one past the last row is the action row. In an empty pane that is 0, so
    // the action is lit at once.
    const bool onAction = active && pane.cursor == rows;
    if (onAction) FillRectBlended(renderer_, SDL_Rect{x - 4, bottom - r - 2, width - 8, r - 2}, ui::kCursorBar);
    DrawTextA(actionLabel, x, bottom - r, onAction ? ui::kPanelGold : ui::kGrey225, kSmallPoints);
}

void TradesState::RenderOffer(const std::vector<TradeAsset>& list, int x, int y, int width) {
    if (list.empty()) return;
    DrawTextA(TradesModel::CutOffer(model_->OfferLabels(list), width, height_), x, y, ui::kPanelGold, kSmallPoints);
}

void TradesState::RenderOfferTotals(const std::vector<TradeAsset>& list, int x, int y, int) {
    const std::string text = model_->OfferTotalsText(list);
    if (!text.empty()) DrawTextA(text, x, y, ui::kGrey225, kSmallPoints);
}

// The first list is what this pane's club gives and the second what it gets, the same order as in
// RenderPane.
void TradesState::RenderOfferCapDelta(const std::vector<TradeAsset>& list, const std::vector<TradeAsset>& other,
                                      int x, int y) {
    const TradesModel::CapDelta delta = model_->CapDeltaText(list, other);
    if (!delta.text.empty())
        DrawTextA(delta.text, x, y, delta.red ? ui::kStatusErrorColour : ui::kGrey225, kSmallPoints);
}
