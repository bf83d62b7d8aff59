// The built-in clubs of the two men's college tiers.
#include "league/defaultTeamRows.h"

namespace clubtable {

std::span<const ClubRow> CollegeTier1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"coloradosprings", "U of Colorado Springs", "COL", "#0033A0", "#B0B7BC"},
    };
    return kRows;
}

// The first run of the second college tier.
std::span<const ClubRow> CollegeTier2Part1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"adrian", "U of Adrian", "ADR", "#111111", "#FFCB05"},
    };
    return kRows;
}

// The second run of the second college tier; state codes show in the names.
std::span<const ClubRow> CollegeTier2Part2Rows() {
    return {};
}

}  // namespace clubtable
