// The online league host's PROPOSE TRADE screen: the own club's pane and a
// seated GM's club's pane, marks on both, and the offer handed to the lobby.
// The model holds the rules; this view reads input and draws.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/online/onlineTradeModel.h"
#include "ui/qelState.h"

class InputReader;

class OnlineTradeState : public QelState {
public:
    OnlineTradeState(const ScreenContext& context, Franchise& franchise,
                     std::function<void(const TradeProposal&)> onPropose, league::PumpFn pump);
    ~OnlineTradeState() override;

    void processInput() override;
    void update() override;
    // The picture follows what the other machines of the league send.
    bool Animating() const override { return true; }
    void render() override;
    void DrawBackground() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    std::string getStateID() const override { return "ONLINE_TRADE"; }

    const OnlineTradeModel& model() const { return model_; }

private:
    void RenderPane(const OnlineTradeModel::Pane& pane, int x, int y, int visible, int rowH, bool focused,
                    bool withPropose, const std::vector<TradeAsset>& marks);

    std::unique_ptr<InputReader> input_;
    OnlineTradeModel model_;
    TTF_Font* font_ = nullptr;
    TTF_Font* bigFont_ = nullptr;
};
