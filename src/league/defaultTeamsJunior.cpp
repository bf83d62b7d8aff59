// The built-in clubs of the two men's junior tiers.
#include "league/defaultTeamRows.h"

namespace clubtable {

std::span<const ClubRow> JuniorTier1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"barrie", "Jr Barrie", "BAR", "#FFB71B", "#CE0E2D"},
    };
    return kRows;
}

// The first run of the second junior tier.
std::span<const ClubRow> JuniorTier2Part1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"aberdeen", "Jr Aberdeen", "ABE", "#C8102E", "#041E42"},
    };
    return kRows;
}

// The second run of the second junior tier; state codes show in the names.
std::span<const ClubRow> JuniorTier2Part2Rows() {
    return {};
}

}  // namespace clubtable
