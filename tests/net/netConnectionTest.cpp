// The reliable connection: two connections joined by an in-memory link on a
// manual clock, each datagram held until the test delivers, drops or alters it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/netConnection.h"
#include "netTestSupport.h"

namespace {

using norvik::NetChunk;
using norvik::NetConnection;
using norvik::NetConnectionState;
using Bytes = std::vector<std::uint8_t>;

// The receiving side checks its own token: datagrams packed by hand for a below carry kTokenA,
// those for b carry kTokenB. The constructor therefore passes the same pair to both Start calls in
// swapped order.
constexpr std::uint32_t kTokenA = 0xA0A0A0A0u;
constexpr std::uint32_t kTokenB = 0xB0B0B0B0u;

// Owns a copy of the chunk's bytes, so the result stays valid after DeliverAll has popped the
// datagram it came from.
struct Delivered {
    Bytes bytes;
    bool vital = false;
};

// Two started connections; what each sends waits in the other's inbox.
struct Link {
    nettest::ManualTime time;
    std::unique_ptr<NetConnection> a = std::make_unique<NetConnection>();
    std::unique_ptr<NetConnection> b = std::make_unique<NetConnection>();
    // Named by destination: a sends into toB and b into toA. A test loses a datagram by erasing it
    // here and alters one by feeding a changed copy.
    std::deque<Bytes> toA, toB;

    Link() {
        a->Start(0, kTokenA, kTokenB);
        b->Start(0, kTokenB, kTokenA);
        // Both callbacks capture this, so a Link has to stay where it was built; moving it would
        // leave them writing to the old object.
        a->sendDatagram = [this](const std::uint8_t* d, int n) {
            toB.emplace_back(d, d + n);
            return true;
        };
        b->sendDatagram = [this](const std::uint8_t* d, int n) {
            toA.emplace_back(d, d + n);
            return true;
        };
    }

    // Chunks are read only when the connection's Feed returned 1. A result of 0 means an accepted
    // datagram without chunks, and -1 a refused one; pass result to tell these apart, since both
    // give an empty list.
    static std::vector<Delivered> Feed(NetConnection& c, const Bytes& datagram, int* result = nullptr) {
        const int r = c.Feed(datagram.data(), static_cast<int>(datagram.size()));
        if (result) *result = r;
        std::vector<Delivered> out;
        NetChunk chunk;
        while (r == 1 && c.NextChunk(chunk)) out.push_back({Bytes(chunk.data, chunk.data + chunk.size), chunk.vital == 1});
        return out;
    }
    static std::vector<Delivered> DeliverAll(NetConnection& c, std::deque<Bytes>& inbox) {
        std::vector<Delivered> out;
        // Whatever c sends meanwhile lands in the other inbox, so this loop ends once the waiting
        // datagrams are used up.
        while (!inbox.empty()) {
            for (Delivered& d : Feed(c, inbox.front())) out.push_back(std::move(d));
            inbox.pop_front();
        }
        return out;
    }
    // Moves the shared clock, then updates both ends at the same time. Nothing is delivered here:
    // what the updates send waits in the inboxes until the test acts on it.
    void Tick(std::uint32_t ms) {
        time.AdvanceMs(ms);
        a->Update(time.NowMs());
        b->Update(time.NowMs());
    }
};

// Gives the chunk a datagram of its own, which lets a test lose or repeat exactly one chunk. A
// failed ASSERT leaves only this helper, not the calling test.
void QueueFlushed(NetConnection& c, bool vital, std::uint8_t tag) {
    ASSERT_TRUE(c.QueueChunk(vital, &tag, 1));
    c.Flush(false);
}

// The chunk headers of a datagram, in order.
std::vector<norvik::NetChunkHeader> Chunks(const Bytes& datagram) {
    std::vector<norvik::NetChunkHeader> out;
    int at = norvik::kNetPacketHeaderSize;
    // Byte 2 of the packet header is the chunk count. The walk stops early at a header that cannot
    // be unpacked, so the list may be shorter than the count.
    for (int i = 0; i < datagram[2]; ++i) {
        norvik::NetChunkHeader h;
        int length = 0;
        if (!h.Unpack(datagram.data() + at, static_cast<int>(datagram.size()) - at, length)) break;
        out.push_back(h);
        // Skips header and payload together. Three vital one-byte chunks, with headers of three
        // bytes, start at offsets 7, 11 and 15.
        at += length + h.size;
    }
    return out;
}

TEST(NetConnection, FirstSequenceIsOneAndZeroFollows1023) {
    Link link;
    QueueFlushed(*link.a, true, 1);
    ASSERT_EQ(link.toB.size(), 1u);
    EXPECT_EQ(Chunks(link.toB.front()).at(0).seq, 1);
    ASSERT_EQ(Link::DeliverAll(*link.b, link.toB).size(), 1u);

    // Moves both ends to just before the wrap instead of sending a thousand chunks. The two values
    // must agree, or b would see a gap.
    link.a->seq = 1022;
    link.b->ack = 1022;
    // b has sent nothing back, so a still holds chunk 1; acknowledging it by hand empties the ring
    // before the numbers jump.
    link.a->AckChunks(1);
    QueueFlushed(*link.a, true, 2);
    QueueFlushed(*link.a, true, 3);
    const auto got = Link::DeliverAll(*link.b, link.toB);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].bytes, Bytes{3});
    // The two chunks carry 1023 and then 0, as sequences count modulo 1024, and b's
    // acknowledgement follows them across the wrap.
    EXPECT_EQ(link.b->ack, 0);
}

TEST(NetConnection, ADuplicateIsDeliveredOnce) {
    Link link;
    QueueFlushed(*link.a, true, 7);
    const Bytes datagram = link.toB.front();
    EXPECT_EQ(Link::Feed(*link.b, datagram).size(), 1u);
    int result = 0;
    EXPECT_TRUE(Link::Feed(*link.b, datagram, &result).empty());
    // The repeated datagram is still valid, so Feed returns 1; it is NextChunk that skips the
    // chunk, whose sequence b already has. An old sequence is no gap, hence no resend request.
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(link.b->requestResend);
}

TEST(NetConnection, AGapAsksForAResendAndEveryPendingChunkComesBackFlagged) {
    Link link;
    for (std::uint8_t tag = 1; tag <= 3; ++tag) QueueFlushed(*link.a, true, tag);
    ASSERT_EQ(link.toB.size(), 3u);
    link.toB.pop_front();  // the first is lost
    // b expects 1 but sees 2 and 3. Vital chunks past a gap are dropped, not stored, so the sender
    // has to repeat those two as well.
    EXPECT_TRUE(Link::DeliverAll(*link.b, link.toB).empty());
    EXPECT_TRUE(link.b->requestResend);

    // The pending request is enough to make an unforced Flush send, although b has no chunks
    // queued.
    link.b->Flush(false);
    ASSERT_EQ(link.toA.size(), 1u);
    // The first byte holds the flags in its upper six bits and the top two bits of the
    // acknowledgement below them, hence the shift.
    EXPECT_EQ(link.toA.front()[0] >> 2, norvik::kNetPacketRequestResend);
    Link::DeliverAll(*link.a, link.toA);
    link.a->Flush(false);
    ASSERT_EQ(link.toB.size(), 1u);
    const auto headers = Chunks(link.toB.front());
    ASSERT_EQ(headers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Repeated chunks keep their first sequence numbers; b still expects 1 and can now take 1,
        // 2 and 3 in order.
        EXPECT_EQ(headers[i].seq, i + 1);
        EXPECT_EQ(headers[i].flags, norvik::kNetChunkVital | norvik::kNetChunkResend);
    }
    const auto got = Link::DeliverAll(*link.b, link.toB);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].bytes, Bytes{1});
    EXPECT_EQ(got[2].bytes, Bytes{3});
}

TEST(NetConnection, ANonVitalChunkIsDeliveredBesideSkippedVitalOnes) {
    Link link;
    // The vital chunk gets sequence 5 while b waits for 1. Both chunks share one datagram, so
    // skipping the first must not end the reading of the second.
    link.a->seq = 4;  // the next vital chunk lies past a gap for the receiver
    const std::uint8_t vital = 1, loose = 2;
    ASSERT_TRUE(link.a->QueueChunk(true, &vital, 1));
    ASSERT_TRUE(link.a->QueueChunk(false, &loose, 1));
    link.a->Flush(false);
    const auto got = Link::DeliverAll(*link.b, link.toB);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].bytes, Bytes{2});
    EXPECT_FALSE(got[0].vital);
    EXPECT_TRUE(link.b->requestResend);
}

TEST(NetConnection, The97thUnacknowledgedChunkFailsTheConnection) {
    Link link;
    const std::uint8_t tag = 0;
    for (int i = 0; i < 96; ++i) ASSERT_TRUE(link.a->QueueChunk(true, &tag, 1)) << i;
    EXPECT_EQ(link.a->PendingVital(), 96);
    // Asking with CanBufferVital first is how a caller avoids the failure on the next line, where
    // queueing into a full ring puts the connection into Error.
    EXPECT_FALSE(link.a->CanBufferVital(1));
    EXPECT_FALSE(link.a->QueueChunk(true, &tag, 1));
    EXPECT_EQ(link.a->state, NetConnectionState::Error);
    EXPECT_STREQ(link.a->errorText, "too weak connection (out of buffer)");
}

TEST(NetConnection, TheCopyBufferRunsOutBeforeTheRingWithLargeChunks) {
    Link link;
    const Bytes big(1200, 9);
    int taken = 0;
    while (link.a->CanBufferVital(1200)) {
        ASSERT_TRUE(link.a->QueueChunk(true, big.data(), 1200));
        ++taken;
    }
    // 13 copies take 15600 bytes and a fourteenth would need 16800. The ring, with room for 96
    // chunks, is far from full at that point.
    EXPECT_EQ(taken, 13);  // 16384 bytes hold 13 copies of 1200
    EXPECT_FALSE(link.a->QueueChunk(true, big.data(), 1200));
    EXPECT_STREQ(link.a->errorText, "too weak connection (out of buffer)");
}

TEST(NetConnection, AChunkOf1201BytesIsRefusedAndTheConnectionStaysOnline) {
    Link link;
    const Bytes big(1201, 1);
    // A bad size is the caller's mistake and says nothing about the link: the call is refused
    // before a sequence number is used, so seq stays 0 and the next valid chunk is taken.
    EXPECT_FALSE(link.a->QueueChunk(true, big.data(), 1201));
    EXPECT_FALSE(link.a->QueueChunk(false, big.data(), 1201));
    EXPECT_FALSE(link.a->QueueChunk(false, big.data(), -1));
    EXPECT_EQ(link.a->state, NetConnectionState::Online);
    EXPECT_EQ(link.a->seq, 0);
    EXPECT_TRUE(link.a->QueueChunk(true, big.data(), 1200));
}

TEST(NetConnection, AckedCopiesFreeTheirRoom) {
    Link link;
    const Bytes big(1200, 9);
    for (int round = 0; round < 40; ++round) {  // far more than the buffer holds at once
        // Two chunks of 1200 bytes do not fit one datagram, so queueing the next one sends the one
        // before; Flush sends the last.
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(link.a->QueueChunk(true, big.data(), 1200)) << round;
        link.a->Flush(false);
        ASSERT_EQ(Link::DeliverAll(*link.b, link.toB).size(), 10u);
        // b has nothing of its own to send, so the forced Flush produces a bare header whose
        // acknowledgement frees a's ten copies. Without it the second round would run out of
        // buffer.
        link.b->Flush(true);
        Link::DeliverAll(*link.a, link.toA);
        EXPECT_EQ(link.a->PendingVital(), 0);
    }
}

TEST(NetConnection, TwoHundredFiftyFiveChunksFillOneDatagram) {
    Link link;
    const std::uint8_t tag = 5;
    // 255 chunks of two header bytes and one payload byte take 765 bytes, well below the 1393
    // available, so the one-byte count is the limit that applies.
    for (int i = 0; i < 255; ++i) ASSERT_TRUE(link.a->QueueChunk(false, &tag, 1));
    EXPECT_TRUE(link.toB.empty());
    ASSERT_TRUE(link.a->QueueChunk(false, &tag, 1));
    ASSERT_EQ(link.toB.size(), 1u);
    EXPECT_EQ(link.toB.front()[2], 255);
    // The 256th chunk pushed the full datagram out and became the first of the next one, which
    // still waits for a Flush.
    EXPECT_EQ(link.a->constructChunks, 1);
    EXPECT_EQ(Link::DeliverAll(*link.b, link.toB).size(), 255u);
}

TEST(NetConnection, BytesPastTheDatagramStartTheNextOne) {
    Link link;
    const Bytes chunk(1000, 3);
    ASSERT_TRUE(link.a->QueueChunk(false, chunk.data(), 1000));
    ASSERT_TRUE(link.a->QueueChunk(false, chunk.data(), 390));  // 1002 + 392 = 1394 > 1393
    ASSERT_EQ(link.toB.size(), 1u);
    // Only the first chunk went out: 7 bytes of packet header, 2 of chunk header and 1000 of
    // payload. The second waits for the Flush below.
    EXPECT_EQ(link.toB.front().size(), 7u + 1002u);
    link.a->Flush(false);
    ASSERT_EQ(link.toB.size(), 2u);
    EXPECT_LE(link.toB.back().size(), 1400u);
}

TEST(NetConnection, RejectedDatagramsDeliverNothing) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    const Case cases[] = {
        {"wrong token", [](Bytes& d) { d[6] ^= 1; }},
        {"1401 bytes", [](Bytes& d) { d.resize(1401, 0); }},
        {"last chunk past the end", [](Bytes& d) { d.pop_back(); }},
        {"fewer chunks than announced", [](Bytes& d) { d[2] = static_cast<std::uint8_t>(d[2] + 1); }},
        {"nothing after the header", [](Bytes& d) { d.resize(7); }},
        {"six bytes", [](Bytes& d) { d.resize(6); }},
    };
    for (const Case& c : cases) {
        Link link;
        // The small chunk comes first and stays intact in the cases that damage the end of the
        // list. Its absence from the result shows that the list is checked as a whole before a
        // chunk is handed out.
        const Bytes big(1200, 4);
        const std::uint8_t loose = 1;
        ASSERT_TRUE(link.a->QueueChunk(false, &loose, 1));
        ASSERT_TRUE(link.a->QueueChunk(true, big.data(), 1200));
        link.a->Flush(false);
        Bytes datagram = link.toB.front();
        c.spoil(datagram);
        int result = 0;
        EXPECT_TRUE(Link::Feed(*link.b, datagram, &result).empty()) << c.what;
        EXPECT_EQ(result, -1) << c.what;
        EXPECT_EQ(link.b->ack, 0) << c.what;
        NetChunk chunk;
        // Asks the connection directly, because the Feed helper does not call NextChunk after a
        // refusal and would hide a leftover chunk.
        EXPECT_FALSE(link.b->NextChunk(chunk)) << c.what;
    }
}

TEST(NetConnection, AnEmptyDatagramOfSevenBytesIsAccepted) {
    Link link;
    link.a->Flush(true);
    ASSERT_EQ(link.toB.front().size(), 7u);
    // Starts at a value other than the expected 0, so the check cannot pass unless Feed has set
    // it.
    int result = 9;
    Link::Feed(*link.b, link.toB.front(), &result);
    EXPECT_EQ(result, 0);
}

TEST(NetConnection, AnAckAheadOfWhatWasSentIsRefused) {
    struct Case {
        int ack;
        int result;
    };
    // The sender has queued up to sequence 10.
    const Case cases[] = {{11, -1}, {522, -1}, {10, 0}, {9, 0}, {523, 0}, {0, 0}};
    // The distance is taken modulo 1024 and split in half. From 10, the value 522 is 512 ahead and
    // refused, while 523 is 513 ahead, which counts as 511 behind and is accepted as old.
    for (const Case& c : cases) {
        Link link;
        link.b->seq = 10;
        Bytes datagram(7);
        norvik::NetPacketHeaderPack(datagram.data(), 0, c.ack, 0, kTokenB);
        int result = 9;
        Link::Feed(*link.b, datagram, &result);
        EXPECT_EQ(result, c.result) << c.ack;
    }
}

TEST(NetConnection, KeepAlivesGoOutALittleOverASecondApart) {
    Link link;
    // The wait must be exceeded, not just reached: nothing at 1000 ms, a keep-alive at 1001. The
    // next wait counts from that send, so 2001 is still quiet and 2002 sends again.
    link.Tick(1000);
    EXPECT_TRUE(link.toB.empty());
    link.Tick(1);
    ASSERT_EQ(link.toB.size(), 1u);
    EXPECT_EQ(link.toB.front().size(), 7u);
    link.toB.clear();
    link.toA.clear();
    link.Tick(1000);
    EXPECT_TRUE(link.toB.empty());
    link.Tick(1);
    EXPECT_EQ(link.toB.size(), 1u);
}

TEST(NetConnection, SilenceOfMoreThanTenSecondsIsATimeout) {
    Link link;
    // a's inbox is not delivered, so a hears nothing from the start. Exactly 10000 ms of silence
    // is still allowed; the extra millisecond below ends it.
    for (int i = 0; i < 10; ++i) {
        link.Tick(1000);
        link.toB.clear();
    }
    EXPECT_EQ(link.a->state, NetConnectionState::Online);
    link.Tick(1);
    EXPECT_EQ(link.a->state, NetConnectionState::Error);
    EXPECT_STREQ(link.a->errorText, "timeout");
}

TEST(NetConnection, AVitalChunkNeverAcknowledgedFailsAsTooWeak) {
    Link link;
    QueueFlushed(*link.a, true, 1);
    int resends = 0;
    for (int i = 0; i < 100; ++i) {
        link.Tick(100);
        for (const Bytes& d : link.toB) {
            for (const auto& h : Chunks(d)) resends += (h.flags & norvik::kNetChunkResend) ? 1 : 0;
        }
        link.toB.clear();                          // every copy is lost on the way
        // These arrivals keep a's silence short, so the plain timeout cannot fire first and the
        // age of the unacknowledged chunk is what fails the connection.
        Link::DeliverAll(*link.a, link.toA);       // but the peer's keep-alives arrive
    }
    EXPECT_EQ(link.a->state, NetConnectionState::Online);
    // With steps of 100 ms, a wait that must pass 1000 ms ends at 1100, so nine repeats fit into
    // 10000 ms; the test asks for eight.
    EXPECT_GE(resends, 8);  // the oldest goes again a little over every second
    link.Tick(1);
    EXPECT_EQ(link.a->state, NetConnectionState::Error);
    EXPECT_STREQ(link.a->errorText, "too weak connection");
}

TEST(NetConnection, AFailedSendFailsTheConnection) {
    Link link;
    link.a->sendDatagram = [](const std::uint8_t*, int) { return false; };
    QueueFlushed(*link.a, true, 1);
    EXPECT_STREQ(link.a->errorText, "send failed");
    // An empty callback is treated like one that returns false, rather than being called, which
    // would throw std::bad_function_call.
    link.b->sendDatagram = nullptr;
    link.b->Flush(true);
    EXPECT_STREQ(link.b->errorText, "send failed");
}

TEST(NetConnection, ADatagramCutInItsChunkListIsNotAcknowledgedAndArrivesWhenResent) {
    Link link;
    QueueFlushed(*link.a, true, 42);
    Bytes datagram = link.toB.front();
    link.toB.clear();
    datagram[2] = 2;            // a second chunk is announced
    datagram.push_back(0x40);   // but its header is one byte of three
    int result = 0;
    EXPECT_TRUE(Link::Feed(*link.b, datagram, &result).empty());
    EXPECT_EQ(result, -1);
    EXPECT_EQ(link.b->ack, 0);  // the chunk was not taken, so it is not acknowledged

    // The forced datagram still acknowledges 0, so a must not release chunk 1. Had b acknowledged
    // it while refusing the list, the chunk would be lost for good.
    link.b->Flush(true);
    Link::DeliverAll(*link.a, link.toA);
    EXPECT_EQ(link.a->PendingVital(), 1);  // the sender keeps its copy

    // Passes the one-second resend wait, so a's Update sends the kept copy again.
    link.Tick(1001);
    const auto got = Link::DeliverAll(*link.b, link.toB);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].bytes, Bytes{42});
    EXPECT_EQ(link.b->ack, 1);
}

TEST(NetConnection, ARejectedChunkListStillActsOnTheHeader) {
    Link link;
    QueueFlushed(*link.a, true, 1);
    Link::DeliverAll(*link.b, link.toB);
    // Moves the clock off 0, so that the lastRecvMs check can tell this datagram's arrival from
    // the start, yet stays below the resend and keep-alive waits.
    link.Tick(500);
    // b answers with a header that acknowledges 1 but a broken chunk list.
    Bytes datagram(8);
    norvik::NetPacketHeaderPack(datagram.data(), 0, 1, 1, kTokenA);
    // The first byte of a three-byte vital header with nothing behind it: the list is refused, but
    // the acknowledgement of 1 and the receive time still take effect.
    datagram[7] = 0x40;
    int result = 0;
    Link::Feed(*link.a, datagram, &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(link.a->PendingVital(), 0);
    EXPECT_EQ(link.a->lastRecvMs, 500u);
}

TEST(NetConnection, StoppedOrFailedConnectionsRefuseEverything) {
    Link link;
    const std::uint8_t tag = 1;
    // Sent while both ends were online, so the datagram itself is valid and a's refusal below
    // comes from its stopped state.
    QueueFlushed(*link.b, true, 1);
    link.a->Stop();
    EXPECT_FALSE(link.a->QueueChunk(false, &tag, 1));
    int result = 0;
    Link::Feed(*link.a, link.toA.front(), &result);
    EXPECT_EQ(result, -1);
    link.b->SetError("a reason far longer than the sixty-three characters that the error text keeps");
    // The text is cut to 63 characters and still ends in a zero, so strlen can be used on it.
    EXPECT_EQ(std::strlen(link.b->errorText), 63u);
    EXPECT_FALSE(link.b->QueueChunk(true, &tag, 1));
}

}  // namespace
