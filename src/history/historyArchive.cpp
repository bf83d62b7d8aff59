// Opening the history archive and the cell and column helpers its
// repositories share.
#include "history/historyArchive.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/paths.h"

const char* const kHistoryDbPath = kHistoryDbPathValue;

bool OpenHistoryArchive(Database& db) {
    db.close();
    const std::string path = ResolveDbPath(kHistoryDbPath);
    if (path.empty()) return false;
    // A fresh install has no data/custom/ yet, and SQLite makes the file but
    // not its folder. Preparing the same relative path under the same base
    // creates the folders on the way.
    PrepareWritablePath(kHistoryDbPath);
    return db.open(path);
}

bool MigrateColumns(Database& db, const std::string& table, const AddedColumn* first, std::size_t count) {
    const DbRows info = db.query("PRAGMA table_info(" + table + ");");
    bool ok = true;
    for (std::size_t i = 0; i < count; ++i) {
        const AddedColumn& column = first[i];
        bool present = false;
        for (const DbRow& row : info) {
            if (row.size() >= 2 && row[1] == column.name) {
                present = true;
                break;
            }
        }
        if (present) continue;
        if (!db.exec("ALTER TABLE " + table + " ADD COLUMN " + column.name + " " + column.definition + ";")) ok = false;
    }
    return ok;
}

std::string Q(const std::string& text) { return SqlQuote(text); }

std::string Cell(const DbRow& row, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= row.size()) return {};
    return row[static_cast<std::size_t>(index)];
}

namespace history {

int64_t LeadingInt64(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // The magnitude may reach one past the largest positive value, for the
    // most negative number; anything beyond stops at the end of the range.
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1u : 0u);
    uint64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        if (magnitude > (limit - digit) / 10) {
            magnitude = limit;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) return static_cast<int64_t>(magnitude);
    if (magnitude == 0) return 0;
    return -static_cast<int64_t>(magnitude - 1) - 1;
}

int32_t LeadingInt32(std::string_view text) {
    const int64_t value = LeadingInt64(text);
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

namespace {

template <typename T>
T LeadingReal(std::string_view text) {
    T value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return 0;
    return value;
}

}  // namespace

float LeadingFloat(std::string_view text) { return LeadingReal<float>(text); }

double LeadingDouble(std::string_view text) { return LeadingReal<double>(text); }

int64_t TruncateSeconds(float value) {
    if (!std::isfinite(value)) return 0;
    const double truncated = std::trunc(static_cast<double>(value));
    // 2^63 is exact as a double; anything at or past it stops at the end.
    if (truncated >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (truncated <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(truncated);
}

double SixDecimals(double value) {
    if (!std::isfinite(value)) return 0.0;
    // Fixed notation with six digits is exactly what "%f" prints, without the
    // locale's decimal point; reading it back gives the stored REAL.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    if (written.ec != std::errc()) return value;
    double rounded = 0.0;
    const auto read = std::from_chars(text, written.ptr, rounded);
    return read.ec == std::errc() ? rounded : value;
}

std::string SignedKeyText(uint64_t key) { return std::to_string(static_cast<int64_t>(key)); }

std::vector<KeyClause> KeyClauses(const std::vector<uint64_t>* keys) {
    if (keys == nullptr) return {KeyClause{}};
    std::vector<KeyClause> clauses;
    for (size_t at = 0; at < keys->size(); at += kKeysPerClause) {
        KeyClause clause;
        clause.sql = " AND PlayerKey IN (";
        const size_t end = std::min(keys->size(), at + kKeysPerClause);
        for (size_t i = at; i < end; ++i) {
            clause.sql += i == at ? "?" : ", ?";
            clause.values.emplace_back((*keys)[i]);
        }
        clause.sql += ")";
        clauses.push_back(std::move(clause));
    }
    return clauses;
}

bool TableExists(Database& db, const std::string& table) {
    return !db.query("PRAGMA table_info(" + table + ");").empty();
}

}  // namespace history
