// Writing and reading the LAN setup message.
#include "match/lanSetup.h"

#include <algorithm>
#include <utility>

#include "engine/paths.h"

namespace rink {

namespace {

// Turns the messages that open a LAN match into bytes and back: greeting, setup and roster keys.
// Each starts with a tag byte, and its numbers are little-endian whatever the machine. The readers
// walk the buffer with a shared position that moves on after each successful read, and the setup
// and roster messages must end exactly where the last field does. Decoders fill local values first
// and hand them over once the whole message has passed, so a refused message leaves the caller's
// outputs alone.
bool IsLeagueCode(const std::string& code) {
    return code.size() <= kLanLeagueMaxBytes && std::all_of(code.begin(), code.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
           });
}

// One length byte and its text at pos; advances pos on success.
bool ReadText(const std::uint8_t* bytes, int size, int& pos, std::string& out) {
    if (pos >= size) return false;
    const int length = bytes[pos];
    // The length must fit both the text limit and the bytes left. With size 10, pos 7 and length
    // 3, 10 - 8 = 2 bytes remain, so the read fails and pos stays at 7.
    if (static_cast<std::size_t>(length) > kLanSetupTextMaxBytes || size - (pos + 1) < length) return false;
    out.assign(reinterpret_cast<const char*>(bytes + pos + 1), static_cast<std::size_t>(length));
    pos += 1 + length;
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeLanGreeting(std::uint8_t tag, std::int32_t protocol) {
    // Going through unsigned keeps the shifts well defined for a negative number. Protocol 17
    // becomes the bytes 17, 0, 0, 0 after the tag.
    const auto value = static_cast<std::uint32_t>(protocol);
    return {tag, static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

bool ReadLanGreeting(const std::uint8_t* bytes, int size, std::uint8_t& tag, std::int32_t& protocol) {
    // The protocol is not compared here; a caller gets the other end's number and has to test it
    // itself.
    if (bytes == nullptr || size != kLanGreetingBytes || (bytes[0] != kLanHelloTag && bytes[0] != kLanWelcomeTag))
        return false;
    tag = bytes[0];
    std::uint32_t value = 0;
    for (int i = 4; i >= 1; --i) value = value << 8 | bytes[i];
    protocol = static_cast<std::int32_t>(value);
    return true;
}

std::uint8_t LanSeatByte(int clientId) {
    // Id 10 gives 11; id 11 or -1 gives kLanNoSeat.
    return clientId >= 0 && clientId <= 10 ? static_cast<std::uint8_t>(clientId + 1) : kLanNoSeat;
}

bool EncodeLanSetup(std::uint8_t seat, const std::string& first, const std::string& second,
                    const std::string& league, std::vector<std::uint8_t>& out, norvik::Logger& log) {
    const std::string* texts[] = {&first, &second, &league};
    // Starts with the tag and seat bytes; each text adds its length byte. Three texts of 64 bytes
    // come to 2 + 3 * 65 = 197, within the 256 of the frame.
    std::size_t total = 2;
    bool fits = true;
    for (const std::string* t : texts) {
        if (t->size() > kLanSetupTextMaxBytes) fits = false;
        total += 1 + t->size();
    }
    if (!fits || total > static_cast<std::size_t>(kLanSetupMaxBytes)) {
        log.Err("LAN: match setup did not fit the frame - club ids outgrew the protocol");
        return false;
    }
    out.clear();
    out.reserve(total);
    out.push_back(kLanSetupTag);
    out.push_back(seat);
    for (const std::string* t : texts) {
        out.push_back(static_cast<std::uint8_t>(t->size()));
        out.insert(out.end(), t->begin(), t->end());
    }
    return true;
}

bool DecodeLanSetup(const std::uint8_t* bytes, int size, std::uint8_t& seat, std::string& first, std::string& second,
                    std::string& league) {
    // Five bytes is the shortest form: tag, seat and three zero lengths.
    if (bytes == nullptr || size < 5 || size > kLanSetupMaxBytes || bytes[0] != kLanSetupTag) return false;
    int pos = 2;
    std::string a;
    std::string b;
    std::string c;
    if (!ReadText(bytes, size, pos, a) || !ReadText(bytes, size, pos, b) || !ReadText(bytes, size, pos, c) ||
        pos != size)
        return false;
    // An empty league passes IsLeagueCode, as it has no character to refuse; the club ids have to
    // satisfy IsSafePathPart.
    if (!IsSafePathPart(a) || !IsSafePathPart(b) || !IsLeagueCode(c)) return false;
    seat = bytes[1];
    first = std::move(a);
    second = std::move(b);
    league = std::move(c);
    return true;
}

namespace {

void PutLe(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

bool GetLe(const std::uint8_t* bytes, int size, int& pos, int width, std::uint64_t& value) {
    // On a short buffer neither pos nor value changes. Width is at most 8, the size of value.
    if (size - pos < width) return false;
    value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes[pos + i];
    pos += width;
    return true;
}

bool ReadSideKeys(const std::uint8_t* bytes, int size, int& pos, LanSideKeys& side) {
    std::uint64_t count = 0;
    // The count is limited to 40 before it is multiplied, and all its pairs must be present: 40
    // pairs need 480 bytes. That is why the reads in the loop below need no check of their own.
    if (!GetLe(bytes, size, pos, 8, side.goalieInNet) || !GetLe(bytes, size, pos, 1, count) ||
        count > kLanRosterKeysMax || static_cast<std::uint64_t>(size - pos) < count * 12)
        return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t id = 0;
        std::uint64_t key = 0;
        GetLe(bytes, size, pos, 4, id);
        GetLe(bytes, size, pos, 8, key);
        // The id passes through 32-bit unsigned, so a negative one survives: -1 is sent as
        // 0xFFFFFFFF and comes back as -1.
        side.players.emplace_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(id)), key);
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeLanRosterKeys(const LanRosterKeys& keys) {
    std::vector<std::uint8_t> out{kLanRosterKeysTag};
    for (const LanSideKeys* side : {&keys.home, &keys.away}) {
        // The written count and the loop share this capped n; it fits the count byte and never
        // exceeds what ReadSideKeys accepts.
        const std::size_t n = std::min(side->players.size(), kLanRosterKeysMax);
        PutLe(out, side->goalieInNet, 8);
        out.push_back(static_cast<std::uint8_t>(n));
        for (std::size_t i = 0; i < n; ++i) {
            PutLe(out, static_cast<std::uint32_t>(side->players[i].first), 4);
            PutLe(out, side->players[i].second, 8);
        }
    }
    return out;
}

bool DecodeLanRosterKeys(const std::uint8_t* bytes, int size, LanRosterKeys& out) {
    if (bytes == nullptr || size < 1 || bytes[0] != kLanRosterKeysTag) return false;
    LanRosterKeys keys;
    int pos = 1;
    // Home is read first, as it is written first. Bytes left after the away side refuse the
    // message.
    if (!ReadSideKeys(bytes, size, pos, keys.home) || !ReadSideKeys(bytes, size, pos, keys.away) || pos != size)
        return false;
    out = std::move(keys);
    return true;
}

}  // namespace rink
