// The LAN seat grid's lines: who counts as a person on the host, on a client
// and offline, how people are numbered, which row is the viewer's, the
// position words and where the twelve lines go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/seatGrid.h"

namespace {

// An active value of 0 is a free row, 1 a local person and 2 a LAN seat, whose number goes in
// seat. Other rows keep seat at -1.
PlayerSlot Row(int active, bool home, int position, int seat = -1) {
    PlayerSlot s;
    s.active = active;
    s.home = home;
    s.position = position;
    s.seat = seat;
    return s;
}

std::vector<std::string> Texts(const std::vector<rink::SeatGridLine>& lines) {
    std::vector<std::string> out;
    for (const rink::SeatGridLine& l : lines) out.push_back(l.text);
    return out;
}

// The host's answer depends on input, indexed by seat, and a client's on occupied, indexed by row.
// The arrays belong to the caller and must outlive the facts.
rink::SeatGridFacts Facts(NetRole role, const bool* input, const bool* occupied, int ownRow = -1) {
    rink::SeatGridFacts f;
    f.role = role;
    f.seatHasInput = input;
    f.rowOccupied = occupied;
    f.ownRow = ownRow;
    f.homeLabel = "CAROLINA";
    f.awayLabel = "FLORIDA";
    return f;
}

using rink::SeatTone;

// On the host a LAN row is a person only if its seat has input. People are numbered in row order
// and computer rows use up no number, so seat 1 in the third row becomes P2.
TEST(SeatGrid, HostCountsLanSeatsOnlyWhenTheirClientSendsInput) {
    bool input[12]{};
    input[1] = true;
    const bool occupied[12]{};
    // Seat 12 in the last row is one past the end of the input array, so it must be rejected
    // before the lookup and read as CPU.
    const std::vector<PlayerSlot> slots{Row(1, true, 1), Row(2, false, -1, 0), Row(2, true, -2, 1),
                                        Row(0, false, 5), Row(2, true, 3, 12)};
    const auto lines = rink::SeatGridLinesFor(slots, Facts(NetRole::Host, input, occupied), 1920, 1080, 100, false);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"YOU P1  CAROLINA  C", "    CPU  FLORIDA  Any",
                                                      "    P2  CAROLINA  Man", "    CPU  FLORIDA  G",
                                                      "    CPU  CAROLINA  LD"}));
    // The host's viewer is the first row, although no own row was given.
    EXPECT_EQ(lines[0].tone, SeatTone::Own);
    EXPECT_EQ(lines[1].tone, SeatTone::Cpu);  // seat 0 has not connected (or has left)
    EXPECT_EQ(lines[2].tone, SeatTone::Other);
    EXPECT_EQ(lines[4].tone, SeatTone::Cpu);  // a seat number outside 0..11
}

// The YOU mark belongs to the row and stays when nobody plays there, but the tone turns to the
// computer's. The free row takes no number, so the next person is P1.
TEST(SeatGrid, AFreeFirstRowOnTheHostIsTheViewersGreyCpuLine) {
    const bool none[12]{};
    const auto lines = rink::SeatGridLinesFor({Row(0, true, 0), Row(1, false, 2)},
                                              Facts(NetRole::Host, none, none), 1920, 1080, 0, true);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"YOU CPU  CAROLINA  LW", "    P1  FLORIDA  RW"}));
    EXPECT_EQ(lines[0].tone, SeatTone::Cpu);
    EXPECT_EQ(lines[1].tone, SeatTone::Other);
}

TEST(SeatGrid, ClientReadsTheHostsOccupiedRowsAndMarksItsOwnRow) {
    const bool none[12]{};
    bool occupied[12]{};
    // Indexed by row, not seat: this is the third row, which holds seat 1.
    occupied[2] = true;
    const std::vector<PlayerSlot> slots{Row(1, true, 4), Row(2, true, 0, 0), Row(2, false, 1, 1), Row(0, false, 7)};
    const auto lines =
        rink::SeatGridLinesFor(slots, Facts(NetRole::Client, none, occupied, 2), 1920, 1080, 0, false);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"    P1  CAROLINA  RD", "    CPU  CAROLINA  LW",
                                                      "YOU P2  FLORIDA  C", "    CPU  FLORIDA  ??"}));
    EXPECT_EQ(lines[0].tone, SeatTone::Other);
    EXPECT_EQ(lines[2].tone, SeatTone::Own);
}

// Offline the two arrays are null and must not be read. Rows with an active value of 1 are still
// numbered as people, and no row gets the YOU mark.
TEST(SeatGrid, OfflineNobodyIsTheViewerAndLocalRowsArePeople) {
    const auto lines = rink::SeatGridLinesFor({Row(1, true, -1), Row(0, false, -1), Row(1, false, 5)},
                                              Facts(NetRole::Offline, nullptr, nullptr), 1920, 1080, 0, false);
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"    P1  CAROLINA  Any", "    CPU  FLORIDA  Any",
                                                      "    P2  FLORIDA  G"}));
}

TEST(SeatGrid, TwoColumnsOfSixScaledToTheWindow) {
    const std::vector<PlayerSlot> slots(12, Row(0, true, 0));
    struct Case {
        int width, height;
        bool compact;
        int left, column, step;
    };
    // The left edge is the window's centre less 560 scaled by height / 1080. At 720 high the scale
    // is 2/3: 560 becomes 373, the column step 520 becomes 347 and the row step 28 becomes 19. A
    // height of 0 leaves the sizes unscaled, so an 800 wide window starts at 400 - 560 = -160.
    for (const Case& c : {Case{1920, 1080, false, 400, 520, 28}, Case{1920, 1080, true, 400, 520, 24},
                          Case{1280, 720, false, 640 - 373, 347, 19}, Case{800, 0, true, 400 - 560, 520, 24}}) {
        const auto lines =
            rink::SeatGridLinesFor(slots, Facts(NetRole::Offline, nullptr, nullptr), c.width, c.height, 50, c.compact);
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[0].x, c.left) << c.height;
        EXPECT_EQ(lines[0].y, 50);
        // Index 5 is the last row of the first column; index 6 starts the second column at the top
        // again.
        EXPECT_EQ(lines[5].y, 50 + 5 * c.step) << c.height;
        EXPECT_EQ(lines[6].x, c.left + c.column) << c.height;
        EXPECT_EQ(lines[6].y, 50);
        EXPECT_EQ(lines[11].y, 50 + 5 * c.step);
    }
}

TEST(SeatGrid, PositionWords) {
    const std::vector<std::pair<int, std::string>> cases{{0, "LW"}, {1, "C"},   {2, "RW"},  {3, "LD"}, {4, "RD"},
                                                         {5, "G"},  {-2, "Man"}, {-1, "Any"}, {6, "??"}, {-3, "??"}};
    for (const auto& [position, text] : cases) EXPECT_EQ(rink::SeatPositionText(position), text) << position;
}

}  // namespace
