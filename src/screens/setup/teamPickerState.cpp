// The team picker screen: construction, input through the picker model, the
// screens and creations it starts, and drawing the board or the divisions
// question.
#include "screens/setup/teamPickerState.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/assetStore.h"
#include "engine/clubLogos.h"
#include "engine/gameSettings.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "engine/randomSeam.h"
#include "franchise/franchise.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "league/leagueTable.h"
#include "league/teamRepository.h"
#include "match/rinkChoice.h"
#include "ui/confirmDialog.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/teamBoard.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

// Draws the club board or the divisions question and carries out what the picker model decides.
// Each frame, processInput fetches the board layout, because the model needs its row count for
// sideways moves, and Carry turns the outcome into a route change, a match start or a creation. A
// creation writes the new game through the franchise functions, logs what failed and opens the
// screen that plays it. Board caches the layout and the card rows together, and input and drawing
// share that cache.
constexpr const char* kBackgroundPath = "./assets/gfx/default-bkg.jpg";
constexpr const char* kBackgroundId = "picker_bg";

// The archive run of a new game; no value when the archive does not open.
RunOpener ArchiveRunOpener() {
    // The archive is opened inside the returned function, so nothing is touched until a creation
    // asks for a run, and each call uses a Database of its own.
    return [](const std::string& mode, const std::string& league, const std::string& club,
              int32_t year) -> std::optional<int32_t> {
        Database archive;
        if (!OpenHistoryArchive(archive)) return std::nullopt;
        return HistoryRepository::CreateRun(archive, mode, league, club, year);
    };
}

// The session of a franchise or online league just made: a save that failed
// leaves it dirty, so the screen that plays it writes it again.
SessionHandle NewSession(Franchise franchise, const CreationReport& report) {
    SessionHandle session = OpenSession(std::move(franchise), SessionRun(GameSettings()));
    session->dirty = report.saveFailed;
    return session;
}

}  // namespace

TeamPickerState::TeamPickerState(const ScreenContext& context, PickerFlow flow, int slot,
                                 const std::string& leagueCode)
    : QelState(context),
      input_(std::make_unique<InputReader>()),
      model_(flow, slot, leagueCode, LoadTeams()) {
    if (store_ != nullptr) {
        // The store is cleared before the background is added, otherwise the new image would go
        // with the old ones.
        store_->ClearAssets();
        if (renderer_ != nullptr) {
            const std::string path = ReadableAssetPath(kBackgroundPath);
            store_->AddTexture(renderer_, kBackgroundId, path);
            if (store_->GetTexture(kBackgroundId) == nullptr) {
                logger_.Err("TeamPickerState: no background image - " + path);
            }
        }
    }
    font28_ = ScaledFont(28, height_, store_);
    font52_ = ScaledFont(52, height_, store_);
    // A missing font is logged and not fatal: DrawList draws nothing without font28_ and leaves
    // out the divisions heading without font52_.
    if (font28_ == nullptr || font52_ == nullptr)
        logger_.Err(std::string("TeamPickerState") + ": failed to load font - " + SDL_GetError());
}

TeamPickerState::~TeamPickerState() { exited_ = true; }

bool TeamPickerState::onEnter() {
    input_->poll();  // a button still held from the screen before does not act here
    return true;
}

bool TeamPickerState::onExit() {
    exited_ = true;
    return true;
}

void TeamPickerState::processInput() {
    const InputState in = input_->poll();
    // The row count is read before Handle, so left and right move over the columns of the step and
    // tab the player was looking at, not those this press may lead to.
    const int rowsPerColumn = Board().rows;
    Carry(model_.Handle(FrameButtonsOf(in), rowsPerColumn));
}

// Each outcome is handled once and returns, so one frame leads to one action at most.
void TeamPickerState::Carry(PickerOutcome outcome) {
    switch (outcome.kind) {
        case PickerOutcome::Kind::Nothing:
            return;
        case PickerOutcome::Kind::Quit:
            running_ = false;
            return;
        case PickerOutcome::Kind::MainMenu:
            // Back lands on the menu row the picker was opened from.
            if (outcome.menuRow >= 0) ChangeTo(ScreenRoute::MainMenuAt, MenuRow{outcome.menuRow});
            else ChangeTo(ScreenRoute::MainMenu);
            return;
        case PickerOutcome::Kind::StartMatch:
            StartMatch(outcome.config);
            return;
        case PickerOutcome::Kind::Create:
            RunCreation(std::move(outcome.choice));
            return;
    }
}

// A LAN host goes straight to the match, since its configuration already has jerseys and controls.
// Practice still needs a drill, and an exhibition goes through the game setup screen first.
void TeamPickerState::StartMatch(const ExhibitionConfig& config) {
    switch (model_.flow()) {
        case PickerFlow::LanHost:
            ChangeTo(ScreenRoute::Match, MatchStart{config, LanRinkFor(config.homeId)});
            return;
        case PickerFlow::Practice:
            ChangeTo(ScreenRoute::PracticeDrillPicker, config);
            return;
        default:
            ChangeTo(ScreenRoute::GameSetup, config);
            return;
    }
}

// Each failure gets its own line, so one creation may log several. Nothing is stopped here: the
// caller goes on to open the new game. The text in saveWhat names the kind of save.
void TeamPickerState::LogReport(const CreationReport& report, const char* saveWhat) {
    if (report.runFailed) logger_.Err("TeamPickerState: could not open a history run");
    if (report.hostSeatRefused) logger_.Err("TeamPickerState: host seat refused: host already seated");
    if (report.saveFailed) logger_.Err(std::string("TeamPickerState: could not write the ") + saveWhat);
    if (report.logNotCleared)
        logger_.Err("TeamPickerState: could not clear the league log for the online slot -- an existing log would be "
                    "read as this league's history");
}

void TeamPickerState::RunCreation(NewGameChoice choice) {
    // The model leaves the seed and the year unset; they are filled in here, before any creation
    // function reads the choice.
    choice.seed = norvik::ClockSeed();
    choice.startYear = norvik::WallClockYear();
    const RunOpener openRun = ArchiveRunOpener();
    bool opened = false;
    switch (model_.flow()) {
        case PickerFlow::NewSeason: {
            Season season;
            // The creation fills season before the next line moves it into the route, so these two
            // statements must keep their order.
            LogReport(CreateNewSeason(choice, openRun, season), "season save");
            opened = ChangeTo(ScreenRoute::SingleSeasonHub, std::move(season));
            break;
        }
        case PickerFlow::NewFranchise: {
            Franchise franchise;
            // The report is kept because NewSession reads saveFailed from it to mark the session
            // dirty. The slot the picker was opened for is used by this flow alone.
            const CreationReport report = CreateNewFranchise(choice, model_.slot(), openRun, franchise);
            LogReport(report, "franchise save");
            opened = ChangeTo(ScreenRoute::SeasonHub, NewSession(std::move(franchise), report));
            break;
        }
        case PickerFlow::OnlineLeagueHost: {
            Franchise franchise;
            // No slot is passed for an online league, unlike a franchise.
            const CreationReport report = CreateOnlineLeague(choice, openRun, franchise);
            LogReport(report, "league save");
            opened = ChangeTo(ScreenRoute::OnlineLeagueLobby, NewSession(std::move(franchise), report));
            break;
        }
        // Match flows create nothing, so there is no screen to open and the picker stays as it is.
        default:
            return;
    }
    // A screen that cannot be built leaves the saved game waiting in the menu.
    if (!opened) ChangeTo(ScreenRoute::MainMenu);
}

// Rows keep the order of shown(), so the model's cursor indexes both lists. While the visitors are
// being chosen, the home club is marked and dimmed, matching the model's refusal to take it twice;
// on a tab without that club no row is marked.
std::vector<ui::TeamBoardRow> TeamPickerState::BuildRows() const {
    std::vector<ui::TeamBoardRow> rows;
    const bool markHome = model_.step() == 1;
    for (const TeamInfo& club : model_.shown()) {
        ui::TeamBoardRow row;
        row.text = club.Name;
        if (markHome && club.TeamID == model_.chosen().TeamID) {
            row.text += " (H)";
            row.dimmed = true;
        }
        row.color = ui::CardColor(club.PrimaryColor, club.SecondaryColor);
        rows.push_back(std::move(row));
    }
    return rows;
}

const ui::TeamBoardLayout& TeamPickerState::Board() {
    // Step and tab share one number: steps run from 0 to 2, so 8 per tab leaves no overlap, and
    // step 1 on tab 2 gives 17. The home club needs no place in the key, because it changes by way
    // of step 0, and processInput calls Board there before the next choice. Anything else the rows
    // or layout come to depend on must be added to it.
    const int key = model_.step() + 8 * model_.tab();
    if (key == layoutKey_) return layout_;
    // Rows come first, since the grid below is fitted to their texts.
    rows_ = BuildRows();
    const int height = height_;
    norvik::AssetStore* store = store_;
    // Height and store are copied into the function, and it asks for a font at each point size
    // tried, so the fit rests on real text widths.
    const ui::PointMeasure measure = [height, store](const std::string& text, int pt) {
        return TextWidth(ScaledFont(pt, height, store), text);
    };
    // The widest label of all tabs is measured, not just the current one, so the frame is given
    // the same label width whichever league is shown.
    int widestLabel = 0;
    for (const std::string& tab : model_.tabs())
        widestLabel = std::max(widestLabel, measure(LeagueBrowseLabel(tab), 30));
    // The rail of leagues is asked for from three tabs up.
    const ui::TeamBoardLayout frame =
        ui::TeamBoardFrameFor(width_, height_, {true, true}, model_.tabs().size() >= 3, widestLabel);
    layout_ = ui::FitTeamBoardGrid(frame, width_, height_, rows_, measure);
    layoutKey_ = key;
    return layout_;
}

void TeamPickerState::DrawBackground() {
    if (renderer_ == nullptr) return;
    if (store_ != nullptr) {
        if (SDL_Texture* bg = store_->GetTexture(kBackgroundId)) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    // The veil is drawn with or without an image; without one it darkens the plain backdrop that
    // render cleared to.
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(160));
}

void TeamPickerState::DrawList() {
    if (font28_ == nullptr) return;
    const int w = width_;
    const int h = height_;
    // The divisions question replaces the board entirely and returns before any board data is
    // gathered.
    if (model_.step() == 2) {
        if (font52_ != nullptr) ::DrawTextA(renderer_, font52_, "DIVISIONS", w / 2 - S(200), h / 12, ui::kWhite);
        std::string league = model_.currentLeague();
        std::replace(league.begin(), league.end(), '_', ' ');
        DrawTextCentered(renderer_, font28_, "HOW MANY DIVISIONS IN " + league + "?", w / 2, h / 5, ui::kGold);
        const auto& choices = model_.choices();
        // The line pitch is kept at 1 pixel or more, so lines never share a position even when
        // scaling rounds down to nothing.
        const int pitch = std::max(1, S(34));
        for (size_t i = 0; i < choices.size(); ++i) {
            const bool lit = static_cast<int>(i) == model_.choiceIndex();
            const int n = choices[i];
            const std::string line =
                std::string(lit ? "> " : "  ") + std::to_string(n) + " DIVISION" + (n == 1 ? "" : "S");
            ::DrawTextA(renderer_, font28_, line, w / 2 - S(160), h / 5 + S(60) + static_cast<int>(i) * pitch,
                        lit ? ui::kGold : ui::kGrey200);
        }
        ui::DrawLegendRow(renderer_, font28_, {ui::HintFor("D-PAD", "MOVE"), ui::HintFor("A", "SELECT"), ui::kHintBack},
                          w / 2, h - S(44), ui::kGrey130);
        return;
    }
    // Board must run before rows_ is read below: it rebuilds the rows if this frame's input
    // changed the step or tab.
    const ui::TeamBoardLayout& layout = Board();
    const auto& tabs = model_.tabs();
    const auto& shown = model_.shown();
    const int tabCount = static_cast<int>(tabs.size());
    ui::TeamBoardView view;
    if (IsCreationFlow(model_.flow())) view.title = "SELECT YOUR TEAM";
    else view.title = model_.step() == 0 ? "SELECT HOME TEAM" : "SELECT VISITING TEAM";
    view.subtitle = LeagueBrowseLabel(model_.currentLeague());
    // The league number counts from 1, so tab 2 shows as 3; a lone tab passes 0 instead.
    view.leagueNumber = tabCount >= 2 ? model_.tab() + 1 : 0;
    view.leagueCount = tabCount;
    view.clubCount = static_cast<int>(shown.size());
    if (model_.step() == 1) view.status = "HOME: " + model_.chosen().Name;
    if (layout.railShown) {
        for (int i = 0; i < tabCount; ++i) {
            const std::string& code = tabs[static_cast<size_t>(i)];
            view.railChips.push_back({ui::LeagueRailLabel(code), IsWomenLeague(code), i == model_.tab()});
        }
    }
    view.cards = rows_;
    view.cursor = model_.cursor();
    // With a single tab LB and RB lead nowhere, so their hint is left out.
    if (tabCount >= 2) view.hints.push_back(ui::HintFor("LB/RB", "LEAGUE"));
    view.hints.push_back(ui::HintFor("D-PAD", "MOVE"));
    view.hints.push_back(ui::HintFor("A", "SELECT"));
    view.hints.push_back(ui::kHintBack);
    std::string logoClub;
    // An empty tab has no highlighted club: the name, colour and logo then keep their defaults.
    if (!shown.empty()) {
        const TeamInfo& lit = shown[static_cast<size_t>(std::clamp(model_.cursor(), 0, view.clubCount - 1))];
        view.selectedName = lit.Name;
        view.selectedAbbrev = lit.Abbr;
        view.selectedColor = ui::CardColor(lit.PrimaryColor, lit.SecondaryColor);
        logoClub = lit.TeamID;
    }
    norvik::AssetStore* store = store_;
    SDL_Renderer* renderer = renderer_;
    // The logo is looked up when the board calls this function, not now. It holds its own copy of
    // the club id and the pointers, and gives null when there is no club or no store.
    const ui::TeamBoardEnv env = TeamBoardEnvFor([store, renderer, logoClub]() -> SDL_Texture* {
        if (logoClub.empty() || store == nullptr) return nullptr;
        return ClubLogoTexture(store, renderer, logoClub);
    });
    ui::DrawTeamBoard(env, layout, view);
}

void TeamPickerState::render() {
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    DrawList();
    // The question is drawn last so that it lies over the board, and before the frame is
    // presented.
    if (model_.dialogOpen())
        ui::DrawConfirmDialog(renderer_, width_, height_, font52_, font28_, model_.dialogText());
    SDL_RenderPresent(renderer_);
}
