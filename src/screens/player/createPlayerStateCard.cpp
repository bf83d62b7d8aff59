// The preview card beside the step panel: the player as he now stands, with
// his avatar reloaded first whenever the look it was made for has changed.
#include "screens/player/createPlayerState.h"

#include "league/nationality.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

constexpr int kNamePoints = 30;
constexpr int kLinePoints = 22;
constexpr int kBodyLinePoints = 18;
constexpr int kOverallPoints = 46;
// A portrait whose tone will come from the player's key is shown faded.
constexpr Uint8 kUnsetToneAlpha = 110;

}  // namespace

void CreatePlayerState::DrawCard(const ui::CreatePlayerBoard& b) {
    const SDL_Rect card{b.card.x, b.card.y, b.card.w, b.card.h};
    FillRectBlended(renderer_, card, ui::kPanelFill);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SetDrawColour(renderer_, ui::kPanelEdge);
    SDL_RenderDrawRect(renderer_, &card);

    const CustomPlayer& p = model_.player();
    // Tested whenever the card is drawn, so code that edits, loads or resets the player need not
    // ask for a new avatar. ReloadPortrait stores the three values even when the image fails to
    // load, which keeps a failure from being retried each frame.
    if (p.skinTone != portraitToneShown_ || p.isGoalie != portraitGoalieShown_ || p.gender != portraitGenderShown_)
        ReloadPortrait();

    const ui::PreviewCardLayout l = ui::PreviewCardLayoutFor(b.card, b.pad, height_);
    if (portraitTexture_ != nullptr) {
        const SDL_Rect square{l.portrait.x, l.portrait.y, l.portrait.w, l.portrait.h};
        // An alpha of 110 out of 255 leaves the avatar about 43 percent opaque over the panel.
        SDL_SetTextureAlphaMod(portraitTexture_, p.skinTone >= 0 ? 255 : kUnsetToneAlpha);
        SDL_RenderCopy(renderer_, portraitTexture_, nullptr, &square);
    }

    // The text is cut to the line width first and measured afterwards, so what is centred is the
    // text really shown and not the longer original.
    auto centred = [&](const std::string& text, int line, SDL_Color colour, int pt) {
        const std::string fitted = FitText(text, l.lineWidth, pt);
        TextMid(fitted, l.centreX - TextWidthAt(fitted, pt) / 2, l.lineY[line], colour, pt);
    };
    if (p.name.empty()) {
        centred("NEW PLAYER", 0, ui::kPanelDim, kNamePoints);
    } else {
        centred(p.name, 0, ui::kPanelWhite, kNamePoints);
    }
    centred(CardNumberLine(p), 1, ui::kPanelWhite, kLinePoints);

    const std::string code = NationalityCode(static_cast<Nationality>(p.nationality));
    int flagWidth = 0;
    if (flagTexture_ != nullptr) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(flagTexture_, nullptr, nullptr, &w, &h);
        flagWidth = ui::FlagWidthFor(w, h, l.flagHeight);
    }
    // Without a flag the gap goes too, which leaves the code centred by itself.
    const int gap = flagWidth >= 1 ? l.flagGap : 0;
    // Flag, gap and code are centred as one group: widths of 30, 6 and 40 make 76, so the group
    // starts 38 pixels left of the centre and the code 36 pixels after that.
    const int start = l.centreX - (flagWidth + gap + TextWidthAt(code, kLinePoints)) / 2;
    if (flagWidth >= 1) {
        const SDL_Rect flag{start, l.lineY[2] - l.flagHeight / 2, flagWidth, l.flagHeight};
        SDL_RenderCopy(renderer_, flagTexture_, nullptr, &flag);
    }
    TextMid(code, start + flagWidth + gap, l.lineY[2], ui::kPanelWhite, kLinePoints);

    centred(CardBodyLine(p), 3, ui::kPanelDim, kBodyLinePoints);
    // This is the mean of the ratings as they stand, which can lie below the target overall chosen
    // on the ratings step.
    centred("OVR " + std::to_string(model_.CurrentOverall()), 4, ui::kPanelGold, kOverallPoints);
}
