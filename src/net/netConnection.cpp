// The reliable connection: sequencing, the resend ring, datagram assembly
// and parsing, and the timers that keep a link alive or give it up.
#include "net/netConnection.h"

#include <cstring>

namespace norvik {

namespace {

// Turns an unreliable datagram path into an ordered stream of vital chunks, with unreliable chunks
// travelling alongside. QueueChunk copies a vital chunk into the resend ring and then packs it
// into the datagram under construction, which Flush sends with the current ack. Feed checks an
// incoming datagram, lets its ack release ring entries and queues its chunks for NextChunk. Update
// sets the time that the other methods stamp with, so it has to run regularly for the timers to
// mean anything. A failure sets the Error state, which the owner reads from state.
constexpr int kSeqMask = kNetSeqCount - 1;
// Offsets into the copy buffer are compared modulo its size; a mask can do this only for a power
// of two, which the assertion below ensures.
constexpr int kVitalMask = NetConnection::kVitalBufferSize - 1;
static_assert((NetConnection::kVitalBufferSize & kVitalMask) == 0, "the copy buffer wraps by masking");
// A datagram's count byte holds at most 255 chunks, so the receive queue can
// never overflow from one datagram.
static_assert(kNetMaxChunksPerDatagram < NetConnection::kMaxReceived);

}  // namespace

// The masked difference counts how far s lies behind ref across the wrap. With ref 2, s 1023 is 3
// behind and counts as old, while s 3 gives 1023 and counts as ahead.
bool NetConnection::IsSeqInBackroom(int s, int ref) { return ((ref - s) & kSeqMask) <= kNetSeqCount / 2; }

// With seq 5, an ack of 3 gives 2 and passes; an ack of 6 gives 1023 and fails.
bool NetConnection::AckInRange(int a) const { return ((seq - a) & kSeqMask) < kNetSeqCount / 2; }

void NetConnection::Start(std::uint32_t now, std::uint32_t in, std::uint32_t out) {
    state = NetConnectionState::Online;
    tokenIn = in;
    tokenOut = out;
    // Both sides begin at 0, so the first vital chunk is number 1, which is what a receiver with
    // ack 0 waits for.
    seq = 0;
    ack = 0;
    nowMs = lastSendMs = lastRecvMs = now;
    errorText[0] = '\0';
    constructSize = 0;
    constructChunks = 0;
    requestResend = false;
    vitalBufferPos = 0;
    resendFirst = resendNext = resendCount = 0;
    ClearReceived();
}

void NetConnection::Stop() {
    state = NetConnectionState::Offline;
    constructSize = 0;
    constructChunks = 0;
    requestResend = false;
    resendCount = 0;
    resendFirst = resendNext = 0;
    // An emptied queue also ends a NextChunk loop that is running when a callback stops the
    // connection.
    ClearReceived();
}

void NetConnection::SetError(const char* text) {
    state = NetConnectionState::Error;
    std::strncpy(errorText, text != nullptr ? text : "", kErrorTextSize - 1);
    errorText[kErrorTextSize - 1] = '\0';
}

void NetConnection::ClearReceived() {
    recvCount = 0;
    recvRead = 0;
    recvBytes = 0;
}

bool NetConnection::QueueChunk(bool vital, const std::uint8_t* bytes, int size) {
    if (state != NetConnectionState::Online || size < 0 || size > kNetMaxChunk) return false;
    if (size > 0 && bytes == nullptr) return false;
    if (!vital) return AppendToConstruct(0, 0, bytes, size);
    // The number is spent even when the chunk finds no room: the connection fails then anyway.
    seq = (seq + 1) & kSeqMask;
    // The copy is stored before the chunk is packed, so a vital chunk that reaches a datagram can
    // be sent again.
    if (!BufferVital(seq, bytes, size)) {
        SetError("too weak connection (out of buffer)");
        return false;
    }
    return AppendToConstruct(kNetChunkVital, seq, bytes, size);
}

// Two ranges overlap when one starts inside the other, so both directions are tested. For 50 bytes
// at 100, an entry at 120 is 20 ahead, less than 50, and blocks; a 30-byte entry at 80 is 20
// behind, less than 30, and blocks too.
int NetConnection::VitalRoom(int size) const {
    // A copy is never split across the end: 1000 bytes at position 16000 would pass 16384, so they
    // go to 0 and the last 384 bytes stay unused for this round.
    const int pos = vitalBufferPos + size > kVitalBufferSize ? 0 : vitalBufferPos;
    for (int i = 0; i < resendCount; ++i) {
        const ResendEntry& e = resendRing[(resendFirst + i) % kResendEntries];
        if (((e.offset - pos) & kVitalMask) < size || ((pos - e.offset) & kVitalMask) < e.size) return -1;
    }
    return pos;
}

// Changes nothing, so a caller can ask first and hold a chunk back; QueueChunk without room would
// fail the connection.
bool NetConnection::CanBufferVital(int size) const {
    return state == NetConnectionState::Online && size >= 0 && size <= kNetMaxChunk &&
           resendCount < kResendEntries && VitalRoom(size) >= 0;
}

bool NetConnection::BufferVital(int seqNo, const std::uint8_t* bytes, int size) {
    // With 96 entries waiting, resendNext has come round to resendFirst, and one more would
    // overwrite the oldest unacknowledged chunk.
    if (resendCount >= kResendEntries) return false;
    if (vitalBufferPos + size > kVitalBufferSize) vitalBufferPos = 0;
    const int pos = VitalRoom(size);
    if (pos < 0) return false;
    if (size > 0) std::memcpy(vitalBuffer + pos, bytes, static_cast<std::size_t>(size));
    // Both stamps use the time of the last Update or Start, not a fresh clock reading.
    resendRing[resendNext] = ResendEntry{seqNo, size, pos, nowMs, nowMs};
    ++resendCount;
    vitalBufferPos = pos + size;
    resendNext = (resendNext + 1) % kResendEntries;
    return true;
}

bool NetConnection::AppendToConstruct(int flags, int seqNo, const std::uint8_t* bytes, int size) {
    if (size < 0) return false;
    // The third header byte is there only for vital chunks, whose sequence number needs the space.
    const int header = (flags & kNetChunkVital) != 0 ? 3 : 2;
    const auto fits = [&] {
        return constructSize + header + size <= kNetMaxPayload && constructChunks < kNetMaxChunksPerDatagram;
    };
    if (!fits()) Flush(false);
    // The second test fails when the flush could not send and so left the construct full.
    if (!fits()) return false;
    const NetChunkHeader chunk{size, seqNo, flags};
    if (!chunk.Pack(construct + constructSize)) return false;
    if (size > 0) std::memcpy(construct + constructSize + header, bytes, static_cast<std::size_t>(size));
    // The counters move last, so a header that cannot be packed leaves the construct as it was.
    constructSize += header + size;
    ++constructChunks;
    return true;
}

void NetConnection::Flush(bool force) {
    // Leftovers are discarded when not online, so they cannot slip into a later connection's first
    // datagram.
    if (state != NetConnectionState::Online) {
        constructSize = 0;
        constructChunks = 0;
        requestResend = false;
        return;
    }
    if (!force && constructChunks == 0 && !requestResend) return;
    std::uint8_t datagram[kNetMaxDatagram];
    // Each datagram carries the latest ack, so received chunks are acknowledged by whatever is
    // sent next and need no packet of their own.
    NetPacketHeaderPack(datagram, requestResend ? kNetPacketRequestResend : 0, ack, constructChunks, tokenOut);
    if (constructSize > 0) std::memcpy(datagram + kNetPacketHeaderSize, construct, static_cast<std::size_t>(constructSize));
    if (!sendDatagram || !sendDatagram(datagram, kNetPacketHeaderSize + constructSize)) {
        SetError("send failed");
        return;
    }
    // Restarts both the flush and the keep-alive timer, which measure from the last datagram sent.
    lastSendMs = nowMs;
    constructSize = 0;
    constructChunks = 0;
    requestResend = false;
}

void NetConnection::Retransmit(ResendEntry& entry) {
    // The time moves only when the chunk was taken into a datagram, so one that was not stays due
    // for the next Update.
    if (AppendToConstruct(kNetChunkVital | kNetChunkResend, entry.seq, vitalBuffer + entry.offset, entry.size))
        entry.lastSendMs = nowMs;
}

void NetConnection::ResendAll() {
    for (int i = 0; i < resendCount; ++i) Retransmit(resendRing[(resendFirst + i) % kResendEntries]);
}

// An ack covers everything up to its number: with 5, 6, 7 and 8 waiting, an ack of 7 releases
// three and stops at 8. This frees their buffer space as well, since VitalRoom looks only at
// entries still in the ring.
void NetConnection::AckChunks(int a) {
    while (resendCount > 0 && IsSeqInBackroom(resendRing[resendFirst].seq, a)) {
        resendFirst = (resendFirst + 1) % kResendEntries;
        --resendCount;
    }
}

int NetConnection::Feed(const std::uint8_t* bytes, int length) {
    if (state != NetConnectionState::Online || bytes == nullptr || length > kNetMaxDatagram) return -1;
    int flags = 0;
    int headerAck = 0;
    int count = 0;
    std::uint32_t token = 0;
    if (!NetPacketHeaderUnpack(bytes, length, flags, headerAck, count, token)) return -1;
    // Tested before anything changes, so a datagram with a foreign token or an impossible ack
    // neither releases copies nor resets the silence timer.
    if (token != tokenIn || !AckInRange(headerAck)) return -1;
    if ((flags & kNetPacketRequestResend) != 0) ResendAll();
    AckChunks(headerAck);
    lastRecvMs = nowMs;
    // A datagram without chunks has done its work by now: its ack is applied and the link counts
    // as alive.
    if (count == 0) return 0;
    // Chunks of the previous datagram that were not drained are lost here, vital ones included
    // although ack already covers them. The owner therefore has to empty NextChunk after each
    // Feed.
    ClearReceived();
    if (length <= kNetPacketHeaderSize) return -1;

    // Every chunk header and length is checked before any chunk is taken: an
    // in-order vital chunk moves ack, and the next ack would make the peer
    // drop its copy of a chunk this side then threw away with the datagram.
    int at = kNetPacketHeaderSize;
    for (int i = 0; i < count; ++i) {
        NetChunkHeader chunk;
        int headerLength = 0;
        if (!chunk.Unpack(bytes + at, length - at, headerLength)) return -1;
        if (chunk.size > length - at - headerLength) return -1;
        at += headerLength + chunk.size;
    }

    at = kNetPacketHeaderSize;
    for (int i = 0; i < count; ++i) {
        NetChunkHeader chunk;
        int headerLength = 0;
        // The result can be ignored because the first pass unpacked the same bytes successfully.
        chunk.Unpack(bytes + at, length - at, headerLength);
        const std::uint8_t* data = bytes + at + headerLength;
        at += headerLength + chunk.size;
        const bool vital = (chunk.flags & kNetChunkVital) != 0;
        if (vital) {
            // With ack 5, number 6 is taken, 5 is dropped as a duplicate, and 8 is dropped with a
            // resend request because 6 and 7 have to come first.
            if (chunk.seq != ((ack + 1) & kSeqMask)) {
                // A duplicate is dropped quietly; one past a gap asks the peer to resend.
                if (!IsSeqInBackroom(chunk.seq, ack)) requestResend = true;
                continue;
            }
            ack = chunk.seq;
        }
        if (chunk.size > 0) std::memcpy(recvData + recvBytes, data, static_cast<std::size_t>(chunk.size));
        recvOffsets[recvCount] = recvBytes;
        recvSizes[recvCount] = chunk.size;
        recvVital[recvCount] = vital ? 1 : 0;
        recvBytes += chunk.size;
        ++recvCount;
    }
    return 1;
}

bool NetConnection::NextChunk(NetChunk& out) {
    if (recvRead >= recvCount) return false;
    // Points into recvData rather than a copy, so it holds only until the next datagram with
    // chunks is fed.
    out.data = recvData + recvOffsets[recvRead];
    out.size = recvSizes[recvRead];
    out.vital = recvVital[recvRead];
    ++recvRead;
    return true;
}

void NetConnection::Update(std::uint32_t now) {
    // Kept current even when not online.
    nowMs = now;
    if (state != NetConnectionState::Online) return;
    if (resendCount > 0) {
        ResendEntry& oldest = resendRing[resendFirst];
        // firstSendMs is not touched by a resend, so ten seconds count from queueing however often
        // the chunk went out. The front entry is the oldest, so testing it covers the whole ring.
        if (now - oldest.firstSendMs > kVitalGiveUpMs) {
            SetError("too weak connection");
            return;
        }
        // Every copy left unsent for a second goes again, not only the oldest:
        // once a resend request is lost nothing else asks for the chunks behind
        // it, and at one a second the tail of a burst outlives the give-up time.
        for (int i = 0; i < resendCount; ++i) {
            ResendEntry& entry = resendRing[(resendFirst + i) % kResendEntries];
            if (now - entry.lastSendMs > kResendAfterMs) Retransmit(entry);
        }
    }
    // Sends a waiting resend request too, even with no chunk queued.
    if (now - lastSendMs > kFlushAfterMs) Flush(false);
    if (now - lastRecvMs > kSilenceMs) {
        SetError("timeout");
        return;
    }
    // Anything queued has already left through the 500 ms flush, which reset lastSendMs, so this
    // sends only when the construct is empty. The forced datagram tells the peer that the link is
    // alive and brings it the current ack.
    if (now - lastSendMs > kKeepAliveMs) Flush(true);
}

}  // namespace norvik
