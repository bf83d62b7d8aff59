// The mailbox's rows, deadline, contract texts, keys and scroll.
#include "screens/reports/mailboxModel.h"

#include <algorithm>
#include <utility>

#include "franchise/rosterWalk.h"
#include "franchise/season/mailbox.h"
#include "league/leagueTable.h"
#include "league/moneyLabel.h"
#include "league/teamRepository.h"
#include "screens/reports/transactionsModel.h"

namespace {

// The current contract of the player with that key: the clubs' rosters,
// then the free-agent pool; the first match wins. Null when none holds him.
const Contract* ContractOf(const Franchise& franchise, uint64_t key) {
    const Contract* found = nullptr;
    auto look = [&](const auto& entry) {
        if (entry.player.key != key) return false;
        found = &entry.contract;
        return true;
    };
    // look returns true on a match, which ends the walk; the result tells whether the pool still
    // has to be searched.
    const bool onClub = ForEachRoster(franchise, [&](const std::string&, const FranchiseRoster& roster) {
        return ForEachEntry(roster, look);
    });
    if (!onClub) ForEachEntry(franchise.freeAgentPool, look);
    // Points into the franchise's own roster or pool entry, so it holds only while those lists
    // stay unchanged.
    return found;
}

}  // namespace

// The second x is also the left edge from which the screen works out the wrap width of detail
// lines.
const std::array<ui::TableColumn, MailboxModel::kColumnCount> MailboxModel::kColumns = {{
    {"DATE", 0.01f},
    {"EVENT", 0.14f},
}};

MailboxModel::MailboxModel(const Franchise& franchise, SeasonCalendar calendar, int32_t lastCompletedDay,
                           const std::vector<MailLine>* letters, int* unread, TransactionArchiveReader archive)
    : franchise_(franchise),
      calendar_(calendar),
      lastCompletedDay_(lastCompletedDay),
      letters_(letters),
      unread_(unread),
      archive_(std::move(archive)) {}

std::string MailboxModel::RunIdProblem() const {
    // Run ids count from 1; BuildRows makes the same test before it asks the archive for anything.
    if (franchise_.runId >= 1) return std::string();
    return "MailboxState: franchise runId is " + std::to_string(franchise_.runId) +
           " - the archive is keyed on it, so archived mail is lost.";
}

int32_t MailboxModel::DeadlineDay() const {
    const int64_t gameDays = calendar_.gameDays;
    if (gameDays <= 0) return -1;
    // Whole-number division rounds down: 82 game days give 4920 / 100 = 49. The 64-bit type keeps
    // the product from overflowing.
    const int64_t deadline = gameDays * 60 / 100;
    // With a deadline of 49, a last completed day of 48 still gives -1, and 49 gives 49.
    if (lastCompletedDay_ < deadline || IsCollegeLeague(franchise_.league)) return -1;
    return static_cast<int32_t>(deadline);
}

std::string MailboxModel::ContractText(const Transaction& move) const {
    if (move.contractId <= 0 || move.playerKey == 0) return std::string();
    const Contract* contract = ContractOf(franchise_, move.playerKey);
    // The ids must agree because the player may have signed again since; the terms of a newer
    // contract do not belong to this move.
    if (contract == nullptr || contract->id != move.contractId || contract->salary <= 0) return std::string();
    return MoneyLabel(contract->salary) + ", " + std::to_string(contract->years) +
           (contract->years == 1 ? " YR" : " YRS");
}

void MailboxModel::BuildRows() {
    rows_.clear();
    const int32_t year = calendar_.startYear;
    if (year <= 0) return;
    std::vector<Transaction> moves;
    if (franchise_.runId >= 1 && archive_.transactions) {
        // Last season is read before this one and the moves still held come after both, so the
        // list runs from old to new. A season the archive cannot give is skipped and the others
        // still count.
        for (const int32_t season : {year - 1, year}) {
            std::optional<std::vector<Transaction>> read = archive_.transactions(franchise_.runId, season);
            if (!read) continue;
            moves.insert(moves.end(), std::make_move_iterator(read->begin()), std::make_move_iterator(read->end()));
        }
    }
    // Copied, not moved: the franchise is read-only here and keeps its own list.
    moves.insert(moves.end(), franchise_.transactions.begin(), franchise_.transactions.end());

    static const std::vector<MailLine> kNoLetters;
    // The empty list is static so that the reference has something lasting to bind to when there
    // are no letters.
    const std::vector<MailLine>& letters = letters_ != nullptr ? *letters_ : kNoLetters;
    const ClubNameFn clubLabel = [](const std::string& club) { return ClubLabelFor(club); };
    const ContractTextFn contract = [this](const Transaction& move) { return ContractText(move); };
    // Taken in 64 bits so that subtracting 1 cannot wrap; the clamp below brings it back into the
    // 32-bit range. No game days gives -1.
    const int64_t lastGameDay = static_cast<int64_t>(calendar_.gameDays) - 1;
    const std::vector<MailLine> mail =
        MailboxLines(moves, franchise_.playerTeam, clubLabel, year, letters, DeadlineDay(), contract,
                     static_cast<int32_t>(std::max<int64_t>(lastGameDay, INT32_MIN)), &franchise_.alumni);
    rows_.reserve(mail.size());
    // Walked backwards because the screen wants the newest message on top. Each row is made
    // afresh, so a rebuild closes every message.
    for (auto it = mail.rbegin(); it != mail.rend(); ++it) {
        Row row;
        row.dateText = TransactionsModel::DateText(it->day, calendar_, calendar_.gameDays);
        row.text = it->text;
        row.highlight = it->summary;
        row.details = it->items;
        rows_.push_back(std::move(row));
    }
    cursor_ = 0;
    scroll_ = 0;
}

MailboxOutcome MailboxModel::Handle(const FrameButtons& keys) {
    MailboxOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    // The cursor moves before confirm is looked at, so pressing down and A in one frame opens the
    // row moved to.
    cursor_ = ui::WrapCursor(cursor_, static_cast<int>(rows_.size()), keys.up, keys.down);
    // With no rows the cursor fails this test and nothing is indexed.
    if (keys.confirm && cursor_ >= 0 && static_cast<size_t>(cursor_) < rows_.size()) {
        Row& row = rows_[static_cast<size_t>(cursor_)];
        if (!row.details.empty()) row.open = !row.open;
    }
    out.leave = keys.back;
    return out;
}

void MailboxModel::MarkRead() {
    if (unread_ != nullptr) *unread_ = 0;
}

std::string MailboxModel::Subtitle() const {
    return FormatSeasonYears(calendar_.startYear) + "   " +
           ui::CountedNoun(static_cast<int>(rows_.size()), " MESSAGE", " MESSAGES");
}

std::string MailboxModel::EventText(const Row& row) {
    std::string text;
    // A closed deadline summary with details reads "+ -> " and then its text; a plain message gets
    // no prefix.
    if (!row.details.empty()) text += row.open ? "- " : "+ ";
    if (row.highlight) text += "-> ";
    return text + row.text;
}

int MailboxModel::RowLines(const Row& row, int wrappedLines) {
    // The extra line is the headline: 3 wrapped lines make 4. An open row whose details wrap to
    // nothing still takes 1.
    return row.open && wrappedLines >= 1 ? wrappedLines + 1 : 1;
}

void MailboxModel::FollowCursor(const std::vector<int>& rowLines, int visible) {
    const int n = static_cast<int>(rowLines.size());
    if (n == 0) return;
    const int m = std::clamp(cursor_, 0, n - 1);
    scroll_ = std::min(std::max(scroll_, 0), m);
    // With row heights 1, 6, 1, 5, the cursor on the last and 10 visible lines, the sums are 13,
    // 12 and 6, so the scroll stops at row 2. A cursor row taller than the window ends the loop at
    // that row itself.
    while (scroll_ < m) {
        int64_t lines = 0;
        for (int i = scroll_; i <= m; ++i) lines += rowLines[static_cast<size_t>(i)];
        if (lines <= visible) break;
        ++scroll_;
    }
}

std::string MailboxModel::Footer(ui::PadBrand brand) { return ui::NameButtons(kFooter, {"D-PAD", "A", "B"}, brand); }
