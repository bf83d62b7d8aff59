// Jersey numbers free on a club: the cycle 2..97 probed from a preferred number.
#pragma once

#include <functional>

struct FranchiseRoster;

// The preferred number brought into the cycle 2..97: the first candidate.
int FirstCycleNumber(int preferred);
// Walks the cycle of 96 numbers from the first candidate and returns the
// first that `taken` refuses; the first candidate when all are taken.
int ProbeFreeNumber(int preferred, const std::function<bool(int)>& taken);
// A number no main or scratched skater or goalie of the roster wears (farm
// lists are not looked at), starting from the preferred one.
int AssignFreeNumber(const FranchiseRoster& roster, int preferred);
