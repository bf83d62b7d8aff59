// Older franchise saves brought up to the current rules on load: each upgrade
// read from a file as older games wrote it (no opening or closing line of
// ours), the picks every load seeds, and refused versions.
#include "franchise/save/saveUpgrades.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/logger.h"
#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/save/saveSlots.h"
#include "franchise/salaryCap.h"
#include "franchiseTestWorld.h"
#include "leagueClubs.h"
#include "franchiseWorldFixture.h"
#include "league/defaultTeams.h"
#include "support/tempBase.h"

namespace {

using testworld::Goaltender;
using testworld::Skater;
using testworld::NthClubIn;

// The franchise's text under another version number.
std::string AsVersion(const Franchise& f, int version) {
    // Swaps everything before the first line break, so it relies on the serializer writing the
    // version first. The rest of the text keeps the current layout; only the number makes the
    // loader treat it as old.
    std::string text = SerializeFranchise(f);
    text.replace(0, text.find('\n'), "fversion=" + std::to_string(version));
    return text;
}

// Most tests below load the same franchise under two neighbouring versions: the last one an
// upgrade applies to and the first one it must leave alone. The second load shows that the change
// comes from the version and not from a repair that runs on every load.
class SaveUpgrades : public testsupport::TempBase {
protected:
    // Written as an older game wrote a slot (no framing lines) and loaded.
    Franchise Load(const Franchise& f, int version) {
        // Writes the raw text instead of calling SaveFranchiseFile, which would add the framing
        // lines. Each call overwrites slot 1, so only the latest version is on disk.
        WriteFile("data/saves/games/franchise-1.sav", AsVersion(f, version));
        Franchise back;
        EXPECT_TRUE(LoadFranchiseFile(back, FranchiseSlotPath(1))) << version;
        return back;
    }
};

// A small world with no picks to seed: the user's TOP_LEAGUE club in 2030.
Franchise Base() {
    // One pick is enough to stop the seeding; without it a load would add hundreds of picks that
    // have nothing to do with the upgrade under test.
    Franchise f = testworld::World(NthClubIn("TOP_LEAGUE"));
    f.futurePicks.push_back(FuturePick{2030, 1, f.playerTeam, f.playerTeam, true});
    return f;
}

// Age 27 keeps the player clear of the rules for young amateurs, so his salary changes only
// through the step being tested.
FranchisePlayer Paid(uint64_t key, int32_t salary) {
    FranchisePlayer p = Skater(key, LineupRole::Center, 60, salary);
    p.player.age = 27;
    return p;
}

}  // namespace

TEST(FuturePicksOnLoad, ASaveWithoutPicksGetsFourDraftsFromTheCurrentYear) {
    struct Case {
        const char* league;
        bool withPick;
        size_t picks;
    };
    // The expected size is clubs times rounds times four drafts: 34 x 7 x 4 = 952 for TOP_LEAGUE
    // and 16 x 6 x 4 = 384 for WOMEN_TOP_LEAGUE. A junior franchise gets the same 952 as
    // TOP_LEAGUE. One existing pick, or a franchise without a league, means nothing is seeded.
    const Case cases[] = {
        {"TOP_LEAGUE", false, 34u * 7u * 4u},
        {"WOMEN_TOP_LEAGUE", false, 16u * 6u * 4u},
        {"JUNIOR_TIER_1", false, 34u * 7u * 4u},
        {"TOP_LEAGUE", true, 1u},
        {"", false, 0u},
    };
    for (const Case& c : cases) {
        Franchise f = testworld::World("");
        f.league = c.league;
        if (c.withPick) f.futurePicks.push_back(FuturePick{2031, 2, "x", "y", false});
        Franchise back;
        // The current version number is used on purpose of the rule: seeding depends on the list
        // being empty, not on the age of the save.
        ASSERT_TRUE(ParseFranchise(AsVersion(f, 24), back));
        ASSERT_EQ(back.futurePicks.size(), c.picks) << c.league;
        // The cases with one pick or none stop here, since front and back on an empty list are
        // undefined.
        if (c.picks < 100) continue;
        EXPECT_EQ(back.futurePicks.front().year, 2030) << "the current season year";
        EXPECT_EQ(back.futurePicks.back().year, 2033);
        EXPECT_EQ(back.futurePicks.back().round, IsWomenLeague(c.league) ? 6 : 7);
    }
}

// The step has to reach the user's roster, the free agents and the other clubs, in the scratched
// list as well as the main one, so one right-handed player is placed in each. The left-handed farm
// player shows that the role alone does not trigger the move.
TEST_F(SaveUpgrades, RightHandedLeftDefenceMovesToTheRightUpToVersion16) {
    Franchise f = Base();
    f.roster.mainSkaters.push_back(Skater(1, LineupRole::LeftDefence));
    f.roster.mainSkaters[0].player.hand = 'R';
    f.roster.farmSkaters.push_back(Skater(2, LineupRole::LeftDefence));  // shoots left
    f.freeAgentPool.mainSkaters.push_back(Skater(3, LineupRole::LeftDefence));
    f.freeAgentPool.mainSkaters[0].player.hand = 'R';
    f.clubRosters[NthClubIn("EURO")].scratchedSkaters.push_back(Skater(4, LineupRole::LeftDefence));
    f.clubRosters[NthClubIn("EURO")].scratchedSkaters[0].player.hand = 'R';
    for (int version : {16, 17}) {
        const Franchise back = Load(f, version);
        const LineupRole moved = version <= 16 ? LineupRole::RightDefence : LineupRole::LeftDefence;
        EXPECT_EQ(back.roster.mainSkaters[0].player.role, moved) << version;
        EXPECT_EQ(back.freeAgentPool.mainSkaters[0].player.role, moved) << version;
        EXPECT_EQ(back.clubRosters.at(NthClubIn("EURO")).scratchedSkaters[0].player.role, moved) << version;
        EXPECT_EQ(back.roster.farmSkaters[0].player.role, LineupRole::LeftDefence) << version;
    }
}

// At version 18 a EURO salary is cut to 28 percent, so 1000 becomes 280, and 20 would become 5 but
// is lifted to the minimum of 10. The FARM_LEAGUE_TIER_2 goalie goes to 14 percent, 1000 to 140.
// TOP_LEAGUE salaries do not change.
TEST_F(SaveUpgrades, FarmAndEuropeanSalariesTakeTheirScaleUpToVersion18) {
    const std::string euro = NthClubIn("EURO");
    const std::string farm = NthClubIn("FARM_LEAGUE_TIER_2");
    const std::string top = NthClubIn("TOP_LEAGUE", 1);
    Franchise f = Base();
    f.league = "OTHER";  // a load gives the own league an entry: here one that stays either way
    // The payroll after scaling is only 290, far below the 8000 ceiling, so the squeeze that also
    // applies to files this old has nothing to do here.
    f.clubRosters[euro].mainSkaters = {Paid(1, 1000), Paid(2, 20)};
    f.clubRosters[farm].mainGoalies = {Goaltender(3, 60, 1000)};
    f.clubRosters[top].mainSkaters = {Paid(4, 1000)};
    // Stored finances are dropped for leagues whose rules changed. TOP_LEAGUE loses its entry too,
    // although its salaries stay as they are, so the two effects have to be checked separately.
    f.leagueFinances["TOP_LEAGUE"] = LeagueFinances{true, 1, false, 0, 1, 1};
    f.leagueFinances["EURO"] = LeagueFinances{true, 2, false, 0, 2, 2};
    f.leagueFinances["OTHER"] = LeagueFinances{false, 3, false, 0, 3, 3};
    for (int version : {18, 19}) {
        const Franchise back = Load(f, version);
        const bool upgraded = version <= 18;
        EXPECT_EQ(back.clubRosters.at(euro).mainSkaters[0].contract.salary, upgraded ? 280 : 1000) << version;
        EXPECT_EQ(back.clubRosters.at(euro).mainSkaters[1].contract.salary, upgraded ? 10 : 20) << "at least 10";
        EXPECT_EQ(back.clubRosters.at(farm).mainGoalies[0].contract.salary, upgraded ? 140 : 1000) << version;
        EXPECT_EQ(back.clubRosters.at(top).mainSkaters[0].contract.salary, 1000) << version;
        EXPECT_EQ(back.leagueFinances.count("TOP_LEAGUE"), upgraded ? 0u : 1u) << version;
        EXPECT_EQ(back.leagueFinances.count("EURO"), upgraded ? 0u : 1u) << version;
        EXPECT_EQ(back.leagueFinances.count("OTHER"), 1u) << "a league whose rules did not change keeps its entry";
    }
}

TEST_F(SaveUpgrades, AnOverTheCapEuropeanClubIsSqueezedToAbout80PercentUpToVersion19) {
    const std::string euro = NthClubIn("EURO");
    Franchise f = Base();
    FranchiseRoster& r = f.clubRosters[euro];
    // Twenty skaters at 1000 and a goalie at 20 make 20020, about two and a half times the ceiling
    // of 8000.
    for (uint64_t key = 1; key <= 20; ++key) r.mainSkaters.push_back(Paid(key, 1000));
    r.mainGoalies = {Goaltender(30, 60, 20)};
    const std::string under = NthClubIn("EURO", 1);
    f.clubRosters[under].mainSkaters = {Paid(40, 7000)};
    for (int version : {19, 20}) {
        const Franchise back = Load(f, version);
        const int64_t payroll = CapPayrollFor(back, euro);
        if (version == 20) {
            // The untouched payroll confirms the sum that the squeeze factor is worked out from.
            EXPECT_EQ(payroll, 20020);
            continue;
        }
        // The factor is cut to a whole percent, which is why the result is a band and not an exact
        // 80 percent. Here it is 20 x 310 + 10 = 6210, between 6000 and 6400.
        EXPECT_GT(payroll, 8000 * 75 / 100);
        EXPECT_LE(payroll, 8000 * 80 / 100);
        EXPECT_EQ(back.clubRosters.at(euro).mainSkaters[0].contract.salary, 310);  // factor 8000 x 80 / 20020 = 31
        // 31 percent of 20 is 6, so the goalie is lifted to 10; a payroll of many such players
        // would come out a little above the plain percentage.
        EXPECT_EQ(back.clubRosters.at(euro).mainGoalies[0].contract.salary, 10) << "never below the minimum";
        EXPECT_EQ(back.clubRosters.at(under).mainSkaters[0].contract.salary, 7000) << "under the ceiling: untouched";
    }
}

// Both players start without a contract and differ in age, 19 against 23. Only the younger one is
// given rights, with no salary and running from the current year, 2030. At version 20 the same
// player keeps an empty contract, so the conversion of unpaid players belongs to the upgrade.
TEST_F(SaveUpgrades, CheapYoungAmateurDealsBecomeRightsUpToVersion19) {
    const std::string junior = NthClubIn("JUNIOR_TIER_1");
    Franchise f = Base();
    FranchisePlayer young = Skater(1);  // no contract at all, salary 0
    young.player.age = 19;
    FranchisePlayer old = Skater(2);
    old.player.age = 23;
    f.clubRosters[junior].mainSkaters = {young, old};
    for (int version : {19, 20}) {
        const Franchise back = Load(f, version);
        const Contract& c = back.clubRosters.at(junior).mainSkaters[0].contract;
        if (version == 19) {
            EXPECT_EQ(c, (Contract{-1, 4, 0, 5, false, 0, 0, false, false, 2030, 2033}));
        } else {
            EXPECT_EQ(c, Contract{}) << "nothing paid: the repair of every load leaves it";
        }
        EXPECT_EQ(back.clubRosters.at(junior).mainSkaters[1].contract, Contract{}) << "23 is no amateur age";
    }
}

TEST_F(SaveUpgrades, UndraftedAmateurRightsAreDroppedAndRightsOnlyProsSignUpToVersion20) {
    const std::string junior = NthClubIn("JUNIOR_TIER_1");
    const std::string farm = NthClubIn("FARM_LEAGUE_TIER_1");
    const std::string euro = NthClubIn("EURO");
    Franchise f = Base();
    // Dropping a right takes two things together: the holder is a club in an amateur league and
    // there is no draft year. Each of the other three entries fails one of them, so a looser test
    // in the upgrade would lose one of the keys 2, 3 or 4.
    f.draftRights = {
        {1, junior, 0, 0, 0},      // undrafted at a junior club: dropped
        {2, farm, 0, 0, 0},        // a farm club's: kept
        {3, junior, 2028, 4, 1},   // drafted: kept
        {4, "nowhere", 0, 0, 0},   // a holder in no known league: kept
    };
    FranchisePlayer hold = Skater(5);
    hold.player.age = 20;
    // A rights-only deal held by a professional club, with a negative id and no salary. The
    // upgrade has to turn it into a paid contract, because the player is already on the club's
    // main list.
    hold.contract = Contract{-1, 3, 0, 5, false, 0, 0, false, false, 2029, 2031};
    f.clubRosters[euro].mainSkaters = {hold};
    for (int version : {20, 21}) {
        const Franchise back = Load(f, version);
        std::vector<uint64_t> keys;
        for (const DraftRight& r : back.draftRights) keys.push_back(r.playerKey);
        // The comparison covers order as well as content: the rights that stay keep their
        // sequence.
        EXPECT_EQ(keys, (version == 20 ? std::vector<uint64_t>{2, 3, 4} : std::vector<uint64_t>{1, 2, 3, 4}));
        const Contract& c = back.clubRosters.at(euro).mainSkaters[0].contract;
        if (version == 20) {
            EXPECT_EQ(c.type, static_cast<int32_t>(ContractType::Standard));
            EXPECT_EQ(c.firstSeason, 2030);
            // In whole numbers 700 x 28 / 100 = 196, the same 28 percent that the EURO salaries
            // take in the version 18 step.
            EXPECT_EQ(c.salary, 700 * 28 / 100);
            // The old id was -1, so a positive one shows that a real contract number was given
            // out.
            EXPECT_GT(c.id, 0);
        } else {
            EXPECT_EQ(c, hold.contract);
        }
    }
}

TEST_F(SaveUpgrades, UpToVersion14TheWorldGetsItsInitialContracts) {
    const std::string top = NthClubIn("TOP_LEAGUE", 2);
    Franchise f = Base();
    FranchisePlayer bare = Skater(1);
    bare.player.age = 27;
    f.clubRosters[top].mainSkaters = {bare};
    // A counter value that is easy to recognise: the new contract must carry 50, which proves that
    // ids come from the franchise's counter and do not start again at 1.
    f.nextContractId = 50;
    for (int version : {14, 15}) {
        const Franchise back = Load(f, version);
        const Contract& c = back.clubRosters.at(top).mainSkaters[0].contract;
        if (version == 14) {
            EXPECT_EQ(c.id, 50);
            EXPECT_EQ(c.firstSeason, 2028) << "initial contracts start in the franchise's first year";
            EXPECT_GT(c.years, 0);
        } else {
            // From version 15 on, a player without a contract is taken as the file states it and
            // stays without one.
            EXPECT_EQ(c, Contract{});
        }
    }
}

// The upgrades must settle in one pass. A step that changed its own result again, such as scaling
// a salary twice, would make the second text differ from the first. The versions are spread so
// that files with many, few and none of the version-bound steps are covered.
TEST_F(SaveUpgrades, AnOldSaveReadAndWrittenGivesCurrentTextThatASecondRoundKeeps) {
    for (int version : {1, 14, 18, 20, 23}) {
        const Franchise first = Load(fixture::SmallWorld(), version);
        ASSERT_TRUE(SaveFranchiseFile(first, 2));
        const std::string written = ReadFile("data/saves/games/franchise-2.sav");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the framing line comes first and the current version follows, whatever version was
        // read.
        EXPECT_EQ(written.rfind("closingline=fend\nfversion=24\n", 0), 0u) << version;
        Franchise second;
        ASSERT_TRUE(LoadFranchiseFile(second, FranchiseSlotPath(2)));
        // Comparing inside EXPECT_TRUE makes a failure print the version alone and not two whole
        // save texts.
        EXPECT_TRUE(SerializeFranchise(second) == SerializeFranchise(first)) << version;
    }
}

// Two players with one key (their names differ, so both stay) share the one
// contract line the file has for it; a load step that works club by club then
// leaves them with different contracts, which the next round must keep.
TEST_F(SaveUpgrades, TwoPlayersOfOneKeyKeepTheirOwnContractsThroughASecondRound) {
    struct Case {
        const char* step;
        int version;
        std::string club;    // where the step changes the second player's contract
        bool spentInCollege;  // his four college seasons are used up
    };
    // Each row names a step that treats the club player differently from the one in the free agent
    // pool. In the first, the EURO scale turns his 500 into 140 while the pooled player is not at
    // a EURO club.
    const Case cases[] = {
        {"the farm salary scale of older saves", 18, NthClubIn("EURO"), false},
        {"the amateur-deal repair of every load", 24, NthClubIn("JUNIOR_TIER_1"), false},
        {"the graduation of every load", 24, NthClubIn("COLLEGE_TIER_1"), true},
    };
    for (const Case& c : cases) {
        Franchise f = Base();
        FranchisePlayer pooled = Paid(41, 500);
        pooled.player.name = "Pooled 41";
        f.freeAgentPool.mainSkaters.push_back(pooled);
        FranchisePlayer other = Paid(41, 500);
        // The younger age makes him an amateur for the repair in the second case; the pooled
        // player stays 27.
        other.player.age = 19;
        f.clubRosters[c.club].mainSkaters.push_back(other);
        if (c.spentInCollege) f.collegeSeasons[41] = 4;
        std::string text = AsVersion(f, c.version);
        // As the older file had it: one contract line for the key.
        const std::string line = "fcontract=41,41,2,500,";
        // The text starts with one contract line for each of the two players. Removing the first,
        // line break included, leaves the single line that both must share on load, and the
        // assertion after it checks that one is still there.
        text.erase(text.find(line), text.find('\n', text.find(line)) + 1 - text.find(line));
        ASSERT_NE(text.find(line), std::string::npos) << c.step;
        WriteFile("data/saves/games/franchise-1.sav", text);

        Franchise first;
        ASSERT_TRUE(LoadFranchiseFile(first, FranchiseSlotPath(1))) << c.step;
        std::vector<Contract> contracts;
        // Takes the pooled player first and then the clubs, so a player whom a step moved from his
        // club to the pool is still counted.
        for (const FranchisePlayer& p : first.freeAgentPool.mainSkaters)
            if (p.player.key == 41) contracts.push_back(p.contract);
        for (const auto& [club, roster] : first.clubRosters)
            for (const FranchisePlayer& p : roster.mainSkaters)
                if (p.player.key == 41) contracts.push_back(p.contract);
        ASSERT_EQ(contracts.size(), 2u) << c.step;
        // Without a difference here the rest of the case would pass without testing anything.
        ASSERT_NE(contracts[0], contracts[1]) << c.step << ": the step left both alike";

        ASSERT_TRUE(SaveFranchiseFile(first, 2));
        Franchise second;
        ASSERT_TRUE(LoadFranchiseFile(second, FranchiseSlotPath(2)));
        EXPECT_TRUE(SerializeFranchise(second) == SerializeFranchise(first)) << c.step;
        ASSERT_TRUE(SaveFranchiseFile(second, 3));
        // Compares the files as well, framing lines included, so that saving a loaded franchise
        // gives the same bytes again.
        EXPECT_TRUE(ReadFile("data/saves/games/franchise-3.sav") == ReadFile("data/saves/games/franchise-2.sav"))
            << c.step;
    }
}

// The graduation of every load files the user's spent college player as an
// alumnus; a record the alumni line cannot hold is not saved, so the next
// load does not lose it and change the text once more.
TEST_F(SaveUpgrades, AGraduateWhoseAlumniRecordCannotBeSavedLeavesTheTextAsTheNextLoadKeepsIt) {
    struct Case {
        const char* why;
        int32_t startYear;
        int32_t age;
        std::string name;
    };
    // Each row breaks one part of the alumni record: the year, the age or the name.
    const Case cases[] = {
        {"no season year", 0, 21, "Spent"},
        {"an age past 99", 2029, 120, "Spent"},
        {"no name", 2029, 21, ""},
    };
    for (const Case& c : cases) {
        Franchise f = testworld::World(NthClubIn("COLLEGE_TIER_1"));
        f.league = "COLLEGE_TIER_1";
        f.startYear = c.startYear;
        // The season year is the start year plus the index: 2029 + 1 = 2030 in two cases and 0 + 0
        // = 0 in the first, where the record has no year to carry.
        f.seasonIndex = c.startYear == 0 ? 0 : 1;
        FranchisePlayer spent = Skater(7);
        spent.player.age = c.age;
        spent.player.name = c.name;
        f.roster.mainSkaters.push_back(spent);
        // Four seasons are the full college allowance, so the load makes him graduate.
        f.collegeSeasons[7] = 4;
        f.futurePicks.push_back(FuturePick{2030, 1, "anaheim", "anaheim", true});

        const Franchise first = Load(f, kFranchiseFormatVersion);
        // He must leave the roster and turn up in the pool even though his record cannot be
        // written; only the alumni line is given up.
        ASSERT_TRUE(first.roster.mainSkaters.empty()) << c.why << ": he graduated";
        ASSERT_EQ(first.freeAgentPool.mainSkaters.size(), 1u) << c.why;
        const std::string text = SerializeFranchise(first);
        EXPECT_EQ(text.find("falumni="), std::string::npos) << c.why;
        ASSERT_TRUE(SaveFranchiseFile(first, 2));
        Franchise second;
        ASSERT_TRUE(LoadFranchiseFile(second, FranchiseSlotPath(2)));
        // If the unsaved record were still in the first text, the second load would lack it and
        // the two would differ.
        EXPECT_TRUE(SerializeFranchise(second) == text) << c.why;
    }
}

TEST_F(SaveUpgrades, AVersionOutsideTheKnownOnesOrNoneRefusesTheFileAndKeepsTheFranchise) {
    Franchise kept = Base();
    // A league name that none of the files contains, so a partly applied load would show in the
    // comparison.
    kept.league = "KEPT";
    const std::string before = SerializeFranchise(kept);
    std::string noVersion = AsVersion(Base(), 24);
    noVersion.erase(0, noVersion.find('\n') + 1);
    // A known franchise version is not enough: the season version on the next line can refuse the
    // file too.
    const std::string badSeason = "fversion=19\nversion=2\n";
    // 0 and 25 lie just outside the known range of 1 to 24. The same object goes through all four
    // attempts, so damage from one would still be seen in the next.
    for (const std::string& text : {AsVersion(Base(), 0), AsVersion(Base(), 25), noVersion, badSeason}) {
        WriteFile("data/saves/games/franchise-1.sav", text);
        EXPECT_FALSE(LoadFranchiseFile(kept, FranchiseSlotPath(1))) << text.substr(0, 12);
        EXPECT_EQ(SerializeFranchise(kept), before);
    }
}

TEST(NewlyScaledLeagues, TheFourFarmTiersAndTheTwoEuropeanLeagues) {
    // Walks the full league list, so a league wrongly added to the rule fails just as a missing
    // one does.
    for (const std::string& league : LeagueOrder()) {
        const bool expected = league.rfind("FARM_LEAGUE_TIER_", 0) == 0 || league == "EURO" || league == "WOMEN_EURO";
        EXPECT_EQ(NewlyScaledInV19(league), expected) << league;
    }
    EXPECT_FALSE(NewlyScaledInV19(""));
}
