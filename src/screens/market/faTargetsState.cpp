// The targets screen: construction, keys through the model, the
// hand-back, the card and drawing.
#include "screens/market/faTargetsState.h"

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "ui/palette.h"

namespace {

// Passes each frame's buttons to the model and acts on the outcome: it either opens the cursor
// player's card or hands the chosen targets back. Rows, target marks, maximum salaries, sort order
// and scroll position live in model_; render reads them through its accessors and only asks it to
// scroll. Apply sends the model's targets, with the done flag, to the pointers given at
// construction.
constexpr int kReserve = 132;

}  // namespace

FaTargetsState::FaTargetsState(const ScreenContext& context, Franchise& franchise, bool* done,
                               std::vector<FreeAgentTarget>* targets)
    : ContractScreen(context, DecisionScreenKind::FaTargets),
      franchise_(franchise),
      done_(done),
      targets_(targets),
      model_(franchise, LoadAffiliations) {
    FinishFrame([this] { model_.BuildRows(); });
}

void FaTargetsState::Apply() { HandBack(targets_, model_.Targets(), done_); }

void FaTargetsState::processInput() {
    InputState in;
    if (!PollFrame(in)) return;
    const FaTargetsOutcome out = model_.Handle(FrameButtonsOf(in));
    // The card wins over the hand-back: if a frame reported both, the targets would not be
    // applied.
    if (out.openCard) {
        OpenCardForCursor();
        return;
    }
    if (out.confirm) Apply();
}

void FaTargetsState::OpenCardForCursor() {
    const auto& rows = model_.rows();
    const int cursor = model_.cursor();
    // Also covers an empty list, where cursor 0 is not below size 0, so rows is not indexed.
    if (cursor < 0 || cursor >= static_cast<int>(rows.size())) return;
    const ui::TargetRow& row = rows[static_cast<size_t>(cursor)];
    CardFacts facts;
    facts.key = row.playerId;
    facts.name = row.name;
    facts.position = row.position;
    OpenCard(facts, &franchise_);
}

void FaTargetsState::render() {
    if (renderer_ == nullptr) return;
    BeginFrame();
    // BeginFrame has already run, so this early exit still has to call EndFrame.
    if (body_ == nullptr) {
        EndFrame();
        return;
    }
    const FaTargetsModel& m = model_;
    DrawCentred(title_, FaTargetsModel::kTitle, height_ / 20, ui::kWhite);
    DrawCentred(body_, m.Summary(), height_ / 20 + S(46), ui::kMoneyCyan);
    if (small_ != nullptr) DrawCentred(small_, m.SquadNotice(), height_ / 20 + S(46) + S(26), ui::kPanelGold);

    const Table table = TableLayout();
    const auto& col = FaTargetsModel::kColumns;
    for (int32_t c = 0; c < ui::kTargetColumnCount; ++c)
        DrawCell(m.HeaderLabel(c), col[c].x, table.headerY, c == m.sortColumn() ? ui::kPanelGold : ui::kColumnLabel);
    DrawRule(table);
    const int visible = VisibleRows(table, kReserve);
    // Has to run before the loop, which starts at m.scroll(); m refers to model_, so it sees the
    // new value.
    model_.ScrollToCursor(visible);
    const auto& rows = m.rows();
    for (int i = m.scroll(); i < static_cast<int>(rows.size()) && i < m.scroll() + visible; ++i) {
        // One index reads the row, its target mark and its maximum, because the three lists run in
        // parallel.
        const auto at = static_cast<size_t>(i);
        const ui::TargetRow& row = rows[at];
        const bool targeted = m.targeted()[at];
        const int32_t maximum = m.maxSalaries()[at];
        // Counted from the first visible row: with scroll 5, row 7 lies two row heights below
        // firstRow.
        const int y = table.firstRow + (i - m.scroll()) * table.rowH;
        if (i == m.cursor()) DrawCursorBar(table, y);
        DrawCell(targeted ? "[X]" : "[ ]", col[ui::kTargetFlag].x, y, targeted ? ui::kStatusOkColour : ui::kColumnLabel);
        DrawCell(row.name, col[ui::kTargetPlayer].x, y, ui::kGrey225);
        DrawCell(row.position, col[ui::kTargetPos].x, y, ui::kGrey225);
        DrawCell(std::to_string(row.age), col[ui::kTargetAge].x, y, ui::kGrey225);
        DrawCell(std::to_string(row.overall), col[ui::kTargetOvr].x, y, ui::kGrey225);
        DrawCell(FaTargetsModel::AskText(row), col[ui::kTargetAsk].x, y, ui::kColumnLabel);
        DrawCell(FaTargetsModel::MaxText(maximum), col[ui::kTargetMax].x, y,
                 targeted ? ui::kGrey225 : ui::kColumnLabel);
        // The preview depends on the maximum as well as the row, so it is worked out on every
        // draw; "-" is dimmed.
        const std::string picks = ui::TargetPicksPreview(row, maximum);
        DrawCell(picks, col[ui::kTargetPicks].x, y, picks == "-" ? ui::kColumnLabel : ui::kGrey225);
        DrawCell(row.club, col[ui::kTargetClub].x, y, ui::kColumnLabel);
        DrawCell(row.status, col[ui::kTargetStatus].x, y, row.status == "RFA" ? ui::kPenaltyChip : ui::kColumnLabel);
    }
    DrawNote(FaTargetsModel::kLegend, 0);
    DrawFooter(m.FooterHints());
    EndFrame();
}
