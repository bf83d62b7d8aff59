// The online league host's trade proposal without a window: two panes, the
// own club's players and live picks on the left and one seated GM's club on
// the right, the assets marked on each side, and the finished offer handed
// to the lobby. Only a doubled asset, an empty side and an oversized side
// are refused here; the lobby's commit judges the rest.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "engine/frameButtons.h"
#include "franchise/franchiseRoster.h"
#include "ui/onlineArguments.h"

struct Franchise;

class OnlineTradeModel {
public:
    // More would not fit the offer's event in one network message.
    static constexpr size_t kMaxAssetsASide = 12;
    static constexpr int kStatusFrames = 240;

    struct AssetRow {
        bool isPick = false;
        bool isGoalie = false;
        uint64_t player = 0;
        int32_t pickYear = 0;
        int32_t pickRound = 0;
        std::string pickClub;
        std::string club;
        std::string name;
        std::string tag;
        std::string text;
    };
    struct AssetRef {
        bool isPick = false;
        uint64_t player = 0;
        int32_t pickYear = 0;
        int32_t pickRound = 0;
        std::string club;
    };
    struct Pane {
        std::string club;
        std::string label;
        std::vector<AssetRow> rows;
        int cursor = 0;
        int scroll = 0;
    };

    OnlineTradeModel(Franchise& franchise, std::function<void(const TradeProposal&)> onPropose,
                     league::PumpFn pump = {});

    std::optional<FranchiseRoster> OpponentRoster() const;
    static AssetRef RefOfRow(const AssetRow& row);
    static bool Matches(const TradeAsset& asset, const AssetRef& ref);
    static bool Marked(const std::vector<TradeAsset>& list, const AssetRow& row);

    void BuildPane(Pane& pane, const FranchiseRoster& roster, const std::string& club, const std::string& label);
    void AddPickRows(Pane& pane, const std::string& club);
    void BuildLeft();
    void BuildRight();
    void ToggleOffer(const Pane& pane, bool leftSide);
    // True when the offer went to the lobby and the screen should pop.
    bool Propose();
    void CycleOpponent();

    // True when the screen should pop.
    bool Handle(const FrameButtons& input);
    // One frame: the pump, then the status clock.
    void Update();

    std::string OpponentLine() const;  // "TRADE WITH: ..."
    // "2032 R1, J. Smith" or "-": a player by the name his pane row shows
    // ("PLAYER 7" only for a key neither pane lists).
    std::string ListText(const std::vector<TradeAsset>& list) const;
    // label + ListText, or, when that measures wider than maxWidth, the
    // first names that fit followed by "+n MORE" for the rest.
    std::string ListLine(const std::string& label, const std::vector<TradeAsset>& list,
                         const std::function<int(const std::string&)>& measure, int maxWidth) const;

    const std::vector<std::string>& opponents() const { return opponents_; }
    const std::string& opponent() const { return opponent_; }
    const Pane& left() const { return left_; }
    const Pane& right() const { return right_; }
    bool leftFocused() const { return leftFocused_; }
    const std::vector<TradeAsset>& give() const { return give_; }
    const std::vector<TradeAsset>& get() const { return get_; }
    const std::string& status() const { return status_; }
    int statusFrames() const { return statusFrames_; }

private:
    void Refuse(const std::string& text);
    // Each asset as the lists name it.
    std::vector<std::string> AssetNames(const std::vector<TradeAsset>& list) const;

    Franchise& franchise_;
    std::function<void(const TradeProposal&)> onPropose_;
    league::PumpFn pump_;
    std::vector<std::string> opponents_;
    int opponentIndex_ = 0;
    std::string opponent_;
    Pane left_;
    Pane right_;
    bool leftFocused_ = true;
    std::vector<TradeAsset> give_;
    std::vector<TradeAsset> get_;
    std::string status_;
    int statusFrames_ = 0;
};
