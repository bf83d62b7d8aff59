// Entering and leaving the match, closing the pregame board, and the names
// the rest of the match labels players with.
#include "rink/model/rinkLifecycle.h"

#include "rink/model/rinkModel.h"

#include <algorithm>

#include "franchise/season/streaks.h"
#include "rink/model/officiating/penaltyBox.h"
#include "rink/model/officiating/rinkFaceoff.h"
#include "rink/model/lanHost.h"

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
    rink::NetStop(*this);
    Sound().StopAnnouncer();
    crowd.goalCheerTimer = 0.0f;
    Sound().HaltLoopChannel();
}

void RinkModel::CloseIntro() {
    if (!intro.introOpen) return;
    intro.introOpen = false;
    Sound().PlaySfx(rink::kSfxChant, 1);
    Sound().PlaySfx(rink::kSfxOrgan, 1);
    if (OnStreak(setup.config.homeStreak) || OnStreak(setup.config.awayStreak)) Sound().PlaySfx(rink::kSfxCrowd, 1);
    const int bursts = std::max(CrowdBurstsForGrade(HottestGrade(setup.homeStreaks)),
                                CrowdBurstsForGrade(HottestGrade(setup.awayStreaks)));
    if (bursts >= 1) {
        Sound().SetLoopGain(1.0f);
        Sound().PlayOnLoopChannel(rink::kSfxCrowd, bursts);
    }
}

std::string RinkModel::PlayerName(bool side, int index) const {
    if (index < 0 || index > 4) return {};
    const std::int32_t id = SkatersOf(side)[index].playerId;
    const Player* p = rink::FindRosterPlayerById(*this, side, id);
    return p != nullptr ? p->name : std::string();
}

std::string RinkModel::GoalieName(bool side) const {
    const std::int32_t slot = side ? goalies.homeStarterIndex : goalies.awayStarterIndex;
    if (slot != 0 && slot != 1) return {};
    return RosterOf(side).goalies[static_cast<std::size_t>(slot)].name;
}

std::string RinkModel::ReplayShooterName(bool side) const {
    if (!world.puck.lastCarrierKnown || world.puck.lastCarrierSide != side) return {};
    return PlayerName(side, world.puck.lastCarrierIndex);
}

namespace rink {

PlayerStatLine& SkaterLine(RinkModel& match, bool side, int index) {
    const std::int32_t id = match.SkatersOf(side)[index].playerId;
    for (PlayerStatLine& line : match.world.stats.skaters)
        if (line.id == id && line.home == side) return line;
    return match.world.stats.player(side, id, match.PlayerName(side, index));
}

}  // namespace rink
