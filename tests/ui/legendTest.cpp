// Button hints split for each legend family, footer breaking, the dialog's
// items and the letter wheel grid.
#include "ui/confirmDialog.h"
#include "ui/legend.h"
#include "ui/letterWheel.h"

#include <gtest/gtest.h>

namespace {

using ui::FaceGlyph;
using ui::LegendSegment;
using ui::PadBrand;
using Segs = std::vector<LegendSegment>;

// Short builders that keep the expected lists readable: T is a piece of text with no glyph.
LegendSegment T(const std::string& s) { return {false, FaceGlyph::None, s}; }
// G is a drawn button, whose text stays empty.
LegendSegment G(FaceGlyph g) { return {true, g, ""}; }

}  // namespace

// The two spaces are more than looks: SplitHint takes what stands before them as the button and
// the rest as the action.
TEST(Legend, HintForJoinsWithTwoSpaces) { EXPECT_EQ(ui::HintFor("A", "SELECT"), "A  SELECT"); }

// The button part is translated and the action keeps its leading spaces, so the pieces can be
// drawn one after another without losing the gap. Lettered pads turn a face button into a glyph,
// and a pair into two glyphs with its separator as text between them. Plain text stays in one
// piece, and an empty hint gives no pieces at all.
TEST(Legend, SplitHintPerBrand) {
    const struct {
        const char* hint;
        PadBrand brand;
        Segs expected;
    } cases[] = {
        {"A  SELECT", PadBrand::Lettered, {G(FaceGlyph::A), T("  SELECT")}},
        {"A  SELECT", PadBrand::Keyboard, {T("ENTER"), T("  SELECT")}},
        {"A  SELECT", PadBrand::PlainText, {T("A  SELECT")}},
        {"LB/RB  PAGE", PadBrand::PlayStation, {T("L1/R1"), T("  PAGE")}},
        {"LB/RB  PAGE", PadBrand::Keyboard, {T("Q/TAB"), T("  PAGE")}},
        {"A/B  PICK", PadBrand::Lettered, {G(FaceGlyph::A), T("/"), G(FaceGlyph::B), T("  PICK")}},
        {"D-PAD L/R  SORT", PadBrand::Keyboard, {T("A/D"), T("  SORT")}},
        {"D-PAD L/R  SORT", PadBrand::Lettered, {T("D-PAD L/R"), T("  SORT")}},
        {"D-PAD L/R  SORT", PadBrand::PlayStation, {T("D-PAD L/R"), T("  SORT")}},
        {"D-PAD U/D  MOVE", PadBrand::Keyboard, {T("W/S"), T("  MOVE")}},
        {"START  PAUSE", PadBrand::PlayStation, {T("OPTIONS"), T("  PAUSE")}},
        {"START  PAUSE", PadBrand::Keyboard, {T("ESC"), T("  PAUSE")}},
        {"A", PadBrand::Lettered, {G(FaceGlyph::A)}},
        {"A", PadBrand::PlainText, {T("A")}},
        {"X / Y  SWAP", PadBrand::Lettered, {G(FaceGlyph::X), T(" / "), G(FaceGlyph::Y), T("  SWAP")}},
        {"", PadBrand::PlainText, {}},
    };
    // The brand is printed as a number because the same hint appears under several brands, and the
    // hint alone would not say which case failed.
    for (const auto& c : cases) {
        EXPECT_EQ(ui::SplitHint(c.hint, c.brand), c.expected) << c.hint << " brand " << static_cast<int>(c.brand);
    }
}

// A token without an entry, such as "UP/DOWN", comes back as it was. The flag settles what a
// letter means: with true, D is the d-pad's down and becomes S, as in "D-PAD U/D" reading W/S;
// with false it stays D.
TEST(Legend, TokenTables) {
    EXPECT_EQ(ui::PsTokenFor("SELECT"), "SHARE");
    EXPECT_EQ(ui::PsTokenFor("RT"), "R2");
    EXPECT_EQ(ui::PsTokenFor("UP/DOWN"), "UP/DOWN");
    EXPECT_EQ(ui::KeyTokenFor("D", true), "S");
    EXPECT_EQ(ui::KeyTokenFor("D", false), "D");
    EXPECT_EQ(ui::KeyTokenFor("D-PAD", false), "ARROWS");
    EXPECT_EQ(ui::KeyTokenFor("Y", false), "E");
}

// The result is how many hints stay on the upper row, so a value equal to the number of hints
// means no break.
TEST(Legend, FooterBreaksWhereTheRowOverflows) {
    // Fits: one row.
    EXPECT_EQ(ui::FooterSplitIndex({100, 100}, 10, 300), 2u);
    // A room of 0 does not break the row, though nothing could fit in it.
    EXPECT_EQ(ui::FooterSplitIndex({100, 100}, 10, 0), 2u);
    // 100 + 10 + 100 + 10 + 100 = 320 > 250: the third hint overflows.
    EXPECT_EQ(ui::FooterSplitIndex({100, 100, 100}, 10, 250), 2u);
    // A first hint wider than the room goes alone on the upper row.
    EXPECT_EQ(ui::FooterSplitIndex({400, 50, 50}, 10, 300), 1u);
}

// Runs of two or more spaces divide the text and are kept as items, so the items joined give back
// the line and its spacing. A single space does not divide, which is why a sentence stays in one
// piece.
TEST(ConfirmDialog, ItemsKeepWordsAndSpaceRuns) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ui::DialogItems("A  YES        B  NO"), (V{"A", "  ", "YES", "        ", "B", "  ", "NO"}));
    EXPECT_EQ(ui::DialogItems("PRESS A TO GO"), (V{"PRESS A TO GO"}));
    EXPECT_EQ(ui::DialogItems("  A  "), (V{"  ", "A", "  "}));
}

// The legend splits into seven items with the buttons at 0 and 4 and their words at 2 and 6. A
// letter is treated as a button when it is an item by itself, so the A within a sentence is left
// as text.
TEST(ConfirmDialog, LoneLetterBecomesAGlyphOnPads) {
    const auto pad = ui::DialogSegments(ui::kConfirmLegend, PadBrand::Lettered);
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(pad.size(), 7u);
    EXPECT_EQ(pad[0], G(FaceGlyph::A));
    EXPECT_EQ(pad[4], G(FaceGlyph::B));
    const auto keys = ui::DialogSegments(ui::kConfirmLegend, PadBrand::Keyboard);
    EXPECT_EQ(keys[0], T("ENTER"));
    EXPECT_EQ(keys[2], T("YES"));
    EXPECT_EQ(keys[4], T("BKSP"));
    const auto inSentence = ui::DialogSegments("PRESS A TO GO", PadBrand::Lettered);
    EXPECT_EQ(inSentence, (Segs{T("PRESS A TO GO")}));
}

// The contents of the first box would need 20 + 24 + 28 + 20 + 24 = 116 in height, so the minimum
// of 150 applies, and 520 likewise for the width. The box is centred, which puts its corner at
// half the window less half the box.
TEST(ConfirmDialog, BoxHasMinimumSizeAndMargins) {
    const ui::ConfirmBox b = ui::ConfirmDialogLayout(1920, 1080, 1, 20, 100, 100, 20);
    EXPECT_EQ(b.margin, 24);
    EXPECT_EQ(b.box.w, 520);
    EXPECT_EQ(b.box.h, 150);
    EXPECT_EQ(b.box.x, 960 - 260);
    EXPECT_EQ(b.box.y, 540 - 75);
    // A wide question widens the box by the padding.
    const ui::ConfirmBox wide = ui::ConfirmDialogLayout(1920, 1080, 2, 40, 900, 100, 20);
    EXPECT_EQ(wide.box.w, 900 + 72);
    // Two lines of 40 make the contents 176 high, past the minimum, so here the height follows the
    // text.
    EXPECT_EQ(wide.box.h, 80 + 24 + 28 + 20 + 24);
}

// Cells are 30 wide, so 300 holds ten and 38 letters need four rows, the last with eight. A row is
// centred by its own count: index 37 is column 7 of 8 and stands (7 - 4) * 30 = 90 right of the
// middle, while index 0 stands 150 left of it.
TEST(LetterWheel, GridOf300AtFullHeight) {
    EXPECT_EQ(ui::LetterWheel::letters().size(), 38u);
    EXPECT_EQ(ui::LetterWheel::PerRow(300, 1080), 10);
    const auto last = ui::LetterWheel::CellFor(37, 500, 100, 300, 1080);
    EXPECT_EQ(last.row, 3);
    EXPECT_EQ(last.rowCount, 8);
    EXPECT_EQ(last.column, 7);
    EXPECT_EQ(last.centreX, 500 + (7 - 4) * 30);
    EXPECT_EQ(last.top, 100 + 3 * 40 + 44);
    const auto first = ui::LetterWheel::CellFor(0, 500, 100, 300, 1080);
    EXPECT_EQ(first.centreX, 500 - 5 * 30);
    // Without a height the cell keeps its design size.
    EXPECT_EQ(ui::LetterWheel::CellSize(0), 30);
    // 10 is narrower than one cell, yet a row holds at least one letter; a count of 0 could not be
    // divided by to find the row.
    EXPECT_EQ(ui::LetterWheel::PerRow(10, 1080), 1);
}

// The shape is checked by counting lit pixels in a few rows, not against a stored picture.
TEST(FaceGlyph, PlayStationTriangleStandsOnItsBase) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    // This renderer draws into the surface's own memory, so the result can be read there without a
    // window.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    ui::DrawFaceGlyph(renderer, nullptr, FaceGlyph::Y, PadBrand::PlayStation, 32, 32, 20);
    // Presenting carries out any drawing still queued before the surface is read.
    SDL_RenderPresent(renderer);
    // Counts the pixels in a row that are not black. The mask drops the alpha byte, which the
    // black background also has set, and the row is found through the pitch in bytes because rows
    // may be padded.
    auto litInRow = [&](int y) {
        int lit = 0;
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) lit += (row[x] & 0x00FFFFFF) != 0 ? 1 : 0;
        return lit;
    };
    // Rows 22 (top) to 41 (bottom): narrow at the apex, widest at the base.
    EXPECT_LT(litInRow(22), litInRow(31));
    // A size of 20 around y = 32 gives the rows 22 to 41. The rows just outside, 21 and 42, must
    // stay dark, so the triangle neither spills over nor sits off its place.
    EXPECT_LT(litInRow(31), litInRow(41));
    EXPECT_EQ(litInRow(21), 0);
    EXPECT_EQ(litInRow(42), 0);
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// Where SplitHint gives pieces to draw, this gives the whole hint as one string, so a lettered
// pad's buttons stay as letters. Just the button part is translated: the action keeps its wording
// and its case, as in "E  switch team".
TEST(Legend, AHintReadsAsTheKeysOrButtonsThePlayerHolds) {
    const struct {
        const char* hint;
        PadBrand brand;
        const char* shown;
    } cases[] = {
        {"A / B", PadBrand::Keyboard, "ENTER / BKSP"},
        {"A / B", PadBrand::Lettered, "A / B"},
        {"D-PAD L/R  SWITCH VIEW", PadBrand::Keyboard, "A/D  SWITCH VIEW"},
        {"L / R  SWITCH VIEW", PadBrand::Keyboard, "Q / TAB  SWITCH VIEW"},  // the shoulders, not left and right
        {"LB/RB  LEAGUE", PadBrand::PlayStation, "L1/R1  LEAGUE"},
        {"Y  switch team", PadBrand::Keyboard, "E  switch team"},
        {"X  Jersey", PadBrand::PlainText, "X  Jersey"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::LegendText(c.hint, c.brand), c.shown) << c.hint << " brand " << static_cast<int>(c.brand);
}

// On a keyboard most keys do not answer a call to press on, so it names the
// one that does; any of a pad's answering buttons will do.
TEST(Legend, ACallToPressOnNamesTheKeyOnAKeyboardAndAnyButtonOnAPad) {
    // The outcome brings its own leading space because it is appended directly to the call. An
    // empty one therefore leaves no space at the end.
    const struct {
        const char* outcome;
        PadBrand brand;
        const char* shown;
    } cases[] = {
        {" TO DROP THE PUCK", PadBrand::Keyboard, "PRESS ENTER TO DROP THE PUCK"},
        {" TO DROP THE PUCK", PadBrand::Lettered, "PRESS ANY BUTTON TO DROP THE PUCK"},
        {" TO DROP THE PUCK", PadBrand::PlayStation, "PRESS ANY BUTTON TO DROP THE PUCK"},
        {" TO DROP THE PUCK", PadBrand::PlainText, "PRESS ANY BUTTON TO DROP THE PUCK"},
        {"", PadBrand::Keyboard, "PRESS ENTER"},
        {"", PadBrand::Lettered, "PRESS ANY BUTTON"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::PressAnyButton(c.outcome, c.brand), c.shown)
            << c.outcome << " brand " << static_cast<int>(c.brand);
}

// Sentences have no fixed place for the button, so the caller lists the phrases that are buttons,
// and other words stay. "UP/DOWN" is not listed and is kept on the keyboard, while "B/Y" is listed
// as one phrase and has both halves translated, giving BKSP/E.
TEST(Legend, ASentenceNamesOnlyItsListedButtons) {
    const struct {
        const char* text;
        std::vector<std::string> buttons;
        PadBrand brand;
        const char* shown;
    } cases[] = {
        {"PRESS A / B TO CLOSE", {"A / B"}, PadBrand::Keyboard, "PRESS ENTER / BKSP TO CLOSE"},
        {"PRESS A / B TO CLOSE", {"A / B"}, PadBrand::Lettered, "PRESS A / B TO CLOSE"},
        {"DELETE THIS FRANCHISE?  A YES  B/Y NO", {"A", "B/Y"}, PadBrand::Keyboard,
         "DELETE THIS FRANCHISE?  ENTER YES  BKSP/E NO"},
        {"UP/DOWN LINE   A SEND OUT   B CLOSE", {"A", "B"}, PadBrand::Keyboard,
         "UP/DOWN LINE   ENTER SEND OUT   BKSP CLOSE"},
        {"Y COLUMN  X REMOVE  D-PAD L/R EDIT", {"Y", "X", "D-PAD L/R"}, PadBrand::Keyboard,
         "E COLUMN  SHIFT REMOVE  A/D EDIT"},
        // Only whole words: "AB" and the article of another sentence stay.
        {"SAVED ab - B FOR THE MENU", {"B"}, PadBrand::Keyboard, "SAVED ab - BKSP FOR THE MENU"},
        {"TYPE A NAME BAB", {"B"}, PadBrand::Keyboard, "TYPE A NAME BAB"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::NameButtons(c.text, c.buttons, c.brand), c.shown) << c.text;
}

// A colon or an equals sign ends a button's name just as a space does, so "A:" and "A=YES" are
// found, while the X in "XY:" is followed by a letter and is not.
TEST(Legend, ASentencesButtonsAreNamedBeforeAColonOrAnEqualsSignAndAMixedPhraseNamesOneKey) {
    const struct {
        const char* text;
        // An entry may have the form "written=button": the left side is what stands in the text
        // and the right side is the button it means. "L/R=D-PAD L/R" makes L/R read as A/D, where
        // without it the letters could be taken for the shoulders.
        std::vector<std::string> buttons;
        PadBrand brand;
        const char* shown;
    } cases[] = {
        {"D-PAD: CURSOR   A: OPEN/CLOSE   B: BACK", {"D-PAD", "A", "B"}, PadBrand::Keyboard,
         "ARROWS: CURSOR   ENTER: OPEN/CLOSE   BKSP: BACK"},
        {"A=YES  B=NO", {"A", "B"}, PadBrand::Keyboard, "ENTER=YES  BKSP=NO"},
        {"A=YES  B=NO", {"A", "B"}, PadBrand::Lettered, "A=YES  B=NO"},
        // A phrase that already names the key beside the button says it once on the keyboard.
        {"ENTER / A TO CONNECT   B TO CANCEL", {"ENTER / A", "B"}, PadBrand::Keyboard,
         "ENTER TO CONNECT   BKSP TO CANCEL"},
        {"ENTER / A TO CONNECT   B TO CANCEL", {"ENTER / A", "B"}, PadBrand::Lettered,
         "ENTER / A TO CONNECT   B TO CANCEL"},
        // A short d-pad name reads as the d-pad's keys, and stays as written on a pad.
        {"L/R PANE  U/D ROW  X OPPONENT", {"L/R=D-PAD L/R", "U/D=D-PAD U/D", "X"}, PadBrand::Keyboard,
         "A/D PANE  W/S ROW  SHIFT OPPONENT"},
        {"L/R PANE  U/D ROW  X OPPONENT", {"L/R=D-PAD L/R", "U/D=D-PAD U/D", "X"}, PadBrand::PlayStation,
         "L/R PANE  U/D ROW  X OPPONENT"},
        {"SORT: D-PAD L/R + X REVERSE    Y DIVISIONS    B BACK", {"D-PAD L/R", "X", "Y", "B"}, PadBrand::Keyboard,
         "SORT: A/D + SHIFT REVERSE    E DIVISIONS    BKSP BACK"},
        // A word that only begins like a button is left alone.
        {"XY: BEGIN", {"X"}, PadBrand::Keyboard, "XY: BEGIN"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::NameButtons(c.text, c.buttons, c.brand), c.shown) << c.text;
}

// Each hint is translated by itself and then joined to the next with three spaces. Only the part
// before the double space counts as a button, so the second A in "A  MAKE A TRADE" survives on the
// keyboard.
TEST(Legend, ARowOfHintsNamesOnlyEachHintsButton) {
    const std::vector<std::string> hints = {"A  MAKE A TRADE", "START  RESUME THE CLOCK", "B  SKIP TO THE BUZZER"};
    EXPECT_EQ(ui::HintRowText(hints, PadBrand::Keyboard),
              "ENTER  MAKE A TRADE   ESC  RESUME THE CLOCK   BKSP  SKIP TO THE BUZZER");
    EXPECT_EQ(ui::HintRowText(hints, PadBrand::Lettered),
              "A  MAKE A TRADE   START  RESUME THE CLOCK   B  SKIP TO THE BUZZER");
    // No hints give an empty string, without a stray separator.
    EXPECT_EQ(ui::HintRowText({}, PadBrand::Keyboard), "");
}
