// Small builders shared by the award tests: season lines, candidates and
// facts with just the fields a case needs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/seasonStats.h"
#include "history/awardCandidates.h"
#include "historyFixture.h"

namespace awardtest {

// Keys whose lowest byte puts them in a position band.
inline constexpr uint64_t kForwardKey = 0x0100;   // byte 0: forward
inline constexpr uint64_t kDefenceKey = 0x013C;   // byte 60: defence
inline constexpr uint64_t kGoalieKey = 0x0128;    // byte 40: goalie
inline constexpr uint64_t kUnknownKey = 0x0150;   // byte 80: no band

inline SeasonSkaterLine Line(const std::string& club, int number, const std::string& name, uint64_t key = 0) {
    return historytest::LineOf<SeasonSkaterLine>(club, number, name, key);
}

inline SeasonGoalieLine GoalieLine(const std::string& club, int number, const std::string& name, uint64_t key = 0) {
    return historytest::LineOf<SeasonGoalieLine>(club, number, name, key);
}

inline awards::PlayerFacts Facts(const std::string& club, int number, const std::string& name, int overall = 70,
                                 int age = 27, int gamesBefore = 300, bool defence = false) {
    awards::PlayerFacts f;
    f.club = club;
    f.number = number;
    f.name = name;
    f.overall = overall;
    f.age = age;
    f.careerGamesBefore = gamesBefore;
    f.isDefenseman = defence;
    f.positionKnown = true;
    return f;
}

// A candidate with facts (unless told otherwise) and the given scoring.
inline awards::SkaterCandidate Skater(const std::string& name, int goals = 0, int assists = 0, int plusMinus = 0,
                                      const std::string& club = "boston", uint64_t key = 0) {
    awards::SkaterCandidate c;
    c.club = club;
    c.name = name;
    c.key = key;
    c.goals = goals;
    c.assists = assists;
    c.plusMinus = plusMinus;
    c.gamesPlayed = 82;
    c.factsFound = true;
    c.overall = 70;
    c.age = 28;
    c.careerGamesBefore = 400;
    return c;
}

inline awards::GoalieCandidate Keeper(const std::string& name, int games, int wins, int saves, int shotsAgainst,
                                      int goalsAgainst, float minutes, const std::string& club = "boston") {
    awards::GoalieCandidate g;
    g.club = club;
    g.name = name;
    g.gamesPlayed = games;
    g.wins = wins;
    g.saves = saves;
    g.shotsAgainst = shotsAgainst;
    g.goalsAgainst = goalsAgainst;
    g.minutesPlayed = minutes;
    return g;
}

inline std::vector<std::string> Names(const std::vector<awards::SkaterCandidate>& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c.name);
    return out;
}

}  // namespace awardtest
