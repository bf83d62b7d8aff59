// The player names a generated player must not take.
#pragma once

#include <optional>
#include <set>
#include <string>

struct Franchise;
class WorldNameCensus;

// Either a set the caller keeps, none at all (names unchecked), or the
// world's names gathered when the first generated player asks: gathering
// walks and sorts every list of the world, and most repairs generate nobody.
// Until a generated player joins a list, repairs only move players between
// lists the gathering reads, so the names gathered late are the names that
// stood when the repair began.
class UsedNames {
public:
    UsedNames() = default;
    explicit UsedNames(std::set<std::string>* kept) : kept_(kept) {}
    static UsedNames OnDemand(const Franchise& franchise) {
        UsedNames names;
        names.world_ = &franchise;
        return names;
    }
    // The same names, brought in step from a census kept between calls.
    static UsedNames FromCensus(const Franchise& franchise, WorldNameCensus& census) {
        UsedNames names = OnDemand(franchise);
        names.census_ = &census;
        return names;
    }

    // Null when names go unchecked.
    std::set<std::string>* Get();

private:
    std::set<std::string>* kept_ = nullptr;
    const Franchise* world_ = nullptr;
    WorldNameCensus* census_ = nullptr;
    std::set<std::string>* synced_ = nullptr;
    std::optional<std::set<std::string>> gathered_;
};
