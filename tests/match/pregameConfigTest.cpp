// A season game's match configuration from what the season screens know.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/pregameConfig.h"

namespace {

// The two clubs differ in every field except the league, so a builder that swapped home and away
// would fail the copy test. Starter, jersey and device fields stay at their defaults, and each
// test sets the ones it needs before calling BuildPregameConfig.
PregameInputs Inputs(bool userIsHome) {
    PregameInputs in;
    in.home = TeamInfo{"carolina", "Carolina", "CAR", "TOP_LEAGUE", "#cc0000", "#000000"};
    in.away = TeamInfo{"vegas", "Vegas", "VGK", "TOP_LEAGUE", "#b4975a", "#333f42"};
    in.league = "TOP_LEAGUE";
    in.userIsHome = userIsHome;
    return in;
}

// The userClub flag lands in bench, so it is relative: true means the user's own club, not the
// home side. With the user away, Binding(0, true, -1) must come out as Seat(0, false, -1).
ClubSlot Binding(int32_t device, bool userClub, int32_t position) {
    ClubSlot s;
    s.device = device;
    s.bench = userClub;
    s.position = position;
    return s;
}

// Here home is the real side of the ice, unlike the relative flag in Binding. The values active 1
// and seat -1 are part of the expectation, because whole seats are compared later.
PlayerSlot Seat(int32_t device, bool home, int32_t position) {
    PlayerSlot s;
    s.device = device;
    s.home = home;
    s.position = position;
    s.active = 1;
    s.seat = -1;
    return s;
}

}  // namespace

TEST(PregameConfig, CopiesTheClubsAndLeavesEverythingElseAtItsDefault) {
    PregameInputs in = Inputs(false);
    // One starter number goes in and two come out: the user's side takes it and the other side
    // gets -1.
    in.starter = 1;
    const ExhibitionConfig c = BuildPregameConfig(in);
    EXPECT_EQ(c.homeId, "carolina");
    EXPECT_EQ(c.awayId, "vegas");
    EXPECT_EQ(c.homeName, "Carolina");
    EXPECT_EQ(c.awayName, "Vegas");
    EXPECT_EQ(c.homeAbbr, "CAR");
    EXPECT_EQ(c.awayAbbr, "VGK");
    EXPECT_EQ(c.league, "TOP_LEAGUE");
    EXPECT_FALSE(c.userIsHome);
    EXPECT_EQ(c.homeStarter, -1);
    EXPECT_EQ(c.awayStarter, 1);

    // A default-built config gives the expected homeUnits, so this check need not spell the
    // default out.
    const ExhibitionConfig d;
    EXPECT_EQ(c.port, 28000);
    EXPECT_EQ(c.netRole, NetRole::Offline);
    EXPECT_EQ(c.result, nullptr);
    EXPECT_EQ(c.slotSink, nullptr);
    EXPECT_EQ(c.suppliedHomeRoster, nullptr);
    EXPECT_FALSE(c.playoffRules);
    EXPECT_FALSE(c.returnByPop);
    EXPECT_FALSE(c.franchiseGame);
    EXPECT_FALSE(c.homeStyleSet);
    EXPECT_TRUE(c.homePlay.empty());
    EXPECT_EQ(c.homeUnits, d.homeUnits);
    EXPECT_EQ(c.runId, 0);
    EXPECT_FALSE(static_cast<bool>(c.tickHook));

    // Only the side changes in the reused inputs, so the starter has to move from away to home.
    in.userIsHome = true;
    const ExhibitionConfig h = BuildPregameConfig(in);
    EXPECT_TRUE(h.userIsHome);
    EXPECT_EQ(h.homeStarter, 1);
    EXPECT_EQ(h.awayStarter, -1);
}

TEST(PregameConfig, JerseyTable) {
    struct Case {
        bool userIsHome;
        const char* chosen;
        const char* home;
        const char* away;
    };
    // The chosen jersey goes to the user's side, and the other club keeps its usual one unless the
    // two would match. An away user who picks "Home" therefore sends the home club out in "Away".
    // Names match by exact case: "alternate" and "Purple" count as no choice and give Home and
    // Away.
    const std::vector<Case> cases = {
        {true, "", "Home", "Away"},
        {true, "Home", "Home", "Away"},
        // On a clash the other club wears what the user's club would have
        // worn by side.
        {true, "Away", "Away", "Home"},
        {true, "Alternate", "Alternate", "Away"},
        {false, "", "Home", "Away"},
        {false, "Away", "Home", "Away"},
        {false, "Home", "Away", "Home"},
        {false, "Alternate", "Home", "Alternate"},
        {true, "alternate", "Home", "Away"},
        {false, "Purple", "Home", "Away"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.userIsHome ? "at home, " : "away, ") + "\"" + c.chosen + "\"");
        PregameInputs in = Inputs(c.userIsHome);
        in.jersey = c.chosen;
        const ExhibitionConfig config = BuildPregameConfig(in);
        EXPECT_EQ(config.homeJersey, c.home);
        EXPECT_EQ(config.awayJersey, c.away);
    }
}

TEST(PregameConfig, HumanSeatTable) {
    struct Case {
        const char* name;
        bool userIsHome;
        std::vector<ClubSlot> devices;
        // True leaves the seats empty only when no bindings were given. If bindings exist but all
        // are refused, the default seat is still added.
        bool noDefaultHuman;
        // Decides the position of the default seat: true gives -1, false gives -2. Seats made from
        // bindings keep their own position.
        bool defaultPosition;
        // A binding counts only if its device is at least 0 and below this number, so device 5 is
        // refused when the count is 2. The default seat takes device 1 when the count is above 1,
        // otherwise device 0, which also covers -4.
        int32_t deviceCount;
        std::vector<PlayerSlot> seats;
        // A side reads "Human" as soon as it holds one seat, and "CPU" when it holds none.
        const char* homeControl;
        const char* awayControl;
    };
    std::vector<ClubSlot> sevenForTheUser;
    std::vector<PlayerSlot> sixForTheUser;
    // The matching row passes a count of 8, so device 6 is in range and only the limit of six a
    // side can turn it away.
    for (int32_t d = 0; d < 7; ++d) sevenForTheUser.push_back(Binding(d, true, -1));
    for (int32_t d = 0; d < 6; ++d) sixForTheUser.push_back(Seat(d, true, -1));
    // One refused binding, then seven for each club: six a side are seated.
    std::vector<ClubSlot> crowd = {Binding(-1, true, -1)};
    std::vector<PlayerSlot> twelve;
    // Even devices go to the user's club and odd ones to the opponent. Devices 0 to 11 fill both
    // sides, so 12 and 13 find theirs full. The refused binding in front must not use up a place.
    for (int32_t d = 0; d < 14; ++d) crowd.push_back(Binding(d, d % 2 == 0, -2));
    for (int32_t d = 0; d < 12; ++d) twelve.push_back(Seat(d, d % 2 == 0, -2));

    // Earlier bindings win. Device 1 bound to both clubs sits only for the first, and position 3
    // goes to device 0 while device 1 is dropped. Device 2 may still hold 3 for the other side,
    // and -1 may repeat because it locks nothing.
    const std::vector<Case> cases = {
        {"no bindings seat the user on the keyboard", true, {}, false, false, 1, {Seat(0, true, -2)}, "Human", "CPU"},
        {"no bindings seat the user on the first controller when one is open", false, {}, false, true, 3,
         {Seat(1, false, -1)}, "CPU", "Human"},
        {"set-up controls without bindings seat nobody", true, {}, true, false, 2, {}, "CPU", "CPU"},
        {"bindings that all fail still give the default seat", true, {Binding(5, true, 0), Binding(-2, false, 1)},
         true, false, 2, {Seat(1, true, -2)}, "Human", "CPU"},
        {"bindings play for the user's club or the opponent", false,
         {Binding(0, true, -1), Binding(1, false, 2)}, false, false, 2, {Seat(0, false, -1), Seat(1, true, 2)},
         "Human", "Human"},
        {"a device sits once", true, {Binding(1, true, -1), Binding(1, false, -1)}, false, false, 2,
         {Seat(1, true, -1)}, "Human", "CPU"},
        {"a locked position is held once a side", true,
         {Binding(0, true, 3), Binding(1, true, 3), Binding(2, false, 3), Binding(3, true, -1), Binding(4, true, -1)},
         false, false, 5, {Seat(0, true, 3), Seat(2, false, 3), Seat(3, true, -1), Seat(4, true, -1)}, "Human",
         "Human"},
        {"six a side at most", true, sevenForTheUser, false, false, 8, sixForTheUser, "Human", "CPU"},
        {"twelve seats at most, later bindings count when earlier ones fail", true, crowd, false, false, 20, twelve,
         "Human", "Human"},
        {"a negative device count seats only the default", true, {Binding(0, true, -1)}, false, false, -4,
         {Seat(0, true, -2)}, "Human", "CPU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PregameInputs in = Inputs(c.userIsHome);
        in.devices = c.devices;
        in.noDefaultHuman = c.noDefaultHuman;
        in.defaultPosition = c.defaultPosition;
        in.deviceCount = c.deviceCount;
        const ExhibitionConfig config = BuildPregameConfig(in);
        // Comparing the whole vectors also fixes the order: seats come out in the order of their
        // bindings.
        EXPECT_EQ(config.slots, c.seats);
        EXPECT_EQ(config.homeControl, c.homeControl);
        EXPECT_EQ(config.awayControl, c.awayControl);
    }
}
