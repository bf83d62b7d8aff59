// One frame of the cup board at 1920 x 1080: the backdrop, its veil and the
// emblem, the banner with the next game and both group tables of a ten
// nation cup a few games in, every flag drawn. Run it with
// SDL_RENDER_DRIVER=software for the software renderer; the figure to read
// is the CPU time (target 4 ms). Assets come from VELMORA_BENCH_ASSETS (a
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
#include "franchise/cupNextGame.h"
#include "franchise/cupRules.h"
#include "ui/screenArgument.h"

namespace {

season::CupRun CupAFewGamesIn() {
    std::vector<season::NationalSquad> squads;
    for (int i = 0; i < 10; ++i) {
        season::NationalSquad squad;
        squad.nation = static_cast<Nationality>(i);
        squads.push_back(squad);
    }
    season::CupRun run = season::CupStart(squads, {}, 165460281u);
    for (int game = 0; game < 9; ++game) {
        const std::optional<season::CupGame> next = season::CupNextGame(run);
        if (!next) break;
        season::CupRecordResult(run, GameResult{next->home, next->away, game % 3, 1, false, 3});
    }
    return run;
}

struct CupBoard {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<norvik::AssetStore> store;
    norvik::GameStateMachine machine;
    bool running = true;
    season::CupRun run = CupAFewGamesIn();
    norvik::GameState* screen = nullptr;

    CupBoard() {
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        const char* assets = std::getenv("VELMORA_BENCH_ASSETS");
        AssetBaseRef() = assets != nullptr ? assets : "";
        const auto writable = std::filesystem::temp_directory_path() / "velmora-bench-cup";
        std::filesystem::create_directories(writable);
        WritableBaseRef() = writable.string();
        window = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, 0);
        store = std::make_unique<norvik::AssetStore>();
        store->LoadPack(JoinUnderBase(AssetBaseRef(), "./assets.pak"));
        screen = BuildScreen(ScreenRoute::CupView,
                             ScreenContext{renderer, 1920, 1080, false, store.get(), &running, &machine},
                             CupBoardView{&run});
        machine.changeState(screen);
    }
    ~CupBoard() {
        machine.clean();
        machine.sweepDefunct();
        store.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / "velmora-bench-cup", ec);
    }
};

void BM_CupBoardRender(benchmark::State& state) {
    CupBoard board;
    if (board.screen == nullptr) {
        state.SkipWithError("no cup board");
        return;
    }
    for (auto _ : state) board.screen->renderFrame();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(board.renderer, &info);
    state.SetLabel(std::string(info.name != nullptr ? info.name : "?") +
                   (board.store->GetTexture("cupflag_CAN") != nullptr ? ", with flags" : ", no flags found"));
}
BENCHMARK(BM_CupBoardRender)->Unit(benchmark::kMillisecond);

}  // namespace
