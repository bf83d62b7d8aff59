// The line editor's frame at 1920 x 1080: the backdrop, the club logo, the
// twelve cells of the forward lines with their texts, portraits and badges,
// the status line and the hints, every text rendered anew. Run it with
// SDL_RENDER_DRIVER=software for the software renderer; the figure to read
// is the CPU time (target 10 ms). Assets come from VELMORA_BENCH_ASSETS (a
// folder holding assets/ or assets.pak), else the working folder.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/assetStore.h"
#include "engine/basePaths.h"
#include "engine/gameStateMachine.h"
#include "engine/paths.h"
#include "franchise/autoLines.h"
#include "franchise/leagueWorld.h"
#include "league/rosterLoader.h"
#include "league/teamRepository.h"
#include "ui/screenArgument.h"

namespace {

struct EditorScreen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<norvik::AssetStore> store;
    norvik::GameStateMachine machine;
    bool running = true;
    FranchiseRoster roster;
    LineAssignment lines;
    norvik::GameState* screen = nullptr;

    EditorScreen() {
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        const char* assets = std::getenv("VELMORA_BENCH_ASSETS");
        AssetBaseRef() = assets != nullptr ? assets : "";
        const auto writable = std::filesystem::temp_directory_path() / "velmora-bench-lines";
        std::filesystem::create_directories(writable);
        WritableBaseRef() = writable.string();
        static const bool teams = (LoadTeams(), true);
        (void)teams;
        window = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, 0);
        store = std::make_unique<norvik::AssetStore>();
        store->LoadPack(JoinUnderBase(AssetBaseRef(), "./assets.pak"));
        roster = FromGameRoster(LoadRoster("carolina", 1));
        AutoLinePool pool;
        for (const FranchisePlayer& p : roster.mainSkaters) pool.skaters.push_back(&p.player);
        for (const FranchiseGoalie& g : roster.mainGoalies) pool.goalies.push_back(&g.player);
        lines = GenerateLines(pool, PlayStyle::Forecheck, 0);
        LineEditorTarget target;
        target.roster = &roster;
        target.lines = &lines;
        target.clubName = "Carolina";
        target.clubId = "carolina";
        target.league = "TOP_LEAGUE";
        screen = BuildScreen(ScreenRoute::LineCombinations,
                             ScreenContext{renderer, 1920, 1080, false, store.get(), &running, &machine},
                             std::move(target));
        machine.changeState(screen);
    }
    ~EditorScreen() {
        machine.clean();
        machine.sweepDefunct();
        store.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

void BM_LineCombinationsRender(benchmark::State& state) {
    EditorScreen e;
    if (e.screen == nullptr) {
        state.SkipWithError("no editor");
        return;
    }
    for (auto _ : state) e.screen->renderFrame();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(e.renderer, &info);
    state.SetLabel(std::string(info.name != nullptr ? info.name : "?") +
                   (e.store->GetTexture("picker_bg") != nullptr ? ", with assets" : ", no assets found"));
}
BENCHMARK(BM_LineCombinationsRender)->Unit(benchmark::kMillisecond);

}  // namespace
