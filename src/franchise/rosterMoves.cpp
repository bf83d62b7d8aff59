// Roster-move primitives: moving players, rights, ownership and counts.
#include "franchise/rosterMoves.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/jerseyNumbers.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

namespace {

// Changes and questions the rosters, draft rights, loans and transaction log that Franchise holds,
// finding a player by his key. A transfer passes the gates in TransferPlayer, then
// MovePlayerBetweenSquads finds the record and MoveRecord carries it over; only a completed move
// reaches the log and the leadership places. TransferAllowed repeats those gates without moving
// anybody, so a rule added to one belongs in the other too. The head, seat and rating functions
// read a single roster and skip injured players.
bool IsAmateurLeague(const std::string& league) { return IsJuniorLeague(league) || IsCollegeLeague(league); }

bool OnLoan(const Franchise& f, uint64_t key) {
    return std::any_of(f.loans.begin(), f.loans.end(), [&](const Loan& l) { return l.playerKey == key; });
}

// Moves one record of a list to the target roster (or out of the world).
template <typename Entry>
void MoveRecord(std::vector<Entry>& source, size_t index, FranchiseRoster* target, Squad toSquad,
                std::vector<Entry>& (*listOf)(FranchiseRoster&, Squad)) {
    // The record is held by value before the erase, because the target list may be this same
    // vector when a player moves within his club.
    Entry record = std::move(source[index]);
    source.erase(source.begin() + static_cast<std::ptrdiff_t>(index));
    // With no target the record dies here, which is how a player leaves the world.
    if (!target) return;
    // A farm record keeps its number as it is; only the main and scratched lists share the
    // free-number rule below.
    if (toSquad == Squad::Farm) {
        listOf(*target, Squad::Farm).push_back(std::move(record));
        return;
    }
    const Squad squad = toSquad == Squad::Scratched ? Squad::Scratched : Squad::Main;
    // The record is already off its old list, so on a move within one club the player does not
    // stand in the way of his own number.
    record.player.jersey = AssignFreeNumber(*target, record.player.jersey);
    listOf(*target, squad).push_back(std::move(record));
}

// Plain functions with one exact signature, so that MoveRecord can be handed their address as its
// list picker.
std::vector<FranchisePlayer>& SkaterList(FranchiseRoster& r, Squad s) { return SkatersOf(r, s); }
std::vector<FranchiseGoalie>& GoalieList(FranchiseRoster& r, Squad s) { return GoaliesOf(r, s); }

}  // namespace

// Checks come first and the record moves last, so an early return leaves every roster untouched. A
// move to the list he is already on puts him at its end.
SquadMove MovePlayerBetweenSquads(Franchise& f, uint64_t key, const std::string& from, Squad fromSquad,
                                  const std::string& to, Squad toSquad) {
    SquadMove result;
    FranchiseRoster* source = RosterForClub(f, from);
    if (!source) return result;
    auto& skaters = SkatersOf(*source, fromSquad);
    auto& goalies = GoaliesOf(*source, fromSquad);
    auto skater = std::find_if(skaters.begin(), skaters.end(), [&](const auto& p) { return p.player.key == key; });
    auto goalie = goalies.end();
    // Goalies are searched only when no skater matched, so at most one of the two iterators points
    // at a record, and later code tests the skater first.
    if (skater == skaters.end())
        goalie = std::find_if(goalies.begin(), goalies.end(), [&](const auto& g) { return g.player.key == key; });
    if (skater == skaters.end() && goalie == goalies.end()) return result;

    const Injury& injury = skater != skaters.end() ? skater->injury : goalie->injury;
    // Any value other than Scratched or Farm counts as the main squad, as in MoveRecord.
    const bool mainFrom = fromSquad != Squad::Scratched && fromSquad != Squad::Farm;
    // One day left is enough to block him: with daysLeft 1 he may go from main to scratched at his
    // own club, but not to the farm or to another club. At 0 the test does not apply.
    if (injury.daysLeft >= 1 && !(from == to && mainFrom && toSquad == Squad::Scratched)) return result;

    // The name and label describe the player even when no target roster exists.
    if (skater != skaters.end()) {
        result.name = skater->player.name;
        result.position.append(SkaterPositionLabel(skater->player.role));
    } else {
        result.name = goalie->player.name;
        result.position.append(GoaliePositionLabel());
    }
    FranchiseRoster* target = nullptr;
    if (!to.empty()) {
        target = RosterForClub(f, to);
        // The result here has a name and position but moved is still false, so callers must test
        // moved and not the name.
        if (!target) return result;
    }
    if (skater != skaters.end())
        MoveRecord(skaters, static_cast<size_t>(skater - skaters.begin()), target, toSquad, &SkaterList);
    else
        MoveRecord(goalies, static_cast<size_t>(goalie - goalies.begin()), target, toSquad, &GoalieList);
    result.moved = true;
    return result;
}

// Looks at the captain first and stops at the first match. With alternates 5, 7, 9, 0, removing 7
// copies 9 and 0 one place forward and clears the last, giving 5, 9, 0, 0.
void StripLeadership(FranchiseRoster& roster, uint64_t key) {
    // Zero marks an empty place, so it must not be searched for as if it were a player.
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

namespace {

// The junior and college rules of a move into an amateur league: a player
// with professional games, a running professional deal begun before this
// season or a professional season behind him may not go there.
bool AmateurLeagueRefuses(const Franchise& f, uint64_t key, const std::string& from, const std::string& to) {
    if (!IsAmateurLeague(LeagueForTeam(to))) return false;
    int32_t contractType = static_cast<int32_t>(ContractType::Standard);
    int32_t firstSeason = 0;
    int32_t games = 0;
    // A player not found at the source keeps the defaults above, so the games and contract tests
    // pass him and only HasProfessionalSeason decides.
    if (const FranchiseRoster* source = RosterForClub(f, from)) {
        ForEachEntry(*source, [&](const auto& entry) {
            if (entry.player.key != key) return false;
            contractType = entry.contract.type;
            firstSeason = entry.contract.firstSeason;
            games = ProfessionalGames(entry);
            return true;
        });
    }
    if (games > 0) return true;
    const bool proFrom = LeagueIsProfessional(LeagueForTeam(from));
    // In season 2025 a deal with firstSeason 2024 refuses the move, while one that begins in 2025
    // does not. A firstSeason of 0 means no start is known and never refuses here.
    if (proFrom && contractType != static_cast<int32_t>(ContractType::RightsOnly) && firstSeason > 0 &&
        firstSeason < SeasonYear(f))
        return true;
    return HasProfessionalSeason(f, key);
}

// Returns a pointer into the list, valid only until the list changes, or null when the key is
// absent.
template <class List>
const typename List::value_type* EntryIn(const List& list, uint64_t key) {
    for (const auto& e : list)
        if (e.player.key == key) return &e;
    return nullptr;
}

}  // namespace

bool TransferAllowed(const Franchise& f, uint64_t key, const std::string& from, Squad fromSquad,
                     const std::string& to, TransactionType type) {
    if (from == to) return false;
    // Trades skip the ceiling, as they do in TransferPlayer.
    if (type != TransactionType::Trade && LowerLeagueRosterAtCeiling(f, to)) return false;
    if (AmateurLeagueRefuses(f, key, from, to)) return false;
    const FranchiseRoster* source = RosterForClub(f, from);
    if (source == nullptr || (!to.empty() && RosterForClub(f, to) == nullptr)) return false;
    // As MovePlayerBetweenSquads finds him: in the squad's skaters, then its goalies.
    int32_t injuryDays = 0;
    if (const auto* p = EntryIn(SkatersOf(*source, fromSquad), key))
        injuryDays = p->injury.daysLeft;
    else if (const auto* g = EntryIn(GoaliesOf(*source, fromSquad), key))
        injuryDays = g->injury.daysLeft;
    else
        return false;
    // Since from and to differ here, the exception for an injured player going from main to
    // scratched cannot apply, and the day count alone settles it.
    return injuryDays < 1;
}

// The three gates run before anything is touched. MovePlayerBetweenSquads can still refuse, for an
// injury, an unknown club or a player not in that squad, and then nothing is logged.
bool TransferPlayer(Franchise& f, uint64_t key, const std::string& from, Squad fromSquad, const std::string& to,
                    Squad toSquad, TransactionType type, int32_t seasonYear, int32_t day) {
    if (from == to) return false;
    if (type != TransactionType::Trade && LowerLeagueRosterAtCeiling(f, to)) return false;
    if (AmateurLeagueRefuses(f, key, from, to)) return false;

    const SquadMove move = MovePlayerBetweenSquads(f, key, from, fromSquad, to, toSquad);
    if (!move.moved) return false;

    Transaction t;
    t.seasonYear = seasonYear;
    t.day = day;
    t.playerKey = key;
    // Taken from the move's result, because after a move out of the world there is no record left
    // to read the name from.
    t.playerName = move.name;
    t.position = move.position;
    t.fromClub = from;
    t.toClub = to;
    t.type = type;
    f.transactions.push_back(std::move(t));

    // Done only after a successful move, so a refused transfer costs a captain nothing.
    if (FranchiseRoster* source = RosterForClub(f, from)) StripLeadership(*source, key);
    return true;
}

// Rewrites the holder of the first right with this key, or appends a new right when there is none,
// so repeated calls do not pile up entries.
void TransferRights(Franchise& f, uint64_t key, const std::string& club) {
    if (club.empty()) return;
    const size_t at = FirstRightAt(f, key);
    if (at < f.draftRights.size()) {
        f.draftRights[at].holder = club;
        return;
    }
    f.draftRights.push_back(DraftRight{key, club, 0, 0, 0});
    // Must follow the push_back, when the new right is already the last entry.
    NoteRightAppended(f);
}

std::string RightsHolder(const Franchise& f, uint64_t key) {
    const DraftRight* right = FirstRightOf(f, key);
    return right ? right->holder : std::string();
}

bool ClubMayTake(const Franchise& f, const AffiliationMap& affiliations, const std::string& club, uint64_t key) {
    const std::string holder = RightsHolder(f, key);
    // Covers both a player without a right and a right whose holder is blank.
    if (holder.empty()) return true;
    const std::string org = OrgClubFor(affiliations, holder, LeagueForTeam(club));
    return org.empty() || org == club;
}

// The loan test comes first and holds for every league. Outside a farm league the club then owns
// the player without a look at the rights.
bool ClubOwnsPlayer(const Franchise& f, const std::string& club, uint64_t key) {
    if (OnLoan(f, key)) return false;
    if (!LeagueOf(LeagueForTeam(club)).Farm()) return true;
    const DraftRight* right = FirstRightOf(f, key);
    if (right && !right->holder.empty() && right->holder != club && LeagueIsTop(LeagueForTeam(right->holder)))
        return false;
    return true;
}

// Scratched goalies and both farm lists stay out of the count. With 20 main skaters of whom 2 are
// injured, 3 healthy scratches and 2 healthy goalies it is 18 + 3 + 2 = 23.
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
    // Each group is floored at zero by itself, so a surplus in one cannot hide a gap in another:
    // 14 forwards, 5 defencemen and 1 goalie leave 0 + 1 + 1 = 2 seats, where a plain sum would
    // give 0.
    return std::max(0, 12 - forwards) + std::max(0, 6 - defence) + std::max(0, 2 - goalies);
}

namespace {

// The numbers worn so far: the cycle 2..97 that repairs draw from in a table
// (with a count, so a full cycle is known at once), any other in a set. Each
// question is then answered in constant time, whatever the club's size.
class WornNumbers {
public:
    bool Has(int64_t n) const { return InCycle(n) ? cycle_[static_cast<size_t>(n - 2)] : others_.count(n) > 0; }
    void Add(int64_t n) {
        if (!InCycle(n)) {
            // Numbers outside the cycle are remembered but never counted, since CycleFull concerns
            // the cycle alone.
            others_.insert(n);
        } else if (!cycle_[static_cast<size_t>(n - 2)]) {
            cycle_[static_cast<size_t>(n - 2)] = true;
            // Counted only when the number is new; counting a second wearer would make CycleFull
            // true too early.
            ++inCycle_;
        }
    }
    // 2 to 97 inclusive is 96 numbers, stored at indexes 0 to 95; the range, the array size and
    // this value must change together.
    bool CycleFull() const { return inCycle_ == 96; }

private:
    static bool InCycle(int64_t n) { return n >= 2 && n <= 97; }

    std::array<bool, 96> cycle_{};
    int inCycle_ = 0;
    std::unordered_set<int64_t> others_;  // only asked, never walked
};

}  // namespace

// The first wearer met keeps his number, so the order of the four loops at the end is the order of
// priority: main skaters, scratched skaters, main goalies, scratched goalies. Farm players are
// neither read nor changed.
std::pair<int, int> RepairDuplicateNumbers(FranchiseRoster& roster) {
    WornNumbers worn;
    int renumbered = 0, sharing = 0;
    auto repair = [&](int32_t& number) {
        if (worn.Has(number)) {
            // With every number of the cycle worn the probe would end on its
            // first candidate; that is known without walking the cycle.
            const int chosen = worn.CycleFull() ? FirstCycleNumber(number)
                                                : ProbeFreeNumber(number, [&](int n) { return worn.Has(n); });
            // Getting his own number back means the search offered nothing else, so he keeps it
            // and is counted as sharing.
            if (chosen == number) {
                ++sharing;
            } else {
                number = chosen;
                ++renumbered;
            }
        }
        // The parameter is a reference to the jersey, so this records the number after any change
        // and later players avoid it.
        worn.Add(number);
    };
    for (auto& p : roster.mainSkaters) repair(p.player.jersey);
    for (auto& p : roster.scratchedSkaters) repair(p.player.jersey);
    for (auto& g : roster.mainGoalies) repair(g.player.jersey);
    for (auto& g : roster.scratchedGoalies) repair(g.player.jersey);
    return {renumbered, sharing};
}

namespace {

// Visits the user's roster, the world rosters by id, then the pool.
template <typename Visit>
bool AnyRoster(const Franchise& f, Visit&& visit) {
    // A visitor that returns true ends the search, and the pool is asked only when no club's
    // roster did so.
    if (ForEachRoster(f, [&](const std::string&, const FranchiseRoster& r) { return visit(r); })) return true;
    return visit(f.freeAgentPool);
}

}  // namespace

// The first match wins in the order of AnyRoster; an unknown key gives an empty name.
std::string PlayerNameForKey(const Franchise& f, uint64_t key) {
    if (key == 0) return {};
    std::string name;
    AnyRoster(f, [&](const FranchiseRoster& r) {
        return ForEachEntry(r, [&](const auto& entry) {
            if (entry.player.key != key) return false;
            name = entry.player.name;
            return true;
        });
    });
    return name;
}

std::string PlayerNameOnRoster(const FranchiseRoster& r, uint64_t key) {
    std::string name;
    ForEachEntry(r, [&](const auto& entry, Squad squad) {
        // A farm entry is passed over and the walk goes on, so a player found only on the farm
        // gives an empty name.
        if (squad == Squad::Farm || entry.player.key != key) return false;
        name = entry.player.name;
        return true;
    });
    return name;
}

uint64_t FranchisePlayerKey(const FranchiseRoster& r) {
    // Starting below zero lets a player rated 0 still be chosen.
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
        // The strict comparison gives ties to the earlier player: skaters at 88 and 88 and a
        // goalie at 88 yield the first skater.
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
        bool injured = false;
        ForEachEntry(r, [&](const auto& entry) {
            if (entry.player.key != key) return false;
            injured = entry.injury.daysLeft > 0;
            return true;
        });
        // Only the first entry on each roster is judged; if it is healthy, the search goes on to
        // the next roster and finally the pool.
        return injured;
    });
}
