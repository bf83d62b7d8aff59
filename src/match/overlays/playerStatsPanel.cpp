// The player statistics panel's rows, labels, views and keys.
#include "match/overlays/playerStatsPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "franchise/season/streaks.h"
#include "franchise/seasonStats.h"
#include "league/leagueRules.h"
#include "league/nationality.h"
#include "league/rosterGenerator.h"
#include "league/skaterArchetype.h"
#include "league/starTiers.h"
#include "match/overlays/hudResolve.h"
#include "match/rinkModel.h"
#include "match/overlays/pauseMenu.h"

namespace rink {

namespace {

// The caller must have ruled out a goalie place: every kind other than Forward is read from the
// defence pairs. SlotPlayerId, PsRowLabel and BuildPlayerStatsPage all test for the goalie first.
// Indexing is unchecked, so place should come from PlaceOfSlot.
const Player& SkaterIn(const Roster& roster, const SlotPlace& place) {
    if (place.kind == SlotKind::Forward)
        return roster.lines[static_cast<std::size_t>(place.unit)][static_cast<std::size_t>(place.position)];
    return roster.pairs[static_cast<std::size_t>(place.unit)][static_cast<std::size_t>(place.position)];
}

const Goalie& GoalieIn(const Roster& roster, const SlotPlace& place) {
    return roster.goalies[static_cast<std::size_t>(place.unit)];
}

// As in SkaterIn, a goalie place would be taken for a defence one, so call it for skater places
// only.
LineupRole RoleOf(const SlotPlace& place) {
    return place.kind == SlotKind::Forward ? ForwardPlaceRole(place.position) : DefencePlaceRole(place.position);
}

// The side is matched along with the id, so an id present on both teams finds the line of the
// right one. The result points into game.skaters and is valid only while that list is unchanged;
// null means the player has no line.
const PlayerStatLine* FindSkaterLine(const GameStats& game, bool home, std::int32_t id) {
    for (const PlayerStatLine& l : game.skaters)
        if (l.id == id && l.home == home) return &l;
    return nullptr;
}

const GoalieStatLine* FindGoalieLine(const GameStats& game, bool home, std::int32_t id) {
    for (const GoalieStatLine& l : game.goalies)
        if (l.id == id && l.home == home) return &l;
    return nullptr;
}

std::string Fixed1(float v) {
    // The largest float has 39 digits before the point; with sign, point, decimal and terminator
    // that makes 43 characters, so no value is cut short here.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

// Goals per 60 minutes: 3 goals in 40 minutes give 3 x 60 / 40 = "4.5". Without ice time the text
// is "0.0" instead of a division by zero.
std::string GoalsAgainstAverageText(std::int32_t goalsAgainst, float minutes) {
    return Fixed1(minutes > 0.0f ? static_cast<float>(goalsAgainst) * 60.0f / minutes : 0.0f);
}

std::string Pair(std::int32_t a, std::int32_t b) { return std::to_string(a) + " / " + std::to_string(b); }

// The counters every skater view shows, with its three times in seconds.
struct SkaterFigures {
    std::int32_t goals = 0, assists = 0, plusMinus = 0, penaltyMinutes = 0, hits = 0, blockedShots = 0, takeaways = 0,
                 giveaways = 0, faceoffsTaken = 0, faceoffsWon = 0, powerPlayGoals = 0, powerPlayPoints = 0,
                 shortHandedGoals = 0, gameWinningGoals = 0, overtimeGoals = 0, shots = 0;
    // The counters are copied by CountersOf, but these three are left to the callers, because each
    // kind of line keeps its times differently: a game total, a season total or minutes per game.
    float toi = 0.0f, pp = 0.0f, pk = 0.0f;
};

// Works for game, season and projected lines alike as long as they use the same field names; a
// counter added here has to exist in all three. The times stay 0 until the caller sets them.
template <class Line>
SkaterFigures CountersOf(const Line& l) {
    SkaterFigures f;
    f.goals = l.goals;
    f.assists = l.assists;
    f.plusMinus = l.plusMinus;
    f.penaltyMinutes = l.penaltyMinutes;
    f.hits = l.hits;
    f.blockedShots = l.blockedShots;
    f.takeaways = l.takeaways;
    f.giveaways = l.giveaways;
    f.faceoffsTaken = l.faceoffsTaken;
    f.faceoffsWon = l.faceoffsWon;
    f.powerPlayGoals = l.powerPlayGoals;
    f.powerPlayPoints = l.powerPlayPoints;
    f.shortHandedGoals = l.shortHandedGoals;
    f.gameWinningGoals = l.gameWinningGoals;
    f.overtimeGoals = l.overtimeGoals;
    f.shots = l.shots;
    return f;
}

// The order of the pushes is the order on the panel. perGame changes only the labels of the three
// time rows, so the caller must already have divided the times by the games.
void AppendSkaterRows(std::vector<StatRow>& rows, const SkaterFigures& f, bool perGame) {
    rows.push_back({"GOALS", std::to_string(f.goals)});
    rows.push_back({"ASSISTS", std::to_string(f.assists)});
    // Added in 64 bits so that two large counters cannot overflow the sum.
    rows.push_back({"POINTS", std::to_string(static_cast<std::int64_t>(f.goals) + f.assists)});
    rows.push_back({"PLUS/MINUS", PlusMinusText(f.plusMinus)});
    rows.push_back({"PIM", std::to_string(f.penaltyMinutes)});
    rows.push_back({"HITS", std::to_string(f.hits)});
    rows.push_back({"BLOCKED SHOTS", std::to_string(f.blockedShots)});
    rows.push_back({"TAKEAWAYS", std::to_string(f.takeaways)});
    rows.push_back({"GIVEAWAYS", std::to_string(f.giveaways)});
    rows.push_back({"FACEOFFS W-L", FaceoffText(f.faceoffsWon, f.faceoffsTaken)});
    rows.push_back({"FACEOFF PCT", PercentText(f.faceoffsWon, f.faceoffsTaken)});
    rows.push_back({"PP G / PTS", Pair(f.powerPlayGoals, f.powerPlayPoints)});
    rows.push_back({"SH GOALS", std::to_string(f.shortHandedGoals)});
    rows.push_back({"GW / OT GOALS", Pair(f.gameWinningGoals, f.overtimeGoals)});
    rows.push_back({"SHOTS", std::to_string(f.shots)});
    rows.push_back({"SHOOTING PCT", PercentText(f.goals, f.shots)});
    rows.push_back({perGame ? "TOI / GAME" : "TOI", hud::ClockText(f.toi)});
    rows.push_back({perGame ? "PP TOI / GAME" : "PP TOI", hud::ClockText(f.pp)});
    rows.push_back({perGame ? "PK TOI / GAME" : "PK TOI", hud::ClockText(f.pk)});
}

// r(R): the rating clamped to 0..100 as a fraction.
float Fraction(std::int32_t rating) { return static_cast<float>(std::clamp(rating, 0, 100)) / 100.0f; }

// Unsigned arithmetic wraps by definition, so the result is the same on every platform. Each step
// can be undone (both multipliers are odd), so different inputs never collide before the caller
// takes its remainder. middleShift gives two variants: 13 for the seed factors, 12 for the star
// bonuses.
std::uint32_t Mix(std::uint32_t y, int middleShift) {
    y ^= y >> 15;
    y *= 0x2c1b3c6du;
    y ^= y >> middleShift;
    y *= 0x297a2d39u;
    y ^= y >> 15;
    return y;
}

// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. The projections rely on this cut at each
// step; rounding here instead would shift nearly every projected figure.
std::int32_t T(float v) { return static_cast<std::int32_t>(v); }

// (M13(x xor salt) mod 1000) / 1000 x 0.3 + 0.85.
float SeedFactor(std::uint32_t x, std::uint32_t salt) {
    // The result runs from 0.85 to just under 1.15; a remainder of 500 gives 1.0. Different salts
    // draw separate factors from one seed.
    return static_cast<float>(Mix(x ^ salt, 13) % 1000u) / 1000.0f * 0.3f + 0.85f;
}

}  // namespace

// Slots 0 to 19 are the home side and those from 20 on the away side, each with twelve forwards in
// threes, six defencemen in twos, then the goalies. Slot 27 is away with s = 7, so unit 7 / 3 = 2
// and position 7 % 3 = 1. A slot out of range is clamped to the nearest end.
SlotPlace PlaceOfSlot(int slot) {
    slot = std::clamp(slot, 0, kStatsSlots - 1);
    SlotPlace p;
    p.home = slot < 20;
    const int s = slot % 20;
    if (s < 12) {
        p.kind = SlotKind::Forward;
        p.unit = s / 3;
        p.position = s % 3;
    } else if (s < 18) {
        p.kind = SlotKind::Defence;
        p.unit = (s - 12) / 2;
        p.position = (s - 12) % 2;
    } else {
        p.kind = SlotKind::Goalie;
        p.unit = s - 18;
        p.position = 0;
    }
    return p;
}

std::int32_t SlotPlayerId(const Roster& roster, const SlotPlace& place) {
    return place.kind == SlotKind::Goalie ? GoalieIn(roster, place).id : SkaterIn(roster, place).id;
}

// Returns slots in ascending order, the home side first. The panel's cursor is an index into this
// list, not a slot number, so PsRowLabel and BuildPlayerStatsPage must work from the same list.
std::vector<std::int32_t> ListedSlots(const Roster& home, const Roster& away, const GameStats& game) {
    std::vector<std::int32_t> out;
    // Before anyone has a line every slot is listed, even one with a negative id; once a single
    // line exists, only players with a line of their own remain.
    const bool noLines = game.skaters.empty() && game.goalies.empty();
    for (int slot = 0; slot < kStatsSlots; ++slot) {
        if (noLines) {
            out.push_back(slot);
            continue;
        }
        const SlotPlace place = PlaceOfSlot(slot);
        const std::int32_t id = SlotPlayerId(place.home ? home : away, place);
        // A negative id is never looked up, so it cannot match a stat line by chance.
        if (id < 0) continue;
        if (FindSkaterLine(game, place.home, id) != nullptr || FindGoalieLine(game, place.home, id) != nullptr)
            out.push_back(slot);
    }
    return out;
}

std::string PsRowLabel(const std::vector<std::int32_t>& slots, int row, const Roster& home, const Roster& away,
                       const std::string& homeAbbr, const std::string& awayAbbr) {
    int slot = 0;
    // The row is clamped into the list, and an empty list falls back to slot 0, so some label
    // always comes back.
    if (!slots.empty()) slot = slots[static_cast<std::size_t>(std::clamp(row, 0, static_cast<int>(slots.size()) - 1))];
    const SlotPlace place = PlaceOfSlot(slot);
    const Roster& roster = place.home ? home : away;
    const std::string& abbr = place.home ? homeAbbr : awayAbbr;
    if (place.kind == SlotKind::Goalie) {
        const Goalie& g = GoalieIn(roster, place);
        return abbr + " G  #" + std::to_string(g.jersey) + " " + g.name;
    }
    const Player& p = SkaterIn(roster, place);
    return abbr + " " + LineupRoleLabel(RoleOf(place)) + " #" + std::to_string(p.jersey) + " " + p.name;
}

// Builds a plausible season from ratings alone, with no random state: the same arguments always
// give the same line. The steps depend on their order, because most cut to whole numbers and later
// ones read earlier results. A seed of 0 switches off the seed factors and the close-contest
// variance.
SynthSeasonLine SynthSkaterSeason(const SkaterRatings& ratings, LineupRole role, std::int32_t lineIndex,
                                  const std::string& league, std::uint32_t seed, std::int32_t clubStrength) {
    const bool defence = role == LineupRole::LeftDefence || role == LineupRole::RightDefence;
    const float SPD = Fraction(ratings.Speed), END = Fraction(ratings.Endurance), OA = Fraction(ratings.Offense),
                PAS = Fraction(ratings.Passing), PC = Fraction(ratings.PuckControl), SP = Fraction(ratings.ShotPower),
                SA = Fraction(ratings.ShotAccuracy), CHK = Fraction(ratings.Checking), STR = Fraction(ratings.Strength),
                AGG = Fraction(ratings.Aggression), DA = Fraction(ratings.Defense),
                SC = Fraction(ratings.StickChecking);
    SynthSeasonLine s;
    // 1-3. Place, ice time and usage.
    const int i = std::clamp(lineIndex, 0, defence ? 2 : 3);
    static constexpr float kForwardBase[4] = {19.0f, 16.5f, 13.0f, 9.5f};
    static constexpr float kDefenceBase[3] = {23.0f, 19.5f, 16.0f};
    const float base = defence ? kDefenceBase[i] : kForwardBase[i];
    const float fi = static_cast<float>(i);
    // Offense and Defense at 80 each cancel the 1.6, leaving the base plus up to 1.5 minutes for
    // Endurance. A first-line forward with 80 in all three gets 19 + 1.2 = 20.2 minutes.
    s.timeOnIcePerGame = base + 1.5f * END + OA + DA - 1.6f;
    // Lower lines lose time until none is left: with Offense 80 the first line gets 3.2 minutes,
    // while index 3 comes to 3.2 - 3.9 and is held at 0.
    s.powerPlayTimePerGame = std::max(0.0f, 4.0f * OA - 1.3f * fi);
    s.penaltyKillTimePerGame = std::max(0.0f, 3.5f * DA - 0.9f * fi);
    // Ice time relative to a typical share for the role. It is always positive, since the smallest
    // base less 1.6 is still 7.9 minutes, and pow below needs that for its fractional exponent.
    const float u = s.timeOnIcePerGame / (defence ? 20.0f : 16.5f);
    // Scoring grows faster than ice time: u = 1.2 gives about 1.34.
    const float p = std::pow(u, 1.6f);
    // 4. Scoring.
    if (defence) {
        s.shots = T((70.0f + 40.0f * SP + 40.0f * OA) * p);
        // Goals are a percentage of the shots already cut to a whole number, at most 8 for a
        // defenceman and 15 for a forward, so shots must be set first.
        s.goals = T((3.5f + 4.5f * SA) * static_cast<float>(s.shots) / 100.0f);
        s.assists = T(p * (8.0f + 22.0f * PAS + 8.0f * OA));
    } else {
        s.shots = T((90.0f + 45.0f * SP + 55.0f * OA) * p);
        s.goals = T((6.0f + 9.0f * SA) * static_cast<float>(s.shots) / 100.0f);
        s.assists = T(p * (6.0f + 30.0f * PAS + 12.0f * OA));
    }
    // 5. The rest.
    const std::int32_t m0 = T(((DA + OA) * 30.0f - 26.0f) * u);
    // Aggression counts squared, so 50 adds 32.5 minutes and 100 adds 130. Ice time moves only a
    // fifth of the result.
    s.penaltyMinutes = T((5.0f + 130.0f * AGG * AGG) * (0.2f * u + 0.8f));
    s.hits = T((0.5f * u + 0.7f) * (130.0f * std::pow(CHK, 1.5f) + 45.0f * AGG));
    s.blockedShots = T(((defence ? 40.0f : 10.0f) + 90.0f * DA) * u);
    s.takeaways = T((10.0f + 50.0f * SC) * u);
    s.giveaways = T((70.0f - 45.0f * PC) * u);
    if (role == LineupRole::Center)
        s.faceoffsTaken = T((1000.0f + 300.0f * END) * u);
    else
        s.faceoffsTaken = defence ? 4 : 40;
    // The percentage lies between 40 and 58, so the wins cannot exceed the faceoffs taken.
    s.faceoffsWon = T(((40.0f + 10.0f * STR) + 8.0f * OA) * static_cast<float>(s.faceoffsTaken) / 100.0f);
    // Cuts in place, so every call can lose a fraction and two calls in a row may differ from one
    // with the combined factor.
    const auto scale = [](std::int32_t& v, float f) { v = T(static_cast<float>(v) * f); };
    // 6. Seed factors.
    const std::uint32_t x = seed;
    if (x != 0) {
        const float f1 = SeedFactor(x, 0x9e3779b9u), f2 = SeedFactor(x, 0x3c6ef372u);
        // Goals and shots share a factor, which keeps the shooting percentage close to what step 4
        // gave. The faceoff counts take no seed factor.
        for (std::int32_t* v : {&s.goals, &s.assists, &s.shots}) scale(*v, f1);
        for (std::int32_t* v : {&s.hits, &s.penaltyMinutes, &s.blockedShots, &s.takeaways, &s.giveaways}) scale(*v, f2);
    }
    // 7. Season length. The counts above are those of a season as long as
    // the top league's; a shorter season holds fewer of every one of them,
    // so a line keeps the rates per game (shots, hits, shooting percentage)
    // that the league's simulated games give, whatever its length.
    s.gamesPlayed = LeagueSeasonGames(league);
    const std::int32_t fullSeason = LeagueSeasonGames(LeagueCodeOf(LeagueKind::Top, false));
    // True for any length other than the top league's, so a longer season would scale the counts
    // up. The test for a positive length guards the division below.
    const bool shorter = s.gamesPlayed != fullSeason && fullSeason > 0;
    const float length = shorter ? static_cast<float>(s.gamesPlayed) / static_cast<float>(fullSeason) : 1.0f;
    // Rounded, not cut: a count of a few goals cut once more would lose a
    // good share of them.
    const auto shorten = [length](std::int32_t& v) {
        // With 20 games against 80 the factor is 0.25, and 30 goals become 7.5, rounded to 8.
        v = static_cast<std::int32_t>(std::lround(static_cast<float>(v) * length));
    };
    if (shorter) {
        for (std::int32_t* v : {&s.goals, &s.assists, &s.shots, &s.penaltyMinutes, &s.hits, &s.blockedShots,
                                &s.takeaways, &s.giveaways, &s.faceoffsTaken, &s.faceoffsWon})
            shorten(*v);
    }
    // 8. Hash, archetype, overall, tiers, club term.
    std::uint32_t h = 0x811c9dc5u;
    // Ratings are folded in by index with 32-bit wrap-around, so both their values and their order
    // matter. Changing one rating, or the seed, can change all of the star bonuses below.
    for (int k = 0; k < SkaterRatings::kCount; ++k) h = (h ^ static_cast<std::uint32_t>(ratings[k])) * 16777619u;
    h ^= x;
    const Archetype k = ClassifySkater(ratings);
    const int o = SkaterOverall(ratings);
    const StarThresholds tiers = StarTierFor(league);
    // Zero for a club of 75, 1.0 for 85 and -1.0 for 65; the division is in float, so 78 counts as
    // 0.3.
    const float c = static_cast<float>(clubStrength - 75) / 10.0f;
    // 9. Club effect.
    if (o <= tiers.low) {
        const float f = 1.0f + 0.18f * c;
        for (std::int32_t* v : {&s.goals, &s.assists, &s.shots}) scale(*v, f);
    }
    // First assignment of plus/minus; at u = 1 a club of 85 adds 15 to the base from step 5.
    s.plusMinus = T(c * 15.0f * u) + m0;
    // 10. Close-contest variance.
    if (clubStrength >= 73 && clubStrength <= 77 && x != 0) {
        // Widens the seed factor's swing around 1.0 to between 0.73 and about 1.27.
        const float g = (SeedFactor(x, 0xdaa66d2bu) - 1.0f) * 1.8f + 1.0f;
        if (o <= tiers.low)
            for (std::int32_t* v : {&s.goals, &s.assists, &s.shots}) scale(*v, g);
        // Scaling alone would leave a value of 0 unmoved, so a shift of up to 5 either way is
        // added. With g = 1.25 a +10 becomes 12 + 5 = 17.
        s.plusMinus = T(static_cast<float>(s.plusMinus) * g) + T((g - 1.0f) * 20.0f);
    }
    // Plus/minus was built on the full season length after the other counts had been shortened, so
    // it has to be shortened separately, and only once.
    if (shorter) shorten(s.plusMinus);
    // 11. Star bonuses.
    const auto d5 = [h](std::uint32_t key) { return static_cast<std::int32_t>(Mix(h ^ key, 12) % 5u + 1u); };
    const auto d8 = [h](std::uint32_t key) { return static_cast<std::int32_t>(Mix(h ^ key, 12) % 8u); };
    const auto offensiveDefenceBonus = [&] {
        s.goals += d5(0x78dde6e4u);
        s.assists += d5(0x1715609du);
    };
    if (o > tiers.high) {
        bool given = false;
        const bool top = LeagueOf(league).Is(LeagueKind::Top, false);
        // Outside the top league the large archetype bonus is given only in seasons of at most 39
        // games. It comes to 13 to 20 in the top league and 3 to 10 elsewhere.
        if (top || s.gamesPlayed <= 39) {
            const std::int32_t bonusBase = top ? 13 : 3;
            if (k == Archetype::Sniper) {
                s.goals += bonusBase + d8(0x3c6ef372u);
                given = true;
            } else if (k == Archetype::Playmaker) {
                s.assists += bonusBase + d8(0xdaa66d2bu);
                given = true;
            }
        }
        if (!given && k == Archetype::OffensiveDefence) offensiveDefenceBonus();
        // Every skater above the high tier gets these on top of an archetype bonus. All star
        // bonuses come after the shortening, so they count in full in a short season, and they
        // leave the shots as they were.
        s.goals += d5(0xb54cda56u);
        s.assists += d5(0x5384540fu);
    } else if (o > tiers.low && k == Archetype::OffensiveDefence) {
        offensiveDefenceBonus();
    }
    // 12. Special situations.
    s.powerPlayGoals = T(static_cast<float>(s.goals) * (0.15f + 0.2f * OA));
    s.powerPlayPoints = s.powerPlayGoals + T(static_cast<float>(s.assists) * (0.1f + 0.2f * PAS));
    // Built from ratings and ice time, not from a count already shortened, so the season length
    // has to be applied here.
    s.shortHandedGoals = T(u * 4.0f * DA * SPD * length);
    s.shortHandedPoints = 0;
    // Whole-number division: 31 goals give 5 game winners and 1 overtime goal.
    s.gameWinningGoals = s.goals / 6;
    s.overtimeGoals = s.goals / 20;
    return s;
}

// Derives a goalie's season from the average rating, the season length and the club. For the
// backup (slot 1) with q = 0.8, 82 games and a club of 75: 60 games cut to 23, 864 shots, 784
// saves, 80 goals against, 10 wins, 10 losses and 3 ties.
GoalieSeasonFigures ProjectedGoalieSeason(const GoalieRatings& ratings, int goalieSlot, const std::string& league,
                                          std::int32_t clubStrength) {
    float sum = 0.0f;
    for (int k = 0; k < GoalieRatings::kCount; ++k) sum += Fraction(ratings[k]);
    // The divisor stands for the number of goalie ratings and must change with it, as must the one
    // in GoalieRatingRows.
    const float q = sum / 5.0f;
    const float n = static_cast<float>(LeagueSeasonGames(league));
    const float t = static_cast<float>(clubStrength - 75) / 10.0f;
    GoalieSeasonFigures f;
    std::int32_t g = T((0.3f * q + 0.5f) * n);
    if (goalieSlot == 1) g = T(static_cast<float>(g) * 0.388f);
    const float gf = static_cast<float>(g);
    f.gamesPlayed = g;
    f.shotsAgainst = T((37.6f - 0.26f * t) * gf);
    f.saves = T((4.5f * q + 87.2f + 0.3f * t) * static_cast<float>(f.shotsAgainst) / 100.0f);
    // Taken as the difference, so saves and goals against always add up to the shots.
    f.goalsAgainst = f.shotsAgainst - f.saves;
    // An average rating of 73.06 at a club of 75 wins half of the games that are not tied; the
    // clamp keeps extreme goalies and clubs within 5 to 95 percent.
    const float w = std::clamp((q - 0.7306f) * 0.35f + 0.5f + 0.1f * t, 0.05f, 0.95f);
    f.ties = static_cast<std::int32_t>(std::lround(0.151f * gf));
    f.wins = static_cast<std::int32_t>(std::lround(0.849f * gf * w));
    f.losses = g - f.wins - f.ties;
    // On either path wins, losses and ties add up to the games played, with no negative losses.
    if (f.losses < 0) {
        f.wins = g - f.ties;
        f.losses = 0;
    }
    // The added 0.5 turns the cut into rounding, and the cap keeps shutouts from outnumbering
    // wins.
    f.shutouts = std::min(f.wins, T((0.013f + 0.016f * q) * gf + 0.5f));
    f.minutes = 60.0f * gf;
    return f;
}

std::int32_t ClubStrength(const std::string& clubId) {
    const TeamRosterTemplate t = TeamTemplate(clubId);
    // The weights 1, 1, 1, 1, 3 and 3 add up to 10, so this is a weighted average, cut to a whole
    // number. Four values of 70 with defense and goaltending at 80 give 760 / 10 = 76.
    return (t.offense + t.physical + t.passing + t.skating + 3 * t.defense + 3 * t.goaltending) / 10;
}

std::string PlusMinusText(std::int32_t value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// Shows wins and losses, not wins and attempts: 7 won of 12 is "7-5".
std::string FaceoffText(std::int32_t won, std::int32_t taken) {
    return std::to_string(won) + "-" + std::to_string(static_cast<std::int64_t>(taken) - won);
}

std::string PercentText(std::int32_t part, std::int32_t whole) {
    // No attempts give "0.0" instead of a division by zero; 1 of 3 gives "33.3".
    return Fixed1(whole >= 1 ? static_cast<float>(part) * 100.0f / static_cast<float>(whole) : 0.0f);
}

std::vector<StatRow> SkaterGameRows(const PlayerStatLine& line) {
    SkaterFigures f = CountersOf(line);
    f.toi = line.timeOnIce;
    f.pp = line.powerPlayTime;
    f.pk = line.shortHandedTime;
    std::vector<StatRow> rows;
    AppendSkaterRows(rows, f, false);
    return rows;
}

std::vector<StatRow> GoalieGameRows(const GoalieStatLine& line) {
    // The minutes are turned into seconds and cut to whole ones before they reach the clock text.
    return {
        {"RECORD", std::to_string(line.wins) + "-" + std::to_string(line.losses) + "-" + std::to_string(line.ties)},
        {"SHUTOUTS", std::to_string(line.shutouts)},
        {"GAA", GoalsAgainstAverageText(line.goalsAgainst, line.minutes)},
        {"SAVE PCT", PercentText(line.saves, line.shotsAgainst)},
        {"SAVES", std::to_string(line.saves)},
        {"SHOTS AGAINST", std::to_string(line.shotsAgainst)},
        {"GOALS AGAINST", std::to_string(line.goalsAgainst)},
        // Minutes and seconds of play.
        {"MINUTES", hud::ClockText(static_cast<float>(static_cast<std::int64_t>(60.0f * line.minutes)))},
    };
}

std::vector<StatRow> SkaterSeasonRows(const SeasonSkaterLine& line) {
    SkaterFigures f = CountersOf(line);
    // The season line holds total times, so they are divided here: 36000 seconds over 30 games
    // show as 1200 each. With no games the times stay 0.
    if (line.gamesPlayed > 0) {
        const float games = static_cast<float>(line.gamesPlayed);
        f.toi = line.timeOnIce / games;
        f.pp = line.powerPlayTimeOnIce / games;
        f.pk = line.shortHandedTimeOnIce / games;
    }
    std::vector<StatRow> rows{{"GAMES PLAYED", std::to_string(line.gamesPlayed)}};
    AppendSkaterRows(rows, f, true);
    return rows;
}

std::vector<StatRow> SkaterProjectedRows(const SynthSeasonLine& line) {
    SkaterFigures f = CountersOf(line);
    // The projection already holds times per game but in minutes, so only the unit changes.
    f.toi = line.timeOnIcePerGame * 60.0f;
    f.pp = line.powerPlayTimePerGame * 60.0f;
    f.pk = line.penaltyKillTimePerGame * 60.0f;
    std::vector<StatRow> rows{{"GAMES PLAYED", std::to_string(line.gamesPlayed)}};
    AppendSkaterRows(rows, f, true);
    return rows;
}

std::vector<StatRow> GoalieSeasonRows(const GoalieSeasonFigures& f) {
    return {
        {"GAMES PLAYED", std::to_string(f.gamesPlayed)},
        {"WINS", std::to_string(f.wins)},
        {"LOSSES", std::to_string(f.losses)},
        {"TIES", std::to_string(f.ties)},
        {"SHUTOUTS", std::to_string(f.shutouts)},
        {"GAA", GoalsAgainstAverageText(f.goalsAgainst, f.minutes)},
        {"SAVE PCT", PercentText(f.saves, f.shotsAgainst)},
        {"SAVES", std::to_string(f.saves)},
        {"SHOTS AGAINST", std::to_string(f.shotsAgainst)},
        {"GOALS AGAINST", std::to_string(f.goalsAgainst)},
        {"MINUTES", std::to_string(static_cast<std::int64_t>(f.minutes))},
    };
}

std::vector<StatRow> SkaterRatingRows(const SkaterRatings& r) {
    // Labels are paired with ratings by index, so their order must follow the order of the
    // ratings. With too few labels the rest would be null pointers, which cannot be turned into
    // row texts.
    static constexpr const char* kLabels[SkaterRatings::kCount] = {
        "SPEED",      "ACCELERATION",  "AGILITY",  "ENDURANCE", "OFF. AWARENESS", "PASSING",        "PUCK CONTROL",
        "SHOT POWER", "SHOT ACCURACY", "CHECKING", "STRENGTH",  "AGGRESSION",     "DEF. AWARENESS", "STICK CHECKING"};
    std::vector<StatRow> rows;
    for (int k = 0; k < SkaterRatings::kCount; ++k) rows.push_back({kLabels[k], std::to_string(r[k])});
    rows.push_back({"OVERALL", std::to_string(SkaterOverall(r)), true});
    return rows;
}

std::vector<StatRow> GoalieRatingRows(const GoalieRatings& r) {
    static constexpr const char* kLabels[GoalieRatings::kCount] = {"REFLEXES", "POSITIONING", "GLOVE",
                                                                   "REBOUND CONTROL", "ANGLES"};
    std::vector<StatRow> rows;
    std::int64_t sum = 0;
    for (int k = 0; k < GoalieRatings::kCount; ++k) {
        rows.push_back({kLabels[k], std::to_string(r[k])});
        sum += r[k];
    }
    // Whole-number division, so a sum of 403 shows 80. The ratings are added as they are, whereas
    // ProjectedGoalieSeason clamps each to 0..100 first.
    rows.push_back({"OVERALL", std::to_string(sum / 5), true});
    return rows;
}

// Index 0 is the home side and 1 the away side throughout. The source holds pointers into match,
// so it must not outlive it.
PlayerStatsSource PlayerStatsSourceOf(const RinkModel& match) {
    PlayerStatsSource s;
    s.roster[0] = &match.setup.homeRoster;
    s.roster[1] = &match.setup.awayRoster;
    s.abbr[0] = rink::AbbrOf(match.setup, true);
    s.abbr[1] = rink::AbbrOf(match.setup, false);
    s.game = &match.world.stats;
    s.season[0] = &match.setup.config.homeSeasonLines;
    s.season[1] = &match.setup.config.awaySeasonLines;
    s.cupGame = match.setup.config.tournamentStats;
    s.goalieInNet[0] = match.goalies.homeStarterIndex;
    s.goalieInNet[1] = match.goalies.awayStarterIndex;
    s.streaks[0] = &match.setup.homeStreaks;
    s.streaks[1] = &match.setup.awayStreaks;
    return s;
}

// Lists the rows first, then fills the details of the selected one. View 0 is the game, 1 the
// season or projection, and any other value the ratings. Null sources are allowed: rosters and
// game fall back to static empty ones, which outlive the references bound to them.
PlayerStatsPage BuildPlayerStatsPage(const PlayerStatsSource& src, int cursor, int view) {
    static const Roster kEmptyRoster{};
    static const GameStats kEmptyGame{};
    const Roster& home = src.roster[0] != nullptr ? *src.roster[0] : kEmptyRoster;
    const Roster& away = src.roster[1] != nullptr ? *src.roster[1] : kEmptyRoster;
    const GameStats& game = src.game != nullptr ? *src.game : kEmptyGame;
    PlayerStatsPage page;
    const std::vector<std::int32_t> slots = ListedSlots(home, away, game);
    for (std::size_t r = 0; r < slots.size(); ++r)
        page.rows.push_back(PsRowLabel(slots, static_cast<int>(r), home, away, src.abbr[0], src.abbr[1]));
    // Happens when the game has stat lines but none belongs to a listed player; the details then
    // keep their defaults.
    if (slots.empty()) return page;
    // The list can change length between frames, so the cursor is brought back into it before it
    // is used as an index.
    page.selected = std::clamp(cursor, 0, static_cast<int>(slots.size()) - 1);
    const SlotPlace place = PlaceOfSlot(slots[static_cast<std::size_t>(page.selected)]);
    const int sideIndex = place.home ? 0 : 1;
    const Roster& roster = place.home ? home : away;
    const SeasonTeamLines* season = src.season[sideIndex];
    const bool seasonPresent = season != nullptr && season->valid;
    page.tabs[0] = "GAME";
    // A missing or invalid season shows as projected even in a cup game, matching the branch that
    // fills view 1 below.
    page.tabs[1] = !seasonPresent ? "PROJECTED" : (src.cupGame ? "TOURNAMENT" : "SEASON");
    page.tabs[2] = "ATTRIBUTES";
    page.heading = page.rows[static_cast<std::size_t>(page.selected)];
    const std::string league = LeagueForTeam(roster.teamId);

    if (place.kind == SlotKind::Goalie) {
        const Goalie& g = GoalieIn(roster, place);
        if (const RosterStreaks* st = src.streaks[sideIndex]; st != nullptr)
            if (const FormLine* form = FormOf(*st, g.id)) page.streak = form->grade;
        page.role = std::string(place.unit == src.goalieInNet[sideIndex] ? "STARTER" : "BACKUP") + "  " +
                    NationalityCode(g.nationality) + "  AGE " + std::to_string(g.age) + "  CATCHES " + g.hand;
        page.build = std::to_string(g.height / 12) + "'" + std::to_string(g.height % 12) + "  " +
                     std::to_string(g.weight) + " LB";
        const GoalieStatLine* found = FindGoalieLine(game, place.home, g.id);
        // A player without a line in this game gets a default one, so the same rows can be built
        // without null checks.
        const GoalieStatLine line = found != nullptr ? *found : GoalieStatLine{};
        if (view == 0) {
            page.stats = GoalieGameRows(line);
        } else if (view == 1) {
            GoalieSeasonFigures f;
            if (seasonPresent) {
                // Season lines are matched by jersey number and name, not by id, and the first
                // match wins. Without a match f keeps its defaults and the totals hold this game
                // alone.
                for (const SeasonGoalieLine& l : season->goalies)
                    if (l.number == g.jersey && l.name == g.name) {
                        f = {l.gamesPlayed, l.wins,         l.losses,       l.ties,         l.shutouts,
                             l.saves,       l.shotsAgainst, l.goalsAgainst, l.minutesPlayed};
                        break;
                    }
                // The current game counts as played only once the goalie has time in it: 20
                // earlier games then show as 21. The other totals are added either way.
                if (line.minutes > 0.0f) ++f.gamesPlayed;
                f.wins += line.wins;
                f.losses += line.losses;
                f.ties += line.ties;
                f.shutouts += line.shutouts;
                f.saves += line.saves;
                f.shotsAgainst += line.shotsAgainst;
                f.goalsAgainst += line.goalsAgainst;
                f.minutes += line.minutes;
            } else {
                f = ProjectedGoalieSeason(g.ratings, place.unit, league, ClubStrength(roster.teamId));
            }
            page.stats = GoalieSeasonRows(f);
        } else {
            page.stats = GoalieRatingRows(g.ratings);
        }
        return page;
    }

    const Player& p = SkaterIn(roster, place);
    if (const RosterStreaks* st = src.streaks[sideIndex]; st != nullptr)
        if (const FormLine* form = FormOf(*st, p.id)) page.streak = form->grade;
    const char* archetype = ArchetypeLabel(p.archetype);
    // Units count from 0 but are shown from 1, as "L1" or "PAIR 1". The label's first character is
    // read directly, so it must not be null; an empty label shows as "F".
    page.role = (place.kind == SlotKind::Forward ? "L" : "PAIR ") + std::to_string(place.unit + 1) + "  " +
                (*archetype != '\0' ? archetype : "F") + "  " + NationalityCode(p.nationality) + "  AGE " +
                std::to_string(p.age) + "  " + p.hand + "-SHOT";
    page.build =
        std::to_string(p.height / 12) + "'" + std::to_string(p.height % 12) + "  " + std::to_string(p.weight) + " LB";
    const PlayerStatLine* found = FindSkaterLine(game, place.home, p.id);
    const PlayerStatLine line = found != nullptr ? *found : PlayerStatLine{};
    if (view == 0) {
        page.stats = SkaterGameRows(line);
    } else if (view == 1) {
        if (seasonPresent) {
            // Stays null when no season line matches by number and name, and MergeSkaterGame is
            // then given that null together with the game line.
            const SeasonSkaterLine* own = nullptr;
            for (const SeasonSkaterLine& l : season->skaters)
                if (l.number == p.jersey && l.name == p.name) {
                    own = &l;
                    break;
                }
            page.stats = SkaterSeasonRows(MergeSkaterGame(own, line));
        } else {
            page.stats =
                SkaterProjectedRows(SynthSkaterSeason(p.ratings, RoleOf(place), place.unit, league,
                                                      static_cast<std::uint32_t>(p.id), ClubStrength(roster.teamId)));
        }
    } else {
        page.stats = SkaterRatingRows(p.ratings);
    }
    return page;
}

// Keeps the cursor near the middle of the window without scrolling past either end. With 10 of 40
// rows visible, cursor 15 starts at 10, cursor 38 at 30 and cursor 2 at 0. When all rows fit, the
// second term is negative and the list starts at 0.
int PlayerListFirstRow(int cursor, int visible, int rows) {
    return std::max(0, std::min(cursor - visible / 2, rows - visible));
}

PlayerStatsStep StepPlayerStats(std::int32_t cursor, std::int32_t view, int rowCount, const FrameButtons& keys) {
    PlayerStatsStep out{false, cursor, view};
    // Closing wins over every other key of the frame and leaves cursor and view untouched.
    if (keys.back || keys.menu) {
        out.close = true;
        return out;
    }
    // An empty list skips the cursor keys, since the remainder by rowCount would divide by zero.
    if (rowCount > 0) {
        out.cursor = std::clamp(out.cursor, 0, rowCount - 1);
        // The cursor wraps at both ends; adding rowCount first keeps the value from going negative
        // at row 0. Up and down in one frame cancel out.
        if (keys.up) out.cursor = (out.cursor + rowCount - 1) % rowCount;
        if (keys.down) out.cursor = (out.cursor + 1) % rowCount;
    }
    // The stored view is kept in 0..2 so a stray value cannot go negative.
    out.view = ((out.view % 3) + 3) % 3;
    // A step of 2 modulo 3 is one step back, so view 0 goes to 2.
    if (keys.left) out.view = (out.view + 2) % 3;
    if (keys.right || keys.confirm) out.view = (out.view + 1) % 3;
    return out;
}

}  // namespace rink
