// Small pure rules on what kind of league a club plays in: draft-producing
// leagues, age bands, junior and college leagues, Canadian colleges and the
// organisation cap. Codes are compared byte for byte.
#pragma once

#include <string>

struct AgeBand {
    int minimum = 0;
    int maximum = 0;
    // Both ends are inside the band.
    bool Fits(int age) const { return minimum <= age && age <= maximum; }
};

// Exactly the eight leagues whose players may be drafted.
bool LeagueIsDraftProducing(const std::string& league);
// The allowed ages of a league; the Canadian-college flag wins over the code.
AgeBand AgeBandFor(const std::string& league, bool canadianCollege);
// Codes beginning "JUNIOR" or "WOMEN_JUNIOR".
bool IsJuniorLeague(const std::string& league);
// Codes beginning "COLLEGE" or "WOMEN_COLLEGE".
bool IsCollegeLeague(const std::string& league);
// Ids longer than three characters ending in "cis".
bool IsCanadianCollege(const std::string& club);
// The most players one organisation may hold: 23 in the top leagues, else 26.
int OrgRosterCapFor(const std::string& league);
