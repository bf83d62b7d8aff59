// Opening the awards screen on a three-season men's franchise archive (see
// awardArchive.h) with thirty of the archive's players retired: the index
// (which runs the award backfill), the rows of the opened season and league
// and the hall-of-fame board, as the screen's constructor makes them. The
// first open decides and stores every missing season; a second open finds
// them stored (target 30 ms). The whole screen, its backdrop and fonts
// included, is measured once more through its route.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "awardArchive.h"
#include "benchScratch.h"
#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/paths.h"
#include "league/teamRepository.h"
#include "screens/reports/awardsModel.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;

// All three benchmarks here work on the archive copy this type supplies. Its base class points the
// writable base at a scratch folder, and Fresh() puts the copy at the same relative path that
// Template() returns for the built database, so awards stored by an open land in the copy and the
// template stays as built.
struct Scratch : benchscratch::ScratchBase {
    Scratch() : benchscratch::ScratchBase("velmora-awards-screen-bench", "data/custom") {}
    // Called again, this replaces the copy an earlier open has written awards into, which is why
    // overwrite_existing is needed. A failed copy comes back as false through the error code
    // instead of throwing.
    bool Fresh() const {
        std::error_code ec;
        fs::copy_file(awardarchive::Template(), folder / "data/custom/history.db", fs::copy_options::overwrite_existing,
                      ec);
        return !ec;
    }
};

// The archive's franchise, its run and thirty of its skaters retired.
Franchise& Retirees() {
    // Built on the first call and then shared by every benchmark in this file through a mutable
    // reference, so a change made to it in one would still be there in the next.
    static Franchise f = [] {
        Franchise world = fixture::MakeWorld();
        // Must match the archive: BuildArchive gives up unless its run gets id 1.
        world.runId = 1;
        world.startYear = awardarchive::kFirstYear;
        world.seasonIndex = awardarchive::kSeasons - 1;
        for (const auto& [id, roster] : world.clubRosters) {
            for (const FranchisePlayer& p : roster.mainSkaters) {
                // This leaves only the inner loop. Later clubs are still visited, but each breaks
                // at its first skater, so the list stays at 30.
                if (world.retiredPlayers.size() >= 30) break;
                if (LeagueForTeam(id) != world.league) continue;
                RetiredPlayer r;
                // The same field AddSide writes as the key of a skater's lines, so a retiree can
                // be matched to his archived games.
                r.key = p.player.key;
                r.name = p.player.name;
                r.club = id;
                r.age = 36;
                r.seasons = 16;
                r.season = 2;
                world.retiredPlayers.push_back(r);
            }
        }
        return world;
    }();
    return f;
}

// The opened season is the last one archived: 2030 + 3 - 1 = 2032, the year of BuildArchive's
// final pass. The startYear of the Season is therefore 2032, while the franchise's own startYear
// stays 2030.
Season Opened(const Franchise& f) {
    Season s;
    s.runId = f.runId;
    s.league = f.league;
    s.startYear = awardarchive::kFirstYear + awardarchive::kSeasons - 1;
    return s;
}

// LoadIndex has to come first: it runs the backfill, and on a fresh copy the awards the rows show
// are not stored until then.
void Open(AwardsModel& m) {
    m.LoadIndex();
    m.BuildRows();
    m.BuildHofRows();
}

// The last argument stands in for font measuring, so no font has to be loaded: half the point size
// for each byte, rounded down. Five bytes at 15 points give 5 * 15 / 2 = 37. The model is handed
// the address of f, so f should outlive it.
AwardsModel ModelFor(Franchise& f) {
    return AwardsModel(Opened(f), {}, {}, true, f.league, &f, 1920, 1080,
                       [](const std::string& text, int pt) { return static_cast<int>(text.size()) * pt / 2; });
}

void Describe(benchmark::State& state, const AwardsModel& m) {
    state.counters["seasons"] = static_cast<double>(m.seasonYears.size());
    state.counters["leagues"] = static_cast<double>(m.leagues.size());
    state.counters["hofRows"] = static_cast<double>(m.hofRows.size());
}

void BM_AwardsScreenFirstOpen(benchmark::State& state) {
    // The first Template() call in the process builds the whole archive. Making it here keeps that
    // work out of the timed loop, and an empty path means the build failed.
    if (awardarchive::Template().empty()) {
        state.SkipWithError("the archive could not be built");
        return;
    }
    Franchise& f = Retirees();
    Scratch scratch;
    for (auto _ : state) {
        // The file copy and the model's construction are left out of the time; the three loads in
        // Open are what is measured.
        state.PauseTiming();
        const bool fresh = scratch.Fresh();
        AwardsModel m = ModelFor(f);
        state.ResumeTiming();
        if (!fresh) {
            state.SkipWithError("no fresh archive");
            break;
        }
        Open(m);
        state.PauseTiming();
        Describe(state, m);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AwardsScreenFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AwardsScreenSecondOpen(benchmark::State& state) {
    if (awardarchive::Template().empty()) {
        state.SkipWithError("the archive could not be built");
        return;
    }
    Franchise& f = Retirees();
    Scratch scratch;
    AwardsModel first = ModelFor(f);
    if (!scratch.Fresh()) {
        state.SkipWithError("no fresh archive");
        return;
    }
    // This untimed open runs the backfill on the copy. The loop never calls Fresh() again, so
    // every timed open finds the awards stored.
    Open(first);
    for (auto _ : state) {
        // Unlike in the first-open benchmark, constructing the model is timed here.
        AwardsModel m = ModelFor(f);
        Open(m);
        benchmark::DoNotOptimize(m.hofRows.data());
    }
    Describe(state, first);
}
BENCHMARK(BM_AwardsScreenSecondOpen)->Unit(benchmark::kMillisecond);

// The screen itself through its route (backdrop, fonts, the three builds),
// on an archive already filled.
void BM_AwardsScreenSecondOpenWhole(benchmark::State& state) {
    if (awardarchive::Template().empty()) {
        state.SkipWithError("the archive could not be built");
        return;
    }
    Franchise& f = Retirees();
    Scratch scratch;
    if (!scratch.Fresh()) {
        state.SkipWithError("no fresh archive");
        return;
    }
    {
        AwardsModel first = ModelFor(f);
        Open(first);
    }
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const char* assets = std::getenv("VELMORA_BENCH_ASSETS");
    AssetBaseRef() = assets != nullptr ? assets : "";
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    {
        // The enclosing braces end the store and the machine before the renderer and window they
        // were given are destroyed below.
        auto store = std::make_unique<norvik::AssetStore>();
        store->LoadPack(JoinUnderBase(AssetBaseRef(), "./assets.pak"));
        norvik::GameStateMachine machine;
        bool running = true;
        const ScreenContext context{renderer, 1920, 1080, false, store.get(), &running, &machine};
        for (auto _ : state) {
            // Filled anew on each pass because BuildScreen takes the view by move.
            AwardsView view;
            view.season = Opened(f);
            view.ownLeague = f.league;
            view.franchise = &f;
            norvik::GameState* screen = BuildScreen(ScreenRoute::Awards, context, std::move(view));
            state.PauseTiming();
            // The screen is never handed to the machine, so this function owns it and deletes it,
            // with the clock stopped to leave the teardown out.
            delete screen;
            state.ResumeTiming();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_AwardsScreenSecondOpenWhole)->Unit(benchmark::kMillisecond);

}  // namespace
