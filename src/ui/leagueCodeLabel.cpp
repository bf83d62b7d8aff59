// The short league labels.
#include "ui/leagueCodeLabel.h"

namespace ui {

namespace {

struct ShortLabel {
    std::string_view code;
    const char* label;
};

// Display labels only: the league rules themselves live in the league table.
constexpr ShortLabel kShortLabels[] = {
    {"TOP_LEAGUE", "TOP"},
    {"FARM_LEAGUE_TIER_1", "FM1"},
    {"FARM_LEAGUE_TIER_2", "FM2"},
    {"FARM_LEAGUE_TIER_3", "FM3"},
    {"FARM_LEAGUE_TIER_4", "FM4"},
    {"JUNIOR_TIER_1", "JR1"},
    {"JUNIOR_TIER_2", "JR2"},
    {"COLLEGE_TIER_1", "COL1"},
    {"COLLEGE_TIER_2", "COL2"},
    {"EURO", "EURO"},
    {"WOMEN_TOP_LEAGUE", "WTOP"},
    {"WOMEN_JUNIOR_TIER_1", "WJR1"},
    {"WOMEN_JUNIOR_TIER_2", "WJR2"},
    {"WOMEN_COLLEGE_TIER_1", "WCL1"},
    {"WOMEN_COLLEGE_TIER_2", "WCL2"},
    {"WOMEN_EURO", "WEUR"},
};

}  // namespace

std::string LeagueCode(std::string_view code) {
    for (const ShortLabel& entry : kShortLabels)
        if (entry.code.compare(code) == 0) return entry.label;
    return "?";
}

}  // namespace ui
