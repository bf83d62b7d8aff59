// What the injuries report knows and does, without a window: the seasons a
// franchise has injury events for, the events still held in the franchise
// (not yet in the history archive) and the archived ones of the season on
// show, the filter (all, injuries, illnesses), the sort, the cursor, and
// what one frame's keys make of them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "engine/logger.h"
#include "franchise/franchise.h"
#include "franchise/season/seasonCalendar.h"
#include "screens/player/playerCardModel.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

namespace ui {

// One injury or illness event as the report lists it.
struct InjuryRow {
    std::string playerName;
    std::string source;      // "PENDING SAVE" for an event the franchise still holds; empty when archived
    std::string injuryName;  // "(unrecorded)" when the event names none
    int32_t daysOut = 0;
    bool illness = false;
    int32_t season = 0;
    int32_t day = 0;  // day of the season; negative before the first game day
    uint64_t playerKey = 0;
    std::string club;

    bool operator==(const InjuryRow&) const = default;
};

}  // namespace ui

// The history archive as the report reads it. Each read answers none when
// the archive does not open.
struct InjuryArchiveReader {
    std::function<std::optional<std::vector<int32_t>>(int32_t runId)> seasons;
    std::function<std::optional<std::vector<InjuryEvent>>(int32_t runId, int32_t season)> events;
};

// Reads that open the archive under the writable base afresh each time.
InjuryArchiveReader InjuryArchiveOnDisk();

struct InjuriesOutcome {
    bool quit = false;
    bool openCard = false;  // the card of the row under the cursor
    bool leave = false;     // back: pop
};

class InjuriesModel {
public:
    static constexpr int kColumnCount = 7;
    static const std::array<ui::TableColumn, kColumnCount> kColumns;

    // The franchise must outlive the model. Nothing is read yet.
    InjuriesModel(const Franchise& franchise, SeasonCalendar calendar,
                  InjuryArchiveReader archive = InjuryArchiveOnDisk());

    // The line to log when the franchise has no archive run (run id 0 or
    // less); empty otherwise.
    std::string RunIdProblem() const;

    // The seasons of the archive, of the held events and the calendar's
    // year, ascending; the calendar's year is selected.
    void BuildSeasons();
    // The archived events of one season, read once while it stays selected.
    void LoadSeasonIntoCache(int32_t season);
    // The rows of the selected season through the filter: held events first,
    // then archived ones; then sorted.
    void BuildRows();
    // Sorts by the column (flag set: ascending), ties by player name in the
    // same direction; cursor and scroll go to the first row.
    void SortRows();
    // "PRESEASON" for a negative day, else the number.
    static std::string PreseasonLabel(int32_t day);

    InjuriesOutcome Handle(const FrameButtons& keys);
    void FollowCursor(int visible);

    // "1 INJURY", "4 INJURIES".
    std::string CountLine() const;
    // "< 2030 >  ALL  3 EVENTS  (1 PENDING SAVE)"; empty without seasons.
    std::string SeasonLine() const;
    std::vector<std::string> Hints() const;
    // PLAYER, TEAM (the abbreviation; empty when it would only repeat the
    // id), INJURY, DAYS OUT ("12d", "RETURNED" at 0), TYPE, SEASON, DAY.
    static std::array<std::string, kColumnCount> Cells(const ui::InjuryRow& row);
    // The row under the cursor, or null.
    const ui::InjuryRow* CursorRow() const;
    // What the row under the cursor tells the player card; false without one.
    bool CardFactsForCursor(CardFacts& facts) const;

    const std::vector<ui::InjuryRow>& rows() const { return rows_; }
    const std::vector<int32_t>& seasons() const { return seasons_; }
    int currentSeason() const { return currentSeason_; }
    int selectedSeason() const { return selectedSeason_; }
    int filter() const { return filter_; }
    int pendingCount() const { return pendingCount_; }
    int cacheSeason() const { return cacheSeason_; }
    int sortColumn() const { return sortColumn_; }
    bool sortFlag() const { return sortFlag_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }
    const Franchise& franchise() const { return franchise_; }

private:
    bool Admits(bool illness) const;
    void TellArchiveClosed();

    const Franchise& franchise_;
    SeasonCalendar calendar_;
    InjuryArchiveReader archive_;
    norvik::Logger logger_;
    bool archiveClosedTold_ = false;
    std::vector<int32_t> seasons_;
    int currentSeason_ = 0;
    int selectedSeason_ = 0;
    int filter_ = 0;  // 0 all, 1 injuries, 2 illnesses
    int pendingCount_ = 0;
    std::vector<InjuryEvent> cache_;
    int32_t cacheSeason_ = -1;
    std::vector<ui::InjuryRow> rows_;
    int sortColumn_ = 6;
    bool sortFlag_ = false;
    int cursor_ = 0;
    int scroll_ = 0;
};
