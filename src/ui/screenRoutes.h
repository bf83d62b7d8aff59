// The screens one screen can open for another, by name. A screen asks for a
// route instead of constructing the next screen itself, so ui/ never includes
// a screen and a screen never constructs the menu. The table that builds each
// route lives with the screens, in screens/screenRoutes.cpp.
#pragma once

#include <SDL.h>

struct ExhibitionConfig;
namespace rink {
struct Replay;
}

namespace norvik {
class AssetStore;
class GameState;
class GameStateMachine;
}  // namespace norvik

enum class ScreenRoute {
    MainMenu,           // the title menu
    FranchiseContinue,  // the slot screen, continuing a saved franchise
    FranchiseNew,       // the slot screen, starting a franchise
    TeamPickerExhibition,          // the team picker for an exhibition game
    TeamPickerPractice,            // the team picker for a practice drill
    TeamPickerSeason,              // the team picker for a new single season
    TeamPickerInternationalMen,    // exhibition between men's national teams
    TeamPickerInternationalWomen,  // exhibition between women's national teams
    TeamPickerFranchise,           // the team picker for a new franchise in a slot
    ReplayBrowser,      // the title menu with its saved-replays list open
    PlayEditor,         // CREATE-A-PLAY, the custom play editor
};

// What every screen is built with (see QelState).
struct ScreenContext {
    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    bool debug = false;
    norvik::AssetStore* store = nullptr;
    bool* running = nullptr;
    norvik::GameStateMachine* machine = nullptr;
};

// A new screen for the route (the caller takes ownership); nullptr, with a log
// line, for a route the table does not hold or a context without its running
// flag or screen stack.
// `slot` is the save slot of TeamPickerFranchise; the other routes ignore it.
norvik::GameState* BuildScreen(ScreenRoute route, const ScreenContext& context, int slot = 1);

// The practice drill picker for two clubs already chosen: opened with a copy
// of a drill's own configuration, so a drill can be swapped for another.
norvik::GameState* BuildDrillPickerScreen(const ScreenContext& context, const ExhibitionConfig& config);

// The match screen playing one replay loaded from a file (the caller takes
// ownership); nullptr, with a log line, for a context without its running
// flag or screen stack.
norvik::GameState* BuildReplayScreen(const rink::Replay& replay, const ScreenContext& context);
