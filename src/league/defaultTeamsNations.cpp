// The built-in men's and women's national teams.
#include "league/defaultTeamRows.h"

namespace clubtable {

std::span<const ClubRow> NationsRows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"intl_can", "Canada", "CAN", "#C8102E", "#FFFFFF"},
    };
    return kRows;
}

std::span<const ClubRow> WomenNationsRows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"intlw_can", "Canada", "CAN", "#C8102E", "#FFFFFF"},
    };
    return kRows;
}

}  // namespace clubtable
