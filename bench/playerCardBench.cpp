// The player card: building one card for a player of a men's franchise
// three seasons in (the subject from the franchise, his portrait, and his
// archived career and honours read from an archive of three whole seasons;
// target 30 ms), the whole opening of the card screen around it, and one
// CAREER or HISTORY frame at 1920 x 1080 (target 4 ms). Run it with SDL_RENDER_DRIVER=software for the
// software renderer; assets come from VELMORA_BENCH_ASSETS (a folder holding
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
#include "engine/inputSource.h"
#include "engine/paths.h"
#include "history/awardsArchive.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "history/transactionArchive.h"
#include "league/leagueRules.h"
#include "league/teamRepository.h"
#include "mensWorld.h"
#include "screens/player/cardSubjectModel.h"
#include "screens/player/playerCardState.h"
#include "ui/playerPortrait.h"
#include "ui/screenArgument.h"

namespace {

constexpr int32_t kFirstSeason = 2028;
constexpr int32_t kSeasons = 3;
constexpr int32_t kGamesPerClub = 82;

// A line of one game for a skater or goalie of the club, its numbers taken
// from the key and the game so that careers differ.
SeasonSkaterLine GameLine(const FranchisePlayer& p, const std::string& club, int game) {
    SeasonSkaterLine s;
    s.club = club;
    s.key = p.player.key;
    s.name = p.player.name;
    s.number = p.player.jersey;
    s.gamesPlayed = 1;
    const uint64_t h = p.player.key * 2654435761u + static_cast<uint64_t>(game);
    s.goals = static_cast<int32_t>(h % 5 == 0);
    s.assists = static_cast<int32_t>(h % 3 == 0);
    s.plusMinus = static_cast<int32_t>(h % 3) - 1;
    s.shots = static_cast<int32_t>(h % 4);
    s.hits = static_cast<int32_t>(h % 2);
    s.faceoffsTaken = static_cast<int32_t>(h % 7);
    s.faceoffsWon = s.faceoffsTaken / 2;
    s.timeOnIce = 900.0f + static_cast<float>(h % 300);
    return s;
}

SeasonGoalieLine GameLine(const FranchiseGoalie& g, const std::string& club, int game) {
    SeasonGoalieLine line;
    line.club = club;
    line.key = g.player.key;
    line.name = g.player.name;
    line.number = g.player.jersey;
    line.gamesPlayed = 1;
    line.wins = game % 2;
    line.losses = 1 - game % 2;
    line.shotsAgainst = 30;
    line.saves = 27;
    line.goalsAgainst = 3;
    line.minutesPlayed = 60.0f;
    return line;
}

void AddClub(SeasonStatTable& t, const FranchiseRoster& r, const std::string& club, int game) {
    for (size_t i = 0; i < r.mainSkaters.size() && i < 18; ++i) t.skaters.push_back(GameLine(r.mainSkaters[i], club, game));
    if (!r.mainGoalies.empty()) t.goalies.push_back(GameLine(r.mainGoalies.front(), club, game));
}

const FranchiseRoster& RosterOf(const Franchise& f, const std::string& club) {
    return club == f.playerTeam ? f.roster : f.clubRosters.at(club);
}

// Three seasons of the top league's games, the other leagues' year-end
// player seasons, the awards the backfill decides and a trade a season for
// every tenth top-league player.
bool WriteArchive(const Franchise& f, const std::vector<std::string>& clubs) {
    Database db;
    if (!OpenHistoryArchive(db)) return false;
    db.exec("PRAGMA synchronous = OFF;");
    if (HistoryRepository::CreateRun(db, "franchise", f.league, f.playerTeam, kFirstSeason) != 1) return false;
    const int n = static_cast<int>(clubs.size());
    for (int32_t year = kFirstSeason; year < kFirstSeason + kSeasons; ++year) {
        int index = 0;
        for (int round = 0; round < kGamesPerClub / 2; ++round) {
            for (int i = 0; i < n; ++i) {
                const std::string& home = clubs[static_cast<size_t>(i)];
                const std::string& away = clubs[static_cast<size_t>((i + 1 + round % (n - 1)) % n)];
                SeasonStatTable t;
                AddClub(t, RosterOf(f, home), home, index);
                AddClub(t, RosterOf(f, away), away, index);
                if (!HistoryRepository::RecordGame(db, 1, year, ++index, false, home, away, 3, 2, false, t))
                    return false;
            }
        }
        LeagueSeasonTables others;
        for (const auto& [club, roster] : f.clubRosters) {
            const std::string league = LeagueForTeam(club);
            if (league == f.league) continue;
            for (const FranchisePlayer& p : roster.mainSkaters) {
                SeasonSkaterLine line = GameLine(p, club, year);
                line.gamesPlayed = 40;
                others[league].skaters.push_back(line);
            }
        }
        if (!HistoryRepository::RecordPlayerSeasons(db, 1, year, others)) return false;
        std::vector<Transaction> moves;
        for (int i = 0; i < n; ++i) {
            const FranchiseRoster& r = RosterOf(f, clubs[static_cast<size_t>(i)]);
            for (size_t k = 0; k < r.mainSkaters.size(); k += 10) {
                Transaction t;
                t.seasonYear = year;
                t.day = static_cast<int32_t>(k);
                t.playerKey = r.mainSkaters[k].player.key;
                t.playerName = r.mainSkaters[k].player.name;
                t.fromClub = clubs[static_cast<size_t>((i + 1) % n)];
                t.toClub = clubs[static_cast<size_t>(i)];
                t.type = TransactionType::Trade;
                moves.push_back(t);
            }
        }
        if (!TransactionRepository::RecordTransactions(db, 1, moves)) return false;
    }
    return AwardsRepository::BackfillFromArchive(db, 1, f.league);
}

// The world, its archive under a scratch writable base, and a window.
struct CardBench {
    benchscratch::ScratchBase base{"velmora-bench-player-card", "data/custom"};
    Franchise franchise = benchworld::MensWorld();
    std::vector<std::string> clubs;
    bool archived = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<norvik::AssetStore> store;
    norvik::GameStateMachine machine;
    norvik::ScriptedInput input;
    bool running = true;

    CardBench() {
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        const char* assets = std::getenv("VELMORA_BENCH_ASSETS");
        AssetBaseRef() = assets != nullptr ? assets : "";
        static const bool teams = (LoadTeams(), true);
        (void)teams;
        franchise.runId = 1;
        clubs.push_back(franchise.playerTeam);
        for (const auto& [club, roster] : franchise.clubRosters)
            if (LeagueForTeam(club) == franchise.league && !roster.mainSkaters.empty()) clubs.push_back(club);
        archived = WriteArchive(franchise, clubs);
        window = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, 0);
        store = std::make_unique<norvik::AssetStore>();
        store->LoadPack(JoinUnderBase(AssetBaseRef(), "./assets.pak"));
        norvik::SetActiveInputSource(&input);
    }
    ~CardBench() {
        norvik::SetActiveInputSource(nullptr);
        machine.clean();
        machine.sweepDefunct();
        store.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    ScreenContext Context() { return ScreenContext{renderer, 1920, 1080, false, store.get(), &running, &machine}; }

    // The facts a list row of the second club's first forward gives.
    CardFacts Facts() const {
        const std::string& club = clubs.at(1);
        const FranchisePlayer& p = franchise.clubRosters.at(club).mainSkaters.front();
        CardFacts facts;
        facts.key = p.player.key;
        facts.name = p.player.name;
        facts.clubId = club;
        facts.runId = franchise.runId;
        return facts;
    }
    norvik::GameState* Card() {
        CardSubject subject;
        BuildCardSubject(subject, &franchise, Facts(), &ClubNameFor, &ClubLeagueFor);
        return BuildScreen(ScreenRoute::PlayerCard, Context(), std::make_shared<CardSubject>(std::move(subject)));
    }
};

CardBench& Bench() {
    static CardBench bench;
    return bench;
}

// The card's own work for one player: his subject from the franchise, his
// portrait, and his career and honours read from the archive, as the card
// does them when it opens. Argument 1 marks him retired, so the card also
// asks the hall-of-fame board, which sums the whole run.
void BM_BuildPlayerCard(benchmark::State& state) {
    CardBench& b = Bench();
    if (!b.archived) {
        state.SkipWithError("the archive was not written");
        return;
    }
    const bool retired = state.range(0) == 1;
    bool career = false;
    bool portrait = false;
    for (auto _ : state) {
        CardSubject subject;
        BuildCardSubject(subject, &b.franchise, b.Facts(), &ClubNameFor, &ClubLeagueFor);
        subject.retired = retired;
        PortraitRequest request;
        request.key = subject.key;
        request.name = subject.name;
        request.clubId = subject.clubId;
        request.skinTone = subject.skinTone;
        request.nationality = subject.nationality;
        request.bioKnown = subject.bioKnown;
        request.gender = subject.gender;
        std::string error;
        SDL_Texture* face = LoadAuthoredPortrait(b.renderer, request, &error);
        if (face == nullptr) face = LoadStandInPortrait(b.renderer, b.store.get(), request);
        portrait = face != nullptr;
        if (face != nullptr) SDL_DestroyTexture(face);
        PlayerCardModel model(std::move(subject));
        Database db;
        if (db.open(ResolveDbPath(kHistoryDbPath))) {
            model.LoadCareer(db);
            model.LoadHonours(db, 0, 0);
        }
        career = model.career().hasCareer;
    }
    state.SetLabel(std::string(career ? "with a career" : "no career read") +
                   (portrait ? ", with a portrait" : ", no portrait") + (retired ? ", retired" : ""));
}
BENCHMARK(BM_BuildPlayerCard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole card opening: the above, plus emptying the asset store and
// decoding the background picture again, composing the backdrop and the fonts.
void BM_OpenPlayerCard(benchmark::State& state) {
    CardBench& b = Bench();
    if (!b.archived) {
        state.SkipWithError("the archive was not written");
        return;
    }
    bool career = false;
    for (auto _ : state) {
        std::unique_ptr<norvik::GameState> card(b.Card());
        career = card != nullptr && static_cast<PlayerCardState&>(*card).model().career().hasCareer;
    }
    state.SetLabel(career ? "with a career" : "no career read");
}
BENCHMARK(BM_OpenPlayerCard)->Unit(benchmark::kMillisecond);

// Argument: the tab (1 CAREER, 2 HISTORY).
void BM_PlayerCardFrame(benchmark::State& state) {
    CardBench& b = Bench();
    auto* card = static_cast<PlayerCardState*>(b.Card());
    if (card == nullptr) {
        state.SkipWithError("no card");
        return;
    }
    b.machine.clean();
    b.machine.changeState(card);
    card->processInput();
    for (int64_t t = 0; t < state.range(0); ++t) {
        b.input.keys.insert(SDLK_TAB);
        card->processInput();
        b.input.keys.erase(SDLK_TAB);
        card->processInput();
    }
    for (auto _ : state) card->renderFrame();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(b.renderer, &info);
    state.SetLabel(std::string(info.name != nullptr ? info.name : "?") +
                   (card->hasSmallFont() ? ", with fonts" : ", no fonts found") + ", " +
                   std::to_string(card->drawnTexts().size()) + " texts");
    b.machine.clean();
    b.machine.sweepDefunct();
}
BENCHMARK(BM_PlayerCardFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
