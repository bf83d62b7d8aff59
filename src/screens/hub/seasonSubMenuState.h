// The season hub's sub-menus (AROUND THE LEAGUE, TEAM MANAGEMENT, LEAGUE
// INFORMATION): a title, the season's league and years, and the entries of
// the menu over the default background and the faded emblem. It draws its
// model and opens what the model's entries ask for, through the routes table.
#pragma once

#include <memory>
#include <string>

#include "screens/hub/seasonSubMenuModel.h"
#include "ui/qelState.h"

class InputReader;

class SeasonSubMenuState : public QelState {
public:
    using Item = SeasonSubMenuItem;

    SeasonSubMenuState(const ScreenContext& context, SeasonMenuOpen open);
    ~SeasonSubMenuState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    void resume() override;
    std::string getStateID() const override { return "SEASON_SUBMENU"; }

    // Opens what an entry asked for over the sub-menu; false when the route
    // built nothing (or there was nothing to open).
    bool Carry(SubMenuOpen open);

    SeasonSubMenuModel& model() { return model_; }
    const SeasonSubMenuModel& model() const { return model_; }
    bool entered() const { return entered_; }
    bool exited() const { return exited_; }

private:
    void LoadTexture();
    void DrawEmblem();

    std::unique_ptr<InputReader> input_;
    SeasonSubMenuModel model_;
    bool entered_ = false;
    bool exited_ = false;
    bool emblemTried_ = false;
};
