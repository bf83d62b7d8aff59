// The ids of the match's full-screen panels, one mechanism for all of them:
// the pause and end-of-game menus open a panel by id, the match input routes
// its keys by id and the frame draws it by id while the panel is open.
#pragma once

#include <cstdint>

// The numbers are the panels' fixed ids, the same in every part of the match.
enum class OverlayId : std::uint8_t {
    GameStats = 0,  // both clubs' statistics; also the id with no panel up
    Rosters = 1,
    ControlsHelp = 2,
    ThreeStars = 3,
    ScoringSummary = 4,
    PenaltySummary = 5,
    StarPlayers = 6,
    LeagueStars = 7,
    PlayerStats = 8,
    PlayerSettings = 9,
    Settings = 10,
    LineSelect = 11,  // drawn earlier in the frame than the other panels
};

// The id a closed panel leaves behind: the tick and the music read any other
// id as a panel still up, open flag or not.
inline constexpr OverlayId kNoOverlay = OverlayId::GameStats;
