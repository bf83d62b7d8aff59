// The ceremony screen's layout and the plan of one frame.
#include "screens/hub/ceremonyLayout.h"

#include <algorithm>
#include <cstdint>

#include "ui/textFormat.h"

namespace ceremony {

namespace {

// Turns a screen size and one ceremony step into rectangles and fitted strings, in two stages.
// LayoutFor scales the fixed design to the screen, then PlanFrame places the step's picture, logo
// and texts inside that layout. No state is kept between calls. Products that could outgrow an int
// are formed in 64 bits and brought back through Clamp32, so they saturate instead of overflowing.
int Clamp32(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

Layout LayoutFor(int width, int height) {
    auto s = [height](int design) { return ui::Scaled(design, height); };
    Layout l;
    l.width = width;
    l.captionTop = s(140);
    l.picture.w = s(240);
    l.picture.h = s(240);
    l.picture.x = width / 2 - l.picture.w / 2;
    l.picture.y = s(280);
    // At 1920 x 1080 the picture box is 240 wide at x 840, so a logo box is 168 wide, 36 below the
    // picture's top, with the left one at x 636 and the right one at 1116.
    const int logoSide = l.picture.w * 70 / 100;
    const int gap = s(36);
    const int logoTop = l.picture.y + (l.picture.h - logoSide) / 2;
    l.leftLogo = Box{l.picture.x - gap - logoSide, logoTop, logoSide, logoSide};
    l.rightLogo = Box{l.picture.x + l.picture.w + gap, logoTop, logoSide, logoSide};
    l.nameTopWithPicture = s(580);
    l.nameTopEmpty = s(320);
    // Leaves a scaled 160 margin on both sides, 1600 of 1920 at full size, and never drops below 1
    // on a narrow window.
    l.textLimit = std::max(1, Clamp32(static_cast<int64_t>(width) - 2 * static_cast<int64_t>(s(160))));
    l.firstLineTop = s(700);
    l.lineStep = std::max(1, s(52));
    // At 1080 the room is 1080 - 40 - 700 = 340, which holds six steps of 52. The step is kept at
    // 1 or more above, so the division cannot fail on tiny heights.
    const int64_t room = static_cast<int64_t>(height > 0 ? height : 1080) - s(40) - l.firstLineTop;
    l.mostLines = std::max<int>(1, Clamp32(room / l.lineStep));
    // Half the text width, except that a limit of 1 would halve to 0, so small limits give a rule
    // one pixel wide.
    const int ruleWidth = l.textLimit <= 3 ? 1 : l.textLimit / 2;
    l.rule = Box{width / 2 - ruleWidth / 2, s(672), ruleWidth, s(2)};
    l.overflowTop = Clamp32(static_cast<int64_t>(l.firstLineTop) + static_cast<int64_t>(l.mostLines) * l.lineStep);
    return l;
}

Box FitPicture(const Box& box, ImageSize picture) {
    if (picture.w <= 0 || picture.h <= 0) return box;
    Box out = box;
    // In a 240 box a 300 x 400 picture becomes 180 wide and moves 30 to the right. This stays
    // inside the box because LayoutFor makes it square; in a box narrower than tall the picture
    // could stick out.
    if (picture.w < picture.h) {
        out.w = Clamp32(static_cast<int64_t>(box.h) * picture.w / picture.h);
        out.x = box.x + (box.w - out.w) / 2;
    } else {
        out.h = Clamp32(static_cast<int64_t>(box.w) * picture.h / picture.w);
        out.y = box.y + (box.h - out.h) / 2;
    }
    return out;
}

bool FitLogo(const Box& box, ImageSize logo, Box& out) {
    if (!logo.present || logo.w <= 0 || logo.h <= 0) return false;
    int64_t w = box.w;
    int64_t h = static_cast<int64_t>(box.w) * logo.h / logo.w;
    // Full width is tried first. A 100 x 200 logo in a 168 box would be 336 high, so it is
    // refitted to 168 high and 84 wide.
    if (h > box.h) {
        h = box.h;
        w = static_cast<int64_t>(box.h) * logo.w / logo.h;
    }
    // Integer division can leave nothing of a very flat logo: 1000 x 1 in a 168 box has height 0.
    // The caller's box is then left untouched.
    if (w <= 0 || h <= 0) return false;
    out = Box{box.x + Clamp32((box.w - w) / 2), box.y + Clamp32((box.h - h) / 2), Clamp32(w), Clamp32(h)};
    return true;
}

std::string OverflowLabel(int hidden) { return "+" + std::to_string(hidden) + " MORE"; }

Frame PlanFrame(const Layout& layout, const std::string& title, const ui::CeremonyStep* step, ImageSize picture,
                ImageSize logo, const Measure& measure) {
    Frame frame;
    auto centred = [&](const std::string& text, int pt, int top, Colour colour) {
        if (text.empty()) return;
        const std::string fitted =
            ui::FitWidth(text, layout.textLimit, [&measure, pt](const std::string& s) { return measure(pt, s); });
        if (fitted.empty()) return;
        frame.texts.push_back(FrameText{fitted, pt, layout.width / 2 - measure(pt, fitted) / 2, top, colour});
    };

    const std::string caption = step != nullptr && !step->caption.empty() ? step->caption : title;
    centred(caption, kCaptionPt, layout.captionTop, kCaptionColour);
    if (step == nullptr) return frame;

    if (picture.present) {
        frame.hasPicture = true;
        frame.picture = FitPicture(layout.picture, picture);
        Box left, right;
        // Both side boxes have the same size, so the logo fits both or neither and never stands on
        // one side alone.
        if (FitLogo(layout.leftLogo, logo, left) && FitLogo(layout.rightLogo, logo, right)) {
            frame.logos.push_back(left);
            frame.logos.push_back(right);
        }
    } else {
        Box only;
        if (FitLogo(layout.picture, logo, only)) frame.logos.push_back(only);
    }
    const bool boxShowsSomething = frame.hasPicture || !frame.logos.empty();
    frame.nameTop = boxShowsSomething ? layout.nameTopWithPicture : layout.nameTopEmpty;

    centred(step->heading, kNamePt, frame.nameTop, kNameColour);
    frame.rule = layout.rule;

    const int total = static_cast<int>(std::min<size_t>(step->lines.size(), INT32_MAX));
    frame.shownLines = std::min(total, layout.mostLines);
    frame.hiddenLines = total - frame.shownLines;
    // An empty line adds no text but still uses up its row, so the lines after it keep their
    // places. Eight lines at 1080 show six and leave two for the overflow label.
    for (int i = 0; i < frame.shownLines; ++i) {
        const int top = Clamp32(static_cast<int64_t>(layout.firstLineTop) + static_cast<int64_t>(i) * layout.lineStep);
        centred(step->lines[static_cast<size_t>(i)], kLinePt, top, kLineColour);
    }
    if (frame.hiddenLines > 0)
        centred(OverflowLabel(frame.hiddenLines), kLinePt, layout.overflowTop, kCaptionColour);
    return frame;
}

}  // namespace ceremony
