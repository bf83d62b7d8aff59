// The online league's message fields and the messages built from them.
#include "franchise/online/leagueMessages.h"

#include <algorithm>

namespace league {

namespace {

// The kind byte, with room for the payload reserved up front.
std::vector<uint8_t> Start(Message kind, size_t payload = 16) {
    std::vector<uint8_t> out;
    // The size is just a hint to avoid regrowing; a longer payload still fits.
    out.reserve(payload + 1);
    out.push_back(static_cast<uint8_t>(kind));
    return out;
}

}  // namespace

void PutU8(std::vector<uint8_t>& out, uint8_t value) { out.push_back(value); }

void PutU16(std::vector<uint8_t>& out, uint16_t value) {
    // Low byte first: 28000 is 0x6D60 and goes out as 60 6D.
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    // Shifting, rather than copying memory, gives the same byte order on any machine.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

void PutU64(std::vector<uint8_t>& out, uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

bool PutText(std::vector<uint8_t>& out, std::string_view text) {
    // The length field has 16 bits. Checking before the first write keeps a refused text from
    // leaving half a field in the message.
    if (text.size() > 0xFFFF) return false;
    PutU16(out, static_cast<uint16_t>(text.size()));
    for (char c : text) out.push_back(static_cast<uint8_t>(c));
    return true;
}

bool GetU8(const uint8_t* bytes, size_t size, size_t& pos, uint8_t& value) {
    if (pos >= size) return false;
    value = bytes[pos++];
    return true;
}

bool GetU16(const uint8_t* bytes, size_t size, size_t& pos, uint16_t& value) {
    // The first test guards the subtraction: sizes are unsigned, so with pos 11 and size 10 the
    // difference would wrap to a huge number and pass.
    if (pos > size || size - pos < 2) return false;
    value = static_cast<uint16_t>(bytes[pos] | (bytes[pos + 1] << 8));
    pos += 2;
    return true;
}

bool GetU32(const uint8_t* bytes, size_t size, size_t& pos, uint32_t& value) {
    if (pos > size || size - pos < 4) return false;
    uint32_t v = 0;
    // Each byte is widened before the shift; a plain int would run into its sign bit at 24.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[pos + i]) << (8 * i);
    value = v;
    pos += 4;
    return true;
}

bool GetU64(const uint8_t* bytes, size_t size, size_t& pos, uint64_t& value) {
    if (pos > size || size - pos < 8) return false;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(bytes[pos + i]) << (8 * i);
    value = v;
    pos += 8;
    return true;
}

bool GetText(const uint8_t* bytes, size_t size, size_t& pos, std::string& text) {
    // Works on a copy of the position, so when the length reads but the bytes fall short, pos
    // still points at the length field. A zero length succeeds and gives an empty text.
    size_t at = pos;
    uint16_t length = 0;
    if (!GetU16(bytes, size, at, length)) return false;
    if (size - at < length) return false;
    text.assign(reinterpret_cast<const char*>(bytes + at), length);
    pos = at + length;
    return true;
}

std::vector<uint8_t> EncodeJoinRefuse(RefuseReason reason) {
    std::vector<uint8_t> out = Start(Message::Refused);
    out.push_back(static_cast<uint8_t>(reason));
    out.push_back(kBuildVersion);
    out.push_back(kRulesVersion);
    return out;
}

std::vector<uint8_t> EncodeJoin(std::string_view gmName, uint8_t build, uint8_t rules, bool packedBase) {
    // The 5 is two version bytes, two of name length and the packed-base byte.
    std::vector<uint8_t> out = Start(Message::Join, 5 + gmName.size());
    out.push_back(build);
    out.push_back(rules);
    // Cut to what the length field can hold, so PutText cannot refuse and its result needs no
    // check.
    PutText(out, gmName.substr(0, 0xFFFF));
    if (packedBase) out.push_back(kJoinTakesPackedBase);
    return out;
}

std::vector<uint8_t> EncodeWelcome(uint32_t seatSeq, std::string_view leagueCode, uint8_t gmId,
                                   std::string_view club, int16_t lastAdvancedDay, bool draftOpen) {
    // The 12 covers the fixed fields: 4 for the sequence number, 2 for each text length, 1 for the
    // GM id, 2 for the day and 1 for the draft.
    std::vector<uint8_t> out = Start(Message::Welcome, 12 + leagueCode.size() + club.size());
    PutU32(out, seatSeq);
    PutText(out, leagueCode.substr(0, 0xFFFF));
    out.push_back(gmId);
    PutText(out, club.substr(0, 0xFFFF));
    // The sign survives as two's complement: -1 is sent as FF FF, and the reader must turn it back
    // into a signed 16-bit value.
    PutU16(out, static_cast<uint16_t>(lastAdvancedDay));
    out.push_back(draftOpen ? 1 : 0);
    return out;
}

std::vector<uint8_t> EncodeEventMessage(std::string_view line) {
    // The kind byte counts towards the limit, so a line of 1199 bytes goes and one of 1200 gives
    // an empty vector, which the caller has to check for.
    if (line.size() + 1 > kMaxEventMessageBytes) return {};
    std::vector<uint8_t> out = Start(Message::Event, line.size());
    // No length is written; the line runs to the end of the message, so nothing can be added after
    // it.
    for (char c : line) out.push_back(static_cast<uint8_t>(c));
    return out;
}

std::vector<uint8_t> EncodeCommitted(uint32_t count) {
    std::vector<uint8_t> out = Start(Message::Committed);
    PutU32(out, count);
    return out;
}

std::vector<uint8_t> EncodeVote(std::string_view gmName) {
    std::vector<uint8_t> out = Start(Message::Vote, 2 + gmName.size());
    PutText(out, gmName.substr(0, 0xFFFF));
    return out;
}

namespace {

void PutNames(std::vector<uint8_t>& out, const std::vector<std::string>& names) {
    // The count must fit one byte and match the names that follow, so both the byte and the loop
    // use the capped number: of 300 names the first 255 are sent.
    const size_t count = std::min<size_t>(names.size(), 255);
    out.push_back(static_cast<uint8_t>(count));
    // Each name is cut to 64 bytes, which bounds it at 66 on the wire with its length.
    for (size_t i = 0; i < count; ++i) PutText(out, std::string_view(names[i]).substr(0, 64));
}

}  // namespace

std::vector<uint8_t> EncodeDayState(int voteDay, uint32_t committedCount, const std::vector<std::string>& voters,
                                    bool allVoted, const DayWait& wait) {
    std::vector<uint8_t> out = Start(Message::DayState);
    // Clamped before narrowing, so a day of 40000 is sent as 32767 instead of wrapping to a
    // negative one.
    PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(voteDay, -32768, 32767))));
    PutU32(out, committedCount);
    PutNames(out, voters);
    // The fields from here on must stay behind the voters and in this order, because readers find
    // them by position.
    out.push_back(allVoted ? 1 : 0);
    PutU32(out, wait.msLeft);
    PutNames(out, wait.awaited);
    return out;
}

size_t BasePieceCount(size_t baseBytes) {
    // Rounds up: 2500 bytes give 3523 / 1024 = 3 pieces, exactly 1024 give 1, and an empty base
    // gives 0.
    return (baseBytes + kBaseChunkBytes - 1) / kBaseChunkBytes;
}

std::vector<uint8_t> EncodeBaseChunk(std::string_view base, size_t index) {
    std::vector<uint8_t> out = Start(Message::BaseChunk);
    // Each piece repeats the size of the whole base, not its own.
    PutU32(out, static_cast<uint32_t>(base.size()));
    const size_t from = index * kBaseChunkBytes;
    // An index past the end, or an empty base, yields a message with just the total size. For 2500
    // bytes, index 2 starts at 2048 and carries the last 452.
    if (from < base.size()) {
        const std::string_view piece = base.substr(from, kBaseChunkBytes);
        out.reserve(out.size() + piece.size());
        for (char c : piece) out.push_back(static_cast<uint8_t>(c));
    }
    return out;
}

std::vector<uint8_t> EncodeAck(uint32_t taken) {
    std::vector<uint8_t> out = Start(Message::Ack);
    PutU32(out, taken);
    return out;
}

std::vector<uint8_t> EncodeDraftChoice(uint64_t playerKey) {
    std::vector<uint8_t> out = Start(Message::DraftChoice);
    PutU64(out, playerKey);
    return out;
}

std::string RefusedStatusLine(const uint8_t* payload, size_t size) {
    // The payload comes without its kind byte, hence 3. The size is tested first, so an empty
    // payload is not read. The highest known reason is the bound: one added after it in the enum
    // gets an empty line until this test follows.
    if (size != 3 || payload[0] > static_cast<uint8_t>(RefuseReason::GmAlreadyIn)) return {};
    // Build and rules of both sides, such as " (YOU 6/13, HOST 5/13)"; only the two version
    // refusals append it.
    const std::string suffix = " (YOU " + std::to_string(kBuildVersion) + "/" + std::to_string(kRulesVersion) +
                               ", HOST " + std::to_string(payload[1]) + "/" + std::to_string(payload[2]) + ")";
    switch (static_cast<RefuseReason>(payload[0])) {
        case RefuseReason::DifferentBuild: return "REFUSED: DIFFERENT BUILD" + suffix;
        case RefuseReason::DifferentRules: return "REFUSED: DIFFERENT LEAGUE RULES" + suffix;
        case RefuseReason::LeagueFull: return "REFUSED: THE LEAGUE IS FULL";
        case RefuseReason::GmAlreadyIn: return "REFUSED: THAT GM IS ALREADY IN THE LEAGUE";
        // Has no text of its own and falls through to the plain "REFUSED".
        case RefuseReason::SeatNotCommitted: break;
    }
    return "REFUSED";
}

}  // namespace league
