// The card's career: reading it from the archive, grouping it by league, and
// the CAREER tab's texts.
#include "screens/player/playerCareerModel.h"
#include "screens/player/playerCardModel.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/textCompare.h"
#include "franchise/countMath.h"
#include "history/historyRepository.h"
#include "league/leagueTable.h"
#include "league/teamRepository.h"
#include "ui/historyGrid.h"

namespace {

// Saturating sum: the builtin reports overflow instead of wrapping, and overflow can only happen
// in the direction of amount's sign, so that sign picks the limit. A total of INT64_MAX - 5 plus
// 10 stays at INT64_MAX.
void AddTime(int64_t& total, int64_t amount) {
    int64_t sum = 0;
    if (__builtin_add_overflow(total, amount, &sum)) sum = amount > 0 ? INT64_MAX : INT64_MIN;
    total = sum;
}

// Adds one row or line into a running sum. The seasons field is left out on purpose: GroupByLeague
// sets it to the number of rows and Combine to the number of distinct years. A new count must be
// added here too, or it stays zero in the totals.
void AddTotals(CareerSkaterTotals& into, const CareerSkaterTotals& from) {
    AddToCount(into.gamesPlayed, from.gamesPlayed);
    AddToCount(into.goals, from.goals);
    AddToCount(into.assists, from.assists);
    AddToCount(into.plusMinus, from.plusMinus);
    AddToCount(into.penaltyMinutes, from.penaltyMinutes);
    AddToCount(into.shots, from.shots);
    AddToCount(into.hits, from.hits);
    AddToCount(into.blockedShots, from.blockedShots);
    AddToCount(into.takeaways, from.takeaways);
    AddToCount(into.giveaways, from.giveaways);
    AddToCount(into.faceoffsWon, from.faceoffsWon);
    AddToCount(into.faceoffsLost, from.faceoffsLost);
    AddToCount(into.powerPlayGoals, from.powerPlayGoals);
    AddToCount(into.powerPlayPoints, from.powerPlayPoints);
    AddToCount(into.shortHandedGoals, from.shortHandedGoals);
    AddToCount(into.shortHandedPoints, from.shortHandedPoints);
    AddToCount(into.gameWinningGoals, from.gameWinningGoals);
    AddToCount(into.overtimeGoals, from.overtimeGoals);
    AddTime(into.timeOnIce, from.timeOnIce);
}

// The goalie overload; GroupByLeague and Combine choose between the two by the type of their
// totals, so one template serves both kinds. Only sums are kept here, and rates are worked out
// from them when the text is made.
void AddTotals(CareerGoalieTotals& into, const CareerGoalieTotals& from) {
    AddToCount(into.gamesPlayed, from.gamesPlayed);
    AddToCount(into.wins, from.wins);
    AddToCount(into.losses, from.losses);
    AddToCount(into.ties, from.ties);
    AddToCount(into.shutouts, from.shutouts);
    AddToCount(into.saves, from.saves);
    AddToCount(into.shotsAgainst, from.shotsAgainst);
    AddToCount(into.goalsAgainst, from.goalsAgainst);
    AddTime(into.secondsPlayed, from.secondsPlayed);
}

// Group can't be deduced from the arguments, so callers name it, while Season follows from the
// list. Each row goes to the group with exactly its league text, found by a linear search, and is
// added to that group's totals at once.
template <class Group, class Season>
std::vector<Group> GroupByLeague(const std::vector<Season>& seasons, const std::string& preferred) {
    std::vector<Group> groups;
    for (const Season& s : seasons) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.league == s.league; });
        if (group == groups.end()) {
            groups.emplace_back();
            groups.back().league = s.league;
            // emplace_back may move the whole vector, which invalidates the iterator from the
            // search, so it is taken again from the new end.
            group = std::prev(groups.end());
        }
        group->rows.push_back(s);
        AddTotals(group->totals, s);
    }
    const auto first = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.league == preferred; });
    // A rotation moves the preferred group to the front and keeps the others in order: A, B, C
    // with C preferred becomes C, A, B, where a swap would give C, B, A. Without a matching group
    // the order stays as it was.
    if (first != groups.end()) std::rotate(groups.begin(), first, std::next(first));
    // Counted from rows once grouping is done: two clubs in one year count as 2 here. The size is
    // capped before the cast, so it can't turn negative.
    for (Group& g : groups) g.totals.seasons = static_cast<int32_t>(std::min<size_t>(g.rows.size(), INT32_MAX));
    return groups;
}

// Needs careerSeasons, feederSeasons and seasonRows already loaded. It builds one list of career,
// feeder and cup rows, in that order, which is also the order of rows inside a group, then derives
// totals, groups and hasCareer from it.
template <class Season, class Line, class Group>
void Combine(CareerOfKind<Season, Line, Group>& kind, const std::vector<Season>& cupRows,
             const std::string& runLeague, uint64_t key, bool& hasCareer) {
    // Works on a copy, so careerSeasons and cupRows keep the league they were read with; only the
    // combined list sees the one filled in.
    auto withLeague = [&](Season s) {
        if (s.league.empty()) s.league = CareerLeagueFor(s.club, runLeague);
        return s;
    };
    std::vector<Season> combined;
    combined.reserve(kind.careerSeasons.size() + kind.feederSeasons.size() + cupRows.size());
    for (const Season& s : kind.careerSeasons) combined.push_back(withLeague(s));
    // Feeder rows go in as read. The run's league is not filled in for them, since they belong to
    // other leagues.
    combined.insert(combined.end(), kind.feederSeasons.begin(), kind.feederSeasons.end());
    for (const Season& s : cupRows) combined.push_back(withLeague(s));
    // These rows get their league in place but stay out of the combined list, so they add nothing
    // to the totals or groups.
    for (Season& s : kind.seasonRows)
        if (s.league.empty()) s.league = CareerLeagueFor(s.club, runLeague);

    kind.totals = Line{};
    kind.totals.key = key;
    // A set counts each year once over all leagues and clubs: rows for 2020, 2020 and 2021 give 2
    // seasons here, while a single group holding them shows 3.
    std::set<int32_t> years;
    for (const Season& s : combined) {
        AddTotals(kind.totals, s);
        years.insert(s.seasonYear);
    }
    kind.totals.seasons = static_cast<int32_t>(years.size());
    kind.groups = GroupCareerByLeague(combined, runLeague);
    hasCareer = !combined.empty();
}

std::string Number(int64_t n) { return std::to_string(n); }

// Starts with the bare games number because LinesOf writes the "GP " label before it. Season rows
// and totals share this text, so their columns carry the same labels.
std::string StatsAfterGames(const CareerSkaterTotals& t) {
    // Goals are widened to 64 bits before assists are added, so two large counts can't overflow in
    // the points.
    return Number(t.gamesPlayed) + "   G " + Number(t.goals) + "   A " + Number(t.assists) + "   PTS " +
           Number(int64_t{t.goals} + t.assists) + "   +/- " + Number(t.plusMinus) + "   PIM " +
           Number(t.penaltyMinutes);
}

// For a total the rates come from the summed counts, not from an average of the seasons: 90 saves
// of 100 shots and 10 of 20 give 100 of 120, shown as 83.3%.
std::string StatsAfterGames(const CareerGoalieTotals& t) {
    return Number(t.gamesPlayed) + "   W " + Number(t.wins) + "   L " + Number(t.losses) + "   T " +
           Number(t.ties) + "   SO " + Number(t.shutouts) + "   SV% " + SavePercentText(t.saves, t.shotsAgainst) +
           "%   GAA " + GoalsAgainstAverageText(t.goalsAgainst, t.secondsPlayed);
}

std::string HeaderOf(const std::string& league) {
    if (league.empty()) return "ALL LEAGUES";
    std::string text = league;
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

// Works for either kind through the StatsAfterGames overloads. The lines follow the group order
// set by GroupByLeague, so the run's own league comes first when it has rows.
template <class Kind>
std::vector<CareerTabLine> LinesOf(const Kind& kind) {
    std::vector<CareerTabLine> lines;
    for (const auto& g : kind.groups) {
        lines.push_back({HeaderOf(g.league), true});
        for (const auto& row : g.rows)
            lines.push_back({ui::SeasonRangeLabel(row.seasonYear) + "   " + ClubAbbrFor(row.club) + "   GP " +
                                 StatsAfterGames(row),
                             false});
        lines.push_back({"TOTAL  GP " + StatsAfterGames(g.totals), false});
    }
    // With a single group its TOTAL line already sums the same rows, so the career line would only
    // repeat it.
    if (kind.groups.size() >= 2) lines.push_back({"ALL LEAGUES   GP " + StatsAfterGames(kind.totals), true});
    return lines;
}

}  // namespace

std::vector<LeagueSkaterCareerGroup> GroupCareerByLeague(const std::vector<CareerSkaterSeason>& seasons,
                                                         const std::string& preferredLeague) {
    return GroupByLeague<LeagueSkaterCareerGroup>(seasons, preferredLeague);
}

std::vector<LeagueGoalieCareerGroup> GroupCareerByLeague(const std::vector<CareerGoalieSeason>& seasons,
                                                         const std::string& preferredLeague) {
    return GroupByLeague<LeagueGoalieCareerGroup>(seasons, preferredLeague);
}

// The two prefixes exclude each other, because the fifth character is 'w' in one and '_' in the
// other; the order of the tests doesn't matter. Any other club, an empty id included, gets the
// run's league.
std::string CareerLeagueFor(const std::string& clubId, const std::string& runLeague) {
    if (norvik::StartsWith(clubId, "intlw_")) return std::string(LeagueCodeOf(LeagueKind::National, true));
    if (norvik::StartsWith(clubId, "intl_")) return std::string(LeagueCodeOf(LeagueKind::National, false));
    return runLeague;
}

CardCareer LoadCardCareer(Database& db, const CardSubject& subject, bool goalieCard) {
    CardCareer career;
    // The subject's league is only the fallback: a run in the archive with the same id replaces
    // it, and with it the league that empty rows receive and the group placed first.
    std::string runLeague = subject.league;
    for (const HistoryRun& run : HistoryRepository::ListRuns(db))
        if (run.runId == subject.runId) runLeague = run.league;
    // With a known biography the key alone identifies the player, and the empty name leaves the
    // name filter out of the reads below.
    const std::string name = subject.bioKnown ? std::string() : subject.name;
    const uint64_t key = subject.key;
    const int32_t runId = subject.runId;
    if (goalieCard) {
        auto& g = career.goalie;
        g.careerSeasons = HistoryRepository::LoadCareerGoalieSeasons(db, key, CareerContext::Regular, runId, name);
        g.seasonRows = HistoryRepository::LoadGoalieSeasonRows(db, key, runId, name);
        g.feederSeasons = HistoryRepository::LoadFeederGoalieSeasons(db, key, runId, name);
        // Cup rows have no field of their own in the career; they live on only through the groups
        // and totals that Combine makes, so it has to run last.
        const auto cup = HistoryRepository::LoadCareerGoalieSeasons(db, key, CareerContext::Cup, runId, name);
        Combine(g, cup, runLeague, key, career.hasCareer);
    } else {
        auto& s = career.skater;
        s.careerSeasons = HistoryRepository::LoadCareerSkaterSeasons(db, key, CareerContext::Regular, runId, name);
        s.seasonRows = HistoryRepository::LoadSkaterSeasonRows(db, key, runId, name);
        s.feederSeasons = HistoryRepository::LoadFeederSkaterSeasons(db, key, runId, name);
        const auto cup = HistoryRepository::LoadCareerSkaterSeasons(db, key, CareerContext::Cup, runId, name);
        Combine(s, cup, runLeague, key, career.hasCareer);
    }
    return career;
}

std::vector<CareerTabLine> CareerTabLines(const CardCareer& career, bool goalieCard) {
    // No lines at all, not even a header, when nothing was read.
    if (!career.hasCareer) return {};
    return goalieCard ? LinesOf(career.goalie) : LinesOf(career.skater);
}

// Reads only the subject, never the archive. A positive plus/minus gets its "+" here, as to_string
// writes a sign only for negative numbers: 5 shows as "+5", 0 as "0".
std::string ThisSeasonLine(const CardSubject& s, bool goalieCard) {
    if (goalieCard) {
        char rates[64];
        std::snprintf(rates, sizeof(rates), "%.1f%%    GAA %.2f", static_cast<double>(s.seasonSavePct),
                      static_cast<double>(s.seasonGoalsAgainstAvg));
        return "GP " + Number(s.seasonGames) + "    W " + Number(s.seasonWins) + "    L " + Number(s.seasonLosses) +
               "    SO " + Number(s.seasonShutouts) + "    SV% " + rates;
    }
    return "GP " + Number(s.seasonGames) + "    G " + Number(s.seasonGoals) + "    A " + Number(s.seasonAssists) +
           "    PTS " + Number(int64_t{s.seasonGoals} + s.seasonAssists) + "    +/- " +
           (s.seasonPlusMinus > 0 ? "+" : "") + Number(s.seasonPlusMinus) + "    PIM " +
           Number(s.seasonPenaltyMinutes);
}

// With 20 lines and 8 visible the last start is 12: a scroll of 15 gives 12 and one of -3 gives 0.
// When everything fits, the list starts at 0 whatever the scroll.
int32_t FirstCareerLine(int32_t scroll, int32_t lines, int32_t visible) {
    if (visible >= lines) return 0;
    return std::max(0, std::min(scroll, lines - visible));
}

// Returns the number without a percent sign, which the callers append. 912 saves of 1000 shots
// give "91.2"; the test for no shots also keeps the division from a zero divisor.
std::string SavePercentText(int64_t saves, int64_t shotsAgainst) {
    const float pct =
        shotsAgainst <= 0 ? 0.0f : static_cast<float>(saves) * 100.0f / static_cast<float>(shotsAgainst);
    char text[64];
    std::snprintf(text, sizeof(text), "%.1f", static_cast<double>(pct));
    return text;
}

// Takes seconds and converts them to minutes first: 5 goals in 7200 seconds are 5 * 60 / 120,
// shown as "2.50". Zero or negative time gives "0.00" instead of a division by zero.
std::string GoalsAgainstAverageText(int64_t goalsAgainst, int64_t seconds) {
    const float minutes = static_cast<float>(seconds) / 60.0f;
    const float gaa = minutes <= 0.0f ? 0.0f : static_cast<float>(goalsAgainst) * 60.0f / minutes;
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(gaa));
    return text;
}
