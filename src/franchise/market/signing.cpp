// Free-agent signings.
#include "franchise/market/signing.h"

#include <algorithm>
#include <type_traits>

#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLog.h"
#include "franchise/jerseyNumbers.h"
#include "franchise/market/clubKeysScope.h"
#include "franchise/market/freeAgentPool.h"
#include "franchise/market/releases.h"
#include "franchise/market/restrictedFreeAgents.h"
#include "franchise/market/signingGate.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"

namespace {

// Puts free agents on a club's roster by two routes that end in the same bookkeeping. A record
// handed in by value, or copied out of the pool, goes through SignEntryTo, which asks
// PrepareSigning for a contract and then appends the player. A player still on another roster goes
// through SignFromRoster, which asks SigningTermsFor for terms, moves him and writes the contract
// afterwards. Both update the transaction log, draft rights and freeAgentSince as they finish, so
// refusals have to come before those steps. TransferFromPool shares the list helpers but draws up
// no contract.
constexpr const char* kInjured = "That player is injured. They stay scratched until they are healthy.";
constexpr const char* kOnAClub = "ALREADY ON A CLUB'S ROSTER";
constexpr const char* kNotFree = "They are no longer a free agent.";
constexpr const char* kQualified = "Another club holds a qualifying offer on them.";
constexpr const char* kMoveFailed = "The move failed.";

// Overloaded on the record type so that the templates and generic lambdas below can log skaters
// and goalies with the same code.
const char* LabelOf(const FranchisePlayer& p) { return SkaterPositionLabel(p.player.role); }
const char* LabelOf(const FranchiseGoalie&) { return GoaliePositionLabel(); }
// The list of a squad for the kind of record (the pointer only picks the kind).
std::vector<FranchisePlayer>& ListFor(FranchiseRoster& r, Squad s, const FranchisePlayer*) { return SkatersOf(r, s); }
std::vector<FranchiseGoalie>& ListFor(FranchiseRoster& r, Squad s, const FranchiseGoalie*) { return GoaliesOf(r, s); }

SigningResult Started(const std::string& club) {
    SigningResult r;
    r.club = club;
    return r;
}

// False only when the index found the key in the pool alone: no roster held
// him then, and nothing but his own signing puts him on one.
bool MayStandOnAClub(const MarketLookups& lookups, uint64_t key) {
    // Without an index, or with a key the index doesn't know, the answer is true: only a positive
    // finding in the pool lets the caller skip the walk of the clubs.
    if (!lookups.freeAgents) return true;
    const FreeAgentWorldIndex::Player* where = lookups.freeAgents->Find(key);
    return !where || !where->whereabouts.inPool;
}

// Works on its own copy of the record, so a refusal simply drops the copy. The order matters: the
// checks run first, then PrepareSigning, which may use up a contract id, and only then do the log,
// the rights and the roster change.
template <class Entry>
SigningResult SignEntryTo(Franchise& f, Entry player, const std::string& club, int32_t year, int32_t day, Squad squad,
                          bool emergency, int askingSalary, int gamesPlayed, int seasonGames,
                          const MarketLookups& lookups) {
    SigningResult result = Started(club);
    const uint64_t key = player.player.key;
    if (key == 0) {
        result.message = kNotFree;
        return result;
    }
    if (player.injury.daysLeft > 0) {
        result.message = kInjured;
        return result;
    }
    // The walk that finds him on a club also finds the professional games
    // the gate may ask for.
    MarketLookups gate = lookups;
    // Declared outside the block because gate.clubs points at it until PrepareSigning returns.
    // When the kept list rules the key out, the empty result is passed on all the same, which
    // tells the gate that the clubs have been dealt with and spares it a second walk.
    KeyOnClubs onClubs;
    if (MayStandOnAClub(lookups, key)) {
        // A key the kept list of the clubs' keys never met is on no club:
        // the walk would find nothing.
        if (KeyMayStandOnClubs(f, key)) {
            onClubs = FindKeyOnClubs(f, key, player.player.name);
            // Only a hit under the same name refuses the signing; a key found under another name
            // goes on to the gate.
            if (onClubs.underName) {
                result.message = kOnAClub;
                return result;
            }
        }
        gate.clubs = &onClubs;
    }
    const std::string league = LeagueForTeam(club);
    // On success this overwrites player.contract with the new deal. The previous contract is
    // passed as null, so the gate looks for his last deal in the pool, not in the record handed
    // in.
    if (!PrepareSigning(f, club, OverallOf(player), player.player.age, key, year, StandingsForLeague(f, league),
                        player.contract, result.message, emergency, askingSalary, gamesPlayed, seasonGames, nullptr,
                        gate))
        return result;

    // The gate found the club's roster; nothing below can refuse.
    FranchiseRoster& roster = *RosterForClub(f, club);
    f.freeAgentSince.erase(key);
    // The number is picked while he is still off the roster, so his own record is not among those
    // it is checked against.
    player.player.jersey = AssignFreeNumber(roster, player.player.jersey);
    // The contract id is stamped only if an entry was really added; otherwise back() would be
    // somebody else's transaction, or the log could be empty.
    if (RecordTransaction(f, key, player.player.name, LabelOf(player), "", club, TransactionType::FreeAgent, year,
                          day))
        f.transactions.back().contractId = player.contract.id;
    // An emergency deal or a club outside the professional leagues leaves his draft rights where
    // they are.
    if (!emergency && LeagueIsProfessional(league)) TransferRights(f, key, club);
    // Copied before the record is moved into the roster list below.
    result.contract = player.contract;
    result.success = true;
    // Keeps the list behind KeyMayStandOnClubs up to date; without this a later signing could take
    // the shortcut above and miss that he is on a club.
    NoteKeyJoinedClubs(f, key);
    // Farm ends up on the scratched list here, unlike in SignFromRoster and TransferFromPool,
    // where Normalised keeps Farm as it is.
    ListFor(roster, squad == Squad::Main ? Squad::Main : Squad::Scratched, &player).push_back(std::move(player));
    return result;
}

// Gives the first match, or -1 when the key is absent, so callers must test for a negative value
// before using it as an index.
template <class Entry>
int IndexOfKey(const std::vector<Entry>& list, uint64_t key) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].player.key == key) return static_cast<int>(i);
    return -1;
}

// Any value other than Scratched or Farm becomes Main, so the list helpers get one of three
// squads.
Squad Normalised(Squad squad) {
    return squad == Squad::Scratched || squad == Squad::Farm ? squad : Squad::Main;
}

// An unknown holding club returns at once with an empty message. Otherwise the generic lambda runs
// on whichever list holds the key, so skaters and goalies share one path.
SigningResult SignFromRoster(Franchise& f, uint64_t key, const std::string& holdingClub, Squad holdingSquad,
                             const std::string& club, int32_t year, int32_t day, Squad targetSquad, bool emergency,
                             int askingSalary, int gamesPlayed, int seasonGames, const MarketLookups& lookups) {
    SigningResult result = Started(club);
    FranchiseRoster* holding = RosterForClub(f, holdingClub);
    if (!holding) return result;
    const Squad from = Normalised(holdingSquad);

    auto sign = [&](auto& list) -> SigningResult {
        using Entry = typename std::remove_reference_t<decltype(list)>::value_type;
        const int at = IndexOfKey(list, key);
        if (at < 0) {
            result.message = kNotFree;
            return result;
        }
        const auto& entry = list[static_cast<size_t>(at)];
        if (entry.injury.daysLeft > 0) {
            result.message = kInjured;
            return result;
        }
        // Copied now because `entry` refers into the old club's list and can't be used after the
        // move, while the departure record still needs the age.
        const int32_t age = entry.player.age;
        // Asks for terms only, not PrepareSigning, so no contract id is taken before the move has
        // succeeded. His current contract is passed along because he is not in the pool, where the
        // gate would otherwise look for his last deal.
        const SigningTerms terms =
            SigningTermsFor(f, club, OverallOf(entry), age, key, year, StandingsForLeague(f, LeagueForTeam(club)),
                            emergency, askingSalary, gamesPlayed, seasonGames, &entry.contract, lookups);
        if (!terms.ok) {
            result.message = terms.message;
            return result;
        }
        // He moves first; the contract is written only at his new club.
        if (!TransferPlayer(f, key, holdingClub, from, club, targetSquad, TransactionType::FreeAgent, year, day)) {
            result.message = kMoveFailed;
            return result;
        }
        Contract contract = terms.contract;
        // Deals for which the gate asks no id, such as rights-only ones, keep the id already in
        // the terms.
        if (terms.needsContractId) contract.id = TakeContractId(f);
        f.transactions.back().contractId = contract.id;
        // `entry` went with the move; his record now stands last on the target list.
        auto& arrived = ListFor(*RosterForClub(f, club), Normalised(targetSquad), static_cast<const Entry*>(nullptr));
        // The key check keeps the contract from being written onto another player should he not
        // stand last on the list.
        if (!arrived.empty() && arrived.back().player.key == key) arrived.back().contract = contract;

        const Transaction& logged = f.transactions.back();
        // Only a player leaving the user's team for a different club is recorded as signed away.
        if (holdingClub == f.playerTeam && club != f.playerTeam && logged.playerKey == key)
            RecordMidSeasonDeparture(f, key, logged.playerName, logged.position, age, AlumniReason::SignedAway, year);
        if (LeagueIsProfessional(LeagueForTeam(club))) {
            if (!emergency) TransferRights(f, key, club);
        } else {
            // At a club outside the professional leagues, his first right is dropped only if its
            // draftYear is 0; a right from draft year 2024, say, stays with its holder. The size
            // check covers a player with no right at all.
            const size_t at = FirstRightAt(f, key);
            if (at < f.draftRights.size() && f.draftRights[at].draftYear == 0) {
                f.draftRights.erase(f.draftRights.begin() + static_cast<std::ptrdiff_t>(at));
                NoteRightErased(f, at);
            }
        }
        f.freeAgentSince.erase(key);
        result.contract = contract;
        result.success = true;
        return result;
    };
    // A key on neither list falls through to the goalies, where sign finds nothing and answers
    // with kNotFree.
    if (IndexOfKey(SkatersOf(*holding, from), key) >= 0) return sign(SkatersOf(*holding, from));
    return sign(GoaliesOf(*holding, from));
}

}  // namespace

// The pool is still searched for his last deal, so a caller signing a pool player should remove
// him after this call, not before.
SigningResult SignSkaterTo(Franchise& f, FranchisePlayer player, const std::string& club, int32_t year, int32_t day,
                           Squad squad, bool emergency, int askingSalary, int gamesPlayed, int seasonGames,
                           const MarketLookups& lookups) {
    return SignEntryTo(f, std::move(player), club, year, day, squad, emergency, askingSalary, gamesPlayed,
                       seasonGames, lookups);
}

SigningResult SignGoalieTo(Franchise& f, FranchiseGoalie goalie, const std::string& club, int32_t year, int32_t day,
                           Squad squad, bool emergency, int askingSalary, int gamesPlayed, int seasonGames,
                           const MarketLookups& lookups) {
    return SignEntryTo(f, std::move(goalie), club, year, day, squad, emergency, askingSalary, gamesPlayed,
                       seasonGames, lookups);
}

// Looks in the pool first and on the rosters second. The qualifying-offer check comes before both,
// so a contested player is refused wherever he stands.
SigningResult SignFreeAgentFromPool(Franchise& f, uint64_t key, const std::string& club, int32_t year, int32_t day,
                                    Squad squad, bool emergency, int gamesPlayed, int seasonGames,
                                    const MarketLookups& lookups) {
    const FreeAgentWorldIndex* index = lookups.freeAgents;
    SigningResult result = Started(club);
    if (key == 0) {
        result.message = kNotFree;
        return result;
    }
    if (!MayPassOverContestedRfa(f, key, club, year)) {
        result.message = kQualified;
        return result;
    }
    // SignEntryTo gets a copy and the pool entry is erased only on success. The order matters: the
    // gate reads his last salary from that entry, and a refusal then has nothing to put back.
    auto fromPool = [&](auto& pool, int at) {
        SigningResult signed_ = SignEntryTo(f, pool[static_cast<size_t>(at)], club, year, day, squad, emergency, 0,
                                            gamesPlayed, seasonGames, lookups);
        if (signed_.success) pool.erase(pool.begin() + at);
        return signed_;
    };
    if (const int at = IndexOfKey(f.freeAgentPool.mainSkaters, key); at >= 0)
        return fromPool(f.freeAgentPool.mainSkaters, at);
    if (const int at = IndexOfKey(f.freeAgentPool.mainGoalies, key); at >= 0)
        return fromPool(f.freeAgentPool.mainGoalies, at);

    std::string holder;
    Squad holdingSquad = Squad::Main;
    bool onRoster = false;
    // The index, when given, replaces the roster scan entirely: a key it doesn't know, or places
    // in the pool, counts as not on a roster.
    if (index) {
        const FreeAgentWorldIndex::Player* where = index->Find(key);
        if (where && !where->whereabouts.inPool) {
            holder = index->ClubId(where->whereabouts);
            holdingSquad = where->whereabouts.squad;
            onRoster = true;
        }
    } else {
        bool goalie = false;
        onRoster = LocateOnRoster(f, key, holder, holdingSquad, goalie);
    }
    // Standing on a roster is not enough; he must also be an unrestricted free agent there, or the
    // answer is kNotFree.
    if (onRoster && IsUnrestrictedFreeAgent(f, key, year, index))
        return SignFromRoster(f, key, holder, holdingSquad, club, year, day, squad, emergency, 0, gamesPlayed,
                              seasonGames, lookups);
    result.message = kNotFree;
    return result;
}

// Unlike SignFreeAgentFromPool, this runs neither IsUnrestrictedFreeAgent nor
// MayPassOverContestedRfa, so those questions belong to the caller. It also passes on an asking
// salary where the pool route gives 0.
SigningResult SignFreeAgentFromRoster(Franchise& f, uint64_t key, const std::string& holdingClub, Squad holdingSquad,
                                      const std::string& club, int32_t year, int32_t day, Squad targetSquad,
                                      bool emergency, int askingSalary, int gamesPlayed, int seasonGames,
                                      const MarketLookups& lookups) {
    return SignFromRoster(f, key, holdingClub, holdingSquad, club, year, day, targetSquad, emergency, askingSalary,
                          gamesPlayed, seasonGames, lookups);
}

bool PoolTransferAllowed(const Franchise& f, uint64_t key, const std::string& club) {
    if (key == 0 || LowerLeagueRosterAtCeiling(f, club) || RosterForClub(f, club) == nullptr) return false;
    auto allowed = [&](const auto& e) {
        return e.injury.daysLeft <= 0 && !PlayerOnAnyClub(f, key, e.player.name) &&
               !ProBarsAmateurLeague(f, LeagueForTeam(club), key, ProfessionalGames(e));
    };
    if (const int at = IndexOfKey(f.freeAgentPool.mainSkaters, key); at >= 0)
        return allowed(f.freeAgentPool.mainSkaters[static_cast<size_t>(at)]);
    if (const int at = IndexOfKey(f.freeAgentPool.mainGoalies, key); at >= 0)
        return allowed(f.freeAgentPool.mainGoalies[static_cast<size_t>(at)]);
    return false;
}

// Everything that can refuse is asked up front, which also guarantees that the roster pointer is
// not null and that the key is in one of the two pool lists.
bool TransferFromPool(Franchise& f, uint64_t key, const std::string& club, Squad squad, TransactionType type,
                      int32_t year, int32_t day) {
    if (!PoolTransferAllowed(f, key, club)) return false;
    FranchiseRoster* roster = RosterForClub(f, club);
    const Squad target = Normalised(squad);
    auto place = [&](auto& pool, int at) {
        auto player = std::move(pool[static_cast<size_t>(at)]);
        pool.erase(pool.begin() + at);
        // A player sent to the farm keeps the number he has.
        if (target != Squad::Farm) player.player.jersey = AssignFreeNumber(*roster, player.player.jersey);
        // Name and position are copied because the record is moved away before the transaction is
        // written.
        const std::string name = player.player.name;
        const std::string position = LabelOf(player);
        ListFor(*roster, target, &player).push_back(std::move(player));
        NoteKeyJoinedClubs(f, key);
        f.freeAgentSince.erase(key);
        RecordTransaction(f, key, name, position, "", club, type, year, day);
        return true;
    };
    if (const int at = IndexOfKey(f.freeAgentPool.mainSkaters, key); at >= 0)
        return place(f.freeAgentPool.mainSkaters, at);
    // The index can't be -1 here: PoolTransferAllowed found the key in the pool, and it was not
    // among the skaters.
    return place(f.freeAgentPool.mainGoalies, IndexOfKey(f.freeAgentPool.mainGoalies, key));
}
