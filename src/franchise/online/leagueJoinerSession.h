// A joining GM's end of an online league: the connection to the host, the
// seat the host gave, the replica base as it arrives and the replica kept in
// step with every event the host sends. SDL-free: the lobby screen (and the
// headless league tool) own one and pump it once a frame; every network
// callback runs inside PumpJoin, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "franchise/online/leagueBaseTransfer.h"
#include "franchise/online/leagueEvent.h"
#include "franchise/online/leagueMessages.h"

struct Franchise;

namespace norvik {
class NetClient;
class NetOutbox;
}  // namespace norvik

namespace league {

class LeagueJoinerSession {
public:
    LeagueJoinerSession();
    ~LeagueJoinerSession();
    LeagueJoinerSession(const LeagueJoinerSession&) = delete;
    LeagueJoinerSession& operator=(const LeagueJoinerSession&) = delete;

    // Connects to the typed address ("host" or "host:port"; a missing, zero
    // or malformed port is 28000) as GM `name`: phase 1 with a client, or
    // phase 0 with the status saying why not.
    bool Connect(const std::string& typedAddress, const std::string& name);
    bool Connect(const std::string& host, uint16_t port, const std::string& name);
    // Once a frame in phases 1 and 2: the client's Update and Poll, then a
    // refused or lost connection dropped.
    void PumpJoin();
    // Tear-down: "left the league room" to the host; later calls do nothing.
    void Leave();
    bool HasClient() const { return client != nullptr; }

    // The transport's callbacks, also what tests feed.
    void OnConnected();
    void OnDisconnected(const std::string& reason);
    void OnChunk(const uint8_t* bytes, int size);
    // One event through the replica, in sequence.
    void ApplyReplicaFrame(const LeagueEvent& event);

    // Messages to the host (vital); false without a connected client.
    bool SendToHost(const std::vector<uint8_t>& bytes);
    // The receipt for the base pieces that came since the last one, if any
    // came, or, while the base is unfinished, one now and then all the same;
    // PumpJoin sends it after each poll.
    void SendBaseReceipt();
    // How much of the base has arrived, in bytes of what the host sends
    // (packed or plain); total 0 until the first piece says how large it is.
    uint32_t BaseBytesArrived() const;
    uint32_t BaseBytesTotal() const;
    // VOTE with the GM name, unless the last DAY STATE already counts it.
    bool SendVote();
    bool SendTradeAnswer(const TradeProposal& proposal);
    bool SendTradeDecline(const TradeProposal& proposal);
    // The draft screen's send hook.
    bool SendDraftChoice(uint64_t playerKey);
    // What is left at nowMs of the wait the last DAY STATE told; 0 once it ran out.
    uint32_t WaitMsLeft(uint32_t nowMs) const;
    // The offers addressed to this GM's club, as the replica's log holds them.
    std::vector<TradeProposal> PendingTrades() const;
    // Whether the base has arrived and the replica is in step.
    bool InStep() const { return baseReady && !lostSync && replica != nullptr; }
    // The club id as it may go into a file path (a logo); empty otherwise.
    std::string ClubForPaths() const;

    // Where messages to the host go; the client by default, tests put their own.
    std::function<bool(const std::vector<uint8_t>& bytes)> sendHook;
    // Where messages that are not vital go (the base receipts); the client by default.
    std::function<bool(const std::vector<uint8_t>& bytes)> sendLooseHook;
    // Told when a refusal or a lost host ends the attempt, so the screen can
    // clear the typed text and start text input.
    std::function<void()> onBackToTyping;

    int joinPhase = 0;
    std::unique_ptr<norvik::NetClient> client;
    std::string hostAddress;
    uint16_t hostPort = kLeaguePort;
    std::string gmName;
    bool connectedOnce = false;
    bool joinRefused = false;
    // The host refused the GM name: another GM of that name is in the league.
    bool nameRefused = false;
    std::string joinerStatus;
    int myGmId = -1;
    std::string myClub;
    uint32_t welcomeSeq = 0;
    uint32_t welcomeTicks = 0;
    uint32_t hostCommitted = 0;
    int stateDay = -1;
    std::vector<std::string> stateVoters;
    // The last DAY STATE said every seated GM has voted (an older host never says so).
    bool stateAllVoted = false;
    // Whom the open vote waits for and how long, as of stateTicks, when the
    // DAY STATE came (an older host tells no wait).
    DayWait stateWait;
    uint32_t stateTicks = 0;
    uint32_t baseExpected = 0;
    std::string baseReceived;
    uint32_t baseChunks = 0;
    // The packed base, when the host sends it so.
    BaseReceiver packedBase;
    bool receiptDue = false;
    std::unique_ptr<Franchise> replica;
    bool baseReady = false;
    bool lostSync = false;
    uint32_t nextSeq = 0;
    std::vector<LeagueEvent> pendingEvents;
    std::vector<LeagueEvent> replicaTrades;
    bool draftOpen = false;
    // The seq of the last event the replica applied; -1 before any.
    int64_t lastAppliedSeq = -1;
    // How many day events (advanced or forced) the replica applied, and the
    // session day of the last (-1 before any).
    int dayEventsApplied = 0;
    int lastAdvancedDay = -1;

private:
    void HandleWelcome(const uint8_t* payload, size_t size);
    void HandleRefused(const uint8_t* payload, size_t size);
    void HandleEvent(const uint8_t* payload, size_t size);
    void HandleDayState(const uint8_t* payload, size_t size);
    void HandleBaseChunk(const uint8_t* payload, size_t size);
    // A count byte, then that many names with their short lengths; false when they do not fit.
    static bool GetNames(const uint8_t* payload, size_t size, size_t& pos, std::vector<std::string>& names);
    void HandleBasePiece(const uint8_t* payload, size_t size);
    void AdoptPackedBase();
    // The whole base text parsed into the replica, the queued events applied;
    // a text that does not parse loses sync.
    void AdoptBase(const std::string& text);
    void BackToTyping();

    std::unique_ptr<norvik::NetOutbox> outbox_;
    bool left_ = false;
    uint32_t lastReceiptTicks_ = 0;
};

}  // namespace league
