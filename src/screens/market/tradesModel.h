// The trades screen without a window. Five tabs over one franchise: PROPOSE
// (the user's club and one computer club of its league side by side, every
// player and pick with its value, salary and cap charge, the two offer lists
// and the computer general manager's verdict, counter or refusal), TRADE
// BLOCK (the opponent's movable players), INCOMING (computer clubs' trade
// offers and loan requests of the last two weeks), HISTORY (the season's
// trades of the user's club, from the log and the archive) and LOANS (the
// club's players lent and borrowed, recalled or sent back). One modal prompt
// serves every tab. The franchise changes only through ExecuteTrade and the
// loan operations, at once; the screen draws the model and opens the cards
// it asks for.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchiseRecords.h"
#include "franchise/market/tradeValuation.h"
#include "franchise/salaryCap.h"
#include "franchise/season/seasonCalendar.h"
#include "franchise/transaction.h"
#include "screens/player/playerCardModel.h"
#include "ui/legendText.h"
#include "ui/tableState.h"

struct Franchise;
struct FranchiseGoalie;
struct FranchisePlayer;
struct FranchiseRoster;

// What the screen has to do after a frame.
struct TradesOutcome {
    bool quit = false;  // clear the running flag
    bool pop = false;   // back to the screen below
    std::optional<CardSubject> card;  // the player card to open
};

// One season's archived transactions of a run, newest first; false when the
// archive cannot be opened (the history then shows the log alone).
using TradeArchiveReader = std::function<bool(int32_t runId, int32_t seasonYear, std::vector<Transaction>& out)>;
// The history archive under the writable base.
bool ReadArchivedTransactions(int32_t runId, int32_t seasonYear, std::vector<Transaction>& out);

class TradesModel {
public:
    enum Tab : int { kPropose = 0, kBlock = 1, kIncoming = 2, kHistory = 3, kLoans = 4, kTabCount = 5 };
    enum Prompt : int { kNoPrompt = 0, kConfirm = 1, kCounter = 2, kRefusal = 3, kNotice = 4 };
    static constexpr int kFlashFrames = 240;
    static constexpr const char* kTabNames[kTabCount] = {"PROPOSE", "TRADE BLOCK", "INCOMING", "HISTORY", "LOANS"};

    // One player or pick of a pane, or a player of the trade block.
    struct AssetRow {
        bool noCard = false;  // set: the row opens no card (never by this screen)
        bool isPick = false;
        bool isGoalie = false;
        bool injured = false;
        bool notOwned = false;  // the row's club may not trade him (on loan, or a top club's farm player)
        uint64_t key = 0;       // 0 for a pick
        int32_t pickYear = 0;
        int32_t pickRound = 0;
        std::string pickClub;  // a pick's original club
        std::string club;      // the pane's club for a player, the original club for a pick
        std::string name;      // a pick: "2027 R1"
        std::string position;  // PositionTag, "G" or "PICK"
        std::string archetypeCode;  // "SNP" .. "DDF", "FWD", "GOL"; "" for a pick
        std::string archetypeName;  // "Sniper" .. "Def. D", "F"; "" for goalies and picks
        std::string nation;
        int32_t jersey = 0;
        int32_t age = 0;
        int32_t height = 0;  // inches
        int32_t weight = 0;  // pounds
        int32_t overall = 0;
        int32_t injuryDays = 0;
        char hand = 'L';
        std::string injuryName;
        std::string spare;  // empty in every row built here
        int32_t value = 0;
        int32_t salary = 0;     // thousands
        int32_t capCharge = 0;  // thousands counted against the cap
    };

    struct Pane {
        std::string clubId;  // "" for an empty pane
        std::string title;
        std::vector<AssetRow> rows;
        int cursor = 0;  // 0 .. rows; rows itself is the action row
        int scroll = 0;  // the first row shown
    };

    struct IncomingRow {
        int index = 0;  // in the franchise's incoming offers, or its loan requests
        std::string clubLabel;
        std::string club;  // the asking club
        uint64_t key = 0;  // whose card the row opens; 0 for an offer of picks only
        std::string gives;  // what the asking club gives
        std::string wants;  // what the user's club gives
        int daysOpen = 0;
        bool isLoan = false;
    };

    struct HistoryRow {
        std::string date;  // "Oct 14", or "PRESEASON"
        std::string clubLabel;
        std::string club;  // the other club
        std::string youGet;
        std::string youGave;
    };

    struct LoanRow {
        uint64_t key = 0;
        std::string name;
        std::string clubLabel;
        std::string club;    // the other club
        std::string holder;  // the borrowing club, where the player plays
        bool incoming = false;  // borrowed by the user's club
    };

    // A row's identity as an asset.
    struct AssetRef {
        bool isPick = false;
        uint64_t key = 0;
        int32_t pickYear = 0;
        int32_t pickRound = 0;
        std::string club;  // a pick's original club, a player's club
        bool notOwned = false;
    };

    // A pane's cap figures while the cap applies to its club.
    struct CapLine {
        bool applies = false;
        int64_t room = 0;
        int64_t relief = 0;  // emergency and long-injury salary
        int64_t after = 0;   // the room once the offer is carried out
        bool afterRed = false;
    };

    struct CapDelta {
        std::string text;  // "" when both lists are empty
        bool red = false;  // more comes in than goes out
    };

    // Built at once: opponents, both panes, every tab's rows. The archive
    // reader is asked for the history tab's archived trades.
    TradesModel(Franchise& franchise, const SeasonCalendar& calendar, int32_t day, CapSwitch capSwitch,
                TradeArchiveReader archive = ReadArchivedTransactions);

    // One frame's input: the prompt, else the tab switch, else the tab.
    TradesOutcome Handle(const FrameButtons& input);
    // Counts the flash message down. True on the frame it runs out.
    bool Update();

    // Construction and the PROPOSE rows.
    void BuildOpponents();
    void CycleOpponent();
    const FranchiseRoster* OpponentRoster() const;
    void BuildPane(Pane& pane, const FranchiseRoster& roster, const std::string& club, const std::string& title);
    void AddPickRows(Pane& pane, const std::string& club);
    void BuildProposePanes();
    AssetRow RowFrom(const FranchisePlayer& skater, const std::string& club) const;
    AssetRow RowFrom(const FranchiseGoalie& goalie, const std::string& club) const;
    bool RowForKey(const std::string& club, uint64_t key, AssetRow& out) const;
    static AssetRef RefOfRow(const AssetRow& row);
    static int FindInOffer(const std::vector<TradeAsset>& offer, const AssetRow& row);
    int32_t AssetValue(const TradeAsset& asset) const;
    int32_t AssetSalary(const TradeAsset& asset) const;
    int32_t AssetCapCharge(const TradeAsset& asset) const;
    std::string AssetLabel(const TradeAsset& asset) const;
    std::string ClubDisplayName(const std::string& club) const;
    bool WindowOpen() const;
    void ShowClosedWindow();

    // Offers, proposing and the prompt.
    void SwitchTab(int tab);
    void ToggleOffer(Pane& pane, bool own);
    void ProposeTrade();
    void HandleProposeInput(const FrameButtons& input);
    void HandlePromptInput(const FrameButtons& input);
    void RunExecuteTrade(const TradeProposal& proposal, int incomingIndex);
    void RebuildAfterTrade();
    void OpenCard(const Pane& pane, const std::string& clubName);
    void OpenCardForRow(const AssetRow& row, const std::string& club);
    // The notice of a trade ExecuteTrade refused: its first sentence, or
    // "THE TRADE FAILED." when it gave none.
    static std::string TradeRefusalText(const std::vector<std::string>& messages);
    // "IT NEEDS A CENTER" .. "IT NEEDS A GOALIE", or "IT WANTS FOR NOTHING".
    static std::string BiggestNeedHint(const TeamNeeds& needs);

    // The trade block and incoming tabs.
    void BuildTradeBlockRows();
    void HandleBlockInput(const FrameButtons& input);
    void OpenBlockCard();
    void BuildIncomingRows();
    void HandleIncomingInput(const FrameButtons& input);
    void OpenIncomingCard();

    // The history and loans tabs.
    void BuildHistoryRows();
    void HandleHistoryInput(const FrameButtons& input);
    void BuildLoanRows();
    void HandleLoansInput(const FrameButtons& input);
    void OpenLoanCard();
    void RunRecall(uint64_t key);
    void RunAcceptLoan(int index);

    // What the screen draws.
    std::string SubtitleText() const;
    std::vector<std::string> FooterHints() const;
    // "", or "START  FORWARDS" .. "START  PICKS" while a filter is set.
    std::string FilterText() const;
    // The opponent's general manager: "GOING FOR IT" .. "AGGRESSIVE"; none without an opponent.
    std::string OpponentTag() const;
    int opponentArchetype() const { return opponentArchetype_; }
    CapLine PaneCapLine(bool own) const;
    // "VALUE <sum>", then the salaries' money text when they are above 0; "" for an empty list.
    std::string OfferTotalsText(const std::vector<TradeAsset>& offer) const;
    CapDelta CapDeltaText(const std::vector<TradeAsset>& own, const std::vector<TradeAsset>& other) const;
    // The offer's labels joined with ", "; "" for an empty list.
    std::string OfferLabels(const std::vector<TradeAsset>& offer) const;
    // "ABOUT <date>", 60 days past the last game day; "" without game days.
    std::string ReturnsText() const;
    std::string BlockTitle() const;
    // Keeps the first row of the shown table (or of a pane) so the cursor is in sight.
    void KeepPaneScroll(bool own, int visible);
    void KeepTableScroll(int tab, int visible);

    // Texts and lengths of the drawing that need no font.
    // name, position, OVR and INJ of a pane row.
    static std::string RowLeftText(const AssetRow& row);
    // name, position, OVR, AGE, salary and VAL of a trade block row.
    static std::string BlockRowText(const AssetRow& row);
    // The joined labels cut to width / k code points (k = 15 x h / 1080, at
    // least 12; 15 when h is not positive), at least one; no ellipsis.
    static std::string CutOffer(const std::string& labels, int width, int h);
    // A pane row's left text fitted to width; a not-owned row keeps its whole
    // "  (NOT OWNED)" when the suffix alone is narrower than the width.
    static std::string FitRowText(const AssetRow& row, int width,
                                  const std::function<int(const std::string&)>& measure);
    // The rows of the panes and the trade block: h / 32 above 543, else 16.
    static int PaneRowHeight(int h);
    static int ContentTop(int h);
    static int ContentBottom(int h);
    // The first visible row keeping the cursor (which may be the action row)
    // in sight, held within the rows.
    static int KeepScroll(int cursor, int scroll, int rows, int visible);
    // The prompt box: never below h / 5.
    static int PromptBoxHeight(int lines, int lineHeight, int h);

    // Reading the state.
    int tab() const { return tab_; }
    const std::vector<std::string>& opponents() const { return opponents_; }
    int opponentIndex() const { return opponentIndex_; }
    const std::string& opponent() const { return opponent_; }
    const Pane& ownPane() const { return ownPane_; }
    const Pane& opponentPane() const { return opponentPane_; }
    const Pane& opponentAllPane() const { return opponentAllPane_; }
    int filter() const { return filter_; }
    bool ownPaneActive() const { return ownPaneActive_; }
    const std::vector<TradeAsset>& offerGive() const { return offerGive_; }
    const std::vector<TradeAsset>& offerGet() const { return offerGet_; }
    const std::vector<AssetRow>& blockRows() const { return blockRows_; }
    const ui::TableState& blockTable() const { return blockTable_; }
    const std::vector<IncomingRow>& incomingRows() const { return incomingRows_; }
    const ui::TableState& incomingTable() const { return incomingTable_; }
    const std::vector<HistoryRow>& historyRows() const { return historyRows_; }
    const ui::TableState& historyTable() const { return historyTable_; }
    const std::vector<LoanRow>& loanRows() const { return loanRows_; }
    const ui::TableState& loanTable() const { return loanTable_; }
    uint64_t pendingRecall() const { return pendingRecall_; }
    bool pendingSendBack() const { return pendingSendBack_; }
    int promptKind() const { return promptKind_; }
    const std::string& promptText() const { return promptText_; }
    const std::string& promptHint() const { return promptHint_; }
    // The hint in the keys of the device in hand: every prompt's hint names
    // the buttons that answer it, but a refusal's says what the club needs.
    std::string PromptHintShown(ui::PadBrand brand) const;
    const TradeProposal& pendingTrade() const { return pendingTrade_; }
    int pendingIncoming() const { return pendingIncoming_; }
    int pendingLoan() const { return pendingLoan_; }
    const std::string& flashText() const { return flashText_; }
    int flashFrames() const { return flashFrames_; }
    const Franchise& franchise() const { return franchise_; }
    const SeasonCalendar& calendar() const { return calendar_; }
    int32_t day() const { return day_; }
    // The club the shown table's selected row is about (its logo lies behind the table); "" for none.
    std::string TableClub() const;

private:
    int32_t SeasonYearNow() const;
    const std::string& UserClub() const;
    void Notice(const std::string& text);
    void Flash(const std::string& text);
    void EmptyOffers();
    // The proposal the two offers make.
    TradeProposal ProposalOfOffers() const;
    const AssetRow* FindRow(const TradeAsset& asset) const;
    void TakeCapSnapshots();

    Franchise& franchise_;
    SeasonCalendar calendar_;
    int32_t day_ = 0;
    CapSwitch capSwitch_ = CapSwitch::On;
    TradeArchiveReader archive_;

    Pane opponentAllPane_;
    int tab_ = kPropose;
    std::vector<std::string> opponents_;
    int opponentIndex_ = 0;
    std::string opponent_;
    Pane ownPane_;
    Pane opponentPane_;
    int filter_ = 0;
    bool ownPaneActive_ = true;
    std::vector<TradeAsset> offerGive_;
    std::vector<TradeAsset> offerGet_;
    std::vector<AssetRow> blockRows_;
    ui::TableState blockTable_;
    std::vector<IncomingRow> incomingRows_;
    ui::TableState incomingTable_;
    std::vector<LoanRow> loanRows_;
    ui::TableState loanTable_;
    uint64_t pendingRecall_ = 0;
    bool pendingSendBack_ = false;
    std::vector<HistoryRow> historyRows_;
    ui::TableState historyTable_;
    int promptKind_ = kNoPrompt;
    std::string promptText_;
    std::string promptHint_;
    TradeProposal pendingTrade_;
    int pendingIncoming_ = -1;
    int pendingLoan_ = -1;
    std::string flashText_;
    int flashFrames_ = 0;

    // Taken when the panes are built: the rosters change only through this model.
    CapLine ownCap_;
    CapLine opponentCap_;
    int opponentArchetype_ = -1;
    std::optional<CardSubject> card_;  // asked for by this frame's keys
    bool pop_ = false;                 // this frame's keys leave the screen
    bool toldNoArchive_ = false;
};
