// The jersey picker screen: construction, input through the picker model,
// the previews it owns, the screens it hands over to, and drawing the list.
#include "screens/setup/jerseyPickerState.h"

#include <utility>

#include "engine/inputReader.h"
#include "screens/pickerBackdrop.h"
#include "ui/jerseyPreview.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

// Connects the picker model to the window: each input frame goes to the model, and its outcome
// either keeps the screen, clears running_ or changes to another screen. Drawing reads the model
// back and compares its current club with previewClub_, so a change of side is noticed at the next
// render, not during input. The preview textures belong to this object and are freed before each
// rebuild, on exit and on destruction.
JerseyPickerState::JerseyPickerState(const ScreenContext& context, ExhibitionConfig config, FontLoader fonts)
    : QelState(context),
      input_(std::make_unique<InputReader>()),
      model_(std::move(config)) {
    LoadPickerBackdrop(store_, renderer_, logger_, "JerseyPickerState");
    smallFont_ = fonts(28, height_, store_);
    titleFont_ = fonts(52, height_, store_);
    // A missing font is only logged and the screen still opens; without the small font DrawList
    // draws nothing.
    if (smallFont_ == nullptr || titleFont_ == nullptr)
        logger_.Err(std::string("JerseyPickerState") + ": failed to load font - " + SDL_GetError());
}

JerseyPickerState::~JerseyPickerState() {
    // Harmless after onExit: the list was emptied there, so no texture is destroyed twice.
    FreePreviews();
    exited_ = true;
}

bool JerseyPickerState::onEnter() {
    entered_ = true;
    input_->poll();  // a button still held from the screen before does not act here
    return true;
}

bool JerseyPickerState::onExit() {
    FreePreviews();
    exited_ = true;
    return true;
}

void JerseyPickerState::processInput() {
    const InputState in = input_->poll();
    JerseyOutcome out = model_.Handle(FrameButtonsOf(in));
    switch (out.kind) {
        case JerseyOutcome::Kind::Nothing:
            return;
        case JerseyOutcome::Kind::Quit:
            running_ = false;
            return;
        case JerseyOutcome::Kind::TeamPicker:
            // Everything chosen here is dropped: the team picker starts afresh.
            ChangeTo(ScreenRoute::TeamPickerExhibition);
            return;
        case JerseyOutcome::Kind::Controls:
            ChangeTo(ScreenRoute::ControlsPicker, std::move(out.config));
            return;
    }
}

void JerseyPickerState::render() {
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    DrawList();
    SDL_RenderPresent(renderer_);
}

void JerseyPickerState::DrawBackground() { DrawPickerBackdrop(renderer_, store_, width_, height_); }

void JerseyPickerState::FreePreviews() {
    for (SDL_Texture* t : previews_)
        if (t != nullptr) SDL_DestroyTexture(t);
    previews_.clear();
    // Forgetting the club makes the next DrawList build the previews again.
    previewClub_.clear();
}

void JerseyPickerState::BuildPreviews() {
    FreePreviews();
    // Set after FreePreviews, which blanks it. It is recorded even if a preview comes out null, so
    // a failed one is not retried on every frame.
    previewClub_ = model_.SideClubId();
    for (const std::string& option : model_.options())
        previews_.push_back(ui::MakeJerseyPreview(renderer_, store_, previewClub_, option));
}

void JerseyPickerState::DrawList() {
    if (renderer_ == nullptr || smallFont_ == nullptr) return;
    const int w = width_;
    const int h = height_;
    ::DrawTextA(renderer_, titleFont_, model_.Title(), w / 2 - 320, h / 6, ui::kWhite);

    // The home club's previews on the first frame, the away club's on the
    // first frame after the home choice.
    if (previewClub_ != model_.SideClubId()) BuildPreviews();

    const int n = static_cast<int>(model_.options().size());
    // Three rows of 76 plus 24 make a panel 252 high.
    FillRectBlended(renderer_, {w / 2 - 220, h / 3 - S(16), 440, n * 76 + 24}, ui::kPanelShade);
    for (int i = 0; i < n; ++i) {
        const int y = h / 3 - 4 + i * 76;
        const bool lit = model_.Highlighted(i);
        if (lit) FillRectBlended(renderer_, {w / 2 - 212, y - 2, 424, 64}, ui::kSelectionBar);
        int textX = w / 2 - 196;
        // Previews and options share their index. A missing or null preview leaves the text at the
        // default textX.
        SDL_Texture* preview = static_cast<size_t>(i) < previews_.size() ? previews_[static_cast<size_t>(i)] : nullptr;
        if (preview != nullptr) {
            int tw = 0, th = 0;
            SDL_QueryTexture(preview, nullptr, nullptr, &tw, &th);
            // Uses the default height of 60, which fits inside the selection bar: the bar is 64
            // high and starts 2 above the picture.
            const PreviewCell cell = PreviewCellOf(tw, th);
            const SDL_Rect src{0, 0, cell.srcWidth, cell.srcHeight};
            const SDL_Rect dst{w / 2 - 204, y, cell.drawWidth, cell.drawHeight};
            SDL_RenderCopy(renderer_, preview, &src, &dst);
            // The text follows the picture's real width: a cell 58 wide puts it at w / 2 - 204 +
            // 58 + 16 = w / 2 - 130.
            textX = dst.x + dst.w + 16;
        }
        ::DrawTextA(renderer_, smallFont_, model_.RowText(i), textX, y + 20,
                    lit ? ui::kGold : ui::kGrey200);
    }
}
