// Entering and leaving the match, closing the pregame board, and the names
// the rest of the match labels players with.
#include "match/rinkLifecycle.h"

#include "match/rinkModel.h"

#include <algorithm>

#include "franchise/season/streaks.h"
#include "match/officiating/penaltyBox.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/lanHost.h"

namespace {

// How many crowd roars a hottest-player streak grade is worth.
int CrowdBurstsForGrade(int grade) {
    switch (grade) {
    case -3: return 1;
    case 2: return 1;
    case 3: return 2;
    default: return 0;
    }
}

// The streak grade of a side's hottest player: his own form entry when it is
// hot, else the grade stored with the hottest form line.
int HottestGrade(const RosterStreaks& streaks) {
    const FormLine* own = streaks.hotPlayerId >= 0 ? FormOf(streaks, streaks.hotPlayerId) : nullptr;
    return own != nullptr && own->grade > 0 ? own->grade : streaks.hotForm.grade;
}

bool OnStreak(const TeamStreakFacts& facts) { return facts.winStreak > 2 || facts.lossStreak > 2; }

}  // namespace

void RinkModel::EnterMatch() {
    // Drills and the replay viewer open without a board, so the organ plays
    // at the opening faceoff; otherwise it plays when the board is closed.
    if (!intro.introOpen) celebration.stingPending = true;
    rink::Faceoff(*this, Stoppage::Opening, centerX, centerY, AttackDir::Top);
}

void RinkModel::ExitMatch() {
    rink::NetStop(lan);
    Sound().StopAnnouncer();
    crowd.goalCheerTimer = 0.0f;
    Sound().HaltLoopChannel();
}

namespace rink {

void CloseIntro(RinkModel& match) {
    if (!match.intro.introOpen) return;
    match.intro.introOpen = false;
    match.Sound().PlaySfx(rink::kSfxChant, 1);
    match.Sound().PlaySfx(rink::kSfxOrgan, 1);
    if (OnStreak(match.setup.config.homeStreak) || OnStreak(match.setup.config.awayStreak))
        match.Sound().PlaySfx(rink::kSfxCrowd, 1);
    const int bursts = std::max(CrowdBurstsForGrade(HottestGrade(match.setup.homeStreaks)),
                                CrowdBurstsForGrade(HottestGrade(match.setup.awayStreaks)));
    if (bursts >= 1) {
        match.Sound().SetLoopGain(1.0f);
        match.Sound().PlayOnLoopChannel(rink::kSfxCrowd, bursts);
    }
}

std::string PlayerName(const RinkModel& match, bool side, int index) {
    if (index < 0 || index > 4) return {};
    const std::int32_t id = SkatersOf(match.world, side)[index].playerId;
    const Player* p = rink::FindRosterPlayerById(match.setup, side, id);
    return p != nullptr ? p->name : std::string();
}

std::string GoalieName(const RinkModel& match, bool side) {
    const std::int32_t slot = side ? match.goalies.homeStarterIndex : match.goalies.awayStarterIndex;
    if (slot != 0 && slot != 1) return {};
    return RosterOf(match.setup, side).goalies[static_cast<std::size_t>(slot)].name;
}

std::string ReplayShooterName(const RinkModel& match, bool side) {
    if (!match.world.puck.lastCarrierKnown || match.world.puck.lastCarrierSide != side) return {};
    return PlayerName(match, side, match.world.puck.lastCarrierIndex);
}

}  // namespace rink

namespace rink {

PlayerStatLine& SkaterLine(RinkModel& match, bool side, int index) {
    const std::int32_t id = rink::SkatersOf(match.world, side)[index].playerId;
    for (PlayerStatLine& line : match.world.stats.skaters)
        if (line.id == id && line.home == side) return line;
    return match.world.stats.player(side, id, rink::PlayerName(match, side, index));
}

}  // namespace rink
