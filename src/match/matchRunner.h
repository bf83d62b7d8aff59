// Playing a whole match headless at a fixed step: the match built from its
// configuration without a window, the pregame board closed, a manual clock
// advanced by a fixed frame pattern, and the tick run until the game-over
// menu would open. Nobody presses a key: what the match does by itself then
// (a computer-run celebration ending, the automatic intermission, the
// game-over menu opening) is all that moves it on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "match/exhibitionConfig.h"
#include "match/lanMatch.h"
#include "match/matchResult.h"
#include "match/rinkGeometry.h"

class RinkModel;

namespace rink {

struct RunnerOptions {
    // Microseconds the clock moves before each frame, repeated in turn: the
    // main loop's 60 frames a second. An empty pattern takes this default.
    std::vector<std::uint32_t> stepMicros{16666, 16667, 16667};
    std::uint64_t clockStartMs = 0;  // the clock's reading when the match is built
    RinkType rinkType = RinkType::NorthAmerican;
    int width = 1280;  // the screen the camera and hats would use
    int height = 720;
    bool debug = false;
    // A match that cannot end without a key (a human side) or without a goal
    // (playoff overtime while skaters coast) stops here: about five hours of
    // frames.
    std::uint64_t maxTicks = 1'080'000;
    // A person in slot row 0: the keys he holds at the clock's reading in
    // milliseconds, asked once a frame and played as his device's would be.
    // Between plays he moves the match on as soon as it may. Empty: nobody
    // is at the keys.
    std::function<SeatKeys(std::uint64_t nowMs)> personKeys;
};

struct MatchRun {
    MatchResult result;  // what a screen would get back: empty for a club meeting itself
    MatchResult box;     // the score and box score as the run ended, whoever the clubs
    std::uint64_t digest = 0;
    double simSeconds = 0.0;  // the sum of every tick's step
    std::uint64_t ticks = 0;
    bool finished = false;  // the game-over menu would have opened
};

class MatchRunner {
public:
    // Installs its clock as the active one for its lifetime, then builds the
    // match, enters it and closes the pregame board.
    explicit MatchRunner(ExhibitionConfig config, RunnerOptions options = {});
    // Leaves the match (harmless after an explicit leave) and restores the
    // clock that was active before.
    ~MatchRunner();
    MatchRunner(const MatchRunner&) = delete;
    MatchRunner& operator=(const MatchRunner&) = delete;

    // One frame; false once the menu would open or the tick limit is reached.
    bool Step();
    // Frames until then; the result, digest and figures.
    MatchRun Run();

    RinkModel& Model() { return *model_; }
    const MatchRun& Progress() const { return run_; }

private:
    RunnerOptions options_;
    norvik::ManualClock clock_;
    norvik::Clock* previousClock_ = nullptr;
    std::unique_ptr<RinkModel> model_;
    MatchRun run_;
    std::size_t nextStep_ = 0;
    bool done_ = false;
    SeatKeys personHeld_;

    void PlayPerson();
};

// One match from start to finish.
MatchRun RunMatch(ExhibitionConfig config, const RunnerOptions& options = {});

// The match the headless runs play: the computer on both sides of two clubs
// with their rosters from the league database (generated without one), in
// the home club's league.
ExhibitionConfig ComputerMatch(const std::string& home, const std::string& away);

// The same match with a person at the keyboard on one side, seated as the
// exhibition set-up seats him (the keyboard in the side's first slot,
// following the puck or keeping his man as the auto-switch setting says).
ExhibitionConfig PersonMatch(const std::string& home, const std::string& away, bool personHome);

// The keys of a person who mashes them: one of the ten controls (four
// directions and the six actions) held for each 120 ms from the clock
// start, drawn from a seed of that start. Times in milliseconds.
SeatKeys RandomPersonKeys(std::uint64_t clockStart, std::uint64_t nowMs);

}  // namespace rink
