// The free-agent pool, the free-agent test and the market list.
#include "franchise/market/freeAgentPool.h"

#include <algorithm>
#include <map>
#include <type_traits>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/livingPlayer.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

namespace {


// Decides which players may be signed freely, lists them for the market and retires those who have
// waited too long in the pool. The test exists in two forms: one scans the franchise for a single
// key, the other reads facts that BuildFreeAgentWorldIndex gathered in one walk. Both finish in
// PassesLeagueAndAge and have to give the same answer, so a rule changed in one must change in the
// other. FreeAgentCandidateRefs applies the index form to the pool and then the clubs, and
// GatherFreeAgentCandidates copies its picks. The index and the refs point into the rosters and go
// stale when those change.
template <class Entry>
constexpr bool kIsGoalie = std::is_same_v<std::remove_const_t<Entry>, FranchiseGoalie>;

bool RosterHolds(const FranchiseRoster& roster, uint64_t key) {
    // The visitor returns true to stop the walk, and that true becomes the walk's result.
    return ForEachEntry(roster, [&](const auto& e) { return e.player.key == key; });
}

// Counts entries, not distinct keys, so as a reserve size it can be too large but not too small.
size_t PlayerCount(const FranchiseRoster& r) {
    return r.mainSkaters.size() + r.scratchedSkaters.size() + r.farmSkaters.size() + r.mainGoalies.size() +
           r.scratchedGoalies.size() + r.farmGoalies.size();
}

// A rights record decides against the key: top-league rights undrafted or
// less than five seasons old, or old ones while he is held.
bool TopRightsBlock(int32_t draftYear, int32_t season, bool held) {
    // In season 2030 a draft year of 2026 gives 4 and blocks outright, while 2025 gives 5 and
    // leaves the answer to held. The subtraction is done in 64 bits so that extreme years can't
    // overflow.
    if (draftYear == 0 || int64_t{season} - draftYear < 5) return true;
    return held;
}

// The facts the test reads once the player is found; `league` is his club's
// ("" for the pool).
struct Found {
    int32_t age = 0;
    int32_t proGames = 0;
    bool anyRight = false;
    bool drafted = false;
};

// Steps 7 to 11 of the test: the league and age rules.
bool PassesLeagueAndAge(const LeagueRow& row, const Found& p) {
    if (row.amateur) return false;
    const int32_t age = p.age < 0 ? 0 : p.age;
    // A drafted player of 18 passes here in a men's league, but a women's league that feeds the
    // draft asks for 20 whether he is drafted or not.
    if (row.draftProducing && age < (row.women ? 20 : 18)) return false;
    // Applies in every league: a 19-year-old needs a draft record, a 20-year-old does not.
    if (p.age < 20 && !p.drafted) return false;
    // A single rights record or one professional game lifts the European age window. Without
    // either, a man of 21 is refused and one of 22 passes; for women the last refused age is 22.
    if (!p.anyRight && p.proGames <= 0) {
        if (row.Is(LeagueKind::Euro, false) && p.age >= 18 && p.age <= 21) return false;
        if (row.Is(LeagueKind::Euro, true) && p.age >= 20 && p.age <= 22) return false;
    }
    return true;
}

// The scanning form of "held": contracted at a professional club, or the
// player of a loan record who stands somewhere in the world.
bool HeldByScan(const Franchise& f, uint64_t key) {
    const bool contracted = ForEachRoster(f, [&](const std::string& club, const FranchiseRoster& roster) {
        // Clubs without an id are passed over, and contracts at amateur clubs don't count as held.
        if (club.empty() || !LeagueIsProfessional(LeagueForTeam(club))) return false;
        return ForEachEntry(roster,
                            [&](const auto& e) { return e.player.key == key && HasContract(e.contract); });
    });
    if (contracted) return true;
    const bool loaned =
        std::any_of(f.loans.begin(), f.loans.end(), [&](const Loan& l) { return l.playerKey == key; });
    if (!loaned) return false;
    // A loan record alone is not enough. The player must still stand on some roster or in the
    // pool, which the index form gets by marking loans on found keys only.
    return ForEachRoster(f, [&](const std::string&, const FranchiseRoster& r) { return RosterHolds(r, key); }) ||
           RosterHolds(f.freeAgentPool, key);
}

bool UnrestrictedByScan(const Franchise& f, uint64_t key, int32_t season) {
    // The user's club is judged by the franchise's own league field, not by a look-up of its team;
    // the index does the same.
    if (LeagueIsTop(f.league) && RosterHolds(f.roster, key)) return false;
    if (ForEachWorldRoster(f, [&](const std::string& club, const FranchiseRoster& roster) {
            return LeagueIsTop(LeagueForTeam(club)) && RosterHolds(roster, key);
        }))
        return false;
    int held = -1;  // worked out on first need
    for (const DraftRight& right : f.draftRights) {
        if (right.playerKey != key || !LeagueIsTop(LeagueForTeam(right.holder))) continue;
        // The costly scan runs at most once, and just for a record whose answer depends on it. The
        // condition mirrors TopRightsBlock: if the five seasons changed there alone, held could
        // stay -1 and be read as not held.
        if (held < 0 && right.draftYear != 0 && int64_t{season} - right.draftYear >= 5) held = HeldByScan(f, key);
        if (TopRightsBlock(right.draftYear, season, held == 1)) return false;
    }
    if (f.qualifyingOffers.count(key) != 0) return false;
    LivingPlayerIdentity identity;
    // A key that no living player answers to is not a free agent, just as a key absent from the
    // index is not.
    if (!FindLivingPlayer(f, key, identity)) return false;
    const std::string league = identity.club.empty() ? std::string() : LeagueForTeam(identity.club);
    Found p;
    p.age = identity.age;
    p.proGames = FindProGames(f, key);
    p.anyRight = FirstRightOf(f, key) != nullptr;
    p.drafted = std::any_of(f.draftPicks.begin(), f.draftPicks.end(),
                            [&](const DraftRecord& d) { return d.playerKey == key; });
    return PassesLeagueAndAge(LeagueOf(league), p);
}

bool UnrestrictedByIndex(const Franchise& f, const FreeAgentWorldIndex::Player& p, const LeagueRow& league,
                         int32_t season) {
    if (p.topRostered) return false;
    const FreeAgentWorldIndex::Rights& r = p.rights;
    // The scan reads the records in list order; any one that blocks decides,
    // so the undrafted flag and the latest draft season say it all.
    if (r.top && (r.topUndrafted || TopRightsBlock(r.topLatestDraft, season, p.held))) return false;
    if (!f.qualifyingOffers.empty() && f.qualifyingOffers.count(p.key) != 0) return false;
    Found found;
    found.age = p.whereabouts.age;
    found.proGames = p.whereabouts.proGames;
    found.anyRight = r.any;
    found.drafted = p.drafted;
    return PassesLeagueAndAge(league, found);
}

}  // namespace

FreeAgentWorldIndex BuildFreeAgentWorldIndex(const Franchise& f) {
    FreeAgentWorldIndex index;
    size_t players = PlayerCount(f.roster) + PlayerCount(f.freeAgentPool);
    for (const auto& [id, roster] : f.clubRosters) players += PlayerCount(roster);
    index.players.reserve(players);
    index.slots.Reserve(players);
    // The two extra places are for the user's club and the pool, which are added beside the world
    // clubs.
    index.clubs.reserve(f.clubRosters.size() + 2);

    auto addRoster = [&](const std::string& id, const FranchiseRoster& roster, bool userClub, bool pool) {
        const uint32_t clubAt = static_cast<uint32_t>(index.clubs.size());
        // The address of the id is stored, not just its text, so callers must pass a string that
        // outlives the index.
        index.clubs.push_back({id, id.empty() ? std::string() : LeagueForTeam(id), &id, nullptr});
        index.clubs.back().row = &LeagueOf(index.clubs.back().league);
        const std::string& league = index.clubs.back().league;
        const bool top = userClub ? LeagueIsTop(f.league) : LeagueIsTop(league);
        const bool professional = !id.empty() && LeagueIsProfessional(league);
        ForEachEntry(roster, [&](const auto& e, Squad squad) {
            const uint64_t key = e.player.key;
            // Key 0 gets no slot, so it can't be found, offered or joined with other entries that
            // lack a key.
            if (key == 0) return;
            // The slot value is the position the new player is about to take, so a fresh key must
            // be followed by exactly one push_back or slots and players fall out of step.
            const auto [at, fresh] = index.slots.FindOrAdd(key, static_cast<uint32_t>(index.players.size()));
            if (fresh) {
                FreeAgentWorldIndex::Player p;
                p.key = key;
                // Whereabouts and the entry pointer are set on the first meeting only, so the
                // order of the addRoster calls below decides where a player counts as standing.
                p.whereabouts = {clubAt, pool, squad, kIsGoalie<std::remove_reference_t<decltype(e)>>, e.player.age,
                                 ProfessionalGames(e)};
                if constexpr (kIsGoalie<std::remove_reference_t<decltype(e)>>) {
                    p.goalie = &e;
                } else {
                    p.skater = &e;
                }
                index.players.push_back(p);
            }
            // Fetched after the push_back, which may have moved the vector's elements.
            FreeAgentWorldIndex::Player& p = index.players[at];
            // These two flags gather over every place of the key. A player first met at a European
            // club and later on a top-league roster keeps the European whereabouts but is still
            // barred as topRostered.
            if (top) p.topRostered = true;
            if (professional && HasContract(e.contract)) p.held = true;
        });
    };
    // User's club, world clubs, then pool: inPool means that no club has the key just because the
    // pool comes last.
    addRoster(f.playerTeam, f.roster, true, false);
    ForEachWorldRoster(f, [&](const std::string& id, const FranchiseRoster& roster) {
        addRoster(id, roster, false, false);
    });
    // Static because the index keeps its address after this function has returned.
    static const std::string kNoClub;
    addRoster(kNoClub, f.freeAgentPool, false, true);

    auto player = [&](uint64_t key) -> FreeAgentWorldIndex::Player* {
        const uint32_t at = index.SlotOf(key);
        return at == KeySlots::kNone ? nullptr : &index.players[at];
    };
    for (const DraftRecord& d : f.draftPicks)
        if (auto* p = player(d.playerKey)) p->drafted = true;
    // Marks only players already indexed, so all rosters must have been added before the records
    // are read.
    for (const Loan& loan : f.loans)
        if (auto* p = player(loan.playerKey)) p->held = true;
    // Remembers the answer per holder, so that many rights of one club cost a single league
    // look-up.
    std::unordered_map<std::string, bool> holderIsTop;
    for (const DraftRight& right : f.draftRights) {
        auto* p = player(right.playerKey);
        if (!p) continue;
        FreeAgentWorldIndex::Rights& r = p->rights;
        r.any = true;
        auto top = holderIsTop.find(right.holder);
        if (top == holderIsTop.end())
            top = holderIsTop.emplace(right.holder, LeagueIsTop(LeagueForTeam(right.holder))).first;
        // Rights held outside the top leagues count for `any` and nothing more.
        if (!top->second) continue;
        if (right.draftYear == 0) r.topUndrafted = true;
        // The first top record sets the season whatever its value, which works because `top` is
        // raised only after this line.
        if (!r.top || right.draftYear > r.topLatestDraft) r.topLatestDraft = right.draftYear;
        r.top = true;
    }
    return index;
}

bool IsUnrestrictedFreeAgent(const Franchise& f, uint64_t key, int32_t season, const FreeAgentWorldIndex* index) {
    if (key == 0) return false;
    if (!index) return UnrestrictedByScan(f, key, season);
    const FreeAgentWorldIndex::Player* p = index->Find(key);
    return p && UnrestrictedByIndex(f, *p, index->ClubLeagueRow(p->whereabouts), season);
}

std::vector<FreeAgentCandidate> GatherFreeAgentCandidates(const Franchise& f, int32_t season, bool poolUnchecked) {
    // The temporary index lives until the call returns, and the result holds copies, so nothing
    // points back into it.
    return GatherFreeAgentCandidates(f, season, poolUnchecked, BuildFreeAgentWorldIndex(f));
}

std::vector<FreeAgentCandidateRef> FreeAgentCandidateRefs(const Franchise& f, int32_t season, bool poolUnchecked,
                                                          const FreeAgentWorldIndex& index) {
    using Pick = FreeAgentCandidateRef;
    // Static for the same reason as the pool's empty id in the index: the picks keep its address.
    static const std::string kPool;
    std::vector<Pick> picks;
    std::vector<char> taken(index.players.size(), 0);
    auto offer = [&](const auto& e, const std::string& club, Squad squad, bool fromPool) {
        const uint32_t at = index.SlotOf(e.player.key);  // key 0 is never indexed
        if (at == KeySlots::kNone || taken[at]) return;
        const FreeAgentWorldIndex::Player& p = index.players[at];
        // With the flag set, a pool entry is taken even if the key also stands on a club.
        // Otherwise the test uses the facts of the key's first place, not of the entry offered.
        if (!(fromPool && poolUnchecked) && !UnrestrictedByIndex(f, p, index.ClubLeagueRow(p.whereabouts), season))
            return;
        taken[at] = 1;
        Pick pick;
        if constexpr (kIsGoalie<std::remove_reference_t<decltype(e)>>) {
            pick.goalie = &e;
        } else {
            pick.skater = &e;
        }
        pick.club = &club;
        pick.squad = squad;
        picks.push_back(pick);
    };
    // Only the pool's two main lists are offered. A player met solely on another pool list is
    // indexed but also skipped by the club loop below, as he is inPool.
    for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters) offer(p, kPool, Squad::Main, true);
    for (const FranchiseGoalie& g : f.freeAgentPool.mainGoalies) offer(g, kPool, Squad::Main, true);
    // Then the clubs' entries in walk order, each key at its first place: the
    // index met the clubs in that same order, so its players not first met in
    // the pool are exactly those first places, and the test of a key reads
    // only the index, so a later place of a key that failed fails again.
    for (size_t at = 0; at < index.players.size(); ++at) {
        const FreeAgentWorldIndex::Player& p = index.players[at];
        if (taken[at] || p.whereabouts.inPool) continue;
        if (!UnrestrictedByIndex(f, p, index.ClubLeagueRow(p.whereabouts), season)) continue;
        taken[at] = 1;
        Pick pick;
        // One of the two pointers is null, and readers tell goalies from skaters by that.
        pick.skater = p.skater;
        pick.goalie = p.goalie;
        pick.club = index.clubs[p.whereabouts.club].source;
        pick.squad = p.whereabouts.squad;
        picks.push_back(pick);
    }
    return picks;
}

std::vector<FreeAgentCandidate> GatherFreeAgentCandidates(const Franchise& f, int32_t season, bool poolUnchecked,
                                                          const FreeAgentWorldIndex& index) {
    // First the entries that make the list, then one allocation for their copies.
    const std::vector<FreeAgentCandidateRef> picks = FreeAgentCandidateRefs(f, season, poolUnchecked, index);
    std::vector<FreeAgentCandidate> out(picks.size());
    for (size_t i = 0; i < picks.size(); ++i) {
        FreeAgentCandidate& c = out[i];
        const FreeAgentCandidateRef& pick = picks[i];
        if (pick.goalie) {
            c.key = pick.goalie->player.key;
            c.isGoalie = true;
            c.goalie = *pick.goalie;
        } else {
            c.key = pick.skater->player.key;
            c.skater = *pick.skater;
        }
        c.club = *pick.club;
        c.squad = pick.squad;
    }
    return out;
}

bool PlayerOnAnyClub(const Franchise& f, uint64_t key, const std::string& name) {
    if (key == 0) return false;
    return ForEachRoster(f, [&](const std::string&, const FranchiseRoster& roster) {
        // An entry with the key but another name does not end the walk; a later entry may still
        // match both.
        return ForEachEntry(roster, [&](const auto& e) { return e.player.key == key && e.player.name == name; });
    });
}

namespace {

// The professional games of the roster's first entry with the key, into `games`.
bool FirstProGamesOn(const FranchiseRoster& roster, uint64_t key, int32_t& games) {
    return ForEachEntry(roster, [&](const auto& e) {
        if (e.player.key != key) return false;
        // Written on a match only, so the caller's starting 0 survives when nobody is found.
        games = ProfessionalGames(e);
        return true;
    });
}

}  // namespace

int32_t FindProGames(const Franchise& f, uint64_t key) {
    if (key == 0) return 0;
    int32_t games = 0;
    // The pool is asked only when no club has the key, so a club entry's 0 games stands.
    if (!ForEachRoster(f, [&](const std::string&, const FranchiseRoster& r) { return FirstProGamesOn(r, key, games); }))
        FirstProGamesOn(f.freeAgentPool, key, games);
    return games;
}

KeyOnClubs FindKeyOnClubs(const Franchise& f, uint64_t key, const std::string& name) {
    KeyOnClubs out;
    if (key == 0) return out;
    ForEachRoster(f, [&](const std::string&, const FranchiseRoster& roster) {
        return ForEachEntry(roster, [&](const auto& e) {
            if (e.player.key != key) return false;
            // The games come from the first entry with the key, while the walk goes on until one
            // also has the name. If the first club lists him under another name and the second
            // under this one, proGames is the first's and underName is true.
            if (!out.found) {
                out.found = true;
                out.proGames = ProfessionalGames(e);
            }
            out.underName = e.player.name == name;
            return out.underName;
        });
    });
    return out;
}

int32_t ProGamesAfterClubs(const Franchise& f, uint64_t key, const KeyOnClubs& clubs) {
    if (key == 0) return 0;
    // A found entry settles the answer even with 0 games, which keeps the result equal to that of
    // FindProGames.
    if (clubs.found) return clubs.proGames;
    int32_t games = 0;
    FirstProGamesOn(f.freeAgentPool, key, games);
    return games;
}

int ExpireFreeAgents(Franchise& f, int32_t season) {
    // One state per key of the pool, found before anybody retires: his entry
    // (end once erased, as a second record of the key then finds none) and
    // whether a contract of his is on record. The history of many thousand
    // records is read once against the pool's keys instead of sorted.
    using Since = std::map<uint64_t, int32_t>::iterator;
    struct KeyState {
        Since since;
        bool contracted = false;
    };
    std::vector<KeyState> states;
    KeySlots slots;  // key to index into `states`; key 0 has its own
    slots.Reserve(f.freeAgentPool.mainSkaters.size() + f.freeAgentPool.mainGoalies.size());
    // Entries and contract records with key 0 share this one state, since such a key gets no slot.
    KeyState zero{f.freeAgentSince.find(0), false};
    auto note = [&](const auto& list) {
        for (const auto& e : list) {
            if (e.player.key == 0) continue;
            const auto [at, fresh] = slots.FindOrAdd(e.player.key, static_cast<uint32_t>(states.size()));
            // Two entries of one key share a state. The stored iterators stay valid while others
            // are erased, because erasing from a std::map invalidates only the erased element's
            // iterator.
            if (fresh) states.push_back({f.freeAgentSince.find(e.player.key), false});
        }
    };
    note(f.freeAgentPool.mainSkaters);
    note(f.freeAgentPool.mainGoalies);
    for (const ContractRecord& c : f.contractHistory) {
        if (c.playerKey == 0) {
            zero.contracted = true;
        } else if (const uint32_t at = slots.Find(c.playerKey); at != KeySlots::kNone) {
            states[at].contracted = true;
        }
    }
    int retired = 0;
    auto expire = [&](auto& list) {
        using Entry = typename std::remove_reference_t<decltype(list)>::value_type;
        std::vector<Entry> kept;
        kept.reserve(list.size());
        for (Entry& e : list) {
            // The look-up can't miss: both lists were noted in full above, and expire runs on just
            // those two.
            KeyState& state = e.player.key == 0 ? zero : states[slots.Find(e.player.key)];
            const bool entered = state.since != f.freeAgentSince.end();
            // For a since-season of 2028 in season 2030 the difference is 2: one who had a
            // contract retires, one who never did stays until 2031.
            const int64_t limit = state.contracted ? 2 : 3;
            // The pool skips the clubs' development, so its players past the
            // playing age would otherwise stay on, and be signed, into their forties.
            const bool tooOld = e.player.age > kOldestPlayingAge;
            if (!tooOld && (!entered || int64_t{season} - state.since->second < limit)) {
                kept.push_back(std::move(e));
                continue;
            }
            // The entry is still whole here, as it is moved from only on the path that keeps it.
            f.retiredPlayers.push_back(RetiredRecordOf(e, "", season));
            if (entered) {
                f.freeAgentSince.erase(state.since);
                // Needed so that a second entry of the key doesn't erase or read the dead
                // iterator. It then counts as having no since-season and stays unless he is too
                // old.
                state.since = f.freeAgentSince.end();
            }
            ++retired;
        }
        // Those who stay keep their order, which is also the order in which the market offers the
        // pool.
        list = std::move(kept);
    };
    expire(f.freeAgentPool.mainSkaters);
    expire(f.freeAgentPool.mainGoalies);
    return retired;
}
