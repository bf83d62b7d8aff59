// What the controls picker knows and does, without a window: the people at
// the machine bind one device at a time to a side and a position, then start
// the match. Five steps (pick a device, a side, a position; remove a binding;
// ready), their titles and rows, and what one frame's buttons make of them.
#pragma once

#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "match/exhibitionConfig.h"
#include "match/rinkGeometry.h"

// "Keyboard" for device 0, "Controller n" for the n-th open controller.
std::string DeviceName(int device);

// The position label of a code: "Man", "Any", "LW" .. "G", else "??".
std::string PositionLabel(int code);

// A binding as one line: device name, " -> ", the side's abbreviation, " "
// and the position label.
std::string AssignmentLine(const PlayerSlot& slot, const ExhibitionConfig& config);

// The configuration a match starts from: the bindings, and the side markers
// "Keyboard" for a home side with a human (else "CPU"), "Controller" for an
// away side with one (else "CPU"). Markers, not device names: which device
// plays which skater is in the slots.
ExhibitionConfig ControlsMatchConfig(ExhibitionConfig config, const std::vector<PlayerSlot>& slots);

struct ControlsOutcome {
    enum class Kind { Nothing, Quit, JerseyPicker, Start };
    Kind kind = Kind::Nothing;
    ExhibitionConfig config;  // JerseyPicker and Start
    RinkType rink = RinkType::NorthAmerican;  // Start
};

class ControlsPickerModel {
public:
    enum Mode : int { SelectPlayer = 0, PickTeam = 1, PickPosition = 2, RemovePlayer = 3, Ready = 4 };

    // deviceCount: the keyboard plus the controllers open now; autoSwitch
    // preselects "Any" instead of "Man" when a position is picked.
    ControlsPickerModel(ExhibitionConfig config, int deviceCount, bool autoSwitch);

    ControlsOutcome Handle(const FrameButtons& input);

    // The title of the current step.
    std::string Title() const;
    // The rows of the current step. A device row of step 0 carries its
    // binding only while its device is at most openControllers (the keyboard
    // always can).
    std::vector<std::string> Rows(int openControllers) const;
    int RowCount() const;
    // One line per active binding, in list order.
    std::vector<std::string> AssignmentLines() const;
    bool AnyActive() const;

    const ExhibitionConfig& config() const { return config_; }
    int deviceCount() const { return deviceCount_; }
    const std::vector<PlayerSlot>& slots() const { return slots_; }
    int mode() const { return mode_; }
    int cursor() const { return cursor_; }
    int pendingDevice() const { return pendingDevice_; }
    bool pendingSide() const { return pendingSide_; }
    const std::vector<int>& positions() const { return positions_; }
    int defaultPosition() const { return defaultPosition_; }

private:
    const PlayerSlot* ActiveSlotOf(int device) const;
    std::vector<size_t> ActiveIndices() const;
    void Move(bool up, bool down);
    // True when the confirm started the match.
    bool Confirm(ControlsOutcome& out);
    void Back(ControlsOutcome& out);
    void AddPendingSlot();
    void Start(ControlsOutcome& out);

    ExhibitionConfig config_;
    int deviceCount_ = 1;
    std::vector<PlayerSlot> slots_;
    int mode_ = SelectPlayer;
    int cursor_ = 0;
    int pendingDevice_ = -1;
    bool pendingSide_ = true;
    std::vector<int> positions_{-2, -1, 0, 1, 2, 3, 4, 5};
    int defaultPosition_ = -2;
};
