// What the playoff bracket knows and does, without a window: one season's
// rounds as title lines and series lines (seeds, clubs, games won, who won
// or who hosts the next game), the champion once the final is decided, the
// scroll over the lines, and where the lines start on a screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/season.h"
#include "ui/legendText.h"
#include "ui/reportTable.h"

struct BracketRow {
    bool header = false;
    std::string title;     // header lines only
    std::string highSeed;  // the seed number, empty when the club is not a seed
    std::string highName;  // "TBD" while the club is not known
    std::string lowSeed;
    std::string lowName;
    std::string score;   // "-" before the first game, else "3-1" (higher seed first)
    std::string status;  // "WINS 4-2", "AT <club>" for the next series, or empty
    bool played = false;
    bool next = false;
    bool decided = false;
    bool highWon = false;
    bool highIsUser = false;
    bool lowIsUser = false;

    bool operator==(const BracketRow&) const = default;
};

struct BracketOutcome {
    bool quit = false;
    bool leave = false;  // back: pop
};

class PlayoffBracketModel {
public:
    using Row = BracketRow;

    static constexpr const char* kFooter = "D-PAD UP/DOWN SCROLL    B BACK";
    // The footer in the keys of the device in hand.
    static std::string Footer(ui::PadBrand brand);
    static constexpr const char* kNoBracket = "NO BRACKET YET";

    explicit PlayoffBracketModel(Season season);

    // The lines and the champion from the season's playoffs; scroll to 0.
    void BuildRows();
    // Moves the first line shown by delta, kept within 0 and the last start
    // that fills the window.
    void Scroll(int delta);
    // The window's size in lines, from the last frame; the scroll is kept
    // inside it.
    void SetVisibleRows(int visible);

    BracketOutcome Handle(const FrameButtons& keys);

    // "2024-25" of the season's start year; empty for a year of 0 or less.
    std::string SeasonText() const;
    // The league with blanks for "_", two blanks and the season text.
    std::string Subtitle() const;
    // "2024-25 CHAMPIONS", or "CHAMPIONS" without a season text.
    std::string ChampionLine() const;

    // The first line's top on a screen of that height: under the headers,
    // 92 design pixels lower while a champion stands above the rounds.
    int RowsTop(int height) const;
    // Lines that fit between the top and 60 design pixels above the bottom,
    // at least 1 and at most the number of lines.
    int VisibleRows(int height, int top) const;

    // The wins a series is played to, read as 1 to 9.
    static int32_t Target(const PlayoffSeries& series);
    // Whether the higher seed hosts the game after `played` games (2-2-1-1-1).
    static bool HigherSeedHosts(int64_t played);

    const Season& season() const { return season_; }
    const std::vector<Row>& rows() const { return rows_; }
    const std::string& champion() const { return champion_; }
    int scroll() const { return scroll_; }
    int visibleRows() const { return visible_; }

private:
    Season season_;
    std::vector<Row> rows_;
    std::string champion_;
    int scroll_ = 0;
    int visible_ = 1;
};
