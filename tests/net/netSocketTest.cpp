// The UDP socket on loopback, addresses and their resolution, the ranking of
// local addresses, the result texts and the transport's random source.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <cstdint>
#include <string>
#include <vector>

#include "net/hostAddress.h"
#include "net/netSocket.h"
#include "netTestSupport.h"

namespace {

using norvik::NetAddress;
using norvik::NetCandidate;
using norvik::NetSocket;

// Port 0 asks the system for a free port. GetBoundPort must give the real number afterwards, since
// the other tests address the socket through it, and must go back to 0 on Close.
TEST(NetSocket, OpenOnZeroReportsTheChosenPortAndClosedReportsZero) {
    NetSocket s;
    EXPECT_EQ(s.GetBoundPort(), 0);
    ASSERT_TRUE(s.Open(0));
    EXPECT_NE(s.GetBoundPort(), 0);
    s.Close();
    EXPECT_EQ(s.GetBoundPort(), 0);
}

TEST(NetSocket, ATakenPortFailsWithItsNumberAndStaysClosed) {
    NetSocket first;
    ASSERT_TRUE(first.Open(0));
    const std::uint16_t port = first.GetBoundPort();
    // first stays open to the end of the test, so the port is still taken when second tries it.
    NetSocket second;
    EXPECT_FALSE(second.Open(port));
    EXPECT_FALSE(second.IsOpen());
    EXPECT_TRUE(nettest::Logged("NetSocket: failed to bind UDP port " + std::to_string(port)));
}

TEST(NetSocket, RefusesBadArgumentsWithoutSending) {
    NetSocket s;
    std::uint8_t buffer[8] = {};
    NetAddress from;
    // On a closed socket Send gives false and Recv gives -1, before any argument matters.
    EXPECT_FALSE(s.Send(nettest::Loopback(9), buffer, 1));  // closed
    EXPECT_EQ(s.Recv(from, buffer, 8), -1);
    ASSERT_TRUE(s.Open(0));
    nettest::RawPeer peer;
    EXPECT_FALSE(s.Send(peer.address(), buffer, -1));
    EXPECT_FALSE(s.Send(peer.address(), nullptr, 4));
    // Waits 50 ms of real time for a datagram that must not come, so a refused Send is shown to
    // put nothing on the wire, not just to return false.
    EXPECT_TRUE(peer.Receive(50).empty());
    EXPECT_EQ(s.Recv(from, buffer, 0), -1);
    EXPECT_EQ(s.Recv(from, nullptr, 8), -1);
    // An idle socket gives the same -1 as a refused call, so a caller can't tell the two apart by
    // the result.
    EXPECT_EQ(s.Recv(from, buffer, 8), -1);  // nothing waiting
}

TEST(NetSocket, ALongerDatagramComesBackCutToTheBufferWithItsSender) {
    NetSocket s;
    ASSERT_TRUE(s.Open(0));
    nettest::RawPeer peer;
    peer.Send(nettest::Loopback(s.GetBoundPort()), std::vector<std::uint8_t>(600, 0x33));
    std::uint8_t buffer[100];
    NetAddress from;
    // -1 doubles as "nothing yet" for the loop below. Recv doesn't wait, so PumpUntil polls it and
    // stops at the first result of 0 or more; if time runs out, n is still -1 and the next check
    // fails.
    int n = -1;
    nettest::PumpUntil([&] { return n >= 0; }, [&] { n = s.Recv(from, buffer, sizeof buffer); });
    // The result is the number of bytes put in the buffer, not the 600 that were sent.
    EXPECT_EQ(n, 100);
    EXPECT_EQ(from, peer.address());
    EXPECT_EQ(buffer[99], 0x33);
    EXPECT_EQ(s.Recv(from, buffer, sizeof buffer), -1);  // the rest of it is gone
}

TEST(NetSocket, APortUnreachableAnswerDoesNotBreakTheNextRecv) {
    NetSocket s;
    ASSERT_TRUE(s.Open(0));
    std::uint16_t closedPort = 0;
    {
        // Takes a port number from a socket whose life ends with this block, so that the pings
        // below go to a port with no listener.
        NetSocket gone;
        ASSERT_TRUE(gone.Open(0));
        closedPort = gone.GetBoundPort();
    }
    const std::uint8_t ping[3] = {1, 2, 3};
    // Each ping may draw an ICMP "port unreachable" answer, which some systems report as an error
    // on a later receive of the sending socket. Recv must still deliver the real datagram that
    // follows.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(s.Send(nettest::Loopback(closedPort), ping, 3));
    std::uint8_t buffer[16];
    NetAddress from;
    nettest::RawPeer peer;
    peer.Send(nettest::Loopback(s.GetBoundPort()), {7, 7});
    int n = -1;
    nettest::PumpUntil([&] { return n >= 0; }, [&] { n = s.Recv(from, buffer, sizeof buffer); });
    // The peer's datagram has two bytes and the pings three, so the length also tells which one
    // arrived.
    EXPECT_EQ(n, 2);
    EXPECT_EQ(from, peer.address());
}

TEST(NetAddress, ConvertsBetweenNetworkAndHostOrder) {
    const NetAddress a = norvik::NetAddressFromParts(0xC0A80005u, 28000);
    EXPECT_EQ(a.ip, htonl(0xC0A80005u));
    EXPECT_EQ(a.port, htons(28000));
    EXPECT_EQ(norvik::NetIpToHost(a), 0xC0A80005u);
    EXPECT_EQ(norvik::NetPortToHost(a), 28000);
    EXPECT_EQ(norvik::NetAddressToString(a), "192.168.0.5:28000");
    EXPECT_EQ(NetAddress{}, (NetAddress{0, 0}));
}

TEST(NetAddress, LocalhostResolvesAndAnUnknownHostLeavesTheAddress) {
    NetAddress a;
    ASSERT_TRUE(norvik::NetResolveAddress("localhost", 28000, a));
    EXPECT_EQ(a.ip, htonl(0x7F000001u));
    EXPECT_EQ(a.port, htons(28000));
    NetAddress b;
    ASSERT_TRUE(norvik::NetResolveAddress("10.1.2.3", 5, b));
    EXPECT_EQ(norvik::NetIpToHost(b), 0x0A010203u);
    NetAddress kept = norvik::NetAddressFromParts(1, 2);
    // The .invalid domain is reserved and has no hosts, so the lookup fails with or without a
    // network. The output must then keep its earlier value.
    EXPECT_FALSE(norvik::NetResolveAddress("no-such-host.invalid", 28000, kept));
    EXPECT_EQ(kept, norvik::NetAddressFromParts(1, 2));
}

TEST(NetCandidate, RanksPrivateLinkLocalAndPublicAddresses) {
    struct Case {
        NetCandidate candidate;
        int rank;
    };
    const Case cases[] = {
        {{"local", "192.168.1.4", false, false}, 100},
        {{"local", "169.254.3.3", false, false}, 20},
        {{"local", "8.8.8.8", false, false}, 50},
        {{"local", "10.0.0.1", false, true}, 105},
        {{"local", "172.99.0.1", false, false}, 100},
        {{"local", "192.168.1.4", true, false}, 10},
        {{"local", "127.0.0.1", false, true}, 0},
        {{"local", "169.1.1.1", false, false}, 50},
        {{"local", "", true, false}, 10},
        {{"local", "", false, true}, 55},
    };
    for (const Case& c : cases) EXPECT_EQ(norvik::CandidateRank(c.candidate), c.rank) << c.candidate.address;

    // The input runs from worst to best, so the expected order comes out only if Ranked really
    // sorts, highest rank first.
    const auto ranked = norvik::Ranked({{"local", "169.254.3.3", false, false},
                                        {"local", "8.8.4.4", false, false},
                                        {"local", "192.168.1.4", false, false}});
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].rank, 100);
    EXPECT_EQ(ranked[1].rank, 50);
    EXPECT_EQ(ranked[2].rank, 20);
}

TEST(NetCandidate, BestKeepsTheResolverOrderAndSkipsUnusableAddresses) {
    // Both addresses rank 100, and on a tie the earlier one wins.
    EXPECT_EQ(norvik::BestCandidate({{"local", "10.0.0.7", false, false}, {"local", "192.168.1.9", false, false}})
                  .address,
              "10.0.0.7");
    // With no usable address the result is an empty candidate, and callers recognise it by its
    // empty fields.
    const NetCandidate none = norvik::BestCandidate({{"local", "127.0.0.1", false, false}});
    EXPECT_TRUE(none.kind.empty());
    EXPECT_TRUE(none.address.empty());
    EXPECT_FALSE(none.deprioritised || none.preferred);
    // A first octet of four digits, past 255 or with another character is no address.
    EXPECT_TRUE(norvik::Ranked({{"local", "1922.1.1.1", false, false},
                                {"local", "256.1.1.1", false, false},
                                {"local", "1a.1.1.1", false, false},
                                {"local", "", false, false}})
                    .empty());
    // Whatever the machine has, no loopback address is ever offered.
    for (const auto& r : norvik::Ranked(norvik::LocalCandidates())) EXPECT_NE(r.candidate.address.rfind("127.", 0), 0u);
    // rfind with position 0 works as a "starts with" test: it gives 0 only when the text begins
    // with "127.". A machine without a usable address passes too, since an empty string gives
    // npos.
    EXPECT_NE(norvik::BestLocalAddress().address.rfind("127.", 0), 0u);
}

TEST(NetResultText, NamesTheModuleAndDescription) {
    EXPECT_EQ(norvik::NetResultText(0), "");
    // The low nine bits are the module and the bits above them the description: 0x2A5B is 10843 =
    // 21 * 512 + 91.
    EXPECT_EQ(norvik::NetResultText(0x2A5B), "platform result 0x2A5B (module 91, description 21)");
    EXPECT_EQ(norvik::NetClassifySocketSetup(true, true), norvik::NetSocketOpenFailure::NoFailure);
    // NoFailure needs both flags; either one being false is reported as the same CreateFailed.
    EXPECT_EQ(norvik::NetClassifySocketSetup(true, false), norvik::NetSocketOpenFailure::CreateFailed);
    EXPECT_EQ(norvik::NetClassifySocketSetup(false, true), norvik::NetSocketOpenFailure::CreateFailed);
}

TEST(NetSocketOpenFailure, MessagesAreWordForWord) {
    using F = norvik::NetSocketOpenFailure;
    EXPECT_EQ(norvik::NetSocketOpenFailureMessage(F::NoFailure, 1), "");
    EXPECT_EQ(norvik::NetSocketOpenFailureMessage(F::StackInitFailed, 1),
              "NetSocket: networking stack init failed (WSAStartup on Windows) before any socket call");
    EXPECT_EQ(norvik::NetSocketOpenFailureMessage(F::CreateFailed, 1),
              "NetSocket: failed to create non-blocking UDP socket");
    EXPECT_EQ(norvik::NetSocketOpenFailureMessage(F::BindFailed, 28000), "NetSocket: failed to bind UDP port 28000");
    // The port appears only in the bind message, and 0 changes the wording because no particular
    // port was asked for.
    EXPECT_EQ(norvik::NetSocketOpenFailureMessage(F::BindFailed, 0), "NetSocket: failed to bind an OS-assigned UDP port");
    // 9 matches none of the values used above, so it must reach the fallback text instead of an
    // empty one.
    EXPECT_EQ(norvik::NetSocketOpenFailureMessage(static_cast<F>(9), 0),
              "NetSocket: socket setup failed for an unrecognised reason");
}

TEST(NetRandom32, AForkedChildReseedsInsteadOfFollowingItsParent) {
    // This draw has to come before the fork: only then does the child inherit a seeded state that
    // it could wrongly continue.
    norvik::NetRandom32();  // seeded in the parent
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const std::uint32_t v = norvik::NetRandom32();
        const ssize_t written = write(pipeFds[1], &v, sizeof v);
        // _exit leaves without running exit handlers or flushing output buffers copied from the
        // parent. The child reports through the pipe and its status alone, and must not return
        // into the test runner.
        _exit(written == sizeof v ? 0 : 1);
    }
    // Without this the parent would itself hold the write end open, and the read below would hang
    // if the child died before writing. With it, the read returns 0 and the assertion fails.
    close(pipeFds[1]);
    std::uint32_t childValue = 0;
    ASSERT_EQ(read(pipeFds[0], &childValue, sizeof childValue), static_cast<ssize_t>(sizeof childValue));
    close(pipeFds[0]);
    int status = 0;
    // Reaps the child, so that it doesn't remain as a zombie while the other tests run.
    waitpid(pid, &status, 0);
    // Had the child carried on the inherited state, it would have drawn the parent's next value.
    EXPECT_NE(childValue, norvik::NetRandom32());
}

TEST(NetNowMs, FollowsTheActiveClock) {
    // Installs a clock that starts at 0 and moves only through AdvanceMs, so exact times can be
    // expected. Its destructor takes the clock out again for later tests.
    nettest::ManualTime time;
    EXPECT_EQ(norvik::NetNowMs(), 0u);
    time.AdvanceMs(1234);
    EXPECT_EQ(norvik::NetNowMs(), 1234u);
}

}  // namespace
