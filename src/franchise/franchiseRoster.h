// One club of the franchise world: its letters and six player lists, and the
// franchise's records of a skater and a goalie (the match record wrapped with
// injury, seasons in the world, contract, preference and game counters).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/contract.h"
#include "franchise/countMath.h"
#include "league/player.h"

// Which pair of lists of a roster: any value other than 1 or 2 means Main.
enum class Squad : int32_t { Main = 0, Scratched = 1, Farm = 2 };

struct Injury {
    std::string name;        // empty when healthy
    int32_t daysLeft = 0;    // healthy at 0 or below
    bool illness = false;
    int32_t length = 0;      // the injury's full length in days

    bool operator==(const Injury&) const = default;
};

// The match record's defaults differ from a roster place: no jersey yet.
inline Player DefaultFranchiseSkater() {
    Player p;
    p.jersey = -1;
    return p;
}
inline Goalie DefaultFranchiseGoalieRecord() {
    Goalie g;
    g.jersey = -1;
    return g;
}

struct FranchisePlayer {
    Injury injury;
    Player player = DefaultFranchiseSkater();
    int32_t seasons = 0;  // seasons in the franchise world; aging copies it into player.experienceYears
    Contract contract;
    PlayerPreference preference = 0;
    int32_t topLeagueGames = 0;  // games in TOP_LEAGUE / WOMEN_TOP_LEAGUE fixtures
    int32_t proGames = 0;        // games in the other professional leagues

    // Defined in franchiseRoster.cpp: a record this size would otherwise be built,
    // copied, compared and destroyed again in every file that holds one.
    FranchisePlayer();
    FranchisePlayer(const FranchisePlayer&);
    FranchisePlayer(FranchisePlayer&&) noexcept;
    FranchisePlayer& operator=(const FranchisePlayer&);
    FranchisePlayer& operator=(FranchisePlayer&&) noexcept;
    ~FranchisePlayer();
    bool operator==(const FranchisePlayer&) const;
};

struct FranchiseGoalie {
    Injury injury;
    Goalie player = DefaultFranchiseGoalieRecord();
    int32_t seasons = 0;
    Contract contract;
    PlayerPreference preference = 0;
    int32_t topLeagueGames = 0;
    int32_t proGames = 0;

    // Defined in franchiseRoster.cpp: a record this size would otherwise be built,
    // copied, compared and destroyed again in every file that holds one.
    FranchiseGoalie();
    FranchiseGoalie(const FranchiseGoalie&);
    FranchiseGoalie(FranchiseGoalie&&) noexcept;
    FranchiseGoalie& operator=(const FranchiseGoalie&);
    FranchiseGoalie& operator=(FranchiseGoalie&&) noexcept;
    ~FranchiseGoalie();
    bool operator==(const FranchiseGoalie&) const;
};

inline bool IsHealthy(const Injury& injury) { return injury.daysLeft <= 0; }
// The two game counters together (counters read from a save stop the sum at the int range).
inline int32_t ProfessionalGames(const FranchisePlayer& p) {
    int32_t games = p.topLeagueGames;
    AddToCount(games, p.proGames);
    return games;
}
inline int32_t ProfessionalGames(const FranchiseGoalie& g) {
    int32_t games = g.topLeagueGames;
    AddToCount(games, g.proGames);
    return games;
}

// A club's letters: 0 one captain and two alternates, 1 four alternates.
struct TeamLeadership {
    int32_t format = 0;
    uint64_t captain = 0;  // 0 = none
    uint64_t alternates[4] = {0, 0, 0, 0};

    bool operator==(const TeamLeadership&) const = default;
};

// The record of a retired player.
struct RetiredPlayer {
    uint64_t key = 0;
    std::string name;
    std::string club;  // the second text: his last club
    Nationality nationality = Nationality::CAN;
    int32_t age = 0;
    int32_t seasons = 0;
    int32_t overall = 0;  // at retirement
    bool goalie = false;
    int32_t season = 0;   // season of retirement
    int32_t role = 1;     // lineup role (1 for goalies)
    Archetype archetype = Archetype::TwoWayForward;

    bool operator==(const RetiredPlayer&) const = default;
};

struct FranchiseRoster {
    TeamLeadership leadership;
    std::vector<FranchisePlayer> mainSkaters;       // "MS"
    std::vector<FranchiseGoalie> mainGoalies;       // "MG"
    std::vector<FranchisePlayer> scratchedSkaters;  // "BS"
    std::vector<FranchiseGoalie> scratchedGoalies;  // "BG"
    std::vector<FranchisePlayer> farmSkaters;       // "FS"
    std::vector<FranchiseGoalie> farmGoalies;       // "FG"
    std::vector<RetiredPlayer> retired;

    // Defined in franchiseRoster.cpp: a record this size would otherwise be built,
    // copied, compared and destroyed again in every file that holds one.
    FranchiseRoster() noexcept;
    FranchiseRoster(const FranchiseRoster&);
    FranchiseRoster(FranchiseRoster&&) noexcept;
    FranchiseRoster& operator=(const FranchiseRoster&);
    FranchiseRoster& operator=(FranchiseRoster&&) noexcept;
    ~FranchiseRoster();
    bool operator==(const FranchiseRoster&) const;
};

// The skater or goalie list of a squad.
std::vector<FranchisePlayer>& SkatersOf(FranchiseRoster& roster, Squad squad);
const std::vector<FranchisePlayer>& SkatersOf(const FranchiseRoster& roster, Squad squad);
std::vector<FranchiseGoalie>& GoaliesOf(FranchiseRoster& roster, Squad squad);
const std::vector<FranchiseGoalie>& GoaliesOf(const FranchiseRoster& roster, Squad squad);

// The squads in the order every search walks them: main, scratched, farm.
inline constexpr Squad kSquadOrder[3] = {Squad::Main, Squad::Scratched, Squad::Farm};

// "LW", "C", "RW", "LD", "RD" by position 0..4, "" for another value; "G" for goalies.
const char* SkaterPositionLabel(LineupRole role);
inline const char* GoaliePositionLabel() { return "G"; }

// A skater is a defenceman at positions 3 and 4.
inline bool IsDefenceman(const FranchisePlayer& p) { return IsDefenceRole(p.player.role); }
inline int SkaterOverallOf(const FranchisePlayer& p) { return SkaterOverall(p.player.ratings); }
inline int GoalieOverallOf(const FranchiseGoalie& g) { return GoalieOverall(g.player.ratings); }
// The same for code written once over both records.
inline int OverallOf(const FranchisePlayer& p) { return SkaterOverallOf(p); }
inline int OverallOf(const FranchiseGoalie& g) { return GoalieOverallOf(g); }

// Nobody plays past this age: a club's player retires at the year's
// development, a free agent with the pool's expiry.
inline constexpr int32_t kOldestPlayingAge = 39;

// The record a player leaves behind when he retires, his last club given
// ("" from the pool).
RetiredPlayer RetiredRecordOf(const FranchisePlayer& p, const std::string& club, int32_t season);
RetiredPlayer RetiredRecordOf(const FranchiseGoalie& g, const std::string& club, int32_t season);

// Credits one game to every main-list skater and goalie: a top-league fixture
// adds to topLeagueGames, another professional league to proGames, any other
// league nothing.
void CreditGamePlayed(FranchiseRoster& roster, const std::string& league);
