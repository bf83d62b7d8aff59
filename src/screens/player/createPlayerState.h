// The CREATE-A-PLAYER screen: the user's created skaters and goalies in a
// list, a new or created one walked through identity, template, ratings and
// review beside a preview card, named on the letter wheel and saved into the
// user's copy of the league database. Left only back to the main menu.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/player/createPlayerModel.h"
#include "ui/createPlayerBoard.h"
#include "ui/qelState.h"

class InputReader;
struct InputState;

class CreatePlayerState : public QelState {
public:
    explicit CreatePlayerState(const ScreenContext& context);
    ~CreatePlayerState() override;

    void processInput() override;
    void handleInput(const InputState& input);
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "CREATE_PLAYER"; }

    const CreatePlayerModel& model() const { return model_; }
    std::vector<std::string> HintParts() const { return model_.HintParts(); }
    bool hasFlag() const { return flagTexture_ != nullptr; }
    bool hasPortrait() const { return portraitTexture_ != nullptr; }
    int portraitToneShown() const { return portraitToneShown_; }

    // The flag of the current nationality, and the avatar for the current
    // skin tone, goalie flag and gender (no club colours, the image's own
    // width), each replacing the texture before it; either may be none.
    void ReloadFlag();
    void ReloadPortrait();

private:
    // Drawing helpers shared by every step view (createPlayerStateDraw.cpp).
    void TextMid(const std::string& text, int x, int yMid, SDL_Color colour, int pt);
    void TextMidRight(const std::string& text, int xRight, int yMid, SDL_Color colour, int pt);
    std::string FitText(const std::string& text, int maxWidth, int pt) const { return FitCell(text, maxWidth, pt); }
    int TextWidthAt(const std::string& text, int pt) const;
    void DrawPanel(const ui::CreatePlayerBoard& board, const std::string& title);
    void DrawRow(const ui::CreatePlayerBoard& board, const ui::CupRect& rect, int y, int height,
                 const std::string& label, const std::string& value, bool selected);
    void DrawBarRow(const ui::CupRect& rect, int pad, int y, int height, const std::string& label, int value,
                    bool selected, int pt);
    void DrawSwatch(const SDL_Rect& square, int tone);
    void DrawRail(const ui::CreatePlayerBoard& board);

    // The five step views (createPlayerStepViews.cpp) and the preview card
    // (createPlayerStateCard.cpp).
    void DrawManageStep(const ui::CreatePlayerBoard& board);
    void DrawIdentityStep(const ui::CreatePlayerBoard& board);
    void DrawTemplateStep(const ui::CreatePlayerBoard& board);
    void DrawRatingsStep(const ui::CreatePlayerBoard& board);
    void DrawReviewStep(const ui::CreatePlayerBoard& board);
    void DrawNameView(const ui::CreatePlayerBoard& board);
    void DrawCard(const ui::CreatePlayerBoard& board);
    void DrawFooter(const std::vector<std::string>& hints);
    void DestroyLook();

    std::unique_ptr<InputReader> reader_;
    CreatePlayerModel model_;
    TTF_Font* bodyFont_ = nullptr;
    TTF_Font* titleFont_ = nullptr;
    // The player's look; made here, freed in onExit and on replacement.
    SDL_Texture* flagTexture_ = nullptr;
    SDL_Texture* portraitTexture_ = nullptr;
    int flagNationShown_ = -1;
    int portraitToneShown_ = -2;  // matches no tone, so the first card drawn loads one
    bool portraitGoalieShown_ = false;
    char portraitGenderShown_ = 0;
};
