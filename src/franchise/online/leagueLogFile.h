// The online league's log: every committed event in memory and, one line
// pair per commit, in the slot's log file (the one file the game appends to
// instead of rewriting); reading it back when a league resumes, and the
// trade offers the log still holds open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/online/leagueEvent.h"

struct LeagueLog {
    std::vector<LeagueEvent> events;  // event i has seq i
    int64_t committed = -1;           // seq of the last event known committed; -1 when the file named none
};

namespace league {

// A log larger than this is not one a league of ours wrote.
inline constexpr uint64_t kMaxLeagueLogBytes = 64ull * 1024 * 1024;

// Appends the event's line and "committed=<seq + 1>" to the slot's log,
// flushed to the disk. False when the file does not open or a write, the
// flush or the sync fails; what was written before the failure stays.
bool AppendLogEvent(const LeagueEvent& event, int slot);

// Replaces the log's events and committed index on success. False for a
// missing or oversized file, a line that does not decode, a gap or repeat in
// the sequence numbers, or a committed value past the last event; the events
// are then left as they were.
bool ReadLogFile(const std::string& path, LeagueLog& log);

// Whether two offers are the same deal: both clubs and both asset lists,
// asset by asset. The offer's year and day do not count.
bool SameTradeOffer(const TradeProposal& a, const TradeProposal& b);

// The offers to the club that no later acceptance has consumed, oldest first.
std::vector<TradeProposal> PendingTradesFor(const std::vector<LeagueEvent>& events, const std::string& club);
std::vector<TradeProposal> PendingTradesFor(const LeagueLog& log, const std::string& club);

// What a resumed host takes from its slot's log.
struct ResumedLog {
    std::vector<LeagueEvent> events;
    int committedIndex = -1;
    int lastAdvancedDay = -1;
    bool lastDayUnknown = false;
    // The file could not be read and could not be moved aside either: the
    // host must not append to it.
    bool appendBlocked = false;
};

// Reads the slot's log. A log that does not read is renamed to its path +
// ".bad" (replacing an older one), so the league starts a fresh log rather
// than appending to a damaged one, with an error line for each step.
ResumedLog ResumeLeagueLog(int slot);

}  // namespace league
