// Fuzzes the online league joiner's message handler after a WELCOME:
// records of host messages, with the whole base of a small league fed in
// when a record asks. No input may crash it, make it hold more than the
// queue limit or the base cap, or leave it in step without a replica.
//
// Record control byte: bit 0 feeds the small league's base (as BASE CHUNK
// messages) before the record; bit 1 prefixes an EVENT kind byte to the
// record's bytes, bit 2 a WELCOME for seat event 0 first; bit 3 feeds the
// base packed, as BASE PIECE messages, every other one first and then the
// rest; bit 4 prefixes a BASE PIECE kind byte to the record's bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/online/leagueBaseTransfer.h"
#include "franchise/online/leagueJoinerSession.h"
#include "franchise/save/franchiseFile.h"
#include "netFuzzRecords.h"
#include "quietStdout.h"

namespace {

std::string SmallBase() {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "c0";
    f.startYear = 2031;
    f.season.league = "TOP_LEAGUE";
    for (const char* club : {"c0", "c1", "c2", "c3"}) f.season.alignment.teams.push_back({club, 0, 0});
    f.gmSeats.push_back({0, "host", "c0", false});
    f.gmSeats.push_back({1, "gm1", "c1", false});
    return SerializeFranchise(f);
}

void Feed(league::LeagueJoinerSession& joiner, const std::vector<uint8_t>& bytes) {
    joiner.OnChunk(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzsupport::QuietStdout quiet;
    static const std::string base = SmallBase();
    static const league::BaseSender packed(base);
    league::LeagueJoinerSession joiner;
    joiner.gmName = "gm1";
    joiner.joinPhase = 1;
    joiner.sendHook = [](const std::vector<uint8_t>& bytes) {
        netfuzz::Check(bytes.size() == 5 && bytes[0] == static_cast<uint8_t>(league::Message::Ack));
        return true;
    };
    joiner.sendLooseHook = [](const std::vector<uint8_t>& bytes) {
        netfuzz::Check(bytes.size() >= 5 && bytes.size() <= 5 + league::kReceiptSpanPieces / 8 &&
                       bytes[0] == static_cast<uint8_t>(league::Message::BaseReceipt));
        return true;
    };
    const std::vector<uint8_t> welcome = league::EncodeWelcome(0, "TOP_LEAGUE", 1, "c1");
    Feed(joiner, welcome);
    netfuzz::Check(joiner.joinPhase == 2 && joiner.myClub == "c1");

    netfuzz::Records records(data, size);
    netfuzz::Record r;
    std::vector<uint8_t> message;
    while (records.Next(r)) {
        if (r.control & 4) Feed(joiner, welcome);
        if (r.control & 1)
            for (size_t i = 0; i < league::BasePieceCount(base.size()); ++i)
                Feed(joiner, league::EncodeBaseChunk(base, i));
        if (r.control & 8)
            for (uint32_t parity : {0u, 1u})
                for (uint32_t i = parity; i < packed.PieceCount(); i += 2) Feed(joiner, packed.PieceMessage(i));
        message.clear();
        if (r.control & 2) message.push_back(static_cast<uint8_t>(league::Message::Event));
        if (r.control & 16) message.push_back(static_cast<uint8_t>(league::Message::BasePiece));
        message.insert(message.end(), r.bytes, r.bytes + r.length);
        Feed(joiner, message);
        joiner.SendBaseReceipt();
        netfuzz::Check(joiner.pendingEvents.size() <= static_cast<size_t>(league::kEventQueueLimit));
        netfuzz::Check(joiner.baseReceived.size() <= league::kMaxBaseBytes);
        netfuzz::Check(joiner.packedBase.BytesIn() <= joiner.packedBase.PackedSize());
        netfuzz::Check(!joiner.baseReady || joiner.replica != nullptr);
        netfuzz::Check(joiner.stateVoters.size() <= 255);
    }
    return 0;
}
