// The player statistics panel over the match: the listed players on the
// left, the selected one's views on the right, sized for a 1080-pixel-high
// window.
#include <algorithm>
#include <string>

#include "match/overlays/playerStatsPanel.h"
#include "rink/screen/rinkState.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

SDL_Color StreakColour(int streak) {
    if (streak > 0) return ui::kHotStreak;
    if (streak < 0) return ui::kColdStreak;
    return ui::kGold;
}

}  // namespace

void RinkState::RenderPlayerStats() {
    const int w = logicalWidth(), h = logicalHeight();
    const auto S = [h](int v) { return ui::Scaled(v, h); };
    TTF_Font* small = hudFonts[0];
    FillRectBlended(renderer_, SDL_Rect{0, 0, w, h}, ui::Veil(215));
    DrawWindowPanel();
    DrawTextCentered(renderer_, hudFonts[1], "PLAYER STATS", w / 2, S(16), ui::kWhite);
    const rink::PlayerStatsPage page = rink::BuildPlayerStatsPage(rink::PlayerStatsSourceOf(model_),
                                                                  screen_.statsCursor, screen_.statsView);
    const int n = static_cast<int>(page.rows.size());
    if (n == 0) {
        DrawTextCentered(renderer_, small, "NO PLAYER STATS RECORDED", w / 2, h / 2, ui::kGrey170);
        return;
    }
    const int tabX[3] = {w / 2 - S(320), w / 2, w / 2 + S(320)};
    for (int t = 0; t < 3; ++t)
        DrawTextCentered(renderer_, small, page.tabs[t], tabX[t], S(72),
                         t == screen_.statsView ? ui::kGold : ui::kGrey120);

    const int step = std::max(16, S(26));
    const int listTop = S(110);
    // The list's room is counted in window pixels, whatever the scale.
    const int room = h - 110 - 120;
    int visible = step >= room ? 1 : std::max(1, room / step);
    visible = std::min(visible, n);
    const int first = rink::PlayerListFirstRow(page.selected, visible, n);
    for (int k = 0; k < visible && first + k < n; ++k) {
        const int row = first + k;
        const bool selected = row == page.selected;
        ::DrawTextA(renderer_, small, (selected ? "> " : "  ") + page.rows[static_cast<std::size_t>(row)], S(30),
                    listTop + k * step, selected ? ui::kGold : ui::kGrey170);
    }

    const int labelX = w / 2 - S(60), valueRight = w - S(200);
    int y = listTop;
    ::DrawTextA(renderer_, small, page.heading, labelX, y, StreakColour(page.streak));
    y += step;
    ::DrawTextA(renderer_, small, page.role, labelX, y, ui::kGrey170);
    y += step;
    ::DrawTextA(renderer_, small, page.build, labelX, y, ui::kGrey170);
    y += step + S(6);
    for (const rink::StatRow& row : page.stats) {
        ::DrawTextA(renderer_, small, row.label, labelX, y, ui::kGrey170);
        ::DrawTextA(renderer_, small, row.value, valueRight - TextWidth(small, row.value), y,
                    row.highlight ? ui::kGold : ui::kWhite);
        y += step;
    }
    DrawTextCentered(renderer_, small, ui::NameButtons("UP/DOWN PLAYER   LEFT/RIGHT VIEW   B CLOSE", {"B"}), w / 2,
                     h - 34, ui::kGrey120);
}
