// Game days to calendar dates, and the date and season-label texts.
#include "franchise/season/seasonCalendar.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "franchise/season.h"

namespace {

constexpr int64_t kDaysInYear = 365;
// Years are counted in 64 bits and held at this ceiling, so the cast back to 32 bits can't
// overflow.
constexpr int64_t kYearCeiling = std::numeric_limits<int32_t>::max();

}  // namespace

bool CalendarDateBefore(const CalendarDate& a, const CalendarDate& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    return a.day < b.day;
}

SeasonCalendar SeasonCalendarFor(const Season& season) {
    // Starting at -1 makes an empty schedule come out as 0 game days. The whole list is scanned,
    // so its order doesn't matter.
    int32_t largest = -1;
    for (const ScheduledGame& game : season.schedule) largest = std::max(largest, game.day);
    SeasonCalendar calendar;
    calendar.gameDays = largest < std::numeric_limits<int32_t>::max() ? largest + 1 : largest;
    calendar.startYear = season.startYear;
    return calendar;
}

// The day of the next game to play. When nextGame is outside the schedule or that day is negative,
// the last completed day stands in, and never less than 0.
int32_t ActionDay(const Season& season) {
    if (season.nextGame >= 0 && season.nextGame < static_cast<int32_t>(season.schedule.size())) {
        const int32_t next = season.schedule[static_cast<size_t>(season.nextGame)].day;
        if (next >= 0) return next;
    }
    return std::max(season.LastCompletedDay(), 0);
}

CalendarDate DateForDay(int day, const SeasonCalendar& calendar) {
    int32_t dayOfMonth = calendar.startDay > 0 ? calendar.startDay : 1;
    int32_t month = calendar.startMonth >= 1 && calendar.startMonth <= 12 ? calendar.startMonth : 1;
    int64_t year = calendar.startYear;
    // Spreading days over the span divides by gameDays - 1, so a calendar of fewer than two game
    // days just gives its start date.
    if (calendar.gameDays < 2) return {month, dayOfMonth, static_cast<int32_t>(year)};

    // 64 bits: a day index or span from a damaged save must not overflow.
    int64_t offset = static_cast<int64_t>(std::max(day, 0)) * std::max(calendar.spanDays, 0) /
                     (static_cast<int64_t>(calendar.gameDays) - 1);
    while (offset > 0) {
        // Negative when the start day lies beyond its month. The step to the next month then adds
        // the excess days back to the offset, and the whole-year shortcut waits until the day is a
        // real one.
        const int64_t left = DaysInMonth(month) - dayOfMonth;
        if (left >= 0 && offset >= kDaysInYear) {
            // From a day inside its month, whole years of fixed length land on
            // the same month and day, so a huge offset costs no long walk.
            const int64_t years = offset / kDaysInYear;
            offset %= kDaysInYear;
            // A year of 0 or below is left as it is, here and at the turn of the year.
            if (year > 0) year = std::min(year + years, kYearCeiling);
            continue;
        }
        if (offset <= left) {
            dayOfMonth += static_cast<int32_t>(offset);
            break;
        }
        // The extra day is the step onto the 1st. From October 1 an offset of 100 becomes 69 in
        // November, 39 in December and 8 in January, which gives January 9 of the next year.
        offset -= left + 1;
        month = month == 12 ? 1 : month + 1;
        if (month == 1 && year > 0) year = std::min(year + 1, kYearCeiling);
        dayOfMonth = 1;
    }
    return {month, dayOfMonth, static_cast<int32_t>(year)};
}

int DaysInMonth(int month) {
    // February always has 28 days, in line with the fixed 365-day year.
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kDays[static_cast<size_t>(month - 1)];
}

const char* MonthAbbreviation(int month) {
    static constexpr std::array<const char*, 12> kNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12) return "???";
    return kNames[static_cast<size_t>(month - 1)];
}

std::string FormatCalendarDate(const CalendarDate& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%s %d", MonthAbbreviation(date.month), date.day);
    return buffer;
}

std::string FormatSeasonYears(int year) {
    if (year <= 0) return {};
    // Widened before adding, so the largest int can't overflow. 2024 gives "2024-25" and 2099
    // gives "2099-00".
    const long long next = static_cast<long long>(year) + 1;
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%d-%02lld", year, next % 100);
    return buffer;
}
