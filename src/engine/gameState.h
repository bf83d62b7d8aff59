// The abstract screen. Every screen of the program derives from it (through
// QelState) and lives on the GameStateMachine's stack.
#pragma once

#include <string>

namespace norvik {

class GameState {
public:
    virtual ~GameState() = default;
    virtual void processInput() = 0;
    virtual void update() = 0;
    virtual void render() = 0;
    // What the stack calls once a frame: render, inside whatever a screen
    // base keeps around its frames.
    virtual void renderFrame() { render(); }
    // True while the picture changes only with the person's input: the shell
    // may then keep the last frame up instead of drawing the same one again.
    virtual bool StillFrame() const { return false; }
    // Results are ignored by the machine.
    virtual bool onEnter() = 0;
    virtual bool onExit() = 0;
    // Called when the screen above is popped; a screen that pushed another
    // reads that screen's results here.
    virtual void resume() {}
    // Upper-case identifier, e.g. "MENU".
    virtual std::string getStateID() const = 0;
};

}  // namespace norvik
