// Game days to dates, the date and season-label texts, and damaged calendars.
#include <gtest/gtest.h>

#include <limits>

#include "franchise/season.h"
#include "franchise/season/seasonCalendar.h"

namespace {

// Pins how a game-day index becomes a calendar date: the game days are spread evenly over the
// season's span, the first on the start date and the last on its final day. Calendar builds inputs
// that keep the default start of October 1 and span of 197 days, while NextDay supplies an
// independent walk to compare long offsets with. The remaining tests cover damaged calendars, the
// printed texts, the calendar read from a schedule and the order of dates.
constexpr int kIntMax = std::numeric_limits<int>::max();

SeasonCalendar Calendar(int gameDays, int startYear = 2030) {
    SeasonCalendar c;
    c.gameDays = gameDays;
    c.startYear = startYear;
    return c;
}

// One day later, the plain way.
CalendarDate NextDay(CalendarDate d) {
    if (d.day < DaysInMonth(d.month)) {
        ++d.day;
        return d;
    }
    d.day = 1;
    d.month = d.month == 12 ? 1 : d.month + 1;
    // A year of 0 or below stays put when January comes round, just as the mapping leaves it in
    // the {1, 1, 0} and {4, 16, -4} cases below.
    if (d.month == 1 && d.year > 0) ++d.year;
    return d;
}

}  // namespace

TEST(SeasonCalendar, MapsGameDaysOntoTheSeasonSpan) {
    struct Case {
        int gameDays;
        int day;
        int startYear;
        CalendarDate want;
    };
    // The offset is day * 197 / (gameDays - 1), rounded down: day 40 of 82 gives 7880 / 81 = 97,
    // and January 1 is offset 92, so the date is January 6. With 400 game days, day 2 gives 394 /
    // 399 = 0 and stays on October 1, while day 3 gives 1. A negative day, or a calendar of fewer
    // than two game days, falls on the start date.
    const Case cases[] = {
        {82, 0, 2030, {10, 1, 2030}},    {82, 81, 2030, {4, 16, 2031}},  {82, 40, 2030, {1, 6, 2031}},
        {82, -5, 2030, {10, 1, 2030}},   {0, 50, 2030, {10, 1, 2030}},   {1, 50, 2030, {10, 1, 2030}},
        {198, 91, 2030, {12, 31, 2030}}, {198, 92, 2030, {1, 1, 2031}},  {198, 197, 2030, {4, 16, 2031}},
        {198, 92, 0, {1, 1, 0}},         {198, 197, -4, {4, 16, -4}},    {400, 399, 2030, {4, 16, 2031}},
        {400, 2, 2030, {10, 1, 2030}},   {400, 3, 2030, {10, 2, 2030}},  {2, 1, 2030, {4, 16, 2031}},
    };
    for (const Case& c : cases) {
        const CalendarDate got = DateForDay(c.day, Calendar(c.gameDays, c.startYear));
        EXPECT_EQ(got, c.want) << "gameDays " << c.gameDays << " day " << c.day << ": " << got.month << "/"
                               << got.day << "/" << got.year;
    }
}

TEST(SeasonCalendar, LongOffsetsLandWhereADayByDayWalkLands) {
    // Whole years are skipped at once; from every valid start date that must
    // give the same date as stepping one day at a time.
    for (int month = 1; month <= 12; ++month) {
        for (int startDay : {1, 15, DaysInMonth(month)}) {
            SeasonCalendar c;
            c.startMonth = month;
            c.startDay = startDay;
            // With two game days, day 1 is the last one and its offset is the whole span, so
            // spanDays alone sets how far the date moves.
            c.gameDays = 2;
            c.startYear = 2030;
            CalendarDate walked{month, startDay, 2030};
            // 1200 days is more than three years of 365, so the skipping of whole years is met
            // several times from each start.
            for (int span = 0; span <= 1200; ++span) {
                c.spanDays = span;
                ASSERT_EQ(DateForDay(1, c), walked) << "start " << month << "/" << startDay << " span " << span;
                walked = NextDay(walked);
            }
        }
    }
}

TEST(SeasonCalendar, DamagedIndicesAndCalendarsGiveADateAtOnce) {
    // A whole-range index: the offset needs 64 bits and ~14 million years.
    const CalendarDate far = DateForDay(kIntMax, Calendar(82));
    EXPECT_GE(far.month, 1);
    EXPECT_LE(far.month, 12);
    EXPECT_GE(far.day, 1);
    EXPECT_LE(far.day, DaysInMonth(far.month));
    // 2147483647 * 197 / 81 is about 5.22 billion days, or 14.3 million years of 365 days. An
    // index past the last game day is therefore carried on, not held at the season's end.
    EXPECT_GT(far.year, 2030 + 14000000);

    SeasonCalendar widest = Calendar(2);
    widest.spanDays = kIntMax;
    EXPECT_EQ(DateForDay(kIntMax, widest).year, kIntMax);  // the year saturates
    widest.startYear = 0;
    // The same huge offset leaves a year of 0 alone.
    EXPECT_EQ(DateForDay(kIntMax, widest).year, 0);

    SeasonCalendar odd = Calendar(82);
    odd.startMonth = 13;  // taken as January
    odd.startDay = -4;    // taken as the 1st
    EXPECT_EQ(DateForDay(0, odd), (CalendarDate{1, 1, 2030}));
    odd.spanDays = -50;  // no span: every day on the start date
    EXPECT_EQ(DateForDay(81, odd), (CalendarDate{1, 1, 2030}));

    SeasonCalendar pastMonthEnd = Calendar(2);
    pastMonthEnd.startMonth = 2;
    pastMonthEnd.startDay = kIntMax;
    pastMonthEnd.spanDays = kIntMax;
    // Just the validity of the date is checked here: a start day far beyond February's end must
    // still come out as a real day of some month.
    const CalendarDate d = DateForDay(1, pastMonthEnd);
    EXPECT_GE(d.day, 1);
    EXPECT_LE(d.day, DaysInMonth(d.month));

    // Subtracting 1 from the smallest int would overflow, so such a count has to be caught before
    // the division and treated like an empty calendar.
    EXPECT_EQ(DateForDay(5, Calendar(std::numeric_limits<int>::min())), (CalendarDate{10, 1, 2030}));
}

TEST(SeasonCalendar, MonthTables) {
    EXPECT_EQ(DaysInMonth(1), 31);
    // The function takes no year, so February has 28 days throughout and a calendar year is 365
    // days long.
    EXPECT_EQ(DaysInMonth(2), 28);
    EXPECT_EQ(DaysInMonth(4), 30);
    EXPECT_EQ(DaysInMonth(12), 31);
    for (int bad : {0, 13, -1, kIntMax, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(DaysInMonth(bad), 0) << bad;
        EXPECT_STREQ(MonthAbbreviation(bad), "???") << bad;
    }
    EXPECT_STREQ(MonthAbbreviation(1), "Jan");
    EXPECT_STREQ(MonthAbbreviation(10), "Oct");
    EXPECT_STREQ(MonthAbbreviation(12), "Dec");
}

TEST(SeasonCalendar, DateAndSeasonTexts) {
    EXPECT_EQ(FormatCalendarDate({10, 1, 2030}), "Oct 1");
    EXPECT_EQ(FormatCalendarDate({4, 16, 2031}), "Apr 16");
    EXPECT_EQ(FormatCalendarDate({0, 5, 2031}), "??? 5");
    EXPECT_EQ(FormatCalendarDate({13, 5, 2031}), "??? 5");

    EXPECT_EQ(FormatSeasonYears(2025), "2025-26");
    EXPECT_EQ(FormatSeasonYears(2008), "2008-09");
    // The second year is cut to its last two digits and padded with a zero: 2100 gives 00, and
    // year 2 gives 02.
    EXPECT_EQ(FormatSeasonYears(2099), "2099-00");
    EXPECT_EQ(FormatSeasonYears(1), "1-02");
    EXPECT_EQ(FormatSeasonYears(0), "");
    EXPECT_EQ(FormatSeasonYears(-5), "");
    // The following year, 2147483648, doesn't fit in an int, so the 48 must be worked out without
    // adding 1 to the full year as an int.
    EXPECT_EQ(FormatSeasonYears(kIntMax), "2147483647-48");
}

TEST(SeasonCalendar, SeasonCalendarCountsTheScheduleDays) {
    Season s;
    s.startYear = 2031;
    SeasonCalendar c = SeasonCalendarFor(s);
    EXPECT_EQ(c.gameDays, 0);
    EXPECT_EQ(c.startMonth, 10);
    EXPECT_EQ(c.startDay, 1);
    EXPECT_EQ(c.spanDays, 197);
    EXPECT_EQ(c.startYear, 2031);
    s.schedule = {{0, "a", "b"}, {7, "a", "b"}, {3, "b", "a"}};
    // The highest day plus one, 7 + 1, and neither the number of games nor the last entry's day,
    // since the schedule here is out of order.
    EXPECT_EQ(SeasonCalendarFor(s).gameDays, 8);
    s.schedule.push_back({kIntMax, "a", "b"});
    // One more than the largest int can't be held, so the count stops there.
    EXPECT_EQ(SeasonCalendarFor(s).gameDays, kIntMax);
}

TEST(SeasonCalendar, DatesOrderByYearThenMonthThenDay) {
    EXPECT_TRUE(CalendarDateBefore({12, 31, 2030}, {1, 1, 2031}));
    EXPECT_TRUE(CalendarDateBefore({10, 1, 2030}, {10, 2, 2030}));
    EXPECT_TRUE(CalendarDateBefore({10, 31, 2030}, {11, 1, 2030}));
    EXPECT_FALSE(CalendarDateBefore({1, 1, 2031}, {12, 31, 2030}));
    // The order is strict: a date doesn't come before itself, as sorting requires of a comparison.
    EXPECT_FALSE(CalendarDateBefore({4, 16, 2031}, {4, 16, 2031}));
}
