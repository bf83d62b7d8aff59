// The built-in clubs of the women's club leagues.
#include "league/defaultTeamRows.h"

namespace clubtable {

std::span<const ClubRow> WomenTopLeagueRows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"wtl_boston", "Boston", "BOS", "#1B4D3E", "#7FB5A8"},
    };
    return kRows;
}

std::span<const ClubRow> WomenJuniorTier1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"shattuck", "Jr Faribault", "FAR", "#FFD100", "#C8102E"},
    };
    return kRows;
}

std::span<const ClubRow> WomenEuroRows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"lulea_w", "Lulea", "LUL", "#154734", "#F47D30"},
    };
    return kRows;
}

std::span<const ClubRow> WomenCollegeTier1Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"wc1_madison", "U of Madison", "MAD", "#C5050C", "#DDDDDD"},
    };
    return kRows;
}

std::span<const ClubRow> WomenCollegeTier2Rows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"wc2_plattsburgh", "U of Plattsburgh", "PLA", "#4B1E5A", "#F47D30"},
    };
    return kRows;
}

std::span<const ClubRow> WomenOtherRows() {
    // TeamID, Name, Abbr, PrimaryColor, SecondaryColor
    static constexpr ClubRow kRows[] = {
        {"tokyo_w", "Tokyo", "TYO", "#BC002D", "#111111"},
    };
    return kRows;
}

}  // namespace clubtable
