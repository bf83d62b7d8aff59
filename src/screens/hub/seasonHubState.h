// The season hub screen: a single season or one season of a franchise
// played day by day, game by game and through the playoffs, over the
// default background. It draws its model, carries out what the model's
// operations ask to open (a match, the settings page, the main menu) and
// draws the off-season's progress while that runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/hub/seasonHubModel.h"
#include "ui/qelState.h"

class InputReader;

class SeasonHubState : public QelState {
public:
    using Item = SeasonHubItem;

    // A single season; the hub owns it.
    SeasonHubState(const ScreenContext& context, Season season);
    // A franchise's season; the hub is the session's one owner.
    SeasonHubState(const ScreenContext& context, SessionHandle session);
    // Writes a save still requested, or tried once more after a failed write.
    ~SeasonHubState() override;

    void processInput() override;
    void update() override;
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    void resume() override;
    std::string getStateID() const override { return "SEASON_HUB"; }
    void DrawBackground() override;

    // One frame of the off-season's progress, drawn from inside the long
    // work: at most when the value changes or every 100 ms.
    void DrawOffSeasonProgress(int stage, int done, int total);

    // The autosave notice blinks while it is due.
    bool Animating() const override;

    // The tops of the menu entries as the next frame draws them.
    std::vector<int> EntryTops() const;

    SeasonHubModel& model() { return model_; }
    const SeasonHubModel& model() const { return model_; }
    int progressShownValue() const { return progressShownValue_; }
    uint32_t progressShownTicks() const { return progressShownTicks_; }

private:
    void Start();
    void AddBackground();
    void Carry(HubOutcome outcome);
    void CarryUnbidden(HubOutcome outcome);
    void PushFranchisePage(HubOutcome::Open page);
    void PushSubMenu(SeasonMenu menu);
    void PushDecision(HubOutcome::Open screen);
    void DrawEmblem();
    void DrawHeader();
    void DrawMenu();
    void DrawFlash();

    SessionHandle session_;  // empty for a single season
    std::unique_ptr<InputReader> input_;
    SeasonHubModel model_;
    int progressShownValue_ = -1;
    uint32_t progressShownTicks_ = 0;
    bool emblemTried_ = false;
};
