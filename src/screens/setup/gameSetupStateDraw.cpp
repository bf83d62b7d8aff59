// Drawing the game setup screen: the header, one panel per club, the two
// slot grids, the footer with the Start line and hints, and the club popup.
#include "screens/setup/gameSetupState.h"

#include <algorithm>
#include <cmath>

#include "engine/assetStore.h"
#include "engine/clubLogos.h"
#include "league/rosterGenerator.h"
#include "match/plays/playLibrary.h"
#include "screens/setup/teamPickerModel.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

// Paints one frame of the setup screen from the model's current state, back to front: backdrop,
// header, club panels, slot grids, footer and, when open, the club popup over everything.
// Positions come from LayoutOf, which works them out from the window size at each call, so the
// drawing methods agree without storing a layout. Text goes through Text, Hints or the footer's
// own code, each of which also records the string, box and colour in drawnTexts_. That log is
// emptied at the start of render and so describes the latest frame only.
void Outline(SDL_Renderer* r, SDL_Rect rect, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderDrawRect(r, &rect);
}

}  // namespace

GameSetupState::Layout GameSetupState::LayoutOf() const {
    const int W = width_;
    const int H = height_;
    Layout l{};
    // Each panel sits in its own half of the window, inset by S(40) on the left, with S(80) taken
    // off the half's width to leave a margin on both sides.
    l.homePanelX = S(40);
    l.awayPanelX = W / 2 + S(40);
    l.panelWidth = W / 2 - S(80);
    l.panelHeight = H / 2 - S(140);
    l.panelTop = H / 6 + S(40);
    // This is panelTop + panelHeight + S(34), written out: the grid starts S(34) below the panels.
    // DrawPlayerSlots puts the HOME and AWAY headings into that gap, so a change to the panel
    // height has to be made here too.
    l.slotsTop = H / 2 + H / 6 + S(40) - S(140) + S(34);
    // The grid fills the space down to S(38) above the Start line, where the refusal or warning
    // text goes. The floor of S(80) keeps the cells from shrinking to nothing or turning negative
    // in a low window.
    l.slotsHeight = std::max(S(80), H - S(38) - S(28) - S(38) - l.slotsTop);
    l.startLineY = H - S(38) - S(28);
    l.hintLineY = H - S(38);
    return l;
}

int GameSetupState::LinePitch() const {
    const double s = height_ > 0 ? height_ / 1080.0 : 1.0;
    // The text part scales with the height but never drops below 12 pixels: a height of 1080 gives
    // 18, and 540 would give 9 and is raised to 12. S(6) is added as space between lines.
    return std::max(12, static_cast<int>(18 * s)) + S(6);
}

void GameSetupState::Text(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour, bool centred) {
    // Without a font or any text nothing is drawn and nothing is logged, so callers can pass an
    // optional font unchecked.
    if (font == nullptr || text.empty()) return;
    const int w = TextWidth(font, text);
    // For centred text x is the middle, but the log stores the left edge: a width of 100 centred
    // on 400 is logged from 350.
    const int left = centred ? x - w / 2 : x;
    if (centred)
        DrawTextCentered(renderer_, font, text, x, y, colour);
    else
        ::DrawTextA(renderer_, font, text, x, y, colour);
    drawnTexts_.push_back(DrawnText{text, SDL_Rect{left, y, w, FontHeight(font)}, colour});
}

void GameSetupState::Hints(TTF_Font* font, const std::vector<std::string>& hints, int cx, int y, SDL_Color colour) {
    if (font == nullptr) return;
    ui::DrawLegendRow(renderer_, font, hints, cx, y, colour);
    // The log holds the hints in their text form, and its box is measured from that text rather
    // than from the row as drawn.
    const std::string shown = ui::HintRowText(hints);
    const int w = TextWidth(font, shown);
    drawnTexts_.push_back(DrawnText{shown, SDL_Rect{cx - w / 2, y, w, FontHeight(font)}, colour});
}

void GameSetupState::render() {
    // Emptied before the renderer check, so a frame that cannot be drawn leaves an empty log
    // instead of the previous frame's texts.
    drawnTexts_.clear();
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    // Previews are made on the first frame that needs them; the flags make later frames reuse the
    // textures until FreePreviews resets them.
    if (!homePreviewsBuilt_) BuildJerseyPreview(true);
    if (!awayPreviewsBuilt_) BuildJerseyPreview(false);
    DrawHeader();
    const Layout l = LayoutOf();
    DrawTeamPanel(true, l.homePanelX, l.panelTop, l.panelWidth, l.panelHeight);
    DrawTeamPanel(false, l.awayPanelX, l.panelTop, l.panelWidth, l.panelHeight);
    DrawPlayerSlots();
    DrawFooter();
    if (model_.detailsOpen()) DrawDetailsPopup();
    SDL_RenderPresent(renderer_);
}

void GameSetupState::DrawBackground() {
    if (store_ != nullptr) {
        // The id has to match the one AddBackground registers the picture under. Without the
        // picture, the veil below simply darkens the cleared backdrop.
        if (SDL_Texture* bg = store_->GetTexture("setup_bg")) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(120));
}

void GameSetupState::DrawHeader() {
    if (titleFont_ == nullptr) return;
    // The names line sits just above the panels and the title just above it,
    // each a whole line of its font, so neither touches the other.
    const int namesTop = LayoutOf().panelTop - S(8) - (smallFont_ != nullptr ? FontHeight(smallFont_) : 0);
    // The title prefers its fixed place but moves up when its font is too tall to end above the
    // names line.
    const int titleTop = std::min(height_ / 6 - S(20), namesTop - FontHeight(titleFont_));
    Text(titleFont_, HeaderText(), width_ / 2, titleTop, ui::kWhite, true);
    const ExhibitionConfig& c = model_.config();
    Text(smallFont_, c.homeName + " vs " + c.awayName, width_ / 2, namesTop, ui::kLavender, true);
}

void GameSetupState::DrawTeamPanel(bool home, int x, int y, int w, int h) {
    if (font_ == nullptr) return;
    const Zone panelZone = home ? Zone::HomePanel : Zone::AwayPanel;
    const Zone linesZone = home ? Zone::HomeLines : Zone::AwayLines;
    const bool focused = model_.zone() == panelZone;
    const TeamInfo& club = model_.Team(home);
    const int cx = x + w / 2;

    FillRectBlended(renderer_, SDL_Rect{x, y, w, h}, ui::Veil(160));
    if (focused) Outline(renderer_, SDL_Rect{x, y, w, h}, ui::kFocusOutline);

    // The logo box at the top left keeps the name clear of it.
    const int m = h / 20;
    // The logo may take at most a quarter of the panel height each way. A panel 400 high gives a
    // margin of 20 and a box of up to 100 by 100.
    const int boxW = std::min(w - 2 * m, h / 4);
    const int boxH = std::min(h - 2 * m, h / 4);
    int nameWidth = w;
    if (boxW > S(15) && boxH > S(15)) {
        if (SDL_Texture* logo = ClubLogoTexture(store_, renderer_, club.TeamID)) {
            int tw = 0;
            int th = 0;
            SDL_QueryTexture(logo, nullptr, nullptr, &tw, &th);
            if (tw > 0 && th > 0) {
                SDL_Rect dst{x + m, y + m, tw, th};
                if (tw > boxW || th > boxH) {
                    // The smaller ratio keeps the logo's proportions inside the box: 200 by 100 in
                    // a box of 100 by 100 gives k = 0.5 and a size of 100 by 50. Logos that
                    // already fit are not enlarged, and the lower bound of 1 keeps very thin ones
                    // visible.
                    const double k = std::min(static_cast<double>(boxW) / tw, static_cast<double>(boxH) / th);
                    dst.w = std::max(1, static_cast<int>(tw * k));
                    dst.h = std::max(1, static_cast<int>(th * k));
                }
                SDL_RenderCopy(renderer_, logo, nullptr, &dst);
            }
        }
        // The name is centred on the panel, so the logo's space has to come off both sides, not
        // just the left. This applies even when the club has no logo texture.
        nameWidth = w - 2 * (S(20) + m + boxW);
    }
    auto measureTitle = [this](const std::string& s) { return TextWidth(titleFont_, s); };
    auto measure = [this](const std::string& s) { return TextWidth(font_, s); };
    Text(titleFont_, ui::FitWidth(club.Name, nameWidth, measureTitle), cx, y + S(10), ui::kWhite, true);
    // The league by the label the team picker shows it under, not its code.
    Text(smallFont_, LeagueBrowseLabel(club.League), cx, y + S(60), ui::kSetupLeague, true);
    Text(font_, "OVR " + std::to_string(ClubOverall(club.TeamID)), cx, y + S(90), ui::kRating, true);

    const std::string row = model_.StrategyRow(home);
    // A non-empty play id means a custom play, which tells FitStrategyRow to protect the "
    // (CUSTOM)" suffix when it shortens the row.
    const bool custom = !(home ? model_.config().homePlay : model_.config().awayPlay).empty();
    // The arrows and their spaces are added after fitting, so their width is set aside first.
    const int room = w - S(60) - measure("<  >");
    Text(font_, "< " + FitStrategyRow(row, custom, room, measure) + " >", cx, y + S(120), focused ? ui::kGold : ui::kGrey200,
         true);

    // Running top of the next row; it moves down only if a preview is drawn, so without one the
    // jersey name closes the gap.
    int line = y + S(160);
    const int jersey = model_.jersey(home);
    if (SDL_Texture* preview = previews_[static_cast<size_t>((home ? 0 : 3) + jersey)]) {
        int tw = 0;
        int th = 0;
        SDL_QueryTexture(preview, nullptr, nullptr, &tw, &th);
        if (tw > 0 && th > 0) {
            // The preview is treated as a horizontal strip of square frames, and only the first is
            // shown: 512 by 64 gives 8 frames and a source of 64 by 64. Rounding absorbs small
            // deviations, and the minimum of 1 prevents a division by zero for a narrow image.
            const int frames = std::max(1, static_cast<int>(std::lround(static_cast<double>(tw) / th)));
            const SDL_Rect src{0, 0, tw / frames, th};
            const int dh = S(80);
            const int dw = static_cast<int>(std::lround(static_cast<double>(src.w) * dh / th));
            const SDL_Rect dst{cx - dw / 2, line, dw, dh};
            SDL_RenderCopy(renderer_, preview, &src, &dst);
            line += S(80) + S(10);
        }
    }
    Text(font_, "< " + SetupJerseyNames()[static_cast<size_t>(jersey)] + " >", cx, line, focused ? ui::kGold : ui::kGrey200,
         true);
    const bool edited = model_.LinesEdited(club.TeamID);
    // Focus wins over the edited colour; the label still tells that the lines are edited.
    const SDL_Color linesColour = model_.zone() == linesZone ? ui::kGold : edited ? ui::kLinesEdited : ui::kGrey200;
    Text(font_, edited ? "LINES (EDITED)" : "LINES >", cx, line + S(30), linesColour, true);
}

void GameSetupState::DrawPlayerSlots() {
    if (font_ == nullptr) return;
    const Layout l = LayoutOf();
    const int g = S(8);
    // Three columns leave two gaps and two rows leave one. A panel width of 316 with a gap of 8
    // gives cells 100 wide.
    const int cellW = (l.panelWidth - 2 * g) / 3;
    const int cellH = (l.slotsHeight - g) / 2;
    for (const bool home : {true, false}) {
        const int gx = home ? l.homePanelX : l.awayPanelX;
        const Zone zone = home ? Zone::HomeSlots : Zone::AwaySlots;
        Text(font_, home ? "HOME" : "AWAY", gx + l.panelWidth / 2, l.slotsTop - S(24), ui::kWhite, true);
        const auto& slots = model_.Slots(home);
        for (int k = 0; k < 6; ++k) {
            const Slot& slot = slots[static_cast<size_t>(k)];
            // Slots run left to right, then down: k = 4 lands in column 1 of row 1, the middle of
            // the lower row.
            const SDL_Rect cell{gx + (cellW + g) * (k % 3), l.slotsTop + (cellH + g) * (k / 3), cellW, cellH};
            // The cursor is shared by both grids, so the zone has to match as well, or the same
            // slot would light up on both sides.
            const bool focused = model_.zone() == zone && model_.cursor() == k;
            FillRectBlended(renderer_, cell, slot.cpu ? ui::kCpuSlot : ui::kPlayerSlot);
            if (focused) Outline(renderer_, cell, ui::kGold);
            const int cx = cell.x + cell.w / 2;
            // A CPU slot keeps its position in the model, but neither that nor a device is shown
            // until a person takes it.
            if (slot.cpu) {
                Text(smallFont_, "CPU", cx, cell.y + cell.h / 2 - S(8), ui::kSlate150, true);
                continue;
            }
            Text(smallFont_, SetupDeviceLabel(slot.device), cx, cell.y + S(6), ui::kGrey180, true);
            const std::string label = SetupPositionLabel(slot.position);
            Text(smallFont_, focused ? "< " + label + " >" : label, cx, cell.y + cell.h - S(18),
                 focused ? ui::kGold : ui::kGrey200, true);
        }
    }
}

void GameSetupState::DrawDetailsPopup() {
    if (font_ == nullptr) return;
    const bool home = model_.detailsHome();
    const TeamInfo& club = model_.Team(home);
    const SDL_Rect box{(width_ - S(420)) / 2, (height_ - S(340)) / 2, S(420), S(340)};
    FillRectBlended(renderer_, box, ui::kDetailsFill);
    Outline(renderer_, box, ui::kFocusOutline);
    const int cx = box.x + box.w / 2;
    Text(titleFont_, club.Name, cx, box.y + S(14), ui::kWhite, true);
    const TeamRosterTemplate t = TeamTemplate(club.TeamID);
    struct Row {
        const char* label;
        std::string value;
        SDL_Color colour;
    };
    const Row rows[] = {
        {"Overall", std::to_string(ClubOverall(club.TeamID)), ui::kRating},
        {"Scoring", std::to_string(t.offense), ui::kRating},
        {"Passing", std::to_string(t.passing), ui::kRating},
        {"Defense", std::to_string(t.defense), ui::kRating},
        {"Goaltending", std::to_string(t.goaltending), ui::kRating},
        {"Style", model_.StrategyRow(home), ui::kGreen},
    };
    int y = box.y + S(72);
    for (const Row& r : rows) {
        Text(font_, r.label, box.x + S(28), y, ui::kGrey200, false);
        // Values are right-aligned by subtracting their measured width, so numbers and the longer
        // style name end at the same edge.
        Text(font_, r.value, box.x + box.w - S(28) - TextWidth(font_, r.value), y, r.colour, false);
        y += S(32);
    }
    Hints(smallFont_, {ui::HintFor("Y", "SWITCH TEAM"), ui::HintFor("B", "CLOSE")}, cx, box.y + box.h - S(28),
          ui::kSlate150);
}

void GameSetupState::DrawFooter() {
    if (smallFont_ == nullptr) return;
    const Layout l = LayoutOf();
    const int pitch = LinePitch();
    const int maxWidth = width_ - width_ / 8;
    const std::string refusal = StartRefusalReason();
    // The refusal and the jersey warning share the same place above the Start line, so the warning
    // appears only when nothing blocks the start.
    if (!refusal.empty()) {
        const auto lines =
            ui::WrapWords(refusal, maxWidth, [this](const std::string& s) { return TextWidth(smallFont_, s); });
        const int lastTop = l.startLineY - S(20);
        for (size_t i = 0; i < lines.size(); ++i) {
            // The last line stays fixed and earlier ones stack upwards, away from the Start line.
            // With three lines and a pitch of 24 the tops are lastTop - 48, lastTop - 24 and
            // lastTop.
            const int top = lastTop - static_cast<int>(lines.size() - 1 - i) * pitch;
            Text(smallFont_, lines[i], width_ / 2, top, ui::kStatusErrorColour, true);
        }
    } else if (const std::string clash = model_.JerseyClashWarning(); !clash.empty()) {
        Text(smallFont_, clash, width_ / 2, l.startLineY - S(20), ui::kSetupWarning, true);
    }
    // When focused, the arrows and gold appear only if the start is allowed; a refused start keeps
    // the label but loses the arrows and changes colour.
    if (model_.zone() == Zone::Start)
        Text(font_, refusal.empty() ? "> " + ui::LegendText("A  Start Game") + " <" : ui::LegendText("A  Start Game"),
             width_ / 2, l.startLineY, refusal.empty() ? ui::kGold : ui::kStartRefused, true);
    else
        Text(font_, "Start Game   (press Down)", width_ / 2, l.startLineY, ui::kStartIdle, true);
    // Upper case, as every other screen's legend.
    const std::vector<std::string> hints{"X  JERSEY", "L/R  POSITION", "Y  TEAM DETAILS", "A  STYLE / LINES / TOGGLE",
                                         ui::kHintBack};
    DrawHintFooter(renderer_, smallFont_, hints, width_ / 2, l.hintLineY, pitch, maxWidth, ui::kGrey180);
    // DrawHintFooter draws without going through Text or Hints, so the row is logged here by hand,
    // as one line at hintLineY.
    const std::string shown = ui::HintRowText(hints);
    const int w = TextWidth(smallFont_, shown);
    drawnTexts_.push_back(DrawnText{shown, SDL_Rect{width_ / 2 - w / 2, l.hintLineY, w, FontHeight(smallFont_)},
                                    ui::kGrey180});
}
