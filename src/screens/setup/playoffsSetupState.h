// The stand-alone playoffs screen, opened from the main menu's PLAY rows: a
// bracket over one league's clubs ("PLAYOFFS_SETUP") or one best-of-seven
// series between two clubs ("BEST_OF_SEVEN_SETUP"), set up stage by stage
// and played or simulated game by game. A thin view over PlayoffsSetupModel:
// it draws the stages and opens the match, the bracket view and the main
// menu through the routes table.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/setup/playoffsSetupModel.h"
#include "ui/qelState.h"

class InputReader;

class PlayoffsSetupState : public QelState {
public:
    using Mode = PlayoffsMode;

    PlayoffsSetupState(const ScreenContext& context, Mode mode);
    ~PlayoffsSetupState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    // The match or the bracket view popped back: the result folded in.
    void resume() override;
    std::string getStateID() const override;
    void DrawBackground() override;

    // The club board of stages 2 to 4, and a centred list of texts.
    void DrawBoard();
    void DrawList(const std::vector<std::string>& rows, int selected, int top);

    // Every text the last frame drew with the small font, in drawing order
    // (the board's own texts are not listed).
    struct DrawnText {
        std::string text;
        int x = 0;  // left edge
        int y = 0;
        SDL_Color colour{};
    };
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }

    PlayoffsSetupModel& model() { return model_; }
    const PlayoffsSetupModel& model() const { return model_; }
    bool entered() const { return entered_; }

private:
    void AddBackground();
    void Carry(PlayoffsOutcome outcome);
    void Centred(TTF_Font* font, const std::string& text, int y, SDL_Color colour);

    std::unique_ptr<InputReader> input_;
    PlayoffsSetupModel model_;
    TTF_Font* smallFont_ = nullptr;  // 24 points
    TTF_Font* titleFont_ = nullptr;  // 52 points
    bool entered_ = false;
    std::vector<DrawnText> drawnTexts_;
};
