// Mailbox lines rebuilt from the log: selection by season, preseason dates,
// news of the user's trades and claims, direct mails, stored mails, the
// deadline summary and the sort.
#include <gtest/gtest.h>

#include "franchise/season/mailbox.h"

namespace {

// Returns the club id as it is, so an expected "ANAHEIM" is the id "anaheim" put in capitals by
// the mailbox itself.
const ClubNameFn kNames = [](const std::string& club) { return club; };
// Handed to every MailboxLines call here as the season's last day. A move stamped later, such as
// day 140, is expected at day -1.
constexpr int32_t kLastDay = 100;

// Fills one log entry whose name comes from its key: key 4 gives "Player 4" at LW, hence "PLAYER 4
// (LW)" in a headline. Trade entries that share a trade id belong to one deal; the default 0
// stands for no deal.
Transaction Entry(TransactionType type, uint64_t key, const std::string& from, const std::string& to, int32_t year,
                  int32_t day, int32_t tradeId = 0, const std::string& notes = "") {
    Transaction t;
    t.type = type;
    t.playerKey = key;
    t.playerName = "Player " + std::to_string(key);
    t.position = "LW";
    t.fromClub = from;
    t.toClub = to;
    t.seasonYear = year;
    t.day = day;
    t.tradeId = tradeId;
    t.notes = notes;
    return t;
}

// Calls the mailbox with anaheim as the user's club. The default deadline of -1 asks for no
// deadline summary, and a null alumni list leaves releases without a graduation to look up.
std::vector<MailLine> Lines(const std::vector<Transaction>& log, int32_t year, const std::vector<MailLine>& stored = {},
                            int32_t deadline = -1, const std::vector<AlumniRecord>* alumni = nullptr) {
    return MailboxLines(log, "anaheim", kNames, year, stored, deadline, {}, kLastDay, alumni);
}

// Folds day and text into one string and keeps the order, so one comparison checks selection,
// dates, wording and sort together. Season, items and the summary flag are not in it and need
// their own checks.
std::vector<std::string> Headlines(const std::vector<MailLine>& lines) {
    std::vector<std::string> out;
    for (const MailLine& m : lines) out.push_back(std::to_string(m.day) + " " + m.text);
    return out;
}

// Holds with no deadline given. With one, even a log without a deal yields the "quiet day"
// summary.
TEST(Mailbox, EmptyGivesNothing) { EXPECT_TRUE(Lines({}, 2030).empty()); }

TEST(Mailbox, SelectionBySeasonAndPreseasonDates) {
    const std::vector<Transaction> log = {
        Entry(TransactionType::Retirement, 1, "anaheim", "", 2029, 50),    // last season: left out
        Entry(TransactionType::Retirement, 2, "anaheim", "", 2029, 100),   // its last day, the year end's: preseason
        Entry(TransactionType::Retirement, 3, "anaheim", "", 2029, 101),   // its off-season: preseason
        Entry(TransactionType::Retirement, 4, "anaheim", "", 2030, 3),
        Entry(TransactionType::Retirement, 5, "anaheim", "", 2030, 140),   // this off-season
        Entry(TransactionType::Retirement, 6, "anaheim", "", 2028, 140),   // two seasons back
    };
    // Stored mails are picked by their season field and keep their own day: asking for 2030 takes
    // the one of day 7 and leaves out the one of day 2.
    const std::vector<MailLine> stored = {{7, "STORED 2030", 2030, false, {}}, {2, "STORED 2029", 2029, false, {}}};
    // Keys 2, 3 and 5 all land on day -1 and keep their log order. Key 5 belongs to 2030 itself,
    // but its day 140 lies past kLastDay, so it shares the preseason date.
    EXPECT_EQ(Headlines(Lines(log, 2030, stored)),
              (std::vector<std::string>{"-1 PLAYER 2 (LW) RETIRES", "-1 PLAYER 3 (LW) RETIRES", "-1 PLAYER 5 (LW) RETIRES",
                                        "3 PLAYER 4 (LW) RETIRES", "7 STORED 2030"}));
    // Year 0 takes everything, every stored mail included.
    EXPECT_EQ(Headlines(Lines(log, 0, stored)),
              (std::vector<std::string>{"-1 PLAYER 3 (LW) RETIRES", "-1 PLAYER 5 (LW) RETIRES",
                                        "-1 PLAYER 6 (LW) RETIRES", "2 STORED 2029", "3 PLAYER 4 (LW) RETIRES",
                                        "7 STORED 2030", "50 PLAYER 1 (LW) RETIRES", "100 PLAYER 2 (LW) RETIRES"}));
    // Headlines drops the season field, so it is checked apart: mails made from these retirements
    // carry 0, not the year asked for.
    const std::vector<MailLine> lines = Lines(log, 2030);
    for (const MailLine& m : lines) EXPECT_EQ(m.season, 0) << m.text;
}

// A new season with more game days than the one before: the year end's
// moves, stamped with the finished season's last day, still come before the
// new season's first game and its earlier moves stay out.
TEST(Mailbox, TheYearEndLeadsInWhenTheNewSeasonIsLonger) {
    // The finished season ends on day 96 while kLastDay is 100. Comparing last season's days with
    // kLastDay alone would drop keys 2 and 3, so the cut has to follow the day the old season
    // really ended. Key 1, at day 40, shows that the rest of that season still stays out.
    const std::vector<Transaction> log = {
        Entry(TransactionType::Retirement, 1, "anaheim", "", 2029, 40),
        Entry(TransactionType::Retirement, 2, "anaheim", "", 2029, 96),  // the finished season's last day
        Entry(TransactionType::Release, 3, "anaheim", "", 2029, 96),
        Entry(TransactionType::Retirement, 4, "anaheim", "", 2030, 5),
    };
    EXPECT_EQ(Headlines(Lines(log, 2030)),
              (std::vector<std::string>{"-1 PLAYER 2 (LW) RETIRES", "-1 PLAYER 3 (LW) RELEASED",
                                        "5 PLAYER 4 (LW) RETIRES"}));
}

TEST(Mailbox, DeadlineSummary) {
    struct Case {
        const char* label;
        std::vector<Transaction> log;
        int32_t year;
        const char* headline;
        std::vector<std::string> items;
    };
    // The deadline is day 60 in each case, so the quiet day's trade on day 59 falls one day short.
    // Entries 1 and 2 of the next case share trade id 3 and count as one deal, named after the
    // first entry's clubs. In the third, the entry with id 0 and the one from 2029 do not count,
    // and the items follow the trade id: 4 comes before 9 although 9 is logged first. Year 0 lets
    // the 2029 deal in, and its id 2 leads.
    const std::vector<Case> cases = {
        {"quiet", {Entry(TransactionType::Trade, 1, "boston", "dallas", 2030, 59, 3)}, 2030,
         "TRADE DEADLINE - A QUIET DAY", {}},
        {"one deal of other clubs", {Entry(TransactionType::Trade, 1, "boston", "dallas", 2030, 60, 3),
                                     Entry(TransactionType::Trade, 2, "dallas", "boston", 2030, 60, 3)},
         2030, "TRADE DEADLINE - 1 DEAL", {"BOSTON AND DALLAS"}},
        {"two deals by trade id", {Entry(TransactionType::Trade, 1, "boston", "dallas", 2030, 60, 9),
                                   Entry(TransactionType::Trade, 2, "chicago", "anaheim", 2030, 60, 4),
                                   Entry(TransactionType::Trade, 3, "x", "y", 2030, 60, 0),
                                   Entry(TransactionType::Trade, 4, "p", "q", 2029, 60, 2)},
         2030, "TRADE DEADLINE - 2 DEALS", {"CHICAGO AND ANAHEIM", "BOSTON AND DALLAS"}},
        {"year 0 counts every season", {Entry(TransactionType::Trade, 1, "boston", "dallas", 2030, 60, 9),
                                        Entry(TransactionType::Trade, 4, "p", "q", 2029, 60, 2)},
         0, "TRADE DEADLINE - 2 DEALS", {"P AND Q", "BOSTON AND DALLAS"}},
    };
    for (const Case& c : cases) {
        const std::vector<MailLine> lines = Lines(c.log, c.year, {}, 60);
        // The summary is looked up by its flag, not by position, because a deal with anaheim also
        // brings a news mail of its own.
        const MailLine* summary = nullptr;
        for (const MailLine& m : lines)
            if (m.summary) summary = &m;
        // Has to stop the test here: the checks below read through the pointer.
        ASSERT_NE(summary, nullptr) << c.label;
        EXPECT_EQ(summary->text, c.headline) << c.label;
        EXPECT_EQ(summary->items, c.items) << c.label;
        EXPECT_EQ(summary->day, 60) << c.label;
        // The summary carries the year asked for, 0 included, where the retirement mails carry 0
        // in every case.
        EXPECT_EQ(summary->season, c.year) << c.label;
    }
}

TEST(Mailbox, SummarySortsFirstAmongItsDay) {
    // Logged as days 60, 61, 59, so the expected order can come only from the sort.
    const std::vector<Transaction> log = {Entry(TransactionType::Retirement, 1, "anaheim", "", 2030, 60),
                                          Entry(TransactionType::Retirement, 2, "anaheim", "", 2030, 61),
                                          Entry(TransactionType::Retirement, 3, "anaheim", "", 2030, 59)};
    const std::vector<MailLine> stored = {{60, "STORED", 2030, false, {}}};
    // All three mails of day 60 tie on the day. The summary goes first, then the mail made from
    // the log, then the stored one.
    EXPECT_EQ(Headlines(Lines(log, 2030, stored, 60)),
              (std::vector<std::string>{"59 PLAYER 3 (LW) RETIRES", "60 TRADE DEADLINE - A QUIET DAY",
                                        "60 PLAYER 1 (LW) RETIRES", "60 STORED", "61 PLAYER 2 (LW) RETIRES"}));
}

TEST(Mailbox, UserTradeGivesOneNewsMailWithMoveLinesAndDetailsOnce) {
    // Trade 7 has one entry for each player moved, and both repeat the same notes. Trade 9 has a
    // single entry and no notes.
    const std::vector<Transaction> log = {
        Entry(TransactionType::Trade, 1, "anaheim", "boston", 2030, 10, 7, "Cap relief"),
        Entry(TransactionType::Trade, 2, "boston", "anaheim", 2030, 10, 7, "Cap relief"),
        Entry(TransactionType::Trade, 3, "dallas", "chicago", 2030, 10, 8),   // not the user's
        Entry(TransactionType::WaiverClaim, 4, "anaheim", "dallas", 2030, 11),
        Entry(TransactionType::WaiverClaim, 5, "boston", "dallas", 2030, 11),  // not the user's
        Entry(TransactionType::Trade, 6, "boston", "anaheim", 2030, 11, 9),
    };
    const std::vector<MailLine> lines = Lines(log, 2030);
    // Six entries make three mails: trade 7's two entries merge, keys 4 and 6 give one each, and
    // keys 3 and 5 do not touch anaheim. The lines are indexed below, so a wrong count must end
    // the test.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].day, 10);
    EXPECT_EQ(lines[0].text, "BREAKING NEWS: TRADE BETWEEN ANAHEIM AND BOSTON");
    // One line for each entry in log order, then the notes, once for the deal and in capitals.
    EXPECT_EQ(lines[0].items, (std::vector<std::string>{"PLAYER 1 (LW): ANAHEIM TO BOSTON",
                                                        "PLAYER 2 (LW): BOSTON TO ANAHEIM", "CAP RELIEF"}));
    EXPECT_EQ(lines[1].text, "PLAYER 4 CLAIMED OFF WAIVERS FROM ANAHEIM TO DALLAS");
    EXPECT_EQ(lines[1].items, (std::vector<std::string>{"PLAYER 4 (LW): ANAHEIM TO DALLAS"}));
    // The headline takes its clubs from the deal's first entry, from before to, so the user's club
    // is not put first here as it was in trade 7.
    EXPECT_EQ(lines[2].text, "BREAKING NEWS: TRADE BETWEEN BOSTON AND ANAHEIM");
    // Empty notes add no line, so the move stands alone.
    EXPECT_EQ(lines[2].items, (std::vector<std::string>{"PLAYER 6 (LW): BOSTON TO ANAHEIM"}));
}

TEST(Mailbox, ReleaseNamesTheNextClubAndGraduatesReadGraduated) {
    // Key 1 signs with boston and later moves to moscow; key 2 returns to anaheim; key 3 has no
    // later entry.
    std::vector<Transaction> log = {
        Entry(TransactionType::Release, 1, "anaheim", "", 2030, 5),
        Entry(TransactionType::Release, 2, "anaheim", "", 2030, 5),
        Entry(TransactionType::Release, 3, "anaheim", "", 2030, 5),
        Entry(TransactionType::Signing, 2, "", "anaheim", 2030, 6),  // back with the user
        Entry(TransactionType::FreeAgent, 1, "", "boston", 2030, 6),
        Entry(TransactionType::Transfer, 1, "boston", "moscow", 2030, 8),
    };
    std::vector<AlumniRecord> alumni(2);
    alumni[0].key = 3;
    alumni[0].name = "Player 3";
    alumni[0].season = 2030;
    alumni[0].reason = AlumniReason::Graduated;
    // Player 2 is in the alumni list too, but with another reason. His release must still read
    // RELEASED, so the reason counts and not just the key.
    alumni[1].key = 2;
    alumni[1].name = "Player 2";
    alumni[1].reason = AlumniReason::SignedAway;
    const std::vector<MailLine> lines = Lines(log, 2030, {}, -1, &alumni);
    // A lower bound, since the later signings may bring mails of their own. The three releases of
    // day 5 sort ahead of those and keep their log order, which makes the indexes below hold.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "PLAYER 1 (LW) RELEASED");
    // The first club after the release is named, boston, and not moscow where he ended up.
    EXPECT_EQ(lines[0].items.back(), "PLAYER 1 HAS SIGNED WITH BOSTON");
    EXPECT_EQ(lines[0].items.size(), 2u);
    EXPECT_EQ(lines[1].text, "PLAYER 2 (LW) RELEASED");
    // A player who came back to the user's club gets no line about a next club.
    EXPECT_EQ(lines[1].items.size(), 1u);
    EXPECT_EQ(lines[2].text, "PLAYER 3 (LW) GRADUATED");

    alumni[0].season = 2029;  // graduated in another season: a plain release
    EXPECT_EQ(Lines(log, 2030, {}, -1, &alumni)[2].text, "PLAYER 3 (LW) RELEASED");
    // A season of 0 in the alumni record matches the release's season whatever it is, while 2029
    // above did not match 2030.
    alumni[0].season = 0;
    EXPECT_EQ(Lines(log, 2030, {}, -1, &alumni)[2].text, "PLAYER 3 (LW) GRADUATED");
}

TEST(Mailbox, InjuryExemptionOfTheUsersClubOnly) {
    // An exemption has the same club on both sides, and its notes hold the number of days as text.
    std::vector<Transaction> log = {Entry(TransactionType::InjuryExempt, 1, "anaheim", "anaheim", 2030, 20, 0, "21"),
                                    Entry(TransactionType::InjuryExempt, 2, "boston", "boston", 2030, 20, 0, "30")};
    log[0].playerName = "Anna Berg";
    const std::vector<MailLine> lines = Lines(log, 2030);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].day, 20);
    // Unlike the retirement mails, this one carries the season of its entry.
    EXPECT_EQ(lines[0].season, 2030);
    // The 21 from the notes shows up in the item only; the headline keeps to "14+".
    EXPECT_EQ(lines[0].text, "LW ANNA BERG IS INJURED FOR 14+ DAYS");
    EXPECT_EQ(lines[0].items, (std::vector<std::string>{
                                  "LW ANNA BERG IS INJURED FOR 14+ DAYS. THEIR CONTRACT IS EXEMPT FROM THE TEAM'S "
                                  "SALARY LIMIT FOR 21 DAYS"}));
}

}  // namespace
