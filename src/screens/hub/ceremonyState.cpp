// The ceremony screen: music, the injectable clock driving the model, input
// (quit only), and drawing each frame on a stage faded onto the screen.
#include "screens/hub/ceremonyState.h"

#include <utility>

#include "engine/assetStore.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/clubLogos.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "history/ceremonyScripts.h"

namespace {

// Plays a ceremony script: update feeds measured time to the model, processInput leaves the screen
// once the model is over, and render draws the step the model shows. Everything is drawn at full
// strength into an off-screen stage, which is then copied to the window with the model's fade
// alpha, so background, images and text fade as one. The placement of texts and boxes is kept in
// frame_ and planned again when the step or an image size changes, while textures are looked up on
// every frame.
SDL_Color Sdl(ceremony::Colour c) { return SDL_Color{c.r, c.g, c.b, c.a}; }
SDL_Rect Sdl(const ceremony::Box& b) { return SDL_Rect{b.x, b.y, b.w, b.h}; }

ceremony::ImageSize SizeOf(SDL_Texture* texture) {
    ceremony::ImageSize size;
    if (texture == nullptr) return size;
    size.present = true;
    // A failed query still counts as present but with size 0, which makes a picture fill its whole
    // box and a logo be left out.
    if (SDL_QueryTexture(texture, nullptr, nullptr, &size.w, &size.h) != 0) size.w = size.h = 0;
    return size;
}

void ClearWith(SDL_Renderer* renderer, ceremony::Colour c) {
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

}  // namespace

void LoadCeremonyImages(norvik::AssetStore* store, SDL_Renderer* renderer) {
    if (store == nullptr || renderer == nullptr) return;
    static constexpr std::pair<const char*, const char*> kImages[] = {
        {ceremonyScripts::kTrophyTexture, "./assets/gfx/ceremony/trophy.png"},
        {ceremonyScripts::kGoldMedalTexture, "./assets/gfx/ceremony/medal_gold.png"},
        {ceremonyScripts::kSilverMedalTexture, "./assets/gfx/ceremony/medal_silver.png"},
        {ceremonyScripts::kBronzeMedalTexture, "./assets/gfx/ceremony/medal_bronze.png"},
    };
    // Ids already in the store are skipped, so calling this before every ceremony does not load
    // the images again.
    for (const auto& [id, path] : kImages)
        if (store->GetTexture(id) == nullptr) store->AddTexture(renderer, id, ReadableAssetPath(path));
}

CeremonyState::CeremonyState(const ScreenContext& context, ui::CeremonyScript script, FontLoader fonts)
    : QelState(context),
      model_(std::move(script)),
      input_(std::make_unique<InputReader>()),
      fonts_(fonts != nullptr ? fonts : &ScaledFont) {
    // The asset store is left as it is: the screen that pushed the ceremony
    // put the step images there.
    font_ = fonts_(ceremony::kLinePt, height_, store_);
    // A missing font is only logged. The clocks keep running and render shows the plain backdrop,
    // so the screen still closes by itself.
    if (font_ == nullptr) logger_.Err(std::string("CeremonyState") + ": failed to load font - " + SDL_GetError());
    AudioSystem().playMusicOnce(Track::Ceremony);
}

CeremonyState::~CeremonyState() {
    // The stage is a raw texture created by this screen, so it has to be released here.
    if (stage_ != nullptr) SDL_DestroyTexture(stage_);
}

bool CeremonyState::onEnter() {
    input_->poll();  // a button still held from the screen below does nothing here
    // Starts the clock at entry, so time spent between construction and entry is not taken from
    // the ceremony.
    lastTicks_ = norvik::ActiveClock().TicksMs();
    return true;
}

void CeremonyState::processInput() {
    const InputState in = input_->poll();
    if (in.quit) {
        running_ = false;
        return;
    }
    // The ceremony cannot be skipped: no other button is read.
    if (model_.Over() && !popped_) {
        // Set before the pop so that another input pass on this object cannot pop a second screen.
        popped_ = true;
        machine_.popState();
    }
}

void CeremonyState::update() {
    const uint32_t now = norvik::ActiveClock().TicksMs();
    // The tick counter may wrap; the difference is taken modulo 2^32.
    const int64_t dt = static_cast<int32_t>(now - lastTicks_);
    lastTicks_ = now;
    // From 4294967290 to 10 the difference is 16. A clock that steps back gives a negative dt,
    // which Advance ignores.
    model_.Advance(dt);
}

SDL_Texture* CeremonyState::Stage() {
    // The stage must match the window, so a changed size discards it and a new one is made below.
    if (stage_ != nullptr && (stageWidth_ != width_ || stageHeight_ != height_)) {
        SDL_DestroyTexture(stage_);
        stage_ = nullptr;
    }
    if (stage_ == nullptr && width_ > 0 && height_ > 0) {
        // Target access is what allows rendering into the texture. If creation fails the result is
        // null, and render then draws straight to the window without a fade.
        stage_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        stageWidth_ = width_;
        stageHeight_ = height_;
    }
    return stage_;
}

SDL_Texture* CeremonyState::PictureOf(const ui::CeremonyStep& step, int32_t index) {
    // A portrait takes precedence over a texture id. Its key is the step index plus one, so step 0
    // asks under 1 and every step has a key of its own.
    if (step.hasPortrait) {
        std::string error;
        const PortraitCache::Answer answer =
            portraits_.For(renderer_, store_, static_cast<uint64_t>(index) + 1, step.portrait, &error);
        if (!error.empty()) logger_.Err("Ceremony: " + error);
        return answer.texture;
    }
    if (step.texture.empty() || store_ == nullptr) return nullptr;
    return store_->GetTexture(step.texture);
}

void CeremonyState::DrawInto(SDL_Texture* texture, const ceremony::Box& box) {
    if (texture == nullptr) return;
    const SDL_Rect dst = Sdl(box);
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
}

void CeremonyState::DrawStep(const ui::CeremonyStep* step, int32_t index) {
    SDL_Texture* picture = step != nullptr ? PictureOf(*step, index) : nullptr;
    SDL_Texture* logo = step != nullptr ? ClubLogoTexture(store_, renderer_, step->clubId) : nullptr;
    const ceremony::ImageSize pictureSize = SizeOf(picture);
    const ceremony::ImageSize logoSize = SizeOf(logo);

    // Cutting texts to width measures them repeatedly, so the plan is reused while step and image
    // sizes stay the same. An image that becomes available later changes its size here and
    // triggers a new plan.
    if (index != planStep_ || pictureSize.present != planPicture_.present || pictureSize.w != planPicture_.w ||
        pictureSize.h != planPicture_.h || logoSize.present != planLogo_.present || logoSize.w != planLogo_.w ||
        logoSize.h != planLogo_.h) {
        const ceremony::Layout layout = ceremony::LayoutFor(width_, height_);
        frame_ = ceremony::PlanFrame(layout, model_.script().title, step, pictureSize, logoSize,
                                     [this](int pt, const std::string& text) {
                                         return TextWidth(fonts_(pt, height_, store_), text);
                                     });
        planStep_ = index;
        planPicture_ = pictureSize;
        planLogo_ = logoSize;
    }

    if (frame_.hasPicture) DrawInto(picture, frame_.picture);
    for (const ceremony::Box& box : frame_.logos) DrawInto(logo, box);
    // A script without steps has a null step and shows only its title, so no rule is drawn.
    if (step != nullptr) FillRectBlended(renderer_, Sdl(frame_.rule), Sdl(ceremony::kRuleColour));
    // The font is requested with the same point size and height as for measuring, otherwise the
    // planned x would no longer centre the text.
    for (const ceremony::FrameText& t : frame_.texts)
        ::DrawTextA(renderer_, fonts_(t.pt, height_, store_), t.text, t.x, t.y, Sdl(t.colour));
}

void CeremonyState::render() {
    if (renderer_ == nullptr) return;
    SDL_Texture* stage = Stage();
    if (stage != nullptr) SDL_SetRenderTarget(renderer_, stage);
    ClearWith(renderer_, ceremony::kBackdrop);
    DrawBackground();

    if (font_ == nullptr) {
        // The target has to go back to the window before presenting, since the stage may still be
        // set and the backdrop would not reach the screen.
        SDL_SetRenderTarget(renderer_, nullptr);
        ClearWith(renderer_, ceremony::kBackdrop);
        SDL_RenderPresent(renderer_);
        return;
    }

    DrawStep(model_.shown(), model_.shownStep());
    // The stage cannot be copied while it is itself the render target, so the window is made the
    // target first.
    SDL_SetRenderTarget(renderer_, nullptr);
    if (stage != nullptr) {
        // What the screen held before is undefined after a present, so the
        // fade starts from black rather than from last frame's leftovers.
        ClearWith(renderer_, ceremony::Colour{0, 0, 0, 255});
        // Alpha modulation shows only with blending on. At alpha 127 about half of the stage's
        // brightness appears over the black. FadeAlpha stays within 0 to 255, so the narrowing
        // cast loses nothing.
        SDL_SetTextureBlendMode(stage, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(stage, static_cast<uint8_t>(model_.FadeAlpha()));
        SDL_RenderCopy(renderer_, stage, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}
