// College eligibility: a player may play four college seasons, counted in the
// franchise's college-seasons map, and none once he has graduated.
#pragma once

#include <cstdint>
#include <string>

struct Franchise;

// True outside the college leagues. In a college league false when an alumni
// record marks the player graduated, else whether fewer than four college
// seasons are counted for him (none counted: true).
bool CollegeYearsLeft(const Franchise& franchise, const std::string& league, uint64_t playerKey);
