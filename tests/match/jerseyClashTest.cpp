// Look-alike jerseys: the colour a side shows most of, when two sides clash,
// the jersey a side changes to, and the season game's rule that dresses the
// other club out of a clash.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "match/art/jerseyClash.h"
#include "match/pregameConfig.h"

namespace {

// Clubs of the test's own, registered once: a white home jersey, two navies,
// a red.
void RegisterClubs() {
    std::vector<TeamJerseyColors> schemes;
    for (const auto& [id, primary, secondary] : std::vector<std::array<const char*, 3>>{
             {"jc_white", "#FFFFFF", "#C8102E"},
             {"jc_navy", "#002868", "#FFFFFF"},
             {"jc_navy2", "#0C2454", "#FFFFFF"},
             {"jc_red", "#C8102E", "#111111"},
             {"jc_toronto", "#0C2454", "#FFFFFF"},
             {"jc_edmonton", "#0C2454", "#FF4C00"},
             {"jc_boston", "#0C0C0C", "#FCB424"},
             {"jc_montreal", "#9C2424", "#0C246C"}}) {
        if (auto s = ClubJerseyScheme(id, primary, secondary)) schemes.push_back(*s);
    }
    RegisterJerseySchemes(schemes);
}

class JerseyClash : public testing::Test {
protected:
    void SetUp() override { RegisterClubs(); }
};

TEST_F(JerseyClash, TwoSidesClashWhenTheyShowTheSameColour) {
    struct Case {
        const char *home, *homeJersey, *away, *awayJersey;
        bool clash;
    } cases[] = {
        {"jc_white", "Home", "jc_red", "Away", true},    // white against the road white
        {"jc_red", "Home", "jc_white", "Away", false},   // red against white
        {"jc_navy", "Home", "jc_navy2", "Home", true},   // navy against navy
        {"jc_navy", "Home", "jc_navy2", "Away", true},   // navy and white against white and navy
        {"jc_red", "Away", "jc_navy", "Away", true},     // both in white
        {"jc_red", "Alternate", "jc_navy", "Away", false},
        {"jc_unknown", "Away", "jc_red", "Away", false},  // a club without colours never clashes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home) + " " + c.homeJersey + " - " + c.away + " " + c.awayJersey);
        EXPECT_EQ(rink::JerseysClash(c.home, c.homeJersey, c.away, c.awayJersey), c.clash);
    }
    Rgb colour;
    ASSERT_TRUE(rink::JerseyBodyColour("jc_red", "Alternate", colour));
    EXPECT_EQ(colour, (Rgb{0x11, 0x11, 0x11}));
    EXPECT_FALSE(rink::JerseyBodyColour("jc_unknown", "Home", colour));
}

TEST_F(JerseyClash, TheSideThatGivesWayTakesItsFirstJerseyThatDoesNotClash) {
    // The visitors out of a white home jersey: their own colours.
    EXPECT_EQ(rink::JerseyAvoidingClash(false, "jc_red", "Away", "jc_white", "Home"), "Home");
    // Navy at home against navy: the road white.
    EXPECT_EQ(rink::JerseyAvoidingClash(true, "jc_navy", "Home", "jc_navy2", "Home"), "Away");
    // No clash: the jersey stays.
    EXPECT_EQ(rink::JerseyAvoidingClash(false, "jc_navy", "Away", "jc_red", "Home"), "Away");
}

TEST_F(JerseyClash, TheVisitorsWearTheJerseyThatDiffersMost) {
    // Navy with white trim at home: the visitors' road white with navy trim
    // is the same two colours, their home navy the same body; their orange
    // alternate is the one a player tells apart.
    EXPECT_TRUE(rink::JerseysClash("jc_toronto", "Home", "jc_edmonton", "Away"));
    EXPECT_TRUE(rink::JerseysClash("jc_toronto", "Home", "jc_edmonton", "Home"));
    EXPECT_FALSE(rink::JerseysClash("jc_toronto", "Home", "jc_edmonton", "Alternate"));
    EXPECT_EQ(rink::JerseyDifferingMost(false, "jc_edmonton", "jc_toronto", "Home"), "Alternate");
    // Black and gold at home: the road white differs most.
    EXPECT_EQ(rink::JerseyDifferingMost(false, "jc_montreal", "jc_boston", "Home"), "Away");
    EXPECT_GT(rink::JerseyDifference("jc_boston", "Home", "jc_montreal", "Away"),
              rink::JerseyDifference("jc_boston", "Home", "jc_montreal", "Alternate"));
    // Clubs without colours: the conventional jersey of the side.
    EXPECT_EQ(rink::JerseyDifferingMost(false, "jc_unknown", "jc_toronto", "Home"), "Away");
    EXPECT_EQ(rink::JerseyDifferingMost(true, "jc_unknown", "jc_toronto", "Home"), "Home");
}

TEST_F(JerseyClash, ASeasonGameDressesTheOtherClubOutOfAClash) {
    struct Case {
        bool userIsHome;
        const char* chosen;
        const char *home, *away;
        bool sharedColours;  // both clubs' jerseys left are red and white: only the bodies can differ
    } cases[] = {
        {true, "", "Home", "Home", false},          // nobody chose: the visitors give way to the white hosts
        {false, "Away", "Alternate", "Away", true},  // the user's white road jersey stays; the white hosts change
        {true, "Home", "Home", "Home", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.userIsHome ? "at home, " : "away, ") + c.chosen);
        PregameInputs in;
        in.home = TeamInfo{"jc_white", "White", "WHI", "TOP_LEAGUE", "#FFFFFF", "#C8102E"};
        in.away = TeamInfo{"jc_red", "Red", "RED", "TOP_LEAGUE", "#C8102E", "#111111"};
        in.userIsHome = c.userIsHome;
        in.jersey = c.chosen;
        const ExhibitionConfig config = BuildPregameConfig(in);
        EXPECT_EQ(config.homeJersey, c.home);
        EXPECT_EQ(config.awayJersey, c.away);
        Rgb home, away;
        ASSERT_TRUE(rink::JerseyBodyColour(config.homeId, config.homeJersey, home));
        ASSERT_TRUE(rink::JerseyBodyColour(config.awayId, config.awayJersey, away));
        EXPECT_NE(home, away);
        if (!c.sharedColours) {
            EXPECT_FALSE(rink::JerseysClash(config.homeId, config.homeJersey, config.awayId, config.awayJersey));
        }
    }
}

}  // namespace
