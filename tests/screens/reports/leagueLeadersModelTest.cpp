// The league leaders preview without a window: the leagues offered, the
// two tables' defaults, sorts and cursors, a league change, and the cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/defaultTeams.h"
#include "screens/reports/leagueLeadersModel.h"
#include "screens/player/cardRecordsModel.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

// The club id is the same for all of them because the offered leagues depend on the League field
// alone.
TeamInfo ClubIn(const std::string& league) {
    TeamInfo t;
    t.TeamID = "x";
    t.League = league;
    return t;
}

}  // namespace

TEST(LeagueLeadersModel, OnlyLeaguesWithClubsAreOfferedInTheTablesOrder) {
    // No clubs, or clubs of an unknown league only, fall back to the top league, so the list is
    // not empty and there is a league to show.
    EXPECT_EQ(LeagueLeadersModel::OfferedLeagues({}), (std::vector<std::string>{"TOP_LEAGUE"}));
    EXPECT_EQ(LeagueLeadersModel::OfferedLeagues({ClubIn("NOT_A_LEAGUE")}), (std::vector<std::string>{"TOP_LEAGUE"}));
    // Given as women's, Europe, farm, Europe, the leagues come back in the table's own order, with
    // the second EURO club adding nothing.
    EXPECT_EQ(LeagueLeadersModel::OfferedLeagues(
                  {ClubIn("WOMEN_INTL"), ClubIn("EURO"), ClubIn("FARM_LEAGUE_TIER_2"), ClubIn("EURO")}),
              (std::vector<std::string>{"FARM_LEAGUE_TIER_2", "EURO", "WOMEN_INTL"}));
    // Ties the league table to the default clubs: adding a league with clubs, or emptying one,
    // changes this count.
    EXPECT_EQ(LeagueLeadersModel::OfferedLeagues(DefaultTeams()).size(), 19u);
}

TEST(LeagueLeadersModel, WithoutClubDataTheTopLeagueStaysOnStart) {
    // The arguments are whether the screen was pushed, the value handed on with the card, and the
    // clubs that decide which leagues are offered.
    LeagueLeadersModel m(false, 0, {});
    EXPECT_EQ(m.League(), "TOP_LEAGUE");
    EXPECT_FALSE(m.skaters().empty());
    // The fallback league is the sole one offered, so stepping to the next lands on it again.
    m.Handle(Pressed(&FrameButtons::menu));
    EXPECT_EQ(m.League(), "TOP_LEAGUE");
    // Underscores in the league id are shown as spaces.
    EXPECT_EQ(m.LeagueLine(), "< TOP LEAGUE >   [SKATERS]");
}

TEST(LeagueLeadersModel, DefaultsSortSkatersByPointsAndGoaliesByWinsMostFirst) {
    const LeagueLeadersModel m(false, 0, {ClubIn("EURO")});
    // Sort columns count from 0: points is 6 for skaters and wins is 3 for goalies. Changing the
    // column lists shifts these numbers here and in the tests below.
    EXPECT_EQ(m.skaterTable().sortColumn, 6);
    EXPECT_FALSE(m.skaterTable().ascending);
    EXPECT_EQ(m.goalieTable().sortColumn, 3);
    EXPECT_FALSE(m.goalieTable().ascending);
    // Equal neighbours are allowed; how ties are ordered is left to the plus-minus test.
    for (size_t i = 1; i < m.skaters().size(); ++i) EXPECT_GE(m.skaters()[i - 1].points, m.skaters()[i].points);
    for (size_t i = 1; i < m.goalies().size(); ++i) EXPECT_GE(m.goalies()[i - 1].wins, m.goalies()[i].wins);
}

TEST(LeagueLeadersModel, ALeagueChangeResetsBothCursorsAndKeepsEachSort) {
    // Moves and re-sorts both tables before changing league, so that a reset cursor and a kept
    // sort can be told apart from the starting state.
    LeagueLeadersModel m(false, 0, {ClubIn("TOP_LEAGUE"), ClubIn("EURO")});
    m.Handle(Pressed(&FrameButtons::down));
    m.Handle(Pressed(&FrameButtons::right));  // skaters: +/-
    // The cursor went to 1, back to 0 when Right changed the sort, and to 1 again here. Without
    // the reset on a new sort it would be 2 and the assertion below would fail.
    m.Handle(Pressed(&FrameButtons::down));
    // From here the keys act on the goalie table; the skater table keeps its own sort and cursor.
    m.Handle(Pressed(&FrameButtons::rb));
    m.Handle(Pressed(&FrameButtons::x));  // goalies: W, fewest first
    m.Handle(Pressed(&FrameButtons::down));
    ASSERT_EQ(m.goalieTable().cursor, 1);
    ASSERT_EQ(m.skaterTable().cursor, 1);
    m.Handle(Pressed(&FrameButtons::menu));
    EXPECT_EQ(m.League(), "EURO");
    EXPECT_EQ(m.skaterTable().cursor, 0);
    EXPECT_EQ(m.goalieTable().cursor, 0);
    EXPECT_EQ(m.skaterTable().sortColumn, 7);
    EXPECT_TRUE(m.goalieTable().ascending);
    // The expected size comes from the default clubs of the league, 18 skaters for each. The
    // single EURO club given to the model just gets the league offered.
    size_t euroClubs = 0;
    for (const TeamInfo& t : DefaultTeams()) euroClubs += t.League == "EURO";
    EXPECT_EQ(m.skaters().size(), 18 * euroClubs);
    m.Handle(Pressed(&FrameButtons::menu));
    EXPECT_EQ(m.League(), "TOP_LEAGUE");  // wraps
}

TEST(LeagueLeadersModel, EqualPlusMinusDescendingGoesByDisplayNameDescending) {
    // A descending sort also turns the tie-break round, so names among equals run from Z to A.
    LeagueLeadersModel m(false, 0, {ClubIn("TOP_LEAGUE")});
    m.Handle(Pressed(&FrameButtons::right));
    ASSERT_EQ(m.skaterTable().sortColumn, 7);
    int ties = 0;
    for (size_t i = 1; i < m.skaters().size(); ++i) {
        const rink::LeagueLeader& a = m.skaters()[i - 1];
        const rink::LeagueLeader& b = m.skaters()[i];
        // Stops at the first break in the main order, since tie checks on a list out of order
        // would tell nothing.
        ASSERT_GE(a.plusMinus, b.plusMinus) << i;
        if (a.plusMinus != b.plusMinus) continue;
        ++ties;
        EXPECT_GE(a.displayName, b.displayName) << i;
    }
    // Without at least one tie the name check would never have run and the test would pass while
    // proving nothing.
    EXPECT_GT(ties, 0);
}

TEST(LeagueLeadersModel, LeftAndRightTogetherResortAndResetTheCursor) {
    LeagueLeadersModel m(false, 0, {ClubIn("TOP_LEAGUE")});
    m.Handle(Pressed(&FrameButtons::down));
    m.Handle(Pressed(&FrameButtons::down));
    FrameButtons both;
    // Both moves in one frame cancel out, so the sort stays on column 6, yet it still counts as a
    // re-sort and takes the cursor from 2 to 0.
    both.left = both.right = true;
    m.Handle(both);
    EXPECT_EQ(m.skaterTable().sortColumn, 6);
    EXPECT_EQ(m.skaterTable().cursor, 0);
    // Up from the first row wraps to the last, and Down from there wraps back to 0.
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.skaterTable().cursor, m.RowCount() - 1);
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.skaterTable().cursor, 0);
    EXPECT_EQ(m.CursorClubId(), m.skaters()[0].teamId);
}

TEST(LeagueLeadersModel, CellsCardAndLeaving) {
    LeagueLeadersModel m(true, 5, {ClubIn("WOMEN_TOP_LEAGUE")});
    // The gender follows the league shown: W for a women's league, M for the top league checked at
    // the end.
    EXPECT_EQ(m.CardGender(), 'W');
    EXPECT_EQ(m.cardValue(), 5);
    // A reference into the model's own rows, so it is read before any key that could rebuild or
    // re-sort them.
    const rink::LeagueLeader& top = m.skaters()[0];
    const std::vector<std::string> cells = m.Cells(0);
    ASSERT_EQ(cells.size(), LeagueLeadersModel::kSkaterColumns.size());
    EXPECT_EQ(cells[0], top.displayName);
    EXPECT_EQ(cells[6], std::to_string(top.points));
    // The plus sign is added above zero only: 3 reads +3, 0 reads 0 and -2 reads -2.
    EXPECT_EQ(cells[7], (top.plusMinus > 0 ? "+" : "") + std::to_string(top.plusMinus));
    EXPECT_NE(cells[14].find('.'), std::string::npos);
    // From the point to the end is two characters: in 17.5 the size is 4 and the point is at 2.
    EXPECT_EQ(cells[14].size() - cells[14].find('.'), 2u);  // one decimal
    // A row out of range gives no cells instead of reading outside the list.
    EXPECT_TRUE(m.Cells(-1).empty());
    // There are two tabs, so LB reaches the goalies just as RB does in the other tests.
    m.Handle(Pressed(&FrameButtons::lb));
    EXPECT_TRUE(m.goalieTab());
    EXPECT_EQ(m.Cells(0).size(), LeagueLeadersModel::kGoalieColumns.size());
    EXPECT_EQ(m.LeagueLine(), "< WOMEN TOP LEAGUE >   [GOALIES]");
    // Y and Back in the same frame are both reported. The model only says what was asked for;
    // opening and leaving are up to its caller.
    const LeagueLeadersOutcome out = m.Handle([] {
        FrameButtons k;
        k.y = k.back = true;
        return k;
    }());
    EXPECT_TRUE(out.openCard);
    EXPECT_TRUE(out.leave);
    EXPECT_EQ(LeagueLeadersModel(false, 0, {}).CardGender(), 'M');
}

TEST(LeagueLeadersModel, TheCardIsFilledFromTheRowUnderTheCursor) {
    LeagueLeadersModel m(false, 0, {ClubIn("WOMEN_EURO")});
    m.Handle(Pressed(&FrameButtons::down));
    CardSubject s;
    // With no roster lookup set, the card has to be filled from the leader row alone.
    const CardRecords none;  // no database: the row's own copy
    ASSERT_TRUE(m.CardSubjectForCursor(s, none));
    const rink::LeagueLeader& row = m.skaters()[1];
    EXPECT_EQ(s.key, row.key);
    EXPECT_EQ(s.name, row.fullName);
    EXPECT_EQ(s.clubId, row.teamId);
    EXPECT_EQ(s.league, "WOMEN_EURO");
    EXPECT_EQ(s.gender, 'W');
    EXPECT_EQ(s.position, row.position);
    EXPECT_EQ(s.overall, row.overall);
    EXPECT_EQ(s.skaterRatings, row.ratings);
    EXPECT_TRUE(s.hasSeasonLine);
    EXPECT_EQ(s.seasonGoals, row.goals);
    m.Handle(Pressed(&FrameButtons::rb));
    // The same subject is filled a second time, so the goalie's values have to replace those left
    // by the skater.
    ASSERT_TRUE(m.CardSubjectForCursor(s, none));
    EXPECT_EQ(s.position, "G");
    EXPECT_EQ(s.goalieRatings, m.goalies()[0].ratings);
    EXPECT_FLOAT_EQ(s.seasonSavePct, m.goalies()[0].savePct);
}

TEST(LeagueLeadersModel, TheCardShowsThePlayerAsHisClubsRecordsHoldHim) {
    LeagueLeadersModel m(false, 0, {ClubIn("WOMEN_EURO")});
    // A copy, because the lookup below captures it by reference and is called while the model
    // fills the card.
    const rink::LeagueLeader row = m.skaters()[0];
    // The league database holds her with a number, a tone and a rating of
    // her own, as the club's roster shows her.
    CardRecords records;
    // Stands in for the club's stored roster. It answers with the one player for the row's club
    // and with an empty roster for another, so asking for the wrong club would fail the checks
    // below.
    records.clubRoster = [&row](const std::string& club) {
        Roster r;
        r.teamId = club;
        if (club != row.teamId) return r;
        Player p;
        p.id = 1;
        p.key = row.key;
        p.name = row.fullName;
        p.jersey = 39;
        p.skinTone = 5;
        p.nationality = Nationality::SWE;
        p.role = LineupRole::Center;
        // The rating, like the number and tone above, is set to a chosen value so that the card
        // can be seen to take it from the roster.
        p.ratings.Speed = 99;
        r.lines[0][1] = p;
        return r;
    };
    CardSubject s;
    ASSERT_TRUE(m.CardSubjectForCursor(s, records));
    EXPECT_EQ(s.number, 39);
    EXPECT_EQ(s.skinTone, 5);
    EXPECT_EQ(s.nationality, "SWE");
    EXPECT_EQ(s.skaterRatings.Speed, 99);
    EXPECT_EQ(s.gender, 'W');
    EXPECT_EQ(s.seasonGoals, row.goals) << "the made-up season stays the row's";
}

TEST(LeagueLeadersModel, ARateRanksTheQualifiedFirstInEitherDirection) {
    LeagueLeadersModel m(false, 0, {ClubIn("TOP_LEAGUE")});
    // True when no qualified row comes after an unqualified one. firstOut holds the index of the
    // first unqualified row, or the row count while none is found. Flags yes, yes, no give 2 and
    // pass; yes, no, yes fail at the third row.
    const auto qualifiedFirst = [](const auto& rows, auto flag) {
        size_t firstOut = rows.size();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!(rows[i].*flag) && firstOut == rows.size()) firstOut = i;
            // The flag is a pointer to member, which lets the same check serve skaters and
            // goalies.
            if (rows[i].*flag && i > firstOut) return false;
        }
        // Both groups have to be present: a list with all or none qualified would pass the loop
        // without testing the order.
        return firstOut > 0 && firstOut < rows.size();
    };
    // Skaters: S% (column 10), then FO% (11), high to low and low to high.
    for (int step = 0; step < 4; ++step) m.Handle(Pressed(&FrameButtons::right));
    // Four steps right from the default column 6.
    ASSERT_EQ(m.skaterTable().sortColumn, 10);
    EXPECT_TRUE(qualifiedFirst(m.skaters(), &rink::LeagueLeader::qualifiesShooting));
    m.Handle(Pressed(&FrameButtons::right));
    for (bool flip : {false, true}) {
        // Turning the direction reverses the order inside the groups but must not bring the
        // unqualified to the top, so this is more than reading the list backwards.
        if (flip) m.Handle(Pressed(&FrameButtons::x));
        EXPECT_TRUE(qualifiedFirst(m.skaters(), &rink::LeagueLeader::qualifiesFaceoffs)) << flip;
        EXPECT_EQ(m.skaters().front().position, "C") << flip;
    }
    // Goalies: GAA (column 6) and SV% (7).
    m.Handle(Pressed(&FrameButtons::rb));
    // Three steps right from the goalies' default column 3 reach 6.
    for (int step = 0; step < 3; ++step) m.Handle(Pressed(&FrameButtons::right));
    ASSERT_EQ(m.goalieTable().sortColumn, 6);
    EXPECT_TRUE(qualifiedFirst(m.goalies(), &rink::GoalieLeader::qualifies));
    m.Handle(Pressed(&FrameButtons::right));
    for (bool flip : {false, true}) {
        if (flip) m.Handle(Pressed(&FrameButtons::x));
        EXPECT_TRUE(qualifiedFirst(m.goalies(), &rink::GoalieLeader::qualifies)) << flip;
        // Stops at the first unqualified row, because the save percentage may jump where the
        // second group begins.
        for (size_t i = 1; i < m.goalies().size() && m.goalies()[i].qualifies; ++i)
            EXPECT_TRUE(flip ? m.goalies()[i - 1].savePct <= m.goalies()[i].savePct
                             : m.goalies()[i - 1].savePct >= m.goalies()[i].savePct)
                << i;
    }
}
