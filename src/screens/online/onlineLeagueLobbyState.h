// The online league's one screen: the host's board over the league it holds
// (its rows play, settle, vote and advance the days and open the trade and
// draft screens), or a joining GM's board (the host's address, then the
// replica's standings, the incoming trades and the day vote). The sessions
// do the league's work; this screen turns input into their calls and draws.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "franchise/online/leagueHostSession.h"
#include "franchise/online/leagueJoinerSession.h"
#include "match/matchResult.h"
#include "screens/online/onlineLeagueModel.h"
#include "ui/qelState.h"

class InputReader;
struct Season;

class OnlineLeagueLobbyState : public QelState {
public:
    // The host of the session's league in its own slot; a resumed league
    // first reads its log.
    OnlineLeagueLobbyState(const ScreenContext& context, SessionHandle session, bool resuming);
    // A GM who joins as `gmName`, starting at the address entry with
    // `address` typed.
    OnlineLeagueLobbyState(const ScreenContext& context, const std::string& gmName, std::string address = {});
    ~OnlineLeagueLobbyState() override;

    bool onEnter() override;
    bool onExit() override;
    void processInput() override;
    void update() override;
    // The picture follows what the other machines of the league send.
    bool Animating() const override { return true; }
    void render() override;
    // Folds in the match pushed from the host board; nothing after the other screens.
    void resume() override;
    std::string getStateID() const override { return "ONLINE_LEAGUE"; }

    std::vector<league::BoardRow> HostRows() const;
    std::vector<league::SessionFixture> Remaining() const;
    void ActivateHostRow(league::BoardRow row);
    std::vector<TradeProposal> JoinerPendingTrades() const;
    void PushProposeTrade();
    void PushHostDraft();
    bool AdvanceDay(bool force);
    bool VoteTimedOut() const;
    void SimRemaining();
    void PushNextGame();

    // The line cut to the window less its margin, measured in `font`.
    static std::string FitLine(TTF_Font* font, int width, int height, const std::string& text);

    bool isJoiner() const { return joiner_ != nullptr; }
    const league::LeagueHostSession* host() const { return host_.get(); }
    league::LeagueHostSession* host() { return host_.get(); }
    const league::LeagueJoinerSession* joiner() const { return joiner_.get(); }
    league::LeagueJoinerSession* joiner() { return joiner_.get(); }
    const std::string& addressInput() const { return addressInput_; }
    int selectedRow() const { return cursor_.selectedRow; }
    bool gamePending() const { return gamePending_; }
    // The host pressed back once: a second back closes the league, anything else stays.
    bool confirmingClose() const { return confirmClose_; }
    bool askingTrade() const { return askingTrade_; }

private:
    void HostInput(bool up, bool down, bool confirm);
    void JoinerInput(bool up, bool down, bool confirm);
    void AddressInput(bool confirm);
    void StartTextEntry();
    void StopTextEntry();
    void Text(TTF_Font* font, const std::string& text, int y, SDL_Color colour);
    void RenderHost();
    void RenderJoiner();
    void RenderChampionBox(const std::string& text, int dayY, int fontSize);
    // The whole league's table down the board's sides, the own club marked.
    void RenderLeagueTable(const Season& season, const std::string& ownClub);
    void RenderVoteBlock(const ui::OnlineJoinerBoard& board, bool leagueLineShown);

    SessionHandle session_;
    bool resuming_ = false;
    std::unique_ptr<league::LeagueHostSession> host_;
    std::unique_ptr<league::LeagueJoinerSession> joiner_;
    std::unique_ptr<InputReader> input_;
    HostCursor cursor_;
    MatchResult pendingResult_;
    bool gamePending_ = false;
    bool pendingIsPlayoff_ = false;
    std::string addressInput_;
    int addressMaxLength_ = 64;
    int selectedTrade_ = 0;
    bool draftPushed_ = false;
    bool confirmClose_ = false;
    // The selected offer waits for A (accept) or B (decline).
    bool askingTrade_ = false;
    std::vector<TradeProposal> declinedTrades_;
    TTF_Font* bodyFont_ = nullptr;
    TTF_Font* bigFont_ = nullptr;
    bool exited_ = false;
};
