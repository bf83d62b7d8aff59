// The match's full-screen panels, one mechanism for all of them: the pause
// and end-of-game menus open a panel by its id, the match input routes its
// keys by id and the frame draws it by id, in the layer its row names,
// while the panel is open.
#pragma once

#include <cstdint>
#include <span>

// The ids are the panels' fixed numbers, the same in every part of the match.
// Append only.
enum class Overlay : std::uint8_t {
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
    LineSelect = 11,
};

// Where in the frame a panel is drawn.
enum class OverlayLayer : std::uint8_t {
    Top,      // over every banner and menu: the person asked for it
    WithHud,  // with the heads-up display, under the menus and boards
};

struct OverlayRow {
    Overlay id;
    const char* name;
    OverlayLayer layer;
};

inline constexpr OverlayRow kOverlays[] = {
    {Overlay::GameStats, "game stats", OverlayLayer::Top},
    {Overlay::Rosters, "rosters", OverlayLayer::Top},
    {Overlay::ControlsHelp, "controls help", OverlayLayer::Top},
    {Overlay::ThreeStars, "three stars", OverlayLayer::Top},
    {Overlay::ScoringSummary, "scoring summary", OverlayLayer::Top},
    {Overlay::PenaltySummary, "penalty summary", OverlayLayer::Top},
    {Overlay::StarPlayers, "star players", OverlayLayer::Top},
    {Overlay::LeagueStars, "league stars", OverlayLayer::Top},
    {Overlay::PlayerStats, "player stats", OverlayLayer::Top},
    {Overlay::PlayerSettings, "player settings", OverlayLayer::Top},
    {Overlay::Settings, "settings", OverlayLayer::Top},
    {Overlay::LineSelect, "line select", OverlayLayer::WithHud},
};

constexpr bool OverlayRowsInIdOrder() {
    for (std::size_t i = 0; i < std::size(kOverlays); ++i)
        if (static_cast<std::size_t>(kOverlays[i].id) != i) return false;
    return true;
}
static_assert(OverlayRowsInIdOrder(), "one overlay row per id, in id order");

// The row of an id; null for a number past the table.
constexpr const OverlayRow* FindOverlay(Overlay id) {
    const auto i = static_cast<std::size_t>(id);
    return i < std::size(kOverlays) ? &kOverlays[i] : nullptr;
}

// The id a closed panel leaves behind: the tick and the music read any other
// id as a panel still up, open flag or not.
inline constexpr Overlay kNoOverlay = Overlay::GameStats;
