// Roster-move primitives: each refusal by its case, numbers, letters, counts and look-ups.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/rosterMoves.h"
#include "franchiseTestWorld.h"

using namespace testworld;

namespace {

// Everything TransferPlayer may touch, to check a refusal changed nothing.
struct Snapshot {
    size_t transactions, userMain, userScratched, bostonMain, barrieMain;
    uint64_t captain;
    // Takes a franchise that is not const because operator[] on the club map may insert. MoveWorld
    // has already created boston and barrie, so taking a snapshot adds no club.
    explicit Snapshot(Franchise& f)
        : transactions(f.transactions.size()),
          userMain(f.roster.mainSkaters.size()),
          userScratched(f.roster.scratchedSkaters.size()),
          bostonMain(f.clubRosters["boston"].mainSkaters.size()),
          barrieMain(f.clubRosters["barrie"].mainSkaters.size()),
          captain(f.roster.leadership.captain) {}
    // The defaulted comparison checks each member in turn, so a field added to the struct is
    // compared without further work.
    bool operator==(const Snapshot&) const = default;
};

// Player 1 is the user's captain on anaheim's main squad, and the named clubs start with empty
// rosters. A refused move to one of them is therefore not for want of a roster.
Franchise MoveWorld() {
    Franchise f = World();
    f.clubRosters["boston"];
    f.clubRosters["barrie"];
    f.clubRosters["coloradosprings"];
    f.clubRosters["shattuck"];
    f.clubRosters["moscow"];
    f.roster.mainSkaters.push_back(Skater(1));
    f.roster.leadership.captain = 1;
    return f;
}

}  // namespace

// Each setup brings about one reason for refusal, and TransferPlayer must return false before it
// has moved the player, logged anything or taken his letter.
TEST(TransferPlayer, RefusesEachCaseAndChangesNothing) {
    struct Case {
        const char* why;
        void (*setup)(Franchise&);
        const char* to;
        TransactionType type;
    } cases[] = {
        {"same club", [](Franchise&) {}, "anaheim", TransactionType::Signing},
        {"lower-league club at its ceiling",
         [](Franchise& f) {
             // 26 healthy skaters bring the club to the ceiling. The move is a signing because a
             // trade is not held to it.
             for (uint64_t k = 100; k < 126; ++k) f.clubRosters["moscow"].mainSkaters.push_back(Skater(k));
         },
         "moscow", TransactionType::Signing},
        {"professional games bar a college", [](Franchise& f) { f.roster.mainSkaters[0].proGames = 1; },
         "coloradosprings", TransactionType::Trade},
        {"professional games bar the women's junior league",
         [](Franchise& f) { f.roster.mainSkaters[0].topLeagueGames = 1; }, "shattuck", TransactionType::Trade},
        {"a top-league contract begun last season bars a junior club",
         [](Franchise& f) {
             f.roster.mainSkaters[0].contract.id = 4;
             f.roster.mainSkaters[0].contract.years = 2;
             // The move below is made in 2030, so a two-year contract begun in 2029 is still
             // running and is not one signed this season.
             f.roster.mainSkaters[0].contract.firstSeason = 2029;
         },
         "barrie", TransactionType::Transfer},
        {"an archived professional contract bars a junior club",
         [](Franchise& f) {
             Contract c;
             c.firstSeason = 2025;
             // Only the archive is changed here and the player's current contract is left alone,
             // so the past contract by itself must be enough to bar him.
             f.contractHistory.push_back({1, 2, "abbotsford", c});
         },
         "barrie", TransactionType::Transfer},
        {"an injured player may not change clubs", [](Franchise& f) { f.roster.mainSkaters[0].injury = Hurt(3); },
         "boston", TransactionType::Trade},
        {"an unknown destination has no roster", [](Franchise&) {}, "nosuchclub", TransactionType::Trade},
        {"the player is not on that squad",
         [](Franchise& f) { f.roster.farmSkaters.push_back(f.roster.mainSkaters[0]); f.roster.mainSkaters.clear(); },
         "boston", TransactionType::Trade},
    };
    for (const auto& c : cases) {
        // A fresh world for each case keeps one setup from causing the refusal expected of
        // another.
        Franchise f = MoveWorld();
        c.setup(f);
        // Taken after the setup, since the setup itself may change the counts: the last case
        // empties the user's main squad.
        const Snapshot before(f);
        EXPECT_FALSE(TransferPlayer(f, 1, "anaheim", Squad::Main, c.to, Squad::Main, c.type, 2030, 5)) << c.why;
        EXPECT_TRUE(Snapshot(f) == before) << c.why;
    }
}

// A club at its ceiling refuses a signing but accepts the same player in a trade. The second call
// also relies on the refused one having left him at anaheim.
TEST(TransferPlayer, TradesSkipTheCeilingAndProfessionalsMayGoToEurope) {
    Franchise f = MoveWorld();
    for (uint64_t k = 100; k < 126; ++k) f.clubRosters["barrie"].mainSkaters.push_back(Skater(k));
    EXPECT_FALSE(TransferPlayer(f, 1, "anaheim", Squad::Main, "barrie", Squad::Main, TransactionType::Signing, 2030, 5));
    EXPECT_TRUE(TransferPlayer(f, 1, "anaheim", Squad::Main, "barrie", Squad::Main, TransactionType::Trade, 2030, 5));

    Franchise g = MoveWorld();
    // A single professional game bars a player from coloradosprings, yet forty do not keep him
    // from moscow.
    g.roster.mainSkaters[0].proGames = 40;
    EXPECT_TRUE(TransferPlayer(g, 1, "anaheim", Squad::Main, "moscow", Squad::Scratched, TransactionType::Transfer,
                               2030, 5));
    // A completed transfer logs exactly one transaction, with the season and day taken from the
    // call's last two arguments.
    ASSERT_EQ(g.transactions.size(), 1u);
    const Transaction& t = g.transactions.back();
    EXPECT_EQ(t.seasonYear, 2030);
    EXPECT_EQ(t.day, 5);
    EXPECT_EQ(t.playerName, "Skater 1");
    EXPECT_EQ(t.position, "C");
    EXPECT_EQ(t.fromClub, "anaheim");
    EXPECT_EQ(t.toClub, "moscow");
    EXPECT_EQ(t.type, TransactionType::Transfer);
    // Zero means that nobody wears the letter. Player 1 was captain, so his leaving must clear it
    // and not leave a key that is no longer on the roster.
    EXPECT_EQ(g.roster.leadership.captain, 0u);
    EXPECT_EQ(g.clubRosters["moscow"].scratchedSkaters.size(), 1u);
}

// These are the exceptions to the contract bar: a type 1 contract begun in 2030, the season of the
// move, and a type 5 one, which passes although it began in 2029.
TEST(TransferPlayer, ThisSeasonsTopContractOrARightsHoldMayStillGoJunior) {
    for (int type : {1, 5}) {
        Franchise f = MoveWorld();
        Contract& c = f.roster.mainSkaters[0].contract;
        c.id = 4;
        c.years = 2;
        c.type = type;
        c.firstSeason = type == 1 ? 2030 : 2029;
        EXPECT_TRUE(
            TransferPlayer(f, 1, "anaheim", Squad::Main, "barrie", Squad::Main, TransactionType::Transfer, 2030, 1))
            << type;
    }
}

// An empty club id is a valid destination, unlike an unknown one, which is refused. The player
// leaves his list with no other roster to receive him, and the move is still logged.
TEST(TransferPlayer, AnEmptyDestinationTakesThePlayerOutOfTheWorld) {
    Franchise f = MoveWorld();
    EXPECT_TRUE(TransferPlayer(f, 1, "anaheim", Squad::Main, "", Squad::Main, TransactionType::Retirement, 2030, 9));
    EXPECT_TRUE(f.roster.mainSkaters.empty());
    ASSERT_EQ(f.transactions.size(), 1u);
    EXPECT_EQ(f.transactions[0].toClub, "");
}

// The calls build on each other: the move to the scratched list succeeds, and the later refusals
// start from there. He may neither return to the main squad while hurt nor go to another club,
// even onto its scratched list.
TEST(SquadMoves, InjuredPlayersMayOnlyBeScratched) {
    Franchise f = MoveWorld();
    f.roster.mainSkaters[0].injury = Hurt(10);
    EXPECT_FALSE(MovePlayerBetweenSquads(f, 1, "anaheim", Squad::Main, "anaheim", Squad::Farm).moved);
    const SquadMove ok = MovePlayerBetweenSquads(f, 1, "anaheim", Squad::Main, "anaheim", Squad::Scratched);
    EXPECT_TRUE(ok.moved);
    EXPECT_EQ(ok.name, "Skater 1");
    EXPECT_EQ(f.roster.scratchedSkaters.size(), 1u);
    EXPECT_FALSE(MovePlayerBetweenSquads(f, 1, "anaheim", Squad::Scratched, "anaheim", Squad::Main).moved);
    EXPECT_FALSE(MovePlayerBetweenSquads(f, 1, "anaheim", Squad::Scratched, "boston", Squad::Scratched).moved);
    EXPECT_TRUE(f.transactions.empty());  // squad moves log nothing
}

TEST(SquadMoves, FarmKeepsTheNumberMainTakesTheNextFreeOne) {
    Franchise f = MoveWorld();
    // This refers to the whole roster and not to one of its lists, so it stays good while the
    // moves below add and remove players.
    auto& boston = f.clubRosters["boston"];
    FranchisePlayer mate = Skater(50);
    mate.player.jersey = 97;
    boston.farmSkaters.push_back(mate);
    f.roster.mainSkaters[0].player.jersey = 97;
    ASSERT_TRUE(TransferPlayer(f, 1, "anaheim", Squad::Main, "boston", Squad::Farm, TransactionType::Trade, 2030, 1));
    EXPECT_EQ(boston.farmSkaters.back().player.jersey, 97);  // farm mates may share

    FranchisePlayer wearer = Skater(51);
    wearer.player.jersey = 97;
    boston.mainSkaters.push_back(wearer);
    FranchisePlayer two = Skater(52);
    two.player.jersey = 2;
    boston.scratchedGoalies.push_back(Goaltender(53));
    boston.scratchedGoalies.back().player.jersey = 3;
    boston.mainSkaters.push_back(two);
    // Coming up from the farm he must have a number of his own among both the main and the
    // scratched players, which is why the scratched goalie's 3 is passed over as well.
    ASSERT_TRUE(MovePlayerBetweenSquads(f, 1, "boston", Squad::Farm, "boston", Squad::Main).moved);
    EXPECT_EQ(boston.mainSkaters.back().player.jersey, 4);  // 97 taken, wraps to 2, 3 taken
    // Nobody else on the main or scratched lists wears 97 by now. The farm mate who does has no
    // bearing on it.
    ASSERT_TRUE(MovePlayerBetweenSquads(f, 51, "boston", Squad::Main, "boston", Squad::Scratched).moved);
    EXPECT_EQ(boston.scratchedSkaters.back().player.jersey, 97);  // within a club he keeps his own
}

// Only the leaver's own letter goes. The alternates 7, 1, 8, 9 become 7, 8, 9, 0: those after him
// move up one place and the last is left empty.
TEST(SquadMoves, LeavingAClubTakesTheLetters) {
    Franchise f = MoveWorld();
    f.roster.leadership.alternates[0] = 7;
    f.roster.leadership.alternates[1] = 1;
    f.roster.leadership.alternates[2] = 8;
    f.roster.leadership.alternates[3] = 9;
    // Replaces the captaincy that MoveWorld gave to player 1, to show that another man's letter
    // survives the transfer.
    f.roster.leadership.captain = 6;
    ASSERT_TRUE(TransferPlayer(f, 1, "anaheim", Squad::Main, "boston", Squad::Main, TransactionType::Trade, 2030, 1));
    const TeamLeadership& l = f.roster.leadership;
    EXPECT_EQ(l.captain, 6u);
    EXPECT_EQ(l.alternates[0], 7u);
    EXPECT_EQ(l.alternates[1], 8u);
    EXPECT_EQ(l.alternates[2], 9u);
    EXPECT_EQ(l.alternates[3], 0u);
}

TEST(RosterCounts, DuplicateNumbersSeatsAndHeadCounts) {
    FranchiseRoster crowded;
    for (int pass = 0; pass < 2; ++pass)
        for (int n = 2; n <= 97; ++n) {
            FranchisePlayer p = Skater(static_cast<uint64_t>(pass * 100 + n));
            p.player.jersey = n;
            (pass == 0 ? crowded.mainSkaters : crowded.scratchedSkaters).push_back(p);
        }
    // The pair holds the players renumbered and those left with a shared number. All 96 numbers
    // are worn twice, so none is free and the 96 second wearers stay as they are.
    EXPECT_EQ(RepairDuplicateNumbers(crowded), std::make_pair(0, 96));

    FranchiseRoster r;
    for (int n : {5, 5, 99, 99, 97}) {
        FranchisePlayer p = Skater(static_cast<uint64_t>(r.mainSkaters.size() + 1));
        p.player.jersey = n;
        r.mainSkaters.push_back(p);
    }
    FranchisePlayer farm = Skater(60);
    farm.player.jersey = 5;
    r.farmSkaters.push_back(farm);
    // The first wearer keeps his number and the later one moves: the second 5 becomes 6 and the
    // second 99 becomes 3. The farm player's 5 is neither a clash nor counted.
    EXPECT_EQ(RepairDuplicateNumbers(r), std::make_pair(2, 0));
    EXPECT_EQ(r.mainSkaters[1].player.jersey, 6);
    EXPECT_EQ(r.mainSkaters[2].player.jersey, 99);  // unique stays, even outside 2..97
    EXPECT_EQ(r.mainSkaters[3].player.jersey, 3);   // 99 maps to 3 in the cycle
    EXPECT_EQ(r.farmSkaters[0].player.jersey, 5);

    FranchiseRoster seats;
    for (int i = 0; i < 14; ++i) seats.mainSkaters.push_back(Skater(static_cast<uint64_t>(i + 1)));
    for (int i = 0; i < 5; ++i) seats.mainSkaters.push_back(Skater(static_cast<uint64_t>(i + 20), LineupRole::LeftDefence));
    seats.mainSkaters.push_back(Skater(30, LineupRole::RightDefence));
    seats.mainSkaters.back().injury = Hurt(2);
    seats.mainGoalies.push_back(Goaltender(40));
    seats.scratchedGoalies.push_back(Goaltender(41));
    seats.scratchedSkaters.push_back(Skater(42));
    seats.farmSkaters.push_back(Skater(43));
    // The figures fit twelve forward, six defence and two goalie seats, 20 in all. The 14 centres
    // fill the first group without the surplus covering another, five healthy defenders leave one
    // seat and one main goalie leaves one. The injured defender and the scratched goalie fill
    // none.
    EXPECT_EQ(OpenSeats(seats), 2);
    EXPECT_EQ(OpenSeats(FranchiseRoster{}), 20);
    EXPECT_EQ(OrganisationCount(seats), 14 + 5 + 1 + 1);
}

TEST(RosterOwnership, RightsDecideWhoOwnsAndWhoMayTake) {
    Franchise f = MoveWorld();
    EXPECT_EQ(RightsHolder(f, 5), "");
    // Giving the rights to nobody when there is no record must not create an empty one.
    TransferRights(f, 5, "");
    EXPECT_TRUE(f.draftRights.empty());
    TransferRights(f, 5, "boston");
    f.draftRights[0].draftYear = 2029;
    // A second grant rewrites the holder in the existing record and does not add another, so one
    // key keeps one record and its draft year.
    TransferRights(f, 5, "anaheim");
    ASSERT_EQ(f.draftRights.size(), 1u);
    EXPECT_EQ(f.draftRights[0].holder, "anaheim");
    EXPECT_EQ(f.draftRights[0].draftYear, 2029);  // other fields kept

    EXPECT_FALSE(ClubOwnsPlayer(f, "abbotsford", 5));
    EXPECT_TRUE(ClubOwnsPlayer(f, "anaheim", 5));
    // Rights held by anaheim shut out abbotsford but not barrie, which may own the player all the
    // same.
    EXPECT_TRUE(ClubOwnsPlayer(f, "barrie", 5));
    f.loans.push_back({5, "anaheim", "barrie", 2030, 1});
    // While he is out on loan from anaheim, even the club that holds his rights does not count as
    // owning him.
    EXPECT_FALSE(ClubOwnsPlayer(f, "anaheim", 5));

    const AffiliationMap aff = ParseAffiliations("anaheim,abbotsford,glensfalls\n");
    // Abbotsford belongs to the holder's organisation and so may take him, though it does not own
    // him. Bakersfield is outside that organisation and is refused.
    EXPECT_TRUE(ClubMayTake(f, aff, "abbotsford", 5));
    EXPECT_FALSE(ClubMayTake(f, aff, "bakersfield", 5));
    EXPECT_TRUE(ClubMayTake(f, aff, "moscow", 5));  // the organisation has no European club
    EXPECT_TRUE(ClubMayTake(f, aff, "boston", 6));  // nobody holds 6
}

TEST(RosterQuestions, FranchisePlayerNamesAndStatus) {
    FranchiseRoster r;
    r.mainSkaters.push_back(Skater(1, LineupRole::Center, 70));
    r.mainSkaters.push_back(Skater(2, LineupRole::Center, 70));
    r.mainSkaters.push_back(Skater(3, LineupRole::Center, 90));
    r.mainSkaters.back().injury = Hurt(1);
    r.mainGoalies.push_back(Goaltender(4, 70));
    // Player 3 has the highest rating but is injured, so he is passed over and the choice is among
    // those at 70.
    EXPECT_EQ(FranchisePlayerKey(r), 1u);  // first of equals; the goalie must beat them outright
    r.mainGoalies[0].player.ratings.Angles = 75;
    EXPECT_EQ(FranchisePlayerKey(r), 4u);
    EXPECT_EQ(FranchisePlayerKey(FranchiseRoster{}), 0u);

    Franchise f = MoveWorld();
    f.clubRosters["boston"].farmSkaters.push_back(Skater(9));
    f.clubRosters["boston"].farmSkaters.back().player.name = "Boston Nine";
    f.freeAgentPool.mainGoalies.push_back(Goaltender(9));
    // The free-agent pool also has a goalie with key 9, and the name on the club's roster is the
    // one returned.
    EXPECT_EQ(PlayerNameForKey(f, 9), "Boston Nine");
    EXPECT_EQ(PlayerNameForKey(f, 0), "");
    EXPECT_EQ(PlayerNameOnRoster(f.clubRosters["boston"], 9), "");  // farm lists are not searched
    EXPECT_FALSE(PlayerInjuredOrLoaned(f, 9));
    f.clubRosters["boston"].farmSkaters.push_back(Skater(9));
    f.clubRosters["boston"].farmSkaters.back().injury = Hurt(5);
    EXPECT_FALSE(PlayerInjuredOrLoaned(f, 9));  // only the first record of each roster counts
    f.freeAgentPool.mainGoalies[0].injury = Hurt(5);
    EXPECT_TRUE(PlayerInjuredOrLoaned(f, 9));  // every roster's first record is examined
    // Player 1 is healthy, so the loan alone must make the answer true.
    f.loans.push_back({1, "anaheim", "boston", 2030, 1});
    EXPECT_TRUE(PlayerInjuredOrLoaned(f, 1));
}
