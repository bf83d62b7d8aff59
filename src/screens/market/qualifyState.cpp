// The qualifying-offer screen: construction, keys through the model, the
// hand-back, the card and drawing.
#include "screens/market/qualifyState.h"

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "league/moneyLabel.h"
#include "ui/palette.h"

namespace {

// Shows the qualifying-offer model and passes its result back to whoever opened the screen. Input
// goes through the model each frame; its outcome opens a card or triggers the hand-back of the
// marked keys and the done flag. Drawing reads the same model, and its only change there is the
// scroll offset, which depends on how many rows fit.
constexpr int kReserve = 132;

}  // namespace

// LoadAffiliations is passed as a function, not as a loaded map, so the model calls it whenever it
// builds its rows. The two pointers are only stored here and belong to the caller.
QualifyState::QualifyState(const ScreenContext& context, Franchise& franchise, bool* done,
                           std::vector<uint64_t>* qualified)
    : ContractScreen(context, DecisionScreenKind::Qualify),
      franchise_(franchise),
      done_(done),
      qualified_(qualified),
      model_(franchise, LoadAffiliations) {
    FinishFrame([this] { model_.BuildRows(); });
}

// Confirming with no marks is a valid answer: an empty key list is handed back along with the done
// flag.
void QualifyState::Apply() { HandBack(qualified_, model_.MarkedKeys(), done_); }

void QualifyState::processInput() {
    InputState in;
    if (!PollFrame(in)) return;
    const QualifyOutcome out = model_.Handle(FrameButtonsOf(in));
    // A card request ends the frame, so the marks are not handed back while the player's card is
    // being opened.
    if (out.openCard) {
        OpenCardForCursor();
        return;
    }
    if (out.confirm) Apply();
}

void QualifyState::OpenCardForCursor() {
    const auto& rows = model_.rows();
    const int cursor = model_.cursor();
    // An empty list leaves the cursor at 0, which this check rejects before the row is read.
    if (cursor < 0 || cursor >= static_cast<int>(rows.size())) return;
    const QualifiableRfa& row = rows[static_cast<size_t>(cursor)];
    CardFacts facts;
    facts.key = row.key;
    facts.name = row.name;
    facts.position = row.position;
    OpenCard(facts, &franchise_);
}

void QualifyState::render() {
    if (renderer_ == nullptr) return;
    BeginFrame();
    if (body_ == nullptr) {
        EndFrame();
        return;
    }
    const QualifyModel& m = model_;
    DrawCentred(title_, QualifyModel::kTitle, height_ / 20, ui::kWhite);
    DrawCentred(body_, m.Summary(), height_ / 20 + S(46), ui::kMoneyCyan);
    // The warning counts the marked offers on top of the payroll, so it can appear while the
    // payroll in the summary is still below the ceiling.
    if (m.OverCap()) DrawCentred(body_, "OVER THE CAP", height_ / 20 + S(72), ui::kStatusErrorColour);

    const Table table = TableLayout();
    for (const QualifyModel::Column& c : QualifyModel::kColumns) DrawCell(c.label, c.x, table.headerY, ui::kColumnLabel);
    DrawRule(table);
    const int visible = VisibleRows(table, kReserve);
    // The offset must be settled before the loop below, or a cursor just moved off the page would
    // be drawn one frame late.
    model_.ScrollToCursor(visible);
    const auto& rows = m.rows();
    const auto& col = QualifyModel::kColumns;
    for (int i = m.scroll(); i < static_cast<int>(rows.size()) && i < m.scroll() + visible; ++i) {
        const QualifiableRfa& row = rows[static_cast<size_t>(i)];
        const int y = table.firstRow + (i - m.scroll()) * table.rowH;
        if (i == m.cursor()) DrawCursorBar(table, y);
        // Safe to index by row because BuildRows adds one mark for each row it adds.
        const bool marked = m.marks()[static_cast<size_t>(i)];
        DrawCell(marked ? "[X]" : "[ ]", col[0].x, y, marked ? ui::kStatusOkColour : ui::kColumnLabel);
        DrawCell(row.name, col[1].x, y, ui::kGrey225);
        DrawCell(row.position, col[2].x, y, ui::kGrey225);
        DrawCell(std::to_string(row.age), col[3].x, y, ui::kGrey225);
        DrawCell(MoneyLabel(row.lastSalary), col[4].x, y, ui::kColumnLabel);
        DrawCell(MoneyLabel(row.offerSalary), col[5].x, y, ui::kGrey225);
    }
    DrawNote(QualifyModel::kNote, 0);
    DrawFooter(m.FooterHints());
    EndFrame();
}
