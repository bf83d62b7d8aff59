// Drawing the season hub: the header about the club and the season, the
// menu with the next games under its play entries, the status message, the
// autosave notice, the legend and the quit question; and the off-season's
// progress frame.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assetStore.h"
#include "engine/clock.h"
#include "engine/paths.h"
#include "screens/pickerBackdrop.h"
#include "screens/hub/seasonEmblem.h"
#include "screens/hub/seasonHubState.h"
#include "ui/confirmDialog.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"
#include "ui/legendText.h"

namespace {

// Both sizes go through ScaledFont with the window height, so changing one here moves every text
// that uses it, while the S() offsets below stay as they are.
constexpr int kSmallPoints = 22;
constexpr int kLargePoints = 52;
constexpr Uint8 kVeilAlpha = 228;
constexpr const char* kLegend = "A SELECT    B MAIN MENU";
constexpr const char* kSaveNotice = "AUTOSAVING...";

// The number is the OffSeasonStage that the model casts to int before it reports progress, so the
// cases have to follow that enum's values. Any other number gives an empty text and the frame
// shows the title and the bar alone.
const char* StageText(int stage) {
    switch (stage) {
        case 0: return "WRAPPING UP THE SEASON";
        case 1: return "CONTRACTS, RETIREMENTS AND THE DRAFT";
        case 2: return "FREE AGENCY";
        case 3: return "CLUBS TRADING TO GET UNDER THE CAP";
        case 4: return "BUILDING THE NEW SEASON";
        default: return "";
    }
}

// Has to name exactly the entries for which DrawMenu writes a second line. EntryTops leaves room
// by this test, so an entry missing here would have the next one drawn over its second line.
bool HasTextBelow(SeasonHubItem item) {
    return item == SeasonHubItem::PlayNextGame || item == SeasonHubItem::PlayPlayoffGame;
}

}  // namespace

void SeasonHubState::DrawBackground() { DrawPickerBackdrop(renderer_, store_, width_, height_, kVeilAlpha); }

void SeasonHubState::DrawEmblem() { DrawSeasonEmblem(renderer_, store_, width_, height_, height_ * 7 / 15, emblemTried_); }

void SeasonHubState::DrawHeader() {
    TTF_Font* small = ScaledFont(kSmallPoints, height_, store_);
    TTF_Font* large = ScaledFont(kLargePoints, height_, store_);
    const int cx = width_ / 2;
    const int top = height_ / 14;
    DrawTextCentered(renderer_, large, model_.PlayerClubName(), cx, top, ui::kWhite);
    DrawTextCentered(renderer_, small, model_.SeasonLine(), cx, top + S(62), ui::kPanelGold);
    DrawTextCentered(renderer_, small, model_.RecordLine(), cx, top + S(92), ui::kGrey225);
    int y = top + S(118);
    bool open = false;
    const std::string trade = model_.TradeWindowText(open);
    // The waiver line follows at y, which moves down only when there is a trade text. Without one
    // the waiver line takes its place and no gap is left.
    if (!trade.empty()) {
        DrawTextCentered(renderer_, small, trade, cx, y, open ? ui::kSkyBlue : ui::kWheelLetter);
        y += 26;
    }
    const std::string waivers = model_.WaiverText();
    if (!waivers.empty()) DrawTextCentered(renderer_, small, waivers, cx, y, ui::kHubWaiverOrange);
}

// Gives one top per item in the order of items(), so DrawMenu can use the same index for both. The
// number of second lines goes into the step before any entry is placed. With a height of 720, a
// step of 30 and a line of 26, a play entry followed by two plain ones gets the tops 240, 296 and
// 326.
std::vector<int> SeasonHubState::EntryTops() const {
    TTF_Font* small = ScaledFont(kSmallPoints, height_, store_);
    const std::vector<Item>& items = model_.items();
    const int line = FontHeight(small);
    const int extra = static_cast<int>(std::count_if(items.begin(), items.end(), HasTextBelow));
    const int step = HubMenuStep(height_, static_cast<int>(items.size()), extra, line);
    std::vector<int> tops;
    int y = height_ / 3;
    for (Item item : items) {
        tops.push_back(y);
        // A font height of zero still leaves S(26) for the second line, so the entries stay apart.
        y += step + (HasTextBelow(item) ? (line > 0 ? line : S(26)) : 0);
    }
    return tops;
}

void SeasonHubState::DrawMenu() {
    TTF_Font* small = ScaledFont(kSmallPoints, height_, store_);
    const std::vector<Item>& items = model_.items();
    const std::vector<int> tops = EntryTops();
    const int cx = width_ / 2;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string label = model_.ItemLabel(items[i]);
        const bool lit = static_cast<int>(i) == model_.cursor();
        const int y = tops[i];
        DrawTextCentered(renderer_, small, label, cx, y, lit ? ui::kPanelGold : ui::kGrey225);
        if (lit) {
            // The marker hangs to the left of the centred label, so a label doesn't shift when the
            // cursor reaches it. A label 200 wide centred on 640 starts at 540, and with "> " 20
            // wide the marker stands at 520.
            const int left = cx - TextWidth(small, label) / 2;
            ::DrawTextA(renderer_, small, ">", left - TextWidth(small, "> "), y, ui::kPanelGold);
        }
        // The second line falls into the room EntryTops left under this entry.
        if (items[i] == Item::PlayNextGame)
            DrawTextCentered(renderer_, small, model_.PlayLabel(), cx, y + S(24), ui::kSkyBlue);
        if (items[i] == Item::PlayPlayoffGame)
            DrawTextCentered(renderer_, small, model_.PlayoffLabel(), cx, y + S(24), ui::kSkyBlue);
    }
}

// The message is anchored at its last line and grows upwards, so a longer one never runs down into
// the legend. With three lines and a pitch of 36 they stand 72, 36 and 0 above the last position.
void SeasonHubState::DrawFlash() {
    const std::string& flash = model_.flash();
    if (flash.empty()) return;
    TTF_Font* small = ScaledFont(kSmallPoints, height_, store_);
    const std::vector<std::string> lines =
        ui::WrapWords(flash, width_ * 7 / 8, [small](const std::string& text) { return TextWidth(small, text); });
    int pitch = 36;
    // The two halves meet at the limit: S(28) of 11 or 12 both give 20, and 28 gives 36. A small
    // window therefore never brings the lines closer than 20, and a height of zero keeps the 36
    // set above.
    if (height_ > 0) pitch = S(28) < 12 ? 20 : S(28) + 8;
    const int last = height_ - S(76);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int y = last - static_cast<int>(lines.size() - 1 - i) * pitch;
        DrawTextCentered(renderer_, small, lines[i], width_ / 2, y, ui::kSkyBlue);
    }
}

// Asks whether the notice is due and not whether it is visible, as render() does. It must stay
// true through the dark part of a blink, or no further frame would bring the notice back.
bool SeasonHubState::Animating() const {
    return SaveNoticeDue(model_.savePending(), model_.saveNoticeShown(), model_.saveRequestTicks(),
                         model_.saveWrittenTicks(), norvik::ActiveClock().TicksMs());
}

void SeasonHubState::render() {
    // Told to the model before the renderer is looked at, so the frame counts there even when
    // nothing can be drawn.
    model_.FrameDrawn();
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    TTF_Font* small = ScaledFont(kSmallPoints, height_, store_);
    // Without the small font no text can be laid out, but the background is still presented.
    if (small == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    DrawEmblem();
    DrawHeader();
    DrawMenu();
    DrawFlash();
    const uint32_t now = norvik::ActiveClock().TicksMs();
    if (SaveNoticeVisible(model_.savePending(), model_.saveNoticeShown(), model_.saveRequestTicks(),
                          model_.saveWrittenTicks(), now))
        ::DrawTextA(renderer_, small, kSaveNotice, width_ - S(24) - TextWidth(small, kSaveNotice), height_ / 24,
                  ui::kGold);
    DrawTextCentered(renderer_, small, ui::NameButtons(kLegend, {"A", "B"}), width_ / 2, height_ - S(40), ui::kSlate160);
    // Drawn last so that the question lies over the menu, the message and the legend.
    if (model_.quitConfirmOpen())
        ui::DrawConfirmDialog(renderer_, width_, height_, ScaledFont(kLargePoints, height_, store_), small,
                              model_.quitPrompt());
    SDL_RenderPresent(renderer_);
}

// Runs inside the model's year-end work through its progress callback, not through render(), so it
// has to clear, draw and present a whole frame by itself.
void SeasonHubState::DrawOffSeasonProgress(int stage, int done, int total) {
    SDL_PumpEvents();  // the window stays responsive through the long work; no input is read
    const int value = OffSeasonProgressValue(stage, done, total);
    const uint32_t now = norvik::ActiveClock().TicksMs();
    if (!ProgressFrameDue(value, now, progressShownValue_, progressShownTicks_)) return;
    // Noted before the renderer check, so the limit on frames works the same without a window. The
    // next call is measured against these two values.
    progressShownValue_ = value;
    progressShownTicks_ = now;
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    TTF_Font* small = ScaledFont(kSmallPoints, height_, store_);
    if (small == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const int cx = width_ / 2;
    const int mid = height_ / 2;
    DrawTextCentered(renderer_, ScaledFont(kLargePoints, height_, store_), "ADVANCING TO NEXT SEASON", cx,
                     mid - S(110), ui::kPanelGold);
    DrawTextCentered(renderer_, small, StageText(stage), cx, mid - S(30), ui::kPanelWhite);
    const int boxW = width_ / 2;
    const SDL_Rect box{cx - boxW / 2, mid + S(20), boxW, S(22)};
    FillRectBlended(renderer_, box, ui::kHubProgressTrack);
    // Multiplied before dividing, since value / 100 in whole numbers would be 0 until the very
    // end. A box 640 wide at 45 is filled for 288. The clamp keeps the fill inside the box.
    const int filled = std::clamp(value, 0, 100) * boxW / 100;
    if (filled > 0) FillRectBlended(renderer_, SDL_Rect{box.x, box.y, filled, box.h}, ui::kPanelGold);
    SetDrawColour(renderer_, ui::kHubProgressEdge);
    // The edge comes after the fill, which would otherwise cover its left side.
    SDL_RenderDrawRect(renderer_, &box);
    SDL_RenderPresent(renderer_);
}
