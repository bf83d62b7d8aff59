// What the jersey picker knows and does, without a window: the three jerseys,
// the home side's choice then the away side's, confirm and back in their
// order, and where the preview cell of a sprite strip is cut and drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "match/exhibitionConfig.h"

struct JerseyOutcome {
    enum class Kind { Nothing, Quit, TeamPicker, Controls };
    Kind kind = Kind::Nothing;
    ExhibitionConfig config;  // Controls: the jerseys written in
};

class JerseyPickerModel {
public:
    enum Step : int { ChoosingHome = 0, ChoosingAway = 1, Done = 2 };

    explicit JerseyPickerModel(ExhibitionConfig config);

    JerseyOutcome Handle(const FrameButtons& input);

    // The side being chosen: home in steps 0 and 2, away in step 1.
    const std::string& SideClubId() const;
    const std::string& SideClubName() const;
    // The side's club name and " - SELECT JERSEY", or "READY" once both are chosen.
    std::string Title() const;
    // "> " and the option at the cursor (unless ready), two blanks and the
    // option otherwise.
    std::string RowText(int option) const;
    bool Highlighted(int option) const { return step_ != Done && option == cursor_; }

    const ExhibitionConfig& config() const { return config_; }
    const std::vector<std::string>& options() const { return options_; }
    int cursor() const { return cursor_; }
    int homeChoice() const { return homeChoice_; }
    int awayChoice() const { return awayChoice_; }
    int step() const { return step_; }

private:
    JerseyOutcome HandOver();

    ExhibitionConfig config_;
    std::vector<std::string> options_{"Home", "Away", "Alternate"};
    int cursor_ = 0;
    int homeChoice_ = -1;
    int awayChoice_ = -1;
    int step_ = ChoosingHome;
};

// The part of a preview strip that is shown and its size on screen: the
// strip holds (width + height / 2) / height cells (at least 1), the first is
// cut out at the strip's full height and drawn `drawHeight` high, its width
// scaled alike (drawHeight wide for a strip 0 high).
struct PreviewCell {
    int srcWidth = 0;
    int srcHeight = 0;
    int drawWidth = 0;
    int drawHeight = 0;
};
PreviewCell PreviewCellOf(int stripWidth, int stripHeight, int drawHeight = 60);
