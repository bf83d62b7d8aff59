// Fuzzes the online league host's message handler after one GM is seated:
// records of messages from three joiners on a small league, with the base
// transfer run after each. No input may crash it, seat more GMs than the
// league has room for, give a client two seats, queue more draft choices
// than seated clients, or make it send a message the transport cannot carry.
//
// Record control byte: bits 0-1 pick the sending client (1, 2 or 3; 0 is 1);
// bit 2 drops that client first (its disconnect), bit 3 prefixes a JOIN kind
// byte to the record's bytes, bit 4 a BASE RECEIPT kind byte. The first GM
// asked for the packed base, so its receipts reach the transfer.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/basePaths.h"
#include "engine/paths.h"
#include "franchise/franchise.h"
#include "franchise/online/leagueHostSession.h"
#include "league/leagueLog.h"
#include "netFuzzRecords.h"
#include "quietStdout.h"

namespace {

Franchise SmallLeague() {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "c0";
    f.startYear = 2031;
    f.season.league = "TOP_LEAGUE";
    for (const char* club : {"c0", "c1", "c2", "c3"}) f.season.alignment.teams.push_back({club, 0, 0});
    f.gmSeats.push_back({0, "host", "c0", false});
    return f;
}

// Every commit appends to the league log and every seat saves the league:
// those files go under a scratch base of the run's own, removed at exit. The
// working folder stays where it was: libFuzzer names its seeds and corpus
// folders relative to it and reads them after the first input has run.
bool UseScratchBase() {
    static std::string folder;
    char pattern[] = "/tmp/velmora-leagueHostChunkFuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return false;
    folder = pattern;
    WritableBaseRef() = folder;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzsupport::QuietStdout quiet;
    static const bool inScratch = UseScratchBase();
    (void)inScratch;
    static const Franchise base = SmallLeague();
    std::remove(PrepareWritablePath(league::LeagueLogPath(5)).c_str());
    Franchise franchise = base;
    league::LeagueHostSession host(&franchise, 5, false);
    std::set<int> connected = {1, 2, 3};
    host.connectedClients = [&connected] { return std::vector<int>(connected.begin(), connected.end()); };
    host.sendTo = [&connected](int id, const std::vector<uint8_t>& bytes) {
        netfuzz::Check(!bytes.empty() && bytes.size() <= league::kMaxEventMessageBytes);
        return connected.count(id) != 0;
    };
    host.linkRoom = [&connected](int id, int) { return connected.count(id) != 0; };
    host.sendLoose = [&connected](int id, const std::vector<uint8_t>& bytes) {
        netfuzz::Check(bytes.size() > 13 && bytes.size() <= 13 + league::kBasePieceBytes &&
                       bytes[0] == static_cast<uint8_t>(league::Message::BasePiece));
        return connected.count(id) != 0;
    };
    const std::vector<uint8_t> join = league::EncodeJoin("gm1");
    host.OnHostChunk(1, join.data(), static_cast<int>(join.size()));
    netfuzz::Check(host.clientClubs.size() == 1);

    netfuzz::Records records(data, size);
    netfuzz::Record r;
    std::vector<uint8_t> message;
    while (records.Next(r)) {
        const int client = (r.control & 3) == 0 ? 1 : (r.control & 3);
        if (r.control & 4) {
            connected.erase(client);
            host.OnClientDisconnected(client);
            connected.insert(client);
        }
        message.clear();
        if (r.control & 8) message.push_back(static_cast<uint8_t>(league::Message::Join));
        if (r.control & 16) message.push_back(static_cast<uint8_t>(league::Message::BaseReceipt));
        message.insert(message.end(), r.bytes, r.bytes + r.length);
        host.OnHostChunk(client, message.data(), static_cast<int>(message.size()));
        host.DrainSaveQueue();
        netfuzz::Check(franchise.gmSeats.size() <= base.season.alignment.teams.size());
        netfuzz::Check(host.clientClubs.size() <= 3);
        netfuzz::Check(host.draftChoices.size() <= host.clientClubs.size());
        netfuzz::Check(host.baseQueue.size() <= 3);
    }
    return 0;
}
