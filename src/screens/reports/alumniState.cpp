// The alumni screen: construction, keys and drawing.
#include "screens/reports/alumniState.h"

#include "engine/gameStateMachine.h"
#include "ui/legend.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Shows the alumni model as a table and carries out what it decides. The constructor builds the
// rows and the count line once, and afterwards frames only move the cursor and scroll. Input goes
// through the model's Handle, whose outcome stops the game loop flag, opens a card or pops the
// screen. Each render fits the scroll to the window height before it draws the rows.
constexpr int kCellPt = 22;

}  // namespace

AlumniState::AlumniState(const ScreenContext& context, const Franchise& franchise)
    : ReportState(context, "AlumniState"), model_(franchise) {
    // Has to come before the fonts are fetched, because it empties the asset caches.
    LoadBackground();
    model_.BuildRows();
    model_.BuildSummary();
    smallFont_ = ScaledFont(kCellPt, height_, store_);
    largeFont_ = ScaledFont(46, height_, store_);
    // The third size is asked for but not kept. It is tried only when the first two loaded, and a
    // failure of any gives the same single log line.
    if (smallFont_ == nullptr || largeFont_ == nullptr || ScaledFont(16, height_, store_) == nullptr)
        logger_.Err(className_ + ": failed to load font - " + SDL_GetError());
}

bool AlumniState::onEnter() {
    DropHeldButtons();
    return true;
}

void AlumniState::OpenCardForCursor() {
    CardFacts facts;
    // With no rows there are no facts, and nothing is opened.
    if (model_.CardForCursor(facts)) cardOpener_.Open(*this, facts, &model_.franchise());
}

void AlumniState::processInput() {
    const AlumniOutcome out = model_.Handle(PollKeys());
    if (out.quit) {
        running_ = false;
        return;
    }
    // One outcome is acted on per frame, with quitting first, then the card, then leaving.
    if (out.openCard) {
        OpenCardForCursor();
        return;
    }
    if (out.leave) machine_.popState();
}

void AlumniState::DrawBackground() {
    const Row* row = model_.CursorRow();
    // The logo is that of the club in the cursor row's nowClub. An empty one draws no logo, so the
    // kept picture is repainted only when the cursor reaches a row with a different club.
    DrawReportBackground(190, row != nullptr ? row->nowClub : std::string());
}

void AlumniState::render() {
    BeginFrame();
    // Without the small font the frame is still presented, so the background shows.
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    DrawTitle("ALUMNI", height_ / 20);
    DrawCentred(model_.summary(), height_ / 20 + S(46), ui::kCountLine);
    const auto& columns = AlumniModel::kColumns;
    const int headerY = height_ / 7 + S(34);
    const int top = headerY + S(30);
    const int rowHeight = S(26);
    for (const ui::TableColumn& column : columns)
        DrawTextA(column.header, ColumnX(column.x), headerY, ui::kColumnLabel, kCellPt);
    DrawSeparator(columns[0].x, top);
    const std::vector<Row>& rows = model_.rows();
    if (rows.empty()) {
        DrawCentred(AlumniModel::kNobody, top + 2 * rowHeight, ui::kColumnLabel);
    } else {
        const int visible = AlumniModel::VisibleRows(height_);
        // Must run before the loop reads the scroll, since the cursor may have moved out of the
        // visible rows since the last frame.
        model_.FollowCursor(visible);
        const int count = static_cast<int>(rows.size());
        for (int i = model_.scroll(), shown = 0; i < count && shown < visible; ++i, ++shown) {
            const int y = top + shown * rowHeight;
            const Row& row = rows[static_cast<size_t>(i)];
            if (i == model_.cursor()) DrawRowBar(columns[0].x, y, rowHeight, ui::kCursorBar);
            DrawTextA(row.seasonLabel, ColumnX(columns[0].x), y, ui::kColumnLabel, kCellPt);
            DrawTextA(row.name, ColumnX(columns[1].x), y, ui::kGrey225, kCellPt);
            DrawTextA(row.position, ColumnX(columns[2].x), y, ui::kGrey225, kCellPt);
            DrawTextA(row.reasonText, ColumnX(columns[3].x), y, row.reason == 0 ? ui::kGraduated : ui::kPanelGold,
                      kCellPt);
            DrawTextA(row.nowText, ColumnX(columns[4].x), y, ui::kGrey225, kCellPt);
        }
    }
    const ui::ReportLayout layout = ui::StandardReportLayout(width_, height_);
    // Drawn directly because DrawFooter has a fixed slate colour and this footer is gold.
    DrawHintFooter(renderer_, smallFont_, {ui::kHintMove, ui::kHintCard, ui::kHintBack}, width_ / 2, layout.footerY,
                   layout.footerStep, layout.footerWidth, ui::kPanelGold);
    SDL_RenderPresent(renderer_);
}
