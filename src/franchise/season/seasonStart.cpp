// Season start, the world's other seasons and the yearly roll-over.
#include "franchise/season/seasonStart.h"

#include <algorithm>
#include <limits>

#include "engine/logger.h"
#include "franchise/franchise.h"
#include "franchise/season/leagueAlignment.h"
#include "franchise/season/schedule.h"
#include "league/generatorHash.h"
#include "league/leagueRules.h"

namespace {

// Highest round number written into a result text.
constexpr int kMostRoundsNamed = 9;

// Callers add in 64 bits and clamp here: a start year of 2147483647 plus index 1 stays 2147483647
// instead of overflowing.
int32_t ClampedYear(int64_t year) {
    return static_cast<int32_t>(std::clamp<int64_t>(year, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool InSeries(const PlayoffSeries& s, const std::string& club) { return s.higherSeed == club || s.lowerSeed == club; }

// How far the club went: "Missed the playoffs", "Lost in round 2",
// "Lost in the final", "Champions", or "Reached ..." for a bracket that was
// left unfinished.
std::string PlayoffResultText(const Playoffs& playoffs, const std::string& club) {
    // An empty club would otherwise match a series whose seed is empty.
    if (club.empty()) return "Missed the playoffs";
    size_t reached = 0;  // rounds with a series of the club
    const PlayoffSeries* last = nullptr;
    for (size_t r = 0; r < playoffs.rounds.size(); ++r) {
        for (const PlayoffSeries& s : playoffs.rounds[r]) {
            if (InSeries(s, club)) {
                // Rounds are walked in order, so the last match wins: a club found in rounds 1 and
                // 2 ends with reached = 2 and `last` on its second series.
                reached = r + 1;
                last = &s;
            }
        }
    }
    if (last == nullptr) return "Missed the playoffs";
    // Tested before the wording below, because the champion's last series is decided too and would
    // read "Lost in the final".
    if (playoffs.champion() == club) return "Champions";
    const bool final = reached == playoffs.rounds.size();
    // The minimum is taken as size_t, before the cast to int, so a huge round count cannot turn
    // negative.
    const int named = std::clamp(static_cast<int>(std::min<size_t>(reached, kMostRoundsNamed)), 1, kMostRoundsNamed);
    const std::string round = final ? "the final" : "round " + std::to_string(named);
    // The club is not the champion here, so a decided last series means it lost; an undecided one
    // gives "Reached".
    return (SeriesDecided(*last) ? "Lost in " : "Reached ") + round;
}

}  // namespace

Season StartSeason(const std::string& league, const std::string& playerClub, const std::vector<std::string>& clubs,
                   int gamesPerClub, uint32_t seed, int startYear, int divisions) {
    Season season;
    season.league = league;
    season.playerTeam = playerClub;
    season.seed = seed;
    season.startYear = startYear;
    // The alignment has to be set first, since the schedule is generated from it. An alignment
    // that yields no fixtures leaves an empty schedule, which AdvanceToNextSeason checks for.
    season.alignment = SeasonAlignmentFor(league, clubs, divisions);
    season.schedule = GenerateSchedule(season.alignment, gamesPerClub, seed);
    return season;
}

void SeedWorldSeasons(Franchise& franchise, const std::map<std::string, std::vector<std::string>>& clubsByLeague,
                      const std::function<int(const std::string&)>& gamesFor, uint32_t seed, int startYear) {
    for (const auto& [league, clubs] : clubsByLeague) {
        // Clubs the built-in table lacks are grouped under the empty code;
        // they form no league of their own.
        if (league.empty() || league == franchise.league || franchise.worldSeasons.count(league) != 0) continue;
        // Mixing in the league code gives a league the same seed whichever other leagues are
        // created with it.
        const uint32_t leagueSeed = seed ^ gen::Fnv1a32(league);
        const int games = gamesFor ? gamesFor(league) : LeagueSeasonGames(league);
        // The empty club means no user team, and 0 divisions asks for the built-in alignment.
        franchise.worldSeasons.emplace(league, StartSeason(league, "", clubs, games, leagueSeed, startYear, 0));
    }
}

FranchiseSeasonSummary SummarizeSeason(const Season& season, const std::string& club, int32_t year) {
    FranchiseSeasonSummary summary;
    summary.year = year;
    summary.playoffResult = PlayoffResultText(season.playoffs, club);
    const std::vector<StandingsRow> table = season.standings.Sorted();
    for (size_t i = 0; i < table.size(); ++i) {
        // For an empty club each row is skipped, so place and record keep their defaults.
        if (club.empty() || table[i].club != club) continue;
        summary.place = static_cast<int32_t>(std::min<size_t>(i + 1, std::numeric_limits<int32_t>::max()));
        summary.wins = table[i].wins;
        summary.losses = table[i].losses;
        summary.ties = table[i].ties;
        break;
    }
    return summary;
}

void AdvanceToNextSeason(Franchise& franchise, const std::vector<std::string>& clubs, int gamesPerClub,
                         uint32_t seed) {
    // A reference, not a copy: whatever is needed of the finished season must be read before
    // franchise.season is replaced at the end.
    const Season& ending = franchise.season;
    // Taken before the index is raised. With start year 2025 and index 0, the summary is filed
    // under 2025 and the new season starts in 2026.
    const int32_t endingYear = ClampedYear(static_cast<int64_t>(franchise.startYear) + franchise.seasonIndex);
    franchise.seasonHistory.push_back(SummarizeSeason(ending, franchise.playerTeam, endingYear));

    // The next draft runs worst first, and so does the early-season waiver
    // order that reads this list.
    franchise.previousDraftOrder.clear();
    const std::vector<StandingsRow> table = ending.standings.Sorted();
    // The table is sorted best first, so it is walked backwards: A, B, C becomes C, B, A.
    for (auto it = table.rbegin(); it != table.rend(); ++it) franchise.previousDraftOrder.push_back(it->club);
    // Lines kept for players who changed clubs belong to the finished season.
    franchise.departedSkaterLines.clear();
    franchise.departedGoalieLines.clear();

    // At the largest value the index stays put instead of overflowing.
    if (franchise.seasonIndex < std::numeric_limits<int32_t>::max()) ++franchise.seasonIndex;
    const int32_t year = ClampedYear(static_cast<int64_t>(franchise.startYear) + franchise.seasonIndex);

    const int divisions = ending.alignment.divisions;
    Season next = StartSeason(franchise.league, franchise.playerTeam, clubs, gamesPerClub, seed, year, divisions);
    // A second try makes sense where a schedule is possible at all (two clubs or more) and the
    // kept division count differs from the default; with the default count it would repeat the
    // first try.
    if (next.schedule.empty() && clubs.size() >= 2 && divisions >= 1 &&
        divisions != DefaultDivisionCount(clubs.size())) {
        Season fallback = StartSeason(franchise.league, franchise.playerTeam, clubs, gamesPerClub, seed, year, 0);
        // If the default alignment gives no fixtures either, the first season is kept, with its
        // empty schedule and its division count.
        if (!fallback.schedule.empty()) {
            norvik::Logger().Err("The saved count of " + std::to_string(divisions) + " divisions gives " +
                                 franchise.league + " no schedule; its default alignment is used instead");
            next = std::move(fallback);
        }
    }
    // Whatever is not copied here starts anew with the new season, such as its standings and
    // playoffs. A new field of Season that should outlive the roll-over needs a line here.
    next.runId = ending.runId;
    next.slots = ending.slots;
    next.controlsPicked = ending.controlsPicked;
    next.jersey = ending.jersey;
    next.lines = ending.lines;
    franchise.season = std::move(next);
}
