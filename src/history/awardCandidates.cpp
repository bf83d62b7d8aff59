// Award candidates from a season table: facts joined, traded players folded.
#include "history/awardCandidates.h"

#include <cmath>

#include "franchise/countMath.h"
#include "franchise/statCounters.h"
#include "league/roster.h"

namespace awards {

namespace {

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// Tells whether two lines under one name may belong to the same player. An undetermined group on
// either side agrees with everything, so only two known and different groups keep lines apart:
// lowest bytes 10 (forward) and 60 (defence) disagree, 10 and 101 are both forward, and 10 and 30
// agree because 30 lies in no band.
bool GroupsAgree(uint64_t laterKey, uint64_t earlierKey) {
    if ((laterKey >> 63) != 0) return true;
    const KeyGroup later = KeyGroupOf(laterKey);
    const KeyGroup earlier = KeyGroupOf(earlierKey);
    return later == earlier || later == KeyGroup::Undetermined || earlier == KeyGroup::Undetermined;
}

// Games played, every counter and every time of `from` added into `into`.
template <typename Line, typename Counters, typename Times>
void AddStats(Line& into, const Line& from, const Counters& counters, const Times& times) {
    AddToCount(into.gamesPlayed, from.gamesPlayed);
    // The tables hold pointers to members, so a counter listed there is summed without a change
    // here. A field outside the tables, other than gamesPlayed, keeps the value it has in `into`.
    for (const auto& counter : counters) AddToCount(into.*counter.season, from.*counter.season);
    for (const auto& time : times) into.*time.season += from.*time.season;
}

void AddSkaterStats(SeasonSkaterLine& into, const SeasonSkaterLine& from) {
    AddStats(into, from, kSkaterCounters, kSkaterTimes);
}

void AddGoalieStats(SeasonGoalieLine& into, const SeasonGoalieLine& from) {
    AddStats(into, from, kGoalieCounters, kGoalieTimes);
}

// Replaces who the line is about and leaves gamesPlayed alone, since the folds add that
// separately. clubCount and recentGames are taken over from `from`, not summed here.
template <typename Line>
void TakeIdentity(Line& into, const Line& from) {
    into.club = from.club;
    into.name = from.name;
    into.number = from.number;
    into.key = from.key;
    into.clubCount = from.clubCount;
    into.recentGames = from.recentGames;
}

void TakeFacts(SkaterCandidate& into, const SkaterCandidate& from) {
    into.overall = from.overall;
    into.age = from.age;
    into.careerGamesBefore = from.careerGamesBefore;
    into.isDefenseman = from.isDefenseman;
    into.positionKnown = from.positionKnown;
    // The flag moves with the facts, so a further line of the same name that has facts of its own
    // no longer matches this entry and starts a new one.
    into.factsFound = from.factsFound;
}

}  // namespace

double StatValue(const SkaterCandidate& c, SkaterStat stat) {
    switch (stat) {
        case SkaterStat::Goals: return c.goals;
        case SkaterStat::Assists: return c.assists;
        // Both counts are widened before the addition, so the sum cannot overflow an integer.
        case SkaterStat::Points: return static_cast<double>(c.goals) + static_cast<double>(c.assists);
        case SkaterStat::PlusMinus: return c.plusMinus;
        case SkaterStat::TimeOnIce: return Finite(static_cast<double>(c.timeOnIce));
        case SkaterStat::Overall: return c.overall;
    }
    // The enum has a fixed underlying type, so a cast number such as 6 is a legal value that
    // matches no case and arrives here.
    return 0.0;
}

// The bands do not overlap, so their order in the table does not matter. Key 0x146 has the lowest
// byte 0x46, which is 70 and falls in 60 to 77: defence. A lowest byte of 50 falls between bands.
KeyGroup KeyGroupOf(uint64_t key) {
    if ((key >> 63) != 0) return KeyGroup::Undetermined;
    const uint8_t low = static_cast<uint8_t>(key & 0xffu);
    for (const KeyBand& band : kKeyBands)
        if (low >= band.from && low <= band.to) return band.group;
    return KeyGroup::Undetermined;
}

std::vector<PlayerFacts> FactsFromRoster(const FranchiseRoster& roster, const std::string& club,
                                         const std::map<uint64_t, int32_t>& gamesBefore) {
    std::vector<PlayerFacts> facts;
    for (Squad squad : kSquadOrder) {
        for (const FranchisePlayer& p : SkatersOf(roster, squad)) {
            PlayerFacts f;
            f.club = club;
            f.number = p.player.jersey;
            f.name = p.player.name;
            f.overall = SkaterOverallOf(p);
            f.age = p.player.age;
            const auto it = gamesBefore.find(p.player.key);
            // A player absent from the map counts as having no earlier games.
            f.careerGamesBefore = it == gamesBefore.end() ? 0 : it->second;
            f.isDefenseman = IsDefenceman(p);
            // The position comes from the roster entry and not from the key, so it is known even
            // when KeyGroupOf could not tell it.
            f.positionKnown = true;
            facts.push_back(std::move(f));
        }
    }
    return facts;
}

std::vector<PlayerFacts> FactsFromGameRoster(const Roster& roster, const std::string& club,
                                             const std::map<uint64_t, int32_t>& gamesBefore) {
    std::vector<PlayerFacts> facts;
    // Nothing removes duplicates: a player who stands in two places gives two entries, and the
    // join in BuildSkaterCandidates uses the first.
    const auto add = [&](const Player& p) {
        if (p.IsEmpty()) return;
        PlayerFacts f;
        f.club = club;
        f.number = p.jersey;
        f.name = p.name;
        f.overall = SkaterOverall(p.ratings);
        f.age = p.age;
        const auto it = gamesBefore.find(p.key);
        f.careerGamesBefore = it == gamesBefore.end() ? 0 : it->second;
        f.isDefenseman = IsDefenceRole(p.role);
        f.positionKnown = true;
        facts.push_back(std::move(f));
    };
    for (const auto& line : roster.lines)
        for (const Player& p : line) add(p);
    for (const auto& pair : roster.pairs)
        for (const Player& p : pair) add(p);
    return facts;
}

std::vector<SkaterCandidate> BuildSkaterCandidates(const SeasonStatTable& table,
                                                   const std::vector<PlayerFacts>& facts) {
    std::vector<SkaterCandidate> candidates;
    candidates.reserve(table.skaters.size());
    for (const SeasonSkaterLine& line : table.skaters) {
        SkaterCandidate c;
        // Fills only the season line part. Without a match the fact fields keep their defaults, so
        // an age of 0 or isDefenseman false says nothing about the skater unless factsFound is
        // set.
        static_cast<SeasonSkaterLine&>(c) = line;
        for (const PlayerFacts& f : facts) {
            if (f.number != line.number || f.club != line.club || f.name != line.name) continue;
            c.overall = f.overall;
            c.age = f.age;
            c.careerGamesBefore = f.careerGamesBefore;
            c.isDefenseman = f.isDefenseman;
            c.positionKnown = f.positionKnown;
            c.factsFound = true;
            break;
        }
        candidates.push_back(std::move(c));
    }
    // The fold has to follow the join, because it reads factsFound to choose which line's identity
    // survives.
    return FoldTradedSkaters(candidates);
}

std::vector<GoalieCandidate> BuildGoalieCandidates(const SeasonStatTable& table) {
    std::vector<GoalieCandidate> candidates;
    candidates.reserve(table.goalies.size());
    for (const SeasonGoalieLine& line : table.goalies) {
        GoalieCandidate g;
        static_cast<SeasonGoalieLine&>(g) = line;
        candidates.push_back(std::move(g));
    }
    return FoldTradedGoalies(candidates);
}

std::vector<SkaterCandidate> FoldTradedSkaters(const std::vector<SkaterCandidate>& candidates) {
    std::vector<SkaterCandidate> result;
    result.reserve(candidates.size());
    for (const SkaterCandidate& p : candidates) {
        // Points into `result`, which does not grow between the match and its last use, so the
        // pointer stays valid.
        SkaterCandidate* match = nullptr;
        if (!p.name.empty()) {
            for (SkaterCandidate& q : result) {
                // Two lines that both have facts are kept as two players sharing a name. Nameless
                // lines are not compared at all, as an empty name would join strangers.
                if (q.name != p.name || (q.factsFound && p.factsFound) || !GroupsAgree(p.key, q.key)) continue;
                match = &q;
                break;
            }
        }
        if (match == nullptr) {
            result.push_back(p);
            continue;
        }
        // Only the current club's line finds facts (they come from the
        // season-end rosters), so the line with facts is the one to keep.
        if (!match->factsFound) {
            TakeIdentity<SeasonSkaterLine>(*match, p);
            TakeFacts(*match, p);
        }
        AddSkaterStats(*match, p);
    }
    return result;
}

// With no facts to separate them, goalies of one name and agreeing key groups always merge. Lines
// for clubs A, B and C end as one entry at A's position, with C's identity and the totals of all
// three.
std::vector<GoalieCandidate> FoldTradedGoalies(const std::vector<GoalieCandidate>& candidates) {
    std::vector<GoalieCandidate> result;
    result.reserve(candidates.size());
    for (const GoalieCandidate& p : candidates) {
        GoalieCandidate* match = nullptr;
        if (!p.name.empty()) {
            for (GoalieCandidate& q : result) {
                if (q.name != p.name || !GroupsAgree(p.key, q.key)) continue;
                match = &q;
                break;
            }
        }
        if (match == nullptr) {
            result.push_back(p);
            continue;
        }
        TakeIdentity<SeasonGoalieLine>(*match, p);
        AddGoalieStats(*match, p);
    }
    return result;
}

std::vector<SkaterCandidate> FlooredAndKnown(const std::vector<SkaterCandidate>& candidates) {
    std::vector<SkaterCandidate> kept;
    bool anyFacts = false;
    for (const SkaterCandidate& c : candidates) {
        if (c.plusMinus <= 0) continue;
        // Counted only after the plus-minus floor, so a skater with facts but no positive value
        // does not push out those without. With +12 lacking facts and +5 having them, only +5
        // remains; were the +5 a -1, the +12 would stay.
        anyFacts = anyFacts || c.factsFound;
        kept.push_back(c);
    }
    if (!anyFacts) return kept;
    std::vector<SkaterCandidate> known;
    for (SkaterCandidate& c : kept)
        if (c.factsFound) known.push_back(std::move(c));
    return known;
}

namespace detail {

namespace {

// Serves both candidate types through the fields their season lines share. For a folded player the
// club, number and key are those of the line whose identity the fold kept.
template <typename Candidate>
AwardWinner FromCandidate(AwardId id, const Candidate& c, double value) {
    AwardWinner w;
    w.id = id;
    w.awarded = true;
    w.winnerName = c.name;
    w.clubId = c.club;
    w.playerKey = c.key;
    w.number = c.number;
    w.value = value;
    return w;
}

}  // namespace

AwardWinner FromSkater(AwardId id, const SkaterCandidate& c, double value) { return FromCandidate(id, c, value); }

AwardWinner FromGoalie(AwardId id, const GoalieCandidate& g, double value) { return FromCandidate(id, g, value); }

}  // namespace detail

}  // namespace awards
