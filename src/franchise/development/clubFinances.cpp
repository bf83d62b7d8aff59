// The yearly books of the user's club.
#include "franchise/development/clubFinances.h"

#include <algorithm>
#include <cstdint>

#include "franchise/franchise.h"
#include "franchise/salaryCap.h"

SeasonFinish SeasonFinishFor(const Season& season, const std::string& club) {
    SeasonFinish finish;
    const std::vector<StandingsRow> sorted = season.standings.Sorted();
    finish.rows = static_cast<int>(sorted.size());
    // The last place is the starting value, so a club absent from a table of 32 rows finishes
    // 32nd.
    finish.place = finish.rows;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i].club == club) {
            finish.place = static_cast<int>(i) + 1;
            break;
        }
    }
    if (!club.empty()) {
        for (const auto& round : season.playoffs.rounds) {
            const bool inRound = std::any_of(round.begin(), round.end(), [&](const PlayoffSeries& s) {
                return s.higherSeed == club || s.lowerSeed == club;
            });
            // A round counts once however many of its series name the club.
            if (inRound) ++finish.playoffRounds;
        }
        finish.playoffRounds = std::min(finish.playoffRounds, 4);
    }
    finish.champion = !club.empty() && season.playoffs.champion() == club;
    return finish;
}

void UpdateFranchiseFinances(Franchise& franchise, const AffiliationMap& affiliations, int place, int rows,
                             int playoffRounds, bool champion) {
    const int64_t payroll = OrgPayroll(franchise, affiliations);
    // At least two rows are assumed, so a table of one or none cannot cause a division by zero.
    const int span = std::max(rows, 2) - 1;
    const int behind = rows - place;
    const int share = behind >= 0 ? std::min(behind, span) : 0;
    // The clamp keeps the index inside the five entries of kPlayoffMod.
    const int rounds = std::clamp(playoffRounds, 0, 4);
    const int64_t base = LeagueFinancesFor(franchise, franchise.league).revenueBase;

    // First of 5 gives 4 / 4 and a factor of 1.2, last gives 0.9. With a base of 1000, first
    // place, four rounds and the title yield about 1000 * 1.2 * 1.3 * 1.15 = 1794.
    double factor = 0.9 + 0.3 * share / span;
    double revenue = static_cast<double>(base) * factor * kPlayoffMod[rounds];
    if (champion) revenue *= 1.15;
    ClubFinances& books = franchise.finances;
    books.revenue = static_cast<int64_t>(revenue);
    books.costs = base / 4;
    books.operatingResult = books.revenue - books.costs;
    books.payroll = payroll;
    // The old balance is carried forward, so each call books another season and must happen once a
    // year.
    books.balance = books.balance + books.operatingResult - payroll;
    const int64_t profit = books.operatingResult;
    // With a profit of 800, a balance of 150 gives status 3, 300 gives 2, 500 gives 1, and 800 or
    // more gives 0.
    if (books.balance < 0) books.moneyStatus = 4;
    else if (books.balance < profit / 4) books.moneyStatus = 3;
    else if (books.balance < profit / 2) books.moneyStatus = 2;
    else if (books.balance < profit) books.moneyStatus = 1;
    else books.moneyStatus = 0;
}
