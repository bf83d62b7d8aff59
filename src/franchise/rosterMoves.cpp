// Roster-move primitives: moving players, rights, ownership and counts.
#include "franchise/rosterMoves.h"

#include <algorithm>
#include <set>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/jerseyNumbers.h"
#include "franchise/rosterLookups.h"
#include "league/leagueRules.h"

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool IsAmateurLeague(const std::string& league) {
    return StartsWith(league, "JUNIOR") || StartsWith(league, "WOMEN_JUNIOR") || StartsWith(league, "COLLEGE") ||
           StartsWith(league, "WOMEN_COLLEGE");
}

const DraftRight* FirstRight(const Franchise& f, uint64_t key) {
    for (const auto& right : f.draftRights)
        if (right.playerKey == key) return &right;
    return nullptr;
}

bool OnLoan(const Franchise& f, uint64_t key) {
    return std::any_of(f.loans.begin(), f.loans.end(), [&](const Loan& l) { return l.playerKey == key; });
}

// Moves one record of a list to the target roster (or out of the world).
template <typename Entry>
void MoveRecord(std::vector<Entry>& source, size_t index, FranchiseRoster* target, Squad toSquad,
                std::vector<Entry>& (*listOf)(FranchiseRoster&, Squad)) {
    Entry record = std::move(source[index]);
    source.erase(source.begin() + static_cast<std::ptrdiff_t>(index));
    if (!target) return;
    if (toSquad == Squad::Farm) {
        listOf(*target, Squad::Farm).push_back(std::move(record));
        return;
    }
    const Squad squad = toSquad == Squad::Scratched ? Squad::Scratched : Squad::Main;
    record.player.jersey = AssignFreeNumber(*target, record.player.jersey);
    listOf(*target, squad).push_back(std::move(record));
}

std::vector<FranchisePlayer>& SkaterList(FranchiseRoster& r, Squad s) { return SkatersOf(r, s); }
std::vector<FranchiseGoalie>& GoalieList(FranchiseRoster& r, Squad s) { return GoaliesOf(r, s); }

}  // namespace

SquadMove MovePlayerBetweenSquads(Franchise& f, uint64_t key, const std::string& from, Squad fromSquad,
                                  const std::string& to, Squad toSquad) {
    SquadMove result;
    FranchiseRoster* source = RosterForClub(f, from);
    if (!source) return result;
    auto& skaters = SkatersOf(*source, fromSquad);
    auto& goalies = GoaliesOf(*source, fromSquad);
    auto skater = std::find_if(skaters.begin(), skaters.end(), [&](const auto& p) { return p.player.key == key; });
    auto goalie = goalies.end();
    if (skater == skaters.end())
        goalie = std::find_if(goalies.begin(), goalies.end(), [&](const auto& g) { return g.player.key == key; });
    if (skater == skaters.end() && goalie == goalies.end()) return result;

    const Injury& injury = skater != skaters.end() ? skater->injury : goalie->injury;
    const bool mainFrom = fromSquad != Squad::Scratched && fromSquad != Squad::Farm;
    if (injury.daysLeft >= 1 && !(from == to && mainFrom && toSquad == Squad::Scratched)) return result;

    FranchiseRoster* target = nullptr;
    if (!to.empty()) {
        target = RosterForClub(f, to);
        if (!target) return result;
    }
    if (skater != skaters.end()) {
        result.name = skater->player.name;
        result.position = SkaterPositionLabel(skater->player.role);
        MoveRecord(skaters, static_cast<size_t>(skater - skaters.begin()), target, toSquad, &SkaterList);
    } else {
        result.name = goalie->player.name;
        result.position = GoaliePositionLabel();
        MoveRecord(goalies, static_cast<size_t>(goalie - goalies.begin()), target, toSquad, &GoalieList);
    }
    result.moved = true;
    return result;
}

void StripLeadership(FranchiseRoster& roster, uint64_t key) {
    if (key == 0) return;
    TeamLeadership& l = roster.leadership;
    if (l.captain == key) {
        l.captain = 0;
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (l.alternates[i] != key) continue;
        for (int j = i; j < 3; ++j) l.alternates[j] = l.alternates[j + 1];
        l.alternates[3] = 0;
        return;
    }
}

bool TransferPlayer(Franchise& f, uint64_t key, const std::string& from, Squad fromSquad, const std::string& to,
                    Squad toSquad, TransactionType type, int32_t seasonYear, int32_t day) {
    if (from == to) return false;
    if (type != TransactionType::Trade && LowerLeagueRosterAtCeiling(f, to)) return false;

    int32_t contractType = static_cast<int32_t>(ContractType::Standard);
    int32_t firstSeason = 0;
    int32_t games = 0;
    if (const FranchiseRoster* source = RosterForClub(f, from)) {
        bool found = false;
        for (Squad squad : kSquadOrder) {
            for (const auto& p : SkatersOf(*source, squad))
                if (!found && p.player.key == key) {
                    contractType = p.contract.type;
                    firstSeason = p.contract.firstSeason;
                    games = ProfessionalGames(p);
                    found = true;
                }
        }
        for (Squad squad : kSquadOrder) {
            for (const auto& g : GoaliesOf(*source, squad))
                if (!found && g.player.key == key) {
                    contractType = g.contract.type;
                    firstSeason = g.contract.firstSeason;
                    games = ProfessionalGames(g);
                    found = true;
                }
        }
    }

    if (IsAmateurLeague(LeagueForTeam(to))) {
        if (games > 0) return false;
        const std::string fromLeague = LeagueForTeam(from);
        const bool proFrom = LeagueIsTop(fromLeague) || StartsWith(fromLeague, "FARM_LEAGUE");
        if (proFrom && contractType != static_cast<int32_t>(ContractType::RightsOnly) && firstSeason > 0 &&
            firstSeason < SeasonYear(f))
            return false;
        if (ProSeasonIndex(f).count(key) > 0) return false;
    }

    const SquadMove move = MovePlayerBetweenSquads(f, key, from, fromSquad, to, toSquad);
    if (!move.moved) return false;

    Transaction t;
    t.seasonYear = seasonYear;
    t.day = day;
    t.playerKey = key;
    t.playerName = move.name;
    t.position = move.position;
    t.fromClub = from;
    t.toClub = to;
    t.type = type;
    f.transactions.push_back(std::move(t));

    if (FranchiseRoster* source = RosterForClub(f, from)) StripLeadership(*source, key);
    return true;
}

void TransferRights(Franchise& f, uint64_t key, const std::string& club) {
    if (club.empty()) return;
    for (auto& right : f.draftRights)
        if (right.playerKey == key) {
            right.holder = club;
            return;
        }
    f.draftRights.push_back(DraftRight{key, club, 0, 0, 0});
}

std::string RightsHolder(const Franchise& f, uint64_t key) {
    const DraftRight* right = FirstRight(f, key);
    return right ? right->holder : std::string();
}

bool ClubMayTake(const Franchise& f, const AffiliationMap& affiliations, const std::string& club, uint64_t key) {
    const std::string holder = RightsHolder(f, key);
    if (holder.empty()) return true;
    const std::string org = OrgClubFor(affiliations, holder, LeagueForTeam(club));
    return org.empty() || org == club;
}

bool ClubOwnsPlayer(const Franchise& f, const std::string& club, uint64_t key) {
    if (OnLoan(f, key)) return false;
    if (!StartsWith(LeagueForTeam(club), "FARM_LEAGUE")) return true;
    const DraftRight* right = FirstRight(f, key);
    if (right && !right->holder.empty() && right->holder != club && LeagueIsTop(LeagueForTeam(right->holder)))
        return false;
    return true;
}

int OrganisationCount(const FranchiseRoster& r) {
    int n = 0;
    for (const auto& p : r.mainSkaters) n += IsHealthy(p.injury) ? 1 : 0;
    for (const auto& p : r.scratchedSkaters) n += IsHealthy(p.injury) ? 1 : 0;
    for (const auto& g : r.mainGoalies) n += IsHealthy(g.injury) ? 1 : 0;
    return n;
}

int OpenSeats(const FranchiseRoster& r) {
    int forwards = 0, defence = 0, goalies = 0;
    for (const auto& p : r.mainSkaters) {
        if (!IsHealthy(p.injury)) continue;
        (IsDefenceman(p) ? defence : forwards) += 1;
    }
    for (const auto& g : r.mainGoalies) goalies += IsHealthy(g.injury) ? 1 : 0;
    return std::max(0, 12 - forwards) + std::max(0, 6 - defence) + std::max(0, 2 - goalies);
}

std::pair<int, int> RepairDuplicateNumbers(FranchiseRoster& roster) {
    std::multiset<int64_t> taken;
    int renumbered = 0, sharing = 0;
    auto repair = [&](int32_t& number) {
        const int64_t n = number;
        if (taken.count(n) > 0) {
            const int64_t start = ((n - 2) % 96 + 96) % 96;
            int64_t chosen = start + 2;
            for (int k = 0; k < 96; ++k) {
                const int64_t candidate = (start + k) % 96 + 2;
                if (taken.count(candidate) == 0) {
                    chosen = candidate;
                    break;
                }
            }
            if (chosen == n) {
                ++sharing;
            } else {
                number = static_cast<int32_t>(chosen);
                ++renumbered;
            }
        }
        taken.insert(number);
    };
    for (auto& p : roster.mainSkaters) repair(p.player.jersey);
    for (auto& p : roster.scratchedSkaters) repair(p.player.jersey);
    for (auto& g : roster.mainGoalies) repair(g.player.jersey);
    for (auto& g : roster.scratchedGoalies) repair(g.player.jersey);
    return {renumbered, sharing};
}

namespace {

// The first record with the key in search order, as (skater, goalie) pointers.
std::pair<const FranchisePlayer*, const FranchiseGoalie*> FirstOnRoster(const FranchiseRoster& r, uint64_t key) {
    for (Squad squad : kSquadOrder)
        for (const auto& p : SkatersOf(r, squad))
            if (p.player.key == key) return {&p, nullptr};
    for (Squad squad : kSquadOrder)
        for (const auto& g : GoaliesOf(r, squad))
            if (g.player.key == key) return {nullptr, &g};
    return {nullptr, nullptr};
}

// Visits the user's roster, the world rosters by id, then the pool.
template <typename Visit>
bool AnyRoster(const Franchise& f, Visit&& visit) {
    if (visit(f.roster)) return true;
    for (const auto& [id, roster] : f.clubRosters)
        if (visit(roster)) return true;
    return visit(f.freeAgentPool);
}

}  // namespace

std::string PlayerNameForKey(const Franchise& f, uint64_t key) {
    if (key == 0) return {};
    std::string name;
    AnyRoster(f, [&](const FranchiseRoster& r) {
        const auto [p, g] = FirstOnRoster(r, key);
        if (p) name = p->player.name;
        if (g) name = g->player.name;
        return p || g;
    });
    return name;
}

std::string PlayerNameOnRoster(const FranchiseRoster& r, uint64_t key) {
    for (const auto* list : {&r.mainSkaters, &r.scratchedSkaters})
        for (const auto& p : *list)
            if (p.player.key == key) return p.player.name;
    for (const auto* list : {&r.mainGoalies, &r.scratchedGoalies})
        for (const auto& g : *list)
            if (g.player.key == key) return g.player.name;
    return {};
}

uint64_t FranchisePlayerKey(const FranchiseRoster& r) {
    int best = -1;
    uint64_t key = 0;
    for (const auto& p : r.mainSkaters) {
        if (!IsHealthy(p.injury)) continue;
        const int rating = SkaterOverallOf(p);
        if (rating > best) {
            best = rating;
            key = p.player.key;
        }
    }
    for (const auto& g : r.mainGoalies) {
        if (!IsHealthy(g.injury)) continue;
        const int rating = GoalieOverallOf(g);
        if (rating > best) {
            best = rating;
            key = g.player.key;
        }
    }
    return key;
}

bool PlayerInjuredOrLoaned(const Franchise& f, uint64_t key) {
    if (OnLoan(f, key)) return true;
    return AnyRoster(f, [&](const FranchiseRoster& r) {
        const auto [p, g] = FirstOnRoster(r, key);
        return (p && p->injury.daysLeft > 0) || (g && g->injury.daysLeft > 0);
    });
}
