// College seasons, graduation and the age-out of amateur clubs.
#include "franchise/development/collegeSeasons.h"

#include <algorithm>
#include <unordered_set>

#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

namespace {

// The user's own college club seeds a newcomer inside the range his age
// allows, spread by his key, so that a whole recruited class does not
// graduate in one year.
int32_t UserClubStart(uint64_t key, int32_t age) {
    const int64_t a = age;
    // The range widens and then narrows with age: 18 allows only 0, 20 allows 0 to 2, 22 allows 1
    // to 3, and 24 only 3.
    const int64_t hi = a >= 21 ? 3 : a - 18;
    const int64_t lo = std::max<int64_t>(0, a - 21);
    // Outside 18 to 24 the range is empty, and this also keeps the modulo below from dividing by
    // zero: 17 starts at 0, 25 at 3.
    if (hi < lo) return a < 18 ? 0 : 3;
    // The spread depends on the key alone, so the same player at the same age gets the same start
    // on every run.
    const uint64_t spread = (key * 0x9E3779B97F4A7C15ull) >> 40;
    const int64_t value = lo + static_cast<int64_t>(spread % static_cast<uint64_t>(hi - lo + 1));
    return static_cast<int32_t>(std::min<int64_t>(value, 4));
}

// With a youngest age of 18, a player of 20 starts at 2 and one of 30 at the cap of 4.
int32_t WorldClubStart(int32_t age, int32_t youngest) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(age) - youngest, 0, 4));
}

void ChargeClub(Franchise& f, const FranchiseRoster& roster, const std::string& club, bool usersClub,
                std::unordered_set<uint64_t>& seen) {
    const std::string league = LeagueForTeam(club);
    const bool college = IsCollegeLeague(league);
    const int32_t youngest = AgeBandFor(league, false).minimum;
    ForEachEntry(roster, [&](const auto& e) {
        const uint64_t key = e.player.key;
        // Players outside college are noted too, so that a count earned earlier survives the
        // cleanup in ChargeCollegeSeason while they play elsewhere.
        seen.insert(key);
        if (!college) return;
        const auto it = f.collegeSeasons.find(key);
        if (it != f.collegeSeasons.end()) {
            // Counting stops at 4, the value Graduated looks for.
            if (it->second < 4) ++it->second;
            return;
        }
        // A newcomer receives his starting value and is not also charged a season in the same
        // visit.
        f.collegeSeasons.emplace(key, usersClub ? UserClubStart(key, e.player.age)
                                                : WorldClubStart(e.player.age, youngest));
    });
}

// Either a graduation already on file or a full count of 4 is proof enough, so a graduate who
// turns up in a list again is still recognised.
bool Graduated(const Franchise& f, uint64_t key) {
    for (const AlumniRecord& record : f.alumni)
        if (record.key == key && record.reason == AlumniReason::Graduated) return true;
    const auto it = f.collegeSeasons.find(key);
    return it != f.collegeSeasons.end() && it->second > 3;
}

std::string PositionOf(const FranchisePlayer& p) { return SkaterPositionLabel(p.player.role); }
std::string PositionOf(const FranchiseGoalie&) { return GoaliePositionLabel(); }

template <class Entry>
void GraduateFrom(const GraduateSeniorsStep& step, std::vector<Entry>& list) {
    // Walking backwards means that erasing an entry shifts only those already visited. Graduates
    // are therefore recorded from the end of the list to its start.
    for (size_t i = list.size(); i-- > 0;) {
        const Entry& e = list[i];
        if (!Graduated(step.franchise, e.player.key)) continue;
        const std::string pos = PositionOf(e);
        step.graduates.push_back(Graduate{e.player.key, e.player.name, pos, e.player.age});
        FileAlumnus(step.franchise, step.year, e.player.key, e.player.name, pos, e.player.age,
                    AlumniReason::Graduated);
        // The erase must come last, because the entry is read by reference in the steps above.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

void ChargeCollegeSeason(Franchise& f) {
    std::unordered_set<uint64_t> seen;
    for (const auto& [club, roster] : f.clubRosters) ChargeClub(f, roster, club, false, seen);
    // The user's club is charged separately only when the world rosters do not hold it, or its
    // players would gain two seasons in one year.
    if (!f.playerTeam.empty() && f.clubRosters.count(f.playerTeam) == 0)
        ChargeClub(f, f.roster, f.playerTeam, true, seen);
    for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters) seen.insert(p.player.key);
    for (const FranchiseGoalie& g : f.freeAgentPool.mainGoalies) seen.insert(g.player.key);
    // Unfinished counts of players found nowhere are dropped, while a count of 4 stays as lasting
    // proof of graduation.
    std::erase_if(f.collegeSeasons, [&](const auto& entry) { return entry.second < 4 && !seen.count(entry.first); });
}

void GraduateSeniorsStep::operator()(std::vector<FranchisePlayer>& list) const { GraduateFrom(*this, list); }

void GraduateSeniorsStep::operator()(std::vector<FranchiseGoalie>& list) const { GraduateFrom(*this, list); }

void AgeOutStep::operator()(std::vector<FranchisePlayer>& list, bool mainList) const {
    std::vector<FranchisePlayer> kept;
    kept.reserve(list.size());
    for (FranchisePlayer& p : list) {
        // The maximum age itself may still play: with a limit of 20, a player of 20 stays and one
        // of 21 leaves.
        if (p.player.age <= band.maximum) {
            kept.push_back(std::move(p));
            continue;
        }
        ++outcome.leavers;
        // Only places lost in the main squad are counted by position. The position is read before
        // the move below empties the entry.
        if (mainList) ++(IsDefenceman(p) ? defencemen : forwards);
        outcome.leavingSkaters.push_back(std::move(p));
    }
    // Those who stay keep their order in the list.
    list = std::move(kept);
}

void AgeOutStep::operator()(std::vector<FranchiseGoalie>& list, bool mainList) const {
    std::vector<FranchiseGoalie> kept;
    kept.reserve(list.size());
    for (FranchiseGoalie& g : list) {
        if (g.player.age <= band.maximum) {
            kept.push_back(std::move(g));
            continue;
        }
        ++outcome.leavers;
        // As with skaters, a goalie leaving a lower squad counts as a leaver but not as a
        // main-squad place lost.
        if (mainList) ++goalies;
        outcome.leavingGoalies.push_back(std::move(g));
    }
    list = std::move(kept);
}
