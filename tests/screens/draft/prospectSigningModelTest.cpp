// The prospect signing screen's model: its rows, marks, the signing of the
// marked rows with the refused ones classed, and the texts of both phases.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/development/prospectAcceptance.h"
#include "franchise/franchiseTestWorld.h"
#include "screens/draft/prospectSigningModel.h"

namespace {

using testworld::Skater;
// The summer of the signing. The draft rights below are dated one year earlier.
constexpr int32_t kYear = 2030;

// Each line starts with the parent club, followed by its affiliates. The user's anaheim owns
// sandiego, while abbotsford belongs to boston and so counts as another organisation.
AffiliationMap Map() { return ParseAffiliations("boston,abbotsford,glensfalls\nanaheim,sandiego\n"); }

// Role, rating and age repeat what OfferFor writes into the offer, so the player and his offer
// describe the same person.
FranchisePlayer Prospect(uint64_t key) {
    FranchisePlayer p = Skater(key, LineupRole::Center, 60);
    p.player.age = 20;
    return p;
}

// An offer with room in the main squad, which is the plain case; tests change single fields to
// reach the others. The destination is the user's own affiliate from Map.
ProspectOffer OfferFor(uint64_t key, const std::string& from) {
    ProspectOffer o;
    o.key = key;
    o.name = "Skater " + std::to_string(key);
    o.position = "C";
    o.age = 20;
    o.overall = 60;
    o.holder = "anaheim";
    o.currentClub = from;
    o.currentLeague = "JUNIOR_TIER_1";
    o.destinationClub = "sandiego";
    o.destinationLeague = "FARM_LEAGUE_TIER_1";
    o.roomInMain = true;
    o.yearsLeft = 3;
    return o;
}

// The user at anaheim with prospects at barrie, each offered a place at sandiego.
Franchise WithOffers(int count) {
    Franchise f = testworld::World("anaheim");
    // Indexing creates an empty roster for each club, so the destination exists before anyone is
    // signed to it.
    for (const char* club : {"boston", "abbotsford", "glensfalls", "barrie", "sandiego"}) f.clubRosters[club];
    for (int i = 0; i < count; ++i) {
        // Keys run from 7, so two offers are 7 and 8. The tests use these numbers directly.
        const uint64_t key = 7 + static_cast<uint64_t>(i);
        // A prospect needs all three records under one key: a place on a roster, the rights held
        // by the user, and the offer. Signing looks at the first two again, so an offer alone
        // would be refused.
        f.clubRosters["barrie"].mainSkaters.push_back(Prospect(key));
        f.draftRights.push_back(DraftRight{key, "anaheim", kYear - 1, 12, 1});
        f.prospectOffers.push_back(OfferFor(key, "barrie"));
    }
    return f;
}

// The model works on the caller's franchise and changes it when it signs, so the franchise must
// outlive it. Rows are built here once; tests that alter offers do so before this call.
ProspectSigningModel Built(Franchise& f) {
    ProspectSigningModel m(f, Map(), kYear, 3);
    m.BuildRows();
    return m;
}

}  // namespace

// Zero and negative counts both read as the last offer, so a count that has run below zero cannot
// print a negative number of summers. One summer has its own wording, and from there the number is
// printed.
TEST(ProspectSigningModel, PassLinesBySummersLeft) {
    const std::string last = "PASS: THIS IS THE LAST OFFER - THEIR RIGHTS LAPSE AND THEY BECOME A FREE AGENT.";
    EXPECT_EQ(ui::ProspectPassLine(-1), last);
    EXPECT_EQ(ui::ProspectPassLine(0), last);
    EXPECT_EQ(ui::ProspectPassLine(1), "PASS: THEY STAY PUT AND YOU KEEP THEIR RIGHTS - OFFERED ONE MORE SUMMER.");
    EXPECT_EQ(ui::ProspectPassLine(3), "PASS: THEY STAY PUT AND YOU KEEP THEIR RIGHTS - OFFERED 3 MORE SUMMERS.");
}

// The three offers step through the effects: room in the main squad makes the prospect active, no
// room there makes him a scratch, and no room at all means he displaces someone. The last offer
// sets both conditions, so the full roster must take precedence.
TEST(ProspectSigningModel, RowsCarryTheOfferLabelsAndEffect) {
    Franchise f = WithOffers(3);
    f.prospectOffers[1].roomInMain = false;
    f.prospectOffers[2].roomInMain = false;
    f.prospectOffers[2].noRoom = true;
    // Without a current club the row is labelled as a free agent.
    f.prospectOffers[2].currentClub.clear();
    ProspectSigningModel m = Built(f);
    ASSERT_EQ(m.rows().size(), 3u);
    EXPECT_EQ(m.rows()[0].effect, ProspectSigningModel::kActive);
    EXPECT_EQ(m.rows()[1].effect, ProspectSigningModel::kScratched);
    EXPECT_EQ(m.rows()[2].effect, ProspectSigningModel::kDisplaces);
    EXPECT_EQ(m.rows()[2].fromLabel, "FREE AGENT");
    // Rows start out as passed, so any row that is never marked already has its final result.
    EXPECT_EQ(m.rows()[0].result, ProspectSigningModel::kPassed);
    EXPECT_EQ(m.PassConsequence(m.rows()[0]), ui::ProspectPassLine(3));
    EXPECT_EQ(m.SummaryText(), "3 PROSPECTS READY FOR FARM LEAGUE TIER 1   -   0 MARKED TO SIGN");

    Franchise one = WithOffers(1);
    EXPECT_EQ(Built(one).SummaryText(), "1 PROSPECT READY FOR FARM LEAGUE TIER 1   -   0 MARKED TO SIGN");
}

// Classes an offer that could not be signed by where the prospect is now, not by what the offer
// says. Every case uses the same offer from barrie and changes only his actual club.
TEST(ProspectSigningModel, RefusedOffersAreClassedByWhereTheProspectStands) {
    struct Case {
        const char* name;
        const char* club;  // "" nowhere
        int32_t expected;
    };
    const Case cases[] = {
        {"no room at a junior club", "barrie", ProspectSigningModel::kNoRoom},
        {"already on the organisation's farm club", "sandiego", ProspectSigningModel::kAlready},
        {"gone to another organisation", "abbotsford", ProspectSigningModel::kGone},
        {"gone nowhere", "", ProspectSigningModel::kGone},
    };
    for (const Case& c : cases) {
        // Starts without offers so that the test itself can place prospect 7 at the club of the
        // case.
        Franchise f = WithOffers(0);
        f.clubRosters["sandiego"];
        if (*c.club != '\0') f.clubRosters[c.club].mainSkaters.push_back(Prospect(7));
        // The rights stay with the user in every case of the table, which leaves the club as the
        // only difference.
        f.draftRights.push_back(DraftRight{7, "anaheim", kYear - 1, 12, 1});
        const ProspectSigningModel m = Built(f);
        EXPECT_EQ(m.ClassifyFailure(OfferFor(7, "barrie")), c.expected) << c.name;
    }
    Franchise f = WithOffers(1);
    // He still plays at barrie, which gave kNoRoom above. Once another club holds the rights, that
    // outweighs where he plays.
    f.draftRights[0].holder = "boston";
    EXPECT_EQ(Built(f).ClassifyFailure(OfferFor(7, "barrie")), ProspectSigningModel::kGone) << "the rights moved";
}

// An empty list still passes through both phases: the first B shows the results with zero counts
// and the next key leaves.
TEST(ProspectSigningModel, NoOffersShowsZeroCountsThenLeaves) {
    Franchise f = WithOffers(0);
    ProspectSigningModel m = Built(f);
    EXPECT_FALSE(m.Handle({.confirm = true}).pop);
    EXPECT_FALSE(m.Handle({.y = true}).openCard);
    // Applying with nothing signed moves to the results without leaving and without the cash
    // sound.
    const ProspectSigningOutcome applied = m.Handle({.back = true});
    EXPECT_FALSE(applied.pop);
    EXPECT_FALSE(applied.cashSound);
    ASSERT_TRUE(m.applied());
    EXPECT_EQ(m.TitleText(), "SIGNINGS");
    EXPECT_EQ(m.SummaryText(), "0 SIGNED   -   0 ALREADY IN YOUR SYSTEM   -   0 COULD NOT BE SIGNED");
    EXPECT_TRUE(m.Handle({.confirm = true}).pop);
    EXPECT_TRUE(m.Handle({.back = true}).pop);
}

// Passing costs the prospects nothing: they keep their club and the user keeps the rights. Only
// the offers go, so the same list cannot be answered twice.
TEST(ProspectSigningModel, NothingMarkedPassesEveryRowAndEmptiesTheList) {
    Franchise f = WithOffers(2);
    ProspectSigningModel m = Built(f);
    const ProspectSigningOutcome out = m.Handle({.back = true});
    EXPECT_FALSE(out.cashSound);
    for (const auto& row : m.rows()) EXPECT_EQ(row.result, ProspectSigningModel::kPassed);
    EXPECT_TRUE(f.prospectOffers.empty());
    EXPECT_EQ(f.clubRosters["barrie"].mainSkaters.size(), 2u) << "passed prospects stay put";
    EXPECT_EQ(f.draftRights.size(), 2u);
}

// Follows the marks through every key and then signs. Two keys in one frame have a fixed winner:
// START beats X, so nothing is marked, and Y beats B, so opening a card cannot also apply the
// signings.
TEST(ProspectSigningModel, MarksByKeysAndTheSigningOfTheMarked) {
    Franchise f = WithOffers(2);
    ProspectSigningModel m = Built(f);
    m.Handle({.menu = true, .x = true});
    EXPECT_EQ(m.MarkedCount(), 0) << "X with START in one frame marks none";
    m.Handle({.x = true});
    EXPECT_EQ(m.MarkedCount(), 2);
    m.Handle({.menu = true});
    EXPECT_EQ(m.MarkedCount(), 0);
    // A toggles the row under the cursor, which is still the first, prospect 7.
    m.Handle({.confirm = true});
    EXPECT_TRUE(m.rows()[0].marked);
    const ProspectSigningOutcome card = m.Handle({.back = true, .y = true});
    EXPECT_TRUE(card.openCard);
    EXPECT_FALSE(m.applied()) << "Y with B opens the card only";

    // B alone applies the marks. Only the marked prospect moves to sandiego, the other stays at
    // barrie, and the offer list is emptied for both.
    const ProspectSigningOutcome out = m.Handle({.back = true});
    EXPECT_TRUE(out.cashSound);
    EXPECT_EQ(m.rows()[0].result, ProspectSigningModel::kSigned);
    EXPECT_EQ(m.rows()[1].result, ProspectSigningModel::kPassed);
    EXPECT_EQ(m.signedCount(), 1);
    EXPECT_EQ(LocateProspect(f, 7).club, "sandiego");
    EXPECT_EQ(LocateProspect(f, 8).club, "barrie");
    EXPECT_TRUE(f.prospectOffers.empty());
    EXPECT_EQ(m.HeaderLabels().back(), "RESULT");
    EXPECT_EQ(m.HeaderLabels().front(), "");
}
