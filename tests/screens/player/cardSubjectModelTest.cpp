// The card subject from a list row's facts and the franchise: the club after
// a trade or kept, a free agent, key 0, the retired flag by exact name, the
// gender of a women's club, ratings from the franchise over the facts'; and
// the franchise's facts: the age curve's values, the draft pick or the
// projected class rank, the contract drag at market, this season's line of
// two clubs combined, the goalie line first, and the letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "franchise/franchiseTestWorld.h"
#include "franchise/market/tradeValuation.h"
#include "league/defaultTeams.h"
#include "screens/player/cardSubjectModel.h"

namespace {

using testworld::Goaltender;
using testworld::Skater;

// Club texts that do not depend on the league database: a known id gives its
// name (or league), any other id the id itself (or "").
const std::string& FakeName(const std::string& id) {
    // The map is static so that a returned reference into it outlives the call. For an unknown id
    // the result refers to the argument itself and lives no longer than the caller's string.
    static const std::map<std::string, std::string> names = {
        {"anaheim", "Anaheim"}, {"boston", "Boston"}, {"chicago", "Chicago"}};
    const auto it = names.find(id);
    return it != names.end() ? it->second : id;
}
const std::string& FakeLeague(const std::string& id) {
    static const std::string top = "TOP_LEAGUE";
    // The empty string needs a lasting object of its own, because the function returns a reference
    // and one bound to a temporary would dangle.
    static const std::string none;
    return id == "anaheim" || id == "boston" || id == "chicago" ? top : none;
}

// Each call fills a fresh subject, so a field that a test finds set was set by this one build. The
// franchise may be null; the ratings test builds the same facts with and without one to see which
// source wins.
CardSubject Build(const Franchise* f, const CardFacts& facts) {
    CardSubject s;
    BuildCardSubject(s, f, facts, &FakeName, &FakeLeague);
    return s;
}

// Facts not passed here keep their defaults: without keepClub the club may be replaced by the
// franchise's, and without a club name or league both have to be resolved.
CardFacts FactsOf(uint64_t key, const std::string& name, const std::string& club = "") {
    CardFacts facts;
    facts.key = key;
    facts.name = name;
    facts.clubId = club;
    return facts;
}

// The age is written over the one Skater gives, because the trade value and the draft class both
// depend on it.
FranchisePlayer Aged(uint64_t key, int age, int rating) {
    FranchisePlayer p = Skater(key, LineupRole::Center, rating);
    p.player.age = age;
    return p;
}

FranchiseGoalie AgedGoalie(uint64_t key, int age, int rating) {
    FranchiseGoalie g = Goaltender(key, rating);
    g.player.age = age;
    return g;
}

// Gives the empty string when the league has no club in the default teams, so a caller that needs
// a real club has to check for it.
std::string FirstClubOf(const std::string& league) {
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == league) return t.TeamID;
    return std::string();
}

int32_t ClubsIn(const std::string& league) {
    // count_if returns the iterator's difference type, hence the cast to the width that the rank
    // arithmetic below uses.
    return static_cast<int32_t>(std::count_if(DefaultTeams().begin(), DefaultTeams().end(),
                                              [&](const TeamInfo& t) { return t.League == league; }));
}

TEST(CardSubject, WithoutAFranchiseTheFactsAreTheCard) {
    CardFacts facts = FactsOf(12, "Al Bo");
    facts.clubName = "Somewhere FC";
    facts.league = "EURO";
    facts.runId = 4;
    facts.bioKnown = true;
    facts.age = 27;
    facts.nationality = "SWE";
    facts.injured = true;
    facts.injuryDays = 3;
    facts.injuryName = "Bruise";
    facts.starTier = 2;
    facts.hasRatings = true;
    facts.skaterRatings.Speed = 91;
    const CardSubject s = Build(nullptr, facts);
    EXPECT_EQ(s.clubName, "Somewhere FC");
    // No club id is made up from the name: the facts gave a name alone and the id stays empty.
    EXPECT_EQ(s.clubId, "");
    EXPECT_EQ(s.league, "EURO");
    EXPECT_EQ(s.runId, 4);
    EXPECT_TRUE(s.bioKnown);
    EXPECT_EQ(s.age, 27);
    EXPECT_EQ(s.nationality, "SWE");
    EXPECT_TRUE(s.injured);
    EXPECT_EQ(s.injuryName, "Bruise");
    EXPECT_EQ(s.starTier, 2);
    EXPECT_TRUE(s.hasRatings);
    EXPECT_EQ(s.skaterRatings.Speed, 91);
    // The facts carry no gender, so it is derived from the league, here EURO. With neither a
    // league nor a known club it would stay 0, as the women's club test shows.
    EXPECT_EQ(s.gender, 'M');
    // The facts hold no trade value or draft history, so without a franchise both blocks stay
    // unfilled.
    EXPECT_FALSE(s.valueKnown);
    EXPECT_TRUE(s.draftRankLine.empty());
}

TEST(CardSubject, KeyZeroResolvesTheClubButLooksNothingUp) {
    Franchise f = testworld::World();
    f.runId = 9;
    f.league = "WOMEN_TOP_LEAGUE";
    // A player really stored under key 0 is the bait: if the key were looked up, the bio, value
    // and ratings flags checked below would turn true.
    f.roster.mainSkaters.push_back(Aged(0, 25, 70));
    f.captaincyHistory.push_back({2029, "anaheim", TeamLeadership{}});
    CardFacts facts = FactsOf(0, "Nobody", "nowhere");
    const CardSubject s = Build(&f, facts);
    EXPECT_EQ(s.clubId, "nowhere");
    // FakeName answers an unknown id with the id itself, so the name equals the id here.
    EXPECT_EQ(s.clubName, "nowhere");
    EXPECT_EQ(s.league, "WOMEN_TOP_LEAGUE");  // neither the facts nor the look-up know it
    EXPECT_EQ(s.runId, 9);
    // The gender follows the franchise's league, since the club "nowhere" tells nothing.
    EXPECT_EQ(s.gender, 'W');
    EXPECT_FALSE(s.bioKnown);
    EXPECT_FALSE(s.valueKnown);
    EXPECT_FALSE(s.hasRatings);
    EXPECT_TRUE(s.captaincyLines.empty());
}

TEST(CardSubject, ATradedPlayerShowsHisNewClubUnlessTheCallerKeepsTheOld) {
    Franchise f = testworld::World();
    FranchisePlayer p = Aged(5, 26, 72);
    p.player.name = "Traded Man";
    p.player.hand = 'L';
    // The franchise holds key 5 in Chicago while the facts below still say Boston, as a list row
    // does that was made before the trade.
    f.clubRosters["chicago"].mainSkaters.push_back(p);
    // The last alternate slot is used, so the search for a letter has to go through the whole
    // array and not stop at the first entry.
    f.clubRosters["chicago"].leadership.alternates[2] = 5;

    const CardSubject moved = Build(&f, FactsOf(5, "Traded Man", "boston"));
    EXPECT_EQ(moved.clubId, "chicago");
    EXPECT_EQ(moved.clubName, "Chicago");
    EXPECT_EQ(moved.league, "TOP_LEAGUE");
    EXPECT_EQ(moved.captaincy, "ALTERNATE CAPTAIN");
    EXPECT_TRUE(moved.bioKnown);
    EXPECT_EQ(moved.age, 26);
    EXPECT_EQ(moved.shoots, 'L');
    EXPECT_EQ(moved.position, "C");

    CardFacts kept = FactsOf(5, "Traded Man", "boston");
    // keepClub holds on to both the id and the name of the facts, even though key 5 is still found
    // in Chicago. The league is not among these facts, so it is filled in.
    kept.keepClub = true;
    kept.clubName = "Boston of old";
    const CardSubject stays = Build(&f, kept);
    EXPECT_EQ(stays.clubId, "boston");
    EXPECT_EQ(stays.clubName, "Boston of old");
    EXPECT_EQ(stays.league, "TOP_LEAGUE");
}

TEST(CardSubject, AFreeAgentKeepsTheFactsClubAndHasNoLetter) {
    Franchise f = testworld::World();
    f.freeAgentPool.mainSkaters.push_back(Aged(8, 29, 65));
    // The letter is looked for at the club the player is in. He is in the pool, so the captain's
    // key in the user's roster must not reach the card.
    f.roster.leadership.captain = 8;  // a stale letter of the user's club
    const CardSubject s = Build(&f, FactsOf(8, "Skater 8", "boston"));
    EXPECT_EQ(s.clubId, "boston");
    EXPECT_EQ(s.clubName, "Boston");
    EXPECT_EQ(s.captaincy, "");
    EXPECT_TRUE(s.valueKnown);
    // At 29 the age curve takes nothing off, so the value equals the rating of 65.
    EXPECT_EQ(s.tradeValue, 65);
    EXPECT_FALSE(s.hasContract);
}

TEST(CardSubject, RetiredOnlyUnderExactlyTheSameName) {
    Franchise f = testworld::World();
    RetiredPlayer r;
    r.key = 31;
    r.name = "Jose Nunez";
    f.retiredPlayers.push_back(r);
    RetiredPlayer mine;
    mine.key = 32;
    mine.name = "Old Captain";
    // Retired players are kept in two places, the franchise's list and the user's own roster, and
    // both have to be searched.
    f.roster.retired.push_back(mine);
    EXPECT_TRUE(Build(&f, FactsOf(31, "Jose Nunez")).retired);
    // Key and name must both match, byte for byte: a change of case or an added accent fails
    // although the key is right, and in the last check the right name fails under another key.
    EXPECT_FALSE(Build(&f, FactsOf(31, "jose nunez")).retired);
    EXPECT_FALSE(Build(&f, FactsOf(31, "José Núñez")).retired);
    EXPECT_TRUE(Build(&f, FactsOf(32, "Old Captain")).retired);
    EXPECT_FALSE(Build(&f, FactsOf(33, "Jose Nunez")).retired);
}

TEST(CardSubject, AWomensClubGivesWAndAnUnknownClubKeepsTheFranchisesGender) {
    const std::string women = FirstClubOf("WOMEN_TOP_LEAGUE");
    // An empty id would turn the next line into a test of a subject without a club, so the test
    // stops here if the league has none.
    ASSERT_FALSE(women.empty());
    EXPECT_EQ(Build(nullptr, FactsOf(3, "Ann", women)).gender, 'W');
    // 0 stands for a gender that could not be found out: no franchise, no league in the facts and
    // a club nobody knows.
    EXPECT_EQ(Build(nullptr, FactsOf(3, "Ann", "nowhere")).gender, 0);

    Franchise f = testworld::World();
    f.league = "WOMEN_TOP_LEAGUE";
    EXPECT_EQ(Build(&f, FactsOf(3, "Ann", "nowhere")).gender, 'W');
    CardFacts men = FactsOf(3, "Ann", "nowhere");
    // The order of precedence shows here: the franchise alone gave W for the same unknown club,
    // and a league in the facts overrides it.
    men.league = "TOP_LEAGUE";
    EXPECT_EQ(Build(&f, men).gender, 'M');  // the facts' league has the last word
}

TEST(CardSubject, RatingsFromTheFranchiseWinOverTheFacts) {
    Franchise f = testworld::World();
    // The goalie is put on a farm roster of a club that is not the user's, so the search has to
    // cover more than the main lists of the own roster.
    f.clubRosters["boston"].farmGoalies.push_back(Goaltender(40, 83));
    CardFacts facts = FactsOf(40, "Goalie 40", "boston");
    facts.hasRatings = true;
    // 11 differs from the franchise's 83, so the value on the card tells which source was read.
    // Without a franchise the 11 comes through.
    facts.goalieRatings.Glove = 11;
    const CardSubject s = Build(&f, facts);
    EXPECT_TRUE(s.hasRatings);
    EXPECT_EQ(s.goalieRatings.Glove, 83);
    EXPECT_EQ(s.position, "G");
    EXPECT_EQ(s.archetypeCode, "GOL");
    EXPECT_EQ(Build(nullptr, facts).goalieRatings.Glove, 11);
}

TEST(CardFacts, TradeValuesFollowTheAgeCurve) {
    // Growth ends earlier for skaters than for goalies: at 22 with 70 a goalie is worth 73 and a
    // skater 70. Decline is steep: a rating of 80 loses 5 points at 30 but 48 at 33.
    const struct {
        const char* what;
        int age;
        int rating;
        bool goalie;
        int32_t value;
    } cases[] = {
        {"30 with 80", 30, 80, false, 75},         {"33 with 80", 33, 80, false, 32},
        {"20-year-old skater with 60", 20, 60, false, 75}, {"22-year-old goalie with 70", 22, 70, true, 73},
        {"18-year-old goalie with 88", 18, 88, true, 94},  {"23 has no growth", 23, 70, false, 70},
        {"22-year-old skater", 22, 70, false, 70},
    };
    for (const auto& c : cases) {
        Franchise f = testworld::World();
        if (c.goalie) {
            f.roster.mainGoalies.push_back(AgedGoalie(2, c.age, c.rating));
        } else {
            f.roster.mainSkaters.push_back(Aged(2, c.age, c.rating));
        }
        CardSubject s;
        s.key = 2;
        FillCardValue(s, f, 2);
        EXPECT_TRUE(s.valueKnown) << c.what;
        EXPECT_EQ(s.tradeValue, c.value) << c.what;
        // The card must agree with the trade code, so its value is compared with PlayerValue given
        // neutral arguments: default position value and default needs.
        EXPECT_EQ(s.tradeValue, PlayerValue(f, 2, PositionValue{}, TeamNeeds{}, nullptr, 0)) << c.what;
    }
}

TEST(CardFacts, AContractAtTheMarketRateHasNoDragAndReadingItChangesNothing) {
    Franchise f = testworld::World();
    // Overall 60 in the top league: the market is 700 at a salary scale of 150.
    FranchisePlayer p = Skater(4, LineupRole::Center, 60, 1050);
    p.player.age = 26;
    p.contract.lastSeason = 2031;
    f.roster.mainSkaters.push_back(p);
    // He has the same overall and age as the first player, so a difference in net value between
    // the two can come from the salary alone.
    FranchisePlayer dear = Skater(6, LineupRole::Center, 60, 9000);
    dear.player.age = 26;
    dear.contract.years = 5;
    f.roster.mainSkaters.push_back(dear);
    // The whole franchise is copied before the first read, so the comparison further down notices
    // a change in any part that equality covers.
    const Franchise before = f;

    CardSubject atMarket;
    FillCardValue(atMarket, f, 4);
    // The market of 700 at a scale of 150 is 700 x 150 / 100 = 1050, exactly the salary, so
    // nothing is overpaid.
    EXPECT_EQ(atMarket.contractDrag, 0);
    EXPECT_TRUE(atMarket.hasContract);
    EXPECT_EQ(atMarket.salary, 1050);
    EXPECT_EQ(atMarket.contractYears, 2);
    EXPECT_EQ(atMarket.contractThrough, 2031);
    EXPECT_EQ(atMarket.netAssetValue, 60);

    CardSubject overpaid;
    FillCardValue(overpaid, f, 6);
    // Whole-number division at each step makes the order matter: 7950 x 150 / 95000 is 12, and 12
    // x 150 / 100 is 18. Dividing once at the end would keep the fraction. The net value is then
    // 60 - 18 = 42.
    EXPECT_EQ(overpaid.contractDrag, (9000 - 1050) * 150 / 95000 * 150 / 100);
    EXPECT_EQ(overpaid.netAssetValue, overpaid.tradeValue - overpaid.contractDrag);
    // The finances are read, never seeded into the save.
    EXPECT_TRUE(f.leagueFinances.empty());
    EXPECT_TRUE(f == before);

    LeagueFinances noCap = DefaultLeagueFinances("TOP_LEAGUE");
    // A ceiling of 0 means that the league has no cap, and then even the salary of 9000 weighs
    // nothing. This entry also shows that stored finances are used when there are some.
    noCap.capCeiling = 0;
    f.leagueFinances["TOP_LEAGUE"] = noCap;
    CardSubject uncapped;
    FillCardValue(uncapped, f, 6);
    EXPECT_EQ(uncapped.contractDrag, 0);
}

TEST(CardFacts, TheLastDraftPickOfTheKeyIsShown) {
    Franchise f = testworld::World();
    const std::string junior = FirstClubOf("JUNIOR_TIER_1");
    f.draftPicks.push_back({2027, 3, 70, "boston", 50, "Al Bo", "C", "JUNIOR_TIER_1", junior});
    // Both picks carry key 50, and the one added last wins. A pick stores its season, and the
    // draft falls in the year after the season's number: 2029 shows as 2030.
    f.draftPicks.push_back({2029, 1, 5, "anaheim", 50, "Al Bo", "C", "JUNIOR_TIER_1", junior});
    const std::vector<TeamInfo> clubs = {{"anaheim", "Anaheim", "ANA", "TOP_LEAGUE", "", ""},
                                         {junior, "Junior Club", "JUN", "JUNIOR_TIER_1", "", ""}};
    CardSubject s;
    // Filling the draft block must also clear what an earlier fill left behind, so the line starts
    // with text that has to disappear.
    s.draftRankLine = "stale";
    FillCardDraft(s, f, 50, clubs);
    EXPECT_EQ(s.draftOverall, 5);
    EXPECT_EQ(s.draftRound, 1);
    EXPECT_EQ(s.draftYear, 2030);
    // The text is the league id with its underscores turned into spaces. It follows the
    // franchise's league, as the women's league below shows with the same picks.
    EXPECT_EQ(s.draftLeagueName, "TOP LEAGUE");
    EXPECT_EQ(s.draftedByName, "Anaheim");
    EXPECT_EQ(s.draftedFromName, "Junior Club");
    EXPECT_EQ(s.draftedFromLeague, "JUNIOR_TIER_1");
    EXPECT_EQ(s.draftRankLine, "");

    f.league = "WOMEN_TOP_LEAGUE";
    CardSubject w;
    FillCardDraft(w, f, 50, clubs);
    EXPECT_EQ(w.draftLeagueName, "WOMEN TOP LEAGUE");
}

// A draft league's class of `size` alike prospects on one amateur club:
// ranked by key, so prospect k is ranked k.
Franchise ClassOf(const std::string& league, const std::string& amateur, int size, int age) {
    Franchise f = testworld::World();
    f.league = league;
    // Keys start at 1 because key 0 counts as nobody. Age and rating are equal for all, so the key
    // alone decides the order.
    for (int k = 1; k <= size; ++k) f.clubRosters[amateur].mainSkaters.push_back(Aged(static_cast<uint64_t>(k), age, 50));
    return f;
}

TEST(CardFacts, AProspectIsProjectedWithinRoundsTimesClubs) {
    const struct {
        const char* league;
        const char* amateurLeague;
        int rounds;
        int age;
    } cases[] = {{"TOP_LEAGUE", "JUNIOR_TIER_1", 7, 19}, {"WOMEN_TOP_LEAGUE", "WOMEN_COLLEGE_TIER_1", 6, 20}};
    for (const auto& c : cases) {
        // The bound is the number of picks in the draft. With 10 clubs and 7 rounds it would be
        // 70: prospect 70 is projected, while prospect 71 is ranked 71 but not projected.
        const int32_t bound = c.rounds * ClubsIn(c.league);
        ASSERT_GT(bound, 0) << c.league;
        // Two prospects more than there are picks put one exactly on the bound and one just past
        // it.
        const Franchise f = ClassOf(c.league, FirstClubOf(c.amateurLeague), bound + 2, c.age);
        const DraftStanding last = DraftStandingForPlayer(f, static_cast<uint64_t>(bound));
        EXPECT_EQ(last.rank, bound) << c.league;
        EXPECT_TRUE(last.projected) << c.league;
        EXPECT_EQ(last.draftYear, 2031) << c.league;
        EXPECT_EQ(last.classSize, bound + 2) << c.league;
        const DraftStanding past = DraftStandingForPlayer(f, static_cast<uint64_t>(bound + 1));
        EXPECT_EQ(past.rank, bound + 1) << c.league;
        EXPECT_FALSE(past.projected) << c.league;

        CardSubject in;
        in.name = "Skater " + std::to_string(bound);
        FillCardDraft(in, f, static_cast<uint64_t>(bound), DefaultTeams());
        EXPECT_EQ(in.draftClassRank, bound) << c.league;
        EXPECT_EQ(in.draftClassYear, 2031) << c.league;
        CardSubject out;
        FillCardDraft(out, f, static_cast<uint64_t>(bound + 1), DefaultTeams());
        // The card shows a rank for projected prospects alone, so 0 appears here although the
        // standing itself knows the rank.
        EXPECT_EQ(out.draftClassRank, 0) << c.league;
    }
}

TEST(CardFacts, OnceThisYearsDraftIsHeldNoOneHasAClassRank) {
    Franchise f = ClassOf("TOP_LEAGUE", FirstClubOf("JUNIOR_TIER_1"), 5, 19);
    EXPECT_TRUE(DraftStandingForPlayer(f, 2).projected);
    // This is a rank stored from an earlier season. It outlives the projection and is shown as a
    // line of text, again with the season plus one: 2028 gives the 2029 class.
    f.draftRanks.push_back({2028, 12, 2, "Skater 2"});
    // One pick of the current season is enough to mark the draft as held, so the projection ends
    // for key 2 although key 1 was picked.
    f.draftPicks.push_back({2030, 1, 1, "anaheim", 1, "Skater 1", "C", "", ""});  // another player, this season
    CardSubject s;
    s.name = "Skater 2";
    FillCardDraft(s, f, 2, DefaultTeams());
    EXPECT_EQ(s.draftClassRank, 0);
    EXPECT_EQ(DraftStandingForPlayer(f, 2), DraftStanding{});
    EXPECT_EQ(s.draftRankLine, "Ranked 12th in the 2029 draft class");

    Franchise rights = ClassOf("TOP_LEAGUE", FirstClubOf("JUNIOR_TIER_1"), 5, 19);
    // Draft rights from the current season mark the draft as held too, even with no pick recorded.
    rights.draftRights.push_back({1, "anaheim", 2030, 0, 1});
    EXPECT_FALSE(DraftStandingForPlayer(rights, 2).projected);
    EXPECT_EQ(DraftStandingForPlayer(rights, 0), DraftStanding{});
}

TEST(CardFacts, TwoClubsLinesCombineAndAGoalieLineComesFirst) {
    SeasonStatTable table;
    SeasonSkaterLine a;
    a.key = 7;
    a.name = "Mover";
    a.club = "boston";
    a.gamesPlayed = 30;
    a.goals = 10;
    a.plusMinus = -3;
    // The second line is a copy, so key, name and plus-minus carry over. That is why the combined
    // plus-minus is -3 + -3 = -6.
    SeasonSkaterLine b = a;
    b.club = "chicago";
    b.gamesPlayed = 20;
    b.goals = 4;
    b.assists = 6;
    table.skaters = {a, b};
    CardSubject s;
    s.key = 7;
    FillCardSeasonLine(s, table);
    EXPECT_TRUE(s.hasSeasonLine);
    EXPECT_EQ(s.seasonGames, 50);
    EXPECT_EQ(s.seasonGoals, 14);
    EXPECT_EQ(s.seasonAssists, 6);
    EXPECT_EQ(s.seasonPlusMinus, -6);

    SeasonGoalieLine g;
    g.key = 7;
    g.name = "Mover";
    g.gamesPlayed = 3;
    g.wins = 2;
    g.saves = 90;
    g.shotsAgainst = 100;
    g.goalsAgainst = 10;
    g.minutesPlayed = 180.0f;
    // The skater lines stay in the table, so the goalie's 3 games instead of 50 show that his line
    // is taken first, and the goals of 0 that the two kinds are not mixed.
    table.goalies = {g};
    CardSubject both;
    both.key = 7;
    FillCardSeasonLine(both, table);
    EXPECT_EQ(both.seasonGames, 3);
    EXPECT_EQ(both.seasonWins, 2);
    EXPECT_FLOAT_EQ(both.seasonSavePct, 90.0f);
    // The average is per 60 minutes: 10 goals x 60 / 180 minutes = 3.33, the same as 200 / 60. The
    // save percentage above runs from 0 to 100, so 90 of 100 gives 90.
    EXPECT_FLOAT_EQ(both.seasonGoalsAgainstAvg, 200.0f / 60.0f * 1.0f);
    EXPECT_EQ(both.seasonGoals, 0);

    // With no shots and no minutes both rates have a divisor of 0 and must come out as 0, not as
    // NaN.
    g.shotsAgainst = 0;
    g.minutesPlayed = 0.0f;
    table.goalies = {g};
    CardSubject idle;
    idle.key = 7;
    FillCardSeasonLine(idle, table);
    EXPECT_EQ(idle.seasonSavePct, 0.0f);
    EXPECT_EQ(idle.seasonGoalsAgainstAvg, 0.0f);

    // The first table that knows him wins; key 0 is never looked up.
    SeasonStatTable other;
    other.skaters = {a};
    other.skaters[0].gamesPlayed = 99;
    // The subject already has a season line, so a second table neither replaces the 50 games with
    // 99 nor adds to them.
    FillCardSeasonLine(s, other);
    EXPECT_EQ(s.seasonGames, 50);
    CardSubject nobody;
    other.skaters[0].key = 0;
    FillCardSeasonLine(nobody, other);
    EXPECT_FALSE(nobody.hasSeasonLine);
}

TEST(CardFacts, TheFranchiseBlocksCompleteASubjectAScreenFilled) {
    Franchise f = testworld::World();
    f.league = "TOP_LEAGUE";
    FranchisePlayer p = Aged(21, 30, 80);
    p.contract.salary = 2000;
    p.contract.years = 3;
    f.roster.mainSkaters.push_back(p);
    f.roster.leadership.captain = 21;
    // The captain is set first, because this entry is built from the leadership as it stands here.
    f.captaincyHistory.push_back({2029, "anaheim", f.roster.leadership});
    SeasonStatTable farm;
    SeasonSkaterLine line;
    line.key = 21;
    line.gamesPlayed = 4;
    farm.skaters = {line};
    // The season line lies under a farm league while the player is on the main roster, so the
    // world's tables have to be searched beyond the franchise's own league.
    f.worldStats["FARM_LEAGUE_TIER_1"] = farm;

    CardSubject s;
    s.key = 21;
    s.name = "Skater 21";
    s.clubId = "anaheim";
    FillCardFranchiseBlocks(s, f, 21, nullptr, nullptr);
    EXPECT_EQ(s.gender, 'M');
    EXPECT_TRUE(s.valueKnown);
    EXPECT_EQ(s.tradeValue, 75);
    EXPECT_TRUE(s.hasContract);
    EXPECT_TRUE(s.hasRatings);
    EXPECT_EQ(s.seasonGames, 4);
    EXPECT_EQ(s.captaincy, "CAPTAIN");
    // The size is asserted because the next line reads element 0, which would be out of bounds in
    // an empty list.
    ASSERT_EQ(s.captaincyLines.size(), 1u);
    // A result of 0 from rfind with start 0 means the line begins with this text. What follows it
    // is left open.
    EXPECT_EQ(s.captaincyLines[0].rfind("CAPTAIN, ", 0), 0u);
}

}  // namespace
