// The stand-alone international cup without a window: the nations that can
// ice a squad, the picker and its cursor, the cup run started from the
// picked field, the next game handed to a match and its result taken back,
// and the cup's statistics and game log. Nothing of it is saved, so leaving
// a cup with games still to play asks first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/cupNextGame.h"
#include "franchise/cupRun.h"
#include "franchise/seasonStats.h"
#include "league/nationalSquad.h"
#include "league/nationality.h"
#include "league/roster.h"
#include "match/exhibitionConfig.h"
#include "match/matchResult.h"
#include "match/rinkGeometry.h"

// What a frame's presses act on beside the buttons: the shape of the picker
// grid the cursor moves over, and the devices a match would seat.
struct IntlCupFrame {
    int32_t columns = 1;
    int32_t rows = 1;
    int32_t deviceCount = 1;  // open controllers plus the keyboard, for a match
};

// What the screen has to do after a frame's input.
struct IntlCupOutcome {
    enum class Open { Nothing, MainMenu, Match, Leaders, Rosters };
    bool quit = false;
    Open open = Open::Nothing;
    // Match: points into the model (its result and rosters), pushed at once.
    ExhibitionConfig match;
    RinkType rink = RinkType::NorthAmerican;
};

inline constexpr const char* kCupTooFewNations = "FEWER THAN 8 NATIONS CAN ICE A SQUAD";
inline constexpr const char* kCupFieldNotDrawn = "THE FIELD COULD NOT BE DRAWN";
// Asked before a cup in progress is left: nothing of it is kept.
inline constexpr const char* kCupLeaveQuestion = "LEAVE THE CUP? IT IS NOT SAVED AND CANNOT BE RESUMED.";

// The cup's seed: h = h x 131 + each byte of the league code, wrapping at
// 2^32; it depends on nothing else.
uint32_t CupSeedFor(const std::string& league);

class InternationalCupModel {
public:
    explicit InternationalCupModel(bool women);

    // The league of the national teams: "INTL" or "WOMEN_INTL".
    const std::string& league() const { return league_; }

    // Entering: the national teams of the gender from the authored world,
    // then the picker over them.
    void Enter();
    // The same over given teams and rosters (parallel lists).
    void EnterWith(std::vector<std::string> teamIds, std::vector<Roster> rosters);

    IntlCupOutcome Handle(const FrameButtons& input, const IntlCupFrame& frame);
    // A match has popped back (or not): its result is recorded when it is
    // the pending game's, and the pending game is let go either way. True
    // when there was a pending game.
    bool TakeBackResult();

    void StartPickedCup();
    std::optional<season::CupGame> NextGame() const { return season::CupNextGame(run_); }
    // The next game's match; Nothing when there is none. `deviceCount`:
    // open controllers plus the keyboard.
    IntlCupOutcome PlayNextCupGame(int32_t deviceCount);
    void FinishPlayedCupGame();

    bool boardReady() const { return boardReady_; }
    // The cup has a game left to play: leaving it then asks first.
    bool inProgress() const { return cupStarted_ == 1 && NextGame().has_value(); }
    bool leaveQuestionOpen() const { return leaveQuestionOpen_; }
    bool cupStarted() const { return cupStarted_ == 1; }
    bool women() const { return women_; }
    const std::string& statusMessage() const { return statusMessage_; }
    const season::CupRun& run() const { return run_; }
    const std::vector<std::string>& nationalTeamIds() const { return nationalTeamIds_; }
    const std::vector<Nationality>& viableNations() const { return viableNations_; }
    const std::vector<Nationality>& pickedNations() const { return pickedNations_; }
    int32_t fieldSize() const { return fieldSize_; }
    int32_t pickerCursor() const { return pickerCursor_; }
    int32_t tableView() const { return tableView_; }
    bool gamePending() const { return gamePending_; }
    const SeasonStatTable& cupStats() const { return cupStats_; }
    const std::vector<GameResult>& cupGames() const { return cupGames_; }
    // Where the match writes; tests fill it as a match would.
    MatchResult& pendingResult() { return pendingResult_; }
    const Roster& homeRoster() const { return homeRoster_; }
    const Roster& awayRoster() const { return awayRoster_; }

private:
    void HandlePicker(const FrameButtons& input, const IntlCupFrame& frame);
    IntlCupOutcome HandleLeaveQuestion(const FrameButtons& input);
    void Toggle();

    int32_t cupStarted_ = 0;
    bool women_ = false;
    std::string league_;
    season::CupRun run_;
    std::vector<std::string> nationalTeamIds_;
    std::vector<Roster> nationalRosters_;
    std::vector<Nationality> viableNations_;
    std::vector<Nationality> pickedNations_;
    int32_t fieldSize_ = 0;
    int32_t pickerCursor_ = 0;
    std::string pendingHomeCode_;
    std::string pendingAwayCode_;
    Roster homeRoster_;
    Roster awayRoster_;
    MatchResult pendingResult_;
    bool gamePending_ = false;
    SeasonStatTable cupStats_;
    std::vector<GameResult> cupGames_;
    bool boardReady_ = false;
    std::string statusMessage_;
    int32_t tableView_ = 0;
    bool leaveQuestionOpen_ = false;
};
