// Entry point: one Game, run from the main menu, torn down. SDL's own main
// wrapper reaches here.
#include "engine/game.h"
#include "league/teamRepository.h"
#include "ui/screenRoutes.h"

#include <SDL.h>

int main(int argc, char* argv[]) {
    int status = 0;
    {
        norvik::Game game;
        status = game.Run(argc, argv, [](norvik::Game& g) -> norvik::GameState* {
            const ScreenContext context{g.renderer, g.width, g.height, g.debug, g.store.get(), &g.running, &g.machine};
            // A second copy in a folder another copy runs from only says so.
            if (g.folderInUse) return BuildScreen(ScreenRoute::FolderInUse, context);
            // The first start makes the league database, so every match,
            // exhibitions included, stores its rosters from the first one.
            EnsureLeagueDatabase();
            return BuildScreen(ScreenRoute::MainMenu, context);
        });
        game.Destroy();
    }
    return status;
}
