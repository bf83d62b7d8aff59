// The awards screen without a window: the index of seasons and leagues, the
// award rows with their texts, the cup podium of the home league, the hall of
// fame's candidates and rows, the empty explanations, the roll of honour
// once per franchise year, the keys and the player cards; over a fake archive
// and, for the wiring, over a real one in a temporary base.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/gameSettings.h"
#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "history/awardsArchive.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "league/teamRepository.h"
#include "screens/reports/awardsModel.h"
#include "support/tempBase.h"
#include "ui/legendText.h"
#include "support/frameButtonsSupport.h"

using awards::AwardId;

namespace {

using testsupport::Pressed;

// No player key is set, so a test that looks at a player's card adds one. An empty winner makes it
// a club's award.
StoredAward Stored(AwardId id, const std::string& league, const std::string& winner, const std::string& club,
                   double value = 0.0, bool reconstructed = false) {
    StoredAward a;
    a.awardId = id;
    a.leagueId = league;
    a.winnerName = winner;
    a.clubId = club;
    a.value = value;
    a.reconstructed = reconstructed;
    return a;
}

// A fake archive: awards by (year, league), the index it lists and the board it judges.
struct FakeArchive {
    // When false, each function of the reader returns nullopt, which stands for an archive that
    // cannot be read, as opposed to one that holds nothing.
    bool opens = true;
    std::vector<int32_t> seasons;
    std::vector<std::string> leagues;
    // Read with operator[], so a year and league nobody filled simply give an empty list.
    std::map<std::pair<int32_t, std::string>, std::vector<StoredAward>> awards;
    std::vector<hallOfFameArchive::Entry> board;
    // What was asked.
    int indexCalls = 0;
    // The league most recently passed to the index call; it shows whether the model asked with its
    // own league or with the season's.
    std::string backfillLeague;
    std::vector<hallOfFameArchive::Candidate> judged;

    // The functions capture this object by address. The fake must therefore outlive the model that
    // holds the reader, and a test can still change the fake after the reader is made.
    AwardsArchiveReader Reader() {
        AwardsArchiveReader r;
        r.index = [this](int32_t, const std::string& league) -> std::optional<AwardsArchiveReader::Index> {
            ++indexCalls;
            backfillLeague = league;
            if (!opens) return std::nullopt;
            return AwardsArchiveReader::Index{seasons, leagues};
        };
        r.seasonAwards = [this](int32_t, int32_t year, const std::string& league,
                                const std::string& cup) -> std::optional<AwardsArchiveReader::SeasonAwards> {
            if (!opens) return std::nullopt;
            AwardsArchiveReader::SeasonAwards out;
            out.own = awards[{year, league}];
            // The cup's awards come back apart from the league's own, so the model can merge the
            // medals without mixing in the rest. An empty cup name means there is none to read.
            if (!cup.empty()) out.cup = awards[{year, cup}];
            return out;
        };
        r.board = [this](int32_t, const std::vector<hallOfFameArchive::Candidate>& candidates, int32_t,
                         int32_t) -> std::optional<std::vector<hallOfFameArchive::Entry>> {
            // Noted before the check for a shut archive, so a test can see who was put forward
            // even when no board comes back.
            judged = candidates;
            if (!opens) return std::nullopt;
            return board;
        };
        return r;
    }
};

// Run 4 differs from the run ids the tests give their franchises, so a card shows which of the two
// it was built from.
Season Opened(int32_t runId = 4, int32_t year = 2031, const std::string& league = "TOP_LEAGUE") {
    Season s;
    s.runId = runId;
    s.startYear = year;
    s.league = league;
    return s;
}

// Half the point size for each byte: 25 bytes at 20 points are 250 pixels, well within the winner
// column.
int Bytes(const std::string& text, int pt) { return static_cast<int>(text.size()) * pt / 2; }

// The three steps run in this order because the index settles which season and league are shown,
// and the award rows are built for that choice. The franchise is passed by pointer and read again
// later, so changes a test makes to it afterwards are seen by the model.
AwardsModel Model(FakeArchive& archive, Season season = Opened(), Franchise* franchise = nullptr,
                  const std::string& ownLeague = "TOP_LEAGUE", AwardsMeasure measure = Bytes) {
    AwardsModel m(std::move(season), {}, {}, true, ownLeague, franchise, 1920, 1080, std::move(measure),
                  archive.Reader(), ClubRosterSource{});
    m.LoadIndex();
    m.BuildRows();
    m.BuildHofRows();
    return m;
}

// The award is found by its label, first among the players' rows and then among the teams'. A miss
// fails the test but lets it run on, and the static row keeps the returned reference valid. A
// found row lives in the model's own list, so fetch it again after a key that rebuilds the rows.
const awardsui::Row& AwardRow(const AwardsModel& m, AwardId id) {
    for (const awardsui::Row& r : m.awardRows)
        if (r.awardName == awards::AwardLabel(id)) return r;
    for (const awardsui::Row& r : m.teamRows)
        if (r.awardName == awards::AwardLabel(id)) return r;
    static const awardsui::Row none;
    ADD_FAILURE() << "no row for " << awards::AwardLabel(id);
    return none;
}

// The entries share one key and are told apart by name, which is enough for tests of order, texts
// and ceremony.
hallOfFameArchive::Entry Entry(const std::string& name, bool inducted, int32_t total) {
    hallOfFameArchive::Entry e;
    e.key = 100;
    e.name = name;
    e.club = "Boston";
    e.inducted = inducted;
    e.totalScore = total;
    return e;
}

}  // namespace

TEST(AwardsModel, TwentySevenPlayerRowsAndFiveTeamRowsWhateverTheArchiveHolds) {
    FakeArchive empty;
    // Run id 0 means there is no archived run, so the index must not even be asked for. The full
    // tables still have to stand.
    AwardsModel none = Model(empty, Opened(0));
    EXPECT_EQ(empty.indexCalls, 0) << "run id 0 reads nothing";
    ASSERT_EQ(none.awardRows.size(), 27u);
    ASSERT_EQ(none.teamRows.size(), 5u);
    EXPECT_EQ(none.awardRows.front().awardName, "TOP POINTS");
    EXPECT_EQ(none.awardRows.back().awardName, "MOST BLOCKED SHOTS");
    EXPECT_EQ(none.teamRows[0].awardName, "REGULAR SEASON CHAMPION");
    EXPECT_EQ(none.teamRows[4].awardName, "BRONZE MEDAL");
    // Each text in its own column: a player's award says so under WINNER
    // and leaves CLUB empty; a club's award, with no WINNER column, under CLUB.
    for (const awardsui::Row& r : none.awardRows) {
        EXPECT_EQ(r.winnerText, "NOT AWARDED");
        EXPECT_EQ(r.clubText, "");
        EXPECT_FALSE(r.awarded);
        EXPECT_FALSE(r.hasWinner);
    }
    for (const awardsui::Row& r : none.teamRows) {
        EXPECT_EQ(r.clubText, "NOT AWARDED");
        EXPECT_EQ(r.winnerText, "");
    }

    FakeArchive odd;
    auto& stored = odd.awards[{2031, "TOP_LEAGUE"}];
    // Two ids outside the known awards must be passed over without a row and without an index out
    // of range. The tournament's best player further down has no row in these tables either.
    stored.push_back(Stored(awards::kUnknownAward, "TOP_LEAGUE", "Ghost", "boston"));
    stored.push_back(Stored(static_cast<AwardId>(-3), "TOP_LEAGUE", "Ghost", "boston"));
    // An award without a winner's name still counts as awarded; awarded and hasWinner are separate
    // questions.
    stored.push_back(Stored(AwardId::TopGoal, "TOP_LEAGUE", "", "nowhere_fc", 50));
    StoredAward uneven = Stored(AwardId::TopAssists, "TOP_LEAGUE", "Ann Lee", "dallas", 70);
    // Three names but one key: the note counts the names, so it says 3 others, and the missing
    // keys must not be read.
    uneven.tiedNames = {"Bo Park", "Cy Young", "Di Ash"};
    uneven.tiedKeys = {7};
    stored.push_back(uneven);
    stored.push_back(Stored(AwardId::PlayerOfTheTournament, "TOP_LEAGUE", "Star", "intl_can"));
    AwardsModel m = Model(odd);
    EXPECT_EQ(m.awardRows.size(), 27u);
    EXPECT_EQ(m.teamRows.size(), 5u);
    const awardsui::Row& nameless = AwardRow(m, AwardId::TopGoal);
    EXPECT_TRUE(nameless.awarded);
    EXPECT_EQ(nameless.clubText, "nowhere_fc") << "the club is shown (by id when the club table lacks it)";
    EXPECT_EQ(nameless.winnerText, "");
    EXPECT_FALSE(nameless.hasWinner);
    EXPECT_EQ(AwardRow(m, AwardId::TopAssists).winnerText, "A. Lee and 3 others tied");
}

// Ice time is divided by 60 and rounded to the nearest whole: 1234 gives 20.57 and reads 21, 89
// gives 1.48 and reads 1. Differences carry a sign, with a plus for zero too, while a shooting
// percentage keeps one decimal.
TEST(AwardsModel, ValueTexts) {
    struct Case {
        AwardId id;
        double value;
        const char* text;
    } cases[] = {
        {AwardId::MostToiForward, 1234, "21 TOI"},   {AwardId::MostToiDefenseman, 89, "1 TOI"},
        {AwardId::HighestShootingPct, 17.4, "17.4 %"}, {AwardId::HighestPlusMinus, 12, "+12"},
        {AwardId::HighestPlusMinus, -3, "-3"},       {AwardId::MostValuablePlayer, 0, "+0"},
        {AwardId::HighestTurnoverDiff, 9, "+9 DIFF"},     {AwardId::TopPoints, 96, "96 PTS"},
        {AwardId::BestGoalie, 41, "41 W"},           {AwardId::BestDefenceman, 55.6, "56"},
        {AwardId::MostGoalieMinutes, 3000.2, "3000 MIN"}, {AwardId::MostBlockedShots, 140, "140 BLK"},
    };
    for (const Case& c : cases) EXPECT_EQ(awardsui::AwardValueText(c.id, c.value), c.text) << c.text;
}

// The playoff MVP can be won on wins, points or winning goals, so the unit cannot be told from the
// award id and is stored beside the value.
TEST(AwardsModel, AnAwardWonOnOneOfSeveralFiguresNamesItsOwnUnit) {
    using awards::AwardFigure;
    struct Case {
        AwardFigure figure;
        double value;
        const char* text;
    } cases[] = {
        {AwardFigure::GoalieWins, 12, "12 W"},
        {AwardFigure::Points, 18, "18 PTS"},
        {AwardFigure::GameWinningGoals, 3, "3 GWG"},
        {AwardFigure::AsAwarded, 18, "18 PTS"},  // an older row: the award's own unit
    };
    for (const Case& c : cases) EXPECT_EQ(awardsui::AwardValueText(AwardId::PlayoffMvp, c.value, c.figure), c.text);

    // A goalie's playoff MVP reads his wins and opens a goalie's card.
    FakeArchive archive;
    archive.seasons = {2031};
    archive.leagues = {"TOP_LEAGUE"};
    StoredAward mvp = Stored(AwardId::PlayoffMvp, "TOP_LEAGUE", "Lee Hurley Markham", "calgary", 12);
    mvp.playerKey = 41;
    // This figure is what makes the winner a goalie: there is no franchise and no season table
    // here that could give his position.
    mvp.figure = AwardFigure::GoalieWins;
    archive.awards[{2031, "TOP_LEAGUE"}] = {mvp};
    AwardsModel m = Model(archive, Opened(4, 2031));
    EXPECT_EQ(AwardRow(m, AwardId::PlayoffMvp).valueText, "12 W");
    EXPECT_EQ(m.AwardCard(AwardRow(m, AwardId::PlayoffMvp))->subject.position, "G");
}

// The first word is cut to its first letter and the rest of the name stays. A name without a
// blank, or one that begins with a blank, is left as it is. The accented capital is two bytes in
// UTF-8 and must be kept whole, or the text would begin with a broken character.
TEST(AwardsModel, ShortNamesAndTieNotes) {
    struct Case {
        const char* name;
        const char* shortName;
    } cases[] = {{"John Smith", "J. Smith"},
                 {"Ann Marie Lee", "A. Marie Lee"},
                 {"Pele", "Pele"},
                 {" Leading Blank", " Leading Blank"},
                 {"\xC3\x89mile Roy", "\xC3\x89. Roy"}};
    for (const Case& c : cases) EXPECT_EQ(awardsui::ShortWinnerName(c.name), c.shortName) << c.name;
    EXPECT_EQ(awardsui::TieNote(0), "");
    EXPECT_EQ(awardsui::TieNote(1), " and 1 other tied");
    EXPECT_EQ(awardsui::TieNote(2), " and 2 others tied");

    FakeArchive archive;
    // The tie note belongs to the text shown; winnerName keeps the full name without it. The shown
    // text has 25 bytes and so stays at the full size of 20.
    StoredAward tied = Stored(AwardId::MostHits, "TOP_LEAGUE", "John Smith", "boston", 300);
    tied.tiedNames = {"Al Bee"};
    tied.tiedKeys = {5};
    archive.awards[{2031, "TOP_LEAGUE"}] = {tied};
    const AwardsModel m = Model(archive);
    const awardsui::Row& row = AwardRow(m, AwardId::MostHits);
    EXPECT_EQ(row.winnerText, "J. Smith and 1 other tied");
    EXPECT_EQ(row.winnerName, "John Smith");
    EXPECT_EQ(row.valueText, "300 H");
    EXPECT_TRUE(row.hasWinner);
    EXPECT_EQ(row.winnerFontSize, 20);
}

TEST(AwardsModel, ALongWinnerIsFittedAtAScaledSize) {
    // Up to 28 bytes keep 20 points and the 29th brings the size down to 16; a text of 200 still
    // gets 10. A window height of 0 gives the full size instead of a division by zero or an empty
    // font.
    EXPECT_EQ(awardsui::WinnerFontSize(28, 1920, 1080), 20);
    EXPECT_EQ(awardsui::WinnerFontSize(29, 1920, 1080), 16);
    EXPECT_EQ(awardsui::WinnerFontSize(200, 1920, 1080), 10);
    EXPECT_EQ(awardsui::WinnerFontSize(60, 1920, 0), 20);
    FakeArchive archive;
    archive.awards[{2031, "TOP_LEAGUE"}] = {
        Stored(AwardId::MostShots, "TOP_LEAGUE", "Ab Cdefghijklmnopqrstuvwxyz12", "boston")};
    // Each size the model measures with is noted, because a text has to be fitted at the size it
    // is drawn in. Measured at 20 and drawn at 16, it would be cut too early. The list is declared
    // before the model, whose measure refers to it.
    std::vector<int> sizes;
    AwardsModel m = Model(archive, Opened(), nullptr, "TOP_LEAGUE", [&](const std::string& text, int pt) {
        sizes.push_back(pt);
        return static_cast<int>(text.size()) * 18;
    });
    const awardsui::Row& row = AwardRow(m, AwardId::MostShots);
    const std::string shortName = "A. Cdefghijklmnopqrstuvwxyz12";
    // This holds the example just past the limit of 28, where the smaller size begins.
    ASSERT_EQ(shortName.size(), 29u);
    EXPECT_EQ(row.winnerFontSize, 16);
    EXPECT_FALSE(sizes.empty());
    for (int pt : sizes) EXPECT_EQ(pt, 16);
    // 29 bytes at 18 pixels do not fit 498: the longest start that fits with "..".
    EXPECT_EQ(row.winnerText, shortName.substr(0, 25) + "..");
    // With the two dots the text has 27 bytes, 27 * 18 = 486 pixels. One letter more would make
    // 504 and overrun the column.
    EXPECT_LE(static_cast<int>(row.winnerText.size()) * 18, 498);
}

TEST(AwardsModel, ThePodiumIsMergedOnlyOnTheHomeLeague) {
    FakeArchive archive;
    archive.seasons = {2031};
    archive.leagues = {"EURO", "INTL", "TOP_LEAGUE"};
    archive.awards[{2031, "TOP_LEAGUE"}] = {Stored(AwardId::LeagueChampion, "TOP_LEAGUE", "", "boston")};
    // The gold is marked as reconstructed to show that the flag on the screen follows the shown
    // league's own rows and not what is merged into them.
    archive.awards[{2031, "INTL"}] = {Stored(AwardId::GoldMedal, "INTL", "", "intl_can", 0, true),
                                      Stored(AwardId::BronzeMedal, "INTL", "", "intl_swe"),
                                      Stored(AwardId::PlayerOfTheTournament, "INTL", "Star", "intl_can")};
    // A silver in another league: it must not fill the silver row of the home league, whose cup
    // has gold and bronze alone.
    archive.awards[{2031, "EURO"}] = {Stored(AwardId::SilverMedal, "EURO", "", "helsinki")};
    AwardsModel m = Model(archive);
    ASSERT_EQ(m.ShownLeague(), "TOP_LEAGUE");
    EXPECT_EQ(AwardRow(m, AwardId::GoldMedal).clubId, "intl_can");
    EXPECT_EQ(AwardRow(m, AwardId::BronzeMedal).clubId, "intl_swe");
    EXPECT_FALSE(AwardRow(m, AwardId::SilverMedal).awarded);
    EXPECT_EQ(AwardRow(m, AwardId::LeagueChampion).clubId, "boston");
    EXPECT_FALSE(m.reconstructed) << "a reconstructed medal merged from the cup does not count";

    // The leagues are in alphabetical order and the home league is the last of the three, so the
    // first press wraps to the start.
    m.Handle(Pressed(&FrameButtons::menu));  // TOP_LEAGUE -> EURO
    ASSERT_EQ(m.ShownLeague(), "EURO");
    EXPECT_FALSE(AwardRow(m, AwardId::GoldMedal).awarded) << "another league shows only its own podium";
    EXPECT_EQ(AwardRow(m, AwardId::SilverMedal).clubId, "helsinki");
    m.Handle(Pressed(&FrameButtons::menu));  // the cup league itself
    ASSERT_EQ(m.ShownLeague(), "INTL");
    EXPECT_EQ(AwardRow(m, AwardId::GoldMedal).clubId, "intl_can");
    EXPECT_TRUE(m.reconstructed) << "the cup league's own reconstructed medal counts";
    m.Handle(Pressed(&FrameButtons::menu));
    EXPECT_EQ(m.ShownLeague(), "TOP_LEAGUE") << "Start wraps";

    // Here the reconstructed award is the shown league's own, so the flag is raised.
    FakeArchive own;
    own.awards[{2031, "TOP_LEAGUE"}] = {Stored(AwardId::MostHits, "TOP_LEAGUE", "Al Bee", "boston", 4, true)};
    EXPECT_TRUE(Model(own).reconstructed);
}

TEST(AwardsModel, TheIndexSelectsTheOpenedSeasonAndLeague) {
    FakeArchive archive;
    archive.seasons = {2030, 2031, 2032};
    archive.leagues = {"EURO", "TOP_LEAGUE"};
    // The empty own league is the case under test. The index call still needs a league, and the
    // one of the opened season is passed.
    AwardsModel m = Model(archive, Opened(4, 2031, "TOP_LEAGUE"), nullptr, "");
    EXPECT_EQ(archive.backfillLeague, "TOP_LEAGUE") << "no own league: the season's stands in";
    EXPECT_EQ(m.seasonYears.size(), 3u);
    EXPECT_EQ(m.leagues.size(), 2u);
    EXPECT_EQ(m.seasonIndex, 1);
    EXPECT_EQ(m.leagueIndex, 1);
    EXPECT_EQ(m.Subtitle(), "TOP LEAGUE  2031-32");

    // Neither the year nor the league of the opened season is in the index. The league is added to
    // the list, the year is not, so the screen falls back to position 0, which is 2030.
    AwardsModel missing = Model(archive, Opened(4, 2035, "JUNIOR_TIER_1"), nullptr, "EURO");
    EXPECT_EQ(archive.backfillLeague, "EURO");
    EXPECT_EQ(missing.seasonIndex, 0) << "a year the archive lacks: the earliest";
    EXPECT_EQ(missing.ShownLeague(), "JUNIOR_TIER_1") << "the season's own league is always offered";
    EXPECT_EQ(missing.ShownYear(), 2030);

    // An archive that cannot be read leaves the opened season's year and league as the sole
    // choices, and the rows are built as not awarded. The hall of fame gives code 1 rather than 2,
    // since the lack of a franchise is settled before the archive is considered.
    FakeArchive shut;
    shut.opens = false;
    AwardsModel alone = Model(shut, Opened(4, 2033, "EURO"));
    EXPECT_EQ(alone.seasonYears, (std::vector<int32_t>{2033}));
    EXPECT_EQ(alone.leagues, (std::vector<std::string>{"EURO"}));
    EXPECT_EQ(alone.awardRows.size(), 27u);
    EXPECT_EQ(alone.hofEmpty, 1);
}

TEST(AwardsModel, TheSeasonsOwnLeagueIsShownWhileOnlyItsCupHoldsAwards) {
    // Mid-season, after the cup: the archive holds the cup's awards alone.
    FakeArchive archive;
    archive.seasons = {2027};
    archive.leagues = {"WOMEN_INTL"};
    AwardsModel m = Model(archive, Opened(4, 2027, "WOMEN_TOP_LEAGUE"), nullptr, "WOMEN_TOP_LEAGUE");
    // The season's own league is put in at its alphabetical place, not at the end, so the index
    // has to be found after it is added.
    EXPECT_EQ(m.leagues, (std::vector<std::string>{"WOMEN_INTL", "WOMEN_TOP_LEAGUE"}));
    EXPECT_EQ(m.ShownLeague(), "WOMEN_TOP_LEAGUE");
    EXPECT_EQ(m.Subtitle(), "WOMEN TOP LEAGUE  2027-28");
    const std::vector<std::string> hints = m.Hints(m.VisibleRows());
    EXPECT_NE(std::find(hints.begin(), hints.end(), ui::kHintFilter), hints.end()) << "the cup is a press away";
    m.Handle(Pressed(&FrameButtons::menu));
    // One press moves on from the last league and wraps to the cup.
    EXPECT_EQ(m.ShownLeague(), "WOMEN_INTL");
}

// Two lists of retired players are joined, the franchise's and the roster's. A career is the same
// when key and name both match, and a player with key 0 is left out.
TEST(AwardsModel, TheHallOfFameJudgesEachRetiredPlayerOnce) {
    Franchise f = testworld::World("boston");
    f.runId = 3;
    f.startYear = 2028;
    auto retired = [](uint64_t key, const std::string& name, int32_t age, int32_t seasons, int32_t season) {
        RetiredPlayer r;
        r.key = key;
        r.name = name;
        r.club = "nowhere";
        r.age = age;
        r.seasons = seasons;
        r.season = season;
        return r;
    };
    // Seasons of 0 mean that the length has to be worked out from the age; No Key has ten seasons
    // and is still not judged.
    f.retiredPlayers = {retired(1, "Old Timer", 35, 0, 2), retired(0, "No Key", 30, 10, 1),
                        retired(2, "Young One", 16, 0, 0)};
    f.roster.retired = {retired(1, "Old Timer", 35, 0, 2), retired(1, "Other Name", 33, 12, 2)};
    f.roster.retired.back().goalie = true;
    FakeArchive archive;
    GameSettings().hofSkaterScore = 900;
    GameSettings().hofGoalieScore = 700;
    // The model is built for its effect alone: its hall of fame step hands the candidates to the
    // fake, which keeps them.
    Model(archive, Opened(), &f);
    // The settings are shared by the whole test program. They are put back before the first
    // ASSERT, which may leave the test early and would otherwise pass the changed scores on to
    // later tests.
    GameSettings() = RuleSettings{};
    ASSERT_EQ(archive.judged.size(), 3u);
    EXPECT_EQ(archive.judged[0].name, "Old Timer");
    // No seasons are recorded, so it is 35 - 17 = 18.
    EXPECT_EQ(archive.judged[0].careerSeasons, 18);
    // Here that is 2028 + 2 + 1 = 2031.
    EXPECT_EQ(archive.judged[0].year, 2031) << "start year + season index + 1";
    EXPECT_EQ(archive.judged[0].club, "nowhere");
    EXPECT_EQ(archive.judged[1].name, "Young One");
    EXPECT_EQ(archive.judged[1].careerSeasons, 1);
    EXPECT_EQ(archive.judged[2].name, "Other Name") << "the same key under another name is judged again";
    // The recorded 12 seasons are used and not the 16 that an age of 33 would give. The roster's
    // list is judged after the franchise's.
    EXPECT_EQ(archive.judged[2].careerSeasons, 12);
    EXPECT_TRUE(archive.judged[2].goalie);
}

TEST(AwardsModel, HallOfFameRowTexts) {
    Franchise f = testworld::World("boston");
    f.runId = 3;
    FakeArchive archive;
    // Games are 800 + 60 = 860 and points 500 + 40 = 540. The cup figures are set so that adding
    // them by mistake would show.
    hallOfFameArchive::Entry skater = Entry("Sam Skater", true, 1500);
    skater.regularGames = 800;
    skater.playoffGames = 60;
    skater.cupGames = 30;
    skater.regularPoints = 500;
    skater.playoffPoints = 40;
    skater.cupPoints = 90;
    skater.trophies = 2;
    skater.rings = 1;
    skater.cupHonours = 3;
    skater.medals = 1;
    skater.careerSeasons = 34;
    skater.archiveSeasons = 10;
    // The star needs two things: more career seasons than the archive holds, here 34 against 10,
    // and estimate points above zero.
    skater.estimatePoints = 200;
    hallOfFameArchive::Entry goalie = Entry("Gus Goalie", false, 640);
    goalie.goalie = true;
    goalie.regularGames = 300;
    goalie.playoffGames = 20;
    // A goalie's row shows wins in place of points: 150 + 12 = 162 over 300 + 20 = 320 games.
    goalie.regularWins = 150;
    goalie.playoffWins = 12;
    goalie.careerSeasons = 12;
    goalie.archiveSeasons = 12;
    // There are estimate points, but the archive covers all 12 seasons, so the score stays without
    // a star.
    goalie.estimatePoints = 50;
    hallOfFameArchive::Entry early = Entry("Ed Early", false, 300);
    early.careerSeasons = 8;
    early.archiveSeasons = 3;
    early.estimatePoints = 0;
    archive.board = {skater, goalie, early};
    AwardsModel m = Model(archive, Opened(), &f);
    ASSERT_EQ(m.hofRows.size(), 3u);
    EXPECT_EQ(m.hofRows[0].statsText, "860GP 540P") << "cup games and points are not counted";
    // Trophies, rings and cup honours, in that order; the medal has no place in this text.
    EXPECT_EQ(m.hofRows[0].honoursText, "2T 1R 3C");
    EXPECT_EQ(m.hofRows[0].scoreText, "1500*");
    EXPECT_TRUE(m.hofRows[0].estimated);
    EXPECT_TRUE(m.hofRows[0].inducted);
    EXPECT_EQ(m.hofRows[0].seasons, 34);
    EXPECT_EQ(m.hofRows[1].statsText, "320GP 162W");
    EXPECT_EQ(m.hofRows[1].scoreText, "640") << "every season in the archive: no estimate";
    EXPECT_EQ(m.hofRows[2].scoreText, "300") << "no estimate points: no star";
    EXPECT_EQ(m.hofEmpty, 0);
    // The board lists each judged career, while this second list holds the inducted ones for the
    // roll of honour.
    ASSERT_EQ(m.inductees.size(), 1u);
    EXPECT_EQ(m.inductees[0].name, "Sam Skater");
    EXPECT_EQ(m.inductees[0].clubText, "Boston");
    EXPECT_EQ(m.inductees[0].cupSelections, 3);
    EXPECT_EQ(m.inductees[0].cupMedals, 1);
    EXPECT_EQ(m.inductees[0].points[2], 90);
    // The inductee carries the 10 seasons found in the archive, while the row above shows the 34
    // of the whole career.
    EXPECT_EQ(m.inductees[0].seasons, 10);
    EXPECT_TRUE(m.inductees[0].inducted);
}

// The code picks the explanation: 1 for no franchise, 0 for a franchise with nobody to judge, 2
// for an archive that cannot be read. An unreadable archive must not pass for an empty hall.
TEST(AwardsModel, TheThreeEmptyExplanations) {
    FakeArchive archive;
    EXPECT_EQ(Model(archive).hofEmpty, 1) << "no franchise";
    Franchise f = testworld::World("boston");
    EXPECT_EQ(Model(archive, Opened(), &f).hofEmpty, 0) << "no retired players, no run: nobody yet";
    archive.opens = false;
    EXPECT_EQ(Model(archive, Opened(), &f).hofEmpty, 2) << "the archive cannot be read";
    EXPECT_STREQ(awardsui::HallOfFameEmptyNote(0).first, "NO RETIRED PLAYERS TO JUDGE YET");
    EXPECT_STREQ(awardsui::HallOfFameEmptyNote(1).first, "NO WORLD TO JUDGE IN SEASON MODE");
    EXPECT_STREQ(awardsui::HallOfFameEmptyNote(2).second, "THE HALL OF FAME IS READ FROM THE CAREER ARCHIVE");
}

TEST(AwardsModel, TheRollOfHonourPlaysOncePerFranchiseYear) {
    Franchise f = testworld::World("boston");
    f.runId = 3;
    FakeArchive archive;
    archive.board = {Entry("Sam Skater", true, 1500), Entry("Not Yet", false, 10)};
    AwardsModel m = Model(archive, Opened(), &f);
    EXPECT_FALSE(m.Handle({}).ceremony) << "only on the HALL OF FAME tab";
    // The tabs wrap in both directions, and the roll plays in the very call that enters the tab,
    // not one frame later.
    const AwardsOutcome entered = m.Handle(Pressed(&FrameButtons::lb));
    EXPECT_EQ(m.tab, awardsui::kHallOfFame) << "LB on PLAYER AWARDS goes to HALL OF FAME";
    ASSERT_TRUE(entered.ceremony);
    EXPECT_EQ(entered.ceremony->title, "HALL OF FAME");
    ASSERT_EQ(entered.ceremony->steps.size(), 1u);
    EXPECT_EQ(entered.ceremony->steps[0].heading, "Sam Skater");
    // The year is recorded in the franchise, not in the model, so leaving the tab or opening the
    // screen again in the same year does not repeat the roll.
    EXPECT_EQ(f.lastRollOfHonourYear, 2030);
    EXPECT_FALSE(m.Handle({}).ceremony);
    m.Handle(Pressed(&FrameButtons::rb));
    EXPECT_EQ(m.tab, awardsui::kPlayerAwards) << "RB on HALL OF FAME goes to PLAYER AWARDS";
    EXPECT_FALSE(m.Handle(Pressed(&FrameButtons::lb)).ceremony) << "the same year again: no ceremony";
    // The franchise's year is worked out anew on each call, so a later season is noticed without
    // rebuilding the model.
    f.seasonIndex = 3;
    EXPECT_TRUE(m.Handle({}).ceremony) << "a new franchise year";

    Franchise quiet = testworld::World("boston");
    FakeArchive nobody;
    nobody.board = {Entry("Not Yet", false, 10)};
    AwardsModel none = Model(nobody, Opened(), &quiet);
    EXPECT_FALSE(none.Handle(Pressed(&FrameButtons::lb)).ceremony);
    // Had the year been recorded here, a player inducted later in that year would get no ceremony.
    EXPECT_EQ(quiet.lastRollOfHonourYear, -1) << "an empty roll keeps the year unrecorded";

    FakeArchive single;
    single.board = {Entry("Sam Skater", true, 1500)};
    AwardsModel season = Model(single);
    EXPECT_FALSE(season.Handle(Pressed(&FrameButtons::lb)).ceremony) << "never in a single season";
}

TEST(AwardsModel, KeysOverTheTabs) {
    FakeArchive archive;
    archive.seasons = {2029, 2030, 2031};
    archive.leagues = {"TOP_LEAGUE"};
    archive.awards[{2031, "TOP_LEAGUE"}] = {Stored(AwardId::TopPoints, "TOP_LEAGUE", "Al Bee", "boston", 96)};
    Franchise f = testworld::World("boston");
    // The roll counts as already played for this year, so entering the hall of fame brings no
    // ceremony into this test of the keys.
    f.lastRollOfHonourYear = SeasonYear(f);
    // Forty entries are more than the tab can show at once, which the scroll check below needs.
    // The scores run down from 100 to 61.
    for (int i = 0; i < 40; ++i) archive.board.push_back(Entry("Player " + std::to_string(100 + i), false, 100 - i));
    AwardsModel m = Model(archive, Opened(4, 2031), &f);
    EXPECT_EQ(m.TabStrip(), "[ PLAYER AWARDS ]   TEAM AWARDS   HALL OF FAME");
    EXPECT_TRUE(m.CursorOpensCard());
    // The hints follow from what can be done: 27 rows do not fit 23, so there is scrolling; the
    // first row has a winner, so Y is offered; three seasons allow paging. One league alone gives
    // no filter hint.
    EXPECT_EQ(m.Hints(23), (std::vector<std::string>{"LB/RB  TABS", "D-PAD U/D  SCROLL", "Y  PLAYER CARD",
                                                      "D-PAD L/R  PAGE", "B  BACK"}));
    m.Handle(Pressed(&FrameButtons::up));
    // The table has 27 rows, so the last one is 26. It has no award, which is why the card hint
    // goes away.
    EXPECT_EQ(m.View().cursor, 26) << "up on the first row selects the last";
    EXPECT_FALSE(m.CursorOpensCard());
    EXPECT_FALSE(m.Handle(Pressed(&FrameButtons::y)).card) << "a NOT AWARDED row opens nothing";
    m.Handle(Pressed(&FrameButtons::right));
    EXPECT_EQ(m.ShownYear(), 2029) << "right on the latest wraps to the earliest";
    // The first press wraps from 2029 back to 2031, the second goes on to 2030. The award was
    // stored for 2031 alone, so the rows do change under the cursor.
    m.Handle(Pressed(&FrameButtons::left));
    m.Handle(Pressed(&FrameButtons::left));
    EXPECT_EQ(m.ShownYear(), 2030);
    EXPECT_EQ(m.View().cursor, 26) << "the cursor stays when the rows are rebuilt";

    m.Handle(Pressed(&FrameButtons::rb));
    EXPECT_FALSE(m.Handle(Pressed(&FrameButtons::y)).card) << "team rows open no card";
    EXPECT_FALSE(m.CursorOpensCard());
    m.Handle(Pressed(&FrameButtons::rb));
    EXPECT_EQ(m.tab, awardsui::kHallOfFame);
    EXPECT_EQ(m.Subtitle(), "EVERY RETIRED CAREER ON RECORD");
    // The hall of fame starts on its own first row, although the players' tab was left on row 26.
    for (int i = 0; i < 24; ++i) m.Handle(Pressed(&FrameButtons::down));
    m.FollowCursor(20);
    EXPECT_EQ(m.View().cursor, 24);
    // With 20 rows visible and the cursor on 24, the first row shown is 24 - 20 + 1 = 5, the
    // smallest scroll that keeps the cursor in view.
    EXPECT_EQ(m.View().scroll, 5);
    // Left and right still change the season here, but the page hint is not offered on this tab.
    EXPECT_EQ(m.Hints(20), (std::vector<std::string>{"LB/RB  TABS", "D-PAD U/D  SCROLL", "Y  PLAYER CARD", "B  BACK"}));
    m.Handle(Pressed(&FrameButtons::left));
    EXPECT_EQ(m.ShownYear(), 2029) << "the season moves on every tab";
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::back)).leave);

    FakeArchive one;
    // An empty index leaves the opened year as the one season, and paging in either direction
    // wraps onto it. The 27 rows fit into 40 and none is awarded, so scroll, card, page and filter
    // hints all fall away.
    AwardsModel lone = Model(one, Opened(4, 2031));
    lone.Handle(Pressed(&FrameButtons::left));
    lone.Handle(Pressed(&FrameButtons::right));
    EXPECT_EQ(lone.ShownYear(), 2031);
    EXPECT_EQ(lone.Hints(40), (std::vector<std::string>{"LB/RB  TABS", "B  BACK"}));
}

// At the same window height the hall of fame fits two rows fewer than the award tables.
TEST(AwardsModel, VisibleRowsOnEachTab) {
    FakeArchive archive;
    AwardsModel m = Model(archive);
    EXPECT_EQ(m.VisibleRows(), 23);
    m.tab = awardsui::kHallOfFame;
    EXPECT_EQ(m.VisibleRows(), 21);
}

TEST(AwardsModel, CardSubjects) {
    Franchise f = testworld::World("boston");
    f.runId = 9;
    f.league = "WOMEN_TOP_LEAGUE";
    // The roster has him at boston while the award names calgary, so the card's club shows which
    // of the two sources was used.
    f.roster.mainSkaters = {testworld::Skater(77, LineupRole::LeftWing, 80)};
    f.roster.mainSkaters[0].player.name = "Al Bee";
    f.roster.mainSkaters[0].player.age = 27;
    FakeArchive archive;
    archive.seasons = {2030, 2031};
    archive.leagues = {"TOP_LEAGUE"};
    StoredAward won = Stored(AwardId::TopPoints, "TOP_LEAGUE", "Al Bee", "calgary", 96);
    won.playerKey = 77;
    won.number = 12;
    // The same award stands in both seasons, so the shown year alone makes the difference: in the
    // opened season the card follows the living player, in an earlier one the award.
    archive.awards[{2030, "TOP_LEAGUE"}] = {won};
    archive.awards[{2031, "TOP_LEAGUE"}] = {won};
    AwardsModel m = Model(archive, Opened(4, 2031), &f);

    const std::optional<AwardsCard> now = m.Handle(Pressed(&FrameButtons::y)).card;
    ASSERT_TRUE(now);
    EXPECT_TRUE(now->subject.bioKnown);
    EXPECT_EQ(now->subject.clubId, "boston") << "still playing: his club now";
    EXPECT_EQ(now->subject.league, ClubLeagueFor("boston")) << "and its league";
    // The run id is the franchise's 9, not the 4 of the season the screen was opened with.
    EXPECT_EQ(now->subject.runId, 9);
    EXPECT_EQ(now->subject.age, 27);
    EXPECT_EQ(now->subject.position, "LW");

    m.Handle(Pressed(&FrameButtons::left));
    ASSERT_EQ(m.ShownYear(), 2030);
    const std::optional<AwardsCard> past = m.Handle(Pressed(&FrameButtons::y)).card;
    ASSERT_TRUE(past);
    EXPECT_TRUE(past->subject.bioKnown) << "still the living player";
    EXPECT_EQ(past->subject.age, 27);
    EXPECT_EQ(past->subject.clubId, "calgary") << "a past season keeps the archive's club";
    EXPECT_EQ(past->subject.name, "Al Bee");
    EXPECT_EQ(past->subject.key, 77u);
    EXPECT_EQ(past->subject.league, "TOP_LEAGUE");
    EXPECT_EQ(past->subject.runId, 9);

    awardsui::HofRow row;
    row.key = 5;
    row.name = "Gus Goalie";
    row.club = "Boston";
    row.goalie = true;
    row.seasons = 14;
    const AwardsCard hall = m.HallOfFameCard(row);
    // The hall row does not hold this; it is taken from the franchise's league.
    EXPECT_EQ(hall.subject.gender, 'W');
    EXPECT_EQ(hall.subject.position, "G");
    EXPECT_EQ(hall.subject.archetypeCode, "GOL");
    EXPECT_TRUE(hall.subject.retired);
    EXPECT_EQ(hall.subject.seasonsPlayed, 14);
    EXPECT_EQ(hall.subject.runId, 9);
    // The league is read when the card is made, so the change shows without a new model.
    f.league = "EURO";
    EXPECT_EQ(m.HallOfFameCard(row).subject.gender, 'M');

    FakeArchive single;
    const AwardsCard alone = Model(single).HallOfFameCard(row);
    // Without a franchise nothing tells the gender, and 0 stands for unknown. The run id is 0 as
    // well, although the season itself has run 4.
    EXPECT_EQ(alone.subject.gender, 0);
    EXPECT_EQ(alone.subject.runId, 0);
    EXPECT_TRUE(alone.subject.draftRankLine.empty());
}

// The archive as the screen reads it: awards written to a real archive in a
// temporary base are listed and shown.
class AwardsModelOnDisk : public testsupport::TempBase {};

TEST_F(AwardsModelOnDisk, StoredAwardsAreListedAndShown) {
    int32_t run = 0;
    {
        // The block ends the handle's life before the model opens the same archive for itself, so
        // what it shows has been read back from disk.
        Database db;
        ASSERT_TRUE(OpenHistoryArchive(db));
        run = HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "boston", 2030);
        ASSERT_GT(run, 0);
        awards::AwardWinner points;
        points.id = AwardId::TopPoints;
        points.awarded = true;
        points.winnerName = "Al Bee";
        points.clubId = "boston";
        points.value = 96;
        awards::AwardWinner gold;
        gold.id = AwardId::GoldMedal;
        gold.awarded = true;
        gold.clubId = "intl_can";
        ASSERT_TRUE(WriteAwards(db, run, 2030, "TOP_LEAGUE", {points}, kAwardSourceLive));
        // The same winner as the year before, but stored as reconstructed, so that changing the
        // season is enough to change the flag.
        ASSERT_TRUE(WriteAwards(db, run, 2031, "TOP_LEAGUE", {points}, kAwardSourceReconstructed));
        ASSERT_TRUE(WriteAwards(db, run, 2030, "INTL", {gold}, kAwardSourceLive));
    }
    // No reader is passed, so the model uses its default one over the real archive. That wiring is
    // what this test is for.
    AwardsModel m(Opened(run, 2030), {}, {}, true, "TOP_LEAGUE", nullptr, 1920, 1080, Bytes);
    m.LoadIndex();
    m.BuildRows();
    EXPECT_EQ(m.seasonYears, (std::vector<int32_t>{2030, 2031}));
    EXPECT_EQ(m.leagues, (std::vector<std::string>{"INTL", "TOP_LEAGUE"}));
    EXPECT_EQ(m.leagueIndex, 1);
    EXPECT_EQ(AwardRow(m, AwardId::TopPoints).valueText, "96 PTS");
    // The gold is stored under INTL and appears in the home league's table through the merge with
    // the cup.
    EXPECT_EQ(AwardRow(m, AwardId::GoldMedal).clubId, "intl_can");
    EXPECT_FALSE(m.reconstructed);
    // Right moves from 2030 to 2031, the season whose rows were written as reconstructed.
    m.Handle(Pressed(&FrameButtons::right));
    EXPECT_TRUE(m.reconstructed);
}

TEST(AwardsModel, AnAwardCardHasItsSeasonLineAndAHallOfFameCardItsDraftRank) {
    // A single season's winner: no franchise knows him, the season's table
    // still gives his line.
    FakeArchive archive;
    archive.seasons = {2031};
    archive.leagues = {"TOP_LEAGUE"};
    StoredAward won = Stored(AwardId::TopPoints, "TOP_LEAGUE", "Al Bee", "calgary", 96);
    won.playerKey = 77;
    archive.awards[{2031, "TOP_LEAGUE"}] = {won};
    SeasonStatTable regular;
    SeasonSkaterLine line;
    // Key, name and club agree with the award, which lets the card find this line without a roster
    // or a franchise.
    line.key = 77;
    line.name = "Al Bee";
    line.club = "calgary";
    line.gamesPlayed = 82;
    line.goals = 40;
    line.assists = 56;
    regular.skaters.push_back(line);
    // Built by hand because the Model helper passes empty season tables; these go in as the second
    // argument.
    AwardsModel m(Opened(4, 2031), regular, {}, true, "TOP_LEAGUE", nullptr, 1920, 1080, Bytes, archive.Reader(),
                  ClubRosterSource{});
    m.LoadIndex();
    m.BuildRows();
    m.BuildHofRows();
    const std::optional<AwardsCard> card = m.Handle(Pressed(&FrameButtons::y)).card;
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->subject.hasSeasonLine);
    EXPECT_EQ(card->subject.seasonGames, 82);
    EXPECT_EQ(card->subject.seasonGoals, 40);

    Franchise f = testworld::World("boston");
    // The rank is stored under the year the season starts, so 2020 belongs to the class told as
    // 2021. The second entry has another key and name and must not be picked.
    f.draftRanks = {{2020, 4, 5, "Gus Goalie"}, {2021, 9, 6, "Other"}};
    FakeArchive none;
    awardsui::HofRow row;
    row.key = 5;
    row.name = "Gus Goalie";
    row.goalie = true;
    EXPECT_EQ(Model(none, Opened(), &f).HallOfFameCard(row).subject.draftRankLine,
              "Ranked 4th in the 2021 draft class");

    // A drafted career carries its draft, and no class rank beside it.
    DraftRecord pick;
    // As with the rank, the stored 2020 is told as 2021.
    pick.year = 2020;
    pick.round = 2;
    pick.pickNumber = 40;
    pick.club = "boston";
    pick.playerKey = 5;
    pick.name = "Gus Goalie";
    pick.formerClub = "barrie";
    // The league he was drafted from is kept in this general text field, next to the id of his
    // former club.
    pick.detail2 = "JUNIOR_TIER_1";
    f.draftPicks.push_back(pick);
    const CardSubject drafted = Model(none, Opened(), &f).HallOfFameCard(row).subject;
    // The rank is still in the franchise but is left out, since the draft itself tells more about
    // the same year.
    EXPECT_TRUE(drafted.draftRankLine.empty());
    EXPECT_EQ(drafted.draftYear, 2021);
    EXPECT_EQ(drafted.draftOverall, 40);
    EXPECT_EQ(drafted.draftRound, 2);
    // The pick holds club ids, and the card turns both into names.
    EXPECT_EQ(drafted.draftedByName, "Boston");
    EXPECT_EQ(drafted.draftedFromName, "Jr Barrie");
    EXPECT_EQ(drafted.draftedFromLeague, "JUNIOR_TIER_1");
}
