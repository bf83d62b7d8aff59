// The player development report: the user's club's roster with each
// player's change from the last off-season, its prospects and its retired
// players, and the door to the next season: once the season is over START
// asks to advance, and A sets the season hub's flag and leaves.
#pragma once

#include <string>

#include "screens/draft/playerDevelopmentModel.h"
#include "screens/reportFrame.h"

struct Franchise;

class PlayerDevelopmentState : public ReportState {
public:
    using Row = PlayerDevelopmentModel::Row;

    // The franchise, the flag and the result are the hub's and outlive the
    // screen; the flag is only ever set to true, the result may be null.
    PlayerDevelopmentState(const ScreenContext& context, Franchise& franchise, bool* advance,
                           const OffSeasonResult* lastOffSeason);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    void resume() override;
    std::string getStateID() const override { return "PLAYER_DEVELOPMENT"; }
    void DrawBackground() override;

    void BuildRows() { model_.BuildRows(); }
    void SortRows() { model_.SortRows(); }
    void CycleView(int delta) { model_.CycleView(delta); }
    bool advanceAvailable() const { return model_.advanceAvailable(); }
    void ConfirmAdvance() { model_.ConfirmAdvance(); }
    void OpenCardForCursor();

    const PlayerDevelopmentModel& model() const { return model_; }

private:
    PlayerDevelopmentModel model_;
};
