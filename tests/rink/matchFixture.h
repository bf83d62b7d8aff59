// A match built without a window: its own temporary base, the built-in rule
// settings and controls, a fixed clock and rosters made in memory, plus a look at the
// lines the match logged.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/controlsConfig.h"
#include "engine/gameSettings.h"
#include "engine/logger.h"
#include "franchise/simRosterFixture.h"
#include "rink/rinkModel.h"
#include "support/tempBase.h"

namespace matchfixture {

class MatchTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        GameSettings() = RuleSettings{};
        ControlsConfig() = ControlsRemap{};
        clock_.nowMicros = 5'000'000;  // 5 s after start-up
        norvik::SetActiveClock(&clock_);
        home_ = simfixture::FullRoster("carolina", 1);
        away_ = simfixture::FullRoster("florida", 1000);
    }
    void TearDown() override {
        norvik::SetActiveClock(nullptr);
        GameSettings() = RuleSettings{};
        ControlsConfig() = ControlsRemap{};
        TempBase::TearDown();
    }

    // A configuration playing the two in-memory rosters.
    ExhibitionConfig Config() const {
        ExhibitionConfig c;
        c.suppliedHomeRoster = &home_;
        c.suppliedAwayRoster = &away_;
        return c;
    }

    std::unique_ptr<RinkModel> Build(ExhibitionConfig c, RinkType type = RinkType::NorthAmerican,
                                     std::vector<rink::Replay> replays = {}, bool debug = false) {
        captured_.clear();
        auto m = std::make_unique<RinkModel>(1920, 1080, debug);
        Capture(*m);
        m->Build(std::move(c), type, std::move(replays));
        return m;
    }

    // A form entry of grade 0 for every player: nobody arrives on a streak.
    static std::vector<SeasonFormEntry> Calm(const Roster& r) {
        std::vector<SeasonFormEntry> out;
        for (int i = 0; i < kRosterSkaters; ++i) {
            const Player& p = SkaterAtPlace(r, i);
            out.push_back(SeasonFormEntry{p.jersey, p.name, FormLine{}});
        }
        for (const Goalie& g : r.goalies) out.push_back(SeasonFormEntry{g.jersey, g.name, FormLine{}});
        return out;
    }
    // The configuration with both sides calm.
    ExhibitionConfig CalmConfig() const {
        ExhibitionConfig c = Config();
        c.homeForm = Calm(home_);
        c.awayForm = Calm(away_);
        return c;
    }
    // Both sides run by the computer.
    static ExhibitionConfig Cpu(ExhibitionConfig c) {
        c.homeControl = kControlCpu;
        c.awayControl = kControlCpu;
        return c;
    }
    // The calm configuration with the computer on both sides: a match that
    // plays itself.
    ExhibitionConfig CpuConfig() const { return Cpu(CalmConfig()); }

    // Keeps every line the match's logger writes from now on.
    void Capture(RinkModel& m) {
        m.Log().SetLogCallback([this](const norvik::LogEntry& e) { captured_.push_back(e.message); });
    }

    // Lines logged by the match since the last Build that contain the text.
    int Logged(const std::string& text) const {
        int n = 0;
        for (const std::string& line : captured_)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    norvik::ManualClock clock_;
    Roster home_;
    Roster away_;
    std::vector<std::string> captured_;
};

}  // namespace matchfixture
