/*
 * Runs the command line parser over a table of argument lists and compares the resulting fields,
 * together with whether anything was written to the error stream. A small helper puts a program
 * name in front of each list and captures that stream as a string. The table covers the options
 * alone, in combination and with bad values. Two further checks deal with an overlong join address
 * and with a call that has no arguments at all.
 */
#include "engine/commandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The table fills this by position, so a field added or moved here shifts the values in every row.
// The port is checked even when no LAN role is active, and then has to be the default 28000.
struct Case {
    const char* name;
    std::vector<const char*> args;  // without argv[0]
    bool version;
    bool debug;
    bool active;
    bool hostRole;
    uint16_t port;
    std::string host;
    bool complains;
};

// Arguments start at index 1, so a program name is put first; without it the parser would skip the
// first real argument. Whatever err held before is replaced, and an empty err means no complaint.
norvik::CommandLine Parse(const std::vector<const char*>& args, std::string& err) {
    std::vector<const char*> argv{"velmora"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ostringstream errStream;
    auto cl = norvik::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), errStream);
    err = errStream.str();
    return cl;
}

}  // namespace

// A bad port never cancels the role: "--host 0", "--host 65536" and "--host 80a" all still host,
// on 28000. A word that is itself an option is not taken as a value, so "--host --debug" hosts
// with debug on, and "--join --debug" complains but still turns debug on. The last role given
// wins, and --version leaves everything else at its defaults.
TEST(CommandLine, EveryCaseOfTheTable) {
    const std::string seventy(70, 'h');
    const std::vector<Case> cases = {
        {"no arguments", {}, false, false, false, false, 28000, "", false},
        {"version alone", {"--version"}, true, false, false, false, 28000, "", false},
        {"version wins over host", {"--host", "2900", "--version"}, true, false, false, false, 28000, "", false},
        {"debug", {"--debug"}, false, true, false, false, 28000, "", false},
        {"host without port", {"--host"}, false, false, true, true, 28000, "", false},
        {"host 2900", {"--host", "2900"}, false, false, true, true, 2900, "", false},
        {"host 0", {"--host", "0"}, false, false, true, true, 28000, "", false},
        {"host 65536", {"--host", "65536"}, false, false, true, true, 28000, "", false},
        {"host 65535", {"--host", "65535"}, false, false, true, true, 65535, "", false},
        {"host 80a", {"--host", "80a"}, false, false, true, true, 28000, "", false},
        {"host then debug", {"--host", "--debug"}, false, true, true, true, 28000, "", false},
        {"join with port", {"--join", "10.0.0.5:28500"}, false, false, true, false, 28500, "10.0.0.5", false},
        {"join trailing colon", {"--join", "10.0.0.5:"}, false, false, true, false, 28000, "10.0.0.5", false},
        {"join bad port", {"--join", "10.0.0.5:99999"}, false, false, true, false, 28000, "10.0.0.5", false},
        {"join last argument", {"--join"}, false, false, false, false, 28000, "", true},
        {"join before option", {"--join", "--debug"}, false, true, false, false, 28000, "", true},
        {"host and join", {"--host", "--join", "10.0.0.5"}, false, false, true, false, 28000, "10.0.0.5", false},
        {"later join replaces", {"--join", "a", "--join", "b:3000"}, false, false, true, false, 3000, "b", false},
        {"empty join address", {"--join", ":3000"}, false, false, true, false, 3000, "", false},
        {"unknown ignored", {"--fullscreen", "x"}, false, false, false, false, 28000, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string err;
        auto cl = Parse(c.args, err);
        EXPECT_EQ(cl.versionRequested, c.version);
        EXPECT_EQ(cl.debug, c.debug);
        EXPECT_EQ(cl.lan.active, c.active);
        EXPECT_EQ(cl.lan.hostRole, c.hostRole);
        EXPECT_EQ(cl.lan.port, c.port);
        EXPECT_EQ(cl.lan.hostAddress, c.host);
        // Checked in both directions, so a row that expects no complaint also fails if anything is
        // printed.
        EXPECT_EQ(!err.empty(), c.complains);
        if (c.complains) {
            EXPECT_EQ(err, "qel: --join needs a host address (qel --join 192.168.1.10[:port])\n");
        }
    }
    std::string err;
    // A host address is cut to 63 characters: 70 go in, 63 come out, and the join stays without an
    // error check here.
    auto longJoin = Parse({"--join", seventy.c_str()}, err);
    EXPECT_EQ(longJoin.lan.hostAddress, std::string(63, 'h'));
}

// With a count of 0 the parser must not touch the null array, not even for the program name.
TEST(CommandLine, NullArgvAndVersionLine) {
    std::ostringstream err;
    auto cl = norvik::ParseCommandLine(0, nullptr, err);
    EXPECT_FALSE(cl.lan.active);
    EXPECT_FALSE(cl.debug);
    EXPECT_EQ(norvik::VersionLine(), "VELMORA V1.6.0\n");
}
