// The season save text and the single-season file.
#include "franchise/save/seasonFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cupFixture.h"
#include "engine/logger.h"
#include "franchise/save/saveText.h"
#include "franchiseWorldFixture.h"
#include "support/tempBase.h"

namespace {

// A small aligned league: four clubs, every fixture listed, no results.
std::string Header(const std::string& league = "TOP_LEAGUE") {
    // The version line must stay first and exactly ten characters long, line feed included:
    // VersionLineRules cuts it off with substr(10). Clubs a to d are all in conference 0, division
    // 0, and the four fixtures fall on days 0 and 1.
    return "version=1\nleague=" + league +
           "\nplayerTeam=a\nconferences=1\ndivisions=1\n"
           "align=a,0,0\nalign=b,0,0\nalign=c,0,0\nalign=d,0,0\n"
           "game=0,a,b\ngame=0,c,d\ngame=1,a,c\ngame=1,b,d\n";
}

// EXPECT_TRUE rather than ASSERT_TRUE, because an ASSERT needs a function returning void. A text
// that fails to parse is therefore reported with its content, and the test goes on with whatever
// the season then holds.
Season Parsed(const std::string& text) {
    Season s;
    EXPECT_TRUE(ParseSeason(text, s)) << text;
    return s;
}

// Returns a pointer into the season's own rows, so it holds as long as the season lives and its
// rows are not changed. A club without a row gives nullptr, which is why a test asserts on it
// before the first dereference.
const StandingsRow* Row(const Season& s, const std::string& club) {
    for (const StandingsRow& r : s.standings.rows) {
        if (r.club == club) return &r;
    }
    return nullptr;
}

}  // namespace

TEST(SeasonFile, WrittenReadWrittenAgainIsByteIdentical) {
    fixture::WorldOptions options;
    options.clubsPerLeague = 10;
    options.gamesPerClub = 12;
    const Franchise world = fixture::MakeWorld(options);
    // Three kinds of season go through the same round trip: the user's own, the first world season
    // in map order and a college one. The pointers refer into world, which outlives the loop.
    for (const Season* s : {&world.season, &world.worldSeasons.begin()->second,
                            &world.worldSeasons.at("COLLEGE_TIER_1")}) {
        const std::string first = SerializeSeason(*s);
        Season back;
        ASSERT_TRUE(ParseSeason(first, back));
        // Comparing the two texts covers every line the writer emits, including their order; the
        // field checks below then show which part differs.
        EXPECT_EQ(SerializeSeason(back), first);
        EXPECT_EQ(back.nextGame, s->nextGame);
        EXPECT_EQ(back.standings.Sorted().size(), s->standings.Sorted().size());
        // Rows are compared by stored index, not by rank, so the table rebuilt on reading must
        // list the clubs in the same order as the one that was written.
        for (size_t i = 0; i < back.standings.rows.size(); ++i) {
            EXPECT_EQ(back.standings.rows[i].club, s->standings.rows[i].club);
            EXPECT_EQ(back.standings.rows[i].wins, s->standings.rows[i].wins);
        }
        EXPECT_EQ(back.playoffs.seeds, s->playoffs.seeds);
        EXPECT_EQ(back.playoffs.gameLog, s->playoffs.gameLog);
        EXPECT_EQ(back.playoffs.currentRound, s->playoffs.currentRound);
    }
    // The user's season carries more than a world season: roster, controller slots, jersey,
    // starter, lines and the other clubs' rosters. It gets its own pass for these fields.
    const Season& user = world.season;
    Season back;
    ASSERT_TRUE(ParseSeason(SerializeSeason(user), back));
    EXPECT_EQ(back.roster.mainSkaters.size(), user.roster.mainSkaters.size());
    EXPECT_EQ(back.roster.mainSkaters[3].player.skinTone, user.roster.mainSkaters[3].player.skinTone);
    EXPECT_EQ(back.slots.size(), 2u);
    EXPECT_EQ(back.jersey, "Away");
    EXPECT_EQ(back.starter, 1);
    EXPECT_EQ(back.lines.goalies, user.lines.goalies);
    // An ASSERT, because the lines below take the first club roster of the user's season and look
    // up the same club in the one read back.
    ASSERT_EQ(back.clubRosters.size(), 3u);
    const auto& other = *user.clubRosters.begin();
    EXPECT_EQ(back.clubRosters.at(other.first).scratchedSkaters.size(), other.second.scratchedSkaters.size());
    EXPECT_TRUE(back.clubRosters.at(other.first).mainSkaters.empty()) << "only scratched players are kept";
    EXPECT_EQ(back.clubRosters.at(other.first).leadership.captain, other.second.leadership.captain);
}

TEST(SeasonFile, VersionLineRules) {
    // The league set here is a marker: it must survive the three refused texts below, which shows
    // that a failed parse leaves the caller's season alone.
    Season s;
    s.league = "kept";
    EXPECT_FALSE(ParseSeason("version=2\n" + Header().substr(10), s));
    EXPECT_FALSE(ParseSeason(Header().substr(10), s)) << "no version line";
    EXPECT_FALSE(ParseSeason("version=x\nleague=a\n", s));
    EXPECT_EQ(s.league, "kept");
    // The version line may stand anywhere in the text. Here it comes last, after the final
    // fixture, and still counts although no line feed closes it.
    EXPECT_TRUE(ParseSeason(Header().substr(10) + "version=1", s)) << "the last line, without a line feed";
}

TEST(SeasonFile, SingleValueRangesTable) {
    // Each case adds one line to a valid header. The check is a plain function pointer, which
    // works because none of the lambdas captures anything.
    struct Case {
        const char* line;
        bool (*check)(const Season&);
    };
    // A value out of range does not fail the text: the field keeps its default and the rest still
    // loads. The cases sit on both sides of a limit where there is one. For example,
    // startYear=9999 is taken and 10000 leaves 0; seed=4294967295 fits 32 bits and 4294967296
    // leaves 0. Jersey names are case sensitive, and a third slot field of -2 marks the bench.
    const Case cases[] = {
        {"startYear=1899", [](const Season& s) { return s.startYear == 0; }},
        {"startYear=10000", [](const Season& s) { return s.startYear == 0; }},
        {"startYear=9999", [](const Season& s) { return s.startYear == 9999; }},
        {"seed=4294967295", [](const Season& s) { return s.seed == 4294967295u; }},
        {"seed=4294967296", [](const Season& s) { return s.seed == 0; }},
        {"seed=-1", [](const Season& s) { return s.seed == 0; }},
        {"runId=-1", [](const Season& s) { return s.runId == 0; }},
        {"farmSeeded=2", [](const Season& s) { return !s.farmSeeded; }},
        {"jersey=home", [](const Season& s) { return s.jersey.empty(); }},
        {"jersey=Alternate", [](const Season& s) { return s.jersey == "Alternate"; }},
        {"starter=-1", [](const Season& s) { return s.starter == -1; }},
        {"starter=2", [](const Season& s) { return s.starter == -1; }},
        {"slot=8,1,0", [](const Season& s) { return s.slots.empty(); }},
        {"slot=0,1,6", [](const Season& s) { return s.slots.empty(); }},
        {"slot=0,1,-2", [](const Season& s) { return s.slots.size() == 1 && s.slots[0].bench; }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.check(Parsed(Header() + c.line + "\n"))) << c.line;
    }
    std::string thirteen = Header();
    // Thirteen valid slots with first fields 0 to 7 and then 0 to 4. Twelve are kept, more than
    // the eight different first values, so the limit is on the number of slots and repeated values
    // are not merged.
    for (int i = 0; i < 13; ++i) thirteen += "slot=" + std::to_string(i % 8) + ",0,-1\n";
    EXPECT_EQ(Parsed(thirteen).slots.size(), 12u);
}

TEST(SeasonFile, ResultsPairWithFixturesAndRebuildTheTable) {
    // Results carry no club names: the first result belongs to the first fixture, a against b, the
    // second to the next one, and so on. The saved nextGame=40 gives way to the number of paired
    // results, here 1.
    const Season s = Parsed(Header() + "nextGame=40\nresult=3,2,1\n");
    ASSERT_EQ(s.results.size(), 1u);
    EXPECT_EQ(s.results[0].home, "a");
    EXPECT_EQ(s.results[0].away, "b");
    EXPECT_EQ(s.results[0].periods, 3);
    EXPECT_EQ(s.nextGame, 1);
    ASSERT_NE(Row(s, "a"), nullptr);
    EXPECT_EQ(Row(s, "a")->wins, 1);
    // One win is worth three points here, the same scale the equal-points case in
    // StandingsOrderTable needs.
    EXPECT_EQ(StandingsPoints(*Row(s, "a")), 3);
    EXPECT_EQ(Row(s, "b")->losses, 1);
    EXPECT_EQ(s.standings.rows.size(), 2u) << "only clubs with a counted result";
    EXPECT_TRUE(s.playoffs.rounds.empty());

    // The middle line is out of range and the third is valid, yet only the first counts. Because
    // pairing goes by position, skipping just the bad line would give the third result to the
    // second fixture.
    const Season broken = Parsed(Header() + "result=1,0,0\nresult=1000,0,0\nresult=2,0,0\n");
    EXPECT_EQ(broken.results.size(), 1u) << "after a bad result every later one is ignored";
    // Five results against the header's four fixtures: the fifth has nothing to pair with and is
    // dropped without failing the text.
    const Season extra =
        Parsed(Header() + "result=1,0,0\nresult=1,0,0\nresult=1,0,0\nresult=1,0,0\nresult=1,0,0\n");
    EXPECT_EQ(extra.results.size(), 4u) << "results beyond the schedule are dropped";
}

TEST(SeasonFile, FixtureOfAnUnalignedClubFailsTheText) {
    Season s;
    // Club zz has no align line at all, so one fixture is enough to refuse the whole text. In the
    // next case e has an align line, but with division -1, which does not count as aligned.
    EXPECT_FALSE(ParseSeason(Header() + "game=2,a,zz\n", s));
    EXPECT_FALSE(ParseSeason(Header() + "align=e,0,-1\ngame=2,a,e\n", s));
}

TEST(SeasonFile, PlayoffsRebuiltAndReplayStopsAtAWinnerOutOfTurn) {
    std::string text = "version=1\nleague=COLLEGE_TIER_1\nplayerTeam=c0\nconferences=1\ndivisions=1\n";
    for (int i = 0; i < 8; ++i) text += "align=c" + std::to_string(i) + ",0,0\n";
    // c0 beats everyone, c1 everyone but c0, and so on: seeds c0..c7.
    std::string results;
    // Every pair meets once, 28 games in all, each on its own day. The lower index is at home and
    // wins, so c0 ends with seven wins, c1 with six and c7 with none, which leaves no ties for the
    // seeding to break.
    int day = 0;
    for (int i = 0; i < 8; ++i) {
        for (int j = i + 1; j < 8; ++j) {
            text += "game=" + std::to_string(day++) + ",c" + std::to_string(i) + ",c" + std::to_string(j) + "\n";
            // Results are collected apart and appended after all fixtures. They are built in the
            // same loop, so the n-th result still belongs to the n-th game. The winning margin j -
            // i runs from 1 to 7.
            results += "result=" + std::to_string(j - i) + ",0,0\n";
        }
    }
    text += results + "playoffField=8\n";
    const Season none = Parsed(text);
    ASSERT_EQ(none.playoffs.seeds.size(), 8u);
    EXPECT_EQ(none.playoffs.seeds[0], "c0");
    for (const auto& series : none.playoffs.rounds[0]) EXPECT_EQ(series.winsNeeded, 1) << "college series";
    // The first c0 ends its series, since one win is enough, and c1 ends another. The third line
    // names c0 again while it has no open series, so the log keeps two games instead of three.
    const Season replayed = Parsed(text + "playoffGame=c0\nplayoffGame=c1\nplayoffGame=c0\n");
    EXPECT_EQ(replayed.playoffs.gameLog, (std::vector<std::string>{"c0", "c1"}))
        << "c0 already won its one-game series; the replay stops and the season still loads";
}

TEST(SeasonFile, StandingsOrderTable) {
    // With three points a win and one a tie, a has 30 + 2 = 32 and b has 27 + 5 = 32. Wins decide,
    // 10 against 9, even though b's goal difference of 40 is far better than a's 10.
    const StandingsRow a{"a", 17, 10, 5, 2, 40, 30};
    const StandingsRow b{"b", 17, 9, 3, 5, 60, 20};
    EXPECT_TRUE(StandingsBetter(a, b)) << "equal points, more wins first";
    // These three rows are equal in everything but the club id, so the id alone orders them. That
    // gives the table one fixed order whatever order the rows came in.
    const StandingsRow c{"abc", 1, 1, 0, 0, 1, 0};
    const StandingsRow d{"abd", 1, 1, 0, 0, 1, 0};
    const StandingsRow e{"ab", 1, 1, 0, 0, 1, 0};
    EXPECT_TRUE(StandingsBetter(c, d));
    EXPECT_TRUE(StandingsBetter(e, c)) << "a prefix before the longer id";
    // A row must not rank before itself: a sort needs a strict order, and std::sort has undefined
    // behaviour without one.
    EXPECT_FALSE(StandingsBetter(c, c));
}

class SeasonFileDisk : public testsupport::TempBase {};

TEST_F(SeasonFileDisk, SaveCreatesTheFolderAndLoadReplacesOnlyOnSuccess) {
    Season s = Parsed(Header() + "result=3,2,0\n");
    ASSERT_TRUE(SaveSeasonFile(s));
    EXPECT_TRUE(Exists("data/saves/games/season.sav"));
    // The text is written to a temporary beside the target and then renamed, so after a successful
    // save the temporary must be gone.
    EXPECT_FALSE(Exists("data/saves/games/season.sav.tmp"));
    EXPECT_TRUE(HasSavedSeason());
    Season back;
    ASSERT_TRUE(LoadSeasonFile(back));
    EXPECT_EQ(SerializeSeason(back), SerializeSeason(s));

    const std::string written = ReadFile("data/saves/games/season.sav");
    // The first line announces that a closing line follows, and end=1 is that closing line.
    // Together they let the reader tell a complete file from one cut short.
    EXPECT_EQ(written, "closingline=end\n" + SerializeSeason(s) + "end=1\n");

    // This file has its closing line but no version line, so it is refused for its content and not
    // for its length.
    WriteFile("data/saves/games/season.sav", "league=x\nend=1\n");
    Season kept = back;
    EXPECT_FALSE(LoadSeasonFile(kept));
    EXPECT_EQ(SerializeSeason(kept), SerializeSeason(back));
    // The cuts are: right after the 16 characters of the first line, in the middle of the season
    // text, and one character before the end. In the last case end=1 is still there and just its
    // line feed is missing, and that too counts as cut short.
    for (size_t cut : {size_t{16}, size_t{60}, written.size() - 1}) {
        WriteFile("data/saves/games/season.sav", written.substr(0, cut));
        EXPECT_FALSE(LoadSeasonFile(kept)) << "a file cut short at " << cut;
        EXPECT_EQ(SerializeSeason(kept), SerializeSeason(back));
    }
}

TEST_F(SeasonFileDisk, FileWithoutOurFirstLineIsReadAsItStands) {
    const Season s = Parsed(Header() + "result=3,2,0\n");
    // Both texts lack the announcing first line, so a missing end=1 is no reason to refuse them.
    // Both load; the one without a closing line also logs that its completeness could not be
    // checked.
    for (const std::string& content : {SerializeSeason(s), SerializeSeason(s) + "end=1\n"}) {
        WriteFile("data/saves/games/season.sav", content);
        // The message list is shared by the whole process, so it is emptied before each load.
        // Otherwise the warning from the first text would still be found after the second.
        norvik::Logger::messages.clear();
        Season back;
        ASSERT_TRUE(LoadSeasonFile(back));
        EXPECT_EQ(SerializeSeason(back), SerializeSeason(s));
        const bool unchecked = !norvik::Logger::messages.empty() &&
                               norvik::Logger::messages.back().message.find("could not be checked for truncation") !=
                                   std::string::npos;
        EXPECT_EQ(unchecked, content.find("end=1") == std::string::npos);
    }
}

TEST_F(SeasonFileDisk, OlderLocationOnlyForTheDefaultPath) {
    // Nothing is written at the default path, so both calls below have to find this file instead.
    WriteFile("data/custom/season.sav", Header() + "end=1\n");
    EXPECT_TRUE(HasSavedSeason());
    Season s;
    EXPECT_TRUE(LoadSeasonFile(s));
    EXPECT_EQ(s.playerTeam, "a");
    // The fallback depends on how the path is spelled, not on the place it leads to.
    EXPECT_FALSE(HasSavedSeason("data/saves/games/season.sav")) << "another spelling has no fallback";
}

TEST_F(SeasonFileDisk, CarriageReturnsReadAsLineFeeds) {
    std::string text = Header() + "end=1\n";
    std::string crlf;
    // Both branches of the conditional are made strings so that they share one type.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteFile("data/saves/games/season.sav", crlf);
    Season s;
    ASSERT_TRUE(LoadSeasonFile(s));
    EXPECT_EQ(s.schedule.size(), 4u);
    // The last field of the last fixture is where a carriage return left in the text would show,
    // as "d" followed by it.
    EXPECT_EQ(s.schedule[3].away, "d");
}

TEST_F(SeasonFileDisk, FailedRenameLeavesTheOldFileAndNoTemporary) {
    // A folder with content stands where the save file should go, so the temporary can be written
    // but the rename over the folder fails. The save must then report false, remove its temporary
    // and leave the folder as it was.
    std::filesystem::create_directories(base() / "data/saves/games/blocked.sav/inner");
    Season s = Parsed(Header());
    EXPECT_FALSE(SaveSeasonFile(s, "./data/saves/games/blocked.sav"));
    EXPECT_FALSE(Exists("data/saves/games/blocked.sav.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(base() / "data/saves/games/blocked.sav/inner"));
}

TEST(SeasonFile, AStartedCupIsWrittenAsItsBlockAndReadsBack) {
    Season s = Parsed(Header());
    // A season without a started cup writes no cup line at all. Searching for the common start of
    // the keys covers the main, nation and row lines at once.
    EXPECT_EQ(SerializeSeason(s).find("scup"), std::string::npos);
    s.cup = cupfixture::StartedCup(10, 4294967295u);
    const std::string text = SerializeSeason(s);
    std::vector<std::vector<std::string>> mains, nations, rows;
    size_t start = 0;
    // Walks the text line by line. A line counts once its line feed is found, so this relies on
    // the writer ending every line with one.
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
        const std::string line = text.substr(start, end - start);
        const size_t eq = line.find('=');
        const std::string key = line.substr(0, eq);
        const std::vector<std::string> fields = SeasonSplit(line.substr(eq + 1), ',');
        if (key == "scup") mains.push_back(fields);
        if (key == "scupnation") nations.push_back(fields);
        if (key == "scuprow") rows.push_back(fields);
    }
    ASSERT_EQ(mains.size(), 1u);
    ASSERT_EQ(mains[0].size(), 5u);
    // Read as 64-bit and then narrowed, because a seed may use all 32 bits and would not fit a
    // signed int.
    const uint32_t seed = static_cast<uint32_t>(std::stoull(mains[0][0]));
    const uint32_t gameSeed = static_cast<uint32_t>(std::stoull(mains[0][1]));
    // The game seed is the cup seed plus 140000 in 32-bit arithmetic. Unsigned subtraction undoes
    // a wrap: a seed of 4294967295 gives a game seed of 139999, and the difference is 140000
    // again.
    EXPECT_EQ(static_cast<uint32_t>(gameSeed - seed), 140000u);
    ASSERT_EQ(nations.size(), 10u);
    for (const auto& n : nations) EXPECT_EQ(n.size(), 21u);
    ASSERT_EQ(rows.size(), 10u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows come grouped, five of A and then five of B. The six fields from the third on are
        // still zero, as no cup game has been played.
        EXPECT_EQ(rows[i][0], i < 5 ? "A" : "B");
        EXPECT_EQ(std::vector<std::string>(rows[i].begin() + 2, rows[i].end()), std::vector<std::string>(6, "0"));
    }
    EXPECT_EQ(Parsed(text).cup, s.cup);
}
