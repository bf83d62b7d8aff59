// Entry point: one Game, run from the main menu (or a LAN match when the
// command line asks for one), torn down. SDL's own main wrapper reaches here.
#include "engine/game.h"
#include "league/teamRepository.h"
#include "match/rinkChoice.h"
#include "screens/online/lanLaunchModel.h"
#include "ui/screenArgument.h"
#include "ui/screenRoutes.h"

#include <SDL.h>

#include <utility>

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
            if (g.lan.active) {
                ExhibitionConfig config = LanLaunchConfig(g.lan);
                const RinkType rink = RinkTypeForHome(config.homeId);
                MatchStart start{std::move(config), rink};
                if (norvik::GameState* match = BuildScreen(ScreenRoute::Match, context, std::move(start))) return match;
            }
            return BuildScreen(ScreenRoute::MainMenu, context);
        });
        game.Destroy();
    }
    return status;
}
