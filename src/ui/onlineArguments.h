// What the online league's screens hand each other through the routes
// table, kept SDL-free. The draft and trade screens get the franchise the
// lobby keeps (the host's, or a joiner's replica) and the callbacks into its
// session; the franchise, the queue and whatever the callbacks capture are
// the lobby's and outlive the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct Franchise;
struct LeagueEvent;
struct TradeProposal;

namespace league {

// The host's commit of one event: applied to the lobby's franchise before it
// returns true; false with the refusal in reason.
using CommitFn = std::function<bool(const LeagueEvent& event, std::string* reason)>;
// Keeps the session's network running while a screen is over the lobby.
using PumpFn = std::function<void()>;
// One reliable message to the host.
using SendFn = std::function<void(const std::vector<uint8_t>& bytes)>;

// The DRAFT CHOICE messages the host has taken: the joiner's club and the
// player it wants, oldest first (the host session's queue).
using DraftChoiceQueue = std::vector<std::pair<std::string, uint64_t>>;

}  // namespace league

// The online draft. Host: commit, pump and the lobby's queue of joiners'
// choices, club empty (the franchise's own). Joiner: the joiner's club,
// send and pump; no commit and no queue.
struct OnlineDraftDesk {
    Franchise* franchise = nullptr;
    bool host = false;
    std::string club;
    league::CommitFn commit;
    league::PumpFn pump;
    league::SendFn send;
    league::DraftChoiceQueue* choices = nullptr;
};

// The host's trade proposal: the lobby's callback takes the finished offer
// (by reference, during the call) and commits it.
struct OnlineTradeDesk {
    Franchise* franchise = nullptr;
    std::function<void(const TradeProposal& proposal)> onPropose;
    league::PumpFn pump;
};

// JOIN LEAGUE (ONLINE): the GM name typed in the network lobby; back at the
// name step, why the host refused it. The host address typed before the
// refusal goes there and back, so a new name joins the same host.
struct OnlineJoin {
    std::string gmName;
    std::string refusal = {};
    std::string address = {};
};
