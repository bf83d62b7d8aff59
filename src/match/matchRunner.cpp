// The headless match: the frame loop of the screen stack with a manual clock
// and no input devices.
#include "match/matchRunner.h"

#include <utility>

#include "engine/gameSettings.h"
#include "league/leagueRules.h"
#include "match/replay/matchDigest.h"
#include "match/plays/playMath.h"
#include "match/rinkModel.h"
#include "match/rinkLifecycle.h"
#include "match/rinkPeriods.h"
#include "match/rinkUpdate.h"
#include "match/seatPlay.h"
#include "match/slotTable.h"
#include "match/overlays/pauseMenu.h"

namespace rink {

MatchRunner::MatchRunner(ExhibitionConfig config, RunnerOptions options) : options_(std::move(options)) {
    // Step indexes this pattern and takes a remainder by its size, so an empty one would divide by
    // zero.
    if (options_.stepMicros.empty()) options_.stepMicros = RunnerOptions{}.stepMicros;
    clock_.nowMicros = options_.clockStartMs * 1000u;
    previousClock_ = &norvik::ActiveClock();
    // In place before the build, so anything reading the active clock there gets the manual start
    // time.
    norvik::SetActiveClock(&clock_);
    // The result lands in the runner's record; a caller's own is filled at the end.
    config.result = &run_.result;
    model_ = std::make_unique<RinkModel>(options_.width, options_.height, options_.debug);
    model_->Build(std::move(config), options_.rinkType, {});
    model_->EnterMatch();
    rink::CloseIntro(*model_);
}

MatchRunner::~MatchRunner() {
    model_->ExitMatch();
    // The model must go while the manual clock is still active; left to member destruction, it
    // would outlive the restoring of the old clock.
    model_.reset();
    norvik::SetActiveClock(previousClock_);
}

bool MatchRunner::Step() {
    if (done_) return false;
    // Stopping here leaves finished false, which is how a caller tells a cut-off match from a
    // completed one.
    if (run_.ticks >= options_.maxTicks) {
        done_ = true;
        return false;
    }
    // The default pattern adds up to 50,000 microseconds over three frames, exactly 60 a second
    // with no drift from rounding.
    clock_.Advance(options_.stepMicros[nextStep_]);
    nextStep_ = (nextStep_ + 1) % options_.stepMicros.size();
    // What input handling would do this frame with no key pressed, or with
    // a person who moves the match on.
    if (options_.personKeys) rink::ApplyAttendedRules(*model_);
    else rink::ApplyUnattendedRules(*model_);
    // Checked after the rules, which may just have opened the menu; the clock has moved, but this
    // frame is neither ticked nor counted.
    if (model_->pause.gameOverMenuOpen) {
        run_.finished = true;
        done_ = true;
        return false;
    }
    if (options_.personKeys) PlayPerson();
    model_->Tick();
    run_.simSeconds += static_cast<double>(model_->tick.lastStep);
    ++run_.ticks;
    return true;
}

void MatchRunner::PlayPerson() {
    const SeatKeys keys = rink::WithEdges(options_.personKeys(clock_.nowMicros / 1000u), personHeld_);
    // Remembered before any return below, so the next frame's edges are taken against this frame's
    // keys, even through a stoppage.
    personHeld_ = keys;
    RinkModel& m = *model_;
    // The screen's routing: keys reach the skater only in play.
    if (m.intro.introOpen || m.goalies.goalieSubTimer > 0.0f || m.celebration.celebrating ||
        m.world.clock.gameOver || m.postGame.on || rink::PauseMenuTakesInput(m) || m.world.clock.inIntermission ||
        m.control.slots.empty())
        return;
    if (rink::InStoppage(m.world)) {
        rink::ApplyPendingLocks(m.control);
        // Directions set before the whistle would otherwise stay set through the stoppage.
        for (rink::SlotState& st : m.control.slotStates) st.up = st.left = st.down = st.right = false;
        return;
    }
    rink::PlaySeatKeys(m, 0, keys);
}

MatchRun MatchRunner::Run() {
    while (Step()) {
    }
    // Filled in even when the tick limit cut the match short.
    run_.digest = MatchDigest(model_->world);
    run_.box = BoxScoreOf(*model_);
    return run_;
}

MatchRun RunMatch(ExhibitionConfig config, const RunnerOptions& options) {
    // Read before the move, and before the runner points config.result at its own record.
    MatchResult* callerResult = config.result;
    MatchRunner runner(std::move(config), options);
    MatchRun run = runner.Run();
    if (callerResult != nullptr) *callerResult = run.result;
    return run;
}

ExhibitionConfig ComputerMatch(const std::string& home, const std::string& away) {
    ExhibitionConfig config;
    config.homeId = home;
    config.awayId = away;
    config.homeControl = kControlCpu;
    config.awayControl = kControlCpu;
    config.league = LeagueForTeam(home);
    return config;
}

ExhibitionConfig PersonMatch(const std::string& home, const std::string& away, bool personHome) {
    ExhibitionConfig config = ComputerMatch(home, away);
    (personHome ? config.homeControl : config.awayControl) = "Keyboard";
    config.userIsHome = personHome;
    config.slots.push_back(PlayerSlot{0, personHome, GameSettings().autoSwitch ? -1 : -2, 1, -1});
    return config;
}

SeatKeys RandomPersonKeys(std::uint64_t clockStart, std::uint64_t nowMs) {
    // Started at 1000 and asked at 1250, this gives 250 / 120 = window 2. The reading must not be
    // before the start, since the unsigned difference would wrap.
    const std::uint64_t window = (nowMs - clockStart) / 120u;
    const std::uint32_t seed = play::LowBias32(static_cast<std::uint32_t>(clockStart) ^ 0x5EA7u);
    // The same start and window give the same key, so runs repeat; neighbouring windows may draw
    // one key twice, which then stays held.
    const std::uint32_t pick = play::LowBias32(seed ^ static_cast<std::uint32_t>(window * 0x9E3779B9u)) % 10u;
    SeatKeys k;
    bool* const keys[10] = {&k.up,   &k.down,  &k.left,    &k.right,    &k.pass,
                            &k.shoot, &k.burst, &k.utility, &k.linePrev, &k.lineNext};
    *keys[pick] = true;
    return k;
}

}  // namespace rink
