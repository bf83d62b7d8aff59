// One league's season: who plays it, its seed, the user's match setup, the
// alignment, the schedule, the results so far, the table, the playoffs and an
// international cup run; in single-season play also the clubs' rosters.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "franchise/alignment.h"
#include "franchise/cupRun.h"
#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "franchise/playoffs.h"
#include "franchise/standings.h"

inline constexpr const char* kJerseyAuto = "";
inline constexpr const char* kJerseyHome = "Home";
inline constexpr const char* kJerseyAway = "Away";
inline constexpr const char* kJerseyAlternate = "Alternate";

// One input device bound to a club for played games.
struct ClubSlot {
    int32_t device = 0;    // 0..7, unique within a season's slots
    bool bench = false;    // which of the two benches the device plays on
    int32_t position = -1;  // -2..5; 0..5 held by one device per bench

    bool operator==(const ClubSlot&) const = default;
};

// The season reader keeps at most this many slots.
inline constexpr size_t kMaxClubSlots = 12;

// The season's pre-game choices as the season hub hands them to the
// pre-game setup and takes them back: the jersey and starting goalie chosen,
// whether the controls were set up, and the options the setup offers.
struct SeasonPregameChoices {
    std::string jersey = kJerseyAuto;  // kJerseyAuto: chosen by side
    int32_t starter = -1;              // index into goalieLabels; any other value: chosen by form
    bool configured = false;           // set by every DONE of the setup
    std::vector<std::string> jerseyOptions;
    std::vector<std::string> goalieLabels;  // "#", the number, a blank and the name, a goalie each

    bool operator==(const SeasonPregameChoices&) const = default;
};

struct Season {
    std::string league;
    std::string playerTeam;
    uint32_t seed = 0;
    int32_t startYear = 0;
    int32_t runId = 0;
    std::vector<ClubSlot> slots;
    bool controlsPicked = false;
    std::string jersey = kJerseyAuto;  // kJerseyAuto, kJerseyHome, kJerseyAway or kJerseyAlternate
    int32_t starter = -1;              // starting goalie choice; -1 none
    LeagueAlignment alignment;
    std::vector<ScheduledGame> schedule;  // ordered by day, one day's fixtures contiguous
    Standings standings;                  // not saved; rebuilt from the results
    int32_t nextGame = 0;                 // index of the next fixture = number of results
    std::vector<GameResult> results;      // result i belongs to fixture i
    FranchiseRoster roster;               // the user's club in single-season play
    bool farmSeeded = false;
    std::map<std::string, FranchiseRoster> clubRosters;  // other clubs in single-season play
    LineAssignment lines;
    Playoffs playoffs;
    season::CupRun cup;

    // Records the result of the fixture at nextGame (either orientation; a
    // reversed one is turned round); any other result is ignored.
    void Advance(const GameResult& result);
    // The last game day whose games are all recorded, or -1.
    int32_t LastCompletedDay() const;
    // The first unplayed fixture of the user's club, or none.
    std::optional<ScheduledGame> NextPlayerFixture() const;
    // The recorded results of the fixtures of one day, in schedule order.
    std::vector<GameResult> ResultsOn(int32_t day) const;

    // Every member, the ones a read rebuilds (standings, nextGame, playoffs)
    // included: reading a season's text rebuilds them as they were.
    bool operator==(const Season&) const;

    // Defined in season.cpp: a record this size would otherwise be built,
    // copied, compared and destroyed again in every file that holds one.
    Season();
    Season(const Season&);
    Season(Season&&) noexcept;
    Season& operator=(const Season&);
    Season& operator=(Season&&) noexcept;
    ~Season();
};

// A club's record and last-ten text ("W", "L", "T", oldest first).
struct TeamRecordFacts {
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t ties = 0;
    std::string lastTen;
};

struct TeamStreakFacts {
    int32_t winStreak = 0;
    int32_t lossStreak = 0;
    int32_t lastFiveWins = 0;
    int32_t lastFiveLosses = 0;
    int32_t lastFiveTies = 0;
};

TeamRecordFacts TeamRecordFrom(const std::vector<GameResult>& results, const std::string& club);
TeamStreakFacts TeamStreakFrom(const std::vector<GameResult>& results, const std::string& club);
