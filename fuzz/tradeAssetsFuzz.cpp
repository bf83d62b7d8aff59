// Fuzzes the trade asset list reader: nothing may crash, and a list it takes
// must write a text that reads back to the same list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "franchise/online/leagueEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<TradeAsset> assets;
    if (!DecodeAssets(text, assets)) return 0;
    const std::string written = EncodeAssets(assets);
    std::vector<TradeAsset> again;
    if (!DecodeAssets(written, again)) __builtin_trap();
    if (again != assets) __builtin_trap();
    return 0;
}
