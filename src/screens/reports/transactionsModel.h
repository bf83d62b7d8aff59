// What the transactions log knows and does, without a window: the seasons a
// franchise has moves in (the archive's, the moves it still holds and the
// calendar's own), one season's rows from both sources through a type
// filter, their dates on the season calendar, the sort by any column, the
// jump to the newest season that has the filtered type, and what one
// frame's keys make of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchise.h"
#include "franchise/season/seasonCalendar.h"
#include "franchise/transaction.h"
#include "screens/reports/archiveReadersModel.h"
#include "screens/player/playerCardModel.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

struct TransactionSeasonEntry {
    int32_t year = 0;
    int32_t gameDays = 0;  // the calendar's for its own season, 0 for every other
    bool hasRows = false;  // the archive or the franchise holds a move of it

    bool operator==(const TransactionSeasonEntry&) const = default;
};

struct TransactionRow {
    std::string dateText;    // "* " before a move not yet archived, then "PRESEASON" or "Oct 14"
    std::string playerText;  // "A. Berg"
    std::string fromLabel;   // the club's label, "--" for none
    std::string toLabel;     // also "SCRATCHED" or "ACTIVE" for a move within one club
    std::string typeLabel;
    std::string fullName;
    uint64_t playerKey = 0;
    std::string position;
    std::string toSortLabel;  // the club's label the TO column sorts on
    std::string toClub;
    std::string fromClub;
    bool inClubMove = false;
    int32_t seasonYear = 0;
    int32_t day = 0;
    int32_t order = 0;  // the franchise's moves -n..-1 in log order, the archive's 0.. in its order
    bool live = false;  // still held by the franchise

    bool operator==(const TransactionRow&) const = default;
};

struct TransactionsOutcome {
    bool quit = false;
    bool openCard = false;
    bool leave = false;  // back: pop
};

class TransactionsModel {
public:
    using SeasonEntry = TransactionSeasonEntry;
    using Row = TransactionRow;

    static constexpr int kColumnCount = 5;
    static const std::array<ui::TableColumn, kColumnCount> kColumns;
    // The types the filter steps through after "ALL", in this order.
    static constexpr std::array<TransactionType, 13> kFilters = {
        TransactionType::CallUp,       TransactionType::SendDown,   TransactionType::Signing,
        TransactionType::Release,      TransactionType::Retirement, TransactionType::Transfer,
        TransactionType::FreeAgent,    TransactionType::Trade,      TransactionType::WaiverClaim,
        TransactionType::QualOffer,    TransactionType::NonTender,  TransactionType::OfferSheet,
        TransactionType::Compensation,
    };
    static constexpr int kFilterSteps = static_cast<int>(kFilters.size()) + 1;

    // The franchise must outlive the model. Nothing is read yet.
    TransactionsModel(const Franchise& franchise, SeasonCalendar calendar,
                      TransactionArchiveReader archive = TransactionArchiveOnDisk());

    // The line to log when the franchise has no archive run; empty otherwise.
    std::string RunIdProblem() const;

    // The seasons ascending; the newest one with a move is selected, else
    // the calendar's own.
    void BuildSeasons();
    // The archived moves of one season, read only when another season is
    // cached.
    void LoadSeasonIntoCache(int32_t year);
    // The selected season's rows through the filter: the franchise's moves,
    // then the archive's; sorted.
    void BuildRows();
    // By the column (flag clear: high to low), ties by the player text, then
    // by source order; cursor and scroll to the first row.
    void SortRows();
    // After a filter change: the newest season holding the filtered type,
    // unless the season on show holds it.
    void JumpToNewestSeasonForFilter();

    TransactionsOutcome Handle(const FrameButtons& keys);
    void FollowCursor(int visible);

    // "ALL" for 0 or a filter outside 1..13, else the type's label and "S".
    static std::string FilterLabel(int filter);
    std::string EmptyMessage() const;
    // "< 2031-32 >   [TRADES]   4 MOVES" (+ "   DATES APPROXIMATE"); empty
    // without seasons.
    std::string SeasonLine() const;
    // "* 2 NOT ARCHIVED YET - ARCHIVED WITH THE NEXT SAVE"; empty without such rows.
    std::string LiveNote() const;
    std::vector<std::string> Hints() const;
    // "PRESEASON" for a negative day, else "Oct 14" on the calendar spread
    // over gameDays game days.
    static std::string DateText(int32_t day, const SeasonCalendar& calendar, int32_t gameDays);

    const Row* CursorRow() const;
    // The club of the row under the cursor (its destination, else its
    // origin); empty without one.
    std::string CursorClubId() const;
    // What the row under the cursor tells the player card; false without a
    // row or for a move that concerns no player.
    bool CardFactsForCursor(CardFacts& facts) const;

    const Franchise& franchise() const { return franchise_; }
    const SeasonCalendar& calendar() const { return calendar_; }
    const std::vector<SeasonEntry>& seasons() const { return seasons_; }
    int selectedSeason() const { return selected_; }
    int filter() const { return filter_; }
    int liveCount() const { return liveCount_; }
    int32_t cacheYear() const { return cacheYear_; }
    int archiveReads() const { return archiveReads_; }
    const std::vector<Row>& rows() const { return rows_; }
    int sortColumn() const { return sortColumn_; }
    bool sortFlag() const { return sortFlag_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }

private:
    void Offer(const Transaction& record, int32_t order, bool live, int32_t year, int32_t gameDays);
    void NoteSeason(int32_t year);

    const Franchise& franchise_;
    SeasonCalendar calendar_;
    TransactionArchiveReader archive_;
    std::vector<SeasonEntry> seasons_;
    int selected_ = 0;
    int filter_ = 0;
    int liveCount_ = 0;
    std::vector<Transaction> cache_;
    int32_t cacheYear_ = 0;
    int archiveReads_ = 0;
    std::vector<Row> rows_;
    int sortColumn_ = 0;
    bool sortFlag_ = false;  // set: low to high
    int cursor_ = 0;
    int scroll_ = 0;
};
