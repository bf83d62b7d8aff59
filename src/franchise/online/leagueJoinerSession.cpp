// The joiner session: the connection, the host's messages and the replica
// kept in step with the host's events.
#include "franchise/online/leagueJoinerSession.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/paths.h"
#include "engine/strictNumber.h"
#include "franchise/franchise.h"
#include "franchise/online/leagueLogFile.h"
#include "franchise/online/leagueReducer.h"
#include "franchise/save/franchiseFile.h"
#include "net/netClient.h"
#include "net/netOutbox.h"

namespace league {

// Two routes to the host, both refusing when the link is not up, so nothing is queued for a
// connection that does not exist yet.
LeagueJoinerSession::LeagueJoinerSession() {
    // The ordered route. The outbox is made on first use, and draining it at once puts the message
    // on its way this frame. Whatever does not fit stays queued for PumpJoin to drain, so true
    // means accepted for sending, not delivered.
    sendHook = [this](const std::vector<uint8_t>& bytes) {
        if (!client || !client->IsConnected()) return false;
        if (!outbox_) outbox_ = std::make_unique<norvik::NetOutbox>();
        if (!outbox_->Push(bytes.data(), static_cast<int>(bytes.size()))) return false;
        outbox_->Drain(*client);
        return true;
    };
    // The loose route passes the outbox by, so it neither waits behind queued messages nor keeps
    // its order with them. It suits only messages that can be lost and repeated, such as the base
    // receipts.
    sendLooseHook = [this](const std::vector<uint8_t>& bytes) {
        if (!client || !client->IsConnected()) return false;
        if (!client->Send(bytes.data(), static_cast<int>(bytes.size()), false)) return false;
        client->connection.Flush(false);
        return true;
    };
}

LeagueJoinerSession::~LeagueJoinerSession() { Leave(); }

bool LeagueJoinerSession::Connect(const std::string& typedAddress, const std::string& name) {
    std::string host = typedAddress;
    uint16_t port = kLeaguePort;
    // "rink:9000" gives host "rink" and port 9000. A port that does not parse, or is 0, leaves
    // kLeaguePort in place, but the text after the colon is still cut off the host: "rink:0" tries
    // "rink" on kLeaguePort.
    const size_t colon = typedAddress.rfind(':');
    if (colon != std::string::npos) {
        host = typedAddress.substr(0, colon);
        uint64_t value = 0;
        if (norvik::ParseStrictDigits(typedAddress.substr(colon + 1), 65535, value) && value != 0)
            port = static_cast<uint16_t>(value);
    }
    return Connect(host, port, name);
}

// True says only that the attempt has begun; whether the host answers is learned later, through
// PumpJoin. Clearing left_ lets Leave work again for this connection.
bool LeagueJoinerSession::Connect(const std::string& host, uint16_t port, const std::string& name) {
    left_ = false;
    hostAddress = host;
    hostPort = port;
    gmName = name;
    joinRefused = false;
    nameRefused = false;
    if (host.empty()) {
        joinerStatus = "TYPE THE HOST'S IP ADDRESS";
        return false;
    }
    client = std::make_unique<norvik::NetClient>();
    // Messages queued for an earlier connection must not reach the new host ahead of the JOIN.
    outbox_.reset();
    // A base belongs to one connection: the host starts the next one afresh.
    packedBase.Reset();
    receiptDue = false;
    client->onConnected = [this] { OnConnected(); };
    client->onDisconnected = [this](const std::string& reason) { OnDisconnected(reason); };
    client->onChunk = [this](const norvik::NetChunk& chunk) { OnChunk(chunk.data, chunk.size); };
    if (!client->Connect(host, port)) {
        client.reset();
        joinerStatus = "COULD NOT RESOLVE " + host;
        return false;
    }
    joinerStatus = "CONNECTING TO " + host + " ...";
    joinPhase = 1;
    connectedOnce = false;
    return true;
}

void LeagueJoinerSession::OnConnected() {
    connectedOnce = true;
    SendToHost(EncodeJoin(gmName));
}

void LeagueJoinerSession::OnDisconnected(const std::string& reason) {
    // A join that has already ended keeps its status line: after a refusal the phase is 0, so the
    // disconnect that follows cannot write over the reason shown.
    if (joinPhase == 0) return;
    // Once seated the host did not refuse anything: it went, and the reason says how.
    const bool closedByHost = client != nullptr && client->closedByServer;
    joinerStatus = joinPhase == 2 ? "LOST THE HOST: " + reason : norvik::NetJoinEndLine(reason, closedByHost, connectedOnce);
    // Set for a lost link as well as for a refusal: it is the flag that makes PumpJoin let go of
    // the client.
    joinRefused = true;
    BackToTyping();
}

// In phase 0 PumpJoin returns at its first line, so the PumpJoin call that ends a join also has to
// drop the client.
void LeagueJoinerSession::BackToTyping() {
    joinPhase = 0;
    if (onBackToTyping) onBackToTyping();
}

// Phase 1 is waiting for the WELCOME, phase 2 is seated. Polling comes before the receipt, so many
// base pieces arriving in one frame are answered by a single receipt.
void LeagueJoinerSession::PumpJoin() {
    if ((joinPhase != 1 && joinPhase != 2) || !client) return;
    client->Update();
    client->Poll();
    if (client && outbox_) outbox_->Drain(*client);
    if (client) SendBaseReceipt();
    // The handlers only raise the flag, and the client is destroyed here, once Update and Poll
    // have returned; destroying it in a handler would pull it from under its own call.
    if (joinRefused) {
        client.reset();
        outbox_.reset();
        connectedOnce = false;
    } else if (client && !client->IsConnected() && connectedOnce) {
        // The link is down although no handler ended the join. The connectedOnce test keeps a
        // client that is still connecting out of this branch.
        joinerStatus = "LOST THE HOST";
        client.reset();
        outbox_.reset();
        connectedOnce = false;
        BackToTyping();
    }
}

// Runs once per connection however often it is called, so an explicit Leave followed by the
// destructor is fine.
void LeagueJoinerSession::Leave() {
    if (left_) return;
    left_ = true;
    if (client) {
        // Whatever is still queued would go nowhere once the client is gone.
        if (outbox_) outbox_->Drain(*client);
        // Taken off before Disconnect, so that leaving on purpose is not reported as a lost host
        // and does not call back into a screen that may be closing.
        client->onDisconnected = nullptr;
        client->onChunk = nullptr;
        client->Disconnect(kLeftRoomReason);
    }
    client.reset();
    outbox_.reset();
}

bool LeagueJoinerSession::SendToHost(const std::vector<uint8_t>& bytes) { return sendHook && sendHook(bytes); }

// Receipts travel loosely and may be lost, so while the base is incomplete one goes out every
// kReceiptEveryMs even when no new piece came. The unsigned subtraction stays right when the clock
// wraps.
void LeagueJoinerSession::SendBaseReceipt() {
    const uint32_t now = norvik::ActiveClock().TicksMs();
    const bool waiting = packedBase.Started() && !packedBase.IsWhole() &&
                         now - lastReceiptTicks_ >= BaseReceiver::kReceiptEveryMs;
    if (!receiptDue && !waiting) return;
    receiptDue = false;
    lastReceiptTicks_ = now;
    if (sendLooseHook) sendLooseHook(packedBase.Receipt());
}

// A packed transfer counts packed bytes and a plain one counts text bytes; BaseBytesTotal makes
// the same choice, so the two can be compared.
uint32_t LeagueJoinerSession::BaseBytesArrived() const {
    return packedBase.Started() ? packedBase.BytesIn() : static_cast<uint32_t>(baseReceived.size());
}

// For a plain transfer this is 0 before the first piece and again once the base is complete, so
// test it before dividing by it.
uint32_t LeagueJoinerSession::BaseBytesTotal() const {
    return packedBase.Started() ? packedBase.PackedSize() : baseExpected;
}

// The vote is not recorded here: it counts as cast once a DAY STATE from the host lists this GM's
// name.
bool LeagueJoinerSession::SendVote() {
    if (std::find(stateVoters.begin(), stateVoters.end(), gmName) != stateVoters.end()) return false;
    return SendToHost(EncodeVote(gmName));
}

// Nothing changes in the replica on sending. A trade takes effect here only when the host commits
// it and its event comes back.
bool LeagueJoinerSession::SendTradeAnswer(const TradeProposal& proposal) {
    return SendToHost(EncodeTradeAnswer(proposal));
}

bool LeagueJoinerSession::SendTradeDecline(const TradeProposal& proposal) {
    return SendToHost(EncodeTradeDecline(proposal));
}

bool LeagueJoinerSession::SendDraftChoice(uint64_t playerKey) { return SendToHost(EncodeDraftChoice(playerKey)); }

std::vector<TradeProposal> LeagueJoinerSession::PendingTrades() const {
    return PendingTradesFor(replicaTrades, myClub);
}

// The club name came over the network, so it is given out for paths only if IsSafePathPart accepts
// it. Callers must be ready for an empty string.
std::string LeagueJoinerSession::ClubForPaths() const { return IsSafePathPart(myClub) ? myClub : std::string(); }

// The first byte is the message kind and the rest its payload, which may be empty. Unknown kinds
// are passed over.
void LeagueJoinerSession::OnChunk(const uint8_t* bytes, int size) {
    if (bytes == nullptr || size <= 0) return;
    const uint8_t* payload = bytes + 1;
    const size_t length = static_cast<size_t>(size) - 1;
    switch (static_cast<Message>(bytes[0])) {
        case Message::Welcome: HandleWelcome(payload, length); break;
        case Message::Refused: HandleRefused(payload, length); break;
        case Message::Event: HandleEvent(payload, length); break;
        case Message::Committed: {
            size_t pos = 0;
            uint32_t count = 0;
            if (!GetU32(payload, length, pos, count)) break;
            hostCommitted = count;
            // With count 10 and nextSeq 9 the host has moved past an event that was never applied
            // here. Before the base is ready the test would mean nothing, as events are still
            // waiting in pendingEvents.
            if (baseReady && !lostSync && nextSeq < count) lostSync = true;
            break;
        }
        case Message::DayState: HandleDayState(payload, length); break;
        case Message::BaseChunk: HandleBaseChunk(payload, length); break;
        case Message::BasePiece: HandleBasePiece(payload, length); break;
        default: break;
    }
}

// The required fields are read into locals first, so a message cut short changes nothing. A
// complete one starts the replica afresh, dropping the old base, queued events and trades.
void LeagueJoinerSession::HandleWelcome(const uint8_t* payload, size_t size) {
    size_t pos = 0;
    uint32_t seq = 0;
    std::string leagueCode;
    uint8_t id = 0;
    std::string club;
    if (!GetU32(payload, size, pos, seq) || !GetText(payload, size, pos, leagueCode) ||
        !GetU8(payload, size, pos, id) || !GetText(payload, size, pos, club))
        return;
    myGmId = id;
    myClub = club;
    welcomeSeq = seq;
    joinPhase = 2;
    joinerStatus.clear();
    baseExpected = 0;
    baseReceived.clear();
    baseChunks = 0;
    replica.reset();
    nextSeq = 0;
    baseReady = false;
    lostSync = false;
    pendingEvents.clear();
    replicaTrades.clear();
    draftOpen = false;
    lastAppliedSeq = -1;
    dayEventsApplied = 0;
    lastAdvancedDay = -1;
    // The host's own fields after the club; a host without them sends none.
    uint16_t advanced = 0;
    uint8_t draft = 0;
    if (GetU16(payload, size, pos, advanced) && GetU8(payload, size, pos, draft)) {
        // The day travels as 16 bits and is read back signed: 65535 becomes -1, no day yet, and
        // anything lower is raised to -1.
        lastAdvancedDay = std::max<int>(-1, static_cast<int16_t>(advanced));
        draftOpen = draft != 0;
    }
    welcomeTicks = norvik::ActiveClock().TicksMs();
    // The pieces may overtake the WELCOME on the way; a base they completed
    // waited for the seat's number to resume from.
    if (packedBase.IsWhole()) AdoptPackedBase();
}

void LeagueJoinerSession::HandleRefused(const uint8_t* payload, size_t size) {
    const std::string line = RefusedStatusLine(payload, size);
    if (!line.empty()) joinerStatus = line;
    nameRefused = !line.empty() && payload[0] == static_cast<uint8_t>(RefuseReason::GmAlreadyIn);
    joinRefused = true;
    BackToTyping();
}

// An event that does not decode is dropped here; the gap it leaves is noticed when the next event
// carries a number other than nextSeq.
void LeagueJoinerSession::HandleEvent(const uint8_t* payload, size_t size) {
    LeagueEvent event;
    if (!DecodeEvent(std::string_view(reinterpret_cast<const char*>(payload), size), event)) return;
    if (baseReady || lostSync) {
        ApplyReplicaFrame(event);
        return;
    }
    if (pendingEvents.size() >= static_cast<size_t>(kEventQueueLimit)) {
        // Dropping just this event would leave a hole that the replay in AdoptBase could not get
        // past, so the replica is given up at once.
        lostSync = true;
        return;
    }
    pendingEvents.push_back(std::move(event));
}

// The old state is cleared first, so a short message leaves no stale voters or wait behind.
// stateTicks marks the arrival, from which WaitMsLeft counts down.
void LeagueJoinerSession::HandleDayState(const uint8_t* payload, size_t size) {
    stateVoters.clear();
    stateAllVoted = false;
    stateWait = DayWait{};
    stateTicks = norvik::ActiveClock().TicksMs();
    if (size < 6) return;
    // Low byte first: 44 then 1 is 44 + 256 = day 300, and 255 twice is -1. The other four bytes
    // of the fixed head are not used here.
    stateDay = static_cast<int16_t>(payload[0] | (payload[1] << 8));
    size_t pos = 6;
    if (!GetNames(payload, size, pos, stateVoters)) return;
    uint8_t allVoted = 0;
    if (!GetU8(payload, size, pos, allVoted)) return;
    stateAllVoted = allVoted == 1;
    // A host of the previous build ends here and tells no wait.
    DayWait wait;
    if (GetU32(payload, size, pos, wait.msLeft) && GetNames(payload, size, pos, wait.awaited)) stateWait = wait;
}

// On a message cut short the names read so far stay in the list. A caller that wants all or
// nothing reads into a local, as HandleDayState does for the wait.
bool LeagueJoinerSession::GetNames(const uint8_t* payload, size_t size, size_t& pos, std::vector<std::string>& names) {
    uint8_t count = 0;
    if (!GetU8(payload, size, pos, count)) return false;
    for (uint8_t i = 0; i < count; ++i) {
        std::string name;
        if (!GetText(payload, size, pos, name)) return false;
        names.push_back(std::move(name));
    }
    return true;
}

// With 5000 ms left at tick 1000, tick 4000 gives 2000 and tick 7000 gives 0. Comparing before
// subtracting keeps an expired wait from wrapping to a huge number.
uint32_t LeagueJoinerSession::WaitMsLeft(uint32_t nowMs) const {
    const uint32_t passed = nowMs - stateTicks;
    return passed >= stateWait.msLeft ? 0 : stateWait.msLeft - passed;
}

void LeagueJoinerSession::HandleBaseChunk(const uint8_t* payload, size_t size) {
    // One base per WELCOME: a second one could only replace the replica the
    // events have been applied to, or, unparsable, leave none behind it.
    if (baseReady || lostSync) return;
    size_t pos = 0;
    uint32_t total = 0;
    if (!GetU32(payload, size, pos, total) || total == 0) return;
    // A host of ours never sends a base this large; nothing is kept for it.
    if (total > kMaxBaseBytes) return;
    // The first piece fixes the total for the whole transfer; a later piece naming another total
    // is ignored and not acknowledged.
    if (baseExpected == 0) baseExpected = total;
    if (total != baseExpected) return;
    const size_t piece = size - pos;
    // The sum is made in 64 bits so it cannot wrap. With 900 of 1000 bytes held, a piece of 200 is
    // dropped whole.
    if (static_cast<uint64_t>(baseReceived.size()) + piece > total) return;
    baseReceived.append(reinterpret_cast<const char*>(payload + pos), piece);
    ++baseChunks;
    // The acknowledgement carries the running count of pieces taken, 3 after the third, not a byte
    // position.
    SendToHost(EncodeAck(baseChunks));
    if (baseReceived.size() != baseExpected) return;
    AdoptBase(baseReceived);
    baseExpected = 0;
    baseReceived.clear();
    baseChunks = 0;
}

void LeagueJoinerSession::HandleBasePiece(const uint8_t* payload, size_t size) {
    if (joinPhase != 1 && joinPhase != 2) return;
    const BaseReceiver::Take took = packedBase.TakePiece(payload, size);
    if (took == BaseReceiver::Take::Ignored) return;
    // A piece that comes again after the base is whole means the host missed
    // the receipt that said so: it hears again.
    receiptDue = true;
    if (took != BaseReceiver::Take::Whole) return;
    // Unpacking and parsing take a while: the host hears first that it can stop.
    SendBaseReceipt();
    if (joinPhase == 2) AdoptPackedBase();
}

// A base that will not unpack ends in lostSync with no replica; a new WELCOME clears that state.
void LeagueJoinerSession::AdoptPackedBase() {
    if (baseReady || lostSync) return;
    std::string text;
    if (packedBase.Unpack(text)) {
        packedBase.Release();
        AdoptBase(text);
        return;
    }
    packedBase.Release();
    replica.reset();
    lostSync = true;
}

// The text is parsed into a fresh franchise, so a failure never leaves a half-read replica in use.
void LeagueJoinerSession::AdoptBase(const std::string& text) {
    auto parsed = std::make_unique<Franchise>();
    if (ParseFranchise(text, *parsed)) {
        replica = std::move(parsed);
        baseReady = true;
        // The base already holds the events up to welcomeSeq: if that is 41, the first one to
        // apply is 42. This and baseReady must be set before the queued events are replayed, or
        // ApplyReplicaFrame would ignore or reject them.
        nextSeq = welcomeSeq + 1;
        std::vector<LeagueEvent> queued = std::move(pendingEvents);
        pendingEvents.clear();
        for (const LeagueEvent& event : queued) ApplyReplicaFrame(event);
    } else {
        replica.reset();
        baseReady = false;
        lostSync = true;
    }
}

// Events are applied strictly in number order. With nextSeq 42, both 43 (a gap) and 41 (a repeat)
// set lostSync, and from then on the replica stands still.
void LeagueJoinerSession::ApplyReplicaFrame(const LeagueEvent& event) {
    if (!baseReady || lostSync || !replica) return;
    if (event.seq != nextSeq) {
        lostSync = true;
        return;
    }
    const ReduceContext context = DatabaseRosterContext();
    if (!ReduceLeagueEvent(*replica, event, nullptr, &context)) {
        lostSync = true;
        return;
    }
    // Moved on only after the reducer took the event, so nextSeq always names the first event the
    // replica lacks.
    nextSeq = event.seq + 1;
    lastAppliedSeq = event.seq;
    if (event.type == LeagueEvent::TradeProposed || event.type == LeagueEvent::TradeAccepted)
        replicaTrades.push_back(event);
    if (event.type == LeagueEvent::DraftOpened) draftOpen = true;
    if (event.type == LeagueEvent::DayAdvanced || event.type == LeagueEvent::DayForced) {
        ++dayEventsApplied;
        lastAdvancedDay = event.day;
    }
}

}  // namespace league
