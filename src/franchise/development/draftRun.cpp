// The draft setup, the scouting boards, the scouted chooser and the draft run.
#include "franchise/development/draftRun.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "franchise/market/tradeValuation.h"
#include "league/generatorHash.h"
#include "league/leagueRules.h"

namespace {

constexpr uint64_t kGolden64 = 0x9e3779b97f4a7c15ull;
constexpr int32_t kMaxScoutingError = 10;

bool IsTopDraftLeague(const std::string& league) { return league == "TOP_LEAGUE" || league == "WOMEN_TOP_LEAGUE"; }

}  // namespace

DraftSetup BuildDraftSetup(const Franchise& franchise, const Standings& standings) {
    DraftSetup setup;
    setup.league = DraftLeagueFor(franchise.league);
    setup.rosters = franchise.clubRosters;
    if (!IsTopDraftLeague(franchise.league)) {
        // The user's club may be an amateur club whose players are draftable.
        if (!franchise.playerTeam.empty()) setup.rosters[franchise.playerTeam] = franchise.roster;
        const auto season = franchise.worldSeasons.find(setup.league);
        if (season != franchise.worldSeasons.end() && !season->second.schedule.empty() &&
            season->second.nextGame >= 0 &&
            static_cast<size_t>(season->second.nextGame) >= season->second.schedule.size()) {
            setup.standings = season->second.standings.rows;
            setup.hasStandings = true;
        }
        return setup;
    }
    setup.standings = standings.rows;
    setup.hasStandings = true;
    return setup;
}

int32_t ScoutingError(const std::string& club, uint32_t seed, uint64_t key, int32_t age, const std::string& league) {
    double scale = age <= 23 ? 0.75 + 0.6 * (23.0 - static_cast<double>(age)) : 0.75;
    if (league == "EURO" || league == "WOMEN_EURO") scale += 1.0;
    const uint64_t h0 = gen::Fnv1a64(club);
    const uint64_t h = ((h0 ^ (static_cast<uint64_t>(seed) + kGolden64)) * gen::kFnv64Prime) ^ (key * kGolden64);
    uint32_t x = static_cast<uint32_t>(h ^ (h >> 32));
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        x = gen::Lcg(x);
        sum += static_cast<double>((x >> 8) % 2001u) / 1000.0 - 1.0;
    }
    const double error = std::round(scale * (sum / 3.0 * 2.0));
    // The scale of a bad age can be huge; clamp before converting.
    return static_cast<int32_t>(std::clamp(error, -static_cast<double>(kMaxScoutingError),
                                           static_cast<double>(kMaxScoutingError)));
}

std::vector<ScoutedProspect> ScoutBoard(const std::vector<DraftProspect>& draftClass, const std::string& club,
                                        uint32_t seed) {
    std::vector<ScoutedProspect> board;
    board.reserve(draftClass.size());
    std::vector<PositionRating> ratings;
    ratings.reserve(draftClass.size());
    for (const DraftProspect& d : draftClass) {
        ScoutedProspect s;
        s.prospect = d;
        s.scouted = d.potential + ScoutingError(club, seed, d.key, d.age, d.league);
        s.projection = ProjectionLabel(s.scouted, d.group);
        ratings.push_back({s.scouted, static_cast<int32_t>(d.group)});
        board.push_back(std::move(s));
    }
    const std::vector<double> percentile = RankWithinPosition(ratings);
    std::vector<size_t> order(board.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (percentile[a] != percentile[b]) return percentile[a] > percentile[b];
        if (board[a].prospect.key != board[b].prospect.key) return board[a].prospect.key < board[b].prospect.key;
        return a < b;
    });
    std::vector<ScoutedProspect> ranked;
    ranked.reserve(board.size());
    for (size_t i : order) ranked.push_back(std::move(board[i]));
    return ranked;
}

DraftChooser ScoutedDecider(std::map<std::string, std::vector<ScoutedProspect>> boards) {
    struct Shared {
        std::map<std::string, std::vector<ScoutedProspect>> boards;
        std::unordered_map<uint64_t, int32_t> index;
        bool indexed = false;
    };
    auto shared = std::make_shared<Shared>();
    shared->boards = std::move(boards);
    return [shared](const std::string& club, const std::vector<DraftProspect>& draftClass,
                    const std::vector<bool>& taken) -> int32_t {
        if (!shared->indexed) {
            shared->index.reserve(draftClass.size());
            for (size_t i = 0; i < draftClass.size(); ++i)
                shared->index.emplace(draftClass[i].key, static_cast<int32_t>(i));
            shared->indexed = true;
        }
        const auto board = shared->boards.find(club);
        if (board == shared->boards.end()) return -1;
        for (const ScoutedProspect& s : board->second) {
            const auto at = shared->index.find(s.prospect.key);
            if (at == shared->index.end()) continue;
            const size_t i = static_cast<size_t>(at->second);
            if (i < taken.size() && !taken[i]) return at->second;
        }
        return -1;
    };
}

void RunDraft(const std::vector<DraftProspect>& draftClass, std::vector<DraftPick>& picks,
              const DraftChooser& chooser) {
    const size_t n = draftClass.size();
    std::vector<bool> taken(n, false);
    size_t remaining = n;
    size_t firstFree = 0;  // every index below it is taken
    for (DraftPick& pick : picks) {
        pick.chosenKey = 0;
        if (remaining == 0) continue;
        size_t choice = n;
        if (chooser) {
            const int32_t e = chooser(pick.owner, draftClass, taken);
            if (e >= 0 && static_cast<size_t>(e) < n && !taken[static_cast<size_t>(e)]) choice = static_cast<size_t>(e);
        }
        if (choice == n) {
            while (firstFree < n && taken[firstFree]) ++firstFree;
            choice = firstFree;
        }
        if (choice >= n) continue;
        taken[choice] = true;
        --remaining;
        pick.chosenKey = draftClass[choice].key;
    }
}
