// The player settings panel over the match: the people at this machine in
// one table (player, device, bench, position), the ADD PLAYER row and the
// notes at the foot, over the whole window dimmed.
#include <string>

#include "match/overlays/playerSettings.h"
#include "rink/screen/rinkState.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

SDL_Color ToneColour(rink::PsetTone tone) {
    switch (tone) {
        case rink::PsetTone::Cursor: return ui::kGold;
        case rink::PsetTone::Pending: return ui::kSkyBlue;
        case rink::PsetTone::Error: return ui::kRowError;
        case rink::PsetTone::Dim: return ui::kSlate160;
        case rink::PsetTone::Plain: break;
    }
    return ui::kGrey225;
}

}  // namespace

void RinkState::RenderPlayerSettings() {
    const int w = logicalWidth(), h = logicalHeight();
    TTF_Font* small = hudFonts[0];
    TTF_Font* large = hudFonts[1];
    const rink::PlayerSettingsLayout l = rink::PlayerSettingsLayoutFor(w, h);
    const rink::PlayerSettingsView view = rink::BuildPlayerSettingsView(screen_, model_);

    FillRectBlended(renderer_, SDL_Rect{0, 0, w, h}, ui::Veil(215));
    DrawWindowPanel();
    DrawTextCentered(renderer_, large, "PLAYER SETTINGS", w / 2, l.titleCentreY - FontHeight(large) / 2, ui::kWhite);
    DrawTextCentered(renderer_, small, ui::NameButtons(rink::kPsetLegend, {"Y", "X", "D-PAD L/R", "A", "B"}), w / 2,
                     l.legendY, ui::kSlate160);

    static const char* const kHeaders[4] = {"PLAYER", "DEVICE", "TEAM", "POSITION"};
    for (int c = 0; c < 4; ++c)
        ::DrawTextA(renderer_, small, kHeaders[c], l.columnX[c], l.headerY, c == view.column + 1 ? ui::kPanelGold : ui::kSlate160);

    // The bar spans the table from a little before the first column to the
    // window's last eighth.
    const int barLeft = l.columnX[0] - l.rowHeight / 2;
    const int barWidth = w * 7 / 8 - barLeft;
    int y = l.firstRowY;
    for (const rink::PsetRowView& row : view.rows) {
        if (row.cursor) FillRectBlended(renderer_, SDL_Rect{barLeft, y, barWidth, l.rowHeight}, ui::kCursorBar);
        const SDL_Color text = row.cursor ? ui::kGold : ui::kGrey225;
        ::DrawTextA(renderer_, small, row.player, l.columnX[0], y, text);
        ::DrawTextA(renderer_, small, row.device, l.columnX[1], y, text);
        ::DrawTextA(renderer_, small, row.team, l.columnX[2], y, text);
        ::DrawTextA(renderer_, small, row.position, l.columnX[3], y, row.pending ? ui::kSkyBlue : text);
        y += l.rowHeight;
    }
    if (view.addRow) ::DrawTextA(renderer_, small, view.addText, l.columnX[0], y, view.addCursor ? ui::kSkyBlue : ui::kSlate160);

    int noteY = l.notesY;
    for (const rink::PsetNote& note : view.notes) {
        DrawTextCentered(renderer_, small, note.text, w / 2, noteY, ToneColour(note.tone));
        noteY += l.rowHeight;
    }
}
