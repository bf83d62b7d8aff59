// The league session notions every peer of an online league reads alike:
// the day blocks of the schedule, the session day (regular days, then one
// day per playoff game), the live playoff series, the bracket the session
// starts by rule, and the read-only queries the lobby draws with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct LeagueEvent;
struct PlayoffSeries;
struct Playoffs;
struct Season;

namespace league {

struct SessionFixture {
    std::string home;
    std::string away;

    bool operator==(const SessionFixture&) const = default;
};

struct OnlineSeriesFacts {
    bool inPlayoffs = false;
    bool live = false;
    int roundIndex = 0;
    int roundCount = 0;
    std::string clubA;  // the live series' higher seed
    std::string clubB;
    int winsA = 0;
    int winsB = 0;
    int winsNeeded = 4;  // as stored
    std::string champion;

    bool operator==(const OnlineSeriesFacts&) const = default;
};

// The run of fixtures with day index `day`: its first schedule index and its
// length (0 when the schedule has none that day).
struct DayBlock {
    size_t first = 0;
    size_t count = 0;
};
DayBlock DayBlockOf(const Season& season, int day);

// The last completed regular day plus the playoff games played.
int SessionDay(const Season& season);

// Whether session day `day` has all its games: a regular day whose block is
// played, or a playoff day whose game is in the bracket's log. A negative
// day never is.
bool SessionDayComplete(const Season& season, int day);

// The first series of the current round that neither club has won; null
// when the round index is outside the bracket or every series is decided.
const PlayoffSeries* LiveSeries(const Playoffs& playoffs);

// Starts the season's bracket once every fixture has a result and it has
// none yet: the playoff field of its table, reseeded each round, series of
// one game in college leagues and of four wins elsewhere. False, changing
// nothing, when a bracket exists, fixtures remain or the table gives no field.
bool StartSessionPlayoffs(Season& season);

// Whether the season is over with no playoffs to come: no bracket, every
// fixture played and no playoff field in the table; or a bracket whose
// rounds are all decided.
bool SessionSeasonOver(const Season& season);

// The fixtures of the day's block not yet played, in schedule order.
std::vector<SessionFixture> RemainingFixtures(const Season& season, int day);

OnlineSeriesFacts OnlineSeries(const Season& season);

// "DAY 12 PLAYED", or "PLAYOFF GAME 3 PLAYED" past the regular season.
std::string SessionVoteTitle(const Season& season, int day);

// What the host lobby's HOLD DRAFT row does, from the committed events of
// the league and the draft year: a DraftOpened of the year without a later
// DraftClosed of it reopens the screen with nothing committed (the host left
// an unfinished draft); otherwise a due draft opens it, committing
// DraftOpened first; else the row is not offered. Reopen is also the one
// test of a draft open this year, for the host's DRAFT CHOICE queue.
enum class HoldDraftRow { Hidden, Open, Reopen };
HoldDraftRow HoldDraftRowFor(const std::vector<LeagueEvent>& events, int32_t year, bool draftDue);

}  // namespace league
