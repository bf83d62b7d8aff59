// The line select panel: a box in the middle of the window with the human
// bench's forward lines, the cursor's line in gold and the one on the ice
// marked, under the panels and menus that may open over it.
#include <algorithm>

#include "match/overlays/lineSelect.h"
#include "rink/screen/rinkState.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

void RinkState::RenderLineSelect() {
    const int w = logicalWidth(), h = logicalHeight();
    const auto S = [h](int v) { return ui::Scaled(v, h); };
    TTF_Font* small = hudFonts[0];
    const rink::LineSelectView view = rink::BuildLineSelectView(screen_, model_);
    const int step = std::max(16, S(40));
    const int boxW = std::min(w - S(40), S(900));
    const int boxH = S(150) + step * static_cast<int>(view.rows.size());
    const SDL_Rect box{(w - boxW) / 2, (h - boxH) / 2, boxW, boxH};
    FillRectBlended(renderer_, box, ui::Veil(200));
    DrawTextCentered(renderer_, hudFonts[1], view.title, w / 2, box.y + S(16), ui::kWhite);
    int y = box.y + S(80);
    const int left = box.x + S(40);
    for (const rink::LineSelectRow& row : view.rows) {
        if (row.cursor)
            FillRectBlended(renderer_, SDL_Rect{box.x + S(20), y - S(4), boxW - S(40), step}, ui::kCursorBar);
        const SDL_Color colour = row.cursor ? ui::kGold : row.onIce ? ui::kSkyBlue : ui::kGrey225;
        ::DrawTextA(renderer_, small, row.text, left, y, colour);
        y += step;
    }
    DrawTextCentered(renderer_, small, ui::NameButtons(rink::kLineSelectFooter, {"A", "B"}), w / 2,
                     box.y + boxH - S(48), ui::kSlate160);
}
