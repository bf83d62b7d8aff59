// What the mailbox knows and does, without a window: the user's club's mail
// of the current season (the archived moves of this season and the last,
// the moves the franchise still holds and the hub's own letters, with the
// trade-deadline summary once 60 % of the game days are played), each
// message dated and opened or closed to show its detail lines, the scroll
// that keeps an open message in sight, and the unread count it clears.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchise.h"
#include "franchise/season/mailLine.h"
#include "franchise/season/seasonCalendar.h"
#include "screens/reports/archiveReadersModel.h"
#include "ui/legendText.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"
#include "ui/textFormat.h"

struct MailboxRow {
    std::string dateText;  // "PRESEASON" or "Oct 14"
    std::string text;
    bool highlight = false;  // the trade-deadline summary
    std::vector<std::string> details;
    bool open = false;

    bool operator==(const MailboxRow&) const = default;
};

struct MailboxOutcome {
    bool quit = false;
    bool leave = false;  // back: pop (leaving marks the mail read)
};

class MailboxModel {
public:
    using Row = MailboxRow;

    static constexpr int kColumnCount = 2;
    static const std::array<ui::TableColumn, kColumnCount> kColumns;
    static constexpr const char* kNoMail = "NO MAIL YET";
    static constexpr const char* kFooter = "D-PAD: CURSOR   A: OPEN/CLOSE   B: BACK";
    // The footer in the keys of the device in hand.
    static std::string Footer(ui::PadBrand brand);

    // The franchise and the letters (none: no letters) must outlive the
    // model; unread may be null. Nothing is read yet.
    MailboxModel(const Franchise& franchise, SeasonCalendar calendar, int32_t lastCompletedDay,
                 const std::vector<MailLine>* letters, int* unread,
                 TransactionArchiveReader archive = TransactionArchiveOnDisk());

    // The line to log when the franchise has no archive run; empty otherwise.
    std::string RunIdProblem() const;

    // The trade-deadline day (60 % of the game days) once it is played, and
    // never in a college league; -1 otherwise.
    int32_t DeadlineDay() const;
    // The salary and years of the move's contract while the player still
    // holds it ("$1.2M, 2 YRS"); empty otherwise.
    std::string ContractText(const Transaction& move) const;
    // The mail, newest first; cursor and scroll to the first row.
    void BuildRows();

    MailboxOutcome Handle(const FrameButtons& keys);
    // Sets the hub's unread count to 0.
    void MarkRead();

    // "2025-26   3 MESSAGES".
    std::string Subtitle() const;
    // The headline with "+ " (closed) or "- " (open) before a message with
    // details, and "-> " before the deadline summary.
    static std::string EventText(const Row& row);

    // The detail lines of a row cut into lines no wider than width.
    template <typename Measure>
    static std::vector<std::string> WrappedDetails(const Row& row, int width, Measure&& measure) {
        std::vector<std::string> lines;
        for (const std::string& detail : row.details)
            for (std::string& line : ui::WrapWords(detail, width, measure)) lines.push_back(std::move(line));
        return lines;
    }
    // A row's height in lines: 1, or 1 + its wrapped lines when it is open.
    static int RowLines(const Row& row, int wrappedLines);
    // The first row shown: no later than the cursor row, and moved down by
    // whole rows until the rows from it to the cursor's fit in visible lines.
    void FollowCursor(const std::vector<int>& rowLines, int visible);

    const Franchise& franchise() const { return franchise_; }
    const std::vector<Row>& rows() const { return rows_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }
    int sortColumn() const { return sortColumn_; }
    bool sortFlag() const { return sortFlag_; }

private:
    const Franchise& franchise_;
    SeasonCalendar calendar_;
    int32_t lastCompletedDay_;
    const std::vector<MailLine>* letters_;
    int* unread_;
    TransactionArchiveReader archive_;
    std::vector<Row> rows_;
    int cursor_ = 0;
    int scroll_ = 0;
    int sortColumn_ = 0;    // held, never read: the mail has no sort
    bool sortFlag_ = true;
};
