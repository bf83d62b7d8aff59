// The playoff bracket: construction, keys and drawing.
#include "screens/reports/playoffBracketState.h"

#include <algorithm>
#include <utility>

#include "engine/gameStateMachine.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

// Passes keys to a bracket model and draws what that model then holds; the rows, champion and
// scroll live there, not in this class. The constructor moves the season into the model, builds
// the rows and loads the fonts, so drawing only reads finished lines. Each frame that has rows
// tells the model how many lines fit before its scroll is read. Quit clears running_, while back
// pops the state.
PlayoffBracketState::PlayoffBracketState(const ScreenContext& context, Season season)
    : ReportState(context, "PlayoffBracketState"), model_(std::move(season)) {
    LoadBackground();
    BuildRows();
    LoadFonts(22, 52);
}

bool PlayoffBracketState::onEnter() {
    entered_ = true;
    DropHeldButtons();
    return true;
}

bool PlayoffBracketState::onExit() {
    exited_ = true;
    return true;
}

void PlayoffBracketState::processInput() {
    const BracketOutcome out = model_.Handle(PollKeys());
    if (out.quit) {
        running_ = false;
        // Ends the handling on quit, so a back press in the same frame does not also pop the
        // state.
        return;
    }
    if (out.leave) machine_.popState();
}

void PlayoffBracketState::DrawBackground() { DrawReportBackground(225, std::string()); }

void PlayoffBracketState::DrawSeries(const Row& row, int y, int left, int band, int rowHeight) {
    // Drawn before the cells, so the text lies over the tint.
    if (row.next) FillRectBlended(renderer_, SDL_Rect{left, y - S(2), band, rowHeight - S(3)}, ui::WithAlpha(ui::kSkyBlue, 55));
    SDL_Color high = row.played || row.next ? ui::kGrey225 : ui::kSlate160;
    SDL_Color low = high;
    if (row.decided) {
        high = row.highWon ? ui::kGainGreen : ui::kColumnLabel;
        low = row.highWon ? ui::kColumnLabel : ui::kGainGreen;
    }
    // Gold is set last, so the user's club stays gold even in a decided series, whether it won or
    // lost.
    if (row.highIsUser) high = ui::kPanelGold;
    if (row.lowIsUser) low = ui::kPanelGold;
    DrawCell(row.highSeed, ColumnX(0.055f), y, ui::kColumnLabel);
    DrawCell(row.highName, ColumnX(0.0899f), y, high);
    DrawCell(row.score, ColumnX(0.3776f), y, row.played ? ui::kGrey225 : ui::kColumnLabel);
    DrawCell(row.lowSeed, ColumnX(0.4245f), y, ui::kColumnLabel);
    DrawCell(row.lowName, ColumnX(0.4601f), y, low);
    const int statusX = ColumnX(0.7477f);
    // The status may use the width from its own column to S(8) short of the right edge.
    DrawCell(FitCell(row.status, width_ - statusX - S(8), 22), statusX, y,
             row.decided ? ui::kSlate160 : ui::kSkyBlue);
}

void PlayoffBracketState::render() {
    BeginFrame();
    // Without the small font no text is drawn, but the frame that was begun is still presented.
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    DrawTitle("PLAYOFFS", height_ / 20);
    DrawCentred(model_.Subtitle(), height_ / 20 + S(50), ui::kPanelGold);
    const std::vector<Row>& rows = model_.rows();
    if (rows.empty()) {
        DrawCentred(PlayoffBracketModel::kNoBracket, height_ / 2, ui::kSlate160);
        DrawCentredHint(ui::kHintBack, height_ - S(34), ui::kSlate160);
        SDL_RenderPresent(renderer_);
        return;
    }
    const int left = ColumnX(0.055f) - 6;
    // The band ends 16 pixels before the right edge, whatever left is.
    const int band = width_ - left - 16;
    if (!model_.champion().empty()) {
        const int top = height_ / 7 + S(34);
        DrawTextCentered(renderer_, largeFont_, model_.champion(), width_ / 2, top, ui::kPanelGold);
        DrawCentred(model_.ChampionLine(), top + S(54), ui::kGrey225);
    }
    const int top = model_.RowsTop(height_);
    const int rowHeight = std::max(S(26), 16);
    // Has to come before the loop: it may pull the scroll back when fewer lines are hidden, and
    // the loop starts from that scroll.
    model_.SetVisibleRows(model_.VisibleRows(height_, top));
    const int count = static_cast<int>(rows.size());
    // i walks the rows and shown the screen slots: with a scroll of 5, row 7 is drawn two row
    // heights below top.
    for (int i = model_.scroll(), shown = 0; i < count && shown < model_.visibleRows(); ++i, ++shown) {
        const int y = top + rowHeight * shown;
        const Row& row = rows[static_cast<size_t>(i)];
        if (row.header) {
            DrawCell(row.title, ColumnX(0.055f), y, ui::kPanelGold);
            FillRectBlended(renderer_, SDL_Rect{left, y + rowHeight - S(5), band, 1}, ui::kTableRule);
            continue;
        }
        DrawSeries(row, y, left, band, rowHeight);
    }
    DrawCentred(PlayoffBracketModel::Footer(ui::CurrentLegendBrand()), height_ - S(34), ui::kSlate160);
    SDL_RenderPresent(renderer_);
}
