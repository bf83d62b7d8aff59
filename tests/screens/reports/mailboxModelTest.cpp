// The mailbox without a window: the trade-deadline day, the contract text of
// a move, the rows from the archive, the held moves and the hub's letters
// (newest first, dated, the deadline summary lit), opening and wrapping a
// message, the scroll that keeps an open message in sight, and the unread
// count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/logger.h"
#include "screens/reports/mailboxModel.h"
#include "support/tempBase.h"

namespace {

// Season and details have defaults, so most tests give just a day and a text. The day counts from
// 0 and a negative one is preseason.
MailLine Letter(int32_t day, const std::string& text, int32_t season = 2030,
                std::vector<std::string> details = {}) {
    MailLine mail;
    mail.day = day;
    mail.text = text;
    mail.season = season;
    mail.items = std::move(details);
    return mail;
}

SeasonCalendar Calendar(int32_t gameDays, int32_t year = 2030) {
    SeasonCalendar c;
    c.gameDays = gameDays;
    c.startYear = year;
    return c;
}

// The archive's seasons that were asked for.
struct FakeArchive {
    // One entry for each year asked for, in the order of asking, so a test can check both which
    // seasons were read and that none was.
    std::vector<int32_t> asked;
    TransactionArchiveReader Reader() {
        TransactionArchiveReader r;
        // The lambda holds this object's address, so the archive has to outlive a model that uses
        // the reader. An empty list, unlike an empty optional, means the read worked and found
        // nothing.
        r.transactions = [this](int32_t, int32_t year) -> std::optional<std::vector<Transaction>> {
            asked.push_back(year);
            return std::vector<Transaction>{};
        };
        return r;
    }
};

// Owns the franchise, letters and archive that the models are built on. Since the models refer to
// these, a test can change them between builds, and they have to live as long as the model.
class MailboxModelTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        franchise_.runId = 2;
        franchise_.league = "TOP_LEAGUE";
        franchise_.playerTeam = "boston";
    }
    // BuildRows has to run before the rows are read. The default last day of -1 is before any
    // deadline, so no summary row joins the letters.
    MailboxModel Built(SeasonCalendar calendar, int32_t lastDay = -1, int* unread = nullptr) {
        MailboxModel m(franchise_, calendar, lastDay, &letters_, unread, archive_.Reader());
        m.BuildRows();
        return m;
    }
    Franchise franchise_;
    std::vector<MailLine> letters_;
    FakeArchive archive_;
};

}  // namespace

TEST_F(MailboxModelTest, TheDeadlineIsAskedForOnceSixtyPercentOfTheDaysArePlayedOutsideCollege) {
    // Sixty percent of 82 days is 49.2, cut to 49: nothing after day 48, the deadline from day 49
    // on. One day gives 0, and -1 stands for no deadline. The league is tested by how its id
    // starts, with or without WOMEN_ before COLLEGE.
    struct Case {
        const char* league;
        int32_t gameDays, lastDay, deadline;
    } cases[] = {
        {"TOP_LEAGUE", 82, 48, -1},
        {"TOP_LEAGUE", 82, 49, 49},
        {"TOP_LEAGUE", 1, 0, 0},
        {"TOP_LEAGUE", 0, 10, -1},
        {"COLLEGE_TIER_1", 82, 70, -1},
        {"WOMEN_COLLEGE_TIER_2", 82, 70, -1},
        {"COLLEGE_SOMETHING", 82, 70, -1},
        {"OLD_COLLEGE", 82, 70, 49},  // "COLLEGE" further on is not a college league
    };
    for (const Case& c : cases) {
        franchise_.league = c.league;
        // DeadlineDay needs no built rows, so the model is used straight from its constructor.
        const MailboxModel m(franchise_, Calendar(c.gameDays), c.lastDay, &letters_, nullptr, archive_.Reader());
        EXPECT_EQ(m.DeadlineDay(), c.deadline) << c.league << " " << c.gameDays << " " << c.lastDay;
    }
}

TEST_F(MailboxModelTest, RowsRunNewestFirstWithTheSummaryLitAndPreseasonDates) {
    letters_ = {Letter(-1, "WELCOME"), Letter(3, "A LETTER"), Letter(5, "OLD NEWS", 2029)};
    // Day 60 is past the deadline on day 49, so the model adds a summary of its own. It outranks
    // day 3 and, with no trades found, tells of a quiet day.
    const MailboxModel m = Built(Calendar(82), 60);
    ASSERT_EQ(m.rows().size(), 3u);  // last season's letter is not this season's mail
    EXPECT_EQ(m.rows()[0].text, "TRADE DEADLINE - A QUIET DAY");
    EXPECT_TRUE(m.rows()[0].highlight);
    EXPECT_EQ(m.rows()[1].text, "A LETTER");
    // The product is 591, and 591 / 81 is 7.3, cut to 7 days. The 81 is one less than the 82 game
    // days.
    EXPECT_EQ(m.rows()[1].dateText, "Oct 8");  // 3 x 197 / 81 days after 1 October
    EXPECT_EQ(m.rows()[2].dateText, "PRESEASON");
    // The arrow marks a highlighted row; it is part of the text drawn, not of the stored message.
    EXPECT_EQ(MailboxModel::EventText(m.rows()[0]), "-> TRADE DEADLINE - A QUIET DAY");
    // The season before is read as well as the current one, earlier year first.
    EXPECT_EQ(archive_.asked, (std::vector<int32_t>{2029, 2030}));
    EXPECT_EQ(m.Subtitle(), "2030-31   3 MESSAGES");
}

TEST_F(MailboxModelTest, OneMessageAndNone) {
    letters_ = {Letter(3, "A LETTER")};
    // The singular is used for 1 alone; 0 takes the plural.
    EXPECT_EQ(Built(Calendar(82)).Subtitle(), "2030-31   1 MESSAGE");
    letters_.clear();
    EXPECT_EQ(Built(Calendar(82)).Subtitle(), "2030-31   0 MESSAGES");
    // No start year: no mail at all, and the archive is not asked.
    letters_ = {Letter(3, "A LETTER", 0)};
    // The two builds above have already asked for years, so the record is emptied before checking
    // that a calendar without a year asks for none.
    archive_.asked.clear();
    const MailboxModel none = Built(Calendar(82, 0));
    EXPECT_TRUE(none.rows().empty());
    // The season part is empty without a year, which leaves the line starting with the three
    // separating spaces.
    EXPECT_EQ(none.Subtitle(), "   0 MESSAGES");
    EXPECT_TRUE(archive_.asked.empty());
}

TEST_F(MailboxModelTest, ConfirmOpensAndClosesOnlyAMessageWithDetails) {
    letters_ = {Letter(2, "PLAIN"), Letter(4, "WITH DETAILS", 2030, {"ONE", "TWO"})};
    MailboxModel m = Built(Calendar(82));
    ASSERT_EQ(m.rows()[0].text, "WITH DETAILS");
    // A plus marks a closed message with details, a minus an open one; a message without details
    // gets neither.
    EXPECT_EQ(MailboxModel::EventText(m.rows()[0]), "+ WITH DETAILS");
    m.Handle(FrameButtons{.confirm = true});
    EXPECT_TRUE(m.rows()[0].open);
    EXPECT_EQ(MailboxModel::EventText(m.rows()[0]), "- WITH DETAILS");
    m.Handle(FrameButtons{.confirm = true});
    EXPECT_FALSE(m.rows()[0].open);
    // Both keys in one frame: the cursor ends on the plain message, which stays closed because it
    // has nothing to unfold.
    m.Handle(FrameButtons{.down = true, .confirm = true});
    EXPECT_EQ(m.cursor(), 1);
    EXPECT_FALSE(m.rows()[1].open);
    EXPECT_EQ(MailboxModel::EventText(m.rows()[1]), "PLAIN");
}

TEST_F(MailboxModelTest, DetailLinesWrapByWordsAndAnOpenRowTakesTheirLines) {
    MailboxRow row;
    row.details = {"AAA BBB CCC", "DDDDDDDD"};
    row.open = true;
    // One unit for each character makes the wrapping countable without a font: AAA BBB is exactly
    // 7 and fits.
    const auto width = [](const std::string& s) { return static_cast<int>(s.size()); };
    const std::vector<std::string> lines = MailboxModel::WrappedDetails(row, 7, width);
    // A word wider than the line is cut: eight Ds become seven and one. Each detail starts a new
    // line, so DDDDDDDD does not join CCC.
    EXPECT_EQ(lines, (std::vector<std::string>{"AAA BBB", "CCC", "DDDDDDD", "D"}));
    // One line for the message itself plus its 4 detail lines. When closed, or with no detail
    // lines, it takes 1.
    EXPECT_EQ(MailboxModel::RowLines(row, 4), 5);
    row.open = false;
    EXPECT_EQ(MailboxModel::RowLines(row, 4), 1);
    row.open = true;
    EXPECT_EQ(MailboxModel::RowLines(row, 0), 1);
}

TEST_F(MailboxModelTest, TheScrollMovesByWholeRowsUntilTheCursorsRowFits) {
    // Newest first puts MAIL 5 in row 0; the texts do not matter here, as the row heights are
    // given by hand.
    for (int i = 0; i < 6; ++i) letters_.push_back(Letter(i, "MAIL " + std::to_string(i)));
    MailboxModel m = Built(Calendar(82));
    // Five lines fit; the second row is open over three more lines.
    const std::vector<int> lines = {1, 4, 1, 1, 1, 1};
    m.FollowCursor(lines, 5);
    EXPECT_EQ(m.scroll(), 0);
    for (int i = 0; i < 2; ++i) m.Handle(FrameButtons{.down = true});
    m.FollowCursor(lines, 5);
    // From row 0 to the cursor would take 1 + 4 + 1 = 6 lines, one too many, so the first row is
    // dropped.
    EXPECT_EQ(m.scroll(), 1);  // rows 1 and 2 take exactly five lines
    m.Handle(FrameButtons{.down = true});
    m.FollowCursor(lines, 5);
    // With the cursor on row 3, rows 1 to 3 need 4 + 1 + 1 = 6 lines. The scroll passes the whole
    // open row at once, not one line of it.
    EXPECT_EQ(m.scroll(), 2);
    m.Handle(FrameButtons{.up = true});
    m.Handle(FrameButtons{.up = true});
    m.Handle(FrameButtons{.up = true});
    m.FollowCursor(lines, 5);
    EXPECT_EQ(m.scroll(), 0);  // never below the cursor's row
}

TEST_F(MailboxModelTest, LeavingSetsTheUnreadCountToZeroAndANullCountIsIgnored) {
    int unread = 4;
    MailboxModel m = Built(Calendar(82), -1, &unread);
    // Back only reports the wish to leave; the count is cleared by the separate MarkRead, which
    // the caller has to make.
    EXPECT_TRUE(m.Handle(FrameButtons{.back = true}).leave);
    m.MarkRead();
    EXPECT_EQ(unread, 0);
    MailboxModel none = Built(Calendar(82), -1, nullptr);
    none.MarkRead();
}

TEST_F(MailboxModelTest, TheContractTextNamesTheSalaryWhileThePlayerHoldsThatContract) {
    FranchisePlayer p;
    p.player.key = 9;
    p.contract.id = 17;
    p.contract.salary = 1250;
    p.contract.years = 1;
    // The player sits on the farm of a club other than the user's, so the lookup has to search
    // beyond the user's own roster.
    franchise_.clubRosters["chicago"].farmSkaters.push_back(p);
    const MailboxModel m = Built(Calendar(82));
    Transaction move;
    move.playerKey = 9;
    move.contractId = 17;
    // The salary is held in thousands: 1250 is 1.25 million, shown to one decimal as 1.2.
    EXPECT_EQ(m.ContractText(move), "$1.2M, 1 YR");
    // Changed after the model was built, and the next call shows it: the text is looked up in the
    // live franchise on each call.
    franchise_.clubRosters["chicago"].farmSkaters[0].contract.years = 3;
    EXPECT_EQ(m.ContractText(move), "$1.2M, 3 YRS");
    move.contractId = 16;  // he signed another since
    EXPECT_EQ(m.ContractText(move), "");
    // A zero contract id or a zero player key means none, so the text is empty.
    move.contractId = 0;
    EXPECT_EQ(m.ContractText(move), "");
    move.contractId = 17;
    move.playerKey = 0;
    EXPECT_EQ(m.ContractText(move), "");
}

TEST_F(MailboxModelTest, WithoutARunTheArchiveIsNotAskedAndTheLineSaysWhy) {
    franchise_.runId = 0;
    letters_ = {Letter(3, "A LETTER")};
    const MailboxModel m = Built(Calendar(82));
    EXPECT_TRUE(archive_.asked.empty());
    // Letters come from memory, not from the archive, so they are still listed without a run.
    EXPECT_EQ(m.rows().size(), 1u);
    EXPECT_EQ(m.RunIdProblem(),
              "MailboxState: franchise runId is 0 - the archive is keyed on it, so archived mail is lost.");
}
