// Salary cap arithmetic.
#include "franchise/salaryCap.h"

#include <algorithm>
#include <unordered_map>

#include "engine/gameSettings.h"
#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/rosterLookups.h"

// The shared money format of the program's texts (the screen toolkit's
// formatter; it draws nothing).
std::string MoneyLabel(long long amountThousands);

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool LongInjury(const Injury& injury) {
    return injury.daysLeft > 0 && std::max(injury.daysLeft, injury.length) >= 14;
}

// The holder of the first rights entry of each key of one roster, found in
// one pass over the rights list (which covers the whole world) instead of one
// pass per player.
std::unordered_map<uint64_t, const std::string*> FirstHolders(const Franchise& f, const FranchiseRoster& roster) {
    std::unordered_map<uint64_t, const std::string*> holders;
    for (Squad squad : kSquadOrder) {
        for (const auto& p : SkatersOf(roster, squad)) holders.emplace(p.player.key, nullptr);
        for (const auto& g : GoaliesOf(roster, squad)) holders.emplace(g.player.key, nullptr);
    }
    size_t open = holders.size();
    for (const auto& right : f.draftRights) {
        if (open == 0) break;
        const auto it = holders.find(right.playerKey);
        if (it == holders.end() || it->second) continue;
        it->second = &right.holder;
        --open;
    }
    return holders;
}

const std::string* HolderIn(const std::unordered_map<uint64_t, const std::string*>& holders, uint64_t key) {
    const auto it = holders.find(key);
    return it == holders.end() ? nullptr : it->second;
}

// Calls visit(entry, squad) for every skater and goalie of the six lists.
template <typename Visit>
void EachEntry(const FranchiseRoster& roster, Visit&& visit) {
    for (Squad squad : kSquadOrder)
        for (const auto& p : SkatersOf(roster, squad)) visit(p.player.key, p.contract, p.injury, squad);
    for (Squad squad : kSquadOrder)
        for (const auto& g : GoaliesOf(roster, squad)) visit(g.player.key, g.contract, g.injury, squad);
}

// Emergency salary plus long-injury relief of the main and scratched lists.
int64_t CapDeduction(const FranchiseRoster& roster) {
    int64_t deduction = 0;
    EachEntry(roster, [&](uint64_t, const Contract& c, const Injury& injury, Squad squad) {
        if (squad == Squad::Farm) return;
        if (IsEmergency(c)) {
            deduction += c.salary;
        } else if (LongInjury(injury)) {
            deduction += c.salary;
        }
    });
    return deduction;
}

}  // namespace

int64_t CapHit(const Contract& c, Squad squad) {
    return squad == Squad::Farm && c.twoWay ? c.minorSalary : c.salary;
}

int64_t CapCeilingFor(Franchise& f, const std::string& club) {
    return LeagueFinancesFor(f, LeagueForTeam(club)).capCeiling;
}

bool CapEnabledForClub(Franchise& f, const std::string& club) {
    if (!GameSettings().salaryCap) return false;
    return LeagueFinancesFor(f, LeagueForTeam(club)).capEnabled;
}

int64_t CapPayrollWithRoster(const Franchise& f, const std::string& club, const FranchiseRoster& roster) {
    int64_t gross = 0;
    EachEntry(roster, [&](uint64_t, const Contract& c, const Injury&, Squad squad) { gross += CapHit(c, squad); });
    const int64_t deduction = CapDeduction(roster);
    int64_t payroll = deduction >= gross ? 0 : gross - deduction;
    const std::string league = LeagueForTeam(club);
    if (LeagueIsTop(league)) {
        payroll += ScanMinorsOwnedBy(f, club).first;
    } else if (StartsWith(league, "FARM_LEAGUE")) {
        payroll -= TopOwnedSalaryOn(f, roster);
    }
    return payroll < 0 ? 0 : payroll;
}

int64_t CapPayrollFor(const Franchise& f, const std::string& club) {
    const FranchiseRoster* roster = RosterForClub(f, club);
    return roster ? CapPayrollWithRoster(f, club, *roster) : 0;
}

int64_t CapRoomFor(Franchise& f, const std::string& club) {
    if (!GameSettings().salaryCap) return kUnlimitedCapRoom;
    const LeagueFinances& finances = LeagueFinancesFor(f, LeagueForTeam(club));
    if (!finances.capEnabled) return kUnlimitedCapRoom;
    const FranchiseRoster* roster = RosterForClub(f, club);
    if (!roster) return finances.capCeiling;
    return finances.capCeiling - CapPayrollWithRoster(f, club, *roster);
}

int64_t TopOwnedSalaryOn(const Franchise& f, const FranchiseRoster& roster) {
    const auto holders = FirstHolders(f, roster);
    int64_t sum = 0;
    EachEntry(roster, [&](uint64_t key, const Contract& c, const Injury&, Squad squad) {
        const std::string* holder = HolderIn(holders, key);
        if (holder && !holder->empty() && LeagueIsTop(LeagueForTeam(*holder))) sum += CapHit(c, squad);
    });
    return sum;
}

int32_t MinContractSalaryFor(const std::string& league, const LeagueFinances&) {
    return LeagueIsTop(league) ? 700 : 10;
}

int32_t MinContractSalaryForClub(Franchise& f, const std::string& club) {
    const std::string league = LeagueForTeam(club);
    return MinContractSalaryFor(league, LeagueFinancesFor(f, league));
}

int64_t OrgPayroll(const Franchise& f, const AffiliationMap& affiliations) {
    int64_t total = 0;
    EachEntry(f.roster, [&](uint64_t, const Contract& c, const Injury&, Squad squad) { total += CapHit(c, squad); });
    const std::string t1 = T1Affiliate(affiliations, f.playerTeam);
    const std::string t2 = T2Affiliate(affiliations, f.playerTeam);
    for (const std::string& affiliate : {t1, t2}) {
        if (affiliate.empty()) continue;
        const auto it = f.clubRosters.find(affiliate);
        if (it == f.clubRosters.end()) continue;
        const auto holders = FirstHolders(f, it->second);
        auto owned = [&](uint64_t key) {
            const std::string* holder = HolderIn(holders, key);
            return holder && !holder->empty() && (*holder == f.playerTeam || *holder == t1 || *holder == t2);
        };
        for (const auto& p : it->second.mainSkaters)
            if (owned(p.player.key)) total += CapHit(p.contract, Squad::Main);
        for (const auto& g : it->second.mainGoalies)
            if (owned(g.player.key)) total += CapHit(g.contract, Squad::Main);
    }
    return total;
}

void AppendCapIssue(Franchise& f, const std::string& club, std::vector<RosterIssue>& issues) {
    const int64_t room = CapRoomFor(f, club);
    if (room >= 0) return;
    const FranchiseRoster* roster = RosterForClub(f, club);
    const int64_t payroll = roster ? CapPayrollWithRoster(f, club, *roster) : 0;
    const int64_t ceiling = CapCeilingFor(f, club);
    std::string text = "Over the salary cap by " + MoneyLabel(-room) + " (payroll " + MoneyLabel(payroll) +
                       " against a " + MoneyLabel(ceiling) + " cap).";
    if (roster) {
        const int64_t relief = CapDeduction(*roster);
        if (relief > 0) text += " That already leaves out " + MoneyLabel(relief) + " of injury relief.";
    }
    text += " Trade or release a contract.";
    issues.push_back(RosterIssue{kOverCapIssue, text});
}

void NoteInjuryCapExemption(Franchise& f, uint64_t key, const Injury& injury, int32_t day) {
    if (!LongInjury(injury) || !CapEnabledForClub(f, f.playerTeam)) return;
    auto log = [&](const std::string& name, const char* position) {
        if (RecordTransaction(f, key, name, position, "", f.playerTeam, TransactionType::InjuryExempt, SeasonYear(f),
                              day))
            f.transactions.back().notes = std::to_string(injury.daysLeft);
    };
    // Copies of the matches first: logging must not walk lists it could change.
    std::vector<std::pair<std::string, const char*>> matches;
    for (const auto* list : {&f.roster.mainSkaters, &f.roster.scratchedSkaters})
        for (const auto& p : *list)
            if (p.player.key == key && !IsEmergency(p.contract))
                matches.emplace_back(p.player.name, SkaterPositionLabel(p.player.role));
    for (const auto* list : {&f.roster.mainGoalies, &f.roster.scratchedGoalies})
        for (const auto& g : *list)
            if (g.player.key == key && !IsEmergency(g.contract)) matches.emplace_back(g.player.name, "G");
    for (const auto& [name, position] : matches) log(name, position);
}
