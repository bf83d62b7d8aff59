// Trade execution: every refusal sentence by its case, the roster and cap
// test, notes, rights, alumni and picks, the goalie carry, the own-picks
// test, and trades that cannot complete changing nothing at all.
#include <gtest/gtest.h>

#include <functional>

#include "franchise/market/tradeExecution.h"
#include "franchise/market/tradeTexts.h"
#include "franchise/rosterMoves.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Goaltender;
using testworld::Skater;

namespace {

// The leading 0 marks the asset as a player, so the key identifies it and the year and round stay
// 0. Picks go the other way round: kind 1, key 0, named by club, year and round.
TradeAsset PlayerAsset(uint64_t key, const std::string& club) { return TradeAsset{0, key, club, 0, 0}; }
// The club here is the one the pick came from, not its present owner: after a pick of boston's is
// reassigned to anaheim, the asset still says boston. The default year, kYear + 1, matches the
// picks that TradeWorld adds, so a default asset with round 1 finds one and a default asset with
// round 4 does not.
TradeAsset PickAsset(const std::string& club, int32_t round, int32_t year = kYear + 1) {
    return TradeAsset{1, 0, club, year, round};
}

// Builds the smallest legal proposal, one player each way. The club written into each asset is the
// side giving it up, so a test that changes firstClub or secondClub afterwards leaves the assets
// naming the old club.
TradeProposal Swap(const std::string& a, uint64_t ka, const std::string& b, uint64_t kb) {
    TradeProposal p;
    p.firstClub = a;
    p.secondClub = b;
    p.firstGives = {PlayerAsset(ka, a)};
    p.secondGives = {PlayerAsset(kb, b)};
    p.seasonYear = kYear;
    p.day = 12;
    return p;
}

// anaheim (user) with skaters 1, 2; boston with skaters 11, 12 and a farm
// skater 13 whose rights boston holds; both own their first-round picks.
Franchise TradeWorld() {
    Franchise f = MarketWorld();
    // The user's club lives in f.roster, while the other clubs sit in clubRosters by name. Tests
    // that reach for anaheim's players must therefore go through f.roster.
    f.roster.mainSkaters = {Skater(1, LineupRole::Center, 70, 1000), Skater(2, LineupRole::LeftWing, 65, 900)};
    FranchiseRoster& boston = f.clubRosters["boston"];
    boston.mainSkaters = {Skater(11, LineupRole::Center, 68, 1100), Skater(12, LineupRole::LeftDefence, 66, 800)};
    boston.farmSkaters = {Skater(13, LineupRole::RightWing, 60, 500)};
    // These rights make boston the owner of skater 13 although he is on its farm list. The "farm
    // list" case needs that: he passes the ownership check and is refused later, for not being on
    // the list a trade draws from.
    f.draftRights.push_back(DraftRight{13, "boston", 0, 0, 0});
    // The order of these two entries matters. Later tests address them by position, with
    // futurePicks[0] as anaheim's and futurePicks[1] as boston's, so new picks belong after them.
    f.futurePicks.push_back(FuturePick{kYear + 1, 1, "anaheim", "anaheim", true});
    f.futurePicks.push_back(FuturePick{kYear + 1, 1, "boston", "boston", true});
    return f;
}

}  // namespace

TEST(TradeExecution, EachCheckRefusesWithItsSentence) {
    // A setup may alter the world, the proposal or the window flag, all passed by reference,
    // starting from a swap that would otherwise go through. Several cases break more than one rule
    // at once, so the expected sentence also pins the order of the checks.
    struct Case {
        const char* what;
        std::function<void(Franchise&, TradeProposal&, bool&)> setup;
        const char* sentence;
    } cases[] = {
        {"window", [](Franchise&, TradeProposal&, bool& open) { open = false; }, "The trade window is closed."},
        {"equal clubs", [](Franchise&, TradeProposal& p, bool&) { p.secondClub = "anaheim"; },
         "A trade needs two different clubs."},
        {"empty club", [](Franchise&, TradeProposal& p, bool&) { p.firstClub.clear(); },
         "A trade needs two different clubs."},
        {"unknown club", [](Franchise&, TradeProposal& p, bool&) { p.secondClub = "nowhere"; },
         "The two clubs are not in the same league."},
        {"other league", [](Franchise&, TradeProposal& p, bool&) { p.secondClub = "abbotsford"; },
         "The two clubs are not in the same league."},
        {"junior tiers",
         [](Franchise&, TradeProposal& p, bool&) {
             // Only the club names change; the assets are still anaheim's and boston's players.
             // Neither junior club owns them, so this sentence appears only if the league check
             // runs ahead of the ownership check.
             p.firstClub = "barrie";
             p.secondClub = "aberdeen";
         },
         "The two clubs are not in the same league."},
        {"college",
         [](Franchise&, TradeProposal& p, bool&) {
             // As with the junior clubs, the listed players belong to neither college. The college
             // refusal has to come before ownership is looked at.
             p.firstClub = "coloradosprings";
             p.secondClub = "fairbanksu";
         },
         "College clubs do not trade players."},
        {"empty side", [](Franchise&, TradeProposal& p, bool&) { p.secondGives.clear(); },
         "A trade needs assets on both sides."},
        {"emergency",
         [](Franchise& f, TradeProposal&, bool&) {
             // The contract type is stored as a plain int32_t, hence the cast. The player stays
             // healthy and on boston's main list, leaving the contract as the one ground for
             // refusal.
             f.clubRosters["boston"].mainSkaters[0].contract.type = static_cast<int32_t>(ContractType::Emergency);
         },
         "A player on an emergency contract cannot be traded."},
        {"pick on both sides",
         [](Franchise&, TradeProposal& p, bool&) {
             // Boston does not own anaheim's pick, so its side also breaks the ownership rule.
             // Expecting the duplicate sentence fixes that the duplicate check comes first.
             p.firstGives.push_back(PickAsset("anaheim", 1));
             p.secondGives.push_back(PickAsset("anaheim", 1));
         },
         "A player or pick cannot appear twice in a trade."},
        {"player twice", [](Franchise&, TradeProposal& p, bool&) { p.firstGives.push_back(PlayerAsset(1, "anaheim")); },
         "A player or pick cannot appear twice in a trade."},
        {"unknown key", [](Franchise&, TradeProposal& p, bool&) { p.firstGives[0].playerKey = 999; },
         "A listed asset is not owned by the club giving it up."},
        {"other club's player", [](Franchise&, TradeProposal& p, bool&) { p.firstGives[0].playerKey = 12; },
         "A listed asset is not owned by the club giving it up."},
        {"unknown pick", [](Franchise&, TradeProposal& p, bool&) { p.secondGives.push_back(PickAsset("boston", 4)); },
         "A listed asset is not owned by the club giving it up."},
        {"injured",
         [](Franchise& f, TradeProposal&, bool&) { f.roster.mainSkaters[0].injury = testworld::Hurt(3); },
         "An injured or loaned player cannot be traded."},
        {"loaned",
         [](Franchise& f, TradeProposal&, bool&) { f.loans.push_back(Loan{11, "boston", "moscow", kYear, 1}); },
         "An injured or loaned player cannot be traded."},
        {"farm list", [](Franchise&, TradeProposal& p, bool&) { p.secondGives[0].playerKey = 13; },
         "boston: a listed player is not on that roster."},
        {"no roster",
         [](Franchise& f, TradeProposal& p, bool&) {
             // The right on key 41 makes calgary the owner of the asset without giving it a roster
             // entry. Without it the proposal would stop at the ownership check and never reach
             // the missing roster.
             f.draftRights.push_back(DraftRight{41, "calgary", 0, 0, 0});
             p.secondClub = "calgary";
             p.secondGives = {PlayerAsset(41, "calgary")};
         },
         "calgary: that club has no roster."},
    };
    for (const Case& c : cases) {
        // Each case gets a new world and proposal, so what one setup changed cannot carry into the
        // next.
        Franchise f = TradeWorld();
        TradeProposal p = Swap("anaheim", 1, "boston", 11);
        bool open = true;
        c.setup(f, p, open);
        // The baseline is taken after the setup has run. Taken earlier, it would lack the setup's
        // own changes, such as the added loan, and the comparison below would fail for the wrong
        // reason.
        const std::string before = SaveText(f);
        const size_t log = f.transactions.size();
        const TradeOutcome out = ExecuteTrade(f, p, open, CapSwitch::On);
        EXPECT_FALSE(out.ok) << c.what;
        EXPECT_EQ(out.tradeId, 0) << c.what;
        // One message exactly: the first failed check ends the attempt instead of collecting
        // further complaints. The ASSERT also protects the messages[0] read that follows.
        ASSERT_EQ(out.messages.size(), 1u) << c.what;
        EXPECT_EQ(out.messages[0], c.sentence) << c.what;
        EXPECT_EQ(SaveText(f), before) << c.what;
        EXPECT_EQ(f.transactions.size(), log) << c.what;
    }
}

TEST(TradeExecution, AFarmClubCannotTradeAPlayerATopClubHolds) {
    Franchise f = MarketWorld();
    // Skater 21 really is on abbotsford's main list, so he is not a missing player. What blocks
    // the trade is boston's right to him, added below; 22 has no such right and would be free to
    // go.
    f.clubRosters["abbotsford"].mainSkaters.push_back(Skater(21, LineupRole::Center, 60));
    f.clubRosters["bakersfield"].mainSkaters.push_back(Skater(22, LineupRole::Center, 60));
    f.draftRights.push_back(DraftRight{21, "boston", 0, 0, 0});
    const TradeOutcome out = ExecuteTrade(f, Swap("abbotsford", 21, "bakersfield", 22), true, CapSwitch::On);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], "A player the club does not own cannot be traded.");
}

TEST(TradeExecution, AnOverCapClubMayOnlyLowerItsPayroll) {
    // Both switch settings run the same two trades. The payroll-lowering one must pass either way,
    // the payroll-raising one only with the cap off.
    for (CapSwitch cap : {CapSwitch::On, CapSwitch::Off}) {
        Franchise f = MarketWorld();
        f.roster.mainSkaters = {Skater(1, LineupRole::Center, 70, 93000), Skater(2, LineupRole::Center, 70, 5000)};
        // Boston rises from 3000 to 5000, far below the ceiling, so the verdict depends on anaheim
        // alone. Anaheim ends at 98000 - 5000 + 3000 = 96000, still over 95000 but lower than
        // before, which is enough.
        f.clubRosters["boston"].mainSkaters = {Skater(11, LineupRole::Center, 70, 3000)};
        // anaheim stands at 98000 against 95000: giving 5000 for 3000 lowers it.
        EXPECT_TRUE(ExecuteTrade(f, Swap("anaheim", 2, "boston", 11), true, cap).ok);

        // A second world is needed because the trade above went through and changed the first.
        // Here anaheim starts at 96000 and would reach 96000 - 3000 + 5000 = 98000, which is 3000
        // over 95000 and is printed as $3.0M.
        Franchise g = MarketWorld();
        g.roster.mainSkaters = {Skater(1, LineupRole::Center, 70, 93000), Skater(3, LineupRole::Center, 70, 3000)};
        g.clubRosters["boston"].mainSkaters = {Skater(12, LineupRole::Center, 70, 5000)};
        const TradeOutcome out = ExecuteTrade(g, Swap("anaheim", 3, "boston", 12), true, cap);
        if (cap == CapSwitch::Off) {
            EXPECT_TRUE(out.ok);
        } else {
            ASSERT_EQ(out.messages.size(), 1u);
            EXPECT_EQ(out.messages[0], "anaheim: that would put them $3.0M over the salary cap.");
            std::string reason;
            // The refused trade left g as it was, so the roster test can be asked about the same
            // swap and must give the same sentence. ExecuteTrade and RosterLegalAfterSwap have to
            // stay in agreement on it.
            EXPECT_FALSE(RosterLegalAfterSwap(g, Swap("anaheim", 3, "boston", 12), &reason, cap));
            EXPECT_EQ(reason, out.messages[0]);
            // The reason pointer is optional: a null one still gets the verdict.
            EXPECT_FALSE(RosterLegalAfterSwap(g, Swap("anaheim", 3, "boston", 12), nullptr, cap));
        }
    }
}

TEST(TradeExecution, ASuccessfulTradeStampsNotesRightsAlumniAndPicks) {
    Franchise f = TradeWorld();
    // Starting from 7 shows that the id is taken from the world's counter and stamped on the
    // entries, with the counter then moving on to 8.
    f.nextTradeId = 7;
    TradeProposal p;
    p.firstClub = "anaheim";
    p.secondClub = "boston";
    p.firstGives = {PlayerAsset(1, "anaheim"), PlayerAsset(2, "anaheim")};
    p.secondGives = {PlayerAsset(11, "boston"), PickAsset("boston", 1)};
    p.seasonYear = kYear;
    p.day = 12;
    const TradeOutcome out = ExecuteTrade(f, p, true, CapSwitch::On);
    ASSERT_TRUE(out.ok);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.tradeId, 7);
    EXPECT_EQ(f.nextTradeId, 8);
    // The log holds skaters 1 and 2 from the first side, 11 from the second, then the pick. The
    // indexes used below rely on that order.
    ASSERT_EQ(f.transactions.size(), 4u) << "each player, then the pick";
    const Transaction& first = f.transactions[0];
    EXPECT_EQ(first.type, TransactionType::Trade);
    EXPECT_EQ(first.tradeId, 7);
    EXPECT_EQ(first.contractId, 1);
    // Each note is written from the moved player's point of view: "along with" lists what left his
    // club beside him, "for" lists what came back. He is left out of his own note, so the notes of
    // 1 and 2 differ only in the companion named.
    EXPECT_EQ(first.notes, "along with LW Skater 2 for C Skater 11 and a 2032 1st round pick");
    EXPECT_EQ(f.transactions[1].notes, "along with C Skater 1 for C Skater 11 and a 2032 1st round pick");
    EXPECT_EQ(f.transactions[2].notes, "along with a 2032 1st round pick for C Skater 1 and LW Skater 2");
    EXPECT_EQ(f.transactions[2].fromClub, "boston");
    EXPECT_EQ(f.transactions[2].day, 12);
    // The pick is logged from the club that gave it, with no player.
    const Transaction& pick = f.transactions[3];
    EXPECT_EQ(pick.type, TransactionType::Trade);
    EXPECT_EQ(pick.tradeId, 7);
    // Key 0 and an empty position mark an entry without a player. The name field carries the
    // pick's label without the article that the notes put before it.
    EXPECT_EQ(pick.playerKey, 0u);
    EXPECT_EQ(pick.playerName, "2032 1st round pick");
    EXPECT_EQ(pick.position, "");
    EXPECT_EQ(pick.fromClub, "boston");
    EXPECT_EQ(pick.toClub, "anaheim");
    // This is the season of the trade, not of the pick. The pick's own year shows only in its
    // label.
    EXPECT_EQ(pick.seasonYear, kYear);
    EXPECT_EQ(pick.day, 12);
    // Players on the receivers' main lists, rights with the top-league receivers.
    EXPECT_EQ(f.clubRosters["boston"].mainSkaters.size(), 3u);
    // Anaheim gave two skaters and received one, 2 - 2 + 1 = 1, and boston goes from 2 to 3. The
    // pick touches neither count.
    EXPECT_EQ(f.roster.mainSkaters.size(), 1u);
    EXPECT_EQ(RightsHolder(f, 1), "boston");
    EXPECT_EQ(RightsHolder(f, 11), "anaheim");
    // Two alumni for three moved players: 1 and 2 left the user's club, while 11 arrived there and
    // adds none.
    ASSERT_EQ(f.alumni.size(), 2u);
    EXPECT_EQ(f.alumni[0].reason, AlumniReason::Traded);
    EXPECT_EQ(f.alumni[1].key, 2u);
    // Only the owner of boston's pick changes. Anaheim's own pick was not in the trade and must
    // keep its owner, which the next line checks.
    EXPECT_EQ(f.futurePicks[1].owner, "anaheim");
    EXPECT_EQ(f.futurePicks[0].owner, "anaheim");
}

TEST(TradeExecution, AOneForOneNoteIsJustFor) {
    Franchise f = TradeWorld();
    // With nothing else leaving either club, the "along with" part disappears altogether instead
    // of standing empty.
    ASSERT_TRUE(ExecuteTrade(f, Swap("anaheim", 1, "boston", 11), true, CapSwitch::On).ok);
    EXPECT_EQ(f.transactions[0].notes, "for C Skater 11");
    EXPECT_EQ(f.transactions[1].notes, "for C Skater 1");
}

// Trades that pass every check but cannot complete: the receiver's amateur
// rules refuse a player with professional games, or the receiver already
// holds the key. Nothing changes and no trade id is used.
TEST(TradeExecution, ATradeThatCannotCompleteChangesNothing) {
    Franchise junior = MarketWorld();
    junior.clubRosters["brampton"];
    junior.clubRosters["barrie"].mainSkaters = {Skater(31, LineupRole::Center, 50), Skater(32, LineupRole::Center, 50)};
    junior.clubRosters["brampton"].mainSkaters = {Skater(33, LineupRole::Center, 50)};
    // The four professional games go to skater 32, the second in the list, and not to 31. Skater
    // 31 can therefore move before the refusal comes, and the unchanged save text proves that his
    // move did not stick.
    junior.clubRosters["barrie"].mainSkaters[1].proGames = 4;
    TradeProposal p = Swap("barrie", 31, "brampton", 33);
    p.firstGives.push_back(PlayerAsset(32, "barrie"));  // moved second, refused by the junior rule

    Franchise twice = TradeWorld();
    // Key 2 is now on both anaheim's and boston's lists. Anaheim still counts as his owner, so the
    // checks pass and the clash shows up only when he is to be placed with boston.
    twice.clubRosters["boston"].mainSkaters.push_back(Skater(2, LineupRole::LeftWing, 65, 900));
    TradeProposal q = Swap("anaheim", 1, "boston", 11);
    q.firstGives.push_back(PlayerAsset(2, "anaheim"));  // boston holds him already

    for (auto* pair : {&junior, &twice}) {
        Franchise& f = *pair;
        // The loop walks over pointers to the two worlds, and comparing the address picks the
        // proposal that belongs to each.
        const TradeProposal& proposal = pair == &junior ? p : q;
        // A value other than the default makes a consumed id visible: the counter must still read
        // 4 after the failure.
        f.nextTradeId = 4;
        const std::string before = SaveText(f);
        const TradeOutcome out = ExecuteTrade(f, proposal, true, CapSwitch::On);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.tradeId, 0);
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_EQ(out.messages[0], "A player in the trade could not be moved.");
        EXPECT_EQ(SaveText(f), before);
        EXPECT_TRUE(f.transactions.empty());
        EXPECT_EQ(f.nextTradeId, 4);
    }
}

// The receiver may end with three goalies, or with as many as it already held if that is more.
// Holding 2 and adding one gives 3, allowed; 3 becomes 4, refused; 4 traded one for one stays 4,
// allowed; 4 becomes 5, refused.
TEST(TradeExecution, GoalieCarryAllowsThreeAndNeverMoreThanHeld) {
    struct Case {
        int held;
        bool skaterForGoalie;  // else goalie for goalie
        bool allowed;
    } cases[] = {{2, true, true}, {3, true, false}, {4, false, true}, {4, true, false}};
    for (const Case& c : cases) {
        Franchise f = MarketWorld();
        // Boston's goalies get keys from 100 upwards, so key 100 exists for every held count in
        // the table and can serve as the goalie sent back.
        for (int i = 0; i < c.held; ++i) f.clubRosters["boston"].mainGoalies.push_back(Goaltender(100 + i));
        f.roster.mainGoalies = {Goaltender(1), Goaltender(2)};
        f.roster.mainSkaters = {Skater(3)};
        f.clubRosters["boston"].mainSkaters = {Skater(4)};
        // boston receives goalie 1 for a skater, or for one of its own goalies.
        const TradeProposal p = Swap("anaheim", 1, "boston", c.skaterForGoalie ? 4 : 100);
        EXPECT_EQ(SwapRespectsGoalieCarry(f, p), c.allowed) << c.held;
    }
}

TEST(TradeExecution, OwnsRequiredPicksNeedsDistinctLivePicks) {
    Franchise f = TradeWorld();
    // An empty list of rounds asks for nothing and is met at once.
    EXPECT_TRUE(OwnsRequiredPicks(f, "boston", {}, kYear + 1));
    EXPECT_TRUE(OwnsRequiredPicks(f, "boston", {1}, kYear + 1));
    // Each listed round needs a pick of its own. Boston has one first-round pick for that year, so
    // {1, 1} fails until a second entry is added below.
    EXPECT_FALSE(OwnsRequiredPicks(f, "boston", {1, 1}, kYear + 1));
    f.futurePicks.push_back(FuturePick{kYear + 1, 1, "boston", "boston", true});
    EXPECT_TRUE(OwnsRequiredPicks(f, "boston", {1, 1}, kYear + 1));
    // A spent pick still sits in the list but no longer counts, which brings boston back to one
    // usable first-round pick.
    f.futurePicks.back().available = false;
    EXPECT_FALSE(OwnsRequiredPicks(f, "boston", {1, 1}, kYear + 1));
    EXPECT_FALSE(OwnsRequiredPicks(f, "boston", {1}, kYear + 2));
    // Both origin and owner have to be the club. The pick added above is already unavailable, so
    // moving this one's ownership leaves boston with none.
    f.futurePicks[1].owner = "anaheim";  // still boston's by origin, no longer its own
    EXPECT_FALSE(OwnsRequiredPicks(f, "boston", {1}, kYear + 1));
}

TEST(TradeExecution, AssetOwnershipAndPickReassignment) {
    Franchise f = TradeWorld();
    EXPECT_TRUE(AssetOwnedBy(f, PlayerAsset(1, "anaheim"), "anaheim"));
    EXPECT_TRUE(AssetOwnedBy(f, PlayerAsset(13, "boston"), "boston"));  // farm list, through his rights
    // A key that nobody holds belongs to the blank name rather than to boston. A caller with a
    // blank club name would therefore get a yes, and ExecuteTrade turns such proposals away
    // earlier, at the check for two different clubs.
    EXPECT_FALSE(AssetOwnedBy(f, PlayerAsset(999, ""), "boston"));
    EXPECT_TRUE(AssetOwnedBy(f, PlayerAsset(999, ""), ""));
    EXPECT_TRUE(AssetOwnedBy(f, PickAsset("boston", 1), "boston"));
    EXPECT_FALSE(AssetOwnedBy(f, PickAsset("boston", 2), "boston"));
    // The pick is found by year, round and origin, and only its owner is rewritten. The asset that
    // names boston now answers to anaheim, and a round with no matching entry returns false.
    EXPECT_TRUE(ReassignPick(f, kYear + 1, 1, "boston", "anaheim"));
    EXPECT_TRUE(AssetOwnedBy(f, PickAsset("boston", 1), "anaheim"));
    EXPECT_FALSE(ReassignPick(f, kYear + 1, 5, "boston", "anaheim"));
}

TEST(TradeExecution, MoveToTrialStopsAtTheFirstMissingKey) {
    FranchiseRoster giver, receiver;
    // Players 1 and 2 start on the scratched lists and 3 on the farm list. Scratched players can
    // be traded and land on the receiver's main lists, while a farm player counts as missing.
    giver.scratchedSkaters = {Skater(1)};
    giver.scratchedGoalies = {Goaltender(2)};
    giver.farmSkaters = {Skater(3)};
    // The pick in the middle is passed over without stopping the run, as it has no place on a
    // roster; goalie 2 after it still moves.
    EXPECT_TRUE(MoveAssetToTrial(giver, receiver, {PlayerAsset(1, ""), PickAsset("x", 1), PlayerAsset(2, "")}));
    EXPECT_EQ(receiver.mainSkaters.size(), 1u);
    EXPECT_EQ(receiver.mainGoalies.size(), 1u);
    EXPECT_FALSE(MoveAssetToTrial(giver, receiver, {PlayerAsset(3, "")}));
}

TEST(TradeTexts, LabelsAndJoins) {
    Franchise f = TradeWorld();
    // Labels search beyond the two trading clubs: goalie 50 is in the free agent pool and skater
    // 51 on another league's club. The assets carry no club name, so the key alone must find them.
    f.freeAgentPool.mainGoalies = {Goaltender(50)};
    FranchisePlayer odd = Skater(51);
    // The value 9 stands for a role without a position label. The text then falls back to the bare
    // name, "Skater 51", instead of printing a wrong position.
    odd.player.role = static_cast<LineupRole>(9);
    f.clubRosters["moscow"].mainSkaters = {odd};
    // A pick is named by the draft it is used at, the one that ends its season.
    EXPECT_EQ(TradeAssetLabel(f, PickAsset("x", 2, 2031)), "a 2032 2nd round pick");
    EXPECT_EQ(TradeAssetLabel(f, PickAsset("x", 3, 2031)), "a 2032 3rd round pick");
    EXPECT_EQ(TradeAssetLabel(f, PickAsset("x", 5, 2031)), "a 2032 5th round pick");
    EXPECT_EQ(TradeAssetLabel(f, PlayerAsset(50, "")), "G Goalie 50");
    EXPECT_EQ(TradeAssetLabel(f, PlayerAsset(51, "")), "Skater 51");
    // A key found nowhere still yields readable text, so a joined sentence never has a gap in it.
    EXPECT_EQ(TradeAssetLabel(f, PlayerAsset(999, "")), "a player");
    EXPECT_EQ(JoinTradeAssets(f, {}), "");
    EXPECT_EQ(JoinTradeAssets(f, {PlayerAsset(1, ""), PlayerAsset(2, ""), PickAsset("x", 1, 2031)}),
              "C Skater 1, LW Skater 2 and a 2032 1st round pick");
}
