// Fuzzes the league event reader with arbitrary lines (as the log and every
// joiner's EVENT message bring them): nothing may crash, and an event the
// reader takes must write a line that reads back to the same event.
#include <cstdint>
#include <string>
#include <string_view>

#include "franchise/online/leagueEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LeagueEvent event;
    if (!DecodeEvent(text, event)) return 0;
    const std::string line = EncodeEvent(event);
    LeagueEvent again;
    if (!DecodeEvent(line, again)) __builtin_trap();
    if (!(again == event)) __builtin_trap();
    if (EncodeEvent(again) != line) __builtin_trap();
    return 0;
}
