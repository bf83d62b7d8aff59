// Thirty days of roster upkeep on a generated men's world: the same save
// text twice, no key on two rosters, every club change explained by the log.
#include <gtest/gtest.h>

#include <map>

#include "franchise/save/franchiseFile.h"
#include "upkeepWorld.h"

namespace {

struct Outcome {
    std::string save;
    size_t unexplained = 0;
    size_t doubled = 0;
    size_t injuries = 0;
    size_t moves = 0;
    size_t rosterMoves = 0;
};

Outcome RunThirtyDays() {
    Franchise f = upkeep::MensWorld();
    Outcome out;
    for (int32_t d = 0; d < 30; ++d) {
        const RosterSnapshot start = TakeRosterSnapshot(f);
        const size_t logged = f.transactions.size();
        upkeep::RunUpkeepDay(f, 0xC0FFEEu, d, 60);
        const std::vector<Transaction> today(f.transactions.begin() + static_cast<std::ptrdiff_t>(logged),
                                             f.transactions.end());
        out.unexplained += DiffUnrecorded(start, TakeRosterSnapshot(f), today, f, SeasonYear(f), d).size();
    }
    std::map<uint64_t, int> seen;
    ForEachRoster(f, [&](const std::string&, const FranchiseRoster& r) {
        ForEachEntry(r, [&](const auto& e) { seen[e.player.key] += 1; });
    });
    for (const auto& [key, n] : seen) out.doubled += n > 1 ? 1 : 0;
    out.injuries = f.injuryEvents.size();
    out.moves = f.transactions.size();
    for (const Transaction& t : f.transactions) out.rosterMoves += t.type == TransactionType::RosterMove ? 1 : 0;
    out.save = SerializeFranchise(f);
    return out;
}

}  // namespace

TEST(UpkeepDays, ThirtyDaysAreDeterministicAndLogged) {
    const Outcome a = RunThirtyDays();
    const Outcome b = RunThirtyDays();
    EXPECT_EQ(a.save, b.save);
    EXPECT_EQ(a.doubled, 0u) << "no key on two rosters";
    EXPECT_EQ(a.unexplained, 0u) << "every club change has a log chain";
    EXPECT_GT(a.injuries, 0u);
    EXPECT_GT(a.moves, 100u) << "the days moved players";
}
