// What the awards screen knows and does, without a window: the seasons and
// leagues of a run that hold awards (after the archive has reconstructed the
// missing ones), the PLAYER AWARDS and TEAM AWARDS rows of the season and
// league on show, the HALL OF FAME rows of the franchise's retired players as
// the archive's board judges them, the three tabs with their cursors, the
// roll of honour played once per franchise year, and the player cards a row
// opens.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/season.h"
#include "franchise/seasonStats.h"
#include "history/awardsArchive.h"
#include "history/ceremonyScript.h"
#include "history/ceremonyScripts.h"
#include "history/hallOfFame.h"
#include "screens/player/cardRecordsModel.h"
#include "screens/player/playerCardModel.h"
#include "ui/reportTable.h"

struct Franchise;

namespace awardsui {

inline constexpr const char* kNotAwarded = "NOT AWARDED";

// One row of PLAYER AWARDS or TEAM AWARDS.
struct Row {
    std::string awardName;
    std::string winnerText;  // short name and tie note, fitted to the WINNER column; "NOT AWARDED"
    std::string clubText;    // the club's name; "NOT AWARDED" for a club's award
    std::string valueText;
    bool awarded = false;
    int32_t winnerFontSize = 20;  // the point size winnerText was fitted at
    std::string winnerName;
    std::string clubId;
    int32_t number = 0;
    uint64_t playerKey = 0;
    bool hasWinner = false;  // only such rows open a card
    bool goalieWinner = false;  // the award judged him as a goalie

    bool operator==(const Row&) const = default;
};

// One row of HALL OF FAME.
struct HofRow {
    std::string name;
    std::string club;
    std::string statsText;    // "860GP 540P", a goalie "310GP 170W"
    std::string honoursText;  // "2T 1R 3C"
    std::string scoreText;    // the total, "*" after it when estimated
    bool inducted = false;
    uint64_t key = 0;
    bool goalie = false;
    int32_t seasons = 0;
    bool estimated = false;  // seasons before the archive began earned points

    bool operator==(const HofRow&) const = default;
};

struct Column {
    std::string label;
    float xFraction = 0.0f;  // left edge as a fraction of the width
};

struct ListView {
    std::vector<Column> columns;
    int32_t cursor = 0;
    int32_t scroll = 0;
};

enum Tab : int32_t { kPlayerAwards = 0, kTeamAwards = 1, kHallOfFame = 2 };

// The WINNER column's share of the width.
inline constexpr double kWinnerColumnShare = 0.6029 - 0.3435;

// "J. Smith" from "John Smith" ("Ann Marie Lee" keeps "Marie Lee" whole); a
// name without a blank after its first character stays whole.
std::string ShortWinnerName(const std::string& name);
// " and 2 others tied", " and 1 other tied"; empty for no other.
std::string TieNote(size_t others);
// The value of an award with its unit: "21 TOI", "17.4 %", "+12", "96 PTS";
// the figure the award was won on names its own unit ("12 W").
std::string AwardValueText(awards::AwardId id, double value,
                           awards::AwardFigure figure = awards::AwardFigure::AsAwarded);
// The point size a winner text of `bytes` bytes is fitted at: 20 up to 28
// bytes (or without a height), else what fills the column, 10 to 20.
int32_t WinnerFontSize(size_t bytes, int width, int height);

// The three explanations of an empty HALL OF FAME, by hofEmpty.
struct EmptyNote {
    const char* first;
    const char* second;
};
EmptyNote HallOfFameEmptyNote(int32_t hofEmpty);

inline constexpr const char* kEstimatedNote = "* = ESTIMATED: SEASONS BEFORE THE ARCHIVE BEGAN";
inline constexpr const char* kReconstructedNote =
    "RECONSTRUCTED FROM THE ARCHIVE - PLAYERS' CHOICE AND ROOKIE OF THE YEAR NEED DATA THIS SEASON DID NOT RECORD";

}  // namespace awardsui

// The history archive as the awards screen reads it. Each read answers none
// when the archive does not open.
struct AwardsArchiveReader {
    struct Index {
        std::vector<int32_t> seasons;
        std::vector<std::string> leagues;
    };
    struct SeasonAwards {
        std::vector<StoredAward> own;  // the league's
        std::vector<StoredAward> cup;  // the cup league's, when asked for
    };
    // Reconstructs the missing seasons of the run, then lists what is stored.
    std::function<std::optional<Index>(int32_t runId, const std::string& league)> index;
    // A season's awards of the league, and of the cup league unless it is empty.
    std::function<std::optional<SeasonAwards>(int32_t runId, int32_t year, const std::string& league,
                                              const std::string& cupLeague)>
        seasonAwards;
    std::function<std::optional<std::vector<hallOfFameArchive::Entry>>(
        int32_t runId, const std::vector<hallOfFameArchive::Candidate>& candidates, int32_t skaterThreshold,
        int32_t goalieThreshold)>
        board;
};

// The year of a season whose playoffs have no champion yet: its honours are
// still being decided. None once the final is won.
std::optional<int32_t> SeasonUnderWay(const Season& season);

// Reads that open the archive under the writable base afresh each time. The
// user league's season under way, if any, is never reconstructed.
AwardsArchiveReader AwardsArchiveOnDisk(std::optional<int32_t> seasonUnderWay = std::nullopt);

// Width in pixels of a text at a design point size.
using AwardsMeasure = std::function<int(const std::string& text, int pt)>;

// A player card to open, filled from the records that hold the player.
struct AwardsCard {
    CardSubject subject;
};

struct AwardsOutcome {
    bool quit = false;
    bool leave = false;  // back: pop when pushed, else a new main menu
    std::optional<ui::CeremonyScript> ceremony;
    std::optional<AwardsCard> card;
};

class AwardsModel {
public:
    // The franchise (null for a single season) must outlive the model; the
    // model writes its year of the last roll of honour. Nothing is read yet.
    // clubRosters is where a single season's cards find the players its own
    // rosters do not hold.
    AwardsModel(Season season, SeasonStatTable regularStats, SeasonStatTable playoffStats, bool pushed,
                std::string ownLeague, Franchise* franchise, int width, int height, AwardsMeasure measure,
                AwardsArchiveReader archive = AwardsArchiveOnDisk(),
                ClubRosterSource clubRosters = DatabaseClubRosters());

    void LoadIndex();
    void BuildRows();
    void BuildHofRows();

    AwardsOutcome Handle(const FrameButtons& keys);

    // The rows that fit on the current tab, and the scroll that keeps its
    // cursor among them.
    int VisibleRows() const;
    void FollowCursor(int visible);

    int32_t ShownYear() const;
    std::string ShownLeague() const;
    std::string Subtitle() const;
    std::string TabStrip() const;
    std::vector<std::string> Hints(int visible) const;
    awardsui::ListView& View();
    const awardsui::ListView& View() const;
    int RowCount() const;
    // The cursor row's club on the award tabs when it is awarded; else empty.
    std::string WatermarkClub() const;
    bool CursorOpensCard() const;

    // Player cards, and the records they are filled from.
    CardRecords Records() const;
    std::optional<AwardsCard> AwardCard(const awardsui::Row& row) const;
    AwardsCard HallOfFameCard(const awardsui::HofRow& row) const;

    // The screen's record.
    bool pushed = true;
    Franchise* franchise = nullptr;
    std::string ownLeague;
    Season season;
    SeasonStatTable regularStats;
    SeasonStatTable playoffStats;
    int32_t tab = awardsui::kPlayerAwards;
    std::vector<int32_t> seasonYears;
    std::vector<std::string> leagues;
    int32_t seasonIndex = 0;
    int32_t leagueIndex = 0;
    bool reconstructed = false;
    std::vector<awardsui::Row> awardRows;
    std::vector<awardsui::Row> teamRows;
    std::vector<awardsui::HofRow> hofRows;
    std::vector<ceremonyScripts::Inductee> inductees;
    awardsui::ListView hofView;
    int32_t hofEmpty = 0;  // why HALL OF FAME is empty: 0 nobody yet, 1 no franchise, 2 no archive
    awardsui::ListView awardView;
    awardsui::ListView teamView;

private:
    awardsui::Row RowFor(const awards::AwardWinner& slot) const;
    // The roll of honour of this franchise year, once.
    std::optional<ui::CeremonyScript> RollOfHonour();

    int width_ = 0;
    int height_ = 0;
    AwardsMeasure measure_;
    AwardsArchiveReader archive_;
    ClubRosterSource clubRosters_;
};
