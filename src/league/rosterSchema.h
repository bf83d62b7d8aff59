// The player side of the league database file: its generator version, the
// library keys of custom players and the small reads the player writers
// share. The tables themselves come from RosterRepository::EnsureSchema.
//
// Tables (columns in order; none NOT NULL, UNIQUE or foreign-keyed):
//   Players (PlayerID INTEGER PRIMARY KEY AUTOINCREMENT, Jersey, PlayerName,
//            Position, DateOfBirth (age as text), Birthcity, State, Country,
//            Height, Weight, Hand, PlayerKey, IsCustom, SkinTone, Gender)
//   PlayerAttributes (PlayerID, Archetype, 14 skater ratings)
//   GoalieAttributes (PlayerID, 5 goalie ratings)
//   TeamRosters (TeamID, PlayerID, LineNo, Role, IsGoalie)
//   LibraryKeyMark (Highest)   RosterMeta (GenVersion)
// Generated rows (IsCustom 0 or NULL) are a cache of the roster generator
// and go whenever the generator version changes; custom rows (IsCustom 1)
// are the user's and are never deleted by upkeep.
#pragma once

#include <cstdint>
#include <string>

#include "league/database.h"

// Version of the roster generator whose output the generated rows hold.
inline constexpr int kRosterGeneratorVersion = 19;

// A library key has both top bits set and a serial (from 1) in the rest.
inline constexpr std::uint64_t kLibraryKeyBits = 0xC000000000000000ull;
inline constexpr std::uint64_t kLibraryKeySerialMask = 0x3FFFFFFFFFFFFFFFull;

inline constexpr bool IsLibraryKey(std::uint64_t key) { return (key & kLibraryKeyBits) == kLibraryKeyBits; }

// Where the copy taken before a generator-version wipe goes: the database
// path, ".pre-genv", the new version and ".bak".
std::string GenVersionSnapshotPath(const std::string& dbPath, int version);

// When the stored generator version differs from this build's, snapshots
// the file once per version (VACUUM INTO), then deletes every generated row
// and stores the new version, all in one transaction; a failed wipe rolls
// back and keeps the old version, so the next load tries again. Writes one
// "ROSTER: gen version ..." line to standard error when it acts.
void EnsureGenVersion(Database& db);
// True when EnsureGenVersion would snapshot stored rows before wiping them:
// the copy cannot be taken while a transaction is open on the connection.
bool GenVersionUpgradeSnapshots(Database& db);

// The PlayerID of the row just inserted on this connection; -1 when it
// cannot be read or does not fit.
int LastRowId(Database& db);

// A new library key. The mark is read and advanced in one transaction, so a
// serial is never handed out twice, even after deletes or failed saves.
// 0 (never a library key) when no key could be recorded.
std::uint64_t NextLibraryKey(Database& db);

// True when the attribute table ("PlayerAttributes" or "GoalieAttributes";
// any other name is refused) has a row for the PlayerID.
bool HasAttributesIn(Database& db, const std::string& table, int playerId);
