// Contracts across the franchise world, and releases into the free-agent pool.
#include "franchise/franchiseContracts.h"

#include <algorithm>
#include <limits>

#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/leagueTiers.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

const DraftRight* FirstRight(const Franchise& f, uint64_t key) {
    for (const auto& right : f.draftRights)
        if (right.playerKey == key) return &right;
    return nullptr;
}

}  // namespace

int32_t TakeContractId(Franchise& franchise) {
    const int32_t id = franchise.nextContractId;
    if (id < std::numeric_limits<int32_t>::max()) ++franchise.nextContractId;
    return id;
}

ArrivalResult StampSigningContract(Franchise& f, Contract& contract, PlayerPreference& preference, uint64_t key,
                                   int age, int overall, const std::string& club, int32_t season) {
    std::string league = LeagueForTeam(club);
    int32_t scale = LeagueFinancesFor(f, league).salaryScale;
    const DraftRight* right = FirstRight(f, key);
    if (StartsWith(league, "FARM_LEAGUE") && right && !right->holder.empty()) {
        const std::string holderLeague = LeagueForTeam(right->holder);
        if (LeagueIsTop(holderLeague)) {
            league = holderLeague;
            scale = LeagueFinancesFor(f, league).salaryScale;
        }
    }
    const bool eligible = LeagueIsTop(league) && right && right->draftYear > 0;
    const ArrivalResult result =
        MakeArrivalContract(contract, preference, key, age, overall, league, eligible, scale, season);
    if (result == ArrivalResult::Professional) contract.id = TakeContractId(f);
    if (!f.transactions.empty()) f.transactions.back().contractId = contract.id;
    return result;
}

void StampSigningOnRoster(Franchise& f, const std::string& club, uint64_t key, int32_t season) {
    FranchiseRoster* roster = RosterForClub(f, club);
    if (!roster) return;
    for (Squad squad : kSquadOrder)
        for (auto& p : SkatersOf(*roster, squad))
            if (p.player.key == key) {
                StampSigningContract(f, p.contract, p.preference, key, p.player.age, SkaterOverallOf(p), club,
                                     season);
                return;
            }
    for (Squad squad : kSquadOrder)
        for (auto& g : GoaliesOf(*roster, squad))
            if (g.player.key == key) {
                StampSigningContract(f, g.contract, g.preference, key, g.player.age, GoalieOverallOf(g), club,
                                     season);
                return;
            }
}

void ArchiveContract(Franchise& f, uint64_t key, const std::string& club, const Contract& contract) {
    f.contractHistory.push_back(ContractRecord{key, contract.id, club, contract});
}

namespace {

Contract* ContractOn(FranchiseRoster& roster, uint64_t key, bool poolOnly) {
    const Squad squads[3] = {Squad::Main, Squad::Scratched, Squad::Farm};
    const int n = poolOnly ? 1 : 3;
    for (int i = 0; i < n; ++i)
        for (auto& p : SkatersOf(roster, squads[i]))
            if (p.player.key == key) return &p.contract;
    for (int i = 0; i < n; ++i)
        for (auto& g : GoaliesOf(roster, squads[i]))
            if (g.player.key == key) return &g.contract;
    return nullptr;
}

}  // namespace

Contract* FindContract(Franchise& f, uint64_t key) {
    if (key == 0) return nullptr;
    if (Contract* c = ContractOn(f.roster, key, false)) return c;
    for (auto& [id, roster] : f.clubRosters)
        if (Contract* c = ContractOn(roster, key, false)) return c;
    return ContractOn(f.freeAgentPool, key, true);
}

namespace {

// One list of the count-down, walked from its end so erasing is safe.
template <typename Entry, typename Release>
void CountDownList(Franchise& f, std::vector<Entry>& list, const std::string& club, Release&& release) {
    const std::string league = LeagueForTeam(club);
    for (size_t i = list.size(); i-- > 0;) {
        Entry& e = list[i];
        if (!HasContract(e.contract)) continue;
        bool expiring = false;
        if (e.contract.years > 0) {
            --e.contract.years;
            if (e.contract.years > 0) continue;
            expiring = true;
        } else {
            expiring = e.contract.id != 0;
        }
        if (!expiring) continue;
        std::string archiveClub = club;
        if (StartsWith(league, "FARM_LEAGUE")) {
            const std::string holder = RightsHolder(f, e.player.key);
            if (!holder.empty() && LeagueIsTop(LeagueForTeam(holder))) archiveClub = holder;
        }
        ArchiveContract(f, e.player.key, archiveClub, e.contract);
        e.contract = Contract{};
        const uint64_t key = e.player.key;
        auto loan = std::find_if(f.loans.begin(), f.loans.end(), [&](const Loan& l) { return l.playerKey == key; });
        if (loan != f.loans.end()) f.loans.erase(loan);
        Entry released = e;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        release(std::move(released), archiveClub);
    }
}

void CountDownRoster(Franchise& f, FranchiseRoster& roster, const std::string& club, int32_t season, int32_t day) {
    auto releaseSkater = [&](FranchisePlayer p, const std::string& archiveClub) {
        ReleaseSkaterToFreeAgency(f, std::move(p), season, archiveClub, day);
    };
    auto releaseGoalie = [&](FranchiseGoalie g, const std::string& archiveClub) {
        ReleaseGoalieToFreeAgency(f, std::move(g), season, archiveClub, day);
    };
    for (Squad squad : kSquadOrder) CountDownList(f, SkatersOf(roster, squad), club, releaseSkater);
    for (Squad squad : kSquadOrder) CountDownList(f, GoaliesOf(roster, squad), club, releaseGoalie);
}

}  // namespace

void DecrementAllContracts(Franchise& f, int32_t season, int32_t day) {
    const std::string userLeague = LeagueForTeam(f.playerTeam);
    if (LeagueIsProfessional(userLeague) || userLeague == "EURO" || userLeague == "WOMEN_EURO")
        CountDownRoster(f, f.roster, f.playerTeam, season, day);
    for (auto& [id, roster] : f.clubRosters) {
        if (id == f.playerTeam) continue;  // shadowed by the user's own roster
        CountDownRoster(f, roster, id, season, day);
    }
    auto reset = [](Contract& c) {
        if (c.years > 0 && c.id != 0 && !IsRightsOnly(c)) c = Contract{};
    };
    for (auto& p : f.freeAgentPool.mainSkaters) reset(p.contract);
    for (auto& g : f.freeAgentPool.mainGoalies) reset(g.contract);
}

const std::unordered_map<uint64_t, int32_t>& ProSeasonIndex(Franchise& f) {
    if (f.contractHistory.size() < f.proSeasonIndexed) {
        f.proSeasonIndex.clear();
        f.proSeasonIndexed = 0;
    }
    for (size_t i = f.proSeasonIndexed; i < f.contractHistory.size(); ++i) {
        const ContractRecord& r = f.contractHistory[i];
        if (IsRightsOnly(r.contract) || r.contract.firstSeason <= 0) continue;
        if (!LeagueIsProfessional(LeagueForTeam(r.club))) continue;
        auto [it, inserted] = f.proSeasonIndex.emplace(r.playerKey, r.contract.firstSeason);
        if (!inserted) it->second = std::min(it->second, r.contract.firstSeason);
    }
    f.proSeasonIndexed = f.contractHistory.size();
    return f.proSeasonIndex;
}

bool ProBarsAmateurLeague(Franchise& f, const std::string& league, uint64_t key, const std::string& currentClub,
                          const Contract& contract, int32_t games) {
    const auto& index = ProSeasonIndex(f);
    if (!IsJuniorLeague(league) && !IsCollegeLeague(league)) return false;
    if (games > 0) return true;
    if (LeagueIsProfessional(LeagueForTeam(currentClub)) && !IsRightsOnly(contract) && contract.firstSeason > 0 &&
        contract.firstSeason < SeasonYear(f))
        return true;
    return index.count(key) > 0;
}

bool ProBarsAmateurLeague(Franchise& f, const std::string& league, uint64_t key, int32_t games) {
    const auto& index = ProSeasonIndex(f);
    if (!IsJuniorLeague(league) && !IsCollegeLeague(league)) return false;
    if (games > 0) return true;
    return index.count(key) > 0;
}

namespace {

void SettleRightsOnRelease(Franchise& f, uint64_t key, int age, int32_t season, const std::string& club) {
    auto right = std::find_if(f.draftRights.begin(), f.draftRights.end(),
                              [&](const DraftRight& r) { return r.playerKey == key; });
    if (right == f.draftRights.end()) return;
    if (!club.empty() && !LeagueIsProfessional(LeagueForTeam(club))) {
        // An amateur club keeps a recent draft right of a young player.
        if (right->draftYear > 0 && static_cast<int64_t>(season) - right->draftYear <= 4 && age <= 24) return;
    }
    f.draftRights.erase(right);
}

template <typename Entry>
void ReleaseCommon(Franchise& f, const Entry& e, const std::string& position, int32_t season,
                   const std::string& club, int32_t day) {
    SettleRightsOnRelease(f, e.player.key, e.player.age, season, club);
    f.freeAgentSince[e.player.key] = season;
    if (club.empty()) return;
    RecordTransaction(f, e.player.key, e.player.name, position, club, "", TransactionType::Release, season, day);
    if (club == f.playerTeam)
        FileAlumnus(f, season, e.player.key, e.player.name, position, e.player.age, AlumniReason::MovedOn);
}

}  // namespace

void ReleaseSkaterToFreeAgency(Franchise& f, FranchisePlayer p, int32_t season, const std::string& club,
                               int32_t day) {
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
