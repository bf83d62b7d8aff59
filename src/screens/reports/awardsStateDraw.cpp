// Drawing the awards screen: title, subtitle, tab strip, the tab's table,
// its notes and the hints.
#include "screens/reports/awardsState.h"

#include <algorithm>

#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Draws one frame of the awards screen from the model's current state. render lays out the title,
// subtitle and tab strip, turns the view's column fractions into pixel positions, and passes those
// positions to the row method for the open tab. Gold marks an awarded or inducted row, greyer
// colours the rest. The notes and hints are placed from the bottom edge, and the frame is
// presented last.
SDL_Color Lit(bool on, SDL_Color off) { return on ? ui::kPanelGold : off; }

}  // namespace

void AwardsState::DrawAwardRow(const Row& row, const std::vector<int>& x, int y) {
    const SDL_Color text = row.awarded ? ui::kGrey225 : ui::kColumnLabel;
    DrawCell(row.awardName, x[0], y, Lit(row.awarded, ui::kColumnLabel));
    DrawTextA(row.winnerText, x[1], y, text, row.winnerFontSize);
    // The club may use the gap up to the value column, less a small margin, so a long name can't
    // run into the value.
    DrawCell(FitCell(row.clubText, x[3] - x[2] - S(8), 20), x[2], y, text);
    DrawCell(row.valueText, x[3], y, text);
}

void AwardsState::DrawTeamRow(const Row& row, const std::vector<int>& x, int y) {
    DrawCell(row.awardName, x[0], y, Lit(row.awarded, ui::kColumnLabel));
    // The club is the last column here, so its room ends at the screen's right edge instead of at
    // a next column.
    DrawCell(FitCell(row.clubText, width_ - x[1] - S(8), 20), x[1], y, row.awarded ? ui::kGrey225 : ui::kColumnLabel);
}

void AwardsState::DrawHofRow(const HofRow& row, const std::vector<int>& x, int y) {
    const SDL_Color main = Lit(row.inducted, ui::kGrey225);
    const SDL_Color secondary = Lit(row.inducted, ui::kSlate160);
    DrawCell(FitCell(row.name, x[1] - x[0] - S(8), 20), x[0], y, main);
    DrawCell(FitCell(row.club, x[2] - x[1] - S(8), 20), x[1], y, main);
    DrawCell(row.statsText, x[2], y, secondary);
    DrawCell(row.honoursText, x[3], y, secondary);
    DrawCell(row.scoreText, x[4], y, main);
    // Reads a sixth position, so the hall-of-fame view has to supply at least six columns.
    if (row.inducted) DrawCell("IN", x[5], y, ui::kPanelGold);
}

void AwardsState::render() {
    BeginFrame();
    // Without the body font no text is drawn, but the frame is still presented.
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const int W = width_;
    const int H = height_;
    TTF_Font* small = hintFont_ != nullptr ? hintFont_ : smallFont_;
    DrawTextCentered(renderer_, largeFont_, "END OF SEASON AWARDS", W / 2, H / 20, ui::kWhite);
    DrawCentred(model_.Subtitle(), H / 20 + S(50), ui::kPanelGold);
    DrawCentred(model_.TabStrip(), H / 20 + S(78), ui::kSkyBlue);

    const int r = std::max(1, S(34));
    // Body text height in pixels, never under 12: a height of 1080 gives 20, 720 gives 13, and 540
    // gives 10, raised to 12.
    const int textPixels = H >= 1 ? std::max(20 * H / 1080, 12) : 20;
    // Takes the lower of two positions, so the column labels stay clear of the tab strip even
    // where a seventh of the height plus a row would be too high.
    const int headerY = std::max(H / 7 + r, H / 20 + S(78) + textPixels + S(8));
    const int top = headerY + S(30);
    const ListView& view = model_.View();
    std::vector<int> x;
    for (const awardsui::Column& c : view.columns) x.push_back(static_cast<int>(W * c.xFraction));
    for (size_t i = 0; i < view.columns.size(); ++i) DrawCell(view.columns[i].label, x[i], headerY, ui::kColumnLabel);
    FillRectBlended(renderer_, SDL_Rect{x[0] - S(6), top - S(6), W - x[0] - S(16), 1}, ui::kTableRule);

    const int visible = model_.VisibleRows();
    model_.FollowCursor(visible);
    const int count = model_.RowCount();
    // Stops at the end of the list or of the window: scroll 5 with 12 rows and room for 10 draws
    // rows 5 to 11.
    for (int i = view.scroll, shown = 0; i < count && shown < visible; ++i, ++shown) {
        const int y = top + shown * r;
        if (i == view.cursor) DrawRowHighlight(renderer_, x[0], y, W, r, H, ui::kCursorBar);
        const size_t at = static_cast<size_t>(i);
        if (model_.tab == awardsui::kPlayerAwards) DrawAwardRow(model_.awardRows[at], x, y);
        else if (model_.tab == awardsui::kTeamAwards) DrawTeamRow(model_.teamRows[at], x, y);
        else DrawHofRow(model_.hofRows[at], x, y);
    }

    if (model_.tab == awardsui::kHallOfFame) {
        if (model_.hofRows.empty()) {
            const awardsui::EmptyNote note = awardsui::HallOfFameEmptyNote(model_.hofEmpty);
            DrawCentred(note.first, top + S(40), ui::kSlate160);
            DrawCentred(note.second, top + S(76), ui::kColumnLabel);
        }
        // Looks at the whole list, so the note also shows when the estimated row is scrolled out
        // of view.
        const bool estimated = std::any_of(model_.hofRows.begin(), model_.hofRows.end(),
                                           [](const HofRow& row) { return row.estimated; });
        if (estimated) DrawCentred(awardsui::kEstimatedNote, H - S(92), ui::kColumnLabel);
    }
    if (model_.reconstructed)
        DrawTextCentered(renderer_, small, awardsui::kReconstructedNote, W / 2, H - S(62), ui::kColumnLabel);
    DrawHintFooter(renderer_, small, model_.Hints(visible), W / 2, H - S(26), S(26), W - 2 * S(24), ui::kSlate160);
    SDL_RenderPresent(renderer_);
}
