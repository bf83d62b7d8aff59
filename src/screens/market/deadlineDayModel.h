// The trade deadline day played back without a window: an intro, a clock
// from 7:00 AM to the 3:00 PM buzzer in 20-minute steps (one step every 50
// frames while it runs) that adds each deal to the feed when its time has
// passed, the stop that lets the user make trades, the skip to the buzzer,
// and the texts of the page. The feed holds every trade of the day, as the
// mailbox counts them: the computer desks' deals at their hours, the day's
// other trades (the user's, the cap and crowd trades) in the order they were
// made, and the user's trades from the stopped clock at its time. Nothing
// here changes the franchise.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/transaction.h"
#include "screens/market/tradesModel.h"
#include "ui/legendText.h"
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

    // The day's TRADE entries of every club, from the log and the archive.
    using DayTrades = std::function<std::vector<Transaction>()>;

    // The clubs' names come from clubName (the club table's display names on
    // the screen). Deals are kept in the order of their slots, a slot outside
    // 0 to 23 counted as the nearer end. The day's trades that are not desk
    // deals join them: each at the hour of the last desk deal made before it
    // (by trade id), 7:00 AM when none was.
    DeadlineDayModel(DeadlineDayResult result, std::function<std::string(const std::string&)> clubName,
                     DayTrades dayTrades = {});

    // A screen above has closed: trades made there since are shown at once,
    // at the clock's time.
    void TakeInNewTrades();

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
    // one, stays whole, as does a traded pick's ("2031 2nd round pick": no
    // person's name begins with a digit). The initial is a whole UTF-8
    // character.
    static std::string ShortPlayerName(const std::string& name);
    // Each of the names joined by ", " shortened so; "--" for none.
    static std::string ShortPlayerNames(const std::string& names);

    std::string ClockText() const;
    bool ClockIsBuzzer() const { return phase_ == kBuzzer; }
    std::string CountText() const;
    std::string CountsLine() const;  // the intro's buying, selling and standing-pat counts
    std::string EmptyFeedText() const;
    // The hints of the key line for the phase, in the pad's names.
    std::vector<std::string> KeyHints() const;
    // The key line as the person's device names its buttons.
    std::string KeyLine(ui::PadBrand brand = ui::CurrentLegendBrand()) const;

    Phase phase() const { return phase_; }
    int32_t step() const { return step_; }
    int32_t ticks() const { return ticks_; }
    size_t nextDeal() const { return next_; }
    const std::vector<FeedRow>& feed() const { return feed_; }
    const DeadlineDayResult& result() const { return result_; }

private:
    // The day's trades not yet among the deals, in trade-id order, each at
    // `slot` or, when that is negative, at the hour of the last deal before it.
    std::vector<DeadlineDeal> NewTrades(int32_t slot);
    void Reveal(const DeadlineDeal& deal);

    DeadlineDayResult result_;
    std::function<std::string(const std::string&)> clubName_;
    DayTrades dayTrades_;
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

// The TRADE entries of one day of a season, every club's: the archive's (a
// run of 0 or an archive that does not open adds none), then the log's.
std::vector<Transaction> TradesOfTheDay(const Franchise& franchise, int32_t seasonYear, int32_t day,
                                        const TradeArchiveReader& archive = ReadArchivedTransactions);
