// Contracts in their last season before the yearly count-down ends them:
// the computer clubs of the two top leagues renewing their good veterans as
// far as their cap room allows, and the list of the user organisation's
// expiring players with what each asks, for the re-sign and qualify prompts.
// Salaries are thousands a season.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/salaryCap.h"

struct AffiliationMap;
struct Franchise;

// Renews the expiring veterans (overall at the league's regular bar or
// above) of each listed computer club of TOP_LEAGUE or WOMEN_TOP_LEAGUE,
// best first, while the room lasts; `season` is the new contracts' first
// season. Returns how many were renewed.
int AiResignVeterans(Franchise& franchise, const std::vector<std::string>& clubs, int32_t season,
                     CapSwitch capSwitch);

struct ExpiringEntry {
    uint64_t key = 0;
    std::string name;
    std::string position;  // "LW" .. "RD", "" for another index, "G" for goalies
    int32_t age = 0;
    bool goalie = false;
    int32_t status = 0;  // 0 no free-agent status, 1 restricted, 2 unrestricted
    int32_t salary = 0;  // of the expiring contract
    int32_t askedYears = 0;
    int32_t askedSalary = 0;
    std::string club;  // the farm club he plays for; "" on the user's own roster
    int32_t overall = 0;
    bool inMinors = false;
    int32_t minorsCharge = 0;     // what the present contract costs against the cap in the minors
    int32_t newMinorsCharge = 0;  // what the asked contract would cost there
    bool affiliateRights = false;  // the user club's second-tier affiliate holds his rights
    int32_t lock = 0;  // 0 may be renewed; 1 a top-league club holds his rights; 2 on loan to the user's club
};

// The user organisation's players with exactly one contract year left: its
// own roster, then its players on farm clubs. Empty outside the professional
// leagues and the two European ones.
std::vector<ExpiringEntry> CollectExpiring(const Franchise& franchise, const AffiliationMap& affiliations);

// What the entry's present contract costs the user's cap payroll: in the
// minors only his minors charge.
int64_t PresentCapCost(const ExpiringEntry& entry);
// The payroll every screen of the year end shows: the user club's cap
// payroll with the contracts that run out this year gone, those of
// `expiring` (the organisation's list, as CollectExpiring gives it). Once
// the year's contracts are counted down none is left to run out and the
// list is not read. What a screen holds or targets is named beside it.
int64_t YearEndPayroll(const Franchise& franchise, const std::vector<ExpiringEntry>& expiring);
int64_t YearEndPayroll(const Franchise& franchise, const AffiliationMap& affiliations);

// The entry rule for one player; false (entry untouched) unless his contract
// has exactly one year left.
bool ExpiringEntryFor(const Franchise& franchise, const FranchisePlayer& skater, ExpiringEntry& entry);
bool ExpiringEntryFor(const Franchise& franchise, const FranchiseGoalie& goalie, ExpiringEntry& entry);

// (farm club, rights holder, skater or null, goalie or null)
using OrgMinorsVisitor = std::function<void(const std::string& farmClub, const std::string& holder,
                                            const FranchisePlayer* skater, const FranchiseGoalie* goalie)>;
// Every player whose rights the user's club or its second-tier affiliate
// holds, on the farm-league clubs of the world (club-id order, then roster order).
void ForEachOrgPlayerInTheMinors(const Franchise& franchise, const AffiliationMap& affiliations,
                                 const OrgMinorsVisitor& visit);
