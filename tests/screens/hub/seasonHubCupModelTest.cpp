// The season hub's international cup: the field a world can ice, fillers in
// a women's franchise, the order of the games, simulated and played games
// folded back, and the finished cup's honours and podium.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "franchise/cupField.h"
#include "franchise/cupNextGame.h"
#include "franchise/teamRatings.h"
#include "history/awardsArchive.h"
#include "history/historyArchive.h"
#include "league/database.h"
#include "league/nationality.h"
#include "league/rosterLoader.h"
#include "screens/hub/seasonHubFixture.h"

namespace {

using hubtest::HubModelTest;
using Item = SeasonHubItem;

// The key serves as both id and key, so each call needs a new one that fits in 32 bits. Jersey
// numbers run from 2 to 91: key 500001 leaves 51 and wears 53. They repeat after ninety keys, so
// they do not identify a player.
FranchisePlayer WorldSkater(Nationality nation, uint64_t key, bool defence) {
    FranchisePlayer p;
    p.player.id = static_cast<int32_t>(key);
    p.player.key = key;
    p.player.name = "N" + std::to_string(key);
    p.player.jersey = static_cast<int32_t>(key % 90) + 2;
    p.player.nationality = nation;
    p.player.role = defence ? LineupRole::LeftDefence : LineupRole::Center;
    return p;
}

// A franchise whose world holds only `full` nations able to ice a squad
// (CAN, USA, ... in the free-agent pool) and, with `shortOne`, one more that
// lacks a forward; every other player of the world is hurt.
std::unique_ptr<FranchiseSession> WorldOf(int full, bool shortOne, const std::string& league) {
    std::unique_ptr<FranchiseSession> session = hubtest::SessionOf(hubtest::FourClubSeason());
    Franchise& f = session->franchise;
    // Five days of injury rule a player out of a national squad, so the nations that can play are
    // decided by the healthy players added below and not by the fixture's own rosters.
    const auto hurt = [](FranchiseRoster& r) {
        for (auto* list : {&r.mainSkaters, &r.scratchedSkaters, &r.farmSkaters})
            for (FranchisePlayer& p : *list) p.injury.daysLeft = 5;
        for (auto* list : {&r.mainGoalies, &r.scratchedGoalies, &r.farmGoalies})
            for (FranchiseGoalie& g : *list) g.injury.daysLeft = 5;
    };
    hurt(f.roster);
    for (auto& [id, roster] : f.clubRosters) hurt(roster);
    // The pool has to be hurt before the new players join it, or they would be ruled out as well.
    hurt(f.freeAgentPool);
    uint64_t key = 500000;
    const int nations = full + (shortOne ? 1 : 0);
    for (int n = 0; n < nations; ++n) {
        const Nationality nation = static_cast<Nationality>(n);
        // A full nation gets 12 forwards, 6 defencemen and 2 goalies. The short one gets 11
        // forwards, so a single missing player decides whether it can enter.
        const int forwards = n < full ? 12 : 11;
        for (int i = 0; i < forwards; ++i) f.freeAgentPool.mainSkaters.push_back(WorldSkater(nation, ++key, false));
        for (int i = 0; i < 6; ++i) f.freeAgentPool.mainSkaters.push_back(WorldSkater(nation, ++key, true));
        for (int i = 0; i < 2; ++i) {
            FranchiseGoalie g;
            g.player.id = static_cast<int32_t>(++key);
            g.player.key = key;
            g.player.name = "G" + std::to_string(key);
            g.player.nationality = nation;
            f.freeAgentPool.mainGoalies.push_back(g);
        }
    }
    // Franchise and season each carry a league, and both are set so that they agree.
    f.league = league;
    f.season.league = league;
    return session;
}

TEST_F(HubModelTest, AFranchiseWorldOfEightViableNationsPlaysEightAndSevenRefuse) {
    std::unique_ptr<FranchiseSession> eight = WorldOf(8, false, "TOP_LEAGUE");
    SeasonHubModel hub(*eight);
    hubtest::Choose(hub, Item::StartIntlCup);
    EXPECT_EQ(hub.Cup().squads.size(), 8u);
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::CupView);
    EXPECT_EQ(hub.items().front(), Item::IntlCup);

    // Seven full nations and one with 11 forwards: one short of the eight a cup needs.
    std::unique_ptr<FranchiseSession> seven = WorldOf(7, true, "TOP_LEAGUE");
    SeasonHubModel men(*seven);
    // Counted before the attempt, because the hub works on this session's own franchise and
    // fillers would show up in its pool.
    const size_t pool = seven->franchise.freeAgentPool.mainSkaters.size();
    hubtest::Choose(men, Item::StartIntlCup);
    EXPECT_TRUE(men.Cup().squads.empty());
    EXPECT_EQ(men.flash(), "FEWER THAN 8 NATIONS CAN ICE A SQUAD");
    EXPECT_EQ(men.cupStartFailed(), 1);
    EXPECT_EQ(seven->franchise.freeAgentPool.mainSkaters.size(), pool) << "no fillers in a men's world";
}

TEST_F(HubModelTest, AWomensFranchiseShortOfAFieldMintsFillersFirst) {
    // The same world that the men's league refuses; only the league differs.
    std::unique_ptr<FranchiseSession> seven = WorldOf(7, true, "WOMEN_TOP_LEAGUE");
    const size_t pool = seven->franchise.freeAgentPool.mainSkaters.size();
    SeasonHubModel hub(*seven);
    hubtest::Choose(hub, Item::StartIntlCup);
    // 12 forwards needed less 11 present is one filler, which brings the eighth nation in.
    EXPECT_EQ(seven->franchise.freeAgentPool.mainSkaters.size(), pool + 1) << "the short nation's one forward";
    ASSERT_EQ(hub.Cup().squads.size(), 8u);
    EXPECT_EQ(hub.CupLeagueId(), "WOMEN_INTL");
}

// A single season's cup of the authored national teams, started.
struct StartedCup {
    // The hub is built from a finished season, so Started is static and runs before any member
    // exists. Taking the outcome drops the cup view that the start opens, so a test's next
    // TakeOutcome shows its own action.
    explicit StartedCup(int32_t runId) : hub(Started(runId)) {
        hubtest::Choose(hub, Item::StartIntlCup);
        hub.TakeOutcome();
    }
    static Season Started(int32_t runId) {
        Season season = hubtest::FourClubSeason();
        season.runId = runId;
        return season;
    }
    SeasonHubModel hub;
};

TEST_F(HubModelTest, ASingleSeasonsCupAlternatesItsGroupsAndNoSimulatedGameTies) {
    StartedCup started(0);
    SeasonHubModel& hub = started.hub;
    ASSERT_EQ(hub.Cup().squads.size(), 10u);
    const uint32_t seed = hub.Cup().seed;
    // The game seed starts at a fixed offset from the cup's seed and rises by one a game, so
    // twenty games end at 140020. A simulation that failed to advance it would show here.
    EXPECT_EQ(hub.Cup().gameSeed, seed + 140000u);
    // Ten nations in two groups of five play 5 * 4 / 2 = 10 games a group, so twenty games finish
    // the group stage and start the knockout.
    for (int game = 0; game < 20; ++game) {
        const uint64_t a = hub.Cup().nextA;
        ASSERT_TRUE(hub.SimOneCupGame());
        // nextA moves on when group A plays. Group A takes games 0, 2, 4 and so on, and it stands
        // still while the other group plays the odd ones.
        EXPECT_EQ(hub.Cup().nextA != a, game % 2 == 0) << "game " << game;
        const GameResult& last = hub.cupResults().back();
        EXPECT_NE(last.homeGoals, last.awayGoals);
    }
    EXPECT_TRUE(hub.Cup().knockoutStarted);
    EXPECT_EQ(hub.Cup().gameSeed, seed + 140020u);
    EXPECT_FALSE(hub.cupStats().skaters.empty());
}

TEST_F(HubModelTest, AWomensSingleSeasonCupRatesEveryNationByItsOwnRoster) {
    std::filesystem::create_directories("data/db");
    std::vector<std::string> clubs;
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == "WOMEN_TOP_LEAGUE") clubs.push_back(t.TeamID);
    SeasonHubModel hub(hubtest::SeasonOf(clubs, 6, "WOMEN_TOP_LEAGUE"));
    hubtest::Choose(hub, Item::StartIntlCup);
    ASSERT_EQ(hub.Cup().squads.size(), 10u);
    // The field is read from the squads that entered, so the checks below follow the selection.
    std::vector<Nationality> field;
    for (const season::NationalSquad& squad : hub.Cup().squads) field.push_back(squad.nation);
    EXPECT_NE(std::find(field.begin(), field.end(), Nationality::SUI), field.end());
    EXPECT_EQ(std::find(field.begin(), field.end(), Nationality::IND), field.end());
    // Stand-ins of another nation's roster once made that roster Canada's
    // (or Sweden's...) in the quick simulation of her games.
    for (const Nationality nation : field) {
        const Roster own = LoadRoster(season::IntlTeamIdFor("WOMEN_INTL", NationalityCode(nation)), 1);
        const auto rated = hub.Cup().ratings.find(nation);
        // Asserted before the rating is read, since a missing nation would leave nothing to
        // dereference.
        ASSERT_NE(rated, hub.Cup().ratings.end()) << NationalityCode(nation);
        // The cup's rating must equal one worked out afresh from the nation's own roster, so a
        // rating taken from another team's roster fails.
        EXPECT_EQ(rated->second, TeamRatingsForRoster(FromGameRoster(own))) << NationalityCode(nation);
    }
    // The comparison above would also hold if each id loaded the same roster. Two nations with
    // different ratings rule that out.
    EXPECT_GT(hub.Cup().ratings.at(Nationality::CAN).scoring, hub.Cup().ratings.at(Nationality::GBR).scoring);

    // Great Britain's one sniper among stand-ins once took a third of her
    // nation's shots, 13 a game; the busiest regulars of the women's leagues'
    // own simulated seasons take about a sixth of their club's, 5 to 7 a game.
    while (!season::CupComplete(hub.Cup())) ASSERT_TRUE(hub.SimOneCupGame());
    std::map<std::string, int32_t> nationShots;
    // Shots are summed per nation in a first pass, because each skater is measured against the
    // finished total.
    for (const SeasonSkaterLine& l : hub.cupStats().skaters) nationShots[l.club] += l.shots;
    for (const SeasonSkaterLine& l : hub.cupStats().skaters) {
        // One or two games are too few for a fair average.
        if (l.gamesPlayed < 3) continue;
        // The division rounds down, so with 130 shots for the nation the limit is 32 and a skater
        // may have at most 31.
        EXPECT_LT(l.shots, nationShots[l.club] / 4) << l.name << " of " << l.club;
        // Multiplying by games avoids a rounded average: three games allow 21 shots.
        EXPECT_LE(l.shots, 7 * l.gamesPlayed) << l.name << " of " << l.club;
    }
}

TEST_F(HubModelTest, APlayedCupGameBackWithOtherNationsOrLeftEarlyChangesNothing) {
    StartedCup started(0);
    SeasonHubModel& hub = started.hub;
    // Copied, so the fixture can still be compared after the hub has handled the game.
    const season::CupGame next = *season::CupNextGame(hub.Cup());
    hubtest::Choose(hub, Item::PlayCupGame);
    HubOutcome match = hub.TakeOutcome();
    ASSERT_EQ(match.open, HubOutcome::Open::Match);
    EXPECT_EQ(match.rink, RinkType::International);
    EXPECT_EQ(hub.cupHomeId(), next.home);
    // Taken after the game was handed to the rink, so a later difference can come only from the
    // way back.
    const season::CupRun before = hub.Cup();

    MatchResult& result = hub.rinkResult();
    result.played = true;
    // Only the home side is wrong. One nation that does not match is enough to refuse the result,
    // whatever the score.
    result.homeId = "intl_prk";
    result.awayId = season::IntlTeamIdFor("INTL", next.away);
    result.homeScore = 4;
    result.awayScore = 1;
    hub.Resume();
    EXPECT_EQ(hub.flash(), "RESULT DID NOT MATCH THE CUP FIXTURE");
    EXPECT_EQ(hub.Cup(), before);
    EXPECT_TRUE(hub.cupResults().empty());
    // The refused game is also cleared as the rink's current one, and the same fixture can be
    // started again below.
    EXPECT_FALSE(hub.rinkGameIsCup());

    hubtest::Choose(hub, Item::PlayCupGame);
    hub.TakeOutcome();
    // No result is filled in this time, so Resume has nothing to fold in and the fixture stays
    // next.
    hub.Resume();  // left before its end
    EXPECT_EQ(hub.Cup(), before);
    EXPECT_EQ(*season::CupNextGame(hub.Cup()), next);
}

int CountAwards(int32_t runId, awards::AwardId id) {
    Database archive;
    // A failed open gives -1, not 0, so a test that expects no awards cannot pass because the
    // archive was out of reach.
    if (!OpenHistoryArchive(archive)) return -1;
    int n = 0;
    for (const StoredAward& award : AwardsRepository::LoadRunAwards(archive, runId)) n += award.awardId == id;
    return n;
}

TEST_F(HubModelTest, AFinishedCupWritesItsHonoursOnceAndAPodiumWithoutAPlayerOfTheTournament) {
    StartedCup played(1);
    SeasonHubModel& hub = played.hub;
    while (!season::CupComplete(hub.Cup())) ASSERT_TRUE(hub.SimOneCupGame());
    // Copied before finishing, because FinishCupIfDue empties the hub's cup. The copy supplies the
    // champion for the checks and is used twice more below.
    const season::CupRun complete = hub.Cup();
    ASSERT_FALSE(complete.champion.empty());
    hub.FinishCupIfDue();
    EXPECT_TRUE(hub.Cup().squads.empty());
    EXPECT_TRUE(hub.podiumCeremonyOwed());
    ASSERT_EQ(hub.podium().size(), 3u);
    EXPECT_EQ(hub.podium()[0].place, "gold");
    EXPECT_EQ(hub.podium()[0].clubId, season::IntlTeamIdFor("INTL", complete.champion));
    EXPECT_FALSE(hub.podiumMvp().name.empty());
    const int squad = CountAwards(1, awards::AwardId::InternationalCup);
    // The cup award is written for the whole winning squad, while the gold medal and the player of
    // the tournament are one row each.
    EXPECT_EQ(squad, 20);
    EXPECT_EQ(CountAwards(1, awards::AwardId::PlayerOfTheTournament), 1);
    EXPECT_EQ(CountAwards(1, awards::AwardId::GoldMedal), 1);

    // Putting the completed cup back makes it due again under the same run, so the unchanged
    // counts show that the archive takes its honours once.
    hub.season().cup = complete;
    hub.FinishCupIfDue();
    EXPECT_EQ(CountAwards(1, awards::AwardId::InternationalCup), squad) << "the second finish writes nothing";
    EXPECT_EQ(CountAwards(1, awards::AwardId::GoldMedal), 1);

    // The same cup in a run without any cup statistics: no candidate, no
    // award 36, and the podium ceremony all the same.
    Season fresh = hubtest::FourClubSeason();
    // A run of its own keeps these counts apart from the rows already stored for run 1.
    fresh.runId = 2;
    // The cup is set before the hub is built and no game is simulated there, so the hub has a
    // champion but no skater lines to pick a best player from.
    fresh.cup = complete;
    SeasonHubModel other(fresh);
    ASSERT_TRUE(other.cupStats().skaters.empty());
    other.FinishCupIfDue();
    EXPECT_TRUE(other.Cup().squads.empty());
    EXPECT_EQ(CountAwards(2, awards::AwardId::PlayerOfTheTournament), 0);
    EXPECT_EQ(CountAwards(2, awards::AwardId::GoldMedal), 1);
    EXPECT_TRUE(other.podiumCeremonyOwed());
    // The podium is still owed, so whatever shows it has to cope with an empty name.
    EXPECT_TRUE(other.podiumMvp().name.empty());
}

}  // namespace
