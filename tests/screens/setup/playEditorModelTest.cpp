// The play editor's rules without a window, on real play files in a
// temporary base: the pick list and its wrap, opening and starting plays,
// knob steps and their bounds, template cycling, naming on the wheel, the
// save refusals with their texts, delete only on the second press, the
// footer hints and the panel layout.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "match/plays/playFile.h"
#include "match/plays/playLibrary.h"
#include "screens/setup/playEditorModel.h"
#include "support/tempBase.h"
#include "ui/letterWheel.h"

namespace {

using Field = bool FrameButtons::*;

// Sets the given buttons through member pointers, so one call can describe several buttons pressed
// in the same frame. The order in the list has no meaning.
FrameButtons With(std::initializer_list<Field> fields) {
    FrameButtons in;
    for (Field f : fields) in.*f = true;
    return in;
}

// Short names for the buttons as the footer hints call them: A is confirm, B is back and START is
// menu.
constexpr Field kUp = &FrameButtons::up;
constexpr Field kDown = &FrameButtons::down;
constexpr Field kLeft = &FrameButtons::left;
constexpr Field kRight = &FrameButtons::right;
constexpr Field kA = &FrameButtons::confirm;
constexpr Field kB = &FrameButtons::back;
constexpr Field kX = &FrameButtons::x;
constexpr Field kY = &FrameButtons::y;
constexpr Field kLb = &FrameButtons::lb;
constexpr Field kRb = &FrameButtons::rb;
constexpr Field kStart = &FrameButtons::menu;

// Fixture for tests on real files below a temporary base. Write the play files before building the
// model, because its list is expected to be filled as soon as it is constructed. The helpers drive
// the model through its buttons alone, so they depend on the mode it is in when they are called.
class PlayEditor : public testsupport::TempBase {
protected:
    // Drops the outcome; tests that care about quit or the way back to the menu call Handle
    // themselves.
    static void Press(PlayEditorModel& m, std::initializer_list<Field> fields) { m.Handle(With(fields)); }

    // The id is the file name without its ending, independent of the name= line in the body.
    void WritePlay(const std::string& id, const std::string& body) {
        WriteFile("data/custom/plays/" + id + ".cfg", body);
    }

    // Types a name of wheel letters, moving the shorter way round to each.
    static void TypeName(PlayEditorModel& m, const std::string& name) {
        const std::string& letters = ui::LetterWheel::letters();
        const int n = static_cast<int>(letters.size());
        for (char c : name) {
            // A character that is not on the wheel turns into a negative index. The check below
            // stops there, as the loop would otherwise turn the wheel for ever. It leaves just
            // this helper, not the calling test.
            const int target = static_cast<int>(letters.find(c));
            ASSERT_GE(target, 0) << c;
            while (m.nameWheel().selected != target) {
                // Steps to the right from the current letter, kept within 0 to n-1 by the second
                // modulo. With 38 letters, going from 0 to 37 gives 37 ahead, more than 19, so one
                // press left is used; from 37 to 0 it gives 1, a press right.
                const int ahead = ((target - m.nameWheel().selected) % n + n) % n;
                Press(m, {ahead <= n / 2 ? kRight : kLeft});
            }
            Press(m, {kA});
        }
    }

    // A new play named on the wheel, back in editing.
    static void NewNamed(PlayEditorModel& m, const std::string& name) {
        // Needs the model on the pick list: the first X starts a new play, the second opens the
        // wheel, and the one after typing closes it. In another mode the same presses mean
        // something else.
        Press(m, {kX});
        Press(m, {kX});
        TypeName(m, name);
        Press(m, {kX});
        ASSERT_EQ(m.mode(), PlayEditorModel::kEdit);
    }

    static void MoveTo(PlayEditorModel& m, int cursor) {
        // Moves down only and relies on the list wrapping to reach rows above. The guard ends the
        // loop when the target row does not exist, and the check after it then fails instead of
        // hanging.
        for (int guard = 0; guard < 50 && m.cursor() != cursor; ++guard) Press(m, {kDown});
        ASSERT_EQ(m.cursor(), cursor);
    }
};

}  // namespace

// Row 0 is NEW PLAY, so with no plays the list has a single row and wrapping in either direction
// lands on it again.
TEST_F(PlayEditor, WithNoPlaysTheListIsOnlyNewPlayAndTheCursorStays) {
    PlayEditorModel m;
    EXPECT_EQ(m.mode(), PlayEditorModel::kPick);
    EXPECT_TRUE(m.plays().empty());
    Press(m, {kUp});
    EXPECT_EQ(m.cursor(), 0);
    Press(m, {kDown});
    EXPECT_EQ(m.cursor(), 0);
    Press(m, {kY});  // nothing to arm on NEW PLAY
    EXPECT_TRUE(m.pendingDelete().empty());
    Press(m, {kA});
    EXPECT_EQ(m.mode(), PlayEditorModel::kEdit);
    EXPECT_TRUE(m.EditingId().empty());
    EXPECT_EQ(m.edited().name, "");
    // A new play begins with the Balanced values and an empty name, which has to be typed before
    // it can be saved.
    EXPECT_EQ(m.edited().Values(), ui::PlayEditor::strategyFor(PlayStyle::Balanced).Values());
}

// The files are written zeta first, but the list is sorted by id. Plays follow NEW PLAY, so alpha
// is row 1 and zeta row 2, which is where Up from row 0 wraps to.
TEST_F(PlayEditor, PickListWrapsOverThePlaysAndOpensThePlayUnderTheCursor) {
    WritePlay("zeta", "name=Zeta Line\ntemplate=TRAP\nshape.dBack=200\n");
    WritePlay("alpha", "name=Alpha\n");
    PlayEditorModel m;
    ASSERT_EQ(m.ExistingIds(), (std::vector<std::string>{"alpha", "zeta"}));
    Press(m, {kUp});
    EXPECT_EQ(m.cursor(), 2);
    Press(m, {kDown});
    EXPECT_EQ(m.cursor(), 0);
    MoveTo(m, 2);
    Press(m, {kA});
    EXPECT_EQ(m.mode(), PlayEditorModel::kEdit);
    EXPECT_EQ(m.EditingId(), "zeta");
    EXPECT_EQ(m.edited().name, "Zeta Line");
    EXPECT_EQ(m.templateStyle(), PlayStyle::Trap);
    // The file's own value wins over the one from its TRAP template.
    EXPECT_FLOAT_EQ(m.edited().dBack, 200.0f);
    EXPECT_EQ(m.row(), 0);

    Press(m, {kRight, kB});  // B in the same frame throws the change away
    EXPECT_EQ(m.mode(), PlayEditorModel::kPick);
    EXPECT_EQ(m.cursor(), 0);
    EXPECT_TRUE(m.EditingId().empty());
    // X starts a new play from the list. The template must be Balanced again, not the Trap left
    // over from zeta.
    Press(m, {kX});
    EXPECT_EQ(m.mode(), PlayEditorModel::kEdit);
    EXPECT_EQ(m.templateStyle(), PlayStyle::Balanced);
    EXPECT_TRUE(m.EditingId().empty());
}

TEST_F(PlayEditor, BOnTheListAsksForTheMenuAndQuitWins) {
    PlayEditorModel m;
    EXPECT_TRUE(m.Handle(With({kB})).backToMenu);
    // Both buttons are in one frame, and the outcome must carry quit alone so that the caller has
    // one way to go.
    const PlayEditorOutcome quit = m.Handle(With({kB, &FrameButtons::quit}));
    EXPECT_TRUE(quit.quit);
    EXPECT_FALSE(quit.backToMenu);
    Press(m, {kX});
    EXPECT_FALSE(m.Handle(With({kB})).backToMenu);  // editing: B returns to the list only
    EXPECT_EQ(m.mode(), PlayEditorModel::kPick);
}

// One press per case, some in mid-range to pin the step size and some close to a limit. Row 0 goes
// from 55 to 56, row 3 from 150 to 146 and row 4 from 0.45 to 0.47, while row 2 is already at 0
// and stays there on a press left.
TEST_F(PlayEditor, KnobStepsStayWithinTheirBounds) {
    struct Case {
        int row;
        const char* line;  // the play's value for that row
        Field press;
        float expected;
    } cases[] = {
        {6, "defense.gapScale=1.58", kRight, 1.6f},
        {5, "defense.stepUp=0.27", kLeft, 0.25f},
        {0, "shape.leadAttack=55", kRight, 56.0f},
        {3, "shape.dBack=150", kLeft, 146.0f},
        {4, "shape.strongSide=0.45", kRight, 0.47f},
        {7, "defense.enterBand=119", kRight, 120.0f},
        {8, "defense.zoneBias=0.01", kLeft, 0.0f},
        {2, "shape.leadLoose=0", kLeft, 0.0f},
    };
    for (const Case& c : cases) {
        // The same file is overwritten for each case, so the model has to be built after it to
        // open the new value.
        WritePlay("knob", std::string("name=Knob\n") + c.line + "\n");
        PlayEditorModel m;
        Press(m, {kDown});
        Press(m, {kA});
        for (int r = 0; r < c.row; ++r) Press(m, {kDown});
        ASSERT_EQ(m.row(), c.row);
        Press(m, {c.press});
        // The editor's rows and this table share one order; the row number is used directly as the
        // index.
        const playio::EditableKnob& knob = playio::kEditable[static_cast<std::size_t>(c.row)];
        // Decimals such as 0.47 have no exact float, hence the small tolerance.
        EXPECT_NEAR(knob.get(m.edited()), c.expected, 1e-6f) << c.line;
        EXPECT_GE(knob.get(m.edited()), knob.min) << c.line;
        EXPECT_LE(knob.get(m.edited()), knob.max) << c.line;
    }
}

TEST_F(PlayEditor, RowsWrapAndStartResetsOnlyTheSelectedRow) {
    WritePlay("tuned", "name=Tuned\nshape.leadAttack=80\nshape.dBack=90\n");
    PlayEditorModel m;
    Press(m, {kDown});
    Press(m, {kA});
    // There are nine rows, 0 to 8, so Up from the first goes to 8.
    Press(m, {kUp});
    EXPECT_EQ(m.row(), 8);
    Press(m, {kDown});
    EXPECT_EQ(m.row(), 0);
    // The file names no template, so the reset goes back to Balanced. The changed dBack on another
    // row shows that the rest of the play is left alone.
    Press(m, {kStart});
    EXPECT_FLOAT_EQ(m.edited().leadAttack, ui::PlayEditor::strategyFor(PlayStyle::Balanced).leadAttack);
    EXPECT_FLOAT_EQ(m.edited().dBack, 90.0f);
    EXPECT_EQ(m.edited().name, "Tuned");
}

TEST_F(PlayEditor, TemplatesCycleBothWaysAndResetEveryKnobButTheName) {
    WritePlay("tuned", "name=Tuned\nshape.leadAttack=80\n");
    PlayEditorModel m;
    Press(m, {kDown});
    Press(m, {kA});
    // LB from Balanced wraps backwards to Cycle, the last template, and RB wraps forward again.
    // Two more RB presses reach Trap.
    Press(m, {kLb});
    EXPECT_EQ(m.templateStyle(), PlayStyle::Cycle);
    Strategy cycle = ui::PlayEditor::strategyFor(PlayStyle::Cycle);
    // All knobs are compared, so the tuned leadAttack of 80 is expected to be gone.
    EXPECT_EQ(m.edited().Values(), cycle.Values());
    EXPECT_EQ(m.edited().name, "Tuned");
    Press(m, {kRb});
    EXPECT_EQ(m.templateStyle(), PlayStyle::Balanced);
    EXPECT_EQ(m.edited().Values(), ui::PlayEditor::strategyFor(PlayStyle::Balanced).Values());
    Press(m, {kRb});
    Press(m, {kRb});
    EXPECT_EQ(m.templateStyle(), PlayStyle::Trap);
    // TemplateValue takes a row number; row 3 is dBack.
    EXPECT_FLOAT_EQ(m.TemplateValue(3), ui::PlayEditor::strategyFor(PlayStyle::Trap).dBack);
}

TEST_F(PlayEditor, TheWheelEditsTheNameLiveWithinItsLimits) {
    PlayEditorModel m;
    Press(m, {kX});
    Press(m, {kX});
    ASSERT_EQ(m.mode(), PlayEditorModel::kName);
    Press(m, {kB});  // backspace on nothing
    EXPECT_EQ(m.edited().name, "");
    Press(m, {kLeft});
    EXPECT_EQ(m.nameWheel().selected, 37);  // wraps to the space
    Press(m, {kRight});
    Press(m, {kRight});
    Press(m, {kA});
    EXPECT_EQ(m.edited().name, "B");  // no confirmation: the name follows the wheel
    // With the B already typed this makes 41 presses, but the name stops at 32 characters and the
    // extra ones are dropped.
    for (int i = 0; i < 40; ++i) Press(m, {kA});
    EXPECT_EQ(m.edited().name, std::string(32, 'B'));
    Press(m, {kB});
    EXPECT_EQ(m.edited().name, std::string(31, 'B'));
    // Leaving the wheel drops what the same frame typed.
    Press(m, {kA, kX});
    EXPECT_EQ(m.mode(), PlayEditorModel::kEdit);
    EXPECT_EQ(m.edited().name, std::string(31, 'B'));
    Press(m, {kX});
    // Start closes the wheel as X does.
    Press(m, {kRight, kStart});
    EXPECT_EQ(m.mode(), PlayEditorModel::kEdit);
    EXPECT_EQ(m.nameWheel().selected, 1);
}

// Names are compared by the id made from them, not by their label. Both spellings of the power
// play become power-play-2, whose file carries a different name, and "- -" leaves nothing for an
// id, so it counts as empty.
TEST_F(PlayEditor, SavingRefusesAnEmptyOrTakenNameWithItsText) {
    WritePlay("power-play-2", "name=Old Power Play\n");
    struct Case {
        const char* name;
        const char* status;
    } cases[] = {
        {"", "TYPE A NAME FIRST"},
        {"- -", "TYPE A NAME FIRST"},
        {"POWER PLAY 2", "THAT NAME IS TAKEN - RENAME IT OR DELETE THE OTHER PLAY"},
        {"POWER-PLAY 2", "THAT NAME IS TAKEN - RENAME IT OR DELETE THE OTHER PLAY"},
    };
    for (const Case& c : cases) {
        PlayEditorModel m;
        NewNamed(m, c.name);
        Press(m, {kA});
        EXPECT_EQ(m.status(), c.status) << c.name;
        EXPECT_TRUE(m.statusIsError()) << c.name;
        EXPECT_EQ(m.mode(), PlayEditorModel::kEdit) << c.name;
    }
    // A refused save must not have touched the other play's file.
    EXPECT_EQ(ReadFile("data/custom/plays/power-play-2.cfg"), "name=Old Power Play\n");
}

TEST_F(PlayEditor, SavingWritesTheFileAndReturnsToTheList) {
    WritePlay("power-play-2", "name=POWER PLAY 2\ntemplate=TRAP\n");
    PlayEditorModel m;
    // The opened play under its own name replaces its file.
    Press(m, {kDown});
    Press(m, {kA});
    // Row 0 is selected on opening, so this adds one step of 1 to leadAttack; the expected play
    // below gets the same change.
    Press(m, {kRight});
    Press(m, {kA});
    EXPECT_EQ(m.status(), "SAVED power-play-2 - B FOR THE MENU");
    EXPECT_FALSE(m.statusIsError());
    EXPECT_EQ(m.mode(), PlayEditorModel::kPick);
    // Saving also ends the edit, so no id may linger and pass as the play being replaced next
    // time.
    EXPECT_TRUE(m.EditingId().empty());
    Strategy expected = ui::PlayEditor::strategyFor(PlayStyle::Trap);
    expected.name = "POWER PLAY 2";
    expected.leadAttack += 1.0f;
    EXPECT_EQ(ReadFile("data/custom/plays/power-play-2.cfg"),
              playio::SerializePlay(expected, "power-play-2", PlayStyle::Trap));

    // Opened, renamed to a new id: a second file, the first one stays.
    Press(m, {kDown});
    Press(m, {kA});
    Press(m, {kX});
    // The wheel opens on the existing name and typing appends to it: "POWER PLAY 2 B" becomes
    // power-play-2-b. That id is free, so the save makes a new file.
    TypeName(m, " B");
    Press(m, {kX});
    Press(m, {kA});
    EXPECT_EQ(m.status(), "SAVED power-play-2-b - B FOR THE MENU");
    EXPECT_EQ(m.ExistingIds(), (std::vector<std::string>{"power-play-2", "power-play-2-b"}));
}

TEST_F(PlayEditor, AFailedWriteIsAnErrorAndEditingGoesOn) {
    // An ordinary file sits at the folder's path, so nothing can be created below it and the write
    // has to fail.
    WriteFile("data/custom/plays", "a file where the folder should be");
    PlayEditorModel m;
    NewNamed(m, "FAST");
    Press(m, {kA});
    EXPECT_EQ(m.status(), "COULD NOT WRITE data/custom/plays/fast.cfg");
    EXPECT_TRUE(m.statusIsError());
    // The play stays open after the failure, so the work is not lost.
    EXPECT_EQ(m.mode(), PlayEditorModel::kEdit);
    Press(m, {kX});
    EXPECT_TRUE(m.status().empty());  // naming clears the message
}

TEST_F(PlayEditor, DeletesOnlyOnTheSecondPressOnTheSamePlay) {
    // Any other button between the two presses disarms the delete. In the fourth case Down from
    // the last row wraps to 0 and Up wraps back to 2, so the cursor is on beta again but A opens
    // it. While the play is armed, A confirms the delete just as Y does.
    struct Case {
        const char* what;
        std::vector<std::vector<Field>> frames;  // after the cursor is on "beta"
        bool deleted;
    } cases[] = {
        {"Y once", {{kY}}, false},
        {"Y twice", {{kY}, {kY}}, true},
        {"Y then A", {{kY}, {kA}}, true},
        {"Y, away and back, then A opens", {{kY}, {kDown}, {kUp}, {kA}}, false},
        {"Y, left, then Y arms again", {{kY}, {kLeft}, {kY}}, false},
    };
    for (const Case& c : cases) {
        // Both files are written anew each round, since an earlier case may have deleted beta.
        WritePlay("alpha", "name=Alpha\n");
        WritePlay("beta", "name=Beta\n");
        PlayEditorModel m;
        MoveTo(m, 2);
        for (const auto& frame : c.frames) {
            FrameButtons in;
            for (Field f : frame) in.*f = true;
            m.Handle(in);
        }
        EXPECT_EQ(!Exists("data/custom/plays/beta.cfg"), c.deleted) << c.what;
        EXPECT_TRUE(Exists("data/custom/plays/alpha.cfg")) << c.what;
        if (c.deleted) {
            EXPECT_EQ(m.status(), "DELETED beta - B FOR THE MENU") << c.what;
            EXPECT_FALSE(m.statusIsError());
            EXPECT_EQ(m.ExistingIds(), (std::vector<std::string>{"alpha"})) << c.what;
            EXPECT_EQ(m.cursor(), 0) << c.what;
            EXPECT_TRUE(m.pendingDelete().empty()) << c.what;
        }
    }
    // The armed play opened by A after the cursor moved away and back.
    PlayEditorModel m;
    // The last case of the loop leaves beta on disk, so this model still finds it on row 2.
    MoveTo(m, 2);
    Press(m, {kY});
    EXPECT_EQ(m.pendingDelete(), "beta");
    Press(m, {kUp});
    Press(m, {kDown});
    Press(m, {kA});
    EXPECT_EQ(m.EditingId(), "beta");
}

TEST_F(PlayEditor, ADeleteThatFailsSaysSoAndKeepsTheList) {
    WritePlay("beta", "name=Beta\n");
    PlayEditorModel m;
    MoveTo(m, 1);
    Press(m, {kY});
    // Removing the file between arming and the second press makes the delete fail, with the
    // model's list still naming the play.
    std::filesystem::remove(base() / "data/custom/plays/beta.cfg");
    Press(m, {kY});
    EXPECT_EQ(m.status(), "COULD NOT DELETE beta");
    EXPECT_TRUE(m.statusIsError());
    // The failure disarms the play as well, so a further Y would have to arm it again.
    EXPECT_TRUE(m.pendingDelete().empty());
    EXPECT_EQ(m.ExistingIds(), (std::vector<std::string>{"beta"}));
}

TEST_F(PlayEditor, FooterHintsFollowTheMode) {
    PlayEditorModel m;
    EXPECT_EQ(m.FooterParts(), (std::vector<std::string>{"D-PAD U/D  MOVE", "A  OPEN", "X  NEW PLAY", "Y  DELETE",
                                                         "B  BACK"}));
    Press(m, {kX});
    EXPECT_EQ(m.FooterParts(),
              (std::vector<std::string>{"D-PAD U/D  MOVE", "D-PAD L/R  ADJUST", "START  RESET ROW",
                                        "LB/RB  TEMPLATE", "X  NAME", "A  SAVE", "B  BACK"}));
    Press(m, {kX});
    EXPECT_EQ(m.FooterParts(),
              (std::vector<std::string>{"D-PAD L/R  LETTER", "A  TYPE", "B  BACKSPACE", "X  DONE"}));
}

TEST_F(PlayEditor, CursorScrollsJustEnoughToStayVisible) {
    for (const char* id : {"a1", "a2", "a3", "a4", "a5"}) WritePlay(id, "name=P\n");
    PlayEditorModel m;
    // Five plays and NEW PLAY make six rows. With three visible, cursor 4 needs the top at 4 - 3 +
    // 1 = 2; three presses up put the cursor on 1, above the top, which then follows to 1.
    MoveTo(m, 4);
    m.KeepCursorVisible(3);
    EXPECT_EQ(m.scrollTop(), 2);
    Press(m, {kUp});
    Press(m, {kUp});
    Press(m, {kUp});
    m.KeepCursorVisible(3);
    EXPECT_EQ(m.scrollTop(), 1);
    // A height of 0 counts as one row. Taken literally, the sum would give 1 - 0 + 1 = 2 and
    // scroll past the cursor.
    m.KeepCursorVisible(0);  // never fewer than one row
    EXPECT_EQ(m.scrollTop(), 1);
}

TEST(PlayBoard, PanelsAtFullAndReducedHeight) {
    // At 1080 high the design lengths apply unscaled: the width is 1920 less two margins of 48,
    // and the content starts below a header of 44, at 92 + 44 = 136. The list view has no rail or
    // notes, so those stay empty.
    const ui::PlayBoard list = ui::PlayBoardFor(1920, 1080, false);
    EXPECT_EQ(list.margin, 48);
    EXPECT_EQ(list.pad, 18);
    EXPECT_EQ(list.main, (ui::CupRect{48, 92, 1824, 868}));
    EXPECT_EQ(list.rail, ui::CupRect{});
    EXPECT_EQ(list.notes, ui::CupRect{});
    EXPECT_EQ(list.contentTop, 136);
    EXPECT_EQ(list.contentHeight, 868 - 44 - 18);
    EXPECT_EQ(list.rowHeight, 56);
    EXPECT_EQ(list.statusY, 968);

    const ui::PlayBoard edit = ui::PlayBoardFor(1920, 1080, true);
    // The rail takes the top 44 and the panels start 16 below it. Across, 1130 + 20 + 674 fills
    // the same 1824, and the panels end at 960 as in the list view, so the status line does not
    // move between modes.
    EXPECT_EQ(edit.rail, (ui::CupRect{48, 92, 1824, 44}));
    EXPECT_EQ(edit.main, (ui::CupRect{48, 152, 1130, 808}));
    EXPECT_EQ(edit.notes, (ui::CupRect{1198, 152, 674, 808}));
    EXPECT_EQ(edit.contentTop, 196);
    EXPECT_EQ(edit.statusY, 968);

    // 720 high: every design length two thirds, rounded half away from zero.
    const ui::PlayBoard small = ui::PlayBoardFor(1280, 720, true);
    EXPECT_EQ(small.margin, 32);
    EXPECT_EQ(small.pad, 12);
    EXPECT_EQ(small.headerHeight, 29);
    EXPECT_EQ(small.rowHeight, 37);
    EXPECT_EQ(small.rail, (ui::CupRect{32, 61, 1216, 29}));
    EXPECT_EQ(small.main, (ui::CupRect{32, 101, 753, 539}));
    // Placed from lengths already rounded, not by scaling 1198: 32 + 753 + 13 = 798. Its width is
    // what remains, 1216 - 753 - 13 = 450, so the right margin stays exactly 32.
    EXPECT_EQ(small.notes, (ui::CupRect{798, 101, 450, 539}));
    EXPECT_EQ(small.statusY, 645);
}

TEST(PlayBoard, TheNotesLinesNeverStandCloserThanThreeQuartersOfAStep) {
    for (const int step : {40, 27}) {
        for (const int notes : {1, 2}) {
            const ui::PlayNotesLayout l = ui::PlayNotesLayoutFor(100, step, notes);
            // The lines from top to bottom, beginning with the last of the notes, so a second note
            // must push the others down or reduce the gap.
            const int order[] = {l.firstNote + (notes - 1) * step, l.now, l.preset, l.range,
                                 l.inFile, l.key, l.file, l.fileName};
            // Integer division makes the least gap 30 for a step of 40 and 20 for 27. Lines out of
            // order fail too, as their difference is negative.
            for (size_t i = 1; i < std::size(order); ++i)
                EXPECT_GE(order[i] - order[i - 1], step * 3 / 4) << "line " << i << " step " << step;
        }
    }
}

TEST(PlayEditorStatus, TheMenuButtonOfAStatusIsNamedAsThePlayerHoldsIt) {
    // The model's status always speaks of B; the button is swapped when the text is shown, by the
    // kind of pad in use.
    EXPECT_EQ(PlayStatusShown("SAVED power-play-2 - B FOR THE MENU", ui::PadBrand::Keyboard),
              "SAVED power-play-2 - BKSP FOR THE MENU");
    EXPECT_EQ(PlayStatusShown("SAVED power-play-2 - B FOR THE MENU", ui::PadBrand::Lettered),
              "SAVED power-play-2 - B FOR THE MENU");
    // A refusal comes back unchanged.
    EXPECT_EQ(PlayStatusShown(kPlayNameMissing, ui::PadBrand::Keyboard), kPlayNameMissing);
}

TEST(PlayBoard, ValueWithTemplateShowsBothToTwoDecimals) {
    // The current value comes first and the template's in brackets, with both decimals kept even
    // for whole numbers.
    EXPECT_EQ(ui::ValueWithTemplate(60.0f, 55.0f), "60.00 (55.00)");
    EXPECT_EQ(ui::ValueWithTemplate(0.47f, 0.45f), "0.47 (0.45)");
}
