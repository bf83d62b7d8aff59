// The trades screen of a franchise: five tabs (PROPOSE, TRADE BLOCK,
// INCOMING, HISTORY, LOANS) drawn over TradesModel, with one modal prompt,
// a flash line and the hint footer. Trades and loan actions change the
// franchise at once; B pops the screen (on INCOMING only once nothing is
// listed, B declining an entry before that).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/decisionScreen.h"
#include "screens/market/tradesModel.h"

struct Franchise;
struct FranchiseRoster;

class TradesState : public DecisionScreen {
public:
    using AssetRow = TradesModel::AssetRow;
    using Pane = TradesModel::Pane;
    using IncomingRow = TradesModel::IncomingRow;
    using HistoryRow = TradesModel::HistoryRow;
    using LoanRow = TradesModel::LoanRow;
    using AssetRef = TradesModel::AssetRef;

    // The calendar is the season's (1 October, 197 days, its game days and
    // start year); day is the game day the screen opens on, at least 0.
    TradesState(const ScreenContext& context, Franchise& franchise, const SeasonCalendar& calendar, int32_t day);
    ~TradesState() override;

    void processInput() override;
    void update() override;
    void render() override;

    // What the screen shows and does, as the model has it.
    void BuildOpponents() { model_->BuildOpponents(); }
    void CycleOpponent() { model_->CycleOpponent(); }
    const FranchiseRoster* OpponentRoster() const { return model_->OpponentRoster(); }
    void BuildProposePanes() { model_->BuildProposePanes(); }
    bool RowForKey(const std::string& club, uint64_t key, AssetRow& out) const {
        return model_->RowForKey(club, key, out);
    }
    static AssetRef RefOfRow(const AssetRow& row) { return TradesModel::RefOfRow(row); }
    static int FindInOffer(const std::vector<TradeAsset>& offer, const AssetRow& row) {
        return TradesModel::FindInOffer(offer, row);
    }
    int32_t AssetValue(const TradeAsset& asset) const { return model_->AssetValue(asset); }
    int32_t AssetSalary(const TradeAsset& asset) const { return model_->AssetSalary(asset); }
    int32_t AssetCapCharge(const TradeAsset& asset) const { return model_->AssetCapCharge(asset); }
    std::string AssetLabel(const TradeAsset& asset) const { return model_->AssetLabel(asset); }
    std::string ClubDisplayName(const std::string& club) const { return model_->ClubDisplayName(club); }
    bool WindowOpen() const { return model_->WindowOpen(); }
    void ShowClosedWindow() { model_->ShowClosedWindow(); }
    void SwitchTab(int tab) { model_->SwitchTab(tab); }
    void ProposeTrade() { model_->ProposeTrade(); }
    void RunExecuteTrade(const TradeProposal& proposal, int incomingIndex) {
        model_->RunExecuteTrade(proposal, incomingIndex);
    }
    void RebuildAfterTrade() { model_->RebuildAfterTrade(); }
    void BuildTradeBlockRows() { model_->BuildTradeBlockRows(); }
    void BuildIncomingRows() { model_->BuildIncomingRows(); }
    void BuildHistoryRows() { model_->BuildHistoryRows(); }
    void BuildLoanRows() { model_->BuildLoanRows(); }
    void RunRecall(uint64_t key) { model_->RunRecall(key); }
    void RunAcceptLoan(int index) { model_->RunAcceptLoan(index); }
    int ContentTop() const { return TradesModel::ContentTop(height_); }
    int ContentBottom() const { return TradesModel::ContentBottom(height_); }

    // The drawing, one piece each.
    void DrawTabs();
    void RenderPropose();
    void RenderPane(const Pane& pane, int x, int width, int top, int bottom, bool active,
                    const std::vector<TradeAsset>& ownList, const std::vector<TradeAsset>& otherList,
                    const std::string& actionLabel, const std::string& tag, std::optional<SDL_Color> tagColour);
    void RenderOffer(const std::vector<TradeAsset>& list, int x, int y, int width);
    void RenderOfferTotals(const std::vector<TradeAsset>& list, int x, int y, int width);
    void RenderOfferCapDelta(const std::vector<TradeAsset>& list, const std::vector<TradeAsset>& other, int x, int y);
    void RenderPrompt();
    void DrawClosedWindowNotice();
    void RenderBlock();
    void RenderIncoming();
    void RenderHistory();
    void RenderLoans();

    const TradesModel& model() const { return *model_; }

private:
    // The incoming, history and loans tables' shared frame: the watermark,
    // the column labels and rule, the scroll; returns the first row's top.
    struct TableFrame {
        int rowTop = 0;
        int rowHeight = 0;
        int visible = 1;
        int first = 0;
    };
    TableFrame DrawTableFrame(const ui::TableState& table, int tab, size_t rows);
    int ColumnX(const ui::TableState& table, size_t column) const;
    // The logo of a club laid behind a table, at the usual place.
    void DrawTableWatermark(const std::string& club);

    Franchise& franchise_;
    std::unique_ptr<TradesModel> model_;
};
