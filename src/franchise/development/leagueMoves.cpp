// Moves between leagues.
#include "franchise/development/leagueMoves.h"

#include <algorithm>
#include <set>
#include <type_traits>

#include "franchise/affiliations.h"
#include "franchise/development/chainPulls.h"
#include "franchise/development/collegeSeasons.h"
#include "franchise/development/draftedKeys.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/franchiseLog.h"
#include "franchise/jerseyNumbers.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"

namespace {

// Moves players between leagues once their age, rating, draft status or college years call for it.
// ShouldConsiderMove and DecideDestination judge one player from a MovementInputs value alone,
// while Pass holds the franchise and the state shared by the whole run. MoveLeagues works in two
// phases: it first plans every club and takes the movers off their rosters, then places them one
// by one. Places freed anywhere are therefore open before the first mover looks for a club. A
// mover who finds none goes back, joins another club of his old league or is released.
bool IsWomen(const std::string& league) { return IsWomenLeague(league); }

bool IsEuro(const std::string& league) { return LeagueOf(league).Euro(); }

bool IsTop(const std::string& league) { return LeagueIsTop(league); }

// Every men's league but the national teams (a farm, junior or college code
// outside the table too); of the women's, the table's own but the minor and
// national ones.
bool MayBeReconsidered(const std::string& league) {
    const LeagueRow& row = LeagueOf(league);
    if (row.kind == LeagueKind::Unknown || row.kind == LeagueKind::National) return false;
    return !row.women || (!row.code.empty() && row.kind != LeagueKind::Other);
}

// The last permitted age itself still fits; callers test for an age above it.
int32_t OldestAge(const std::string& league) { return AgeBandFor(league, false).maximum; }

// Both ends count: 18 to 21 in women's leagues, 20 to 22 in the others.
bool InDraftWindow(const MovementInputs& in) {
    return IsWomen(in.league) ? in.age >= 18 && in.age <= 21 : in.age >= 20 && in.age <= 22;
}

// Three seasons on the count still allow another one; four do not.
bool SpentCollegeYears(const MovementInputs& in) { return IsCollegeLeague(in.league) && in.collegeSeasons > 3; }

// The ladder position of a league; the ladder's length when it is not on it.
size_t LadderIndex(const std::vector<std::string>& ladder, const std::string& league) {
    // A league missing from the ladder gets the largest index, so it compares as lower than any
    // league that is on it.
    return static_cast<size_t>(std::find(ladder.begin(), ladder.end(), league) - ladder.begin());
}

const std::vector<std::string>& LadderOf(const MovementInputs& in) { return LeagueLadderFor(IsWomen(in.league)); }

// Tests eligibility only and never looks at the rating. Callers that care about strength must
// compare the band's floor themselves.
bool PassesFilter(const MovementInputs& in, const std::string& target) {
    if (!AgeBandFor(target, false).Fits(in.age)) return false;
    // An undrafted player can reach a professional league only from another professional league.
    if (LeagueIsProfessional(target) && !in.drafted && !LeagueIsProfessional(in.league)) return false;
    const bool college = IsCollegeLeague(target);
    if (college && in.collegeSeasons > 3) return false;
    const bool junior = IsJuniorLeague(target);
    // Junior leagues can be reached only from junior leagues, so nobody drops back into them.
    if (junior && !IsJuniorLeague(in.league)) return false;
    // A single professional game, or having turned professional, closes both the junior and the
    // college route.
    if ((junior || college) && (in.proGames != 0 || in.turnedPro)) return false;
    if (IsEuro(target) && in.nationality < 2 && in.age < 20) return false;
    if (college && IsCollegeLeague(in.league) && target != in.league) {
        const std::vector<std::string>& ladder = LadderOf(in);
        // A change between two college leagues may only go toward the front of the ladder. From
        // index 5, a college league at index 4 passes and one at index 6 does not.
        if (LadderIndex(ladder, target) > LadderIndex(ladder, in.league)) return false;
    }
    return true;
}

}  // namespace

bool ShouldConsiderMove(const MovementInputs& in) {
    if (!MayBeReconsidered(in.league)) return false;
    // Age and spent college years come first because they force a decision whatever the rating.
    // DecideDestination repeats the same two tests to choose between release and staying.
    if (in.age > OldestAge(in.league) || SpentCollegeYears(in)) return true;
    if (in.overall >= BandFor(in.league, in.isGoalie).ceiling) return true;
    const bool ownPro = LeagueIsProfessional(in.league);
    if (InDraftWindow(in) && !in.drafted && !ownPro && !LeagueIsDraftProducing(in.league)) return true;
    if (in.drafted) {
        if (IsJuniorLeague(in.league)) return true;
        // A drafted college player is looked at again once he reaches the youngest age of the tier
        // 1 farm band.
        if (IsCollegeLeague(in.league) && in.age >= AgeBandFor("FARM_LEAGUE_TIER_1", false).minimum) return true;
    }
    for (const std::string& league : LadderOf(in)) {
        // Only leagues ahead of his own can draw him away. If his own league is not on the ladder,
        // the loop runs through all of it.
        if (league == in.league) break;
        const LeagueRow& row = LeagueOf(league);
        if (!row.Top() && !row.IsFarmTier(1) && !row.IsFarmTier(2)) continue;
        if (!AgeBandFor(league, false).Fits(in.age)) continue;
        if (LeagueIsProfessional(league) && !in.drafted && !ownPro) continue;
        // Being a regular there is required, not just reaching the floor, so a player who would
        // merely scrape in does not trigger a move by this route.
        if (BandFor(league, in.isGoalie).regular <= in.overall) return true;
    }
    return false;
}

// Returns his own league to stay, an empty string for release, or the code of the league to join.
// The later steps can each override the earlier choice, so their order matters.
std::string DecideDestination(const MovementInputs& in) {
    if (!ShouldConsiderMove(in)) return in.league;
    const std::vector<std::string>& ladder = LadderOf(in);
    std::vector<const std::string*> candidates;
    // Candidates keep the ladder's order, so the first is the one nearest its front. His own
    // league can be among them, and choosing it means staying.
    for (const std::string& league : ladder)
        if (PassesFilter(in, league) && BandFor(league, in.isGoalie).floor <= in.overall)
            candidates.push_back(&league);
    // With nowhere to go, only a player too old for his league or out of college years is
    // released; anyone else stays.
    if (candidates.empty()) return in.age > OldestAge(in.league) || SpentCollegeYears(in) ? "" : in.league;

    const std::string* choice = candidates[0];
    // Prefers regular play one step down to a marginal place. With a rating of 70, a first
    // candidate with floor 68 and regular 74 loses to a second with regular 69. If he is a regular
    // in neither, the first stands.
    if (in.overall < BandFor(*choice, in.isGoalie).regular && candidates.size() > 1 &&
        in.overall >= BandFor(*candidates[1], in.isGoalie).regular)
        choice = candidates[1];

    // An undrafted player of draft age is steered to the first candidate league that produces
    // draftees. If there is none, the choice stays as it was.
    if (InDraftWindow(in) && !in.drafted && !LeagueIsDraftProducing(*choice)) {
        for (const std::string* c : candidates) {
            if (!LeagueIsDraftProducing(*c)) continue;
            choice = c;
            break;
        }
    }
    std::string result = *choice;
    // A drafted junior who is not turning professional is sent to college, the first tier by
    // preference. Only PassesFilter is asked here, so the rating floor plays no part, and the
    // earlier result stands if no college league accepts him.
    if (in.drafted && IsJuniorLeague(in.league) && !LeagueIsProfessional(result)) {
        const std::string first = IsWomen(in.league) ? "WOMEN_COLLEGE_TIER_1" : "COLLEGE_TIER_1";
        if (PassesFilter(in, first)) {
            result = first;
        } else {
            for (const std::string& league : ladder) {
                if (!IsCollegeLeague(league) || !PassesFilter(in, league)) continue;
                result = league;
                break;
            }
        }
    }
    if (!IsWomen(in.league) && IsJuniorLeague(in.league) && LeagueOf(result).Is(LeagueKind::Euro, false) &&
        in.nationality < 2) {
        // This search goes through the candidates and not the ladder, so the college league found
        // has also met the rating floor. Without one, the European league stands.
        for (const std::string* c : candidates) {
            if (!LeagueOf(*c).Is(LeagueKind::College, false, 1)) continue;
            result = *c;
            break;
        }
    }
    return result;
}

namespace {

// Owns the entry while he is on no roster, so each plan must end in a roster or a released list or
// the player is lost. The holder is the one read at planning time, and the squad matters only if
// he returns to the user's junior club.
template <class Entry>
struct PlannedMove {
    std::string destination;
    std::string from;
    std::string holder;
    Entry entry;
    Squad squad = Squad::Main;
};

template <class Entry>
std::vector<Entry>& MainOf(FranchiseRoster& r);
template <>
std::vector<FranchisePlayer>& MainOf<FranchisePlayer>(FranchiseRoster& r) { return r.mainSkaters; }
template <>
std::vector<FranchiseGoalie>& MainOf<FranchiseGoalie>(FranchiseRoster& r) { return r.mainGoalies; }

// The last parameter is never read; its type picks the skater or goalie overload, so a null
// pointer will do.
std::vector<FranchisePlayer>& ListOf(FranchiseRoster& r, Squad s, const FranchisePlayer*) { return SkatersOf(r, s); }
std::vector<FranchiseGoalie>& ListOf(FranchiseRoster& r, Squad s, const FranchiseGoalie*) { return GoaliesOf(r, s); }

std::string PositionOf(const FranchisePlayer& p) { return SkaterPositionLabel(p.player.role); }
std::string PositionOf(const FranchiseGoalie&) { return ""; }

// Used only to order the moves. The division drops the fraction, so near-equal skaters often tie
// and the sort falls back on their keys.
int32_t MeanRating(const FranchisePlayer& p) {
    int64_t sum = 0;
    for (int i = 0; i < SkaterRatings::kCount; ++i) sum += p.player.ratings[i];
    return static_cast<int32_t>(sum / SkaterRatings::kCount);
}

// The constructor sets only the references, the day and the year. MoveLeagues must fill in
// juniorMode, drafted, proSeasons and clubsByLeague before the first PlanList, since the decisions
// and club searches read them.
struct Pass {
    Franchise& f;
    const AffiliationMap& affiliations;
    int32_t day;
    int32_t year;
    bool juniorMode;
    std::set<uint64_t> drafted;
    ProSeasonIndex proSeasons;
    LeagueClubLists clubsByLeague;
    MovementSummary summary;
    std::vector<PlannedMove<FranchisePlayer>> skaterMoves;
    std::vector<PlannedMove<FranchiseGoalie>> goalieMoves;

    Pass(Franchise& franchise, const AffiliationMap& map, int32_t d)
        : f(franchise), affiliations(map), day(d), year(SeasonYear(franchise)) {}

    // The rosters the pass works on: the world rosters, and in junior mode
    // the user's own roster standing in for his club's world entry, so that
    // every look-up of the pass and of the rules it calls finds the same lists.
    FranchiseRoster* RosterOf(const std::string& club) {
        if (juniorMode && club == f.playerTeam) return &f.roster;
        return WorldRosterFor(f, club);
    }

    template <class Entry>
    MovementInputs InputsOf(const Entry& e, const std::string& league) {
        MovementInputs in;
        in.overall = OverallOf(e);
        in.isGoalie = std::is_same_v<Entry, FranchiseGoalie>;
        in.age = e.player.age;
        in.league = league;
        const uint64_t key = e.player.key;
        in.drafted = drafted.count(key) > 0;
        const auto it = f.collegeSeasons.find(key);
        in.collegeSeasons = it == f.collegeSeasons.end() ? 0 : it->second;
        in.proGames = ProfessionalGames(e);
        // Besides the index of professional seasons, a current professional contract counts if it
        // began in an earlier year. In 2030 a first season of 2029 counts, while 2030 or an unset
        // 0 does not.
        in.turnedPro = proSeasons.count(key) > 0 ||
                       (LeagueIsProfessional(league) && !IsRightsOnly(e.contract) && e.contract.firstSeason > 0 &&
                        e.contract.firstSeason < year);
        in.nationality = NationalityIndex(e.player.nationality);
        return in;
    }

    // Splits one squad list into players who stay, planned moves and releases. Entries are moved
    // out as it goes, and the list is replaced at the end by those kept, in their old order.
    template <class Entry, class ReleasedList>
    void PlanList(const std::string& club, const std::string& league, std::vector<Entry>& list, Squad squad,
                  std::vector<PlannedMove<Entry>>& moves, ReleasedList& released) {
        std::vector<Entry> kept;
        kept.reserve(list.size());
        const bool professional = LeagueIsProfessional(league);
        for (Entry& e : list) {
            // An injured player stays put whatever his age or rating.
            if (!IsHealthy(e.injury)) {
                kept.push_back(std::move(e));
                continue;
            }
            const std::string destination = DecideDestination(InputsOf(e, league));
            if (destination == league) {
                kept.push_back(std::move(e));
                continue;
            }
            const std::string holder = RightsHolder(f, e.player.key);
            if (!destination.empty()) {
                // Counted as if the move will succeed; Carry takes both counts back when no place
                // is found.
                ++summary.moved;
                ++summary.flows[league][destination];
                moves.push_back(PlannedMove<Entry>{destination, club, holder, std::move(e), squad});
                continue;
            }
            // A professional club does not release a player whose rights belong to another club,
            // so he stays even with no league left for him.
            if (professional && !holder.empty() && holder != club) {
                kept.push_back(std::move(e));
                continue;
            }
            ++summary.released;
            // The empty destination is the key under which releases from this league are counted.
            ++summary.flows[league][""];
            released.push_back({club, std::move(e)});
        }
        list = std::move(kept);
    }

    // False for a club without a roster as well as for one whose main list is full. The other
    // squads do not count.
    bool HasRoom(const std::string& club, bool goalie) {
        const FranchiseRoster* r = RosterOf(club);
        if (r == nullptr) return false;
        return goalie ? r->mainGoalies.size() < kFullMainGoalies : r->mainSkaters.size() < kFullMainSkaters;
    }

    // Returns an empty string when no club can take him, and changes nothing itself.
    std::string FindClub(const std::string& destination, bool goalie, const std::string& holder) {
        if (!holder.empty()) {
            const LeagueRow& holderLeague = LeagueOf(LeagueForTeam(holder));
            // A player whose rights lie with a tier 1 or tier 2 farm club cannot go straight to a
            // top league.
            if ((holderLeague.IsFarmTier(1) || holderLeague.IsFarmTier(2)) && IsTop(destination))
                return "";
        }
        if (LeagueIsProfessional(destination)) {
            const std::string org = OrgClubFor(affiliations, holder, destination);
            // When the holder has a club in that league, it is the only one considered. If it is
            // full the answer is none, which lets Carry try to make room there.
            if (!org.empty()) return HasRoom(org, goalie) ? org : "";
        }
        const auto it = clubsByLeague.find(destination);
        if (it == clubsByLeague.end()) return "";
        std::string best;
        size_t fewest = SIZE_MAX;
        for (const std::string& club : it->second) {
            const FranchiseRoster* r = RosterOf(club);
            if (r == nullptr) continue;
            const size_t count = goalie ? r->mainGoalies.size() : r->mainSkaters.size();
            // Picks the club with the shortest main list below the limit, and the earlier club on
            // a tie: for lengths 18, 16 and 16 the second is taken.
            if (count >= static_cast<size_t>(goalie ? kFullMainGoalies : kFullMainSkaters) || count >= fewest) continue;
            fewest = count;
            best = club;
        }
        return best;
    }

    // A professional organisation makes room for a better player by moving
    // its weakest of his group down the chain.
    std::string MakeRoomInOrganisation(const PlannedMove<FranchisePlayer>& move) {
        const std::string org = OrgClubFor(affiliations, move.holder, move.destination);
        if (org.empty()) return "";
        const FranchiseRoster* r = RosterOf(org);
        if (r == nullptr) return "";
        const PositionGroup group = IsDefenceman(move.entry) ? PositionGroup::Defence : PositionGroup::Forwards;
        uint64_t weakest = 0;
        int32_t overall = 0;
        if (!WeakestOfGroup(*r, group, CascadeGuards(f, org), weakest, overall)) return "";
        // The newcomer must be strictly better. Against a weakest player of 70, a 70 is turned
        // away and a 71 goes on to open a spot.
        if (overall >= SkaterOverallOf(move.entry)) return "";
        ProspectSigningResult spot;
        const bool opened = OpenMainSpotFor(f, affiliations, org, group, clubsByLeague, year, day, spot, 0);
        // Players released along the chain are collected whether or not the spot opened, because
        // spot is local and its entries would otherwise vanish.
        for (auto& out : spot.releasedSkaters) {
            ++summary.released;
            summary.releasedSkaters.push_back(std::move(out));
        }
        for (auto& out : spot.releasedGoalies) {
            ++summary.released;
            summary.releasedGoalies.push_back(std::move(out));
        }
        return opened ? org : "";
    }

    // Tries the planned league first, then a place in the old one, and releases him only if both
    // fail. Each carried player changes the list sizes that the next one sees.
    template <class Entry>
    void Carry(PlannedMove<Entry>& move) {
        constexpr bool goalie = std::is_same_v<Entry, FranchiseGoalie>;
        std::string joined = FindClub(move.destination, goalie, move.holder);
        if constexpr (!goalie) {
            // Only skaters can push somebody down the chain; a goalie needs a place that is
            // already free.
            if (joined.empty() && LeagueIsProfessional(move.destination)) joined = MakeRoomInOrganisation(move);
        }
        bool ownList = false;
        if (joined.empty()) {
            const std::string league = LeagueForTeam(move.from);
            // Takes back what PlanList counted, since the player is not reaching his new league.
            --summary.moved;
            --summary.flows[league][move.destination];
            const bool heldElsewhere =
                LeagueIsProfessional(league) && !move.holder.empty() && move.holder != move.from;
            const bool usersJunior = juniorMode && move.from == f.playerTeam;
            // A player held by another club, or one from the user's junior club, returns to where
            // he was even if the list is full. Only the user's junior gets his old squad back; the
            // others join the main list.
            if (heldElsewhere || usersJunior) {
                joined = move.from;
                ownList = usersJunior;
            } else if (!HasRoom(move.from, goalie)) {
                // Players carried earlier may have taken his old place, so another club of the
                // same league is tried.
                joined = FindClub(league, goalie, move.holder);
            } else {
                joined = move.from;
            }
        }
        // No club at all, or one without a roster, ends in release, listed under the club he came
        // from.
        FranchiseRoster* target = joined.empty() ? nullptr : RosterOf(joined);
        if (target == nullptr) {
            ++summary.released;
            if constexpr (goalie)
                summary.releasedGoalies.push_back({move.from, std::move(move.entry)});
            else
                summary.releasedSkaters.push_back({move.from, std::move(move.entry)});
            return;
        }
        Join(move, joined, *target, ownList);
    }

    template <class Entry>
    void Join(PlannedMove<Entry>& move, const std::string& joined, FranchiseRoster& target, bool ownList) {
        Entry& e = move.entry;
        // Copied now because the entry is moved into the list below, while the key is still needed
        // afterwards.
        const uint64_t key = e.player.key;
        const std::string league = LeagueForTeam(joined);
        if (IsCollegeLeague(league)) f.collegeSeasons[key] = 0;
        // Done before he is added, so his own number is not found taken by himself.
        e.player.jersey = AssignFreeNumber(target, e.player.jersey);
        bool logged = false;
        // Returning to the same club is not a transfer, so nothing is logged and no signing is
        // stamped.
        if (joined != move.from)
            logged = RecordTransaction(f, key, e.player.name, PositionOf(e), move.from, joined,
                                       TransactionType::Transfer, year, day);
        // Existing rights stay with their holder; the joining professional club gets them only
        // when nobody has any.
        if (LeagueIsProfessional(league) && RightsHolder(f, key).empty()) TransferRights(f, key, joined);
        std::vector<Entry>& list =
            ownList ? ListOf(target, move.squad, static_cast<const Entry*>(nullptr)) : MainOf<Entry>(target);
        list.push_back(std::move(e));
        // The stamp is given the club and key, not the entry, so it has to follow the push that
        // puts him on the roster.
        if (logged) StampSigningOnRoster(f, joined, key, year);
    }
};

}  // namespace

MovementSummary MoveLeagues(Franchise& f, const AffiliationMap& affiliations, uint32_t /*seed*/, int32_t day) {
    // Must run before any inputs are gathered, because the limit on college years is judged from
    // these counts.
    ChargeCollegeSeason(f);
    Pass pass(f, affiliations, day);
    // Holds only when the user's junior club has no world entry of its own. In every other case
    // his roster is left out of the planning.
    pass.juniorMode = IsJuniorLeague(f.league) && !f.playerTeam.empty() && f.clubRosters.count(f.playerTeam) == 0;
    pass.drafted = DraftedKeys(f);
    pass.proSeasons.Update(f);
    pass.clubsByLeague = ClubsByLeagueIn(f);

    std::vector<std::string> clubs;
    for (const auto& [id, roster] : f.clubRosters)
        if (id != f.playerTeam) clubs.push_back(id);
    // Inserting by lower_bound relies on the ids being in ascending order and keeps them so. The
    // user's club is then planned in its normal turn.
    if (pass.juniorMode) clubs.insert(std::lower_bound(clubs.begin(), clubs.end(), f.playerTeam), f.playerTeam);

    // All clubs are planned before anyone is placed, so a player who has just joined a club cannot
    // be judged a second time in the same run.
    for (const std::string& club : clubs) {
        FranchiseRoster* roster = pass.RosterOf(club);
        const std::string league = LeagueForTeam(club);
        for (Squad squad : kSquadOrder)
            pass.PlanList(club, league, SkatersOf(*roster, squad), squad, pass.skaterMoves,
                          pass.summary.releasedSkaters);
        for (Squad squad : kSquadOrder)
            pass.PlanList(club, league, GoaliesOf(*roster, squad), squad, pass.goalieMoves,
                          pass.summary.releasedGoalies);
    }

    // The best skaters choose first, while places are still open. Equal means go by the lower key,
    // so the outcome does not depend on planning order.
    std::stable_sort(pass.skaterMoves.begin(), pass.skaterMoves.end(), [](const auto& a, const auto& b) {
        const int32_t ma = MeanRating(a.entry);
        const int32_t mb = MeanRating(b.entry);
        return ma != mb ? ma > mb : a.entry.player.key < b.entry.player.key;
    });
    for (auto& move : pass.skaterMoves) pass.Carry(move);
    // Goalies are not sorted; they are placed in the order of club and squad in which they were
    // planned.
    for (auto& move : pass.goalieMoves) pass.Carry(move);
    // A member of a local object is not moved on return by itself, so without the explicit move
    // the released lists would be copied.
    return std::move(pass.summary);
}
