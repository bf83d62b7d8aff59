// Entry point: one Game, run, torn down. SDL's own main wrapper reaches here.
#include "engine/game.h"

#include <SDL.h>

int main(int argc, char* argv[]) {
    int status = 0;
    {
        norvik::Game game;
        status = game.Run(argc, argv);
        game.Destroy();
    }
    return status;
}
