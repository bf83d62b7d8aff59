// The pause menu and the end of the game on a match without a window: the
// entries of each mode, the cursor, the intermission rules, the quit
// question, ending a test game at once, the strategy cycle, goalie changes,
// the placement of the rows and the keys once the game is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/legendBrand.h"
#include "matchFixture.h"
#include "match/overlays/pauseMenu.h"
#include "match/plays/playLibrary.h"
#include "match/goalieSaves.h"
#include "match/officiating/matchInjuries.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkModelTactics.h"
#include "match/rinkLifecycle.h"
#include "match/rinkPeriods.h"

namespace {

using rink::MenuAction;
using rink::PauseItem;

// Drives the pause menu and the end menu one frame of keys at a time. These helpers make a frame
// with a single button set; the tests hand it to ApplyPauseKeys or ApplyGameOverKeys and then read
// the returned MenuAction, the match and the screen state. The match holds what is paused, pending
// or scored, while the screen holds the cursors, the open panel and the quit question. LeaveMatch
// is returned to the caller, and the other choices tested here take effect in the match or on the
// screen and return None.
FrameButtons Up() { FrameButtons k; k.up = true; return k; }
FrameButtons Down() { FrameButtons k; k.down = true; return k; }
FrameButtons Left() { FrameButtons k; k.left = true; return k; }
FrameButtons Confirm() { FrameButtons k; k.confirm = true; return k; }
FrameButtons Back() { FrameButtons k; k.back = true; return k; }
FrameButtons Menu() { FrameButtons k; k.menu = true; return k; }

// Builds a match that is ready for menu keys and offers shortcuts for reading the list and
// choosing from it. The end-of-game tests derive from it to share these helpers.
class PauseMenu : public matchfixture::MatchTest {
protected:
    // A match in open play, paused by its one human (home); away the computer.
    std::unique_ptr<RinkModel> Paused(ExhibitionConfig c, bool debug = false) {
        // The controls are overwritten whatever the config says, since the entries depend on which
        // side is human. The config is taken by value, so the caller's copy is untouched and this
        // one can be moved into the match.
        c.homeControl = "Keyboard";
        c.awayControl = kControlCpu;
        auto m = Build(std::move(c), RinkType::NorthAmerican, {}, debug);
        // A fresh match opens under the board shown before the puck drop, which holds it still by
        // itself. Closing the board leaves the pause as the one thing holding the match.
        rink::CloseIntro(*m);
        m->pause.paused = true;
        ScreenOf(*m).pauseMenuCursor = 0;
        return m;
    }
    std::unique_ptr<RinkModel> Paused() { return Paused(CalmConfig()); }

    static std::vector<std::string> Labels(const RinkModel& m) {
        std::vector<std::string> out;
        for (PauseItem i : rink::PauseItems(m)) out.push_back(rink::PauseItemLabel(m, i));
        return out;
    }
    // Moves the cursor onto the item and confirms it.
    MenuAction Choose(RinkModel& m, PauseItem item) {
        // The list is fetched anew for each choice because its length and order change with the
        // mode. Looking the item up keeps the tests free of fixed row numbers, and the confirm
        // then takes the same path as a player's key press.
        const std::vector<PauseItem> items = rink::PauseItems(m);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] != item) continue;
            ScreenOf(m).pauseMenuCursor = static_cast<std::int32_t>(i);
            return rink::ApplyPauseKeys(ScreenOf(m), m, Confirm());
        }
        // This records a failure without stopping the test, so a missing entry shows up here and
        // the caller's own checks still run.
        ADD_FAILURE() << "item " << static_cast<int>(item) << " is not in the list";
        return MenuAction::None;
    }
    static bool Has(const RinkModel& m, PauseItem item) {
        const std::vector<PauseItem> items = rink::PauseItems(m);
        return std::find(items.begin(), items.end(), item) != items.end();
    }
};

TEST_F(PauseMenu, AnOfflineExhibitionListsItsEntriesInOrder) {
    auto m = Paused();
    rink::SetStrategyName(m->setup, true, "TRAP");
    // These are 17 entries, so QUIT TO MENU has index 16, the number the cursor tests below rely
    // on. The goalie's name is read from the match because it comes from the roster.
    const std::vector<std::string> expected = {"RESUME",
                                               "INSTANT REPLAY",
                                               "GAME STATS",
                                               "SCORING SUMMARY",
                                               "PENALTY SUMMARY",
                                               "PLAYER STATS",
                                               "ROSTERS",
                                               "STAR PLAYERS",
                                               "LEAGUE STARS",
                                               "CONTROLS",
                                               "PLAYER SETTINGS",
                                               "SETTINGS",
                                               "LINE CHANGES (HOME): AUTO",
                                               "LINE COMBINATIONS (HOME)",
                                               "CHANGE GOALIE: " + rink::GoalieName(*m, true),
                                               "STRATEGY (HOME): TRAP",
                                               "QUIT TO MENU"};
    EXPECT_EQ(Labels(*m), expected);
}

TEST_F(PauseMenu, EndGameNowComesOnlyWithTheDebugFlagAndNoResultDestination) {
    // The configs point at this result, so it is declared ahead of the matches and outlives them.
    MatchResult result;
    struct Case {
        bool debug;
        bool destination;
        bool shown;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
    for (const Case& c : cases) {
        ExhibitionConfig cfg = CalmConfig();
        if (c.destination) cfg.result = &result;
        auto m = Paused(cfg, c.debug);
        const std::vector<PauseItem> items = rink::PauseItems(*m);
        // The subtraction below is unsigned and would wrap on a list of fewer than two entries, so
        // the test stops here in that case.
        ASSERT_GE(items.size(), 2u);
        EXPECT_EQ(items.back(), PauseItem::QuitToMenu) << c.debug << c.destination;
        EXPECT_EQ(items[items.size() - 2] == PauseItem::EndGameNow, c.shown) << c.debug << c.destination;
    }
}

// The steps build on one another, so their order matters. The panel flag stays set from its first
// use to the end, which shows that a replay, a LAN role and an intermission between two computers
// each outrank an open panel.
TEST_F(PauseMenu, TheMatchStandsStillOnlyWhileItsPauseOrAPanelHoldsIt) {
    auto m = Paused();
    EXPECT_TRUE(rink::MatchStandsStill(*m)) << "paused by its human";
    m->pause.paused = false;
    EXPECT_FALSE(rink::MatchStandsStill(*m)) << "in play";
    m->pause.screenHold.panelShown = true;
    EXPECT_TRUE(rink::MatchStandsStill(*m)) << "a panel holds it";
    m->pause.screenHold.replayShown = true;
    EXPECT_FALSE(rink::MatchStandsStill(*m)) << "a replay plays";
    m->pause.screenHold.replayShown = false;
    m->lan.netRole = RinkModel::NetRole::Host;
    EXPECT_FALSE(rink::MatchStandsStill(*m)) << "a LAN match follows its peers";
    m->lan.netRole = RinkModel::NetRole::Offline;
    m->control.homeCpu = m->control.awayCpu = true;
    m->world.clock.inIntermission = true;
    EXPECT_FALSE(rink::MatchStandsStill(*m)) << "two computers count the break down";
}

TEST_F(PauseMenu, TheBoardBeforeThePuckDropAndTheMenuAfterTheGameStandStill) {
    ExhibitionConfig c = CalmConfig();
    c.homeControl = "Keyboard";
    c.awayControl = kControlCpu;
    // The match is built here rather than through Paused, which would close the board that this
    // test is about.
    auto m = Build(std::move(c), RinkType::NorthAmerican, {}, false);
    ASSERT_TRUE(m->intro.introOpen);
    EXPECT_TRUE(rink::MatchStandsStill(*m)) << "the match does not tick under the board";
    m->lan.netRole = RinkModel::NetRole::Client;
    EXPECT_FALSE(rink::MatchStandsStill(*m)) << "a joiner's world follows the host's even under it";
    m->lan.netRole = RinkModel::NetRole::Offline;
    rink::CloseIntro(*m);
    m->world.clock.gameOver = true;
    // The end of the game has two layers. The winners' scene still moves, so the match does not
    // stand still until the end menu opens over it, and a replay sets it moving again.
    m->postGame.on = true;
    EXPECT_FALSE(rink::MatchStandsStill(*m)) << "the winners' scene";
    m->pause.gameOverMenuOpen = true;
    EXPECT_TRUE(rink::MatchStandsStill(*m)) << "the end menu's veil over it";
    m->pause.screenHold.replayShown = true;
    EXPECT_FALSE(rink::MatchStandsStill(*m)) << "a replay plays";
}

TEST_F(PauseMenu, TheListsOfEachMode) {
    using P = PauseItem;
    // PauseMenuItems works from these facts alone, so modes that would need a LAN session can be
    // checked without one.
    rink::PauseMenuFacts drill;
    drill.practiceDrill = 1;
    // The debug flag is set to show that a drill does not offer EndGameNow even then.
    drill.debug = true;
    rink::PauseMenuFacts host;
    host.role = NetRole::Host;
    rink::PauseMenuFacts longClientPause = host;
    // The host is offered ResumeAnyway once a client's pause has lasted a full minute: 60.0
    // seconds shows it, 59.9 does not.
    longClientPause.pauseOwner = 2;
    longClientPause.remotePauseAge = 60.0f;
    rink::PauseMenuFacts shortClientPause = longClientPause;
    shortClientPause.remotePauseAge = 59.9f;
    rink::PauseMenuFacts lanDrill = drill;
    lanDrill.role = NetRole::Host;
    // Compared with the offline list, a LAN host has no instant replay and no line combinations,
    // which leaves 15 entries.
    const std::vector<P> hostList = {P::Resume,      P::GameStats,   P::ScoringSummary, P::PenaltySummary,
                                     P::PlayerStats, P::Rosters,     P::StarPlayers,    P::LeagueStars,
                                     P::Controls,    P::PlayerSettings, P::Settings,    P::LineChanges,
                                     P::ChangeGoalie, P::Strategy,  P::QuitToMenu};
    std::vector<P> withAnyway = hostList;
    // end() - 1 is the position of QuitToMenu, so the new entry goes in just before it and
    // quitting stays last.
    withAnyway.insert(withAnyway.end() - 1, P::ResumeAnyway);
    struct Case {
        const char* what;
        rink::PauseMenuFacts facts;
        std::vector<P> items;
    } cases[] = {
        {"drill", drill,
         {P::Resume, P::InstantReplay, P::RestartDrill, P::PickDrill, P::ChangeGoalie, P::OpposingGoalie, P::Settings,
          P::EndDrill}},
        {"drill on the LAN", lanDrill,
         {P::Resume, P::RestartDrill, P::PickDrill, P::ChangeGoalie, P::OpposingGoalie, P::Settings, P::EndDrill}},
        {"LAN host", host, hostList},
        {"a client's pause of a minute", longClientPause, withAnyway},
        {"a client's shorter pause", shortClientPause, hostList},
    };
    for (const Case& c : cases) EXPECT_EQ(rink::PauseMenuItems(c.facts), c.items) << c.what;
}

TEST_F(PauseMenu, TheCursorWrapsAndSnapsOnAShorterList) {
    // A cursor outside the list goes back to 0 and not to the nearest end: 12 in a list of 8 gives
    // 0, not 7. Index 8 is already outside, as the last of eight rows is 7.
    struct Case {
        int cursor, count;
        bool up, down;
        int expected;
    } cases[] = {{0, 17, true, false, 16}, {16, 17, false, true, 0}, {5, 17, false, false, 5},
                 {12, 8, false, false, 0}, {8, 8, false, false, 0},  {-1, 8, false, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(rink::StepMenuCursor(c.cursor, c.count, c.up, c.down), c.expected) << c.cursor << "/" << c.count;

    auto m = Paused();
    rink::ApplyPauseKeys(ScreenOf(*m), *m, Up());
    EXPECT_EQ(ScreenOf(*m).pauseMenuCursor, 16);  // up on RESUME lands on QUIT TO MENU
    m->setup.practiceDrill = 1;                   // the drill's list has eight entries
    // Even a frame without keys has to repair the cursor. It still holds 16 from the long list,
    // and a confirm must not act on a row that no longer exists.
    rink::ApplyPauseKeys(ScreenOf(*m), *m, FrameButtons{});
    EXPECT_EQ(ScreenOf(*m).pauseMenuCursor, 0);
}

TEST_F(PauseMenu, BackMenuOrResumeDuringAnIntermissionStartsTheNextPeriod) {
    for (const FrameButtons& keys : {Back(), Menu(), Confirm()}) {
        auto m = Paused();
        // During an intermission the menu is shown through pauseMenuOpen while paused stays false,
        // so the tests have to set up this state by hand.
        m->pause.paused = false;
        m->pause.pauseMenuOpen = true;
        m->world.clock.inIntermission = true;
        // The next period follows from the one that ended, 1 here, so the clock must read 2
        // afterwards. Confirm gives the same result as the other two keys because the cursor rests
        // on RESUME.
        m->world.clock.endedPeriod = 1;
        ASSERT_TRUE(rink::PauseMenuUp(*m));
        EXPECT_EQ(rink::ApplyPauseKeys(ScreenOf(*m), *m, keys), MenuAction::None);
        EXPECT_EQ(m->world.clock.period, 2);
        EXPECT_FALSE(m->world.clock.inIntermission);
        EXPECT_FALSE(rink::PauseMenuUp(*m));
    }
}

TEST_F(PauseMenu, OnlyMovingInTheIntermissionMenuStopsItsCountdown) {
    auto m = Paused();
    m->pause.paused = false;
    m->pause.pauseMenuOpen = true;
    m->world.clock.inIntermission = true;
    rink::ApplyPauseKeys(ScreenOf(*m), *m, FrameButtons{});
    EXPECT_FALSE(m->world.clock.intermissionTouched);
    // Left has no row to move to, yet it counts as a sign that someone is using the menu. The
    // empty frame before it does not.
    rink::ApplyPauseKeys(ScreenOf(*m), *m, Left());
    EXPECT_TRUE(m->world.clock.intermissionTouched);
    EXPECT_TRUE(m->world.clock.inIntermission);  // a move is no confirm
}

TEST_F(PauseMenu, BackOrMenuResumesOutsideAnIntermission) {
    for (const FrameButtons& keys : {Back(), Menu()}) {
        auto m = Paused();
        // The cursor is moved off RESUME, to SCORING SUMMARY, to show that these keys resume from
        // any row instead of confirming the one selected.
        ScreenOf(*m).pauseMenuCursor = 3;
        EXPECT_EQ(rink::ApplyPauseKeys(ScreenOf(*m), *m, keys), MenuAction::None);
        EXPECT_FALSE(m->pause.paused);
        EXPECT_FALSE(rink::PauseMenuUp(*m));
        EXPECT_EQ(m->world.clock.period, 1);
    }
}

TEST_F(PauseMenu, TheQuitQuestion) {
    auto m = Paused();
    // Choosing to quit opens a question and returns None. LeaveMatch comes from the confirm that
    // answers it.
    EXPECT_EQ(Choose(*m, PauseItem::QuitToMenu), MenuAction::None);
    ASSERT_TRUE(ScreenOf(*m).confirmOpen);
    EXPECT_EQ(ScreenOf(*m).overlayText, "QUIT TO MENU?");
    rink::ApplyPauseKeys(ScreenOf(*m), *m, Down());  // nothing but the question reads the keys
    // Had the menu read this key, Down on the last of 17 rows would have wrapped the cursor from
    // 16 to 0.
    EXPECT_EQ(ScreenOf(*m).pauseMenuCursor, 16);
    rink::ApplyPauseKeys(ScreenOf(*m), *m, Back());
    EXPECT_FALSE(ScreenOf(*m).confirmOpen);
    EXPECT_TRUE(m->pause.paused);  // the menu is still there

    Choose(*m, PauseItem::QuitToMenu);
    // With both keys in one frame confirm wins over back, so the match is left and the question
    // does not merely close.
    FrameButtons both = Confirm();
    both.back = true;
    EXPECT_EQ(rink::ApplyPauseKeys(ScreenOf(*m), *m, both), MenuAction::LeaveMatch);
    EXPECT_FALSE(ScreenOf(*m).confirmOpen);
    EXPECT_FALSE(m->pause.paused);
}

TEST_F(PauseMenu, EndGameNowGivesALevelGameAHomeGoal) {
    struct Case {
        // A level 2-2 becomes 3-2 with one goal added, so the game ends with a winner. A game that
        // already has one, such as 1-0 or 0-3, keeps its score and gets no goal.
        int home, away;
        int finalHome;
        std::size_t goalsAdded;
    } cases[] = {{2, 2, 3, 1}, {1, 0, 1, 0}, {0, 3, 0, 0}};
    for (const Case& c : cases) {
        auto m = Paused(CalmConfig(), true);
        m->world.clock.homeScore = c.home;
        m->world.clock.awayScore = c.away;
        m->world.clock.period = 3;
        // An uneven time in period 3 makes it plain that the added goal takes its period and clock
        // from the match and not from defaults.
        m->world.clock.seconds = 61.5f;
        const std::size_t before = m->world.stats.goals.size();
        EXPECT_EQ(Choose(*m, PauseItem::EndGameNow), MenuAction::None);
        EXPECT_EQ(m->world.clock.homeScore, c.finalHome) << c.home << "-" << c.away;
        EXPECT_EQ(m->world.clock.awayScore, c.away);
        ASSERT_EQ(m->world.stats.goals.size(), before + c.goalsAdded);
        EXPECT_TRUE(m->world.clock.gameOver);
        EXPECT_TRUE(m->postGame.on);
        EXPECT_FALSE(m->pause.paused);
        // Without an added goal the list may be empty, and back() on an empty vector is undefined.
        if (c.goalsAdded == 0) continue;
        const GoalEvent& g = m->world.stats.goals.back();
        EXPECT_TRUE(g.home);
        EXPECT_EQ(g.period, 3);
        EXPECT_FLOAT_EQ(g.clock, 61.5f);
        // The goal counts in the score but is credited to no skater, while both goalies in the
        // nets are still recorded with it.
        EXPECT_TRUE(g.scorer.empty() && g.assist1.empty() && g.assist2.empty());
        EXPECT_FALSE(g.powerPlay || g.shortHanded);
        EXPECT_EQ(g.homeGoalieId, rink::Starter(*m, true).id);
        EXPECT_EQ(g.awayGoalieId, rink::Starter(*m, false).id);
    }
}

TEST_F(PauseMenu, TheStrategyCyclesThroughPresetsThenCustomPlays) {
    auto m = Paused();
    // CYCLE is the last preset, so with no custom plays the next step wraps round to BALANCED.
    rink::SetStrategyName(m->setup, true, "CYCLE");
    Choose(*m, PauseItem::Strategy);
    EXPECT_EQ(rink::StrategyNameForSide(m->setup, true), "BALANCED");

    Strategy s = StrategyFor(PlayStyle::Trap);
    s.name = "ZONE PRESS";
    // zone-press is written first but expected second, so the cycle does not follow the order of
    // writing. The setup keeps the play's id, not its display name, which is why the expected
    // values below are ids.
    ASSERT_TRUE(playlib::WriteCustomPlay("zone-press", s, PlayStyle::Trap));
    s.name.clear();  // a play without a name of its own goes by its id
    ASSERT_TRUE(playlib::WriteCustomPlay("a-very-long-play-id-here", s, PlayStyle::Cycle));
    rink::SetStrategyName(m->setup, true, "CYCLE");
    const std::vector<std::string> expected = {"a-very-long-play-id-here", "zone-press", "BALANCED", "FORECHECK"};
    for (const std::string& name : expected) {
        Choose(*m, PauseItem::Strategy);
        EXPECT_EQ(rink::StrategyNameForSide(m->setup, true), name);
    }
    EXPECT_EQ(rink::PauseItemLabel(*m, PauseItem::Strategy), "STRATEGY (HOME): FORECHECK");
    rink::SetStrategyName(m->setup, true, "a-very-long-play-id-here");
    EXPECT_EQ(rink::PauseItemLabel(*m, PauseItem::Strategy), "STRATEGY (HOME): a-very-lon..d-here  (CUSTOM)");
    // A named play is shown by its name, not its file id.
    rink::SetStrategyName(m->setup, true, "zone-press");
    EXPECT_EQ(rink::PauseItemLabel(*m, PauseItem::Strategy), "STRATEGY (HOME): ZONE PRESS  (CUSTOM)");
}

// A name of up to 18 bytes is shown whole. A longer one becomes its first 10 bytes, two dots and
// its last 6, which is 18 again, and the custom mark adds 10 to reach the limit of 28. Presets are
// matched by exact case, so "trap" counts as custom. When adding rows, note that a hex escape
// swallows any letters a to f right after it; the k and o used here end it.
TEST_F(PauseMenu, StrategyRowTexts) {
    struct Case {
        std::string name, row;
    } cases[] = {
        {"", ""},
        {"TRAP", "TRAP"},
        {"trap", "trap  (CUSTOM)"},
        {"abcdefghijklmnopqr", "abcdefghijklmnopqr  (CUSTOM)"},
        {"abcdefghijklmnopqrs", "abcdefghij..nopqrs  (CUSTOM)"},
        // A two-byte letter across either cut stays whole on the short side.
        {"abcdefghi\xC3\xA9klmnopqrs", "abcdefghi..nopqrs  (CUSTOM)"},
        {"abcdefghijklm\xC3\xA9opqrs", "abcdefghij..opqrs  (CUSTOM)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::StrategyRowText(c.name), c.row) << c.name;
        EXPECT_LE(ui::StrategyRowText(c.name).size(), 28u);
    }
}

TEST_F(PauseMenu, ChangeGoalieInAMatchWaitsForTheNextWhistle) {
    auto m = Paused();
    const std::string current = rink::GoalieName(*m, true);
    // The test counts on two goalies to a roster, so 1 minus the starter's index is the other one.
    const std::string other =
        rink::RosterOf(m->setup, true).goalies[static_cast<std::size_t>(1 - m->goalies.homeStarterIndex)].name;
    Choose(*m, PauseItem::ChangeGoalie);
    EXPECT_EQ(rink::GoalieName(*m, true), current);
    // The slot holds the index of the goalie who is to come in, or -1 when no change is waiting.
    // Entry 0 is home and entry 1 away. The starter himself stays the same until play stops.
    EXPECT_EQ(m->goalies.pendingGoalieSlot[0], 1 - m->goalies.homeStarterIndex);
    EXPECT_EQ(rink::PauseItemLabel(*m, PauseItem::ChangeGoalie), "CHANGE GOALIE: " + other + " (NEXT WHISTLE)");
    Choose(*m, PauseItem::ChangeGoalie);  // again: the person takes the change back
    EXPECT_EQ(m->goalies.pendingGoalieSlot[0], -1);
    EXPECT_EQ(rink::PauseItemLabel(*m, PauseItem::ChangeGoalie), "CHANGE GOALIE: " + current);
    // A faceoff is where a waiting change would be made. This one shows that a change taken back
    // leaves nothing behind to be applied.
    rink::Faceoff(*m, Stoppage::Opening, m->centerX, m->centerY, AttackDir::Top);
    EXPECT_EQ(rink::GoalieName(*m, true), current);
    Choose(*m, PauseItem::ChangeGoalie);
    EXPECT_EQ(m->goalies.pendingGoalieSlot[0], 1 - m->goalies.homeStarterIndex);

    // With no human side there is nobody to change for: the label reads N/A although a change is
    // still waiting. The slot is then cleared, so that the -1 after the next choice proves that
    // the choice did nothing.
    m->control.homeCpu = true;
    m->control.awayCpu = true;
    EXPECT_EQ(rink::PauseItemLabel(*m, PauseItem::ChangeGoalie), "CHANGE GOALIE: N/A");
    m->goalies.pendingGoalieSlot[0] = -1;
    Choose(*m, PauseItem::ChangeGoalie);
    EXPECT_EQ(m->goalies.pendingGoalieSlot[0], -1);
    EXPECT_EQ(m->goalies.pendingGoalieSlot[1], -1);
}

TEST_F(PauseMenu, AGoalieRuledOutForTheGameIsNeverOfferedAndNeverReturns) {
    auto m = Paused();
    // A copy is taken before the substitution, since Starter names the backup afterwards.
    const Goalie hurt = rink::Starter(*m, true);
    GameInjury out;
    out.tier = 2;
    ASSERT_TRUE(rink::NoteGoalieInjury(*m, true, out));
    rink::BeginGoalieSubstitution(*m, true);
    rink::FinishGoalieSubstitution(*m);
    const std::string backup = rink::GoalieName(*m, true);
    // The checks below mean nothing unless the backup is really in net, so the test stops here if
    // the swap did not happen.
    ASSERT_NE(backup, hurt.name);

    EXPECT_EQ(rink::PauseItemLabel(*m, PauseItem::ChangeGoalie), "CHANGE GOALIE: N/A");
    Choose(*m, PauseItem::ChangeGoalie);
    EXPECT_EQ(m->goalies.pendingGoalieSlot[0], -1);

    // A change asked for before he was hurt, and every other rule that
    // changes goalies, leaves him out as well.
    m->goalies.pendingGoalieSlot[0] = 1 - m->goalies.homeStarterIndex;
    rink::Faceoff(*m, Stoppage::Opening, m->centerX, m->centerY, AttackDir::Top);
    EXPECT_EQ(rink::GoalieName(*m, true), backup);
    EXPECT_EQ(m->goalies.pendingGoalieSlot[0], -1);
    // Even a direct call that names his index must leave the backup in. The refusal therefore sits
    // in the change itself and not just in the menu.
    rink::PerformGoalieChange(*m, true, 1 - m->goalies.homeStarterIndex, rink::GoalieChangeReason::Choice, "test");
    EXPECT_EQ(rink::GoalieName(*m, true), backup);
    // The injury lasts for the game, so a new period does not bring him back.
    rink::StartNextPeriod(*m);
    EXPECT_EQ(rink::PauseItemLabel(*m, PauseItem::ChangeGoalie), "CHANGE GOALIE: N/A");
}

TEST_F(PauseMenu, InADrillGoaliesChangeAtOnce) {
    auto m = Paused();
    m->setup.practiceDrill = 1;
    const int home = m->goalies.homeStarterIndex;
    const int away = m->goalies.awayStarterIndex;
    // A drill has no whistle to wait for, so the starter's index flips inside the call and the
    // waiting slot stays at -1.
    Choose(*m, PauseItem::ChangeGoalie);
    EXPECT_EQ(m->goalies.homeStarterIndex, 1 - home);
    EXPECT_EQ(m->goalies.pendingGoalieSlot[0], -1);
    Choose(*m, PauseItem::OpposingGoalie);
    EXPECT_EQ(m->goalies.awayStarterIndex, 1 - away);
    EXPECT_EQ(rink::PauseItemLabel(*m, PauseItem::OpposingGoalie), "OPPOSING GOALIE: " + rink::GoalieName(*m, false));
}

TEST_F(PauseMenu, LineChangesFlipTheHumanSideOnly) {
    auto m = Paused();
    // One choice turns off automatic changes for both forwards and defence. The away side is the
    // computer's and must keep its own.
    Choose(*m, PauseItem::LineChanges);
    EXPECT_FALSE(m->world.skaters.homeForwardShift.autoChange);
    EXPECT_FALSE(m->world.skaters.homeDefenceShift.autoChange);
    EXPECT_TRUE(m->world.skaters.awayForwardShift.autoChange);
    EXPECT_EQ(rink::PauseItemLabel(*m, PauseItem::LineChanges), "LINE CHANGES (HOME): MANUAL");
}

TEST_F(PauseMenu, PanelsOpenByIdAndKeepThePause) {
    struct Case {
        PauseItem item;
        Overlay overlay;
    } cases[] = {{PauseItem::GameStats, Overlay::GameStats},
                 {PauseItem::ScoringSummary, Overlay::ScoringSummary},
                 {PauseItem::PenaltySummary, Overlay::PenaltySummary},
                 {PauseItem::PlayerStats, Overlay::PlayerStats},
                 {PauseItem::Rosters, Overlay::Rosters},
                 {PauseItem::StarPlayers, Overlay::StarPlayers},
                 {PauseItem::LeagueStars, Overlay::LeagueStars},
                 {PauseItem::Controls, Overlay::ControlsHelp},
                 {PauseItem::PlayerSettings, Overlay::PlayerSettings},
                 {PauseItem::Settings, Overlay::Settings}};
    auto m = Paused();
    for (const Case& c : cases) {
        // The previous case left its panel open, and unless the flag is cleared the check below
        // would pass without this item opening anything.
        ScreenOf(*m).overlayOpen = false;
        ScreenOf(*m).settingsCursor = 3;
        ScreenOf(*m).controlsHelpPage = 1;
        Choose(*m, c.item);
        if (c.item == PauseItem::Controls) {
            EXPECT_EQ(ScreenOf(*m).controlsHelpPage, 1);  // no pad in use: the keyboard's page
        }
        EXPECT_TRUE(ScreenOf(*m).overlayOpen) << static_cast<int>(c.overlay);
        EXPECT_EQ(ScreenOf(*m).overlay, c.overlay);
        EXPECT_TRUE(m->pause.paused);
    }
    // Settings is the last case, so this sees its cursor reset from 3 to the top. A case added
    // after it would set the cursor to 3 again, so keep Settings at the end.
    EXPECT_EQ(ScreenOf(*m).settingsCursor, 0);
}

TEST_F(PauseMenu, TheControlsHelpOpensOnThePageOfWhatThePlayerHolds) {
    const struct {
        ui::PadBrand brand;
        std::int32_t page;
    } cases[] = {{ui::PadBrand::Keyboard, 1}, {ui::PadBrand::Lettered, 0}, {ui::PadBrand::PlayStation, 0},
                 {ui::PadBrand::PlainText, 0}};
    auto m = Paused();
    for (const auto& c : cases) {
        // The brand is shared by the whole test program, not held by the match. It has to be put
        // back at the end, as the panel test above expects the keyboard's page. The checks in
        // between do not stop the test, so a failed one still reaches that line.
        ui::CurrentLegendBrand() = c.brand;
        ScreenOf(*m).overlayOpen = false;
        ScreenOf(*m).controlsHelpPage = 1 - c.page;  // the other page was shown last time
        Choose(*m, PauseItem::Controls);
        EXPECT_EQ(ScreenOf(*m).controlsHelpPage, c.page) << static_cast<int>(c.brand);
    }
    ui::CurrentLegendBrand() = ui::PadBrand::Keyboard;
}

TEST_F(PauseMenu, RestartDrillZeroesTheTalliesAndPlaysOn) {
    auto m = Paused();
    m->setup.practiceDrill = 1;
    m->drill.shots = 9;
    m->drill.goals = 2;
    m->drill.saves = 7;
    m->drill.far = 1;
    Choose(*m, PauseItem::RestartDrill);
    EXPECT_EQ(m->drill.shots + m->drill.goals + m->drill.saves + m->drill.close + m->drill.mid + m->drill.far, 0);
    EXPECT_FALSE(m->pause.paused);
    // Restarting the drill has already resumed play, so the pause is set again before the next
    // choice. EndDrill leaves at once, without the question that quitting a match asks.
    m->pause.paused = true;
    EXPECT_EQ(Choose(*m, PauseItem::EndDrill), MenuAction::LeaveMatch);
    EXPECT_FALSE(m->pause.paused);
}

TEST_F(PauseMenu, InstantReplayHandsTheReplaysToTheListAndKeepsThePause) {
    auto m = Paused();
    Choose(*m, PauseItem::InstantReplay);
    // The viewer and its list are opened on the screen while the match stays paused, so play does
    // not run on behind the replays.
    EXPECT_EQ(ScreenOf(*m).replayViewerMode, 1);
    EXPECT_TRUE(ScreenOf(*m).replayListOpen);
    EXPECT_TRUE(m->pause.paused);
}

TEST_F(PauseMenu, TheHostsLongPauseOfAClient) {
    auto m = Paused();
    m->pause.paused = true;  // the match stands still for a client's pause
    m->lan.netRole = NetRole::Host;
    m->pause.pauseRequester = 2;
    m->pause.pausedSeconds = 30.0f;
    // Being shown and taking input are separate here. A client's pause does not raise the host's
    // own menu, not even after a minute, but from then on the host's keys are read so that it can
    // resume.
    EXPECT_FALSE(rink::PauseMenuUp(*m));
    EXPECT_FALSE(rink::PauseMenuTakesInput(*m));
    m->pause.pausedSeconds = 60.0f;
    EXPECT_FALSE(rink::PauseMenuUp(*m));
    ASSERT_TRUE(rink::PauseMenuTakesInput(*m));
    ASSERT_TRUE(Has(*m, PauseItem::ResumeAnyway));
    // The queue is emptied first so that the single event counted below must come from resuming.
    m->lan.queuedEvents.clear();
    Choose(*m, PauseItem::ResumeAnyway);
    EXPECT_FALSE(m->pause.paused);
    EXPECT_EQ(m->pause.pauseRequester, -1);
    EXPECT_EQ(m->pause.pausedSeconds, 0.0f);
    ASSERT_EQ(m->lan.queuedEvents.size(), 1u);
    EXPECT_EQ(m->lan.queuedEvents[0].kind, rink::MatchEvent::PauseState);
    // The event tells the peers that the match is no longer paused (0) and that nobody is asking
    // for a pause (-1).
    EXPECT_EQ(m->lan.queuedEvents[0].values[0], 0);
    EXPECT_EQ(m->lan.queuedEvents[0].values[1], -1);

    // Offline nothing is sent.
    auto offline = Paused();
    rink::ApplyPauseKeys(ScreenOf(*offline), *offline, Back());
    EXPECT_TRUE(offline->lan.queuedEvents.empty());
}

TEST_F(PauseMenu, TitlesAndPlayerRows) {
    EXPECT_EQ(rink::PauseTitle(false, 2, 3), "PAUSED");
    // The first two breaks are named by number, a third one before the last regulation period is a
    // plain intermission, and from the last regulation period on it reads as the end of
    // regulation.
    EXPECT_EQ(rink::PauseTitle(true, 1, 3), "1ST INTERMISSION");
    EXPECT_EQ(rink::PauseTitle(true, 2, 3), "2ND INTERMISSION");
    EXPECT_EQ(rink::PauseTitle(true, 3, 4), "INTERMISSION");
    EXPECT_EQ(rink::PauseTitle(true, 3, 3), "END OF REGULATION");
    EXPECT_EQ(rink::PauseTitle(true, 4, 3), "END OF REGULATION");
    struct Case {
        PlayerSlot slot;
        // The slot's first number is the device, 0 for the keyboard and n for controller n. The
        // third is the position, with -1 for any, -2 for manual and unknown values shown as
        // question marks instead of failing.
        std::string row;
    } cases[] = {{PlayerSlot{0, true, 0, 1, -1}, "P1  KB  HOME  LW"},
                 {PlayerSlot{3, true, 5, 1, -1}, "P1  C3  HOME  G"},
                 {PlayerSlot{1, true, -1, 1, -1}, "P1  C1  HOME  Any"},
                 {PlayerSlot{1, true, -2, 1, -1}, "P1  C1  HOME  Man"},
                 {PlayerSlot{1, true, 9, 1, -1}, "P1  C1  HOME  ??"}};
    for (const Case& c : cases) EXPECT_EQ(rink::PausePlayerRowText(1, c.slot, "HOME"), c.row);
    const std::vector<std::string> one = rink::HostJoinLines({"10.0.0.2"}, 7777);
    EXPECT_EQ(one, (std::vector<std::string>{"THEY JOIN AT 10.0.0.2:7777", "PORT 7777 MUST BE OPEN - FIREWALL AND ROUTER"}));
    const std::vector<std::string> three = rink::HostJoinLines({"a", "b", "c"}, 9);
    // Further addresses share one line between the first address and the port notice, so three
    // addresses still give three lines.
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[1], "ALSO b:9, c:9");
}

TEST_F(PauseMenu, PlayerRowsListTheActiveSlotsOnly) {
    auto m = Paused();
    EXPECT_TRUE(rink::PausePlayerRows(*m).empty());  // no slot table, no rows
    m->control.usesSlots = true;
    m->lan.netRole = NetRole::Host;
    // The fourth number is the side: 1 home, 2 away and 0 none, which drops the second slot. The
    // fourth slot has a side but its seat is gone. The third slot is then listed as P2, so the
    // numbers count the rows shown and not the slots.
    m->control.slots = {PlayerSlot{0, true, 1, 1, -1}, PlayerSlot{2, false, -1, 0, -1}, PlayerSlot{-1, false, 5, 2, 3},
                        PlayerSlot{-1, true, -2, 2, 4}};
    m->lan.seatConnected[3] = true;  // seat 4 has gone away
    const std::vector<std::string> rows = rink::PausePlayerRows(*m);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "P1  KB  HOME  C");
    EXPECT_EQ(rows[1].rfind("P2  ", 0), 0u);
    EXPECT_NE(rows[1].find("  AWAY  G"), std::string::npos);
}

TEST_F(PauseMenu, TheLayoutCentresTheItemsAndFallsBackToTheTopMargin) {
    // On the first row 17 items take 544 of 1018, so half of the remaining 474 plus the margin of
    // 54 gives 291, with the title 50 above that. Two player rows use up 64: the items rise by
    // half of it, 32, and the title by 96 to make space for them. With the host's lines the items
    // start at 269.
    struct Case {
        int H, items, players, hostLines;
        int firstItem, pitch, title, hostLine;
    } cases[] = {
        // 1080: T 54, pitch 32, room 1018 for 17 rows of 32.
        {1080, 17, 0, 0, 291, 32, 241, 291 + 17 * 32 + 12},
        // Two player rows of 28 (+8) above the items.
        {1080, 17, 2, 0, 291 - 32, 32, 241 - 32 - 64, 259 + 17 * 32 + 12},
        // The host's two extra lines reserve 64 + 52 at the bottom.
        {1080, 15, 0, 2, 54 + (1080 - 116 - 54 - 15 * 32) / 2, 32, 0, 0},
        // Too short for the rows: the top margin and the least pitch.
        {150, 17, 0, 0, 8, 16, 8, 8 + 17 * 16 + 12},
    };
    for (const Case& c : cases) {
        const rink::PauseLayout at = rink::PauseMenuLayout(c.H, c.items, c.players, c.hostLines);
        EXPECT_EQ(at.firstItemY, c.firstItem) << c.H << "/" << c.items;
        EXPECT_EQ(at.itemPitch, c.pitch) << c.H << "/" << c.items;
        // The row with host lines has zeros in its last two columns as fillers, so those are not
        // compared.
        if (c.hostLines == 0) {
            EXPECT_EQ(at.titleY, c.title) << c.H << "/" << c.items;
            EXPECT_EQ(at.hostLineY, c.hostLine) << c.H << "/" << c.items;
        }
    }
}

// --- The end of the game ---

class GameOver : public PauseMenu {
protected:
    std::unique_ptr<RinkModel> Ended(int home, int away, bool bothCpu) {
        ExhibitionConfig c = CalmConfig();
        c.homeControl = bothCpu ? kControlCpu : "Keyboard";
        c.awayControl = kControlCpu;
        auto m = Build(std::move(c));
        rink::CloseIntro(*m);
        m->world.clock.homeScore = home;
        m->world.clock.awayScore = away;
        m->world.clock.gameOver = true;
        // The score and the game over flag must be set before this call, because the score decides
        // whether there is a winners' scene to time.
        rink::EnterGameOver(*m);
        return m;
    }
};

TEST_F(GameOver, ATiedFinalShowsTheStarsAtOnceAndOnePressOpensTheMenu) {
    auto m = Ended(2, 2, false);
    EXPECT_FLOAT_EQ(m->postGame.celebrationTimer, 0.0f);
    rink::ApplyGameOverKeys(ScreenOf(*m), *m, FrameButtons{});
    EXPECT_FALSE(m->pause.gameOverMenuOpen);
    // With no winner there is no scene to cut short, so the first press already opens the menu.
    rink::ApplyGameOverKeys(ScreenOf(*m), *m, Back());
    EXPECT_TRUE(m->pause.gameOverMenuOpen);
}

TEST_F(GameOver, AFirstPressCutsTheWinnersSceneShort) {
    auto m = Ended(3, 1, false);
    // The scene must really be running, or the first press below would open the menu instead of
    // ending the scene.
    ASSERT_GT(m->postGame.celebrationTimer, 0.0f);
    rink::ApplyGameOverKeys(ScreenOf(*m), *m, Menu());
    EXPECT_FLOAT_EQ(m->postGame.celebrationTimer, 0.0f);
    EXPECT_FALSE(m->pause.gameOverMenuOpen);
    rink::ApplyGameOverKeys(ScreenOf(*m), *m, Confirm());
    EXPECT_TRUE(m->pause.gameOverMenuOpen);
}

TEST_F(GameOver, BetweenTwoComputerSidesTheMenuOpensByItself) {
    for (const bool bothCpu : {true, false}) {
        auto m = Ended(3, 1, bothCpu);
        rink::ApplyGameOverKeys(ScreenOf(*m), *m, FrameButtons{});
        EXPECT_FALSE(m->pause.gameOverMenuOpen);
        // Both timers have to run out before the menu opens without a press, and it does so just
        // for two computer sides. With a human in the game the same state waits for a key.
        m->postGame.celebrationTimer = 0.0f;
        m->postGame.holdTimer = 0.0f;
        rink::ApplyGameOverKeys(ScreenOf(*m), *m, FrameButtons{});
        EXPECT_EQ(m->pause.gameOverMenuOpen, bothCpu);
    }
}

TEST_F(GameOver, TheMenuWrapsAndOpensItsPanels) {
    auto m = Ended(1, 0, false);
    m->pause.gameOverMenuOpen = true;
    rink::ApplyGameOverKeys(ScreenOf(*m), *m, Up());
    EXPECT_EQ(ScreenOf(*m).endMenuRow, 6);
    rink::ApplyGameOverKeys(ScreenOf(*m), *m, Down());
    EXPECT_EQ(ScreenOf(*m).endMenuRow, 0);
    // The order follows the rows of the end menu, so a row added there must be added here too. Row
    // 6 stands apart because it leaves the match instead of opening a panel, and unlike the pause
    // menu's entry it asks no question.
    const Overlay overlays[6] = {Overlay::GameStats,  Overlay::PlayerStats,    Overlay::Rosters,
                                   Overlay::ThreeStars, Overlay::ScoringSummary, Overlay::PenaltySummary};
    for (int row = 0; row < 6; ++row) {
        ScreenOf(*m).overlayOpen = false;
        ScreenOf(*m).endMenuRow = row;
        EXPECT_EQ(rink::ApplyGameOverKeys(ScreenOf(*m), *m, Confirm()), MenuAction::None);
        EXPECT_TRUE(ScreenOf(*m).overlayOpen);
        EXPECT_EQ(ScreenOf(*m).overlay, overlays[row]);
    }
    ScreenOf(*m).endMenuRow = 6;
    EXPECT_EQ(rink::ApplyGameOverKeys(ScreenOf(*m), *m, Confirm()), MenuAction::LeaveMatch);
    EXPECT_EQ(rink::EndMenuLabels()[3], "3 STARS");
}

}  // namespace
