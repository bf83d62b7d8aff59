// Strict number parsing for database cells, with one log line per bad cell.
#include "league/dbCells.h"

#include <charconv>

#include "engine/logger.h"

namespace {

template <typename T>
bool ParseWhole(std::string_view text, T& out) {
    if (text.empty()) return false;
    std::size_t digitsFrom = text.front() == '-' ? 1 : 0;
    if (digitsFrom == text.size()) return false;
    for (std::size_t i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

void ReportBadCell(const std::string& cell, const char* what) {
    static norvik::Logger logger;
    // Cut a long cell: the line names the problem, it is no dump of the file.
    const std::string shown = cell.size() > 40 ? cell.substr(0, 40) + "..." : cell;
    logger.Err(std::string("ROSTER: ") + what + " holds '" + shown + "', not a number; using the default");
}

}  // namespace

bool ParseCellInt(std::string_view text, std::int32_t& out) { return ParseWhole(text, out); }

bool ParseCellInt64(std::string_view text, std::int64_t& out) { return ParseWhole(text, out); }

bool ParseCellUInt64(std::string_view text, std::uint64_t& out) {
    if (!text.empty() && text.front() == '-') return false;
    return ParseWhole(text, out);
}

std::int32_t CellInt(const std::string& cell, std::int32_t fallback, const char* what) {
    if (cell.empty()) return fallback;
    std::int32_t value = 0;
    if (ParseCellInt(cell, value)) return value;
    ReportBadCell(cell, what);
    return fallback;
}

std::uint64_t CellKey(const std::string& cell, const char* what) {
    if (cell.empty()) return 0;
    std::int64_t value = 0;
    if (ParseCellInt64(cell, value)) return static_cast<std::uint64_t>(value);
    ReportBadCell(cell, what);
    return 0;
}
