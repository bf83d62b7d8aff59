// The windowless match set-up of the match tests, compiled once.
#include "match/matchFixture.h"

#include <utility>

#include "match/overlays/hudChoice.h"
#include "match/replay/replayViewer.h"

namespace matchfixture {

// Sets up the globals a match reads, builds the match and keeps a screen record for it in a map
// keyed by the match's address. Configurations and the active clock point into the fixture itself,
// so both are good only while the fixture lives. Build must come before the log searches, as it
// empties the kept lines and hooks up the logger.
MatchTest::MatchTest() = default;
MatchTest::~MatchTest() = default;

void MatchTest::SetUp() {
    TempBase::SetUp();
    // Settings and controls are shared by the whole process, so they are reset here and again in
    // TearDown to keep one test's changes from the next.
    GameSettings() = RuleSettings{};
    ControlsConfig() = ControlsRemap{};
    clock_.nowMicros = 5'000'000;  // 5 s after start-up
    norvik::SetActiveClock(&clock_);
    home_ = simfixture::FullRoster("carolina", 1);
    away_ = simfixture::FullRoster("florida", 1000);
}

void MatchTest::TearDown() {
    // Taken away before the fixture and its clock member are destroyed, so the engine is not left
    // with a dangling pointer.
    norvik::SetActiveClock(nullptr);
    GameSettings() = RuleSettings{};
    ControlsConfig() = ControlsRemap{};
    TempBase::TearDown();
}

ExhibitionConfig MatchTest::Config() const {
    ExhibitionConfig c;
    // Stores addresses, not copies: the rosters must outlive the configuration.
    c.suppliedHomeRoster = &home_;
    c.suppliedAwayRoster = &away_;
    return c;
}

std::unique_ptr<RinkModel> MatchTest::Build(ExhibitionConfig c, RinkType type, std::vector<rink::Replay> replays,
                                            bool debug) {
    captured_.clear();
    auto m = std::make_unique<RinkModel>(1920, 1080, debug);
    // Hooked up before the model's own Build call, so the lines written while building are kept
    // too.
    Capture(*m);
    // Read before the list is moved from further down.
    const bool file = !replays.empty();
    // Replaces the record outright, since a new match may get the address of one already
    // destroyed.
    screens_[m.get()] = std::make_unique<MatchScreenModel>();
    ScreenSteps steps;
    steps.screen = &ScreenOf(*m);
    steps.match = m.get();
    steps.log = &m->logger;
    m->Build(std::move(c), type, file, &steps);
    if (file) rink::OpenReplayFile(ScreenOf(*m), std::move(replays));
    return m;
}

void MatchTest::ScreenSteps::ChooseHud() {
    rink::ChooseHud(*screen, match->world.clock.rules, match->setup.config, *log);
}

MatchScreenModel& MatchTest::ScreenOf(const RinkModel& m) {
    std::unique_ptr<MatchScreenModel>& screen = screens_[&m];
    // Indexing the map inserts a null entry for an unknown match, which is filled here.
    if (screen == nullptr) screen = std::make_unique<MatchScreenModel>();
    return *screen;
}

void MatchTest::TickAsScreen(RinkModel& m) {
    MatchScreenModel& screen = ScreenOf(m);
    m.pause.screenHold = screen.Hold();
    m.Tick();
    if (screen.replayViewerMode != 0) rink::AdvanceReplayViewer(screen, m.tick.lastStep);
}

std::vector<SeasonFormEntry> MatchTest::Calm(const Roster& r) {
    std::vector<SeasonFormEntry> out;
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(r, i);
        out.push_back(SeasonFormEntry{p.jersey, p.name, FormLine{}});
    }
    for (const Goalie& g : r.goalies) out.push_back(SeasonFormEntry{g.jersey, g.name, FormLine{}});
    return out;
}

ExhibitionConfig MatchTest::CalmConfig() const {
    ExhibitionConfig c = Config();
    c.homeForm = Calm(home_);
    c.awayForm = Calm(away_);
    return c;
}

ExhibitionConfig MatchTest::Cpu(ExhibitionConfig c) {
    c.homeControl = kControlCpu;
    c.awayControl = kControlCpu;
    return c;
}

ExhibitionConfig MatchTest::CpuConfig() const { return Cpu(CalmConfig()); }

void MatchTest::Capture(RinkModel& m) {
    // The callback holds this fixture's address, so the match must not log after the fixture is
    // gone.
    m.Log().SetLogCallback([this](const norvik::LogEntry& e) { captured_.push_back(e.message); });
}

int MatchTest::Logged(const std::string& text) const {
    int n = 0;
    // Counts lines, not occurrences: a line with the text twice adds one.
    for (const std::string& line : captured_)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace matchfixture
