// Small records of the match's officiating and bookkeeping: attack ends,
// infractions, the penalty box, the flash banners, thrown hats, the
// skaters' echo trail, the post-game gathering and the playtest and
// practice-drill tallies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

// The end a side attacks: 0 the top net, 1 the bottom net.
enum class AttackDir : std::int32_t { Top = 0, Bottom = 1 };

// Who holds the puck. The numbers are the ones the snapshot's puck item
// carries. Append only.
enum class Possession : std::int32_t { Loose = 0, Home = 1, Away = 2 };

struct PossessionRow {
    Possession value;
    const char* name;
};

inline constexpr PossessionRow kPossessions[] = {
    {Possession::Loose, "loose"},
    {Possession::Home, "home"},
    {Possession::Away, "away"},
};

// The whistle's walk of a penalised skater to the box.
enum class BoxWalkPhase : std::int32_t {
    None = 0,
    Glide = 1,  // everybody coasts to a stop
    Walk = 2,   // the penalised skater goes to the box
};

enum class FightPhase : std::int32_t {
    None = 0,
    Fighting = 1,  // the two fighters are at it; play is held
    Resolved = 2,  // the result is in; the box and the faceoff follow
};

// The line-change movement of one on-ice slot.
enum class LineChangePhase : std::int32_t {
    Idle = 0,
    ToBench = 1,  // the tired skater heads for the bench
    Out = 2,      // the fresh skater comes out
};

// A side's possession (true is home).
constexpr Possession PossessionOf(bool side) { return side ? Possession::Home : Possession::Away; }

// A snapshot's possession word; false, and out untouched, for a number
// that is not in the table.
constexpr bool PossessionFromWire(std::int32_t word, Possession& out) {
    for (const PossessionRow& row : kPossessions)
        if (static_cast<std::int32_t>(row.value) == word) {
            out = row.value;
            return true;
        }
    return false;
}

enum class Infraction : std::int32_t {
    NoInfraction = 0,
    Hooking = 1,
    Holding = 2,
    Slashing = 3,
    HighSticking = 4,
    Tripping = 5,
    CrossChecking = 6,
    Roughing = 7,
    Boarding = 8,
    Interference = 9,
    Fighting = 10,
    GameMisconduct = 11,
};

// One penalty being served.
struct BoxedPenalty {
    std::int32_t skater = 0;     // on-ice slot 0..4 of the penalised side
    float remaining = 0.0f;      // game seconds left
    bool warned = false;         // the ten-second tick has played
    bool fullStrength = false;   // a teammate takes the slot meanwhile
};

struct PenaltyBox {
    bool home = false;
    std::vector<BoxedPenalty> entries;  // booking order = seat order
};

namespace ui {
// A banner waiting to be shown.
struct FlashEntry {
    std::string text;
    std::int32_t kind = 0;  // 0 injury, 1 goalie replacement
    float secondsLeft = 3.5f;
};
}  // namespace ui

namespace game {
// A hat thrown after a hat trick: screen pixels and pixels per second.
struct Hat {
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float tilt = 0.0f;  // degrees
    float age = 0.0f;   // seconds
    bool landed = false;
};
}  // namespace game

namespace rink {
// Counts of one side for the debug playtest summary.
struct SideTally {
    std::int32_t hits = 0;
    std::int32_t bigHits = 0;
    std::int32_t passes = 0;
    std::int32_t passesOk = 0;
    std::int32_t bobbles = 0;
    std::int32_t intercepted = 0;
    std::int32_t laneIntercepts = 0;
    std::int32_t fights = 0;
    std::int32_t goalieContacts = 0;
    std::int32_t injuriesPeriod = 0;
    std::int32_t injuriesGame = 0;
    std::int32_t injuriesSeason = 0;
    std::int32_t nearPicks = 0;
};

struct PlaytestTally {
    SideTally home;
    SideTally away;
};

// What the officiating, the injuries and the goalie changes leave for the
// screen to show.
struct MatchBanners {
    std::vector<ui::FlashEntry> injuryFlashes;  // oldest first; the front one counts down
    std::vector<std::string> flashTexts;        // the lines of the latest call
    float goalieChangeSeconds = 0.0f;           // left of the goalie-change banner
    std::string goalieChangeText;
    std::string goalieChangeReason;  // the line under it; empty when not known
    std::uint32_t goalieChangeSerial = 0;       // one more each time the banner goes up
};

// The last three places of every skater ([0] home), sampled every few
// frames, drawn behind them as an echo.
struct EchoTrail {
    glm::vec2 points[2][5][3]{};
    bool full = false;  // all three samples taken
    std::int32_t next = 0;
    std::int32_t tick = 0;
};

// The skaters' gathering after the final whistle.
struct PostGameState {
    bool on = false;
    float celebrationTimer = 0.0f;  // the winners celebrate while it runs
    float holdTimer = 0.0f;         // the game-over menu waits for it
    bool winnerIsHome = false;
    bool winnersCelebrate = false;
    float time = 0.0f;  // seconds since it began; the circling skaters' phase
    bool goalieArrived = false;
    float poseTimer = 0.0f;
    std::int32_t poseFrame = 0;
};

// The practice drill's tallies the drill box shows.
struct DrillTally {
    std::int32_t shots = 0;
    std::int32_t goals = 0;
    std::int32_t saves = 0;
    std::int32_t close = 0;
    std::int32_t mid = 0;
    std::int32_t far = 0;
};
}  // namespace rink

// One row of the league-stars overlay.
struct LeagueStar {
    std::string position;  // "LW" .. "G"; empty for a skater from season statistics
    std::string name;      // first-initial form
    std::string team;      // club abbreviation
    std::string clubId;
    std::string typeCode;  // archetype code, "GOL" for a goalie
    std::int32_t rating = 0;
    bool goalie = false;
    std::int32_t games = 0;
    std::int32_t goals = 0;
    std::int32_t assists = 0;
    std::int32_t points = 0;
    float goalsAgainstAverage = 0.0f;
    float savePercentage = 0.0f;
};
