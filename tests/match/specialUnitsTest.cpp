// Special units from a match roster: the league floor and the ids.
#include <gtest/gtest.h>

#include "franchise/autoLines.h"
#include "franchise/simRosterFixture.h"
#include "match/plays/specialUnits.h"

namespace {

// A league code that is unknown or empty gives a floor of 0 instead of failing.
TEST(SpecialUnits, FloorByLeague) {
    struct Case {
        const char* code;
        int floor;
    };
    const Case cases[] = {{"TOP_LEAGUE", 62}, {"FARM_LEAGUE_TIER_4", 30}, {"JUNIOR_TIER_2", 23},
                          {"WOMEN_INTL", 39}, {"INTL", 43},               {"", 0},
                          {"MOON_LEAGUE", 0}};
    for (const Case& c : cases) EXPECT_EQ(SpecialUnitFloorForLeague(c.code), c.floor) << c.code;
    // A club id is first taken to its league: "carolina" gets the same 62 as TOP_LEAGUE and
    // "athens" the same 30 as FARM_LEAGUE_TIER_4. An unknown club ends at 0, as an unknown league
    // does.
    EXPECT_EQ(SpecialUnitFloorFor("carolina"), 62);
    EXPECT_EQ(SpecialUnitFloorFor("athens"), 30);
    EXPECT_EQ(SpecialUnitFloorFor(""), 0);
    EXPECT_EQ(SpecialUnitFloorFor("no_such_club"), 0);
}

// The units the line builder makes with that floor, as roster ids.
SpecialUnits Expected(const Roster& r, PlayStyle style, int floor) {
    // The pool holds pointers into r, so the roster must not change or go away before the lines
    // are made. Places with a negative id are empty and stay out.
    AutoLinePool pool;
    for (int i = 0; i < kRosterSkaters; ++i)
        if (SkaterAtPlace(r, i).id >= 0) pool.skaters.push_back(&SkaterAtPlace(r, i));
    for (const Goalie& g : r.goalies)
        if (g.id >= 0) pool.goalies.push_back(&g);
    const LineAssignment lines = GenerateLines(pool, style, floor);
    // The line builder answers in keys while the match works in ids. Key 0 means nobody, and it is
    // tested first because an unfilled place could carry the same zero and be taken for a match.
    auto id = [&](uint64_t key) {
        for (int i = 0; i < kRosterSkaters; ++i)
            if (key != 0 && SkaterAtPlace(r, i).key == key) return SkaterAtPlace(r, i).id;
        return -1;
    };
    SpecialUnits u;
    // Two units of five and two of four make 18 places in all.
    for (std::size_t n = 0; n < 2; ++n) {
        for (std::size_t k = 0; k < 5; ++k) u.powerPlay[n][k] = id(lines.powerPlay[n][k]);
        for (std::size_t k = 0; k < 4; ++k) u.penaltyKill[n][k] = id(lines.penaltyKill[n][k]);
    }
    return u;
}

// Gives the skaters different ratings, so that choosing units has a real order to get right.
// Offense runs within 40 to 84, Defense within 46 to 85 and Passing within 50 to 79; skater 7, for
// example, gets 44, 50 and 71.
Roster Varied(const std::string& club) {
    Roster r = simfixture::FullRoster(club, 1);
    for (int i = 0; i < kRosterSkaters; ++i) {
        Player& p = SkaterAtPlace(r, i);
        p.ratings.Offense = 40 + (i * 7) % 45;
        p.ratings.Defense = 85 - (i * 5) % 40;
        p.ratings.Passing = 50 + (i * 3) % 30;
    }
    return r;
}

// The club's own floor has to reach the line builder, so each roster is compared with units built
// directly with 62, 30 or 0.
TEST(SpecialUnits, UnitsAreTheLineBuildersWithTheClubsFloor) {
    const Roster top = Varied("carolina");
    EXPECT_EQ(SelectSpecialUnits(top, PlayStyle::Trap), Expected(top, PlayStyle::Trap, 62));
    const Roster farm = Varied("athens");
    EXPECT_EQ(SelectSpecialUnits(farm, PlayStyle::Cycle), Expected(farm, PlayStyle::Cycle, 30));
    const Roster none = Varied("");
    EXPECT_EQ(SelectSpecialUnits(none, PlayStyle::Balanced), Expected(none, PlayStyle::Balanced, 0));
    // Two selections with nothing but -1 would also compare equal, so this makes sure that the
    // power play really has players in it.
    for (const auto& unit : SelectSpecialUnits(top, PlayStyle::Trap).powerPlay)
        for (int id : unit) EXPECT_GE(id, 1);
}

// Two skaters cannot fill a unit. The remaining places stay -1 instead of repeating a player, and
// the second unit gets nobody.
TEST(SpecialUnits, PlacesNobodyFillsStayEmpty) {
    Roster r;
    r.teamId = "carolina";
    r.lines[0][0] = simfixture::MakeSkater(5, LineupRole::LeftWing, 70);
    r.pairs[0][0] = simfixture::MakeSkater(6, LineupRole::LeftDefence, 70);
    const SpecialUnits u = SelectSpecialUnits(r, PlayStyle::Balanced);
    int filled = 0;
    for (const auto& unit : u.powerPlay)
        for (int id : unit) filled += id >= 0 ? 1 : 0;
    EXPECT_LE(filled, 2);
    EXPECT_EQ(u.powerPlay[1], (std::array<int32_t, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(SelectSpecialUnits(Roster{}, PlayStyle::Balanced), SpecialUnits{});
}

}  // namespace

// Saved units name players by key; the match wants the ids of the roster's
// dressed skaters, found in lines-then-pairs order.
TEST(SpecialUnits, SavedUnitsResolveToDressedSkaterIds) {
    Roster r = simfixture::FullRoster("carolina", 1);
    // These refer into r, so r must stay unchanged from here on; the duplicate key further down
    // goes into a copy.
    const Player& lineSkater = r.lines[1][2];
    const Player& pairSkater = r.pairs[2][1];
    LineAssignment a;
    // Three kinds of key give -1: the zero for an empty place, a goalie's key, since only skaters
    // are searched, and a key that nobody on the roster has.
    a.powerPlay[0] = {lineSkater.key, 0, pairSkater.key, r.goalies[0].key, 999999};
    a.penaltyKill[1] = {0, 0, 0, pairSkater.key};
    a.lines[0] = {lineSkater.key, lineSkater.key, lineSkater.key};  // never read
    const SpecialUnits u = ResolveSpecialUnitsFromAssignment(r, a);
    EXPECT_EQ(u.powerPlay[0], (std::array<int32_t, 5>{lineSkater.id, -1, pairSkater.id, -1, -1}));
    EXPECT_EQ(u.powerPlay[1], (std::array<int32_t, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(u.penaltyKill[0], (std::array<int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(u.penaltyKill[1], (std::array<int32_t, 4>{-1, -1, -1, pairSkater.id}));

    // A key dressed twice resolves to its first place, a line before a pair.
    Roster twice = r;
    // The first pair now shares its key with a skater on the second line. The lines are searched
    // first, so the answer is his id and not 77.
    twice.pairs[0][0].key = lineSkater.key;
    twice.pairs[0][0].id = 77;
    LineAssignment b;
    b.penaltyKill[0] = {lineSkater.key, 0, 0, 0};
    EXPECT_EQ(ResolveSpecialUnitsFromAssignment(twice, b).penaltyKill[0][0], lineSkater.id);

    // No saved units: all 18 places empty, so the match picks them itself.
    EXPECT_FALSE(SpecialUnitsGiven(ResolveSpecialUnitsFromAssignment(r, LineAssignment{})));
}
