// Trade window, hub line, deadline day, incoming offers, counters and the
// offer mail.
#include <gtest/gtest.h>

#include <map>

#include "franchise/affiliations.h"
#include "franchise/market/cpuTrades.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/market/tradeTexts.h"
#include "franchise/market/tradeValuation.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Goaltender;
using testworld::Skater;

namespace {

// Sets only the length and first year; other fields keep their defaults. Year 0 serves below as a
// calendar without a known year.
SeasonCalendar Calendar(int32_t gameDays, int32_t year = 2024) {
    SeasonCalendar c;
    c.gameDays = gameDays;
    c.startYear = year;
    return c;
}

// Four top-league computer clubs with full enough rosters and a table.
Franchise LeagueWorld() {
    Franchise f = MarketWorld();
    // The key is raised before each use, eight times per club, so Boston holds 101 to 108 and
    // Dallas ends at 132. That keeps clear of the user's skaters 1 and 2. Ratings derive from the
    // key, for instance 101 % 17 = 16 gives 71 and 102 % 17 = 0 gives 55, so every build of this
    // world is identical.
    uint64_t key = 100;
    for (const char* club : {"boston", "calgary", "chicago", "dallas"}) {
        FranchiseRoster& r = f.clubRosters[club];
        for (int i = 0; i < 6; ++i) {
            ++key;
            r.mainSkaters.push_back(Skater(key, i % 2 ? LineupRole::LeftDefence : LineupRole::Center,
                                           55 + static_cast<int>(key % 17), 900));
        }
        ++key;
        r.mainGoalies.push_back(Goaltender(key, 60 + static_cast<int>(key % 11), 700));
        ++key;
        r.mainGoalies.push_back(Goaltender(key, 55, 700));
    }
    // The user's two skaters differ in rating, 58 against 66, so the weaker one is always key 1.
    // The incoming offer test relies on that.
    f.roster.mainSkaters = {Skater(1, LineupRole::Center, 58, 800), Skater(2, LineupRole::Center, 66, 800)};
    AddStandingRows(f, {"boston", "calgary", "chicago", "dallas", "anaheim"}, 10);
    // Two records are pulled apart, nine wins against two, so the table is not level.
    f.season.standings.rows[0].wins = 9;
    f.season.standings.rows[3].wins = 2;
    // Days 0 to 9 make ten game days, whose deadline is day 6. The tests below pass day 3, 6 or 7
    // to stand before, on or after it.
    for (int day = 0; day < 10; ++day) f.season.schedule.push_back(ScheduledGame{day, "boston", "anaheim"});
    return f;
}

// Kind 0 marks a player and kind 1 a pick, so the pick year and round stay zero here.
TradeAsset PlayerAsset(uint64_t key, const std::string& club) { return TradeAsset{0, key, club, 0, 0}; }

}  // namespace

TEST(TradeDeadline, WindowAndHubLine) {
    const SeasonCalendar ten = Calendar(10);
    const TradeWindowStatus w = TradeWindow(ten, 6);
    EXPECT_TRUE(w.valid);
    EXPECT_TRUE(w.open);
    EXPECT_EQ(w.deadlineDay, 6);
    // The deadline day itself counts as a day left: day 6 gives 6 - 6 + 1 = 1 and day 2 gives 6 -
    // 2 + 1 = 5. Once the window is shut the count is 0, not negative.
    EXPECT_EQ(w.daysLeft, 1);
    // The date is month, day, year. A season starting in 2024 reaches its deadline in the
    // following calendar year.
    EXPECT_EQ(w.deadlineDate, (CalendarDate{2, 9, 2025}));
    EXPECT_EQ(TradeWindow(ten, 2).daysLeft, 5);
    EXPECT_FALSE(TradeWindow(ten, 7).open);
    EXPECT_EQ(TradeWindow(ten, 7).daysLeft, 0);
    EXPECT_FALSE(TradeWindow(ten, -1).open);

    // The games left appear only while the deadline is still ahead: 1 takes the singular, 0 has
    // its own wording and -1 leaves that part out. On the deadline day and after it the number is
    // ignored. A start year of 0 drops the year from the date, and a season without game days
    // gives an empty line.
    struct Case {
        SeasonCalendar calendar;
        int32_t day;
        int32_t gamesLeft;
        const char* line;
    } cases[] = {
        {ten, 6, 4, "TRADE DEADLINE TODAY - Feb 9 2025"},
        {ten, 7, 3, "TRADE WINDOW CLOSED - REOPENS NEXT SEASON"},
        {ten, -1, 3, "TRADE WINDOW CLOSED - REOPENS NEXT SEASON"},
        {ten, 2, 1, "TRADE DEADLINE Feb 9 2025 - 1 GAME"},
        {ten, 2, 4, "TRADE DEADLINE Feb 9 2025 - 4 GAMES"},
        {ten, 2, 0, "TRADE DEADLINE Feb 9 2025 - NO GAMES LEFT"},
        {ten, 2, -1, "TRADE DEADLINE Feb 9 2025"},
        {Calendar(10, 0), 2, -1, "TRADE DEADLINE Feb 9"},
        {Calendar(1), 0, 1, "TRADE DEADLINE TODAY - Oct 1 2024"},
        {Calendar(0), 0, 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TradeWindowLine(c.calendar, c.day, c.gamesLeft), c.line) << c.line;

    // The shortest valid season has its deadline on its only day, day 0; with no days at all the
    // window is neither valid nor open.
    const TradeWindowStatus one = TradeWindow(Calendar(1), 0);
    EXPECT_EQ(one.deadlineDay, 0);
    EXPECT_EQ(one.deadlineDate, (CalendarDate{10, 1, 2024}));
    const TradeWindowStatus none = TradeWindow(Calendar(0), 0);
    EXPECT_FALSE(none.valid);
    EXPECT_FALSE(none.open);
}

TEST(TradeDeadline, OneDeskMakesNoDeal) {
    Franchise f = MarketWorld();
    // Replaces the whole map, so Boston is the only computer club with a roster and has nobody to
    // deal with.
    f.clubRosters = {{"boston", LeagueWorld().clubRosters["boston"]}};
    const std::string before = SaveText(f);
    const DeadlineDayResult r = RunDeadlineDay(f, AffiliationMap{}, 5, 6, kYear, CapSwitch::On);
    EXPECT_TRUE(r.deals.empty());
    // The lone club is still given a status although it cannot trade, and the user's club is not
    // counted.
    EXPECT_EQ(r.buyers + r.sellers + r.quiet, 1);
    // Comparing the full save text catches a change anywhere in the saved state, not just in the
    // rosters.
    EXPECT_EQ(SaveText(f), before);

    Franchise empty;
    EXPECT_TRUE(RunDeadlineDay(empty, AffiliationMap{}, 5, 6, kYear, CapSwitch::On).deals.empty());
}

TEST(TradeDeadline, DeadlineDayRepeatsForOneSeedAndDay) {
    int deals = 0;
    for (uint32_t seed = 0; seed < 12; ++seed) {
        // Deadline day changes the world it runs on, so the repeat needs a second, equally built
        // world rather than a second run on the first.
        Franchise a = LeagueWorld();
        Franchise b = LeagueWorld();
        const DeadlineDayResult ra = RunDeadlineDay(a, AffiliationMap{}, seed, 6, kYear, CapSwitch::On);
        const DeadlineDayResult rb = RunDeadlineDay(b, AffiliationMap{}, seed, 6, kYear, CapSwitch::On);
        EXPECT_EQ(SaveText(a), SaveText(b));
        // Must hold before the loop below, which uses one index for both deal lists.
        ASSERT_EQ(ra.deals.size(), rb.deals.size());
        EXPECT_EQ(ra.buyers, rb.buyers);
        // Every eligible club with a roster sits at a desk: the four top clubs
        // and the five of the other non-college leagues.
        EXPECT_EQ(ra.buyers + ra.sellers + ra.quiet, 9);
        // Starts below zero so that a deal in hour 0 passes the strict comparison.
        int lastHour = -1;
        for (size_t i = 0; i < ra.deals.size(); ++i) {
            const DeadlineDeal& d = ra.deals[i];
            EXPECT_EQ(d.initiator, rb.deals[i].initiator);
            EXPECT_GT(d.hour, lastHour);  // at most one deal an hour
            lastHour = d.hour;
            // Two clubs of the same status never deal with each other.
            EXPECT_NE(d.initiatorStatus, d.partnerStatus);
            EXPECT_FALSE(d.shown);
            EXPECT_FALSE(d.initiatorGives.empty());
        }
        deals += static_cast<int>(ra.deals.size());
    }
    // Without this total the per-deal checks could pass simply because no seed produced a deal.
    EXPECT_GT(deals, 0);
}

TEST(TradeDeadline, APlayerDealtOnDeadlineDayIsNotDealtAgainThatDay) {
    // A club must not trade a player away and take him back before the
    // buzzer, nor flip one it has just taken in.
    int dealt = 0;
    for (uint32_t seed = 0; seed < 64; ++seed) {
        Franchise f = LeagueWorld();
        RunDeadlineDay(f, AffiliationMap{}, seed, 6, kYear, CapSwitch::On);
        // Counts the trade entries in the transaction log by player for the deadline day. A player
        // moved twice that day would have two entries and a count of 2.
        std::map<uint64_t, int> trades;
        for (const Transaction& t : f.transactions)
            if (t.type == TransactionType::Trade && t.day == 6) ++trades[t.playerKey];
        for (const auto& [key, count] : trades) EXPECT_EQ(count, 1) << "player " << key << " with seed " << seed;
        dealt += static_cast<int>(trades.size());
    }
    // Shows that players did move, so the counts above were not all taken from empty maps.
    EXPECT_GT(dealt, 0);
}

TEST(TradeDeadline, IncomingOffersSwapTheWeakestDressedSkaters) {
    int made = 0, deadlineMade = 0;
    for (uint32_t seed = 0; seed < 90; ++seed) {
        Franchise f = LeagueWorld();
        // Repeats the offer draw for day 3 in unsigned arithmetic, which wraps modulo 2^32. Only a
        // multiple of 3 may bring an offer: seed 0 gives 3459404484, which is one, and seed 1
        // gives 3461069009, which leaves 2. A multiple of 3 is no promise of an offer, so only the
        // other case is asserted.
        const uint32_t e = seed * 1664525u + 3u * 0x85EBCA77u + 1013904223u;
        const bool added = GenerateIncomingOffer(f, seed, 3, kYear, TradePhase::Season, false, CapSwitch::On);
        if (e % 3 != 0) {
            EXPECT_FALSE(added);
        }
        if (!added) {
            EXPECT_TRUE(f.incomingOffers.empty());
        } else {
            ++made;
            ASSERT_EQ(f.incomingOffers.size(), 1u);
            const TradeProposal& offer = f.incomingOffers[0];
            // The computer club is the first side and the user's club the second, so firstGives is
            // what the user would receive.
            EXPECT_EQ(offer.secondClub, "anaheim");
            EXPECT_EQ(offer.day, 3);
            ASSERT_EQ(offer.secondGives.size(), 1u);
            // Key 1 is the user's weaker skater, 58 against 66.
            EXPECT_EQ(offer.secondGives[0].playerKey, 1u);
            EXPECT_EQ(offer.firstGives[0].playerKey, WeakestDressedSkater(f, offer.firstClub));
        }
        // A fresh world per call keeps an offer already waiting in the first world from affecting
        // this one.
        Franchise g = LeagueWorld();
        deadlineMade += GenerateIncomingOffer(g, seed, 6, kYear, TradePhase::Season, true, CapSwitch::On) ? 1 : 0;
        // Past the deadline only the off-season makes offers.
        Franchise h = LeagueWorld();
        EXPECT_FALSE(GenerateIncomingOffer(h, seed, 7, kYear, TradePhase::Season, false, CapSwitch::On));
    }
    EXPECT_GT(made, 0);
    // Over the same 90 seeds, the deadline day with its flag set must bring more offers than an
    // ordinary day.
    EXPECT_GT(deadlineMade, made);
    Franchise unscheduled = MarketWorld();
    EXPECT_FALSE(GenerateIncomingOffer(unscheduled, 0, 0, kYear, TradePhase::OffSeason, false, CapSwitch::On));
}

// Walks through the counter rules one at a time by switching on a single preference in each
// proposal: picks, then a position in need, then veterans. Each counter adds at most one asset to
// the first side.
TEST(TradeDeadline, CountersAskForOneMoreAsset) {
    Franchise f = MarketWorld();
    FranchisePlayer veteran = Aged(3, 33, LineupRole::LeftDefence, 60);
    f.roster.mainSkaters = {Aged(1, 25, LineupRole::Center, 60), Aged(2, 25, LineupRole::LeftWing, 60), veteran};
    f.roster.mainGoalies = {AgedGoalie(4, 30)};
    f.clubRosters["boston"].mainSkaters = {Skater(11)};
    TradeProposal p;
    p.firstClub = "anaheim";
    p.secondClub = "boston";
    p.firstGives = {PlayerAsset(1, "anaheim")};
    p.secondGives = {PlayerAsset(11, "boston")};
    // A pick the user's club took from another club keeps that club's id.
    f.futurePicks = {FuturePick{kYear + 1, 1, "anaheim", "anaheim", false},
                     FuturePick{kYear + 1, 2, "calgary", "anaheim", true}};

    GmPersonality picks;
    picks.pickBonus = 6;
    const TradeProposal withPick = GenerateCounter(p, f, picks, TeamNeeds{});
    ASSERT_EQ(withPick.firstGives.size(), 2u);
    EXPECT_EQ(withPick.firstGives[1].kind, 1);
    EXPECT_EQ(withPick.firstGives[1].pickClub, "calgary");
    EXPECT_EQ(withPick.firstGives[1].pickRound, 2);
    // The pick is already asked for: the next rule.
    const TradeProposal again = GenerateCounter(withPick, f, picks, TeamNeeds{});
    EXPECT_EQ(again.firstGives.size(), 2u);

    // Wing and goalie are needed equally, and the tie goes to the wing: skater 2 is asked for, not
    // goalie 4.
    TeamNeeds needs;
    needs.wing = 12;
    needs.goalie = 12;
    const TradeProposal wing = GenerateCounter(p, f, GmPersonality{}, needs);
    ASSERT_EQ(wing.firstGives.size(), 2u);
    EXPECT_EQ(wing.firstGives[1].playerKey, 2u);

    // A manager without preferences at a club without needs adds nothing.
    EXPECT_EQ(GenerateCounter(p, f, GmPersonality{}, TeamNeeds{}).firstGives.size(), 1u);
    GmPersonality veterans;
    veterans.veteranBonus = 10;
    const TradeProposal old = GenerateCounter(p, f, veterans, TeamNeeds{});
    ASSERT_EQ(old.firstGives.size(), 2u);
    // Skater 3 is 33 while the other two are 25, so the veteran rule can only mean him.
    EXPECT_EQ(old.firstGives[1].playerKey, 3u);

    // The scan answers with a player key, or 0 when nobody fits. Players already in the proposal
    // are passed over, and an unknown club yields 0 as well.
    EXPECT_EQ(ScanClubForAsset(f, p, "anaheim", 'G', false), 4u);
    EXPECT_EQ(ScanClubForAsset(f, p, "anaheim", 'C', false), 0u);  // his only center is in the trade
    EXPECT_EQ(ScanClubForAsset(f, p, "anaheim", 'D', false), 3u);
    // With the last argument true the answer is the 33-year-old, although the 25-year-old winger
    // stands before him in the roster.
    EXPECT_EQ(ScanClubForAsset(f, p, "anaheim", 'A', true), 3u);
    EXPECT_EQ(ScanClubForAsset(f, p, "nowhere", 'A', false), 0u);
}

// The computer clubs ask for, and sweeten their deals with, only live picks
// of drafts still to be held: this season's until its draft is over, then
// only later ones.
TEST(TradeDeadline, ComputerClubsTradeOnlyPicksOfDraftsStillToBeHeld) {
    Franchise f = MarketWorld();
    f.roster.mainSkaters = {Skater(1)};
    f.clubRosters["boston"].mainSkaters = {Skater(11)};
    f.futurePicks = {FuturePick{kYear - 1, 1, "anaheim", "anaheim", true},   // drafted last season
                     FuturePick{kYear + 1, 3, "anaheim", "anaheim", false},  // used
                     FuturePick{kYear, 1, "anaheim", "anaheim", true},
                     FuturePick{kYear + 1, 2, "anaheim", "anaheim", true}};
    const TradeProposal p = PlayerSwap("anaheim", 1, "boston", 11, kYear, 3);
    GmPersonality picks;
    picks.pickBonus = 6;
    // Gives the year and round of the pick the counter added, or a pair of zeros when it added
    // nothing. The lambda holds the world by reference, so the second call sees the draft record
    // pushed in between.
    const auto asked = [&] {
        const TradeProposal counter = GenerateCounter(p, f, picks, TeamNeeds{});
        return counter.firstGives.size() == 2 ? std::make_pair(counter.firstGives[1].pickYear,
                                                               counter.firstGives[1].pickRound)
                                              : std::make_pair(0, 0);
    };
    const auto sweeteners = [&] {
        std::vector<std::pair<int32_t, int32_t>> out;
        // The year passed lies five years back, so the argument itself cannot be what keeps last
        // season's pick out of the list.
        for (const TradeAsset& a : SweetenerPicks(f, "anaheim", kYear - 5)) out.emplace_back(a.pickYear, a.pickRound);
        return out;
    };
    // Last season's pick and the used one are skipped, which leaves this season's first-rounder as
    // the first live pick in the list.
    EXPECT_EQ(asked(), std::make_pair(kYear, 1));
    // Sweeteners come in a different order from the list: next season's second-rounder stands
    // ahead of this season's first-rounder.
    EXPECT_EQ(sweeteners(), (std::vector<std::pair<int32_t, int32_t>>{{kYear + 1, 2}, {kYear, 1}}));

    // One record for this year is enough to count the draft as held, and it closes every pick of
    // that year, even one still marked live.
    f.draftPicks.push_back(DraftRecord{kYear, 1, 1, "boston", 77, "Drafted", {}, {}, {}});
    EXPECT_EQ(asked(), std::make_pair(kYear + 1, 2)) << "this season's draft is over";
    EXPECT_EQ(sweeteners(), (std::vector<std::pair<int32_t, int32_t>>{{kYear + 1, 2}}));
}

// The play-tested case, by the rules: a 79-rated goalie of 34 is worth
// 79 - 12 x 5 = 19 to a developing club, a late pick 15 + 6; one late pick
// is close and draws the user's first live pick, a first-rounder, as the
// counter, while two late picks clear the bar on their own.
TEST(TradeDeadline, AnAgeingGoalieGoesForTwoLatePicksWhileOneDrawsAFirstRounder) {
    Franchise f = MarketWorld();
    f.clubRosters["boston"].mainGoalies = {AgedGoalie(11, 34, 79)};
    f.clubRosters["boston"].mainSkaters = {Skater(12)};
    // Adds 28 picks, four years of seven rounds, with this season's first round at the front. The
    // counter takes the first live pick, so this order decides what is asked for.
    for (int32_t year = kYear; year < kYear + 4; ++year)
        for (int32_t round = 1; round <= 7; ++round)
            f.futurePicks.push_back(FuturePick{year, round, "anaheim", "anaheim", true});
    const GmPersonality developing = GmPersonalityFor(GmArchetype::Developing);
    const TeamNeeds needs = NeedsForClub(f, "boston");
    TradeProposal p;
    p.firstClub = "anaheim";
    p.secondClub = "boston";
    p.firstGives = {TradeAsset{1, 0, "anaheim", kYear + 3, 7}};
    p.secondGives = {PlayerAsset(11, "boston")};

    // The appraisal is seen from the second club: it gives the goalie at 19 and receives the pick
    // at 21. The gain of 2 is only close, verdict 1, not an acceptance.
    const TradeAppraisal one = AppraiseTrade(f, p, developing, needs, kYear, CapSwitch::On);
    EXPECT_EQ(one.given, 19);
    EXPECT_EQ(one.received, 21);
    EXPECT_EQ(one.verdict, 1);
    // Has to run while the proposal still holds a single pick, because the second pick is added to
    // the same object below.
    const TradeProposal counter = GenerateCounter(p, f, developing, needs);
    ASSERT_EQ(counter.firstGives.size(), 2u);
    EXPECT_EQ(counter.firstGives[1].pickYear, kYear);
    EXPECT_EQ(counter.firstGives[1].pickRound, 1);

    // This season's third-rounder is worth 21 like the seventh-rounder three years away, so the
    // club receives 42 for 19. The gain of 23 lifts the verdict to 2.
    p.firstGives.push_back(TradeAsset{1, 0, "anaheim", kYear, 3});
    const TradeAppraisal two = AppraiseTrade(f, p, developing, needs, kYear, CapSwitch::On);
    EXPECT_EQ(two.net, 42 - 19);
    EXPECT_EQ(two.verdict, 2);
}

// The second side is left empty on purpose, to show that an empty side reads NOTHING. Names and
// labels come from callbacks in mixed case, and the mail turns them into capitals.
TEST(TradeDeadline, OfferMailListsBothSides) {
    TradeProposal offer;
    offer.firstClub = "boston";
    offer.secondClub = "anaheim";
    offer.firstGives = {PlayerAsset(11, "boston"), TradeAsset{1, 0, "boston", 2031, 2}};
    offer.day = 17;
    const ClubNameFn name = [](const std::string& club) { return club == "boston" ? "Boston Bruins" : club; };
    const AssetLabelFn label = [](const TradeAsset& a) { return a.kind == 1 ? "a pick" : "C Anna Berg"; };
    const MailLine mail = OfferMail(offer, 2030, name, label);
    EXPECT_EQ(mail.day, 17);
    EXPECT_EQ(mail.season, 2030);
    EXPECT_FALSE(mail.summary);
    EXPECT_EQ(mail.text, "TRADE OFFER FROM BOSTON BRUINS");
    ASSERT_EQ(mail.items.size(), 3u);
    EXPECT_EQ(mail.items[0], "BOSTON BRUINS OFFERS: C ANNA BERG, A PICK");
    EXPECT_EQ(mail.items[1], "BOSTON BRUINS WANTS: NOTHING");
    EXPECT_EQ(mail.items[2], "OPEN FOR 14 DAYS. ANSWER IN TRADES, INCOMING.");
    // An asset whose label is empty is left out. Once the pick is removed the player is the only
    // asset, so the whole side reads NOTHING.
    const AssetLabelFn blank = [](const TradeAsset&) { return std::string(); };
    offer.firstGives.pop_back();
    EXPECT_EQ(OfferMail(offer, 2030, name, blank).items[0], "BOSTON BRUINS OFFERS: NOTHING");
    EXPECT_EQ(MailUpper("Åke öb-z"), "ÅKE öB-Z");  // bytes outside a to z stay
}

// An offer whose assets have moved since it was made is withdrawn, and only
// what stands and is open is counted and mailed.
TEST(TradeDeadline, OffersOvertakenByMovesAreWithdrawnAndNotCounted) {
    struct Case {
        // Each move is a lambda without captures, which is why it fits a plain function pointer
        // and gets the world as its argument.
        const char* what;
        void (*move)(Franchise&);
        bool stands;
    };
    const Case cases[] = {
        {"nothing moved", [](Franchise&) {}, true},
        {"the club's player was traded on",
         [](Franchise& f) {
             auto& boston = f.clubRosters["boston"].mainSkaters;
             // The player is copied to Calgary before the erase, since erasing first would destroy
             // the entry being moved.
             f.clubRosters["calgary"].mainSkaters.push_back(boston.front());
             boston.erase(boston.begin());
         },
         false},
        {"the user's player went to the farm",
         [](Franchise& f) {
             // A player on the farm no longer backs the offer, whereas a scratched one, in the
             // next case, still does.
             f.roster.farmSkaters.push_back(f.roster.mainSkaters.front());
             f.roster.mainSkaters.erase(f.roster.mainSkaters.begin());
         },
         false},
        {"the user's player is scratched", [](Franchise& f) {
             f.roster.scratchedSkaters.push_back(f.roster.mainSkaters.front());
             f.roster.mainSkaters.erase(f.roster.mainSkaters.begin());
         },
         true},
        {"the pick changed hands", [](Franchise& f) { f.futurePicks[0].owner = "calgary"; }, false},
    };
    for (const Case& c : cases) {
        Franchise f = LeagueWorld();
        // The key is read before the move runs, because one of the moves takes this very player
        // off Boston's list.
        const uint64_t theirs = f.clubRosters["boston"].mainSkaters.front().player.key;
        // Leaves a single pick at index 0, the one the last case hands to another owner.
        f.futurePicks = {FuturePick{kYear + 1, 2, "boston", "boston", true}};
        TradeProposal offer;
        offer.firstClub = "boston";
        offer.secondClub = f.playerTeam;
        TradeAsset player;
        player.playerKey = theirs;
        TradeAsset pick;
        pick.kind = 1;
        pick.pickClub = "boston";
        pick.pickYear = kYear + 1;
        pick.pickRound = 2;
        offer.firstGives = {player, pick};
        TradeAsset mine;
        mine.playerKey = 1;
        offer.secondGives = {mine};
        offer.day = 10;
        // On day 20 the first offer is 10 days old and open, while this copy is 18 days old and
        // past the limit. Both hold the same assets, so a move breaks both or neither.
        TradeProposal old = offer;  // made before the fourteen days: stands but is not open
        old.day = 2;
        f.incomingOffers = {offer, old};
        c.move(f);

        EXPECT_EQ(OfferStillStands(f, offer), c.stands) << c.what;
        // Counting needs an offer that both stands and is open, so the result is 1 even when the
        // two offers stand.
        EXPECT_EQ(WaitingOfferCount(f, 20), c.stands ? 1 : 0) << c.what;
        EXPECT_EQ(WaitingOfferMail(f, 20, {}).size(), c.stands ? 1u : 0u) << c.what;
        // Withdrawal looks at the assets and not at the age: the expired copy stays in the list as
        // long as it stands. This step comes after the count and the mail because it changes the
        // list they read.
        EXPECT_EQ(WithdrawStaleOffers(f), c.stands ? 0 : 2) << c.what;
        EXPECT_EQ(f.incomingOffers.size(), c.stands ? 2u : 0u) << c.what;
    }
    // The result is the offer's age in days, from day 10 to day 24 being the last allowed 14. Day
    // 25 is too late and day 9 lies before the offer was made, and both give -1.
    EXPECT_EQ(OfferDaysOpen(10, 24), 14);
    EXPECT_EQ(OfferDaysOpen(10, 25), -1);
    EXPECT_EQ(OfferDaysOpen(10, 9), -1);
}
