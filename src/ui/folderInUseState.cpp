// The folder-in-use notice: three lines and a quit button, nothing written.
#include "ui/folderInUseState.h"

#include "engine/inputReader.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

// Shows a fixed notice and waits for a button: processInput polls the reader and clears running_
// on quit, confirm, back or menu, while render repaints the whole screen from constant texts. The
// poll in onEnter has to come before the first processInput, because it uses up the presses that
// are already there.
FolderInUseState::FolderInUseState(const ScreenContext& c)
    : QelState(c), reader_(std::make_unique<InputReader>()) {}

FolderInUseState::~FolderInUseState() = default;

bool FolderInUseState::onEnter() {
    reader_->poll();  // a key still held from the splash does not quit at once
    return true;
}

void FolderInUseState::processInput() {
    const InputState in = reader_->poll();
    if (in.quit || in.confirmPressed || in.backPressed || in.menuPressed) running_ = false;
}

void FolderInUseState::render() {
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    TTF_Font* title = ScaledFont(52, height_, store_);
    TTF_Font* body = ScaledFont(28, height_, store_);
    const int cx = width_ / 2;
    int y = height_ / 3;
    DrawTextCentered(renderer_, title, ui::kFolderInUseTitle, cx, y, ui::kGold);
    y += FontHeight(title) + S(40);
    for (const char* line : ui::kFolderInUseLines) {
        DrawTextCentered(renderer_, body, line, cx, y, ui::kPanelWhite);
        y += FontHeight(body) + S(14);
    }
    // y already stands one line gap below the last line, so the button row ends up S(14) + S(40)
    // beneath it.
    ui::DrawLegendRow(renderer_, body, {ui::HintFor("A", "QUIT")}, cx, y + S(40), ui::kGrey180);
    SDL_RenderPresent(renderer_);
}
