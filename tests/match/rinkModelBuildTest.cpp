// Building a match without a window: clubs and rosters, rules and drills,
// difficulty, the HUD skin and colours, the rink, the generator, the replay
// viewer start and the same record from the same clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/paths.h"
#include "league/jerseyRegistry.h"
#include "matchFixture.h"
#include "match/plays/specialUnits.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkModelTactics.h"
#include "match/rinkModelBuild.h"
#include "match/rinkPeriods.h"
#include "match/fatigue.h"

namespace {

using matchfixture::MatchTest;

TEST_F(MatchTest, DefaultConfigurationBuildsCarolinaAgainstFlorida) {
    // A bare configuration supplies neither club ids nor rosters, so the build has to find both by
    // itself.
    const auto m = Build(ExhibitionConfig{});
    EXPECT_EQ(m->setup.homeClubId, "carolina");
    EXPECT_EQ(m->setup.awayClubId, "florida");
    EXPECT_EQ(m->setup.homeRoster.teamId, "carolina");
    EXPECT_EQ(m->setup.awayRoster.teamId, "florida");
    // A filled roster place has an id of 0 or more; -1 stands for an empty one.
    EXPECT_GE(m->setup.homeRoster.lines[0][1].id, 0);
    EXPECT_GE(m->setup.awayRoster.goalies[0].id, 0);
    EXPECT_EQ(ScreenOf(*m).hud.name, "Broadcast");
    // These are the values of difficulty 1, which is also the row used for a difficulty outside
    // the table.
    EXPECT_EQ(m->setup.aiTuning, (AiTuning{150.0f, 0.5f, 70.0f, 22.0f, 0.8f, 0.14f}));
    EXPECT_FLOAT_EQ(m->world.clock.seconds, 1200.0f);
    EXPECT_FLOAT_EQ(m->world.clock.periodLength, 1200.0f);
    EXPECT_EQ(m->world.clock.period, 1);
    EXPECT_EQ(m->world.clock.regulationPeriods, 3);
    EXPECT_EQ(m->world.clock.homeScore, 0);
    EXPECT_EQ(m->world.clock.awayScore, 0);
    EXPECT_FALSE(m->world.clock.gameOver);
    EXPECT_TRUE(m->world.clock.oneOvertimeOnly);
    EXPECT_TRUE(m->intro.introOpen);
    // Neither control is "CPU": nobody is computer-run, and without slots the
    // single human drives the home centre.
    EXPECT_FALSE(m->control.homeCpu);
    EXPECT_FALSE(m->control.awayCpu);
    EXPECT_FALSE(m->control.usesSlots);
    EXPECT_EQ(m->control.controlledIndex, 1);
    EXPECT_EQ(m->control.slotStates.size(), 1u);
    EXPECT_EQ(m->lan.netRole, NetRole::Offline);
    EXPECT_EQ(m->setup.practiceDrill, 0);
    // Tactics by the clubs' default styles: FORECHECK and CYCLE.
    EXPECT_EQ(m->setup.homePlayStyle, PlayStyle::Forecheck);
    EXPECT_EQ(m->setup.awayPlayStyle, PlayStyle::Cycle);
    EXPECT_EQ(rink::StrategyNameForSide(m->setup, true), "FORECHECK");
    // This start value fixes the whole sequence of draws; the test of the first draw depends on
    // it.
    EXPECT_EQ(m->world.rng, 12345u);
    EXPECT_FLOAT_EQ(m->setup.puckHandling[0], 0.75f);
    EXPECT_FLOAT_EQ(m->setup.puckHandling[1], 0.52f);
    // Ticks count milliseconds: a later test moves the fixture's clock by 7,000 and sees this
    // value grow by 7.
    EXPECT_EQ(m->tick.lastTicks, 5000u);
}

TEST_F(MatchTest, ClubsFallBackByTheHomeClub) {
    struct Case {
        const char* home;
        const char* away;
        const char* wantHome;
        const char* wantAway;
    };
    const Case cases[] = {{"", "", "carolina", "florida"},
                          {"florida", "", "florida", "carolina"},
                          {"vegas", "", "vegas", "florida"},
                          {"", "anaheim", "carolina", "anaheim"},
                          {"boston", "vegas", "boston", "vegas"}};
    for (const Case& c : cases) {
        ExhibitionConfig cfg = Config();
        cfg.homeId = c.home;
        cfg.awayId = c.away;
        const auto m = Build(cfg);
        EXPECT_EQ(m->setup.homeClubId, c.wantHome) << c.home << "/" << c.away;
        EXPECT_EQ(m->setup.awayClubId, c.wantAway) << c.home << "/" << c.away;
    }
}

// A club meeting itself: the same roster, the same player ids at both ends.
TEST_F(MatchTest, AClubMeetingItselfKeepsEachSidesPlayersApart) {
    ExhibitionConfig cfg = CpuConfig();
    // Both sides now point at one roster object, so the ids collide unless the build changes one
    // side in its own copy.
    cfg.suppliedAwayRoster = cfg.suppliedHomeRoster;
    cfg.awayForm = cfg.homeForm;
    // The units are picked from the home roster and carry its ids. The build must move them
    // together with the away players, or they would name skaters the away side no longer has.
    cfg.awayUnits = SelectSpecialUnits(home_, PlayStyle::Balanced);
    const auto m = Build(cfg);
    std::set<std::int32_t> homeIds;
    for (int i = 0; i < kRosterSkaters; ++i) homeIds.insert(SkaterAtPlace(m->setup.homeRoster, i).id);
    for (int i = 0; i < kRosterSkaters; ++i)
        EXPECT_EQ(homeIds.count(SkaterAtPlace(m->setup.awayRoster, i).id), 0u) << "away skater " << i;
    // The ids differ but the names stay, so the players are still recognisable on both sides.
    EXPECT_EQ(SkaterAtPlace(m->setup.awayRoster, 4).name, SkaterAtPlace(m->setup.homeRoster, 4).name);
    // The away side's chosen units still name its own players.
    const std::int32_t unitId = m->setup.awaySpecialUnits.powerPlay[0][0];
    bool found = false;
    for (int i = 0; i < kRosterSkaters; ++i) found = found || SkaterAtPlace(m->setup.awayRoster, i).id == unitId;
    EXPECT_TRUE(found) << unitId;
    // Both first lines skate the same shift: each side's player tires once.
    for (int t = 0; t < 20; ++t) rink::TickFatigue(*m, 0.5f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(m->world.skaters.home[i].energy, m->world.skaters.away[i].energy) << "slot " << i;
        // Twenty ticks of 0.5 make ten seconds. If a shared id let one player tire for both sides,
        // the two energies would sink together and still be equal; the floor of 0.79 is what
        // exposes the double loss.
        EXPECT_GT(m->world.skaters.home[i].energy, 0.79f) << "slot " << i;
    }
}

// Two national rosters both number their players from 1: the match moves
// the away side's ids apart, and its box score hands them back as supplied,
// so the caller finds every away player, goalie and injury on its own roster.
TEST_F(MatchTest, TheBoxScoreNamesTheAwaySideByTheIdsItsRosterSupplied) {
    ExhibitionConfig cfg = CpuConfig();
    // This copy keeps the ids as supplied for the comparisons at the end. It also serves as the
    // away roster, so it has to stay alive while the match is built from its address.
    const Roster supplied = *cfg.suppliedHomeRoster;
    cfg.suppliedAwayRoster = &supplied;
    cfg.awayForm = cfg.homeForm;
    const auto m = Build(cfg);
    // With a shift of 0 the two sides would share ids and the checks below would pass without
    // proving anything, so the test stops here.
    ASSERT_GT(m->setup.awayIdShift, 0);
    const Player& homeSkater = SkaterAtPlace(m->setup.homeRoster, 3);
    const Player& awaySkater = SkaterAtPlace(m->setup.awayRoster, 3);
    ASSERT_NE(awaySkater.id, SkaterAtPlace(supplied, 3).id) << "the match keeps the sides apart";
    // The lines are recorded under the match's own ids, as play would do: the home skater as
    // supplied, the away skater with his shifted id.
    m->world.stats.player(true, homeSkater.id, homeSkater.name).goals = 1;
    m->world.stats.player(false, awaySkater.id, awaySkater.name).goals = 2;
    m->world.stats.goalie(false, m->setup.awayRoster.goalies[0].id, "").saves = 9;
    // One goal carries both goalies, so a single event shows that the away id is translated back
    // and the home id is left alone.
    GoalEvent goal;
    goal.home = true;
    goal.homeGoalieId = m->setup.homeRoster.goalies[0].id;
    goal.awayGoalieId = m->setup.awayRoster.goalies[0].id;
    m->world.stats.goals.push_back(goal);
    PendingInjury hurt;
    hurt.home = false;
    hurt.playerId = awaySkater.id;
    m->world.officiating.pendingInjuries.push_back(hurt);

    // The translation happens on the way out. BoxScoreOf returns a result with the supplied ids,
    // while the match goes on using the shifted ones.
    const MatchResult box = rink::BoxScoreOf(*m);
    ASSERT_EQ(box.skaters.size(), 2u);
    // Both lines come back with the same id, because both sides were supplied the same roster.
    // Only the home flag still tells them apart, so a caller must read id and side together.
    for (const PlayerStatLine& line : box.skaters) {
        EXPECT_EQ(line.id, SkaterAtPlace(supplied, 3).id) << (line.home ? "home" : "away");
        EXPECT_EQ(line.goals, line.home ? 1 : 2);
    }
    ASSERT_EQ(box.goalies.size(), 1u);
    EXPECT_EQ(box.goalies[0].id, supplied.goalies[0].id);
    ASSERT_EQ(box.goals.size(), 1u);
    EXPECT_EQ(box.goals[0].awayGoalieId, supplied.goalies[0].id);
    // The home id was never shifted. Taking the shift off both sides would break this check while
    // the away one still passed.
    EXPECT_EQ(box.goals[0].homeGoalieId, supplied.goalies[0].id);
    ASSERT_EQ(box.injuries.size(), 1u);
    EXPECT_EQ(box.injuries[0].playerId, SkaterAtPlace(supplied, 3).id);
}

// Three rows are defined, for 0, 1 and 2. The value 7 has none and must get the same tuning as 1
// instead of reading outside the table.
TEST_F(MatchTest, DifficultyRowsFillTheComputerTuning) {
    struct Case {
        int difficulty;
        AiTuning tuning;
    };
    const Case cases[] = {{0, {110.0f, 0.6f, 90.0f, 16.0f, 1.5f, 0.24f}},
                          {1, {150.0f, 0.5f, 70.0f, 22.0f, 0.8f, 0.14f}},
                          {2, {190.0f, 0.4f, 55.0f, 26.0f, 0.5f, 0.09f}},
                          {7, {150.0f, 0.5f, 70.0f, 22.0f, 0.8f, 0.14f}}};
    for (const Case& c : cases) {
        // The setting has to be in place before Build, which reads it while filling the tuning.
        GameSettings().difficulty = c.difficulty;
        EXPECT_EQ(Build(Config())->setup.aiTuning, c.tuning) << c.difficulty;
    }
}

TEST_F(MatchTest, PracticeDrillsSetTheirRulesAndOpenNoPregameBoard) {
    struct Case {
        int drill;
        bool offside;
        bool penalties;
    };
    // Icing is off in each drill, so the table has no column for it. Offside applies in 2 and 3
    // alone, and penalties in 2, 3 and 4.
    const Case cases[] = {{1, false, false}, {2, true, true},   {3, true, true},   {4, false, true}, {5, false, false},
                          {6, false, false}, {7, false, false}, {8, false, false}, {9, false, false}};
    for (const Case& c : cases) {
        ExhibitionConfig cfg = Config();
        cfg.drill = c.drill;
        const auto m = Build(cfg);
        EXPECT_EQ(m->setup.practiceDrill, c.drill);
        EXPECT_FALSE(m->world.clock.rules.icing) << c.drill;
        EXPECT_EQ(m->world.clock.rules.offside, c.offside) << c.drill;
        EXPECT_EQ(m->world.clock.rules.penalties, c.penalties) << c.drill;
        EXPECT_FALSE(m->intro.introOpen) << c.drill;
        // One unit from each side stands for the line changes: a drill keeps its skaters on the
        // ice.
        EXPECT_FALSE(m->world.skaters.homeForwardShift.autoChange) << c.drill;
        EXPECT_FALSE(m->world.skaters.awayDefenceShift.autoChange) << c.drill;
    }
    // The process settings stay as they were.
    EXPECT_TRUE(GameSettings().icing);
}

TEST_F(MatchTest, ARealGameKeepsTheSettingsRules) {
    // One rule is switched off and the others left, which shows that each is taken over
    // separately.
    GameSettings().offside = false;
    const auto m = Build(Config());
    EXPECT_FALSE(m->world.clock.rules.offside);
    EXPECT_TRUE(m->world.clock.rules.icing);
    EXPECT_TRUE(m->world.skaters.homeForwardShift.autoChange);
    EXPECT_TRUE(m->intro.introOpen);
}

TEST_F(MatchTest, ADrillOutsideTheListIsPlayedAsARealGame) {
    // Drills run from 1 to 9, so -1 and 10 lie just outside both ends, and the largest int would
    // show an unchecked table index.
    for (int drill : {-1, 10, 2147483647}) {
        ExhibitionConfig cfg = Config();
        cfg.drill = drill;
        const auto m = Build(cfg);
        EXPECT_EQ(m->setup.practiceDrill, 0) << drill;
        EXPECT_TRUE(m->intro.introOpen) << drill;
        EXPECT_TRUE(m->world.clock.rules.icing) << drill;
        // The count is 1 on each pass and does not grow to 3, so it covers just the messages since
        // the check before.
        EXPECT_EQ(Logged("is not a drill"), 1) << drill;
    }
}

TEST_F(MatchTest, PlayoffRulesClearTheSingleOvertime) {
    ExhibitionConfig cfg = Config();
    // Overtime is the one thing that changes here; period length and opening period match a
    // regular game.
    cfg.playoffRules = true;
    const auto m = Build(cfg);
    EXPECT_FALSE(m->world.clock.oneOvertimeOnly);
    EXPECT_FLOAT_EQ(m->world.clock.seconds, 1200.0f);
    EXPECT_EQ(m->world.clock.period, 1);
}

TEST_F(MatchTest, HudSkinSettingChoosesTheSkin) {
    struct Case {
        int hudSkin;
        const char* name;
        int barHeight;
        bool caps;
        int awayScoreY;
    };
    // The Broadcast rows take their expected values from the default theme, so a change of that
    // theme needs no change here. Skin 4 is unknown and falls back to it; 3 is the custom skin,
    // tested separately.
    const Case cases[] = {{0, "Broadcast", DefaultHudTheme().bar.rect.h, DefaultHudTheme().awayCap.enabled,
                           DefaultHudTheme().awayScore.y},
                          {1, "Minimal", 84, false, 4},
                          {2, "Classic", 110, true, 50},
                          {4, "Broadcast", DefaultHudTheme().bar.rect.h, DefaultHudTheme().awayCap.enabled,
                           DefaultHudTheme().awayScore.y}};
    for (const Case& c : cases) {
        GameSettings().hudSkin = c.hudSkin;
        const auto m = Build(Config());
        EXPECT_EQ(ScreenOf(*m).hud.name, c.name) << c.hudSkin;
        EXPECT_EQ(ScreenOf(*m).hud.bar.rect.h, c.barHeight) << c.hudSkin;
        EXPECT_EQ(ScreenOf(*m).hud.awayCap.enabled, c.caps) << c.hudSkin;
        EXPECT_EQ(ScreenOf(*m).hud.awayScore.y, c.awayScoreY) << c.hudSkin;
    }
    GameSettings().hudSkin = 1;
    const auto minimal = Build(Config());
    // The table compares a few fields; these checks sample the bar, labels and banner to see that
    // the rest of each skin was filled in too.
    EXPECT_EQ(ScreenOf(*minimal).hud.bar.fill, (HudColor{0, 0, 0, 140}));
    EXPECT_EQ(ScreenOf(*minimal).hud.homeLabel.x, 568);
    EXPECT_EQ(ScreenOf(*minimal).hud.banner.rect.y, 106);
    GameSettings().hudSkin = 2;
    const auto classic = Build(Config());
    EXPECT_EQ(ScreenOf(*classic).hud.homeCap.x, 450);
    EXPECT_TRUE(ScreenOf(*classic).hud.homeScore.autoColor);
    EXPECT_EQ(ScreenOf(*classic).hud.lineHome.rect.y, 114);
}

TEST_F(MatchTest, CustomSkinWithOldFormatKeysIsReported) {
    GameSettings().hudSkin = 3;
    // The font size means the same in both formats and is applied. The x of lineAway and the y of
    // lineHome are the two keys the message counts, and both are dropped.
    WriteFile("data/custom/hud/theme.cfg", "formatVersion=1\nfontSmallPt=30\nlineAway.x=12\nlineHome.y=7\n");
    const auto m = Build(Config());
    EXPECT_EQ(ScreenOf(*m).hud.fontSmallPt, 30);
    EXPECT_EQ(ScreenOf(*m).hud.lineAway.rect.x, DefaultHudTheme().lineAway.rect.x);
    EXPECT_EQ(Logged("HUD skin: ./data/custom/hud/theme.cfg declares format v1; 2 key(s) changed meaning in v2 and "
                     "kept the built-in value. Delete the file and re-select CUSTOM in Settings to regenerate it."),
              1);
    // A current file keeps nothing and says nothing.
    WriteFile("data/custom/hud/theme.cfg", "formatVersion=2\nfontSmallPt=31\nlineAway.x=12\n");
    // Under format 2 the same lineAway.x is taken at its word, so 12 arrives where the file above
    // left the default.
    const auto current = Build(Config());
    EXPECT_EQ(ScreenOf(*current).hud.lineAway.rect.x, 12);
    EXPECT_EQ(Logged("HUD skin:"), 0);
}

TEST_F(MatchTest, UnreadableCustomSkinLeavesBroadcast) {
    GameSettings().hudSkin = 3;
    // The path exists but cannot be read as text, so a check for existence alone would not be
    // enough to fall back.
    std::filesystem::create_directories(base() / "data/custom/hud/theme.cfg");  // a folder, not a file
    EXPECT_EQ(ScreenOf(*Build(Config())).hud, DefaultHudTheme());
    // The folder has to go first, since a file cannot be written while a folder holds its name.
    std::filesystem::remove(base() / "data/custom/hud/theme.cfg");
    // The text holds control bytes, a line without an equals sign and a line with neither key nor
    // value. None of them may change a field of the default theme.
    WriteFile("data/custom/hud/theme.cfg", "\x01\x02 not a skin\n=\n");
    EXPECT_EQ(ScreenOf(*Build(Config())).hud, DefaultHudTheme());
}

TEST_F(MatchTest, HudColoursComeFromTheJerseyRegistryByConfiguredId) {
    // The colour text is split into bytes: #102030 becomes 0x10, 0x20 and 0x30, the values
    // expected below.
    RegisterJerseySchemes({*ClubJerseyScheme("hudtest_club", "#102030", "#FFFFFF")});
    ExhibitionConfig cfg = Config();
    cfg.homeId = "hudtest_club";
    // An id without a registered scheme leaves the default colour 40, 44, 54 and does not fail the
    // build.
    cfg.awayId = "no_such_club";
    const auto m = Build(cfg);
    EXPECT_EQ(ScreenOf(*m).homeHudColor[0], 0x10);
    EXPECT_EQ(ScreenOf(*m).homeHudColor[1], 0x20);
    EXPECT_EQ(ScreenOf(*m).homeHudColor[2], 0x30);
    EXPECT_EQ(ScreenOf(*m).awayHudColor[0], 40);
    EXPECT_EQ(ScreenOf(*m).awayHudColor[1], 44);
    EXPECT_EQ(ScreenOf(*m).awayHudColor[2], 54);
    // An empty configured id keeps the default even though the match plays carolina.
    const auto d = Build(Config());
    EXPECT_EQ(ScreenOf(*d).homeHudColor[0], 40);
}

// The start value 12345 gives 12345 * 1664525 + 1013904223 = 21562465348, and taking off 5 * 2^32
// leaves 87628868. Any additional draw during the build would shift this result and with it each
// later roll.
TEST_F(MatchTest, FirstDrawOfTheGenerator) {
    const auto m = Build(Config());
    const float roll = rink::PenaltyRoll(m->world);
    EXPECT_EQ(m->world.rng, 87628868u);
    EXPECT_FLOAT_EQ(roll, 0.23f);
    EXPECT_GE(roll, 0.22f);
    EXPECT_LE(roll, 0.24f);
    // NextRandom returns the new state itself. The product overflows and wraps at 32 bits, which
    // is defined for unsigned values and part of the sequence.
    EXPECT_EQ(rink::NextRandom(m->world), 87628868u * 1664525u + 1013904223u);
}

TEST_F(MatchTest, InternationalRinkScalesTheMatchGeometry) {
    const auto na = Build(Config());
    const auto in = Build(Config(), RinkType::International);
    // The wider rink stretches x alone, by about 1.177. Positions along the length keep their
    // values, which is why the y of the face-off dot is compared without the factor.
    const float s = 612.0f / 520.0f;
    EXPECT_EQ(in->rinkType, RinkType::International);
    EXPECT_FLOAT_EQ(in->centerX, na->centerX * s);
    EXPECT_FLOAT_EQ(in->benchLineX, na->benchLineX * s);
    EXPECT_FLOAT_EQ(in->endDots[1].pos.x, na->endDots[1].pos.x * s);
    EXPECT_FLOAT_EQ(in->endDots[1].pos.y, na->endDots[1].pos.y);
    EXPECT_FLOAT_EQ(in->world.puck.pos.x, in->centerX);
    EXPECT_FLOAT_EQ(in->world.skaters.goalies[0].x, in->centerX);
    EXPECT_FLOAT_EQ(in->world.skaters.goalies[1].y, 663.6f);
    EXPECT_FLOAT_EQ(in->world.skaters.goalies[1].outDir, -1.0f);
    // The picture stays 1920 wide, so a wider rink gets a smaller scale, about 3.14 for 612.
    EXPECT_FLOAT_EQ(in->renderScale[0], 1920.0f / 612.0f);
}

TEST_F(MatchTest, CustomRinkImageOnlyForAPlainClubId) {
    // The configured id is empty here, so the image is found through the resolved club, carolina.
    // The content is not a real picture: the build settles the path without decoding the file.
    WriteFile("data/custom/rinks/carolina.png", "png");
    const auto m = Build(Config());
    EXPECT_EQ(m->rinkImagePath, ReadablePath("data/custom/rinks/carolina.png"));
    EXPECT_NE(m->rinkImagePath, "./assets/gfx/rinks/rink.png");
    // The first id below, joined to the rinks folder, would lead to exactly this file. Because it
    // exists, only the check of the id itself can bring back the standard rink.
    WriteFile("data/custom/rinks/x.png", "png");
    // The other ids fail on a capital letter, a slash and a space. Each must leave one message and
    // the standard image.
    for (const char* id : {"../rinks/x", "Carolina", "a/b", "x y"}) {
        ExhibitionConfig cfg = Config();
        cfg.homeId = id;
        const auto bad = Build(cfg);
        EXPECT_EQ(bad->rinkImagePath, "./assets/gfx/rinks/rink.png") << id;
        EXPECT_EQ(Logged("cannot name a file"), 1) << id;
    }
    ExhibitionConfig none = Config();
    // A plain id without an image of its own also gets the standard rink.
    none.homeId = "vegas";
    EXPECT_EQ(Build(none)->rinkImagePath, "./assets/gfx/rinks/rink.png");
}

// Two builds under an unmoved clock must agree in form, starters, skaters and units. A draw from
// any other source, such as the real time, would make them drift apart.
TEST_F(MatchTest, SameClockGivesTheSameRecordAndAnotherClockOtherForm) {
    const auto a = Build(Config());
    const auto b = Build(Config());
    EXPECT_EQ(a->setup.homeStreaks, b->setup.homeStreaks);
    EXPECT_EQ(a->setup.awayStreaks, b->setup.awayStreaks);
    EXPECT_EQ(a->goalies.homeStarterIndex, b->goalies.homeStarterIndex);
    EXPECT_EQ(a->goalies.awayStarterIndex, b->goalies.awayStarterIndex);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a->world.skaters.home[i].ratings, b->world.skaters.home[i].ratings) << i;
        EXPECT_EQ(a->world.skaters.away[i].playerId, b->world.skaters.away[i].playerId) << i;
        EXPECT_EQ(a->world.skaters.home[i].skinTone, b->world.skaters.home[i].skinTone) << i;
        EXPECT_FLOAT_EQ(a->world.skaters.away[i].ratedMaxSpeed, b->world.skaters.away[i].ratedMaxSpeed) << i;
    }
    EXPECT_FLOAT_EQ(a->setup.goalieStamps[0].reach, b->setup.goalieStamps[0].reach);
    EXPECT_EQ(a->setup.homeSpecialUnits, b->setup.homeSpecialUnits);

    // The clock counts microseconds, so 7,000 is a small step, yet it is enough to seed a
    // different form.
    clock_.Advance(7'000);  // seven milliseconds later
    const auto c = Build(Config());
    EXPECT_NE(a->setup.homeStreaks, c->setup.homeStreaks);
    EXPECT_EQ(c->tick.lastTicks, a->tick.lastTicks + 7);
}

TEST_F(MatchTest, HomeAndAwayFormUseDifferentSeeds) {
    ExhibitionConfig cfg = Config();
    // Both sides get the same skaters and ratings under different team ids, so a difference in
    // form cannot come from the players.
    Roster twin = home_;
    twin.teamId = "florida";
    cfg.suppliedAwayRoster = &twin;
    const auto m = Build(cfg);
    EXPECT_NE(m->setup.homeStreaks, m->setup.awayStreaks);
}

// Builds a replay with one frame per time and at most one marker. A negative markedFrame places
// none; any other value must be below the number of times, because the index is not checked.
rink::Replay ReplayWithFrames(std::uint8_t kind, std::vector<std::uint32_t> times, int markedFrame,
                              std::uint8_t markKind) {
    rink::Replay r;
    r.kind = kind;
    for (std::uint32_t t : times) {
        rink::ReplayFrame f;
        f.timeMs = t;
        r.frames.push_back(f);
    }
    if (markedFrame >= 0) {
        rink::ReplayMarker mark;
        mark.kind = markKind;
        r.frames[static_cast<std::size_t>(markedFrame)].markers.push_back(mark);
    }
    return r;
}

// The viewer opens on the first frame at or after the mark minus 3000 ms. For a mark at 6000 that
// is 3000: the frame at 2500 is too early, so index 3 at 4000 is taken.
TEST_F(MatchTest, ReplayViewerStartsThreeSecondsBeforeTheMarkedFrame) {
    struct Case {
        const char* what;
        rink::Replay replay;
        std::size_t frame;
        std::uint32_t time;
        bool playing;
    };
    const std::vector<std::uint32_t> times = {1000, 2000, 2500, 4000, 6000, 9000};
    // The early mark at 2000 would lead to before the start and stays at frame 0. A marker whose
    // kind differs from the replay's is passed over, so that row also starts at 0. Without frames
    // there is nothing to play.
    const Case cases[] = {
        {"marked at 6000 ms", ReplayWithFrames(1, times, 4, 1), 3, 4000, true},
        {"marked at 4000 ms", ReplayWithFrames(2, times, 3, 2), 0, 1000, true},
        {"marked at 9000 ms", ReplayWithFrames(3, times, 5, 3), 4, 6000, true},
        {"marked early", ReplayWithFrames(1, times, 1, 1), 0, 1000, true},
        {"marker of another kind", ReplayWithFrames(1, times, 4, 0), 0, 1000, true},
        {"no frames", rink::Replay{}, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The second replay is empty and serves to show that the list is kept whole while the
        // first entry is the one opened.
        const auto m = Build(Config(), RinkType::NorthAmerican, {c.replay, rink::Replay{}});
        EXPECT_EQ(ScreenOf(*m).replayViewerMode, 2) << c.what;
        EXPECT_EQ(ScreenOf(*m).viewerReplays.size(), 2u) << c.what;
        EXPECT_EQ(ScreenOf(*m).replayLibrary.size(), 2u) << c.what;
        EXPECT_EQ(ScreenOf(*m).viewerReplayIndex, 0u) << c.what;
        EXPECT_EQ(ScreenOf(*m).viewerFrameIndex, c.frame) << c.what;
        EXPECT_EQ(ScreenOf(*m).viewerTimeMs, c.time) << c.what;
        EXPECT_EQ(ScreenOf(*m).viewerPlaying, c.playing) << c.what;
        EXPECT_FALSE(m->intro.introOpen) << c.what;
        EXPECT_FALSE(m->pause.pauseMenuOpen) << c.what;
        EXPECT_FALSE(ScreenOf(*m).replayListOpen) << c.what;
    }
    // Without replays the mode stays 0, which marks an ordinary match.
    EXPECT_EQ(ScreenOf(*Build(Config())).replayViewerMode, 0);
}

TEST_F(MatchTest, UnknownClubsBuildWithGeneratedRosters) {
    // No rosters are supplied, so for ids no club has the build must generate players with usable
    // ids for both sides.
    ExhibitionConfig cfg;
    cfg.homeId = "no_such_club_1";
    cfg.awayId = "no_such_club_2";
    const auto m = Build(cfg);
    EXPECT_EQ(m->setup.homeRoster.teamId, "no_such_club_1");
    EXPECT_GE(m->world.skaters.home[1].playerId, 0);
    EXPECT_GE(m->world.skaters.away[3].playerId, 0);
    EXPECT_GE(rink::Starter(*m, false).id, 0);
}

TEST_F(MatchTest, EmptyAndOneGoalieRostersStillBuild) {
    Roster empty;
    empty.teamId = "carolina";
    Roster oneGoalie = away_;
    oneGoalie.goalies[0] = Goalie{};
    // The second goalie loses his ratings but keeps his id. He must still be chosen, since it is
    // the id that tells a filled place from an empty one.
    oneGoalie.goalies[1].ratings = GoalieRatings{};
    ExhibitionConfig cfg = Config();
    cfg.suppliedHomeRoster = &empty;
    cfg.suppliedAwayRoster = &oneGoalie;
    cfg.awayStarter = 0;  // names the empty place
    const auto m = Build(cfg);
    EXPECT_EQ(m->world.skaters.home[0].playerId, -1);
    EXPECT_EQ(rink::Starter(*m, true).id, -1);
    // The configured starter 0 names nobody, so the build moves on to place 1, and Starter then
    // returns that goalie.
    EXPECT_EQ(m->goalies.awayStarterIndex, 1);
    EXPECT_EQ(rink::Starter(*m, false).id, away_.goalies[1].id);
    // With no skaters to choose from, the places of the power-play units stay -1 and do not point
    // at someone else.
    for (const SpecialUnits& units : {m->setup.homeSpecialUnits})
        for (const auto& unit : units.powerPlay)
            for (int id : unit) EXPECT_EQ(id, -1);
}

}  // namespace

namespace {

using matchfixture::MatchTest;

TEST_F(MatchTest, ConfiguredUnitsWinAndEmptyOnesAreChosen) {
    ExhibitionConfig cfg = Config();
    // A single given place is enough for the units to count as configured. They are kept exactly
    // as supplied, including the places at -1, and are not topped up from the roster.
    cfg.homeUnits.powerPlay[0][2] = home_.lines[1][1].id;  // one place given, the rest -1
    const auto m = Build(cfg);
    EXPECT_EQ(m->setup.homeSpecialUnits, cfg.homeUnits);
    // The away units were left empty, so the build chooses them, using the play style it settled
    // for that side.
    EXPECT_EQ(m->setup.awaySpecialUnits, SelectSpecialUnits(away_, m->setup.awayPlayStyle));
    // -1 means no special unit is on the ice, so both sides begin with their regular lines.
    EXPECT_EQ(m->setup.specialUnit[0], -1);
    EXPECT_EQ(m->setup.specialUnit[1], -1);
}

}  // namespace
