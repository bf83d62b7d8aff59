// Layout and drawing of the yes/no question box.
#include "ui/confirmDialog.h"

#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

#include <algorithm>

namespace ui {

// Cuts a line at runs of two or more spaces and keeps each run as an item of its own, so the items
// joined together give the line back. "A  YES NO" becomes "A", two spaces, and "YES NO".
std::vector<std::string> DialogItems(const std::string& line) {
    std::vector<std::string> items;
    std::string current;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] != ' ') {
            current += line[i++];
            continue;
        }
        size_t run = 0;
        while (i + run < line.size() && line[i + run] == ' ') ++run;
        if (run >= 2) {
            if (!current.empty()) items.push_back(current);
            current.clear();
            items.push_back(std::string(run, ' '));
        } else {
            // A single space belongs to the text around it, so the words of a phrase stay in one
            // item.
            current += ' ';
        }
        i += run;
    }
    if (!current.empty()) items.push_back(current);
    return items;
}

std::vector<LegendSegment> DialogSegments(const std::string& line, PadBrand brand) {
    std::vector<LegendSegment> out;
    for (const std::string& item : DialogItems(line)) {
        const bool pad = brand == PadBrand::Lettered || brand == PadBrand::PlayStation;
        // Only an item that is exactly one letter turns into a button glyph. The "A" in "A TRADE"
        // stays text, because the single space keeps both words in one item.
        if (pad && (item == "A" || item == "B" || item == "X" || item == "Y")) {
            const FaceGlyph g = item == "A" ? FaceGlyph::A
                                : item == "B" ? FaceGlyph::B
                                : item == "X" ? FaceGlyph::X
                                              : FaceGlyph::Y;
            out.push_back({true, g, std::string()});
            continue;
        }
        std::string text = item;
        if (brand == PadBrand::PlayStation) text = PsTokenFor(item);
        else if (brand == PadBrand::Keyboard) text = KeyTokenFor(item, false);
        out.push_back({false, FaceGlyph::None, text});
    }
    return out;
}

ConfirmBox ConfirmDialogLayout(int w, int h, int lineCount, int lineHeight, int widestLine, int legendWidth,
                               int legendHeight) {
    ConfirmBox b;
    const int pad = (h / 30) * 2;
    b.wrapWidth = w * 86 / 100 - pad;
    b.margin = h / 45;
    const int linesH = lineCount * lineHeight;
    const int boxW = std::max(h * 520 / 1080, std::max(widestLine, legendWidth) + pad);
    const int boxH = std::max(linesH + b.margin + h * 28 / 1080 + legendHeight + b.margin, h * 150 / 1080);
    b.box = {w / 2 - boxW / 2, h / 2 - boxH / 2, boxW, boxH};
    b.legendTop = b.box.y + b.margin + linesH + h * 28 / 1080;
    return b;
}

// Works in a fixed order: wrap the question, turn its lines into segments, measure them, lay out
// the box, then draw. The layout needs the line count and widths, so nothing of the box can be
// drawn earlier.
void DrawConfirmDialog(SDL_Renderer* renderer, int w, int h, TTF_Font* questionFont, TTF_Font* legendFont,
                       const std::string& question) {
    if (renderer == nullptr) return;
    FillRectBlended(renderer, {0, 0, w, h}, Veil(170));
    const PadBrand brand = CurrentLegendBrand();
    const int pad = (h / 30) * 2;
    // The wrap comes before the layout that reports wrapWidth, so the same expression is repeated
    // here. Change both together, or the reported width no longer matches the lines drawn.
    const auto lines =
        WrapWords(question, w * 86 / 100 - pad, [&](const std::string& s) { return TextWidth(questionFont, s); });

    std::vector<std::vector<LegendSegment>> lineSegs;
    int widest = 0;
    for (const auto& l : lines) {
        lineSegs.push_back(DialogSegments(l, brand));
        // Measured after the buttons are replaced, since a glyph or key name may be wider than the
        // letter it stands in for.
        widest = std::max(widest, SegmentsWidth(questionFont, lineSegs.back()));
    }
    const auto legendSegs = DialogSegments(kConfirmLegend, brand);
    int plainW = 0, legendH = 0;
    if (legendFont != nullptr) TTF_SizeText(legendFont, kConfirmLegend, &plainW, &legendH);
    // Taking the larger width leaves room for the legend in either form. Without a legend font the
    // plain width and the height stay 0.
    const int legendW = std::max(plainW, SegmentsWidth(legendFont, legendSegs));
    const int fq = FontHeight(questionFont);
    const ConfirmBox b =
        ConfirmDialogLayout(w, h, static_cast<int>(lines.size()), fq, widest, legendW, legendH);

    // The box is filled unblended so that the veiled screen doesn't show through; blending is
    // switched back on before the outline and text.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SetDrawColour(renderer, kBlack);
    SDL_RenderFillRect(renderer, &b.box);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SetDrawColour(renderer, kGold);
    SDL_RenderDrawRect(renderer, &b.box);

    for (size_t i = 0; i < lineSegs.size(); ++i) {
        // Each line is centred by its own width, not by the widest one, which only sizes the box.
        const int x = w / 2 - SegmentsWidth(questionFont, lineSegs[i]) / 2;
        DrawSegments(renderer, questionFont, lineSegs[i], x, b.box.y + b.margin + static_cast<int>(i) * fq,
                     kWhite, brand);
    }
    DrawSegments(renderer, legendFont, legendSegs, w / 2 - SegmentsWidth(legendFont, legendSegs) / 2, b.legendTop,
                 kGrey200, brand);
}

}  // namespace ui
