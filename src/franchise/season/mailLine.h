// One mail of the franchise mailbox, and the upper-casing every mail text uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MailLine {
    int32_t day = -1;      // game-day index; -1 outside the season's days (preseason)
    std::string text;      // the headline
    int32_t season = 0;    // season year where the producer sets one, else 0
    bool summary = false;  // only the trade-deadline summary; sorts first among its day's mail
    std::vector<std::string> items;  // detail lines, in display order

    bool operator==(const MailLine&) const = default;
};

// The letters a to z of every byte turned into A to Z; other bytes unchanged.
std::string MailUpper(std::string text);
