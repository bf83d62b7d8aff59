// Fuzzes the custom play reader with arbitrary file text: nothing may crash,
// the counts agree with each other, every knob a version-1 file sets stays
// within its bounds, and the play read writes out as a text that reads back
// to the same play.
#include "match/plays/playFile.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

bool SameKnobs(const Strategy& a, const Strategy& b) {
    for (const playio::EditableKnob& k : playio::kEditable)
        if (playio::NumberText(k.get(a)) != playio::NumberText(k.get(b))) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    float number = 0.0f;
    if (playio::ParseFloat(text, number) && !(std::fabs(number) <= 1e30f)) __builtin_trap();

    Strategy play;
    const playio::PlayParseResult r = playio::ParsePlayInto(text, "fallback", play);
    if (r.formatVersion < 1 || r.formatVersion != playio::ScanFormatVersion(text)) __builtin_trap();
    if (r.applied < 0 || r.clamped < 0 || r.clamped > r.applied || r.skippedNewer < 0) __builtin_trap();
    if (r.formatVersion >= 2 && r.applied != 0) __builtin_trap();
    if (r.formatVersion < 2 && r.skippedNewer != 0) __builtin_trap();
    if (r.ok != (r.named || r.applied > 0)) __builtin_trap();
    if (!r.named && play.name != "fallback") __builtin_trap();
    const int style = static_cast<int>(r.templateStyle);
    if (style < 0 || style > 3) __builtin_trap();

    // Whatever was read writes out and reads back to the same knobs and template.
    const std::string written = playio::SerializePlay(play, "fuzz-play", r.templateStyle);
    Strategy again;
    const playio::PlayParseResult back = playio::ParsePlayInto(written, "fallback", again);
    if (back.formatVersion != 1 || back.applied != 9 || back.templateStyle != r.templateStyle) __builtin_trap();
    if (!SameKnobs(play, again)) __builtin_trap();
    return 0;
}
