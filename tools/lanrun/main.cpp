// velmora_lanrun: a LAN match headless, for two-process tests.
//   velmora_lanrun --host PORT HOME AWAY [--period S] [--speed N]
//   velmora_lanrun --join HOST:PORT
// The host plays every skater no human holds; a seated joiner gets no input.
// Its opening faceoff waits (at most 60 s) for the first welcomed client, it
// runs N match frames per 1/60 s of wall time, and after the game it serves
// on until every seat's events are acknowledged or the client left (at most
// 30 s). S is the period in real seconds. The joiner reads the fixture from
// the host's setup as the lobby does, then plays the client match on those
// clubs until the game-over event. Each prints as its last line
//   lanmatch HOME H AWAY A periods=P ot=O digest=HEX
// over what the events carry, and exits 0 when the match finished.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "engine/clock.h"
#include "engine/strictNumber.h"
#include "league/leagueRules.h"
#include "net/netClient.h"
#include "net/netServer.h"
#include "match/lanSetup.h"
#include "match/rinkModel.h"
#include "match/lanHost.h"
#include "match/rinkLifecycle.h"
#include "match/rinkUpdate.h"

namespace {

using Wall = std::chrono::steady_clock;

// The transport keeps wall time; the match steps on frames the tool counts.
class LanRunClock final : public norvik::Clock {
public:
    std::uint64_t NowMicros() override {
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(Wall::now() - start_).count());
    }
    std::uint32_t TicksMs() override { return static_cast<std::uint32_t>(matchMicros / 1000); }
    void DelayMs(std::uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    std::uint64_t matchMicros = 0;

private:
    Wall::time_point start_ = Wall::now();
};

constexpr std::uint32_t kFrameMicros[3] = {16666, 16667, 16667};

int Usage() {
    std::fprintf(stderr,
                 "usage: velmora_lanrun --host PORT HOME AWAY [--period S] [--speed N]\n"
                 "       velmora_lanrun --join HOST:PORT\n");
    return 2;
}

bool ParseRange(const char* text, std::int64_t low, std::int64_t high, std::int64_t& out) {
    return norvik::ParseStrictInt64(text, out) && out >= low && out <= high;
}

// 64-bit FNV-1a over the result as the events carry it.
struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void Add(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int b = 0; b < 4; ++b) {
            h ^= (u >> (8 * b)) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
};

std::uint64_t LanDigest(const RinkModel& m) {
    Fnv f;
    const rink::MatchWorld& w = m.world;
    f.Add(w.clock.homeScore);
    f.Add(w.clock.awayScore);
    f.Add(w.clock.period);
    f.Add(w.clock.period > w.clock.regulationPeriods ? 1 : 0);
    for (const auto& side : w.stats.teamTallies)
        for (std::int32_t v : side) f.Add(v);
    for (const bool home : {false, true}) {
        std::vector<const PlayerStatLine*> skaters;
        for (const PlayerStatLine& l : w.stats.skaters)
            if (l.home == home && l.id >= 0) skaters.push_back(&l);
        std::sort(skaters.begin(), skaters.end(), [](auto* a, auto* b) { return a->id < b->id; });
        for (const PlayerStatLine* l : skaters) {
            f.Add(l->id);
#define VELMORA_LAN_COUNTER(name, savedAt, column) f.Add(l->name);
#define VELMORA_LAN_TIME(box, season, column) f.Add(static_cast<std::int32_t>(l->box));
            VELMORA_SKATER_COUNTERS(VELMORA_LAN_COUNTER)
            VELMORA_SKATER_TIMES(VELMORA_LAN_TIME)
#undef VELMORA_LAN_COUNTER
#undef VELMORA_LAN_TIME
        }
        std::vector<const GoalieStatLine*> goalies;
        for (const GoalieStatLine& l : w.stats.goalies)
            if (l.home == home && l.id >= 0) goalies.push_back(&l);
        std::sort(goalies.begin(), goalies.end(), [](auto* a, auto* b) { return a->id < b->id; });
        for (const GoalieStatLine* l : goalies) {
            f.Add(l->id);
            for (std::int32_t v : {l->saves, l->goalsAgainst, l->shotsAgainst, l->wins, l->losses, l->ties, l->shutouts})
                f.Add(v);
            f.Add(static_cast<std::int32_t>(l->minutes * 100.0f));
        }
    }
    return f.h;
}

void PrintLine(const RinkModel& m, const std::string& home, const std::string& away) {
    const auto& c = m.world.clock;
    std::printf("lanmatch %s %d %s %d periods=%d ot=%d digest=%016" PRIx64 "\n", home.c_str(), c.homeScore,
                away.c_str(), c.awayScore, c.period, c.period > c.regulationPeriods ? 1 : 0, LanDigest(m));
    std::fflush(stdout);
}

// Paces frames at 60 a second of wall time.
class Pacer {
public:
    void Wait() {
        next_ += std::chrono::microseconds(16667);
        const auto now = Wall::now();
        if (next_ > now) {
            std::this_thread::sleep_until(next_);
        } else if (now - next_ > std::chrono::milliseconds(250)) {
            next_ = now;  // a stall is not made up
        }
    }

private:
    Wall::time_point next_ = Wall::now();
};

void StepMatch(LanRunClock& clock, std::size_t& frame) {
    clock.matchMicros += kFrameMicros[frame % 3];
    ++frame;
}

bool SeatsSettled(const RinkModel& m) {
    if (m.lan.server == nullptr) return true;
    for (int id = 0; id < rink::kLanJoinerSeats; ++id) {
        if (!m.lan.seatConnected[id] || !m.lan.server->IsClientConnected(id)) continue;
        if (m.lan.seatOutbox[static_cast<std::size_t>(id)].Size() > 0 || m.lan.server->PendingVital(id) > 0)
            return false;
    }
    return true;
}

int Host(std::uint16_t port, const std::string& home, const std::string& away, int periodSeconds, int speed) {
    LanRunClock clock;
    norvik::SetActiveClock(&clock);
    ExhibitionConfig config;
    config.homeId = home;
    config.awayId = away;
    config.homeControl = kControlCpu;
    config.awayControl = kControlCpu;
    config.league = LeagueForTeam(home);
    config.netRole = NetRole::Host;
    config.port = port;
    auto m = std::make_unique<RinkModel>(1280, 720, false);
    m->Build(config, RinkType::NorthAmerican, {});
    if (m->lan.netRole != NetRole::Host) return 1;
    // Nobody sits at this machine: the computer plays the host's own seat.
    for (PlayerSlot& s : m->control.slots)
        if (s.active == 1) s = PlayerSlot{-1, s.home, s.position, 0, -1};
    if (periodSeconds > 0) {
        m->world.clock.realSecondsPerPeriod = periodSeconds;
        m->world.clock.clockRate = m->world.clock.periodLength / static_cast<float>(periodSeconds);
    }
    Pacer pacer;
    const auto waitEnd = Wall::now() + std::chrono::seconds(60);
    bool anyone = false;
    while (!anyone && Wall::now() < waitEnd) {
        rink::NetTick(*m, 0.0f);
        for (bool c : m->lan.seatConnected) anyone = anyone || c;
        pacer.Wait();
    }
    m->EnterMatch();
    rink::CloseIntro(*m);
    std::size_t frame = 0;
    m->Tick();  // the first step only reads the clock
    bool over = false;
    std::uint64_t ticks = 0;
    while (!over && ticks < 1'080'000) {
        for (int i = 0; i < speed && !over; ++i) {
            StepMatch(clock, frame);
            m->control.homeCpu = m->control.awayCpu = true;  // a seated joiner gets no input, nor waits for one
            rink::ApplyUnattendedRules(*m);
            m->Tick();
            ++ticks;
            over = m->postGame.on;
        }
        pacer.Wait();
    }
    if (!over) {
        std::fprintf(stderr, "velmora_lanrun: the match did not end\n");
        PrintLine(*m, home, away);
        return 1;
    }
    const auto serveEnd = Wall::now() + std::chrono::seconds(30);
    while (Wall::now() < serveEnd) {
        StepMatch(clock, frame);
        m->Tick();
        if (SeatsSettled(*m)) break;
        pacer.Wait();
    }
    PrintLine(*m, home, away);
    m->ExitMatch();
    return 0;
}

// The fixture from the host's setup, as the lobby reads it.
bool ReadFixture(const std::string& host, std::uint16_t port, std::string& home, std::string& away,
                 std::string& league) {
    norvik::NetClient probe;
    bool got = false;
    bool ended = false;
    probe.onConnected = [&] {
        const std::vector<std::uint8_t> hello = rink::EncodeLanGreeting(rink::kLanHelloTag);
        probe.Send(hello.data(), static_cast<int>(hello.size()), true);
    };
    probe.onDisconnected = [&](const std::string& reason) {
        std::fprintf(stderr, "velmora_lanrun: %s\n", reason.c_str());
        ended = true;
    };
    probe.onChunk = [&](const norvik::NetChunk& chunk) {
        std::uint8_t seat = 0;
        if (chunk.size >= 1 && chunk.data[0] == rink::kLanSetupTag &&
            rink::DecodeLanSetup(chunk.data, chunk.size, seat, home, away, league))
            got = true;
    };
    if (!probe.Connect(host, port)) return false;
    Pacer pacer;
    const auto end = Wall::now() + std::chrono::seconds(70);
    while (!got && !ended && Wall::now() < end) {
        probe.Update();
        probe.Poll();
        pacer.Wait();
    }
    probe.onDisconnected = nullptr;
    probe.Disconnect("left the lobby");
    return got;
}

int Join(const std::string& host, std::uint16_t port) {
    LanRunClock clock;
    norvik::SetActiveClock(&clock);
    std::string home, away, league;
    if (!ReadFixture(host, port, home, away, league)) {
        std::fprintf(stderr, "velmora_lanrun: no fixture from %s:%u\n", host.c_str(), port);
        return 1;
    }
    ExhibitionConfig config;
    config.homeId = home;
    config.awayId = away;
    config.homeControl = kControlCpu;
    config.awayControl = kControlCpu;
    config.league = league;
    config.netRole = NetRole::Client;
    config.port = port;
    config.host = host;
    auto m = std::make_unique<RinkModel>(1280, 720, false);
    m->Build(config, RinkType::NorthAmerican, {});
    if (m->lan.netRole != NetRole::Client) return 1;
    m->EnterMatch();
    rink::CloseIntro(*m);
    std::size_t frame = 0;
    Pacer pacer;
    m->Tick();
    while (m->lan.netRole == NetRole::Client && !m->postGame.on) {
        StepMatch(clock, frame);
        m->Tick();
        pacer.Wait();
    }
    PrintLine(*m, home, away);
    const bool finished = m->postGame.on;
    m->ExitMatch();
    return finished ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    if (mode == "--join" && argc == 3) {
        const std::string target = argv[2];
        const std::size_t colon = target.rfind(':');
        std::int64_t port = 0;
        if (colon == std::string::npos || colon == 0 || !ParseRange(target.c_str() + colon + 1, 1, 65535, port))
            return Usage();
        return Join(target.substr(0, colon), static_cast<std::uint16_t>(port));
    }
    if (mode != "--host" || argc < 5) return Usage();
    std::int64_t port = 0;
    if (!ParseRange(argv[2], 1, 65535, port)) return Usage();
    const std::string home = argv[3];
    const std::string away = argv[4];
    // The game's team picker never lets a club take both sides.
    if (home == away) {
        std::fprintf(stderr, "velmora_lanrun: '%s' cannot play itself; name two different clubs\n", home.c_str());
        return 2;
    }
    std::int64_t period = 0;
    std::int64_t speed = 1;
    for (int i = 5; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage();
        if (option == "--period" && ParseRange(argv[i + 1], 1, 3600, period)) continue;
        if (option == "--speed" && ParseRange(argv[i + 1], 1, 64, speed)) continue;
        return Usage();
    }
    for (const std::string& club : {home, away}) {
        if (LeagueForTeam(club).empty()) {
            std::fprintf(stderr, "velmora_lanrun: '%s' is not a club of a league\n", club.c_str());
            return 2;
        }
    }
    return Host(static_cast<std::uint16_t>(port), home, away, static_cast<int>(period), static_cast<int>(speed));
}
