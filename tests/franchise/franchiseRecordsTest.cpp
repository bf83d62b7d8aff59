// Franchise and player records: defaults, copies, game credits, standings helpers and the log.
#include <gtest/gtest.h>

#include "franchise/franchiseLeagueRules.h"
#include "franchise/franchiseLog.h"
#include "franchise/transaction.h"
#include "franchiseTestWorld.h"

using namespace testworld;

TEST(FranchiseRecord, DefaultsOfTheRecords) {
    const Franchise f;
    EXPECT_EQ(f.runId, 0);
    EXPECT_EQ(f.nextTradeId, 1);
    EXPECT_EQ(f.nextContractId, 1);
    EXPECT_EQ(f.seasonStartMailYear, -1);
    EXPECT_EQ(f.finances.moneyStatus, 2);
    EXPECT_FALSE(f.ignoreWaivers);
    EXPECT_TRUE(f.cup.squads.empty());
    EXPECT_EQ(f.season.starter, -1);
    EXPECT_EQ(f.season.jersey, "");
    EXPECT_EQ(f.season.nextGame, 0);

    const FranchisePlayer p;
    EXPECT_TRUE(p.injury.name.empty());
    EXPECT_EQ(p.injury.daysLeft, 0);
    EXPECT_EQ(p.player.jersey, -1);
    EXPECT_EQ(p.player.age, 24);
    EXPECT_EQ(p.player.role, LineupRole::Center);
    EXPECT_EQ(p.player.ratings.StickChecking, 60);
    EXPECT_EQ(p.contract.type, 1);
    EXPECT_EQ(p.contract, Contract{});
    EXPECT_EQ(p.topLeagueGames + p.proGames, 0);
    const FranchiseGoalie g;
    EXPECT_EQ(g.player.jersey, -1);
    EXPECT_EQ(g.player.age, 26);
    EXPECT_EQ(g.player.height, 74);
    EXPECT_EQ(g.contract.type, 1);
}

TEST(FranchiseRecord, CopiesCarryEveryMemberAndMovesEmptyTheSource) {
    Franchise f = World();
    f.contractHistory.push_back({5, 3, "boston", Contract{}});
    f.clubRosters["boston"].mainSkaters.push_back(Skater(1));
    const Franchise copy = f;
    EXPECT_EQ(copy.contractHistory.size(), 1u);
    EXPECT_EQ(copy.clubRosters.at("boston").mainSkaters.size(), 1u);
    Franchise target;
    target = std::move(f);
    EXPECT_EQ(target.clubRosters.size(), 1u);
    EXPECT_EQ(target.playerTeam, "anaheim");
    EXPECT_EQ(f.seasonIndex, 2);  // scalars stay
}

TEST(FranchiseRecord, OnlyMainListsOfProfessionalFixturesEarnGames) {
    FranchiseRoster r;
    r.mainSkaters.push_back(Skater(1));
    r.mainGoalies.push_back(Goaltender(2));
    r.scratchedSkaters.push_back(Skater(3));
    r.farmGoalies.push_back(Goaltender(4));
    CreditGamePlayed(r, "TOP_LEAGUE");
    CreditGamePlayed(r, "WOMEN_TOP_LEAGUE");
    CreditGamePlayed(r, "FARM_LEAGUE_TIER_3");
    CreditGamePlayed(r, "JUNIOR_TIER_1");
    CreditGamePlayed(r, "COLLEGE_TIER_2");
    EXPECT_EQ(r.mainSkaters[0].topLeagueGames, 2);
    EXPECT_EQ(r.mainSkaters[0].proGames, 1);
    EXPECT_EQ(r.mainGoalies[0].topLeagueGames, 2);
    EXPECT_EQ(ProfessionalGames(r.scratchedSkaters[0]), 0);
    EXPECT_EQ(ProfessionalGames(r.farmGoalies[0]), 0);

    // Counters a damaged save left at the limit stay there.
    r.mainSkaters[0].topLeagueGames = 2147483647;
    r.mainSkaters[0].proGames = 2147483647;
    CreditGamePlayed(r, "TOP_LEAGUE");
    EXPECT_EQ(r.mainSkaters[0].topLeagueGames, 2147483647);
    EXPECT_EQ(ProfessionalGames(r.mainSkaters[0]), 2147483647);
}

TEST(TransactionLog, RecordsUnlessTheClubsAreEqual) {
    Franchise f = World();
    EXPECT_FALSE(RecordTransaction(f, 1, "A", "C", "boston", "boston", TransactionType::Trade, 2030, 1));
    EXPECT_FALSE(RecordTransaction(f, 1, "A", "C", "", "", TransactionType::Trade, 2030, 1));
    EXPECT_TRUE(f.transactions.empty());
    EXPECT_TRUE(RecordTransaction(f, 1, "A", "C", "", "boston", TransactionType::FreeAgent, 2030, 7));
    ASSERT_EQ(f.transactions.size(), 1u);
    const Transaction& t = f.transactions[0];
    EXPECT_EQ(t.day, 7);
    EXPECT_EQ(t.tradeId, 0);
    EXPECT_EQ(t.contractId, 0);
    EXPECT_TRUE(t.notes.empty());
    EXPECT_STREQ(TransactionTypeLabel(TransactionType::CallUp), "CALL-UP");
    EXPECT_STREQ(TransactionTypeLabel(TransactionType::RosterMove), "ROSTER MOVE");
    EXPECT_STREQ(TransactionTypeLabel(TransactionType::InjuryExempt), "INJURY EXEMPT");
    EXPECT_STREQ(TransactionTypeLabel(static_cast<TransactionType>(19)), "");
}

TEST(TransactionLog, AlumniAreFiledOnceAndMovedOnIsReplaced) {
    Franchise f = World();
    FileAlumnus(f, 2030, 1, "A", "C", 25, AlumniReason::MovedOn);
    FileAlumnus(f, 2030, 1, "A", "C", 25, AlumniReason::Traded);
    FileAlumnus(f, 2030, 1, "A", "C", 25, AlumniReason::Graduated);
    FileAlumnus(f, 2031, 1, "A", "C", 26, AlumniReason::SignedAway);
    ASSERT_EQ(f.alumni.size(), 2u);
    EXPECT_EQ(f.alumni[0].reason, AlumniReason::Traded);
    EXPECT_EQ(f.alumni[1].season, 2031);
}

TEST(FranchiseStandings, TheUsersLeagueComesFromTheUsersSeason) {
    Franchise f = World();
    GameResult r;
    r.home = "anaheim";
    r.away = "boston";
    r.homeGoals = 2;
    f.season.standings.Record(r);
    f.worldSeasons["TOP_LEAGUE"].standings.Record(r);
    f.worldSeasons["TOP_LEAGUE"].standings.Record(r);
    f.worldSeasons["EURO"].standings.Record(r);
    EXPECT_EQ(&StandingsForLeague(f, "TOP_LEAGUE"), &f.season.standings);
    EXPECT_EQ(&StandingsForLeague(f, "EURO"), &f.worldSeasons["EURO"].standings);
    const Standings& none = StandingsForLeague(f, "NOPE");
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(&none, &StandingsForLeague(World(), "OTHER"));
}

TEST(FranchiseStandings, WhereEveryPlayerStands) {
    Franchise f = World("barrie");
    FranchisePlayer junior = Skater(1, LineupRole::Center, 60, 500);
    f.roster.mainSkaters.push_back(junior);
    f.clubRosters["abbotsford"].mainSkaters.push_back(Skater(2, LineupRole::Center, 60, 500));
    f.clubRosters["abbotsford"].mainSkaters.back().player.age = 30;
    f.clubRosters["boston"].mainSkaters.push_back(Skater(2));  // later club, no contract
    f.freeAgentPool.mainSkaters.push_back(Skater(2));
    f.freeAgentPool.mainGoalies.push_back(Goaltender(3));
    f.freeAgentPool.mainGoalies.push_back(Goaltender(4));
    f.loans.push_back({4, "x", "y", 2030, 1});
    const auto standing = PlayerStandings(f);
    ASSERT_EQ(standing.size(), 4u);
    EXPECT_FALSE(standing.at(1).contracted);  // a junior contract holds nobody
    EXPECT_FALSE(standing.at(1).professional);
    EXPECT_EQ(standing.at(1).club, "barrie");
    EXPECT_TRUE(standing.at(2).contracted);  // held at the farm club
    EXPECT_EQ(standing.at(2).club, "boston");
    EXPECT_EQ(standing.at(2).age, 24);
    EXPECT_EQ(standing.at(3).club, "");
    EXPECT_EQ(standing.at(3).age, 26);
    EXPECT_TRUE(standing.at(4).contracted);  // a pool player on loan
}

TEST(FranchiseStandings, WorldClubsByLeagueLeaveOutTheUsersClub) {
    Franchise f = World();
    f.clubRosters["anaheim"];
    f.clubRosters["boston"];
    f.clubRosters["atlanta"];
    f.clubRosters["barrie"];
    const auto byLeague = ClubsByLeagueIn(f);
    EXPECT_EQ(byLeague.at("TOP_LEAGUE"), (std::vector<std::string>{"atlanta", "boston"}));
    EXPECT_EQ(byLeague.at("JUNIOR_TIER_1"), (std::vector<std::string>{"barrie"}));
}
