// Re-signing expiring contracts.
#include "franchise/market/resignings.h"

#include <algorithm>
#include <map>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/market/marketSalary.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterWalk.h"
#include "franchise/salaryCap.h"
#include "league/leagueRules.h"

namespace {


// Exactly one year left counts. A contract at zero years is not expiring here, and emergency
// contracts are left out at any length.
bool Expiring(const Contract& c) { return c.years == 1 && !IsEmergency(c); }
// Both limits must hold: a player of 26 with 6 seasons is young, while 27 years or a seventh
// season makes him a veteran.
bool Young(int32_t age, int32_t seasons) { return age <= 26 && seasons <= 6; }

// A player whose rights a club holds while he stands on another club's roster.
struct Stands {
    // One of the two pointers is set per record. They point into the roster vectors, so they stay
    // good only as long as no roster list gains or loses an entry; the renewals below keep to this
    // by editing contracts in place.
    FranchisePlayer* skater = nullptr;
    FranchiseGoalie* goalie = nullptr;
    bool inMinors = false;
};

// A renewal candidate. The credit is the part of his price that the caller has already taken out
// of the cap room, so Renew charges only the difference.
template <class Entry>
struct Wish {
    Entry* entry = nullptr;
    int64_t credit = 0;
};

template <class Entry>
int Overall(const Entry& e) {
    if constexpr (std::is_same_v<Entry, FranchisePlayer>)
        return SkaterOverallOf(e);
    else
        return GoalieOverallOf(e);
}

// Works through the wishes from best to worst, rewrites each contract that fits and lowers `room`
// for the caller, so a later call for the same club starts from what this one left.
template <class Entry>
int Renew(Franchise& f, const std::string& club, std::vector<Wish<Entry>>& wishes, int64_t& room, bool unlimited,
          int32_t scale, int32_t minimumOfLeague, int32_t season) {
    // Equal overalls are ordered by key, which keeps the outcome independent of the order in which
    // the candidates were collected.
    std::stable_sort(wishes.begin(), wishes.end(), [](const Wish<Entry>& x, const Wish<Entry>& y) {
        const int ox = Overall(*x.entry), oy = Overall(*y.entry);
        if (ox != oy) return ox > oy;
        return x.entry->player.key < y.entry->player.key;
    });
    int renewed = 0;
    for (Wish<Entry>& wish : wishes) {
        Entry& e = *wish.entry;
        const int64_t overall = Overall(e);
        // The price before scaling rises by 250 per point above 60 and never falls below 700:
        // overall 80 gives 250 * 20 + 700 = 5700, overall 60 or less gives 700.
        const int64_t asking = ScaledAmount(std::max<int64_t>(700, 250 * (overall - 60) + 700), scale);
        const int64_t cost = asking - wish.credit;
        // A player who does not fit is skipped rather than ending the loop, because a lower-rated
        // and cheaper one may still fit in the same room.
        if ((!unlimited && cost > room) || asking < 0) continue;
        const int32_t age = e.player.age;
        const int32_t term = age <= 29 ? 4 : age <= 32 ? 3 : 2;
        // The old contract has to be archived before the lines below overwrite it in place.
        ArchiveContract(f, e.player.key, club, e.contract);
        Contract& c = e.contract;
        WriteRenewalTerm(c, season, term);
        c.salary = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(asking, minimumOfLeague), INT32_MAX));
        c.type = static_cast<int32_t>(age > 32 ? ContractType::Veteran : ContractType::Standard);
        c.id = TakeContractId(f);
        ++renewed;
        if (!unlimited) room -= cost;
    }
    return renewed;
}

}  // namespace

// First maps who holds whose rights, then walks the rosters once to group the players who stand
// away from their rights holder. Each listed club then gets its cap room adjusted for expiring
// deals before its skaters, and after them its goalies, are renewed.
int AiResignVeterans(Franchise& f, const std::vector<std::string>& clubs, int32_t season, CapSwitch capSwitch) {
    std::map<uint64_t, std::string> rights;
    // `emplace` keeps the first right found for a key, so a later duplicate does not replace the
    // holder.
    for (const DraftRight& r : f.draftRights)
        if (!r.holder.empty()) rights.emplace(r.playerKey, r.holder);
    auto holderOf = [&](uint64_t key) -> const std::string* {
        auto it = rights.find(key);
        return it == rights.end() ? nullptr : &it->second;
    };

    std::map<std::string, std::vector<Stands>> heldElsewhere;
    ForEachRoster(
        f,
        [&](const std::string& club, FranchiseRoster& roster) {
            const bool top = LeagueIsTop(LeagueForTeam(club));
            ForEachEntry(roster, [&](auto& entry, Squad squad) {
                const std::string* holder = holderOf(entry.player.key);
                if (!holder || *holder == club) return;
                Stands s;
                if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, FranchisePlayer>)
                    s.skater = &entry;
                else
                    s.goalie = &entry;
                // A top-league club's farm squad counts as the minors, and so does every squad of
                // a club outside the top leagues. This decides below which salary of a two-way
                // contract is handed back as room.
                s.inMinors = squad == Squad::Farm || !top;
                heldElsewhere[*holder].push_back(s);
            });
        },
        UserClub::Last);

    int renewed = 0;
    for (const std::string& club : clubs) {
        if (club == f.playerTeam) continue;
        const std::string league = LeagueForTeam(club);
        if (!LeagueIsTop(league)) continue;
        FranchiseRoster* roster = RosterForClub(f, club);
        if (!roster) continue;
        const LeagueFinances finances = LeagueFinancesFor(f, league);
        const int skaterBar = BandFor(league, false).regular;
        const int goalieBar = BandFor(league, true).regular;
        int64_t room = CapRoomFor(f, club, capSwitch);
        const bool unlimited = room == kUnlimitedCapRoom;
        // The subscript creates an empty list for a club with nobody elsewhere, so the loops below
        // need no separate check.
        const std::vector<Stands>& held = heldElsewhere[club];
        const int64_t minimum = MinContractSalaryForClub(f, club);
        // Turns present room into room after the expiring deals end. Each gives back its charge,
        // but a young player reserves 120 percent of his salary: with a cap hit and salary of 2000
        // he adds 2000 and takes 2400, a net loss of 400. Unlimited room is a marker value and
        // must not be altered.
        if (!unlimited) {
            ForEachEntry(*roster, [&](const auto& e, Squad squad) {
                if (!Expiring(e.contract)) return;
                room += CapHit(e.contract, squad);
                if (Young(e.player.age, e.seasons)) room -= int64_t{e.contract.salary} * 12 / 10;
            });
            for (const Stands& s : held) {
                const Contract& c = s.skater ? s.skater->contract : s.goalie->contract;
                if (!Expiring(c)) continue;
                room += c.twoWay && s.inMinors ? c.minorSalary : c.salary;
                const int32_t age = s.skater ? s.skater->player.age : s.goalie->player.age;
                const int32_t seasons = s.skater ? s.skater->player.experienceYears : s.goalie->player.experienceYears;
                if (Young(age, seasons)) room -= int64_t{c.salary} * 12 / 10;
            }
            // Each expiring veteran on the main lists reserves one minimum salary, whether he is
            // renewed or not. Renewing him later costs only the amount above it, which is why the
            // same `minimum` is passed as his credit.
            for (const FranchisePlayer& p : roster->mainSkaters)
                if (Expiring(p.contract) && !Young(p.player.age, p.seasons)) room -= minimum;
            for (const FranchiseGoalie& g : roster->mainGoalies)
                if (Expiring(g.contract) && !Young(g.player.age, g.seasons)) room -= minimum;
        }
        auto rightsAllow = [&](uint64_t key) {
            const std::string* holder = holderOf(key);
            return !holder || *holder == club;
        };
        const int32_t leagueMinimum = MinContractSalaryFor(league, finances);

        std::vector<Wish<FranchisePlayer>> skaters;
        for (FranchisePlayer& p : roster->mainSkaters)
            if (Expiring(p.contract) && !Young(p.player.age, p.seasons) && SkaterOverallOf(p) >= skaterBar &&
                rightsAllow(p.player.key))
                skaters.push_back({&p, minimum});
        // Nothing was reserved for players held elsewhere, so their credit is 0 and the full price
        // counts. They need no rights test, since the list was grouped by holder.
        for (const Stands& s : held)
            if (s.skater && Expiring(s.skater->contract) && !Young(s.skater->player.age, s.skater->seasons) &&
                SkaterOverallOf(*s.skater) >= skaterBar)
                skaters.push_back({s.skater, 0});
        // Skaters draw on the room first; the goalies below get what is left.
        renewed += Renew(f, club, skaters, room, unlimited, finances.salaryScale, leagueMinimum, season);

        std::vector<Wish<FranchiseGoalie>> goalies;
        for (FranchiseGoalie& g : roster->mainGoalies)
            if (Expiring(g.contract) && !Young(g.player.age, g.player.experienceYears) &&
                GoalieOverallOf(g) >= goalieBar && rightsAllow(g.player.key))
                goalies.push_back({&g, minimum});
        for (const Stands& s : held)
            if (s.goalie && Expiring(s.goalie->contract) &&
                !Young(s.goalie->player.age, s.goalie->player.experienceYears) && GoalieOverallOf(*s.goalie) >= goalieBar)
                goalies.push_back({s.goalie, 0});
        renewed += Renew(f, club, goalies, room, unlimited, finances.salaryScale, leagueMinimum, season);
    }
    return renewed;
}

namespace {

// Builds the entry in a local and moves it to `out` at the end, so a contract without exactly one
// year left leaves the caller's entry as it was.
template <class Entry>
bool EntryFor(const Franchise& f, const Entry& e, const std::string& position, bool goalie, int overall,
              ExpiringEntry& out) {
    if (e.contract.years != 1) return false;
    ExpiringEntry entry;
    entry.key = e.player.key;
    entry.name = e.player.name;
    entry.position = position;
    entry.age = e.player.age;
    entry.goalie = goalie;
    // A loan takes precedence over rights: a player borrowed by the user's club gets lock 2, one
    // lent to another club gets 0, and in both cases the draft rights are not consulted.
    const auto loan = std::find_if(f.loans.begin(), f.loans.end(), [&](const Loan& l) { return l.playerKey == entry.key; });
    if (loan != f.loans.end()) {
        entry.lock = loan->borrower == f.playerTeam ? 2 : 0;
    } else if (LeagueOf(LeagueForTeam(f.playerTeam)).Farm()) {
        // The first right recorded for the key decides, even if it sets no lock.
        for (const DraftRight& r : f.draftRights) {
            if (r.playerKey != entry.key) continue;
            if (!r.holder.empty() && r.holder != f.playerTeam && LeagueIsTop(LeagueForTeam(r.holder))) entry.lock = 1;
            break;
        }
    }
    if (LeagueIsTop(f.league)) entry.status = e.player.age > 26 || e.seasons > 6 ? 2 : 1;
    entry.salary = e.contract.salary;
    entry.overall = overall;
    const int64_t scale = DefaultLeagueFinances(f.league).salaryScale;
    // The asked salary is the scaled base plus ten percent. At scale 100, overall 75 gives 250 *
    // 15 + 700 = 4450, then 4450 * 11 / 10 = 4895.
    const int64_t base = std::max<int64_t>(700, 250 * (int64_t{overall} - 60) + 700);
    entry.askedSalary = static_cast<int32_t>(std::clamp<int64_t>(base * scale / 100 * 11 / 10, INT32_MIN, INT32_MAX));
    entry.askedYears = entry.age <= 23 ? 3 : entry.age <= 29 ? 4 : 2;
    out = std::move(entry);
    return true;
}

// Only the part above 1000 is charged: 1500 costs 500, while 1000 or less costs nothing.
int32_t MinorsCharge(int64_t amount) { return amount > 1000 ? static_cast<int32_t>(std::min<int64_t>(amount - 1000, INT32_MAX)) : 0; }

}  // namespace

bool ExpiringEntryFor(const Franchise& f, const FranchisePlayer& p, ExpiringEntry& entry) {
    return EntryFor(f, p, SkaterPositionLabel(p.player.role), false, SkaterOverallOf(p), entry);
}

bool ExpiringEntryFor(const Franchise& f, const FranchiseGoalie& g, ExpiringEntry& entry) {
    return EntryFor(f, g, GoaliePositionLabel(), true, GoalieOverallOf(g), entry);
}

void ForEachOrgPlayerInTheMinors(const Franchise& f, const AffiliationMap& affiliations, const OrgMinorsVisitor& visit) {
    const std::string second = T2Affiliate(affiliations, f.playerTeam);
    std::map<uint64_t, std::string> holders;
    // The test for an empty `second` matters: without it, a user club that has no such affiliate
    // would match every right with an empty holder.
    for (const DraftRight& r : f.draftRights)
        if (r.holder == f.playerTeam || (!second.empty() && r.holder == second)) holders.emplace(r.playerKey, r.holder);
    // Calling an empty std::function throws, so a missing visitor ends the call here, as does
    // having no rights to look for.
    if (holders.empty() || !visit) return;
    ForEachWorldRoster(f, [&](const std::string& club, const FranchiseRoster& roster) {
        if (!LeagueOf(LeagueForTeam(club)).Farm()) return;
        for (Squad s : kSquadOrder)
            for (const FranchisePlayer& p : SkatersOf(roster, s)) {
                auto it = holders.find(p.player.key);
                if (it != holders.end()) visit(club, it->second, &p, nullptr);
            }
        for (Squad s : kSquadOrder)
            for (const FranchiseGoalie& g : GoaliesOf(roster, s)) {
                auto it = holders.find(g.player.key);
                if (it != holders.end()) visit(club, it->second, nullptr, &g);
            }
    });
}

// The own roster comes first with `club` left empty and `inMinors` false; farm players follow with
// both set. PresentCapCost reads `inMinors` to choose between salary and minors charge.
std::vector<ExpiringEntry> CollectExpiring(const Franchise& f, const AffiliationMap& affiliations) {
    std::vector<ExpiringEntry> out;
    const std::string& league = f.league;
    if (!LeagueIsProfessional(league) && !LeagueOf(league).Euro()) return out;
    ForEachEntry(f.roster, [&](const auto& e) {
        ExpiringEntry entry;
        if (ExpiringEntryFor(f, e, entry)) out.push_back(std::move(entry));
    });
    ForEachOrgPlayerInTheMinors(f, affiliations,
                                [&](const std::string& farm, const std::string& holder, const FranchisePlayer* skater,
                                    const FranchiseGoalie* goalie) {
                                    ExpiringEntry entry;
                                    // The visitor gets exactly one non-null pointer, so a null
                                    // skater means the goalie can be dereferenced.
                                    const bool added = skater ? ExpiringEntryFor(f, *skater, entry)
                                                              : ExpiringEntryFor(f, *goalie, entry);
                                    if (!added) return;
                                    entry.club = farm;
                                    entry.inMinors = true;
                                    if (holder == f.playerTeam) {
                                        const Contract& c = skater ? skater->contract : goalie->contract;
                                        // A two-way deal is charged by its minor salary both now
                                        // and after renewal. A one-way deal moves to the asked
                                        // salary: from 1600 to 2200 the charge goes from 600 to
                                        // 1200.
                                        entry.minorsCharge = MinorsCharge(c.twoWay ? c.minorSalary : c.salary);
                                        entry.newMinorsCharge = MinorsCharge(c.twoWay ? c.minorSalary : entry.askedSalary);
                                    } else {
                                        // Both minors charges stay at 0 for a player whose rights
                                        // the affiliate holds, so he takes nothing off the user's
                                        // payroll in YearEndPayroll.
                                        entry.affiliateRights = true;
                                    }
                                    out.push_back(std::move(entry));
                                });
    return out;
}

int64_t PresentCapCost(const ExpiringEntry& e) { return e.inMinors ? e.minorsCharge : e.salary; }

int64_t YearEndPayroll(const Franchise& franchise, const std::vector<ExpiringEntry>& expiring) {
    int64_t payroll = CapPayrollFor(franchise, franchise.playerTeam);
    // After the count-down the ended contracts must not be subtracted again.
    if (franchise.countedDownSeason == SeasonYear(franchise)) return payroll;
    for (const ExpiringEntry& e : expiring) payroll -= PresentCapCost(e);
    return payroll;
}

int64_t YearEndPayroll(const Franchise& franchise, const AffiliationMap& affiliations) {
    // Tests the count-down before collecting, which spares the walk over the world's rosters when
    // the list would go unread.
    if (franchise.countedDownSeason == SeasonYear(franchise)) return CapPayrollFor(franchise, franchise.playerTeam);
    return YearEndPayroll(franchise, CollectExpiring(franchise, affiliations));
}
