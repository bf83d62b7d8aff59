// The injuries report's seasons, rows, sort and keys.
#include "screens/reports/injuriesModel.h"

#include <algorithm>
#include <utility>

#include "franchise/livingPlayer.h"
#include "history/historyArchive.h"
#include "history/injuryArchive.h"
#include "league/teamRepository.h"
#include "ui/legendText.h"

namespace {

// Merges a franchise's held injury events with the archived ones of one season into a filtered,
// sorted list with a cursor. BuildSeasons must run before BuildRows, which indexes the season
// list, fills a one-season cache from the archive, gathers the rows and ends in SortRows. Handle
// turns keys into changes of sort, season or filter; a new season or filter rebuilds the rows, a
// new sort only reorders them. Archive reads go through two replaceable functions, and when they
// fail the report carries on with the held events.
constexpr const char* kFilterNames[] = {"ALL", "INJURIES", "ILLNESSES"};
constexpr const char* kPendingSource = "PENDING SAVE";

int Sign(int64_t d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// Compares two rows by one column and answers -1, 0 or 1 for ascending order. The case numbers are
// positions in kColumns, so moving a column there means renumbering here. An unknown column makes
// all rows equal, which leaves the order to the name tie-break in SortRows.
int ColumnDifference(const ui::InjuryRow& a, const ui::InjuryRow& b, int column) {
    switch (column) {
        case 0: return Sign(a.playerName.compare(b.playerName));
        case 1: return Sign(a.club.compare(b.club));
        case 2: return Sign(a.injuryName.compare(b.injuryName));
        // Widened to 64 bits before subtracting, so that two distant 32-bit values cannot overflow
        // and flip the sign.
        case 3: return Sign(static_cast<int64_t>(a.daysOut) - b.daysOut);
        // False counts as 0 and true as 1, so injuries come before illnesses when ascending.
        case 4: return Sign(static_cast<int>(a.illness) - static_cast<int>(b.illness));
        case 5: return Sign(static_cast<int64_t>(a.season) - b.season);
        case 6: return Sign(static_cast<int64_t>(a.day) - b.day);
        default: return 0;
    }
}

ui::InjuryRow RowOf(const InjuryEvent& e, const char* source) {
    ui::InjuryRow row;
    row.playerName = e.playerName;
    row.source = source;
    row.injuryName = e.injuryName.empty() ? "(unrecorded)" : e.injuryName;
    row.daysOut = e.daysOut;
    row.illness = e.illness;
    row.season = e.seasonYear;
    row.day = e.day;
    row.playerKey = e.playerKey;
    row.club = e.club;
    return row;
}

}  // namespace

// Cells and ColumnDifference follow this order. Each number is the column's horizontal position,
// which the drawing code passes through ColumnX.
const std::array<ui::TableColumn, InjuriesModel::kColumnCount> InjuriesModel::kColumns = {{
    {"PLAYER", 0.03f},
    {"TEAM", 0.317f},
    {"INJURY", 0.3748f},
    {"DAYS OUT", 0.6045f},
    {"TYPE", 0.7081f},
    {"SEASON", 0.8003f},
    {"DAY", 0.881f},
}};

InjuryArchiveReader InjuryArchiveOnDisk() {
    InjuryArchiveReader reader;
    reader.seasons = [](int32_t runId) -> std::optional<std::vector<int32_t>> {
        Database db;
        // A failed open must answer none rather than an empty list: the model logs the closed
        // archive on none, while an empty list just means no entries.
        if (!OpenHistoryArchive(db)) return std::nullopt;
        return InjuryEventRepository::LoadSeasons(db, runId);
    };
    reader.events = [](int32_t runId, int32_t season) -> std::optional<std::vector<InjuryEvent>> {
        Database db;
        if (!OpenHistoryArchive(db)) return std::nullopt;
        return InjuryEventRepository::LoadInjuryEvents(db, runId, season);
    };
    return reader;
}

InjuriesModel::InjuriesModel(const Franchise& franchise, SeasonCalendar calendar, InjuryArchiveReader archive)
    : franchise_(franchise), calendar_(calendar), archive_(std::move(archive)) {}

std::string InjuriesModel::RunIdProblem() const {
    if (franchise_.runId > 0) return std::string();
    return "InjuriesState: franchise runId is " + std::to_string(franchise_.runId) +
           " - the archive is keyed on it, so no rows can be read.";
}

void InjuriesModel::TellArchiveClosed() {
    // Both BuildSeasons and LoadSeasonIntoCache can end here, and the second again for other
    // seasons; the flag keeps it to one log line in the life of the model.
    if (archiveClosedTold_) return;
    archiveClosedTold_ = true;
    logger_.Err("InjuriesState: the history archive of run " + std::to_string(franchise_.runId) +
                " did not open - only the injuries not yet saved are shown.");
}

void InjuriesModel::BuildSeasons() {
    seasons_.clear();
    // Without a run id the archive is not asked at all, so that case is reported by RunIdProblem
    // and not as a closed archive.
    if (franchise_.runId > 0 && archive_.seasons) {
        const std::optional<std::vector<int32_t>> archived = archive_.seasons(franchise_.runId);
        if (archived) {
            seasons_ = *archived;
        } else {
            TellArchiveClosed();
        }
    }
    for (const InjuryEvent& e : franchise_.injuryEvents) seasons_.push_back(e.seasonYear);
    // Adding the calendar's year means the list is never empty after this and the find below
    // always succeeds. With 2028 and 2029 archived, a held event of 2029 and a calendar year of
    // 2030, the list becomes 2028, 2029, 2030 and index 2 is selected.
    seasons_.push_back(calendar_.startYear);
    // unique drops only neighbouring duplicates, so the sort has to come first.
    std::sort(seasons_.begin(), seasons_.end());
    seasons_.erase(std::unique(seasons_.begin(), seasons_.end()), seasons_.end());
    const auto at = std::find(seasons_.begin(), seasons_.end(), calendar_.startYear);
    currentSeason_ = static_cast<int>(at - seasons_.begin());
    selectedSeason_ = currentSeason_;
}

void InjuriesModel::LoadSeasonIntoCache(int32_t season) {
    if (cacheSeason_ == season) return;
    cache_.clear();
    // The season is marked as loaded before the read. A failed read therefore leaves an empty
    // cache that counts as loaded, and the archive is not tried again until another season has
    // been asked for.
    cacheSeason_ = season;
    if (franchise_.runId <= 0 || !archive_.events) return;
    std::optional<std::vector<InjuryEvent>> events = archive_.events(franchise_.runId, season);
    if (!events) {
        TellArchiveClosed();
        return;
    }
    cache_ = std::move(*events);
}

bool InjuriesModel::Admits(bool illness) const {
    if (filter_ == 1) return !illness;
    if (filter_ == 2) return illness;
    return true;
}

void InjuriesModel::BuildRows() {
    rows_.clear();
    // Counts only the held events that pass the season and the filter, so the number in SeasonLine
    // agrees with the rows listed.
    pendingCount_ = 0;
    if (seasons_.empty()) return;
    const int32_t season = seasons_[static_cast<size_t>(selectedSeason_)];
    LoadSeasonIntoCache(season);
    for (const InjuryEvent& e : franchise_.injuryEvents) {
        if (e.seasonYear != season || !Admits(e.illness)) continue;
        rows_.push_back(RowOf(e, kPendingSource));
        ++pendingCount_;
    }
    for (const InjuryEvent& e : cache_) {
        if (e.seasonYear != season || !Admits(e.illness)) continue;
        rows_.push_back(RowOf(e, ""));
    }
    // An event recorded without a club takes the club the player is found at now, and stays
    // without one if he is not found. This precedes the sort because the TEAM column compares the
    // club.
    for (ui::InjuryRow& row : rows_) {
        if (!row.club.empty()) continue;
        LivingPlayerIdentity who;
        if (FindLivingPlayer(franchise_, row.playerKey, who)) row.club = who.club;
    }
    SortRows();
}

void InjuriesModel::SortRows() {
    const int column = sortColumn_;
    const bool ascending = sortFlag_;
    std::sort(rows_.begin(), rows_.end(), [column, ascending](const ui::InjuryRow& a, const ui::InjuryRow& b) {
        int d = ColumnDifference(a, b, column);
        if (d == 0) d = Sign(a.playerName.compare(b.playerName));
        // Equal rows answer false in both directions, as std::sort requires; using <= or >= here
        // would break its ordering rule.
        return ascending ? d < 0 : d > 0;
    });
    cursor_ = 0;
    scroll_ = 0;
}

std::string InjuriesModel::PreseasonLabel(int32_t day) { return day < 0 ? "PRESEASON" : std::to_string(day); }

InjuriesOutcome InjuriesModel::Handle(const FrameButtons& keys) {
    InjuriesOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    // Decided on the rows as they were before this frame's season or filter change. If the rebuild
    // leaves none, CardFactsForCursor answers false and no card opens.
    out.openCard = keys.y && !rows_.empty();
    out.leave = keys.back;
    const ui::SortStep step = ui::StepSort(sortColumn_, sortFlag_, kColumnCount, keys.left, keys.right, keys.x);
    sortColumn_ = step.column;
    sortFlag_ = step.flag;
    // Sorting resets the cursor, so it goes before the cursor step: an up or down press in the
    // same frame counts from the first row.
    if (step.acted) SortRows();
    cursor_ = ui::WrapCursor(cursor_, static_cast<int>(rows_.size()), keys.up, keys.down);
    if ((keys.lb || keys.rb) && !seasons_.empty()) {
        const int n = static_cast<int>(seasons_.size());
        // Adding n before the modulo keeps the index from going negative: with 3 seasons, LB at
        // index 0 gives (0 + 3 - 1) % 3 = 2, the latest one. LB and RB together cancel out, though
        // the rows are still rebuilt.
        if (keys.lb) selectedSeason_ = (selectedSeason_ + n - 1) % n;
        if (keys.rb) selectedSeason_ = (selectedSeason_ + 1) % n;
        BuildRows();
        // A season change ends the frame, so a filter press made with it is ignored.
        return out;
    }
    if (keys.menu) {
        // Cycles through the three entries of kFilterNames, whose positions are the values Admits
        // tests.
        filter_ = (filter_ + 1) % 3;
        BuildRows();
    }
    return out;
}

void InjuriesModel::FollowCursor(int visible) { scroll_ = ui::ScrollToCursor(cursor_, scroll_, visible); }

std::string InjuriesModel::CountLine() const {
    return ui::CountedNoun(static_cast<int>(rows_.size()), " INJURY", " INJURIES");
}

std::string InjuriesModel::SeasonLine() const {
    if (seasons_.empty()) return std::string();
    std::string line = "< " + std::to_string(seasons_[static_cast<size_t>(selectedSeason_)]) + " >  " +
                       kFilterNames[filter_] + "  " + std::to_string(rows_.size()) + " EVENTS";
    if (pendingCount_ > 0) line += "  (" + std::to_string(pendingCount_) + " PENDING SAVE)";
    return line;
}

std::vector<std::string> InjuriesModel::Hints() const {
    if (rows_.empty()) return {ui::kHintTabs, ui::kHintFilter, ui::kHintBack};
    return {ui::kHintMove, ui::kHintSort, ui::kHintReverse, ui::kHintTabs, ui::kHintFilter, ui::kHintCard,
            ui::kHintBack};
}

std::array<std::string, InjuriesModel::kColumnCount> InjuriesModel::Cells(const ui::InjuryRow& row) {
    // An abbreviation equal to the id is taken as no abbreviation, and the cell is left blank.
    const std::string& abbr = ClubAbbrFor(row.club);
    return {row.playerName,
            abbr == row.club ? std::string() : abbr,
            row.injuryName,
            row.daysOut == 0 ? std::string("RETURNED") : std::to_string(row.daysOut) + "d",
            row.illness ? "ILLNESS" : "INJURY",
            std::to_string(row.season),
            PreseasonLabel(row.day)};
}

const ui::InjuryRow* InjuriesModel::CursorRow() const {
    // With no rows the cursor rests at 0, which this check turns into null.
    if (cursor_ < 0 || static_cast<size_t>(cursor_) >= rows_.size()) return nullptr;
    return &rows_[static_cast<size_t>(cursor_)];
}

bool InjuriesModel::CardFactsForCursor(CardFacts& facts) const {
    const ui::InjuryRow* row = CursorRow();
    if (row == nullptr) return false;
    // Cleared only once a row is found, so a false answer leaves the caller's facts untouched; the
    // reset keeps older values from mixing with this player's.
    facts = CardFacts{};
    facts.key = row->playerKey;
    facts.name = row->playerName;
    facts.clubId = row->club;
    facts.clubName = ClubNameFor(row->club);
    facts.league = ClubLeagueFor(row->club);
    facts.runId = franchise_.runId;
    return true;
}
