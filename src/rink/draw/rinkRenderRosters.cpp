// The rosters panel over the match: one side's lines or special units with
// who is on the ice, injured places, star marks and streak marks.
#include <string>

#include "rink/screen/rinkState.h"
#include "match/overlays/rostersPanel.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// The marks beside a player's name are built from small filled rectangles in plain window pixels,
// measured from the mark's left edge and the row's top. Fill uses the renderer's current colour,
// so each mark sets its colour first. RenderRosters takes its rows already placed from
// BuildRostersPanel, writes their text and then adds the marks after the name.
void Fill(SDL_Renderer* r, int x, int y, int w, int h) {
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(r, &rect);
}

// Bars and square share the centre at mx + 7, y + 13, and the mark is 15 pixels wide.
void DrawStar(SDL_Renderer* r, int mx, int y, bool gold) {
    if (gold)
        SetDrawColour(r, ui::kGold);
    else
        SetDrawColour(r, ui::kGrey235);
    Fill(r, mx + 6, y + 6, 3, 15);
    Fill(r, mx, y + 12, 15, 3);
    Fill(r, mx + 4, y + 10, 7, 7);
}

void DrawFlame(SDL_Renderer* r, int mx, int y) {
    SetDrawColour(r, ui::kFlame);
    Fill(r, mx + 2, y + 11, 10, 8);
    Fill(r, mx + 6, y + 5, 3, 7);
    Fill(r, mx + 2, y + 8, 3, 4);
    // The core lies inside the body, so it has to be painted after it.
    SetDrawColour(r, ui::kRosterFlameCore);
    Fill(r, mx + 5, y + 13, 4, 5);
}

void DrawSnowflake(SDL_Renderer* r, int mx, int y) {
    SetDrawColour(r, ui::kColdStreak);
    Fill(r, mx + 6, y + 6, 3, 15);
    Fill(r, mx, y + 12, 15, 3);
    Fill(r, mx + 2, y + 8, 3, 3);
    Fill(r, mx + 10, y + 8, 3, 3);
    Fill(r, mx + 2, y + 16, 3, 3);
    Fill(r, mx + 10, y + 16, 3, 3);
    // The centre is painted last, over the crossing of the two bars.
    SetDrawColour(r, ui::kRosterSnowflakeCore);
    Fill(r, mx + 6, y + 12, 3, 3);
}

}  // namespace

void RinkState::RenderRosters() {
    const int w = logicalWidth(), h = logicalHeight();
    TTF_Font* small = hudFonts[0];
    FillRectBlended(renderer_, SDL_Rect{0, 0, w, h}, ui::Veil(235));
    DrawWindowPanel();
    const rink::RostersPanel panel = rink::BuildRostersPanel(model_, screen_.rostersPage, w);
    DrawTextCentered(renderer_, hudFonts[1], panel.title, w / 2, 20, ui::kWhite);
    if (!panel.status.empty()) DrawTextCentered(renderer_, small, panel.status, w / 2, 66, ui::kGold);
    for (const rink::RosterLine& row : panel.lines) {
        const SDL_Color c{row.colour.r, row.colour.g, row.colour.b, 255};
        ::DrawTextA(renderer_, small, row.label, row.x, row.y, c);
        // Header rows end at their label, and the later check keeps star and streak marks to
        // player rows.
        if (row.kind == rink::RosterLine::Kind::Header) continue;
        // Numbers are right-aligned to end at row.x + 136, so one and two digits line up.
        if (!row.number.empty())
            ::DrawTextA(renderer_, small, row.number, row.x + 136 - TextWidth(small, row.number), row.y, c);
        ::DrawTextA(renderer_, small, row.name, row.x + 190, row.y, c);
        if (row.kind != rink::RosterLine::Kind::Player) continue;
        int mx = row.x + 190 + TextWidth(small, row.name) + 14;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        if (row.starTier > 0) {
            DrawStar(renderer_, mx, row.y, row.starTier >= 2);
            // The step is the star's 15 pixels and a gap of 7. Without a star the streak mark
            // takes its place, and a streak of zero draws nothing.
            mx += 22;
        }
        if (row.streak > 0)
            DrawFlame(renderer_, mx, row.y);
        else if (row.streak < 0)
            DrawSnowflake(renderer_, mx, row.y);
    }
    DrawTextCentered(renderer_, small, ui::NameButtons(rink::kRostersFooter, {"A / B"}), w / 2, h - 40, ui::kGrey120);
}
