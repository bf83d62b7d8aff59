// What the play editor knows and does, without a window: the pick list of the
// user's plays, the play being edited (template and nine knobs), naming it on
// the letter wheel, saving and deleting, the footer hints and the layout of
// its panels. The screen reads the buttons, hands them over and draws this.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "engine/legendBrand.h"
#include "franchise/playStyle.h"
#include "match/plays/playFile.h"
#include "match/plays/playLibrary.h"
#include "match/plays/strategy.h"
#include "ui/cupRect.h"
#include "ui/letterWheel.h"

namespace ui {

// Per knob row, in the row order of playio::kEditable.
inline constexpr std::array<const char*, playio::kEditableCount> kPlayRowLabels = {
    "FORWARD SUPPORT", "BACKCHECK DEPTH", "LOOSE-PUCK CHASE", "DEFENSE DEPTH", "STRONG-SIDE SHIFT",
    "STEP-UP",         "GAP",             "GAP ENGAGE",       "COVERAGE"};
inline constexpr std::array<const char*, playio::kEditableCount> kPlayRowNotes = {
    "how far ahead of the puck they lead with it",
    "how far goal-side they drop without it",
    "how hard they go to a puck nobody has",
    "how far goal-side the pair holds",
    "how far the shape slides to the puck's side",
    "how readily a defenseman challenges the carrier",
    "multiplier on the gap they hold",
    "how near the blue line gap control starts",
    "chase the carrier ... or hold the middle lane"};
// What one press of left or right changes a row by.
inline constexpr std::array<float, playio::kEditableCount> kPlayRowSteps = {1.0f,  1.0f,  1.0f, 4.0f, 0.02f,
                                                                            0.05f, 0.05f, 2.0f, 0.02f};

// Where the editor's panels go, designed for a 1080-pixel-high screen.
struct PlayBoard {
    int margin = 0;
    int pad = 0;
    bool editing = false;  // rail and notes panel present
    CupRect rail;
    CupRect main;
    CupRect notes;
    int headerHeight = 0;
    int contentTop = 0;
    int contentHeight = 0;
    int rowHeight = 0;
    int statusY = 0;
};

// editing: the editor is in its editing or naming mode.
PlayBoard PlayBoardFor(int width, int height, bool editing);

// Where the notes panel puts its lines under a note of noteLines lines, as
// vertical middles: the NOW, PRESET and RANGE pairs a step apart, IN THE FILE
// with the knob's key under it, then FILE with the file name under it. Each
// line stands at least three quarters of a step from the next.
struct PlayNotesLayout {
    int firstNote = 0;
    int now = 0, preset = 0, range = 0;
    int inFile = 0, key = 0;
    int file = 0, fileName = 0;
};
PlayNotesLayout PlayNotesLayoutFor(int contentTop, int step, int noteLines);

// "60.00 (55.00)": a knob's value with its template's value after it.
std::string ValueWithTemplate(float value, float templateValue);

}  // namespace ui

// What the screen has to do after a frame.
struct PlayEditorOutcome {
    bool quit = false;        // clear the running flag
    bool backToMenu = false;  // replace the screen by the main menu
};

// The texts the editor shows.
inline constexpr const char* kPlayEditorTitle = "CREATE-A-PLAY";
inline constexpr const char* kPlayNameMissing = "TYPE A NAME FIRST";
inline constexpr const char* kPlayNameTaken = "THAT NAME IS TAKEN - RENAME IT OR DELETE THE OTHER PLAY";

// A status as the player reads it: "B" of "B FOR THE MENU" named as the
// legend family names it (BKSP on the keyboard).
std::string PlayStatusShown(const std::string& status, ui::PadBrand brand);

class PlayEditorModel {
public:
    enum Mode : std::int32_t { kPick = 0, kEdit = 1, kName = 2 };

    // Loads the library at once.
    PlayEditorModel();

    PlayEditorOutcome Handle(const FrameButtons& input);

    void NewPlay();
    // Row 0 starts a new play; any other row opens that play.
    void OpenSelected();
    void StartNaming();
    void BeginEdit();
    void Save();
    // Arms the delete of the play under the cursor, or deletes it when it is
    // already armed.
    void DeleteSelected();
    void ReloadPlays();
    std::vector<std::string> ExistingIds() const;
    const std::string& EditingId() const { return editingId_; }
    std::vector<std::string> FooterParts() const;
    // Scrolls just enough for the cursor to be among visibleRows rows.
    void KeepCursorVisible(int visibleRows);

    // The preset value of knob row r for the current template.
    float TemplateValue(int r) const;
    // The file id the current name gives; empty when it gives none.
    std::string DerivedId() const;

    std::int32_t mode() const { return mode_; }
    const Strategy& edited() const { return edited_; }
    PlayStyle templateStyle() const { return templateStyle_; }
    int row() const { return row_; }
    const std::vector<playlib::PlayEntry>& plays() const { return plays_; }
    int cursor() const { return cursor_; }
    int scrollTop() const { return scrollTop_; }
    const std::string& pendingDelete() const { return pendingDelete_; }
    const ui::LetterWheel& nameWheel() const { return nameWheel_; }
    const std::string& status() const { return status_; }
    bool statusIsError() const { return statusIsError_; }

private:
    PlayEditorOutcome ProcessPickInput(const FrameButtons& input);
    void ProcessEditInput(const FrameButtons& input);
    void ProcessNameInput(const FrameButtons& input);
    // The id of the play under the cursor; empty on the NEW PLAY row.
    std::string CursorId() const;
    void SetStatus(std::string text, bool isError);
    void BackToList();

    std::int32_t mode_ = kPick;
    Strategy edited_;
    PlayStyle templateStyle_ = PlayStyle::Balanced;
    int row_ = 0;
    std::vector<playlib::PlayEntry> plays_;
    int cursor_ = 0;
    int scrollTop_ = 0;
    std::string pendingDelete_;
    std::string editingId_;
    ui::LetterWheel nameWheel_;
    std::string status_;
    bool statusIsError_ = false;
};
