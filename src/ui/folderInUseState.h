// The notice a second copy of the game shows when another copy already runs
// from the same folder: it says so, touches no file and quits on any button.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/qelState.h"

class InputReader;

namespace ui {

inline constexpr const char* kFolderInUseTitle = "THIS FOLDER IS IN USE";
inline constexpr std::array<const char*, 3> kFolderInUseLines{
    "ANOTHER COPY OF VELMORA IS ALREADY RUNNING FROM THIS FOLDER.",
    "THIS COPY CHANGES NOTHING HERE, SO NO SETTING OR SAVE OF THE OTHER IS LOST.",
    "CLOSE THE OTHER COPY FIRST, OR START THIS ONE FROM ANOTHER FOLDER."};

}  // namespace ui

class FolderInUseState : public QelState {
public:
    explicit FolderInUseState(const ScreenContext& context);
    ~FolderInUseState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    // Nothing above it ever opens; the menu music stays off.
    void resume() override {}
    std::string getStateID() const override { return "FOLDER_IN_USE"; }

private:
    std::unique_ptr<InputReader> reader_;
};
