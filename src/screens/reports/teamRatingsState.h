// The team ratings board: every club of one league (LB and RB change the
// league) with its six ratings and play style, in a table drawn on the team
// board and sorted by any column. From the main menu back opens a new main
// menu; pushed by a season it pops.
#pragma once

#include <optional>
#include <string>

#include "screens/reportFrame.h"
#include "screens/reports/teamRatingsModel.h"
#include "ui/teamRatingsTable.h"

class TeamRatingsState : public ReportState {
public:
    // The franchise (null from the main menu) must outlive the screen.
    TeamRatingsState(const ScreenContext& context, bool pushed, const Franchise* franchise);
    ~TeamRatingsState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "TEAM_RATINGS"; }
    void DrawBackground() override;

    void BuildRows() { model_.BuildRows(); }
    void SortRows() { model_.SortRows(); }
    // The table's place on this screen.
    ui::TeamRatingsGridLayout Grid();
    void DrawGrid(const ui::TeamBoardEnv& env);

    const TeamRatingsModel& model() const { return model_; }

private:
    const ui::TeamBoardLayout& Board();

    TeamRatingsModel model_;
    // The frame depends only on the screen and the leagues offered: made once.
    std::optional<ui::TeamBoardLayout> board_;
};
