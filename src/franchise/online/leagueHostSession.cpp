// The host session: set-up, the commit, the joiners' messages, the base
// transfer and the broadcasts. The day cycle's duties are in leagueHostDays.cpp.
#include "franchise/online/leagueHostSession.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/clock.h"
#include "engine/logger.h"
#include "engine/paths.h"
#include "engine/textCompare.h"
#include "franchise/franchise.h"
#include "franchise/online/leagueLogFile.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/save/saveSlots.h"
#include "league/leagueLog.h"
#include "net/netOutbox.h"
#include "net/netServer.h"

namespace league {

namespace {

norvik::Logger& HostLogger() {
    static norvik::Logger logger;
    return logger;
}

const Franchise::GmSeat* SeatNamed(const Franchise& franchise, const std::string& name) {
    for (const Franchise::GmSeat& seat : franchise.gmSeats)
        if (seat.name == name) return &seat;
    return nullptr;
}

// The GM a club's seat names (the last seat of the club), else the club.
std::string GmNameOfClub(const Franchise& franchise, const std::string& club) {
    std::string name = club;
    for (const Franchise::GmSeat& seat : franchise.gmSeats)
        if (seat.club == club) name = seat.name;
    return name;
}

// Whether the slot's log folder takes a new file: the append would fail
// otherwise, after the reducer had already changed the franchise.
bool LogWritable(int slot) {
    const std::string probe = PrepareWritablePath(LeagueLogPath(slot)) + ".writeprobe";
    std::FILE* file = std::fopen(probe.c_str(), "ab");
    if (file == nullptr) return false;
    std::fclose(file);
    std::remove(probe.c_str());
    return true;
}

// What the host's status says when a seated GM's client goes, and how it
// knows the line again once he is back.
std::string DepartureLine(const std::string& name, const std::string& reason) {
    return reason == kLeftRoomReason ? name + " LEFT THE LEAGUE ROOM"
                                     : name + " LOST THE CONNECTION (" + reason + ")";
}

bool IsDepartureOf(const std::string& status, const std::string& name) {
    return norvik::StartsWith(status, name + " LEFT THE LEAGUE ROOM") ||
           norvik::StartsWith(status, name + " LOST THE CONNECTION (");
}

}  // namespace

LeagueHostSession::LeagueHostSession(Franchise* franchiseIn, int slot, bool resumingIn)
    : franchise(franchiseIn), saveSlot(slot), resuming(resumingIn) {
    connectedClients = [this] {
        std::vector<int> ids;
        if (!server) return ids;
        int buffer[16];
        const int count = server->GetConnectedClientIds(buffer, 16);
        ids.assign(buffer, buffer + count);
        return ids;
    };
    sendTo = [this](int clientId, const std::vector<uint8_t>& bytes) { return SendToClient(clientId, bytes); };
    linkRoom = [this](int clientId, int bytes) {
        if (!server || !server->IsClientConnected(clientId)) return false;
        const auto outbox = outboxes_.find(clientId);
        if (outbox != outboxes_.end() && outbox->second->Size() > 0) return false;
        return norvik::NetOutbox::HasRoom(server->slots[clientId].connection, bytes);
    };
    sendLoose = [this](int clientId, const std::vector<uint8_t>& bytes) {
        if (!server || !server->IsClientConnected(clientId)) return false;
        if (!server->Send(clientId, bytes.data(), static_cast<int>(bytes.size()), false)) return false;
        // A piece fills a datagram of its own: waiting for the next frame's flush would only delay it.
        server->slots[clientId].connection.Flush(false);
        return server->IsClientConnected(clientId);
    };
}

LeagueHostSession::~LeagueHostSession() { Stop(); }

bool LeagueHostSession::Start(uint16_t port) {
    if (franchise != nullptr && resuming) {
        if (franchise->gmSeats.empty()) franchise->gmSeats.push_back({0, "host", franchise->playerTeam, false});
        ResumedLog resumed = ResumeLeagueLog(saveSlot);
        eventLog = std::move(resumed.events);
        committedIndex = resumed.committedIndex;
        lastAdvancedDay = resumed.lastAdvancedDay;
        lastDayUnknown = resumed.lastDayUnknown;
        if (resumed.appendBlocked) {
            logBroken = true;
            hostStatus = "THE LEAGUE LOG IS NOT ON DISK - NOTHING MORE COMMITTED";
        }
    }
    server = std::make_unique<norvik::NetServer>();
    if (!server->Start(port, kLeagueClientLimit)) {
        server.reset();
        return false;
    }
    server->SetMaxClientsPerIp(kLeagueClientLimit);
    server->onClientChunk = [this](int clientId, const norvik::NetChunk& chunk) {
        OnHostChunk(clientId, chunk.data, chunk.size);
    };
    server->onClientDisconnected = [this](int clientId, const std::string& reason) {
        OnClientDisconnected(clientId, reason);
    };
    stopped_ = false;
    return true;
}

void LeagueHostSession::Stop() {
    if (stopped_) return;
    stopped_ = true;
    SaveIfPending();
    // The server's own stop reports every client; nothing of ours must run then.
    if (server) {
        server->onClientChunk = nullptr;
        server->onClientDisconnected = nullptr;
        // Without a word the joiners would only learn it from a time-out.
        for (int id : connectedClients()) server->DisconnectClient(id, kLeagueClosedReason);
    }
    server.reset();
    outboxes_.clear();
}

void LeagueHostSession::Pump() {
    SaveIfPending();
    if (server) {
        server->Update();
        server->Poll();
        for (auto it = outboxes_.begin(); it != outboxes_.end();) {
            if (!server->IsClientConnected(it->first)) {
                it = outboxes_.erase(it);
                continue;
            }
            it->second->Drain(*server, it->first);
            ++it;
        }
    }
    DrainSaveQueue();
}

bool LeagueHostSession::SendToClient(int clientId, const std::vector<uint8_t>& bytes) {
    if (!server || !server->IsClientConnected(clientId)) return false;
    std::unique_ptr<norvik::NetOutbox>& outbox = outboxes_[clientId];
    if (!outbox) outbox = std::make_unique<norvik::NetOutbox>();
    if (!outbox->Push(bytes.data(), static_cast<int>(bytes.size()))) return false;
    outbox->Drain(*server, clientId);
    return true;
}

void LeagueHostSession::Broadcast(const std::vector<uint8_t>& bytes) {
    for (int id : connectedClients()) sendTo(id, bytes);
}

void LeagueHostSession::BroadcastDayState() {
    DayWait wait;
    wait.awaited = Awaited();
    if (!wait.awaited.empty()) wait.msLeft = VoteMsLeft();
    Broadcast(EncodeDayState(voteDay, static_cast<uint32_t>(committedIndex + 1), dayVoters, AllVoted(), wait));
}

bool LeagueHostSession::SaveFranchise() {
    savePending = false;
    return franchise != nullptr && SaveFranchiseFile(*franchise, saveSlot);
}

void LeagueHostSession::SaveIfPending() {
    if (savePending) SaveFranchise();
}

void LeagueHostSession::RefuseCommit(std::string* reason) {
    if (reason != nullptr) *reason = "the league log is not writable";
    logBroken = true;
    hostStatus = "THE LEAGUE LOG IS NOT ON DISK - NOTHING MORE COMMITTED";
}

bool LeagueHostSession::CommitEvent(const LeagueEvent& event, const ReduceContext* context, std::string* reason) {
    if (franchise == nullptr) {
        if (reason != nullptr) *reason = "there is no league";
        return false;
    }
    if (logBroken || !LogWritable(saveSlot)) {
        RefuseCommit(reason);
        return false;
    }
    LeagueEvent numbered = event;
    numbered.seq = eventLog.empty() ? 0 : eventLog.back().seq + 1;
    // Every joiner would lose sync on an event the transport cannot carry as
    // one message, so such an event must not reach the franchise either.
    const std::vector<uint8_t> eventMessage = EncodeEventMessage(EncodeEvent(numbered));
    if (eventMessage.empty()) {
        if (reason != nullptr) *reason = "event too long for one message";
        return false;
    }
    if (!ReduceLeagueEvent(*franchise, event, reason, context)) return false;
    eventLog.push_back(numbered);
    committedIndex = static_cast<int>(numbered.seq);
    if (numbered.type == LeagueEvent::DraftClosed) draftChoices.clear();
    if (!AppendLogEvent(numbered, saveSlot)) {
        logBroken = true;
        hostStatus = "THE LEAGUE LOG IS NOT ON DISK - NOTHING MORE COMMITTED";
    }
    Broadcast(eventMessage);
    Broadcast(EncodeCommitted(numbered.seq + 1));
    return true;
}

bool LeagueHostSession::CommitAndSave(const LeagueEvent& event, std::string* reason) {
    std::string why;
    if (!CommitEvent(event, nullptr, &why)) {
        if (reason != nullptr) *reason = why;
        return false;
    }
    // A full save per pick made a long run of computer picks take seconds in
    // one frame; the log line already holds the pick.
    savePending = true;
    return true;
}

void LeagueHostSession::OnHostChunk(int clientId, const uint8_t* bytes, int size) {
    if (franchise == nullptr || bytes == nullptr || size <= 0) return;
    const uint8_t* payload = bytes + 1;
    const size_t length = static_cast<size_t>(size) - 1;
    switch (static_cast<Message>(bytes[0])) {
        case Message::Join: HandleJoin(clientId, payload, length); break;
        case Message::Vote: HandleVote(clientId, payload, length); break;
        case Message::Ack: {
            size_t pos = 0;
            uint32_t taken = 0;
            // More than was sent would end the transfer early; it is the
            // sender's own base, but the count stays honest.
            if (clientId == baseTarget && GetU32(payload, length, pos, taken) && taken > baseChunksAcked)
                baseChunksAcked = static_cast<uint32_t>(std::min<uint64_t>(taken, baseChunksSent));
            break;
        }
        case Message::BaseReceipt:
            if (clientId == baseTarget && baseSender)
                baseSender->TakeReceipt(payload, length, norvik::ActiveClock().TicksMs());
            break;
        case Message::TradeAnswer: {
            TradeProposal proposal;
            if (DecodeTradeAnswer(std::string_view(reinterpret_cast<const char*>(payload), length), proposal))
                HandleTradeAnswer(clientId, proposal);
            break;
        }
        case Message::TradeDecline: {
            TradeProposal proposal;
            if (DecodeTradeAnswer(std::string_view(reinterpret_cast<const char*>(payload), length), proposal))
                HandleTradeDecline(clientId, proposal);
            break;
        }
        case Message::DraftChoice: HandleDraftChoice(clientId, payload, length); break;
        default: break;
    }
}

void LeagueHostSession::HandleJoin(int clientId, const uint8_t* payload, size_t size) {
    size_t pos = 0;
    uint8_t build = 0;
    uint8_t rules = 0;
    std::string name;
    if (size < 4 || !GetU8(payload, size, pos, build) || !GetU8(payload, size, pos, rules) ||
        !GetText(payload, size, pos, name))
        return;
    // A joiner of an older build says nothing after the name and gets the plain pieces.
    uint8_t baseForm = 0;
    const bool packedBase = GetU8(payload, size, pos, baseForm) && baseForm >= kJoinTakesPackedBase;
    auto refuse = [&](RefuseReason why, const std::string& because) {
        HostLogger().Log("OnlineLeagueLobbyState: JOIN of client " + std::to_string(clientId) + " refused: " + because);
        sendTo(clientId, EncodeJoinRefuse(why));
    };
    if (build != kBuildVersion) return refuse(RefuseReason::DifferentBuild, "different build");
    if (rules != kRulesVersion) return refuse(RefuseReason::DifferentRules, "different league rules");
    // One connection, one seat: otherwise a single client could take every club.
    if (clientClubs.count(clientId) != 0) return refuse(RefuseReason::SeatNotCommitted, "this client holds a seat");
    LeagueEvent seat;
    seat.type = LeagueEvent::GmSeated;
    seat.actor = name;
    if (const Franchise::GmSeat* held = SeatNamed(*franchise, name)) {
        // A seat whose GM has no connection (he left, or his link dropped) is
        // his to take back; a GM who is here cannot be joined a second time.
        if (SeatConnected(held->seat, held->club)) return refuse(RefuseReason::GmAlreadyIn, name + " is already in the league");
        seat.player = static_cast<uint64_t>(held->seat);
        seat.club = held->club;
    } else {
        const std::vector<TeamAlignment>& clubs = franchise->season.alignment.teams;
        if (std::min<size_t>(clubs.size(), kMaxSeatsCap) < franchise->gmSeats.size())
            return refuse(RefuseReason::LeagueFull, "the league is full");
        for (const TeamAlignment& team : clubs) {
            const bool taken = std::any_of(franchise->gmSeats.begin(), franchise->gmSeats.end(),
                                           [&](const Franchise::GmSeat& s) { return s.club == team.club; });
            if (!taken) {
                seat.club = team.club;
                break;
            }
        }
        if (seat.club.empty()) return refuse(RefuseReason::LeagueFull, "every club has a GM");
        int32_t largest = -1;
        for (const Franchise::GmSeat& s : franchise->gmSeats) largest = std::max(largest, s.seat);
        seat.player = static_cast<uint64_t>(largest + 1);
    }
    std::string reason;
    if (!CommitEvent(seat, nullptr, &reason)) return refuse(RefuseReason::SeatNotCommitted, reason);
    SaveFranchise();
    clientClubs[clientId] = seat.club;
    const int16_t advanced = static_cast<int16_t>(std::clamp(lastAdvancedDay, -1, int{INT16_MAX}));
    sendTo(clientId, EncodeWelcome(static_cast<uint32_t>(committedIndex), franchise->league,
                                   static_cast<uint8_t>(seat.player), seat.club, advanced, DraftOpenThisYear()));
    // The base is the franchise as of this seat event, whatever is committed
    // before the joiner's turn comes: it resumes at the event after WELCOME.
    baseQueue.push_back(clientId);
    baseTexts[clientId] = SerializeFranchise(*franchise);
    if (packedBase) packedBaseClients.insert(clientId);
    if (!Holds(seatedNames, name)) seatedNames.push_back(name);
    // He is here again: the note that he went would now say the opposite.
    if (IsDepartureOf(hostStatus, name)) hostStatus.clear();
    BroadcastDayState();
}

bool LeagueHostSession::SeatConnected(int32_t seatId, const std::string& club) const {
    // The host's own seat is this machine, here for as long as the league runs.
    if (seatId == 0) return true;
    return std::any_of(clientClubs.begin(), clientClubs.end(),
                       [&](const auto& client) { return client.second == club; });
}

void LeagueHostSession::HandleVote(int clientId, const uint8_t* payload, size_t size) {
    const int day = SessionDay(franchise->season);
    if (day < 0 || lastAdvancedDay >= day || day != voteDay) return;
    size_t pos = 0;
    std::string name;
    if (!GetText(payload, size, pos, name)) return;
    if (!Holds(seatedNames, name) || Holds(dayVoters, name)) return;
    const Franchise::GmSeat* seat = SeatNamed(*franchise, name);
    const auto known = clientClubs.find(clientId);
    if (seat == nullptr || known == clientClubs.end() || seat->club != known->second) return;
    dayVoters.push_back(name);
    BroadcastDayState();
}

bool LeagueHostSession::DraftOpenThisYear() const {
    return HoldDraftRowFor(eventLog, SeasonYear(*franchise), false) == HoldDraftRow::Reopen;
}

void LeagueHostSession::HandleDraftChoice(int clientId, const uint8_t* payload, size_t size) {
    size_t pos = 0;
    uint64_t key = 0;
    if (!GetU64(payload, size, pos, key)) return;
    const auto known = clientClubs.find(clientId);
    if (known == clientClubs.end() || !DraftOpenThisYear()) return;
    for (auto& choice : draftChoices) {
        if (choice.first == known->second) {
            choice.second = key;
            return;
        }
    }
    draftChoices.emplace_back(known->second, key);
}

void LeagueHostSession::HandleTradeAnswer(int clientId, const TradeProposal& proposal) {
    const auto known = clientClubs.find(clientId);
    if (known == clientClubs.end() || known->second != proposal.secondClub) {
        hostStatus = "TRADE ANSWER FROM THE WRONG GM";
        return;
    }
    const std::vector<TradeProposal> pending = PendingTradesFor(eventLog, proposal.secondClub);
    const auto match = std::find_if(pending.begin(), pending.end(),
                                    [&](const TradeProposal& offer) { return SameTradeOffer(offer, proposal); });
    if (match == pending.end()) {
        hostStatus = "TRADE ANSWER DOES NOT MATCH A PENDING OFFER";
        return;
    }
    LeagueEvent accept;
    accept.type = LeagueEvent::TradeAccepted;
    accept.actor = proposal.secondClub;
    accept.trade = *match;
    std::string reason;
    if (CommitEvent(accept, nullptr, &reason)) {
        SaveFranchise();
        // The proposer learns the answer here, not only from the changed rosters.
        hostStatus = GmNameOfClub(*franchise, proposal.secondClub) + " ACCEPTED THE TRADE";
    } else {
        hostStatus = "TRADE REFUSED: " + reason;
    }
}

void LeagueHostSession::HandleTradeDecline(int clientId, const TradeProposal& proposal) {
    const auto known = clientClubs.find(clientId);
    if (known == clientClubs.end() || known->second != proposal.secondClub) return;
    const std::vector<TradeProposal> pending = PendingTradesFor(eventLog, proposal.secondClub);
    if (std::none_of(pending.begin(), pending.end(),
                     [&](const TradeProposal& offer) { return SameTradeOffer(offer, proposal); }))
        return;
    hostStatus = GmNameOfClub(*franchise, proposal.secondClub) + " DECLINED THE TRADE";
    HostLogger().Log("OnlineLeagueLobbyState: " + hostStatus);
}

void LeagueHostSession::OnClientDisconnected(int clientId, const std::string& reason) {
    const auto known = clientClubs.find(clientId);
    std::string gone;
    if (known != clientClubs.end() && franchise != nullptr) {
        gone = GmNameOfClub(*franchise, known->second);
        hostStatus = DepartureLine(gone, reason);
        HostLogger().Log("OnlineLeagueLobbyState: " + hostStatus);
    }
    clientClubs.erase(clientId);
    if (!gone.empty()) ForgetVoterOnDeparture(gone, reason == kLeftRoomReason);
    baseTexts.erase(clientId);
    packedBaseClients.erase(clientId);
    baseQueue.erase(std::remove(baseQueue.begin(), baseQueue.end(), clientId), baseQueue.end());
    outboxes_.erase(clientId);
    if (baseTarget == clientId) EndBaseTransfer();
}

void LeagueHostSession::ForgetVoterOnDeparture(const std::string& name, bool leftTheRoom) {
    const bool voteOpen = VotePending() && voteDay == SessionDayNow();
    if (!leftTheRoom) {
        // A dropped link may be back in a moment: the open vote keeps waiting
        // for him, or, with none open, the next one does; after that he
        // holds up no day until he is here again.
        if (!voteOpen || !Holds(seatedNames, name)) awaitedOnce.insert(name);
        return;
    }
    awaitedOnce.erase(name);
    // His vote, if he cast one, still counts; otherwise the day no longer waits for it.
    if (!voteOpen || Holds(dayVoters, name) || !Holds(seatedNames, name)) return;
    seatedNames.erase(std::remove(seatedNames.begin(), seatedNames.end(), name), seatedNames.end());
    BroadcastDayState();
}

void LeagueHostSession::EndBaseTransfer() {
    baseTarget = -1;
    baseText.clear();
    baseChunksSent = 0;
    baseChunksAcked = 0;
    baseSender.reset();
}

void LeagueHostSession::FinishBaseTransfer() {
    BaseTransferFigures figures;
    figures.clientId = baseTarget;
    figures.packed = baseSender != nullptr;
    figures.ms = norvik::ActiveClock().TicksMs() - baseStartTicks;
    if (baseSender) {
        figures.textBytes = baseSender->TextSize();
        figures.wireBytes = baseSender->PackedSize();
        figures.pieces = baseSender->PieceCount();
        figures.piecesSentAgain = baseSender->PiecesSentAgain();
    } else {
        figures.textBytes = figures.wireBytes = static_cast<uint32_t>(baseText.size());
        figures.pieces = static_cast<uint32_t>(baseChunksSent);
    }
    lastBase = figures;
    HostLogger().Log("OnlineLeagueLobbyState: base for client " + std::to_string(figures.clientId) + ": " +
                     std::to_string(figures.textBytes) + " bytes" +
                     (figures.packed ? " packed to " + std::to_string(figures.wireBytes) : std::string()) + " in " +
                     std::to_string(figures.pieces) + " pieces, " + std::to_string(figures.piecesSentAgain) +
                     " sent again, " + std::to_string(figures.ms) + " ms");
    baseQueue.erase(baseQueue.begin());
    EndBaseTransfer();
}

void LeagueHostSession::DrainPackedBase() {
    for (const uint32_t piece : baseSender->TakeDue(norvik::ActiveClock().TicksMs())) {
        if (!sendLoose(baseTarget, baseSender->PieceMessage(piece))) {
            baseQueue.erase(baseQueue.begin());
            EndBaseTransfer();
            return;
        }
    }
    if (baseSender->Done()) FinishBaseTransfer();
}

void LeagueHostSession::DrainSaveQueue() {
    if (baseQueue.empty()) {
        if (!baseText.empty() || baseTarget != -1) EndBaseTransfer();
        return;
    }
    const int head = baseQueue.front();
    if (head != baseTarget) {
        baseTarget = head;
        baseChunksSent = 0;
        baseChunksAcked = 0;
        const auto kept = baseTexts.find(head);
        baseText = kept != baseTexts.end() ? std::move(kept->second) : std::string();
        baseTexts.erase(head);
        if (baseText.empty()) {
            HostLogger().Err("OnlineLeagueLobbyState: replica base for client " + std::to_string(head) +
                             " could not be read");
            baseQueue.erase(baseQueue.begin());
            EndBaseTransfer();
            return;
        }
        baseStartTicks = norvik::ActiveClock().TicksMs();
        if (packedBaseClients.count(head) != 0) baseSender = std::make_unique<BaseSender>(baseText);
    }
    if (baseSender) return DrainPackedBase();
    const uint64_t pieces = BasePieceCount(baseText.size());
    // The joiner's ACK messages only say when the base is whole: a window
    // counted in them stalls a round trip behind every lost datagram, which
    // over a lossy link kept a joiner waiting past its patience.
    while (baseChunksSent < pieces) {
        std::vector<uint8_t> message = EncodeBaseChunk(baseText, static_cast<size_t>(baseChunksSent));
        if (!linkRoom(baseTarget, static_cast<int>(message.size()))) break;
        // Counted before it goes: its acknowledgement may come back inside the send.
        ++baseChunksSent;
        if (!sendTo(baseTarget, message)) {
            baseQueue.erase(baseQueue.begin());
            EndBaseTransfer();
            return;
        }
    }
    if (baseChunksSent >= pieces && baseChunksAcked >= pieces) FinishBaseTransfer();
}

bool LeagueHostSession::Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace league
