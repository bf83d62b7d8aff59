// The awards screen's model: the index, the award and hall-of-fame rows, the
// tabs and what a frame's keys open.
#include "screens/reports/awardsModel.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/gameSettings.h"
#include "franchise/franchise.h"
#include "franchise/livingPlayer.h"
#include "franchise/season/seasonCalendar.h"
#include "history/historyArchive.h"
#include "history/honourSentences.h"
#include "league/defaultTeams.h"
#include "league/leagueTable.h"
#include "league/teamRepository.h"
#include "screens/player/cardSubjectModel.h"
#include "ui/legendText.h"
#include "ui/textFormat.h"

namespace awardsui {

namespace {

// The unit after each award's value; null for none. An award won on one of
// several figures names the one it was won on.
const char* UnitOf(awards::AwardId id, awards::AwardFigure figure) {
    // The figure takes precedence over the award: points, goalie wins and winning goals return
    // their own unit here, and only AsAwarded goes on to the table.
    switch (figure) {
        case awards::AwardFigure::Points: return "PTS";
        case awards::AwardFigure::GoalieWins: return "W";
        case awards::AwardFigure::GameWinningGoals: return "GWG";
        case awards::AwardFigure::AsAwarded: break;
    }
    // The table is indexed by the numeric value of AwardId, so its order has to follow the enum.
    // An award added at the end without an entry here would get a null unit silently, since
    // missing initialisers are null.
    static constexpr const char* kUnits[awards::kAwardCount] = {
        "PTS", "G",   "A",   "W",   nullptr, "A",  nullptr, "PTS", "PTS", nullptr, nullptr, nullptr, "PPG",
        "PPP", "SHG", "SHP", "FOW", "FOT",   "S",  "%",     "TOI", "TOI", "MIN",   "F",     nullptr, "DIFF",
        "TKA", "H",   "BLK", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    const int32_t i = static_cast<int32_t>(id);
    // The bounds test comes before the lookup, so an id outside the enum gives no unit instead of
    // reading past the table.
    return i >= 0 && i < awards::kAwardCount ? kUnits[i] : nullptr;
}

std::string Printed(const char* format, double value) {
    // The format must take exactly one double. Text longer than 63 characters is cut by snprintf
    // rather than overrunning the buffer.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string ShortWinnerName(const std::string& name) {
    const size_t blank = name.find(' ');
    // A name that is one word or starts with a blank has no usable initial and is returned
    // unchanged.
    if (blank == std::string::npos || blank == 0) return name;
    // The initial is cut by the length of the first UTF-8 character, not by one byte, so an
    // accented letter is not split in half.
    return name.substr(0, norvik::Utf8CharLength(name, 0)) + ". " + name.substr(blank + 1);
}

std::string TieNote(size_t others) {
    if (others == 0) return std::string();
    // The text starts with a blank because RowFor appends it directly to the short name, giving
    // "J. Smith and 2 others tied".
    return " and " + std::to_string(others) + " other" + (others == 1 ? "" : "s") + " tied";
}

std::string AwardValueText(awards::AwardId id, double value, awards::AwardFigure figure) {
    using awards::AwardId;
    std::string text;
    switch (id) {
        // These values carry a sign, so 12 prints as "+12" and 0 as "+0".
        case AwardId::MostValuablePlayer:
        case AwardId::HighestPlusMinus:
        case AwardId::HighestTurnoverDiff: text = Printed("%+.0f", value); break;
        // The value is divided by 60 before printing, so 1260 becomes "21" and, with its unit, "21
        // TOI".
        case AwardId::MostToiForward:
        case AwardId::MostToiDefenseman: text = Printed("%.0f", value / 60); break;
        // Going through float rounds to single precision first, which can decide the printed tenth
        // for a value lying right at a rounding boundary.
        case AwardId::HighestShootingPct: text = Printed("%.1f", static_cast<double>(static_cast<float>(value))); break;
        default: text = Printed("%.0f", value); break;
    }
    if (const char* unit = UnitOf(id, figure)) text += std::string(" ") + unit;
    return text;
}

int32_t WinnerFontSize(size_t bytes, int width, int height) {
    // Up to 28 bytes the design size is kept. A height of zero or less also ends here, which keeps
    // the division below from using it.
    if (bytes <= 28 || height <= 0) return 20;
    // At 1920 by 1080 the column is about 498 pixels wide, so 40 bytes give 498 / 41 = 12.1 and
    // the size 12, while 60 bytes give 8.2 and are raised to 10. Bytes are counted, not
    // characters, so accented names come out slightly smaller.
    const double size = width * kWinnerColumnShare * 1080.0 / (static_cast<double>(bytes + 1) * height);
    return static_cast<int32_t>(std::clamp(size, 10.0, 20.0));
}

EmptyNote HallOfFameEmptyNote(int32_t hofEmpty) {
    switch (hofEmpty) {
        case 1: return {"NO WORLD TO JUDGE IN SEASON MODE", "THE HALL OF FAME FOLLOWS A FRANCHISE'S RETIRED PLAYERS"};
        case 2: return {"NO CAREER ARCHIVE TO JUDGE IN THIS BUILD", "THE HALL OF FAME IS READ FROM THE CAREER ARCHIVE"};
        // Value 0 lands here, as does any value other than 1 and 2.
        default:
            return {"NO RETIRED PLAYERS TO JUDGE YET", "PLAY A SEASON OR TWO - PLAYERS RETIRE AND THEIR CAREERS ADD UP"};
    }
}

}  // namespace awardsui

namespace {

using awards::AwardId;
using awardsui::HofRow;
using awardsui::Row;

// These are the only awards BuildRows takes over from the cup league.
bool IsPodium(AwardId id) { return id == AwardId::GoldMedal || id == AwardId::SilverMedal || id == AwardId::BronzeMedal; }

// Ids the screen leaves out: the player's cup honours and the cup's best player.
bool Unlisted(AwardId id) {
    return id == AwardId::InternationalCup || id == AwardId::CupSquad || id == AwardId::CupSilver ||
           id == AwardId::CupBronze || id == AwardId::PlayerOfTheTournament;
}

// The id is left alone, because BuildRows has already set it from the slot's position. All other
// fields are overwritten, so when two stored awards go to the same slot the later one wins
// completely.
void Take(awards::AwardWinner& slot, const StoredAward& stored) {
    slot.awarded = true;
    slot.winnerName = stored.winnerName;
    slot.clubId = stored.clubId;
    slot.playerKey = stored.playerKey;
    slot.number = stored.number;
    slot.value = stored.value;
    slot.tiedNames = stored.tiedNames;
    slot.tiedKeys = stored.tiedKeys;
    slot.figure = stored.figure;
}

bool InRange(AwardId id) {
    const int32_t i = static_cast<int32_t>(id);
    // Ids read from the archive are used as vector indexes, so they pass this test first.
    return i >= 0 && i < awards::kAwardCount;
}

std::string Counted(const char* format, int64_t a, int64_t b) {
    char text[64];
    // int64_t is not long long on every platform, so the casts make the arguments match the %lld
    // in the formats.
    std::snprintf(text, sizeof text, format, static_cast<long long>(a), static_cast<long long>(b));
    return text;
}

// The remainder of a negative number is negative in C++, so n is added before the second
// remainder: cursor 0, step -1, n 5 gives -1, then 4. n must be above zero, which the callers
// check first.
int Wrap(int cursor, int step, int n) { return ((cursor + step) % n + n) % n; }

}  // namespace

std::optional<int32_t> SeasonUnderWay(const Season& season) {
    if (!season.playoffs.champion().empty()) return std::nullopt;
    return season.startYear;
}

AwardsArchiveReader AwardsArchiveOnDisk(std::optional<int32_t> seasonUnderWay) {
    AwardsArchiveReader r;
    // The year is captured by value, so the reader does not depend on the caller's variable.
    // Backfilling has to precede the two listings, otherwise seasons it has just stored would be
    // left out of the index.
    r.index = [seasonUnderWay](int32_t runId, const std::string& league) -> std::optional<AwardsArchiveReader::Index> {
        Database db;
        if (!OpenHistoryArchive(db)) return std::nullopt;
        // What the backfill could not store is simply not listed.
        AwardsRepository::BackfillFromArchive(db, runId, league, seasonUnderWay);
        return AwardsArchiveReader::Index{AwardsRepository::ListAwardSeasons(db, runId),
                                          AwardsRepository::ListAwardLeagues(db, runId)};
    };
    r.seasonAwards = [](int32_t runId, int32_t year, const std::string& league,
                        const std::string& cupLeague) -> std::optional<AwardsArchiveReader::SeasonAwards> {
        Database db;
        if (!OpenHistoryArchive(db)) return std::nullopt;
        AwardsArchiveReader::SeasonAwards out;
        out.own = AwardsRepository::LoadSeasonAwards(db, runId, year, league);
        // An empty cup league means the caller wants no cup awards, and out.cup stays empty.
        if (!cupLeague.empty()) out.cup = AwardsRepository::LoadSeasonAwards(db, runId, year, cupLeague);
        return out;
    };
    // The skater and goalie numbers are the score thresholds for induction, which BuildHofRows
    // takes from the game settings.
    r.board = [](int32_t runId, const std::vector<hallOfFameArchive::Candidate>& candidates, int32_t skater,
                 int32_t goalie) -> std::optional<std::vector<hallOfFameArchive::Entry>> {
        Database db;
        if (!OpenHistoryArchive(db)) return std::nullopt;
        return hallOfFameArchive::BuildHallOfFameBoard(db, runId, candidates, skater, goalie);
    };
    return r;
}

AwardsModel::AwardsModel(Season season_, SeasonStatTable regularStats_, SeasonStatTable playoffStats_, bool pushed_,
                         std::string ownLeague_, Franchise* franchise_, int width, int height, AwardsMeasure measure,
                         AwardsArchiveReader archive, ClubRosterSource clubRosters)
    : pushed(pushed_),
      franchise(franchise_),
      ownLeague(std::move(ownLeague_)),
      season(std::move(season_)),
      regularStats(std::move(regularStats_)),
      playoffStats(std::move(playoffStats_)),
      width_(width),
      height_(height),
      measure_(std::move(measure)),
      archive_(std::move(archive)),
      clubRosters_(std::move(clubRosters)) {
    hofView.columns = {{"NAME", 0.03f},     {"CLUB", 0.22f},  {"STATS", 0.43f},
                       {"HONOURS", 0.62f},  {"SCORE", 0.74f}, {"", 0.85f}};
    // The distance between the WINNER and CLUB positions is repeated in kWinnerColumnShare, which
    // sizes and fits the winner text. Moving either column means changing that constant as well.
    awardView.columns = {{"AWARD", 0.03f}, {"WINNER", 0.3435f}, {"CLUB", 0.6029f}, {"", 0.8539f}};
    teamView.columns = {{"AWARD", 0.03f}, {"CLUB", 0.363f}};
}

// Has to run before BuildRows, which produces no rows while either list is empty. Afterwards both
// lists hold at least one entry and both indexes point into them, whether or not the archive could
// be read.
void AwardsModel::LoadIndex() {
    seasonYears.clear();
    leagues.clear();
    if (season.runId > 0 && archive_.index) {
        // ownLeague may be empty, in which case the season's league stands for the user's.
        // BuildRows picks its home league by the same rule.
        const std::string league = ownLeague.empty() ? season.league : ownLeague;
        if (std::optional<AwardsArchiveReader::Index> index = archive_.index(season.runId, league)) {
            seasonYears = std::move(index->seasons);
            leagues = std::move(index->leagues);
        }
    }
    // Without an archive, or with nothing stored, the current season is the one page on offer.
    if (seasonYears.empty()) seasonYears.push_back(season.startYear);
    // The season's own league is always offered, so the screen opens on it
    // even while only another league (the cup of the season) holds awards.
    const auto place = std::lower_bound(leagues.begin(), leagues.end(), season.league);
    // lower_bound relies on the list being in ascending order. Inserting at the place it found
    // keeps that order, and the comparison prevents a second copy of a league already listed.
    if (place == leagues.end() || *place != season.league) leagues.insert(place, season.league);
    const auto year = std::find(seasonYears.begin(), seasonYears.end(), season.startYear);
    // With years 2021, 2022, 2023 and a start year of 2022 the index is 1. A start year that is
    // not listed opens the first entry instead.
    seasonIndex = year == seasonYears.end() ? 0 : static_cast<int32_t>(year - seasonYears.begin());
    const auto league = std::find(leagues.begin(), leagues.end(), season.league);
    leagueIndex = league == leagues.end() ? 0 : static_cast<int32_t>(league - leagues.begin());
}

int32_t AwardsModel::ShownYear() const {
    // An index outside the list, as when LoadIndex has not filled it yet, falls back to the
    // season's own year. ShownLeague does the same with the league.
    if (seasonIndex < 0 || seasonIndex >= static_cast<int32_t>(seasonYears.size())) return season.startYear;
    return seasonYears[static_cast<size_t>(seasonIndex)];
}

std::string AwardsModel::ShownLeague() const {
    if (leagueIndex < 0 || leagueIndex >= static_cast<int32_t>(leagues.size())) return season.league;
    return leagues[static_cast<size_t>(leagueIndex)];
}

// Fills the row in stages and returns early: an award nobody holds gets only its name and the
// placeholder, a club's award stops after the club, and only a player's award goes on to the
// winner, value and card fields.
Row AwardsModel::RowFor(const awards::AwardWinner& slot) const {
    Row row;
    row.awardName = awards::AwardLabel(slot.id);
    row.awarded = slot.awarded;
    if (!slot.awarded) {
        // The words stand where a winner would: a player's award under
        // WINNER, a club's under CLUB (its only column).
        (awards::IsClubAward(slot.id) ? row.clubText : row.winnerText) = awardsui::kNotAwarded;
        return row;
    }
    row.clubText = ClubNameFor(slot.clubId);
    row.clubId = slot.clubId;
    // hasWinner stays false for a club's award, so its row can never open a card.
    if (awards::IsClubAward(slot.id)) return row;
    if (!slot.winnerName.empty()) {
        const std::string text = awardsui::ShortWinnerName(slot.winnerName) + awardsui::TieNote(slot.tiedNames.size());
        // The size is a first estimate from the byte count of name and tie note together. FitWidth
        // then works with measured pixels at that size, so both steps must use the same size, and
        // the row keeps it for drawing.
        row.winnerFontSize = awardsui::WinnerFontSize(text.size(), width_, height_);
        const int room = static_cast<int>(width_ * awardsui::kWinnerColumnShare);
        const int pt = row.winnerFontSize;
        // Without a measure function every text counts as 0 pixels wide.
        row.winnerText = ui::FitWidth(text, room, [&](const std::string& s) { return measure_ ? measure_(s, pt) : 0; });
    }
    row.valueText = awardsui::AwardValueText(slot.id, slot.value, slot.figure);
    row.goalieWinner = awards::WonAsGoalie(slot.id, slot.figure);
    row.winnerName = slot.winnerName;
    row.number = slot.number;
    row.playerKey = slot.playerKey;
    // An award may be marked as awarded and still have no winner name; such a row opens no card.
    row.hasWinner = !slot.winnerName.empty();
    return row;
}

void AwardsModel::BuildRows() {
    awardRows.clear();
    teamRows.clear();
    reconstructed = false;
    if (seasonYears.empty() || leagues.empty()) return;
    const int32_t year = ShownYear();
    const std::string league = ShownLeague();
    // There is one slot per award id, filled or not, so awards missing from the archive still
    // appear as NOT AWARDED and the rows follow the enum's order.
    std::vector<awards::AwardWinner> slots(awards::kAwardCount);
    for (int32_t i = 0; i < awards::kAwardCount; ++i) slots[static_cast<size_t>(i)].id = static_cast<AwardId>(i);
    if (season.runId > 0 && archive_.seasonAwards) {
        const std::string cupLeague(LeagueCodeOf(LeagueKind::National, IsWomenLeague(league)));
        const std::string home = ownLeague.empty() ? season.league : ownLeague;
        // The cup's medals are shown only on the page of the user's own league. If that league is
        // the cup league itself, its medals are already among its own awards, and an empty name
        // tells the reader to skip the second read.
        const bool mergePodium = league == home && league != cupLeague;
        if (std::optional<AwardsArchiveReader::SeasonAwards> stored =
                archive_.seasonAwards(season.runId, year, league, mergePodium ? cupLeague : std::string())) {
            for (const StoredAward& a : stored->own) {
                if (!InRange(a.awardId)) continue;
                Take(slots[static_cast<size_t>(a.awardId)], a);
                // One reconstructed award marks the whole page. Only the league's own awards count
                // for this, not the medals merged below.
                if (a.reconstructed) reconstructed = true;
            }
            // Runs after the league's own awards, so a cup medal replaces one stored under the
            // league.
            for (const StoredAward& a : stored->cup)
                if (IsPodium(a.awardId)) Take(slots[static_cast<size_t>(a.awardId)], a);
        }
    }
    // The number of rows depends only on the award ids, not on what is stored, so a cursor stays
    // valid when the season or league changes.
    for (const awards::AwardWinner& slot : slots) {
        if (Unlisted(slot.id)) continue;
        const bool team = awards::IsClubAward(slot.id);
        (team ? teamRows : awardRows).push_back(RowFor(slot));
    }
}

// Gathers the retired players, has the archive judge them, and turns the answer into rows and
// inductees. hofEmpty records why the list has no rows; it stays 0 when a board was read, even one
// without entries.
void AwardsModel::BuildHofRows() {
    hofRows.clear();
    hofEmpty = 0;
    if (franchise == nullptr) {
        hofEmpty = 1;
        return;
    }
    std::vector<hallOfFameArchive::Candidate> candidates;
    auto consider = [&](const RetiredPlayer& r) {
        // A player without a key is left out.
        if (r.key == 0) return;
        // Both key and name must match for a duplicate. The first record met is kept, so the
        // franchise's own list, which is walked first, takes precedence over the roster's.
        for (const hallOfFameArchive::Candidate& c : candidates)
            if (c.key == r.key && c.name == r.name) return;
        hallOfFameArchive::Candidate c;
        c.key = r.key;
        c.name = r.name;
        c.club = ClubNameFor(r.club);
        c.goalie = r.goalie;
        // When the record has no season count, the experience usual for his age stands in.
        c.careerSeasons = r.seasons > 0 ? r.seasons : ExperienceYearsForAge(r.age);
        // The record keeps the franchise's season index; the board wants the year.
        c.year = static_cast<int32_t>(
            std::clamp<int64_t>(int64_t{franchise->startYear} + r.season + 1, INT32_MIN, INT32_MAX));
        // The year set above is one past the season's start: a franchise begun in 2023 with season
        // index 2 gives 2026. The sum is made in 64 bits and clamped, so extreme values cannot
        // overflow the 32-bit field.
        candidates.push_back(std::move(c));
    };
    for (const RetiredPlayer& r : franchise->retiredPlayers) consider(r);
    for (const RetiredPlayer& r : franchise->roster.retired) consider(r);
    const RuleSettings& settings = GameSettings();
    std::optional<std::vector<hallOfFameArchive::Entry>> board =
        archive_.board ? archive_.board(franchise->runId, candidates, settings.hofSkaterScore, settings.hofGoalieScore)
                       : std::nullopt;
    // A reader without a board function and an archive that did not open both end here. inductees
    // is not touched on this path.
    if (!board) {
        hofEmpty = 2;
        return;
    }
    // Every entry of the board becomes a row, but only the inducted ones are collected here, in
    // board order, for the roll of honour.
    std::vector<ceremonyScripts::Inductee> inducted;
    for (const hallOfFameArchive::Entry& e : *board) {
        if (e.inducted) {
            ceremonyScripts::Inductee i;
            i.name = e.name;
            i.clubText = e.club;
            i.isGoalie = e.goalie;
            i.trophies = e.trophies;
            i.rings = e.rings;
            i.cupSelections = e.cupHonours;
            i.cupMedals = e.medals;
            i.points[0] = e.regularPoints;
            i.points[1] = e.playoffPoints;
            i.points[2] = e.cupPoints;
            i.wins[0] = e.regularWins;
            i.wins[1] = e.playoffWins;
            i.wins[2] = e.cupWins;
            i.seasons = e.archiveSeasons;
            i.inducted = true;
            inducted.push_back(std::move(i));
        }
        HofRow row;
        row.name = e.name;
        row.club = e.club;
        row.key = e.key;
        row.goalie = e.goalie;
        row.seasons = e.careerSeasons;
        row.inducted = e.inducted;
        // A career of 12 seasons with 9 in the archive leaves 3 unarchived. The row counts as
        // estimated only if such seasons exist and also earned points; the career length is capped
        // at kMaxCareerYear first.
        const int64_t unarchived =
            int64_t{std::min(e.careerSeasons, hallOfFame::kMaxCareerYear)} - e.archiveSeasons;
        row.estimated = unarchived >= 1 && e.estimatePoints > 0;
        // Regular season and playoffs are added in 64 bits, and cup games are not included. A
        // goalie with 150 and 20 wins shows "170W", a skater his points instead.
        const int64_t games = int64_t{e.regularGames} + e.playoffGames;
        row.statsText = e.goalie ? Counted("%lldGP %lldW", games, int64_t{e.regularWins} + e.playoffWins)
                                 : Counted("%lldGP %lldP", games, int64_t{e.regularPoints} + e.playoffPoints);
        // T counts trophies, R rings and C cup honours; medals are passed to the ceremony but not
        // shown in the row.
        row.honoursText = std::to_string(e.trophies) + "T " + std::to_string(e.rings) + "R " +
                          std::to_string(e.cupHonours) + "C";
        row.scoreText = std::to_string(e.totalScore) + (row.estimated ? "*" : "");
        hofRows.push_back(std::move(row));
    }
    inductees = std::move(inducted);
}

awardsui::ListView& AwardsModel::View() {
    if (tab == awardsui::kTeamAwards) return teamView;
    if (tab == awardsui::kHallOfFame) return hofView;
    return awardView;
}

// The cast shares the choice of view between both overloads. The other View must go on changing
// nothing, because it runs here on const models.
const awardsui::ListView& AwardsModel::View() const { return const_cast<AwardsModel*>(this)->View(); }

int AwardsModel::RowCount() const {
    if (tab == awardsui::kTeamAwards) return static_cast<int>(teamRows.size());
    if (tab == awardsui::kHallOfFame) return static_cast<int>(hofRows.size());
    return static_cast<int>(awardRows.size());
}

std::optional<ui::CeremonyScript> AwardsModel::RollOfHonour() {
    // Limited to the hall tab, so merely opening the award tabs does not use up the year's
    // ceremony.
    if (franchise == nullptr || tab != awardsui::kHallOfFame) return std::nullopt;
    const int32_t year = SeasonYear(*franchise);
    if (year == 0 || year == franchise->lastRollOfHonourYear) return std::nullopt;
    ui::CeremonyScript script = ceremonyScripts::BuildRollOfHonourScript(inductees);
    // Nothing to show: the year is not kept, so a later board may still play.
    if (script.title.empty() || script.steps.empty()) return std::nullopt;
    // The year is written to the franchise, not the model, so opening the screen again in the same
    // year does not repeat the ceremony.
    franchise->lastRollOfHonourYear = year;
    return script;
}

// Keys are handled in a fixed order: quitting first, then tabs, ceremony, cursor, season, league,
// card and finally back. Quitting, a ceremony or an opened card ends the frame, and the keys after
// it are ignored.
AwardsOutcome AwardsModel::Handle(const FrameButtons& k) {
    AwardsOutcome out;
    if (k.quit) {
        out.quit = true;
        return out;
    }
    // Adding 2 modulo 3 is one step back without going negative: tab 0 becomes 2. Pressing both
    // shoulder buttons returns to the same tab.
    if (k.lb) tab = (tab + 2) % 3;
    if (k.rb) tab = (tab + 1) % 3;
    // Checked after the tab change, so switching to the hall starts the ceremony in the same
    // frame. Called every frame, it yields nothing once the year has been recorded.
    if ((out.ceremony = RollOfHonour())) return out;
    // The view and row count belong to the tab chosen above, so they cannot be fetched earlier.
    awardsui::ListView& view = View();
    const int n = RowCount();
    // Wrap divides by n, so an empty list must not reach it.
    if (n > 0) {
        if (k.up) view.cursor = Wrap(view.cursor, -1, n);
        if (k.down) view.cursor = Wrap(view.cursor, 1, n);
    }
    const int seasons = static_cast<int>(seasonYears.size());
    if (seasons >= 2) {
        if (k.left) {
            seasonIndex = Wrap(seasonIndex, -1, seasons);
            BuildRows();
        }
        if (k.right) {
            seasonIndex = Wrap(seasonIndex, 1, seasons);
            BuildRows();
        }
    }
    const int leagueCount = static_cast<int>(leagues.size());
    // One button cycles forward through the leagues and wraps from the last to the first.
    if (k.menu && leagueCount >= 2) {
        leagueIndex = Wrap(leagueIndex, 1, leagueCount);
        BuildRows();
    }
    // n was counted before any rebuild in this frame. It still holds because BuildRows gives the
    // same number of rows for every season and league.
    if (k.y && view.cursor >= 0 && view.cursor < n) {
        const size_t at = static_cast<size_t>(view.cursor);
        // The team tab has no branch, so the card button does nothing there and back is still
        // heard.
        if (tab == awardsui::kPlayerAwards) out.card = AwardCard(awardRows[at]);
        else if (tab == awardsui::kHallOfFame) out.card = HallOfFameCard(hofRows[at]);
        if (out.card) return out;
    }
    out.leave = k.back;
    return out;
}

int AwardsModel::VisibleRows() const {
    const int H = height_;
    auto sc = [H](int n) { return ui::Scaled(n, H); };
    // A row is at least one pixel high, which keeps the division at the end from dividing by zero
    // on tiny heights.
    const int r = std::max(1, sc(34));
    const int textPixels = H >= 1 ? std::max(20 * H / 1080, 12) : 20;
    // The header sits at the lower of two positions, so it clears the title block on any height.
    // At 1080, if design sizes scale one to one, that is max(154 + 34, 54 + 78 + 20 + 8) = 188.
    const int headerY = std::max(H / 7 + r, H / 20 + sc(78) + textPixels + sc(8));
    const int firstRow = headerY + sc(30);
    const int bottom = tab == awardsui::kHallOfFame ? sc(120) : sc(60);
    // Continuing at 1080, the first row is at 218, so an award tab fits (1080 - 218 - 60) / 34 =
    // 23 rows and the hall 21, since it keeps more room at the bottom. At least one row is
    // reported.
    return std::max(1, (H - firstRow - bottom) / r);
}

void AwardsModel::FollowCursor(int visible) {
    awardsui::ListView& view = View();
    view.scroll = ui::ScrollToCursor(view.cursor, view.scroll, std::max(1, visible));
}

std::string AwardsModel::Subtitle() const {
    if (tab == awardsui::kHallOfFame) return "EVERY RETIRED CAREER ON RECORD";
    std::string league = ShownLeague();
    // Works on a copy, so the league codes used for archive reads keep their underscores.
    std::replace(league.begin(), league.end(), '_', ' ');
    return league + "  " + FormatSeasonYears(ShownYear());
}

std::string AwardsModel::TabStrip() const {
    // The order has to match the Tab enum, because the current tab's number picks the label put in
    // brackets.
    static constexpr const char* kTabs[3] = {"PLAYER AWARDS", "TEAM AWARDS", "HALL OF FAME"};
    std::string strip;
    for (int32_t i = 0; i < 3; ++i) {
        if (i > 0) strip += "   ";
        strip += i == tab ? std::string("[ ") + kTabs[i] + " ]" : std::string(kTabs[i]);
    }
    return strip;
}

// Mirrors the conditions under which Handle opens a card, so the card hint appears exactly when
// the button would work. A change to one needs the same change in the other.
bool AwardsModel::CursorOpensCard() const {
    const awardsui::ListView& view = View();
    if (view.cursor < 0 || view.cursor >= RowCount()) return false;
    if (tab == awardsui::kHallOfFame) return true;
    return tab == awardsui::kPlayerAwards && awardRows[static_cast<size_t>(view.cursor)].hasWinner;
}

std::vector<std::string> AwardsModel::Hints(int visible) const {
    const bool hall = tab == awardsui::kHallOfFame;
    std::vector<std::string> hints{ui::kHintTabs};
    if (RowCount() > visible) hints.push_back(ui::kHintScroll);
    if (CursorOpensCard()) hints.push_back(ui::kHintCard);
    // The limits of two match those in Handle: with a single season or league the keys have
    // nothing to change.
    if (!hall && seasonYears.size() >= 2) hints.push_back(ui::kHintPage);
    if (!hall && leagues.size() >= 2) hints.push_back(ui::kHintFilter);
    hints.push_back(ui::kHintBack);
    return hints;
}

std::string AwardsModel::WatermarkClub() const {
    if (tab == awardsui::kHallOfFame) return std::string();
    const std::vector<Row>& rows = tab == awardsui::kTeamAwards ? teamRows : awardRows;
    const int cursor = View().cursor;
    if (cursor < 0 || cursor >= static_cast<int>(rows.size())) return std::string();
    const Row& row = rows[static_cast<size_t>(cursor)];
    // Only the award tabs reach this point, and an award nobody holds gives no club.
    return row.awarded ? row.clubId : std::string();
}

CardRecords AwardsModel::Records() const {
    CardRecords records = GameCardRecords(franchise, &season);
    // The extra roster source is attached only for a single season; with a franchise the records
    // are used as GameCardRecords builds them.
    if (franchise == nullptr) records.clubRoster = clubRosters_;
    return records;
}

std::optional<AwardsCard> AwardsModel::AwardCard(const Row& row) const {
    if (!row.hasWinner) return std::nullopt;
    CardFacts facts;
    facts.key = row.playerKey;
    facts.name = row.winnerName;
    facts.clubId = row.clubId;
    facts.clubName = row.clubText;
    facts.number = row.number;
    facts.runId = season.runId;
    // The league is the first non-empty of three: the one on show, the one the club plays in, and
    // the season's own.
    facts.league = ShownLeague();
    if (facts.league.empty()) facts.league = ClubLeagueFor(row.clubId);
    if (facts.league.empty()) facts.league = season.league;
    // Only an award judged on goalie play fixes the position. Otherwise it is left empty here for
    // the resolver.
    if (row.goalieWinner) facts.position = "G";
    // A past season's card keeps the club the archive names; who he is
    // comes from his records as on every other card.
    facts.keepClub = ShownYear() != season.startYear;
    facts.seasonTable = &regularStats;
    AwardsCard card;
    card.subject = ResolveCardSubject(Records(), facts);
    return card;
}

// A hall row holds no club id, number or league, so the card is looked up by key, name and club
// name within the franchise's run.
AwardsCard AwardsModel::HallOfFameCard(const HofRow& row) const {
    CardFacts facts;
    facts.key = row.key;
    facts.name = row.name;
    facts.clubName = row.club;
    if (row.goalie) facts.position = "G";
    if (franchise != nullptr) facts.runId = franchise->runId;
    AwardsCard card;
    // s refers to the subject inside the card, so the changes below reach the returned value. They
    // come after the lookup because they correct or complete its result.
    CardSubject& s = card.subject = ResolveCardSubject(Records(), facts);
    s.retired = true;
    // The goalie archetype is only a fallback; one found by the lookup is kept.
    if (row.goalie && s.archetypeCode.empty()) s.archetypeCode = "GOL";
    // The board's season count is used only when no biography was found.
    if (!s.bioKnown) s.seasonsPlayed = row.seasons;
    return card;
}
