// The awards screen: a run's season awards (PLAYER AWARDS), team titles and
// cup podium (TEAM AWARDS) by season (left, right) and league (Start), and the
// franchise's retired careers as the hall-of-fame board judges them (HALL OF
// FAME), whose first visit in a franchise year plays the roll of honour. Y
// opens the card of a winner or a candidate. Back pops, or opens a new main
// menu when the screen was not pushed.
#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "screens/reports/awardsModel.h"
#include "screens/reportFrame.h"

class AwardsState : public ReportState {
public:
    using Row = awardsui::Row;
    using HofRow = awardsui::HofRow;
    using ListView = awardsui::ListView;

    // The franchise (null for a single season) must outlive the screen.
    AwardsState(const ScreenContext& context, Season season, SeasonStatTable regularStats,
                SeasonStatTable playoffStats, bool pushed, std::string ownLeague, Franchise* franchise,
                AwardsArchiveReader archive = AwardsArchiveOnDisk());
    ~AwardsState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "AWARDS"; }
    void DrawBackground() override;

    void LoadIndex() { model_.LoadIndex(); }
    void BuildRows() { model_.BuildRows(); }
    void BuildHofRows() { model_.BuildHofRows(); }

    const AwardsModel& model() const { return model_; }

private:
    AwardsModel model_;
    TTF_Font* hintFont_ = nullptr;  // 16 points; the body font (smallFont_, 20) stands in

public:
    // What the screen shows, read in place from its model.
    const std::vector<int32_t>& seasonYears;
    const std::vector<std::string>& leagues;
    const int32_t& seasonIndex;
    const int32_t& leagueIndex;
    const bool& reconstructed;
    const std::vector<Row>& awardRows;
    const std::vector<Row>& teamRows;
    const std::vector<HofRow>& hofRows;
    const int32_t& hofEmpty;
    const int32_t& tab;

private:
    void DrawAwardRow(const Row& row, const std::vector<int>& x, int y);
    void DrawTeamRow(const Row& row, const std::vector<int>& x, int y);
    void DrawHofRow(const HofRow& row, const std::vector<int>& x, int y);
};
