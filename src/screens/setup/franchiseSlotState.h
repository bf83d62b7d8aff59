// The franchise slot screen: the ten save slots over a darkened background,
// continue a saved franchise, start a new one in an empty slot, or delete a
// slot together with its run in the history archive.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "screens/setup/franchiseSlotModel.h"
#include "ui/qelState.h"

class InputReader;

class FranchiseSlotState : public QelState {
public:
    using SlotInfo = FranchiseSlotRow;

    // continueMode true: the menu's "Continue Franchise" row; false: "New
    // Franchise" (or "Franchise" when no slot holds a save).
    FranchiseSlotState(const ScreenContext& context, bool continueMode);
    ~FranchiseSlotState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    std::string getStateID() const override { return "FRANCHISE_SLOT"; }
    void DrawBackground() override;

    // Re-reads the slots from disk.
    void BuildSlots();
    // Acts on the highlighted row as confirm does.
    void Activate();
    // Removes one franchise run from the history archive; nothing for 0 or less.
    void PurgeArchiveRun(int runId);
    int RunIdForSlot(int slot) const { return model_.RunIdForSlot(slot); }
    // Blended text in the screen's font at its natural size; nothing without
    // a font. The size is not used: the screen has one font.
    void DrawTextA(const std::string& text, int x, int y, SDL_Color colour, int size);

    const FranchiseSlotModel& model() const { return model_; }

private:
    void Carry(const SlotOutcome& outcome);

    std::unique_ptr<InputReader> input_;
    FranchiseSlotModel model_;
    TTF_Font* font_ = nullptr;
};
