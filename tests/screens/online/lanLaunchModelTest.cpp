// The LAN match the command line starts: "--host" listens with carolina
// against vegas, "--join" joins the given host; both on the keyboard in home
// jerseys in the top league.
#include "screens/online/lanLaunchModel.h"

#include "engine/commandLine.h"
#include "league/teamRepository.h"
#include "support/tempBase.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// Runs made-up command lines through the real parser and checks the match configuration built from
// the parsed LAN options. Launch does the parsing, ExpectTheLaunchFixture checks the fields that
// hosting and joining share, and the tests add role, port and host.
class LanLaunchModelTest : public testsupport::TempBase {};

// The program name goes in front as argv[0], so callers pass just the options.
ExhibitionConfig Launch(std::vector<const char*> args) {
    args.insert(args.begin(), "velmora");
    std::ostringstream err;
    const norvik::CommandLine cl = norvik::ParseCommandLine(static_cast<int>(args.size()), args.data(), err);
    // EXPECT and not ASSERT: gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(cl.lan.active);
    return LanLaunchConfig(cl.lan);
}

void ExpectTheLaunchFixture(const ExhibitionConfig& c) {
    EXPECT_EQ(c.homeId, "carolina");
    EXPECT_EQ(c.awayId, "vegas");
    EXPECT_EQ(c.homeName, ClubNameFor("carolina"));
    EXPECT_EQ(c.awayName, ClubNameFor("vegas"));
    EXPECT_EQ(c.homeAbbr, ClubAbbrFor("carolina"));
    EXPECT_EQ(c.awayAbbr, ClubAbbrFor("vegas"));
    EXPECT_NE(c.homeName, "carolina");  // the club list knows both
    EXPECT_EQ(c.homeJersey, "Home");
    EXPECT_EQ(c.awayJersey, "Home");
    EXPECT_EQ(c.homeControl, "Keyboard");
    EXPECT_EQ(c.awayControl, "Keyboard");
    EXPECT_EQ(c.league, "TOP_LEAGUE");
}

}  // namespace

TEST_F(LanLaunchModelTest, HostListensOnTheGivenPortOrTheDefault) {
    ExhibitionConfig c = Launch({"--host", "28123"});
    ExpectTheLaunchFixture(c);
    EXPECT_EQ(c.netRole, NetRole::Host);
    EXPECT_EQ(c.port, 28123);
    EXPECT_EQ(c.host, "");
    // A bare --host falls back to port 28000.
    EXPECT_EQ(Launch({"--host"}).port, 28000);
}

TEST_F(LanLaunchModelTest, JoinConnectsToTheGivenHostAndWinsOverHost) {
    // With both options given the join decides the role, and its 28500 replaces the 28000 a bare
    // --host would give.
    ExhibitionConfig c = Launch({"--host", "--join", "10.0.0.5:28500"});
    ExpectTheLaunchFixture(c);
    EXPECT_EQ(c.netRole, NetRole::Client);
    EXPECT_EQ(c.port, 28500);
    EXPECT_EQ(c.host, "10.0.0.5");
    const ExhibitionConfig plain = Launch({"--join", "127.0.0.1"});
    EXPECT_EQ(plain.port, 28000);
    EXPECT_EQ(plain.host, "127.0.0.1");
}
