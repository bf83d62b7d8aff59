// SQLite connection wrapper and the choice between the shipped and the user's
// copy of the authored database.
#include "league/database.h"

#include "engine/atomicFile.h"
#include "engine/basePaths.h"
#include "engine/paths.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace {

DbRows CollectRows(sqlite3_stmt* stmt) {
    DbRows rows;
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        DbRow row;
        row.reserve(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i) {
            const unsigned char* text = sqlite3_column_text(stmt, i);
            if (text == nullptr) {
                row.emplace_back();
            } else {
                // Length from SQLite, so text holding a zero byte survives whole.
                const int bytes = sqlite3_column_bytes(stmt, i);
                row.emplace_back(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes));
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool BindValue(sqlite3_stmt* stmt, int index, const SqlValue& value) {
    switch (value.kind()) {
        case SqlValue::Kind::Null:
            return sqlite3_bind_null(stmt, index) == SQLITE_OK;
        case SqlValue::Kind::Integer:
            return sqlite3_bind_int64(stmt, index, value.integer()) == SQLITE_OK;
        case SqlValue::Kind::Real:
            return sqlite3_bind_double(stmt, index, value.real()) == SQLITE_OK;
        case SqlValue::Kind::Text:
            return sqlite3_bind_text(stmt, index, value.text().data(), static_cast<int>(value.text().size()),
                                     SQLITE_TRANSIENT) == SQLITE_OK;
    }
    return false;
}

}  // namespace

// ---- DbStatement ----------------------------------------------------------

DbStatement::~DbStatement() {
    if (stmt_ != nullptr) sqlite3_finalize(stmt_);
}

DbStatement::DbStatement(DbStatement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }

DbStatement& DbStatement::operator=(DbStatement&& other) noexcept {
    if (this != &other) {
        if (stmt_ != nullptr) sqlite3_finalize(stmt_);
        stmt_ = other.stmt_;
        other.stmt_ = nullptr;
    }
    return *this;
}

bool DbStatement::bindAll(const std::vector<SqlValue>& values) {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    // A count mismatch is a caller's mistake that would silently bind NULLs.
    if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(stmt_)) return false;
    for (size_t i = 0; i < values.size(); ++i) {
        if (!BindValue(stmt_, static_cast<int>(i) + 1, values[i])) return false;
    }
    return true;
}

bool DbStatement::run(const std::vector<SqlValue>& values) {
    if (stmt_ == nullptr || !bindAll(values)) return false;
    int rc = sqlite3_step(stmt_);
    while (rc == SQLITE_ROW) rc = sqlite3_step(stmt_);
    const bool ok = rc == SQLITE_DONE;
    sqlite3_reset(stmt_);
    return ok;
}

DbRows DbStatement::rows(const std::vector<SqlValue>& values) {
    if (stmt_ == nullptr || !bindAll(values)) return {};
    DbRows rows = CollectRows(stmt_);
    sqlite3_reset(stmt_);
    return rows;
}

// ---- Database ---------------------------------------------------------------

Database::~Database() { close(); }

bool Database::open(const std::string& path) {
    close();
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open(path.c_str(), &handle);
    if (rc != SQLITE_OK) {
        // SQLite may hand back a handle even on failure; it must be released.
        if (handle != nullptr) sqlite3_close(handle);
        return false;
    }
    handle_ = handle;
    path_ = path;
    return true;
}

void Database::close() {
    if (handle_ != nullptr) {
        // close_v2 defers the close if a statement is still alive instead of
        // failing and leaking the connection.
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
    }
    path_.clear();
}

bool Database::exec(const std::string& sql) {
    if (handle_ == nullptr) return false;
    char* error = nullptr;
    const int rc = sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, &error);
    if (error != nullptr) sqlite3_free(error);
    return rc == SQLITE_OK;
}

DbRows Database::query(const std::string& sql) {
    if (handle_ == nullptr) return {};
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK || stmt == nullptr) {
        if (stmt != nullptr) sqlite3_finalize(stmt);
        return {};
    }
    DbRows rows = CollectRows(stmt);
    sqlite3_finalize(stmt);
    return rows;
}

bool Database::execBound(const std::string& sql, const std::vector<SqlValue>& values) {
    DbStatement stmt = prepare(sql);
    return stmt.run(values);
}

DbRows Database::queryBound(const std::string& sql, const std::vector<SqlValue>& values) {
    DbStatement stmt = prepare(sql);
    return stmt.rows(values);
}

DbStatement Database::prepare(const std::string& sql) {
    if (handle_ == nullptr) return DbStatement();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK || stmt == nullptr) {
        if (stmt != nullptr) sqlite3_finalize(stmt);
        return DbStatement();
    }
    return DbStatement(stmt);
}

std::int64_t Database::lastInsertRowId() const {
    return handle_ != nullptr ? sqlite3_last_insert_rowid(handle_) : 0;
}

int Database::changes() const { return handle_ != nullptr ? sqlite3_changes(handle_) : 0; }

bool Database::inTransaction() const { return handle_ != nullptr && sqlite3_get_autocommit(handle_) == 0; }

namespace {

constexpr const char* kSavepoint = "SAVEPOINT db_transaction;";
constexpr const char* kRelease = "RELEASE db_transaction;";
constexpr const char* kRollbackToSavepoint = "ROLLBACK TO db_transaction; RELEASE db_transaction;";

}  // namespace

DbTransaction::DbTransaction(Database& db, bool open)
    : db_(db), nested_(open && db.inTransaction()), active_(open && (nested_ ? db.exec(kSavepoint) : db.begin())) {}

DbTransaction::~DbTransaction() {
    if (!active_) return;
    if (nested_) {
        db_.exec(kRollbackToSavepoint);
    } else {
        db_.rollback();
    }
}

bool DbTransaction::commit() {
    if (!active_) return false;
    active_ = false;
    if (nested_) {
        if (db_.exec(kRelease)) return true;
        db_.exec(kRollbackToSavepoint);
        return false;
    }
    if (db_.commit()) return true;
    db_.rollback();
    return false;
}

std::string SqlQuote(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('\'');
    for (char c : text) {
        if (c == '\'') out.push_back('\'');
        out.push_back(c);
    }
    out.push_back('\'');
    return out;
}

// ---- Database files ---------------------------------------------------------

bool FileIsPresent(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status)) return false;
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size > 0;
}

std::string ResolveDbPath(const std::string& path) { return JoinUnderBase(WritableBaseRef(), path); }

std::string ResolvePreferredDbPath() {
    const std::string custom = ResolveDbPath(kCustomDbPath);
    if (FileIsPresent(custom)) return custom;
    return ResolveDbPath(kShippedDbPath);
}

bool AuthoredStoreWouldFork() { return !FileIsPresent(ResolveDbPath(kCustomDbPath)); }

void EnsureLeagueDatabaseFolder() {
    // The user's copy lives in a folder that exists by the time it is made;
    // only the shipped database's folder can be missing on a fresh install.
    if (AuthoredStoreWouldFork()) PrepareWritablePath(kShippedDbPath);
}

std::string EnsureAuthoredDbPath() {
    const std::string target = ResolveDbPath(kCustomDbPath);
    if (FileIsPresent(target)) return target;
    if (target.empty()) return {};
    const std::string source = ResolveDbPath(kShippedDbPath);
    if (source.empty() || !FileIsPresent(source)) return target;

    std::error_code ec;
    const auto status = std::filesystem::status(target, ec);
    // Something that is not a file (a folder, a device) stands in the way:
    // nothing is copied over it, and the caller's open then fails.
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return target;
    // The copy goes only into an existing folder.
    const auto folder = std::filesystem::path(target).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) return target;

    // A shipped file that cannot be read counts as a failed copy, not as "no
    // copy made": handing back the target would let the caller open a new,
    // empty database there, which would then be preferred over the shipped
    // world for good.
    if (!norvik::CopyFileAtomically(source, target) || !FileIsPresent(target)) {
        std::filesystem::remove(target, ec);
        return {};
    }
    return target;
}
