// The player store of the league database: reading a club's stored roster,
// seeding and completing it with generated players, the custom players the
// user makes, and the national-team roster picked from a nation's players.
//
// Every operation works on the caller's open Database and keeps nothing
// between calls. Outside text (club ids, names) always travels as bound
// values. Failures read as "no rows": a club whose roster cannot be read or
// written still gets a generated roster (logged), never a crash.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "league/database.h"
#include "league/roster.h"

// The names a seeded roster keeps apart from: full display names.
using PlayerNameSet = std::set<std::string>;

// One place of a club's roster. Skaters: line 0..3 with role 0..2, or pair
// 0..2 with role 3..4; goalies: line 0 (starter) or 1, role 0.
struct RosterSlot {
    int line = 0;
    int role = 0;
    bool goalie = false;
};

// The 20 places in their fixed order: forward lines 0..3 (roles 0, 1, 2),
// pairs 0..2 (roles 3, 4), goalie 0, goalie 1.
const std::vector<RosterSlot>& RosterSlotOrder();

class RosterRepository {
public:
    RosterRepository() = delete;

    // One entry of the custom-player list.
    struct CustomPlayerRow {
        int id = -1;
        std::string name;
        int jersey = 0;
        int age = 0;
        bool goalie = false;
        int skinTone = -1;  // -1 when none was chosen

        bool operator==(const CustomPlayerRow&) const = default;
    };

    // Creates missing player tables, columns and indexes, each step guarded
    // and in its own transaction. Runs before every load and custom write.
    static void EnsureSchema(Database& db);

    // True when the club has at least one TeamRosters row.
    static bool HasRoster(Database& db, const std::string& clubId);
    // The club's stored roster; unusable or missing places stay empty, and
    // both goalie places are cleared unless both are filled.
    static Roster ReadRoster(Database& db, const std::string& clubId);
    // Generates and stores a whole roster for the club in one transaction.
    // Without a set of names, the names already stored are avoided.
    static void SeedRoster(Database& db, const std::string& clubId, PlayerNameSet* namesInUse);
    // The club's roster as the game plays it: seeded on the first load,
    // missing places generated and stored, and a roster generated in memory
    // (players numbered 1 upward, nothing stored) when the store is unusable.
    static Roster LoadRoster(Database& db, const std::string& clubId);
    // A national team ("intl_xxx" / "intlw_xxx") picked from the stored
    // players of that nation, weakened generated players filling the rest.
    static Roster LoadInternationalRoster(Database& db, const std::string& clubId);

    // PlayerIDs of the custom players.
    static std::set<int> AuthoredPlayerIds(Database& db);
    // Chosen skin tone (0..5) of each custom player by (key, name).
    static std::map<std::pair<std::uint64_t, std::string>, int> AuthoredSkinToneMap(Database& db);

    // Stores a new custom skater or goalie under a fresh library key, with no
    // roster place. Returns the new PlayerID, or -1 when nothing was stored.
    // Skin tone -1 means none chosen; gender is one letter (M or W).
    static int InsertCustomPlayer(Database& db, const Player& player, int skinTone, char gender);
    static int InsertCustomGoalie(Database& db, const Goalie& goalie, int skinTone, char gender);

    static bool IsCustomPlayer(Database& db, int playerId);
    // Whether any club's stored roster holds the player.
    static bool OnAnyClubRoster(Database& db, int playerId);
    // A custom player's library key; 0 when there is none.
    static std::uint64_t CustomPlayerKey(Database& db, int playerId);
    // Every custom player, by ascending PlayerID.
    static std::vector<CustomPlayerRow> ListCustomPlayers(Database& db);
    // Read one custom player back. The out-parameters get their defaults
    // (-1, 'M', 'F') first; false leaves the record untouched.
    static bool LoadCustomSkater(Database& db, int playerId, Player& player, int& skinTone, char& gender,
                                 char& position);
    static bool LoadCustomGoalie(Database& db, int playerId, Goalie& goalie, int& skinTone, char& gender);
    // Rewrite a custom player's identity and ratings in one transaction; its
    // PlayerID, key and kind stay. False changes nothing.
    static bool UpdateCustomSkater(Database& db, int playerId, const Player& player, int skinTone, char gender);
    static bool UpdateCustomGoalie(Database& db, int playerId, const Goalie& goalie, int skinTone, char gender);
    // Removes a custom player's rows in one transaction; its key serial is
    // never handed out again.
    static bool DeleteCustomPlayer(Database& db, int playerId);
};

// A jersey number for a player joining a club: the preferred number when it
// is above 0 and free, else the lowest free number 1..99, else (all taken)
// the preferred number.
int FreeNumber(const std::set<int>& inUse, int preferred);
