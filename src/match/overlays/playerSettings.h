// The player settings panel without a renderer: the keys it reads, its five
// refusal messages and the texts and tones of each line it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"

class RinkModel;
struct MatchScreenModel;

namespace rink {

// One frame of the panel's keys: the presses, and BURST held (the input
// record has no edge for it).
struct PlayerSettingsKeys : FrameButtons {
    bool burstHeld = false;
};

inline constexpr const char* kPsetNoOtherDevice = "NO OTHER DEVICE";
inline constexpr const char* kPsetDeviceInUse = "DEVICE IN USE";
inline constexpr const char* kPsetNoRoomOnBench = "NO ROOM ON THAT BENCH";
inline constexpr const char* kPsetPositionClaimed = "POSITION CLAIMED";
inline constexpr const char* kPsetNoDevicesLeft = "NO DEVICES LEFT";

inline constexpr const char* kPsetLegend = "Y COLUMN  X REMOVE  D-PAD L/R EDIT  A ADD  B BACK";

enum class PsetTone : std::int32_t {
    Plain = 0,    // light grey
    Cursor = 1,   // gold
    Pending = 2,  // light blue
    Dim = 3,      // grey
    Error = 4,    // red
};

// One player row: its four cells, already prefixed and wrapped.
struct PsetRowView {
    std::string player;    // "> P1" or "  P1"
    std::string device;    // "KEYBOARD" or "PAD n"
    std::string team;      // the bench's club label
    std::string position;  // "LW" .. "Any", with " *" while a change waits
    bool cursor = false;
    bool pending = false;  // the position cell differs from the current one
};

struct PsetNote {
    std::string text;
    PsetTone tone = PsetTone::Dim;
};

struct PlayerSettingsView {
    std::vector<PsetRowView> rows;
    bool addRow = false;        // the ADD PLAYER row is shown
    bool addCursor = false;     // ... and the cursor is on it
    std::string addText;        // "> ADD PLAYER" or "  ADD PLAYER"
    std::int32_t column = 0;    // the focused column: 0 device, 1 team, 2 position
    std::vector<PsetNote> notes;  // from three rows above the bottom, one a row
};

// Where the panel's lines go on a window, in window pixels.
struct PlayerSettingsLayout {
    std::int32_t rowHeight = 26;  // 26, or height / 24 above 647 pixels
    std::int32_t titleCentreY = 0;
    std::int32_t legendY = 0;     // one row below the title's centre
    std::int32_t headerY = 0;     // one row above the first player row
    std::int32_t firstRowY = 0;   // max(height / 6 + 3 rows, height / 3)
    std::int32_t columnX[4] = {0, 0, 0, 0};  // PLAYER, DEVICE, TEAM, POSITION
    std::int32_t notesY = 0;      // three rows above the bottom
};

PlayerSettingsLayout PlayerSettingsLayoutFor(int width, int height);

// "KEYBOARD" for device 0, "PAD n" for controller n.
std::string PsetDeviceText(std::int32_t device);

PlayerSettingsView BuildPlayerSettingsView(const MatchScreenModel& screen, const RinkModel& match);

// The table indexes of the rows of the people at this machine (the active
// local rows), in table order.
std::vector<int> PsetRows(const RinkModel& match);
// The cursor index of the ADD PLAYER row, -1 while it is not shown.
int PsetAddRow(const RinkModel& match);
// The local rows plus the ADD PLAYER row when shown.
int PsetRowCount(const RinkModel& match);

// Opening: the cursor at the top; without the slot table, rows are made for
// the human sides so that they can be edited.
void OpenPlayerSettings(MatchScreenModel& screen, RinkModel& match);
void ApplyPlayerSettingsKeys(MatchScreenModel& screen, RinkModel& match, const PlayerSettingsKeys& keys);
// Applies the table (the slot table or back to one human) and closes.
void ClosePlayerSettings(MatchScreenModel& screen, RinkModel& match);
// The table index of the cursor's row; -1 on the ADD PLAYER row.
int PsetFocusedSlot(const MatchScreenModel& screen, const RinkModel& match);
void PsetAddPlayer(MatchScreenModel& screen, RinkModel& match);
void PsetRemoveFocused(MatchScreenModel& screen, RinkModel& match);
// delta steps the focused row's cell of the focused column.
void PsetEditColumn(MatchScreenModel& screen, RinkModel& match, int delta);
// What closing compares with: the rows as shown on opening.
void PsetSeedSnapshot(MatchScreenModel& screen, const RinkModel& match);
// The table differs from the snapshot in rows, devices, benches, active
// rows or shown positions.
bool PsetChanged(const MatchScreenModel& screen, const RinkModel& match);

}  // namespace rink
