// The offer-sheets screen's model: the rows and their cost wording, the
// compensation bands on the top league's ceiling, the count and payroll
// line, the keys, and the resolution: matches, let-goes that move the
// rival's own picks, let-goes that turn into matches, skipped sheets and
// the pending list emptied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/market/restrictedFreeAgents.h"
#include "franchise/season/mailbox.h"
#include "franchise/marketTestWorld.h"
#include "screens/market/offerSheetsModel.h"
#include "ui/contractRows.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using namespace markettest;

// The picks and the sheets share this year, so a pick made by Pick can pay for a sheet made by
// Sheet.
constexpr int32_t kPickYear = 2031;

// `original` is the club whose pick it was and `owner` the club that holds it now. Compensation
// needs the offering club in both places, so the tests vary the two separately.
FuturePick Pick(int32_t round, const std::string& original, const std::string& owner) {
    FuturePick p;
    p.year = kPickYear;
    p.round = round;
    p.originalClub = original;
    p.owner = owner;
    return p;
}

// Boston signed anaheim's restricted free agent (key 1, in the pool) to a
// sheet of 3,000 for three years.
PendingOfferSheet Sheet(std::vector<int32_t> rounds, uint64_t key = 1) {
    // `rounds` lists the picks owed if the player is let go, one entry for a pick, so two firsts
    // are written as {1, 1}. The name is built from the key, and the tests look for "Skater 1" in
    // the log and the mail.
    PendingOfferSheet s;
    s.key = key;
    s.name = "Skater " + std::to_string(key);
    s.position = "C";
    s.holder = "anaheim";
    s.offeringClub = "boston";
    s.salary = 3000;
    s.years = 3;
    s.pickYear = kPickYear;
    s.rounds = std::move(rounds);
    s.age = 24;
    s.overall = 70;
    s.offeringClubName = "BOS";
    return s;
}

// A sheet needs its player, so one is put in the pool for each sheet, with a qualifying offer from
// anaheim. The offer is entered for anaheim even where a test blanks the sheet's holder.
Franchise SheetWorld(std::vector<PendingOfferSheet> sheets) {
    Franchise f = MarketWorld();
    for (const PendingOfferSheet& s : sheets) {
        FranchisePlayer p = Aged(s.key, 24);
        p.player.name = s.name;
        f.freeAgentPool.mainSkaters.push_back(p);
        f.qualifyingOffers[s.key] = {"anaheim", 1200};
    }
    // The move has to come after the loop, which still reads the sheets.
    f.offerSheets = std::move(sheets);
    return f;
}

// Looks through the main, scratched and farm lists, because the tests care which club has the
// player and not where he was placed.
bool OnRoster(const FranchiseRoster& r, uint64_t key) {
    for (const auto* list : {&r.mainSkaters, &r.scratchedSkaters, &r.farmSkaters})
        for (const FranchisePlayer& p : *list)
            if (p.player.key == key) return true;
    return false;
}

int Logged(const Franchise& f, TransactionType type) {
    int n = 0;
    for (const Transaction& t : f.transactions) n += t.type == type;
    return n;
}

}  // namespace

// The rounds are written in the order given, and a repeated round is not merged. 11 checks that
// the ending is "th" and not the "st" of 1.
TEST(OfferSheetsModel, CompensationLabels) {
    struct Case {
        std::vector<int32_t> rounds;
        const char* text;
    } cases[] = {{{}, "NONE"}, {{8}, "8th"}, {{2, 3}, "2nd + 3rd"}, {{1, 1}, "1st + 1st"}, {{1, 3}, "1st + 3rd"},
                 {{4, 5, 6, 7}, "4th + 5th + 6th + 7th"}, {{11}, "11th"}};
    for (const Case& c : cases) EXPECT_EQ(ui::CompensationLabel(c.rounds), c.text);
}

// The limits are shares of the ceiling of 95,000: 18% is 17,100, 14% is 13,300, 10% is 9,500, 6%
// is 5,700 and 2% is 1,900. A salary equal to a limit belongs to the higher band, so the cases
// come in pairs one apart. Below 1,900 nothing is owed.
TEST(OfferSheetsModel, BandsOnTheTopLeaguesCeiling) {
    struct Case {
        int32_t salary;
        std::vector<int32_t> rounds;
    } cases[] = {{17100, {1, 1}}, {17099, {1, 3}}, {13300, {1, 3}}, {13299, {1}}, {9500, {1}},
                 {9499, {2}},     {5700, {2}},     {5699, {3}},     {1900, {3}},  {1899, {}}};
    for (const Case& c : cases) EXPECT_EQ(CompensationRoundsFor(c.salary, 95000), c.rounds) << c.salary;
}

TEST(OfferSheetsModel, RowsCountAndPayroll) {
    Franchise f = SheetWorld({Sheet({2})});
    f.roster.mainSkaters = {Aged(9, 28)};
    f.roster.mainSkaters[0].contract = Paid(9, 4000);
    OfferSheetsModel m(f, kYear, 80);
    m.BuildRows();
    ASSERT_EQ(m.rows().size(), 1u);
    const ui::SheetRow& row = m.rows()[0];
    EXPECT_EQ(row.rival, "BOS");
    EXPECT_EQ(row.cost, "2nd");
    EXPECT_EQ(row.salary, 3000);
    EXPECT_EQ(m.CountLine(), "1 OFFER SHEET   -   0 TO MATCH   -   PAYROLL $4.0M / $95.0M");
    // Confirm marks the sheet as a match, and its salary joins the payroll line before anything is
    // resolved: 4,000 + 3,000 is shown as $7.0M.
    m.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_EQ(m.CountLine(), "1 OFFER SHEET   -   1 TO MATCH   -   PAYROLL $7.0M / $95.0M");

    LeagueFinances tight = DefaultLeagueFinances("TOP_LEAGUE");
    // Against 6,000 the marked sheet's total of 7,000 is over, and without the mark 4,000 fits.
    // Against 3,000 the roster alone is over. The model follows these changes with no new
    // BuildRows, so it reads the finances when asked.
    tight.capCeiling = 6000;
    f.leagueFinances["TOP_LEAGUE"] = tight;
    EXPECT_TRUE(m.OverCap());
    m.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_FALSE(m.OverCap());
    f.leagueFinances["TOP_LEAGUE"].capCeiling = 3000;
    EXPECT_TRUE(m.OverCap());
    f.leagueFinances["TOP_LEAGUE"].capEnabled = false;
    EXPECT_FALSE(m.OverCap());

    f.offerSheets.push_back(Sheet({3}, 2));
    m.BuildRows();
    // Searching backwards from position 0 can only match at the start, so this checks the
    // beginning of the line and leaves the payroll part open.
    EXPECT_EQ(m.CountLine().rfind("2 OFFER SHEETS   -   0 TO MATCH", 0), 0u);
}

TEST(OfferSheetsModel, Keys) {
    Franchise f = SheetWorld({Sheet({2}), Sheet({3}, 2)});
    OfferSheetsModel m(f, kYear, 80);
    m.BuildRows();
    // Up from the first of two rows wraps to the last.
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.cursor(), 1);
    m.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_EQ(m.match(), (std::vector<bool>{false, true}));
    FrameButtons both;
    // With x and menu down in one frame no sheet stays marked, while x alone, below, marks both.
    both.x = true;
    both.menu = true;
    m.Handle(both);
    EXPECT_EQ(m.match(), (std::vector<bool>{false, false}));
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(m.match(), (std::vector<bool>{true, true}));

    // Y goes before back: the card opens and the sheets are not resolved. Back alone asks for the
    // resolution.
    FrameButtons cardAndBack;
    cardAndBack.y = true;
    cardAndBack.back = true;
    EXPECT_TRUE(m.Handle(cardAndBack).openCard);
    EXPECT_FALSE(m.Handle(cardAndBack).confirm);
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::back)).confirm);

    Franchise empty = SheetWorld({});
    OfferSheetsModel none(empty, kYear, 80);
    none.BuildRows();
    // With no rows there is no card to open, so the same two buttons now count as back.
    const OfferSheetsOutcome out = none.Handle(cardAndBack);
    EXPECT_FALSE(out.openCard);
    EXPECT_TRUE(out.confirm);
    none.Apply();
    EXPECT_TRUE(empty.offerSheets.empty());
}

TEST(OfferSheetsModel, LettingGoMovesTheRivalsOwnPick) {
    Franchise f = SheetWorld({Sheet({2})});
    // The calgary pick stands first on purpose: boston owns it, so a search by owner and round
    // alone would take it. Of boston's two own seconds the first goes, as one second is owed.
    f.futurePicks = {Pick(2, "calgary", "boston"), Pick(2, "boston", "boston"), Pick(2, "boston", "boston")};
    OfferSheetsModel m(f, kYear, 80);
    m.BuildRows();
    m.Apply();
    EXPECT_TRUE(OnRoster(f.clubRosters["boston"], 1));
    EXPECT_EQ(f.futurePicks[0].owner, "boston");  // another club's pick stays
    EXPECT_EQ(f.futurePicks[1].owner, "anaheim");
    EXPECT_EQ(f.futurePicks[2].owner, "boston");
    EXPECT_EQ(Logged(f, TransactionType::OfferSheet), 1);
    ASSERT_EQ(Logged(f, TransactionType::Compensation), 1);
    // The payment is the last entry written, after the player's move. It describes a pick, so the
    // position field holds the round as "R2" and the player key is 0, while the name tells whose
    // sheet it pays for.
    const Transaction& paid = f.transactions.back();
    EXPECT_EQ(paid.type, TransactionType::Compensation);
    EXPECT_EQ(paid.position, "R2");
    EXPECT_EQ(paid.playerKey, 0u);
    EXPECT_EQ(paid.playerName, "Skater 1");
    EXPECT_EQ(paid.fromClub, "boston");
    EXPECT_EQ(paid.toClub, "anaheim");
    EXPECT_EQ(paid.seasonYear, kYear);
    EXPECT_EQ(paid.day, 80);
    EXPECT_TRUE(f.offerSheets.empty());
}

// A let-go stands only if the offering club can pay all the picks owed. Otherwise the user keeps
// the player as if the sheet had been matched, even though nothing was marked.
TEST(OfferSheetsModel, ALetGoWithoutEveryPickOwedIsMatched) {
    struct Case {
        const char* what;
        std::vector<int32_t> rounds;
        std::vector<FuturePick> picks;
    } cases[] = {
        {"one first of two", {1, 1}, {Pick(1, "boston", "boston")}},
        {"the third traded away", {1, 3}, {Pick(1, "boston", "boston"), Pick(3, "boston", "calgary")}},
        {"a used pick", {2}, {Pick(2, "boston", "boston")}},
    };
    for (Case& c : cases) {
        Franchise f = SheetWorld({Sheet(c.rounds)});
        f.futurePicks = c.picks;
        // Pick cannot make a used pick, so the flag is turned off here for that one case, chosen
        // by its name.
        if (std::string(c.what) == "a used pick") f.futurePicks[0].available = false;
        OfferSheetsModel m(f, kYear, 80);
        m.BuildRows();
        m.Apply();
        EXPECT_TRUE(OnRoster(f.roster, 1)) << c.what;
        EXPECT_EQ(Logged(f, TransactionType::FreeAgent), 1) << c.what;
        EXPECT_EQ(Logged(f, TransactionType::Compensation), 0) << c.what;
        // Nothing is paid in part: in the first two cases boston does own a first, and it stays
        // there.
        for (const FuturePick& p : f.futurePicks) EXPECT_NE(p.owner, "anaheim") << c.what;
    }
    // Both firsts owned: the let-go stands and both move.
    Franchise f = SheetWorld({Sheet({1, 1})});
    // Two firsts are owed and two are there, so a single pick is not counted for both. Each one
    // that moves has its own Compensation entry.
    f.futurePicks = {Pick(1, "boston", "boston"), Pick(1, "boston", "boston")};
    OfferSheetsModel m(f, kYear, 80);
    m.BuildRows();
    m.Apply();
    EXPECT_TRUE(OnRoster(f.clubRosters["boston"], 1));
    EXPECT_EQ(f.futurePicks[0].owner, "anaheim");
    EXPECT_EQ(f.futurePicks[1].owner, "anaheim");
    EXPECT_EQ(Logged(f, TransactionType::Compensation), 2);
}

TEST(OfferSheetsModel, AMatchKeepsThePlayerOnTheSheetsTerms) {
    Franchise f = SheetWorld({Sheet({2}), Sheet({2}, 2)});
    // Both sheets owe a second-round pick and boston has two. The matched sheet takes none, so the
    // let-go takes the first in the list and the other stays.
    f.futurePicks = {Pick(2, "boston", "boston"), Pick(2, "boston", "boston")};
    // The 2031 given to the model becomes the first season of the matched contract, while salary
    // and years come from the sheet.
    OfferSheetsModel m(f, 2031, 5);
    m.BuildRows();
    m.Handle(Pressed(&FrameButtons::confirm));
    m.Apply();
    ASSERT_TRUE(OnRoster(f.roster, 1));
    EXPECT_TRUE(OnRoster(f.clubRosters["boston"], 2));  // untouched: let go
    // A matched player is added at the end of a list, which may be the scratched or the main one.
    // The scratched list is tried first, since anybody in it here can only be him.
    const FranchisePlayer& kept = f.roster.scratchedSkaters.empty() ? f.roster.mainSkaters.back()
                                                                     : f.roster.scratchedSkaters.back();
    EXPECT_EQ(kept.contract.salary, 3000);
    EXPECT_EQ(kept.contract.years, 3);
    EXPECT_EQ(kept.contract.firstSeason, 2031);
    // The matched player is the one logged as a free-agent signing. The let-go is not logged under
    // this type.
    EXPECT_EQ(Logged(f, TransactionType::FreeAgent), 1);
    EXPECT_EQ(f.futurePicks[0].owner, "anaheim");  // the second sheet's pick
    EXPECT_EQ(f.futurePicks[1].owner, "boston");
}

TEST(OfferSheetsModel, AMatchedSheetReadsAsMatchedInTheMailboxAndALetGoAsALoss) {
    // Skater 1's contract ran out at the year end; the user qualified him,
    // Boston signed him to a sheet, and the user matched (or let him go).
    for (const bool match : {true, false}) {
        Franchise f = SheetWorld({Sheet({2})});
        // Boston needs this pick for the second pass: without it the let-go would turn into a
        // match and both passes would test the same thing.
        f.futurePicks = {Pick(2, "boston", "boston")};
        // These two moves have the same year and day as those that Apply writes. The mailbox
        // therefore finds the release, the qualifying offer and the outcome together on one day.
        RecordTransaction(f, 1, "Skater 1", "C", "anaheim", "", TransactionType::Release, kYear, 80);
        RecordTransaction(f, 1, "Skater 1", "C", "", "anaheim", TransactionType::QualOffer, kYear, 80);
        OfferSheetsModel m(f, kYear, 80);
        m.BuildRows();
        // In the other pass nothing is pressed, as a sheet left unmarked is let go.
        if (match) m.Handle(Pressed(&FrameButtons::confirm));
        m.Apply();
        // The archive lists a day's moves newest first; both orders read alike.
        std::vector<Transaction> newestFirst(f.transactions.rbegin(), f.transactions.rend());
        for (const std::vector<Transaction>* log : {&f.transactions, &newestFirst}) {
            std::vector<std::string> about;
            // The club name function returns its argument unchanged, so the lines do not depend on
            // real club names.
            for (const MailLine& line :
                 MailboxLines(*log, "anaheim", [](const std::string& c) { return c; }, kYear, {}, -1, {}, 100, nullptr))
                if (line.text.find("SKATER 1") != std::string::npos) {
                    about.push_back(line.text);
                    for (const std::string& item : line.items)
                        EXPECT_EQ(item.rfind("REASON", 0), std::string::npos) << "the headline says it: " << item;
                }
            // The whole list is compared, so there must be exactly one line about him: the release
            // and the qualifying offer may not show up as news of their own beside the outcome.
            if (match) {
                EXPECT_EQ(about, std::vector<std::string>{"MATCHED THE OFFER SHEET FOR SKATER 1 (C)"});
            } else {
                EXPECT_EQ(about, std::vector<std::string>{"SKATER 1 (C) RELEASED"}) << "he is gone";
            }
        }
    }
}

TEST(OfferSheetsModel, SheetsOfUnknownClubsAreSkippedAndTheListEmptied) {
    PendingOfferSheet gone = Sheet({2});
    gone.offeringClub = "nowhere";
    PendingOfferSheet noHolder = Sheet({2}, 2);
    noHolder.holder = "";
    Franchise f = SheetWorld({gone, noHolder, Sheet({2}, 3)});
    // One second has to serve the third sheet, though all three owe one. If a skipped sheet used
    // it up, the third would turn into a match and the player would not reach boston.
    f.futurePicks = {Pick(2, "boston", "boston")};
    OfferSheetsModel m(f, kYear, 80);
    m.BuildRows();
    m.Apply();
    // Skipped sheets leave the pending list too, so they do not come up again.
    EXPECT_TRUE(f.offerSheets.empty());
    EXPECT_EQ(f.freeAgentPool.mainSkaters.size(), 2u);  // 1 and 2 untouched
    EXPECT_TRUE(OnRoster(f.clubRosters["boston"], 3));
}
