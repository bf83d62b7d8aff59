// The controls help: the controller page with the drawn pad, or the keyboard
// page with the W A S D caps, each listing what the buttons do under the
// current bindings, and the footer that switches between them.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/controlsConfig.h"
#include "match/overlays/controlsHelp.h"
#include "rink/screen/rinkState.h"
#include "ui/canvas.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/xboxPad.h"

// Paints the page back to front in one pass: veil and title, then the key caps or the pad around
// cy, then the binding rows, then the legend. A controlsHelpPage of zero is the controller page
// and any other value the keyboard page. The rows are built from ControlsConfig() on each call, so
// they follow the bindings held at that moment.
void RinkState::RenderControlsHelp() {
    const int W = logicalWidth(), H = logicalHeight();
    const bool keyboard = screen_.controlsHelpPage != 0;
    TTF_Font* large = hudFonts[1];
    TTF_Font* small = hudFonts[0];
    // Falls back to the small HUD font. The widths and the rows below must use this same font, or
    // the column would not fit its text.
    TTF_Font* list = smallFont != nullptr ? smallFont : small;
    ui::SdlCanvas canvas{renderer_};

    FillRectBlended(renderer_, SDL_Rect{0, 0, W, H}, ui::Veil(248));
    DrawTextCentered(renderer_, large, rink::ControlsHelpTitle(keyboard), W / 2, H / 16, ui::kPanelGold);

    const int keyX = static_cast<int>(W * 0.07);
    const int cy = static_cast<int>(H * 0.28);
    if (keyboard) {
        struct Cap {
            const char* letter;
            int x, y;
        };
        // Caps are 32 wide and 36 apart: S starts at W / 2 - 16, so its middle is W / 2, with W 34
        // pixels above it and A and D 36 to either side.
        const Cap caps[] = {{"W", W / 2 - 16, cy - 40}, {"A", W / 2 - 52, cy - 6}, {"S", W / 2 - 16, cy - 6},
                            {"D", W / 2 + 20, cy - 6}};
        const int fontHeight = FontHeight(small);
        for (const Cap& c : caps) {
            const SDL_Rect cap{c.x, c.y, 32, 30};
            canvas.SetColour(ui::kKeyCap);
            canvas.FillRect(cap.x, cap.y, cap.w, cap.h);
            canvas.SetColour(ui::kKeyCapEdge);
            SDL_RenderDrawRect(renderer_, &cap);
            DrawTextCentered(renderer_, small, c.letter, c.x + 16, c.y + (30 - fontHeight) / 2, ui::kHelpInk);
        }
        DrawTextCentered(renderer_, small, "MOVE   (or ARROW KEYS)", W / 2, cy + 34, ui::kSlate170);
    } else {
        ui::DrawXboxPad(canvas, renderer_, small, W / 2, cy, H);
    }

    const std::vector<rink::ControlsHelpRow> rows = rink::ControlsHelpRows(ControlsConfig(), keyboard);
    // All descriptions are measured before the first is drawn, because their shared column depends
    // on the widest.
    int widestDescription = 0;
    for (const rink::ControlsHelpRow& row : rows)
        widestDescription = std::max(widestDescription, TextWidth(list, row.description));
    const int descriptionX = rink::ControlsHelpDescriptionX(
        keyX, TextWidth(list, rink::ControlsHelpWidestKey(keyboard)), widestDescription, W, H);
    const int listHeight = FontHeight(list);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const rink::ControlsHelpRow& row = rows[i];
        // At H = 1080, cy is 302, so row 0 starts at 432 and row 2 at 504.
        const int top = cy + 130 + 36 * static_cast<int>(i);
        // A negative faceButton marks a key written as plain text; other values index
        // kHelpFaceColours and must lie inside that table.
        if (row.faceButton >= 0) {
            const int cx = keyX + 15, discY = top + 12;
            ui::FillCanvasDisc(canvas, cx, discY, 13, ui::kHelpFaceColours[row.faceButton]);
            DrawTextCentered(renderer_, list, row.key, cx, discY - listHeight / 2, ui::kHelpInk);
        } else {
            ::DrawTextA(renderer_, list, row.key, keyX, top + 2, ui::kPanelGold);
        }
        ::DrawTextA(renderer_, list, row.description, descriptionX, top + 2, ui::kGrey235);
    }
    // Left and right flip the page (A and D or the arrows on the keyboard).
    ui::DrawLegendRow(renderer_, small, {"D-PAD L/R  SWITCH VIEW", "B  CLOSE"}, W / 2, H - 40, ui::kSlate170);
}
