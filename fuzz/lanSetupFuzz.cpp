// Fuzzes the LAN setup and roster keys readers with arbitrary chunks from a
// host: a setup it accepts must be texts a match may turn into paths and a
// league code; whatever either accepts, written again, gives the same bytes.
#include "match/lanSetup.h"

#include "engine/logger.h"
#include "engine/paths.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    rink::LanRosterKeys keys;
    if (rink::DecodeLanRosterKeys(data, static_cast<int>(size), keys) &&
        rink::EncodeLanRosterKeys(keys) != std::vector<std::uint8_t>(data, data + size))
        __builtin_trap();
    std::uint8_t seat = 0;
    std::string first;
    std::string second;
    std::string league;
    if (!rink::DecodeLanSetup(data, static_cast<int>(size), seat, first, second, league)) return 0;
    if (!IsSafePathPart(first) || !IsSafePathPart(second) || league.size() > rink::kLanLeagueMaxBytes)
        __builtin_trap();
    norvik::Logger log;
    std::vector<std::uint8_t> again;
    if (!rink::EncodeLanSetup(seat, first, second, league, again, log)) __builtin_trap();
    if (again != std::vector<std::uint8_t>(data, data + size)) __builtin_trap();
    return 0;
}
