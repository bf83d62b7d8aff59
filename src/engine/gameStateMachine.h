// The stack of screens. Screens that leave the stack are parked in a defunct
// list and deleted at the start of the next input or update pass, because the
// screen that asked to leave is usually still running when it asks.
#pragma once

#include "engine/gameState.h"

#include <memory>
#include <vector>

namespace norvik {

class GameStateMachine {
public:
    GameStateMachine() = default;
    ~GameStateMachine();
    GameStateMachine(const GameStateMachine&) = delete;
    GameStateMachine& operator=(const GameStateMachine&) = delete;

    // Each takes ownership of the screen passed in.
    void changeState(GameState* state);
    void pushState(GameState* state);
    void popState();

    void processInput();
    void update();
    void render();

    // Shutdown: onExit top-down, delete bottom-up, then the defunct screens.
    void clean();
    void sweepDefunct();

    GameState* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    size_t depth() const { return stack_.size(); }
    size_t defunctCount() const { return defunct_.size(); }

private:
    std::vector<std::unique_ptr<GameState>> stack_;
    std::vector<std::unique_ptr<GameState>> defunct_;
};

}  // namespace norvik
