// Restricted free agents, qualifying offers and offer sheets.
#include "franchise/market/restrictedFreeAgents.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLog.h"
#include "franchise/jerseyNumbers.h"
#include "franchise/livingPlayer.h"
#include "franchise/market/clubKeysScope.h"
#include "franchise/market/contractOffer.h"
#include "franchise/market/pendingOffers.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "franchise/salaryCap.h"
#include "league/leagueRules.h"

namespace {


int32_t ToInt(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

const char* LabelOf(const FranchisePlayer& p) { return SkaterPositionLabel(p.player.role); }
const char* LabelOf(const FranchiseGoalie&) { return GoaliePositionLabel(); }

// The last parameter is a tag whose type picks the overload. Its value is never read, so generic
// code may pass a null pointer of the right type.
std::vector<FranchisePlayer>& ListOfKind(FranchiseRoster& r, Squad s, const FranchisePlayer*) { return SkatersOf(r, s); }
std::vector<FranchiseGoalie>& ListOfKind(FranchiseRoster& r, Squad s, const FranchiseGoalie*) { return GoaliesOf(r, s); }

// Logs a signing-like move into the club and stamps the contract id on it.
void LogArrival(Franchise& f, uint64_t key, const std::string& name, const std::string& position,
                const std::string& club, TransactionType type, int32_t year, int32_t day, int32_t contractId) {
    // The id is stamped only when RecordTransaction reports success; otherwise the last entry
    // would belong to an earlier move.
    if (RecordTransaction(f, key, name, position, "", club, type, year, day)) f.transactions.back().contractId = contractId;
}

// Takes a new contract id on each call. The last season is inclusive: three years starting in 2026
// end in 2028, and a one-year deal starts and ends in the same season.
Contract OneClubContract(Franchise& f, int32_t years, int32_t salary, int32_t year) {
    Contract c{};
    c.id = TakeContractId(f);
    c.years = years;
    c.salary = salary;
    c.type = static_cast<int32_t>(ContractType::Standard);
    const int32_t first = TermStartSeason(f, year);
    c.firstSeason = first;
    c.lastSeason = ToInt(int64_t{first} + years - 1);
    return c;
}

}  // namespace

namespace {

// The pool players who entered it this season young enough to be restricted,
// each with his last archived contract when it was a paid one; `visit` gets
// (entry, the contract's record) in pool order, skaters then goalies.
template <class Visit>
void ForEachRestrictedCandidate(const Franchise& f, int32_t year, Visit visit) {
    std::unordered_set<uint64_t> poolKeys;
    for (const auto& p : f.freeAgentPool.mainSkaters) poolKeys.insert(p.player.key);
    for (const auto& g : f.freeAgentPool.mainGoalies) poolKeys.insert(g.player.key);
    // The last archived contract of each pool player, found in one walk.
    std::unordered_map<uint64_t, const ContractRecord*> last;
    // Later records overwrite earlier ones, so the final record in history order wins. The stored
    // pointers refer into `contractHistory`, which a visitor must therefore not change.
    for (const ContractRecord& r : f.contractHistory)
        if (poolKeys.count(r.playerKey) != 0) last[r.playerKey] = &r;

    auto consider = [&](const auto& e) {
        const uint64_t key = e.player.key;
        const auto since = f.freeAgentSince.find(key);
        // A player who joined the pool in another year, or has no entry date at all, is no
        // candidate.
        if (since == f.freeAgentSince.end() || since->second != year) return;
        if (e.player.age > 26 || e.seasons > 6) return;
        const auto record = last.find(key);
        if (record == last.end() || record->second->contract.salary <= 0) return;
        visit(e, *record->second);
    };
    for (const auto& p : f.freeAgentPool.mainSkaters) consider(p);
    for (const auto& g : f.freeAgentPool.mainGoalies) consider(g);
}

template <class Entry>
QualifiableRfa RfaOf(const Entry& e, const ContractRecord& record) {
    // The offer is 120 percent of the last salary, with fractions dropped: 2000 becomes 2400. The
    // product is formed in 64 bits and clamped on the way back.
    const int32_t salary = record.contract.salary;
    return {e.player.key, e.player.name, LabelOf(e), e.player.age, salary, ToInt(int64_t{salary} * 12 / 10)};
}

}  // namespace

std::vector<QualifiableRfa> CollectQualifiableRfas(const Franchise& f, const std::string& club, int32_t year) {
    std::vector<QualifiableRfa> out;
    ForEachRestrictedCandidate(f, year, [&](const auto& e, const ContractRecord& record) {
        // The club of the last archived contract decides who may qualify him, not the holder of
        // his draft rights.
        if (record.club == club) out.push_back(RfaOf(e, record));
    });
    return out;
}

// Groups the candidates of all clubs in a single walk, where calling CollectQualifiableRfas per
// club would repeat the pool and history scans each time.
std::map<std::string, std::vector<QualifiableRfa>> QualifiableRfasByClub(const Franchise& f, int32_t year) {
    std::map<std::string, std::vector<QualifiableRfa>> out;
    ForEachRestrictedCandidate(
        f, year, [&](const auto& e, const ContractRecord& record) { out[record.club].push_back(RfaOf(e, record)); });
    return out;
}

void ApplyQualifyingOffers(Franchise& f, const std::string& club, const std::vector<uint64_t>& keys, int32_t year,
                           int32_t day) {
    ApplyQualifyingOffers(f, club, CollectQualifiableRfas(f, club, year), keys, year, day);
}

// Each listed player is handled one way or the other: a key in `keys` stores an offer, replacing
// an earlier one, and an absent key only logs a non-tender. Nobody leaves the pool here;
// ConsumeQualifyingOffers later brings back those with an offer.
void ApplyQualifyingOffers(Franchise& f, const std::string& club, const std::vector<QualifiableRfa>& rfas,
                           const std::vector<uint64_t>& keys, int32_t year, int32_t day) {
    for (const QualifiableRfa& rfa : rfas) {
        if (std::find(keys.begin(), keys.end(), rfa.key) != keys.end()) {
            f.qualifyingOffers[rfa.key] = QualifyingOffer{club, rfa.offerSalary};
            NotePendingOffersChanged(f);
            RecordTransaction(f, rfa.key, rfa.name, rfa.position, "", club, TransactionType::QualOffer, year, day);
        } else {
            RecordTransaction(f, rfa.key, rfa.name, rfa.position, club, "", TransactionType::NonTender, year, day);
        }
    }
}

// Returns pool players to the clubs that qualified them, on one-year contracts. Offers that cannot
// be carried out now, because of a pending sheet or a club without a roster, stay stored. The
// result counts returned skaters and goalies together.
int ConsumeQualifyingOffers(Franchise& f, int32_t year, int32_t day) {
    if (f.qualifyingOffers.empty()) return 0;
    int returned = 0;
    auto consume = [&](auto& list) {
        // The players who return leave the pool in one pass at the end
        // rather than one erase each through a pool of thousands.
        std::vector<bool> returns(list.size(), false);
        bool any = false;
        // The walk runs from the back, so returning players join a club's scratched list in
        // reverse pool order.
        for (size_t i = list.size(); i-- > 0;) {
            const uint64_t key = list[i].player.key;
            const auto entry = f.qualifyingOffers.find(key);
            if (entry == f.qualifyingOffers.end()) continue;
            // A player with a pending offer sheet stays in the pool and keeps his qualifying
            // offer, leaving the sheet to be settled first.
            if (std::any_of(f.offerSheets.begin(), f.offerSheets.end(),
                            [&](const PendingOfferSheet& s) { return s.key == key; }))
                continue;
            const std::string club = entry->second.club;
            FranchiseRoster* roster = RosterForClub(f, club);
            if (!roster) continue;
            // A copy is edited, so the pool keeps its size and indexes until the marked slots are
            // removed after the loop.
            auto player = list[i];
            // The club's minimum may exceed the stored offer; the higher amount is paid.
            const int32_t salary = std::max(entry->second.salary, MinContractSalaryForClub(f, club));
            player.contract = OneClubContract(f, 1, salary, year);
            f.freeAgentSince.erase(key);
            LogArrival(f, key, player.player.name, LabelOf(player), club, TransactionType::FreeAgent, year, day,
                       player.contract.id);
            // LogArrival may have logged nothing, so the key is compared to keep the note off
            // another player's transaction.
            if (!f.transactions.empty() && f.transactions.back().playerKey == key)
                f.transactions.back().notes = kQualifyingReturnNote;
            TransferRights(f, key, club);
            // Back among the club's dressed and scratched players, he wears a
            // number none of them wears.
            player.player.jersey = AssignFreeNumber(*roster, player.player.jersey);
            ListOfKind(*roster, Squad::Scratched, &player).push_back(std::move(player));
            returns[i] = true;
            any = true;
            f.qualifyingOffers.erase(entry);
            NotePendingOffersChanged(f);
            ++returned;
        }
        if (!any) return;
        // Closes the gaps in one pass and keeps the order of those who stay. With three entries
        // and the middle one returning, the third moves to index 1, `kept` ends at 2 and the tail
        // is erased.
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (returns[i]) continue;
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    };
    consume(f.freeAgentPool.mainSkaters);
    consume(f.freeAgentPool.mainGoalies);
    return returned;
}

std::vector<int32_t> CompensationRoundsFor(int32_t salary, int64_t ceiling) {
    if (salary <= 0 || ceiling <= 0) return {};
    // The ratio is in thousandths of the ceiling: a salary of 9000 under a ceiling of 90000 gives
    // 100. The first band whose minimum does not exceed it is taken, so the order of the band
    // table matters.
    const int64_t ratio = int64_t{salary} * 1000 / ceiling;
    for (const CompensationBand& band : kCompensationBands) {
        if (band.minimumRatio > ratio) continue;
        std::vector<int32_t> rounds{band.round};
        if (band.extraRound > 0) rounds.push_back(band.extraRound);
        return rounds;
    }
    // A ratio below every band means no compensation, the same answer as for a salary or ceiling
    // that is not positive.
    return {};
}

// Names the holder only when he is a top-league club other than `club`. An empty result therefore
// covers no offer, the club's own offer and an offer from a lower league alike.
std::string ContestedRfaHolder(const Franchise& f, uint64_t key, const std::string& club) {
    const auto it = f.qualifyingOffers.find(key);
    if (it == f.qualifyingOffers.end()) return {};
    const std::string& holder = it->second.club;
    if (holder.empty() || holder == club || !LeagueIsTop(LeagueForTeam(holder))) return {};
    return holder;
}

// A player contested by a top-league holder is closed to every club outside the top leagues.
bool QualifiedPlayerBarredFrom(const Franchise& f, uint64_t key, const std::string& club) {
    if (f.qualifyingOffers.empty()) return false;
    return !ContestedRfaHolder(f, key, club).empty() && !LeagueIsTop(LeagueForTeam(club));
}

// Ends in false in two cases: the club is barred from the player, or the price it would offer
// calls for compensation rounds. A player who cannot be found and a deal that is not valid both
// give true.
bool MayPassOverContestedRfa(const Franchise& f, uint64_t key, const std::string& club, int32_t year) {
    const auto it = f.qualifyingOffers.find(key);
    if (it == f.qualifyingOffers.end() || it->second.club.empty() || it->second.club == club) return true;
    const std::string holder = ContestedRfaHolder(f, key, club);
    if (holder.empty()) return true;
    if (QualifiedPlayerBarredFrom(f, key, club)) return false;
    LivingPlayerIdentity identity;
    if (!FindLivingPlayer(f, key, identity)) return true;
    const std::string league = LeagueForTeam(club);
    if (IsCollegeLeague(league)) return true;
    if (LeagueIsAmateur(league) && identity.age <= 22) return true;
    const OfferedDeal deal = OfferedDealFor(f, club, identity.overall, identity.age, key, year,
                                            StandingsForLeague(f, league), 0, 0, 0, false);
    if (!deal.valid) return true;
    // The offered salary is measured against the holder's cap ceiling, not that of the club making
    // the offer.
    return CompensationRoundsFor(deal.askingSalary, CapCeilingFor(f, holder)).empty();
}

namespace {

struct SheetPlayer {
    std::string club;
    Squad squad = Squad::Main;
    bool goalie = false;
};

// Main skaters, main goalies, scratched skaters, scratched goalies, farm
// skaters, farm goalies: the order in which an offer sheet finds its player.
bool FindOnRoster(const FranchiseRoster& roster, uint64_t key, Squad& squad, bool& goalie) {
    auto has = [&](const auto& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.player.key == key; });
    };
    for (Squad s : kSquadOrder) {
        if (has(SkatersOf(roster, s))) {
            squad = s;
            goalie = false;
            return true;
        }
        if (has(GoaliesOf(roster, s))) {
            squad = s;
            goalie = true;
            return true;
        }
    }
    return false;
}

// The sheet's holder is searched before the world, so his roster wins if the key also stands
// elsewhere. False means no roster has the player, which sends ResolveOfferSheet to the free-agent
// pool.
bool LocateSheetPlayer(const Franchise& f, const PendingOfferSheet& sheet, SheetPlayer& where) {
    if (const FranchiseRoster* holder = RosterForClub(f, sheet.holder))
        if (FindOnRoster(*holder, sheet.key, where.squad, where.goalie)) {
            where.club = sheet.holder;
            return true;
        }
    return ForEachWorldRoster(f, [&](const std::string& id, const FranchiseRoster& roster) {
        if (!FindOnRoster(roster, sheet.key, where.squad, where.goalie)) return false;
        where.club = id;
        return true;
    });
}

template <class Entry>
Entry* FindIn(std::vector<Entry>& list, uint64_t key) {
    for (Entry& e : list)
        if (e.player.key == key) return &e;
    return nullptr;
}

// Signs a copy and erases the pool entry last, since `it` must stay valid until then. False comes
// before any change is made, when the pool lacks the key.
template <class Entry>
bool SignFromPoolOnSheet(Franchise& f, std::vector<Entry>& pool, FranchiseRoster& roster, const PendingOfferSheet& sheet,
                         const std::string& club, TransactionType type, int32_t year, int32_t day) {
    const auto it = std::find_if(pool.begin(), pool.end(), [&](const Entry& e) { return e.player.key == sheet.key; });
    if (it == pool.end()) return false;
    Entry player = *it;
    player.contract = OneClubContract(f, sheet.years, sheet.salary, year);
    f.freeAgentSince.erase(sheet.key);
    LogArrival(f, sheet.key, player.player.name, LabelOf(player), club, type, year, day, player.contract.id);
    TransferRights(f, sheet.key, club);
    player.player.jersey = AssignFreeNumber(roster, player.player.jersey);
    ListOfKind(roster, Squad::Scratched, &player).push_back(std::move(player));
    NoteKeyJoinedClubs(f, sheet.key);
    pool.erase(it);
    return true;
}

}  // namespace

// Settles the sheet in favour of `club` along one of three paths: signing from the pool, a new
// contract in place if he already plays there, or a transfer from another club. The receiving
// roster is checked first, so an unknown club changes nothing.
bool ResolveOfferSheet(Franchise& f, const PendingOfferSheet& sheet, const std::string& club, TransactionType type,
                       int32_t year, int32_t day) {
    FranchiseRoster* receiving = RosterForClub(f, club);
    if (!receiving) return false;
    SheetPlayer where;
    if (!LocateSheetPlayer(f, sheet, where)) {
        return sheet.goalie
                   ? SignFromPoolOnSheet(f, f.freeAgentPool.mainGoalies, *receiving, sheet, club, type, year, day)
                   : SignFromPoolOnSheet(f, f.freeAgentPool.mainSkaters, *receiving, sheet, club, type, year, day);
    }
    // A record of the other kind under his key is not the player the sheet names.
    if (where.goalie != sheet.goalie) return false;

    auto writeContract = [&](auto* entry) { entry->contract = OneClubContract(f, sheet.years, sheet.salary, year); };
    // `kind` is a null pointer that carries only the entry type, as in ListOfKind. `list` is the
    // squad list where he was found and is used only when he is already at the club.
    auto settle = [&](auto& list, const auto* kind) -> bool {
        using Entry = std::remove_const_t<std::remove_pointer_t<decltype(kind)>>;
        if (where.club == club) {
            Entry* e = FindIn(list, sheet.key);
            if (!e) return false;
            // Id 0 marks a contract not worth archiving. This has to precede writeContract, which
            // replaces the old terms.
            if (e->contract.id != 0) ArchiveContract(f, sheet.key, club, e->contract);
            writeContract(e);
            LogArrival(f, sheet.key, e->player.name, LabelOf(*e), club, type, year, day, e->contract.id);
            TransferRights(f, sheet.key, club);
            return true;
        }
        if (!TransferPlayer(f, sheet.key, where.club, where.squad, club, Squad::Scratched, type, year, day))
            return false;
        // The move's transaction is the log's last entry: patch it before anything else logs.
        auto& arrived = ListOfKind(*RosterForClub(f, club), Squad::Scratched, kind);
        if (arrived.empty() || arrived.back().player.key != sheet.key) return false;
        Entry* e = &arrived.back();
        writeContract(e);
        f.transactions.back().contractId = e->contract.id;
        TransferRights(f, sheet.key, club);
        return true;
    };
    // The dereference relies on LocateSheetPlayer having just found him on this club's roster.
    FranchiseRoster& holding = *RosterForClub(f, where.club);
    return where.goalie ? settle(GoaliesOf(holding, where.squad), static_cast<const FranchiseGoalie*>(nullptr))
                        : settle(SkatersOf(holding, where.squad), static_cast<const FranchisePlayer*>(nullptr));
}

// Matching is the same settlement with the holder as the receiving club, logged as a free-agent
// signing and then marked with a note.
bool MatchOfferSheet(Franchise& f, const PendingOfferSheet& sheet, int32_t year, int32_t day) {
    const size_t logged = f.transactions.size();
    if (!ResolveOfferSheet(f, sheet, sheet.holder, TransactionType::FreeAgent, year, day)) return false;
    // Searches backwards through only the entries this call added: with 40 logged before and 42
    // now, it looks at 41 and then 40. An older signing of the same player thus never gets the
    // note.
    for (size_t i = f.transactions.size(); i-- > logged;) {
        Transaction& t = f.transactions[i];
        if (t.type != TransactionType::FreeAgent || t.playerKey != sheet.key || t.toClub != sheet.holder) continue;
        t.notes = kMatchedOfferSheetNote;
        break;
    }
    return true;
}
