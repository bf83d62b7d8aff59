// What the free-agent market knows and does without a window: one row per
// signable free agent of the world with what he asks of the user's club,
// the position, archetype and eligibility filters, the sort by any column,
// the sign prompt with its in-season tier rule, the texts of the summary,
// payroll and footer lines, and what one frame's buttons make of them. A
// signing changes the franchise at once; the screen draws the model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/salaryCap.h"

struct CardFacts;

struct Franchise;

// What the screen has to do after a frame.
struct FreeAgentsOutcome {
    bool quit = false;       // clear the running flag
    bool pop = false;        // back to the screen below
    bool toMenu = false;     // replace the screen by the main menu
    bool openCard = false;   // the card of the cursor row
    bool cashSound = false;  // a signing went through
};

class FreeAgentsModel {
public:
    struct FreeAgentRow {
        std::string name;
        std::string position;  // "G", or the skater's lineup role ("LW" .. "RD"; "" for another)
        int32_t age = 0;
        int32_t overall = 0;
        int32_t since = 0;  // the season he entered the pool; 0 when unknown
        bool goalie = false;
        uint64_t key = 0;
        std::string archetype;  // a skater's code; "" for a goalie
        std::string status;     // "<club> (<league label>)", "Waiting..." for the pool
        std::string club;       // the club he is listed at; "" for the pool
        bool restrictedAge = false;
        int32_t ask = 0;    // thousands a season; 0 when nothing can be offered
        int32_t years = 0;
    };

    enum Column : int { kPlayer = 0, kPos, kAge, kOvr, kArch, kStatus, kAsk, kSince, kColumnCount };
    enum class Prompt : int { Closed = 0, Asking = 1, Result = 2 };

    struct PayrollLine {
        std::string text;
        bool red = false;  // the cap space cannot fit a minimum contract
    };

    // The rows are built at once. `change` is the franchise a signing
    // changes (null: a market to browse); it is normally `read` itself.
    FreeAgentsModel(const Franchise& read, Franchise* change, bool backToCaller, CapSwitch capSwitch);

    void BuildRows();
    void ApplyFilter();
    void SortRows();
    bool RowPassesFilter(const FreeAgentRow& row) const;
    bool IsEligible(const FreeAgentRow& row) const;
    std::string PosFilterLabel() const;
    std::string ArchFilterLabel() const;

    void BeginSign();
    // True when the player signed.
    bool ConfirmSign();
    FreeAgentsOutcome Handle(const FrameButtons& input);

    // Moves the first visible row so that the cursor is one of `visible` rows.
    void ScrollToCursor(int visible);

    // A position or archetype filter is chosen, or eligibility is off.
    bool FiltersChanged() const;
    std::string SummaryText() const;
    // The payroll and cap line of the user's club; none for a market to browse.
    std::optional<PayrollLine> PayrollLineText() const;
    std::string EmptyText() const;  // "" while rows are shown
    std::vector<std::string> FooterHints() const;
    std::string ColumnLabel(int column) const;  // the sort column's with " ^" or " v"
    static std::string AskText(const FreeAgentRow& row);  // "$1.2M x3", "--" without an ask
    // The short league names of the status text; another code as it is.
    static std::string LeagueLabel(const std::string& code);
    // The day a signing is logged on: the day the hub shows (ActionDay).
    int32_t SigningDay() const;

    const std::vector<FreeAgentRow>& rows() const { return rows_; }
    const std::vector<FreeAgentRow>& shown() const { return shown_; }
    int cursor() const { return cursor_; }
    int firstVisible() const { return first_; }
    int posFilter() const { return posFilter_; }
    int archFilter() const { return archFilter_; }
    bool eligibleOnly() const { return eligibleOnly_; }
    int sortColumn() const { return sortColumn_; }
    bool ascending() const { return ascending_; }
    Prompt prompt() const { return prompt_; }
    const std::string& promptTitle() const { return promptTitle_; }
    const std::string& promptDetail() const { return promptDetail_; }
    uint64_t pendingKey() const { return pendingKey_; }
    bool emergency() const { return emergency_; }
    bool canSign() const { return change_ != nullptr; }
    const Franchise& read() const { return read_; }
    Franchise* change() const { return change_; }
    // The club the cursor row is listed at; none when no row is shown.
    std::optional<std::string> CursorClub() const;
    // Who the cursor row's player is, for his card (the franchise's records
    // fill it); false when no row is shown.
    bool CursorCardFacts(CardFacts& facts) const;

private:
    int32_t SeasonYearOf() const;
    // The largest games-played count of the franchise season's standings.
    int GamesPlayed() const;
    void ClosePrompt();
    // The in-season tier rule: may the user's club take a player listed at that club?
    bool TierAllows(const std::string& listedAt) const;

    const Franchise& read_;
    Franchise* change_;
    bool backToCaller_;
    CapSwitch capSwitch_;

    std::vector<FreeAgentRow> rows_;
    std::vector<FreeAgentRow> shown_;
    int posFilter_ = 0;
    int archFilter_ = 0;
    bool eligibleOnly_ = true;
    int sortColumn_ = kOvr;
    bool ascending_ = false;
    int cursor_ = 0;
    int first_ = 0;

    Prompt prompt_ = Prompt::Closed;
    std::string promptTitle_;
    std::string promptDetail_;
    uint64_t pendingKey_ = 0;
    bool emergency_ = false;
};
