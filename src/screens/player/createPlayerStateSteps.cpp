// The five step views of the create-a-player screen, each filling the step
// panel from the model's fields; none of them changes anything.
#include "screens/player/createPlayerState.h"

#include <algorithm>

#include "league/skaterArchetype.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

constexpr int kRowPoints = 22;
constexpr int kSmallPoints = 18;

// Rows needed for n items set two to a row: 17 need 9 and 8 need 4.
int CeilHalf(int n) { return (n + 1) / 2; }

}  // namespace

void CreatePlayerState::DrawManageStep(const ui::CreatePlayerBoard& b) {
    DrawPanel(b, ManageTitle(model_));
    const ui::CupRect& p = b.panel;
    const int rowH = b.rowHeight;
    const int columns[5] = {p.x + b.pad, p.x + p.w / 2, p.x + p.w * 58 / 100, p.x + p.w * 66 / 100,
                            p.x + p.w * 80 / 100};
    const char* const headers[5] = {"NAME", "#", "AGE", "TYPE", "SKIN TONE"};
    // The headers take the first row of the area, which is why the entries below are placed one
    // row further down.
    for (int c = 0; c < 5; ++c) TextMid(headers[c], columns[c], b.rowsTop + rowH / 2, ui::kPanelDim, kSmallPoints);

    const auto& players = model_.createdPlayers();
    // Entry 0 is the line for a new player, so the list has an entry even when nobody has been
    // created, and entry e stands for players[e - 1]. The model's cursor counts in the same way.
    const int entries = static_cast<int>(players.size()) + 1;
    const int visible = ui::ManageVisibleEntries(b);
    const int first = ui::ManageFirstEntry(entries, model_.cursorRow(), visible);
    // Only a window of the list is drawn. With 20 entries, 8 visible and first at 5, entries 5 to
    // 12 appear; the min stops the loop at the end of a shorter list.
    for (int e = first; e < std::min(entries, first + visible); ++e) {
        const int top = b.rowsTop + rowH * (e - first + 1);
        const int mid = top + rowH / 2;
        const bool atCursor = e == model_.cursorRow();
        if (atCursor) FillRectBlended(renderer_, SDL_Rect{p.x + 1, top, p.w - 2, rowH}, ui::kPanelBand);
        const SDL_Color colour = atCursor ? ui::kPanelGold : ui::kPanelWhite;
        if (e == 0) {
            TextMid("NEW PLAYER", columns[0], mid, colour, kRowPoints);
            continue;
        }
        const RosterRepository::CustomPlayerRow& row = players[static_cast<std::size_t>(e - 1)];
        const std::string name = row.name.empty() ? std::string("(NO NAME)") : row.name;
        TextMid(FitText(name, p.w / 2 - 2 * b.pad, kRowPoints), columns[0], mid, colour, kRowPoints);
        TextMid(std::to_string(row.jersey), columns[1], mid, colour, kRowPoints);
        TextMid(std::to_string(row.age), columns[2], mid, colour, kRowPoints);
        TextMid(row.goalie ? "GOALIE" : "SKATER", columns[3], mid, colour, kRowPoints);
        // No stored tone means there is no colour to show, so words take the place of the swatch.
        if (row.skinTone < 0) {
            TextMid("FROM ID", columns[4], mid, ui::kPanelDim, kRowPoints);
        } else {
            // A square of half the row height, begun a quarter above the middle: in a row of 40 it
            // reaches from 10 above to 10 below.
            DrawSwatch(SDL_Rect{columns[4], mid - rowH / 4, rowH / 2, rowH / 2}, row.skinTone);
        }
    }
}

void CreatePlayerState::DrawIdentityStep(const ui::CreatePlayerBoard& b) {
    DrawPanel(b, "WHO THEY ARE");
    const std::vector<CreatePlayerRow> rows = IdentityRows(model_);
    // Rows shrink when the panel is too low for them: eleven rows in 330 pixels get 30 each, even
    // if the normal height is 36. The divisor is safe from zero because the list has a fixed set
    // of rows.
    const int rowH = std::min(b.rowHeight, b.rowsHeight / static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const CreatePlayerRow& row = rows[static_cast<std::size_t>(r)];
        DrawRow(b, b.panel, b.rowsTop + rowH * r, rowH, row.label, row.value, r == model_.cursorRow());
    }
    const int tone = model_.player().skinTone;
    if (tone >= 0) {
        const int side = rowH / 2;
        // The swatch is placed on the last row, so the skin tone has to remain the last of
        // IdentityRows for the two to line up.
        const int top = b.rowsTop + rowH * (static_cast<int>(rows.size()) - 1) + (rowH - side) / 2;
        DrawSwatch(SDL_Rect{b.panel.x + b.panel.w - b.pad - side, top, side, side}, tone);
    }
}

void CreatePlayerState::DrawTemplateStep(const ui::CreatePlayerBoard& b) {
    DrawPanel(b, TemplateTitle(model_));
    const std::vector<AttributeRow> ratings = model_.CurrentAttributes();
    const int count = static_cast<int>(ratings.size());
    // Both columns share one row height, set by the longer of them: 17 ratings divide the area by
    // 17, while a shorter list still leaves room for 8 archetypes. The 8 also keeps the divisor
    // above zero.
    const int rowH = std::min(b.rowHeight, b.rowsHeight / std::max(8, count));
    const ui::CupRect& p = b.panel;
    for (int a = 0; a < kArchetypeCount; ++a) {
        const int top = b.rowsTop + rowH * a;
        // The cursor row is the archetype number itself, with no heading or extra row before it.
        const bool atCursor = a == model_.cursorRow();
        if (atCursor) FillRectBlended(renderer_, SDL_Rect{p.x + 1, top, p.w / 2 - 2, rowH}, ui::kPanelBand);
        TextMid(FitText(ArchetypeName(a), p.w / 2 - 2 * b.pad, kRowPoints), p.x + b.pad, top + rowH / 2,
                atCursor ? ui::kPanelGold : ui::kPanelWhite, kRowPoints);
    }
    // Taking the remainder instead of a second half keeps the odd pixel: a width of 401 splits
    // into 200 and 201.
    const ui::CupRect right{p.x + p.w / 2, b.rowsTop, p.w - p.w / 2, b.rowsHeight};
    for (int j = 0; j < count; ++j) {
        const AttributeRow& row = ratings[static_cast<std::size_t>(j)];
        // Bars are never marked as selected here, since the cursor moves over the archetypes and
        // the ratings only preview the result.
        DrawBarRow(right, b.pad, b.rowsTop + rowH * j, rowH, row.label, row.value, false, kSmallPoints);
    }
}

void CreatePlayerState::DrawRatingsStep(const ui::CreatePlayerBoard& b) {
    DrawPanel(b, "ATTRIBUTES");
    const std::vector<AttributeRow> ratings = model_.CurrentAttributes();
    const int count = static_cast<int>(ratings.size());
    // Two rows come on top of the ratings, the target above them and the budget below, so 17
    // ratings are laid out as 19 rows.
    const int rowH = std::min(b.rowHeight, b.rowsHeight / (count + 2));
    DrawRow(b, b.panel, b.rowsTop, rowH, "TARGET OVR", TargetOverallText(model_), model_.cursorRow() == 0);
    // Starts at 1 because row 0 is the target; cursor row i therefore marks rating i - 1.
    for (int i = 1; i <= count; ++i) {
        const AttributeRow& row = ratings[static_cast<std::size_t>(i - 1)];
        DrawBarRow(b.panel, b.pad, b.rowsTop + rowH * i, rowH, row.label, row.value, model_.cursorRow() == i,
                   kRowPoints);
    }
    const int mid = b.rowsTop + rowH * (count + 1) + rowH / 2;
    // Negative when the ratings add up to more than the allowance. A skater with target 65 may
    // spend 17 x 65 = 1105, so a sum of 1120 leaves -15, shown in red.
    const int left = model_.BudgetLeft();
    TextMid("BUDGET LEFT", b.panel.x + b.pad, mid, ui::kPanelDim, kRowPoints);
    TextMid(std::to_string(left), b.panel.x + b.panel.w * 45 / 100, mid, left < 0 ? ui::kPanelRed : ui::kPanelGold,
            kRowPoints);
}

void CreatePlayerState::DrawReviewStep(const ui::CreatePlayerBoard& b) {
    DrawPanel(b, ReviewTitle(model_));
    const std::vector<CreatePlayerRow> summary = ReviewRows(model_);
    const std::vector<AttributeRow> ratings = model_.CurrentAttributes();
    const int count = static_cast<int>(ratings.size());
    const int summaryRows = static_cast<int>(summary.size());
    // The ratings stand two to a row below the summary, so five summary rows and 17 ratings need 5
    // + 9 = 14 rows.
    const int rowH = std::min(b.rowHeight, b.rowsHeight / (summaryRows + CeilHalf(count)));
    for (int r = 0; r < summaryRows; ++r) {
        const CreatePlayerRow& row = summary[static_cast<std::size_t>(r)];
        DrawRow(b, b.panel, b.rowsTop + rowH * r, rowH, row.label, row.value, false);
    }
    const ui::CupRect& p = b.panel;
    const ui::CupRect left{p.x, b.rowsTop, p.w / 2, b.rowsHeight};
    const ui::CupRect right{p.x + p.w / 2, b.rowsTop, p.w - p.w / 2, b.rowsHeight};
    for (int j = 0; j < count; ++j) {
        const AttributeRow& row = ratings[static_cast<std::size_t>(j)];
        // Even indexes go left and odd ones right, and j / 2 moves down after each pair: ratings 0
        // and 1 share the first row under the summary, 2 and 3 the next. With an odd count the
        // last one stands alone on the left.
        DrawBarRow(j % 2 == 0 ? left : right, b.pad, b.rowsTop + rowH * (summaryRows + j / 2), rowH, row.label,
                   row.value, false, kSmallPoints);
    }
}
