// One finding of a roster check: a numeric kind and one user-facing sentence.
// The season hub blocks the next game on kinds below 6 and on kind 12.
#pragma once

#include <cstdint>
#include <string>

struct RosterIssue {
    int32_t code = 0;
    std::string text;
};

// The over-the-salary-cap finding.
inline constexpr int32_t kOverCapIssue = 12;
