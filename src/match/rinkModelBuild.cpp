// Building a match: the construction steps in their fixed order. Steps that
// need a renderer (assets, HUD images, fonts) are hooks the screen fills in;
// everything else runs here, so a match can be built without a window.
#include "match/rinkModelBuild.h"

#include "match/rinkModel.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/paths.h"
#include "franchise/season/chosenStrategy.h"
#include "league/jerseyRegistry.h"
#include "league/leagueRules.h"
#include "league/rosterLoader.h"
#include "engine/hudThemeFile.h"
#include "match/matchRandom.h"
#include "match/seasonForm.h"
#include "match/plays/specialUnits.h"
#include "match/rinkLineups.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkModelSlots.h"
#include "match/rinkModelTactics.h"
#include "match/lanHost.h"

namespace {

constexpr const char* kDefaultHomeClub = "carolina";
constexpr const char* kDefaultAwayClub = "florida";

}  // namespace

namespace rink {
namespace {

void ApplyPracticeDrill(RinkModel& match) {
    int drill = match.setup.config.drill;
    if (drill < 0 || drill > 9) {
        match.logger.Err("RinkState: practice drill " + std::to_string(drill) +
                         " is not a drill (0 to 9); playing a real game");
        drill = 0;
    }
    match.setup.practiceDrill = drill;
    if (drill == 0) return;
    match.intro.introOpen = false;
    match.world.clock.rules.icing = false;
    match.world.clock.rules.offside = drill == 2 || drill == 3;
    match.world.clock.rules.penalties = drill == 2 || drill == 3 || drill == 4;
}

void ChooseClubs(MatchSetup& setup) {
    setup.homeClubId = setup.config.homeId.empty() ? kDefaultHomeClub : setup.config.homeId;
    if (!setup.config.awayId.empty()) {
        setup.awayClubId = setup.config.awayId;
    } else {
        setup.awayClubId = setup.homeClubId == kDefaultAwayClub ? kDefaultHomeClub : kDefaultAwayClub;
    }
}

// Every player id the roster holds, hurt players included.
template <typename Visit>
void ForEachRosterId(Roster& roster, Visit&& visit) {
    for (auto& line : roster.lines)
        for (Player& p : line) visit(p.id);
    for (auto& pair : roster.pairs)
        for (Player& p : pair) visit(p.id);
    for (Goalie& g : roster.goalies) visit(g.id);
    for (Roster::HurtSlot& h : roster.hurt) visit(h.player.id);
}

// A club meeting itself brings the same players, and the same ids, to both
// ends. Energy, fights and the box score are all kept by player id, so the
// away side's players take ids of their own for this match: past the
// highest home id, and the away side's chosen units with them.
void SeparateSideIds(MatchSetup& setup) {
    std::vector<std::int32_t> homeIds;
    ForEachRosterId(setup.homeRoster, [&](std::int32_t id) {
        if (id >= 0) homeIds.push_back(id);
    });
    if (homeIds.empty()) return;
    std::sort(homeIds.begin(), homeIds.end());
    bool shared = false;
    ForEachRosterId(setup.awayRoster, [&](std::int32_t id) {
        shared = shared || (id >= 0 && std::binary_search(homeIds.begin(), homeIds.end(), id));
    });
    if (!shared) return;
    std::int32_t awayTop = 0;
    ForEachRosterId(setup.awayRoster, [&](std::int32_t id) { awayTop = std::max(awayTop, id); });
    const std::int64_t shift = static_cast<std::int64_t>(homeIds.back()) + 1;
    if (shift + awayTop > INT32_MAX) return;  // no room above: the sides keep sharing ids
    const auto moved = [shift](std::int32_t& id) {
        if (id >= 0) id = static_cast<std::int32_t>(id + shift);
    };
    ForEachRosterId(setup.awayRoster, moved);
    setup.awayIdShift = static_cast<std::int32_t>(shift);
    for (auto& unit : setup.config.awayUnits.powerPlay)
        for (std::int32_t& id : unit) moved(id);
    for (auto& unit : setup.config.awayUnits.penaltyKill)
        for (std::int32_t& id : unit) moved(id);
}

void LoadRosters(MatchSetup& setup) {
    setup.homeRoster =
        setup.config.suppliedHomeRoster != nullptr ? *setup.config.suppliedHomeRoster : LoadRoster(setup.homeClubId, 1);
    setup.awayRoster = setup.config.suppliedAwayRoster != nullptr ? *setup.config.suppliedAwayRoster
                                                                  : LoadRoster(setup.awayClubId, 1000);
    SeparateSideIds(setup);
}

void ChooseTactics(RinkModel& match) {
    for (bool side : {true, false}) {
        const std::string& play = side ? match.setup.config.homePlay : match.setup.config.awayPlay;
        const char* label = side ? "home" : "away";
        if (!play.empty()) {
            rink::SetStrategyName(match.setup, side, play);
            PlayStyle preset = PlayStyle::Balanced;
            if (!PresetStyleForName(play, preset) &&
                (side ? match.setup.homeStrategyName : match.setup.awayStrategyName).empty())
                match.logger.Log(std::string("RinkState: no play named '") + play + "'; the " + label +
                                 " side plays BALANCED");
            continue;
        }
        const bool chosen = side ? match.setup.config.homeStyleSet : match.setup.config.awayStyleSet;
        PlayStyle style = chosen
                              ? (side ? match.setup.config.homeStyle : match.setup.config.awayStyle)
                              : TeamDefaultStyle(side ? match.setup.homeRoster.teamId : match.setup.awayRoster.teamId);
        const int value = static_cast<int>(style);
        if (value < 0 || value > 3) {
            match.logger.Err(std::string("RinkState: the ") + label + " style " + std::to_string(value) +
                             " is no play style; playing BALANCED");
            style = PlayStyle::Balanced;
        }
        rink::SetStrategy(match.setup, side, style);
    }
}

void ChooseSpecialUnits(MatchSetup& setup) {
    setup.homeSpecialUnits = SpecialUnitsGiven(setup.config.homeUnits)
                                 ? setup.config.homeUnits
                                 : SelectSpecialUnits(setup.homeRoster, setup.homePlayStyle);
    setup.awaySpecialUnits = SpecialUnitsGiven(setup.config.awayUnits)
                                 ? setup.config.awayUnits
                                 : SelectSpecialUnits(setup.awayRoster, setup.awayPlayStyle);
}

void BlendSeasonForm(MatchSetup& setup) {
    const std::uint32_t seed = 4660u - norvik::ActiveClock().TicksMs() * 1640531535u;
    setup.homeStreaks = BlendStreaks(setup.homeRoster, setup.config.homeForm, seed);
    setup.awayStreaks = BlendStreaks(setup.awayRoster, setup.config.awayForm, seed ^ 0x5A5A5A5Au);
}

void UseCustomRinkImage(RinkModel& match) {
    // The club id becomes part of a path only when it is a plain file name.
    if (!IsSafePathPart(match.setup.homeClubId)) {
        match.logger.Log("RinkState: club id '" + match.setup.homeClubId +
                         "' cannot name a file; using the stock rink");
        return;
    }
    const std::string path = ReadablePath("data/custom/rinks/" + match.setup.homeClubId + ".png");
    if (FileOpensForReading(path)) match.rinkImagePath = path;
}

void ApplyPlayoffRules(RinkModel& match) {
    if (!match.setup.config.playoffRules) return;
    match.world.clock.regulationPeriods = 3;
    match.world.clock.periodLength = 1200.0f;
    match.world.clock.seconds = 1200.0f;
    match.world.clock.period = 1;
    match.world.clock.homeScore = 0;
    match.world.clock.awayScore = 0;
    match.world.clock.gameOver = false;
    match.world.clock.oneOvertimeOnly = false;
}

void PlaceGoaliesOnTheirNets(RinkModel& match) {
    match.world.skaters.goalies[0].x = match.centerX;
    match.world.skaters.goalies[0].y = match.netY[0];
    match.world.skaters.goalies[0].homeLineY = match.netY[0];
    match.world.skaters.goalies[0].outDir = 1.0f;
    match.world.skaters.goalies[1].x = match.centerX;
    match.world.skaters.goalies[1].y = match.netY[1];
    match.world.skaters.goalies[1].homeLineY = match.netY[1];
    match.world.skaters.goalies[1].outDir = -1.0f;
}

void ChooseControl(RinkModel& match) {
    match.control.homeCpu = match.setup.config.homeControl == kControlCpu;
    match.control.awayCpu = match.setup.config.awayControl == kControlCpu;
    match.control.manualSwitch = match.world.clock.rules.autoSwitch ? 0 : 1;
}

void ChooseStartingGoalies(RinkModel& match) {
    for (bool side : {true, false}) {
        const int requested = side ? match.setup.config.homeStarter : match.setup.config.awayStarter;
        if (requested < -1 || requested > 1)
            match.logger.Log(std::string("RinkState: ") + (side ? "home" : "away") + " starter request " +
                             std::to_string(requested) + " names no goalie slot; choosing the starter");
    }
    int home = 0;
    int away = 0;
    if (match.setup.practiceDrill != 0) {
        home = PracticeStartingGoalie(match.setup.homeRoster);
        away = PracticeStartingGoalie(match.setup.awayRoster);
    } else {
        home = ChooseStartingGoalie(match.setup.homeRoster, match.setup.homeStreaks, match.setup.config.homeStarter);
        away = ChooseStartingGoalie(match.setup.awayRoster, match.setup.awayStreaks, match.setup.config.awayStarter);
    }
    rink::SetStarterGoalie(match, true, home);
    rink::SetStarterGoalie(match, false, away);
    rink::UpdateGoalieAssignment(match);
}

void StartLineRotation(RinkModel& match) {
    match.world.skaters.homeForwardShift.count = match.world.skaters.forwardLineCount;
    match.world.skaters.awayForwardShift.count = match.world.skaters.forwardLineCount;
    match.world.skaters.homeDefenceShift.count = match.world.skaters.defencePairCount;
    match.world.skaters.awayDefenceShift.count = match.world.skaters.defencePairCount;
    match.world.skaters.homeDefenceShift.shiftLength = 60.0f;
    match.world.skaters.awayDefenceShift.shiftLength = 60.0f;
    rink::PlaceLineups(match, match.centerDot);
    const bool autoChange = match.setup.practiceDrill == 0;
    match.world.skaters.homeForwardShift.autoChange = autoChange;
    match.world.skaters.awayForwardShift.autoChange = autoChange;
    match.world.skaters.homeDefenceShift.autoChange = autoChange;
    match.world.skaters.awayDefenceShift.autoChange = autoChange;
}

}  // namespace
}  // namespace rink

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

RinkModel::~RinkModel() { rink::NetStop(lan); }

void RinkModel::SetSoundSink(rink::MatchSoundSink* sink) { sound_ = sink != nullptr ? sink : &silent_; }

namespace rink {

std::uint32_t NextRandom(MatchWorld& world) { return rink::NextRandom(world.rng); }

float PenaltyRoll(MatchWorld& world) { return static_cast<float>((NextRandom(world) >> 8) % 10000u) / 10000.0f; }

}  // namespace rink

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
    setup.aiTuning = AiTuningForDifficulty(world.clock.rules.difficulty);
    rink::ApplyPracticeDrill(*this);
    setup.puckHandling[0] = 0.75f;
    setup.puckHandling[1] = 0.52f;

    // Tactics, special units and form all read the rosters, so the clubs and
    // their rosters come first.
    rink::ChooseClubs(setup);
    rink::LoadRosters(setup);
    rink::ChooseTactics(*this);
    rink::ChooseSpecialUnits(setup);
    rink::BlendSeasonForm(setup);

    // The layout places the rink, nets and faceoff dots that the puck, the
    // goalies and the lineups below are put on.
    rink::UseCustomRinkImage(*this);
    LayOutRink(*this, setup.screenWidth, setup.screenHeight);
    world.puck.pos.x = centerX;
    assets.LoadAssets();
    rink::ApplyPlayoffRules(*this);
    assets.ChooseHud();
    assets.LoadHudOverlay();
    assets.LoadHudFonts();
    rink::PlaceGoaliesOnTheirNets(*this);

    // Who plays which side: the control flags, then the seats of the people
    // (local, then LAN), then the skaters those seats drive.
    rink::ChooseControl(*this);
    rink::SeatHumans(*this);
    if (setup.config.netRole == NetRole::Host || setup.config.netRole == NetRole::Client) rink::SeatLanPlayers(*this);
    rink::SeedSlotSkaters(control);
    rink::ChooseStartingGoalies(*this);
    rink::StartLineRotation(*this);

    // The first tick measures its step from the end of the construction.
    tick.lastTicks = norvik::ActiveClock().TicksMs();
}

namespace rink {

std::string LeagueOfSide(const MatchSetup& setup, bool side) {
    const std::string& configured = side ? setup.config.homeId : setup.config.awayId;
    return LeagueForTeam(configured.empty() ? RosterOf(setup, side).teamId : configured);
}

}  // namespace rink
