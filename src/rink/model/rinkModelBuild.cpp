// Building a match: the construction steps in their fixed order. Steps that
// need a renderer (assets, HUD images, fonts) are hooks the screen fills in;
// everything else runs here, so a match can be built without a window.
#include "rink/model/rinkModel.h"

#include <algorithm>
#include <utility>

#include "engine/clock.h"
#include "engine/paths.h"
#include "franchise/season/chosenStrategy.h"
#include "league/jerseyRegistry.h"
#include "league/leagueRules.h"
#include "league/rosterLoader.h"
#include "engine/hudThemeFile.h"
#include "rink/model/matchRandom.h"
#include "rink/model/seasonForm.h"
#include "rink/model/plays/specialUnits.h"
#include "rink/model/rinkLineups.h"
#include "rink/model/rinkModelGoalies.h"
#include "rink/model/rinkModelSlots.h"
#include "rink/model/rinkModelTactics.h"
#include "rink/model/lanHost.h"

namespace {

// Turns an exhibition config into a match that is ready for its first tick. Build calls the steps
// in a fixed order, and each one leaves its result in setup, control or world for later steps to
// read: club ids lead to rosters, rosters to tactics, special units and form, and form to the
// starting goalies. The rink layout comes before anything is placed on it. Control is chosen
// before the goalies, because a goalie's values depend on whether the CPU runs his side.
constexpr const char* kDefaultHomeClub = "carolina";
constexpr const char* kDefaultAwayClub = "florida";

}  // namespace

// Any value other than 0 or 2, including one out of range, gets the middle row. Position matters,
// because callers index the result: StampSkater takes entries 0 to 3 as a CPU side's ability
// bases, and SetStarterGoalie takes entry 5 as its goalie's base reaction, which runs 0.24, 0.14,
// 0.09 from difficulty 0 to 2.
AiTuning AiTuningForDifficulty(int difficulty) {
    if (difficulty == 0) return {110.0f, 0.6f, 90.0f, 16.0f, 1.5f, 0.24f};
    if (difficulty == 2) return {190.0f, 0.4f, 55.0f, 26.0f, 0.5f, 0.09f};
    return {150.0f, 0.5f, 70.0f, 22.0f, 0.8f, 0.14f};
}

RinkModel::RinkModel(int width, int height, bool debugFlag) {
    setup.screenWidth = width;
    setup.screenHeight = height;
    setup.debug = debugFlag;
}

// The body runs before the members are destroyed, so NetStop still gets a whole model.
RinkModel::~RinkModel() { rink::NetStop(*this); }

// Null selects the built-in silent sink, so sound_ always points at something after this call. The
// pointer is kept and not owned: a sink passed in must outlive its use by the match.
void RinkModel::SetSoundSink(rink::MatchSoundSink* sink) { sound_ = sink != nullptr ? sink : &silent_; }

std::uint32_t RinkModel::NextRandom() { return rink::NextRandom(world.rng); }

// Drops the low 8 bits of one draw and keeps four decimal digits, so the result runs from 0 to
// 0.9999 and never reaches 1. A draw of 1280000 gives 5000, so 0.5. Each call advances the match's
// shared random state, so an added call shifts the rolls after it.
float RinkModel::PenaltyRoll() { return static_cast<float>((NextRandom() >> 8) % 10000u) / 10000.0f; }

void RinkModel::Build(ExhibitionConfig cfg, RinkType rinkType, bool showsReplay, rink::MatchAssetSteps* assetSteps) {
    rink::MatchAssetSteps& assets = assetSteps != nullptr ? *assetSteps : noAssets_;
    setup.config = std::move(cfg);
    DescribeRink(*this, rinkType);
    assets.ClearAssets();
    if (showsReplay) {
        // The screen plays the file; the match is its stage, with no board
        // and no menu.
        intro.introOpen = false;
        pause.pauseMenuOpen = false;
        pause.screenHold.replayShown = true;
    }

    // The rules are a copy of the settings: a practice drill switches some of
    // them off for this match alone.
    world.clock.rules = GameSettings();
    // Difficulty comes from the rules copied just above, and the drill step below overwrites some
    // of those same rules. Copying the settings after ApplyPracticeDrill would undo the drill.
    setup.aiTuning = AiTuningForDifficulty(world.clock.rules.difficulty);
    ApplyPracticeDrill();
    setup.puckHandling[0] = 0.75f;
    setup.puckHandling[1] = 0.52f;

    // Tactics, special units and form all read the rosters, so the clubs and
    // their rosters come first.
    ChooseClubs();
    LoadRosters();
    ChooseTactics();
    ChooseSpecialUnits();
    BlendSeasonForm();

    // The layout places the rink, nets and faceoff dots that the puck, the
    // goalies and the lineups below are put on.
    UseCustomRinkImage();
    // UseCustomRinkImage has already settled rinkImagePath by the time the layout and the asset
    // hooks run.
    LayOutRink(*this, setup.screenWidth, setup.screenHeight);
    world.puck.pos.x = centerX;
    assets.LoadAssets();
    ApplyPlayoffRules();
    assets.ChooseHud();
    assets.LoadHudOverlay();
    assets.LoadHudFonts();
    PlaceGoaliesOnTheirNets();

    // Who plays which side: the control flags, then the seats of the people
    // (local, then LAN), then the skaters those seats drive.
    ChooseControl();
    rink::SeatHumans(*this);
    if (setup.config.netRole == NetRole::Host || setup.config.netRole == NetRole::Client) rink::SeatLanPlayers(*this);
    // The remaining steps need the seats and control settled: SetStarterGoalie asks IsCpu for each
    // side when it works out the goalie's reaction.
    rink::SeedSlotSkaters(*this);
    ChooseStartingGoalies();
    StartLineRotation();

    // The first tick measures its step from the end of the construction.
    tick.lastTicks = norvik::ActiveClock().TicksMs();
}

// Drill 0 is a real game and leaves the rules as the settings had them. For the others the flags
// are assigned, not masked, so drill 2 turns offside on even where the settings had it off. Drill
// 3 keeps offside and penalties, drill 4 penalties alone, and drill 1 none of the three.
void RinkModel::ApplyPracticeDrill() {
    int drill = setup.config.drill;
    if (drill < 0 || drill > 9) {
        logger.Err("RinkState: practice drill " + std::to_string(drill) + " is not a drill (0 to 9); playing a real game");
        drill = 0;
    }
    // Stored after the range check, so later tests against 0 in the goalie and line steps see a
    // valid drill.
    setup.practiceDrill = drill;
    if (drill == 0) return;
    intro.introOpen = false;
    world.clock.rules.icing = false;
    world.clock.rules.offside = drill == 2 || drill == 3;
    world.clock.rules.penalties = drill == 2 || drill == 3 || drill == 4;
}

// The away default steps aside when the home club already has it: with no ids the match is
// carolina against florida, and with home set to florida the away side becomes carolina. Two ids
// given explicitly are not compared here, though FillMatchResult reports a match between equal
// team ids as not played.
void RinkModel::ChooseClubs() {
    setup.homeClubId = setup.config.homeId.empty() ? kDefaultHomeClub : setup.config.homeId;
    if (!setup.config.awayId.empty()) {
        setup.awayClubId = setup.config.awayId;
    } else {
        setup.awayClubId = setup.homeClubId == kDefaultAwayClub ? kDefaultHomeClub : kDefaultAwayClub;
    }
}

// A supplied roster takes precedence over the club id and is copied, so changes made to the
// match's roster do not reach the caller's.
void RinkModel::LoadRosters() {
    setup.homeRoster =
        setup.config.suppliedHomeRoster != nullptr ? *setup.config.suppliedHomeRoster : LoadRoster(setup.homeClubId, 1);
    setup.awayRoster = setup.config.suppliedAwayRoster != nullptr ? *setup.config.suppliedAwayRoster
                                                                  : LoadRoster(setup.awayClubId, 1000);
}

// A named play comes first, then a style set in the config, then the default style of the roster's
// team. That last choice is why the rosters must be loaded by now.
void RinkModel::ChooseTactics() {
    for (bool side : {true, false}) {
        const std::string& play = side ? setup.config.homePlay : setup.config.awayPlay;
        const char* label = side ? "home" : "away";
        if (!play.empty()) {
            rink::SetStrategyName(*this, side, play);
            PlayStyle preset = PlayStyle::Balanced;
            // An empty strategy name alone does not show a failed lookup, since SetStrategyName
            // clears it for a preset too. Only a name that is no preset and also left no custom
            // name was not found.
            if (!PresetStyleForName(play, preset) && (side ? setup.homeStrategyName : setup.awayStrategyName).empty())
                logger.Log(std::string("RinkState: no play named '") + play + "'; the " + label + " side plays BALANCED");
            continue;
        }
        const bool chosen = side ? setup.config.homeStyleSet : setup.config.awayStyleSet;
        PlayStyle style = chosen ? (side ? setup.config.homeStyle : setup.config.awayStyle)
                                 : TeamDefaultStyle(side ? setup.homeRoster.teamId : setup.awayRoster.teamId);
        const int value = static_cast<int>(style);
        // The style may be a number outside the enum, so it is checked as an integer. A 7, for
        // example, is logged and becomes Balanced before SetStrategy sees it.
        if (value < 0 || value > 3) {
            logger.Err(std::string("RinkState: the ") + label + " style " + std::to_string(value) +
                       " is no play style; playing BALANCED");
            style = PlayStyle::Balanced;
        }
        rink::SetStrategy(*this, side, style);
    }
}

// Units given in the config win. Otherwise they are picked from the roster and the play style, so
// ChooseTactics must have stored the style first.
void RinkModel::ChooseSpecialUnits() {
    setup.homeSpecialUnits = SpecialUnitsGiven(setup.config.homeUnits)
                                 ? setup.config.homeUnits
                                 : SelectSpecialUnits(setup.homeRoster, setup.homePlayStyle);
    setup.awaySpecialUnits = SpecialUnitsGiven(setup.config.awayUnits)
                                 ? setup.config.awayUnits
                                 : SelectSpecialUnits(setup.awayRoster, setup.awayPlayStyle);
}

void RinkModel::BlendSeasonForm() {
    // The clock makes the seed differ from match to match, and the result is cut to 32 bits. XOR
    // with a nonzero constant guarantees the away side a different seed; at tick 0 home gets 4660
    // and away 0x5A5A486E.
    const std::uint32_t seed = 4660u - norvik::ActiveClock().TicksMs() * 1640531535u;
    setup.homeStreaks = BlendStreaks(setup.homeRoster, setup.config.homeForm, seed);
    setup.awayStreaks = BlendStreaks(setup.awayRoster, setup.config.awayForm, seed ^ 0x5A5A5A5Au);
}

void RinkModel::UseCustomRinkImage() {
    // The club id becomes part of a path only when it is a plain file name.
    if (!IsSafePathPart(setup.homeClubId)) {
        logger.Log("RinkState: club id '" + setup.homeClubId + "' cannot name a file; using the stock rink");
        return;
    }
    const std::string path = ReadablePath("data/custom/rinks/" + setup.homeClubId + ".png");
    // A missing or unreadable image is no error: rinkImagePath keeps the value it had.
    if (FileOpensForReading(path)) rinkImagePath = path;
}

// Resets score, period and clock along with the format, to three periods of 1200 seconds. It
// belongs to construction, because a call during play would wipe the score.
void RinkModel::ApplyPlayoffRules() {
    if (!setup.config.playoffRules) return;
    world.clock.regulationPeriods = 3;
    world.clock.periodLength = 1200.0f;
    world.clock.seconds = 1200.0f;
    world.clock.period = 1;
    world.clock.homeScore = 0;
    world.clock.awayScore = 0;
    world.clock.gameOver = false;
    world.clock.oneOvertimeOnly = false;
}

// These goalies are indexed by net, not by side: entry 0 stands on net 0 and comes out towards
// larger y, entry 1 on net 1 towards smaller y. UpdateGoalieAssignment decides whose values each
// one carries. centerX and netY must already be laid out.
void RinkModel::PlaceGoaliesOnTheirNets() {
    world.skaters.goalies[0].x = centerX;
    world.skaters.goalies[0].y = netY[0];
    world.skaters.goalies[0].homeLineY = netY[0];
    world.skaters.goalies[0].outDir = 1.0f;
    world.skaters.goalies[1].x = centerX;
    world.skaters.goalies[1].y = netY[1];
    world.skaters.goalies[1].homeLineY = netY[1];
    world.skaters.goalies[1].outDir = -1.0f;
}

void RinkModel::ChooseControl() {
    control.homeCpu = setup.config.homeControl == kControlCpu;
    control.awayCpu = setup.config.awayControl == kControlCpu;
    // The flag is the reverse of the setting: automatic switching on gives 0.
    control.manualSwitch = world.clock.rules.autoSwitch ? 0 : 1;
}

void RinkModel::ChooseStartingGoalies() {
    for (bool side : {true, false}) {
        const int requested = side ? setup.config.homeStarter : setup.config.awayStarter;
        // This only logs. An odd request such as 5 is still passed on unchanged, and -1 passes
        // without a message. In a drill the request is not used for the choice at all.
        if (requested < -1 || requested > 1)
            logger.Log(std::string("RinkState: ") + (side ? "home" : "away") + " starter request " +
                       std::to_string(requested) + " names no goalie slot; choosing the starter");
    }
    int home = 0;
    int away = 0;
    if (setup.practiceDrill != 0) {
        home = PracticeStartingGoalie(setup.homeRoster);
        away = PracticeStartingGoalie(setup.awayRoster);
    } else {
        home = ChooseStartingGoalie(setup.homeRoster, setup.homeStreaks, setup.config.homeStarter);
        away = ChooseStartingGoalie(setup.awayRoster, setup.awayStreaks, setup.config.awayStarter);
    }
    rink::SetStarterGoalie(*this, true, home);
    rink::SetStarterGoalie(*this, false, away);
    // Runs once both starters are set, because it copies the values of both sides onto the nets.
    rink::UpdateGoalieAssignment(*this);
}

void RinkModel::StartLineRotation() {
    world.skaters.homeForwardShift.count = world.skaters.forwardLineCount;
    world.skaters.awayForwardShift.count = world.skaters.forwardLineCount;
    world.skaters.homeDefenceShift.count = world.skaters.defencePairCount;
    world.skaters.awayDefenceShift.count = world.skaters.defencePairCount;
    world.skaters.homeDefenceShift.shiftLength = 60.0f;
    world.skaters.awayDefenceShift.shiftLength = 60.0f;
    rink::PlaceLineups(*this, centerDot);
    // In a drill automatic changes are off for all four rotations.
    const bool autoChange = setup.practiceDrill == 0;
    world.skaters.homeForwardShift.autoChange = autoChange;
    world.skaters.awayForwardShift.autoChange = autoChange;
    world.skaters.homeDefenceShift.autoChange = autoChange;
    world.skaters.awayDefenceShift.autoChange = autoChange;
}

// The configured id decides the league. When it is empty, as with a default club, the team id of
// the loaded roster is used instead.
std::string RinkModel::LeagueOfSide(bool side) const {
    const std::string& configured = side ? setup.config.homeId : setup.config.awayId;
    return LeagueForTeam(configured.empty() ? RosterOf(side).teamId : configured);
}
