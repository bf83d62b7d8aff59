// The stand-alone playoffs without a window: the clubs' synthetic ratings,
// the leagues and field sizes offered, the stages' confirm and back, the
// seeding and the bracket's rounds, single games and best-of-seven series,
// home ice, the seeded simulation, the running view's items, the quit
// question, what a match hands back and the lines the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/randomSeam.h"
#include "franchise/season/quickGame.h"
#include "screens/setup/playoffsSetupModel.h"
#include "ui/seriesText.h"

namespace {

using Item = PlayoffsItem;
using Open = PlayoffsOutcome::Open;

// Arguments go in the order id, name, short form, league and two colours. The short form is the
// first three characters of the id, which is why later checks build expected texts with substr(0,
// 3).
TeamInfo Club(const std::string& id, const std::string& league, const std::string& name = "") {
    return TeamInfo{id, name.empty() ? "Club " + id : name, id.substr(0, 3), league, "#204080", "#ffffff"};
}

// n clubs named c00, c01, ... of the league.
std::vector<TeamInfo> League(const std::string& code, int n, const std::string& prefix = "c") {
    std::vector<TeamInfo> clubs;
    for (int i = 0; i < n; ++i) {
        // The zero keeps ids two digits wide up to 99, so that text order equals list order: c02
        // sorts before c10, while c2 would sort after it.
        const std::string id = prefix + (i < 10 ? "0" : "") + std::to_string(i);
        clubs.push_back(Club(id, code));
    }
    return clubs;
}

// The first list is taken by value and grown, so the caller's own list stays as it was. The clubs
// keep their order, those of a before those of b.
std::vector<TeamInfo> Join(std::vector<TeamInfo> a, const std::vector<TeamInfo>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A fixed measure: 10 pixels a character at any size.
PlayoffsSeams Seams() {
    PlayoffsSeams seams;
    // The size argument is ignored, so a text of five characters measures 50 pixels whatever fonts
    // are installed.
    seams.measure = [](const std::string& text, int) { return static_cast<int>(text.size()) * 10; };
    return seams;
}

class PlayoffsModel : public ::testing::Test {
protected:
    // The simulation's starting seed comes from this source, so fixing it makes every simulated
    // game in these tests repeatable. It must be set before a model is made.
    void SetUp() override { norvik::SetClockSeedSource([] { return 777u; }); }
    // The source outlives a single test, so an empty one is put back here to keep 777 from
    // reaching tests outside this fixture.
    void TearDown() override { norvik::SetClockSeedSource({}); }

    static PlayoffsSetupModel Make(PlayoffsMode mode, std::vector<TeamInfo> clubs) {
        return PlayoffsSetupModel(mode, std::move(clubs), 1920, 1080, Seams());
    }
    static PlayoffsOutcome Press(PlayoffsSetupModel& m, FrameButtons in) { return m.ProcessInput(in); }
    static FrameButtons Confirm() { FrameButtons in; in.confirm = true; return in; }
    static FrameButtons BackKey() { FrameButtons in; in.back = true; return in; }
    static FrameButtons Down() { FrameButtons in; in.down = true; return in; }
    // A bracket of the first league, the user on seed `userSeed` (1-based).
    static void StartBracket(PlayoffsSetupModel& m, int userSeed = 1) {
        m.ConfirmSelection();
        // The size stage appears only when at least two sizes are offered, so this confirm is
        // conditional. It takes the size under the cursor, which starts on the largest.
        if (m.stage() == kStageFieldSize) m.ConfirmSelection();
        // A fatal assertion in a helper returns from the helper alone. The calling test runs on,
        // so its later failures may only be the result of this one.
        ASSERT_EQ(m.stage(), kStageYourClub);
        // The club list is in seed order, so seed 3 sits at cursor 2.
        m.SetCursor(userSeed - 1);
        m.ConfirmSelection();
        ASSERT_EQ(m.stage(), kStageRunning);
    }
    // The match of the current series ends with `winner` ahead by 4-2 (or 2-4).
    static void MatchWonBy(PlayoffsSetupModel& m, const std::string& winner) {
        // This is a copy of the series as it stands before the game. Resume() changes the bracket,
        // so the home side has to be worked out from the state before it.
        const std::optional<PlayoffSeries> s = NextPlayoffSeries(m.bracket());
        ASSERT_TRUE(s.has_value());
        // The games already played serve as the zero-based number of the next one. At 1-1 the sum
        // is 2, the third game, which is at the lower seed.
        const bool higherHome = HigherSeedAtHome(s->higherWins + s->lowerWins);
        const std::string home = higherHome ? s->higherSeed : s->lowerSeed;
        MatchResult& r = m.lastResult();
        // Clearing the whole result first keeps fields of the previous match out of this one. The
        // reference points into the model, so Resume() finds what is written here.
        r = MatchResult{};
        r.played = true;
        // Whichever id differs from the home club counts as an away win. The caller must therefore
        // name a club of the current series, or the wrong side gets the game.
        r.homeScore = winner == home ? 4 : 2;
        r.awayScore = winner == home ? 2 : 4;
        m.Resume();
    }
    static std::vector<Item> Items(const PlayoffsSetupModel& m) { return m.menuItems(); }
};

TEST_F(PlayoffsModel, RatingsAreFixedForFiveIdsAndHashedForEveryOther) {
    const PlayoffsSetupModel m = Make(PlayoffsMode::Playoffs, {});
    struct Case {
        const char* id;
        TeamRatings r;
    };
    // The expected numbers are exact, so a change to the hash or to the fixed table shows up here.
    // The empty id is rated like another id and is not refused.
    for (const Case& c : {Case{"abc", {67, 73, 78, 70, 70, 70}}, Case{"carolina", {84, 72, 82, 86, 78, 76}},
                          Case{"vegas", {80, 82, 78, 78, 84, 82}}, Case{"florida", {82, 88, 74, 76, 80, 78}},
                          Case{"anaheim", {70, 68, 72, 82, 70, 72}}, Case{"", {69, 71, 82, 72, 88, 85}}})
        EXPECT_EQ(m.RatingsFor(c.id), c.r) << c.id;
    // The id is compared with its case: a capital letter makes it a different id with ratings of
    // its own.
    const TeamRatings upper = m.RatingsFor("Carolina");
    EXPECT_NE(upper, m.RatingsFor("carolina"));
    // Each of the six parts has to lie between 62 and 88, both ends included.
    for (const int32_t part : {upper.scoring, upper.power, upper.passing, upper.speed, upper.defense, upper.goaltending}) {
        EXPECT_GE(part, 62);
        EXPECT_LE(part, 88);
    }
}

TEST_F(PlayoffsModel, LeaguesOfAtLeastFourClubsInTheTablesOrderOrOneEmptyCode) {
    // The clubs come in as EURO, FARM_LEAGUE_TIER_1, TOP_LEAGUE, but the result starts with
    // TOP_LEAGUE, so the order is not that of the input. The farm league drops out with its three
    // clubs.
    const PlayoffsSetupModel m =
        Make(PlayoffsMode::Playoffs, Join(Join(League("EURO", 4, "e"), League("FARM_LEAGUE_TIER_1", 3, "f")),
                                          League("TOP_LEAGUE", 5, "t")));
    EXPECT_EQ(m.leagues(), (std::vector<std::string>{"TOP_LEAGUE", "EURO"}));
    // With no league large enough the list still holds one entry, an empty code, so the cursor has
    // a row to stand on. Confirming it sets a message and leaves both stage and bracket alone.
    PlayoffsSetupModel none = Make(PlayoffsMode::Playoffs, League("EURO", 3));
    EXPECT_EQ(none.leagues(), std::vector<std::string>{""});
    none.ConfirmSelection();
    EXPECT_EQ(none.message(), kPlayoffsNotEnoughClubs);
    EXPECT_EQ(none.stage(), kStageLeague);
    EXPECT_TRUE(none.bracket().rounds.empty());
    EXPECT_EQ(none.ListRows(), std::vector<std::string>{"   0-TEAM FIELD"});
}

TEST_F(PlayoffsModel, FieldSizesOfferedByLeagueSize) {
    struct Case {
        int clubs;
        std::vector<int> sizes;
        int cursor;
        int stage;  // after confirming the league
    };
    // Five clubs get no choice and ten only a field of 4, so both go straight to the club pick.
    // Twelve is enough for 8 and twenty for 16, and forty adds nothing larger.
    for (const Case& c : {Case{5, {}, 0, kStageYourClub}, Case{10, {4}, 0, kStageYourClub},
                          Case{12, {4, 8}, 1, kStageFieldSize}, Case{20, {4, 8, 16}, 2, kStageFieldSize},
                          Case{40, {4, 8, 16}, 2, kStageFieldSize}}) {
        PlayoffsSetupModel m = Make(PlayoffsMode::Playoffs, League("TOP_LEAGUE", c.clubs));
        m.ConfirmSelection();
        EXPECT_EQ(m.fieldSizes(), c.sizes) << c.clubs;
        EXPECT_EQ(m.stage(), c.stage) << c.clubs;
        // Past the size stage the cursor belongs to the club list, so the expected size cursor
        // means something only when the stage was shown.
        if (c.stage == kStageFieldSize) {
            EXPECT_EQ(m.cursor(), c.cursor) << c.clubs;
        }
    }
}

TEST_F(PlayoffsModel, FiveClubsGoStraightToAFinalOfTheTwoBestRated) {
    PlayoffsSetupModel m = Make(PlayoffsMode::Playoffs,
                                {Club("anaheim", "TOP_LEAGUE"), Club("abc", "TOP_LEAGUE"), Club("carolina", "TOP_LEAGUE"),
                                 Club("florida", "TOP_LEAGUE"), Club("vegas", "TOP_LEAGUE")});
    m.ConfirmSelection();
    ASSERT_EQ(m.stage(), kStageYourClub);
    // Read in the order scoring, power, passing, speed, defense, goaltending, and with the last
    // two counted three times, the ratings come to 81 for vegas, 79 for florida and 78 for
    // carolina after division by 10. The input order is alphabetical and so can't produce this
    // result by chance.
    EXPECT_EQ(m.seedList(), (std::vector<std::string>{"vegas", "florida"}));
    ASSERT_EQ(m.bracket().rounds.size(), 1u);
    EXPECT_EQ(m.bracket().rounds[0][0].winsNeeded, 4);
}

TEST_F(PlayoffsModel, BackFromTheClubPickReturnsToTheListTheFieldCameFrom) {
    // EURO's ten clubs allow one field size, so the size stage is skipped going forward and must
    // be skipped going back too. The league cursor has to return to row 1, the league that was
    // confirmed.
    PlayoffsSetupModel ten = Make(PlayoffsMode::Playoffs, Join(League("TOP_LEAGUE", 4, "t"), League("EURO", 10)));
    ten.SetCursor(1);
    ten.ConfirmSelection();
    ASSERT_EQ(ten.stage(), kStageYourClub);
    ten.Back();
    EXPECT_EQ(ten.stage(), kStageLeague);
    EXPECT_EQ(ten.cursor(), 1);

    PlayoffsSetupModel twelve = Make(PlayoffsMode::Playoffs, League("TOP_LEAGUE", 12));
    twelve.ConfirmSelection();
    ASSERT_EQ(twelve.stage(), kStageFieldSize);
    // The cursor would start at 1, on the field of 8. Choosing row 0 instead lets the check after
    // Back() tell a remembered choice from the default.
    twelve.SetCursor(0);
    twelve.ConfirmSelection();
    ASSERT_EQ(twelve.seedList().size(), 4u);
    twelve.Back();
    EXPECT_EQ(twelve.stage(), kStageFieldSize);
    EXPECT_EQ(twelve.cursor(), 0);
    twelve.Back();
    EXPECT_EQ(twelve.stage(), kStageLeague);
}

TEST_F(PlayoffsModel, LbOnTheFirstLeagueShowsTheLastFromTheTop) {
    PlayoffsSetupModel m =
        Make(PlayoffsMode::BestOfSeven, Join(Join(League("TOP_LEAGUE", 4, "t"), League("EURO", 5, "e")),
                                             League("WOMEN_TOP_LEAGUE", 6, "w")));
    ASSERT_EQ(m.stage(), kStageHigherSeed);
    // The cursor is moved off the top first, so the later 0 shows that a league switch resets it.
    m.SetCursor(2);
    FrameButtons lb;
    lb.lb = true;
    Press(m, lb);
    EXPECT_EQ(m.leagueIndex(), 2);
    EXPECT_EQ(m.cursor(), 0);
    ASSERT_EQ(m.filteredClubs().size(), 6u);
    EXPECT_EQ(m.filteredClubs()[0].League, "WOMEN_TOP_LEAGUE");
    FrameButtons both;
    // From index 2, LB alone would give 1 and two cancelling steps would stay at 2. Index 0 means
    // that RB alone counted, and that it wraps past the last league.
    both.lb = both.rb = true;
    Press(m, both);
    EXPECT_EQ(m.leagueIndex(), 0);
}

TEST_F(PlayoffsModel, TheHigherSeedPickedAgainIsRefusedUntilAnotherClub) {
    PlayoffsSetupModel m = Make(PlayoffsMode::BestOfSeven, League("TOP_LEAGUE", 4));
    m.SetCursor(1);
    m.ConfirmSelection();
    ASSERT_EQ(m.stage(), kStageLowerSeed);
    EXPECT_EQ(m.cursor(), 1);  // the cursor stays
    // The cursor still stands on the club just picked, so a double press lands here. The model
    // answers with a message and keeps the stage, and a series of a club against itself can't
    // arise.
    m.ConfirmSelection();
    EXPECT_EQ(m.message(), kPlayoffsAlreadyHigher);
    EXPECT_EQ(m.stage(), kStageLowerSeed);
    m.SetCursor(3);
    m.ConfirmSelection();
    EXPECT_TRUE(m.message().empty());
    ASSERT_EQ(m.stage(), kStageWhichIsYours);
    // The seeds follow the order of picking, higher first. Ratings play no part in this mode,
    // unlike in the bracket.
    EXPECT_EQ(m.seedList(), (std::vector<std::string>{"c01", "c03"}));
    EXPECT_EQ(m.ListRows(),
              (std::vector<std::string>{"Club c01   (HIGHER SEED)", "Club c03   (LOWER SEED)"}));
    m.SetCursor(1);
    m.ConfirmSelection();
    EXPECT_EQ(m.userClub(), "c03");
    EXPECT_EQ(m.stage(), kStageRunning);
}

// Confirm is handled and back dropped when both arrive together. Were both applied, the stage
// would end where it began. The two presses of back after it show one stage undone at a time, and
// the main menu opened only from the first stage.
TEST_F(PlayoffsModel, ConfirmAndBackInOneFrameOnlyConfirm) {
    PlayoffsSetupModel m = Make(PlayoffsMode::BestOfSeven, League("TOP_LEAGUE", 4));
    FrameButtons in;
    in.confirm = in.back = true;
    const PlayoffsOutcome out = Press(m, in);
    EXPECT_EQ(m.stage(), kStageLowerSeed);
    EXPECT_EQ(out.open, Open::Nothing);
    EXPECT_EQ(Press(m, BackKey()).open, Open::Nothing);
    EXPECT_EQ(m.stage(), kStageHigherSeed);
    EXPECT_EQ(Press(m, BackKey()).open, Open::MainMenu);
}

// Ids whose ratings tie on W, or on W and the sum, with others.
TEST_F(PlayoffsModel, SeedsRankByWeightedRatingsThenTheSumThenTheId) {
    // RatingsFor() needs no club list, so an empty model is enough to rate made-up ids.
    const PlayoffsSetupModel rater = Make(PlayoffsMode::Playoffs, {});
    struct Rated {
        std::string id;
        int w, sum;
    };
    std::vector<Rated> pool;
    for (int i = 0; i < 3000; ++i) {
        std::string id = "k";
        id += std::to_string(i);
        const TeamRatings r = rater.RatingsFor(id);
        // W is an integer division, so weighted totals from 700 to 709 all give 70. This makes
        // ties on W frequent enough to be found among the 3000 ids.
        pool.push_back({id, (r.scoring + r.power + r.passing + r.speed + 3 * r.defense + 3 * r.goaltending) / 10,
                        r.scoring + r.power + r.passing + r.speed + r.defense + r.goaltending});
    }
    const Rated* a = nullptr;  // a beats b on W with the smaller sum
    const Rated* b = nullptr;
    const Rated* c = nullptr;  // c beats d on the sum at equal W
    const Rated* d = nullptr;
    const Rated* e = nullptr;  // e beats f on the id alone
    const Rated* f = nullptr;
    // The pointers refer to elements of pool, which must not grow once the search has begun. Both
    // pointers of a pair are set together, so testing the first one is enough.
    for (size_t i = 0; i < pool.size() && (!a || !c || !e); ++i) {
        for (size_t j = 0; j < pool.size(); ++j) {
            const Rated& x = pool[i];
            const Rated& y = pool[j];
            if (!a && x.w > y.w && x.sum < y.sum) a = &x, b = &y;
            if (!c && x.w == y.w && x.sum > y.sum) c = &x, d = &y;
            // Ids compare as text, so k10 ranks ahead of k9 when W and the sum are equal.
            if (!e && i != j && x.w == y.w && x.sum == y.sum && x.id < y.id) e = &x, f = &y;
        }
    }
    // If the search finds no such pairs, the test stops here, before a null pointer is read below.
    ASSERT_TRUE(a && c && e);
    for (const auto& pair : {std::pair{a, b}, std::pair{c, d}, std::pair{e, f}}) {
        // The worse club first, each twice: four entries make the league,
        // one seeding row each, a final of the two.
        const std::string better = pair.first->id;
        const std::string worse = pair.second->id;
        PlayoffsSetupModel m = Make(PlayoffsMode::Playoffs, {Club(worse, "EURO"), Club(better, "EURO"),
                                                             Club(worse, "EURO"), Club(better, "EURO")});
        m.ConfirmSelection();
        EXPECT_EQ(m.seedList(), (std::vector<std::string>{better, worse}));
    }
}

TEST_F(PlayoffsModel, TheSecondRoundOfEightReseedsOneAgainstFive) {
    PlayoffsSetupModel m = Make(PlayoffsMode::Playoffs, League("TOP_LEAGUE", 12));
    m.ConfirmSelection();
    m.SetCursor(1);
    m.ConfirmSelection();  // the field of 8
    ASSERT_EQ(m.seedList().size(), 8u);
    const std::vector<std::string> seed = m.seedList();
    m.SetCursor(0);
    m.ConfirmSelection();
    // Four wins close a series, so the next winner named belongs to the series after it. The
    // survivors are seeds 1, 2, 3 and 5, and the best meets the worst: 1 against 5 and 2 against
    // 3.
    for (const int winner : {0, 1, 2, 4}) {  // seeds 1, 2, 3 and 5
        for (int g = 0; g < 4; ++g) MatchWonBy(m, seed[static_cast<size_t>(winner)]);
    }
    ASSERT_EQ(m.bracket().currentRound, 1);
    const auto& second = m.bracket().rounds[1];
    EXPECT_EQ(second[0].higherSeed, seed[0]);
    EXPECT_EQ(second[0].lowerSeed, seed[4]);
    EXPECT_EQ(second[1].higherSeed, seed[1]);
    EXPECT_EQ(second[1].lowerSeed, seed[2]);
    EXPECT_EQ(m.RoundLine(), "SEMIFINALS");
}

TEST_F(PlayoffsModel, CollegeBracketsPlaySingleGamesButTheirBestOfSevenNeedsFour) {
    PlayoffsSetupModel m = Make(PlayoffsMode::Playoffs, League("COLLEGE_TIER_1", 8));
    StartBracket(m, 1);
    for (const auto& round : m.bracket().rounds)
        for (const PlayoffSeries& s : round) EXPECT_EQ(s.winsNeeded, 1);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the label begins with this text.
    EXPECT_EQ(m.SeriesLabel().rfind("SINGLE GAME  vs ", 0), 0u) << m.SeriesLabel();
    m.SimOneGame();
    const std::string ends = " ADVANCES";
    // Without this check a message shorter than the ending would make the unsigned subtraction
    // wrap, and substr would throw instead of reporting a failed test.
    ASSERT_GE(m.message().size(), ends.size());
    EXPECT_EQ(m.message().substr(m.message().size() - ends.size()), ends);

    PlayoffsSetupModel series = Make(PlayoffsMode::BestOfSeven, League("WOMEN_COLLEGE_TIER_1", 4));
    series.ConfirmSelection();
    series.SetCursor(1);
    series.ConfirmSelection();
    series.ConfirmSelection();
    ASSERT_EQ(series.stage(), kStageRunning);
    // The single-game rule belongs to the college bracket. A series chosen as best of seven keeps
    // its four wins in a college league as well.
    EXPECT_EQ(series.bracket().rounds[0][0].winsNeeded, 4);
    EXPECT_EQ(series.leagueCode(), "WOMEN_COLLEGE_TIER_1");
}

TEST_F(PlayoffsModel, HomeIceInGamesOneTwoFiveAndSevenAndAfterTheSeventhAtTheLowerSeed) {
    PlayoffsSetupModel m = Make(PlayoffsMode::BestOfSeven, League("TOP_LEAGUE", 4));
    m.ConfirmSelection();
    m.SetCursor(1);
    m.ConfirmSelection();
    m.ConfirmSelection();  // the user is the higher seed, c00
    const char* higherWins = "c00";
    const char* lowerWins = "c01";
    // The wins alternate, so no club reaches four before game 7. There are six winners for seven
    // labels, since the last pass only reads the label.
    const std::vector<const char*> winners = {higherWins, lowerWins, higherWins, lowerWins, higherWins, lowerWins};
    const std::vector<const char*> word = {"vs", "vs", "at", "at", "vs", "at", "vs"};
    for (size_t g = 0; g < word.size(); ++g) {
        // The label is read before game g + 1 is played. The first winner has (g + 1) / 2 wins by
        // then and the other g / 2, so g = 3 gives GAME 4 at 2-1.
        EXPECT_EQ(m.SeriesLabel(), "GAME " + std::to_string(g + 1) + "  " + word[g] + " Club c01  SERIES " +
                                       std::to_string((g + 1) / 2) + "-" + std::to_string(g / 2))
            << g;
        if (g < winners.size()) MatchWonBy(m, winners[g]);
    }
    // The argument counts games already played, so 7 stands for an eighth game, one that a best of
    // seven doesn't reach.
    EXPECT_FALSE(HigherSeedAtHome(7));
    EXPECT_FALSE(HigherSeedAtHome(8));
}

TEST_F(PlayoffsModel, SimulatedGamesFollowTheSeedAndPlayedGamesDoNotMoveIt) {
    PlayoffsSetupModel m = Make(PlayoffsMode::Playoffs, League("TOP_LEAGUE", 4));
    EXPECT_EQ(m.simSeed(), 777u);
    StartBracket(m, 1);
    const PlayoffSeries s = *NextPlayoffSeries(m.bracket());
    // The return value is the number of games simulated. With false as second argument the user's
    // own series is simulated too; with true, as further down, the run stops in front of it and
    // returns 0.
    EXPECT_EQ(m.SimGames(1, false), 1);
    // The seed takes one step before the game, and the game uses the new value: 777 becomes
    // 2307240148. The arithmetic is unsigned 32-bit, so later steps may wrap.
    const uint32_t seed = 777u * 1664525u + 1013904223u;
    EXPECT_EQ(m.simSeed(), seed);
    const GameResult game = SimulatePlayoffGame(s.higherSeed, m.RatingsFor(s.higherSeed), s.lowerSeed,
                                                m.RatingsFor(s.lowerSeed), seed);
    // The win is added by hand to a copy made before the game, because the flash shows the score
    // of the series with this game included.
    PlayoffSeries after = s;
    (game.homeGoals > game.awayGoals ? after.higherWins : after.lowerWins) += 1;
    EXPECT_EQ(m.flash(), ui::SimGameFlash(game, after, s.higherSeed.substr(0, 3), s.lowerSeed.substr(0, 3),
                                          s.higherSeed.substr(0, 3), s.lowerSeed.substr(0, 3)));
    EXPECT_EQ(m.bracket().gameLog.size(), 1u);
    // A game played by the user leaves the seed alone, so the simulated games that follow don't
    // depend on how many he played.
    MatchWonBy(m, s.higherSeed);
    EXPECT_EQ(m.simSeed(), seed);
    EXPECT_EQ(m.SimGames(5, true), 0);  // the user's series is current
    EXPECT_EQ(m.simSeed(), seed);

    // A clock value of 0 is replaced by 1, so a model never starts from seed 0.
    norvik::SetClockSeedSource([] { return 0u; });
    EXPECT_EQ(Make(PlayoffsMode::Playoffs, {}).simSeed(), 1u);
}

TEST_F(PlayoffsModel, TheItemsFollowTheUsersTurnHisExitAndTheEnd) {
    PlayoffsSetupModel m = Make(PlayoffsMode::Playoffs, League("TOP_LEAGUE", 8));
    StartBracket(m, 3);  // a field of 4: the user is seed 3, in the second series of the round
    EXPECT_EQ(Items(m), (std::vector<Item>{Item::SimOneGame, Item::SimSeries, Item::ViewTheBracket,
                                           Item::QuitToMainMenu}));
    // The menu doesn't offer this item during another club's series. The method is called directly
    // to show that it checks for itself and answers with a message.
    m.PlayGame();
    EXPECT_EQ(m.message(), kPlayoffsNotYourSeries);
    // This finishes the first series of the round. The user's series becomes the current one, and
    // PLAY THIS GAME joins the list.
    m.SimCurrentSeries();
    EXPECT_EQ(Items(m), (std::vector<Item>{Item::PlayThisGame, Item::SimOneGame, Item::SimSeries,
                                           Item::ViewTheBracket, Item::QuitToMainMenu}));
    const PlayoffSeries mine = *NextPlayoffSeries(m.bracket());
    const std::string other = mine.higherSeed == m.userClub() ? mine.lowerSeed : mine.higherSeed;
    // Four losses put the user out. From then on the list offers the run to the champion, and the
    // series entry names the two clubs, as neither is his.
    for (int g = 0; g < 4; ++g) MatchWonBy(m, other);
    std::vector<std::string> labels;
    for (const Item item : Items(m)) labels.push_back(m.ItemLabel(item));
    const std::optional<PlayoffSeries> next = NextPlayoffSeries(m.bracket());
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(labels, (std::vector<std::string>{"SIM ONE GAME", "SIM SERIES: " + next->higherSeed.substr(0, 3) + " VS " +
                                                                    next->lowerSeed.substr(0, 3),
                                                "SIM TO THE CHAMPION", "VIEW THE BRACKET", "QUIT TO MAIN MENU"}));
    m.SimToChampion();
    EXPECT_EQ(m.message(), m.ChampionFlash());
    // The ending is 13 characters long, with its leading space.
    EXPECT_EQ(m.message().substr(m.message().size() - 13), " WINS THE CUP");
    EXPECT_EQ(Items(m), (std::vector<Item>{Item::ViewTheBracket, Item::QuitToMainMenu}));
    EXPECT_EQ(m.ItemLabel(Item::SimSeries), "SIM THIS SERIES");
    EXPECT_TRUE(m.SeriesLabel().empty());
    EXPECT_EQ(m.RoundLine(), m.ChampionFlash());
    // After the end the two simulation calls answer differently: one game repeats the champion's
    // line, a whole series says that nothing is left.
    m.SimOneGame();
    EXPECT_EQ(m.message(), m.ChampionFlash());
    m.SimCurrentSeries();
    EXPECT_EQ(m.message(), kPlayoffsNothingLeft);
}

TEST_F(PlayoffsModel, TheCursorStaysOnItsEntryThroughEveryRebuildAndTheBracketView) {
    PlayoffsSetupModel m = Make(PlayoffsMode::Playoffs, League("TOP_LEAGUE", 8));
    StartBracket(m, 3);  // the user's series is the second of the round
    // The list and the cursor are read anew at each call, since a confirm may rebuild the list and
    // move its entries.
    const auto under = [&m] { return m.menuItems()[static_cast<size_t>(m.menuCursor())]; };
    Press(m, Down());
    ASSERT_EQ(under(), Item::SimSeries);
    Press(m, Confirm());  // the other series: PLAY THIS GAME comes in above
    // The new first entry pushes SIM SERIES from index 1 to 2. The cursor must follow the entry
    // and not keep its number, or the next confirm would simulate a single game.
    ASSERT_EQ(m.menuItems().front(), Item::PlayThisGame);
    EXPECT_EQ(under(), Item::SimSeries);
    const std::string mine = m.ItemLabel(Item::SimSeries);
    Press(m, Confirm());  // the user's own series, asked for again
    EXPECT_NE(m.ItemLabel(Item::SimSeries), mine) << "the user's series was played";
    EXPECT_EQ(under(), Item::SimSeries);

    while (under() != Item::ViewTheBracket) Press(m, Down());
    ASSERT_EQ(Press(m, Confirm()).open, Open::Bracket);
    m.Resume();
    EXPECT_EQ(under(), Item::ViewTheBracket) << "back from the bracket where it was";

    // The last series ends the bracket: the entry that takes SIM SERIES's
    // place is the bracket, not the question to leave.
    while (m.menuItems().size() > 2) {
        while (under() != Item::SimSeries) Press(m, Down());
        // Each pass plays out one series. The loop ends when the bracket view and the quit entry
        // are the only ones left.
        Press(m, Confirm());
    }
    EXPECT_EQ(Items(m), (std::vector<Item>{Item::ViewTheBracket, Item::QuitToMainMenu}));
    EXPECT_EQ(under(), Item::ViewTheBracket);
}

TEST_F(PlayoffsModel, ADecidedBestOfSevenLeavesOnlyQuitWhichAsksFirst) {
    PlayoffsSetupModel m = Make(PlayoffsMode::BestOfSeven, League("TOP_LEAGUE", 4, "t"));
    m.ConfirmSelection();
    m.SetCursor(2);
    m.ConfirmSelection();
    m.ConfirmSelection();
    // A lone series has no bracket to view and no round to name, so that entry is missing and the
    // round line is empty.
    EXPECT_EQ(Items(m), (std::vector<Item>{Item::PlayThisGame, Item::SimOneGame, Item::SimSeries, Item::QuitToMainMenu}));
    EXPECT_TRUE(m.RoundLine().empty());
    m.SimCurrentSeries();
    EXPECT_EQ(m.message(), "Club " + m.bracket().champion() + " WINS THE SERIES");
    EXPECT_EQ(Items(m), std::vector<Item>{Item::QuitToMainMenu});
    // Quit doesn't leave at once: the outcome stays Nothing and a question opens. Back closes it
    // with the bracket intact, and a second confirm while it is open leads to the main menu.
    ASSERT_EQ(Press(m, Confirm()).open, Open::Nothing);
    EXPECT_TRUE(m.confirmOpen());
    EXPECT_EQ(m.confirmText(), kPlayoffsQuitQuestion);
    EXPECT_EQ(Press(m, Down()).open, Open::Nothing);  // only the question reacts
    EXPECT_EQ(Press(m, BackKey()).open, Open::Nothing);
    EXPECT_FALSE(m.confirmOpen());
    EXPECT_EQ(m.stage(), kStageRunning);
    EXPECT_FALSE(m.bracket().rounds.empty());
    Press(m, Confirm());
    EXPECT_EQ(Press(m, Confirm()).open, Open::MainMenu);
}

TEST_F(PlayoffsModel, ResumeFoldsTheMatchByTheSeriesHomeClub) {
    PlayoffsSetupModel m = Make(PlayoffsMode::BestOfSeven, League("TOP_LEAGUE", 4));
    m.ConfirmSelection();
    m.SetCursor(1);
    m.ConfirmSelection();
    m.ConfirmSelection();
    // Resume() also runs when no match was finished, so an unplayed result must leave the log and
    // the message untouched.
    m.Resume();  // no result: nothing recorded
    EXPECT_TRUE(m.bracket().gameLog.empty());
    EXPECT_TRUE(m.message().empty());
    MatchResult& r = m.lastResult();
    r.played = true;
    // A level score can't decide a playoff game. It gets a message but no log entry, and the
    // played flag is cleared so that the next Resume() doesn't take the same result again.
    r.homeScore = r.awayScore = 3;
    m.Resume();
    EXPECT_EQ(m.message(), kPlayoffsLevelGame);
    EXPECT_TRUE(m.bracket().gameLog.empty());
    EXPECT_FALSE(m.lastResult().played);
    MatchWonBy(m, "c00");  // game 1 at the higher seed, won at home
    EXPECT_EQ(m.message(), "FINAL  4 - 2");
    // The user's club c00 is at home in both games, so the same club's loss turns 4 - 2 into 2 -
    // 4.
    MatchWonBy(m, "c01");  // game 2 at the higher seed, lost at home
    EXPECT_EQ(m.message(), "FINAL  2 - 4");
    EXPECT_EQ(m.bracket().gameLog, (std::vector<std::string>{"c00", "c01"}));
    m.lastResult() = MatchResult{};  // a match left before its end
    m.Resume();
    EXPECT_EQ(m.message(), "FINAL  2 - 4");
    // With the win in game 2 these three bring c01 to four, and the series ends 4-1 after five
    // games. A result arriving later finds no series, and the log stays at five.
    for (int g = 0; g < 3; ++g) MatchWonBy(m, "c01");
    EXPECT_EQ(m.message(), "Club c01 WINS THE SERIES");
    m.lastResult().played = true;
    m.lastResult().homeScore = 1;
    m.Resume();
    EXPECT_EQ(m.message(), kPlayoffsNoSeriesForGame);
    EXPECT_EQ(m.bracket().gameLog.size(), 5u);
}

TEST_F(PlayoffsModel, TheMatchCarriesTheScreensChoicesAndItsSeatsComeBackMerged) {
    // The model is built directly, as Make() has no place for a device source of its own. This one
    // reports three devices.
    PlayoffsSetupModel m(PlayoffsMode::BestOfSeven, League("INTL", 4, "intl_"), 1920, 1080,
                         PlayoffsSeams{[] { return 3; }, {}});
    m.ConfirmSelection();
    m.SetCursor(1);
    m.ConfirmSelection();
    m.SetCursor(1);
    m.ConfirmSelection();  // the user is the lower seed
    const PlayoffsOutcome out = Press(m, Confirm());  // PLAY THIS GAME
    ASSERT_EQ(out.open, Open::Match);
    // The match writes its result and its seats through pointers into the model, so the model has
    // to stay alive and in place until the match has returned.
    EXPECT_EQ(out.match.result, &m.lastResult());
    EXPECT_TRUE(out.match.playoffRules);
    EXPECT_TRUE(out.match.returnByPop);
    EXPECT_FALSE(out.match.userIsHome);  // game 1 is at the higher seed
    EXPECT_EQ(out.match.slotSink, &m.matchSlots());
    EXPECT_EQ(out.rink, RinkType::International);
    EXPECT_EQ(m.deviceCount(), 3);
    EXPECT_FALSE(m.controlsPicked());
    // The match moved the user's default seat to the second controller.
    ASSERT_FALSE(m.matchSlots().empty());
    // Changing the slot through the model's own list imitates what a match does through slotSink.
    // Resume() then merges it into the club's seats, even though no result was played.
    m.matchSlots()[0].device = 2;
    m.Resume();
    EXPECT_TRUE(m.controlsPicked());
    ASSERT_EQ(m.clubSlots().size(), 1u);
    EXPECT_EQ(m.clubSlots()[0].device, 2);
    EXPECT_TRUE(m.clubSlots()[0].bench);
    // The bracket view's return records nothing and keeps the bindings.
    m.Resume();
    EXPECT_EQ(m.clubSlots().size(), 1u);
    EXPECT_TRUE(m.bracket().gameLog.empty());
}

// The humans a match configuration seats on the user's side and on the other.
std::pair<int, int> SeatedHumans(const ExhibitionConfig& config) {
    std::pair<int, int> n{0, 0};
    // A slot counts for the user when its side equals his. With userIsHome false, an active slot
    // with home false goes into the first number.
    for (const PlayerSlot& slot : config.slots) {
        if (slot.active == 0) continue;
        (slot.home == config.userIsHome ? n.first : n.second) += 1;
    }
    return n;
}

// Works through the menu cursor and a confirm, as a player would, so it covers the route from item
// to outcome. An item not on offer gives a default outcome and no input is sent.
PlayoffsOutcome RunItem(PlayoffsSetupModel& m, PlayoffsItem item) {
    const auto& items = m.menuItems();
    const auto at = std::find(items.begin(), items.end(), item);
    if (at == items.end()) return {};
    // The position is worked out before the confirm, because ProcessInput() may rebuild the list
    // that the iterators point into.
    m.SetMenuCursor(static_cast<int>(at - items.begin()));
    FrameButtons in;
    in.confirm = true;
    return m.ProcessInput(in);
}

TEST_F(PlayoffsModel, EveryGameOfTheRunSeatsTheUserAfterPlayedSimulatedOrViewedTurns) {
    struct Case {
        const char* what;
        std::vector<PlayoffsItem> before;  // after the first played game
        bool firstViaBracket;
    };
    const Case cases[] = {
        {"played, then played again", {}, false},
        {"played, then one game simulated", {Item::SimOneGame}, false},
        {"the bracket viewed before the first game", {}, true},
        {"played, bracket viewed, simulated", {Item::ViewTheBracket, Item::SimOneGame}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayoffsSetupModel m = Make(PlayoffsMode::Playoffs, League("TOP_LEAGUE", 8));
        // Seed 1 plays in the first series of the round, so PLAY THIS GAME is there from the
        // start. One played and one simulated game can't decide a best of seven, so it is still
        // there afterwards.
        StartBracket(m, 1);
        if (c.firstViaBracket) {
            ASSERT_EQ(RunItem(m, Item::ViewTheBracket).open, Open::Bracket);
            m.Resume();
        }
        PlayoffsOutcome out = RunItem(m, Item::PlayThisGame);
        ASSERT_EQ(out.open, Open::Match);
        EXPECT_EQ(SeatedHumans(out.match), std::make_pair(1, 0));
        MatchWonBy(m, m.userClub());  // the seats are left as they came
        for (const PlayoffsItem item : c.before) {
            // Opening the bracket view hands control to another screen, and Resume() stands for
            // the return from it. Simulated games need no such step.
            if (RunItem(m, item).open == Open::Bracket) m.Resume();
        }
        out = RunItem(m, Item::PlayThisGame);
        ASSERT_EQ(out.open, Open::Match);
        EXPECT_EQ(SeatedHumans(out.match), std::make_pair(1, 0));
    }
}

TEST_F(PlayoffsModel, AUserWhoLeftEverySeatToTheComputerIsNotSeatedAgain) {
    PlayoffsSetupModel m = Make(PlayoffsMode::Playoffs, League("TOP_LEAGUE", 8));
    StartBracket(m, 1);
    ASSERT_EQ(RunItem(m, Item::PlayThisGame).open, Open::Match);
    // The slots are emptied in the model's own list, as a match would leave them. The next game
    // must take that as the user's choice and not fill in the default seat again, hence 0 and 0
    // below.
    for (PlayerSlot& slot : m.matchSlots()) slot.active = 0;
    MatchWonBy(m, m.userClub());
    const PlayoffsOutcome out = RunItem(m, Item::PlayThisGame);
    ASSERT_EQ(out.open, Open::Match);
    EXPECT_EQ(SeatedHumans(out.match), std::make_pair(0, 0));
}

TEST_F(PlayoffsModel, RoundNamesByTheFieldAndTheLeagueRows) {
    struct Case {
        int clubs;
        std::vector<std::string> rounds;
    };
    for (const Case& c : {Case{32, {"FIRST ROUND", "QUARTERFINALS", "SEMIFINALS", "FINAL"}},
                          Case{12, {"QUARTERFINALS", "SEMIFINALS", "FINAL"}}, Case{5, {"FINAL"}}}) {
        PlayoffsSetupModel m = Make(PlayoffsMode::Playoffs, League("TOP_LEAGUE", c.clubs));
        StartBracket(m, 1);
        std::vector<std::string> seen;
        // The limit of 8 entries ends the loop if the rounds fail to advance past the last one.
        while (seen.size() < 8 && m.bracket().currentRound < static_cast<int>(m.bracket().rounds.size())) {
            seen.push_back(m.RoundLine());
            // The round number moves on when the last series of the round is decided, so games are
            // simulated one by one until it changes, the user's own included.
            const int round = m.bracket().currentRound;
            while (m.bracket().currentRound == round) m.SimGames(1, false);
        }
        EXPECT_EQ(seen, c.rounds) << c.clubs;
    }
    // With 5 as the first argument the named rounds don't apply, and the name is the zero-based
    // round plus one.
    EXPECT_EQ(PlayoffRoundName(5, 0), "ROUND 1");
    const PlayoffsSetupModel rows =
        Make(PlayoffsMode::Playoffs, Join(League("TOP_LEAGUE", 32, "t"), League("EURO", 6, "e")));
    // Underscores of the code become spaces in the row. The size shown is the largest on offer, 16
    // for 32 clubs, and a league of six has only the final of two.
    EXPECT_EQ(rows.ListRows(), (std::vector<std::string>{"TOP LEAGUE   16-TEAM FIELD", "EURO   2-TEAM FIELD"}));
}

TEST_F(PlayoffsModel, ListRowsCloseUpOnlyWhenTheyWouldRunPastTheBottom) {
    // Ten rows keep the full 38. Twenty at 38 would take 760 pixels, so they close up to 35, or
    // 700 in all, and forty get 17, or 680. Ninety stay at 16 although that makes 1440, so 16 is
    // the least height.
    for (const auto& [count, height] : {std::pair{10, 38}, std::pair{20, 35}, std::pair{40, 17}, std::pair{90, 16}})
        EXPECT_EQ(PlayoffsListRowHeight(1080, 276, count), height) << count;
}

TEST_F(PlayoffsModel, TheBoardStagesViews) {
    PlayoffsSetupModel m = Make(PlayoffsMode::BestOfSeven,
                                Join(Join(League("TOP_LEAGUE", 4, "t"), League("EURO", 5, "e")),
                                     League("WOMEN_EURO", 4, "w")));
    // The view is a copy of the moment, so it has to be fetched again after each confirm.
    ui::TeamBoardView v = m.BoardView();
    EXPECT_EQ(v.title, "SELECT THE HIGHER SEED");
    EXPECT_EQ(v.subtitle, "MEN TOP LEAGUE");
    EXPECT_EQ(v.status, "HOME ICE: GAMES 1, 2, 5, 7");
    EXPECT_EQ(v.leagueNumber, 1);
    EXPECT_EQ(v.leagueCount, 3);
    EXPECT_EQ(v.hints, (std::vector<std::string>{"LB/RB  LEAGUE", "D-PAD  MOVE", "A  SELECT", "B  BACK"}));
    ASSERT_EQ(v.railChips.size(), 3u);
    EXPECT_TRUE(v.railChips[0].selected);
    // The chip is marked from the league code: WOMEN_EURO counts as a women's league, and a code
    // without that prefix gets MEN in the subtitle.
    EXPECT_TRUE(v.railChips[2].women);
    EXPECT_EQ(v.selectedName, "Club t00");
    m.ConfirmSelection();
    v = m.BoardView();
    EXPECT_EQ(v.title, "SELECT THE LOWER SEED");
    EXPECT_EQ(v.status, "HIGHER SEED: Club t00");
    EXPECT_EQ(v.cards[0].text, "Club t00 (SEEDED)");
    // The higher seed stays in the list, dimmed and marked, so the cards keep their places and the
    // cursor still fits them.
    EXPECT_TRUE(v.cards[0].dimmed);
    EXPECT_FALSE(v.cards[1].dimmed);

    // Two leagues are too few for the rail: it shows no chips and isn't drawn, while three leagues
    // had it.
    PlayoffsSetupModel two = Make(PlayoffsMode::BestOfSeven, Join(League("TOP_LEAGUE", 4, "t"), League("EURO", 5)));
    EXPECT_TRUE(two.BoardView().railChips.empty());
    EXPECT_FALSE(two.Board().railShown);

    PlayoffsSetupModel bracket = Make(PlayoffsMode::Playoffs, League("WOMEN_EURO", 8, "w"));
    bracket.ConfirmSelection();
    v = bracket.BoardView();
    EXPECT_EQ(v.title, "SELECT YOUR CLUB");
    EXPECT_EQ(v.subtitle, "WOMEN EURO");
    EXPECT_EQ(v.status, "SEEDED BY TEAM RATING");
    // In a bracket the league is settled before this stage, so there is no league number and no
    // LB/RB hint.
    EXPECT_EQ(v.leagueNumber, 0);
    EXPECT_EQ(v.hints, (std::vector<std::string>{"D-PAD  MOVE", "A  SELECT", "B  BACK"}));
    ASSERT_EQ(v.cards.size(), 4u);
    EXPECT_EQ(v.cards[0].text, "1  " + bracket.TeamName(bracket.seedList()[0]));
    // The club's colour text #204080 arrives as the number 0x204080.
    EXPECT_EQ(v.cards[0].color, 0x204080);
}

TEST_F(PlayoffsModel, TheBoardIsRebuiltOnALeagueSwitchNotOnACursorMove) {
    PlayoffsSetupModel m = Make(PlayoffsMode::BestOfSeven, Join(League("TOP_LEAGUE", 6, "t"), League("EURO", 5)));
    // The board is built on the first request and kept. The count rises only when a request finds
    // that the league has changed, and the key changes with it.
    m.Board();
    EXPECT_EQ(m.boardBuilds(), 1);
    const int key = m.boardKey();
    FrameButtons right;
    right.right = true;
    Press(m, right);
    Press(m, Down());
    m.Board();
    EXPECT_EQ(m.boardBuilds(), 1);
    FrameButtons rb;
    rb.rb = true;
    Press(m, rb);
    m.Board();
    EXPECT_EQ(m.boardBuilds(), 2);
    EXPECT_NE(m.boardKey(), key);
    EXPECT_EQ(m.boardRows().size(), 5u);
}

TEST_F(PlayoffsModel, RightAndLeftOnTheBoardGoToTheClubBesideInTheNextColumn) {
    PlayoffsSetupModel m = Make(PlayoffsMode::BestOfSeven, League("TOP_LEAGUE", 24, "t"));
    const ui::TeamBoardLayout& board = m.Board();
    // The test needs two columns and two rows at least, as otherwise a step to the side would not
    // differ from a step down or a wrap.
    ASSERT_GE(board.columns, 2);
    ASSERT_GE(board.rows, 2);
    const int rows = board.rows;
    const int count = static_cast<int>(m.filteredClubs().size());
    Press(m, Down());  // row 2 of the first column
    FrameButtons right;
    right.right = true;
    Press(m, right);
    EXPECT_EQ(m.cursor(), 1 + rows) << "the same row, one column over (clubs fill column by column)";
    FrameButtons left;
    left.left = true;
    Press(m, left);
    Press(m, left);
    // The second step left goes from 1 to 1 - rows, below zero. The remainder of a negative number
    // is negative in C++, so count is added before the second remainder: 8 rows and 24 clubs would
    // give -7 and then 17.
    EXPECT_EQ(m.cursor(), ((1 - rows) % count + count) % count);
}

TEST_F(PlayoffsModel, AClubMissingFromTheListPlaysUnderItsId) {
    const PlayoffsSetupModel m = Make(PlayoffsMode::BestOfSeven, League("TOP_LEAGUE", 4));
    // An id outside the list still yields a usable club: its name is the id, its short form the
    // first three characters or fewer, and its league is empty.
    const TeamInfo ghost = m.TeamById("ghosts");
    EXPECT_EQ(ghost.Name, "ghosts");
    EXPECT_EQ(ghost.Abbr, "gho");
    EXPECT_TRUE(ghost.League.empty());
    EXPECT_EQ(m.TeamById("ab").Abbr, "ab");
    EXPECT_EQ(m.TeamName("ghosts"), "ghosts");
    EXPECT_EQ(m.TeamName("c02"), "Club c02");
}

TEST(PlayoffsSeriesText, TheNeutralSeriesLine) {
    PlayoffSeries s;
    s.higherSeed = "n";
    s.lowerSeed = "s";
    s.higherWins = 2;
    s.lowerWins = 1;
    // The game number is the sum of the wins plus one, 2 + 1 + 1 = 4. The flag alone decides the
    // place, true meaning at the higher seed; the line doesn't work it out from the score.
    EXPECT_EQ(ui::NeutralSeriesLine(s, false, "NORTH", "SOUTH"), "NORTH 2-1 SOUTH   GAME 4 AT SOUTH");
    EXPECT_EQ(ui::NeutralSeriesLine(s, true, "NORTH", "SOUTH"), "NORTH 2-1 SOUTH   GAME 4 AT NORTH");
}

}  // namespace
