// What the match screen shows over the match and nothing the simulation
// plays by: the pause and end menus' cursors, the open panel and the state
// of every panel and editor, the player settings table being edited, the
// replay list and viewer's cursor and the world they show, and the heads-up
// skin and colours. The match screen holds it beside the match, apart from
// the match world, so that copying the world (a replay, the LAN) never
// copies a panel; what the match must know of it is MatchPause::screenHold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/hudTheme.h"
#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "match/exhibitionConfig.h"
#include "match/goalieComponent.h"
#include "match/matchRecords.h"
#include "match/onIceSkater.h"
#include "match/overlays/overlayId.h"
#include "match/overlays/screenHold.h"
#include "match/replay/replay.h"
#include "match/replay/snapshotFrame.h"

struct MatchScreenModel {
    // Pause and end menus (whether they are up is the match's to know:
    // MatchPause::pauseMenuOpen and gameOverMenuOpen).
    std::int32_t pauseMenuCursor = 0;
    bool confirmOpen = false;
    std::int32_t endMenuRow = 0;

    // The replay list and viewer: the replays, the cursor, and the world at
    // the viewed frame.
    std::int32_t replayViewerMode = 0;
    std::vector<rink::Replay> viewerReplays;
    std::size_t viewerReplayIndex = 0;
    std::size_t viewerFrameIndex = 0;
    std::uint32_t viewerTimeMs = 0;
    bool viewerPlaying = false;
    std::vector<rink::Replay> replayLibrary;
    std::int32_t replayListCursor = 0;
    bool replayListOpen = false;
    std::string replayStatus;
    OnIceSkater viewerHomeSkaters[5];
    OnIceSkater viewerAwaySkaters[5];
    GoalieComponent viewerGoalies[2];
    glm::vec2 viewerPuckPos{0.0f};
    rink::PuckSnapInput replayViewPuck;
    std::uint32_t replayViewBoxBits = 0;
    bool replayViewSeeded = false;  // the view copies started from the live skaters
    bool replayLeaveRequested = false;

    // The open panel and the panels' own state.
    std::string overlayText;
    std::int32_t gameOverInput = 0;
    Overlay overlay = kNoOverlay;
    bool overlayOpen = false;
    std::int32_t lineSelectCursor = 0;
    FranchiseRoster editRoster;
    LineAssignment editLines;
    bool lineEditMade = false;  // editRoster and editLines hold a side's lines
    bool lineEditHome = true;   // the side they were made for
    std::int32_t editCursor = 0;
    bool editDirty = false;
    std::string leagueStarsTitle;
    // The star-players panel shows the home club (false: the away club).
    bool starPlayersHome = true;
    bool editOpen = false;
    bool editApplied = false;
    std::int32_t settingsCursor = 0;
    std::int32_t rostersPage = 0;  // 0 home lines, 1 home units, 2 away lines, 3 away units
    std::int32_t controlsHelpPage = 0;
    bool starPlayersSeason = true;
    // The league shown (an index of LeagueOrder), the one the cached rows
    // were built for, the rows, whether they were made up, and the cursor.
    std::int32_t leagueStarsIndex = 0;
    std::int32_t leagueStarsBuiltFor = -1;
    std::vector<LeagueStar> leagueStars;
    bool leagueStarsSynthetic = false;
    std::int32_t leagueStarsCursor = 0;
    // The player statistics panel's row and view (0 game, 1 season, 2 ratings).
    std::int32_t statsCursor = 0;
    std::int32_t statsView = 0;

    // The player settings table being edited.
    std::int32_t psetRow = 0;
    std::int32_t psetColumn = 0;
    std::string psetMessage;
    bool psetEditing = false;
    std::vector<PlayerSlot> psetSnapshot;
    bool psetOpen = false;
    // BURST was held the frame before (it has no edge of its own).
    bool psetBurstHeld = false;
    // Opening made the rows; closing unchanged takes them away again.
    bool psetAutoCreated = false;

    // Puts a panel up over the match.
    void OpenOverlay(Overlay id) {
        overlay = id;
        overlayOpen = true;
    }

    // What of this the match must know (MatchPause::screenHold).
    rink::ScreenHold Hold() const {
        rink::ScreenHold h;
        h.replayShown = replayViewerMode != 0;
        h.panelOpen = overlayOpen;
        h.panelShown = overlay != kNoOverlay || overlayOpen;
        h.questionOpen = confirmOpen;
        return h;
    }

    // The heads-up skin and the two sides' colours.
    HudTheme hud = DefaultHudTheme();
    std::uint8_t awayHudColor[3] = {40, 44, 54};
    std::uint8_t homeHudColor[3] = {40, 44, 54};
};
