// Where a LAN joiner sits: the seat its lobby showed, kept when the lobby's
// own connection still holds it, and the host's slot rows restated to the
// joiner so a seat change made in the player settings reads alike on both.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lanLoopbackFixture.h"
#include "match/lanEvents.h"
#include "match/lanSeats.h"
#include "match/overlays/pauseMenu.h"

namespace {

using lanloop::Joiner;

// The fixture adds nothing to its base. The tests here work in two ways: over real loopback
// sockets with Started and RunFor, or with the networking stopped, chunks handed to the host
// directly and its answers caught by netSendTap.
class LanSeats : public lanloop::LanLoopback {};

// The seat byte of the last setup a client got.
std::uint8_t SeatOfSetup(const std::vector<std::uint8_t>& bytes) {
    // A refused message gives 0. The cases below expect 1 or 2, so a reply that does not decode
    // fails the comparison instead of passing by luck.
    std::uint8_t seat = 0;
    std::string first, second, league;
    if (!rink::DecodeLanSetup(bytes.data(), static_cast<int>(bytes.size()), seat, first, second, league)) return 0;
    return seat;
}

TEST_F(LanSeats, AMatchConnectionTakesTheSeatItsLobbyStillHolds) {
    auto host = Started(NetRole::Host);
    ASSERT_NE(host->lan.server, nullptr);
    const int port = host->lan.server->socket.GetBoundPort();
    // The lobby's connection: said hello, was shown seat 1, and its goodbye was lost.
    Joiner lobby;
    ASSERT_TRUE(lobby.client.Connect("127.0.0.1", static_cast<std::uint16_t>(port)));
    // The wait fixes the order of arrival: the lobby's connection is client 0 before the joiner
    // starts, so the joiner comes in as client 1.
    ASSERT_TRUE(RunFor(*host, {&lobby.client}, 2000, [&] { return host->lan.seatConnected[0]; }));
    auto joiner = Started(NetRole::Client, port, 1);
    ASSERT_TRUE(RunFor(*host, {&lobby.client}, 3000,
                       [&] { return joiner->lan.localPeerId >= 0 && host->lan.seatConnected[1]; }, {joiner.get()}));
    EXPECT_EQ(joiner->lan.localPeerId, 1) << "the joiner plays from the seat its lobby showed";
    // A row's seat field holds a client id, not the row's number. Unclaimed, client 0 would sit in
    // row 1 and client 1 in row 2; after the claim the two are exchanged, so row 1 names client 1
    // and row 2 names client 0.
    EXPECT_EQ(host->control.slots[1].seat, 1);
    EXPECT_EQ(host->control.slots[1].home, false);
    EXPECT_EQ(host->control.slots[2].seat, 0) << "the lobby's connection keeps a seat until it goes";
    rink::NetStop(joiner->lan);
    rink::NetStop(host->lan);
}

// Client 0 is the holder and client 1 the claimer. The flags decide which of the holder's chunks
// come before the claim; the claimer's hello is last, and the setup sent in answer tells which
// seat it got.
TEST_F(LanSeats, AClaimTakesOnlyASeatNobodyPlaysFrom) {
    struct Case {
        const char* what;
        bool holderSaysHello;
        bool holderPlays;    // sends input before the claim
        bool holderLeaves;
        bool claims;
        std::uint8_t seat;   // the seat byte the claimer is given
    };
    // Seat 1 is given up unless its holder has sent input. When the claim fails or none is made,
    // client 1 gets the seat byte of its own id, 2.
    const Case cases[] = {
        {"held by a lobby connection that never played", true, false, false, true, 1},
        {"its holder has left", true, false, true, true, 1},
        {"nobody ever held it", false, false, false, true, 1},
        {"another player plays from it", true, true, false, true, 2},
        {"an older joiner claims nothing", true, false, false, false, 2},
    };
    for (const Case& c : cases) {
        // Declared before the host because the tap keeps a reference to it: locals are destroyed
        // in reverse order, so the list outlives the tap.
        std::vector<std::pair<int, std::vector<std::uint8_t>>> sent;
        auto host = Started(NetRole::Host);
        rink::NetStop(host->lan);
        // The role is set again after the stop, so that the model still answers chunks as a host
        // though it has no transport.
        host->lan.netRole = NetRole::Host;
        host->lan.netSendTap = [&](int id, std::span<const std::uint8_t> b, bool) { sent.emplace_back(id, std::vector<std::uint8_t>(b.begin(), b.end())); };
        const std::vector<std::uint8_t> hello = rink::EncodeLanGreeting(rink::kLanHelloTag);
        if (c.holderSaysHello) host->NetHostChunk(0, hello.data(), static_cast<int>(hello.size()));
        if (c.holderPlays) {
            std::uint8_t input[rink::kLanInputBytes];
            // No key is pressed in this input; its arrival alone counts as playing.
            rink::EncodeLanInput(rink::SeatKeys{}, rink::SeatKeys{}, input);
            host->NetHostChunk(0, input, rink::kLanInputBytes);
        }
        if (c.holderLeaves) {
            host->NetHostClientDisconnected(0, "timeout");
            rink::NetTick(*host, 1.0f / 60.0f);
        }
        if (c.claims) {
            // The second byte is the seat byte as the lobby showed it, not a client id: 1 is the
            // seat of client 0.
            const std::uint8_t claim[2] = {rink::kLanSeatClaimTag, 1};
            host->NetHostChunk(1, claim, 2);
        }
        // Earlier answers are dropped so that the indexes count from the claimer's hello; the
        // setup is the second message after it.
        sent.clear();
        host->NetHostChunk(1, hello.data(), static_cast<int>(hello.size()));
        ASSERT_GE(sent.size(), 2u) << c.what;
        EXPECT_EQ(SeatOfSetup(sent[1].second), c.seat) << c.what;
        EXPECT_EQ(host->control.slots[c.seat].active, 2) << c.what;
        EXPECT_EQ(host->control.slots[c.seat].seat, 1) << c.what;
    }
}

TEST_F(LanSeats, TheHostsSeatChangeReadsAlikeOnTheJoinersScreen) {
    auto host = Started(NetRole::Host);
    ASSERT_NE(host->lan.server, nullptr);
    const int port = host->lan.server->socket.GetBoundPort();
    auto joiner = Started(NetRole::Client, port);
    ASSERT_TRUE(RunFor(*host, {}, 3000, [&] { return joiner->lan.localPeerId >= 0 && host->lan.seatConnected[0]; },
                       {joiner.get()}));
    // With no condition to stop on, the run lasts its whole span, which gives the rows sent at
    // joining time to arrive before the check for silence.
    RunFor(*host, {}, 300, {}, {joiner.get()});
    ASSERT_TRUE(joiner->banners.injuryFlashes.empty()) << "restating the rows to a new seat announces nothing";
    // The host moves himself to the visitors' bench in the player settings.
    host->control.slots[0].home = false;
    // The fields are written directly and nothing is called to announce it; the host has to notice
    // the change by itself while it runs.
    host->control.slots[0].position = 3;
    RunFor(*host, {}, 300, {}, {joiner.get()});
    EXPECT_EQ(joiner->control.slots[0].home, false);
    EXPECT_EQ(joiner->control.slots[0].position, 3);
    EXPECT_EQ(rink::PausePlayerRows(*joiner), rink::PausePlayerRows(*host));
    const std::string line = rink::SeatChangeText(host->setup, host->control.slots[0]);
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(line.rfind("SEAT CHANGE: HOST KB NOW ", 0), 0u) << line;
    ASSERT_FALSE(host->banners.injuryFlashes.empty());
    EXPECT_EQ(host->banners.injuryFlashes.back().text, line);
    ASSERT_FALSE(joiner->banners.injuryFlashes.empty());
    EXPECT_EQ(joiner->banners.injuryFlashes.back().text, line);
    // Nobody else's seat moved, and nothing more is said.
    EXPECT_EQ(joiner->control.slots[1].home, host->control.slots[1].home);
    rink::NetStop(joiner->lan);
    rink::NetStop(host->lan);
}

}  // namespace
