// The judged season awards.
#include "history/judgedAwards.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "league/leagueTable.h"

namespace awards {

namespace {

using detail::NameBefore;

// lo and hi of a value over a list, and the normalised value.
struct Range {
    double lo = 0.0;
    double hi = 0.0;
    // A list whose values are all equal gives 0 for everyone, so that statistic stops influencing
    // the sum and nothing is divided by zero. With lo 10 and hi 50, a value of 30 gives 0.5.
    double Normalised(double v) const { return hi > lo ? (v - lo) / (hi - lo) : 0.0; }
};

// The first item sets both ends, so a list of only negative values is not stretched up to the
// default 0: -8 and -3 give lo -8 and hi -3. An empty list gives 0 and 0.
template <typename Item, typename Value>
Range RangeOf(const std::vector<Item>& items, Value value) {
    Range r;
    for (size_t i = 0; i < items.size(); ++i) {
        const double v = value(items[i]);
        if (i == 0 || v < r.lo) r.lo = v;
        if (i == 0 || v > r.hi) r.hi = v;
    }
    return r;
}

// A NaN or an infinity would spoil the range and the ordering of the scores built from it, so it
// counts as 0.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

int64_t Points(const SkaterCandidate& c) { return static_cast<int64_t>(c.goals) + c.assists; }

// The entry at the highest `primary`; at an equal value a later entry takes
// over only with a strictly higher `secondary`. The list is not empty.
template <typename Item, typename Primary, typename Secondary>
size_t PickFromShortlist(const std::vector<Item>& list, Primary primary, Secondary secondary) {
    size_t best = 0;
    for (size_t i = 1; i < list.size(); ++i) {
        const auto p = primary(list[i]);
        const auto b = primary(list[best]);
        // When both values are equal the earlier entry stays, so the order of the short list is
        // the last tie-break.
        if (p > b || (p == b && secondary(list[i]) > secondary(list[best]))) best = i;
    }
    return best;
}

struct ScoredGoalie {
    const GoalieCandidate* goalie = nullptr;
    double savePct = 0.0;
    // The average with its sign flipped, so that a higher number is better, as with the save
    // percentage, and the two can be added.
    double negativeGaa = 0.0;
    double score = 0.0;
};

}  // namespace

// Only the id is set. PlayoffMvp relies on the awarded flag of such an entry to move on to its
// next fallback.
AwardWinner NotAwarded(AwardId id) {
    AwardWinner w;
    w.id = id;
    return w;
}

std::vector<SkaterCandidate> ShortlistByTwo(const std::vector<SkaterCandidate>& skaters, SkaterStat a, SkaterStat b,
                                            int32_t n) {
    std::vector<SkaterCandidate> list = skaters;
    if (list.empty()) return list;
    const Range ra = RangeOf(list, [a](const SkaterCandidate& c) { return StatValue(c, a); });
    const Range rb = RangeOf(list, [b](const SkaterCandidate& c) { return StatValue(c, b); });
    // Pairs of sum and list index are sorted instead of the candidates. Goals 50, 30, 10 with
    // assists 20, 60, 40 normalise to 1, 0.5, 0 and 0, 1, 0.5; the sums 1, 1.5 and 0.5 put the
    // second skater first.
    std::vector<std::pair<double, size_t>> order;
    order.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        order.emplace_back(ra.Normalised(StatValue(list[i], a)) + rb.Normalised(StatValue(list[i], b)), i);
    std::stable_sort(order.begin(), order.end(), [&list](const auto& x, const auto& y) {
        if (x.first != y.first) return x.first > y.first;
        return NameBefore(list[x.second].name, list[y.second].name);
    });
    std::vector<SkaterCandidate> sorted;
    sorted.reserve(list.size());
    // Moving out of the list has to wait until the sort is done, because the comparison reads
    // names from it. Each index occurs once, so no candidate is moved twice.
    for (const auto& entry : order) sorted.push_back(std::move(list[entry.second]));
    if (n > 0 && sorted.size() > static_cast<size_t>(n)) sorted.resize(static_cast<size_t>(n));
    return sorted;
}

int64_t DefensiveScore(const SkaterCandidate& c) {
    return static_cast<int64_t>(c.takeaways) - c.giveaways + c.plusMinus;
}

int32_t BestByDefensiveScore(const std::vector<SkaterCandidate>& skaters) {
    if (skaters.empty()) return -1;
    size_t best = 0;
    for (size_t i = 1; i < skaters.size(); ++i) {
        const SkaterCandidate& c = skaters[i];
        const SkaterCandidate& b = skaters[best];
        const int64_t sc = DefensiveScore(c), sb = DefensiveScore(b);
        const double tc = StatValue(c, SkaterStat::TimeOnIce), tb = StatValue(b, SkaterStat::TimeOnIce);
        // Skaters equal in score, ice time and name order keep the earlier index.
        if (sc > sb || (sc == sb && (tc > tb || (tc == tb && NameBefore(c.name, b.name))))) best = i;
    }
    return static_cast<int32_t>(best);
}

// Works in two stages: the rates decide who makes the short list, then wins alone decide among
// those five, with games played breaking ties. A goalie placed sixth on rates cannot win, however
// many wins he has.
AwardWinner BestGoalie(const std::vector<GoalieCandidate>& goalies, int32_t minGames) {
    std::vector<ScoredGoalie> kept;
    for (const GoalieCandidate& g : goalies) {
        // Exactly minGames games is not enough. The other two tests keep the divisors below above
        // zero, and the negated comparison also rejects NaN minutes.
        if (g.gamesPlayed <= minGames || g.shotsAgainst < 1 || !(g.minutesPlayed > 0.0f)) continue;
        ScoredGoalie s;
        // Points into the caller's vector, not at a copy, so it stays valid through the sort and
        // the cut of the kept list.
        s.goalie = &g;
        // Single precision, as the statistics screens compute them.
        const float savePct = static_cast<float>(g.saves) * 100.0f / static_cast<float>(g.shotsAgainst);
        // Goals per 60 minutes: 50 goals against in 1500 minutes give 2.0.
        const float gaa = static_cast<float>(g.goalsAgainst) * 60.0f / g.minutesPlayed;
        s.savePct = Finite(static_cast<double>(savePct));
        s.negativeGaa = Finite(-static_cast<double>(gaa));
        kept.push_back(s);
    }
    if (kept.empty()) return NotAwarded(AwardId::BestGoalie);
    // Both ranges cover only the goalies kept above, so one with too few games cannot stretch the
    // scale.
    const Range sv = RangeOf(kept, [](const ScoredGoalie& s) { return s.savePct; });
    const Range ga = RangeOf(kept, [](const ScoredGoalie& s) { return s.negativeGaa; });
    for (ScoredGoalie& s : kept) s.score = sv.Normalised(s.savePct) + ga.Normalised(s.negativeGaa);
    std::stable_sort(kept.begin(), kept.end(), [](const ScoredGoalie& x, const ScoredGoalie& y) {
        if (x.score != y.score) return x.score > y.score;
        return NameBefore(x.goalie->name, y.goalie->name);
    });
    if (kept.size() > 5) kept.resize(5);
    const size_t best = PickFromShortlist(
        kept, [](const ScoredGoalie& s) { return s.goalie->wins; },
        [](const ScoredGoalie& s) { return s.goalie->gamesPlayed; });
    const GoalieCandidate& winner = *kept[best].goalie;
    return detail::FromGoalie(AwardId::BestGoalie, winner, winner.wins);
}

AwardWinner RookieOfYear(const std::vector<SkaterCandidate>& skaters, const std::string& leagueCode) {
    const bool amateur = LeagueIsAmateur(leagueCode);
    // The limit is inclusive: outside the amateur leagues a skater with 21 earlier games is still
    // eligible, one with 22 is not.
    const int32_t limit = amateur ? 0 : 21;
    std::vector<SkaterCandidate> eligible;
    for (const SkaterCandidate& c : skaters)
        if (c.careerGamesBefore <= limit && c.age <= 24) eligible.push_back(c);
    if (eligible.empty()) return NotAwarded(AwardId::RookieOfYear);
    std::stable_sort(eligible.begin(), eligible.end(), [](const SkaterCandidate& x, const SkaterCandidate& y) {
        if (Points(x) != Points(y)) return Points(x) > Points(y);
        return NameBefore(x.name, y.name);
    });
    if (eligible.size() > 10) eligible.resize(10);
    // Among the ten, 45 points at +8 (53) beat 60 points at -10 (50). Equal sums go to the higher
    // points, and the figure reported is the points, not the sum.
    const size_t best = PickFromShortlist(
        eligible, [](const SkaterCandidate& c) { return Points(c) + c.plusMinus; },
        [](const SkaterCandidate& c) { return Points(c); });
    const SkaterCandidate& winner = eligible[best];
    return detail::FromSkater(AwardId::RookieOfYear, winner, static_cast<double>(Points(winner)));
}

// Tries three candidates in turn and returns the first that qualifies. Each branch sets its own
// figure kind, since the number reported may be points, goalie wins or game-winning goals.
AwardWinner PlayoffMvp(const std::vector<SkaterCandidate>& playoffSkaters,
                       const std::vector<GoalieCandidate>& playoffGoalies, const std::string& championClub,
                       int32_t games) {
    if (championClub.empty()) return NotAwarded(AwardId::PlayoffMvp);

    const SkaterCandidate* scorer = nullptr;
    for (const SkaterCandidate& c : playoffSkaters) {
        if (c.club != championClub) continue;
        if (scorer == nullptr || Points(c) > Points(*scorer) ||
            (Points(c) == Points(*scorer) && NameBefore(c.name, scorer->name)))
            scorer = &c;
    }
    // A plus-minus of exactly 0 still qualifies. When the top scorer's is negative, the award
    // passes to the goalies, not to the club's next scorer.
    if (scorer != nullptr && scorer->plusMinus >= 0) {
        AwardWinner top = detail::FromSkater(AwardId::PlayoffMvp, *scorer, static_cast<double>(Points(*scorer)));
        top.figure = AwardFigure::Points;
        return top;
    }

    std::vector<GoalieCandidate> championGoalies;
    for (const GoalieCandidate& g : playoffGoalies)
        if (g.club == championClub) championGoalies.push_back(g);
    // BestGoalie wants strictly more than its limit, so games - 1 admits a goalie with exactly
    // that many: 16 becomes 15, and 16 games pass. The lowest int32_t is left alone because
    // subtracting from it would overflow.
    const int32_t minGames = games > INT32_MIN ? games - 1 : games;
    AwardWinner goalie = BestGoalie(championGoalies, minGames);
    if (goalie.awarded) {
        // BestGoalie labels its result as its own award, so the id must be replaced before
        // returning.
        goalie.id = AwardId::PlayoffMvp;
        goalie.figure = AwardFigure::GoalieWins;
        return goalie;
    }

    // This last fallback looks at the skaters of every club, not just the champion's, and needs at
    // least one game-winning goal.
    const SkaterCandidate* clutch = nullptr;
    for (const SkaterCandidate& c : playoffSkaters) {
        if (c.gameWinningGoals < 1) continue;
        if (clutch == nullptr || c.gameWinningGoals > clutch->gameWinningGoals ||
            (c.gameWinningGoals == clutch->gameWinningGoals && NameBefore(c.name, clutch->name)))
            clutch = &c;
    }
    if (clutch == nullptr) return NotAwarded(AwardId::PlayoffMvp);
    AwardWinner clutchWinner = detail::FromSkater(AwardId::PlayoffMvp, *clutch, clutch->gameWinningGoals);
    clutchWinner.figure = AwardFigure::GameWinningGoals;
    return clutchWinner;
}

AwardWinner MostValuablePlayer(const std::vector<SkaterCandidate>& skaters) {
    const std::vector<SkaterCandidate> list =
        ShortlistByTwo(FlooredAndKnown(skaters), SkaterStat::Goals, SkaterStat::Assists, 5);
    if (list.empty()) return NotAwarded(AwardId::MostValuablePlayer);
    // Goals and assists only decide who is among the five; plus-minus then picks the winner and is
    // the figure reported, with ice time breaking ties.
    const size_t best = PickFromShortlist(
        list, [](const SkaterCandidate& c) { return c.plusMinus; },
        [](const SkaterCandidate& c) { return StatValue(c, SkaterStat::TimeOnIce); });
    return detail::FromSkater(AwardId::MostValuablePlayer, list[best], list[best].plusMinus);
}

AwardWinner PlayersChoice(const std::vector<SkaterCandidate>& skaters) {
    // The skaters go in as given, without the FlooredAndKnown step that MostValuablePlayer
    // applies. Assists then choose among the five.
    const std::vector<SkaterCandidate> list = ShortlistByTwo(skaters, SkaterStat::Overall, SkaterStat::PlusMinus, 5);
    if (list.empty()) return NotAwarded(AwardId::PlayersChoice);
    const size_t best = PickFromShortlist(
        list, [](const SkaterCandidate& c) { return c.assists; },
        [](const SkaterCandidate& c) { return StatValue(c, SkaterStat::TimeOnIce); });
    return detail::FromSkater(AwardId::PlayersChoice, list[best], list[best].assists);
}

namespace {

AwardWinner DefensiveAward(AwardId id, const std::vector<SkaterCandidate>& pool) {
    const std::vector<SkaterCandidate> filtered = FlooredAndKnown(pool);
    const int32_t best = BestByDefensiveScore(filtered);
    // Reached when the pool is empty and also when FlooredAndKnown leaves nobody in it.
    if (best < 0) return NotAwarded(id);
    // The index belongs to the filtered list; using it on the pool could name another skater.
    const SkaterCandidate& winner = filtered[static_cast<size_t>(best)];
    return detail::FromSkater(id, winner, static_cast<double>(DefensiveScore(winner)));
}

}  // namespace

AwardWinner BestDefenceman(const std::vector<SkaterCandidate>& skaters) {
    std::vector<SkaterCandidate> pool;
    for (const SkaterCandidate& c : skaters)
        if (c.positionKnown && c.isDefenseman) pool.push_back(c);
    return DefensiveAward(AwardId::BestDefenceman, pool);
}

// The position must be known before isDefenseman is negated, otherwise skaters of unknown position
// would count as forwards. Such skaters enter neither this pool nor the defencemen's.
AwardWinner BestDefensiveForward(const std::vector<SkaterCandidate>& skaters) {
    std::vector<SkaterCandidate> pool;
    for (const SkaterCandidate& c : skaters)
        if (c.factsFound && c.positionKnown && !c.isDefenseman) pool.push_back(c);
    return DefensiveAward(AwardId::BestDefensiveForward, pool);
}

}  // namespace awards
