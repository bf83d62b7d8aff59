// One frame of the team ratings board at 1920 x 1080: the backdrop and its
// veil, the board's header with the league rail, the table of the top
// league's 34 clubs with every cell rendered anew, and the footer with its
// hints. Run it with SDL_RENDER_DRIVER=software for the software renderer;
// the figure to read is the CPU time (target 4 ms). Assets come from
// VELMORA_BENCH_ASSETS (a folder holding assets/ or assets.pak), else the
// working folder.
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
#include "league/teamRepository.h"
#include "ui/screenArgument.h"

namespace {

struct RatingsScreen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<norvik::AssetStore> store;
    norvik::GameStateMachine machine;
    bool running = true;
    norvik::GameState* screen = nullptr;

    RatingsScreen() {
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        const char* assets = std::getenv("VELMORA_BENCH_ASSETS");
        AssetBaseRef() = assets != nullptr ? assets : "";
        const auto writable = std::filesystem::temp_directory_path() / "velmora-bench-ratings";
        std::filesystem::create_directories(writable);
        WritableBaseRef() = writable.string();
        static const bool teams = (LoadTeams(), true);
        (void)teams;
        window = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, 0);
        store = std::make_unique<norvik::AssetStore>();
        store->LoadPack(JoinUnderBase(AssetBaseRef(), "./assets.pak"));
        screen = BuildScreen(ScreenRoute::TeamRatings,
                             ScreenContext{renderer, 1920, 1080, false, store.get(), &running, &machine},
                             TeamRatingsSource{});
        machine.changeState(screen);
    }
    ~RatingsScreen() {
        machine.clean();
        machine.sweepDefunct();
        store.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / "velmora-bench-ratings", ec);
    }
};

void BM_TeamRatingsRender(benchmark::State& state) {
    RatingsScreen r;
    if (r.screen == nullptr) {
        state.SkipWithError("no ratings board");
        return;
    }
    for (auto _ : state) r.screen->renderFrame();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r.renderer, &info);
    state.SetLabel(std::string(info.name != nullptr ? info.name : "?") +
                   (r.store->GetTexture("picker_bg") != nullptr ? ", with assets" : ", no assets found"));
}
BENCHMARK(BM_TeamRatingsRender)->Unit(benchmark::kMillisecond);

}  // namespace
