// Bringing a franchise read from an older save up to the current rules. The
// franchise reader runs LoadSteps on its scratch franchise, with the format
// version the file declared, before the caller gets it: each step runs only
// for the versions that predate its rule, and the repairs of every load
// (franchiseRepairs.h) come last. The single steps are here for the tests.
#pragma once

#include <cstdint>
#include <string>

struct Franchise;
struct FranchiseRoster;

// The leagues whose salaries were put on their own scale in version 19: the
// four farm tiers, "EURO" and "WOMEN_EURO".
bool NewlyScaledInV19(const std::string& league);

// Right-handed skaters of the main, scratched and farm lists playing left
// defence move to right defence.
void UpgradeRightHandedDefence(FranchiseRoster& roster);
// In a newly scaled league, every salary above 0 becomes salary x the
// league's built-in scale / 100, at least 10.
void UpgradeFarmSalaryScale(FranchiseRoster& roster, const std::string& league);
// In a league whose code contains "JUNIOR" or "COLLEGE": a player under 23
// whose contract is not rights-only and whose salary is not above the amateur
// rate (max(750, overall x 4 + 510) x the built-in scale / 100) gets a
// rights-only hold of 23 - age years from `year`.
void UpgradeAmateurContractsToRights(FranchiseRoster& roster, const std::string& league, int32_t year);
// When the league's built-in rules have a cap and the club's cap payroll is
// above the built-in ceiling, every salary above 0 is cut by the factor
// ceiling x 80 / payroll (percent), not below the league's minimum salary:
// the payroll ends near 80 % of the ceiling. `roster` is the club's own.
void UpgradeCapPayrollSqueeze(const Franchise& franchise, FranchiseRoster& roster, const std::string& club,
                              const std::string& league);
// Rights that did not come from a draft are dropped unless their holder plays
// in a top or farm league, or in no league the club table knows.
void FilterUndraftedRights(Franchise& franchise);
// Outside junior and college leagues (and not for an unknown league), every
// rights-only hold becomes the arrival contract of the league at its
// built-in scale, from `year`.
void UpgradeRightsOnlyToArrival(FranchiseRoster& roster, const std::string& league, Franchise& franchise,
                                int32_t year);

// The whole sequence for a file of format version `version` (1 to 24),
// ending with the repairs of every load.
void LoadSteps(Franchise& franchise, int32_t version);
