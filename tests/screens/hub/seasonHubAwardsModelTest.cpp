// The season hub's awards and ceremonies without a window: the playoffs
// ended by simulation or by a played game owe one championship ceremony,
// pushed by the next frame; the regular season's awards are archived when
// its last game is played and the champion's when the final is won, once
// each and not at all without a run; a podium owed with it comes first.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "franchise/playoffs.h"
#include "history/awardWinner.h"
#include "history/awardsArchive.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "league/teamRepository.h"
#include "screens/hub/seasonHubFixture.h"
#include "screens/reports/awardsModel.h"

namespace {

using hubtest::HubModelTest;

// A four-club franchise whose two-club final is one win from its end.
std::unique_ptr<FranchiseSession> FinalToPlay(int32_t runId) {
    Season season = hubtest::FourClubSeason();
    hubtest::PlayOut(season);
    hubtest::StartBracket(season, 2, 1);
    season.runId = runId;
    auto session = hubtest::SessionOf(season);
    session->franchise.runId = runId;
    return session;
}

int32_t NewRun() {
    Database archive;
    if (!OpenHistoryArchive(archive)) return 0;
    return HistoryRepository::CreateRun(archive, "franchise", "TOP_LEAGUE", hubtest::TopClubs(1)[0], hubtest::kYear);
}

int64_t AwardRows(int32_t runId) {
    Database archive;
    if (!OpenHistoryArchive(archive)) return -1;
    const DbRows rows = archive.queryBound("SELECT COUNT(*) FROM HistoryAwards WHERE RunID = ?;", {runId});
    return rows.empty() || rows[0].empty() ? -1 : std::stoll(rows[0][0]);
}

TEST_F(HubModelTest, TheFinalBySimulationOwesOneCeremonyPushedByTheNextFrame) {
    for (const int32_t runId : {NewRun(), 0}) {
        auto session = FinalToPlay(runId);
        SeasonHubModel hub(*session);
        hub.SimOnePlayoffGame();
        EXPECT_TRUE(hub.flash().empty()) << "the ceremony tells the final";
        EXPECT_TRUE(hub.championshipCeremonyOwed());
        EXPECT_EQ(hub.seasonAwardsRecorded(), runId > 0);
        EXPECT_EQ(hub.seasonAwards().empty(), runId <= 0);
        hub.Update();
        HubOutcome shown = hub.TakeOutcome();
        EXPECT_EQ(shown.open, HubOutcome::Open::Ceremony) << runId;
        EXPECT_EQ(shown.ceremony.title, "CHAMPIONS");
        ASSERT_FALSE(shown.ceremony.steps.empty());
        const ui::CeremonyStep& crowned = shown.ceremony.steps.back();
        ASSERT_FALSE(crowned.lines.empty());
        EXPECT_EQ(crowned.lines[0], "LEAGUE CHAMPIONS");
        EXPECT_EQ(crowned.clubId, hub.season().playoffs.champion());
        EXPECT_FALSE(crowned.heading.empty());
        EXPECT_FALSE(hub.championshipCeremonyOwed());
        hub.Update();
        EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Nothing) << "one ceremony";
        if (runId > 0) {
            const int64_t rows = AwardRows(runId);
            EXPECT_GT(rows, 0);
            hub.MaybeRecordSeasonAwards();
            hub.PushOwedCeremonies();
            EXPECT_EQ(AwardRows(runId), rows) << "archived once";
        }
    }
}

TEST_F(HubModelTest, TheFinalPlayedOnTheRinkOwesTheCeremonyTooAndThePodiumComesFirst) {
    auto session = FinalToPlay(0);
    SeasonHubModel hub(*session);
    hub.PlayPlayoffGame();
    ASSERT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Match);
    MatchResult& result = hub.rinkResult();
    result.played = true;
    result.homeScore = 3;
    result.awayScore = 1;
    result.periods = 3;
    hub.OwePodiumCeremony({{"gold", "intl_can", "Canada"}, {"silver", "intl_swe", "Sweden"}}, {});
    hub.Resume();
    ASSERT_TRUE(hub.season().playoffs.champion() == hub.season().playerTeam);
    HubOutcome first = hub.TakeOutcome();
    EXPECT_EQ(first.open, HubOutcome::Open::Ceremony);
    EXPECT_EQ(first.ceremony.title, "INTERNATIONAL CUP");
    EXPECT_TRUE(hub.championshipCeremonyOwed()) << "the championship waits for the next frame";
    hub.Update();
    HubOutcome second = hub.TakeOutcome();
    EXPECT_EQ(second.open, HubOutcome::Open::Ceremony);
    EXPECT_EQ(second.ceremony.title, "CHAMPIONS");
    hub.Update();
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Nothing);
}

std::map<int, int> StoredIds(int32_t runId, int32_t year) {
    Database archive;
    std::map<int, int> ids;
    if (!OpenHistoryArchive(archive)) return ids;
    for (const StoredAward& a : AwardsRepository::LoadSeasonAwards(archive, runId, year, "TOP_LEAGUE"))
        ++ids[static_cast<int>(a.awardId)];
    return ids;
}

// The team rows the awards screen shows for the hub's season (the club, or
// NOT AWARDED in the column that shows it), read as the screen reads them:
// its archive on disk, reconstructed where nothing is stored.
std::map<std::string, std::string> TeamRowsShown(const Season& season) {
    AwardsModel m(season, {}, {}, true, season.league, nullptr, 1920, 1080, nullptr,
                  AwardsArchiveOnDisk(SeasonUnderWay(season)));
    m.LoadIndex();
    m.BuildRows();
    std::map<std::string, std::string> shown;
    for (const awardsui::Row& row : m.teamRows) shown[row.awardName] = row.clubText;
    for (const awardsui::Row& row : m.awardRows) shown[row.awardName] = row.awarded ? row.clubText : row.winnerText;
    return shown;
}

// A single season as the issue met it: one playoff game in, the regular
// season's champion and awards are there and nobody is champion yet; after
// the final, the champion and the playoff MVP join them, each award once.
TEST_F(HubModelTest, HonoursAreGivenAsTheirCompetitionEnds) {
    Season season = hubtest::FourClubSeason();
    season.runId = NewRun();
    ASSERT_GT(season.runId, 0);
    SeasonHubModel hub(season);
    const int32_t year = hub.season().startYear;
    hub.SimOneDay();
    hub.Update();
    EXPECT_TRUE(StoredIds(season.runId, year).empty()) << "nothing while the regular season runs";
    for (int day = 0; day < 400 && hub.season().nextGame < static_cast<int32_t>(hub.season().schedule.size()); ++day)
        hub.SimOneDay();
    hub.Update();
    EXPECT_TRUE(hub.regularSeasonAwardsRecorded());
    EXPECT_FALSE(hub.seasonAwardsRecorded());
    const std::string first = hub.season().standings.Sorted().front().club;
    std::map<int, int> ids = StoredIds(season.runId, year);
    for (const awards::AwardId id : {awards::AwardId::RegularSeasonChampion, awards::AwardId::TopPoints,
                                     awards::AwardId::PlayersChoice, awards::AwardId::RookieOfYear})
        EXPECT_EQ(ids[static_cast<int>(id)], 1) << awards::AwardLabel(id);

    hub.BeginPlayoffs();
    hub.SimOnePlayoffGame();
    ASSERT_TRUE(hub.season().playoffs.champion().empty());
    hub.Update();
    ids = StoredIds(season.runId, year);
    EXPECT_EQ(ids.count(static_cast<int>(awards::AwardId::LeagueChampion)), 0u);
    EXPECT_EQ(ids.count(static_cast<int>(awards::AwardId::PlayoffMvp)), 0u);
    std::map<std::string, std::string> shown = TeamRowsShown(hub.season());
    EXPECT_EQ(shown["REGULAR SEASON CHAMPION"], ClubNameFor(first));
    EXPECT_EQ(shown["LEAGUE CHAMPION"], "NOT AWARDED");
    EXPECT_EQ(shown["PLAYOFF MVP"], "NOT AWARDED");
    EXPECT_NE(shown["PLAYERS' CHOICE"], "NOT AWARDED");

    for (int game = 0; game < 64 && hub.season().playoffs.champion().empty(); ++game) hub.SimOnePlayoffGame();
    ASSERT_FALSE(hub.season().playoffs.champion().empty());
    hub.Update();
    EXPECT_TRUE(hub.seasonAwardsRecorded());
    ids = StoredIds(season.runId, year);
    for (const auto& [id, n] : ids) EXPECT_EQ(n, 1) << id;
    EXPECT_EQ(ids[static_cast<int>(awards::AwardId::LeagueChampion)], 1);
    shown = TeamRowsShown(hub.season());
    EXPECT_EQ(shown["LEAGUE CHAMPION"], ClubNameFor(hub.season().playoffs.champion()));
    EXPECT_EQ(shown["REGULAR SEASON CHAMPION"], ClubNameFor(first));
    EXPECT_NE(shown["PLAYOFF MVP"], "NOT AWARDED");
    const awards::AwardWinner& regular = hub.seasonAwards()[static_cast<size_t>(awards::AwardId::RegularSeasonChampion)];
    EXPECT_EQ(regular.clubId, first) << "the ceremony names the same champion";
}

// A single season has no franchise, yet its rosters tell defencemen from
// forwards: after its regular season and playoffs the awards that judge a
// position (best defenceman, best defensive forward, the most ice time of a
// forward and of a defenceman) go to somebody.
TEST_F(HubModelTest, ASingleSeasonAwardsThePositionAwards) {
    Season season = hubtest::FourClubSeason();
    season.runId = NewRun();
    ASSERT_GT(season.runId, 0);
    SeasonHubModel hub(season);
    for (int day = 0; day < 400 && hub.season().nextGame < static_cast<int32_t>(hub.season().schedule.size()); ++day)
        hub.SimOneDay();
    hub.BeginPlayoffs();
    for (int game = 0; game < 64 && hub.season().playoffs.champion().empty(); ++game) hub.SimOnePlayoffGame();
    ASSERT_FALSE(hub.season().playoffs.champion().empty());
    const std::vector<awards::AwardWinner>& won = hub.seasonAwards();
    ASSERT_EQ(won.size(), static_cast<size_t>(awards::kAwardCount));
    for (const awards::AwardId id : {awards::AwardId::BestDefenceman, awards::AwardId::BestDefensiveForward,
                                     awards::AwardId::MostToiForward, awards::AwardId::MostToiDefenseman})
        EXPECT_TRUE(won[static_cast<size_t>(id)].awarded) << awards::AwardLabel(id);
    const awards::AwardWinner& defence = won[static_cast<size_t>(awards::AwardId::MostToiDefenseman)];
    const awards::AwardWinner& forward = won[static_cast<size_t>(awards::AwardId::MostToiForward)];
    EXPECT_NE(defence.winnerName, forward.winnerName);
}

}  // namespace
