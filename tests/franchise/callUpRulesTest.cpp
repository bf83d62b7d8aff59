// Call-ups and send-downs on a small organisation: a top club (anaheim), its
// tier-1 club (abbotsford) and tier-2 club (glensfalls). Every refusal is
// checked against the save text, which must not change.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/callUpRules.h"
#include "franchise/franchise.h"
#include "franchise/market/waivers.h"
#include "franchise/save/franchiseFile.h"
#include "franchiseTestWorld.h"

using namespace testworld;

namespace {

// The date given to the moves. Loans and transactions are expected to carry day 12, and a new
// waiver record the day before, 11.
constexpr int32_t kYear = 2030;
constexpr int32_t kDay = 12;
// The parent clubs passed to each call-up. They matter when a farm club borrows a player whose
// rights a parent holds.
const std::vector<std::string> kParents = {"anaheim"};

// The user at anaheim with an empty tier-1 and tier-2 club.
Franchise Organisation() {
    Franchise f = World("anaheim");
    // The bare subscript adds an empty roster, and having an entry is what makes a club exist for
    // these moves. A club without one is refused as unknown, or as no farm affiliate.
    f.clubRosters["abbotsford"];
    f.clubRosters["glensfalls"];
    return f;
}

// The default age and rating get past the age and readiness checks, so a case that uses them is
// decided by something else.
FranchisePlayer Prospect(uint64_t key, int age = 24, int rating = 60) {
    FranchisePlayer p = Skater(key, LineupRole::Center, rating, 900);
    p.player.age = age;
    return p;
}

FranchiseGoalie Keeper(uint64_t key, int rating = 60) {
    FranchiseGoalie g = Goaltender(key, rating, 900);
    g.player.age = 25;
    return g;
}

// Appends without looking for an earlier record of the same key, so call it once per player.
void GiveRights(Franchise& f, uint64_t key, const std::string& club) { f.draftRights.push_back({key, club, 0, 0, 0}); }

// A skater whose 14 ratings sum to `sum` (spread as evenly as they go).
FranchisePlayer RatedSum(uint64_t key, int sum) {
    FranchisePlayer p = Prospect(key);
    // The first sum % 14 ratings get one point more. For 671 that is thirteen ratings of 48 and
    // one of 47; 672 gives 48 throughout. The total is right only while kCount is 14.
    for (int i = 0; i < SkaterRatings::kCount; ++i) p.player.ratings[i] = sum / 14 + (i < sum % 14 ? 1 : 0);
    return p;
}
FranchiseGoalie GoalieRatedSum(uint64_t key, int sum) {
    FranchiseGoalie g = Keeper(key);
    // The same spread over five: 249 becomes four ratings of 50 and one of 49, and 250 gives 50
    // throughout.
    for (int i = 0; i < GoalieRatings::kCount; ++i) g.player.ratings[i] = sum / 5 + (i < sum % 5 ? 1 : 0);
    return g;
}

// A season of two scheduled games, `played` of them played.
void Schedule(Franchise& f, int played) {
    f.season.schedule.resize(2);
    // nextGame is the index of the next game to play, so 2 equals the size of the schedule and
    // means that the season is over.
    f.season.nextGame = played;
}

// One refused move. The setup is a plain function pointer, so its lambdas cannot capture anything
// and repeat the player's key as a literal that has to match the key field.
struct Refusal {
    const char* why;
    void (*setup)(Franchise&);
    bool callUp;  // else a send-down
    const char* club;
    const char* farm;
    uint64_t key;
    const char* sentence;
};

// Builds a new organisation for each row, so no row sees what another one set up.
void Check(const Refusal& c) {
    Franchise f = Organisation();
    c.setup(f);
    LineAssignment lines;
    // Puts the player on a line, so a send-down that cleared the lines before refusing would be
    // noticed.
    lines.lines[0] = {c.key, 0, 0};
    const LineAssignment linesBefore = lines;
    // Taken after the setup, so that only changes made by the move itself count.
    const std::string before = SerializeFranchise(f);
    // A call-up does not take the lines at all; the comparison of lines below tests the
    // send-downs.
    const RosterMoveResult r = c.callUp ? CallUpPlayer(f, c.club, c.farm, kParents, c.key, kYear, kDay)
                                        : SendDownPlayer(f, c.club, c.farm, lines, c.key, kYear, kDay);
    EXPECT_FALSE(r.ok) << c.why;
    EXPECT_FALSE(r.waived) << c.why;
    EXPECT_EQ(r.message, c.sentence) << c.why;
    EXPECT_EQ(SerializeFranchise(f), before) << c.why;
    EXPECT_EQ(lines, linesBefore) << c.why;
}

}  // namespace

TEST(CallUpRules, RefusalsChangeNothing) {
    const Refusal cases[] = {
        {"call-up by a club with no roster", [](Franchise&) {}, true, "boston", "abbotsford", 1, "Unknown club."},
        {"send-down by a club with no roster", [](Franchise&) {}, false, "boston", "abbotsford", 1, "Unknown club."},
        {"call-up without a farm id", [](Franchise&) {}, true, "anaheim", "", 1, "This club has no farm affiliate."},
        {"send-down without a farm id", [](Franchise&) {}, false, "anaheim", "", 1,
         "This club has no farm affiliate."},
        {"call-up from the club itself", [](Franchise&) {}, true, "anaheim", "anaheim", 1,
         "This club has no farm affiliate."},
        {"send-down to the club itself", [](Franchise&) {}, false, "anaheim", "anaheim", 1,
         "This club has no farm affiliate."},
        {"call-up from a farm without a roster", [](Franchise&) {}, true, "anaheim", "sandiego", 1,
         "This club has no farm affiliate."},
        {"send-down to a farm without a roster", [](Franchise&) {}, false, "anaheim", "sandiego", 1,
         "This club has no farm affiliate."},
        {"a key the farm does not hold", [](Franchise&) {}, true, "anaheim", "abbotsford", 0,
         "That player is not on the farm roster."},
        {"a 19-year-old called up by a tier-1 club",
         [](Franchise& f) {
             // The calling club holds the rights, so age is the one obstacle left. A top club may
             // call up a player of the same age, as a later test shows.
             f.clubRosters["glensfalls"].mainSkaters.push_back(Prospect(5, 19));
             GiveRights(f, 5, "abbotsford");
         },
         true, "abbotsford", "glensfalls", 5, "That player is too young for this club."},
        {"a 19-year-old sent to a farm",
         [](Franchise& f) {
             // Already scratched, so the rule that a player must be scratched first cannot be what
             // refuses him.
             f.roster.scratchedSkaters.push_back(Prospect(5, 19));
             GiveRights(f, 5, "anaheim");
         },
         false, "anaheim", "abbotsford", 5, "That player is too young for the farm."},
        {"14 ratings summing to 671, top club",
         [](Franchise& f) {
             // One point below the lowest sum that passes, 672.
             f.clubRosters["abbotsford"].mainSkaters.push_back(RatedSum(5, 671));
             GiveRights(f, 5, "anaheim");
         },
         true, "anaheim", "abbotsford", 5, "That player is not ready for the top league."},
        {"14 ratings summing to 671, tier-1 club",
         [](Franchise& f) {
             // The floor is the same for a tier-1 club, but the sentence names its own league.
             f.clubRosters["glensfalls"].mainSkaters.push_back(RatedSum(5, 671));
             GiveRights(f, 5, "abbotsford");
         },
         true, "abbotsford", "glensfalls", 5, "That player is not ready for this league."},
        {"five goalie ratings summing to 249",
         [](Franchise& f) {
             // One point below the goalie floor of 250. He is on the farm squad, so this also
             // shows that the search reaches that squad's goalies.
             f.clubRosters["abbotsford"].farmGoalies.push_back(GoalieRatedSum(5, 249));
             GiveRights(f, 5, "anaheim");
         },
         true, "anaheim", "abbotsford", 5, "That player is not ready for the top league."},
        {"rights held by another club",
         [](Franchise& f) {
             // Age and ratings pass, which leaves the rights record as the reason.
             f.clubRosters["abbotsford"].mainSkaters.push_back(Prospect(5));
             GiveRights(f, 5, "boston");
         },
         true, "anaheim", "abbotsford", 5, "That player's rights belong to another organisation."},
        {"no rights record at all",
         [](Franchise& f) { f.clubRosters["abbotsford"].mainSkaters.push_back(Prospect(5)); }, true, "anaheim",
         "abbotsford", 5, "That player's rights belong to another organisation."},
        {"an injured farm player",
         [](Franchise& f) {
             // The rights are in order, so the injury is what stops the move. The send-down of an
             // injured scratch further down gets the same sentence.
             FranchisePlayer p = Prospect(5);
             p.injury = Hurt(3);
             f.clubRosters["abbotsford"].scratchedSkaters.push_back(p);
             GiveRights(f, 5, "anaheim");
         },
         true, "anaheim", "abbotsford", 5, "That player is injured. They stay scratched until they are healthy."},
        {"a main-squad player sent down",
         [](Franchise& f) { f.roster.mainSkaters.push_back(Prospect(5)); }, false, "anaheim", "abbotsford", 5,
         "That player must be scratched before they can be sent down."},
        {"a main-squad goalie sent down", [](Franchise& f) { f.roster.mainGoalies.push_back(Keeper(5)); }, false,
         "anaheim", "abbotsford", 5, "That player must be scratched before they can be sent down."},
        {"an injured scratch sent down",
         [](Franchise& f) {
             FranchisePlayer p = Prospect(5);
             p.injury = Hurt(8);
             f.roster.scratchedSkaters.push_back(p);
         },
         false, "anaheim", "abbotsford", 5, "That player is injured. They stay scratched until they are healthy."},
        {"a scratch on a loan from Europe",
         [](Franchise& f) {
             // The lender needs a roster entry. A loan whose lender has none ends successfully
             // instead of being refused, as the last test shows.
             f.clubRosters["moscow"];
             f.roster.scratchedSkaters.push_back(Prospect(5));
             f.loans.push_back({5, "moscow", "anaheim", kYear, 1});
         },
         false, "anaheim", "abbotsford", 5, "That player belongs to the parent club, not this one."},
        {"a tier-2 loan to another tier-1 club",
         [](Franchise& f) {
             // He is on abbotsford's roster, but the loan names belleville as borrower, so
             // abbotsford cannot end it.
             f.clubRosters["abbotsford"].scratchedSkaters.push_back(Prospect(5));
             f.loans.push_back({5, "glensfalls", "belleville", kYear, 1});
         },
         false, "abbotsford", "glensfalls", 5, "That player is on loan somewhere else."},
        {"the user's tier-2 club is full when its loan ends",
         [](Franchise& f) {
             // Moves the user to the tier-2 club. The user's own squad lives in f.roster, not in
             // clubRosters, so glensfalls loses its entry there and anaheim gains one.
             f.playerTeam = "glensfalls";
             f.league = "FARM_LEAGUE_TIER_2";
             f.roster = {};
             // Keys 100 to 125 make 26 skaters, which leaves no room for the returning player.
             // They start at 100 to stay clear of key 5.
             for (uint64_t k = 100; k < 126; ++k) f.roster.mainSkaters.push_back(Prospect(k));
             f.clubRosters.erase("glensfalls");
             f.clubRosters["anaheim"];
             f.clubRosters["abbotsford"].scratchedSkaters.push_back(Prospect(5));
             f.loans.push_back({5, "glensfalls", "abbotsford", kYear, 1});
         },
         false, "abbotsford", "glensfalls", 5, "The lender has no room for them to return."},
        {"a farm player of the tier-1 club the parent holds",
         [](Franchise& f) {
             // He is scratched, healthy and not on loan. What refuses the move is that a top club
             // holds his rights, so the farm club may not pass him down.
             f.clubRosters["abbotsford"].scratchedSkaters.push_back(Prospect(5));
             GiveRights(f, 5, "anaheim");
         },
         false, "abbotsford", "glensfalls", 5, "That player belongs to the parent club, not this one."},
        {"a key the club does not hold", [](Franchise&) {}, false, "anaheim", "abbotsford", 77,
         "That player is not on this roster."},
        {"key 0 sent down", [](Franchise&) {}, false, "anaheim", "abbotsford", 0,
         "That player is not on this roster."},
    };
    for (const Refusal& c : cases) Check(c);
}

// The passing side of the limits tested above: each player stands exactly on the bound or at an
// age the top club accepts.
TEST(CallUpRules, ReadinessFloorAndAgeBoundsPass) {
    struct Case {
        const char* why;
        const char* club;
        const char* farm;
        void (*place)(Franchise&);
    } cases[] = {
        {"14 ratings summing to 672", "anaheim", "abbotsford",
         [](Franchise& f) { f.clubRosters["abbotsford"].mainSkaters.push_back(RatedSum(5, 672)); }},
        {"five goalie ratings summing to 250", "anaheim", "abbotsford",
         [](Franchise& f) { f.clubRosters["abbotsford"].farmGoalies.push_back(GoalieRatedSum(5, 250)); }},
        {"a 19-year-old joining the top club", "anaheim", "abbotsford",
         [](Franchise& f) { f.clubRosters["abbotsford"].scratchedSkaters.push_back(Prospect(5, 19)); }},
    };
    for (const Case& c : cases) {
        Franchise f = Organisation();
        c.place(f);
        // Given here for every row, because a top club is refused without a rights record.
        GiveRights(f, 5, "anaheim");
        const RosterMoveResult r = CallUpPlayer(f, c.club, c.farm, kParents, 5, kYear, kDay);
        EXPECT_TRUE(r.ok) << c.why << ": " << r.message;
        EXPECT_TRUE(r.message.empty()) << c.why;
        // A skater or a goalie, exactly one player has to arrive, and he arrives scratched.
        const bool arrived = f.roster.scratchedSkaters.size() + f.roster.scratchedGoalies.size() == 1;
        EXPECT_TRUE(arrived) << c.why;
        // An assertion that stops the test, since back() on an empty list is undefined.
        ASSERT_FALSE(f.transactions.empty()) << c.why;
        EXPECT_EQ(f.transactions.back().type, TransactionType::CallUp) << c.why;
        EXPECT_EQ(f.transactions.back().day, kDay) << c.why;
    }
}

TEST(CallUpRules, TheSameKeyInTwoSquadsIsTakenFromMainFirst) {
    Franchise f = Organisation();
    FranchisePlayer onMain = Prospect(5);
    // The key is the same in both squads, so the name is the one way to tell which entry was
    // moved.
    onMain.player.name = "From Main";
    FranchisePlayer onFarm = Prospect(5);
    onFarm.player.name = "From Farm";
    f.clubRosters["abbotsford"].farmSkaters.push_back(onFarm);
    f.clubRosters["abbotsford"].mainSkaters.push_back(onMain);
    GiveRights(f, 5, "anaheim");
    ASSERT_TRUE(CallUpPlayer(f, "anaheim", "abbotsford", kParents, 5, kYear, kDay).ok);
    ASSERT_EQ(f.roster.scratchedSkaters.size(), 1u);
    EXPECT_EQ(f.roster.scratchedSkaters[0].player.name, "From Main");
    EXPECT_TRUE(f.clubRosters["abbotsford"].mainSkaters.empty());
    // One entry is moved; the duplicate on the farm squad stays behind.
    EXPECT_EQ(f.clubRosters["abbotsford"].farmSkaters.size(), 1u);
    EXPECT_TRUE(f.roster.mainSkaters.empty()) << "a called-up player arrives scratched";
}

TEST(CallUpRules, ATierTwoLoanIsRecordedAndReturnedWithoutWaivers) {
    Franchise f = Organisation();
    f.clubRosters["glensfalls"].scratchedSkaters.push_back(Prospect(5));
    // The parent holds the rights, not the tier-1 club that calls him up. That is what turns this
    // call-up into a loan.
    GiveRights(f, 5, "anaheim");
    // Two games are still to be played, so the empty waiver list below cannot be put down to a
    // finished season.
    Schedule(f, 0);

    const RosterMoveResult up = CallUpPlayer(f, "abbotsford", "glensfalls", kParents, 5, kYear, kDay);
    ASSERT_TRUE(up.ok) << up.message;
    ASSERT_EQ(f.loans.size(), 1u);
    // The fields are the player, the lender, the borrower, and the year and day on which the loan
    // began.
    EXPECT_EQ(f.loans[0], (Loan{5, "glensfalls", "abbotsford", kYear, kDay}));
    EXPECT_EQ(f.clubRosters["abbotsford"].scratchedSkaters.size(), 1u);
    EXPECT_EQ(f.transactions.back().type, TransactionType::Loan);

    LineAssignment lines;
    // A place deep in the second power-play unit, to show that clearing reaches beyond the
    // even-strength lines.
    lines.powerPlay[1][2] = 5;
    // Runs on the franchise the call-up left behind: because of the loan made there, this
    // send-down is a return to the lender.
    const RosterMoveResult down = SendDownPlayer(f, "abbotsford", "glensfalls", lines, 5, kYear, kDay + 1);
    ASSERT_TRUE(down.ok) << down.message;
    EXPECT_FALSE(down.waived);
    EXPECT_TRUE(f.loans.empty());
    EXPECT_TRUE(f.waivers.empty());
    EXPECT_EQ(f.clubRosters["glensfalls"].mainSkaters.size(), 1u) << "back on the lender's main squad";
    EXPECT_EQ(lines.powerPlay[1][2], 0u);
    EXPECT_EQ(f.transactions.back().type, TransactionType::LoanEnd);
}

// Waivers apply to a standard contract in the top league while games remain. Each exempt row
// changes one thing about the first row, so it shows one exemption by itself.
TEST(CallUpRules, WaiversInTheTopLeagueOnly) {
    struct Case {
        const char* why;
        const char* league;
        int played;  // of two scheduled games; -1: no schedule at all
        ContractType contract;
        bool topMinutes;
        bool waived;
    } cases[] = {
        {"before the last scheduled game", "TOP_LEAGUE", 1, ContractType::Standard, false, true},
        {"after the last scheduled game", "TOP_LEAGUE", 2, ContractType::Standard, false, false},
        {"a women's top-league franchise", "WOMEN_TOP_LEAGUE", 1, ContractType::Standard, false, false},
        {"an entry-level contract", "TOP_LEAGUE", 1, ContractType::EntryLevel, false, false},
        {"one of the club's top-minutes players", "TOP_LEAGUE", 1, ContractType::Standard, true, false},
        {"a franchise without a season schedule", "TOP_LEAGUE", -1, ContractType::Standard, false, true},
    };
    for (const Case& c : cases) {
        Franchise f = Organisation();
        f.league = c.league;
        // With -1 the season is left as the test world made it. That row still expects waivers, so
        // a missing schedule does not count as a finished one.
        if (c.played >= 0) Schedule(f, c.played);
        FranchisePlayer p = Prospect(5);
        p.contract.type = static_cast<int32_t>(c.contract);
        f.roster.scratchedSkaters.push_back(p);
        if (c.topMinutes) {
            // 9000 over 10 games is 900 a game. The club and key tie this line to the scratched
            // player, and it goes under the league in which waivers would otherwise apply.
            SeasonSkaterLine line;
            line.club = "anaheim";
            line.key = 5;
            line.gamesPlayed = 10;
            line.timeOnIce = 9000.0f;
            f.worldStats["TOP_LEAGUE"].skaters.push_back(line);
        }
        LineAssignment lines;
        lines.lines[2] = {0, 5, 0};
        const RosterMoveResult r = SendDownPlayer(f, "anaheim", "abbotsford", lines, 5, kYear, kDay);
        // Every row has to succeed. Waivers do not hold up the move: the player is on the farm's
        // main squad at once, with a claim pending where one applies.
        ASSERT_TRUE(r.ok) << c.why << ": " << r.message;
        EXPECT_EQ(r.waived, c.waived) << c.why;
        EXPECT_EQ(f.waivers.size(), c.waived ? 1u : 0u) << c.why;
        // The record is dated the day before the move, 11 for a move on day 12.
        if (c.waived) {
            // Settled by the advance of the move's own day.
            EXPECT_EQ(f.waivers[0], (PendingWaiver{5, "abbotsford", "anaheim", kDay - 1}));
        }
        EXPECT_EQ(f.clubRosters["abbotsford"].mainSkaters.size(), 1u) << c.why;
        EXPECT_EQ(lines.lines[2][1], 0u) << c.why;
        EXPECT_EQ(f.transactions.back().type, TransactionType::SendDown) << c.why;
    }
}

TEST(CallUpRules, ASendDownIsOnWaiversUntilTheDayItIsDatedByIsPlayed) {
    // The move carries the day the hub shows, the next one to be played:
    // advancing that day settles the claims, the day before does not.
    Franchise f = Organisation();
    // One game is left, so the send-down goes through waivers.
    Schedule(f, 1);
    f.roster.scratchedSkaters.push_back(Prospect(5));
    LineAssignment lines;
    ASSERT_TRUE(SendDownPlayer(f, "anaheim", "abbotsford", lines, 5, kYear, kDay).waived);
    // The record carries day 11, and processing day 11 leaves it alone. Day 12 settles it, so a
    // record is settled by a day later than its own.
    ProcessWaivers(f, {}, kYear, kDay - 1, {});
    EXPECT_EQ(f.waivers.size(), 1u) << "still claimable before its day is played";
    ProcessWaivers(f, {}, kYear, kDay, {});
    EXPECT_TRUE(f.waivers.empty()) << "settled with its day";
}

TEST(CallUpRules, AWaiverRecordIsNotRepeated) {
    Franchise f = Organisation();
    Schedule(f, 0);
    f.roster.scratchedSkaters.push_back(Prospect(5));
    // An open record from day 3 for the same player and the same two clubs.
    f.waivers.push_back({5, "abbotsford", "anaheim", 3});
    LineAssignment lines;
    const RosterMoveResult r = SendDownPlayer(f, "anaheim", "abbotsford", lines, 5, kYear, kDay);
    ASSERT_TRUE(r.ok);
    // The flag says that the player is on waivers, not that this move added a record.
    EXPECT_TRUE(r.waived) << "still on waivers";
    ASSERT_EQ(f.waivers.size(), 1u);
    // The old date stands instead of becoming 11, so a second send-down does not restart the wait.
    EXPECT_EQ(f.waivers[0].day, 3);
}

TEST(CallUpRules, ACallUpPastTheRosterLimitsIsMade) {
    Franchise f = Organisation();
    // 24 skaters and 4 goalies fill the main squad. The call-up still goes through, unlike the
    // moves to a club at its ceiling in the next test.
    for (uint64_t k = 100; k < 124; ++k) f.roster.mainSkaters.push_back(Prospect(k));
    for (uint64_t k = 130; k < 134; ++k) f.roster.mainGoalies.push_back(Keeper(k));
    f.clubRosters["abbotsford"].mainSkaters.push_back(Prospect(5));
    GiveRights(f, 5, "anaheim");
    const RosterMoveResult r = CallUpPlayer(f, "anaheim", "abbotsford", kParents, 5, kYear, kDay);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(f.roster.scratchedSkaters.size(), 1u);
}

// A refused transfer of a player who stood in his source squad names a full
// destination; any other refused transfer keeps its own sentence.
TEST(CallUpRules, AFullDestinationIsTheReasonGiven) {
    struct Case {
        const char* why;
        bool callUp;
        void (*setup)(Franchise&);
        const char* club;
        const char* farm;
        const char* sentence;
    } cases[] = {
        {"a European club at its ceiling calls up", true,
         [](Franchise& f) {
             // 26 skaters put the club at its ceiling. The player needs no rights record here,
             // because the calling club is not a top club.
             for (uint64_t k = 100; k < 126; ++k) f.clubRosters["moscow"].mainSkaters.push_back(Prospect(k));
             f.clubRosters["abbotsford"].mainSkaters.push_back(Prospect(5));
         },
         "moscow", "abbotsford", "The roster is full."},
        {"a junior club refuses a professional", true,
         [](Franchise& f) {
             // The junior club is empty, so a full roster cannot be the reason. The refusal falls
             // back to the general sentence even though the player is on the farm's main squad.
             f.clubRosters["barrie"];
             FranchisePlayer p = Prospect(5, 18);
             p.proGames = 4;
             f.clubRosters["abbotsford"].mainSkaters.push_back(p);
         },
         "barrie", "abbotsford", "That player is not on the farm roster."},
        {"a send-down to a third-tier farm at its ceiling", false,
         [](Franchise& f) {
             // The send-down counterpart: the player is a valid scratch, and the 26 skaters at the
             // destination are what stops him.
             for (uint64_t k = 100; k < 126; ++k) f.clubRosters["pelham"].mainSkaters.push_back(Prospect(k));
             f.roster.scratchedSkaters.push_back(Prospect(5));
         },
         "anaheim", "pelham", "The roster is full."},
        {"a send-down to a junior club refusing a professional", false,
         [](Franchise& f) {
             f.clubRosters["barrie"];
             // Age 20 keeps clear of the refusal that a 19-year-old gets when sent to a farm, so
             // his top-league games decide the case.
             FranchisePlayer p = Prospect(5, 20);
             p.topLeagueGames = 30;
             f.roster.scratchedSkaters.push_back(p);
         },
         "anaheim", "barrie", "That player is not on this roster."},
    };
    for (const auto& c : cases) {
        Franchise f = Organisation();
        c.setup(f);
        LineAssignment lines;
        const std::string before = SerializeFranchise(f);
        const RosterMoveResult r = c.callUp ? CallUpPlayer(f, c.club, c.farm, kParents, 5, kYear, kDay)
                                            : SendDownPlayer(f, c.club, c.farm, lines, 5, kYear, kDay);
        EXPECT_FALSE(r.ok) << c.why;
        EXPECT_EQ(r.message, c.sentence) << c.why;
        EXPECT_EQ(SerializeFranchise(f), before) << c.why;
    }
}

TEST(CallUpRules, WhoMayBeCalledUp) {
    Franchise f = Organisation();
    f.clubRosters["moscow"];
    // Key 1 belongs to the user's top club, key 2 to another organisation and key 3 to the farm
    // club itself. Key 9, used below, has no record.
    GiveRights(f, 1, "anaheim");
    GiveRights(f, 2, "boston");
    GiveRights(f, 3, "abbotsford");
    EXPECT_TRUE(ClubMayCallUp(f, "anaheim", 1));
    EXPECT_FALSE(ClubMayCallUp(f, "anaheim", 2));
    // A missing record counts against a top club but in favour of a farm club, as the check of key
    // 9 for abbotsford shows.
    EXPECT_FALSE(ClubMayCallUp(f, "anaheim", 9)) << "no rights record";
    EXPECT_FALSE(ClubMayCallUp(f, "abbotsford", 1)) << "a top club holds him";
    EXPECT_TRUE(ClubMayCallUp(f, "abbotsford", 3));
    EXPECT_TRUE(ClubMayCallUp(f, "abbotsford", 9)) << "a farm club owns a player nobody holds";

    // Abbotsford may not call up key 1 outright, yet may borrow him, since the club that holds him
    // is among its parents.
    EXPECT_TRUE(AffiliateLoanAllowed(f, "abbotsford", kParents, 1));
    EXPECT_FALSE(AffiliateLoanAllowed(f, "abbotsford", {}, 1)) << "no parents";
    EXPECT_FALSE(AffiliateLoanAllowed(f, "abbotsford", kParents, 2)) << "another organisation's player";
    EXPECT_FALSE(AffiliateLoanAllowed(f, "abbotsford", kParents, 9)) << "no rights record";
    EXPECT_FALSE(AffiliateLoanAllowed(f, "anaheim", kParents, 2)) << "a top club never borrows";
    // The loan is between two other clubs; any open loan of the player is enough to block a new
    // one.
    f.loans.push_back({1, "glensfalls", "moscow", kYear, 0});
    EXPECT_FALSE(AffiliateLoanAllowed(f, "abbotsford", kParents, 1)) << "already on loan";
}

TEST(CallUpRules, InjuryOnRosterTakesTheFirstEntry) {
    FranchiseRoster r;
    FranchisePlayer hurt = Prospect(1);
    hurt.injury = Hurt(2);
    // The injured skater is in the farm squad and the healthy goalie in the main one. The answer
    // is true, so the skaters of all squads are searched before any goalie.
    r.farmSkaters.push_back(hurt);
    r.mainGoalies.push_back(Keeper(1));
    EXPECT_TRUE(IsInjuredOnRoster(r, 1)) << "skaters come before goalies";
    // A healthy entry in the scratched squad now hides the injured one in the farm squad; the
    // first match decides.
    r.scratchedSkaters.push_back(Prospect(1));
    EXPECT_FALSE(IsInjuredOnRoster(r, 1)) << "the scratched entry comes before the farm one";
    EXPECT_FALSE(IsInjuredOnRoster(r, 55));
}

TEST(CallUpRules, ClearingAPlayerFromTheLines) {
    LineAssignment lines;
    // Key 7 stands in every kind of place (line, power play, penalty kill, pair and goalie), so a
    // kind that was left out would show.
    lines.lines[0] = {7, 8, 9};
    lines.powerPlay[0] = {7, 1, 2, 3, 4};
    lines.penaltyKill[1] = {5, 6, 7, 0};
    lines.pairs[2] = {7, 11};
    lines.goalies = {30, 7};
    lines.style = PlayStyle::Trap;
    lines.customStrategy = "press";

    LineAssignment unchanged = lines;
    // 0 marks an empty place, so clearing it has to leave the assignment as it was.
    ClearPlayerFromAssignment(lines, 0);
    EXPECT_EQ(lines, unchanged) << "key 0 empties nothing";

    ClearPlayerFromAssignment(lines, 7);
    // The place is emptied where it stands; the others on the line do not move up to fill it.
    EXPECT_EQ(lines.lines[0], (std::array<uint64_t, 3>{0, 8, 9}));
    EXPECT_EQ(lines.powerPlay[0], (std::array<uint64_t, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(lines.penaltyKill[1], (std::array<uint64_t, 4>{5, 6, 0, 0}));
    EXPECT_EQ(lines.pairs[2], (std::array<uint64_t, 2>{0, 11}));
    EXPECT_EQ(lines.goalies, (std::array<uint64_t, 2>{30, 0}));
    // Only places change. The style and the custom strategy belong to the team and survive.
    EXPECT_EQ(lines.style, PlayStyle::Trap);
    EXPECT_EQ(lines.customStrategy, "press");
}

TEST(CallUpRules, ALoanWhoseLenderIsGoneEndsWithoutAMove) {
    Franchise f = Organisation();
    f.clubRosters["abbotsford"].scratchedSkaters.push_back(Prospect(5));
    f.loans.push_back({5, "allen", "abbotsford", kYear, 1});  // a tier-2 club the world no longer holds
    LineAssignment lines;
    // Puts him on the second line, to show that the lines are cleared even when nobody moves.
    lines.lines[1] = {5, 0, 0};
    // The farm named here has a roster, but the loan's own lender counts, and it has none. The
    // loan is dropped and he is not sent to glensfalls instead.
    const RosterMoveResult r = SendDownPlayer(f, "abbotsford", "glensfalls", lines, 5, kYear, kDay);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_FALSE(r.waived);
    EXPECT_TRUE(f.loans.empty());
    EXPECT_EQ(f.clubRosters["abbotsford"].scratchedSkaters.size(), 1u) << "nobody to return him to";
    // He stays on the club's scratched list but loses his place on the line.
    EXPECT_EQ(lines.lines[1][0], 0u);
}
