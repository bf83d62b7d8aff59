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

    // --- Tactics ---
    void SetStrategy(bool side, PlayStyle style);
    void SetStrategy(bool side, const Strategy& strategy, PlayStyle style);
    void SetStrategyName(bool side, const std::string& name);
    std::string StrategyNameForSide(bool side) const;

    // --- Goalies ---
    const Goalie& Starter(bool side) const;
    void UpdateGoalieAssignment();
    void PerformGoalieChange(bool side, int slot);

    // --- Skaters ---
    void StampSkater(bool side, int slot, const Player& player);
    // Puts each side's current units on the ice around a faceoff dot.
    void PlaceLineups(const FaceoffDot& dot);

    // --- Human slots ---
    void SyncSlotStates();
    // Devices polled this frame (the keyboard and the open controllers, 1..8).
    int PsetDeviceCount() const;
    int PsetShownLock(int row) const;
    std::vector<PlayerSlot> PsetShownSlots() const;
    void SeedSlotSkater(int row);
    bool HasPendingLocks() const;
    void ApplyPendingLocks();
    void ReconcileSlotDevices(int deviceCount);
    std::vector<PlayerSlot> SlotsForSeason() const;
    // slotMode, homeCpu and awayCpu from the active rows.
    void RefreshSlotSides();
    // Which bench the humans sit on for one-side panels (home unless humans
    // play the away side alone).
    bool HumanBenchIsHome() const;
    // A human's line key: a line at even strength, the other special unit
    // during a penalty.
    void HandleLineKeys(bool side, int step);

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
    void NetEmitResyncBundle();
    // Client only: asks the host to pause (true) or resume.
    void NetSendPauseRequest(bool pause);
    void NetClientApplyLatest();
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

    // --- Human control ---
    bool SideHasHuman(bool side) const;
    bool IsHumanControlled(bool side, int index) const;

    // --- Skating ---
    // One skating step; a zero direction coasts. speedCapScale scales the top speed.
    void StepSkater(OnIceSkater& s, glm::vec2 dir, float dt, float speedCapScale);

    // --- Lineups ---
    void FieldOnIce(bool side, bool isChange, int onlySlot);
    void RemapSlotIndices(bool side, int a, int b);
    // The rested player to cover for one who cannot play, or null.
    const Player* CoverForEjected(bool side, LineupRole role, const std::int32_t* excluded, int count) const;
    // In the box or on the way to or from the bench.
    bool OutOfPlay(bool side, int slot) const {
        return IsBoxed(side, slot) || rink::IsChanging(world.skaters, side, slot);
    }
    void RecomputeDeterrence();
    // The edited roster and lines of a side (rinkLineEdit.cpp) become its
    // match roster and special units. Every player keeps his in-match id, so
    // no statistic, fatigue, form or penalty loses its player; the skaters on
    // the ice, in the box or hurt stay where they are, and the new lines come
    // on at the next change.
    void ApplyLineEdit(bool side, const FranchiseRoster& roster, const LineAssignment& lines);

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
    void NetTick(float dt);
    void NetStop();
    void NetClientRenderState(float dt);
    void NetEmitClockSync();
    void FinishGoalieSubstitution();
    void TickFatigue(float dt);
    void TryOtfChange(bool side);
    void UpdateLineChangeChoreo(float dt);
    void UpdateSkaters(float dt);
    void UpdateGoalies(float dt);
    void ResolveBodyContacts();
    void CheckGoalieContacts();
    void UpdatePuck(float dt);
    void SetupPractice();

    // --- Penalties and the penalty box (penalties.cpp, penaltyBox.cpp) ---
    PenaltyBox& BoxOf(bool side) { return rink::BoxOf(world.officiating, side); }
    const PenaltyBox& BoxOf(bool side) const { return rink::BoxOf(world.officiating, side); }

    // --- Playtest summary (playtestTally.cpp) ---
    // Writes the summary in one write when the debug flag is set, outside a
    // drill and the replay viewer; game over calls it.

    // --- Play on the ice: skaters, goalies, contacts, the puck and the rules ---
    void ProcessHumanActions(rink::SlotState& st, bool side, int index, OnIceSkater& s, float dt, bool noSwitch);
    // Nearest skater of the side to p that is in play; -1 when none is.
    int NearestSkaterTo(bool side, glm::vec2 p) const;
    int NearestUnclaimedSkaterTo(bool side, glm::vec2 p, const bool claimed[5]) const;
    // 2 for the net-front skater, 3 a defenceman at the point, 0 or 1 otherwise.
    int AssignOffenseRole(bool side, int slot) const;
    // The human carrier's pass; the puck y, 0 when picked off at once.
    float ReleaseHumanPass();
    void ReleaseFlipClear();
    void ReleasePuck(float power);
    void ReleaseAiPuck(bool side, int index, float speed, glm::vec2 dir);
    bool TryBodyCheck(bool side, int index);
    bool TryPokeCheck(bool side, int index, float reach);
    void AddHitTension(float strength);
    bool GoalieMakesSave(const GoalieComponent& goalie, float reach, const GoalieRatings& ratings);
    void BeginGoalieSubstitution(bool side);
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

    // --- Fatigue and line changes (fatigue.cpp, lineChanges.cpp) ---
    void QueueLineCycle(bool side, int step);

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
    // Where a skater of that slot stands at his bench (and its door).
    glm::vec2 BenchSpot(bool side, int slot) const;
    // Lineup helpers.
    void MoveBoxedToKillSlots(bool side);
    float ShortestPenalty(bool side) const;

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
    void SeatHumans();
    void SeatLanPlayers();
    void SeedSlotSkaters();
    void ChooseStartingGoalies();
    void StartLineRotation();
    void SanitizeSlots(std::vector<PlayerSlot>& list);

    rink::MatchAssetSteps noAssets_;
    rink::SilentSoundSink silent_;
    rink::MatchSoundSink* sound_ = &silent_;

    // Used only by the match's own operations.
    void SetStarterGoalie(bool side, int slot);
    SkaterRatings ApplyClutchBoost(const SkaterRatings& ratings, int overall, bool side) const;
    void ClearLineChanges();
    void ClearSlotInput(int row);
    void NetStart(NetRole role, std::uint16_t port, const std::string& host);
    // A client's receiver (rink::ApplyMatchEvent); does nothing unless this
    // machine is a client.
    void NetApplyEvent(std::uint8_t kind, std::span<const std::int32_t> fields);
    void NetHostClientConnected(int clientId);
    void NetClientConnected();
    void SkateToBench(float dt);
    void SkateTeamToBench(bool side, float dt);
    void DrivePostGameSkaters(float dt);
    void NetEmitStatLines();
    void NetEmitGoalieLines();
    void NetEmitLineChange(bool side);
    void ResetCarryTimer();
    // A shot on goal of the drill's own counting: the shooter's in the
    // shooting drill, those at the person's goalie in the goalie drill.
    void TallyDrillShot(bool side, bool goal);
    void FireOneTimer();
    void RecordShot(bool side, bool goal);
    void TakeLoosePuck();
};
