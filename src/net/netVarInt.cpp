// The signed variable-length integer packer and its strict reader.
#include "net/netVarInt.h"

namespace norvik {

// A value of 100 (hex 64) leaves 24 in the first byte and 1 over, giving A4 01, while -100 is
// packed as its complement 99 with the sign bit and gives E3 01.
int NetVarIntPack(std::uint8_t* out, int capacity, std::int32_t value) {
    if (capacity <= 0 || out == nullptr) return 0;
    // Work on the unsigned word so no shift ever touches a negative value.
    std::uint32_t word = static_cast<std::uint32_t>(value);
    std::uint8_t sign = 0;
    if (value < 0) {
        sign = 0x40;
        word = ~word;
    }
    out[0] = static_cast<std::uint8_t>(sign | (word & 0x3Fu));
    word >>= 6;
    int written = 1;
    while (word != 0) {
        if (written >= capacity) return 0;
        // The previous byte gets its continuation bit only once there is room for the byte that
        // follows it.
        out[written - 1] = static_cast<std::uint8_t>(out[written - 1] | 0x80u);
        out[written] = static_cast<std::uint8_t>(word & 0x7Fu);
        word >>= 7;
        ++written;
    }
    return written;
}

bool NetVarIntUnpack(const std::uint8_t* in, int available, std::int32_t& value, int& consumed) {
    if (available <= 0 || in == nullptr) return false;
    std::uint32_t word = in[0] & 0x3Fu;
    const bool negative = (in[0] & 0x40u) != 0;
    int used = 1;
    if ((in[0] & 0x80u) != 0) {
        static constexpr int kShifts[4] = {6, 13, 20, 27};
        for (int k = 0;; ++k) {
            if (k >= 4 || used >= available) return false;  // past the fifth byte or the data
            const std::uint8_t b = in[used];
            ++used;
            if (k == 3) {
                // Four bits placed at 27 end at bit 30. Bit 31 is never needed, because neither a
                // non-negative value nor the complement of a negative one sets it.
                if ((b & 0x70u) != 0 || (b & 0x80u) != 0) return false;
                word |= static_cast<std::uint32_t>(b & 0x0Fu) << kShifts[k];
            } else {
                word |= static_cast<std::uint32_t>(b & 0x7Fu) << kShifts[k];
            }
            if ((b & 0x80u) == 0) {
                // A last byte of zero adds no bits, so 80 00 would be a second spelling of 0.
                if (b == 0) return false;  // not minimal
                break;
            }
        }
    }
    if (negative) word = ~word;
    value = static_cast<std::int32_t>(word);
    consumed = used;
    return true;
}

}  // namespace norvik
