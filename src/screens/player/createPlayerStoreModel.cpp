// The create-a-player screen's database side: the list of created players,
// loading one back, saving, deleting, and the two questions asked first.
// Each operation opens its own connection and lets it close before it
// returns; every outcome ends in the status message, nothing is logged.
#include "screens/player/createPlayerModel.h"

#include <algorithm>

#include "engine/paths.h"
#include "league/database.h"
#include "league/dbCells.h"
#include "match/art/portraitRecipe.h"

namespace {

// The user's copy of the authored database, made from the shipped one when
// it is not there yet; empty when that copy could not be made. Its folder is
// made first: on a fresh install "data/custom/" does not exist.
std::string UserDatabasePath() {
    PrepareWritablePath(kCustomDbPath);
    return EnsureAuthoredDbPath();
}

// The library key the insert gave the player; 0 when the row cannot be read.
std::uint64_t StoredPlayerKey(Database& db, int playerId) {
    const DbRows rows = db.queryBound("SELECT PlayerKey FROM Players WHERE PlayerID=?;", {playerId});
    if (rows.empty() || rows[0].empty()) return 0;
    return CellKey(rows[0][0], "Players.PlayerKey");
}

}  // namespace

// Refills the list and leaves the message alone on success, so a caller that wants its own text to
// stand sets it after this call. When the database does not open, the list is emptied rather than
// left showing rows that may be out of date.
void CreatePlayerModel::LoadCustom() {
    Database db;
    if (db.open(ResolvePreferredDbPath())) {
        createdPlayers_ = RosterRepository::ListCustomPlayers(db);
    } else {
        createdPlayers_.clear();
        SetMessage(kMsgDatabaseUnreachable, true);
    }
    // The upper bound is the size, not the size less one: with 3 players the rows 0 to 3 are all
    // legal, and an empty list gives row 0. A cursor left beyond a list that has shrunk is pulled
    // back here.
    cursorRow_ = std::max(0, std::min(cursorRow_, static_cast<int>(createdPlayers_.size())));
}

// True only when a created player was found and put into the form. A player who is not custom, or
// whom neither loader can read, ends in the same "gone" message.
bool CreatePlayerModel::BeginEdit(int playerId) {
    bool loaded = false;
    {
        // This block ends the connection's life before LoadCustom below opens one of its own.
        Database db;
        if (!db.open(ResolvePreferredDbPath())) {
            SetMessage(kMsgDatabaseUnreachable, true);
            return false;
        }
        if (RosterRepository::IsCustomPlayer(db, playerId)) {
            // Starting values for the loaders to fill; a tone below 0 is the one shown as "FROM
            // PLAYER ID". The position class is asked for by the skater loader but not used
            // further here.
            int skinTone = -1;
            char gender = 'M';
            Goalie goalie;
            Player skater;
            char positionClass = 'F';
            // The goalie load is tried first and the skater load only when it fails, so the loader
            // that succeeds decides which kind of form is filled.
            if (RosterRepository::LoadCustomGoalie(db, playerId, goalie, skinTone, gender)) {
                LoadGoalie(goalie, skinTone, gender);
                loaded = true;
            } else if (RosterRepository::LoadCustomSkater(db, playerId, skater, skinTone, gender, positionClass)) {
                LoadSkater(skater, skinTone, gender);
                loaded = true;
            }
        }
    }
    if (!loaded) {
        // The list is reloaded before the message is set, because a failed reload writes a message
        // too and would otherwise replace this one.
        LoadCustom();
        SetMessage(kMsgPlayerGone, true);
        return false;
    }
    ClearMessage();
    // An id of 0 or more here is what sends save() to the update calls instead of the insert.
    player_.editingId = playerId;
    GoTo(CreatePlayerStep::Identity, 0);
    return true;
}

// Returns the first problem met from left to right, or an empty string for a usable name. "A|B,C"
// is told about the pipe, since it comes before the comma.
std::string CreatePlayerModel::NameProblem() const {
    if (player_.name.empty()) return kMsgNameEmpty;
    for (char c : player_.name) {
        // Going through unsigned char keeps bytes above 127 positive where char is signed. A UTF-8
        // "é" is the bytes 195 and 169, so the message names code 195.
        const unsigned byte = static_cast<unsigned char>(c);
        if (c == ',') return kMsgNameComma;
        if (c == '|') return kMsgNamePipe;
        if (byte < 32 || byte > 126)
            return "NAME HAS A CHARACTER WE CANNOT DRAW (code " + std::to_string(byte) + ")";
    }
    return {};
}

// The name and the budget are checked before any database is touched, so a refused form changes
// nothing on disk. savedPlayerId is set only after the row was written, and AskToSave reads it to
// keep a second press from saving again.
void CreatePlayerModel::save() {
    if (const std::string problem = NameProblem(); !problem.empty()) {
        SetMessage(problem, true);
        return;
    }
    if (!WithinBudget()) {
        SetMessage(kMsgOverBudget, true);
        return;
    }
    // Both records are built whichever kind the form holds; isGoalie picks the one that is
    // written.
    const Player skater = SkaterRecord();
    const Goalie goalie = GoalieRecord();

    const std::string path = UserDatabasePath();
    Database db;
    // The empty path is tested first so that open() is not called with it.
    if (path.empty() || !db.open(path)) {
        SetMessage(kMsgDatabaseUnreachable, true);
        return;
    }
    if (player_.editingId < 0) {
        const int id = player_.isGoalie
                           ? RosterRepository::InsertCustomGoalie(db, goalie, player_.skinTone, player_.gender)
                           : RosterRepository::InsertCustomPlayer(db, skater, player_.skinTone, player_.gender);
        if (id < 0) {
            SetMessage(kMsgSaveFailed, true);
            return;
        }
        // The key is read back through the same connection because the insert returns only the
        // row's id. If it cannot be read, the file name is built from key 0 and the save still
        // counts as done.
        SetMessage("SAVED. PORTRAIT: " + PortraitFileName(StoredPlayerKey(db, id), player_.name), false);
        player_.savedPlayerId = id;
        return;
    }
    const bool updated =
        player_.isGoalie
            ? RosterRepository::UpdateCustomGoalie(db, player_.editingId, goalie, player_.skinTone, player_.gender)
            : RosterRepository::UpdateCustomSkater(db, player_.editingId, skater, player_.skinTone, player_.gender);
    if (!updated) {
        SetMessage(kMsgUpdateRefused, true);
        return;
    }
    player_.savedPlayerId = player_.editingId;
    SetMessage("UPDATED " + player_.name, false);
}

// Searches the list as last loaded, not the database; an id that is not in it gets the question
// without a name.
std::string CreatePlayerModel::DeleteQuestion(int playerId) const {
    for (const RosterRepository::CustomPlayerRow& row : createdPlayers_) {
        if (row.id == playerId) return "DELETE " + row.name + "? THIS REMOVES THEM AND NOTHING CAN BRING THEM BACK.";
    }
    return "DELETE THIS PLAYER? THIS CANNOT BE UNDONE.";
}

void CreatePlayerModel::OpenForkQuestion() {
    forkPrompt_ = kForkQuestion;
    forkPromptOpen_ = true;
}

// The question is built from pendingDeleteId_, which has to be set before this call.
void CreatePlayerModel::OpenDeleteQuestion() {
    deletePrompt_ = DeleteQuestion(pendingDeleteId_);
    deletePromptOpen_ = true;
}

// The fork question comes before anything is written; when it opens, the save waits for
// AnswerForkQuestion.
void CreatePlayerModel::AskToSave() {
    if (!forkAccepted_ && AuthoredStoreWouldFork()) {
        OpenForkQuestion();
        return;
    }
    if (player_.savedPlayerId < 0) save();
}

void CreatePlayerModel::StartDelete(int playerId) {
    // The id is stored before the fork question opens, because the answer tells a waiting delete
    // from a waiting save by this field alone.
    pendingDeleteId_ = playerId;
    if (!forkAccepted_ && AuthoredStoreWouldFork()) {
        OpenForkQuestion();
        return;
    }
    OpenDeleteQuestion();
}

void CreatePlayerModel::AnswerForkQuestion(bool yes) {
    forkPromptOpen_ = false;
    if (!yes) {
        if (pendingDeleteId_ >= 0) {
            pendingDeleteId_ = -1;
            SetMessage(kMsgNotDeleted, false);
        } else {
            SetMessage(kMsgCancelled, false);
        }
        return;
    }
    // AskToSave and StartDelete both test this flag, so one yes covers saves and deletes alike.
    forkAccepted_ = true;
    if (pendingDeleteId_ >= 0) {
        // A yes to the fork does not delete yet: the delete question still follows, and only its
        // own yes reaches DeleteNow.
        OpenDeleteQuestion();
    } else if (player_.savedPlayerId < 0) {
        save();
    }
}

void CreatePlayerModel::AnswerDeleteQuestion(bool yes) {
    deletePromptOpen_ = false;
    // The id is copied and the field cleared before the answer is looked at. If it stayed set, the
    // fork answer for a later save would be taken for a delete.
    const int playerId = pendingDeleteId_;
    pendingDeleteId_ = -1;
    if (!yes) {
        SetMessage(kMsgNotDeleted, false);
        return;
    }
    DeleteNow(playerId);
}

void CreatePlayerModel::DeleteNow(int playerId) {
    bool deleted = false;
    if (playerId >= 0) {
        const std::string path = UserDatabasePath();
        Database db;
        // Each step runs only if the one before it worked, so a missing path, a failed open and a
        // refused delete all end in the same message.
        deleted = !path.empty() && db.open(path) && RosterRepository::DeleteCustomPlayer(db, playerId);
    }
    if (!deleted) {
        SetMessage(kMsgDeleteFailed, true);
        return;
    }
    LoadCustom();
    SetMessage(kMsgDeleted, false);
}
