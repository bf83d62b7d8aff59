// Drawing the team board on a software renderer with recording callbacks:
// only the cursor's page is drawn, names are cut at whole UTF-8 characters,
// and header and footer texts appear as the view asks.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/canvasFixture.h"
#include "ui/teamBoard.h"

namespace {

// Collects what the callbacks receive: the texts in drawing order and the last list of hints.
// Env's lambdas keep a reference to it, so it has to outlive the draw call.
struct Recorder {
    std::vector<std::string> texts;
    std::vector<std::string> hints;
};

// One unit per code point at every size.
int CodePoints(const std::string& s) {
    int n = 0;
    // UTF-8 continuation bytes have 10 as their top two bits, and counting the other bytes counts
    // characters: the two bytes C3 A9 add one.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Walks from lead byte to lead byte and fails on a stray continuation byte or on a sequence that
// ends early, which is what a name cut in the middle of a character would contain.
bool WholeUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length of the sequence: C3 shifted right by 5 is
        // 6, so two bytes. A length of 0 marks a byte that cannot start a character.
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // This has to come before the loop below, which would otherwise read past the end of a
        // truncated string.
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

class TeamBoardDraw : public testsupport::CanvasTest {
protected:
    void SetUp() override { MakeCanvas(1920, 1080); }
    ui::TeamBoardEnv Env(Recorder& rec) {
        ui::TeamBoardEnv env;
        env.renderer = renderer_;
        env.width = 1920;
        env.height = 1080;
        // Widths grow with the number of characters, not bytes: 30 characters at 20 points measure
        // 200.
        env.textWidth = [](const std::string& t, int pt) { return CodePoints(t) * pt / 3; };
        env.drawText = [&rec](const std::string& t, int, int, SDL_Color, int) { rec.texts.push_back(t); };
        env.drawHints = [&rec](const std::vector<std::string>& h, int, int, int, int) { rec.hints = h; };
        env.clubTexture = [] { return nullptr; };
        return env;
    }
};

}  // namespace

TEST_F(TeamBoardDraw, NamesAreCutAtWholeCharactersAndOnlyTheCursorsPageIsDrawn) {
    ui::TeamBoardLayout l = ui::TeamBoardFrameFor(1920, 1080, {true, true}, true, 200);
    // The grid is set by hand instead of fitted, so the page is known: 2 columns of 3 rows hold 6
    // cards, and cursor 7 falls on the second page with cards 6 and 7.
    l.columns = 2;
    l.rows = 3;
    l.columnWidth = 200;
    l.rowHeight = 40;
    l.cardSize = 20;
    l.namePointSize = 20;
    l.pageCount = 2;
    l.panelX = 100;
    l.stripX = 100;
    l.stripY = 900;
    l.stripW = 900;
    ui::TeamBoardView v;
    v.title = "SELECT HOME TEAM";
    v.subtitle = "MEN TOP LEAGUE";
    v.leagueNumber = 1;
    v.leagueCount = 3;
    v.clubCount = 8;
    v.railChips = {{"TOP", false, true}, {"F1", false, false}, {"TOP", true, false}};
    std::string accents;
    for (int i = 0; i < 30; ++i) accents += "\xC3\xA9";
    // Each name has at least 31 characters, over 200 wide at 20 points, so it cannot fit its
    // column. The growing run of one-byte x's shifts the two-byte accents between even and odd
    // offsets, so a cut by bytes would split a character in some of the names.
    for (int i = 0; i < 8; ++i) v.cards.push_back({"\xC3\x89" + std::string(i, 'x') + accents, i == 7, 0x123456});
    v.cursor = 7;
    v.hints = {"A  SELECT", "B  BACK"};
    v.selectedName = "Last";
    v.selectedAbbrev = "LST";
    v.selectedColor = 0xFFFFFF;
    Recorder rec;
    ui::DrawTeamBoard(Env(rec), l, v);

    int names = 0;
    for (const std::string& t : rec.texts) {
        EXPECT_TRUE(WholeUtf8(t)) << t;
        // rfind with position 0 is a prefix test. Only the card names start with this accented
        // letter, so titles and footer texts are not counted.
        if (t.rfind("\xC3\x89", 0) == 0) {
            ++names;
            EXPECT_EQ(t.substr(t.size() - 2), "..");
        }
    }
    EXPECT_EQ(names, 2);  // the second page: cards 6 and 7
    auto has = [&](const std::string& s) { return std::find(rec.texts.begin(), rec.texts.end(), s) != rec.texts.end(); };
    EXPECT_TRUE(has("SELECT HOME TEAM"));
    EXPECT_TRUE(has("MEN TOP LEAGUE"));
    EXPECT_TRUE(has("PAGE 2 / 2"));
    EXPECT_TRUE(has("LEAGUE 1 OF 3   8 TEAMS"));
    EXPECT_TRUE(has("F1"));
    EXPECT_TRUE(has("Last"));
    EXPECT_TRUE(has("LST"));
    EXPECT_EQ(rec.hints, v.hints);
}

// With no cards and a cursor of -3 there is nothing to index, yet the title must be drawn once and
// the count must read zero.
TEST_F(TeamBoardDraw, AnEmptyBoardDrawsOnlyItsFrame) {
    const ui::TeamBoardLayout l = ui::TeamBoardFrameFor(1920, 1080, {true, true}, false, 0);
    ui::TeamBoardView v;
    v.title = "SELECT YOUR TEAM";
    v.cursor = -3;
    Recorder rec;
    ui::DrawTeamBoard(Env(rec), l, v);
    EXPECT_TRUE(std::find(rec.texts.begin(), rec.texts.end(), "0 TEAMS") != rec.texts.end());
    EXPECT_EQ(std::count(rec.texts.begin(), rec.texts.end(), "SELECT YOUR TEAM"), 1);
}
