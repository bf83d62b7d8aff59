// League tier predicates.
#include "franchise/leagueTiers.h"

namespace {
// Answers questions about a league or club from its code alone, by whole-code equality, prefix or
// suffix, and keeps no state. A search from the end limited to position 0 can match only at the
// start.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

bool LeagueIsDraftProducing(const std::string& league) {
    for (const char* code : {"JUNIOR_TIER_1", "JUNIOR_TIER_2", "COLLEGE_TIER_1", "COLLEGE_TIER_2", "EURO",
                             "WOMEN_COLLEGE_TIER_1", "WOMEN_COLLEGE_TIER_2", "WOMEN_EURO"})
        if (league == code) return true;
    return false;
}

AgeBand AgeBandFor(const std::string& league, bool canadianCollege) {
    if (canadianCollege) return {20, 24};
    if (league == "WOMEN_JUNIOR_TIER_1") return {15, 18};
    if (league == "WOMEN_COLLEGE_TIER_1" || league == "WOMEN_COLLEGE_TIER_2") return {18, 24};
    if (league == "WOMEN_EURO") return {19, 36};
    // A code with "WOMEN_" in front does not begin with this prefix, so it cannot take this band.
    if (StartsWith(league, "JUNIOR")) return {16, 21};
    if (StartsWith(league, "COLLEGE")) return {18, 24};
    if (StartsWith(league, "FARM_LEAGUE")) return {20, 34};
    if (league == "EURO") return {19, 36};
    if (league == "OTHER") return {19, 34};
    // Every other code ends here: "TOP_LEAGUE" gives 19 to 35.
    return {19, 35};
}

bool IsJuniorLeague(const std::string& league) {
    return StartsWith(league, "JUNIOR") || StartsWith(league, "WOMEN_JUNIOR");
}

bool IsCollegeLeague(const std::string& league) {
    return StartsWith(league, "COLLEGE") || StartsWith(league, "WOMEN_COLLEGE");
}

bool IsCanadianCollege(const std::string& club) {
    // The length test also keeps size() - 3 from wrapping below zero; "abcis" compares from index
    // 2.
    return club.size() > 3 && club.compare(club.size() - 3, 3, "cis") == 0;
}

int OrgRosterCapFor(const std::string& league) {
    return league == "TOP_LEAGUE" || league == "WOMEN_TOP_LEAGUE" ? 23 : 26;
}
