// Player faces: one avatar portrait built from its image (read from the
// pack, recoloured, widened across the shoulders, made a texture), and a
// pregame board's forty faces asked of a cold portrait cache, two clubs of
// twenty with tones drawn from their nations. Assets are read from
// VELMORA_BENCH_ASSETS (a folder holding assets/ or assets.pak), else the
// working folder; the renderer is whatever SDL_RENDER_DRIVER picks.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assetStore.h"
#include "engine/basePaths.h"
#include "engine/paths.h"
#include "league/jerseyRegistry.h"
#include "match/art/portraitRecipe.h"
#include "ui/playerPortrait.h"
#include "ui/portraitCache.h"

namespace {

struct FaceWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<norvik::AssetStore> store;

    FaceWindow() {
        SDL_Init(SDL_INIT_VIDEO);
        IMG_Init(IMG_INIT_PNG);
        const char* assets = std::getenv("VELMORA_BENCH_ASSETS");
        AssetBaseRef() = assets != nullptr ? assets : "";
        const auto writable = std::filesystem::temp_directory_path() / "velmora-bench-faces";
        std::filesystem::create_directories(writable);
        WritableBaseRef() = writable.string();
        window = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, 0);
        store = std::make_unique<norvik::AssetStore>();
        store->LoadPack(JoinUnderBase(AssetBaseRef(), "./assets.pak"));
        RegisterJerseySchemes({TeamJerseyColors{"benchhome", {{200, 16, 46}}, {{20, 20, 20}}},
                               TeamJerseyColors{"benchaway", {{0, 45, 98}}, {{252, 181, 20}}}});
    }
    ~FaceWindow() {
        store.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

PortraitRequest BoardPlayer(int side, int slot) {
    static const char* const kNations[] = {"CAN", "USA", "SWE", "FIN", "RUS", "CZE", "SVK", "GER"};
    PortraitRequest r;
    r.key = 0x1000u + static_cast<std::uint64_t>(side) * 100u + static_cast<std::uint64_t>(slot);
    r.name = "Player " + std::to_string(side) + "-" + std::to_string(slot);
    r.clubId = side == 0 ? "benchhome" : "benchaway";
    r.nationality = kNations[slot % 8];
    r.bioKnown = true;
    r.gender = 'M';
    r.goalie = slot >= 18;
    return r;
}

void BM_AvatarPortrait(benchmark::State& state) {
    FaceWindow w;
    const PortraitRequest request = BoardPlayer(0, 3);
    bool made = false;
    for (auto _ : state) {
        SDL_Texture* face = LoadStandInPortrait(w.renderer, w.store.get(), request);
        made = face != nullptr;
        if (face != nullptr) SDL_DestroyTexture(face);
    }
    state.SetLabel(made ? "with assets" : "no avatar found");
}
BENCHMARK(BM_AvatarPortrait)->Unit(benchmark::kMillisecond);

void BM_PregameFacesColdCache(benchmark::State& state) {
    FaceWindow w;
    int shown = 0;
    for (auto _ : state) {
        PortraitCache cache;
        shown = 0;
        for (int side = 0; side < 2; ++side) {
            for (int slot = 0; slot < 20; ++slot) {
                const PortraitRequest r = BoardPlayer(side, slot);
                shown += cache.For(w.renderer, w.store.get(), r.key, r, nullptr).texture != nullptr;
            }
        }
    }
    state.SetLabel(std::to_string(shown) + " of 40 faces");
}
BENCHMARK(BM_PregameFacesColdCache)->Unit(benchmark::kMillisecond);

}  // namespace
