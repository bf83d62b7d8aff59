// College eligibility questions.
#include "franchise/collegeEligibility.h"

#include "franchise/franchise.h"
#include "franchise/leagueTiers.h"

bool CollegeYearsLeft(const Franchise& f, const std::string& league, uint64_t key) {
    if (!IsCollegeLeague(league)) return true;
    for (const AlumniRecord& record : f.alumni)
        if (record.key == key && record.reason == AlumniReason::Graduated) return false;
    const auto it = f.collegeSeasons.find(key);
    return it == f.collegeSeasons.end() || it->second < 4;
}
