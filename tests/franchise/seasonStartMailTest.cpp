// The season-start mails: the user's ranked prospects and a college club's class.
#include <gtest/gtest.h>

#include "franchise/franchise.h"
#include "franchise/season/seasonStartMail.h"
#include "marketTestWorld.h"

using markettest::Aged;
using markettest::AgedGoalie;

namespace {

// Sets the fields these tests read in the mail text and leaves the others at their defaults.
DraftProspect Prospect(const char* club, const char* name, const char* position, int overall) {
    DraftProspect p;
    p.club = club;
    p.name = name;
    p.position = position;
    p.overall = overall;
    return p;
}

}  // namespace

TEST(SeasonStartMail, RankedProspectsOfTheUsersClubOnly) {
    Franchise f = testworld::World("barrie");
    f.league = "JUNIOR_TIER_1";
    // Best first, with players of several clubs mixed. The rank in a mail is the place in the list
    // passed in, counted from 1 over all clubs.
    const std::vector<DraftProspect> ranking = {Prospect("erie", "Top Pick", "C", 80),
                                                Prospect("barrie", "Ann Smith", "LD", 75),
                                                Prospect("barrie", "Bo McKay", "C", 70)};
    // With Ann Smith left out of the list, Bo McKay stands second and is shown as RANK 2; in the
    // full list below he is RANK 3. The text also changes between IS and ARE with the number of
    // players.
    std::vector<MailLine> mail = SeasonStartMail(f, {ranking[0], ranking[2]}, 2025);
    ASSERT_EQ(mail.size(), 1u);  // a junior club gets no class mail
    EXPECT_EQ(mail[0].text, "1 OF YOUR PLAYERS IS RANKED FOR THE 2025 ENTRY DRAFT");
    EXPECT_EQ(mail[0].items, std::vector<std::string>{"RANK 2   Bo McKay (C)   OVR 70"});
    EXPECT_EQ(mail[0].day, -1);
    EXPECT_EQ(mail[0].season, 2025);
    EXPECT_FALSE(mail[0].summary);

    mail = SeasonStartMail(f, ranking, 2025);
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].text, "2 OF YOUR PLAYERS ARE RANKED FOR THE 2025 ENTRY DRAFT");
    EXPECT_EQ(mail[0].items, (std::vector<std::string>{"RANK 2   Ann Smith (LD)   OVR 75",
                                                        "RANK 3   Bo McKay (C)   OVR 70"}));

    // No ranked player of the user's club means no mail at all, not one that counts zero. The same
    // goes for a franchise without a club.
    EXPECT_TRUE(SeasonStartMail(f, {ranking[0]}, 2025).empty());
    f.playerTeam.clear();
    EXPECT_TRUE(SeasonStartMail(f, ranking, 2025).empty());
}

TEST(SeasonStartMail, CollegeClassByYears) {
    Franchise f = testworld::World("coloradosprings");
    f.league = "COLLEGE_TIER_1";
    // The five players are spread over main squad, farm and scratches, skaters and goalies, so the
    // class has to be gathered from all of these lists.
    f.roster.mainSkaters = {Aged(1, 19, LineupRole::RightWing), Aged(2, 20, LineupRole::LeftDefence)};
    f.roster.farmSkaters = {Aged(3, 22)};
    f.roster.scratchedGoalies = {AgedGoalie(4, 21)};
    f.roster.mainGoalies = {AgedGoalie(5, 18)};
    f.roster.mainSkaters[0].player.name = "mixed Case";
    // 1: none (freshman); 2: two years; 3: four years (senior); 4: one; 5: -1 (freshman).
    f.collegeSeasons = {{2, 2}, {3, 4}, {4, 1}, {5, -1}};
    // The ranked prospect is matched by club alone: no roster player is called Aged 2, and the
    // mail still counts him.
    const std::vector<MailLine> mail = SeasonStartMail(f, {Prospect("coloradosprings", "Aged 2", "LD", 66)}, 2026);
    ASSERT_EQ(mail.size(), 2u);
    EXPECT_EQ(mail[0].text, "1 OF YOUR PLAYERS IS RANKED FOR THE 2026 ENTRY DRAFT");
    // Freshmen are the arrivals. Player 1 has no college entry and player 5 has -1, which makes
    // two; players 2, 3 and 4 have 2, 4 and 1 seasons behind them and make the three returning.
    EXPECT_EQ(mail[1].text, "2 ARRIVED   -   3 RETURNING   -   2026 CLASS");
    // Ordered by class, not by squad or name. One season gives a sophomore, two a junior, four a
    // senior. Among the freshmen the skater stands before the goalie, and the name keeps its own
    // capitals.
    EXPECT_EQ(mail[1].items, (std::vector<std::string>{
                                 "FRESHMAN   mixed Case (RW)", "FRESHMAN   Goalie 5 (G)", "SOPHOMORE   Goalie 4 (G)",
                                 "JUNIOR   Skater 2 (LD)", "SENIOR   Skater 3 (C)"}));
    EXPECT_EQ(mail[1].day, -1);
    EXPECT_EQ(mail[1].season, 2026);
}

TEST(SeasonStartMail, OnlyFreshmenAndNoRankedPlayer) {
    Franchise f = testworld::World("coloradosprings");
    f.league = "COLLEGE_TIER_1";
    f.roster.mainSkaters = {Aged(1, 18)};
    const std::vector<MailLine> mail = SeasonStartMail(f, {}, 2027);
    // Without a ranked player the class mail is the first and only one. Its count of returning
    // players is printed even when it is 0.
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].text, "1 ARRIVED   -   0 RETURNING   -   2027 CLASS");
    EXPECT_EQ(mail[0].items, std::vector<std::string>{"FRESHMAN   Skater 1 (C)"});
    // With an empty roster there is no class to report either, so no mail is left.
    f.roster.mainSkaters.clear();
    EXPECT_TRUE(SeasonStartMail(f, {}, 2027).empty());
}
