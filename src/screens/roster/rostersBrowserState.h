// The rosters browser: a board of club cards one league at a time, then the
// chosen club's players with dressed, scratched and farm tabs, sortable,
// each with a player card. Read-only. From the main menu back on the board
// opens a new main menu; from a season or the cup it pops. A thin view over
// RostersBrowserModel (drawing in rostersBrowserStateDraw.cpp).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/playerCardOpener.h"
#include "screens/roster/rostersBrowserModel.h"
#include "ui/qelState.h"
#include "ui/rosterArguments.h"

class InputReader;

class RostersBrowserState : public QelState {
public:
    using RosterEntry = ::RosterEntry;

    // The franchise and season, when given, must outlive the screen.
    RostersBrowserState(const ScreenContext& context, RostersBrowse from);
    // As above, reading clubs' rosters and organisations from the sources
    // (tests give their own).
    RostersBrowserState(const ScreenContext& context, RostersBrowse from, BrowserSources sources);
    ~RostersBrowserState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    // Only polls the buttons (the menu music is left alone).
    void resume() override;
    std::string getStateID() const override { return "ROSTERS_BROWSER"; }
    void DrawBackground() override;

    // The board of the shown league, measured with the UI font.
    const ui::TeamBoardLayout& Board();
    void DrawTeamGrid();
    void DrawPlayerList();
    // The plus-shaped star mark of a row at (x, y).
    void DrawStar(int x, int y, SDL_Color colour);

    // Every text the last frame drew, in drawing order, with its box (the
    // board's texts and the hint rows are not listed).
    struct DrawnText {
        std::string text;
        SDL_Rect box{};
        SDL_Color colour{};
    };
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }

    RostersBrowserModel& model() { return model_; }
    const RostersBrowserModel& model() const { return model_; }
    bool exited() const { return exited_; }

private:
    void Text(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour, bool centred);

    std::unique_ptr<InputReader> reader_;
    RostersBrowserModel model_;
    PlayerCardOpener cardOpener_{"RostersBrowserState"};
    TTF_Font* font_ = nullptr;       // 24 points
    TTF_Font* titleFont_ = nullptr;  // 52 points
    bool exited_ = false;
    std::vector<DrawnText> drawnTexts_;
};
