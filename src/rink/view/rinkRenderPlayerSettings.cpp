// The player settings panel over the match: the people at this machine in
// one table (player, device, bench, position), the ADD PLAYER row and the
// notes at the foot, over the whole window dimmed.
#include <string>

#include "rink/overlays/playerSettings.h"
#include "rink/view/rinkState.h"
#include "ui/textDraw.h"

namespace {

// Draws the panel in one pass from two values built anew on each call: a layout with the positions
// for this window size, and a view with the finished texts and flags taken from the match. The
// view says which row has the cursor, what is pending and how each note is toned; the drawing
// turns that into colours and steps down the window by the row height.
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kHeaderFocus{255, 215, 0, 255};
constexpr SDL_Color kGrey{160, 160, 170, 255};
constexpr SDL_Color kGold{255, 220, 0, 255};
constexpr SDL_Color kLightBlue{120, 200, 255, 255};
constexpr SDL_Color kLightGrey{225, 225, 225, 255};
constexpr SDL_Color kRed{255, 100, 100, 255};
constexpr SDL_Color kCursorBar{255, 220, 0, 55};

// Plain leaves the switch and takes the light grey below, as would a value outside the enum, so
// there is a colour for every input.
SDL_Color ToneColour(rink::PsetTone tone) {
    switch (tone) {
        case rink::PsetTone::Cursor: return kGold;
        case rink::PsetTone::Pending: return kLightBlue;
        case rink::PsetTone::Error: return kRed;
        case rink::PsetTone::Dim: return kGrey;
        case rink::PsetTone::Plain: break;
    }
    return kLightGrey;
}

}  // namespace

void RinkState::RenderPlayerSettings() {
    const int w = logicalWidth(), h = logicalHeight();
    TTF_Font* small = hudFonts[0];
    TTF_Font* large = hudFonts[1];
    const rink::PlayerSettingsLayout l = rink::PlayerSettingsLayoutFor(w, h);
    const rink::PlayerSettingsView view = rink::BuildPlayerSettingsView(*this);

    // Alpha 215 of 255 lets about a sixth of the match show through. It has to come first, since
    // it would dim whatever was drawn before it.
    FillRectBlended(renderer_, SDL_Rect{0, 0, w, h}, SDL_Color{0, 0, 0, 215});
    DrawTextCentered(renderer_, large, "PLAYER SETTINGS", w / 2, l.titleCentreY - FontHeight(large) / 2, kWhite);
    DrawTextCentered(renderer_, small, rink::kPsetLegend, w / 2, l.legendY, kGrey);

    static const char* const kHeaders[4] = {"PLAYER", "DEVICE", "TEAM", "POSITION"};
    // The view counts its columns from DEVICE, hence the + 1: column 0 lights DEVICE and column 2
    // lights POSITION.
    for (int c = 0; c < 4; ++c)
        ::DrawTextA(renderer_, small, kHeaders[c], l.columnX[c], l.headerY, c == view.column + 1 ? kHeaderFocus : kGrey);

    // The bar spans the table from a little before the first column to the
    // window's last eighth.
    const int barLeft = l.columnX[0] - l.rowHeight / 2;
    // At a width of 1920 the bar ends at 1680, so a barLeft of 200 gives a width of 1480.
    const int barWidth = w * 7 / 8 - barLeft;
    int y = l.firstRowY;
    for (const rink::PsetRowView& row : view.rows) {
        if (row.cursor) FillRectBlended(renderer_, SDL_Rect{barLeft, y, barWidth, l.rowHeight}, kCursorBar);
        // The cursor colours the whole row gold, but a pending position stays light blue even
        // under the cursor.
        const SDL_Color text = row.cursor ? kGold : kLightGrey;
        ::DrawTextA(renderer_, small, row.player, l.columnX[0], y, text);
        ::DrawTextA(renderer_, small, row.device, l.columnX[1], y, text);
        ::DrawTextA(renderer_, small, row.team, l.columnX[2], y, text);
        ::DrawTextA(renderer_, small, row.position, l.columnX[3], y, row.pending ? kLightBlue : text);
        y += l.rowHeight;
    }
    // After the loop y stands just below the last row, so this row follows the table directly, or
    // takes the first row's place when the table is empty.
    if (view.addRow) ::DrawTextA(renderer_, small, view.addText, l.columnX[0], y, view.addCursor ? kLightBlue : kGrey);

    int noteY = l.notesY;
    for (const rink::PsetNote& note : view.notes) {
        DrawTextCentered(renderer_, small, note.text, w / 2, noteY, ToneColour(note.tone));
        noteY += l.rowHeight;
    }
}
