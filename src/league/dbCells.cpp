// Database cells read as numbers through the one strict parser, with one log
// line per bad cell.
#include "league/dbCells.h"

#include "engine/logger.h"
#include "engine/strictNumber.h"

namespace {

void ReportBadCell(const std::string& cell, const char* what) {
    static norvik::Logger logger;
    // Cut a long cell: the line names the problem, it is no dump of the file.
    const std::string shown = cell.size() > 40 ? cell.substr(0, 40) + "..." : cell;
    logger.Err(std::string("ROSTER: ") + what + " holds '" + shown + "', not a number; using the default");
}

}  // namespace

bool ParseCellInt(std::string_view text, std::int32_t& out) { return norvik::ParseStrictInt32(text, out); }

bool ParseCellInt64(std::string_view text, std::int64_t& out) { return norvik::ParseStrictInt64(text, out); }

bool ParseCellUInt64(std::string_view text, std::uint64_t& out) { return norvik::ParseStrictUint64(text, out); }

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
