// The match record: one match's world (rink::MatchWorld: puck, skaters,
// clock and score with the rules, officiating, random generator,
// statistics), and around it its configuration, rink, rosters and tactics,
// human control, presentation, LAN and replay state, with the operations
// that build and play it. SDL-free: a match can be built and run without a
// window. The match screen owns one and, beside it, what it shows over it
// (MatchScreenModel).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/gameSettings.h"
#include "engine/logger.h"
#include "franchise/franchiseRoster.h"
#include "franchise/gameStats.h"
#include "franchise/lineAssignment.h"
#include "franchise/playStyle.h"
#include "franchise/season/formRecords.h"
#include "league/roster.h"
#include "rink/model/crowdSupport.h"
#include "rink/model/exhibitionConfig.h"
#include "rink/model/goalCelebration.h"
#include "rink/model/officiating/faceoff.h"
#include "rink/model/goalieChoice.h"
#include "rink/model/goalieComponent.h"
#include "rink/model/humanControl.h"
#include "rink/model/lanMatch.h"
#include "rink/model/lineChanges.h"
#include "engine/hudTheme.h"
#include "rink/model/officiating/injuryTable.h"
#include "rink/model/matchAssetSteps.h"
#include "rink/model/matchEvents.h"
#include "rink/model/matchGoalies.h"
#include "rink/model/matchRecords.h"
#include "rink/model/matchSetup.h"
#include "rink/model/matchSoundSink.h"
#include "rink/model/matchWorld.h"
#include "rink/model/officiating/boxQueries.h"
#include "rink/model/officiating/officiatingRecords.h"
#include "rink/model/onIceSkater.h"
#include "rink/model/overlays/matchPause.h"
#include "rink/model/overlays/overlayId.h"
#include "rink/model/overlays/pauseMenu.h"
#include "rink/model/officiating/pendingInjury.h"
#include "rink/model/overlays/playerSettings.h"
#include "rink/model/overlays/screenHold.h"
#include "rink/model/replay/replay.h"
#include "rink/model/rinkGeometry.h"
#include "rink/model/replay/snapshotFrame.h"
#include "rink/model/skaterStamp.h"
#include "rink/model/slotFlags.h"
#include "rink/model/tickClock.h"
#include "rink/model/plays/strategy.h"
#include "rink/model/overlays/threeStars.h"

namespace rink {
struct AiSteer;
struct MenuKeys;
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

    // --- The match generator ---
    // One step: rng = rng x 1664525 + 1013904223 (mod 2^32); returns the new state.
    std::uint32_t NextRandom();
    // A step read as ((rng >> 8) mod 10000) / 10000, in [0, 1).
    float PenaltyRoll();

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

    // The league code of a side's club (empty when the club is unknown).
    std::string LeagueOfSide(bool side) const;
    const Roster& RosterOf(bool side) const { return side ? setup.homeRoster : setup.awayRoster; }
    const RosterStreaks& StreaksOf(bool side) const { return side ? setup.homeStreaks : setup.awayStreaks; }
    OnIceSkater* SkatersOf(bool side) { return side ? world.skaters.home : world.skaters.away; }
    bool IsCpu(bool side) const { return side ? control.homeCpu : control.awayCpu; }

    norvik::Logger& Log() { return logger; }
    const OnIceSkater* SkatersOf(bool side) const { return side ? world.skaters.home : world.skaters.away; }

    // --- Lifecycle and match audio ---
    // Entering the screen: the organ for a match without a pregame board,
    // then the opening faceoff. Leaving it: the network, the announcer and
    // the loop channel stop; harmless when it runs again.
    void EnterMatch();
    void ExitMatch();
    void CloseIntro();
    void ReconcileMusic();
    void ReconcileAmbience(float dt);
    // Display names; empty for an index outside 0..4 or a player not found.
    std::string PlayerName(bool side, int index) const;
    std::string GoalieName(bool side) const;
    std::string ReplayShooterName(bool side) const;

    // --- The tick ---
    // One frame of the match: the step since the last tick (at most 0.05
    // real seconds), the services, then exactly one mode.
    void Tick();
    bool InStoppage() const;
    void UpdateCameraOn(float y);
    // What the match does by itself while nobody presses a key: a
    // computer-run celebration ends when its timer is out, and the
    // game-over menu opens after both post-game timers.
    void ApplyUnattendedRules();

    // --- Periods and game over ---
    void StartNextPeriod();
    void EnterGameOver();

    // --- Goals and the celebration ---
    void NoteCarrier(bool side, int index);
    void BeginGoalCelebration(bool side, int homeGoalieId, int awayGoalieId);
    void EndGoalCelebration();
    void NoteGoalAgainst(bool side);
    void maybePlayArenaSting();

    // --- Lineups ---
    // In the box or on the way to or from the bench.
    bool OutOfPlay(bool side, int slot) const {
        return IsBoxed(side, slot) || rink::IsChanging(world.skaters, side, slot);
    }

    // --- Penalty box and hurt-player queries ---
    // Also true for the spare slots of a drill that fields fewer skaters.
    bool IsBoxed(bool side, int skater) const {
        if (setup.practiceDrill != 0 &&
            skater >= (side ? world.skaters.homeSkaterCount : world.skaters.awaySkaterCount))
            return true;
        return rink::IsBoxed(world.officiating, world.skaters, side, skater);
    }
    int ServedMinorCount(bool side) const { return rink::ServedMinorCount(BoxOf(side)); }
    bool IsInjured(bool side, int playerId) const { return rink::IsInjured(world.officiating, side, playerId); }

    // --- Routines the tick calls, each in the file of its topic
    // (officiating/, replay/, the skating, puck and line-change files); the
    // LAN ones and ResetCarryTimer have nothing to do (rinkSeams.cpp). ---
    void UpdatePuck(float dt);
    void SetupPractice();

    // --- Penalties and the penalty box (penalties.cpp, penaltyBox.cpp) ---
    PenaltyBox& BoxOf(bool side) { return rink::BoxOf(world.officiating, side); }
    const PenaltyBox& BoxOf(bool side) const { return rink::BoxOf(world.officiating, side); }

    // --- Playtest summary (playtestTally.cpp) ---
    // Writes the summary in one write when the debug flag is set, outside a
    // drill and the replay viewer; game over calls it.

    // --- Play on the ice: skaters, goalies, contacts, the puck and the rules ---
    // The human carrier's pass; the puck y, 0 when picked off at once.
    float ReleaseHumanPass();
    void ReleaseFlipClear();
    void ReleasePuck(float power);
    void ReleaseAiPuck(bool side, int index, float speed, glm::vec2 dir);
    bool TryPassIntercept(glm::vec2 from, glm::vec2 to, int passing, bool side);
    bool ForceOutletPass(bool side, int index, bool toPoint);
    int AssistedPassSide() const;
    glm::vec2 AssistPassReceiver(bool side, int index, glm::vec2 input) const;
    // Parts of the puck tick: the save or goal at a crossed goal line, the
    // shot and goalie tallies, a blocked shot's injury roll (each true when
    // play stopped) and the pickup of a loose puck.
    bool ResolveGoalLine(int net);
    bool BlockInjury(bool side, int index, float speed);
    // The side that defends net k (0 top, 1 bottom).
    bool DefenderOfNet(int net) const {
        return net == 0 ? world.clock.homeAttackDir == AttackDir::Bottom : world.clock.homeAttackDir == AttackDir::Top;
    }
    AttackDir AttackDirOf(bool side) const { return side ? world.clock.homeAttackDir : world.clock.awayAttackDir; }
    const GoalieRatings& GoalieRatingsOf(bool side) const { return setup.goalieStamps[side ? 0 : 1].ratings; }

public:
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
    // The tick's parts.
    float StepTime();
    void RunServices(float dt);
    void ConsumeInjuryBanners(float dt);
    void AdvancePose(float dt);
    void TickCelebration(float dt);
    void TickPostGame(float dt);
    void TickSkateOff(float dt);
    void TickPlay(float dt);
    void TickInputTimers(float dt);
    void TickAttackSupport(float dt);
    void AccrueIceTime(bool side, float dt);
    void AccrueSkaterTime(bool side, float gameSeconds);
    void CreditGoalieTime(bool side, double gameSeconds);
    // A new period's goalie time starts from nothing.
    void StartPeriodGoalieTime();
    void StepClock(float dt);
    void CreditDecidingGoals();
    void CreditGoalieDecisions();
    void FillMatchResult();
    glm::vec2 WinnersGatheringPoint() const;

    void ApplyPracticeDrill();
    void ChooseClubs();
    void LoadRosters();
    void ChooseTactics();
    void ChooseSpecialUnits();
    void BlendSeasonForm();
    void UseCustomRinkImage();
    void ApplyPlayoffRules();
    void PlaceGoaliesOnTheirNets();
    void ChooseControl();
    void ChooseStartingGoalies();
    void StartLineRotation();

    rink::MatchAssetSteps noAssets_;
    rink::SilentSoundSink silent_;
    rink::MatchSoundSink* sound_ = &silent_;

    void SkateToBench(float dt);
    void SkateTeamToBench(bool side, float dt);
    void DrivePostGameSkaters(float dt);
    void ResetCarryTimer();
    // A shot on goal of the drill's own counting: the shooter's in the
    // shooting drill, those at the person's goalie in the goalie drill.
    void TallyDrillShot(bool side, bool goal);
    void FireOneTimer();
    void RecordShot(bool side, bool goal);
    void TakeLoosePuck();
};
