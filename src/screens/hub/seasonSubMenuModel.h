// What the season hub's three sub-menus know and do, without a window: the
// entries each menu offers for the season, the franchise and its league, the
// league whose information is shown, the in-place entries (the league, the
// strategy, the waiver notices) and, for every other entry, what to open
// with which argument. The screen draws it and opens what Activate returns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/affiliations.h"
#include "franchise/season.h"
#include "franchise/season/seasonCalendar.h"
#include "franchise/seasonStats.h"
#include "match/plays/playLibrary.h"
#include "ui/historyArguments.h"
#include "ui/honoursArguments.h"
#include "ui/marketArguments.h"
#include "ui/rosterArguments.h"
#include "ui/seasonArguments.h"

struct Franchise;

// The sub-menus' entries; the numbers are fixed.
enum class SeasonSubMenuItem : int32_t {
    League = 0,
    YesterdaysResults = 1,
    TodaysGames = 2,
    TomorrowsGames = 3,
    LineCombinations = 4,
    TeamRosters = 5,
    TeamRatingsScreen = 6,
    Strategy = 7,
    Scratches = 8,
    TeamLeadershipScreen = 9,
    CallUpDown = 10,
    WaiverNotices = 11,
    Trades = 12,
    Alumni = 13,
    Loans = 14,
    Standings = 15,
    Schedule = 16,
    LeagueLeaders = 17,
    PlayoffBracket = 18,
    PlayoffLeaders = 19,
    Awards = 20,
    RetiredPlayers = 21,
    DraftHistory = 22,
    Transactions = 23,
    Injuries = 24,
    FreeAgents = 25,
};

// A report over the sub-menu: the season on show, its table and which games
// it counts, the franchise and the season's calendar.
struct SubMenuReport {
    Season season;
    SeasonStatTable stats;
    bool playoffs = false;
    bool cup = false;
    const Franchise* franchise = nullptr;
    SeasonCalendar calendar;
};

// What an entry opens over the sub-menu, and with what.
struct SubMenuOpen {
    enum class Screen {
        Nothing,
        DayResults,        // ScheduleDay
        LineCombinations,  // LineEditorTarget
        Rosters,           // RostersBrowse
        TeamRatings,       // TeamRatingsSource
        RosterMove,        // RosterMoveTarget
        TeamLeadership,    // LeadershipTarget
        Trades,            // TradeDesk
        Alumni,            // FranchisePages
        Standings,         // SubMenuReport
        Schedule,          // Season
        SeasonLeaders,     // SubMenuReport
        PlayoffBracket,    // Season
        Awards,            // AwardsView
        RetiredPlayers,    // FranchisePages
        DraftHistory,      // FranchisePages
        Transactions,      // SubMenuReport
        Injuries,          // SubMenuReport
        FreeAgents,        // FreeAgentMarket
        Loans,             // LoanDesk
    };
    Screen screen = Screen::Nothing;
    std::variant<std::monostate, ScheduleDay, LineEditorTarget, RostersBrowse, TeamRatingsSource, RosterMoveTarget,
                 LeadershipTarget, TradeDesk, FranchisePages, SubMenuReport, Season, AwardsView, FreeAgentMarket,
                 LoanDesk>
        argument;
};

struct SubMenuOutcome {
    bool quit = false;
    bool leave = false;  // back: pop the sub-menu
    SubMenuOpen open;
};

// What the model reads from outside (empty: the game's own files): the
// affiliation map and the custom plays.
struct SubMenuSeams {
    std::function<AffiliationMap()> affiliations;
    std::function<std::vector<playlib::PlayEntry>()> customPlays;
};

class SeasonSubMenuModel {
public:
    using Item = SeasonSubMenuItem;

    explicit SeasonSubMenuModel(SeasonMenuOpen open, SubMenuSeams seams = {});

    // "AROUND THE LEAGUE", "TEAM MANAGEMENT", "LEAGUE INFORMATION"; empty
    // for any other menu.
    std::string Title() const;
    std::string ItemLabel(Item item) const;
    // The gold line under the title: the season's league and its years.
    std::string SeasonLine() const;
    void BuildItems();
    void CycleLeague();

    // The season, tables and club names the entries open with.
    const Season& ViewSeasonPtr() const;
    Season ViewSeason() const;
    SeasonStatTable ViewStats() const;
    SeasonStatTable ViewPlayoffStats() const;
    static std::string ClubDisplayName(const std::string& club);
    std::string PlayerClubName() const;
    // The day the hub shows (ActionDay): the moves made from here carry it.
    int32_t TransactionSimDay() const;
    // The style in force for the user's club.
    PlayStyle CurrentStrategy() const;

    // One frame: moves, then the highlighted entry, then back.
    SubMenuOutcome Handle(const FrameButtons& input);
    // Carries out the highlighted entry: acts in place or says what to open.
    SubMenuOpen Activate();

    const std::vector<Item>& items() const { return items_; }
    int cursor() const { return cursor_; }
    void SetCursor(int cursor) { cursor_ = cursor; }
    SeasonMenu menu() const { return menu_; }
    const std::string& viewLeague() const { return viewLeague_; }
    const Season& season() const { return season_; }

private:
    const std::string& UserClub() const;
    FranchiseRoster* ClubRoster() const;
    LineAssignment* ClubLines() const;
    const LineAssignment& ShownLines() const;
    const Season& DaySeason() const;
    int32_t SeasonYearNow() const;
    AffiliationMap Affiliations() const;
    void CycleStrategy();
    std::vector<SeasonFormEntry> ClubForm() const;
    RosterMoveTarget MoveTarget(RosterMoveMode mode) const;
    SubMenuReport Report(Season season, SeasonStatTable stats, bool playoffs) const;

    Season season_;
    SeasonMenu menu_;
    Franchise* franchise_ = nullptr;
    Season* liveSeason_ = nullptr;
    SeasonStatTable seasonStats_;
    SeasonStatTable cupStats_;
    SeasonStatTable playoffStats_;
    std::string viewLeague_;
    std::vector<Item> items_;
    int cursor_ = 0;
    SubMenuSeams seams_;
    // The free-agent market keeps a pointer to it while it is open above.
    AffiliationMap marketAffiliations_;
    bool marketAffiliationsLoaded_ = false;
};
