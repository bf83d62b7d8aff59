// The built-in clubs of the European league and of the rest of the world.
#include "league/defaultTeamRows.h"

namespace clubtable {

// The first run of the European league: the sixteen best-known clubs.
std::span<const ClubRow> EuroPart1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"moscow", "Moscow", "MOS", "#C8102E", "#0033A0"},
    };
    return kRows;
}

// The first run of the rest-of-the-world league.
std::span<const ClubRow> OtherPart1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"tokyo", "Tokyo", "TYO", "#BC002D", "#111111"},
    };
    return kRows;
}

// The second run of the European league.
std::span<const ClubRow> EuroPart2Rows() {
    return {};
}

// The second run of the rest-of-the-world league.
std::span<const ClubRow> OtherPart2Rows() {
    return {};
}

}  // namespace clubtable
