// The pregame board's data: rows of a roster in board order with their
// groups, star tiers, streaks and hot groups, season figures matched by
// jersey and name, the cells of every mode, and the record texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/simRosterFixture.h"
#include "match/overlays/pregameBoard.h"

namespace {

using ui::PregameKind;

// Everything but the roster stays at its default, so a test sets just the inputs it is about.
// Streaks and season lines are passed by pointer and must live until the board has been built.
ui::PregameInputs Inputs(const Roster& roster) {
    ui::PregameInputs in;
    in.roster = roster;
    return in;
}

// Name and jersey are copied from the player because the board finds a season line by that pair.
// Points are not set here; the board works them out from goals and assists.
SeasonSkaterLine SkaterLine(const Player& p, int games, int goals, int assists, int plusMinus,
                            std::vector<RecentSkaterGame> recent = {}) {
    SeasonSkaterLine line;
    line.name = p.name;
    line.number = p.jersey;
    line.gamesPlayed = games;
    line.goals = goals;
    line.assists = assists;
    line.plusMinus = plusMinus;
    line.recentGames = std::move(recent);
    return line;
}

// Wins, losses and shutouts are fixed, so the cells of a goalie with no games still show the 3 and
// the 1.
SeasonGoalieLine GoalieLine(const Goalie& g, int games, int saves, int shots, int against, float minutes,
                            std::vector<RecentGoalieGame> recent = {}) {
    SeasonGoalieLine line;
    line.name = g.name;
    line.number = g.jersey;
    line.gamesPlayed = games;
    line.wins = 3;
    line.losses = 1;
    line.shutouts = 1;
    line.saves = saves;
    line.shotsAgainst = shots;
    line.goalsAgainst = against;
    line.minutesPlayed = minutes;
    line.recentGames = std::move(recent);
    return line;
}

TEST(PregameBoard, RowsFollowLinesPairsThenGoaliesWithGroupLabelsOnFirstRows) {
    const Roster roster = simfixture::FullRoster("carolina", 1);
    const ui::PregameBoard board = ui::PregameBoardFor(Inputs(roster));
    // Four lines of three, three pairs and two goalies make 12 + 6 + 2 = 20 rows. The ASSERT
    // protects the fixed indexes used below.
    ASSERT_EQ(board.rows.size(), 20u);
    EXPECT_FALSE(board.hasStats);
    // A label stands on the first row of its group, and the two goalies have none.
    const std::vector<std::string> groups{"LINE 1", "", "", "LINE 2", "", "", "LINE 3", "", "", "LINE 4", "", "",
                                          "PAIR 1", "",       "PAIR 2", "", "PAIR 3", "", "", ""};
    for (size_t i = 0; i < 20; ++i) {
        const ui::PregameRow& row = board.rows[i];
        EXPECT_EQ(row.group, groups[i]) << i;
        const PregameKind kind = i < 12 ? PregameKind::Forward : (i < 18 ? PregameKind::Defense : PregameKind::Goalie);
        EXPECT_EQ(row.kind, kind) << i;
    }
    // The group index starts again at 0 for each kind: row 4 is in the second line and row 15, the
    // fourth defenceman, is in the second pair.
    EXPECT_EQ(board.rows[4].groupIndex, 1);
    EXPECT_EQ(board.rows[15].groupIndex, 1);
    EXPECT_EQ(board.rows[2].slot, 2);   // right wing of line 1
    // Slots run 0 to 2 for forwards and go on with 3 and 4 for defencemen, while goalies count
    // from 0 again.
    EXPECT_EQ(board.rows[13].slot, 4);  // right defence of pair 1
    EXPECT_EQ(board.rows[19].slot, 1);
    EXPECT_EQ(board.rows[12].name, roster.pairs[0][0].name);
    EXPECT_EQ(board.rows[18].name, roster.goalies[0].name);
    EXPECT_EQ(board.rows[18].archetype, "");
    EXPECT_TRUE(board.rows[18].starter);
    EXPECT_FALSE(board.rows[19].starter);
}

TEST(PregameBoard, EmptyPlaceGivesAnEmptyRowWithEmptyCells) {
    Roster roster = simfixture::FullRoster("carolina", 1);
    // A default Player marks a vacant place. Its row, 1 * 3 + 2 = 5, stays on the board, so the
    // rows after it keep their indexes.
    roster.lines[1][2] = Player{};
    roster.goalies[1] = Goalie{};
    const ui::PregameBoard board = ui::PregameBoardFor(Inputs(roster));
    EXPECT_TRUE(board.rows[5].empty);
    EXPECT_TRUE(board.rows[19].empty);
    EXPECT_FALSE(board.rows[4].empty);
    for (bool season : {false, true}) {
        for (const std::string& cell : ui::PregameCellsFor(board.rows[5], season)) EXPECT_EQ(cell, "");
        for (const std::string& cell : ui::PregameCellsFor(board.rows[19], season)) EXPECT_EQ(cell, "");
    }
}

TEST(PregameBoard, OverallArchetypeAndStarTiersUseStrictThresholds) {
    Roster roster = simfixture::FullRoster("carolina", 1, 70);
    // The overall is the sum of the 14 ratings divided by 14 with the remainder dropped. Adding 14
    // gives 994 / 14 = 71, adding 27 gives 1007 / 14, still 71, and adding 28 gives 1008 / 14 =
    // 72.
    roster.lines[0][0].ratings.Speed = 70 + 14;   // overall 71
    roster.lines[0][1].ratings.Speed = 70 + 27;   // 27 / 14 = 1: overall 71
    roster.lines[0][2].ratings.Speed = 70 + 28;   // overall 72
    roster.lines[0][0].archetype = Archetype::Sniper;
    // This value comes out as FWD in row 12, although that row is a defenceman.
    roster.pairs[0][0].archetype = static_cast<Archetype>(9);
    roster.goalies[0].ratings.Reflexes = 75;      // 355 / 5 = 71
    ui::PregameInputs in = Inputs(roster);
    // With the thresholds one point apart, 70, 71 and 72 fall into tiers 0, 1 and 2.
    in.starLow = 70;
    in.starHigh = 71;
    const ui::PregameBoard board = ui::PregameBoardFor(in);
    EXPECT_EQ(board.rows[0].overall, 71);
    EXPECT_EQ(board.rows[1].overall, 71);
    EXPECT_EQ(board.rows[2].overall, 72);
    EXPECT_EQ(board.rows[3].overall, 70);
    EXPECT_EQ(board.rows[3].starTier, 0);  // equal to the low threshold is no star
    EXPECT_EQ(board.rows[0].starTier, 1);  // equal to the high one is a star only
    EXPECT_EQ(board.rows[2].starTier, 2);
    // A goalie has five ratings in place of 14, but the result goes through the same star
    // thresholds.
    EXPECT_EQ(board.rows[18].overall, 71);
    EXPECT_EQ(board.rows[18].starTier, 1);
    EXPECT_EQ(board.rows[0].archetype, "SNP");
    EXPECT_EQ(board.rows[12].archetype, "FWD");
    EXPECT_EQ(board.rows[1].archetype, "2WF");
}

// Season lines of the given players and goalies, each with recent games.
SeasonTeamLines LinesWithRecentGames(const std::vector<Player>& skaters, const std::vector<Goalie>& goalies) {
    SeasonTeamLines lines;
    lines.valid = true;
    // The recent games matter as much as the totals, because a streak or a hot group is not shown
    // for a player who has none.
    for (const Player& p : skaters) lines.skaters.push_back(SkaterLine(p, 8, 3, 4, 2, {{1, 1}, {2, 0}, {0, -1}}));
    for (const Goalie& g : goalies) lines.goalies.push_back(GoalieLine(g, 5, 140, 150, 10, 300.0f, {{28, 30}, {30, 31}}));
    return lines;
}

TEST(PregameBoard, StreaksByPlayerIdAndHotGroupMarksTheWholeLine) {
    const Roster roster = simfixture::FullRoster("carolina", 1);
    // Form is keyed by player id, unlike season lines, which are found by jersey and name. The
    // three ids belong to rows 7, 14 and 19.
    RosterStreaks streaks;
    streaks.players.push_back(PlayerForm{roster.lines[2][1].id, FormLine{2}});
    streaks.players.push_back(PlayerForm{roster.pairs[1][0].id, FormLine{-3}});
    streaks.players.push_back(PlayerForm{roster.goalies[1].id, FormLine{-1}});
    streaks.hotGroup = {roster.lines[2][1].id, -1};
    // The first-line left wing gets recent games but no form, so the zero streak in row 0 comes
    // from the missing form and not from missing games.
    const SeasonTeamLines lines =
        LinesWithRecentGames({roster.lines[0][0], roster.lines[2][1], roster.pairs[1][0]}, {roster.goalies[1]});
    ui::PregameInputs in = Inputs(roster);
    in.streaks = &streaks;
    in.seasonStats = &lines;
    in.starterGoalie = 1;
    const ui::PregameBoard board = ui::PregameBoardFor(in);
    EXPECT_EQ(board.rows[7].streak, 2);
    EXPECT_EQ(board.rows[14].streak, -3);
    EXPECT_EQ(board.rows[19].streak, -1);
    EXPECT_EQ(board.rows[0].streak, 0);
    // Two marks are kept apart here: inHotGroup is for a player named in the hot group, while
    // groupHot covers all three rows of that player's line.
    EXPECT_TRUE(board.rows[7].inHotGroup);
    EXPECT_FALSE(board.rows[6].inHotGroup);
    for (int i = 6; i < 9; ++i) EXPECT_TRUE(board.rows[i].groupHot) << i;
    for (int i : {0, 3, 9, 12, 14}) EXPECT_FALSE(board.rows[i].groupHot) << i;
    EXPECT_FALSE(board.rows[18].starter);
    EXPECT_TRUE(board.rows[19].starter);
}

TEST(PregameBoard, FormMarksStandOnlyBesideTheLastGamesTheyComeFrom) {
    const Roster roster = simfixture::FullRoster("carolina", 1);
    // Form for a hot and a cold skater, a cold goalie and the hottest line,
    // as a game without a season makes it up.
    RosterStreaks streaks;
    streaks.players.push_back(PlayerForm{roster.lines[0][0].id, FormLine{3}});
    streaks.players.push_back(PlayerForm{roster.pairs[0][1].id, FormLine{-2}});
    streaks.players.push_back(PlayerForm{roster.goalies[0].id, FormLine{-1}});
    streaks.hotGroup = {roster.lines[0][0].id};
    // Gathers the rows that carry any of the three marks, so one comparison shows both where marks
    // stand and that no other row has one.
    const auto marked = [](const ui::PregameBoard& board) {
        std::vector<int> rows;
        for (size_t i = 0; i < board.rows.size(); ++i)
            if (board.rows[i].streak != 0 || board.rows[i].inHotGroup || board.rows[i].groupHot)
                rows.push_back(static_cast<int>(i));
        return rows;
    };

    // Without a season the last-ten column reads "-" for everyone, and no mark stands.
    ui::PregameInputs in = Inputs(roster);
    in.streaks = &streaks;
    const ui::PregameBoard ratings = ui::PregameBoardFor(in);
    for (const ui::PregameRow& row : ratings.rows) EXPECT_EQ(ui::PregameCellsFor(row, false)[5], "-") << row.name;
    EXPECT_TRUE(marked(ratings).empty());

    // With a season the marks stand where the column shows the games: the
    // left wing and the goalie have recent games; the defenceman's line has none.
    SeasonTeamLines lines = LinesWithRecentGames({roster.lines[0][0]}, {roster.goalies[0]});
    // This defenceman has a season line and a form of -2 but no recent games, so his row must stay
    // unmarked.
    lines.skaters.push_back(SkaterLine(roster.pairs[0][1], 0, 0, 0, 0));
    in.seasonStats = &lines;
    const ui::PregameBoard season = ui::PregameBoardFor(in);
    // Row 0 has the streak and the hot group, rows 1 and 2 are marked as part of the same line,
    // and row 18 is the goalie.
    EXPECT_EQ(marked(season), (std::vector<int>{0, 1, 2, 18}));
    EXPECT_EQ(season.rows[0].streak, 3);
    // The 3 is the points of the recent games, 1 + 2 + 0, and only happens to equal the streak.
    EXPECT_EQ(ui::PregameCellsFor(season.rows[0], true)[5], "3");
    EXPECT_EQ(season.rows[18].streak, -1);
    // The goalie saved 28 + 30 = 58 of 30 + 31 = 61 shots, which is .951.
    EXPECT_EQ(ui::PregameCellsFor(season.rows[18], true)[5], ".951");
    EXPECT_EQ(season.rows[13].streak, 0);
    EXPECT_EQ(ui::PregameCellsFor(season.rows[13], true)[5], "-");
}

TEST(PregameBoard, SeasonLinesMatchByJerseyAndNameAndTakeTheLastTenGames) {
    const Roster roster = simfixture::FullRoster("carolina", 1);
    SeasonTeamLines lines;
    lines.valid = true;
    std::vector<RecentSkaterGame> recent;
    // The games are listed oldest first. Of the twelve, the two with 0 and 1 points fall outside
    // the last ten, which leaves 2 to 11, a sum of 65.
    for (int g = 0; g < 12; ++g) recent.push_back(RecentSkaterGame{g, 1});  // points 0..11
    lines.skaters.push_back(SkaterLine(roster.lines[0][0], 20, 7, 9, 4, recent));
    Player renumbered = roster.lines[0][1];
    renumbered.jersey += 1;
    lines.skaters.push_back(SkaterLine(renumbered, 20, 7, 9, 4, recent));
    Player respelled = roster.lines[0][2];
    // One trailing blank is enough to lose the match, so names are compared exactly and not
    // trimmed.
    respelled.name += " ";
    lines.skaters.push_back(SkaterLine(respelled, 20, 7, 9, 4, recent));
    ui::PregameInputs in = Inputs(roster);
    in.seasonStats = &lines;
    const ui::PregameBoard board = ui::PregameBoardFor(in);
    EXPECT_TRUE(board.hasStats);

    const ui::PregameRow& found = board.rows[0];
    EXPECT_TRUE(found.hasSeason);
    EXPECT_EQ(found.points, 16);
    EXPECT_EQ(found.recentGames, 10);
    EXPECT_EQ(found.recentA, 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11);
    // The second recent sum covers the same ten games, with a plus-minus of 1 in each.
    EXPECT_EQ(found.recentB, 10);
    EXPECT_EQ(ui::PregameCellsFor(found, true), (ui::PregameCells{"20", "7", "9", "16", "+4", "65"}));

    // Another number or spelling finds nothing: zeros, and no last-ten figure.
    for (int i : {1, 2}) {
        // hasSeason says that season figures were supplied, not that this player's line was found,
        // so it is true even for rows full of zeros.
        EXPECT_TRUE(board.rows[i].hasSeason);
        EXPECT_EQ(ui::PregameCellsFor(board.rows[i], true), (ui::PregameCells{"0", "0", "0", "0", "0", "-"})) << i;
    }
}

TEST(PregameBoard, SkaterCellsInBothModes) {
    ui::PregameRow row;
    row.overall = 83;
    row.archetype = "PWF";
    EXPECT_EQ(ui::PregameCellsFor(row, false), (ui::PregameCells{"83", "PWF", "", "", "", "-"}));
    struct Case {
        int plusMinus;
        int recentGames;
        const char* plusText;
        const char* l10;
    };
    // recentA is 5 in all three cases, yet the middle one reads "-", because the number of recent
    // games decides whether a figure is shown. A plus sign is written for positive values, but not
    // for zero.
    for (const Case& c : {Case{3, 1, "+3", "5"}, Case{0, 0, "0", "-"}, Case{-2, 4, "-2", "5"}}) {
        row.gamesPlayed = 12;
        row.goals = 4;
        row.assists = 1;
        row.points = 5;
        row.plusMinus = c.plusMinus;
        row.recentGames = c.recentGames;
        row.recentA = 5;
        EXPECT_EQ(ui::PregameCellsFor(row, true), (ui::PregameCells{"12", "4", "1", "5", c.plusText, c.l10}))
            << c.plusMinus;
    }
}

TEST(PregameBoard, GoalieFiguresAndTheirThreeDigitCells) {
    const Roster roster = simfixture::FullRoster("carolina", 1);
    SeasonTeamLines lines;
    lines.valid = true;
    // The average is goals against per 60 minutes: 10 * 60 / 240 = 2.50. The recent figure is 39
    // saves on 41 shots, .951.
    lines.goalies.push_back(GoalieLine(roster.goalies[0], 4, 90, 100, 10, 240.0f,
                                       {RecentGoalieGame{20, 20}, RecentGoalieGame{19, 21}}));
    lines.goalies.push_back(GoalieLine(roster.goalies[1], 0, 0, 0, 0, 0.0f));
    ui::PregameInputs in = Inputs(roster);
    in.seasonStats = &lines;
    const ui::PregameBoard board = ui::PregameBoardFor(in);
    const ui::PregameRow& g = board.rows[18];
    EXPECT_FLOAT_EQ(g.goalsAgainstAverage, 2.5f);
    EXPECT_FLOAT_EQ(g.savePercent, 90.0f);
    EXPECT_EQ(g.recentSaves, 39);
    EXPECT_EQ(g.recentShots, 41);
    EXPECT_EQ(ui::PregameCellsFor(g, true), (ui::PregameCells{"4", "3", "1", "2.50", ".900", ".951"}));
    // No games: no save percentage, no last-ten figure, no division by zero.
    EXPECT_EQ(ui::PregameCellsFor(board.rows[19], true), (ui::PregameCells{"0", "3", "1", "0.00", "-", "-"}));
    // In ratings mode the last column stays "-" although this row has two recent games, so the
    // mode decides as well as the data.
    EXPECT_EQ(ui::PregameCellsFor(g, false), (ui::PregameCells{"60", "G", "", "", "", "-"}));

    ui::PregameRow perfect = g;
    perfect.savePercent = 100.0f;
    perfect.recentSaves = 30;
    perfect.recentShots = 30;
    EXPECT_EQ(ui::PregameCellsFor(perfect, true)[4], "1.000");
    EXPECT_EQ(ui::PregameCellsFor(perfect, true)[5], "1.000");
    perfect.savePercent = 99.9f;
    EXPECT_EQ(ui::PregameCellsFor(perfect, true)[4], ".999");
    // The percentage is stored on a scale of 100 but printed as thousandths without a leading
    // zero: 0.4 becomes .004, which needs its padding zeros. Only a full 100 keeps the digit
    // before the point, as 1.000.
    perfect.savePercent = 0.4f;
    EXPECT_EQ(ui::PregameCellsFor(perfect, true)[4], ".004");
    // The row is a copy of one with two recent games, so the "-" for no games does not apply and
    // the division itself has to be guarded.
    perfect.recentShots = 0;  // games counted without shots: zero, not a division
    EXPECT_EQ(ui::PregameCellsFor(perfect, true)[5], ".000");
}

TEST(PregameBoard, RecordAndLastGamesTexts) {
    struct Case {
        TeamRecordFacts record;
        const char* recordText;
        const char* lastText;
    };
    // A win is worth 3 points and a tie 1, so 30-40-12 gives 90 + 12 = 102. The second text counts
    // the letters of the results string and not the record, so an empty string gives no text even
    // with a tie on record. No games at all give neither text.
    const std::vector<Case> cases{
        {TeamRecordFacts{0, 0, 0, ""}, "", ""},
        {TeamRecordFacts{2, 1, 1, "WWLT"}, "RECORD: 2-1-1 (7 PTS)", "LAST 4: 2-1-1"},
        {TeamRecordFacts{0, 3, 0, "LLL"}, "RECORD: 0-3-0 (0 PTS)", "LAST 3: 0-3-0"},
        {TeamRecordFacts{0, 0, 1, ""}, "RECORD: 0-0-1 (1 PTS)", ""},
        {TeamRecordFacts{30, 40, 12, "WLWLWLWLTT"}, "RECORD: 30-40-12 (102 PTS)", "LAST 10: 4-4-2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::PregameRecordText(c.record), c.recordText);
        EXPECT_EQ(ui::PregameLast10Text(c.record), c.lastText);
    }
}

TEST(PregameBoard, StreakTextPrefersRunsThenLastFive) {
    struct Case {
        TeamStreakFacts streak;
        const char* text;
    };
    // The first two figures are the current winning and losing runs, and the next two are wins and
    // losses in the last five. A run of 3 is announced and a run of 2 is not; after that, 4 of 5
    // is enough and 3 of 5 is not. Five straight losses satisfy both rules, and the run is the one
    // named.
    const std::vector<Case> cases{
        {TeamStreakFacts{3, 0, 3, 2, 0}, "WON 3 STRAIGHT"},
        {TeamStreakFacts{0, 5, 0, 5, 0}, "LOST 5 STRAIGHT"},
        {TeamStreakFacts{2, 0, 4, 1, 0}, "WON 4 OF 5"},
        {TeamStreakFacts{0, 2, 1, 4, 0}, "LOST 4 OF 5"},
        {TeamStreakFacts{2, 0, 3, 2, 0}, ""},
        {TeamStreakFacts{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::PregameStreakText(c.streak), c.text);
}

TEST(PregameBoard, PortraitKeyIsThePlayerKeyOrMadeFromSideNameAndJersey) {
    ui::PregameRow row;
    row.playerKey = 4242;
    // A real key is returned unchanged, without mixing in the side.
    EXPECT_EQ(ui::PregamePortraitKey(row, 0), 4242u);
    row.playerKey = 0;
    row.name = "AB";
    row.jersey = 9;
    // A made-up key starts from the top bit. Multiplying by 131, an odd number, modulo 2^64 leaves
    // that bit in place, so for a name this short it remains set.
    const std::uint64_t away = (std::uint64_t{1} << 63);
    // Each letter multiplies by 131 and adds its code, and the jersey is added once at the end.
    // For "AB" and 9 that is 65 * 131 + 66 + 9 = 8590 above the top bit.
    const std::uint64_t expected = (away * 131 + 'A') * 131 + 'B' + 9;
    EXPECT_EQ(ui::PregamePortraitKey(row, 0), expected);
    // Home adds bit 40 to the start value, so the same name and number give different keys on the
    // two sides.
    const std::uint64_t home = away | (std::uint64_t{1} << 40);
    EXPECT_EQ(ui::PregamePortraitKey(row, 1), (home * 131 + 'A') * 131 + 'B' + 9);
}

}  // namespace
