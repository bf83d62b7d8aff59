// The season hub model: construction, the screen's moments, input, the
// deferred save and the small queries.
#include "screens/hub/seasonHubModel.h"

#include <utility>

#include "engine/clock.h"
#include "engine/gameSettings.h"
#include "engine/logger.h"
#include "franchise/development/holdDraft.h"
#include "franchise/franchise.h"
#include "franchise/rosterRules.h"
#include "franchise/salaryCap.h"
#include "franchise/save/saveSlots.h"
#include "franchise/save/seasonFile.h"
#include "history/historyRepository.h"
#include "league/teamRepository.h"
#include "ui/textFormat.h"

namespace {

uint32_t Now() { return norvik::ActiveClock().TicksMs(); }

// The rules the next game must pass: twelve forwards, six defencemen and two
// goaltenders available, at most three goaltenders, eighteen dressed skaters,
// twenty-three in the organisation.
constexpr RosterRules kNextGameRules{12, 6, 2, 3, 18, 18, 23};

// Goaltender-slot, unit and carry-limit findings never keep a game from
// starting; the counts and the salary cap do.
bool BlocksTheGame(const RosterIssue& issue) {
    return IsCountIssue(issue.code) || issue.code == RosterIssueKind::OverCap;
}

}  // namespace

SeasonHubModel::SeasonHubModel(Season season, HubSeams seams) : seams_(std::move(seams)) {
    ownSeason_ = std::move(season);
    season_ = &ownSeason_;
    ownRun_.clubs = LoadTeams();
    Construct();
}

SeasonHubModel::SeasonHubModel(FranchiseSession& session, HubSeams seams)
    : seams_(std::move(seams)), session_(&session) {
    franchise_ = &session.franchise;
    // The franchise's own season is the one played: no copy can go stale.
    season_ = &session.franchise.season;
    if (session.run.clubs.empty()) session.run.clubs = LoadTeams();
    Construct();
}

void SeasonHubModel::Construct() {
    simSeed_ = season_->seed == 0 ? 1u : season_->seed;
    // Every day already played was advanced when it was played.
    day().lastAdvancedDay = season_->LastCompletedDay();
    day().keepArchiveLines = season_->runId >= 1;
    RefreshRules();
    LoadStatsFromHistory();
    PublishLeagueMinutes();
    BuildItems();
}

void SeasonHubModel::RefreshRules() { run().rules = SessionRules(GameSettings()); }

void SeasonHubModel::OnEnter() {
    EnsureLeagueWorld();
    FillCpuLetters();
    MaybeSendSeasonStartMail();
    EnsureLibraryIntake();
}

HubOutcome SeasonHubModel::Handle(const FrameButtons& input) {
    // The day a save keeps is on screen by now: it is written before any
    // press can take the hub elsewhere.
    if (drawnSinceSaveRequest_) FlushPendingSave();
    HubOutcome outcome = HandleButtons(input);
    FlushBeforeOpening(outcome.open);
    return outcome;
}

// Nothing comes above the hub before the save it asked for is written
// (leaving for the main menu writes it on the way out).
void SeasonHubModel::FlushBeforeOpening(HubOutcome::Open open) {
    if (open != HubOutcome::Open::Nothing && open != HubOutcome::Open::MainMenu) FlushPendingSave();
}

HubOutcome SeasonHubModel::HandleButtons(const FrameButtons& input) {
    if (input.quit) {
        outcome_ = HubOutcome{};
        outcome_.quit = true;
        return TakeOutcome();
    }
    if (quitConfirmOpen_) {
        if (input.confirm) {
            quitConfirmOpen_ = false;
            Autosave();
            outcome_.open = HubOutcome::Open::MainMenu;
        } else if (input.back) {
            quitConfirmOpen_ = false;
        }
        return TakeOutcome();
    }
    const int n = static_cast<int>(items_.size());
    if (n > 0) {
        if (input.up) cursor_ = (cursor_ - 1 + n) % n;
        if (input.down) cursor_ = (cursor_ + 1) % n;
        if (input.confirm) {
            Activate();
        } else if (input.back) {
            quitPrompt_ = kHubQuitPrompt;
            quitConfirmOpen_ = true;
        }
    }
    return TakeOutcome();
}

void SeasonHubModel::Update() {
    if (drawnSinceSaveRequest_) FlushPendingSave();
    // The regular season's honours as soon as its last game is in, whether
    // it was simulated, played or loaded that way.
    MaybeRecordSeasonAwards();
    MaybePromptWaivers();
    PromptPendingOffersIfAny();
    OpenOwedOfferSheets();
    if ((championshipCeremonyOwed_ || podiumCeremonyOwed_) && outcome_.open == HubOutcome::Open::Nothing)
        PushOwedCeremonies();
    FlushBeforeOpening(outcome_.open);
}

HubOutcome SeasonHubModel::TakeOutcome() { return std::exchange(outcome_, HubOutcome{}); }

bool SeasonHubModel::Autosave() {
    RequestSave();
    return true;
}

void SeasonHubModel::RequestSave() {
    savePending_ = true;
    saveNoticeShown_ = false;
    drawnSinceSaveRequest_ = false;
    saveRequestTicks_ = Now();
    saveWrittenTicks_ = 0;
    if (session_ != nullptr) session_->dirty = true;
}

bool SeasonHubModel::RecordsAwaitArchive() const {
    return franchise_ != nullptr && (!franchise_->transactions.empty() || !franchise_->injuryEvents.empty());
}

bool SeasonHubModel::WriteSave() {
    // What the screens show of the moves made since the last day (trades,
    // signings, call-ups) lives in the archive, not in the save: it goes
    // there first, so a save never keeps the moves without their record.
    if (franchise_ != nullptr) FlushArchive();
    bool written = false;
    if (seams_.writeSave) {
        written = seams_.writeSave();
    } else if (session_ != nullptr) {
        written = SaveFranchiseFile(session_->franchise, session_->savePath);
        if (written) session_->dirty = false;
    } else {
        written = SaveSeasonFile(*season_, kSeasonSavePath);
    }
    if (!written)
        norvik::Logger().Err(session_ != nullptr ? "SeasonHubState: could not write the franchise save"
                                                 : "SeasonHubState: could not write the season save");
    return written;
}

void SeasonHubModel::FlushPendingSave() {
    if (!savePending_) return;
    savePending_ = false;
    const uint32_t now = Now();
    const double start = RunClock();
    const bool written = WriteSave();
    run().split.save += RunClock() - start;
    if (written) {
        saveNoticeShown_ = true;
        saveWrittenTicks_ = now;
        saveOwed_ = false;
        return;
    }
    // A failed write shows no notice and is tried once more when the hub is
    // left, so closing the window next still has a chance to keep the games.
    saveNoticeShown_ = false;
    saveOwed_ = true;
    flash_ = kHubCouldNotSave;
}

void SeasonHubModel::FlushOnLeaving() {
    // A move made on a screen above the hub leaves records to keep even
    // when no save was asked for since.
    if (!savePending_ && !saveOwed_ && !RecordsAwaitArchive()) return;
    savePending_ = true;
    FlushPendingSave();
}

std::string SeasonHubModel::PlayerClubName() const {
    for (const TeamInfo& club : run().clubs)
        if (club.TeamID == season_->playerTeam) return club.Name;
    return season_->playerTeam;
}

std::string SeasonHubModel::RosterBlockingReason() const {
    const FranchiseRoster& roster = franchise_ != nullptr ? franchise_->roster : season_->roster;
    const LineAssignment& lines = franchise_ != nullptr ? franchise_->lines : season_->lines;
    std::vector<RosterIssue> issues = ValidateRoster(roster, lines, kNextGameRules);
    if (franchise_ != nullptr) AppendCapIssue(*franchise_, season_->playerTeam, issues, run().rules.capSwitch);
    std::string reason;
    for (const RosterIssue& issue : issues) {
        if (!BlocksTheGame(issue)) continue;
        if (!reason.empty()) reason += "  ";
        reason += issue.text;
    }
    return reason;
}

const std::vector<MailLine>& SeasonHubModel::mail() const {
    static const std::vector<MailLine> kNoLetters;
    return franchise_ != nullptr ? franchise_->mail : kNoLetters;
}

bool SeasonHubModel::DraftHeldThisYear() const {
    return franchise_ != nullptr && ::DraftHeldThisYear(*franchise_);
}

const season::CupRun& SeasonHubModel::Cup() const { return franchise_ != nullptr ? franchise_->cup : season_->cup; }

void SeasonHubModel::LoadStatsFromHistory() {
    if (season_->runId < 1) return;
    Database archive;
    if (!OpenHistoryArchive(archive)) return;
    day().seasonStats = HistoryRepository::LoadSeasonTable(archive, season_->runId, season_->startYear, false);
    playoffStats_ = HistoryRepository::LoadSeasonTable(archive, season_->runId, season_->startYear, true);
    cupStats_ = HistoryRepository::LoadCupSeasonTable(archive, season_->runId, season_->startYear);
}

void SeasonHubModel::PublishLeagueMinutes() {
    if (franchise_ != nullptr) ::PublishLeagueMinutes(*franchise_, day());
}

// Progress, notice and layout rules the screen draws by.

int OffSeasonProgressValue(int stage, int done, int total) {
    int value = stage * 20;
    if (done > 0 && total > 0) value += done >= total ? 20 : static_cast<int>(int64_t{done} * 20 / total);
    return value;
}

bool ProgressFrameDue(int value, uint32_t now, int shownValue, uint32_t shownTicks) {
    return value != shownValue || now - shownTicks >= 100u;
}

bool SaveNoticeDue(bool pending, bool shown, uint32_t requestTicks, uint32_t writtenTicks, uint32_t now) {
    const bool requested = pending && static_cast<int32_t>(now - requestTicks) >= 0;
    const bool tail = shown && now - writtenTicks < 900u;
    return requested || tail;
}

bool SaveNoticeVisible(bool pending, bool shown, uint32_t requestTicks, uint32_t writtenTicks, uint32_t now) {
    if (!SaveNoticeDue(pending, shown, requestTicks, writtenTicks, now)) return false;
    return ((now - requestTicks) / 300u) % 2u == 0u;
}

int HubMenuStep(int height, int entries, int extraLines, int lineHeight) {
    const int step = ui::Scaled(42, height);
    if (entries <= 0) return step;
    const int line = lineHeight > 0 ? lineHeight : ui::Scaled(26, height);
    const int q = (height - ui::Scaled(90, height) - height / 3 - extraLines * line) / entries;
    if (q > step) return step;
    return q < line ? line : q;
}
