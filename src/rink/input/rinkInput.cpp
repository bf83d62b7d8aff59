// The match screen's input: every device read once a frame, the frame handed
// to exactly one consumer in priority order (pregame board, goalie change,
// replays, an open panel, the goal celebration, game over, pause, the
// intermission, play), and the control of one human skater from his device.
#include <algorithm>

#include "engine/announcer.h"
#include "engine/audio.h"
#include "engine/gameSettings.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "match/matchClock.h"
#include "match/overlays/controlsHelp.h"
#include "match/overlays/leagueStars.h"
#include "match/overlays/lineSelect.h"
#include "match/overlays/matchSettingsPanel.h"
#include "match/overlays/playerStatsPanel.h"
#include "rink/screen/rinkState.h"
#include "match/overlays/rostersPanel.h"
#include "match/overlays/pauseMenu.h"
#include "match/goalieSaves.h"
#include "match/skaterUpdate.h"
#include "match/slotTable.h"
#include "match/lanHost.h"
#include "match/puckRelease.h"
#include "match/rinkCelebration.h"
#include "match/rinkLifecycle.h"
#include "match/rinkUpdate.h"
#include "match/seatPlay.h"
#include "ui/menuRows.h"
#include "ui/screenArgument.h"

namespace {

// The fields the slot table's merged record keeps: everything but the raw buttons.
void OrInto(InputState& out, const InputState& in) {
    out.up |= in.up;
    out.down |= in.down;
    out.left |= in.left;
    out.right |= in.right;
    out.confirm |= in.confirm;
    out.back |= in.back;
    out.menu |= in.menu;
    out.quit |= in.quit;
    out.pass |= in.pass;
    out.shoot |= in.shoot;
    out.burst |= in.burst;
    out.utility |= in.utility;
    out.linePrev |= in.linePrev;
    out.lineNext |= in.lineNext;
    out.upPressed |= in.upPressed;
    out.downPressed |= in.downPressed;
    out.leftPressed |= in.leftPressed;
    out.rightPressed |= in.rightPressed;
    out.confirmPressed |= in.confirmPressed;
    out.backPressed |= in.backPressed;
    out.menuPressed |= in.menuPressed;
    out.passPressed |= in.passPressed;
    out.passReleased |= in.passReleased;
    out.shootPressed |= in.shootPressed;
    out.shootReleased |= in.shootReleased;
    out.utilityPressed |= in.utilityPressed;
    out.linePrevPressed |= in.linePrevPressed;
    out.lineNextPressed |= in.lineNextPressed;
}

// The raw buttons of one more device: the replay screens read Y, LB and RB
// from whichever device pressed them.
void OrRawInto(InputState& out, const InputState& in) {
    for (int b = 0; b < kRawButtonCount; ++b) {
        out.raw[b] |= in.raw[b];
        out.rawPressed[b] |= in.rawPressed[b];
    }
}

bool AnyRawPressed(const InputState& in) {
    return std::any_of(std::begin(in.rawPressed), std::end(in.rawPressed), [](bool b) { return b; });
}

rink::SeatKeys SeatKeysOf(const InputState& in) {
    return rink::SeatKeys{in.up,          in.down,         in.left,           in.right,          in.shoot,
                          in.pass,        in.burst,        in.utility,        in.linePrev,       in.lineNext,
                          in.shootPressed, in.shootReleased, in.passPressed,  in.passReleased,   in.utilityPressed,
                          in.linePrevPressed, in.lineNextPressed};
}

InputState InputOfSeat(const rink::SeatKeys& k) {
    InputState in;
    in.up = k.up;
    in.down = k.down;
    in.left = k.left;
    in.right = k.right;
    in.shoot = k.shoot;
    in.pass = k.pass;
    in.burst = k.burst;
    in.utility = k.utility;
    in.linePrev = k.linePrev;
    in.lineNext = k.lineNext;
    in.shootPressed = k.shootPressed;
    in.shootReleased = k.shootReleased;
    in.passPressed = k.passPressed;
    in.passReleased = k.passReleased;
    in.utilityPressed = k.utilityPressed;
    in.linePrevPressed = k.linePrevPressed;
    in.lineNextPressed = k.lineNextPressed;
    return in;
}

bool Closes(const InputState& in) { return in.confirmPressed || in.backPressed || in.menuPressed; }

}  // namespace

void RinkState::processInput() {
    // A joiner's rows are the host's: the host seeds them at a whistle and
    // its snapshots say whom each plays, which a seeding here would undo
    // every frame until the next snapshot.
    if (rink::InStoppage(model_.world) && model_.lan.netRole != NetRole::Client)
        rink::ApplyPendingLocks(model_.control);
    InputState merged;
    if (model_.control.usesSlots) {
        const DeviceInputs all = input_->pollAll();
        frameDevices_ = all;
        model_.control.polledDeviceCount = std::clamp(all.count, 1, DeviceInputs::kMaxDevices);
        if (model_.lan.netRole == NetRole::Client) NoteOwnDevice(all);
        for (int d = 0; d < model_.control.polledDeviceCount; ++d) {
            OrInto(merged, all.devices[d]);
            // The replay list and viewer take the frame alone; nothing else
            // of the match sees these buttons.
            if (screen_.replayViewerMode != 0) OrRawInto(merged, all.devices[d]);
        }
    } else {
        merged = input_->poll();
        frameDevices_ = DeviceInputs{};
        frameDevices_.devices[0] = merged;
        model_.control.polledDeviceCount =
            std::clamp(1 + static_cast<int>(ConnectedControllerCount()), 1, DeviceInputs::kMaxDevices);
    }
    if (InputReader::quitRequested_ || merged.quit) running_ = false;
    RouteInput(merged);
}

void RinkState::NoteOwnDevice(const DeviceInputs& all) {
    // The device a joiner's person plays on is the one he last used: at the
    // start the first pad when there is one, as the set-up seats a person.
    if (model_.lan.ownDevice < 0) model_.lan.ownDevice = model_.control.polledDeviceCount > 1 ? 1 : 0;
    for (int d = 0; d < model_.control.polledDeviceCount; ++d) {
        const InputState& k = all.devices[d];
        if (k.up || k.down || k.left || k.right || k.pass || k.shoot || k.burst || k.utility || k.linePrev ||
            k.lineNext || k.confirm || k.back || k.menu) {
            model_.lan.ownDevice = d;
            return;
        }
    }
}

void RinkState::RouteInput(const InputState& in) {
    // A replay list or viewer takes the frame alone.
    if (screen_.replayViewerMode != 0) {
        ProcessReplayFrame(in);
        return;
    }
    if (!model_.control.usesSlots) {
        if (in.rawPressed[6]) nameTagsShown = !nameTagsShown;
        if (in.rawPressed[7]) model_.setup.starDecals = !model_.setup.starDecals;
    }
    if (model_.intro.introOpen) {
        if (Closes(in)) rink::CloseIntro(model_);
        return;
    }
    const auto pauseHere = [this] {
        model_.pause.paused = true;
        screen_.pauseMenuCursor = 0;
        model_.control.singleHuman.up = model_.control.singleHuman.left = model_.control.singleHuman.down =
            model_.control.singleHuman.right = false;
    };
    // Offline the pause key always pauses, also while a goalie change waits
    // or a goal is cheered: both stand still under the menu and go on after.
    const bool offlinePause = in.menuPressed && model_.lan.netRole == NetRole::Offline;
    const bool menuUp = rink::PauseMenuTakesInput(model_) || screen_.overlayOpen;
    if (model_.goalies.goalieSubTimer > 0.0f && !menuUp) {
        if (offlinePause) pauseHere();
        else if (in.backPressed) rink::FinishGoalieSubstitution(model_);
        return;
    }
    if (screen_.overlayOpen) {
        ProcessOverlayInput(in);
        return;
    }
    // Before the goal and the end of the game: the menu may be up over a goal.
    if (rink::PauseMenuTakesInput(model_)) {
        ProcessPauseInput(in);
        return;
    }
    if (model_.celebration.celebrating) {
        if (offlinePause) {
            pauseHere();
            return;
        }
        const bool key = Closes(in) || (!model_.control.usesSlots && AnyRawPressed(in));
        const bool allCpu = model_.control.homeCpu && model_.control.awayCpu;
        if (model_.celebration.celebrationTimer <= 0.0f && (allCpu || key || rink::PeriodDecided(model_.world.clock)))
            rink::EndGoalCelebration(model_);
        return;
    }
    if (model_.world.clock.gameOver || model_.postGame.on) {
        ProcessGameOverInput(in);
        return;
    }
    if (model_.world.clock.inIntermission) return;
    if (in.menuPressed) {
        if (model_.lan.netRole == NetRole::Client) {
            // The host owns the pause: ask for it, or end our own.
            const bool ours = model_.pause.paused && model_.pause.pauseRequester == model_.lan.localPeerId;
            rink::NetSendPauseRequest(model_, !ours);
            // The menu comes up on the first entry once the host grants it.
            screen_.pauseMenuCursor = 0;
            return;
        }
        pauseHere();
        if (model_.lan.netRole == NetRole::Host) {
            model_.pause.pauseRequester = 0;
            model_.pause.pausedSeconds = 0.0f;
            rink::NetEmitPause(model_, true, 0);
        }
        return;
    }
    leaveHold = model_.lan.netRole != NetRole::Offline && rink::InStoppage(model_.world) && in.back;
    model_.lan.leaveHeld = leaveHold;
    if (model_.lan.netRole == NetRole::Client) {
        model_.lan.netInputHeld = SeatKeysOf(in);
        rink::MergeEdges(model_.lan.netInputEdges, model_.lan.netInputHeld);
    }
    lastInput = in;
    if (rink::InStoppage(model_.world)) {
        model_.control.singleHuman.up = model_.control.singleHuman.left = model_.control.singleHuman.down =
            model_.control.singleHuman.right = false;
        for (rink::SlotState& s : model_.control.slotStates) s.up = s.left = s.down = s.right = false;
        faceoffAimX = static_cast<float>((in.right ? 1 : 0) - (in.left ? 1 : 0));
        faceoffAimY = static_cast<float>((in.down ? 1 : 0) - (in.up ? 1 : 0));
        model_.control.singleHuman.shotCharge = -1.0f;
        model_.control.singleHuman.passHold = -1.0f;
        return;
    }
    // A joiner's keys go to the host, which plays them; played here as well
    // they would drive the host's own row (the one local row a joiner's table
    // restates) and shoot, pass and change lines on this screen alone.
    if (model_.lan.netRole == NetRole::Client) return;
    if ((model_.control.usesSlots || !model_.control.parkedSlots.empty()) && model_.lan.netRole == NetRole::Offline)
        rink::ReconcileSlotDevices(model_.control, rink::PsetDeviceCount(model_.control));
    if (model_.control.usesSlots) {
        for (std::size_t r = 0; r < model_.control.slots.size(); ++r) {
            const PlayerSlot& row = model_.control.slots[r];
            // Remote seats are driven by the LAN layer; a device beyond the
            // polled count drives nothing this frame.
            if (row.active == 2 && model_.lan.netRole == NetRole::Host && row.seat >= 0 && row.seat < 12 &&
                model_.lan.seatConnected[row.seat]) {
                // A joiner's keys as its last message left them; an edge acts once.
                rink::SeatKeys& keys = model_.lan.seatInput[static_cast<std::size_t>(row.seat)];
                ProcessSlotGameplay(static_cast<int>(r), InputOfSeat(keys));
                keys.shootPressed = keys.shootReleased = keys.passPressed = keys.passReleased = false;
                keys.utilityPressed = keys.linePrevPressed = keys.lineNextPressed = false;
                continue;
            }
            if (row.active != 1 || row.device < 0 || row.device >= model_.control.polledDeviceCount) continue;
            ProcessSlotGameplay(static_cast<int>(r), frameDevices_.devices[row.device]);
        }
        return;
    }
    ProcessSlotGameplay(-1, in);
}

void RinkState::ProcessOverlayInput(const InputState& in) {
    switch (screen_.overlay) {
        case Overlay::Rosters:
            screen_.rostersPage = rink::StepRostersPage(screen_.rostersPage, FrameButtonsOf(in));
            if (Closes(in)) CloseOverlay();
            return;
        case Overlay::ControlsHelp:
            // Confirm does nothing on the help.
            if (in.backPressed || in.menuPressed) {
                CloseOverlay();
                return;
            }
            screen_.controlsHelpPage =
                rink::StepControlsHelpPage(screen_.controlsHelpPage, in.leftPressed, in.rightPressed);
            return;
        case Overlay::LeagueStars: {
            const rink::LeagueStarsStep step =
                rink::StepLeagueStars(screen_.leagueStarsIndex, screen_.leagueStarsCursor,
                                      static_cast<int>(screen_.leagueStars.size()), FrameButtonsOf(in));
            screen_.leagueStarsIndex = step.league;
            screen_.leagueStarsCursor = step.cursor;
            if (step.close) CloseOverlay();
            return;
        }
        case Overlay::PlayerStats: ProcessPlayerStatsInput(in); return;
        case Overlay::PlayerSettings: ProcessPlayerSettingsInput(in); return;
        case Overlay::Settings: ProcessSettingsInput(in); return;
        case Overlay::LineSelect: rink::ApplyLineSelectKeys(screen_, model_, FrameButtonsOf(in)); return;
        default: break;
    }
    // The star players flip between the clubs.
    if (screen_.overlay == Overlay::StarPlayers && (in.leftPressed || in.rightPressed))
        screen_.starPlayersHome = !screen_.starPlayersHome;
    // The statistics, summaries and stars panels only close: confirm, back
    // or menu.
    if (Closes(in)) CloseOverlay();
}

void RinkState::ProcessPlayerStatsInput(const InputState& in) {
    const int rows = static_cast<int>(
        rink::ListedSlots(model_.setup.homeRoster, model_.setup.awayRoster, model_.world.stats).size());
    const rink::PlayerStatsStep step =
        rink::StepPlayerStats(screen_.statsCursor, screen_.statsView, rows, FrameButtonsOf(in));
    if (step.close) {
        CloseOverlay();
        return;
    }
    screen_.statsCursor = step.cursor;
    screen_.statsView = step.view;
}

void RinkState::ProcessPlayerSettingsInput(const InputState& in) {
    rink::PlayerSettingsKeys keys{FrameButtonsOf(in)};
    keys.burstHeld = in.burst;
    rink::ApplyPlayerSettingsKeys(screen_, model_, keys);
}

rink::MatchSettingsValues RinkState::SettingsPanelValues() const {
    rink::MatchSettingsValues v;
    v.rules = model_.world.clock.rules;
    v.realSecondsPerPeriod = model_.world.clock.realSecondsPerPeriod;
    v.clockRate = model_.world.clock.clockRate;
    const AudioSettings& sound = AudioSystem().settings();
    v.musicVolume = sound.musicVolume;
    v.sfxVolume = sound.sfxVolume;
    v.announcerVolume = sound.announcerVolume;
    v.announcerVoice = sound.announcerVoice;
    return v;
}

void RinkState::ProcessSettingsInput(const InputState& in) {
    const std::vector<ui::RuleItem> rows = rink::MatchSettingsRows(model_.setup.config.league);
    const rink::SettingsPanelStep step =
        rink::StepSettingsPanel(screen_.settingsCursor, static_cast<int>(rows.size()), FrameButtonsOf(in));
    if (step.close) {
        CloseOverlay();
        return;
    }
    screen_.settingsCursor = step.cursor;
    if (!step.act || rows.empty()) return;
    const ui::RuleItem item = rows[static_cast<std::size_t>(screen_.settingsCursor)];
    rink::MatchSettingsValues v = SettingsPanelValues();
    rink::StepRuleItem(item, step.step, v);
    // Rules and speed belong to this match alone and are never saved.
    model_.world.clock.rules = v.rules;
    model_.world.clock.realSecondsPerPeriod = v.realSecondsPerPeriod;
    model_.world.clock.clockRate = v.clockRate;
    if (!rink::IsSoundItem(item)) return;

    RuleSettings& process = GameSettings();
    AudioSettings sound = AudioSystem().settings();
    switch (item) {
        case ui::RuleItem::Music: process.musicVolume = sound.musicVolume = v.musicVolume; break;
        case ui::RuleItem::Sfx: process.sfxVolume = sound.sfxVolume = v.sfxVolume; break;
        case ui::RuleItem::Announcer: process.announcerVolume = sound.announcerVolume = v.announcerVolume; break;
        default: process.announcerVoice = sound.announcerVoice = v.announcerVoice; break;
    }
    AudioSystem().apply(sound);
    if (item == ui::RuleItem::AnnouncerVoice) AnnouncerSystem().loadVoice(v.announcerVoice);
    // A failed write is logged by the writer and leaves the old file; the
    // change stays in force for the process.
    SaveGameSettingsFile();
}

void RinkState::CloseOverlay() {
    screen_.overlayOpen = false;
    // The tick and the music read any other id as a panel still up.
    screen_.overlay = kNoOverlay;
}

void RinkState::LeaveRink() {
    if (model_.setup.config.returnByPop) {
        machine_.popState();
        return;
    }
    // A LAN match goes back to where LAN matches are hosted and joined, on
    // the row this machine came by: the host's on HOST MATCH, a joiner's on
    // JOIN MATCH; any other match to the menu row it was started from.
    if (model_.lan.netRole != NetRole::Offline) {
        const ui::NetRoleAction row =
            model_.lan.netRole == NetRole::Host ? ui::NetRoleAction::HostMatch : ui::NetRoleAction::JoinMatch;
        ChangeTo(ScreenRoute::NetLobbyAt, MenuRow{static_cast<int>(row)});
        return;
    }
    const ExhibitionConfig& config = model_.setup.config;
    ChangeTo(ScreenRoute::MainMenuAt, MenuRow{ui::MatchMenuRow(config.practice, config.league)});
}

void RinkState::ProcessSlotGameplay(int row, const InputState& in) {
    const float power = rink::PlaySeatKeys(model_, row, SeatKeysOf(in));
    if (power > 0.0f) lastShotPower = power;
}
