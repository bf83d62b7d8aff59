// Fuzzes the franchise and season save readers with arbitrary text: nothing
// may crash, and whatever a reader accepts must write out as a text that
// reads back to the same text (so a load and a save never drift).
#include <cstdint>
#include <string>
#include <string_view>

#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/save/seasonFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the reader, so one corpus serves both.
    const bool franchise = (data[0] & 1) == 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (franchise) {
        Franchise f;
        if (!ParseFranchise(text, f)) return 0;
        const std::string written = SerializeFranchise(f);
        Franchise again;
        if (!ParseFranchise(written, again)) __builtin_trap();
        if (SerializeFranchise(again) != written) __builtin_trap();
    } else {
        Season s;
        if (!ParseSeason(text, s)) return 0;
        const std::string written = SerializeSeason(s);
        Season again;
        if (!ParseSeason(written, again)) __builtin_trap();
        if (SerializeSeason(again) != written) __builtin_trap();
    }
    return 0;
}
