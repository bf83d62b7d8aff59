// Club templates, whole generated rosters, the league talent shift and the
// softening of young skaters.
#include "league/rosterGenerator.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "league/generatorHash.h"
#include "league/leagueRules.h"

namespace {

// Builds a club's roster from its id and shifts the ratings to suit its league. TeamTemplate
// supplies six strengths, and GenerateRoster carries them through the forward, defence and goalie
// places while one id counter, one jersey table and the optional name set run across all three
// loops. ApplyLeagueTalent comes last because it ranks the skaters against each other.
// SoftenYouthRating stands apart: it works on one skater's ratings and GenerateRoster does not
// call it.
struct FixedTemplate {
    const char* clubId;
    TeamRosterTemplate tmpl;
};

// The numbers follow the field order of TeamRosterTemplate, so carolina has offense 84 and
// goaltending 76. Ids must match exactly.
constexpr FixedTemplate kFixedTemplates[] = {
    {"carolina", {84, 72, 82, 86, 78, 76}},
    {"vegas", {80, 82, 78, 78, 84, 82}},
    {"florida", {82, 88, 74, 76, 80, 78}},
    {"anaheim", {70, 68, 72, 82, 70, 72}},
};

// Adds delta to every rating except Endurance, which no league shifts.
void ShiftSkater(SkaterRatings& r, std::int32_t delta) {
    for (int j = 0; j < SkaterRatings::kCount; ++j) {
        if (j == kEnduranceIndex) continue;
        // The sum is formed in 64 bits, so an extreme rating or delta cannot overflow before it is
        // clamped.
        r[j] = gen::ClampRating(static_cast<std::int64_t>(r[j]) + delta);
    }
}

void ShiftGoalie(GoalieRatings& r, std::int32_t delta) {
    for (int j = 0; j < GoalieRatings::kCount; ++j) r[j] = gen::ClampRating(static_cast<std::int64_t>(r[j]) + delta);
}

// The next free jersey for the slot: its hashed number, or the next free
// one upward (97 wraps to 2).
int TakeJersey(const std::string& clubId, int slotKey, std::array<bool, 100>& used) {
    // Gives 2..97. The step below turns 50 into 51 and 97 into 2, so 1, 98 and 99 are never handed
    // out. A roster takes twenty of the 96 numbers, so a free one is found well before the limit
    // on tries.
    int number = static_cast<int>(gen::SlotSeed(clubId, static_cast<std::uint32_t>(slotKey), gen::kSaltArchetype) % 96u) + 2;
    for (int tries = 1; used[static_cast<std::size_t>(number)] && tries < 100; ++tries) {
        number = (number - 1) % 96 + 2;
    }
    used[static_cast<std::size_t>(number)] = true;
    return number;
}

// A whole double as an int, held to the int range: converting a value
// outside it would be undefined.
std::int32_t ToInt(double v) {
    if (v <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    if (v >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<std::int32_t>(v);
}

}  // namespace

bool IsUniversityClubId(const std::string& clubId) {
    return clubId.size() > 3 && clubId.ends_with("cis");
}

TeamRosterTemplate TeamTemplate(const std::string& clubId) {
    for (const FixedTemplate& fixed : kFixedTemplates) {
        if (clubId == fixed.clubId) return fixed.tmpl;
    }
    const std::uint32_t h = gen::Fnv1a32(clubId);
    std::array<std::int32_t, 6> field{};
    for (std::uint32_t i = 0; i < 6; ++i) {
        // The remainder 0..26 plus 62 gives 62..88. Using i + 1 keeps the first field from
        // multiplying by zero, which would leave the bare id hash as its input.
        field[i] = static_cast<std::int32_t>(gen::Mix32(h ^ ((i + 1) * gen::kGolden32)) % 27u) + 62;
    }
    return {field[0], field[1], field[2], field[3], field[4], field[5]};
}

Roster GenerateRoster(const std::string& clubId, const TeamRosterTemplate& tmpl, int firstId,
                      std::set<std::string>* usedNames) {
    Roster roster;
    roster.teamId = clubId;
    const std::string league = LeagueForTeam(clubId);
    const bool older = IsUniversityClubId(clubId);
    std::array<bool, 100> usedJerseys{};
    int n = firstId;

    for (int i = 0; i < kForwardLines; ++i) {
        for (int j = 0; j < kForwardsPerLine; ++j) {
            const int slotKey = ForwardSlotKey(i, j);
            Player p = GenerateSkaterAtSlot(clubId, tmpl, league, older, ForwardPlaceRole(j), i, slotKey, usedNames);
            // With firstId 1 the forwards get 1..12, the defence 13..18 and the goalies 19 and 20.
            p.id = n++;
            // The table is shared with the defence and goalies, so earlier places win a contested
            // number; reordering the loops would change jerseys.
            p.jersey = TakeJersey(clubId, slotKey, usedJerseys);
            roster.lines[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = std::move(p);
        }
    }
    for (int pr = 0; pr < kDefencePairs; ++pr) {
        for (int k = 0; k < kDefencePerPair; ++k) {
            const int slotKey = DefenceSlotKey(pr, k);
            Player p = GenerateSkaterAtSlot(clubId, tmpl, league, older, DefencePlaceRole(k), pr, slotKey, usedNames);
            p.id = n++;
            p.jersey = TakeJersey(clubId, slotKey, usedJerseys);
            roster.pairs[static_cast<std::size_t>(pr)][static_cast<std::size_t>(k)] = std::move(p);
        }
    }
    for (int g = 0; g < kRosterGoalies; ++g) {
        const int slotKey = GoalieSlotKey(g);
        Goalie goalie = GenerateGoalieAtSlot(clubId, tmpl, league, older, g, slotKey, usedNames);
        goalie.id = n++;
        goalie.jersey = TakeJersey(clubId, slotKey, usedJerseys);
        roster.goalies[static_cast<std::size_t>(g)] = std::move(goalie);
    }

    ApplyLeagueTalent(roster, league);
    return roster;
}

// Adds to the ratings in place, so a second call on the same roster would shift them again.
void ApplyLeagueTalent(Roster& roster, const std::string& league) {
    const LeagueTalent talent = LeagueTalentFor(league);

    std::array<int, kRosterSkaters> overall{};
    // Taken before any rating moves, so the ranking does not depend on the shifts below.
    for (int i = 0; i < kRosterSkaters; ++i) overall[static_cast<std::size_t>(i)] = SkaterOverall(SkaterAtPlace(roster, i).ratings);

    // Best first; equal overalls keep place order, so forwards and earlier
    // lines win ties for the last top place.
    std::array<int, kRosterSkaters> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return overall[static_cast<std::size_t>(a)] > overall[static_cast<std::size_t>(b)];
    });
    std::array<std::int32_t, kRosterSkaters> delta{};
    delta.fill(talent.depthDelta);
    const int top = std::clamp(talent.topCount, 0, kRosterSkaters);
    // order is indexed by rank and delta by place. With overalls 80, 84, 80 at places 0, 1, 2, all
    // others lower and a top count of 2, places 1 and 0 get the top delta and place 2 the depth
    // delta.
    for (int r = 0; r < top; ++r) delta[static_cast<std::size_t>(order[static_cast<std::size_t>(r)])] = talent.topDelta;

    const bool topLeague = LeagueOf(league).Is(LeagueKind::Top, false);
    for (int i = 0; i < kRosterSkaters; ++i) {
        Player& p = SkaterAtPlace(roster, i);
        ShiftSkater(p.ratings, delta[static_cast<std::size_t>(i)]);
        if (topLeague && (p.archetype == Archetype::Sniper || p.archetype == Archetype::Playmaker)) {
            // Comes on top of the top or depth delta and again leaves Endurance alone.
            ShiftSkater(p.ratings, 4);
        }
    }

    for (int g = 0; g < kRosterGoalies; ++g) {
        // The first goalie of a top league gets 11 in place of the depth delta, not in addition to
        // it.
        const std::int32_t d = (g == 0 && topLeague) ? 11 : talent.depthDelta;
        ShiftGoalie(roster.goalies[static_cast<std::size_t>(g)].ratings, d);
    }
}

void SoftenYouthRating(SkaterRatings& ratings, int age, const std::string& league) {
    if (LeagueIsTop(league)) return;
    const int ovr = SkaterOverall(ratings);
    int target = ovr;
    if (age <= 22) {
        // In double from the start: an age read from a damaged save cannot
        // overflow the subtraction.
        const double cap = (static_cast<double>(age) - 16.0) * 2.35 + (IsWomenLeague(league) ? 57.0 : 60.0);
        if (static_cast<double>(ovr) > cap) {
            // Example outside the women's leagues: age 18 gives a cap of 64.7, so an overall of 75
            // becomes 64.7 + 5.15 + 0.5 = 70.35, cut to 70. Running it again would pull 70 down to
            // 67, so each call softens further.
            target = ToInt(std::trunc(cap + (static_cast<double>(ovr) - cap) * 0.5 + 0.5));
        }
    }
    // Getting past this line means ovr is above zero, which the division below relies on.
    if (std::max(target, 0) >= ovr) return;
    const double ratio = static_cast<double>(target) / static_cast<double>(ovr);
    for (int j = 0; j < SkaterRatings::kCount; ++j) {
        // Adding a half before cutting rounds to nearest: with 70 / 75 a rating of 80 becomes 75.
        // Endurance is scaled too, unlike in the league shift.
        ratings[j] = ToInt(std::trunc(static_cast<double>(ratings[j]) * ratio + 0.5));
    }
}
