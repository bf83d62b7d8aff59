// The referee's calls and the penalty box: the call chance per level, calls
// with and without the puck, delayed calls, the two-entry limit, the box
// clocks and their warning, releases, the power-play goal, seats, the box
// queries and the LAN client's booking of the host's events.
#include <gtest/gtest.h>

#include "officiatingFixture.h"
#include "match/overlays/flashTexts.h"
#include "match/officiating/penalties.h"
#include "match/officiating/penaltyBox.h"
#include "match/officiating/rinkBoxWalk.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/rinkModelSkaters.h"
#include "match/rinkCelebration.h"
#include "match/rinkLifecycle.h"

namespace {

using officiating::SetRollAfter;

// Adds nothing to the fixture beyond a suite name. Match(), sink_ and Logged() all come from the
// base, and every test builds its own match, so no box, clock or random state carries over from
// one test to the next.
class Penalties : public officiating::OfficiatingTest {};

// The roll must be strictly below the level's chance out of 10000: 550 at level 0, 1100 at level 1
// and 2200 at level 2. So at level 0 a roll of 549 is called and 550 is not. Levels 7 and -1 are
// called at 2199, which level 1 refuses, so an unknown level plays like level 2 and not like its
// nearest neighbour.
TEST_F(Penalties, CallNeedsARollBelowTheLevelsChance) {
    struct Case {
        int level;
        std::uint32_t roll;  // out of 10000
        bool called;
    };
    const Case cases[] = {
        {0, 550, false}, {0, 549, true},  {1, 1100, false}, {1, 1099, true},
        {2, 2199, true}, {2, 2200, false}, {7, 2199, true},  {-1, 2199, true}, {1, 2199, false},
    };
    for (const Case& c : cases) {
        auto m = Match();
        m->world.clock.rules.penaltyLevel = c.level;
        // The offender's own side must have the puck here. Otherwise a successful roll would only
        // hold the call, and the box would stay empty even though homeCalls had gone up.
        m->world.puck.possession = Possession::Home;
        SetRollAfter(*m, 0, c.roll);
        rink::AssessPenalty(*m, true, 1, Infraction::Hooking);
        // The foul is counted before the roll decides anything, so homeFouls is 1 in every row,
        // while homeCalls and the box follow the roll.
        EXPECT_EQ(m->world.officiating.homeFouls, 1) << c.level << " " << c.roll;
        EXPECT_EQ(m->world.officiating.homeCalls, c.called ? 1 : 0) << c.level << " " << c.roll;
        EXPECT_EQ(m->world.officiating.homeBox.entries.size(), c.called ? 1u : 0u) << c.level << " " << c.roll;
    }
}

// Follows one immediate call through everything it touches: whistle, spoken line, flash text,
// penalty record, team and player minutes, box entry, box walk and the puck.
TEST_F(Penalties, HookingWithThePuckIsCalledAtOnce) {
    auto m = Match();
    m->world.puck.possession = Possession::Home;
    // The offender is also the carrier, so the later checks for a loose puck and a carrier of -1
    // show that the call takes the puck off him.
    m->world.puck.carrierIndex = 1;
    // A recognisable x for the offender. It must come back as penaltySpotX, which is recorded
    // before the walk moves him.
    m->world.skaters.home[1].pos.x = 200.0f;
    // An older text already on the banner. A whistled call replaces it, which is why exactly one
    // text is expected afterwards; a scrum minor adds to the list instead.
    m->banners.flashTexts.push_back("OLD");
    SetRollAfter(*m, 0, 10);
    rink::AssessPenalty(*m, true, 1, Infraction::Hooking);

    EXPECT_EQ(m->world.officiating.homeFouls, 1);
    EXPECT_EQ(m->world.officiating.homeCalls, 1);
    EXPECT_EQ(sink_.Count(0), 1);  // the whistle
    ASSERT_EQ(sink_.lines_.size(), 1u);
    EXPECT_EQ(sink_.lines_[0], 7);  // hooking + 6
    ASSERT_EQ(m->banners.flashTexts.size(), 1u);
    EXPECT_EQ(m->banners.flashTexts[0], ui::PenaltyFlashText("C", rink::PlayerName(*m, true, 1), "HOOKING"));
    ASSERT_EQ(m->world.stats.penalties.size(), 1u);
    const PenaltyEvent& e = m->world.stats.penalties[0];
    EXPECT_EQ(e.infraction, "HOOKING");
    EXPECT_EQ(e.minutes, 2);
    EXPECT_TRUE(e.home);
    EXPECT_EQ(e.player, rink::PlayerName(*m, true, 1));
    // The first index is the side, 0 for home and 1 for away. Column 3 holds penalty minutes and
    // not a number of penalties, so one minor adds 2.
    EXPECT_EQ(m->world.stats.teamTallies[0][3], 2);
    EXPECT_EQ(m->world.stats.player(true, m->world.skaters.home[1].playerId, "").penaltyMinutes, 2);
    ASSERT_EQ(m->world.officiating.homeBox.entries.size(), 1u);
    // The box clock counts seconds: 2 minutes in the record is 120 here. The two values must be
    // kept in step.
    EXPECT_FLOAT_EQ(m->world.officiating.homeBox.entries[0].remaining, 120.0f);
    EXPECT_FALSE(m->world.officiating.homeBox.entries[0].fullStrength);
    EXPECT_EQ(rink::ServedMinorCount(m->world, true), 1);
    // A whistled call starts the walk in its Glide phase with 0.8 on the timer. Side and index
    // name the walker, so the later phases know whom to move.
    EXPECT_EQ(m->world.officiating.boxWalkPhase, BoxWalkPhase::Glide);
    EXPECT_FLOAT_EQ(m->world.officiating.boxWalkTimer, 0.8f);
    EXPECT_TRUE(m->world.officiating.boxWalkerSide);
    EXPECT_EQ(m->world.officiating.boxWalkerIndex, 1);
    EXPECT_EQ(m->world.puck.possession, Possession::Loose);
    EXPECT_EQ(m->world.puck.carrierIndex, -1);
    EXPECT_FLOAT_EQ(m->world.officiating.penaltySpotX, 200.0f);
    // The direction stored is the penalised side's own, here home's.
    EXPECT_EQ(m->world.officiating.penaltyAttackDir, m->world.clock.homeAttackDir);
    EXPECT_FALSE(m->world.officiating.delayedPenaltyPending);
}

// A held call has two ways out, each with its own match: it is booked when the tick is told so, or
// it disappears when the other side scores first.
TEST_F(Penalties, DelayedCallIsBookedOnPossessionAndDroppedByTheOtherSidesGoal) {
    auto m = Match();
    m->world.puck.possession = Possession::Away;  // the other side has the puck
    SetRollAfter(*m, 0, 10);
    rink::AssessPenalty(*m, true, 3, Infraction::Tripping);
    EXPECT_TRUE(m->world.officiating.delayedPenaltyPending);
    EXPECT_TRUE(m->world.officiating.homeBox.entries.empty());
    // No whistle yet: play goes on while the call is held.
    EXPECT_EQ(sink_.Count(0), 0);
    // The first flag triggers the booking, not the possession stored in the world. The test leaves
    // possession at Away throughout, yet the call stays held with false and is booked with true.
    rink::TickDelayedPenalty(*m, false, false);
    EXPECT_TRUE(m->world.officiating.delayedPenaltyPending);
    rink::TickDelayedPenalty(*m, true, false);
    EXPECT_FALSE(m->world.officiating.delayedPenaltyPending);
    ASSERT_EQ(m->world.officiating.homeBox.entries.size(), 1u);
    EXPECT_EQ(m->world.officiating.homeBox.entries[0].skater, 3);
    EXPECT_EQ(m->world.stats.penalties.back().infraction, "TRIPPING");

    auto g = Match();
    g->world.puck.possession = Possession::Loose;
    SetRollAfter(*g, 0, 10);
    rink::AssessPenalty(*g, true, 3, Infraction::Tripping);
    // The second argument is the scoring side, true for home. False means away scored against the
    // side that was about to be penalised.
    rink::BeginGoalCelebration(*g, false, -1, -1);  // the other side scores
    EXPECT_FALSE(g->world.officiating.delayedPenaltyPending);
    // The skater and infraction are reset along with the pending flag, so no part of the old call
    // is left for a later one to pick up.
    EXPECT_EQ(g->world.officiating.delayedPenaltySkater, -1);
    EXPECT_EQ(g->world.officiating.delayedPenaltyInfraction, Infraction::NoInfraction);
    // The flag that would have booked the call now finds nothing pending, so the box stays empty.
    rink::TickDelayedPenalty(*g, true, false);
    EXPECT_TRUE(g->world.officiating.homeBox.entries.empty());
}

// A call held while the other side has the puck is made at the next whistle,
// whatever stopped play: the box walk runs and play restarts once, at the
// penalised side's end, instead of a draw at the frozen puck and a second
// whistle at the offender's first touch. A call the box can no longer take
// leaves the whistle's own faceoff as it was.
TEST_F(Penalties, AHeldCallIsMadeAtTheNextWhistle) {
    // Both cases share one set-up and differ only in whether the home box fills up between the
    // call and the whistle.
    for (const bool fullBox : {false, true}) {
        SCOPED_TRACE(fullBox ? "the box filled meanwhile" : "room in the box");
        auto m = Match();
        m->world.clock.homeAttackDir = AttackDir::Top;  // home defends the high-y end
        m->world.clock.awayAttackDir = AttackDir::Bottom;
        m->world.puck.possession = Possession::Away;
        m->world.puck.carrierIndex = 2;
        SetRollAfter(*m, 0, 10);
        rink::AssessPenalty(*m, true, 3, Infraction::Tripping);
        ASSERT_TRUE(m->world.officiating.delayedPenaltyPending);
        // An entry reads skater, seconds left, warned, full strength. Two entries are the limit.
        // They are put in after AssessPenalty because a box that is already full would have kept
        // the call from being held at all.
        if (fullBox) m->world.officiating.homeBox.entries = {{0, 100.0f, false, false}, {1, 90.0f, false, false}};
        // The away shot is frozen by the home goalie.
        rink::Faceoff(*m, Stoppage::Freeze, m->centerX - 30.0f, m->netY[1] - 10.0f, AttackDir::Top);
        // The whistle settles the held call either way: it is booked if there is room and dropped
        // if not, but it does not stay pending for the next possession.
        EXPECT_FALSE(m->world.officiating.delayedPenaltyPending);
        if (fullBox) {
            EXPECT_EQ(m->world.officiating.boxWalkPhase, BoxWalkPhase::None);
            // With no walk to wait for, the freeze's own draw is already counting down from 0.7.
            EXPECT_FLOAT_EQ(m->world.clock.faceoffTimer, 0.7f);
            EXPECT_TRUE(m->world.stats.penalties.empty());
            continue;
        }
        ASSERT_EQ(m->world.officiating.homeBox.entries.size(), 1u);
        EXPECT_EQ(m->world.stats.penalties.size(), 1u);
        EXPECT_EQ(m->world.officiating.boxWalkPhase, BoxWalkPhase::Glide);
        // The timer must not run while the walk does, or the puck would be dropped at the goalie
        // before the offender reached the box.
        EXPECT_LE(m->world.clock.faceoffTimer, 0.0f) << "no draw at the frozen puck";
        // Glide has its own tick function and the remaining phases share TickBoxWalk, so the loop
        // picks one by phase. The cap of 2000 steps of 0.02, or 40 seconds of play, turns a walk
        // that never ends into a failed assertion instead of a hang.
        for (int i = 0; i < 2000 && m->world.officiating.boxWalkPhase != BoxWalkPhase::None; ++i) {
            if (m->world.officiating.boxWalkPhase == BoxWalkPhase::Glide) rink::TickBoxWalkGlide(*m, 0.02f);
            else rink::TickBoxWalk(*m, 0.02f);
        }
        ASSERT_EQ(m->world.officiating.boxWalkPhase, BoxWalkPhase::None);
        // The end of the walk starts the draw, with the same 0.7 that an ordinary faceoff gets.
        EXPECT_FLOAT_EQ(m->world.clock.faceoffTimer, 0.7f);
        EXPECT_FLOAT_EQ(m->world.puck.pos.y, m->endDots[2].pos.y) << "the dot in home's end";
        // The call was booked at the whistle, and neither the walk nor the restart may book it
        // again.
        EXPECT_EQ(m->world.stats.penalties.size(), 1u) << "booked once";
    }
}

// There is room for one held call only. The Slashing call on slot 4 overwrites the Holding call on
// slot 0, and the first leaves no box entry and no record.
TEST_F(Penalties, SecondDelayedCallReplacesTheFirst) {
    auto m = Match();
    m->world.puck.possession = Possession::Away;
    SetRollAfter(*m, 0, 10);
    rink::AssessPenalty(*m, true, 0, Infraction::Holding);
    // The roll has to be pinned again, because the first call has already drawn from the
    // generator.
    SetRollAfter(*m, 0, 10);
    rink::AssessPenalty(*m, true, 4, Infraction::Slashing);
    rink::TickDelayedPenalty(*m, true, false);
    ASSERT_EQ(m->world.officiating.homeBox.entries.size(), 1u);
    EXPECT_EQ(m->world.officiating.homeBox.entries[0].skater, 4);
    ASSERT_EQ(m->world.stats.penalties.size(), 1u);
    EXPECT_EQ(m->world.stats.penalties[0].infraction, "SLASHING");
    // Calls are counted when they are made and not when they are booked, so two calls stand beside
    // a single record.
    EXPECT_EQ(m->world.officiating.homeCalls, 2);
}

// The limit is checked twice, once when the foul is assessed and again when the held call is
// booked. This test passes the first check and fails the second.
TEST_F(Penalties, DelayedCallIntoABoxThatFilledMeanwhileIsDropped) {
    auto m = Match();
    m->world.puck.possession = Possession::Away;
    // One entry leaves a place free, so the foul is still assessed and held. With two it would be
    // ignored outright.
    m->world.officiating.homeBox.entries = {{0, 100.0f, false, false}};
    SetRollAfter(*m, 0, 10);
    rink::AssessPenalty(*m, true, 3, Infraction::Tripping);
    ASSERT_TRUE(m->world.officiating.delayedPenaltyPending);
    m->world.officiating.homeBox.entries.push_back({1, 90.0f, false, false});  // a second call was booked meanwhile
    rink::TickDelayedPenalty(*m, true, false);
    EXPECT_FALSE(m->world.officiating.delayedPenaltyPending);
    EXPECT_EQ(m->world.officiating.homeBox.entries.size(), 2u);
    EXPECT_TRUE(m->world.stats.penalties.empty());
    // A dropped call costs the side no minutes either; the log line is what remains of it.
    EXPECT_EQ(m->world.stats.teamTallies[0][3], 0);
    EXPECT_EQ(Logged("full box"), 1);
}

// The held call is written in by hand, so neither a roll nor possession plays a part.
TEST_F(Penalties, CancelDropsThePendingCall) {
    auto m = Match();
    m->world.officiating.delayedPenaltyPending = true;
    m->world.officiating.delayedPenaltySide = true;
    m->world.officiating.delayedPenaltySkater = 2;
    m->world.officiating.delayedPenaltyInfraction = Infraction::Hooking;
    // Both flags are true on purpose: the second one cancels and wins over the first, which alone
    // would book the call.
    rink::TickDelayedPenalty(*m, true, true);
    EXPECT_FALSE(m->world.officiating.delayedPenaltyPending);
    EXPECT_TRUE(m->world.officiating.homeBox.entries.empty());
}

// With two already boxed, the check comes before the foul counter and before the roll, so the
// attempt changes nothing at all.
TEST_F(Penalties, ThirdInfractionAgainstTwoBoxedLeavesNoTrace) {
    auto m = Match();
    m->world.officiating.homeBox.entries = {{0, 100.0f, false, false}, {1, 50.0f, false, false}};
    m->world.puck.possession = Possession::Home;
    // The generator's state is part of the world. Drawing a roll for a call that cannot be made
    // would shift every later random result.
    const std::uint32_t before = m->world.rng;
    rink::AssessPenalty(*m, true, 2, Infraction::Hooking);
    EXPECT_EQ(m->world.officiating.homeFouls, 0);
    EXPECT_EQ(m->world.rng, before);
    EXPECT_EQ(m->world.officiating.homeBox.entries.size(), 2u);
    EXPECT_TRUE(sink_.sfx_.empty());
    // The first to expire frees the way again.
    rink::TickPenalties(*m, 50.0f);
    // Fifty seconds take one entry from 50 to exactly zero, which already counts as expired, and
    // the other from 100 to 50.
    ASSERT_EQ(m->world.officiating.homeBox.entries.size(), 1u);
    SetRollAfter(*m, 0, 10);
    rink::AssessPenalty(*m, true, 2, Infraction::Hooking);
    EXPECT_EQ(m->world.officiating.homeBox.entries.size(), 2u);
}

// The rule switch covers both ways into the box, the rolled call and the scrum minor. The fouls
// are not counted either.
TEST_F(Penalties, PenaltiesOffCallsNothing) {
    auto m = Match();
    m->world.clock.rules.penalties = false;
    m->world.puck.possession = Possession::Home;
    rink::AssessPenalty(*m, true, 1, Infraction::Hooking);
    rink::AssessScrumMinor(*m, true, 1);
    EXPECT_EQ(m->world.officiating.homeFouls, 0);
    EXPECT_TRUE(m->world.officiating.homeBox.entries.empty());
}

// The home clock goes 10.5, 9.5, 8.5, 7.5, 6.5. The tick that ends at 9.5 is silent, the next one
// plays effect 6, and the entry's warned flag keeps the last two quiet.
TEST_F(Penalties, WarningSoundsOnTheNextCallOnlyAndNeverForFullStrength) {
    auto m = Match();
    m->world.officiating.homeBox.entries = {{0, 10.5f, false, false}};
    // A full-strength entry well inside the warning time. Starting from 5, four ticks of one
    // second leave it at 1, so the entry is still there to be checked at the end.
    m->world.officiating.awayBox.entries = {{1, 5.0f, false, true}};
    rink::TickPenalties(*m, 1.0f);
    EXPECT_EQ(sink_.Count(6), 0);
    EXPECT_FLOAT_EQ(m->world.officiating.homeBox.entries[0].remaining, 9.5f);
    EXPECT_FLOAT_EQ(m->world.officiating.awayBox.entries[0].remaining, 4.0f);  // full-strength entries run too
    rink::TickPenalties(*m, 1.0f);
    EXPECT_EQ(sink_.Count(6), 1);
    EXPECT_TRUE(m->world.officiating.homeBox.entries[0].warned);
    rink::TickPenalties(*m, 1.0f);
    rink::TickPenalties(*m, 1.0f);
    EXPECT_EQ(sink_.Count(6), 1);
    EXPECT_FALSE(m->world.officiating.awayBox.entries[0].warned);
}

// The order matters because the host's queue is what clients replay: home's releases go in first,
// then away's.
TEST_F(Penalties, ExpiriesReleaseHomeBeforeAwayAndTellClients) {
    auto m = Match();
    m->lan.netRole = NetRole::Host;
    // Half a second left against a tick of one second puts the clock past zero, and an overshoot
    // releases just as an exact zero does. The warned flag is set already, as it would be this
    // late in a penalty.
    m->world.officiating.homeBox.entries = {{2, 0.5f, true, false}, {0, 40.0f, false, false}};
    m->world.officiating.awayBox.entries = {{4, 0.5f, true, false}};
    rink::TickPenalties(*m, 1.0f);
    ASSERT_EQ(m->lan.queuedEvents.size(), 2u);
    EXPECT_EQ(m->lan.queuedEvents[0].kind, rink::MatchEvent::BoxRelease);
    // A release carries the side, 1 for home and 0 for away, and then the slot.
    EXPECT_EQ(m->lan.queuedEvents[0].values[0], 1);
    EXPECT_EQ(m->lan.queuedEvents[0].values[1], 2);
    EXPECT_EQ(m->lan.queuedEvents[1].values[0], 0);
    EXPECT_EQ(m->lan.queuedEvents[1].values[1], 4);
    ASSERT_EQ(m->world.officiating.homeBox.entries.size(), 1u);
    // The remaining home entry moved up to the first seat.
    EXPECT_FLOAT_EQ(m->world.skaters.home[0].pos.y, m->centerY - 24.0f);
    // The released skater is let out at the box, at an x no lower than that of the seats.
    EXPECT_GE(m->world.skaters.home[2].pos.x, m->boxLineX + 8.0f);
    EXPECT_FALSE(rink::IsBoxed(*m, true, 2));
}

// A goal against a short-handed side ends the minor with the least time left. Here 30 goes and 80
// stays, with no time taken off it.
TEST_F(Penalties, PowerPlayGoalEndsTheShortestMinor) {
    auto m = Match();
    m->world.officiating.homeBox.entries = {{1, 80.0f, false, false}, {3, 30.0f, false, false}};
    // A skater freed by a goal returns to his anchor and not to the box line, since play restarts
    // from a faceoff. The unusual anchor makes the move easy to see.
    m->world.skaters.home[3].anchor = glm::vec2(150.0f, 300.0f);
    rink::BeginGoalCelebration(*m, false, -1, -1);  // the away side scores
    ASSERT_EQ(m->world.officiating.homeBox.entries.size(), 1u);
    EXPECT_EQ(m->world.officiating.homeBox.entries[0].skater, 1);
    EXPECT_FLOAT_EQ(m->world.officiating.homeBox.entries[0].remaining, 80.0f);
    EXPECT_EQ(m->world.skaters.home[3].pos, glm::vec2(150.0f, 300.0f));
    // Slot 1 was already first in the list, so he keeps the first seat after the other entry is
    // removed.
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].pos.y, m->centerY - 24.0f);

    // Even strength, or a goal by the short-handed side, frees nobody; nor does a major.
    auto even = Match();
    // One minor on each side cancels out, so neither side is short and a goal by either one must
    // leave both entries alone.
    even->world.officiating.homeBox.entries = {{1, 80.0f, false, false}};
    even->world.officiating.awayBox.entries = {{2, 80.0f, false, false}};
    rink::BeginGoalCelebration(*even, false, -1, -1);
    rink::BeginGoalCelebration(*even, true, -1, -1);
    EXPECT_EQ(even->world.officiating.homeBox.entries.size() + even->world.officiating.awayBox.entries.size(), 2u);
    auto major = Match();
    // The major has less time left, 20 against 90, yet it is the minor that ends. The search for
    // the shortest must pass over full-strength entries.
    major->world.officiating.homeBox.entries = {{1, 20.0f, false, true}, {2, 90.0f, false, false}};
    rink::BeginGoalCelebration(*major, false, -1, -1);
    ASSERT_EQ(major->world.officiating.homeBox.entries.size(), 1u);
    EXPECT_TRUE(major->world.officiating.homeBox.entries[0].fullStrength);
}

// Home seats start at centerY - 24 and away seats at centerY + 24, and both step by +16: home sits
// at -24 and -8, away at +24 and +40.
TEST_F(Penalties, SeatsRunSixteenUnitsApart) {
    auto m = Match();
    // Slots 2 and 4 show that the seat follows the place in the entry list and not the slot
    // number; slot 2 takes the first seat.
    m->world.officiating.awayBox.entries = {{2, 100.0f, false, false}, {4, 100.0f, false, false}};
    m->world.officiating.homeBox.entries = {{0, 100.0f, false, false}, {1, 100.0f, false, false}};
    rink::SeatBoxedSkaters(*m, false);
    rink::SeatBoxedSkaters(*m, true);
    EXPECT_FLOAT_EQ(m->world.skaters.away[2].pos.y, m->centerY + 24.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.away[4].pos.y, m->centerY + 40.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.away[4].pos.x, m->boxLineX + 8.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.home[0].pos.y, m->centerY - 24.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].pos.y, m->centerY - 8.0f);
}

// During a major another player can skate in the offender's slot. The entry belongs to the slot,
// while homeBoxOccupant remembers which player is really serving it.
TEST_F(Penalties, SubstituteKeepsTheSlotUntilThePenalisedPlayerReturns) {
    auto m = Match();
    const int penalised = m->world.skaters.home[1].playerId;
    const Player* sub = rink::FindRosterPlayerById(m->setup, true, m->setup.homeRoster.lines[1][1].id);
    ASSERT_NE(sub, nullptr);
    m->world.officiating.homeBox.entries = {{1, 5.0f, false, true}};
    m->world.officiating.homeBoxOccupant[1] = penalised;
    // The slot still holds the player named as occupant, so he counts as boxed. Once the
    // substitute is stamped in, the ids differ and the slot is free to play.
    EXPECT_TRUE(rink::IsBoxed(*m, true, 1));  // not yet replaced
    rink::StampSkater(*m, true, 1, *sub);
    EXPECT_FALSE(rink::IsBoxed(*m, true, 1));
    // A full-strength entry is not a served minor, so the side is not counted as short.
    EXPECT_EQ(rink::ServedMinorCount(m->world, true), 0);
    // The substitute has the puck at the moment the major ends. The swap must let it go, or the
    // returning player would come out of the box carrying it.
    m->world.puck.possession = Possession::Home;
    m->world.puck.carrierIndex = 1;
    // Six seconds run out the five that were left, and the release puts the original player back
    // into the slot.
    rink::TickPenalties(*m, 6.0f);
    EXPECT_EQ(m->world.skaters.home[1].playerId, penalised);
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].pos.x, m->boxLineX + 8.0f);
    EXPECT_FLOAT_EQ(m->world.skaters.home[1].pos.y, m->centerY - 24.0f);
    // Zero means that nobody is remembered for the slot.
    EXPECT_EQ(m->world.officiating.homeBoxOccupant[1], 0);
    EXPECT_EQ(m->world.puck.possession, Possession::Loose);
    EXPECT_EQ(m->world.skaters.home[1].facing, SkateDir::Down);
}

TEST_F(Penalties, BoxQueries) {
    auto m = Match();
    m->world.officiating.homeBox.entries = {{2, 100.0f, false, false}};
    EXPECT_TRUE(rink::SeatSpokenFor(m->world.officiating, m->world.skaters, true, 2));
    EXPECT_FALSE(rink::SeatSpokenFor(m->world.officiating, m->world.skaters, true, 3));
    // A slot number outside the line answers false instead of reading past the skaters.
    EXPECT_FALSE(rink::SeatSpokenFor(m->world.officiating, m->world.skaters, true, 7));
    m->world.skaters.home[3].playerId = m->world.skaters.home[2].playerId;  // the same player in another slot
    // Slot 3 has no entry of its own but is spoken for through the player's id, which keeps one
    // player from appearing on the ice and in the box at once.
    EXPECT_TRUE(rink::SeatSpokenFor(m->world.officiating, m->world.skaters, true, 3));
    m->world.officiating.boxWalkPhase = BoxWalkPhase::Glide;
    m->world.officiating.boxWalkerSide = true;
    m->world.officiating.boxWalkerIndex = 2;
    // A skater on his way to the box is boxed but not yet seated. The two queries differ only
    // while the walk runs, so code that places skaters has to choose the right one.
    EXPECT_TRUE(rink::IsBoxed(*m, true, 2));
    EXPECT_FALSE(rink::SeatedInBox(*m, true, 2));
    const BoxWalk w = rink::BoxWalkNow(m->world.officiating);
    EXPECT_TRUE(w.active);
    EXPECT_EQ(w.walkerIndex, 2);
    EXPECT_TRUE(w.walkerHome);
    m->world.officiating.boxWalkPhase = BoxWalkPhase::None;
    EXPECT_TRUE(rink::SeatedInBox(*m, true, 2));
    EXPECT_EQ(rink::FindRosterPlayerById(m->setup, true, -1), nullptr);
    EXPECT_EQ(rink::FindRosterPlayerById(m->setup, true, 999999), nullptr);
    // Defence places are searched after the forward places.
    EXPECT_EQ(rink::FindRosterPlayerById(m->setup, false, m->setup.awayRoster.pairs[2][1].id),
              &m->setup.awayRoster.pairs[2][1]);
}

// A scrum minor goes straight into the books: no roll, no whistle, no walk, and the flash text is
// added after the one already showing.
TEST_F(Penalties, ScrumMinorBooksWithoutWhistleOrWalk) {
    auto m = Match();
    m->lan.netRole = NetRole::Host;
    m->banners.flashTexts.push_back("KEPT");
    rink::AssessScrumMinor(*m, false, 2);
    EXPECT_EQ(m->world.officiating.awayScrumMinors, 1);
    EXPECT_EQ(m->banners.flashTexts.size(), 2u);
    EXPECT_EQ(m->world.stats.penalties.back().infraction, "ROUGHING");
    EXPECT_EQ(m->world.stats.teamTallies[1][3], 2);
    EXPECT_EQ(m->world.officiating.boxWalkPhase, BoxWalkPhase::None);
    EXPECT_TRUE(sink_.sfx_.empty());
    ASSERT_EQ(m->lan.queuedEvents.size(), 1u);
    // The order of a penalty event is side, serving slot, infraction, seconds, full strength,
    // offender. Here that is away, slot 2, a minor of 120 seconds, served by the offender himself.
    const auto& v = m->lan.queuedEvents[0].values;
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], 7);
    EXPECT_EQ(v[3], 120);
    EXPECT_EQ(v[4], 0);
    EXPECT_EQ(v[5], 2);
}

TEST_F(Penalties, OutOfRangeSlotsAndOffenders) {
    auto m = Match();
    // Slots run from 0 to 4. Both 5 and -1 are turned away before anything is written, and
    // releasing slot 9 does nothing.
    rink::BookMinorPenalty(*m, true, 5, Infraction::Hooking, 120.0f, false, true, -1);
    rink::BookMinorPenalty(*m, true, -1, Infraction::Hooking, 120.0f, false, true, -1);
    rink::ReleaseFromBox(*m, true, 9);
    EXPECT_TRUE(m->world.officiating.homeBox.entries.empty());
    // An offender outside 0..4 falls back to the serving skater.
    rink::BookMinorPenalty(*m, true, 4, Infraction::Holding, 120.0f, false, true, 17);
    EXPECT_EQ(m->world.stats.penalties.back().player, rink::PlayerName(*m, true, 4));
    // A skater without an id: minutes and record, no line.
    m->world.skaters.away[0].playerId = -1;
    // The number of player lines is taken first, so the check catches a new line being opened for
    // the id -1.
    const std::size_t lines = m->world.stats.skaters.size();
    rink::BookMinorPenalty(*m, false, 0, Infraction::Holding, 120.0f, false, true, -1);
    EXPECT_EQ(m->world.stats.skaters.size(), lines);
    EXPECT_EQ(m->world.stats.teamTallies[1][3], 2);
    EXPECT_EQ(m->world.stats.penalties.back().player, "");
}

TEST_F(Penalties, ClientBooksHostEventsAndIgnoresBadOnes) {
    auto m = Match();
    const std::int32_t served[6] = {1, 2, 10, 300, 1, 1};  // a major served by slot 2 for slot 1
    rink::ApplyMatchEvent(*m, rink::MatchEvent::Penalty, served);
    ASSERT_EQ(m->world.officiating.homeBox.entries.size(), 1u);
    EXPECT_TRUE(m->world.officiating.homeBox.entries[0].fullStrength);
    EXPECT_FLOAT_EQ(m->world.officiating.homeBox.entries[0].remaining, 300.0f);
    ASSERT_FALSE(m->banners.flashTexts.empty());
    // The serving slot 2 differs from the offender's slot 1, so the banner shows the served-by
    // text for the player who sits.
    EXPECT_EQ(m->banners.flashTexts.back(), ui::PenaltyServedByText("RW", rink::PlayerName(*m, true, 2)));

    // Each row spoils one field of an otherwise good event, in order: side, serving slot,
    // infraction too high, infraction negative, negative time, and a full-strength flag that is
    // neither 0 nor 1.
    const std::int32_t bad[][6] = {{2, 1, 1, 120, 0, 1},  {1, 5, 1, 120, 0, 1}, {1, 1, 12, 120, 0, 1},
                                   {1, 1, -1, 120, 0, 1}, {0, 1, 1, -5, 0, 1},  {0, 1, 1, 120, 3, 1}};
    for (const auto& v : bad) rink::ApplyMatchEvent(*m, rink::MatchEvent::Penalty, v);
    // The values themselves are good but only three of the six arrive, so the length has to be
    // checked before any field is read.
    rink::ApplyMatchEvent(*m, rink::MatchEvent::Penalty, std::span(served, 3));
    EXPECT_EQ(m->world.officiating.homeBox.entries.size(), 1u);
    EXPECT_TRUE(m->world.officiating.awayBox.entries.empty());
    // Six bad rows and one short event make seven log lines; the good event adds none.
    EXPECT_EQ(Logged("(penalty)"), 7);

    const std::int32_t release[4] = {1, 2, 0, 0};
    rink::ApplyMatchEvent(*m, rink::MatchEvent::BoxRelease, release);
    EXPECT_TRUE(m->world.officiating.homeBox.entries.empty());
    // Slot 6 does not exist. The event is logged and ignored, as a bad penalty is.
    const std::int32_t badRelease[4] = {1, 6, 0, 0};
    rink::ApplyMatchEvent(*m, rink::MatchEvent::BoxRelease, badRelease);
    EXPECT_EQ(Logged("(box release)"), 1);
}

}  // namespace
