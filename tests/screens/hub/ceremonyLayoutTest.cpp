// The ceremony layout without a window: the 1080 positions and their
// scaling, pictures and logos fitted to their boxes, the name at 320 over an
// empty box, six lines and "+4 MORE" of ten, and texts cut at code points.
#include <gtest/gtest.h>

#include "screens/hub/ceremonyLayout.h"
#include "ui/textFormat.h"

namespace {

using ceremony::Box;
using ceremony::Frame;
using ceremony::ImageSize;
using ceremony::Layout;

// Ten pixels a code point at every size, so widths are easy to read.
int CodePoints(const std::string& s) {
    // Each pass moves on by the byte length of one UTF-8 sequence, so "Å", two bytes, counts once.
    // The loop ends only while Utf8CharLength gives at least 1 at a valid index.
    int n = 0;
    for (size_t i = 0; i < s.size(); i += ui::Utf8CharLength(s, i)) ++n;
    return n;
}
int TenPerCodePoint(int /*pt*/, const std::string& s) { return 10 * CodePoints(s); }

// Up to ten lines the texts are all six code points long, so each row gets the same centred x.
ui::CeremonyStep StepWithLines(int lines) {
    ui::CeremonyStep s;
    s.heading = "HEADING";
    for (int i = 0; i < lines; ++i) s.lines.push_back("LINE " + std::to_string(i));
    return s;
}

// Finds a text by its exact top and gives null when no text starts there, which is how the tests
// prove a row empty. The pointer leads into the frame's own list, so the frame must outlive it.
const ceremony::FrameText* TextAt(const Frame& f, int top) {
    for (const auto& t : f.texts)
        if (t.y == top) return &t;
    return nullptr;
}

}  // namespace

TEST(CeremonyLayout, TheDesignPositionsAt1080) {
    const Layout l = ceremony::LayoutFor(1920, 1080);
    EXPECT_EQ(l.captionTop, 140);
    EXPECT_EQ(l.picture, (Box{840, 280, 240, 240}));
    // The logo is 36 pixels clear of the picture and centred on its height: (240 - 168) / 2 = 36,
    // hence the top at 316.
    EXPECT_EQ(l.leftLogo, (Box{840 - 36 - 168, 280 + 36, 168, 168}));
    EXPECT_EQ(l.rightLogo, (Box{840 + 240 + 36, 316, 168, 168}));
    EXPECT_EQ(l.nameTopWithPicture, 580);
    EXPECT_EQ(l.nameTopEmpty, 320);
    EXPECT_EQ(l.firstLineTop, 700);
    EXPECT_EQ(l.lineStep, 52);
    EXPECT_EQ(l.mostLines, 6);
    EXPECT_EQ(l.textLimit, 1600);
    EXPECT_EQ(l.rule, (Box{960 - 400, 672, 800, 2}));
    // Six rows end at 700 + 6 x 52 = 1012, so with the next check the overflow text must start
    // between 1012 and 1050.
    EXPECT_GE(l.overflowTop, l.firstLineTop + l.mostLines * l.lineStep);  // below every shown row
    EXPECT_LE(l.overflowTop + 30, 1080);
}

// Each value is scaled by height / 1080 and rounded by itself, so sums of scaled values can differ
// by a pixel from a scaled sum.
TEST(CeremonyLayout, ScaledValueByValueAndUnscaledWithoutAHeight) {
    const Layout small = ceremony::LayoutFor(1280, 720);
    EXPECT_EQ(small.captionTop, 93);  // 93.33
    EXPECT_EQ(small.picture.w, 160);
    EXPECT_EQ(small.picture.y, 187);  // 186.67
    EXPECT_EQ(small.leftLogo.w, 112);
    EXPECT_EQ(small.lineStep, 35);    // 34.67
    EXPECT_EQ(small.mostLines, 6);    // (720 - 27 - 467) / 35
    // The margin of 160 becomes 106.67 and rounds to 107, which gives 1066; scaling 1600 directly
    // would give 1067.
    EXPECT_EQ(small.textLimit, 1280 - 2 * 107);
    const Layout none = ceremony::LayoutFor(1920, 0);
    EXPECT_EQ(none.captionTop, 140);
    EXPECT_EQ(none.mostLines, 6);
    // 300 - 2 x 160 would be -20, so the limit is held at 1 and no negative width reaches the
    // drawing plan.
    const Layout narrow = ceremony::LayoutFor(300, 1080);
    EXPECT_EQ(narrow.textLimit, 1);
    EXPECT_EQ(narrow.rule.w, 1);
    // At a height of 5 a step of 52 scales to 0.24 and would round to 0. The floor of 1 matters
    // because the number of rows comes from a division by the step.
    const Layout tiny = ceremony::LayoutFor(10, 5);
    EXPECT_GE(tiny.lineStep, 1);
    EXPECT_GE(tiny.mostLines, 1);
}

TEST(CeremonyLayout, PicturesFillTheBoxHeightWhenTallElseItsWidth) {
    const Box box{840, 280, 240, 240};
    // The height decides: 100 x 240 / 200 = 120 wide, and the 120 pixels left over are split, so x
    // is 840 + 60 = 900.
    EXPECT_EQ(ceremony::FitPicture(box, ImageSize{true, 100, 200}), (Box{900, 280, 120, 240}));
    // The width decides: 150 x 240 / 300 = 120 high, centred at y 280 + 60 = 340.
    EXPECT_EQ(ceremony::FitPicture(box, ImageSize{true, 300, 150}), (Box{840, 340, 240, 120}));
    EXPECT_EQ(ceremony::FitPicture(box, ImageSize{true, 256, 256}), box);
    EXPECT_EQ(ceremony::FitPicture(box, ImageSize{true, 0, 0}), box);  // unreadable size: the box
    EXPECT_EQ(ceremony::FitPicture(box, ImageSize{true, -3, 50}), box);
}

// Unlike a picture, a logo of unreadable size has no fallback to the whole box: FitLogo returns
// false and the caller must leave it out.
TEST(CeremonyLayout, LogosKeepTheirAspectOrAreLeftOut) {
    const Box box{0, 0, 168, 168};
    Box out;
    ASSERT_TRUE(ceremony::FitLogo(box, ImageSize{true, 128, 128}, out));
    EXPECT_EQ(out, box);
    // 168 wide makes 100 x 168 / 200 = 84 high, and (168 - 84) / 2 = 42 is the top.
    ASSERT_TRUE(ceremony::FitLogo(box, ImageSize{true, 200, 100}, out));
    EXPECT_EQ(out, (Box{0, 42, 168, 84}));
    ASSERT_TRUE(ceremony::FitLogo(box, ImageSize{true, 100, 200}, out));
    EXPECT_EQ(out, (Box{42, 0, 84, 168}));
    EXPECT_FALSE(ceremony::FitLogo(box, ImageSize{true, 0, 10}, out));
    EXPECT_FALSE(ceremony::FitLogo(box, ImageSize{true, 10000, 1}, out));  // 0 pixels high
    // With the first field false the logo counts as absent, even though its size is usable.
    EXPECT_FALSE(ceremony::FitLogo(box, ImageSize{false, 10, 10}, out));
}

TEST(CeremonyLayout, TheNameSitsAt320OverAnEmptyBoxAndAt580OverAPicture) {
    const Layout l = ceremony::LayoutFor(1920, 1080);
    const ui::CeremonyStep step = StepWithLines(1);
    const Frame empty = ceremony::PlanFrame(l, "TITLE", &step, {}, {}, TenPerCodePoint);
    EXPECT_EQ(empty.nameTop, 320);
    EXPECT_FALSE(empty.hasPicture);
    EXPECT_TRUE(empty.logos.empty());

    // A logo without a picture moves into the picture's box; being square it fills that box
    // exactly, so the two can be compared directly.
    const Frame logoOnly = ceremony::PlanFrame(l, "TITLE", &step, {}, ImageSize{true, 128, 128}, TenPerCodePoint);
    EXPECT_EQ(logoOnly.nameTop, 580);
    EXPECT_EQ(logoOnly.logos, (std::vector<Box>{l.picture}));

    // With a picture, the one logo is drawn twice, once on either side.
    const Frame both =
        ceremony::PlanFrame(l, "TITLE", &step, ImageSize{true, 256, 256}, ImageSize{true, 128, 128}, TenPerCodePoint);
    EXPECT_TRUE(both.hasPicture);
    EXPECT_EQ(both.logos, (std::vector<Box>{l.leftLogo, l.rightLogo}));
    EXPECT_EQ(both.nameTop, 580);

    // A logo that cannot be fitted must not count as filling the box, or the name would sit at 580
    // under an empty space.
    const Frame unreadableLogo =
        ceremony::PlanFrame(l, "TITLE", &step, {}, ImageSize{true, 0, 0}, TenPerCodePoint);
    EXPECT_EQ(unreadableLogo.nameTop, 320);
}

TEST(CeremonyLayout, TenLinesShowSixAndPlusFourMore) {
    const Layout l = ceremony::LayoutFor(1920, 1080);
    const ui::CeremonyStep step = StepWithLines(10);
    const Frame f = ceremony::PlanFrame(l, "TITLE", &step, {}, {}, TenPerCodePoint);
    EXPECT_EQ(f.shownLines, 6);
    EXPECT_EQ(f.hiddenLines, 4);
    // The rows start at 700, 752 and so on to 960. Each text is 60 pixels wide, so centring puts
    // it at 960 - 30.
    for (int i = 0; i < 6; ++i) {
        const auto* t = TextAt(f, 700 + 52 * i);
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->text, "LINE " + std::to_string(i));
        EXPECT_EQ(t->x, 960 - 30);
    }
    const auto* more = TextAt(f, l.overflowTop);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->text, "+4 MORE");
    EXPECT_EQ(more->colour, ceremony::kCaptionColour);

    // Exactly as many lines as rows is the boundary: nothing is hidden, so no "+0 MORE" may
    // appear.
    const ui::CeremonyStep six = StepWithLines(6);
    const Frame f6 = ceremony::PlanFrame(l, "TITLE", &six, {}, {}, TenPerCodePoint);
    EXPECT_EQ(f6.hiddenLines, 0);
    EXPECT_EQ(TextAt(f6, l.overflowTop), nullptr);
}

TEST(CeremonyLayout, CaptionHeadingAndEmptyLines) {
    const Layout l = ceremony::LayoutFor(1920, 1080);
    ui::CeremonyStep step = StepWithLines(0);
    step.lines = {"", "SECOND"};
    // The step has no caption yet, so the script's title takes the caption row.
    const Frame titled = ceremony::PlanFrame(l, "CHAMPIONS", &step, {}, {}, TenPerCodePoint);
    ASSERT_NE(TextAt(titled, 140), nullptr);
    EXPECT_EQ(TextAt(titled, 140)->text, "CHAMPIONS");
    EXPECT_EQ(TextAt(titled, 140)->pt, ceremony::kCaptionPt);
    EXPECT_EQ(TextAt(titled, 320)->pt, ceremony::kNamePt);
    EXPECT_EQ(TextAt(titled, 320)->colour, ceremony::kNameColour);
    EXPECT_EQ(TextAt(titled, 700), nullptr);  // the empty line keeps its row
    EXPECT_EQ(TextAt(titled, 752)->text, "SECOND");

    step.caption = "SEASON AWARDS";
    // A step's own caption wins over the title. The frame here is a temporary, which lives until
    // the comparison is done, so the pointer into it is still valid.
    EXPECT_EQ(TextAt(ceremony::PlanFrame(l, "CHAMPIONS", &step, {}, {}, TenPerCodePoint), 140)->text, "SEASON AWARDS");

    // No step is a normal input, as for an empty script; with an empty title as well there is
    // nothing to write.
    const Frame noStep = ceremony::PlanFrame(l, "", nullptr, {}, {}, TenPerCodePoint);
    EXPECT_TRUE(noStep.texts.empty());
}

TEST(CeremonyLayout, LongTextsAreCutAtCodePointsWithTwoDots) {
    // A limit of 1920 - 320 = 1600 pixels: 160 code points.
    const Layout l = ceremony::LayoutFor(1920, 1080);
    ui::CeremonyStep step;
    std::string name;
    for (int i = 0; i < 200; ++i) name += "\xC3\x85";  // Å, two bytes each
    step.heading = name;
    const Frame f = ceremony::PlanFrame(l, "", &step, {}, {}, TenPerCodePoint);
    const auto* heading = TextAt(f, 320);
    ASSERT_NE(heading, nullptr);
    // The name measures 2000 pixels. The two dots count towards the limit, so 158 code points of
    // the name remain, which is 316 bytes in the check of the beginning below.
    EXPECT_EQ(CodePoints(heading->text), 160);
    EXPECT_EQ(heading->text.substr(heading->text.size() - 2), "..");
    EXPECT_EQ(heading->text.substr(0, 2 * 158), name.substr(0, 2 * 158));

    // Narrower than "..": the longest beginning that fits, without dots.
    const Layout narrow = ceremony::LayoutFor(320 + 15, 1080);  // limit 15 pixels
    // ".." alone needs 20 pixels and the limit is 15, so a single code point of 10 pixels is kept,
    // with both its bytes.
    const Frame cut = ceremony::PlanFrame(narrow, "", &step, {}, {}, TenPerCodePoint);
    EXPECT_EQ(TextAt(cut, 320)->text, "\xC3\x85");
}
