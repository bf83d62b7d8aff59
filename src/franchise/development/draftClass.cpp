// The draft class and the prospect makers.
#include "franchise/development/draftClass.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>

#include "franchise/market/tradeValuation.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"

namespace {

// Turns club rosters into a ranked draft class and makes new prospects out of generated rosters.
// BuildDraftClass filters every club's skaters and goalies, projects each one's potential and
// sorts them by their standing inside their own position group, so the place in the returned list
// is the class rank. The two makers split a seed into a template club and a place on its roster.
// They share one cache of template rosters behind a mutex; the ranking side keeps no state between
// calls.
constexpr double kSkaterGrowth = 2.352;
constexpr double kSkaterLift = 0.43;
constexpr double kGoalieGrowth = 6.5;
constexpr double kGoalieLift = 0.51;
constexpr int32_t kGoaliePotentialCap = 90;
constexpr int32_t kGoalieValueCap = 9000;

// The projected growth in rating points; none from 23 on.
double GrowthTerm(int32_t age, bool goalie) {
    // The lift still applies at 22, where no years are left: a skater gets 0.43, which rounds to 0
    // rating points, and a goalie 0.51, which rounds to 1.
    if (age >= 23) return 0.0;
    // A damaged negative age counts as 0, so the term stays small.
    const double years = static_cast<double>(22 - std::max(0, age));
    // At 18 four years remain, so a skater grows 4 x 2.352 + 0.43 = 9.838 and a goalie 4 x 6.5 +
    // 0.51 = 26.51.
    return goalie ? years * kGoalieGrowth + kGoalieLift : years * kSkaterGrowth + kSkaterLift;
}

bool AgeFits(int32_t age, bool women) { return women ? age >= 20 && age <= 22 : age >= 18 && age <= 21; }

template <class Entry>
DraftProspect ProspectOf(const Entry& entry, const std::string& club, const std::string& league, bool goalie,
                         const char* position) {
    // Fills only what skaters and goalies have in common. The caller must still set group, overall
    // and potential; a forgotten group would leave the entry among the forwards by default.
    DraftProspect d;
    d.key = entry.player.key;
    d.position = std::string(position);
    d.name = entry.player.name;
    d.age = entry.player.age;
    d.club = club;
    d.league = league;
    d.height = entry.player.height;
    d.weight = entry.player.weight;
    d.isGoalie = goalie;
    return d;
}

}  // namespace

int32_t ProspectPotential(int32_t overall, int32_t age, bool goalie) {
    // Summed in 64 bits so that an extreme overall cannot overflow before the clamp. The goalie
    // cap binds at every age: 70 at 18 gives 70 + 27 = 97 and ends at 90, and a 93 aged 25 also
    // drops to 90.
    const int64_t grown = static_cast<int64_t>(overall) + std::llround(GrowthTerm(age, goalie));
    return static_cast<int32_t>(std::clamp<int64_t>(goalie ? std::min<int64_t>(kGoaliePotentialCap, grown) : grown,
                                                    INT32_MIN, INT32_MAX));
}

int32_t ProspectDraftValue(int32_t overall, int32_t age, bool goalie) {
    // Growth is rounded after scaling, so fractions that the potential loses still separate
    // players: a skater of 70 aged 18 is worth 7000 + 984 = 7984. A goalie of 70 at that age would
    // reach 9651 and is held at 9000, level with every other capped goalie.
    const int64_t value = 100 * static_cast<int64_t>(overall) + std::llround(100.0 * GrowthTerm(age, goalie));
    return static_cast<int32_t>(std::clamp<int64_t>(goalie ? std::min<int64_t>(kGoalieValueCap, value) : value,
                                                    INT32_MIN, INT32_MAX));
}

std::vector<DraftProspect> BuildDraftClass(const std::map<std::string, FranchiseRoster>& rosters,
                                           const std::set<uint64_t>& excludedKeys, const std::string& draftLeague) {
    const bool women = IsWomenLeague(draftLeague);
    std::vector<DraftProspect> found;
    for (const auto& [club, roster] : rosters) {
        const std::string league = LeagueForTeam(club);
        // Both tests are made per club, before any player is looked at, so a club of the other
        // gender or of a league that produces no draft players adds nobody.
        if (!LeagueIsDraftProducing(league) || IsWomenLeague(league) != women) continue;
        for (Squad squad : kSquadOrder) {
            for (const FranchisePlayer& p : SkatersOf(roster, squad)) {
                if (excludedKeys.count(p.player.key) != 0 || ProfessionalGames(p) != 0) continue;
                if (!AgeFits(p.player.age, women)) continue;
                DraftProspect d = ProspectOf(p, club, league, false, SkaterPositionLabel(p.player.role));
                d.group = IsDefenceman(p) ? PositionGroup::Defence : PositionGroup::Forwards;
                d.overall = SkaterOverallOf(p);
                // The overall must be set before the projection on the next line, which reads it
                // together with the age copied by ProspectOf.
                d.potential = ProspectPotential(d.overall, d.age, false);
                found.push_back(std::move(d));
            }
        }
        for (Squad squad : kSquadOrder) {
            for (const FranchiseGoalie& g : GoaliesOf(roster, squad)) {
                if (excludedKeys.count(g.player.key) != 0 || ProfessionalGames(g) != 0) continue;
                if (!AgeFits(g.player.age, women)) continue;
                DraftProspect d = ProspectOf(g, club, league, true, GoaliePositionLabel());
                d.group = PositionGroup::Goalies;
                d.overall = GoalieOverallOf(g);
                d.potential = ProspectPotential(d.overall, d.age, true);
                found.push_back(std::move(d));
            }
        }
    }
    // Must come before the ratings are built, because from here on an index stands for the same
    // player in found, ratings and percentile. Entries with equal keys stay in the order they were
    // collected: by club id, skaters before goalies.
    std::stable_sort(found.begin(), found.end(),
                     [](const DraftProspect& a, const DraftProspect& b) { return a.key < b.key; });

    std::vector<PositionRating> ratings;
    ratings.reserve(found.size());
    for (const DraftProspect& d : found)
        ratings.push_back({ProspectDraftValue(d.overall, d.age, d.isGoalie), static_cast<int32_t>(d.group)});
    const std::vector<double> percentile = RankWithinPosition(ratings);

    // Indices are sorted instead of the prospects, since the comparison looks percentiles up by
    // the original place. Each index occurs once, so the loop below moves every prospect out
    // exactly once.
    std::vector<size_t> order(found.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The entries are in key order already, so a stable sort keeps equal percentiles by key.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return percentile[a] > percentile[b]; });
    std::vector<DraftProspect> ranked;
    ranked.reserve(found.size());
    for (size_t i : order) ranked.push_back(std::move(found[i]));
    return ranked;
}

namespace prospect {
namespace {

// The league's clubs of the built-in table, ascending, and each template
// club's generated roster; both are fixed for the run, so they are made once.
struct TemplateCache {
    // Guards both maps; hold it for every lookup as well as every insertion.
    std::mutex lock;
    std::map<std::string, std::vector<std::string>> clubsByLeague;
    std::map<std::string, Roster> rosters;
};

TemplateCache& Cache() {
    static TemplateCache cache;
    return cache;
}

// The template roster and the pick number for the club and seed.
const Roster& TemplateRosterFor(const std::string& club, uint32_t seed, uint32_t& pick) {
    TemplateCache& cache = Cache();
    std::lock_guard<std::mutex> guard(cache.lock);
    // A club without a league gets an empty id list, cached like the others. It then serves as its
    // own template, with the whole seed as pick number.
    const std::string league = LeagueForTeam(club);
    auto byLeague = cache.clubsByLeague.find(league);
    if (byLeague == cache.clubsByLeague.end()) {
        std::vector<std::string> ids;
        if (!league.empty())
            for (const TeamInfo& t : DefaultTeams())
                if (t.League == league) ids.push_back(t.TeamID);
        // Sorting ties the seed to club ids and not to the order of the built-in table; without
        // it, reordering the table would change which template a seed picks.
        std::sort(ids.begin(), ids.end());
        byLeague = cache.clubsByLeague.emplace(league, std::move(ids)).first;
    }
    const std::vector<std::string>& ids = byLeague->second;
    std::string templateClub = club;
    pick = seed;
    if (!ids.empty()) {
        const uint32_t n = static_cast<uint32_t>(ids.size());
        // With 10 clubs, seed 47 takes the club at index 7 and leaves pick 4. Neighbouring seeds
        // therefore mostly change the club, and the place on the roster changes only every 10
        // seeds.
        templateClub = ids[seed % n];
        pick = seed / n;
    }
    // A missing roster is generated while the lock is held, so a second thread asking for the same
    // club waits and finds it instead of generating it again.
    auto roster = cache.rosters.find(templateClub);
    if (roster == cache.rosters.end())
        roster = cache.rosters
                     .emplace(templateClub, GenerateRoster(templateClub, TeamTemplate(templateClub), 1, nullptr))
                     .first;
    // Map nodes never move, so the reference outlives the lock.
    return roster->second;
}

// The unsigned arithmetic wraps by definition, and the remainder keeps the cast within 0 to 5.
// Seed 0 gives 1 and seed 1 gives 0.
PlayerPreference PreferenceFor(uint32_t seed) { return static_cast<PlayerPreference>((seed * 1664525u + 1013904223u) % 6u); }

}  // namespace

namespace {

// The template player as a franchise record: everything but the match id,
// which the club's roster gives when he dresses.
template <typename Record, typename Person>
Record ProspectRecordOf(const Person& from, uint32_t seed) {
    Record out;
    out.player = from;
    out.player.id = -1;
    out.seasons = from.experienceYears;
    // Taken from the whole seed and not the reduced pick number, so two prospects copied from the
    // same place can differ in preference.
    out.preference = PreferenceFor(seed);
    return out;
}

}  // namespace

FranchisePlayer MakeProspectSkater(const std::string& club, uint32_t seed, bool defence) {
    uint32_t p = 0;
    const Roster& roster = TemplateRosterFor(club, seed, p);
    // Six consecutive picks visit every place of the three pairs, and twelve visit every place of
    // the four lines. Pick 7 is pairs[1][0] for a defenceman and lines[3][1] for a forward.
    const Player& from = defence ? roster.pairs[p % 3][(p / 3) & 1u] : roster.lines[p & 3u][(p / 4) % 3];
    return ProspectRecordOf<FranchisePlayer>(from, seed);
}

FranchiseGoalie MakeProspectGoalie(const std::string& club, uint32_t seed) {
    uint32_t p = 0;
    const Roster& roster = TemplateRosterFor(club, seed, p);
    return ProspectRecordOf<FranchiseGoalie>(roster.goalies[p & 1u], seed);
}

}  // namespace prospect
