// The top league's waiver wire. A one-way player sent down to a farm club
// waits on waivers until the next day is played; then every other club of
// the league may claim him in a fixed order (worst club first, a claimer
// going to the back) under roster, cap and quality rules. The user's club
// claims only the players the user asked for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Franchise;
struct AffiliationMap;

// The user's claim on a waived player.
struct WaiverIntent {
    uint64_t playerKey = 0;
    uint64_t sendDownKey = 0;  // a scratched skater to send to the tier-1 club when the organisation is full; 0 none
};

struct WaiverClaim {
    uint64_t playerKey = 0;
    std::string club;  // the claiming club
};

// A player on waivers as the hub shows him.
struct WaiverExposure {
    uint64_t playerKey = 0;
    std::string name;
    std::string club;    // the farm club he stands on
    std::string parent;  // the club that sent him down
    int32_t dayPlaced = 0;
    int32_t daysLeft = 0;  // day placed minus the given day
};

// Waivers exist in a men's top-league franchise until its regular season's
// last scheduled game is played (an empty schedule keeps the wire open).
bool WaiverWireOpen(const Franchise& franchise);

// The clubs in the order they claim: worst first by the standings, or early
// in the season (a previous order saved, nobody past 9 games) the clubs
// missing from the previous order by id, then the previous order's clubs.
std::vector<std::string> WaiverClaimOrder(const Franchise& franchise);

// Decides every entry placed before `day`, last entry first, and removes it
// (claimed or not); later entries wait. Outside the top league and once the
// regular season is over the wire is emptied. Returns the claims in the
// order made.
std::vector<WaiverClaim> ProcessWaivers(Franchise& franchise, const AffiliationMap& affiliations, int32_t seasonYear,
                                        int32_t day, const std::vector<WaiverIntent>& intents);

// A pass lasts as long as the entry the user passed over: the passes of
// entries already decided are dropped.
void DropDecidedWaiverPasses(Franchise& franchise);

// The players any club may still claim today (placed on or after `day`,
// found on their club's main or scratched lists).
std::vector<WaiverExposure> WaiverExposures(const Franchise& franchise, int32_t day);

// The hub's notice: "ON WAIVERS: <name> - ANY CLUB MAY CLAIM UNTIL THE NEXT
// DAY IS PLAYED", or "ON WAIVERS: <n> PLAYERS - ..." for more; "" for none.
std::string WaiverLine(const Franchise& franchise, int32_t day);
