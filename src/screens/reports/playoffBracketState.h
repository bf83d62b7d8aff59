// The playoff bracket of one league season, round by round: each series
// with its seeds, clubs, games won and status, the next series lit and the
// champion above the rounds once the final is decided. It scrolls; back
// pops it.
#pragma once

#include <string>

#include "franchise/season.h"
#include "screens/reports/playoffBracketModel.h"
#include "screens/reportFrame.h"

class PlayoffBracketState : public ReportState {
public:
    using Row = PlayoffBracketModel::Row;

    PlayoffBracketState(const ScreenContext& context, Season season);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "PLAYOFF_BRACKET"; }
    void DrawBackground() override;

    void BuildRows() { model_.BuildRows(); }
    void Scroll(int delta) { model_.Scroll(delta); }

    const PlayoffBracketModel& model() const { return model_; }

private:
    void DrawSeries(const Row& row, int y, int left, int band, int rowHeight);

    PlayoffBracketModel model_;
};
