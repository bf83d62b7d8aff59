// The var-int message writer and reader.
#include "net/netMessage.h"

#include <cstring>

#include "net/netVarInt.h"

namespace norvik {

bool NetMessageWriter::WriteInt(std::int32_t value) {
    // NetVarIntPack gets the space left and returns the bytes written. A 0 leaves size_ alone, so
    // the message so far stays usable.
    const int n = NetVarIntPack(buffer_ + size_, kNetMaxChunk - size_, value);
    if (n == 0) return false;
    size_ += n;
    return true;
}

bool NetMessageWriter::WriteRaw(const std::uint8_t* bytes, int count) {
    // Comparing with the space left, instead of adding count to size_, keeps a huge count from
    // overflowing the sum. A count of 0 is accepted even with null bytes.
    if (count < 0 || count > kNetMaxChunk - size_) return false;
    if (count > 0) {
        if (bytes == nullptr) return false;
        std::memcpy(buffer_ + size_, bytes, static_cast<std::size_t>(count));
    }
    size_ += count;
    return true;
}

bool NetMessageWriter::WriteString(const char* text) {
    if (text == nullptr) text = "";
    const std::size_t length = std::strlen(text);
    // Checked before the cast, so the length is known to fit an int. "abc" goes out as the integer
    // 4 and the bytes a, b, c, 0; a null text goes out as 1 and a lone zero.
    if (length >= static_cast<std::size_t>(kNetMaxChunk)) return false;
    const int withZero = static_cast<int>(length) + 1;
    if (!WriteInt(withZero)) return false;
    return WriteRaw(reinterpret_cast<const std::uint8_t*>(text), withZero);
}

bool NetMessageReader::ReadInt(std::int32_t& value) {
    // Decoding into locals keeps value and position_ as they were when the var-int is cut short.
    std::int32_t v = 0;
    int used = 0;
    if (!NetVarIntUnpack(bytes_ + position_, count_ - position_, v, used)) return false;
    value = v;
    position_ += used;
    return true;
}

bool NetMessageReader::ReadRaw(std::uint8_t* out, int count) {
    if (count < 0 || count > count_ - position_) return false;
    if (count > 0) {
        if (out == nullptr) return false;
        std::memcpy(out, bytes_ + position_, static_cast<std::size_t>(count));
    }
    position_ += count;
    return true;
}

bool NetMessageReader::ReadString(char* out, int capacity) {
    if (out == nullptr || capacity <= 0) return false;
    // Set first, so each early return below leaves an empty text. capacity counts the final zero:
    // "abc" needs 4.
    out[0] = '\0';
    std::int32_t length = 0;
    if (!ReadInt(length) || length <= 0 || length > capacity) return false;
    if (!ReadRaw(reinterpret_cast<std::uint8_t*>(out), length)) {
        out[0] = '\0';
        return false;
    }
    if (out[length - 1] != '\0') {
        out[0] = '\0';
        return false;
    }
    return true;
}

}  // namespace norvik
