// The offer-sheets screen: construction, keys through the model, the
// resolution, the card and drawing.
#include "screens/market/offerSheetsState.h"

#include "franchise/franchise.h"
#include "league/moneyLabel.h"
#include "ui/palette.h"

namespace {

// Connects the offer-sheet model to the window. Each polled frame turns input into buttons for the
// model, whose outcome either opens the cursor row's card or has the answers resolved and the
// screen popped. Drawing reads rows, cursor and answers from that same model, so the screen keeps
// no copy that could fall out of step.
constexpr int kReserve = 132;

}  // namespace

OfferSheetsState::OfferSheetsState(const ScreenContext& context, Franchise& franchise, int32_t season, int32_t day)
    : ContractScreen(context, DecisionScreenKind::OfferSheets), franchise_(franchise), model_(franchise, season, day) {
    FinishFrame([this] { model_.BuildRows(); });
}

// The resolution runs before the pop, so the screen below comes back only after the answers are
// carried out.
void OfferSheetsState::Apply() {
    model_.Apply();
    machine_.popState();
}

void OfferSheetsState::processInput() {
    InputState in;
    if (!PollFrame(in)) return;
    const OfferSheetsOutcome out = model_.Handle(FrameButtonsOf(in));
    // The card wins over a confirm in the same frame; returning here keeps the sheets from being
    // resolved beneath it.
    if (out.openCard) {
        OpenCardForCursor();
        return;
    }
    if (out.confirm) Apply();
}

void OfferSheetsState::OpenCardForCursor() {
    const auto& rows = model_.rows();
    const int cursor = model_.cursor();
    // Also covers an empty table: cursor 0 with 0 rows returns here instead of indexing nothing.
    if (cursor < 0 || cursor >= static_cast<int>(rows.size())) return;
    const ui::SheetRow& row = rows[static_cast<size_t>(cursor)];
    CardFacts facts;
    facts.key = row.playerId;
    facts.name = row.name;
    facts.position = row.position;
    OpenCard(facts, &franchise_);
}

void OfferSheetsState::render() {
    if (renderer_ == nullptr) return;
    BeginFrame();
    // Without the body font no text is drawn, but the frame already begun must still be ended.
    if (body_ == nullptr) {
        EndFrame();
        return;
    }
    const OfferSheetsModel& m = model_;
    DrawCentred(title_, OfferSheetsModel::kTitle, height_ / 20, ui::kWhite);
    DrawCentred(body_, m.CountLine(), height_ / 20 + S(46), ui::kMoneyCyan);
    if (m.OverCap()) DrawCentred(body_, "OVER THE CAP", height_ / 20 + S(72), ui::kStatusErrorColour);

    const Table table = TableLayout();
    for (const OfferSheetsModel::Column& c : OfferSheetsModel::kColumns)
        DrawCell(c.label, c.x, table.headerY, ui::kColumnLabel);
    DrawRule(table);
    const int visible = VisibleRows(table, kReserve);
    // Scrolling comes before the loop reads m.scroll(); m refers to model_, so the new offset is
    // seen at once.
    model_.ScrollToCursor(visible);
    const auto& rows = m.rows();
    const auto& col = OfferSheetsModel::kColumns;
    for (int i = m.scroll(); i < static_cast<int>(rows.size()) && i < m.scroll() + visible; ++i) {
        const ui::SheetRow& row = rows[static_cast<size_t>(i)];
        // Rows are placed relative to the scroll offset: with scroll 3, row 5 sits two row heights
        // below the first.
        const int y = table.firstRow + (i - m.scroll()) * table.rowH;
        if (i == m.cursor()) DrawCursorBar(table, y);
        DrawCell(row.name, col[0].x, y, ui::kGrey225);
        DrawCell(row.position, col[1].x, y, ui::kGrey225);
        DrawCell(std::to_string(row.age), col[2].x, y, ui::kGrey225);
        DrawCell(std::to_string(row.overall), col[3].x, y, ui::kPanelGold);
        DrawCell(row.rival, col[4].x, y, ui::kGrey225);
        DrawCell(MoneyLabel(row.salary), col[5].x, y, ui::kPanelGold);
        DrawCell(row.cost, col[6].x, y, ui::kColumnLabel);
        const bool match = m.match()[static_cast<size_t>(i)];
        DrawCell(match ? "MATCH" : "LET THEM GO", col[7].x, y, match ? ui::kStatusOkColour : ui::kColumnLabel);
    }
    DrawNote(OfferSheetsModel::kLegend, 0);
    DrawFooter(m.FooterHints());
    EndFrame();
}
