// The controls picker's steps: rows and titles, the cursor, confirm and back
// in their order, seating a binding and the configuration the match starts from.
#include "screens/setup/controlsPickerModel.h"

#include <algorithm>
#include <utility>

#include "match/rinkChoice.h"
#include "match/seatGrid.h"
#include "match/seating.h"

// Turns one frame of buttons at a time into a walk through binding devices to a side and a
// position, and reports an outcome for the caller to act on. Handle moves the cursor, then lets
// Confirm and Back change mode_; the steps share one cursor_, so it is set afresh whenever a step
// with selectable rows is entered. A choice in progress waits in pendingDevice_ and pendingSide_
// until a position is confirmed, and only then is it offered to slots_. Rows, RowCount and Confirm
// each spell out the same row order, so a change to one needs the others.
std::string DeviceName(int device) {
    if (device == 0) return "Keyboard";
    return "Controller " + std::to_string(device);
}

std::string PositionLabel(int code) { return rink::SeatPositionText(code); }

std::string AssignmentLine(const PlayerSlot& slot, const ExhibitionConfig& config) {
    return DeviceName(slot.device) + " -> " + (slot.home ? config.homeAbbr : config.awayAbbr) + " " +
           PositionLabel(slot.position);
}

// Works on its own copy of config, so the model's config_ stays as it was constructed. One active
// home slot on device 2 gives the home marker "Keyboard" and the away marker kControlCpu; the
// device number plays no part.
ExhibitionConfig ControlsMatchConfig(ExhibitionConfig config, const std::vector<PlayerSlot>& slots) {
    config.slots = slots;
    bool home = false;
    bool away = false;
    for (const PlayerSlot& s : slots) {
        if (s.active != 1) continue;
        (s.home ? home : away) = true;
    }
    config.homeControl = home ? "Keyboard" : kControlCpu;
    config.awayControl = away ? "Controller" : kControlCpu;
    return config;
}

// The count is clamped to at least 1, so the keyboard row exists whatever is passed in.
ControlsPickerModel::ControlsPickerModel(ExhibitionConfig config, int deviceCount, bool autoSwitch)
    : config_(std::move(config)), deviceCount_(std::max(1, deviceCount)), defaultPosition_(autoSwitch ? -1 : -2) {}

// The pointer leads into slots_ and holds only until that list next changes, so use it at once.
// Null means the device has no active binding.
const PlayerSlot* ControlsPickerModel::ActiveSlotOf(int device) const {
    for (const PlayerSlot& s : slots_)
        if (s.active == 1 && s.device == device) return &s;
    return nullptr;
}

// Maps rows of the remove step back to places in slots_. With active values 1, 0, 1 the result is
// {0, 2}, so cursor 1 means slots_[2].
std::vector<size_t> ControlsPickerModel::ActiveIndices() const {
    std::vector<size_t> out;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].active == 1) out.push_back(i);
    return out;
}

bool ControlsPickerModel::AnyActive() const {
    return std::any_of(slots_.begin(), slots_.end(), [](const PlayerSlot& s) { return s.active == 1; });
}

std::string ControlsPickerModel::Title() const {
    switch (mode_) {
        case SelectPlayer: return "SELECT PLAYER";
        case PickTeam: return DeviceName(pendingDevice_) + " - PICK TEAM";
        case PickPosition: return DeviceName(pendingDevice_) + " - PICK POSITION";
        case RemovePlayer: return "REMOVE PLAYER";
        default: return "READY";
    }
}

std::vector<std::string> ControlsPickerModel::Rows(int openControllers) const {
    std::vector<std::string> rows;
    switch (mode_) {
        case SelectPlayer: {
            const bool any = AnyActive();
            for (int d = 0; d < deviceCount_; ++d) {
                std::string row = DeviceName(d);
                const PlayerSlot* s = ActiveSlotOf(d);
                // With openControllers at 1, devices 0 and 1 can show their binding while a bound
                // device 2 shows its bare name; Confirm still counts it as bound.
                if (s != nullptr && d <= openControllers) {
                    row = AssignmentLine(*s, config_);
                }
                rows.push_back(std::move(row));
            }
            rows.push_back(any ? "Start Game" : "Start Game (need 1+ player)");
            if (any) rows.push_back("Remove Player");
            break;
        }
        case PickTeam:
            rows.push_back("Home (" + config_.homeName + ")");
            rows.push_back("Away (" + config_.awayName + ")");
            break;
        case PickPosition:
            for (int p : positions_) rows.push_back(PositionLabel(p));
            break;
        case RemovePlayer:
            rows = AssignmentLines();
            break;
        default:
            rows.push_back("Starting...");
            break;
    }
    return rows;
}

int ControlsPickerModel::RowCount() const {
    switch (mode_) {
        // Device rows, then the start row, then the remove row if something is bound: 3 devices
        // with a binding make 5, without one 4.
        case SelectPlayer: return deviceCount_ + 1 + (AnyActive() ? 1 : 0);
        case PickTeam: return 2;
        case PickPosition: return static_cast<int>(positions_.size());
        case RemovePlayer: return static_cast<int>(ActiveIndices().size());
        default: return 0;  // the ready step does not move
    }
}

std::vector<std::string> ControlsPickerModel::AssignmentLines() const {
    std::vector<std::string> lines;
    for (const PlayerSlot& s : slots_)
        if (s.active == 1) lines.push_back(AssignmentLine(s, config_));
    return lines;
}

ControlsOutcome ControlsPickerModel::Handle(const FrameButtons& in) {
    ControlsOutcome out;
    if (in.quit) {
        out.kind = ControlsOutcome::Kind::Quit;
        return out;
    }
    // Moving comes before confirming, so a confirm in the same frame takes the row just moved to.
    Move(in.up, in.down);
    // A back in the same frame acts on the step the confirm led to, unless
    // the confirm already left for the match.
    if (in.confirm && Confirm(out)) return out;
    if (in.back) Back(out);
    return out;
}

void ControlsPickerModel::Move(bool up, bool down) {
    if (up == down) return;  // none, or both cancelling out
    const int n = RowCount();
    // An empty step would otherwise divide by zero in the modulo below.
    if (n <= 0) return;
    // Wraps at both ends: with 4 rows, up from 0 gives (0 + 3) % 4 = 3. Adding n first keeps the
    // left side from going negative.
    cursor_ = up ? (cursor_ + n - 1) % n : (cursor_ + 1) % n;
}

bool ControlsPickerModel::Confirm(ControlsOutcome& out) {
    switch (mode_) {
        case SelectPlayer:
            // With 2 devices, cursors 0 and 1 are devices, 2 is the start row and 3 the remove
            // row.
            if (cursor_ < deviceCount_) {
                if (ActiveSlotOf(cursor_) != nullptr) return false;  // remove it first
                pendingDevice_ = cursor_;
                mode_ = PickTeam;
                cursor_ = 0;
            } else if (cursor_ == deviceCount_) {
                if (!AnyActive()) return false;
                mode_ = Ready;
                Start(out);
                return true;
            } else {
                if (AnyActive()) mode_ = RemovePlayer;
                cursor_ = 0;
            }
            return false;
        case PickTeam:
            pendingSide_ = cursor_ == 0;
            mode_ = PickPosition;
            {
                // The cursor is an index into positions_, not a code: the default -1 sits at index
                // 1, and -2 at index 0.
                const auto it = std::find(positions_.begin(), positions_.end(), defaultPosition_);
                cursor_ = it == positions_.end() ? 0 : static_cast<int>(it - positions_.begin());
            }
            return false;
        case PickPosition:
            // Must run before the resets below, since it reads both cursor_ and pendingDevice_.
            AddPendingSlot();  // refused or not, back to the device list
            mode_ = SelectPlayer;
            cursor_ = 0;
            pendingDevice_ = -1;
            return false;
        case RemovePlayer: {
            const std::vector<size_t> active = ActiveIndices();
            if (cursor_ >= 0 && static_cast<size_t>(cursor_) < active.size())
                slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(active[static_cast<size_t>(cursor_)]));
            mode_ = SelectPlayer;
            cursor_ = 0;
            return false;
        }
        // Reached in Ready, where a further confirm fills in the start outcome again.
        default:
            Start(out);
            return true;
    }
}

void ControlsPickerModel::Back(ControlsOutcome& out) {
    switch (mode_) {
        case SelectPlayer:
            // The bindings made here are dropped; the jerseys travel back.
            out.kind = ControlsOutcome::Kind::JerseyPicker;
            out.config = config_;
            return;
        case PickPosition:
            mode_ = PickTeam;
            cursor_ = 0;
            return;
        // Picking a team, removing and Ready all return to the device list with the bindings
        // untouched.
        default:
            mode_ = SelectPlayer;
            cursor_ = 0;
            return;
    }
}

void ControlsPickerModel::AddPendingSlot() {
    // Checks for negatives before the cast, because a negative cursor would turn into a huge
    // size_t.
    if (pendingDevice_ < 0 || cursor_ < 0 || static_cast<size_t>(cursor_) >= positions_.size()) return;
    const PlayerSlot entry{pendingDevice_, pendingSide_, positions_[static_cast<size_t>(cursor_)], 1, -1};
    rink::SeatPlayer(slots_, entry);  // a refusal shows nothing
}

void ControlsPickerModel::Start(ControlsOutcome& out) {
    out.kind = ControlsOutcome::Kind::Start;
    out.config = ControlsMatchConfig(config_, slots_);
    out.rink = RinkTypeForHome(config_.homeId);
}
