// The practice drill picker screen: construction, input through the drill
// model, starting the drill or going back, and drawing the tiles.
#include "screens/setup/practiceDrillPickerState.h"

#include <algorithm>
#include <utility>

#include "engine/assetStore.h"
#include "engine/audio.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

// Shows the drills as tiles over a darkened background and leaves for a match or the team picker
// when the model says so. Each frame's input goes to the model, whose outcome processInput turns
// into a route change or the end of the run. Rendering reads the same model for the grid and the
// highlight, so what is drawn and how the cursor moves follow one set of columns and rows. Fonts
// and the background are fetched once, in the constructor.
constexpr const char* kBackgroundPath = "./assets/gfx/default-bkg.jpg";
constexpr const char* kBackgroundId = "picker_bg";

}  // namespace

PracticeDrillPickerState::PracticeDrillPickerState(const ScreenContext& context, ExhibitionConfig config)
    : QelState(context),
      input_(std::make_unique<InputReader>()),
      model_(std::move(config), context.width) {
    if (store_ != nullptr) {
        // The store is emptied before this screen adds its own image, so the clear must stay ahead
        // of AddTexture.
        store_->ClearAssets();
        if (renderer_ != nullptr) {
            const std::string path = ReadableAssetPath(kBackgroundPath);
            store_->AddTexture(renderer_, kBackgroundId, path);
            // Looking the texture up again is how a failed load is noticed; the screen carries on,
            // since render skips a null texture.
            if (store_->GetTexture(kBackgroundId) == nullptr)
                logger_.Err("PracticeDrillPickerState: no background image - " + path);
        }
    }
    nameFont_ = ScaledFont(30, height_, store_);
    titleFont_ = ScaledFont(52, height_, store_);
    textFont_ = ScaledFont(22, height_, store_);
    if (nameFont_ == nullptr || titleFont_ == nullptr || textFont_ == nullptr)
        logger_.Err(std::string("PracticeDrillPickerState") + ": failed to load font - " + SDL_GetError());
}

PracticeDrillPickerState::~PracticeDrillPickerState() { exited_ = true; }

bool PracticeDrillPickerState::onEnter() {
    input_->poll();  // a button still held from the screen before does not act here
    AudioSystem().playMusic(Track::MainMenu);
    return true;
}

bool PracticeDrillPickerState::onExit() {
    exited_ = true;
    return true;
}

void PracticeDrillPickerState::processInput() {
    // One poll serves the whole frame, and the model reduces it to a single outcome, so at most
    // one route change follows.
    const InputState in = input_->poll();
    DrillOutcome out = model_.Handle(FrameButtonsOf(in));
    switch (out.kind) {
        case DrillOutcome::Kind::Nothing:
            return;
        case DrillOutcome::Kind::Quit:
            running_ = false;
            return;
        case DrillOutcome::Kind::Back:
            ChangeTo(ScreenRoute::TeamPickerPractice);
            return;
        case DrillOutcome::Kind::Start:
            // Moving the configuration out is fine here because out is local and is not read again
            // after the call.
            ChangeTo(ScreenRoute::Match, MatchStart{std::move(out.config), out.rink});
            return;
    }
}

void PracticeDrillPickerState::render() {
    if (renderer_ == nullptr) return;
    const int W = width_;
    const int H = height_;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    if (store_ != nullptr) {
        if (SDL_Texture* bg = store_->GetTexture(kBackgroundId)) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    FillRectBlended(renderer_, {0, 0, W, H}, ui::Veil(170));

    const int titleSize = ScaledFontPixels(52, H);
    const int textSize = ScaledFontPixels(22, H);
    const int nameSize = ScaledFontPixels(30, H);
    const int header = std::max(H / 8, titleSize + 20);
    const int footer = std::max(H / 14, textSize + 24);
    const int gridTop = header + H / 24;
    // The grid gets what header, footer and the H / 24 gap leave, but at least 100 pixels, so tile
    // heights stay positive in a very low window.
    const int gridH = std::max(100, H - footer - header - H / 24);

    DrawTextCentered(renderer_, titleFont_, "CHOOSE A DRILL", W / 2, header / 2 - titleSize / 2,
                     ui::kWhite);

    const int cols = GridCols();
    // At least one row, because the tile height and the column index below divide by it, even with
    // no drills.
    const int rows = std::max(1, GridRows());
    const int side = W / 20;
    const int gap = cols > 1 ? W / 40 : 0;
    // Margins and gap come off before the split: at W = 1280 with two columns, side is 64 and gap
    // 32, so each tile is 560 wide.
    const int tileW = (W - 2 * side - gap) / cols;
    const int rowGap = std::max(6, gridH / (rows * 8));
    // There is one gap fewer than there are rows: a gridH of 500 with 5 rows gives gaps of 12 and
    // tiles of 90.
    const int tileH = (gridH - rowGap * (rows - 1)) / rows;
    const int innerPad = S(14);
    const int innerW = tileW - 2 * innerPad;
    const int lineStep = textSize + S(4);
    auto measure = [this](const std::string& s) { return TextWidth(textFont_, s); };

    const auto& drills = model_.drills();
    for (int i = 0; i < model_.drillCount(); ++i) {
        const DrillItem& drill = drills[static_cast<size_t>(i)];
        // Tiles fill a column from top to bottom before the next begins: with 5 rows, index 5
        // heads the second column. The model moves sideways by rows() on the same assumption, so
        // both must change together.
        const int col = i / rows;
        const int row = i % rows;
        const SDL_Rect tile{side + col * (tileW + gap), gridTop + row * (tileH + rowGap), tileW, tileH};
        const bool lit = i == model_.selected();
        FillRectBlended(renderer_, tile, lit ? ui::kDrillTileLit : ui::kDrillTile);
        const SDL_Color edge = lit ? ui::kGold : ui::kDrillTileEdge;
        SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, edge.a);
        SDL_RenderDrawRect(renderer_, &tile);

        const std::string name =
            ui::FitWidth(drill.name, innerW, [this](const std::string& s) { return TextWidth(nameFont_, s); });
        const std::vector<std::string> lines = DrillDescriptionLines(drill.description, innerW, measure);
        // The name and its one or two description lines are measured as one block, which keeps the
        // text centred in the tile however many lines there are.
        const int blockH = nameSize + 6 + static_cast<int>(lines.size()) * lineStep;
        const int top = tile.y + (tile.h - blockH) / 2;
        const int cx = tile.x + tile.w / 2;
        DrawTextCentered(renderer_, nameFont_, name, cx, top, lit ? ui::kGold : ui::kWhite);
        for (size_t k = 0; k < lines.size(); ++k) {
            DrawTextCentered(renderer_, textFont_, lines[k], cx, top + nameSize + 6 + static_cast<int>(k) * lineStep,
                             lit ? ui::kWhite : ui::kGrey190);
        }
    }
    ui::DrawLegendRow(renderer_, textFont_, {ui::HintFor("A", "START DRILL"), ui::kHintBack}, W / 2,
                      H - footer / 2 - textSize / 2, ui::kGrey190);
    SDL_RenderPresent(renderer_);
}
