// The pregame board's frame, drawn in a fixed order over the dimmed match.
#include "rink/draw/pregameBoardDraw.h"

#include <algorithm>
#include <vector>

#include "match/overlays/flashTexts.h"
#include "match/overlays/hudResolve.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/slotBadges.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace ui {

namespace {

// Text has to be measured at the size it is drawn in, or centring and fitting drift. kTextPt is
// the default for both in Frame.
constexpr int kTextPt = 20;
constexpr int kMatchupPt = 40;
constexpr int kClubNamePt = 24;

// The environment with its callbacks made safe to call, and the numbers
// every part of the frame shares.
struct Frame {
    // Borrowed references: a Frame lives only for the one draw call that builds it and must not be
    // kept.
    const PregameEnv& env;
    const PregameBoardLayout& l;
    const PregameText& text;

    int S(int v) const { return hud::Scale(v, env.height); }
    // Without a measure callback each width is 0, so centred text starts at its centre and
    // right-aligned text at its right edge.
    int Width(const std::string& t, int pt = kTextPt) const { return env.measure ? env.measure(t, pt) : 0; }
    void Text(const std::string& t, int x, int y, SDL_Color c, int pt = kTextPt) const {
        if (env.drawText && !t.empty()) env.drawText(t, x, y, c, pt);
    }
    void Centred(const std::string& t, int cx, int y, SDL_Color c, int pt = kTextPt) const {
        Text(t, cx - Width(t, pt) / 2, y, c, pt);
    }
    void RightAligned(const std::string& t, int right, int y, SDL_Color c) const {
        Text(t, right - Width(t), y, c);
    }
    // Pass the point size the text will be drawn with; the width is tested at that size.
    std::string Fit(const std::string& t, int maxWidth, int pt) const {
        return FitWidth(t, maxWidth, [this, pt](const std::string& s) { return Width(s, pt); });
    }
    std::vector<std::string> Wrap(const std::string& t, int maxWidth) const {
        return WrapWords(t, maxWidth, [this](const std::string& s) { return Width(s); });
    }
    // A column of zero width is one the layout has left out, so callers test this before placing
    // anything in it.
    bool Shown(int column) const { return l.columnWidth[column] > 0; }
    // Column positions are relative to the panel, which lets one layout serve both the left and
    // the right panel.
    int ColumnRight(int panelX, int column) const {
        return panelX + l.columnX[column] + l.columnWidth[column];
    }
};

// Sets blending first so that the colour's alpha counts. The blend mode stays on the renderer
// afterwards, and the panel edge drawn after a fill relies on that.
void Fill(SDL_Renderer* r, SDL_Rect rect, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, &rect);
}

// The texture inside a square box, aspect kept, centred.
void CopyFitted(SDL_Renderer* r, SDL_Texture* texture, SDL_Rect box, bool mirrored) {
    int tw = 0, th = 0;
    if (texture == nullptr || box.w < 1 || box.h < 1) return;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw < 1 || th < 1) return;
    int w = box.w, h = box.h;
    // Compares the two aspect ratios by cross-multiplying, without division. A 200x100 texture in
    // a 60x60 box gives 12000 > 6000, so the width stays 60, the height becomes 30 and the picture
    // sits 15 pixels down. The minimum of 1 keeps very thin images visible.
    if (tw * box.h > th * box.w) h = std::max(1, th * box.w / tw);
    else w = std::max(1, tw * box.h / th);
    const SDL_Rect dst{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
    SDL_RenderCopyEx(r, texture, nullptr, &dst, 0.0, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void DrawTitleAndNote(const Frame& f) {
    const int w = f.env.width;
    // A negative titleY means the layout has no room for the title; the matchup below is drawn
    // either way.
    if (f.l.titleY >= 0) {
        f.Centred(f.text.tournament ? "TOURNAMENT GAME - TOP LINES & PAIRINGS" : "TONIGHT'S GAME - TOP LINES & PAIRINGS",
                  w / 2, f.l.titleY, kGrey235);
    }
    const int textWidth = w - w / 12;
    f.Centred(f.Fit(f.text.awayName + "  @  " + f.text.homeName, textWidth, kMatchupPt), w / 2, f.l.matchupY, kGold,
              kMatchupPt);
    if (f.l.noteHeight <= 0) return;
    const std::string away = f.text.awayStreak.empty() ? std::string() : f.text.awayAbbr + "  " + f.text.awayStreak;
    const std::string home = f.text.homeStreak.empty() ? std::string() : f.text.homeAbbr + "  " + f.text.homeStreak;
    // The divider appears only when both clubs have a streak to show.
    const std::string streaks = away + (!away.empty() && !home.empty() ? "   |   " : "") + home;
    std::vector<std::string> lines = f.Wrap(streaks, textWidth);
    for (std::string& line : f.Wrap(f.text.note, textWidth)) lines.push_back(std::move(line));
    // The note has room for two lines, each half of noteHeight. Streak lines come first, so a
    // streak text that wraps to two lines pushes the note out.
    for (size_t i = 0; i < lines.size() && i < 2; ++i)
        f.Centred(lines[i], w / 2, f.l.noteY + static_cast<int>(i) * (f.l.noteHeight / 2), kGrey235);
}

void DrawPanelHeader(const Frame& f, const PregameBoard& board, int side, int panelX) {
    const PregameBoardLayout& l = f.l;
    const int H = l.rowHeight;
    const int band = l.headerRows * H;
    const int lineY = (H - l.lineHeight) / 2;
    int tx = panelX + l.padding;
    if (SDL_Texture* logo = f.env.logo ? f.env.logo(side) : nullptr) {
        // The logo fills the header band less a small margin, but is never smaller than one row.
        // With 30-pixel rows and a margin of 3, three header rows give 84 and a single row gives
        // 30.
        const int square = std::max(band - 2 * f.S(3), H);
        CopyFitted(f.env.renderer, logo, SDL_Rect{tx, l.panelTop + (band - square) / 2, square, square}, false);
        // Text moves right only when a logo was drawn; without one it starts at the panel's
        // padding.
        tx += square + l.padding;
    }
    const int avail = panelX + l.panelWidth - l.padding - tx;
    const std::string& name = side == 1 ? f.text.homeName : f.text.awayName;
    const std::string record = PregameRecordText(board.record);
    // A header of fewer than three rows has no line for the last ten games, so name and record
    // share the first line and the rest is skipped.
    if (l.headerRows < 3) {
        f.Text(f.Fit(record.empty() ? name : name + "  " + record, avail, kTextPt), tx, l.panelTop + lineY, kGrey235);
        return;
    }
    f.Text(f.Fit(name, avail, kClubNamePt), tx, l.panelTop + lineY, kGrey235, kClubNamePt);
    f.Text(f.Fit(record, avail, kTextPt), tx, l.panelTop + H + lineY, kGold);
    const std::string last = PregameLast10Text(board.record);
    const int y = l.panelTop + 2 * H + lineY;
    f.Text(last, tx, y, kGrey235);
    if (last.empty()) return;
    int x = tx + f.Width(last) + l.padding;
    // A fixed step from the width of "W" keeps the letters evenly spaced, whichever result each
    // one is.
    const int step = f.Width("W") + f.Width("8") / 2;
    for (char c : board.record.lastTen) {
        const SDL_Color colour = c == 'W' ? kFormWin : (c == 'L' ? kFormLoss : kSlate130);
        f.Text(std::string(1, c), x, y, colour);
        x += step;
    }
}

void DrawSectionBand(const Frame& f, const PregameBoard& board, int section, int panelX) {
    const PregameBoardLayout& l = f.l;
    const int ty = l.panelTop + l.sectionOffsets[section] + f.S(1);
    // The section label may run up to the first stat column in view, or up to the L10 column when
    // all five are hidden.
    int firstStat = l.columnX[kColL10];
    for (int c = kColStat0; c <= kColStat4; ++c)
        if (f.Shown(c)) {
            firstStat = l.columnX[c];
            break;
        }
    // The section number is used directly as the kind, so the order of sectionOffsets must match
    // the order of PregameKind.
    const PregameKind kind = static_cast<PregameKind>(section);
    // Leaves padding on both sides and one digit's width of air: with firstStat 300, padding 10
    // and a digit of 12, the label gets 268 pixels.
    const int labelWidth = firstStat - 2 * l.padding - f.Width("8");
    f.Text(PregameSectionLabel(kind, labelWidth, [&f](const std::string& s) { return f.Width(s); }),
           panelX + l.padding, ty, kGold);

    static const char* const kSkaterSeason[5] = {"GP", "G", "A", "P", "+/-"};
    static const char* const kGoalieSeason[5] = {"GP", "W", "L", "GAA", "SV%"};
    static const char* const kSkaterRatings[5] = {"OVR", "ARCH", "", "", ""};
    static const char* const kGoalieRatings[5] = {"OVR", "", "", "", ""};
    const bool goalie = kind == PregameKind::Goalie;
    // The same hasStats flag picks the cells in DrawRow, so headings and values change together.
    // Empty headings are dropped by Frame::Text.
    const char* const* headers = board.hasStats ? (goalie ? kGoalieSeason : kSkaterSeason)
                                                : (goalie ? kGoalieRatings : kSkaterRatings);
    for (int k = 0; k < 5; ++k)
        if (f.Shown(kColStat0 + k)) f.RightAligned(headers[k], f.ColumnRight(panelX, kColStat0 + k), ty, kGrey235);
    f.Text("L10", panelX + l.columnX[kColL10], ty, kGrey235);
}

void DrawRow(const Frame& f, const PregameBoard& board, const PregameRow& row, int side, int panelX, int top) {
    const PregameBoardLayout& l = f.l;
    const int H = l.rowHeight;
    const int ty = top + f.S(1);
    if (!row.group.empty() && f.Shown(kColLabel)) {
        f.Text(l.shortLabels ? PregameShortLabel(row.group) : row.group, panelX + l.columnX[kColLabel], ty,
               row.groupHot ? kPregameHot : kGold);
    }
    if (l.portraits && f.Shown(kColPortrait) && f.env.portrait) {
        bool authored = false;
        if (SDL_Texture* face = f.env.portrait(row, side, &authored)) {
            const int size = l.columnWidth[kColPortrait];
            CopyFitted(f.env.renderer, face, SDL_Rect{panelX + l.columnX[kColPortrait], top + 1, size, size},
                       row.hand == 'R' && !authored);
        }
    }
    const bool goalie = row.kind == PregameKind::Goalie;
    if (f.Shown(kColJersey)) f.RightAligned(std::to_string(row.jersey), f.ColumnRight(panelX, kColJersey), ty, kSlate130);
    if (f.Shown(kColPosition))
        f.Text(goalie ? "G" : rink::SlotLabel(row.slot), panelX + l.columnX[kColPosition], ty, kSlate130);
    f.Text(f.Fit(ShortName(row.name), l.columnWidth[kColName], kTextPt), panelX + l.columnX[kColName], ty,
           goalie && row.starter ? kGold : kGrey235);

    // Cells 0 to 4 go under the stat columns, right-aligned like their headings; cell 5 is the
    // last-ten text, left-aligned under "L10".
    const PregameCells cells = PregameCellsFor(row, board.hasStats);
    for (int k = 0; k < 5; ++k)
        if (f.Shown(kColStat0 + k)) f.RightAligned(cells[k], f.ColumnRight(panelX, kColStat0 + k), ty, kGrey235);
    const int l10x = panelX + l.columnX[kColL10];
    f.Text(cells[5], l10x, ty, row.streak > 0 ? kPregameHot : (row.streak < 0 ? kPregameCold : kGrey235));
    if (row.starTier != 0 || row.streak != 0) {
        const int e = l.lineHeight;
        // Measures the widest expected text instead of this row's own, so the badges line up down
        // the panel. anyStats belongs to the whole board, which gives both panels the same offset.
        const int widest = f.Width(f.text.anyStats ? ".888" : "-");
        const int x = l10x + widest + std::max(2, f.Width("8") / 2);
        // A streak's sign alone picks the mark: 1 for hot, 2 for cold, 0 for none. DrawLegend
        // explains the same two values.
        const SlotBadges badges{row.starTier, row.streak > 0 ? 1 : (row.streak < 0 ? 2 : 0)};
        DrawSlotBadges(f.env.renderer, badges, x, top + (H - e) / 2, e);
    }
}

// The panel's fill, edge and section bands: the layers that depend on the
// layout alone.
void DrawPanelBackdrop(SDL_Renderer* r, const PregameBoardLayout& l, int panelX) {
    const SDL_Rect panel{panelX, l.panelTop, l.panelWidth, l.panelHeight};
    Fill(r, panel, kPregamePanel);
    SetDrawColour(r, kPregameEdge);
    SDL_RenderDrawRect(r, &panel);
    // The bands are inset by one pixel on each side, so they don't paint over the panel's edge.
    for (int section = 0; section < 3; ++section)
        Fill(r, SDL_Rect{panelX + 1, l.panelTop + l.sectionOffsets[section], l.panelWidth - 2, l.rowHeight},
             kPregameBand);
}

void DrawPanel(const Frame& f, const PregameBoard& board, int side, int panelX) {
    const PregameBoardLayout& l = f.l;
    DrawPanelHeader(f, board, side, panelX);
    for (int section = 0; section < 3; ++section) DrawSectionBand(f, board, section, panelX);
    // The row number also indexes rowOffsets, so rows past kPregameRowCount are not drawn.
    const size_t rows = std::min<size_t>(board.rows.size(), kPregameRowCount);
    // An empty row keeps its place: the rows after it use their own offsets and don't move up.
    for (size_t i = 0; i < rows; ++i)
        if (!board.rows[i].empty) DrawRow(f, board, board.rows[i], side, panelX, l.panelTop + l.rowOffsets[i]);
}

// The streak marks are explained only when a board shows one.
void DrawLegend(const Frame& f, bool form) {
    const PregameBoardLayout& l = f.l;
    if (l.legendY < 0) return;
    const int e = l.lineHeight;
    const int y = l.legendY;
    int x = l.margin;
    // The streak key moves x to the right, which leaves less room for the last-ten and column keys
    // that share this line.
    if (form) {
        DrawSlotBadges(f.env.renderer, SlotBadges{0, 1}, x, y, e);
        x += e + l.columnGap;
        const std::string hot = "= HOT STREAK (LAST 10 GAMES)";
        f.Text(hot, x, y, kPregameHot);
        x += f.Width(hot) + f.Width("88");
        DrawSlotBadges(f.env.renderer, SlotBadges{0, 2}, x, y, e);
        x += e + l.columnGap;
        const std::string cold = "= COLD STREAK";
        f.Text(cold, x, y, kPregameCold);
        x += f.Width(cold) + f.Width("88");
    }

    const int right = l.rightPanelX + l.panelWidth;
    const std::string columns = f.text.anyStats ? "P POINTS  +/- PLUS/MINUS" : "OVR OVERALL  ARCH ARCHETYPE";
    static const char* const kL10[3] = {"L10 = POINTS IN LAST 10 GAMES (GOALIES: SV%)", "L10 = LAST 10 GAMES",
                                        "L10 = LAST 10"};
    const int gap = f.Width("88");
    // The longest last-ten key that leaves room for the column key; when
    // none does, the longest that fits alone.
    for (bool withColumns : {true, false}) {
        for (const char* key : kL10) {
            const int keyWidth = f.Width(key);
            const int need = keyWidth + (withColumns ? gap + f.Width(columns) : 0);
            // With x at 20, right at 1000, a gap of 20 and a column key of 300, a last-ten key of
            // 700 needs 1020 and is passed over, while one of 350 needs 670 and is drawn. If even
            // the shortest doesn't fit alone, neither key is drawn.
            if (x + need > right) continue;
            f.Text(key, x, y, kSlate130);
            if (withColumns) f.Text(columns, x + keyWidth + gap, y, kSlate130);
            return;
        }
    }
}

}  // namespace

// The fills come first and the words and pictures after them: nothing of
// the second kind reaches under a fill of the first, so the board looks as
// it did when each panel was filled just before its words.
void DrawPregameBoardBackdrop(const PregameEnv& env, const PregameBoardLayout& layout) {
    if (env.renderer == nullptr) return;
    // The veil covers the whole screen, so it must come before the panels and before any content.
    Fill(env.renderer, SDL_Rect{0, 0, env.width, env.height}, Veil(228));
    DrawPanelBackdrop(env.renderer, layout, layout.leftPanelX);
    DrawPanelBackdrop(env.renderer, layout, layout.rightPanelX);
}

// Clears nothing and expects the backdrop to be on the target already, painted this frame or
// copied from a kept picture.
void DrawPregameBoardContent(const PregameEnv& env, const PregameBoardLayout& layout,
                             const std::array<PregameBoard, 2>& boards, const PregameText& text) {
    if (env.renderer == nullptr) return;
    const Frame f{env, layout, text};
    DrawTitleAndNote(f);
    DrawPanel(f, boards[0], 0, layout.leftPanelX);
    DrawPanel(f, boards[1], 1, layout.rightPanelX);
    // One board with a streak is enough to bring up the streak key, since both panels share the
    // legend.
    DrawLegend(f, PregameShowsForm(boards[0]) || PregameShowsForm(boards[1]));
    if (layout.seatGridY >= 0 && env.seatGrid) env.seatGrid(layout.seatGridY);
    f.Centred(ui::PressAnyButton(" TO DROP THE PUCK"), env.width / 2, layout.footerY, kSlate130);
}

// The order is fixed: drawn second, the backdrop's veil and panel fills would cover the words and
// pictures.
void DrawPregameBoard(const PregameEnv& env, const PregameBoardLayout& layout,
                      const std::array<PregameBoard, 2>& boards, const PregameText& text) {
    DrawPregameBoardBackdrop(env, layout);
    DrawPregameBoardContent(env, layout, boards, text);
}

}  // namespace ui
