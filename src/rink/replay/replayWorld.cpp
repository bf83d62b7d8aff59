// A replay frame borrowed into the live match while it is drawn: what it
// overwrites is saved first and put back after, so the paused match is
// exactly as it was when the viewer closes.
#include "rink/rinkModel.h"

#include "net/netSnapshot.h"

namespace {

void Save(const RinkModel& m, rink::LiveWorldSave& s) {
    for (int i = 0; i < 5; ++i) {
        s.home[i] = m.homeSkaters[i];
        s.away[i] = m.awaySkaters[i];
    }
    s.goalies[0] = m.goalies[0];
    s.goalies[1] = m.goalies[1];
    s.puckPos = m.puckPos;
    s.puckVel = m.puckVel;
    s.possession = m.possession;
    s.carrierIndex = m.carrierIndex;
    s.cameraY = m.cameraY;
    s.gameOver = m.gameOver;
    s.celebrating = m.celebrating;
    s.postGame = m.postGame;
    s.skatingOff = m.skatingOff;
    s.homeBox = m.homeBox;
    s.awayBox = m.awayBox;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 5; ++i) s.leavingIds[side][i] = m.leavingIds[side][i];
}

}  // namespace

bool RinkModel::ApplyReplayFrame(rink::LiveWorldSave& saved) {
    // The viewer's own replays: they hold the replay being captured and the
    // ones opened from files, which the recorder's list does not.
    if (replayListOpen || viewerReplayIndex >= viewerReplays.size()) return false;
    const rink::Replay& watched = viewerReplays[viewerReplayIndex];
    if (watched.frames.empty()) return false;
    const rink::ReplayFrame& frame = watched.frames[std::min(viewerFrameIndex, watched.frames.size() - 1)];
    if (frame.snapshot.size() <= 1 || frame.snapshot[0] != rink::kSnapshotTag) return false;

    norvik::NetSnapshot decoded;
    if (!rink::DecodeSnapshotFrame(frame.snapshot.data(), static_cast<int>(frame.snapshot.size()), decoded))
        return false;
    if (!replayViewSeeded) {
        // The records a snapshot does not fill (jerseys, bodies, ratings)
        // come from the match on the ice.
        for (int i = 0; i < 5; ++i) {
            viewerHomeSkaters[i] = homeSkaters[i];
            viewerAwaySkaters[i] = awaySkaters[i];
        }
        viewerGoalies[0] = goalies[DefenderOfNet(0) ? 0 : 1];
        viewerGoalies[1] = goalies[DefenderOfNet(0) ? 1 : 0];
        replayViewSeeded = true;
    }
    // Into copies first: a snapshot that fails half-way applies nothing.
    OnIceSkater home[5], away[5];
    for (int i = 0; i < 5; ++i) {
        home[i] = viewerHomeSkaters[i];
        away[i] = viewerAwaySkaters[i];
    }
    GoalieComponent view[2] = {viewerGoalies[0], viewerGoalies[1]};
    rink::PuckSnapInput puck = replayViewPuck;
    std::uint32_t boxBits = 0;
    std::uint32_t random = rng;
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
        viewerHomeSkaters[i] = home[i];
        viewerAwaySkaters[i] = away[i];
    }
    viewerGoalies[0] = view[0];
    viewerGoalies[1] = view[1];
    replayViewPuck = puck;
    replayViewBoxBits = boxBits;
    viewerPuckPos = {puck.x, puck.y};

    Save(*this, saved);
    for (int i = 0; i < 5; ++i) {
        homeSkaters[i] = home[i];
        awaySkaters[i] = away[i];
    }
    const int homeNet = DefenderOfNet(0) ? 0 : 1;
    goalies[homeNet] = view[0];
    goalies[1 - homeNet] = view[1];
    puckPos = {puck.x, puck.y};
    puckVel = {puck.vx, puck.vy};
    // A file's possession word must not index a skater that is not there.
    Possession holder = Possession::Loose;
    const bool carried = PossessionFromWire(puck.possession, holder) && holder != Possession::Loose &&
                         puck.carrier >= 0 && puck.carrier <= 4;
    possession = carried ? holder : Possession::Loose;
    carrierIndex = carried ? puck.carrier : -1;
    UpdateCameraOn(puck.y);
    gameOver = false;
    celebrating = false;
    postGame = false;
    skatingOff = false;
    homeBox.entries.clear();
    awayBox.entries.clear();
    for (int k = 0; k < 10; ++k) {
        if ((boxBits & (1u << (2 * k))) == 0) continue;
        BoxedPenalty seat;
        seat.skater = k % 5;
        (k < 5 ? homeBox : awayBox).entries.push_back(seat);
    }
    for (auto& side : leavingIds)
        for (std::int32_t& id : side) id = 0;
    return true;
}

void RinkModel::RestoreLiveWorld(const rink::LiveWorldSave& s) {
    for (int i = 0; i < 5; ++i) {
        homeSkaters[i] = s.home[i];
        awaySkaters[i] = s.away[i];
    }
    goalies[0] = s.goalies[0];
    goalies[1] = s.goalies[1];
    puckPos = s.puckPos;
    puckVel = s.puckVel;
    possession = s.possession;
    carrierIndex = s.carrierIndex;
    cameraY = s.cameraY;
    gameOver = s.gameOver;
    celebrating = s.celebrating;
    postGame = s.postGame;
    skatingOff = s.skatingOff;
    homeBox = s.homeBox;
    awayBox = s.awayBox;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 5; ++i) leavingIds[side][i] = s.leavingIds[side][i];
}
