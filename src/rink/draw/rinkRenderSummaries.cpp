// The game statistics panel and the scoring and penalty summaries over the
// match, in plain window pixels and fractions of the width.
#include <algorithm>
#include <string>
#include <vector>

#include "match/overlays/gameSummaries.h"
#include "rink/screen/rinkState.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "match/overlays/pauseMenu.h"

namespace {

// Paints three full-window panels over the match. Each render method lays the veil first, then the
// window panel, then the text, and that order keeps the text on top. They read the match model and
// assign nothing in it. The statistics panel measures its texts to place its columns, while the
// two summaries share fixed fractions of the width and one row grid, so headings and cells line up
// only while both use the same fraction.
int ColumnX(double fraction, int width) { return static_cast<int>(fraction * width); }

// Steps back from the right edge by the measured width: text 30 pixels wide ending at 940 starts
// at 910. Measuring and drawing need the same font, or the edge drifts.
void DrawRightAligned(SDL_Renderer* r, TTF_Font* font, const std::string& text, int right, int y, SDL_Color c) {
    ::DrawTextA(r, font, text, right - TextWidth(font, text), y, c);
}

}  // namespace

void RinkState::RenderStats() {
    const int w = logicalWidth(), h = logicalHeight();
    TTF_Font* small = hudFonts[0];
    FillRectBlended(renderer_, SDL_Rect{0, 0, w, h}, ui::Veil(190));
    DrawWindowPanel();
    DrawTextCentered(renderer_, hudFonts[1], "GAME STATS", w / 2, h / 2 - 190, ui::kWhite);
    const std::vector<rink::TeamStatRow> rows =
        rink::TeamStatRows(model_.world.stats, model_.world.clock.homeScore, model_.world.clock.awayScore);
    // One maximum covers the values of both sides, so the two columns stand equally far from the
    // centre whatever the scores.
    int widestLabel = 0, widestValue = 0;
    for (const rink::TeamStatRow& row : rows) {
        widestLabel = std::max(widestLabel, TextWidth(small, row.label));
        widestValue = std::max(
            {widestValue, TextWidth(small, std::to_string(row.away)), TextWidth(small, std::to_string(row.home))});
    }
    // Texts are centred on their columns, so half a label plus half a value is where they would
    // touch, and 28 pixels of gap go on top. A label 200 wide and a value 30 wide give 100 + 15 +
    // 28 = 143; at a width of 1280 the columns stand at 497 and 783.
    const int u = widestLabel / 2 + widestValue / 2 + 28;
    const int awayX = w / 2 - u, homeX = w / 2 + u;
    DrawTextCentered(renderer_, small, rink::AbbrOf(model_.setup, false), awayX, h / 2 - 120, ui::kGold);
    DrawTextCentered(renderer_, small, rink::AbbrOf(model_.setup, true), homeX, h / 2 - 120, ui::kGold);
    int y = h / 2 - 70;
    for (std::size_t i = 0; i < rows.size(); ++i, y += 36) {
        DrawTextCentered(renderer_, small, rows[i].label, w / 2, y, ui::kGrey190);
        DrawTextCentered(renderer_, small, std::to_string(rows[i].away), awayX, y, ui::kWhite);
        DrawTextCentered(renderer_, small, std::to_string(rows[i].home), homeX, y, ui::kWhite);
    }
    // The loop leaves y one step past the last row, so taking off 36 returns to that row and the
    // hint lands 60 below it. Ten rows end at h / 2 + 254, with the hint at h / 2 + 314.
    DrawTextCentered(renderer_, small, ui::NameButtons("PRESS A / B TO CLOSE", {"A / B"}), w / 2, y - 36 + 60,
                     ui::kGrey150);
}

void RinkState::RenderScoringSummary() {
    const int w = logicalWidth(), h = logicalHeight();
    TTF_Font* small = hudFonts[0];
    FillRectBlended(renderer_, SDL_Rect{0, 0, w, h}, ui::Veil(235));
    DrawWindowPanel();
    DrawTextCentered(renderer_, hudFonts[1], "SCORING SUMMARY", w / 2, 20, ui::kGold);
    ::DrawTextA(renderer_, small, "PER", ColumnX(0.032, w), 78, ui::kGrey120);
    ::DrawTextA(renderer_, small, "TIME", ColumnX(0.088, w), 78, ui::kGrey120);
    ::DrawTextA(renderer_, small, "TEAM", ColumnX(0.173, w), 78, ui::kGrey120);
    ::DrawTextA(renderer_, small, "GOAL", ColumnX(0.238, w), 78, ui::kGrey120);
    if (model_.world.stats.goals.empty()) {
        DrawTextCentered(renderer_, small, "NO SCORING", w / 2, rink::kSummaryFirstRowY, ui::kGrey180);
    } else {
        // Rows are drawn from the front of the list, so when the count is cut, the entries at the
        // end drop out. The count must not exceed the list's size, as the index below is
        // unchecked.
        const int shown = rink::SummaryRowsShown(static_cast<int>(model_.world.stats.goals.size()), h);
        for (int i = 0; i < shown; ++i) {
            const GoalEvent& goal = model_.world.stats.goals[static_cast<std::size_t>(i)];
            const int y = rink::kSummaryFirstRowY + i * rink::kSummaryRowStep;
            const SDL_Color c = goal.home ? ui::kWhite : ui::kGrey180;
            ::DrawTextA(renderer_, small, rink::PeriodCell(goal.period), ColumnX(0.032, w), y, c);
            ::DrawTextA(renderer_, small, rink::ClockCell(goal.clock), ColumnX(0.088, w), y, c);
            ::DrawTextA(renderer_, small, rink::AbbrOf(model_.setup, goal.home), ColumnX(0.173, w), y, c);
            ::DrawTextA(renderer_, small, rink::GoalCell(goal), ColumnX(0.238, w), y, c);
            // The tag ends at this column: at a width of 1280, 0.94 gives 1203.2, cut to 1203. It
            // is gold for both clubs.
            DrawRightAligned(renderer_, small, rink::StrengthTag(goal), ColumnX(0.94, w), y, ui::kGold);
        }
    }
    DrawTextCentered(renderer_, small, ui::PressAnyButton(""), w / 2, h - 40, ui::kGrey120);
}

void RinkState::RenderPenaltySummary() {
    const int w = logicalWidth(), h = logicalHeight();
    TTF_Font* small = hudFonts[0];
    FillRectBlended(renderer_, SDL_Rect{0, 0, w, h}, ui::Veil(235));
    DrawWindowPanel();
    DrawTextCentered(renderer_, hudFonts[1], "PENALTY SUMMARY", w / 2, 20, ui::kGold);
    ::DrawTextA(renderer_, small, "PER", ColumnX(0.032, w), 78, ui::kGrey120);
    ::DrawTextA(renderer_, small, "TIME", ColumnX(0.088, w), 78, ui::kGrey120);
    ::DrawTextA(renderer_, small, "TEAM", ColumnX(0.173, w), 78, ui::kGrey120);
    ::DrawTextA(renderer_, small, "PLAYER", ColumnX(0.238, w), 78, ui::kGrey120);
    ::DrawTextA(renderer_, small, "INFRACTION", ColumnX(0.598, w), 78, ui::kGrey120);
    if (model_.world.stats.penalties.empty()) {
        DrawTextCentered(renderer_, small, "NO PENALTIES", w / 2, rink::kSummaryFirstRowY, ui::kGrey180);
    } else {
        const int shown = rink::SummaryRowsShown(static_cast<int>(model_.world.stats.penalties.size()), h);
        for (int i = 0; i < shown; ++i) {
            // An empty player name is drawn as a question mark, so the cell is not left blank.
            const PenaltyEvent& p = model_.world.stats.penalties[static_cast<std::size_t>(i)];
            const int y = rink::kSummaryFirstRowY + i * rink::kSummaryRowStep;
            const SDL_Color c = p.home ? ui::kWhite : ui::kGrey180;
            ::DrawTextA(renderer_, small, rink::PeriodCell(p.period), ColumnX(0.032, w), y, c);
            ::DrawTextA(renderer_, small, rink::ClockCell(p.clock), ColumnX(0.088, w), y, c);
            ::DrawTextA(renderer_, small, rink::AbbrOf(model_.setup, p.home), ColumnX(0.173, w), y, c);
            ::DrawTextA(renderer_, small, p.player.empty() ? "?" : p.player, ColumnX(0.238, w), y, c);
            ::DrawTextA(renderer_, small, p.infraction, ColumnX(0.598, w), y, c);
            DrawRightAligned(renderer_, small, rink::MinutesCell(p.minutes), ColumnX(0.94, w), y, c);
        }
    }
    DrawTextCentered(renderer_, small, ui::PressAnyButton(""), w / 2, h - 40, ui::kGrey120);
}
