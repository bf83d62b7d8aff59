// Who is a free agent: the market list of every signable player of the
// world, the one rule that says whether a key may be signed freely (with an
// index that makes many tests in a row cheap), two look-ups the signings
// use, and the off-season expiry of players left too long in the pool.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/keySlots.h"

struct LeagueRow;

struct Franchise;

// One market entry: a copy of the player's record and where he stands.
struct FreeAgentCandidate {
    uint64_t key = 0;
    bool isGoalie = false;
    FranchisePlayer skater;  // the default record for a goalie
    FranchiseGoalie goalie;  // the default record for a skater
    std::string club;        // "" for the pool
    Squad squad = Squad::Main;
};

// Where a key first stands: the user's club, the world clubs by id, then the pool.
struct FreeAgentWhereabouts {
    uint32_t club = 0;  // index into FreeAgentWorldIndex::clubs
    bool inPool = false;  // found only in the pool (no roster holds him)
    Squad squad = Squad::Main;
    bool goalie = false;
    int32_t age = 0;
    int32_t proGames = 0;
};

// Everything the free-agent test asks of the world, gathered in one walk:
// for every key that stands somewhere, where he first stands (whereabouts)
// and whether he is on a top-league roster, held (contracted at a
// professional club, or loaned), drafted, and what his rights records say.
// A key found nowhere is never a free agent, so only found keys are kept.
// It describes the world as it stood when built, and points at its entries
// until the world next changes; only look-ups by key are made in it, so no
// result depends on the order of its containers.
struct FreeAgentWorldIndex {
    struct Club {
        std::string id;      // "" for the pool
        std::string league;  // "" for the pool
        const std::string* source = nullptr;  // the franchise's own text of the id
        const LeagueRow* row = nullptr;       // the league's row, asked once per club
    };
    // The decisive facts of a key's rights records.
    struct Rights {
        bool any = false;            // some record names the key
        bool top = false;            // some record's holder plays in a top league
        bool topUndrafted = false;   // ... with draft season 0
        int32_t topLatestDraft = 0;  // the latest draft season of those records
    };
    struct Player {
        uint64_t key = 0;
        FreeAgentWhereabouts whereabouts;
        bool topRostered = false;  // on any list of a top-league club
        bool held = false;
        bool drafted = false;  // a draft record names him
        Rights rights;
        // The entry where he first stands.
        const FranchisePlayer* skater = nullptr;
        const FranchiseGoalie* goalie = nullptr;
    };
    std::vector<Club> clubs;
    std::vector<Player> players;  // in the order first seen
    KeySlots slots;               // player key to an index into `players`

    // The index of a key into `players`, KeySlots::kNone when he stands nowhere.
    uint32_t SlotOf(uint64_t key) const { return key == 0 ? KeySlots::kNone : slots.Find(key); }
    // The facts of a key, null when he stands nowhere.
    const Player* Find(uint64_t key) const {
        const uint32_t at = SlotOf(key);
        return at == KeySlots::kNone ? nullptr : &players[at];
    }
    const std::string& ClubId(const FreeAgentWhereabouts& w) const { return clubs[w.club].id; }
    const std::string& ClubLeague(const FreeAgentWhereabouts& w) const { return clubs[w.club].league; }
    const LeagueRow& ClubLeagueRow(const FreeAgentWhereabouts& w) const { return *clubs[w.club].row; }
};

FreeAgentWorldIndex BuildFreeAgentWorldIndex(const Franchise& franchise);

// May the key be signed freely in the season (year)? Without an index every
// question scans the franchise; with one it is answered from the index. Both
// give the same answer for the world the index was built from.
bool IsUnrestrictedFreeAgent(const Franchise& franchise, uint64_t key, int32_t season,
                             const FreeAgentWorldIndex* index = nullptr);

// The market: the pool's skaters and goalies, then the user's club, then the
// world clubs by id (main, scratched, farm skaters, then the same goalies),
// each key once, in that order. With poolUnchecked (off-season free agency)
// every pool player is taken without the test. The second form uses an
// index the caller built from the world as it stands.
std::vector<FreeAgentCandidate> GatherFreeAgentCandidates(const Franchise& franchise, int32_t season,
                                                          bool poolUnchecked);
std::vector<FreeAgentCandidate> GatherFreeAgentCandidates(const Franchise& franchise, int32_t season,
                                                          bool poolUnchecked, const FreeAgentWorldIndex& index);

// The same entries in the same order, not copied: the records stay where
// they stand and are valid until the world next changes. For callers that
// read a few fields of thousands of candidates.
struct FreeAgentCandidateRef {
    const FranchisePlayer* skater = nullptr;  // null for a goalie
    const FranchiseGoalie* goalie = nullptr;  // null for a skater
    const std::string* club = nullptr;        // empty for the pool
    Squad squad = Squad::Main;
};
std::vector<FreeAgentCandidateRef> FreeAgentCandidateRefs(const Franchise& franchise, int32_t season,
                                                          bool poolUnchecked, const FreeAgentWorldIndex& index);

// Some list of the user's club or of a world club holds the key under exactly
// this name (the pool is not searched). False for key 0.
bool PlayerOnAnyClub(const Franchise& franchise, uint64_t key, const std::string& name);

// The professional games of the first entry with the key (the user's club,
// the world clubs by id, then all six lists of the pool); 0 for key 0 or a
// key found nowhere.
int32_t FindProGames(const Franchise& franchise, uint64_t key);

// What one walk of the clubs finds of a key: whether some list holds it
// under exactly the name (PlayerOnAnyClub), and the professional games of
// its first entry there. A signing asks both of one player; one walk
// answers both.
struct KeyOnClubs {
    bool underName = false;
    bool found = false;    // some club entry has the key
    int32_t proGames = 0;  // of the first such entry
};
KeyOnClubs FindKeyOnClubs(const Franchise& franchise, uint64_t key, const std::string& name);
// FindProGames from what the walk of the clubs found: the first club entry's
// games, else those of the first pool entry.
int32_t ProGamesAfterClubs(const Franchise& franchise, uint64_t key, const KeyOnClubs& clubs);

// Retires the pool players whose time is up: two seasons in the pool for one
// who ever had a contract, three for one who never did, and at once for one
// past the playing age. They go to the league-wide retired list; a player
// without a since-season stays unless he is past that age. Returns how many
// retired.
int ExpireFreeAgents(Franchise& franchise, int32_t season);
