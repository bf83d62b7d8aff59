// The transactions log: construction, keys and drawing.
#include "screens/reports/transactionsState.h"

#include <iterator>

#include "engine/gameStateMachine.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Each frame's buttons go to the model, and drawing then shows what the model holds. The
// constructor builds the seasons and then the rows; input handling acts on at most one result per
// frame. Drawing ends early when there is no font or no season, and otherwise lays out headers, a
// scrolled window of rows, a note and the footer. The cursor, scroll, sort and filter live in the
// model, so this class keeps no list state of its own.
constexpr int kTextPt = 22;

}  // namespace

TransactionsState::TransactionsState(const ScreenContext& context, const Franchise& franchise,
                                     const SeasonCalendar& calendar)
    : ReportState(context, "TransactionsState"), model_(franchise, calendar) {
    LoadBackground();
    if (const std::string problem = model_.RunIdProblem(); !problem.empty()) logger_.Err(problem);
    BuildSeasons();
    BuildRows();
    LoadFonts(kTextPt, 52);
}

bool TransactionsState::onEnter() {
    DropHeldButtons();
    return true;
}

void TransactionsState::resume() { DropHeldButtons(); }

// The model fills the facts and reports whether it could; on false no card is opened and the press
// has no effect.
void TransactionsState::OpenCardForCursor() {
    CardFacts facts;
    if (model_.CardFactsForCursor(facts)) cardOpener_.Open(*this, facts, &model_.franchise());
}

void TransactionsState::processInput() {
    // One outcome may carry several flags, and their order decides: quitting beats opening a card,
    // and opening a card beats leaving.
    const TransactionsOutcome out = model_.Handle(PollKeys());
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.openCard) {
        OpenCardForCursor();
        return;
    }
    if (out.leave) machine_.popState();
}

void TransactionsState::DrawBackground() { DrawReportBackground(180, model_.CursorClubId()); }

void TransactionsState::render() {
    BeginFrame();
    // Without the small font no text can be drawn, yet the frame begun above is still presented.
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const ui::ReportLayout layout = ui::StandardReportLayout(width_, height_);
    DrawTitle("TRANSACTIONS", layout.titleY);
    if (model_.seasons().empty()) {
        DrawCentred(model_.EmptyMessage(), layout.emptyY, ui::kSlate160);
        DrawCentredHint(ui::kHintBack, height_ - S(40), ui::kColumnLabel);
        SDL_RenderPresent(renderer_);
        return;
    }
    DrawCentred(model_.SeasonLine(), layout.subtitleY, ui::kCountLine);
    const auto& columns = TransactionsModel::kColumns;
    const float first = columns[0].x;
    DrawHeaders({columns.begin(), columns.end()}, model_.sortColumn(), model_.sortFlag(), layout.headerY);
    DrawSeparator(first, layout.rowTop);
    const std::vector<TransactionsModel::Row>& rows = model_.rows();
    if (rows.empty()) {
        DrawCentred(model_.EmptyMessage(), layout.emptyY, ui::kSlate160);
    } else {
        // This runs before scroll() is read below, because the model learns only here how many
        // rows fit on the screen.
        model_.FollowCursor(layout.visibleRows);
        const int count = static_cast<int>(rows.size());
        // i walks the list while shown counts screen rows. With scroll 5, 12 rows and room for 10,
        // i runs from 5 to 11 and shown from 0 to 6, so the end of the list stops the loop.
        for (int i = model_.scroll(), shown = 0; i < count && shown < layout.visibleRows; ++i, ++shown) {
            const int y = layout.rowTop + shown * layout.rowHeight;
            const TransactionsModel::Row& row = rows[static_cast<size_t>(i)];
            if (i == model_.cursor()) DrawRowBar(first, y, layout.rowHeight, ui::kCursorBar);
            // The order must match kColumns, since c indexes both the cells and the column
            // positions.
            const std::string cells[] = {row.dateText, row.playerText, row.fromLabel, row.toLabel, row.typeLabel};
            for (size_t c = 0; c < std::size(cells); ++c) {
                const int x = ColumnX(columns[c].x);
                // Later tests override earlier ones: a live row starts in one colour, other rows
                // are coloured by column, and a "--" club or the destination of a move inside the
                // club is dimmed in either case.
                SDL_Color colour = ui::kUnarchived;
                if (!row.live) colour = c == 0 ? ui::kSlate160 : (c == 4 ? ui::kPanelGold : ui::kGrey225);
                if ((c == 2 || c == 3) && cells[c] == "--") colour = ui::kColumnLabel;
                if (c == 3 && row.inClubMove) colour = ui::kColumnLabel;
                // Only the player and the two club columns are cut. Each ends S(6) before the next
                // column, so c + 1 reaches 4 at most; the date and type are drawn whole.
                const bool fitted = c >= 1 && c <= 3;
                const std::string text =
                    fitted ? FitCell(cells[c], ColumnX(columns[c + 1].x) - x - S(6), kTextPt) : cells[c];
                DrawCell(text, x, y, colour);
            }
        }
    }
    const std::string note = model_.LiveNote();
    if (!note.empty()) DrawCentred(note, height_ - S(62), ui::kUnarchived);
    DrawFooter(model_.Hints(), layout);
    SDL_RenderPresent(renderer_);
}
