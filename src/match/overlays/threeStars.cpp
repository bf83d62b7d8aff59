// Picking the three stars of a game and the star players of a club.
#include "match/overlays/threeStars.h"

#include <algorithm>

namespace {

// Turns a box score into three ranked stars, and a roster into a sorted list of its standout
// players. For a game, each stat line becomes a scored candidate, goalies who were beaten are
// dropped first, and one insertion pass fills three places. A box score with no stat lines takes
// another path, comparing club totals instead. The club list filters by overall and then sorts.
// Everything works on its arguments and returns new values, so no state is kept between calls.
std::string ClubStarDetail(std::int32_t away, std::int32_t home, const char* word) {
    return std::to_string(std::max(away, home)) + " " + word;
}

StarCandidate SkaterCandidate(const PlayerStatLine& line, const std::string& abbr) {
    StarCandidate c;
    // A goal, an assist and 3 shots make 100 + 60 + 24 = 184, the same scale goalies use: a win
    // with 30 saves is worth 300.
    c.score = 100 * line.goals + 60 * line.assists + 8 * line.shots + 5 * line.hits + 2 * line.faceoffsWon;
    c.label = line.name + " (" + abbr + ")";
    if (line.goals > 0 || line.assists > 0) c.detail = std::to_string(line.goals) + "G " + std::to_string(line.assists) + "A";
    else if (line.shots > 0) c.detail = std::to_string(line.shots) + " SHOTS";
    else if (line.hits >= 1) c.detail = std::to_string(line.hits) + " HITS";
    else c.detail = std::to_string(line.faceoffsWon) + " FO WON";
    return c;
}

StarCandidate GoalieCandidate(const GoalieStatLine& line, const std::string& abbr, std::int32_t against,
                              std::int32_t forOwn) {
    const std::int32_t sv = line.saves;
    StarCandidate c;
    // Order matters: a win is settled first, so the last two branches see ties and losses with at
    // least one goal against. With 30 saves, a 3-2 win scores 300, a 1-0 loss 500 and a 3-2 loss
    // 180.
    if (forOwn > against) {
        c.score = 10 * sv + (against == 0 ? 300 : 0);
    } else if (against == 0) {
        c.score = 10 * sv + 300;  // a scoreless tie
    } else if (against + forOwn == 1 && sv > 14) {
        c.score = 10 * sv + 200;  // a 1-0 loss with a busy night
    } else {
        c.score = 6 * sv;
    }
    c.label = line.name + " G (" + abbr + ")";
    // SHUTOUT follows the other club's final score, not the goalie's own goals against, so clean
    // relief in a 3-1 loss shows saves alone.
    c.detail = (against == 0 ? "SHUTOUT " : "") + std::to_string(sv) + " SV";
    return c;
}

// A goalie who let in four or more, or stopped fewer than .880 of the shots
// he faced, had no night worth a star, whatever his side's result.
bool BeatenGoalie(const GoalieStatLine& line) {
    if (line.goalsAgainst >= 4) return true;
    // Takes the larger of the recorded shots and saves plus goals, so a low shot count cannot
    // raise the percentage. Integer thousandths keep the limit exact: 22 of 25 is 22000 against
    // 22000 and stays, 21 of 24 is 21000 against 21120 and goes. With no shots he is kept.
    const std::int64_t shots = std::max<std::int64_t>(line.shotsAgainst,
                                                      static_cast<std::int64_t>(line.saves) + line.goalsAgainst);
    return shots > 0 && static_cast<std::int64_t>(line.saves) * 1000 < shots * 880;
}

}  // namespace

std::array<GameStar, 3> SelectThreeStars(const GameStats& stats, std::int32_t awayScore, std::int32_t homeScore,
                                         const std::string& awayAbbr, const std::string& homeAbbr) {
    std::array<GameStar, 3> out;
    if (stats.skaters.empty() && stats.goalies.empty()) {
        struct Counter {
            std::int32_t away;
            std::int32_t home;
            const char* word;
        };
        const Counter counters[3] = {{awayScore, homeScore, "GOALS"},
                                     {stats.teamTallies[1][0], stats.teamTallies[0][0], "SHOTS"},
                                     {stats.teamTallies[1][1], stats.teamTallies[0][1], "HITS"}};
        for (int n = 0; n < 3; ++n) {
            const Counter& c = counters[n];
            // Equal totals go to the home club, and the detail shows the larger total, which is
            // the named club's own.
            out[static_cast<std::size_t>(n)] =
                GameStar{n + 1, c.home >= c.away ? homeAbbr : awayAbbr, ClubStarDetail(c.away, c.home, c.word)};
        }
        return out;
    }

    std::vector<StarCandidate> candidates;
    candidates.reserve(stats.skaters.size() + stats.goalies.size());
    for (const PlayerStatLine& line : stats.skaters)
        candidates.push_back(SkaterCandidate(line, line.home ? homeAbbr : awayAbbr));
    for (const GoalieStatLine& line : stats.goalies) {
        if (BeatenGoalie(line)) continue;
        const std::int32_t against = line.home ? awayScore : homeScore;
        const std::int32_t forOwn = line.home ? homeScore : awayScore;
        candidates.push_back(GoalieCandidate(line, line.home ? homeAbbr : awayAbbr, against, forOwn));
    }

    // Three places; a candidate passes only a strictly lower score.
    std::array<const StarCandidate*, 3> places{nullptr, nullptr, nullptr};
    // The places point into candidates, which must not grow from here on. Scores 184, 300, 184 end
    // as 300, the first 184, then the second, because an equal score does not displace an earlier
    // one.
    for (const StarCandidate& c : candidates) {
        for (std::size_t p = 0; p < places.size(); ++p) {
            if (places[p] != nullptr && places[p]->score >= c.score) continue;
            for (std::size_t q = places.size() - 1; q > p; --q) places[q] = places[q - 1];
            places[p] = &c;
            break;
        }
    }
    // With fewer than three candidates the remaining places keep their rank but show "--" and no
    // detail.
    for (std::size_t n = 0; n < places.size(); ++n) {
        out[n].rank = static_cast<std::int32_t>(n) + 1;
        out[n].label = places[n] != nullptr ? places[n]->label : "--";
        out[n].detail = places[n] != nullptr ? places[n]->detail : "";
    }
    return out;
}

std::string ThreeStarsLineText(const GameStar& star) {
    static const char* const kOrdinals[3] = {"1ST STAR", "2ND STAR", "3RD STAR"};
    const char* ordinal = star.rank >= 1 && star.rank <= 3 ? kOrdinals[star.rank - 1] : "";
    return std::string(ordinal) + "   " + star.label + "   " + star.detail;
}

namespace {

const char* TypeLabelOf(Archetype archetype) {
    static const char* const kTypes[8] = {"Sniper",   "Playmaker", "2-Way F", "Power F",
                                          "Enforcer", "Off. D",    "2-Way D", "Def. D"};
    // The table order must match the enum's numeric values; a value outside it falls back to a
    // plain "F".
    const int v = static_cast<int>(archetype);
    return v >= 0 && v < 8 ? kTypes[v] : "F";
}

const char* RoleLabelOf(LineupRole role) {
    static const char* const kRoles[5] = {"LW", "C", "RW", "LD", "RD"};
    const int v = static_cast<int>(role);
    return v >= 0 && v < 5 ? kRoles[v] : "";
}

}  // namespace

std::vector<StarRow> StarRowsFor(const Roster& roster, StarThresholds thresholds) {
    std::vector<StarRow> rows;
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(roster, i);
        const int overall = SkaterOverall(p.ratings);
        // The comparison is strict, so a player exactly on the threshold is left out.
        if (overall > thresholds.low) rows.push_back({RoleLabelOf(p.role), p.name, TypeLabelOf(p.archetype), overall, p.id});
    }
    for (const Goalie& g : roster.goalies) {
        const int overall = GoalieOverall(g.ratings);
        if (overall > thresholds.low) rows.push_back({"G", g.name, "Goalie", overall, g.id});
    }
    // Stability keeps equal overalls in the order they were added: skaters by roster place, then
    // goalies.
    std::stable_sort(rows.begin(), rows.end(), [](const StarRow& a, const StarRow& b) { return a.overall > b.overall; });
    return rows;
}

std::int32_t StreakGradeOf(const RosterStreaks& streaks, std::int32_t playerId) {
    // The first matching entry wins, and a caller cannot tell a missing player from a stored grade
    // of 0.
    for (const PlayerForm& f : streaks.players)
        if (f.playerId == playerId) return f.form.grade;
    return 0;
}
