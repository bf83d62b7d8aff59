// Reading, seeding and completing club rosters over one connection.
#include "league/rosterSession.h"

#include "engine/logger.h"
#include "league/dbCells.h"
#include "league/dbSavepoint.h"
#include "league/rosterGenerator.h"
#include "league/rosterSchema.h"

namespace {

norvik::Logger& StoreLog() {
    static norvik::Logger logger;
    return logger;
}

constexpr const char* kCountRoster = "SELECT COUNT(*) FROM TeamRosters WHERE TeamID = ?;";
constexpr const char* kCountSlot =
    "SELECT COUNT(*) FROM TeamRosters WHERE TeamID = ? AND LineNo = ? AND Role = ? AND IsGoalie = ?;";
constexpr const char* kReadSkaters =
    "SELECT tr.LineNo, tr.Role, p.PlayerID, p.PlayerName, p.Jersey, pa.Archetype, pa.Speed, pa.Acceleration, "
    "pa.Agility, pa.Endurance, pa.Offense, pa.Passing, pa.PuckControl, pa.ShotPower, pa.ShotAccuracy, "
    "pa.Checking, pa.Strength, pa.Aggression, pa.Defense, pa.StickChecking, COALESCE(p.Country, 'CAN'), "
    "COALESCE(p.DateOfBirth, '0'), COALESCE(p.Hand, 'L'), COALESCE(p.Height, '0'), COALESCE(p.Weight, '0'), "
    "COALESCE(p.PlayerKey, 0), COALESCE(p.SkinTone, -1) FROM TeamRosters tr "
    "JOIN Players p ON p.PlayerID = tr.PlayerID JOIN PlayerAttributes pa ON pa.PlayerID = tr.PlayerID "
    "WHERE tr.TeamID = ? AND tr.IsGoalie = 0 ORDER BY tr.LineNo, tr.Role;";
constexpr const char* kReadGoalies =
    "SELECT tr.LineNo, p.PlayerID, p.PlayerName, p.Jersey, ga.Reflexes, ga.Positioning, ga.Glove, "
    "ga.ReboundControl, ga.Angles, COALESCE(p.Country, 'CAN'), COALESCE(p.DateOfBirth, '0'), "
    "COALESCE(p.Hand, 'L'), COALESCE(p.Height, '0'), COALESCE(p.Weight, '0'), COALESCE(p.PlayerKey, 0), "
    "COALESCE(p.SkinTone, -1) FROM TeamRosters tr JOIN Players p ON p.PlayerID = tr.PlayerID "
    "JOIN GoalieAttributes ga ON ga.PlayerID = tr.PlayerID WHERE tr.TeamID = ? AND tr.IsGoalie = 1 "
    "ORDER BY tr.LineNo;";
constexpr const char* kClubJerseys =
    "SELECT p.Jersey FROM TeamRosters tr JOIN Players p ON p.PlayerID = tr.PlayerID WHERE tr.TeamID = ?;";
// The inserts of a club's new players: one statement per table for the whole
// club, "(?, ...)" repeated once per row after the head.
constexpr const char* kInsertPlayers =
    "INSERT INTO Players (Jersey, PlayerName, Position, DateOfBirth, Country, Hand, Height, Weight, PlayerKey) "
    "VALUES ";
constexpr int kPlayerColumns = 9;
constexpr const char* kInsertSkaterRatings =
    "INSERT INTO PlayerAttributes (PlayerID, Archetype, Speed, Acceleration, Agility, Endurance, Offense, "
    "Passing, PuckControl, ShotPower, ShotAccuracy, Checking, Strength, Aggression, Defense, StickChecking) "
    "VALUES ";
constexpr int kSkaterRatingColumns = 16;
constexpr const char* kInsertGoalieRatings =
    "INSERT INTO GoalieAttributes (PlayerID, Reflexes, Positioning, Glove, ReboundControl, Angles) VALUES ";
constexpr int kGoalieRatingColumns = 6;
constexpr const char* kInsertSlots = "INSERT INTO TeamRosters (TeamID, PlayerID, LineNo, Role, IsGoalie) VALUES ";
constexpr int kSlotColumns = 5;
constexpr const char* kHighestPlayerId = "SELECT COALESCE(MAX(PlayerID), 0) FROM Players;";
constexpr const char* kPlayerIdsBetween = "SELECT COUNT(*) FROM Players WHERE PlayerID BETWEEN ? AND ?;";

std::string RowsInsertSql(const char* head, int columns, int rows) {
    std::string row = "(";
    for (int c = 0; c < columns; ++c) row += c == 0 ? "?" : ", ?";
    row += ")";
    std::string sql = head;
    for (int r = 0; r < rows; ++r) {
        if (r > 0) sql += ", ";
        sql += row;
    }
    return sql + ";";
}

// Identity cells shared by the skater and goalie reads, from `first` on:
// Country, DateOfBirth, Hand, Height, Weight, PlayerKey, SkinTone.
template <typename Person>
void ReadIdentityCells(const DbRow& row, std::size_t first, Person& person) {
    auto cell = [&](std::size_t i) -> const std::string& {
        static const std::string empty;
        return first + i < row.size() ? row[first + i] : empty;
    };
    person.nationality = NationalityFromCode(cell(0));
    const int age = CellInt(cell(1), 0, "Players.DateOfBirth");
    if (age > 0) person.age = age;
    if (!cell(2).empty()) person.hand = cell(2)[0];
    const int height = CellInt(cell(3), 0, "Players.Height");
    if (height > 0) person.height = height;
    const int weight = CellInt(cell(4), 0, "Players.Weight");
    if (weight > 0) person.weight = weight;
    if (!cell(5).empty()) person.key = CellKey(cell(5), "Players.PlayerKey");
    if (!cell(6).empty()) person.skinTone = CellInt(cell(6), -1, "Players.SkinTone");
}

void AppendPlayerRowValues(std::vector<SqlValue>& values, int jersey, const std::string& name, const char* position,
                           int age, Nationality nationality, char hand, int height, int weight, std::uint64_t key) {
    values.emplace_back(jersey);
    values.emplace_back(name);
    values.emplace_back(position);
    values.emplace_back(std::to_string(age));
    values.emplace_back(NationalityCode(nationality));
    values.emplace_back(std::string(1, hand));
    values.emplace_back(height);
    values.emplace_back(weight);
    values.emplace_back(key);
}

// The player a read of his freshly stored rows gives: only what the rows
// hold, under the same rules as ReadIdentityCells, so that keeping him
// instead of reading him back changes nothing.
template <typename Person>
Person AsStored(const Person& generated, int id) {
    Person person;
    person.id = id;
    person.key = generated.key;
    person.name = generated.name;
    person.jersey = generated.jersey;
    person.nationality = NationalityFromCode(NationalityCode(generated.nationality));
    if (generated.age > 0) person.age = generated.age;
    if (generated.hand != '\0') person.hand = generated.hand;
    if (generated.height > 0) person.height = generated.height;
    if (generated.weight > 0) person.weight = generated.weight;
    person.ratings = generated.ratings;
    return person;
}

Player StoredSkater(const Player& generated, int id, int role) {
    Player p = AsStored(generated, id);
    p.role = static_cast<LineupRole>(role);
    p.archetype = generated.archetype;
    return p;
}

}  // namespace

const std::vector<RosterSlot>& RosterSlotOrder() {
    static const std::vector<RosterSlot> order = [] {
        std::vector<RosterSlot> slots;
        for (int line = 0; line < kForwardLines; ++line) {
            for (int role = 0; role < kForwardsPerLine; ++role) slots.push_back({line, role, false});
        }
        for (int pair = 0; pair < kDefencePairs; ++pair) {
            for (int place = 0; place < kDefencePerPair; ++place) slots.push_back({pair, place + 3, false});
        }
        for (int g = 0; g < kRosterGoalies; ++g) slots.push_back({g, 0, true});
        return slots;
    }();
    return order;
}

int FreeNumber(const std::set<int>& inUse, int preferred) {
    if (preferred > 0 && inUse.count(preferred) == 0) return preferred;
    for (int n = 1; n <= 99; ++n) {
        if (inUse.count(n) == 0) return n;
    }
    return preferred;
}

RosterSession::RosterSession(Database& db)
    : db_(db),
      countRoster_{kCountRoster, {}, false},
      countSlot_{kCountSlot, {}, false},
      readSkaters_{kReadSkaters, {}, false},
      readGoalies_{kReadGoalies, {}, false},
      clubJerseys_{kClubJerseys, {}, false},
      highestPlayerId_{kHighestPlayerId, {}, false},
      playerIdsBetween_{kPlayerIdsBetween, {}, false} {}

RosterSession::~RosterSession() {
    if (inBatch_) EndBatch();
}

void RosterSession::EnsureReady() {
    if (ready_) return;
    ready_ = true;
    // A fresh file's tables and generator version go in with the session's
    // batch, or in one transaction of their own: a commit per table would
    // sync the disk a dozen times over. Inside a batch every step still has
    // its own savepoint. An upgrade that snapshots the old rows copies the
    // file first, which no open transaction may hold up: it runs step by step.
    const bool alone = !inBatch_ && !GenVersionUpgradeSnapshots(db_);
    DbTransaction setup(db_, alone);
    RosterRepository::EnsureSchema(db_);
    EnsureGenVersion(db_);
    if (setup.active()) setup.commit();
}

DbStatement& RosterSession::Use(Statement& statement) {
    // Compiled on first use, after the schema exists; a statement that cannot
    // compile (a damaged file) stays failed and reads as "no rows".
    if (!statement.tried) {
        statement.tried = true;
        statement.compiled = db_.prepare(statement.sql);
    }
    return statement.compiled;
}

void RosterSession::BeginBatch() {
    if (inBatch_) return;
    // Each club's savepoint keeps what it would undo in a statement journal:
    // in memory, not in a temporary file written page by page.
    db_.exec("PRAGMA temp_store = MEMORY;");
    // A whole world's pages stay in memory until the commit: a cache that
    // spills mid-batch syncs the journal and writes pages twice.
    const DbRows cache = db_.query("PRAGMA cache_size;");
    previousCacheSize_ = cache.empty() || cache[0].empty() ? "" : cache[0][0];
    db_.exec("PRAGMA cache_size = -32768;");
    // The batch opens first when the set-up may run inside it, so that a new
    // world reaches the disk in one commit.
    if (!ready_ && !GenVersionUpgradeSnapshots(db_)) inBatch_ = db_.begin();
    EnsureReady();
    if (!inBatch_) inBatch_ = db_.begin();
}

bool RosterSession::EndBatch() {
    if (!inBatch_) return true;
    inBatch_ = false;
    const bool committed = db_.commit();
    if (!committed) db_.rollback();
    if (!previousCacheSize_.empty()) {
        db_.exec("PRAGMA cache_size = " + std::to_string(CellInt(previousCacheSize_, -2000, "cache_size")) + ";");
    }
    if (committed) return true;
    StoreLog().Err("ROSTER: could not commit the rosters stored in " + db_.path() +
                   "; they are generated again on the next load");
    return false;
}

PlayerNameSet& RosterSession::StoredNames() {
    if (!storedNames_) {
        storedNames_.emplace();
        for (const DbRow& row : db_.query("SELECT PlayerName FROM Players WHERE PlayerName <> '';")) {
            if (!row.empty() && !row[0].empty()) storedNames_->insert(row[0]);
        }
    }
    return *storedNames_;
}

bool RosterSession::HasRoster(const std::string& clubId) {
    const DbRows rows = Use(countRoster_).rows({clubId});
    if (rows.empty() || rows[0].empty()) return false;
    return CellInt(rows[0][0], 0, "COUNT(TeamRosters)") > 0;
}

Roster RosterSession::ReadRoster(const std::string& clubId) {
    Roster roster;
    roster.teamId = clubId;

    for (const DbRow& row : Use(readSkaters_).rows({clubId})) {
        if (row.size() < 20) continue;
        const int line = CellInt(row[0], -1, "TeamRosters.LineNo");
        const int role = CellInt(row[1], -1, "TeamRosters.Role");
        const bool forward = role >= 0 && role <= 2;
        const bool defence = role == 3 || role == 4;
        if (!(forward && line >= 0 && line < kForwardLines) && !(defence && line >= 0 && line < kDefencePairs)) {
            continue;
        }
        Player p;
        p.id = CellInt(row[2], -1, "Players.PlayerID");
        p.name = row[3];
        p.jersey = CellInt(row[4], 0, "Players.Jersey");
        p.role = static_cast<LineupRole>(role);
        p.archetype = static_cast<Archetype>(CellInt(row[5], 2, "PlayerAttributes.Archetype"));
        for (int i = 0; i < SkaterRatings::kCount; ++i) {
            p.ratings[i] = CellInt(row[static_cast<std::size_t>(6 + i)], 60, "PlayerAttributes rating");
        }
        ReadIdentityCells(row, 20, p);
        if (forward) {
            roster.lines[static_cast<std::size_t>(line)][static_cast<std::size_t>(role)] = p;
        } else {
            roster.pairs[static_cast<std::size_t>(line)][static_cast<std::size_t>(role - 3)] = p;
        }
    }

    for (const DbRow& row : Use(readGoalies_).rows({clubId})) {
        if (row.size() < 9) continue;
        const int line = CellInt(row[0], -1, "TeamRosters.LineNo");
        if (line != 0 && line != 1) continue;
        Goalie g;
        g.id = CellInt(row[1], -1, "Players.PlayerID");
        g.name = row[2];
        g.jersey = CellInt(row[3], 30, "Players.Jersey");
        for (int i = 0; i < GoalieRatings::kCount; ++i) {
            g.ratings[i] = CellInt(row[static_cast<std::size_t>(4 + i)], 60, "GoalieAttributes rating");
        }
        ReadIdentityCells(row, 9, g);
        roster.goalies[static_cast<std::size_t>(line)] = g;
    }

    // A roster has both of its goalies or none.
    for (const Goalie& g : roster.goalies) {
        if (g.id < 1 || g.name.empty()) {
            roster.goalies = {};
            break;
        }
    }
    return roster;
}

DbStatement& RosterSession::RowsInsert(const char* head, int columns, int rows) {
    const auto key = std::make_pair(head, rows);
    auto it = rowsInserts_.find(key);
    if (it == rowsInserts_.end()) it = rowsInserts_.emplace(key, db_.prepare(RowsInsertSql(head, columns, rows))).first;
    return it->second;
}

int RosterSession::HighestPlayerId() {
    const DbRows rows = Use(highestPlayerId_).rows({});
    if (rows.empty() || rows[0].empty()) return -1;
    return CellInt(rows[0][0], -1, "MAX(Players.PlayerID)");
}

int RosterSession::InsertPlayerRows(const std::vector<SqlValue>& values, int count) {
    // The rows take the ids SQLite gives them, one above the highest so far
    // each, so the club's players hold the ids that follow the last insert's
    // count back. Checked, not assumed: the ids before the insert all stand
    // below the first, and every id of the run is there.
    const int before = HighestPlayerId();
    if (before < 0 || !RowsInsert(kInsertPlayers, kPlayerColumns, count).run(values)) return -1;
    const int last = LastRowId(db_);
    const int first = last - (count - 1);
    if (last < 0 || first <= before) return -1;
    const DbRows rows = Use(playerIdsBetween_).rows({first, last});
    if (rows.empty() || rows[0].empty() || CellInt(rows[0][0], -1, "COUNT(Players)") != count) return -1;
    return first;
}

bool RosterSession::StorePlaces(const std::string& clubId, const Roster& generated,
                                const std::vector<RosterSlot>& slots, std::set<int>* jerseysInUse,
                                Roster* stored) {
    // All of a club's new players are stored, or none: a failed row must not
    // leave a half-written player or roster behind.
    DbSavepoint scope(db_, "roster_club_write");
    if (!scope.active()) return false;
    // The players as they are stored, their numbers made free first.
    std::vector<Player> skaters;
    std::vector<Goalie> goalies;
    for (const RosterSlot& slot : slots) {
        int* jersey = nullptr;
        if (slot.goalie) {
            jersey = &goalies.emplace_back(generated.goalies[static_cast<std::size_t>(slot.line)]).jersey;
        } else {
            const auto line = static_cast<std::size_t>(slot.line);
            jersey = &skaters
                          .emplace_back(slot.role <= 2 ? generated.lines[line][static_cast<std::size_t>(slot.role)]
                                                       : generated.pairs[line][static_cast<std::size_t>(slot.role - 3)])
                          .jersey;
        }
        if (jerseysInUse) {
            *jersey = FreeNumber(*jerseysInUse, *jersey);
            jerseysInUse->insert(*jersey);
        }
    }
    // One insert per table for the whole club: the ids go to the players in
    // the order of the slots, as one insert per player would give them.
    const int count = static_cast<int>(slots.size());
    std::vector<SqlValue> players;
    players.reserve(static_cast<std::size_t>(count * kPlayerColumns));
    std::size_t nextSkater = 0;
    std::size_t nextGoalie = 0;
    for (const RosterSlot& slot : slots) {
        if (slot.goalie) {
            const Goalie& g = goalies[nextGoalie++];
            AppendPlayerRowValues(players, g.jersey, g.name, "G", g.age, g.nationality, g.hand, g.height, g.weight,
                                  g.key);
        } else {
            const Player& p = skaters[nextSkater++];
            AppendPlayerRowValues(players, p.jersey, p.name, ArchetypePositionLetter(p.archetype), p.age,
                                  p.nationality, p.hand, p.height, p.weight, p.key);
        }
    }
    const int first = count > 0 ? InsertPlayerRows(players, count) : 0;
    bool ok = first >= 0;
    std::vector<SqlValue> skaterRatings;
    std::vector<SqlValue> goalieRatings;
    std::vector<SqlValue> places;
    skaterRatings.reserve(skaters.size() * kSkaterRatingColumns);
    goalieRatings.reserve(goalies.size() * kGoalieRatingColumns);
    places.reserve(slots.size() * kSlotColumns);
    nextSkater = 0;
    nextGoalie = 0;
    Roster kept;
    kept.teamId = clubId;
    for (int i = 0; ok && i < count; ++i) {
        const RosterSlot& slot = slots[static_cast<std::size_t>(i)];
        const int id = first + i;
        const auto line = static_cast<std::size_t>(slot.line);
        if (slot.goalie) {
            const Goalie& g = goalies[nextGoalie++];
            goalieRatings.emplace_back(id);
            for (int r = 0; r < GoalieRatings::kCount; ++r) goalieRatings.emplace_back(g.ratings[r]);
            if (stored) kept.goalies[line] = AsStored(g, id);
        } else {
            const Player& p = skaters[nextSkater++];
            skaterRatings.emplace_back(id);
            skaterRatings.emplace_back(static_cast<int>(p.archetype));
            for (int r = 0; r < SkaterRatings::kCount; ++r) skaterRatings.emplace_back(p.ratings[r]);
            if (stored) {
                Player& place = slot.role <= 2 ? kept.lines[line][static_cast<std::size_t>(slot.role)]
                                               : kept.pairs[line][static_cast<std::size_t>(slot.role - 3)];
                place = StoredSkater(p, id, slot.role);
            }
        }
        places.emplace_back(clubId);
        places.emplace_back(id);
        places.emplace_back(slot.line);
        places.emplace_back(slot.goalie ? 0 : slot.role);
        places.emplace_back(slot.goalie ? 1 : 0);
    }
    auto insert = [&](const char* head, int columns, const std::vector<SqlValue>& values) {
        const int rows = static_cast<int>(values.size()) / columns;
        return rows == 0 || RowsInsert(head, columns, rows).run(values);
    };
    ok = ok && insert(kInsertSkaterRatings, kSkaterRatingColumns, skaterRatings) &&
         insert(kInsertGoalieRatings, kGoalieRatingColumns, goalieRatings) &&
         insert(kInsertSlots, kSlotColumns, places);
    if (!ok) {
        ReportWriteFailure(clubId, "could not be stored");
        return false;
    }
    if (!scope.release()) {
        ReportWriteFailure(clubId, "could not be committed");
        return false;
    }
    if (stored) *stored = std::move(kept);
    return true;
}

bool RosterSession::SeedRoster(const std::string& clubId, PlayerNameSet* namesInUse, Roster* stored) {
    PlayerNameSet* names = namesInUse ? namesInUse : &StoredNames();
    const Roster generated = GenerateRoster(clubId, TeamTemplate(clubId), 1, names);
    if (namesInUse && storedNames_) {
        // Keep the session's own view of the stored names complete.
        for (int i = 0; i < kRosterSkaters; ++i) storedNames_->insert(SkaterAtPlace(generated, i).name);
        for (const Goalie& g : generated.goalies) storedNames_->insert(g.name);
    }
    return StorePlaces(clubId, generated, RosterSlotOrder(), nullptr, stored);
}

std::vector<RosterSlot> RosterSession::UnstoredEmptySlots(const std::string& clubId, const Roster& read) {
    std::vector<RosterSlot> kept;
    for (const RosterSlot& slot : RosterSlotOrder()) {
        int id = 0;
        if (slot.goalie) {
            id = read.goalies[static_cast<std::size_t>(slot.line)].id;
        } else if (slot.role <= 2) {
            id = read.lines[static_cast<std::size_t>(slot.line)][static_cast<std::size_t>(slot.role)].id;
        } else {
            id = read.pairs[static_cast<std::size_t>(slot.line)][static_cast<std::size_t>(slot.role - 3)].id;
        }
        if (id >= 0) continue;
        // A place with a row the read could not use (its player lacks a
        // Players or attribute row) is left alone, not filled over.
        const DbRows rows = Use(countSlot_).rows({clubId, slot.line, slot.role, slot.goalie ? 1 : 0});
        if (rows.empty() || rows[0].empty() || CellInt(rows[0][0], 0, "COUNT(TeamRosters)") <= 0) {
            kept.push_back(slot);
        }
    }
    return kept;
}

void RosterSession::ReportWriteFailure(const std::string& clubId, const char* what) {
    // One line per session: a read-only or damaged file fails for every club.
    if (writeFailures_++ == 0) {
        StoreLog().Err("ROSTER: the generated players of club '" + clubId + "' " + what + " in " + db_.path() +
                       "; nothing of them was kept");
    }
}

Roster RosterSession::Fallback(const std::string& clubId, const char* why) {
    if (fallbacks_++ == 0) {
        StoreLog().Err("ROSTER: club '" + clubId + "' " + why + " in " + db_.path() +
                       "; playing a roster generated in memory");
    }
    return GenerateRoster(clubId, TeamTemplate(clubId), 1, nullptr);
}

Roster RosterSession::LoadRoster(const std::string& clubId) {
    EnsureReady();
    bool wrote = false;
    Roster roster;
    if (!HasRoster(clubId)) {
        // A club stored whole is kept as stored; only a failed one is read
        // again (it finds nothing and falls back).
        wrote = !SeedRoster(clubId, nullptr, &roster);
    } else {
        roster = ReadRoster(clubId);
        const std::vector<RosterSlot> missing = UnstoredEmptySlots(clubId, roster);
        if (!missing.empty()) {
            std::set<int> jerseys;
            for (const DbRow& row : Use(clubJerseys_).rows({clubId})) {
                if (!row.empty() && !row[0].empty()) jerseys.insert(CellInt(row[0], 0, "Players.Jersey"));
            }
            const Roster generated = GenerateRoster(clubId, TeamTemplate(clubId), 1, nullptr);
            StorePlaces(clubId, generated, missing, &jerseys, nullptr);
            wrote = true;
        }
    }
    // Nothing was written: the roster just read is the one a second read gives.
    if (wrote) roster = ReadRoster(clubId);
    if (roster.lines[0][0].id < 0 || roster.goalies[0].id < 0) {
        return Fallback(clubId, "has no usable stored roster");
    }
    return roster;
}
