// The roster move screen: one club's players in two lists side by side,
// moved between them with A: the active and scratched squads (scratches), or
// the scratched squad and the farm club's squads (call-ups and send-downs by
// the franchise's rules, or on the club's own roster in a single season).
// It changes the roster, the lines and the franchise it was given in place
// and hands nothing back.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/inputReader.h"
#include "screens/playerCardOpener.h"
#include "screens/roster/rosterMoveModel.h"
#include "ui/qelState.h"

class RosterMoveState : public QelState {
public:
    using Mode = RosterMoveModel::Mode;
    using Pane = RosterMoveModel::Pane;
    using PaneRow = RosterMoveModel::PaneRow;
    using PaneDisplayEntry = RosterMoveModel::PaneDisplayEntry;

    RosterMoveState(const ScreenContext& context, FranchiseRoster& roster, LineAssignment& lines, Mode mode,
                    const std::string& clubLabel, const std::string& clubId, const std::string& farmLabel,
                    const std::string& farmId, const std::string& secondFarmId, Franchise* franchise, int runId,
                    int day, const std::string& secondFarmLabel, const SeasonStatTable* seasonStats);

    // The clubs whose tier-1 affiliate the club is, and their names joined.
    void SetParents(std::vector<std::string> parents, std::string parentsLabel);

    void processInput() override;
    void update() override {
        if (model_.Tick()) PictureChanged();
    }
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    // One poll, so the button that closed a screen above does not act; no
    // music and no rebuild.
    void resume() override;
    std::string getStateID() const override { return "ROSTER_MOVE"; }
    void DrawBackground() override;

    void RebuildPanes() { model_.RebuildPanes(); }
    void DoMove(bool left) { model_.DoMove(left); }
    void OpenCard(bool left);
    void RenderPane(Pane& pane, int x, int width, int top, int bottom, bool focused);
    const std::string& TeamLabelFor(bool left) const { return model_.TeamLabelFor(left); }
    const std::string& TeamIdFor(bool left) const { return model_.TeamIdFor(left); }
    const FranchiseRoster* ResolveFarm() const { return model_.ResolveFarm(); }

    const RosterMoveModel& model() const { return model_; }

    // Every text the panes drew in the last frame, with its box.
    struct DrawnText {
        std::string text;
        SDL_Rect box{};
        SDL_Color colour{};
    };
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }

private:
    void Text(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour);

    InputReader input_{};
    RosterMoveModel model_;
    PlayerCardOpener card_{"RosterMoveState"};
    TTF_Font* body_ = nullptr;
    TTF_Font* title_ = nullptr;
    TTF_Font* small_ = nullptr;
    bool toldNoLogo_ = false;
    std::vector<DrawnText> drawnTexts_;
};
