// The team board's drawing: header, cards and footer.
#include "ui/teamBoard.h"

#include <algorithm>
#include <cstdlib>

#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace ui {

namespace {

// Paints a paged board of club cards with its header and footer from a ready layout and view,
// neither of which it changes. DrawTeamBoard runs the order: the header, which also lays the panel
// unless told not to, then the column rules and the cards of the page holding the cursor, then the
// footer. Later parts paint over earlier ones, so that order matters. Texts go through the
// callbacks in the environment and are measured before they are placed; a callback that is not set
// draws nothing or measures zero.
int Units(int n, int height) { return Scaled(n, height); }

// The pixel height of a text of design size pt, for centring it.
int TextPixels(int pt, int height) {
    // Point sizes are designed for a height of 1080 and never fall under 12: 30 at height 720
    // gives 20, while 20 at height 540 would give 10 and becomes 12. Without a usable height the
    // design size is returned.
    if (height < 1) return pt;
    return std::max(12, pt * height / 1080);
}

void Outline(SDL_Renderer* r, SDL_Rect rect, SDL_Color c) {
    // The colour's alpha has no effect unless blending is on.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderDrawRect(r, &rect);
}

void Line(SDL_Renderer* r, int x1, int y1, int x2, int y2, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLine(r, x1, y1, x2, y2);
}

std::string Fit(const TeamBoardEnv& env, const std::string& text, int width, int pt) {
    return FitWidth(text, width, [&](const std::string& s) { return env.textWidth ? env.textWidth(s, pt) : 0; });
}

int Measure(const TeamBoardEnv& env, const std::string& text, int pt) {
    return env.textWidth ? env.textWidth(text, pt) : 0;
}

void Text(const TeamBoardEnv& env, const std::string& text, int x, int y, SDL_Color c, int pt) {
    if (env.drawText && !text.empty()) env.drawText(text, x, y, c, pt);
}

}  // namespace

namespace teamboard_detail {

// Fills the triangle with one horizontal line per pixel row, in the renderer's current colour,
// which the caller must set first. i runs evenly from 1 - h to h - 1, so the lengths mirror around
// the middle: w = 10 and h = 5 give 2, 6, 10, 6, 2. The flat side is at x when pointing right,
// otherwise at x + w - 1.
void Tri(SDL_Renderer* renderer, int x, int y, int w, int h, bool pointRight) {
    if (h <= 0) h = 1;
    for (int k = 0; k < h; ++k) {
        const int i = 1 - h + 2 * k;
        const int len = std::max(1, w * (h - std::abs(i)) / h);
        if (pointRight) SDL_RenderDrawLine(renderer, x, y + k, x + len - 1, y + k);
        else SDL_RenderDrawLine(renderer, x + w - len, y + k, x + w - 1, y + k);
    }
}

}  // namespace teamboard_detail

void DrawTeamBoardHeader(const TeamBoardEnv& env, const TeamBoardLayout& l, const TeamBoardView& v) {
    SDL_Renderer* r = env.renderer;
    const int H = env.height;
    auto U = [H](int n) { return Units(n, H); };

    // Cut first and measured after, so that the centring uses the text really drawn.
    const std::string title = Fit(env, v.title, env.width - 2 * l.sideMargin, 52);
    Text(env, title, env.width / 2 - Measure(env, title, 52) / 2, l.titleY, kBoardTitle, 52);

    const SDL_Rect band{l.leagueBoxX, l.leagueBoxY, l.leagueBoxW, l.leagueBoxH};
    FillRectBlended(r, band, kBoardBandFill);
    Outline(r, band, kBoardBandEdge);
    if (v.leagueCount > 1) {
        SDL_SetRenderDrawColor(r, kBoardArrow.r, kBoardArrow.g, kBoardArrow.b, kBoardArrow.a);
        const int aw = U(14);
        const int ah = U(22);
        const int ay = band.y + (band.h - ah) / 2;
        teamboard_detail::Tri(r, band.x + U(26), ay, aw, ah, false);
        teamboard_detail::Tri(r, band.x + band.w - U(26) - aw, ay, aw, ah, true);
    }
    // The 110 units keep the name off the arrows: 55 on each side, of which the arrow with its
    // margin takes 40.
    const std::string league = Fit(env, v.subtitle, band.w - U(110), 30);
    Text(env, league, band.x + (band.w - Measure(env, league, 30)) / 2, band.y + (band.h - TextPixels(30, H)) / 2,
         kGold, 30);

    const int right = env.width - l.sideMargin;
    // Space between the band and the right margin. The page text and then the count are set from
    // the right, each taking its width and a gap from what remains.
    int room = right - (band.x + band.w + U(16));
    int x = right;
    const int entries = static_cast<int>(v.cards.size());
    if (l.pageCount > 1) {
        const int cells = std::max(1, l.columns * l.rows);
        // The cursor is held inside the list, and an empty list still gives page 1. With 12 cells
        // a cursor of 25 is on page 3.
        const int page = std::max(0, std::min(v.cursor, entries - 1)) / cells + 1;
        const std::string text = "PAGE " + std::to_string(page) + " / " + std::to_string(l.pageCount);
        const int w = Measure(env, text, 22);
        // A page text that is too wide is left out whole, and the count then has all the room.
        if (w <= room) {
            Text(env, text, x - w, l.leagueTextY, kBoardArrow, 22);
            room -= w + U(18);
            x -= w + U(18);
        }
    }
    const std::string count = v.countLabel.empty() ? std::to_string(v.clubCount) + " TEAMS" : v.countLabel;
    std::string shown;
    // The long text is tried first, then the bare count, then nothing; neither is ever cut.
    if (v.leagueNumber >= 1) {
        const std::string full = "LEAGUE " + std::to_string(v.leagueNumber) + " OF " + std::to_string(v.leagueCount) +
                                 "   " + count;
        if (Measure(env, full, 22) <= room) shown = full;
    }
    if (shown.empty() && Measure(env, count, 22) <= room) shown = count;
    if (!shown.empty()) Text(env, shown, x - Measure(env, shown, 22), l.leagueTextY, kBoardCount, 22);

    // The footer strip shows the status itself, so it appears here only when there is no strip.
    if (!v.status.empty() && !l.stripShown)
        Text(env, Fit(env, v.status, band.x - l.sideMargin - U(16), 22), l.sideMargin, l.leagueTextY, kBoardText, 22);

    if (l.railShown && !v.railChips.empty()) {
        std::vector<int> widths;
        int total = 0;
        // A first pass measures the chips so that the row can be centred. Its gaps must match
        // those of the drawing loop below, including the wider one where a women's chip follows
        // one that is not.
        for (size_t i = 0; i < v.railChips.size(); ++i) {
            const int w = Measure(env, v.railChips[i].label, 20) + 2 * U(9);
            widths.push_back(w);
            total += w;
            if (i > 0) total += U(6) + (v.railChips[i].women && !v.railChips[i - 1].women ? U(22) : 0);
        }
        // A row wider than the rail starts at its left edge and runs over on the right.
        int cx = l.railW - total >= 2 ? l.railX + (l.railW - total) / 2 : l.railX;
        for (size_t i = 0; i < v.railChips.size(); ++i) {
            const RailChip& chip = v.railChips[i];
            if (i > 0) cx += U(6) + (chip.women && !v.railChips[i - 1].women ? U(22) : 0);
            const SDL_Rect rect{cx, l.railY + U(2), widths[i], l.railH - U(4)};
            SDL_Color text;
            if (chip.selected) {
                FillRectBlended(r, rect, kGold);
                text = kBoardChipInk;
            } else {
                FillRectBlended(r, rect, kBoardChipFill);
                text = chip.women ? kBoardWomenChip : kBoardMenChip;
            }
            Text(env, chip.label, rect.x + U(9), rect.y + (rect.h - TextPixels(20, H)) / 2, text, 20);
            cx += widths[i];
        }
    }

    // The panel has to be down before the cards are drawn on it; panelLaid skips it here.
    if (!v.panelLaid) DrawTeamBoardPanel(r, l);
}

void DrawTeamBoardPanel(SDL_Renderer* renderer, const TeamBoardLayout& l) {
    const SDL_Rect panel{l.panelX, l.panelY, l.panelW, l.panelH};
    FillRectBlended(renderer, panel, kBoardFill);
    Outline(renderer, panel, kBoardLine);
}

void DrawTeamBoardFooter(const TeamBoardEnv& env, const TeamBoardLayout& l, const TeamBoardView& v) {
    SDL_Renderer* r = env.renderer;
    const int H = env.height;
    auto U = [H](int n) { return Units(n, H); };
    if (l.stripShown) {
        const SDL_Rect bar{l.stripX, l.stripY, l.stripW, l.stripH};
        FillRectBlended(r, bar, kBoardFill);
        Outline(r, bar, kBoardLine);
        int cursor = bar.x + U(18);
        // The logo and the swatch are sized from the bar's height less 8 units above and below.
        const int box = bar.h - 2 * U(8);
        SDL_Texture* logo = env.clubTexture ? env.clubTexture() : nullptr;
        int tw = 0, th = 0;
        // The longer side is scaled to the box and the other follows: 200 by 100 in a box of 50
        // becomes 50 by 25. Without a texture of usable size the cursor stays, and the next item
        // moves into its place.
        if (logo != nullptr && SDL_QueryTexture(logo, nullptr, nullptr, &tw, &th) == 0 && tw > 0 && th > 0) {
            const int larger = std::max(tw, th);
            const SDL_Rect dst{cursor, bar.y + (bar.h - th * box / larger) / 2, tw * box / larger, th * box / larger};
            SDL_RenderCopy(r, logo, nullptr, &dst);
            cursor += dst.w + U(16);
        }
        // A negative colour means none, since 0 is black. The others are packed with red in the
        // high byte: 0x112233 gives 17, 34, 51.
        if (v.selectedColor >= 0) {
            // Seventy percent of the box, but at least 4 pixels: a box of 7 gives 4, one of 8
            // gives 5.
            const int sh = 70 * box <= 498 ? 4 : box * 70 / 100;
            const SDL_Rect sw{cursor, bar.y + (bar.h - sh) / 2, U(40), sh};
            FillRectBlended(r, sw, {static_cast<Uint8>((v.selectedColor >> 16) & 0xFF),
                                    static_cast<Uint8>((v.selectedColor >> 8) & 0xFF),
                                    static_cast<Uint8>(v.selectedColor & 0xFF), 255});
            Outline(r, sw, kBoardText);
            cursor += sw.w + U(18);
        }
        const int limit = bar.x + bar.w - U(18);
        // Only the gap before the status is set aside here, not its width, so the name and the
        // abbreviation have first claim and the status is cut to what they leave.
        const int room = limit - cursor - (v.status.empty() ? 0 : U(30));
        const int ty = bar.y + (bar.h - TextPixels(26, H)) / 2;
        int end = cursor;
        if (room >= 1) {
            const std::string name = Fit(env, v.selectedName, room, 26);
            const int nameW = Measure(env, name, 26);
            // The abbreviation gets what the name has not used, down to a width of zero.
            const std::string detail = Fit(env, v.selectedAbbrev, std::max(0, room - nameW - U(18)), 26);
            Text(env, name, cursor, ty, kGold, 26);
            end = cursor + nameW;
            if (!detail.empty()) {
                Text(env, detail, end + U(18), ty, kBoardCount, 26);
                end += U(18) + Measure(env, detail, 26);
            }
        }
        // end is the right edge of the last text drawn, so the right-aligned status cannot run
        // into it.
        if (!v.status.empty() && limit - end - U(30) > 0) {
            const std::string hint = Fit(env, v.status, limit - end - U(30), 26);
            Text(env, hint, limit - Measure(env, hint, 26), ty, kBoardArrow, 26);
        }
    }
    FillRectBlended(r, {0, l.footerY, env.width, l.footerH}, kBoardFooterFill);
    Line(r, 0, l.footerY, env.width - 1, l.footerY, kBoardLine);
    if (env.drawHints) env.drawHints(v.hints, env.width / 2, l.hintLineY, l.hintLineH, env.width - 2 * U(24));
}

void DrawTeamBoard(const TeamBoardEnv& env, const TeamBoardLayout& l, const TeamBoardView& v) {
    SDL_Renderer* r = env.renderer;
    const int H = env.height;
    auto U = [H](int n) { return Units(n, H); };
    DrawTeamBoardHeader(env, l, v);

    const int n = static_cast<int>(v.cards.size());
    // At least one cell, because the page arithmetic divides by it.
    const int cells = std::max(1, l.columns * l.rows);
    const int cursor = std::max(0, std::min(v.cursor, n - 1));
    // First card of the cursor's page: with 12 cells and a cursor of 25 it is 24, and with 30
    // cards the page ends before 30. An empty list gives 0 for both bounds and the card loop does
    // not run.
    const int first = cursor <= 0 ? 0 : cells * (cursor / cells);
    const int last = std::min(first + cells, n);

    const int s = l.cardSize;
    // The marks on a card scale with its size and have lower limits so that they stay visible. A
    // size of 20 gives a swatch 5 by 16, triangles 10 by 15, an inset of 5 and a gap of 4.
    const int swatchW = s * 28 >= 400 ? s * 28 / 100 : 3;
    const int triH = s > 9 ? s * 75 / 100 : 6;
    const int triW = s > 9 ? s / 2 : 4;
    const int inset = s > 11 ? s / 4 : 2;
    const int gap = s > 14 ? s / 5 : 2;
    const int swatchH = (s <= 14 && s * 80 < 300) ? 2 : s * 80 / 100;

    // Rules stand only between columns, hence the start at 1. A card ends 6 units before the next
    // column and the rule is 3 units before it, so it falls in the gap.
    for (int i = 1; i < l.columns; ++i) {
        const int x = l.panelX + l.pad + i * l.columnWidth - U(3);
        const int y = l.panelY + l.pad;
        Line(r, x, y, x, y + l.rows * l.rowHeight, kBoardColumnRule);
    }
    for (int i = first; i < last; ++i) {
        const TeamBoardRow& card = v.cards[static_cast<size_t>(i)];
        const int slot = i % cells;
        // Cards run down a column before moving to the next: with 4 rows, slot 5 is column 1, row
        // 1. A single row is filled from left to right.
        const int column = l.rows > 1 ? slot / l.rows : slot;
        const int row = l.rows > 1 ? slot % l.rows : 0;
        const int x = l.panelX + l.pad + column * l.columnWidth;
        const int y = l.panelY + l.pad + row * l.rowHeight;
        const int w = l.columnWidth - U(8);
        const int x1 = x + U(2);
        const bool highlighted = i == cursor;
        if (highlighted) {
            FillRectBlended(r, {x1, y, w, l.rowHeight}, kGold);
            // Tri uses the renderer's current colour, so the ink is set after the gold fill and
            // before the arrows.
            SDL_SetRenderDrawColor(r, kBoardInk.r, kBoardInk.g, kBoardInk.b, kBoardInk.a);
            const int ty = y + (l.rowHeight - triH) / 2;
            teamboard_detail::Tri(r, x1 + inset, ty, triW, triH, true);
            teamboard_detail::Tri(r, x1 + w - inset - triW, ty, triW, triH, false);
        } else if (row != l.rows - 1) {
            // Neither the bottom row nor the highlighted card gets a rule beneath it.
            Line(r, x + U(4), y + l.rowHeight - 1, x + w, y + l.rowHeight - 1, kBoardRowRule);
        }
        // The arrow's width is kept free on every card, so a name does not shift when the cursor
        // reaches it.
        int x0 = x1 + inset + triW + gap;
        if (card.color >= 0) {
            FillRectBlended(r, {x0, y + (l.rowHeight - swatchH) / 2, swatchW, swatchH},
                            {static_cast<Uint8>((card.color >> 16) & 0xFF), static_cast<Uint8>((card.color >> 8) & 0xFF),
                             static_cast<Uint8>(card.color & 0xFF), 255});
            x0 += swatchW + gap;
        }
        // The right side keeps the arrow's width and an inset on both sides of it, whether or not
        // the card is highlighted.
        const int room = x1 + w - 2 * inset - triW - x0;
        // Cut at code points, never inside a character of the name.
        const std::string name = room <= 0 ? std::string() : Fit(env, card.text, room, l.namePointSize);
        // The highlight goes before dimming, as its text has to stand out on gold.
        const SDL_Color colour = highlighted ? kBoardInk : card.dimmed ? kBoardCount : kBoardText;
        Text(env, name, x0, y + (l.rowHeight - s) / 2, colour, l.namePointSize);
    }
    DrawTeamBoardFooter(env, l, v);
}

}  // namespace ui
