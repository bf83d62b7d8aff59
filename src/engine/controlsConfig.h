// Which raw pad button performs each of the six match actions, and the small
// file that keeps the binding between runs ("./data/controls.cfg"; lines such
// as "PASS=A"). The input reader consults the table at every poll.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Entry indices of the remap.
enum class MatchAction { Pass = 0, Shoot, Burst, Utility, LinePrev, LineNext };

inline constexpr int kMatchActionCount = 6;
inline constexpr int kRawButtonCount = 8;  // 0 A, 1 B, 2 X, 3 Y, 4 L, 5 R, 6 L2, 7 R2

inline constexpr std::array<const char*, kMatchActionCount> kActionNames{"PASS",     "SHOOT",    "BURST",
                                                                         "UTILITY",  "LINEPREV", "LINENEXT"};
inline constexpr std::array<const char*, kRawButtonCount> kButtonNames{"A", "B", "X", "Y", "L", "R", "L2", "R2"};

struct ControlsRemap {
    std::array<int32_t, kMatchActionCount> m{0, 1, 2, 3, 4, 5};  // raw button per action

    int32_t& operator[](MatchAction a) { return m[static_cast<size_t>(a)]; }
    int32_t operator[](MatchAction a) const { return m[static_cast<size_t>(a)]; }
};

inline constexpr const char* kControlsPath = "./data/controls.cfg";
// Read only when the first file yields no text; never written.
inline constexpr const char* kLegacyControlsPath = "./data/custom/controls.cfg";

// The live remap of the process; starts at the defaults.
ControlsRemap& ControlsConfig();

// Reads "ACTION=BUTTON" lines over the defaults (not over current values).
// True, with out filled, only when exactly six lines were recognised; names
// compare exactly (no blanks, case-sensitive). A later line for an action
// wins; an action no line names keeps its default.
bool ParseControls(std::string_view text, ControlsRemap& out);

// Six lines in entry order; a button outside 0 to 7 is written as "?".
std::string SerializeControls(const ControlsRemap& remap);

// Replaces ControlsConfig() from the file when it is valid; silent otherwise.
void LoadControlsFile();

// Writes ControlsConfig() through a temporary file; false (and one log line)
// when the file could not be replaced, in which case the old file stands.
bool SaveControlsFile();
