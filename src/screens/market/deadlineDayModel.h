// The trade deadline day played back without a window: an intro, a clock
// from 7:00 AM to the 3:00 PM buzzer in 20-minute steps (one step every 50
// frames while it runs) that adds each computer deal to the feed when its
// time has passed, the stop that lets the user make trades, the skip to the
// buzzer, and the texts of the page. The deals were made before the day is
// shown; nothing here changes the franchise.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/market/tradeDeadline.h"
#include "ui/reportTable.h"

struct DeadlineDayOutcome {
    bool quit = false;
    bool pop = false;
    bool openTrades = false;
};

class DeadlineDayModel {
public:
    enum Phase : int32_t { kIntro = 0, kRunning = 1, kStopped = 2, kBuzzer = 3 };
    static constexpr int32_t kTicksPerStep = 50;
    static constexpr int32_t kLastStep = 24;

    // One line of the feed: club B gets a player, club A gets a player.
    struct FeedRow {
        std::string time;
        std::string clubB;
        std::string clubBGets;
        std::string clubA;
        std::string clubAGets;
        std::string clubBStance;
        std::string clubAStance;
    };

    // The clubs' names come from clubName (the club table's display names on
    // the screen). Deals are kept in the order of their slots, a slot outside
    // 0 to 23 counted as the nearer end.
    DeadlineDayModel(DeadlineDayResult result, std::function<std::string(const std::string&)> clubName);

    // One frame of the clock. True when the clock moved on (and with it,
    // maybe, the feed).
    bool Update();
    // Adds, newest first, every deal not yet shown whose slot is at most `step`.
    void RevealThrough(int32_t step);
    void SkipToBuzzer();
    DeadlineDayOutcome Handle(const FrameButtons& keys);

    // "7:00 AM" for slot 0, 20 minutes a slot; a negative slot reads as 0.
    static std::string TimeOfSlot(int32_t slot);
    // "J. SMITH" for "JOHN SMITH"; a name without a blank, or beginning with
    // one, stays whole. The initial is a whole UTF-8 character.
    static std::string ShortPlayerName(const std::string& name);

    std::string ClockText() const;
    bool ClockIsBuzzer() const { return phase_ == kBuzzer; }
    std::string CountText() const;
    std::string CountsLine() const;  // the intro's buying, selling and standing-pat counts
    std::string EmptyFeedText() const;
    std::string KeyLine() const;

    Phase phase() const { return phase_; }
    int32_t step() const { return step_; }
    int32_t ticks() const { return ticks_; }
    size_t nextDeal() const { return next_; }
    const std::vector<FeedRow>& feed() const { return feed_; }
    const DeadlineDayResult& result() const { return result_; }

private:
    DeadlineDayResult result_;
    std::function<std::string(const std::string&)> clubName_;
    Phase phase_ = kIntro;
    int32_t step_ = 0;
    int32_t ticks_ = 0;
    size_t next_ = 0;
    std::vector<FeedRow> feed_;
};

// The feed table of a width x height screen: its top, row height, rows shown
// (24 at 1080), the five column starts and the end of the last column.
struct DeadlineFeedLayout {
    int top = 0;
    int rowHeight = 0;
    int visibleRows = 0;
    int columnX[5] = {0, 0, 0, 0, 0};
    int endX = 0;
    int margin = 0;  // 8 design pixels
    // The room of a column's cell: the next column's start (the table's end
    // for the last) less this column's, less 8 design pixels.
    int CellRoom(int column) const;
};
DeadlineFeedLayout DeadlineFeedLayoutFor(int width, int height);
