// Moves between leagues: the per-player decision over the ladder and the
// yearly pass that carries the moves out.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/development/leagueMoves.h"
#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchiseTestWorld.h"
#include "leagueClubs.h"
#include "upkeepWorld.h"

using testworld::ClubIn;
using testworld::Goaltender;
using testworld::Skater;

namespace {

// Fields not set here keep their defaults, and a case edits just what it is about. Nationality 0
// is the Canadian of the destination table, 1 the United States and 2 Sweden.
MovementInputs Inputs(const char* league, int32_t age, int32_t overall) {
    MovementInputs in;
    in.league = league;
    in.age = age;
    in.overall = overall;
    in.nationality = 0;
    return in;
}

FranchisePlayer Aged(uint64_t key, int32_t age, int rating, LineupRole role = LineupRole::Center) {
    FranchisePlayer p = Skater(key, role, rating);
    p.player.age = age;
    return p;
}

// Skaters who fit where they are: 26 suits the professional leagues, 20 a college.
void Fill(FranchiseRoster& r, size_t skaters, uint64_t firstKey, int32_t age = 26) {
    // Keys run upwards from firstKey, so 18 skaters from 100 take 100 to 117. Ranges used in one
    // world must not overlap, as the tests look players up by key.
    for (size_t i = 0; i < skaters; ++i) r.mainSkaters.push_back(Aged(firstKey + i, age, 40));
}

// The pointer leads into the list itself and is valid until that list changes. The tests mostly
// use it as a yes or no.
const FranchisePlayer* Find(const std::vector<FranchisePlayer>& list, uint64_t key) {
    for (const FranchisePlayer& p : list)
        if (p.player.key == key) return &p;
    return nullptr;
}

}  // namespace

TEST(LeagueMoves, DestinationTable) {
    struct Case {
        const char* what;
        MovementInputs in;
        std::string destination;
    };
    // The inputs are taken by value, so each row edits its own copy.
    auto with = [](MovementInputs in, auto&& edit) {
        edit(in);
        return in;
    };
    // Many rows differ from a neighbour in a single field. A junior of 19 rated 64 goes to college
    // with nationality 0 or 1 and to EURO with 2, and with one professional game the Canadian
    // stays where he is. An empty destination means release, which is different from staying,
    // where the destination is the player's own league.
    const Case cases[] = {
        {"junior of 18 inside his band stays", Inputs("JUNIOR_TIER_1", 18, 45), "JUNIOR_TIER_1"},
        {"outgrown junior, Canadian, 19: college, not Europe", Inputs("JUNIOR_TIER_1", 19, 64), "COLLEGE_TIER_1"},
        {"the same from the United States", with(Inputs("JUNIOR_TIER_1", 19, 64), [](auto& i) { i.nationality = 1; }),
         "COLLEGE_TIER_1"},
        {"the same from Sweden goes to Europe", with(Inputs("JUNIOR_TIER_1", 19, 64), [](auto& i) { i.nationality = 2; }),
         "EURO"},
        {"a Canadian barred from college stays rather than go to Europe",
         with(Inputs("JUNIOR_TIER_1", 19, 64), [](auto& i) { i.proGames = 1; }), "JUNIOR_TIER_1"},
        {"drafted junior bound for Europe goes to college",
         with(Inputs("JUNIOR_TIER_1", 19, 55), [](auto& i) { i.drafted = true; i.nationality = 2; }), "COLLEGE_TIER_1"},
        {"drafted junior who turned pro keeps the European choice",
         with(Inputs("JUNIOR_TIER_1", 19, 55), [](auto& i) { i.drafted = true; i.nationality = 2; i.turnedPro = true; }),
         "EURO"},
        {"aged out of junior with nowhere to go is released",
         with(Inputs("JUNIOR_TIER_1", 22, 40), [](auto& i) { i.proGames = 1; }), ""},
        {"four college seasons and nowhere to go: released",
         with(Inputs("COLLEGE_TIER_1", 22, 40), [](auto& i) { i.collegeSeasons = 4; }), ""},
        {"four college seasons, good enough for Europe",
         with(Inputs("COLLEGE_TIER_1", 22, 50), [](auto& i) { i.collegeSeasons = 4; }), "EURO"},
        {"undrafted in the draft window, below the first par: the second", Inputs("OTHER", 20, 40), "COLLEGE_TIER_2"},
        {"undrafted professional in the window is steered to a draft league", Inputs("FARM_LEAGUE_TIER_2", 21, 58),
         "EURO"},
        {"drafted, the same player climbs", with(Inputs("FARM_LEAGUE_TIER_2", 21, 58), [](auto& i) { i.drafted = true; }),
         "FARM_LEAGUE_TIER_1"},
        {"women's junior at 18 inside the window", Inputs("WOMEN_JUNIOR_TIER_1", 18, 40), "WOMEN_COLLEGE_TIER_2"},
        {"a league outside the ladder never moves", Inputs("INTL", 40, 90), "INTL"},
        {"women's other never moves", Inputs("WOMEN_OTHER", 40, 90), "WOMEN_OTHER"},
        {"farm player outgrowing his league, drafted", with(Inputs("FARM_LEAGUE_TIER_1", 25, 75),
                                                             [](auto& i) { i.drafted = true; }), "TOP_LEAGUE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecideDestination(c.in), c.destination) << c.what;
        // The comparison with cases[0].what is one of pointers, which picks out the first row.
        // These rows must be turned away by ShouldConsiderMove already.
        if (c.what == cases[0].what || c.destination == "INTL" || c.destination == "WOMEN_OTHER") {
            EXPECT_FALSE(ShouldConsiderMove(c.in)) << c.what;
        }
        // The two functions have to agree in this direction: a player whose destination differs
        // from his league must pass ShouldConsiderMove. The barred Canadian, who stays after all,
        // is not checked either way.
        if (c.destination != c.in.league) {
            EXPECT_TRUE(ShouldConsiderMove(c.in)) << c.what;
        }
    }
}

TEST(LeagueMoves, MenJuniorsOfNorthAmericaNeverGoToEuropeAt19) {
    // The sweep covers 2 nationalities, 99 ratings, drafted or not, and 0 or 5 professional games,
    // 792 inputs in all. The games matter because they close the college way, which is when Europe
    // would be the tempting alternative.
    for (int nationality : {0, 1})
        for (int overall = 1; overall <= 99; ++overall)
            for (bool drafted : {false, true})
                for (int games : {0, 5}) {
                    MovementInputs in = Inputs("JUNIOR_TIER_2", 19, overall);
                    in.nationality = nationality;
                    in.drafted = drafted;
                    in.proGames = games;
                    EXPECT_NE(DecideDestination(in), "EURO") << overall;
                }
}

namespace {

// The members are initialised in this order. The clubs are plain ids, and their rosters come into
// being when a test first writes to clubRosters. Run changes f in place, so a test that needs the
// state before it must copy first.
struct SmallWorld {
    Franchise f = testworld::World();
    AffiliationMap affiliations;
    std::string junior = ClubIn("JUNIOR_TIER_1");
    std::string junior2 = ClubIn("JUNIOR_TIER_1", 1);
    std::string college = ClubIn("COLLEGE_TIER_1");
    std::string top = ClubIn("TOP_LEAGUE", 1);  // not the user's club
    std::string farm = ClubIn("FARM_LEAGUE_TIER_1");
    std::string farm2 = ClubIn("FARM_LEAGUE_TIER_1", 1);

    MovementSummary Run(uint32_t seed = 1) { return MoveLeagues(f, affiliations, seed, 210); }
};

}  // namespace

TEST(LeagueMoves, InjuredPlayersStayAndTheAgedOutAreReleased) {
    SmallWorld w;
    // The two players differ in key and injury alone. At 23 they have outgrown the junior league
    // and their professional game bars them from college, so the healthy one is released and the
    // injury is what keeps the other.
    FranchisePlayer hurt = Aged(1, 23, 30);
    hurt.proGames = 1;
    hurt.injury = testworld::Hurt(4);
    FranchisePlayer old = Aged(2, 23, 30);
    old.proGames = 1;
    w.f.clubRosters[w.junior].mainSkaters = {hurt, old};
    const MovementSummary s = w.Run();
    EXPECT_EQ(s.released, 1);
    EXPECT_EQ(s.moved, 0);
    ASSERT_EQ(s.releasedSkaters.size(), 1u);
    EXPECT_EQ(s.releasedSkaters[0].club, w.junior);
    EXPECT_EQ(s.releasedSkaters[0].player.player.key, 2u);
    // A release is recorded as a flow from the league to the empty league name.
    EXPECT_EQ(s.flows.at("JUNIOR_TIER_1").at(""), 1);
    ASSERT_EQ(w.f.clubRosters[w.junior].mainSkaters.size(), 1u);
    EXPECT_EQ(w.f.clubRosters[w.junior].mainSkaters[0].player.key, 1u);
}

TEST(LeagueMoves, EqualMeansMoveLowerKeyFirst) {
    SmallWorld w;
    // The club planned first holds the higher key; the college has one place.
    ASSERT_LT(w.junior, w.junior2);
    w.f.clubRosters[w.junior].scratchedSkaters = {Aged(9, 19, 64)};
    w.f.clubRosters[w.junior2].mainSkaters = {Aged(5, 19, 64)};
    // 17 skaters leave one place, as 18 is a full club here. The two candidates are equal in age
    // and rating, so the key decides: 5 goes before 9 although its club comes later. The count of
    // 2 set below is there to show the reset.
    Fill(w.f.clubRosters[w.college], 17, 100, 20);
    w.f.collegeSeasons[5] = 2;
    const MovementSummary s = w.Run();

    const FranchiseRoster& c = w.f.clubRosters[w.college];
    ASSERT_EQ(c.mainSkaters.size(), 18u);
    EXPECT_EQ(c.mainSkaters.back().player.key, 5u);
    EXPECT_EQ(w.f.collegeSeasons.at(5), 0) << "joining a college starts his count again";
    EXPECT_NE(Find(w.f.clubRosters[w.junior].mainSkaters, 9), nullptr)
        << "no place left: he stays with his club, on its main list";
    EXPECT_TRUE(w.f.clubRosters[w.junior].scratchedSkaters.empty());
    EXPECT_EQ(s.moved, 1);
    EXPECT_EQ(s.flows.at("JUNIOR_TIER_1").at("COLLEGE_TIER_1"), 1);
    ASSERT_EQ(w.f.transactions.size(), 1u);
    EXPECT_EQ(w.f.transactions[0].type, TransactionType::Transfer);
    EXPECT_EQ(w.f.transactions[0].fromClub, w.junior2);
    EXPECT_EQ(w.f.transactions[0].toClub, w.college);
    EXPECT_EQ(w.f.transactions[0].position, "C");
}

TEST(LeagueMoves, FullProfessionalLeagueKeepsTheSkaterAtHisClub) {
    struct Case {
        size_t farmSkaters;
        bool staysHome;
    } cases[] = {{5, true}, {18, false}};
    for (const Case& c : cases) {
        SmallWorld w;
        Fill(w.f.clubRosters[w.top], 18, 100);
        Fill(w.f.clubRosters[w.farm], c.farmSkaters, 200);
        Fill(w.f.clubRosters[w.farm2], 3, 300);
        FranchisePlayer star = Aged(7, 25, 75);
        // He starts on the farm list, yet both outcomes look for him on a main list, so the pass
        // also changes the squad of a player who finds no place in the higher league.
        w.f.clubRosters[w.farm].farmSkaters = {star};
        // This pick, which names key 7, makes him a drafted player. At 25 and rated 75 that sends
        // him towards TOP_LEAGUE, where the one stocked club is full.
        w.f.draftPicks.push_back({2025, 1, 3, w.top, 7, "Skater 7", "", "", ""});
        const MovementSummary s = w.Run();
        // Going from one farm club to another inside the same league does not count as a move.
        EXPECT_EQ(s.moved, 0);
        // at() throws when the entry is missing, so the wish to go up has to be present in the
        // flows with a count of 0.
        EXPECT_EQ(s.flows.at("FARM_LEAGUE_TIER_1").at("TOP_LEAGUE"), 0);
        EXPECT_EQ(w.f.clubRosters[w.top].mainSkaters.size(), 18u);
        const bool home = Find(w.f.clubRosters[w.farm].mainSkaters, 7) != nullptr;
        const bool away = Find(w.f.clubRosters[w.farm2].mainSkaters, 7) != nullptr;
        EXPECT_EQ(home, c.staysHome) << c.farmSkaters;
        EXPECT_EQ(away, !c.staysHome) << c.farmSkaters;
    }
}

TEST(LeagueMoves, DraftedProspectGoesUpUnlessAFarmClubHoldsHisRights) {
    // Both rounds tie key 7 to the farm club, but in different lists. A draftRights entry is a
    // held claim and blocks the move, while a draftPicks entry leaves the rights unheld.
    for (bool farmHolds : {false, true}) {
        SmallWorld w;
        // With 10 skaters the top club has room, so a full roster cannot be the reason he stays in
        // the other round.
        Fill(w.f.clubRosters[w.top], 10, 100);
        w.f.clubRosters[w.junior].mainSkaters = {Aged(7, 20, 80)};
        if (farmHolds)
            w.f.draftRights.push_back({7, w.farm, 2029, 4, 1});
        else
            w.f.draftPicks.push_back({2029, 1, 3, w.farm, 7, "Skater 7", "", "", ""});
        w.Run();
        const bool atTop = Find(w.f.clubRosters[w.top].mainSkaters, 7) != nullptr;
        EXPECT_EQ(atTop, !farmHolds);
        EXPECT_EQ(Find(w.f.clubRosters[w.junior].mainSkaters, 7) != nullptr, farmHolds);
        if (!farmHolds) {
            ASSERT_FALSE(w.f.draftRights.empty());
            EXPECT_EQ(w.f.draftRights.back().holder, w.top) << "the professional club takes the unheld rights";
        }
    }
}

TEST(LeagueMoves, RoomMadeInTheOrganisationReleasesIntoTheSummary) {
    SmallWorld w;
    // The reference is read again after Run, so the test counts on the pass changing this roster
    // in place.
    FranchiseRoster& t = w.f.clubRosters[w.top];
    Fill(t, 18, 100);
    // Index 4 holds key 104. The other skaters are built alike, so the lowered rating alone
    // settles who makes room.
    t.mainSkaters[4].player.ratings.Speed = 1;  // the weakest forward
    w.f.clubRosters[w.junior].mainSkaters = {Aged(7, 20, 80)};
    w.f.draftRights.push_back({7, w.top, 2029, 4, 1});
    const MovementSummary s = w.Run();
    EXPECT_NE(Find(t.mainSkaters, 7), nullptr);
    EXPECT_EQ(Find(t.mainSkaters, 104), nullptr);
    // One arrival and one departure: the skater who made room counts as released although his own
    // league never sent him away.
    EXPECT_EQ(s.moved, 1);
    EXPECT_EQ(s.released, 1);
    ASSERT_EQ(s.releasedSkaters.size(), 1u);
    EXPECT_EQ(s.releasedSkaters[0].club, w.top);
    EXPECT_EQ(s.releasedSkaters[0].player.player.key, 104u) << "the room-maker's release is not lost";
}

// The user's club lives in f.roster and not in clubRosters, and the pass has to treat it like the
// other clubs and then write it back. Key 2 is released, key 3 finds the college full and returns
// to the farm list, and the captain, stored by player key, must survive.
TEST(LeagueMoves, JuniorModeWorksOnTheUsersRoster) {
    SmallWorld w;
    w.f.playerTeam = w.junior;
    w.f.league = "JUNIOR_TIER_1";
    FranchisePlayer old = Aged(2, 23, 30);
    old.proGames = 1;
    w.f.roster.mainSkaters = {Aged(1, 18, 45), old};
    w.f.roster.farmSkaters = {Aged(3, 19, 64)};  // bound for a college without room
    Fill(w.f.clubRosters[w.college], 18, 100, 20);
    w.f.roster.leadership.captain = 1;
    const MovementSummary s = w.Run();
    EXPECT_EQ(w.f.clubRosters.count(w.junior), 0u) << "the pass leaves no world entry of the user's club";
    ASSERT_EQ(s.releasedSkaters.size(), 1u);
    EXPECT_EQ(s.releasedSkaters[0].club, w.junior);
    ASSERT_EQ(w.f.roster.mainSkaters.size(), 1u);
    ASSERT_EQ(w.f.roster.farmSkaters.size(), 1u) << "a user's player who found no club returns to his own list";
    EXPECT_EQ(w.f.roster.farmSkaters[0].player.key, 3u);
    EXPECT_EQ(w.f.roster.leadership.captain, 1u);
}

TEST(LeagueMoves, SeedChangesNothing) {
    SmallWorld a;
    a.f.clubRosters[a.junior].mainSkaters = {Aged(9, 19, 64), Aged(10, 22, 50), Aged(11, 20, 45)};
    Fill(a.f.clubRosters[a.college], 10, 100, 20);
    // The copy has to be taken before the first Run, or the second would start from a world that
    // has already moved.
    SmallWorld b = a;
    const MovementSummary sa = a.Run(1);
    const MovementSummary sb = b.Run(0xdeadbeef);
    EXPECT_EQ(SerializeFranchise(a.f), SerializeFranchise(b.f));
    EXPECT_EQ(sa.moved, sb.moved);
    EXPECT_EQ(sa.flows, sb.flows);
}

TEST(LeagueMoves, GeneratedWorldGivesTheSameYearTwice) {
    Franchise base = upkeep::MensWorld();
    Franchise first = base;
    Franchise second = base;
    const MovementSummary a = MoveLeagues(first, upkeep::Affiliations(), 3, 240);
    const MovementSummary b = MoveLeagues(second, upkeep::Affiliations(), 3, 240);
    // Without this, and the comparison with base at the end, a pass that did nothing would also
    // give the same result twice.
    EXPECT_GT(a.moved + a.released, 0);
    EXPECT_EQ(a.moved, b.moved);
    EXPECT_EQ(a.released, b.released);
    EXPECT_EQ(SerializeFranchise(first), SerializeFranchise(second));
    EXPECT_NE(SerializeFranchise(first), SerializeFranchise(base));
}

TEST(LeagueMoves, UnknownClubsAndEmptyWorldsChangeNothing) {
    Franchise empty;
    const MovementSummary none = MoveLeagues(empty, AffiliationMap{}, 0, 0);
    EXPECT_EQ(none.moved + none.released, 0);

    SmallWorld w;
    FranchisePlayer odd = Aged(4, 60, 99);
    odd.player.ratings.Speed = INT32_MAX;
    // At 19 and rated 64 the second player fits the profile that leaves a junior club for college,
    // so it is the unknown club that holds him. The first adds an extreme age and rating that must
    // do no harm.
    w.f.clubRosters["no_such_club"].mainSkaters = {odd, Aged(5, 19, 64)};
    const Franchise before = w.f;
    const MovementSummary s = w.Run();
    EXPECT_EQ(s.moved + s.released, 0);
    EXPECT_EQ(w.f.clubRosters, before.clubRosters) << "a club of no known league keeps its players";
}
