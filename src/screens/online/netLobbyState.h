// The NETWORK PLAY screen: host or join a LAN match, host, join or resume an
// online league. Joining a match happens here: the player types the host's
// address, the screen connects, shows tonight's fixture and the seat the
// host gave, and A starts the match as a LAN client.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "screens/online/netLobbyModel.h"
#include "ui/qelState.h"

class InputReader;

class NetLobbyState : public QelState {
public:
    explicit NetLobbyState(const ScreenContext& context);
    // With the cursor on the row of that action.
    NetLobbyState(const ScreenContext& context, ui::NetRoleAction focus);
    ~NetLobbyState() override;

    void processInput() override;
    void update() override;
    // While it connects and waits for the fixture, what comes from the host
    // changes the picture.
    bool Animating() const override {
        return model_.phase() == NetLobbyModel::Connecting || model_.phase() == NetLobbyModel::FixtureShown;
    }
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "NET_LOBBY"; }

    // Drives the join: the client's callbacks run here.
    void PumpJoin();
    // Opens at the GM name step with `name` typed and the host's refusal shown.
    void RetypeGmName(const std::string& name, const std::string& refusal, const std::string& address = {});

    const NetLobbyModel& model() const { return model_; }
    bool exited() const { return exited_; }

private:
    void Carry(const LobbyOutcome& outcome);
    // The saved online league of slot 5, hosted again.
    void ResumeLeague();
    void StartTextEntry();
    void StopTextEntry();
    void Centred(TTF_Font* font, const std::string& text, int y, SDL_Color colour);

    std::unique_ptr<InputReader> input_;
    NetLobbyModel model_;
    TTF_Font* smallFont_ = nullptr;
    TTF_Font* largeFont_ = nullptr;
    bool exited_ = false;
    bool typingAtEnter_ = false;
};
