// The pre-game setup's rows, edits, device bookkeeping and DONE.
#include "screens/hub/seasonControlsModel.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "franchise/season/clubSlotMerge.h"
#include "match/seatGrid.h"
#include "match/seating.h"
#include "match/slotTable.h"
#include "ui/textFormat.h"

namespace {

// Keeps the pre-game setup as a list of seat rows and turns a frame of buttons into edits on it.
// The constructor seats the saved bindings; Handle then brings the rows in line with the device
// count, moves the cursor and passes the press to the row under it. Three lists work together:
// rows_ is what the screen shows, remembered_ holds saved bindings by device, with or without a
// row, and parked_ holds those that found no seat at the start. Edits stay inside the model until
// Commit merges the three and writes through the out pointers.
constexpr size_t kMaxRows = kMaxPlayerSlots;
constexpr int kPositionCount = 8;  // -2 .. 5

// The % of a negative value is negative in C++, so adding `by` lifts it back into 0 .. by-1: -1 by
// 8 gives -1, then 7. `by` must be above zero.
int Modulo(int value, int by) { return ((value % by) + by) % by; }

}  // namespace

SeasonControlsModel::SeasonControlsModel(PregameSetup setup, int32_t deviceCount, bool autoSwitch)
    : clubName_(std::move(setup.clubName)),
      slotsOut_(setup.slotsOut),
      choices_(std::move(setup.choices)),
      choicesOut_(setup.choicesOut),
      remembered_(std::move(setup.slots)),
      deviceCount_(std::max(deviceCount, 1)),
      autoSwitch_(autoSwitch) {
    for (const ClubSlot& binding : remembered_) {
        // A device that is not connected stays remembered and is held back.
        if (!Connected(binding.device)) continue;
        // A connected binding that finds no seat is set aside here, and Commit puts it back unless
        // a row has taken its device.
        if (!Seat(binding)) parked_.push_back(binding);
    }
    // A setup confirmed earlier with no bindings opens without rows. In other cases with no active
    // row, even when saved bindings wait for their devices, one is seated: the first pad if there
    // is one, else the keyboard.
    if (choices_.configured && remembered_.empty()) return;
    if (std::none_of(rows_.begin(), rows_.end(), [](const PlayerSlot& r) { return r.active == 1; }))
        Seat(ClubSlot{deviceCount_ > 1 ? 1 : 0, true, NewPosition()});
}

bool SeasonControlsModel::Seat(const ClubSlot& binding) {
    return rink::SeatPlayer(rows_, PlayerSlot{binding.device, binding.bench, binding.position, 1, -1});
}

bool SeasonControlsModel::HeldByRow(int32_t device) const { return rink::DeviceInUse(rows_, device); }

// The last three rows are fixed and the ones above them shift. With two rows seated and three
// devices, ADD PLAYER is 2, JERSEY 3, STARTING GOALIE 4 and DONE 5, six in all.
int SeasonControlsModel::rowCount() const { return static_cast<int>(rows_.size()) + (addRowVisible() ? 1 : 0) + 3; }
bool SeasonControlsModel::addRowVisible() const {
    const auto n = static_cast<int32_t>(rows_.size());
    return n < deviceCount_ && rows_.size() < kMaxRows;
}
// The -1 of a hidden row matches no cursor kept in range, so Handle's confirm test needs no
// separate visibility check.
int SeasonControlsModel::addRow() const { return addRowVisible() ? static_cast<int>(rows_.size()) : -1; }
int SeasonControlsModel::jerseyRow() const { return static_cast<int>(rows_.size()) + (addRowVisible() ? 1 : 0); }
int SeasonControlsModel::starterRow() const { return jerseyRow() + 1; }
int SeasonControlsModel::doneRow() const { return jerseyRow() + 2; }
bool SeasonControlsModel::onSlotRow() const { return cursor_ >= 0 && cursor_ < static_cast<int>(rows_.size()); }
bool SeasonControlsModel::onChoiceRow() const { return cursor_ == jerseyRow() || cursor_ == starterRow(); }

std::string SeasonControlsModel::DeviceLabel(int32_t device) {
    return device == 0 ? "KEYBOARD" : "PAD " + std::to_string(device);
}

std::string SeasonControlsModel::PositionLabel(int32_t position) { return rink::SeatPositionText(position); }

std::string SeasonControlsModel::TeamLabel(bool side) const { return side ? clubName_ : "OPPONENT"; }

std::string SeasonControlsModel::JerseyLabel() const {
    if (choices_.jersey.empty()) return "AUTO (BY SIDE)";
    std::string upper = choices_.jersey;
    // std::toupper is undefined for a negative char, hence the cast for letters outside ASCII.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string SeasonControlsModel::StarterLabel() const {
    const int32_t s = choices_.starter;
    // An index outside the labels reads as automatic, and EditChoiceRow treats it the same way.
    if (s >= 0 && static_cast<size_t>(s) < choices_.goalieLabels.size()) return choices_.goalieLabels[static_cast<size_t>(s)];
    return "AUTO (BY FORM)";
}

std::string SeasonControlsModel::NoticeLine() const {
    if (!message_.empty()) return message_;
    const int32_t k = HeldBackCount();
    if (k <= 0) return "";
    return std::to_string(k) + (k == 1 ? " SAVED PLAYER KEPT -- DEVICE NOT CONNECTED"
                                       : " SAVED PLAYERS KEPT -- DEVICES NOT CONNECTED");
}

// The order matters: devices are settled before the cursor moves, because rows may come or go, and
// the cursor moves before the press is acted on, so down and confirm in one frame confirm the row
// just reached.
ControlsFrameOutcome SeasonControlsModel::Handle(const ControlsFrame& frame) {
    ControlsFrameOutcome out;
    if (frame.buttons.quit) {
        out.quit = true;
        return out;
    }
    const int32_t count = std::max(frame.deviceCount, 1);
    if (count != deviceCount_) {
        const bool grew = count > deviceCount_;
        deviceCount_ = count;
        // deviceCount_ is already the new count here, which both calls test against. Dropping goes
        // first, so a seat freed by a lost device can be offered to a remembered one.
        DropVanishedDevices();
        if (!OfferReconnectedDevices() && grew) message_ = "DEVICE CONNECTED";
    }
    const bool removePress = frame.xHeld && !removeHeld_;
    // Updated ahead of the returns below, so an X first pressed on another row counts as held and
    // does not remove a player once the cursor reaches one.
    removeHeld_ = frame.xHeld;
    const int rows = rowCount();
    if (frame.buttons.up) cursor_ = Modulo(cursor_ + rows - 1, rows);
    if (frame.buttons.down) cursor_ = Modulo(cursor_ + 1, rows);
    if (frame.buttons.back) {
        out.leave = true;
        return out;
    }
    if (frame.buttons.confirm && cursor_ == addRow()) {
        AddPlayer();
        return out;
    }
    if (frame.buttons.confirm && cursor_ == doneRow()) {
        Commit();
        out.leave = true;
        return out;
    }
    if (onChoiceRow()) {
        EditChoiceRow((frame.buttons.right ? 1 : 0) - (frame.buttons.left ? 1 : 0));
        return out;
    }
    if (!onSlotRow()) return out;
    // The column changes before the edit, so Y and right in one frame edit the new column.
    if (frame.buttons.y) CycleFocusedColumn();
    if (frame.buttons.right && !frame.buttons.left) EditFocusedColumn(1);
    if (frame.buttons.left && !frame.buttons.right) EditFocusedColumn(-1);
    if (removePress) RemoveFocused();
    return out;
}

// Pads are tried in order and the keyboard last: with three devices that is 1, 2, 0. The first
// free one that PlaceRow accepts gets a row on the user's bench, and a refused one passes the turn
// to the next.
void SeasonControlsModel::AddPlayer() {
    std::vector<int32_t> candidates;
    for (int32_t d = 1; d < deviceCount_; ++d) candidates.push_back(d);
    candidates.push_back(0);
    for (int32_t device : candidates) {
        if (HeldByRow(device) || rink::ActiveRowsOn(rows_, true) >= kMaxSlotsPerSide) continue;
        if (rink::PlaceRow(rows_, PlayerSlot{device, true, NewPosition(), 1, -1}) < 0) continue;
        message_.clear();
        ClampCursor();
        return;
    }
    message_ = "NO DEVICES LEFT";
}

void SeasonControlsModel::CycleDevice(int row, int direction) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    if (deviceCount_ < 2) {
        message_ = "NO OTHER DEVICE";
        return;
    }
    PlayerSlot& slot = rows_[static_cast<size_t>(row)];
    const int32_t old = slot.device;
    // Starts one step away and stops before coming round to the row's own device: with four
    // devices, device 3 going right tries 0, 1, 2. If other rows hold them all, the row keeps its
    // device.
    for (int32_t k = 1; k < deviceCount_; ++k) {
        const int32_t candidate = Modulo(old + k * direction, deviceCount_);
        bool taken = false;
        for (size_t i = 0; i < rows_.size(); ++i)
            if (static_cast<int>(i) != row && rows_[i].active != 0 && rows_[i].device == candidate) taken = true;
        if (taken) continue;
        if (slot.active == 1) {
            slot.device = candidate;
            // The old device is now connected but without a row. Were its binding kept, the next
            // change of device count could seat it again, and OfferedDeviceCount would fall to it.
            ForgetStored(old);
        }
        message_.clear();
        return;
    }
    message_ = "DEVICE IN USE";
}

void SeasonControlsModel::EditFocusedColumn(int direction) {
    if (!onSlotRow()) return;
    const size_t at = static_cast<size_t>(cursor_);
    PlayerSlot& slot = rows_[at];
    switch (column_) {
        case DeviceColumn:
            CycleDevice(cursor_, direction);
            return;
        case TeamColumn: {
            const bool other = !slot.home;
            int onOther = 0;
            for (size_t i = 0; i < rows_.size(); ++i)
                if (i != at && rows_[i].active != 0 && rows_[i].home == other) ++onOther;
            // A player changes bench with the position unchanged, so that position must be free on
            // the other side. Both checks leave out the row itself.
            if (slot.active == 0 || rink::PositionHeld(rows_, other, slot.position, at) ||
                onOther >= kMaxSlotsPerSide) {
                message_ = "NO ROOM ON THAT BENCH";
                return;
            }
            slot.home = other;
            message_.clear();
            return;
        }
        case PositionColumn: {
            // Codes -2 .. 5 are shifted to 0 .. 7 for the wrap and back again: 5 going right is 7
            // + 1, wraps to 0 and becomes -2. A code outside the range starts from -2.
            const int base = slot.position >= -2 && slot.position <= 5 ? slot.position + 2 : 0;
            const int32_t code = Modulo(base + direction, kPositionCount) - 2;
            if (slot.active == 0 || rink::PositionHeld(rows_, slot.home, code, at)) {
                message_ = "POSITION CLAIMED";
                return;
            }
            slot.position = code;
            message_.clear();
            return;
        }
    }
}

void SeasonControlsModel::CycleFocusedColumn() { column_ = (column_ + 1) % 3; }

void SeasonControlsModel::EditChoiceRow(int direction) {
    if (direction == 0) return;
    message_.clear();
    if (cursor_ == jerseyRow()) {
        const std::vector<std::string>& options = choices_.jerseyOptions;
        if (options.empty()) {
            choices_.jersey.clear();
            return;
        }
        const int m = static_cast<int>(options.size());
        // Entry 0 is the automatic jersey and the options follow from 1; a saved jersey that is
        // not on offer counts as 0. With three options, right from the third goes 3 + 1, wraps to
        // 0 and clears the name.
        int current = 0;
        for (int i = 0; i < m; ++i)
            if (options[static_cast<size_t>(i)] == choices_.jersey) current = i + 1;
        const int next = Modulo(current + direction, m + 1);
        choices_.jersey = next == 0 ? std::string() : options[static_cast<size_t>(next - 1)];
    } else if (cursor_ == starterRow()) {
        const int g = static_cast<int>(choices_.goalieLabels.size());
        const int32_t s = choices_.starter;
        const int current = s >= 0 && s < g ? s + 1 : 0;
        // The stored index is one below the menu entry, so automatic is -1. With two goalies,
        // right from index 1 goes from entry 2 to 0 and stores -1; with none it stays -1.
        choices_.starter = Modulo(current + direction, g + 1) - 1;
    }
}

void SeasonControlsModel::RemoveFocused() {
    if (!onSlotRow()) return;
    const size_t at = static_cast<size_t>(cursor_);
    // Must come before the erase, which invalidates the row it reads. Without it
    // OfferReconnectedDevices could bring the removed player back.
    ForgetStored(rows_[at].device);
    if (rows_[at].active != 0) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(at));
    ClampCursor();
    message_.clear();
}

void SeasonControlsModel::ClampCursor() {
    if (cursor_ < 0) cursor_ = 0;
    // rowCount() is at least 3, so the last row is a valid place even with no players.
    if (cursor_ >= rowCount()) cursor_ = rowCount() - 1;
}

void SeasonControlsModel::DropVanishedDevices() {
    bool found = false;
    // Runs from the back so that an erase does not shift rows still to be visited. With the count
    // down to 2, devices 2 and up go.
    for (size_t i = rows_.size(); i-- > 0;) {
        if (rows_[i].device < deviceCount_) continue;
        found = true;
        // Saves the row as edited, not as first loaded, so a reconnected device gets its latest
        // bench and position.
        RememberStored(rows_[i]);
        if (rows_[i].active != 0) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!found) return;
    message_ = "DEVICE DISCONNECTED";
    ClampCursor();
}

bool SeasonControlsModel::OfferReconnectedDevices() {
    bool seated = false;
    for (const ClubSlot& binding : remembered_) {
        if (!Connected(binding.device) || HeldByRow(binding.device)) continue;
        // A binding whose seat is taken stays in remembered_ and gets another try at the next
        // change of device count.
        if (Seat(binding)) seated = true;
    }
    if (!seated) return false;
    message_ = "SAVED PLAYER RESTORED";
    ClampCursor();
    return true;
}

void SeasonControlsModel::RememberStored(const PlayerSlot& slot) {
    for (ClubSlot& binding : remembered_) {
        // Updating in place keeps one entry for the device; a second would be offered as another
        // player.
        if (binding.device != slot.device) continue;
        binding.bench = slot.home;
        binding.position = slot.position;
        return;
    }
    remembered_.push_back(ClubSlot{slot.device, slot.home, slot.position});
}

void SeasonControlsModel::ForgetStored(int32_t device) {
    remembered_.erase(std::remove_if(remembered_.begin(), remembered_.end(),
                                     [device](const ClubSlot& b) { return b.device == device; }),
                      remembered_.end());
}

// A row's binding wins over a parked one for the same device, so the result gains no second entry
// for it.
std::vector<ClubSlot> SeasonControlsModel::MergeParkedRows(std::vector<ClubSlot> list) const {
    for (const ClubSlot& binding : parked_) {
        const bool held = std::any_of(list.begin(), list.end(),
                                      [&binding](const ClubSlot& b) { return b.device == binding.device; });
        if (!held) list.push_back(binding);
    }
    return list;
}

// The lowest connected device that has a saved binding but no row, or the whole count if there is
// none. With four devices and an unseated binding on 2 the answer is 2, so Commit's merge leaves
// devices 2 and up as saved.
int32_t SeasonControlsModel::OfferedDeviceCount() const {
    int32_t lowest = deviceCount_;
    for (const ClubSlot& binding : remembered_)
        if (Connected(binding.device) && !HeldByRow(binding.device)) lowest = std::min(lowest, binding.device);
    return lowest;
}

int32_t SeasonControlsModel::HeldBackCount() const {
    int32_t count = 0;
    for (const ClubSlot& binding : remembered_)
        if (!Connected(binding.device) && !HeldByRow(binding.device)) ++count;
    return count;
}

void SeasonControlsModel::Commit() {
    const int32_t offered = OfferedDeviceCount();
    std::vector<ClubSlot> current;
    for (const PlayerSlot& row : rows_)
        if (row.active != 0) current.push_back(ClubSlot{row.device, row.home, row.position});
    current = MergeParkedRows(std::move(current));
    // The same merge a match's seats go through when it hands them back: the
    // devices below `offered` take the rows' bindings, the others keep theirs.
    std::vector<ClubSlot> result = MergeClubSlots(remembered_, current, offered);
    if (slotsOut_ != nullptr) *slotsOut_ = std::move(result);
    if (choicesOut_ != nullptr) {
        // Just the picks are copied; the option lists at the destination stay as they are. The
        // configured flag lets a later setup open with no rows if none were left.
        choicesOut_->jersey = choices_.jersey;
        choicesOut_->starter = choices_.starter;
        choicesOut_->configured = true;
    }
}

int ControlsRowsTop(int height, int fontHeight) {
    const int font = fontHeight > 0 ? fontHeight : ui::Scaled(42, height);
    // Leaves space for the title, then the club name and the column headers at one font height
    // each. On a height of 720 the rows start at 240 unless that block reaches lower.
    return std::max(height / 3, height / 14 + ui::Scaled(62, height) + 2 * font);
}

int ControlsRowPitch(int height, int fontHeight, int rowCount) {
    const int font = fontHeight > 0 ? fontHeight : ui::Scaled(42, height);
    const int q = (height - ControlsRowsTop(height, fontHeight) - ui::Scaled(84, height)) / std::max(rowCount, 1);
    const int design = ui::Scaled(42, height);
    // The design step is used while it is below the row's share of the space. Otherwise rows close
    // up to that share, but not below the font height: a share of 30 with a 34 pixel font gives
    // 34.
    return design < q ? design : std::max(q, font);
}
