// The player card's BIO tab: the portrait and flag made once when the card
// opens, and each frame the name, the identity lines, the contract and value
// block and the scrolling biography.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assetLoaders.h"
#include "screens/player/playerBioModel.h"
#include "screens/player/playerCardState.h"
#include "ui/palette.h"
#include "ui/playerPortrait.h"
#include "ui/textFormat.h"

namespace {

// Lays out the BIO tab as a picture column on the left and a text column beside it. LoadPortrait
// fills the texture members when the card is constructed, and RenderIdentity measures and places
// everything again in each frame. The text flows downwards through one running y, so a wrapped
// name or an extra identity line pushes down all that follows, the biography included. The
// biography's size and place are therefore known only while drawing, and are published to the
// model before it is asked how many lines are visible.
constexpr const char* kFlagFolder = "./assets/gfx/flags/";

SDL_Color ToneColour(IdentityTone tone) {
    switch (tone) {
        case IdentityTone::Gold: return ui::kPanelGold;
        case IdentityTone::Injury: return ui::kInjuryRed;
        case IdentityTone::Contract: return ui::kCardContract;
        case IdentityTone::Value: return ui::kWhite;
        default: return ui::kCardLabel;
    }
}

SDL_Color DragColour(int32_t drag) {
    if (drag > 0) return ui::kInjuryRed;
    if (drag < 0) return ui::kCardContract;
    return ui::kCardLabel;
}

// A line that fits its column is drawn as it is, so the blanks that space its
// fields stay; a longer one is broken where its words allow.
template <typename Measure>
std::vector<std::string> ToColumn(const std::string& text, int width, Measure&& measure) {
    // Empty text gives no lines at all, so a caller looping over the result neither draws nor
    // moves down.
    if (text.empty()) return {};
    if (measure(text) <= width) return {text};
    return ui::WrapWords(text, width, measure);
}

// True only when both sides are above zero, which the callers rely on because they divide by one
// of them.
bool SizeOf(SDL_Texture* texture, int& w, int& h) {
    w = 0;
    h = 0;
    return texture != nullptr && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w > 0 && h > 0;
}

}  // namespace

void PlayerCardState::LoadPortrait() {
    DestroyTextures();
    const CardSubject& s = model_.subject();
    const PortraitRequest request = CardPortraitRequest(s);
    std::string error;
    if (renderer_ != nullptr) {
        portraitTexture_ = LoadAuthoredPortrait(renderer_, request, &error);
        portraitAuthored_ = portraitTexture_ != nullptr;
        if (portraitTexture_ == nullptr) portraitTexture_ = LoadStandInPortrait(renderer_, store_, request);
    }
    if (portraitTexture_ == nullptr) {
        if (!error.empty()) error += "; ";
        error += std::string("avatar load failed - ") + SDL_GetError();
    }
    if (!error.empty()) logger_.Err("PlayerCard: " + error);

    std::string code = CardFlagCode(s);
    if (renderer_ == nullptr || code.empty()) return;
    // Lowers ASCII letters only, to form the file name: "CAN" becomes "can.png" in the flag
    // folder.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (SDL_Surface* surface = norvik::LoadSurfaceFromStore(store_, kFlagFolder + code + ".png")) {
        flagTexture_ = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
}

void PlayerCardState::RenderIdentity() {
    if (smallFont_ == nullptr || titleFont_ == nullptr) return;
    const int h = height_;
    const int w = width_;
    const CardSubject& s = model_.subject();
    const int top = h / 5;
    const int left = S(48);

    // Without a portrait a square of this width stays reserved, so the text column still has a
    // place to start.
    int portraitWidth = h / 2;
    int texW = 0;
    int texH = 0;
    if (SizeOf(portraitTexture_, texW, texH)) {
        // Keeps the picture's proportions at half the window's height: a 600 x 800 texture at
        // height 1080 becomes 600 * 540 / 800 = 405 wide. The product is taken in 64 bits so that
        // it cannot overflow.
        portraitWidth = static_cast<int>(static_cast<long long>(texW) * (h / 2) / texH);
        const SDL_Rect at{left, top, portraitWidth, h / 2};
        const bool mirrored = s.shoots == 'R' && !portraitAuthored_ && s.bioKnown;
        SDL_RenderCopyEx(renderer_, portraitTexture_, nullptr, &at, 0.0, nullptr,
                         mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    int flagW = 0;
    int flagH = 0;
    if (SizeOf(flagTexture_, flagW, flagH)) {
        const int drawnW = S(96);
        const int drawnH = static_cast<int>(static_cast<long long>(flagH) * drawnW / flagW);
        const SDL_Rect at{left + portraitWidth / 2 - drawnW / 2, top + h / 2 + S(16), drawnW, drawnH};
        SDL_RenderCopy(renderer_, flagTexture_, nullptr, &at);
    }

    const int x = left + portraitWidth + S(48);
    const int usable = w - x - S(32);
    auto measureSmall = [this](const std::string& text) { return TextWidth(smallFont_, text); };
    auto measureTitle = [this](const std::string& text) { return TextWidth(titleFont_, text); };
    const std::vector<std::string> nameLines = ToColumn(IdentityNameText(s), usable, measureTitle);
    for (size_t i = 0; i < nameLines.size(); ++i)
        Text(titleFont_, nameLines[i], x, top + static_cast<int>(i) * S(58), ui::kWhite);

    const int step = FontHeight(smallFont_) + S(6);
    // The first name line is covered by S(90) and each further one adds S(58), so three lines
    // leave S(90) + 2 * S(58). The clamp keeps an empty name from pulling y up.
    int y = top + S(90) + std::max(0, static_cast<int>(nameLines.size()) - 1) * S(58);
    for (const IdentityLine& line : IdentityLines(s, model_.honours().hallOfFamer)) {
        const SDL_Color colour = ToneColour(line.tone);
        // An unwrapped line moves y down even when its text is empty, which leaves a blank row.
        if (!line.wrap) {
            Text(smallFont_, line.text, x, y, colour);
            y += step;
            continue;
        }
        for (const std::string& part : ToColumn(line.text, usable, measureSmall)) {
            Text(smallFont_, part, x, y, colour);
            y += step;
        }
    }
    if (s.valueKnown) {
        Text(smallFont_, TradeValueText(s), x, y, ui::kWhite);
        // Offset by the width of a fixed sample instead of the real text, so the drag stays put
        // when the value's digits change.
        Text(smallFont_, ContractDragText(s.contractDrag), x + Width(smallFont_, "TRADE VALUE   000     "), y,
             DragColour(s.contractDrag));
        y += step;
        Text(smallFont_, NetAssetValueText(s), x, y, ui::kPanelGold);
        y += step;
    }

    const std::string bio =
        BuildBio(BioInputFor(s, model_.goalieCard(), model_.career(), model_.honours()));
    const std::vector<std::string> bioLines = ui::WrapWords(bio, usable, measureSmall);
    // Starts at mid-height or lower: at height 1080, text ending at 480 gives 540, and text ending
    // at 700 gives 700.
    const int bioTop = std::max(h / 2, y + step);
    model_.PublishBio(static_cast<int32_t>(bioLines.size()), bioTop, step);
    const int64_t end =
        std::min<int64_t>(static_cast<int64_t>(bioLines.size()), int64_t{model_.bioScroll} + model_.BioVisibleLines(h));
    int lineY = bioTop;
    for (int64_t i = std::max(0, model_.bioScroll); i < end; ++i, lineY += step)
        Text(smallFont_, bioLines[static_cast<size_t>(i)], x, lineY, ui::kCardBio);
}
