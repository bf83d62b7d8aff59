/*
 * Turns argv into a CommandLine in three passes: "--version", which returns at once with the other
 * fields at their defaults, then "--debug", then the LAN options. "--host" takes effect as it is
 * met, while "--join" is held back until the scan ends, so a join wins in either order.
 */
#include "engine/commandLine.h"

#include "engine/strictNumber.h"

#include <cstring>
#include <ostream>

namespace norvik {

std::string VersionLine() { return "VELMORA V1.6.0\n"; }

void ApplyPortText(const std::string& text, uint16_t& port) {
    uint64_t value = 0;
    if (!ParseStrictDigits(text, 65535, value) || value == 0) return;
    port = static_cast<uint16_t>(value);
}

namespace {

// A leading '-' marks another option, so "--host --debug" leaves the port alone.
bool IsValueArgument(const char* arg) { return arg != nullptr && arg[0] != '-'; }

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& err) {
    CommandLine cl;
    if (argv == nullptr || argc < 2) return cl;

    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && std::strcmp(argv[i], "--version") == 0) {
            cl.versionRequested = true;
            return cl;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && std::strcmp(argv[i], "--debug") == 0) cl.debug = true;
    }

    bool joinGiven = false;
    std::string joinText;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg == nullptr) continue;
        if (std::strcmp(arg, "--host") == 0) {
            cl.lan.active = true;
            cl.lan.hostRole = true;
            if (i + 1 < argc && IsValueArgument(argv[i + 1])) {
                ApplyPortText(argv[i + 1], cl.lan.port);
                // The argument is consumed even when it is no valid port: "--host abc" keeps 28000
                // and skips "abc".
                ++i;
            }
        } else if (std::strcmp(arg, "--join") == 0) {
            if (i + 1 < argc && IsValueArgument(argv[i + 1])) {
                joinGiven = true;
                joinText = argv[i + 1];
                ++i;
            } else {
                err << "qel: --join needs a host address (qel --join 192.168.1.10[:port])\n";
            }
        }
    }

    // The last "--join" counts. A port set by "--host" survives a join without a valid one:
    // "--host 5000 --join box" joins box on 5000.
    if (joinGiven) {
        cl.lan.active = true;
        cl.lan.hostRole = false;
        const size_t colon = joinText.find(':');
        // Without a colon, substr takes the whole text.
        std::string address = joinText.substr(0, colon);
        if (address.size() > kMaxHostAddressChars) address.resize(kMaxHostAddressChars);
        cl.lan.hostAddress = address;
        if (colon != std::string::npos) ApplyPortText(joinText.substr(colon + 1), cl.lan.port);
    }
    return cl;
}

}  // namespace norvik
