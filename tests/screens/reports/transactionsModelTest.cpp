// The transactions log without a window: the seasons of the archive, the
// franchise and the calendar, one season's rows from both sources, dates on
// the season calendar, the player text, moves within a club, the filter and
// its jump to the newest season holding a type, the sort, the season keys,
// the texts and the card's facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "league/teamRepository.h"
#include "screens/reports/transactionsModel.h"
#include "support/tempBase.h"

namespace {

// The defaults make a move between two different clubs by a player with a non-zero key. Tests of
// moves within a club, of an empty club or of a missing player must pass those arguments
// themselves.
Transaction Move(int32_t year, int32_t day, const std::string& name, TransactionType type,
                 const std::string& from = "boston", const std::string& to = "chicago", uint64_t key = 11) {
    Transaction t;
    t.seasonYear = year;
    t.day = day;
    t.playerKey = key;
    t.playerName = name;
    t.position = "C";
    t.fromClub = from;
    t.toClub = to;
    t.type = type;
    return t;
}

// Records by season, newest first as the archive gives them; counts reads.
struct FakeArchive {
    std::map<int32_t, std::vector<Transaction>> seasons;
    // When set, each reader call answers nullopt, which differs from an empty list: the archive
    // can't be read, rather than holding nothing.
    bool closed = false;
    int reads = 0;

    // The functions keep a pointer to this object, so it must outlive the models that hold the
    // reader and must not be moved meanwhile. In return, changes to the records or to closed show
    // at the next call. The run id they are passed is ignored.
    TransactionArchiveReader Reader() {
        TransactionArchiveReader r;
        r.seasons = [this](int32_t) -> std::optional<std::vector<int32_t>> {
            if (closed) return std::nullopt;
            std::vector<int32_t> years;
            for (const auto& [year, records] : seasons) years.push_back(year);
            return years;
        };
        r.seasonsWithType = [this](int32_t, TransactionType type) -> std::optional<std::vector<int32_t>> {
            if (closed) return std::nullopt;
            std::vector<int32_t> years;
            for (const auto& [year, records] : seasons)
                for (const Transaction& t : records)
                    if (t.type == type) {
                        years.push_back(year);
                        // One match is enough: a season with two trades is listed once.
                        break;
                    }
            return years;
        };
        r.transactions = [this](int32_t, int32_t year) -> std::optional<std::vector<Transaction>> {
            // Counted before the closed check, so a refused read counts too. Only reads of a
            // season's records are counted, not the two season lists.
            ++reads;
            if (closed) return std::nullopt;
            // A year without records gives an empty list, not nullopt, and is entered in the map
            // by the lookup.
            return seasons[year];
        };
        return r;
    }
};

// With 180 game days the day indexes run from 0 to 179, and the expected dates in these tests rest
// on that span.
SeasonCalendar Calendar(int32_t year) {
    SeasonCalendar c;
    c.gameDays = 180;
    c.startYear = year;
    return c;
}

// Keeps the order of the rows, so a comparison checks the sort as well as the texts.
std::vector<std::string> Players(const TransactionsModel& m) {
    std::vector<std::string> out;
    for (const TransactionRow& r : m.rows()) out.push_back(r.playerText);
    return out;
}

class TransactionsModelTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        // A run id other than 0 is needed for the archive to be read at all; the test without a
        // run sets it back to 0.
        franchise_.runId = 3;
        franchise_.playerTeam = "boston";
    }
    // Tests fill the archive and the franchise before this call. The seasons are built first
    // because that step selects the season whose rows are then built.
    TransactionsModel Opened(int32_t year = 2031) {
        TransactionsModel m(franchise_, Calendar(year), archive_.Reader());
        m.BuildSeasons();
        m.BuildRows();
        return m;
    }
    Franchise franchise_;
    FakeArchive archive_;
};

}  // namespace

TEST_F(TransactionsModelTest, AnEmptyLogShowsTheCalendarsSeasonAndThreeHints) {
    const TransactionsModel m = Opened();
    ASSERT_EQ(m.seasons().size(), 1u);
    // The season comes from the calendar alone: its year, its 180 game days, and false for
    // approximate dates.
    EXPECT_EQ(m.seasons()[0], (TransactionSeasonEntry{2031, 180, false}));
    EXPECT_TRUE(m.rows().empty());
    EXPECT_EQ(m.EmptyMessage(), "NOTHING MOVED THIS SEASON YET - SIM A DAY");
    // Only three hints are offered while there is no row to sort, scroll or open a card for.
    EXPECT_EQ(m.Hints(), (std::vector<std::string>{"LB/RB  SEASON", "START  FILTER", "B  BACK"}));
    EXPECT_EQ(m.SeasonLine(), "< 2031-32 >   [ALL]   0 MOVES");
}

TEST_F(TransactionsModelTest, DatesFallOnTheSeasonCalendarAndNeverOverflow) {
    SeasonCalendar c = Calendar(2031);
    struct Case {
        // The days are spread over the calendar and fractions dropped: day 1 is 1 x 197 / 179 = 1
        // day after 1 October, and day 179 is 197 days after it. A negative day lies before the
        // season and gets a word instead of a date.
        int32_t day;
        const char* text;
    } cases[] = {{-3, "PRESEASON"}, {0, "Oct 1"}, {1, "Oct 2"}, {179, "Apr 16"}};
    for (const Case& k : cases) EXPECT_EQ(TransactionsModel::DateText(k.day, c, 180), k.text) << k.day;
    EXPECT_EQ(TransactionsModel::DateText(5, c, 0), "Oct 1");  // no game days: the start date
    // A damaged day index reads some date at once.
    EXPECT_FALSE(TransactionsModel::DateText(INT_MAX, c, 180).empty());
}

TEST_F(TransactionsModelTest, TheNewestSeasonWithAMoveIsSelectedAndOthersReadApproximateDates) {
    archive_.seasons[2029] = {Move(2029, 4, "Ann Berg", TransactionType::Trade)};
    archive_.seasons[2030] = {Move(2030, 12, "Bo Dahl", TransactionType::Signing)};
    // The seasons are listed oldest first, so index 2 is the calendar's and index 1 the newest one
    // with a move. Archived seasons carry 0 game days and the approximate flag.
    const TransactionsModel m = Opened(2031);  // the calendar's own season has no move
    ASSERT_EQ(m.seasons().size(), 3u);
    EXPECT_EQ(m.seasons()[2], (TransactionSeasonEntry{2031, 180, false}));
    EXPECT_EQ(m.seasons()[1], (TransactionSeasonEntry{2030, 0, true}));
    EXPECT_EQ(m.selectedSeason(), 1);
    EXPECT_EQ(m.SeasonLine(), "< 2030-31 >   [ALL]   1 MOVES   DATES APPROXIMATE");
    // Every season's dates are placed on the current season's calendar.
    EXPECT_EQ(m.rows()[0].dateText, TransactionsModel::DateText(12, Calendar(2031), 180));
}

TEST_F(TransactionsModelTest, HeldMovesComeFirstMarkedAndCounted) {
    // All four moves share season, day and player, so only their source and their place in it can
    // order them.
    archive_.seasons[2031] = {Move(2031, 10, "Cy Ek", TransactionType::Signing),
                              Move(2031, 10, "Cy Ek", TransactionType::Release)};
    franchise_.transactions = {Move(2031, 10, "Cy Ek", TransactionType::CallUp),
                               Move(2031, 10, "Cy Ek", TransactionType::SendDown)};
    TransactionsModel m = Opened();
    ASSERT_EQ(m.rows().size(), 4u);
    // Equal dates: the held moves in log order, then the archive's in its order.
    std::vector<std::string> types;
    for (const TransactionRow& r : m.rows()) types.push_back(r.typeLabel);
    EXPECT_EQ(types, (std::vector<std::string>{"CALL-UP", "SEND-DOWN", "SIGNING", "RELEASE"}));
    EXPECT_EQ(m.rows()[0].dateText, "* Oct 12");  // 10 x 197 / 179 days after 1 October
    EXPECT_EQ(m.rows()[2].dateText, "Oct 12");
    EXPECT_EQ(m.liveCount(), 2);
    EXPECT_EQ(m.LiveNote(), "* 2 NOT ARCHIVED YET - ARCHIVED WITH THE NEXT SAVE");
    m.Handle(FrameButtons{.x = true});  // reversed: the whole chain turns round
    types.clear();
    for (const TransactionRow& r : m.rows()) types.push_back(r.typeLabel);
    EXPECT_EQ(types, (std::vector<std::string>{"RELEASE", "SIGNING", "SEND-DOWN", "CALL-UP"}));
}

TEST_F(TransactionsModelTest, PlayerTextsShortenTheFirstNameByItsFirstCodePoint) {
    // The rows come out newest first, so day 4 leads and "Åsa Berg" is last. The first name ends
    // at the first space, hence "J. Marc Roy". A name with no space, or with nothing before it,
    // stays whole. "Å" takes two bytes in UTF-8, so cutting after one byte would leave a broken
    // character.
    franchise_.transactions = {Move(2031, 1, "Åsa Berg", TransactionType::Signing),
                               Move(2031, 2, "Zed", TransactionType::Signing),
                               Move(2031, 3, " Lead", TransactionType::Signing),
                               Move(2031, 4, "Jean Marc Roy", TransactionType::Signing)};
    const TransactionsModel m = Opened();
    EXPECT_EQ(Players(m), (std::vector<std::string>{"J. Marc Roy", " Lead", "Zed", "Å. Berg"}));
    EXPECT_EQ(m.rows()[3].fullName, "Åsa Berg");
}

TEST_F(TransactionsModelTest, AMoveWithinAClubReadsScratchedOrActiveButSortsUnderTheClub) {
    franchise_.transactions = {Move(2031, 1, "Ann Berg", TransactionType::SendDown, "boston", "boston"),
                               Move(2031, 2, "Bo Dahl", TransactionType::Promotion, "chicago", "chicago"),
                               Move(2031, 3, "Cy Ek", TransactionType::Trade, "", "anaheim")};
    TransactionsModel m = Opened();
    const TransactionRow* scratched = nullptr;
    // Looked up by name, so these checks don't depend on the sort. The pointer goes into the
    // model's rows and is used only before the next key, which may rebuild them.
    for (const TransactionRow& r : m.rows())
        if (r.fullName == "Ann Berg") scratched = &r;
    ASSERT_NE(scratched, nullptr);
    EXPECT_EQ(scratched->toLabel, "SCRATCHED");
    EXPECT_EQ(scratched->toSortLabel, ClubLabelFor("boston"));
    EXPECT_TRUE(scratched->inClubMove);
    EXPECT_EQ(m.rows()[1].toLabel, "ACTIVE");
    // An empty club id shows as "--".
    EXPECT_EQ(m.rows()[0].fromLabel, "--");
    // TO, low to high: by the clubs' labels, not by SCRATCHED and ACTIVE.
    for (int i = 0; i < 3; ++i) m.Handle(FrameButtons{.right = true});
    m.Handle(FrameButtons{.x = true});
    ASSERT_EQ(m.sortColumn(), 3);
    // The expected order is sorted from the labels themselves, so the test doesn't depend on how
    // the clubs are spelled.
    std::vector<std::string> labels = {ClubLabelFor("anaheim"), ClubLabelFor("boston"), ClubLabelFor("chicago")};
    std::sort(labels.begin(), labels.end());
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(m.rows()[i].toSortLabel, labels[i]);
}

TEST_F(TransactionsModelTest, InjuryExemptMovesNeverShowUnderAnyFilter) {
    archive_.seasons[2031] = {Move(2031, 5, "Ann Berg", TransactionType::InjuryExempt)};
    // The hidden type is put in both sources, for either could let it through. The trade leaves a
    // row under ALL, so the check inside the loop has something to look at.
    franchise_.transactions = {Move(2031, 6, "Ann Berg", TransactionType::InjuryExempt),
                               Move(2031, 6, "Bo Dahl", TransactionType::Trade)};
    TransactionsModel m = Opened();
    for (int step = 0; step < TransactionsModel::kFilterSteps; ++step) {
        for (const TransactionRow& r : m.rows()) EXPECT_NE(r.typeLabel, "INJURY EXEMPT") << "filter " << m.filter();
        m.Handle(FrameButtons{.menu = true});
    }
    // After kFilterSteps presses the filter is back at ALL, which shows that the loop tried each
    // step.
    EXPECT_EQ(m.filter(), 0);
}

TEST_F(TransactionsModelTest, TheFilterTakesFourteenStepsAndNamesItsType) {
    TransactionsModel m = Opened();
    std::vector<std::string> labels;
    for (int step = 0; step < 14; ++step) {
        labels.push_back(TransactionsModel::FilterLabel(m.filter()));
        m.Handle(FrameButtons{.menu = true});
    }
    EXPECT_EQ(labels.front(), "ALL");
    EXPECT_EQ(labels[8], "TRADES");
    EXPECT_EQ(labels.back(), "COMPENSATIONS");
    EXPECT_EQ(m.filter(), 0);  // from COMPENSATION back to ALL
    // Fourteen steps are numbered 0 to 13. Numbers outside that range on either side read ALL.
    EXPECT_EQ(TransactionsModel::FilterLabel(14), "ALL");
    EXPECT_EQ(TransactionsModel::FilterLabel(-1), "ALL");
    EXPECT_EQ(TransactionsModel::FilterLabel(9), "WAIVER CLAIMS");
    // From ALL, eight presses reach TRADES. No season holds a trade, so the message names the
    // filter instead of the general text for an empty season.
    for (int step = 0; step < 8; ++step) m.Handle(FrameButtons{.menu = true});
    EXPECT_EQ(m.EmptyMessage(), "NO TRADES IN THIS SEASON");
}

TEST_F(TransactionsModelTest, AFilterTheSeasonLacksJumpsToTheNewestSeasonHoldingIt) {
    archive_.seasons[2028] = {Move(2028, 3, "Ann Berg", TransactionType::Trade)};
    archive_.seasons[2029] = {Move(2029, 3, "Bo Dahl", TransactionType::Trade)};
    archive_.seasons[2031] = {Move(2031, 3, "Cy Ek", TransactionType::Signing)};
    // The newest trade is only in the franchise's own log, in a season the archive doesn't have. A
    // jump that asked the archive alone would stop at 2029.
    franchise_.transactions = {Move(2030, 3, "Di Ox", TransactionType::Trade)};
    TransactionsModel m = Opened(2031);
    ASSERT_EQ(m.seasons()[static_cast<size_t>(m.selectedSeason())].year, 2031);
    for (int step = 0; step < 8; ++step) m.Handle(FrameButtons{.menu = true});  // TRADES
    EXPECT_EQ(m.seasons()[static_cast<size_t>(m.selectedSeason())].year, 2030);
    EXPECT_EQ(Players(m), (std::vector<std::string>{"D. Ox"}));
    // A season that holds the type keeps it shown.
    m.Handle(FrameButtons{.lb = true});
    EXPECT_EQ(m.seasons()[static_cast<size_t>(m.selectedSeason())].year, 2029);
    // 2030 is newer and holds trades too, but the selected season already has one, so the call
    // must not move away from it.
    m.JumpToNewestSeasonForFilter();
    EXPECT_EQ(m.seasons()[static_cast<size_t>(m.selectedSeason())].year, 2029);
}

TEST_F(TransactionsModelTest, SeasonKeysWrapAndBothInOneFrameComeBackWithTheCursorOnTop) {
    archive_.seasons[2030] = {Move(2030, 1, "Ann Berg", TransactionType::Trade),
                              Move(2030, 2, "Bo Dahl", TransactionType::Trade)};
    TransactionsModel m = Opened(2031);
    // The model opens on 2030, the older of two seasons and the newest with a move. LB therefore
    // wraps to 2031 at the other end, and RB wraps back.
    m.Handle(FrameButtons{.lb = true});
    ASSERT_EQ(m.seasons()[static_cast<size_t>(m.selectedSeason())].year, 2031);
    m.Handle(FrameButtons{.rb = true});
    EXPECT_EQ(m.seasons()[static_cast<size_t>(m.selectedSeason())].year, 2030);
    m.Handle(FrameButtons{.down = true});
    ASSERT_EQ(m.cursor(), 1);
    // Both keys act, unlike a rule where one wins: one step away and one step back end on the same
    // season. The cursor, at row 1 before, shows that the season was changed on the way.
    m.Handle(FrameButtons{.lb = true, .rb = true});
    EXPECT_EQ(m.seasons()[static_cast<size_t>(m.selectedSeason())].year, 2030);
    EXPECT_EQ(m.cursor(), 0);
}

TEST_F(TransactionsModelTest, AnArchivedSeasonIsReadOnlyWhenAnotherIsCached) {
    archive_.seasons[2030] = {Move(2030, 1, "Ann Berg", TransactionType::Trade)};
    TransactionsModel m = Opened(2031);
    // Opening has already read the season, so the count is taken as a base. Building the rows
    // again and reversing the sort must both use the cached records.
    const int reads = archive_.reads;
    m.BuildRows();
    m.Handle(FrameButtons{.x = true});
    EXPECT_EQ(archive_.reads, reads);
    // The first press goes to 2031 and the second back to 2030. Each costs a read because the
    // cache holds one season at a time, so 2030 has to be read again.
    m.Handle(FrameButtons{.rb = true});
    m.Handle(FrameButtons{.rb = true});
    EXPECT_EQ(archive_.reads, reads + 2);
    EXPECT_EQ(m.cacheYear(), 2030);
}

TEST_F(TransactionsModelTest, WithoutARunOnlyTheHeldMovesShowAndTheTextsSaySo) {
    franchise_.runId = 0;
    // These records are there to be passed over: with run id 0 the season 2030 must not be listed
    // and no read may happen.
    archive_.seasons[2030] = {Move(2030, 1, "Ann Berg", TransactionType::Trade)};
    franchise_.transactions = {Move(2031, 2, "Bo Dahl", TransactionType::Trade)};
    const TransactionsModel m = Opened(2031);
    EXPECT_EQ(archive_.reads, 0);
    ASSERT_EQ(m.seasons().size(), 1u);
    EXPECT_EQ(m.RunIdProblem(),
              "TransactionsState: franchise runId is 0 - the archive is keyed on it, so no rows can be read.");
    EXPECT_EQ(m.EmptyMessage(), "THIS FRANCHISE IS NOT ARCHIVED - NOTHING IS BEING RECORDED");
    EXPECT_EQ(m.LiveNote(), "* 1 NOT ARCHIVED - THIS FRANCHISE IS NOT RECORDED");
}

TEST_F(TransactionsModelTest, AClosedArchiveLeavesOnlyTheHeldMovesAndTheCalendar) {
    // The run id is still valid here, so the model does ask the archive and has to take the
    // refusals as no seasons and no records.
    archive_.closed = true;
    franchise_.transactions = {Move(2031, 2, "Bo Dahl", TransactionType::Trade)};
    const TransactionsModel m = Opened(2031);
    EXPECT_EQ(m.seasons().size(), 1u);
    EXPECT_EQ(Players(m), (std::vector<std::string>{"B. Dahl"}));
}

TEST_F(TransactionsModelTest, TheCardTakesTheDestinationElseTheOriginAndNeedsAPlayer) {
    // The retirement has no destination, so the card falls back to the origin, boston. It is a day
    // later than the other move and so stands on the first row, under the cursor.
    franchise_.transactions = {Move(2031, 3, "Ann Berg", TransactionType::Retirement, "boston", "", 40),
                               Move(2031, 2, "Team Move", TransactionType::RosterMove, "boston", "boston", 0)};
    TransactionsModel m = Opened();
    CardFacts facts;
    ASSERT_TRUE(m.CardFactsForCursor(facts));
    EXPECT_EQ(facts.key, 40u);
    EXPECT_EQ(facts.name, "Ann Berg");
    EXPECT_EQ(facts.position, "C");
    EXPECT_EQ(facts.clubId, "boston");
    EXPECT_EQ(facts.runId, 3);
    EXPECT_EQ(m.CursorClubId(), "boston");
    // Down acts before Y in the same frame, so the card asked for is that of the row just reached.
    // The outcome reports only the request; whether there is a player is settled by
    // CardFactsForCursor(), which refuses key 0.
    EXPECT_TRUE(m.Handle(FrameButtons{.down = true, .y = true}).openCard);
    EXPECT_FALSE(m.CardFactsForCursor(facts));  // key 0: nobody's card
    // With back and Y in one frame the card wins and the screen stays.
    const TransactionsOutcome both = m.Handle(FrameButtons{.back = true, .y = true});
    EXPECT_TRUE(both.openCard);
    EXPECT_FALSE(both.leave);
}
