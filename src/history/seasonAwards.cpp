// The season award decision, its statistical leaders and the team titles.
#include "history/seasonAwards.h"

#include <algorithm>
#include <cmath>

#include "franchise/leaderQualification.h"
#include "history/judgedAwards.h"

namespace awards {

namespace {

using detail::NameBefore;

// NaN compares equal to nothing, itself included, so one reaching Leader as the first value would
// stay the maximum and match no entry. As 0 it ranks like any other value.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// The tied leaders: every entry whose value equals the maximum, sorted by the
// given order; the first wins and the others are listed as tied.
template <typename Item, typename Measure, typename Order, typename Build>
AwardWinner Leader(AwardId id, const std::vector<Item>& items, Measure measure, bool requirePositive, Order order,
                   Build build) {
    // The code below reads the first item, so an empty list has to leave here.
    if (items.empty()) return NotAwarded(id);
    // Starting from a real value and not from 0 lets a list of negatives have a leader: -3 and -7
    // give -3.
    double max = measure(items.front());
    for (const Item& item : items) max = std::max(max, measure(item));
    // Written as a negation so that a NaN maximum is turned away too.
    if (requirePositive && !(max > 0.0)) return NotAwarded(id);
    // These pointers refer to the caller's vector, which must stay unchanged until the winner is
    // built.
    std::vector<const Item*> tied;
    // Exact comparison of doubles works because the maximum came from the same measure on the same
    // items. A measure must therefore return the same value each time it is called for an item.
    for (const Item& item : items)
        if (measure(item) == max) tied.push_back(&item);
    if (tied.empty()) return NotAwarded(id);
    // Entries that the order cannot separate keep their input order, so the result stays
    // repeatable even then.
    std::stable_sort(tied.begin(), tied.end(), [&order](const Item* a, const Item* b) { return order(*a, *b); });
    // The first entry after sorting wins. With three skaters on 50 goals and overalls 85, 88 and
    // 85, the 88 wins and the other two are listed by name.
    AwardWinner w = build(id, *tied.front(), max);
    for (size_t i = 1; i < tied.size(); ++i) {
        w.tiedNames.push_back(tied[i]->name);
        w.tiedKeys.push_back(tied[i]->key);
    }
    return w;
}

// Overall decides unless it is equal, and only then is the name compared. Both comparisons put the
// better entry first, as the sort in Leader expects.
bool OverallThenName(const SkaterCandidate& a, const SkaterCandidate& b) {
    if (a.overall != b.overall) return a.overall > b.overall;
    return NameBefore(a.name, b.name);
}

double Goals(const SkaterCandidate& c) { return c.goals; }
double Assists(const SkaterCandidate& c) { return c.assists; }
// Both counts are widened before the addition, so the sum cannot overflow an integer.
double Points(const SkaterCandidate& c) { return static_cast<double>(c.goals) + static_cast<double>(c.assists); }
double PowerPlayGoals(const SkaterCandidate& c) { return c.powerPlayGoals; }
double PowerPlayPoints(const SkaterCandidate& c) { return c.powerPlayPoints; }
double ShortHandedGoals(const SkaterCandidate& c) { return c.shortHandedGoals; }
double ShortHandedPoints(const SkaterCandidate& c) { return c.shortHandedPoints; }
double FaceoffsWon(const SkaterCandidate& c) { return c.faceoffsWon; }
double FaceoffsTaken(const SkaterCandidate& c) { return c.faceoffsTaken; }
double Shots(const SkaterCandidate& c) { return c.shots; }
double Fights(const SkaterCandidate& c) { return c.fights; }
double PlusMinus(const SkaterCandidate& c) { return c.plusMinus; }
// 60 takeaways and 45 giveaways give 15. The value is negative for a skater who gives away more
// than he takes.
double TurnoverDiff(const SkaterCandidate& c) {
    return static_cast<double>(c.takeaways) - static_cast<double>(c.giveaways);
}
double Takeaways(const SkaterCandidate& c) { return c.takeaways; }
double Hits(const SkaterCandidate& c) { return c.hits; }
double BlockedShots(const SkaterCandidate& c) { return c.blockedShots; }
double TimeOnIce(const SkaterCandidate& c) { return Finite(static_cast<double>(c.timeOnIce)); }
// No shots means a division by zero, whose NaN or infinity Finite turns into 0. Equal ratios tie:
// 10 goals on 30 shots and 20 on 60 both round to the same float.
double ShootingPct(const SkaterCandidate& c) {
    const float pct = static_cast<float>(c.goals) * 100.0f / static_cast<float>(c.shots);
    return Finite(static_cast<double>(pct));
}

}  // namespace

namespace detail {

// Fixes the tie order and the builder for skaters, so the awards below differ only in id, measure,
// the positive rule and which skaters they pass in.
AwardWinner LeaderBy(AwardId id, const std::vector<SkaterCandidate>& skaters, SkaterMeasure measure,
                     bool requirePositive) {
    return Leader(id, skaters, measure, requirePositive, OverallThenName, FromSkater);
}

// Goalies are ordered by name alone when their minutes are equal; overall plays no part, unlike
// for skaters.
AwardWinner LeaderByGoalie(AwardId id, const std::vector<GoalieCandidate>& goalies) {
    return Leader(
        id, goalies, [](const GoalieCandidate& g) { return Finite(static_cast<double>(g.minutesPlayed)); }, true,
        [](const GoalieCandidate& a, const GoalieCandidate& b) { return NameBefore(a.name, b.name); }, FromGoalie);
}

}  // namespace detail

using detail::LeaderBy;

// In this wrapper and those below, the id and the measure must belong together: DecideSeasonAwards
// files the result by its id, so a wrong id would land in another award's slot.
AwardWinner TopPoints(const std::vector<SkaterCandidate>& s) { return LeaderBy(AwardId::TopPoints, s, Points, true); }
AwardWinner TopGoals(const std::vector<SkaterCandidate>& s) { return LeaderBy(AwardId::TopGoal, s, Goals, true); }
AwardWinner TopAssists(const std::vector<SkaterCandidate>& s) {
    return LeaderBy(AwardId::TopAssists, s, Assists, true);
}
AwardWinner MostPpg(const std::vector<SkaterCandidate>& s) {
    return LeaderBy(AwardId::MostPpg, s, PowerPlayGoals, true);
}
AwardWinner MostPpp(const std::vector<SkaterCandidate>& s) {
    return LeaderBy(AwardId::MostPpp, s, PowerPlayPoints, true);
}
AwardWinner MostShg(const std::vector<SkaterCandidate>& s) {
    return LeaderBy(AwardId::MostShg, s, ShortHandedGoals, true);
}
AwardWinner MostShp(const std::vector<SkaterCandidate>& s) {
    return LeaderBy(AwardId::MostShp, s, ShortHandedPoints, true);
}
AwardWinner MostFaceoffsWon(const std::vector<SkaterCandidate>& s) {
    return LeaderBy(AwardId::MostFaceoffsWon, s, FaceoffsWon, true);
}
AwardWinner MostFaceoffsTaken(const std::vector<SkaterCandidate>& s) {
    return LeaderBy(AwardId::MostFaceoffsTaken, s, FaceoffsTaken, true);
}
AwardWinner MostShots(const std::vector<SkaterCandidate>& s) { return LeaderBy(AwardId::MostShots, s, Shots, true); }
AwardWinner MostFights(const std::vector<SkaterCandidate>& s) {
    return LeaderBy(AwardId::MostFights, s, Fights, true);
}
// No positive maximum is asked for here, so a best value of 0 or -2 still wins the award.
AwardWinner HighestPlusMinus(const std::vector<SkaterCandidate>& s) {
    return LeaderBy(AwardId::HighestPlusMinus, s, PlusMinus, false);
}
AwardWinner HighestTurnoverDiff(const std::vector<SkaterCandidate>& s) {
    return LeaderBy(AwardId::HighestTurnoverDiff, s, TurnoverDiff, true);
}
AwardWinner MostTakeaways(const std::vector<SkaterCandidate>& s) {
    return LeaderBy(AwardId::MostTakeaways, s, Takeaways, true);
}
AwardWinner MostHits(const std::vector<SkaterCandidate>& s) { return LeaderBy(AwardId::MostHits, s, Hits, true); }
AwardWinner MostBlockedShots(const std::vector<SkaterCandidate>& s) {
    return LeaderBy(AwardId::MostBlockedShots, s, BlockedShots, true);
}

AwardWinner HighestShootingPct(const std::vector<SkaterCandidate>& skaters, int32_t seasonGames) {
    if (seasonGames <= 0) return NotAwarded(AwardId::HighestShootingPct);
    // The leaders tables' rule; at the season's end every club has played them all.
    std::vector<SkaterCandidate> qualified;
    // The filter has to come before the maximum is taken. Otherwise a skater with one goal on his
    // only shot would lead with 100 percent.
    for (const SkaterCandidate& c : skaters)
        if (leaders::ShooterQualifies(c.shots, seasonGames)) qualified.push_back(c);
    return LeaderBy(AwardId::HighestShootingPct, qualified, ShootingPct, true);
}

namespace {

// Time on ice is counted to the fraction of a second: a tie is a fluke of
// the clock, so the tie rule names one winner and nobody shares it.
AwardWinner OneWinner(AwardWinner w) {
    // The winner was already chosen by the tie order in Leader, so clearing the two lists changes
    // only who is named beside him.
    w.tiedNames.clear();
    w.tiedKeys.clear();
    return w;
}

}  // namespace

AwardWinner MostToiForward(const std::vector<SkaterCandidate>& skaters) {
    std::vector<SkaterCandidate> forwards;
    // "Not a defenceman" proves a forward only when the position is known. A skater of unknown
    // position enters neither this list nor the defencemen's.
    for (const SkaterCandidate& c : skaters)
        if (c.factsFound && c.positionKnown && !c.isDefenseman) forwards.push_back(c);
    return OneWinner(LeaderBy(AwardId::MostToiForward, forwards, TimeOnIce, true));
}

AwardWinner MostToiDefenseman(const std::vector<SkaterCandidate>& skaters) {
    std::vector<SkaterCandidate> defence;
    // Unlike the forwards' test, this one does not ask for factsFound.
    for (const SkaterCandidate& c : skaters)
        if (c.positionKnown && c.isDefenseman) defence.push_back(c);
    return OneWinner(LeaderBy(AwardId::MostToiDefenseman, defence, TimeOnIce, true));
}

// The result does not pass through OneWinner, so goalies level on minutes remain listed as tied.
AwardWinner MostGoalieMinutes(const std::vector<GoalieCandidate>& goalies) {
    return detail::LeaderByGoalie(AwardId::MostGoalieMinutes, goalies);
}

namespace {

// Only the club id and the awarded flag are set; the rest stays as NotAwarded left it. An empty id
// means the title has no holder.
AwardWinner TeamTitle(AwardId id, const std::string& clubId) {
    AwardWinner w = NotAwarded(id);
    if (clubId.empty()) return w;
    w.awarded = true;
    w.clubId = clubId;
    return w;
}

}  // namespace

AwardWinner RegularSeasonChampion(const std::string& clubId) {
    return TeamTitle(AwardId::RegularSeasonChampion, clubId);
}
AwardWinner LeagueChampion(const std::string& clubId) { return TeamTitle(AwardId::LeagueChampion, clubId); }

std::vector<AwardWinner> DecideSeasonAwards(const SeasonStatTable& regular, const SeasonStatTable& playoffs,
                                            const std::vector<PlayerFacts>& facts, int32_t seasonGames,
                                            const std::string& regularSeasonChampion,
                                            const std::string& leagueChampion, const std::string& leagueCode) {
    // The same facts serve both tables, but the candidates are built apart so that playoff numbers
    // never enter the regular-season awards. The playoff lists are used by PlayoffMvp alone.
    const std::vector<SkaterCandidate> skaters = BuildSkaterCandidates(regular, facts);
    const std::vector<GoalieCandidate> goalies = BuildGoalieCandidates(regular);
    const std::vector<SkaterCandidate> playoffSkaters = BuildSkaterCandidates(playoffs, facts);
    const std::vector<GoalieCandidate> playoffGoalies = BuildGoalieCandidates(playoffs);

    std::vector<AwardWinner> result(static_cast<size_t>(kAwardCount));
    // The slot comes from the winner's id, so the order of the calls below does not matter. An id
    // outside the table is dropped, which keeps the write within the vector.
    auto put = [&result](AwardWinner w) {
        const int32_t slot = static_cast<int32_t>(w.id);
        if (slot >= 0 && slot < kAwardCount) result[static_cast<size_t>(slot)] = std::move(w);
    };
    put(TopPoints(skaters));
    put(TopGoals(skaters));
    put(TopAssists(skaters));
    // Half the season's games, rounded down: 82 gives 41, and 83 gives 41 as well. A count below 1
    // gives 0.
    put(BestGoalie(goalies, seasonGames < 1 ? 0 : seasonGames / 2));
    put(MostValuablePlayer(skaters));
    put(PlayersChoice(skaters));
    put(BestDefenceman(skaters));
    put(RookieOfYear(skaters, leagueCode));
    put(PlayoffMvp(playoffSkaters, playoffGoalies, leagueChampion, 12));
    put(RegularSeasonChampion(regularSeasonChampion));
    put(LeagueChampion(leagueChampion));
    put(BestDefensiveForward(skaters));
    put(MostPpg(skaters));
    put(MostPpp(skaters));
    put(MostShg(skaters));
    put(MostShp(skaters));
    put(MostFaceoffsWon(skaters));
    put(MostFaceoffsTaken(skaters));
    put(MostShots(skaters));
    put(HighestShootingPct(skaters, seasonGames));
    put(MostToiForward(skaters));
    put(MostToiDefenseman(skaters));
    put(MostGoalieMinutes(goalies));
    put(MostFights(skaters));
    put(HighestPlusMinus(skaters));
    put(HighestTurnoverDiff(skaters));
    put(MostTakeaways(skaters));
    put(MostHits(skaters));
    put(MostBlockedShots(skaters));
    // Slots that no call filled still hold a default record, so the id is written here to keep
    // entry i at id i. For filled slots this changes nothing.
    for (size_t i = 0; i < result.size(); ++i) result[i].id = static_cast<AwardId>(i);
    return result;
}

}  // namespace awards
