// Writing and reading the LAN setup message.
#include "match/lanSetup.h"

#include <algorithm>
#include <utility>

#include "engine/paths.h"

namespace rink {

namespace {

bool IsLeagueCode(const std::string& code) {
    return code.size() <= kLanLeagueMaxBytes && std::all_of(code.begin(), code.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
           });
}

// One length byte and its text at pos; advances pos on success.
bool ReadText(const std::uint8_t* bytes, int size, int& pos, std::string& out) {
    if (pos >= size) return false;
    const int length = bytes[pos];
    if (static_cast<std::size_t>(length) > kLanSetupTextMaxBytes || size - (pos + 1) < length) return false;
    out.assign(reinterpret_cast<const char*>(bytes + pos + 1), static_cast<std::size_t>(length));
    pos += 1 + length;
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeLanGreeting(std::uint8_t tag, std::int32_t protocol) {
    const auto value = static_cast<std::uint32_t>(protocol);
    return {tag, static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

bool ReadLanGreeting(const std::uint8_t* bytes, int size, std::uint8_t& tag, std::int32_t& protocol) {
    if (bytes == nullptr || size != kLanGreetingBytes || (bytes[0] != kLanHelloTag && bytes[0] != kLanWelcomeTag))
        return false;
    tag = bytes[0];
    std::uint32_t value = 0;
    for (int i = 4; i >= 1; --i) value = value << 8 | bytes[i];
    protocol = static_cast<std::int32_t>(value);
    return true;
}

std::uint8_t LanSeatByte(int clientId) {
    return clientId >= 0 && clientId <= 10 ? static_cast<std::uint8_t>(clientId + 1) : kLanNoSeat;
}

bool EncodeLanSetup(std::uint8_t seat, const std::string& first, const std::string& second,
                    const std::string& league, std::vector<std::uint8_t>& out, norvik::Logger& log) {
    const std::string* texts[] = {&first, &second, &league};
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
    if (bytes == nullptr || size < 5 || size > kLanSetupMaxBytes || bytes[0] != kLanSetupTag) return false;
    int pos = 2;
    std::string a;
    std::string b;
    std::string c;
    if (!ReadText(bytes, size, pos, a) || !ReadText(bytes, size, pos, b) || !ReadText(bytes, size, pos, c) ||
        pos != size)
        return false;
    if (!IsSafePathPart(a) || !IsSafePathPart(b) || !IsLeagueCode(c)) return false;
    seat = bytes[1];
    first = std::move(a);
    second = std::move(b);
    league = std::move(c);
    return true;
}

}  // namespace rink
