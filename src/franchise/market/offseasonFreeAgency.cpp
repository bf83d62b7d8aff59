// Off-season free agency: league choice, club choice, signings and offer sheets.
#include "franchise/market/offseasonFreeAgency.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "franchise/affiliations.h"
#include "franchise/development/draftedKeys.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/franchiseLog.h"
#include "franchise/market/contractOffer.h"
#include "franchise/market/freeAgentPool.h"
#include "franchise/market/gmArchetype.h"
#include "franchise/market/marketSalary.h"
#include "franchise/market/restrictedFreeAgents.h"
#include "franchise/market/signing.h"
#include "franchise/market/tradeExecution.h"
#include "franchise/rosterLookups.h"
#include "league/defaultTeams.h"
#include "league/generatorHash.h"
#include "league/leagueRules.h"

namespace {

bool IsJunior(const std::string& league) { return IsJuniorLeague(league); }

// A club of a league's list and its world roster, found once: no club
// leaves the world during a call, so the roster stays where it was; one
// that had none is asked again.
struct ListedClub {
    std::string id;
    const FranchiseRoster* roster = nullptr;
};

// A club that would take the player: its roster as RosterForClub finds it,
// and its league's code as LeagueForTeam gives it.
struct TakingClub {
    std::string id;
    const FranchiseRoster* roster = nullptr;
    const std::string* league = nullptr;
};

// A league of the ladder, its row and the world clubs that play in it,
// looked up once per call: the row follows from the code alone.
struct LadderStep {
    const std::string* league = nullptr;
    const LeagueRow* row = nullptr;
    const std::vector<ListedClub>* listed = nullptr;  // null when no world club plays there
    bool userClubPlays = false;                       // the user's club is one of the league's
};

// Keys asked for again and again while none is added: sorted once and
// searched by halves, which beats a tree's walk of scattered nodes.
class KeyList {
public:
    KeyList() = default;
    explicit KeyList(std::vector<uint64_t> sorted) : keys_(std::move(sorted)) {}
    void Add(uint64_t key) { keys_.push_back(key); }
    void Seal() {
        std::sort(keys_.begin(), keys_.end());
        keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
    }
    bool Has(uint64_t key) const { return std::binary_search(keys_.begin(), keys_.end(), key); }

private:
    std::vector<uint64_t> keys_;
};

// What one call looks up again and again, gathered once.
struct Market {
    std::map<std::string, std::vector<ListedClub>> clubsByLeague;
    std::vector<LadderStep> ladder;
    KeyList drafted;
    std::unordered_map<uint64_t, std::string> holder;  // first rights record
    KeyList draftedRight;                             // some rights record has a draft year above 0
    KeyList graduated;
    std::map<uint64_t, const FreeAgentTarget*> targets;  // first target of a key
    ProSeasonIndex proSeasons;
};

// What the market asks of a candidate for every offer, small enough that the
// candidates are sorted and walked by value.
struct Facts {
    uint64_t key = 0;
    bool goalie = false;
    bool defence = false;
    int32_t age = 0;
    int32_t overall = 0;
    int32_t proGames = 0;
    int32_t nationality = 0;
    bool healthy = true;
    bool pool = false;  // he stood in the pool (no club)
    PlayerPreference preference = 0;
    uint32_t at = 0;  // his entry in the market's list of candidates
};

Facts FactsOf(const FreeAgentCandidateRef& c) {
    Facts x;
    x.goalie = c.goalie != nullptr;
    auto read = [&](const auto& e) {
        x.key = e.player.key;
        x.age = e.player.age;
        x.overall = OverallOf(e);
        x.proGames = ProfessionalGames(e);
        x.nationality = static_cast<int32_t>(e.player.nationality);
        x.healthy = IsHealthy(e.injury);
        x.preference = e.preference;
    };
    if (c.goalie) {
        read(*c.goalie);
    } else {
        read(*c.skater);
        x.defence = IsDefenceman(*c.skater);
    }
    return x;
}

// The rest of a market entry, asked only for a signing or an offer sheet:
// his name and position when the market opened, where he stood then, and
// for a pool player his record in the pool.
struct Candidate {
    std::string name;
    std::string position;
    std::string club;  // "" for the pool
    Squad squad = Squad::Main;
    const FranchisePlayer* skater = nullptr;  // a pool skater's record
    const FranchiseGoalie* goalie = nullptr;  // a pool goalie's record
};

int32_t UserMax(const Market& m, uint64_t key) {
    auto it = m.targets.find(key);
    return it == m.targets.end() ? 0 : it->second->maxSalary;
}

bool MainHasRoom(const FranchiseRoster& r, bool goalie) {
    return goalie ? r.mainGoalies.size() < 2 : r.mainSkaters.size() < 18;
}

// What the player's rights say for every league he is offered to.
struct HolderFacts {
    const std::string* holder = nullptr;  // the first rights record's club; null when none
    bool farm = false;                    // that club plays in a farm league of tier 1 or 2
    bool draftedRight = false;            // some rights record has a draft year above 0
};

HolderFacts HolderFactsOf(const Market& m, uint64_t key) {
    HolderFacts h;
    auto it = m.holder.find(key);
    if (it != m.holder.end() && !it->second.empty()) h.holder = &it->second;
    const LeagueRow& row = LeagueOf(h.holder ? LeagueForTeam(*h.holder) : std::string());
    h.farm = row.IsFarmTier(1) || row.IsFarmTier(2);
    h.draftedRight = m.draftedRight.Has(key);
    return h;
}

// The clubs of the step's league that would take the player.
std::vector<TakingClub> ClubsThatTake(const Franchise& f, const AffiliationMap& aff, const Market& m, const Facts& x,
                                      const LadderStep& step, const HolderFacts& rights) {
    std::vector<TakingClub> clubs;
    const std::string& league = *step.league;
    const LeagueRow& row = *step.row;
    if (rights.farm && row.Top()) return clubs;
    bool orgPath = false;
    if (row.Professional()) {
        if (rights.draftedRight) return clubs;
        const std::string org = rights.holder ? OrgClubFor(aff, *rights.holder, league) : std::string();
        if (!org.empty()) {
            orgPath = true;
            const FranchiseRoster* r = WorldRosterFor(f, org);
            if (r && MainHasRoom(*r, x.goalie)) clubs.push_back({org, r, &LeagueForTeam(org)});
        }
    }
    if (!orgPath) {
        if (step.listed) {
            const bool lowFarm = !x.goalie && (row.IsFarmTier(3) || row.IsFarmTier(4));
            int64_t best = 0;
            for (const ListedClub& listedClub : *step.listed) {
                const std::string& club = listedClub.id;
                const FranchiseRoster* r = listedClub.roster ? listedClub.roster : WorldRosterFor(f, club);
                if (!r) continue;
                int64_t measure = 0;
                if (lowFarm) {
                    int64_t healthy = 0;
                    for (const FranchisePlayer& p : r->mainSkaters)
                        if (IsHealthy(p.injury) && IsDefenceman(p) == x.defence) ++healthy;
                    measure = (x.defence ? 6 : 12) - healthy;
                    if (measure <= 0) continue;
                    if (!clubs.empty() && measure < best) continue;
                } else {
                    measure = static_cast<int64_t>(x.goalie ? r->mainGoalies.size() : r->mainSkaters.size());
                    if (measure >= (x.goalie ? 2 : 18)) continue;
                    if (!clubs.empty() && measure > best) continue;
                }
                if (clubs.empty() || measure != best) clubs.clear();
                best = measure;
                clubs.push_back({club, r, step.league});
            }
        }
    }
    if (step.userClubPlays && m.targets.count(x.key) && MainHasRoom(f.roster, x.goalie))
        clubs.push_back({f.playerTeam, &f.roster, step.league});
    return clubs;
}

std::vector<TakingClub> DestinationClubs(const Franchise& f, const AffiliationMap& aff, const Market& m,
                                         const Facts& x) {
    std::optional<HolderFacts> rights;  // asked at the first league that could take him
    for (const LadderStep& step : m.ladder) {
        const std::string& league = *step.league;
        const LeagueRow& row = *step.row;
        const bool amateur = row.Junior() || row.College();
        if (!row.ages.Fits(x.age)) continue;
        if (amateur && x.proGames > 0) continue;
        if (row.Euro() && !(x.nationality > 1 || x.age >= 20)) continue;
        if (row.Professional() && x.age < 20 && !m.drafted.Has(x.key) && !row.IsFarmTier(3) && !row.IsFarmTier(4))
            continue;
        if (row.College()) {
            if (m.graduated.Has(x.key)) continue;
            auto seasons = f.collegeSeasons.find(x.key);
            if (seasons != f.collegeSeasons.end() && seasons->second > 3) continue;
        }
        if (amateur && ProBarsAmateurLeague(league, x.key, x.proGames, m.proSeasons)) continue;
        if (x.overall < (x.goalie ? row.goalies : row.skaters).floor) continue;
        if (!rights) rights = HolderFactsOf(m, x.key);
        std::vector<TakingClub> clubs = ClubsThatTake(f, aff, m, x, step, *rights);
        if (!clubs.empty()) return clubs;
    }
    return {};
}

// Cap payrolls asked again and again while the market runs, kept until a
// signing changes them: a club's own moves change its payroll; a move to or
// from a farm club also changes the buried pay of the top clubs. The buried
// pay comes from figures the market keeps true after every signing.
class PayrollCache {
public:
    PayrollCache(const Franchise& f, const BuriedMinors& buried) : f_(f), buried_(buried) {}

    int64_t For(const std::string& club, const FranchiseRoster& roster) {
        auto it = payroll_.find(club);
        if (it != payroll_.end()) return it->second;
        return payroll_.emplace(club, CapPayrollWithRoster(f_, club, roster, buried_)).first->second;
    }
    void Moved(const std::string& from, const std::string& to) {
        payroll_.erase(from);
        payroll_.erase(to);
        if (!LeagueOf(LeagueForTeam(from)).Farm() && !LeagueOf(LeagueForTeam(to)).Farm()) return;
        for (auto it = payroll_.begin(); it != payroll_.end();)
            it = LeagueIsTop(LeagueForTeam(it->first)) ? payroll_.erase(it) : std::next(it);
    }

private:
    const Franchise& f_;
    const BuriedMinors& buried_;
    std::map<std::string, int64_t> payroll_;
};

// The clubs of a league's table, best first, ranked once per league: no
// result is recorded while the market runs, so every choice of one call
// reads the same table.
class TableOrders {
public:
    explicit TableOrders(const Franchise& f) : f_(f) {}

    const std::vector<std::string>& For(const std::string& league) {
        auto it = orders_.find(league);
        if (it != orders_.end()) return it->second;
        std::vector<std::string> clubs;
        for (StandingsRow& row : StandingsForLeague(f_, league).Sorted()) clubs.push_back(std::move(row.club));
        return orders_.emplace(league, std::move(clubs)).first->second;
    }

private:
    const Franchise& f_;
    std::unordered_map<std::string, std::vector<std::string>> orders_;
};

std::string ChooseClub(const Franchise& f, const Market& m, const Facts& x, const std::vector<TakingClub>& clubs,
                       CapSwitch capSwitch, PayrollCache& payrolls, TableOrders& tables) {
    if (clubs.empty()) return "";
    if (clubs.size() == 1) return clubs.front().id;
    const std::string& league = *clubs.front().league;
    const LeagueFinances finances = LeagueFinancesFor(f, league);
    const std::vector<std::string>& table = tables.For(league);
    const size_t n = table.size();
    auto placeOf = [&](const std::string& club) -> std::pair<bool, size_t> {
        for (size_t i = 0; i < n; ++i)
            if (table[i] == club) return {true, i};
        return {false, n / 2};
    };
    const uint32_t k = static_cast<uint32_t>(x.key);
    const uint32_t t = k * 1664525u + 1013904223u;
    const uint32_t r = (t * 1664525u + 1013904223u) % 1000u;
    int32_t years = 0;
    if (x.age < 24)
        years = static_cast<int32_t>(t % 3 + 1);
    else if (x.age <= 29)
        years = static_cast<int32_t>(x.overall > 84 ? t % 3 + 5 : t % 4 + 3);
    else
        years = static_cast<int32_t>(t % 2 + 1);
    const int64_t marketBase = std::max<int64_t>(700, 250 * (int64_t{x.overall} - 60) + 700);
    const int64_t M = ScaledAmount(marketBase, finances.salaryScale);
    // marketBase x scale >= 100 exactly when the scaled market is at least 1.
    const double D = M >= 1 ? static_cast<double>(M) : 1.0;

    std::string best;
    double bestScore = 0.0;
    for (const TakingClub& taking : clubs) {
        const std::string& club = taking.id;
        const FranchiseRoster* roster = taking.roster;
        const bool capOn = capSwitch != CapSwitch::Off &&
                           (*taking.league == league ? finances.capEnabled
                                                     : LeagueFinancesFor(f, *taking.league).capEnabled);
        const bool capped = capOn && roster;
        const int64_t room = capped ? finances.capCeiling - payrolls.For(club, *roster) : 0;
        GmArchetype archetype = GmArchetype::Developing;
        const auto [inTable, place] = placeOf(club);
        if (((gen::Fnv1a32(club) ^ t) & 7u) == 0)
            archetype = GmArchetype::Aggressive;
        else if (n > 0)
            archetype = place < n / 3 ? GmArchetype::GoingForIt
                        : place < 2 * n / 3 ? GmArchetype::Developing
                                            : GmArchetype::Rebuilding;
        const double H = GmOfferFactor(archetype);
        const double offered = (0.9 + 0.2 * static_cast<double>(r) / 1000.0) * H * static_cast<double>(M);
        const int64_t fOffer = static_cast<int64_t>(std::clamp(offered, -9.0e18, 9.0e18));
        FAOffer offer;
        offer.years = years;
        offer.valid = true;
        const int32_t userMax = club == f.playerTeam ? UserMax(m, x.key) : 0;
        int64_t salary = 0;
        if (userMax > 0) {
            salary = userMax;
            if (capped) {
                if (room <= 0 || room < MinContractSalaryFor(league, finances)) continue;
                salary = std::min<int64_t>(salary, room);
            }
        } else {
            if (capped && room < M) continue;
            salary = capped ? std::max<int64_t>(0, std::min(fOffer, room)) : std::max<int64_t>(0, fOffer);
            if (x.age < 24 && x.overall <= 67) {
                offer.entry = true;
                const int64_t bonus = fOffer < 640 ? 80 : fOffer / 8;
                offer.bonus = static_cast<int32_t>(std::clamp<int64_t>(std::min(bonus, salary), INT32_MIN, INT32_MAX));
            }
        }
        offer.salary = static_cast<int32_t>(std::min<int64_t>(salary, INT32_MAX));
        const double S = static_cast<double>(offer.salary) / D;
        const double Y = offer.years * 0.05;
        const double Q = !inTable ? 0.5 : n == 1 ? 1.0 : 1.0 - static_cast<double>(place) / static_cast<double>(n - 1);
        double score = S + Y + Q;
        switch (x.preference) {
            case 0: score += S; break;
            case 1: score += Y; break;
            case 2: score += 2.0 * (1.0 - Q); break;
            case 3: score += Q; break;
            default: break;
        }
        if (best.empty() || score > bestScore) {
            best = club;
            bestScore = score;
        }
    }
    return best;
}

// 0 sign now, 1 nothing now, 2 an offer sheet (filled in `sheet`).
int OfferSheetTest(const Franchise& f, const Market& m, const Facts& x, const Candidate& c,
                   const std::string& destination, int32_t year, const BuriedMinors& buried, PendingOfferSheet& sheet) {
    const std::string holder = ContestedRfaHolder(f, x.key, destination);
    if (holder.empty()) return 0;
    if (QualifiedPlayerBarredFrom(f, x.key, destination)) return 1;
    const std::string league = LeagueForTeam(destination);
    if (IsCollegeLeague(league)) return 0;
    if (IsJunior(league) && x.age < 23) return 0;
    const int32_t userMax = destination == f.playerTeam ? UserMax(m, x.key) : 0;
    const OfferedDeal deal = OfferedDealFor(f, destination, x.overall, x.age, x.key, year,
                                            StandingsForLeague(f, league), userMax, 0, 0, false, &buried);
    if (!deal.valid) return 0;
    const std::vector<int32_t> rounds = CompensationRoundsFor(deal.salary, CapCeilingFor(f, holder));
    if (rounds.empty()) return 0;
    if (destination == f.playerTeam && !m.targets.count(x.key)) return 1;
    int32_t pickYear = 0;
    for (const FuturePick& pick : f.futurePicks)
        if (pick.available && !pick.owner.empty() && pick.year > year && (pickYear == 0 || pick.year < pickYear))
            pickYear = pick.year;
    if (pickYear == 0) pickYear = year < INT32_MAX ? year + 1 : year;
    if (!OwnsRequiredPicks(f, destination, rounds, pickYear)) return 1;
    sheet = PendingOfferSheet{};
    sheet.key = x.key;
    sheet.name = c.name;
    sheet.position = c.position;
    sheet.goalie = x.goalie;
    sheet.holder = holder;
    sheet.offeringClub = destination;
    sheet.salary = deal.salary;
    sheet.years = deal.years;
    sheet.pickYear = pickYear;
    sheet.rounds = rounds;
    sheet.age = x.age;
    sheet.overall = x.overall;
    for (const TeamInfo& t : DefaultTeams())
        if (t.TeamID == destination) {
            sheet.offeringClubName = t.Abbr;
            break;
        }
    return 2;
}

// The weakest main-squad overall of the player's group; false when the group is empty.
bool WeakestOfGroup(const FranchiseRoster& r, const PendingOfferSheet& sheet, bool defence, int& weakest) {
    bool any = false;
    if (sheet.goalie) {
        for (const FranchiseGoalie& g : r.mainGoalies)
            if (!any || GoalieOverallOf(g) < weakest) {
                weakest = GoalieOverallOf(g);
                any = true;
            }
        return any;
    }
    for (const FranchisePlayer& p : r.mainSkaters)
        if (IsDefenceman(p) == defence && (!any || SkaterOverallOf(p) < weakest)) {
            weakest = SkaterOverallOf(p);
            any = true;
        }
    return any;
}

int SettleSheet(Franchise& f, const PendingOfferSheet& sheet, int32_t year, int32_t day, CapSwitch capSwitch) {
    if (sheet.holder == f.playerTeam) {
        f.offerSheets.push_back(sheet);
        return 0;
    }
    const FranchiseRoster* holderRoster = RosterForClub(f, sheet.holder);
    const bool bothRosters = holderRoster && RosterForClub(f, sheet.offeringClub);
    bool letGo = !holderRoster;
    if (!letGo && CapEnabledForClub(f, sheet.holder, capSwitch) &&
        CapCeilingFor(f, sheet.holder) < CapPayrollWithRoster(f, sheet.holder, *holderRoster) + sheet.salary)
        letGo = true;
    if (!letGo) {
        int overall = -1;
        bool defence = false;
        for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters)
            if (p.player.key == sheet.key) {
                overall = SkaterOverallOf(p);
                defence = IsDefenceman(p);
                break;
            }
        if (overall < 0)
            for (const FranchiseGoalie& g : f.freeAgentPool.mainGoalies)
                if (g.player.key == sheet.key) {
                    overall = GoalieOverallOf(g);
                    break;
                }
        if (overall < 0) {
            letGo = true;
        } else {
            int weakest = 0;
            const bool hasGroup = WeakestOfGroup(*holderRoster, sheet, defence, weakest);
            if (!hasGroup || overall > weakest + 2) {
                return bothRosters && MatchOfferSheet(f, sheet, year, day) ? 1 : 0;
            }
            letGo = true;
        }
    }
    if (!bothRosters || !OwnsRequiredPicks(f, sheet.offeringClub, sheet.rounds, sheet.pickYear)) return 0;
    if (!ResolveOfferSheet(f, sheet, sheet.offeringClub, TransactionType::OfferSheet, year, day)) return 0;
    for (int32_t round : sheet.rounds) {
        for (FuturePick& pick : f.futurePicks) {
            if (!pick.available || pick.year != sheet.pickYear || pick.round != round ||
                pick.originalClub != sheet.offeringClub || pick.owner != sheet.offeringClub)
                continue;
            pick.owner = sheet.holder;
            if (RecordTransaction(f, sheet.key, sheet.name, sheet.position, sheet.offeringClub, sheet.holder,
                                  TransactionType::Compensation, year, day))
                f.transactions.back().notes = "R" + std::to_string(round);
            break;
        }
    }
    return 1;
}

// The kept records in market order, once the market is over: those standing
// in the pool are moved out of it (each stands there once), any other is copied.
template <class Entry>
std::vector<Entry> KeptRecords(std::vector<Entry>& pool, const std::vector<const Entry*>& kept) {
    std::vector<Entry> out;
    out.reserve(kept.size());
    const Entry* begin = pool.data();
    const Entry* end = begin + pool.size();
    for (const Entry* e : kept) {
        if (!std::less<const Entry*>()(e, begin) && std::less<const Entry*>()(e, end))
            out.push_back(std::move(pool[static_cast<size_t>(e - begin)]));
        else
            out.push_back(*e);
    }
    return out;
}

}  // namespace

int SignFreeAgents(Franchise& f, const AffiliationMap& aff, int32_t year, int32_t day,
                   const std::vector<FreeAgentTarget>& targets, CapSwitch capSwitch) {
    Market m;
    for (auto& [league, clubs] : ClubsByLeagueIn(f)) {
        std::vector<ListedClub>& listed = m.clubsByLeague[league];
        listed.reserve(clubs.size());
        for (std::string& club : clubs) {
            const FranchiseRoster* roster = WorldRosterFor(f, club);
            listed.push_back({std::move(club), roster});
        }
    }
    const std::string& userLeague = LeagueForTeam(f.playerTeam);
    for (const std::string& league : LeagueLadderFor(IsWomenLeague(f.league))) {
        auto listed = m.clubsByLeague.find(league);
        m.ladder.push_back({&league, &LeagueOf(league), listed == m.clubsByLeague.end() ? nullptr : &listed->second,
                            userLeague == league});
    }
    for (const DraftRight& r : f.draftRights) {
        m.holder.emplace(r.playerKey, r.holder);
        if (r.draftYear > 0) m.draftedRight.Add(r.playerKey);
    }
    for (const AlumniRecord& a : f.alumni)
        if (a.reason == AlumniReason::Graduated) m.graduated.Add(a.key);
    m.drafted = KeyList(DraftedKeyList(f));
    m.draftedRight.Seal();
    m.graduated.Seal();
    for (const FreeAgentTarget& t : targets) m.targets.emplace(t.key, &t);
    m.proSeasons.Update(f);

    const FreeAgentWorldIndex index = BuildFreeAgentWorldIndex(f);
    // The facts are read before anybody moves, so each entry is what a copy
    // of his record would have said. Nothing but the end of the market
    // changes the pool, so a pool player's record is read where it stands;
    // a roster's lists change as players arrive and leave.
    std::vector<Candidate> all;
    std::vector<Facts> skaters, goalies;
    size_t poolSkaters = 0, poolGoalies = 0;
    {
        const std::vector<FreeAgentCandidateRef> refs = FreeAgentCandidateRefs(f, year, true, index);
        all.resize(refs.size());
        for (size_t i = 0; i < refs.size(); ++i) {
            const FreeAgentCandidateRef& ref = refs[i];
            Candidate& c = all[i];
            Facts x = FactsOf(ref);
            x.at = static_cast<uint32_t>(i);
            c.name = ref.goalie ? ref.goalie->player.name : ref.skater->player.name;
            c.position = ref.goalie ? GoaliePositionLabel() : SkaterPositionLabel(ref.skater->player.role);
            c.club = *ref.club;
            c.squad = ref.squad;
            x.pool = c.club.empty();
            if (x.pool) {
                c.skater = ref.skater;
                c.goalie = ref.goalie;
                ++(x.goalie ? poolGoalies : poolSkaters);
            }
            (x.goalie ? goalies : skaters).push_back(x);
        }
    }
    auto byOverall = [](const Facts& a, const Facts& b) {
        if (a.overall != b.overall) return a.overall > b.overall;
        return a.key < b.key;
    };
    std::stable_sort(skaters.begin(), skaters.end(), byOverall);
    std::stable_sort(goalies.begin(), goalies.end(), byOverall);

    // The buried minor-league pay and the farm clubs' top-owned salary, kept
    // true signing by signing for the cap questions of the offers and the
    // signings; the index answers for the players not yet moved.
    BuriedMinors buried;
    buried.Track(f);
    const MarketLookups lookups{&index, &buried};
    PayrollCache payrolls(f, buried);
    TableOrders tables(f);
    // The pool players nobody signed, in market order.
    std::vector<const FranchisePlayer*> keptSkaters;
    std::vector<const FranchiseGoalie*> keptGoalies;
    keptSkaters.reserve(poolSkaters);
    keptGoalies.reserve(poolGoalies);
    std::vector<PendingOfferSheet> queue;
    int count = 0;
    for (const auto* list : {&skaters, &goalies}) {
        for (const Facts& x : *list) {
            const Candidate& c = all[x.at];
            const bool pool = x.pool;
            auto keep = [&]() {
                if (!pool) return;
                if (x.goalie)
                    keptGoalies.push_back(c.goalie);
                else
                    keptSkaters.push_back(c.skater);
            };
            if ((x.key >> 62) == 3) {
                keep();
                continue;
            }
            const std::vector<TakingClub> clubs =
                x.healthy ? DestinationClubs(f, aff, m, x) : std::vector<TakingClub>{};
            const std::string destination = ChooseClub(f, m, x, clubs, capSwitch, payrolls, tables);
            if (destination.empty()) {
                keep();
                continue;
            }
            if (!pool && LeagueForTeam(c.club) == LeagueForTeam(destination)) continue;
            PendingOfferSheet sheet;
            const int test = OfferSheetTest(f, m, x, c, destination, year, buried, sheet);
            if (test == 2) queue.push_back(std::move(sheet));
            if (test != 0) {
                keep();
                continue;
            }
            const int32_t asking = destination == f.playerTeam ? std::max(0, UserMax(m, x.key)) : 0;
            SigningResult signed_;
            if (!pool)
                signed_ = SignFreeAgentFromRoster(f, x.key, c.club, c.squad, destination, year, day, Squad::Main, false,
                                                  asking, 0, 0, lookups);
            else if (x.goalie)
                signed_ = SignGoalieTo(f, *c.goalie, destination, year, day, Squad::Main, false, asking, 0, 0, lookups);
            else
                signed_ = SignSkaterTo(f, *c.skater, destination, year, day, Squad::Main, false, asking, 0, 0, lookups);
            if (signed_.success) {
                ++count;
                buried.Moved(f, x.key, c.club, destination);
                payrolls.Moved(c.club, destination);
            } else {
                keep();
            }
        }
    }
    f.freeAgentPool.mainSkaters = KeptRecords(f.freeAgentPool.mainSkaters, keptSkaters);
    f.freeAgentPool.mainGoalies = KeptRecords(f.freeAgentPool.mainGoalies, keptGoalies);
    for (const PendingOfferSheet& sheet : queue) count += SettleSheet(f, sheet, year, day, capSwitch);
    return count;
}
