// The match rosters of the simulation tests, built here once.
#include "simRosterFixture.h"

namespace simfixture {

// Builds rosters whose ids, keys, names and jerseys all follow from a first id, so a test can tell
// in advance who stands at which place. FullRoster fills the places through the two single-player
// makers, and VariedRoster starts from its result and overwrites ratings from the caller's stream.
// Every draw moves that stream on, so the order of the loops decides what a seed yields.
Player MakeSkater(int32_t id, LineupRole role, int rating) {
    Player p;
    p.id = id;
    p.key = static_cast<uint64_t>(id) + 1000;
    p.name = "Skater " + std::to_string(id);
    p.jersey = id % 98 + 1;
    p.role = role;
    for (int i = 0; i < SkaterRatings::kCount; ++i) p.ratings[i] = rating;
    return p;
}

Goalie MakeGoalie(int32_t id, int rating) {
    Goalie g;
    g.id = id;
    g.key = static_cast<uint64_t>(id) + 1000;
    g.name = "Goalie " + std::to_string(id);
    g.jersey = 30 + id % 2;
    for (int i = 0; i < GoalieRatings::kCount; ++i) g.ratings[i] = rating;
    return g;
}

Roster FullRoster(const std::string& club, int32_t firstId, int rating) {
    Roster r;
    r.teamId = club;
    for (int i = 0; i < kRosterSkaters; ++i) {
        const LineupRole role = i < 12 ? ForwardPlaceRole(i % 3) : DefencePlaceRole((i - 12) % 2);
        SkaterAtPlace(r, i) = MakeSkater(firstId + i, role, rating);
    }
    r.goalies[0] = MakeGoalie(firstId + 18, rating);
    r.goalies[1] = MakeGoalie(firstId + 19, rating);
    return r;
}

Roster VariedRoster(const std::string& club, int32_t firstId, Draws& d, bool gaps) {
    Roster r = FullRoster(club, firstId);
    const bool noSkaters = gaps && d.Chance(3);
    for (int i = 0; i < kRosterSkaters; ++i) {
        Player& p = SkaterAtPlace(r, i);
        for (int k = 0; k < SkaterRatings::kCount; ++k) p.ratings[k] = d.Range(25, 99);
        p.archetype = static_cast<Archetype>(d.Range(0, kArchetypeCount - 1));
        // The ratings are drawn before a place is emptied, so a gap uses up those draws too; with
        // noSkaters set, the short circuit skips this draw.
        if (noSkaters || (gaps && d.Chance(8))) p = Player{};
    }
    for (Goalie& g : r.goalies)
        for (int k = 0; k < GoalieRatings::kCount; ++k) g.ratings[k] = d.Range(40, 95);
    if (gaps && d.Chance(10)) r.goalies[d.Range(0, 1)] = Goalie{};
    return r;
}

}  // namespace simfixture
