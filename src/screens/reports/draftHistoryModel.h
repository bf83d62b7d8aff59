// What the draft history knows and does, without a window: the franchise's
// draft years, one year's picks in overall order with the round, the pick
// within the round, the clubs and leagues and where each drafted player is
// now, the cursor with its page step, and the player card's subject of the
// pick under it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchise.h"
#include "screens/player/playerCardModel.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

struct DraftHistoryRow {
    int32_t round = 0;
    int32_t overall = 0;
    int32_t pickInRound = 0;
    std::string teamAbbr;  // the drafting club's
    std::string playerName;
    std::string position;
    std::string fromAbbr;       // the club he was drafted from
    std::string nowAbbr;        // "--" when he is on no roster
    std::string nowLeagueLabel;  // "--" when he is on no roster
    std::string fromLeagueLabel;
    std::string nowLeague;   // empty when he is on no roster
    std::string fromLeague;  // the record's; set only when he is on a roster
    std::string draftingClub;
    std::string nowClub;  // empty when he is on no roster
    std::string fromClub;
    uint64_t playerKey = 0;
    bool injured = false;
    int32_t injuryDays = 0;
    std::string injuryName;

    bool operator==(const DraftHistoryRow&) const = default;
};

struct DraftHistoryOutcome {
    bool quit = false;
    bool openCard = false;
    bool leave = false;  // back: pop, or a new main menu when not pushed
};

class DraftHistoryModel {
public:
    using Row = DraftHistoryRow;

    static constexpr int kColumnCount = 9;
    static const std::array<ui::TableColumn, kColumnCount> kColumns;
    static constexpr const char* kNoDraft = "NO DRAFT HELD IN THIS FRANCHISE YET";

    // The franchise must outlive the model. Nothing is built yet.
    DraftHistoryModel(const Franchise& franchise, bool pushed);

    // The distinct draft years, ascending; the latest is shown.
    void BuildYears();
    // The picks of the year shown, by overall pick, ties in stored order;
    // cursor and scroll to the first row.
    void BuildRows();

    // The name of a club in the built-in club table (a later entry of one id
    // replaces an earlier one); empty for an empty or unknown id.
    static std::string ClubName(const std::string& clubId);
    // The clubs of the league whose draft the franchise holds.
    int32_t DraftClubs() const;
    // The pick within its round: overall - clubs x (round - 1), or overall
    // when clubs or round is not positive.
    static int32_t PickInRound(int32_t overall, int32_t round, int32_t clubs);

    // Rows a left or right press moves the cursor on a screen of that height.
    static int PageStep(int height);
    DraftHistoryOutcome Handle(const FrameButtons& keys, int height);
    void FollowCursor(int visible);

    // "< 2027 DRAFT >   32 PICKS"; empty without years.
    std::string Subtitle() const;
    std::vector<std::string> Hints() const;
    // RD, PICK, TEAM, PLAYER, POS, FROM, LEAGUE, NOW, LG.
    static std::array<std::string, kColumnCount> Cells(const Row& row);

    const Row* CursorRow() const;
    // The drafting club of the row under the cursor (its former club when
    // the drafting id is empty); empty without a row.
    std::string CursorClubId() const;
    // Who the pick under the cursor is and where he plays now, for his
    // card; false without one. The franchise's records fill the card, his
    // draft among them.
    bool CardFactsForCursor(CardFacts& facts) const;

    const Franchise& franchise() const { return franchise_; }
    bool pushed() const { return pushed_; }
    const std::vector<int32_t>& years() const { return years_; }
    int yearIndex() const { return yearIndex_; }
    const std::vector<Row>& rows() const { return rows_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }

private:
    const Franchise& franchise_;
    bool pushed_;
    std::vector<int32_t> years_;
    int yearIndex_ = 0;
    std::vector<Row> rows_;
    int cursor_ = 0;
    int scroll_ = 0;
};
