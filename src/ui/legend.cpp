// Measuring split button hints, and drawing glyphs, legends and two-row
// footers.
#include "ui/legend.h"

#include "ui/palette.h"
#include "ui/textDraw.h"

#include <cmath>

namespace ui {

namespace {

// Draws button hints by splitting each into glyph and text segments, measuring them and painting
// them from left to right. DrawHintFooter measures every hint before it draws, because centring
// and the break into two rows depend on the widths. DrawSegments advances by the same amounts that
// SegmentsWidth adds up, so the two have to change together. The brand is read once per call and
// passed down, so measuring and drawing use the same split.
SDL_Color BrandOneColour(FaceGlyph g) {
    switch (g) {
        case FaceGlyph::A: return kLegendFaceA;
        case FaceGlyph::B: return kLegendFaceB;
        case FaceGlyph::X: return kLegendFaceX;
        case FaceGlyph::Y: return kLegendFaceY;
        default: return kGrey235;
    }
}

// Fills one pixel row at a time, each reaching sqrt(radius² - i²) to either side, cut to whole
// pixels. With radius 5, the row at i = 3 reaches 4 and is 8 wide; the rows at i = -5 and 5 have
// no width.
void FillDisc(SDL_Renderer* r, int cx, int cy, int radius) {
    for (int i = -radius; i <= radius; ++i) {
        const int w = static_cast<int>(std::sqrt(static_cast<float>(radius * radius - i * i)));
        const SDL_Rect row{cx - w, cy + i, 2 * w, 1};
        SDL_RenderFillRect(r, &row);
    }
}

}  // namespace

int SegmentsWidth(TTF_Font* font, const std::vector<LegendSegment>& segments) {
    const int f = FontHeight(font);
    int w = 0;
    // The extra half height is the space after the glyph, so a font height of 20 counts 30.
    for (const auto& s : segments) w += s.glyph ? f + f / 2 : TextWidth(font, s.text);
    return w;
}

void DrawFaceGlyph(SDL_Renderer* renderer, TTF_Font* font, FaceGlyph glyph, PadBrand brand, int cx, int cy,
                   int size) {
    if (renderer == nullptr) return;
    const int r = size / 2;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (brand == PadBrand::Lettered) {
        const SDL_Color c = BrandOneColour(glyph);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        FillDisc(renderer, cx, cy, r);
        // FaceGlyph::None has no entry in kLetters and must not reach the lookup, which relies on
        // A, B, X and Y having the values 0 to 3. Discs of 15 pixels or less stay without a
        // letter.
        if (font != nullptr && size > 15 && glyph != FaceGlyph::None) {
            static const char* kLetters[] = {"A", "B", "X", "Y"};
            const std::string letter = kLetters[static_cast<int>(glyph)];
            DrawTextA(renderer, font, letter, cx - TextWidth(font, letter) / 2, cy - FontHeight(font) / 2,
                      kLegendInk);
        }
        return;
    }
    SetDrawColour(renderer, kGrey235);
    if (brand != PadBrand::PlayStation) {
        FillDisc(renderer, cx, cy, r);
        return;
    }
    switch (glyph) {
        case FaceGlyph::X: {
            const SDL_Rect sq{cx - r, cy - r, size, size};
            SDL_RenderFillRect(renderer, &sq);
            break;
        }
        case FaceGlyph::Y:
            if (size <= 0) break;
            // The triangle stands on its base, as on the pad: the rows widen
            // from the apex at the top (row k takes the width that row
            // size - 1 - k would have in a shape widening downwards from k 0).
            for (int k = 0; k < size; ++k) {
                // Integer steps from the apex to the base: with size 10 and r 5, row 0 has hw 0
                // and is 1 pixel wide, row 9 has hw 6 and is 13 wide.
                const int hw = ((k + 1) * (r + 1)) / size;
                const SDL_Rect row{cx - hw, cy - r + k, 2 * hw + 1, 1};
                SDL_RenderFillRect(renderer, &row);
            }
            break;
        case FaceGlyph::A: {
            // The loop below runs from -r to r inclusive, so size 0 would still enter it once and
            // divide by zero.
            if (size <= 0) break;
            const int t = size < 4 ? 1 : size / 4;
            for (int k = 0, y = cy - r; y <= cy + r; ++y, ++k) {
                // The offset falls from r through 0 to -r, so the two strokes cross at the centre:
                // with size 20 it is 10 at k = 0, 0 at k = 10 and -10 at k = 20.
                const int e = (2 * r * r - 2 * r * k) / size;
                const SDL_Rect a{cx + e - t / 2, y, t, 1};
                const SDL_Rect b{cx - e - t / 2, y, t, 1};
                SDL_RenderFillRect(renderer, &a);
                SDL_RenderFillRect(renderer, &b);
            }
            break;
        }
        // B takes this branch and becomes the round shape.
        default:
            FillDisc(renderer, cx, cy, r);
            break;
    }
}

int DrawSegments(SDL_Renderer* renderer, TTF_Font* font, const std::vector<LegendSegment>& segments, int x, int y,
                 SDL_Color colour, PadBrand brand) {
    const int f = FontHeight(font);
    for (const auto& s : segments) {
        if (s.glyph) {
            DrawFaceGlyph(renderer, font, s.face, brand, x + f / 2, y + f / 2, f);
            x += f + f / 2;
        } else {
            DrawTextA(renderer, font, s.text, x, y, colour);
            x += TextWidth(font, s.text);
        }
    }
    return x;
}

void DrawLegendText(SDL_Renderer* renderer, TTF_Font* font, const std::string& hint, int x, int y,
                    SDL_Color colour, bool centred) {
    const PadBrand brand = CurrentLegendBrand();
    if (brand == PadBrand::PlainText || hint.empty()) {
        if (font == nullptr) return;
        DrawTextA(renderer, font, hint, centred ? x - TextWidth(font, hint) / 2 : x, y, colour);
        return;
    }
    const auto segments = SplitHint(hint, brand);
    // For centred text x comes in as the middle and is moved to the left edge here; otherwise it
    // already is the left edge.
    if (centred) x -= SegmentsWidth(font, segments) / 2;
    DrawSegments(renderer, font, segments, x, y, colour, brand);
}

namespace {

void DrawHintRow(SDL_Renderer* renderer, TTF_Font* font, const std::vector<std::vector<LegendSegment>>& rows,
                 const std::vector<int>& widths, size_t from, size_t to, int gap, int cx, int y, SDL_Color colour,
                 PadBrand brand) {
    int total = 0;
    // The gap counts only between hints: widths 40 and 60 with a gap of 10 give 110, so the row
    // starts 55 left of cx.
    for (size_t i = from; i < to; ++i) total += widths[i] + (i > from ? gap : 0);
    int x = cx - total / 2;
    for (size_t i = from; i < to; ++i) {
        DrawSegments(renderer, font, rows[i], x, y, colour, brand);
        x += widths[i] + gap;
    }
}

}  // namespace

void DrawLegendRow(SDL_Renderer* renderer, TTF_Font* font, const std::vector<std::string>& hints, int cx, int y,
                   SDL_Color colour) {
    // A maxWidth of 0 means no limit to FooterSplitIndex, so this stays one row and the lineStep
    // of 0 is not used.
    DrawHintFooter(renderer, font, hints, cx, y, 0, 0, colour);
}

}  // namespace ui

void DrawHintFooter(SDL_Renderer* renderer, TTF_Font* font, const std::vector<std::string>& hints, int cx, int y,
                    int lineStep, int maxWidth, SDL_Color colour) {
    const ui::PadBrand brand = ui::CurrentLegendBrand();
    std::vector<std::vector<ui::LegendSegment>> rows;
    std::vector<int> widths;
    for (const auto& h : hints) {
        // Empty hints are dropped before measuring, so they leave no double gap, and rows and
        // widths keep matching indices.
        if (h.empty()) continue;
        rows.push_back(ui::SplitHint(h, brand));
        widths.push_back(ui::SegmentsWidth(font, rows.back()));
    }
    if (rows.empty()) return;
    const int gap = TextWidth(font, "   ");
    const size_t split = ui::FooterSplitIndex(widths, gap, maxWidth);
    if (split >= rows.size()) {
        ui::DrawHintRow(renderer, font, rows, widths, 0, rows.size(), gap, cx, y, colour, brand);
        return;
    }
    // The footer grows upwards: the last row keeps y and the first moves up by lineStep.
    ui::DrawHintRow(renderer, font, rows, widths, 0, split, gap, cx, y - lineStep, colour, brand);
    ui::DrawHintRow(renderer, font, rows, widths, split, rows.size(), gap, cx, y, colour, brand);
}

int HintFooterRows(TTF_Font* font, const std::vector<std::string>& hints, int maxWidth) {
    const ui::PadBrand brand = ui::CurrentLegendBrand();
    std::vector<int> widths;
    for (const auto& h : hints)
        if (!h.empty()) widths.push_back(ui::SegmentsWidth(font, ui::SplitHint(h, brand)));
    if (widths.empty()) return 0;
    // Has to use the same widths, gap and split as DrawHintFooter, or the reserved height and the
    // drawn rows disagree.
    return ui::FooterSplitIndex(widths, TextWidth(font, "   "), maxWidth) >= widths.size() ? 1 : 2;
}
