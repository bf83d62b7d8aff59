// The key=value save lines of a club's line set. The season save writes them
// under the prefix "s", the franchise save under "f" and the exhibition
// line-session file under "x" (savekey::kLineSessionPrefix).
#pragma once

#include <string>

#include "franchise/lineAssignment.h"

// Nothing for an untouched set (all keys 0, no strategy); otherwise the line,
// pair, pp, pk and goalies lines and, when chosen, the strategy line.
std::string SerializeLineAssignment(const LineAssignment& lines, const std::string& prefix);
// True when the key is one of the prefix's line-set keys (whether or not the
// value was usable); a usable value whose index fits updates the set, and
// `used` (when given) tells whether it did.
bool ParseLineAssignmentLine(const std::string& key, const std::string& value, const std::string& prefix,
                             LineAssignment& lines, bool* used = nullptr);
