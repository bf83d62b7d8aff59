// The in-match settings panel: the title and hint over the rows, each row a
// box with its label and value, the row under the cursor framed in gold with
// its value between arrows.
#include <algorithm>
#include <string>
#include <vector>

#include "match/overlays/matchSettingsPanel.h"
#include "rink/screen/rinkState.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

// The rows offered depend on the league, and their texts are prepared and measured in a first pass
// before the second draws them. The panel is as wide as the widest label and widest value need,
// centred in the window. With no rows, just the veil, title and hint appear.
void RinkState::RenderSettings() {
    struct RuleRow {
        std::string label;
        std::string value;
    };
    const int W = logicalWidth(), H = logicalHeight();
    TTF_Font* large = hudFonts[1];
    TTF_Font* small = hudFonts[0];
    FillRectBlended(renderer_, SDL_Rect{0, 0, W, H}, ui::Veil(215));
    DrawTextCentered(renderer_, large, "SETTINGS", W / 2, H / 6, ui::kWhite);
    ui::DrawLegendRow(renderer_, small, {"D-PAD L/R  Change", "B  Back"}, W / 2, H / 6 + 50, ui::kLavender);

    const std::vector<ui::RuleItem> items = rink::MatchSettingsRows(model_.setup.config.league);
    const rink::MatchSettingsValues values = SettingsPanelValues();
    std::vector<RuleRow> rows;
    int labelWidth = 0, valueWidth = 0;
    for (ui::RuleItem item : items) {
        RuleRow row{rink::RuleItemLabel(item), rink::RuleItemValue(item, values)};
        labelWidth = std::max(labelWidth, TextWidth(small, row.label));
        // Each value is measured with its arrows, though one row at a time shows them, so the
        // panel keeps its width as the cursor moves.
        valueWidth = std::max(valueWidth, TextWidth(small, "< " + row.value + " >"));
        rows.push_back(std::move(row));
    }
    const int n = static_cast<int>(rows.size());
    // This must come before the clamp, whose upper bound would be below its lower one for an empty
    // list.
    if (n == 0) return;
    // The cursor is limited for drawing alone; the stored one is left as it is.
    const int cursor = std::clamp(screen_.settingsCursor, 0, n - 1);
    // The 62 is 16 before the label, 30 between label and value, and 16 after the value. A label
    // of 200 and a value of 120 give 382, with the value starting at 246.
    const int panelWidth = labelWidth + valueWidth + 62;
    const int x0 = W / 2 - panelWidth / 2;
    const rink::SettingsRowsLayout at = rink::LayOutSettingsRows(H, n);
    // What is taken off the pitch is the gap between boxes. Where the scaled sizes are 44, 10 and
    // 28 the gap is 6, and the lower limit keeps rounding from making a box taller than its pitch.
    const int boxHeight = at.pitch - std::max(0, ui::Scaled(44, H) - ui::Scaled(10, H) - ui::Scaled(28, H));
    for (int i = 0; i < n; ++i) {
        const int top = at.top + i * at.pitch;
        const bool under = i == cursor;
        const SDL_Rect box{x0, top, panelWidth, boxHeight};
        FillRectBlended(renderer_, box, under ? ui::kSettingBoxLit : ui::kSettingBox);
        if (under) {
            SetDrawColour(renderer_, ui::kGold);
            SDL_RenderDrawRect(renderer_, &box);
        }
        const RuleRow& row = rows[static_cast<std::size_t>(i)];
        const int textY = top + ui::Scaled(10, H);
        ::DrawTextA(renderer_, small, row.label, x0 + 16, textY, under ? ui::kGold : ui::kGrey200);
        ::DrawTextA(renderer_, small, under ? "< " + row.value + " >" : row.value, x0 + labelWidth + 46, textY,
                    under ? ui::kGold : ui::kGrey200);
    }
}
