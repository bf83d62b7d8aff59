// Contracts across the franchise world: the signing contract, the archive of
// ended contracts, finding a contract by player key, the yearly count-down,
// the professional-season index and the bar on professionals joining junior
// and college leagues; also the release of a player into the free-agent pool.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "franchise/contract.h"
#include "franchise/franchiseRecords.h"
#include "franchise/franchiseRoster.h"

struct Franchise;

// The next contract id. A counter read from a damaged save can stand at the
// largest id: it then stays there (ids repeat) instead of overflowing into
// negative ids, which mean rights-only holds.
int32_t TakeContractId(Franchise& franchise);

// Writes the signing contract of a player joining a club: the club's league
// and salary scale (a farm club's prospect owned by a top club signs on the
// top club's terms); a professional deal takes the next contract id. The last
// logged transaction gets the contract's id either way.
ArrivalResult StampSigningContract(Franchise& franchise, Contract& contract, PlayerPreference& preference,
                                   uint64_t playerKey, int age, int overall, const std::string& club,
                                   int32_t season);
// Finds the player on the club's roster and stamps his contract; nothing when
// the club has no roster or he is not on it.
void StampSigningOnRoster(Franchise& franchise, const std::string& club, uint64_t playerKey, int32_t season);

void ArchiveContract(Franchise& franchise, uint64_t playerKey, const std::string& club, const Contract& contract);
// The player's contract wherever he stands (the user's club, the world clubs
// by id, the free-agent pool); null for key 0 or an unknown key.
Contract* FindContract(Franchise& franchise, uint64_t playerKey);

// The off-season count-down: every contract loses a year; expiring ones are
// archived, reset and their players released into the free-agent pool.
// It marks `season` as counted down (see `TermStartSeason`).
void DecrementAllContracts(Franchise& franchise, int32_t season, int32_t day);

// The season a contract agreed now in `season` begins: the next one once the
// year-end count-down of `season` has run (a deal struck in the off-season is
// for the coming season and is first counted at its end), else `season`.
int32_t TermStartSeason(const Franchise& franchise, int32_t season);

// The earliest first season of each key's archived professional contracts
// (not rights-only, first season above 0, with a club of TOP_LEAGUE,
// WOMEN_TOP_LEAGUE or a FARM_LEAGUE), folded from the contract history.
// Derived data, never saved and no member of the franchise: a caller that
// asks about many players builds one, and Update takes in the entries
// appended since. A history that was replaced rather than appended to is
// folded again from its first entry: one that shrank, or whose entry the
// index last took in no longer stands where it stood (records dropped before
// it), so an index may be kept from one day to the next.
class ProSeasonIndex {
public:
    ProSeasonIndex() = default;
    explicit ProSeasonIndex(const Franchise& franchise) { Update(franchise); }

    void Update(const Franchise& franchise);
    size_t count(uint64_t playerKey) const { return first_.count(playerKey); }
    size_t size() const { return first_.size(); }
    // The earliest professional first season of the key; 0 when none.
    int32_t FirstSeason(uint64_t playerKey) const;

private:
    std::unordered_map<uint64_t, int32_t> first_;
    size_t taken_ = 0;
    ContractRecord last_;  // the entry at taken_ - 1 when it was taken in
};

// Whether the history holds a professional contract of the key (as the
// index would say): from the index of a ProSeasonScope covering the
// franchise, else by one walk of the history, for a single question.
bool HasProfessionalSeason(const Franchise& franchise, uint64_t playerKey);

// True when the player may not join that league (junior or college) because
// of professional games, a professional contract begun before this season,
// or an archived professional contract. The forms without an index walk the
// history once; callers asking about many players pass an index.
bool ProBarsAmateurLeague(const Franchise& franchise, const std::string& league, uint64_t playerKey,
                          const std::string& currentClub, const Contract& contract, int32_t professionalGames);
bool ProBarsAmateurLeague(const Franchise& franchise, const std::string& league, uint64_t playerKey,
                          const std::string& currentClub, const Contract& contract, int32_t professionalGames,
                          const ProSeasonIndex& index);
bool ProBarsAmateurLeague(const Franchise& franchise, const std::string& league, uint64_t playerKey,
                          int32_t professionalGames);
bool ProBarsAmateurLeague(const std::string& league, uint64_t playerKey, int32_t professionalGames,
                          const ProSeasonIndex& index);

// Puts a player who has already left his roster into the free-agent pool:
// settles his rights, notes the season, logs a RELEASE (none when the club
// is empty), files him as an alumnus when he left the user's club, and (for
// skaters) takes his letters away.
void ReleaseSkaterToFreeAgency(Franchise& franchise, FranchisePlayer player, int32_t season,
                               const std::string& club, int32_t day);
void ReleaseGoalieToFreeAgency(Franchise& franchise, FranchiseGoalie goalie, int32_t season,
                               const std::string& club, int32_t day);
