// What the replay screens show, as plain data: the main menu's browser rows
// built from the folder listing, the three cells of a row of the match's
// replay list, the list's rows and columns, and the capture count-down.
// Tested without a window; the drawing only measures and places.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/exhibitionConfig.h"
#include "match/replay/replay.h"
#include "match/rinkGeometry.h"
#include "match/replay/replayFiles.h"

namespace ui {

struct ReplayBrowserRow {
    std::string path;
    std::string date;   // "%Y-%m-%d %H:%M" in UTC, "UNKNOWN DATE", empty when unreadable
    std::string tag;    // headline or kind word, or "UNREADABLE REPLAY"
    std::string teams;  // "home - away", or the error text
    std::uint8_t kind = 0;
    bool readable = false;
};

struct ReplayBrowserModel {
    std::vector<ReplayBrowserRow> rows;
    // 0 nothing listed; 1 every file read; 2 some failed; 3 one had an
    // unsupported version; 4 none readable and one could not be opened or read.
    std::int32_t status = 0;
    std::string message;
};

// The three texts of one replay row.
struct ReplayRowCells {
    std::string when;
    std::string what;
    std::string teams;
};

ReplayBrowserModel BuildReplayBrowserModel(const std::vector<replay::ReplayFileInfo>& files);

// Every score and pair of clubs of the replay screens reads visitors first,
// as the scoreboard does: "Montreal - Boston", and "GOAL  1-0  12:34" (the
// kind word, the away then the home goals, the clock) over the viewer.
std::string ReplayTeamsText(const std::string& homeLabel, const std::string& awayLabel);
std::string ReplayScoreLine(std::uint8_t kind, const rink::ReplayFrame& frame);

// "2024-05-01 18:30" for a capture time (UTC), "UNKNOWN DATE" when it cannot be formatted.
std::string ReplayDateText(std::uint32_t captureTime);

// The cells of a captured replay in the match's list: the period and clock
// of the first frame holding a marker of the primary kind, its headline, the
// two labels.
ReplayRowCells ReplayListCells(const rink::Replay& replay);

// Whole seconds, rounded up, until a capture closes ten seconds after its
// last event: the count after "CAPTURING  ".
std::int32_t CaptureSecondsLeft(std::uint32_t lastFrameTime, std::uint32_t lastMarkTime);
std::string CapturingLine(std::uint32_t lastFrameTime, std::uint32_t lastMarkTime);

// The rows of the replay list on a window of the given height.
struct ReplayListRows {
    std::int32_t top = 0;      // y of the first row shown
    std::int32_t pitch = 0;    // distance between rows
    std::int32_t visible = 0;  // rows shown
    std::int32_t first = 0;    // index of the first row shown
};
ReplayListRows LayoutReplayListRows(int height, int count, int cursor);

// The three columns of the replay list from the measured widths. usable is
// the row room, prefix the width of "> ", narrowest the width of "MMMM".
struct ReplayListColumns {
    std::int32_t when = 0;
    std::int32_t what = 0;
    std::int32_t teams = 0;
    std::int32_t gap = 0;
    std::int32_t left = 0;  // x of the row's prefix
};
ReplayListColumns LayoutReplayListColumns(int windowWidth, int usable, int prefix, int gap, int narrowest,
                                          int whenWidth, int whatWidth, int teamsWidth);

}  // namespace ui

namespace rink {

// The jerseys both sides wore ("Home", "Away" or "Alternate"), kept in the
// two reserved numbers of the replay's first marker as 0, 1 or 2 for the
// home and the away side: a reader that does not know them passes them by,
// and files written before hold -1 there. A name outside the three is kept
// as "Home", the jersey it is drawn in; a replay without markers keeps none.
void StampReplayJerseys(Replay& replay, const std::string& homeJersey, const std::string& awayJersey);
// The two jerseys of a stamped replay; false when it carries none.
bool ReplayJerseys(const Replay& replay, std::string& homeJersey, std::string& awayJersey);

// The match a replay file is shown in: its club ids when they are safe as
// file-name parts (otherwise the defaults, so no path is ever built from
// them), its two labels, the jerseys of the moment ("Home" and "Away" for a
// file that does not carry them) and both sides run by the computer.
ExhibitionConfig ReplayMatchConfig(const Replay& replay);
// International only for the exact text "INTERNATIONAL".
RinkType ReplayRinkType(const Replay& replay);

}  // namespace rink
