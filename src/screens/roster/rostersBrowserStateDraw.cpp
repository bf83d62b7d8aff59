// Drawing the rosters browser: the club board through the team board, or
// the chosen club's list over its faint logo. Only reads the model.
#include "screens/roster/rostersBrowserState.h"

#include <algorithm>

#include "engine/assetStore.h"
#include "engine/clubLogos.h"
#include "league/leagueTable.h"
#include "screens/logoWatermark.h"
#include "screens/pickerBackdrop.h"
#include "ui/legend.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/teamBoard.h"
#include "ui/textDraw.h"

namespace {

constexpr const char* kTabNames[3] = {"DRESSED", "SCRATCHED", "FARM"};

// Tier 2 and above is gold, tier 1 the lighter grey, and anything below 1 the plain grey.
SDL_Color TierColour(int tier) {
    if (tier >= 2) return ui::kPanelGold;
    return tier == 1 ? ui::kGrey235 : ui::kGrey200;
}

}  // namespace

// Draws one text and records its box, so drawnTexts_ lists just what was really drawn: a null font
// or an empty string does neither. When centred, x is the middle: a text 100 wide at x 640 starts
// at 590.
void RostersBrowserState::Text(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour,
                               bool centred) {
    if (font == nullptr || text.empty()) return;
    const int w = TextWidth(font, text);
    const int left = centred ? x - w / 2 : x;
    ::DrawTextA(renderer_, font, text, left, y, colour);
    drawnTexts_.push_back(DrawnText{text, SDL_Rect{left, y, w, FontHeight(font)}, colour});
}

void RostersBrowserState::DrawBackground() {
    if (renderer_ == nullptr) return;
    if (store_ != nullptr) {
        if (SDL_Texture* bg = store_->GetTexture(kPickerBackgroundId)) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    // The veil goes on even when there is no background texture, and then dims just the cleared
    // backdrop colour.
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(170));
}

void RostersBrowserState::render() {
    // Cleared before the renderer check, so a frame that draws nothing leaves an empty list and
    // not the texts of the frame before.
    drawnTexts_.clear();
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    // The watermark is drawn before the list so that the rows stay readable on top of it.
    if (model_.mode() == 1) {
        DrawLogoWatermark(renderer_, ClubLogoTexture(store_, renderer_, model_.selectedClub().TeamID), width_,
                          height_);
        DrawPlayerList();
    } else {
        DrawTeamGrid();
    }
    SDL_RenderPresent(renderer_);
}

void RostersBrowserState::DrawTeamGrid() {
    if (font_ == nullptr) return;
    // The same Board() call gives processInput its row count, so the cursor moves over the rows
    // that are drawn here.
    const ui::TeamBoardLayout& layout = Board();
    const auto& leagues = model_.leagues();
    const int leagueCount = static_cast<int>(leagues.size());
    ui::TeamBoardView view;
    view.title = "ROSTERS";
    // Indexed without a check: the model must hold at least one league, and league() must lie
    // within the list.
    view.subtitle = LeagueBrowseLabel(leagues[static_cast<size_t>(model_.league())]);
    // Counted from 1, with 0 when there are fewer than two leagues. Index 2 of 5 gives number 3.
    view.leagueNumber = leagueCount >= 2 ? model_.league() + 1 : 0;
    view.leagueCount = leagueCount;
    view.clubCount = static_cast<int>(model_.clubs().size());
    if (layout.railShown) {
        for (int i = 0; i < leagueCount; ++i) {
            const std::string& code = leagues[static_cast<size_t>(i)];
            view.railChips.push_back({ui::LeagueRailLabel(code), IsWomenLeague(code), i == model_.league()});
        }
    }
    view.cards = model_.BoardCards();
    view.cursor = model_.cursor();
    view.hints = {ui::HintFor("LB/RB", "LEAGUE"), ui::HintFor("D-PAD", "MOVE"), ui::HintFor("A", "VIEW ROSTER"),
                  ui::kHintBack};
    std::string logoClub;
    // With no club highlighted the selected fields keep their defaults and logoClub stays empty,
    // which makes the logo callback below return null.
    if (const TeamInfo* lit = model_.Highlighted()) {
        view.selectedName = lit->Name;
        view.selectedAbbrev = lit->Abbr;
        view.selectedColor = ui::CardColor(lit->PrimaryColor, lit->SecondaryColor);
        logoClub = lit->TeamID;
    }
    norvik::AssetStore* store = store_;
    SDL_Renderer* renderer = renderer_;
    // The callback captures copies, so it depends neither on this screen nor on the local
    // logoClub.
    const ui::TeamBoardEnv env = TeamBoardEnvFor([store, renderer, logoClub]() -> SDL_Texture* {
        if (logoClub.empty()) return nullptr;
        return ClubLogoTexture(store, renderer, logoClub);
    });
    ui::DrawTeamBoard(env, layout, view);
}

// Two bars crossing in a plus. Before scaling, the upright covers columns 4 to 6 of an 11 wide
// crossbar, which leaves 4 on either side.
void RostersBrowserState::DrawStar(int x, int y, SDL_Color colour) {
    FillRectBlended(renderer_, SDL_Rect{x + S(4), y, S(3), S(12)}, colour);
    FillRectBlended(renderer_, SDL_Rect{x, y + S(4), S(11), S(3)}, colour);
}

void RostersBrowserState::DrawPlayerList() {
    if (font_ == nullptr) return;
    const int W = width_;
    const int H = height_;
    const TeamInfo& club = model_.selectedClub();
    const int tabs = model_.SelectedTabs();
    // The heads are told about the tab row by the same test that draws it below, so the two must
    // change together.
    const RosterListHeads heads = RosterListHeadsFor(H, FontHeight(titleFont_), FontHeight(font_), tabs >= 2);
    Text(titleFont_, club.Name, W / 2 - S(260), heads.title, ui::kWhite, false);
    Text(font_, LeagueBrowseLabel(club.League), W / 2, heads.league, ui::kBrowserLeague, true);
    if (tabs >= 2) {
        int total = 0;
        // A gap is added before each tab but the first. With widths 90, 110 and 50 and a gap of 42
        // the total is 334, so the row starts 167 left of the middle.
        for (int t = 0; t < tabs; ++t) total += TextWidth(font_, kTabNames[t]) + (t > 0 ? S(42) : 0);
        int x = W / 2 - total / 2;
        for (int t = 0; t < tabs; ++t) {
            Text(font_, kTabNames[t], x, heads.tabs, t == model_.tab() ? ui::kPanelGold : ui::kSlate140, false);
            x += TextWidth(font_, kTabNames[t]) + S(42);
        }
    }
    const int headerY = heads.columns;
    for (int c = 0; c < 11; ++c) {
        const RosterColumn& column = kRosterColumns[c];
        const bool sorted = c == model_.sortColumn();
        const std::string label = std::string(column.label) + (sorted ? (model_.ascending() ? " ^" : " v") : "");
        Text(font_, label, static_cast<int>(W * column.x), headerY, sorted ? ui::kPanelGold : ui::kColumnLabel, false);
    }
    const int firstY = headerY + S(34);
    // At least 1, because the height is divided by it below.
    const int rowHeight = std::max(1, S(28));
    const int left = static_cast<int>(W * 0.03f) - S(26);
    const int span = W - static_cast<int>(W * 0.03f) - S(20);
    FillRectBlended(renderer_, SDL_Rect{left, firstY - S(6), span, 1}, ui::kTableRule);

    const auto& entries = model_.entries();
    if (entries.empty()) {
        Text(font_, "NO PLAYERS ON FILE FOR THIS TAB", W / 2, firstY + S(40), ui::kColumnLabel, true);
        return;
    }
    // Whole rows between the first row and the space kept for the hints. If H is 720, firstY 200
    // and scaling changes nothing, (720 - 200 - 60) / 28 gives 16. At least one row is shown on a
    // very low window.
    const int visible = std::max(1, (H - firstY - S(60)) / rowHeight);
    // Must run before firstVisible() is read, since it is told how many rows fit and settles the
    // scroll for this frame.
    model_.KeepSelectedVisible(visible);
    const int first = model_.firstVisible();
    const int last = std::min(static_cast<int>(entries.size()), first + visible);
    const auto at = [W](int c) { return static_cast<int>(W * kRosterColumns[c].x); };
    for (int i = first; i < last; ++i) {
        const RosterEntry& e = entries[static_cast<size_t>(i)];
        const int y = firstY + (i - first) * rowHeight;
        // The cursor bar is filled before the row's texts, so it lies behind them.
        if (i == model_.selected())
            FillRectBlended(renderer_, SDL_Rect{left, y - S(3), span, rowHeight - S(3)}, ui::kCursorBar);
        const SDL_Color colour = TierColour(e.tier);
        if (e.tier >= 1) DrawStar(static_cast<int>(W * 0.158f) - S(22), y + S(4), colour);
        Text(font_, "#" + std::to_string(e.number), at(0), y, colour, false);
        // A second position is joined with a slash: C and LW show as C/LW, while a player without
        // one shows just C.
        Text(font_, e.altPosition.empty() ? e.position : e.position + "/" + e.altPosition, at(1), y, colour, false);
        Text(font_, e.fullName, at(2), y, colour, false);
        Text(font_, e.rightsAbbrev, at(3), y, ui::kPanelGold, false);
        Text(font_, e.typeCode, at(4), y, colour, false);
        Text(font_, std::to_string(e.age), at(5), y, colour, false);
        Text(font_, HeightText(e.heightInches), at(6), y, colour, false);
        Text(font_, std::to_string(e.weight), at(7), y, colour, false);
        // The count-and-character constructor makes a one-letter string; std::to_string would
        // print the character's number.
        Text(font_, std::string(1, e.hand), at(8), y, colour, false);
        Text(font_, std::to_string(e.overall), at(9), y, colour, false);
        Text(font_, e.injuryText, at(10), y, ui::kBrowserInjury, false);
    }
    DrawHintFooter(renderer_, font_, {ui::kHintSort, ui::kHintReverse, ui::kHintMove}, W / 2, H - S(58), S(26),
                   W - S(48), ui::kBrowserHint);
    DrawHintFooter(renderer_, font_, {ui::kHintCard, model_.TabHint(), ui::kHintBack}, W / 2, H - S(26), S(26),
                   W - S(48), ui::kBrowserHint);
}
