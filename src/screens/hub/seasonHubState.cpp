// The season hub screen: construction, its moments and what its model asks
// to open.
#include "screens/hub/seasonHubState.h"

#include <algorithm>
#include <utility>

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "franchise/season/seasonCalendar.h"
#include "screens/pickerBackdrop.h"
#include "ui/historyArguments.h"
#include "ui/menuRows.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

namespace {

constexpr int kSmallPoints = 22;
constexpr int kLargePoints = 52;

HubSeams ScreenSeams(bool debug) {
    HubSeams seams;
    seams.deviceCount = [] { return static_cast<int32_t>(SdlInputDevices::Instance().size()) + 1; };
    seams.debug = debug;
    return seams;
}

}  // namespace

SeasonHubState::SeasonHubState(const ScreenContext& context, Season season)
    : QelState(context), input_(std::make_unique<InputReader>()), model_(std::move(season), ScreenSeams(debug_)) {
    Start();
}

SeasonHubState::SeasonHubState(const ScreenContext& context, SessionHandle session)
    : QelState(context),
      session_(std::move(session)),
      input_(std::make_unique<InputReader>()),
      model_(*session_, ScreenSeams(debug_)) {
    Start();
}

void SeasonHubState::Start() {
    LoadPickerBackdrop(store_, renderer_, logger_, "SeasonHubState");
    if (ScaledFont(kSmallPoints, height_, store_) == nullptr || ScaledFont(kLargePoints, height_, store_) == nullptr)
        logger_.Err(std::string("SeasonHubState: failed to load font - ") + SDL_GetError());
    model_.SetProgressReport([this](int stage, int done, int total) { DrawOffSeasonProgress(stage, done, total); },
                             [this] { progressShownValue_ = -1; });
}

SeasonHubState::~SeasonHubState() { model_.FlushOnLeaving(); }

void SeasonHubState::AddBackground() {
    if (store_ == nullptr || renderer_ == nullptr) return;
    store_->AddTexture(renderer_, kPickerBackgroundId, ReadableAssetPath("./assets/gfx/default-bkg.jpg"));
}

bool SeasonHubState::onEnter() {
    model_.OnEnter();
    input_->poll();  // a button still held from the screen before does not act here
    return true;
}

bool SeasonHubState::onExit() {
    model_.FlushOnLeaving();
    return true;
}

void SeasonHubState::processInput() {
    const InputState in = input_->poll();
    Carry(model_.Handle(FrameButtonsOf(in)));
}

void SeasonHubState::update() {
    model_.Update();
    CarryUnbidden(model_.TakeOutcome());
}

void SeasonHubState::resume() {
    QelState::resume();
    model_.Resume();
    // Every screen built above emptied the asset caches.
    AddBackground();
    emblemTried_ = false;
    input_->poll();  // the button that closed the screen above does not act here
    CarryUnbidden(model_.TakeOutcome());
}

// A screen the hub opens by itself (the waiver wire after a day or a load,
// the next decision of the year end) may come up while the person is still
// pressing keys meant for the hub: it takes none until it has been seen.
void SeasonHubState::CarryUnbidden(HubOutcome outcome) {
    const size_t depth = machine_.depth();
    Carry(std::move(outcome));
    if (machine_.depth() <= depth) return;
    if (auto* opened = dynamic_cast<QelState*>(machine_.top())) opened->TakeNoKeysUntilShown();
}

void SeasonHubState::Carry(HubOutcome outcome) {
    if (outcome.pollInput) input_->poll();
    if (outcome.quit) {
        running_ = false;
        return;
    }
    switch (outcome.open) {
        case HubOutcome::Open::Nothing:
            return;
        case HubOutcome::Open::Match:
            PushTo(ScreenRoute::Match, MatchStart{std::move(outcome.match), outcome.rink});
            return;
        case HubOutcome::Open::Settings:
            PushTo(ScreenRoute::SettingsPage);
            return;
        case HubOutcome::Open::MainMenu:
            ChangeTo(ScreenRoute::MainMenuAt,
                     MenuRow{static_cast<int>(model_.franchise() != nullptr ? ui::MenuAction::ContinueFranchise
                                                                            : ui::MenuAction::ContinueSeason)});
            return;
        case HubOutcome::Open::Ceremony:
            PushTo(ScreenRoute::Ceremony, std::move(outcome.ceremony));
            return;
        case HubOutcome::Open::Resign:
            PushTo(ScreenRoute::Resign, outcome.resign);
            return;
        case HubOutcome::Open::Qualify:
            PushTo(ScreenRoute::Qualify, outcome.qualify);
            return;
        case HubOutcome::Open::OfferSheets:
            PushTo(ScreenRoute::OfferSheets, outcome.offerSheets);
            return;
        case HubOutcome::Open::FaTargets:
            PushTo(ScreenRoute::FaTargets, outcome.targets);
            return;
        case HubOutcome::Open::ProspectSigning:
            PushTo(ScreenRoute::ProspectSigning, std::move(outcome.prospects));
            return;
        case HubOutcome::Open::Recruit:
            PushTo(ScreenRoute::Recruit, outcome.recruit);
            return;
        case HubOutcome::Open::Mailbox:
        case HubOutcome::Open::Records:
        case HubOutcome::Open::DraftClass:
        case HubOutcome::Open::RunTheDraft:
        case HubOutcome::Open::PlayerDevelopment:
            PushFranchisePage(outcome.open);
            return;
        case HubOutcome::Open::SubMenu:
            PushSubMenu(outcome.menu);
            return;
        case HubOutcome::Open::PregameSetup: {
            Season& season = model_.season();
            PushTo(ScreenRoute::SeasonControls,
                   PregameSetup{model_.PlayerClubName(), season.slots, &season.slots, model_.pregameChoices(),
                                &model_.pregameChoices()});
            return;
        }
        case HubOutcome::Open::Waivers:
        case HubOutcome::Open::DeadlineDay:
            PushDecision(outcome.open);
            return;
        case HubOutcome::Open::CupView:
            // The run is the hub's, which stays below the view and keeps it.
            PushTo(ScreenRoute::CupView, CupBoardView{&model_.Cup()});
            return;
        case HubOutcome::Open::CupLeaders: {
            SeasonReport report;
            report.season = model_.season();
            report.stats = model_.cupStats();
            report.cup = true;
            report.franchise = model_.franchise();
            PushTo(ScreenRoute::SeasonLeaders, std::move(report));
            return;
        }
    }
}

// TEAM MANAGEMENT gets the hub's own season, so that the lines and strategy
// changed there are in the hub's next save; the other two show copies.
void SeasonHubState::PushSubMenu(SeasonMenu menu) {
    const bool team = menu == SeasonMenu::TeamManagement;
    SeasonMenuOpen open{model_.season(),
                        menu,
                        model_.seasonStats(),
                        model_.playoffStats(),
                        model_.franchiseToChange(),
                        team ? &model_.season() : nullptr,
                        team ? SeasonStatTable{} : model_.cupStats()};
    PushTo(ScreenRoute::SeasonSubMenu, std::move(open));
}

// The prompts come only with a franchise. The wire writes the user's claims
// into the run, which hands them to the next day advance.
void SeasonHubState::PushDecision(HubOutcome::Open screen) {
    FranchiseSession* session = model_.session();
    if (session == nullptr) return;
    Franchise& franchise = session->franchise;
    if (screen == HubOutcome::Open::Waivers) {
        PushTo(ScreenRoute::Waivers, WaiverClaims{&franchise, &model_.waiverIntents(), nullptr});
        return;
    }
    const Season& season = model_.season();
    PushTo(ScreenRoute::DeadlineDay, DeadlineDayShow{&franchise, model_.TakeDeadlineDeals(), franchise.startYear,
                                                     SeasonCalendarFor(season),
                                                     std::max(season.LastCompletedDay(), 0)});
}

// These entries are offered only with a franchise; the mailbox reads the
// hub's own letters and clears its unread count when it is left.
void SeasonHubState::PushFranchisePage(HubOutcome::Open page) {
    const Franchise* franchise = model_.franchise();
    if (franchise == nullptr) return;
    if (page == HubOutcome::Open::Records) {
        PushTo(ScreenRoute::Records, ArchiveRecords{true, franchise->runId});
        return;
    }
    if (page == HubOutcome::Open::DraftClass) {
        PushTo(ScreenRoute::DraftClass, DraftDesk{franchise, true, nullptr, nullptr});
        return;
    }
    if (page == HubOutcome::Open::RunTheDraft) {
        // The season's table orders the draft; the draft is written before the screen leaves.
        Franchise* change = model_.franchiseToChange();
        PushTo(ScreenRoute::DraftClass, DraftDesk{franchise, true, change, &model_.season().standings});
        return;
    }
    if (page == HubOutcome::Open::PlayerDevelopment) {
        PushTo(ScreenRoute::PlayerDevelopment,
               DevelopmentReport{model_.franchiseToChange(), model_.decisionDoneSlot(), &model_.offSeasonReport()});
        return;
    }
    const Season& season = model_.season();
    PushTo(ScreenRoute::Mailbox, MailDelivery{franchise, SeasonCalendarFor(season), season.LastCompletedDay(),
                                              &model_.mail(), model_.unreadMailSlot()});
}
