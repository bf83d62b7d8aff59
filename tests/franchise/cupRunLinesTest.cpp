// The cup block of the save texts: what is written, what reads back, and
// how damaged lines are passed over one by one.
#include "franchise/save/cupRunLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cupFixture.h"
#include "engine/keyValueLines.h"
#include "engine/logger.h"

namespace {

using season::CupRun;
using season::CupRunParser;

// Writes cups as text lines and reads them back, comparing the whole run each time. The text holds
// the squads, ratings, group rows and knockout winners but neither the fixtures nor the bracket,
// which loading has to rebuild. Read passes every line to ParseKey and calls Finish after the last
// one, when all the parts are known. Most damage tests take a good text, change or add one line
// and load the result. The prefix given when writing must be the one given when reading.
CupRunParser Read(const std::string& text, const char* prefix = "scup") {
    CupRunParser parser;
    norvik::ForEachKeyValueLine(text, [&](std::string_view key, std::string_view value) {
        parser.ParseKey(prefix, key, value);
        return true;
    });
    parser.Finish();
    return parser;
}

std::string Written(const CupRun& run, const char* prefix = "scup") {
    std::string out;
    season::WriteCupRun(out, run, prefix);
    return out;
}

// Only text that ends in a newline becomes a line, so a last piece without one would be dropped.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The logger's messages are shared and pile up, so callers compare the count before and after
// instead of expecting a fixed number.
size_t ErrorLinesContaining(const std::string& text) {
    size_t count = 0;
    for (const auto& m : norvik::Logger::messages)
        if (m.message.find(text) != std::string::npos) ++count;
    return count;
}

TEST(CupRunLines, ACupReadsBackEqualAtEveryStage) {
    // Group stage, just seeded, mid-knockout, finished; eight and ten nations.
    for (size_t nations : {8u, 10u}) {
        // With eight nations the groups end at 12 games and 14 is two quarterfinals on; with ten
        // the same points are 20 and 22. The count 1000 simply plays to the champion.
        for (int games : {0, 5, nations == 8 ? 12 : 20, nations == 8 ? 14 : 22, 1000}) {
            // This seed is near the top of 32 bits, so the game seed counter wraps to 139704 and
            // must survive the text as well.
            CupRun run = cupfixture::StartedCup(nations, 4294967000u);
            cupfixture::PlayGames(run, games);
            const CupRunParser back = Read(Written(run));
            ASSERT_TRUE(back.seen);
            EXPECT_EQ(back.run, run) << nations << " nations, " << games << " games";
        }
    }
    const CupRun finished = cupfixture::FinishedCup(10, 7);
    ASSERT_FALSE(finished.champion.empty());
    EXPECT_EQ(finished.knockout.gameLog.size(), 7u);
    // The same block under another prefix: its lines start with fcup and are read with fcup.
    EXPECT_EQ(Read(Written(finished, "fcup"), "fcup").run.champion, finished.champion);
}

TEST(CupRunLines, TheBlockHoldsItsLinesInOrder) {
    CupRun run = cupfixture::StartedCup(8, 1);
    run.groupA.rows[1] = StandingsRow{"SWE", 3, 2, 1, 0, 9, 5};
    // A nation without ratings gets no line, so there are seven rating lines for eight nations.
    run.ratings.erase(Nationality::USA);
    run.knockout.gameLog = {"CAN"};
    const std::vector<std::string> lines = LinesOf(Written(run));
    // One main line, eight squads, seven ratings, eight table rows and one winner make 25 lines.
    ASSERT_EQ(lines.size(), 1u + 8 + 7 + 8 + 1);
    // The fields are the seed, the game seed counter, the cursors of groups A and B, and the flag
    // for a started knockout.
    EXPECT_EQ(lines[0], "scup=1,140001,0,0,0");
    EXPECT_EQ(lines[1],
              "scupnation=CAN,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,51,52");
    EXPECT_EQ(lines[9], "scuprate=CAN,90,80,70,60,50,40");
    EXPECT_EQ(lines[10].substr(0, 13), "scuprate=SWE,");  // ascending by nation, USA gone
    EXPECT_EQ(lines[16], "scuprow=A,CAN,0,0,0,0,0,0");
    // The row changed above: 3 games, 2 wins, 1 loss, no ties, 9 goals for and 5 against. Rows
    // keep their table order and are not sorted by result.
    EXPECT_EQ(lines[17], "scuprow=A,SWE,3,2,1,0,9,5");
    EXPECT_EQ(lines[20], "scuprow=B,USA,0,0,0,0,0,0");
    EXPECT_EQ(lines[24], "scupwin=CAN");
}

TEST(CupRunLines, ASquadWithFewerPlayersReadsBackWithEverySlotUsed) {
    CupRun run = cupfixture::StartedCup(8, 1);
    run.squads[3].skaterCount = 15;
    run.squads[3].skaters[17] = 0;
    run.squads[3].goalieCount = 1;
    const CupRun back = Read(Written(run)).run;
    // The line holds 18 skater keys and 2 goalie keys but no counts, so loading sets both counts
    // to full. The empty place comes back as key 0, and the second goalie's key is kept although
    // it lay past the count of 1.
    EXPECT_EQ(back.squads[3].skaterCount, 18);
    EXPECT_EQ(back.squads[3].goalieCount, 2);
    EXPECT_EQ(back.squads[3].skaters, run.squads[3].skaters);
    EXPECT_EQ(back.squads[3].goalies, run.squads[3].goalies);
}

TEST(CupRunLines, EachMalformedLineIsSkippedAlone) {
    CupRun run = cupfixture::StartedCup(8, 1);
    cupfixture::PlayGames(run, 3);
    const std::string good = Written(run);
    // The text is cut after the main line and CAN's squad, so FIN is not drawn yet when the bad
    // line comes. If a bad FIN line were accepted, FIN would stand in the wrong place in the draw
    // and the runs would differ.
    const std::string firstNation = good.substr(0, good.find("scupnation=USA"));
    const std::string rest = good.substr(firstNation.size());
    // Nineteen keys, one fewer than a squad needs, so each case below can add its own twentieth.
    const std::string keys = ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19";
    for (const std::string& bad : std::vector<std::string>{"scupnation=FIN" + keys,                  // 20 fields
                                  "scupnation=FIN" + keys + ",-20",         // a minus sign
                                  "scupnation=FIN" + keys + ",2x",          // a letter
                                  "scupnation=XXX" + keys + ",20",          // no nation
                                  "scupnation=CAN" + keys + ",20",          // drawn already
                                  "scupnation=",
                                  "scuprate=FIN,1,2,3,4,5",                 // six fields
                                  "scuprate=FIN,1,2,3,4,5,six",
                                  "scuprate=fin,1,2,3,4,5,6",
                                  "scuprow=C,FIN,0,0,0,0,0,0",
                                  "scuprow=A,XYZ,0,0,0,0,0,0",
                                  "scuprow=A,FIN,0,0,0,0,0",
                                  "scuprow=A,FIN,0,0,0,0,0,99999999999",
                                  "scupwin=",
                                  "scupx=1",
                                  "scup=1,2,3"}) {
        // A bad line between two squads: the rest of the block still loads.
        const CupRunParser back = Read(firstNation + bad + "\n" + rest);
        // This also covers the short main line at the end of the list: unlike a good second main
        // line, it must not start the cup over.
        EXPECT_EQ(back.run, run) << bad;
    }
}

TEST(CupRunLines, ABadMainLineMeansNoCupAndLinesBeforeItAreNotTheCups) {
    CupRun run = cupfixture::StartedCup(8, 1);
    // Everything after the main line, so the squads and rows below are good and only the main line
    // decides.
    const std::string body = Written(run).substr(Written(run).find('\n') + 1);
    // In turn: a negative cursor for each group, a negative game seed, four fields instead of
    // five, a flag that is no number, and nothing at all.
    for (const std::string main : {"scup=1,2,-1,0,0", "scup=1,2,0,-3,0", "scup=1,-2,0,0,0", "scup=1,2,0,0",
                                   "scup=1,2,0,0,x", "scup="}) {
        const CupRunParser back = Read(main + "\n" + body);
        EXPECT_FALSE(back.seen) << main;
        EXPECT_EQ(back.run, CupRun{}) << main;
    }
    CupRunParser parser;
    // Until a main line has been accepted, the parser leaves the other lines of the block to its
    // caller.
    EXPECT_FALSE(parser.ParseKey("scup", "scupnation", "CAN"));
    EXPECT_FALSE(parser.ParseKey("scup", "fcup", "1,2,0,0,0"));
    // A key that matches the prefix is claimed even when its value is bad: the call returns true,
    // but no cup is seen.
    EXPECT_TRUE(parser.ParseKey("scup", "scup", "1,2,0,0"));
    EXPECT_FALSE(parser.seen);
    // Seeds are read modulo 2^32.
    EXPECT_TRUE(parser.ParseKey("scup", "scup", "4294967297,00000000004294967298,0,0,0"));
    EXPECT_TRUE(parser.seen);
    // 4294967297 is 2^32 + 1 and gives 1; 4294967298 gives 2 in spite of its leading zeros.
    EXPECT_EQ(parser.run.seed, 1u);
    EXPECT_EQ(parser.run.gameSeed, 2u);
}

TEST(CupRunLines, ASecondMainLineStartsOverButKeepsTheWinners) {
    CupRun run = cupfixture::FinishedCup(8, 5);
    const std::string text = Written(run);
    // Winner lines close the block, so everything from the first of them onward is the full list.
    const std::string wins = text.substr(text.find("scupwin="));
    // The winners are placed between the two main lines. The second main line must drop the PRK
    // squad and the seed 9 but keep the winners, which are replayed once the real squads are in.
    const CupRunParser back = Read("scup=9,9,0,0,0\nscupnation=PRK,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n" +
                                   wins + text.substr(0, text.find("scupwin=")));
    EXPECT_EQ(back.run, run);
}

TEST(CupRunLines, MissingPartsAreRebuilt) {
    CupRun run = cupfixture::StartedCup(10, 1);
    cupfixture::PlayGames(run, 4);
    std::string text = Written(run);
    // No row lines of group B and a cursor past group A's end.
    std::string damaged;
    for (const std::string& line : LinesOf(text)) {
        if (line.rfind("scuprow=B", 0) == 0) continue;
        // The key is compared with its equals sign, so the squad, rating and row lines do not
        // match and pass through unchanged.
        damaged += (line.rfind("scup=", 0) == 0 ? std::string("scup=1,140001,999,2,0") : line) + "\n";
    }
    const CupRun back = Read(damaged).run;
    // A cursor of 999 is cut to the 10 games that group A has.
    EXPECT_EQ(back.nextA, 10u);
    EXPECT_EQ(back.nextB, 2u);
    ASSERT_EQ(back.groupB.rows.size(), 5u);
    // The lost rows come back in draw order with no games, although the cursor says that group B
    // has played two. Results are not stored, so the table cannot be worked out again.
    for (const StandingsRow& row : back.groupB.rows) EXPECT_EQ(row, StandingsRow{row.club});
    EXPECT_EQ(back.groupAFixtures, run.groupAFixtures);
    // Group A counts as finished, but group B still has games, so no bracket is made.
    EXPECT_FALSE(back.knockoutStarted);
}

TEST(CupRunLines, AKnockoutIsSeededOnLoadWhenTheGroupsAreOverOrTheFlagSaysSo) {
    CupRun run = cupfixture::StartedCup(8, 1);
    cupfixture::PlayGames(run, 14);  // two quarterfinals played
    ASSERT_EQ(run.knockout.gameLog.size(), 2u);
    std::string text = Written(run);
    // The main line comes first and ends in its flag, so the first match in the text is the flag
    // itself.
    text.replace(text.find(",1\n"), 3, ",0\n");  // the flag lost, the cursors at their ends
    // Both cursors stand at 6 of 6, which is enough to seed the bracket again and replay the two
    // stored winners.
    EXPECT_EQ(Read(text).run, run);
    // Flag 1 without win lines: a fresh bracket, even with group games left.
    CupRun early = cupfixture::StartedCup(8, 1);
    cupfixture::PlayGames(early, 3);
    std::string flagged = Written(early);
    flagged.replace(flagged.find(",0\n"), 3, ",1\n");
    const CupRun back = Read(flagged).run;
    EXPECT_TRUE(back.knockoutStarted);
    EXPECT_EQ(back.knockout.rounds.size(), 3u);
    EXPECT_TRUE(back.knockout.gameLog.empty());
    // Seeding because of the flag leaves the groups alone: the cursor stays where three games had
    // put it.
    EXPECT_EQ(back.nextA, early.nextA);
}

TEST(CupRunLines, WinnersOfTheAlternatingSeedOrderLoadWithThatOrder) {
    CupRun played = cupfixture::StartedCup(8, 1);
    cupfixture::PlayGames(played, 12);
    ASSERT_TRUE(played.knockoutStarted);
    // The same cup seeded A1, B1, A2, B2, ... and played to its champion.
    const auto a = season::GroupAdvance(played.groupA, 4);
    const auto b = season::GroupAdvance(played.groupB, 4);
    // This replaces the bracket that the last group game had made. The text does not store the
    // seed order, so loading has to tell it from the winners.
    season::CupSeedKnockoutWith(played, {a[0], b[0], a[1], b[1], a[2], b[2], a[3], b[3]});
    while (cupfixture::PlayNextGame(played)) {
    }
    ASSERT_EQ(played.knockout.gameLog.size(), 7u);
    const CupRun back = Read(Written(played)).run;
    // The second quarterfinal shows the difference: here it is B1 against A4 and the fixture lets
    // A4 win, while the usual order has B2 against A3 there, so that winner does not fit.
    EXPECT_EQ(back.knockout, played.knockout);
    EXPECT_EQ(back.champion, played.champion);
    // A winner that fits neither seeding ends the replay there.
    const std::string text = Written(played);
    std::string cut;
    int win = 0;
    for (const std::string& line : LinesOf(text)) {
        // The count rises only on winner lines, so the third winner is replaced wherever the win
        // lines begin.
        if (line.rfind("scupwin=", 0) == 0 && ++win == 3) {
            cut += "scupwin=PRK\n";
            continue;
        }
        cut += line + "\n";
    }
    const CupRun partial = Read(cut).run;
    // The two winners before the bad one are kept; the four after it are not used, as they belong
    // to games behind the gap.
    EXPECT_EQ(partial.knockout.gameLog.size(), 2u);
    EXPECT_TRUE(partial.champion.empty());
}

TEST(CupRunLines, SixNationsLoadAsGroupsOfThreeWithoutAKnockout) {
    // CupStart refuses six squads, so the block is written by hand. Each group has three games,
    // and both cursors stand at their ends.
    std::string text = "scup=3,140003,3,3,0\n";
    for (const season::NationalSquad& squad : cupfixture::FullSquads(6)) {
        text += "scupnation=" + std::string(NationalityCode(squad.nation));
        for (uint64_t key : squad.skaters) text += "," + std::to_string(key);
        for (uint64_t key : squad.goalies) text += "," + std::to_string(key);
        text += "\n";
    }
    CupRun run = Read(text).run;
    ASSERT_EQ(run.squads.size(), 6u);
    EXPECT_EQ(run.groupAFixtures.size(), 3u);
    EXPECT_EQ(run.groupBFixtures.size(), 3u);
    // Finished groups start the knockout, but six seeds are no power of two and give no rounds.
    EXPECT_TRUE(run.knockoutStarted);
    EXPECT_TRUE(run.knockout.rounds.empty());
    GameResult r;
    r.home = "CAN";
    r.away = "USA";
    r.homeGoals = 1;
    // With the groups over and no series to play, there is no game that this result could belong
    // to.
    EXPECT_FALSE(season::CupRecordResult(run, r));
}

TEST(CupRunLines, NationLinesPastTheTenthAreIgnoredWithOneLogLine) {
    const CupRun run = cupfixture::StartedCup(10, 2);
    std::string text = Written(run);
    const std::string extra = "scupnation=PRK,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n";
    // The extra lines go in behind the ten squads and ahead of the ratings, so they are the 11th
    // to 13th. Placed earlier, they would push real squads past the limit.
    text.insert(text.find("scuprate="), extra + extra + extra);
    const size_t before = ErrorLinesContaining("past the 10th");
    EXPECT_EQ(Read(text).run, run);
    // Three lines are ignored, but only the first of them is reported.
    EXPECT_EQ(ErrorLinesContaining("past the 10th"), before + 1);
}

}  // namespace
