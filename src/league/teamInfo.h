// One club of the league world: the record the built-in club table, the
// Teams table of the world database and every club look-up share.
#pragma once

#include <string>

// The field names double as the column names of the Teams table, which
// stores one TeamInfo per row in this order.
struct TeamInfo {
    std::string TeamID;          // club id, e.g. "anaheim"; national teams begin "intl_" / "intlw_"
    std::string Name;            // display name
    std::string Abbr;            // short code for tight columns
    std::string League;          // league code, e.g. "TOP_LEAGUE", "WOMEN_INTL"
    std::string PrimaryColor;    // "#RRGGBB" main colour; may be empty
    std::string SecondaryColor;  // "#RRGGBB" trim colour; may be empty
};
