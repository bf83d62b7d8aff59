// The signing gate: each refusal by its case and sentence, in the written
// order, and the contract it writes for each kind of club.
#include <gtest/gtest.h>

#include <functional>

#include "franchise/franchiseLog.h"
#include "franchise/market/signingGate.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Skater;

namespace {

// Each test puts a signing question to PrepareSigning and checks the yes or no, the sentence given
// with a refusal and the contract written with a yes. Ask holds the question, and its defaults
// describe a player whom boston can sign in the unchanged market world, so a case sets only what
// it is about. Gate turns an Ask into the call. A successful signing may use up the franchise's
// next contract id, so most cases start from a new MarketWorld, and the one test that reuses its
// franchise counts the ids used.
struct Ask {
    std::string club = "boston";
    int overall = 70;
    int age = 27;
    uint64_t key = 1;
    bool emergency = false;
    int asking = 0;
    const Contract* previous = nullptr;
};

// The standings are worked out from the franchise at the time of the call, for the league of the
// club that asks, so a setup must finish its changes first. The result comes back in c on a yes
// and in message on a no.
bool Gate(Franchise& f, const Ask& a, Contract& c, std::string& message) {
    return PrepareSigning(f, a.club, a.overall, a.age, a.key, kYear, StandingsForLeague(f, LeagueForTeam(a.club)), c,
                          message, a.emergency, a.asking, 0, 0, a.previous);
}

// The setup may change the world, the question or both, and it runs before the franchise is
// recorded, so its own edits do not count as changes made by the gate.
struct RefusalCase {
    const char* sentence;
    std::function<void(Franchise&, Ask&)> setup;
};

}  // namespace

TEST(SigningGate, EachRefusalHasItsSentenceAndChangesNothing) {
    const RefusalCase cases[] = {
        {"That club is not in this league.", [](Franchise&, Ask& a) { a.club = "calgary"; }},
        {"The roster is full.",
         [](Franchise& f, Ask& a) {
             a.club = "moscow";
             // Keys 100 to 125 add 26 skaters, enough to fill the club, and stay clear of key 1,
             // the player being signed.
             for (uint64_t k = 100; k < 126; ++k) f.clubRosters["moscow"].mainSkaters.push_back(Skater(k));
         }},
        {"That league does not take players of their age.",
         [](Franchise&, Ask& a) {
             a.club = "barrie";
             a.age = 22;
         }},
        // The junior band ends at 21, so a 23-year-old never reaches the
        // priced junior contract.
        {"That league does not take players of their age.",
         [](Franchise&, Ask& a) {
             a.club = "barrie";
             a.age = 23;
         }},
        {"That league does not take players of their age.",
         [](Franchise&, Ask& a) {
             a.club = "torontocis";  // Canadian colleges take 20 to 24
             a.age = 19;
         }},
        {"Another club holds a qualifying offer on them.",
         [](Franchise& f, Ask& a) {
             a.club = "abbotsford";
             // The offer is filed under the player's key 1 and belongs to boston, while abbotsford
             // is asking; it is the difference between the two clubs that refuses.
             f.qualifyingOffers[1] = {"boston", 900};
         }},
        {"They have used their four years of college eligibility.",
         [](Franchise& f, Ask& a) {
             a.club = "coloradosprings";
             a.age = 21;
             f.collegeSeasons[1] = 4;
         }},
        {"They have used their four years of college eligibility.",
         [](Franchise& f, Ask& a) {
             a.club = "coloradosprings";
             a.age = 21;
             // The season count is left unset here: a graduation record for the same player must
             // be enough by itself to give the same refusal.
             f.alumni.push_back({kYear - 1, 1, "Skater 1", "C", 21, AlumniReason::Graduated});
         }},
        {"They have played a professional season.",
         [](Franchise& f, Ask& a) {
             a.club = "barrie";
             a.age = 19;
             FranchisePlayer p = Aged(1, 19);
             p.proGames = 2;
             f.clubRosters["tokyo"].mainSkaters.push_back(p);
         }},
        {"They have played a professional season.",
         [](Franchise& f, Ask& a) {
             a.club = "barrie";
             a.age = 19;
             // The player is on no roster in this setup. The paid contract at abbotsford in the
             // history is what shows the professional past.
             f.contractHistory.push_back({1, 5, "abbotsford", Paid(5, 300)});
         }},
        {"No cap room for even a minimum contract.",
         [](Franchise& f, Ask&) {
             // Against a cap of 95000 this payroll leaves 699, one less than the minimum contract
             // of 700. The next case leaves exactly 700 and so gets past this check to the market
             // rate.
             f.clubRosters["boston"].mainSkaters.push_back(Skater(50, LineupRole::Center, 60, 94301));
         }},
        {"No cap room to pay them their market rate.",
         [](Franchise& f, Ask&) {
             // Room 700: a minimum contract fits, the market rate (4800) does not.
             f.clubRosters["boston"].mainSkaters.push_back(Skater(50, LineupRole::Center, 60, 94300));
         }},
        {"They will not sign for less than their last deal.",
         [](Franchise& f, Ask&) {
             // The question carries no previous deal here, so the gate has to find the old
             // contract itself, through the player's entry in the free agent pool.
             FranchisePlayer p = Aged(1, 27);
             p.contract = Paid(9, 20000);
             f.freeAgentPool.mainSkaters.push_back(p);
         }},
    };
    for (const RefusalCase& c : cases) {
        Franchise f = MarketWorld();
        Ask ask;
        c.setup(f, ask);
        const std::string before = SaveText(f);
        // The contract starts out with recognisable content, so a gate that cleared or half filled
        // it before refusing would be noticed.
        Contract contract = Paid(77, 1);
        const Contract untouched = contract;
        std::string message;
        EXPECT_FALSE(Gate(f, ask, contract, message)) << c.sentence;
        EXPECT_EQ(message, c.sentence);
        EXPECT_EQ(contract, untouched) << c.sentence;
        // Comparing the saved text covers the saved franchise as a whole, not just the parts a
        // setup touched.
        EXPECT_EQ(SaveText(f), before) << c.sentence;
    }
}

TEST(SigningGate, ChecksRunInTheWrittenOrder) {
    // Both a full roster and a bad age: the roster is asked first.
    Franchise f = MarketWorld();
    for (uint64_t k = 100; k < 126; ++k) f.clubRosters["barrie"].mainSkaters.push_back(Skater(k));
    Ask ask;
    ask.club = "barrie";
    // Age 30 would be refused at barrie by itself, as 22 is above, so the sentence shows which
    // check came first.
    ask.age = 30;
    Contract c;
    std::string message;
    EXPECT_FALSE(Gate(f, ask, c, message));
    EXPECT_EQ(message, "The roster is full.");
}

TEST(SigningGate, RightsOnlyHoldsTakeNoContractId) {
    struct Case {
        const char* club;
        int age;
        int32_t years;
    } cases[] = {{"coloradosprings", 19, 4}, {"coloradosprings", 24, 1}, {"barrie", 20, 3}, {"barrie", 16, 7}};
    for (const Case& c : cases) {
        Franchise f = MarketWorld();
        f.nextContractId = 40;
        Ask ask;
        ask.club = c.club;
        ask.age = c.age;
        Contract contract;
        std::string message;
        ASSERT_TRUE(Gate(f, ask, contract, message)) << message;
        EXPECT_EQ(contract.id, -1);
        EXPECT_EQ(contract.type, 5);
        EXPECT_EQ(contract.salary, 0);
        EXPECT_EQ(contract.years, c.years) << c.club << " " << c.age;
        EXPECT_EQ(contract.firstSeason, kYear);
        EXPECT_EQ(contract.lastSeason, kYear + c.years - 1);
        EXPECT_FALSE(contract.keptFlag);
        // A hold has the id -1 and leaves the counter at 40, so the next real contract still gets
        // that number.
        EXPECT_EQ(f.nextContractId, 40);
    }
}

TEST(SigningGate, EmergencyDealsAreOneSeasonAtMostTenTimesTheScale) {
    Franchise f = MarketWorld();
    f.nextContractId = 40;
    // The payroll equals the cap, which would refuse an ordinary signing; emergency deals must
    // pass without room.
    f.clubRosters["boston"].mainSkaters.push_back(Skater(50, LineupRole::Center, 60, 95000));  // no room at all
    Ask ask;
    ask.emergency = true;
    // The salary rises with the overall rating up to a ceiling: 60 gives 1050, 62 already gives
    // 1500, and 90 gives no more than that.
    for (const auto& [overall, salary] : {std::pair{60, 1050}, std::pair{62, 1500}, std::pair{90, 1500}}) {
        ask.overall = overall;
        Contract c;
        std::string message;
        ASSERT_TRUE(Gate(f, ask, c, message)) << message;
        EXPECT_EQ(c.type, 4);
        EXPECT_EQ(c.years, 1);
        EXPECT_EQ(c.salary, salary) << overall;
        EXPECT_EQ(c.firstSeason, kYear);
        EXPECT_EQ(c.lastSeason, kYear);
    }
    // Unlike rights-only holds, emergency deals take a contract id: three signings on the same
    // franchise move the counter from 40 to 43.
    EXPECT_EQ(f.nextContractId, 43);
    // A lower league's emergency deal is never below its minimum of 10.
    LeagueFinances& farm = SeedLeagueFinances(f, "FARM_LEAGUE_TIER_1");
    // With a scale of 0, ten times the scale is 0 as well, so only the minimum can produce the 10
    // expected below. The question is still an emergency one, with the rating of 90 left from the
    // loop.
    farm.salaryScale = 0;
    ask.club = "abbotsford";
    Contract c;
    std::string message;
    ASSERT_TRUE(Gate(f, ask, c, message));
    EXPECT_EQ(c.salary, 10);
}

TEST(SigningGate, TheContractTypeFollowsAgeAndDraftedRights) {
    struct Case {
        const char* club;
        int age;
        int32_t draftYear;  // of the first rights record; -1 none
        int32_t type;
    } cases[] = {{"boston", 33, -1, 2}, {"boston", 32, -1, 1}, {"boston", 23, -1, 1},  {"boston", 22, 2029, 0},
                 {"boston", 22, 0, 1},  {"boston", 22, -1, 1}, {"abbotsford", 22, 2029, 1}};
    for (const Case& c : cases) {
        Franchise f = MarketWorld();
        f.nextContractId = 40;
        // The record names boston in each case that has one, also when abbotsford signs. A draft
        // year of 0 still adds a record, but the signing gets type 1 like one without a record;
        // only boston's case with 2029 gives type 0.
        if (c.draftYear >= 0) f.draftRights.push_back({1, "boston", c.draftYear, 1, 1});
        Ask ask;
        ask.club = c.club;
        ask.age = c.age;
        Contract contract;
        std::string message;
        ASSERT_TRUE(Gate(f, ask, contract, message)) << message;
        EXPECT_EQ(contract.type, c.type) << c.club << " " << c.age;
        EXPECT_EQ(contract.id, 40);
        EXPECT_EQ(f.nextContractId, 41);
        EXPECT_EQ(contract.lastSeason, kYear + contract.years - 1);
    }
}

TEST(SigningGate, TheBonusRidesInTheContract) {
    Franchise f = MarketWorld();
    Ask ask;
    ask.age = 21;
    ask.overall = 65;
    Contract c;
    std::string message;
    ASSERT_TRUE(Gate(f, ask, c, message));
    EXPECT_TRUE(c.keptFlag);
    EXPECT_GT(c.keptAmount, 0);
    // The kept amount is part of the salary and not paid on top of it, so it may not exceed the
    // salary.
    EXPECT_LE(c.keptAmount, c.salary);
    EXPECT_EQ(c.type, 1);
}

TEST(SigningGate, AnOldDealBlocksOnlyWhileItIsAnOrdinaryRunningOne) {
    struct Case {
        const char* what;
        Contract previous;
        bool refused;
    } cases[] = {
        {"a running deal paying more", Paid(9, 50000), true},
        {"an emergency deal", [] { Contract c = Paid(9, 50000); c.type = 4; return c; }(), false},
        {"a rights-only hold", [] { Contract c = Paid(-1, 50000); c.type = 5; return c; }(), false},
        {"an expired deal", Paid(9, 50000, 0), false},
        {"a deal without id", Paid(0, 50000), false},
        {"a running deal paying less", Paid(9, 700), false},
    };
    for (const Case& c : cases) {
        Franchise f = MarketWorld();
        Ask ask;
        // The gate gets a pointer to the deal inside the case table, which outlives the call. The
        // player's market salary is 4800, so a running deal of 50000 blocks and one of 700 does
        // not.
        ask.previous = &c.previous;
        Contract out;
        std::string message;
        EXPECT_EQ(!Gate(f, ask, out, message), c.refused) << c.what;
        if (c.refused) {
            EXPECT_EQ(message, "They will not sign for less than their last deal.");
        }
    }
}

TEST(SigningGate, RoomEqualToTheMarketAmountIsEnoughOneLessIsNot) {
    // A 27-year-old of 70 at boston: a market salary of 4800 at the top league's scale.
    for (int32_t payroll : {95000 - 4800, 95000 - 4799}) {
        Franchise f = MarketWorld();
        // The first payroll is 90200 and leaves exactly 4800; the second is 90201 and leaves 4799.
        // The minimum of 700 fits in both, so only the market check can tell them apart.
        f.clubRosters["boston"].mainSkaters.push_back(Skater(50, LineupRole::Center, 60, payroll));
        Contract c;
        std::string message;
        const bool signs = Gate(f, Ask{}, c, message);
        EXPECT_EQ(signs, payroll == 95000 - 4800) << payroll;
        if (signs) {
            EXPECT_GT(c.salary, 0);
            // The market amount decides whether there is room, but the salary written may be
            // lower, so only its upper limit is checked.
            EXPECT_LE(c.salary, 4800);
        } else {
            EXPECT_EQ(message, "No cap room to pay them their market rate.");
        }
    }
}
