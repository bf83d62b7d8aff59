// A league's simulated games and the per-game figures of a table.
#include "franchise/leagueRatesFixture.h"

#include <algorithm>
#include <vector>

#include "franchise/season/quickGame.h"
#include "franchise/season/simLines.h"
#include "league/defaultTeams.h"
#include "league/rosterGenerator.h"

namespace ratesfixture {

SkaterRates RatesOf(const SeasonStatTable& table) {
    SkaterRates rates;
    int32_t busiest = 0;
    // The highest game count is needed before a skater can be judged a regular, hence a pass of
    // its own.
    for (const SeasonSkaterLine& l : table.skaters) busiest = std::max(busiest, l.gamesPlayed);
    long goals = 0, shots = 0;
    for (const SeasonSkaterLine& l : table.skaters) {
        goals += l.goals;
        shots += l.shots;
        // Doubling avoids rounding: with 21 games for the busiest, 11 qualify and 10 do not. The
        // check for at least one game prevents a division by zero when nobody has played. Goals
        // and shots are added above it, so the shooting percentage covers everyone.
        if (l.gamesPlayed < 1 || 2 * l.gamesPlayed < busiest) continue;
        ++rates.regulars;
        rates.shotsPerGame = std::max(rates.shotsPerGame, static_cast<double>(l.shots) / l.gamesPlayed);
        rates.hitsPerGame = std::max(rates.hitsPerGame, static_cast<double>(l.hits) / l.gamesPlayed);
    }
    rates.shootingPct = shots > 0 ? 100.0 * static_cast<double>(goals) / static_cast<double>(shots) : 0.0;
    return rates;
}

SeasonStatTable SimulatedSeason(const std::string& league, int opponents) {
    std::vector<std::string> clubs;
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == league) clubs.push_back(t.TeamID);
    // As the world's seasons number them: the home side from 1, the away side from 1000.
    std::vector<Roster> home, away;
    // home[i], away[i] and clubs[i] must describe the same club, because the games below pick all
    // three by one index.
    for (const std::string& club : clubs) {
        home.push_back(GenerateRoster(club, TeamTemplate(club), 1, nullptr));
        away.push_back(GenerateRoster(club, TeamTemplate(club), 1000, nullptr));
    }
    SeasonStatTable table;
    const size_t n = clubs.size();
    uint32_t seed = 0x5EA5u;
    for (size_t i = 0; i < n; ++i) {
        // Stopping k below n keeps a club from meeting itself. With 10 clubs and 3 opponents this
        // makes 60 games, 12 for each club.
        for (int k = 1; k <= opponents && static_cast<size_t>(k) < n; ++k) {
            const size_t j = (i + static_cast<size_t>(k)) % n;
            for (const auto& [h, a] : {std::pair{i, j}, std::pair{j, i}}) {
                // The unsigned arithmetic wraps and the start is fixed, so each call runs through
                // the same seeds.
                seed = seed * 1664525u + 1013904223u;
                const GameResult result = SimulateGame(clubs[h], ClubRatingsNow(nullptr, clubs[h]), clubs[a],
                                                       ClubRatingsNow(nullptr, clubs[a]), seed);
                const GameStats stats =
                    SimulateGameLines(result, home[h], away[a], seed, LeagueRules{4, 3}, nullptr, nullptr, false);
                table.Record(stats, clubs[h], home[h], clubs[a], away[a]);
            }
        }
    }
    return table;
}

}  // namespace ratesfixture
