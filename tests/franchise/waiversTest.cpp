// The waiver wire: when a waived player is decided, the claim order, the
// tests a claiming club passes, the send-down that makes room and the hub's
// notice; and the protection sets and send-down pick around it.
#include <gtest/gtest.h>

#include <algorithm>

#include "franchise/affiliations.h"
#include "franchise/market/waiverProtection.h"
#include "franchise/market/waivers.h"
#include "franchise/season/mailTexts.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Goaltender;
using testworld::Hurt;
using testworld::Skater;

namespace {

// A dressed club: 12 forwards and 6 defencemen of the given rating, two
// goalies; keys from `base`.
void Dress(Franchise& f, const std::string& club, uint64_t base, int rating, int32_t salary = 500) {
    // The user's club lives in `f.roster` and not in the map; for another club the index creates
    // the roster if it is missing.
    FranchiseRoster& r = club == f.playerTeam ? f.roster : f.clubRosters[club];
    for (int i = 0; i < 18; ++i) {
        const LineupRole role = i < 12 ? LineupRole::Center : LineupRole::LeftDefence;
        r.mainSkaters.push_back(Skater(base + i, role, rating, salary));
    }
    r.mainGoalies.push_back(Goaltender(base + 18, rating, salary));
    r.mainGoalies.push_back(Goaltender(base + 19, rating, salary));
}

// Fills the organisation to its cap of 23 with healthy scratched forwards.
void FillOrganisation(Franchise& f, const std::string& club, uint64_t base, int rating = 50) {
    // Three spares reach 23 only on top of the 20 players Dress adds, so Dress must have run for
    // the club first.
    FranchiseRoster& r = club == f.playerTeam ? f.roster : f.clubRosters[club];
    for (int i = 0; i < 3; ++i) r.scratchedSkaters.push_back(Skater(base + i, LineupRole::Center, rating, 500));
}

// The user at anaheim; boston sent key 1 (a forward of `rating`) down to
// abbotsford on day 10. Clubs claim worst first: dallas, chicago, calgary,
// anaheim (boston leads).
struct WireWorld {
    Franchise f = MarketWorld();
    AffiliationMap affiliations;
    explicit WireWorld(int rating = 70) {
        affiliations.tier1 = {{"boston", "abbotsford"}, {"calgary", "bakersfield"}, {"chicago", "belleville"},
                              {"dallas", "bridgeport"}, {"anaheim", "charlotte"}};
        // Indexing alone creates an empty roster for each farm club. Abbotsford gets its own when
        // Waive first adds a player there.
        for (const char* farm : {"bakersfield", "belleville", "bridgeport", "charlotte"}) f.clubRosters[farm];
        Dress(f, "boston", 100, 60);
        Dress(f, "calgary", 200, 60);
        Dress(f, "chicago", 300, 60);
        Dress(f, "dallas", 400, 60);
        Dress(f, "anaheim", 500, 60);
        // The claim order follows from these: one win puts dallas first, then chicago with two,
        // calgary with three, anaheim with four and boston with nine.
        const int wins[] = {9, 3, 2, 1, 4};  // boston, calgary, chicago, dallas, anaheim
        const char* clubs[] = {"boston", "calgary", "chicago", "dallas", "anaheim"};
        for (int i = 0; i < 5; ++i) {
            StandingsRow row;
            row.club = clubs[i];
            row.wins = wins[i];
            // Twelve games is past the ten from which WaiverClaimOrder goes by the standings
            // instead of the previous draft order.
            row.gamesPlayed = 12;
            f.season.standings.rows.push_back(row);
        }
        Waive(1, rating, 10);
    }
    // Adds the player to abbotsford and to the wire together. He goes to the end of his list, and
    // several tests rely on `back()` there being the player just waived. His salary of 800 is what
    // the cap test measures against.
    void Waive(uint64_t key, int rating, int32_t day, bool goalie = false) {
        if (goalie) {
            f.clubRosters["abbotsford"].mainGoalies.push_back(Goaltender(key, rating, 800));
        } else {
            f.clubRosters["abbotsford"].mainSkaters.push_back(Skater(key, LineupRole::Center, rating, 800));
        }
        f.waivers.push_back({key, "abbotsford", "boston", day});
    }
    // An intent pairs the key of the player wanted with the key of the skater to send down, 0 for
    // nobody. Without intents the user's club asks for no one.
    std::vector<WaiverClaim> Run(int32_t day, const std::vector<WaiverIntent>& intents = {}) {
        return ProcessWaivers(f, affiliations, kYear, day, intents);
    }
};

// An unclaimed player gives an empty name, which matches no club, so a missing claim fails the
// comparison instead of reading past the list.
std::string ClaimerOf(const std::vector<WaiverClaim>& claims, uint64_t key) {
    for (const WaiverClaim& c : claims)
        if (c.playerKey == key) return c.club;
    return "";
}

}  // namespace

TEST(Waivers, ShownOnTheDayPlacedAndDecidedByTheNextDaysCall) {
    WireWorld w;
    EXPECT_EQ(WaiverLine(w.f, 10), "ON WAIVERS: Skater 1 - ANY CLUB MAY CLAIM UNTIL THE NEXT DAY IS PLAYED");
    // The call for the day of placement decides nothing and leaves the entry on the wire; the call
    // for day 11 settles it.
    EXPECT_TRUE(w.Run(10).empty());
    EXPECT_EQ(w.f.waivers.size(), 1u);
    const std::vector<WaiverClaim> claims = w.Run(11);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].club, "dallas");  // the worst club
    EXPECT_TRUE(w.f.waivers.empty());
    EXPECT_EQ(WaiverLine(w.f, 11), "");
    EXPECT_EQ(w.f.clubRosters["dallas"].mainSkaters.back().player.key, 1u);
    EXPECT_EQ(w.f.transactions.back().type, TransactionType::WaiverClaim);
    EXPECT_EQ(w.f.transactions.back().fromClub, "abbotsford");
    // Besides the roster and the transaction log, a claim also shows in the draft rights, whose
    // last entry names the new club.
    EXPECT_EQ(w.f.draftRights.back().holder, "dallas");
}

TEST(Waivers, TheNoticeCountsSeveralPlayers) {
    WireWorld w;
    w.Waive(2, 70, 11);
    w.f.waivers.push_back({99, "abbotsford", "boston", 11});  // not on the club: not shown
    EXPECT_EQ(WaiverLine(w.f, 10), "ON WAIVERS: 2 PLAYERS - ANY CLUB MAY CLAIM UNTIL THE NEXT DAY IS PLAYED");
    const std::vector<WaiverExposure> rows = WaiverExposures(w.f, 10);
    // Three entries are on the wire but only two give rows, as key 99 is on no roster. Player 2 is
    // dated the day after the one asked about and still counts one day left.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].daysLeft, 1);
    EXPECT_EQ(rows[1].parent, "boston");
}

TEST(Waivers, EarlyInTheSeasonClubsMissingFromThePreviousOrderClaimFirst) {
    WireWorld w;
    for (StandingsRow& row : w.f.season.standings.rows) row.gamesPlayed = 9;
    // Calgary and dallas are missing here and so go ahead of the listed clubs. Newyork has no
    // standings row and drops out of the expected order.
    w.f.previousDraftOrder = {"chicago", "newyork", "anaheim", "boston"};
    const std::vector<std::string> early = WaiverClaimOrder(w.f);
    // Calgary stands before dallas although dallas has fewer wins, so the standings are not yet
    // what ranks the clubs.
    EXPECT_EQ(early, (std::vector<std::string>{"calgary", "dallas", "chicago", "anaheim", "boston"}));
    // Row 2 is chicago. One club reaching ten games is enough to move the whole order over to the
    // standings, with the other four still at nine.
    w.f.season.standings.rows[2].gamesPlayed = 10;  // from the first 10-game club on
    EXPECT_EQ(WaiverClaimOrder(w.f), (std::vector<std::string>{"dallas", "chicago", "calgary", "anaheim", "boston"}));
    w.f.previousDraftOrder.clear();
    for (StandingsRow& row : w.f.season.standings.rows) row.gamesPlayed = 0;
    // With neither a previous order nor a game played, the standings are used after all, and
    // dallas leads with its single win.
    EXPECT_EQ(WaiverClaimOrder(w.f).front(), "dallas");
}

TEST(Waivers, AClaimerGoesToTheBackForTheNextPlayer) {
    WireWorld w;
    w.Waive(2, 70, 10);  // decided first: the list is walked from its end
    const std::vector<WaiverClaim> claims = w.Run(11);
    // Player 2 goes to dallas, which then moves behind the others, so chicago is first in line
    // when player 1 comes up.
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0].playerKey, 2u);
    EXPECT_EQ(claims[0].club, "dallas");
    EXPECT_EQ(claims[1].club, "chicago");
}

TEST(Waivers, QualityTwoBetterIsNotEnoughThreeIs) {
    // The dressed players are all rated 60, so 62 is two better and finds no taker, while 63 is
    // three better and does.
    for (int rating : {62, 63}) {
        WireWorld w(rating);
        const std::vector<WaiverClaim> claims = w.Run(11);
        EXPECT_EQ(claims.size(), rating == 63 ? 1u : 0u) << rating;
        EXPECT_TRUE(w.f.waivers.empty());  // decided either way
        if (rating == 62) {
            // An unclaimed player simply stays with the farm club; only his entry on the wire is
            // gone.
            EXPECT_EQ(w.f.clubRosters["abbotsford"].mainSkaters.back().player.key, 1u);
        }
    }
}

TEST(Waivers, AComputerClubWithAsGoodASpareOrAFullOrganisationPasses) {
    WireWorld w;
    // Dallas has a spare rated 70, no worse than the waived player, and a 75 at its farm club
    // bridgeport. Chicago has 20 players and three spares, its cap of 23. That leaves calgary,
    // third in line.
    w.f.clubRosters["dallas"].scratchedSkaters.push_back(Skater(450, LineupRole::Center, 70));
    w.f.clubRosters["bridgeport"].mainSkaters.push_back(Skater(451, LineupRole::Center, 75));
    FillOrganisation(w.f, "chicago", 350);
    EXPECT_EQ(ClaimerOf(w.Run(11), 1), "calgary");
}

TEST(Waivers, TheUsersClubClaimsOnlyWithAnIntentAndThenEvenAWeakPlayer) {
    {
        // At 61 the player is only one better than the dressed 60s, short of the margin of three a
        // computer club wants. The three clubs ahead of the user are filled up as well, so he can
        // only go to anaheim.
        WireWorld w(61);
        for (const char* club : {"dallas", "chicago", "calgary"}) FillOrganisation(w.f, club, 900);
        EXPECT_TRUE(w.Run(11).empty());  // nobody else may, and the user did not ask
    }
    {
        WireWorld w(61);
        for (const char* club : {"dallas", "chicago", "calgary"}) FillOrganisation(w.f, club, 900);
        // The same world with an intent for player 1 and nobody to send down: the user's 20
        // players leave room, and the margin of three is not asked of the user's club.
        EXPECT_EQ(ClaimerOf(w.Run(11, {{1, 0}}), 1), "anaheim");
    }
}

// A claim that dresses tells the lineup letter why he came in.
TEST(Waivers, AUserClaimWaitsScratchedWhenTheDressedSquadIsFullAndDressesWhenItHasRoom) {
    for (const bool room : {false, true}) {
        WireWorld w(61);
        for (const char* club : {"dallas", "chicago", "calgary"}) FillOrganisation(w.f, club, 900);
        // Taking out the first forward leaves 17 dressed, so the claimed centre fills the gap.
        // Otherwise the 18 places are taken and he waits on the scratched list; both ways the main
        // squad ends at 18.
        if (room) w.f.roster.mainSkaters.erase(w.f.roster.mainSkaters.begin());  // a forward short
        ASSERT_EQ(ClaimerOf(w.Run(11, {{1, 0}}), 1), "anaheim") << room;
        const auto on = [&](const std::vector<FranchisePlayer>& list) {
            return std::any_of(list.begin(), list.end(), [](const FranchisePlayer& p) { return p.player.key == 1; });
        };
        EXPECT_EQ(on(w.f.roster.mainSkaters), room) << room;
        EXPECT_EQ(on(w.f.roster.scratchedSkaters), !room) << room;
        EXPECT_EQ(w.f.roster.mainSkaters.size(), 18u) << "the main squad never outgrows what it dresses";
        // Only dressing him records a lineup move, with the claim as its cause; waiting among the
        // scratched leaves the list empty.
        const std::vector<LineupMove> told = room ? std::vector<LineupMove>{{1, true, LineupCause::WaiverClaim, 0}}
                                                  : std::vector<LineupMove>{};
        EXPECT_EQ(w.f.lineupMoves, told) << room;
    }
}

TEST(Waivers, AFullUserOrganisationMustNameAHealthyScratchedSkater) {
    // The refused cases name nobody, a hurt skater and a key that no one has. Only the healthy
    // spare 600 lets the claim through.
    struct Case {
        uint64_t sendDown;
        bool hurt;
        bool claims;
    } cases[] = {{0, false, false}, {600, true, false}, {777, false, false}, {600, false, true}};
    for (const Case& c : cases) {
        WireWorld w;
        for (const char* club : {"dallas", "chicago", "calgary"}) FillOrganisation(w.f, club, 900);
        FillOrganisation(w.f, "anaheim", 600);
        if (c.hurt) {
            w.f.roster.scratchedSkaters[0].injury = Hurt(3);
            // The hurt skater no longer counts towards the 23, so a fourth spare brings the
            // healthy players back to the cap. Without him the claim could pass with no send-down,
            // and the case would not test the injury.
            w.f.roster.scratchedSkaters.push_back(Skater(603, LineupRole::Center, 50, 500));  // still full
        }
        const std::vector<WaiverClaim> claims = w.Run(11, {{1, c.sendDown}});
        EXPECT_EQ(claims.size(), c.claims ? 1u : 0u) << c.sendDown << (c.hurt ? " hurt" : "");
        if (!c.claims) continue;
        // Charlotte is anaheim's farm club and started empty, so a single skater there means that
        // 600 alone went down.
        ASSERT_EQ(w.f.clubRosters["charlotte"].mainSkaters.size(), 1u);
        EXPECT_EQ(w.f.clubRosters["charlotte"].mainSkaters[0].player.key, 600u);
        EXPECT_EQ(w.f.transactions.back().type, TransactionType::SendDown);
    }
}

TEST(Waivers, TheSendDownThatMadeRoomSaysForWhomInItsLetter) {
    WireWorld w;
    for (const char* club : {"dallas", "chicago", "calgary"}) FillOrganisation(w.f, club, 900);
    FillOrganisation(w.f, "anaheim", 600);
    ASSERT_EQ(w.Run(11, {{1, 600}}).size(), 1u);
    // The claim is logged first and the send-down that made room for it after, so they are the
    // last two entries in that order.
    const Transaction& claim = w.f.transactions[w.f.transactions.size() - 2];
    ASSERT_EQ(claim.type, TransactionType::WaiverClaim);
    MailLine mail;
    ASSERT_TRUE(ClubMoveMail(w.f.transactions.back(), "anaheim", {}, {}, mail, false));
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // letter begins.
    EXPECT_EQ(mail.text.rfind("SENT DOWN ", 0), 0u) << mail.text;
    // The send-down's own entry must lead back to the claimed player, whose name is taken here
    // from the claim logged before it.
    const std::string reason = "REASON: TO MAKE ROOM FOR " + MailUpper(claim.playerName) + ", CLAIMED OFF WAIVERS";
    EXPECT_NE(std::find(mail.items.begin(), mail.items.end(), reason), mail.items.end()) << mail.text;
}

TEST(Waivers, AFullComputerOrganisationTakesOnlyAnEnforcerItLacks) {
    {
        WireWorld w;
        // The archetype is set on the waived player before the wire is decided; he is the last
        // skater on abbotsford's main squad.
        w.f.clubRosters["abbotsford"].mainSkaters.back().player.archetype = Archetype::Enforcer;
        FillOrganisation(w.f, "dallas", 450);
        const std::vector<WaiverClaim> claims = w.Run(11);
        EXPECT_EQ(ClaimerOf(claims, 1), "dallas");
        // Its weakest demotable skater went to its farm club.
        ASSERT_EQ(w.f.clubRosters["bridgeport"].mainSkaters.size(), 1u);
        // The three spares 450 to 452 are all rated 50, below the dressed 60s, and the smallest
        // key breaks the tie.
        EXPECT_EQ(w.f.clubRosters["bridgeport"].mainSkaters[0].player.key, 450u);
    }
    {
        WireWorld w;
        w.f.clubRosters["abbotsford"].mainSkaters.back().player.archetype = Archetype::Enforcer;
        FillOrganisation(w.f, "dallas", 450);
        w.f.clubRosters["dallas"].mainSkaters[0].player.archetype = Archetype::Enforcer;  // has one
        // Dallas already has an enforcer and passes. Chicago is next and has only its 20 dressed
        // players, so it can take him like any other player.
        EXPECT_EQ(ClaimerOf(w.Run(11), 1), "chicago");
    }
    {
        WireWorld w;
        // Clearing the wire leaves the goalie as the only player to decide; skater 1 stays at
        // abbotsford without an entry.
        w.f.waivers.clear();
        w.Waive(2, 75, 10, true);
        FillOrganisation(w.f, "dallas", 450);
        EXPECT_EQ(ClaimerOf(w.Run(11), 2), "chicago");  // a goalie never to a full organisation
    }
}

TEST(Waivers, TheCapStopsAClaim) {
    WireWorld w;
    // 20 x 500 on the roster: 10000; 84201 more leaves 799 under the 95000 ceiling.
    w.f.clubRosters["dallas"].scratchedGoalies.push_back(Goaltender(460, 40, 84201));
    // Dallas is first in line, but the waived player is paid 800, one more than the 799 it has
    // left, so he falls to chicago.
    EXPECT_EQ(ClaimerOf(w.Run(11), 1), "chicago");
}

TEST(Waivers, AParentsTopMinutePlayerEscapesTheWire) {
    WireWorld w;
    SeasonStatTable stats;
    SeasonSkaterLine line;
    // The line names the parent and not the farm club that holds him now, because his minutes with
    // boston are what keep him off the market.
    line.club = "boston";
    line.key = 1;
    line.gamesPlayed = 5;
    line.timeOnIce = 9000.0f;
    stats.skaters.push_back(line);
    w.f.worldStats["TOP_LEAGUE"] = stats;
    EXPECT_TRUE(TopMinutesOnParent(w.f, 1, "abbotsford", "boston"));
    // Nobody gets him although he is rated 70, ten better than the dressed players, and his entry
    // still goes, so he is not offered again the next day.
    EXPECT_TRUE(w.Run(11).empty());
    EXPECT_TRUE(w.f.waivers.empty());
    EXPECT_EQ(w.f.clubRosters["abbotsford"].mainSkaters.back().player.key, 1u);
}

TEST(Waivers, TheWireEmptiesOutsideTheTopLeagueAndAfterTheRegularSeason) {
    WireWorld w;
    w.f.league = "WOMEN_TOP_LEAGUE";
    EXPECT_EQ(WaiverLine(w.f, 10), "");
    EXPECT_TRUE(w.Run(11).empty());
    EXPECT_TRUE(w.f.waivers.empty());

    WireWorld over;
    over.f.season.schedule = {{0, "boston", "dallas"}};
    // One game scheduled and the next game at index 1 means that the regular season is over.
    over.f.season.nextGame = 1;
    EXPECT_EQ(WaiverLine(over.f, 10), "");
    // This is the day of placement, when an entry would normally wait for the next call; after the
    // last game the wire is emptied at once.
    EXPECT_TRUE(over.Run(10).empty());
    EXPECT_TRUE(over.f.waivers.empty());
}

TEST(WaiverProtection, TheLowestDemotableSkater) {
    struct Case {
        const char* what;
        int forwards;      // healthy forwards besides the candidate
        int32_t salary;    // of the candidate
        Archetype archetype;
        uint64_t expected;
    } cases[] = {
        {"a spare forward", 12, 1500, Archetype::Sniper, 1},
        {"paid 1501", 12, 1501, Archetype::Sniper, 0},
        {"an enforcer", 12, 500, Archetype::Enforcer, 0},
        {"only twelve healthy forwards", 11, 500, Archetype::Sniper, 0},
    };
    // The candidate is also a forward, so with twelve others he is the thirteenth and can be
    // spared, while with eleven he cannot. A salary of 1500 may still go down and 1501 may not.
    // Key 0 means that nobody was found.
    for (const Case& c : cases) {
        FranchiseRoster r;
        // The regulars are paid too much to go down.
        for (int i = 0; i < c.forwards; ++i) r.mainSkaters.push_back(Skater(100 + i, LineupRole::Center, 80, 2000));
        FranchisePlayer candidate = Skater(1, LineupRole::LeftWing, 50, c.salary);
        candidate.player.archetype = c.archetype;
        r.scratchedSkaters.push_back(candidate);
        EXPECT_EQ(LowestDemotableOnTeam(r, {}).key, c.expected) << c.what;
    }
    // Equal overalls across both lists: the smaller key; emergency deals, the
    // injured and the protected never go.
    FranchiseRoster r;
    for (int i = 0; i < 12; ++i) r.mainSkaters.push_back(Skater(100 + i, LineupRole::Center, 80, 2000));
    r.mainSkaters.push_back(Skater(9, LineupRole::Center, 55, 500));
    r.scratchedSkaters.push_back(Skater(7, LineupRole::Center, 55, 500));
    FranchisePlayer emergency = Skater(3, LineupRole::Center, 40, 500);
    emergency.contract.type = 4;
    r.mainSkaters.push_back(emergency);
    FranchisePlayer hurt = Skater(4, LineupRole::Center, 40, 500);
    hurt.injury = Hurt(2);
    r.mainSkaters.push_back(hurt);
    // Keys 3 and 4 are the lowest at 40 but are ruled out by the emergency deal and the injury. 7
    // and 9 tie at 55, and the smaller key wins although 9 is on the main squad.
    const DemotableSkater pick = LowestDemotableOnTeam(r, {});
    EXPECT_EQ(pick.key, 7u);
    EXPECT_FALSE(pick.onMain);
    // With 7 protected the choice falls on 9, and `onMain` tells the caller which list to take him
    // from.
    EXPECT_EQ(LowestDemotableOnTeam(r, {7}).key, 9u);
    EXPECT_TRUE(LowestDemotableOnTeam(r, {7}).onMain);
    // Defencemen need a seventh.
    FranchiseRoster d;
    for (int i = 0; i < 6; ++i) d.mainSkaters.push_back(Skater(200 + i, LineupRole::LeftDefence, 50, 500));
    // All six are cheap enough to go down, but none is spare. The seventh below, rated 49, makes
    // one spare and is himself the weakest.
    EXPECT_EQ(LowestDemotableOnTeam(d, {}).key, 0u);
    d.mainSkaters.push_back(Skater(206, LineupRole::RightDefence, 49, 500));
    EXPECT_EQ(LowestDemotableOnTeam(d, {}).key, 206u);
}

TEST(WaiverProtection, MinuteProtectionKeepsSixForwardsAndFiveDefencemen) {
    FranchiseRoster r;
    SeasonStatTable stats;
    auto line = [&](uint64_t key, const char* club, int games, float toi) {
        SeasonSkaterLine l;
        l.key = key;
        l.club = club;
        l.gamesPlayed = games;
        l.timeOnIce = toi;
        stats.skaters.push_back(l);
    };
    for (uint64_t k = 1; k <= 8; ++k) {
        r.mainSkaters.push_back(Skater(k, LineupRole::Center));
        // Minutes rise with the key, from 1001 to 1008, so by ice time alone the six forwards kept
        // would be 3 to 8.
        line(k, "boston", 10, 1000.0f + static_cast<float>(k));
    }
    for (uint64_t k = 11; k <= 17; ++k) {
        r.scratchedSkaters.push_back(Skater(k, LineupRole::LeftDefence));
        line(k, "boston", 10, 500.0f);  // all equal: smaller keys first
    }
    r.mainGoalies.push_back(Goaltender(30));
    line(30, "boston", 10, 99999.0f);
    line(1, "calgary", 10, 99999.0f);  // another club's line does not count
    // The new line goes in front of the one already there for key 8. The first line found for a
    // player is the one that counts, so he has no games and drops out.
    stats.skaters.insert(stats.skaters.begin(), SeasonSkaterLine{});
    stats.skaters.front().club = "boston";
    stats.skaters.front().key = 8;  // his first line shows no games
    const std::set<uint64_t> keep = MinuteProtectedKeys(r, stats, "boston");
    // Without 8, forwards 2 to 7 make up the six. The seven defencemen are level, so the five
    // smallest keys stay, and the goalie is left out despite his minutes. Key 1 would have come in
    // had his calgary line counted.
    EXPECT_EQ(keep, (std::set<uint64_t>{2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15}));

    Franchise f = MarketWorld();
    EXPECT_TRUE(CpuProtectedKeys(f, r, "boston").empty());  // no statistics kept for the league
    f.worldStats["TOP_LEAGUE"] = stats;
    // CpuProtectedKeys looks up the table kept for the league and then gives the same set as the
    // direct call.
    EXPECT_EQ(CpuProtectedKeys(f, r, "boston"), keep);
    EXPECT_FALSE(TopMinutesOnParent(f, 1, "abbotsford", "calgary"));  // a club without a roster
}
