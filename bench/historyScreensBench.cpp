// Two of the history screens: opening the transactions log over a
// three-season men's archive (its seasons, then one season's rows; target
// 20 ms), and one frame of the draft history with 238 picks at 1920 x 1080
// (target 4 ms; run with SDL_RENDER_DRIVER=software for the software
// renderer). Assets come from VELMORA_BENCH_ASSETS (a folder holding
// assets/ or assets.pak), else the working folder.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchScratch.h"
#include "engine/assetStore.h"
#include "engine/basePaths.h"
#include "engine/gameStateMachine.h"
#include "engine/paths.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "history/transactionArchive.h"
#include "league/defaultTeams.h"
#include "league/leagueTable.h"
#include "league/teamRepository.h"
#include "screens/reports/transactionsModel.h"
#include "ui/screenArgument.h"

namespace {

// The men's clubs that can take part in a move.
std::vector<std::string> MensClubs() {
    std::vector<std::string> clubs;
    // Teams without an id are left out because the ids end up as the from and to clubs of the
    // moves.
    for (const TeamInfo& t : DefaultTeams())
        if (!IsWomenLeague(t.League) && !t.TeamID.empty()) clubs.push_back(t.TeamID);
    return clubs;
}

// About the moves of a men's world's year: 8,400, most of them releases,
// free-agent signings, transfers and signings, a few hundred call-ups,
// send-downs and trades.
constexpr int kMovesPerSeason = 8400;
// SeasonOfMoves steps through this list by index, so a type's share is the number of times it
// appears. Release holds 4 of the 16 places, which gives 2,100 of 8,400 moves; Trade holds one,
// which gives 525.
constexpr TransactionType kMix[] = {
    TransactionType::Release,   TransactionType::Release, TransactionType::Release,  TransactionType::FreeAgent,
    TransactionType::FreeAgent, TransactionType::Signing, TransactionType::Transfer, TransactionType::Transfer,
    TransactionType::Signing,   TransactionType::Release, TransactionType::FreeAgent, TransactionType::SendDown,
    TransactionType::CallUp,    TransactionType::Trade,   TransactionType::Retirement, TransactionType::Loan,
};

// Every field follows from the year and the index, with no random numbers, so each run archives
// the same moves. The club list must not be empty, since its size is the divisor that picks both
// clubs.
std::vector<Transaction> SeasonOfMoves(int32_t year, const std::vector<std::string>& clubs) {
    std::vector<Transaction> moves;
    moves.reserve(kMovesPerSeason);
    for (int i = 0; i < kMovesPerSeason; ++i) {
        Transaction t;
        t.seasonYear = year;
        // Days run from -15 to 184 and then start over: move 0 falls on day -15, move 199 on day
        // 184, move 200 on day -15 again.
        t.day = i % 200 - 15;
        // Keys stay unique across seasons as long as a season has fewer than 100,000 moves: 2030
        // uses 203000001 to 203008400, and 2031 starts at 203100001.
        t.playerKey = static_cast<uint64_t>(year) * 100000 + static_cast<uint64_t>(i) + 1;
        t.playerName = "Player";
        // 997 and 89 share no factor, so a pair of numbers returns only after 88,733 moves and no
        // full name repeats within a season.
        t.playerName += std::to_string(i % 997);
        t.playerName += " Surname";
        t.playerName += std::to_string(i % 89);
        t.position.assign(1, 'C');
        t.fromClub = clubs[static_cast<size_t>(i * 7) % clubs.size()];
        t.toClub = clubs[static_cast<size_t>(i * 13 + 5) % clubs.size()];
        t.type = kMix[static_cast<size_t>(i) % std::size(kMix)];
        // The first trade in the mix is at index 13, so a real trade never gets the 0 that marks
        // the other moves.
        t.tradeId = t.type == TransactionType::Trade ? i : 0;
        moves.push_back(std::move(t));
    }
    return moves;
}

// The scratch base is constructed before this body runs, and so are the members declared below it.
// If the archive does not open, runId keeps its -1, which the benchmark checks before it measures.
// The connection is local and closes when the constructor ends.
struct MovesArchive : benchscratch::ScratchBase {
    MovesArchive() : benchscratch::ScratchBase("velmora-history-screens-bench", "data/custom") {
        Database db;
        if (!OpenHistoryArchive(db)) return;
        runId = HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", franchise.playerTeam, 2030);
        const std::vector<std::string> clubs = MensClubs();
        for (int32_t year = 2030; year <= 2032; ++year)
            TransactionRepository::RecordTransactions(db, runId, SeasonOfMoves(year, clubs));
        // The model is given only the franchise and a calendar, so the run's id has to travel in
        // the franchise.
        franchise.runId = runId;
    }
    int32_t runId = -1;
    Franchise franchise;
};

void BM_TransactionsLogOpen(benchmark::State& state) {
    MovesArchive archive;
    if (archive.runId <= 0) {
        state.SkipWithError("no archive");
        return;
    }
    ClubLabelFor("boston");  // the club labels' index is built once per process
    SeasonCalendar calendar;
    calendar.gameDays = 196;
    calendar.startYear = 2032;
    size_t rows = 0;
    for (auto _ : state) {
        // A new model for each pass makes every pass a full opening, rather than a rebuild of rows
        // already held. The seasons are built before the rows.
        TransactionsModel model(archive.franchise, calendar);
        model.BuildSeasons();
        model.BuildRows();
        rows = model.rows().size();
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(std::to_string(rows) + " rows of " + std::to_string(3 * kMovesPerSeason) + " moves");
}
BENCHMARK(BM_TransactionsLogOpen)->Unit(benchmark::kMillisecond);

// 7 rounds of the top league's 34 clubs in one draft year, each pick on a
// roster of the world.
struct DraftScreen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<norvik::AssetStore> store;
    norvik::GameStateMachine machine;
    bool running = true;
    Franchise franchise;
    norvik::GameState* screen = nullptr;

    DraftScreen() {
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        const char* assets = std::getenv("VELMORA_BENCH_ASSETS");
        AssetBaseRef() = assets != nullptr ? assets : "";
        window = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
        // Index -1 leaves the choice of driver to SDL, which is what lets the environment variable
        // select one. The flags ask for no vsync, so frames are not held to a display's refresh
        // rate.
        renderer = SDL_CreateRenderer(window, -1, 0);
        store = std::make_unique<norvik::AssetStore>();
        // The pack's path is joined from the asset base, so the base has to be set before this.
        store->LoadPack(JoinUnderBase(AssetBaseRef(), "./assets.pak"));
        franchise.league = "TOP_LEAGUE";
        franchise.playerTeam = "boston";
        std::vector<std::string> top;
        for (const TeamInfo& t : DefaultTeams())
            if (t.League == franchise.league) top.push_back(t.TeamID);
        for (int pick = 1; pick <= 238 && !top.empty(); ++pick) {
            DraftRecord r;
            r.year = 2031;
            // Picks 1 to 34 give round 1, pick 35 gives round 2 and pick 238 gives round 7.
            r.round = (pick - 1) / 34 + 1;
            r.pickNumber = pick;
            r.club = top[static_cast<size_t>(pick - 1) % top.size()];
            r.playerKey = static_cast<uint64_t>(9000 + pick);
            r.name = "Prospect";
            r.name += std::to_string(pick);
            r.name += " Longername";
            r.detail = "LD";
            r.detail2 = "JUNIOR_TIER_1";
            r.formerClub = "kingston";
            franchise.draftPicks.push_back(r);
            FranchisePlayer p;
            // The record and the roster player share one key, 9001 for the first pick, so a pick
            // can be matched to its player on the club that drafted him.
            p.player.key = r.playerKey;
            p.player.name = r.name;
            franchise.clubRosters[r.club].farmSkaters.push_back(p);
        }
        // The screen is handed pointers to this object's own members, so a DraftScreen must stay
        // where it was built and outlive its screen. The picks and rosters are filled in before it
        // is built.
        screen = BuildScreen(ScreenRoute::DraftHistory,
                             ScreenContext{renderer, 1920, 1080, false, store.get(), &running, &machine},
                             FranchisePages{&franchise, true});
        machine.changeState(screen);
    }
    // Order matters: the machine lets go of its screens and the store is dropped while the
    // renderer still exists, because SDL textures belong to their renderer. The renderer then goes
    // before its window, and SDL itself shuts down last.
    ~DraftScreen() {
        machine.clean();
        machine.sweepDefunct();
        store.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

void BM_DraftHistoryFrame(benchmark::State& state) {
    DraftScreen d;
    if (d.screen == nullptr) {
        state.SkipWithError("no draft history");
        return;
    }
    for (auto _ : state) d.screen->renderFrame();
    // Zeroed first, so a failed query leaves the name null and the label shows a question mark.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(d.renderer, &info);
    state.SetLabel(std::string(info.name != nullptr ? info.name : "?") + ", " +
                   std::to_string(d.franchise.draftPicks.size()) + " picks" +
                   (d.store->GetTexture("picker_bg") != nullptr ? ", with assets" : ", no assets found"));
}
BENCHMARK(BM_DraftHistoryFrame)->Unit(benchmark::kMillisecond);

}  // namespace
