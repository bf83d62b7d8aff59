// Call-ups and send-downs between a club and its farm affiliate.
#include "franchise/callUpRules.h"

#include <algorithm>
#include <cstdint>

#include "franchise/development/loans.h"
#include "franchise/franchise.h"
#include "franchise/market/waiverProtection.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"

namespace {

constexpr const char* kUnknownClub = "Unknown club.";
constexpr const char* kNoFarm = "This club has no farm affiliate.";
constexpr const char* kInjured = "That player is injured. They stay scratched until they are healthy.";
constexpr const char* kNotOnFarm = "That player is not on the farm roster.";
constexpr const char* kTooYoungForClub = "That player is too young for this club.";
constexpr const char* kRightsElsewhere = "That player's rights belong to another organisation.";
constexpr const char* kNotReadyTop = "That player is not ready for the top league.";
constexpr const char* kNotReady = "That player is not ready for this league.";
constexpr const char* kMustScratch = "That player must be scratched before they can be sent down.";
constexpr const char* kLoanedElsewhere = "That player is on loan somewhere else.";
constexpr const char* kLenderFull = "The lender has no room for them to return.";
constexpr const char* kParentOwns = "That player belongs to the parent club, not this one.";
constexpr const char* kTooYoungForFarm = "That player is too young for the farm.";
constexpr const char* kNotOnRoster = "That player is not on this roster.";
// The sentence the signing checks give a club at its organisation ceiling.
constexpr const char* kRosterFull = "The roster is full.";

// The sentences are literals, so the helpers below can hand them round as plain pointers until one
// is copied into the result here.
RosterMoveResult Refuse(const char* sentence) { return RosterMoveResult{false, sentence, false}; }

// What a call-up reads of the player it found.
struct FarmFind {
    bool found = false;
    Squad squad = Squad::Main;
    bool goalie = false;
    int32_t age = 0;
    int overall = 0;
    int32_t injuryDays = 0;
};

// Returns the first match, squad by squad and skaters before goalies, as copied values that stay
// usable after the rosters change. The squad is kept because the move that follows must name the
// one he stands in.
FarmFind FindOnFarm(const FranchiseRoster& farm, uint64_t key) {
    FarmFind find;
    for (Squad squad : kCallUpSourceSquads) {
        for (const FranchisePlayer& p : SkatersOf(farm, squad)) {
            if (p.player.key != key) continue;
            return FarmFind{true, squad, false, p.player.age, SkaterOverallOf(p), p.injury.daysLeft};
        }
        for (const FranchiseGoalie& g : GoaliesOf(farm, squad)) {
            if (g.player.key != key) continue;
            return FarmFind{true, squad, true, g.player.age, GoalieOverallOf(g), g.injury.daysLeft};
        }
    }
    return find;
}

// The pointer refers to an element of the list itself, so it must not be used once that list has
// changed.
template <class List>
const auto* FindIn(const List& list, uint64_t key) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.player.key == key; });
    return it == list.end() ? nullptr : &*it;
}

const Loan* FirstLoanOf(const Franchise& f, uint64_t key) {
    const auto it = std::find_if(f.loans.begin(), f.loans.end(), [&](const Loan& l) { return l.playerKey == key; });
    return it == f.loans.end() ? nullptr : &*it;
}

int MinimumAge(const std::string& club) { return AgeBandFor(LeagueForTeam(club), false).minimum; }

// The lowest overall a farm player must reach to be called up, whatever the
// club's league: the floor of the first farm tier.
int ReadinessFloor(bool goalie) { return BandFor(LeagueCodeOf(LeagueKind::Farm, false, 1), goalie).floor; }

// A refused transfer of a player who stood in his source squad: a full
// destination is the reason when its organisation has reached its ceiling.
const char* TransferRefusal(const Franchise& f, const std::string& destination, const char* otherwise) {
    // Asked after the move has failed. A count equal to the cap already means full; a club without
    // a roster, or one with room, gets the caller's sentence instead.
    const FranchiseRoster* roster = RosterForClub(f, destination);
    if (roster && OrganisationCount(*roster) >= OrgRosterCapFor(LeagueForTeam(destination))) return kRosterFull;
    return otherwise;
}

// The common first steps: the club's roster and a farm club with a roster.
const char* CommonRefusal(const Franchise& f, const std::string& club, const std::string& farm) {
    // A null result means both clubs have rosters, and the callers rely on it: they dereference
    // RosterForClub without testing it again.
    if (RosterForClub(f, club) == nullptr) return kUnknownClub;
    if (farm.empty() || farm == club || RosterForClub(f, farm) == nullptr) return kNoFarm;
    return nullptr;
}

bool RegularSeasonOn(const Season& season) {
    // An empty schedule counts as a season under way. The clamp keeps a negative index from
    // turning into a huge unsigned number: with 10 games, -1 is read as 0 and gives true, 9 gives
    // true and 10 gives false.
    return season.schedule.empty() || static_cast<size_t>(std::max(season.nextGame, 0)) < season.schedule.size();
}

}  // namespace

bool IsInjuredOnRoster(const FranchiseRoster& roster, uint64_t key) { return InjuredOnRoster(roster, key); }

void ClearPlayerFromAssignment(LineAssignment& lines, uint64_t key) {
    if (key == 0) return;
    auto clear = [key](auto& units) {
        for (auto& unit : units)
            for (uint64_t& slot : unit)
                if (slot == key) slot = 0;
    };
    clear(lines.lines);
    clear(lines.pairs);
    clear(lines.powerPlay);
    clear(lines.penaltyKill);
    for (uint64_t& slot : lines.goalies)
        if (slot == key) slot = 0;
}

bool ClubMayCallUp(const Franchise& f, const std::string& club, uint64_t key) {
    if (!LeagueIsTop(LeagueForTeam(club))) return ClubOwnsPlayer(f, club, key);
    // Without the emptiness test, an empty club id would match a player whose rights holder comes
    // back empty.
    return !club.empty() && RightsHolder(f, key) == club;
}

bool AffiliateLoanAllowed(const Franchise& f, const std::string& club, const std::vector<std::string>& parents,
                          uint64_t key) {
    if (!LeagueOf(LeagueForTeam(club)).IsFarmTier(1)) return false;
    if (ClubOwnsPlayer(f, club, key)) return false;
    if (FirstLoanOf(f, key) != nullptr) return false;
    const std::string holder = RightsHolder(f, key);
    // An empty holder is turned down first, so it cannot match an empty id in the parent list.
    return !holder.empty() && std::find(parents.begin(), parents.end(), holder) != parents.end();
}

RosterMoveResult CallUpPlayer(Franchise& f, const std::string& club, const std::string& farm,
                              const std::vector<std::string>& parents, uint64_t key, int32_t seasonYear, int32_t day) {
    if (const char* refusal = CommonRefusal(f, club, farm)) return Refuse(refusal);
    const FarmFind find = FindOnFarm(*RosterForClub(f, farm), key);
    if (!find.found) return Refuse(kNotOnFarm);
    const std::string league = LeagueForTeam(club);
    if (find.age < MinimumAge(club)) return Refuse(kTooYoungForClub);
    bool loan = false;
    // The club's own claim is tried first and the loan is the fallback, so a player it may take
    // outright is not borrowed. The flag decides below which of the two moves is made.
    if (!ClubMayCallUp(f, club, key)) {
        if (!AffiliateLoanAllowed(f, club, parents, key)) return Refuse(kRightsElsewhere);
        loan = true;
    }
    if (find.overall < ReadinessFloor(find.goalie)) return Refuse(LeagueIsTop(league) ? kNotReadyTop : kNotReady);
    // Tested last, so an injured player who is also not ready gets the readiness sentence.
    if (find.injuryDays > 0) return Refuse(kInjured);

    // Both paths take him from the squad he was found in and put him among the club's scratched
    // players; one makes a loan of it, the other records a call-up.
    const bool moved = loan ? BorrowPlayer(f, key, farm, club, seasonYear, day, find.squad, Squad::Scratched)
                            : TransferPlayer(f, key, farm, find.squad, club, Squad::Scratched,
                                             TransactionType::CallUp, seasonYear, day);
    if (!moved) return Refuse(TransferRefusal(f, club, kNotOnFarm));
    return RosterMoveResult{true, {}, false};
}

RosterMoveResult SendDownPlayer(Franchise& f, const std::string& club, const std::string& farm, LineAssignment& lines,
                                uint64_t key, int32_t seasonYear, int32_t day) {
    if (const char* refusal = CommonRefusal(f, club, farm)) return Refuse(refusal);
    const FranchiseRoster& roster = *RosterForClub(f, club);
    // Comes before the injury test, so for an injured player still in the main squad the answer is
    // that he must be scratched first.
    if (FindIn(roster.mainSkaters, key) || FindIn(roster.mainGoalies, key)) return Refuse(kMustScratch);
    if (IsInjuredOnRoster(roster, key)) return Refuse(kInjured);

    // A player this tier-1 club borrowed from its tier-2 affiliate goes back
    // to the lender, wherever the farm tab points.
    if (const Loan* loan = FirstLoanOf(f, key); loan && LeagueOf(LeagueForTeam(loan->borrower)).IsFarmTier(1) &&
                                                 LeagueOf(LeagueForTeam(loan->owner)).IsFarmTier(2)) {
        // Loans between other tiers pass this block by and face the ownership test below.
        if (loan->borrower != club) return Refuse(kLoanedElsewhere);
        if (!TerminateLoan(f, key, seasonYear, day, false)) return Refuse(kLenderFull);
        // The lines are touched after the return has succeeded, so a refusal leaves them whole.
        // This path ends here: the farm's age limit and the waiver wire are not applied to a
        // returned loan.
        ClearPlayerFromAssignment(lines, key);
        return RosterMoveResult{true, {}, false};
    }
    if (!ClubOwnsPlayer(f, club, key)) return Refuse(kParentOwns);

    // Both pointers stay null when the key is in neither scratched list. The age test is then
    // skipped, and a failed transfer is answered with the sentence that he is not on the roster.
    const FranchisePlayer* skater = FindIn(roster.scratchedSkaters, key);
    const FranchiseGoalie* goalie = skater ? nullptr : FindIn(roster.scratchedGoalies, key);
    const int32_t age = skater ? skater->player.age : goalie ? goalie->player.age : 0;
    if ((skater || goalie) && age < MinimumAge(farm)) return Refuse(kTooYoungForFarm);
    const Contract* contract = skater ? &skater->contract : goalie ? &goalie->contract : nullptr;
    // Worked out before the transfer, which takes the entry out of the scratched list and can
    // leave the contract pointer dangling.
    const bool waivable = contract && contract->type != static_cast<int32_t>(ContractType::EntryLevel);

    if (!TransferPlayer(f, key, club, Squad::Scratched, farm, Squad::Main, TransactionType::SendDown, seasonYear,
                        day))
        return Refuse(skater || goalie ? TransferRefusal(f, farm, kNotOnRoster) : kNotOnRoster);
    ClearPlayerFromAssignment(lines, key);

    RosterMoveResult result{true, {}, false};
    // One false condition is enough to keep him off the wire, for instance an entry-level contract
    // or a schedule already played out. The send-down itself stands either way.
    const bool wire = LeagueOf(f.league).Is(LeagueKind::Top, false) && RegularSeasonOn(f.season) && waivable &&
                      LeagueIsTop(LeagueForTeam(club)) && !TopMinutesOnParent(f, key, farm, club);
    if (!wire) return result;
    // A player already on the wire gets no second entry, yet the result still reports him as
    // waived. For a new entry, a move on day 40 is stored as 39; the smallest int32 value is kept
    // as it is, because subtracting from it would overflow.
    const bool listed = std::any_of(f.waivers.begin(), f.waivers.end(),
                                    [&](const PendingWaiver& w) { return w.playerKey == key; });
    // The move is dated by the day about to be played, and that day's advance
    // settles the claims: the wire counts from the day before it.
    if (!listed) f.waivers.push_back(PendingWaiver{key, farm, club, day > INT32_MIN ? day - 1 : day});
    result.waived = true;
    return result;
}
