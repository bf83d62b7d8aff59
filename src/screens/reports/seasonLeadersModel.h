// What the season leaders screen knows and does, without a window: the rows
// of one league season, postseason or international cup (a traded player's
// club lines merged into one while no club is chosen), the six tabs of
// sortable tables, the club filter, the texts the screen draws, and what one
// frame's keys make of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchise.h"
#include "franchise/season.h"
#include "franchise/seasonStats.h"
#include "screens/player/playerCardModel.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

struct SeasonLeadersOutcome {
    bool quit = false;
    bool openCard = false;  // the card of the row under the cursor
    bool leave = false;     // back: pop
};

class SeasonLeadersModel {
public:
    // Fields every row begins with: key, short name ("A. Berg"), the club
    // label (the club's name, or "2 TEAMS" for a merged line), the club id
    // and the full name.
    struct SkaterRow {
        uint64_t key = 0;
        std::string shortName;
        std::string clubLabel;
        std::string clubId;
        std::string fullName;
        int32_t number = 0;
        int32_t gamesPlayed = 0;
        int32_t goals = 0;
        int32_t assists = 0;
        int32_t points = 0;
        int32_t plusMinus = 0;
        int32_t penaltyMinutes = 0;
        int32_t shots = 0;
        float shootingPct = 0.0f;
        bool userClub = false;
        int32_t hits = 0;
        int32_t blockedShots = 0;
        int32_t takeaways = 0;
        int32_t giveaways = 0;
        int32_t faceoffsWon = 0;
        int32_t faceoffsLost = 0;
        int32_t fights = 0;
        float faceoffPct = 0.0f;
        int32_t position = 3;  // 0 forward, 1 defence, 2 goalie, 3 unplaced
        // Ranked on S% and FO% only when set (franchise/leaderQualification.h).
        bool qualifiesShooting = false;
        bool qualifiesFaceoffs = false;

        bool operator==(const SkaterRow&) const = default;
    };

    struct GoalieRow {
        uint64_t key = 0;
        std::string shortName;
        std::string clubLabel;
        std::string clubId;
        std::string fullName;
        int32_t number = 0;
        int32_t gamesPlayed = 0;
        int32_t wins = 0;
        int32_t losses = 0;
        int32_t ties = 0;
        int32_t shutouts = 0;
        float savePct = 0.0f;
        float goalsAgainstAvg = 0.0f;
        bool userClub = false;
        bool qualifies = false;  // ranked on SV% and GAA only when set

        bool operator==(const GoalieRow&) const = default;
    };

    struct SpecialTeamRow {
        uint64_t key = 0;
        std::string shortName;
        std::string clubLabel;
        std::string clubId;
        std::string fullName;
        int32_t number = 0;
        int32_t gamesPlayed = 0;
        int32_t powerPlayGoals = 0;
        int32_t powerPlayPoints = 0;
        int32_t shortHandedGoals = 0;
        int32_t shortHandedPoints = 0;
        float powerPlayMinutes = 0.0f;    // a game
        float shortHandedMinutes = 0.0f;  // a game
        bool userClub = false;

        bool operator==(const SpecialTeamRow&) const = default;
    };

    // The position group of a key's low byte when the franchise does not
    // know the player: both bounds inclusive, the first match wins.
    struct KeyBand {
        int lowest;
        int highest;
        int32_t group;
    };
    static constexpr std::array<KeyBand, 6> kKeyBands = {
        {{0, 26, 0}, {40, 41, 2}, {60, 77, 1}, {100, 102, 0}, {103, 104, 1}, {105, 105, 2}}};

    enum Tab : int { AllSkaters = 0, Forwards, Defencemen, Goalies, SpecialTeams, Additional };
    static constexpr int kTabCount = 6;
    static constexpr std::array<const char*, kTabCount> kTabLabels = {
        "ALL SKATERS", "FORWARDS", "DEFENSEMEN", "GOALIES", "SPECIAL TEAMS", "ADDITIONAL"};
    static const std::vector<ui::TableColumn> kSkaterColumns;
    static const std::vector<ui::TableColumn> kGoalieColumns;
    static const std::vector<ui::TableColumn> kSpecialColumns;
    static const std::vector<ui::TableColumn> kAdditionalColumns;

    // The franchise may be null (a single season) and must outlive the model.
    // Builds and sorts every list.
    SeasonLeadersModel(Season season, SeasonStatTable table, bool playoffs, const Franchise* franchise, bool cup);

    // 0 forward, 1 defence, 2 goalie, 3 unplaced: from the living player when
    // the franchise knows him, else a key with its top bit set is unplaced,
    // else its low byte's band.
    int32_t ResolvePosition(uint64_t key) const;
    // The club filter, made once: "ALL TEAMS", then the names sorted and
    // without repeats. Later calls change nothing.
    void BuildTeamFilter(std::vector<std::string> clubNames);
    // True while no club is chosen, else only for the chosen club's name.
    bool PassesTeamFilter(const std::string& clubLabel) const;
    // Every list anew from the table, the filter and the franchise; every
    // tab's cursor and scroll go to 0, their sorts stay.
    void BuildRows();

    // Sort one list by a table's column and direction; the cursor stays.
    static void SortSkaterRows(std::vector<SkaterRow>& rows, const ui::TableState& table);
    static void SortGoalies(std::vector<GoalieRow>& rows, const ui::TableState& table);
    static void SortSpecialTeams(std::vector<SpecialTeamRow>& rows, const ui::TableState& table);

    SeasonLeadersOutcome Handle(const FrameButtons& keys);
    void FollowCursor(int visible);

    // The skater list of the current tab; null on the goalie and special tabs.
    const std::vector<SkaterRow>* SkaterRowsForTab() const;
    int SkaterRowCount() const;  // rows of the current tab, whatever their type
    const ui::TableState& TableForTab() const;
    std::string CursorClubId() const;
    // The user's club flag and the texts of row i of the current tab, one per column.
    bool RowIsUserClub(int row) const;
    std::vector<std::string> Cells(int row) const;
    // What the row under the current tab's cursor tells the player card: the
    // row's player, his club and league and this screen's statistics; the
    // card finds the rest in the records. False when the cursor is outside
    // the rows.
    bool CardFactsForCursor(CardFacts& facts) const;
    // The column drawn in gold on the current tab (PTS, SV%, PPG or HIT).
    int GoldColumn() const;

    std::string Title() const;
    std::string Subtitle() const;
    std::string TabLine() const;
    std::string EmptyText() const;
    // "" while no club is chosen, else the club's name.
    std::string ChosenClub() const;
    std::vector<std::string> Hints() const;

    int tab() const { return tab_; }
    bool playoffs() const { return playoffs_; }
    bool cup() const { return cup_; }
    const Franchise* franchise() const { return franchise_; }
    const Season& season() const { return season_; }
    const SeasonStatTable& table() const { return table_; }
    const std::vector<std::string>& teamFilter() const { return teamFilter_; }
    int filterIndex() const { return filterIndex_; }
    const std::vector<SkaterRow>& allSkaters() const { return allSkaters_; }
    const std::vector<SkaterRow>& forwards() const { return forwards_; }
    const std::vector<SkaterRow>& defencemen() const { return defencemen_; }
    const std::vector<SkaterRow>& additional() const { return additional_; }
    const std::vector<GoalieRow>& goalies() const { return goalies_; }
    const std::vector<SpecialTeamRow>& specialTeams() const { return specialTeams_; }
    const ui::TableState& tableState(int tab) const { return tables_[static_cast<size_t>(tab)]; }

private:
    std::vector<SkaterRow>* SkaterList(int tab);
    ui::TableState& CurrentTable();
    void SortTab(int tab);

    bool playoffs_;
    bool cup_;
    const Franchise* franchise_;
    Season season_;
    SeasonStatTable table_;
    std::vector<std::string> teamFilter_;
    int filterIndex_ = 0;
    std::vector<SkaterRow> allSkaters_;
    std::vector<SkaterRow> forwards_;
    std::vector<SkaterRow> defencemen_;
    std::vector<SkaterRow> additional_;
    std::vector<GoalieRow> goalies_;
    std::vector<SpecialTeamRow> specialTeams_;
    int tab_ = 0;
    std::array<ui::TableState, kTabCount> tables_;
};
