// Franchise-wide questions and the transaction log: where every player
// stands, the standings of a league's current season, recording a move, and
// filing a departure among the user club's alumni.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "franchise/franchiseRecords.h"
#include "franchise/standings.h"
#include "franchise/transaction.h"

struct Franchise;
struct SeasonStatTable;

struct PlayerStanding {
    int32_t age = 0;
    bool professional = false;  // the club plays in a top or farm league
    bool contracted = false;    // held by a contract at a professional club, or on loan
    std::string club;           // "" for a player found only in the free-agent pool
};

// Every player of the world by key: world clubs by id, then the user's club
// (a later club wins the age, flag and id; contracted sticks once true), then
// the pool's players not seen at a club, then loans mark `contracted`.
std::map<uint64_t, PlayerStanding> PlayerStandings(const Franchise& franchise);

// The table of a league's current season: the user's season for the user's
// league, else the world season of that code, else one shared empty table.
const Standings& StandingsForLeague(const Franchise& franchise, const std::string& league);

// The season statistics of a league, null when the franchise keeps none. The
// franchise stores its tables per league code; the user's own league is
// looked up there too (the season hub keeps its own table for the screens,
// so the rules that read the user's league find a table here only when the
// day's caller has stored one under that code).
const SeasonStatTable* SeasonStatsForLeague(const Franchise& franchise, const std::string& league);

// Appends one entry (trade id, contract id and notes left 0, 0 and empty);
// refuses, logging nothing, when the from and to clubs are equal.
bool RecordTransaction(Franchise& franchise, uint64_t playerKey, const std::string& name,
                       const std::string& position, const std::string& fromClub, const std::string& toClub,
                       TransactionType type, int32_t seasonYear, int32_t day);

// Files one departure; when a record of the same season, key and name exists
// nothing is added, and only a provisional "moved on" reason is replaced.
void FileAlumnus(Franchise& franchise, int32_t season, uint64_t key, const std::string& name,
                 const std::string& position, int32_t age, AlumniReason reason);

