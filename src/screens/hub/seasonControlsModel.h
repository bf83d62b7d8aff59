// What the pre-game setup knows and does, without a window: which device
// plays for which bench at which position, the jersey and the starting
// goalie of the user's club. Rows of devices that are not connected are
// remembered rather than lost, and devices may come and go while it is open;
// DONE writes the new bindings and choices back, BACK writes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/season.h"
#include "match/exhibitionConfig.h"
#include "ui/seasonArguments.h"

// One frame's presses, whether X is held (it removes a binding on its press
// edge as the model sees it), and the device count now: the open
// controllers plus the keyboard.
struct ControlsFrame {
    FrameButtons buttons;
    bool xHeld = false;
    int32_t deviceCount = 1;
};

struct ControlsFrameOutcome {
    bool quit = false;
    bool leave = false;  // pop: after DONE (written) or BACK (nothing written)
};

class SeasonControlsModel {
public:
    enum Column : int32_t { DeviceColumn = 0, TeamColumn = 1, PositionColumn = 2 };

    // deviceCount: the open controllers plus the keyboard; autoSwitch: a new
    // row's position is "Any" (on) or "Man" (off).
    SeasonControlsModel(PregameSetup setup, int32_t deviceCount, bool autoSwitch);

    ControlsFrameOutcome Handle(const ControlsFrame& frame);

    // Rows: the device rows, ADD PLAYER while there is room and a device,
    // then JERSEY, STARTING GOALIE and DONE.
    int rowCount() const;
    bool addRowVisible() const;
    int addRow() const;
    int jerseyRow() const;
    int starterRow() const;
    int doneRow() const;
    bool onSlotRow() const;
    bool onChoiceRow() const;

    static std::string DeviceLabel(int32_t device);
    static std::string PositionLabel(int32_t position);
    std::string TeamLabel(bool side) const;
    std::string JerseyLabel() const;
    std::string StarterLabel() const;
    // The notice line: the message, else the held-back count; empty for none.
    std::string NoticeLine() const;

    void AddPlayer();
    void CycleDevice(int row, int direction);
    void EditFocusedColumn(int direction);
    void CycleFocusedColumn();
    void EditChoiceRow(int direction);
    void RemoveFocused();
    void ClampCursor();

    void DropVanishedDevices();
    bool OfferReconnectedDevices();
    void RememberStored(const PlayerSlot& slot);
    void ForgetStored(int32_t device);
    std::vector<ClubSlot> MergeParkedRows(std::vector<ClubSlot> list) const;
    int32_t OfferedDeviceCount() const;
    int32_t HeldBackCount() const;
    // DONE: the new bindings and choices written back.
    void Commit();

    const std::string& clubName() const { return clubName_; }
    const SeasonPregameChoices& choices() const { return choices_; }
    const std::vector<ClubSlot>& remembered() const { return remembered_; }
    const std::vector<ClubSlot>& parked() const { return parked_; }
    const std::vector<PlayerSlot>& rows() const { return rows_; }
    int32_t deviceCount() const { return deviceCount_; }
    int cursor() const { return cursor_; }
    int column() const { return column_; }
    const std::string& message() const { return message_; }
    void SetCursor(int cursor) { cursor_ = cursor; }
    // X as it was held when the screen opened: holding it on does not remove.
    void SetRemoveHeld(bool held) { removeHeld_ = held; }

private:
    bool Connected(int32_t device) const { return device >= 0 && device < deviceCount_; }
    bool HeldByRow(int32_t device) const;
    bool Seat(const ClubSlot& binding);
    int32_t NewPosition() const { return autoSwitch_ ? -1 : -2; }

    std::string clubName_;
    std::vector<ClubSlot>* slotsOut_ = nullptr;
    SeasonPregameChoices choices_;
    SeasonPregameChoices* choicesOut_ = nullptr;
    std::vector<ClubSlot> remembered_;
    std::vector<PlayerSlot> rows_;
    int32_t deviceCount_ = 1;
    int cursor_ = 0;
    int column_ = DeviceColumn;
    std::string message_;
    std::vector<ClubSlot> parked_;
    bool removeHeld_ = false;
    bool autoSwitch_ = false;
};

// The layout of the rows on a screen of that height: the first row's y and
// the step between rows, given the small font's height (0: none loaded).
int ControlsRowsTop(int height, int fontHeight);
int ControlsRowPitch(int height, int fontHeight, int rowCount);
