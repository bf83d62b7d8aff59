// The replay screens of the match: the rink world at the viewed replay
// frame, the list of the match's replays and the viewer with its score line,
// timeline and hints, and the input that works them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/inputReader.h"
#include "match/replay/replayBrowser.h"
#include "match/replay/replayViewer.h"
#include "rink/screen/rinkState.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/screenRoutes.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

// Replay input changes the state in screen_, and the two screens draw from that state. A wish to
// leave the viewer arrives as a flag, which is cleared before the change to the browser so that
// one request causes one change. The list and the viewer both begin with RenderReplayWorld, which
// puts the replay frame into the live model, draws it and puts the live world back. Their veils,
// text and hints are then laid over that picture.
void RinkState::ProcessReplayFrame(const InputState& in) {
    rink::ProcessReplayInput(screen_, FrameButtonsOf(in));
    if (screen_.replayLeaveRequested) {
        screen_.replayLeaveRequested = false;
        ChangeTo(ScreenRoute::ReplayBrowser);
    }
}

void RinkState::RenderReplayWorld() {
    // The replayed frame is drawn by the match's own drawers over the live
    // world it borrows; without a frame that decodes the paused match shows.
    rink::LiveWorldSave saved;
    // From here to the restore the model holds replay data, so an early return between them would
    // leave the live match changed. The restore is tied to applied because without a frame there
    // is nothing to put back.
    const bool applied = rink::ApplyReplayFrame(screen_, model_, saved);
    RenderRink();
    // One net is drawn before the players and the other after them, so the second can cover them.
    // If net 0 faces down, net 0 goes first and net 1 last.
    const int far = model_.nets[0].facesDown ? 0 : 1;
    RenderNet(model_.nets[far]);
    // Celebration and game over are cleared for the replay, so its stars
    // show even when the live match is celebrating.
    RenderStarDecals();
    RenderGoalies();
    RenderSkaters();
    RenderPuck();
    RenderNet(model_.nets[1 - far]);
    if (applied) rink::RestoreLiveWorld(model_, saved);
}

// The rows need two passes: the first measures the texts to settle the columns, the second draws
// the rows in view.
void RinkState::RenderReplayList() {
    RenderReplayWorld();
    const int W = width_, H = height_;
    FillRectBlended(renderer_, {0, 0, W, H}, ui::Veil(185));
    DrawWindowPanel();
    TTF_Font* large = hudFonts[1];
    TTF_Font* small = hudFonts[0];
    DrawTextCentered(renderer_, large, "INSTANT REPLAY", W / 2, S(42), ui::kGold);
    if (model_.capture.recorder.pendingActive)
        // Under the title, never across it.
        DrawTextCentered(renderer_, small,
                         ui::CapturingLine(model_.capture.recorder.lastFrameTime, model_.capture.recorder.lastMarkTime),
                         W / 2, std::max(S(78), S(42) + FontHeight(large)), ui::kGrey210);
    if (screen_.replayLibrary.empty()) {
        DrawTextCentered(renderer_, small, "NO COMPLETED REPLAYS YET", W / 2, H / 2, ui::kGrey210);
    } else {
        std::vector<ui::ReplayRowCells> cells;
        cells.reserve(screen_.replayLibrary.size());
        int w0 = 0, w1 = 0, w2 = 0;
        // The whole library is measured, not just the rows in view, so the columns do not shift
        // while the list scrolls.
        for (const rink::Replay& r : screen_.replayLibrary) {
            cells.push_back(ui::ReplayListCells(r));
            w0 = std::max(w0, TextWidth(small, cells.back().when));
            w1 = std::max(w1, TextWidth(small, cells.back().what));
            w2 = std::max(w2, TextWidth(small, cells.back().teams));
        }
        // Room for the marker is kept on every row, so the text does not jump sideways when the
        // cursor arrives.
        const int prefix = TextWidth(small, "> ");
        const ui::ReplayListColumns col = ui::LayoutReplayListColumns(
            W, std::max(1, W - S(48)), prefix, std::max(0, S(24)), std::max(1, TextWidth(small, "MMMM")), w0, w1, w2);
        const int count = static_cast<int>(cells.size());
        const ui::ReplayListRows rows = ui::LayoutReplayListRows(H, count, screen_.replayListCursor);
        auto measure = [small](const std::string& s) { return TextWidth(small, s); };
        const int usable = std::max(1, W - S(48));
        // Both limits are needed near the end of the list: with 12 replays, 10 visible rows and
        // first at 5, it stops after index 11.
        for (int k = 0; k < rows.visible && rows.first + k < count; ++k) {
            const int i = rows.first + k;
            const int y = rows.top + k * rows.pitch;
            const bool sel = i == screen_.replayListCursor;
            const SDL_Color colour = sel ? ui::kGold : ui::kGrey200;
            const ui::ReplayRowCells& c = cells[static_cast<std::size_t>(i)];
            // The first two cells may run into the gap after their column but stop S(8) short of
            // the next one.
            const int x0 = col.left + prefix;
            const int x1 = x0 + col.when + col.gap;
            const int x2 = x1 + col.what + col.gap;
            ::DrawTextA(renderer_, small, sel ? "> " : "  ", col.left, y, colour);
            ::DrawTextA(renderer_, small, ui::FitWidth(c.when, col.when + col.gap - S(8), measure), x0, y, colour);
            ::DrawTextA(renderer_, small, ui::FitWidth(c.what, col.what + col.gap - S(8), measure), x1, y, colour);
            // The last column gets what is left of the usable width. With 1032 usable, an offset
            // of 700 and a column of 400, the text is fitted to 332.
            const int teamsRoom = std::max(0, std::min(col.teams, usable - (x2 - col.left)));
            ::DrawTextA(renderer_, small, ui::FitWidth(c.teams, teamsRoom, measure), x2, y, colour);
        }
    }
    DrawHintBand({ui::HintFor("A", "WATCH"), ui::HintFor("B", "BACK")});
}

// The world is drawn before the checks, so a bad replay index or a replay without frames still
// shows the rink, just without score line, timeline and hints.
void RinkState::RenderReplayViewer() {
    RenderReplayWorld();
    if (screen_.viewerReplayIndex >= screen_.viewerReplays.size() ||
        screen_.viewerReplays[screen_.viewerReplayIndex].frames.empty())
        return;
    const rink::Replay& r = screen_.viewerReplays[screen_.viewerReplayIndex];
    // The frame index may lie past the end and is held to the last frame. The check above rules
    // out an empty list, so the subtraction cannot wrap.
    const std::size_t at = std::min(screen_.viewerFrameIndex, r.frames.size() - 1);
    const rink::ReplayFrame& f = r.frames[at];
    const int W = width_, H = height_;
    TTF_Font* large = hudFonts[1];
    TTF_Font* small = hudFonts[0];
    FillRectBlended(renderer_, {0, 0, W, S(92)}, ui::Veil(175));
    DrawTextCentered(renderer_, large, ui::ReplayScoreLine(r.kind, f), W / 2, S(30), ui::kGold);

    std::vector<std::string> hints{ui::HintFor("A", "PLAY/FREEZE"), ui::HintFor("D-PAD L/R", "REWIND/FORWARD"),
                                   ui::HintFor("LB/RB", "PREV/NEXT")};
    if (screen_.replayViewerMode == 1) hints.push_back(ui::HintFor("Y", "SAVE"));
    hints.push_back(ui::HintFor("B", "BACK"));
    // The keys on their band, the timeline and the save line clear above it.
    const int band = DrawHintBand(hints);
    // The margin grows with the width: 1920 gives 142 on each side and a track of 1636.
    const int margin = static_cast<int>(std::lround(80.0 * W / 1080.0));
    // The smaller value is the higher place on the screen. The 6 is the bar's own height, so at
    // least S(14) stays free between the bar and the hint band.
    const int trackY = std::min(H - S(76), band - S(14) - 6);
    const int trackW = std::max(0, W - 2 * margin);
    FillRectBlended(renderer_, {margin, trackY, trackW, 6}, ui::kReplayTrack);
    // Dividing by the last index makes the final frame fill the bar: frame 150 of 301 on a track
    // of 1636 fills 818. A single frame fills it whole, which also avoids dividing by zero.
    const int fillW = r.frames.size() > 1
                          ? static_cast<int>(static_cast<long long>(trackW) * static_cast<long long>(at) /
                                             static_cast<long long>(r.frames.size() - 1))
                          : trackW;
    FillRectBlended(renderer_, {margin, trackY, fillW, 6}, ui::WithAlpha(ui::kGold, 240));
    // The status is kept clear of the track by its own text height, even when a tall hint band has
    // pushed the track up.
    if (!screen_.replayStatus.empty())
        DrawTextCentered(renderer_, small, screen_.replayStatus, W / 2,
                         std::min(H - S(96), trackY - S(10) - FontHeight(small)), ui::kReplaySaved);
}
