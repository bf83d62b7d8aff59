// The first screen until the main menu exists: the splash background, quit
// on window close or Escape.
#pragma once

#include "engine/gameState.h"

#include <SDL.h>

namespace norvik {
class AssetStore;
class GameStateMachine;
}  // namespace norvik

class BootState : public norvik::GameState {
public:
    BootState(SDL_Renderer* renderer, int width, int height, bool debug, norvik::AssetStore* store,
              bool& running, norvik::GameStateMachine& machine);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    std::string getStateID() const override { return "BOOT"; }

private:
    SDL_Renderer* renderer_;
    int width_;
    int height_;
    norvik::AssetStore* store_;
    bool& running_;
};
