// The user's club books at the end of a season: revenue from the league's
// base scaled by the finishing place and the playoff run, a quarter of the
// base in costs, the organisation's payroll, and the money status the
// finances screen shows. Amounts are thousands.
#pragma once

#include <string>

struct Franchise;
struct AffiliationMap;
struct Season;

// Revenue factor by the playoff rounds the club took part in (0 to 4).
inline constexpr double kPlayoffMod[5] = {1.0, 1.05, 1.1, 1.2, 1.3};

// How the club finished a season: its 1-based place in the sorted table
// (the number of rows when it has none), the table's rows, the playoff
// rounds with a series of its own (at most 4) and whether it won.
struct SeasonFinish {
    int place = 0;
    int rows = 0;
    int playoffRounds = 0;
    bool champion = false;
};
SeasonFinish SeasonFinishFor(const Season& season, const std::string& club);

// Writes revenue, costs, payroll, profit, balance and status of the user's club.
void UpdateFranchiseFinances(Franchise& franchise, const AffiliationMap& affiliations, int place, int rows,
                             int playoffRounds, bool champion);
