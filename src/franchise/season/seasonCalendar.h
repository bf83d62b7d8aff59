// The season calendar: game-day indices turned into month, day and year, and
// the two texts made from dates ("Oct 1" and the season label "2025-26").
// Every season starts on 1 October and spreads its game days evenly over the
// next 197 days, so its last game day is 16 April; there are no leap years.
#pragma once

#include <cstdint>
#include <string>

struct Season;

struct SeasonCalendar {
    int32_t startMonth = 10;  // month of game day 0, 1..12
    int32_t startDay = 1;     // day of the month of game day 0
    int32_t spanDays = 197;   // calendar days from game day 0 to the last game day
    int32_t gameDays = 0;     // largest day index of the schedule + 1
    int32_t startYear = 0;    // calendar year of game day 0
};

struct CalendarDate {
    int32_t month = 1;  // 1..12
    int32_t day = 1;    // day of the month
    int32_t year = 0;

    bool operator==(const CalendarDate&) const = default;
};

// True when a lies before b: by year, then month, then day.
bool CalendarDateBefore(const CalendarDate& a, const CalendarDate& b);

// The calendar of a season: 1 October of its start year over 197 days, with
// as many game days as its schedule's largest day index + 1 (0 when empty).
SeasonCalendar SeasonCalendarFor(const Season& season);

// The game day of the season's "today": the day of the next scheduled game
// while the regular season runs (the date the season hub shows), else the
// last completed day, and 0 before any. Everything the user does from the
// hub (a trade, a signing, a claim, a release, a call-up) is dated by it, and
// the trade window is judged on it.
int32_t ActionDay(const Season& season);

// The date of a game-day index. Never fails: a negative index, or a calendar
// of fewer than two game days, gives the start date; a damaged index or
// calendar from a save gives some date at once (the year saturates) instead of
// overflowing or walking for ages.
CalendarDate DateForDay(int day, const SeasonCalendar& calendar);

// Days of a month 1..12 (February always 28); 0 for any other month.
int DaysInMonth(int month);

// "Jan" .. "Dec", or "???" for a month outside 1..12.
const char* MonthAbbreviation(int month);

// "Oct 1": the month's abbreviation, a blank and the day; no year.
std::string FormatCalendarDate(const CalendarDate& date);

// "2025-26" (the following year's last two digits, "2099-00"); empty for a
// year of 0 or less.
std::string FormatSeasonYears(int year);
