// Contract offers to free agents: terms, salary, the season's point, the
// bonus, cap room and the deal a club makes.
#include <gtest/gtest.h>

#include <functional>

#include "franchise/market/contractOffer.h"
#include "franchise/market/gmArchetype.h"
#include "franchise/market/marketSalary.h"
#include "franchise/market/pendingOffers.h"
#include "marketTestWorld.h"

using namespace markettest;

namespace {

// Repeats the generator behind the offers so that a test can predict the first draw from a seed.
// Unsigned arithmetic wraps at 2^32, so no seed is out of range. Next(1) is 1015568748, the first
// draw of the worked example.
uint32_t Next(uint32_t x) { return x * 1664525u + 1013904223u; }

// Sets the scale and leaves the cap switch at its default. A test that wants the cap turns
// capEnabled on in its own copy.
LeagueFinances NoCap(int32_t scale = 100) {
    LeagueFinances f;
    f.salaryScale = scale;
    return f;
}

// Takes the seed by value, so the advance made by GenerateOffer stays in this copy and two calls
// with one seed see the same draws. The tests below rely on that when they change one input and
// compare the results.
ContractOffer Offer(int overall, int age, uint32_t seed, const LeagueFinances& finances, int gamesPlayed = 0,
                    int seasonGames = 0, bool entry = false, int64_t capRoom = 0,
                    GmArchetype archetype = GmArchetype::GoingForIt) {
    return GenerateOffer(overall, age, archetype, finances, capRoom, kYear, seed, 0, gamesPlayed, seasonGames, entry);
}

}  // namespace

TEST(ContractOffer, AWrittenExampleInItsDoubleGrouping) {
    uint32_t seed = 1;
    // Calls GenerateOffer directly because Offer would hide the advanced seed. The second draw
    // ends in 467, so the factor is 0.9934. Times 10846.875 that gives 10775.28, and the fraction
    // is dropped.
    const ContractOffer offer = GenerateOffer(75, 27, GmArchetype::GoingForIt, NoCap(150), 0, kYear, seed, 0, 0, 0, false);
    EXPECT_EQ(seed, 1586005467u);  // advanced twice
    EXPECT_EQ(offer.years, 3);     // 1015568748 mod 4 + 3
    EXPECT_EQ(offer.salary, 10775);  // (467 / 1000.0 x 0.2 + 0.9) x (1.625 x 6675)
    EXPECT_FALSE(offer.hasBonus);
    EXPECT_TRUE(offer.valid);
}

TEST(ContractOffer, TermsFollowAgeAndOverall) {
    for (uint32_t seed = 0; seed < 300; ++seed) {
        // The term needs the first draw alone. Seed 0 gives 1013904223, which makes 6, 6, 2 and 2
        // years in the order below. Overalls 84 and 85 bracket the step to longer terms, and at
        // age 30 even a 90 gets two years at most.
        const uint32_t r1 = Next(seed);
        EXPECT_EQ(Offer(85, 26, seed, NoCap()).years, static_cast<int>(r1 % 3 + 5)) << seed;
        EXPECT_EQ(Offer(84, 26, seed, NoCap()).years, static_cast<int>(r1 % 4 + 3)) << seed;
        EXPECT_EQ(Offer(70, 23, seed, NoCap()).years, static_cast<int>(r1 % 3 + 1)) << seed;
        EXPECT_EQ(Offer(90, 30, seed, NoCap()).years, static_cast<int>(r1 % 2 + 1)) << seed;
    }
}

TEST(ContractOffer, EntryLevelIsThreeYearsAtMostAThousandEvenLate) {
    for (uint32_t seed = 0; seed < 200; ++seed) {
        // Other offers shrink to one year from game 41 of 82, so 41 and 70 show that the
        // entry-level term wins over the late-season rule.
        for (int played : {0, 41, 70}) {
            const ContractOffer entry = Offer(70, 21, seed, NoCap(150), played, 82, true);
            EXPECT_EQ(entry.years, 3);
            EXPECT_LE(entry.salary, 1000);
            EXPECT_GT(entry.salary, 0);
        }
        // Without the rule (a farm club) the term is drawn.
        EXPECT_EQ(Offer(70, 21, seed, NoCap(150), 0, 82, false).years, static_cast<int>(Next(seed) % 3 + 1));
    }
}

TEST(ContractOffer, FromHalfTheSeasonOneYearCutByATenthPerTenGames) {
    for (uint32_t seed = 0; seed < 200; ++seed) {
        const ContractOffer early = Offer(78, 27, seed, NoCap());
        const ContractOffer before = Offer(78, 27, seed, NoCap(), 40, 82);
        // 41 games hold four full tens, so six tenths of the salary remain, while 40 games are
        // still short of half the season and change nothing.
        const ContractOffer half = Offer(78, 27, seed, NoCap(), 41, 82);
        const ContractOffer late = Offer(78, 27, seed, NoCap(), 95, 82);
        EXPECT_EQ(before.years, early.years);
        EXPECT_EQ(before.salary, early.salary);
        EXPECT_EQ(half.years, 1);
        // Multiplying before dividing matters for the rounding: 1005 gives 603 this way, but 600
        // if it were divided first.
        EXPECT_EQ(half.salary, 6 * early.salary / 10);
        EXPECT_EQ(late.salary, early.salary / 10);  // never below a tenth
    }
}

TEST(ContractOffer, YoungModestPlayersEarnABonus) {
    EXPECT_TRUE(Offer(67, 23, 5, NoCap()).hasBonus);
    EXPECT_FALSE(Offer(68, 23, 5, NoCap()).hasBonus);
    EXPECT_FALSE(Offer(67, 24, 5, NoCap()).hasBonus);
    // The bonus follows the drawn salary: 80 below 640, else an eighth.
    struct Case {
        // The two bonus rules meet at 640, whose eighth is exactly 80. An eighth of 639 would
        // round down to 79, so there the flat 80 applies. 800 lies clearly in the upper branch
        // with 100.
        int32_t salary, bonus, scale;
    } cases[] = {{639, 80, 100}, {640, 80, 100}, {800, 100, 110}};
    for (const Case& c : cases) {
        bool seen = false;
        for (uint32_t seed = 0; seed < 200000 && !seen; ++seed) {
            // The archetype is not the default here. In the worked example GoingForIt pays at
            // least 0.9 x 1.625 of the market, which on a market of 700 is already 1023 and above
            // each salary searched for.
            const ContractOffer o = Offer(60, 20, seed, NoCap(c.scale), 0, 0, false, 0, static_cast<GmArchetype>(9));
            if (o.salary != c.salary) continue;
            seen = true;
            EXPECT_TRUE(o.hasBonus);
            EXPECT_EQ(o.bonus, c.bonus) << c.salary;
        }
        // Without this check a salary that no seed draws would pass with nothing tested.
        EXPECT_TRUE(seen) << "no seed draws " << c.salary;
    }
}

TEST(ContractOffer, CapRoomEqualToTheMarketAmountIsEnough) {
    LeagueFinances capped = NoCap(150);
    capped.capEnabled = true;
    const int32_t market = MarketSalary(80, 150);  // 8550
    ASSERT_EQ(market, 8550);
    const ContractOffer exact = Offer(80, 27, 3, capped, 0, 0, false, market);
    EXPECT_TRUE(exact.valid);
    EXPECT_LE(exact.salary, market);  // lowered to the room
    // One unit short of the market amount voids the offer even though the drawn salary might have
    // been lowered to fit. The test is against the market value, not the draw.
    const ContractOffer short_ = Offer(80, 27, 3, capped, 0, 0, false, market - 1);
    EXPECT_FALSE(short_.valid);
    EXPECT_EQ(short_.salary, 0);
    EXPECT_FALSE(short_.hasBonus);
    EXPECT_EQ(short_.years, Offer(80, 27, 3, NoCap(150)).years);  // the term stays
    // Entry-level and late-season offers need only their own capped amount.
    EXPECT_TRUE(Offer(80, 21, 3, capped, 0, 82, true, 1000).valid);
    EXPECT_FALSE(Offer(80, 21, 3, capped, 0, 82, true, 999).valid);
    // 50 games take off five tenths, so the amount needed falls from 8550 to 4275, exactly the
    // room given.
    EXPECT_TRUE(Offer(80, 27, 3, capped, 50, 82, false, market / 2).valid);
}

TEST(ContractOffer, DamagedScalesAndRatingsStayInRange) {
    const ContractOffer big = Offer(2000000000, 27, 1, NoCap(2000000000));
    // The product lies far beyond 32 bits, so the salary must be clamped and not wrapped.
    EXPECT_EQ(big.salary, INT32_MAX);
    EXPECT_EQ(MarketSalary(-500, 100), 700);
    // MarketSalary itself lets a negative scale through with its sign. The offer built on it is
    // what stops at zero, as the next case shows.
    EXPECT_EQ(MarketSalary(100, -100), -10700);
    const ContractOffer negative = Offer(70, -40, 1, NoCap(-100));
    EXPECT_EQ(negative.salary, 0);
}

TEST(OfferedDeal, CapRoomAskingSalaryAndTheSameDrawForTheSameSituation) {
    Franchise f = MarketWorld();
    f.clubRosters["boston"].mainSkaters.push_back(testworld::Skater(50, LineupRole::Center, 60, 80000));
    f.qualifyingOffers[60] = {"boston", 5000};
    f.qualifyingOffers[61] = {"calgary", 9000};  // another club's offer does not count
    const Standings& table = f.season.standings;

    const OfferedDeal deal = OfferedDealFor(f, "boston", 70, 27, 1234, kYear, table, 0, 0, 0, false);
    // The cap of 95000 less the payroll and boston's own pending offer leaves 10000. The later
    // cases are measured against that room.
    EXPECT_EQ(deal.capRoom, 95000 - 80000 - 5000);
    EXPECT_EQ(deal.askingSalary, std::max(700, deal.salary));
    const OfferedDeal again = OfferedDealFor(f, "boston", 70, 27, 1234, kYear, table, 0, 0, 0, false);
    EXPECT_EQ(again.salary, deal.salary);
    EXPECT_EQ(again.years, deal.years);

    const OfferedDeal asked = OfferedDealFor(f, "boston", 70, 27, 1234, kYear, table, 12000, 0, 0, false);
    EXPECT_TRUE(asked.valid);
    EXPECT_EQ(asked.salary, 10000);  // lowered to the room
    // A requested salary below the floor is kept as the deal's salary, and only the asking salary
    // is raised to 700.
    const OfferedDeal modest = OfferedDealFor(f, "boston", 70, 27, 1234, kYear, table, 300, 0, 0, false);
    EXPECT_EQ(modest.salary, 300);
    EXPECT_EQ(modest.askingSalary, 700);

    // No league cap: no room to speak of.
    const OfferedDeal junior = OfferedDealFor(f, "barrie", 70, 27, 1234, kYear, table, 0, 0, 0, false);
    EXPECT_EQ(junior.capRoom, 0);
    EXPECT_TRUE(junior.valid);
    EXPECT_EQ(junior.askingSalary, std::max(10, junior.salary));
}

TEST(OfferedDeal, APendingOffersScopeTakesTheSameOffersOffTheRoomAsTheWalk) {
    // Inside a scope the room comes from a table of the offers by club; each
    // change of the offers (one added, one written over another, one taken
    // back, all cleared) must reach it.
    Franchise f = MarketWorld();
    f.clubRosters["boston"].mainSkaters.push_back(testworld::Skater(50, LineupRole::Center, 60, 80000));
    f.qualifyingOffers[60] = {"boston", 5000};
    f.qualifyingOffers[61] = {"calgary", 9000};
    const Standings& table = f.season.standings;
    // Captures by reference and asks anew on each call, so every step below is seen through the
    // same open scope.
    auto room = [&] { return OfferedDealFor(f, "boston", 70, 27, 1234, kYear, table, 0, 0, 0, false).capRoom; };
    const PendingOffersScope scope(f);
    struct Step {
        const char* what;
        std::function<void()> change;
        int64_t expected;
    };
    // The steps build on each other, and each expected room counts the changes before it. Writing
    // over key 61 leaves the number of offers as it was, and it is the one step that calls
    // NotePendingOffersChanged. The others change the number of entries.
    const Step steps[] = {
        {"as tendered", [] {}, 95000 - 80000 - 5000},
        {"one more", [&] { f.qualifyingOffers[62] = {"boston", 2000}; }, 95000 - 80000 - 7000},
        {"written over", [&] { f.qualifyingOffers[61] = {"boston", 1000}; NotePendingOffersChanged(f); },
         95000 - 80000 - 8000},
        {"taken back", [&] { f.qualifyingOffers.erase(60); }, 95000 - 80000 - 3000},
        {"cleared", [&] { f.qualifyingOffers.clear(); }, 95000 - 80000},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(room(), step.expected) << step.what;
    }
}
