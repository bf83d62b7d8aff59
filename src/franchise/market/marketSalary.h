// What a player is worth on the market of a league, and the money tests the
// signing rules share. Salaries are thousands a season.
#pragma once

#include <cstdint>

#include "franchise/contract.h"

// scale x (max(0, 250 x overall - 15000) + 700) / 100, truncated; a rating or
// scale from a damaged save gives the nearest int instead of an overflow.
int32_t MarketSalary(int overall, int32_t salaryScale);

// The most an emergency deal pays: 10 x the scale (scale x 1000 / 100).
int32_t EmergencySalaryLimit(int32_t salaryScale);

// A running contract (years left, an id, neither emergency nor rights-only)
// that pays more than the market salary: the player will not leave it.
bool HeldToContract(const Contract& contract, int32_t marketSalary);

// Ordinary contracts: not emergency (4) and not rights-only (5).
inline bool IsOrdinaryContractType(int32_t type) {
    return type != static_cast<int32_t>(ContractType::Emergency) &&
           type != static_cast<int32_t>(ContractType::RightsOnly);
}

// amount x scale / 100, truncated; a product past the 64-bit range (damaged
// ratings or scales) gives the nearest 64-bit value instead of an overflow.
int64_t ScaledAmount(int64_t amount, int32_t salaryScale);
