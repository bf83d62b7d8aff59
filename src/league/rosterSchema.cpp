// Player tables and their upgrades, the generator version with its wipe and
// snapshot, library keys, and the row-id and attribute checks.
#include "league/rosterSchema.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <vector>

#include "engine/atomicFile.h"
#include "engine/logger.h"
#include "engine/paths.h"
#include "league/dbCells.h"
#include "league/dbSavepoint.h"
#include "league/rosterRepository.h"

namespace {

norvik::Logger& SchemaLog() {
    static norvik::Logger logger;
    return logger;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// What the file holds now, names lower-cased (SQLite matches them that way).
struct SchemaState {
    std::set<std::string> objects;        // tables and indexes
    std::set<std::string> playerColumns;  // columns of Players
};

SchemaState ReadSchemaState(Database& db) {
    SchemaState state;
    for (const DbRow& row : db.query("SELECT name FROM sqlite_master WHERE type IN ('table','index');")) {
        if (!row.empty()) state.objects.insert(Lower(row[0]));
    }
    for (const DbRow& row : db.query("PRAGMA table_info(Players);")) {
        if (row.size() > 1) state.playerColumns.insert(Lower(row[1]));
    }
    return state;
}

// One guarded upgrade step: it runs only while the thing it makes is missing,
// so a step that failed runs again on the next call.
struct SchemaStep {
    const char* name;       // lower-case table, index or Players column name
    bool isColumn;          // a column of Players rather than a table or index
    const char* statement;  // our own constant text
};

// The order never changes: later steps assume the earlier ones ran.
const SchemaStep kSchemaSteps[] = {
    {"players", false,
     "CREATE TABLE IF NOT EXISTS Players (PlayerID INTEGER PRIMARY KEY AUTOINCREMENT, Jersey INTEGER, "
     "PlayerName TEXT, Position TEXT, DateOfBirth TEXT, Birthcity TEXT, State TEXT, Country TEXT, "
     "Height INTEGER, Weight INTEGER, Hand TEXT, PlayerKey INTEGER DEFAULT 0);"},
    {"playerkey", true, "ALTER TABLE Players ADD COLUMN PlayerKey INTEGER DEFAULT 0;"},
    {"iscustom", true, "ALTER TABLE Players ADD COLUMN IsCustom INTEGER DEFAULT 0;"},
    {"skintone", true, "ALTER TABLE Players ADD COLUMN SkinTone INTEGER;"},
    {"gender", true, "ALTER TABLE Players ADD COLUMN Gender TEXT;"},
    {"playerattributes", false,
     "CREATE TABLE IF NOT EXISTS PlayerAttributes (PlayerID INTEGER PRIMARY KEY, Archetype INTEGER, "
     "Speed INTEGER, Acceleration INTEGER, Agility INTEGER, Endurance INTEGER, Offense INTEGER, "
     "Passing INTEGER, PuckControl INTEGER, ShotPower INTEGER, ShotAccuracy INTEGER, Checking INTEGER, "
     "Strength INTEGER, Aggression INTEGER, Defense INTEGER, StickChecking INTEGER);"},
    {"goalieattributes", false,
     "CREATE TABLE IF NOT EXISTS GoalieAttributes (PlayerID INTEGER PRIMARY KEY, Reflexes INTEGER, "
     "Positioning INTEGER, Glove INTEGER, ReboundControl INTEGER, Angles INTEGER);"},
    {"teamrosters", false,
     "CREATE TABLE IF NOT EXISTS TeamRosters (TeamID TEXT, PlayerID INTEGER, LineNo INTEGER, Role INTEGER, "
     "IsGoalie INTEGER);"},
    {"idxplayerscountry", false, "CREATE INDEX IF NOT EXISTS IdxPlayersCountry ON Players(Country);"},
    {"idxteamrostersplayer", false, "CREATE INDEX IF NOT EXISTS IdxTeamRostersPlayer ON TeamRosters(PlayerID);"},
    {"idxteamrostersteam", false, "CREATE INDEX IF NOT EXISTS IdxTeamRostersTeam ON TeamRosters(TeamID);"},
    // A created skater's own place (0..4: LW, C, RW, LD, RD); Position keeps
    // only the forward or defence class the other readers know.
    {"linerole", true, "ALTER TABLE Players ADD COLUMN LineRole INTEGER;"},
};

bool StepMissing(const SchemaStep& step, const SchemaState& state) {
    return step.isColumn ? state.playerColumns.count(step.name) == 0 : state.objects.count(step.name) == 0;
}

// Copies the whole database to `target` through the engine's replace step,
// so a copy cut short never stands at the target (where it would be kept as
// the snapshot from then on). VACUUM INTO writes the temporary file itself.
bool WriteSnapshot(Database& db, const std::string& target) {
    return norvik::ReplaceFileThroughTemp(target, [&](const std::string& temp, std::string*) {
        // The path travels bound, so any character in it is safe.
        return db.execBound("VACUUM INTO ?;", {temp});
    });
}

// Deletes every row that is not a custom player's, then records the version.
const char* const kGeneratedWipe[] = {
    "DELETE FROM TeamRosters WHERE PlayerID IS NULL OR PlayerID NOT IN "
    "(SELECT PlayerID FROM Players WHERE COALESCE(IsCustom,0)=1);",
    "DELETE FROM PlayerAttributes WHERE PlayerID IS NULL OR PlayerID NOT IN "
    "(SELECT PlayerID FROM Players WHERE COALESCE(IsCustom,0)=1);",
    "DELETE FROM GoalieAttributes WHERE PlayerID IS NULL OR PlayerID NOT IN "
    "(SELECT PlayerID FROM Players WHERE COALESCE(IsCustom,0)=1);",
    // Anything that is not a custom row is generated: a stray IsCustom value
    // must not leave a player behind whose attribute rows were just deleted.
    "DELETE FROM Players WHERE COALESCE(IsCustom,0)<>1;",
    "DELETE FROM RosterMeta;",
};

bool WipeGeneratedRows(Database& db) {
    DbSavepoint wipe(db, "roster_gen_wipe");
    if (!wipe.active()) return false;
    for (const char* statement : kGeneratedWipe) {
        if (!db.exec(statement)) return false;  // the savepoint rolls back
    }
    if (!db.execBound("INSERT INTO RosterMeta (GenVersion) VALUES (?);", {kRosterGeneratorVersion})) return false;
    return wipe.release();
}

int ReadStoredGenVersion(Database& db) {
    const DbRows rows = db.query("SELECT GenVersion FROM RosterMeta LIMIT 1;");
    if (rows.empty() || rows[0].empty() || rows[0][0].empty()) return -1;
    std::int32_t version = -1;
    if (!ParseCellInt(rows[0][0], version)) {
        SchemaLog().Err("ROSTER: RosterMeta.GenVersion holds '" + rows[0][0] + "'; treating the rows as stale");
        return -1;
    }
    return version;
}

}  // namespace

void RosterRepository::EnsureSchema(Database& db) {
    if (!db.isOpen()) return;
    SchemaState state = ReadSchemaState(db);
    for (const SchemaStep& step : kSchemaSteps) {
        if (!StepMissing(step, state)) continue;
        DbSavepoint scope(db, "roster_schema_step");
        const bool ok = scope.active() && db.exec(step.statement) && scope.release();
        if (!ok) {
            // Later steps build on this one; they wait for the next call.
            SchemaLog().Err(std::string("ROSTER: could not bring the player tables of ") + db.path() +
                            " up to date (step '" + step.name + "'); tried again on the next load");
            return;
        }
        // A created table brings columns and names the next steps test.
        state = ReadSchemaState(db);
    }
}

std::string GenVersionSnapshotPath(const std::string& dbPath, int version) {
    return dbPath + ".pre-genv" + std::to_string(version) + ".bak";
}

bool GenVersionUpgradeSnapshots(Database& db) {
    if (!db.isOpen() || db.path().empty() || db.path() == ":memory:") return false;
    // On a fresh file neither table exists yet: both questions answer "none".
    if (ReadStoredGenVersion(db) == kRosterGeneratorVersion) return false;
    std::int32_t players = 0;
    const DbRows count = db.query("SELECT COUNT(*) FROM Players;");
    if (!count.empty() && !count[0].empty()) ParseCellInt(count[0][0], players);
    return players >= 1;
}

void EnsureGenVersion(Database& db) {
    if (!db.isOpen()) return;
    db.exec("CREATE TABLE IF NOT EXISTS RosterMeta (GenVersion INTEGER);");
    const int stored = ReadStoredGenVersion(db);
    if (stored == kRosterGeneratorVersion) return;

    std::int32_t players = 0;
    const DbRows count = db.query("SELECT COUNT(*) FROM Players;");
    if (!count.empty() && !count[0].empty()) ParseCellInt(count[0][0], players);

    std::string note;  // the tail of the line, after the version change
    if (players < 1) {
        note = " (nothing to snapshot: no player rows)";
    } else if (db.path().empty() || db.path() == ":memory:") {
        note = " (nothing to snapshot: in-memory database)";
    } else {
        const std::string snapshot = GenVersionSnapshotPath(db.path(), kRosterGeneratorVersion);
        if (FileOpensForReading(snapshot)) {
            note = "; keeping the snapshot already at " + snapshot;
        } else {
            const bool written = WriteSnapshot(db, snapshot);
            note = "; snapshot " + snapshot + (written ? " (written)" : " (FAILED)");
        }
    }

    if (WipeGeneratedRows(db)) {
        std::fprintf(stderr, "ROSTER: gen version %d -> %d; wiped generated rows%s\n", stored,
                     kRosterGeneratorVersion, note.c_str());
    } else {
        // Nothing was deleted and the old version stays, so the next load
        // tries the whole upgrade again instead of mixing generations.
        std::fprintf(stderr, "ROSTER: gen version %d -> %d; wiping generated rows FAILED, version kept%s\n",
                     stored, kRosterGeneratorVersion, note.c_str());
        SchemaLog().Err("ROSTER: could not wipe the generated rows of " + db.path() + "; the version stays " +
                        std::to_string(stored));
    }
}

int LastRowId(Database& db) {
    if (!db.isOpen()) return -1;
    const std::int64_t id = db.lastInsertRowId();
    if (id < 0 || id > INT32_MAX) return -1;
    return static_cast<int>(id);
}

std::uint64_t NextLibraryKey(Database& db) {
    if (!db.isOpen()) return 0;
    // Read and advance in one transaction: no second caller can read the
    // same mark in between, and a failure leaves the mark as it was.
    DbSavepoint scope(db, "roster_library_key");
    if (!scope.active()) return 0;
    if (!db.exec("CREATE TABLE IF NOT EXISTS LibraryKeyMark (Highest INTEGER);")) return 0;

    std::uint64_t serial = 0;
    for (const DbRow& row : db.query("SELECT Highest FROM LibraryKeyMark;")) {
        if (row.empty() || row[0].empty()) continue;
        std::uint64_t value = 0;
        if (!ParseCellUInt64(row[0], value)) {
            SchemaLog().Err("ROSTER: LibraryKeyMark.Highest holds '" + row[0] + "'; counted as 0");
            continue;
        }
        serial = std::max(serial, value);
    }
    for (const DbRow& row : db.query("SELECT PlayerKey FROM Players WHERE COALESCE(IsCustom,0)=1;")) {
        if (row.empty() || row[0].empty()) continue;
        const std::uint64_t key = CellKey(row[0], "Players.PlayerKey");
        if (IsLibraryKey(key)) serial = std::max(serial, key & kLibraryKeySerialMask);
    }
    if (serial >= kLibraryKeySerialMask) {
        SchemaLog().Err("ROSTER: every library key serial is used up in " + db.path());
        return 0;
    }
    const std::uint64_t next = serial + 1;
    if (!db.exec("DELETE FROM LibraryKeyMark;")) return 0;
    if (!db.execBound("INSERT INTO LibraryKeyMark (Highest) VALUES (?);", {static_cast<long long>(next)})) return 0;
    if (!scope.release()) return 0;
    return next | kLibraryKeyBits;
}

bool HasAttributesIn(Database& db, const std::string& table, int playerId) {
    const char* statement = nullptr;
    if (table == "PlayerAttributes") {
        statement = "SELECT 1 FROM PlayerAttributes WHERE PlayerID=?;";
    } else if (table == "GoalieAttributes") {
        statement = "SELECT 1 FROM GoalieAttributes WHERE PlayerID=?;";
    } else {
        return false;  // a table name never comes from outside; refuse anything else
    }
    return !db.queryBound(statement, {playerId}).empty();
}
