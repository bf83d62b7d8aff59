// What the practice drill picker knows and does, without a window: the nine
// drills, their grid of tiles, the highlighted drill and what one frame's
// buttons make of it: back to the team picker, or a drill to start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "match/exhibitionConfig.h"
#include "match/rinkGeometry.h"

struct DrillItem {
    int id = 0;  // the drill number the match sets up, 1 to 9
    std::string name;
    std::string description;
};

// The drills in tile order; the first is highlighted when the screen opens.
const std::vector<DrillItem>& PracticeDrills();

// 2 when there are more than 4 drills and the screen is at least 900 wide.
int DrillGridCols(int drillCount, int width);
// Tiles per column: all of them in one column, else half rounded down.
int DrillGridRows(int drillCount, int columns);

// The configuration a drill starts from: the drill id, keyboard at home
// against the CPU, and "Home" / "Away" jerseys where none is set.
ExhibitionConfig DrillStartConfig(ExhibitionConfig config, int drillId);

// At most two lines of a description wrapped to a width: a third line is
// joined to the second and the two shortened with ".." (at code points).
std::vector<std::string> DrillDescriptionLines(const std::string& description, int width,
                                               const std::function<int(const std::string&)>& measure);

struct DrillOutcome {
    enum class Kind { Nothing, Quit, Back, Start };
    Kind kind = Kind::Nothing;
    ExhibitionConfig config;  // Start
    RinkType rink = RinkType::NorthAmerican;
};

class PracticeDrillPickerModel {
public:
    PracticeDrillPickerModel(ExhibitionConfig config, int width);

    DrillOutcome Handle(const FrameButtons& input);

    const ExhibitionConfig& config() const { return config_; }
    const std::vector<DrillItem>& drills() const { return drills_; }
    int drillCount() const { return drillCount_; }
    int selected() const { return selected_; }
    int columns() const { return DrillGridCols(drillCount_, width_); }
    int rows() const { return DrillGridRows(drillCount_, columns()); }

private:
    ExhibitionConfig config_;
    std::vector<DrillItem> drills_;
    int drillCount_ = 0;
    int selected_ = 0;
    int width_ = 0;
};
