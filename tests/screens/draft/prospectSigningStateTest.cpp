// The prospect signing screen under the dummy drivers with scripted keys:
// opened by its route over the screen below, a prospect marked and signed
// (the rosters changed, the offer list emptied), the results phase, and the
// pop back.
#include <gtest/gtest.h>

#include "franchise/development/prospectAcceptance.h"
#include "franchise/franchiseTestWorld.h"
#include "screens/historyScreens.h"
#include "screens/draft/prospectSigningState.h"
#include "ui/screenArgument.h"

namespace {

using namespace historyscreens;

// Builds the smallest world in which a signing can succeed: two junior players, rights held by the
// user and an offer for each. The rosters, rights and offers must agree by key, or the prospect
// would be refused.
class ProspectSigningScreenTest : public HistoryScreenTest {
protected:
    void SetUp() override {
        HistoryScreenTest::SetUp();
        franchise_ = testworld::World("anaheim");
        // The farm club's roster has to exist, though empty, before a prospect can be moved to it.
        for (const char* club : {"barrie", "sandiego"}) franchise_.clubRosters[club];
        // The rows follow the order of these offers, so the cursor starts on prospect 7.
        for (uint64_t key : {7, 8}) {
            FranchisePlayer p = testworld::Skater(key);
            p.player.age = 20;
            franchise_.clubRosters["barrie"].mainSkaters.push_back(p);
            franchise_.draftRights.push_back(DraftRight{key, "anaheim", 2029, 12, 1});
            ProspectOffer o;
            o.key = key;
            o.name = p.player.name;
            o.position = "C";
            o.age = 20;
            o.overall = 60;
            o.holder = "anaheim";
            o.currentClub = "barrie";
            o.destinationClub = "sandiego";
            o.destinationLeague = "FARM_LEAGUE_TIER_1";
            o.roomInMain = true;
            o.yearsLeft = 2;
            franchise_.prospectOffers.push_back(o);
        }
    }
    ProspectSigningState* Open() {
        // The desk carries the address of the franchise, so signings change the fixture's own copy
        // and the test can read the rosters afterwards. The affiliation map makes sandiego the
        // user's farm club.
        ProspectDesk desk{&franchise_, ParseAffiliations("anaheim,sandiego\n"), 2030, 4};
        auto* screen = dynamic_cast<ProspectSigningState*>(BuildScreen(ScreenRoute::ProspectSigning, Context(), desk));
        // Only records the failure; the null return lets the test stop at its own assertion.
        EXPECT_NE(screen, nullptr);
        return screen != nullptr ? ShowOver(screen) : nullptr;
    }
    Franchise franchise_;
};

}  // namespace

// One pass through the screen: A marks prospect 7, Y shows his card without applying anything, B
// signs and switches to the results, and a second A pops. The same key thus marks in the first
// phase and leaves in the second.
TEST_F(ProspectSigningScreenTest, BothPhasesSignTheMarkedAndPop) {
    ProspectSigningState* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "PROSPECT_SIGNING");
    ASSERT_EQ(s->model().rows().size(), 2u);
    s->render();
    Press(s, {kA});
    EXPECT_TRUE(s->model().rows()[0].marked);
    Press(s, {kY});
    EXPECT_TRUE(CardShown("ProspectSigningState"));
    EXPECT_FALSE(s->model().applied());
    Press(s, {kB});
    // B has applied the signings, but the screen is still open, so its model can be read for the
    // results.
    ASSERT_TRUE(s->model().applied());
    EXPECT_EQ(LocateProspect(franchise_, 7).club, "sandiego");
    // The unmarked prospect stays where he was, although his offer is gone from the list too.
    EXPECT_EQ(LocateProspect(franchise_, 8).club, "barrie");
    EXPECT_TRUE(franchise_.prospectOffers.empty());
    EXPECT_EQ(s->model().rows()[0].result, ProspectSigningModel::kSigned);
    s->render();
    Press(s, {kA});
    EXPECT_EQ(TopId(), "PARKED");
}

// An empty desk has no franchise to sign for, so the route returns null and logs it once.
TEST_F(ProspectSigningScreenTest, TheRouteRefusesNoFranchise) {
    EXPECT_EQ(BuildScreen(ScreenRoute::ProspectSigning, Context(), ProspectDesk{}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: PROSPECT_SIGNING needs the franchise"), 1);
}
