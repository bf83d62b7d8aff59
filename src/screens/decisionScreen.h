// The frame the franchise's decision screens share: built from the screen
// context in one fixed order (controllers opened, the screen's own state,
// the caches emptied, the background, the rows, the fonts), the background
// veil with or without the cursor row's club logo, the input primed on
// entering and on resuming so that a held button does not act, the window
// close that ends a frame, the player card of a row, and the hand-back of a
// screen's choices to the screen that pushed it. Each screen's table, texts
// and keys are its own.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "engine/inputReader.h"
#include "engine/gameStateMachine.h"
#include "screens/decisionFrameModel.h"
#include "screens/playerCardOpener.h"
#include "ui/qelState.h"
#include "ui/reportTable.h"

struct Franchise;

class DecisionScreen : public QelState {
public:
    bool onEnter() override;
    // A screen with its own resume polls once and leaves the music alone;
    // the others restart the menu music as every screen does.
    void resume() override;
    void update() override {}
    bool onExit() override { return true; }
    std::string getStateID() const override { return frame_.stateId; }
    // The background stretched over the screen and the veil; the watermark
    // screens add the cursor row's club logo.
    void DrawBackground() override;

    const DecisionFrameSpec& frame() const { return frame_; }

protected:
    // Steps 1 and 2: the screen base, and the process's controllers opened.
    DecisionScreen(const ScreenContext& context, DecisionScreenKind kind);

    // Steps 4 to 7, after the screen stored its own arguments: the asset
    // caches emptied, "picker_bg" loaded (the user's override when it
    // opens), the rows built, the fonts opened (a missing one logged once).
    void FinishFrame(const std::function<void()>& buildRows);

    // The club whose logo lies behind the table; none while the cursor is
    // outside the list.
    virtual std::optional<std::string> WatermarkClub() const { return std::nullopt; }

    // The frame's one poll. A window close clears the running flag and
    // answers false: nothing else happens that frame.
    bool PollFrame(InputState& state);
    // The same poll as the press edges the models read.
    bool PollKeys(FrameButtons& keys);
    // Clear to the backdrop colour and draw the background; present.
    void BeginFrame();
    void EndFrame();

    // The player card of a row, as the screen knows him, or as the subject
    // the screen filled itself.
    void OpenCard(const CardFacts& facts, const Franchise* franchise);
    void OpenCard(CardSubject subject, const Franchise* franchise);
    // The confirming key: the choices written through what the pusher gave,
    // then this screen popped. Nothing of the screen may be touched after.
    template <class T>
    void HandBack(std::vector<T>* list, std::vector<T> choices, bool* done) {
        HandBackChoices(list, std::move(choices), done);
        machine_.popState();
    }

    // The grid's column labels (dim) with the rule under them, and the
    // cursor bar behind a row whose top is rowTop.
    void DrawGridHeader(const DecisionGrid& grid, const std::vector<GridColumn>& columns);
    void DrawGridCursorBar(const DecisionGrid& grid, const std::vector<GridColumn>& columns, int rowTop);

    InputReader input_{};
    TTF_Font* body_ = nullptr;
    TTF_Font* title_ = nullptr;
    TTF_Font* small_ = nullptr;

private:
    const DecisionFrameSpec& frame_;
    PlayerCardOpener card_;
    bool toldNoLogo_ = false;
};
