// The players the user makes: stored with library keys and no roster place,
// listed, read back, edited and deleted. Only rows with IsCustom = 1 are ever
// changed here, and every write is one transaction.
#include "league/dbCells.h"
#include "league/rosterRepository.h"
#include "league/rosterSchema.h"

namespace {

// Saves a user-made player as a Players row plus a ratings row in PlayerAttributes or
// GoalieAttributes, tied together by PlayerID. Both inserts run through one template that takes a
// key, opens the transaction, writes the Players row and hands the new id to a lambda for the
// ratings. Loads join the two tables and read cells by position, so a select list and its indexes
// must change together. Updates and the delete check IsCustomPlayer before they open a
// transaction, and any early return after that is undone by the DbTransaction destructor.
std::string OneLetter(char c) { return std::string(1, c); }

// A negative tone means none was chosen and is stored as NULL; the loaders turn NULL back into -1.
SqlValue SkinToneValue(int skinTone) { return skinTone >= 0 ? SqlValue(skinTone) : SqlValue(); }

// The Position column is derived from the archetype on insert and on update, so the two stored
// values agree.
const char* SkaterPosition(Archetype archetype) { return ArchetypePositionLetter(archetype); }

// The place the user chose for a skater; NULL for a goalie.
SqlValue LineRoleValue(LineupRole role) {
    // Only 0 to 4 are stored as places, the same range StoredLineRole accepts; anything else
    // becomes NULL.
    const int value = static_cast<int>(role);
    return value >= 0 && value <= 4 ? SqlValue(value) : SqlValue();
}

// A file written before places were kept has no such column; reading it
// must not change it, so the column is looked for rather than made.
bool HasLineRoleColumn(Database& db) {
    // Each row of table_info describes one column, with its name in cell 1.
    for (const DbRow& row : db.query("PRAGMA table_info(Players);"))
        if (row.size() > 1 && (row[1] == "LineRole" || row[1] == "linerole")) return true;
    return false;
}

// The stored place, or for a player saved before places were kept the one
// his class suggests: a right defenceman for "D", a centre otherwise.
LineupRole StoredLineRole(const std::string& cell, char positionClass) {
    // A stored "3" gives role 3. A NULL place arrives as "-1" from the query, fails the range test
    // and falls through to the class.
    const int value = CellInt(cell, -1, "Players.LineRole");
    if (value >= 0 && value <= 4) return static_cast<LineupRole>(value);
    return positionClass == 'D' ? LineupRole::RightDefence : LineupRole::Center;
}

// Writes the Players row of a custom player; its PlayerID, or -1.
int InsertCustomRow(Database& db, const std::string& name, const char* position, int jersey, int age,
                    const char* country, char hand, int height, int weight, std::uint64_t key, int skinTone,
                    char gender, const SqlValue& lineRole) {
    // DateOfBirth holds the age as text, so an age of 24 is written as "24" and read back as a
    // number. IsCustom is the literal 1 in the statement, which leaves twelve values to bind for
    // thirteen columns.
    const bool ok = db.execBound(
        "INSERT INTO Players (Jersey, PlayerName, Position, DateOfBirth, Country, Hand, Height, Weight, PlayerKey, "
        "IsCustom, SkinTone, Gender, LineRole) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?);",
        {jersey, name, position, std::to_string(age), country, OneLetter(hand), height, weight, key,
         SkinToneValue(skinTone), OneLetter(gender), lineRole});
    if (!ok) return -1;
    // Must be read straight after this insert, because a later insert on the same connection would
    // replace the id.
    return LastRowId(db);
}

// The common frame of both inserts: key first (outside the transaction, so
// its serial stays used even when the save fails), then the rows.
template <typename WriteAttributes>
int InsertCustom(Database& db, const std::string& name, const char* position, int jersey, int age,
                 Nationality nationality, char hand, int height, int weight, int skinTone, char gender,
                 const SqlValue& lineRole, WriteAttributes writeAttributes) {
    if (!db.isOpen()) return -1;
    // The insert below names LineRole, which an older file may lack, so the schema call has to
    // come before it.
    RosterRepository::EnsureSchema(db);
    const std::uint64_t key = NextLibraryKey(db);
    // Key 0 stands for no key, so nothing is written under it.
    if (key == 0) return -1;
    DbTransaction transaction(db);
    if (!transaction.active()) return -1;
    const int id = InsertCustomRow(db, name, position, jersey, age, NationalityCode(nationality), hand, height,
                                   weight, key, skinTone, gender, lineRole);
    if (id < 0) return -1;                 // the transaction rolls back
    if (!writeAttributes(id)) return -1;   // likewise
    return transaction.commit() ? id : -1;  // a failed commit is rolled back
}

// Gives an empty string for a cell the row lacks. The empty string is static because a reference
// to it is returned.
const std::string& Cell(const DbRow& row, std::size_t i) {
    static const std::string empty;
    return i < row.size() ? row[i] : empty;
}

// Reads cells 0 to 6, which both loaders select in the same order. It is a template so that Player
// and Goalie can share it.
template <typename Person>
void ReadCustomIdentity(const DbRow& row, Person& person) {
    person.name = Cell(row, 0);
    person.jersey = CellInt(Cell(row, 1), 0, "Players.Jersey");
    person.age = CellInt(Cell(row, 2), 0, "Players.DateOfBirth");
    person.nationality = NationalityFromCode(Cell(row, 3));
    // Only the first letter is kept, and an empty cell counts as left-handed.
    person.hand = Cell(row, 4).empty() ? 'L' : Cell(row, 4)[0];
    person.height = CellInt(Cell(row, 5), 0, "Players.Height");
    person.weight = CellInt(Cell(row, 6), 0, "Players.Weight");
}

// Matches the whole cell, so "F" and "W" are kept as they are, while a longer word, an empty cell
// or any other letter gives 'M'.
char GenderFromCell(const std::string& cell) {
    if (cell == "F" || cell == "W") return cell[0];
    return 'M';
}

}  // namespace

int RosterRepository::InsertCustomPlayer(Database& db, const Player& player, int skinTone, char gender) {
    return InsertCustom(db, player.name, SkaterPosition(player.archetype), player.jersey, player.age,
                        player.nationality, player.hand, player.height, player.weight, skinTone, gender,
                        LineRoleValue(player.role), [&](int id) {
                            // The id and archetype come first, then the ratings by index, so the
                            // column list must follow the order of SkaterRatings. A count other
                            // than the sixteen placeholders makes the insert fail, and the Players
                            // row is then rolled back too.
                            std::vector<SqlValue> values{id, static_cast<int>(player.archetype)};
                            for (int i = 0; i < SkaterRatings::kCount; ++i) values.emplace_back(player.ratings[i]);
                            return db.execBound(
                                "INSERT INTO PlayerAttributes (PlayerID, Archetype, Speed, Acceleration, Agility, "
                                "Endurance, Offense, Passing, PuckControl, ShotPower, ShotAccuracy, Checking, "
                                "Strength, Aggression, Defense, StickChecking) VALUES "
                                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                                values);
                        });
}

int RosterRepository::InsertCustomGoalie(Database& db, const Goalie& goalie, int skinTone, char gender) {
    // The letter "G" is what ListCustomPlayers later tests to tell goalies from skaters. A goalie
    // has no line place, so a NULL is passed for it.
    return InsertCustom(db, goalie.name, "G", goalie.jersey, goalie.age, goalie.nationality, goalie.hand,
                        goalie.height, goalie.weight, skinTone, gender, SqlValue(), [&](int id) {
                            // One id and five ratings fill the six placeholders, in the index
                            // order of GoalieRatings.
                            std::vector<SqlValue> values{id};
                            for (int i = 0; i < GoalieRatings::kCount; ++i) values.emplace_back(goalie.ratings[i]);
                            return db.execBound(
                                "INSERT INTO GoalieAttributes (PlayerID, Reflexes, Positioning, Glove, "
                                "ReboundControl, Angles) VALUES (?, ?, ?, ?, ?, ?);",
                                values);
                        });
}

bool RosterRepository::IsCustomPlayer(Database& db, int playerId) {
    if (playerId < 0) return false;
    // Custom means IsCustom = 1, the same test the list, the wipe and every
    // write use, so no row can be editable here yet invisible elsewhere.
    return !db.queryBound("SELECT 1 FROM Players WHERE PlayerID=? AND COALESCE(IsCustom,0)=1;", {playerId}).empty();
}

// Asks about any player, custom or not. One matching row is enough, so the search stops there.
bool RosterRepository::OnAnyClubRoster(Database& db, int playerId) {
    return !db.queryBound("SELECT 1 FROM TeamRosters WHERE PlayerID=? LIMIT 1;", {playerId}).empty();
}

std::uint64_t RosterRepository::CustomPlayerKey(Database& db, int playerId) {
    const DbRows rows =
        db.queryBound("SELECT PlayerKey FROM Players WHERE PlayerID=? AND COALESCE(IsCustom,0)=1;", {playerId});
    // Returns 0 both for a player who is not custom and for an empty result, in line with 0
    // meaning no key in InsertCustom.
    return rows.empty() || rows[0].empty() ? 0 : CellKey(rows[0][0], "Players.PlayerKey");
}

std::vector<RosterRepository::CustomPlayerRow> RosterRepository::ListCustomPlayers(Database& db) {
    std::vector<CustomPlayerRow> list;
    const DbRows rows = db.query(
        "SELECT PlayerID, PlayerName, Jersey, DateOfBirth, Position, SkinTone FROM Players "
        "WHERE COALESCE(IsCustom,0)=1 ORDER BY PlayerID;");
    for (const DbRow& row : rows) {
        if (row.size() < 6) continue;
        CustomPlayerRow entry;
        entry.id = CellInt(row[0], -1, "Players.PlayerID");
        entry.name = row[1];
        entry.jersey = CellInt(row[2], 0, "Players.Jersey");
        entry.age = CellInt(row[3], 0, "Players.DateOfBirth");
        entry.goalie = row[4] == "G";
        // A NULL cell arrives as an empty string, and the text "NULL" is treated alike; both give
        // -1 for no tone.
        entry.skinTone = (row[5].empty() || row[5] == "NULL") ? -1 : CellInt(row[5], -1, "Players.SkinTone");
        list.push_back(std::move(entry));
    }
    return list;
}

bool RosterRepository::LoadCustomSkater(Database& db, int playerId, Player& player, int& skinTone, char& gender,
                                        char& position) {
    // The outputs get their defaults before any check, so they hold known values even when false
    // is returned.
    skinTone = -1;
    gender = 'M';
    position = 'F';
    if (!IsCustomPlayer(db, playerId)) return false;
    // When the LineRole column is missing, a literal -1 takes its place, so the row has the same
    // number of cells either way. The inner join yields no row for a player without skater
    // attributes, and the load then returns false.
    const DbRows rows = db.queryBound(
        "SELECT p.PlayerName, p.Jersey, p.DateOfBirth, p.Country, p.Hand, p.Height, p.Weight, "
        "COALESCE(p.SkinTone,-1), COALESCE(p.Position,'F'), COALESCE(p.Gender,'M'), a.Archetype, a.Speed, "
        "a.Acceleration, a.Agility, a.Endurance, a.Offense, a.Passing, a.PuckControl, a.ShotPower, "
        "a.ShotAccuracy, a.Checking, a.Strength, a.Aggression, a.Defense, a.StickChecking, " +
            std::string(HasLineRoleColumn(db) ? "COALESCE(p.LineRole,-1)" : "-1") +
            " FROM Players p JOIN PlayerAttributes a ON a.PlayerID=p.PlayerID WHERE p.PlayerID=? AND "
            "COALESCE(p.IsCustom,0)=1;",
        {playerId});
    // Seven identity cells, then tone, position, gender and archetype, fourteen ratings and the
    // line place make 26.
    if (rows.empty() || rows[0].size() < 26) return false;
    const DbRow& row = rows[0];
    ReadCustomIdentity(row, player);
    skinTone = CellInt(row[7], -1, "Players.SkinTone");
    position = row[8].empty() ? 'F' : row[8][0];
    gender = GenderFromCell(row[9]);
    player.archetype = static_cast<Archetype>(CellInt(row[10], 0, "PlayerAttributes.Archetype"));
    // Rating i sits at cell 11 + i, so the fourteen ratings fill cells 11 to 24 and the place
    // follows at 25.
    for (int i = 0; i < SkaterRatings::kCount; ++i) {
        player.ratings[i] = CellInt(row[static_cast<std::size_t>(11 + i)], 0, "PlayerAttributes rating");
    }
    // Needs the position read above, which decides the place when none is stored.
    player.role = StoredLineRole(row[25], position);
    return true;
}

bool RosterRepository::LoadCustomGoalie(Database& db, int playerId, Goalie& goalie, int& skinTone, char& gender) {
    skinTone = -1;
    gender = 'M';
    if (!IsCustomPlayer(db, playerId)) return false;
    // No line place is selected, so unlike the skater's query this one needs no look at the
    // table's columns.
    const DbRows rows = db.queryBound(
        "SELECT p.PlayerName, p.Jersey, p.DateOfBirth, p.Country, p.Hand, p.Height, p.Weight, "
        "COALESCE(p.SkinTone,-1), COALESCE(p.Gender,'M'), a.Reflexes, a.Positioning, a.Glove, a.ReboundControl, "
        "a.Angles FROM Players p JOIN GoalieAttributes a ON a.PlayerID=p.PlayerID WHERE p.PlayerID=? AND "
        "COALESCE(p.IsCustom,0)=1;",
        {playerId});
    // Seven identity cells, tone, gender and five ratings make 14; rating i is at cell 9 + i, the
    // last at 13.
    if (rows.empty() || rows[0].size() < 14) return false;
    const DbRow& row = rows[0];
    ReadCustomIdentity(row, goalie);
    skinTone = CellInt(row[7], -1, "Players.SkinTone");
    gender = GenderFromCell(row[8]);
    for (int i = 0; i < GoalieRatings::kCount; ++i) {
        goalie.ratings[i] = CellInt(row[static_cast<std::size_t>(9 + i)], 0, "GoalieAttributes rating");
    }
    return true;
}

bool RosterRepository::UpdateCustomSkater(Database& db, int playerId, const Player& player, int skinTone,
                                          char gender) {
    if (!IsCustomPlayer(db, playerId)) return false;
    // A goalie, or a skater whose attribute row is gone, is never rewritten
    // as a skater.
    if (!HasAttributesIn(db, "PlayerAttributes", playerId)) return false;
    // Comes after the checks, so a refused edit does not touch the schema, and before the
    // transaction, as in InsertCustom.
    EnsureSchema(db);
    DbTransaction transaction(db);
    if (!transaction.active()) return false;
    // PlayerKey is not in the list, so an edited player keeps the key he was created with.
    // Position is rewritten because a changed archetype can change the letter.
    if (!db.execBound("UPDATE Players SET PlayerName=?, Jersey=?, DateOfBirth=?, Country=?, Hand=?, Height=?, "
                      "Weight=?, SkinTone=?, Gender=?, Position=?, LineRole=? WHERE PlayerID=? AND COALESCE(IsCustom,0)=1;",
                      {player.name, player.jersey, std::to_string(player.age), NationalityCode(player.nationality),
                       OneLetter(player.hand), player.height, player.weight, SkinToneValue(skinTone),
                       OneLetter(gender), SkaterPosition(player.archetype), LineRoleValue(player.role),
                       playerId})) {
        return false;
    }
    // The order follows the statement: archetype, the ratings, then the id last for the WHERE
    // clause.
    std::vector<SqlValue> values{static_cast<int>(player.archetype)};
    for (int i = 0; i < SkaterRatings::kCount; ++i) values.emplace_back(player.ratings[i]);
    values.emplace_back(playerId);
    // This statement does not test IsCustom itself; it relies on the check at the top. If it
    // fails, the Players change above is rolled back with it.
    if (!db.execBound("UPDATE PlayerAttributes SET Archetype=?, Speed=?, Acceleration=?, Agility=?, Endurance=?, "
                      "Offense=?, Passing=?, PuckControl=?, ShotPower=?, ShotAccuracy=?, Checking=?, Strength=?, "
                      "Aggression=?, Defense=?, StickChecking=? WHERE PlayerID=?;",
                      values)) {
        return false;
    }
    return transaction.commit();
}

bool RosterRepository::UpdateCustomGoalie(Database& db, int playerId, const Goalie& goalie, int skinTone,
                                          char gender) {
    if (!IsCustomPlayer(db, playerId)) return false;
    // An UPDATE that matches no row still reports success, so without this test a skater's id
    // would have his Players row changed while no ratings were saved.
    if (!HasAttributesIn(db, "GoalieAttributes", playerId)) return false;
    EnsureSchema(db);
    DbTransaction transaction(db);
    if (!transaction.active()) return false;
    // Position and LineRole are left out: a goalie stays "G" and keeps no line place.
    if (!db.execBound("UPDATE Players SET PlayerName=?, Jersey=?, DateOfBirth=?, Country=?, Hand=?, Height=?, "
                      "Weight=?, SkinTone=?, Gender=? WHERE PlayerID=? AND COALESCE(IsCustom,0)=1;",
                      {goalie.name, goalie.jersey, std::to_string(goalie.age), NationalityCode(goalie.nationality),
                       OneLetter(goalie.hand), goalie.height, goalie.weight, SkinToneValue(skinTone),
                       OneLetter(gender), playerId})) {
        return false;
    }
    // Five ratings in column order, then the id for the WHERE clause.
    std::vector<SqlValue> values;
    for (int i = 0; i < GoalieRatings::kCount; ++i) values.emplace_back(goalie.ratings[i]);
    values.emplace_back(playerId);
    if (!db.execBound("UPDATE GoalieAttributes SET Reflexes=?, Positioning=?, Glove=?, ReboundControl=?, Angles=? "
                      "WHERE PlayerID=?;",
                      values)) {
        return false;
    }
    return transaction.commit();
}

bool RosterRepository::DeleteCustomPlayer(Database& db, int playerId) {
    // TeamRosters is neither read nor changed by the delete; whether a club holds the player is a
    // separate question for OnAnyClubRoster.
    if (!IsCustomPlayer(db, playerId)) return false;
    EnsureSchema(db);
    DbTransaction transaction(db);
    if (!transaction.active()) return false;
    // Players goes last: the first two look the player up there.
    const char* const statements[] = {
        "DELETE FROM PlayerAttributes WHERE PlayerID=? AND PlayerID IN "
        "(SELECT PlayerID FROM Players WHERE COALESCE(IsCustom,0)=1);",
        "DELETE FROM GoalieAttributes WHERE PlayerID=? AND PlayerID IN "
        "(SELECT PlayerID FROM Players WHERE COALESCE(IsCustom,0)=1);",
        "DELETE FROM Players WHERE PlayerID=? AND PlayerID IN "
        "(SELECT PlayerID FROM Players WHERE COALESCE(IsCustom,0)=1);",
    };
    // Both attribute tables are tried without asking which kind of player it is. A DELETE that
    // finds no row succeeds, so the table that does not hold him is no failure.
    for (const char* statement : statements) {
        if (!db.execBound(statement, {playerId})) return false;  // the transaction rolls back
    }
    return transaction.commit();
}

std::set<int> RosterRepository::AuthoredPlayerIds(Database& db) {
    std::set<int> ids;
    for (const DbRow& row : db.query("SELECT PlayerID FROM Players WHERE COALESCE(IsCustom, 0) = 1;")) {
        std::int32_t id = 0;
        // A cell that does not parse is skipped, so no fallback id can enter the set.
        if (!row.empty() && ParseCellInt(row[0], id)) ids.insert(id);
    }
    return ids;
}

// The map is keyed by player key and name together, so two players who share only one of them keep
// separate tones.
std::map<std::pair<std::uint64_t, std::string>, int> RosterRepository::AuthoredSkinToneMap(Database& db) {
    std::map<std::pair<std::uint64_t, std::string>, int> tones;
    const DbRows rows =
        db.query("SELECT PlayerKey, PlayerName, COALESCE(SkinTone, -1) FROM Players WHERE COALESCE(IsCustom, 0) = 1;");
    for (const DbRow& row : rows) {
        if (row.size() < 3) continue;
        std::int32_t tone = -1;
        // Only tones 0 to 5 enter the map. A NULL tone arrives as -1 and is left out, so a missing
        // entry means that no usable tone is stored.
        if (!ParseCellInt(row[2], tone) || tone < 0 || tone > 5) continue;
        // If two rows share both key and name, the one read later replaces the earlier tone.
        tones[{CellKey(row[0], "Players.PlayerKey"), row[1]}] = tone;
    }
    return tones;
}
