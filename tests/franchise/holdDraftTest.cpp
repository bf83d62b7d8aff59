// The yearly draft held on a generated men's world.
#include <gtest/gtest.h>

#include <set>

#include "franchise/development/holdDraft.h"
#include "franchise/development/prospectSigning.h"
#include "franchise/leagueWorld.h"
#include "franchise/save/franchiseFile.h"
#include "league/defaultTeams.h"
#include "league/rosterGenerator.h"
#include "franchiseTestWorld.h"
#include "upkeepWorld.h"

namespace {

// The world with a final table: every top club a different record.
Franchise WorldWithTable() {
    Franchise f = upkeep::MensWorld();
    int32_t n = 0;
    for (const TeamInfo& t : DefaultTeams()) {
        if (t.League != "TOP_LEAGUE") continue;
        StandingsRow row;
        row.club = t.TeamID;
        // 7 and 34 share no factor, so 34 clubs get 34 different win totals from 10 to 43: n = 0
        // gives 10, n = 4 gives 38 and n = 5 wraps to 11. With no ties, the order of the table
        // never hangs on a tie-break.
        row.wins = 10 + (n * 7) % 34;
        row.losses = 60 - row.wins;
        row.gamesPlayed = 60;
        f.season.standings.rows.push_back(row);
        ++n;
    }
    return f;
}

const Franchise& World() {
    // Built once, on the first call. It is const and the tests draft on copies, so one test's
    // draft can't show up in another and World() remains the state before any draft.
    static const Franchise world = WorldWithTable();
    return world;
}

}  // namespace

TEST(HoldDraft, SevenRoundsOfEveryTopClubWorstToBest) {
    Franchise f = World();
    const int32_t year = SeasonYear(f);
    const HeldDraft held = HoldDraft(f, f.season.standings);
    // The size checks that follow are fatal as well, since the loop and the fixed indexes further
    // down would otherwise read past the end.
    ASSERT_TRUE(held.held);
    // Seven rounds of 34 clubs.
    ASSERT_EQ(held.picks.size(), 238u);
    ASSERT_GE(held.draftClass.size(), 238u);
    const std::vector<StandingsRow> best = f.season.standings.Sorted();
    std::set<uint64_t> chosen;
    for (size_t i = 0; i < held.picks.size(); ++i) {
        const DraftPick& p = held.picks[i];
        // i counts from 0 and rounds from 1: picks 0 to 33 are round 1, pick 34 opens round 2.
        EXPECT_EQ(p.round, static_cast<int32_t>(i / 34) + 1);
        EXPECT_EQ(p.overall, static_cast<int32_t>(i) + 1);
        // Every round runs in the same direction, last club first: picks 0 and 34 both belong to
        // best[33], pick 33 to best[0].
        EXPECT_EQ(p.issuingClub, best[33 - i % 34].club) << i;
        EXPECT_NE(p.chosenKey, 0u);
        chosen.insert(p.chosenKey);
    }
    // A set drops repeats, so the full size proves that nobody was chosen twice.
    EXPECT_EQ(chosen.size(), 238u);
    ASSERT_EQ(f.draftPicks.size(), 238u);
    // The world may hold rights already, so the draft's own are counted on top of the untouched
    // world's.
    ASSERT_EQ(f.draftRights.size(), World().draftRights.size() + 238u);
    EXPECT_EQ(f.draftPicks[0].year, year);
    EXPECT_EQ(f.draftPicks[0].club, best.back().club);
    EXPECT_FALSE(f.draftPicks[0].name.empty());
    // Ranks are kept just for players who were passed over, which is why no ranked key may be
    // among the chosen.
    for (const DraftRankRecord& r : f.draftRanks) {
        EXPECT_EQ(r.year, year);
        EXPECT_LE(r.rank, 238);
        EXPECT_EQ(chosen.count(r.playerKey), 0u);
    }
    size_t undraftedInSlots = 0;
    // The class is in ranking order, so its first 238 entries are the slots a rank can name. Each
    // one left undrafted must have exactly one rank record.
    for (size_t i = 0; i < 238 && i < held.draftClass.size(); ++i)
        undraftedInSlots += chosen.count(held.draftClass[i].key) == 0 ? 1 : 0;
    EXPECT_EQ(f.draftRanks.size(), undraftedInSlots);
    // No later class offers a drafted player again.
    const HeldDraft again = HoldDraft(f, f.season.standings);
    for (const DraftProspect& d : again.draftClass) EXPECT_EQ(chosen.count(d.key), 0u);
}

TEST(HoldDraft, TradedFuturePickMovesItsPick) {
    Franchise f = World();
    const int32_t year = SeasonYear(f);
    const std::string worst = f.season.standings.Sorted().back().club;
    f.futurePicks.push_back(FuturePick{year, 2, worst, "boston", true});
    // A decoy: same issuing club, but next year and round 1. It would move the very first pick if
    // the year were ignored.
    f.futurePicks.push_back(FuturePick{year + 1, 1, worst, "chicago", true});
    const HeldDraft held = HoldDraft(f, f.season.standings);
    ASSERT_EQ(held.picks.size(), 238u);
    EXPECT_EQ(held.picks[0].owner, worst) << "next year's pick does not move this one";
    // Index 34 is the worst club's second-round pick. The issuing club stays the same after a
    // trade and only the owner changes.
    EXPECT_EQ(held.picks[34].issuingClub, worst);
    EXPECT_EQ(held.picks[34].owner, "boston");
    EXPECT_EQ(f.draftPicks[34].club, "boston");
    // Holding the draft uses up the traded pick, while next year's has to remain available.
    EXPECT_FALSE(f.futurePicks[0].available);
    EXPECT_TRUE(f.futurePicks[1].available);
    // Points into f.draftRights, so that list must not change while the pointer is in use.
    const DraftRight* right = nullptr;
    for (const DraftRight& r : f.draftRights)
        if (r.playerKey == held.picks[34].chosenKey) right = &r;
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->holder, "boston");
    // The number counts through the whole draft, index 34 plus one, and not within the round.
    EXPECT_EQ(right->pickNumber, 35);
    EXPECT_EQ(right->round, 2);
}

TEST(HoldDraft, TwiceFromTheSameWorldGivesTheSameSave) {
    Franchise a = World();
    Franchise b = World();
    HoldDraft(a, a.season.standings);
    HoldDraft(b, b.season.standings);
    EXPECT_EQ(SerializeFranchise(a), SerializeFranchise(b));
    // Guards the line above, which a draft that did nothing would pass too.
    EXPECT_NE(SerializeFranchise(a), SerializeFranchise(World()));
}

TEST(HoldDraft, NoTableOrNoClassHoldsNoDraft) {
    Franchise junior = testworld::World("barrie");
    junior.league = "JUNIOR_TIER_1";
    int finished = 0;
    // The callback has to run even when there is no table to draft from, and once only.
    const HeldDraft none = HoldDraft(junior, {}, [&](Franchise&) { ++finished; });
    EXPECT_FALSE(none.held);
    EXPECT_EQ(finished, 1) << "the other leagues are finished once before giving up";
    EXPECT_TRUE(junior.draftPicks.empty());

    Franchise empty = testworld::World();
    Standings table;
    // Here there is a table but the world offers no class, the other way to end up without a
    // draft.
    table.rows.push_back(StandingsRow{"anaheim", 1, 1, 0, 0, 0, 0});
    EXPECT_FALSE(HoldDraft(empty, table).held);
    EXPECT_TRUE(empty.draftRanks.empty());
}

TEST(HoldDraft, DraftedProspectsSignTheSameWayTwice) {
    auto run = [] {
        // Each run drafts and signs on its own copy, in that order, since signing works on the
        // rights the draft hands out.
        Franchise f = World();
        HoldDraft(f, f.season.standings);
        ProspectSigningResult result;
        SignDraftedProspects(f, upkeep::Affiliations(), SeasonYear(f), 0, &result);
        return std::make_pair(result.placed, SerializeFranchise(f));
    };
    const auto first = run();
    // Without at least one signing the comparison below would prove little.
    EXPECT_GT(first.first, 0);
    // Compares both halves of the pair, the number placed and the whole serialized save.
    EXPECT_EQ(first, run());
}

TEST(HoldDraft, WomensDraftHasSixRoundsOfTheWomensTopClubs) {
    Franchise f;
    f.league = "WOMEN_TOP_LEAGUE";
    f.playerTeam = "wtl_boston";
    f.startYear = 2031;
    // The user's roster is set before the world is built round it; the loader provides clubs by id
    // in the same way.
    f.roster = FromGameRoster(GenerateRoster("wtl_boston", TeamTemplate("wtl_boston"), 1, nullptr));
    const ClubRosterLoader load = [](const std::string& id) {
        return FromGameRoster(GenerateRoster(id, TeamTemplate(id), 1, nullptr));
    };
    BuildLeagueWorldFrom(f, DefaultTeams(), load, upkeep::Affiliations(), {});
    // All records are level, so this table says how many clubs draft but nothing useful about
    // their order. The checks below therefore look at counts, league and age only.
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == "WOMEN_TOP_LEAGUE") f.season.standings.rows.push_back(StandingsRow{t.TeamID, 0, 0, 0, 0, 0, 0});
    const HeldDraft held = HoldDraft(f, f.season.standings);
    ASSERT_TRUE(held.held);
    EXPECT_EQ(held.picks.size(), 6u * 16u);
    EXPECT_EQ(held.picks.back().round, 6);
    for (const DraftProspect& d : held.draftClass) {
        // rfind from position 0 can match only at the start, so this asks whether the league name
        // begins with the prefix.
        EXPECT_EQ(d.league.rfind("WOMEN_", 0), 0u) << d.league;
        EXPECT_TRUE(d.age >= 20 && d.age <= 22) << d.age;
    }
}
