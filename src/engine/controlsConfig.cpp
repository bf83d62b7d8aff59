// The controls file: six ACTION=BUTTON lines, accepted only whole.
#include "engine/controlsConfig.h"
#include "engine/keyValueLines.h"

#include "engine/atomicFile.h"
#include "engine/logger.h"
#include "engine/paths.h"
#include "engine/wholeFile.h"

namespace {

int FindName(std::string_view name, const char* const* names, int count) {
    for (int i = 0; i < count; ++i) {
        // The index is itself the stored value: "L2" sits at 6 in kButtonNames, so it binds raw
        // button 6.
        if (name == names[i]) return i;
    }
    return -1;
}

}  // namespace

ControlsRemap& ControlsConfig() {
    static constinit ControlsRemap remap{};
    return remap;
}

bool ParseControls(std::string_view text, ControlsRemap& out) {
    // Filled apart from out, so a refused text leaves the caller's binding untouched.
    ControlsRemap working{};
    int recognised = 0;
    norvik::ForEachKeyValueLine(text, [&](std::string_view key, std::string_view value) {
        const int action = FindName(key, kActionNames.data(), kMatchActionCount);
        const int button = FindName(value, kButtonNames.data(), kRawButtonCount);
        if (action >= 0 && button >= 0) {
            working.m[static_cast<size_t>(action)] = button;
            ++recognised;
        }
        return true;
    });
    // Counts lines, not distinct actions: PASS twice plus four other actions makes six and passes,
    // while a seventh recognised line refuses the whole text.
    if (recognised != kMatchActionCount) return false;
    out = working;
    return true;
}

std::string SerializeControls(const ControlsRemap& remap) {
    std::string text;
    for (int i = 0; i < kMatchActionCount; ++i) {
        const int32_t button = remap.m[static_cast<size_t>(i)];
        text += kActionNames[static_cast<size_t>(i)];
        text += '=';
        // "?" matches no button name, so a file holding one counts at most five of its six lines
        // and is refused when loaded.
        text += (button >= 0 && button < kRawButtonCount) ? kButtonNames[static_cast<size_t>(button)] : "?";
        text += '\n';
    }
    return text;
}

void LoadControlsFile() {
    std::string text = norvik::ReadTextFile(ReadablePath(kControlsPath), norvik::kMaxConfigFileBytes);
    // The fallback depends on empty text, not on validity: a first file with unusable lines still
    // keeps the legacy one from being read.
    if (text.empty()) text = norvik::ReadTextFile(ReadablePath(kLegacyControlsPath), norvik::kMaxConfigFileBytes);
    if (text.empty()) return;
    ParseControls(text, ControlsConfig());
}

bool SaveControlsFile() {
    const std::string path = PrepareWritablePath(kControlsPath);
    std::string error;
    if (norvik::WriteFileAtomically(path, SerializeControls(ControlsConfig()), &error)) return true;
    norvik::Logger().Err("Controls not saved: " + error);
    return false;
}
