// The team picker: where every mode that needs a club begins. One league tab
// at a time as a team board; the user picks a club (two for a match), answers
// the divisions question of a new season or franchise, and the screen builds
// what its flow needs and replaces itself by the next screen.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/setup/teamPickerModel.h"
#include "ui/qelState.h"
#include "ui/teamBoardLayout.h"

class InputReader;

class TeamPickerState : public QelState {
public:
    // slot: the franchise slot flow 3 writes (every other caller passes 1);
    // leagueCode: when not empty, flows 0, 1, 2 and 4 show only that league.
    TeamPickerState(const ScreenContext& context, PickerFlow flow, int slot, const std::string& leagueCode);
    ~TeamPickerState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "TEAM_PICKER"; }
    void DrawBackground() override;

    void RebuildFiltered() { model_.RebuildFiltered(); }
    // The board for the current step and tab, fitted again only when either
    // changed since the last call.
    const ui::TeamBoardLayout& Board();
    void DrawList();

    const TeamPickerModel& model() const { return model_; }
    const std::vector<ui::TeamBoardRow>& rows() const { return rows_; }
    bool exited() const { return exited_; }

private:
    void Carry(PickerOutcome outcome);
    void StartMatch(const ExhibitionConfig& config);
    void RunCreation(NewGameChoice choice);
    void LogReport(const CreationReport& report, const char* saveWhat);
    std::vector<ui::TeamBoardRow> BuildRows() const;

    std::unique_ptr<InputReader> input_;
    TeamPickerModel model_;
    std::vector<ui::TeamBoardRow> rows_;
    ui::TeamBoardLayout layout_;
    int layoutKey_ = -1;
    bool exited_ = false;
    TTF_Font* font28_ = nullptr;
    TTF_Font* font52_ = nullptr;
};
