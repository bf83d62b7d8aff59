// How the transport's fuzz targets cut one input into several datagrams:
// records of a control byte, a two-byte big-endian length (cut to what is
// left) and that many bytes. The control byte's meaning is each target's own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace netfuzz {

struct Record {
    std::uint8_t control = 0;
    const std::uint8_t* bytes = nullptr;
    int length = 0;
};

class Records {
public:
    Records(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Next(Record& out) {
        if (at_ + 3 > size_) return false;
        out.control = data_[at_];
        std::size_t length = (static_cast<std::size_t>(data_[at_ + 1]) << 8) | data_[at_ + 2];
        at_ += 3;
        if (length > size_ - at_) length = size_ - at_;
        out.bytes = data_ + at_;
        out.length = static_cast<int>(length);
        at_ += length;
        return true;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Stops the run as a crash when an invariant breaks.
inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace netfuzz
