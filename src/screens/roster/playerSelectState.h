// The player picker: the healthy main-squad skaters who can play one line
// slot, with the two skill groups that matter for it, sortable; A writes the
// chosen key to the caller (the line editor) and closes, B closes without
// one, Y opens the player card. A thin view over PlayerSelectModel.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/playerCardOpener.h"
#include "screens/roster/playerSelectModel.h"
#include "ui/qelState.h"

class InputReader;

class PlayerSelectState : public QelState {
public:
    using Row = PlayerSelectRow;

    // The pick's roster and chosen key must outlive the screen.
    PlayerSelectState(const ScreenContext& context, PlayerPick pick);
    ~PlayerSelectState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    // Only polls the buttons: the card above leaves nothing to take back.
    void resume() override;
    std::string getStateID() const override { return "PLAYER_SELECT"; }
    void DrawBackground() override;

    void OpenPlayerCard();

    // Every text the last frame drew, in drawing order, with its box.
    struct DrawnText {
        std::string text;
        SDL_Rect box{};
        SDL_Color colour{};
    };
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }

    PlayerSelectModel& model() { return model_; }
    const PlayerSelectModel& model() const { return model_; }

private:
    void Text(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour, bool centred);

    std::unique_ptr<InputReader> reader_;
    PlayerSelectModel model_;
    PlayerCardOpener cardOpener_{"PlayerSelectState"};
    TTF_Font* font_ = nullptr;       // 24 points
    TTF_Font* titleFont_ = nullptr;  // 44 points
    std::vector<DrawnText> drawnTexts_;
};
