// The goalies of a built match: the starters, their values on the nets the
// sides defend, goalie changes during play, and a person's change between
// periods that holds to the end with each goalie credited his own minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "matchFixture.h"
#include "matchPlay.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/overlays/pauseMenu.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkCelebration.h"
#include "match/rinkPeriods.h"
#include "match/goalieSaves.h"
#include "match/matchEvents.h"

namespace {

using matchfixture::MatchTest;

// Gives every rating the same value, so a goalie's mean equals that value and the tests can tell
// by hand which goalie is the stronger.
void SetGoalie(Goalie& g, int rating) {
    for (int i = 0; i < GoalieRatings::kCount; ++i) g.ratings[i] = rating;
}

// The stronger goalie sits in slot 0 at home and in slot 1 away, so a pick made on strength gives
// 0 and 1. A result that differs from this pair can only come from a request.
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
    // The first row asks for the weaker goalie on each side and must get him. In the last three
    // rows the requests name no slot, so the choice falls back to the stronger goalies, 0 and 1.
    const Case cases[] = {{1, 0, 1, 0}, {0, 1, 0, 1}, {2, 2, 0, 1}, {-1, -1, 0, 1}, {-7, 99, 0, 1}};
    for (const Case& c : cases) {
        ExhibitionConfig cfg = CalmConfig();
        cfg.homeStarter = c.homeRequest;
        cfg.awayStarter = c.awayRequest;
        const auto m = Build(cfg);
        EXPECT_EQ(m->goalies.homeStarterIndex, c.home) << c.homeRequest;
        EXPECT_EQ(m->goalies.awayStarterIndex, c.away) << c.awayRequest;
        EXPECT_EQ(rink::Starter(*m, true).id, home_.goalies[static_cast<std::size_t>(c.home)].id);
        // A request of -1 is the ordinary way to ask for nothing and stays silent; 2 and -7 are
        // logged once. The count has to start afresh with each build, since the row with -1
        // follows the row with 2 and expects none.
        const bool odd = c.homeRequest < -1 || c.homeRequest > 1;
        EXPECT_EQ(Logged("home starter request"), odd ? 1 : 0) << c.homeRequest;
    }
}

// The slot-0 goalie is 20 points better by his ratings, so the start goes to slot 1 only if the
// form line outweighs that gap.
TEST_F(MatchTest, ColdStarterGivesWayToTheBackup) {
    SetGoalie(home_.goalies[0], 80);
    SetGoalie(home_.goalies[1], 60);
    ExhibitionConfig cfg = CalmConfig();
    FormLine cold;
    cold.grade = -2;
    cold.plusMinus = -5;
    // The goalies stand at the end of the form list, so counting back from its size finds them
    // however many skaters come first. The list must already hold at least two entries here.
    cfg.homeForm[cfg.homeForm.size() - 2].form = cold;  // the slot-0 goalie
    const auto m = Build(cfg);
    EXPECT_EQ(m->goalies.homeStarterIndex, 1);
}

// One point of mean, 61 against 60, is enough to decide the start in a drill, even against an
// explicit request for slot 0.
TEST_F(MatchTest, PracticeStartsTheGoalieWithTheHigherMean) {
    SetGoalie(home_.goalies[0], 60);
    SetGoalie(home_.goalies[1], 61);
    ExhibitionConfig cfg = Config();
    cfg.drill = 9;
    cfg.homeStarter = 0;  // a drill does not take requests
    const auto m = Build(cfg);
    EXPECT_EQ(m->goalies.homeStarterIndex, 1);
    EXPECT_EQ(m->goalies.awayStarterIndex, 0);  // a tie goes to slot 0
}

// Two index orders meet here. The stamps in setup go by side, 0 for home and 1 for away, while the
// goalies in the world go by net, 0 for the top and 1 for the bottom. Ratings of 90 and 40 keep
// the two stamps apart, so a mix-up of the orders shows.
TEST_F(MatchTest, StarterValuesGoToTheNetTheSideDefends) {
    SetGoalie(home_.goalies[0], 90);
    SetGoalie(away_.goalies[0], 40);
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeStarter = 0;
    cfg.awayStarter = 0;
    const auto m = Build(cfg);
    // The expected values come from the same stamping function, with 0.14 as the reaction base of
    // a side that the computer does not run.
    const GoalieStamp home = GoalieStampFor(home_.goalies[0].ratings, 0.14f);
    const GoalieStamp away = GoalieStampFor(away_.goalies[0].ratings, 0.14f);
    EXPECT_FLOAT_EQ(m->setup.goalieStamps[0].reach, home.reach);
    EXPECT_FLOAT_EQ(m->setup.goalieStamps[1].speed, away.speed);
    // Home attacks the top net in the first period, so it defends the bottom one.
    EXPECT_FLOAT_EQ(m->world.skaters.goalies[1].reach, home.reach);
    EXPECT_FLOAT_EQ(m->world.skaters.goalies[0].reach, away.reach);
    EXPECT_FLOAT_EQ(m->world.skaters.goalies[0].outDepth, away.outDepth);
    // With the attack direction turned, home defends net 0. The stamps in setup stay where they
    // are by side; the assignment call has to hand them to the other nets, which is why it must
    // follow a change of ends.
    m->world.clock.homeAttackDir = AttackDir::Bottom;
    rink::UpdateGoalieAssignment(*m);
    EXPECT_FLOAT_EQ(m->world.skaters.goalies[0].reach, home.reach);
    EXPECT_FLOAT_EQ(m->world.skaters.goalies[1].speed, away.speed);
    EXPECT_FLOAT_EQ(m->world.skaters.goalies[1].reactionTime, away.reactionTime);
}

TEST_F(MatchTest, ComputerSideGoalieUsesTheDifficultyReactionBase) {
    // The difficulty is read from the shared settings, not from the config, and must be set before
    // Build, because the stamps checked below are already made when Build returns.
    GameSettings().difficulty = 2;
    SetGoalie(away_.goalies[0], 50);
    ExhibitionConfig cfg = CalmConfig();
    cfg.awayControl = "CPU";
    cfg.awayStarter = 0;
    cfg.homeStarter = 0;
    const auto m = Build(cfg);
    // The rating enters as a fraction. At 50 the computer's goalie gets 0.09 * (1.15 - 0.2) =
    // 0.0855; the home goalie, at 0.6, gets 0.14 * (1.15 - 0.24) = 0.1274. A higher rating
    // therefore means a shorter reaction time.
    EXPECT_FLOAT_EQ(m->setup.goalieStamps[1].reactionTime, 0.09f * (1.15f - 0.5f * 0.4f));
    EXPECT_FLOAT_EQ(m->setup.goalieStamps[0].reactionTime, 0.14f * (1.15f - 0.6f * 0.4f));
}

// Good form changes the ratings that are played with: Reflexes of 95 are stamped as 99. The
// request for slot 0 keeps the choice of starter out of the test.
TEST_F(MatchTest, HotGoalieIsStampedWithTheFormStep) {
    SetGoalie(home_.goalies[0], 95);
    FormLine hot;
    hot.grade = 3;
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeStarter = 0;
    cfg.homeForm[cfg.homeForm.size() - 2].form = hot;
    const auto m = Build(cfg);
    EXPECT_EQ(m->setup.goalieStamps[0].ratings.Reflexes, 99);
    // The star tier reads the unstepped ratings: mean 95 in the top league.
    EXPECT_EQ(m->setup.homeGoalieStarTier, 2);
}

TEST_F(MatchTest, GoalieChangeShowsTheBannerAndResetsGoalsAgainst) {
    home_.goalies[0].name = "Ann Able";
    home_.goalies[1].name = "Bea Backup";
    ExhibitionConfig cfg = Config();
    cfg.homeStarter = 0;
    const auto m = Build(cfg);
    // A count other than zero makes both outcomes visible: the change to the goalie already in net
    // must leave the 4 alone, and the real change must clear it.
    m->goalies.homeGoalsAgainst = 4;
    rink::PerformGoalieChange(*m, true, 0, rink::GoalieChangeReason::Unknown, "test");  // already in net
    EXPECT_TRUE(m->banners.goalieChangeText.empty());
    EXPECT_FLOAT_EQ(m->banners.goalieChangeSeconds, 0.0f);
    EXPECT_EQ(m->goalies.homeGoalsAgainst, 4);

    // A real change names the leaving goalie first, so his name has to be taken before the starter
    // index moves on to the backup.
    rink::PerformGoalieChange(*m, true, 1, rink::GoalieChangeReason::Unknown, "test");
    EXPECT_EQ(m->banners.goalieChangeText, "GOALIE CHANGE:  Ann Able  ->  INCOMING Bea Backup");
    EXPECT_FLOAT_EQ(m->banners.goalieChangeSeconds, 4.5f);
    EXPECT_EQ(m->goalies.homeStarterIndex, 1);
    EXPECT_EQ(m->goalies.homeGoalsAgainst, 0);
    // Home defends the bottom net, index 1, so that net must carry home's stamp again as soon as
    // the change is made, without waiting for a faceoff.
    EXPECT_FLOAT_EQ(m->world.skaters.goalies[1].reach, m->setup.goalieStamps[0].reach);
    EXPECT_TRUE(m->lan.queuedEvents.empty());  // offline: nothing goes to a peer

    // A slot the roster does not have is refused with a log line, and the goalie in net stays.
    rink::PerformGoalieChange(*m, true, 5, rink::GoalieChangeReason::Unknown, "test");
    EXPECT_EQ(m->goalies.homeStarterIndex, 1);
    EXPECT_EQ(Logged("no goalie slot 5"), 1);
}

// With the debug flag every change of goalie logs the rule that made it; a
// match without it logs none.
TEST_F(MatchTest, DebugMatchLogsWhyEachGoalieChanges) {
    home_.goalies[0].name = "Ann Able";
    home_.goalies[1].name = "Bea Backup";
    // Both passes go through the same changes, and the assertions on the starter hold with or
    // without the flag. Only the log may differ, so logging cannot steer the match.
    for (const bool debug : {false, true}) {
        ExhibitionConfig cfg = CpuConfig();
        cfg.homeStarter = 0;
        const auto m = Build(cfg, RinkType::NorthAmerican, {}, debug);
        // The third goal in a period is the one that pulls the goalie, and the change happens
        // inside this call, before any faceoff.
        for (int goal = 0; goal < 3; ++goal) rink::NoteGoalAgainst(*m, true);
        ASSERT_EQ(m->goalies.homeStarterIndex, 1);
        // The line reads 0-0 although three goals were noted, because noting a goal counts against
        // the goalie and does not touch the score on the clock.
        EXPECT_EQ(Logged("GOALIE CHANGE home Ann Able -> Bea Backup at period 1, 0-0: goal 3 against him this period"),
                  debug ? 1 : 0);
        // Index 0 is the home side and the value is the slot wanted. The request waits in this
        // field until the faceoff carries it out.
        m->goalies.pendingGoalieSlot[0] = 0;
        rink::Faceoff(*m, Stoppage::Opening, m->centerX, m->centerY, AttackDir::Top);
        ASSERT_EQ(m->goalies.homeStarterIndex, 0);
        EXPECT_EQ(Logged("the player asked for a change at the whistle"), debug ? 1 : 0);
    }
}

TEST_F(MatchTest, GoalieChangeOnAHostQueuesItsEvent) {
    const auto m = Build(Config());
    // Setting the role on a finished match lets it queue events as a host does, without the
    // network start that Build makes for a config with that role.
    m->lan.netRole = NetRole::Host;
    // The away starter is not fixed by the config, so the test takes whichever slot he is not in;
    // asking for his own slot would change nothing and queue nothing.
    const int other = 1 - m->goalies.awayStarterIndex;
    rink::PerformGoalieChange(*m, false, other, rink::GoalieChangeReason::Unknown, "test");
    // A change with an unknown reason queues one event only. Its values are the side, with 0 for
    // away, then the new slot, then a zero.
    ASSERT_EQ(m->lan.queuedEvents.size(), 1u);
    EXPECT_EQ(m->lan.queuedEvents[0].kind, rink::MatchEvent::GoalieChange);
    EXPECT_EQ(m->lan.queuedEvents[0].values[0], 0);
    EXPECT_EQ(m->lan.queuedEvents[0].values[1], other);
    EXPECT_EQ(m->lan.queuedEvents[0].values[2], 0);
}

// The banner of every change says why the goalie leaves, on the host as on
// its joiners: hurt, the goals against him, or the person's choice.
TEST_F(MatchTest, EveryGoalieChangeSaysWhyOnTheHostAndItsJoiner) {
    home_.goalies[0].name = "Ann Able";
    home_.goalies[1].name = "Bea Backup";
    struct Case {
        const char* what;
        // Each row makes its change by the route the game uses, not by naming a reason directly,
        // so the reason has to come from the rule that acted.
        void (*change)(RinkModel&);
        const char* reason;
        std::int32_t code;
        std::int32_t goals;
    };
    // The codes run from 1 to 3 for injury, goals against and the person's choice. Only the goals
    // row carries a count, the 3 that also appears in its text.
    const Case cases[] = {
        {"hurt",
         [](RinkModel& m) {
             rink::BeginGoalieSubstitution(m, true);
             rink::FinishGoalieSubstitution(m);
         },
         "REASON: INJURY", 1, 0},
        {"goals against",
         [](RinkModel& m) {
             for (int goal = 0; goal < 3; ++goal) rink::NoteGoalAgainst(m, true);
         },
         "REASON: 3 GOALS AGAINST THIS PERIOD", 2, 3},
        {"the person's choice",
         [](RinkModel& m) {
             m.goalies.pendingGoalieSlot[0] = 1;
             rink::Faceoff(m, Stoppage::Opening, m.centerX, m.centerY, AttackDir::Top);
         },
         "REASON: COACH'S DECISION", 3, 0}};
    for (const Case& c : cases) {
        ExhibitionConfig cfg = CpuConfig();
        cfg.homeStarter = 0;
        const auto host = Build(cfg);
        host->lan.netRole = NetRole::Host;
        c.change(*host);
        ASSERT_EQ(host->goalies.homeStarterIndex, 1) << c.what;
        EXPECT_EQ(host->banners.goalieChangeText, "GOALIE CHANGE:  Ann Able  ->  INCOMING Bea Backup") << c.what;
        EXPECT_EQ(host->banners.goalieChangeReason, c.reason) << c.what;

        // The change, then its reason, as the joiner receives them.
        std::vector<rink::NetEvent> sent;
        // Only the two kinds that describe a goalie change are kept, in the order they were
        // queued, so other events that a route may add do not disturb the count.
        for (const rink::NetEvent& e : host->lan.queuedEvents)
            if (e.kind == rink::MatchEvent::GoalieChange || e.kind == rink::MatchEvent::GoalieChangeReason)
                sent.push_back(e);
        // The lines below index both entries, so the test has to stop here if one is absent.
        ASSERT_EQ(sent.size(), 2u) << c.what;
        EXPECT_EQ(sent[0].kind, rink::MatchEvent::GoalieChange) << c.what;
        EXPECT_EQ(sent[0].values[2], 0) << c.what << ": a joiner of an earlier build still takes the change";
        EXPECT_EQ(sent[1].kind, rink::MatchEvent::GoalieChangeReason) << c.what;
        EXPECT_EQ(sent[1].values[0], 1) << c.what;
        // The reason event holds the side, the code and the goal count. It is separate from the
        // change, whose own third value stays 0.
        EXPECT_EQ(sent[1].values[1], c.code) << c.what;
        EXPECT_EQ(sent[1].values[2], c.goals) << c.what;

        // The joiner is built from the same config, so a slot number in an event means the same
        // goalie on both machines. The events are then applied in the order sent, the change first
        // and its reason after it.
        const auto joiner = Build(cfg);
        joiner->lan.netRole = NetRole::Client;
        for (const rink::NetEvent& e : sent)
            EXPECT_TRUE(rink::ApplyMatchEvent(*joiner, static_cast<std::uint8_t>(e.kind),
                                              std::span<const std::int32_t>(e.values, 3)))
                << c.what;
        EXPECT_EQ(joiner->goalies.homeStarterIndex, 1) << c.what;
        EXPECT_EQ(joiner->banners.goalieChangeText, host->banners.goalieChangeText) << c.what;
        EXPECT_EQ(joiner->banners.goalieChangeReason, c.reason) << c.what;
    }
}

TEST_F(MatchTest, AGoalieChangeReasonOutsideItsRangeIsDropped) {
    const auto m = Build(Config());
    m->lan.netRole = NetRole::Client;
    // Each row breaks one value: code 0 and code 4 lie on either side of the valid 1 to 3, side 2
    // is neither home nor away, and goal counts of -1 and 100 are out of range.
    for (const std::array<std::int32_t, 3> v :
         {std::array<std::int32_t, 3>{1, 0, 0}, {1, 4, 0}, {2, 1, 0}, {1, 2, -1}, {1, 2, 100}})
        EXPECT_FALSE(rink::ApplyMatchEvent(*m, static_cast<std::uint8_t>(rink::MatchEvent::GoalieChangeReason), v))
            << v[0] << " " << v[1] << " " << v[2];
    // A refused event must leave no trace, so the banner has no reason to show.
    EXPECT_TRUE(m->banners.goalieChangeReason.empty());
}

class GoalieChanges : public matchplay::PlayTest {
protected:
    // One frame of the game as a person at the keyboard sees it: a goal's
    // celebration ends on his key once it has run.
    void Play(RinkModel& m) {
        Frame(m, 17);  // the frames of a 60 Hz screen: many small steps
        // The timer is checked first because the key ends a celebration only after it has run.
        // Doing this in every frame keeps the long loops below moving after a goal.
        if (m.celebration.celebrating && m.celebration.celebrationTimer <= 0.0f) rink::EndGoalCelebration(m);
    }
    // Looks a goalie up by side and id together. One without a line in the statistics reads as
    // zero minutes, the same as one who is listed but has not played.
    static float MinutesOf(const RinkModel& m, bool side, std::int32_t id) {
        for (const GoalieStatLine& line : m.world.stats.goalies)
            if (line.home == side && line.id == id) return line.minutes;
        return 0.0f;
    }
    // Adds up the time of all the goalies of one side, so the sum does not depend on who was in
    // net or how often they changed.
    static float SideMinutes(const RinkModel& m, bool side) {
        float sum = 0.0f;
        for (const GoalieStatLine& line : m.world.stats.goalies)
            if (line.home == side) sum += line.minutes;
        return sum;
    }
};

TEST_F(GoalieChanges, AChangeBetweenPeriodsHoldsToTheEndWithEachGoaliesOwnMinutes) {
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeControl = "Keyboard";
    cfg.awayControl = kControlCpu;
    // The row seats a local player on device 0 on the home side, which is the side whose goalie is
    // changed from the menu.
    cfg.slots = {PlayerSlot{0, true, -2, 1, -1}};
    auto m = Match(cfg);
    // Without injuries: a goalie hurt in a collision is replaced too, and
    // only the menu's change is looked at here.
    m->world.clock.rules.injuries = false;
    DropPuck(*m);
    // The limit on frames keeps a match that never reaches the break from hanging the run. At 17
    // ms a frame, 60000 frames are 1020 seconds of play.
    for (int i = 0; i < 60000 && !m->world.clock.inIntermission; ++i) Play(*m);
    ASSERT_TRUE(m->world.clock.inIntermission);
    ASSERT_EQ(m->world.clock.period, 1);
    const int first = m->goalies.homeStarterIndex;
    // The id is taken now because Starter follows the current index and will return the other
    // goalie after the change.
    const std::int32_t firstId = rink::Starter(*m, true).id;

    // CHANGE GOALIE on the intermission menu, then RESUME.
    const std::vector<rink::PauseItem> items = rink::PauseItems(*m);
    // The row is searched for by its item, so the test does not depend on where the menu places
    // it.
    const auto row = std::find(items.begin(), items.end(), rink::PauseItem::ChangeGoalie);
    ASSERT_NE(row, items.end());
    FrameButtons confirm;
    confirm.confirm = true;
    ScreenOf(*m).pauseMenuCursor = static_cast<std::int32_t>(row - items.begin());
    // The first confirm changes the goalie and leaves the match in the break. Row 0 is then
    // confirmed to resume, and that starts the second period.
    rink::ApplyPauseKeys(ScreenOf(*m), *m, confirm);
    ScreenOf(*m).pauseMenuCursor = 0;
    rink::ApplyPauseKeys(ScreenOf(*m), *m, confirm);
    ASSERT_EQ(m->world.clock.period, 2);
    EXPECT_EQ(m->goalies.homeStarterIndex, 1 - first);
    EXPECT_NE(m->banners.goalieChangeText.find("INCOMING " + rink::Starter(*m, true).name), std::string::npos);
    const std::int32_t secondId = rink::Starter(*m, true).id;

    int frames = 0;
    for (; frames < 300000 && !m->postGame.on; ++frames) {
        Play(*m);
        if (m->world.clock.inIntermission) rink::StartNextPeriod(*m);
        // Checked in every frame, so if the first goalie comes back the message gives the period
        // and the clock at that moment.
        ASSERT_EQ(m->goalies.homeStarterIndex, 1 - first)
            << "period " << m->world.clock.period << " at " << m->world.clock.seconds;
    }
    ASSERT_TRUE(m->postGame.on);
    // A period is twenty minutes to the last tenth, the one the clock never
    // shows: the panel's whole seconds read 20:00, not 19:59.
    EXPECT_EQ(static_cast<std::int64_t>(60.0f * MinutesOf(*m, true, firstId)), 1200);
    // Both sides play by the same clock, so the away total is the length of the match. Less the
    // first period it is the second goalie's share, whatever the overtime: 65 minutes in all would
    // leave him 45.
    EXPECT_NEAR(MinutesOf(*m, true, secondId), SideMinutes(*m, false) - 20.0f, 0.001f);
    // Three periods of 1200 seconds make 3600, and overtime can only add to that.
    EXPECT_GE(static_cast<std::int64_t>(60.0f * SideMinutes(*m, false)), 3600);
}

}  // namespace
