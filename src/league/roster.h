// A club's playable line-up: four forward lines of three, three defence
// pairs, two goalies and the places whose assigned player is hurt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/player.h"

inline constexpr int kForwardLines = 4;
inline constexpr int kForwardsPerLine = 3;
inline constexpr int kDefencePairs = 3;
inline constexpr int kDefencePerPair = 2;
inline constexpr int kRosterGoalies = 2;
inline constexpr int kRosterSkaters = kForwardLines * kForwardsPerLine + kDefencePairs * kDefencePerPair;

struct Roster {
    // A line-up place whose assigned player is injured; only the game-roster
    // builder of the season adds these.
    struct HurtSlot {
        std::int32_t line = 0;   // forward line 0..3 or defence pair 0..2
        std::int32_t slot = 0;   // place in it: 0..2 in a line, 0..1 in a pair
        bool defence = false;    // true for a defence pair
        Player player;           // copy of the hurt player, role = the place's role

        bool operator==(const HurtSlot&) const = default;
    };

    std::string teamId;
    // Place k of a line holds the skater of role k.
    std::array<std::array<Player, kForwardsPerLine>, kForwardLines> lines{};
    // Place k of a pair holds the skater of role k + 3.
    std::array<std::array<Player, kDefencePerPair>, kDefencePairs> pairs{};
    std::array<Goalie, kRosterGoalies> goalies{};
    std::vector<HurtSlot> hurt;

    // Defined in roster.cpp: a record this size would otherwise be built,
    // copied, compared and destroyed again in every file that holds one.
    Roster() noexcept;
    Roster(const Roster&);
    Roster(Roster&&) noexcept;
    Roster& operator=(const Roster&);
    Roster& operator=(Roster&&) noexcept;
    ~Roster();
    bool operator==(const Roster&) const;
};

// The role a place stands for: forward place k is role k, defence place k
// is role k + 3.
inline constexpr LineupRole ForwardPlaceRole(int place) { return static_cast<LineupRole>(place); }
inline constexpr LineupRole DefencePlaceRole(int place) { return static_cast<LineupRole>(place + 3); }

// The 18 skater places in their fixed order (line 1 places 1-3 .. line 4,
// then pair 1 places 1-2 .. pair 3). Index 0..17.
Player& SkaterAtPlace(Roster& roster, int index);
const Player& SkaterAtPlace(const Roster& roster, int index);
