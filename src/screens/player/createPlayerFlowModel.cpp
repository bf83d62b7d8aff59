// The create-a-player steps: which rows each has, what the buttons do on
// them, the name wheel, stepping on and back, and the footer hints.
#include "screens/player/createPlayerModel.h"

#include <algorithm>

#include "league/nationality.h"
#include "ui/legendText.h"

namespace {

// Drives a small state machine from button presses: the current step and cursor row decide what a
// press means. Handle gives the input to an open question or the name wheel first, then to back,
// then to cursor movement and the handler of the step. Those handlers edit the player being made
// and call Advance, while StepBack walks the other way. The row counts bound the cursor, which the
// handlers use directly as a field, template, rating or list index, so a count and the rows it
// stands for must change together.
constexpr int kIdentityRows = 11;
constexpr int kTemplateRows = 8;

// The values are cursor rows, so their order is the order on screen. They run from 0 to 10, which
// is why kIdentityRows is 11; a new row needs both changed.
enum IdentityRow : int {
    kRowName = 0,
    kRowNumber,
    kRowAge,
    kRowHeight,
    kRowWeight,
    kRowHand,
    kRowGoalie,
    kRowGender,
    kRowPosition,
    kRowNationality,
    kRowSkinTone,
};

// Adding span before the second remainder handles values under low, since the C++ remainder keeps
// the sign. Wrap(-1, 0, 4) has span 5: -1 % 5 is -1, plus 5 is 4, so the result is 4. Wrap(6, -1,
// 5) has span 7 and gives -1.
int Wrap(int value, int low, int high) {
    const int span = high - low + 1;
    return low + ((value - low) % span + span) % span;
}

}  // namespace

// The extra row is row 0, which starts a new player; created player n therefore sits on row n + 1.
int CreatePlayerModel::ManageRowCount() const { return static_cast<int>(createdPlayers_.size()) + 1; }

int CreatePlayerModel::StepRowCount() const {
    switch (step_) {
        case CreatePlayerStep::Manage: return ManageRowCount();
        case CreatePlayerStep::Identity: return kIdentityRows;
        case CreatePlayerStep::Template: return kTemplateRows;
        case CreatePlayerStep::Ratings:
            // The extra row is the target overall on row 0, so rating i is on row i + 1.
            return 1 + (player_.isGoalie ? GoalieRatings::kCount : SkaterRatings::kCount);
        case CreatePlayerStep::Review: return 1;
    }
    return 1;
}

void CreatePlayerModel::SetMessage(std::string text, bool isError) {
    message_ = std::move(text);
    messageIsError_ = isError;
}

// The row must exist in the new step, because the next press may use it as an index before the
// cursor moves.
void CreatePlayerModel::GoTo(CreatePlayerStep step, int row) {
    step_ = step;
    cursorRow_ = row;
}

void CreatePlayerModel::BeginNew() {
    ResetFields();
    ClearMessage();
    GoTo(CreatePlayerStep::Identity, 0);
}

// At most one layer consumes a frame. While a question or the wheel is open the cursor and step
// stay put, and back answers or erases instead of leaving. Only StepBack can return something
// other than an empty outcome.
CreatePlayerOutcome CreatePlayerModel::Handle(const FrameButtons& in) {
    if (forkPromptOpen_) {
        if (in.confirm) {
            AnswerForkQuestion(true);
        } else if (in.back) {
            AnswerForkQuestion(false);
        }
        return {};
    }
    if (deletePromptOpen_) {
        if (in.confirm) {
            AnswerDeleteQuestion(true);
        } else if (in.back) {
            AnswerDeleteQuestion(false);
        }
        return {};
    }
    if (nameEntryOpen_) {
        HandleNameWheel(in);
        return {};
    }
    if (in.back) return StepBack();

    const int rows = std::max(1, StepRowCount());
    const int before = cursorRow_;
    // Moves before the step's handler runs, so a confirm in the same frame acts on the new row.
    // With 8 rows, up from row 0 lands on 7 and down from 7 lands on 0.
    if (in.up) cursorRow_ = cursorRow_ <= 0 ? rows - 1 : cursorRow_ - 1;
    if (in.down) cursorRow_ = cursorRow_ >= rows - 1 ? 0 : cursorRow_ + 1;
    switch (step_) {
        case CreatePlayerStep::Manage:
            HandleManage(in);
            break;
        case CreatePlayerStep::Identity:
            HandleIdentity(in);
            break;
        case CreatePlayerStep::Template:
            // Moving the cursor already applies the template and overwrites the skater ratings;
            // confirm merely goes on. Without the comparison, hand-set ratings would be reseeded
            // on every frame spent in this step.
            if (cursorRow_ != before) {
                player_.templateArchetype = cursorRow_;
                applyTemplate();
            }
            if (in.confirm) Advance();
            break;
        case CreatePlayerStep::Ratings:
            HandleRatings(in);
            break;
        case CreatePlayerStep::Review:
            if (in.confirm) AskToSave();
            break;
    }
    return {};
}

void CreatePlayerModel::HandleNameWheel(const FrameButtons& in) {
    const int letters = static_cast<int>(ui::LetterWheel::letters().size());
    // The wheel is circular: left from the first letter selects the last one.
    if (in.left) nameWheel_.selected = Wrap(nameWheel_.selected - 1, 0, letters - 1);
    if (in.right) nameWheel_.selected = Wrap(nameWheel_.selected + 1, 0, letters - 1);
    // The wheel only types its own 38 one-byte characters, so a byte count is
    // the character count.
    if (in.confirm && static_cast<int>(nameWheel_.text.size()) < nameWheel_.maxLength)
        nameWheel_.text += nameWheel_.selectedChar();
    // The empty check is required, as pop_back on an empty string is undefined behaviour. Back
    // keeps the wheel open even when nothing is left to erase.
    if (in.back && !nameWheel_.text.empty()) nameWheel_.text.pop_back();
    // Typed text reaches the player here and nowhere earlier, so the name stays as it was while
    // the wheel is open.
    if (in.x || in.menu) {
        player_.name = nameWheel_.text;
        nameEntryOpen_ = false;
    }
}

void CreatePlayerModel::HandleManage(const FrameButtons& in) {
    const int count = static_cast<int>(createdPlayers_.size());
    if (in.confirm) {
        if (cursorRow_ == 0) {
            BeginNew();
        } else if (cursorRow_ <= count) {
            BeginEdit(createdPlayers_[static_cast<std::size_t>(cursorRow_ - 1)].id);
        }
        return;
    }
    // Row 0 holds no player, hence the lower bound; the upper one keeps the index inside the list.
    if (in.x && cursorRow_ >= 1 && cursorRow_ <= count)
        StartDelete(createdPlayers_[static_cast<std::size_t>(cursorRow_ - 1)].id);
}

void CreatePlayerModel::HandleIdentity(const FrameButtons& in) {
    if (in.left) ChangeIdentityRow(-1);
    if (in.right) ChangeIdentityRow(+1);
    // Confirm on the name row opens the wheel, starting from the current name, and the return
    // keeps the same press from also advancing the step.
    if (cursorRow_ == kRowName) {
        if (in.confirm || in.x) {
            nameWheel_.text = player_.name;
            nameEntryOpen_ = true;
        }
        return;
    }
    if (in.confirm) Advance();
}

// Measured values stop at their limits, while choices from a list wrap around and two-way fields
// flip on either direction. The limits for number, age, height and weight are the same ones
// CopyIdentity applies to a stored player, so a change to one belongs in both.
void CreatePlayerModel::ChangeIdentityRow(int delta) {
    CustomPlayer& p = player_;
    switch (cursorRow_) {
        case kRowNumber: p.jerseyNumber = std::clamp(p.jerseyNumber + delta, 2, 97); break;
        case kRowAge: p.age = std::clamp(p.age + delta, 16, 45); break;
        case kRowHeight: p.heightInches = std::clamp(p.heightInches + delta, 60, 82); break;
        case kRowWeight: p.weightPounds = std::clamp(p.weightPounds + delta, 140, 260); break;
        case kRowHand: p.hand = p.hand == 'L' ? 'R' : 'L'; break;
        case kRowGoalie:
            // An edited player keeps his kind: the database holds one
            // attributes row of that kind, and an update never swaps it.
            if (p.editingId >= 0) {
                SetMessage(kMsgKindLocked, true);
                break;
            }
            p.isGoalie = !p.isGoalie;
            // Switching to goalie reseeds the goalie ratings and drops earlier edits to them;
            // switching back leaves the skater ratings as they were.
            if (p.isGoalie) applyGoalieTemplate();
            break;
        case kRowGender: p.gender = p.gender == 'M' ? 'W' : 'M'; break;
        case kRowPosition: p.positionIndex = Wrap(p.positionIndex + delta, 0, 4); break;
        case kRowNationality: p.nationality = Wrap(p.nationality + delta, 0, kNationalityCount - 1); break;
        case kRowSkinTone: p.skinTone = Wrap(p.skinTone + delta, -1, 5); break;
        default: break;
    }
}

void CreatePlayerModel::HandleRatings(const FrameButtons& in) {
    // Left and right are separate passes, so pressing both lowers and then raises by one. A zero
    // delta marks a button that is not pressed.
    for (const int delta : {in.left ? -1 : 0, in.right ? 1 : 0}) {
        if (delta == 0) continue;
        if (cursorRow_ == 0) {
            ChangeTarget(delta);
        } else if (!ChangeRating(cursorRow_ - 1, delta)) {
            SetMessage(kMsgOverBudget, true);
        }
    }
    if (in.confirm) Advance();
}

void CreatePlayerModel::Advance() {
    switch (step_) {
        case CreatePlayerStep::Identity:
            // Goalies have no template step. A skater's cursor opens on his current template, so
            // his ratings survive until it moves.
            if (player_.isGoalie) {
                GoTo(CreatePlayerStep::Ratings, 0);
            } else {
                GoTo(CreatePlayerStep::Template, player_.templateArchetype);
            }
            break;
        case CreatePlayerStep::Template: GoTo(CreatePlayerStep::Ratings, 0); break;
        case CreatePlayerStep::Ratings: GoTo(CreatePlayerStep::Review, 0); break;
        default: break;
    }
}

CreatePlayerOutcome CreatePlayerModel::StepBack() {
    switch (step_) {
        case CreatePlayerStep::Manage: return CreatePlayerOutcome{true};
        case CreatePlayerStep::Identity:
            LoadCustom();
            GoTo(CreatePlayerStep::Manage, 0);
            ClearMessage();
            break;
        case CreatePlayerStep::Template: GoTo(CreatePlayerStep::Identity, 0); break;
        case CreatePlayerStep::Ratings:
            // Mirrors Advance, which skips the template step for goalies.
            GoTo(player_.isGoalie ? CreatePlayerStep::Identity : CreatePlayerStep::Template, 0);
            break;
        case CreatePlayerStep::Review:
            // Once the player is saved, back leads to the list instead of returning to his
            // ratings. HintParts tests the same field.
            if (player_.savedPlayerId > 0) {
                LoadCustom();
                GoTo(CreatePlayerStep::Manage, 0);
                ClearMessage();
            } else {
                GoTo(CreatePlayerStep::Ratings, 0);
            }
            break;
    }
    return {};
}

std::vector<std::string> CreatePlayerModel::HintParts() const {
    using ui::HintFor;
    switch (step_) {
        case CreatePlayerStep::Manage:
            if (cursorRow_ == 0) return {ui::kHintMove, HintFor("A", "MAKE A PLAYER"), ui::kHintBack};
            return {ui::kHintMove, HintFor("A", "EDIT"), HintFor("X", "DELETE"), ui::kHintBack};
        case CreatePlayerStep::Identity:
            return {ui::kHintMove, HintFor("D-PAD L/R", "CHANGE"), HintFor("X", "TYPE NAME"), HintFor("A", "NEXT"),
                    ui::kHintBack};
        case CreatePlayerStep::Template: return {ui::kHintMove, HintFor("A", "USE THIS"), ui::kHintBack};
        case CreatePlayerStep::Ratings:
            return {ui::kHintMove, HintFor("D-PAD L/R", "ADJUST"), HintFor("A", "NEXT"), ui::kHintBack};
        case CreatePlayerStep::Review:
            if (player_.savedPlayerId > 0) return {ui::kHintBack};
            return {HintFor("A", "SAVE"), ui::kHintBack};
    }
    return {};
}

std::vector<std::string> CreatePlayerModel::NameWheelHints() {
    return {ui::HintFor("A", "TYPE"), ui::HintFor("B", "ERASE"), ui::HintFor("X", "DONE")};
}
