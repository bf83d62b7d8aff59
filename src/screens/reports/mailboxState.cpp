// The mailbox: construction, keys and drawing.
#include "screens/reports/mailboxState.h"

#include <algorithm>

#include "engine/gameStateMachine.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Runs the mailbox screen on top of its model, which holds the rows, cursor and scroll. The rows
// are built once at construction, keys then change the model, and each frame draws from it.
// Message heights depend on the font and the window width, so drawing first wraps the open
// messages, then hands the heights to the model to settle the scroll, and only then draws. Leaving
// the screen clears the unread count.
constexpr int kTextPt = 22;

}  // namespace

MailboxState::MailboxState(const ScreenContext& context, const Franchise& franchise, const SeasonCalendar& calendar,
                           int32_t lastCompletedDay, const std::vector<MailLine>& letters, int* unread)
    : ReportState(context, "MailboxState"), model_(franchise, calendar, lastCompletedDay, &letters, unread) {
    LoadBackground();
    // Only logged: the mailbox still opens and shows the moves the franchise holds and the
    // letters.
    if (const std::string problem = model_.RunIdProblem(); !problem.empty()) logger_.Err(problem);
    BuildRows();
    LoadFonts(kTextPt, 52);
}

bool MailboxState::onEnter() {
    DropHeldButtons();
    return true;
}

bool MailboxState::onExit() {
    // The count is cleared on the way out, so it keeps its value while the screen is open.
    model_.MarkRead();
    return true;
}

void MailboxState::resume() { DropHeldButtons(); }

void MailboxState::processInput() {
    const MailboxOutcome out = model_.Handle(PollKeys());
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.leave) machine_.popState();
}

void MailboxState::render() {
    // No picture and no veil: DrawBackground is the empty one.
    BeginFrame();
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    DrawTitle("MAILBOX", height_ / 20);
    DrawCentred(model_.Subtitle(), height_ / 20 + S(50), ui::kSlate160);
    const auto& columns = MailboxModel::kColumns;
    const int headerY = height_ / 7 + S(34);
    const int top = headerY + S(30);
    const int lineHeight = S(26);
    // Column -1 matches no header, so none is marked as sorted.
    DrawHeaders({columns.begin(), columns.end()}, -1, false, headerY);
    DrawSeparator(columns[0].x, top);

    const std::vector<Row>& rows = model_.rows();
    if (rows.empty()) {
        DrawCentred(MailboxModel::kNoMail, height_ / 2, ui::kSlate160);
    } else {
        const int visible = ui::VisibleRows(height_, top, lineHeight);
        const int eventX = ColumnX(columns[1].x);
        // Leaves a twentieth of the width free on the right and 24 scaled units of indent on the
        // left. The floor of 1 keeps the width positive in a very narrow window.
        const int wrapWidth = std::max(1, width_ - width_ / 20 - (eventX + S(24)));
        TTF_Font* font = smallFont_;
        const auto measure = [font](const std::string& s) { return TextWidth(font, s); };
        std::vector<std::vector<std::string>> wrapped(rows.size());
        // Closed messages keep a height of 1 and an empty wrapped list, so the drawing loop gives
        // them just the headline.
        std::vector<int> lines(rows.size(), 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].open) continue;
            wrapped[i] = MailboxModel::WrappedDetails(rows[i], wrapWidth, measure);
            lines[i] = MailboxModel::RowLines(rows[i], static_cast<int>(wrapped[i].size()));
        }
        // Needs the heights of all rows, also those above the window, and must come before
        // scroll() is read below.
        model_.FollowCursor(lines, visible);
        int line = 0;
        // line counts screen lines, not messages; an open message that does not fit is cut at the
        // last visible line.
        for (size_t i = static_cast<size_t>(model_.scroll()); i < rows.size() && line < visible; ++i) {
            const int y = top + line * lineHeight;
            const Row& row = rows[i];
            if (static_cast<int>(i) == model_.cursor()) DrawRowBar(columns[0].x, y, lineHeight, ui::kCursorBar);
            DrawCell(row.dateText, ColumnX(columns[0].x), y, ui::kSlate160);
            // Cut at the point size the small font was loaded with, so the fit agrees with what is
            // drawn.
            DrawCell(FitCell(MailboxModel::EventText(row), width_ - eventX - S(8), kTextPt), eventX, y,
                     row.highlight ? ui::kMailHighlight : ui::kPanelGold);
            ++line;
            for (size_t w = 0; w < wrapped[i].size() && line < visible; ++w, ++line)
                DrawCell(wrapped[i][w], eventX + S(24), top + line * lineHeight, ui::kGrey225);
        }
    }
    DrawCentred(MailboxModel::Footer(ui::CurrentLegendBrand()), height_ - S(34), ui::kSlate160);
    SDL_RenderPresent(renderer_);
}
