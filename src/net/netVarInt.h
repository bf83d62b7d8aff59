// Signed variable-length integers: the packing every snapshot delta (and so
// every replay frame and LAN snapshot) is written in. One to five bytes for
// any 32-bit signed value:
//
//   first byte   +---+---+-------------+
//                | C | S |  bits 0..5  |   C: another byte follows
//                +---+---+-------------+   S: the value is negative
//   later bytes  +---+-----------------+
//                | C |    next 7 bits  |   at bit 6, 13, 20, then 27
//                +---+-----------------+   (the fifth byte: 4 bits only)
//
// The packed word is the value when it is 0 or more and its complement when
// it is negative, so -1 is the single byte 40 and 0 is 00. The reader is
// strict: a sequence must be minimal and may not run past five bytes.
#pragma once

#include <cstdint>

namespace norvik {

// Writes value into out (capacity bytes); the bytes written (1 to 5), or 0
// when capacity is 0 or less or the packing does not fit.
int NetVarIntPack(std::uint8_t* out, int capacity, std::int32_t value);

// Reads one packed value from the available bytes of in. False when nothing
// is there, a continuation points past the bytes or the fifth byte, the
// packing is not minimal, or the fifth byte has bits above its four.
// value and consumed are only written on success.
bool NetVarIntUnpack(const std::uint8_t* in, int available, std::int32_t& value, int& consumed);

}  // namespace norvik
