// The cup's field: national team ids, candidates of a franchise world,
// viable nations and their order, the field and the stand-alone field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/cupField.h"
#include "franchise/franchise.h"

namespace {

using season::IntlCandidate;

// A pool of one nation: ratings fall with the key, goalies rated `goalieRating`.
std::vector<IntlCandidate> Pool(Nationality nation, int forwards, int defence, int goalies, uint64_t firstKey,
                                int32_t rating = 70) {
    // Keys run on without a gap from forwards to defencemen to goalies, and they all share one
    // rating. With 12, 6 and 2 from key 100, the forwards are 100 to 111, the defencemen 112 to
    // 117 and the goalies 118 and 119.
    std::vector<IntlCandidate> pool;
    uint64_t key = firstKey;
    for (int i = 0; i < forwards; ++i, ++key) pool.push_back({key, nation, false, false, rating});
    for (int i = 0; i < defence; ++i, ++key) pool.push_back({key, nation, false, true, rating});
    for (int i = 0; i < goalies; ++i, ++key) pool.push_back({key, nation, true, false, rating});
    return pool;
}

void Add(std::vector<IntlCandidate>& to, const std::vector<IntlCandidate>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

FranchisePlayer Skater(uint64_t key, Nationality nation, LineupRole role, int32_t rating, int32_t injuredDays = 0) {
    FranchisePlayer p;
    p.player.id = static_cast<int32_t>(key);
    p.player.key = key;
    p.player.nationality = nation;
    p.player.role = role;
    // With the same value in each rating, the player's overall comes out as that value too, so
    // tests can state it directly.
    for (int i = 0; i < SkaterRatings::kCount; ++i) p.player.ratings[i] = rating;
    p.injury.daysLeft = injuredDays;
    return p;
}

// This function hides the global type of the same name inside the namespace, which is why the type
// is written ::Goalie further down.
FranchiseGoalie Goalie(uint64_t key, Nationality nation, int32_t rating, int32_t injuredDays = 0) {
    FranchiseGoalie g;
    g.player.id = static_cast<int32_t>(key);
    g.player.key = key;
    g.player.nationality = nation;
    for (int i = 0; i < GoalieRatings::kCount; ++i) g.player.ratings[i] = rating;
    g.injury.daysLeft = injuredDays;
    return g;
}

// A club roster of one nation that can ice a squad: 12 forwards, 6 defencemen
// and 2 goalies, keys from firstKey upward.
FranchiseRoster NationClub(Nationality nation, uint64_t firstKey) {
    FranchiseRoster roster;
    uint64_t key = firstKey;
    for (int i = 0; i < 12; ++i) roster.mainSkaters.push_back(Skater(key++, nation, LineupRole::Center, 60));
    for (int i = 0; i < 6; ++i) roster.mainSkaters.push_back(Skater(key++, nation, LineupRole::RightDefence, 60));
    for (int i = 0; i < 2; ++i) roster.mainGoalies.push_back(Goalie(key++, nation, 60));
    return roster;
}

// Nations are taken by their enumeration value. Each club uses 20 keys from a block of 1000, so no
// key occurs twice, and the user's own roster stays empty and adds nobody.
Franchise WorldOf(int viableNations) {
    Franchise f;
    f.playerTeam = "own";
    for (int n = 0; n < viableNations; ++n)
        f.clubRosters["club" + std::to_string(n)] = NationClub(static_cast<Nationality>(n), 1000u * (n + 1));
    return f;
}

TEST(CupField, NationalTeamIdsAndCodes) {
    struct Code {
        const char* id;
        const char* code;
    };
    // Both prefixes are accepted and the code comes back in capitals. A prefix with nothing after
    // it, an unknown prefix or a plain club id gives an empty code.
    for (const Code c : {Code{"intlw_swe", "SWE"}, Code{"intl_swe", "SWE"}, Code{"intl_", ""}, Code{"boston", ""},
                         Code{"intx_swe", ""}, Code{"", ""}})
        EXPECT_EQ(NationCodeFromTeamId(c.id), c.code) << c.id;
    struct Id {
        const char* league;
        const char* code;
        const char* id;
    };
    // The women's prefix goes with league names that begin with WOMEN_, underscore included. Plain
    // WOMEN gets the ordinary prefix, and so does an empty league name.
    for (const Id c : {Id{"WOMEN_INTL", "FIN", "intlw_fin"}, Id{"WOMEN_TOP_LEAGUE", "SWE", "intlw_swe"},
                       Id{"INTL", "FIN", "intl_fin"}, Id{"TOP_LEAGUE", "FIN", "intl_fin"},
                       Id{"WOMEN", "FIN", "intl_fin"}, Id{"", "PRK", "intl_prk"}})
        EXPECT_EQ(season::IntlTeamIdFor(c.league, c.code), c.id) << c.league;
    for (const char* code : {"PRK", "CAN"}) EXPECT_TRUE(season::IsNationalityCode(code)) << code;
    // A code must match exactly: small letters, a leading space, a fourth letter or three dashes
    // are all refused.
    for (const char* code : {"can", "---", "", "CANA", " SWE"}) EXPECT_FALSE(season::IsNationalityCode(code)) << code;
}

TEST(CupField, ANationIsViableWithTwelveForwardsSixDefencemenAndTwoGoalies) {
    struct Case {
        int forwards, defence, goalies;
        bool viable;
    };
    // The places are counted by position and a surplus in one does not cover a gap in another: 11
    // forwards, 9 defencemen and 3 goalies are 23 players, yet the nation is one forward short.
    for (const Case c : {Case{12, 6, 1, false}, Case{12, 6, 2, true}, Case{11, 9, 3, false}, Case{12, 5, 4, false},
                         Case{20, 10, 5, true}}) {
        // The pool holds a single nation, so the ranking has one entry if it is viable and none if
        // not.
        const auto ranked = season::RankedViableNations(Pool(Nationality::SWE, c.forwards, c.defence, c.goalies, 1));
        EXPECT_EQ(ranked.size(), c.viable ? 1u : 0u) << c.forwards << "/" << c.defence << "/" << c.goalies;
    }
}

TEST(CupField, ViableNationsRankByTheirBestPlayersAndTiesKeepEnumerationOrder) {
    std::vector<IntlCandidate> candidates;
    Add(candidates, Pool(Nationality::USA, 12, 6, 2, 100));
    Add(candidates, Pool(Nationality::FIN, 12, 6, 2, 200, 69));
    // Extra weak players do not count past the best 12, 6 and 2.
    Add(candidates, Pool(Nationality::FIN, 4, 4, 4, 300, 1));
    // Canada has the same rating as the USA but is added later. It must still rank ahead, so a tie
    // follows the enumeration and not the order of the candidates.
    Add(candidates, Pool(Nationality::CAN, 12, 6, 2, 400));
    Add(candidates, Pool(Nationality::SWE, 12, 6, 2, 500, 71));
    EXPECT_EQ(season::RankedViableNations(candidates),
              (std::vector<Nationality>{Nationality::SWE, Nationality::CAN, Nationality::USA, Nationality::FIN}));
}

TEST(CupField, TheWorldIcesTenEightOrNoNations) {
    struct Case {
        int viable;
        int fieldSize;
    };
    // The size drops to the nearest one allowed: nine viable nations give a field of 8, twelve
    // give 10, and seven are too few for any cup.
    for (const Case c : {Case{7, 0}, Case{8, 8}, Case{9, 8}, Case{10, 10}, Case{12, 10}})
        EXPECT_EQ(season::IntlFieldSizeForWorld(WorldOf(c.viable)), c.fieldSize) << c.viable;
}

TEST(CupField, TheFieldIsTheStrongestNationsOnlyAtEightOrTen) {
    std::vector<IntlCandidate> candidates;
    // Ratings rise with the enumeration value, from 60 for nation 0 to 68 for nation 8. A field of
    // eight therefore runs from nation 8 down to nation 1 and leaves out nation 0. The rising
    // order also keeps the tie rule from giving the right answer by chance.
    for (int n = 0; n < 9; ++n)
        Add(candidates, Pool(static_cast<Nationality>(n), 12, 6, 2, 100u * (n + 1), 60 + n));
    const auto field = season::SelectField(candidates, 8);
    ASSERT_EQ(field.size(), 8u);
    EXPECT_EQ(field.front().nation, static_cast<Nationality>(8));
    EXPECT_EQ(field.back().nation, static_cast<Nationality>(1));
    EXPECT_EQ(field.front().skaterCount, 18);
    EXPECT_EQ(field.front().goalieCount, 2);
    // Nine nations are viable here, so it is the size itself that is refused.
    EXPECT_TRUE(season::SelectField(candidates, 9).empty());
    EXPECT_TRUE(season::SelectField(candidates, 10).empty());  // only nine are viable
    EXPECT_TRUE(season::SelectField(candidates, 0).empty());
}

// The players are added out of order on purpose. The walk takes the user's roster first, skaters
// before goalies, then the free agent pool, then the clubs by id, so alpha comes before zeta
// although zeta was added first.
TEST(CupField, WorldCandidatesAreTheHealthyPlayersInWalkOrder) {
    Franchise f;
    f.playerTeam = "own";
    f.roster.scratchedGoalies.push_back(Goalie(5, Nationality::FIN, 70));
    f.roster.farmSkaters.push_back(Skater(4, Nationality::FIN, LineupRole::LeftDefence, 65));
    // He is the best player in this world and on the user's main list, so only his three days of
    // injury can keep key 3 out of the result.
    f.roster.mainSkaters.push_back(Skater(3, Nationality::FIN, LineupRole::LeftWing, 80, 3));  // injured
    f.freeAgentPool.mainSkaters.push_back(Skater(6, Nationality::SWE, LineupRole::RightWing, 50, 0));
    f.clubRosters["zeta"].mainSkaters.push_back(Skater(8, Nationality::CAN, LineupRole::Center, 40));
    f.clubRosters["alpha"].mainSkaters.push_back(Skater(7, Nationality::CAN, LineupRole::RightDefence, 41));
    f.clubRosters["alpha"].mainGoalies.push_back(Goalie(9, Nationality::CAN, 42));
    std::vector<IntlCandidate> candidates{{1, Nationality::PRK, false, false, 1}};  // kept: the list is appended to
    season::CollectWorldCandidates(f, candidates);
    // Each candidate becomes one short text so that a failure is easy to read: key 4, FIN,
    // defence, rating 65 gives "4FIND65".
    std::vector<std::string> seen;
    for (const IntlCandidate& c : candidates)
        seen.push_back(std::to_string(c.playerId) + NationalityCode(c.nation) + (c.goalie ? "G" : c.defence ? "D" : "F") +
                       std::to_string(c.rating));
    EXPECT_EQ(seen, (std::vector<std::string>{"1PRKF1", "4FIND65", "5FING70", "6SWEF50", "7CAND41", "9CANG42",
                                              "8CANF40"}));
}

// National rosters of the stand-alone cup: every nation on its own roster,
// `goalies` of them in goal.
std::vector<Roster> NationalRosters(const std::vector<Nationality>& nations, int goalies) {
    std::vector<Roster> rosters;
    for (size_t n = 0; n < nations.size(); ++n) {
        Roster r;
        // Each nation has a block of 100 ids: the first starts at 100, the tenth at 1000. The
        // tests below name players by these numbers, so changing the start or the order of filling
        // breaks their expected keys.
        int32_t id = static_cast<int32_t>(100 * (n + 1));
        // Id and key get the same number, and the counter moves on only after the key is set.
        // Ratings stay at their defaults, so the nations are equally strong unless a test changes
        // them.
        auto fill = [&](Player& p) {
            p.id = id;
            p.key = static_cast<uint64_t>(id++);
            p.nationality = nations[n];
            p.role = LineupRole::LeftDefence;  // the place decides, not the position
        };
        // Lines are filled before pairs and pairs before goalies. For the first nation that gives
        // forwards 100 to 111, defencemen 112 to 117 and goalies 118 and 119.
        for (auto& line : r.lines)
            for (Player& p : line) fill(p);
        for (auto& pair : r.pairs)
            for (Player& p : pair) fill(p);
        // Goalie places past the given number stay as default entries. The number must not exceed
        // the places a roster has.
        for (int g = 0; g < goalies; ++g) {
            r.goalies[static_cast<size_t>(g)].id = id;
            r.goalies[static_cast<size_t>(g)].key = static_cast<uint64_t>(id++);
            r.goalies[static_cast<size_t>(g)].nationality = nations[n];
        }
        rosters.push_back(r);
    }
    return rosters;
}

std::vector<Nationality> FirstNations(int count) {
    std::vector<Nationality> nations;
    for (int n = 0; n < count; ++n) nations.push_back(static_cast<Nationality>(n));
    return nations;
}

TEST(CupField, TheStandAloneFieldTakesThePicksInTheUsersOrder) {
    const std::vector<Nationality> nations = FirstNations(10);
    // The ids may all be the same here, since their number is what matters: it sets how many
    // rosters are read.
    const std::vector<std::string> ids(10, "intl_x");
    std::vector<Nationality> picked = {Nationality::NOR, Nationality::CAN, Nationality::SWE, Nationality::USA,
                                       Nationality::FIN, Nationality::RUS, Nationality::CZE, Nationality::SVK};
    // Norway is picked first although it is the last of the ten nations. Its roster starts at 100
    // * 10 = 1000, which gives the keys checked below: 1000 for the first forward, 1012 for the
    // first defenceman and 1019 for the second goalie.
    const season::CatalogCup cup = season::CatalogCupFieldFromRosters(ids, NationalRosters(nations, 2), 8, picked);
    ASSERT_EQ(cup.squads.size(), 8u);
    for (size_t i = 0; i < picked.size(); ++i) EXPECT_EQ(cup.squads[i].nation, picked[i]);
    // Forward lines give the 12 forwards first, the pairs the defencemen.
    EXPECT_EQ(cup.squads[0].skaters[0], 1000u);
    EXPECT_EQ(cup.squads[0].skaters[12], 1012u);
    EXPECT_EQ(cup.squads[0].goalies[1], 1019u);
    EXPECT_EQ(cup.ratings.size(), 8u);
    EXPECT_EQ(cup.ratings.count(Nationality::NOR), 1u);
    // Only nations in the field get a rating, and Germany was not picked.
    EXPECT_EQ(cup.ratings.count(Nationality::GER), 0u);
    // No picks: the strongest (all equal here, so the first) nations.
    const season::CatalogCup ranked = season::CatalogCupFieldFromRosters(ids, NationalRosters(nations, 2), 10, {});
    ASSERT_EQ(ranked.squads.size(), 10u);
    // All ten nations take part and tie, so they keep the enumeration order and Norway comes last.
    EXPECT_EQ(ranked.squads[9].nation, Nationality::NOR);
}

TEST(CupField, AStandInFillsHisPlaceButAddsNothingToHisNationsStrength) {
    // Nations 10 and 11 have no players of their own: their rosters are all
    // stand-ins, here rated far above everyone else's own players.
    const std::vector<Nationality> nations = FirstNations(12);
    std::vector<Roster> rosters = NationalRosters(nations, 2);
    for (size_t n : {size_t{10}, size_t{11}}) {
        int32_t id = season::kNationalStandInFirstId + static_cast<int32_t>(100 * n);
        for (int i = 0; i < kRosterSkaters; ++i) {
            Player& p = SkaterAtPlace(rosters[n], i);
            p.id = id++;
            // If these 90s counted, nations 10 and 11 would lead the ranking instead of closing
            // it.
            for (int k = 0; k < SkaterRatings::kCount; ++k) p.ratings[k] = 90;
        }
        for (::Goalie& g : rosters[n].goalies) g.id = id++;
    }
    const std::vector<Nationality> ranked = season::RankedViableNations(season::RosterLineCandidates(rosters));
    ASSERT_EQ(ranked.size(), 12u) << "a roster of stand-ins still ices a squad";
    // Neither nation has any strength of its own, so the two tie for last place and keep their
    // enumeration order.
    EXPECT_EQ(ranked[10], nations[10]);
    EXPECT_EQ(ranked[11], nations[11]);
    const std::vector<std::string> ids(12, "intl_x");
    const season::CatalogCup field = season::CatalogCupFieldFromRosters(ids, rosters, 10, {});
    ASSERT_EQ(field.squads.size(), 10u);
    for (const season::NationalSquad& squad : field.squads) EXPECT_NE(squad.nation, nations[10]);
    std::vector<Nationality> picked = FirstNations(7);
    picked.push_back(nations[11]);
    EXPECT_EQ(season::CatalogCupFieldFromRosters(ids, rosters, 8, picked).squads.size(), 8u);
}

TEST(CupField, BadPicksGiveNoFieldAndAShortPickEndsIt) {
    const std::vector<std::string> ids(10, "intl_x");
    std::vector<Roster> rosters = NationalRosters(FirstNations(10), 2);
    // A default goalie counts as an empty place, which takes Sweden below the two goalies a squad
    // needs.
    rosters[2].goalies[1] = ::Goalie{};  // SWE has one goalie
    std::vector<Nationality> picks = FirstNations(8);
    std::vector<Nationality> repeated = picks;
    // Canada is already the first pick, so the list still has eight entries but names only seven
    // nations.
    repeated[7] = Nationality::CAN;
    EXPECT_EQ(season::CatalogCupFieldFromRosters(ids, rosters, 8, repeated), season::CatalogCup{});
    // The number of picks must equal the field size: seven picks do not make a field of eight.
    EXPECT_EQ(season::CatalogCupFieldFromRosters(ids, rosters, 8, FirstNations(7)), season::CatalogCup{});
    EXPECT_EQ(season::CatalogCupFieldFromRosters(ids, rosters, 9, FirstNations(9)), season::CatalogCup{});
    // The picks themselves are valid, so the squads are built in order until one cannot be filled.
    // Canada and the USA are complete, Sweden is the third pick and ends the field. The two squads
    // stay, but no ratings are given, so a caller can tell this from a full field by the number of
    // squads.
    const season::CatalogCup shortOfAGoalie = season::CatalogCupFieldFromRosters(ids, rosters, 8, picks);
    ASSERT_EQ(shortOfAGoalie.squads.size(), 2u);
    EXPECT_EQ(shortOfAGoalie.squads[1].nation, Nationality::USA);
    EXPECT_TRUE(shortOfAGoalie.ratings.empty());
    // The ids bound the walk: with two ids only the first two rosters are
    // read, so the third pick has no players and ends the field.
    EXPECT_EQ(season::CatalogCupFieldFromRosters({"a", "b"}, rosters, 8, picks).squads.size(), 2u);
}

TEST(CupField, AStandAloneSquadIsTheRostersOwnPlayersInSquadOrder) {
    std::vector<Roster> rosters = NationalRosters({Nationality::SWE}, 2);
    Roster& roster = rosters[0];
    roster.lines[1][2].name = "Forward";
    roster.lines[1][2].jersey = 19;
    season::NationalSquad squad;
    squad.nation = Nationality::SWE;
    squad.skaters = {};
    squad.skaters[0] = 112;  // a defenceman (first pair)
    squad.skaters[1] = 105;  // a forward
    // The count of 3 below includes this key, so it is looked up like the others. It must be
    // skipped without leaving a gap, which is why two skaters come out of three.
    squad.skaters[2] = 999;  // on no place
    squad.skaterCount = 3;
    // The goalies are listed in the opposite order to the roster, so the checks below show that
    // the squad's order is the one kept.
    squad.goalies[0] = 119;
    squad.goalies[1] = 118;
    squad.goalieCount = 2;
    const FranchiseRoster out = season::CatalogSquadFromRoster(roster, squad);
    ASSERT_EQ(out.mainSkaters.size(), 2u);
    EXPECT_EQ(out.mainSkaters[0].player.key, 112u);
    // The whole player is compared, so the name and jersey set above must come through along with
    // the key.
    EXPECT_EQ(out.mainSkaters[1].player, roster.lines[1][2]);
    EXPECT_EQ(out.mainSkaters[1].injury, Injury{});
    EXPECT_EQ(out.mainSkaters[1].contract, Contract{});
    ASSERT_EQ(out.mainGoalies.size(), 2u);
    EXPECT_EQ(out.mainGoalies[0].player.key, 119u);
    EXPECT_EQ(out.mainGoalies[1].player.key, 118u);
    // Everybody in the squad goes to the main lists, in the squad's order, and the other lists
    // stay empty.
    EXPECT_TRUE(out.scratchedSkaters.empty() && out.farmSkaters.empty() && out.scratchedGoalies.empty());
}

}  // namespace
