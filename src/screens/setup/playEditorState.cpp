// The play editor screen: construction, the frame's buttons handed to the
// editor model, and drawing the pick list, the template rail, the knob rows,
// their notes and the naming panels.
#include "screens/setup/playEditorState.h"

#include <algorithm>
#include <array>

#include "engine/assetStore.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "ui/legend.h"
#include "ui/letterWheelDraw.h"
#include "ui/menuRows.h"
#include "ui/palette.h"
#include "ui/panelText.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

// Connects the buttons and the drawing to a play editor model that holds the state of the edit.
// Each processInput() call polls the reader once, passes the buttons to the model and turns its
// outcome into a stop or a change of screen. Each render() call clears the frame, picks the panels
// by the model's mode and presents once. The pick list also makes the model scroll while drawing,
// because only the drawing knows how many rows fit.
constexpr const char* kBackgroundPath = "./assets/gfx/default-bkg.jpg";
constexpr const char* kBackgroundId = "picker_bg";


constexpr int kBodyPoints = 22;
constexpr int kTitlePoints = 46;
constexpr int kPanelTitlePoints = 24;
constexpr int kSmallPoints = 18;

// DrawPresetRail() compares an index here with the integer value of the model's template style, so
// the names must keep the order of that enum, and there must be four of them to match the four
// tiles.
constexpr const char* kPresetNames[] = {"BALANCED", "FORECHECK", "TRAP", "CYCLE"};

// The pads are opened before the screen's reader first polls them.
std::unique_ptr<InputReader> OpenControllersAndReader() {
    SdlInputDevices::Instance();
    return std::make_unique<InputReader>();
}

SDL_Rect ToSdl(const ui::CupRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

void Outline(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderDrawRect(renderer, &rect);
}

}  // namespace

PlayEditorState::PlayEditorState(const ScreenContext& context)
    : QelState(context),
      reader_(OpenControllersAndReader()) {
    // ClearAssets() runs before the texture is added and the fonts are fetched, so it cannot drop
    // what this screen has just loaded.
    if (store_ != nullptr) {
        store_->ClearAssets();
        if (renderer_ != nullptr) store_->AddTexture(renderer_, kBackgroundId, ReadableAssetPath(kBackgroundPath));
    }
    bodyFont_ = ScaledFont(kBodyPoints, height_, store_);
    titleFont_ = ScaledFont(kTitlePoints, height_, store_);
    if (bodyFont_ == nullptr || titleFont_ == nullptr)
        logger_.Err(std::string("PlayEditorState") + ": failed to load font - " + SDL_GetError());
}

// Defined here and not in the header because unique_ptr needs the complete InputReader type to
// delete it, and the header only declares that class forward.
PlayEditorState::~PlayEditorState() = default;

bool PlayEditorState::onEnter() {
    reader_->poll();  // a button still held from the menu does not act here
    return true;
}

void PlayEditorState::processInput() {
    const InputState in = reader_->poll();
    FrameButtons e = FrameButtonsOf(in);
    // Holding left or right keeps stepping a knob (or the letter wheel).
    e.left = leftRepeat_.Step(in.left, in.leftPressed);
    // Step() gets both the held state and the fresh press, and runs on every call, held or not, so
    // a repeat also sees the release. Its result replaces the plain button the model would have
    // read.
    e.right = rightRepeat_.Step(in.right, in.rightPressed);
    const PlayEditorOutcome out = model_.Handle(e);
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.backToMenu) ChangeTo(ScreenRoute::MainMenuAt, MenuRow{static_cast<int>(ui::MenuAction::CreateAPlay)});
}

int PlayEditorState::TextWidthAt(const std::string& text, int pt) const {
    return TextWidth(ScaledFont(pt, height_, store_), text);
}

// y is the middle, so half the font height is taken off: with a 30 pixel font and y at 100 the
// text's top is at 85. The leading :: names the global function that takes a renderer and a font,
// passing over class members of the same name.
void PlayEditorState::TextMid(const std::string& text, int x, int y, SDL_Color colour, int pt) {
    TTF_Font* font = ScaledFont(pt, height_, store_);
    ::DrawTextA(renderer_, font, text, x, y - FontHeight(font) / 2, colour);
}

void PlayEditorState::DrawBackground() {
    if (renderer_ == nullptr) return;
    if (store_ != nullptr) {
        if (SDL_Texture* bg = store_->GetTexture(kBackgroundId)) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(190));
}

void PlayEditorState::DrawPanel(const ui::CupRect& rect, int headerHeight, int pad, const std::string& title) {
    const SDL_Rect r = ToSdl(rect);
    FillRectBlended(renderer_, r, ui::kPanelFill);
    Outline(renderer_, r, ui::kPanelEdge);
    FillRectBlended(renderer_, SDL_Rect{r.x, r.y, r.w, headerHeight}, ui::kPanelBand);
    TextMid(FitText(title, r.w - 2 * pad, kPanelTitlePoints), r.x + pad, r.y + headerHeight / 2, ui::kPanelGold,
            kPanelTitlePoints);
}

void PlayEditorState::DrawPickList(const ui::PlayBoard& b) {
    const auto& plays = model_.plays();
    DrawPanel(b.main, b.headerHeight, b.pad, plays.empty() ? "YOUR PLAYS - NONE YET" : "YOUR PLAYS");
    // Only whole rows count: 500 pixels of content with rows of 44 give 11. The inner max() avoids
    // a division by zero and the outer one keeps at least one row.
    const int visible = std::max(1, b.contentHeight / std::max(1, b.rowHeight));
    // This has to come before scrollTop() is read, or the frame would be drawn with the old scroll
    // and the cursor could lie outside it.
    model_.KeepCursorVisible(visible);
    // Row 0 is NEW PLAY, so row i shows plays[i - 1] and five plays make six rows. An empty list
    // still has its first row.
    const int rows = static_cast<int>(plays.size()) + 1;
    const int first = model_.scrollTop();
    const int last = std::min(rows, first + visible);
    const int x = b.main.x + b.pad;
    const int column = b.main.w * 60 / 100;
    for (int i = first; i < last; ++i) {
        const int y = b.contentTop + b.rowHeight * (i - first);
        const bool atCursor = i == model_.cursor();
        if (atCursor) FillRectBlended(renderer_, SDL_Rect{b.main.x + 1, y, b.main.w - 2, b.rowHeight}, ui::kPanelBand);
        const SDL_Color colour = atCursor ? ui::kPanelGold : ui::kPanelWhite;
        const int mid = y + b.rowHeight / 2;
        if (i == 0) {
            TextMid("NEW PLAY", x, mid, colour, kBodyPoints);
            continue;
        }
        const playlib::PlayEntry& play = plays[static_cast<std::size_t>(i - 1)];
        // An empty pendingDelete() means no delete is waiting; the first test stops it from
        // matching a play whose own id is empty. The question takes the full row, so the name
        // column and the style are left out.
        if (!model_.pendingDelete().empty() && play.id == model_.pendingDelete()) {
            TextMid(FitText("DELETE " + play.strategy.name + "?  PRESS " + ui::LegendText("A") + " AGAIN",
                            b.main.w - 2 * b.pad, kBodyPoints),
                    x, mid, ui::kPanelRed, kBodyPoints);
            continue;
        }
        TextMid(FitText(play.strategy.name, column - 2 * b.pad, kBodyPoints), x, mid, colour, kBodyPoints);
        TextMid(std::string("FROM ") + PlayStyleName(play.templateStyle), b.main.x + column, mid, ui::kPanelDim,
                kBodyPoints);
    }
}

void PlayEditorState::DrawPresetRail(const ui::PlayBoard& b) {
    const int gap = S(8);
    // Four tiles and three gaps fill the rail: at width 1000 with a gap of 8, each tile is (1000 -
    // 24) / 4 = 244.
    const int tileW = (b.rail.w - 3 * gap) / 4;
    TTF_Font* font = ScaledFont(kSmallPoints, height_, store_);
    for (int i = 0; i < 4; ++i) {
        const SDL_Rect tile{b.rail.x + i * (tileW + gap), b.rail.y, tileW, b.rail.h};
        const bool chosen = static_cast<int>(model_.templateStyle()) == i;
        FillRectBlended(renderer_, tile, chosen ? ui::kPanelBand : ui::kPanelFill);
        Outline(renderer_, tile, chosen ? ui::kPanelGold : ui::kPanelEdge);
        const std::string label = FitText(kPresetNames[i], tileW - 2 * b.pad, kSmallPoints);
        DrawTextCentered(renderer_, font, label, tile.x + tile.w / 2, tile.y + (tile.h - FontHeight(font)) / 2,
                         chosen ? ui::kPanelGold : ui::kPanelDim);
    }
}

// Works in two passes over the knobs. The first builds the value texts and finds the widest label
// and value; the second draws the rows with the bars filling what is left, so all bars share one
// start and one length.
void PlayEditorState::DrawKnobs(const ui::PlayBoard& b) {
    DrawPanel(b.main, b.headerHeight, b.pad, "THE PLAY");
    const Strategy& edited = model_.edited();
    // The NAME line takes slot 0 and knob r takes slot r + 1, so nine knobs need ten slots, and a
    // tenth of the content height is the most a row may take.
    const int rowH = std::min(b.rowHeight, b.contentHeight / 10);
    int labelW = 0;
    int valueW = 0;
    std::array<std::string, playio::kEditableCount> values;
    for (std::size_t r = 0; r < playio::kEditableCount; ++r) {
        const float value = playio::kEditable[r].get(edited);
        values[r] = ui::ValueWithTemplate(value, model_.TemplateValue(static_cast<int>(r)));
        labelW = std::max(labelW, TextWidthAt(ui::kPlayRowLabels[r], kBodyPoints));
        valueW = std::max(valueW, TextWidthAt(values[r], kBodyPoints));
    }
    const int gap = S(14);
    const int labelX = b.main.x + b.pad;
    const int valueRight = b.main.x + b.main.w - b.pad;
    const int barX = labelX + labelW + gap;
    // A panel 900 wide with pad 20, label 250, value 150 and gap 14 leaves 900 - 40 - 250 - 150 -
    // 28 = 432, so the bar ends one gap before the widest value.
    const int barW = b.main.w - 2 * b.pad - labelW - valueW - 2 * gap;

    int mid = b.contentTop + rowH / 2;
    TextMid("NAME", labelX, mid, ui::kPanelDim, kBodyPoints);
    if (edited.name.empty()) {
        TextMid("NOT NAMED YET", barX, mid, ui::kPanelDim, kBodyPoints);
    } else {
        TextMid(FitText(edited.name, valueRight - barX, kBodyPoints), barX, mid, ui::kPanelWhite, kBodyPoints);
    }
    FillRectBlended(renderer_, SDL_Rect{labelX, b.contentTop + rowH - 1, b.main.w - 2 * b.pad, 1}, ui::kPanelEdge);

    const int thick = std::max(4, S(12));
    for (std::size_t r = 0; r < playio::kEditableCount; ++r) {
        const playio::EditableKnob& knob = playio::kEditable[r];
        const int top = b.contentTop + rowH * static_cast<int>(r + 1);
        mid = top + rowH / 2;
        const bool selected = static_cast<int>(r) == model_.row();
        if (selected) FillRectBlended(renderer_, SDL_Rect{b.main.x + 1, top, b.main.w - 2, rowH}, ui::kPanelBand);
        TextMid(ui::kPlayRowLabels[r], labelX, mid, selected ? ui::kPanelGold : ui::kPanelDim, kBodyPoints);
        const float value = knob.get(edited);
        const float preset = model_.TemplateValue(static_cast<int>(r));
        const bool changed = value != preset;
        // With long texts on a narrow panel nothing may be left for the bar; the row then keeps
        // only its label and value.
        if (barW > 0) {
            // Places a value on the knob's range as 0 to 1: with min 0.5 and max 1.5, a value of
            // 1.0 gives 0.5, which fills 216 of 432 pixels. The clamp keeps a value outside the
            // range from drawing beyond the track.
            auto fraction = [&knob](float v) { return std::clamp((v - knob.min) / (knob.max - knob.min), 0.0f, 1.0f); };
            const int barTop = mid - thick / 2;
            FillRectBlended(renderer_, SDL_Rect{barX, barTop, barW, thick}, ui::kBarTrack);
            const int fill = static_cast<int>(static_cast<float>(barW) * fraction(value));
            FillRectBlended(renderer_, SDL_Rect{barX, barTop, fill, thick},
                            selected || changed ? ui::kPanelGold : ui::kBarAtTemplate);
            // The marker is three pixels wide, so one is taken off to centre it on the template's
            // value. At twice the bar's thickness it stays visible above and below the fill.
            const int markerX = barX + static_cast<int>(static_cast<float>(barW) * fraction(preset)) - 1;
            FillRectBlended(renderer_, SDL_Rect{markerX, mid - thick, 3, 2 * thick}, ui::kPanelWhite);
        }
        TextMid(values[r], valueRight - TextWidthAt(values[r], kBodyPoints), mid,
                changed ? ui::kPanelGold : ui::kPanelWhite, kBodyPoints);
    }
}

void PlayEditorState::DrawKnobNotes(const ui::PlayBoard& b) {
    // row() has to be a valid index of the knob table, as the label, note, key and range are all
    // looked up with it.
    const std::size_t r = static_cast<std::size_t>(model_.row());
    const playio::EditableKnob& knob = playio::kEditable[r];
    DrawPanel(b.notes, b.headerHeight, b.pad, ui::kPlayRowLabels[r]);
    const int step = S(40);
    const int x = b.notes.x + b.pad;
    const int contentTop = b.notes.y + b.headerHeight;
    TTF_Font* body = ScaledFont(kBodyPoints, height_, store_);
    // The lines are measured in the body font they are drawn in, so a wrapped line fits the panel.
    // Wrapping comes first because the layout below needs the number of lines.
    const std::vector<std::string> lines = ui::WrapWords(
        ui::kPlayRowNotes[r], b.notes.w - 2 * b.pad, [body](const std::string& s) { return TextWidth(body, s); });
    const ui::PlayNotesLayout at = ui::PlayNotesLayoutFor(contentTop, step, static_cast<int>(lines.size()));
    int y = at.firstNote;
    for (const std::string& line : lines) {
        TextMid(line, x, y, ui::kPanelWhite, kBodyPoints);
        y += step;
    }
    const int valueX = x + TextWidthAt("PRESET", kSmallPoints) + S(14);
    auto pair = [&](const char* label, const std::string& value, int mid) {
        TextMid(label, x, mid, ui::kPanelDim, kSmallPoints);
        TextMid(value, valueX, mid, ui::kPanelWhite, kSmallPoints);
    };
    pair("NOW", playio::NumberText(knob.get(model_.edited())), at.now);
    pair("PRESET", playio::NumberText(model_.TemplateValue(static_cast<int>(r))), at.preset);
    pair("RANGE", playio::NumberText(knob.min) + " TO " + playio::NumberText(knob.max), at.range);
    TextMid("IN THE FILE", x, at.inFile, ui::kPanelDim, kSmallPoints);
    TextMid(knob.key, x, at.key, ui::kPanelWhite, kSmallPoints);
    const std::string id = model_.DerivedId();
    if (!id.empty()) {
        TextMid("FILE", x, at.file, ui::kPanelDim, kSmallPoints);
        TextMid(FitText(id + ".cfg", b.notes.w - 2 * b.pad, kSmallPoints), x, at.fileName, ui::kPanelWhite,
                kSmallPoints);
    }
}

void PlayEditorState::DrawNaming(const ui::PlayBoard& b) {
    DrawPanel(b.main, b.headerHeight, b.pad, "NAME THE PLAY");
    ui::DrawLetterWheel(renderer_, bodyFont_, model_.nameWheel(), b.main.x + b.main.w / 2, b.contentTop + S(60),
                        b.main.w - 2 * b.pad, height_);
    DrawPanel(b.notes, b.headerHeight, b.pad, "ITS FILE");
    const std::string id = model_.DerivedId();
    const std::string file = id.empty() ? std::string("NO NAME YET") : id + ".cfg";
    DrawTextA(FitText(file, b.notes.w - 2 * b.pad, kBodyPoints), b.notes.x + b.pad,
              b.notes.y + b.headerHeight + S(40), ui::kPanelWhite, kBodyPoints);
}

// Every path past the renderer check ends in SDL_RenderPresent(), also the one without a body
// font, which shows the background alone. The panels come after the background because each layer
// is painted over the last.
void PlayEditorState::render() {
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    if (bodyFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    DrawTextCentered(renderer_, titleFont_, kPlayEditorTitle, width_ / 2, S(26), ui::kPanelGold);
    const int mode = model_.mode();
    const ui::PlayBoard board = ui::PlayBoardFor(width_, height_, mode == PlayEditorModel::kEdit ||
                                                                      mode == PlayEditorModel::kName);
    if (mode == PlayEditorModel::kPick) {
        DrawPickList(board);
    } else {
        DrawPresetRail(board);
        if (mode == PlayEditorModel::kEdit) {
            DrawKnobs(board);
            DrawKnobNotes(board);
        } else if (mode == PlayEditorModel::kName) {
            DrawNaming(board);
        }
    }
    const int sideGap = S(24);
    if (!model_.status().empty())
        ui::DrawStatusLine(renderer_, bodyFont_, PlayStatusShown(model_.status(), ui::CurrentLegendBrand()),
                           model_.statusIsError(), width_ / 2, board.statusY,
                           width_ - 2 * sideGap, S(26) / 2);
    DrawHintFooter(renderer_, bodyFont_, model_.FooterParts(), width_ / 2, height_ - S(26), S(26),
                   width_ - 2 * sideGap, ui::kPanelDim);
    SDL_RenderPresent(renderer_);
}
