// The arrival contract formula.
#include "franchise/contract.h"

#include <algorithm>

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

uint32_t Lcg(uint32_t x) { return x * 1664525u + 1013904223u; }

}  // namespace

ArrivalResult MakeArrivalContract(Contract& c, PlayerPreference& preference, uint64_t key, int age, int overall,
                                  const std::string& league, bool entryLevelEligible, int32_t scale,
                                  int32_t season) {
    const bool amateur = Contains(league, "JUNIOR") || Contains(league, "COLLEGE");
    const bool fresh = !HasContract(c);
    if (!fresh && !(IsRightsOnly(c) && !amateur)) return ArrivalResult::Unchanged;

    const uint32_t h = Lcg(static_cast<uint32_t>(key >> 32) ^ static_cast<uint32_t>(key));
    const bool college = StartsWith(league, "COLLEGE") || StartsWith(league, "WOMEN_COLLEGE");
    enum class Kind { Rights, Entry, Standard, Veteran } kind;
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
            next.years = std::max(1, 23 - age);
            next.type = static_cast<int32_t>(ContractType::RightsOnly);
            break;
        case Kind::Entry:
            next.years = static_cast<int32_t>(h % 3 + 1);
            next.salary = static_cast<int32_t>(std::max<int64_t>(750, 4LL * overall + 510) * s / 100);
            next.type = static_cast<int32_t>(ContractType::EntryLevel);
            next.twoWay = true;
            next.minorSalary = std::max(80, overall + 20);
            break;
        case Kind::Standard:
            if (age <= 23) {
                next.years = static_cast<int32_t>(h % 3 + 1);
            } else if (age <= 29) {
                next.years = static_cast<int32_t>((h & 3u) + 3);
            } else {
                next.years = static_cast<int32_t>((h & 1u) + 1);
            }
            next.salary = static_cast<int32_t>(std::max<int64_t>(700, 200LL * overall - 12000) * s / 100);
            next.type = static_cast<int32_t>(ContractType::Standard);
            break;
        case Kind::Veteran:
            next.years = static_cast<int32_t>((h & 1u) + 1);
            next.salary = static_cast<int32_t>(std::max<int64_t>(700, 10LL * overall + 100) * s / 100);
            next.type = static_cast<int32_t>(ContractType::Veteran);
            break;
    }
    next.firstSeason = season;
    next.lastSeason = season + next.years - 1;
    c = next;
    if (kind == Kind::Rights) {
        preference = static_cast<PlayerPreference>(h % 6);
        return ArrivalResult::RightsOnly;
    }
    if (fresh) preference = static_cast<PlayerPreference>(Lcg(h) % 6);
    return ArrivalResult::Professional;
}
