// The rosters browser screen: construction, input through its model and
// where its back and its cards lead.
#include "screens/roster/rostersBrowserState.h"

#include <utility>

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "league/teamRepository.h"
#include "screens/pickerBackdrop.h"
#include "ui/menuRows.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

// Each input pass polls the reader once, hands the buttons to the model and carries out the one
// action it returns, while the board layout is measured with the fonts the screen draws in. This
// constructor only fills in default-constructed sources.
RostersBrowserState::RostersBrowserState(const ScreenContext& context, RostersBrowse from)
    : RostersBrowserState(context, from, GameBrowserSources()) {}

RostersBrowserState::RostersBrowserState(const ScreenContext& context, RostersBrowse from, BrowserSources sources)
    : QelState(context),
      reader_(std::make_unique<InputReader>()),
      model_(from.popOnBack, from.franchise, from.season, from.runId, LoadTeams(), std::move(sources)) {
    LoadPickerBackdrop(store_, renderer_, logger_, "RostersBrowserState");
    font_ = ScaledFont(24, height_, store_);
    titleFont_ = ScaledFont(52, height_, store_);
    // A missing font is logged, not fatal: the board and the list both return early when font_ is
    // null.
    if (font_ == nullptr || titleFont_ == nullptr)
        logger_.Err(std::string("RostersBrowserState: failed to load font - ") + SDL_GetError());
}

// Defined here because the header only forward-declares InputReader, and unique_ptr needs the
// complete type to delete it.
RostersBrowserState::~RostersBrowserState() = default;

bool RostersBrowserState::onEnter() {
    reader_->poll();  // the button that opened the browser does not act here
    return true;
}

bool RostersBrowserState::onExit() {
    exited_ = true;
    return true;
}

void RostersBrowserState::resume() { reader_->poll(); }

// The model lays the board out but cannot measure text itself, so it gets a callback. The callback
// copies the height and store pointer instead of capturing this.
const ui::TeamBoardLayout& RostersBrowserState::Board() {
    const int height = height_;
    norvik::AssetStore* store = store_;
    return model_.Board(width_, height_, [height, store](const std::string& text, int pt) {
        return TextWidth(ScaledFont(pt, height, store), text);
    });
}

void RostersBrowserState::processInput() {
    const InputState in = reader_->poll();
    // Only the board (mode 0) has a row count taken from its layout; in the player list the model
    // is handed 1.
    const int rows = model_.mode() == 0 ? Board().rows : 1;
    BrowserAction action = model_.Handle(FrameButtonsOf(in), rows);
    switch (action.kind) {
        case BrowserAction::Kind::Nothing: return;
        case BrowserAction::Kind::Quit: running_ = false; return;
        case BrowserAction::Kind::Pop: machine_.popState(); return;
        case BrowserAction::Kind::MainMenu:
            // The new menu opens on the row the browser came from.
            ChangeTo(ScreenRoute::MainMenuAt, MenuRow{static_cast<int>(ui::MenuAction::Rosters)});
            return;
        case BrowserAction::Kind::OpenCard:
            cardOpener_.Open(*this, action.card, GameCardRecords(model_.franchise(), model_.season()),
                             action.seasonCaptaincy);
            return;
    }
}
