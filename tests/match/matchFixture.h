// A match built without a window: its own temporary base, the built-in rule
// settings and controls, a fixed clock and rosters made in memory, a match
// screen's record beside each match for the tests that work the menus,
// panels and replay viewer, plus a look at the lines the match logged.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/controlsConfig.h"
#include "engine/gameSettings.h"
#include "engine/logger.h"
#include "franchise/simRosterFixture.h"
#include "match/overlays/matchScreenModel.h"
#include "match/rinkModel.h"
#include "support/tempBase.h"

namespace matchfixture {

class MatchTest : public testsupport::TempBase {
protected:
    MatchTest();
    ~MatchTest() override;

    void SetUp() override;
    void TearDown() override;

    // A configuration playing the two in-memory rosters.
    ExhibitionConfig Config() const;

    std::unique_ptr<RinkModel> Build(ExhibitionConfig c, RinkType type = RinkType::NorthAmerican,
                                     std::vector<rink::Replay> replays = {}, bool debug = false);

    // A form entry of grade 0 for every player: nobody arrives on a streak.
    static std::vector<SeasonFormEntry> Calm(const Roster& r);
    // The configuration with both sides calm.
    ExhibitionConfig CalmConfig() const;
    // Both sides run by the computer.
    static ExhibitionConfig Cpu(ExhibitionConfig c);
    // The calm configuration with the computer on both sides: a match that
    // plays itself.
    ExhibitionConfig CpuConfig() const;

    // Keeps every line the match's logger writes from now on.
    void Capture(RinkModel& m);

    // The screen's record beside a match built here (made with it; a replay
    // list given to Build is opened in it as a file).
    MatchScreenModel& ScreenOf(const RinkModel& m);
    // One tick as the match screen runs it: the hold of its record, the
    // tick, then the replay viewer by the same step.
    void TickAsScreen(RinkModel& m);

    // Lines logged by the match since the last Build that contain the text.
    int Logged(const std::string& text) const;

    norvik::ManualClock clock_;
    Roster home_;
    Roster away_;
    std::vector<std::string> captured_;
    std::map<const RinkModel*, std::unique_ptr<MatchScreenModel>> screens_;
    // The screen's step of the build the tests need: the heads-up skin and
    // colours into the match's record.
    struct ScreenSteps : rink::MatchAssetSteps {
        MatchScreenModel* screen = nullptr;
        const RinkModel* match = nullptr;
        norvik::Logger* log = nullptr;
        void ChooseHud() override;
    };
};

}  // namespace matchfixture
