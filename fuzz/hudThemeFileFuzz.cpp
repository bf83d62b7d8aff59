// Fuzzes the custom HUD skin reader with arbitrary file text: nothing may
// crash, the counts stay sane, and the skin read writes out as a text that
// reads back to the same skin (so the starter file always round-trips).
#include "engine/hudTheme.h"
#include "engine/hudThemeFile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    HudTheme theme = DefaultHudTheme();
    const hudio::HudThemeLoad load = hudio::ParseHudThemeInto(text, theme);
    if (load.applied < 0 || load.kept < 0 || load.version < 1) __builtin_trap();
    if (hudio::ScanFormatVersion(text) != load.version) __builtin_trap();
    if (load.kept > 0) (void)hudio::OldFormatLogLine(load);

    const std::string written = hudio::SerializeHudTheme(theme);
    HudTheme again = DefaultHudTheme();
    const hudio::HudThemeLoad reread = hudio::ParseHudThemeInto(written, again);
    if (reread.kept != 0 || reread.version != hudio::kHudFormatVersion) __builtin_trap();
    if (!(again == theme)) __builtin_trap();
    return 0;
}
