// The banners under the scoreboard: each ends with what it announced (a
// delayed offside with the live play it waits in, a call's lines with the
// faceoff after it, a goalie change with its time), and none outlives the
// period, neither into the break and the next period nor past the final.
#include <gtest/gtest.h>

#include <vector>

#include "match/officiating/offsideIcing.h"
#include "match/officiating/penalties.h"
#include "match/overlays/statusBanners.h"
#include "match/playFixture.h"
#include "match/rinkCelebration.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkPeriods.h"

namespace {

using rink::StatusBannerKind;

std::vector<StatusBannerKind> KindsOf(const RinkModel& m) {
    std::vector<StatusBannerKind> kinds;
    for (const rink::StatusBanner& b : rink::StatusBannersOf(m)) kinds.push_back(b.kind);
    return kinds;
}

bool Shows(const RinkModel& m, StatusBannerKind kind) {
    for (const StatusBannerKind k : KindsOf(m))
        if (k == kind) return true;
    return false;
}

class StatusBanners : public playfixture::PlayTest {
protected:
    // Home attacks the top net; its left wing waits in the zone when the
    // loose puck crosses the blue line: a delayed offside.
    std::unique_ptr<RinkModel> DelayedOffside() {
        auto m = Match();
        m->world.clock.homeAttackDir = AttackDir::Top;
        m->world.clock.awayAttackDir = AttackDir::Bottom;
        for (int i = 0; i < 5; ++i) m->world.skaters.home[i].pos = {80.0f + 20.0f * static_cast<float>(i), 350.0f};
        m->world.puck.pos = {m->centerX, 300.0f};
        rink::UpdateOffside(*m);
        m->world.skaters.home[0].pos.y = 200.0f;
        m->world.puck.pos.y = 270.0f;
        rink::UpdateOffside(*m);
        EXPECT_EQ(m->world.officiating.delayedOffside, 0);
        return m;
    }
    // The match's own frames, 50 ms each.
    void Run(RinkModel& m, float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            clock_.Advance(50'000);
            m.Tick();
        }
    }
    // The home side changes goalie: its banner and reason go up.
    static void ChangeHomeGoalie(RinkModel& m) {
        rink::PerformGoalieChange(m, true, 1 - m.goalies.homeStarterIndex, rink::GoalieChangeReason::Choice, "a test", 0);
        ASSERT_GT(m.banners.goalieChangeSeconds, 0.0f);
    }
};

TEST_F(StatusBanners, ADelayedOffsideComesDownWhenItsPlayStops) {
    struct Case {
        const char* what;
        void (*stop)(RinkModel&);
        std::vector<StatusBannerKind> after;
    };
    const Case cases[] = {
        {"the offenders take the puck: offside",
         [](RinkModel& m) {
             m.world.skaters.home[2].pos = {m.centerX, 260.0f};
             Carry(m, true, 2);
             rink::UpdateOffside(m);
         },
         {}},
        {"a whistle for a penalty: its line alone",
         [](RinkModel& m) { rink::BookMinorPenalty(m, false, 3, Infraction::Hooking, 120.0f, false, true, -1); },
         {StatusBannerKind::Penalty}},
        {"a goal",
         [](RinkModel& m) {
             rink::NoteCarrier(m, false, 1);
             ++m.world.clock.awayScore;
             rink::BeginGoalCelebration(m, false, rink::Starter(m, true).id, rink::Starter(m, false).id);
         },
         {}},
    };
    for (const Case& c : cases) {
        auto m = DelayedOffside();
        ASSERT_EQ(KindsOf(*m), std::vector<StatusBannerKind>{StatusBannerKind::DelayedOffside}) << c.what;
        c.stop(*m);
        EXPECT_EQ(KindsOf(*m), c.after) << c.what;
    }
}

TEST_F(StatusBanners, ACallsLinesEndWithItsFaceoffAndAGoalieChangeWithItsTime) {
    auto m = Match();
    rink::BookMinorPenalty(*m, false, 3, Infraction::Hooking, 120.0f, false, true, -1);
    ASSERT_TRUE(Shows(*m, StatusBannerKind::Penalty));
    for (int i = 0; i < 200 && m->world.officiating.boxWalkPhase != BoxWalkPhase::None; ++i) Run(*m, 0.05f);
    ASSERT_GT(m->world.clock.faceoffTimer, 0.0f);  // the faceoff that follows the call
    EXPECT_FALSE(Shows(*m, StatusBannerKind::Penalty));

    ChangeHomeGoalie(*m);
    EXPECT_TRUE(Shows(*m, StatusBannerKind::GoalieChange));
    Run(*m, 6.0f);
    EXPECT_FALSE(Shows(*m, StatusBannerKind::GoalieChange));
}

TEST_F(StatusBanners, NoBannerOutlivesThePeriod) {
    for (const bool last : {false, true}) {
        auto m = DelayedOffside();
        ChangeHomeGoalie(*m);
        m->banners.flashTexts = {"PENALTY - LD J. DOE - HOOKING"};
        m->world.clock.period = last ? m->world.clock.regulationPeriods : 1;
        m->world.clock.homeScore = 1;  // a lead: the last period ends the game
        m->world.clock.seconds = 1.02f;
        ASSERT_EQ(KindsOf(*m).size(), 4u) << last;  // offside, the line, the change and its reason
        Run(*m, 0.05f);
        ASSERT_TRUE(last ? m->postGame.on : m->world.clock.skatingOff) << last;
        // The call still waits where the period left it; nothing says so.
        EXPECT_EQ(m->world.officiating.delayedOffside, 0) << last;
        EXPECT_TRUE(KindsOf(*m).empty()) << last;
        // Through the skate-off and the break, or the winners' scene.
        Run(*m, 6.0f);
        EXPECT_TRUE(KindsOf(*m).empty()) << last;
        if (last) continue;
        ASSERT_TRUE(m->world.clock.inIntermission);
        rink::StartNextPeriod(*m);
        EXPECT_TRUE(KindsOf(*m).empty());
        for (int i = 0; i < 40 && m->world.clock.faceoffTimer > 0.0f; ++i) Run(*m, 0.05f);
        EXPECT_FALSE(Shows(*m, StatusBannerKind::GoalieChange));
    }
}

}  // namespace
