// The host's day cycle: the playoffs started and the votes opened as the
// session day moves, the remaining games simulated, and the day advanced
// once the seated GMs have voted or the vote has timed out.
#include <algorithm>

#include "engine/clock.h"
#include "franchise/franchise.h"
#include "franchise/online/leagueHostSession.h"
#include "franchise/season/quickGame.h"
#include "franchise/season/worldAdvance.h"

namespace league {

namespace {

// A vote may be overruled once this much has passed since it opened.
constexpr uint32_t kVoteTimeoutMs = 59999;

}  // namespace

// Without a franchise the day is -1, which VotePending takes as no vote.
int LeagueHostSession::SessionDayNow() const {
    return franchise != nullptr ? SessionDay(franchise->season) : -1;
}

bool LeagueHostSession::VotePending() const {
    const int day = SessionDayNow();
    return day >= 0 && day > lastAdvancedDay;
}

// Comparing sizes is enough because CastHostVote and HandleVote add a name only if it is seated
// and has not voted yet. With nobody seated the answer is false, not true.
bool LeagueHostSession::AllVoted() const { return !seatedNames.empty() && dayVoters.size() == seatedNames.size(); }

bool LeagueHostSession::VoteTimedOut() const {
    // The cast keeps the difference modulo 2^32, so the elapsed time stays right when a 32-bit
    // tick value wraps during the vote.
    return static_cast<uint32_t>(norvik::ActiveClock().TicksMs() - voteOpenedTicks) > kVoteTimeoutMs;
}

uint32_t LeagueHostSession::VoteMsLeft() const {
    const uint32_t passed = static_cast<uint32_t>(norvik::ActiveClock().TicksMs() - voteOpenedTicks);
    // The + 1 matches the strict comparison in VoteTimedOut: after 59999 ms there is 1 ms left,
    // and at 60000 the vote has timed out and this gives 0.
    return passed > kVoteTimeoutMs ? 0 : kVoteTimeoutMs + 1 - passed;
}

bool LeagueHostSession::HostVoted() const { return Holds(dayVoters, "host"); }

void LeagueHostSession::CastHostVote() {
    if (HostVoted() || !Holds(seatedNames, "host")) return;
    dayVoters.push_back("host");
    BroadcastDayState();
}

// Does its work once per session day: while the day equals voteDay it returns early, so repeated
// calls neither restart the clock nor lose votes. SeatConnected is true for seat 0, so the host's
// seat is in each new vote.
void LeagueHostSession::UpdateHostDuties() {
    if (franchise == nullptr) return;
    StartSessionPlayoffs(franchise->season);
    const int day = SessionDay(franchise->season);
    if (day == voteDay) return;
    voteDay = day;
    voteOpenedTicks = norvik::ActiveClock().TicksMs();
    seatedNames.clear();
    dayVoters.clear();
    // A GM who is not here holds up no day but the one his link dropped on.
    for (const Franchise::GmSeat& seat : franchise->gmSeats)
        if (SeatConnected(seat.seat, seat.club) || awaitedOnce.count(seat.name) != 0) seatedNames.push_back(seat.name);
    // Cleared only after the list is built, so a dropped GM is waited for in one new vote and not
    // in the next.
    awaitedOnce.clear();
    BroadcastDayState();
}

std::vector<std::string> LeagueHostSession::Awaited() const {
    std::vector<std::string> names;
    // Once the session day has moved, the two name lists still belong to the old day until
    // UpdateHostDuties opens the new vote. Nobody is reported as awaited in between.
    if (!VotePending() || voteDay != SessionDayNow()) return names;
    for (const std::string& name : seatedNames)
        if (!Holds(dayVoters, name)) names.push_back(name);
    return names;
}

// The schedule comes first. Only when it offers no fixture is the live playoff series asked, and
// that yields one game at most.
std::vector<SessionFixture> LeagueHostSession::Remaining() const {
    if (franchise == nullptr) return {};
    const Season& season = franchise->season;
    if (season.nextGame >= 0 && static_cast<size_t>(season.nextGame) < season.schedule.size()) {
        const int day = season.schedule[static_cast<size_t>(season.nextGame)].day;
        if (day >= 0) {
            std::vector<SessionFixture> fixtures = RemainingFixtures(season, day);
            if (!fixtures.empty()) return fixtures;
        }
    }
    const Playoffs& playoffs = season.playoffs;
    if (playoffs.rounds.empty() || playoffs.currentRound < 0 ||
        static_cast<size_t>(playoffs.currentRound) >= playoffs.rounds.size())
        return {};
    const PlayoffSeries* series = LiveSeries(playoffs);
    if (series == nullptr) return {};
    const int played = series->higherWins + series->lowerWins;
    // The higher seed is at home in games 1, 2, 5 and 7. At 2 wins to 1, three games are played,
    // so the fourth is at the lower seed.
    const bool higherHome = played == 0 || played == 1 || played == 4 || played == 6;
    if (higherHome) return {{series->higherSeed, series->lowerSeed}};
    return {{series->lowerSeed, series->higherSeed}};
}

// Force does not shorten the wait: both forms need a complete day that is not yet advanced, and
// either every vote or the time-out. It adds a GmLeft event for each GM without a vote and changes
// the type of the day event.
bool LeagueHostSession::AdvanceDay(bool force, const DayRules& rules) {
    if (franchise == nullptr) return false;
    const int day = SessionDay(franchise->season);
    if (day < 0 || lastAdvancedDay >= day || !SessionDayComplete(franchise->season, day)) return false;
    // AllVoted is false for an empty list, so with nobody seated only the time-out lets the day go
    // on.
    if (seatedNames.empty()) {
        if (!VoteTimedOut()) return false;
    } else if (!AllVoted() && !VoteTimedOut()) {
        return false;
    }
    if (force) {
        for (const std::string& name : seatedNames) {
            if (Holds(dayVoters, name)) continue;
            LeagueEvent left;
            left.type = LeagueEvent::GmLeft;
            left.actor = name;
            if (!CommitEvent(left)) return false;
        }
    }
    LeagueEvent advance;
    advance.type = force ? LeagueEvent::DayForced : LeagueEvent::DayAdvanced;
    advance.actor = "host";
    advance.league = franchise->season.league;
    advance.day = day;
    // 35 scaled by the frequency in percent and rounded to the nearest whole: 50 gives (1750 + 50)
    // / 100 = 18, and 100 gives 35.
    advance.injuryRate = rules.injuries ? (rules.injuryFrequency * 35 + 50) / 100 : 0;
    advance.fighting = rules.fighting;
    // A hand-played game of another day must not be named in this event; the two fields then stay
    // empty.
    if (day == lastPlayedDay) {
        advance.playedHome = lastPlayedHome;
        advance.playedAway = lastPlayedAway;
    }
    const ReduceContext context = DatabaseRosterContext();
    if (!CommitEvent(advance, &context)) return false;
    SaveFranchise();
    // Set only after the commit has succeeded, so a refused event leaves the day open for another
    // try. It precedes the broadcast because Awaited reads it through VotePending.
    lastAdvancedDay = day;
    lastPlayedHome.clear();
    lastPlayedAway.clear();
    lastPlayedDay = -1;
    BroadcastDayState();
    return true;
}

bool LeagueHostSession::OwnGameAhead() const {
    if (franchise == nullptr) return false;
    const std::string& own = franchise->playerTeam;
    for (const SessionFixture& fixture : Remaining())
        if (fixture.home == own || fixture.away == own) return true;
    return false;
}

std::optional<SessionFixture> LeagueHostSession::SimToOwnGame() {
    // Also covers the missing franchise, which SimFixtures dereferences without a check of its
    // own.
    if (!OwnGameAhead()) return std::nullopt;
    if (SimFixtures(franchise->playerTeam) > 0) SaveFranchise();
    // Asked again because the commits have changed the season. If one failed, the first fixture
    // left may be another clubs' game, and the test below then returns nothing.
    const std::vector<SessionFixture> fixtures = Remaining();
    if (fixtures.empty()) return std::nullopt;
    const SessionFixture& next = fixtures.front();
    if (next.home != franchise->playerTeam && next.away != franchise->playerTeam) return std::nullopt;
    return next;
}

void LeagueHostSession::SimRemaining() {
    if (franchise == nullptr) return;
    // The empty club name means no fixture stops the run. A negative result means there was no
    // session day, so nothing is saved.
    if (SimFixtures({}) < 0) return;
    SaveFranchise();
}

// Returns how many results were committed, or -1 without a playoff day. It does not save; both
// callers do that once after the whole run.
int LeagueHostSession::SimFixtures(const std::string& stopAtClub) {
    const Season& season = franchise->season;
    std::vector<SessionFixture> fixtures;
    int seedDay = 0;
    bool playoff = false;
    if (season.nextGame >= 0 && static_cast<size_t>(season.nextGame) < season.schedule.size() &&
        season.schedule[static_cast<size_t>(season.nextGame)].day >= 0) {
        seedDay = season.schedule[static_cast<size_t>(season.nextGame)].day;
        // The list is a copy made before the loop, so the commits below can change the season
        // without disturbing the iteration.
        fixtures = RemainingFixtures(season, seedDay);
    } else {
        seedDay = SessionDay(season);
        if (seedDay < 0) return -1;
        fixtures = Remaining();
        playoff = true;
    }
    int settled = 0;
    for (const SessionFixture& fixture : fixtures) {
        if (playoff && SessionDay(franchise->season) != seedDay) break;
        if (!stopAtClub.empty() && (fixture.home == stopAtClub || fixture.away == stopAtClub)) break;
        const TeamRatings home = ClubRatingsNow(franchise, fixture.home);
        const TeamRatings away = ClubRatingsNow(franchise, fixture.away);
        // The seed comes from the season's seed, the day and the two clubs, not from the place in
        // the loop, so stopping and resuming the run does not change it.
        const uint32_t seed = WorldGameSeed(franchise->season.seed, {seedDay, fixture.home, fixture.away}, nullptr);
        LeagueEvent result;
        result.type = LeagueEvent::GameResultEvent;
        result.actor = "host";
        result.league = franchise->season.league;
        result.result = playoff ? SimulatePlayoffGame(fixture.home, home, fixture.away, away, seed)
                                : SimulateGame(fixture.home, home, fixture.away, away, seed);
        result.playoff = playoff;
        // A refused result ends the run, but the games before it stay committed and are counted.
        if (!CommitEvent(result)) break;
        ++settled;
    }
    return settled;
}

}  // namespace league
