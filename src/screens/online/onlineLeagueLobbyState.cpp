// The online league lobby: its life cycle, the input of both boards, the
// host's row actions and the hand-played match. Drawing is in
// onlineLeagueBoards.cpp.
#include "screens/online/onlineLeagueLobbyState.h"

#include <algorithm>
#include <utility>

#include "engine/assetStore.h"
#include "engine/gameSettings.h"
#include "engine/inputReader.h"
#include "engine/utf8Text.h"
#include "franchise/online/leagueLogFile.h"
#include "franchise/save/saveSlots.h"
#include "franchise/session.h"
#include "league/teamRepository.h"
#include "screens/online/netLobbyModel.h"
#include "ui/menuRows.h"
#include "ui/onlineArguments.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

namespace {

constexpr int kBodyPoints = 28;
constexpr int kBigPoints = 52;

// These buffers are static members of InputReader, shared by its instances. Text left in them
// would show up in the next entry that reads them.
void ClearTypedText() {
    InputReader::textTyped_.clear();
    InputReader::textSubmit_ = false;
    InputReader::textBackspace_ = false;
}

// Counts characters, not bytes, so a two-byte letter such as "é" uses up one place of the address
// limit.
size_t CharCount(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += norvik::Utf8CharLength(text, i)) ++count;
    return count;
}

// UTF-8 is walked from the front, remembering where the last character starts, and everything from
// there is erased. "aé" is three bytes; the last start is 1, so "a" remains and no half character
// is left behind.
void DropLastChar(std::string& text) {
    if (text.empty()) return;
    size_t last = 0;
    for (size_t i = 0; i < text.size(); i += norvik::Utf8CharLength(text, i)) last = i;
    text.erase(last);
}

}  // namespace

// The host session gets a plain pointer into the session's franchise, or null without a session.
// session_ is declared before host_ and so is destroyed after it, which keeps the pointer good for
// the host's whole life. The slot is set before the host session is built.
OnlineLeagueLobbyState::OnlineLeagueLobbyState(const ScreenContext& context, SessionHandle session, bool resuming)
    : QelState(context), session_(std::move(session)), resuming_(resuming),
      input_(std::make_unique<InputReader>()) {
    if (store_ != nullptr) store_->ClearAssets();
    // An online league lives in its own slot, whatever the session was opened with.
    Franchise* franchise = nullptr;
    if (session_ != nullptr) {
        session_->slot = kOnlineLeagueSlot;
        session_->franchise.slot = kOnlineLeagueSlot;
        franchise = &session_->franchise;
    }
    host_ = std::make_unique<league::LeagueHostSession>(franchise, kOnlineLeagueSlot, resuming_);
}

// Leaves host_ null; the rest of the class tells host from joiner by which of the two pointers is
// set. The address given here is only prefilled and can still be edited.
OnlineLeagueLobbyState::OnlineLeagueLobbyState(const ScreenContext& context, const std::string& gmName,
                                               std::string address)
    : QelState(context), joiner_(std::make_unique<league::LeagueJoinerSession>()),
      input_(std::make_unique<InputReader>()), addressInput_(std::move(address)) {
    if (store_ != nullptr) store_->ClearAssets();
    joiner_->gmName = gmName;
    // A refusal or a lost host sends the joiner back to typing the address.
    joiner_->onBackToTyping = [this] { StartTextEntry(); };
}

// Covers a screen destroyed without onExit having been called. After a normal exit the exited_
// flag makes this do nothing.
OnlineLeagueLobbyState::~OnlineLeagueLobbyState() { onExit(); }

// Neither a missing font nor a closed port keeps the screen from opening: both are logged, and a
// host whose port failed can still run his league alone.
bool OnlineLeagueLobbyState::onEnter() {
    bodyFont_ = ScaledFont(kBodyPoints, height_, store_);
    bigFont_ = ScaledFont(kBigPoints, height_, store_);
    if (bodyFont_ == nullptr || bigFont_ == nullptr)
        logger_.Err(std::string("OnlineLeagueLobbyState: failed to load font - ") + SDL_GetError());
    input_->poll();  // a button still held from the screen before does not act here
    if (host_ != nullptr && host_->franchise != nullptr) {
        if (!host_->Start())
            logger_.Err("OnlineLeagueLobbyState: the league port does not open; no GM can join this time");
        else
            logger_.Log("OnlineLeagueLobbyState: hosting " + host_->franchise->season.league + " on port " +
                        std::to_string(league::kLeaguePort));
    }
    // This clears only the reader's buffers, so a prefilled address survives.
    if (joiner_ != nullptr) StartTextEntry();
    return true;
}

// Ends text entry and closes whichever session exists. It may be called twice, so the flag is set
// before the work and the second call returns at once.
bool OnlineLeagueLobbyState::onExit() {
    if (exited_) return true;
    exited_ = true;
    StopTextEntry();
    if (host_ != nullptr) host_->Stop();
    if (joiner_ != nullptr) joiner_->Leave();
    return true;
}

// Clearing comes first, so keys typed before the address entry opened are not added to the
// address.
void OnlineLeagueLobbyState::StartTextEntry() {
    ClearTypedText();
    SDL_StartTextInput();
}

void OnlineLeagueLobbyState::StopTextEntry() {
    SDL_StopTextInput();
    ClearTypedText();
}

// A press goes to the first branch that claims it, so their order is a rule: quit, declining an
// offer, Escape, back, withdrawing the close question, and only then the board itself.
void OnlineLeagueLobbyState::processInput() {
    const InputState in = input_->poll();
    if (in.quit) {
        running_ = false;
        return;
    }
    // While an address is typed, back does not leave the screen; the press passes on to
    // AddressInput. Once the field is empty, back leaves again.
    const bool typing = joiner_ != nullptr && joiner_->joinPhase == 0 && !addressInput_.empty();
    // B answers an offer that is being asked about: declined, not leaving.
    if (in.backPressed && askingTrade_) {
        // Offers may have gone since the question was put, so the index is checked against a fresh
        // list. If it no longer fits, the question is closed and nothing is sent.
        const std::vector<TradeProposal> trades = JoinerPendingTrades();
        if (selectedTrade_ >= 0 && selectedTrade_ < static_cast<int>(trades.size())) {
            declinedTrades_.push_back(trades[static_cast<size_t>(selectedTrade_)]);
            joiner_->SendTradeDecline(declinedTrades_.back());
        }
        askingTrade_ = false;
        selectedTrade_ = 0;
        return;
    }
    // Escape leaves a joiner's lobby at once, typed address or not; after the
    // host refused his name it goes back a step, to type another.
    if (in.menuPressed && joiner_ != nullptr) {
        // The name, the refusal text and the typed address travel along, so the joiner need not
        // enter the address again.
        if (joiner_->joinPhase == 0 && joiner_->nameRefused)
            ChangeTo(ScreenRoute::NetLobbyGmName, OnlineJoin{joiner_->gmName, joiner_->joinerStatus, addressInput_});
        else
            ChangeTo(ScreenRoute::MainMenu);
        return;
    }
    if (in.backPressed && !typing) {
        // Leaving closes the league for every GM in it: the host is asked once more.
        if (host_ != nullptr && !confirmClose_) {
            // The first back only raises the question. A joiner has no host_ and leaves on his
            // first press.
            confirmClose_ = true;
            return;
        }
        ChangeTo(ScreenRoute::MainMenuAt, MenuRow{static_cast<int>(ui::MenuAction::NetworkPlay)});
        return;
    }
    // The press that withdraws the question is used up here. Without the return, the A that means
    // "stay" would also activate the selected row.
    if (confirmClose_ && (in.confirmPressed || in.upPressed || in.downPressed)) {
        confirmClose_ = false;
        return;
    }
    if (joiner_ != nullptr)
        JoinerInput(in.upPressed, in.downPressed, in.confirmPressed);
    else
        HostInput(in.upPressed, in.downPressed, in.confirmPressed);
}

// The rows are worked out afresh for each step, because they change with the state of the league.
// chosen is read only when StepHostCursor reports a choice.
void OnlineLeagueLobbyState::HostInput(bool up, bool down, bool confirm) {
    league::BoardRow chosen{};
    if (StepHostCursor(cursor_, HostRows(), up, down, confirm, chosen)) ActivateHostRow(chosen);
}

void OnlineLeagueLobbyState::JoinerInput(bool up, bool down, bool confirm) {
    // Phase 0 is the address entry and phase 2 the seated GM; in other phases, such as connecting,
    // the board takes no input.
    switch (joiner_->joinPhase) {
        case 0: AddressInput(confirm); return;
        case 2: break;
        default: return;
    }
    const std::vector<TradeProposal> trades = JoinerPendingTrades();
    const int count = static_cast<int>(trades.size());
    // Also the path for an empty list: 0 >= 0 resets the selection and drops an open question, and
    // a press of A then goes on to the vote.
    if (selectedTrade_ >= count) {
        selectedTrade_ = 0;
        askingTrade_ = false;
    } else {
        if (up && selectedTrade_ > 0) --selectedTrade_;
        if (down && selectedTrade_ < count - 1) ++selectedTrade_;
        // Moving withdraws the question, so an acceptance goes only to the offer it was asked
        // about.
        if (up || down) askingTrade_ = false;
    }
    if (!confirm) return;
    // Open offers come before the vote: as long as one is listed, A deals with it and the vote
    // below is not reached.
    if (count > 0 && selectedTrade_ >= 0 && selectedTrade_ < count) {
        // The first press asks ACCEPT or DECLINE; a trade is never answered by accident.
        if (!askingTrade_) {
            askingTrade_ = true;
            return;
        }
        askingTrade_ = false;
        joiner_->SendTradeAnswer(trades[static_cast<size_t>(selectedTrade_)]);
        return;
    }
    // A vote goes out only over a live client and only while this GM's name is missing from the
    // voters.
    const auto& voters = joiner_->stateVoters;
    if (joiner_->HasClient() && std::find(voters.begin(), voters.end(), joiner_->gmName) == voters.end())
        joiner_->SendVote();
}

// Takes the reader's text and clears it at once, so no key is used twice. Typed text is added
// first, then backspace, then the submit, so an Enter in the same frame sees the finished address.
void OnlineLeagueLobbyState::AddressInput(bool confirm) {
    const std::string typed = InputReader::textTyped_;
    const bool backspace = InputReader::textBackspace_;
    const bool submit = InputReader::textSubmit_;
    ClearTypedText();
    // Whole characters are added until the limit: with 63 in the field, typing "ab" adds only "a".
    for (size_t i = 0; i < typed.size() && CharCount(addressInput_) < static_cast<size_t>(addressMaxLength_);) {
        const size_t n = norvik::Utf8CharLength(typed, i);
        addressInput_.append(typed, i, n);
        i += n;
    }
    if (backspace) DropLastChar(addressInput_);
    if (!submit && !confirm) return;
    const LobbyAddress address = ParseLobbyAddress(addressInput_);
    // If Connect fails, text entry stays on and the address can be corrected. If the attempt falls
    // through later, onBackToTyping opens the entry again.
    if (joiner_->Connect(address.host, address.port, joiner_->gmName)) StopTextEntry();
}

// The host session handles the network before its own duties on each update. A joiner is pumped
// only while connecting or seated.
void OnlineLeagueLobbyState::update() {
    if (host_ != nullptr) {
        host_->Pump();
        host_->UpdateHostDuties();
        return;
    }
    if (joiner_->joinPhase == 1 || joiner_->joinPhase == 2) joiner_->PumpJoin();
    // draftOpen can stay true over many updates; draftPushed_ makes sure the screen is pushed once
    // and not on each of them.
    if (joiner_->draftOpen && !draftPushed_ && joiner_->replica != nullptr) {
        draftPushed_ = true;
        league::LeagueJoinerSession* joiner = joiner_.get();
        OnlineDraftDesk desk;
        desk.franchise = joiner->replica.get();
        desk.club = joiner->myClub;
        // The desk's calls lead back into this lobby's session, so the connection is served while
        // the draft screen is on top. They hold a plain pointer and are valid only as long as the
        // lobby lives.
        desk.pump = [joiner] {
            if (joiner->HasClient()) joiner->PumpJoin();
        };
        desk.send = [joiner](const std::vector<uint8_t>& bytes) { joiner->SendToHost(bytes); };
        PushTo(ScreenRoute::OnlineDraft, std::move(desk));
    }
}

std::vector<league::BoardRow> OnlineLeagueLobbyState::HostRows() const {
    // The leading :: picks the free function. Without it the member of the same name would hide
    // it.
    return host_ != nullptr ? ::HostRows(*host_) : std::vector<league::BoardRow>{};
}

std::vector<league::SessionFixture> OnlineLeagueLobbyState::Remaining() const {
    return host_ != nullptr ? host_->Remaining() : std::vector<league::SessionFixture>{};
}

// AdvanceDay and ForceDay share one method and differ only in the flag passed.
void OnlineLeagueLobbyState::ActivateHostRow(league::BoardRow row) {
    if (host_ == nullptr) return;
    switch (row) {
        case league::BoardRow::PlayNextGame: PushNextGame(); return;
        case league::BoardRow::SimRemaining: SimRemaining(); return;
        case league::BoardRow::ProposeTrade: PushProposeTrade(); return;
        case league::BoardRow::HoldDraft: PushHostDraft(); return;
        case league::BoardRow::ReadyVote: host_->CastHostVote(); return;
        case league::BoardRow::AdvanceDay: AdvanceDay(false); return;
        case league::BoardRow::ForceDay: AdvanceDay(true); return;
    }
}

// The session's open offers without those this GM declined. selectedTrade_ is an index into this
// filtered list, so input and drawing must both use it and not the session's own.
std::vector<TradeProposal> OnlineLeagueLobbyState::JoinerPendingTrades() const {
    if (joiner_ == nullptr) return {};
    std::vector<TradeProposal> open = joiner_->PendingTrades();
    // A declined offer stays in the league's log, but this GM has answered it.
    open.erase(std::remove_if(open.begin(), open.end(),
                              [this](const TradeProposal& offer) {
                                  return std::any_of(declinedTrades_.begin(), declinedTrades_.end(),
                                                     [&](const TradeProposal& d) { return league::SameTradeOffer(d, offer); });
                              }),
               open.end());
    return open;
}

// The trade screen works on the host's franchise itself and hands proposals back through the desk.
// Its pump keeps the joiners served in the meantime.
void OnlineLeagueLobbyState::PushProposeTrade() {
    if (host_ == nullptr || host_->franchise == nullptr) return;
    league::LeagueHostSession* host = host_.get();
    OnlineTradeDesk desk;
    desk.franchise = host->franchise;
    desk.onPropose = [host](const TradeProposal& proposal) { ProposeTrade(*host, proposal); };
    desk.pump = [host] { host->Pump(); };
    PushTo(ScreenRoute::OnlineTrade, std::move(desk));
}

void OnlineLeagueLobbyState::PushHostDraft() {
    if (host_ == nullptr || host_->franchise == nullptr) return;
    league::LeagueHostSession* host = host_.get();
    const Franchise& franchise = *host->franchise;
    const int32_t year = SeasonYear(franchise);
    // Decided from the log, the season's year and whether a draft is due. Hidden opens nothing,
    // Open first commits the opening event, and any other value goes straight to the screen.
    const league::HoldDraftRow row = league::HoldDraftRowFor(host->eventLog, year, DraftDue(franchise));
    if (row == league::HoldDraftRow::Hidden) return;
    // A draft the host left unfinished is already open: its screen comes back
    // with nothing committed.
    if (row == league::HoldDraftRow::Open) {
        LeagueEvent opened;
        opened.type = LeagueEvent::DraftOpened;
        opened.actor = "host";
        opened.year = year;
        std::string reason;
        // The opening must be accepted before anything is saved or shown. On a refusal the reason
        // goes to the status line and the lobby stays where it is.
        if (!host->CommitEvent(opened, nullptr, &reason)) {
            host->hostStatus = "DRAFT REFUSED: " + reason;
            return;
        }
        // Saved at once, so the opened draft is on record before its first pick. Clearing the
        // status removes an earlier refusal.
        host->SaveFranchise();
        host->hostStatus.clear();
    }
    OnlineDraftDesk desk;
    desk.franchise = host->franchise;
    desk.host = true;
    desk.commit = [host](const LeagueEvent& event, std::string* reason) { return host->CommitAndSave(event, reason); };
    desk.pump = [host] { host->Pump(); };
    // The draft gets the host session's own queue and not a copy, so choices that arrive there
    // during the draft are seen.
    desk.choices = &host->draftChoices;
    PushTo(ScreenRoute::OnlineDraft, std::move(desk));
}

// The rules are read from the host's settings at the moment the day is advanced, so a change there
// counts from the next advance. Returns the session's answer, or false without a host.
bool OnlineLeagueLobbyState::AdvanceDay(bool force) {
    if (host_ == nullptr) return false;
    const RuleSettings& settings = GameSettings();
    league::DayRules rules;
    rules.injuries = settings.injuries;
    rules.injuryFrequency = settings.injuryFrequency;
    rules.fighting = settings.fighting ? 1 : 0;
    return host_->AdvanceDay(force, rules);
}

bool OnlineLeagueLobbyState::VoteTimedOut() const { return host_ != nullptr && host_->VoteTimedOut(); }

void OnlineLeagueLobbyState::SimRemaining() {
    if (host_ != nullptr) host_->SimRemaining();
}

void OnlineLeagueLobbyState::PushNextGame() {
    if (host_ == nullptr || host_->franchise == nullptr) return;
    // The day's games before the host's own are settled first, as a season's
    // PLAY NEXT GAME settles the games before the user's.
    const std::optional<league::SessionFixture> fixture = host_->SimToOwnGame();
    if (!fixture) return;
    const Franchise& franchise = *host_->franchise;
    const bool playoff = NextGameIsPlayoff(franchise);
    const int devices = static_cast<int>(SdlInputDevices::Instance().size()) + 1;
    std::optional<HandPlayedGame> game =
        HandPlayedGameFor(franchise, *fixture, LoadTeams(), devices, GameSettings().autoSwitch, playoff);
    // Returning here does not undo the games already settled above.
    if (!game) return;
    pendingIsPlayoff_ = playoff;
    // The match writes its result through this pointer into the lobby's own member, so it must
    // start blank and the lobby must outlive the match.
    pendingResult_ = MatchResult{};
    game->config.result = &pendingResult_;
    // The joiners are served while the match is on top of the lobby.
    league::LeagueHostSession* host = host_.get();
    game->config.tickHook = [host] { host->Pump(); };
    // Set before the push and taken back if it fails; otherwise a later resume would fold in a
    // match that never began.
    gamePending_ = true;
    if (!PushTo(ScreenRoute::Match, MatchStart{std::move(game->config), game->rink})) gamePending_ = false;
}

// Runs after the trade and draft screens too; gamePending_ is what marks a return from a match.
// Result and playoff flag are taken out and reset together, so one match is folded in once. A
// match that was not played is still passed on, with played false.
void OnlineLeagueLobbyState::resume() {
    QelState::resume();
    input_->poll();  // the key that ended the match does not act on the board
    if (!gamePending_) return;
    gamePending_ = false;
    const MatchResult result = std::exchange(pendingResult_, MatchResult{});
    const bool playoff = std::exchange(pendingIsPlayoff_, false);
    if (host_ != nullptr) FoldHandPlayedMatch(*host_, playoff, result.played, result);
}
