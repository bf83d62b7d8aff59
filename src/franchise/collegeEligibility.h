// College eligibility: a player may play four college seasons, counted in the
// franchise's college-seasons map, and none once he has graduated.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

struct Franchise;

// True outside the college leagues. In a college league false when an alumni
// record marks the player graduated, else whether fewer than four college
// seasons are counted for him (none counted: true).
bool CollegeYearsLeft(const Franchise& franchise, const std::string& league, uint64_t playerKey);

// The keys an alumni record marks graduated, for callers that ask the
// question above of a whole pool: one walk of the alumni instead of one per player.
std::unordered_set<uint64_t> GraduatedKeys(const Franchise& franchise);
// The same answer as above with the graduated keys taken from GraduatedKeys.
bool CollegeYearsLeft(const Franchise& franchise, const std::string& league, uint64_t playerKey,
                      const std::unordered_set<uint64_t>& graduated);
