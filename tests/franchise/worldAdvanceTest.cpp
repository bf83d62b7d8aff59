// The other leagues of a small world advanced to a date: dates, brackets,
// stat lines, injuries of the world's own games, loans and repeat calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "franchise/rosterLookups.h"
#include "franchise/season/seasonStart.h"
#include "franchise/season/worldAdvance.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"
#include "franchise/season/seasonDay.h"
#include "upkeepWorld.h"

namespace {

// Moves the world leagues of a franchise forward to a calendar date and checks what that leaves
// behind. Most tests build a fresh three-league world with SmallWorld and advance it in one of two
// ways: AdvanceWorldPure decides the games itself from the seed in Options, while
// AdvanceWorldToDate takes each result from a step callback written in the test. The outcome is
// read back from the franchise: worldSeasons for tables and brackets, worldStats for player lines,
// injuryEvents and loans for the side effects. Two tests share one played-out men's world, which
// is built once and must not be changed.
constexpr uint32_t kSeed = 0x5EA5011u;
// Lies after every game day, so a call with this date finishes all regular seasons and their
// brackets.
constexpr CalendarDate kEndOfTime{12, 31, 9999};

// Takes the clubs in table order and returns fewer than count when the league is smaller, so a
// caller that needs an exact number has to check the size.
std::vector<std::string> ClubsOf(const std::string& league, size_t count) {
    std::vector<std::string> ids;
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == league && ids.size() < count) ids.push_back(t.TeamID);
    return ids;
}

// Three leagues of the men's world, each club with a generated roster and
// six games: a professional and a college league of eight clubs (brackets
// of four) and a European league of three.
Franchise SmallWorld() {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "anaheim";
    f.startYear = 2030;
    for (const auto& [league, count] :
         std::vector<std::pair<std::string, size_t>>{{"FARM_LEAGUE_TIER_3", 8}, {"COLLEGE_TIER_1", 8}, {"EURO", 3}}) {
        const std::vector<std::string> clubs = ClubsOf(league, count);
        // A fatal ASSERT can only stand in a function returning void, so a league that is too
        // small is reported here and the build goes on.
        EXPECT_EQ(clubs.size(), count) << league;
        for (const std::string& id : clubs)
            f.clubRosters[id] = FromGameRoster(GenerateRoster(id, TeamTemplate(id), 1, nullptr));
        // The club count is mixed into the seed, so the two leagues of eight share one seed (kSeed
        // ^ 8) and the European league has another (kSeed ^ 3).
        f.worldSeasons[league] = StartSeason(league, "", clubs, 6, kSeed ^ static_cast<uint32_t>(count), 2030, 0);
    }
    return f;
}

// With the default rate of 0 no injuries are logged. The last completed day of 40 is the user's
// day, and it is what injury events must carry.
WorldAdvanceOptions Options(int32_t injuryRate = 0) {
    WorldAdvanceOptions o;
    o.seed = kSeed;
    o.injuryRate = injuryRate;
    o.lastCompletedDay = 40;
    return o;
}

TEST(WorldAdvance, NothingBeforeALeaguesFirstGameDay) {
    Franchise f = SmallWorld();
    // The date falls before the first game of all three leagues, so the cursor nextGame stays at 0
    // and no stat entry may appear.
    EXPECT_EQ(AdvanceWorldPure(f, CalendarDate{9, 30, 2030}, Options()), 0);
    for (const auto& [league, season] : f.worldSeasons) EXPECT_EQ(season.nextGame, 0) << league;
    EXPECT_TRUE(f.worldStats.empty());
}

TEST(WorldAdvance, PlaysExactlyTheGamesDatedOnOrBeforeTheDate) {
    Franchise f = SmallWorld();
    const CalendarDate date{11, 15, 2030};
    int expected = 0;
    for (const auto& [league, season] : f.worldSeasons) {
        const SeasonCalendar calendar = SeasonCalendarFor(season);
        // A game counts unless the date lies before its day: with 15 November as the date, a game
        // on the 15th adds 1 and one on the 16th adds 0. Day numbers become dates through each
        // league's own calendar.
        for (const ScheduledGame& g : season.schedule) expected += CalendarDateBefore(date, DateForDay(g.day, calendar)) ? 0 : 1;
    }
    // Without this an empty expectation would let the test pass with no game played.
    ASSERT_GT(expected, 0);
    EXPECT_EQ(AdvanceWorldPure(f, date, Options()), expected);
    for (const auto& [league, season] : f.worldSeasons) {
        // The date falls inside all three seasons, so no schedule is finished, and a bracket must
        // not be drawn before its schedule is.
        EXPECT_LT(season.nextGame, static_cast<int32_t>(season.schedule.size())) << league;
        EXPECT_TRUE(season.playoffs.rounds.empty()) << league;
    }
}

TEST(WorldAdvance, BracketsByLeagueSizeAndKind) {
    Franchise f = SmallWorld();
    int64_t counted = 0;
    WorldAdvanceOptions o = Options();
    // The counter takes in regular-season games alone, while the return value also includes
    // playoff games; the checks below hold the two apart.
    o.gamesDecided = &counted;
    const int decided = AdvanceWorldPure(f, kEndOfTime, o);

    int regular = 0;
    for (const auto& [league, season] : f.worldSeasons) {
        EXPECT_EQ(season.nextGame, static_cast<int32_t>(season.schedule.size())) << league;
        regular += season.nextGame;
    }
    EXPECT_EQ(counted, regular);

    const Season& euro = f.worldSeasons.at("EURO");
    EXPECT_TRUE(euro.playoffs.rounds.empty()) << "three clubs play no playoffs";

    const Season& college = f.worldSeasons.at("COLLEGE_TIER_1");
    ASSERT_FALSE(college.playoffs.champion().empty());
    // Four clubs in single games make two semi-finals and a final.
    EXPECT_EQ(college.playoffs.gameLog.size(), 3u) << "a bracket of four clubs in single games";

    const Season& farm = f.worldSeasons.at("FARM_LEAGUE_TIER_3");
    ASSERT_FALSE(farm.playoffs.champion().empty());
    // A series ends at the fourth win, so the winner stands at exactly 4 however many games the
    // loser took.
    for (const auto& round : farm.playoffs.rounds)
        for (const PlayoffSeries& s : round) EXPECT_EQ(std::max(s.higherWins, s.lowerWins), 4);
    EXPECT_EQ(decided, regular + static_cast<int>(college.playoffs.gameLog.size() + farm.playoffs.gameLog.size()));
}

TEST(WorldAdvance, BestOfSevenHomePattern) {
    Franchise f = SmallWorld();
    // With one league left, each playoff game the step sees belongs to the farm league, which the
    // lookup in the step and the total of 21 rely on.
    f.worldSeasons.erase("COLLEGE_TIER_1");
    f.worldSeasons.erase("EURO");
    // The higher seed wins the even games of a series and loses the odd
    // ones, so every series goes seven.
    std::vector<std::pair<int32_t, bool>> placeAndHigherHome;
    // The step runs before its game is recorded, so through the captured franchise it sees the
    // bracket as it stood. That is why place->played must equal the wins already shared out. A
    // null place means a regular-season game.
    const WorldGameStep step = [&](const ScheduledGame& game, const PlayoffGamePlace* place, const std::string&) {
        GameResult r{game.home, game.away, 2, 1, false, 3};
        if (place == nullptr) return r;
        const Playoffs& p = f.worldSeasons.at("FARM_LEAGUE_TIER_3").playoffs;
        const PlayoffSeries& s = p.rounds[static_cast<size_t>(place->round)][static_cast<size_t>(place->series)];
        const bool higherHome = game.home == s.higherSeed;
        EXPECT_EQ(place->played, s.higherWins + s.lowerWins);
        // Playoff games have no day in the schedule and carry -1 instead.
        EXPECT_EQ(game.day, -1);
        placeAndHigherHome.emplace_back(place->played, higherHome);
        // The home side wins 2-1 unless the goals are swapped. At played 0 the higher seed is at
        // home and should win, so the score stays; at played 2 it should win away, so the score
        // turns into 1-2. Wins at 0, 2, 4 and 6 against losses at 1, 3 and 5 bring the fourth win
        // in game seven.
        const bool higherWins = place->played % 2 == 0;
        if (higherWins != higherHome) std::swap(r.homeGoals, r.awayGoals);
        return r;
    };
    AdvanceWorldToDate(f, kEndOfTime, step);
    ASSERT_EQ(placeAndHigherHome.size(), 21u);  // three series of seven games
    // Counting from 0, the higher seed is at home in games 0, 1, 4 and 6: two at home, two away,
    // then one each in turn.
    for (const auto& [played, higherHome] : placeAndHigherHome)
        EXPECT_EQ(higherHome, played == 0 || played == 1 || played == 4 || played == 6) << "game " << played + 1;
}

TEST(WorldAdvance, ATiedPlayoffGameStopsOnlyThatLeague) {
    Franchise f = SmallWorld();
    int farmPlayoffGames = 0;
    const WorldGameStep step = [&](const ScheduledGame& game, const PlayoffGamePlace* place, const std::string& league) {
        GameResult r{game.home, game.away, 3, 1, false, 3};
        // Lifts the away side from 1 to 3 goals, which makes a 3-3 tie that cannot decide a
        // playoff game. Everywhere else the home side wins 3-1.
        if (place != nullptr && league == "FARM_LEAGUE_TIER_3") {
            ++farmPlayoffGames;
            r.awayGoals = 3;
        }
        return r;
    };
    size_t scheduled = 0;
    for (const auto& [league, season] : f.worldSeasons) scheduled += season.schedule.size();
    // Counts all regular games plus the three college playoff games; the tied game was played by
    // the step but is not counted as decided.
    EXPECT_EQ(AdvanceWorldToDate(f, kEndOfTime, step), static_cast<int>(scheduled) + 3) << "college bracket of 3";
    // One call means the league stops at its first undecided game and does not go on to the other
    // semi-final.
    EXPECT_EQ(farmPlayoffGames, 1);
    const Playoffs& farm = f.worldSeasons.at("FARM_LEAGUE_TIER_3").playoffs;
    // The bracket has been drawn and stays in place, but the tied game must not enter its log.
    EXPECT_FALSE(farm.rounds.empty());
    EXPECT_TRUE(farm.gameLog.empty());
    EXPECT_FALSE(f.worldSeasons.at("COLLEGE_TIER_1").playoffs.champion().empty());
    // The next call tries the tied game again, once.
    AdvanceWorldToDate(f, kEndOfTime, step);
    EXPECT_EQ(farmPlayoffGames, 2);
}

TEST(WorldAdvance, ARefusedResultStopsThatLeaguesRegularSeason) {
    Franchise f = SmallWorld();
    const WorldGameStep step = [&](const ScheduledGame& game, const PlayoffGamePlace*, const std::string& league) {
        // A result naming clubs other than the two scheduled is not accepted, so the cursor stays
        // on the first game and EURO never gets past it.
        if (league == "EURO") return GameResult{"nobody", "else", 1, 0, false, 3};
        return GameResult{game.home, game.away, 1, 0, false, 3};
    };
    AdvanceWorldToDate(f, kEndOfTime, step);
    EXPECT_EQ(f.worldSeasons.at("EURO").nextGame, 0);
    // The refusal must not hold up the other leagues, which play on to a champion.
    EXPECT_FALSE(f.worldSeasons.at("FARM_LEAGUE_TIER_3").playoffs.champion().empty());
}

TEST(WorldAdvance, SecondCallDecidesNothingAndRepeatsExactly) {
    Franchise a = SmallWorld();
    Franchise b = SmallWorld();
    // Injuries are switched on so that the comparison of the two worlds covers them as well as
    // scores and lines.
    const int first = AdvanceWorldPure(a, kEndOfTime, Options(200));
    EXPECT_GT(first, 0);
    EXPECT_EQ(AdvanceWorldPure(b, kEndOfTime, Options(200)), first);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.injuryEvents.size(), b.injuryEvents.size());
    const Franchise before = a;
    // With every league finished, a further call has to leave the whole franchise equal to the
    // copy, with no second round of injuries or stat lines.
    EXPECT_EQ(AdvanceWorldPure(a, kEndOfTime, Options(200)), 0);
    EXPECT_EQ(a, before);
}

TEST(WorldAdvance, RegularSeasonLinesAddUpToTheTable) {
    Franchise f = SmallWorld();
    AdvanceWorldPure(f, kEndOfTime, Options());
    for (const std::string league : {"FARM_LEAGUE_TIER_3", "COLLEGE_TIER_1", "EURO"}) {
        ASSERT_TRUE(f.worldStats.count(league)) << league;
        // Sums the skaters' goals by club. A club without lines reads as 0 here, so a missing club
        // shows up as a mismatch with its table row. The brackets have been played by now too, so
        // playoff goals entering one side alone would also be noticed.
        std::map<std::string, int32_t> goals;
        for (const SeasonSkaterLine& line : f.worldStats.at(league).skaters) goals[line.club] += line.goals;
        for (const StandingsRow& row : f.worldSeasons.at(league).standings.rows)
            EXPECT_EQ(goals[row.club], row.goalsFor) << league << " " << row.club;
    }
}

TEST(WorldAdvance, SeriesAtOneRinkDoNotRepeatOneResult) {
    // Every game of a series at the same rink once had the same seed.
    const ScheduledGame game{-1, "a", "b"};
    std::set<uint32_t> seeds;
    for (int32_t round = 0; round < 4; ++round)
        for (int32_t series = 0; series < 8; ++series)
            for (int32_t played = 0; played < 7; ++played) {
                // Round, series and game number are the only things that vary here, since the
                // clubs and the day of -1 stay fixed. All 4 * 8 * 7 = 224 places must therefore
                // give different seeds.
                const PlayoffGamePlace place{round, series, played};
                seeds.insert(WorldGameSeed(kSeed, game, &place));
            }
    EXPECT_EQ(seeds.size(), 4u * 8u * 7u);
    // A regular-season game, which has no place, must not share a seed with any of these playoff
    // games either.
    EXPECT_EQ(seeds.count(WorldGameSeed(kSeed, game, nullptr)), 0u);
}

TEST(WorldAdvance, WorldGamesInjureTheirOwnClubsOnTheUsersDay) {
    Franchise hurt = SmallWorld();
    AdvanceWorldPure(hurt, CalendarDate{10, 20, 2030}, Options(3000));
    ASSERT_FALSE(hurt.injuryEvents.empty());
    for (const InjuryEvent& e : hurt.injuryEvents) {
        // The event carries the user's last completed day from Options, not the day of the world
        // league's own schedule.
        EXPECT_EQ(e.day, 40);
        EXPECT_EQ(hurt.worldSeasons.count(LeagueForTeam(e.club)), 1u) << e.club;
    }

    Franchise none = SmallWorld();
    AdvanceWorldPure(none, CalendarDate{10, 20, 2030}, Options(0));
    // Seasons must match with injuries on and off, so the injury roll may not use up random
    // numbers that the score depends on.
    EXPECT_TRUE(none.injuryEvents.empty());
    // The score and lines of a game never depend on the injury roll.
    EXPECT_EQ(none.worldSeasons, hurt.worldSeasons);
}

// The farm league plays a bracket and its loan must be gone afterwards. The three European clubs
// have no playoffs, so nothing ends the loan there and it has to stay.
TEST(WorldAdvance, LoansEndWithTheBorrowersPlayoffs) {
    for (const std::string league : {"FARM_LEAGUE_TIER_3", "EURO"}) {
        Franchise f = SmallWorld();
        const std::string borrower = f.worldSeasons.at(league).schedule.front().home;
        // Creates an empty roster for the lending club, so that the player has somewhere to return
        // to.
        f.clubRosters["boston"];
        FranchiseRoster& to = f.clubRosters.at(borrower);
        FranchisePlayer lent = to.mainSkaters.back();
        // The copied skater needs a key of his own, or the loan would point at two players of the
        // borrower.
        lent.player.key = 0xB0570Eu;
        lent.player.name = "Lent Skater";
        to.mainSkaters.push_back(lent);
        f.loans.push_back(Loan{lent.player.key, "boston", borrower, 2030, 3});

        AdvanceWorldPure(f, kEndOfTime, Options());
        EXPECT_EQ(f.loans.empty(), league != "EURO") << league;
    }
}

TEST(WorldAdvance, InjuriesNameTheirClubAsItStoodBeforeTheLoansEnd) {
    // Every dressed skater of the league's first club has a double on loan,
    // scratched at the league's last club, from the user's club (walked
    // first): when the loans end in the same call, the first holder changes.
    Franchise f = SmallWorld();
    const std::string league = "FARM_LEAGUE_TIER_3";
    std::vector<std::string> clubs = ClubsOf(league, 8);
    // Sorting by id makes front and back the first and last of the eight in the roster walk, which
    // the test depends on.
    std::sort(clubs.begin(), clubs.end());
    const std::string& hurtAt = clubs.front();
    const std::string& borrower = clubs.back();
    const std::string owner = f.playerTeam;
    std::set<uint64_t> doubled;
    for (const FranchisePlayer& p : f.clubRosters.at(hurtAt).mainSkaters) {
        f.clubRosters.at(borrower).scratchedSkaters.push_back(p);
        // The loan bears the same key as the skater at the first club. Once it ends, that key also
        // stands at the user's club, so a club looked up by key after the return would be the
        // wrong one.
        f.loans.push_back(Loan{p.player.key, owner, borrower, 2030, 3});
        doubled.insert(p.player.key);
    }

    AdvanceWorldPure(f, kEndOfTime, Options(3000));
    EXPECT_TRUE(f.loans.empty());
    int logged = 0;
    for (const InjuryEvent& e : f.injuryEvents) {
        // Skaters without a double can be found at one club only and prove nothing about the order
        // of steps.
        if (doubled.count(e.playerKey) == 0) continue;
        ++logged;
        EXPECT_EQ(e.club, hurtAt);
    }
    // Guards against a pass in which no doubled skater was hurt at all.
    EXPECT_GT(logged, 0);
}

TEST(WorldAdvance, AClubWithoutARosterStillPlaysItsGames) {
    Franchise f = SmallWorld();
    const std::string gone = f.worldSeasons.at("EURO").schedule.front().home;
    // The club stays in the schedule and the table; only its players are gone.
    f.clubRosters.erase(gone);
    AdvanceWorldPure(f, kEndOfTime, Options(3000));
    const Season& euro = f.worldSeasons.at("EURO");
    EXPECT_EQ(euro.nextGame, static_cast<int32_t>(euro.schedule.size()));
    for (const InjuryEvent& e : f.injuryEvents) EXPECT_NE(e.club, gone);
    for (const SeasonSkaterLine& line : f.worldStats.at("EURO").skaters) EXPECT_NE(line.club, gone);
    // Looking for the roster must not create an empty one, as operator[] on the map would.
    EXPECT_EQ(f.clubRosters.count(gone), 0u);
}

TEST(WorldAdvance, GameRostersFromTheFranchiseTheProviderOrNothing) {
    Franchise f = SmallWorld();
    const std::string club = f.worldSeasons.at("EURO").schedule.front().home;
    const Roster home = WorldGameRosterFor(f, club, true, nullptr);
    const Roster away = WorldGameRosterFor(f, club, false, nullptr);
    EXPECT_EQ(home.teamId, club);
    // Player ids start at 1 for the home side and at 1000 for the away side, so the two rosters of
    // a game do not share ids.
    EXPECT_EQ(home.lines[0][0].id, 1);
    EXPECT_EQ(away.lines[0][0].id, 1000);

    int asked = 0;
    const WorldRosterProvider provider = [&](const std::string& id, bool isHome) {
        ++asked;
        Roster r;
        r.teamId = id + (isHome ? "-home" : "-away");
        return r;
    };
    EXPECT_EQ(WorldGameRosterFor(f, club, true, provider).teamId, club);
    EXPECT_EQ(WorldGameRosterFor(f, "elsewhere", false, provider).teamId, "elsewhere-away");
    // The franchise's own roster comes first: of the two calls above, only the one for the unknown
    // club reached the provider.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(WorldGameRosterFor(f, "elsewhere", true, nullptr), Roster{});
}

// The men's world's other leagues played out in one call.
const Franchise& MensWorldAtTheEndOfTime(int& decided) {
    // Filled by the initializer of world, which runs once, on the first call. Later calls copy the
    // stored count into decided, so each test gets the full number whichever runs first.
    static int games = 0;
    static const Franchise world = [] {
        Franchise f = upkeep::MensWorld();
        f.season.league = f.league;
        f.season.seed = kSeed;
        EnsureWorldSeasons(f, DefaultTeams());
        WorldAdvanceOptions o = Options(35);
        games = AdvanceWorldPure(f, kEndOfTime, o);
        return f;
    }();
    decided = games;
    return world;
}

TEST(WorldAdvance, MensWorldPlaysOutEveryLeague) {
    int decided = 0;
    const Franchise& f = MensWorldAtTheEndOfTime(decided);
    ASSERT_GE(f.worldSeasons.size(), 8u);
    int playoffGames = 0;
    for (const auto& [league, season] : f.worldSeasons) {
        EXPECT_FALSE(season.schedule.empty()) << league;
        EXPECT_EQ(season.nextGame, static_cast<int32_t>(season.schedule.size())) << league;
        // Four clubs are the least that make a bracket; a smaller league ends with its regular
        // season.
        if (season.standings.rows.size() >= 4) {
            EXPECT_FALSE(season.playoffs.champion().empty()) << league;
        } else {
            EXPECT_TRUE(season.playoffs.rounds.empty()) << league;
        }
        // Takes each league's games off the total. Ending at exactly 0 shows that no game was
        // counted twice or left out.
        decided -= season.nextGame + static_cast<int>(season.playoffs.gameLog.size());
        playoffGames += static_cast<int>(season.playoffs.gameLog.size());
    }
    EXPECT_EQ(decided, 0);
    EXPECT_GT(playoffGames, 0);

    // The shared world is const and used by another test, so the repeat call works on a copy.
    Franchise again = f;
    EXPECT_EQ(AdvanceWorldPure(again, kEndOfTime, Options(35)), 0);
}

TEST(WorldAdvance, MensWorldSeriesVaryAndCollegeSeriesAreSingleGames) {
    int decided = 0;
    const Franchise& f = MensWorldAtTheEndOfTime(decided);
    // Number of series by length in games. Reading a length that never occurred gives 0.
    std::map<int32_t, int> lengths;
    int collegeBrackets = 0;
    for (const auto& [league, season] : f.worldSeasons) {
        // True when the code begins with COLLEGE, since rfind with position 0 can match nowhere
        // else.
        const bool college = league.rfind("COLLEGE", 0) == 0;
        collegeBrackets += college && !season.playoffs.rounds.empty() ? 1 : 0;
        for (const auto& round : season.playoffs.rounds)
            for (const PlayoffSeries& s : round) {
                if (college) {
                    EXPECT_EQ(s.higherWins + s.lowerWins, 1) << league;
                } else {
                    ++lengths[s.higherWins + s.lowerWins];
                }
            }
    }
    EXPECT_GT(collegeBrackets, 0);
    EXPECT_GT(lengths[5] + lengths[6], 0) << "only sweeps and seven-game series";
    EXPECT_GT(lengths[4] + lengths[7], 0);
}

TEST(WorldAdvance, KeptRostersPlayTheSameWorldAsRostersBuiltEveryGame) {
    Franchise built = SmallWorld();
    Franchise kept = SmallWorld();
    // Has to outlive all the calls below: the test is about rosters kept from one date to the
    // next.
    WorldRosterCache cache;
    WorldAdvanceOptions cached = Options(400);
    cached.rosterCache = &cache;
    // Date by date, with a roster changed between two of them.
    for (const CalendarDate& date : {CalendarDate{11, 1, 2030}, CalendarDate{12, 15, 2030}, kEndOfTime}) {
        EXPECT_EQ(AdvanceWorldPure(built, date, Options(400)), AdvanceWorldPure(kept, date, cached));
        for (Franchise* f : {&built, &kept}) {
            FranchiseRoster& r = f->clubRosters.begin()->second;
            // The same edit is made in both worlds after each date, a change in the order of
            // skaters and one in a rating. A cache that failed to notice either could play the
            // next date with the old roster and drift away from the world that builds rosters
            // anew.
            std::swap(r.mainSkaters[0], r.mainSkaters[1]);
            r.mainSkaters[2].player.ratings.Offense += 5;
        }
    }
    EXPECT_EQ(built.worldSeasons, kept.worldSeasons);
    EXPECT_EQ(built.worldStats, kept.worldStats);
    EXPECT_EQ(built.clubRosters, kept.clubRosters);
}

}  // namespace
