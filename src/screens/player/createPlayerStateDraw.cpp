// The create-a-player screen's drawing pieces that every step view shares:
// text centred on a line, the panel frame, the label and value row, the
// rating bar row, the skin-tone swatch, the rail of steps and the name view.
// Every text is measured, rendered and freed in the same call.
#include "screens/player/createPlayerState.h"

#include "match/art/portraitRecipe.h"
#include "ui/letterWheelDraw.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

constexpr int kPanelTitlePoints = 24;
constexpr int kRowPoints = 22;
constexpr int kRailPoints = 18;

SDL_Rect Sdl(const ui::CupRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

void Outline(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour) {
    // SDL draws without blending unless told otherwise, so the mode is set here for colours that
    // carry alpha.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SetDrawColour(renderer, colour);
    SDL_RenderDrawRect(renderer, &rect);
}

}  // namespace

// Measures with the same scaled font that TextMid draws with, so callers must pass both the same
// point size or the alignment drifts.
int CreatePlayerState::TextWidthAt(const std::string& text, int pt) const {
    return TextWidth(ScaledFont(pt, height_, store_), text);
}

void CreatePlayerState::TextMid(const std::string& text, int x, int yMid, SDL_Color colour, int pt) {
    TTF_Font* font = ScaledFont(pt, height_, store_);
    // A missing font or an empty text draws nothing. Otherwise half the font height is taken off
    // to turn the centre line into a top edge: centre 100 and height 30 start the text at 85.
    if (font == nullptr || text.empty()) return;
    ::DrawTextA(renderer_, font, text, x, yMid - FontHeight(font) / 2, colour);
}

void CreatePlayerState::TextMidRight(const std::string& text, int xRight, int yMid, SDL_Color colour, int pt) {
    TextMid(text, xRight - TextWidthAt(text, pt), yMid, colour, pt);
}

void CreatePlayerState::DrawPanel(const ui::CreatePlayerBoard& b, const std::string& title) {
    const SDL_Rect panel = Sdl(b.panel);
    FillRectBlended(renderer_, panel, ui::kPanelFill);
    Outline(renderer_, panel, ui::kPanelEdge);
    // The header band is painted after the fill and the outline, so it lies over the upper part of
    // both, and the title then goes on top of it.
    FillRectBlended(renderer_, SDL_Rect{panel.x, panel.y, panel.w, b.headerHeight}, ui::kPanelBand);
    TextMid(FitText(title, panel.w - 2 * b.pad, kPanelTitlePoints), panel.x + b.pad, panel.y + b.headerHeight / 2,
            ui::kPanelGold, kPanelTitlePoints);
}

void CreatePlayerState::DrawRow(const ui::CreatePlayerBoard& b, const ui::CupRect& rect, int y, int height,
                                const std::string& label, const std::string& value, bool selected) {
    const int mid = y + height / 2;
    // Multiplying before dividing matters in whole numbers, as 45 / 100 alone would be 0. A width
    // of 400 puts the value at 180; with a pad of 10 the label may take 160 pixels and the value
    // 210.
    const int valueColumn = rect.w * 45 / 100;
    // One pixel is left free at either side so that the highlight does not cover the panel's
    // outline.
    if (selected) FillRectBlended(renderer_, SDL_Rect{rect.x + 1, y, rect.w - 2, height}, ui::kPanelBand);
    TextMid(FitText(label, valueColumn - 2 * b.pad, kRowPoints), rect.x + b.pad, mid,
            selected ? ui::kPanelGold : ui::kPanelDim, kRowPoints);
    TextMid(FitText(value, rect.w - valueColumn - b.pad, kRowPoints), rect.x + valueColumn, mid, ui::kPanelWhite,
            kRowPoints);
}

void CreatePlayerState::DrawBarRow(const ui::CupRect& rect, int pad, int y, int height, const std::string& label,
                                   int value, bool selected, int pt) {
    const ui::BarRowLayout l = ui::BarRowLayoutFor(rect, pad, y, height, width_, height_);
    const int mid = y + height / 2;
    if (selected) FillRectBlended(renderer_, SDL_Rect{rect.x + 1, y, rect.w - 2, height}, ui::kPanelBand);
    // The label starts one pad in and must end half a pad before the bar column, hence the one and
    // a half pads taken off its width.
    TextMid(FitText(label, l.labelColumn - pad - pad / 2, pt), rect.x + pad, mid,
            selected ? ui::kPanelGold : ui::kPanelDim, pt);
    // The track is drawn at full length and the filled part over it, so the remainder shows how
    // far the rating is from the end of the bar. A fill of zero is skipped.
    FillRectBlended(renderer_, SDL_Rect{l.barX, l.barTop, l.barLength, l.thickness}, ui::kBarTrack);
    const int fill = ui::BarFillLength(l.barLength, value);
    if (fill > 0)
        FillRectBlended(renderer_, SDL_Rect{l.barX, l.barTop, fill, l.thickness},
                        selected ? ui::kPanelGold : ui::kBarAtTemplate);
    // Aligned on the right edge so that one, two and three digit values end at the same place down
    // the column.
    TextMidRight(std::to_string(value), rect.x + rect.w - pad, mid, ui::kPanelWhite, pt);
}

void CreatePlayerState::DrawSwatch(const SDL_Rect& square, int tone) {
    // The tone indexes the palette directly, so -1 for an unset tone, or one past the end, returns
    // before the lookup and leaves the square undrawn.
    if (tone < 0 || tone >= static_cast<int>(PortraitSkinTones().size())) return;
    const Rgb& c = PortraitSkinTones()[static_cast<std::size_t>(tone)];
    FillRectBlended(renderer_, square, SDL_Color{c.r, c.g, c.b, 255});
    Outline(renderer_, square, ui::kPanelWhite);
}

void CreatePlayerState::DrawRail(const ui::CreatePlayerBoard& b) {
    const bool goalie = model_.player().isGoalie;
    static const char* const kSkaterSteps[] = {"IDENTITY", "TEMPLATE", "RATINGS", "REVIEW"};
    static const char* const kGoalieSteps[] = {"IDENTITY", "RATINGS", "REVIEW"};
    // Goalies have no template step, so their rail is one cell shorter and review is cell 3
    // instead of 4. The enum value therefore cannot serve as the cell index, and
    // CreatePlayerRailCurrent does the conversion. The names, the count and that conversion have
    // to change together.
    const char* const* names = goalie ? kGoalieSteps : kSkaterSteps;
    const int count = goalie ? 3 : 4;
    const int current = ui::CreatePlayerRailCurrent(static_cast<int>(model_.step()), goalie);
    const std::vector<ui::CupRect> cells = ui::CreatePlayerRailCells(b, count, height_);
    TTF_Font* font = ScaledFont(kRailPoints, height_, store_);
    for (int i = 0; i < count; ++i) {
        const SDL_Rect cell = Sdl(cells[static_cast<std::size_t>(i)]);
        const bool isCurrent = i == current;
        FillRectBlended(renderer_, cell, isCurrent ? ui::kPanelBand : ui::kPanelFill);
        Outline(renderer_, cell, isCurrent ? ui::kPanelGold : ui::kPanelEdge);
        const std::string label = std::to_string(i + 1) + "  " + names[i];
        // Without a font there is no width to centre by; the fallback x only avoids measuring,
        // since TextMid then draws nothing.
        const int x = font != nullptr ? cell.x + (cell.w - TextWidth(font, label)) / 2 : cell.x + cell.w / 2;
        // Steps already passed are white, the current one gold and those still to come dim.
        const SDL_Color colour = isCurrent ? ui::kPanelGold : (i < current ? ui::kPanelWhite : ui::kPanelDim);
        TextMid(label, x, b.railY + b.railHeight / 2, colour, kRailPoints);
    }
}

void CreatePlayerState::DrawNameView(const ui::CreatePlayerBoard& b) {
    DrawPanel(b, "NAME");
    // The wheel state is only read here; letters are picked in the model's button handling.
    ui::DrawLetterWheel(renderer_, bodyFont_, model_.nameWheel(), b.panel.x + b.panel.w / 2, b.rowsTop + S(60),
                        b.panel.w - 2 * b.pad, height_);
}
