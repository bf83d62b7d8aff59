// The season sub-menu screen: construction, its moments, what its entries
// open and the drawing.
#include "screens/hub/seasonSubMenuState.h"

#include <algorithm>
#include <utility>

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "screens/pickerBackdrop.h"
#include "screens/hub/seasonEmblem.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"
#include "ui/legendText.h"

namespace {

// Runs the sub-menu screen as a thin shell around model_. processInput polls the buttons, lets the
// model handle them and acts on the outcome, with Carry turning a requested screen into a route
// and its argument for PushTo. render reads the title, rows and cursor back from the model and
// changes nothing in it. The background sits in an asset store that other screens also empty, so
// both the constructor and resume load it.
constexpr int kSmallPoints = 28;
constexpr int kLargePoints = 52;
constexpr Uint8 kVeilAlpha = 228;
constexpr const char* kFooter = "A SELECT    B BACK";

using Screen = SubMenuOpen::Screen;

// The season and its table are moved out, so the report passed in is spent afterwards. The values
// are matched by position and must keep this order.
SeasonReport ReportOf(SubMenuReport&& r) {
    return SeasonReport{std::move(r.season), std::move(r.stats), r.playoffs, r.cup, r.franchise, r.calendar};
}

// The route of each screen an entry opens, and its argument as the route takes it.
std::pair<ScreenRoute, ScreenArgument> RouteOf(SubMenuOpen&& open) {
    // Both helpers move the argument out of open, so just one of them may run per call. std::get
    // throws std::bad_variant_access if the variant holds another type, so the type named for a
    // screen must be the one stored with it.
    auto report = [&open] { return ReportOf(std::get<SubMenuReport>(std::move(open.argument))); };
    // The parameter only names the type: take(Season{}) ignores the empty Season and returns the
    // one held in the variant.
    auto take = [&open](auto kind) { return std::get<decltype(kind)>(std::move(open.argument)); };
    switch (open.screen) {
        case Screen::DayResults: return {ScreenRoute::DayResults, take(ScheduleDay{})};
        case Screen::LineCombinations: return {ScreenRoute::LineCombinations, take(LineEditorTarget{})};
        case Screen::Rosters: return {ScreenRoute::RostersBrowser, take(RostersBrowse{})};
        case Screen::TeamRatings: return {ScreenRoute::TeamRatings, take(TeamRatingsSource{})};
        case Screen::RosterMove: return {ScreenRoute::RosterMove, take(RosterMoveTarget{})};
        case Screen::TeamLeadership: return {ScreenRoute::TeamLeadership, take(LeadershipTarget{})};
        case Screen::Trades: return {ScreenRoute::Trades, take(TradeDesk{})};
        case Screen::Alumni: return {ScreenRoute::Alumni, take(FranchisePages{})};
        case Screen::Standings: return {ScreenRoute::Standings, report()};
        case Screen::Schedule: return {ScreenRoute::Schedule, take(Season{})};
        case Screen::SeasonLeaders: return {ScreenRoute::SeasonLeaders, report()};
        case Screen::PlayoffBracket: return {ScreenRoute::PlayoffBracket, take(Season{})};
        case Screen::Awards: return {ScreenRoute::Awards, take(AwardsView{})};
        case Screen::RetiredPlayers: return {ScreenRoute::RetiredPlayers, take(FranchisePages{})};
        case Screen::DraftHistory: return {ScreenRoute::DraftHistory, take(FranchisePages{})};
        case Screen::Transactions: return {ScreenRoute::Transactions, report()};
        case Screen::Injuries: return {ScreenRoute::Injuries, report()};
        case Screen::FreeAgents: return {ScreenRoute::FreeAgents, take(FreeAgentMarket{})};
        case Screen::Loans: return {ScreenRoute::Loans, take(LoanDesk{})};
        case Screen::Nothing: break;
    }
    // Carry turns Nothing away before calling RouteOf, so this pair only gives the function a
    // value to return on that path.
    return {ScreenRoute::MainMenu, std::monostate{}};
}

}  // namespace

SeasonSubMenuState::SeasonSubMenuState(const ScreenContext& context, SeasonMenuOpen open)
    : QelState(context), input_(std::make_unique<InputReader>()), model_(std::move(open)) {
    // Clearing comes before LoadTexture; the other way round, the background just loaded would go
    // with the rest.
    if (store_ != nullptr) store_->ClearAssets();
    LoadTexture();
    // Asking for both sizes now logs a font failure at construction. The screen is still built,
    // and render checks the small font again.
    if (ScaledFont(kSmallPoints, height_, store_) == nullptr || ScaledFont(kLargePoints, height_, store_) == nullptr)
        logger_.Err(std::string("SeasonSubMenuState: failed to load font - ") + SDL_GetError());
}

SeasonSubMenuState::~SeasonSubMenuState() { exited_ = true; }

void SeasonSubMenuState::LoadTexture() {
    if (store_ == nullptr || renderer_ == nullptr) return;
    store_->AddTexture(renderer_, kPickerBackgroundId, ReadableAssetPath("./assets/gfx/default-bkg.jpg"));
}

bool SeasonSubMenuState::onEnter() {
    entered_ = true;
    input_->poll();  // a button still held from the hub does not act here
    return true;
}

bool SeasonSubMenuState::onExit() {
    exited_ = true;
    return true;
}

void SeasonSubMenuState::resume() {
    QelState::resume();
    // The screen above emptied the asset caches.
    LoadTexture();
    // The emblem went with the emptied caches, so the flag is cleared to let DrawEmblem start
    // over.
    emblemTried_ = false;
    // As in onEnter, this poll uses up a button still held from the screen above.
    input_->poll();
}

void SeasonSubMenuState::processInput() {
    const InputState in = input_->poll();
    SubMenuOutcome out = model_.Handle(FrameButtonsOf(in));
    // Quitting returns first, so an entry chosen in the same frame opens nothing and no state is
    // popped.
    if (out.quit) {
        running_ = false;
        return;
    }
    Carry(std::move(out.open));
    // The entry first, then back: the screen on top is popped.
    if (out.leave) machine_.popState();
}

// False means either that there was nothing to open or that PushTo failed; processInput does not
// tell them apart.
bool SeasonSubMenuState::Carry(SubMenuOpen open) {
    if (open.screen == Screen::Nothing) return false;
    auto [route, argument] = RouteOf(std::move(open));
    return PushTo(route, std::move(argument));
}

void SeasonSubMenuState::DrawEmblem() { DrawSeasonEmblem(renderer_, store_, width_, height_, height_ / 2, emblemTried_); }

void SeasonSubMenuState::render() {
    // Painted from back to front: each layer covers the one before, so the text has to come last.
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawPickerBackdrop(renderer_, store_, width_, height_, kVeilAlpha);
    DrawEmblem();
    TTF_Font* small = ScaledFont(kSmallPoints, height_, store_);
    // The rows cannot be drawn without the small font, but the frame is still presented so that
    // the background shows.
    if (small == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    TTF_Font* large = ScaledFont(kLargePoints, height_, store_);
    const int cx = width_ / 2;
    DrawTextCentered(renderer_, large, model_.Title(), cx, height_ / 14, ui::kWhite);
    DrawTextCentered(renderer_, small, model_.SeasonLine(), cx, height_ / 14 + S(62), ui::kPanelGold);
    const std::vector<Item>& items = model_.items();
    // The marker's width is taken off separately so that the label stays centred when highlighted.
    // With cx 640, a label 200 wide and a marker 20 wide, the ">" starts at 640 - 100 - 20 = 520.
    const int marker = TextWidth(small, "> ");
    for (size_t i = 0; i < items.size(); ++i) {
        const int y = height_ / 3 + static_cast<int>(i) * S(46);
        const std::string label = model_.ItemLabel(items[i]);
        // A cursor outside the list matches no row, and then nothing is highlighted.
        if (static_cast<int>(i) == model_.cursor()) {
            DrawTextCentered(renderer_, small, label, cx, y, ui::kPanelGold);
            ::DrawTextA(renderer_, small, ">", cx - TextWidth(small, label) / 2 - marker, y, ui::kPanelGold);
        } else {
            DrawTextCentered(renderer_, small, label, cx, y, ui::kGrey225);
        }
    }
    DrawTextCentered(renderer_, small, ui::NameButtons(kFooter, {"A", "B"}), cx, height_ - S(40), ui::kSlate160);
    SDL_RenderPresent(renderer_);
}
