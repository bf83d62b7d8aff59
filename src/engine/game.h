// The application object: reads the command line, brings up SDL and its
// companion libraries, runs the paced 60 Hz loop over the screen stack and
// tears everything down in a fixed order. The first screen comes from the
// caller, so the shell names no screen of the game.
#pragma once

#include "engine/commandLine.h"
#include "engine/folderLock.h"
#include "engine/gameStateMachine.h"

#include <SDL.h>

#include <functional>
#include <memory>

namespace norvik {

class AssetStore;
class Logger;

class Game;

// Builds the first screen once the window and renderer are up.
using FirstScreen = std::function<GameState*(Game&)>;

class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Returns the process exit status: 0 after "--version" or a normal quit,
    // 1 when start-up failed (a first screen that could not be built included).
    int Run(int argc, char** argv, FirstScreen first);
    void Initialize();
    void ShowSplash();
    void ProcessInput() { machine.processInput(); }
    void Update() { machine.update(); }
    void Render() { machine.render(); }
    void Destroy();

    bool running = false;
    bool debug = false;
    bool lanLaunch = false;
    // What "--host" or "--join" asked for; the first screen reads it.
    LanLaunchRequest lan;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    GameStateMachine machine;
    std::unique_ptr<Logger> logger;
    std::unique_ptr<AssetStore> store;
    int width = 0;
    int height = 0;
    // Another running copy holds the writable folder: this one must show
    // that and change no file (the first screen decides how).
    bool folderInUse = false;

private:
    void RunLoop();
    void TakeFolderLock();
    bool CreateRenderer();
    bool LoadControllerMappings();

    bool sdlStarted_ = false;
    bool ttfStarted_ = false;
    bool mixerOpen_ = false;
    bool destroyed_ = false;
    FirstScreen firstScreen_;
    FolderLock folderLock_;
};

}  // namespace norvik
