// The alumni screen without a window: the NOW texts, the count line, the
// cursor's wrap, and the card of a former player who plays on where he was
// found or who is known by his record alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/leagueRules.h"
#include "league/teamRepository.h"
#include "screens/player/cardRecordsModel.h"
#include "screens/reports/alumniModel.h"
#include "support/tempBase.h"

namespace {

// The position is the same for each record, so a card that shows RD for a player found on a roster
// has taken it from the alumni record: the Skater helper sets none.
AlumniRecord Left(int32_t season, uint64_t key, const std::string& name, AlumniReason reason) {
    AlumniRecord r;
    r.season = season;
    r.key = key;
    r.name = name;
    r.position = "RD";
    r.reason = reason;
    return r;
}

// Key and name are what a former player is matched by, so nothing else is filled in.
FranchisePlayer Skater(uint64_t key, const std::string& name) {
    FranchisePlayer p;
    p.player.key = key;
    p.player.name = name;
    return p;
}

using AlumniModelTest = testsupport::TempBase;

}  // namespace

TEST_F(AlumniModelTest, NowTextsNameTheClubAndLeagueOrWhatHeIsNow) {
    EXPECT_EQ(AlumniModel::NowText({AlumniNow::OnClub, "boston"}), ClubAbbrFor("boston") + " TOP");
    EXPECT_EQ(AlumniModel::NowText({AlumniNow::FreeAgent, ""}), "FREE AGENT");
    EXPECT_EQ(AlumniModel::NowText({AlumniNow::Retired, ""}), "RETIRED");
    EXPECT_EQ(AlumniModel::NowText({AlumniNow::NotFound, ""}), "-");
    // An unknown code ends in the same dash as NotFound, even when a club comes with it.
    EXPECT_EQ(AlumniModel::NowText({17, "boston"}), "-");
    // A club whose league has no short label.
    ASSERT_EQ(LeagueForTeam("no-such-club"), "");
    // The club's id stands in for the missing abbreviation, and a question mark for the league's
    // label.
    EXPECT_EQ(AlumniModel::NowText({AlumniNow::OnClub, "no-such-club"}), "no-such-club ?");
}

TEST_F(AlumniModelTest, TheSummaryCountsTheRecordsAndTheGraduates) {
    Franchise f;
    f.playerTeam = "boston";
    // The first five of twelve records are graduates; the other exits are the remainder, 12 - 5 =
    // 7.
    for (int i = 0; i < 12; ++i)
        f.alumni.push_back(Left(2030, static_cast<uint64_t>(i + 1), std::to_string(i) + "P",
                                i < 5 ? AlumniReason::Graduated : AlumniReason::SignedAway));
    AlumniModel m(f);
    m.BuildRows();
    m.BuildSummary();
    EXPECT_EQ(m.summary(), "12 ALUMNI   -   5 GRADUATED   -   7 OTHER EXITS");
    EXPECT_EQ(m.rows().size(), 12u);
    Franchise none;
    AlumniModel empty(none);
    empty.BuildRows();
    empty.BuildSummary();
    EXPECT_EQ(empty.summary(), "0 ALUMNI   -   0 GRADUATED   -   0 OTHER EXITS");
    // With no rows there is nothing to move to or open, so the cursor must stay at 0 instead of
    // wrapping to -1 or pointing past the list.
    EXPECT_FALSE(empty.Handle(FrameButtons{.down = true, .y = true}).openCard);
    EXPECT_EQ(empty.cursor(), 0);
}

TEST_F(AlumniModelTest, UpFromTheFirstRowSelectsTheLastAndOneRowStaysPut) {
    Franchise f;
    f.alumni = {Left(2030, 1, "A", AlumniReason::Traded), Left(2030, 2, "B", AlumniReason::Traded)};
    AlumniModel m(f);
    m.BuildRows();
    m.Handle(FrameButtons{.up = true});
    EXPECT_EQ(m.cursor(), 1);
    // Up and down in the same frame leave the cursor where it was.
    m.Handle(FrameButtons{.up = true, .down = true});
    EXPECT_EQ(m.cursor(), 1);
    // The next model is built over a list of one, where a step down wraps onto the same row.
    f.alumni.pop_back();
    AlumniModel one(f);
    one.BuildRows();
    one.Handle(FrameButtons{.down = true});
    EXPECT_EQ(one.cursor(), 0);
}

TEST_F(AlumniModelTest, ALivingFormerPlayerGetsTheFactsOfWhereHePlays) {
    Franchise f;
    f.runId = 8;
    f.playerTeam = "boston";
    f.alumni = {Left(2030, 4, "Ann Berg", AlumniReason::Traded)};
    // The same key and name on another club's roster is what makes the record a living player, and
    // the card then takes his club from there.
    f.clubRosters["denver"].mainSkaters.push_back(Skater(4, "Ann Berg"));
    AlumniModel m(f);
    m.BuildRows();
    EXPECT_EQ(m.rows()[0].nowClub, "denver");
    CardFacts facts;
    ASSERT_TRUE(m.CardForCursor(facts));
    EXPECT_EQ(facts.key, 4u);
    EXPECT_EQ(facts.name, "Ann Berg");
    EXPECT_EQ(facts.position, "RD");
    EXPECT_EQ(facts.clubId, "denver");
    EXPECT_EQ(facts.runId, 8);
}

TEST_F(AlumniModelTest, AFormerPlayerWhoseKeyPlaysOnUnderAnotherNameIsNotLookedUpByIt) {
    Franchise f;
    f.runId = 8;
    f.league = "WOMEN_TOP_LEAGUE";
    f.alumni = {Left(2030, 4, "Ann Berg", AlumniReason::Traded)};
    // His key plays on under another name: not him.
    FranchisePlayer other = Skater(4, "Anna Berg");
    // The number marks the wrong player: were he looked up by key 4 alone, the card would show 12.
    other.player.jersey = 12;
    f.clubRosters["denver"].mainSkaters.push_back(other);
    AlumniModel m(f);
    m.BuildRows();
    EXPECT_EQ(m.rows()[0].nowText, "-");
    CardFacts facts;
    ASSERT_TRUE(m.CardForCursor(facts));
    // The key is cleared because it now belongs to someone else. Passed on, it would let
    // ResolveCardSubject find Anna Berg; name and position still come from the record.
    EXPECT_EQ(facts.key, 0u);
    EXPECT_EQ(facts.name, "Ann Berg");
    EXPECT_EQ(facts.position, "RD");
    EXPECT_EQ(facts.runId, 8);
    EXPECT_TRUE(facts.clubId.empty());
    const CardSubject card = ResolveCardSubject(GameCardRecords(&f), facts);
    EXPECT_FALSE(card.bioKnown);
    EXPECT_EQ(card.number, 0) << "nothing of the other player";
    EXPECT_TRUE(card.clubId.empty());
    // The record says nothing of this, so it follows from the franchise's women's league.
    EXPECT_EQ(card.gender, 'W');
    // Y opens the card; back in the same frame does nothing more.
    const AlumniOutcome out = m.Handle(FrameButtons{.back = true, .y = true});
    EXPECT_TRUE(out.openCard);
    EXPECT_FALSE(out.leave);
}

TEST_F(AlumniModelTest, YOnAnEmptyListOpensNothingAndBackStillPops) {
    Franchise f;
    AlumniModel m(f);
    m.BuildRows();
    // These are the same buttons as in the test before. There the card took precedence over
    // leaving; without a row to open, back takes effect.
    const AlumniOutcome out = m.Handle(FrameButtons{.back = true, .y = true});
    EXPECT_FALSE(out.openCard);
    EXPECT_TRUE(out.leave);
}

TEST_F(AlumniModelTest, VisibleRowsLeaveRoomForTheFooter) {
    // That is 1080 - 218 - 122 = 740 pixels, which at 26 a row gives 28 whole rows with 12 pixels
    // to spare.
    EXPECT_EQ(AlumniModel::VisibleRows(1080), (1080 - (154 + 34 + 30) - 122) / 26);
}
