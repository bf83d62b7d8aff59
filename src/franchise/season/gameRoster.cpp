// Building a game's line-up from a franchise club's main squad.
#include "franchise/season/gameRoster.h"

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/logger.h"
#include "franchise/autoLines.h"

namespace {

constexpr int kForwardPlaces = kForwardLines * kForwardsPerLine;
constexpr int kDefencePlaces = kDefencePairs * kDefencePerPair;
constexpr int32_t kPlacedMost = kRosterSkaters + kRosterGoalies;

// The players who may dress: healthy main-squad skaters and goalies, each
// player key once (the first healthy entry), so a damaged roster cannot put
// one person in two places.
struct Candidates {
    std::vector<const FranchisePlayer*> skaters;
    std::vector<const FranchiseGoalie*> goalies;
};

template <typename Entry>
void CollectHealthy(const std::vector<Entry>& list, std::vector<const Entry*>& out, bool& duplicates) {
    for (const Entry& entry : list) {
        if (!IsHealthy(entry.injury)) continue;
        bool seen = false;
        if (entry.player.key != 0)
            for (const Entry* kept : out)
                if (kept->player.key == entry.player.key) seen = true;
        if (seen) {
            duplicates = true;
            continue;
        }
        out.push_back(&entry);
    }
}

Candidates HealthyMainSquad(const FranchiseRoster& club) {
    Candidates c;
    bool duplicates = false;
    CollectHealthy(club.mainSkaters, c.skaters, duplicates);
    CollectHealthy(club.mainGoalies, c.goalies, duplicates);
    // A damaged save would say so for every game of the season: once is enough.
    static bool reported = false;
    if (duplicates && !reported) {
        reported = true;
        norvik::Logger().Err("Game roster: a player key appears twice in a main squad; the player dresses once");
    }
    return c;
}

// Candidate indices per place; -1 is an empty place.
struct Placement {
    std::array<int, kForwardPlaces> forwards;
    std::array<int, kDefencePlaces> defence;
    std::array<int, kRosterGoalies> goalies;
    Placement() {
        forwards.fill(-1);
        defence.fill(-1);
        goalies.fill(-1);
    }
};

// Candidates are gathered once per nonzero key, so when none lacks a key
// every key names one candidate.
bool AllCandidatesKeyed(const Candidates& c) {
    for (const FranchisePlayer* p : c.skaters)
        if (p->player.key == 0) return false;
    for (const FranchiseGoalie* g : c.goalies)
        if (g->player.key == 0) return false;
    return true;
}

template <typename Entry>
int CandidateWithKey(const std::vector<const Entry*>& candidates, uint64_t key) {
    if (key == 0) return -1;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i]->player.key == key) return static_cast<int>(i);
    return -1;
}

// The automatic lines of the candidates not yet used, as candidate indices.
// The line builder answers in player keys. When every candidate has a key of
// his own it sees the records themselves; otherwise it sees copies whose
// keys are the candidate's index + 1, so players without a key map back
// exactly. Its choices depend on ratings and order only, never on the keys.
Placement AutoPlacement(const Candidates& c, const std::vector<bool>& skaterUsed,
                        const std::vector<bool>& goalieUsed) {
    const bool keyed = AllCandidatesKeyed(c);
    std::vector<Player> skaters;
    std::vector<Goalie> goalies;
    AutoLinePool pool;
    if (keyed) {
        for (size_t i = 0; i < c.skaters.size(); ++i)
            if (!skaterUsed[i]) pool.skaters.push_back(&c.skaters[i]->player);
        for (size_t i = 0; i < c.goalies.size(); ++i)
            if (!goalieUsed[i]) pool.goalies.push_back(&c.goalies[i]->player);
    } else {
        skaters.reserve(c.skaters.size());
        goalies.reserve(c.goalies.size());
        for (size_t i = 0; i < c.skaters.size(); ++i) {
            if (skaterUsed[i]) continue;
            skaters.push_back(c.skaters[i]->player);
            skaters.back().key = i + 1;
        }
        for (size_t i = 0; i < c.goalies.size(); ++i) {
            if (goalieUsed[i]) continue;
            goalies.push_back(c.goalies[i]->player);
            goalies.back().key = i + 1;
        }
        for (const Player& p : skaters) pool.skaters.push_back(&p);
        for (const Goalie& g : goalies) pool.goalies.push_back(&g);
    }
    // A game roster has no special-teams units to fill.
    const LineAssignment lines = GenerateEvenStrengthLines(pool, PlayStyle::Balanced);

    const auto skaterIndex = [&](uint64_t key) {
        if (keyed) return CandidateWithKey(c.skaters, key);
        return key >= 1 && key <= c.skaters.size() ? static_cast<int>(key - 1) : -1;
    };
    const auto goalieIndex = [&](uint64_t key) {
        if (keyed) return CandidateWithKey(c.goalies, key);
        return key >= 1 && key <= c.goalies.size() ? static_cast<int>(key - 1) : -1;
    };
    Placement out;
    for (int i = 0; i < kForwardPlaces; ++i) {
        const auto& line = lines.lines[static_cast<size_t>(i / kForwardsPerLine)];
        out.forwards[static_cast<size_t>(i)] = skaterIndex(line[static_cast<size_t>(i % kForwardsPerLine)]);
    }
    for (int i = 0; i < kDefencePlaces; ++i) {
        const auto& pair = lines.pairs[static_cast<size_t>(i / kDefencePerPair)];
        out.defence[static_cast<size_t>(i)] = skaterIndex(pair[static_cast<size_t>(i % kDefencePerPair)]);
    }
    for (size_t g = 0; g < out.goalies.size(); ++g) out.goalies[g] = goalieIndex(lines.goalies[g]);
    return out;
}

uint64_t SavedForward(const LineAssignment& saved, int place) {
    return saved.lines[static_cast<size_t>(place / kForwardsPerLine)][static_cast<size_t>(place % kForwardsPerLine)];
}
uint64_t SavedDefence(const LineAssignment& saved, int place) {
    return saved.pairs[static_cast<size_t>(place / kDefencePerPair)][static_cast<size_t>(place % kDefencePerPair)];
}

// The unused candidate skater of that key and kind, or -1.
int FindSkater(const Candidates& c, const std::vector<bool>& used, uint64_t key, bool defence) {
    if (key == 0) return -1;
    for (size_t i = 0; i < c.skaters.size(); ++i) {
        const FranchisePlayer& p = *c.skaters[i];
        if (p.player.key != key) continue;
        return !used[i] && IsDefenceman(p) == defence ? static_cast<int>(i) : -1;
    }
    return -1;
}

int FindGoalie(const Candidates& c, const std::vector<bool>& used, uint64_t key) {
    if (key == 0) return -1;
    for (size_t i = 0; i < c.goalies.size(); ++i)
        if (c.goalies[i]->player.key == key) return used[i] ? -1 : static_cast<int>(i);
    return -1;
}

void Take(int& place, int candidate, std::vector<bool>& used) {
    if (candidate < 0) return;
    place = candidate;
    used[static_cast<size_t>(candidate)] = true;
}

int FirstUnused(const std::vector<bool>& used) {
    for (size_t i = 0; i < used.size(); ++i)
        if (!used[i]) return static_cast<int>(i);
    return -1;
}

// Saved places that still hold, then the gaps from the automatic lines of
// everybody left over.
Placement SavedPlacement(const Candidates& c, const LineAssignment& saved) {
    std::vector<bool> skaterUsed(c.skaters.size(), false);
    std::vector<bool> goalieUsed(c.goalies.size(), false);
    Placement out;
    for (int i = 0; i < kForwardPlaces; ++i)
        Take(out.forwards[static_cast<size_t>(i)], FindSkater(c, skaterUsed, SavedForward(saved, i), false),
             skaterUsed);
    for (int i = 0; i < kDefencePlaces; ++i)
        Take(out.defence[static_cast<size_t>(i)], FindSkater(c, skaterUsed, SavedDefence(saved, i), true), skaterUsed);
    for (size_t g = 0; g < out.goalies.size(); ++g)
        Take(out.goalies[g], FindGoalie(c, goalieUsed, saved.goalies[g]), goalieUsed);

    const Placement fill = AutoPlacement(c, skaterUsed, goalieUsed);
    std::vector<int> preference;
    for (int k : fill.forwards)
        if (k >= 0) preference.push_back(k);
    for (int k : fill.defence)
        if (k >= 0) preference.push_back(k);
    const auto firstPreferred = [&](bool defence) {
        for (int k : preference)
            if (!skaterUsed[static_cast<size_t>(k)] && IsDefenceman(*c.skaters[static_cast<size_t>(k)]) == defence)
                return k;
        return -1;
    };
    for (int& place : out.forwards)
        if (place < 0) Take(place, firstPreferred(false), skaterUsed);
    for (int& place : out.defence)
        if (place < 0) Take(place, firstPreferred(true), skaterUsed);

    if (out.goalies[0] < 0) Take(out.goalies[0], FirstUnused(goalieUsed), goalieUsed);
    if (out.goalies[1] < 0) Take(out.goalies[1], FirstUnused(goalieUsed), goalieUsed);
    // The saved starter is out and nobody else is left: the saved backup
    // starts rather than an empty net.
    if (out.goalies[0] < 0 && out.goalies[1] >= 0) std::swap(out.goalies[0], out.goalies[1]);
    return out;
}

int32_t SafeFirstId(int32_t firstId) {
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max() - (kPlacedMost - 1);
    if (firstId < 0) {
        norvik::Logger().Err("Game roster: first player id " + std::to_string(firstId) + " is negative; counting from 0");
        return 0;
    }
    if (firstId > kHighest) {
        norvik::Logger().Err("Game roster: first player id " + std::to_string(firstId) +
                             " leaves no room for a line-up; counting from " + std::to_string(kHighest));
        return kHighest;
    }
    return firstId;
}

// The first main-squad skater entry with the key, healthy or not.
const FranchisePlayer* MainSkaterWithKey(const FranchiseRoster& club, uint64_t key) {
    if (key == 0) return nullptr;
    for (const FranchisePlayer& p : club.mainSkaters)
        if (p.player.key == key) return &p;
    return nullptr;
}

void NoteHurt(Roster& roster, const FranchiseRoster& club, uint64_t key, int line, int slot, bool defence) {
    const FranchisePlayer* p = MainSkaterWithKey(club, key);
    if (!p || IsHealthy(p->injury)) return;
    for (const Roster::HurtSlot& listed : roster.hurt)
        if (listed.player.key == key) return;
    Roster::HurtSlot hurt;
    hurt.line = line;
    hurt.slot = slot;
    hurt.defence = defence;
    hurt.player = p->player;
    hurt.player.role = defence ? DefencePlaceRole(slot) : ForwardPlaceRole(slot);
    roster.hurt.push_back(std::move(hurt));
}

}  // namespace

Roster BuildGameRoster(const FranchiseRoster& club, int32_t firstId, const LineAssignment* saved) {
    const Candidates c = HealthyMainSquad(club);
    const Placement placed = saved ? SavedPlacement(c, *saved)
                                   : AutoPlacement(c, std::vector<bool>(c.skaters.size(), false),
                                                   std::vector<bool>(c.goalies.size(), false));

    Roster roster;
    // Counted wide: the id after the last one placed may lie past the int range.
    int64_t next = SafeFirstId(firstId);
    const auto takeId = [&next] { return static_cast<int32_t>(next++); };
    for (int i = 0; i < kForwardPlaces; ++i) {
        const int k = placed.forwards[static_cast<size_t>(i)];
        if (k < 0) continue;
        Player& slot = roster.lines[static_cast<size_t>(i / kForwardsPerLine)][static_cast<size_t>(i % kForwardsPerLine)];
        slot = c.skaters[static_cast<size_t>(k)]->player;
        slot.id = takeId();
        slot.role = ForwardPlaceRole(i % kForwardsPerLine);
    }
    for (int i = 0; i < kDefencePlaces; ++i) {
        const int k = placed.defence[static_cast<size_t>(i)];
        if (k < 0) continue;
        Player& slot = roster.pairs[static_cast<size_t>(i / kDefencePerPair)][static_cast<size_t>(i % kDefencePerPair)];
        slot = c.skaters[static_cast<size_t>(k)]->player;
        slot.id = takeId();
        slot.role = DefencePlaceRole(i % kDefencePerPair);
    }
    for (size_t g = 0; g < roster.goalies.size(); ++g) {
        const int k = placed.goalies[g];
        if (k < 0) continue;
        roster.goalies[g] = c.goalies[static_cast<size_t>(k)]->player;
        roster.goalies[g].id = takeId();
    }

    if (saved) {
        for (int i = 0; i < kForwardPlaces; ++i)
            if (placed.forwards[static_cast<size_t>(i)] < 0)
                NoteHurt(roster, club, SavedForward(*saved, i), i / kForwardsPerLine, i % kForwardsPerLine, false);
        for (int i = 0; i < kDefencePlaces; ++i)
            if (placed.defence[static_cast<size_t>(i)] < 0)
                NoteHurt(roster, club, SavedDefence(*saved, i), i / kDefencePerPair, i % kDefencePerPair, true);
    }
    return roster;
}
