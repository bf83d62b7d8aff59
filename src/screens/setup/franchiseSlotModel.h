// What the franchise slot screen knows and does, without a window: the slot
// rows, the cursor, the delete question, the status line, and what one
// frame's buttons make of them. The screen draws it and opens what it asks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "engine/legendBrand.h"
#include "franchise/save/franchiseSlots.h"

// What the screen has to do after a frame.
struct SlotOutcome {
    enum class Open { Nothing, SeasonHub, TeamPicker };
    bool quit = false;        // clear the running flag
    Open open = Open::Nothing;
    int row = -1;             // the row the hub or picker is for
    bool backToMenu = false;  // after whatever `open` started
};

class FranchiseSlotModel {
public:
    using RowReader = std::function<std::vector<FranchiseSlotRow>()>;
    using SlotRemover = std::function<bool(int slot)>;
    using RunPurger = std::function<void(int runId)>;
    using FileSetAside = std::function<bool(int slot, std::string& keptAs)>;

    // Reads the rows at once. The functions are the disk and the history
    // archive; tests may pass their own.
    FranchiseSlotModel(bool continueMode, RowReader readRows, SlotRemover removeSlot, RunPurger purgeRun,
                       FileSetAside setAside = SetAsideSlotFile);

    SlotOutcome Handle(const FrameButtons& input);

    // Re-reads the rows and keeps the cursor inside them.
    void BuildSlots();
    // Acts on the highlighted row as confirm does: by mode, a screen to open
    // or a message. In new mode a row whose save does not read first has
    // that file renamed aside (the message says where), and the next
    // activation starts the franchise.
    SlotOutcome Activate();
    // The runId of the first used row of that slot, 0 when there is none.
    int RunIdForSlot(int slot) const;

    bool continueMode() const { return continueMode_; }
    const std::vector<FranchiseSlotRow>& slots() const { return slots_; }
    int slotCount() const { return slotCount_; }
    int cursor() const { return cursor_; }
    const std::string& message() const { return message_; }
    bool confirmDelete() const { return confirmDelete_; }
    int pendingDeleteSlot() const { return pendingDeleteSlot_; }

private:
    void CloseQuestion();
    void Move(int step);
    void Ask();
    void Delete();
    // False when the press ends here (the file was renamed, or could not be).
    bool SetAsideUnreadable(FranchiseSlotRow& row);

    bool continueMode_;
    RowReader readRows_;
    SlotRemover removeSlot_;
    RunPurger purgeRun_;
    FileSetAside setAside_;
    std::vector<FranchiseSlotRow> slots_;
    int slotCount_ = 0;
    int cursor_ = 0;
    std::string message_;
    bool confirmDelete_ = false;
    int pendingDeleteSlot_ = 0;
};

// The texts of the screen.
inline constexpr const char* kSlotDeleteQuestion = "DELETE THIS FRANCHISE?  A YES  B/Y NO";
inline constexpr const char* kSlotNoSave = "NO SAVE IN THIS SLOT";
inline constexpr const char* kSlotInUse = "SLOT IN USE - Y DELETE";
inline constexpr const char* kSlotDeleteFailed = "DELETE FAILED";
inline constexpr const char* kSlotDeleted = "FRANCHISE DELETED";
// An unreadable save renamed aside: this, its new file name, then kSlotKeptAsideStart.
inline constexpr const char* kSlotKeptAside = "UNREADABLE SAVE KEPT AS ";
inline constexpr const char* kSlotKeptAsideStart = " - A STARTS";
inline constexpr const char* kSlotSetAsideFailed = "UNREADABLE SAVE COULD NOT BE MOVED ASIDE";

// A message as the player reads it: its button names ("A", "B/Y", "Y") as
// the legend family names them (keys on the keyboard).
std::string SlotMessageShown(const std::string& message, ui::PadBrand brand);
// The footer's hints: D-PAD MOVE, A LOAD (or START), Y DELETE, B BACK.
std::vector<std::string> SlotFooterHints(bool continueMode);
