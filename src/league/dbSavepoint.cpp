// Savepoint scope: rollback on every path that does not release.
#include "league/dbSavepoint.h"

DbSavepoint::DbSavepoint(Database& db, const char* name) : db_(db), name_(name) {
    active_ = db_.exec("SAVEPOINT " + name_ + ";");
}

DbSavepoint::~DbSavepoint() {
    if (active_) rollback();
}

bool DbSavepoint::release() {
    if (!active_) return false;
    if (db_.exec("RELEASE " + name_ + ";")) {
        active_ = false;
        return true;
    }
    rollback();
    return false;
}

void DbSavepoint::rollback() {
    if (!active_) return;
    active_ = false;
    // ROLLBACK TO keeps the savepoint open; the RELEASE after it ends it with
    // nothing left to write.
    db_.exec("ROLLBACK TO " + name_ + ";");
    if (!db_.exec("RELEASE " + name_ + ";")) db_.exec("ROLLBACK;");
}
