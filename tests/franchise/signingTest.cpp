// Signing operations: a record by value, a key from the pool or a roster,
// and a recruit placed from the pool; what a success leaves and what a
// refusal leaves alone.
#include <gtest/gtest.h>

#include "franchise/market/freeAgentPool.h"
#include "franchise/market/signing.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Hurt;
using testworld::Skater;

// SignSkaterTo works on a copy of the record and never looks for its source, so the pool still
// holds its own copy afterwards. A caller that forgets to remove it leaves the same player both in
// the pool and on the club.
TEST(SignSkater, ASigningLogsMovesRightsAndLeavesThePoolToTheCaller) {
    Franchise f = MarketWorld();
    // Contract ids come from this counter. The signing takes 40 and leaves 41, and the same 40
    // must turn up in the returned contract, on the roster and in the log entry.
    f.nextContractId = 40;
    FranchisePlayer p = Aged(1, 27, LineupRole::LeftWing, 70);
    p.player.jersey = 12;
    // A teammate already wearing 12 forces the newcomer to change numbers, and it also puts the
    // newcomer at index 1 of the squad.
    f.clubRosters["boston"].mainSkaters.push_back(Skater(2));
    f.clubRosters["boston"].mainSkaters.back().player.jersey = 12;
    f.freeAgentPool.mainSkaters.push_back(p);
    f.freeAgentSince[1] = kYear;

    // The 5 is the day, which comes back as t.day. The false is the emergency flag that the next
    // test sets to true.
    const SigningResult r = SignSkaterTo(f, p, "boston", kYear, 5, Squad::Main, false, 0, 0, 0);
    ASSERT_TRUE(r.success) << r.message;
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.club, "boston");
    EXPECT_EQ(r.contract.id, 40);
    EXPECT_EQ(f.nextContractId, 41);
    const auto& main = f.clubRosters["boston"].mainSkaters;
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(main[1].player.key, 1u);
    EXPECT_EQ(main[1].contract, r.contract);
    EXPECT_EQ(main[1].player.jersey, 13);  // 12 was taken
    EXPECT_EQ(f.freeAgentSince.count(1), 0u);
    EXPECT_EQ(f.freeAgentPool.mainSkaters.size(), 1u);  // the caller removes him
    ASSERT_EQ(f.transactions.size(), 1u);
    const Transaction& t = f.transactions[0];
    EXPECT_EQ(t.type, TransactionType::FreeAgent);
    EXPECT_EQ(t.fromClub, "");
    EXPECT_EQ(t.toClub, "boston");
    EXPECT_EQ(t.position, "LW");
    EXPECT_EQ(t.day, 5);
    EXPECT_EQ(t.contractId, 40);
    // No rights were set up for him, so this record is made by the signing itself.
    ASSERT_EQ(f.draftRights.size(), 1u);
    EXPECT_EQ(f.draftRights[0].holder, "boston");
}

TEST(SignSkater, AnyOtherSquadMeansScratchedAndEmergencyDealsLeaveTheRights) {
    Franchise f = MarketWorld();
    // The record names player 1, his holder and the draft year. A normal signing would hand the
    // rights to the new club, so a holder still reading calgary shows that the emergency deal
    // skipped that step.
    f.draftRights.push_back({1, "calgary", 2027, 3, 2});
    const SigningResult r = SignSkaterTo(f, Aged(1, 27), "boston", kYear, 0, Squad::Farm, true, 0, 0, 0);
    ASSERT_TRUE(r.success) << r.message;
    EXPECT_EQ(r.contract.type, 4);
    EXPECT_EQ(r.contract.years, 1);
    // Farm was asked for, yet he lands among the scratched skaters: in this call Main is the one
    // squad taken literally.
    EXPECT_EQ(f.clubRosters["boston"].scratchedSkaters.size(), 1u);
    EXPECT_EQ(f.draftRights[0].holder, "calgary");

    // A non-professional club never takes the rights either.
    const SigningResult junior = SignGoalieTo(f, AgedGoalie(3, 18), "barrie", kYear, 0, Squad::Main, false, 0, 0, 0);
    ASSERT_TRUE(junior.success) << junior.message;
    EXPECT_EQ(junior.contract.type, 5);
    EXPECT_EQ(f.clubRosters["barrie"].mainGoalies.size(), 1u);
    // The count is still 1 because the only record is player 1's from above. Had barrie taken
    // rights to player 3, there would be two.
    EXPECT_EQ(f.draftRights.size(), 1u);
    // The junior deal is logged, but with -1 in place of a contract id.
    EXPECT_EQ(f.transactions.back().contractId, -1);
    EXPECT_EQ(f.transactions.back().position, "G");
}

TEST(SignSkater, RefusalsBeforeTheGate) {
    Franchise f = MarketWorld();
    FranchisePlayer hurt = Aged(1, 27);
    hurt.injury = Hurt(3);
    // He sits on tokyo's farm squad, so the check for a player already on a club has to look
    // beyond main squads.
    FranchisePlayer onClub = Aged(2, 27);
    f.clubRosters["tokyo"].farmSkaters.push_back(onClub);
    // The snapshot is taken once the world is set up. The single comparison after the loop then
    // covers all three refusals together.
    const std::string before = SaveText(f);
    struct Case {
        FranchisePlayer player;
        const char* sentence;
    } cases[] = {{hurt, "That player is injured. They stay scratched until they are healthy."},
                 {onClub, "ALREADY ON A CLUB'S ROSTER"},
                 {Aged(0, 27), "They are no longer a free agent."}};
    for (const Case& c : cases) {
        const SigningResult r = SignSkaterTo(f, c.player, "boston", kYear, 0, Squad::Main, false, 0, 0, 0);
        EXPECT_FALSE(r.success);
        EXPECT_EQ(r.message, c.sentence);
        EXPECT_EQ(r.club, "boston");
        // A refusal still names the club it was asked for, but the contract stays default-built,
        // so callers must test success before using it.
        EXPECT_EQ(r.contract, Contract{});
    }
    EXPECT_EQ(SaveText(f), before);
}

TEST(SignFromPool, SignsAndRemovesAPoolPlayerOrRefusesByCase) {
    Franchise f = MarketWorld();
    f.freeAgentPool.mainSkaters.push_back(Aged(1, 27));
    f.freeAgentPool.mainGoalies.push_back(AgedGoalie(2, 29));
    // Both players get a free-agent date, as the pool players of a running franchise would need
    // for their time on the market.
    f.freeAgentSince[1] = f.freeAgentSince[2] = kYear;
    const SigningResult skater = SignFreeAgentFromPool(f, 1, "boston", kYear, 0, Squad::Scratched, false, 0, 0);
    ASSERT_TRUE(skater.success) << skater.message;
    // Unlike SignSkaterTo, the call by key takes him out of the pool itself, so the caller has
    // nothing left to remove.
    EXPECT_TRUE(f.freeAgentPool.mainSkaters.empty());
    EXPECT_EQ(f.clubRosters["boston"].scratchedSkaters.size(), 1u);
    const SigningResult goalie = SignFreeAgentFromPool(f, 2, "boston", kYear, 0, Squad::Main, false, 0, 0);
    ASSERT_TRUE(goalie.success) << goalie.message;
    EXPECT_TRUE(f.freeAgentPool.mainGoalies.empty());

    // Gone from the pool and now on a top-league roster: no longer free.
    const SigningResult again = SignFreeAgentFromPool(f, 1, "anaheim", kYear, 0, Squad::Main, false, 0, 0);
    EXPECT_FALSE(again.success);
    EXPECT_EQ(again.message, "They are no longer a free agent.");
    // Key 0 stands for no player and gets the same sentence as a player who has already been
    // signed.
    EXPECT_EQ(SignFreeAgentFromPool(f, 0, "anaheim", kYear, 0, Squad::Main, false, 0, 0).message,
              "They are no longer a free agent.");
}

TEST(SignFromPool, AContestedRestrictedFreeAgentNeedsAnOfferSheet) {
    Franchise f = MarketWorld();
    f.freeAgentPool.mainSkaters.push_back(Aged(1, 25, LineupRole::Center, 80));
    // The offer is keyed by player and names the club holding it. Only that club may sign him
    // directly; the two clubs in the loop are both refused.
    f.qualifyingOffers[1] = {"boston", 3000};
    const std::string before = SaveText(f);
    for (const char* club : {"anaheim", "abbotsford"}) {
        const SigningResult r = SignFreeAgentFromPool(f, 1, club, kYear, 0, Squad::Main, false, 0, 0);
        EXPECT_FALSE(r.success) << club;
        EXPECT_EQ(r.message, "Another club holds a qualifying offer on them.") << club;
    }
    // The unchanged world matters for the next step too, since the holder signs the very same pool
    // player from it.
    EXPECT_EQ(SaveText(f), before);
    // The holder itself signs him directly.
    EXPECT_TRUE(SignFreeAgentFromPool(f, 1, "boston", kYear, 0, Squad::Main, false, 0, 0).success);
}

TEST(SignFromPool, AFreeAgentOnALowerRosterIsTakenFromThereWithOrWithoutAnIndex) {
    // Each pass builds its own world, because a successful signing moves the player and would
    // leave nothing for the second pass to find.
    for (bool indexed : {false, true}) {
        Franchise f = MarketWorld();
        f.clubRosters["moscow"].scratchedSkaters.push_back(Aged(1, 28));
        // The index has to be built after he is put on moscow's roster, or it would not know him.
        // It is built in both passes but handed over only when indexed is true; a null pointer
        // makes the call manage without it.
        const FreeAgentWorldIndex index = BuildFreeAgentWorldIndex(f);
        const SigningResult r = SignFreeAgentFromPool(f, 1, "boston", kYear, 2, Squad::Main, false, 0, 0,
                                                      MarketLookups{indexed ? &index : nullptr, nullptr});
        ASSERT_TRUE(r.success) << r.message;
        EXPECT_TRUE(f.clubRosters["moscow"].scratchedSkaters.empty());
        ASSERT_EQ(f.clubRosters["boston"].mainSkaters.size(), 1u);
        // He never was in the pool, so the log must name the club he was taken from.
        EXPECT_EQ(f.transactions.back().fromClub, "moscow");
    }
}

TEST(SignFromRoster, ARefusedMoveLeavesTheRecordTheCounterAndTheLog) {
    struct Case {
        // Both cases end in the same message, so this label is what tells them apart in a failure.
        const char* what;
        const char* holder;
        const char* club;
        Contract contract;
    } cases[] = {
        // Signing with the club that already holds him: the gate prices a
        // contract (it would take an id), the move is refused.
        {"the same club", "abbotsford", "abbotsford", Paid(9, 10)},
        // A farm contract begun last season keeps him out of junior hockey.
        {"a professional contract begun earlier", "abbotsford", "barrie",
         [] { Contract c = Paid(9, 400); c.firstSeason = kYear - 1; return c; }()},
    };
    for (const Case& c : cases) {
        Franchise f = MarketWorld();
        // A known starting value makes a consumed id visible: if pricing took 40 and the refusal
        // did not give it back, the counter would read 41.
        f.nextContractId = 40;
        FranchisePlayer p = Aged(1, 20);
        p.contract = c.contract;
        f.clubRosters[c.holder].mainSkaters.push_back(p);
        const std::string before = SaveText(f);
        const SigningResult r =
            SignFreeAgentFromRoster(f, 1, c.holder, Squad::Main, c.club, kYear, 0, Squad::Main, false, 0, 0, 0);
        EXPECT_FALSE(r.success) << c.what;
        EXPECT_EQ(r.message, "The move failed.") << c.what;
        EXPECT_EQ(f.nextContractId, 40) << c.what;
        EXPECT_EQ(SaveText(f), before) << c.what;
    }
}

TEST(SignFromRoster, TheContractIsWrittenAtTheNewClubAndPatchesTheMovesEntry) {
    Franchise f = testworld::World("moscow");  // the user runs a European club
    f.league = "EURO";
    // Indexing the map is enough to create an empty roster, and with it boston becomes a club that
    // can be signed with.
    f.clubRosters["boston"];
    f.nextContractId = 40;
    // The user's own club keeps its players in f.roster and not in clubRosters, so the holder
    // moscow has to be resolved to that roster.
    f.roster.scratchedSkaters.push_back(Aged(1, 28, LineupRole::RightWing, 70));
    f.roster.scratchedSkaters.back().contract = Paid(9, 300);
    // With an older entry in place, the size of 2 proves that the signing added one entry, and the
    // check on the last entry proves that the contract id went to the new one.
    f.transactions.push_back({});  // something earlier in the log
    f.freeAgentSince[1] = kYear;

    const SigningResult r =
        SignFreeAgentFromRoster(f, 1, "moscow", Squad::Scratched, "boston", kYear, 7, Squad::Main, false, 0, 0, 0);
    ASSERT_TRUE(r.success) << r.message;
    ASSERT_EQ(f.transactions.size(), 2u);  // the move's entry, nothing after it
    const Transaction& t = f.transactions.back();
    EXPECT_EQ(t.type, TransactionType::FreeAgent);
    EXPECT_EQ(t.fromClub, "moscow");
    EXPECT_EQ(t.toClub, "boston");
    EXPECT_EQ(t.contractId, 40);
    ASSERT_EQ(f.clubRosters["boston"].mainSkaters.size(), 1u);
    EXPECT_EQ(f.clubRosters["boston"].mainSkaters[0].contract, r.contract);
    // He arrived with another contract from Paid(9, 300). The new club's copy must be the freshly
    // priced one with id 40.
    EXPECT_EQ(r.contract.id, 40);
    EXPECT_EQ(f.draftRights.at(0).holder, "boston");
    EXPECT_EQ(f.freeAgentSince.count(1), 0u);
    ASSERT_EQ(f.alumni.size(), 1u);  // he left the user's club
    EXPECT_EQ(f.alumni[0].reason, AlumniReason::SignedAway);
    EXPECT_EQ(f.alumni[0].position, "RW");
    EXPECT_EQ(f.alumni[0].age, 28);
}

TEST(SignFromRoster, ANonProfessionalClubDropsSigningRightsAndKeepsDraftedOnes) {
    // The draft year tells the two kinds of rights apart: 0 marks rights gained by signing, which
    // are dropped, while 2028 marks a drafted player, whose record stays. The expected sizes are
    // therefore 0 and 1.
    for (int32_t draftYear : {0, 2028}) {
        Franchise f = MarketWorld();
        f.clubRosters["moscow"].mainSkaters.push_back(Aged(1, 28));
        f.draftRights.push_back({1, "moscow", draftYear, 0, 0});
        const SigningResult r =
            SignFreeAgentFromRoster(f, 1, "moscow", Squad::Main, "tokyo", kYear, 0, Squad::Main, false, 0, 0, 0);
        ASSERT_TRUE(r.success) << r.message;
        EXPECT_EQ(f.draftRights.size(), draftYear == 0 ? 0u : 1u);
    }
}

TEST(SignFromRoster, RefusalsBeforeTheMove) {
    Franchise f = MarketWorld();
    FranchisePlayer hurt = Aged(2, 28);
    hurt.injury = Hurt(1);
    f.clubRosters["moscow"].mainSkaters.push_back(Aged(1, 28));
    f.clubRosters["moscow"].mainSkaters.push_back(hurt);
    const std::string before = SaveText(f);
    // The helper fixes all arguments but the four that the refusals turn on. It captures the world
    // by reference, so a change made by any call would show in the final comparison.
    auto sign = [&](uint64_t key, const char* holder, Squad squad, const char* club) {
        return SignFreeAgentFromRoster(f, key, holder, squad, club, kYear, 0, Squad::Main, false, 0, 0, 0);
    };
    EXPECT_EQ(sign(1, "calgary", Squad::Main, "boston").message, "");  // no such holding club
    // The holding club is right but the squad is not: he is on moscow's main squad, and the search
    // does not go on to the others.
    EXPECT_EQ(sign(1, "moscow", Squad::Scratched, "boston").message, "They are no longer a free agent.");
    EXPECT_EQ(sign(2, "moscow", Squad::Main, "boston").message,
              "That player is injured. They stay scratched until they are healthy.");
    EXPECT_EQ(sign(1, "moscow", Squad::Main, "calgary").message, "That club is not in this league.");
    EXPECT_EQ(SaveText(f), before);
}

TEST(TransferFromPool, PlacesARecruitWithoutTouchingHisContract) {
    Franchise f = MarketWorld();
    FranchisePlayer recruit = Aged(1, 18);
    recruit.contract = Paid(-1, 0, 5);
    recruit.contract.type = 5;
    recruit.player.jersey = 0;
    f.freeAgentPool.mainSkaters.push_back(recruit);
    f.freeAgentSince[1] = kYear;
    ASSERT_TRUE(TransferFromPool(f, 1, "coloradosprings", Squad::Scratched, TransactionType::Signing, kYear, 4));
    ASSERT_EQ(f.clubRosters["coloradosprings"].scratchedSkaters.size(), 1u);
    const FranchisePlayer& placed = f.clubRosters["coloradosprings"].scratchedSkaters[0];
    // The whole contract is compared, so a transfer may neither reprice it nor give it a new id.
    EXPECT_EQ(placed.contract, recruit.contract);
    EXPECT_EQ(placed.player.jersey, 96);  // 0 brought into 2..97
    EXPECT_TRUE(f.freeAgentPool.mainSkaters.empty());
    EXPECT_EQ(f.freeAgentSince.count(1), 0u);
    EXPECT_EQ(f.transactions.back().type, TransactionType::Signing);
    EXPECT_EQ(f.transactions.back().toClub, "coloradosprings");
    EXPECT_EQ(f.transactions.back().contractId, 0);

    // To the farm squad his number stays as it is.
    f.freeAgentPool.mainGoalies.push_back(AgedGoalie(2, 19));
    // The same number 0 that was changed for the scratched squad is given here, so only the squad
    // differs in how it is treated.
    f.freeAgentPool.mainGoalies.back().player.jersey = 0;
    ASSERT_TRUE(TransferFromPool(f, 2, "coloradosprings", Squad::Farm, TransactionType::Signing, kYear, 4));
    EXPECT_EQ(f.clubRosters["coloradosprings"].farmGoalies.at(0).player.jersey, 0);
}

TEST(TransferFromPool, RefusesEachCaseAndChangesNothing) {
    Franchise f = MarketWorld();
    FranchisePlayer hurt = Aged(2, 19);
    hurt.injury = Hurt(4);
    FranchisePlayer pro = Aged(3, 19);
    pro.proGames = 1;
    // One pool player for each reason: 1 is fit to move, 2 is injured, 3 has played a professional
    // game and 4 is also on tokyo's roster. Key 9 is in no list.
    f.freeAgentPool.mainSkaters = {Aged(1, 19), hurt, pro, Aged(4, 19)};
    f.clubRosters["tokyo"].mainSkaters.push_back(Aged(4, 19));  // the same player on a club
    // Keys 100 to 125 put 26 skaters on moscow's main squad, which is what player 1 runs into
    // there.
    for (uint64_t k = 100; k < 126; ++k) f.clubRosters["moscow"].mainSkaters.push_back(Skater(k));
    const std::string before = SaveText(f);
    struct Case {
        uint64_t key;
        const char* club;
    } cases[] = {{0, "barrie"}, {1, "moscow"}, {1, "calgary"}, {9, "barrie"}, {2, "barrie"}, {3, "barrie"}, {4, "barrie"}};
    // The function returns just true or false, so the key and club are printed to show which case
    // went wrong.
    for (const Case& c : cases)
        EXPECT_FALSE(TransferFromPool(f, c.key, c.club, Squad::Main, TransactionType::Signing, kYear, 0))
            << c.key << " " << c.club;
    EXPECT_EQ(SaveText(f), before);
}
