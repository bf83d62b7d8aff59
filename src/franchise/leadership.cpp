// The captaincy choice.
#include "franchise/leadership.h"

#include <algorithm>
#include <cmath>

#include "franchise/seasonStats.h"

namespace {

// Turns a club's skaters into scored candidates and picks the keys that get letters.
// ClubCandidates collects the season facts once, then builds a candidate from each main and
// scratched skater. ChooseLeadership scales each candidate against the best of the eligible group,
// sorts by score and lets current wearers move back up within the margin. A negative tenure,
// points or ice time means unknown all along this path and is scored by a substitute rather than
// as zero.
float Ratio(int32_t value, int32_t maximum) {
    if (maximum <= 0) return 0.0f;
    return std::clamp(static_cast<float>(value) / static_cast<float>(maximum), 0.0f, 1.0f);
}

// Whole minutes of a line's seconds on ice, truncated; a damaged time (not a
// number, or beyond the int range) stays inside the range.
int32_t WholeMinutes(float seconds) {
    // Not-a-number fails both range comparisons below and would reach the cast, which is undefined
    // for it.
    if (std::isnan(seconds)) return 0;
    const float minutes = seconds / 60;
    // This is the largest float below 2^31; from here up the result is INT32_MAX.
    if (minutes >= 2147483520.0f) return INT32_MAX;
    if (minutes <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(minutes);
}

struct Ranked {
    uint64_t key = 0;
    float score = 0.0f;
};

}  // namespace

// These counts match the seats that ChooseLeadership offers to incumbents for each format.
int LettersOf(LeadershipConfig format) { return format == 0 ? 3 : format == 1 ? 4 : 2; }

std::vector<uint64_t> ChooseLeadership(const std::vector<LeadershipCandidate>& candidates, LeadershipConfig format,
                                       const TeamLeadership& current, float margin) {
    std::vector<const LeadershipCandidate*> kept;
    for (const LeadershipCandidate& c : candidates)
        if (!c.ineligible && c.key != 0) kept.push_back(&c);
    if (kept.empty()) return {};
    // The maxima come from eligible candidates only, so an excluded veteran does not lower the
    // others' ratios.
    int32_t maxSeasons = 0, maxTenure = 0, maxPoints = 0, maxMinutes = 0;
    for (const LeadershipCandidate* c : kept) {
        maxSeasons = std::max(maxSeasons, c->seasons);
        if (c->tenure >= 0) maxTenure = std::max(maxTenure, c->tenure);
        if (c->points >= 0) maxPoints = std::max(maxPoints, c->points);
        if (c->iceMinutes >= 0) maxMinutes = std::max(maxMinutes, c->iceMinutes);
    }
    std::vector<Ranked> ranked;
    for (const LeadershipCandidate* c : kept) {
        const float experienceRatio = Ratio(c->seasons, maxSeasons);
        const float experience = 0.2f * experienceRatio;
        // The weights are 0.2 experience, 0.15 tenure, 0.3 points, 0.15 overall and 0.2 ice time,
        // 1.0 in all. Unknown tenure borrows the experience ratio, while unknown points or ice
        // time earn half their weight. So a skater without a season line gets 0.15 for points, the
        // same as one with 40 points when the best has 80.
        const float tenure = c->tenure < 0 ? 0.15f * experienceRatio : 0.15f * Ratio(c->tenure, maxTenure);
        const float points = c->points < 0 ? 0.15f : 0.3f * Ratio(c->points, maxPoints);
        const float overall = 0.15f * std::clamp(static_cast<float>(c->overall) / 100.0f, 0.0f, 1.0f);
        const float ice = c->iceMinutes < 0 ? 0.1f : 0.2f * Ratio(c->iceMinutes, maxMinutes);
        float score = tenure;
        score += experience;
        score += points;
        score += overall;
        score += ice;
        ranked.push_back({c->key, std::clamp(score, 0.0f, 1.0f)});
    }
    // Equal scores go to the lower key, so the result does not depend on roster order when keys
    // differ.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.key < b.key;
    });
    // Moves an incumbent up to his seat and shifts those between down by one. With a margin of
    // 0.05, a wearer at 0.67 regains a seat held by 0.70, but one at 0.60 does not.
    auto pull = [&](uint64_t incumbent, size_t target) {
        if (incumbent == 0 || target >= ranked.size()) return;
        size_t at = 0;
        while (at < ranked.size() && ranked[at].key != incumbent) ++at;
        // A wearer who is no longer a candidate, or who already ranks at or above the seat, is
        // left alone, so a pull never moves anyone down to his old seat.
        if (at == ranked.size() || at <= target) return;
        if (ranked[target].score - ranked[at].score >= margin) return;
        const Ranked moved = ranked[at];
        ranked.erase(ranked.begin() + static_cast<std::ptrdiff_t>(at));
        ranked.insert(ranked.begin() + static_cast<std::ptrdiff_t>(target), moved);
    };
    // Seats are settled from the top down: each pull only disturbs places from its target on, so
    // seats already settled hold. A margin of 0 or less leaves the pure ranking.
    if (margin > 0.0f) {
        if (format == 0) {
            pull(current.captain, 0);
            pull(current.alternates[0], 1);
            pull(current.alternates[1], 2);
        } else if (format == 1) {
            // Formats without a captain ignore the current captain's seat, so he is judged on
            // score alone unless he is also listed as an alternate.
            for (size_t i = 0; i < 4; ++i) pull(current.alternates[i], i);
        } else {
            pull(current.alternates[0], 0);
            pull(current.alternates[1], 1);
        }
    }
    // With fewer candidates than letters the list is simply shorter, so callers can't count on
    // every seat being filled.
    const size_t n = std::min(static_cast<size_t>(LettersOf(format)), ranked.size());
    std::vector<uint64_t> keys;
    for (size_t i = 0; i < n; ++i) keys.push_back(ranked[i].key);
    return keys;
}

std::vector<SeasonFacts> ClubSeasonFacts(const FranchiseRoster& roster, const SeasonStatTable* stats,
                                         const std::string& club) {
    std::vector<SeasonFacts> facts;
    if (stats == nullptr) return facts;
    auto add = [&](const FranchisePlayer& p) {
        for (const SeasonSkaterLine& line : stats->skaters) {
            if (line.club != club || line.name != p.player.name) continue;
            // Summed in 64 bits against overflow, then held at 0 or more because a negative count
            // would read as unknown in ChooseLeadership.
            const int64_t points = int64_t{line.goals} + line.assists;
            facts.push_back({p.player.key, static_cast<int32_t>(std::clamp<int64_t>(points, 0, INT32_MAX)),
                             WholeMinutes(line.timeOnIce)});
            return;
        }
    };
    for (const FranchisePlayer& p : roster.mainSkaters) add(p);
    for (const FranchisePlayer& p : roster.scratchedSkaters) add(p);
    return facts;
}

LeadershipCandidate ClubCandidate(const FranchisePlayer& p, int32_t seasonYear, const std::vector<SeasonFacts>& facts) {
    LeadershipCandidate c;
    c.key = p.player.key;
    c.seasons = p.seasons > 0 ? p.seasons : p.player.experienceYears;
    c.age = p.player.age;
    const int32_t joined = p.contract.firstSeason;
    // Joining in 2022 gives a tenure of 3 in season 2025. A first season still to come gives a
    // known 0, not the unknown -1, so it earns nothing for tenure.
    if (seasonYear > 0 && joined > 0) c.tenure = static_cast<int32_t>(std::max<int64_t>(0, int64_t{seasonYear} - joined));
    c.overall = SkaterOverallOf(p);
    // Without a matching fact both values keep their -1 defaults.
    for (const SeasonFacts& f : facts) {
        if (f.key != c.key) continue;
        c.points = f.points;
        c.iceMinutes = f.iceMinutes;
        break;
    }
    return c;
}

std::vector<LeadershipCandidate> ClubCandidates(const FranchiseRoster& roster, const SeasonStatTable* stats,
                                                const std::string& club, int32_t seasonYear) {
    // With no stat table the facts are empty and everyone gets the same substitute for points and
    // ice time, so the other three measures decide.
    const std::vector<SeasonFacts> facts = ClubSeasonFacts(roster, stats, club);
    std::vector<LeadershipCandidate> candidates;
    candidates.reserve(roster.mainSkaters.size() + roster.scratchedSkaters.size());
    for (const FranchisePlayer& p : roster.mainSkaters) candidates.push_back(ClubCandidate(p, seasonYear, facts));
    for (const FranchisePlayer& p : roster.scratchedSkaters) candidates.push_back(ClubCandidate(p, seasonYear, facts));
    return candidates;
}
