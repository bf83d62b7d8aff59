// Thirty days of roster upkeep on a generated men's world: the same save
// text twice, no key on two rosters, every club change explained by the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "franchise/development/rosterNormalisation.h"
#include "franchise/rosterWalk.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/season/injuries.h"
#include "franchise/season/rosterSnapshots.h"
#include "league/generatorHash.h"
#include "upkeepWorld.h"

namespace {

// Holds what one run leaves behind: the final save text for comparing runs, and counters that let
// the test say which rule was broken when the text alone would not.
struct Outcome {
    std::string save;
    size_t unexplained = 0;
    size_t doubled = 0;
    size_t injuries = 0;
    size_t moves = 0;
    size_t rosterMoves = 0;
};

Outcome RunThirtyDays() {
    // Every call generates its own world, so two runs share no roster or log and must agree
    // through the seed alone.
    Franchise f = upkeep::MensWorld();
    Outcome out;
    for (int32_t d = 0; d < 30; ++d) {
        // The photograph and the log length both have to be taken before the day runs. Together
        // they limit the comparison to one day, so a move cannot be excused by an entry from an
        // earlier day.
        const RosterSnapshot start = TakeRosterSnapshot(f);
        const size_t logged = f.transactions.size();
        upkeep::RunUpkeepDay(f, 0xC0FFEEu, d, 60);
        // Copies just the entries appended today. The cast is there because iterator offsets are
        // signed.
        const std::vector<Transaction> today(f.transactions.begin() + static_cast<std::ptrdiff_t>(logged),
                                             f.transactions.end());
        out.unexplained += DiffUnrecorded(start, TakeRosterSnapshot(f), today, f, SeasonYear(f), d).size();
    }
    std::map<uint64_t, int> seen;
    ForEachRoster(f, [&](const std::string&, const FranchiseRoster& r) {
        // Counts entries per key over all the rosters visited. A key with three entries still adds
        // only 1 to doubled, which counts players and not surplus entries.
        ForEachEntry(r, [&](const auto& e) { seen[e.player.key] += 1; });
    });
    for (const auto& [key, n] : seen) out.doubled += n > 1 ? 1 : 0;
    out.injuries = f.injuryEvents.size();
    out.moves = f.transactions.size();
    for (const Transaction& t : f.transactions) out.rosterMoves += t.type == TransactionType::RosterMove ? 1 : 0;
    out.save = SerializeFranchise(f);
    return out;
}

// The world after one repair pass, then an off-season's churn on top.
struct ChurnedWorlds {
    Franchise legal;
    Franchise churned;
};
const ChurnedWorlds& Worlds() {
    // The static is built on the first call and then shared by the tests, which saves generating
    // and repairing the world again. It is handed out as const, so a test that wants to change a
    // world must copy it first.
    static const ChurnedWorlds worlds = [] {
        ChurnedWorlds w;
        w.legal = upkeep::MensWorld();
        NormalizeAllRosters(w.legal, upkeep::Affiliations(), 0, nullptr, CapSwitch::On);
        // The copy is taken after the first repair, so whatever differs between the two worlds
        // comes from the churn.
        w.churned = w.legal;
        upkeep::ChurnOffSeason(w.churned);
        return w;
    }();
    return worlds;
}

// Reduces a long text to one number that can be pinned in the source. A mismatch tells that some
// byte changed but not where, so comparing the two texts is the way to find the cause.
uint64_t Digest(const std::string& text) { return gen::Fnv1a64(text); }

// Each entry ends in one line break, which lets the tests count entries by counting breaks. The
// trade id, contract id and notes are not written, so the pinned digests say nothing about them.
std::string EntryText(const Transaction& t) {
    return std::to_string(t.playerKey) + "|" + t.playerName + "|" + t.position + "|" + t.fromClub + "|" + t.toClub +
           "|" + std::to_string(static_cast<int>(t.type)) + "|" + std::to_string(t.seasonYear) + "|" +
           std::to_string(t.day) + "\n";
}
std::string EntryText(const InjuryEvent& e) {
    return std::to_string(e.playerKey) + "|" + e.playerName + "|" + e.injuryName + "|" + std::to_string(e.daysOut) +
           "|" + std::to_string(e.illness) + "|" + e.club + "|" + std::to_string(e.seasonYear) + "|" +
           std::to_string(e.day) + "\n";
}
// Works for both kinds of snapshot, as long as key and value can be streamed. Lines follow the
// snapshot's own order, so a container that iterates differently would change the digest even with
// equal contents.
template <class Snapshot>
std::string SnapshotText(const Snapshot& s) {
    std::string text;
    for (const auto& [key, value] : s) {
        std::ostringstream line;
        line << key << '=' << value << '\n';
        text += line.str();
    }
    return text;
}

}  // namespace

// The repair's moves, their order and the signings it mints are pinned by the
// save text they leave, so a faster repair must leave the very same text.
TEST(UpkeepDays, RepairAfterChurnLeavesThePinnedSave) {
    const ChurnedWorlds& w = Worlds();
    EXPECT_EQ(Digest(SerializeFranchise(w.legal)), 1858416280417233443ull) << "the first repair of the generated world";

    // Repairing an already repaired world must do nothing: no new log entries and the same save
    // text. No name set is passed, as no player should have to be generated.
    Franchise again = w.legal;
    NormalizeAllRosters(again, upkeep::Affiliations(), 1, nullptr, CapSwitch::On);
    EXPECT_EQ(again.transactions.size(), w.legal.transactions.size()) << "a legal world needs no move";
    EXPECT_EQ(SerializeFranchise(again), SerializeFranchise(w.legal));

    Franchise f = w.churned;
    // The names come from the churned world the repair is about to work on, not from the legal
    // one, and are gathered before the first signing.
    std::set<std::string> names = WorldPlayerNames(f);
    NormalizeAllRosters(f, upkeep::Affiliations(), 1, &names, CapSwitch::On);
    // Entries already in the churned world's log are subtracted, leaving those that the repair
    // itself wrote.
    EXPECT_EQ(f.transactions.size() - w.churned.transactions.size(), 2327u);
    EXPECT_EQ(Digest(SerializeFranchise(f)), 10740316511357057298ull);
}

// The day advance leaves the name set to be gathered when the first player
// is generated: the repair must come out as with the set taken up front.
TEST(UpkeepDays, NamesGatheredOnDemandRepairLikeASetTakenFirst) {
    Franchise f = Worlds().churned;
    NormalizeAllRostersNamingOnDemand(f, upkeep::Affiliations(), 1, CapSwitch::On);
    // The count and digest are the same two as in the test before. A deliberate change to the
    // repair has to update both places together.
    EXPECT_EQ(f.transactions.size() - Worlds().churned.transactions.size(), 2327u);
    EXPECT_EQ(Digest(SerializeFranchise(f)), 10740316511357057298ull);
}

// Both photographs and both comparisons over the churn and its repair, with
// half the day's log withheld so that moves go unexplained.
TEST(UpkeepDays, SnapshotDiffsAfterChurnKeepThePinnedEntries) {
    const ChurnedWorlds& w = Worlds();
    // The first photographs show the legal world, not the churned one, so the comparison covers
    // both the churn and its repair.
    const RosterSnapshot before = TakeRosterSnapshot(w.legal);
    const InjurySnapshot hurtBefore = TakeInjurySnapshot(w.legal);
    Franchise f = w.churned;
    // Measured after the churn, so the entries picked out below are the repair's and none from
    // before it.
    const size_t logged = f.transactions.size();
    std::set<std::string> names = WorldPlayerNames(f);
    NormalizeAllRosters(f, upkeep::Affiliations(), 1, &names, CapSwitch::On);
    // Healing comes after the repair and before the second photographs, so that the injury
    // comparison sees its effect too.
    HealFranchise(f, 1, SeasonYear(f), 1);
    const RosterSnapshot after = TakeRosterSnapshot(f);
    const InjurySnapshot hurtAfter = TakeInjurySnapshot(f);
    EXPECT_EQ(Digest(SnapshotText(before)), 16353477531476803248ull);
    EXPECT_EQ(Digest(SnapshotText(after)), 7857523091059054266ull);
    EXPECT_EQ(Digest(SnapshotText(hurtBefore)), 8300087536935914011ull);
    EXPECT_EQ(Digest(SnapshotText(hurtAfter)), 16531107494335404185ull);

    std::vector<Transaction> today;
    // The parity is that of the position in the whole log, not in today's part. One more or one
    // fewer entry before today would keep the other half and change the pinned results.
    for (size_t i = logged; i < f.transactions.size(); ++i)
        if (i % 2 == 0) today.push_back(f.transactions[i]);
    std::string moves;
    for (const Transaction& t : DiffUnrecorded(before, after, today, f, SeasonYear(f), 1)) moves += EntryText(t);
    std::string hurts;
    for (const InjuryEvent& e : DiffInjured(hurtBefore, hurtAfter, f, SeasonYear(f), 1)) hurts += EntryText(e);
    // The count is checked beside the digest because it shows how far off a failing run is, which
    // the digest cannot.
    EXPECT_EQ(std::count(moves.begin(), moves.end(), '\n'), 4213);
    EXPECT_EQ(Digest(moves), 7838181235558848681ull);
    EXPECT_EQ(std::count(hurts.begin(), hurts.end(), '\n'), 538);
    EXPECT_EQ(Digest(hurts), 16806966928503576749ull);
}

TEST(UpkeepDays, ThirtyDaysAreDeterministicAndLogged) {
    const Outcome a = RunThirtyDays();
    const Outcome b = RunThirtyDays();
    // Comparing the two runs first separates two kinds of failure: here the outcome varies from
    // run to run, while a failure on the next line alone means it is stable but differs from the
    // pinned one.
    EXPECT_EQ(a.save, b.save);
    EXPECT_EQ(Digest(a.save), 18421063263663236747ull) << "the thirty days' outcome, pinned";
    EXPECT_EQ(a.doubled, 0u) << "no key on two rosters";
    EXPECT_EQ(a.unexplained, 0u) << "every club change has a log chain";
    // Without injuries and moves, the zero counts above would hold for days on which nothing
    // happened. These lower bounds make sure there was something to explain.
    EXPECT_GT(a.injuries, 0u);
    EXPECT_GT(a.moves, 100u) << "the days moved players";
}
