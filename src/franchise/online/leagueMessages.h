// The online league's wire: the constants both ends agree on, the message
// kinds and the little-endian fields of their payloads. Every message is one
// vital chunk whose first byte is its kind. Free functions, no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace league {

inline constexpr uint16_t kLeaguePort = 28000;
// Joiners the host's server takes, and how many of them one address may be.
inline constexpr int kLeagueClientLimit = 12;
inline constexpr uint8_t kBuildVersion = 6;
inline constexpr uint8_t kRulesVersion = 13;
// A JOIN is considered only while the seats number at most min(clubs, this).
inline constexpr int kMaxSeatsCap = 12;
// Events a joiner holds while its base is still arriving.
inline constexpr int kEventQueueLimit = 256;
inline constexpr int kBaseChunkBytes = 1024;
// A base announced larger than this is not one a host of ours sends.
inline constexpr uint32_t kMaxBaseBytes = 64u * 1024 * 1024;
// Bytes of the packed base in one BASE PIECE: with its 13 bytes of header
// the message is the most the transport takes as one chunk.
inline constexpr int kBasePieceBytes = 1184;
// Pieces past the first missing one that a BASE RECEIPT can name (8 a byte).
inline constexpr int kReceiptSpanPieces = 1024;
// The JOIN byte of ours after the name: the joiner reads the packed base.
inline constexpr uint8_t kJoinTakesPackedBase = 1;
// What a leaving joiner and a closing host tell the other side.
inline constexpr const char* kLeftRoomReason = "left the league room";
inline constexpr const char* kLeagueClosedReason = "the host closed the league";
// The most an EVENT message may hold: what the transport queues as one chunk.
inline constexpr size_t kMaxEventMessageBytes = 1200;

// Byte 0 of every message.
enum class Message : uint8_t {
    Join = 1,         // joiner → host: build, rules, GM name, then (ours) the base form it reads
    Welcome = 2,      // host → joiner: seat event's seq, league code, GM id, club,
                      // then (ours) last advanced day and draft open
    Refused = 3,      // host → joiner: reason, host build, host rules
    Event = 4,        // host → all: the event line
    Committed = 5,    // host → all: committed events (seq + 1)
    Vote = 9,         // joiner → host: GM name
    DayState = 10,    // host → all: vote day, commit count, voters, then (ours) every GM voted and the wait
    BaseChunk = 11,   // host → one joiner: total size, then up to 1024 bytes of the base
    Ack = 12,         // joiner → host: BASE CHUNK messages taken so far
    TradeAnswer = 13, // joiner → host: the trade answer text
    DraftChoice = 14, // joiner → host: a player key
    // Ours, for a joiner that asked for them in its JOIN; neither is vital,
    // the receipts make up for what is lost (leagueBaseTransfer.h):
    BasePiece = 20,   // host → one joiner: packed size, text size, piece number, up to 1184 bytes
    BaseReceipt = 21, // joiner → host: pieces in a row, then a bitmap of the pieces after the gap
    // Ours, vital; a host of the previous build ignores it as any kind it does not know:
    TradeDecline = 22, // joiner → host: the declined offer, in the trade answer's text
};

enum class RefuseReason : uint8_t {
    SeatNotCommitted = 0,
    DifferentBuild = 1,
    DifferentRules = 2,
    LeagueFull = 3,
    // The named GM's seat has a connected client already.
    GmAlreadyIn = 4,
};

void PutU8(std::vector<uint8_t>& out, uint8_t value);
void PutU16(std::vector<uint8_t>& out, uint16_t value);
void PutU32(std::vector<uint8_t>& out, uint32_t value);
void PutU64(std::vector<uint8_t>& out, uint64_t value);
// A short length, then the bytes; false (nothing written) past 65535 bytes.
bool PutText(std::vector<uint8_t>& out, std::string_view text);

// Each reads at pos and advances it; false, leaving pos, when too few bytes remain.
bool GetU8(const uint8_t* bytes, size_t size, size_t& pos, uint8_t& value);
bool GetU16(const uint8_t* bytes, size_t size, size_t& pos, uint16_t& value);
bool GetU32(const uint8_t* bytes, size_t size, size_t& pos, uint32_t& value);
bool GetU64(const uint8_t* bytes, size_t size, size_t& pos, uint64_t& value);
bool GetText(const uint8_t* bytes, size_t size, size_t& pos, std::string& text);

// Always the four bytes 3, reason, 6, 13.
std::vector<uint8_t> EncodeJoinRefuse(RefuseReason reason);

// After the name a byte of ours, which a host that stops at the name
// ignores (it sends the plain BASE CHUNK pieces then): kJoinTakesPackedBase
// when packedBase is set.
std::vector<uint8_t> EncodeJoin(std::string_view gmName, uint8_t build = kBuildVersion,
                                uint8_t rules = kRulesVersion, bool packedBase = true);
// After the club two fields of ours, which a reader that stops at the club
// ignores: the last advanced day (signed 16-bit, -1 none) and a byte, 1 when
// the year's draft is open. The base is a franchise, which holds neither, so
// a GM seated after a day advance or during a draft learns them here.
std::vector<uint8_t> EncodeWelcome(uint32_t seatSeq, std::string_view leagueCode, uint8_t gmId,
                                   std::string_view club, int16_t lastAdvancedDay = -1, bool draftOpen = false);
// Kind 4 and the line; empty when the whole would not go as one message.
std::vector<uint8_t> EncodeEventMessage(std::string_view line);
std::vector<uint8_t> EncodeCommitted(uint32_t count);
std::vector<uint8_t> EncodeVote(std::string_view gmName);
// What the open vote still waits for: the GMs who have not voted and the
// milliseconds until the host may advance the day without them.
struct DayWait {
    uint32_t msLeft = 0;
    std::vector<std::string> awaited;

    bool operator==(const DayWait&) const = default;
};

// After the voters fields of ours, which a reader that stops at them
// ignores: a byte, 1 when every seated GM has voted and the day waits only
// for the host's ADVANCE DAY; then the wait, as a word of milliseconds left
// and a count byte of names, each with its short length.
std::vector<uint8_t> EncodeDayState(int voteDay, uint32_t committedCount, const std::vector<std::string>& voters,
                                    bool allVoted = false, const DayWait& wait = {});
// Piece `index` of the base, each kBaseChunkBytes long but the last.
std::vector<uint8_t> EncodeBaseChunk(std::string_view base, size_t index);
std::vector<uint8_t> EncodeAck(uint32_t taken);
std::vector<uint8_t> EncodeDraftChoice(uint64_t playerKey);

// What the joiner board shows for a REFUSED payload (reason, host build,
// host rules); empty when the payload is not one.
std::string RefusedStatusLine(const uint8_t* payload, size_t size);

// How many kBaseChunkBytes pieces a base of that size goes as.
size_t BasePieceCount(size_t baseBytes);

}  // namespace league
