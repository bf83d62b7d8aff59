// What the history and information screens are handed when a season screen
// opens one (kinds of ScreenArgument, ui/screenArgument.h): the archive run
// of the all-time records, a season and the day of its results, the mailbox
// with the hub's letters and unread count, and the franchise whose drafts,
// alumni or retirees are listed. The pointers are the caller's, which
// outlive the screen opened.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/season.h"
#include "franchise/season/mailLine.h"
#include "franchise/season/seasonCalendar.h"

struct Franchise;

// Which day of the schedule the day results show.
enum class SeasonDay : int32_t {
    LatestPlayed = 0,  // the last day all of whose games are played
    NextGame = 1,      // the day of the next game
    DayAfter = 2,      // the game day after that
};

// The all-time records of one archive run; not pushed, back opens a new
// main menu.
struct ArchiveRecords {
    bool pushed = true;
    int32_t runId = 0;
};

// One schedule day of a season, a copy of which the screen keeps.
struct ScheduleDay {
    Season season;
    SeasonDay day = SeasonDay::LatestPlayed;
};

// The mailbox of a franchise: the hub's own letters (read, never copied) and
// its unread count, which leaving the mailbox sets to 0 (none: nothing set).
struct MailDelivery {
    const Franchise* franchise = nullptr;
    SeasonCalendar calendar;
    int32_t lastCompletedDay = -1;
    const std::vector<MailLine>* letters = nullptr;  // none reads as no letters
    int* unread = nullptr;
};

// A franchise whose drafts, alumni or retirees a screen lists; not pushed,
// back opens a new main menu (the alumni always pop).
struct FranchisePages {
    const Franchise* franchise = nullptr;
    bool pushed = true;
};
