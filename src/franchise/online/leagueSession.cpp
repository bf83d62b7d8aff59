// Day blocks, session days, the session's bracket and the lobby's queries.
#include "franchise/online/leagueSession.h"

#include <algorithm>

#include "franchise/online/leagueEvent.h"
#include "franchise/playoffs.h"
#include "franchise/season.h"
#include "league/leagueTable.h"

namespace league {

namespace {

// Answers questions about a season's progress by reading its schedule, its count of played games
// and its playoff bracket, and starts that bracket when the schedule is done. Regular days come
// from runs of fixtures in the schedule, and playoff days continue the numbering with one day for
// each entry in the bracket's game log. StartSessionPlayoffs is the only function here that
// changes the season. The draft row is worked out from the league's events instead.
int32_t Needed(const PlayoffSeries& s) { return std::clamp(s.winsNeeded, 1, 9); }

// False once the final is decided, as the round index then equals the number of rounds.
bool InsideBracket(const Playoffs& p) {
    return p.currentRound >= 0 && p.currentRound < static_cast<int32_t>(p.rounds.size());
}

}  // namespace

// Relies on a day's fixtures standing together, since counting stops at the first other day. For
// days 0, 0, 1, 1, 1 day 1 gives first 2 and count 3. A day without fixtures gives first equal to
// the schedule's size.
DayBlock DayBlockOf(const Season& season, int day) {
    const std::vector<ScheduledGame>& schedule = season.schedule;
    DayBlock block;
    while (block.first < schedule.size() && schedule[block.first].day != day) ++block.first;
    while (block.first + block.count < schedule.size() && schedule[block.first + block.count].day == day)
        ++block.count;
    return block;
}

// With 180 as the last completed day and 3 logged playoff games this is 183.
int SessionDay(const Season& season) {
    return season.LastCompletedDay() + static_cast<int>(season.playoffs.gameLog.size());
}

bool SessionDayComplete(const Season& season, int day) {
    if (day < 0) return false;
    const int last = season.LastCompletedDay();
    if (day <= last) {
        const DayBlock block = DayBlockOf(season, day);
        // The block's end must not lie past the next game to play: first 2 and count 3 need
        // nextGame to be at least 5.
        return block.count > 0 && static_cast<int64_t>(block.first + block.count) <= int64_t{season.nextGame};
    }
    // Days past the last completed one need a bracket and enough logged games. With 180 as the
    // last day, day 183 needs 3. While fixtures remain there is no bracket, so a later regular day
    // is not complete.
    return !season.playoffs.rounds.empty() &&
           static_cast<int64_t>(season.playoffs.gameLog.size()) >= int64_t{day} - last;
}

const PlayoffSeries* LiveSeries(const Playoffs& playoffs) {
    int32_t index = 0;
    return OpenPlayoffSeries(playoffs, index);
}

bool StartSessionPlayoffs(Season& season) {
    if (!season.playoffs.rounds.empty()) return false;
    if (season.nextGame < static_cast<int32_t>(season.schedule.size())) return false;
    const int field = PlayoffFieldSize(static_cast<int>(season.standings.rows.size()));
    if (field < 2) return false;
    Playoffs bracket = StartPlayoffs(season.standings, field, BracketRule::Reseed);
    if (bracket.rounds.empty()) return false;
    // Set on every round now, later ones included, because AdvancePlayoffs fills in only the clubs
    // and the win counts.
    const int32_t wins = IsCollegeLeague(season.league) ? 1 : 4;
    for (auto& round : bracket.rounds)
        for (PlayoffSeries& series : round) series.winsNeeded = wins;
    season.playoffs = std::move(bracket);
    return true;
}

std::vector<SessionFixture> RemainingFixtures(const Season& season, int day) {
    std::vector<SessionFixture> out;
    if (day < 0) return out;
    const DayBlock block = DayBlockOf(season, day);
    // Skips what is already played: a block of indexes 2 to 4 with nextGame 4 leaves only index 4.
    // A negative nextGame counts as 0, as the cast would turn it into a huge index.
    const size_t from = std::max<size_t>(block.first, season.nextGame < 0 ? 0 : static_cast<size_t>(season.nextGame));
    for (size_t i = from; i < block.first + block.count; ++i)
        out.push_back({season.schedule[i].home, season.schedule[i].away});
    return out;
}

OnlineSeriesFacts OnlineSeries(const Season& season) {
    const Playoffs& p = season.playoffs;
    OnlineSeriesFacts facts;
    facts.inPlayoffs = !p.rounds.empty();
    if (!facts.inPlayoffs) return facts;
    facts.roundCount = static_cast<int>(p.rounds.size());
    // A champion is named only after the last round is passed. The round index and live series
    // then keep their defaults.
    if (p.currentRound >= facts.roundCount && !p.rounds.back().empty()) {
        const PlayoffSeries& final = p.rounds.back().front();
        if (final.higherWins >= Needed(final)) {
            facts.champion = final.higherSeed;
        } else if (final.lowerWins >= Needed(final)) {
            facts.champion = final.lowerSeed;
        }
    }
    if (!InsideBracket(p)) return facts;
    facts.roundIndex = p.currentRound;
    if (const PlayoffSeries* live = LiveSeries(p)) {
        facts.live = true;
        facts.clubA = live->higherSeed;
        facts.clubB = live->lowerSeed;
        facts.winsA = live->higherWins;
        facts.winsB = live->lowerWins;
        facts.winsNeeded = live->winsNeeded;
    }
    return facts;
}

std::string SessionVoteTitle(const Season& season, int day) {
    const int last = season.LastCompletedDay();
    if (last < day) return "PLAYOFF GAME " + std::to_string(int64_t{day} - last) + " PLAYED";
    return "DAY " + std::to_string(day) + " PLAYED";
}

bool SessionSeasonOver(const Season& season) {
    const Playoffs& playoffs = season.playoffs;
    if (playoffs.rounds.empty()) {
        const bool allPlayed = season.nextGame >= static_cast<int32_t>(season.schedule.size());
        return allPlayed && PlayoffFieldSize(static_cast<int>(season.standings.rows.size())) < 2;
    }
    return playoffs.currentRound >= static_cast<int32_t>(playoffs.rounds.size());
}

// A close ends the search at once, while an opening is only remembered because a close may still
// follow it.
HoldDraftRow HoldDraftRowFor(const std::vector<LeagueEvent>& events, int32_t year, bool draftDue) {
    bool opened = false;
    for (const LeagueEvent& e : events) {
        if (e.year != year) continue;
        // A closed draft is never held again that year, even one whose class
        // was empty and so still looks due.
        if (e.type == LeagueEvent::DraftClosed) return HoldDraftRow::Hidden;
        if (e.type == LeagueEvent::DraftOpened) opened = true;
    }
    if (opened) return HoldDraftRow::Reopen;
    return draftDue ? HoldDraftRow::Open : HoldDraftRow::Hidden;
}

}  // namespace league
