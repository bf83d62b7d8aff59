// Playtest tally lines and the game-over summary on standard error.
#include "match/overlays/playtestTally.h"

#include <cstdint>
#include <cstdio>

#include "match/rinkModel.h"

namespace rink {

namespace {

// Takes 64 bits so that plain counters and sums already widened go through the same conversion
// without narrowing.
std::string N(std::int64_t v) { return std::to_string(v); }

// Big hits are a share of the side's hits: 12 hits with 3 big ones read "12 BIG 3 25%".
std::string HitsSide(const SideTally& s) {
    return N(s.hits) + " BIG " + N(s.bigHits) + " " + N(TallyPercent(s.hits, s.bigHits)) + "%";
}

}  // namespace

// The whole comes first and the part second. Adding half of a before the division does the
// rounding: 2 of 3 is (200 + 1) / 3 = 67, and 1 of 8 is (100 + 4) / 8 = 13.
std::int32_t TallyPercent(std::int32_t a, std::int32_t b) {
    // Also keeps zero out of the divisor, so a side without hits or passes reads 0%.
    if (a <= 0) return 0;
    // Widened: counters near the int limit must not overflow the product.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(b) * 100 + a / 2) / a);
}

std::string HitsLine(const PlaytestTally& t) {
    // FIGHTS stands once for both sides and is read from the home tally. "BIG AT 163" is fixed
    // text that no counter changes.
    return "HITS H " + HitsSide(t.home) + "   A " + HitsSide(t.away) + "  BIG AT 163  FIGHTS " + N(t.home.fights);
}

std::string PassesSide(const SideTally& s) {
    return N(s.passes) + " OK " + N(s.passesOk) + " " + N(TallyPercent(s.passes, s.passesOk)) + "% INT " +
           N(s.intercepted) + " BOB " + N(s.bobbles);
}

std::string PassesLine(const PlaytestTally& t) { return "PASS H " + PassesSide(t.home) + "   A " + PassesSide(t.away); }

std::string PassCausesSide(const char* label, const SideTally& s) {
    // STOLEN is not counted but derived: 5 interceptions with 3 in the lane leave 2. This relies
    // on lane interceptions being included in the intercepted count; near picks stay outside the
    // subtraction.
    return std::string(label) + " LANE " + N(s.laneIntercepts) + " STOLEN " +
           N(static_cast<std::int64_t>(s.intercepted) - s.laneIntercepts) + " NEAR " + N(s.nearPicks);
}

std::string PassCausesLine(const PlaytestTally& t) {
    return "PICKED " + PassCausesSide("H", t.home) + "   " + PassCausesSide("A", t.away);
}

std::string InjuriesSide(const SideTally& s) {
    // Widened at the first term, so the whole sum runs in 64 bits. Counts of 2, 1 and 0 read "3
    // (P2 G1 S0)".
    const std::int64_t total = static_cast<std::int64_t>(s.injuriesPeriod) + s.injuriesGame + s.injuriesSeason;
    return N(total) + " (P" + N(s.injuriesPeriod) + " G" + N(s.injuriesGame) + " S" + N(s.injuriesSeason) + ")";
}

std::string InjuriesLine(const PlaytestTally& t) {
    return "INJURIES H " + InjuriesSide(t.home) + "   A " + InjuriesSide(t.away);
}

std::string FoulsLine(int fouls, int calls, int offsides, bool penaltiesOn, bool offsideOn) {
    std::string line = "FOULS " + N(fouls) + "   CALLED " + N(calls) + "   OFFSIDE " + N(offsides);
    // The share of fouls that were called, left out when there were none: 4 calls on 10 fouls add
    // "(40%)".
    if (fouls > 0) line += "   (" + N(TallyPercent(fouls, calls)) + "%)";
    if (!penaltiesOn) line += "   (PENALTIES OFF)";
    if (!offsideOn) line += "   (OFFSIDE OFF)";
    return line;
}

std::string TurnoversLine(int homeTake, int homeGive, int awayTake, int awayGive) {
    return "TURNOVERS H TAKE " + N(homeTake) + " GIVE " + N(homeGive) + "   A TAKE " + N(awayTake) + " GIVE " + N(awayGive);
}

}  // namespace rink

namespace rink {

std::string PlaytestSummary(const RinkModel& match) {
    // FoulsLine takes int, so a sum of both sides too large for it stops at INT32_MAX instead of
    // wrapping.
    auto sum = [](std::int32_t a, std::int32_t b) {
        const std::int64_t s = static_cast<std::int64_t>(a) + b;
        return static_cast<int>(s > INT32_MAX ? INT32_MAX : s);
    };
    int humans[2] = {0, 0};
    for (const PlayerSlot& s : match.control.slots)
        if (s.active != 0) ++humans[s.home ? 0 : 1];
    // Index 0 is home and 1 away. Entries 5 and 6 are handed on as takeaways and giveaways, so
    // this depends on the order inside the tally array.
    const auto& home = match.world.stats.teamTallies[0];
    const auto& away = match.world.stats.teamTallies[1];
    // The array order is the printed order. The SIDES pairs read calls/fouls, while the FOULS line
    // names fouls first.
    const std::string lines[8] = {
        rink::FoulsLine(sum(match.world.officiating.homeFouls, match.world.officiating.awayFouls),
                        sum(match.world.officiating.homeCalls, match.world.officiating.awayCalls),
                        sum(match.world.officiating.homeOffsides, match.world.officiating.awayOffsides),
                        match.world.clock.rules.penalties, match.world.clock.rules.offside),
        "SEATS H HUMAN " + std::to_string(humans[0]) + "   A HUMAN " + std::to_string(humans[1]),
        "SIDES HOME " + std::to_string(match.world.officiating.homeCalls) + "/" +
            std::to_string(match.world.officiating.homeFouls) + "    AWAY " +
            std::to_string(match.world.officiating.awayCalls) + "/" +
            std::to_string(match.world.officiating.awayFouls) + "    SCRUM " +
            std::to_string(match.world.officiating.homeScrumMinors) + "/" +
            std::to_string(match.world.officiating.awayScrumMinors) + "    GOALIE " +
            std::to_string(sum(match.playtestTally.home.goalieContacts, match.playtestTally.away.goalieContacts)),
        rink::HitsLine(match.playtestTally),
        rink::TurnoversLine(home[5], home[6], away[5], away[6]),
        rink::PassesLine(match.playtestTally),
        rink::PassCausesLine(match.playtestTally),
        rink::InjuriesLine(match.playtestTally),
    };
    std::string text;
    for (const std::string& line : lines) text += "\nPLAYTEST " + line;
    return text + "\n";
}

void WritePlaytestSummary(RinkModel& match) {
    if (!match.setup.debug || match.setup.practiceDrill != 0 || match.pause.screenHold.replayShown) return;
    const std::string text = PlaytestSummary(match);
    // Written by length and not as a format string, because the lines contain percent signs.
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace rink
