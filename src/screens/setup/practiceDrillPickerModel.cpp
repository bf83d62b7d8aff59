// The practice drills, their grid and the drill picker's frame input.
#include "screens/setup/practiceDrillPickerModel.h"

#include <algorithm>
#include <utility>

#include "match/art/jerseyClash.h"
#include "match/rinkChoice.h"
#include "ui/textFormat.h"

// Holds the fixed list of drills, lays it out as a grid and turns one frame's buttons into a move,
// a way back or a drill to start. The model copies the list once, derives columns and rows from
// its length and the screen width, and after construction changes nothing but the highlighted
// index. A confirm runs the stored clubs through DrillStartConfig and returns the finished
// configuration with the rink for its home club.
const std::vector<DrillItem>& PracticeDrills() {
    static const std::vector<DrillItem> drills{
        {1, "Shooting", "You vs. the goalie. Tracks shots, goals, save%."},
        {2, "2-on-1 Defense", "Defend a 2-on-1 rush. Gap control + coverage."},
        {3, "Breakout", "Break the puck out of your zone under a forecheck."},
        {4, "1-on-1", "One attacker, you back as the lone defender."},
        {5, "Free Skate", "Open ice, no opponents. Skate around with the puck."},
        {6, "Passing", "3-on-2 zone entry. Practice passing + receiver positioning."},
        {7, "Power Play", "5-on-4 PP vs. CPU penalty kill. Work the umbrella."},
        {8, "Penalty Kill", "4-on-5 PK vs. CPU power play. Defend the diamond."},
        {9, "Goalie", "Control the goalie. Face a stream of CPU shooters."},
    };
    return drills;
}

int DrillGridCols(int drillCount, int width) { return drillCount > 4 && width >= 900 ? 2 : 1; }

// Two columns take half the drills rounded up: 9 drills give 5 rows, and the second column holds
// the other 4.
int DrillGridRows(int drillCount, int columns) { return columns >= 2 ? (drillCount + 1) / 2 : drillCount; }

ExhibitionConfig DrillStartConfig(ExhibitionConfig config, int drillId) {
    config.drill = drillId;
    config.homeControl = "Keyboard";
    config.awayControl = kControlCpu;
    // The home jersey is settled first because the clash test below compares the visitors with it.
    if (config.homeJersey.empty()) config.homeJersey = "Home";
    // Dressed here, the visitors give way when they would look like the hosts.
    if (config.awayJersey.empty())
        config.awayJersey = rink::JerseyAvoidingClash(false, config.awayId, "Away", config.homeId, config.homeJersey);
    return config;
}

std::vector<std::string> DrillDescriptionLines(const std::string& description, int width,
                                               const std::function<int(const std::string&)>& measure) {
    auto m = [&](const std::string& s) { return measure ? measure(s) : 0; };
    std::vector<std::string> lines = ui::WrapWords(description, width, m);
    // Lines after the third are dropped; the joined text is cut to the width, so the result never
    // exceeds two lines.
    if (lines.size() >= 3) lines = {lines[0], ui::FitWidth(lines[1] + " " + lines[2], width, m)};
    return lines;
}

PracticeDrillPickerModel::PracticeDrillPickerModel(ExhibitionConfig config, int width)
    : config_(std::move(config)), drills_(PracticeDrills()), width_(width) {
    drillCount_ = static_cast<int>(drills_.size());
    selected_ = drillCount_ == 0 ? 0 : std::clamp(selected_, 0, drillCount_ - 1);
}

// Moves are applied before confirm, so a press of both starts the drill just reached; back wins
// over confirm.
DrillOutcome PracticeDrillPickerModel::Handle(const FrameButtons& in) {
    DrillOutcome out;
    if (in.quit) {
        out.kind = DrillOutcome::Kind::Quit;
        return out;
    }
    const int n = drillCount_;
    if (n > 0) {
        if (in.up) selected_ = (selected_ - 1 + n) % n;
        if (in.down) selected_ = (selected_ + 1) % n;
        if (columns() == 2) {
            const int r = rows();
            if (in.right) selected_ = (selected_ + r) % n;
            else if (in.left) selected_ = ((selected_ - r) % n + n) % n;
        }
    }
    if (in.back) {
        out.kind = DrillOutcome::Kind::Back;
        return out;
    }
    if (in.confirm && n > 0) {
        out.kind = DrillOutcome::Kind::Start;
        out.config = DrillStartConfig(config_, drills_[static_cast<size_t>(selected_)].id);
        out.rink = RinkTypeForHome(out.config.homeId);
    }
    return out;
}
