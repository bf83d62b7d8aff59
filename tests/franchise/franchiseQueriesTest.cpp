// Questions asked of a franchise change nothing: every cap, finance, roster
// and rights question of a loaded world leaves its save text as it was, and
// the finances entries come from building or loading the franchise alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/defaultAffiliations.h"
#include "franchise/franchiseContracts.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/franchiseLog.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "franchise/salaryCap.h"
#include "franchise/save/saveDisk.h"
#include "franchise/save/saveKeys.h"
#include "franchise/save/saveSlots.h"
#include "franchise/worldSeeding.h"
#include "franchiseWorldFixture.h"
#include "support/tempBase.h"

namespace {

using fixture::SmallWorld;

// Every club the world knows, the user's first, plus ids it does not know.
std::vector<std::string> ClubsToAsk(const Franchise& f) {
    std::vector<std::string> clubs;
    ForEachRoster(f, [&](const std::string& club, const FranchiseRoster&) { clubs.push_back(club); });
    clubs.push_back("no such club");
    clubs.push_back("");
    return clubs;
}

std::vector<uint64_t> KeysToAsk(const Franchise& f) {
    std::vector<uint64_t> keys;
    ForEachRoster(f, [&](const std::string&, const FranchiseRoster& roster) {
        ForEachEntry(roster, [&](const auto& entry) { keys.push_back(entry.player.key); });
    });
    ForEachEntry(f.freeAgentPool, [&](const auto& entry) { keys.push_back(entry.player.key); });
    keys.push_back(0);
    keys.push_back(0x7fffffffffffull);  // nobody's
    return keys;
}

// Asks everything; the answers are summed so none can be skipped unseen.
int64_t AskEverything(const Franchise& f, const AffiliationMap& affiliations) {
    int64_t sum = 0;
    std::vector<std::string> codes = LeagueOrder();
    codes.push_back("");
    codes.push_back("NO_SUCH_LEAGUE");
    for (const std::string& code : codes) {
        const LeagueFinances finances = LeagueFinancesFor(f, code);
        sum += finances.capCeiling + finances.salaryScale + MinContractSalaryFor(code, finances);
        sum += static_cast<int64_t>(StandingsForLeague(f, code).Sorted().size());
    }
    for (const std::string& club : ClubsToAsk(f)) {
        for (CapSwitch capSwitch : {CapSwitch::On, CapSwitch::Off}) {
            sum += CapEnabledForClub(f, club, capSwitch) ? 1 : 0;
            const int64_t room = CapRoomFor(f, club, capSwitch);
            sum += room == kUnlimitedCapRoom ? 1 : room;
            std::vector<RosterIssue> issues;
            AppendCapIssue(f, club, issues, capSwitch);
            sum += static_cast<int64_t>(issues.size());
        }
        sum += CapCeilingFor(f, club) + CapPayrollFor(f, club) + MinContractSalaryForClub(f, club);
        const auto minors = ScanMinorsOwnedBy(f, club);
        sum += minors.first + minors.second;
        sum += CascadeGuards(f, club) ? 1 : 0;
        sum += LowerLeagueRosterAtCeiling(f, club) ? 1 : 0;
        sum += SchoolPrestige(f, club, {club});
        sum += WorldRosterFor(f, club) != nullptr ? 1 : 0;
        if (const FranchiseRoster* roster = RosterForClub(f, club)) {
            sum += CapPayrollWithRoster(f, club, *roster) + TopOwnedSalaryOn(f, *roster);
            sum += static_cast<int64_t>(ListRoster(*roster).size()) + RecruitingStrength(*roster);
        }
    }
    sum += OrgPayroll(f, affiliations);
    sum += static_cast<int64_t>(ClubsByLeagueIn(f).size() + PlayerStandings(f).size());

    const ProSeasonIndex proSeasons(f);
    const RosterIndex index(f);
    for (uint64_t key : KeysToAsk(f)) {
        std::string club;
        Squad squad = Squad::Main;
        bool goalie = false;
        sum += LocateOnRoster(f, key, club, squad, goalie) ? 1 : 0;
        sum += index.Locate(key, club, squad, goalie) ? 1 : 0;
        sum += HasProfessionalSeason(f, key) ? 1 : 0;
        sum += proSeasons.FirstSeason(key);
        for (const char* league : {"JUNIOR_TIER_1", "COLLEGE_TIER_2", "TOP_LEAGUE"}) {
            sum += ProBarsAmateurLeague(f, league, key, 0) ? 1 : 0;
            sum += ProBarsAmateurLeague(f, league, key, club, Contract{}, 0) ? 1 : 0;
        }
        sum += static_cast<int64_t>(PlayerNameForKey(f, key).size() + RightsHolder(f, key).size());
        sum += PlayerInjuredOrLoaned(f, key) ? 1 : 0;
        sum += ClubOwnsPlayer(f, f.playerTeam, key) ? 1 : 0;
        sum += ClubMayTake(f, affiliations, club, key) ? 1 : 0;
    }
    return sum;
}

class FranchiseQueries : public testsupport::TempBase {};

}  // namespace

TEST_F(FranchiseQueries, EveryQuestionOfALoadedWorldLeavesItsSaveTextUnchanged) {
    ASSERT_TRUE(SaveFranchiseFile(SmallWorld(), 2));
    Franchise loaded;
    ASSERT_TRUE(LoadFranchiseFile(loaded, FranchiseSlotPath(2)));
    // Leagues whose clubs are asked about but which hold no entry: a question
    // that added the defaults would show in the text.
    ASSERT_EQ(loaded.leagueFinances.count("FARM_LEAGUE_TIER_1"), 0u);
    ASSERT_EQ(loaded.leagueFinances.count("JUNIOR_TIER_1"), 0u);
    const std::string before = SerializeFranchise(loaded);

    const AffiliationMap affiliations = ParseAffiliations(DefaultAffiliationsText());
    const int64_t first = AskEverything(loaded, affiliations);
    EXPECT_EQ(SerializeFranchise(loaded), before);
    // Asked again, the same answers: nothing was cached or added on the way.
    EXPECT_EQ(AskEverything(loaded, affiliations), first);
    EXPECT_EQ(SerializeFranchise(loaded), before);
}

TEST_F(FranchiseQueries, ALoadedSaveWithoutItsOwnLeaguesFinancesGetsTheDefaultsAndKeepsTheRest) {
    std::string text = SerializeFranchise(SmallWorld());
    const std::string topLine = "fleaguefinances=TOP_LEAGUE,";
    const size_t at = text.find(topLine);
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find('\n', at) - at + 1);
    const std::string euroLine = "fleaguefinances=EURO,1,7000,0,0,15000,28\n";
    const size_t euro = text.find("fleaguefinances=EURO,");
    ASSERT_NE(euro, std::string::npos);
    text.replace(euro, text.find('\n', euro) - euro + 1, euroLine);
    WriteFile("data/saves/games/franchise-3.sav", FramedSaveText(text, savekey::kFranchiseFileEnd));

    Franchise loaded;
    ASSERT_TRUE(LoadFranchiseFile(loaded, FranchiseSlotPath(3)));
    EXPECT_EQ(loaded.leagueFinances.size(), 2u);
    EXPECT_EQ(loaded.leagueFinances.at("TOP_LEAGUE"), DefaultLeagueFinances("TOP_LEAGUE"));
    EXPECT_EQ(loaded.leagueFinances.at("EURO").capCeiling, 7000);  // as edited
    EXPECT_EQ(CapCeilingFor(loaded, "no such club"), 0);
}
