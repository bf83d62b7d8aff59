// College recruiting's construction, keys and drawing, on the waivers
// screen's grid.
#include "screens/draft/recruitState.h"

#include "franchise/franchise.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

// Shows the recruit table and passes button presses to a RecruitModel that holds rows, picks and
// cursor. Each input pass turns the buttons into a RecruitOutcome, which may open the cursor row's
// card or hand the picked keys back through the two pointers taken here. Drawing reads the same
// model, after telling it how many rows fit so that it can scroll. The franchise is kept by
// reference and has to outlive the screen.
RecruitState::RecruitState(const ScreenContext& context, const Franchise& franchise, int32_t prestige, bool* done,
                           std::vector<uint64_t>* keys)
    : DecisionScreen(context, DecisionScreenKind::Recruit),
      franchise_(franchise),
      prestige_(prestige),
      done_(done),
      keys_(keys),
      columns_{{"PICK", 0.01f}, {"PLAYER", 0.0673f}, {"POS", 0.3538f}, {"TYPE", 0.3997f},   {"AGE", 0.5029f},
               {"OVR", 0.5488f}, {"LVL", 0.5947f},   {"FROM", 0.6406f}, {"ANSWER", 0.6979f}} {
    // The model is created only when this callback runs. The other methods dereference model_
    // without a check, so none of them may be called before that.
    FinishFrame([this] { model_.emplace(franchise_, prestige_); });
}

void RecruitState::processInput() {
    FrameButtons keys;
    if (!PollKeys(keys)) return;
    const RecruitOutcome out = model_->Handle(keys);
    // A card request ends the pass, so an apply reported in the same frame is not acted on.
    if (out.openCard) {
        OpenCardForCursor();
        return;
    }
    if (out.apply) Apply();
}

void RecruitState::Apply() { HandBack(keys_, model_->PickedKeys(), done_); }

void RecruitState::OpenCardForCursor() {
    const auto& rows = model_->rows();
    const int cursor = model_->cursor();
    // An empty table is caught here too: a cursor of 0 is not below a size of 0, so no row is
    // indexed.
    if (cursor < 0 || cursor >= static_cast<int>(rows.size())) return;
    const ui::RecruitRow& row = rows[static_cast<size_t>(cursor)];
    CardFacts facts;
    facts.key = row.id;
    facts.name = row.name;
    facts.position = row.position;
    OpenCard(facts, &franchise_);
}

void RecruitState::render() {
    if (renderer_ == nullptr) return;
    BeginFrame();
    // Without the body font no row can be written, but the frame already begun is still ended to
    // keep the two calls paired.
    if (body_ == nullptr) {
        EndFrame();
        return;
    }
    const DecisionGrid grid = DecisionGridFor(width_, height_);
    // A read-only view of the very model that scrolls below, so firstVisible() read through it
    // afterwards gives the new position.
    const RecruitModel& m = *model_;
    if (title_ != nullptr) DrawTextCentered(renderer_, title_, "RECRUITING", width_ / 2, grid.titleTop, ui::kWhite);
    DrawTextCentered(renderer_, body_, m.Subtitle(), width_ / 2, grid.subtitleTop, ui::kMoneyCyan);
    DrawGridHeader(grid, columns_);
    if (m.rows().empty())
        DrawTextCentered(renderer_, body_, "NO PROSPECTS TO RECRUIT THIS SUMMER", width_ / 2,
                         grid.firstRow + 2 * grid.rowHeight, ui::kColumnLabel);

    const int visible = grid.VisibleRows(148);
    // Has to come before firstVisible() is read; the number of rows that fit depends on the window
    // and is known only while drawing.
    model_->ScrollToCursor(visible);
    auto x = [&](int column) { return grid.ColumnX(columns_[static_cast<size_t>(column)].x); };
    const int first = m.firstVisible();
    // Stops at the end of the table or of the page, whichever comes first. With 30 rows, first 5
    // and visible 12, rows 5 to 16 are drawn, and row 5 lands on grid.firstRow.
    for (int i = first; i < static_cast<int>(m.rows().size()) && i < first + visible; ++i) {
        const ui::RecruitRow& row = m.rows()[static_cast<size_t>(i)];
        const bool picked = m.picks()[static_cast<size_t>(i)];
        const int y = grid.firstRow + (i - first) * grid.rowHeight;
        // Drawn before the row's texts so that the bar lies behind them.
        if (i == m.cursor()) DrawGridCursorBar(grid, columns_, y);
        ::DrawTextA(renderer_, body_, picked ? "[X]" : "[ ]", x(0), y, picked ? ui::kStatusOkColour : ui::kColumnLabel);
        ::DrawTextA(renderer_, body_, row.name, x(1), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, row.position, x(2), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, row.type, x(3), y, ui::kColumnLabel);
        ::DrawTextA(renderer_, body_, std::to_string(row.age), x(4), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, std::to_string(row.overall), x(5), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, std::to_string(row.level), x(6), y, ui::kColumnLabel);
        ::DrawTextA(renderer_, body_, row.fromLabel, x(7), y, ui::kColumnLabel);
        ::DrawTextA(renderer_, body_, row.willing ? "WILLING" : "UNLIKELY", x(8), y,
                    row.willing ? ui::kStatusOkColour : ui::kRecruitRefusal);
    }
    DrawTextCentered(renderer_, body_, m.needsLine(), width_ / 2, grid.noteTop - grid.rowHeight,
                     m.namesNeed() ? ui::kPanelGold : ui::kColumnLabel);
    DrawTextCentered(renderer_, small_ != nullptr ? small_ : body_,
                     "A SLOT YOU LEAVE OPEN IS FILLED FOR YOU - A PROSPECT WHO SAYS NO COSTS YOU NOTHING", width_ / 2,
                     grid.noteTop, ui::kColumnLabel);
    DrawHintFooter(renderer_, body_, RecruitModel::Hints(), width_ / 2, grid.footerTop, grid.footerStep,
                   grid.footerWidth, ui::kPanelGold);
    EndFrame();
}
