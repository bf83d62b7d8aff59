// Fuzzes the text unpacker with any bytes as a packed stream, and the packer
// with the same bytes as a text. No input may crash either, an unpacked text
// must be exactly the size its stream declares, and a text packed must come
// back byte for byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/textPack.h"
#include "netFuzzRecords.h"

namespace {

// Larger streams say nothing a megabyte does not, and slow the fuzzer.
constexpr size_t kCap = 1u << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text;
    const norvik::TextPackError error = norvik::UnpackText(data, size, kCap, text);
    if (error == norvik::TextPackError::None) {
        uint32_t declared = 0;
        netfuzz::Check(norvik::PackedTextSize(data, size, declared) && declared == text.size());
    } else {
        netfuzz::Check(text.empty());
    }
    const std::vector<uint8_t> packed = norvik::PackText(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string back;
    netfuzz::Check(norvik::UnpackText(packed.data(), packed.size(), kCap, back) == norvik::TextPackError::None);
    netfuzz::Check(back == std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
