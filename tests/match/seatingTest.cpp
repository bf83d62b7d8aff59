// Seating human players: one device a seat, one player a real position a
// bench, six a bench, twelve a list.
#include "match/seating.h"

#include <gtest/gtest.h>

namespace {

// A person in use, with active 1, who holds no LAN seat.
PlayerSlot Seat(int device, bool home, int position) { return PlayerSlot{device, home, position, 1, -1}; }

struct SeatCase {
    const char* name;
    std::vector<PlayerSlot> before;
    PlayerSlot entry;
    bool seated;
};

// Each refusal is paired with a near case that is allowed: the same position on the other bench,
// shared Man or Any, or a device found only in an entry that is not active.
TEST(Seating, RefusesTakenDevicesAndPositionsAndFullBenches) {
    std::vector<PlayerSlot> sixHome;
    // Position -1 may be shared, so the seventh player can be refused only for the full bench.
    for (int d = 0; d < 6; ++d) sixHome.push_back(Seat(d, true, -1));
    const std::vector<SeatCase> cases = {
        {"empty list", {}, Seat(0, true, -2), true},
        {"device in use on the other bench", {Seat(1, false, -1)}, Seat(1, true, -1), false},
        {"device of a free entry", {PlayerSlot{1, false, -1, 0, -1}}, Seat(1, true, -1), true},
        {"same real position same bench", {Seat(0, true, 1)}, Seat(1, true, 1), false},
        {"same real position other bench", {Seat(0, false, 1)}, Seat(1, true, 1), true},
        {"Man shared", {Seat(0, true, -2)}, Seat(1, true, -2), true},
        {"Any shared", {Seat(0, true, -1)}, Seat(1, true, -1), true},
        {"seventh on a bench", sixHome, Seat(7, true, -1), false},
        {"first on the other bench beside six", sixHome, Seat(7, false, -1), true},
    };
    for (const SeatCase& c : cases) {
        std::vector<PlayerSlot> seats = c.before;
        EXPECT_EQ(rink::SeatPlayer(seats, c.entry), c.seated) << c.name;
        // A refusal must leave the list's length alone. While the list is short of twelve a new
        // player is added at the end, even if it holds a free entry.
        EXPECT_EQ(seats.size(), c.before.size() + (c.seated ? 1 : 0)) << c.name;
        if (c.seated) {
            EXPECT_EQ(seats.back(), c.entry) << c.name;
        }
    }
}

TEST(Seating, AFullListTakesNoThirteenthButReusesAFreeEntry) {
    std::vector<PlayerSlot> seats;
    for (int d = 0; d < 6; ++d) ASSERT_TRUE(rink::SeatPlayer(seats, Seat(d, true, -1)));
    // Each bench gets exactly six, so all twelve calls must succeed.
    for (int d = 6; d < 12; ++d) ASSERT_TRUE(rink::SeatPlayer(seats, Seat(d, false, -1)));
    // Twelve in use: nobody else fits, whatever the bench.
    EXPECT_FALSE(rink::SeatPlayer(seats, Seat(12, false, -1)));
    EXPECT_EQ(seats.size(), 12u);
    // A freed entry is taken over in place.
    seats[3].active = 0;
    // Freeing entry 3 leaves five in use at home, so the bench has room again. Device 12 and
    // position 4 are not taken either.
    EXPECT_TRUE(rink::SeatPlayer(seats, Seat(12, true, 4)));
    ASSERT_EQ(seats.size(), 12u);
    // The new player stands at the freed index, and the length of twelve shows that nothing was
    // added at the end.
    EXPECT_EQ(seats[3], Seat(12, true, 4));
}

}  // namespace
