// The player development report: construction, keys through the model,
// the card and drawing.
#include "screens/draft/playerDevelopmentState.h"

#include <algorithm>

#include "engine/gameStateMachine.h"
#include "franchise/franchise.h"
#include "screens/reports/archiveReadersModel.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

// Shows the development report by asking PlayerDevelopmentModel for everything it draws and
// handing it the polled keys. The career totals are read once, while the model is being
// constructed, so later frames never touch the archive. In a frame, processInput lets the model
// act first and then carries out at most one of its outcomes: stop running, open a card or pop the
// screen. render changes nothing in the model: it works out how many rows fit, asks the model
// which row comes first, and draws one of two layouts, centred lines for the retired view or
// columns for the others.
std::optional<CareerTable> CareerTotals(const Franchise& franchise) {
    // A run id of zero or less is never looked up; the model then gets no table, the same as when
    // the archive gives none.
    if (franchise.runId <= 0) return std::nullopt;
    return CareerArchiveOnDisk().table(CareerContext::Regular, franchise.runId);
}

}  // namespace

// The model keeps a reference to the franchise and the two pointers as they are, so all three must
// outlive this screen.
PlayerDevelopmentState::PlayerDevelopmentState(const ScreenContext& context, Franchise& franchise, bool* advance,
                                               const OffSeasonResult* lastOffSeason)
    : ReportState(context, "PlayerDevelopmentState"),
      model_(franchise, advance, lastOffSeason, CareerTotals(franchise)) {
    LoadBackground();
    LoadFonts(22, 52);
}

bool PlayerDevelopmentState::onEnter() {
    entered_ = true;
    // resume does the same, so arriving here and coming back from the card both start with the
    // held buttons dropped.
    DropHeldButtons();
    return true;
}

bool PlayerDevelopmentState::onExit() {
    exited_ = true;
    return true;
}

void PlayerDevelopmentState::resume() { DropHeldButtons(); }

void PlayerDevelopmentState::OpenCardForCursor() {
    CardFacts facts;
    // Without a cursor row, or for a row without a key, the model fills in no facts and no card
    // opens.
    if (model_.CursorCardFacts(facts)) cardOpener_.Open(*this, facts, &model_.franchise());
}

void PlayerDevelopmentState::processInput() {
    const PlayerDevelopmentOutcome out = model_.Handle(PollKeys());
    // The outcomes are checked in order and each one ends the call, so a quit wins over a card and
    // a card over leaving.
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.openCard) {
        OpenCardForCursor();
        return;
    }
    // The season hub's flag was already set inside Handle when the dialog was confirmed, so only
    // the pop is left to do here.
    if (out.leave) machine_.popState();
}

void PlayerDevelopmentState::DrawBackground() {
    const std::optional<std::string> club = model_.WatermarkClub();
    DrawReportBackground(180, club.value_or(std::string()));
}

void PlayerDevelopmentState::render() {
    BeginFrame();
    // Everything below measures or draws with the small font, so without it the bare frame is
    // presented and the rest skipped. The large font is needed for the title alone.
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const PlayerDevelopmentModel& m = model_;
    const int w = width_;
    const int h = height_;
    if (largeFont_ != nullptr) DrawTitle("PLAYER DEVELOPMENT", h / 20);
    DrawCentred(m.SubtitleText(), h / 20 + S(52), ui::kPanelGold);

    const int headerY = h / 7 + S(34);
    const int rowTop = headerY + S(32);
    const int rowH = std::max(1, S(26));
    const int listBottom = h - S(150);
    const int lineStep = FontHeight(smallFont_) + S(6);
    const std::vector<std::string> notice =
        ui::WrapWords(m.NoticeText(), w - 2 * S(24), [this](const std::string& s) { return TextWidth(smallFont_, s); });
    // The wrapped notice takes its height from the list. With listBottom 570, a line step of 24
    // and S(10) equal to 10, two lines move the bottom up to 512 and the list shows fewer rows.
    const int bottom = notice.empty() ? listBottom : listBottom - (static_cast<int>(notice.size()) * lineStep + S(10));
    // Row height and row count are both held at 1 or more, so a tiny window neither divides by
    // zero nor asks for an empty list.
    const int visible = std::max(1, (bottom - rowTop) / rowH);
    const int first = m.FirstVisible(visible);

    if (m.view() == PlayerDevelopmentModel::kRetired) {
        DrawCentred("RETIRED - ALL SEASONS", headerY, ui::kColumnLabel);
        const auto& lines = m.retiredLines();
        if (lines.empty()) DrawCentred("NO RETIREMENTS YET", h / 2, ui::kSlate160);
        for (int i = first; i < static_cast<int>(lines.size()) && i < first + visible; ++i) {
            const int y = rowTop + (i - first) * rowH;
            const bool cursor = i == m.cursor();
            // The margins match on both sides: at a width of 1200 the bar runs from 100 to 1100.
            if (cursor) FillRectBlended(renderer_, SDL_Rect{w / 12, y - S(3), w - w / 6, rowH - S(4)}, ui::kCursorBar);
            DrawCentred(lines[static_cast<size_t>(i)], y, cursor ? ui::kPanelGold : ui::kGrey225);
        }
    } else {
        const auto& columns = PlayerDevelopmentModel::kColumns;
        for (int c = 0; c < PlayerDevelopmentModel::kColumnCount; ++c)
            DrawCell(m.HeaderText(c), ColumnX(columns[static_cast<size_t>(c)].x), headerY,
                     c == m.sortColumn() ? ui::kPanelGold : ui::kColumnLabel);
        const int x0 = ColumnX(columns[0].x);
        FillRectBlended(renderer_, SDL_Rect{x0 - S(6), rowTop - S(6), w - x0 - S(12), 1}, ui::kTableRule);
        const auto& rows = m.rows();
        const std::string empty = m.EmptyText();
        if (!empty.empty()) DrawCentred(empty, h / 2, ui::kSlate160);
        for (int i = first; i < static_cast<int>(rows.size()) && i < first + visible; ++i) {
            const Row& row = rows[static_cast<size_t>(i)];
            const int y = rowTop + (i - first) * rowH;
            const bool cursor = i == m.cursor();
            if (cursor)
                FillRectBlended(renderer_, SDL_Rect{x0 - S(6), y - S(2), w - x0 - S(12), rowH - S(3)}, ui::kCursorBar);
            const std::vector<std::string> cells = PlayerDevelopmentModel::Cells(row);
            // The name may run up to 8 scaled pixels before the second column; a longer one is
            // fitted to that room so that it doesn't run into the next cell.
            const int nameRoom = ColumnX(columns[1].x) - x0 - S(8);
            DrawCell(ui::FitWidth(cells[0], nameRoom, [this](const std::string& s) { return TextWidth(smallFont_, s); }),
                     x0, y, cursor ? ui::kPanelGold : ui::kGrey225);
            const SDL_Color dev = row.development > 0   ? ui::kDevelopmentGain
                                  : row.development < 0 ? ui::kMessageRed
                                                        : ui::kSlate160;
            // One colour per column, in the order of Cells. The first entry isn't used, because
            // the name was drawn above with its own cursor colour, and the last one follows the
            // sign of the development.
            const SDL_Color colours[] = {ui::kGrey225, ui::kSlate160, ui::kSlate160, ui::kSlate160, ui::kSlate160,
                                         ui::kGrey225, ui::kSlate160, ui::kGrey225, dev};
            for (size_t c = 1; c < cells.size(); ++c) DrawCell(cells[c], ColumnX(columns[c].x), y, colours[c]);
        }
    }

    for (size_t i = 0; i < notice.size(); ++i) {
        // Lines are placed upwards from the last one. With the numbers 570, 24 and 10, two lines
        // land at 536 and 560, both below the shortened list.
        const int y = listBottom - S(10) - static_cast<int>(notice.size() - 1 - i) * lineStep;
        DrawCentred(notice[i], y, m.NoticeShort() ? ui::kMessageRed : ui::kSlate160);
    }
    DrawCentred(m.AdvanceLine(), listBottom + S(20), m.advanceAvailable() ? ui::kPanelGold : ui::kColumnLabel);
    DrawFooter(m.FooterHints(), ui::StandardReportLayout(w, h));

    // Drawn after everything else, so the veil dims the finished report and the question stands on
    // top of it.
    if (m.dialogOpen()) {
        FillRectBlended(renderer_, SDL_Rect{0, 0, w, h}, ui::Veil(200));
        DrawCentred("ADVANCE TO NEXT SEASON?", h / 2 - S(34), ui::kPanelGold);
        DrawCentred("AGE, DEVELOP AND RETIRE THE ROSTER - CANNOT BE UNDONE", h / 2 + S(2), ui::kSlate160);
        DrawCentred(ui::NameButtons("A CONFIRM   B CANCEL", {"A", "B"}), h / 2 + S(40), ui::kGrey225);
    }
    SDL_RenderPresent(renderer_);
}
