// The CREATE-A-PLAY screen: the user's custom plays in a list, one of them
// (or a new one) edited on its template's nine knobs, named on the letter
// wheel, saved as a play file or deleted. Left only back to the main menu.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/setup/playEditorModel.h"
#include "ui/holdRepeat.h"
#include "ui/qelState.h"

class InputReader;

class PlayEditorState : public QelState {
public:
    explicit PlayEditorState(const ScreenContext& context);
    ~PlayEditorState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    std::string getStateID() const override { return "PLAY_EDITOR"; }
    void DrawBackground() override;

    const PlayEditorModel& model() const { return model_; }
    std::vector<std::string> FooterParts() const { return model_.FooterParts(); }

private:
    void DrawPanel(const ui::CupRect& rect, int headerHeight, int pad, const std::string& title);
    void DrawPickList(const ui::PlayBoard& board);
    void DrawPresetRail(const ui::PlayBoard& board);
    void DrawKnobs(const ui::PlayBoard& board);
    void DrawKnobNotes(const ui::PlayBoard& board);
    void DrawNaming(const ui::PlayBoard& board);
    // Text left-aligned at x with its vertical middle at y, at design size pt.
    void TextMid(const std::string& text, int x, int y, SDL_Color colour, int pt);
    std::string FitText(const std::string& text, int maxWidth, int pt) const { return FitCell(text, maxWidth, pt); }
    int TextWidthAt(const std::string& text, int pt) const;

    std::unique_ptr<InputReader> reader_;
    PlayEditorModel model_;
    ui::HoldRepeat leftRepeat_;
    ui::HoldRepeat rightRepeat_;
    TTF_Font* titleFont_ = nullptr;
    TTF_Font* bodyFont_ = nullptr;
};
