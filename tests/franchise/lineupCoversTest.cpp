// The covers the day's repair dresses at the user's club: a player healthy
// again takes back the place his cover kept and the cover goes back where he
// came from, unless the user changed that place himself; the letter says so;
// the memory of a cover outlives a save and reload.
#include "franchise/development/lineupCovers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/save/franchiseLines.h"
#include "franchise/season/lineupMail.h"
#include "franchiseTestWorld.h"
#include "franchiseWorldFixture.h"
#include "saveRecordDiff.h"

using testworld::Hurt;
using testworld::Skater;

namespace {

constexpr int32_t kYear = 2030;

// The user's club with every player placed: forwards 101..112 on the lines
// place by place (LW, C, RW), defencemen 201..206 in the pairs, goalies 301
// (the starter) and 302.
Franchise UserClub() {
    Franchise f = testworld::World();
    f.roster = testworld::RatedClub(12, 6, 2);
    for (size_t i = 0; i < 12; ++i) f.lines.lines[i / 3][i % 3] = 101 + i;
    for (size_t i = 0; i < 6; ++i) f.lines.pairs[i / 2][i % 2] = 201 + i;
    f.lines.goalies = {301, 302};
    return f;
}

void Heal(Franchise& f, uint64_t key);

// One day of the user's club: the photograph for its letters, the healing
// of `healed` (0: nobody), the repair in cover mode, and the letters.
std::vector<MailLine> Day(Franchise& f, int day, const AffiliationMap& map = {}, uint64_t healed = 0) {
    const LineupPhoto before = WatchUserLineup(f);
    if (healed != 0) Heal(f, healed);
    NormalizeRoster(f, map, f.playerTeam, f.roster, day, true, nullptr, CapSwitch::Off);
    return UserLineupMail(before, f, day, kYear);
}

template <class List>
bool On(const List& list, uint64_t key) {
    return std::any_of(list.begin(), list.end(), [key](const auto& e) { return e.player.key == key; });
}

void Heal(Franchise& f, uint64_t key) {
    for (auto* list : {&f.roster.mainSkaters, &f.roster.scratchedSkaters})
        for (FranchisePlayer& p : *list)
            if (p.player.key == key) p.injury = Injury{};
    for (auto* list : {&f.roster.mainGoalies, &f.roster.scratchedGoalies})
        for (FranchiseGoalie& g : *list)
            if (g.player.key == key) g.injury = Injury{};
}

std::vector<std::string> Items(const std::vector<MailLine>& mail) {
    std::vector<std::string> items;
    for (const MailLine& m : mail) {
        items.push_back(m.text);
        items.insert(items.end(), m.items.begin(), m.items.end());
    }
    return items;
}

bool Says(const std::vector<MailLine>& mail, const std::string& line) {
    const std::vector<std::string> items = Items(mail);
    return std::find(items.begin(), items.end(), line) != items.end();
}

}  // namespace

// The right wing of the first line (103, rated 78) is hurt; the strongest of
// the two scratched forwards covers in his place. Back from injury he takes
// it again, whatever lies between: days on which nothing changes, or a save
// and a reload. When the user put somebody else in the place, or dressed the
// injured player himself, the user's lineup stands.
TEST(LineupCovers, AHealedPlayerTakesBackThePlaceHisCoverKept) {
    enum class Between { Nothing, SaveAndReload, UserFilledThePlace, UserDressedHim };
    struct Case {
        const char* what;
        Between between;
        bool back;
    };
    const Case cases[] = {
        {"nothing between", Between::Nothing, true},
        {"a save and a reload between", Between::SaveAndReload, true},
        {"the user put another forward in the place", Between::UserFilledThePlace, false},
        {"the user dressed him himself", Between::UserDressedHim, false},
    };
    for (const Case& c : cases) {
        Franchise f = UserClub();
        f.roster.scratchedSkaters = {Skater(150, LineupRole::RightWing, 58), Skater(151, LineupRole::Center, 62)};
        f.roster.mainSkaters[2].injury = Hurt(2);
        Day(f, 3);
        ASSERT_TRUE(On(f.roster.mainSkaters, 151)) << c.what << ": the stronger reserve covers";
        EXPECT_EQ(f.lines.lines[0][2], 151u) << c.what << ": in the place the injured player left";
        Day(f, 4);  // still hurt: nothing changes
        ASSERT_TRUE(On(f.roster.mainSkaters, 151)) << c.what;

        switch (c.between) {
            case Between::Nothing: break;
            case Between::SaveAndReload: {
                Franchise back;
                ASSERT_TRUE(ParseFranchise(SerializeFranchise(f), back)) << c.what;
                f = back;
                break;
            }
            case Between::UserFilledThePlace: std::swap(f.lines.lines[0][2], f.lines.lines[3][2]); break;
            case Between::UserDressedHim: {
                auto hurt = std::find_if(f.roster.scratchedSkaters.begin(), f.roster.scratchedSkaters.end(),
                                         [](const FranchisePlayer& p) { return p.player.key == 103; });
                ASSERT_NE(hurt, f.roster.scratchedSkaters.end());
                f.roster.mainSkaters.push_back(*hurt);
                f.roster.scratchedSkaters.erase(hurt);
                break;
            }
        }
        const std::vector<MailLine> mail = Day(f, 5, {}, 103);
        if (c.between == Between::UserDressedHim) {
            EXPECT_TRUE(On(f.roster.mainSkaters, 103)) << c.what;
            EXPECT_TRUE(On(f.roster.mainSkaters, 151)) << c.what << ": the user's nineteenth skater stays";
            continue;
        }
        EXPECT_EQ(On(f.roster.mainSkaters, 103), c.back) << c.what;
        EXPECT_EQ(On(f.roster.scratchedSkaters, 151), c.back) << c.what;
        EXPECT_EQ(f.roster.mainSkaters.size(), 18u) << c.what;
        if (c.back) {
            EXPECT_EQ(f.lines.lines[0][2], 103u) << c.what;
            EXPECT_TRUE(Says(mail, "IN: SKATER 103 (RW) - HEALTHY AGAIN, IN PLACE OF SKATER 151 (C)")) << c.what;
            EXPECT_TRUE(Says(mail, "OUT: SKATER 151 (C) - TO THE SCRATCHED LIST")) << c.what;
        } else {
            EXPECT_TRUE(Says(mail, "SKATER 103 (RW) IS HEALTHY AGAIN")) << c.what;
        }
        EXPECT_TRUE(f.lineupCovers.empty()) << c.what << ": nothing is owed any more";
    }
}

// The starter is hurt: his backup starts and a scratched goalie backs up.
// Back from injury the starter starts again and the cover is scratched,
// whether the user set the lines or left them to the game (which then
// dresses the goalies in list order).
TEST(LineupCovers, AHealedStarterStartsAgainAndHisCoverIsScratched) {
    for (const bool linesSet : {true, false}) {
        Franchise f = UserClub();
        if (!linesSet) f.lines = LineAssignment{};
        f.roster.scratchedGoalies = {testworld::Goaltender(303, 55)};
        f.roster.mainGoalies[0].injury = Hurt(1);
        Day(f, 3);
        ASSERT_TRUE(On(f.roster.mainGoalies, 303)) << linesSet;
        if (linesSet) {
            EXPECT_EQ(f.lines.goalies[0], 302u) << "the backup starts";
            EXPECT_EQ(f.lines.goalies[1], 303u);
        }
        const std::vector<MailLine> mail = Day(f, 4, {}, 301);
        ASSERT_EQ(f.roster.mainGoalies.size(), 2u) << linesSet;
        if (!linesSet) {
            EXPECT_EQ(f.roster.mainGoalies[0].player.key, 301u) << "first on the list again";
        }
        EXPECT_TRUE(On(f.roster.scratchedGoalies, 303)) << linesSet;
        if (linesSet) {
            EXPECT_EQ(f.lines.goalies[0], 301u);
            EXPECT_EQ(f.lines.goalies[1], 302u);
        }
        EXPECT_TRUE(Says(mail, "IN: GOALIE 301 (G) - HEALTHY AGAIN, IN PLACE OF GOALIE 303 (G)")) << linesSet;
    }
}

// With nobody in reserve the cover comes from the farm club; once the player
// he stood in for is healthy he goes back down to it, and the log says why.
TEST(LineupCovers, ACoverCalledUpGoesBackToTheClubThatGaveHimUp) {
    Franchise f = UserClub();
    f.playerTeam = "boston";
    const AffiliationMap map = ParseAffiliations("boston,abbotsford,glensfalls\n");
    f.clubRosters["abbotsford"].mainSkaters = {Skater(401, LineupRole::LeftWing, 65)};
    f.clubRosters["abbotsford"].mainSkaters[0].player.age = 23;
    f.draftRights.push_back({401, "boston", 2029, 1, 1});
    f.roster.mainSkaters[0].injury = Hurt(1);
    Day(f, 3, map);
    ASSERT_TRUE(On(f.roster.mainSkaters, 401)) << "called up to cover";
    Day(f, 4, map, 101);
    EXPECT_TRUE(On(f.roster.mainSkaters, 101));
    EXPECT_FALSE(On(f.roster.mainSkaters, 401));
    EXPECT_TRUE(On(f.clubRosters["abbotsford"].mainSkaters, 401)) << "back where he came from";
    ASSERT_FALSE(f.transactions.empty());
    EXPECT_EQ(f.transactions.back().type, TransactionType::SendDown);
    EXPECT_EQ(f.transactions.back().playerKey, 401u);
    EXPECT_EQ(f.transactions.back().notes, "The player he covered for is healthy again");
}

// A cover hurt in turn is covered for in his turn, from the same place.
// Whoever of the two hurt players is healthy first takes it back: the first
// player out sends the last cover back, the cover sends his own cover back
// and keeps the place for the first player out.
TEST(LineupCovers, ACoverHurtInTurnIsCoveredForInTheSamePlace) {
    for (const bool firstOutHealsFirst : {true, false}) {
        Franchise f = UserClub();
        f.roster.scratchedSkaters = {Skater(150, LineupRole::RightWing, 58), Skater(151, LineupRole::Center, 62)};
        f.roster.mainSkaters[2].injury = Hurt(5);
        Day(f, 3);
        ASSERT_EQ(f.lines.lines[0][2], 151u);
        for (FranchisePlayer& p : f.roster.mainSkaters)
            if (p.player.key == 151) p.injury = Hurt(9);
        Day(f, 4);
        ASSERT_EQ(f.lines.lines[0][2], 150u);
        if (firstOutHealsFirst) {
            Day(f, 5, {}, 103);
            EXPECT_EQ(f.lines.lines[0][2], 103u);
            EXPECT_TRUE(On(f.roster.scratchedSkaters, 150));
            Day(f, 6, {}, 151);
            EXPECT_TRUE(On(f.roster.scratchedSkaters, 151)) << "a healed cover is a reserve again";
        } else {
            Day(f, 5, {}, 151);
            EXPECT_EQ(f.lines.lines[0][2], 151u) << "the cover back in the place he kept";
            EXPECT_TRUE(On(f.roster.scratchedSkaters, 150));
            Day(f, 6, {}, 103);
            EXPECT_EQ(f.lines.lines[0][2], 103u);
            EXPECT_TRUE(On(f.roster.scratchedSkaters, 151));
        }
        EXPECT_TRUE(On(f.roster.mainSkaters, 103)) << firstOutHealsFirst;
        EXPECT_EQ(f.roster.mainSkaters.size(), 18u) << firstOutHealsFirst;
        EXPECT_TRUE(f.lineupCovers.empty()) << firstOutHealsFirst;
    }
}

TEST(LineupCovers, TheSaveKeepsTheCoversAfterEveryLineAnEarlierBuildWrites) {
    Franchise world = fixture::SmallWorld();
    const std::string earlier = SerializeFranchise(world);
    world.lineupCovers = {{103, 151, CoverOrigin::Reserves, "", 2, 2},
                          {301, 303, CoverOrigin::CalledUp, "abbotsford", 18, 19},
                          {104, 160, CoverOrigin::Signed, "", -1, -1}};
    const std::string text = SerializeFranchise(world);
    ASSERT_EQ(text.compare(0, earlier.size(), earlier), 0) << "an earlier reader meets its own lines first";
    Franchise back;
    ASSERT_TRUE(ParseFranchise(text, back));
    EXPECT_EQ(back.lineupCovers, world.lineupCovers);
    const Franchise expected = savediff::AsALoadGivesItBack(world);
    EXPECT_TRUE(back == expected) << "first difference: " << savediff::FirstDifference(back, expected);

    Franchise old;
    ASSERT_TRUE(ParseFranchise(earlier, old));
    EXPECT_TRUE(old.lineupCovers.empty()) << "a save without them owes nobody a place";

    for (const char* bad : {"", "103", "0,151,0,,2,2", "103,151,3,,2,2", "103,151,0,,20,2", "103,151,0,,2,-2",
                            "103,x,0,,2,2"}) {
        LineupCover cover;
        EXPECT_FALSE(ParseLineupCoverLine(bad, cover)) << bad;
        Franchise damaged;
        ASSERT_TRUE(ParseFranchise(text + "fcover=" + bad + "\n", damaged)) << bad;
        EXPECT_EQ(damaged.lineupCovers, world.lineupCovers) << bad << ": the bad line alone is dropped";
    }
}
