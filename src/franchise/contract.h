// A player's contract and signing preference, and the arrival formula that
// writes one when a player comes into a league. Salaries are thousands a season.
#pragma once

#include <cstdint>
#include <string>

enum class ContractType : int32_t {
    EntryLevel = 0,
    Standard = 1,
    Veteran = 2,
    Emergency = 4,
    RightsOnly = 5,
};

struct Contract {
    int32_t id = 0;       // 0 none, -1 a rights-only hold, else from the franchise counter
    int32_t years = 0;    // seasons left, counting the current one
    int32_t salary = 0;   // thousands per season
    int32_t type = static_cast<int32_t>(ContractType::Standard);  // 0..5 as a save may hold them
    bool twoWay = false;  // pays minorSalary while the player stands on a farm list
    int32_t minorSalary = 0;
    // Kept, copied and saved with the contract. A free-agent signing writes
    // its signing bonus into the first two (amount, then whether there is
    // one); every other rule writes 0, and no rule reads them back.
    int32_t keptAmount = 0;
    bool keptFlag = false;
    bool keptFlag2 = false;
    int32_t firstSeason = 0;  // season year the contract began
    int32_t lastSeason = 0;   // firstSeason + years - 1 when made

    bool operator==(const Contract&) const = default;
};

// A signing preference 0..5, kept beside the contract.
using PlayerPreference = int32_t;

// A player has a contract when its id or its years are not 0.
inline bool HasContract(const Contract& c) { return c.id != 0 || c.years != 0; }
inline bool IsRightsOnly(const Contract& c) { return c.type == static_cast<int32_t>(ContractType::RightsOnly); }
inline bool IsEmergency(const Contract& c) { return c.type == static_cast<int32_t>(ContractType::Emergency); }

// A renewal agreed at the end of `endingSeason` runs from the season after it:
// `years` seasons counted from that one, so the year-end count-down leaves it
// whole (see `BeginsAfter`).
void WriteRenewalTerm(Contract& contract, int32_t endingSeason, int32_t years);

// The contract starts in the season after `season`, so closing `season` has
// not used up any of its years.
inline bool BeginsAfter(const Contract& c, int32_t season) {
    return int64_t{c.firstSeason} == int64_t{season} + 1;
}

enum class ArrivalResult : int32_t { Unchanged = 0, RightsOnly = 1, Professional = 2 };

// The contract a player gets on arriving in a league. A player who already
// holds a contract is left alone, except that a rights-only hold turns into a
// professional deal outside junior and college leagues (keeping the
// preference). `scale` is the league's salary scale in percent.
ArrivalResult MakeArrivalContract(Contract& contract, PlayerPreference& preference, uint64_t playerKey, int age,
                                  int overall, const std::string& league, bool entryLevelEligible, int32_t scale,
                                  int32_t season);
