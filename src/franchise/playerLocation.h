// Where a player known by key and name plays now: the alumni screen and the
// off-season's filing of former players ask it.
#pragma once

#include <cstdint>
#include <string>

struct Franchise;

// Searches the user's club, the world clubs by id and then the free-agent
// pool (skaters then goalies, main, scratched, farm) for an entry with both
// the key and the name; retired players are not searched. True when found:
// `club` then holds the club's id, or is emptied for the pool. Untouched
// when not found.
bool LocateByKeyAndName(const Franchise& franchise, uint64_t key, const std::string& name, std::string& club);
