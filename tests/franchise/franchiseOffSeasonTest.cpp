// Both halves of the franchise off-season and the amateur turnover on small
// worlds: future picks, loans that end, the free-agent offer, the cap-trade
// passes, where former players are filed, and the newcomers' ages.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "franchise/affiliations.h"
#include "franchise/development/franchiseOffSeason.h"
#include "franchise/development/franchiseOffSeasonCompletion.h"
#include "franchise/development/leagueOffSeasonCompletion.h"
#include "franchise/development/offSeasonProgress.h"
#include "franchise/franchise.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "franchiseTestWorld.h"
#include "marketTestWorld.h"

using markettest::Aged;
using markettest::AgedGoalie;
using season::OffSeasonStage;

namespace {

// Runs the off-season in its two halves: PrepareFranchiseOffSeason changes the franchise and
// returns a PreparedOffSeason, which CompleteFranchiseOffSeason needs together with the user's
// free-agent targets. Between the two calls the tests look at the squad as the free-agent market
// will see it, and after the second at the transactions, open places and alumni. The functions
// that find a reason for a departure and that age out amateur rosters are called directly.
// MadeSkater and MadeGoalie are the player generators handed to both halves of this work; they
// depend on club and seed only, so results repeat.
FranchisePlayer MadeSkater(const std::string& club, uint32_t seed, bool defence) {
    FranchisePlayer p = Aged(0, 18, defence ? LineupRole::LeftDefence : LineupRole::Center, 55);
    p.player.name = club + " Newcomer " + std::to_string(seed);
    return p;
}
// Made with key 0 and age 18 as placeholders. The turnover test at the end shows that the intake
// gives newcomers their real key and age.
FranchiseGoalie MadeGoalie(const std::string& club, uint32_t seed) {
    FranchiseGoalie g = AgedGoalie(0, 18, 55);
    g.player.name = club + " Keeper " + std::to_string(seed);
    return g;
}

// Holds the season, affiliations and club list as members, so they live as long as the test's own
// variable and not just for the call that builds the context. A test sets map or clubs before it
// calls Context.
struct FirstHalf {
    Season season;
    AffiliationMap map;
    std::vector<std::string> clubs;
    OffSeasonContext Context(const Franchise& f) {
        // Copies the season at the moment of the call, so the context has it as it was before the
        // first half starts changing the franchise. The 10 and 0x1234 after it are the day and the
        // seed, which come back in the prepared result.
        season = f.season;
        return OffSeasonContext{season, 10, 0x1234u, map, clubs, MadeSkater, MadeGoalie, {}, CapSwitch::On};
    }
};

// Every move falls in season 2030 and concerns a centre. An empty fromClub stands for a player who
// came from no club.
Transaction Move(uint64_t key, const char* name, const char* from, const char* to, TransactionType type, int32_t day) {
    Transaction t;
    t.seasonYear = 2030;
    t.day = day;
    t.playerKey = key;
    t.playerName = name;
    t.position = "C";
    t.fromClub = from;
    t.toClub = to;
    t.type = type;
    return t;
}

size_t PicksOf(const Franchise& f, int32_t year) {
    return static_cast<size_t>(std::count_if(f.futurePicks.begin(), f.futurePicks.end(),
                                             [&](const FuturePick& p) { return p.year == year; }));
}

}  // namespace

TEST(FranchiseOffSeason, PicksForTheNextFourDraftsAndNoDuplicateOfATradedOne) {
    struct Case {
        const char* league;
        const char* club;
        const char* draftLeague;
        int rounds;
    } cases[] = {{"TOP_LEAGUE", "anaheim", "TOP_LEAGUE", 7}, {"WOMEN_TOP_LEAGUE", "wtl_boston", "WOMEN_TOP_LEAGUE", 6}};
    for (const Case& c : cases) {
        Franchise f = testworld::World(c.club);
        f.league = c.league;
        const int32_t y = SeasonYear(f);
        // Counts the clubs of the draft league and keeps the id of the first one met, so the
        // expected number of picks follows the team table instead of being written down here.
        size_t clubs = 0;
        std::string first;
        for (const TeamInfo& t : DefaultTeams())
            if (t.League == c.draftLeague && clubs++ == 0) first = t.TeamID;
        // One pick of the year that is ending, which has to disappear, and a third-round pick two
        // years ahead that its club has already given to another owner.
        f.futurePicks = {{y, 1, first, first, true}, {y + 2, 3, first, "elsewhere", true}};
        FirstHalf half;
        PrepareFranchiseOffSeason(f, half.Context(f));
        EXPECT_EQ(PicksOf(f, y), 0u) << c.league;
        // Clubs times rounds for each of the four years. In year y + 2 the traded pick is part of
        // that number, so it must be recognised and not generated a second time.
        for (int32_t year = y + 1; year <= y + 4; ++year)
            EXPECT_EQ(PicksOf(f, year), clubs * c.rounds) << c.league << " " << year;
        EXPECT_EQ(PicksOf(f, y + 5), 0u);
        const auto traded = std::count_if(f.futurePicks.begin(), f.futurePicks.end(), [&](const FuturePick& p) {
            return p.year == y + 2 && p.round == 3 && p.originalClub == first;
        });
        // Matched by original club and not by owner: a fresh copy owned by the first club would
        // make this 2.
        EXPECT_EQ(traded, 1);
    }
}

TEST(FranchiseOffSeason, LoansToEuropeEndOthersRunOn) {
    Franchise f = testworld::World();
    // The outcome depends on the leagues of these clubs, so a change to the team table fails here
    // first and not in a puzzling way below.
    ASSERT_EQ(LeagueForTeam("moscow"), "EURO");
    ASSERT_EQ(LeagueForTeam("glensfalls"), "FARM_LEAGUE_TIER_2");
    ASSERT_EQ(LeagueForTeam("pelham"), "FARM_LEAGUE_TIER_3");
    f.clubRosters["boston"];
    f.clubRosters["moscow"].scratchedSkaters = {Aged(21, 24)};
    f.clubRosters["glensfalls"];
    f.clubRosters["pelham"].scratchedSkaters = {Aged(22, 24)};
    // Two loans alike but for their destination. The one to the European club ends with the
    // season, and the one between the farm leagues is kept.
    f.loans = {{21, "boston", "moscow", 2030, 3}, {22, "glensfalls", "pelham", 2030, 3}};
    // An open request does not carry over into the next season.
    f.loanRequests = {{"pelham", 5, 4}};
    FirstHalf half;
    PrepareFranchiseOffSeason(f, half.Context(f));
    ASSERT_EQ(f.loans.size(), 1u);
    EXPECT_EQ(f.loans[0].playerKey, 22u);
    EXPECT_TRUE(f.loanRequests.empty());
}

// Two conditions have to hold together. The second row has the right league and an empty pool; the
// last two have a pool, but junior and college clubs do not sign from it.
TEST(FranchiseOffSeason, FreeAgentTargetsOnlyForMarketLeaguesWithAPool) {
    struct Case {
        const char* club;
        const char* league;
        bool pool;
        bool offered;
    } cases[] = {{"anaheim", "TOP_LEAGUE", true, true},     {"anaheim", "TOP_LEAGUE", false, false},
                 {"moscow", "EURO", true, true},            {"barrie", "JUNIOR_TIER_1", true, false},
                 {"coloradosprings", "COLLEGE_TIER_1", true, false}};
    for (const Case& c : cases) {
        Franchise f = testworld::World(c.club);
        f.league = c.league;
        if (c.pool) f.freeAgentPool.mainSkaters = {Aged(70, 30), Aged(71, 31)};
        FirstHalf half;
        const PreparedOffSeason prepared = PrepareFranchiseOffSeason(f, half.Context(f));
        EXPECT_EQ(prepared.offerFreeAgentTargets, c.offered) << c.league << " " << c.pool;
        // The year comes from the franchise's season, the day and seed from the context. The
        // second half works with these stored values.
        EXPECT_EQ(prepared.year, 2030);
        EXPECT_EQ(prepared.day, 10);
        EXPECT_EQ(prepared.plan.seed, 0x1234u);
    }
}

TEST(FranchiseOffSeason, SecondHalfWithoutTradesRunsOnePass) {
    Franchise f = testworld::World();
    // A squad of one skater and no goalie, so the open places at the end are easy to work out.
    f.roster.mainSkaters = {Aged(1, 25)};
    FirstHalf half;
    const PreparedOffSeason prepared = PrepareFranchiseOffSeason(f, half.Context(f));
    std::vector<std::pair<int, int>> capReports;
    int freeAgency = 0;
    // The scope has to exist before the second half starts, because the progress reports arrive
    // during that call.
    season::OffSeasonProgressScope scope([&](OffSeasonStage s, int done, int total) {
        if (s == OffSeasonStage::CapTrading) capReports.emplace_back(done, total);
        if (s == OffSeasonStage::FreeAgency) ++freeAgency;
    });
    // No targets are chosen and the last argument is empty, so nothing can come of the cap trades
    // and the passes stop after the first.
    const CompletedOffSeason done = CompleteFranchiseOffSeason(f, prepared, {}, {});
    EXPECT_EQ(done.capTradePasses, 1);
    EXPECT_EQ(done.capTrades, 0);
    EXPECT_EQ(freeAgency, 1);
    // The pass's start and one report per attempt; every attempt of a pass reports pass 0 of 6.
    ASSERT_GE(capReports.size(), 2u);
    for (const auto& [pass, total] : capReports) {
        EXPECT_EQ(pass, 0);
        EXPECT_EQ(total, 6);
    }
    // Eighteen skaters and two goalies make a full main squad: 18 - 1 = 17 places stay open for
    // skaters and 2 - 0 = 2 for goalies.
    EXPECT_EQ(done.result.openSkaterPlaces, 17);
    EXPECT_EQ(done.result.openGoaliePlaces, 2);
    EXPECT_EQ(done.clubsWithOpenPlaces, 1);
}

TEST(FranchiseOffSeason, APlayerTheYearEndCallsUpForTheUsersClubSaysWhy) {
    Franchise f = testworld::World();
    // Seventeen skaters, one short of eighteen, and both goalies below, so exactly one place is
    // open.
    for (uint64_t k = 0; k < 17; ++k) f.roster.mainSkaters.push_back(Aged(100 + k, 26));
    f.roster.mainGoalies = {AgedGoalie(200, 27), AgedGoalie(201, 27)};
    // The only candidate plays for another club. The draft right and the affiliation line below
    // tie him to the user's club.
    f.clubRosters["abbotsford"].mainSkaters = {Aged(300, 22, LineupRole::Center, 70)};
    f.draftRights.push_back({300, "anaheim", 2028, 1, 1});
    FirstHalf half;
    half.map = ParseAffiliations("anaheim,abbotsford,glensfalls\n");
    const PreparedOffSeason prepared = PrepareFranchiseOffSeason(f, half.Context(f));
    CompleteFranchiseOffSeason(f, prepared, {}, {});
    const auto up = std::find_if(f.transactions.begin(), f.transactions.end(), [](const Transaction& t) {
        return t.playerKey == 300 && t.toClub == "anaheim";
    });
    // Has to stop the test, because the iterator is read on the next line.
    ASSERT_NE(up, f.transactions.end());
    EXPECT_EQ(up->type, TransactionType::CallUp);
    EXPECT_EQ(up->notes, "To fill an open place on the main squad for the new season");
}

namespace {

// Counts defencemen or all other skaters, depending on the flag. An injured player fills a place
// by head count but is not counted here.
int HealthyOfGroup(const FranchiseRoster& r, bool defence) {
    return static_cast<int>(std::count_if(r.mainSkaters.begin(), r.mainSkaters.end(), [&](const FranchisePlayer& p) {
        return IsHealthy(p.injury) && IsDefenceman(p) == defence;
    }));
}

}  // namespace

// The development tops the main squad up by head count: the two scratched
// defencemen fill it to eighteen while it is two forwards short, and every
// repair sends them back down. The squad the market reads has them
// scratched and its own reserves up (its own farm squad's forwards); after
// the market the farm club's forwards fill what is left, each call-up
// saying why, also when the market's signings filled the squad by number
// with defencemen.
TEST(FranchiseOffSeason, AMainSquadShortOfForwardsTakesTheClubsOwnFromBelow) {
    // farmClub and ownFarm are the numbers of spare forwards at the affiliate and on the club's
    // own farm squad. forwardsAtTheMarket is the count on the main squad between the two halves,
    // and callUps counts the moves that carry the given reason.
    struct Case {
        const char* what;
        int farmClub, ownFarm;
        bool signsDefencemen;
        int forwardsAtTheMarket;
        long callUps;
        const char* reason;
    };
    const char* fill = "To fill an open place on the main squad for the new season";
    const char* shortOfForwards = "The main squad was short of a forward for the new season";
    // The squad has ten forwards and needs twelve. Its own farm squad helps in the first half, so
    // three spare ones give 12 and a single one gives 11. The farm club fills the rest in the
    // second half, hence call-ups of 12 minus the number at the market: with one of each, 12 - 11
    // = 1.
    const Case cases[] = {
        {"forwards at the farm club", 3, 0, false, 10, 2, fill},
        {"forwards on its own farm squad", 0, 3, false, 12, 0, fill},
        {"one of each", 1, 1, false, 11, 1, fill},
        {"two defencemen signed in the market", 3, 0, true, 10, 2, shortOfForwards},
    };
    for (const Case& c : cases) {
        Franchise f = testworld::ShortOfForwardsAtTheYearEnd(c.farmClub, c.ownFarm);
        std::vector<FreeAgentTarget> targets;
        // Sixteen healthy skaters and two signed defencemen make eighteen, so no place is open by
        // number. The call-ups must still happen, and their note speaks of the missing forwards
        // instead of an open place.
        if (c.signsDefencemen) {
            f.freeAgentPool.mainSkaters = {Aged(501, 27, LineupRole::LeftDefence, 72),
                                           Aged(502, 27, LineupRole::RightDefence, 72)};
            targets = {{501, 0}, {502, 0}};
        }
        const PreparedOffSeason prepared = testworld::FirstHalfOfTheYearEnd(f);
        EXPECT_EQ(HealthyOfGroup(f.roster, false), c.forwardsAtTheMarket) << c.what;
        EXPECT_EQ(HealthyOfGroup(f.roster, true), 6) << c.what;
        // The report names the forwards who came up, not the defencemen the
        // top-up moved up and back down.
        EXPECT_EQ(prepared.result.promoted.size(), static_cast<size_t>(c.forwardsAtTheMarket - 10)) << c.what;
        // The report gives names only, so each one is looked up on the main squad and has to
        // belong to a skater who is not a defenceman.
        for (const std::string& name : prepared.result.promoted)
            EXPECT_TRUE(std::any_of(f.roster.mainSkaters.begin(), f.roster.mainSkaters.end(),
                                    [&](const FranchisePlayer& p) { return p.player.name == name && !IsDefenceman(p); }))
                << c.what << ": " << name;
        CompleteFranchiseOffSeason(f, prepared, targets, {});
        // Whichever way the forwards came, the squad ends at twelve forwards, six defencemen and
        // two goalies. With eighteen skaters in total, nobody is left over.
        EXPECT_EQ(HealthyOfGroup(f.roster, false), 12) << c.what;
        EXPECT_EQ(HealthyOfGroup(f.roster, true), 6) << c.what;
        EXPECT_EQ(f.roster.mainSkaters.size(), 18u) << c.what;
        EXPECT_EQ(f.roster.mainGoalies.size(), 2u) << c.what;
        // Only call-ups with the expected note are counted, so a correct move with the wrong
        // explanation fails as well.
        const long calledUp = std::count_if(f.transactions.begin(), f.transactions.end(), [&](const Transaction& t) {
            return t.type == TransactionType::CallUp && t.toClub == "anaheim" && t.notes == c.reason;
        });
        EXPECT_EQ(calledUp, c.callUps) << c.what;
    }
}

// With no forward of its own left below it, the club that is full only by
// head count has room on the squad the targets screen reads: the surplus
// defencemen are scratched, and a forward it targets signs with it.
TEST(FranchiseOffSeason, AForwardTargetOfASquadFullOnlyByHeadCountSigns) {
    Franchise f = testworld::ShortOfForwardsAtTheYearEnd(0, 0);
    f.freeAgentPool.mainSkaters = {Aged(501, 27, LineupRole::Center, 72)};
    const PreparedOffSeason prepared = testworld::FirstHalfOfTheYearEnd(f);
    // Ten forwards and six defencemen remain. The two surplus defencemen are scratched, and that
    // opens the places the target can sign for.
    EXPECT_EQ(f.roster.mainSkaters.size(), 16u);
    EXPECT_EQ(f.roster.scratchedSkaters.size(), 2u);
    CompleteFranchiseOffSeason(f, prepared, {FreeAgentTarget{501, 0}}, {});
    EXPECT_TRUE(std::any_of(f.roster.mainSkaters.begin(), f.roster.mainSkaters.end(),
                            [](const FranchisePlayer& p) { return p.player.key == 501; }));
    // The signing brings ten forwards to eleven. One place stays short of twelve, since there are
    // no forwards below to call up.
    EXPECT_EQ(HealthyOfGroup(f.roster, false), 11);
}

TEST(FranchiseOffSeason, FormerPlayersFiledByWhereTheyWent) {
    Franchise f = testworld::World();
    const int32_t y = 2030;
    f.clubRosters["boston"].mainSkaters = {Aged(31, 20), Aged(32, 22)};
    f.roster.scratchedSkaters = {Aged(34, 23)};
    // 31 traded to boston, 32 signed there; 33 is on no roster; 34 came back to the user.
    f.transactions.push_back(Move(31, "Aged 31", "anaheim", "boston", TransactionType::Trade, 9));
    // The user's club is not named as the origin, because this player had been released before
    // boston signed him.
    f.transactions.push_back(Move(32, "Aged 32", "", "boston", TransactionType::Signing, 9));
    // Both have a record from before the second half. One must be changed to say that he signed
    // elsewhere, and the other must be removed because he is on the user's roster again.
    f.alumni = {{y, 34, "Aged 34", "C", 23, AlumniReason::MovedOn}, {y, 32, "Aged 32", "C", 22, AlumniReason::MovedOn}};
    // Filled in by hand, without running the first half, so the leavers are exactly the three
    // listed and nothing else moves players around.
    PreparedOffSeason prepared;
    prepared.year = y;
    prepared.day = 10;
    prepared.season.startYear = y;
    prepared.juniorLeavers = {{31, "Aged 31", "C", 20}, {33, "Aged 33", "C", 21}, {34, "Aged 34", "C", 23}};
    // Names as Aged() writes them.
    for (auto* list : {&f.clubRosters["boston"].mainSkaters, &f.roster.scratchedSkaters})
        for (auto& p : *list) p.player.name = "Aged " + std::to_string(p.player.key);
    CompleteFranchiseOffSeason(f, prepared, {}, {});

    // Returns the reason as a number, or -1 when the player has no record at all, so one helper
    // covers both kinds of check.
    auto reasonOf = [&](uint64_t key) {
        for (const AlumniRecord& r : f.alumni)
            if (r.key == key) return static_cast<int>(r.reason);
        return -1;
    };
    EXPECT_EQ(reasonOf(31), 3);   // traded
    EXPECT_EQ(reasonOf(32), 4);   // released, then signed away
    EXPECT_EQ(reasonOf(33), 2);   // no club: aged out
    EXPECT_EQ(reasonOf(34), -1);  // back with the user: no record
}

TEST(FranchiseOffSeason, ReasonOfTheNewestMoveAfterTheMark) {
    Franchise f = testworld::World();
    // Three moves of one player, oldest first. The number passed below is a mark in this list, and
    // only the moves from that position on are considered.
    f.transactions.push_back(Move(5, "P", "", "boston", TransactionType::Trade, 1));
    f.transactions.push_back(Move(5, "P", "", "boston", TransactionType::FreeAgent, 2));
    f.transactions.push_back(Move(5, "P", "", "chicago", TransactionType::CallUp, 3));
    // Two of the moves lead to boston, and the newer one decides: the free-agent signing, not the
    // trade before it.
    EXPECT_EQ(ReasonForDeparture(f, 0, 5, "P", "boston"), AlumniReason::SignedAway);
    // From position 2 only the call-up to chicago is left. It does not lead to boston, so no
    // specific reason is found.
    EXPECT_EQ(ReasonForDeparture(f, 2, 5, "P", "boston"), AlumniReason::OtherMove);
    // The key matches but the name does not, so the moves are not taken as this player's.
    EXPECT_EQ(ReasonForDeparture(f, 0, 5, "Q", "boston"), AlumniReason::OtherMove);
    // The move is found this time, but a call-up has no reason of its own and falls into the
    // general one, as send-downs and releases do below.
    EXPECT_EQ(ReasonForDeparture(f, 0, 5, "P", "chicago"), AlumniReason::OtherMove);
    EXPECT_EQ(AlumniReasonForMove(TransactionType::SendDown), AlumniReason::OtherMove);
    EXPECT_EQ(AlumniReasonForMove(TransactionType::Release), AlumniReason::OtherMove);
    EXPECT_EQ(AlumniReasonForMove(TransactionType::Trade), AlumniReason::Traded);
}

TEST(AmateurTurnover, NewcomersTakeTheYoungestAgesOfTheBand) {
    struct Case {
        const char* club;
        int youngest;
    } cases[] = {{"torontocis", 20}, {"coloradosprings", 18}};
    for (const Case& c : cases) {
        const std::string league = LeagueForTeam(c.club);
        // The age rules under test belong to college leagues, so a club that moved to another kind
        // of league would make the rest meaningless.
        ASSERT_TRUE(IsCollegeLeague(league)) << c.club;
        FranchiseRoster roster;
        // Three old main skaters (one defenceman) and an old goalie leave; a young one stays.
        roster.mainSkaters = {Aged(1, 40, LineupRole::LeftDefence), Aged(2, 40), Aged(3, 40), Aged(4, 19)};
        roster.mainGoalies = {AgedGoalie(5, 40)};
        // Leaves because of his age like the others, but his place on the farm squad is not filled
        // again.
        roster.farmSkaters = {Aged(6, 40)};
        uint64_t mint = 10;
        const IntakeOutcome out = AgeOutAndRefill(roster, c.club, league, mint, 77u, MadeSkater, MadeGoalie);
        // Three main skaters and the one on the farm squad; the nineteen-year-old is not among
        // them.
        EXPECT_EQ(out.leavingSkaters.size(), 4u);
        EXPECT_EQ(out.leavingGoalies.size(), 1u);
        ASSERT_EQ(out.generatedSkaters.size(), 3u);  // the farm leaver is no place to refill
        ASSERT_EQ(out.generatedGoalies.size(), 1u);
        // Newcomers replace the leavers by position and in order: the first leaver was a
        // defenceman, the next two were not.
        EXPECT_TRUE(IsDefenceman(out.generatedSkaters[0]));
        EXPECT_FALSE(IsDefenceman(out.generatedSkaters[1]));
        // The counter holds the last key given out. Four newcomers take it from 10 to 14, and the
        // goalie, made last, has 14 with the top bit set as the mark of a goalie key.
        EXPECT_EQ(mint, 14u);
        EXPECT_EQ(out.generatedGoalies[0].player.key, 14u | (1ull << 63));
        for (const FranchisePlayer& p : out.generatedSkaters) {
            // The generators make everyone 18, so an age of 20 or 21 at the first club shows that
            // the intake sets the age itself.
            EXPECT_TRUE(p.player.age == c.youngest || p.player.age == c.youngest + 1) << c.club << p.player.age;
            // Seasons played follow from the age: a newcomer of 20 has 3 behind him and one of 18
            // has 1.
            EXPECT_EQ(p.seasons, p.player.age - 17);
            EXPECT_EQ(p.player.experienceYears, p.seasons);
        }
        // One skater stayed and three arrived, so the main squad is as large as before.
        EXPECT_EQ(roster.mainSkaters.size(), 4u);
        EXPECT_EQ(roster.mainGoalies.size(), 1u);
        EXPECT_TRUE(roster.farmSkaters.empty());
    }
}
