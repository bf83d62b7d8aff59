// The online league's draft screen, host and joiner: the board of the local
// GM's scouts, who is on the clock, and the pick or choice of the GM on it.
// The rules and the commits are the model's; this view reads input, drives
// the model once a frame and draws it.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "screens/online/onlineDraftModel.h"
#include "ui/qelState.h"

class InputReader;

class OnlineDraftState : public QelState {
public:
    // The host's draft.
    OnlineDraftState(const ScreenContext& context, Franchise& franchise, league::CommitFn commit,
                     league::PumpFn pump, league::DraftChoiceQueue* choices);
    // A joiner's draft for its club, over its replica.
    OnlineDraftState(const ScreenContext& context, Franchise& franchise, const std::string& club,
                     league::SendFn send, league::PumpFn pump);
    ~OnlineDraftState() override;

    void processInput() override;
    void update() override;
    // The picture follows what the other machines of the league send.
    bool Animating() const override { return true; }
    void render() override;
    void DrawBackground() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    std::string getStateID() const override { return "ONLINE_DRAFT"; }

    const OnlineDraftModel& model() const { return model_; }

private:
    void LoadAssets();

    std::unique_ptr<InputReader> input_;
    OnlineDraftModel model_;
    TTF_Font* font_ = nullptr;
    TTF_Font* bigFont_ = nullptr;
};
