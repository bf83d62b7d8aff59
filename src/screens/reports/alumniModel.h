// What the alumni screen knows and does, without a window: every player
// filed when he left the user's club (newest departures first) with his
// season, position, why he left and what he does now, the count line, the
// cursor, and the player card of the row under it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchise.h"
#include "screens/player/playerCardModel.h"
#include "ui/alumniRows.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

struct AlumniOutcome {
    bool quit = false;
    bool openCard = false;
    bool leave = false;  // back: pop
};

class AlumniModel {
public:
    using Row = ui::AlumniRow;

    static constexpr int kColumnCount = 5;
    static const std::array<ui::TableColumn, kColumnCount> kColumns;
    static constexpr const char* kNobody =
        "NOBODY HAS LEFT YOUR CLUB YET - THE FIRST CLASS APPEARS AFTER THE SEASON";

    // The franchise must outlive the model. Nothing is built yet.
    explicit AlumniModel(const Franchise& franchise);

    // The text of the NOW column: the club's abbreviation and its league's
    // short code, "FREE AGENT", "RETIRED", or "-" for a player found nowhere.
    static std::string NowText(const AlumniNow& now);
    void BuildRows();
    // "12 ALUMNI   -   5 GRADUATED   -   7 OTHER EXITS", from the records.
    void BuildSummary();

    AlumniOutcome Handle(const FrameButtons& keys);
    // Rows that fit on a screen of that height, and the scroll kept on them.
    static int VisibleRows(int height);
    void FollowCursor(int visible);

    const Row* CursorRow() const;
    // Who the row under the cursor is, for his card, with the club he plays
    // on at when he was found there; false without a row. The franchise's
    // records fill the card, a retired player's from what it kept of him.
    bool CardForCursor(CardFacts& facts) const;

    const Franchise& franchise() const { return franchise_; }
    const std::vector<Row>& rows() const { return rows_; }
    const std::string& summary() const { return summary_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }

private:
    const Franchise& franchise_;
    std::vector<Row> rows_;
    std::string summary_;
    int cursor_ = 0;
    int scroll_ = 0;
};
