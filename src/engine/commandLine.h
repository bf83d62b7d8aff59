// The command line of the game: "--version", "--debug", "--host [port]" and
// "--join host[:port]". Pure parsing; the shell acts on the result.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace norvik {

inline constexpr uint16_t kDefaultLanPort = 28000;
inline constexpr size_t kMaxHostAddressChars = 63;

struct LanLaunchRequest {
    bool active = false;
    bool hostRole = false;
    uint16_t port = kDefaultLanPort;
    std::string hostAddress;  // at most 63 characters
};

struct CommandLine {
    bool versionRequested = false;
    bool debug = false;
    LanLaunchRequest lan;
};

// The version line printed by "--version", with its newline.
std::string VersionLine();

// Parses argv; complaints (a "--join" without an address) go to err.
CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& err);

// Applies a port text by the "--host" rule: only whole decimal digits, never
// above 65535, never 0; anything else leaves port unchanged.
void ApplyPortText(const std::string& text, uint16_t& port);

}  // namespace norvik
