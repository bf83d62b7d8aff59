// The draft history without a window: the years and the one shown, the
// picks' order and pick in round, where each drafted player is now (the
// last club visited) and hurt, the page step and cursor, the card's
// subject, and a franchise without drafts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/defaultTeams.h"
#include "league/teamRepository.h"
#include "screens/player/cardRecordsModel.h"
#include "screens/reports/draftHistoryModel.h"
#include "support/tempBase.h"

namespace {

// Each pick is a centre who came out of JUNIOR_TIER_1 and from kingston, so a test can follow
// detail2 into the league he came from and formerClub into the logo used when club is empty.
DraftRecord Pick(int32_t year, int32_t round, int32_t overall, uint64_t key, const std::string& name,
                 const std::string& club = "boston") {
    DraftRecord r;
    r.year = year;
    r.round = round;
    r.pickNumber = overall;
    r.club = club;
    r.playerKey = key;
    r.name = name;
    r.detail = "C";
    r.detail2 = "JUNIOR_TIER_1";
    r.formerClub = "kingston";
    return r;
}

// Fills only key and name. Tests repeat those of a draft pick here, so that the drafted player is
// found on a roster; the rest keeps its defaults unless the test sets it.
FranchisePlayer Skater(uint64_t key, const std::string& name) {
    FranchisePlayer p;
    p.player.key = key;
    p.player.name = name;
    return p;
}

// Counts the clubs in the team table itself, so the expectations below still hold when a league
// gains or loses a club.
int ClubsOf(const std::string& league) {
    const auto& teams = DefaultTeams();
    return static_cast<int>(std::count_if(teams.begin(), teams.end(), [&](const TeamInfo& t) { return t.League == league; }));
}

class DraftHistoryModelTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        franchise_.league = "TOP_LEAGUE";
        franchise_.playerTeam = "boston";
        franchise_.runId = 5;
    }
    // Builds the years before the rows, because the rows are those of the year on show. The
    // franchise has to be filled before this is called: picks or rosters added later are not in
    // the rows returned.
    DraftHistoryModel Built(bool pushed = true) {
        DraftHistoryModel m(franchise_, pushed);
        m.BuildYears();
        m.BuildRows();
        return m;
    }
    // The card the screen opens for the cursor row.
    CardSubject Card(const DraftHistoryModel& m) const {
        // EXPECT and not ASSERT, since a fatal assertion can only return from a void function. If
        // no facts come back, the card is still resolved, from empty facts.
        CardFacts facts;
        EXPECT_TRUE(m.CardFactsForCursor(facts));
        return ResolveCardSubject(GameCardRecords(&franchise_), facts);
    }
    Franchise franchise_;
};

}  // namespace

TEST_F(DraftHistoryModelTest, TheLatestDraftIsShownAsTheYearAfterItsSeasonAndLbWraps) {
    // Picks 2 and 1 of 2026 are recorded in reverse, so the first row shows whether the model
    // sorts them by overall number.
    franchise_.draftPicks = {Pick(2025, 1, 1, 10, "Ann Berg"), Pick(2026, 1, 2, 11, "Bo Dahl"),
                             Pick(2026, 1, 1, 12, "Cy Ek")};
    DraftHistoryModel m = Built();
    EXPECT_EQ(m.years(), (std::vector<int32_t>{2025, 2026}));
    EXPECT_EQ(m.Subtitle(), "< 2027 DRAFT >   2 PICKS");
    EXPECT_EQ(m.rows()[0].playerName, "Cy Ek");  // by overall pick
    // From 2026 back to 2025, which is titled 2027 - 1 = 2026. The next press is at the first year
    // and wraps to the last one.
    m.Handle(FrameButtons{.lb = true}, 1080);
    EXPECT_EQ(m.Subtitle(), "< 2026 DRAFT >   1 PICKS");
    m.Handle(FrameButtons{.lb = true}, 1080);
    EXPECT_EQ(m.Subtitle(), "< 2027 DRAFT >   2 PICKS");
    // LB and RB together leave the year alone. With two years either one by itself would move
    // index 1 to 0, so a 1 here shows that neither won.
    m.Handle(FrameButtons{.lb = true, .rb = true}, 1080);
    EXPECT_EQ(m.yearIndex(), 1);
}

TEST_F(DraftHistoryModelTest, PickInRoundCountsTheDraftLeaguesClubs) {
    // Two full rounds of 32 come before round 3, so overall pick 70 is 70 - 2 * 32 = 6. With a
    // round or a club count of 0 there is nothing to subtract and the overall number comes back as
    // it is.
    EXPECT_EQ(DraftHistoryModel::PickInRound(70, 3, 32), 6);
    EXPECT_EQ(DraftHistoryModel::PickInRound(70, 0, 32), 70);
    EXPECT_EQ(DraftHistoryModel::PickInRound(70, 3, 0), 70);
    // 89999 * 90000 is about 8.1 billion, far beyond 32 bits, and is taken from the lowest value
    // there is. The result must stay at INT32_MIN and not wrap round to some positive pick.
    EXPECT_EQ(DraftHistoryModel::PickInRound(INT32_MIN, 90000, 90000), INT32_MIN);  // held at the range
    EXPECT_EQ(Built().DraftClubs(), ClubsOf("TOP_LEAGUE"));
    // A WOMEN_EURO franchise drafts in WOMEN_TOP_LEAGUE, so the clubs of that league are counted
    // and not those of its own.
    franchise_.league = "WOMEN_EURO";
    EXPECT_EQ(Built().DraftClubs(), ClubsOf("WOMEN_TOP_LEAGUE"));
    const int clubs = ClubsOf("WOMEN_TOP_LEAGUE");
    // One full round and three more picks: (clubs + 3) - 1 * clubs = 3, whatever the size of the
    // league.
    franchise_.draftPicks = {Pick(2030, 2, clubs + 3, 10, "Ann Berg", "")};
    EXPECT_EQ(Built().rows()[0].pickInRound, 3);
}

TEST_F(DraftHistoryModelTest, EqualPickNumbersKeepTheirRecordedOrder) {
    // Three picks share number 4, and their names are out of alphabetical order. Max, with number
    // 3, moves to the front, while Zed, Amy and Kim must stay as recorded, so the sort has to be
    // stable.
    franchise_.draftPicks = {Pick(2030, 1, 4, 10, "Zed"), Pick(2030, 1, 4, 11, "Amy"), Pick(2030, 1, 3, 12, "Max"),
                             Pick(2030, 1, 4, 13, "Kim")};
    const DraftHistoryModel m = Built();
    std::vector<std::string> names;
    for (const DraftHistoryRow& r : m.rows()) names.push_back(r.playerName);
    EXPECT_EQ(names, (std::vector<std::string>{"Max", "Zed", "Amy", "Kim"}));
}

TEST_F(DraftHistoryModelTest, WhereHeIsNowIsTheLastClubVisitedAndAnInjuryComesWithIt) {
    franchise_.draftPicks = {Pick(2030, 1, 1, 10, "Ann Berg"), Pick(2030, 1, 2, 11, "Bo Dahl")};
    // Ann stands on three rosters: the franchise's own, anaheim's farm and toronto's main team.
    // Only the toronto copy is hurt, so the injury fields also show that club and injury are read
    // from the same copy.
    franchise_.roster.mainSkaters.push_back(Skater(10, "Ann Berg"));
    FranchisePlayer hurt = Skater(10, "Ann Berg");
    hurt.injury = {"Broken wrist", 12, false, 20};
    franchise_.clubRosters["anaheim"].farmSkaters.push_back(Skater(10, "Ann Berg"));
    franchise_.clubRosters["toronto"].mainSkaters.push_back(hurt);
    const DraftHistoryModel m = Built();
    const DraftHistoryRow& ann = m.rows()[0];
    EXPECT_EQ(ann.nowClub, "toronto");
    EXPECT_EQ(ann.nowAbbr, ClubAbbrFor("toronto"));
    EXPECT_EQ(ann.nowLeague, "TOP_LEAGUE");
    EXPECT_EQ(ann.nowLeagueLabel, "TOP");
    EXPECT_EQ(ann.fromLeague, "JUNIOR_TIER_1");
    EXPECT_EQ(ann.fromLeagueLabel, "JR1");
    EXPECT_TRUE(ann.injured);
    EXPECT_EQ(ann.injuryDays, 12);
    EXPECT_EQ(ann.injuryName, "Broken wrist");
    // Nowhere: dashes and no now club.
    const DraftHistoryRow& bo = m.rows()[1];
    EXPECT_EQ(bo.nowAbbr, "--");
    EXPECT_EQ(bo.nowLeagueLabel, "--");
    EXPECT_TRUE(bo.nowClub.empty());
    EXPECT_TRUE(bo.fromLeague.empty());
    // Bo is on no roster, so his fromLeague stays empty, yet the table cell still names the league
    // he was drafted from.
    EXPECT_EQ(DraftHistoryModel::Cells(bo)[6], "JR1");
}

TEST_F(DraftHistoryModelTest, PageStepsStopAtTheEndsAndUpWraps) {
    // Forty picks are more than one page at this height: 1080 - 154 - 34 - 120 = 772, and 772 / 26
    // gives 29 rows.
    for (int i = 1; i <= 40; ++i) franchise_.draftPicks.push_back(Pick(2030, 1, i, 100 + i, std::to_string(i) + "P"));
    DraftHistoryModel m = Built();
    const int page = DraftHistoryModel::PageStep(1080);
    EXPECT_EQ(page, (1080 - 1080 / 7 - 34 - 120) / 26);
    // At height 0 the same sum is negative. The step is held at 1, or the page keys would stand
    // still or move the wrong way.
    EXPECT_EQ(DraftHistoryModel::PageStep(0), 1);
    m.Handle(FrameButtons{.up = true}, 1080);
    EXPECT_EQ(m.cursor(), 39);  // up from the first row: the last
    // Paging stops at the last row, unlike up and down, which wrap.
    m.Handle(FrameButtons{.right = true}, 1080);
    EXPECT_EQ(m.cursor(), 39);
    m.Handle(FrameButtons{.left = true}, 1080);
    EXPECT_EQ(m.cursor(), 39 - page);
    m.Handle(FrameButtons{.left = true, .right = true}, 1080);  // both: down
    EXPECT_EQ(m.cursor(), 39);
    // From 39 the cursor goes to 10, then to 0, and the third press must leave it at 0.
    for (int i = 0; i < 3; ++i) m.Handle(FrameButtons{.left = true}, 1080);
    EXPECT_EQ(m.cursor(), 0);
}

TEST_F(DraftHistoryModelTest, TheCardCarriesThePlayerWhereHePlaysHisDraftAndHisLetter) {
    // Drafted by chicago but playing for denver, so each club field on the card shows which of the
    // two it was taken from.
    franchise_.draftPicks = {Pick(2026, 2, 40, 10, "Ann Berg", "chicago")};
    FranchisePlayer ann = Skater(10, "Ann Berg");
    ann.player.role = LineupRole::RightWing;  // drafted a centre, a wing now
    franchise_.clubRosters["denver"].mainSkaters.push_back(ann);
    franchise_.clubRosters["denver"].leadership.alternates[2] = 10;
    DraftHistoryModel m = Built();
    // With Y and B in the same frame the card wins and the screen stays open.
    const DraftHistoryOutcome out = m.Handle(FrameButtons{.back = true, .y = true}, 1080);
    EXPECT_TRUE(out.openCard);
    EXPECT_FALSE(out.leave);
    const CardSubject subject = Card(m);
    EXPECT_EQ(subject.key, 10u);
    EXPECT_EQ(subject.name, "Ann Berg");
    EXPECT_EQ(subject.position, "RW") << "his own position, as every card shows it";
    EXPECT_EQ(subject.clubName, ClubNameFor("denver")) << "the club's name, as every card shows it";
    EXPECT_EQ(subject.clubId, "denver");
    EXPECT_EQ(subject.league, "TOP_LEAGUE");
    EXPECT_EQ(subject.runId, 5);
    EXPECT_EQ(subject.draftOverall, 40);
    EXPECT_EQ(subject.draftRound, 2);
    EXPECT_EQ(subject.draftYear, 2027);
    EXPECT_EQ(subject.draftedByName, ClubNameFor("chicago"));
    EXPECT_EQ(subject.draftedFromLeague, "JUNIOR_TIER_1");
    EXPECT_EQ(subject.draftLeagueName, "TOP LEAGUE");
    EXPECT_EQ(subject.captaincy, "ALTERNATE CAPTAIN");
    // The logo follows the club that drafted him, not the one he plays for now.
    EXPECT_EQ(m.CursorClubId(), "chicago");
}

TEST_F(DraftHistoryModelTest, TheCardHasTheLivingPlayersBiography) {
    franchise_.draftPicks = {Pick(2026, 1, 3, 11, "Bo Lind", "chicago")};
    FranchisePlayer bo = Skater(11, "Bo Lind");
    bo.player.age = 21;
    bo.player.height = 74;
    bo.player.weight = 198;
    bo.player.hand = 'L';
    bo.player.nationality = Nationality::SWE;
    franchise_.clubRosters["denver"].mainSkaters.push_back(bo);
    // The model is a temporary that lives until Card returns. That is enough, because the subject
    // comes back by value.
    const CardSubject subject = Card(Built());
    EXPECT_TRUE(subject.bioKnown);
    EXPECT_EQ(subject.age, 21);
    EXPECT_EQ(subject.heightInches, 74);
    EXPECT_EQ(subject.weightLbs, 198);
    EXPECT_EQ(subject.shoots, 'L');
    EXPECT_EQ(subject.nationality, "SWE");
    EXPECT_EQ(subject.draftOverall, 3);
    EXPECT_EQ(subject.clubName, ClubNameFor("denver"));
}

TEST_F(DraftHistoryModelTest, AWomensFranchiseNamesItsDraftLeague) {
    franchise_.league = "WOMEN_TOP_LEAGUE";
    franchise_.draftPicks = {Pick(2026, 1, 3, 10, "Ann Berg", "")};
    DraftHistoryModel m = Built();
    const CardSubject subject = Card(m);
    EXPECT_EQ(subject.draftLeagueName, "WOMEN TOP LEAGUE");
    EXPECT_TRUE(subject.clubName.empty()) << "on no roster: no club now";
    EXPECT_EQ(subject.league, "WOMEN_TOP_LEAGUE");  // no club now: the franchise's league
    EXPECT_EQ(subject.gender, 'W');
    EXPECT_EQ(m.CursorClubId(), "kingston");  // no drafting club: the logo of the club he came from
}

TEST_F(DraftHistoryModelTest, WithoutDraftsThereAreNoYearsAndOnlyBack) {
    DraftHistoryModel m = Built(false);
    EXPECT_TRUE(m.years().empty());
    EXPECT_TRUE(m.rows().empty());
    EXPECT_EQ(m.Hints(), (std::vector<std::string>{"B  BACK"}));
    // Down, Y and LB have no row or year to act on and must do no harm. Y opens no card here, so B
    // in the same frame does leave.
    const DraftHistoryOutcome out = m.Handle(FrameButtons{.down = true, .back = true, .y = true, .lb = true}, 1080);
    EXPECT_FALSE(out.openCard);
    EXPECT_TRUE(out.leave);
    EXPECT_FALSE(m.pushed());
    CardFacts facts;
    EXPECT_FALSE(m.CardFactsForCursor(facts));
}

TEST_F(DraftHistoryModelTest, ClubNameIsTheBuiltInTablesAndEmptyForAnUnknownClub) {
    EXPECT_EQ(DraftHistoryModel::ClubName(""), "");
    // An unknown id gives an empty name instead of the id itself, so no raw id can reach the
    // screen through this function.
    EXPECT_EQ(DraftHistoryModel::ClubName("no-such-club"), "");
    const TeamInfo& first = DefaultTeams().front();
    EXPECT_EQ(DraftHistoryModel::ClubName(first.TeamID), first.Name);
}
