// One SQLite connection, the database files of the league world and the rules
// that pick which copy of the authored database the game reads.
//
// A Database lives only for one operation: declare it locally, open the path,
// run the statements, let it close. Failures are reported by results only
// (false, empty lists); nothing here writes a log line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One row of a query result: every column as text, NULL read as "".
using DbRow = std::vector<std::string>;
using DbRows = std::vector<DbRow>;

// A value bound to a "?" placeholder. Text from outside the program's own
// constants always travels this way, never spliced into SQL text.
class SqlValue {
public:
    enum class Kind { Null, Integer, Real, Text };

    SqlValue() = default;  // NULL
    SqlValue(std::nullptr_t) {}
    SqlValue(int v) : kind_(Kind::Integer), integer_(v) {}
    SqlValue(long v) : kind_(Kind::Integer), integer_(v) {}
    SqlValue(long long v) : kind_(Kind::Integer), integer_(v) {}
    SqlValue(unsigned v) : kind_(Kind::Integer), integer_(v) {}
    // Player keys use all 64 bits; they are stored as the same bit pattern.
    SqlValue(unsigned long v) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(v)) {}
    SqlValue(unsigned long long v) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(v)) {}
    SqlValue(double v) : kind_(Kind::Real), real_(v) {}
    SqlValue(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}
    SqlValue(const char* v) : kind_(v ? Kind::Text : Kind::Null), text_(v ? v : "") {}

    Kind kind() const { return kind_; }
    std::int64_t integer() const { return integer_; }
    double real() const { return real_; }
    const std::string& text() const { return text_; }

private:
    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;
    double real_ = 0.0;
    std::string text_;
};

// A compiled statement of an open Database, for running one statement many
// times (batch inserts). It must not outlive the Database that made it.
class DbStatement {
public:
    DbStatement() = default;
    ~DbStatement();
    DbStatement(DbStatement&& other) noexcept;
    DbStatement& operator=(DbStatement&& other) noexcept;
    DbStatement(const DbStatement&) = delete;
    DbStatement& operator=(const DbStatement&) = delete;

    // False when preparing failed; every other call is then harmless.
    bool ok() const { return stmt_ != nullptr; }

    // Resets the statement, binds the values to placeholders 1..n and steps
    // it to the end. True only when every bind and step succeeded.
    bool run(const std::vector<SqlValue>& values);
    // Resets, binds and collects every row (NULL as ""). An error part-way
    // gives the rows read before it.
    DbRows rows(const std::vector<SqlValue>& values);

private:
    friend class Database;
    explicit DbStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    bool bindAll(const std::vector<SqlValue>& values);

    sqlite3_stmt* stmt_ = nullptr;
};

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    Database(Database&&) = delete;
    Database& operator=(Database&&) = delete;

    // Closes any open connection first, then opens (creating when missing)
    // the file read-write. False leaves the object closed.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    // The path of the last successful open; empty while closed.
    const std::string& path() const { return path_; }

    // Runs every statement of the text. True only when SQLite reports success.
    bool exec(const std::string& sql);
    // Runs the first statement of the text and returns all its rows as text.
    // Empty when closed or when the statement does not compile; an error in
    // the middle of the result gives the rows read before it.
    DbRows query(const std::string& sql);

    // The same two with "?" placeholders bound to values, one statement only.
    bool execBound(const std::string& sql, const std::vector<SqlValue>& values);
    DbRows queryBound(const std::string& sql, const std::vector<SqlValue>& values);

    // Compiles one statement for repeated use; check ok() on the result.
    DbStatement prepare(const std::string& sql);

    // Transaction brackets; each returns whether SQLite accepted it.
    bool begin() { return exec("BEGIN;"); }
    bool commit() { return exec("COMMIT;"); }
    bool rollback() { return exec("ROLLBACK;"); }
    // Whether a transaction is open on this connection.
    bool inTransaction() const;

    // Row id of the last successful insert of this connection (0 if none).
    std::int64_t lastInsertRowId() const;
    // Rows changed by the last insert, update or delete.
    int changes() const;

private:
    sqlite3* handle_ = nullptr;
    std::string path_;
};

// A transaction that rolls back unless committed: a failed step part-way
// through a change leaves the database as it was. Opened inside another
// transaction of the connection it is a savepoint of that one: its commit
// keeps its changes for the outer commit, its rollback undoes only its own,
// so a writer that brackets its rows can also be one of several writers in
// a caller's single transaction.
class DbTransaction {
public:
    explicit DbTransaction(Database& db) : DbTransaction(db, true) {}
    // Opens one only when `open` is set; otherwise stands for nothing.
    DbTransaction(Database& db, bool open);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    // False when BEGIN failed; nothing then needs undoing.
    bool active() const { return active_; }
    // Commits; on failure rolls back. True only when the commit succeeded.
    bool commit();

private:
    Database& db_;
    bool nested_;
    bool active_;
};

// The text as an SQL string literal: quotes around it, inner quotes doubled.
// Only for the program's own constants; outside text goes through SqlValue.
std::string SqlQuote(const std::string& text);

// The authored database that ships with the program, and the user's copy,
// made on the first custom-player save and preferred from then on. Both are
// relative to the writable base and pass through ResolveDbPath.
inline constexpr const char* kShippedDbPath = "./data/db/qel.db";
inline constexpr const char* kCustomDbPath = "./data/custom/qel.db";

// True when the path names a regular file of more than zero bytes. Every
// problem (missing, no access, a folder) reads as absent.
bool FileIsPresent(const std::string& path);

// The path under the writable base, joined as every other path is
// (JoinUnderBase): unchanged when the base is empty or the path is absolute
// ('/' or '\' first, or ':' second); otherwise the base without trailing
// separators (while at least two characters long), "/", and the path with
// one leading "./" dropped.
std::string ResolveDbPath(const std::string& path);

// The resolved user's copy when it is present, else the resolved shipped
// database (which is not checked).
std::string ResolvePreferredDbPath();

// True while the user's copy is missing, empty or not a regular file, that
// is, when the next custom-player save would create it.
bool AuthoredStoreWouldFork();

// Makes sure the folder of the league database exists, so that the first
// roster load of a fresh install can create and fill the database instead of
// generating rosters in memory that are never kept.
void EnsureLeagueDatabaseFolder();

// The resolved path of the user's copy, copying the shipped database there
// first when the copy is not present. Empty text when a copy was attempted
// and failed (the caller must not open it). No folder is created.
std::string EnsureAuthoredDbPath();
