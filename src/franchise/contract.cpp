// The arrival contract formula.
#include "franchise/contract.h"

#include <algorithm>
#include <cstdint>

#include "league/leagueRules.h"

namespace {

// Works out contract terms from a player's age, rating and key. MakeArrivalContract picks a kind
// of deal, fills a new Contract and only then replaces the caller's, while WriteRenewalTerm
// changes just the term fields of an existing one. The varying parts come from this unsigned,
// wrapping step over the key, so the same key and inputs give the same result.
uint32_t Lcg(uint32_t x) { return x * 1664525u + 1013904223u; }

// base x scale / 100, truncated; a rating or scale from a damaged save gives
// the nearest int salary instead of an overflow.
int32_t ScaledSalary(int64_t base, int64_t scale) {
    // The division tests the product before it is made. The callers' bases are at least 700, so
    // the scale's sign decides which end is returned.
    if (scale != 0 && (base > INT64_MAX / (scale < 0 ? -scale : scale))) return scale > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<int32_t>(std::clamp<int64_t>(base * scale / 100, INT32_MIN, INT32_MAX));
}

}  // namespace

ArrivalResult MakeArrivalContract(Contract& c, PlayerPreference& preference, uint64_t key, int age, int overall,
                                  const std::string& league, bool entryLevelEligible, int32_t scale,
                                  int32_t season) {
    const bool amateur = LeagueIsAmateur(league);
    const bool fresh = !HasContract(c);
    // Going on takes either no contract at all or a rights-only hold in a professional league.
    if (!fresh && !(IsRightsOnly(c) && !amateur)) return ArrivalResult::Unchanged;

    const uint32_t h = Lcg(static_cast<uint32_t>(key >> 32) ^ static_cast<uint32_t>(key));
    const bool college = IsCollegeLeague(league);
    enum class Kind { Rights, Entry, Standard, Veteran } kind;
    // College players get rights at any age; other amateurs over 22 fall through to Standard or
    // Veteran terms.
    if (amateur && (college || age <= 22)) {
        kind = Kind::Rights;
    } else if (!amateur && age <= 22 && entryLevelEligible) {
        kind = Kind::Entry;
    } else {
        kind = age <= 32 ? Kind::Standard : Kind::Veteran;
    }

    Contract next;  // every field 0 apart from what each kind sets
    next.type = 0;
    const int64_t s = scale;
    switch (kind) {
        case Kind::Rights:
            next.id = -1;
            // Rights run through age 22: 18 gives 5 years, and 22 or older gives 1.
            next.years = static_cast<int32_t>(std::clamp<int64_t>(23 - int64_t{age}, 1, INT32_MAX));
            next.type = static_cast<int32_t>(ContractType::RightsOnly);
            break;
        case Kind::Entry:
            next.years = static_cast<int32_t>(h % 3 + 1);
            // An overall of 80 gives 830 before scaling; at 60 or below the floor of 750 applies.
            next.salary = ScaledSalary(std::max<int64_t>(750, 4LL * overall + 510), s);
            next.type = static_cast<int32_t>(ContractType::EntryLevel);
            next.twoWay = true;
            next.minorSalary = static_cast<int32_t>(std::min<int64_t>(INT32_MAX, std::max<int64_t>(80, int64_t{overall} + 20)));
            break;
        case Kind::Standard:
            if (age <= 23) {
                next.years = static_cast<int32_t>(h % 3 + 1);
            } else if (age <= 29) {
                // Gives 3 to 6 years.
                next.years = static_cast<int32_t>((h & 3u) + 3);
            } else {
                next.years = static_cast<int32_t>((h & 1u) + 1);
            }
            // An overall of 70 gives 2000; 63 would give 600 and is lifted to 700.
            next.salary = ScaledSalary(std::max<int64_t>(700, 200LL * overall - 12000), s);
            next.type = static_cast<int32_t>(ContractType::Standard);
            break;
        case Kind::Veteran:
            next.years = static_cast<int32_t>((h & 1u) + 1);
            next.salary = ScaledSalary(std::max<int64_t>(700, 10LL * overall + 100), s);
            next.type = static_cast<int32_t>(ContractType::Veteran);
            break;
    }
    next.firstSeason = season;
    // Widened: a season or age read from a damaged save must not overflow.
    next.lastSeason = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(season) + next.years - 1, INT32_MIN, INT32_MAX));
    c = next;
    if (kind == Kind::Rights) {
        preference = static_cast<PlayerPreference>(h % 6);
        return ArrivalResult::RightsOnly;
    }
    // A second step keeps the preference from being read off the same value as the contract
    // length.
    if (fresh) preference = static_cast<PlayerPreference>(Lcg(h) % 6);
    return ArrivalResult::Professional;
}

void WriteRenewalTerm(Contract& contract, int32_t endingSeason, int32_t years) {
    const int64_t first = int64_t{endingSeason} + 1;
    // Ending season 2025 with 3 years gives 2026 to 2028.
    contract.years = years;
    contract.firstSeason = static_cast<int32_t>(std::clamp<int64_t>(first, INT32_MIN, INT32_MAX));
    contract.lastSeason = static_cast<int32_t>(std::clamp<int64_t>(first + years - 1, INT32_MIN, INT32_MAX));
}
