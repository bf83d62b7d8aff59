// The custom HUD skin file "./data/custom/hud/theme.cfg": key=value lines read
// over a skin (normally Broadcast), and the commented starter file written
// from a skin so the user has something to edit.
#pragma once

#include "engine/hudTheme.h"

#include <string>

namespace hudio {

// The format version this build writes. From version 2 the line chips are
// placed relative to the scoreboard bar instead of the window centre.
inline constexpr int kHudFormatVersion = 2;
inline constexpr const char* kCustomHudThemePath = "./data/custom/hud/theme.cfg";

struct HudThemeLoad {
    int32_t applied = 0;  // key lines that changed (or were accepted into) the skin
    int32_t kept = 0;     // old-format key lines left at their built-in value
    int32_t version = 1;  // the version the text declares; 1 when it declares none
};

// The first "formatVersion" value that reads as a positive integer; else 1.
int ScanFormatVersion(const std::string& text);

// Reads skin text over the given skin. Bad values never change a member.
HudThemeLoad ParseHudThemeInto(const std::string& text, HudTheme& theme);

// Per-group key functions: member is the part of the key after the group's
// ".". Each returns whether the value was applied.
bool ApplyPanelKey(HudPanel& panel, const std::string& member, const std::string& value);
bool ApplyCapKey(HudTeamCap& cap, const std::string& member, const std::string& value);
bool ApplyFieldKey(HudField& field, const std::string& member, const std::string& value);

// The whole skin as key=value lines (the reader gives back the same skin).
std::string SerializeHudTheme(const HudTheme& theme);
void WritePanel(std::string& out, const std::string& group, const HudPanel& panel);
void WriteField(std::string& out, const std::string& group, const HudField& field);
void WriteCap(std::string& out, const std::string& group, const HudTeamCap& cap);

// The line the match logs when a custom skin kept old-format keys at their
// built-in value (load.kept > 0).
std::string OldFormatLogLine(const HudThemeLoad& load);

// The commented header of the starter file, each line ending in "\n".
const std::string& StarterHeader();

}  // namespace hudio

// Reads the custom skin file over theme. False when the file cannot be opened
// (theme and *out untouched) or when no key line applied.
bool LoadCustomHudTheme(HudTheme& theme, hudio::HudThemeLoad* out = nullptr);

// Whether a custom skin file exists at all (readable or not). The settings page
// writes the starter file only when none exists, so a file the user made is
// never replaced without their say.
bool CustomHudThemeFileExists();

// Writes the header, an empty line and the serialized skin to the custom skin
// file, through a temporary file renamed over it. False on any failure, with
// the old file left as it was.
bool WriteStarterHudTheme(const HudTheme& theme);

// The skin a match uses for a hudSkin setting: 1 Minimal, 2 Classic, 3 the
// custom file read over Broadcast, anything else Broadcast. *load (optional)
// receives the counts of the custom read.
HudTheme SelectHudTheme(int hudSkin, hudio::HudThemeLoad* load = nullptr);
