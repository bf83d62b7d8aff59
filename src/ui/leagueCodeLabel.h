// The short label of a league code for narrow table columns: "TOP" for the
// top league, "FM1" to "FM4" for the farm tiers, "WCL2" for the second
// women's college tier, "?" for anything else.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// The whole code is compared byte for byte, so "TOP" or "top_league" give
// "?", as do the empty code and the leagues that have no label of their own
// ("OTHER", "INTL" and their women's twins).
std::string LeagueCode(std::string_view code);

}  // namespace ui
