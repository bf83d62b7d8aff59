// The save lines of an international cup run inside a season ("scup") or a
// franchise ("fcup") text: the squads, ratings, group tables, cursors, seeds
// and knockout winners. Fixtures and the bracket are not stored; the reader
// rebuilds them at the end of the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "franchise/cupRun.h"

namespace season {

// At most this many nation lines of one block are read; more would make
// every load build a schedule that grows with their square.
inline constexpr size_t kMaxCupNationLines = 10;

// Appends the block under the prefix: the main line, one line per squad,
// per rating (by nation), per table row (A, then B) and per knockout winner.
// Callers write it only for a run with squads.
void WriteCupRun(std::string& out, const CupRun& run, const char* prefix);

// Reads one block line by line. A malformed line is skipped alone.
struct CupRunParser {
    bool seen = false;                 // the main line was read
    std::vector<std::string> winners;  // the win lines, in file order
    CupRun run;                        // the run being rebuilt
    int32_t nationLinesIgnored = 0;    // past the tenth, since the last main line

    // True when the line belongs to the block (even when its content is
    // refused); false for an unknown key, and for every line but the main one
    // until a main line was read.
    bool ParseKey(std::string_view prefix, std::string_view key, std::string_view value);
    // After the last line: fixtures regenerated, missing tables zeroed,
    // cursors clamped, the knockout seeded again and its winners replayed.
    void Finish();
};

}  // namespace season
