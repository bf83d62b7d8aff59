// The goalies of a built match: the starters, their values on the nets the
// sides defend, and goalie changes during play.
#include <gtest/gtest.h>

#include "matchFixture.h"

namespace {

using matchfixture::MatchTest;

// Gives all GoalieRatings::kCount ratings one value, so their mean equals that value and a test
// can rank two goalies by a single number.
void SetGoalie(Goalie& g, int rating) {
    for (int i = 0; i < GoalieRatings::kCount; ++i) g.ratings[i] = rating;
}

TEST_F(MatchTest, StarterRequestsWinAndOthersAreNoRequest) {
    SetGoalie(home_.goalies[0], 70);
    SetGoalie(home_.goalies[1], 60);
    SetGoalie(away_.goalies[0], 60);
    SetGoalie(away_.goalies[1], 70);
    struct Case {
        int homeRequest;
        int awayRequest;
        int home;
        int away;
    };
    // With these ratings the expected fallback is slot 0 at home and slot 1 away. The first case
    // asks for the weaker goalie on both sides, so it passes only if requests are honoured. In the
    // last three cases 2, -1, -7 and 99 name no slot, and the fallback stands.
    const Case cases[] = {{1, 0, 1, 0}, {0, 1, 0, 1}, {2, 2, 0, 1}, {-1, -1, 0, 1}, {-7, 99, 0, 1}};
    for (const Case& c : cases) {
        ExhibitionConfig cfg = CalmConfig();
        cfg.homeStarter = c.homeRequest;
        cfg.awayStarter = c.awayRequest;
        const auto m = Build(cfg);
        EXPECT_EQ(m->homeStarterIndex, c.home) << c.homeRequest;
        EXPECT_EQ(m->awayStarterIndex, c.away) << c.awayRequest;
        EXPECT_EQ(m->Starter(true).id, home_.goalies[static_cast<std::size_t>(c.home)].id);
        // A request of -1 stays out of the log, while 2 and -7 are each logged once. The count
        // must start afresh for each case: carried over, -7 would find 2.
        const bool odd = c.homeRequest < -1 || c.homeRequest > 1;
        EXPECT_EQ(Logged("home starter request"), odd ? 1 : 0) << c.homeRequest;
    }
}

// The test sets no starter request, so the form alone has to overturn a lead of 20 rating points,
// 80 against 60.
TEST_F(MatchTest, ColdStarterGivesWayToTheBackup) {
    SetGoalie(home_.goalies[0], 80);
    SetGoalie(home_.goalies[1], 60);
    ExhibitionConfig cfg = CalmConfig();
    FormLine cold;
    cold.grade = -2;
    cold.plusMinus = -5;
    // The entry is counted from the end, so homeForm needs at least two entries; size() is
    // unsigned and the subtraction would wrap below that.
    cfg.homeForm[cfg.homeForm.size() - 2].form = cold;  // the slot-0 goalie
    const auto m = Build(cfg);
    EXPECT_EQ(m->homeStarterIndex, 1);
}

TEST_F(MatchTest, PracticeStartsTheGoalieWithTheHigherMean) {
    SetGoalie(home_.goalies[0], 60);
    SetGoalie(home_.goalies[1], 61);
    ExhibitionConfig cfg = Config();
    cfg.drill = 9;
    cfg.homeStarter = 0;  // a drill does not take requests
    const auto m = Build(cfg);
    EXPECT_EQ(m->homeStarterIndex, 1);
    EXPECT_EQ(m->awayStarterIndex, 0);  // a tie goes to slot 0
}

TEST_F(MatchTest, StarterValuesGoToTheNetTheSideDefends) {
    SetGoalie(home_.goalies[0], 90);
    SetGoalie(away_.goalies[0], 40);
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeStarter = 0;
    cfg.awayStarter = 0;
    const auto m = Build(cfg);
    const GoalieStamp home = GoalieStampFor(home_.goalies[0].ratings, 0.14f);
    const GoalieStamp away = GoalieStampFor(away_.goalies[0].ratings, 0.14f);
    // goalieStamps is indexed by side, home 0 and away 1, while goalies is indexed by net, top 0
    // and bottom 1.
    EXPECT_FLOAT_EQ(m->goalieStamps[0].reach, home.reach);
    EXPECT_FLOAT_EQ(m->goalieStamps[1].speed, away.speed);
    // Home attacks the top net in the first period, so it defends the bottom one.
    EXPECT_FLOAT_EQ(m->goalies[1].reach, home.reach);
    EXPECT_FLOAT_EQ(m->goalies[0].reach, away.reach);
    EXPECT_FLOAT_EQ(m->goalies[0].outDepth, away.outDepth);
    // The nets are checked again only after UpdateGoalieAssignment has run, which hands each
    // side's stamp to the net it now defends. The stamps themselves stay with their sides.
    m->homeAttackDir = AttackDir::Bottom;
    m->UpdateGoalieAssignment();
    EXPECT_FLOAT_EQ(m->goalies[0].reach, home.reach);
    EXPECT_FLOAT_EQ(m->goalies[1].speed, away.speed);
    EXPECT_FLOAT_EQ(m->goalies[1].reactionTime, away.reactionTime);
}

TEST_F(MatchTest, ComputerSideGoalieUsesTheDifficultyReactionBase) {
    // Set before Build, because the stamps are checked as the build leaves them.
    GameSettings().difficulty = 2;
    SetGoalie(away_.goalies[0], 50);
    ExhibitionConfig cfg = CalmConfig();
    cfg.awayControl = "CPU";
    cfg.awayStarter = 0;
    cfg.homeStarter = 0;
    const auto m = Build(cfg);
    // A rating of 50 enters as 0.5, which gives 0.09 * 0.95 = 0.0855. The home goalie keeps the
    // fixture's ratings, taken as 60, and the base of 0.14: 0.14 * 0.91 = 0.1274.
    EXPECT_FLOAT_EQ(m->goalieStamps[1].reactionTime, 0.09f * (1.15f - 0.5f * 0.4f));
    EXPECT_FLOAT_EQ(m->goalieStamps[0].reactionTime, 0.14f * (1.15f - 0.6f * 0.4f));
}

TEST_F(MatchTest, HotGoalieIsStampedWithTheFormStep) {
    SetGoalie(home_.goalies[0], 95);
    FormLine hot;
    hot.grade = 3;
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeStarter = 0;
    cfg.homeForm[cfg.homeForm.size() - 2].form = hot;
    const auto m = Build(cfg);
    EXPECT_EQ(m->goalieStamps[0].ratings.Reflexes, 99);
    // The star tier reads the unstepped ratings: mean 95 in the top league.
    EXPECT_EQ(m->homeGoalieStarTier, 2);
}

TEST_F(MatchTest, GoalieChangeShowsTheBannerAndResetsGoalsAgainst) {
    home_.goalies[0].name = "Ann Able";
    home_.goalies[1].name = "Bea Backup";
    ExhibitionConfig cfg = Config();
    cfg.homeStarter = 0;
    const auto m = Build(cfg);
    // Any count but zero would do: it must survive the refused change and be cleared by the real
    // one.
    m->homeGoalsAgainst = 4;
    m->PerformGoalieChange(true, 0);  // already in net
    EXPECT_TRUE(m->goalieChangeText.empty());
    EXPECT_FLOAT_EQ(m->goalieChangeBanner, 0.0f);
    EXPECT_EQ(m->homeGoalsAgainst, 4);

    m->PerformGoalieChange(true, 1);
    EXPECT_EQ(m->goalieChangeText, "GOALIE CHANGE:  Ann Able  ->  INCOMING Bea Backup");
    EXPECT_FLOAT_EQ(m->goalieChangeBanner, 4.5f);
    EXPECT_EQ(m->homeStarterIndex, 1);
    EXPECT_EQ(m->homeGoalsAgainst, 0);
    // Home defends the bottom net, so the new goalie's stamp must have reached goalies[1] as well
    // as goalieStamps[0].
    EXPECT_FLOAT_EQ(m->goalies[1].reach, m->goalieStamps[0].reach);
    EXPECT_TRUE(m->queuedEvents.empty());  // offline: nothing goes to a peer

    m->PerformGoalieChange(true, 5);
    EXPECT_EQ(m->homeStarterIndex, 1);
    EXPECT_EQ(Logged("no goalie slot 5"), 1);
}

TEST_F(MatchTest, GoalieChangeOnAHostQueuesItsEvent) {
    const auto m = Build(Config());
    m->netRole = NetRole::Host;
    // Flips 0 and 1 to name the goalie on the bench; asking for the one in net would change
    // nothing and queue no event.
    const int other = 1 - m->awayStarterIndex;
    m->PerformGoalieChange(false, other);
    ASSERT_EQ(m->queuedEvents.size(), 1u);
    EXPECT_EQ(m->queuedEvents[0].type, 6);
    EXPECT_EQ(m->queuedEvents[0].values[0], 0);
    EXPECT_EQ(m->queuedEvents[0].values[1], other);
    EXPECT_EQ(m->queuedEvents[0].values[2], 0);
}

}  // namespace
