// Drawing the line editor: backdrop and club logo, title, tabs, the grid of
// slot cells (texts from LineSlotViewFor), the status and flash lines and
// the hint footer. Only reads the model.
#include "screens/roster/lineCombinationsState.h"

#include <algorithm>

#include "engine/assetStore.h"
#include "engine/clubLogos.h"
#include "screens/logoWatermark.h"
#include "screens/roster/lineEditorLayoutModel.h"
#include "screens/pickerBackdrop.h"
#include "ui/legend.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/slotBadges.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

using ui::LineTab;

SDL_Color ToneColour(SlotTone tone) {
    switch (tone) {
        case SlotTone::Vacant: return ui::kSlate160;
        case SlotTone::Unresolved: return ui::kStatusErrorColour;
        case SlotTone::Normal: return ui::kGrey225;
        case SlotTone::Bench: return ui::kSlate140;
        case SlotTone::OffSide: return ui::kOffSide;
        case SlotTone::Injured: return ui::kStatusErrorColour;
    }
    // Reached only by a value outside the listed tones; it gets the same grey as a normal cell.
    return ui::kGrey225;
}

// The text line step of a point size: t + gap with t the scaled size, or
// the fallbacks for small and unknown heights.
int LineStep(int pt, int height, int gap, int small, int unknown) {
    // No usable height gives the fixed unknown step, so the division below never yields a zero or
    // negative size.
    if (height <= 0) return unknown;
    // With 18 points, gap 4 and small 16, height 1080 gives 18 + 4 = 22, height 720 gives 12 + 4 =
    // 16, and height 600 gives t = 10 and so the small step, 16. Callers pass small as 12 + gap,
    // so the step does not jump at the threshold.
    const int t = pt * height / 1080;
    return t < 12 ? small : t + gap;
}

}  // namespace

// Measures with the font ScaledFont gives for this size, the same call RenderSlot draws with, so a
// cell's layout matches its drawn text.
int LineCombinationsState::TextWidthAt(const std::string& text, int pt) const {
    return TextWidth(ScaledFont(pt, height_, store_), text);
}

// x is the middle of the text when centred, else its left edge: x 960 with a width of 300 starts
// at 810. A null font or empty text draws nothing and leaves no record in drawnTexts_.
void LineCombinationsState::Text(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour,
                                 bool centred) {
    if (font == nullptr || text.empty()) return;
    const int w = TextWidth(font, text);
    const int left = centred ? x - w / 2 : x;
    ::DrawTextA(renderer_, font, text, left, y, colour);
    drawnTexts_.push_back(DrawnText{text, SDL_Rect{left, y, w, FontHeight(font)}, colour});
}

// The order matters: the veil dims the picture, and the logo goes on top undimmed. Without a
// picture the veil falls on the colour render cleared to.
void LineCombinationsState::DrawBackground() {
    if (renderer_ == nullptr) return;
    if (store_ != nullptr) {
        if (SDL_Texture* bg = store_->GetTexture(kPickerBackgroundId)) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(180));
    DrawLogoWatermark(renderer_, ClubLogoTexture(store_, renderer_, model_.clubId()), width_, height_);
}

void LineCombinationsState::render() {
    // Cleared before the renderer check, so a frame that cannot draw leaves an empty list and not
    // the last frame's texts.
    drawnTexts_.clear();
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    // Without the main font the frame is only the backdrop. A missing title font costs only the
    // title, since Text skips a null font.
    if (font_ != nullptr) {
        const int w = width_;
        const int h = height_;
        Text(titleFont_, "LINE COMBINATIONS", w / 2, h / 28, ui::kGrey225, true);
        Text(font_, model_.clubName(), w / 2, h / 28 + h / 16, ui::kSlate160, true);
        RenderTabs();
        RenderGrid();
        StatusAndFlash();
    }
    SDL_RenderPresent(renderer_);
}

void LineCombinationsState::RenderTabs() {
    const int y = height_ / 28 + height_ / 16 + S(40);
    for (int i = 0; i < ui::kLineTabCount; ++i) {
        const auto tab = static_cast<LineTab>(i);
        // The middle of each quarter of the screen: at width 1920 the tabs centre on 240, 720,
        // 1200 and 1680. The 4.0 has to agree with kLineTabCount.
        const int cx = static_cast<int>((i + 0.5) * width_ / 4.0);
        Text(font_, ui::LineTabName(tab), cx, y, tab == model_.tab() ? ui::kPanelGold : ui::kSlate140, true);
    }
}

void LineCombinationsState::RenderGrid() {
    const int w = width_;
    const int h = height_;
    const lineeditor::GridRows rows = lineeditor::GridRowsFor(h);
    const int top = rows.top;
    const int rowHeight = rows.rowHeight;
    const int labelX = w / 40;
    const int labelWidth = w / 8;
    const int x0 = labelX + labelWidth;
    // What is left beside the label column and a margin on both sides. At width 1920 that is 1920
    // - 240 - 96 = 1584, so cells start at 288 and a column is 528 wide.
    const int room = w - w / 8 - 2 * (w / 40);
    // Keeps a column at 80 pixels or more; on a very narrow screen the cells may run past the
    // right edge.
    const int columnWidth = room > 242 ? room / 3 : 80;
    TTF_Font* labelFont = ScaledFont(18, h, store_);
    const int step = LineStep(18, h, 4, 16, 22);
    const LineTab tab = model_.tab();
    int rowTop = top;
    for (int row = 0; row < LineCombinationsModel::RowCount(tab); ++row) {
        const std::vector<std::string> label =
            ui::WrapWords(LineCombinationsModel::UnitLabel(tab, row), labelWidth - S(8),
                          [labelFont](const std::string& t) { return TextWidth(labelFont, t); });
        // Centres the wrapped label on its row: two lines of step 22 in a row 160 high start 80 -
        // 22 = 58 below the row's top.
        int y = rowTop + rowHeight / 2 - (step * static_cast<int>(label.size())) / 2;
        for (const std::string& line : label) {
            Text(labelFont, line, labelX, y, ui::kPanelGold, false);
            y += step;
        }
        for (int k = 0; k < model_.ColCount(tab, row); ++k) {
            const bool selected = row == model_.row() && k == model_.col();
            // The 10 and 8 taken off leave gaps between neighbouring cells.
            RenderSlot(model_.ResolveSlot(tab, row, k), x0 + k * columnWidth, rowTop, columnWidth - 10,
                       rowHeight - 8, selected, model_.ArmedOn(tab, row, k));
        }
        rowTop += rowHeight;
    }
}

void LineCombinationsState::RenderSlot(const SlotRef& cell, int x, int y, int width, int height, bool selected,
                                       bool armedHere) {
    const SDL_Rect box{x, y, width, height};
    // The cursor shows as the fill and the armed state as the outline, so one cell can show both.
    if (selected) FillRectBlended(renderer_, box, ui::kLineCellLit);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SetDrawColour(renderer_, armedHere ? ui::kLineCellArmed : ui::kLineCellEdge);
    SDL_RenderDrawRect(renderer_, &box);

    const ui::PointMeasure measure = [this](const std::string& text, int pt) { return TextWidthAt(text, pt); };
    const LineSlotView v = LineSlotViewFor(model_, cell, SlotBox{x, y, width, height, height_}, measure);
    if (v.portrait) {
        const PortraitCache::Answer answer = PortraitFor(v.request);
        int tw = 0;
        int th = 0;
        // SDL_QueryTexture returns 0 on success. The size checks also guard the divisions below
        // against zero.
        if (answer.texture != nullptr && SDL_QueryTexture(answer.texture, nullptr, nullptr, &tw, &th) == 0 && tw > 0 &&
            th > 0) {
            // The long side fills the box; the short one keeps the proportions.
            const int p = v.portraitSize;
            // For p = 90, a 200 by 300 picture becomes 60 by 90 and is then moved 15 right to sit
            // centred. The minimum of 1 keeps a very thin picture from shrinking to nothing.
            const int dw = tw >= th ? p : std::max(1, p * tw / th);
            const int dh = th >= tw ? p : std::max(1, p * th / tw);
            const SDL_Rect at{v.portraitX + (p - dw) / 2, v.portraitY + (p - dh) / 2, dw, dh};
            // Only a picture not marked as authored is flipped, and only for hand 'R'.
            const bool mirror = !answer.authored && v.hand == 'R';
            SDL_RenderCopyEx(renderer_, answer.texture, nullptr, &at, 0.0, nullptr,
                             mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
    }
    TTF_Font* nameFont = ScaledFont(18, height_, store_);
    Text(nameFont, v.nameLine, v.textX, v.nameY, ToneColour(v.tone), false);
    // The name line is already drawn, so a vacant or unresolved cell still shows its text; the
    // rest needs a player who was found.
    if (v.vacant || !v.found) return;
    Text(ScaledFont(15, height_, store_), v.ratingLine, v.textX, v.ratingY, ui::kSlate140, false);
    if (!v.captain.empty()) Text(nameFont, v.captain, v.captainX, v.captainY, ui::kPanelGold, false);
    if (v.badgesShown) ui::DrawSlotBadges(renderer_, ui::SlotBadges{v.star, v.form}, v.badgeX, v.badgeY, v.badgeSize);
}

void LineCombinationsState::StatusAndFlash() {
    const int w = width_;
    const int h = height_;
    const auto measure = [this](const std::string& t) { return TextWidth(font_, t); };
    const std::vector<std::string> status = ui::WrapWords(StatusLine(), w - w / 8, measure);
    std::vector<std::string> flash;
    if (model_.flashFrames() > 0 && !model_.flashText().empty())
        flash = ui::WrapWords(ui::NameButtons(model_.flashText(), {"X"}), w - w / 8, measure);
    lineeditor::FooterLines lines;
    lines.screenHeight = h;
    // Both texts are wrapped before this point because the footer layout needs their line counts
    // to place them between grid and hints.
    lines.statusLines = static_cast<int>(status.size());
    lines.flashLines = static_cast<int>(flash.size());
    lines.lineStep = LineStep(22, h, 8, 20, 30);
    lines.textHeight = FontHeight(font_);
    lines.gridBottom = lineeditor::GridRowsFor(h).bottom();
    lines.footerTop = h - S(26);
    const lineeditor::FooterTops tops = lineeditor::FooterTopsFor(lines);
    // A font taller than the scaled step sets the spacing, so wrapped lines do not overlap.
    const int step = std::max(lines.lineStep, lines.textHeight);
    // One open roster issue is enough to turn the whole status text to the warning colour.
    const SDL_Color colour = model_.issues().empty() ? ui::kLinesValid : ui::kOffSide;
    int y = tops.status;
    for (const std::string& line : status) {
        Text(font_, line, w / 2, y, colour, true);
        y += step;
    }
    y = tops.flash;
    for (const std::string& line : flash) {
        Text(font_, line, w / 2, y, ui::kStatusErrorColour, true);
        y += step;
    }
    const std::vector<std::string> hints = {ui::kHintMove,      "LB/RB  TABS",         ui::HintFor("A", "PICK"),
                                            ui::HintFor("X", "MOVE/SWAP"), ui::kHintCard, "START  BEST LINES",
                                            ui::kHintBack};
    // The fallback is never null here, as render calls this only with font_ loaded. The y matches
    // footerTop above, so the two must change together.
    DrawHintFooter(renderer_, hintFont_ != nullptr ? hintFont_ : font_, hints, w / 2, h - S(26), S(26),
                   w - 2 * S(24), ui::kSlate140);
}
