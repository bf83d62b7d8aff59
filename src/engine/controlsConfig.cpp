// The controls file: six ACTION=BUTTON lines, accepted only whole.
#include "engine/controlsConfig.h"

#include "engine/atomicFile.h"
#include "engine/logger.h"
#include "engine/paths.h"

namespace {

int FindName(std::string_view name, const char* const* names, int count) {
    for (int i = 0; i < count; ++i) {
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
    ControlsRemap working{};
    int recognised = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // A file edited on Windows ends its lines with "\r\n".
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const int action = FindName(line.substr(0, eq), kActionNames.data(), kMatchActionCount);
        if (action < 0) continue;
        const int button = FindName(line.substr(eq + 1), kButtonNames.data(), kRawButtonCount);
        if (button < 0) continue;
        working.m[static_cast<size_t>(action)] = button;
        ++recognised;
    }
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
        text += (button >= 0 && button < kRawButtonCount) ? kButtonNames[static_cast<size_t>(button)] : "?";
        text += '\n';
    }
    return text;
}

void LoadControlsFile() {
    std::string text = norvik::ReadTextFile(ReadablePath(kControlsPath));
    if (text.empty()) text = norvik::ReadTextFile(ReadablePath(kLegacyControlsPath));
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
