// Goals: scorer and assistants from the carrier history, the statistics and
// plus-minus of a goal, the power-play release, hats, the crowd and the
// organ, the automatic goalie change of a computer-run side, and the arena
// sting's gate.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "matchPlay.h"
#include "match/art/celebrationHats.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkCelebration.h"
#include "match/rinkLifecycle.h"

namespace {

using matchplay::PlayTest;
using matchplay::StateForRoll;

// One touch of the puck for the history: side is true for the home team, and index is the skater's
// place in that side's lineup.
struct Carrier {
    bool side;
    int index;
};

TEST_F(PlayTest, ScorerAndAssistantsComeFromTheCarrierHistory) {
    struct Case {
        const char* what;
        std::vector<Carrier> carriers;  // in the order they took the puck
        // Expected lineup indices, with -1 where nobody should be credited.
        int scorer;
        int first;
        int second;
    };
    const std::vector<Case> cases = {
        {"C, B, A", {{true, 2}, {true, 1}, {true, 0}}, 0, 1, 2},
        {"A, B, A", {{true, 0}, {true, 1}, {true, 0}}, 0, 1, -1},
        {"A, X of the other side, A", {{true, 0}, {false, 3}, {true, 0}}, 0, -1, -1},
        {"A twice is one carrier", {{true, 4}, {true, 0}, {true, 0}}, 0, 4, -1},
        {"the other side last", {{true, 0}, {false, 2}}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        // A fresh match for each case keeps one case's carriers and goal out of the next, which is
        // why exactly one goal event is expected below.
        auto m = Match(Cpu(CalmConfig()));
        for (const Carrier& k : c.carriers) rink::NoteCarrier(*m, k.side, k.index);
        // The goal is the home side's in each case. In the last one an away skater carried last,
        // so nobody is credited, although home skater 0 had the puck before him.
        rink::BeginGoalCelebration(*m, true, rink::Starter(*m, true).id, rink::Starter(*m, false).id);
        EXPECT_EQ(m->celebration.scorerIndex, c.scorer) << c.what;
        EXPECT_EQ(m->celebration.assistIndex[0], c.first) << c.what;
        EXPECT_EQ(m->celebration.assistIndex[1], c.second) << c.what;
        // An assertion that stops the test, because the next line would otherwise read an element
        // that isn't there.
        ASSERT_EQ(m->world.stats.goals.size(), 1u);
        const GoalEvent& g = m->world.stats.goals[0];
        EXPECT_EQ(g.scorer, rink::PlayerName(*m, true, c.scorer)) << c.what;
        EXPECT_EQ(g.assist1, rink::PlayerName(*m, true, c.first)) << c.what;
        EXPECT_EQ(g.assist2, rink::PlayerName(*m, true, c.second)) << c.what;
        EXPECT_EQ(g.scorer.empty(), c.scorer < 0) << c.what;
        // The ordinary length: this is the scorer's first goal, so neither the longer celebration
        // nor the hats apply.
        EXPECT_FLOAT_EQ(m->celebration.celebrationTimer, 5.0f) << c.what;
        EXPECT_TRUE(m->celebration.hats.empty()) << c.what;
        // Even strength: everybody on the ice gets his plus or minus.
        for (int i = 0; i < 5; ++i) {
            // Plus-minus depends on who is on the ice and not on the credit, so it is expected
            // even in the case without a scorer.
            EXPECT_EQ(m->world.stats.player(true, m->world.skaters.home[i].playerId, "").plusMinus, 1) << c.what << i;
            EXPECT_EQ(m->world.stats.player(false, m->world.skaters.away[i].playerId, "").plusMinus, -1) << c.what << i;
        }
    }
}

TEST_F(PlayTest, AHatTrickIsCelebratedLongerWithHatsOfItsOwnDraws) {
    auto m = Match(Cpu(CalmConfig()));
    // Two goals are put on his line beforehand, so the one celebrated below is his third.
    m->world.stats.player(true, m->world.skaters.home[2].playerId, "").goals = 2;
    rink::NoteCarrier(*m, true, 2);
    // Saved before the goal, since a single draw from the match's generator for the hats would
    // alter the random course of the play that follows.
    const std::uint32_t rng = m->world.rng;
    rink::BeginGoalCelebration(*m, true, rink::Starter(*m, true).id, rink::Starter(*m, false).id);
    EXPECT_FLOAT_EQ(m->celebration.celebrationTimer, 8.0f);
    EXPECT_EQ(m->celebration.hats.size(), 9u);
    EXPECT_EQ(m->world.rng, rng) << "the hats leave the match's generator alone";

    struct Case {
        int goals;
        std::size_t hats;
    };
    // Three hats a goal from the third goal on, and no more than 60: 7 goals give 21, 20 give
    // exactly 60, and 25 would give 75 but are cut to 60. Two goals give none.
    for (const Case& c : {Case{2, 0}, Case{3, 9}, Case{7, 21}, Case{20, 60}, Case{25, 60}}) {
        const auto hats = rink::ThrowHats(1, c.goals, 500.0f, 400.0f, 1920.0f);
        EXPECT_EQ(hats.size(), c.hats) << c.goals;
        for (const game::Hat& h : hats) {
            EXPECT_LT(h.vy, 0.0f) << "thrown upward";
            // The hats spread at most 12.25% of the width to either side: with 1920 that is 235.2,
            // so x stays between 264.8 and 735.2.
            EXPECT_LE(std::fabs(h.x - 500.0f), 1920.0f * 0.1225f + 1e-3f);
            EXPECT_LE(std::fabs(h.tilt), 6.0f);
        }
    }
    // Equal arguments must give equal hats, as the throw has no other source of chance.
    EXPECT_EQ(rink::ThrowHats(2, 3, 0, 0, 100).front().x, rink::ThrowHats(2, 3, 0, 0, 100).front().x);
}

TEST_F(PlayTest, APowerPlayGoalEndsTheShortestMinorAndGivesNoPlusMinus) {
    auto m = Match(Cpu(CalmConfig()));
    // The shorter penalty is put second on purpose: releasing simply the first entry would free
    // skater 3 and fail the check below.
    m->world.officiating.homeBox.entries = {{3, 80.0f, false, false}, {0, 30.0f, false, false}};
    rink::NoteCarrier(*m, false, 1);
    rink::BeginGoalCelebration(*m, false, rink::Starter(*m, true).id, rink::Starter(*m, false).id);
    EXPECT_TRUE(m->celebration.powerPlayGoal);
    ASSERT_EQ(m->world.officiating.homeBox.entries.size(), 1u);
    EXPECT_EQ(m->world.officiating.homeBox.entries[0].skater, 3);
    EXPECT_EQ(m->world.skaters.home[0].pos, m->world.skaters.home[0].anchor) << "freed onto his lineup spot";
    const PlayerStatLine& scorer = m->world.stats.player(false, m->world.skaters.away[1].playerId, "");
    EXPECT_EQ(scorer.goals, 1);
    EXPECT_EQ(scorer.powerPlayGoals, 1);
    EXPECT_EQ(scorer.powerPlayPoints, 1);
    EXPECT_EQ(scorer.plusMinus, 0);
    EXPECT_TRUE(m->world.stats.goals[0].powerPlay);
    // Clearing the timer and calling the end directly stands in for running the celebration out
    // frame by frame.
    m->celebration.celebrationTimer = 0.0f;
    rink::EndGoalCelebration(*m);
    EXPECT_FALSE(m->celebration.stingPending) << "the faceoff played the organ";
    EXPECT_FLOAT_EQ(m->world.clock.faceoffTimer, 0.7f);
}

TEST_F(PlayTest, HomeAndAwayGoalsSoundAndEndDifferently) {
    for (bool home : {true, false}) {
        auto m = Match(Cpu(CalmConfig()));
        DropPuck(*m);
        // Counted after the opening draw, so that only the organ of the faceoff following the goal
        // makes a difference.
        const int organs = sink_.Count(rink::kSfxOrgan);
        rink::NoteCarrier(*m, home, 1);
        rink::BeginGoalCelebration(*m, home, rink::Starter(*m, true).id, rink::Starter(*m, false).id);
        EXPECT_EQ(sink_.loop, rink::kSfxCrowd);
        EXPECT_EQ(sink_.loopTimes, -1);
        EXPECT_FLOAT_EQ(sink_.gain, home ? 1.0f : 0.4f);
        EXPECT_FLOAT_EQ(m->crowd.goalCheerTimer, home ? 10.0f : 0.0f);
        m->celebration.celebrationTimer = 0.0f;
        rink::EndGoalCelebration(*m);
        // No frame runs between the goal and its end, so the home cheer still has its 10 seconds
        // and the crowd loop goes on; -1 means that nothing loops.
        EXPECT_EQ(sink_.loop, home ? rink::kSfxCrowd : -1) << "an away goal's crowd stops with it";
        EXPECT_EQ(sink_.Count(rink::kSfxOrgan), organs + (home ? 1 : 0));
        EXPECT_EQ(m->world.puck.pos, m->centerDot.pos);
    }
}

TEST_F(PlayTest, ASuddenDeathGoalIsNotFollowedByAFaceoff) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    m->world.clock.period = 4;
    m->world.clock.awayScore = 1;
    m->world.clock.gameOver = true;
    rink::NoteCarrier(*m, false, 1);
    rink::BeginGoalCelebration(*m, false, rink::Starter(*m, true).id, rink::Starter(*m, false).id);
    rink::EndGoalCelebration(*m);
    EXPECT_FALSE(m->celebration.celebrating);
    // At or below zero rather than equal to it: either means that no countdown is running.
    EXPECT_LE(m->world.clock.faceoffTimer, 0.0f) << "no countdown for another draw";
}

TEST_F(PlayTest, AComputerSideChangesGoalieAtTheThirdGoalAndNotBackAtTheFourth) {
    auto m = Match(Cpu(CalmConfig()));
    ASSERT_EQ(m->goalies.homeStarterIndex, 0);
    rink::NoteGoalAgainst(*m, true);
    rink::NoteGoalAgainst(*m, true);
    EXPECT_EQ(m->goalies.homeStarterIndex, 0);
    rink::NoteGoalAgainst(*m, true);
    EXPECT_EQ(m->goalies.homeStarterIndex, 1);
    // The count starts again with the new goalie, so the fourth goal is only his first and doesn't
    // bring the starter back.
    EXPECT_EQ(m->goalies.homeGoalsAgainst, 0);
    rink::NoteGoalAgainst(*m, true);
    EXPECT_EQ(m->goalies.homeStarterIndex, 1);
    EXPECT_EQ(m->goalies.homeGoalsAgainst, 1);
}

TEST_F(PlayTest, TheStarterStaysInWhenNobodyFitCanReplaceHim) {
    struct Case {
        const char* what;
        bool human;
        bool noBackup;
        bool backupHurt;
    };
    const Case cases[] = {
        {"a human side never changes by itself", true, false, false},
        {"no goalie in the other slot", false, true, false},
        {"the backup is on the injured list", false, false, true},
    };
    for (const Case& c : cases) {
        ExhibitionConfig cfg = Cpu(CalmConfig());
        if (c.human) cfg.homeControl = kControlHuman;
        // A copy for each case, so that emptying the backup's slot leaves the fixture's roster
        // whole for the next one. The config holds its address, so it has to outlive the building
        // of the match.
        Roster home = home_;
        if (c.noBackup) home.goalies[1] = Goalie{};
        cfg.suppliedHomeRoster = &home;
        auto m = Match(cfg);
        ASSERT_EQ(m->goalies.homeStarterIndex, 0) << c.what;
        // The injured list goes by the goalie's id, not by his slot in the roster.
        if (c.backupHurt) m->world.officiating.homeInjured.push_back({m->setup.homeRoster.goalies[1].id, 2, -1});
        for (int i = 0; i < 4; ++i) rink::NoteGoalAgainst(*m, true);
        EXPECT_EQ(m->goalies.homeStarterIndex, 0) << c.what;
        // Without a change the count isn't reset: it runs past the third goal to 4.
        EXPECT_EQ(m->goalies.homeGoalsAgainst, 4) << c.what;
    }
}

TEST_F(PlayTest, TheArenaStingDrawsOnlyWhenItMayPlayAndItsGateIgnoresTheMixer) {
    struct Case {
        const char* what;
        bool pending;
        float running;
        std::uint32_t roll;  // in ten-thousandths; only the hundredths count
        bool draws;
        bool starts;
    };
    const Case cases[] = {
        {"the organ is pending", true, 0.0f, 1000, false, false},
        {"a sting is running", false, 3.0f, 1000, false, false},
        {"a roll of 39", false, 0.0f, 3999, true, true},
        {"a roll of 40", false, 0.0f, 4000, true, false},
    };
    for (const Case& c : cases) {
        for (bool silent : {false, true}) {
            auto m = Match(Cpu(CalmConfig()));
            rink::SilentSoundSink quiet;
            if (silent) m->SetSoundSink(&quiet);
            m->celebration.stingPending = c.pending;
            m->celebration.stingTimer = c.running;
            // (rng >> 8) mod 100 is the roll in hundredths.
            m->world.rng = StateForRoll(c.roll / 100u);
            // Read after the state is set, so a difference later can only come from a draw. The
            // roll is divided down to whole hundredths: 3999 gives 39, the last that starts the
            // sting, and 4000 gives 40, the first that doesn't.
            const std::uint32_t before = m->world.rng;
            const int starts = sink_.stingStarts;
            rink::maybePlayArenaSting(*m);
            EXPECT_EQ(m->world.rng != before, c.draws) << c.what;
            // The timer starts with the silent sink too, so the match runs the same whether or not
            // anything is heard.
            EXPECT_FLOAT_EQ(m->celebration.stingTimer, c.starts ? 7.0f : c.running) << c.what << " silent " << silent;
            // With the silent sink attached the fixture's sink hears nothing, so its count says
            // something only in the other run.
            if (!silent) {
                EXPECT_EQ(sink_.stingStarts, starts + (c.starts ? 1 : 0)) << c.what;
            }
        }
    }
}

TEST_F(PlayTest, TheStingEndsAfterSevenSeconds) {
    auto m = Match(Cpu(CalmConfig()));
    DropPuck(*m);
    m->celebration.stingTimer = 7.0f;
    // 139 frames of 50 ms make 6.95 seconds, just short of the end. Three more make 7.10, which
    // leaves room for rounding in the summed steps.
    for (int i = 0; i < 139; ++i) Frame(*m, 50);
    EXPECT_EQ(sink_.stingEnds, 0);
    for (int i = 0; i < 3; ++i) Frame(*m, 50);
    // Exactly one end, although frames go on after the timer has run out.
    EXPECT_EQ(sink_.stingEnds, 1);
    EXPECT_FLOAT_EQ(m->celebration.stingTimer, 0.0f);
}

}  // namespace
