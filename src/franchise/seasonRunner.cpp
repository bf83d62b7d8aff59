// The headless season: fixtures, the day advance and the world, day by day.
#include "franchise/seasonRunner.h"

#include <utility>

#include "franchise/development/generatedPlayers.h"
#include "franchise/franchise.h"
#include "franchise/season/chosenStrategy.h"
#include "franchise/season/dayAdvance.h"
#include "franchise/season/playedLines.h"
#include "franchise/season/seasonStart.h"
#include "league/leagueRules.h"

namespace {

double Now(const SeasonRun& run) { return run.clock ? run.clock() : 0.0; }

}  // namespace

int32_t SeasonInjuryRate(const SeasonRunRules& rules) {
    if (!rules.injuries) return 0;
    return static_cast<int32_t>((int64_t{rules.injuryFrequency} * 35 + 50) / 100);
}

SeasonRun StartSeasonRun(Franchise& franchise, std::vector<TeamInfo> clubs, AffiliationMap affiliations,
                         uint32_t seed, const SeasonRunRules& rules) {
    SeasonRun run;
    run.rules = rules;
    run.clubs = std::move(clubs);
    run.affiliations = std::move(affiliations);
    std::vector<std::string> own;
    for (const TeamInfo& club : run.clubs)
        if (club.League == franchise.league) own.push_back(club.TeamID);
    Season season = StartSeason(franchise.league, franchise.playerTeam, own, LeagueSeasonGames(franchise.league), seed,
                                SeasonYear(franchise), 0);
    season.runId = franchise.runId;
    franchise.season = std::move(season);
    EnsureWorldSeasons(franchise, run.clubs);
    return run;
}

void ResetSeasonRun(SeasonRun& run) {
    run.day = SeasonDayState{};
    run.worldRosters.Clear();
    run.upkeep = RosterUpkeepMemo{};
    run.unreadMail = 0;
    run.deadline = DeadlineDayResult{};
    run.deadlineHeld = false;
    run.days = 0;
    run.games = 0;
    run.split = SeasonRunSplit{};
}

int AdvanceWorld(Franchise& franchise, SeasonRun& run, const std::string& playedHome, const std::string& playedAway) {
    const double start = Now(run);
    const int32_t last = franchise.season.LastCompletedDay();
    DayAdvanceParams params;
    params.firstDay = run.day.lastAdvancedDay + 1;
    params.lastDay = last;
    if (last >= params.firstDay) {
        // With waiver notices off the user makes no claims, whatever the
        // wire screen left behind.
        if (!franchise.ignoreWaivers) params.waiverIntents = std::move(run.waiverIntents);
        run.waiverIntents.clear();
    }
    params.injuryRate = SeasonInjuryRate(run.rules);
    params.playedHome = playedHome;
    params.playedAway = playedAway;
    params.clubLabel = run.clubLabel;
    params.capSwitch = run.rules.capSwitch;
    params.upkeep = &run.upkeep;
    const DayAdvanceResult result = AdvanceFranchiseDays(franchise, franchise.season, run.affiliations, params);
    // The day's injuries and moves may have emptied places of the user's
    // lines; they are filled now, as the next game would fill them, so the
    // editor shows the lines the club plays. Lines never set stay automatic.
    if (last >= params.firstDay && NamesAnyPlayer(franchise.lines))
        SettlePlayedLines(franchise.roster, franchise.lines,
                          ChosenStrategyFor(franchise.lines, franchise.playerTeam).style);
    run.unreadMail += result.newMailCount;
    franchise.mail.insert(franchise.mail.end(), result.mail.begin(), result.mail.end());
    if (result.deadlineHeld) {
        run.deadline = result.deadline;
        run.deadlineHeld = true;
    }
    run.day.lastAdvancedDay = last;
    // The day's moves, injuries and healing changed the clubs: their match
    // rosters are built afresh for the next day's fixtures.
    run.day.rosterCache.clear();
    const double advanced = Now(run);

    EnsureWorldSeasons(franchise, run.clubs);
    WorldAdvanceOptions options;
    options.seed = franchise.season.seed;
    options.fighting = run.rules.fighting;
    options.rosters = run.rosters;
    options.injuryRate = params.injuryRate;
    options.lastCompletedDay = last;
    options.capSwitch = run.rules.capSwitch;
    options.rosterCache = &run.worldRosters;
    const int decided = AdvanceWorldPure(franchise, WorldDateFor(franchise.season, last), options);
    PublishLeagueMinutes(franchise, run.day);
    FillWorldVacancies(franchise);
    const double done = Now(run);
    run.split.dayAdvance += advanced - start;
    run.split.worldAdvance += done - advanced;
    return decided;
}

int PlaySeasonDay(Franchise& franchise, SeasonRun& run) {
    const Season& season = franchise.season;
    if (season.nextGame < 0 || season.nextGame >= static_cast<int32_t>(season.schedule.size())) return -1;
    const double start = Now(run);
    const int fixtures = DecideNextDay(franchise, run.day, run.rules.fighting);
    // The day advance's waiver and release rules read the day's minutes.
    PublishLeagueMinutes(franchise, run.day);
    run.split.fixtures += Now(run) - start;
    if (fixtures == 0) return -1;
    const int world = AdvanceWorld(franchise, run);
    ++run.days;
    run.games += fixtures + world;
    return fixtures + world;
}

int32_t PlayRegularSeason(Franchise& franchise, SeasonRun& run, int32_t maxDays) {
    int32_t played = 0;
    while (maxDays < 0 || played < maxDays) {
        if (PlaySeasonDay(franchise, run) < 0) break;
        ++played;
    }
    return played;
}
