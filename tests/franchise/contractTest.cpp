// The contract formula's examples, signing terms, the count-down (and how the
// mailbox tells a contract that ran out) and the amateur bar.
#include <gtest/gtest.h>

#include <limits>

#include "franchise/collegeEligibility.h"
#include "franchise/contract.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLog.h"
#include "franchise/market/releases.h"
#include "franchise/season/mailTexts.h"
#include "franchise/season/mailbox.h"
#include "franchise/proSeasonScope.h"
#include "franchiseTestWorld.h"

using namespace testworld;

namespace {

// Key 77: h = 1142072648, so h mod 6 = 2, h mod 3 + 1 = 3, (h & 3) + 3 = 3,
// (h & 1) + 1 = 1 and the fresh preference (LCG of h) mod 6 = 3.
constexpr uint64_t kKey = 77;

// MakeArrivalContract changes the contract and the preference in place, so both are kept here
// beside its result for a test to read together.
struct Made {
    ArrivalResult result;
    Contract contract;
    PlayerPreference preference;
};

// Runs one arrival in season 2030 for the fixed key, so the draws depend on nothing but the
// arguments. The defaults stand for a player with no contract and no preference yet; a test of an
// existing deal passes its own.
Made Arrive(int age, int overall, const char* league, bool eligible, int scale, Contract start = {},
            PlayerPreference pref = -1) {
    // The given contract and preference are copied in first because the call reads them before it
    // decides whether to replace them.
    Made m{ArrivalResult::Unchanged, start, pref};
    m.result = MakeArrivalContract(m.contract, m.preference, kKey, age, overall, league, eligible, scale, 2030);
    return m;
}

}  // namespace

TEST(ContractFormula, ExampleValues) {
    struct Case {
        const char* why;
        // The arrival runs while the table is being built, so each row already holds its finished
        // result beside the expected values.
        Made made;
        ArrivalResult result;
        // Follow the numbers through key 77. A 23-year-old gets h mod 3 + 1 = 3 years, a
        // 26-year-old (h & 3) + 3 = 3 and a 31-year-old (h & 1) + 1 = 1. Rights held in a junior
        // league run to age 23, so a 19-year-old gets 4 years.
        int type, years, salary, minor;
        bool twoWay;
        // Rights give h mod 6 = 2, while a professional deal takes the fresh draw and gives 3. A
        // mix-up of the two draws would therefore show.
        PlayerPreference preference;
    } cases[] = {
        {"19-year-old in a junior league: rights to age 23", Arrive(19, 60, "JUNIOR_TIER_1", false, 100),
         ArrivalResult::RightsOnly, 5, 4, 0, 0, false, 2},
        {"23-year-old in a junior league turns professional", Arrive(23, 60, "JUNIOR_TIER_1", false, 100),
         ArrivalResult::Professional, 1, 3, 700, 0, false, 3},
        {"college: rights whatever the age", Arrive(30, 70, "COLLEGE_TIER_1", false, 100), ArrivalResult::RightsOnly,
         5, 1, 0, 0, false, 2},
        {"23-year-old, overall 70, scale 150", Arrive(23, 70, "TOP_LEAGUE", false, 150), ArrivalResult::Professional,
         1, 3, 3000, 0, false, 3},
        {"eligible 21-year-old, overall 60", Arrive(21, 60, "TOP_LEAGUE", true, 150), ArrivalResult::Professional, 0,
         3, 1125, 80, true, 3},
        {"eligible 21-year-old, overall 65", Arrive(21, 65, "TOP_LEAGUE", true, 150), ArrivalResult::Professional, 0,
         3, 1155, 85, true, 3},
        {"ineligible 21-year-old gets a standard deal", Arrive(21, 60, "TOP_LEAGUE", false, 150),
         ArrivalResult::Professional, 1, 3, 1050, 0, false, 3},
        {"26-year-old: 3 to 6 years", Arrive(26, 80, "TOP_LEAGUE", false, 100), ArrivalResult::Professional, 1, 3,
         4000, 0, false, 3},
        {"31-year-old: 1 or 2 years", Arrive(31, 80, "TOP_LEAGUE", false, 100), ArrivalResult::Professional, 1, 1,
         4000, 0, false, 3},
        {"34-year-old, overall 50: veteran", Arrive(34, 50, "TOP_LEAGUE", false, 150), ArrivalResult::Professional,
         2, 1, 1050, 0, false, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.made.result, c.result) << c.why;
        EXPECT_EQ(c.made.contract.type, c.type) << c.why;
        EXPECT_EQ(c.made.contract.years, c.years) << c.why;
        EXPECT_EQ(c.made.contract.salary, c.salary) << c.why;
        EXPECT_EQ(c.made.contract.minorSalary, c.minor) << c.why;
        EXPECT_EQ(c.made.contract.twoWay, c.twoWay) << c.why;
        EXPECT_EQ(c.made.preference, c.preference) << c.why;
        EXPECT_EQ(c.made.contract.firstSeason, 2030) << c.why;
        // The first season counts as one of the years, so three years from 2030 end in 2032 and a
        // one-year deal ends in the season it starts.
        EXPECT_EQ(c.made.contract.lastSeason, 2030 + c.years - 1) << c.why;
        // The formula hands out no ids. Rights are marked with -1, and a professional deal stays
        // at 0 until the signing step gives it a number from the franchise's counter.
        EXPECT_EQ(c.made.contract.id, c.type == 5 ? -1 : 0) << c.why;
    }
}

TEST(ContractFormula, DamagedRatingsScalesAndAgesStayInRange) {
    // The largest rating and the largest scale together would overflow both salaries, so each must
    // stop at the 32-bit limit.
    const Made entry = Arrive(21, 2147483647, "TOP_LEAGUE", true, 2147483647);
    EXPECT_EQ(entry.contract.salary, 2147483647);
    EXPECT_EQ(entry.contract.minorSalary, 2147483647);
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int. The
    // years left to age 23 would then exceed the largest int, and so would the last season, so
    // both are held at the limit.
    const Made rights = Arrive(-2147483647 - 1, 60, "JUNIOR_TIER_1", false, 100);
    EXPECT_EQ(rights.contract.years, 2147483647);
    EXPECT_EQ(rights.contract.lastSeason, 2147483647);
}

TEST(ContractFormula, ExistingContractsAreKeptAndHoldsTurnProfessional) {
    Contract standard;
    standard.id = 9;
    standard.years = 2;
    standard.salary = 1234;
    // A standard deal blocks a new one: the result is Unchanged, and neither the contract nor
    // preference 4 is touched.
    const Made kept = Arrive(25, 70, "TOP_LEAGUE", false, 150, standard, 4);
    EXPECT_EQ(kept.result, ArrivalResult::Unchanged);
    EXPECT_EQ(kept.contract, standard);
    EXPECT_EQ(kept.preference, 4);

    // An id of -1 together with type 5 is a hold on rights, not a deal. It survives an arrival in
    // a junior league at 20 but gives way to a standard contract in the top league at 25.
    Contract hold;
    hold.id = -1;
    hold.years = 2;
    hold.type = 5;
    EXPECT_EQ(Arrive(20, 70, "JUNIOR_TIER_1", false, 100, hold, 4).result, ArrivalResult::Unchanged);
    const Made pro = Arrive(25, 70, "TOP_LEAGUE", false, 150, hold, 4);
    EXPECT_EQ(pro.result, ArrivalResult::Professional);
    EXPECT_EQ(pro.contract.type, 1);
    EXPECT_EQ(pro.preference, 4);  // a hold keeps its preference
}

TEST(SigningContract, FarmProspectOfATopClubSignsOnTopTerms) {
    Franchise f = World();
    // The record names boston as holder but carries zeros for the draft. That is enough to make
    // the player boston's prospect, which decides the salary scale in this test.
    f.draftRights.push_back({kKey, "boston", 0, 0, 0});
    // The signing is logged before the contract is stamped, because the stamp is expected to put
    // the new contract id into the newest log entry.
    RecordTransaction(f, kKey, "x", "C", "", "abbotsford", TransactionType::Signing, 2030, 3);
    Contract c;
    PlayerPreference p = 0;
    EXPECT_EQ(StampSigningContract(f, c, p, kKey, 25, 70, "abbotsford", 2030), ArrivalResult::Professional);
    // Overall 70 is worth 2000 at scale 100, which makes 3000 at 150 and 600 at 30. The two
    // salaries in this test therefore tell which scale was used.
    EXPECT_EQ(c.salary, 3000);  // scale 150, not the farm's 30
    EXPECT_EQ(c.id, 1);
    EXPECT_EQ(f.nextContractId, 2);
    EXPECT_EQ(f.transactions.back().contractId, 1);

    // Key 500 has no rights record, so the signing club's own scale applies although the club, age
    // and overall are the same as before.
    Contract other;
    EXPECT_EQ(StampSigningContract(f, other, p, 500, 25, 70, "abbotsford", 2030), ArrivalResult::Professional);
    EXPECT_EQ(other.salary, 600);  // nobody's prospect: the farm scale

    Contract rights;
    EXPECT_EQ(StampSigningContract(f, rights, p, 501, 19, 50, "barrie", 2030), ArrivalResult::RightsOnly);
    EXPECT_EQ(rights.id, -1);
    EXPECT_EQ(f.nextContractId, 3);  // a hold takes no id
    EXPECT_EQ(f.transactions.back().contractId, -1);
}

TEST(SigningContract, ContractIdsStopAtTheLargestIdInsteadOfOverflowing) {
    Franchise f = World();
    // The counter must stop at the limit. Wrapping would produce negative ids, and -1 already
    // marks a hold on rights.
    f.nextContractId = std::numeric_limits<int32_t>::max();  // as a damaged save may hold it
    Contract c;
    PlayerPreference p = 0;
    EXPECT_EQ(StampSigningContract(f, c, p, 500, 25, 70, "abbotsford", 2030), ArrivalResult::Professional);
    EXPECT_EQ(c.id, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(f.nextContractId, std::numeric_limits<int32_t>::max());
    // Asking again at the limit still yields a positive id.
    EXPECT_GT(TakeContractId(f), 0);
}

TEST(SigningContract, EntryLevelNeedsADraftedRight) {
    Franchise f = World();
    // Unlike the prospect above, this record carries a real draft (2029 and two more nonzero
    // numbers), which is what opens the entry-level deal to a 20-year-old.
    f.draftRights.push_back({kKey, "boston", 2029, 5, 1});
    f.roster.scratchedSkaters.push_back(Skater(kKey, LineupRole::Center, 60));
    f.roster.scratchedSkaters.back().player.age = 20;
    // StampSigningOnRoster looks the player up by key on the club's lists. The user's club is kept
    // in f.roster, so that is where the stamped contract must appear.
    StampSigningOnRoster(f, "anaheim", kKey, 2030);
    EXPECT_EQ(f.roster.scratchedSkaters.back().contract.type, 0);
    StampSigningOnRoster(f, "nowhere", kKey, 2030);  // nothing happens
}

TEST(ContractCountDown, ExpiringContractsAreArchivedAndReleased) {
    Franchise f = World();
    // Each player below meets a different rule: 1 runs out, 2 has a year to spare, 3 runs out on a
    // farm club while on loan, 4 has no contract and 5 is already in the pool.
    f.roster.mainSkaters.push_back(Skater(1, LineupRole::Center, 60, 1000));
    f.roster.mainSkaters.back().contract.years = 1;
    f.roster.mainSkaters.push_back(Skater(2, LineupRole::Center, 60, 1000));  // two years
    f.clubRosters["abbotsford"].farmSkaters.push_back(Skater(3, LineupRole::Center, 60, 500));
    f.clubRosters["abbotsford"].farmSkaters.back().contract.years = 1;
    // With boston holding the rights, the farm player's old contract is filed under boston and not
    // under abbotsford, where he played.
    f.draftRights.push_back({3, "boston", 0, 0, 0});
    f.loans.push_back({3, "abbotsford", "glensfalls", 2030, 1});
    f.clubRosters["barrie"].mainGoalies.push_back(Goaltender(4));
    f.freeAgentPool.mainSkaters.push_back(Skater(5, LineupRole::Center, 60, 800));
    DecrementAllContracts(f, 2030, 90);

    // An ASSERT is used because the next line indexes the list. Player 2 is the one left, with his
    // two years counted down to one.
    ASSERT_EQ(f.roster.mainSkaters.size(), 1u);
    EXPECT_EQ(f.roster.mainSkaters[0].contract.years, 1);
    EXPECT_TRUE(f.clubRosters["abbotsford"].farmSkaters.empty());
    ASSERT_EQ(f.contractHistory.size(), 2u);
    EXPECT_EQ(f.contractHistory[0].club, "anaheim");
    EXPECT_EQ(f.contractHistory[1].club, "boston");  // archived under the owning top club
    EXPECT_TRUE(f.loans.empty());
    EXPECT_EQ(f.clubRosters["barrie"].mainGoalies.size(), 1u);  // no contract: skipped
    // The pool keeps player 5 in front and adds the two whose contracts ran out, which makes
    // three.
    ASSERT_EQ(f.freeAgentPool.mainSkaters.size(), 3u);
    EXPECT_EQ(f.freeAgentPool.mainSkaters[0].contract, Contract{});  // pool contracts are reset too
    EXPECT_EQ(f.freeAgentPool.mainSkaters[1].contract, Contract{});
    EXPECT_EQ(f.freeAgentSince.at(1), 2030);
    // Two releases are logged, one for each expired contract. Player 5 was in the pool before, so
    // he adds neither a log entry nor an archived contract.
    ASSERT_EQ(f.transactions.size(), 2u);
    EXPECT_EQ(f.transactions[0].type, TransactionType::Release);
    EXPECT_EQ(f.transactions[0].fromClub, "anaheim");
    ASSERT_EQ(f.alumni.size(), 1u);  // only the user's club files alumni
    EXPECT_EQ(f.alumni[0].reason, AlumniReason::MovedOn);
}

// A contract that ran out is mailed as what it is; a player the club lets go
// with time left on his deal is still released.
TEST(ContractCountDown, TheMailboxTellsAnExpiredContractFromARelease) {
    Franchise f = World();
    f.roster.mainSkaters.push_back(Skater(1, LineupRole::Center, 60, 1000));
    f.roster.mainSkaters.back().player.name = "Judith Krause";
    f.roster.mainSkaters.back().contract.years = 1;
    f.roster.scratchedSkaters.push_back(Skater(2, LineupRole::Center, 60, 1000));
    f.roster.scratchedSkaters.back().player.name = "Anna Berg";
    // Three years become two in the count-down, so this player is still under contract when the
    // club lets him go a day later. That is what separates his mail from the expired one.
    f.roster.scratchedSkaters.back().contract.years = 3;
    DecrementAllContracts(f, 2030, 90);
    ASSERT_TRUE(ReleaseCrowdSurplus(f, "anaheim", 2, 2030, 91));

    std::vector<std::string> headlines;
    // Each mail is flattened into its headline and its items, indented by two spaces. One
    // comparison then checks the wording, the order and which item belongs to which headline.
    for (const MailLine& m : MailboxLines(f.transactions, "anaheim", {}, 2030, {}, -1, {}, INT32_MAX, nullptr)) {
        headlines.push_back(m.text);
        for (const std::string& item : m.items) headlines.push_back("  " + item);
    }
    const std::vector<std::string> expected = {
        "JUDITH KRAUSE (C) BECOMES A FREE AGENT", "  THEIR CONTRACT EXPIRED AND WAS NOT RENEWED.",
        std::string("  JUDITH KRAUSE: ") + kGoodbyes[1], "ANNA BERG (C) RELEASED",
        std::string("  ANNA BERG: ") + kGoodbyes[2]};
    EXPECT_EQ(headlines, expected);
}

TEST(ContractLookups, FindContractSearchesTheUsersClubFirst) {
    Franchise f = World();
    EXPECT_EQ(FindContract(f, 0), nullptr);
    // Key 8 is placed on two clubs on purpose. The salaries 111 and 222 show which one the search
    // reached first.
    f.clubRosters["boston"].mainSkaters.push_back(Skater(8, LineupRole::Center, 60, 111));
    f.roster.farmGoalies.push_back(Goaltender(8, 60, 222));
    ASSERT_NE(FindContract(f, 8), nullptr);
    EXPECT_EQ(FindContract(f, 8)->salary, 222);
    f.freeAgentPool.mainGoalies.push_back(Goaltender(9, 60, 333));
    ASSERT_NE(FindContract(f, 9), nullptr);
    // The pointer leads into the live roster, so writing through it changes the pool's own entry.
    FindContract(f, 9)->salary = 1;
    EXPECT_EQ(f.freeAgentPool.mainGoalies[0].contract.salary, 1);
    EXPECT_EQ(FindContract(f, 10), nullptr);
}

TEST(ContractLookups, ProSeasonIndexTakesInAppendedEntriesAndRebuildsAfterTheHistoryShrinks) {
    Franchise f = World();
    Contract pro;
    pro.firstSeason = 2027;
    Contract rights = pro;
    rights.type = 5;
    // Only the first record counts as professional. The second is a hold on rights, and the third
    // is a deal with a junior club. An unknown player answers with first season 0.
    f.contractHistory = {{1, 0, "boston", pro}, {2, 0, "boston", rights}, {3, 0, "barrie", pro}};
    ProSeasonIndex index(f);
    EXPECT_EQ(index.size(), 1u);
    EXPECT_EQ(index.FirstSeason(1), 2027);
    EXPECT_EQ(index.FirstSeason(3), 0);
    EXPECT_TRUE(HasProfessionalSeason(f, 1));
    EXPECT_FALSE(HasProfessionalSeason(f, 2));
    EXPECT_FALSE(HasProfessionalSeason(f, 3));

    Contract earlier = pro;
    // The new record for player 1 is older than the one already read, so Update must lower his
    // first season to 2025 and not keep the value it met first.
    earlier.firstSeason = 2025;
    f.contractHistory.push_back({1, 0, "abbotsford", earlier});
    f.contractHistory.push_back({5, 0, "abbotsford", pro});
    index.Update(f);
    EXPECT_EQ(index.size(), 2u);
    EXPECT_EQ(index.FirstSeason(1), 2025);

    // The history is now shorter than what the index has read. Reading on from the old position
    // would miss player 4 and keep players 1 and 5, so the index has to start over.
    f.contractHistory = {{4, 0, "abbotsford", pro}};
    index.Update(f);
    EXPECT_EQ(index.size(), 1u);
    EXPECT_EQ(index.count(4), 1u);
    EXPECT_EQ(index.count(1), 0u);
}

TEST(ContractLookups, AProSeasonScopeKeepsItsIndexAndTakesInContractsArchivedSinceTheLastQuestion) {
    Franchise f = World();
    Franchise other = World();
    Contract pro;
    pro.firstSeason = 2027;
    f.contractHistory = {{1, 0, "boston", pro}};
    other.contractHistory = {{7, 0, "boston", pro}};
    {
        // While the scope is open, questions about f go to one shared index. The caller's own
        // index is only a fallback, which is why it stays empty below.
        ProSeasonScope scope(f);
        ProSeasonIndex own;
        const ProSeasonIndex& first = UpToDateProSeasons(f, own);
        EXPECT_EQ(first.count(1), 1u);
        EXPECT_EQ(own.size(), 0u);  // the scope answered, not the caller's index

        // The contract is archived after the scope has answered once, so the next question must
        // first take in the new record.
        ArchiveContract(f, 2, "boston", pro);
        EXPECT_TRUE(HasProfessionalSeason(f, 2));  // the single question asks the scope too
        EXPECT_FALSE(HasProfessionalSeason(f, 7));
        EXPECT_TRUE(HasProfessionalSeason(other, 7));
        ProSeasonIndex again;
        const ProSeasonIndex& second = UpToDateProSeasons(f, again);
        // Comparing addresses proves that the same index was brought up to date and that no second
        // one was built.
        EXPECT_EQ(&second, &first);
        EXPECT_EQ(second.count(2), 1u);

        // Another franchise is not covered by the scope: the caller's own index answers for it.
        ProSeasonIndex otherOwn;
        const ProSeasonIndex& forOther = UpToDateProSeasons(other, otherOwn);
        EXPECT_EQ(&forOther, &otherOwn);
        EXPECT_EQ(forOther.count(7), 1u);
        EXPECT_EQ(forOther.count(1), 0u);
    }
    ProSeasonIndex after;
    // Once the scope has closed, the caller's own index answers again and reads both records
    // itself.
    EXPECT_EQ(&UpToDateProSeasons(f, after), &after);
    EXPECT_EQ(after.size(), 2u);
}

TEST(ContractLookups, AKeptProSeasonIndexFoldsAgainWhenRecordsBeforeItsLastWereDropped) {
    // The year end drops departed players' records and the next season
    // appends new ones: the history can be as long as when the index last
    // read it, or longer, and still no longer begin with what it read.
    Franchise f = World();
    Contract pro;
    pro.firstSeason = 2027;
    f.contractHistory = {{1, 10, "boston", pro}, {2, 11, "boston", pro}, {3, 12, "boston", pro}};
    ProSeasonIndex kept;
    {
        // The scope borrows an index that outlives it. After the block closes, the index still
        // holds what it has read and can serve a later scope.
        ProSeasonScope scope(f, kept);
        EXPECT_TRUE(HasProfessionalSeason(f, 1));
    }
    EXPECT_EQ(kept.size(), 3u);
    struct Case {
        const char* what;
        std::vector<ContractRecord> appended;
    };
    // Dropping one of three records and adding one gives three again, and adding two gives four. A
    // check of the length alone would accept both, although player 1 is gone.
    for (const Case& c : {Case{"as long", {{4, 13, "boston", pro}}},
                          Case{"longer", {{4, 13, "boston", pro}, {5, 14, "boston", pro}}}}) {
        Franchise later = f;
        later.contractHistory.erase(later.contractHistory.begin());
        later.contractHistory.insert(later.contractHistory.end(), c.appended.begin(), c.appended.end());
        // Each case works on copies, so both start from the same three records and f itself stays
        // unchanged for the last check.
        ProSeasonIndex index = kept;
        ProSeasonScope scope(later, index);
        EXPECT_FALSE(HasProfessionalSeason(later, 1)) << c.what;
        EXPECT_TRUE(HasProfessionalSeason(later, 3)) << c.what;
        EXPECT_TRUE(HasProfessionalSeason(later, 4)) << c.what;
        // Players 2 and 3 survive the drop, so the index holds those two and the appended ones.
        EXPECT_EQ(index.size(), c.appended.size() + 2) << c.what;
    }
    // Appended to only, the kept index takes in the new records alone.
    f.contractHistory.push_back({6, 15, "boston", pro});
    ProSeasonScope scope(f, kept);
    EXPECT_TRUE(HasProfessionalSeason(f, 6));
    EXPECT_EQ(kept.size(), 4u);
}

TEST(ContractLookups, CollegeYearsLeftAnswersTheSameWithTheGraduatedKeysTakenFirst) {
    Franchise f = World();
    f.alumni = {{2024, 1, "A One", "C", 22, AlumniReason::Graduated},
                {2024, 2, "B Two", "C", 21, AlumniReason::SignedAway}};
    f.collegeSeasons = {{2, 4}, {3, 3}, {4, 4}};
    // Only those who left as graduates are in the set. Player 2 is also among the alumni, but
    // signed away, so his four counted seasons are what rule him out.
    const auto graduated = GraduatedKeys(f);
    EXPECT_EQ(graduated, (std::unordered_set<uint64_t>{1}));
    struct Case {
        const char* league;
        uint64_t key;
        bool left;
    };
    const Case cases[] = {
        {"COLLEGE_TIER_1", 1, false},       // graduated
        {"COLLEGE_TIER_1", 2, false},       // four seasons counted, left for another reason
        {"COLLEGE_TIER_1", 3, true},        // three seasons
        {"WOMEN_COLLEGE_TIER_1", 4, false}, // four seasons
        {"COLLEGE_TIER_1", 5, true},        // none counted
        {"JUNIOR_TIER_1", 1, true},         // outside the college leagues
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.league) + " " + std::to_string(c.key));
        EXPECT_EQ(CollegeYearsLeft(f, c.league, c.key), c.left);
        // The set collected once must give the same answer as the search of the alumni on every
        // call.
        EXPECT_EQ(CollegeYearsLeft(f, c.league, c.key, graduated), c.left);
    }
}

TEST(ContractLookups, ProfessionalsMayNotJoinAmateurLeagues) {
    Franchise f = World();
    Contract none;
    // The last number bars a player by itself: 1 is enough for a junior league without any
    // contract, whereas the European league is not closed even at 5.
    EXPECT_TRUE(ProBarsAmateurLeague(f, "JUNIOR_TIER_1", 1, "boston", none, 1));
    EXPECT_FALSE(ProBarsAmateurLeague(f, "EURO", 1, "boston", none, 5));
    // With that number at 0 the contract decides. The same deal bars the player when boston holds
    // it but not when barrie does, because a junior club's contract is not professional.
    Contract lastYear;
    lastYear.id = 3;
    lastYear.years = 1;
    lastYear.firstSeason = 2029;
    EXPECT_TRUE(ProBarsAmateurLeague(f, "COLLEGE_TIER_1", 1, "boston", lastYear, 0));
    EXPECT_FALSE(ProBarsAmateurLeague(f, "COLLEGE_TIER_1", 1, "barrie", lastYear, 0));
    Contract hold = lastYear;
    hold.type = 5;
    EXPECT_FALSE(ProBarsAmateurLeague(f, "WOMEN_JUNIOR_TIER_1", 1, "boston", hold, 0));
    // The current hold bars nobody, but a professional contract in the history still does. The
    // answer changes from the line before by this record alone.
    f.contractHistory.push_back({1, 3, "boston", lastYear});
    EXPECT_TRUE(ProBarsAmateurLeague(f, "WOMEN_JUNIOR_TIER_1", 1, "boston", hold, 0));
    EXPECT_TRUE(ProBarsAmateurLeague(f, "WOMEN_COLLEGE_TIER_1", 1, 0));
    EXPECT_FALSE(ProBarsAmateurLeague(f, "WOMEN_COLLEGE_TIER_1", 2, 0));
    EXPECT_FALSE(ProBarsAmateurLeague(f, "TOP_LEAGUE", 2, 9));

    // The forms with an index answer the same.
    const ProSeasonIndex index(f);
    EXPECT_TRUE(ProBarsAmateurLeague(f, "WOMEN_JUNIOR_TIER_1", 1, "boston", hold, 0, index));
    EXPECT_FALSE(ProBarsAmateurLeague(f, "WOMEN_JUNIOR_TIER_1", 2, "boston", hold, 0, index));
    EXPECT_TRUE(ProBarsAmateurLeague(f, "COLLEGE_TIER_1", 2, "boston", lastYear, 0, index));
    EXPECT_TRUE(ProBarsAmateurLeague("WOMEN_COLLEGE_TIER_1", 1, 0, index));
    EXPECT_FALSE(ProBarsAmateurLeague("WOMEN_COLLEGE_TIER_1", 2, 0, index));
    EXPECT_TRUE(ProBarsAmateurLeague("JUNIOR_TIER_2", 2, 1, index));
    EXPECT_FALSE(ProBarsAmateurLeague("TOP_LEAGUE", 1, 9, index));
}
