// What the create-a-player screen knows and does, without a window: the
// player being made (identity, ratings seeded from a skater template, the
// rating budget that a target overall sets), the five steps and their rows,
// typing the name on the letter wheel, the footer hints, and the database
// side: the list of created players, loading one back, saving, deleting and
// the two questions asked first. The screen reads the buttons, hands them
// over, keeps the flag and portrait textures and draws this.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/teamRatings.h"
#include "league/attributeRows.h"
#include "league/player.h"
#include "league/rosterRepository.h"
#include "ui/letterWheel.h"

// The five skater position codes by position index; a goalie shows "G".
inline constexpr std::array<const char*, 5> kPositions = {"LW", "C", "RW", "LD", "RD"};

// The ratings a template gives: for each of the 14 ratings the archetype's
// offset, a club term from the team ratings (55 at 75), a bonus of 21 for
// the archetype's three signature ratings and 7 for the others, four less
// for a defenceman and four less per level dropped; held within 1..99. An
// archetype outside 0..7 has no offsets, the first three ratings as its
// signature and no defenceman adjustment.
SkaterRatings SeedSkater(Archetype archetype, const TeamRatings& team, int levelDrop);

// The target overall that fits stored ratings: 45 up to 44 x the rating
// count (17 or 8 per point), else the sum over that count rounded up, at
// most 99.
int LoadedTargetOverall(int ratingSum, bool goalie);

// The player being made. Ranges and defaults are those ResetFields sets.
struct CustomPlayer {
    std::string name;
    std::int32_t nationality = 0;    // Nationality value 0..61
    std::int32_t jerseyNumber = 9;   // 2..97
    std::int32_t age = 22;           // 16..45
    std::int32_t heightInches = 72;  // 60..82
    std::int32_t weightPounds = 195; // 140..260
    char hand = 'L';                 // 'L' or 'R'
    char gender = 'M';               // 'M' or 'W'
    std::int32_t positionIndex = 1;  // into kPositions
    std::int32_t templateArchetype = 0;
    std::int32_t targetOverall = 65;  // 45..99
    std::int32_t skinTone = -1;       // -1: the tone follows from the player key
    SkaterRatings skaterRatings;
    GoalieRatings goalieRatings;
    bool isGoalie = false;
    std::int32_t editingId = -1;      // PlayerID being edited; -1 for a new player
    std::int32_t savedPlayerId = -1;  // PlayerID saved on this pass; -1 before
};

enum class CreatePlayerStep : std::int32_t { Manage = 0, Identity = 1, Template = 2, Ratings = 3, Review = 4 };

// What the screen has to do after a frame.
struct CreatePlayerOutcome {
    bool backToMenu = false;  // replace the screen by a new main menu
};

// The status messages, as the player sees them.
inline constexpr const char* kMsgDatabaseUnreachable = "DATABASE UNREACHABLE";
inline constexpr const char* kMsgPlayerGone = "THAT PLAYER IS GONE";
inline constexpr const char* kMsgNameEmpty = "NAME IS EMPTY";
inline constexpr const char* kMsgNameComma = "NAME CANNOT CONTAIN A COMMA";
inline constexpr const char* kMsgNamePipe = "NAME CANNOT CONTAIN A PIPE";
inline constexpr const char* kMsgOverBudget = "OVER BUDGET";
inline constexpr const char* kMsgSaveFailed = "SAVE FAILED";
inline constexpr const char* kMsgUpdateRefused = "UPDATE REFUSED";
inline constexpr const char* kMsgCancelled = "CANCELLED - NOTHING SAVED";
inline constexpr const char* kMsgNotDeleted = "NOT DELETED";
inline constexpr const char* kMsgDeleted = "DELETED";
inline constexpr const char* kMsgDeleteFailed = "DELETE FAILED";
inline constexpr const char* kMsgKindLocked = "SKATER OR GOALIE CANNOT CHANGE - DELETE AND REDO";
inline constexpr const char* kForkQuestion =
    "MAKING A PLAYER CREATES YOUR OWN DATABASE (data/custom/qel.db). FROM THEN ON IT REPLACES THE SHIPPED ONE, "
    "SO FUTURE UPDATES WILL NOT CHANGE YOUR WORLD. DELETE THAT FILE TO GO BACK AND ACCEPT?";

class CreatePlayerModel {
public:
    // Goalie ratings of 60 and a fresh player; the list is read by LoadCustom.
    CreatePlayerModel();

    // One frame of buttons: an open question first, then the name wheel, then
    // back, then the current step's rows and rules.
    CreatePlayerOutcome Handle(const FrameButtons& input);

    // ---- the player --------------------------------------------------------
    // Every field to its default, the name wheel closed, the cursor on row 0,
    // the skater template applied; the goalie ratings, the step, the message
    // and the list stay.
    void ResetFields();
    void applyTemplate();
    void applyGoalieTemplate();
    // Lower the ratings above 40 one point at a time, round the ratings in
    // order, until the sum fits the allowance (at most 400 rounds).
    void clampToBudget();
    void clampGoalieToBudget();
    // The mean of the player's ratings, truncated.
    int CurrentOverall() const;
    std::vector<AttributeRow> CurrentAttributes() const;
    // 17 or 8 times the target overall, and what of it the ratings leave.
    int Allowance() const;
    int BudgetLeft() const;
    // Every rating of the player's kind within 0..100 and their sum within
    // the allowance.
    bool WithinBudget() const;
    // Target by delta, held within 45..99, then the clamp of the kind.
    void ChangeTarget(int delta);
    // Rating i (in the kind's order) by delta within 0..100, kept only when
    // the player stays within budget; false (and nothing changed) otherwise.
    bool ChangeRating(int index, int delta);

    // The records a save writes, id -1.
    Player SkaterRecord() const;
    Goalie GoalieRecord() const;
    // A stored player into the fields, after ResetFields; values outside the
    // fields' ranges come back as the nearest allowed one (a tone outside
    // -1..5 as -1, an unknown gender as 'M').
    void LoadSkater(const Player& player, int skinTone, char gender);
    void LoadGoalie(const Goalie& goalie, int skinTone, char gender);

    // ---- the steps ---------------------------------------------------------
    int StepRowCount() const;
    int ManageRowCount() const;
    std::vector<std::string> HintParts() const;
    static std::vector<std::string> NameWheelHints();
    // A fresh player on the identity step, message cleared.
    void BeginNew();

    // ---- the database ------------------------------------------------------
    // The created players of the preferred database into the list.
    void LoadCustom();
    // A created player into the fields and onto the identity step; false with
    // a message when it cannot be opened or read.
    bool BeginEdit(int playerId);
    // Checks the player and writes him into the user's copy of the database.
    void save();
    std::string DeleteQuestion(int playerId) const;
    // Confirm on the review step: the own-database question when it is due,
    // else the save unless this pass already saved.
    void AskToSave();
    // X on a created player: the own-database question when due, else the
    // delete question.
    void StartDelete(int playerId);
    void AnswerForkQuestion(bool yes);
    void AnswerDeleteQuestion(bool yes);

    // ---- what the screen reads ---------------------------------------------
    CustomPlayer& player() { return player_; }
    const CustomPlayer& player() const { return player_; }
    CreatePlayerStep step() const { return step_; }
    int cursorRow() const { return cursorRow_; }
    const ui::LetterWheel& nameWheel() const { return nameWheel_; }
    bool nameEntryOpen() const { return nameEntryOpen_; }
    const std::string& message() const { return message_; }
    bool messageIsError() const { return messageIsError_; }
    const std::vector<RosterRepository::CustomPlayerRow>& createdPlayers() const { return createdPlayers_; }
    bool deletePromptOpen() const { return deletePromptOpen_; }
    const std::string& deletePrompt() const { return deletePrompt_; }
    int pendingDeleteId() const { return pendingDeleteId_; }
    bool forkPromptOpen() const { return forkPromptOpen_; }
    const std::string& forkPrompt() const { return forkPrompt_; }
    bool forkAccepted() const { return forkAccepted_; }

private:
    void SetMessage(std::string text, bool isError);
    void ClearMessage() { SetMessage(std::string(), false); }
    void GoTo(CreatePlayerStep step, int row);
    void Advance();
    CreatePlayerOutcome StepBack();
    void HandleNameWheel(const FrameButtons& input);
    void HandleManage(const FrameButtons& input);
    void HandleIdentity(const FrameButtons& input);
    void ChangeIdentityRow(int delta);
    void HandleRatings(const FrameButtons& input);
    // The first thing wrong with the name, or empty when it may be saved.
    std::string NameProblem() const;
    void OpenForkQuestion();
    void OpenDeleteQuestion();
    void DeleteNow(int playerId);

    CustomPlayer player_;
    CreatePlayerStep step_ = CreatePlayerStep::Manage;
    int cursorRow_ = 0;
    ui::LetterWheel nameWheel_;
    bool nameEntryOpen_ = false;
    std::string message_;
    bool messageIsError_ = false;
    std::vector<RosterRepository::CustomPlayerRow> createdPlayers_;
    bool deletePromptOpen_ = false;
    std::string deletePrompt_;
    int pendingDeleteId_ = -1;
    bool forkPromptOpen_ = false;
    std::string forkPrompt_;
    bool forkAccepted_ = false;
};

// ---- the texts the step views and the card show ------------------------------

// One label and value row of a step view.
struct CreatePlayerRow {
    std::string label;
    std::string value;

    bool operator==(const CreatePlayerRow&) const = default;
};

// The archetype's label ("Sniper" .. "Def. D"); "F" outside 0..7.
std::string ArchetypeName(int archetype);
// "G" for a goalie, else the code of the position index.
std::string PositionCode(const CustomPlayer& player);
// The identity step's eleven rows; the value of the cursor's row, but NAME's,
// stands between "< " and " >".
std::vector<CreatePlayerRow> IdentityRows(const CreatePlayerModel& model);
// The review step's five summary rows.
std::vector<CreatePlayerRow> ReviewRows(const CreatePlayerModel& model);
// The target row's value: "< 65 >   NOW 61" on the cursor, "65   NOW 61" off it.
std::string TargetOverallText(const CreatePlayerModel& model);
// The panel titles of the steps that change with the player.
std::string ManageTitle(const CreatePlayerModel& model);
std::string TemplateTitle(const CreatePlayerModel& model);
std::string ReviewTitle(const CreatePlayerModel& model);
// The preview card's lines: "#9   C   AGE 22" and "6'0   195 LB".
std::string CardNumberLine(const CustomPlayer& player);
std::string CardBodyLine(const CustomPlayer& player);
