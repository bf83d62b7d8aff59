// Whole franchise years on a generated men's world: seasons and off-seasons
// repeat exactly from their seeds, and each year end leaves the world whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/randomSeam.h"
#include "franchise/development/offSeasonProgress.h"
#include "franchise/rosterWalk.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/yearRunner.h"
#include "league/defaultTeams.h"
#include "upkeepWorld.h"

namespace {

constexpr uint32_t kSeed = 20310901u;
constexpr int kYears = 3;
// Game days of each regular season: enough for a table, a draft order and a
// year of injuries and moves, short enough to play six years in a test.
constexpr int32_t kDaysPerSeason = 40;

// Every key on a club roster, whether a key stands twice, and the age of
// each player of the clubs the year end ages (the user's and the world's
// same-gender leagues; the rest-of-the-world clubs only lend players).
struct Census {
    std::map<uint64_t, int32_t> ages;
    std::vector<uint64_t> twice;
};

Census Count(const Franchise& f, const std::set<std::string>& aged) {
    Census c;
    std::set<uint64_t> seen;
    ForEachRoster(f, [&](const std::string& club, const FranchiseRoster& roster) {
        ForEachEntry(roster, [&](const auto& e) {
            if (!seen.insert(e.player.key).second) c.twice.push_back(e.player.key);
            if (aged.count(club) != 0) c.ages.emplace(e.player.key, e.player.age);
        });
    });
    return c;
}

struct Years {
    std::vector<std::string> saves;  // after each year end
    std::vector<std::string> faults;
};

Years Play(uint32_t seed) {
    Years out;
    uint32_t stream = seed;
    norvik::SetClockSeedSource([&stream] { return stream = stream * 1664525u + 1013904223u; });
    Franchise f = upkeep::MensWorld();
    SeasonRun run = StartSeasonRun(f, DefaultTeams(), upkeep::Affiliations(), seed, SeasonRunRules{});
    for (int year = 0; year < kYears; ++year) {
        PlayRegularSeason(f, run, kDaysPerSeason);
        const std::vector<std::string> world = OffSeasonWorldClubs(f, run.clubs);
        std::set<std::string> aged(world.begin(), world.end());
        aged.insert(f.playerTeam);
        const Census before = Count(f, aged);
        const int32_t finished = SeasonYear(f);
        std::vector<std::pair<int, int>> stages;  // (stage, done) of every report
        FranchiseYearEnd end;
        {
            season::OffSeasonProgressScope listen([&](season::OffSeasonStage stage, int done, int) {
                stages.emplace_back(static_cast<int>(stage), done);
            });
            end = AdvanceFranchiseYearHeadless(f, run);
        }
        const std::vector<std::pair<int, int>> opening = {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}};
        const std::vector<std::pair<int, int>> closing = {{4, 0}, {4, 1}};
        if (stages.size() < 7 || !std::equal(opening.begin(), opening.end(), stages.begin()) ||
            !std::equal(closing.begin(), closing.end(), stages.end() - 2))
            out.faults.push_back("progress reports out of order" + std::string(" after ") + std::to_string(finished));
        const int passes = end.completed.capTradePasses;
        if (passes < 1 || passes > 6) out.faults.push_back("cap-trade passes " + std::to_string(passes));
        const Census after = Count(f, aged);
        const std::string at = " after " + std::to_string(finished);
        if (!end.draftHeld) out.faults.push_back("no draft" + at);
        // What the hub would archive or answer is not carried into the next year.
        if (!f.injuryEvents.empty() || !f.incomingOffers.empty())
            out.faults.push_back("the year's injury events or offers kept" + at);
        for (const Transaction& t : f.transactions)
            if (t.seasonYear < finished) out.faults.push_back("a transaction of " + std::to_string(t.seasonYear) + " kept" + at);
        if (SeasonYear(f) != finished + 1) out.faults.push_back("season not rolled over" + at);
        for (uint64_t key : after.twice) out.faults.push_back("key " + std::to_string(key) + " twice" + at);
        int survivors = 0;
        for (const auto& [key, age] : after.ages) {
            const auto was = before.ages.find(key);
            if (was == before.ages.end()) continue;
            ++survivors;
            if (age != was->second + 1)
                out.faults.push_back("key " + std::to_string(key) + " aged " + std::to_string(was->second) + " -> " +
                                     std::to_string(age) + at);
        }
        if (survivors < 10000) out.faults.push_back("only " + std::to_string(survivors) + " survivors" + at);
        for (const TeamInfo& club : DefaultTeams()) {
            if (club.League != "TOP_LEAGUE") continue;
            for (int32_t y = finished + 1; y <= finished + 4; ++y)
                for (int32_t round = 1; round <= 7; ++round) {
                    const bool held = std::any_of(f.futurePicks.begin(), f.futurePicks.end(), [&](const FuturePick& p) {
                        return p.year == y && p.round == round && p.originalClub == club.TeamID;
                    });
                    if (!held) out.faults.push_back(club.TeamID + " lacks its pick " + std::to_string(y) + at);
                }
        }
        out.saves.push_back(SerializeFranchise(f));
    }
    norvik::SetClockSeedSource({});
    return out;
}

}  // namespace

TEST(WholeYears, ThreeYearsRepeatFromTheirSeedsAndLeaveTheWorldWhole) {
    const Years first = Play(kSeed);
    const Years second = Play(kSeed);
    ASSERT_EQ(first.saves.size(), static_cast<size_t>(kYears));
    for (int year = 0; year < kYears; ++year) EXPECT_TRUE(first.saves[year] == second.saves[year]) << "year " << year;
    std::string faults;
    for (size_t i = 0; i < first.faults.size() && i < 20; ++i) faults += first.faults[i] + "\n";
    EXPECT_TRUE(first.faults.empty()) << first.faults.size() << " faults, the first:\n" << faults;
}

TEST(WholeYears, OffSeasonSeedMixesSeasonSeedAndLastDay) {
    EXPECT_NE(OffSeasonSeed(1, 100), OffSeasonSeed(1, 101));
    EXPECT_NE(OffSeasonSeed(1, 100), OffSeasonSeed(2, 100));
    EXPECT_EQ(OffSeasonSeed(7, 50), OffSeasonSeed(7, 50));
    for (uint32_t s = 0; s < 2000; ++s) EXPECT_NE(OffSeasonSeed(s, 3), 0u);
}
