// Fuzzes the controls reader with arbitrary file text: a file is taken whole
// or not at all, an accepted binding names real buttons, and what is written
// reads back the same.
#include "engine/controlsConfig.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ControlsRemap out;
    out.m = {-1, -1, -1, -1, -1, -1};
    if (!ParseControls(text, out)) {
        for (int32_t b : out.m) {
            if (b != -1) __builtin_trap();  // a rejected file changes nothing
        }
        return 0;
    }
    for (int32_t b : out.m) {
        if (b < 0 || b >= kRawButtonCount) __builtin_trap();
    }
    ControlsRemap again;
    if (!ParseControls(SerializeControls(out), again) || again.m != out.m) __builtin_trap();
    return 0;
}
