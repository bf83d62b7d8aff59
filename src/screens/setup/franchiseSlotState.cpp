// The franchise slot screen: construction, input through the slot model,
// the screens it opens, the archive purge and drawing.
#include "screens/setup/franchiseSlotState.h"

#include <algorithm>

#include "engine/assetStore.h"
#include "engine/gameSettings.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "history/historyRepository.h"
#include "ui/legend.h"
#include "ui/menuRows.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

// Puts the slot model on the screen and carries out what it decides. processInput polls the
// device, hands the buttons to the model and gives the outcome to Carry, which clears the running
// flag or changes screen. render reads the model without changing it. Slot reading, slot removal
// and the archive purge reach the model as functions given at construction. Texture and font may
// be missing, so drawing checks for both.
constexpr const char* kBackgroundPath = "./assets/gfx/default-bkg.jpg";
constexpr const char* kBackgroundId = "picker_bg";
constexpr int kFontPoints = 28;

}  // namespace

// The model reads the slots while it is being constructed, so the rows are there before the first
// frame. The purge function captures this, which works because the model is a member and lives no
// longer than the screen. The store is cleared before the texture and font are requested, so that
// clearing cannot take away what was just added.
FranchiseSlotState::FranchiseSlotState(const ScreenContext& context, bool continueMode)
    : QelState(context),
      input_(std::make_unique<InputReader>()),
      model_(
          continueMode, [] { return ReadFranchiseSlots(); }, [](int slot) { return RemoveFranchiseSlotFiles(slot); },
          [this](int runId) { PurgeArchiveRun(runId); }) {
    if (store_ != nullptr) {
        store_->ClearAssets();
        if (renderer_ != nullptr) {
            store_->AddTexture(renderer_, kBackgroundId, ReadableAssetPath(kBackgroundPath));
        }
    }
    font_ = ScaledFont(kFontPoints, height_, store_);
    if (font_ == nullptr) logger_.Err(std::string("FranchiseSlotState: failed to load font - ") + SDL_GetError());
}

// Defined here because the header only forward-declares InputReader, and unique_ptr needs the
// complete type to delete it.
FranchiseSlotState::~FranchiseSlotState() = default;

bool FranchiseSlotState::onEnter() {
    input_->poll();  // a button still held from the menu does not act here
    return true;
}

void FranchiseSlotState::BuildSlots() { model_.BuildSlots(); }

void FranchiseSlotState::Activate() { Carry(model_.Activate()); }

void FranchiseSlotState::PurgeArchiveRun(int runId) {
    // RunIdForSlot gives 0 for a slot without a used row and the model passes that on as it is, so
    // it ends here before the archive is opened.
    if (runId <= 0) return;
    // The slot is gone either way; a run left behind only costs archive space.
    Database archive;
    if (!OpenHistoryArchive(archive) || !HistoryRepository::DeleteRun(archive, runId))
        logger_.Err("FranchiseSlotState: run " + std::to_string(runId) +
                    " could not be removed from the history archive");
}

// Quit wins over everything else. The menu request is handled after a screen opening, not instead
// of it, so confirm and back in one frame can call ChangeTo twice, the menu last.
void FranchiseSlotState::Carry(const SlotOutcome& outcome) {
    if (outcome.quit) {
        running_ = false;
        return;
    }
    const auto& rows = model_.slots();
    if (outcome.open == SlotOutcome::Open::SeasonHub && outcome.row >= 0 &&
        outcome.row < static_cast<int>(rows.size())) {
        // The row keeps its own copy: should the hub not open, the screen
        // stays and the slot can be chosen again.
        ChangeTo(ScreenRoute::SeasonHub,
                 OpenSession(rows[static_cast<size_t>(outcome.row)].franchise, SessionRun(GameSettings())));
    } else if (outcome.open == SlotOutcome::Open::TeamPicker && outcome.row >= 0 &&
               outcome.row < static_cast<int>(rows.size())) {
        ChangeTo(ScreenRoute::TeamPickerFranchise, SaveSlot{rows[static_cast<size_t>(outcome.row)].slot});
    }
    if (outcome.backToMenu) {
        const ui::MenuAction row =
            model_.continueMode() ? ui::MenuAction::ContinueFranchise : ui::MenuAction::NewFranchise;
        ChangeTo(ScreenRoute::MainMenuAt, MenuRow{static_cast<int>(row)});
    }
}

void FranchiseSlotState::processInput() {
    const InputState in = input_->poll();
    Carry(model_.Handle(FrameButtonsOf(in)));
}

void FranchiseSlotState::DrawTextA(const std::string& text, int x, int y, SDL_Color colour, int /*size*/) {
    ::DrawTextA(renderer_, font_, text, x, y, colour);
}

void FranchiseSlotState::DrawBackground() {
    if (renderer_ == nullptr) return;
    if (store_ != nullptr) {
        if (SDL_Texture* bg = store_->GetTexture(kBackgroundId)) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(180));
}

void FranchiseSlotState::render() {
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    // Without a font nothing can be measured or written, so the frame shows the background and
    // ends here.
    if (font_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const int w = width_;
    const int h = height_;
    auto scaled = [h](int v) { return ui::Scaled(v, h); };
    auto centred = [&](const std::string& text, int top, SDL_Color colour) {
        DrawTextA(text, w / 2 - TextWidth(font_, text) / 2, top, colour, kFontPoints);
    };

    centred(model_.continueMode() ? "CONTINUE FRANCHISE" : "FRANCHISE", h / 12, ui::kWhite);

    const auto& rows = model_.slots();
    int maxW = 0;
    // Each label is measured with the selected row's marker, so the panel keeps its width as the
    // cursor moves.
    for (const FranchiseSlotRow& row : rows) maxW = std::max(maxW, TextWidth(font_, "> " + row.label));
    const int pw = maxW + 56;
    const int px = w / 2 - pw / 2;
    const int rh = scaled(44);
    FillRectBlended(renderer_, SDL_Rect{px, h / 4 - scaled(16), pw, static_cast<int>(rows.size()) * rh + 24},
                    ui::kPanelShade);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const int y = h / 4 + i * rh;
        const std::string& label = rows[static_cast<size_t>(i)].label;
        if (i == model_.cursor()) {
            // The bar sits 8 pixels inside the panel on both sides: 8 + (maxW + 40) + 8 is the
            // panel's maxW + 56. Text starts at 28, half of 56, so the widest row has equal
            // margins.
            FillRectBlended(renderer_, SDL_Rect{px + 8, y - 4, maxW + 40, rh - 8}, ui::kSelectionBar);
            DrawTextA("> " + label, px + 28, y, ui::kGold, kFontPoints);
        } else {
            DrawTextA("  " + label, px + 28, y, ui::kGrey200, kFontPoints);
        }
    }

    if (!model_.message().empty())
        centred(SlotMessageShown(model_.message(), ui::CurrentLegendBrand()), h - scaled(90), ui::kMessageRed);
    ui::DrawLegendRow(renderer_, font_, SlotFooterHints(model_.continueMode()), w / 2, h - scaled(44), ui::kGrey130);
    SDL_RenderPresent(renderer_);
}
