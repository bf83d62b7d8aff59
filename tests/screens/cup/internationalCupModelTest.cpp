// The stand-alone cup without a window: the field it offers, the picker's
// toggles and START, the seed, the order of its games, a match left early,
// the end of the cup, the question before a cup in progress is left, and the
// form its games hand the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "franchise/cupField.h"
#include "franchise/season.h"
#include "league/nationality.h"
#include "league/rosterLoader.h"
#include "match/seasonForm.h"
#include "screens/cup/internationalCupModel.h"
#include "support/tempBase.h"

namespace {

// A full national roster of one nation, its skaters rated `level` in
// everything; keys and ids unique across nations.
Roster NationRoster(Nationality nation, int32_t level) {
    Roster roster;
    const int32_t base = (static_cast<int32_t>(nation) + 1) * 100;
    int32_t n = 0;
    const auto skater = [&](Player& p) {
        p.id = base + n;
        p.key = static_cast<uint64_t>(base + n);
        p.name = "P" + std::to_string(base + n);
        p.nationality = nation;
        p.ratings.Speed = p.ratings.Acceleration = p.ratings.Agility = p.ratings.Endurance = level;
        p.ratings.Offense = p.ratings.Passing = p.ratings.PuckControl = p.ratings.ShotPower = level;
        p.ratings.ShotAccuracy = p.ratings.Checking = p.ratings.Strength = p.ratings.Aggression = level;
        p.ratings.Defense = p.ratings.StickChecking = level;
        ++n;
    };
    for (auto& line : roster.lines)
        for (Player& p : line) skater(p);
    for (auto& pair : roster.pairs)
        for (Player& p : pair) skater(p);
    for (Goalie& g : roster.goalies) {
        g.id = base + n;
        g.key = static_cast<uint64_t>(base + n);
        g.nationality = nation;
        ++n;
    }
    return roster;
}

// The first `count` nations, the earlier ones stronger.
void Enter(InternationalCupModel& cup, int count) {
    std::vector<std::string> ids;
    std::vector<Roster> rosters;
    for (int i = 0; i < count; ++i) {
        const Nationality nation = static_cast<Nationality>(i);
        ids.push_back(season::IntlTeamIdFor(cup.league(), NationalityCode(nation)));
        rosters.push_back(NationRoster(nation, 90 - i));
    }
    cup.EnterWith(std::move(ids), std::move(rosters));
}

void Press(InternationalCupModel& cup, void (*set)(FrameButtons&), int times = 1) {
    for (int i = 0; i < times; ++i) {
        FrameButtons in;
        set(in);
        cup.Handle(in, IntlCupFrame{5, 12, 1});
    }
}
void Confirm(FrameButtons& in) { in.confirm = true; }
void Right(FrameButtons& in) { in.right = true; }
void Start(FrameButtons& in) { in.menu = true; }

// The whole field picked in the order offered, then START.
void PickAllAndStart(InternationalCupModel& cup) {
    for (int i = 0; i < cup.fieldSize(); ++i) {
        Press(cup, Confirm);
        Press(cup, Right);
    }
    Press(cup, Start);
}

// The match hands back a finished result for the game it was given.
void FinishAs(InternationalCupModel& cup, const season::CupGame& game, int home, int away) {
    MatchResult& result = cup.pendingResult();
    result.played = true;
    result.homeId = season::IntlTeamIdFor(cup.league(), game.home);
    result.awayId = season::IntlTeamIdFor(cup.league(), game.away);
    result.homeScore = home;
    result.awayScore = away;
    result.periods = 3;
    cup.TakeBackResult();
}

class IntlCupModel : public testsupport::TempBase {};

TEST_F(IntlCupModel, FieldSizeFollowsHowManyNationsCanIceASquad) {
    const struct {
        int nations, field;
    } cases[] = {{7, 0}, {8, 8}, {9, 8}, {10, 10}, {12, 10}};
    for (const auto& c : cases) {
        InternationalCupModel cup(false);
        Enter(cup, c.nations);
        EXPECT_EQ(cup.fieldSize(), c.field) << c.nations << " nations";
        EXPECT_EQ(cup.boardReady(), c.field > 0);
        if (c.field == 0) {
            EXPECT_EQ(cup.statusMessage(), "FEWER THAN 8 NATIONS CAN ICE A SQUAD");
        }
    }
}

TEST_F(IntlCupModel, TheStrongHockeyNationsOfTheWorldLeadTheFieldBeforeAnyClubWasOpened) {
    std::filesystem::create_directories("data/db");
    LoadRoster("carolina", 1);  // only the user's own club is stored so far
    InternationalCupModel cup(false);
    cup.Enter();
    ASSERT_EQ(cup.fieldSize(), 10);
    const std::vector<Nationality>& ranked = cup.viableNations();
    ASSERT_GE(ranked.size(), 10u);
    const std::vector<Nationality> top(ranked.begin(), ranked.begin() + 10);
    for (const Nationality nation : {Nationality::CAN, Nationality::USA, Nationality::SWE, Nationality::FIN})
        EXPECT_NE(std::find(top.begin(), top.end(), nation), top.end()) << NationalityCode(nation);
    for (const Nationality nation : {Nationality::ZAM, Nationality::VIE})
        EXPECT_EQ(std::find(top.begin(), top.end(), nation), top.end()) << NationalityCode(nation);
}

TEST_F(IntlCupModel, TheWomensFieldIsTheStrongHockeyNationsAndSwitzerlandAndJapanCanBePicked) {
    std::filesystem::create_directories("data/db");
    LoadRoster("wtl_toronto", 1);  // a women's single season has opened its own club only
    InternationalCupModel cup(true);
    cup.Enter();
    ASSERT_EQ(cup.fieldSize(), 10);
    const std::vector<Nationality>& ranked = cup.viableNations();
    const auto offered = [&](Nationality n) { return std::find(ranked.begin(), ranked.end(), n) != ranked.end(); };
    // A nation short of players of her own is filled with stand-ins who wear
    // her colours: Switzerland and Japan can be picked.
    EXPECT_TRUE(offered(Nationality::SUI));
    EXPECT_TRUE(offered(Nationality::JPN));
    ASSERT_GE(ranked.size(), 10u);
    const std::vector<Nationality> top(ranked.begin(), ranked.begin() + 10);
    for (const Nationality nation : {Nationality::CAN, Nationality::USA, Nationality::SWE, Nationality::FIN,
                                     Nationality::CZE, Nationality::GER, Nationality::RUS, Nationality::SUI})
        EXPECT_NE(std::find(top.begin(), top.end(), nation), top.end()) << NationalityCode(nation);
    for (const Nationality nation : {Nationality::IND, Nationality::CHN, Nationality::MLI, Nationality::ECU,
                                     Nationality::VIE})
        EXPECT_EQ(std::find(top.begin(), top.end(), nation), top.end()) << NationalityCode(nation);
}

TEST_F(IntlCupModel, TogglesKeepTheFieldInOrderAndStartWaitsForAFullOne) {
    InternationalCupModel cup(false);
    Enter(cup, 12);
    for (int i = 0; i < 9; ++i) {
        Press(cup, Confirm);
        Press(cup, Right);
    }
    Press(cup, Start);
    EXPECT_FALSE(cup.cupStarted()) << "one nation short";
    Press(cup, Confirm);
    Press(cup, Right);
    ASSERT_EQ(cup.pickedNations().size(), 10u);
    Press(cup, Confirm);
    EXPECT_EQ(cup.pickedNations().size(), 10u) << "a full field takes no eleventh";
    // Back to the third nation: confirming it takes it out, the rest keep their order.
    Press(cup, Right, 12 - 10 + 2);
    ASSERT_EQ(cup.pickerCursor(), 2);
    Press(cup, Confirm);
    ASSERT_EQ(cup.pickedNations().size(), 9u);
    EXPECT_EQ(cup.pickedNations()[1], Nationality::USA);
    EXPECT_EQ(cup.pickedNations()[2], Nationality::FIN);
    EXPECT_EQ(cup.pickedNations()[8], Nationality::NOR);
}

TEST_F(IntlCupModel, EveryCupOfAGenderHasTheSameSeed) {
    EXPECT_EQ(CupSeedFor("INTL"), 165460281u);
    EXPECT_EQ(CupSeedFor("WOMEN_INTL"), 2277931122u);
    for (bool women : {false, true}) {
        InternationalCupModel cup(women);
        Enter(cup, 10);
        PickAllAndStart(cup);
        ASSERT_TRUE(cup.cupStarted());
        EXPECT_EQ(cup.run().seed, women ? 2277931122u : 165460281u);
        EXPECT_TRUE(cup.cupGames().empty());
        EXPECT_TRUE(cup.cupStats().skaters.empty());
    }
}

TEST_F(IntlCupModel, AMatchLeftEarlyRecordsNothingAndTheSameGameIsNextAgain) {
    InternationalCupModel cup(false);
    Enter(cup, 10);
    PickAllAndStart(cup);
    const season::CupGame first = *cup.NextGame();
    const IntlCupOutcome match = cup.PlayNextCupGame(1);
    ASSERT_EQ(match.open, IntlCupOutcome::Open::Match);
    EXPECT_EQ(match.rink, RinkType::International);
    EXPECT_EQ(match.match.result, &cup.pendingResult());
    EXPECT_TRUE(match.match.returnByPop);
    EXPECT_FALSE(match.match.playoffRules) << "a group game may end tied";
    const season::CupRun before = cup.run();
    cup.TakeBackResult();
    EXPECT_EQ(cup.run(), before);
    EXPECT_FALSE(cup.gamePending());
    EXPECT_EQ(*cup.NextGame(), first);

    // A finished result naming other nations is not the game handed out.
    cup.PlayNextCupGame(1);
    const season::CupGame other{NationalityCode(Nationality::PRK), first.away, false};
    FinishAs(cup, other, 3, 1);
    EXPECT_EQ(cup.run(), before);
    EXPECT_TRUE(cup.cupGames().empty());
}

TEST_F(IntlCupModel, GroupGamesAlternateThenTheKnockoutAndNothingAfterTheFinal) {
    InternationalCupModel cup(false);
    Enter(cup, 10);
    PickAllAndStart(cup);
    std::vector<char> groups;
    int knockout = 0;
    while (const std::optional<season::CupGame> next = cup.NextGame()) {
        const uint64_t a = cup.run().nextA;
        const IntlCupOutcome match = cup.PlayNextCupGame(1);
        ASSERT_EQ(match.open, IntlCupOutcome::Open::Match);
        EXPECT_EQ(match.match.playoffRules, next->knockout);
        FinishAs(cup, *next, 2, 1);
        if (next->knockout) {
            ++knockout;
        } else {
            groups.push_back(cup.run().nextA != a ? 'A' : 'B');
        }
        ASSERT_LT(cup.cupGames().size(), 40u);
    }
    ASSERT_EQ(groups.size(), 20u);
    for (size_t i = 0; i < groups.size(); ++i) EXPECT_EQ(groups[i], i % 2 == 0 ? 'A' : 'B') << "game " << i;
    EXPECT_EQ(knockout, 7);
    EXPECT_FALSE(cup.run().champion.empty());
    EXPECT_EQ(cup.cupGames().size(), 27u);
    // START after the final hands out nothing.
    FrameButtons start;
    start.menu = true;
    EXPECT_EQ(cup.Handle(start, IntlCupFrame{}).open, IntlCupOutcome::Open::Nothing);
    EXPECT_FALSE(cup.gamePending());
}

// Back on a cup with games to play asks first, in words that say the cup is
// not kept; B keeps the cup as it was, A leaves. The picker and a finished
// cup are left at once.
TEST_F(IntlCupModel, LeavingACupInProgressAsksFirstAndSaysItCannotBeResumed) {
    const auto back = [](InternationalCupModel& cup) {
        FrameButtons in;
        in.back = true;
        return cup.Handle(in, IntlCupFrame{5, 12, 1}).open;
    };
    InternationalCupModel picking(false);
    Enter(picking, 10);
    Press(picking, Confirm);
    EXPECT_EQ(back(picking), IntlCupOutcome::Open::MainMenu) << "no cup yet";

    InternationalCupModel cup(true);
    Enter(cup, 10);
    PickAllAndStart(cup);
    const season::CupGame first = *cup.NextGame();
    cup.PlayNextCupGame(1);
    FinishAs(cup, first, 2, 1);
    const season::CupRun played = cup.run();
    EXPECT_EQ(back(cup), IntlCupOutcome::Open::Nothing);
    ASSERT_TRUE(cup.leaveQuestionOpen());
    EXPECT_EQ(std::string(kCupLeaveQuestion), "LEAVE THE CUP? IT IS NOT SAVED AND CANNOT BE RESUMED.");
    Press(cup, Start);  // the question holds the keys: no game is handed out under it
    EXPECT_FALSE(cup.gamePending());
    EXPECT_EQ(back(cup), IntlCupOutcome::Open::Nothing) << "B: stay";
    EXPECT_FALSE(cup.leaveQuestionOpen());
    EXPECT_EQ(cup.run(), played);
    EXPECT_EQ(cup.cupGames().size(), 1u);
    back(cup);
    FrameButtons yes;
    yes.confirm = true;
    EXPECT_EQ(cup.Handle(yes, IntlCupFrame{}).open, IntlCupOutcome::Open::MainMenu) << "A: leave";

    InternationalCupModel finished(false);
    Enter(finished, 10);
    PickAllAndStart(finished);
    while (const std::optional<season::CupGame> next = finished.NextGame()) {
        finished.PlayNextCupGame(1);
        FinishAs(finished, *next, 2, 1);
    }
    EXPECT_EQ(back(finished), IntlCupOutcome::Open::MainMenu) << "nothing is left to play";
}

// Every dressed player of both sides without a cup grading arrives neutral,
// so the match makes up no hot or cold streak for him, whatever its seed: in
// the first game, and in the next one after a game without a graded line.
TEST_F(IntlCupModel, NobodyArrivesOnAStreakTheCupsGamesDidNotMake) {
    InternationalCupModel cup(false);
    Enter(cup, 10);
    PickAllAndStart(cup);
    for (int game = 0; game < 2; ++game) {
        const season::CupGame next = *cup.NextGame();
        const IntlCupOutcome match = cup.PlayNextCupGame(1);
        ASSERT_EQ(match.open, IntlCupOutcome::Open::Match);
        const struct {
            const Roster& roster;
            const std::vector<SeasonFormEntry>& form;
        } sides[] = {{cup.homeRoster(), match.match.homeForm}, {cup.awayRoster(), match.match.awayForm}};
        for (const auto& side : sides) {
            EXPECT_EQ(side.form.size(), 12u + 6u + 2u) << "game " << game;
            for (uint32_t seed : {1u, 77u, 0xDEADBEEFu, 0x5A5A5A5Au}) {
                const RosterStreaks streaks = BlendStreaks(side.roster, side.form, seed);
                EXPECT_TRUE(streaks.players.empty()) << "game " << game << " seed " << seed;
                EXPECT_EQ(streaks.hotPlayerId, -1);
                EXPECT_EQ(streaks.coldPlayerId, -1);
            }
        }
        FinishAs(cup, next, 2, 1);
    }
    EXPECT_EQ(cup.cupGames().size(), 2u);
}

TEST_F(IntlCupModel, TheFormTextHoldsTheLastTenOfTwelveGames) {
    std::vector<GameResult> games;
    for (int i = 0; i < 12; ++i)
        games.push_back(GameResult{"SWE", "FIN", i < 2 ? 1 : (i % 3 == 0 ? 2 : 0), i % 3 == 1 ? 2 : 0, false, 3});
    const TeamRecordFacts swe = TeamRecordFrom(games, "SWE");
    EXPECT_EQ(swe.wins + swe.losses + swe.ties, 12);
    EXPECT_EQ(swe.lastTen.size(), 10u);
    EXPECT_EQ(swe.lastTen, "TWLTWLTWLT");
}

}  // namespace
