// The year end's lists through the season hub, on a men's world whose user
// club (Columbus) has played a whole regular season day by day: the players
// the re-sign screen calls restricted are the qualifying screen's rows, and
// every player who leaves the organisation at the year end has a letter and
// a place on the screens that keep the club's history.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "franchise/leagueWorld.h"
#include "franchise/playoffs.h"
#include "franchise/season/mailbox.h"
#include "franchise/seasonRunner.h"
#include "franchise/upkeepWorld.h"
#include "league/defaultTeams.h"
#include "league/moneyLabel.h"
#include "league/rosterGenerator.h"
#include "league/teamRepository.h"
#include "screens/hub/seasonHubFixture.h"
#include "screens/market/faTargetsModel.h"
#include "screens/market/qualifyModel.h"
#include "screens/market/resignModel.h"
#include "screens/reports/retiredPlayersModel.h"
#include "support/frameButtonsSupport.h"

namespace {

using hubtest::HubModelTest;

// Columbus' organisation at this seed has both kinds of farm players: some
// whose rights Columbus holds, some whose rights its second-tier affiliate
// holds, and a veteran on a running contract who retires.
std::unique_ptr<FranchiseSession> ColumbusAtTheYearEnd() {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "columbus";
    f.startYear = 2027;
    const ClubRosterLoader load = [](const std::string& id) {
        return FromGameRoster(GenerateRoster(id, TeamTemplate(id), 1, nullptr));
    };
    f.roster = load(f.playerTeam);
    BuildLeagueWorldFrom(f, DefaultTeams(), load, upkeep::Affiliations(), {});
    SeasonRun run = StartSeasonRun(f, DefaultTeams(), upkeep::Affiliations(), hubtest::kSeed, SeasonRunRules{});
    PlayRegularSeason(f, run);
    hubtest::StartBracket(f.season, 16);
    while (const auto next = NextPlayoffSeries(f.season.playoffs))
        for (int32_t w = 0; w < next->winsNeeded; ++w) AdvancePlayoffs(f.season.playoffs, next->higherSeed);
    f.slot = 1;
    return OpenSession(std::move(f), std::move(run));
}

// What the year end's screens showed, each left as the user left it.
struct YearEndSeen {
    std::vector<ResignModel::Row> resign;
    std::set<uint64_t> labelledRestricted;
    std::set<uint64_t> qualifyRows;
    int64_t qualifyPayroll = 0;
    int64_t targetsPayroll = 0;
    int64_t targeted = 0;
    std::string targetsSummary;
    std::map<uint64_t, int64_t> salariesAtQualify;  // the user's roster
};

// Lets every expiring contract go, qualifies every restricted player and,
// when `target` is set, targets the first free agent.
YearEndSeen RunTheYearEnd(FranchiseSession& session, bool target) {
    const auto map = [] { return upkeep::Affiliations(); };
    SeasonHubModel hub(session);
    hubtest::Choose(hub, SeasonHubItem::AdvanceSeason);
    YearEndSeen seen;
    for (int i = 0; i < 10; ++i) {
        HubOutcome outcome = hub.TakeOutcome();
        if (outcome.open == HubOutcome::Open::Resign) {
            ResignModel m(*outcome.resign.franchise, outcome.resign.done, outcome.resign.seasonYear, map);
            m.BuildRows();
            for (const ResignModel::Row& row : m.rows())
                if (ResignModel::StatusCell(row).text == "RFA") seen.labelledRestricted.insert(row.entry.key);
            m.Handle(testsupport::Pressed(&FrameButtons::back));  // keep nobody
            seen.resign = m.rows();
            *outcome.resign.done = true;
        } else if (outcome.open == HubOutcome::Open::Qualify) {
            QualifyModel m(*outcome.qualify.franchise, map);
            m.BuildRows();
            for (const QualifiableRfa& row : m.rows()) seen.qualifyRows.insert(row.key);
            m.Handle(testsupport::Pressed(&FrameButtons::x));
            seen.qualifyPayroll = m.ProjectedPayroll();
            const FranchiseRoster& roster = outcome.qualify.franchise->roster;
            for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters})
                for (const FranchisePlayer& p : *list) seen.salariesAtQualify[p.player.key] = p.contract.salary;
            *outcome.qualify.qualified = m.MarkedKeys();
            *outcome.qualify.done = true;
        } else if (outcome.open == HubOutcome::Open::FaTargets) {
            FaTargetsModel m(*outcome.targets.franchise, map);
            m.BuildRows();
            if (target) m.Handle(testsupport::Pressed(&FrameButtons::confirm));
            seen.targetsSummary = m.Summary();
            seen.targetsPayroll = m.capPayroll();
            seen.targeted = m.TargetedAmount();
            *outcome.targets.targets = m.Targets();
            *outcome.targets.done = true;
        } else if (outcome.open == HubOutcome::Open::Nothing) {
            break;
        }
        hub.Resume();
        hub.Update();
    }
    return seen;
}

bool OnTheUsersRoster(const Franchise& f, uint64_t key) {
    for (const auto* list : {&f.roster.mainSkaters, &f.roster.scratchedSkaters, &f.roster.farmSkaters})
        for (const FranchisePlayer& p : *list)
            if (p.player.key == key) return true;
    for (const auto* list : {&f.roster.mainGoalies, &f.roster.scratchedGoalies, &f.roster.farmGoalies})
        for (const FranchiseGoalie& g : *list)
            if (g.player.key == key) return true;
    return false;
}

TEST_F(HubModelTest, TheRestrictedPlayersOfTheExpiringListAreTheQualifyingScreensRows) {
    auto session = ColumbusAtTheYearEnd();
    const YearEndSeen seen = RunTheYearEnd(*session, false);
    ASSERT_FALSE(seen.resign.empty());
    // The fixture lists farm players of both kinds, restricted by age.
    const auto affiliate = std::count_if(seen.resign.begin(), seen.resign.end(), [](const ResignModel::Row& r) {
        return r.entry.affiliateRights && r.entry.status == 1;
    });
    ASSERT_GT(affiliate, 0);
    EXPECT_FALSE(seen.qualifyRows.empty());
    EXPECT_EQ(seen.labelledRestricted, seen.qualifyRows);
}

TEST_F(HubModelTest, EveryPlayerWhoLeavesAtTheYearEndIsMailedAndFiled) {
    auto session = ColumbusAtTheYearEnd();
    Franchise& f = session->franchise;
    const int32_t lastDay = f.season.LastCompletedDay();
    const YearEndSeen seen = RunTheYearEnd(*session, false);
    const ClubNameFn label = [](const std::string& club) { return ClubLabelFor(club); };
    const std::vector<MailLine> mail =
        MailboxLines(f.transactions, f.playerTeam, label, SeasonYear(f), {}, -1, {}, lastDay, &f.alumni);
    auto mailed = [&](const std::string& name, const std::string& says) {
        return std::any_of(mail.begin(), mail.end(), [&](const MailLine& m) {
            return m.text.rfind(MailUpper(name), 0) == 0 && m.text.find(says) != std::string::npos;
        });
    };
    auto filed = [&](uint64_t key) {
        return std::any_of(f.alumni.begin(), f.alumni.end(), [&](const AlumniRecord& a) { return a.key == key; });
    };

    int farmLeavers = 0;
    for (const ResignModel::Row& row : seen.resign) {
        if (row.kept || OnTheUsersRoster(f, row.entry.key)) continue;  // kept, or back on the qualifying offer
        EXPECT_TRUE(mailed(row.entry.name, ") BECOMES A FREE AGENT")) << row.entry.name;
        EXPECT_TRUE(filed(row.entry.key)) << row.entry.name;
        if (row.entry.inMinors) ++farmLeavers;
    }
    EXPECT_GT(farmLeavers, 0);

    // A retiree is mailed as such and stands in the retired list under the club.
    RetiredPlayersModel retired(f, true, {});
    retired.BuildRows();
    ASSERT_FALSE(f.roster.retired.empty());
    for (const RetiredPlayer& r : f.roster.retired) {
        EXPECT_TRUE(mailed(r.name, ") RETIRES")) << r.name;
        const bool listed = std::any_of(retired.rows().begin(), retired.rows().end(), [&](const RetiredRow& row) {
            return row.name == r.name && row.clubName == ClubNameFor(f.playerTeam);
        });
        EXPECT_TRUE(listed) << r.name;
    }
}

TEST_F(HubModelTest, TheTargetsScreenKeepsTheYearEndsPayrollAndNamesTheTargetsBesideIt) {
    auto session = ColumbusAtTheYearEnd();
    const YearEndSeen seen = RunTheYearEnd(*session, true);
    ASSERT_GT(seen.targeted, 0);
    EXPECT_NE(seen.targetsSummary.find("1 TARGETED   -   IF ALL SIGN +" + MoneyLabel(seen.targeted) +
                                       "   -   PAYROLL " + MoneyLabel(seen.targetsPayroll) + " / "),
              std::string::npos)
        << seen.targetsSummary;
    // One move lies between the two screens: a veteran retires on a running
    // contract, as the year end ages the club after it takes the offers.
    const Franchise& f = session->franchise;
    ASSERT_EQ(f.roster.retired.size(), 1u);
    const auto retiree = seen.salariesAtQualify.find(f.roster.retired.front().key);
    ASSERT_NE(retiree, seen.salariesAtQualify.end());
    EXPECT_EQ(seen.qualifyPayroll - retiree->second, seen.targetsPayroll);
}

}  // namespace
