// The match picture's speed: one 1920 x 1080 match frame (world and heads-up
// layer), the same with every heads-up panel showing, the same frame under
// the pregame board, and the load of both sides' recoloured skater sets. Assets are read
// from VELMORA_BENCH_ASSETS (a folder holding assets/ or assets.pak), else the
// working folder; the renderer is whatever SDL_RENDER_DRIVER picks.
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
#include "rink/screen/rinkState.h"

namespace {

struct MatchScreen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<norvik::AssetStore> store;
    norvik::GameStateMachine machine;
    bool running = true;
    RinkState* screen = nullptr;

    MatchScreen() {
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
        const char* assets = std::getenv("VELMORA_BENCH_ASSETS");
        AssetBaseRef() = assets != nullptr ? assets : "";
        const auto writable = std::filesystem::temp_directory_path() / "velmora-bench-rink";
        std::filesystem::create_directories(writable);
        WritableBaseRef() = writable.string();
        static const bool teams = (LoadTeams(), true);
        (void)teams;
        window = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, 0);
        store = std::make_unique<norvik::AssetStore>();
        store->LoadPack(JoinUnderBase(AssetBaseRef(), "./assets.pak"));
        ExhibitionConfig config;
        config.homeId = "carolina";
        config.awayId = "florida";
        config.homeAbbr = "CAR";
        config.homeJersey = "Home";
        config.awayJersey = "Away";
        config.homeControl = kControlCpu;
        config.awayControl = kControlCpu;
        screen = new RinkState(ScreenContext{renderer, 1920, 1080, false, store.get(), &running, &machine}, config,
                               RinkType::NorthAmerican);
        machine.changeState(screen);
    }
    ~MatchScreen() {
        machine.clean();
        machine.sweepDefunct();
        store.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

void BM_RinkRenderFrame(benchmark::State& state) {
    MatchScreen m;
    m.screen->Model().intro.introOpen = false;  // the match itself, not the board over it
    for (auto _ : state) m.screen->renderFrame();
    state.SetLabel(m.store->GetTexture("rink") != nullptr ? "with assets" : "no assets found");
}
BENCHMARK(BM_RinkRenderFrame)->Unit(benchmark::kMillisecond);

// Every frame before the opening faceoff: both boards' forty rows measured,
// fitted and drawn over the match.
void BM_RinkRenderPregameFrame(benchmark::State& state) {
    MatchScreen m;
    for (auto _ : state) m.screen->renderFrame();
    state.SetLabel(m.screen->smallFont != nullptr ? "with font" : "no font found");
}
BENCHMARK(BM_RinkRenderPregameFrame)->Unit(benchmark::kMillisecond);

// The same frame with every heads-up panel up at once: both boxes occupied,
// an injury flash, a goal being celebrated and the flank statistics rows.
void BM_RinkRenderFrameFullHud(benchmark::State& state) {
    MatchScreen m;
    RinkState& s = *m.screen;
    s.Model().intro.introOpen = false;
    s.Screen().hud.flankStats = true;
    s.Model().world.officiating.homeBox.entries.push_back(BoxedPenalty{1, 95.0f, false, false});
    s.Model().world.officiating.awayBox.entries.push_back(BoxedPenalty{3, 40.0f, false, false});
    s.Model().banners.injuryFlashes.push_back(ui::FlashEntry{"J. DOE - INJURED - OUT FOR THE PERIOD", 0, 3.5f});
    s.Model().celebration.celebrating = true;
    s.Model().celebration.scorerSide = true;
    s.Model().celebration.scorerIndex = 1;
    s.Model().celebration.assistIndex[0] = 2;
    for (auto _ : state) s.renderFrame();
    state.SetLabel(s.hudFonts[0] != nullptr ? "with fonts" : "no fonts found");
}
BENCHMARK(BM_RinkRenderFrameFullHud)->Unit(benchmark::kMillisecond);

void BM_LoadBothSkaterSets(benchmark::State& state) {
    MatchScreen m;
    for (auto _ : state) {
        m.screen->LoadSkaterSet("base", "carolina", "", "Home");
        m.screen->LoadSkaterSet("base", "florida", "cpu_", "Away");
    }
    state.SetLabel(m.screen->Recolored("down") != nullptr ? "with assets" : "no assets found");
}
BENCHMARK(BM_LoadBothSkaterSets)->Unit(benchmark::kMillisecond);

}  // namespace
