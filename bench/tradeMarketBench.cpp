// Trading and the off-season market on a generated men's world: one round of
// computer trades on an ordinary trading day, deadline day, and the whole
// off-season free-agent market.
#include <benchmark/benchmark.h>

#include "franchise/franchise.h"
#include "franchise/market/cpuTrades.h"
#include "franchise/market/offseasonFreeAgency.h"
#include "franchise/market/tradeDeadline.h"
#include "mensWorld.h"

namespace {

using benchworld::Affiliations;
using benchworld::MensWorld;

constexpr int32_t kYear = 2031;

// The generated world with a 100-day schedule, so that the first 60 days trade.
const Franchise& TradingWorld() {
    static const Franchise world = [] {
        Franchise f = MensWorld();
        const std::vector<ScheduledGame> first = f.season.schedule;
        for (int32_t day = 1; day < 100; ++day)
            for (ScheduledGame game : first) {
                game.day = day;
                f.season.schedule.push_back(game);
            }
        return f;
    }();
    return world;
}

// A seed whose day passes the two-in-three gate (the round does its full
// work), or one whose day does not.
uint32_t GateSeed(int32_t day, bool passes) {
    for (uint32_t seed = 1;; ++seed) {
        const uint32_t state = (seed * 1664525u + static_cast<uint32_t>(day) * 0x85EBCA77u + 1013904223u) *
                                   1664525u + 1013904223u;
        if (((state >> 8) % 3 == 0) == passes) return seed;
    }
}

void BM_RunCpuTradesOnATradingDay(benchmark::State& state) {
    const int32_t day = 20;
    const uint32_t seed = GateSeed(day, true);
    int trades = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = TradingWorld();
        state.ResumeTiming();
        trades += RunCpuTrades(f, Affiliations(), seed, day, kYear, false, 0, CapSwitch::On) ? 1 : 0;
        benchmark::DoNotOptimize(f.transactions.data());
    }
    state.counters["trades"] = benchmark::Counter(trades, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RunCpuTradesOnATradingDay)->Unit(benchmark::kMillisecond);

void BM_RunCpuTradesOnAQuietDay(benchmark::State& state) {
    const int32_t day = 21;
    const uint32_t seed = GateSeed(day, false);
    // A day the gate closes changes nothing, so one copy serves every run.
    static Franchise f = TradingWorld();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCpuTrades(f, Affiliations(), seed, day, kYear, false, 0, CapSwitch::On));
}
BENCHMARK(BM_RunCpuTradesOnAQuietDay)->Unit(benchmark::kMicrosecond);

void BM_RunDeadlineDay(benchmark::State& state) {
    size_t deals = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = TradingWorld();
        state.ResumeTiming();
        const DeadlineDayResult result = RunDeadlineDay(f, Affiliations(), 12345, 60, kYear, CapSwitch::On);
        deals = result.deals.size();
        benchmark::DoNotOptimize(f.transactions.data());
    }
    state.counters["deals"] = static_cast<double>(deals);
}
BENCHMARK(BM_RunDeadlineDay)->Unit(benchmark::kMillisecond);

// The off-season as the market meets it: every world club's main squad cut
// to 16 skaters, the rest released into the pool without contracts.
const Franchise& OffSeasonWorld() {
    static const Franchise world = [] {
        Franchise f = MensWorld();
        for (auto& [club, roster] : f.clubRosters) {
            while (roster.mainSkaters.size() > 16) {
                FranchisePlayer p = std::move(roster.mainSkaters.back());
                roster.mainSkaters.pop_back();
                p.contract = Contract{};
                f.freeAgentPool.mainSkaters.push_back(std::move(p));
            }
        }
        return f;
    }();
    return world;
}

void BM_SignFreeAgents(benchmark::State& state) {
    int signedCount = 0;
    size_t pool = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = OffSeasonWorld();
        pool = f.freeAgentPool.mainSkaters.size();
        state.ResumeTiming();
        signedCount = SignFreeAgents(f, Affiliations(), kYear, 0, {}, CapSwitch::On);
        benchmark::DoNotOptimize(f.transactions.data());
    }
    state.counters["signed"] = signedCount;
    state.counters["pool"] = static_cast<double>(pool);
}
BENCHMARK(BM_SignFreeAgents)->Unit(benchmark::kMillisecond);

}  // namespace
