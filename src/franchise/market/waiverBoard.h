// What a club sees of the waiver wire: the waived players it may claim, in
// the order they went on waivers, the user's own scratched skaters who may go
// down to make room for a claim, and whether the season hub should open the
// waivers screen at all. Everything here only reads the franchise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Franchise;

// One waived player a club may claim, or one of the club's own players who
// may go down for a claim (fromClub and club empty then).
struct WaiverBoardRow {
    uint64_t playerId = 0;
    std::string name;
    std::string fromClub;  // the club that waived him
    std::string club;      // the farm club that holds him now
    int32_t overall = 0;
    int32_t salary = 0;    // thousands a season
    bool goalie = false;
    int32_t position = 1;  // skater code 0 LW .. 4 RD; 1 for a goalie, where it is not read
};

// The waived players the club may claim: none outside a men's top-league
// franchise or once its regular season is over; never the club's own waived
// players nor those its farm club holds; only players still on the holding
// club's main lists (skaters, then goalies), in the wire's order.
std::vector<WaiverBoardRow> WaiverBoardFor(const Franchise& franchise, const std::string& club);

// "G" for a goalie; "LW", "C", "RW", "LD", "RD" for a skater's code 0 to 4,
// "" for any other code.
std::string PosOf(const WaiverBoardRow& row);

// The club's healthy scratched skaters who are not on an emergency deal,
// weakest first, equal overalls by key: who may go down for a claim.
std::vector<WaiverBoardRow> DemotionCandidatesFor(const Franchise& franchise, const std::string& club);

// The hub's test before it opens the waivers screen: a club is played,
// waiver notices are on, the user's board holds somebody, and a claim is
// possible (a free place in the organisation, or somebody to send down).
bool WaiverClaimPossible(const Franchise& franchise);

// The user's board: WaiverBoardFor the user's club less the players the user
// passed over on the wire while they wait to be decided.
std::vector<WaiverBoardRow> UserWaiverBoard(const Franchise& franchise);
// The wire shown to the user was left: every player on it but those claimed
// is passed over until his entry is decided. Passes of entries already
// decided are dropped.
void PassOverWaivers(Franchise& franchise, const std::vector<uint64_t>& shown, const std::vector<uint64_t>& claimed);
