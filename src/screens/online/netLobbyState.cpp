// The network lobby screen: input into the lobby model, the screens it
// opens, text entry and drawing.
#include "screens/online/netLobbyState.h"

#include "engine/assetStore.h"
#include "engine/inputReader.h"
#include "engine/gameSettings.h"
#include "franchise/newGame.h"
#include "franchise/save/saveSlots.h"
#include "franchise/session.h"
#include "ui/legendText.h"
#include "ui/menuRows.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

namespace {

// Feeds each frame's buttons and typed text to the lobby model and acts on what it answers.
// Handle, Update and PumpJoin on the model each return a LobbyOutcome, and Carry turns it into a
// stop, text entry going on or off, or a change of screen. Typed text sits in static members of
// InputReader, so it is cleared whenever text entry starts or stops. Drawing only reads the
// model's phase and texts.
constexpr int kSmallPoints = 28;
constexpr int kLargePoints = 52;

// These members are static, so letters or a submit left over here would still be there for the
// next reader of typed text.
void ClearTypedText() {
    InputReader::textTyped_.clear();
    InputReader::textSubmit_ = false;
    InputReader::textBackspace_ = false;
}

// A fraction of the window height, in hundredths.
int Part(int height, int hundredths) { return height * hundredths / 100; }

}  // namespace

NetLobbyState::NetLobbyState(const ScreenContext& context)
    : QelState(context), input_(std::make_unique<InputReader>()) {
    // The store is emptied here, before onEnter asks it for this screen's fonts.
    if (store_ != nullptr) store_->ClearAssets();
}

NetLobbyState::NetLobbyState(const ScreenContext& context, ui::NetRoleAction focus) : NetLobbyState(context) {
    model_.Focus(focus);
}

// onExit may have run already; exited_ makes this second call do nothing.
NetLobbyState::~NetLobbyState() { onExit(); }

bool NetLobbyState::onEnter() {
    // A missing font is logged, yet the screen still opens.
    smallFont_ = ScaledFont(kSmallPoints, height_, store_);
    largeFont_ = ScaledFont(kLargePoints, height_, store_);
    if (smallFont_ == nullptr || largeFont_ == nullptr)
        logger_.Err(std::string("NetLobbyState") + ": failed to load font - " + SDL_GetError());
    input_->poll();  // a button still held from the menu does not act here
    model_.SetCanResume(OnlineLeagueSaved());
    if (typingAtEnter_) StartTextEntry();
    return true;
}

// Only the model and a flag change here. Text input itself starts in onEnter, so this has to be
// called before the screen is entered.
void NetLobbyState::RetypeGmName(const std::string& name, const std::string& refusal, const std::string& address) {
    model_.RetypeGmName(name, refusal, address);
    typingAtEnter_ = true;
}

bool NetLobbyState::onExit() {
    // The teardown runs once, whether onExit or the destructor comes first. When a client match
    // starts, Carry has already called model_.Leave(), so Leave must bear a second call.
    if (exited_) return true;
    exited_ = true;
    SDL_StopTextInput();
    ClearTypedText();
    model_.Leave();
    return true;
}

void NetLobbyState::StartTextEntry() {
    // Clearing first keeps keys pressed on the previous step from becoming the first letters of
    // the new entry.
    ClearTypedText();
    SDL_StartTextInput();
}

void NetLobbyState::StopTextEntry() {
    SDL_StopTextInput();
    ClearTypedText();
}

void NetLobbyState::processInput() {
    const InputState in = input_->poll();
    // The text is taken before the clearing, or this frame's letters would be lost. Without the
    // clearing, the same letters would be handled again on the next frame.
    const TypedText text = TypedTextOf();
    ClearTypedText();
    Carry(model_.Handle(FrameButtonsOf(in), text));
}

void NetLobbyState::update() { Carry(model_.Update()); }

void NetLobbyState::PumpJoin() { Carry(model_.PumpJoin()); }

void NetLobbyState::Carry(const LobbyOutcome& outcome) {
    // Quit wins: text entry and any screen named in the same outcome are ignored.
    if (outcome.quit) {
        running_ = false;
        return;
    }
    if (outcome.startTextEntry) StartTextEntry();
    // Stop comes after start, so an outcome with both set leaves text input off.
    if (outcome.stopTextEntry) StopTextEntry();
    // Each case returns straight after ChangeTo, with no member used once the change has been
    // asked for.
    switch (outcome.open) {
        case LobbyOutcome::Open::Nothing: return;
        case LobbyOutcome::Open::MainMenu:
            ChangeTo(ScreenRoute::MainMenuAt, MenuRow{static_cast<int>(ui::MenuAction::NetworkPlay)});
            return;
        case LobbyOutcome::Open::HostMatch: ChangeTo(ScreenRoute::TeamPickerLanHost); return;
        case LobbyOutcome::Open::HostLeague: ChangeTo(ScreenRoute::TeamPickerOnlineLeague); return;
        case LobbyOutcome::Open::JoinLeague:
            ChangeTo(ScreenRoute::OnlineLeagueJoin, OnlineJoin{outcome.gmName, {}, outcome.address});
            return;
        case LobbyOutcome::Open::ResumeLeague: ResumeLeague(); return;
        case LobbyOutcome::Open::ClientMatch:
            // The match joins the host again on a connection of its own. This
            // one ends first, so the host has its seat free when the match asks.
            if (!outcome.match) return;
            model_.Leave();
            ChangeTo(ScreenRoute::Match, MatchStart{*outcome.match, outcome.rink});
            return;
    }
}

void NetLobbyState::ResumeLeague() {
    SessionHandle session = LoadSession(kOnlineLeagueSlot, SessionRun(GameSettings()));
    // On a failed load the player stays in the lobby, and the model is told that resuming is no
    // longer possible.
    if (session == nullptr) {
        logger_.Err("NetLobbyState: could not load the saved online league");
        model_.SetCanResume(false);
        return;
    }
    // The slot is set while the handle still owns the session; the move on the next line empties
    // it.
    session->franchise.slot = kOnlineLeagueSlot;
    ChangeTo(ScreenRoute::OnlineLeagueResume, std::move(session));
}

void NetLobbyState::Centred(TTF_Font* font, const std::string& text, int y, SDL_Color colour) {
    DrawTextCentered(renderer_, font, text, width_ / 2, y, colour);
}

void NetLobbyState::render() {
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    const int h = height_;
    Centred(largeFont_, "NETWORK PLAY", Part(h, 18), ui::kGrey220);
    // With a height of 1080 the title is at 194 and the content starts at 194 + 129 = 323, since
    // Part drops the fraction.
    const int y1 = Part(h, 18) + Part(h, 12);
    switch (model_.phase()) {
        case NetLobbyModel::RoleMenu: {
            const std::vector<ui::NetRoleRow> rows = model_.Rows();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const bool selected = static_cast<int>(i) == model_.cursor();
                // Both prefixes are two characters long. The row offset is rounded once from the
                // whole percentage: at height 1080 row 2 is 14 hundredths, 151 pixels, below y1.
                Centred(smallFont_, std::string(selected ? "> " : "  ") + rows[i].label,
                        y1 + Part(h, 7 * static_cast<int>(i)), ui::kGrey200);
            }
            break;
        }
        case NetLobbyModel::GmName: {
            Centred(smallFont_, "YOUR GM NAME", y1, ui::kGrey200);
            // The underscore marks the typing position and shows even while the name is empty.
            Centred(largeFont_, model_.gmName() + "_", y1 + Part(h, 8), ui::kWhite);
            const int hintY = y1 + Part(h, 8) + Part(h, 10);
            Centred(smallFont_, ui::NameButtons("ONE WORD - ENTER / A TO CONTINUE", {"ENTER / A"}), hintY,
                    ui::kGrey140);
            if (!model_.statusText().empty())
                Centred(smallFont_, model_.statusText(), hintY + Part(h, 8), ui::kLobbyRefusal);
            break;
        }
        case NetLobbyModel::AddressEntry: {
            Centred(smallFont_, "HOST'S IP ADDRESS", y1, ui::kGrey200);
            Centred(largeFont_, model_.addressText() + "_", y1 + Part(h, 8), ui::kWhite);
            const int hintY = y1 + Part(h, 8) + Part(h, 10);
            Centred(smallFont_, ui::NameButtons(kLobbyAddressLegend, {"ENTER / A", "START"}), hintY, ui::kGrey140);
            if (!model_.statusText().empty())
                Centred(smallFont_, model_.statusText(), hintY + Part(h, 8), ui::kLobbyRefusal);
            break;
        }
        case NetLobbyModel::Connecting:
            Centred(smallFont_, model_.statusText().empty() ? "CONNECTING ..." : model_.statusText(), y1,
                    ui::kGrey200);
            break;
        case NetLobbyModel::FixtureShown: {
            Centred(smallFont_, "HOST FOUND - TONIGHT'S FIXTURE", y1, ui::kGrey200);
            // y is the last line drawn, and the start hint goes 10 hundredths below it. At height
            // 1080 the hint is at 517 without a seat line and at 625 with one.
            int y = y1 + Part(h, 8);
            Centred(largeFont_, model_.FixtureLine(), y, ui::kWhite);
            const std::string seat = model_.SeatLine();
            if (!seat.empty()) {
                y += Part(h, 10);
                Centred(largeFont_, seat, y, ui::kGold);
            }
            Centred(smallFont_, ui::NameButtons("PRESS A TO START", {"A"}), y + Part(h, 10), ui::kLobbyStart);
            break;
        }
        // Any other phase shows just the background and the title.
        default: break;
    }
    SDL_RenderPresent(renderer_);
}
