// The cup's field: candidates from a franchise world or from national
// rosters, viable nations ranked by strength, and the squads they send.
#include "franchise/cupField.h"

#include <algorithm>
#include <functional>
#include <set>

#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "franchise/rosterWalk.h"
#include "league/leagueTable.h"

namespace season {

namespace {

// Turns players into candidates, ranks the nations that have enough of them and picks the squads
// of a cup. Candidates come either from a franchise world, where injured players are left out, or
// from the line places of national rosters. Both routes meet in CountByNation, RankedViableNations
// and SelectSquad, which see only the candidate list. The roster route also remembers where each
// nation was first met, because team ratings are taken from that roster after the field is
// complete.
constexpr int kSmallField = 8;
constexpr int kLargeField = 10;

bool IsFieldSize(int size) { return size == kSmallField || size == kLargeField; }

// The caller says whether he counts as a defenceman: the franchise walk asks IsDefenceman, the
// line walk goes by the place he fills.
IntlCandidate SkaterCandidate(const Player& p, bool defence) {
    return IntlCandidate{p.key, p.nationality, false, defence, SkaterOverall(p.ratings)};
}

IntlCandidate GoalieCandidate(const Goalie& g) {
    return IntlCandidate{g.key, g.nationality, true, false, GoalieOverall(g.ratings)};
}

void CollectRoster(const FranchiseRoster& roster, std::vector<IntlCandidate>& out) {
    ForEachEntry(
        roster,
        [&](const FranchisePlayer& p) {
            // An injured player gives no candidate, so injuries can cost a nation its viability.
            if (IsHealthy(p.injury)) out.push_back(SkaterCandidate(p.player, IsDefenceman(p)));
        },
        [&](const FranchiseGoalie& g) {
            if (IsHealthy(g.injury)) out.push_back(GoalieCandidate(g.player));
        });
}

// The best `count` ratings of one group added up.
int64_t BestSum(std::vector<int32_t>& ratings, size_t count) {
    // Sorts the caller's list in place, best first. A list shorter than count simply adds what it
    // has.
    std::sort(ratings.begin(), ratings.end(), std::greater<>());
    int64_t sum = 0;
    for (size_t i = 0; i < ratings.size() && i < count; ++i) sum += ratings[i];
    return sum;
}

// A forward line gives forwards and a pair defencemen, whatever the player's
// own position; every nation met is remembered with its first roster. A
// stand-in fills his place but adds nothing to the nation's strength, so the
// nations with players of their own lead the field and those made only of
// stand-ins follow in the table's order.
void CollectLinePlaces(const Roster& roster, size_t index, std::vector<IntlCandidate>& out,
                       std::map<Nationality, size_t>& firstRoster) {
    auto add = [&](IntlCandidate c, int32_t id) {
        if (IsNationalStandIn(id)) c.rating = 0;
        // emplace leaves an existing entry alone, so a nation found on rosters 2 and 5 stays tied
        // to 2.
        firstRoster.emplace(c.nation, index);
        out.push_back(c);
    };
    for (const auto& line : roster.lines)
        for (const Player& p : line)
            if (!p.IsEmpty()) add(SkaterCandidate(p, false), p.id);
    for (const auto& pair : roster.pairs)
        for (const Player& p : pair)
            if (!p.IsEmpty()) add(SkaterCandidate(p, true), p.id);
    for (const Goalie& g : roster.goalies)
        if (!g.IsEmpty()) add(GoalieCandidate(g), g.id);
}

}  // namespace

std::string IntlTeamIdFor(const std::string& league, const std::string& code) {
    std::string id = IsWomenLeague(league) ? "intlw_" : "intl_";
    // Only A to Z are changed, by plain arithmetic that doesn't depend on the locale; other
    // characters pass through.
    for (char c : code) id += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return id;
}

bool IsNationalityCode(std::string_view text) {
    // The lookup needs somewhere to write its answer; only its success matters here.
    Nationality ignored = Nationality::CAN;
    return TryNationalityFromCode(text, ignored);
}

void CollectWorldCandidates(const Franchise& franchise, std::vector<IntlCandidate>& candidates) {
    CollectRoster(franchise.roster, candidates);
    CollectRoster(franchise.freeAgentPool, candidates);
    ForEachWorldRoster(franchise, [&](const std::string&, const FranchiseRoster& roster) {
        CollectRoster(roster, candidates);
    });
}

std::array<NationCount, kNationalityCount> CountByNation(const std::vector<IntlCandidate>& candidates) {
    std::array<NationCount, kNationalityCount> counts{};
    for (const IntlCandidate& c : candidates) {
        const int index = NationalityIndex(c.nation);
        // A nation value outside the table would index past the array, so its candidate is not
        // counted.
        if (index < 0 || index >= kNationalityCount) continue;
        NationCount& n = counts[static_cast<size_t>(index)];
        // The goalie flag is tested first, so a goalie is never counted as a skater whatever his
        // defence flag says.
        if (c.goalie) ++n.goalies;
        else if (c.defence) ++n.defence;
        else ++n.forwards;
    }
    return counts;
}

std::vector<Nationality> RankedViableNations(const std::vector<IntlCandidate>& candidates) {
    const std::array<NationCount, kNationalityCount> counts = CountByNation(candidates);
    struct Ranked {
        Nationality nation;
        int64_t strength;
    };
    std::vector<Ranked> ranked;
    // Nations are visited in enumeration order, which the stable sort below relies on to settle
    // equal strengths.
    for (int i = 0; i < kNationalityCount; ++i) {
        if (!IsViable(counts[static_cast<size_t>(i)])) continue;
        const auto nation = static_cast<Nationality>(i);
        std::vector<int32_t> forwards;
        std::vector<int32_t> defence;
        std::vector<int32_t> goalies;
        for (const IntlCandidate& c : candidates) {
            if (c.nation != nation) continue;
            (c.goalie ? goalies : c.defence ? defence : forwards).push_back(c.rating);
        }
        // Only the places needed for viability count, so depth adds nothing: with 14 forwards the
        // two weakest are ignored. Twenty counted players rated 80 give a strength of 1600.
        ranked.push_back({nation, BestSum(forwards, kViableForwards) + BestSum(defence, kViableDefence) +
                                      BestSum(goalies, kViableGoalies)});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.strength > b.strength; });
    std::vector<Nationality> nations;
    for (const Ranked& r : ranked) nations.push_back(r.nation);
    return nations;
}

int IntlFieldSizeForWorld(const Franchise& franchise) {
    std::vector<IntlCandidate> candidates;
    CollectWorldCandidates(franchise, candidates);
    const size_t viable = RankedViableNations(candidates).size();
    // Ten or more viable nations give the large field, eight or nine the small one, and seven or
    // fewer none.
    if (viable > 9) return kLargeField;
    if (viable > 7) return kSmallField;
    return 0;
}

std::vector<NationalSquad> SelectField(const std::vector<IntlCandidate>& candidates, int fieldSize) {
    std::vector<NationalSquad> field;
    if (!IsFieldSize(fieldSize)) return field;
    const std::vector<Nationality> ranked = RankedViableNations(candidates);
    // The field is all or nothing: nine viable nations for a field of ten give an empty result,
    // not nine squads.
    if (ranked.size() < static_cast<size_t>(fieldSize)) return field;
    for (int i = 0; i < fieldSize; ++i) field.push_back(SelectSquad(candidates, ranked[static_cast<size_t>(i)]));
    return field;
}

std::vector<IntlCandidate> RosterLineCandidates(const std::vector<Roster>& rosters) {
    std::vector<IntlCandidate> candidates;
    // Filled because the walk requires it, then dropped; this caller wants only the candidates.
    std::map<Nationality, size_t> firstRoster;
    for (size_t k = 0; k < rosters.size(); ++k) CollectLinePlaces(rosters[k], k, candidates, firstRoster);
    return candidates;
}

CatalogCup CatalogCupFieldFromRosters(const std::vector<std::string>& teamIds, const std::vector<Roster>& rosters,
                                      int fieldSize, const std::vector<Nationality>& picked) {
    CatalogCup cup;
    if (!IsFieldSize(fieldSize)) return cup;
    std::vector<IntlCandidate> candidates;
    std::map<Nationality, size_t> firstRoster;
    // The shorter list sets the limit, so a roster without a matching id is not read.
    const size_t count = std::min(teamIds.size(), rosters.size());
    for (size_t k = 0; k < count; ++k) CollectLinePlaces(rosters[k], k, candidates, firstRoster);

    if (picked.empty()) {
        cup.squads = SelectField(candidates, fieldSize);
    } else {
        // Picks of the wrong number, or with a nation named twice, return a cup with no squads and
        // no ratings.
        if (picked.size() != static_cast<size_t>(fieldSize)) return cup;
        const std::set<Nationality> distinct(picked.begin(), picked.end());
        if (distinct.size() != picked.size()) return cup;
        // Keeping only the picked nations' candidates means both the viability counts and the
        // squad selection below work from the same list.
        std::vector<IntlCandidate> chosen;
        for (const IntlCandidate& c : candidates)
            if (distinct.count(c.nation) != 0) chosen.push_back(c);
        const std::array<NationCount, kNationalityCount> counts = CountByNation(chosen);
        for (Nationality nation : picked) {
            const int index = NationalityIndex(nation);
            // A pick that cannot ice a squad ends the field before its ratings.
            if (index < 0 || index >= kNationalityCount || !IsViable(counts[static_cast<size_t>(index)])) return cup;
            // Squads follow the order of the picks, not their strength, so the caller's order is
            // the field order.
            cup.squads.push_back(SelectSquad(chosen, nation));
        }
    }
    // Reached only once selection has finished. When SelectField found too few nations, there are
    // no squads and the loop adds no ratings.
    for (const NationalSquad& squad : cup.squads) {
        const auto it = firstRoster.find(squad.nation);
        // Rates the whole roster on which the nation was first met, not the selected squad. The
        // stored index refers to rosters directly, so the list must not be reordered between the
        // walk and this lookup.
        if (it != firstRoster.end()) cup.ratings[squad.nation] = TeamRatingsForRoster(FromGameRoster(rosters[it->second]));
    }
    return cup;
}

FranchiseRoster CatalogSquadFromRoster(const Roster& roster, const NationalSquad& squad) {
    FranchiseRoster out;
    // Clamping keeps a negative or too large count from driving the index outside the squad's
    // places.
    const int skaters = std::clamp(squad.skaterCount, 0, kSquadSkaters);
    for (int i = 0; i < skaters; ++i) {
        const uint64_t key = squad.skaters[static_cast<size_t>(i)];
        const Player* found = nullptr;
        // The loops don't stop at a match; the test for a null found keeps the first one. Lines
        // are searched before pairs, so a player on both is taken from his line.
        for (const auto& line : roster.lines)
            for (const Player& p : line)
                if (found == nullptr && !p.IsEmpty() && p.key == key) found = &p;
        for (const auto& pair : roster.pairs)
            for (const Player& p : pair)
                if (found == nullptr && !p.IsEmpty() && p.key == key) found = &p;
        // Skipping instead of adding a blank means the result may hold fewer skaters than the
        // squad names.
        if (found == nullptr) continue;
        FranchisePlayer fp;
        // Only the player himself is copied; the franchise fields around him keep their defaults.
        fp.player = *found;
        out.mainSkaters.push_back(std::move(fp));
    }
    const int goalies = std::clamp(squad.goalieCount, 0, kSquadGoalies);
    for (int i = 0; i < goalies; ++i) {
        const uint64_t key = squad.goalies[static_cast<size_t>(i)];
        for (const Goalie& g : roster.goalies) {
            if (g.IsEmpty() || g.key != key) continue;
            FranchiseGoalie fg;
            fg.player = g;
            out.mainGoalies.push_back(std::move(fg));
            // Stops at the first match, so a goalie listed twice on the roster is added once per
            // squad place.
            break;
        }
    }
    return out;
}

}  // namespace season
