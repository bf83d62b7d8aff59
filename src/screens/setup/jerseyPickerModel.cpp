// The jersey picker's steps and the preview cell rule.
#include "screens/setup/jerseyPickerModel.h"

#include <utility>

// Runs a two-step choice, home jersey then away jersey, as a small state machine fed one frame of
// buttons at a time. Handle moves one cursor shared by both steps and stores it as the current
// side's choice on confirm; the second confirm goes through HandOver, which writes both option
// texts into the config and returns a copy. Back undoes one step at a time. PreviewCellOf stands
// apart and is plain arithmetic on strip sizes.
JerseyPickerModel::JerseyPickerModel(ExhibitionConfig config) : config_(std::move(config)) {}

const std::string& JerseyPickerModel::SideClubId() const {
    return step_ == ChoosingAway ? config_.awayId : config_.homeId;
}

const std::string& JerseyPickerModel::SideClubName() const {
    return step_ == ChoosingAway ? config_.awayName : config_.homeName;
}

std::string JerseyPickerModel::Title() const {
    if (step_ == Done) return "READY";
    return SideClubName() + " - SELECT JERSEY";
}

std::string JerseyPickerModel::RowText(int option) const {
    if (option < 0 || static_cast<size_t>(option) >= options_.size()) return std::string();
    return (Highlighted(option) ? "> " : "  ") + options_[static_cast<size_t>(option)];
}

// Both choices must be set, as they index options_ unchecked; Handle gets here only after the away
// confirm.
JerseyOutcome JerseyPickerModel::HandOver() {
    config_.homeJersey = options_[static_cast<size_t>(homeChoice_)];
    config_.awayJersey = options_[static_cast<size_t>(awayChoice_)];
    JerseyOutcome out;
    out.kind = JerseyOutcome::Kind::Controls;
    out.config = config_;
    return out;
}

JerseyOutcome JerseyPickerModel::Handle(const FrameButtons& in) {
    JerseyOutcome out;
    if (in.quit) {
        out.kind = JerseyOutcome::Kind::Quit;
        return out;
    }
    const int n = static_cast<int>(options_.size());
    // Up and down together cancel out. Adding n - 1 keeps the remainder from going negative: up
    // from row 0 of 3 gives (0 + 2) % 3 = 2.
    if (in.up != in.down) cursor_ = in.up ? (cursor_ + n - 1) % n : (cursor_ + 1) % n;
    if (in.confirm) {
        switch (step_) {
            case ChoosingHome:
                homeChoice_ = cursor_;
                step_ = ChoosingAway;
                cursor_ = 0;
                if (in.back) {
                    // Both at once: the choice is taken back in the same frame.
                    step_ = ChoosingHome;
                    cursor_ = homeChoice_;
                    homeChoice_ = -1;
                }
                return out;
            case ChoosingAway:
                awayChoice_ = cursor_;
                step_ = Done;
                return HandOver();
            default:
                return HandOver();
        }
    }
    if (in.back) {
        switch (step_) {
            case ChoosingHome:
                out.kind = JerseyOutcome::Kind::TeamPicker;
                return out;
            case ChoosingAway:
                step_ = ChoosingHome;
                cursor_ = homeChoice_;
                homeChoice_ = -1;
                return out;
            default:
                step_ = ChoosingAway;
                cursor_ = 0;
                awayChoice_ = -1;
                return out;
        }
    }
    return out;
}

PreviewCell PreviewCellOf(int stripWidth, int stripHeight, int drawHeight) {
    PreviewCell cell;
    cell.drawHeight = drawHeight;
    if (stripHeight <= 0) {
        cell.srcWidth = stripWidth;
        cell.srcHeight = stripHeight;
        cell.drawWidth = drawHeight;
        return cell;
    }
    // Rounds to the nearest number of square cells: 250 by 64 gives 282 / 64 = 4 cells, each 62
    // wide, drawn 62 * 60 / 64 = 58 wide at height 60.
    int cells = (stripWidth + stripHeight / 2) / stripHeight;
    // A strip narrower than half its height rounds to 0, which would divide by zero below.
    if (cells < 1) cells = 1;
    cell.srcWidth = stripWidth / cells;
    cell.srcHeight = stripHeight;
    cell.drawWidth = cell.srcWidth * drawHeight / stripHeight;
    return cell;
}
