// A replay frame borrowed into the live match while it is drawn: what it
// overwrites is saved first and put back after, so the paused match is
// exactly as it was when the viewer closes.
#include "rink/model/rinkModel.h"

#include "net/netSnapshot.h"

namespace {

void Save(const RinkModel& m, rink::LiveWorldSave& s) {
    for (int i = 0; i < 5; ++i) {
        s.home[i] = m.world.skaters.home[i];
        s.away[i] = m.world.skaters.away[i];
    }
    s.goalies[0] = m.world.skaters.goalies[0];
    s.goalies[1] = m.world.skaters.goalies[1];
    s.puckPos = m.world.puck.pos;
    s.puckVel = m.world.puck.vel;
    s.possession = m.world.puck.possession;
    s.carrierIndex = m.world.puck.carrierIndex;
    s.cameraY = m.cameraY;
    s.gameOver = m.world.clock.gameOver;
    s.celebrating = m.celebrating;
    s.postGame = m.postGame;
    s.skatingOff = m.world.clock.skatingOff;
    s.homeBox = m.world.officiating.homeBox;
    s.awayBox = m.world.officiating.awayBox;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 5; ++i) s.leavingIds[side][i] = m.world.skaters.leavingIds[side][i];
}

}  // namespace

bool RinkModel::ApplyReplayFrame(rink::LiveWorldSave& saved) {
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
            screen.viewerHomeSkaters[i] = world.skaters.home[i];
            screen.viewerAwaySkaters[i] = world.skaters.away[i];
        }
        screen.viewerGoalies[0] = world.skaters.goalies[DefenderOfNet(0) ? 0 : 1];
        screen.viewerGoalies[1] = world.skaters.goalies[DefenderOfNet(0) ? 1 : 0];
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
    std::uint32_t random = world.rng;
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

    Save(*this, saved);
    for (int i = 0; i < 5; ++i) {
        world.skaters.home[i] = home[i];
        world.skaters.away[i] = away[i];
    }
    const int homeNet = DefenderOfNet(0) ? 0 : 1;
    world.skaters.goalies[homeNet] = view[0];
    world.skaters.goalies[1 - homeNet] = view[1];
    world.puck.pos = {puck.x, puck.y};
    world.puck.vel = {puck.vx, puck.vy};
    // A file's possession word must not index a skater that is not there.
    Possession holder = Possession::Loose;
    const bool carried = PossessionFromWire(puck.possession, holder) && holder != Possession::Loose &&
                         puck.carrier >= 0 && puck.carrier <= 4;
    world.puck.possession = carried ? holder : Possession::Loose;
    world.puck.carrierIndex = carried ? puck.carrier : -1;
    UpdateCameraOn(puck.y);
    world.clock.gameOver = false;
    celebrating = false;
    postGame = false;
    world.clock.skatingOff = false;
    world.officiating.homeBox.entries.clear();
    world.officiating.awayBox.entries.clear();
    for (int k = 0; k < 10; ++k) {
        if ((boxBits & (1u << (2 * k))) == 0) continue;
        BoxedPenalty seat;
        seat.skater = k % 5;
        (k < 5 ? world.officiating.homeBox : world.officiating.awayBox).entries.push_back(seat);
    }
    for (auto& side : world.skaters.leavingIds)
        for (std::int32_t& id : side) id = 0;
    return true;
}

void RinkModel::RestoreLiveWorld(const rink::LiveWorldSave& s) {
    for (int i = 0; i < 5; ++i) {
        world.skaters.home[i] = s.home[i];
        world.skaters.away[i] = s.away[i];
    }
    world.skaters.goalies[0] = s.goalies[0];
    world.skaters.goalies[1] = s.goalies[1];
    world.puck.pos = s.puckPos;
    world.puck.vel = s.puckVel;
    world.puck.possession = s.possession;
    world.puck.carrierIndex = s.carrierIndex;
    cameraY = s.cameraY;
    world.clock.gameOver = s.gameOver;
    celebrating = s.celebrating;
    postGame = s.postGame;
    world.clock.skatingOff = s.skatingOff;
    world.officiating.homeBox = s.homeBox;
    world.officiating.awayBox = s.awayBox;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 5; ++i) world.skaters.leavingIds[side][i] = s.leavingIds[side][i];
}
