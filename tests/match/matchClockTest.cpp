// The period rule over the clock record: when the game is decided, how a
// period ends, and the ends each side attacks.
#include <gtest/gtest.h>

#include "match/matchClock.h"

namespace {

TEST(MatchClock, PeriodEndDecidesTheGameOnlyFromTheLastRegulationPeriod) {
    struct Case {
        std::int32_t period;
        std::int32_t home;
        std::int32_t away;
        bool oneOvertimeOnly;
        bool decided;
    };
    const Case cases[] = {
        {1, 3, 0, true, false},  // a lead after the first decides nothing
        {2, 0, 1, true, false},
        {3, 2, 1, true, true},
        {3, 2, 2, true, false},  // level after regulation: overtime
        {4, 2, 2, true, true},   // the one overtime ends level
        {4, 2, 2, false, false}, // overtime goes on until someone scores
        {5, 3, 2, false, true},
    };
    for (const Case& c : cases) {
        rink::MatchClock clock;
        clock.period = c.period;
        clock.homeScore = c.home;
        clock.awayScore = c.away;
        clock.oneOvertimeOnly = c.oneOvertimeOnly;
        EXPECT_EQ(rink::PeriodDecided(clock), c.decided) << c.period << " " << c.home << "-" << c.away;
        clock.seconds = 0.4f;
        EXPECT_EQ(rink::EndPeriod(clock), !c.decided);
        EXPECT_EQ(clock.gameOver, c.decided);
        EXPECT_EQ(clock.period, c.decided ? c.period : c.period + 1);
        EXPECT_FLOAT_EQ(clock.seconds, c.decided ? 0.0f : clock.periodLength);
    }
}

TEST(MatchClock, NoPeriodEndsOnceTheGameIsOver) {
    rink::MatchClock clock;
    clock.period = 2;
    clock.seconds = 12.0f;
    clock.gameOver = true;
    EXPECT_FALSE(rink::EndPeriod(clock));
    EXPECT_EQ(clock.period, 2);
    EXPECT_FLOAT_EQ(clock.seconds, 12.0f);
}

TEST(MatchClock, SidesChangeEndsEveryPeriod) {
    rink::MatchClock clock;
    for (std::int32_t period = 1; period <= 5; ++period) {
        clock.period = period;
        rink::SetEndsForPeriod(clock);
        const AttackDir home = period % 2 != 0 ? AttackDir::Top : AttackDir::Bottom;
        EXPECT_EQ(clock.homeAttackDir, home) << period;
        EXPECT_NE(clock.awayAttackDir, clock.homeAttackDir) << period;
    }
}

}  // namespace
