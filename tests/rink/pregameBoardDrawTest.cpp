// Drawing the pregame board on a software renderer with recording callbacks,
// at 1920x1080 and 1280x720: the texts and their colours, the two-line note,
// names cut with "..", logos and portraits (mirrored for right-handed
// players unless authored), the seat grid of a LAN match, and a board with
// no fonts, logos or portraits at all.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/legendBrand.h"
#include "franchise/simRosterFixture.h"
#include "league/skinTones.h"
#include "match/art/portraitRecipe.h"
#include "rink/draw/pregameBoardDraw.h"
#include "support/canvasFixture.h"

namespace {

// Each canvas test draws two boards through callbacks that store every text with its place, colour
// and point size, so wording and layout are checked from that record and shapes from pixels read
// back. SetUp builds the canvas, both boards and the captions; Env and Layout then give the drawer
// the same screen size and text measure, which must agree for positions to match. Side 0 is the
// visiting club and side 1 the home club throughout. The record grows over repeated draws within a
// test, as nothing clears it. The last test needs no canvas and checks the tone of a portrait
// request.
struct Drawn {
    std::string text;
    int x, y;
    SDL_Color colour;
    int pt;
};

// Gives text a width that needs no font: half the point size per character, so 20 characters at 40
// points are 20 * 40 / 2 = 400 pixels. Halving last keeps odd point sizes from losing half a pixel
// on each character.
int HalfPt(const std::string& text, int pt) { return static_cast<int>(text.size()) * pt / 2; }

// Alpha is left out of the comparison, so a text drawn with another opacity still counts as the
// same colour.
bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class PregameBoardDraw : public testsupport::CanvasTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        std::tie(width_, height_) = GetParam();
        MakeCanvas(width_, height_);
        // A fatal assertion inside a helper leaves that helper but not its caller, so SetUp has to
        // stop here itself before it touches a canvas that may not exist.
        if (HasFatalFailure()) return;
        ClearCanvas(SDL_Color{200, 200, 200, 255});

        Roster away = simfixture::FullRoster("florida", 1000);
        Roster home = simfixture::FullRoster("carolina", 1);
        // The long surname is there to overflow its column, and the right-handed centre below
        // gives the portrait test a player to mirror. Both must be set before the boards are built
        // from the roster.
        home.lines[0][0].name = "ALEXANDER OVERLONGSURNAMEWITHOUTEND";
        home.lines[0][1].hand = 'R';
        for (int side = 0; side < 2; ++side) {
            ui::PregameInputs in;
            in.roster = side == 1 ? home : away;
            in.starLow = 55;
            in.starHigh = 65;
            // The index counts from zero, so the second goalie of each roster starts: 1019 rather
            // than 1018 for the visitors.
            in.starterGoalie = 1;
            in.record = side == 1 ? TeamRecordFacts{2, 1, 1, "WWLT"} : TeamRecordFacts{};
            boards_[side] = ui::PregameBoardFor(in);
        }
        // The home club's second line arrives hot, its left wing the hottest.
        boards_[1].rows[3].streak = 2;
        // Rows come three to a forward line, so rows 3 to 5 are the second line. The marks are set
        // on the finished board, independent of any form passed in.
        for (int i = 3; i < 6; ++i) boards_[1].rows[static_cast<std::size_t>(i)].groupHot = true;
        text_.awayName = "FLORIDA";
        text_.homeName = "CAROLINA";
        text_.awayAbbr = "FLA";
        text_.homeAbbr = "CAR";
        text_.awayStreak = "WON 4 STRAIGHT";
        text_.homeStreak = "LOST 4 OF 5";
        text_.note = "LAST MEETING: CAROLINA 3 FLORIDA 2 (OT) ON 12 NOVEMBER IN A GAME THAT WENT ON AND ON AND ON "
                     "AND ON AND ON AND ON AND ON AND ON AND ON AND ON AND ON AND ON AND ON AND ON AND ON AND ON "
                     "AND ON AND ON AND ON AND ON AND ON AND ON AND ON AND ON AND ON AND ON AND ON AND ON AND ON";
    }
    // The text callback captures the fixture, so the returned environment must not outlive the
    // test. Logo, portrait and seat grid stay unset here; tests that need them add their own.
    ui::PregameEnv Env() {
        ui::PregameEnv env;
        env.renderer = renderer_;
        env.width = width_;
        env.height = height_;
        env.measure = HalfPt;
        env.drawText = [this](const std::string& t, int x, int y, SDL_Color c, int pt) {
            drawn_.push_back(Drawn{t, x, y, c, pt});
        };
        return env;
    }
    // Measures with the same function as Env, since a layout computed from other text widths would
    // not fit what is drawn. The last flag allows portraits; the test without them passes false
    // there.
    ui::PregameBoardLayout Layout(bool lan = false) const {
        return ui::PregameBoardLayoutFor(width_, height_, lan, false, true, Line(), HalfPt);
    }
    // Scales a 24 pixel text line with the screen: 24 at a height of 1080, and 720 * 24 / 1080 =
    // 16 at 720.
    int Line() const { return height_ * 24 / 1080; }

    // Returns the first exact match in drawing order, or null. The pointer leads into the growing
    // vector, so another draw may invalidate it; read it before drawing again.
    const Drawn* Find(const std::string& text) const {
        for (const Drawn& d : drawn_)
            if (d.text == text) return &d;
        return nullptr;
    }
    int Count(const std::string& text) const {
        return static_cast<int>(std::count_if(drawn_.begin(), drawn_.end(), [&](const Drawn& d) { return d.text == text; }));
    }
    // A texture with a red left half and a blue right half.
    SDL_Texture* TwoTone(int w, int h) {
        // Filling all of it blue and then the left half red makes a mirrored copy show blue at its
        // left edge. The texture has its own copy of the pixels, so the surface can go at once,
        // while the caller must destroy the texture.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        const SDL_Rect left{0, 0, w / 2, h};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        return t;
    }

    int width_ = 0, height_ = 0;
    std::array<ui::PregameBoard, 2> boards_;
    ui::PregameText text_;
    std::vector<Drawn> drawn_;
};

TEST_P(PregameBoardDraw, DrawsTitleMatchupPanelsLegendAndFooter) {
    // The footer names a key of the device in use, and this setting is shared by the whole
    // program, so the test fixes it before drawing.
    ui::CurrentLegendBrand() = ui::PadBrand::Keyboard;
    const ui::PregameBoardLayout layout = Layout();
    ui::DrawPregameBoard(Env(), layout, boards_, text_);
    const Drawn* title = Find("TONIGHT'S GAME - TOP LINES & PAIRINGS");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, layout.titleY);
    const Drawn* matchup = Find("FLORIDA  @  CAROLINA");
    ASSERT_NE(matchup, nullptr);
    EXPECT_EQ(matchup->pt, 40);
    EXPECT_TRUE(Same(matchup->colour, SDL_Color{255, 220, 0, 255}));
    // Centred text starts half its width left of the middle: 400 wide at 1920 gives 960 - 200 =
    // 760.
    EXPECT_EQ(matchup->x, width_ / 2 - HalfPt(matchup->text, 40) / 2);
    const Drawn* footer = Find("PRESS ENTER TO DROP THE PUCK");  // no pad: the key that drops it
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->y, layout.footerY);
    EXPECT_NE(Find("= HOT STREAK (LAST 10 GAMES)"), nullptr);
    EXPECT_NE(Find("= COLD STREAK"), nullptr);
    EXPECT_NE(Find("RECORD: 2-1-1 (7 PTS)"), nullptr);
    EXPECT_NE(Find("LAST 4: 2-1-1"), nullptr);
    // Each result is a text of its own, so WWLT yields two. The visitors have an empty record and
    // add none.
    EXPECT_EQ(Count("W"), 2);  // the home club's result letters
    EXPECT_EQ(Count("OVR"), 6);  // three sections a panel
    // The starting goalie's name in gold, the other one light.
    const Drawn* other = Find("G. 1018");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(Same(other->colour, SDL_Color{235, 235, 235, 255}));
    const Drawn* starter = Find("G. 1019");
    ASSERT_NE(starter, nullptr);
    EXPECT_TRUE(Same(starter->colour, SDL_Color{255, 220, 0, 255}));
    // The hot line's label in the hot colour, the others gold.
    const std::string line2 = layout.shortLabels ? "L2" : "LINE 2";
    // Both clubs draw a label with this text, and just the home club's second line was marked hot,
    // so a count of one also shows that the mark does not spill over to the other panel.
    int hot = 0;
    for (const Drawn& d : drawn_)
        if (d.text == line2 && Same(d.colour, SDL_Color{255, 160, 60, 255})) ++hot;
    EXPECT_EQ(hot, 1);
    // The screen is dimmed outside the panels.
    const SDL_Color dim = At(2, height_ / 2);
    EXPECT_LT(dim.r, 30);
}

TEST_P(PregameBoardDraw, WithoutAFormMarkTheLegendLeavesOutTheStreakKey) {
    // Both the player's streak and the group marks have to go, as SetUp set the two separately.
    boards_[1].rows[3].streak = 0;
    for (ui::PregameRow& row : boards_[1].rows) row.groupHot = false;
    ui::DrawPregameBoard(Env(), Layout(), boards_, text_);
    EXPECT_EQ(Find("= HOT STREAK (LAST 10 GAMES)"), nullptr);
    EXPECT_EQ(Find("= COLD STREAK"), nullptr);
    // The wording is accepted in three lengths, so the test holds at either screen width.
    EXPECT_TRUE(Find("L10 = POINTS IN LAST 10 GAMES (GOALIES: SV%)") != nullptr ||
                Find("L10 = LAST 10 GAMES") != nullptr || Find("L10 = LAST 10") != nullptr);
}

TEST_P(PregameBoardDraw, NoteShowsTwoLinesAtMostAndLongNamesAreCut) {
    const ui::PregameBoardLayout layout = Layout();
    ASSERT_GT(layout.noteHeight, 0);
    ui::DrawPregameBoard(Env(), layout, boards_, text_);
    std::vector<const Drawn*> note;
    // Matching by height finds the two expected lines; matching the repeated words as well catches
    // a third line drawn anywhere else, which would break the count of two.
    for (const Drawn& d : drawn_)
        if (d.y == layout.noteY || d.y == layout.noteY + layout.noteHeight / 2 || d.text.find("AND ON") != std::string::npos)
            note.push_back(&d);
    ASSERT_EQ(note.size(), 2u);
    EXPECT_EQ(note[0]->text, "FLA WON 4 STRAIGHT | CAR LOST 4 OF 5");
    EXPECT_EQ(note[1]->text.rfind("LAST MEETING:", 0), 0u);
    bool cut = false;
    // The given name is shortened to an initial, so the cut name begins "A. OVER" and must end in
    // two dots.
    for (const Drawn& d : drawn_) cut = cut || (d.text.rfind("A. OVER", 0) == 0 && d.text.size() > 2 &&
                                                 d.text.substr(d.text.size() - 2) == "..");
    EXPECT_TRUE(cut);
}

TEST_P(PregameBoardDraw, LogosAreFittedAndPortraitsMirroredForRightHandersUnlessAuthored) {
    const ui::PregameBoardLayout layout = Layout();
    // Checked before the textures are created, so leaving early here has none to release.
    ASSERT_TRUE(layout.portraits);
    SDL_Texture* logo = TwoTone(64, 64);
    SDL_Texture* face = TwoTone(40, 40);
    ui::PregameEnv env = Env();
    env.logo = [logo](int side) { return side == 1 ? logo : nullptr; };
    // Captured by reference, so changing it later alters the next draw without building the
    // environment again.
    bool authored = false;
    env.portrait = [face, &authored](const ui::PregameRow&, int, bool* out) {
        *out = authored;
        return face;
    };
    ui::DrawPregameBoard(env, layout, boards_, text_);
    // Home logo in the header band at the padding.
    const int band = layout.headerRows * layout.rowHeight;
    // The logo square is the header band less a margin above and below, 3 pixels each at 1080 and
    // 720 * 3 / 1080 = 2 at 720, but at least one row high. Red near its left edge and blue near
    // its right show it fills the square unmirrored.
    const int square = std::max(band - 2 * (height_ * 3 / 1080 + 0), layout.rowHeight);
    EXPECT_GT(At(layout.rightPanelX + layout.padding + 2, layout.panelTop + band / 2).r, 200);
    EXPECT_GT(At(layout.rightPanelX + layout.padding + square - 3, layout.panelTop + band / 2).b, 200);

    // Home line 1: the left winger shoots left, the centre right.
    const int size = layout.columnWidth[ui::kColPortrait];
    const int px = layout.rightPanelX + layout.columnX[ui::kColPortrait];
    // Samples the middle of the portrait's height, one pixel inside its left edge, where red means
    // as supplied and blue means mirrored.
    const int row0 = layout.panelTop + layout.rowOffsets[0] + 1 + size / 2;
    const int row1 = layout.panelTop + layout.rowOffsets[1] + 1 + size / 2;
    EXPECT_GT(At(px + 1, row0).r, 200);
    EXPECT_GT(At(px + 1, row1).b, 200);

    authored = true;
    ui::DrawPregameBoard(env, layout, boards_, text_);
    // The same right-handed centre now shows red on the left, because authored art keeps its own
    // direction.
    EXPECT_GT(At(px + 1, row1).r, 200);
    SDL_DestroyTexture(logo);
    SDL_DestroyTexture(face);
}

TEST_P(PregameBoardDraw, SeatGridOnlyInALanLayout) {
    std::vector<int> calls;
    ui::PregameEnv env = Env();
    // The callback is present in both draws, so the layout alone decides whether it is called, and
    // with which height.
    env.seatGrid = [&calls](int y) { calls.push_back(y); };
    ui::DrawPregameBoard(env, Layout(false), boards_, text_);
    EXPECT_TRUE(calls.empty());
    const ui::PregameBoardLayout lan = Layout(true);
    ui::DrawPregameBoard(env, lan, boards_, text_);
    EXPECT_EQ(calls, std::vector<int>{lan.seatGridY});
}

TEST_P(PregameBoardDraw, WithoutFontsLogosOrPortraitsOnlyShapesAreDrawn) {
    // Measure, text, logo and portrait callbacks are all left unset, so the drawer must check each
    // before calling it.
    ui::PregameEnv env;
    env.renderer = renderer_;
    env.width = width_;
    env.height = height_;
    const ui::PregameBoardLayout layout =
        ui::PregameBoardLayoutFor(width_, height_, false, false, false, height_ * 24 / 1080, [](const std::string&, int) {
            return 0;
        });
    ui::DrawPregameBoard(env, layout, boards_, text_);
    // The panel's outline and a section band are there all the same.
    EXPECT_TRUE(Same(At(layout.leftPanelX, layout.panelTop + layout.panelHeight / 2), SDL_Color{70, 110, 200, 255}));
    const SDL_Color band = At(layout.leftPanelX + layout.panelWidth / 2, layout.panelTop + layout.sectionOffsets[0] + 2);
    // The colour is compared loosely, as a bluish tint, unlike the exact outline colour above.
    EXPECT_GT(band.b, band.r);
    // Boards with no rows at all are no fault either.
    ui::DrawPregameBoard(env, layout, std::array<ui::PregameBoard, 2>{}, ui::PregameText{});
}

INSTANTIATE_TEST_SUITE_P(Sizes, PregameBoardDraw,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1280, 720)),
                         [](const auto& info) {
                             // Names each run after its size, such as 1920x1080; test names may
                             // not hold punctuation such as a comma or a dash.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace

// A board row without a stored tone shows the face in the tone the skater's
// sprite takes from his nation, for every nation and many keys.
TEST(PregamePortraitRequest, FaceToneFollowsTheSpriteOfTheRowsNation) {
    // Samples nine nations, 0 to 56 in steps of 7, with eleven keys each, 1 to 3971 in steps of
    // 397.
    for (int nation = 0; nation < 62; nation += 7) {
        for (std::uint64_t key = 1; key < 4000; key += 397) {
            ui::PregameRow row;
            row.playerKey = key;
            row.nationality = nation;
            const PortraitRequest request = ui::PregamePortraitRequest(row, "carolina", "TOP_LEAGUE");
            const int face = PortraitToneFor(request.key, request.skinTone, request.nationality, request.bioKnown);
            // The -1 stands for no stored tone, so the expected value comes from nation and key;
            // the same key must reach both sides or they would differ.
            EXPECT_EQ(face, ResolveSkinTone(-1, static_cast<Nationality>(nation), key)) << nation << " " << key;
        }
    }
    ui::PregameRow stored;
    stored.playerKey = 5;
    stored.skinTone = 4;
    const PortraitRequest request = ui::PregamePortraitRequest(stored, "carolina", "TOP_LEAGUE");
    // A stored tone wins over the one derived from nation and key.
    EXPECT_EQ(PortraitToneFor(request.key, request.skinTone, request.nationality, request.bioKnown), 4);
}
