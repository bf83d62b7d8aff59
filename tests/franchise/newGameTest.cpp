// New seasons, franchises and online leagues in a temporary base with a
// fixed seed and year: what is built, the archive run (a failed run is 0),
// the save each writes, future picks, college class years, the host's seat
// and the online slot's event log.
#include <gtest/gtest.h>

#include <filesystem>
#include <climits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "franchise/newGame.h"
#include "franchise/save/saveSlots.h"
#include "franchise/save/seasonFile.h"
#include "league/defaultTeams.h"
#include "league/leagueLog.h"
#include "support/tempBase.h"

namespace {

class NewGame : public testsupport::TempBase {};

// Takes the league's first clubs in DefaultTeams order and gives the user the first of them. A
// take above the league's size yields all its clubs. The league needs at least one club and take
// must be 1 or more, since front() on an empty list is undefined.
NewGameChoice ChoiceFor(const std::string& league, int take, int divisions = 0) {
    NewGameChoice c;
    c.league = league;
    for (const TeamInfo& t : DefaultTeams()) {
        if (t.League != league) continue;
        // Tested before the push, so a take of 12 stops at the thirteenth club found.
        if (static_cast<int>(c.clubs.size()) == take) break;
        c.clubs.push_back(t.TeamID);
    }
    c.club = c.clubs.front();
    c.divisions = divisions;
    c.seed = 12345;
    c.startYear = 2031;
    return c;
}

// An archive that gives the ids in turn and remembers what it was asked.
struct FakeArchive {
    // An empty list answers 7 on every call. An entry of nullopt plays an archive that is not
    // there, which differs from an id of 0 or less.
    std::vector<std::optional<int32_t>> ids;
    std::vector<std::string> modes;
    RunOpener Opener() {
        // The lambda holds a pointer to this object, so the FakeArchive must outlive every use of
        // the opener.
        return [this](const std::string& mode, const std::string&, const std::string&, int32_t) {
            modes.push_back(mode);
            const std::optional<int32_t> id = ids.empty() ? std::optional<int32_t>(7) : ids.front();
            if (!ids.empty()) ids.erase(ids.begin());
            return id;
        };
    }
};

}  // namespace

TEST_F(NewGame, SeasonIsSavedWithItsRunAndTheDivisionsAsked) {
    // Both rounds save to the same path, so the second also shows that the new season replaces the
    // first one's file.
    for (int divisions : {1, 2}) {
        FakeArchive archive;
        Season season;
        const CreationReport report = CreateNewSeason(ChoiceFor("EURO", 12, divisions), archive.Opener(), season);
        EXPECT_FALSE(report.runFailed);
        EXPECT_FALSE(report.saveFailed);
        EXPECT_EQ(archive.modes, std::vector<std::string>{"season"});
        EXPECT_EQ(season.runId, 7);
        EXPECT_EQ(season.seed, 12345u);
        EXPECT_EQ(season.startYear, 2031);
        EXPECT_EQ(season.alignment.divisions, divisions);
        Season read;
        ASSERT_TRUE(LoadSeasonFile(read, kSeasonSavePath));
        EXPECT_EQ(read.runId, 7);
        EXPECT_EQ(read.alignment.divisions, divisions);
    }
}

TEST_F(NewGame, ArchiveRunOfZeroOrLessIsAFailureAndAMissingArchiveIsNot) {
    struct Case {
        std::optional<int32_t> id;
        bool failed;
    } cases[] = {{0, true}, {-1, true}, {std::nullopt, false}, {3, false}};
    // Three of the four cases end with run id 0, so the id cannot tell a failed run from an
    // archive that is not there. runFailed does: it is set for 0 and -1 and stays clear for
    // nullopt.
    for (const Case& c : cases) {
        FakeArchive archive;
        archive.ids = {c.id};
        Season season;
        const CreationReport report = CreateNewSeason(ChoiceFor("EURO", 12), archive.Opener(), season);
        EXPECT_EQ(report.runFailed, c.failed);
        EXPECT_EQ(season.runId, c.id && *c.id > 0 ? *c.id : 0);
    }
}

TEST_F(NewGame, SaveFolderThatCannotBeWrittenIsReported) {
    // A plain file sits where the folder belongs, so the folder cannot be made and each save must
    // fail.
    WriteFile("data/saves/games", "a file where the folder should be");
    Season season;
    // The empty opener stands for no archive, which keeps this test to the save failure alone.
    EXPECT_TRUE(CreateNewSeason(ChoiceFor("EURO", 12), {}, season).saveFailed);
    Franchise franchise;
    EXPECT_TRUE(CreateNewFranchise(ChoiceFor("TOP_LEAGUE", 34), 3, {}, franchise).saveFailed);
    EXPECT_EQ(franchise.runId, 0);
}

TEST_F(NewGame, TopLeagueFranchiseInSlotThreeWithFourYearsOfPicks) {
    FakeArchive archive;
    Franchise franchise;
    // A seat left from an earlier game, to show that creation starts from a clean franchise even
    // when the caller passes in a used one.
    franchise.gmSeats.push_back({1, "old", "x", true});  // reset, not kept
    const CreationReport report = CreateNewFranchise(ChoiceFor("TOP_LEAGUE", 34), 3, archive.Opener(), franchise);
    EXPECT_FALSE(report.saveFailed);
    EXPECT_EQ(archive.modes, std::vector<std::string>{"franchise"});
    EXPECT_EQ(franchise.runId, 7);
    EXPECT_EQ(franchise.season.runId, 7);
    EXPECT_EQ(franchise.slot, 3);
    EXPECT_EQ(franchise.league, "TOP_LEAGUE");
    EXPECT_EQ(franchise.startYear, 2031);
    EXPECT_EQ(franchise.seasonIndex, 0);
    EXPECT_TRUE(franchise.gmSeats.empty());
    EXPECT_EQ(franchise.futurePicks.size(), 952u);  // 34 clubs x 7 rounds x 4 years
    // First and last pick give the range: four years counted from 2031 end in 2034, with the picks
    // stored in year order.
    EXPECT_EQ(franchise.futurePicks.front().year, 2031);
    EXPECT_EQ(franchise.futurePicks.back().year, 2034);
    EXPECT_FALSE(franchise.roster.mainSkaters.empty());
    EXPECT_TRUE(franchise.collegeSeasons.empty());
    EXPECT_TRUE(HasSavedFranchise(FranchiseSlotPath(3)));
    Franchise read;
    ASSERT_TRUE(LoadFranchiseFile(read, FranchiseSlotPath(3)));
    EXPECT_EQ(read.futurePicks.size(), 952u);
    EXPECT_EQ(read.runId, 7);
}

TEST_F(NewGame, FuturePicksAreSeededOnceAndWomensDraftHasSixRounds) {
    Franchise f;
    // The franchise plays in WOMEN_EURO, yet the picks are counted by the clubs of
    // WOMEN_TOP_LEAGUE: the draft belongs to that league, not to the user's.
    f.league = "WOMEN_EURO";
    SeedFuturePicks(f, 2030, 2);
    size_t clubs = 0;
    for (const TeamInfo& t : DefaultTeams()) clubs += t.League == "WOMEN_TOP_LEAGUE";
    ASSERT_GT(clubs, 0u);
    EXPECT_EQ(f.futurePicks.size(), clubs * 6 * 2);
    for (const FuturePick& p : f.futurePicks) {
        // A fresh pick belongs to the club it was made for and has not been used.
        EXPECT_EQ(p.originalClub, p.owner);
        EXPECT_TRUE(p.available);
    }
    // Years 2031 and 2032 are asked for after 2030 and 2031 were seeded, which makes three years
    // in all. Adding 2031 again would give four.
    SeedFuturePicks(f, 2031, 2);  // 2031 is there already: only 2032 is added
    EXPECT_EQ(f.futurePicks.size(), clubs * 6 * 3);
    // Zero years add nothing, even for a start year with no picks.
    SeedFuturePicks(f, 2040, 0);
    EXPECT_EQ(f.futurePicks.size(), clubs * 6 * 3);
}

TEST(CollegeClassYear, BandsByAgeAndTheKeyPicksInside) {
    // Outside the ages 19 to 24 the key plays no part: younger players get 0 and older ones 3,
    // including a negative age and the largest one.
    EXPECT_EQ(CollegeClassYear(17, 99), 0);
    EXPECT_EQ(CollegeClassYear(18, 99), 0);
    EXPECT_EQ(CollegeClassYear(25, 99), 3);
    EXPECT_EQ(CollegeClassYear(-5, 99), 0);
    EXPECT_EQ(CollegeClassYear(INT32_MAX, 99), 3);
    struct Band {
        int age, lowest, highest;
    } bands[] = {{19, 0, 1}, {20, 0, 2}, {21, 0, 3}, {22, 1, 3}, {23, 2, 3}, {24, 3, 3}};
    for (const Band& b : bands) {
        std::set<int> seen;
        // 399 keys are enough to meet both ends of each band. At 22, for example, 1 and 3 must
        // both turn up and nothing outside them.
        for (uint64_t key = 1; key < 400; ++key) {
            const int year = CollegeClassYear(b.age, key);
            EXPECT_EQ(year, CollegeClassYear(b.age, key));  // one key and age, one year
            seen.insert(year);
        }
        EXPECT_EQ(*seen.begin(), b.lowest) << b.age;
        EXPECT_EQ(*seen.rbegin(), b.highest) << b.age;
    }
    // The key's golden-ratio mix decides: key 1 at 21 is the mix's top bits mod 4.
    EXPECT_EQ(CollegeClassYear(21, 1), static_cast<int>(((1ull * 0x9E3779B97F4A7C15ull) >> 40) % 4));
}

TEST_F(NewGame, CollegeFranchiseGivesEveryRosteredPlayerAClassYear) {
    Franchise franchise;
    CreateNewFranchise(ChoiceFor("COLLEGE_TIER_1", 100), 2, {}, franchise);
    const FranchiseRoster& r = franchise.roster;
    // Counted by hand over all six squads, for the comparison with the size of the map at the end.
    size_t players = 0;
    for (const auto* s : {&r.mainSkaters, &r.scratchedSkaters, &r.farmSkaters})
        for (const FranchisePlayer& p : *s) {
            ++players;
            // Must stop the test when it fails, as at() on the next line would throw.
            ASSERT_EQ(franchise.collegeSeasons.count(p.player.key), 1u);
            EXPECT_EQ(franchise.collegeSeasons.at(p.player.key), CollegeClassYear(p.player.age, p.player.key));
        }
    for (const auto* s : {&r.mainGoalies, &r.scratchedGoalies, &r.farmGoalies})
        for (const FranchiseGoalie& g : *s) {
            ++players;
            EXPECT_EQ(franchise.collegeSeasons.count(g.player.key), 1u);
        }
    EXPECT_GT(players, 0u);
    // Equal sizes mean that no class year is left for somebody off the roster, and that no key
    // sits in two squads.
    EXPECT_EQ(franchise.collegeSeasons.size(), players);
}

TEST_F(NewGame, OnlineLeagueSeatsTheHostRemovesTheOldLogAndSavesSlotFive) {
    // The log alone, without a save, already makes OnlineLeagueSaved answer true.
    WriteFile("data/saves/games/leaguelog5.txt", "old league history\n");
    EXPECT_TRUE(OnlineLeagueSaved());
    FakeArchive archive;
    Franchise franchise;
    const CreationReport report = CreateOnlineLeague(ChoiceFor("TOP_LEAGUE", 34), archive.Opener(), franchise);
    EXPECT_FALSE(report.saveFailed);
    EXPECT_FALSE(report.logNotCleared);
    EXPECT_FALSE(report.hostSeatRefused);
    // The old log must go, or the new league would start with the history of the one before.
    EXPECT_FALSE(Exists("data/saves/games/leaguelog5.txt"));
    ASSERT_EQ(franchise.gmSeats.size(), 1u);
    EXPECT_EQ(franchise.gmSeats[0], (SavedFranchise::GmSeat{0, "host", franchise.playerTeam, false}));
    // The slot is not an argument of CreateOnlineLeague, which sets 5 itself.
    EXPECT_EQ(franchise.slot, 5);
    EXPECT_GT(franchise.clubRosters.size(), 30u);  // the world is built
    Franchise read;
    ASSERT_TRUE(LoadFranchiseFile(read, FranchiseSlotPath(5)));
    EXPECT_EQ(read.gmSeats, franchise.gmSeats);
    // The log is gone by now, so this answer rests on the save file.
    EXPECT_TRUE(OnlineLeagueSaved());
}

TEST_F(NewGame, LeagueLogPathNamesTheSlot) {
    // The same file as the one the test above writes, here with the leading "./" that the function
    // puts before it.
    EXPECT_EQ(league::LeagueLogPath(5), "./data/saves/games/leaguelog5.txt");
    // With neither a save nor a log in the fresh base, the answer is false.
    EXPECT_FALSE(OnlineLeagueSaved());
}
