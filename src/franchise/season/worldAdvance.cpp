// The other leagues of the world advanced to a date.
#include "franchise/season/worldAdvance.h"

#include <algorithm>
#include <string_view>

#include "franchise/development/loans.h"
#include "franchise/franchise.h"
#include "franchise/playoffs.h"
#include "franchise/rosterLookups.h"
#include "franchise/season/gameRoster.h"
#include "franchise/season/injuries.h"
#include "franchise/season/quickGame.h"
#include "franchise/season/seasonRandom.h"
#include "franchise/season/seedMix.h"
#include "franchise/season/simLines.h"
#include "league/generatorHash.h"
#include "league/leagueTable.h"

namespace {

constexpr uint32_t kWorldGameSalt = 0x40A1u;
constexpr uint32_t kInjuryRollSalt = 0x494Au;
constexpr uint32_t kPlaceGolden = 0x9E3779B1u;
constexpr int32_t kHomeFirstId = 1;
constexpr int32_t kAwayFirstId = 1000;

// College brackets are single games; every other league plays best of seven.
bool SingleGameBracket(const std::string& league) { return IsCollegeLeague(league); }

// Women's and lower college leagues play without fights.
bool LeagueAllowsFights(const std::string& league) { return LeagueOf(league).fights; }

// `beforeMoves`, when set, runs before anything moves players between clubs.
void AdvanceLeague(Franchise& franchise, const std::string& league, Season& season, const CalendarDate& date,
                   const WorldGameStep& step, const std::function<void()>& beforeMoves, int& decided) {
    const SeasonCalendar calendar = SeasonCalendarFor(season);
    bool regularStopped = false;
    while (season.nextGame >= 0 && season.nextGame < static_cast<int32_t>(season.schedule.size())) {
        const ScheduledGame game = season.schedule[static_cast<size_t>(season.nextGame)];
        if (CalendarDateBefore(date, DateForDay(game.day, calendar))) break;
        const int32_t before = season.nextGame;
        season.Advance(step(game, nullptr, league));
        if (season.nextGame == before) {
            regularStopped = true;
            break;
        }
        ++decided;
    }
    const bool scheduleDone = !regularStopped && season.nextGame >= static_cast<int32_t>(season.schedule.size());
    const bool hasBracket = !season.playoffs.rounds.empty();
    if (!scheduleDone && !hasBracket) return;

    if (scheduleDone && !hasBracket) {
        const int field = PlayoffFieldSize(static_cast<int>(season.standings.rows.size()));
        if (field == 0) return;
        Playoffs bracket = StartPlayoffs(season.standings, field, BracketRule::Reseed);
        const int32_t wins = SingleGameBracket(league) ? 1 : 4;
        for (auto& round : bracket.rounds)
            for (PlayoffSeries& series : round) series.winsNeeded = wins;
        season.playoffs = std::move(bracket);
    }

    int32_t index = 0;
    while (const PlayoffSeries* series = OpenPlayoffSeries(season.playoffs, index)) {
        const int32_t played = series->higherWins + series->lowerWins;
        const bool higherHome = HigherSeedAtHome(played);
        const ScheduledGame game{-1, higherHome ? series->higherSeed : series->lowerSeed,
                                 higherHome ? series->lowerSeed : series->higherSeed};
        const PlayoffGamePlace place{season.playoffs.currentRound, index, played};
        const GameResult result = step(game, &place, league);
        if (result.homeGoals == result.awayGoals) break;
        const std::string& winner = result.homeGoals > result.awayGoals ? game.home : game.away;
        if (!AdvancePlayoffsChecked(season.playoffs, winner)) break;
        ++decided;
    }

    if (!season.playoffs.rounds.empty() && !season.playoffs.champion().empty() && !franchise.loans.empty()) {
        if (beforeMoves) beforeMoves();
        EndLoansWhenPlayoffsEnd(franchise, league, SeasonYear(franchise), season.LastCompletedDay());
    }
}

int AdvanceWorldWith(Franchise& franchise, const CalendarDate& date, const WorldGameStep& step,
                     const std::function<void()>& beforeMoves) {
    int decided = 0;
    // A league is looked up by code each time: a step may add stat tables but
    // never seasons, so the map's order stays the league-code order.
    for (auto& [league, season] : franchise.worldSeasons)
        AdvanceLeague(franchise, league, season, date, step, beforeMoves, decided);
    return decided;
}

}  // namespace

int AdvanceWorldToDate(Franchise& franchise, const CalendarDate& date, const WorldGameStep& step) {
    return AdvanceWorldWith(franchise, date, step, {});
}

uint32_t WorldGameSeed(uint32_t seasonSeed, const ScheduledGame& game, const PlayoffGamePlace* playoff) {
    uint32_t x = (static_cast<uint32_t>(game.day) * kSeedGolden32) ^ seasonSeed;
    x ^= kWorldGameSalt;
    if (playoff != nullptr) {
        const uint32_t place = 64u * static_cast<uint32_t>(playoff->round) + 8u * static_cast<uint32_t>(playoff->series) +
                               static_cast<uint32_t>(playoff->played) + 1u;
        x ^= place * kPlaceGolden;
    }
    x = MixSeed32(x);
    return x ^ gen::Fnv1a32(game.home) ^ (31u * gen::Fnv1a32(game.away));
}

Roster WorldGameRosterFor(const Franchise& franchise, const std::string& club, bool home,
                          const WorldRosterProvider& provider) {
    if (const FranchiseRoster* roster = RosterForClub(franchise, club)) {
        Roster built = BuildGameRoster(*roster, home ? kHomeFirstId : kAwayFirstId);
        built.teamId = club;
        return built;
    }
    if (provider) return provider(club, home);
    return Roster{};
}

namespace {

// Whether the healthy entries of `list` are, in order, exactly `kept`.
template <class Entry, class Record>
bool SameHealthy(const std::vector<Entry>& list, const std::vector<Record>& kept) {
    size_t n = 0;
    for (const Entry& entry : list) {
        if (!IsHealthy(entry.injury)) continue;
        if (n == kept.size() || !(entry.player == kept[n])) return false;
        ++n;
    }
    return n == kept.size();
}

template <class Entry, class Record>
void KeepHealthy(const std::vector<Entry>& list, std::vector<Record>& kept) {
    kept.clear();
    for (const Entry& entry : list)
        if (IsHealthy(entry.injury)) kept.push_back(entry.player);
}

// Every placed player's id moved by `delta`; empty places stay empty. A
// game roster numbers its placed players in a row from its first id, so this
// turns one side's roster into the other's.
void ShiftPlacedIds(Roster& roster, int32_t delta) {
    for (int i = 0; i < kRosterSkaters; ++i) {
        Player& p = SkaterAtPlace(roster, i);
        if (!p.IsEmpty()) p.id += delta;
    }
    for (Goalie& g : roster.goalies)
        if (!g.IsEmpty()) g.id += delta;
}

// A rebuilt roster's players keep the stat-line hints of the places they
// held before, so a club whose line-up shifted around an injured player
// still finds its lines without looking them up.
void CarryHints(const Roster& before, const Roster& after, StatLineHints& hints) {
    if (hints.skaters.size() == static_cast<size_t>(kRosterSkaters)) {
        const std::vector<season::StatLineHint> held = hints.skaters;
        for (int i = 0; i < kRosterSkaters; ++i) {
            const uint64_t key = SkaterAtPlace(after, i).key;
            season::StatLineHint& hint = hints.skaters[static_cast<size_t>(i)];
            hint = season::StatLineHint{};
            for (int j = 0; key != 0 && j < kRosterSkaters; ++j)
                if (SkaterAtPlace(before, j).key == key) {
                    hint = held[static_cast<size_t>(j)];
                    break;
                }
        }
    }
    if (hints.goalies.size() == static_cast<size_t>(kRosterGoalies)) {
        const std::vector<season::StatLineHint> held = hints.goalies;
        for (size_t i = 0; i < after.goalies.size(); ++i) {
            const uint64_t key = after.goalies[i].key;
            hints.goalies[i] = season::StatLineHint{};
            for (size_t j = 0; key != 0 && j < before.goalies.size(); ++j)
                if (before.goalies[j].key == key) {
                    hints.goalies[i] = held[j];
                    break;
                }
        }
    }
}

}  // namespace

WorldRosterCache::Kept WorldRosterCache::Keep(const Franchise& franchise, const FranchiseRoster* roster,
                                               const std::string& club, bool home,
                                               const WorldAdvanceOptions& options) {
    const size_t side = home ? 0 : 1;
    if (roster == nullptr) {
        Entry& provided = provided_[side];
        provided.roster = WorldGameRosterFor(franchise, club, home, options.rosters);
        return {provided.roster, provided.hints};
    }
    auto it = entries_.find(club);
    if (it == entries_.end()) it = entries_.emplace(club, std::array<Entry, 2>{}).first;
    Entry& entry = it->second[side];
    // A game roster is built from the healthy main squad alone.
    if (entry.roster.teamId != club || !SameHealthy(roster->mainSkaters, entry.skaters) ||
        !SameHealthy(roster->mainGoalies, entry.goalies)) {
        KeepHealthy(roster->mainSkaters, entry.skaters);
        KeepHealthy(roster->mainGoalies, entry.goalies);
        // The other side's roster of the same squad differs only in its ids.
        const Entry& other = it->second[1 - side];
        Roster built;
        if (other.roster.teamId == club && other.skaters == entry.skaters && other.goalies == entry.goalies) {
            built = other.roster;
            ShiftPlacedIds(built, (home ? kHomeFirstId : kAwayFirstId) - (home ? kAwayFirstId : kHomeFirstId));
        } else {
            built = BuildGameRoster(*roster, home ? kHomeFirstId : kAwayFirstId);
            built.teamId = club;
        }
        CarryHints(entry.roster, built, entry.hints);
        entry.roster = std::move(built);
    }
    return {entry.roster, entry.hints};
}

int AdvanceWorldPure(Franchise& franchise, const CalendarDate& date, const WorldAdvanceOptions& options) {
    // Without the caller's cache, the lines of this call's games still share one room.
    SimLinesScratch ownLines;
    SimLinesScratch& lines = options.rosterCache != nullptr ? options.rosterCache->Lines() : ownLines;
    // The games only hurt players, never move them: their injuries find their
    // clubs together, before any move and at the end.
    PendingInjuryClubs injured;
    const WorldGameStep step = [&](const ScheduledGame& game, const PlayoffGamePlace* playoff,
                                   const std::string& league) {
        const uint32_t seed = WorldGameSeed(options.seed, game, playoff);
        const TeamRatings homeRatings = ClubRatingsNow(&franchise, game.home);
        const TeamRatings awayRatings = ClubRatingsNow(&franchise, game.away);
        if (playoff != nullptr) return SimulatePlayoffGame(game.home, homeRatings, game.away, awayRatings, seed);

        const GameResult result = SimulateGame(game.home, homeRatings, game.away, awayRatings, seed);
        SeasonStatTable& table = franchise.worldStats[league];
        const bool fights = options.fighting && LeagueAllowsFights(league);
        // The two clubs' rosters, looked up once for the whole game.
        FranchiseRoster* const homeClub = RosterForClub(franchise, game.home);
        FranchiseRoster* const awayClub = RosterForClub(franchise, game.away);
        if (options.rosterCache != nullptr) {
            const WorldRosterCache::Kept home = options.rosterCache->Keep(franchise, homeClub, game.home, true, options);
            const WorldRosterCache::Kept away = options.rosterCache->Keep(franchise, awayClub, game.away, false, options);
            const GameStats& stats = SimulateGameLines(result, home.roster, away.roster, seed, LeagueRules{4, 3},
                                                       nullptr, nullptr, fights, lines);
            table.Record(stats, game.home, home.roster, game.away, away.roster, home.hints, away.hints);
        } else {
            const Roster homeRoster = WorldGameRosterFor(franchise, game.home, true, options.rosters);
            const Roster awayRoster = WorldGameRosterFor(franchise, game.away, false, options.rosters);
            const GameStats& stats = SimulateGameLines(result, homeRoster, awayRoster, seed, LeagueRules{4, 3},
                                                       nullptr, nullptr, fights, lines);
            table.Record(stats, game.home, homeRoster, game.away, awayRoster);
        }
        if (homeClub != nullptr) CreditGamePlayed(*homeClub, league);
        if (awayClub != nullptr) CreditGamePlayed(*awayClub, league);
        // The other leagues' injuries come from their own games, rolled where
        // the game is decided: the user's day advance only sees the user's
        // league, whose game days these leagues do not share.
        uint32_t state = seed ^ kInjuryRollSalt;
        for (FranchiseRoster* roster : {homeClub, awayClub}) {
            state = LcgStep(state);
            if (roster != nullptr)
                RollClubInjuries(*roster, state, options.injuryRate, franchise, options.lastCompletedDay, false,
                                 options.capSwitch, &injured);
        }
        if (options.gamesDecided != nullptr) ++*options.gamesDecided;
        return result;
    };
    const int decided =
        AdvanceWorldWith(franchise, date, step, [&] { ResolveInjuryClubs(franchise, injured); });
    ResolveInjuryClubs(franchise, injured);
    return decided;
}
