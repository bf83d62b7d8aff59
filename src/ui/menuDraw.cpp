// Drawing the main menu list: the panel beside or under the emblem, the rows
// with the selection bar, the flash message and the version label.
#include "engine/assetStore.h"
#include "engine/paths.h"
#include "ui/legend.h"
#include "ui/menuState.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

#include <algorithm>

// Draws the main menu: DrawMenu measures the rows, places the panel, has DrawEmblem fill the free
// space beside or above it, and then draws the panel, rows, message and version on top. A list of
// replays becomes a three-column table in a smaller font, with only part of it shown at a time.
// The emblem attempt and the widest label are remembered in members, so neither is repeated on
// each draw.
void MenuState::DrawEmblem(int panelX, int panelW) {
    if (store_ == nullptr) return;
    SDL_Texture* emblem = store_->GetTexture("menu_logo");
    if (emblem == nullptr && !emblemTried_) {
        // Tried once per screen: a missing emblem is simply not drawn.
        emblemTried_ = true;
        store_->AddTexture(renderer_, "menu_logo", ReadableAssetPath("./assets/gfx/qel-emblem.png"));
        emblem = store_->GetTexture("menu_logo");
    }
    if (emblem == nullptr) return;

    const int W = width_, H = height_;
    const int m = H / 18;
    const int E = H * 54 / 100;
    // Left of the panel.
    const int space = std::min(panelX - m, W / 2) - 2 * m;
    // The emblem is kept at 4:3. At 1920x1080, m is 60 and E is 583; with the panel at x 1200,
    // space is 840, so 777x583 fits unshrunk.
    int leftW = E * 4 / 3, leftH = E;
    if (leftW > space) {
        leftW = space;
        leftH = leftW * 3 / 4;
    }
    // Above the panel.
    int aboveH = std::min(H / 3 - S(10) - 2 * m, E);
    // The height above is what lies between the window's top and the panel, less a margin on both
    // sides.
    int aboveW = aboveH * 4 / 3;
    if (aboveW > W - 2 * m) {
        aboveW = W - 2 * m;
        aboveH = aboveW * 3 / 4;
    }
    SDL_Rect dst{0, m, 0, 0};
    // The side place wins when it is at least as tall as the one above, ties included.
    if (leftW >= 1 && leftH >= 1 && leftH >= aboveH) {
        dst.x = m + (space - leftW) / 2;
        dst.w = leftW;
        dst.h = leftH;
    } else {
        dst.w = aboveW;
        dst.h = aboveH;
        // Centred over the panel but kept inside the margins. The inner max keeps the upper bound
        // from falling below m, which std::clamp requires.
        dst.x = std::clamp(panelX + panelW / 2 - aboveW / 2, m, std::max(m, W - m - aboveW));
    }
    // In a very small window both places can shrink to nothing.
    if (dst.w < 1 || dst.h < 1) return;
    SDL_SetTextureAlphaMod(emblem, 255);
    SDL_RenderCopy(renderer_, emblem, nullptr, &dst);
}

void MenuState::DrawMenu() {
    const int W = width_, H = height_;
    const int count = static_cast<int>(rows_.size());
    // The equal sizes are what allow a row index to be used on replayTable_ below.
    const bool replayMode = count > 0 && rows_[0].action == static_cast<int>(ui::MenuAction::Replays) &&
                            replayTable_.size() == rows_.size();
    TTF_Font* font = replayMode ? font18_ : font28_;

    const int rowH = ui::MenuRowHeight(H, count);
    const int hlH = std::max(1, std::min(rowH - 4, S(40)));

    int labelW = 0;
    for (const auto& r : rows_) labelW = std::max(labelW, TextWidth(font, "> " + r.label));
    // The replay table's columns: kind, clubs, date.
    int cellW[3] = {0, 0, 0};
    int cellGap = S(24);
    const int prefixW = TextWidth(font, "> ");
    if (replayMode) {
        for (const auto& c : replayTable_) {
            cellW[0] = std::max(cellW[0], TextWidth(font, c.kind));
            cellW[1] = std::max(cellW[1], TextWidth(font, c.clubs));
            cellW[2] = std::max(cellW[2], TextWidth(font, c.date));
        }
        const int room = std::max(1, W - S(48));
        const int narrowest = std::max(1, TextWidth(font, "MMMM"));
        // Clubs give way first, then date, then kind, none below the width of "MMMM". With a room
        // of 600, a prefix of 20, columns of 100, 400 and 120 and gaps of 24, the excess is 88 and
        // clubs alone drop to 312.
        for (int k : {1, 2, 0}) {
            const int excess = prefixW + cellW[0] + cellW[1] + cellW[2] + 2 * cellGap - room;
            if (excess > 0 && cellW[k] > narrowest) cellW[k] -= std::min(excess, cellW[k] - narrowest);
        }
        const int excess = prefixW + cellW[0] + cellW[1] + cellW[2] + 2 * cellGap - room;
        // What the columns could not give comes out of the two gaps, half each and rounded up: an
        // excess of 5 takes 3 from each, never going below 0.
        if (excess > 0) cellGap -= std::min(cellGap, (excess + 1) / 2);
        labelW = prefixW + cellW[0] + cellW[1] + cellW[2] + 2 * cellGap;
    }
    if (!replayMode) {
        // Every label of every menu, measured once: the panel keeps one width.
        if (allLabelsWidth_ < 0) {
            // A negative width means not yet measured. The value is in font28_ pixels, so it holds
            // only as long as that font keeps its size.
            allLabelsWidth_ = 0;
            for (const auto& l : ui::AllMenuLabels()) {
                allLabelsWidth_ = std::max(allLabelsWidth_, TextWidth(font28_, "> " + l));
            }
        }
        labelW = std::max(labelW, allLabelsWidth_);
    }
    const int inset = S(28);
    const int panelW = labelW + 2 * inset;
    const int m = H / 18;
    // Centred on three quarters of the width, then pulled left to keep the right margin: at
    // 1920x1080 a panel of 1200 moves from 840 to 660. The outer max holds the left margin when
    // the panel is too wide for both.
    const int panelX = std::max(m, std::min(3 * W / 4 - panelW / 2, W - m - panelW));

    int first = 0, shown = count;
    if (replayMode) {
        const int visible = ui::VisibleReplayRows(H, rowH);
        first = replayFirst_;
        shown = std::min(visible, count - first);
    }

    // Needs the final panelX, and comes before the panel so that the panel covers any overlap.
    DrawEmblem(panelX, panelW);

    // The last row counts with its bar height, not a full row step; an empty list still gets a
    // panel one row high.
    const SDL_Rect panel{panelX, H / 3 - S(10), panelW, (std::max(shown, 1) - 1) * rowH + hlH + S(20)};
    FillRectBlended(renderer_, panel, ui::kPanelShade);
    // The edge shows where the panel ends also over the dark rim of the
    // background, where a long list (eleven rows) reaches.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ui::kPanelEdge.r, ui::kPanelEdge.g, ui::kPanelEdge.b, ui::kPanelEdge.a);
    SDL_RenderDrawRect(renderer_, &panel);
    lastPanel_ = panel;

    for (int k = 0; k < shown; ++k) {
        // k is the place on screen and i the entry in the whole list: with first at 10, k 2 draws
        // entry 12 in the third place.
        const int i = first + k;
        const int y = H / 3 + k * rowH;
        const bool sel = i == selected_;
        if (sel) FillRectBlended(renderer_, {panelX + S(8), y - S(4), panelW - S(16), hlH}, ui::kSelectionBar);
        const SDL_Color colour = sel ? ui::kGold : ui::kGrey200;
        if (replayMode) {
            const ReplayCells& c = replayTable_[static_cast<size_t>(i)];
            auto measure = [font](const std::string& t) { return TextWidth(font, t); };
            const int x0 = panelX + inset + prefixW;
            // Columns start from the narrowed widths. Kind and clubs may run into the gap up to
            // S(8) before the next column; date has no gap after it.
            const int x1 = x0 + cellW[0] + cellGap;
            const int x2 = x1 + cellW[1] + cellGap;
            ::DrawTextA(renderer_, font, sel ? "> " : "  ", panelX + inset, y, colour);
            ::DrawTextA(renderer_, font, ui::FitWidth(c.kind, cellW[0] + cellGap - S(8), measure), x0, y, colour);
            ::DrawTextA(renderer_, font, ui::FitWidth(c.clubs, cellW[1] + cellGap - S(8), measure), x1, y, colour);
            ::DrawTextA(renderer_, font, ui::FitWidth(c.date, cellW[2], measure), x2, y, colour);
            continue;
        }
        const std::string text = (sel ? "> " : "  ") + rows_[static_cast<size_t>(i)].label;
        ::DrawTextA(renderer_, font, text, panelX + inset, y, colour);
    }

    // The replace-season question names its two buttons as the player holds them.
    const std::string flash = replacePending_ ? ui::NameButtons(flash_, {"A", "B"}) : flash_;
    if (!flash.empty()) DrawTextCentered(renderer_, font28_, flash, W / 2, H - S(30), ui::kMessageRed);
    const std::string version = std::string("v") + VELMORA_VERSION;
    ::DrawTextA(renderer_, font18_, version, W - S(24) - TextWidth(font18_, version), H - S(30),
                ui::kVersionLabel);
}
