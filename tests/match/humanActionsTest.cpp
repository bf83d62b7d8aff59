// A person's check, poke, hook and switch buttons.
#include <gtest/gtest.h>

#include "match/playFixture.h"
#include "match/humanActions.h"

using playfixture::StateBefore;

namespace {

class HumanActions : public playfixture::PlayTest {};

TEST_F(HumanActions, HookChanceByPuckControlAndSpeed) {
    struct Row {
        int puckControl;
        glm::vec2 vel;
        std::uint32_t roll;  // of the second roll, per ten thousand
        bool loose;
    };
    // The rolls sit on both sides of the limit: about 3600 in ten thousand for a standing carrier
    // with PuckControl 0, and about 600 for one with 100 skating at 60.
    const Row rows[] = {{0, {0, 0}, 3590, true}, {0, {0, 0}, 3610, false},
                        {100, {0, -60}, 590, true}, {100, {0, -60}, 610, false}};
    for (const Row& r : rows) {
        auto m = Match();
        OnIceSkater& k = m->world.skaters.away[1];
        k.pos = {200, 300};
        k.component.vel = r.vel;
        k.ratings.PuckControl = r.puckControl;
        Carry(*m, false, 1);
        OnIceSkater& s = m->world.skaters.home[1];
        s.pos = {200, 290};
        rink::SlotState st;
        st.hookRequest = true;
        // Stepping back twice makes the second draw, not the first, land on the chosen roll.
        m->world.rng = StateBefore(StateBefore(r.roll << 8));
        rink::ProcessHumanActions(*m, st, true, 1, s, 0.0f, false);
        EXPECT_FALSE(st.hookRequest);
        EXPECT_EQ(m->world.puck.possession == Possession::Loose, r.loose) << r.roll;
        // The carrier's lock and the hooker's cooldown apply whether or not the puck comes loose;
        // the team tally counts only the successes.
        EXPECT_FLOAT_EQ(k.controlLock, 0.25f);
        EXPECT_FLOAT_EQ(st.pokeCooldown, 1.0f);
        EXPECT_EQ(m->world.stats.teamTallies[0][5], r.loose ? 1 : 0);
    }
}

// No random state is set here, because a poke in reach, 10 units away, does not depend on a roll.
TEST_F(HumanActions, PokeInReachAlwaysFreesThePuck) {
    auto m = Match();
    Carry(*m, false, 1);
    m->world.skaters.away[1].pos = {200, 300};
    m->world.puck.pos = {200, 300};
    OnIceSkater& s = m->world.skaters.home[1];
    s.pos = {200, 290};
    rink::SlotState st;
    st.pokeRequest = true;
    rink::ProcessHumanActions(*m, st, true, 1, s, 0.0f, false);
    EXPECT_EQ(m->world.puck.possession, Possession::Loose);
    EXPECT_FLOAT_EQ(m->world.puck.pickupLockout, 0.3f);
    EXPECT_FLOAT_EQ(st.pokeCooldown, 0.8f);
    EXPECT_FLOAT_EQ(s.pokeTimer, 0.2f);
}

TEST_F(HumanActions, PokeWithoutOpposingCarrierSwitchesUnlessSwitchingIsOff) {
    auto m = Match();
    // Skater 3 stands 5 units from the puck, so he is the one the switch should pick.
    m->world.skaters.home[3].pos = m->world.puck.pos + glm::vec2(5, 0);
    rink::SlotState st;
    st.skater = 1;
    st.pokeRequest = true;
    rink::ProcessHumanActions(*m, st, true, 1, m->world.skaters.home[1], 0.0f, false);
    EXPECT_EQ(st.skater, 3);
    st.skater = 1;
    // The request is raised again for the second call, which differs in its last argument: true
    // turns switching off and skater 1 is kept.
    st.pokeRequest = true;
    rink::ProcessHumanActions(*m, st, true, 1, m->world.skaters.home[1], 0.0f, true);
    EXPECT_EQ(st.skater, 1);
}

TEST_F(HumanActions, FoulsFromBehindFollowTheStickTable) {
    // Poke from behind a carrier skating at 80: the first roll picks the foul.
    for (const auto& [roll, foul] : {std::pair{3999u, true}, std::pair{9999u, true}}) {
        auto m = Match(true);
        OnIceSkater& k = m->world.skaters.away[1];
        k.pos = {200, 300};
        k.component.vel = {0, -80};
        Carry(*m, false, 1);
        OnIceSkater& s = m->world.skaters.home[1];
        // The carrier skates toward smaller y, so a poker at y 310 is 10 units behind him.
        s.pos = {200, 310};
        rink::SlotState st;
        st.pokeRequest = true;
        // One step back is enough here because the foul is decided by the first draw, whereas the
        // hook test steers the second.
        m->world.rng = StateBefore(roll << 8);
        rink::ProcessHumanActions(*m, st, true, 1, s, 0.0f, false);
        EXPECT_EQ(m->world.officiating.homeFouls, foul ? 1 : 0);
    }
}

}  // namespace
