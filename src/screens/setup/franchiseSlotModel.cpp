// The slot screen's rules: cursor wrap, the delete question and its answers,
// activation by mode, and the order in which one frame's buttons count.
#include "screens/setup/franchiseSlotModel.h"

#include <algorithm>
#include <utility>

#include "ui/legendText.h"

// Turns one frame's buttons into cursor moves, a delete question and a SlotOutcome, leaving disk
// and archive work to the functions passed in. Handle reads the buttons and calls Move, Ask,
// Delete or Activate, which share the cursor, the status message and the open question. BuildSlots
// comes last in construction because it calls the stored row reader, and it runs again after a
// deletion. Confirm answers the question while one is open and activates the row otherwise.
FranchiseSlotModel::FranchiseSlotModel(bool continueMode, RowReader readRows, SlotRemover removeSlot,
                                       RunPurger purgeRun, FileSetAside setAside)
    : continueMode_(continueMode),
      readRows_(std::move(readRows)),
      removeSlot_(std::move(removeSlot)),
      purgeRun_(std::move(purgeRun)),
      setAside_(std::move(setAside)) {
    BuildSlots();
}

void FranchiseSlotModel::BuildSlots() {
    slots_.clear();
    if (readRows_) slots_ = readRows_();
    slotCount_ = std::max(0, static_cast<int>(slots_.size()));
    // The list can shrink between reads: a cursor at 9 with 4 rows left becomes 3. An empty list
    // is split off because std::clamp must not get a high bound of -1 below its low bound of 0.
    cursor_ = slotCount_ == 0 ? 0 : std::clamp(cursor_, 0, slotCount_ - 1);
}

int FranchiseSlotModel::RunIdForSlot(int slot) const {
    for (const FranchiseSlotRow& row : slots_) {
        if (row.used && row.slot == slot) return row.franchise.runId;
    }
    return 0;
}

void FranchiseSlotModel::CloseQuestion() {
    confirmDelete_ = false;
    pendingDeleteSlot_ = 0;
}

void FranchiseSlotModel::Move(int step) {
    // Adding the count first keeps the remainder from going negative: with 10 rows, cursor 0 and
    // step -1 give 9.
    if (slotCount_ > 0) cursor_ = (cursor_ + slotCount_ + step) % slotCount_;
    message_.clear();
    CloseQuestion();
}

void FranchiseSlotModel::Ask() {
    if (slotCount_ > 0 && slots_[static_cast<size_t>(cursor_)].used) {
        confirmDelete_ = true;
        pendingDeleteSlot_ = slots_[static_cast<size_t>(cursor_)].slot;
        message_ = kSlotDeleteQuestion;
    } else {
        message_ = kSlotNoSave;
    }
}

void FranchiseSlotModel::Delete() {
    const int slot = pendingDeleteSlot_;
    const int runId = RunIdForSlot(slot);  // before its files go
    // An empty remover counts as success. A false result leaves the rows and the archive run as
    // they were.
    if (removeSlot_ && !removeSlot_(slot)) {
        message_ = kSlotDeleteFailed;  // the question stays open, so A tries again
        return;
    }
    if (purgeRun_) purgeRun_(runId);
    message_ = kSlotDeleted;
    BuildSlots();
    CloseQuestion();
}

bool FranchiseSlotModel::SetAsideUnreadable(FranchiseSlotRow& row) {
    // A new franchise would be written over the file: it is kept first, and
    // the user sees where before anything starts.
    std::string keptAs;
    if (!setAside_ || !setAside_(row.slot, keptAs)) {
        message_ = kSlotSetAsideFailed;
        return false;
    }
    // Cleared in slots_ itself through the reference, so the next Activate reaches the picker
    // without a second rename.
    row.unreadable = false;
    if (keptAs.empty()) return true;  // the file had gone meanwhile
    message_ = kSlotKeptAside + keptAs + kSlotKeptAsideStart;
    return false;
}

SlotOutcome FranchiseSlotModel::Activate() {
    SlotOutcome out;
    if (slotCount_ == 0) return out;
    FranchiseSlotRow& row = slots_[static_cast<size_t>(cursor_)];
    if (continueMode_) {
        if (row.used) {
            out.open = SlotOutcome::Open::SeasonHub;
            out.row = cursor_;
        } else {
            message_ = kSlotNoSave;
        }
    } else if (row.used) {
        message_ = kSlotInUse;
    } else if (!row.unreadable || SetAsideUnreadable(row)) {
        out.open = SlotOutcome::Open::TeamPicker;
        out.row = cursor_;
    }
    return out;
}

SlotOutcome FranchiseSlotModel::Handle(const FrameButtons& in) {
    SlotOutcome out;
    if (in.quit) {
        out.quit = true;
        return out;
    }
    if (in.up) Move(-1);
    // Move has just closed any question, so Y pressed with down asks anew about the row moved to,
    // and confirm falls through to Activate.
    if (in.down) {
        Move(+1);
        if (in.y) {
            Ask();
            return out;
        }
    } else if (in.y) {
        if (confirmDelete_) {
            CloseQuestion();
            message_.clear();
        } else {
            Ask();
        }
        return out;
    } else if (confirmDelete_) {
        if (in.confirm) {
            Delete();
        } else if (in.back) {
            CloseQuestion();
            message_.clear();
        }
        return out;
    }
    if (in.confirm) out = Activate();
    if (in.back) out.backToMenu = true;
    return out;
}

std::string SlotMessageShown(const std::string& message, ui::PadBrand brand) {
    return ui::NameButtons(message, {"A", "B/Y", "Y"}, brand);
}

std::vector<std::string> SlotFooterHints(bool continueMode) {
    return {ui::HintFor("D-PAD", "MOVE"), ui::HintFor("A", continueMode ? "LOAD" : "START"),
            ui::HintFor("Y", "DELETE"), ui::kHintBack};
}
