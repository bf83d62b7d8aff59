// League money rules applied to clubs: cap ceiling, cap payroll, cap room,
// whether the cap applies, the minimum contract salary, the user
// organisation's payroll, the over-cap roster issue and the log line of a
// long injury whose salary stops counting. Amounts are thousands.
// Every look-up of a league's finances inserts its defaults on first use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/rosterIssue.h"
#include "league/leagueRules.h"

struct Franchise;
struct AffiliationMap;

inline constexpr int64_t kUnlimitedCapRoom = INT64_MAX;

// The contract salary, or the minor salary of a two-way contract on a farm list.
int64_t CapHit(const Contract& contract, Squad squad);

int64_t CapCeilingFor(Franchise& franchise, const std::string& club);
// The game-wide switch is on and the league has a cap; with the switch off
// the league's finances are not looked up.
bool CapEnabledForClub(Franchise& franchise, const std::string& club);
// Cap hits of all six lists, less emergency salary and long-injury relief of
// the main and scratched lists; a top club adds its buried minor-league
// contracts, a farm club leaves out the contracts a top club holds. Never below 0.
int64_t CapPayrollWithRoster(const Franchise& franchise, const std::string& club, const FranchiseRoster& roster);
int64_t CapPayrollFor(const Franchise& franchise, const std::string& club);
// Ceiling minus payroll (negative over the cap); kUnlimitedCapRoom when no cap applies.
int64_t CapRoomFor(Franchise& franchise, const std::string& club);
// Cap hits of the roster's players whose rights a top-league club holds.
int64_t TopOwnedSalaryOn(const Franchise& franchise, const FranchiseRoster& roster);
// 700 in the two top leagues, else 10.
int32_t MinContractSalaryForClub(Franchise& franchise, const std::string& club);
int32_t MinContractSalaryFor(const std::string& league, const LeagueFinances& finances);
// The yearly salary bill of the user's organisation.
int64_t OrgPayroll(const Franchise& franchise, const AffiliationMap& affiliations);
// Appends the over-the-cap issue (kind 12) when the club's room is negative.
void AppendCapIssue(Franchise& franchise, const std::string& club, std::vector<RosterIssue>& issues);
// Logs an INJURY EXEMPT transaction for each matching user-club entry when a
// long injury takes a player's salary off the cap.
void NoteInjuryCapExemption(Franchise& franchise, uint64_t playerKey, const Injury& injury, int32_t day);
