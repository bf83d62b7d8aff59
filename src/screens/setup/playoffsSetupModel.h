// What the stand-alone playoffs screen knows and does, without a window: a
// bracket over one league's clubs or one best-of-seven series between two
// picked clubs, the selection stages that set it up (league, field size and
// club; or higher seed, lower seed and which of them is the user's), the club
// board of the picking stages, the running view's items, the games played as
// matches or simulated from the clubs' synthetic ratings, and what a match
// hands back. Nothing of it is saved. The screen draws it and opens what an
// operation asks for (a match, the bracket view, the main menu).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/playoffs.h"
#include "franchise/season.h"
#include "franchise/teamRatings.h"
#include "league/teamInfo.h"
#include "match/exhibitionConfig.h"
#include "match/matchResult.h"
#include "match/rinkGeometry.h"
#include "ui/teamBoardLayout.h"

enum class PlayoffsMode : int32_t { Playoffs = 0, BestOfSeven = 1 };

// The running view's items; the numbers are fixed.
enum class PlayoffsItem : int32_t {
    PlayThisGame = 0,
    SimOneGame = 1,
    SimSeries = 2,
    SimToChampion = 3,
    ViewTheBracket = 4,
    QuitToMainMenu = 5,
};

// The selection stages.
inline constexpr int kStageLeague = 0;
inline constexpr int kStageFieldSize = 1;
inline constexpr int kStageYourClub = 2;
inline constexpr int kStageHigherSeed = 3;
inline constexpr int kStageLowerSeed = 4;
inline constexpr int kStageWhichIsYours = 5;
inline constexpr int kStageRunning = 6;

// The texts of the screen's messages.
inline constexpr const char* kPlayoffsNotEnoughClubs = "NOT ENOUGH CLUBS FOR A BRACKET";
inline constexpr const char* kPlayoffsSeriesNotStarted = "COULD NOT START THAT SERIES";
inline constexpr const char* kPlayoffsNotYourSeries = "NOT YOUR SERIES";
inline constexpr const char* kPlayoffsNoSeriesForGame = "NO SERIES TO RECORD THAT GAME IN";
inline constexpr const char* kPlayoffsLevelGame = "GAME ENDED LEVEL - THIS SHOULD NOT HAPPEN, PLAY IT AGAIN";
inline constexpr const char* kPlayoffsNothingLeft = "NOTHING LEFT TO PLAY";
inline constexpr const char* kPlayoffsAlreadyHigher = "THAT CLUB IS ALREADY THE HIGHER SEED";
inline constexpr const char* kPlayoffsQuitQuestion = "QUIT TO MAIN MENU?";

// What the screen has to open for an operation. A match configuration
// points into the model (its result and its seats), so it is pushed at once.
struct PlayoffsOutcome {
    enum class Open { Nothing, Match, Bracket, MainMenu };
    bool quit = false;  // clear the running flag
    Open open = Open::Nothing;
    ExhibitionConfig match;
    RinkType rink = RinkType::NorthAmerican;
    Season bracket;  // Bracket: a season holding a copy of the bracket
};

// What the screen hands the model: the device count at the moment a match is
// built (open controllers plus the keyboard; empty: the keyboard alone) and
// the UI font's width of a text at a design point size (empty: 0).
struct PlayoffsSeams {
    std::function<int32_t()> deviceCount;
    ui::PointMeasure measure;
};

class PlayoffsSetupModel {
public:
    using Mode = PlayoffsMode;
    using Item = PlayoffsItem;

    // Every club in the club table's order; the window's logical size lays
    // out the club board. The simulation seed comes from the clock seam.
    PlayoffsSetupModel(Mode mode, std::vector<TeamInfo> clubs, int width, int height, PlayoffsSeams seams = {});

    // One frame's buttons; what it asks to open.
    PlayoffsOutcome ProcessInput(const FrameButtons& input);
    // A screen pushed from here popped back: the bindings the match left,
    // its result folded into the bracket, the items rebuilt.
    void Resume();
    PlayoffsOutcome TakeOutcome();

    // The stages' actions and the running view's items.
    void ConfirmSelection();
    void Back();
    void Activate();
    void BuildItems();
    std::string ItemLabel(Item item) const;

    // The lists.
    void BuildLeagues();
    void RebuildSizeChoices();
    void RebuildFiltered();

    // Clubs: a copy of the club, or a made-up one named and abbreviated by
    // its id; the name, or the id; the fixed or id-hashed synthetic ratings.
    TeamInfo TeamById(const std::string& id) const;
    std::string TeamName(const std::string& id) const;
    TeamRatings RatingsFor(const std::string& id) const;

    // Starting, playing and simulating.
    void BeginBracket();
    void BeginSeries();
    void PlayGame();
    void PushRink(const std::string& home, const std::string& away, bool userIsHome);
    int SimGames(int most, bool stopAtUser);
    void SimOneGame();
    void SimCurrentSeries();
    void SimToChampion();

    // The line about the current series, and the champion line (empty
    // until the bracket is complete).
    std::string SeriesLabel() const;
    std::string ChampionFlash() const;

    // The club board of stages 2 to 4: its layout, rebuilt only when the
    // cache key changes, and the view one frame shows.
    const ui::TeamBoardLayout& Board();
    ui::TeamBoardView BoardView();
    int BoardKey() const;
    // The club under the board's cursor; empty when none.
    std::string BoardClubId() const;

    // What the list stages and the running view draw.
    bool BoardStage() const { return stage_ >= kStageYourClub && stage_ <= kStageLowerSeed; }
    std::string Title() const;
    std::string Heading() const;
    std::string SubHeading() const;
    std::vector<std::string> ListRows() const;
    int ListSelected() const;
    std::string RoundLine() const;
    std::string Footer() const;
    // A league row: "TOP LEAGUE   16-TEAM FIELD".
    std::string LeagueRow(const std::string& code) const;

    // Read accessors named after the members.
    Mode mode() const { return mode_; }
    int stage() const { return stage_; }
    const std::vector<TeamInfo>& clubs() const { return clubs_; }
    const std::vector<std::string>& leagues() const { return leagues_; }
    const std::vector<TeamInfo>& filteredClubs() const { return filteredClubs_; }
    int leagueIndex() const { return leagueIndex_; }
    int cursor() const { return cursor_; }
    const std::vector<ui::TeamBoardRow>& boardRows() const { return boardRows_; }
    int boardKey() const { return boardKey_; }
    int boardBuilds() const { return boardBuilds_; }
    bool confirmOpen() const { return confirmOpen_; }
    const std::string& confirmText() const { return confirmText_; }
    const std::vector<std::string>& seedList() const { return seedList_; }
    const std::string& leagueCode() const { return leagueCode_; }
    const std::string& userClub() const { return userClub_; }
    const std::string& higherClub() const { return higherClub_; }
    const std::string& lowerClub() const { return lowerClub_; }
    const std::vector<int>& fieldSizes() const { return fieldSizes_; }
    int chosenFieldSize() const { return chosenFieldSize_; }
    const Playoffs& bracket() const { return bracket_; }
    uint32_t simSeed() const { return simSeed_; }
    const std::vector<Item>& menuItems() const { return menuItems_; }
    int menuCursor() const { return menuCursor_; }
    const std::string& message() const { return message_; }
    const std::string& flash() const { return flash_; }
    const std::vector<ClubSlot>& clubSlots() const { return clubSlots_; }
    bool controlsPicked() const { return controlsPicked_; }
    const std::string& jersey() const { return jersey_; }
    int starter() const { return starter_; }
    const std::vector<ClubSlot>& matchBindings() const { return matchBindings_; }
    bool userIsHome() const { return userIsHome_; }
    int32_t deviceCount() const { return deviceCount_; }
    // What the match writes into, as it is handed them.
    MatchResult& lastResult() { return lastResult_; }
    std::vector<PlayerSlot>& matchSlots() { return matchSlots_; }
    void SetCursor(int cursor) { cursor_ = cursor; }
    void SetMenuCursor(int cursor) { menuCursor_ = cursor; }

private:
    bool UserIsOut() const;
    void Finish();
    void FoldResult();
    void CarryBindings();
    int ListCount() const;
    std::string SelectedLeague() const;

    Mode mode_;
    int stage_ = kStageLeague;
    std::vector<TeamInfo> clubs_;
    std::vector<std::string> leagues_;
    std::vector<TeamInfo> filteredClubs_;
    int leagueIndex_ = 0;
    int cursor_ = 0;
    ui::TeamBoardLayout boardLayout_;
    std::vector<ui::TeamBoardRow> boardRows_;
    int boardKey_ = -1;
    int boardBuilds_ = 0;
    bool confirmOpen_ = false;
    std::string confirmText_;
    std::vector<std::string> seedList_;
    std::string leagueCode_;
    std::string userClub_;
    std::string higherClub_;
    std::string lowerClub_;
    std::vector<int> fieldSizes_;
    int chosenFieldSize_ = 0;
    Playoffs bracket_;
    uint32_t simSeed_ = 1;
    std::vector<Item> menuItems_;
    int menuCursor_ = 0;
    std::string message_;
    std::string flash_;
    MatchResult lastResult_;
    std::vector<ClubSlot> clubSlots_;
    bool controlsPicked_ = false;
    std::string jersey_;  // the automatic jersey
    int starter_ = -1;
    std::vector<PlayerSlot> matchSlots_;
    std::vector<ClubSlot> matchBindings_;
    bool userIsHome_ = true;
    int32_t deviceCount_ = 0;
    int width_ = 0;
    int height_ = 0;
    PlayoffsSeams seams_;
    PlayoffsOutcome outcome_;
};

// The round's name by the rounds left: 1 "FINAL", 2 "SEMIFINALS", 3
// "QUARTERFINALS", 4 "FIRST ROUND", else "ROUND " and the round's number.
std::string PlayoffRoundName(int roundsLeft, int currentRound);

// The row height of a centred text list on a window `height` high whose
// first row is at `top`: 38 design pixels, closed up so `count` rows end by
// height - height / 12, never below 16.
int PlayoffsListRowHeight(int height, int top, int count);
