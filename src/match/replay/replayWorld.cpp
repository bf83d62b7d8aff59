// A replay frame borrowed into the live match while it is drawn: what it
// overwrites is saved first and put back after, so the paused match is
// exactly as it was when the viewer closes.
#include "match/replay/replayViewer.h"

#include <algorithm>

#include "net/netSnapshot.h"
#include "match/rinkModel.h"
#include "match/rinkUpdate.h"

bool rink::ApplyReplayFrame(MatchScreenModel& screen, RinkModel& m, LiveWorldSave& saved) {
    // The viewer's own replays: they hold the replay being captured and the
    // ones opened from files, which the recorder's list does not.
    if (screen.replayListOpen || screen.viewerReplayIndex >= screen.viewerReplays.size()) return false;
    const rink::Replay& watched = screen.viewerReplays[screen.viewerReplayIndex];
    if (watched.frames.empty()) return false;
    const rink::ReplayFrame& frame = watched.frames[std::min(screen.viewerFrameIndex, watched.frames.size() - 1)];
    if (frame.snapshot.size() <= 1 || frame.snapshot[0] != rink::kSnapshotTag) return false;

    norvik::NetSnapshot decoded;
    if (!rink::DecodeSnapshotFrame(frame.snapshot.data(), static_cast<int>(frame.snapshot.size()), decoded))
        return false;
    if (!screen.replayViewSeeded) {
        // The records a snapshot does not fill (jerseys, bodies, ratings)
        // come from the match on the ice.
        for (int i = 0; i < 5; ++i) {
            screen.viewerHomeSkaters[i] = m.world.skaters.home[i];
            screen.viewerAwaySkaters[i] = m.world.skaters.away[i];
        }
        screen.viewerGoalies[0] = m.world.skaters.goalies[rink::DefenderOfNet(m.world, 0) ? 0 : 1];
        screen.viewerGoalies[1] = m.world.skaters.goalies[rink::DefenderOfNet(m.world, 0) ? 1 : 0];
        screen.replayViewSeeded = true;
    }
    // Into copies first: a snapshot that fails half-way applies nothing.
    OnIceSkater home[5], away[5];
    for (int i = 0; i < 5; ++i) {
        home[i] = screen.viewerHomeSkaters[i];
        away[i] = screen.viewerAwaySkaters[i];
    }
    GoalieComponent view[2] = {screen.viewerGoalies[0], screen.viewerGoalies[1]};
    rink::PuckSnapInput puck = screen.replayViewPuck;
    std::uint32_t boxBits = 0;
    std::uint32_t random = m.world.rng;
    if (!rink::ApplySnapshot(decoded, home, away, &boxBits, view, puck, random)) return false;

    // Identities by their place in the frame (0..4 home, 5..9 away); the
    // side and slot bytes of a file are never trusted as indexes.
    for (int k = 0; k < 10; ++k) {
        const rink::ReplayIdentity& id = frame.identities[static_cast<std::size_t>(k)];
        OnIceSkater& s = k < 5 ? home[k] : away[k - 5];
        s.playerId = id.playerId;
        s.skinTone = id.skinTone > 5 ? 0 : id.skinTone;
    }
    for (int i = 0; i < 5; ++i) {
        screen.viewerHomeSkaters[i] = home[i];
        screen.viewerAwaySkaters[i] = away[i];
    }
    screen.viewerGoalies[0] = view[0];
    screen.viewerGoalies[1] = view[1];
    screen.replayViewPuck = puck;
    screen.replayViewBoxBits = boxBits;
    screen.viewerPuckPos = {puck.x, puck.y};

    // The live world with the frame written over it; the live one is kept
    // whole in saved and put back as it was.
    MatchWorld shown = m.world;
    for (int i = 0; i < 5; ++i) {
        shown.skaters.home[i] = home[i];
        shown.skaters.away[i] = away[i];
    }
    const int homeNet = rink::DefenderOfNet(m.world, 0) ? 0 : 1;
    shown.skaters.goalies[homeNet] = view[0];
    shown.skaters.goalies[1 - homeNet] = view[1];
    shown.puck.pos = {puck.x, puck.y};
    shown.puck.vel = {puck.vx, puck.vy};
    // A file's possession word must not index a skater that is not there.
    Possession holder = Possession::Loose;
    const bool carried = PossessionFromWire(puck.possession, holder) && holder != Possession::Loose &&
                         puck.carrier >= 0 && puck.carrier <= 4;
    shown.puck.possession = carried ? holder : Possession::Loose;
    shown.puck.carrierIndex = carried ? puck.carrier : -1;
    shown.clock.gameOver = false;
    shown.clock.skatingOff = false;
    shown.officiating.homeBox.entries.clear();
    shown.officiating.awayBox.entries.clear();
    for (int k = 0; k < 10; ++k) {
        if ((boxBits & (1u << (2 * k))) == 0) continue;
        BoxedPenalty seat;
        seat.skater = k % 5;
        (k < 5 ? shown.officiating.homeBox : shown.officiating.awayBox).entries.push_back(seat);
    }
    for (auto& side : shown.skaters.leavingIds)
        for (std::int32_t& id : side) id = 0;

    saved.world = std::move(m.world);
    saved.cameraY = m.cameraY;
    saved.celebrating = m.celebration.celebrating;
    saved.postGame = m.postGame.on;
    m.world = std::move(shown);
    rink::UpdateCameraOn(m, puck.y);
    m.celebration.celebrating = false;
    m.postGame.on = false;
    // A frame does not record whom the person drove then; the seat he drives
    // now would put his tag and bracket on whoever holds that slot in the
    // frame. The seats stay (so the computer's carrier is not tagged either);
    // only the skaters they drive are left out while the frame is drawn.
    saved.control = m.control;
    m.control.controlledIndex = -1;
    for (rink::SlotState& s : m.control.slotStates) s.skater = -1;
    return true;
}

void rink::RestoreLiveWorld(RinkModel& m, const LiveWorldSave& saved) {
    m.world = saved.world;
    m.cameraY = saved.cameraY;
    m.celebration.celebrating = saved.celebrating;
    m.postGame.on = saved.postGame;
    m.control = saved.control;
}
