// The custom HUD skin on disk: reading it over a skin, writing the starter
// file (through a temporary file, so a failed write never leaves half a skin),
// and choosing the skin a match uses from the hudSkin setting.
#include "engine/atomicFile.h"
#include "engine/basePaths.h"
#include "engine/logger.h"
#include "engine/paths.h"
#include "engine/wholeFile.h"
#include "engine/hudThemeFile.h"

#include <cstdio>
#include <filesystem>

bool LoadCustomHudTheme(HudTheme& theme, hudio::HudThemeLoad* out) {
    std::string text;
    std::string problem;
    if (!norvik::ReadWholeFile(ReadablePath(hudio::kCustomHudThemePath), norvik::kMaxConfigFileBytes, text, &problem)) {
        if (!problem.empty()) norvik::Logger().Err("HUD skin " + problem);
        return false;
    }
    const hudio::HudThemeLoad load = hudio::ParseHudThemeInto(text, theme);
    if (out != nullptr) *out = load;
    return load.applied > 0;
}

bool CustomHudThemeFileExists() {
    // Existence, not readability: a file we cannot open is still the user's.
    std::error_code ec;
    return std::filesystem::exists(JoinUnderBase(WritableBaseRef(), hudio::kCustomHudThemePath), ec);
}

bool WriteStarterHudTheme(const HudTheme& theme) {
    const std::string path = PrepareWritablePath(hudio::kCustomHudThemePath);
    return norvik::WriteFileAtomically(path, hudio::StarterHeader() + "\n" + hudio::SerializeHudTheme(theme));
}

HudTheme SelectHudTheme(int hudSkin, hudio::HudThemeLoad* load) {
    if (hudSkin == 1) return MinimalHudTheme();
    if (hudSkin == 2) return ClassicHudTheme();
    HudTheme theme = DefaultHudTheme();
    if (hudSkin == 3) {
        // Read into a copy: a file in which nothing applied must leave plain
        // Broadcast, even if it emptied the name.
        HudTheme custom = theme;
        hudio::HudThemeLoad counts;
        if (LoadCustomHudTheme(custom, &counts)) theme = custom;
        if (load != nullptr) *load = counts;
    }
    return theme;
}
