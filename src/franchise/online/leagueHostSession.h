// The host's end of an online league: the one authority that validates,
// numbers, logs and sends every league event, seats joining GMs, hands each
// its replica base, counts the day votes and moves the league's days on.
// SDL-free: the lobby screen (and the headless league tool) own one, pump it
// once a frame and call its host duties; every network callback runs inside
// Pump, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "franchise/online/leagueBaseTransfer.h"
#include "franchise/online/leagueEvent.h"
#include "franchise/online/leagueMessages.h"
#include "franchise/online/leagueReducer.h"
#include "franchise/online/leagueSession.h"

struct Franchise;

namespace norvik {
class NetServer;
class NetOutbox;
}  // namespace norvik

namespace league {

// The game rules a day event carries, as the settings hold them.
struct DayRules {
    bool injuries = true;
    int injuryFrequency = 100;
    int fighting = 1;
};

// What the last finished base transfer cost, for the log and the tools.
struct BaseTransferFigures {
    int clientId = -1;
    bool packed = false;
    uint32_t textBytes = 0;
    uint32_t wireBytes = 0;  // packed, or the text itself for a plain transfer
    uint32_t pieces = 0;
    uint32_t piecesSentAgain = 0;
    uint32_t ms = 0;
};

class LeagueHostSession {
public:
    // The session neither owns the franchise nor saves anything until Start.
    LeagueHostSession(Franchise* franchise, int saveSlot, bool resuming);
    ~LeagueHostSession();
    LeagueHostSession(const LeagueHostSession&) = delete;
    LeagueHostSession& operator=(const LeagueHostSession&) = delete;

    // Set-up: listens on port (a resumed league first reads its log). False
    // when the port does not open; the league then runs without network, and
    // a resumed log is read all the same.
    bool Start(uint16_t port = kLeaguePort);
    // Tear-down: tells every connected joiner the league is closed, then drops
    // the server and every outbox; later calls do nothing.
    void Stop();
    bool HasServer() const { return server != nullptr; }

    // Once a frame: a save left due written, the server's Update and Poll,
    // every outbox drained, then the base transfer advanced. The save comes
    // first so a joiner welcomed now gets the franchise of the last commit.
    void Pump();

    // The only way events enter the league. The caller saves the franchise
    // after a true result (SaveFranchise).
    bool CommitEvent(const LeagueEvent& event, const ReduceContext* context = nullptr, std::string* reason = nullptr);
    bool SaveFranchise();

    // One message from a joiner.
    void OnHostChunk(int clientId, const uint8_t* bytes, int size);
    // The client's club is forgotten, it leaves the base queue and a transfer
    // to it ends; its seat stays. The status says which GM went and why.
    void OnClientDisconnected(int clientId, const std::string& reason = {});
    void HandleTradeAnswer(int clientId, const TradeProposal& proposal);
    // The GM of the offer's receiving club turned it down: the host is told.
    // The offer stays in the log, open, as nothing is committed for it.
    void HandleTradeDecline(int clientId, const TradeProposal& proposal);
    // Every connected client, each through its own outbox.
    void Broadcast(const std::vector<uint8_t>& bytes);
    void BroadcastDayState();
    void DrainSaveQueue();
    // The commit hook of the host's draft screen: commits, and the franchise
    // is saved at the next Pump (or Stop), once for a whole run of picks made
    // in one frame; every pick is on disk in the log the moment it commits.
    bool CommitAndSave(const LeagueEvent& event, std::string* reason);
    // The save CommitAndSave left due, if any.
    void SaveIfPending();

    // Host duties, every frame after Pump: the playoffs started when the
    // regular season is over, then a vote opened when the session day moved.
    void UpdateHostDuties();
    // The fixtures still to play: the rest of the next game day, else the
    // next game of the live playoff series.
    std::vector<SessionFixture> Remaining() const;
    int SessionDayNow() const;
    bool VotePending() const;
    bool AllVoted() const;
    bool VoteTimedOut() const;
    // Milliseconds of the vote's wait still to run; 0 once it timed out.
    uint32_t VoteMsLeft() const;
    bool HostVoted() const;
    // The seated GMs the open vote still waits for, in seat order.
    std::vector<std::string> Awaited() const;
    // Whether the seat of this id and club is held by someone here now: the
    // host's own seat always is.
    bool SeatConnected(int32_t seatId, const std::string& club) const;
    // "READY (VOTE)": the host's own vote.
    void CastHostVote();
    // Commits the advance of the day under vote when the vote allows it; a
    // forced day first retires the GMs who did not vote. True when it advanced.
    bool AdvanceDay(bool force, const DayRules& rules = DayRules{});
    // The remaining fixtures of the day (in the playoffs one game) simulated
    // and committed; the franchise saved once.
    void SimRemaining();
    // Whether the host's own club plays in what remains of the day: the
    // only game the host plays by hand.
    bool OwnGameAhead() const;
    // The host's own game of the day, once the day's fixtures before it are
    // simulated and committed (and saved); none when his club plays no game
    // in what remains, or a refused result stopped short of it.
    std::optional<SessionFixture> SimToOwnGame();
    int DraftChoiceCount() const { return static_cast<int>(draftChoices.size()); }

    // Where messages go. By default to the server through one outbox per
    // client; tests without sockets put their own.
    std::function<std::vector<int>()> connectedClients;
    std::function<bool(int clientId, const std::vector<uint8_t>& bytes)> sendTo;
    // Whether the link to a client takes one more message of `bytes` now
    // without waiting: nothing queued before it and room in the connection's
    // vital buffer. The base transfer is paced by it, so a slow or lossy link
    // gets pieces as fast as its acknowledgements free room, and never more.
    std::function<bool(int clientId, int bytes)> linkRoom;
    // A message that is not vital, on the wire at once (the packed base's pieces).
    std::function<bool(int clientId, const std::vector<uint8_t>& bytes)> sendLoose;

    Franchise* franchise = nullptr;
    int saveSlot = 5;
    bool resuming = false;
    std::vector<LeagueEvent> eventLog;
    int committedIndex = -1;
    bool logBroken = false;
    std::string hostStatus;
    std::unique_ptr<norvik::NetServer> server;
    std::map<int, std::string> clientClubs;
    // Who the day's vote waits for: the host, the GMs here when it opened or
    // seated since, and those owed one wait (awaitedOnce).
    std::vector<std::string> seatedNames;
    std::vector<std::string> dayVoters;
    // GMs whose link dropped while no vote was open: the next vote waits for
    // each of them once, in case he is on his way back; a GM who left the
    // room is never waited for.
    std::set<std::string> awaitedOnce;
    int voteDay = -1;
    uint32_t voteOpenedTicks = 0;
    int lastAdvancedDay = -1;
    bool lastDayUnknown = false;
    // One pending choice per client, while a draft of the year is open.
    std::vector<std::pair<std::string, uint64_t>> draftChoices;
    std::vector<int> baseQueue;
    int baseTarget = -1;
    // The save text each queued joiner gets, read when it was welcomed.
    std::map<int, std::string> baseTexts;
    std::string baseText;
    uint64_t baseChunksSent = 0;
    uint32_t baseChunksAcked = 0;
    // Joiners whose JOIN asked for the packed base; the others get BASE CHUNK pieces.
    std::set<int> packedBaseClients;
    // The packed transfer under way to baseTarget, if it is one.
    std::unique_ptr<BaseSender> baseSender;
    uint32_t baseStartTicks = 0;
    BaseTransferFigures lastBase;
    // The hand-played game of the day, for the day event.
    std::string lastPlayedHome;
    std::string lastPlayedAway;
    int lastPlayedDay = -1;
    // A commit made through CommitAndSave that no save covers yet.
    bool savePending = false;

private:
    void HandleJoin(int clientId, const uint8_t* payload, size_t size);
    void HandleVote(int clientId, const uint8_t* payload, size_t size);
    void HandleDraftChoice(int clientId, const uint8_t* payload, size_t size);
    // Simulates and commits the remaining fixtures of the day (in the
    // playoffs the next game) in order, stopping before the first of
    // stopAtClub when it is given; the count settled, -1 when there is no
    // day to settle. Saves nothing.
    int SimFixtures(const std::string& stopAtClub);
    bool SendToClient(int clientId, const std::vector<uint8_t>& bytes);
    void RefuseCommit(std::string* reason);
    bool DraftOpenThisYear() const;
    // The day's vote after a GM went: one who left is no longer waited for,
    // one whose link dropped is waited for once.
    void ForgetVoterOnDeparture(const std::string& name, bool leftTheRoom);
    void EndBaseTransfer();
    // The head of the queue has every piece: its figures kept and logged, the next one's turn.
    void FinishBaseTransfer();
    void DrainPackedBase();
    // The seated names and the day's voters are short lists of GM names.
    static bool Holds(const std::vector<std::string>& names, const std::string& name);

    std::map<int, std::unique_ptr<norvik::NetOutbox>> outboxes_;
    bool stopped_ = false;
};

}  // namespace league
