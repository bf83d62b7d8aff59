// What the player development report knows and does without a window: the
// user's club's main roster with each player's change of overall from the
// last off-season, the prospects whose rights the club holds and who play
// elsewhere or on its farm squad, the club's retired players with their
// archived career totals, the sort, the three views, the off-season notice,
// and the one door to the next season: the advance, offered once the season
// and its playoffs are over and confirmed in a dialog, which sets the season
// hub's flag. The screen draws the model.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/development/offSeasonResult.h"
#include "history/historyRecords.h"
#include "screens/player/playerCardModel.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

struct Franchise;

struct PlayerDevelopmentOutcome {
    bool quit = false;
    bool openCard = false;  // the card of the cursor row
    bool leave = false;     // pop; the flag was set when the dialog confirmed
};

class PlayerDevelopmentModel {
public:
    enum View : int { kMainRoster = 0, kProspects = 1, kRetired = 2, kViewCount = 3 };
    static constexpr int kColumnCount = 9;
    static const std::array<ui::TableColumn, kColumnCount> kColumns;
    static const char* const kViewNames[kViewCount];

    struct Row {
        std::string name;
        std::string team;
        std::string club;
        std::string league;
        std::string position;
        std::string archetype;
        int32_t age = 0;
        int32_t seasons = 0;
        int32_t overall = 0;
        int32_t development = 0;
        uint64_t key = 0;
        bool goalie = false;
        bool injured = false;
        int32_t injuryDays = 0;
        std::string injuryText;
    };

    // `careers` are the archive's regular-season totals of the run (none: the
    // archive did not open, every retired line reads "  --").
    PlayerDevelopmentModel(const Franchise& franchise, bool* advance, const OffSeasonResult* lastOffSeason,
                           std::optional<CareerTable> careers);

    void BuildRows();
    void SortRows();
    void CycleView(int delta);
    bool advanceAvailable() const;
    void ConfirmAdvance();
    PlayerDevelopmentOutcome Handle(const FrameButtons& keys);
    // The first row shown: the window of `visible` rows centred on the cursor.
    int FirstVisible(int visible) const;

    // The retired line of one of the club's retirees.
    std::string RetiredLine(const RetiredPlayer& retiree) const;
    static std::string DevelopmentText(int32_t development);  // "+3", "-2", "0"
    static std::vector<std::string> Cells(const Row& row);
    std::string SubtitleText() const;
    std::string NoticeText() const;  // "" without a result or anything to say
    bool NoticeShort() const;        // a short count is above 0
    std::string AdvanceLine() const;
    std::string EmptyText() const;
    std::vector<std::string> FooterHints() const;
    std::string HeaderText(int column) const;  // with " ^" or " v" on the sort column
    // The club whose logo lies behind the table; none in the retired view or
    // without a cursor row.
    std::optional<std::string> WatermarkClub() const;
    const Row* CursorRow() const;
    // What the card of the cursor row starts from: the row's player, club,
    // league and injury; false without a row or a key.
    bool CursorCardFacts(CardFacts& facts) const;

    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<std::string>& retiredLines() const { return retiredLines_; }
    int view() const { return view_; }
    int count() const { return count_; }
    int cursor() const { return cursor_; }
    int sortColumn() const { return sortColumn_; }
    bool ascending() const { return ascending_; }
    bool dialogOpen() const { return dialog_; }
    const Franchise& franchise() const { return franchise_; }

private:
    int32_t DevelopmentOf(uint64_t key, bool goalie) const;

    const Franchise& franchise_;
    bool* advance_;
    const OffSeasonResult* lastOffSeason_;
    CareerTable careers_;
    int view_ = kMainRoster;
    std::vector<Row> rows_;
    std::vector<std::string> retiredLines_;
    int count_ = 0;
    int cursor_ = 0;
    int sortColumn_ = 0;
    bool ascending_ = true;
    int scroll_ = 0;
    bool dialog_ = false;
};
