// The roster store's work over one open connection: the schema and version
// checks run once, the statements are compiled once and reused, and the
// names already stored are read once. Loading a whole league world through
// one session costs one transaction instead of one per club.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "league/database.h"
#include "league/rosterRepository.h"

class RosterSession {
public:
    // The Database must stay open for the session's whole life.
    explicit RosterSession(Database& db);
    ~RosterSession();  // commits a batch still open
    RosterSession(const RosterSession&) = delete;
    RosterSession& operator=(const RosterSession&) = delete;

    // Brackets a batch of loads in one transaction (after the schema and
    // version checks, which cannot run inside one). Each club's writes still
    // roll back on their own when they fail. EndBatch commits; a failed
    // commit is rolled back and reported.
    void BeginBatch();
    bool EndBatch();

    // These three expect the schema to exist already (LoadRoster and
    // BeginBatch make sure of it).
    bool HasRoster(const std::string& clubId);
    Roster ReadRoster(const std::string& clubId);
    // False when the roster could not be stored (nothing of it is kept).
    // When it was, `stored` (if given) receives the roster a read of the
    // club would now give.
    bool SeedRoster(const std::string& clubId, PlayerNameSet* namesInUse, Roster* stored = nullptr);
    // Run the schema and generator-version checks on first use.
    Roster LoadRoster(const std::string& clubId);
    Roster LoadInternationalRoster(const std::string& clubId);

    // Clubs that were given a roster generated in memory because the store
    // could not give a usable one.
    int FallbackCount() const { return fallbacks_; }
    // Clubs whose generated players could not be stored.
    int WriteFailureCount() const { return writeFailures_; }

private:
    struct Statement {
        std::string sql;
        DbStatement compiled;
        bool tried = false;
    };

    void EnsureReady();
    DbStatement& Use(Statement& statement);
    PlayerNameSet& StoredNames();
    // An insert of `rows` rows into one table, compiled once per size.
    DbStatement& RowsInsert(const char* head, int columns, int rows);
    int HighestPlayerId();
    // Inserts the Players rows; the id of the first, the others following
    // it, or -1 when they could not be written with such ids.
    int InsertPlayerRows(const std::vector<SqlValue>& values, int count);
    bool StorePlaces(const std::string& clubId, const Roster& generated, const std::vector<RosterSlot>& slots,
                     std::set<int>* jerseysInUse, Roster* stored);
    std::vector<RosterSlot> UnstoredEmptySlots(const std::string& clubId, const Roster& read);
    Roster Fallback(const std::string& clubId, const char* why);
    void ReportWriteFailure(const std::string& clubId, const char* what);

    Database& db_;
    bool ready_ = false;
    bool inBatch_ = false;
    int fallbacks_ = 0;
    int writeFailures_ = 0;
    std::optional<PlayerNameSet> storedNames_;
    std::string previousCacheSize_;  // the connection's own, restored after a batch

    Statement countRoster_;
    Statement countSlot_;
    Statement readSkaters_;
    Statement readGoalies_;
    Statement clubJerseys_;
    Statement highestPlayerId_;
    Statement playerIdsBetween_;
    std::map<std::pair<const char*, int>, DbStatement> rowsInserts_;
    Statement intlSkaters_[2];  // [women]
    Statement intlGoalies_[2];
};
