// How computer-run clubs keep their dressed lineups full during a season:
// the daily market pass (one signing a club a day, aimed at its weakest
// lineup group), the signers the roster repair calls for a missing player
// (best free agent, emergency deal, a European club's spare), the shedding
// of emergency players no longer needed, and the test the free-agents screen
// runs before the user signs someone on an emergency deal. Every move goes
// through the signing and movement primitives, which log it. Salaries and
// cap room are thousands; the game-wide salary-cap setting comes in as a
// CapSwitch.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/franchiseRoster.h"
#include "franchise/salaryCap.h"
#include "league/leagueRules.h"

struct Franchise;
struct AffiliationMap;
class LeagueRosters;

// The daily pass over the computer clubs of the user's professional league,
// by ascending id; returns the number of players signed.
int SignCpuFreeAgents(Franchise& franchise, const AffiliationMap& affiliations, int32_t seasonYear, int32_t day,
                      CapSwitch capSwitch);

// The best healthy pool player who fits the club's league and whose market
// salary fits the cap room (when the league has a cap), signed to the main
// squad; the emergency forms sign one whose market salary fits an emergency
// deal on one. The defence flag picks defencemen (else forwards).
bool SignBestFreeAgentGoalie(Franchise& franchise, const std::string& club, int32_t seasonYear, int32_t day,
                             int64_t capRoom);
bool SignBestFreeAgentSkater(Franchise& franchise, const std::string& club, bool defence, int32_t seasonYear,
                             int32_t day, int64_t capRoom);
bool SignEmergencyGoalie(Franchise& franchise, const std::string& club, int32_t seasonYear, int32_t day);
bool SignEmergencySkater(Franchise& franchise, const std::string& club, bool defence, int32_t seasonYear,
                         int32_t day);

// The best healthy scratched skater of the requested group of any European
// club of the club's gender that the club may take and pay, moved to its
// main squad on a signing contract. `leagueRosters`, when given, finds the
// European clubs' rosters; `buried`, when given, holds (or is given) the
// club's buried pay as the caller's other cap questions found it.
bool SignFromEurope(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club, bool defence,
                    int32_t seasonYear, int32_t day, CapSwitch capSwitch,
                    LeagueRosters* leagueRosters = nullptr, ClubBuriedPay* buried = nullptr);
// The same for a goalie: scratched goalies, and the main goalies of a
// European club that dresses more than two healthy ones.
bool SignGoalieFromEurope(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                          int32_t seasonYear, int32_t day, CapSwitch capSwitch,
                          LeagueRosters* leagueRosters = nullptr, ClubBuriedPay* buried = nullptr);

// Releases the club's emergency players (forwards, defencemen, then goalies;
// the weakest first) while they outnumber the group's injured, unless the
// group is down to its lineup size and the cap applies and is tight or one of
// the group is hurt (the repair would sign as many back on emergency deals).
void ReleaseSurplusEmergency(Franchise& franchise, FranchiseRoster& roster, const std::string& club,
                             int32_t seasonYear, int32_t day, CapSwitch capSwitch);

// May the user sign this pool player on an emergency deal? On false `reason`
// holds one sentence; on true it is left untouched. The season year takes
// no part.
bool EmergencySigningAllowed(const Franchise& franchise, const std::string& club, uint64_t playerKey,
                             int32_t seasonYear, std::string& reason, CapSwitch capSwitch);
