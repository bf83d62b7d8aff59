// Appending to, reading and resuming the league log, and the open offers.
#include "franchise/online/leagueLogFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "engine/logger.h"
#include "engine/paths.h"
#include "engine/wholeFile.h"
#include "franchise/save/saveText.h"
#include "league/leagueLog.h"

namespace league {

namespace {

// Writes league events to a slot's text log and rebuilds a host's state from it. Each append adds
// the encoded event, a newline and a commit line, then forces them to disk. Reading back splits
// the text into lines, insists on an unbroken run of sequence numbers from 0, and takes the commit
// point from the last commit line. Resuming builds on that read: it derives the last advanced day,
// or moves an unreadable log aside. Open trade offers are found by replaying the events in order.
constexpr std::string_view kCommittedKey = "committed=";
constexpr const char* kLogger = "OnlineLeagueLobbyState: ";

bool WriteAll(std::FILE* file, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

// The value after the last "committed=" up to the line end, minus one; -1
// when there is none or it does not read.
int64_t LastCommitted(std::string_view text) {
    const size_t at = text.rfind(kCommittedKey);
    if (at == std::string_view::npos) return -1;
    const size_t from = at + kCommittedKey.size();
    const size_t end = text.find('\n', from);
    std::string_view value = text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
    // A log with CR LF line ends leaves a CR on the value, which is dropped before parsing.
    if (!value.empty() && value.back() == '\r') value.remove_suffix(1);
    int64_t parsed = 0;
    if (!SeasonParseInt64(value, parsed)) return -1;
    // The file holds a count, the caller wants a sequence number: "committed=5" gives 4, and
    // "committed=0" gives -1, the same as no commit line.
    return parsed - 1;
}

}  // namespace

bool AppendLogEvent(const LeagueEvent& event, int slot) {
    const std::string path = PrepareWritablePath(LeagueLogPath(slot));
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) return false;
    std::string committed(kCommittedKey);
    // Widened to 64 bits before adding one, so the largest sequence number does not wrap to 0.
    // Event 4 writes "committed=5".
    AppendSaveUint(committed, uint64_t{event.seq} + 1);
    committed += '\n';
    // The event goes before its commit line, and the first failed write stops the rest, so a
    // commit line is not written after an event that failed.
    bool ok = WriteAll(file, EncodeEvent(event)) && WriteAll(file, "\n") && WriteAll(file, committed);
    // The log is the league's only record of what happened: the line must be
    // on the disk before the commit is sent to anybody.
    ok = std::fflush(file) == 0 && ok;
    // fflush only hands the bytes to the system; fsync asks it to put them on the disk, so the
    // order matters. The call stands left of && so that it runs, and the file still gets closed,
    // after an earlier failure.
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

bool ReadLogFile(const std::string& path, LeagueLog& log) {
    std::string text;
    if (!norvik::ReadWholeFile(ReadablePath(path), kMaxLeagueLogBytes, text)) return false;
    log.committed = LastCommitted(text);

    std::vector<LeagueEvent> events;
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        // Without a final newline, end is npos and the whole rest is the line, so a last line cut
        // short must still decode.
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // A log copied from a machine that ends its lines with CR LF reads the same.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.substr(0, kCommittedKey.size()) == kCommittedKey) continue;
        LeagueEvent event;
        // The sequence number must equal the count of events read so far: after events 0 and 1
        // only 2 is accepted, so a repeated 1 or a jump to 3 fails the whole read.
        if (!DecodeEvent(line, event) || event.seq != events.size()) return false;
        events.push_back(std::move(event));
    }
    // With three events, "committed=3" means index 2 and passes, while "committed=4" means index 3
    // and fails. Events past the commit point are accepted and kept.
    if (log.committed >= static_cast<int64_t>(events.size())) return false;
    log.events = std::move(events);
    return true;
}

bool SameTradeOffer(const TradeProposal& a, const TradeProposal& b) {
    return a.firstClub == b.firstClub && a.secondClub == b.secondClub && a.firstGives == b.firstGives &&
           a.secondGives == b.secondGives;
}

std::vector<TradeProposal> PendingTradesFor(const std::vector<LeagueEvent>& events, const std::string& club) {
    std::vector<TradeProposal> open;
    for (const LeagueEvent& e : events) {
        // Only the club that receives the offer counts; offers it made itself are passed over.
        if (e.trade.secondClub != club) continue;
        if (e.type == LeagueEvent::TradeProposed) {
            open.push_back(e.trade);
        } else if (e.type == LeagueEvent::TradeAccepted) {
            const auto it = std::find_if(open.begin(), open.end(),
                                         [&](const TradeProposal& offer) { return SameTradeOffer(offer, e.trade); });
            // One acceptance closes one offer, the oldest that matches, so a deal proposed twice
            // and accepted once stays open once. An acceptance with no match changes nothing.
            if (it != open.end()) open.erase(it);
        }
    }
    return open;
}

std::vector<TradeProposal> PendingTradesFor(const LeagueLog& log, const std::string& club) {
    // The commit point is not consulted here, so events past it count too.
    return PendingTradesFor(log.events, club);
}

ResumedLog ResumeLeagueLog(int slot) {
    ResumedLog resumed;
    const std::string path = LeagueLogPath(slot);
    LeagueLog log;
    if (!ReadLogFile(path, log)) {
        norvik::Logger logger;
        resumed.lastDayUnknown = true;
        logger.Err(std::string(kLogger) + "the league log could not be read; the last advanced day is UNKNOWN");
        const std::string damaged = ReadablePath(path);
        // A missing file also fails to read; this test keeps it from being renamed, and the league
        // then starts with no log.
        if (FileOpensForReading(damaged)) {
            const std::string aside = damaged + ".bad";
            std::error_code ec;
            std::filesystem::rename(damaged, aside, ec);
            if (ec) {
                resumed.appendBlocked = true;
                logger.Err(std::string(kLogger) + "the unreadable league log could not be moved to " + aside + " (" +
                           ec.message() + "); nothing more is committed");
            } else {
                logger.Err(std::string(kLogger) + "the unreadable league log was moved to " + aside +
                           "; a fresh log starts");
            }
        }
        return resumed;
    }
    const int64_t committed = std::clamp<int64_t>(log.committed, -1, std::numeric_limits<int>::max());
    resumed.committedIndex = static_cast<int>(committed);
    for (const LeagueEvent& e : log.events) {
        if (e.type != LeagueEvent::DayAdvanced && e.type != LeagueEvent::DayForced) continue;
        // Days past the commit point do not count. With no commit point (-1) there is nothing to
        // compare with, so every day event counts.
        if (committed >= 0 && int64_t{e.seq} > committed) continue;
        resumed.lastAdvancedDay = std::max(resumed.lastAdvancedDay, e.day);
    }
    // Also true for a log that reads well but holds no day event that counts.
    resumed.lastDayUnknown = resumed.lastAdvancedDay == -1;
    resumed.events = std::move(log.events);
    return resumed;
}

}  // namespace league
