// Entry point: one Game, run from the main menu, torn down. SDL's own main
// wrapper reaches here.
#include "engine/game.h"
#include "ui/screenRoutes.h"

#include <SDL.h>

int main(int argc, char* argv[]) {
    int status = 0;
    {
        norvik::Game game;
        status = game.Run(argc, argv, [](norvik::Game& g) {
            return BuildScreen(ScreenRoute::MainMenu,
                               ScreenContext{g.renderer, g.width, g.height, g.debug, g.store.get(), &g.running,
                                             &g.machine});
        });
        game.Destroy();
    }
    return status;
}
