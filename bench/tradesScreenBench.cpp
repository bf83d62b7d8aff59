// The trades screen on a generated men's world (about 13,000 players):
// building it (opponents, both panes with every player's and pick's value,
// the trade block, incoming offers, the season's trades and the loans), and
// a change of opponent, and the opponent's verdict on one proposal.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/season/seasonCalendar.h"
#include "mensWorld.h"
#include "screens/market/tradesModel.h"

namespace {

using benchworld::MensWorld;

// The world with picks for every top club, a few offers, requests, trades
// in the log and loans, so that every tab has rows to build.
const Franchise& TradesWorld() {
    static const Franchise world = [] {
        Franchise f = MensWorld();
        for (const StandingsRow& row : f.season.standings.rows)
            for (int32_t year = 2032; year <= 2034; ++year)
                for (int32_t round = 1; round <= 3; ++round) {
                    FuturePick pick;
                    pick.year = year;
                    pick.round = round;
                    pick.originalClub = row.club;
                    pick.owner = row.club;
                    f.futurePicks.push_back(pick);
                }
        const FranchiseRoster& boston = f.clubRosters.at("boston");
        const uint64_t theirs = boston.mainSkaters.at(0).player.key;
        const uint64_t ours = f.roster.mainSkaters.at(0).player.key;
        for (int32_t day = 0; day < 4; ++day) {
            TradeProposal offer;
            offer.firstClub = "boston";
            offer.secondClub = f.playerTeam;
            offer.firstGives = {TradeAsset{0, theirs, "boston", 0, 0}};
            offer.secondGives = {TradeAsset{0, ours, f.playerTeam, 0, 0}};
            offer.day = day;
            f.incomingOffers.push_back(offer);
        }
        f.loanRequests.push_back(IncomingLoan{"boston", f.roster.mainSkaters.at(1).player.key, 2});
        for (int32_t id = 1; id <= 20; ++id) {
            Transaction t;
            t.seasonYear = SeasonYear(f);
            t.day = id;
            t.playerName = "Traded " + std::to_string(id);
            t.fromClub = id % 2 ? f.playerTeam : "boston";
            t.toClub = id % 2 ? "boston" : f.playerTeam;
            t.type = TransactionType::Trade;
            t.tradeId = id;
            f.transactions.push_back(t);
        }
        return f;
    }();
    return world;
}

SeasonCalendar CalendarOf(const Franchise& f) {
    SeasonCalendar c;
    c.gameDays = 100;
    c.startYear = SeasonYear(f);
    return c;
}

// An archive that opens and holds nothing yet.
bool EmptyArchive(int32_t, int32_t, std::vector<Transaction>& out) {
    out.clear();
    return true;
}

void BM_TradesScreenBuild(benchmark::State& state) {
    Franchise f = TradesWorld();
    size_t rows = 0;
    for (auto _ : state) {
        TradesModel m(f, CalendarOf(f), 5, CapSwitch::On, EmptyArchive);
        rows = m.ownPane().rows.size() + m.opponentPane().rows.size() + m.blockRows().size() +
               m.incomingRows().size() + m.historyRows().size() + m.loanRows().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_TradesScreenBuild)->Unit(benchmark::kMillisecond);

// One X on PROPOSE: the next opponent's pane and trade block; over the
// iterations every club of the league in turn.
void BM_TradesCycleOpponent(benchmark::State& state) {
    Franchise f = TradesWorld();
    TradesModel m(f, CalendarOf(f), 5, CapSwitch::On, EmptyArchive);
    for (auto _ : state) {
        m.CycleOpponent();
        benchmark::DoNotOptimize(m.opponentPane().rows.data());
    }
    state.counters["clubs"] = static_cast<double>(m.opponents().size());
}
BENCHMARK(BM_TradesCycleOpponent)->Unit(benchmark::kMillisecond);

void BM_TradesProposalVerdict(benchmark::State& state) {
    Franchise f = TradesWorld();
    TradesModel m(f, CalendarOf(f), 5, CapSwitch::On, EmptyArchive);
    FrameButtons a;
    a.confirm = true;
    FrameButtons right;
    right.right = true;
    m.Handle(a);  // the user's first player offered
    m.Handle(right);
    m.Handle(a);  // the opponent's first player asked for
    for (auto _ : state) {
        m.ProposeTrade();
        benchmark::DoNotOptimize(m.promptKind());
    }
    state.SetLabel(m.promptText());
}
BENCHMARK(BM_TradesProposalVerdict)->Unit(benchmark::kMillisecond);

}  // namespace
