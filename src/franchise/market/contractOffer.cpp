// Contract offers to free agents.
#include "franchise/market/contractOffer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/market/marketSalary.h"
#include "franchise/market/pendingOffers.h"
#include "franchise/rosterLookups.h"
#include "franchise/salaryCap.h"

namespace {

// Unsigned arithmetic wraps at 32 bits, so the same seed gives the same draws on every platform.
uint32_t Next(uint32_t x) { return x * 1664525u + 1013904223u; }

int32_t ToInt(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Truncation toward zero of a double that may lie outside the int range.
int32_t TruncateToInt(double v) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it and for
    // values outside the int range.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The late-season cut: a tenth of the amount per ten games played, down to a tenth.
int32_t LateSeasonCut(int32_t amount, int gamesPlayed) {
    // 45 games leave 10 - 4 = 6 tenths, so 1000 becomes 600; from 90 games on one tenth remains.
    // The 64-bit tenths widen the product, so a large amount cannot overflow it.
    const int64_t tenths = 10 - std::min(gamesPlayed / 10, 9);
    return ToInt(tenths * amount / 10);
}

int64_t SaturatingSub(int64_t a, int64_t b) {
    // The bound is tested before subtracting, since signed overflow is undefined; the sign of b
    // ensures that the test itself cannot overflow.
    if (b > 0 && a < INT64_MIN + b) return INT64_MIN;
    if (b < 0 && a > INT64_MAX + b) return INT64_MAX;
    return a - b;
}

}  // namespace

ContractOffer GenerateOffer(int overall, int age, GmArchetype archetype, const LeagueFinances& finances,
                            int64_t capRoom, int /*seasonYear*/, uint32_t& seed, int /*seasonsUnsigned*/,
                            int gamesPlayed, int seasonGames, bool entryLevelRule) {
    ContractOffer offer;
    const double factor = GmOfferFactor(archetype);
    const uint32_t r1 = Next(seed);
    seed = r1;
    // The half rounds down, and a season length of zero never counts as late.
    const bool late = seasonGames > 0 && gamesPlayed >= seasonGames / 2;
    const bool entry = entryLevelRule && age < 23;

    if (age <= 23) {
        offer.years = static_cast<int32_t>(r1 % 3 + 1);
    } else if (age <= 29) {
        // Terms run three to six years up to overall 84 and five to seven above it.
        offer.years = overall <= 84 ? static_cast<int32_t>(r1 % 4 + 3) : static_cast<int32_t>(r1 % 3 + 5);
    } else {
        offer.years = static_cast<int32_t>(r1 % 2 + 1);
    }
    if (late) offer.years = 1;
    // Set after the late-season term, so an entry-level deal keeps its three years even late in
    // the season.
    if (entry) offer.years = 3;

    const uint32_t r2 = Next(r1);
    // Stored before any return, so a refused offer moves the caller's seed by two draws as well.
    seed = r2;
    const int32_t market = MarketSalary(overall, finances.salaryScale);
    // The draw scales the pay from 0.9 to just under 1.1: a remainder of 500 gives exactly 1.0.
    offer.salary = TruncateToInt(((r2 % 1000) / 1000.0 * 0.2 + 0.9) * (factor * static_cast<double>(market)));

    const bool lateCut = !entry && late && gamesPlayed > 9;
    if (entry) {
        offer.salary = std::min(offer.salary, 1000);
    } else if (lateCut) {
        offer.salary = LateSeasonCut(offer.salary, gamesPlayed);
    }

    if (age <= 23 && overall <= 67) {
        offer.hasBonus = true;
        // Taken from the salary after the cuts above. The floor meets the eighth at 640, where
        // both give 80.
        offer.bonus = offer.salary < 640 ? 80 : offer.salary / 8;
    }

    if (finances.capEnabled) {
        // The room is tested against the market rate, not the drawn salary. With a market of 2000
        // and a draw of 2150, room of 2050 lowers the offer to 2050, while room of 1990 refuses
        // it.
        int32_t needed = market;
        if (entry) {
            needed = std::min(needed, 1000);
        } else if (lateCut) {
            needed = LateSeasonCut(needed, gamesPlayed);
        }
        if (capRoom < needed) {
            offer.valid = false;
            offer.salary = 0;
            offer.bonus = 0;
            offer.hasBonus = false;
            return offer;
        }
        if (capRoom < offer.salary) offer.salary = ToInt(capRoom);
    }

    if (offer.salary < 0) offer.salary = 0;
    // The cap may have lowered the salary since the bonus was set, and the floor of 80 can exceed
    // a very small salary.
    if (offer.hasBonus && offer.bonus > offer.salary) offer.bonus = offer.salary;
    return offer;
}

OfferedDeal OfferedDealFor(const Franchise& f, const std::string& club, int overall, int age, uint64_t key, int year,
                           const Standings& standings, int askingSalary, int gamesPlayed, int seasonGames,
                           bool entryLevelRule, const BuriedMinors* buried) {
    const std::string league = LeagueForTeam(club);
    const LeagueFinances finances = LeagueFinancesFor(f, league);

    int64_t capRoom = 0;
    if (finances.capEnabled && RosterForClub(f, club)) {
        capRoom = SaturatingSub(finances.capCeiling, buried ? CapPayrollFor(f, club, *buried) : CapPayrollFor(f, club));
        std::vector<int32_t> own;
        // Offers still pending count as spent, so the same room is not promised twice.
        for (const int32_t salary : PendingOfferSalaries(f, club, own)) capRoom = SaturatingSub(capRoom, salary);
    }

    const uint32_t low = static_cast<uint32_t>(key);
    const GmArchetype archetype = ArchetypeForClub(standings, club, low);
    uint32_t seed = low;
    const auto since = f.freeAgentSince.find(key);
    const int unsignedSeasons = since == f.freeAgentSince.end() ? 0 : ToInt(int64_t{year} - since->second);
    OfferedDeal deal;
    // Fills only the base part of the deal; the room and asking salary are set separately.
    static_cast<ContractOffer&>(deal) = GenerateOffer(overall, age, archetype, finances, capRoom, year, seed,
                                                      unsignedSeasons, gamesPlayed, seasonGames, entryLevelRule);
    deal.capRoom = capRoom;

    if (askingSalary > 0) {
        // After a refusal the term drawn still stands, but the bonus is gone.
        deal.salary = askingSalary;
        if (finances.capEnabled && capRoom < deal.salary) deal.salary = ToInt(capRoom);
        deal.valid = true;
        if (deal.hasBonus && deal.bonus > deal.salary) deal.bonus = deal.salary;
    }
    deal.askingSalary = std::max(MinContractSalaryFor(league, finances), deal.salary);
    return deal;
}
