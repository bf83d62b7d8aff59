// The player development report's model: when the advance is offered, its
// dialog and flag, the three views, the retired lines, the sort and the
// development texts.
#include <gtest/gtest.h>

#include "franchise/franchiseTestWorld.h"
#include "league/leagueRules.h"
#include "screens/draft/playerDevelopmentModel.h"
#include "screens/player/cardSubjectModel.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using testworld::Skater;

// Starts from the shared Skater helper and replaces only the name and age, so the role and ratings
// stay the same for equal keys. Tests that sort or filter can then tell rows apart by those two
// fields and the key.
FranchisePlayer Aged(uint64_t key, const std::string& name, int age) {
    FranchisePlayer p = Skater(key);
    p.player.name = name;
    p.player.age = age;
    return p;
}

// A season of `games` fixtures with `played` of them played, `clubs` in the table.
Franchise SeasonAt(int games, int played, int clubs) {
    // The fixtures are left at their defaults, since only their number matters here. nextGame is
    // the index of the first unplayed fixture, so SeasonAt(10, 10, 3) is a finished schedule and
    // SeasonAt(10, 9, 3) has one game left.
    Franchise f = testworld::World("anaheim");
    f.season.schedule.resize(static_cast<size_t>(games));
    f.season.nextGame = played;
    for (int i = 0; i < clubs; ++i) f.season.standings.rows.push_back(StandingsRow{"club" + std::to_string(i)});
    return f;
}

}  // namespace

// Each case runs the whole path from offer to dialog to flag, so a case without the offer also
// proves that START and A are harmless there. The two cases without a bracket that differ by one
// club fix the limit: three clubs may advance on a finished schedule, while four may not.
TEST(PlayerDevelopmentModel, TheAdvanceIsOfferedOnceTheSeasonIsOver) {
    struct Case {
        const char* name;
        // Number of playoff rounds in the bracket; 0 stands for a league without one.
        int rounds;
        // Rounds already decided. The bracket is over when this equals the number of rounds, so 4
        // of 4 passes and 3 of 4 does not, even with all ten games played.
        int currentRound;
        int played;  // of 10 games
        int clubs;
        bool available;
    };
    const Case cases[] = {
        {"every round of the bracket decided", 4, 4, 10, 16, true},
        {"one round short", 4, 3, 10, 16, false},
        {"no bracket, all played, 3 clubs", 0, 0, 10, 3, true},
        {"no bracket, all played, 4 clubs", 0, 0, 10, 4, false},
        {"no bracket, games left", 0, 0, 9, 3, false},
    };
    for (const Case& c : cases) {
        // A fresh franchise, flag and model for each case, so an advance set by one case cannot
        // leak into the next.
        Franchise f = SeasonAt(10, c.played, c.clubs);
        f.season.playoffs.rounds.resize(static_cast<size_t>(c.rounds));
        f.season.playoffs.currentRound = c.currentRound;
        bool advance = false;
        // The model writes its answer through the pointer to advance, so the flag has to outlive
        // it. No off-season result and no career archive are needed for this path.
        PlayerDevelopmentModel m(f, &advance, nullptr, std::nullopt);
        EXPECT_EQ(m.advanceAvailable(), c.available) << c.name;
        // START opens the dialog only while the advance is offered. Otherwise the press is
        // swallowed and the later A has nothing to confirm.
        m.Handle(Pressed(&FrameButtons::menu));
        EXPECT_EQ(m.dialogOpen(), c.available) << c.name;
        EXPECT_EQ(m.AdvanceLine(), c.available ? "> ADVANCE TO NEXT SEASON < (START)"
                                               : "ADVANCE OFFERED AFTER THE SEASON ENDS")
            << c.name;
        EXPECT_EQ(m.FooterHints()[5], c.available ? "START  ADVANCE" : "") << c.name;
        // The same press serves both kinds of case: with the dialog open it sets the flag and asks
        // to leave, without it neither happens.
        const PlayerDevelopmentOutcome out = m.Handle(Pressed(&FrameButtons::confirm));
        EXPECT_EQ(advance, c.available) << c.name << ": only the dialog's A sets the flag";
        EXPECT_EQ(out.leave, c.available) << c.name;
    }
}

// The season is already over here (10 of 10 played, three clubs), so the first A fails for want of
// the dialog and not for want of the offer. B has two meanings: it closes an open dialog first,
// and only a second B leaves the screen. Neither touches the flag.
TEST(PlayerDevelopmentModel, BackInTheDialogClosesItAndConfirmWithoutItDoesNothing) {
    Franchise f = SeasonAt(10, 10, 3);
    bool advance = false;
    PlayerDevelopmentModel m(f, &advance, nullptr, std::nullopt);
    EXPECT_FALSE(m.Handle(Pressed(&FrameButtons::confirm)).leave);
    EXPECT_FALSE(advance);
    m.Handle(Pressed(&FrameButtons::menu));
    ASSERT_TRUE(m.dialogOpen());
    const PlayerDevelopmentOutcome out = m.Handle(Pressed(&FrameButtons::back));
    EXPECT_FALSE(out.leave);
    EXPECT_FALSE(m.dialogOpen());
    EXPECT_FALSE(advance);
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::back)).leave) << "B without the dialog leaves";
    EXPECT_FALSE(advance);
}

// A player counts as a prospect when the user's club holds his rights and he is on a roster other
// than its main squad. Each key tests one side of that rule, so the five rights below leave just
// two rows.
TEST(PlayerDevelopmentModel, ProspectsAreTheHeldPlayersOutsideTheMainSquads) {
    Franchise f = testworld::World("anaheim");
    f.roster.mainSkaters.push_back(Aged(1, "Main", 24));
    f.roster.farmSkaters.push_back(Aged(2, "Farm", 20));
    f.clubRosters["barrie"].mainSkaters.push_back(Aged(3, "Junior", 19));
    f.clubRosters["barrie"].mainSkaters.push_back(Aged(4, "Theirs", 19));
    // Key 1 is held but already in the main squad, 2 is on the farm, 3 is at a junior club, and 9
    // is on no roster at all, so it must give no row.
    for (uint64_t key : {1, 2, 3, 9}) f.draftRights.push_back(DraftRight{key, "anaheim", 2029, 5, 1});
    // Plays beside key 3 at the same junior club but belongs to another holder, which shows that
    // the holder decides and not the club.
    f.draftRights.push_back(DraftRight{4, "boston", 2029, 6, 1});
    PlayerDevelopmentModel m(f, nullptr, nullptr, std::nullopt);
    // The first view lists the main squad only, so the farm player must not appear in it.
    ASSERT_EQ(m.rows().size(), 1u);
    EXPECT_EQ(m.rows()[0].name, "Main");
    m.Handle(Pressed(&FrameButtons::rb));
    ASSERT_EQ(m.view(), PlayerDevelopmentModel::kProspects);
    ASSERT_EQ(m.rows().size(), 2u);
    EXPECT_EQ(m.rows()[0].name, "Farm");
    EXPECT_EQ(m.rows()[0].club, "anaheim");
    EXPECT_EQ(m.rows()[1].name, "Junior");
    EXPECT_EQ(m.rows()[1].club, "barrie");
    EXPECT_EQ(m.rows()[1].league, "JR1");
    // From the prospects the first LB returns to the starting view and the second wraps round to
    // the last one, the retired players.
    m.Handle(Pressed(&FrameButtons::lb));
    m.Handle(Pressed(&FrameButtons::lb));
    EXPECT_EQ(m.view(), PlayerDevelopmentModel::kRetired);
    EXPECT_EQ(m.EmptyText(), "NO RETIREMENTS YET");
    EXPECT_FALSE(m.WatermarkClub().has_value());
}

// Three retired players cover the three forms of a line: a skater without archive totals, a goalie
// with them and a skater with them. Totals are matched by key, so the order of the archive does
// not matter.
TEST(PlayerDevelopmentModel, RetiredLinesWithAndWithoutArchiveTotals) {
    Franchise f = testworld::World("anaheim");
    RetiredPlayer forward;
    forward.key = 21;
    forward.name = "Old Forward";
    forward.seasons = 12;
    forward.overall = 71;
    forward.role = 1;
    forward.archetype = Archetype::Sniper;
    // The season index counts from zero, so 0 reads as "AFTER 1 SEASON" and the goalie's 3 as
    // "AFTER 4 SEASONS".
    forward.season = 0;
    RetiredPlayer goalie;
    goalie.key = 22;
    goalie.name = "Old Goalie";
    // The goalie flag alone gives the G and GOL of his line; his role and archetype are left unset
    // on purpose of the case.
    goalie.goalie = true;
    goalie.seasons = 15;
    goalie.overall = 68;
    goalie.season = 3;
    // Copied from the forward, so years, overall, archetype and season match his. Only role 3 in
    // place of 1 turns the F into a D.
    RetiredPlayer defender = forward;
    defender.key = 23;
    defender.name = "Old Defender";
    defender.role = 3;
    f.roster.retired = {forward, goalie, defender};

    // The archive has lines for keys 22 and 23 but none for 21, so the forward shows dashes where
    // the others show totals.
    CareerTable careers;
    CareerGoalieLine g;
    // Saves and shots against are not set for the first model, which checks that a goalie without
    // recorded shots gives 0% and not a division by zero.
    g.key = 22;
    g.gamesPlayed = 40;
    g.wins = 20;
    g.losses = 15;
    careers.goalies.push_back(g);
    CareerSkaterLine s;
    s.key = 23;
    s.gamesPlayed = 80;
    s.goals = 10;
    s.assists = 25;
    careers.skaters.push_back(s);
    PlayerDevelopmentModel m(f, nullptr, nullptr, careers);
    ASSERT_EQ(m.retiredLines().size(), 3u);
    EXPECT_EQ(m.retiredLines()[0], "Old Forward  F  SNP  YR 12  OVR 71  --  RETIRED AFTER 1 SEASON");
    EXPECT_EQ(m.retiredLines()[1], "Old Goalie  G  GOL  YR 15  OVR 68  GP 40  W 20  L 15  SV% 0%  RETIRED AFTER 4 SEASONS");
    // Points are not stored in the line set up above; they are the sum of 10 goals and 25 assists.
    EXPECT_EQ(m.retiredLines()[2], "Old Defender  D  SNP  YR 12  OVR 71  GP 80  G 10  A 25  PTS 35  RETIRED AFTER 1 SEASON");

    // 905 of 1000 is 90.5 percent, which falls exactly between two whole numbers and must round up
    // to 91.
    careers.goalies[0].saves = 905;
    careers.goalies[0].shotsAgainst = 1000;
    PlayerDevelopmentModel rounded(f, nullptr, nullptr, careers);
    EXPECT_NE(rounded.retiredLines()[1].find("SV% 91%"), std::string::npos);
    // Without any archive even the defender, who had totals a moment ago, falls back to the
    // dashes, and the rest of his line stays.
    PlayerDevelopmentModel closed(f, nullptr, nullptr, std::nullopt);
    EXPECT_NE(closed.retiredLines()[2].find("OVR 71  --  RETIRED"), std::string::npos)
        << "an archive that did not open gives dashes";
}

// The report turns the summed rating changes of the off-season into an average per rating. A
// skater's sum of 42 over fourteen ratings gives +3 and a goalie's -10 over five gives -2, so
// using the wrong divisor for either would show here.
TEST(PlayerDevelopmentModel, DevelopmentFromTheLastOffSeason) {
    EXPECT_EQ(PlayerDevelopmentModel::DevelopmentText(3), "+3");
    EXPECT_EQ(PlayerDevelopmentModel::DevelopmentText(-2), "-2");
    EXPECT_EQ(PlayerDevelopmentModel::DevelopmentText(0), "0");

    Franchise f = testworld::World("anaheim");
    f.roster.mainSkaters.push_back(Aged(1, "Grew", 21));
    f.roster.mainSkaters.push_back(Aged(2, "Same", 27));
    f.roster.mainGoalies.push_back(testworld::Goaltender(3));
    OffSeasonResult result;
    // Only keys 1 and 3 get an entry. Key 2 must still have a row, with a development of 0.
    result.developments.push_back(DevDelta{1, 0, 42, {}});
    result.developments.push_back(DevDelta{3, 3, -10, {}});
    PlayerDevelopmentModel m(f, nullptr, &result, std::nullopt);
    ASSERT_EQ(m.rows().size(), 3u);
    // Indexed by player key, so slot 0 is a filler that no row reads.
    const int32_t expected[] = {0, 3, 0, -2};  // by key: 42 over fourteen ratings, no entry, -10 over five
    for (const auto& row : m.rows()) EXPECT_EQ(row.development, expected[row.key]) << row.name;
    // With no off-season result every row shows 0 and there is no notice, which is how the report
    // looks before the first summer.
    PlayerDevelopmentModel none(f, nullptr, nullptr, std::nullopt);
    for (const auto& row : none.rows()) EXPECT_EQ(row.development, 0);
    EXPECT_EQ(none.NoticeText(), "");

    // One open skater place and two open goalie places cover the singular and the plural in the
    // same line.
    result.promoted = {"A. One", "B. Two"};
    result.openSkaterPlaces = 1;
    result.openGoaliePlaces = 2;
    // A new model is built after the result changed, so the check does not depend on whether an
    // earlier model would notice the change.
    PlayerDevelopmentModel notice(f, nullptr, &result, std::nullopt);
    EXPECT_EQ(notice.NoticeText(), "CALLED UP FROM THE FARM: A. One, B. Two   -   STILL SHORT: 1 SKATER, 2 GOALIES");
    EXPECT_TRUE(notice.NoticeShort());
}

// The name breaks ties and keeps its own direction. Were the whole comparison reversed for a
// descending sort, Cole would come before Abel.
TEST(PlayerDevelopmentModel, EqualAgesSortByNameInBothDirections) {
    Franchise f = testworld::World("anaheim");
    f.roster.mainSkaters = {Aged(1, "Cole", 25), Aged(2, "Abel", 25), Aged(3, "Bart", 30)};
    PlayerDevelopmentModel m(f, nullptr, nullptr, std::nullopt);
    // Five presses move the sort to the age column, which starts out ascending.
    for (int i = 0; i < 5; ++i) m.Handle(Pressed(&FrameButtons::right));
    ASSERT_EQ(m.sortColumn(), 5);
    ASSERT_TRUE(m.ascending());
    EXPECT_EQ(m.HeaderText(5), "AGE ^");
    EXPECT_EQ(m.rows()[0].name, "Abel");
    EXPECT_EQ(m.rows()[1].name, "Cole");
    EXPECT_EQ(m.rows()[2].name, "Bart");
    // X reverses the age order only: Bart, 30, moves to the front, and the two players of 25 keep
    // their order.
    m.Handle(Pressed(&FrameButtons::x));
    ASSERT_FALSE(m.ascending());
    EXPECT_EQ(m.rows()[0].name, "Bart");
    EXPECT_EQ(m.rows()[1].name, "Abel") << "the names stay low to high";
    EXPECT_EQ(m.rows()[2].name, "Cole");
}

// A prospect's card must describe the club he plays for, not the club that holds his rights. The
// facts are followed from the row under the cursor into the finished card.
TEST(PlayerDevelopmentModel, AProspectsCardCarriesHisInjuryAndTheLeagueHePlaysIn) {
    Franchise f = testworld::World("anaheim");
    f.clubRosters["barrie"].mainSkaters.push_back(Aged(3, "Junior", 19));
    // The first two values are the injury's name and the days left; both come back in the facts
    // below.
    f.clubRosters["barrie"].mainSkaters.back().injury = Injury{"Wrist", 12, false, 20};
    // Without the right he would not be listed among the prospects, and there would be no row to
    // open.
    f.draftRights.push_back(DraftRight{3, "anaheim", 2029, 5, 1});
    PlayerDevelopmentModel m(f, nullptr, nullptr, std::nullopt);
    m.Handle(Pressed(&FrameButtons::rb));
    ASSERT_EQ(m.view(), PlayerDevelopmentModel::kProspects);
    CardFacts facts;
    ASSERT_TRUE(m.CursorCardFacts(facts));
    EXPECT_EQ(facts.key, 3u);
    EXPECT_EQ(facts.clubId, "barrie");
    EXPECT_EQ(facts.league, LeagueForTeam("barrie"));
    // Guards the check before it: if both leagues were the same, taking the franchise's league by
    // mistake would go unnoticed.
    EXPECT_NE(facts.league, f.league);
    EXPECT_TRUE(facts.injured);
    EXPECT_EQ(facts.injuryDays, 12);
    EXPECT_EQ(facts.injuryName, "Wrist");
    CardSubject card;
    // The card is built from the facts, so the league and injury have to survive this second step
    // as well.
    BuildCardSubject(card, &f, facts, nullptr, nullptr);
    EXPECT_EQ(card.league, LeagueForTeam("barrie"));
    EXPECT_TRUE(card.injured);
    EXPECT_EQ(card.injuryName, "Wrist");

    m.Handle(Pressed(&FrameButtons::rb));
    EXPECT_FALSE(m.CursorCardFacts(facts)) << "the retired view opens no card";
}
