// Contracts across the franchise world, and releases into the free-agent pool.
#include "franchise/franchiseContracts.h"

#include <algorithm>
#include <limits>

#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/proSeasonScope.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

// Signs, finds, archives and counts down player contracts, and moves players whose contracts end
// into the free-agent pool. The yearly count-down archives a contract before wiping it and only
// then releases the player, which settles his draft right and logs the move. The history it fills
// is what the professional checks read, by a walk or through a ProSeasonIndex. `countedDownSeason`
// ties count-down and signing together: once it is set, new deals start a season later. Steps that
// write on the last logged transaction need that entry to have been logged just before.
int32_t TakeContractId(Franchise& franchise) {
    const int32_t id = franchise.nextContractId;
    if (id < std::numeric_limits<int32_t>::max()) ++franchise.nextContractId;
    return id;
}

ArrivalResult StampSigningContract(Franchise& f, Contract& contract, PlayerPreference& preference, uint64_t key,
                                   int age, int overall, const std::string& club, int32_t season) {
    std::string league = LeagueForTeam(club);
    int32_t scale = LeagueFinancesFor(f, league).salaryScale;
    const DraftRight* right = FirstRightOf(f, key);
    // A player signing for a farm club while a top-league club holds his right gets that league
    // and its salary scale. With no right, no holder, or a holder outside a top league, the
    // signing club's own terms stand.
    if (LeagueOf(league).Farm() && right && !right->holder.empty()) {
        const std::string holderLeague = LeagueForTeam(right->holder);
        if (LeagueIsTop(holderLeague)) {
            league = holderLeague;
            scale = LeagueFinancesFor(f, league).salaryScale;
        }
    }
    // Tested against `league` as the step above left it, so a farm signing can qualify through the
    // holder's league. A right with draft year 0 does not qualify.
    const bool eligible = LeagueIsTop(league) && right && right->draftYear > 0;
    const ArrivalResult result = MakeArrivalContract(contract, preference, key, age, overall, league, eligible, scale,
                                                     TermStartSeason(f, season));
    // Other results take no id, so the counter moves only for professional deals.
    if (result == ArrivalResult::Professional) contract.id = TakeContractId(f);
    // The id goes on whatever entry is last, so the signing has to be logged before this call.
    if (!f.transactions.empty()) f.transactions.back().contractId = contract.id;
    return result;
}

void StampSigningOnRoster(Franchise& f, const std::string& club, uint64_t key, int32_t season) {
    FranchiseRoster* roster = RosterForClub(f, club);
    if (!roster) return;
    ForEachEntry(
        *roster,
        [&](FranchisePlayer& p) {
            // False keeps the walk going and true ends it, so only the first entry with the key is
            // stamped.
            if (p.player.key != key) return false;
            StampSigningContract(f, p.contract, p.preference, key, p.player.age, SkaterOverallOf(p), club, season);
            return true;
        },
        [&](FranchiseGoalie& g) {
            if (g.player.key != key) return false;
            StampSigningContract(f, g.contract, g.preference, key, g.player.age, GoalieOverallOf(g), club, season);
            return true;
        });
}

// The record holds its own copy of the contract, which lets CountDownList wipe the original
// straight after.
void ArchiveContract(Franchise& f, uint64_t key, const std::string& club, const Contract& contract) {
    f.contractHistory.push_back(ContractRecord{key, contract.id, club, contract});
}

namespace {

// The first entry with the key in roster order; the pool uses only its main lists.
Contract* ContractOn(FranchiseRoster& roster, uint64_t key, bool poolOnly) {
    Contract* found = nullptr;
    ForEachEntry(roster, [&](auto& entry, Squad squad) {
        if ((poolOnly && squad != Squad::Main) || entry.player.key != key) return false;
        // Points into the roster's own list: adding or erasing entries there can leave it
        // dangling, so use the result before the roster changes.
        found = &entry.contract;
        return true;
    });
    return found;
}

}  // namespace

Contract* FindContract(Franchise& f, uint64_t key) {
    if (key == 0) return nullptr;
    Contract* found = nullptr;
    // Rosters come before the pool, which is searched only when no club has the key.
    ForEachRoster(f, [&](const std::string&, FranchiseRoster& roster) {
        found = ContractOn(roster, key, false);
        return found != nullptr;
    });
    return found ? found : ContractOn(f.freeAgentPool, key, true);
}

namespace {

// One list of the count-down, walked from its end so erasing is safe.
template <typename Entry, typename Release>
void CountDownList(Franchise& f, std::vector<Entry>& list, const std::string& club, int32_t season,
                   Release&& release) {
    const std::string league = LeagueForTeam(club);
    // With three entries the index runs 2, 1, 0. Erasing entry 1 shifts only the one already
    // visited, so none is skipped or counted twice.
    for (size_t i = list.size(); i-- > 0;) {
        Entry& e = list[i];
        if (!HasContract(e.contract)) continue;
        // A renewal agreed this off-season has not played a season yet.
        if (e.contract.years > 0 && BeginsAfter(e.contract, season)) continue;
        bool expiring = false;
        // Two years become one and the player stays; one becomes none and the contract expires. A
        // contract already at 0 years expires here too if it has an id, with no year taken off.
        if (e.contract.years > 0) {
            --e.contract.years;
            if (e.contract.years > 0) continue;
            expiring = true;
        } else {
            expiring = e.contract.id != 0;
        }
        if (!expiring) continue;
        std::string archiveClub = club;
        // A farm player's contract is archived under the top-league club holding his rights, and
        // he is released in that club's name. The holder must be looked up before the release,
        // which can erase the right.
        if (LeagueOf(league).Farm()) {
            const std::string holder = RightsHolder(f, e.player.key);
            if (!holder.empty() && LeagueIsTop(LeagueForTeam(holder))) archiveClub = holder;
        }
        // Archive first, wipe second: the other way round the history would receive an empty
        // contract.
        ArchiveContract(f, e.player.key, archiveClub, e.contract);
        e.contract = Contract{};
        const uint64_t key = e.player.key;
        // A loan does not outlive the contract, so the player's loan goes with it.
        auto loan = std::find_if(f.loans.begin(), f.loans.end(), [&](const Loan& l) { return l.playerKey == key; });
        if (loan != f.loans.end()) f.loans.erase(loan);
        // `e` refers into the list and is invalid after the erase, hence the copy taken first.
        Entry released = e;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        release(std::move(released), archiveClub);
    }
}

// The release entry just logged for the player, if any, says his contract ran out.
void NoteExpired(Franchise& f, uint64_t key) {
    // A release without a club logs nothing, and the last entry then belongs to some other move.
    // Type and key are both checked so that such an entry keeps its own notes.
    if (!f.transactions.empty() && f.transactions.back().type == TransactionType::Release &&
        f.transactions.back().playerKey == key)
        f.transactions.back().notes = kContractExpiredNote;
}

void CountDownRoster(Franchise& f, FranchiseRoster& roster, const std::string& club, int32_t season, int32_t day) {
    auto releaseSkater = [&](FranchisePlayer p, const std::string& archiveClub) {
        // The key is read before `p` is moved away, since NoteExpired needs it afterwards.
        const uint64_t key = p.player.key;
        ReleaseSkaterToFreeAgency(f, std::move(p), season, archiveClub, day);
        NoteExpired(f, key);
    };
    auto releaseGoalie = [&](FranchiseGoalie g, const std::string& archiveClub) {
        const uint64_t key = g.player.key;
        ReleaseGoalieToFreeAgency(f, std::move(g), season, archiveClub, day);
        NoteExpired(f, key);
    };
    for (Squad squad : kSquadOrder) CountDownList(f, SkatersOf(roster, squad), club, season, releaseSkater);
    for (Squad squad : kSquadOrder) CountDownList(f, GoaliesOf(roster, squad), club, season, releaseGoalie);
}

}  // namespace

void DecrementAllContracts(Franchise& f, int32_t season, int32_t day) {
    const std::string userLeague = LeagueForTeam(f.playerTeam);
    // The user's roster is counted down only when his league is professional or European; in
    // another league his players' contracts are left as they are.
    if (LeagueIsProfessional(userLeague) || LeagueOf(userLeague).Euro())
        CountDownRoster(f, f.roster, f.playerTeam, season, day);
    ForEachWorldRoster(f, [&](const std::string& id, FranchiseRoster& roster) {
        CountDownRoster(f, roster, id, season, day);
    });
    auto reset = [](Contract& c) {
        // Clears numbered contracts with years left from players in the pool; rights-only holds
        // stay.
        if (c.years > 0 && c.id != 0 && !IsRightsOnly(c)) c = Contract{};
    };
    for (auto& p : f.freeAgentPool.mainSkaters) reset(p.contract);
    for (auto& g : f.freeAgentPool.mainGoalies) reset(g.contract);
    // Set last, so TermStartSeason shifts new deals only after the rosters have been counted. Each
    // call takes a year off, so call this once per season.
    f.countedDownSeason = season;
}

int32_t TermStartSeason(const Franchise& f, int32_t season) {
    // After the count-down of 2025, a deal made in 2025 starts in 2026, while one made in 2026
    // starts in 2026. The largest season is returned unchanged because adding one would overflow.
    if (f.countedDownSeason != season || season == INT32_MAX) return season;
    return season + 1;
}

namespace {

// The entry counts towards the index: a professional contract of a
// professional club.
bool CountsAsProfessional(const ContractRecord& r) {
    if (IsRightsOnly(r.contract) || r.contract.firstSeason <= 0) return false;
    return LeagueIsProfessional(LeagueForTeam(r.club));
}

bool IsAmateurTarget(const std::string& league) { return IsJuniorLeague(league) || IsCollegeLeague(league); }

// The professional contract still running that was begun before this season.
bool SignedProfessionalEarlier(const Franchise& f, const std::string& currentClub, const Contract& contract) {
    // Covers the running contract, which need not be in the archive yet. In season year 2025 a
    // first season of 2024 counts, and one of 2025 does not.
    return LeagueIsProfessional(LeagueForTeam(currentClub)) && !IsRightsOnly(contract) && contract.firstSeason > 0 &&
           contract.firstSeason < SeasonYear(f);
}

}  // namespace

void ProSeasonIndex::Update(const Franchise& f) {
    const std::vector<ContractRecord>& history = f.contractHistory;
    // With five entries taken in and eight now present, only entries 5 to 7 are folded, provided
    // entry 4 still equals `last_`. If it differs or the history shrank, the index starts over.
    if (history.size() < taken_ || (taken_ > 0 && !(history[taken_ - 1] == last_))) {
        first_.clear();
        taken_ = 0;
    }
    for (size_t i = taken_; i < history.size(); ++i) {
        const ContractRecord& r = history[i];
        if (!CountsAsProfessional(r)) continue;
        auto [it, inserted] = first_.emplace(r.playerKey, r.contract.firstSeason);
        // Keeps the smallest first season, so the result does not depend on the order of the
        // records.
        if (!inserted) it->second = std::min(it->second, r.contract.firstSeason);
    }
    if (history.size() > taken_) last_ = history.back();
    taken_ = history.size();
}

int32_t ProSeasonIndex::FirstSeason(uint64_t key) const {
    const auto it = first_.find(key);
    // 0 cannot be mistaken for a real season, because only first seasons above 0 are folded in.
    return it == first_.end() ? 0 : it->second;
}

bool HasProfessionalSeason(const Franchise& f, uint64_t key) {
    if (const ProSeasonIndex* scoped = ScopedProSeasons(f)) return scoped->count(key) != 0;
    for (const ContractRecord& r : f.contractHistory)
        if (r.playerKey == key && CountsAsProfessional(r)) return true;
    return false;
}

bool ProBarsAmateurLeague(const Franchise& f, const std::string& league, uint64_t key, const std::string& currentClub,
                          const Contract& contract, int32_t games) {
    if (!IsAmateurTarget(league)) return false;
    // The cheap tests come first; the history is consulted only when they settle nothing.
    if (games > 0 || SignedProfessionalEarlier(f, currentClub, contract)) return true;
    return HasProfessionalSeason(f, key);
}

bool ProBarsAmateurLeague(const Franchise& f, const std::string& league, uint64_t key, const std::string& currentClub,
                          const Contract& contract, int32_t games, const ProSeasonIndex& index) {
    // The franchise is still needed beside the index, since the running contract is compared with
    // the current season year.
    if (!IsAmateurTarget(league)) return false;
    if (games > 0 || SignedProfessionalEarlier(f, currentClub, contract)) return true;
    return index.count(key) > 0;
}

bool ProBarsAmateurLeague(const Franchise& f, const std::string& league, uint64_t key, int32_t games) {
    // Without a club and contract to look at, a running professional contract that is not archived
    // goes unnoticed by this form.
    if (!IsAmateurTarget(league)) return false;
    return games > 0 || HasProfessionalSeason(f, key);
}

bool ProBarsAmateurLeague(const std::string& league, uint64_t key, int32_t games, const ProSeasonIndex& index) {
    if (!IsAmateurTarget(league)) return false;
    return games > 0 || index.count(key) > 0;
}

namespace {

void SettleRightsOnRelease(Franchise& f, uint64_t key, int age, int32_t season, const std::string& club) {
    const size_t at = FirstRightAt(f, key);
    // An index at or past the end means that no right exists for the key.
    if (at >= f.draftRights.size()) return;
    const DraftRight& right = f.draftRights[at];
    // Released in 2025 by an amateur club, a player of 24 drafted in 2021 keeps his right (four
    // years); a 2020 draft (five years) or an age of 25 loses it. An empty or professional club
    // skips this exception, and the right is erased.
    if (!club.empty() && !LeagueIsProfessional(LeagueForTeam(club))) {
        // An amateur club keeps a recent draft right of a young player.
        if (right.draftYear > 0 && static_cast<int64_t>(season) - right.draftYear <= 4 && age <= 24) return;
    }
    f.draftRights.erase(f.draftRights.begin() + static_cast<std::ptrdiff_t>(at));
    // Told the erased position after the erase, so rights lookups can follow the shifted list.
    NoteRightErased(f, at);
}

template <typename Entry>
void ReleaseCommon(Franchise& f, const Entry& e, const std::string& position, int32_t season,
                   const std::string& club, int32_t day) {
    SettleRightsOnRelease(f, e.player.key, e.player.age, season, club);
    // Noted even when the club is empty; only the log entry and the alumni record depend on a
    // club.
    f.freeAgentSince[e.player.key] = season;
    if (club.empty()) return;
    RecordTransaction(f, e.player.key, e.player.name, position, club, "", TransactionType::Release, season, day);
    if (club == f.playerTeam)
        FileAlumnus(f, season, e.player.key, e.player.name, position, e.player.age, AlumniReason::MovedOn);
}

}  // namespace

void ReleaseSkaterToFreeAgency(Franchise& f, FranchisePlayer p, int32_t season, const std::string& club,
                               int32_t day) {
    // Runs before the move at the end, while `p` still holds his name, age and role.
    ReleaseCommon(f, p, SkaterPositionLabel(p.player.role), season, club, day);
    if (!club.empty())
        if (FranchiseRoster* roster = RosterForClub(f, club)) StripLeadership(*roster, p.player.key);
    f.freeAgentPool.mainSkaters.push_back(std::move(p));
}

void ReleaseGoalieToFreeAgency(Franchise& f, FranchiseGoalie g, int32_t season, const std::string& club,
                               int32_t day) {
    ReleaseCommon(f, g, GoaliePositionLabel(), season, club, day);
    f.freeAgentPool.mainGoalies.push_back(std::move(g));
}
