// Where the pregame board goes: the full arrangement on a 1080p screen, the
// order in which a short screen gives up header rows, note, legend and
// title, the order in which a narrow one gives up columns, the LAN band and
// the section labels that fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "match/overlays/pregameLayout.h"

namespace {

// Half the point size per byte: 10 pixels a character at 20 points.
int HalfPt(const std::string& text, int pt) { return static_cast<int>(text.size()) * pt / 2; }

constexpr int kLine = 24;

ui::PregameBoardLayout Layout(int width, int height, bool lan = false, bool stats = true, bool record = true) {
    return ui::PregameBoardLayoutFor(width, height, lan, stats, record, kLine, HalfPt);
}

TEST(PregameLayout, FullHdShowsEveryPartWithThreeHeaderRows) {
    const ui::PregameBoardLayout l = Layout(1920, 1080);
    EXPECT_EQ(l.footerY, 1080 - 14 - kLine);
    EXPECT_EQ(l.legendY, l.footerY - kLine - 8);
    EXPECT_EQ(l.titleY, 26);
    EXPECT_EQ(l.matchupY, 60);
    EXPECT_EQ(l.noteY, 120);
    EXPECT_EQ(l.noteHeight, 52);
    EXPECT_EQ(l.panelTop, 178);
    EXPECT_EQ(l.headerRows, 3);
    EXPECT_EQ(l.rowHeight, (l.legendY - 8 - 178) / 26);
    EXPECT_EQ(l.seatGridY, -1);
    EXPECT_EQ(l.leftPanelX, 18);
    EXPECT_EQ(l.panelWidth, (1920 - 36 - 20) / 2);
    EXPECT_EQ(l.rightPanelX, 18 + l.panelWidth + 20);
    EXPECT_EQ(l.padding, 8);
    EXPECT_FALSE(l.shortLabels);
    EXPECT_TRUE(l.positionColumn);
    EXPECT_TRUE(l.portraits);
    EXPECT_TRUE(l.jerseyColumn);
    EXPECT_EQ(l.columnWidth[ui::kColPortrait], l.rowHeight - 2);
    EXPECT_EQ(l.columnWidth[ui::kColName], 120);  // twelve "M" at most
    for (int c = ui::kColStat0; c <= ui::kColStat4; ++c) EXPECT_GT(l.columnWidth[c], 0) << c;

    // Sections and rows in order, the last row inside the panel.
    const int H = l.rowHeight;
    EXPECT_EQ(l.sectionOffsets[0], 3 * H);
    EXPECT_EQ(l.rowOffsets[0], 4 * H);
    EXPECT_EQ(l.sectionOffsets[1], 16 * H);
    EXPECT_EQ(l.rowOffsets[12], 17 * H);
    EXPECT_EQ(l.sectionOffsets[2], 23 * H);
    EXPECT_EQ(l.rowOffsets[19], 25 * H);
    EXPECT_LE(l.rowOffsets[19] + H, l.panelHeight);

    // Columns left to right without overlap, inside the inner width.
    int x = l.padding;
    for (int c = 0; c < ui::kPregameColumnCount; ++c) {
        if (l.columnWidth[c] == 0) continue;
        EXPECT_GE(l.columnX[c], x) << c;
        x = l.columnX[c] + l.columnWidth[c];
    }
    EXPECT_LE(x, l.panelWidth - l.padding);
}

TEST(PregameLayout, WithoutRecordsOneHeaderRowAndRatingsColumns) {
    const ui::PregameBoardLayout l = Layout(1920, 1080, false, false, false);
    EXPECT_EQ(l.headerRows, 1);
    EXPECT_EQ(l.columnWidth[ui::kColStat0], HalfPt("888", 20));
    EXPECT_EQ(l.columnWidth[ui::kColStat1], HalfPt("MMMM", 20));
    for (int c = ui::kColStat2; c <= ui::kColStat4; ++c) EXPECT_EQ(l.columnWidth[c], 0) << c;
    EXPECT_EQ(l.columnWidth[ui::kColL10], HalfPt("-", 20) + l.columnGap + 2 * kLine);
}

// The arrangement as one comparable value.
std::tuple<int, bool, bool, bool> Arrangement(const ui::PregameBoardLayout& l) {
    return {l.headerRows, l.noteHeight > 0, l.titleY >= 0, l.legendY >= 0};
}

TEST(PregameLayout, AShortScreenGivesUpHeaderRowsThenNoteThenLegendAndTitle) {
    using A = std::tuple<int, bool, bool, bool>;
    std::vector<A> seen;
    for (int h = 1080; h >= 200; --h) {
        const ui::PregameBoardLayout l = Layout(1920, h);
        const A a = Arrangement(l);
        if (seen.empty() || seen.back() != a) seen.push_back(a);
        if (std::get<2>(a)) {
            EXPECT_GE(l.rowHeight, kLine) << h;  // kept only while rows stay a line high
        }
    }
    const std::vector<A> expected{A{3, true, true, true}, A{1, true, true, true}, A{1, false, true, true},
                                  A{1, false, false, false}};
    EXPECT_EQ(seen, expected);

    const ui::PregameBoardLayout tiny = Layout(1920, 200);
    EXPECT_EQ(tiny.matchupY, 1);  // round(6 x 200 / 1080)
    EXPECT_EQ(tiny.panelTop, kLine + 2);
    EXPECT_LT(tiny.rowHeight, kLine);  // the last arrangement stays even when rows are thin
}

TEST(PregameLayout, ANarrowScreenGivesUpColumnsInItsFixedOrder) {
    // One entry per column switch, in the order they first change.
    std::vector<std::string> order;
    ui::PregameBoardLayout before = Layout(1920, 1080);
    const auto note = [&order](const std::string& what) {
        if (std::find(order.begin(), order.end(), what) == order.end()) order.push_back(what);
    };
    for (int w = 1920; w >= 300; --w) {
        const ui::PregameBoardLayout l = Layout(w, 1080);
        if (l.shortLabels && !before.shortLabels) note("short labels");
        if (!l.positionColumn && before.positionColumn) note("position");
        if (!l.portraits && before.portraits) note("portraits");
        if (l.columnWidth[ui::kColStat1] == 0 && before.columnWidth[ui::kColStat1] > 0) {
            EXPECT_EQ(l.columnWidth[ui::kColStat2], 0) << w;
            note("G and A");
        }
        if (l.columnWidth[ui::kColStat0] == 0 && before.columnWidth[ui::kColStat0] > 0) note("GP");
        if (!l.jerseyColumn && before.jerseyColumn) note("jersey");
        // The name never goes below five letters nor above twelve.
        EXPECT_GE(l.columnWidth[ui::kColName], HalfPt("MMMMM", 20)) << w;
        EXPECT_LE(l.columnWidth[ui::kColName], HalfPt("MMMMMMMMMMMM", 20)) << w;
        // Once dropped, a column never comes back on a narrower screen.
        EXPECT_FALSE(l.positionColumn && !before.positionColumn) << w;
        EXPECT_FALSE(l.portraits && !before.portraits) << w;
        before = l;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"short labels", "position", "portraits", "G and A", "GP", "jersey"}));
    const ui::PregameBoardLayout narrow = Layout(300, 1080);
    EXPECT_EQ(narrow.columnWidth[ui::kColLabel], HalfPt("L4", 20));
    EXPECT_GT(narrow.columnWidth[ui::kColStat3], 0);  // GAA and SV% stay
    EXPECT_GT(narrow.columnWidth[ui::kColStat4], 0);
}

TEST(PregameLayout, LanMatchKeepsASeatGridBandAboveTheLegend) {
    const ui::PregameBoardLayout offline = Layout(1920, 1080);
    const ui::PregameBoardLayout lan = Layout(1920, 1080, true);
    EXPECT_EQ(lan.seatGridY, lan.legendY - 8 - 150);
    EXPECT_LE(lan.panelTop + lan.panelHeight, lan.seatGridY - 6);
    EXPECT_LT(lan.rowHeight, offline.rowHeight);
    EXPECT_GE(lan.rowHeight, kLine);
}

TEST(PregameLayout, NoMeasureAtAllStillGivesAnOrderedLayout) {
    const ui::PregameBoardLayout l =
        ui::PregameBoardLayoutFor(1280, 720, false, true, true, 16, [](const std::string&, int) { return 0; });
    EXPECT_GT(l.rowHeight, 0);
    EXPECT_EQ(l.columnGap, 3);
    EXPECT_EQ(l.footerY, 720 - 9 - 16);
}

TEST(PregameLayout, SectionLabelIsTheLongestThatFits) {
    const auto m = [](const std::string& t) { return HalfPt(t, 20); };
    struct Case {
        ui::PregameKind kind;
        int width;
        const char* label;
    };
    const std::vector<Case> cases{
        {ui::PregameKind::Forward, 130, "FORWARD LINES"}, {ui::PregameKind::Forward, 129, "FORWARDS"},
        {ui::PregameKind::Forward, 79, "FWD"},            {ui::PregameKind::Forward, 0, "FWD"},
        {ui::PregameKind::Defense, 160, "DEFENSE PAIRINGS"}, {ui::PregameKind::Defense, 70, "DEFENSE"},
        {ui::PregameKind::Defense, 69, "D"},              {ui::PregameKind::Goalie, 70, "GOALIES"},
        {ui::PregameKind::Goalie, 69, "G"},               {ui::PregameKind::Goalie, -5, "G"},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::PregameSectionLabel(c.kind, c.width, m), c.label) << c.width;
    EXPECT_EQ(ui::PregameShortLabel("LINE 3"), "L3");
    EXPECT_EQ(ui::PregameShortLabel("PAIR 1"), "P1");
}

}  // namespace
