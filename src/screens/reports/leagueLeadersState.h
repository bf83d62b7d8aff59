// The main menu's league leaders preview: for one league at a time (Start
// moves on), the skaters' and the goalies' tables (LB, RB) of made-up
// seasons of every built-in club, sortable by column. Back returns to a new
// main menu, or pops when it was pushed.
#pragma once

#include <string>

#include "screens/reports/leagueLeadersModel.h"
#include "screens/reportFrame.h"

class LeagueLeadersState : public ReportState {
public:
    // cardValue is handed on unchanged to the player card the screen opens.
    LeagueLeadersState(const ScreenContext& context, bool pushed, int cardValue);
    ~LeagueLeadersState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    void resume() override;
    std::string getStateID() const override { return "LEAGUE_LEADERS"; }
    void DrawBackground() override;

    void BuildRows() { model_.BuildRows(); }
    void SortRows() { model_.SortRows(); }
    void SortGoalieRows() { model_.SortGoalieRows(); }
    std::string CursorClubId() const { return model_.CursorClubId(); }

    const LeagueLeadersModel& model() const { return model_; }

private:
    LeagueLeadersModel model_;
};
