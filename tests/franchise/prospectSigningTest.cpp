// Drafted prospects signed to their organisations' clubs, placed by the
// room they find, or offered to the user.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/development/prospectSigning.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/rosterLookups.h"
#include "marketTestWorld.h"

using markettest::Aged;
using markettest::AgedGoalie;
using markettest::kYear;

namespace {

// Tests SignDraftedProspects, which goes through the held draft rights and moves each ready
// prospect up in his holder's organisation. For other clubs the move happens at once through the
// same placing rules that PlaceProspect is tested for directly; for the user's organisation it
// becomes an entry in prospectOffers and nobody moves. Most tests put prospect 7 on a club, give a
// holder his right, run the signing once, and read the squads, offers, transactions and result.
const AffiliationMap& Map() {
    static const AffiliationMap map = ParseAffiliations("boston,abbotsford,glensfalls\nanaheim,sandiego\n");
    return map;
}

// A junior prospect at barrie whose rights boston took in the given year.
Franchise WithProspect(int age, int rating, int32_t draftYear = kYear - 1) {
    // Both parts are needed and must share key 7: without the right the signing passes him over.
    Franchise f = markettest::MarketWorld();
    f.clubRosters["barrie"].mainSkaters.push_back(Aged(7, age, LineupRole::Center, rating));
    f.draftRights.push_back(DraftRight{7, "boston", draftYear, 12, 1});
    return f;
}

// Eighteen main skaters (twelve forwards) of the rating and `scratched` more.
void Fill(FranchiseRoster& r, uint64_t firstKey, int rating, int scratched = 3) {
    // Ratings rise with the key, so the player with firstKey is the weakest. Fill(r, 100, 50)
    // gives keys 100 to 111 as centres rated 50 to 61 and 112 to 117 as defencemen rated 62 to 67.
    // The weakest is thus a forward, like the prospects who come for his place.
    for (uint64_t k = 0; k < 18; ++k)
        r.mainSkaters.push_back(Aged(firstKey + k, 26, k < 12 ? LineupRole::Center : LineupRole::LeftDefence,
                                     rating + static_cast<int>(k)));
    for (int k = 0; k < scratched; ++k) r.scratchedSkaters.push_back(Aged(firstKey + 50 + k, 26));
    // The two goalies replace any already there, while the skaters are added to those present.
    r.mainGoalies = {AgedGoalie(firstKey + 80, 27), AgedGoalie(firstKey + 81, 27)};
}

// Searches the skaters and the goalies of one squad, so the same call serves either kind of
// prospect. A player in another squad of the club does not count.
bool On(const FranchiseRoster& r, uint64_t key, Squad squad) {
    for (const FranchisePlayer& p : SkatersOf(r, squad))
        if (p.player.key == key) return true;
    for (const FranchiseGoalie& g : GoaliesOf(r, squad))
        if (g.player.key == key) return true;
    return false;
}

}  // namespace

TEST(ProspectSigning, ReadyProspectJoinsTheFarmClubByHisRating) {
    struct Case {
        int age;
        int rating;
        const char* destination;  // "" when he is not ready
    };
    // At 20 a rating of 48 is enough for the first farm club and 42 for the second; 47 and 41 sit
    // just below those limits. The last row shows that a rating of 70 does not make up for being
    // 19.
    const Case cases[] = {
        {20, 60, "abbotsford"}, {20, 48, "abbotsford"}, {20, 47, "glensfalls"},
        {20, 42, "glensfalls"}, {20, 41, ""},           {19, 70, ""},  // farm leagues start at 20
    };
    for (const Case& c : cases) {
        Franchise f = WithProspect(c.age, c.rating);
        ProspectSigningResult result;
        SignDraftedProspects(f, Map(), kYear, 3, &result);
        const bool placed = *c.destination != '\0';
        EXPECT_EQ(result.placed, placed ? 1 : 0) << c.rating;
        // He must be in exactly one place, so he is still at barrie if and only if he was not
        // placed.
        EXPECT_EQ(On(f.clubRosters["barrie"], 7, Squad::Main), !placed) << c.rating;
        if (!placed) continue;
        EXPECT_TRUE(On(f.clubRosters[c.destination], 7, Squad::Main)) << c.rating;
        ASSERT_FALSE(f.transactions.empty());
        EXPECT_EQ(f.transactions.back().type, TransactionType::Signing);
        EXPECT_EQ(f.transactions.back().fromClub, "barrie");
        EXPECT_EQ(f.transactions.back().toClub, c.destination);
        EXPECT_TRUE(HasContract(f.clubRosters[c.destination].mainSkaters.at(0).contract));
        // Signing does not use up the right.
        EXPECT_EQ(f.draftRights.at(0).holder, "boston") << "the rights stay with the holder";
    }
}

TEST(ProspectSigning, WhoIsACandidate) {
    struct Case {
        const char* name;
        const char* club;
        int age;
        int32_t draftYear;
        bool rights;
        int collegeSeasons;
        bool taken;
    };
    // College players are taken only after their fourth season. The limits of age 24 and four
    // years since the draft bind players already on a professional club, which is why a man of 30
    // at moscow, drafted nine years ago, still counts. A draft year of 0 marks a right that did
    // not come from a draft.
    const Case cases[] = {
        {"junior prospect", "barrie", 20, kYear - 1, true, 0, true},
        {"no rights", "barrie", 20, kYear - 1, false, 0, false},
        {"college years left", "coloradosprings", 21, kYear - 1, true, 3, false},
        {"college finished", "coloradosprings", 22, kYear - 1, true, 4, true},
        {"professional at 24, four years on", "glensfalls", 24, kYear - 4, true, 0, true},
        {"professional at 25", "glensfalls", 25, kYear - 1, true, 0, false},
        {"professional five years on", "glensfalls", 24, kYear - 5, true, 0, false},
        {"professional, rights not from a draft", "glensfalls", 22, 0, true, 0, false},
        {"thirty, outside the professional leagues", "moscow", 30, kYear - 9, true, 0, true},
    };
    for (const Case& c : cases) {
        Franchise f = markettest::MarketWorld();
        // He is put in the farm squad, so the search has to look beyond a club's main skaters.
        f.clubRosters[c.club].farmSkaters.push_back(Aged(7, c.age, LineupRole::Center, 60));
        if (c.rights) f.draftRights.push_back(DraftRight{7, "boston", c.draftYear, 12, 1});
        // A player without college seasons gets no entry at all, as a zero in the map would be a
        // different input.
        if (c.collegeSeasons > 0) f.collegeSeasons[7] = c.collegeSeasons;
        f.playerTeam = "boston";  // every candidate becomes an offer, so nothing moves
        SignDraftedProspects(f, Map(), kYear, 3, nullptr);
        ASSERT_EQ(f.prospectOffers.size(), c.taken ? 1u : 0u) << c.name;
        if (!c.taken) continue;
        const ProspectOffer& o = f.prospectOffers[0];
        EXPECT_EQ(o.currentClub, c.club) << c.name;
        // At a rating of 60 he belongs on the first farm club wherever he starts, so the player at
        // glensfalls is offered a step up within the same organisation.
        EXPECT_EQ(o.destinationClub, "abbotsford") << c.name;
        EXPECT_EQ(o.destinationLeague, "FARM_LEAGUE_TIER_1") << c.name;
    }
}

TEST(ProspectSigning, UserProspectsBecomeOffersWithRoomFlags) {
    struct Case {
        int mainSkaters;
        int scratched;
        bool goalie;
        int mainGoalies;
        bool roomInMain;
        bool noRoom;
    };
    // Seventeen main skaters leave a place in the main squad. Eighteen with two scratched leave
    // room only among the scratched, so both flags are false, and a third scratched player fills
    // the club. Goalies have two places and no such middle state.
    const Case cases[] = {
        {17, 0, false, 0, true, false}, {18, 2, false, 0, false, false}, {18, 3, false, 0, false, true},
        {0, 0, true, 1, true, false},   {0, 0, true, 2, false, true},
    };
    for (const Case& c : cases) {
        Franchise f = markettest::MarketWorld();  // the user is anaheim, with sandiego below it
        FranchiseRoster& farm = f.clubRosters["sandiego"];
        for (int k = 0; k < c.mainSkaters; ++k) farm.mainSkaters.push_back(Aged(100 + k, 26));
        for (int k = 0; k < c.scratched; ++k) farm.scratchedSkaters.push_back(Aged(200 + k, 26));
        for (int k = 0; k < c.mainGoalies; ++k) farm.mainGoalies.push_back(AgedGoalie(300 + k, 26));
        if (c.goalie)
            f.clubRosters["barrie"].mainGoalies.push_back(AgedGoalie(7, 20, 60));
        else
            f.clubRosters["barrie"].mainSkaters.push_back(Aged(7, 20, LineupRole::Center, 60));
        f.draftRights.push_back(DraftRight{7, "anaheim", kYear - 2, 12, 1});
        f.prospectOffers.push_back(ProspectOffer{});  // last year's list is replaced
        ProspectSigningResult result;
        SignDraftedProspects(f, Map(), kYear, 3, &result);
        EXPECT_EQ(result.placed, 0);
        ASSERT_EQ(f.prospectOffers.size(), 1u);
        const ProspectOffer& o = f.prospectOffers[0];
        EXPECT_EQ(o.key, 7u);
        EXPECT_EQ(o.holder, "anaheim");
        EXPECT_EQ(o.destinationClub, "sandiego");
        EXPECT_EQ(o.currentLeague, "JUNIOR_TIER_1");
        // The age limit would allow five years at 20, so here the draft year decides.
        EXPECT_EQ(o.yearsLeft, 2) << "drafted two years ago: two of four years left";
        EXPECT_EQ(o.isGoalie, c.goalie);
        EXPECT_EQ(o.roomInMain, c.roomInMain) << c.mainSkaters << " " << c.mainGoalies;
        EXPECT_EQ(o.noRoom, c.noRoom) << c.mainSkaters << " " << c.mainGoalies;
        EXPECT_TRUE(On(f.clubRosters["barrie"], 7, Squad::Main)) << "never placed for the user";
    }
}

TEST(ProspectSigning, FarmClubUserIsOfferedItsParentsProspects) {
    Franchise f = WithProspect(21, 60);
    // The map names boston as the parent of abbotsford, so a user down there answers for prospects
    // whose rights boston holds.
    f.playerTeam = "abbotsford";
    f.league = "FARM_LEAGUE_TIER_1";
    // The user's own club is kept in f.roster, so its entry among the other clubs has to go.
    f.clubRosters.erase("abbotsford");
    SignDraftedProspects(f, Map(), kYear, 3, nullptr);
    ASSERT_EQ(f.prospectOffers.size(), 1u);
    EXPECT_EQ(f.prospectOffers[0].holder, "boston");
    // Drafted last year leaves three of four years, fewer than the four left before he turns 25.
    EXPECT_EQ(f.prospectOffers[0].yearsLeft, 3);
}

TEST(ProspectSigning, YearsLeftByDraftYearAndAge) {
    struct Case {
        int age;
        int32_t draftYear;
        int32_t yearsLeft;
    };
    // The rows follow the smaller of two counts, 4 minus the years since the draft and 25 minus
    // the age, and never go below 0. At 23 and just drafted that is the smaller of 4 and 2, so 2;
    // at 26 it stops at 0. With draft year 0 only the age counts, so 22 gives 3.
    const Case cases[] = {{20, kYear, 4}, {20, kYear - 3, 1}, {23, kYear, 2}, {22, 0, 3}, {26, kYear, 0}};
    for (const Case& c : cases) {
        Franchise f = markettest::MarketWorld();
        // Moscow is outside the professional leagues, so the player of 26 still gets an offer to
        // read the years from.
        f.clubRosters["moscow"].mainSkaters.push_back(Aged(7, c.age, LineupRole::Center, 60));
        f.draftRights.push_back(DraftRight{7, "anaheim", c.draftYear, 12, 1});
        SignDraftedProspects(f, Map(), kYear, 3, nullptr);
        ASSERT_EQ(f.prospectOffers.size(), 1u) << c.age;
        EXPECT_EQ(f.prospectOffers[0].yearsLeft, c.yearsLeft) << c.age << " " << c.draftYear;
    }
}

TEST(ProspectSigning, AlreadyOnTheFarmClubSignsInPlaceOnce) {
    Franchise f = markettest::MarketWorld();
    FranchisePlayer p = Aged(7, 22, LineupRole::Center, 60);
    // The first argument is the contract id, looked for in the history below.
    p.contract = markettest::Paid(5, 900, 1);
    // He already stands on the club his rating of 60 would send him to, so there is a contract to
    // sign but no move to make.
    f.clubRosters["abbotsford"].farmSkaters.push_back(p);
    f.draftRights.push_back(DraftRight{7, "boston", kYear - 1, 12, 1});
    ProspectSigningResult result;
    SignDraftedProspects(f, Map(), kYear, 3, &result);
    EXPECT_EQ(result.placed, 1) << "counted once";
    ASSERT_EQ(f.transactions.size(), 1u);
    EXPECT_EQ(f.transactions[0].fromClub, "") << "logged as every signing, from no club";
    EXPECT_EQ(f.transactions[0].toClub, "abbotsford");
    EXPECT_EQ(f.transactions[0].type, TransactionType::Signing);
    // The contract he had is filed in the history before the new one takes its place.
    ASSERT_EQ(f.contractHistory.size(), 1u);
    EXPECT_EQ(f.contractHistory[0].contractId, 5);
    EXPECT_TRUE(On(f.clubRosters["abbotsford"], 7, Squad::Farm)) << "his squad does not change";
    EXPECT_NE(f.clubRosters["abbotsford"].farmSkaters[0].contract, p.contract);
}

TEST(ProspectSigning, DisplacementNeedsTheLeagueMinimumAndAWeakerPlayer) {
    struct Case {
        const char* destination;
        int overall;
        int weakest;
        bool placed;
    };
    // Each destination is tried just below and at or above its minimum. In the last row the
    // ratings run from 70 to 87, and a prospect of 70 displaces nobody because an equal rating is
    // not weaker.
    const Case cases[] = {
        {"boston", 70, 50, false},      // top league asks 71
        {"boston", 71, 50, true},
        {"abbotsford", 70, 50, true},   // tier 1 asks 57
        {"abbotsford", 56, 50, false},
        {"abbotsford", 70, 70, false},  // nobody weaker
    };
    for (const Case& c : cases) {
        Franchise f = markettest::MarketWorld();
        // A full club is what makes the minimum matter, since a prospect only has to displace
        // someone when there is no free place.
        Fill(f.clubRosters[c.destination], 100, c.weakest);
        f.clubRosters["barrie"].mainSkaters.push_back(Aged(7, 20, LineupRole::Center, c.overall));
        ProspectSigningResult result;
        // Called directly, so no draft right is needed and the test, not the prospect's rating,
        // chooses the destination.
        const bool placed = PlaceProspect(f, Map(), 7, false, c.overall, PositionGroup::Forwards, "barrie",
                                          Squad::Main, c.destination, ClubsByLeagueIn(f), kYear, 3, result);
        EXPECT_EQ(placed, c.placed) << c.destination << " " << c.overall;
        EXPECT_EQ(result.placed, c.placed ? 1 : 0);
        EXPECT_EQ(On(f.clubRosters[c.destination], 7, Squad::Main), c.placed);
        if (c.placed) {
            EXPECT_FALSE(On(f.clubRosters[c.destination], 100, Squad::Main)) << "the weakest made room";
        }
    }
}

TEST(ProspectSigning, DisplacedPlayersWithoutAResultGoToThePool) {
    for (bool withResult : {false, true}) {
        Franchise f = testworld::World();
        // Creates an empty roster for the holder, so that boston exists in this world.
        f.clubRosters["boston"];
        f.clubRosters["barrie"].mainSkaters.push_back(Aged(7, 20, LineupRole::Center, 70));
        Fill(f.clubRosters["abbotsford"], 100, 50);
        f.draftRights.push_back(DraftRight{7, "boston", kYear - 1, 12, 1});
        // No tier-2 club in the world: the weakest has nowhere to go.
        const AffiliationMap map = ParseAffiliations("boston,abbotsford\n");
        ProspectSigningResult result;
        // With a result the displaced player is handed to the caller and is not yet in the pool,
        // so the caller has to release him. Without one the signing does that itself.
        SignDraftedProspects(f, map, kYear, 3, withResult ? &result : nullptr);
        EXPECT_TRUE(On(f.clubRosters["abbotsford"], 7, Squad::Main));
        bool inPool = false;
        // Key 100 is the weakest of the filled club, the one who has to give way.
        for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters) inPool = inPool || p.player.key == 100;
        EXPECT_EQ(inPool, !withResult);
        EXPECT_EQ(result.releasedSkaters.size(), withResult ? 1u : 0u);
        if (withResult) {
            EXPECT_EQ(result.releasedSkaters[0].player.player.key, 100u);
        }
    }
}

TEST(ProspectSigning, FreeAgentProspectsComeFromThePool) {
    Franchise f = markettest::MarketWorld();
    f.freeAgentPool.mainSkaters = {Aged(7, 21, LineupRole::Center, 60), Aged(8, 21, LineupRole::Center, 60)};
    f.freeAgentPool.mainSkaters[1].injury = testworld::Hurt(5);
    f.freeAgentPool.mainGoalies = {AgedGoalie(9, 21, 58)};
    // All three have the same right, so only the injury separates player 8 from the others.
    for (uint64_t k : {7, 8, 9}) f.draftRights.push_back(DraftRight{k, "boston", kYear - 1, 12, 1});
    ProspectSigningResult result;
    SignDraftedProspects(f, Map(), kYear, 3, &result);
    // Skater 7 and goalie 9 are placed.
    EXPECT_EQ(result.placed, 2);
    EXPECT_TRUE(On(f.clubRosters["abbotsford"], 7, Squad::Main));
    EXPECT_TRUE(On(f.clubRosters["abbotsford"], 9, Squad::Main));
    ASSERT_EQ(f.freeAgentPool.mainSkaters.size(), 1u) << "the injured one waits";
    EXPECT_EQ(f.freeAgentPool.mainSkaters[0].player.key, 8u);
}

TEST(ProspectSigning, WomenGoStraightToTheTopClub) {
    Franchise f = testworld::World("wtl_toronto");
    f.league = "WOMEN_TOP_LEAGUE";
    f.clubRosters["wtl_boston"];
    f.clubRosters["wc1_madison"].mainSkaters = {Aged(7, 22, LineupRole::Center, 62), Aged(8, 22, LineupRole::Center, 62)};
    // A fourth college season makes both of them candidates, so the difference in outcome comes
    // from the holders.
    f.collegeSeasons[7] = 4;
    f.collegeSeasons[8] = 4;
    f.draftRights.push_back(DraftRight{7, "wtl_boston", kYear - 1, 3, 1});
    f.draftRights.push_back(DraftRight{8, "wc1_madison", 0, 0, 0});  // a women's holder outside the top league
    ProspectSigningResult result;
    // The affiliation map is empty: the women's holder is herself the destination, so no farm
    // chain is looked up.
    SignDraftedProspects(f, {}, kYear, 3, &result);
    EXPECT_EQ(result.placed, 1);
    EXPECT_TRUE(On(f.clubRosters["wtl_boston"], 7, Squad::Main));
    // Player 8 stays where she was, because the club that holds her right is not in the top
    // league.
    EXPECT_TRUE(On(f.clubRosters["wc1_madison"], 8, Squad::Main));
}

TEST(ProspectSigning, MissingDestinationOrPlayerPlacesNobody) {
    Franchise f = markettest::MarketWorld();
    ProspectSigningResult result;
    // Three reasons to refuse in turn: a destination that is not a club, a destination equal to
    // the club he comes from, and a prospect who is not where the caller says.
    EXPECT_FALSE(PlaceProspect(f, Map(), 7, false, 60, PositionGroup::Forwards, "barrie", Squad::Main, "nowhere",
                               {}, kYear, 3, result));
    EXPECT_FALSE(PlaceProspect(f, Map(), 7, false, 60, PositionGroup::Forwards, "abbotsford", Squad::Main,
                               "abbotsford", {}, kYear, 3, result));
    EXPECT_FALSE(PlaceProspect(f, Map(), 7, false, 60, PositionGroup::Forwards, "barrie", Squad::Main,
                               "abbotsford", {}, kYear, 3, result))
        << "not at barrie";
    EXPECT_EQ(result.placed, 0);
    // A refused placement must leave no trace in the log, so the checks have to come before
    // anything is recorded.
    EXPECT_TRUE(f.transactions.empty());
    // A franchise with no clubs, rights or league must pass through without an offer and without a
    // crash.
    Franchise empty;
    SignDraftedProspects(empty, {}, kYear, 3, nullptr);
    EXPECT_TRUE(empty.prospectOffers.empty());
}

TEST(ProspectSigning, DisplaceMinimums) {
    // The minimum depends on both the league and the flag; in the top league the flag raises it
    // from 71 to 73.
    EXPECT_EQ(ProspectDisplaceMinimum("TOP_LEAGUE", false), 71);
    EXPECT_EQ(ProspectDisplaceMinimum("TOP_LEAGUE", true), 73);
    EXPECT_EQ(ProspectDisplaceMinimum("FARM_LEAGUE_TIER_1", false), 57);
    EXPECT_EQ(ProspectDisplaceMinimum("WOMEN_INTL", true), 45);
    EXPECT_EQ(ProspectDisplaceMinimum("WOMEN_TOP_LEAGUE", false), 67);
    // A league that is not known gives 0 instead of an error, and the lower-case name shows that
    // the match is by exact case.
    EXPECT_EQ(ProspectDisplaceMinimum("", false), 0);
    EXPECT_EQ(ProspectDisplaceMinimum("top_league", true), 0);
}
