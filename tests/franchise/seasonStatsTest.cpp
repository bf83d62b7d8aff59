// Season statistics save lines, the per-game fold and one game merged into a line.
#include <gtest/gtest.h>

#include "franchise/save/seasonStatLines.h"
#include "franchise/seasonStats.h"
#include "league/roster.h"

namespace {

// Save lines go through ParseSeasonStatLine into a SeasonStatTable and back out through
// SerializeSeasonStatTable, while box scores are folded in by SeasonStatTable::Record or added to
// a single line by MergeSkaterGame. Parsing appends to the table it is given and returns false for
// a line it refuses, so the tests check both the result and the number of lines held. The text
// helper supplies skater values with a chosen key, name and field count. SideRoster and
// EveryoneScores supply the rosters and box scores, whose player ids have to agree because Record
// takes a player's identity from the roster.
std::string SkaterValue(const std::string& key = "42", const std::string& name = "Ann Lee", int fields = 26) {
    std::string v = "toronto,19," + name + "," + key;
    // From index 4 on, a field holds its own index, so a misplaced field shows up as a wrong
    // number. With 26 fields the last one is 25, which is the fights count expected further down.
    for (int i = 4; i < fields; ++i) v += "," + std::to_string(i);
    return v;
}

}  // namespace

TEST(SeasonStatLines, SkaterLineRoundTripsWithRoundedTimesAndFightsLast) {
    SeasonStatTable table;
    SeasonSkaterLine s;
    s.club = "toronto";
    s.name = "Lee, Ann";
    s.number = 19;
    // The largest unsigned 64-bit value: a key that passed through a signed or floating type on
    // the way would not come back equal.
    s.key = 18446744073709551615ull;
    s.goals = 7;
    s.plusMinus = -3;
    s.fights = 2;
    // The two times sit on either side of a half: 1234.6 must become 1235 and 1234.4 must become
    // 1234, so cutting off the fraction fails the first and rounding up fails the second.
    s.timeOnIce = 1234.6f;
    s.powerPlayTimeOnIce = 1234.4f;
    s.recentGames.push_back({1, 1});
    s.clubCount = 3;
    table.skaters.push_back(s);
    const std::string text = SerializeSeasonStatTable(table);
    ASSERT_EQ(text.back(), '\n');
    // The comma in the name is written as %2C because a bare comma separates fields; unescaped,
    // the name would split in two and shift the fields after it.
    EXPECT_NE(text.find("wsk=toronto,19,Lee%2C Ann,18446744073709551615,0,7,0,-3,"), std::string::npos);
    EXPECT_NE(text.find(",1235,1234,0,2\n"), std::string::npos);

    SeasonStatTable back;
    // The parser takes the key and the value apart. Skipping 4 characters removes "wsk=", and a
    // length of size minus 5 also leaves out the final newline.
    ASSERT_TRUE(ParseSeasonStatLine("wsk", text.substr(4, text.size() - 5), back));
    ASSERT_EQ(back.skaters.size(), 1u);
    const SeasonSkaterLine& r = back.skaters[0];
    EXPECT_EQ(r.name, "Lee, Ann");
    EXPECT_EQ(r.key, s.key);
    EXPECT_EQ(r.goals, 7);
    EXPECT_EQ(r.plusMinus, -3);
    EXPECT_EQ(r.fights, 2);
    EXPECT_FLOAT_EQ(r.timeOnIce, 1235.0f);
    EXPECT_FLOAT_EQ(r.powerPlayTimeOnIce, 1234.0f);
    // The club count of 3 and the recent game set above are not part of the save line, so a line
    // that was read back has the defaults: one club and no recent games.
    EXPECT_EQ(r.clubCount, 1);
    EXPECT_TRUE(r.recentGames.empty());
}

TEST(SeasonStatLines, TimesBeyondTheReadersRangeAreWrittenAtItsEdge) {
    SeasonStatTable table;
    SeasonSkaterLine s;
    s.name = "Ann Lee";
    s.key = 7;
    // Times are written as whole numbers within plus or minus 2147483647. A value far outside must
    // be held at that edge, since the reader has to accept whatever the writer produces.
    s.timeOnIce = 1.0e12f;
    s.powerPlayTimeOnIce = -1.0e12f;
    table.skaters.push_back(s);
    SeasonGoalieLine g;
    g.name = "Kim";
    g.key = 8;
    g.minutesPlayed = 5.0e9f;
    table.goalies.push_back(g);
    const std::string text = SerializeSeasonStatTable(table);
    EXPECT_NE(text.find(",2147483647,-2147483647,0,0\n"), std::string::npos) << text;
    SeasonStatTable back;
    // The index just past the first newline, where the goalie line starts. The skater value is
    // therefore split minus 5 characters long, and the goalie value starts 4 characters after
    // split, behind "wgl=".
    const size_t split = text.find('\n') + 1;
    EXPECT_TRUE(ParseSeasonStatLine("wsk", text.substr(4, split - 5), back));
    EXPECT_TRUE(ParseSeasonStatLine("wgl", text.substr(split + 4, text.size() - split - 5), back));
    EXPECT_EQ(back.skaters.size(), 1u);
    EXPECT_EQ(back.goalies.size(), 1u);
}

// A line a save holds must come out of a load and a save as it went in, or
// every save of a damaged file moves the numbers again (a negative time
// crept one towards zero per save).
TEST(SeasonStatLines, WholeTimesOfALoadedLineAreSavedUnchanged) {
    const struct Case {
        const char* key;
        const char* value;
    } cases[] = {
        {"wgl", "adrian,21,Berg 48,1048,31,25,0,0,0,1046,1061,15,-898"},
        {"wgl", "adrian,21,Berg 48,1048,31,25,0,0,0,1046,1061,15,-1"},
        {"wgl", "adrian,21,Berg 48,1048,31,25,0,0,0,1046,1061,15,0"},
        {"wgl", "adrian,21,Berg 48,1048,31,25,0,0,0,1046,1061,15,2534"},
        {"wgl", "adrian,21,Berg 48,1048,31,25,0,0,0,1046,1061,15,-2147483647"},
        {"wsk", "toronto,19,Ann,42,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,-1,-60,-1234,2"},
    };
    for (const Case& c : cases) {
        SeasonStatTable once;
        ASSERT_TRUE(ParseSeasonStatLine(c.key, c.value, once)) << c.value;
        const std::string saved = SerializeSeasonStatTable(once);
        // The comparison is with the input text itself, so a new case must already be in the
        // written form: 13 fields for a goalie, 26 for a skater, and no character in the name that
        // needs escaping.
        EXPECT_EQ(saved, std::string(c.key) + "=" + c.value + "\n");
        SeasonStatTable twice;
        ASSERT_TRUE(ParseSeasonStatLine(c.key, saved.substr(4, saved.size() - 5), twice)) << saved;
        EXPECT_EQ(SerializeSeasonStatTable(twice), saved);
    }
}

TEST(SeasonStatLines, AcceptsTwentyFiveOrTwentySixSkaterFields) {
    struct Case {
        // Only 25 and 26 fields are taken. With 25 the fights field is absent and reads as 0; with
        // 26 it is the last field, which SkaterValue fills with 25.
        int fields;
        bool taken;
        int fights;
    } cases[] = {{24, false, 0}, {25, true, 0}, {26, true, 25}, {27, false, 0}};
    for (const auto& c : cases) {
        SeasonStatTable t;
        EXPECT_EQ(ParseSeasonStatLine("wsk", SkaterValue("42", "Ann Lee", c.fields), t), c.taken) << c.fields;
        ASSERT_EQ(t.skaters.size(), c.taken ? 1u : 0u) << c.fields;
        if (c.taken) {
            EXPECT_EQ(t.skaters[0].fights, c.fights) << c.fields;
        }
    }
    SeasonStatTable t;
    // 25 good fields plus "x" make 26, so the count is accepted and only the content of the last
    // field is in question.
    std::string v = SkaterValue("42", "Ann Lee", 25) + ",x";
    ASSERT_TRUE(ParseSeasonStatLine("wsk", v, t));  // a non-number fights field reads as 0
    EXPECT_EQ(t.skaters[0].fights, 0);
}

TEST(SeasonStatLines, DropsBadKeysNamesAndNumbers) {
    struct Case {
        const char* why;
        std::string value;
        bool taken;
    } cases[] = {
        {"minus key", SkaterValue("-42"), false},
        {"empty key", SkaterValue(""), false},
        {"letter in key", SkaterValue("4a2"), false},
        {"key past 64 bits", SkaterValue("18446744073709551616"), false},
        {"empty name", SkaterValue("42", ""), false},
        {"negative count", "toronto,19,Ann,42,-1,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25", true},
        {"count not a number", "toronto,19,Ann,42,x,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25",
         false},
        {"number not a number", "toronto,n,Ann,42,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25",
         false},
    };
    // A bad key, an empty name or a count that is not a number refuses the whole line, unlike a
    // bad fights field, which only reads as 0. A negative count is still a number and is taken.
    // The key 18446744073709551616 is one more than 64 bits can hold and must be refused, not
    // wrapped round to 0.
    for (const auto& c : cases) {
        SeasonStatTable t;
        EXPECT_EQ(ParseSeasonStatLine("wsk", c.value, t), c.taken) << c.why;
        EXPECT_EQ(t.skaters.size(), c.taken ? 1u : 0u) << c.why;
    }
}

TEST(SeasonStatLines, GoalieLinesNeedThirteenFieldsAndGoToGoaliesOnly) {
    // One table serves all four calls, so the single goalie found afterwards also shows that the
    // lines with 12 fields, 14 fields and an unknown key added nothing.
    SeasonStatTable t;
    EXPECT_TRUE(ParseSeasonStatLine("wgl", "boston,30,Kim%2FPark,7,10,6,3,1,2,300,320,20,600", t));
    EXPECT_FALSE(ParseSeasonStatLine("wgl", "boston,30,Kim,7,10,6,3,1,2,300,320,20", t));
    EXPECT_FALSE(ParseSeasonStatLine("wgl", "boston,30,Kim,7,10,6,3,1,2,300,320,20,600,1", t));
    EXPECT_FALSE(ParseSeasonStatLine("wgx", "boston,30,Kim,7,10,6,3,1,2,300,320,20,600", t));
    ASSERT_EQ(t.goalies.size(), 1u);
    EXPECT_TRUE(t.skaters.empty());
    EXPECT_EQ(t.goalies[0].name, "Kim/Park");
    EXPECT_EQ(t.goalies[0].shotsAgainst, 320);
    EXPECT_FLOAT_EQ(t.goalies[0].minutesPlayed, 600.0f);
    EXPECT_EQ(SerializeSeasonStatTable(t), "wgl=boston,30,Kim%2FPark,7,10,6,3,1,2,300,320,20,600\n");
    EXPECT_EQ(SerializeSeasonStatTable(SeasonStatTable{}), "");
}

TEST(SeasonStatLines, OldClubIdsAreReadUnderTheirNewIds) {
    SeasonStatTable t;
    // The id is translated while the line is parsed, so the table already holds the new one and
    // later comparisons by club need not know the old.
    ASSERT_TRUE(ParseSeasonStatLine("wgl", "madison_w,30,Kim,7,10,6,3,1,2,300,320,20,600", t));
    EXPECT_EQ(t.goalies[0].club, "wc1_madison");
}

TEST(SeasonStatLines, AnEmptyNameIsWrittenButLostOnReading) {
    SeasonStatTable t;
    t.skaters.push_back(SeasonSkaterLine{});
    const std::string text = SerializeSeasonStatTable(t);
    SeasonStatTable back;
    EXPECT_FALSE(ParseSeasonStatLine("wsk", text.substr(4, text.size() - 5), back));
    EXPECT_TRUE(back.skaters.empty());
}

namespace {

// The caller's firstId keeps the two sides apart. With 0, the home skater at place 3 has id 3, key
// 1003 and jersey 5; with 100, the away goalie has id 150 and key 5100. The tests below rely on
// these numbers.
Roster SideRoster(const std::string& club, int firstId) {
    Roster r;
    r.teamId = club;
    for (int i = 0; i < kRosterSkaters; ++i) {
        Player& p = SkaterAtPlace(r, i);
        p.id = firstId + i;
        p.key = static_cast<uint64_t>(1000 + firstId + i);
        p.jersey = i + 2;
        p.name = club + " skater " + std::to_string(i);
    }
    r.goalies[0].id = firstId + 50;
    r.goalies[0].key = static_cast<uint64_t>(5000 + firstId);
    r.goalies[0].name = club + " goalie";
    return r;
}

}  // namespace

TEST(SeasonStatRecord, FoldsGamesKeepsTenRecentAndSkipsStrangers) {
    const Roster home = SideRoster("home", 0), away = SideRoster("away", 100);
    SeasonStatTable table;
    // Eleven games are one more than the ten recent games a line keeps, so exactly one has to fall
    // out.
    for (int game = 0; game < 11; ++game) {
        GameStats stats;
        // The name given to the box score is not the one stored: the line ends up as "home skater
        // 3", taken from the roster through id 3.
        PlayerStatLine& line = stats.player(true, 3, "ignored");
        // Goals run from 0 to 10 and add up to 55. With one assist each, the points per game run
        // from 1 to 11, so after the oldest is dropped the first is 2 and the last is 11.
        line.goals = game;
        line.assists = 1;
        line.timeOnIce = 60.5f;
        stats.player(false, 3, "not on the away roster");  // id 3 is a home id only
        stats.player(true, -1, "empty place");
        GoalieStatLine& g = stats.goalie(false, 150, "x");
        g.saves = 20;
        g.shotsAgainst = 21;
        g.minutes = 60.0f;
        table.Record(stats, "home", home, "away", away);
    }
    ASSERT_EQ(table.skaters.size(), 1u);
    const SeasonSkaterLine& s = table.skaters[0];
    EXPECT_EQ(s.club, "home");
    EXPECT_EQ(s.name, "home skater 3");
    EXPECT_EQ(s.key, 1003u);
    EXPECT_EQ(s.gamesPlayed, 11);
    EXPECT_EQ(s.goals, 55);
    ASSERT_EQ(s.recentGames.size(), 10u);
    EXPECT_EQ(s.recentGames.front().points, 2);  // the first game (0 + 1) was dropped
    EXPECT_EQ(s.recentGames.back().points, 11);
    ASSERT_EQ(table.goalies.size(), 1u);
    EXPECT_EQ(table.goalies[0].gamesPlayed, 11);  // no decision still counts a game
    EXPECT_EQ(table.goalies[0].club, "away");
    EXPECT_FLOAT_EQ(table.goalies[0].minutesPlayed, 660.0f);
}

TEST(SeasonStatRecord, CountsReadFromASaveStopAtTheIntRange) {
    const Roster home = SideRoster("home", 0), away = SideRoster("away", 100);
    SeasonStatTable table;
    // The line the next game folds into, as a damaged save left it.
    ASSERT_TRUE(ParseSeasonStatLine(
        "wsk", "home,5,home skater 3,1003,2147483647,2147483647,5,-2147483647,8,9,10,11,12,13,14,15,16,17,18,19,20,21,0,0,0",
        table));
    GameStats stats;
    PlayerStatLine& line = stats.player(true, 3, "ignored");
    line.goals = 2147483647;
    line.assists = 3;
    line.plusMinus = -9;
    // The saved line above has the club, number, name and key that SideRoster gives home skater 3,
    // so this game must fold into it and not start a second line.
    table.Record(stats, "home", home, "away", away);
    ASSERT_EQ(table.skaters.size(), 1u);
    const SeasonSkaterLine& s = table.skaters[0];
    EXPECT_EQ(s.gamesPlayed, 2147483647);
    EXPECT_EQ(s.goals, 2147483647);
    // A counter well inside the range still adds normally, 5 + 3 = 8, so one counter stopping at
    // its limit does not disturb the others.
    EXPECT_EQ(s.assists, 8);
    // -2147483647 - 9 is below the int range and stops at the lowest value. It is spelled as a
    // subtraction because 2147483648 does not fit in an int literal.
    EXPECT_EQ(s.plusMinus, -2147483647 - 1);
    // The points of the game are a sum too: 2147483647 goals and 3 assists have to stop at the
    // limit before they go into the recent games.
    EXPECT_EQ(s.recentGames.back().points, 2147483647);
}

TEST(MergeSkaterGame, AddsEveryCounterAndTimeAndKeepsTheLinesIdentity) {
    SeasonSkaterLine season;
    season.club = "toronto";
    season.name = "Ann Lee";
    season.number = 19;
    season.key = 42;
    season.clubCount = 2;
    season.gamesPlayed = 30;
    season.goals = 12;
    season.plusMinus = -3;
    season.overtimeGoals = 1;
    season.timeOnIce = 18000.0f;
    season.recentGames = {RecentSkaterGame{2, 1}};
    PlayerStatLine game;
    game.name = "not this name";
    game.goals = 2;
    game.assists = 1;
    game.plusMinus = 2;
    game.faceoffsWon = 4;
    game.overtimeGoals = 1;
    game.timeOnIce = 900.0f;
    game.shortHandedTime = 30.0f;
    // MergeSkaterGame gets a pointer to the season line but returns a new one; the copy lets the
    // test prove that the original was left alone.
    const SeasonSkaterLine before = season;
    const SeasonSkaterLine out = MergeSkaterGame(&season, game);
    EXPECT_EQ(season, before);  // the input is not changed
    EXPECT_EQ(out.club, "toronto");
    EXPECT_EQ(out.name, "Ann Lee");
    EXPECT_EQ(out.number, 19);
    EXPECT_EQ(out.key, 42u);
    EXPECT_EQ(out.clubCount, 2);
    // The merge adds counters and times only. Unlike Record, it does not append the game to the
    // recent games.
    EXPECT_EQ(out.recentGames, before.recentGames);
    EXPECT_EQ(out.gamesPlayed, 31);
    EXPECT_EQ(out.goals, 14);
    EXPECT_EQ(out.assists, 1);
    EXPECT_EQ(out.plusMinus, -1);
    EXPECT_EQ(out.faceoffsWon, 4);
    EXPECT_EQ(out.overtimeGoals, 2);
    EXPECT_FLOAT_EQ(out.timeOnIce, 18900.0f);
    EXPECT_FLOAT_EQ(out.shortHandedTimeOnIce, 30.0f);
}

TEST(MergeSkaterGame, WithoutALineOrIceTimeItStartsEmptyAndCountsNoGame) {
    PlayerStatLine game;
    game.goals = 1;
    game.penaltyMinutes = 2;
    const SeasonSkaterLine out = MergeSkaterGame(nullptr, game);
    EXPECT_EQ(out.gamesPlayed, 0);  // no time on ice: no game played
    EXPECT_EQ(out.goals, 1);
    EXPECT_EQ(out.penaltyMinutes, 2);
    EXPECT_TRUE(out.name.empty());
    EXPECT_EQ(out.clubCount, 1);
    // Any time at all makes it a game played, even half a unit, so the check must not round the
    // time to a whole number first.
    game.timeOnIce = 0.5f;
    EXPECT_EQ(MergeSkaterGame(nullptr, game).gamesPlayed, 1);
    SeasonSkaterLine full;
    full.goals = 2147483647;
    EXPECT_EQ(MergeSkaterGame(&full, game).goals, 2147483647);  // sums stop at the int range
}

namespace {

// A box score with a line for every skater place and the first goalie of both sides.
GameStats EveryoneScores(const Roster& home, const Roster& away, int game) {
    GameStats stats;
    for (const Roster* roster : {&home, &away}) {
        const bool isHome = roster == &home;
        for (int i = 0; i < kRosterSkaters; ++i) {
            const Player& p = SkaterAtPlace(*roster, i);
            PlayerStatLine& line = stats.player(isHome, p.id, p.name);
            // Goals depend on both place and game, so neighbouring places differ: in game 4, place
            // 0 scores 1, place 1 scores 2 and place 2 scores 0. A game credited to the
            // neighbour's line changes its totals.
            line.goals = (i + game) % 3;
            line.assists = 1;
            line.timeOnIce = 600.0f;
        }
        GoalieStatLine& g = stats.goalie(isHome, roster->goalies[0].id, roster->goalies[0].name);
        g.saves = 20 + game;
        g.shotsAgainst = 22 + game;
        g.minutes = 60.0f;
    }
    return stats;
}

}  // namespace

TEST(SeasonStatRecord, HintedFoldsCreditTheLinesALookUpFinds) {
    Roster home = SideRoster("home", 0), away = SideRoster("away", 100);
    SeasonStatTable looked, hinted, elsewhere;
    // The hints live through all the games, so each step below leaves them out of date in a
    // different way. A hint may save a search but must not change which line is credited.
    StatLineHints homeHints, awayHints;
    // What happens between one game and the next, to both tables alike.
    enum class Between { Nothing, SwapHomePlaces, RenameAwaySkater, RenameLineInTable, CutTable, RefillWithStrangers,
                         PlayAnotherTable };
    const Between steps[] = {Between::Nothing,           Between::Nothing,          Between::SwapHomePlaces,
                             Between::RenameAwaySkater,  Between::RenameLineInTable, Between::CutTable,
                             Between::Nothing,           Between::RefillWithStrangers, Between::PlayAnotherTable,
                             Between::Nothing};
    int game = 0;
    for (const Between step : steps) {
        switch (step) {
        case Between::Nothing:
            break;
        case Between::SwapHomePlaces:
            // Two players trade places while their lines stay where they are, so what was
            // remembered for a place now belongs to the other player.
            std::swap(SkaterAtPlace(home, 0), SkaterAtPlace(home, 13));
            break;
        case Between::RenameAwaySkater:
            SkaterAtPlace(away, 4).name = "a new name";
            break;
        case Between::RenameLineInTable:
            for (SeasonStatTable* t : {&looked, &hinted}) t->skaters[2].name = "edited";
            break;
        case Between::CutTable:
            // Hints made for lines past the fifth now refer to lines that no longer exist and must
            // not be followed.
            for (SeasonStatTable* t : {&looked, &hinted}) t->skaters.resize(5);
            break;
        case Between::RefillWithStrangers:
            for (SeasonStatTable* t : {&looked, &hinted}) {
                t->skaters.clear();
                // The table is filled again with other people's lines, so a remembered position
                // may exist once more yet hold a stranger. Checking only that it is in range would
                // credit him.
                for (int i = 0; i < 60; ++i) {
                    SeasonSkaterLine stranger;
                    stranger.club = "stranger";
                    stranger.name = "stranger " + std::to_string(i);
                    stranger.number = i;
                    t->skaters.push_back(stranger);
                }
            }
            break;
        case Between::PlayAnotherTable:
            // The same hints are used on a different table, so afterwards they describe that one
            // and not the table the next fold goes into. Neither compared table receives this
            // game.
            elsewhere.Record(EveryoneScores(home, away, 99), "home", home, "away", away, homeHints, awayHints);
            break;
        }
        const GameStats stats = EveryoneScores(home, away, game);
        looked.Record(stats, "home", home, "away", away);
        hinted.Record(stats, "home", home, "away", away, homeHints, awayHints);
        // Whole lines are compared in order, so the hinted fold must also add new lines in the
        // same sequence as the plain one.
        ASSERT_EQ(hinted.skaters, looked.skaters) << "game " << game;
        ASSERT_EQ(hinted.goalies, looked.goalies) << "game " << game;
        ++game;
    }
    // Every player of both rosters holds his own line, credited with every game since the refill.
    const auto lineOf = [&](const std::string& club, const Player& p) -> const SeasonSkaterLine* {
        for (const SeasonSkaterLine& s : hinted.skaters)
            if (s.club == club && s.name == p.name && s.number == p.jersey) return &s;
        return nullptr;
    };
    for (int i = 0; i < kRosterSkaters; ++i) {
        const SeasonSkaterLine* line = lineOf("away", SkaterAtPlace(away, i));
        ASSERT_NE(line, nullptr) << i;
        // The refill is the eighth of ten steps and a game follows each step, so games 7, 8 and 9
        // count, which makes 3.
        EXPECT_EQ(line->gamesPlayed, 3) << i;
    }
    EXPECT_EQ(elsewhere.skaters.size(), static_cast<size_t>(2 * kRosterSkaters));
}
