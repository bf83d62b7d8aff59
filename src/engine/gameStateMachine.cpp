#include "engine/gameStateMachine.h"

#include "engine/heapRelease.h"

namespace norvik {

GameStateMachine::~GameStateMachine() {
    // Owned screens go without onExit here; the shell calls clean() first.
    defunct_.clear();
    while (!stack_.empty()) stack_.pop_back();
}

void GameStateMachine::sweepDefunct() {
    if (defunct_.empty()) return;
    for (auto& state : defunct_) state.reset();
    defunct_.clear();
    // A screen that leaves (a match above all) frees far more than the next
    // one takes; kept by the allocator, it would stay in the process for good.
    ReleaseFreedHeap();
}

void GameStateMachine::processInput() {
    sweepDefunct();
    if (!stack_.empty()) stack_.back()->processInput();
}

void GameStateMachine::update() {
    sweepDefunct();
    if (!stack_.empty()) stack_.back()->update();
}

void GameStateMachine::render() {
    if (!stack_.empty()) stack_.back()->renderFrame();
}

void GameStateMachine::pushState(GameState* state) {
    if (state == nullptr) return;
    stack_.emplace_back(state);
    state->onEnter();
    ReleaseFreedHeap();
}

void GameStateMachine::popState() {
    if (stack_.empty()) return;
    stack_.back()->onExit();
    defunct_.push_back(std::move(stack_.back()));
    stack_.pop_back();
    if (!stack_.empty()) stack_.back()->resume();
}

void GameStateMachine::changeState(GameState* state) {
    if (state == nullptr) return;
    std::unique_ptr<GameState> incoming(state);
    if (!stack_.empty()) {
        if (incoming->getStateID() == stack_.back()->getStateID()) return;  // incoming is deleted
        stack_.back()->onExit();
        defunct_.push_back(std::move(stack_.back()));
        stack_.pop_back();
    }
    // onEnter runs before the append here (after it in pushState).
    incoming->onEnter();
    stack_.push_back(std::move(incoming));
    ReleaseFreedHeap();
}

void GameStateMachine::clean() {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) (*it)->onExit();
    for (auto& state : stack_) state.reset();
    stack_.clear();
    sweepDefunct();
}

}  // namespace norvik
