// Generated club players, free numbers, letters, tones and unowned rights.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/development/generatedPlayers.h"
#include "franchise/franchise.h"
#include "franchise/jerseyNumbers.h"
#include "franchise/leadership.h"
#include "franchise/rosterMoves.h"
#include "franchiseTestWorld.h"

using testworld::Goaltender;
using testworld::Skater;

// Checks how a club's gaps are filled: a shirt number, a skater or goalie made on demand, leaders,
// skin tones and the rights to professionals nobody owns. The tests on a whole world start from
// testworld::World() and change only the counter, rosters, leadership or loans they are about; the
// others use a bare FranchiseRoster. Keys link the parts, since a generated player's key is minted
// from the franchise's counter, and leadership and rights refer to players by key. The world-wide
// passes run twice, because a second run must find nothing left to do.
TEST(GeneratedPlayers, FreeNumberCycle) {
    const FranchiseRoster empty;
    // Numbers run in a cycle of 96, from 2 to 97, and a preference outside it wraps round: 1 is
    // one step before 2 and gives 97, 98 gives 2, and -95 lies 96 below 1 and so also gives 97.
    // INT32_MIN is there because subtracting from it in 32 bits would overflow.
    struct Case {
        int preferred, number;
    } cases[] = {{1, 97}, {98, 2}, {0, 96}, {2, 2}, {97, 97}, {-95, 97}, {INT32_MIN, FirstCycleNumber(INT32_MIN)}};
    for (const Case& c : cases) EXPECT_EQ(AssignFreeNumber(empty, c.preferred), c.number) << c.preferred;
    FranchiseRoster r;
    r.mainSkaters = {Skater(1)};
    r.mainSkaters[0].player.jersey = 97;
    r.farmSkaters = {Skater(2)};
    r.farmSkaters[0].player.jersey = 2;
    EXPECT_EQ(AssignFreeNumber(r, 1), 2) << "97 taken; farm numbers are free";
}

TEST(GeneratedPlayers, SkatersCyclePositionsAndMintKeys) {
    Franchise f = testworld::World();
    // Starting from a known counter makes the keys predictable: the first player minted gets 42,
    // with bit 63 set on top.
    f.mintCounter = 41;
    const FranchisePlayer a = GenerateClubSkater(f, "barrie", false, 6, nullptr);
    const FranchisePlayer b = GenerateClubSkater(f, "barrie", false, 7, nullptr);
    // Index 7 again, but for a defender. Forwards go round left wing, centre, right wing, so 6
    // gives the left wing and 7 the centre, while an odd index gives a right defender.
    const FranchisePlayer d = GenerateClubSkater(f, "barrie", true, 7, nullptr);
    EXPECT_EQ(a.player.role, LineupRole::LeftWing);
    EXPECT_EQ(b.player.role, LineupRole::Center);
    EXPECT_EQ(d.player.role, LineupRole::RightDefence);
    EXPECT_EQ(a.player.key, 42ull | (1ull << 63));
    // Three players have been minted by now, 41 + 3 = 44. The check has to stay ahead of the
    // fourth call below.
    EXPECT_EQ(f.mintCounter, 44u);
    // The number follows from key and index. 2^63 leaves 32 on division by 96, so the key leaves
    // 32 + 42 = 74, and (74 + 6) % 96 + 2 = 82.
    EXPECT_EQ(static_cast<uint64_t>(a.player.jersey), (a.player.key + 6) % 96 + 2);
    EXPECT_EQ(a.contract.id, 0);
    EXPECT_EQ(a.contract.type, 1);
    EXPECT_TRUE(IsHealthy(a.injury));
    const FranchisePlayer odd = GenerateClubSkater(f, "barrie", false, -1, nullptr);
    EXPECT_EQ(odd.player.role, LineupRole::RightWing) << "a negative index stays in the cycle";
}

TEST(GeneratedPlayers, LostSlotGoalieReturnsUnderNewKey) {
    Franchise f = testworld::World();
    const uint64_t k40 = RosterGoalieKey("moscow", 40);
    const uint64_t k41 = RosterGoalieKey("moscow", 41);
    // A roster goalie's slot can be read from the low byte of his key. The two top bits stay
    // clear, so such a key can't equal a minted one, which has bit 63 set.
    EXPECT_EQ(k40 & 0xFF, 40u);
    EXPECT_EQ(k41 >> 62, 0u);
    FranchiseRoster r;
    // The identity of slot 41 as the club's full generation gives it.
    FranchiseRoster both;
    both.mainGoalies = {Goaltender(k40), Goaltender(k41)};
    // Only slot 40 is held here, so slot 41 is the one to be filled again.
    r.mainGoalies = {Goaltender(k40)};
    const FranchiseGoalie back = GenerateClubGoalie(f, "moscow", r, 3, nullptr);
    const FranchiseGoalie again = GenerateClubGoalie(f, "moscow", r, 5, nullptr);
    EXPECT_EQ(back.player.name, again.player.name) << "slot 41's person, whatever the index";
    // The person is the same but each call mints a key, so nothing may find the returned goalie by
    // his old roster key.
    EXPECT_NE(back.player.key, again.player.key);
    EXPECT_NE(back.player.key & (1ull << 63), 0u);
    const FranchiseGoalie other3 = GenerateClubGoalie(f, "moscow", both, 3, nullptr);
    // With both slots held, the index picks the person: 3 and 11 are both 3 modulo 8, which gives
    // slot 108 twice.
    const FranchiseGoalie other11 = GenerateClubGoalie(f, "moscow", both, 11, nullptr);
    EXPECT_EQ(other3.player.name, other11.player.name) << "slot 105 + index mod 8";
    EXPECT_NE(other3.player.name, back.player.name);
}

TEST(Leadership, RanksAndKeepsIncumbents) {
    auto cand = [](uint64_t key, int seasons, int points, int overall) {
        LeadershipCandidate c;
        c.key = key;
        c.seasons = seasons;
        c.points = points;
        c.iceMinutes = 100;
        c.tenure = 2;
        c.overall = overall;
        return c;
    };
    // Key 0 has the best figures of all and still must not appear in any result, because 0 stands
    // for no player.
    const std::vector<LeadershipCandidate> list{cand(5, 10, 50, 80), cand(3, 9, 48, 80), cand(9, 2, 10, 60),
                                                cand(0, 20, 90, 99)};
    TeamLeadership none;
    EXPECT_EQ(ChooseLeadership(list, 0, none, 0.05f), (std::vector<uint64_t>{5, 3, 9}));
    TeamLeadership current;
    current.captain = 3;
    EXPECT_EQ(ChooseLeadership(list, 0, current, 0.05f), (std::vector<uint64_t>{3, 5, 9})) << "close enough to keep it";
    // With no margin the incumbent loses his advantage and 5, who is ahead on seasons and points,
    // takes the first place again.
    EXPECT_EQ(ChooseLeadership(list, 0, current, 0.0f), (std::vector<uint64_t>{5, 3, 9}));
    EXPECT_EQ(ChooseLeadership(list, 2, none, 0.05f).size(), 2u);
    EXPECT_TRUE(ChooseLeadership({}, 1, none, 0.05f).empty());
}

TEST(GeneratedPlayers, FillWorldVacanciesSkipRule) {
    Franchise f = testworld::World();
    auto club = [](int format, int alternates) {
        FranchiseRoster r;
        // Keys start at 1 because a leadership slot holding 0 counts as empty. The alternates set
        // below, 1 to 3 at most, are therefore real members of the club.
        for (uint64_t k = 1; k <= 6; ++k) r.mainSkaters.push_back(Skater(k, LineupRole::Center, 50 + static_cast<int>(k)));
        r.leadership.format = format;
        for (int i = 0; i < alternates; ++i) r.leadership.alternates[i] = static_cast<uint64_t>(i + 1);
        return r;
    };
    f.clubRosters["boston"] = club(1, 3);   // worked on
    // Format 2 with two alternates is complete without a captain, whereas format 1 with three
    // still has alternates[3] open.
    f.clubRosters["atlanta"] = club(2, 2);  // skipped
    f.clubRosters["buffalo"] = club(0, 0);  // no captain: worked on
    f.roster = club(0, 0);                  // the user's club is never touched
    const int changed = FillWorldVacancies(f);
    EXPECT_EQ(changed, 2);
    EXPECT_NE(f.clubRosters["boston"].leadership.alternates[3], 0u);
    EXPECT_EQ(f.clubRosters["atlanta"].leadership, club(2, 2).leadership);
    EXPECT_NE(f.clubRosters["buffalo"].leadership.captain, 0u);
    EXPECT_EQ(f.roster.leadership.captain, 0u);
    EXPECT_EQ(FillWorldVacancies(f), 0) << "a second run changes nothing";
}

TEST(GeneratedPlayers, HealAuthoredTones) {
    FranchiseRoster r;
    r.mainSkaters = {Skater(1), Skater(2)};
    r.farmGoalies = {Goaltender(3)};
    r.mainSkaters[0].player.skinTone = 9;
    r.mainSkaters[1].player.skinTone = 2;
    r.farmGoalies[0].player.skinTone = 7;
    // The lookup offers 4 for key 1 and 8 for everyone else. Only the 4 is taken up: the goalie
    // keeps his 7, and a total of one leaves no room for a change to skater 2.
    const int healed = HealAuthoredTones(r, [](uint64_t key, const std::string&) { return key == 1 ? 4 : 8; });
    EXPECT_EQ(healed, 1);
    EXPECT_EQ(r.mainSkaters[0].player.skinTone, 4);
    EXPECT_EQ(r.farmGoalies[0].player.skinTone, 7);
    // Without a lookup nothing is healed and nothing is called.
    EXPECT_EQ(HealAuthoredTones(r, nullptr), 0);
}

TEST(GeneratedPlayers, ClaimUnownedSharesTheSeedingParentRule) {
    Franchise f = testworld::World();
    // Boston is listed first on purpose. The parents are ordered by id, so atlanta is still the
    // first parent.
    const AffiliationMap map = ParseAffiliations("boston,abbotsford\natlanta,abbotsford\n");
    FranchiseRoster& t1 = f.clubRosters["abbotsford"];
    FranchisePlayer young = Skater(1);
    young.player.age = 24;
    FranchisePlayer old = Skater(2);
    old.player.age = 31;
    FranchiseGoalie goalie = Goaltender(3);
    goalie.player.age = 28;
    t1.mainSkaters = {young, old};
    t1.scratchedGoalies = {goalie};
    t1.farmSkaters = {Skater(4)};
    FranchisePlayer loaned = Skater(5);
    t1.mainSkaters.push_back(loaned);
    // The loan is what keeps skater 5 from being claimed, although he dresses for abbotsford like
    // the others.
    f.loans.push_back({5, "glensfalls", "abbotsford", 2030, 1});
    f.clubRosters["barrie"].mainSkaters = {Skater(6)};  // junior: no rights
    // The three are skater 1, skater 2 and goalie 3. At 31 the older skater stays with the farm
    // club itself, and the farm list, the loaned player and the junior are passed over.
    EXPECT_EQ(ClaimUnownedProfessionals(f, map), 3);
    EXPECT_EQ(RightsHolder(f, 1), "atlanta") << "first parent by id";
    EXPECT_EQ(RightsHolder(f, 3), "boston") << "second parent for a goalie";
    EXPECT_EQ(RightsHolder(f, 2), "abbotsford");
    EXPECT_EQ(RightsHolder(f, 4), "");
    EXPECT_EQ(RightsHolder(f, 5), "");
    EXPECT_EQ(RightsHolder(f, 6), "");
    EXPECT_EQ(ClaimUnownedProfessionals(f, map), 0);
}
