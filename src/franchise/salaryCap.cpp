// Salary cap arithmetic.
#include "franchise/salaryCap.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "franchise/affiliations.h"
#include "franchise/development/loanPools.h"
#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterWalk.h"
#include "league/moneyLabel.h"

namespace {

// The injury must still be running: 3 days left of a 20-day injury counts, 0 days left of a 30-day
// one does not, and 10 left of 10 falls short of 14.
bool LongInjury(const Injury& injury) {
    return injury.daysLeft > 0 && std::max(injury.daysLeft, injury.length) >= 14;
}

// The holder of the first rights entry of each key of one roster. With the
// rights indexed each is one look-up when asked; without, one pass over the
// rights list (which covers the whole world) finds them all instead of one
// pass per player. The rights must not change while it is asked.
class RosterHolders {
public:
    RosterHolders(const Franchise& f, const FranchiseRoster& roster) : f_(f), indexed_(RightsIndexed(f)) {
        // A table of the roster's keys would cost an allocation a player,
        // more than the indexed answers themselves.
        if (indexed_) return;
        // A key that stands on several lists takes one row, since emplace leaves an existing row
        // alone; the count taken below is therefore of distinct keys.
        ForEachEntry(roster, [&](const auto& entry) { table_.emplace(entry.player.key, nullptr); });
        size_t open = table_.size();
        for (const auto& right : f.draftRights) {
            if (open == 0) break;
            const auto it = table_.find(right.playerKey);
            // A row already filled keeps its holder, so the first rights entry wins as it does
            // with the index, and each key lowers the open count once at most.
            if (it == table_.end() || it->second) continue;
            // Points into the rights list itself, which is why that list must stay put while the
            // object is in use.
            it->second = &right.holder;
            --open;
        }
    }

    // The holder of one of the roster's keys, or null.
    const std::string* Of(uint64_t key) const {
        // With the index any key gets an answer; with the table, keys outside the roster handed to
        // the constructor give null.
        if (indexed_) {
            const DraftRight* right = FirstRightOf(f_, key);
            return right != nullptr ? &right->holder : nullptr;
        }
        const auto it = table_.find(key);
        return it == table_.end() ? nullptr : it->second;
    }

private:
    const Franchise& f_;
    bool indexed_;
    std::unordered_map<uint64_t, const std::string*> table_;
};

}  // namespace

// Off the farm CapHit is the plain salary, so this sum takes out exactly what the same entries put
// into the gross payroll.
int64_t EmergencySalaryOn(const FranchiseRoster& roster) {
    int64_t sum = 0;
    ForEachEntry(roster, [&](const auto& entry, Squad squad) {
        if (squad != Squad::Farm && IsEmergency(entry.contract)) sum += entry.contract.salary;
    });
    return sum;
}

// An emergency deal of 800 and a long-injured regular on 5000 give 5800. Farm entries never count,
// however long they are hurt.
int64_t InjuryReliefOn(const FranchiseRoster& roster) {
    // An injured player on an emergency deal is counted once, as emergency salary.
    int64_t longInjured = 0;
    ForEachEntry(roster, [&](const auto& entry, Squad squad) {
        if (squad != Squad::Farm && !IsEmergency(entry.contract) && LongInjury(entry.injury))
            longInjured += entry.contract.salary;
    });
    return EmergencySalaryOn(roster) + longInjured;
}

// A two-way deal of 900 with a minor salary of 80 costs 80 on the farm and 900 on the main or
// scratched list; a one-way deal of 900 costs 900 everywhere.
int64_t CapHit(const Contract& c, Squad squad) {
    return squad == Squad::Farm && c.twoWay ? c.minorSalary : c.salary;
}

int64_t CapCeilingFor(const Franchise& f, const std::string& club) {
    return LeagueFinancesFor(f, LeagueForTeam(club)).capCeiling;
}

bool CapEnabledForClub(const Franchise& f, const std::string& club, CapSwitch capSwitch) {
    if (capSwitch == CapSwitch::Off) return false;
    return LeagueFinancesFor(f, LeagueForTeam(club)).capEnabled;
}

namespace {

// The payroll, the buried pay of a top club taken from `own` (found there
// first when it holds none yet) or else from `buried` when given.
int64_t PayrollOf(const Franchise& f, const std::string& club, const FranchiseRoster& roster,
                  const BuriedMinors* buried, ClubBuriedPay* own = nullptr) {
    int64_t gross = 0;
    ForEachEntry(roster, [&](const auto& entry, Squad squad) { gross += CapHit(entry.contract, squad); });
    const int64_t deduction = InjuryReliefOn(roster);
    // The floor comes before the buried pay is added, so relief can wipe out the club's own
    // salaries at most. With a gross of 5000, relief of 6000 and buried pay of 300, the result is
    // 300.
    int64_t payroll = deduction >= gross ? 0 : gross - deduction;
    const std::string league = LeagueForTeam(club);
    if (LeagueIsTop(league)) {
        if (own != nullptr) {
            // The kept figure does not record which club it belongs to, so one ClubBuriedPay must
            // serve a single club. Later calls reuse it even when they pass a different roster for
            // that club.
            if (!own->pay) own->pay = ScanMinorsOwnedBy(f, club).first;
            payroll += *own->pay;
        } else {
            payroll += buried ? buried->For(club) : ScanMinorsOwnedBy(f, club).first;
        }
    } else if (LeagueOf(league).Farm()) {
        // Null unless the figures are tracked and the roster is the very object that was tracked.
        // A trial copy of a farm roster is therefore summed afresh from its own entries.
        const int64_t* kept = buried ? buried->TopOwnedOn(club, roster) : nullptr;
        payroll -= kept ? *kept : TopOwnedSalaryOn(f, roster);
    }
    return payroll < 0 ? 0 : payroll;
}

// The switch and the league's flag are settled before any roster is walked, so a league without a
// cap costs no payroll sum.
int64_t RoomOf(const Franchise& f, const std::string& club, CapSwitch capSwitch, const BuriedMinors* buried,
               ClubBuriedPay* own = nullptr) {
    if (capSwitch == CapSwitch::Off) return kUnlimitedCapRoom;
    const LeagueFinances finances = LeagueFinancesFor(f, LeagueForTeam(club));
    if (!finances.capEnabled) return kUnlimitedCapRoom;
    const FranchiseRoster* roster = RosterForClub(f, club);
    // Without a roster the payroll counts as 0, as in CapPayrollFor, and the whole ceiling is
    // free.
    if (!roster) return finances.capCeiling;
    // The ceiling may come from an edited save; a payroll is never negative,
    // so only a ceiling near the bottom of the range can overflow here.
    const int64_t payroll = PayrollOf(f, club, *roster, buried, own);
    // The sum on the right cannot overflow because the payroll is at least 0. The result stops at
    // INT64_MIN, a value AppendCapIssue checks for before it negates the room.
    if (finances.capCeiling < INT64_MIN + payroll) return INT64_MIN;
    return finances.capCeiling - payroll;
}

}  // namespace

int64_t CapPayrollWithRoster(const Franchise& f, const std::string& club, const FranchiseRoster& roster) {
    return PayrollOf(f, club, roster, nullptr);
}

int64_t CapPayrollWithRoster(const Franchise& f, const std::string& club, const FranchiseRoster& roster,
                             const BuriedMinors& buried) {
    return PayrollOf(f, club, roster, &buried);
}

int64_t CapPayrollFor(const Franchise& f, const std::string& club) {
    const FranchiseRoster* roster = RosterForClub(f, club);
    return roster ? CapPayrollWithRoster(f, club, *roster) : 0;
}

int64_t CapPayrollFor(const Franchise& f, const std::string& club, const BuriedMinors& buried) {
    const FranchiseRoster* roster = RosterForClub(f, club);
    return roster ? CapPayrollWithRoster(f, club, *roster, buried) : 0;
}

// Follows the same top and farm split as PayrollOf, but subtracts no relief and takes the second
// value of the scan, the buried pay in full, where the cap payroll takes the first.
int64_t GrossPayrollFor(const Franchise& f, const std::string& club) {
    const FranchiseRoster* roster = RosterForClub(f, club);
    if (!roster) return 0;
    int64_t gross = 0;
    ForEachEntry(*roster, [&](const auto& entry, Squad squad) { gross += CapHit(entry.contract, squad); });
    const std::string league = LeagueForTeam(club);
    if (LeagueIsTop(league)) {
        gross += ScanMinorsOwnedBy(f, club).second;
    } else if (LeagueOf(league).Farm()) {
        gross -= TopOwnedSalaryOn(f, *roster);
    }
    return gross < 0 ? 0 : gross;
}

// Relief is added to both sides, so the gap between them stays the real cap room: payroll 78000,
// ceiling 80000 and relief 5000 become 83000 against 85000, still 2000 apart.
std::string CapPayrollText(int64_t capPayroll, int64_t ceiling, int64_t relief) {
    // Saved amounts may be anything: the sums stop at the ends of the range.
    auto plus = [](int64_t a, int64_t b) {
        // The limit is tested by subtracting from the end of the range, because testing a + b
        // itself would already overflow.
        if (b > 0 && a > INT64_MAX - b) return INT64_MAX;
        if (b < 0 && a < INT64_MIN - b) return INT64_MIN;
        return a + b;
    };
    std::string text = MoneyLabel(plus(capPayroll, relief)) + " / " + MoneyLabel(plus(ceiling, relief));
    if (relief > 0) text += " (+" + MoneyLabel(relief) + " INJURY RELIEF)";
    return text;
}

int64_t CapRoomFor(const Franchise& f, const std::string& club, CapSwitch capSwitch) {
    return RoomOf(f, club, capSwitch, nullptr);
}

int64_t CapRoomFor(const Franchise& f, const std::string& club, CapSwitch capSwitch, const BuriedMinors& buried) {
    return RoomOf(f, club, capSwitch, &buried);
}

int64_t CapPayrollWithRoster(const Franchise& f, const std::string& club, const FranchiseRoster& roster,
                             ClubBuriedPay& buried) {
    return PayrollOf(f, club, roster, nullptr, &buried);
}

int64_t CapRoomFor(const Franchise& f, const std::string& club, CapSwitch capSwitch, ClubBuriedPay& buried) {
    return RoomOf(f, club, capSwitch, nullptr, &buried);
}

void BuriedMinors::Build(const Franchise& f) { Walk(f, false); }

void BuriedMinors::Track(const Franchise& f) { Walk(f, true); }

void BuriedMinors::Walk(const Franchise& f, bool track) {
    // Shares point into the charge and farm tables, so all of them are emptied together; a share
    // kept from an earlier walk would point at a row that is gone.
    charge_.clear();
    farms_.clear();
    walked_.clear();
    moved_.clear();
    tracking_ = track;
    // Within a rights index's scope each farm player is one look-up; without
    // one, a map of the whole rights list beats a walk of it per player.
    const bool indexed = RightsIndexed(f);
    std::unordered_map<uint64_t, const std::string*> holders;
    if (!indexed) {
        holders.reserve(f.draftRights.size());
        // emplace ignores a key it already has, so the first entry of the list stays, matching
        // FirstRightOf.
        for (const auto& right : f.draftRights) holders.emplace(right.playerKey, &right.holder);
    }
    auto holderOf = [&](uint64_t key) -> const std::string* {
        if (indexed) {
            const DraftRight* right = FirstRightOf(f, key);
            return right != nullptr ? &right->holder : nullptr;
        }
        const auto it = holders.find(key);
        return it == holders.end() ? nullptr : it->second;
    };
    // Remembers the league answer per holder, since many farm players share a few holders.
    std::unordered_map<std::string, bool> topHolder;
    auto isTop = [&](const std::string& holder) {
        auto it = topHolder.find(holder);
        if (it == topHolder.end()) it = topHolder.emplace(holder, LeagueIsTop(LeagueForTeam(holder))).first;
        return it->second;
    };
    // As ScanMinorsOwnedBy: the first rights record decides, over every list of the farm clubs.
    ForEachWorldRoster(f, [&](const std::string& id, const FranchiseRoster& roster) {
        // The walk skips the user's club, so it gets no row here even when it plays in a farm
        // league; TopOwnedOn then answers null and PayrollOf sums its roster directly.
        if (!LeagueOf(LeagueForTeam(id)).Farm()) return;
        Farm* farm = nullptr;
        if (track) {
            // References to unordered_map values survive later inserts, so this pointer and the
            // ones into the charge table stay good as the tables grow.
            farm = &farms_[id];
            farm->roster = &roster;
        }
        ForEachEntry(roster, [&](const auto& entry, Squad squad) {
            const std::string* holder = holderOf(entry.player.key);
            // Unlike CapHit, a two-way deal counts at its minor salary on every list of the farm
            // club, not just its farm list.
            const int64_t pay = entry.contract.twoWay ? entry.contract.minorSalary : entry.contract.salary;
            // Only the part above 1000 is charged: pay of 1500 charges 500, pay of 1000 charges
            // nothing, and a player without a rights entry charges nobody.
            const int64_t charge = holder && pay > 1000 ? pay - 1000 : 0;
            int64_t* holderCharge = nullptr;
            if (charge != 0) {
                // Charged to whichever club holds the rights, top league or not; PayrollOf asks
                // for the figure of top clubs alone.
                holderCharge = &charge_[*holder];
                *holderCharge += charge;
            }
            if (!track) return;
            Share share{entry.player.key, farm, holderCharge, charge, 0};
            if (holder && !holder->empty() && isTop(*holder)) share.topOwned = CapHit(entry.contract, squad);
            farm->topOwned += share.topOwned;
            // Kept even when both amounts are 0, because Moved also reads from it which farm club
            // the player stood on.
            walked_.push_back(share);
        });
    });
    // Sorted at the first move: a walk asked only for sums never pays for it.
    walkedSorted_ = false;
}

// Takes back what the player's old entries added, then scans the farm clubs concerned and adds him
// as he stands now. If a player charged 500 goes from one farm club to another with the same
// holder, the holder's figure drops by 500 and regains it, while the top-owned salary passes from
// the first club to the second.
void BuriedMinors::Moved(const Franchise& f, uint64_t key, const std::string& from, const std::string& to) {
    if (!tracking_) return;
    // The farm clubs that may hold him now: where he stood, and the two ends of the move.
    std::vector<Farm*> farms;
    // Each club is noted once. The old club usually turns up both as his recorded place and as an
    // end of the move, and scanning it twice would add him twice.
    auto note = [&](Farm* farm) {
        if (std::find(farms.begin(), farms.end(), farm) == farms.end()) farms.push_back(farm);
    };
    // Uses the amounts stored at the time, since the contract and rights have already been
    // rewritten. Clearing the farm marks the share as spent, so a later move of the same player
    // does not subtract it again.
    auto takeBack = [&](Share& share) {
        if (share.charge != 0) *share.holderCharge -= share.charge;
        share.farm->topOwned -= share.topOwned;
        note(share.farm);
        share.farm = nullptr;
    };
    // One sort is enough: later moves change farm pointers and amounts in this list but never
    // keys, and new shares go to the other list.
    if (!walkedSorted_) {
        std::sort(walked_.begin(), walked_.end(), [](const Share& a, const Share& b) { return a.key < b.key; });
        walkedSorted_ = true;
    }
    // A range, because the same key may stand on more than one farm list.
    const auto walked = std::equal_range(walked_.begin(), walked_.end(), Share{key},
                                         [](const Share& a, const Share& b) { return a.key < b.key; });
    for (auto it = walked.first; it != walked.second; ++it)
        if (it->farm != nullptr) takeBack(*it);
    for (Share& share : moved_)
        if (share.key == key) takeBack(share);
    // Spent shares are dropped from this short list only; in the large sorted one they stay behind
    // with a null farm and are skipped.
    moved_.erase(std::remove_if(moved_.begin(), moved_.end(), [](const Share& s) { return s.farm == nullptr; }),
                 moved_.end());
    // The pool's empty name and clubs outside the farm leagues have no row and add nothing.
    for (const std::string* club : {&from, &to})
        if (const auto it = farms_.find(*club); it != farms_.end()) note(&it->second);
    if (farms.empty()) return;

    const DraftRight* right = FirstRightOf(f, key);
    const bool top = TopLeagueHolder(right != nullptr ? &right->holder : nullptr);
    for (Farm* farm : farms) {
        ForEachEntry(*farm->roster, [&](const auto& entry, Squad squad) {
            // Returns nothing, so the walk goes on and picks up every entry with this key, as the
            // full walk does.
            if (entry.player.key != key) return;
            const int64_t pay = entry.contract.twoWay ? entry.contract.minorSalary : entry.contract.salary;
            // Must stay the same formula as in Walk, or the figures would drift from those of a
            // fresh walk.
            Share share{key, farm, nullptr, right && pay > 1000 ? pay - 1000 : 0, 0};
            if (share.charge != 0) {
                share.holderCharge = &charge_[right->holder];
                *share.holderCharge += share.charge;
            }
            if (top) share.topOwned = CapHit(entry.contract, squad);
            farm->topOwned += share.topOwned;
            moved_.push_back(share);
        });
    }
}

// Compares addresses, not contents. The pointer leads to the live figure, which later moves change
// and a new walk invalidates.
const int64_t* BuriedMinors::TopOwnedOn(const std::string& club, const FranchiseRoster& roster) const {
    if (!tracking_) return nullptr;
    const auto it = farms_.find(club);
    return it == farms_.end() || it->second.roster != &roster ? nullptr : &it->second.topOwned;
}

int64_t BuriedMinors::For(const std::string& club) const {
    const auto it = charge_.find(club);
    return it == charge_.end() ? 0 : it->second;
}

// Counts players at their cap hit, the same amount PayrollOf put into the gross, so subtracting
// this removes them exactly.
int64_t TopOwnedSalaryOn(const Franchise& f, const FranchiseRoster& roster) {
    const RosterHolders holders(f, roster);
    int64_t sum = 0;
    ForEachEntry(roster, [&](const auto& entry, Squad squad) {
        if (TopLeagueHolder(holders.Of(entry.player.key))) sum += CapHit(entry.contract, squad);
    });
    return sum;
}

// The finances are not consulted; the league's name alone decides.
int32_t MinContractSalaryFor(const std::string& league, const LeagueFinances&) {
    return LeagueIsTop(league) ? 700 : 10;
}

int32_t MinContractSalaryForClub(const Franchise& f, const std::string& club) {
    const std::string league = LeagueForTeam(club);
    return MinContractSalaryFor(league, LeagueFinancesFor(f, league));
}

// The user's own six lists count in full, with no relief and no buried pay. An affiliate adds its
// main list alone, and there only players whose rights belong to the user's club or one of the two
// affiliates.
int64_t OrgPayroll(const Franchise& f, const AffiliationMap& affiliations) {
    int64_t total = 0;
    ForEachEntry(f.roster, [&](const auto& entry, Squad squad) { total += CapHit(entry.contract, squad); });
    const std::string t1 = T1Affiliate(affiliations, f.playerTeam);
    const std::string t2 = T2Affiliate(affiliations, f.playerTeam);
    for (const std::string& affiliate : {t1, t2}) {
        if (affiliate.empty()) continue;
        const auto it = f.clubRosters.find(affiliate);
        if (it == f.clubRosters.end()) continue;
        // Built for one affiliate at a time, so without an index each affiliate costs one pass
        // over the rights.
        const RosterHolders holders(f, it->second);
        auto owned = [&](uint64_t key) {
            const std::string* holder = holders.Of(key);
            return holder && !holder->empty() && (*holder == f.playerTeam || *holder == t1 || *holder == t2);
        };
        ForEachEntry(it->second, [&](const auto& entry, Squad squad) {
            if (squad == Squad::Main && owned(entry.player.key)) total += CapHit(entry.contract, squad);
        });
    }
    return total;
}

void AppendCapIssue(const Franchise& f, const std::string& club, std::vector<RosterIssue>& issues,
                    CapSwitch capSwitch) {
    const int64_t room = CapRoomFor(f, club, capSwitch);
    // Also covers clubs with no cap, whose room is kUnlimitedCapRoom.
    if (room >= 0) return;
    const FranchiseRoster* roster = RosterForClub(f, club);
    const int64_t payroll = roster ? CapPayrollWithRoster(f, club, *roster) : 0;
    const int64_t ceiling = CapCeilingFor(f, club);
    // INT64_MIN has no positive counterpart, so its negation would overflow; the largest amount
    // stands in for it.
    const int64_t over = room == INT64_MIN ? INT64_MAX : -room;
    std::string text = "Over the salary cap by " + MoneyLabel(over) + " (payroll " + MoneyLabel(payroll) +
                       " against a " + MoneyLabel(ceiling) + " cap).";
    if (roster) {
        const int64_t relief = InjuryReliefOn(*roster);
        if (relief > 0) text += " That already leaves out " + MoneyLabel(relief) + " of injury relief.";
    }
    text += " Trade or release a contract.";
    issues.push_back(RosterIssue{RosterIssueKind::OverCap, text});
}

void NoteInjuryCapExemption(Franchise& f, uint64_t key, const Injury& injury, int32_t day, CapSwitch capSwitch) {
    // Nothing is logged when no cap applies to the user's club, since no salary comes off it then.
    if (!LongInjury(injury) || !CapEnabledForClub(f, f.playerTeam, capSwitch)) return;
    auto log = [&](const std::string& name, const char* position) {
        // The note with the days left is written to the last transaction only when the call
        // reports success; otherwise the last one would be an older entry.
        if (RecordTransaction(f, key, name, position, "", f.playerTeam, TransactionType::InjuryExempt, SeasonYear(f),
                              day))
            f.transactions.back().notes = std::to_string(injury.daysLeft);
    };
    // Copies of the matches first: logging must not walk lists it could change.
    std::vector<std::pair<std::string, const char*>> matches;
    const FranchiseRoster& own = f.roster;
    // Two visitors because the position text comes from a skater's role but is fixed for goalies.
    // Emergency deals are passed over: their salary was off the cap before the injury.
    ForEachEntry(
        own,
        [&](const FranchisePlayer& p, Squad squad) {
            if (squad != Squad::Farm && p.player.key == key && !IsEmergency(p.contract))
                matches.emplace_back(p.player.name, SkaterPositionLabel(p.player.role));
        },
        [&](const FranchiseGoalie& g, Squad squad) {
            if (squad != Squad::Farm && g.player.key == key && !IsEmergency(g.contract))
                matches.emplace_back(g.player.name, GoaliePositionLabel());
        });
    for (const auto& [name, position] : matches) log(name, position);
}
