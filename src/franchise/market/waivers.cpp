// The waiver wire.
#include "franchise/market/waivers.h"

#include <algorithm>
#include <optional>
#include <set>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/market/waiverProtection.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "franchise/salaryCap.h"
#include "league/leagueRules.h"

// Settles the waiver wire and reports who is still on it. ProcessWaivers takes the due entries out
// of f.waivers and offers each player to the clubs in the order WaiverClaimOrder gives. ClubClaims
// tests one club at a time, and the first to pass gets the player, sending somebody down if it has
// to. The user's club takes part only through a WaiverIntent. WaiverExposures and WaiverLine read
// the entries that are not yet due, the exact complement of what ProcessWaivers handles for the
// same day.
bool WaiverWireOpen(const Franchise& f) {
    if (!LeagueOf(f.league).Is(LeagueKind::Top, false)) return false;
    const auto& schedule = f.season.schedule;
    // A franchise without a schedule counts as open. With three games the wire is open at nextGame
    // 2 and closed at 3.
    return schedule.empty() || f.season.nextGame < static_cast<int64_t>(schedule.size());
}

namespace {

// What the claim rules read of the waived player.
struct Waived {
    int overall = 0;
    int32_t salary = 0;
    bool goalie = false;
    bool defence = false;
    bool enforcer = false;
};

bool IsEnforcer(const FranchisePlayer& p) { return p.player.archetype == Archetype::Enforcer; }

// Looks only at the main lists. When it returns false, ProcessWaivers has already removed the
// entry, so the player simply stays where he is.
bool FindWaived(const FranchiseRoster& roster, uint64_t key, Waived& w) {
    for (const FranchisePlayer& p : roster.mainSkaters) {
        if (p.player.key != key) continue;
        w = {SkaterOverallOf(p), p.contract.salary, false, IsDefenceman(p), IsEnforcer(p)};
        return true;
    }
    for (const FranchiseGoalie& g : roster.mainGoalies) {
        if (g.player.key != key) continue;
        w = {GoalieOverallOf(g), g.contract.salary, true, false, false};
        return true;
    }
    return false;
}

// A healthy skater of the class at least as good as the waived one.
bool HasAsGood(const std::vector<FranchisePlayer>& list, const Waived& w) {
    // Equal is enough here: a healthy 70 of the same class blocks a claim on a waived 70. Meant
    // for skaters, as w.defence says nothing about a goalie.
    return std::any_of(list.begin(), list.end(), [&](const FranchisePlayer& p) {
        return IsHealthy(p.injury) && IsDefenceman(p) == w.defence && SkaterOverallOf(p) >= w.overall;
    });
}

// Passes the quality rule: more than 2 above the weakest main-list player of
// his class (injured included), or nobody of his class there.
bool BetterThanWeakest(const FranchiseRoster& roster, const Waived& w) {
    bool any = false;
    int lowest = 0;
    auto see = [&](int overall) {
        if (!any || overall < lowest) lowest = overall;
        any = true;
    };
    if (w.goalie) {
        for (const FranchiseGoalie& g : roster.mainGoalies) see(GoalieOverallOf(g));
    } else {
        for (const FranchisePlayer& p : roster.mainSkaters)
            if (IsDefenceman(p) == w.defence) see(SkaterOverallOf(p));
    }
    // With a weakest player of 70, a waived 72 fails and a 73 passes. The sum is done in 64 bits
    // so that it cannot overflow.
    return !any || int64_t{w.overall} > int64_t{lowest} + 2;
}

// The pointer refers into the list and is good only until that list changes, which is why
// ClubClaims copies key and pay out of it.
const FranchisePlayer* SkaterIn(const std::vector<FranchisePlayer>& list, uint64_t key) {
    for (const FranchisePlayer& p : list)
        if (p.player.key == key) return &p;
    return nullptr;
}

// Who leaves to make room, with key 0 for nobody. salary is the pay that drops off the club's
// payroll, capCharge the pay from which the part still counted on the farm is worked out.
struct SendDown {
    uint64_t key = 0;
    bool onMain = false;
    int64_t salary = 0;
    int64_t capCharge = 0;
};

// The club C that claims, with the player it sends down; false when C fails a test.
bool ClubClaims(const Franchise& f, const AffiliationMap& affiliations, const std::string& club,
                const FranchiseRoster& roster, const Waived& w, const WaiverIntent* intent, const BuriedMinors& buried,
                SendDown& down) {
    const bool user = club == f.playerTeam;
    if (user && !intent) return false;
    const std::string league = LeagueForTeam(club);
    const bool room = OrganisationCount(roster) < OrgRosterCapFor(league);
    const std::string t1 = T1Affiliate(affiliations, club);
    bool enforcerCase = false;
    if (!user) {
        // A computer club takes a goalie only into a free place; it does not send anyone down for
        // him.
        if (w.goalie && !room) return false;
        if (!w.goalie) {
            const bool hasEnforcer =
                std::any_of(roster.mainSkaters.begin(), roster.mainSkaters.end(), IsEnforcer) ||
                std::any_of(roster.scratchedSkaters.begin(), roster.scratchedSkaters.end(), IsEnforcer);
            // A computer club without an enforcer on either skater list skips the tests for equal
            // players, for room and for quality. The send-down and the cap still apply.
            enforcerCase = w.enforcer && !hasEnforcer;
            if (!enforcerCase) {
                const FranchiseRoster* farm = t1.empty() ? nullptr : RosterForClub(f, t1);
                const bool asGood = HasAsGood(roster.scratchedSkaters, w) || (farm && HasAsGood(farm->mainSkaters, w));
                if (asGood || !room) return false;
            }
        }
    }
    down = SendDown{};
    // A computer club gets here without room only in the enforcer case, since the tests above have
    // turned the others away.
    if (!room && !t1.empty()) {
        const FranchisePlayer* goes = nullptr;
        if (user) {
            // The user's choice must be a healthy skater on the scratched list. A key of 0 or one
            // that does not qualify refuses the claim instead of picking somebody else.
            goes = intent->sendDownKey == 0 ? nullptr : SkaterIn(roster.scratchedSkaters, intent->sendDownKey);
            if (goes && !IsHealthy(goes->injury)) goes = nullptr;
        } else {
            const DemotableSkater pick = LowestDemotableOnTeam(roster, CpuProtectedKeys(f, roster, club));
            if (pick.key != 0) {
                goes = SkaterIn(pick.onMain ? roster.mainSkaters : roster.scratchedSkaters, pick.key);
                down.onMain = pick.onMain;
            }
        }
        if (!goes) return false;
        down.key = goes->player.key;
        down.salary = goes->contract.salary;
        // On a two-way contract the minor-league salary is what counts after the move; otherwise
        // the full salary follows him down.
        down.capCharge = goes->contract.twoWay ? goes->contract.minorSalary : goes->contract.salary;
    }
    const LeagueFinances finances = LeagueFinancesFor(f, league);
    if (finances.capEnabled) {
        // Only the part of the charge above 1000 stays on the cap. From a payroll of 90000,
        // sending down a one-way 1200 and claiming a 900 gives 90000 - 1200 + 200 + 900 = 89900.
        // With nobody going down, both send-down terms are 0.
        const int64_t after = CapPayrollWithRoster(f, club, roster, buried) - down.salary +
                              std::max<int64_t>(0, down.capCharge - 1000) + w.salary;
        // A payroll exactly at the ceiling still passes.
        if (finances.capCeiling < after) return false;
    }
    if (!user && !enforcerCase && !BetterThanWeakest(roster, w)) return false;
    return true;
}

}  // namespace

std::vector<std::string> WaiverClaimOrder(const Franchise& f) {
    const std::vector<StandingsRow> sorted = f.season.standings.Sorted();
    std::vector<std::string> order;
    const bool pastTen =
        std::any_of(sorted.begin(), sorted.end(), [](const StandingsRow& r) { return r.gamesPlayed > 9; });
    // Last season's draft order serves only until some club has played its tenth game; from then
    // on the current table, read from its end, sets the order.
    if (f.previousDraftOrder.empty() || pastTen) {
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) order.push_back(it->club);
        return order;
    }
    const std::set<std::string> previous(f.previousDraftOrder.begin(), f.previousDraftOrder.end());
    std::set<std::string> inTable;
    for (const StandingsRow& r : sorted) {
        inTable.insert(r.club);
        if (previous.count(r.club) == 0) order.push_back(r.club);
    }
    // Sorted before the draft order is appended, so only the newcomers to the table are put in
    // alphabetical order. With A, B, C, D in the table and a draft order of C, X, A, C the result
    // is B, D, C, A: X is not in the table and the second C is dropped.
    std::sort(order.begin(), order.end());
    std::set<std::string> placed;
    for (const std::string& club : f.previousDraftOrder)
        if (inTable.count(club) != 0 && placed.insert(club).second) order.push_back(club);
    return order;
}

namespace {

// A player the user claims joins the main squad only while it has room for
// him (18 skaters, 12 forwards or 6 defencemen, 2 goalies healthy); beyond
// that he waits on the scratched list, so the club can still dress its lines.
// True when he dresses.
bool KeepUserDressable(FranchiseRoster& roster, uint64_t key) {
    const auto healthy = [](const auto& list, auto fits) {
        return std::count_if(list.begin(), list.end(),
                             [&](const auto& e) { return IsHealthy(e.injury) && fits(e); });
    };
    for (size_t i = 0; i < roster.mainSkaters.size(); ++i) {
        if (roster.mainSkaters[i].player.key != key) continue;
        const bool defence = IsDefenceman(roster.mainSkaters[i]);
        const auto sameGroup = [defence](const FranchisePlayer& p) { return IsDefenceman(p) == defence; };
        // He is already on the main list and counts towards these limits, hence <= and not <. The
        // limit of 18 counts injured skaters, the group limit only healthy ones.
        if (roster.mainSkaters.size() <= 18 && healthy(roster.mainSkaters, sameGroup) <= (defence ? 6 : 12))
            return true;
        roster.scratchedSkaters.push_back(std::move(roster.mainSkaters[i]));
        roster.mainSkaters.erase(roster.mainSkaters.begin() + static_cast<std::ptrdiff_t>(i));
        return false;
    }
    for (size_t i = 0; i < roster.mainGoalies.size(); ++i) {
        if (roster.mainGoalies[i].player.key != key) continue;
        // As with the skaters, a healthy newcomer is in the count: a third healthy goalie goes to
        // the scratched list.
        if (healthy(roster.mainGoalies, [](const FranchiseGoalie&) { return true; }) <= 2) return true;
        roster.scratchedGoalies.push_back(std::move(roster.mainGoalies[i]));
        roster.mainGoalies.erase(roster.mainGoalies.begin() + static_cast<std::ptrdiff_t>(i));
        return false;
    }
    return false;
}

}  // namespace

std::vector<WaiverClaim> ProcessWaivers(Franchise& f, const AffiliationMap& affiliations, int32_t year, int32_t day,
                                        const std::vector<WaiverIntent>& intents) {
    std::vector<WaiverClaim> claims;
    if (!WaiverWireOpen(f)) {
        f.waivers.clear();
        f.waiverPasses.clear();
        return claims;
    }
    // Worked out once per call and then kept up to date below, so a club that claims drops behind
    // the others for the remaining entries.
    std::vector<std::string> order = WaiverClaimOrder(f);
    // The clubs' buried minor-league pay for the cap test; a claim moves a
    // farm player (and may send one down), so it is walked again after each;
    // walked only when a claim is weighed, as most days have none due.
    std::optional<BuriedMinors> buried;
    // Walking backwards lets an entry be erased without shifting those still to be visited.
    for (size_t i = f.waivers.size(); i-- > 0;) {
        // An entry of day 12 stays on the wire while day 12 is processed and falls due on day 13.
        if (f.waivers[i].day >= day) continue;
        // Copied because the erase below ends the life of the original. Removing the entry before
        // any test means it is decided whatever follows, also when nobody claims.
        const PendingWaiver entry = f.waivers[i];
        f.waivers.erase(f.waivers.begin() + static_cast<std::ptrdiff_t>(i));

        const FranchiseRoster* on = RosterForClub(f, entry.club);
        Waived w;
        if (!on || !FindWaived(*on, entry.playerKey, w)) continue;
        // A player who would rank among his parent's top ice-time skaters leaves the wire without
        // being offered to anyone.
        if (TopMinutesOnParent(f, entry.playerKey, entry.club, entry.parent)) continue;
        const auto intent = std::find_if(intents.begin(), intents.end(),
                                         [&](const WaiverIntent& x) { return x.playerKey == entry.playerKey; });
        for (size_t at = 0; at < order.size(); ++at) {
            // A copy, not a reference: the name is still needed after its element has been erased
            // from order.
            const std::string club = order[at];
            if (club == entry.club || club == entry.parent) continue;
            const FranchiseRoster* roster = RosterForClub(f, club);
            if (!roster) continue;
            SendDown down;
            if (!buried) buried.emplace(f);
            if (!ClubClaims(f, affiliations, club, *roster, w, intent == intents.end() ? nullptr : &*intent, *buried,
                            down))
                continue;
            // The first club that passes claims; nobody after it is asked, even when the move fails.
            const size_t claimAt = f.transactions.size();
            if (TransferPlayer(f, entry.playerKey, entry.club, Squad::Main, club, Squad::Main,
                               TransactionType::WaiverClaim, year, day)) {
                // Done only after the move has succeeded, so a failed transfer leaves the rights
                // where they were.
                TransferRights(f, entry.playerKey, club);
                if (down.key != 0) {
                    // The send-down's letter says whom he made room for.
                    if (TransferPlayer(f, down.key, club, down.onMain ? Squad::Main : Squad::Scratched,
                                       T1Affiliate(affiliations, club), Squad::Main, TransactionType::SendDown, year,
                                       day))
                        f.transactions.back().notes =
                            "To make room for " + f.transactions[claimAt].playerName + ", claimed off waivers";
                }
                // The lineup letter says why he dresses.
                if (club == f.playerTeam && KeepUserDressable(f.roster, entry.playerKey))
                    f.lineupMoves.push_back({entry.playerKey, true, LineupCause::WaiverClaim, 0});
                claims.push_back({entry.playerKey, club});
                // Changing order inside its own loop works only because the break below ends that
                // loop at once.
                order.erase(order.begin() + static_cast<std::ptrdiff_t>(at));
                order.push_back(club);
                buried.reset();
            }
            break;
        }
    }
    // Must come after the loop, when the decided entries have left f.waivers; their passes no
    // longer match anything and go too.
    DropDecidedWaiverPasses(f);
    return claims;
}

void DropDecidedWaiverPasses(Franchise& f) {
    std::erase_if(f.waiverPasses, [&](const PendingWaiver& p) {
        return std::find(f.waivers.begin(), f.waivers.end(), p) == f.waivers.end();
    });
}

std::vector<WaiverExposure> WaiverExposures(const Franchise& f, int32_t day) {
    std::vector<WaiverExposure> rows;
    if (!WaiverWireOpen(f)) return rows;
    for (const PendingWaiver& w : f.waivers) {
        if (w.day < day) continue;
        const FranchiseRoster* roster = RosterForClub(f, w.club);
        if (!roster) continue;
        std::string name;
        const bool found = ForEachEntry(*roster, [&](const auto& e, Squad squad) {
            // The farm squad is passed over, so a player found only there gives no row.
            if (squad == Squad::Farm || e.player.key != w.playerKey) return false;
            name = e.player.name;
            return true;
        });
        if (!found) continue;
        // Days left on the wire: an entry of day 12 seen on day 10 gives 2, and one of the current
        // day gives 0. The 64-bit difference and the clamp keep distant days from overflowing.
        rows.push_back({w.playerKey, name, w.club, w.parent, w.day,
                        static_cast<int32_t>(std::clamp<int64_t>(int64_t{w.day} - day, INT32_MIN, INT32_MAX))});
    }
    return rows;
}

// An empty string means there is nothing to announce. A single player is named; from two on only
// the number is given.
std::string WaiverLine(const Franchise& f, int32_t day) {
    const std::vector<WaiverExposure> rows = WaiverExposures(f, day);
    if (rows.empty()) return {};
    const char* tail = " - ANY CLUB MAY CLAIM UNTIL THE NEXT DAY IS PLAYED";
    if (rows.size() == 1) return "ON WAIVERS: " + rows.front().name + tail;
    return "ON WAIVERS: " + std::to_string(rows.size()) + " PLAYERS" + tail;
}
