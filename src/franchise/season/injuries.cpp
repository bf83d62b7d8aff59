// The season's injury roll, the injury log, healing and game credits.
#include "franchise/season/injuries.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/franchiseRecords.h"
#include "franchise/injuryKinds.h"
#include "franchise/livingPlayer.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterWalk.h"

namespace {

// Rolls injuries for a club's main squad, logs them, counts them down and answers look-ups about
// them. RollClubInjuries passes one counter through RollOne, and hashes of that counter decide
// whether a player is hurt, with what and for how long. An injury is kept in two places: as the
// current state on the roster entry and as an event in franchise.injuryEvents. Events rolled with
// a PendingInjuryClubs list start without a club, so ResolveInjuryClubs has to run afterwards to
// fill it in.
constexpr uint32_t kHurtSalt = 0x5BF03635u;
// Mixed into the counter so that the length of an injury comes from another hash input than its
// kind.
constexpr uint32_t kLengthSalt = 0x9E3779B9u;
constexpr int32_t kLongestInjury = 180;
// Compared with a strict greater-than: 13 days out is still too short for the exemption, 14 is
// enough.
constexpr int32_t kExemptAfterDays = 13;

// The kind points into the injury table and is not owned; RollKind always sets it.
struct Roll {
    const InjuryKind* kind = nullptr;
    int32_t days = 0;
};

Roll RollKind(uint32_t a) {
    const double u = static_cast<double>(InjuryHash(a) % 10000u) / 10000.0;
    const int index = std::clamp(static_cast<int>(std::trunc(u * u * u * 17.0)), 0, kInjuryKindCount - 1);
    int count = 0;
    const InjuryKind& row = InjuryTable(count)[index];
    const uint32_t span = static_cast<uint32_t>(row.longestDays - row.shortestDays + 1);
    const int64_t days = int64_t{row.shortestDays} + InjuryHash(a ^ kLengthSalt) % span;
    return {&row, static_cast<int32_t>(std::clamp<int64_t>(days, 1, kLongestInjury))};
}

// A null name leaves the event's name as it starts. The club is not set here; RecordInjury or
// ResolveInjuryClubs adds it.
InjuryEvent InjuryEventFor(uint64_t playerKey, const std::string* playerName, const std::string& injuryName,
                           int32_t days, bool illness, int32_t seasonYear, int32_t day) {
    InjuryEvent event;
    event.playerKey = playerKey;
    if (playerName != nullptr) event.playerName = *playerName;
    event.injuryName = injuryName;
    event.daysOut = days;
    event.illness = illness;
    event.seasonYear = seasonYear;
    event.day = day;
    return event;
}

template <class Entry>
bool RollOne(Entry& entry, uint32_t& a, int32_t rate, Franchise& franchise, int32_t day, CapSwitch capSwitch,
             PendingInjuryClubs* pending) {
    // Moves before any early exit, so a player's draw depends on his place in the list and not on
    // who before him was already injured.
    a += 1;
    // Stopping at a rate of 0 or less also keeps a negative rate from turning into a huge unsigned
    // number in the comparison below.
    if (entry.injury.daysLeft > 0 || rate <= 0) return false;
    if (InjuryHash(a ^ kHurtSalt) % 10000u >= static_cast<uint32_t>(rate)) return false;
    const Roll roll = RollKind(a);
    if (pending != nullptr) {
        // The size before the push is the index the new event will get, so these two lines must
        // stay in this order.
        pending->events.push_back(franchise.injuryEvents.size());
        franchise.injuryEvents.push_back(InjuryEventFor(entry.player.key, &entry.player.name, roll.kind->name,
                                                        roll.days, roll.kind->illness, SeasonYear(franchise), day));
    } else {
        RecordInjury(franchise, entry.player.key, &entry.player.name, roll.kind->name, roll.days,
                     roll.kind->illness, SeasonYear(franchise), day);
    }
    entry.injury.name = roll.kind->name;
    entry.injury.daysLeft = roll.days;
    entry.injury.illness = roll.kind->illness;
    entry.injury.length = roll.days;
    // The entry's injury is written before this point because the exemption call receives it.
    if (roll.days > 0 && std::max(roll.days, entry.injury.length) > kExemptAfterDays &&
        CapEnabledForClub(franchise, franchise.playerTeam, capSwitch)) {
        NoteInjuryCapExemption(franchise, entry.player.key, entry.injury, day, capSwitch);
    }
    return true;
}

template <class Entry>
void HealEntry(Entry& entry, int32_t days, std::vector<InjuryReturn>* returns) {
    Injury& injury = entry.injury;
    const int32_t before = injury.daysLeft;
    // The healthy are most of the world, walked every day: a day leaves
    // them healthy and returns nobody, so only a stale record is cleared.
    if (days >= 1 && before < 1) {
        if (!(injury == Injury{})) injury = Injury{};
        return;
    }
    // Kept aside because the record is wiped before the return is reported.
    const bool illness = injury.illness;
    std::string name = injury.name;
    // A save may carry any count: the lowest stays where it is rather than wrapping.
    if (days >= 1) injury.daysLeft = before < INT32_MIN + days ? INT32_MIN : before - days;
    if (injury.daysLeft >= 1) return;
    // With 3 days left, healing 3 ends here and reports a return, while healing 2 leaves 1 and
    // stops above. A count that was not positive to begin with is cleared without a return.
    injury = Injury{};
    if (before > 0 && returns != nullptr) returns->push_back({entry.player.key, entry.player.name, std::move(name), illness});
}

// The club each key is first found at, walking as FindLivingPlayer does (the
// pool last, as no club): one walk of the world for all of a day's returns
// or injuries instead of one walk each.
template <class Item, class KeyOf>
std::unordered_map<uint64_t, std::string> FirstClubsOf(const Franchise& franchise, const std::vector<Item>& items,
                                                       KeyOf keyOf) {
    std::unordered_map<uint64_t, std::string> clubs;
    // Key 0 is never looked up, and a repeated key takes one place in the map. A key that no
    // roster holds keeps the empty string.
    for (const Item& item : items)
        if (const uint64_t key = keyOf(item); key != 0) clubs.emplace(key, std::string());
    if (clubs.empty()) return clubs;
    // A bit per hash of the keys asked for answers most of the world (asked
    // for by none) without a look-up in the map.
    std::vector<uint64_t> maybeReturned(1024, 0);
    // The top 16 bits of the product give 0 to 65535, exactly the 1024 words of 64 bits; bit 130,
    // for example, is bit 2 of word 2.
    auto bitOf = [](uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 48); };
    for (const auto& [key, club] : clubs) maybeReturned[bitOf(key) >> 6] |= uint64_t{1} << (bitOf(key) & 63);
    std::unordered_set<uint64_t> found;
    ForEachRoster(franchise, [&](const std::string& club, const FranchiseRoster& roster) {
        ForEachEntry(roster, [&](const auto& entry) {
            const size_t bit = bitOf(entry.player.key);
            // A clear bit proves the key was not asked for. A set bit may come from another key
            // with the same hash, so the map still has to confirm it.
            if ((maybeReturned[bit >> 6] >> (bit & 63) & 1) == 0) return;
            const auto it = clubs.find(entry.player.key);
            // Only the first sighting writes the club; a second entry with the same key changes
            // nothing.
            if (it != clubs.end() && found.insert(it->first).second) it->second = club;
        });
        // Answers true once every key has its club, as nothing is left to look for.
        return found.size() == clubs.size();
    });
    return clubs;
}

}  // namespace

// The counter carries on from skaters to goalies: after 20 skaters the first goalie rolls with
// counterStart + 21, but with skaters skipped he rolls with counterStart + 1.
int RollClubInjuries(FranchiseRoster& roster, uint32_t counterStart, int32_t rate, Franchise& franchise,
                     int32_t day, bool skipSkaters, CapSwitch capSwitch, PendingInjuryClubs* pending) {
    uint32_t a = counterStart;
    int hurt = 0;
    if (!skipSkaters)
        for (FranchisePlayer& p : roster.mainSkaters)
            hurt += RollOne(p, a, rate, franchise, day, capSwitch, pending) ? 1 : 0;
    for (FranchiseGoalie& g : roster.mainGoalies)
        hurt += RollOne(g, a, rate, franchise, day, capSwitch, pending) ? 1 : 0;
    return hurt;
}

void ResolveInjuryClubs(Franchise& franchise, PendingInjuryClubs& pending) {
    std::vector<InjuryEvent>& log = franchise.injuryEvents;
    // An index past the end of the log maps to key 0, which FirstClubsOf leaves out; the loop
    // below skips the same index.
    const std::unordered_map<uint64_t, std::string> clubs = FirstClubsOf(
        franchise, pending.events, [&](size_t at) { return at < log.size() ? log[at].playerKey : uint64_t{0}; });
    for (const size_t at : pending.events) {
        if (at >= log.size()) continue;
        if (const auto it = clubs.find(log[at].playerKey); it != clubs.end()) log[at].club = it->second;
    }
    pending.events.clear();
}

void RecordInjury(Franchise& franchise, uint64_t playerKey, const std::string* playerName,
                  const std::string& injuryName, int32_t days, bool illness, int32_t seasonYear, int32_t day) {
    InjuryEvent event = InjuryEventFor(playerKey, playerName, injuryName, days, illness, seasonYear, day);
    LivingPlayerIdentity who;
    // When nobody living has the key the event is still logged, just without a club.
    if (FindLivingPlayer(franchise, playerKey, who)) event.club = who.club;
    franchise.injuryEvents.push_back(std::move(event));
}

void HealRoster(FranchiseRoster& roster, int32_t days, std::vector<InjuryReturn>* returns) {
    ForEachEntry(roster, [&](auto& entry) { HealEntry(entry, days, returns); });
}

void HealFranchise(Franchise& franchise, int32_t days, int32_t seasonYear, int32_t day) {
    std::vector<InjuryReturn> returns;
    ForEachRoster(franchise, [&](const std::string&, FranchiseRoster& roster) { HealRoster(roster, days, &returns); });
    HealRoster(franchise.freeAgentPool, days, &returns);
    // Looked up after all healing is done, which is sound because healing moves nobody between
    // clubs.
    const std::unordered_map<uint64_t, std::string> clubs =
        FirstClubsOf(franchise, returns, [](const InjuryReturn& back) { return back.key; });
    for (const InjuryReturn& back : returns) {
        InjuryEvent event;
        event.playerKey = back.key;
        event.playerName = back.name;
        event.injuryName = back.injuryName;
        event.daysOut = 0;
        event.illness = back.illness;
        event.seasonYear = seasonYear;
        event.day = day;
        // A return with key 0 has no entry in the map, yet its event is logged all the same.
        if (const auto it = clubs.find(back.key); it != clubs.end()) event.club = it->second;
        franchise.injuryEvents.push_back(std::move(event));
    }
}

void CreditFixture(Franchise& franchise, const std::string& home, const std::string& away,
                   const std::string& league) {
    // Each side is credited on its own, so a club without a roster does not cost the other its
    // game.
    if (FranchiseRoster* roster = RosterForClub(franchise, home)) CreditGamePlayed(*roster, league);
    if (FranchiseRoster* roster = RosterForClub(franchise, away)) CreditGamePlayed(*roster, league);
}

int InjuredOfType(const FranchiseRoster& roster, int group) {
    int count = 0;
    if (group == 2) {
        for (const FranchiseGoalie& g : roster.mainGoalies) count += g.injury.daysLeft > 0 ? 1 : 0;
        for (const FranchiseGoalie& g : roster.scratchedGoalies) count += g.injury.daysLeft > 0 ? 1 : 0;
        return count;
    }
    // Every group other than 1 and 2 ends up counting forwards, not just 0.
    const bool defence = group == 1;
    auto tally = [&](const std::vector<FranchisePlayer>& list) {
        for (const FranchisePlayer& p : list)
            if (p.injury.daysLeft > 0 && IsDefenceman(p) == defence) ++count;
    };
    tally(roster.mainSkaters);
    tally(roster.scratchedSkaters);
    return count;
}

bool ApplyInjuryToHolder(Franchise& franchise, uint64_t playerKey, const Injury& injury, int32_t) {
    auto write = [&](auto& entry) {
        if (entry.player.key != playerKey) return false;
        entry.injury.name = injury.name;
        entry.injury.daysLeft = injury.daysLeft;
        entry.injury.illness = injury.illness;
        // The full length is taken from the days left, not from the length passed in: 20 days left
        // is stored as a length of 20.
        entry.injury.length = injury.daysLeft;
        return true;
    };
    // The writer answers true at the entry it changed, so the pool is tried only when no roster
    // holds the key.
    if (ForEachRoster(franchise, [&](const std::string&, FranchiseRoster& r) { return ForEachEntry(r, write); }))
        return true;
    return ForEachEntry(franchise.freeAgentPool, write);
}

std::string ClubOfInjured(const Franchise& franchise, uint64_t playerKey) {
    std::string club;
    Squad squad = Squad::Main;
    bool goalie = false;
    // Only the club is used; the squad and goalie results are needed just to make the call.
    LocateOnRoster(franchise, playerKey, club, squad, goalie);
    return club;
}
