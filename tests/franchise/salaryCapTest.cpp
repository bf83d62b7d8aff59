// Cap payroll, cap room, the switch, two-way contracts, injury relief and the over-cap issue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/rightsIndex.h"
#include "franchise/salaryCap.h"
#include "league/moneyLabel.h"
#include "franchiseTestWorld.h"

using namespace testworld;

namespace {

constexpr CapSwitch kOn = CapSwitch::On;
constexpr CapSwitch kOff = CapSwitch::Off;

}  // namespace

TEST(SalaryCap, SwitchOffMeansNoCapAnywhere) {
    Franchise f = World();
    // Salaries and caps are in thousands of dollars, so this one contract of 200000 lies far above
    // the ceiling of 95000. With the switch off it still gives unlimited room and no issue.
    f.clubRosters["boston"].mainSkaters.push_back(Skater(1, LineupRole::Center, 60, 200000));
    EXPECT_EQ(CapRoomFor(f, "boston", kOff), kUnlimitedCapRoom);
    EXPECT_FALSE(CapEnabledForClub(f, "boston", kOff));
    EXPECT_TRUE(CapEnabledForClub(f, "boston", kOn));
    EXPECT_EQ(CapCeilingFor(f, "boston"), 95000);  // still reported
    std::vector<RosterIssue> issues;
    AppendCapIssue(f, "boston", issues, kOff);
    EXPECT_TRUE(issues.empty());
    // The same vector is passed again: an issue is appended, and the size of 1 shows that the call
    // before added nothing.
    AppendCapIssue(f, "boston", issues, kOn);
    EXPECT_EQ(issues.size(), 1u);
    EXPECT_EQ(CapSwitchFrom(true), kOn);
    EXPECT_EQ(CapSwitchFrom(false), kOff);
}

TEST(SalaryCap, QuestionsOfLeaguesWithoutAnEntryUseTheDefaultsAndAddNone) {
    Franchise f = World();
    f.clubRosters["boston"].mainSkaters.push_back(Skater(1, LineupRole::Center, 60, 1000));
    EXPECT_EQ(CapCeilingFor(f, "boston"), 95000);
    // The ceiling of 95000 less the one salary of 1000. Abbotsford has no roster here and keeps
    // its whole 12000.
    EXPECT_EQ(CapRoomFor(f, "boston", kOn), 94000);
    EXPECT_EQ(CapRoomFor(f, "abbotsford", kOn), 12000);
    EXPECT_TRUE(CapEnabledForClub(f, "barrie", kOff) == false && !CapEnabledForClub(f, "barrie", kOn));
    EXPECT_EQ(MinContractSalaryForClub(f, "boston"), 700);
    EXPECT_EQ(CapRoomFor(f, "no such club", kOn), kUnlimitedCapRoom);
    // The questions above read defaults for leagues that have no entry. Had one of them stored its
    // default, asking alone would have changed the franchise.
    EXPECT_TRUE(f.leagueFinances.empty());
}

TEST(SalaryCap, LeaguesWithoutACapAndMinimumSalaries) {
    Franchise f = World();
    // A league without a cap answers with the same unlimited room as an unknown club, so callers
    // need no separate case for either. For the minimum salary the two also agree, at 10.
    EXPECT_EQ(CapRoomFor(f, "barrie", kOn), kUnlimitedCapRoom);
    EXPECT_EQ(MinContractSalaryForClub(f, "barrie"), 10);
    EXPECT_EQ(MinContractSalaryForClub(f, "boston"), 700);
    EXPECT_EQ(MinContractSalaryForClub(f, "wtl_boston"), 700);
    EXPECT_EQ(MinContractSalaryForClub(f, "no such club"), 10);
    EXPECT_EQ(CapRoomFor(f, "no such club", kOn), kUnlimitedCapRoom);
    EXPECT_EQ(CapRoomFor(f, "boston", kOn), 95000);  // capped club without a roster: the whole ceiling
}

TEST(SalaryCap, PayrollCases) {
    struct Case {
        const char* why;
        FranchiseRoster roster;
        int64_t payroll;
    };
    // One two-way skater worth 900 above and 100 on the farm, so the payroll tells which of the
    // two figures was read.
    auto two = [](Squad squad) {
        FranchiseRoster r;
        FranchisePlayer p = Skater(1, LineupRole::Center, 60, 900);
        p.contract.twoWay = true;
        p.contract.minorSalary = 100;
        SkatersOf(r, squad).push_back(p);
        return r;
    };
    // A skater of 1000 beside a healthy goalie of 500. The payroll is 1500 without relief and 500
    // with it, so relief for the wrong player would show as 1000.
    auto hurt = [](int days, int length, int type, Squad squad) {
        FranchiseRoster r;
        FranchisePlayer p = Skater(1, LineupRole::Center, 60, 1000);
        p.injury = Hurt(days, length);
        p.contract.type = type;
        SkatersOf(r, squad).push_back(p);
        r.mainGoalies.push_back(Goaltender(2, 60, 500));
        return r;
    };
    // Relief needs days left and an injury of 14 days or more, by days left or by recorded length:
    // 3 days left of 20 qualify, 0 left of 30 do not. In the last row the contract is both injured
    // and an emergency one; its 1000 comes off once, leaving the goalie's 500.
    Case cases[] = {
        {"two-way on the farm counts the minor salary", two(Squad::Farm), 100},
        {"two-way on the main squad counts the salary", two(Squad::Main), 900},
        {"13 injury days give no relief", hurt(13, 0, 1, Squad::Main), 1500},
        {"14 injury days give relief", hurt(14, 0, 1, Squad::Main), 500},
        {"a long injury's length counts", hurt(3, 20, 1, Squad::Scratched), 500},
        {"no days left, no relief", hurt(0, 30, 1, Squad::Main), 1500},
        {"the farm gives no relief", hurt(30, 30, 1, Squad::Farm), 1500},
        {"emergency salary comes off, once", hurt(30, 30, 4, Squad::Main), 500},
    };
    Franchise f = World();
    for (const auto& c : cases) EXPECT_EQ(CapPayrollWithRoster(f, "boston", c.roster), c.payroll) << c.why;

    FranchiseRoster allOff;
    FranchisePlayer e = Skater(1, LineupRole::Center, 60, 800);
    // Healthy this time, so the 800 comes off for the contract type alone and nothing remains.
    e.contract.type = 4;
    allOff.mainSkaters.push_back(e);
    EXPECT_EQ(CapPayrollWithRoster(f, "boston", allOff), 0);
}

TEST(SalaryCap, TopOwnedPayIsTheSameWithTheRightsIndexed) {
    // The first rights entry of a key decides, a key may stand on two lists,
    // and a farm list counts its two-way minor salary.
    struct Case {
        const char* what;
        std::vector<DraftRight> rights;
        int64_t topOwned;
    } cases[] = {
        {"nobody holds rights", {}, 0},
        {"a top club holds one", {{10, "boston"}}, 1500},
        {"a farm club holds one", {{10, "abbotsford"}}, 0},
        {"the top club's entry comes first", {{11, "boston"}, {11, "abbotsford"}}, 900 + 700},
        {"the farm club's entry comes first", {{11, "abbotsford"}, {11, "boston"}}, 0},
        {"every key held by the top club", {{10, "boston"}, {11, "boston"}, {12, "boston"}}, 1500 + 900 + 700 + 400},
    };
    for (const Case& c : cases) {
        Franchise f = World("wtl_boston");
        FranchiseRoster& farm = f.clubRosters["abbotsford"];
        // Naming the club is enough to add an empty roster for it, so the rights holder exists in
        // the world without players of his own.
        f.clubRosters["boston"];
        farm.mainSkaters.push_back(Skater(10, LineupRole::Center, 60, 1500));
        farm.mainSkaters.push_back(Skater(11, LineupRole::Center, 60, 900));
        // Key 11 stands here a second time. On the farm list his two-way deal counts 700 and not
        // 2000, so with the rights at boston the key adds 900 + 700.
        FranchisePlayer twoWay = Skater(11, LineupRole::Center, 60, 2000);
        twoWay.contract.twoWay = true;
        twoWay.contract.minorSalary = 700;
        farm.farmSkaters.push_back(twoWay);
        farm.mainGoalies.push_back(Goaltender(12, 60, 400));
        f.draftRights = c.rights;
        // Worked out before the index exists. The scope below lasts to the end of this turn of the
        // loop, so the second figure is taken with the index in force, and the two must agree.
        const int64_t walked = TopOwnedSalaryOn(f, farm);
        const RightsIndexScope rights(f);
        EXPECT_EQ(walked, c.topOwned) << c.what;
        EXPECT_EQ(TopOwnedSalaryOn(f, farm), c.topOwned) << c.what;
    }
}

TEST(SalaryCap, BuriedProspectsChargeTheParentAndLeaveTheFarmClub) {
    Franchise f = World("wtl_boston");
    f.clubRosters["abbotsford"].farmSkaters.push_back(Skater(10, LineupRole::Center, 60, 1500));
    f.clubRosters["abbotsford"].mainSkaters.push_back(Skater(11, LineupRole::Center, 60, 900));
    f.clubRosters["abbotsford"].mainSkaters.push_back(Skater(12, LineupRole::Center, 60, 400));
    f.clubRosters["boston"].mainSkaters.push_back(Skater(13, LineupRole::Center, 60, 5000));
    // Key 12 has no entry, so his 400 stays with the farm club. Key 13 has one but plays for
    // boston itself, and must not be charged a second time as a buried contract.
    f.draftRights = {{10, "boston"}, {11, "boston"}, {13, "boston"}};
    EXPECT_EQ(CapPayrollFor(f, "boston"), 5500);  // 1500 carries 500, 900 nothing, own roster once
    EXPECT_EQ(TopOwnedSalaryOn(f, f.clubRosters["abbotsford"]), 2400);
    // The farm club's 1500 + 900 + 400 less the 2400 that belongs to the top club.
    EXPECT_EQ(CapPayrollFor(f, "abbotsford"), 400);
    // The first figure is what the parent is charged, the part of each salary above 1000: 500 for
    // key 10 and nothing for key 11. The second is the full pay of the owned players, 1500 + 900,
    // which the farm club is spared.
    const auto scan = ScanMinorsOwnedBy(f, "boston");
    EXPECT_EQ(scan.first, 500);
    EXPECT_EQ(scan.second, 2400);
    // From here key 12 is owned by boston too, so nothing on the farm club is left for it to pay.
    f.draftRights.push_back({12, "boston"});
    f.clubRosters["abbotsford"].mainSkaters[1].contract.salary = 100;  // top-owned above the base
    EXPECT_EQ(CapPayrollFor(f, "abbotsford"), 0);
}

TEST(SalaryCap, TrackedBuriedPayFollowsEveryMoveAsAFreshWalkWould) {
    Franchise f = World("wtl_boston");
    FranchiseRoster& abbotsford = f.clubRosters["abbotsford"];
    abbotsford.farmSkaters.push_back(Skater(10, LineupRole::Center, 60, 1500));
    FranchisePlayer twoWay = Skater(11, LineupRole::Center, 60, 3000);
    twoWay.contract.twoWay = true;
    twoWay.contract.minorSalary = 2500;
    abbotsford.farmSkaters.push_back(twoWay);
    abbotsford.mainSkaters.push_back(Skater(12, LineupRole::Center, 60, 400));
    f.clubRosters["boston"].mainSkaters.push_back(Skater(13, LineupRole::Center, 60, 5000));
    f.clubRosters["glensfalls"];
    f.draftRights = {{10, "boston"}, {11, "boston"}, {13, "boston"}};

    BuriedMinors tracked;
    // Track builds the figures once. After that Moved has to be told of each change, and it is
    // called when the lists and rights already stand as they will be, because it reads the
    // franchise it is given.
    tracked.Track(f);
    // Holds the kept figures against a fresh walk for the three clubs, since one move can touch
    // the charge of the rights holder and the payroll of both clubs it runs between.
    auto expectFresh = [&](const char* step) {
        for (const char* club : {"boston", "abbotsford", "glensfalls"}) {
            EXPECT_EQ(tracked.For(club), ScanMinorsOwnedBy(f, club).first) << step << " " << club;
            EXPECT_EQ(CapPayrollFor(f, club, tracked), CapPayrollFor(f, club)) << step << " " << club;
        }
    };
    expectFresh("built");
    // A roster other than the club's own takes the walk, never the kept figure.
    FranchiseRoster lighter = f.clubRosters["abbotsford"];
    // The copy lacks the two-way skater whom the tracked figures still count, so using those
    // figures here would take off pay that is not on the roster.
    lighter.farmSkaters.pop_back();
    EXPECT_EQ(CapPayrollWithRoster(f, "abbotsford", lighter, tracked), CapPayrollWithRoster(f, "abbotsford", lighter));

    // Called up from the farm club to the rights holder.
    f.clubRosters["boston"].mainSkaters.push_back(f.clubRosters["abbotsford"].farmSkaters.front());
    f.clubRosters["abbotsford"].farmSkaters.erase(f.clubRosters["abbotsford"].farmSkaters.begin());
    // He now plays for the club that holds his rights, so his 500 above 1000 stops being a buried
    // charge and his whole salary counts on boston's own roster.
    tracked.Moved(f, 10, "abbotsford", "boston");
    expectFresh("called up");
    // Signed from the pool by another farm club, his rights with the top club.
    f.clubRosters["glensfalls"].mainSkaters.push_back(Skater(20, LineupRole::Center, 60, 3000));
    f.draftRights.push_back({20, "boston"});
    // An empty club stands for the pool. His rights were entered before this call, so boston is
    // charged 2000 of his 3000.
    tracked.Moved(f, 20, "", "glensfalls");
    expectFresh("signed to a farm club");
    // Moved between the farm clubs, the rights going with him to the new club.
    f.clubRosters["glensfalls"].farmSkaters.push_back(f.clubRosters["abbotsford"].farmSkaters.front());
    f.clubRosters["abbotsford"].farmSkaters.clear();
    // Entry 1 is that of key 11. Holder and club change together, so boston's share has to go even
    // though its rights no longer name him.
    f.draftRights[1].holder = "glensfalls";
    tracked.Moved(f, 11, "abbotsford", "glensfalls");
    expectFresh("between farm clubs");
    // A new contract where he stands.
    f.clubRosters["glensfalls"].mainSkaters.front().contract.salary = 4200;
    // The same club on both sides tells the tracker of a change without a move. The new salary of
    // 4200 raises the charge from 2000 to 3200.
    tracked.Moved(f, 20, "glensfalls", "glensfalls");
    expectFresh("re-signed");
    // Released to the pool.
    f.clubRosters["glensfalls"].mainSkaters.clear();
    tracked.Moved(f, 20, "glensfalls", "");
    expectFresh("released");
    // Keys 10 and 13 are on boston's own roster, key 11 has another holder and key 20 has left, so
    // no charge may remain.
    EXPECT_EQ(tracked.For("boston"), 0);

    // An untracked build never answers the farm figure.
    const BuriedMinors plain(f);
    EXPECT_EQ(plain.TopOwnedOn("abbotsford", f.clubRosters["abbotsford"]), nullptr);
}

// Keys met out of order and one key on two farm clubs: every share of a
// moved player is taken back and written again, whichever list holds it.
TEST(SalaryCap, TrackedBuriedPayTakesBackEveryShareOfAMovedKey) {
    Franchise f = World("wtl_boston");
    FranchiseRoster& abbotsford = f.clubRosters["abbotsford"];
    FranchiseRoster& glensfalls = f.clubRosters["glensfalls"];
    // The keys stand in the order 30, 10, 20, and key 10 is also on the other farm club at another
    // salary. Releasing one copy must leave the share of the other in place.
    abbotsford.farmSkaters = {Skater(30, LineupRole::Center, 60, 2000), Skater(10, LineupRole::Center, 60, 1500),
                              Skater(20, LineupRole::Center, 60, 2600)};
    glensfalls.mainSkaters = {Skater(10, LineupRole::Center, 60, 1800), Skater(5, LineupRole::Center, 60, 4000)};
    f.clubRosters["boston"];
    f.draftRights = {{30, "boston"}, {10, "boston"}, {20, "boston"}, {5, "boston"}};

    BuriedMinors tracked;
    tracked.Track(f);
    // The key must be in the list, as the place found is erased without a test for the end.
    auto erase = [](std::vector<FranchisePlayer>& list, uint64_t key) {
        list.erase(
            std::find_if(list.begin(), list.end(), [&](const FranchisePlayer& p) { return p.player.key == key; }));
    };
    // A step pairs the change to the lists with the report of it. The key and the two clubs have
    // to describe what move really did, or the tracker would look in the wrong place.
    struct Step {
        const char* what;
        std::function<void()> move;
        uint64_t key;
        const char* from;
        const char* to;
    } steps[] = {
        {"one copy released", [&] { erase(abbotsford.farmSkaters, 10); }, 10, "abbotsford", ""},
        {"called up", [&] {
             f.clubRosters["boston"].mainSkaters.push_back(Skater(30, LineupRole::Center, 60, 2000));
             erase(abbotsford.farmSkaters, 30);
         }, 30, "abbotsford", "boston"},
        {"between farm clubs", [&] {
             glensfalls.farmSkaters.push_back(Skater(20, LineupRole::Center, 60, 2600));
             erase(abbotsford.farmSkaters, 20);
         }, 20, "abbotsford", "glensfalls"},
        {"moved again", [&] {
             // He comes back on the main list and at 3100, where his share above 1000 is 2100 and
             // no longer 1600. The old share must not be left beside the new one.
             abbotsford.mainSkaters.push_back(Skater(20, LineupRole::Center, 60, 3100));
             erase(glensfalls.farmSkaters, 20);
         }, 20, "glensfalls", "abbotsford"},
        {"the other copy released", [&] { erase(glensfalls.mainSkaters, 10); }, 10, "glensfalls", ""},
        {"the last walked share", [&] { erase(glensfalls.mainSkaters, 5); }, 5, "glensfalls", ""},
    };
    for (const Step& step : steps) {
        // The lists change first and the tracker hears of it afterwards, the same order as in the
        // test before.
        step.move();
        tracked.Moved(f, step.key, step.from, step.to);
        for (const char* club : {"boston", "abbotsford", "glensfalls"}) {
            EXPECT_EQ(tracked.For(club), ScanMinorsOwnedBy(f, club).first) << step.what << " " << club;
            EXPECT_EQ(CapPayrollFor(f, club, tracked), CapPayrollFor(f, club)) << step.what << " " << club;
        }
    }
}

TEST(SalaryCap, KeptBuriedPayAnswersAsAFreshWalkWhileOnlyTheClubsOwnListsChange) {
    Franchise f = World("wtl_boston");
    f.clubRosters["abbotsford"].farmSkaters.push_back(Skater(10, LineupRole::Center, 60, 1500));
    f.clubRosters["abbotsford"].mainSkaters.push_back(Skater(11, LineupRole::Center, 60, 900));
    f.clubRosters["boston"].mainSkaters.push_back(Skater(13, LineupRole::Center, 60, 5000));
    f.clubRosters["boston"].mainSkaters.push_back(Skater(14, LineupRole::Center, 60, 2000));
    f.clubRosters["barrie"].mainSkaters.push_back(Skater(15, LineupRole::Center, 60, 300));
    f.draftRights = {{10, "boston"}, {11, "boston"}, {13, "boston"}};
    struct Case {
        const char* club;
        CapSwitch capSwitch;
        bool walks;  // only a capped top club has buried pay to find
    };
    const Case cases[] = {
        {"boston", kOn, true},
        {"abbotsford", kOn, false},
        {"barrie", kOn, false},
        {"boston", kOff, false},
    };
    for (const Case& c : cases) {
        // A new holder for each row, so a figure found for one club cannot answer for another.
        ClubBuriedPay kept;
        // The first question with an empty holder does the walk and fills it; the later ones in
        // this row can use what it found.
        EXPECT_EQ(CapRoomFor(f, c.club, c.capSwitch, kept), CapRoomFor(f, c.club, c.capSwitch)) << c.club;
        // The holder stays empty where no walk was needed: for a farm club, for a league without a
        // cap and with the switch off.
        EXPECT_EQ(kept.pay.has_value(), c.walks) << c.club;
        FranchiseRoster& own = f.clubRosters[c.club];
        EXPECT_EQ(CapPayrollWithRoster(f, c.club, own, kept), CapPayrollWithRoster(f, c.club, own)) << c.club;
        // The club's own lists change; the farm clubs stay as they were.
        const FranchisePlayer leaving = own.mainSkaters.back();
        own.mainSkaters.pop_back();
        // A kept figure stays right here because buried pay is found on the farm clubs, and those
        // have not changed.
        EXPECT_EQ(CapRoomFor(f, c.club, c.capSwitch, kept), CapRoomFor(f, c.club, c.capSwitch)) << c.club;
        own.mainSkaters.push_back(leaving);
    }
    ClubBuriedPay boston;
    // Own salaries of 5000 + 2000 and the 500 of key 10 above 1000. Key 11's 900 is too small to
    // be charged.
    EXPECT_EQ(CapRoomFor(f, "boston", kOn, boston), 95000 - 7000 - 500);
    EXPECT_EQ(boston.pay, 500);
}

TEST(SalaryCap, EditedFinancesAreUsedAsTheyStand) {
    Franchise f = World();
    LeagueFinances edited = DefaultLeagueFinances("TOP_LEAGUE");
    edited.capCeiling = 80000;
    f.leagueFinances["TOP_LEAGUE"] = edited;
    f.clubRosters["boston"].mainSkaters.push_back(Skater(1, LineupRole::Center, 60, 30000));
    // The edited ceiling of 80000 less 30000. With the default of 95000 the answer would be 65000.
    EXPECT_EQ(CapRoomFor(f, "boston", kOn), 50000);
    EXPECT_EQ(f.leagueFinances.at("TOP_LEAGUE").capCeiling, 80000);

    // A ceiling at the bottom of the range: the room stops there, and the
    // over-cap sentence is still built.
    f.leagueFinances["TOP_LEAGUE"].capCeiling = INT64_MIN;
    // Taking 30000 from the lowest value would overflow, so the room has to stop at the end of the
    // range.
    EXPECT_EQ(CapRoomFor(f, "boston", kOn), INT64_MIN);
    std::vector<RosterIssue> issues;
    AppendCapIssue(f, "boston", issues, kOn);
    ASSERT_EQ(issues.size(), 1u);
    // The excess stops at the other end of the range: 9223372036854775807 thousands read as
    // $9223372036854775.8M. An rfind from position 0 that answers 0 means the text begins with
    // these words.
    EXPECT_EQ(issues[0].text.rfind("Over the salary cap by $9223372036854775.8M (payroll $30.0M", 0), 0u);
}

TEST(SalaryCap, OverCapIssueSentence) {
    Franchise f = World();
    auto& boston = f.clubRosters["boston"];
    boston.mainSkaters.push_back(Skater(1, LineupRole::Center, 60, 95000));
    std::vector<RosterIssue> issues;
    AppendCapIssue(f, "boston", issues, kOn);
    // The issue needs a payroll above the ceiling, so a room of 0 is still legal.
    EXPECT_TRUE(issues.empty());  // exactly at the cap
    EXPECT_EQ(CapRoomFor(f, "boston", kOn), 0);
    boston.mainSkaters[0].contract.salary = 96000;
    AppendCapIssue(f, "boston", issues, kOn);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].code, RosterIssueKind::OverCap);
    EXPECT_EQ(issues[0].text,
              "Over the salary cap by $1.0M (payroll $96.0M against a $95.0M cap). Trade or release a contract.");
    // Issues are added to what the vector holds, so the earlier one must go before the next count
    // of 1.
    issues.clear();
    boston.mainSkaters[0].contract.salary = 96200;
    FranchisePlayer injured = Skater(2, LineupRole::Center, 60, 3000);
    injured.injury = Hurt(20, 20);
    // Relief reaches the scratched list too. His 3000 is left out of the payroll, which stays at
    // 96200, and the sentence names it so that the user can see why the sum of the contracts is
    // higher.
    boston.scratchedSkaters.push_back(injured);
    AppendCapIssue(f, "boston", issues, kOn);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].text,
              "Over the salary cap by $1.2M (payroll $96.2M against a $95.0M cap). That already leaves out $3.0M of "
              "injury relief. Trade or release a contract.");
}

TEST(SalaryCap, LongInjuriesOfUserPlayersAreLogged) {
    Franchise f = World();
    f.roster.mainSkaters.push_back(Skater(5, LineupRole::RightDefence, 60, 1000));
    FranchiseGoalie g = Goaltender(6, 60, 1000);
    g.contract.type = 4;
    f.roster.scratchedGoalies.push_back(g);
    f.clubRosters["boston"].mainSkaters.push_back(Skater(7, LineupRole::Center, 60, 1000));
    // Thirteen days is one short of the 14 that give relief, so nothing is logged.
    NoteInjuryCapExemption(f, 5, Hurt(13, 13), 4, kOn);
    // An emergency salary is off the cap already, so an injury brings no further exemption to log.
    NoteInjuryCapExemption(f, 6, Hurt(30, 30), 4, kOn);  // emergency contract
    NoteInjuryCapExemption(f, 7, Hurt(30, 30), 4, kOn);  // not the user's player
    EXPECT_TRUE(f.transactions.empty());
    // Just 9 days are left, but the recorded length of 21 makes it a long injury. The note then
    // holds the 9 days left and not the length.
    NoteInjuryCapExemption(f, 5, Hurt(9, 21), 4, kOn);
    ASSERT_EQ(f.transactions.size(), 1u);
    const Transaction& t = f.transactions[0];
    EXPECT_EQ(t.type, TransactionType::InjuryExempt);
    EXPECT_EQ(t.position, "RD");
    EXPECT_EQ(t.fromClub, "");
    EXPECT_EQ(t.toClub, "anaheim");
    EXPECT_EQ(t.seasonYear, 2030);
    EXPECT_EQ(t.day, 4);
    EXPECT_EQ(t.notes, "9");
    // Long enough to be logged, but with the cap switched off there is nothing to be exempt from,
    // and the count stays at 1.
    NoteInjuryCapExemption(f, 5, Hurt(30, 30), 5, kOff);
    EXPECT_EQ(f.transactions.size(), 1u);
}

TEST(SalaryCap, OrganisationPayrollCountsOwnedAffiliatePlayers) {
    Franchise f = World();
    FranchisePlayer farm = Skater(1, LineupRole::Center, 60, 900);
    farm.contract.twoWay = true;
    farm.contract.minorSalary = 70;
    FranchisePlayer hurt = Skater(2, LineupRole::Center, 60, 2000);
    // His 2000 counts in full below, as the organisation's payroll takes no injury relief off.
    hurt.injury = Hurt(40, 40);
    f.roster.farmSkaters.push_back(farm);
    f.roster.mainSkaters.push_back(hurt);
    f.clubRosters["abbotsford"].mainSkaters.push_back(Skater(3, LineupRole::Center, 60, 600));
    f.clubRosters["abbotsford"].mainSkaters.push_back(Skater(4, LineupRole::Center, 60, 800));
    f.clubRosters["abbotsford"].farmSkaters.push_back(Skater(5, LineupRole::Center, 60, 999));
    f.clubRosters["glensfalls"].mainGoalies.push_back(Goaltender(6, 60, 300));
    // Key 4 belongs to an outside club and is not counted. Key 6 is counted although his holder is
    // abbotsford, since that club is part of the same organisation. Key 5 is owned by the user but
    // stands on the affiliate's farm list, and his 999 is left out.
    f.draftRights = {{3, "anaheim"}, {4, "boston"}, {5, "anaheim"}, {6, "abbotsford"}};
    const AffiliationMap aff = ParseAffiliations("anaheim,abbotsford,glensfalls\n");
    EXPECT_EQ(OrgPayroll(f, aff), 70 + 2000 + 600 + 300);
}

// The two figures overlap: relief already includes the emergency salaries, as the healthy
// emergency deal shows with 1500 in both. Adding them together would take the same contract off
// twice. On the farm both are 0, whatever the injury or the contract.
TEST(SalaryCap, InjuryReliefAndEmergencySalary) {
    struct Case {
        const char* why;
        Injury injury;
        bool emergency;
        Squad squad;
        int64_t emergencySalary;
        int64_t relief;
    } cases[] = {
        {"10 of a 30-day injury left", Hurt(10, 30), false, Squad::Main, 0, 1500},
        {"10 of a 10-day injury left", Hurt(10, 10), false, Squad::Scratched, 0, 0},
        {"14 days left of no recorded length", Hurt(14), false, Squad::Scratched, 0, 1500},
        {"healed, though the injury was long", Hurt(0, 40), false, Squad::Main, 0, 0},
        {"an injured emergency deal counted once", Hurt(20, 20), true, Squad::Main, 1500, 1500},
        {"a healthy emergency deal", Injury{}, true, Squad::Scratched, 1500, 1500},
        {"an injured farm player", Hurt(20, 20), false, Squad::Farm, 0, 0},
        {"an emergency deal on the farm", Injury{}, true, Squad::Farm, 0, 0},
    };
    for (const Case& c : cases) {
        FranchiseRoster r;
        FranchisePlayer p = Skater(1, LineupRole::Center, 60, 1500);
        p.injury = c.injury;
        if (c.emergency) p.contract.type = static_cast<int32_t>(ContractType::Emergency);
        SkatersOf(r, c.squad).push_back(p);
        r.mainGoalies.push_back(Goaltender(2, 60, 800));  // healthy, counted by neither
        EXPECT_EQ(EmergencySalaryOn(r), c.emergencySalary) << c.why;
        EXPECT_EQ(InjuryReliefOn(r), c.relief) << c.why;
    }
}

TEST(SalaryCap, GrossPayrollTakesNoReliefOff) {
    Franchise f = World();
    FranchisePlayer hurt = Skater(1, LineupRole::Center, 60, 4000);
    hurt.injury = Hurt(30, 30);
    f.roster.mainSkaters.push_back(hurt);
    FranchisePlayer twoWay = Skater(2, LineupRole::Center, 60, 900);
    twoWay.contract.twoWay = true;
    twoWay.contract.minorSalary = 90;
    f.roster.farmSkaters.push_back(twoWay);
    f.roster.scratchedSkaters.push_back(twoWay);  // the same deal off the farm counts its salary
    EXPECT_EQ(GrossPayrollFor(f, "anaheim"), 4000 + 90 + 900);
    // The injured skater's 4000 is gone from the cap payroll, which is all that sets it apart from
    // the gross figure here.
    EXPECT_EQ(CapPayrollFor(f, "anaheim"), 90 + 900);
    EXPECT_EQ(GrossPayrollFor(f, "boston"), 0) << "no roster";

    // A buried contract counts in full in the gross payroll, above 1000 in the cap payroll.
    f.clubRosters["abbotsford"].mainSkaters.push_back(Skater(3, LineupRole::Center, 60, 1800));
    // The rights make the farm club's player a contract of the user's club, so the next figures
    // move for both clubs although no roster has changed hands.
    f.draftRights.push_back({3, "anaheim", 0, 0, 0});
    EXPECT_EQ(GrossPayrollFor(f, "anaheim"), 4000 + 90 + 900 + 1800);
    EXPECT_EQ(CapPayrollFor(f, "anaheim"), 90 + 900 + 800);
    EXPECT_EQ(GrossPayrollFor(f, "abbotsford"), 0) << "the top-owned deal leaves the farm club's payroll";

    // A saved negative salary cannot take the gross payroll below nothing.
    FranchisePlayer odd = Skater(4, LineupRole::Center, 60, 0);
    odd.contract.salary = -5000;
    // The owned contract of 1800 is taken off the farm club, which leaves -5000 as its sum; the
    // answer must stop at 0.
    f.clubRosters["abbotsford"].mainSkaters.push_back(odd);
    EXPECT_EQ(GrossPayrollFor(f, "abbotsford"), 0);
}

TEST(SalaryCap, CapPayrollText) {
    EXPECT_EQ(CapPayrollText(92650, 95000, 0), "$92.6M / $95.0M");
    // The relief is added to both sides: 88650 + 4000 gives 92650 and 95000 + 4000 gives 99000.
    // The label for 92650 reads $92.6M, not $92.7M.
    EXPECT_EQ(CapPayrollText(88650, 95000, 4000), "$92.6M / $99.0M (+$4.0M INJURY RELIEF)");
    // Amounts below a million are shown in thousands, 500 + 1 as $501K. The same 1 on the cap side
    // is too small to alter $12.0M.
    EXPECT_EQ(CapPayrollText(500, 12000, 1), "$501K / $12.0M (+$1K INJURY RELIEF)");
    // Both sums would pass the top of the range and have to stop there, while the relief is still
    // printed as given.
    EXPECT_EQ(CapPayrollText(INT64_MAX, INT64_MAX, 5), MoneyLabel(INT64_MAX) + " / " + MoneyLabel(INT64_MAX) +
                                                           " (+$5K INJURY RELIEF)");
}
