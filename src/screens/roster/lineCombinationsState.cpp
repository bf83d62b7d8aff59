// The line editor screen: construction, input through its model, the picker
// and the card it opens, and the pick taken back in resume.
#include "screens/roster/lineCombinationsState.h"

#include <utility>

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "screens/pickerBackdrop.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

namespace {

constexpr const char* kBackgroundPath = "./assets/gfx/default-bkg.jpg";

}  // namespace

LineCombinationsState::LineCombinationsState(const ScreenContext& context, LineEditorTarget target)
    : QelState(context),
      reader_(std::make_unique<InputReader>()),
      model_(*target.roster, *target.lines, std::move(target.clubName), std::move(target.clubId), target.fromSeason,
             target.runId, std::move(target.league), target.franchise, target.covers),
      portraits_(std::make_unique<PortraitCache>()) {
    model_.form() = std::move(target.form);
    LoadPickerBackdrop(store_, renderer_, logger_, "LineCombinationsState");
    backgroundFound_ = store_ != nullptr && store_->GetTexture(kPickerBackgroundId) != nullptr;
    titleFont_ = ScaledFont(44, height_, store_);
    font_ = ScaledFont(22, height_, store_);
    hintFont_ = ScaledFont(16, height_, store_);
    if (titleFont_ == nullptr || font_ == nullptr || hintFont_ == nullptr)
        logger_.Err(std::string("LineCombinationsState: failed to load font - ") + SDL_GetError());
}

LineCombinationsState::~LineCombinationsState() = default;

void LineCombinationsState::AddBackground() {
    // Only what loaded once is loaded again: a missing picture was logged
    // when the screen was built.
    if (!backgroundFound_ || store_ == nullptr || renderer_ == nullptr) return;
    if (store_->GetTexture(kPickerBackgroundId) == nullptr)
        store_->AddTexture(renderer_, kPickerBackgroundId, ReadableAssetPath(kBackgroundPath));
}

void LineCombinationsState::FreePortraits() { portraits_ = std::make_unique<PortraitCache>(); }

bool LineCombinationsState::onEnter() {
    reader_->poll();  // a button still held from the screen before does not act here
    return true;
}

bool LineCombinationsState::onExit() {
    FreePortraits();
    return true;
}

void LineCombinationsState::resume() {
    // The picker emptied the asset store.
    AddBackground();
    reader_->poll();
    model_.TakePick();
}

void LineCombinationsState::processInput() {
    const InputState in = reader_->poll();
    LineOutcome out = model_.Handle(FrameButtonsOf(in));
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.back) {
        machine_.popState();
        return;
    }
    if (out.openCard) cardOpener_.Open(*this, out.card, model_.CardRecordsOfScreen());
    if (out.openPicker) PushTo(ScreenRoute::PlayerSelect, std::move(out.pick));
}

PortraitCache::Answer LineCombinationsState::PortraitFor(const PortraitRequest& request) {
    std::string error;
    const PortraitCache::Answer answer = portraits_->For(renderer_, store_, request.key, request, &error);
    if (!error.empty() && portraitErrorsLogged_.insert(request.key).second)
        logger_.Err("LineCombinations: " + error);
    return answer;
}
