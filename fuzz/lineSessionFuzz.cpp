// Fuzzes the exhibition line session reader with arbitrary file text:
// nothing may crash, a seat it reads is always one the setup can take, and
// what it reads writes out as text that reads back the same.
#include "franchise/save/lineSessionFile.h"

#include <cstdint>
#include <string>

#include "quietStdout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzsupport::QuietStdout quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LineSession session = ParseLineSession(text);
    const KeyboardSeat seat = KeyboardSeatOf(text);
    if (seat.known && (seat.slot < 0 || seat.slot > 5 || seat.position < -2 || seat.position > 5)) __builtin_trap();
    // A club id with a line feed cannot be written back as one block.
    for (const auto& [club, lines] : session)
        if (club.find('\n') != std::string::npos) return 0;
    if (seat.clubId.find('\n') != std::string::npos) return 0;
    const std::string written = LineSessionText(session, seat);
    if (KeyboardSeatOf(written) != seat) __builtin_trap();
    (void)ParseLineSession(written);
    return 0;
}
