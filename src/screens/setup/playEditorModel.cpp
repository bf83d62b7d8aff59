// The play editor's model: the three modes and what each frame's buttons do
// in them, saving and deleting play files, and the editor's layout.
#include "screens/setup/playEditorModel.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/basePaths.h"
#include "engine/paths.h"
#include "ui/legendText.h"
#include "ui/textFormat.h"

namespace ui {

// Holds the play editor's state and answers each frame of buttons according to its mode: picking a
// play, editing its knobs or typing its name. Opening a play copies it into edited_, and both knob
// and name changes stay in that copy until Save derives an id from the name, writes the file and
// reloads the list. editingId_ remembers which play was opened, and pendingDelete_ which one is
// armed for deletion. The layout functions are separate arithmetic that touches none of this
// state.
PlayBoard PlayBoardFor(int width, int height, bool editing) {
    auto s = [height](int v) { return Scaled(v, height); };
    PlayBoard b;
    b.editing = editing;
    b.margin = width / 40;
    b.pad = s(18);
    b.headerHeight = s(44);
    b.rowHeight = s(56);
    const int inner = width - 2 * b.margin;
    const int bottom = height - s(120);
    // Editing moves the main panel down to leave room for the rail, which takes 44 from 92 and so
    // ends at 136, 16 above the panel.
    const int top = editing ? s(152) : s(92);
    if (editing) {
        b.rail = CupRect{b.margin, s(92), inner, s(44)};
        b.main = CupRect{b.margin, top, inner * 62 / 100, bottom - top};
        const int notesX = b.main.x + b.main.w + s(20);
        // The notes take what is left, so rounding never opens a gap at the right margin. With
        // width 1920 and s(20) as 20: margin 48, inner 1824, main 1130, notesX 1198, notes 674
        // wide.
        b.notes = CupRect{notesX, top, b.margin + inner - notesX, bottom - top};
    } else {
        b.main = CupRect{b.margin, top, inner, bottom - top};
    }
    b.contentTop = b.main.y + b.headerHeight;
    b.contentHeight = b.main.h - b.headerHeight - b.pad;
    b.statusY = b.main.y + b.main.h + s(8);
    return b;
}

PlayNotesLayout PlayNotesLayoutFor(int contentTop, int step, int noteLines) {
    PlayNotesLayout l;
    l.firstNote = contentTop + step / 2;
    // A note of 0 lines is laid out like one of 1 line. With contentTop 200, step 40 and 2 lines,
    // the first is at 220 and the last at 260, which puts NOW at 320, PRESET at 360 and RANGE at
    // 400.
    const int lastNote = l.firstNote + std::max(noteLines - 1, 0) * step;
    l.now = lastNote + step * 3 / 2;
    l.preset = l.now + step;
    l.range = l.preset + step;
    l.inFile = l.range + step;
    l.key = l.inFile + step * 3 / 4;
    // A whole step below the key's line: FILE a step under IN THE FILE would
    // land a quarter step under the key and be drawn over it.
    l.file = l.key + step;
    l.fileName = l.file + step * 3 / 4;
    return l;
}

std::string ValueWithTemplate(float value, float templateValue) {
    return playio::NumberText(value) + " (" + playio::NumberText(templateValue) + ")";
}

}  // namespace ui

namespace {

constexpr int kKnobRows = static_cast<int>(playio::kEditableCount);
constexpr int kTemplateCount = 4;

// The remainder of a negative number is negative in C++, hence the second round: Wrap(-1, 9) is
// (-1 + 9) % 9 = 8. count must be above 0.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

Strategy UnnamedBalanced() {
    Strategy s = ui::PlayEditor::strategyFor(PlayStyle::Balanced);
    s.name.clear();
    return s;
}

// Code points in a UTF-8 text (a stray byte counts as one).
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += ui::Utf8CharLength(text, i)) ++count;
    return count;
}

// Drops the last code point, so a name read from a file never ends in half
// a character.
void PopLastCharacter(std::string& text) {
    std::size_t last = 0;
    // last ends on the first byte of the final character, so erasing from there removes all of its
    // bytes. For a one-byte character followed by a two-byte one, it stops at 1 and two bytes go.
    for (std::size_t i = 0; i < text.size(); i += ui::Utf8CharLength(text, i)) last = i;
    if (!text.empty()) text.erase(last);
}

}  // namespace

PlayEditorModel::PlayEditorModel() : edited_(UnnamedBalanced()) {
    nameWheel_.maxLength = 32;
    ReloadPlays();
}

PlayEditorOutcome PlayEditorModel::Handle(const FrameButtons& input) {
    if (input.quit) {
        PlayEditorOutcome out;
        out.quit = true;
        return out;
    }
    // Only the pick mode can ask for the main menu; the other two handle back inside the editor.
    if (mode_ == kPick) return ProcessPickInput(input);
    if (mode_ == kName) {
        ProcessNameInput(input);
    } else {
        ProcessEditInput(input);
    }
    return {};
}

std::string PlayEditorModel::CursorId() const {
    // Row 0 is the NEW PLAY row, so play i of the list sits at cursor i + 1.
    if (cursor_ < 1 || cursor_ > static_cast<int>(plays_.size())) return std::string();
    return plays_[static_cast<std::size_t>(cursor_ - 1)].id;
}

void PlayEditorModel::SetStatus(std::string text, bool isError) {
    status_ = std::move(text);
    statusIsError_ = isError;
}

PlayEditorOutcome PlayEditorModel::ProcessPickInput(const FrameButtons& in) {
    PlayEditorOutcome out;
    if (in.confirm) {
        // With a delete armed on this row, confirm carries it out instead of opening the play.
        if (!pendingDelete_.empty() && pendingDelete_ == CursorId()) {
            DeleteSelected();
        } else {
            OpenSelected();
        }
    } else if (in.y) {
        DeleteSelected();
    } else if (in.x) {
        NewPlay();
    } else if (in.back) {
        out.backToMenu = true;
    } else {
        // One more than the plays, for the NEW PLAY row. The cursor moves only in frames where
        // none of the action buttons above is pressed.
        const int rows = static_cast<int>(plays_.size()) + 1;
        if (in.up) cursor_ = Wrap(cursor_ - 1, rows);
        if (in.down) cursor_ = Wrap(cursor_ + 1, rows);
        // Left and right move nothing here but still disarm the delete.
        if (in.up || in.down || in.left || in.right) pendingDelete_.clear();
    }
    return out;
}

void PlayEditorModel::ProcessEditInput(const FrameButtons& in) {
    if (in.up) row_ = Wrap(row_ - 1, kKnobRows);
    if (in.down) row_ = Wrap(row_ + 1, kKnobRows);
    // Looked up after the row has moved, so an adjustment in the same frame lands on the new row.
    const playio::EditableKnob& knob = playio::kEditable[static_cast<std::size_t>(row_)];
    const float step = ui::kPlayRowSteps[static_cast<std::size_t>(row_)];
    if (in.left || in.right) {
        float value = knob.get(edited_);
        if (in.left) value -= step;
        if (in.right) value += step;
        // Keeps the value in the knob's range: a step past the end stops at the limit. Left and
        // right together cancel out.
        knob.set(edited_, std::clamp(value, knob.min, knob.max));
    }
    // Runs after the adjustment, so the reset wins when both are pressed.
    if (in.menu) knob.set(edited_, TemplateValue(row_));
    if (in.lb || in.rb) {
        if (in.lb) templateStyle_ = static_cast<PlayStyle>(Wrap(static_cast<int>(templateStyle_) - 1, kTemplateCount));
        if (in.rb) templateStyle_ = static_cast<PlayStyle>(Wrap(static_cast<int>(templateStyle_) + 1, kTemplateCount));
        // A template replaces the whole strategy, knob changes included, so the typed name is set
        // aside and put back. LB and RB together end on the same template but still reset the
        // knobs.
        std::string name = std::move(edited_.name);
        edited_ = ui::PlayEditor::strategyFor(templateStyle_);
        edited_.name = std::move(name);
    }
    if (in.x) {
        StartNaming();
    } else if (in.confirm) {
        Save();
    } else if (in.back) {
        BackToList();
    }
}

void PlayEditorModel::ProcessNameInput(const FrameButtons& in) {
    // edited_.name is the real name; the wheel's text is refreshed from it each frame and copied
    // back only if it changed.
    nameWheel_.text = edited_.name;
    const int selectedBefore = nameWheel_.selected;
    const int letterCount = static_cast<int>(ui::LetterWheel::letters().size());
    if (in.left) nameWheel_.selected = Wrap(nameWheel_.selected - 1, letterCount);
    if (in.right) nameWheel_.selected = Wrap(nameWheel_.selected + 1, letterCount);
    // The limit counts characters, not bytes, so 32 accented letters fit as well as 32 plain ones.
    if (in.confirm && CharacterCount(nameWheel_.text) < static_cast<std::size_t>(nameWheel_.maxLength))
        nameWheel_.text += ui::LetterWheel::letters()[static_cast<std::size_t>(nameWheel_.selected)];
    // Runs after typing, so confirm and back together add a letter and take it off again; at full
    // length only the removal happens.
    if (in.back) PopLastCharacter(nameWheel_.text);
    if (in.menu || in.x) {
        // Leaving the wheel wins over whatever else this frame pressed.
        nameWheel_.text = edited_.name;
        nameWheel_.selected = selectedBefore;
        BeginEdit();
        return;
    }
    if (nameWheel_.text != edited_.name) {
        edited_.name = nameWheel_.text;
        status_.clear();
        statusIsError_ = false;
    }
}

void PlayEditorModel::BackToList() {
    // Unsaved changes are not written; edited_ is simply replaced when the next play is opened or
    // started.
    ReloadPlays();
    mode_ = kPick;
    editingId_.clear();
    SetStatus(std::string(), false);
}

void PlayEditorModel::NewPlay() {
    edited_ = UnnamedBalanced();
    templateStyle_ = PlayStyle::Balanced;
    row_ = 0;
    // With no opened id, Save treats every id already in the list as taken.
    editingId_.clear();
    mode_ = kEdit;
    SetStatus(std::string(), false);
    pendingDelete_.clear();
}

void PlayEditorModel::OpenSelected() {
    if (cursor_ == 0 || cursor_ > static_cast<int>(plays_.size())) {
        NewPlay();
        return;
    }
    const playlib::PlayEntry& play = plays_[static_cast<std::size_t>(cursor_ - 1)];
    // A copy, so the entry in plays_ stays as it was loaded while the knobs change.
    edited_ = play.strategy;
    templateStyle_ = play.templateStyle;
    row_ = 0;
    editingId_ = play.id;
    mode_ = kEdit;
    SetStatus(std::string(), false);
}

void PlayEditorModel::StartNaming() {
    mode_ = kName;
    nameWheel_.text = edited_.name;
    SetStatus(std::string(), false);
}

void PlayEditorModel::BeginEdit() {
    mode_ = kEdit;
    pendingDelete_.clear();
}

void PlayEditorModel::Save() {
    const std::string id = DerivedId();
    if (id.empty() || !playlib::IsValidPlayId(id)) {
        SetStatus(kPlayNameMissing, true);
        return;
    }
    for (const playlib::PlayEntry& play : plays_) {
        // An opened play may overwrite its own file, but not another's. Opened as "trap" and still
        // giving "trap", it is saved; a new play giving "trap" is refused.
        if (play.id == id && play.id != editingId_) {
            SetStatus(kPlayNameTaken, true);
            return;
        }
    }
    // A failed write returns before the mode changes, so the edits stay open for another try.
    if (!playlib::WriteCustomPlay(id, edited_, templateStyle_)) {
        SetStatus("COULD NOT WRITE data/custom/plays/" + id + ".cfg", true);
        return;
    }
    SetStatus("SAVED " + id + " - B FOR THE MENU", false);
    ReloadPlays();
    // Set here rather than through BackToList, which would blank the SAVED status.
    mode_ = kPick;
    editingId_.clear();
}

void PlayEditorModel::DeleteSelected() {
    const std::string id = CursorId();
    if (id.empty()) return;
    // The first call only arms this id; a second call with the cursor still on the same play goes
    // on to delete it.
    if (pendingDelete_ != id) {
        pendingDelete_ = id;
        return;
    }
    pendingDelete_.clear();
    bool removed = false;
    if (playlib::IsValidPlayId(id)) {
        std::error_code ec;
        // remove also returns false when the file is already gone, so that case is reported as a
        // failure and the list is not reloaded.
        removed = std::filesystem::remove(JoinUnderBase(WritableBaseRef(), playlib::PlayPath(id)), ec) && !ec;
    }
    if (!removed) {
        SetStatus("COULD NOT DELETE " + id, true);
        return;
    }
    SetStatus("DELETED " + id + " - B FOR THE MENU", false);
    ReloadPlays();
}

void PlayEditorModel::ReloadPlays() {
    playlib::LoadCustomPlays(plays_);
    // The reloaded list may be shorter or ordered differently, so an old row number could point at
    // another play or past the end.
    cursor_ = 0;
    scrollTop_ = 0;
}

std::vector<std::string> PlayEditorModel::ExistingIds() const {
    std::vector<std::string> ids;
    ids.reserve(plays_.size());
    for (const playlib::PlayEntry& play : plays_) ids.push_back(play.id);
    return ids;
}

std::vector<std::string> PlayEditorModel::FooterParts() const {
    switch (mode_) {
        case kPick:
            return {ui::kHintMove, ui::HintFor("A", "OPEN"), ui::HintFor("X", "NEW PLAY"), ui::HintFor("Y", "DELETE"),
                    ui::kHintBack};
        case kEdit:
            return {ui::kHintMove,
                    ui::HintFor("D-PAD L/R", "ADJUST"),
                    ui::HintFor("START", "RESET ROW"),
                    ui::HintFor("LB/RB", "TEMPLATE"),
                    ui::HintFor("X", "NAME"),
                    ui::HintFor("A", "SAVE"),
                    ui::kHintBack};
        case kName:
            return {ui::HintFor("D-PAD L/R", "LETTER"), ui::HintFor("A", "TYPE"), ui::HintFor("B", "BACKSPACE"),
                    ui::HintFor("X", "DONE")};
        default:
            return {};
    }
}

void PlayEditorModel::KeepCursorVisible(int visibleRows) {
    // A height of 0 or less counts as one row, so the cursor's own row is always kept.
    const int rows = std::max(1, visibleRows);
    if (cursor_ < scrollTop_) scrollTop_ = cursor_;
    // Makes the cursor the last visible row: with 5 rows and the cursor at 7, the top becomes 3
    // and rows 3 to 7 show.
    if (cursor_ >= scrollTop_ + rows) scrollTop_ = cursor_ - rows + 1;
    scrollTop_ = std::max(0, scrollTop_);
}

float PlayEditorModel::TemplateValue(int r) const {
    // Any row number is accepted and wrapped. The value is read from a fresh template, so edited_
    // is not touched.
    const int index = Wrap(r, kKnobRows);
    return playio::kEditable[static_cast<std::size_t>(index)].get(ui::PlayEditor::strategyFor(templateStyle_));
}

std::string PlayEditorModel::DerivedId() const { return ui::PlayEditor::DeriveId(edited_.name); }

std::string PlayStatusShown(const std::string& status, ui::PadBrand brand) {
    // Ids are lower case, so the only word "B" is the button.
    return ui::NameButtons(status, {"B"}, brand);
}
