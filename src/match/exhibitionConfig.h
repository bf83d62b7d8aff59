// The one value a match is built from: the clubs, jerseys, controls, human
// seats, tactics, rosters and special units, rules, network role, the season
// facts the pregame board and overlays show, and where the result goes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "franchise/playStyle.h"
#include "franchise/season.h"
#include "franchise/season/formRecords.h"
#include "franchise/seasonStats.h"
#include "league/roster.h"
#include "match/matchResult.h"

// Only the comparison with "CPU" matters to the match; any other text is a
// human side.
inline constexpr const char* kControlCpu = "CPU";
inline constexpr const char* kControlHuman = "Human";

inline constexpr uint16_t kDefaultNetPort = 28000;
// A match seats at most this many humans, six a side.
inline constexpr size_t kMaxPlayerSlots = 12;
inline constexpr int kMaxSlotsPerSide = 6;

enum class NetRole : int32_t { Offline = 0, Host = 1, Client = 2 };

// One human player's seat.
struct PlayerSlot {
    int32_t device = 0;     // 0 the keyboard, 1..7 the open controllers; -1 a remote LAN peer
    bool home = true;       // plays for the home side
    int32_t position = -1;  // -1 "Any", -2 "Man" (shared freely); 0..5 LW, C, RW, LD, RD, G, one slot a side
    int32_t active = 0;     // 0 free, 1 a local human, 2 a remote LAN human
    int32_t seat = -1;      // LAN seat of a remote slot; -1 for a local one

    bool operator==(const PlayerSlot&) const = default;
};

// A side's power-play and penalty-kill units as in-match player ids of its
// match roster; -1 is an empty place.
struct SpecialUnits {
    std::array<std::array<int32_t, 5>, 2> powerPlay{{{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}}};
    std::array<std::array<int32_t, 4>, 2> penaltyKill{{{-1, -1, -1, -1}, {-1, -1, -1, -1}}};

    bool operator==(const SpecialUnits&) const = default;
};

// False when all 18 places are empty: the match then picks the units itself.
bool SpecialUnitsGiven(const SpecialUnits& units);

// Every field has a default, so a producer fills only what it knows. A plain
// value: copies copy everything deeply except the four pointers, which are
// copied as pointers and never owned.
struct ExhibitionConfig {
    std::string homeId;      // empty: the match plays "carolina"
    std::string awayId;      // empty: "florida", or "carolina" against a "florida" home side
    std::string homeName;
    std::string awayName;
    std::string homeAbbr;
    std::string awayAbbr;
    std::string homeJersey;  // "Home", "Away" or "Alternate"
    std::string awayJersey;
    std::string homeControl;  // kControlCpu or the label of a human side
    std::string awayControl;
    std::string league;       // league code, e.g. "TOP_LEAGUE"
    std::vector<PlayerSlot> slots;  // at most kMaxPlayerSlots
    bool practice = false;
    int32_t drill = 0;               // 0 a real game, 1..9 the practice drills
    MatchResult* result = nullptr;   // the caller's record, filled at game over
    bool playoffRules = false;       // no ties: overtime until a goal
    std::vector<PlayerSlot>* slotSink = nullptr;  // the caller's seats, kept equal to the match's
    bool userIsHome = true;
    // An exhibition's set-up remembers where the keyboard sat for the next
    // one; a seat the person changes in the match's player settings is
    // remembered in its place, in the set-up grid's seat 0..5 it came from.
    bool remembersKeyboardSeat = false;
    int32_t keyboardGridSlot = 0;
    bool returnByPop = false;        // leaving pops back to the screen below
    std::function<void()> tickHook;  // called once a match tick when set
    std::vector<SeasonFormEntry> homeForm;  // the players' season form, when the season has one
    std::vector<SeasonFormEntry> awayForm;
    TeamStreakFacts homeStreak;
    TeamStreakFacts awayStreak;
    std::string lastMeeting;
    SeasonTeamLines homeSeasonLines;  // for the pregame board; not valid by default
    SeasonTeamLines awaySeasonLines;
    TeamRecordFacts homeRecord;
    TeamRecordFacts awayRecord;
    bool tournamentStats = false;    // `stats` is a cup table
    SeasonStatTable stats;
    int32_t homeStarter = -1;        // goalie slot 0 or 1; -1 lets the match choose
    int32_t awayStarter = -1;
    const Roster* suppliedHomeRoster = nullptr;  // read only while the match is built
    const Roster* suppliedAwayRoster = nullptr;
    int32_t runId = 0;               // history run of the running franchise, 0 without one
    SpecialUnits homeUnits;
    SpecialUnits awayUnits;
    PlayStyle homeStyle = PlayStyle::Balanced;  // used when homeStyleSet
    PlayStyle awayStyle = PlayStyle::Balanced;
    bool homeStyleSet = false;
    bool awayStyleSet = false;
    std::string homePlay;            // preset or custom play name; non-empty wins over the style
    std::string awayPlay;
    bool franchiseGame = false;      // injuries are announced with their days out
    NetRole netRole = NetRole::Offline;
    uint16_t port = kDefaultNetPort;
    std::string host;                // address a LAN client joins; empty for a host
    // The seat byte the host gave this joiner in the lobby (255 none): the
    // match's own connection asks for that seat again.
    uint8_t lanSeatClaim = 255;

    // Defined in exhibitionConfig.cpp: a record this size would otherwise be built,
    // copied, compared and destroyed again in every file that holds one.
    ExhibitionConfig() noexcept;
    ExhibitionConfig(const ExhibitionConfig&);
    ExhibitionConfig(ExhibitionConfig&&) noexcept;
    ExhibitionConfig& operator=(const ExhibitionConfig&);
    ExhibitionConfig& operator=(ExhibitionConfig&&) noexcept;
    ~ExhibitionConfig();
};
