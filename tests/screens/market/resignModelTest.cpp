// The re-sign screen's model on small franchises: the locks and what they
// show, the STATUS header, the subtitle and its payroll fragment, the
// projection with the farm charges, confirming with nothing marked, the
// renewals (types, seasons, the club's minimum, ids and history, refusals)
// and the result view's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/marketTestWorld.h"
#include "franchise/franchiseRoster.h"
#include "franchise/upkeepWorld.h"
#include "franchise/yearRunner.h"
#include "league/leagueRules.h"
#include "screens/market/resignModel.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using namespace markettest;

// Follows the re-sign list from building its rows to writing the renewals, mostly through the
// model and in places by calling RenewExpiring directly. BuildRows collects the expiring
// contracts, Handle turns button frames into marks, and the back button confirms, after which the
// same model shows the results until a key leaves it. The model reads the test's own franchise, so
// a changed roster or loan needs another BuildRows, while changed finances count at once. Expiring
// gives a player one contract year and a contract id equal to his key, which the history checks
// rely on.
FranchisePlayer Expiring(uint64_t key, int age, int overall, int32_t salary = 1000, int seasons = 8) {
    FranchisePlayer p = Aged(key, age, LineupRole::Center, overall);
    p.contract = Paid(static_cast<int32_t>(key), salary, 1);
    p.seasons = seasons;
    return p;
}

// The callback keeps its own copy of the map and returns a fresh one per call, so the model does
// not depend on the caller's map staying alive.
ResignModel::Affiliations Map(AffiliationMap map = {}) {
    return [map] { return map; };
}

// anaheim (TOP_LEAGUE): a 25-year-old of overall 80 on 5,000 expiring
// (asks 9,405 for 4 years), a player with two years left on 3,000, and a
// farm player at abbotsford on 1,500 whose rights anaheim holds (charges
// 500 and 155).
Franchise ProjectionWorld() {
    Franchise f = MarketWorld();
    f.roster.mainSkaters = {Expiring(1, 25, 80, 5000, 4), Aged(2, 28)};
    f.roster.mainSkaters[1].contract = Paid(2, 3000, 2);
    // Only the part of a farm salary above 1,000 is charged: his 1,500 costs 500 now, and the
    // 1,155 he asks would cost 155.
    f.clubRosters["abbotsford"].mainSkaters = {Expiring(5, 25, 60, 1500)};
    // The rights held by anaheim put a player of another club's roster on anaheim's list and let
    // anaheim renew him.
    f.draftRights = {DraftRight{5, "anaheim", 0, 0, 0}};
    return f;
}

}  // namespace

TEST(ResignModel, LockedRowsCannotBeMarkedAndSayWhy) {
    Franchise f = testworld::World("abbotsford");
    f.league = "FARM_LEAGUE_TIER_1";
    f.roster.mainSkaters = {Expiring(1, 25, 60), Expiring(3, 25, 60), Expiring(4, 25, 60)};
    // Two different locks and one free row: player 1 is borrowed from boston, player 3 plays here
    // while boston holds his rights, and player 4 has neither.
    f.loans.push_back(Loan{1, "boston", "abbotsford", kYear, 0});
    f.draftRights.push_back(DraftRight{3, "boston", 0, 0, 0});
    ResignModel m(f, nullptr, kYear, Map());
    m.BuildRows();
    ASSERT_EQ(m.rows().size(), 3u);
    EXPECT_EQ(m.HeaderLabel(4), "STATUS");  // no free-agent status here, but a lock

    m.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_FALSE(m.rows()[0].keep);
    // Mark-all passes over locked rows instead of failing on them, so the third row alone ends up
    // kept.
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_FALSE(m.rows()[0].keep);
    EXPECT_FALSE(m.rows()[1].keep);
    EXPECT_TRUE(m.rows()[2].keep);

    EXPECT_EQ(ResignModel::StatusCell(m.rows()[0]).text, "LOAN");
    EXPECT_EQ(ResignModel::StatusCell(m.rows()[1]).text, "PARENT");
    EXPECT_EQ(ResignModel::StatusCell(m.rows()[0]).tone, ContractTone::Dim);
    // The cursor still stands on the first row, since neither confirm nor mark-all moved it.
    EXPECT_EQ(m.CursorLine().text, "THIS DEAL IS THE LENDER'S - IT IS NOT YOURS TO RENEW.");
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.CursorLine().text, "THE PARENT CLUB HOLDS THIS CONTRACT - IT IS NOT YOURS TO RENEW.");
    m.Handle(Pressed(&FrameButtons::down));
    // The line says nothing of restricted or unrestricted, because this league has no free-agent
    // status to name.
    EXPECT_EQ(m.CursorLine().text, "Skater 4 - LET THEM GO AND THEY ARE GONE");
}

TEST(ResignModel, StatusHeaderInEuropeOnlyWithALock) {
    Franchise f = testworld::World("moscow");
    f.league = "EURO";
    f.roster.mainSkaters = {Expiring(1, 25, 60), Expiring(2, 25, 60)};
    ResignModel m(f, nullptr, kYear, Map());
    m.BuildRows();
    ASSERT_EQ(m.rows().size(), 2u);
    // With neither a free-agent status nor a lock in the rows, the column has nothing to show and
    // its header stays blank.
    EXPECT_EQ(m.HeaderLabel(4), "");
    EXPECT_EQ(ResignModel::StatusCell(m.rows()[0]).text, "");

    f.loans.push_back(Loan{2, "boston", "moscow", kYear, 0});
    // The rows hold the locks found when they were built, so the new loan needs a rebuild before
    // the header is checked.
    m.BuildRows();
    EXPECT_EQ(m.HeaderLabel(4), "STATUS");
}

TEST(ResignModel, SubtitleCountsAndEndsWithThePayrollOnlyUnderACap) {
    Franchise f = MarketWorld();
    f.roster.mainSkaters = {Expiring(1, 25, 80, 5000, 4)};
    ResignModel m(f, nullptr, kYear, Map());
    m.BuildRows();
    // His present 5,000 is already out of the projection, so an unmarked list shows $0; marking
    // him adds his ask of 9,405, shown as $9.4M.
    EXPECT_EQ(m.Subtitle(), "1 PLAYER OUT OF CONTRACT   -   0 MARKED TO KEEP   -   PAYROLL $0 / $95.0M");
    m.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_EQ(m.Subtitle(), "1 PLAYER OUT OF CONTRACT   -   1 MARKED TO KEEP   -   PAYROLL $9.4M / $95.0M");

    LeagueFinances noCap = DefaultLeagueFinances("TOP_LEAGUE");
    noCap.capEnabled = false;
    f.leagueFinances["TOP_LEAGUE"] = noCap;
    // No rebuild came in between: the subtitle looks up the league's finances when asked, and the
    // mark is still there.
    EXPECT_EQ(m.Subtitle(), "1 PLAYER OUT OF CONTRACT   -   1 MARKED TO KEEP");
    EXPECT_FALSE(m.OverCap());

    f.roster.mainSkaters.push_back(Expiring(2, 25, 60));
    m.BuildRows();
    // Rebuilding starts from fresh rows, so the earlier mark is gone and the count is back at 0.
    EXPECT_EQ(m.Subtitle(), "2 PLAYERS OUT OF CONTRACT   -   0 MARKED TO KEEP");
}

TEST(ResignModel, ProjectionTakesOutPresentCostsAndAddsTheMarkedAsks) {
    Franchise f = ProjectionWorld();
    ResignModel m(f, nullptr, kYear, Map());
    m.BuildRows();
    ASSERT_EQ(m.rows().size(), 2u);
    EXPECT_EQ(m.rows()[1].entry.minorsCharge, 500);
    // Cap payroll 5,000 + 3,000 + the buried 500; every present cost out.
    EXPECT_EQ(m.ProjectedPayroll(), 3000);
    m.Handle(Pressed(&FrameButtons::confirm));
    // A roster player comes back at his full ask, so 3,000 + 9,405 = 12,405.
    EXPECT_EQ(m.ProjectedPayroll(), 3000 + 9405);
    m.Handle(Pressed(&FrameButtons::down));
    m.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_EQ(m.ProjectedPayroll(), 3000 + 9405 + 155);  // the farm player's new charge, not his ask

    EXPECT_FALSE(m.OverCap());
    LeagueFinances tight = DefaultLeagueFinances("TOP_LEAGUE");
    // Just below the projection of 3,000 + 9,405 + 155 = 12,560, so the same marks that fitted
    // under the default ceiling are now over it.
    tight.capCeiling = 12000;
    f.leagueFinances["TOP_LEAGUE"] = tight;
    EXPECT_TRUE(m.OverCap());
}

TEST(ResignModel, ConfirmingNothingLetsEveryoneGoAndEitherKeyLeaves) {
    for (bool FrameButtons::*leave : {&FrameButtons::confirm, &FrameButtons::back}) {
        Franchise f = ProjectionWorld();
        // The whole franchise as saved text, so that a change to any saved field would show in the
        // comparison below.
        const std::string before = SaveText(f);
        bool done = false;
        ResignModel m(f, &done, kYear, Map());
        m.BuildRows();
        const ResignOutcome confirmed = m.Handle(Pressed(&FrameButtons::back));
        EXPECT_FALSE(confirmed.cashSound);
        // The first back only turns the list into the result view; leaving takes a second key, and
        // confirm and back both serve for it.
        EXPECT_FALSE(confirmed.pop);
        EXPECT_TRUE(m.resultView());
        EXPECT_EQ(m.Subtitle(), "0 RE-SIGNED   -   2 LET GO");
        EXPECT_EQ(m.Title(), "RE-SIGNINGS");
        EXPECT_EQ(m.HeaderLabel(0), "RESULT");
        EXPECT_EQ(m.FirstCell(m.rows()[0]).text, "GONE");
        // The flag waits for the screen to be left, so whoever polls it does not move on while the
        // results are still being read.
        EXPECT_FALSE(done);
        // Letting players go writes nothing here: their contracts are still in place after the
        // confirmation.
        EXPECT_EQ(SaveText(f), before);

        // The result view: the cursor moves, X, Y and Start do nothing.
        m.Handle(Pressed(&FrameButtons::down));
        EXPECT_EQ(m.cursor(), 1);
        for (bool FrameButtons::*idle : {&FrameButtons::x, &FrameButtons::y, &FrameButtons::menu}) {
            const ResignOutcome out = m.Handle(Pressed(idle));
            EXPECT_FALSE(out.pop || out.openCard);
        }
        // Mark-all was among the idle keys, so an unmarked row shows that the result view did not
        // pass it on to the list.
        EXPECT_FALSE(m.rows()[0].keep);
        EXPECT_TRUE(m.Handle(Pressed(leave)).pop);
        EXPECT_TRUE(done);
    }
    // No done flag: still leaves.
    Franchise f = ProjectionWorld();
    ResignModel m(f, nullptr, kYear, Map());
    m.BuildRows();
    m.Handle(Pressed(&FrameButtons::back));
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::confirm)).pop);
}

TEST(ResignModel, RenewalsWriteTermsTypesIdsAndHistory) {
    Franchise f = MarketWorld();
    // Well away from the old ids 1 to 3, so a renewed contract that kept its old id would be
    // noticed.
    f.nextContractId = 40;
    // The first two differ only in key and age, 33 against 32, which puts them on either side of
    // the line between the Veteran and Standard types.
    f.roster.mainSkaters = {Expiring(1, 33, 80, 5000), Expiring(2, 32, 80, 5000), Expiring(3, 25, 80, 5000)};
    // 2031 is the season that is ending, so a four-year renewal runs from 2032 to 2032 + 4 - 1 =
    // 2035.
    ResignModel m(f, nullptr, 2031, Map());
    m.BuildRows();
    m.Handle(Pressed(&FrameButtons::x));
    const ResignOutcome out = m.Handle(Pressed(&FrameButtons::back));
    EXPECT_TRUE(out.cashSound);
    EXPECT_EQ(m.resigned(), 3);
    EXPECT_EQ(m.letGo(), 0);
    EXPECT_EQ(m.FirstCell(m.rows()[0]).text, "KEPT");

    const auto& skaters = f.roster.mainSkaters;
    EXPECT_EQ(skaters[0].contract.type, static_cast<int32_t>(ContractType::Veteran));
    EXPECT_EQ(skaters[1].contract.type, static_cast<int32_t>(ContractType::Standard));
    EXPECT_EQ(skaters[0].contract.id, 40);
    EXPECT_EQ(skaters[1].contract.id, 41);
    EXPECT_EQ(skaters[2].contract.id, 42);
    EXPECT_EQ(f.nextContractId, 43);
    EXPECT_EQ(skaters[2].contract.years, 4);
    EXPECT_EQ(skaters[2].contract.salary, 9405);
    EXPECT_EQ(skaters[2].contract.firstSeason, 2032);
    EXPECT_EQ(skaters[2].contract.lastSeason, 2035);
    ASSERT_EQ(f.contractHistory.size(), 3u);
    // History receives the contract that was replaced, under its old id and with its old salary of
    // 5,000, not the new terms.
    EXPECT_EQ(f.contractHistory[0].contractId, 1);
    EXPECT_EQ(f.contractHistory[1].contractId, 2);
    EXPECT_EQ(f.contractHistory[1].club, "anaheim");
    EXPECT_EQ(f.contractHistory[1].contract.salary, 5000);
    // A renewal leaves its trace in the contract history and is not logged as a transaction.
    EXPECT_TRUE(f.transactions.empty());
}

TEST(ResignModel, FarmPlayersRenewUnderTheirRightsHolder) {
    Franchise f = ProjectionWorld();
    ResignModel m(f, nullptr, kYear, Map());
    m.BuildRows();
    m.Handle(Pressed(&FrameButtons::down));
    m.Handle(Pressed(&FrameButtons::confirm));
    m.Handle(Pressed(&FrameButtons::back));
    EXPECT_EQ(m.resigned(), 1);
    EXPECT_EQ(m.letGo(), 1);
    // The contract carries the full ask of 1,155, although the projection counts just 155 of it
    // for a player in the minors.
    EXPECT_EQ(f.clubRosters["abbotsford"].mainSkaters[0].contract.salary, 1155);
    ASSERT_EQ(f.contractHistory.size(), 1u);
    // The old deal is filed under anaheim, which holds his rights, and not under abbotsford, where
    // he plays.
    EXPECT_EQ(f.contractHistory[0].club, "anaheim");
}

TEST(ResignModel, TheClubsMinimumSalaryIsWritten) {
    struct Case {
        const char* club;
        const char* league;
        int32_t written;
    };
    for (const Case& c : {Case{"anaheim", "TOP_LEAGUE", 700}, Case{"glensfalls", "FARM_LEAGUE_TIER_2", 600}}) {
        Franchise f = testworld::World(c.club);
        f.league = c.league;
        f.roster.mainSkaters = {Expiring(1, 25, 60)};
        ExpiringEntry entry;
        entry.key = 1;
        entry.askedYears = 2;
        // Under the 700 written for the TOP_LEAGUE club, so it is raised there, while the
        // FARM_LEAGUE_TIER_2 club writes the 600 as asked.
        entry.askedSalary = 600;
        ASSERT_TRUE(RenewExpiring(f, AffiliationMap{}, entry, kYear)) << c.league;
        EXPECT_EQ(f.roster.mainSkaters[0].contract.salary, c.written) << c.league;
    }
}

TEST(ResignModel, RefusedRenewalsChangeNothingAndShowGone) {
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas in the table convert to it because they capture
        // nothing.
        void (*arrange)(Franchise&);
        ExpiringEntry entry;
    };
    auto entry = [](uint64_t key, int32_t years, int32_t salary) {
        ExpiringEntry e;
        e.key = key;
        e.askedYears = years;
        e.askedSalary = salary;
        return e;
    };
    // Each case spoils one thing, either the world through arrange or the terms in the entry, so a
    // refusal can be traced to a single cause.
    const Case cases[] = {
        {"on loan to the user", [](Franchise& f) { f.loans.push_back(Loan{1, "boston", "anaheim", kYear, 0}); },
         entry(1, 2, 1000)},
        {"no longer anywhere", [](Franchise& f) { f.roster.mainSkaters.clear(); }, entry(1, 2, 1000)},
        {"no years asked", [](Franchise&) {}, entry(1, 0, 1000)},
        {"a negative salary", [](Franchise&) {}, entry(1, 2, -1)},
        {"a contract already ended", [](Franchise& f) { f.roster.mainSkaters[0].contract.years = 0; },
         entry(1, 2, 1000)},
        {"rights elsewhere", [](Franchise& f) { f.draftRights = {DraftRight{5, "boston", 0, 0, 0}}; },
         entry(5, 2, 1000)},
    };
    for (const Case& c : cases) {
        Franchise f = ProjectionWorld();
        c.arrange(f);
        // Taken after arrange, so the comparison shows what the refused renewal did and not what
        // the case set up.
        const std::string before = SaveText(f);
        EXPECT_FALSE(RenewExpiring(f, AffiliationMap{}, c.entry, kYear)) << c.what;
        EXPECT_EQ(SaveText(f), before) << c.what;
    }

    // Marked, then gone before the confirmation: counted neither way.
    Franchise f = ProjectionWorld();
    ResignModel m(f, nullptr, kYear, Map());
    m.BuildRows();
    m.Handle(Pressed(&FrameButtons::confirm));
    // The model keeps its row although the player has left the roster, so the confirmation must
    // look him up again by key and cope with not finding him.
    f.roster.mainSkaters.erase(f.roster.mainSkaters.begin());
    m.Handle(Pressed(&FrameButtons::back));
    EXPECT_EQ(m.resigned(), 0);
    // The one let go is the farm player, who was not marked; the vanished skater is missing from
    // both counts but still reads GONE.
    EXPECT_EQ(m.letGo(), 1);
    EXPECT_EQ(m.FirstCell(m.rows()[0]).text, "GONE");
}

TEST(ResignModel, CursorLinesAndCells) {
    Franchise f = ProjectionWorld();
    f.roster.mainSkaters.push_back(Expiring(3, 30, 60));
    AffiliationMap map;
    map.tier2["anaheim"] = "glensfalls";
    f.clubRosters["glensfalls"].mainSkaters = {Expiring(7, 25, 60, 1000, 4)};
    // The affiliate itself holds these rights, unlike those of player 5, yet the affiliation map
    // still brings him onto anaheim's list.
    f.draftRights.push_back(DraftRight{7, "glensfalls", 0, 0, 0});
    ResignModel m(f, nullptr, kYear, Map(map));
    m.BuildRows();
    ASSERT_EQ(m.rows().size(), 4u);  // 1, 3 on the roster; 5, 7 in the minors
    // He is 25 with four seasons and restricted; player 3, at 30 with eight seasons, reads as
    // unrestricted below.
    EXPECT_EQ(m.CursorLine().text, "Skater 1 IS RESTRICTED - A QUALIFYING OFFER CAN BRING THEM BACK");
    EXPECT_EQ(ResignModel::StatusCell(m.rows()[0]).tone, ContractTone::Cyan);
    EXPECT_EQ(ResignModel::AskText(m.rows()[0]), "4yr $9.4M");
    EXPECT_EQ(m.ClubCell(m.rows()[0]).tone, ContractTone::White);
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.CursorLine().text, "Skater 3 IS UNRESTRICTED - LET THEM GO AND THEY ARE GONE");
    EXPECT_EQ(ResignModel::StatusCell(m.rows()[1]).text, "UFA");
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.CursorLine().text, "Skater 5 PLAYS FOR ABB IN THE MINORS - LET THEM GO AND THEY ARE GONE");
    EXPECT_EQ(m.ClubCell(m.rows()[2]).text, "ABB");
    m.Handle(Pressed(&FrameButtons::down));
    // The affiliate holds his rights: no qualifying offer can keep him, so
    // he is no RFA here; let go, he is gone.
    EXPECT_EQ(ResignModel::StatusCell(m.rows()[3]).text, "UFA");
    EXPECT_EQ(ResignModel::StatusCell(m.rows()[3]).tone, ContractTone::Amber);
    EXPECT_EQ(m.CursorLine().text, "Skater 7 PLAYS FOR ADK IN THE MINORS - LET THEM GO AND THEY ARE GONE");
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.cursor(), 0);  // wraps
}

// Renewals agreed at the end of a season are for the seasons after it: a real
// year end must leave the user's and the computer clubs' renewed deals whole.
TEST(ResignModel, RenewedTermsSurviveTheYearEndWhole) {
    upkeep::PlayedRun played(3);
    Franchise& f = played.franchise;
    // Read before the year end, which moves SeasonYear on by one; the terms below are all counted
    // from this value.
    const int32_t ending = SeasonYear(f);

    // The user keeps a skater for two years on the re-sign screen's terms.
    FranchisePlayer& kept = f.roster.mainSkaters.front();
    kept.contract.years = 1;
    // The key is copied because a reference into the roster's vector may not hold once the year
    // end has changed it; he is found again by key afterwards.
    const uint64_t keptKey = kept.player.key;
    ExpiringEntry entry;
    entry.key = keptKey;
    entry.askedYears = 2;
    entry.askedSalary = 4000;
    ASSERT_TRUE(RenewExpiring(f, upkeep::Affiliations(), entry, ending));

    // A computer club's good veteran on his last year is renewed by his club.
    FranchisePlayer* veteran = nullptr;
    std::string veteranClub;
    for (auto& [club, roster] : f.clubRosters) {
        if (LeagueForTeam(club) != "TOP_LEAGUE") continue;
        for (FranchisePlayer& p : roster.mainSkaters)
            if (p.player.age >= 30 && p.player.age <= 32 && p.seasons > 6 && SkaterOverallOf(p) >= 71 &&
                p.contract.id > 0) {
                veteran = &p;
                break;
            }
        // The inner break leaves just the roster loop, so this check is what stops the search from
        // going on to other clubs and replacing the pick.
        if (veteran) {
            veteranClub = club;
            break;
        }
    }
    // Stops the test here if no club has such a player, before the pointer is used.
    ASSERT_NE(veteran, nullptr);
    veteran->contract.years = 1;
    veteran->contract.salary = 15000;  // what it frees pays for the renewal
    const uint64_t veteranKey = veteran->player.key;

    AdvanceFranchiseYearHeadless(f, played.run);
    ASSERT_EQ(SeasonYear(f), ending + 1);

    const FranchisePlayer* mine = nullptr;
    for (const FranchisePlayer& p : f.roster.mainSkaters)
        if (p.player.key == keptKey) mine = &p;
    ASSERT_NE(mine, nullptr);
    // Still the full two years: the year end must not count the season just played against a deal
    // that starts at ending + 1.
    EXPECT_EQ(mine->contract.years, 2);
    EXPECT_EQ(mine->contract.firstSeason, ending + 1);
    EXPECT_EQ(mine->contract.lastSeason, ending + 2);

    const Contract* theirs = FindContract(f, veteranKey);
    ASSERT_NE(theirs, nullptr) << veteranClub;
    EXPECT_EQ(theirs->years, 3) << veteranClub;  // a 30 to 32-year-old's term
    EXPECT_EQ(theirs->firstSeason, ending + 1);
    // Three years from ending + 1 cover ending + 1, + 2 and + 3.
    EXPECT_EQ(theirs->lastSeason, ending + 3);
}
