// A write scope that nests: an SQLite savepoint which rolls back unless it is
// released. Inside a caller's transaction it undoes only its own changes; on
// its own it is the transaction, and its release is the commit.
#pragma once

#include <string>

#include "league/database.h"

class DbSavepoint {
public:
    // `name` is one of the program's own identifiers, never outside text.
    DbSavepoint(Database& db, const char* name);
    ~DbSavepoint();
    DbSavepoint(const DbSavepoint&) = delete;
    DbSavepoint& operator=(const DbSavepoint&) = delete;

    // False when the savepoint could not be opened; nothing then needs undoing.
    bool active() const { return active_; }
    // Keeps the changes. When the release fails (a failed commit, when this
    // savepoint is the outermost), everything since the savepoint is rolled
    // back and the result is false.
    bool release();
    // Undoes everything since the savepoint and ends it.
    void rollback();

private:
    Database& db_;
    std::string name_;
    bool active_ = false;
};
