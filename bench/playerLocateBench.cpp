// Locating every player of a generated men's world by key: the index the
// loops use against the single-search look-up.
#include <benchmark/benchmark.h>

#include "franchise/franchise.h"
#include "franchise/rosterLookups.h"
#include "league/defaultTeams.h"
#include "league/rosterGenerator.h"

namespace {

// Every men's club of the built-in table with its generated line-up on the
// main squad and two more generated skaters scratched and on the farm: about
// 13,000 players. Keys are minted so every player is distinct.
const Franchise& MensWorld() {
    static const Franchise world = [] {
        Franchise f;
        uint64_t mint = 0;
        auto mintKey = [&] { return (++mint) | (1ull << 63); };
        bool first = true;
        for (const TeamInfo& team : DefaultTeams()) {
            if (team.League.rfind("WOMEN_", 0) == 0 || team.League == "INTL") continue;
            FranchiseRoster& roster = first ? f.roster : f.clubRosters[team.TeamID];
            if (first) {
                f.playerTeam = team.TeamID;
                f.league = team.League;
                first = false;
            }
            const TeamRosterTemplate tmpl = TeamTemplate(team.TeamID);
            const Roster generated = GenerateRoster(team.TeamID, tmpl, 1, nullptr);
            for (int i = 0; i < kRosterSkaters; ++i) {
                FranchisePlayer p;
                p.player = SkaterAtPlace(generated, i);
                p.player.key = mintKey();
                roster.mainSkaters.push_back(p);
            }
            for (const Goalie& g : generated.goalies) {
                FranchiseGoalie fg;
                fg.player = g;
                fg.player.key = mintKey();
                roster.mainGoalies.push_back(fg);
            }
            for (int extra = 0; extra < 2; ++extra) {
                FranchisePlayer p;
                p.player = GenerateSkaterAtSlot(team.TeamID, tmpl, team.League, false, LineupRole::Center, 3,
                                                200 + extra, nullptr);
                p.player.key = mintKey();
                (extra == 0 ? roster.scratchedSkaters : roster.farmSkaters).push_back(p);
            }
        }
        return f;
    }();
    return world;
}

std::vector<uint64_t> AllKeys(const Franchise& f) {
    std::vector<uint64_t> keys;
    auto add = [&](const FranchiseRoster& r) {
        for (const auto* list : {&r.mainSkaters, &r.scratchedSkaters, &r.farmSkaters})
            for (const auto& p : *list) keys.push_back(p.player.key);
        for (const auto* list : {&r.mainGoalies, &r.scratchedGoalies, &r.farmGoalies})
            for (const auto& g : *list) keys.push_back(g.player.key);
    };
    add(f.roster);
    for (const auto& entry : f.clubRosters) add(entry.second);
    return keys;
}

// Build the index once and locate every player with it: what a caller that
// loops over the world does.
void BM_LocateEveryPlayerWithIndex(benchmark::State& state) {
    const Franchise& f = MensWorld();
    const std::vector<uint64_t> keys = AllKeys(f);
    for (auto _ : state) {
        const RosterIndex index(f);
        std::string club;
        Squad squad = Squad::Main;
        bool goalie = false;
        size_t found = 0;
        for (uint64_t key : keys) found += index.Locate(key, club, squad, goalie) ? 1 : 0;
        benchmark::DoNotOptimize(found);
        if (found != keys.size()) state.SkipWithError("a player was not found");
    }
    state.counters["players"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_LocateEveryPlayerWithIndex)->Unit(benchmark::kMillisecond);

// The single-search look-up for every player, for comparison.
void BM_LocateEveryPlayerOneByOne(benchmark::State& state) {
    const Franchise& f = MensWorld();
    const std::vector<uint64_t> keys = AllKeys(f);
    for (auto _ : state) {
        std::string club;
        Squad squad = Squad::Main;
        bool goalie = false;
        size_t found = 0;
        for (uint64_t key : keys) found += LocateOnRoster(f, key, club, squad, goalie) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["players"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_LocateEveryPlayerOneByOne)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
