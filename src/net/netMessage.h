// A small message writer and reader over the var-ints of netVarInt.h, for
// application messages laid out as a run of integers, raw bytes and texts.
// A text travels as its length plus one, then its bytes and a zero byte.
#pragma once

#include <cstdint>

#include "net/netPacket.h"

namespace norvik {

class NetMessageWriter {
public:
    // Each false when it does not fit in the 1200-byte buffer. WriteString
    // may leave its length written when the bytes do not fit.
    bool WriteInt(std::int32_t value);
    bool WriteRaw(const std::uint8_t* bytes, int count);
    bool WriteString(const char* text);

    const std::uint8_t* Data() const { return buffer_; }
    int Size() const { return size_; }

private:
    std::uint8_t buffer_[kNetMaxChunk] = {};
    int size_ = 0;
};

class NetMessageReader {
public:
    // Reads the caller's bytes, which must outlive the reader.
    NetMessageReader(const std::uint8_t* bytes, int count) : bytes_(bytes), count_(bytes ? count : 0) {}

    // Advances only on success.
    bool ReadInt(std::int32_t& value);
    bool ReadRaw(std::uint8_t* out, int count);
    // A text of at most capacity bytes with its zero; out is the empty text
    // on any failure (a length of 0 or less or above capacity, missing bytes,
    // no final zero).
    bool ReadString(char* out, int capacity);

    int Position() const { return position_; }
    int Remaining() const { return count_ - position_; }

private:
    const std::uint8_t* bytes_;
    int count_;
    int position_ = 0;
};

}  // namespace norvik
