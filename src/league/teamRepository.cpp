// Club registry: Teams table seeding and migrations, the club list loader
// and the process-wide club look-ups.
#include "league/teamRepository.h"

#include "engine/logger.h"
#include "league/database.h"
#include "league/dbSavepoint.h"
#include "league/defaultTeams.h"
#include "league/jerseyRegistry.h"
#include "league/leagueTable.h"
#include "league/teamIdRenames.h"

#include <string_view>

namespace {

constexpr const char* kCreateTeams =
    "CREATE TABLE IF NOT EXISTS Teams(TeamID TEXT PRIMARY KEY, Name TEXT, Abbr TEXT, League TEXT, "
    "PrimaryColor TEXT, SecondaryColor TEXT);";
constexpr const char* kCreateMigrations = "CREATE TABLE IF NOT EXISTS SchemaMigrations (Name TEXT PRIMARY KEY);";

norvik::Logger& RepoLog() {
    static norvik::Logger logger;
    return logger;
}

bool TableExists(Database& db, const std::string& table) {
    return !db.queryBound("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? LIMIT 1;", {table}).empty();
}

// Tables of an older layout lack the colour columns. They fail harmlessly
// when the columns are already there.
void AddColourColumns(Database& db) {
    db.exec("ALTER TABLE Teams ADD COLUMN PrimaryColor TEXT;");
    db.exec("ALTER TABLE Teams ADD COLUMN SecondaryColor TEXT;");
}

// Moves clubs stored under their former ids to the current ones, in the
// Teams table and in the roster rows. A Teams row whose new id is already
// taken stays as it is; its roster rows still move.
bool RenameFormerTeamIds(Database& db) {
    DbStatement teams = db.prepare("UPDATE OR IGNORE Teams SET TeamID = ? WHERE TeamID = ?;");
    if (!teams.ok()) return false;
    // A database without roster rows yet has nothing of them to move.
    const bool hasRosters = TableExists(db, "TeamRosters");
    DbStatement rosters;
    if (hasRosters) {
        rosters = db.prepare("UPDATE TeamRosters SET TeamID = ? WHERE TeamID = ?;");
        if (!rosters.ok()) return false;
    }
    for (const TeamIdRename& rename : kTeamIdRenames) {
        if (!teams.run({rename.newId, rename.oldId})) return false;
        if (hasRosters && !rosters.run({rename.newId, rename.oldId})) return false;
    }
    return true;
}

// National teams get their built-in names back once; later edits stay.
bool RestoreNationalTeamNames(Database& db) {
    DbStatement update = db.prepare("UPDATE Teams SET Name = ? WHERE TeamID = ? AND League = ?;");
    if (!update.ok()) return false;
    for (const TeamInfo& team : DefaultTeams()) {
        if (LeagueOf(team.League).kind != LeagueKind::National) continue;
        if (!update.run({team.Name, team.TeamID, team.League})) return false;
    }
    return true;
}

struct MigrationStep {
    const char* marker;
    bool (*run)(Database&);
};

// Ordered, never reordered: each step runs once per database file, in its
// own savepoint, and its marker is written only when the step succeeded,
// so a failed step is retried whole on the next load.
constexpr MigrationStep kTeamMigrations[] = {
    {"teamIdRename1", RenameFormerTeamIds},
    {"intlTeamNames1", RestoreNationalTeamNames},
};

void RunMigration(Database& db, const MigrationStep& step) {
    if (!db.queryBound("SELECT Name FROM SchemaMigrations WHERE Name = ? LIMIT 1;", {step.marker}).empty()) return;
    DbSavepoint tx(db, "team_migration");
    if (!tx.active()) {
        RepoLog().Err(std::string("Clubs: cannot start the migration ") + step.marker + " of " + db.path());
        return;
    }
    if (!step.run(db) || !db.execBound("INSERT OR IGNORE INTO SchemaMigrations (Name) VALUES (?);", {step.marker}) ||
        !tx.release()) {
        RepoLog().Err(std::string("Clubs: migration ") + step.marker + " failed on " + db.path() +
                      "; it will run again on the next load");
    }
}

void SeedBuiltInClubs(Database& db) {
    DbSavepoint tx(db, "team_seed");
    DbStatement insert = db.prepare(
        "INSERT OR IGNORE INTO Teams (TeamID, Name, Abbr, League, PrimaryColor, SecondaryColor) "
        "VALUES (?,?,?,?,?,?);");
    if (!insert.ok()) return;
    // A single failed row (a read-only file, say) must not keep the others
    // out, so each result is ignored.
    for (const TeamInfo& t : DefaultTeams()) {
        insert.run({t.TeamID, t.Name, t.Abbr, t.League, t.PrimaryColor, t.SecondaryColor});
    }
    tx.release();
}

}  // namespace

namespace TeamRepository {

void EnsureSeeded(Database& db) {
    // One commit for a fresh file's tables, migrations and clubs: a commit
    // for each syncs the disk several times over. Each step keeps its own
    // savepoint inside it.
    DbTransaction setup(db);
    db.exec(kCreateTeams);
    db.exec(kCreateMigrations);
    // Before seeding, so the built-in clubs are not refused by a table of
    // the older layout on its first load.
    AddColourColumns(db);
    for (const MigrationStep& step : kTeamMigrations) RunMigration(db, step);
    SeedBuiltInClubs(db);
    if (setup.active() && !setup.commit())
        RepoLog().Err("Clubs: could not commit the clubs of " + db.path() + "; they are stored again on the next load");
}

std::vector<TeamInfo> LoadAll(Database& db) {
    AddColourColumns(db);
    // TeamID breaks ties between namesakes so the order never depends on
    // how SQLite happens to sort equal names.
    const DbRows rows = db.query(
        "SELECT TeamID, Name, Abbr, League, COALESCE(PrimaryColor, ''), COALESCE(SecondaryColor, '') "
        "FROM Teams ORDER BY Name, TeamID;");
    std::vector<TeamInfo> teams;
    teams.reserve(rows.size());
    int skipped = 0;
    for (const DbRow& row : rows) {
        if (row.size() < 6 || row[0].empty()) {
            ++skipped;
            continue;
        }
        teams.push_back(TeamInfo{row[0], row[1], row[2], row[3], row[4], row[5]});
    }
    if (skipped > 0) {
        RepoLog().Err("Clubs: skipped " + std::to_string(skipped) + " Teams rows without a club id in " + db.path());
    }
    return teams;
}

}  // namespace TeamRepository

std::vector<TeamInfo> LoadTeams(Database& db) {
    TeamRepository::EnsureSeeded(db);
    std::vector<TeamInfo> teams = TeamRepository::LoadAll(db);
    if (teams.empty()) teams = DefaultTeams();
    RegisterColors(teams);
    return teams;
}

std::vector<TeamInfo> LoadTeams() {
    const std::string path = ResolvePreferredDbPath();
    Database db;
    if (!path.empty() && db.open(path)) return LoadTeams(db);
    // Said once per path: the loader runs on many screens, and the built-in
    // clubs are a complete stand-in.
    static std::string reportedPath = "\n";
    if (reportedPath != path) {
        reportedPath = path;
        RepoLog().Log("Clubs: no world database at '" + path + "'; using the built-in clubs");
    }
    std::vector<TeamInfo> teams = DefaultTeams();
    RegisterColors(teams);
    return teams;
}

bool EnsureLeagueDatabase() {
    EnsureLeagueDatabaseFolder();
    const std::string path = ResolvePreferredDbPath();
    Database db;
    if (path.empty() || !db.open(path)) {
        RepoLog().Err("Clubs: cannot create the league database '" + path + "'");
        return false;
    }
    TeamRepository::EnsureSeeded(db);
    return true;
}

void RegisterColors(const std::vector<TeamInfo>& teams) {
    std::vector<TeamJerseyColors> schemes;
    schemes.reserve(teams.size());
    for (const TeamInfo& t : teams) {
        if (t.PrimaryColor.empty() || t.SecondaryColor.empty()) continue;
        if (auto scheme = ClubJerseyScheme(t.TeamID, t.PrimaryColor, t.SecondaryColor)) {
            schemes.push_back(std::move(*scheme));
        }
    }
    RegisterJerseySchemes(schemes);
}

// ---- look-ups ---------------------------------------------------------------

namespace {

struct ClubEntry {
    std::string Name;
    std::string Abbr;
    std::string League;
};

using ClubMap = std::map<std::string, ClubEntry, std::less<>>;

const ClubMap& ClubIndex() {
    static const ClubMap kIdx = [] {
        ClubMap index;
        // emplace keeps the first club of an id that occurs twice.
        for (TeamInfo& t : LoadTeams()) {
            index.emplace(std::move(t.TeamID), ClubEntry{std::move(t.Name), std::move(t.Abbr), std::move(t.League)});
        }
        return index;
    }();
    return kIdx;
}

}  // namespace

const std::string& ClubNameFor(const std::string& teamId) {
    static const std::string kEmpty;
    if (teamId.empty()) return kEmpty;
    const ClubMap& index = ClubIndex();
    const auto it = index.find(teamId);
    return it != index.end() ? it->second.Name : teamId;
}

const std::string& ClubAbbrFor(const std::string& teamId) {
    static const std::string kEmpty;
    if (teamId.empty()) return kEmpty;
    const ClubMap& index = ClubIndex();
    const auto it = index.find(teamId);
    return it != index.end() ? it->second.Abbr : teamId;
}

const std::string& ClubLeagueFor(const std::string& teamId) {
    static const std::string kEmpty;
    if (teamId.empty()) return kEmpty;
    const ClubMap& index = ClubIndex();
    const auto it = index.find(teamId);
    return it != index.end() ? it->second.League : kEmpty;
}

const std::string& ClubLabelFor(const std::string& teamId) {
    static const std::string kEmpty;
    if (teamId.empty()) return kEmpty;
    static const std::map<std::string, std::string, std::less<>> kLabels = [] {
        const std::map<std::string, std::string> labels = ClubDisplayLabels(LoadTeams());
        return std::map<std::string, std::string, std::less<>>(labels.begin(), labels.end());
    }();
    const auto it = kLabels.find(teamId);
    return it != kLabels.end() ? it->second : teamId;
}

// ---- display labels -----------------------------------------------------------

std::string LeagueTag(const std::string& code) {
    if (code.empty()) return {};
    std::string_view rest = code;
    std::string tag;
    constexpr std::string_view kWomen = "WOMEN_";
    if (rest.substr(0, kWomen.size()) == kWomen) {
        tag = "W";
        rest.remove_prefix(kWomen.size());
    }
    if (rest.empty()) return tag;
    tag += rest.front();
    const size_t underscore = rest.rfind('_');
    if (underscore != std::string_view::npos && underscore + 1 < rest.size()) {
        const std::string_view digits = rest.substr(underscore + 1);
        bool allDigits = true;
        for (char c : digits) allDigits = allDigits && c >= '0' && c <= '9';
        if (allDigits) tag.append(digits);
    }
    return tag;
}

std::map<std::string, std::string> ClubDisplayLabels(const std::vector<TeamInfo>& teams) {
    std::map<std::string, int> nameCount;
    for (const TeamInfo& t : teams) ++nameCount[t.Name];

    std::map<std::string, std::string> labels;
    for (const TeamInfo& t : teams) {
        const std::string tag = LeagueTag(t.League);
        const std::string suffix = (nameCount[t.Name] > 1 && !tag.empty()) ? "(" + tag + ")" : std::string();
        std::string name = t.Name;
        if (name.size() + suffix.size() > 20) {
            for (const char* prefix : {"U of ", "Jr "}) {
                const std::string_view p = prefix;
                if (name.compare(0, p.size(), p) == 0) {
                    name.erase(0, p.size());
                    break;
                }
            }
        }
        labels[t.TeamID] = name + suffix;
    }
    return labels;
}
