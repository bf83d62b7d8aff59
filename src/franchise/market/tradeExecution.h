// Carrying out a trade: the checks every trade passes (each with its own
// sentence), the roster and salary-cap test on copies of the two rosters,
// the moves through TransferPlayer stamped with the trade id, contract id
// and a note, rights, alumni and the picks; and the goalie-carry and
// own-picks tests of the computer's trade search. A refused trade changes
// nothing and uses no trade id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "franchise/market/tradeLookup.h"
#include "franchise/salaryCap.h"

struct Franchise;
struct FranchiseRoster;

struct TradeOutcome {
    bool ok = false;
    std::vector<std::string> messages;  // exactly one sentence on refusal, empty on success
    int32_t tradeId = 0;                // 0 on refusal
};

// The window flag is the trade window's state (computer trades pass true).
// A caller that keeps look-ups true to the world (a computer trade round)
// lends them to the checks; their answers are those of the walks.
TradeOutcome ExecuteTrade(Franchise& franchise, const TradeProposal& proposal, bool windowOpen, CapSwitch capSwitch,
                          const TradeLookups& lookups = {});

// Replays the trade on copies of the two rosters: a player not on a main or
// scratched list of his side, or a payroll pushed (not lowered) above the
// cap, makes it illegal. `reason`, when given, gets "<club>: <sentence>".
bool RosterLegalAfterSwap(const Franchise& franchise, const TradeProposal& proposal, std::string* reason,
                          CapSwitch capSwitch, const BuriedMinors* buried = nullptr);
// Moves each player asset from the giver's main or scratched lists to the
// receiver's main list; false at the first key on none of those lists.
bool MoveAssetToTrial(FranchiseRoster& giver, FranchiseRoster& receiver, const std::vector<TradeAsset>& assets);

// A player on the club's main or scratched lists, else whose first rights
// record names the club; a pick whose first record is owned by the club.
bool AssetOwnedBy(const Franchise& franchise, const TradeAsset& asset, const std::string& club);
// Gives the first pick of that year, round and original club a new owner; false when there is none.
bool ReassignPick(Franchise& franchise, int32_t year, int32_t round, const std::string& originalClub,
                  const std::string& owner);
// Neither club ends with more goalies than max(3, what it had). The look-ups,
// when given, find the traded players.
bool SwapRespectsGoalieCarry(const Franchise& franchise, const TradeProposal& proposal,
                             const TradeLookups& lookups = {});
// A distinct live pick of the year, originally the club's and still its own, for every round listed.
bool OwnsRequiredPicks(const Franchise& franchise, const std::string& club, const std::vector<int32_t>& rounds,
                       int32_t year);
