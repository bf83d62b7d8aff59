// The transactions log's seasons, rows, filter, sort and keys.
#include "screens/reports/transactionsModel.h"

#include <algorithm>
#include <utility>

#include "franchise/season/mailTexts.h"
#include "league/teamRepository.h"
#include "ui/legendText.h"

namespace {

// Merges the moves a franchise still holds with its archived ones into the rows of one season, and
// steps season, filter, sort and cursor from the keys. The seasons must be built before the rows,
// because rows are made for the selected season. Each rebuild empties the rows, offers both
// sources to the filter and ends in a sort, which also puts the cursor back on top; a change of
// sort alone only reorders. Archived moves are cached for a single year, while held moves are
// reread on each rebuild.
template <class T>
int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

std::string ClubLabelOrDashes(const std::string& club) { return club.empty() ? std::string("--") : ClubLabelFor(club); }

int KeyDifference(const TransactionRow& a, const TransactionRow& b, int column) {
    switch (column) {
        case 0: {
            int d = Order(a.seasonYear, b.seasonYear);
            if (d == 0) d = Order(a.day, b.day);
            // Negated so that the default high-to-low sort keeps source order within a day: orders
            // -2, -1 and 0 come out in just that sequence, held moves before archived ones.
            if (d == 0) d = -Order(a.order, b.order);
            return d;
        }
        case 1: return Order(a.playerText, b.playerText);
        case 2: return Order(a.fromLabel, b.fromLabel);
        // Compares the club's label, not the shown text, so a "SCRATCHED" or "ACTIVE" row stays
        // among its club's other rows.
        case 3: return Order(a.toSortLabel, b.toSortLabel);
        case 4: return Order(a.typeLabel, b.typeLabel);
        default: return 0;
    }
}

}  // namespace

const std::array<ui::TableColumn, TransactionsModel::kColumnCount> TransactionsModel::kColumns = {{
    {"DATE", 0.0f},
    {"PLAYER", 0.1386f},
    {"FROM", 0.3231f},
    {"TO", 0.5649f},
    {"TYPE", 0.8067f},
}};

TransactionsModel::TransactionsModel(const Franchise& franchise, SeasonCalendar calendar,
                                     TransactionArchiveReader archive)
    : franchise_(franchise), calendar_(calendar), archive_(std::move(archive)) {}

// A run id above 0 is the condition for every archive read in this class; at 0 or below only the
// held moves are listed.
std::string TransactionsModel::RunIdProblem() const {
    if (franchise_.runId > 0) return std::string();
    return "TransactionsState: franchise runId is " + std::to_string(franchise_.runId) +
           " - the archive is keyed on it, so no rows can be read.";
}

// Keeps one entry per year however many moves or sources report it. Only the calendar's own season
// knows its game days; the 0 given to the others makes BuildRows fall back and SeasonLine mark the
// dates approximate.
void TransactionsModel::NoteSeason(int32_t year) {
    for (SeasonEntry& entry : seasons_) {
        if (entry.year != year) continue;
        entry.hasRows = true;
        return;
    }
    seasons_.push_back({year, year == calendar_.startYear ? calendar_.gameDays : 0, true});
}

void TransactionsModel::BuildSeasons() {
    seasons_.clear();
    if (franchise_.runId > 0 && archive_.seasons) {
        if (const std::optional<std::vector<int32_t>> years = archive_.seasons(franchise_.runId))
            for (int32_t year : *years) NoteSeason(year);
    }
    for (const Transaction& t : franchise_.transactions) NoteSeason(t.seasonYear);
    // The calendar's season is offered even when nothing has moved in it, marked as having no rows
    // so that the selection below can pass over it.
    if (calendar_.startYear > 0 &&
        std::none_of(seasons_.begin(), seasons_.end(),
                     [this](const SeasonEntry& e) { return e.year == calendar_.startYear; }))
        seasons_.push_back({calendar_.startYear, calendar_.gameDays, false});
    selected_ = 0;
    if (seasons_.empty()) return;
    std::stable_sort(seasons_.begin(), seasons_.end(),
                     [](const SeasonEntry& a, const SeasonEntry& b) { return a.year < b.year; });
    // Each later choice overrides the one before: last entry, then the calendar's season, then the
    // newest with moves. With moves in 2029 and 2030 and an empty calendar season 2031, the index
    // goes 2, 2, 1 and 2030 is shown.
    selected_ = static_cast<int>(seasons_.size()) - 1;
    for (size_t i = 0; i < seasons_.size(); ++i)
        if (seasons_[i].year == calendar_.startYear) selected_ = static_cast<int>(i);
    for (size_t i = seasons_.size(); i-- > 0;) {
        if (!seasons_[i].hasRows) continue;
        selected_ = static_cast<int>(i);
        break;
    }
}

void TransactionsModel::LoadSeasonIntoCache(int32_t year) {
    if (cacheYear_ == year) return;
    cache_.clear();
    // Marked before the read, so a season that yields no records counts as cached and empty, and
    // stepping the filter does not go back to the archive.
    cacheYear_ = year;
    if (franchise_.runId <= 0 || !archive_.transactions) return;
    ++archiveReads_;
    if (std::optional<std::vector<Transaction>> records = archive_.transactions(franchise_.runId, year))
        cache_ = std::move(*records);
}

std::string TransactionsModel::DateText(int32_t day, const SeasonCalendar& calendar, int32_t gameDays) {
    if (day < 0) return "PRESEASON";
    // Only the number of game days is replaced, in a copy; the start year and the rest stay the
    // calendar's, whichever season the move belongs to.
    SeasonCalendar spread = calendar;
    spread.gameDays = gameDays;
    return FormatCalendarDate(DateForDay(day, spread));
}

void TransactionsModel::Offer(const Transaction& t, int32_t order, bool live, int32_t year, int32_t gameDays) {
    // Injury exemptions never become rows, not even under "ALL".
    if (t.seasonYear != year || t.type == TransactionType::InjuryExempt) return;
    // Filter 0 lets every other type through; the rest are one above their place in kFilters, so
    // filter 4 compares with index 3, Release.
    if (filter_ >= 1 && filter_ <= static_cast<int>(kFilters.size()) &&
        t.type != kFilters[static_cast<size_t>(filter_ - 1)])
        return;
    Row row;
    row.dateText = (live ? "* " : "") + DateText(t.day, calendar_, gameDays);
    // A move of no player (a traded pick) keeps its name whole.
    row.playerText = t.playerKey == 0 ? t.playerName : AbbrevFirstName(t.playerName);
    row.fromLabel = ClubLabelOrDashes(t.fromClub);
    row.toLabel = ClubLabelOrDashes(t.toClub);
    // Taken before the label may be replaced below, so the sort still has the club.
    row.toSortLabel = row.toLabel;
    row.typeLabel = TransactionTypeLabel(t.type);
    row.fullName = t.playerName;
    row.playerKey = t.playerKey;
    row.position = t.position;
    row.toClub = t.toClub;
    row.fromClub = t.fromClub;
    row.seasonYear = t.seasonYear;
    row.day = t.day;
    row.order = order;
    row.live = live;
    // Only a send-down or promotion with the same club on both ends is relabelled; any other type
    // keeps the club's label in both columns. The two empty clubs of a move without any do not
    // count as a match.
    if (!t.fromClub.empty() && t.fromClub == t.toClub) {
        if (t.type == TransactionType::SendDown) {
            row.toLabel = "SCRATCHED";
            row.inClubMove = true;
        } else if (t.type == TransactionType::Promotion) {
            row.toLabel = "ACTIVE";
            row.inClubMove = true;
        }
    }
    // Counted after the filter, so the live note speaks of the rows on show and not of all the
    // moves held.
    if (live) ++liveCount_;
    rows_.push_back(std::move(row));
}

void TransactionsModel::BuildRows() {
    rows_.clear();
    liveCount_ = 0;
    if (seasons_.empty()) return;
    const SeasonEntry& entry = seasons_[static_cast<size_t>(selected_)];
    LoadSeasonIntoCache(entry.year);
    // A season with no game days of its own borrows the current calendar's, which makes its dates
    // an estimate.
    const int32_t gameDays = entry.gameDays > 0 ? entry.gameDays : calendar_.gameDays;
    const std::vector<Transaction>& live = franchise_.transactions;
    const int32_t n = static_cast<int32_t>(live.size());
    rows_.reserve(live.size() + cache_.size());
    // Held moves get negative orders so they never collide with the archive's, which start at 0:
    // three held moves become -3, -2 and -1.
    for (int32_t i = 0; i < n; ++i) Offer(live[static_cast<size_t>(i)], i - n, true, entry.year, gameDays);
    for (size_t j = 0; j < cache_.size(); ++j)
        Offer(cache_[j], static_cast<int32_t>(j), false, entry.year, gameDays);
    SortRows();
}

void TransactionsModel::SortRows() {
    const int column = sortColumn_;
    const bool ascending = sortFlag_;
    // A season holds thousands of rows of ten texts each: the sort moves
    // their indexes and the rows are moved once, into their places.
    std::vector<uint32_t> order(rows_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    // Direction is applied to the final difference, so ties turn round with it: high to low also
    // lists equal keys with player texts from Z to A. Both tests are strict, as the sort requires
    // for equal rows.
    std::stable_sort(order.begin(), order.end(), [this, column, ascending](uint32_t i, uint32_t j) {
        const Row& a = rows_[i];
        const Row& b = rows_[j];
        int d = KeyDifference(a, b, column);
        if (d == 0) d = Order(a.playerText, b.playerText);
        if (d == 0) d = -Order(a.order, b.order);
        return ascending ? d < 0 : d > 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    // Rows may be moved out only now, since the comparison reads them; each index occurs once, so
    // no row is moved twice.
    for (uint32_t i : order) sorted.push_back(std::move(rows_[i]));
    rows_ = std::move(sorted);
    cursor_ = 0;
    scroll_ = 0;
}

// Changes only the selection, so the caller has to rebuild the rows afterwards.
void TransactionsModel::JumpToNewestSeasonForFilter() {
    if (filter_ < 1 || filter_ > static_cast<int>(kFilters.size()) || seasons_.empty()) return;
    const TransactionType type = kFilters[static_cast<size_t>(filter_ - 1)];
    const int32_t shown = seasons_[static_cast<size_t>(selected_)].year;
    std::vector<int32_t> candidates;
    for (const SeasonEntry& entry : seasons_) {
        const bool held = std::any_of(franchise_.transactions.begin(), franchise_.transactions.end(),
                                      [&](const Transaction& t) { return t.seasonYear == entry.year && t.type == type; });
        if (held) candidates.push_back(entry.year);
    }
    if (franchise_.runId > 0 && archive_.seasonsWithType) {
        if (const std::optional<std::vector<int32_t>> years = archive_.seasonsWithType(franchise_.runId, type))
            for (int32_t year : *years)
                if (std::find(candidates.begin(), candidates.end(), year) == candidates.end())
                    candidates.push_back(year);
    }
    // The selection stays when no season has the type, leaving an empty list with its message, or
    // when the shown one has it. Otherwise, with 2031 on show and trades in 2028 and 2030, it
    // moves to 2030.
    if (candidates.empty() || std::find(candidates.begin(), candidates.end(), shown) != candidates.end()) return;
    const int32_t newest = *std::max_element(candidates.begin(), candidates.end());
    for (size_t i = 0; i < seasons_.size(); ++i)
        if (seasons_[i].year == newest) selected_ = static_cast<int>(i);
}

// Order matters within a frame: season and filter rebuild the rows first, then the sort acts on
// them, and the cursor moves last, against the new row count.
TransactionsOutcome TransactionsModel::Handle(const FrameButtons& keys) {
    TransactionsOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    if (!seasons_.empty() && (keys.lb || keys.rb)) {
        const int n = static_cast<int>(seasons_.size());
        if (keys.lb) {
            // Adding n keeps the left side from going negative: from season 0 of 3, (3 + 0 - 1) %
            // 3 gives 2, the last one.
            selected_ = (n + selected_ - 1) % n;
            BuildRows();
        }
        if (keys.rb) {
            selected_ = (selected_ + 1) % n;
            BuildRows();
        }
    }
    if (keys.menu) {
        // There are 14 steps, "ALL" and 13 types, so 13 wraps back to 0.
        filter_ = (filter_ + 1) % kFilterSteps;
        JumpToNewestSeasonForFilter();
        BuildRows();
    }
    const ui::SortStep step = ui::StepSort(sortColumn_, sortFlag_, kColumnCount, keys.left, keys.right, keys.x);
    sortColumn_ = step.column;
    sortFlag_ = step.flag;
    if (step.acted) SortRows();
    cursor_ = ui::WrapCursor(cursor_, static_cast<int>(rows_.size()), keys.up, keys.down);
    // The card wins over back in the same frame. The request is made without looking at the row;
    // CardFactsForCursor decides whether it has a player.
    if (keys.y) {
        out.openCard = true;
    } else {
        out.leave = keys.back;
    }
    return out;
}

void TransactionsModel::FollowCursor(int visible) { scroll_ = ui::ScrollToCursor(cursor_, scroll_, visible); }

std::string TransactionsModel::FilterLabel(int filter) {
    if (filter < 1 || filter > static_cast<int>(kFilters.size())) return "ALL";
    return std::string(TransactionTypeLabel(kFilters[static_cast<size_t>(filter - 1)])) + "S";
}

std::string TransactionsModel::EmptyMessage() const {
    // Checked before the filter, because without a run the missing archive explains the empty list
    // better than the type does.
    if (franchise_.runId <= 0) return "THIS FRANCHISE IS NOT ARCHIVED - NOTHING IS BEING RECORDED";
    if (filter_ <= 0) return "NOTHING MOVED THIS SEASON YET - SIM A DAY";
    return "NO " + FilterLabel(filter_) + " IN THIS SEASON";
}

std::string TransactionsModel::SeasonLine() const {
    if (seasons_.empty()) return std::string();
    const SeasonEntry& entry = seasons_[static_cast<size_t>(selected_)];
    std::string line = "< " + FormatSeasonYears(entry.year) + " >   [" + FilterLabel(filter_) + "]   " +
                       std::to_string(rows_.size()) + " MOVES";
    if (entry.gameDays < 1) line += "   DATES APPROXIMATE";
    return line;
}

std::string TransactionsModel::LiveNote() const {
    if (liveCount_ <= 0) return std::string();
    const std::string count = "* " + std::to_string(liveCount_);
    return franchise_.runId > 0 ? count + " NOT ARCHIVED YET - ARCHIVED WITH THE NEXT SAVE"
                                : count + " NOT ARCHIVED - THIS FRANCHISE IS NOT RECORDED";
}

std::vector<std::string> TransactionsModel::Hints() const {
    const std::string season = ui::HintFor("LB/RB", "SEASON");
    // Moving, sorting and opening a card need a row, so an empty list offers only the keys that
    // can bring up others, and back.
    if (rows_.empty()) return {season, ui::kHintFilter, ui::kHintBack};
    return {ui::kHintMove, ui::kHintSort, ui::kHintReverse, season, ui::kHintFilter, ui::kHintCard, ui::kHintBack};
}

// The pointer goes into the row list, so it holds only until the next build or sort.
const TransactionsModel::Row* TransactionsModel::CursorRow() const {
    if (cursor_ < 0 || static_cast<size_t>(cursor_) >= rows_.size()) return nullptr;
    return &rows_[static_cast<size_t>(cursor_)];
}

std::string TransactionsModel::CursorClubId() const {
    const Row* row = CursorRow();
    if (row == nullptr) return std::string();
    return row->toClub.empty() ? row->fromClub : row->toClub;
}

bool TransactionsModel::CardFactsForCursor(CardFacts& facts) const {
    const Row* row = CursorRow();
    // On false the caller's facts are left as they were; on true they are cleared first, so
    // nothing from an earlier card remains.
    if (row == nullptr || row->playerKey == 0) return false;
    facts = CardFacts{};
    facts.key = row->playerKey;
    facts.name = row->fullName;
    facts.position = row->position;
    // A move without a destination, such as one shown with "--" under TO, falls back to the club
    // the player came from.
    facts.clubId = row->toClub.empty() ? row->fromClub : row->toClub;
    facts.runId = franchise_.runId;
    return true;
}
