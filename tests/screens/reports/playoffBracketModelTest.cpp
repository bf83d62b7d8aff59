// The playoff bracket without a window: round titles by bracket size, the
// series lines (seeds, names, scores, who won and who hosts the next game),
// clamped targets, the champion and the rows' top under it, and the scroll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/teamRepository.h"
#include "screens/reports/playoffBracketModel.h"
#include "support/tempBase.h"

namespace {

std::string Club(int number) {
    std::string id = "c";
    id += std::to_string(number);
    return id;
}

// A bracket of `clubs` seeds (club ids c1, c2, ...) with every round made,
// later rounds' clubs unknown.
Season Bracket(int clubs) {
    // The number of clubs has to be a power of two, so that halving it gives whole rounds down to
    // the final. The user's club is c2.
    Season s;
    s.league = "TOP_LEAGUE";
    s.playerTeam = "c2";
    s.startYear = 2024;
    for (int i = 1; i <= clubs; ++i) s.playoffs.seeds.push_back(Club(i));
    // Each pass makes one round: 8 clubs give 4 series, then 2, then 1.
    for (int size = clubs; size >= 2; size /= 2) {
        std::vector<PlayoffSeries> round(static_cast<size_t>(size / 2));
        if (size == clubs)
            for (int k = 0; k < size / 2; ++k) {
                // Best against worst: with 8 seeds the pairs are c1-c8, c2-c7, c3-c6 and c4-c5.
                round[static_cast<size_t>(k)].higherSeed = Club(k + 1);
                round[static_cast<size_t>(k)].lowerSeed = Club(clubs - k);
            }
        s.playoffs.rounds.push_back(round);
    }
    return s;
}

// Header rows share one list with the series rows, so the titles are picked out by their flag.
std::vector<std::string> Titles(const PlayoffBracketModel& m) {
    std::vector<std::string> out;
    for (const BracketRow& r : m.rows())
        if (r.header) out.push_back(r.title);
    return out;
}

// The season is taken by value and moved into the model. The rows exist only after BuildRows, so
// tests go through here.
PlayoffBracketModel Built(Season s) {
    PlayoffBracketModel m(std::move(s));
    m.BuildRows();
    return m;
}

using PlayoffBracketModelTest = testsupport::TempBase;

}  // namespace

TEST_F(PlayoffBracketModelTest, RoundsAreTitledByHowManyRoundsFollowThem) {
    // Names are counted from the final backwards, so an 8-club bracket opens with the
    // quarterfinals. Rounds earlier than the four named ones are numbered, as with 32 clubs.
    struct Case {
        int clubs;
        std::vector<std::string> titles;
    } cases[] = {
        {16, {"FIRST ROUND", "QUARTERFINALS", "SEMIFINALS", "FINAL"}},
        {8, {"QUARTERFINALS", "SEMIFINALS", "FINAL"}},
        {32, {"ROUND 1", "FIRST ROUND", "QUARTERFINALS", "SEMIFINALS", "FINAL"}},
        {2, {"FINAL"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Titles(Built(Bracket(c.clubs))), c.titles) << c.clubs;
}

TEST_F(PlayoffBracketModelTest, NoRoundsGiveNoRows) {
    const PlayoffBracketModel m = Built(Season{});
    // A default season has no rounds, and with no final there is no champion either.
    EXPECT_TRUE(m.rows().empty());
    EXPECT_TRUE(m.champion().empty());
}

TEST_F(PlayoffBracketModelTest, TheNextSeriesNamesTheHostOfEachGame) {
    // Home ice 2-2-1-1-1: games 1, 2, 5 and 7 at the higher seed.
    const char* hosts[] = {"c1", "c1", "c8", "c8", "c1", "c8", "c1"};
    // Goes up to 6 games played, which stands at 3-3, so the series is still open before every
    // game tried.
    for (int played = 0; played < 7; ++played) {
        Season s = Bracket(8);
        // Wins are dealt out in turn, higher seed first: after 5 games it is 3 and 2.
        s.playoffs.rounds[0][0].higherWins = (played + 1) / 2;
        s.playoffs.rounds[0][0].lowerWins = played / 2;
        const PlayoffBracketModel m = Built(std::move(s));
        // Row 0 is the round's title, so the first series is row 1.
        const BracketRow& row = m.rows()[1];
        EXPECT_TRUE(row.next);
        EXPECT_EQ(row.status, "AT " + ClubNameFor(hosts[played])) << "before game " << played + 1;
        EXPECT_EQ(row.played, played > 0);
        EXPECT_FALSE(m.rows()[2].next);  // only the first undecided series of the round
    }
}

TEST_F(PlayoffBracketModelTest, ADecidedSeriesShowsTheWinnersWinsFirst) {
    Season s = Bracket(8);
    s.playoffs.rounds[0][0].higherWins = 1;
    s.playoffs.rounds[0][0].lowerWins = 4;
    s.playoffs.rounds[0][1].higherWins = 4;
    s.playoffs.rounds[0][1].lowerWins = 2;
    const PlayoffBracketModel m = Built(std::move(s));
    const BracketRow& upset = m.rows()[1];
    // The score keeps the row's order, higher seed first, while the status puts the winner's 4
    // first.
    EXPECT_EQ(upset.score, "1-4");
    EXPECT_EQ(upset.status, "WINS 4-1");
    EXPECT_TRUE(upset.decided);
    EXPECT_FALSE(upset.highWon);
    EXPECT_EQ(upset.highSeed, "1");
    EXPECT_EQ(upset.lowSeed, "8");
    EXPECT_EQ(m.rows()[2].status, "WINS 4-2");
    EXPECT_TRUE(m.rows()[2].highWon);
    EXPECT_TRUE(m.rows()[2].highIsUser);  // c2 is the user's club
    EXPECT_FALSE(m.rows()[2].lowIsUser);
    // The next series is the first still open.
    EXPECT_TRUE(m.rows()[3].next);
    // A series without a game shows a dash, not 0-0.
    EXPECT_EQ(m.rows()[3].score, "-");
}

TEST_F(PlayoffBracketModelTest, ClubsNotKnownYetReadTbdWithoutSeedsOrStatus) {
    const PlayoffBracketModel m = Built(Bracket(4));
    // The rows are a title, two series, the next title and then the final, which makes it index 4.
    const BracketRow& final = m.rows()[4];
    EXPECT_EQ(final.highName, "TBD");
    EXPECT_EQ(final.lowName, "TBD");
    EXPECT_TRUE(final.highSeed.empty());
    EXPECT_EQ(final.score, "-");
    EXPECT_TRUE(final.status.empty());
    EXPECT_TRUE(m.rows()[2].highIsUser);  // c2, the user's club, meets c3
}

TEST_F(PlayoffBracketModelTest, TargetsAreReadAsOneToNine) {
    // The wins needed are clamped to 1 to 9 before they are compared. Taken as it stands, a target
    // of 0 would already be met at 0-0 and decide the series before it began.
    struct Case {
        int32_t needed, higherWins, lowerWins;
        bool decided;
        const char* status;
    } cases[] = {
        {12, 9, 0, true, "WINS 9-0"},   // above 9 reads 9
        {0, 0, 0, false, "AT "},       // below 1 reads 1: undecided before any game
        {-3, 0, 1, true, "WINS 1-0"},
        {1, 0, 0, false, "AT "},       // a single game at the higher seed
    };
    for (const Case& c : cases) {
        Season s = Bracket(2);
        s.playoffs.rounds[0][0].winsNeeded = c.needed;
        s.playoffs.rounds[0][0].higherWins = c.higherWins;
        s.playoffs.rounds[0][0].lowerWins = c.lowerWins;
        const PlayoffBracketModel m = Built(std::move(s));
        EXPECT_EQ(m.rows()[1].decided, c.decided) << c.needed;
        if (c.decided) {
            EXPECT_EQ(m.rows()[1].status, c.status) << c.needed;
        } else {
            // An open series names its next host, here the higher seed c1 for the first game.
            EXPECT_EQ(m.rows()[1].status, std::string(c.status) + ClubNameFor("c1")) << c.needed;
        }
    }
}

TEST_F(PlayoffBracketModelTest, AfterTheFinalTheChampionStandsAboveAndTheRowsStartLower) {
    Season s = Bracket(2);
    s.playoffs.rounds[0][0].lowerWins = 4;
    // Round index 1 is past the only round, 0, which is how a finished bracket looks.
    s.playoffs.currentRound = 1;
    const PlayoffBracketModel m = Built(std::move(s));
    EXPECT_EQ(m.champion(), ClubNameFor("c2"));
    EXPECT_EQ(m.ChampionLine(), "2024-25 CHAMPIONS");
    EXPECT_EQ(m.Subtitle(), "TOP LEAGUE  2024-25");
    const PlayoffBracketModel open = Built(Bracket(2));
    for (int height : {1080, 720}) {
        // The shift is 92 at a height of 1080 and scales with the window: 92 x 720 / 1080 is 61.3,
        // cut to 61.
        const int s92 = height == 1080 ? 92 : 61;
        EXPECT_EQ(m.RowsTop(height), open.RowsTop(height) + s92) << height;
    }
    Season noYear = Bracket(2);
    // Without a start year the season is left out, with no stray space before the word.
    noYear.startYear = 0;
    EXPECT_EQ(Built(std::move(noYear)).ChampionLine(), "CHAMPIONS");
}

TEST_F(PlayoffBracketModelTest, ScrollingStopsAtBothEnds) {
    PlayoffBracketModel m = Built(Bracket(16));  // 4 titles and 15 series
    ASSERT_EQ(m.rows().size(), 19u);
    // 19 rows with 10 in sight leave 9 as the furthest scroll.
    m.SetVisibleRows(10);
    m.Scroll(-1);
    EXPECT_EQ(m.scroll(), 0);
    // Twenty presses go well past that end, so the extra ones have to be ignored.
    for (int i = 0; i < 20; ++i) m.Handle(FrameButtons{.down = true});
    EXPECT_EQ(m.scroll(), 9);
    // One huge step is clamped in the same way as many small ones.
    m.Scroll(1000000);
    EXPECT_EQ(m.scroll(), 9);
    m.SetVisibleRows(19);  // everything fits: back to the top, and nothing moves
    // Showing more rows has to pull the scroll back in itself: the old 9 is beyond the new limit
    // of 19 - 19 = 0.
    EXPECT_EQ(m.scroll(), 0);
    m.Scroll(3);
    EXPECT_EQ(m.scroll(), 0);
    EXPECT_EQ(m.VisibleRows(1080, m.RowsTop(1080)), 19);
    // At least one row is reported even when the window is too low to hold any.
    EXPECT_EQ(m.VisibleRows(30, m.RowsTop(30)), 1);
}
