// College eligibility questions.
#include "franchise/collegeEligibility.h"

#include "franchise/franchise.h"
#include "league/leagueRules.h"

// Decides whether a player may still play college seasons, from the alumni records and the season
// count kept by player key. One form walks the alumni itself; the other takes the set
// GraduatedKeys builds, so a change to either form's tests must be made in both.
bool CollegeYearsLeft(const Franchise& f, const std::string& league, uint64_t key) {
    if (!IsCollegeLeague(league)) return true;
    for (const AlumniRecord& record : f.alumni)
        if (record.key == key && record.reason == AlumniReason::Graduated) return false;
    const auto it = f.collegeSeasons.find(key);
    return it == f.collegeSeasons.end() || it->second < 4;
}

std::unordered_set<uint64_t> GraduatedKeys(const Franchise& f) {
    std::unordered_set<uint64_t> keys;
    for (const AlumniRecord& record : f.alumni)
        if (record.reason == AlumniReason::Graduated) keys.insert(record.key);
    return keys;
}

bool CollegeYearsLeft(const Franchise& f, const std::string& league, uint64_t key,
                      const std::unordered_set<uint64_t>& graduated) {
    if (!IsCollegeLeague(league)) return true;
    if (graduated.count(key) != 0) return false;
    const auto it = f.collegeSeasons.find(key);
    // A count of 3 still leaves a season, while 4 leaves none.
    return it == f.collegeSeasons.end() || it->second < 4;
}
