// The row form of the built-in club table and the runs it is made of. Only
// the table's own source files include this.
#pragma once

#include <span>

namespace clubtable {

// One club as literal text; the league comes from the run holding the row.
struct ClubRow {
    const char* teamId;
    const char* name;
    const char* abbr;
    const char* primaryColor;
    const char* secondaryColor;
};

// The runs of rows, each of one league, in the order they stand in the table.
std::span<const ClubRow> TopLeagueRows();
std::span<const ClubRow> FarmTier1Rows();
std::span<const ClubRow> FarmTier2Rows();
std::span<const ClubRow> FarmTier3Rows();
std::span<const ClubRow> FarmTier4Rows();
std::span<const ClubRow> JuniorTier1Rows();
std::span<const ClubRow> JuniorTier2Part1Rows();
std::span<const ClubRow> CollegeTier1Rows();
std::span<const ClubRow> CollegeTier2Part1Rows();
std::span<const ClubRow> EuroPart1Rows();
std::span<const ClubRow> OtherPart1Rows();
std::span<const ClubRow> EuroPart2Rows();
std::span<const ClubRow> JuniorTier2Part2Rows();
std::span<const ClubRow> CollegeTier2Part2Rows();
std::span<const ClubRow> OtherPart2Rows();
std::span<const ClubRow> WomenTopLeagueRows();
std::span<const ClubRow> WomenJuniorTier1Rows();
std::span<const ClubRow> WomenEuroRows();
std::span<const ClubRow> WomenCollegeTier1Rows();
std::span<const ClubRow> WomenCollegeTier2Rows();
std::span<const ClubRow> WomenOtherRows();
std::span<const ClubRow> NationsRows();
std::span<const ClubRow> WomenNationsRows();

}  // namespace clubtable
