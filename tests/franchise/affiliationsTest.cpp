// The affiliation file, its look-ups and the league tier predicates.
#include <gtest/gtest.h>

#include <set>

#include "engine/basePaths.h"
#include "franchise/affiliations.h"
#include "franchise/defaultAffiliations.h"
#include "franchise/franchise.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "support/tempBase.h"

TEST(AffiliationFile, CommentsBlankLinesAndBadLinesAreSkipped) {
    const AffiliationMap m = ParseAffiliations(
        "# parent,tier1,tier2\n"
        "\n"
        "two,t1\n"
        "onlytwo,,t2only\n"
        "many,a,b,c,d\n"
        "nocomma\n"
        ",orphan,x\n"
        " #blank,hash\n"
        "crlf,c1,c2\r\n"
        "last,l1");
    EXPECT_EQ(T1Affiliate(m, "two"), "t1");
    EXPECT_EQ(T2Affiliate(m, "two"), "");
    EXPECT_EQ(T1Affiliate(m, "onlytwo"), "");
    EXPECT_EQ(T2Affiliate(m, "onlytwo"), "t2only");
    // Fields after the third are ignored, so "c" and "d" leave no trace.
    EXPECT_EQ(T1Affiliate(m, "many"), "a");
    EXPECT_EQ(T2Affiliate(m, "many"), "b");
    // The maps are asked directly here because a look-up gives an empty string for an absent club
    // as well as for an empty field.
    EXPECT_EQ(m.tier1.count("nocomma"), 0u);
    EXPECT_EQ(m.tier1.count(""), 0u);
    EXPECT_EQ(m.tier1.count("# parent"), 0u);
    EXPECT_EQ(T1Affiliate(m, " #blank"), "hash");  // not a comment: it begins with a blank
    EXPECT_EQ(T2Affiliate(m, "crlf"), "c2\r");      // nothing is trimmed
    EXPECT_EQ(T1Affiliate(m, "last"), "l1");        // the last line needs no LF
    // The five are "two", "many", " #blank", "crlf" and "last". An empty field makes no entry, so
    // "onlytwo" counts only among the three of tier 2, with "many" and "crlf".
    EXPECT_EQ(m.tier1.size(), 5u);
    EXPECT_EQ(m.tier2.size(), 3u);
}

TEST(AffiliationFile, LaterLinesOverwriteOnlyWhatTheySet) {
    // The second line for "c" names no tier-2 club, so it replaces "d" with "z" and leaves "e"
    // standing. The second line for "a" names both and replaces the whole pair.
    const AffiliationMap m = ParseAffiliations("a,b\na,x,y\nc,d,e\nc,z\n");
    EXPECT_EQ(T1Affiliate(m, "a"), "x");
    EXPECT_EQ(T2Affiliate(m, "a"), "y");
    EXPECT_EQ(T1Affiliate(m, "c"), "z");
    EXPECT_EQ(T2Affiliate(m, "c"), "e");
    EXPECT_TRUE(ParseAffiliations("").tier1.empty());
}

TEST(AffiliationLookups, ReverseLookupsPickTheSmallestParent) {
    // Two parents claim abbotsford. The file lists zed first, so the answer "allen" shows that the
    // smaller name, anaheim, decides and not the order of the lines.
    const AffiliationMap m = ParseAffiliations("zed,abbotsford,glensfalls\nanaheim,abbotsford,allen\nboston,,gwinnett\n");
    EXPECT_EQ(T2ForT1Club(m, "abbotsford"), "allen");
    EXPECT_EQ(T2ForT1Club(m, "nobody"), "");
    EXPECT_EQ(OrgClubFor(m, "abbotsford", "FARM_LEAGUE_TIER_1"), "abbotsford");
    EXPECT_EQ(OrgClubFor(m, "abbotsford", "FARM_LEAGUE_TIER_2"), "allen");
    EXPECT_EQ(OrgClubFor(m, "abbotsford", "TOP_LEAGUE"), "");  // never the parent
    // From a tier-2 club the way leads up to its parent and down again: glensfalls belongs to zed,
    // whose tier-1 club is abbotsford.
    EXPECT_EQ(OrgClubFor(m, "glensfalls", "FARM_LEAGUE_TIER_1"), "abbotsford");
    // The parent is found, but boston has no tier-1 club to give.
    EXPECT_EQ(OrgClubFor(m, "gwinnett", "FARM_LEAGUE_TIER_1"), "");
    // A parent asked for either top league answers with itself, for a farm tier with its
    // affiliate, and for a league outside the organisation with nothing.
    EXPECT_EQ(OrgClubFor(m, "anaheim", "TOP_LEAGUE"), "anaheim");
    EXPECT_EQ(OrgClubFor(m, "anaheim", "WOMEN_TOP_LEAGUE"), "anaheim");
    EXPECT_EQ(OrgClubFor(m, "anaheim", "FARM_LEAGUE_TIER_2"), "allen");
    EXPECT_EQ(OrgClubFor(m, "anaheim", "EURO"), "");
    EXPECT_EQ(OrgClubFor(m, "", "TOP_LEAGUE"), "");
}

class AffiliationLoad : public testsupport::TempBase {
protected:
    // The startup text outlives a test and outranks both files. Left set, it would decide what the
    // next test loads.
    void TearDown() override {
        AffiliationsSourceRef().clear();
        testsupport::TempBase::TearDown();
    }
};

// The sources are added from the weakest to the strongest while the earlier ones stay in place, so
// each step shows the new one winning.
TEST_F(AffiliationLoad, PrefersStartupTextThenOverrideThenTheAsset) {
    EXPECT_TRUE(LoadAffiliations().tier1.empty());  // nothing to read: empty, silently
    WriteFile("assets/affiliations.csv", "a,asset\n");
    EXPECT_EQ(T1Affiliate(LoadAffiliations(), "a"), "asset");
    WriteFile("data/custom/affiliations.csv", "a,custom\n");
    EXPECT_EQ(T1Affiliate(LoadAffiliations(), "a"), "custom");
    AffiliationsSourceRef() = "a,startup\n";
    EXPECT_EQ(T1Affiliate(LoadAffiliations(), "a"), "startup");
}

TEST(AffiliationTable, EveryTopClubGetsFarmClubsOfTheRightTiers) {
    const std::string text = DefaultAffiliationsText();
    // rfind with position 0 can match only at the start, so this checks that the text opens with a
    // comment line.
    ASSERT_EQ(text.rfind("#", 0), 0u);
    const AffiliationMap m = ParseAffiliations(text);
    size_t tops = 0, t1 = 0, t2 = 0;
    for (const TeamInfo& team : DefaultTeams()) {
        // Each comparison adds 0 or 1, which counts the clubs of each league.
        tops += team.League == "TOP_LEAGUE";
        t1 += team.League == "FARM_LEAGUE_TIER_1";
        t2 += team.League == "FARM_LEAGUE_TIER_2";
    }
    // The men's top league has 34 clubs, and each of them has a tier-1 farm club.
    EXPECT_EQ(tops, 34u);
    EXPECT_EQ(m.tier1.size(), 34u);
    // Farm clubs are handed out one to a parent until either side runs out, so the number of pairs
    // is the smaller of the two counts.
    EXPECT_EQ(m.tier1.size(), std::min(tops, t1));
    EXPECT_EQ(m.tier2.size(), std::min(tops, t2));
    std::set<std::string> usedT1;
    for (const auto& [parent, club] : m.tier1) {
        EXPECT_EQ(LeagueForTeam(parent), "TOP_LEAGUE") << parent;
        EXPECT_EQ(LeagueForTeam(club), "FARM_LEAGUE_TIER_1") << club;
        // The insert fails for a club already in the set, which would mean that two parents share
        // it.
        EXPECT_TRUE(usedT1.insert(club).second) << club;
    }
    for (const auto& [parent, club] : m.tier2) EXPECT_EQ(LeagueForTeam(club), "FARM_LEAGUE_TIER_2") << club;
    // Building the text a second time has to give the same bytes.
    EXPECT_EQ(text, DefaultAffiliationsText());
}

TEST(LeagueTiers, BandsAndPredicatesByCode) {
    // The Canadian flag outranks the league: TOP_LEAGUE with it set gets 20 to 24. An unknown code
    // and an empty one have different bands, up to 34 and up to 35.
    struct Case {
        const char* league;
        bool canadian;
        int min, max;
    } bands[] = {{"WOMEN_JUNIOR_TIER_1", false, 15, 18}, {"JUNIOR_TIER_3", false, 16, 21},
                 {"EURO", false, 19, 36},                {"FARM_LEAGUE_TIER_4", false, 20, 34},
                 {"OTHER", false, 19, 34},               {"", false, 19, 35},
                 {"TOP_LEAGUE", true, 20, 24},           {"WOMEN_COLLEGE_TIER_2", false, 18, 24}};
    for (const auto& b : bands) {
        const AgeBand band = AgeBandFor(b.league, b.canadian);
        EXPECT_EQ(band.minimum, b.min) << b.league;
        EXPECT_EQ(band.maximum, b.max) << b.league;
    }
    EXPECT_TRUE(IsJuniorLeague("WOMEN_JUNIOR_TIER_1"));
    // Being a junior league is not enough to produce draft players: both junior codes tried here
    // are refused, while WOMEN_EURO is accepted.
    EXPECT_FALSE(LeagueIsDraftProducing("WOMEN_JUNIOR_TIER_1"));
    EXPECT_FALSE(LeagueIsDraftProducing("JUNIOR_TIER_3"));
    EXPECT_TRUE(LeagueIsDraftProducing("WOMEN_EURO"));
    // The id has to end in lower-case "cis" with something before it: "cis" alone and the
    // upper-case ending are both refused.
    EXPECT_TRUE(IsCanadianCollege("xcis"));
    EXPECT_FALSE(IsCanadianCollege("cis"));
    EXPECT_FALSE(IsCanadianCollege("torontoCIS"));
    EXPECT_EQ(OrgRosterCapFor("FARM_LEAGUE_TIER_1"), 26);
    // An empty code gets the same cap of 26 as the tier-1 farm league, not the 23 of the women's
    // top league.
    EXPECT_EQ(OrgRosterCapFor(""), 26);
    EXPECT_EQ(OrgRosterCapFor("WOMEN_TOP_LEAGUE"), 23);
    EXPECT_FALSE(IsJuniorLeague("") || IsCollegeLeague("") || LeagueIsDraftProducing(""));
}

TEST(AffiliationLookups, CascadeGuardsSparesTheUsersClub) {
    Franchise f;
    f.playerTeam = "anaheim";
    EXPECT_FALSE(CascadeGuards(f, "anaheim"));
    EXPECT_TRUE(CascadeGuards(f, "boston"));
    // Not being the user's club is not enough to be guarded: abbotsford is another club and still
    // gets false.
    EXPECT_FALSE(CascadeGuards(f, "abbotsford"));
}
