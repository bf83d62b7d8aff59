// The main menu: construction, input on the menu list and its submenus, the
// quit question, what each row opens, and drawing the list.
#include "ui/menuState.h"

#include "engine/assetStore.h"
#include "engine/audio.h"
#include "engine/gameSettings.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "franchise/save/legacyFranchise.h"
#include "franchise/save/saveSlots.h"
#include "franchise/save/seasonFile.h"
#include "history/historyRepository.h"
#include "match/replay/replayBrowser.h"
#include "match/replay/replayFile.h"
#include "match/replay/replayFiles.h"
#include "ui/confirmDialog.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

#include <algorithm>
#include <filesystem>

namespace {

// Drives the main menu as a list of rows with a stack of parent lists beneath it. Each poll goes
// to the topmost open page or question first and reaches the list only when none is open; Confirm
// then lets Activate open a submenu, raise a page, ask a question or change screen. SetSubMenu
// saves the current rows and selection, and Back restores them, so the two stacks must grow and
// shrink together. The saved-game flags are read at construction and shape the rows from then on.
constexpr const char* kMenuBackgroundPath = "./assets/gfx/default-bkg.jpg";

}  // namespace

MenuState::MenuState(const ScreenContext& context, bool settingsOnly, bool openReplayBrowser)
    : QelState(context), input_(std::make_unique<InputReader>()) {
    settingsOpen_ = settingsOnly;
    settingsOnly_ = settingsOnly;
    settingsRow_ = 0;
    displayModeAtStart_ = GameSettings().displayMode;

    // The store is emptied before the background and the fonts are requested from it below; done
    // later, this would throw away what the menu had just loaded.
    if (store_ != nullptr) store_->ClearAssets();

    savedSeason_ = HasSavedSeason(kSeasonSavePath);
    // Migration runs before the slots are checked, so a franchise it has moved into a slot already
    // counts as saved in this menu.
    if (!MigrateLegacyFranchise()) {
        logger_.Err("MenuState: legacy franchise could not be migrated to slot 1");
        flash_ = "SAVED FRANCHISE COULD NOT BE READ";
    }
    savedFranchise_ = AnyUserSlotSaved();

    // Needs the saved-game flags set above. OpenAt further down in turn needs these rows in place,
    // since it looks for its target in rows_.
    SetRows(ui::MainMenuRows(savedSeason_, savedFranchise_, offerModes_));
    LoadBackground();

    font28_ = ScaledFont(28, height_, store_);
    font52_ = ScaledFont(52, height_, store_);
    font18_ = ScaledFont(18, height_, store_);
    // A missing font is logged only; construction goes on with the null pointer.
    if (font28_ == nullptr || font52_ == nullptr || font18_ == nullptr) {
        logger_.Err(std::string("MenuState") + ": failed to load font - " + SDL_GetError());
    }
    if (openReplayBrowser) {
        // The browser stands over the main rows on REPLAYS, so leaving it
        // comes back to the row that opened it.
        OpenAt(static_cast<int>(ui::MenuAction::Replays));
        OpenReplayBrowser();
    }
}

// Defined here and not in the header, because unique_ptr needs the full InputReader type to
// destroy it and the header only declares the name.
MenuState::~MenuState() = default;

// Replaces the rows in place without touching the submenu stacks. The old selection is kept if it
// still fits, else moved to the nearest valid row; an empty list gives 0.
void MenuState::SetRows(const std::vector<ui::MainMenuRow>& rows) {
    rows_.clear();
    for (const auto& r : rows) rows_.push_back({r.action, r.label, std::string()});
    const int count = static_cast<int>(rows_.size());
    selected_ = count == 0 ? 0 : std::clamp(selected_, 0, count - 1);
}

void MenuState::LoadBackground() {
    if (store_ == nullptr || renderer_ == nullptr) return;
    store_->AddTexture(renderer_, "menu_bg", ReadableAssetPath(kMenuBackgroundPath));
}

bool MenuState::onEnter() {
    // The result is dropped, so whatever this poll reports is not acted on by the menu.
    input_->poll();
    AudioSystem().playMusic(Track::MainMenu);
    return true;
}

bool MenuState::onExit() {
    exited_ = true;
    return true;
}

// Clears the replay table and the message as well, so a caller that wants either for the new list
// must set it after this call. The new rows start with empty payloads.
void MenuState::SetSubMenu(const std::vector<ui::MainMenuRow>& rows) {
    subMenuRows_.push_back(rows_);
    subMenuSelected_.push_back(selected_);
    rows_.clear();
    for (const auto& r : rows) rows_.push_back({r.action, r.label, std::string()});
    selected_ = 0;
    replayTable_.clear();
    replayFirst_ = 0;
    flash_.clear();
}

void MenuState::OpenAt(int action) {
    const std::vector<int> path = ui::MenuPathTo(action, savedSeason_, savedFranchise_, offerModes_);
    // Each step selects a row and, except for the last, opens its submenu, so the next step
    // searches the new rows_. For CupWomen the path 0, 13, 15 opens two submenus and ends on row
    // 1, and Back retraces the same route.
    for (size_t i = 0; i < path.size(); ++i) {
        const auto row =
            std::find_if(rows_.begin(), rows_.end(), [&](const MenuItem& r) { return r.action == path[i]; });
        if (row == rows_.end()) return;
        selected_ = static_cast<int>(row - rows_.begin());
        if (i + 1 < path.size()) SetSubMenu(ui::SubMenuRowsOf(path[i], savedSeason_, savedFranchise_, offerModes_));
    }
}

void MenuState::processInput() {
    const InputState in = input_->poll();
    // Closing the window ends the program from every page, not only from the
    // menu list: a page that swallowed it would leave the window unclosable.
    if (in.quit) {
        running_ = false;
        return;
    }
    // Controls are tested before settings because settingsOpen_ is still true beneath them.
    // render() picks its page in the same order, so input goes to the page that is drawn.
    if (controlsOpen_) {
        ProcessControlsInput(in);
        return;
    }
    if (settingsOpen_) {
        ProcessSettingsInput(in);
        return;
    }
    if (creditsOpen_) {
        ProcessCreditsInput(in);
        return;
    }
    // While the question is open, every other press is swallowed here and the list behind it does
    // not move.
    if (quitOpen_) {
        if (in.confirmPressed) {
            quitOpen_ = false;
            running_ = false;
        } else if (in.backPressed) {
            quitOpen_ = false;
        }
        return;
    }
    if (in.backPressed && !subMenuRows_.empty()) {
        rows_ = subMenuRows_.back();
        const int count = static_cast<int>(rows_.size());
        // The remainder keeps the restored index inside the list; a count of 0 is handled apart,
        // as % 0 is undefined.
        selected_ = count == 0 ? 0 : subMenuSelected_.back() % count;
        subMenuRows_.pop_back();
        subMenuSelected_.pop_back();
        replayTable_.clear();
        replayFirst_ = 0;
        flash_.clear();
        // Leaving the submenu withdraws a pending replace-season question too;
        // a later Confirm on another row must not answer it.
        replacePending_ = false;
        return;
    }
    const int count = static_cast<int>(rows_.size());
    if (count > 0 && (in.upPressed || in.downPressed)) {
        // Wraps at both ends: with 10 rows, up from 0 gives 9 and down from 9 gives 0. Any move
        // also withdraws the replace-season question, so a Confirm in the same poll activates the
        // newly selected row.
        if (in.upPressed) selected_ = (selected_ + count - 1) % count;
        if (in.downPressed) selected_ = (selected_ + 1) % count;
        flash_.clear();
        replacePending_ = false;
    }
    // Only the replay browser has a Replays row at the top; the main list starts with Play.
    if (count > 0 && rows_[0].action == static_cast<int>(ui::MenuAction::Replays)) {
        // Keep the selected replay row inside the window of rows shown.
        const int visible = ui::VisibleReplayRows(height_, ui::MenuRowHeight(height_, count));
        // With 30 rows and 10 visible, selection 5 gives first row 0, selection 15 gives 6 and
        // selection 29 gives 20. Past the first window the selected row is thus the last one
        // shown. A list shorter than the window gives a negative number, which is raised to 0.
        replayFirst_ = std::max(0, std::min(count - visible, selected_ - visible + 1));
    }
    // Returns whatever was pressed, so the Confirm that answers the question cannot also reach
    // Activate and ask it again.
    if (replacePending_) {
        if (in.confirmPressed) {
            replacePending_ = false;
            flash_.clear();
            DiscardSavedSeason();
            StartNewSeason();
        } else if (in.backPressed) {
            replacePending_ = false;
            flash_.clear();
        }
        return;
    }
    if (in.confirmPressed) Activate();
}

void MenuState::Activate() {
    if (rows_.empty()) return;
    // Taken by value, because SetSubMenu replaces rows_ and a reference into it would dangle.
    const MenuItem item = rows_[static_cast<size_t>(selected_)];
    switch (static_cast<ui::MenuAction>(item.action)) {
        case ui::MenuAction::Play:
            SetSubMenu(ui::PlaySubMenuRows(savedSeason_, savedFranchise_, offerModes_));
            return;
        case ui::MenuAction::InternationalTeams:
            SetSubMenu(ui::InternationalSubMenuRows());
            return;
        case ui::MenuAction::InternationalCup:
            SetSubMenu(ui::InternationalCupSubMenuRows());
            return;
        case ui::MenuAction::NewSeason:
            // Asks the disk again instead of using savedSeason_, which dates from construction or
            // the last discard.
            if (HasSavedSeason(kSeasonSavePath)) {
                replacePending_ = true;
                replaceSelected_ = selected_;
                flash_ = "REPLACE THE SEASON IN PROGRESS?  A CONFIRM   B CANCEL";
            } else {
                StartNewSeason();
            }
            return;
        case ui::MenuAction::ContinueSeason: {
            Season season;
            // Loaded into a local first, so on failure the player stays in the menu with a message
            // and no screen change begins.
            if (!LoadSeasonFile(season, kSeasonSavePath)) {
                logger_.Err("MenuState: the saved season could not be read");
                flash_ = "SAVED SEASON COULD NOT BE READ";
                return;
            }
            ChangeTo(ScreenRoute::SingleSeasonHub, std::move(season));
            return;
        }
        case ui::MenuAction::Replays: {
            // Two kinds of row share this action: the REPLAYS row of the main list has no payload
            // and opens the browser, while a browser row carries its file path and opens that
            // replay.
            if (item.payload.empty()) {
                OpenReplayBrowser();
                return;
            }
            rink::Replay replay;
            std::string error;
            if (replay::Load(item.payload, replay, error) != replay::ReplayStatus::Ok) {
                logger_.Err("MenuState: replay " + item.payload + " not opened: " + error);
                flash_ = error;
                return;
            }
            ChangeTo(ScreenRoute::Replay, std::move(replay));
            return;
        }
        case ui::MenuAction::Settings:
            // Only raises a flag; from the next poll on, processInput sends input to the settings
            // page, which starts at its first row.
            settingsOpen_ = true;
            settingsRow_ = 0;
            hudCustomLabel_.clear();  // the skin file may have changed since: read it again
            controlsOpen_ = false;
            capture_ = false;
            return;
        case ui::MenuAction::Credits:
            creditsOpen_ = true;
            return;
        case ui::MenuAction::Quit:
            quitQuestion_ = "QUIT THE GAME?";
            quitOpen_ = true;
            return;
        case ui::MenuAction::ContinueFranchise:
        case ui::MenuAction::NewFranchise: {
            const bool continueMode = item.action == static_cast<int>(ui::MenuAction::ContinueFranchise);
            ChangeTo(continueMode ? ScreenRoute::FranchiseContinue : ScreenRoute::FranchiseNew);
            return;
        }
        case ui::MenuAction::Exhibition:
            ChangeTo(ScreenRoute::TeamPickerExhibition);
            return;
        case ui::MenuAction::Practice:
            ChangeTo(ScreenRoute::TeamPickerPractice);
            return;
        case ui::MenuAction::InternationalMen:
            ChangeTo(ScreenRoute::TeamPickerInternationalMen);
            return;
        case ui::MenuAction::InternationalWomen:
            ChangeTo(ScreenRoute::TeamPickerInternationalWomen);
            return;
        case ui::MenuAction::CreateAPlay:
            ChangeTo(ScreenRoute::PlayEditor);
            return;
        case ui::MenuAction::CreateAPlayer:
            ChangeTo(ScreenRoute::CreatePlayer);
            return;
        case ui::MenuAction::Rosters:
            ChangeTo(ScreenRoute::Rosters);
            return;
        case ui::MenuAction::Playoffs:
            ChangeTo(ScreenRoute::PlayoffsSetup);
            return;
        case ui::MenuAction::BestOfSeven:
            ChangeTo(ScreenRoute::BestOfSevenSetup);
            return;
        case ui::MenuAction::NetworkPlay:
            ChangeTo(ScreenRoute::NetLobby);
            return;
        case ui::MenuAction::CupMen:
            ChangeTo(ScreenRoute::InternationalCupMen);
            return;
        case ui::MenuAction::CupWomen:
            ChangeTo(ScreenRoute::InternationalCupWomen);
            return;
        case ui::MenuAction::TeamRatings:
            ChangeTo(ScreenRoute::TeamRatings, TeamRatingsSource{});
            return;
        case ui::MenuAction::LeagueLeaders:
            ChangeTo(ScreenRoute::LeagueLeaders);
            return;
    }
    // Every MenuAction has a case that returns, so only an id outside the enum gets here. A new
    // enumerator needs its own case above.
    logger_.Err("MenuState: menu row with no action: " + item.label);
}

void MenuState::DiscardSavedSeason() {
    Season saved;
    // The run id is stored in the save itself, so it must be read before the file goes. An
    // unreadable save gives 0, and the archive is then left alone.
    const int32_t runId = LoadSeasonFile(saved, kSeasonSavePath) ? saved.runId : 0;
    if (HasSavedSeason(kSeasonSavePath)) {
        std::error_code ec;
        bool removed = true;
        for (const char* path : {kSeasonSavePath, kLegacySeasonSavePath}) {
            const std::string file = ReadablePath(path);
            // With an error_code, remove does not throw, and a file that is not there counts as no
            // error. Both locations are tried even if the first one fails.
            std::filesystem::remove(file, ec);
            if (ec) removed = false;
        }
        if (!removed || HasSavedSeason(kSeasonSavePath)) {
            logger_.Err("MenuState: could not delete the season save");
            // Leaves savedSeason_ set and the archived run in place, so neither is dropped while
            // the save may still exist.
            return;
        }
    }
    savedSeason_ = false;
    if (runId > 0) {
        Database archive;
        if (!OpenHistoryArchive(archive) || !HistoryRepository::DeleteRun(archive, runId))
            logger_.Err("MenuState: run " + std::to_string(runId) + " could not be removed from the history archive");
    }
}

void MenuState::StartNewSeason() { ChangeTo(ScreenRoute::TeamPickerSeason); }

void MenuState::OpenReplayBrowser() {
    const replay::ReplayListResult listing = replay::ListFilesIn(replay::kReplayDir);
    if (listing.files.empty()) {
        // A listing with status 0 or without a message gets the standard text; otherwise its own
        // message is shown. The current list stays open.
        flash_ = listing.status == 0 || listing.message.empty() ? std::string("NO SAVED REPLAYS") : listing.message;
        return;
    }
    const ui::ReplayBrowserModel model = ui::BuildReplayBrowserModel(listing.files);
    std::vector<ui::MainMenuRow> rows(model.rows.size(), ui::MainMenuRow{static_cast<int>(ui::MenuAction::Replays), ""});
    // Must come before the loop, which writes the paths into the new rows_. The labels stay empty;
    // the visible cells go into replayTable_, whose entries match rows_ by index.
    SetSubMenu(rows);
    for (std::size_t i = 0; i < model.rows.size(); ++i) {
        rows_[i].payload = model.rows[i].path;
        replayTable_.push_back({model.rows[i].tag, model.rows[i].teams, model.rows[i].date});
    }
    // Set last, because SetSubMenu clears flash_.
    if (!model.message.empty()) flash_ = model.message;
}

void MenuState::render() {
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    if (controlsOpen_) RenderControls();
    else if (settingsOpen_) RenderSettings();
    else if (creditsOpen_) RenderCredits();
    else DrawMenu();
    // Drawn after the page, so the question lies on top of it.
    if (quitOpen_) ui::DrawConfirmDialog(renderer_, width_, height_, font52_, font18_, quitQuestion_);
    SDL_RenderPresent(renderer_);
}

void MenuState::DrawBackground() {
    if (store_ != nullptr) {
        // Null rectangles stretch the picture over the whole target. Without a texture, the
        // backdrop colour set in render() shows through the veil instead.
        if (SDL_Texture* bg = store_->GetTexture("menu_bg")) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    FillRectBlended(renderer_, {0, 0, width_, height_}, ui::Veil(150));
}
