// The three stars of a game from its box score, and a club's star players:
// the skater and goalie formulas with their details, ties, club stars for a
// game without stat lines, empty places, and the rows above the threshold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "match/overlays/threeStars.h"

namespace {

// The five counts are plain ints in a row, so a swapped pair compiles unnoticed: the order is
// goals, assists, shots, hits, faceoffs won.
PlayerStatLine Skater(const std::string& name, bool home, int goals, int assists, int shots, int hits, int faceoffs) {
    PlayerStatLine l;
    l.name = name;
    l.home = home;
    l.goals = goals;
    l.assists = assists;
    l.shots = shots;
    l.hits = hits;
    l.faceoffsWon = faceoffs;
    return l;
}

// Shots and goals against stay at their defaults; a test that depends on them sets them itself.
GoalieStatLine Keeper(const std::string& name, bool home, int saves) {
    GoalieStatLine l;
    l.name = name;
    l.home = home;
    l.saves = saves;
    return l;
}

// With neither skaters nor goalies the stars go to clubs, one each for goals, shots and hits, in
// that order. The score is passed away side first, so FLA is away and CAR home, while in
// teamTallies index 0 is home. The first round has 2-2 in goals and 30-30 in shots, and both level
// counts go to the home club.
TEST(ThreeStars, AGameWithoutStatLinesGivesClubStars) {
    GameStats stats;
    stats.teamTallies[0][0] = 30;  // home shots
    stats.teamTallies[1][0] = 30;
    stats.teamTallies[0][1] = 12;  // home hits
    stats.teamTallies[1][1] = 10;
    std::array<GameStar, 3> stars = SelectThreeStars(stats, 2, 2, "FLA", "CAR");
    const char* const details[3] = {"2 GOALS", "30 SHOTS", "12 HITS"};
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(stars[n].rank, n + 1);
        EXPECT_EQ(stars[n].label, "CAR");
        EXPECT_EQ(stars[n].detail, details[n]);
    }
    // One hit more than the home side's 12, so the third star changes clubs.
    stats.teamTallies[1][1] = 13;
    stars = SelectThreeStars(stats, 3, 1, "FLA", "CAR");
    EXPECT_EQ(stars[0].label, "FLA");
    EXPECT_EQ(stars[0].detail, "3 GOALS");
    EXPECT_EQ(stars[2].label, "FLA");
    EXPECT_EQ(stars[2].detail, "13 HITS");
}

// The rows agree with 100 points a goal, 60 an assist, 8 a shot, 5 a hit and 2 a faceoff won. The
// last one is 200 + 60 + 40 + 5 + 6 = 311. The detail names the first kind that isn't zero, in the
// order goals or assists, shots, hits, and falls back to faceoffs: 2 hits are shown before 5
// faceoffs.
TEST(ThreeStars, SkaterScoresAndDetails) {
    struct Case {
        PlayerStatLine line;
        int score;
        std::string detail;
    } cases[] = {
        {Skater("A", true, 1, 0, 0, 0, 0), 100, "1G 0A"},
        {Skater("A", true, 0, 1, 0, 0, 0), 60, "0G 1A"},
        {Skater("A", true, 0, 0, 3, 4, 0), 44, "3 SHOTS"},
        {Skater("A", true, 0, 0, 0, 2, 5), 20, "2 HITS"},
        {Skater("A", true, 0, 0, 0, 0, 0), 0, "0 FO WON"},
        {Skater("A", true, 0, 0, 0, 0, 7), 14, "7 FO WON"},
        {Skater("A", true, 2, 1, 5, 1, 3), 311, "2G 1A"},
    };
    for (const Case& c : cases) {
        // Skaters with 2 points a faceoff won just above and just below (or
        // level, which keeps the earlier one ahead) place the score exactly.
        PlayerStatLine above = Skater("Above", false, 0, 0, 0, 0, (c.score + 2) / 2);
        // For 311 the neighbours win 156 and 155 faceoffs, worth 312 and 310 points. For a score
        // of 0 the division gives (0 - 1) / 2 = 0, so this skater is level with the tested one and
        // must come after him in the list to stay third.
        PlayerStatLine below = Skater("Below", false, 0, 0, 0, 0, (c.score - 1) / 2);
        GameStats stats;
        stats.skaters = {above, c.line, below};
        const std::array<GameStar, 3> stars = SelectThreeStars(stats, 0, 0, "FLA", "CAR");
        EXPECT_EQ(stars[0].label, "Above (FLA)") << c.detail;
        EXPECT_EQ(stars[1].label, "A (CAR)") << c.detail;
        EXPECT_EQ(stars[1].detail, c.detail);
        EXPECT_EQ(stars[2].label, "Below (FLA)") << c.detail;
    }
}

// The rows agree with 10 points a save for a winner and 6 for a loser or a tie, while a shutout is
// worth 300 plus 10 a save, even in a 0-0 tie (300 + 200 = 500). A goalie beaten 1-0 jumps from 84
// points with 14 saves to 350 with 15, and the last row repeats that for the home side.
TEST(ThreeStars, GoalieScoresFollowTheResultOfHisSide) {
    struct Case {
        const char* what;
        int away, home;  // final score
        bool home_goalie;
        int saves;
        int score;
        std::string detail;
    } cases[] = {
        {"3-1 winner", 1, 3, true, 30, 300, "30 SV"},
        {"2-0 winner", 0, 2, true, 25, 550, "SHUTOUT 25 SV"},
        {"1-0 loser with 15", 0, 1, false, 15, 350, "15 SV"},
        {"1-0 loser with 14", 0, 1, false, 14, 84, "14 SV"},
        {"1-0 winner with 14", 0, 1, true, 14, 440, "SHUTOUT 14 SV"},
        {"0-0 tie", 0, 0, true, 20, 500, "SHUTOUT 20 SV"},
        {"2-2 tie", 2, 2, false, 30, 180, "30 SV"},
        {"0-1 away loser with 15", 1, 0, true, 15, 350, "15 SV"},
    };
    for (const Case& c : cases) {
        // A skater just above and one just below place the goalie's score exactly.
        GameStats stats;
        // Goals against are left unset in every row, so the word SHUTOUT has to come from the
        // final score passed in, not from the goalie's own line.
        stats.goalies = {Keeper("Net", c.home_goalie, c.saves)};
        PlayerStatLine above = Skater("Above", true, 0, 0, 0, 0, 0);
        PlayerStatLine below = Skater("Below", true, 0, 0, 0, 0, 0);
        // For 84 points these are 43 and 41 faceoffs, worth 86 and 82. A skater level with a
        // goalie is ranked ahead of him, so the goalie must score strictly more than the lower one
        // to be second.
        above.faceoffsWon = (c.score + 2) / 2;  // 2 points a faceoff: score + 1 or + 2
        below.faceoffsWon = (c.score - 1) / 2;  // score - 1 or - 2
        stats.skaters = {above, below};
        const std::array<GameStar, 3> stars = SelectThreeStars(stats, c.away, c.home, "FLA", "CAR");
        EXPECT_EQ(stars[0].label, "Above (CAR)") << c.what;
        // A goalie's label has a G between his name and his club; a skater's has none.
        EXPECT_EQ(stars[1].label, std::string("Net G (") + (c.home_goalie ? "CAR" : "FLA") + ")") << c.what;
        EXPECT_EQ(stars[1].detail, c.detail) << c.what;
        EXPECT_EQ(stars[2].label, "Below (CAR)") << c.what;
    }
}

// The rows put a goalie out with four goals against, whatever his save rate, or with a rate under
// .880; exactly .880 stays in, and so does a goalie who faced no shot. In the last row 14 saves on
// 10 shots would pass as a plain quotient, but 14 of the 16 that saves and goals add up to is
// .875.
TEST(ThreeStars, ABeatenGoalieIsNoStar) {
    struct Case {
        const char* what;
        int saves, shotsAgainst, goalsAgainst;
        bool star;
    } cases[] = {
        {"3 on 30", 27, 30, 3, true},
        {"exactly .880", 22, 25, 3, true},
        {"no shot faced", 0, 0, 0, true},
        {"four against at .933", 56, 60, 4, false},
        {"two against at .875", 14, 16, 2, false},
        {"eleven on fifty-three", 42, 53, 11, false},
        {"shots short of saves and goals", 14, 10, 2, false},
    };
    for (const Case& c : cases) {
        // His side won big, so his saves alone would carry him to the first star.
        GameStats stats;
        GoalieStatLine g = Keeper("Net", true, c.saves);
        g.shotsAgainst = c.shotsAgainst;
        g.goalsAgainst = c.goalsAgainst;
        stats.goalies = {g};
        // These skaters score 8, 2 and 0 points. They fill all three places when the goalie is
        // barred, and the last one drops out when he is named.
        stats.skaters = {Skater("One", true, 0, 0, 1, 0, 0), Skater("Two", false, 0, 0, 0, 0, 1),
                         Skater("Three", false, 0, 0, 0, 0, 0)};
        // His goals against double as the away score, and 12 home goals keep his side the winner
        // even in the row with eleven.
        const std::array<GameStar, 3> stars = SelectThreeStars(stats, c.goalsAgainst, 12, "FLA", "CAR");
        const bool named = std::any_of(stars.begin(), stars.end(),
                                       [](const GameStar& s) { return s.label == "Net G (CAR)"; });
        EXPECT_EQ(named, c.star) << c.what;
        if (!c.star) {
            EXPECT_EQ(stars[2].label, "Three (FLA)") << c.what;
        }
    }
}

// Both goalies have 500 points from the same 0-0 shutout, so only their order in the list
// separates them. With two candidates the third place stays empty.
TEST(ThreeStars, TiesKeepTheEarlierCandidateAhead) {
    GameStats stats;
    stats.goalies = {Keeper("First", true, 20), Keeper("Second", false, 20)};
    std::array<GameStar, 3> stars = SelectThreeStars(stats, 0, 0, "FLA", "CAR");
    EXPECT_EQ(stars[0].label, "First G (CAR)");
    EXPECT_EQ(stars[0].detail, "SHUTOUT 20 SV");
    EXPECT_EQ(stars[1].label, "Second G (FLA)");
    EXPECT_EQ(stars[1].detail, "SHUTOUT 20 SV");
    EXPECT_EQ(stars[2].label, "--");
    EXPECT_EQ(stars[2].detail, "");
    // The gap before the detail is written even when the detail is empty, so the line ends in
    // three spaces.
    EXPECT_EQ(ThreeStarsLineText(stars[2]), "3RD STAR   --   ");
    EXPECT_EQ(ThreeStarsLineText(stars[0]), "1ST STAR   First G (CAR)   SHUTOUT 20 SV");

    // A skater with the goalie's score stays ahead of him; a later better one passes both.
    stats.skaters = {Skater("Sk", false, 5, 0, 0, 0, 0)};  // 500, like the goalies
    // Six goals make 600 points, which beats 500 from any place in the list. Skaters are ranked
    // before goalies on a tie, so Sk comes second, First third, and Second falls out.
    stats.skaters.push_back(Skater("Best", true, 6, 0, 0, 0, 0));
    stars = SelectThreeStars(stats, 0, 0, "FLA", "CAR");
    EXPECT_EQ(stars[0].label, "Best (CAR)");
    EXPECT_EQ(stars[1].label, "Sk (FLA)");
    EXPECT_EQ(stars[2].label, "First G (CAR)");
}

// A stat line worth no points is still a candidate and takes the first star. A single line is also
// enough to switch off the club stars, and the places left over keep their rank.
TEST(ThreeStars, ZeroScoresFillEmptyPlaces) {
    GameStats stats;
    stats.skaters = {Skater("Nil", true, 0, 0, 0, 0, 0)};
    const std::array<GameStar, 3> stars = SelectThreeStars(stats, 0, 0, "FLA", "CAR");
    EXPECT_EQ(stars[0].label, "Nil (CAR)");
    EXPECT_EQ(stars[0].detail, "0 FO WON");
    EXPECT_EQ(stars[1].label, "--");
    EXPECT_EQ(stars[2].rank, 3);
}

// --- Star players ---

Player Rated(int id, int overall, LineupRole role, Archetype type) {
    // All ratings get the same number, so that the overall comes out as that number whatever the
    // role or type.
    Player p;
    p.id = id;
    p.name = "P" + std::to_string(id);
    p.role = role;
    p.archetype = type;
    for (int i = 0; i < SkaterRatings::kCount; ++i) p.ratings[i] = overall;
    return p;
}

// Lines, pairs and goalies are merged into one list sorted by overall: 90, 85, 80, 78. The
// skaters' threshold is the first of the two numbers, since 78 and 80 get in although they are
// under 81.
TEST(StarPlayers, RowsAboveTheThresholdBestFirst) {
    Roster r;
    r.lines[0][0] = Rated(1, 78, LineupRole::LeftWing, Archetype::Sniper);
    r.lines[0][1] = Rated(2, 77, LineupRole::Center, Archetype::Playmaker);  // not above 77
    r.lines[3][2] = Rated(3, 85, LineupRole::RightWing, Archetype::PowerForward);
    r.pairs[1][1] = Rated(4, 80, LineupRole::RightDefence, Archetype::DefensiveDefence);
    r.goalies[1].id = 5;
    r.goalies[1].name = "Keeper";
    for (int i = 0; i < GoalieRatings::kCount; ++i) r.goalies[1].ratings[i] = 90;
    const std::vector<StarRow> rows = StarRowsFor(r, StarThresholds{77, 81});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, "Keeper");
    EXPECT_EQ(rows[0].positionLabel, "G");
    EXPECT_EQ(rows[0].typeLabel, "Goalie");
    EXPECT_EQ(rows[0].overall, 90);
    EXPECT_EQ(rows[1].playerId, 3);
    EXPECT_EQ(rows[1].positionLabel, "RW");
    EXPECT_EQ(rows[1].typeLabel, "Power F");
    EXPECT_EQ(rows[2].positionLabel, "RD");
    EXPECT_EQ(rows[2].typeLabel, "Def. D");
    EXPECT_EQ(rows[3].playerId, 1);
    EXPECT_EQ(rows[3].typeLabel, "Sniper");

    // An archetype outside the known ones gets the plain label F. The overall is unchanged, so the
    // player is still the last row.
    r.lines[0][0].archetype = static_cast<Archetype>(12);
    EXPECT_EQ(StarRowsFor(r, StarThresholds{77, 81})[3].typeLabel, "F");
    // The best overall in this roster is 90, below both thresholds.
    EXPECT_TRUE(StarRowsFor(r, StarThresholds{95, 99}).empty());
}

// Grades are found by player id. An id without an entry gives 0, not an error.
TEST(StarPlayers, StreakGrades) {
    RosterStreaks s;
    s.players = {PlayerForm{7, FormLine{2}}, PlayerForm{8, FormLine{-1}}};
    EXPECT_EQ(StreakGradeOf(s, 7), 2);
    EXPECT_EQ(StreakGradeOf(s, 8), -1);
    EXPECT_EQ(StreakGradeOf(s, 9), 0);
}

}  // namespace
