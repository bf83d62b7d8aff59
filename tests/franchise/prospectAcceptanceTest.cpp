// A prospect offer answered by the user: whether it still holds, where the
// prospect goes, and the players his placement pushed out of their clubs.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/development/prospectAcceptance.h"
#include "franchise/rosterLookups.h"
#include "marketTestWorld.h"

using markettest::Aged;
using markettest::AgedGoalie;
using markettest::kYear;

namespace {

// Tests what happens when the user accepts a prospect offer, and the release of the players his
// arrival displaces. The tests put prospect 7 somewhere, usually with a draft right, and pass
// AcceptProspectOffer an offer that describes the same situation. A refusal is checked by
// comparing the saved text of the franchise before and after. Displaced players wait in a
// ProspectSigningResult until ReleaseDisplacedPlayers moves them to the free agent pool.
const AffiliationMap& Map() {
    static const AffiliationMap map = ParseAffiliations("boston,abbotsford,glensfalls\nanaheim,sandiego\n");
    return map;
}

// Key 7 must match the player the test places, since the offer finds him by key. The rating is
// fixed at 60; tests with a stronger prospect overwrite it.
ProspectOffer Offer(const std::string& holder, const std::string& from, const std::string& to, int age = 20,
                    bool goalie = false) {
    ProspectOffer o;
    o.key = 7;
    o.name = "Skater 7";
    o.position = goalie ? "G" : "C";
    o.age = age;
    o.overall = 60;
    o.isGoalie = goalie;
    o.holder = holder;
    o.currentClub = from;
    o.destinationClub = to;
    return o;
}

// Asks the same lookup the franchise code uses, and a player who was not found counts as being on
// no club.
bool OnClub(const Franchise& f, uint64_t key, const std::string& club) {
    const ProspectWhereabouts where = LocateProspect(f, key);
    return where.found && where.club == club;
}

}  // namespace

TEST(ProspectAcceptance, TheOfferMustStillHold) {
    struct Case {
        const char* name;
        const char* club;  // where he stands ("" the pool)
        int age;
        bool right;        // a draft right of `holder`
        int32_t draftYear;
        const char* holder;
        bool goalieOffer;
        bool placed;
    };
    // The farm-club rows stand on both sides of two limits: at 24 and four seasons after the draft
    // he can still be signed, while turning 25 or a fifth season alone is enough to refuse him.
    const Case cases[] = {
        {"a right missing while the offer names a holder", "barrie", 20, false, kYear - 1, "anaheim", false, false},
        {"no holder and no right", "barrie", 20, false, kYear - 1, "", false, true},
        {"a junior prospect with the holder's right", "barrie", 20, true, kYear - 1, "anaheim", false, true},
        {"on another top club's roster", "boston", 20, true, kYear - 1, "anaheim", false, false},
        {"on his own top club's roster", "anaheim", 20, true, kYear - 1, "anaheim", false, false},
        {"on a farm club at 24, four seasons on", "glensfalls", 24, true, kYear - 4, "anaheim", false, true},
        {"on a farm club at 25", "glensfalls", 25, true, kYear - 1, "anaheim", false, false},
        {"on a farm club five seasons on", "glensfalls", 24, true, kYear - 5, "anaheim", false, false},
        {"a goalie offer for a skater", "barrie", 20, true, kYear - 1, "anaheim", true, false},
    };
    for (const Case& c : cases) {
        Franchise f = markettest::MarketWorld();
        // Indexing creates an empty roster if the club has none, so the destination exists in
        // every case.
        f.clubRosters["sandiego"];
        FranchisePlayer p = Aged(7, c.age);
        // The user's club is anaheim, whose players live in f.roster and not in clubRosters.
        if (std::string(c.club) == "anaheim")
            f.roster.mainSkaters.push_back(p);
        else
            f.clubRosters[c.club].mainSkaters.push_back(p);
        if (c.right) f.draftRights.push_back(DraftRight{7, c.holder, c.draftYear, 12, 1});
        // Taken after the whole set-up, so any difference later comes from the call under test.
        const std::string before = markettest::SaveText(f);
        ProspectSigningResult result;
        const bool placed =
            AcceptProspectOffer(f, Map(), Offer(c.holder, c.club, "sandiego", c.age, c.goalieOffer), kYear, 3, &result);
        EXPECT_EQ(placed, c.placed) << c.name;
        if (placed) {
            EXPECT_TRUE(OnClub(f, 7, "sandiego")) << c.name;
            EXPECT_EQ(result.placed, 1) << c.name;
        } else {
            EXPECT_EQ(markettest::SaveText(f), before) << c.name << ": a refusal changes nothing";
        }
    }
}

TEST(ProspectAcceptance, AnInjuredPoolProspectIsRefusedAndPushesNobodyOut) {
    Franchise f = markettest::MarketWorld();
    FranchiseRoster& farm = f.clubRosters["sandiego"];
    // Eighteen main skaters and three scratched leave no room, and at 58 they are weaker than the
    // prospect's 75. Healthy, he would push one of them out, so the injury has to be noticed
    // before anyone is moved.
    for (uint64_t k = 0; k < 18; ++k) farm.mainSkaters.push_back(Aged(100 + k, 26, LineupRole::Center, 58));
    for (uint64_t k = 0; k < 3; ++k) farm.scratchedSkaters.push_back(Aged(150 + k, 26));
    FranchisePlayer hurt = Aged(7, 21, LineupRole::Center, 75);
    hurt.injury = testworld::Hurt(12);
    f.freeAgentPool.mainSkaters.push_back(hurt);
    f.draftRights.push_back(DraftRight{7, "anaheim", kYear - 1, 12, 1});
    const std::string before = markettest::SaveText(f);

    // The empty club name says that he comes from the free agent pool.
    ProspectOffer offer = Offer("anaheim", "", "sandiego", 21);
    offer.overall = 75;
    ProspectSigningResult result;
    EXPECT_FALSE(AcceptProspectOffer(f, Map(), offer, kYear, 3, &result));
    EXPECT_TRUE(result.releasedSkaters.empty());
    EXPECT_EQ(markettest::SaveText(f), before) << "the destination and the pool as they were";
    ASSERT_EQ(f.freeAgentPool.mainSkaters.size(), 1u);
    EXPECT_EQ(f.freeAgentPool.mainSkaters[0].player.key, 7u);
}

TEST(ProspectAcceptance, ReleasedPlayersLeaveTheirLettersAndKeepRecentRights) {
    struct Case {
        const char* name;
        const char* club;
        int age;
        int32_t draftYear;
        bool keepsRight;
    };
    // His right survives only in the first row, a junior not older than 24 whose draft is at most
    // four seasons back. The farm skater loses his although he was drafted last year.
    const Case cases[] = {
        {"a junior skater of 24 drafted four seasons ago", "barrie", 24, kYear - 4, true},
        {"a junior skater of 25", "barrie", 25, kYear - 4, false},
        {"a farm skater", "glensfalls", 22, kYear - 1, false},
    };
    for (const Case& c : cases) {
        Franchise f = markettest::MarketWorld();
        f.draftRights.push_back(DraftRight{7, "boston", c.draftYear, 12, 1});
        ProspectSigningResult result;
        // Filled by hand, so the release is tested without a placement before it.
        result.releasedSkaters.push_back({c.club, Aged(7, c.age)});
        ReleaseDisplacedPlayers(f, result, kYear, 3);
        EXPECT_EQ(!f.draftRights.empty(), c.keepsRight) << c.name;
        EXPECT_TRUE(result.releasedSkaters.empty());
        ASSERT_EQ(f.freeAgentPool.mainSkaters.size(), 1u) << c.name;
        // The year he became a free agent is recorded under his key; at() throws if no entry was
        // made.
        EXPECT_EQ(f.freeAgentSince.at(7), kYear);
        ASSERT_FALSE(f.transactions.empty());
        EXPECT_EQ(f.transactions.back().type, TransactionType::Release);
        EXPECT_EQ(f.transactions.back().fromClub, c.club);
    }

    // The second half releases players from the user's own club, which has a captain and
    // alternates to tidy up and alumni to record.
    Franchise f = markettest::MarketWorld();
    f.roster.leadership.captain = 7;
    f.roster.leadership.alternates[0] = 8;
    f.roster.leadership.alternates[1] = 9;
    f.roster.leadership.alternates[2] = 10;
    f.roster.leadership.alternates[3] = 11;
    ProspectSigningResult result;
    // Of captain 7 and alternates 8, 9, 10, 11, players 7 and 9 go. That leaves no captain and the
    // alternates 8, 10, 11, 0.
    result.releasedSkaters.push_back({"anaheim", Aged(7, 28)});
    result.releasedSkaters.push_back({"anaheim", Aged(9, 28)});
    result.releasedGoalies.push_back({"anaheim", AgedGoalie(12, 30)});
    ReleaseDisplacedPlayers(f, result, kYear, 3);
    EXPECT_EQ(f.roster.leadership.captain, 0u) << "the captaincy is left empty";
    EXPECT_EQ(f.roster.leadership.alternates[0], 8u);
    EXPECT_EQ(f.roster.leadership.alternates[1], 10u) << "the alternates close up";
    EXPECT_EQ(f.roster.leadership.alternates[2], 11u);
    EXPECT_EQ(f.roster.leadership.alternates[3], 0u);
    EXPECT_EQ(f.freeAgentPool.mainGoalies.size(), 1u);
    // Two skaters and one goalie left the user's club, and each becomes an alumnus.
    EXPECT_EQ(f.alumni.size(), 3u);

    // The same player released again that year is no second alumnus.
    result.releasedSkaters.push_back({"anaheim", Aged(7, 28)});
    // The first release emptied the skater list, so player 7 is the only skater handled by this
    // call.
    ReleaseDisplacedPlayers(f, result, kYear, 5);
    EXPECT_EQ(f.alumni.size(), 3u);
}

TEST(ProspectAcceptance, WithoutAResultTheDisplacedGoToThePool) {
    Franchise f = markettest::MarketWorld();
    FranchiseRoster& farm = f.clubRosters["sandiego"];
    for (uint64_t k = 0; k < 18; ++k) farm.mainSkaters.push_back(Aged(100 + k, 26, LineupRole::Center, 58));
    for (uint64_t k = 0; k < 3; ++k) farm.scratchedSkaters.push_back(Aged(150 + k, 26));
    f.clubRosters["barrie"].mainSkaters.push_back(Aged(7, 20, LineupRole::Center, 75));
    f.draftRights.push_back(DraftRight{7, "anaheim", kYear - 1, 12, 1});
    ProspectOffer offer = Offer("anaheim", "barrie", "sandiego");
    offer.overall = 75;
    // With no result to collect them, the call itself must send the displaced players to the pool,
    // or they would be lost.
    ASSERT_TRUE(AcceptProspectOffer(f, Map(), offer, kYear, 3, nullptr));
    EXPECT_TRUE(OnClub(f, 7, "sandiego"));
    size_t onRosters = farm.mainSkaters.size() + farm.scratchedSkaters.size();
    for (const auto& [club, roster] : f.clubRosters)
        if (club != "sandiego") onRosters += roster.mainSkaters.size() + roster.farmSkaters.size();
    // Eighteen main and three scratched farm skaters plus the prospect make 22. A player dropped,
    // or one left in two places, would change the sum.
    EXPECT_EQ(onRosters + f.freeAgentPool.mainSkaters.size(), 22u) << "nobody vanished";
}
