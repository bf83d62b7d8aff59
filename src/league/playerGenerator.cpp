// Generated skaters and goalies: archetype, ratings, name, age, hand and size
// of the player in one roster place, each from its own hashed stream.
#include <algorithm>

#include "league/generatorHash.h"
#include "league/leagueTable.h"
#include "league/playerNames.h"
#include "league/rosterGenerator.h"

namespace {

using Shape = std::array<std::int32_t, SkaterRatings::kCount>;

// One row per Archetype value, columns in SkaterRatings index order. A number here acts twice: it
// is added to the rating, and the three highest of a row become the signature that earns the
// larger bonus. Raising one entry can therefore push another out of the signature.
constexpr std::array<Shape, kArchetypeCount> kShapes = {{
    //  Spd Acc Agi End Off Pas PkC ShP ShA  Chk Str Agg  Def StC
    {8, 6, 8, 0, 14, 2, 8, 18, 18, -10, -6, -2, -12, -10},         // Sniper
    {6, 6, 10, 2, 16, 18, 16, 2, 8, -8, -6, -4, -6, -4},           // Playmaker
    {4, 4, 4, 10, 6, 8, 6, 4, 6, 4, 2, 2, 10, 10},                 // 2-Way F
    {-2, 2, -8, 4, 8, 0, 4, 12, 4, 12, 16, 10, 0, -2},             // Power F
    {-6, -4, -10, 2, -14, -12, -10, -6, -10, 16, 18, 18, -2, -2},  // Enforcer
    {6, 4, 6, 2, 10, 14, 10, 14, 8, 0, 2, 0, 4, 6},                // Off. D
    {2, 2, 2, 8, 2, 6, 4, 4, 4, 8, 8, 4, 14, 14},                  // 2-Way D
    {-2, 0, -2, 6, -12, -6, -8, -4, -8, 14, 16, 8, 18, 18},        // Def. D
}};

// A signature rating gets 21 and each of the other eleven gets 7, so entering the signature is
// worth 14 points on top of the shape.
constexpr int kSignatureBonus = 21;
constexpr int kPlainBonus = 7;

// An archetype from a 0..99 draw by the place's role and line.
Archetype ChooseArchetype(LineupRole role, int line, std::uint32_t t) {
    using A = Archetype;
    if (IsDefenceRole(role)) {
        // The limits are inclusive, so a share is the gap between two of them: 0..49 is 50 in 100
        // two-way, 50..89 is 40 offensive, 90..99 is 10 defensive.
        if (line <= 0) return t <= 49 ? A::TwoWayDefence : t <= 89 ? A::OffensiveDefence : A::DefensiveDefence;
        if (line == 1) return t <= 59 ? A::TwoWayDefence : t <= 74 ? A::OffensiveDefence : A::DefensiveDefence;
        // From the third pair down no offensive defenceman is drawn.
        return t <= 74 ? A::TwoWayDefence : A::DefensiveDefence;
    }
    if (role == LineupRole::Center) {
        // The top two lines share one split, 35/40/15/10; later centres use 50/22/10/18.
        if (line <= 1) {
            return t <= 34 ? A::TwoWayForward : t <= 74 ? A::Playmaker : t <= 89 ? A::Sniper : A::PowerForward;
        }
        return t <= 49 ? A::TwoWayForward : t <= 71 ? A::Playmaker : t <= 81 ? A::Sniper : A::PowerForward;
    }
    // Wings (and any other value).
    if (line <= 0) return t <= 29 ? A::TwoWayForward : t <= 61 ? A::Sniper : t <= 83 ? A::PowerForward : A::Playmaker;
    if (line == 1) return t <= 39 ? A::TwoWayForward : t <= 61 ? A::Sniper : t <= 85 ? A::PowerForward : A::Playmaker;
    // Enforcers come only from wings on this line and below: 10 in 100 here (90..99), 40 in 100
    // further down (60..99).
    if (line == 2) {
        return t <= 44   ? A::TwoWayForward
               : t <= 56 ? A::Sniper
               : t <= 81 ? A::PowerForward
               : t <= 89 ? A::Playmaker
                         : A::Enforcer;
    }
    return t <= 34   ? A::TwoWayForward
           : t <= 39 ? A::Sniper
           : t <= 57 ? A::PowerForward
           : t <= 59 ? A::Playmaker
                     : A::Enforcer;
}

// The template strength behind each of the fourteen ratings. Wide, so a
// template of extreme values (another caller's own) cannot overflow a sum.
std::array<std::int64_t, SkaterRatings::kCount> Strengths(const TeamRosterTemplate& t) {
    // Widened before any sum is formed; adding the narrow values first could overflow.
    const std::int64_t offense = t.offense, physical = t.physical, passing = t.passing;
    const std::int64_t skating = t.skating, defense = t.defense;
    // The order must follow the rating indexes. Endurance (3) and PuckControl (6) are the two that
    // average a pair of template values.
    return {skating, skating, skating, (physical + skating) / 2,
            offense, passing, (passing + offense) / 2, offense, offense,
            physical, physical, physical, defense, defense};
}

struct BaseSize {
    int height;
    int weight;
};

BaseSize SkaterBaseSize(const std::string& league) {
    const LeagueRow& row = LeagueOf(league);
    if (row.women) {
        if (row.Is(LeagueKind::Junior, true, 1)) return {66, 138};
        if (row.Is(LeagueKind::College, true, 1)) return {67, 148};
        if (row.Is(LeagueKind::College, true, 2)) return {66, 143};
        if (row.Euro()) return {67, 150};
        return {67, 152};
    }
    // The first test that holds decides the size, so the order matters for a row that passes more
    // than one.
    if (row.Junior()) return {72, 178};
    if (row.College()) return {72, 185};
    if (row.Farm()) return {73, 194};
    if (row.Euro()) return {73, 196};
    if (row.OutsideTheWorld()) return {72, 190};
    return {73, 198};
}

// Below this draw the skater shoots left; European wings mostly shoot off-hand.
float LeftHandThreshold(LineupRole role, const std::string& league) {
    const bool euro = LeagueOf(league).Is(LeagueKind::Euro, false);
    switch (role) {
        case LineupRole::LeftWing: return euro ? 0.25f : 0.78f;
        case LineupRole::Center: return 0.62f;
        case LineupRole::RightWing: return euro ? 0.78f : 0.25f;
        // The draw runs from 0.000 to 0.999, so 1.0 makes every left defenceman shoot left.
        case LineupRole::LeftDefence: return 1.0f;
        case LineupRole::RightDefence: return 0.45f;
    }
    // Reached for a role outside the enum, which is treated like a centre.
    return 0.62f;
}

// Name and nation, recording the chosen name when a set is shared.
GeneratedName PickName(const std::string& clubId, int slotKey, std::set<std::string>* usedNames) {
    if (usedNames == nullptr) return SynthPlayerName(clubId, slotKey, 0);
    return ClaimUniquePlayerName(clubId, slotKey, *usedNames);
}

int PickAge(const std::string& clubId, const std::string& league, bool older, int slotKey) {
    const std::uint32_t seed = gen::SlotSeed(clubId, static_cast<std::uint32_t>(slotKey), gen::kSaltAge);
    if (!older) return SynthAge(league, seed);
    const std::uint32_t a = gen::Lcg(seed);
    const std::uint32_t b = gen::Lcg(a);
    // Two draws of 0..4 are averaged and rounded down, giving ages 20 to 24 with the middle
    // favoured: 22 comes from 9 of the 25 pairs, 24 from just one (4 and 4).
    return 20 + static_cast<int>(((a >> 8) % 5u + (b >> 8) % 5u) / 2u);
}

// Young players have not filled out yet.
int YouthWeight(int weight, int age) { return age <= 23 ? weight - 3 * (24 - age) : weight; }

// Signatures of the eight archetypes, worked out once.
const std::array<int, 3>& SignatureOf(Archetype archetype) {
    // Built on the first call and kept. The extra last entry serves values outside the enum: their
    // shape is all zeros, so the stable sort leaves the signature at 0, 1, 2.
    static const std::array<std::array<int, 3>, kArchetypeCount + 1> kSignatures = [] {
        std::array<std::array<int, 3>, kArchetypeCount + 1> out{};
        for (int a = 0; a <= kArchetypeCount; ++a) {
            out[static_cast<std::size_t>(a)] = ArchetypeSignature(static_cast<Archetype>(a));
        }
        return out;
    }();
    const int v = static_cast<int>(archetype);
    return kSignatures[static_cast<std::size_t>(v >= 0 && v < kArchetypeCount ? v : kArchetypeCount)];
}

}  // namespace

std::array<std::int32_t, SkaterRatings::kCount> ArchetypeShape(Archetype archetype) {
    const int v = static_cast<int>(archetype);
    // The empty braces give fourteen zeros, so an unknown archetype neither raises nor lowers a
    // rating.
    if (v < 0 || v >= kArchetypeCount) return {};
    return kShapes[static_cast<std::size_t>(v)];
}

// Sorts the rating indexes by descending shape value and takes the first three. The sort must be
// stable so that ties go to the lower index: Off. D has 14 at 5 and 7, then 10 at both 4 and 6,
// which gives {5, 7, 4} and leaves 6 with the plain bonus.
std::array<int, 3> ArchetypeSignature(Archetype archetype) {
    const Shape shape = ArchetypeShape(archetype);
    std::array<int, SkaterRatings::kCount> order{};
    for (int i = 0; i < SkaterRatings::kCount; ++i) order[static_cast<std::size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return shape[static_cast<std::size_t>(a)] > shape[static_cast<std::size_t>(b)];
    });
    return {order[0], order[1], order[2]};
}

// Depends on club and slot alone, so a change of league or template keeps the same key.
std::uint64_t GeneratedPlayerKey(const std::string& clubId, int slotKey) {
    const std::uint64_t slot = static_cast<std::uint64_t>(static_cast<std::int64_t>(slotKey));
    const std::uint64_t mixed = (gen::Fnv1a64(clubId) ^ (0x9E3779B97F4A7C15ull + slot + 1300ull)) * gen::kFnv64Prime;
    // The low byte is the slot's own low byte, so slots 0..255 of one club cannot collide. The
    // mask clears the top two bits, which keeps the key positive in a signed 64-bit field.
    return ((mixed << 8) | (slot & 0xFFull)) & 0x3FFFFFFFFFFFFFFFull;
}

// Each trait starts from its own salted seed, so an extra draw for one does not disturb the
// others. Equal arguments repeat the player, though a shared name set may change the name and
// nation. The id is not set here: it stays -1, and IsEmpty() stays true until the caller assigns
// one.
Player GenerateSkaterAtSlot(const std::string& clubId, const TeamRosterTemplate& tmpl,
                            const std::string& league, bool older, LineupRole role, int line,
                            int slotKey, std::set<std::string>* usedNames) {
    const std::uint32_t slot = static_cast<std::uint32_t>(slotKey);
    Player p;
    p.role = role;
    p.key = GeneratedPlayerKey(clubId, slotKey);

    const std::uint32_t t = gen::Lcg(gen::SlotSeed(clubId, slot, gen::kSaltArchetype)) % 100u;
    p.archetype = ChooseArchetype(role, line, t);

    const Shape shape = ArchetypeShape(p.archetype);
    const std::array<int, 3>& signature = SignatureOf(p.archetype);
    const auto strengths = Strengths(tmpl);
    // Defence styles start 4 points lower in every rating.
    const std::int64_t dpen = IsDefenceArchetype(p.archetype) ? 4 : 0;
    std::array<std::int32_t, SkaterRatings::kCount> base{};
    for (int j = 0; j < SkaterRatings::kCount; ++j) {
        const bool signed3 = std::find(signature.begin(), signature.end(), j) != signature.end();
        // About a third of the template's distance from 75, truncated toward zero: 90 gives 5, 60
        // gives -5, and 73 to 77 all give 0.
        const std::int64_t level = (strengths[static_cast<std::size_t>(j)] - 75) * 35 / 100;
        base[static_cast<std::size_t>(j)] =
            gen::ClampRating(55 + level + shape[static_cast<std::size_t>(j)] +
                             (signed3 ? kSignatureBonus : kPlainBonus) - 4 * static_cast<std::int64_t>(line) - dpen);
    }

    std::uint32_t s = gen::SlotSeed(clubId, slot, gen::kSaltRatings);
    // One shift of -4..6 for the whole player, so some are better all round than their place
    // suggests.
    const std::int32_t offset = static_cast<std::int32_t>(s % 11u) - 4;
    for (int j = 0; j < SkaterRatings::kCount; ++j) {
        // The stream advances once per rating, so reordering the ratings would change the values
        // of existing generated players.
        s = gen::Lcg(s);
        // Adds a wobble of -3..3 per rating. Together with the shift a rating moves by -7 to +9
        // from its base, then is clamped a second time.
        p.ratings[j] = gen::ClampRating(static_cast<std::int64_t>(base[static_cast<std::size_t>(j)]) + offset +
                             static_cast<std::int32_t>((s >> 24) % 7u) - 3);
    }

    const GeneratedName name = PickName(clubId, slotKey, usedNames);
    p.name = name.FullName();
    p.nationality = name.nationality;

    p.age = PickAge(clubId, league, older, slotKey);
    // At least 1 for any age, so EffectiveExperienceYears uses this stored figure and does not
    // derive its own.
    p.experienceYears = ExperienceYearsForAge(p.age);

    const float x = static_cast<float>((gen::Lcg(gen::SlotSeed(clubId, slot, gen::kSaltHand)) >> 8) % 1000u) / 1000.0f;
    p.hand = LeftHandThreshold(role, league) > x ? 'L' : 'R';

    const std::uint32_t s1 = gen::Lcg(gen::SlotSeed(clubId, slot, gen::kSaltSize));
    const std::uint32_t s2 = gen::Lcg(s1);
    const std::uint32_t s3 = gen::Lcg(s2);
    // Two draws of 0..6 are centred and halved toward zero, giving -3..3 inches. Sums of 5, 6 and
    // 7 all end at 0, so average height is the most common.
    const int d = (static_cast<int>((s1 >> 8) % 7u) + static_cast<int>((s2 >> 8) % 7u) - 6) / 2;
    const BaseSize size = SkaterBaseSize(league);
    const bool defence = IsDefenceRole(role);
    p.height = size.height + d + (defence ? 1 : 0);
    int w = defence ? 8 : 0;
    switch (p.archetype) {
        case Archetype::PowerForward:
        case Archetype::Enforcer:
        case Archetype::DefensiveDefence: w += 10; break;
        case Archetype::Sniper:
        case Archetype::Playmaker: w -= 6; break;
        default: break;
    }
    // Each inch of deviation brings 5 pounds, and the last draw adds -7..7. A DefensiveDefence on
    // a 198 pound base with d = 1 gets 198 + 5 + 18 = 221 before that draw; at age 20 he loses 12.
    // The age must therefore be drawn before this line.
    p.weight = YouthWeight(size.weight + 5 * d + w + static_cast<int>((s3 >> 8) % 15u) - 7, p.age);
    return p;
}

Goalie GenerateGoalieAtSlot(const std::string& clubId, const TeamRosterTemplate& tmpl,
                            const std::string& league, bool older, int goalieIndex, int slotKey,
                            std::set<std::string>* usedNames) {
    const std::uint32_t slot = static_cast<std::uint32_t>(slotKey);
    Goalie g;
    g.key = GeneratedPlayerKey(clubId, slotKey);

    // Goaltending 85 gives 62 + 3 = 65 for the first goalie, and each further one starts 5 lower.
    const std::int64_t d = 62 + (static_cast<std::int64_t>(tmpl.goaltending) - 75) * 35 / 100 -
                           5 * static_cast<std::int64_t>(goalieIndex);
    // Listed in GoalieRatings index order, so Reflexes gets the largest addition and
    // ReboundControl none.
    const std::array<std::int32_t, GoalieRatings::kCount> base = {
        gen::ClampRating(d + 6), gen::ClampRating(d + 4), gen::ClampRating(d + 2), gen::ClampRating(d),
        gen::ClampRating(d + 3)};
    std::uint32_t s = gen::SlotSeed(clubId, slot, gen::kSaltRatings);
    // A shift of -3..5 for all five ratings; the loop then adds -2..2 to each.
    const std::int32_t offset = static_cast<std::int32_t>(s % 9u) - 3;
    for (int j = 0; j < GoalieRatings::kCount; ++j) {
        s = gen::Lcg(s);
        g.ratings[j] = gen::ClampRating(static_cast<std::int64_t>(base[static_cast<std::size_t>(j)]) + offset +
                             static_cast<std::int32_t>((s >> 24) % 5u) - 2);
    }

    const GeneratedName name = PickName(clubId, slotKey, usedNames);
    g.name = name.FullName();
    g.nationality = name.nationality;
    g.age = PickAge(clubId, league, older, slotKey);
    g.experienceYears = ExperienceYearsForAge(g.age);

    // 70 in 100 catch left, whatever the league; skaters' odds depend on role and league.
    g.hand = (gen::Lcg(gen::SlotSeed(clubId, slot, gen::kSaltHand)) >> 8) % 1000u < 700u ? 'L' : 'R';

    const std::uint32_t s1 = gen::Lcg(gen::SlotSeed(clubId, slot, gen::kSaltSize));
    const int a = static_cast<int>((s1 >> 8) % 5u);
    const std::uint32_t s2 = gen::Lcg(s1);
    const int b = static_cast<int>((s2 >> 8) % 17u);
    const bool women = IsWomenLeague(league);
    const int baseHeight = women ? 67 : 74;
    const int baseWeight = women ? 155 : 197;
    g.height = baseHeight + a - 2;
    // Height deviation and weight share the draw `a`. With a = 4 and b = 16 a man of 24 or older
    // reaches the top of the range, 76 inches and 197 + 10 + 8 = 215 pounds.
    g.weight = YouthWeight(baseWeight + 5 * (a - 2) + b - 8, g.age);
    return g;
}
