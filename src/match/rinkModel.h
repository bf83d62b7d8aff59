// The match record: one match's world (rink::MatchWorld: puck, skaters,
// clock and score with the rules, officiating, random generator,
// statistics), and around it its configuration, rink, rosters and tactics,
// human control, presentation, LAN and replay state. The class keeps what
// builds and ticks the match and the entry points the screen and the
// transport call; every other operation on it is a free function in
// namespace rink, in the header of its topic, taking the match or only the
// record it reads. SDL-free: a match can be built and run without a window.
// The match screen (rink/screen/rinkState.h) owns one and, beside it, what it
// shows over it (MatchScreenModel).
//
// The match/ folder, seen from here:
// - the records held by value: the set-up (matchSetup.h), human control
//   (humanControl.h), the LAN match (lanMatch.h), the goalies
//   (matchGoalies.h), the goal celebration (goalCelebration.h), the crowd
//   (crowdSupport.h), the replay capture (replay/replay.h), the pause and
//   intro (overlays/matchPause.h) and the tick clock (tickClock.h);
// - the world as plain records (matchWorld.h), which the digest and the
//   snapshot items are taken from, and the table of match events
//   (matchEvents.h);
// - skating, the puck, checking, goalies, lines and periods beside this file;
// - ai/: the computer skaters; officiating/: penalties, the box, offside and
//   icing, fights, injuries, faceoffs; plays/: strategies, custom plays,
//   special units; overlays/: the match's panels and menus as plain records
//   and the free functions that work them, all the screen's state in
//   overlays/matchScreenModel.h and what the match must know of it in
//   overlays/screenHold.h; replay/: recording, replay files, snapshots, the
//   digest, the replay viewer over the screen's record; art/: SDL-free pixel
//   work (recolouring, the ice mark, light, poses).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/frameButtons.h"
#include "engine/gameSettings.h"
#include "engine/logger.h"
#include "franchise/franchiseRoster.h"
#include "franchise/gameStats.h"
#include "franchise/lineAssignment.h"
#include "franchise/playStyle.h"
#include "franchise/season/formRecords.h"
#include "league/roster.h"
#include "match/crowdSupport.h"
#include "match/exhibitionConfig.h"
#include "match/goalCelebration.h"
#include "match/officiating/faceoff.h"
#include "match/goalieChoice.h"
#include "match/goalieComponent.h"
#include "match/humanControl.h"
#include "match/lanMatch.h"
#include "match/lineChanges.h"
#include "engine/hudTheme.h"
#include "match/officiating/injuryTable.h"
#include "match/matchAssetSteps.h"
#include "match/matchEvents.h"
#include "match/matchGoalies.h"
#include "match/matchRecords.h"
#include "match/matchSetup.h"
#include "match/matchSoundSink.h"
#include "match/matchWorld.h"
#include "match/officiating/boxQueries.h"
#include "match/officiating/officiatingRecords.h"
#include "match/onIceSkater.h"
#include "match/overlays/matchPause.h"
#include "match/overlays/overlayId.h"
#include "match/overlays/pauseMenu.h"
#include "match/officiating/pendingInjury.h"
#include "match/overlays/playerSettings.h"
#include "match/overlays/screenHold.h"
#include "match/replay/replay.h"
#include "match/rinkGeometry.h"
#include "match/replay/snapshotFrame.h"
#include "match/skaterStamp.h"
#include "match/slotFlags.h"
#include "match/tickClock.h"
#include "match/plays/strategy.h"
#include "match/overlays/threeStars.h"

namespace rink {
struct AiSteer;
}  // namespace rink

// The hand-over of a LAN joiner seat: side and position lock of seat k.
struct SeatPlan {
    bool home = false;
    std::int32_t position = -1;
};
SeatPlan NetPlanSeat(int seat);

// The rink geometry members (RinkGeometry) come first in the record.
class RinkModel : public RinkGeometry {
public:
    using NetRole = ::NetRole;

    using HurtSkater = rink::HurtSkater;

    // width and height: the logical screen size the rink and fonts scale to.
    RinkModel(int width, int height, bool debug);
    virtual ~RinkModel();
    RinkModel(const RinkModel&) = delete;
    RinkModel& operator=(const RinkModel&) = delete;

    // Builds the match from its configuration, in the fixed order of the
    // construction steps. showsReplay: the match is only the stage a replay
    // file is played on (no board, no menu). The screen's steps are the
    // screen's (null: none, as headless).
    void Build(ExhibitionConfig config, RinkType rinkType, bool showsReplay = false,
               rink::MatchAssetSteps* assetSteps = nullptr);

    // Where sounds, music and announcer lines go (not owned; never null).
    void SetSoundSink(rink::MatchSoundSink* sink);
    rink::MatchSoundSink& Sound() { return *sound_; }

    // --- LAN ---
    // Queues an event for the clients when this machine is the host. A field
    // count other than the event's row says is refused with one log line.
    void NetEmitEvent(rink::MatchEvent kind, std::span<const std::int32_t> fields);
    // One chunk from a client (host) or from the host (client); the
    // transport's callbacks call these. Malformed chunks are dropped.
    void NetHostChunk(int clientId, const std::uint8_t* bytes, int size);
    void NetClientChunk(const std::uint8_t* bytes, int size);
    void NetHostClientDisconnected(int clientId, const std::string& reason);
    void NetClientDisconnected(const std::string& reason);
    // Host: the snapshot message (tag and delta) of the present world; its
    // size, 0 when it could not be built.
    int NetBuildSnapshot(std::uint8_t* out, int capacity) const;

    norvik::Logger& Log() { return logger; }

    // --- Entering and leaving the match ---
    // Entering the screen: the organ for a match without a pregame board,
    // then the opening faceoff. Leaving it: the network, the announcer and
    // the loop channel stop; harmless when it runs again.
    void EnterMatch();
    void ExitMatch();

    // --- The tick ---
    // One frame of the match: the step since the last tick (at most 0.05
    // real seconds), the services, then exactly one mode.
    void Tick();

    // ===== The record: plain records held by value. =====
    // What the snapshot, the replay frame and the digest carry.
    rink::MatchWorld world;
    rink::MatchSetup setup;
    rink::HumanControl control;
    rink::LanMatch lan;
    rink::MatchGoalies goalies;
    rink::GoalCelebration celebration;
    rink::CrowdSupport crowd;
    rink::ReplayCapture capture;
    rink::MatchPause pause;
    rink::TickClock tick;
    rink::MatchIntro intro;
    norvik::Logger logger;
    rink::MatchBanners banners;
    rink::PostGameState postGame;
    // Practice-drill tallies the drill box shows.
    rink::DrillTally drill;
    // Skater echo trail.
    rink::EchoTrail echoTrail;
    rink::PlaytestTally playtestTally;

private:
    rink::MatchAssetSteps noAssets_;
    rink::SilentSoundSink silent_;
    rink::MatchSoundSink* sound_ = &silent_;
};

namespace rink {

inline const Roster& RosterOf(const MatchSetup& setup, bool side) { return side ? setup.homeRoster : setup.awayRoster; }
inline const RosterStreaks& StreaksOf(const MatchSetup& setup, bool side) {
    return side ? setup.homeStreaks : setup.awayStreaks;
}
inline OnIceSkater* SkatersOf(MatchWorld& world, bool side) { return side ? world.skaters.home : world.skaters.away; }
inline bool IsCpu(const HumanControl& control, bool side) { return side ? control.homeCpu : control.awayCpu; }
inline const OnIceSkater* SkatersOf(const MatchWorld& world, bool side) {
    return side ? world.skaters.home : world.skaters.away;
}

// Also true for the spare slots of a drill that fields fewer skaters.
inline bool IsBoxed(const RinkModel& match, bool side, int skater) {
    if (match.setup.practiceDrill != 0 &&
        skater >= (side ? match.world.skaters.homeSkaterCount : match.world.skaters.awaySkaterCount))
        return true;
    return rink::IsBoxed(match.world.officiating, match.world.skaters, side, skater);
}

// In the box or on the way to or from the bench.
inline bool OutOfPlay(const RinkModel& match, bool side, int slot) {
    return IsBoxed(match, side, slot) || rink::IsChanging(match.world.skaters, side, slot);
}
inline const PenaltyBox& BoxOf(const MatchWorld& world, bool side) { return rink::BoxOf(world.officiating, side); }
inline int ServedMinorCount(const MatchWorld& world, bool side) { return rink::ServedMinorCount(BoxOf(world, side)); }
inline bool IsInjured(const MatchWorld& world, bool side, int playerId) {
    return rink::IsInjured(world.officiating, side, playerId);
}
inline PenaltyBox& BoxOf(MatchWorld& world, bool side) { return rink::BoxOf(world.officiating, side); }

// The side that defends net k (0 top, 1 bottom).
inline bool DefenderOfNet(const MatchWorld& world, int net) {
    return net == 0 ? world.clock.homeAttackDir == AttackDir::Bottom : world.clock.homeAttackDir == AttackDir::Top;
}
inline AttackDir AttackDirOf(const MatchWorld& world, bool side) {
    return side ? world.clock.homeAttackDir : world.clock.awayAttackDir;
}
inline const GoalieRatings& GoalieRatingsOf(const MatchSetup& setup, bool side) {
    return setup.goalieStamps[side ? 0 : 1].ratings;
}

}  // namespace rink
