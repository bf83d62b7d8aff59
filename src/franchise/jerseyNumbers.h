// Jersey numbers free on a club: the cycle 2..97 probed from a preferred number.
#pragma once

#include <functional>

struct FranchiseRoster;

// Walks the cycle of 96 numbers from the preferred one (brought into 2..97)
// and returns the first that `taken` refuses; the first candidate when all are taken.
int ProbeFreeNumber(int preferred, const std::function<bool(int)>& taken);
// A number no main or scratched skater or goalie of the roster wears (farm
// lists are not looked at), starting from the preferred one.
int AssignFreeNumber(const FranchiseRoster& roster, int preferred);
