// The team ratings table and the board around it, drawn on a software
// renderer with a recording text callback: the order of two rows on every
// column, the scroll thumb, what the grid draws and in which colours, and the
// board's header and footer at their edges.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/canvasFixture.h"
#include "ui/teamBoard.h"
#include "ui/teamRatingsGrid.h"
#include "ui/textFormat.h"

namespace {

// The arguments of one drawText call, kept so that tests can check place, colour and point size as
// well as the words.
struct Drawn {
    std::string text;
    int x = 0;
    int y = 0;
    SDL_Color colour{};
    int pt = 0;
};

// Find returns the first text that matches, in drawing order. Its pointer leads into the vector,
// so it must be taken after drawing ends: another recorded text could move the elements.
struct Recorder {
    std::vector<Drawn> texts;
    bool Has(const std::string& t) const {
        return std::any_of(texts.begin(), texts.end(), [&](const Drawn& d) { return d.text == t; });
    }
    const Drawn* Find(const std::string& t) const {
        for (const Drawn& d : texts)
            if (d.text == t) return &d;
        return nullptr;
    }
};

// Alpha is compared too, so an expected colour has to spell out its 255.
bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The name doubles as the club id, and a row has no swatch colour unless one is passed.
ui::TeamRatingsRow Row(const std::string& name, std::array<int32_t, 6> ratings, const std::string& style,
                       int colour = -1) {
    ui::TeamRatingsRow r;
    r.clubId = name;
    r.name = name;
    r.styleText = style;
    r.colour = colour;
    r.ratings = ratings;
    return r;
}

// A table from x 100: the name column 200 pixels wide, then seven of 100;
// rows of 40 from y 200.
ui::TeamRatingsGridLayout Grid(int visible) {
    ui::TeamRatingsGridLayout g;
    g.panelX = 90;
    g.inset = 10;
    g.columnEdges[0] = 100;
    // The formula puts edge 1 at 300, which leaves the name column 200 wide, and each later edge
    // 100 further: column 3 starts at 500 and column 7 at 900. The position checks below rely on
    // these numbers.
    for (size_t i = 1; i < g.columnEdges.size(); ++i) g.columnEdges[i] = 200 + static_cast<int>(i) * 100;
    g.headerTop = 150;
    g.headerHeight = 40;
    g.headerTextTop = 160;
    g.firstRowTop = 200;
    g.rowHeight = 40;
    g.textOffset = 8;
    g.visibleRows = visible;
    g.ruleSlots = visible;
    g.cellPadding = 10;
    g.swatchOffset = 4;
    g.swatchWidth = 10;
    g.swatchHeight = 20;
    g.nameIndent = 20;
    g.trackX = 1010;
    g.trackY = 200;
    g.trackW = 8;
    // The track is as high as the visible rows together, 120 for three rows of 40.
    g.trackH = visible * 40;
    g.leastThumb = 30;
    return g;
}

class TeamRatingsGrid : public testsupport::CanvasTest {
protected:
    void SetUp() override {
        MakeCanvas(1200, 700);
        // The tests read pixels back, so each starts from opaque black and an untouched point is
        // known to be {0, 0, 0, 255}.
        ClearCanvas({0, 0, 0, 255});
    }
    // Only the text callbacks are set here. The hint and logo callbacks stay at their defaults,
    // and a test that wants to see hints adds that callback itself.
    ui::TeamBoardEnv Env(Recorder& rec, int width = 1000, int height = 700) {
        ui::TeamBoardEnv env;
        env.renderer = renderer_;
        env.width = width;
        env.height = height;
        // Every byte is half a point size wide, 26 pixels at 52 points and 12 at 24, which makes
        // the centring and cutting below easy to work out.
        env.textWidth = [](const std::string& t, int pt) { return static_cast<int>(t.size()) * pt / 2; };
        env.drawText = [&rec](const std::string& t, int x, int y, SDL_Color c, int pt) {
            rec.texts.push_back({t, x, y, c, pt});
        };
        return env;
    }
};

}  // namespace

TEST(TeamRatingsTable, RowOrderOnEveryColumnBothWays) {
    const ui::TeamRatingsRow a = Row("Alpha", {70, 60, 50, 40, 30, 20}, "CYCLE");
    const ui::TeamRatingsRow b = Row("Beta", {71, 59, 50, 41, 29, 20}, "BALANCED");
    // For each column: whether a goes before b ascending (descending is the reverse).
    const bool aFirst[] = {true, true, false, true, true, false, true, false};
    // Descending is the exact reverse, ties by name included, and a row never precedes itself in
    // either direction. Sorting needs that strictness: a comparison that returned true for equal
    // rows would break std::sort.
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(ui::TeamRatingsRowPrecedes(a, b, column, true), aFirst[column]) << column;
        EXPECT_EQ(ui::TeamRatingsRowPrecedes(b, a, column, true), !aFirst[column]) << column;
        EXPECT_EQ(ui::TeamRatingsRowPrecedes(a, b, column, false), !aFirst[column]) << column;
        EXPECT_EQ(ui::TeamRatingsRowPrecedes(b, a, column, false), aFirst[column]) << column;
        EXPECT_FALSE(ui::TeamRatingsRowPrecedes(a, a, column, true)) << column;
        EXPECT_FALSE(ui::TeamRatingsRowPrecedes(a, a, column, false)) << column;
    }
    EXPECT_TRUE(ui::TeamRatingsRowPrecedes(a, b, 9, true)) << "an unknown column falls to the names";
    const ui::TeamRatingsRow shorter = Row("Al", {}, "");
    EXPECT_TRUE(ui::TeamRatingsRowPrecedes(shorter, a, 0, true)) << "the shorter of a common prefix first";
    const ui::TeamRatingsRow accented = Row("\xC3\x89lan", {}, "");
    EXPECT_TRUE(ui::TeamRatingsRowPrecedes(b, accented, 0, true)) << "bytewise: a high byte sorts last";
}

// The thumb's height is the track times visible over rows, 400 * 10 / 20 = 200, and its way down
// is shared among the rows that can scroll: first row 10 of 10 gives 100 + 200 = 300. With 1000
// rows the height of 4 is raised to 30, and row 495 moves it by 495 * 370 / 990 = 185.
TEST(TeamRatingsTable, ScrollThumb) {
    struct Case {
        int visible, rows, first, trackH, least;
        bool shown;
        int y, height;
    } cases[] = {
        {10, 10, 0, 400, 30, false, 0, 0},   // all rows fit
        {10, 8, 0, 400, 30, false, 0, 0},    // fewer rows than room
        {0, 8, 0, 400, 30, false, 0, 0},     // no room
        {10, 20, 0, 0, 30, false, 0, 0},     // no track
        {10, 20, 0, 400, 30, true, 100, 200},
        {10, 20, 10, 400, 30, true, 300, 200},
        {10, 20, 99, 400, 30, true, 300, 200},   // past the end: the bottom
        {10, 20, -5, 400, 30, true, 100, 200},   // before the start: the top
        {10, 1000, 495, 400, 30, true, 100 + 495 * 370 / 990, 30},  // the least thumb
        {10, 11, 1, 400, 500, true, 100, 400},   // the thumb never outgrows the track
    };
    for (const Case& c : cases) {
        ui::TeamRatingsGridLayout g;
        g.visibleRows = c.visible;
        g.trackY = 100;
        g.trackH = c.trackH;
        g.leastThumb = c.least;
        const ui::ScrollThumb t = ui::TeamRatingsThumb(g, c.rows, c.first);
        EXPECT_EQ(t.shown, c.shown) << c.rows << " " << c.first;
        // When no thumb is shown its place has no meaning, so the zeros in those cases are not
        // compared.
        if (!c.shown) continue;
        EXPECT_EQ(t.y, c.y) << c.rows << " " << c.first;
        EXPECT_EQ(t.height, c.height) << c.rows << " " << c.first;
    }
}

TEST_F(TeamRatingsGrid, HeadsRowsAndColours) {
    const std::vector<ui::TeamRatingsRow> rows = {
        Row("Anaheim", {70, 71, 81, 82, 99, 10}, "TRAP", 0x00FF00), Row("Boston", {60, 60, 60, 60, 60, 60}, "CYCLE"),
        Row("Carolina", {84, 72, 82, 86, 78, 76}, "FORECHECK"),    Row("Dallas", {1, 2, 3, 4, 5, 6}, "BALANCED")};
    ui::TeamRatingsView view;
    view.rows = &rows;
    // Column 3 is the sorted one, so its head gets the marker and the highlight colour while the
    // other heads stay grey.
    view.sortColumn = 3;
    view.sortMarker = " v";
    view.cursor = 1;
    view.firstRow = 0;
    Recorder rec;
    ui::DrawTeamRatingsGrid(Env(rec), Grid(3), view);

    const Drawn* head = rec.Find("PAS v");
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(Same(head->colour, {255, 220, 0, 255}));
    EXPECT_EQ(head->pt, 24);
    // "PAS v" is five characters of 12 pixels, 60 in all, and half of the remaining 40 moves it to
    // x 520.
    EXPECT_EQ(head->x, 500 + (100 - 60) / 2) << "rating heads are centred";
    EXPECT_TRUE(Same(rec.Find("TEAM")->colour, {150, 150, 160, 255}));
    EXPECT_EQ(rec.Find("TEAM")->x, 120) << "the name column is indented";
    EXPECT_EQ(rec.Find("STYLE")->x, 910) << "the style after the padding";
    EXPECT_FALSE(rec.Has("Dallas")) << "three rows fit";

    const Drawn* name = rec.Find("Anaheim");
    ASSERT_NE(name, nullptr);
    // The first row starts at 200 and the text lies 8 below its top; the second row is 40 further,
    // at 248.
    EXPECT_EQ(name->y, 208);
    EXPECT_TRUE(Same(name->colour, {207, 230, 255, 255}));
    // The ratings sit right at the colour limits: 70 is still grey, 71 and 81 are light and 82
    // turns green. Find takes the first match, so all of these are Anaheim's cells, in a row that
    // the cursor does not recolour.
    struct Cell {
        const char* text;
        SDL_Color colour;
    } cells[] = {{"70", {150, 150, 160, 255}}, {"71", {225, 225, 225, 255}}, {"81", {225, 225, 225, 255}},
                 {"82", {120, 220, 120, 255}}, {"TRAP", {150, 150, 160, 255}}};
    for (const Cell& c : cells) {
        const Drawn* d = rec.Find(c.text);
        ASSERT_NE(d, nullptr) << c.text;
        EXPECT_TRUE(Same(d->colour, c.colour)) << c.text;
    }
    const Drawn* selected = rec.Find("Boston");
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->y, 248);
    EXPECT_TRUE(Same(selected->colour, {10, 20, 50, 255}));
    // The selected row uses the dark text colour in its other cells too, as the bar behind it is
    // bright.
    EXPECT_TRUE(Same(rec.Find("CYCLE")->colour, {10, 20, 50, 255}));

    EXPECT_TRUE(Same(At(105, 220), {0, 255, 0, 255})) << "the swatch";
    // Boston has no colour of its own, so no swatch covers the bar at this point.
    EXPECT_TRUE(Same(At(105, 260), {255, 220, 0, 255})) << "the selection bar under the swatch place";
    // Three of four rows make the thumb 90 of the 120 pixels high. With the first row at 0 it
    // starts at 200, so y 210 lies inside it.
    const SDL_Color thumb = At(1013, 210);
    EXPECT_TRUE(Same(thumb, {89, 200, 255, 255})) << "four rows, three shown: a thumb";
}

// The sort column is left at its default here, which is the name column, so TEAM is the
// highlighted head.
TEST_F(TeamRatingsGrid, ShortTablesAndNoRows) {
    const std::vector<ui::TeamRatingsRow> rows = {Row("Anaheim", {70, 70, 70, 70, 70, 70}, "TRAP")};
    ui::TeamRatingsView view;
    view.rows = &rows;
    view.cursor = 5;
    Recorder rec;
    ui::DrawTeamRatingsGrid(Env(rec), Grid(3), view);
    ASSERT_NE(rec.Find("TEAM"), nullptr);
    EXPECT_TRUE(Same(rec.Find("TEAM")->colour, {255, 220, 0, 255})) << "sorted by name";
    EXPECT_TRUE(Same(rec.Find("Anaheim")->colour, {207, 230, 255, 255})) << "a cursor past the rows selects none";
    // The same point as in the test above, where the thumb covered it.
    EXPECT_TRUE(Same(At(1013, 210), {0, 0, 0, 255})) << "a table shorter than the room has no scroll bar";

    Recorder none;
    ui::TeamRatingsView empty;
    // The first table is still on the canvas and has to be wiped, or the dark pixel expected below
    // would prove nothing about the second draw.
    ClearCanvas({0, 0, 0, 255});
    ui::DrawTeamRatingsGrid(Env(none), Grid(3), empty);
    EXPECT_TRUE(none.texts.empty()) << "no row list: nothing at all";
    EXPECT_TRUE(Same(At(150, 160), {0, 0, 0, 255}));
}

TEST_F(TeamRatingsGrid, BoardHeaderEdges) {
    // The title may use the width between the two side margins. At 600 that is 460 pixels: 15
    // letters and two dots take 17 * 26 = 442, and one more would need 468. At 170 only 30 pixels
    // remain, room for one letter but not for the 52 of the dots, and at 140 nothing remains.
    struct Case {
        const char* title;
        int width;
        int sideMargin;
        const char* shown;  // null: no title drawn
    } cases[] = {
        {"", 1000, 70, nullptr},
        {"TEAM RATINGS", 1000, 70, "TEAM RATINGS"},
        {"A VERY LONG TITLE OF THE TEAM RATINGS BOARD", 600, 70, "A VERY LONG TIT.."},
        {"TEAM RATINGS", 170, 70, "T"},  // 30 pixels: ".." alone does not fit, no dots
        {"TEAM RATINGS", 140, 70, nullptr},
    };
    for (const Case& c : cases) {
        Recorder rec;
        ui::TeamBoardLayout l = ui::TeamBoardFrameFor(c.width, 700, {false, true}, false, 100);
        l.sideMargin = c.sideMargin;
        ui::TeamBoardView v;
        v.title = c.title;
        v.leagueCount = 1;
        ui::DrawTeamBoardHeader(Env(rec, c.width), l, v);
        // The title counts as drawn when the first recorded text has 52 points; without a title
        // the first text is a smaller one, such as the count.
        const bool drawn = !rec.texts.empty() && rec.texts.front().pt == 52;
        EXPECT_EQ(drawn, c.shown != nullptr) << c.title << " " << c.width;
        if (drawn && c.shown != nullptr) {
            EXPECT_EQ(rec.texts.front().text, c.shown) << c.width;
        }
    }

    ui::TeamBoardLayout l = ui::TeamBoardFrameFor(1000, 700, {false, true}, true, 100);
    ui::TeamBoardView v;
    v.title = "TEAM RATINGS";
    v.leagueNumber = 0;
    v.leagueCount = 1;
    v.clubCount = 32;
    v.cards = {{"Only", false, -1}};
    v.cursor = 40;
    Recorder plain;
    ui::DrawTeamBoardHeader(Env(plain), l, v);
    EXPECT_TRUE(plain.Has("32 TEAMS")) << "league index 0: no league counter";
    EXPECT_FALSE(plain.Has("PAGE 1 / 1"));
    // A point inside the left arrow. Both draws test it, so the layout box must not move between
    // them.
    const int arrowX = l.leagueBoxX + ui::Scaled(26, 700) + 2;
    const int arrowY = l.leagueBoxY + l.leagueBoxH / 2;
    EXPECT_FALSE(Same(At(arrowX, arrowY), {89, 200, 255, 255})) << "one league: no arrows";

    // Ten cards to a page and 25 entries make three pages. Cursor 40 counts as entry 24, and 24 /
    // 10 is 2, the third page.
    l.pageCount = 3;
    l.columns = 2;
    l.rows = 5;
    v.leagueNumber = 2;
    v.leagueCount = 4;
    // This label takes the place of the "32 TEAMS" text that the first draw showed.
    v.countLabel = "1-20 / 32";
    v.cards.assign(25, {"Club", false, -1});
    Recorder paged;
    ClearCanvas({0, 0, 0, 255});
    ui::DrawTeamBoardHeader(Env(paged), l, v);
    EXPECT_TRUE(paged.Has("PAGE 3 / 3")) << "a cursor past the last entry counts as the last";
    EXPECT_TRUE(paged.Has("1-20 / 32")) << "the league counter does not fit beside the page: the count alone";
    EXPECT_FALSE(paged.Has("LEAGUE 2 OF 4   1-20 / 32"));
    EXPECT_TRUE(Same(At(arrowX, arrowY), {89, 200, 255, 255})) << "four leagues: arrows";
}

TEST_F(TeamRatingsGrid, BoardFooterWithoutLogoOrSwatch) {
    ui::TeamBoardLayout l = ui::TeamBoardFrameFor(1000, 700, {true, false}, false, 100);
    // The strip is placed by hand, as the grid fit is not run here. It covers y 500 to 560, so the
    // pixel checks at 530 hit its middle.
    l.stripX = 100;
    l.stripY = 500;
    l.stripW = 800;
    l.stripH = 60;
    ui::TeamBoardView v;
    v.selectedName = "Anaheim";
    v.selectedAbbrev = "ANA";
    v.selectedColor = -1;
    Recorder rec;
    ui::TeamBoardEnv env = Env(rec);
    std::vector<std::string> hints;
    // The hints arrive through a callback of their own and not through drawText, so the recorder
    // alone would miss them.
    env.drawHints = [&](const std::vector<std::string>& h, int, int, int, int) { hints = h; };
    v.hints = {"B  BACK"};
    ui::DrawTeamBoardFooter(env, l, v);
    const Drawn* name = rec.Find("Anaheim");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, 100 + ui::Scaled(18, 700)) << "no logo callback, no swatch: the first place";
    EXPECT_FALSE(Same(At(100 + ui::Scaled(18, 700) + 5, 530), {255, 0, 0, 255})) << "focus colour -1: no swatch";
    EXPECT_EQ(hints, v.hints);

    v.selectedColor = 0xFF0000;
    // A second recorder keeps the first one unchanged, so the pointer name into rec is still valid
    // for the comparison of the two positions at the end.
    Recorder swatched;
    ClearCanvas({0, 0, 0, 255});
    ui::DrawTeamBoardFooter(Env(swatched), l, v);
    EXPECT_TRUE(Same(At(100 + ui::Scaled(18, 700) + 5, 530), {255, 0, 0, 255}));
    EXPECT_GT(swatched.Find("Anaheim")->x, name->x) << "the name moves past the swatch";
}
