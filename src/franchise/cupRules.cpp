// The cup's tournament rules: groups by field position, a circle schedule,
// results taken strictly in fixture order and a one-game knockout.
#include "franchise/cupRules.h"

#include <algorithm>

namespace season {

namespace {

// Runs a cup from its start to its podium. CupStart splits the field into two groups and writes
// their fixtures, then CupRecordResult takes one result at a time and moves that group's cursor
// on. The last group result seeds the knockout through CupSeedKnockout, after which results go to
// the open series until the final is decided and the champion is set. CupPodiumFor reads the
// medals from the finished rounds.
constexpr int kGroupQualifiers = 4;
constexpr int kKnockoutSeeds = 8;

std::vector<Nationality> GroupNations(const std::vector<NationalSquad>& squads, size_t first) {
    std::vector<Nationality> nations;
    // Steps by two, so field positions 0, 2, 4 and so on form one group and 1, 3, 5 the other. A
    // field of ten gives two groups of five.
    for (size_t i = first; i < squads.size(); i += 2) nations.push_back(squads[i].nation);
    return nations;
}

Standings ZeroTable(const std::vector<Nationality>& nations) {
    Standings table;
    // Each nation gets a row before any game, so the table lists the whole group from the start.
    for (Nationality n : nations) {
        StandingsRow row;
        row.club = NationalityCode(n);
        table.rows.push_back(std::move(row));
    }
    return table;
}

bool Matches(const std::vector<ScheduledGame>& fixtures, uint64_t next, const GameResult& result) {
    if (next >= fixtures.size()) return false;
    const ScheduledGame& game = fixtures[static_cast<size_t>(next)];
    // Home and away must both agree with the fixture; the same two teams the other way round don't
    // match.
    return game.home == result.home && game.away == result.away;
}

bool GroupsOver(const CupRun& run) {
    return run.nextA >= run.groupAFixtures.size() && run.nextB >= run.groupBFixtures.size();
}

int32_t WinsNeeded(const PlayoffSeries& s) { return std::clamp(s.winsNeeded, 1, 9); }

// The winner and loser of a decided series, else empty texts.
bool SeriesOutcome(const PlayoffSeries& s, std::string& winner, std::string& loser) {
    if (s.higherWins >= WinsNeeded(s)) {
        winner = s.higherSeed;
        loser = s.lowerSeed;
        return true;
    }
    if (s.lowerWins >= WinsNeeded(s)) {
        winner = s.lowerSeed;
        loser = s.higherSeed;
        return true;
    }
    return false;
}

bool KnockoutOver(const Playoffs& p) {
    // The current round moves past the last one when the final is decided, so equality already
    // means over.
    return !p.rounds.empty() && p.currentRound >= static_cast<int32_t>(p.rounds.size());
}

std::string FinalWinner(const Playoffs& p) {
    std::string winner;
    std::string loser;
    // Until the final is decided the winner stays empty, and so does the run's champion.
    if (KnockoutOver(p) && !p.rounds.back().empty()) SeriesOutcome(p.rounds.back().front(), winner, loser);
    return winner;
}

bool RecordKnockoutResult(CupRun& run, const GameResult& result) {
    Playoffs& p = run.knockout;
    if (!run.knockoutStarted || p.rounds.empty() || p.currentRound < 0 ||
        p.currentRound >= static_cast<int32_t>(p.rounds.size()))
        return false;
    int32_t index = 0;
    const PlayoffSeries* open = OpenPlayoffSeries(p, index);
    if (open == nullptr) return false;
    // Unlike a group game, a knockout result is accepted with either side at home, since only the
    // winner's code is passed on.
    const bool straight = result.home == open->higherSeed && result.away == open->lowerSeed;
    const bool swapped = result.home == open->lowerSeed && result.away == open->higherSeed;
    if (!straight && !swapped) return false;
    // A level score names no winner and would otherwise go to the away side in the line below.
    if (result.homeGoals == result.awayGoals) return false;
    AdvancePlayoffs(p, result.homeGoals > result.awayGoals ? result.home : result.away);
    run.champion = FinalWinner(p);
    return true;
}

}  // namespace

CupRun CupStart(const std::vector<NationalSquad>& squads, const std::map<Nationality, TeamRatings>& ratings,
                uint32_t seed) {
    CupRun run;
    // Any other field size returns a run with no squads and no fixtures.
    if (squads.size() != 8 && squads.size() != 10) return run;
    run.squads = squads;
    run.ratings = ratings;
    run.seed = seed;
    run.gameSeed = seed + kCupGameSeedOffset;
    const std::vector<Nationality> a = GroupNations(squads, 0);
    const std::vector<Nationality> b = GroupNations(squads, 1);
    run.groupAFixtures = GroupFixtures(a);
    run.groupBFixtures = GroupFixtures(b);
    run.groupA = ZeroTable(a);
    run.groupB = ZeroTable(b);
    return run;
}

std::vector<ScheduledGame> GroupFixtures(const std::vector<Nationality>& nations) {
    std::vector<ScheduledGame> fixtures;
    if (nations.size() < 2) return fixtures;
    std::vector<std::string> slots;
    for (Nationality n : nations) slots.emplace_back(NationalityCode(n));
    // The empty code evens out the slots, and a pairing with it is skipped, so that nation rests
    // for the round.
    if (slots.size() % 2 != 0) slots.emplace_back();  // the bye
    const size_t b = slots.size();
    // One round fewer than there are slots lets each pair meet once. Four nations W, X, Y, Z give
    // W-Z and X-Y, then Y-W and X-Z, then W-X and Y-Z. Five nations play five rounds of two games.
    for (size_t round = 0; round + 1 < b; ++round) {
        for (size_t k = 0; k < b / 2; ++k) {
            const std::string& first = slots[k];
            const std::string& second = slots[b - 1 - k];
            if (first.empty() || second.empty()) continue;
            ScheduledGame game;
            game.day = static_cast<int32_t>(round);
            // Swapping sides every other round keeps the nation fixed in slot 0 from being at home
            // throughout.
            game.home = round % 2 == 0 ? first : second;
            game.away = round % 2 == 0 ? second : first;
            fixtures.push_back(std::move(game));
        }
        // Slot 0 stays put and the last slot moves in behind it, which produces the next round's
        // pairings.
        std::rotate(slots.begin() + 1, slots.end() - 1, slots.end());
    }
    return fixtures;
}

bool CupRecordResult(CupRun& run, const GameResult& result) {
    if (result.home.empty() || result.away.empty() || result.home == result.away) return false;
    // Must come before the group matching: once both cursors are at their ends, no fixture could
    // match.
    if (GroupsOver(run)) return RecordKnockoutResult(run, result);
    const bool inA = Matches(run.groupAFixtures, run.nextA, result);
    const bool inB = Matches(run.groupBFixtures, run.nextB, result);
    // Refuses a result that is neither group's next game, and one that would fit both, since the
    // table it belongs to would be unclear.
    if (inA == inB) return false;
    if (inA) {
        run.groupA.Record(result);
        ++run.nextA;
    } else {
        run.groupB.Record(result);
        ++run.nextB;
    }
    // Seeding happens in the same call as the last group result, and the flag keeps it from
    // replacing a knockout already under way.
    if (GroupsOver(run) && !run.knockoutStarted) CupSeedKnockout(run);
    return true;
}

std::vector<Nationality> GroupAdvance(const Standings& table, int n) {
    std::vector<Nationality> nations;
    const std::vector<StandingsRow> sorted = table.Sorted();
    for (size_t i = 0; i < sorted.size() && static_cast<int64_t>(i) < n; ++i) {
        Nationality nation = Nationality::CAN;
        // A row whose club is not a known code is skipped but still uses up one of the n places,
        // so fewer than n nations may return.
        if (TryNationalityFromCode(sorted[i].club, nation)) nations.push_back(nation);
    }
    return nations;
}

void CupSeedKnockout(CupRun& run) {
    const std::vector<Nationality> a = GroupAdvance(run.groupA, kGroupQualifiers);
    const std::vector<Nationality> b = GroupAdvance(run.groupB, kGroupQualifiers);
    std::vector<Nationality> order;
    // Needs four from each group because the crossed order reads fixed positions 0 to 3 of both
    // lists.
    if (a.size() == kGroupQualifiers && b.size() == kGroupQualifiers) {
        // The group winners sit in opposite halves and meet only in the final.
        order = {a[0], b[1], b[0], a[1], b[2], a[3], a[2], b[3]};
    } else {
        // With a short list the nations are seeded as they come, group A's before group B's.
        order = a;
        order.insert(order.end(), b.begin(), b.end());
    }
    CupSeedKnockoutWith(run, order);
}

void CupSeedKnockoutWith(CupRun& run, const std::vector<Nationality>& order) {
    // A table whose own ranking is the given order.
    Standings table;
    const int32_t m = static_cast<int32_t>(order.size());
    for (int32_t i = 0; i < m; ++i) {
        StandingsRow row;
        row.club = NationalityCode(order[static_cast<size_t>(i)]);
        row.gamesPlayed = 1;
        // Wins and goals both fall by one per place: of eight nations the first gets 8 and the
        // last 1, so no two rows tie.
        row.wins = m - i;
        row.goalsFor = m - i;
        table.rows.push_back(std::move(row));
    }
    run.knockout = StartPlayoffs(table, kKnockoutSeeds, BracketRule::Fixed);
    // Each series in the bracket is cut to a single game after it is built.
    for (auto& round : run.knockout.rounds)
        for (PlayoffSeries& series : round) series.winsNeeded = 1;
    run.knockoutStarted = true;
}

CupPodium CupPodiumFor(const CupRun& run) {
    const Playoffs& p = run.knockout;
    CupPodium podium;
    // Medals need a semifinal round as well as a decided final; otherwise the podium stays empty.
    if (p.rounds.size() < 2 || !KnockoutOver(p) || p.rounds.back().empty()) return podium;
    std::string gold;
    std::string silver;
    if (!SeriesOutcome(p.rounds.back().front(), gold, silver)) return podium;
    std::string bronze;
    // Starts one past the last seed, so the first semifinal loser found among the seeds takes the
    // place. A loser missing from the list gets this same index and is passed over.
    size_t bronzeSeed = p.seeds.size();
    for (const PlayoffSeries& semi : p.rounds[p.rounds.size() - 2]) {
        std::string winner;
        std::string loser;
        if (!SeriesOutcome(semi, winner, loser)) return podium;
        const auto at = std::find(p.seeds.begin(), p.seeds.end(), loser);
        const size_t seedIndex = static_cast<size_t>(at - p.seeds.begin());
        // A lower index is a better seed: losers at 2 and 3 give bronze to the one at 2, with no
        // game played for it.
        if (seedIndex < bronzeSeed) {
            bronzeSeed = seedIndex;
            bronze = loser;
        }
    }
    // Filled only here, so the early returns above never leave a podium with some medals missing.
    podium.gold = std::move(gold);
    podium.silver = std::move(silver);
    podium.bronze = std::move(bronze);
    return podium;
}

}  // namespace season
