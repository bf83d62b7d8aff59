// The line select panel: the person picks which forward line goes out next;
// the change happens on the fly as a line key's would, or at the whistle.
#include "match/overlays/lineSelect.h"

#include <algorithm>

#include "match/overlays/matchScreenModel.h"
#include "match/rinkModel.h"
#include "match/overlays/pauseMenu.h"
#include "match/lineChanges.h"
#include "match/slotTable.h"

namespace {

// Both functions below size their cursor and row loops by this count, so a stored count outside 0
// to kForwardLines is clamped and never leads them past the forward lines.
int LineCount(const UnitShift& fwd) { return std::clamp(fwd.count, 0, kForwardLines); }

}  // namespace

// Closing sets both the open flag and the id, because MatchScreenModel::Hold reports a panel as
// shown while either of them says so.
void rink::ApplyLineSelectKeys(MatchScreenModel& screen, RinkModel& m, const FrameButtons& k) {
    if (k.back || k.menu) {
        screen.overlayOpen = false;
        screen.overlay = kNoOverlay;
        return;
    }
    const bool side = rink::HumanBenchIsHome(m.control);
    UnitShift& fwd = side ? m.world.skaters.homeForwardShift : m.world.skaters.awayForwardShift;
    const int n = LineCount(fwd);
    if (n == 0) return;
    // A cursor left from a longer list starts again at the first line, so the wrap below works
    // from a valid row: with 4 lines, up from 0 gives (0 - 1 + 4) % 4 = 3.
    if (screen.lineSelectCursor < 0 || screen.lineSelectCursor >= n) screen.lineSelectCursor = 0;
    if (k.up) screen.lineSelectCursor = (screen.lineSelectCursor - 1 + n) % n;
    if (k.down) screen.lineSelectCursor = (screen.lineSelectCursor + 1) % n;
    if (!k.confirm) return;
    screen.overlayOpen = false;
    screen.overlay = kNoOverlay;
    // The line on the ice is not called again; another one goes out as soon
    // as play allows.
    if (screen.lineSelectCursor == fwd.current) {
        // Choosing the line already on the ice also takes back an earlier call.
        fwd.requested = -1;
        return;
    }
    // Stored before the try, which is given only the match and the side.
    fwd.requested = screen.lineSelectCursor;
    rink::TryOtfChange(m, side);
}

namespace rink {

LineSelectView BuildLineSelectView(const MatchScreenModel& screen, const RinkModel& m) {
    LineSelectView view;
    const bool side = rink::HumanBenchIsHome(m.control);
    view.title = "LINE SELECT (" + rink::SideLabel(m.setup, side) + ")";
    const UnitShift& fwd = side ? m.world.skaters.homeForwardShift : m.world.skaters.awayForwardShift;
    const Roster& roster = rink::RosterOf(m.setup, side);
    const int n = LineCount(fwd);
    // The view can't change the screen, so it only draws a stale cursor as row 0.
    const int cursor = screen.lineSelectCursor >= 0 && screen.lineSelectCursor < n ? screen.lineSelectCursor : 0;
    for (int i = 0; i < n; ++i) {
        LineSelectRow row;
        row.cursor = i == cursor;
        row.onIce = i == fwd.current;
        std::string names;
        for (const Player& p : roster.lines[static_cast<std::size_t>(i)]) {
            // An unnamed player leaves no stray dash between the names.
            if (p.name.empty()) continue;
            names += (names.empty() ? "" : " - ") + p.name;
        }
        row.text = std::string(row.cursor ? "> " : "  ") + "LINE " + std::to_string(i + 1);
        if (!names.empty()) row.text += "  " + names;
        if (row.onIce) row.text += "  ON ICE";
        else if (i == fwd.requested) row.text += "  NEXT";
        view.rows.push_back(std::move(row));
    }
    return view;
}

}  // namespace rink
