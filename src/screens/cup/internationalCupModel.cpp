// The stand-alone international cup without a window: the picker, the cup
// run, the game handed to the match and the result taken back.
#include "screens/cup/internationalCupModel.h"

#include <algorithm>
#include <utility>

#include "franchise/cupField.h"
#include "franchise/cupRules.h"
#include "franchise/season/clubPregameFacts.h"
#include "franchise/season/teamForm.h"
#include "league/leagueTable.h"
#include "league/nationalTeamId.h"
#include "league/rosterLoader.h"
#include "league/teamRepository.h"
#include "match/pregameConfig.h"
#include "match/rinkChoice.h"
#include "ui/cupBoardLayout.h"

namespace {

// Carries a cup from picking the nations to recording its results, with no drawing of its own.
// Enter() or EnterWith() must run first to fill the nations; Handle() then routes each frame's
// buttons to the picker, the leave question or the running cup. Starting a game lends the match
// pointers to this object's rosters and result slot, and TakeBackResult() must follow the match to
// move that result into the run, the stats and the game list.
constexpr int32_t kLargeField = 10;
constexpr int32_t kSmallField = 8;
constexpr int kRosterSeed = 1000;
constexpr int kHomeSeed = 1;

// Always yields a usable team: an unknown id becomes its own name, and its first three characters
// the abbreviation. An id shorter than three characters is used whole, as substr from 0 does not
// throw.
TeamInfo ClubOrStandIn(const std::vector<TeamInfo>& clubs, const std::string& id) {
    for (const TeamInfo& club : clubs)
        if (club.TeamID == id) return club;
    TeamInfo standIn;
    standIn.TeamID = id;
    standIn.Name = id;
    standIn.Abbr = id.substr(0, 3);
    return standIn;
}

}  // namespace

// A base-131 polynomial hash that wraps at 32 bits, so one league text always gives the same seed.
// For "AB" it is 65 * 131 + 66 = 8581; empty text gives 0. The unsigned char cast keeps the value
// the same where plain char is signed.
uint32_t CupSeedFor(const std::string& league) {
    uint32_t h = 0;
    for (const char c : league) h = h * 131u + static_cast<unsigned char>(c);
    return h;
}

InternationalCupModel::InternationalCupModel(bool women)
    : women_(women), league_(LeagueCodeOf(LeagueKind::National, women)) {}

void InternationalCupModel::Enter() {
    std::vector<std::string> ids;
    for (const TeamInfo& club : LoadTeams())
        if (club.League == league_) ids.push_back(club.TeamID);
    // ids is read here before the next line moves it away.
    std::vector<Roster> rosters = LoadNationalRosters(ids, kRosterSeed);
    EnterWith(std::move(ids), std::move(rosters));
}

// Keeps the ids and rosters as members because StartPickedCup() draws the field from them later.
// With fewer than 8 viable nations the board is marked not ready, and Handle() then answers only
// quit and back.
void InternationalCupModel::EnterWith(std::vector<std::string> teamIds, std::vector<Roster> rosters) {
    nationalTeamIds_ = std::move(teamIds);
    nationalRosters_ = std::move(rosters);
    viableNations_ = season::RankedViableNations(season::RosterLineCandidates(nationalRosters_));
    const int32_t viable = static_cast<int32_t>(viableNations_.size());
    if (viable < kSmallField) {
        fieldSize_ = 0;
        statusMessage_ = kCupTooFewNations;
        boardReady_ = false;
        return;
    }
    // 8 or 9 viable nations give a field of 8; 10 or more give 10.
    fieldSize_ = viable > 9 ? kLargeField : kSmallField;
    boardReady_ = true;
    pickedNations_.clear();
    pickerCursor_ = 0;
    cupStarted_ = 0;
    run_ = season::CupRun{};
    cupGames_.clear();
    cupStats_ = SeasonStatTable{};
}

// The order of the checks is the priority: quit beats everything, an open leave question takes all
// other input, and the table and game buttons count only once a cup has started.
IntlCupOutcome InternationalCupModel::Handle(const FrameButtons& input, const IntlCupFrame& frame) {
    IntlCupOutcome outcome;
    if (input.quit) {
        outcome.quit = true;
        return outcome;
    }
    if (!boardReady_) {
        if (input.back) outcome.open = IntlCupOutcome::Open::MainMenu;
        return outcome;
    }
    if (leaveQuestionOpen_) return HandleLeaveQuestion(input);
    if (cupStarted_ == 0) {
        HandlePicker(input, frame);
        if (input.back) outcome.open = IntlCupOutcome::Open::MainMenu;
        return outcome;
    }
    if (input.lb) tableView_ = 0;
    if (input.rb) tableView_ = 1;
    if (input.menu) {
        IntlCupOutcome match = PlayNextCupGame(frame.deviceCount);
        // With no game left to play the outcome opens nothing, so the same frame goes on to the
        // buttons below, where x beats y and y beats back.
        if (match.open == IntlCupOutcome::Open::Match) return match;
    }
    if (input.x) {
        outcome.open = IntlCupOutcome::Open::Rosters;
    } else if (input.y) {
        outcome.open = IntlCupOutcome::Open::Leaders;
    } else if (input.back) {
        // One key must not throw away a cup with games still to play.
        if (inProgress()) {
            leaveQuestionOpen_ = true;
        } else {
            outcome.open = IntlCupOutcome::Open::MainMenu;
        }
    }
    return outcome;
}

// Confirm wins if both buttons arrive together. Any other button leaves the question open for the
// next frame.
IntlCupOutcome InternationalCupModel::HandleLeaveQuestion(const FrameButtons& input) {
    IntlCupOutcome outcome;
    if (input.confirm) {
        leaveQuestionOpen_ = false;
        outcome.open = IntlCupOutcome::Open::MainMenu;
    } else if (input.back) {
        leaveQuestionOpen_ = false;
    }
    return outcome;
}

// Moves are applied one after another to the same cursor, so two directions in one frame add up.
// Confirm is handled before menu, so the pick that fills the field can start the cup in that same
// frame.
void InternationalCupModel::HandlePicker(const FrameButtons& input, const IntlCupFrame& frame) {
    const int32_t n = static_cast<int32_t>(viableNations_.size());
    const auto step = [&](ui::CupPickerStep s) {
        pickerCursor_ = ui::CupPickerCursorAfter(s, pickerCursor_, n, frame.columns, frame.rows);
    };
    if (input.up) step(ui::CupPickerStep::Up);
    if (input.down) step(ui::CupPickerStep::Down);
    if (input.left) step(ui::CupPickerStep::Left);
    if (input.right) step(ui::CupPickerStep::Right);
    if (input.lb) step(ui::CupPickerStep::PageBack);
    if (input.rb) step(ui::CupPickerStep::PageForward);
    if (input.confirm) Toggle();
    if (input.menu && static_cast<int32_t>(pickedNations_.size()) == fieldSize_) StartPickedCup();
}

// Picking a chosen nation again removes it and frees its place. Once fieldSize_ nations are
// picked, a new one is ignored, so the list never grows past the field; it keeps the order of
// picking.
void InternationalCupModel::Toggle() {
    // The range check must come before the cast below, which would turn a negative cursor into a
    // huge index.
    if (pickerCursor_ < 0 || pickerCursor_ >= static_cast<int32_t>(viableNations_.size())) return;
    const Nationality nation = viableNations_[static_cast<size_t>(pickerCursor_)];
    const auto at = std::find(pickedNations_.begin(), pickedNations_.end(), nation);
    if (at != pickedNations_.end()) {
        pickedNations_.erase(at);
    } else if (static_cast<int32_t>(pickedNations_.size()) < fieldSize_) {
        pickedNations_.push_back(nation);
    }
}

// The start can fail twice, when no field can be drawn and when the run comes back without squads.
// Either way the board is closed with a message, and cupStarted_ is set only after both checks
// pass.
void InternationalCupModel::StartPickedCup() {
    const season::CatalogCup field =
        season::CatalogCupFieldFromRosters(nationalTeamIds_, nationalRosters_, fieldSize_, pickedNations_);
    if (field.squads.empty()) {
        statusMessage_ = kCupFieldNotDrawn;
        boardReady_ = false;
        return;
    }
    run_ = season::CupStart(field.squads, field.ratings, CupSeedFor(league_));
    cupStats_ = SeasonStatTable{};
    cupGames_.clear();
    if (run_.squads.empty()) {
        statusMessage_ = kCupFieldNotDrawn;
        boardReady_ = false;
        return;
    }
    cupStarted_ = 1;
}

// Prepares the next game but does not play it: the caller opens the match from the outcome.
// Without a next game it returns an empty outcome and leaves the pending game state untouched.
IntlCupOutcome InternationalCupModel::PlayNextCupGame(int32_t deviceCount) {
    IntlCupOutcome outcome;
    const std::optional<season::CupGame> next = NextGame();
    if (!next) return outcome;
    const std::string homeId = season::IntlTeamIdFor(league_, next->home);
    const std::string awayId = season::IntlTeamIdFor(league_, next->away);
    const std::vector<TeamInfo> clubs = LoadTeams();

    PregameInputs inputs;
    inputs.home = ClubOrStandIn(clubs, homeId);
    inputs.away = ClubOrStandIn(clubs, awayId);
    inputs.league = league_;
    inputs.userIsHome = true;
    // A device count of 0 is raised to 1.
    inputs.deviceCount = std::max(deviceCount, 1);
    ExhibitionConfig config = BuildPregameConfig(inputs);

    // The rosters are loaded into members, not locals, because the match reads them through
    // pointers and FinishPlayedCupGame() needs the same ones for the stats.
    homeRoster_ = LoadRoster(homeId, kHomeSeed);
    awayRoster_ = LoadRoster(awayId, kRosterSeed);
    homeRoster_.teamId = homeId;
    awayRoster_.teamId = awayId;

    const ClubPregameFacts home =
        ClubPregameFactsFor(cupStats_, nullptr, homeId, TeamRecordFrom(cupGames_, next->home));
    const ClubPregameFacts away =
        ClubPregameFactsFor(cupStats_, nullptr, awayId, TeamRecordFrom(cupGames_, next->away));
    config.homeSeasonLines = home.lines;
    config.awaySeasonLines = away.lines;
    // The cup's own games decide who arrives hot or cold: a player they have
    // not graded yet (every player of the first game) arrives neutral rather
    // than on a streak the match would make up for him.
    config.homeForm = SeasonGameForm(home.form, homeRoster_);
    config.awayForm = SeasonGameForm(away.form, awayRoster_);
    config.homeRecord = home.record;
    config.awayRecord = away.record;
    config.tournamentStats = true;
    config.stats = cupStats_;

    // Cleared before its address is handed out, so nothing from an earlier game can be taken for
    // this one's result. This object must stay alive and in place until the match is over.
    pendingResult_ = MatchResult{};
    config.result = &pendingResult_;
    config.playoffRules = next->knockout;
    config.returnByPop = true;
    config.suppliedHomeRoster = &homeRoster_;
    config.suppliedAwayRoster = &awayRoster_;
    // The codes are remembered so that the returned result can be checked against the game that
    // was handed out.
    pendingHomeCode_ = next->home;
    pendingAwayCode_ = next->away;
    gamePending_ = true;

    outcome.open = IntlCupOutcome::Open::Match;
    outcome.rink = RinkTypeForHome(homeId);
    outcome.match = std::move(config);
    return outcome;
}

// True means a game was pending, not that it was recorded: an unplayed or mismatched result is
// dropped and the run stays as it was. The pending flag is cleared either way, so a second call
// returns false and no game counts twice.
bool InternationalCupModel::TakeBackResult() {
    if (!gamePending_) return false;
    if (pendingResult_.played && NationCodeFromTeamId(pendingResult_.homeId) == pendingHomeCode_ &&
        NationCodeFromTeamId(pendingResult_.awayId) == pendingAwayCode_)
        FinishPlayedCupGame();
    pendingResult_ = MatchResult{};
    gamePending_ = false;
    return true;
}

void InternationalCupModel::FinishPlayedCupGame() {
    // This is a reference, so pendingResult_ may be reset only after this method returns.
    const MatchResult& match = pendingResult_;
    const GameResult result{NationCodeFromTeamId(match.homeId), NationCodeFromTeamId(match.awayId), match.homeScore,
                            match.awayScore, match.overtime, match.periods};
    if (result.home != pendingHomeCode_ || result.away != pendingAwayCode_) return;
    // The run is asked first. If it refuses the result, the stats and the game list stay unchanged
    // too, which keeps the three in step.
    if (!season::CupRecordResult(run_, result)) return;
    cupStats_.Record(GameStatsOf(match), match.homeId, homeRoster_, match.awayId, awayRoster_);
    cupGames_.push_back(result);
}
