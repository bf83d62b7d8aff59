// velmora_leaguerun: an online league played headless by two processes, to
// compare a host's franchise with a joiner's replica across a real link.
//   velmora_leaguerun --host PORT CLUB SEED DAYS
//     creates a new online league for CLUB in the (empty) working folder and
//     hosts it on PORT; waits (at most 120 s) for one seated GM whose base
//     transfer has finished; then, for each of DAYS session days, settles the
//     day's games, votes, waits for every seated vote and advances the day;
//     stops early, saying so, when the season's last day is advanced; then
//     serves on until every joiner has left (at most 30 s).
//   velmora_leaguerun --join HOST:PORT NAME DAYS
//     joins as GM NAME, votes whenever a vote is open and leaves once its
//     replica has applied the DAYS-th day event, or the day event of the
//     season's last day (with DAYS 0: once the base is in).
// Each prints as its last line
//   league host|join days=D seq=S digest=HEX
// with S the last applied sequence number and HEX the 64-bit FNV-1a of the
// franchise's (or replica's) save text. Exit 0 on success, 1 on a refusal,
// a lost sync, a lost host or a time-out, 2 on bad arguments.
#include <unistd.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/strictNumber.h"
#include "franchise/franchise.h"
#include "franchise/newGame.h"
#include "franchise/online/leagueHostSession.h"
#include "franchise/online/leagueJoinerSession.h"
#include "franchise/online/leagueSession.h"
#include "franchise/save/franchiseFile.h"
#include "league/database.h"
#include "league/generatorHash.h"
#include "league/leagueRules.h"
#include "league/teamRepository.h"

namespace {

constexpr int32_t kStartYear = 2031;
constexpr uint32_t kSeatWaitMs = 120000;
constexpr uint32_t kDayWaitMs = 120000;
constexpr uint32_t kServeOnMs = 30000;
constexpr uint32_t kJoinerWaitMs = 600000;

int Usage() {
    std::fprintf(stderr,
                 "usage: velmora_leaguerun --host PORT CLUB SEED DAYS\n"
                 "       velmora_leaguerun --join HOST:PORT NAME DAYS\n");
    return 2;
}

uint32_t Now() { return norvik::ActiveClock().TicksMs(); }

// One frame's pause: the sessions are pumped about a thousand times a second.
void Frame() { usleep(1000); }

void Summary(const char* role, int days, int64_t seq, const Franchise* franchise) {
    const uint64_t digest = franchise != nullptr ? gen::Fnv1a64(SerializeFranchise(*franchise)) : 0;
    std::printf("league %s days=%d seq=%" PRId64 " digest=%016" PRIx64 "\n", role, days, seq, digest);
    std::fflush(stdout);
}

// The season has no day left to play: it is over and its last session day advanced.
bool SeasonDone(const Franchise& franchise, int lastAdvancedDay) {
    return league::SessionSeasonOver(franchise.season) && lastAdvancedDay >= league::SessionDay(franchise.season);
}

bool ParseDays(const char* text, int32_t& days) { return norvik::ParseStrictInt32(text, days) && days >= 0; }

int Host(uint16_t port, const std::string& club, uint32_t seed, int days) {
    const std::string league = LeagueForTeam(club);
    if (league.empty()) {
        std::fprintf(stderr, "velmora_leaguerun: '%s' is not a club of a league\n", club.c_str());
        return 2;
    }
    EnsureLeagueDatabaseFolder();
    NewGameChoice choice;
    choice.league = league;
    choice.club = club;
    for (const TeamInfo& team : LoadTeams())
        if (team.League == league) choice.clubs.push_back(team.TeamID);
    choice.seed = seed;
    choice.startYear = kStartYear;
    Franchise franchise;
    const CreationReport report = CreateOnlineLeague(choice, RunOpener(), franchise);
    if (report.saveFailed) std::fprintf(stderr, "velmora_leaguerun: the league's save could not be written\n");

    league::LeagueHostSession host(&franchise, 5, false);
    if (!host.Start(port)) {
        std::fprintf(stderr, "velmora_leaguerun: port %u does not open\n", port);
        Summary("host", 0, host.committedIndex, &franchise);
        return 1;
    }
    auto frame = [&host] {
        host.Pump();
        host.UpdateHostDuties();
        Frame();
    };
    const uint32_t seatStart = Now();
    while (host.clientClubs.empty() || !host.baseQueue.empty() || host.baseTarget != -1) {
        if (static_cast<uint32_t>(Now() - seatStart) > kSeatWaitMs) {
            std::fprintf(stderr, "velmora_leaguerun: no GM was seated and served in time\n");
            Summary("host", 0, host.committedIndex, &franchise);
            return 1;
        }
        frame();
    }
    int advanced = 0;
    for (; advanced < days; ++advanced) {
        if (SeasonDone(franchise, host.lastAdvancedDay)) {
            std::printf("velmora_leaguerun: the season is over after %d session days\n", advanced);
            break;
        }
        host.SimRemaining();
        frame();
        host.CastHostVote();
        const uint32_t voteStart = Now();
        while (!host.AllVoted()) {
            if (static_cast<uint32_t>(Now() - voteStart) > kDayWaitMs || host.clientClubs.empty()) {
                std::fprintf(stderr, "velmora_leaguerun: the votes of day %d did not come\n", host.voteDay);
                Summary("host", advanced, host.committedIndex, &franchise);
                return 1;
            }
            frame();
        }
        if (!host.AdvanceDay(false)) {
            std::fprintf(stderr, "velmora_leaguerun: day %d did not advance\n", host.voteDay);
            Summary("host", advanced, host.committedIndex, &franchise);
            return 1;
        }
        frame();
    }
    const uint32_t serveStart = Now();
    while (!host.connectedClients().empty() && static_cast<uint32_t>(Now() - serveStart) <= kServeOnMs) frame();
    Summary("host", advanced, host.committedIndex, &franchise);
    return host.logBroken ? 1 : 0;
}

int Join(const std::string& address, const std::string& name, int days) {
    EnsureLeagueDatabaseFolder();
    league::LeagueJoinerSession joiner;
    if (!joiner.Connect(address, name)) {
        std::fprintf(stderr, "velmora_leaguerun: %s\n", joiner.joinerStatus.c_str());
        Summary("join", 0, -1, nullptr);
        return 1;
    }
    int votedDay = -1;
    const uint32_t start = Now();
    while (true) {
        joiner.PumpJoin();
        if (joiner.joinRefused || joiner.joinPhase == 0 || joiner.lostSync) {
            std::fprintf(stderr, "velmora_leaguerun: %s\n",
                         joiner.lostSync ? "LOST LEAGUE SYNC - REJOIN TO RESYNC" : joiner.joinerStatus.c_str());
            Summary("join", joiner.dayEventsApplied, joiner.lastAppliedSeq, joiner.replica.get());
            return 1;
        }
        if (joiner.InStep() && joiner.dayEventsApplied >= days) break;
        if (joiner.InStep() && SeasonDone(*joiner.replica, joiner.lastAdvancedDay)) {
            std::printf("velmora_leaguerun: the season is over after %d session days\n", joiner.dayEventsApplied);
            break;
        }
        if (joiner.joinPhase == 2 && joiner.stateDay >= 0 && joiner.stateDay != votedDay &&
            joiner.SendVote())
            votedDay = joiner.stateDay;
        if (static_cast<uint32_t>(Now() - start) > kJoinerWaitMs) {
            std::fprintf(stderr, "velmora_leaguerun: the league did not reach day event %d in time\n", days);
            Summary("join", joiner.dayEventsApplied, joiner.lastAppliedSeq, joiner.replica.get());
            return 1;
        }
        Frame();
    }
    joiner.Leave();
    Summary("join", joiner.dayEventsApplied, joiner.lastAppliedSeq, joiner.replica.get());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 && argc != 5) return Usage();
    const std::string mode = argv[1];
    int32_t days = 0;
    if (mode == "--host" && argc == 6) {
        uint64_t port = 0;
        uint64_t seed = 0;
        if (!norvik::ParseStrictDigits(argv[2], 65535, port) || port == 0 ||
            !norvik::ParseStrictDigits(argv[4], UINT32_MAX, seed) || !ParseDays(argv[5], days))
            return Usage();
        return Host(static_cast<uint16_t>(port), argv[3], static_cast<uint32_t>(seed), days);
    }
    if (mode == "--join" && argc == 5) {
        if (!ParseDays(argv[4], days)) return Usage();
        return Join(argv[2], argv[3], days);
    }
    return Usage();
}
