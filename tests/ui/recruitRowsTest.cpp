// The recruiting table: how many recruits who will say no it lists, its
// order, the answer of each row (the one the off-season gives), the needs
// line and the subtitle.
#include <gtest/gtest.h>

#include <set>

#include "franchise/collegeWorld.h"
#include "franchise/development/recruiting.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/rosterMoves.h"
#include "ui/recruitRows.h"

namespace {

// The first key from `from` on whose leaning is `jitter`; with 0 a recruit
// is willing exactly when the prestige reaches his level less 25.
uint64_t JitterKey(int32_t jitter, uint64_t from) {
    while (RecruitJitter(from) != jitter) ++from;
    // Ends only once a key with that jitter turns up, so ask only for values from 0 to 10, the
    // range checked further down. Callers pass the previous key plus one to get distinct, rising
    // keys.
    return from;
}

// The level goes into the score field, which is what the willingness rule compares. An empty club
// makes him a recruit from the pool.
Recruit Of(uint64_t key, int32_t level, const std::string& club = "") {
    Recruit r;
    r.key = key;
    r.name = "R" + std::to_string(key);
    r.score = level;
    r.club = club;
    return r;
}

// `willing` recruits of level 10 and `reach` of level 90, interleaved, for prestige 0.
std::vector<Recruit> Mixed(int willing, int reach) {
    std::vector<Recruit> rs;
    uint64_t key = 1;
    // At prestige 0 and jitter 0 the highest level that says yes is 25, so 10 is willing and 90 is
    // not. Assigning key inside each call moves the search on, so no key occurs twice. Once the
    // shorter kind runs out, the rest are all of the other.
    for (int i = 0; i < std::max(willing, reach); ++i) {
        if (i < reach) rs.push_back(Of(key = JitterKey(0, key + 1), 90));
        if (i < willing) rs.push_back(Of(key = JitterKey(0, key + 1), 10));
    }
    return rs;
}

// The brackets set the label apart from the club's plain name, so a row shows whether its label
// went through this callback.
std::string Abbr(const std::string& club) { return "<" + club + ">"; }

}  // namespace

TEST(RecruitRows, AQuarterOfTheLimitWillSayNoAndTheRestYes) {
    struct Case {
        int willing;
        int reach;
        int32_t limit;
        int reachShown;
        int willingShown;
    } cases[] = {{30, 30, 40, 10, 30}, {50, 5, 40, 5, 35}, {10, 10, 7, 1, 6}, {10, 10, 8, 2, 6},
                 {0, 10, 40, 10, 0},   {3, 0, 40, 0, 3}};
    // In these cases the refusals number the smaller of those available and limit / 4, rounded
    // down, and the willing fill what is left. A limit of 7 gives 7 / 4 = 1 refusal and 6 willing.
    // With 50 willing and 5 refusing at 40, the quarter of 10 is not reached, so 35 willing are
    // shown.
    for (const Case& c : cases) {
        const std::vector<ui::RecruitRow> rows = ui::RecruitRowsFor(Mixed(c.willing, c.reach), 0, Abbr, c.limit);
        int reach = 0;
        int willing = 0;
        for (const ui::RecruitRow& r : rows) (r.willing ? willing : reach) += 1;
        EXPECT_EQ(reach, c.reachShown) << c.willing << "/" << c.reach << " at " << c.limit;
        EXPECT_EQ(willing, c.willingShown) << c.willing << "/" << c.reach << " at " << c.limit;
    }
    EXPECT_TRUE(ui::RecruitRowsFor({}, 50, Abbr, 40).empty());
}

TEST(RecruitRows, HigherLevelsFirstAndTiesKeepTheirOrderReachFirst) {
    const uint64_t a = JitterKey(0, 1);
    const uint64_t b = JitterKey(0, a + 1);
    const uint64_t c = JitterKey(0, b + 1);
    const uint64_t d = JitterKey(0, c + 1);
    // At prestige 20 a level of 45 or less says yes: b and d are willing, a and c not.
    const std::vector<ui::RecruitRow> rows =
        ui::RecruitRowsFor({Of(b, 40), Of(a, 60), Of(d, 40), Of(c, 50)}, 20, Abbr, 40);
    std::vector<uint64_t> keys;
    for (const ui::RecruitRow& r : rows) keys.push_back(r.id);
    // Passed in as b, a, d, c with levels 40, 60, 40, 50. Sorting by level gives a, c, then the
    // tie of b and d, which stay in the order they came.
    EXPECT_EQ(keys, (std::vector<uint64_t>{a, c, b, d}));

    // Two of level 45: the one with a leaning of 5 says no and comes first.
    const uint64_t leaning = JitterKey(5, d + 1);
    // The bounds are 20 + 25 - 5 = 40 for the leaning recruit and 45 for a, so at level 45 only a
    // says yes. The leaning one is passed in second, so his first place comes from the refusal and
    // not from the input order.
    const std::vector<ui::RecruitRow> tied = ui::RecruitRowsFor({Of(a, 45), Of(leaning, 45)}, 20, Abbr, 40);
    ASSERT_EQ(tied.size(), 2u);
    EXPECT_EQ(tied[0].id, leaning);
    EXPECT_FALSE(tied[0].willing);
    EXPECT_EQ(tied[1].id, a);
    EXPECT_TRUE(tied[1].willing);
}

TEST(RecruitRows, WillingUpToPrestigePlusTwentyFiveLessJitter) {
    for (uint64_t key : {1ull, 77ull, 1234567ull, 0xfeedfacecafebeefull}) {
        const int32_t jitter = RecruitJitter(key);
        // The same key must give the same jitter each time, or a row's answer could change between
        // the table and the off-season.
        EXPECT_EQ(jitter, RecruitJitter(key));
        EXPECT_GE(jitter, 0);
        EXPECT_LE(jitter, 10);
        for (int32_t p : {10, 50, 75}) {
            // Tests both sides of the bound, which itself still counts as yes. With prestige 50
            // and a jitter of 4, level 71 is willing and 72 is not.
            EXPECT_TRUE(RecruitWilling(Of(key, p + 25 - jitter), p)) << key << " at " << p;
            EXPECT_FALSE(RecruitWilling(Of(key, p + 26 - jitter), p)) << key << " at " << p;
        }
    }
}

TEST(RecruitRows, RowsCopyTheRecruitAndNameThePool) {
    Recruit pool = Of(JitterKey(0, 1), 30);
    pool.name = "Émile Roy";
    pool.position = "LD";
    pool.style = "Off. D";
    pool.age = 19;
    pool.overall = 51;
    const Recruit listed = Of(JitterKey(0, pool.key + 1), 20, "rimouski");
    // At prestige 60 both are willing whatever their jitter, so the levels 30 and 20 alone fix
    // which row comes first.
    const std::vector<ui::RecruitRow> rows = ui::RecruitRowsFor({pool, listed}, 60, Abbr, 40);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Émile Roy");
    EXPECT_EQ(rows[0].position, "LD");
    EXPECT_EQ(rows[0].type, "Off. D");
    EXPECT_EQ(rows[0].age, 19);
    EXPECT_EQ(rows[0].overall, 51);
    EXPECT_EQ(rows[0].level, 30);
    EXPECT_EQ(rows[0].fromLabel, "POOL");
    EXPECT_TRUE(rows[0].club.empty());
    EXPECT_EQ(rows[1].fromLabel, "<rimouski>");
    EXPECT_EQ(rows[1].club, "rimouski");
}

TEST(RecruitRows, NeedsLine) {
    struct Case {
        RecruitNeeds needs;
        const char* line;
    } cases[] = {
        {{0, 0, 0}, "YOUR LINEUP HAS NO HOLES - RECRUIT FOR QUALITY"},
        {{2, 0, 1}, "YOUR ROSTER NEEDS: 2 FORWARDS, 1 GOALIE"},
        {{1, 0, 1}, "YOUR ROSTER NEEDS: 1 FORWARD, 1 GOALIE"},
        {{0, 1, 0}, "YOUR ROSTER NEEDS: 1 DEFENSE"},
        {{0, 3, 2}, "YOUR ROSTER NEEDS: 3 DEFENSE, 2 GOALIES"},
        {{0, 0, 1}, "YOUR ROSTER NEEDS: 1 GOALIE"},
    };
    // The counts stand for forwards, defence and goalies in that order. A zero is left out of the
    // line, one and several differ for forwards and goalies, and DEFENSE has a single form.
    for (const Case& c : cases) EXPECT_EQ(ui::RecruitNeedsLine(c.needs), c.line);
}

TEST(RecruitRows, NeedsOfTheOrganisation) {
    // Spreads the players over farm, main and scratched lists, so the count is right only if all
    // of these are added up. The cast of i % 3 relies on the first three LineupRole values being
    // forward positions.
    auto roster = [](int forwards, int defence, int goalies) {
        FranchiseRoster r;
        for (int i = 0; i < forwards; ++i)
            (i % 3 == 0 ? r.farmSkaters : r.mainSkaters)
                .push_back(testworld::Skater(static_cast<uint64_t>(i + 1), static_cast<LineupRole>(i % 3)));
        for (int i = 0; i < defence; ++i) {
            FranchisePlayer p = testworld::Skater(static_cast<uint64_t>(100 + i), i % 2 ? LineupRole::LeftDefence
                                                                                      : LineupRole::RightDefence);
            if (i == 0) p.injury = testworld::Hurt(20);  // the injured count
            r.scratchedSkaters.push_back(p);
        }
        for (int i = 0; i < goalies; ++i) r.scratchedGoalies.push_back(testworld::Goaltender(static_cast<uint64_t>(200 + i)));
        return r;
    };
    // Of the 11 forwards 4 are on the farm, and the line still asks for just one more, so 12 are
    // enough. One goalie short means 2. The six defenders include the injured one; without him a
    // defender would be asked for too. In the next call each surplus counts as no need.
    EXPECT_EQ(ui::RecruitNeedsLine(RecruitNeedsOf(roster(11, 6, 1))), "YOUR ROSTER NEEDS: 1 FORWARD, 1 GOALIE");
    EXPECT_EQ(ui::RecruitNeedsLine(RecruitNeedsOf(roster(13, 7, 3))), "YOUR LINEUP HAS NO HOLES - RECRUIT FOR QUALITY");
}

TEST(RecruitRows, Subtitle) {
    // The arguments are prestige, slots, chosen and prospects, which is not the order in which the
    // line prints them.
    EXPECT_EQ(ui::RecruitSubtitle(60, 5, 2, 25), "25 PROSPECTS   -   PRESTIGE 60   -   2 OF 5 SLOTS CHOSEN");
    EXPECT_EQ(ui::RecruitSubtitle(0, 0, 0, 0).rfind("0 PROSPECTS   -   PRESTIGE ", 0), 0u);
}

TEST(RecruitRows, EveryAnswerIsWhatTheOffSeasonGivesThatRecruit) {
    const Franchise world = collegeworld::CollegeWorld();
    // The comparison below takes an unsigned recruit for a refusal, so nothing else may keep him
    // from signing. The test stops here if the organisation already counts 26 or more.
    ASSERT_LT(OrganisationCount(world.roster), 26);
    const std::vector<Recruit> candidates = RecruitCandidates(world);
    ASSERT_FALSE(candidates.empty());
    for (int32_t prestige : {20, 55}) {
        const std::vector<ui::RecruitRow> rows = ui::RecruitRowsFor(candidates, prestige, Abbr, 40);
        ASSERT_FALSE(rows.empty());
        std::set<bool> answers;
        for (const ui::RecruitRow& row : rows) {
            // Each row gets its own copy of the world, so one recruit's signing cannot affect the
            // answer of the next. With a single key passed in, signedKeys holds one entry for a
            // yes and none for a no.
            Franchise f = world;
            const RecruitingResult result = ResolveRecruiting(f, {row.id}, prestige, 2031, 0);
            EXPECT_EQ(result.signedKeys.size() == 1, row.willing) << row.name << " level " << row.level;
            answers.insert(row.willing);
        }
        // Without this check a table of only willing or only refusing recruits could pass, and one
        // side of the rule would go untested.
        EXPECT_EQ(answers.size(), 2u) << "prestige " << prestige << " shows both answers";
    }
}
