// Fuzzes the pack directory reader with whole pack files: it must never
// crash, never accept an entry outside the file, and read every accepted
// entry back without running past the end.
#include "engine/packReader.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    norvik::PackReader reader;
    const norvik::PackError error = norvik::ReadPackDirectory(in, size, reader);
    if (error != norvik::PackError::None) {
        if (!reader.entries.empty()) __builtin_trap();  // a refusal keeps nothing
        return 0;
    }
    std::vector<uint8_t> entry;
    for (const auto& [name, e] : reader.entries) {
        if (name.empty() || e.offset > size || size - e.offset < e.size) __builtin_trap();
        entry.resize(static_cast<size_t>(e.size));
        if (!norvik::ReadPackBytes(in, e.offset, entry.data(), e.size)) __builtin_trap();
        if (e.size > 0 && entry[0] != data[e.offset]) __builtin_trap();
        (void)norvik::AssetPath(name);
    }
    return 0;
}
