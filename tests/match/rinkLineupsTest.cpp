// Lineups: power play and penalty kill, covers for players who cannot play,
// the faceoff formation of both sides, the slot swaps, the box and hurt
// queries, human control and deterrence.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "matchPlay.h"
#include "match/rinkHumans.h"
#include "match/rinkLineups.h"
#include "match/rinkCelebration.h"

namespace {

using matchplay::PlayTest;

// Counts the slots that are not boxed. A skater who is hurt or in the middle of a change still
// counts.
int OnIce(const RinkModel& m, bool side) {
    int n = 0;
    for (int i = 0; i < 5; ++i) n += rink::IsBoxed(m, side, i) ? 0 : 1;
    return n;
}

TEST_F(PlayTest, TwoBoxedAgainstOneIsThreeSkatersAgainstFour) {
    auto m = Match(Cpu(CalmConfig()));
    // The ids are noted first, because placing the lineups moves the penalised players to other
    // slots.
    const std::int32_t first = m->world.skaters.home[0].playerId;
    const std::int32_t second = m->world.skaters.home[4].playerId;
    // An entry starts with the skater's slot and the seconds left. The last flag marks a penalty
    // served at full strength, which none of these are.
    m->world.officiating.homeBox.entries = {{0, 90.0f, false, false}, {4, 100.0f, false, false}};
    m->world.officiating.awayBox.entries = {{1, 50.0f, false, false}};
    rink::PlaceLineups(*m, m->centerDot);
    // Penalties on the two sides do not cancel out: two against one leaves three skaters against
    // four.
    EXPECT_EQ(OnIce(*m, true), 3);
    EXPECT_EQ(OnIce(*m, false), 4);
    // The penalised home skaters now sit in slots 2 and 3.
    EXPECT_TRUE(rink::IsBoxed(*m, true, 2));
    EXPECT_TRUE(rink::IsBoxed(*m, true, 3));
    EXPECT_EQ(m->world.skaters.home[2].playerId, first);
    EXPECT_EQ(m->world.skaters.home[3].playerId, second);
    // Entries refer to slots, so they must follow the players; an entry left at 0 would box the
    // killer now standing there.
    EXPECT_EQ(m->world.officiating.homeBox.entries[0].skater, 2);
    EXPECT_EQ(m->world.officiating.homeBox.entries[1].skater, 3);
    // The killers: every member of the first penalty-kill unit (more than
    // 60 s left) who is not in the box, and three different players.
    const auto& kill = m->setup.homeSpecialUnits.penaltyKill[0];
    // With slots 2 and 3 taken for the box, these three are the ones still playing.
    std::vector<std::int32_t> onIce = {m->world.skaters.home[0].playerId, m->world.skaters.home[1].playerId,
                                       m->world.skaters.home[4].playerId};
    for (std::int32_t id : kill) {
        // A negative id is an unfilled place in the unit, and the two in the box cannot kill their
        // own penalties.
        if (id < 0 || id == first || id == second) continue;
        EXPECT_NE(std::find(onIce.begin(), onIce.end(), id), onIce.end()) << id;
    }
    for (std::int32_t id : onIce) {
        EXPECT_NE(id, first);
        EXPECT_NE(id, second);
        EXPECT_EQ(std::count(onIce.begin(), onIce.end(), id), 1) << id;
    }
    // Home has two in the box: away's shortest penalty decides nothing here;
    // away plays its power-play unit in the slots it has.
    EXPECT_TRUE(rink::IsBoxed(*m, false, 1));
    EXPECT_EQ(rink::ServedMinorCount(m->world, true), 2);
    EXPECT_EQ(rink::ServedMinorCount(m->world, false), 1);
}

TEST_F(PlayTest, AKillingCarrierKeepsThePuckWhenHisSlotIsTakenForTheBox) {
    auto m = Match(Cpu(CalmConfig()));
    const std::int32_t carrier = m->world.skaters.home[2].playerId;
    // The carrier stands in slot 2, the one a short-handed side gives to its first penalised
    // player, so the two have to trade places.
    const std::int32_t penalised = m->world.skaters.home[0].playerId;
    m->world.puck.possession = Possession::Home;
    m->world.puck.carrierIndex = 2;
    m->world.officiating.homeBox.entries = {{0, 100.0f, false, false}};
    rink::FieldOnIce(*m, true, false, -1);
    EXPECT_EQ(m->world.skaters.home[2].playerId, penalised);
    // The puck names its carrier by slot. Left at 2, the index would hand the puck to the man in
    // the box.
    EXPECT_EQ(m->world.puck.carrierIndex, 0);
    EXPECT_EQ(m->world.skaters.home[0].playerId, carrier) << "the carrier is not sent off";
    EXPECT_EQ(OnIce(*m, true), 4);
}

TEST_F(PlayTest, ThePowerPlayUnitFollowsTheOtherSidesShortestPenalty) {
    // The first unit plays only with more than 60 s left: 61 picks unit 0, and exactly 60 already
    // picks unit 1.
    for (const float left : {61.0f, 60.0f}) {
        auto m = Match(Cpu(CalmConfig()));
        // The second penalty's 110 s would pick unit 0 both times, so the 60 s round shows that
        // the shortest one decides.
        m->world.officiating.awayBox.entries = {{2, left, false, false}, {3, 110.0f, true, false}};
        rink::PlaceLineups(*m, m->centerDot);
        const auto& unit = m->setup.homeSpecialUnits.powerPlay[left > 60.0f ? 0 : 1];
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(m->world.skaters.home[i].playerId, unit[static_cast<std::size_t>(i)]) << left;
    }
}

TEST_F(PlayTest, CoversAreTheMostRestedPlayersOfTheSameGroup) {
    auto m = Match(Cpu(CalmConfig()));
    const std::int32_t centre = m->world.skaters.home[1].playerId;
    const std::int32_t defence = m->world.skaters.home[3].playerId;
    // Line 2's right wing is the most rested forward; pair 3's right
    // defenceman the most rested defenceman.
    for (int i = 0; i < kRosterSkaters; ++i)
        m->world.skaters.energyMemory[SkaterAtPlace(m->setup.homeRoster, i).id] = 0.5f;
    // Everybody else has 0.5, so one forward and one defenceman stand out clearly. The
    // defenceman's 0.8 is below the forward's 0.9, which shows that the search stays within the
    // group.
    m->world.skaters.energyMemory[m->setup.homeRoster.lines[2][2].id] = 0.9f;
    m->world.skaters.energyMemory[m->setup.homeRoster.pairs[2][1].id] = 0.8f;
    // One man is missing through ejection and the other through injury; both must be covered in
    // the same way.
    m->world.officiating.homeEjected.push_back(centre);
    m->world.officiating.homeInjured.push_back({defence, 2, -1});
    rink::PlaceLineups(*m, m->centerDot);
    EXPECT_EQ(m->world.skaters.home[1].playerId, m->setup.homeRoster.lines[2][2].id);
    EXPECT_EQ(m->world.skaters.home[3].playerId, m->setup.homeRoster.pairs[2][1].id);

    // Without a rested defenceman left, a forward covers.
    std::vector<std::int32_t> excluded;
    // Shuts out every defenceman, so the search has to leave its own group.
    for (int i = 0; i < kDefencePairs; ++i)
        for (const Player& p : m->setup.homeRoster.pairs[static_cast<std::size_t>(i)]) excluded.push_back(p.id);
    const Player* cover =
        rink::CoverForEjected(*m, true, LineupRole::LeftDefence, excluded.data(), static_cast<int>(excluded.size()));
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(IsDefenceRole(cover->role));
    // Now nobody is left to pick, and the result is null, which callers have to expect. The
    // defencemen are in the list twice by now, which changes nothing.
    for (int i = 0; i < kRosterSkaters; ++i) excluded.push_back(SkaterAtPlace(m->setup.homeRoster, i).id);
    EXPECT_EQ(rink::CoverForEjected(*m, true, LineupRole::Center, excluded.data(), static_cast<int>(excluded.size())),
              nullptr);
}

TEST_F(PlayTest, LineupsFaceTheEndTheyAttack) {
    auto m = Match(Cpu(CalmConfig()));
    m->world.officiating.homeBox.entries = {{4, 90.0f, false, false},
                                            {3, 50.0f, false, false}};  // killing: 4 and 3 go to 2 and 3
    // Uses the bottom-right end dot, away from the centre, so the places must really be computed
    // from the dot.
    rink::PlaceLineups(*m, m->endDots[3]);
    const glm::vec2 dot = m->endDots[3].pos;
    // Home attacks the top net in period 1: it lines up below the dot.
    EXPECT_EQ(m->world.skaters.home[1].pos, glm::vec2(dot.x, dot.y + 16.0f));
    EXPECT_EQ(m->world.skaters.home[1].facing, SkateDir::Up);
    // Those beside the dot face inward across the ice: slot 0 on the left looks right, and slot 4
    // on the right looks left.
    EXPECT_EQ(m->world.skaters.home[0].facing, SkateDir::Right);
    EXPECT_EQ(m->world.skaters.home[4].facing, SkateDir::Left);
    // The away side attacks the other way, so the same depth of 16 is taken off instead of added.
    EXPECT_EQ(m->world.skaters.away[1].pos, glm::vec2(dot.x, dot.y - 16.0f));
    EXPECT_EQ(m->world.skaters.away[1].facing, SkateDir::Down);
    EXPECT_EQ(m->world.skaters.away[3].facing, SkateDir::DownRight);
    EXPECT_EQ(m->world.skaters.away[2].facing, SkateDir::DownLeft);
    // Clamped into the rink: the right wing would stand past the boards.
    EXPECT_FLOAT_EQ(m->world.skaters.away[2].pos.x, std::min(dot.x + 62.0f, m->benchLineX));
    // The anchor moves along with the skater, so it does not keep pointing at his place from
    // before the whistle.
    EXPECT_EQ(m->world.skaters.home[0].anchor, m->world.skaters.home[0].pos);
    EXPECT_TRUE(m->world.skaters.home[0].component.downIdlePose);
    // Control goes to slot 1, the centre who takes the draw.
    EXPECT_EQ(m->control.controlledIndex, 1);
}

TEST_F(PlayTest, ASlotSwapCarriesEveryIndexThatNamesTheSlots) {
    auto m = Match(Cpu(CalmConfig()));
    m->world.puck.possession = Possession::Home;
    m->world.puck.carrierIndex = 0;
    m->control.controlledIndex = 2;
    // Records slot 2 as the last carrier, while the current carrier is in slot 0. The swap
    // therefore has to move indices in both directions, not just replace one number with the
    // other.
    rink::NoteCarrier(*m, true, 2);
    m->world.skaters.lineChanges[0][0].phase = LineChangePhase::ToBench;
    // Only the references to slots 0 and 2 are exchanged: the carrier, the controlled skater, the
    // last carrier and the line change records.
    rink::RemapSlotIndices(*m, true, 0, 2);
    EXPECT_EQ(m->world.puck.carrierIndex, 2);
    EXPECT_EQ(m->control.controlledIndex, 0);
    EXPECT_EQ(m->world.puck.lastCarrierIndex, 0);
    // The change under way belongs to the player, so its record goes with him and slot 2's idle
    // one comes back to 0.
    EXPECT_EQ(m->world.skaters.lineChanges[0][2].phase, LineChangePhase::ToBench);
    EXPECT_EQ(m->world.skaters.lineChanges[0][0].phase, LineChangePhase::Idle);
    rink::RemapSlotIndices(*m, false, 0, 2);  // the other side's swap leaves home indices alone
    EXPECT_EQ(m->world.puck.carrierIndex, 2);
    EXPECT_EQ(m->control.controlledIndex, 0);
}

TEST_F(PlayTest, BoxChangeAndHurtQueries) {
    auto m = Match(Cpu(CalmConfig()));
    // A slot outside 0 to 4 gives false and is not used as an array index, so callers may pass -1
    // for nobody.
    EXPECT_FALSE(rink::IsChanging(m->world.skaters, true, 7));
    EXPECT_FALSE(rink::IsChanging(m->world.skaters, false, -1));
    m->world.skaters.lineChanges[1][3].phase = LineChangePhase::Out;
    EXPECT_TRUE(rink::IsChanging(m->world.skaters, false, 3));
    // A skater in the middle of a change is out of play just like one in the box.
    EXPECT_TRUE(rink::OutOfPlay(*m, false, 3));
    EXPECT_FALSE(rink::IsBoxed(*m, true, 9));
    // A full-strength entry boxes the slot only until a substitute plays there.
    m->world.officiating.homeBox.entries = {{1, 300.0f, false, true}};
    EXPECT_TRUE(rink::IsBoxed(*m, true, 1));
    // The penalty keeps the man off the ice without making his side short, so it is not counted as
    // a served minor.
    EXPECT_EQ(rink::ServedMinorCount(m->world, true), 0);
    const std::int32_t penalised = m->world.skaters.home[1].playerId;
    rink::FieldOnIce(*m, true, false, -1);
    // The slot now holds the substitute's id, so the penalised player has to be remembered
    // separately to be found again when his time is up.
    EXPECT_EQ(m->world.officiating.homeBoxOccupant[1], penalised);
    EXPECT_NE(m->world.skaters.home[1].playerId, penalised);
    EXPECT_FALSE(rink::IsBoxed(*m, true, 1));
    EXPECT_FALSE(rink::IsInjured(m->world, true, penalised));
    // Hurt and ejected lists are kept for each side: an id on the home list says nothing about the
    // away side.
    m->world.officiating.homeInjured.push_back({penalised, 1, 2});
    EXPECT_TRUE(rink::IsInjured(m->world, true, penalised));
    EXPECT_FALSE(rink::IsInjured(m->world, false, penalised));
    m->world.officiating.awayEjected.push_back(penalised);
    EXPECT_TRUE(rink::IsEjected(m->world.officiating, false, penalised));
}

TEST_F(PlayTest, HumanControlFollowsTheSeatsThatReallyCount) {
    struct Case {
        const char* what;
        NetRole role;
        PlayerSlot slot;
        bool seatHeld;
        bool slotInPlay;
        bool counts;
    };
    // What counts depends on the role: offline, the slot itself; on the host, a seat from 0 to 11
    // that is held; on a client, the slot being marked in play. That is why seat 12 fails on the
    // host and is no obstacle on a client.
    const Case cases[] = {
        {"a local slot", NetRole::Offline, {0, false, 3, 1, -1}, false, false, true},
        {"a remote seat the host holds", NetRole::Host, {-1, false, 3, 2, 4}, true, false, true},
        {"a remote seat nobody holds", NetRole::Host, {-1, false, 3, 2, 4}, false, false, false},
        {"a remote seat past the last", NetRole::Host, {-1, false, 3, 2, 12}, true, false, false},
        {"a client's slot in play", NetRole::Client, {-1, false, 3, 2, 12}, false, true, true},
        {"a goalie slot drives no skater", NetRole::Offline, {0, false, 5, 1, -1}, false, false, false},
    };
    for (const Case& c : cases) {
        auto m = Match(Cpu(CalmConfig()));
        m->control.usesSlots = true;
        m->control.slots = {c.slot};
        m->control.slotStates = {rink::SlotState{}};
        // Every row points at skater 3, the goalie row too, so there it is position 5 that keeps
        // the skater from counting as human.
        m->control.slotStates[0].skater = 3;
        m->lan.netRole = c.role;
        // The bound keeps seat 12 from being written past the end of the seat array.
        if (c.slot.seat >= 0 && c.slot.seat < 12) m->lan.seatConnected[c.slot.seat] = c.seatHeld;
        m->lan.slotActive[0] = c.slotInPlay;
        EXPECT_EQ(rink::IsHumanControlled(*m, false, 3), c.counts) << c.what;
        EXPECT_FALSE(rink::IsHumanControlled(*m, true, 3)) << c.what;
        // A person in goal still makes the side a human one, although he drives none of its
        // skaters.
        EXPECT_EQ(rink::SideHasHuman(*m, false), c.counts || c.slot.position == 5) << c.what;
    }
    // Without slots: the home side's controlled skater, unless the computer runs it.
    ExhibitionConfig single = CalmConfig();
    single.homeControl = kControlHuman;
    single.awayControl = kControlCpu;
    auto m = Match(single);
    EXPECT_TRUE(rink::SideHasHuman(*m, true));
    EXPECT_FALSE(rink::SideHasHuman(*m, false));
    EXPECT_TRUE(rink::IsHumanControlled(*m, true, m->control.controlledIndex));
    // The next slot round, with 4 wrapping to 0, stays with the computer: without slots a person
    // has one skater at a time.
    EXPECT_FALSE(rink::IsHumanControlled(*m, true, (m->control.controlledIndex + 1) % 5));
}

TEST_F(PlayTest, AnEnforcerAddsFortyToHisClubsDeterrence) {
    auto plain = Match(Cpu(CalmConfig()));
    rink::RecomputeDeterrence(*plain);
    // Changed after the first match was evaluated, so only the second one has the enforcer. He is
    // on the last line, which shows that the whole roster counts and not just those on the ice.
    home_.lines[3][2].archetype = Archetype::Enforcer;
    auto tough = Match(Cpu(CalmConfig()));
    rink::RecomputeDeterrence(*tough);
    EXPECT_NEAR(tough->world.officiating.deterrence[0] - plain->world.officiating.deterrence[0], 40.0f, 1e-4f);
    EXPECT_FLOAT_EQ(tough->world.officiating.deterrence[1], plain->world.officiating.deterrence[1]);
    // The weights 0.5, 0.3 and 0.2 add up to 1, so with 60 for each part the sum is 30 + 18 + 12 =
    // 60, and the enforcer's 40 comes on top of that.
    EXPECT_NEAR(plain->world.officiating.deterrence[0], 0.5f * 60 + 0.3f * 60 + 0.2f * 60, 1e-3f);
}

}  // namespace
