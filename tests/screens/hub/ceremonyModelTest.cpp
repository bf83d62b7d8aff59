// The ceremony's clocks without a window: step durations with their 600 ms
// floor, the time budget, the fade-in before the steps, the last step
// holding until its time is over, and odd scripts.
#include <gtest/gtest.h>

#include <limits>

#include "history/ceremonyScripts.h"
#include "history/seasonAwards.h"
#include "screens/hub/ceremonyModel.h"

namespace {

ui::CeremonyStep Step(int seconds) {
    ui::CeremonyStep s;
    s.heading = "STEP";
    s.seconds = seconds;
    return s;
}

// The defaults matter to the expected times: a budget of 0 sets no limit, and the fade adds 400 ms
// before the first step's clock starts.
ui::CeremonyScript Script(std::vector<int> seconds, int budget = 0, int fade = 400) {
    ui::CeremonyScript script;
    for (int s : seconds) script.steps.push_back(Step(s));
    script.budgetSeconds = budget;
    script.fadeInMs = fade;
    return script;
}

// Advances in frames of `frameMs` until the model is over; the elapsed time.
int64_t RunToTheEnd(CeremonyModel& model, int64_t frameMs) {
    // The result is a multiple of frameMs and includes the frame that ended the model, so it may
    // pass the exact end by less than one frame. The cap stops a model that never ends from
    // hanging the test, but only if frameMs is above 0.
    int64_t elapsed = 0;
    while (!model.Over() && elapsed < 10'000'000) {
        model.Advance(frameMs);
        elapsed += frameMs;
    }
    return elapsed;
}

}  // namespace

TEST(CeremonyModel, StepsLastTheirSecondsButAtLeast600Ms) {
    struct Case {
        int seconds;
        int64_t ms;
    };
    // The largest int shows that the product is formed in 64 bits; in 32 bits 2147483647 x 1000
    // would overflow.
    const Case cases[] = {{0, 600}, {2, 2000}, {1, 1000}, {-5, 600}, {std::numeric_limits<int32_t>::max(),
                                                                      int64_t{2147483647} * 1000}};
    for (const Case& c : cases) EXPECT_EQ(ceremony::StepDurationMs(Step(c.seconds)), c.ms) << c.seconds;
}

TEST(CeremonyModel, TheBudgetPlaysTheLongestLeadingRunThatFits) {
    struct Case {
        std::vector<int> seconds;
        int budget;
        int played;
    };
    // Steps are added from the front until one no longer fits. Four of 3 s fill a budget of 12
    // exactly and still count. With {2, 9, 1} and 10, the sum reaches 11 at the second step, so
    // the run ends there although the 1 s step would fit.
    const Case cases[] = {
        {{}, 20, 0},
        {{2, 2, 2}, 0, 3},
        {{2, 2, 2}, -1, 3},
        {{3, 3, 3, 3, 3, 3}, 12, 4},
        {{2, 2, 2, 2, 2, 2, 2, 2, 3}, 20, 9},  // the full championship: 19 s
        {{30, 1}, 10, 1},                      // the first step always
        {{0, 0}, 1, 1},                        // 0 s counts 600 ms: two do not fit in one second
        {{2, 9, 1}, 10, 1},                    // a run, not a pick of the steps that fit
    };
    for (const Case& c : cases) EXPECT_EQ(ceremony::PlayedStepCount(Script(c.seconds, c.budget)), c.played);
}

TEST(CeremonyModel, AnEmptyScriptIsOverAtTheFirstTick) {
    CeremonyModel model(Script({}));
    EXPECT_FALSE(model.Over());
    EXPECT_EQ(model.shown(), nullptr);
    EXPECT_EQ(model.shownStep(), -1);
    // A tick of no length must not end even an empty script; the first positive tick does, without
    // waiting for the 400 ms fade.
    model.Advance(0);
    EXPECT_FALSE(model.Over());
    model.Advance(16);
    EXPECT_TRUE(model.Over());
}

TEST(CeremonyModel, AZeroSecondStepIsShownFor600MsAfterTheFade) {
    CeremonyModel model(Script({0}));
    // The fade uses up the whole tick, so the step's clock is still at 0 and its 600 ms are
    // counted from here.
    model.Advance(400);
    EXPECT_EQ(model.FadeAlpha(), 255);
    EXPECT_EQ(model.stepElapsed(), 0);
    model.Advance(599);
    EXPECT_FALSE(model.Over());
    model.Advance(1);
    EXPECT_TRUE(model.Over());
    EXPECT_TRUE(model.finished());
    model.Advance(5000);
    EXPECT_EQ(model.stepElapsed(), 600);  // never beyond the duration
}

TEST(CeremonyModel, SixInducteesCloseAt12400MsAndNotBefore) {
    // The end is due at 400 + 4 x 3000 = 12400 ms. Frames of 16 hit it exactly, frames of 17 close
    // at 730 x 17 = 12410, and a single frame of 13000 crosses everything at once.
    for (int64_t frame : {16, 17, 1, 250, 13000}) {
        CeremonyModel model(Script({3, 3, 3, 3, 3, 3}, 12));
        const int64_t closedAt = RunToTheEnd(model, frame);
        EXPECT_GE(closedAt, 12400) << frame;
        EXPECT_LT(closedAt, 12400 + frame) << frame;
        // Index 3 is the fourth step, the last one the 12 s budget admits; the final two are not
        // reached.
        EXPECT_EQ(model.shownStep(), 3) << frame;
    }
}

TEST(CeremonyModel, LargeTicksCrossStepsAndTheFadeInOneGo) {
    CeremonyModel model(Script({2, 2, 3}));
    model.Advance(100);
    // The exact value is 63.75, and the fraction is dropped.
    EXPECT_EQ(model.FadeAlpha(), 63);  // 100 x 255 / 400
    EXPECT_EQ(model.stepIndex(), 0);
    // The tick is spent in order: 300 ms finish the fade, 2000 the first step, and 1500 go into
    // the second. Time left over must carry on, or slow frames would lengthen the ceremony.
    model.Advance(300 + 2000 + 1500);
    EXPECT_EQ(model.stepIndex(), 1);
    EXPECT_EQ(model.stepElapsed(), 1500);
    EXPECT_EQ(model.FadeAlpha(), 255);
    model.Advance(-50);  // a clock going back changes nothing
    EXPECT_EQ(model.stepElapsed(), 1500);
    // 500 ms finish the second step and 2999 leave the third 1 ms short, so the next tick tests
    // the exact end.
    model.Advance(500 + 2999);
    EXPECT_EQ(model.stepIndex(), 2);
    EXPECT_FALSE(model.Over());
    model.Advance(1);
    EXPECT_TRUE(model.Over());
}

TEST(CeremonyModel, TheShownStepNeverPassesTheLastPlayedStep) {
    // Two steps would need 10 s of a budget of 6, so one is played. The long tick would cover all
    // three steps, yet the index must stay on the played one.
    CeremonyModel model(Script({5, 5, 5}, 6));
    ASSERT_EQ(model.playedSteps(), 1);
    model.Advance(100000);
    EXPECT_EQ(model.shownStep(), 0);
    EXPECT_TRUE(model.Over());
}

TEST(CeremonyModel, WithoutAFadeTheStageIsOpaqueAtOnce) {
    // Fades of 0 and below are taken as no fade, so alpha needs no division by them and the 1 s
    // step ends at 1000 ms sharp.
    for (int fade : {0, -30}) {
        CeremonyModel model(Script({1}, 0, fade));
        EXPECT_EQ(model.FadeAlpha(), 255) << fade;
        model.Advance(1000);
        EXPECT_TRUE(model.Over()) << fade;
    }
    CeremonyModel faded(Script({1}));
    EXPECT_EQ(faded.FadeAlpha(), 0);
    // Elapsed time x 255 passes the 32-bit range here, so the alpha needs a wider product. The
    // fade ends exactly with this tick, which leaves the step its full second.
    CeremonyModel huge(Script({1}, 0, std::numeric_limits<int32_t>::max()));
    huge.Advance(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(huge.FadeAlpha(), 255);
    EXPECT_FALSE(huge.Over());
}

TEST(CeremonyModel, AFullChampionshipEndsOnTheChampionsName) {
    // The regular-season champion, all six judged awards, the card and the
    // champion: the last step shown names the club that won.
    ceremonyScripts::SeasonHonours honours;
    honours.regularSeasonChampion = awards::AwardWinner{};
    honours.regularSeasonChampion.id = awards::AwardId::RegularSeasonChampion;
    honours.regularSeasonChampion.awarded = true;
    honours.regularSeasonChampion.clubId = "boston";
    honours.clubName = "Boston";
    for (const awards::AwardId id : ceremonyScripts::kCeremonyJudgedAwards) {
        ceremonyScripts::JudgedAward award;
        award.winner.id = id;
        award.winner.awarded = true;
        award.winner.winnerName = "Winner";
        award.winner.clubId = "boston";
        honours.awards.push_back(award);
    }
    CeremonyModel model(ceremonyScripts::BuildChampionshipScript(awards::LeagueChampion("vegas"), "Vegas", false,
                                                                  honours));
    std::string lastHeading;
    // The heading is noted after every tick, so the last value is what the viewer saw last. The
    // limit of 60 s ends the loop if the model does not, and the check of Over() then fails.
    for (int64_t elapsed = 0; !model.Over() && elapsed < 60'000; elapsed += 16) {
        model.Advance(16);
        if (model.shown() != nullptr) lastHeading = model.shown()->heading;
    }
    EXPECT_TRUE(model.Over());
    EXPECT_EQ(lastHeading, "Vegas");
    // shown() must still give the final step once the model is over, since the screen goes on
    // drawing until it closes. The two ASSERTs stop the test before a null pointer or an empty
    // list is read.
    ASSERT_NE(model.shown(), nullptr);
    ASSERT_FALSE(model.shown()->lines.empty());
    EXPECT_EQ(model.shown()->lines.front(), "LEAGUE CHAMPIONS");
}
