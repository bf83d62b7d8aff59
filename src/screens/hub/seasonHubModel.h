// What the season hub knows and does, without a window: the season it plays
// (a single season of its own, or a franchise session's season), the menu
// that follows the season's phase, the days, games and playoffs played from
// it, the results handed back by the screens it opens, and its deferred save.
// The screen draws it, carries out what an operation asks to open (a match,
// the settings page, the main menu) and installs its progress drawer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/development/franchiseOffSeason.h"
#include "franchise/development/franchiseOffSeasonCompletion.h"
#include "franchise/cupRules.h"
#include "franchise/season.h"
#include "franchise/season/seasonDay.h"
#include "franchise/seasonStats.h"
#include "franchise/session.h"
#include "history/awardWinner.h"
#include "history/ceremonyScripts.h"
#include "match/exhibitionConfig.h"
#include "match/matchResult.h"
#include "match/rinkGeometry.h"
#include "ui/seasonArguments.h"
#include "ui/draftArguments.h"
#include "ui/marketArguments.h"

class Database;
struct LineupPhoto;

// The hub's menu entries; the numbers are fixed.
enum class SeasonHubItem : int32_t {
    PlayNextGame = 0,
    SimDay = 1,
    SimToMyNextGame = 2,
    StartThePlayoffs = 3,
    PlayPlayoffGame = 4,
    SimPlayoffGame = 5,
    SimSeries = 6,
    SimToChampion = 7,
    StartIntlCup = 8,
    IntlCup = 9,
    PlayCupGame = 10,
    SimCupGame = 11,
    SkipToCupChampion = 12,
    CupLeaders = 13,
    AroundTheLeague = 14,
    TeamManagement = 15,
    PregameSetup = 16,
    LeagueInformation = 17,
    Mailbox = 18,
    Records = 19,
    PlayerDevelopment = 20,
    DraftClass = 21,
    RunTheDraft = 22,
    SimDraft = 23,
    AdvanceSeason = 24,
    Settings = 25,
    SaveAndQuit = 26,
};

// What the screen has to do for an operation: open a screen over the hub or
// instead of it. A match configuration points into the model (its result,
// its seats, the supplied rosters), so it is pushed at once.
struct HubOutcome {
    enum class Open {
        Nothing, Match, Settings, MainMenu, Mailbox, Records, DraftClass, RunTheDraft, PlayerDevelopment, SubMenu,
        PregameSetup, Waivers, DeadlineDay, Ceremony, Resign, Qualify, OfferSheets, FaTargets, ProspectSigning, Recruit,
        CupView, CupLeaders
    };
    bool quit = false;  // clear the running flag
    Open open = Open::Nothing;
    SeasonMenu menu = SeasonMenu::AroundTheLeague;  // SubMenu
    ExhibitionConfig match;
    ui::CeremonyScript ceremony;
    // The decision screens' arguments: they point into the hub's model.
    ResignDesk resign;
    QualifyDesk qualify;
    OfferSheetDesk offerSheets;
    TargetDesk targets;
    ProspectDesk prospects;
    RecruitBoard recruit;
    RinkType rink = RinkType::NorthAmerican;
    // The year end has just started the new season: the screen reads the
    // input once, so that a button held through it does not act on the new
    // season's menu.
    bool pollInput = false;
};

// What the screen hands the model: the device count at the moment a match is
// built (open controllers plus the keyboard; empty: the keyboard alone) and,
// for tests, the save writer (empty: the save files; true when written).
struct HubSeams {
    std::function<int32_t()> deviceCount;
    std::function<bool()> writeSave;
    bool debug = false;  // the screen's debug flag: a few more log lines
};

// The seats handed to a match and what they were when it started.
struct HubRinkSlots {
    std::vector<PlayerSlot> players;  // the match keeps them current
    std::vector<ClubSlot> inUse;      // the seats in use at the start, by the user's bench
    bool userIsHome = true;
    int32_t deviceCount = 1;
};

// The texts under the play entries and in the header.
inline constexpr const char* kHubNotInThisBuild = "NOT IN THIS BUILD YET";
inline constexpr const char* kHubQuitPrompt = "SAVE AND QUIT?";
inline constexpr const char* kHubCouldNotSave = "COULD NOT SAVE";

// The counts the new season's summary line names, each left out at 0.
struct YearEndCounts {
    int preSeasonTrades = 0;
    int clubsStillShort = 0;
    int recruitsSigned = 0;
    int movedOn = 0;
    int seniorsGraduated = 0;
    int tradeOffers = 0;
};

// "SEASON 2031-32 BEGINS", then for each count above 0 three blanks, the
// count and its words: pre-season trades, clubs still short, recruits
// signed, players moved on, seniors graduated, trade offers waiting.
std::string YearEndSummary(int32_t newStartYear, const YearEndCounts& counts);

// The decision screens the year end and the days would open over the hub.
enum class HubDecisionScreen { Resign, Qualify, FaTargets, Recruit, OfferSheets, ProspectSigning };

// The podium entries of a cup's medals, gold first, each with its national
// team id in the cup's league and the nation's name; unfilled places left out.
std::vector<ceremonyScripts::PodiumEntry> PodiumEntriesFor(const season::CupPodium& podium, const std::string& league);

class SeasonHubModel {
public:
    using Item = SeasonHubItem;
    using RinkSlots = HubRinkSlots;

    // A single season, owned by the hub.
    explicit SeasonHubModel(Season season, HubSeams seams = {});
    // A season of a franchise: the session's franchise plays its own season,
    // and the session's run carries the day state (tables, rosters, mail).
    explicit SeasonHubModel(FranchiseSession& session, HubSeams seams = {});

    // The screen's moments: entering, one frame's buttons, the start of each
    // frame, a screen above popped, and the hub being left (onExit and the
    // destructor, each one more try of a save that failed).
    void OnEnter();
    HubOutcome Handle(const FrameButtons& input);
    void Update();
    // A frame was drawn: a save asked for since is written at the next update,
    // so the day it keeps is on screen before the file is.
    void FrameDrawn() { drawnSinceSaveRequest_ = true; }
    void Resume();
    void FlushOnLeaving();
    // What the last operations asked to open; taken once.
    HubOutcome TakeOutcome();

    // Saving: a request, written once at the next flush. Every write first
    // hands the moves not yet archived to the history archive.
    bool Autosave();
    void FlushPendingSave();

    // Small queries.
    std::string PlayerClubName() const;
    std::string RosterBlockingReason() const;
    bool DraftHeldThisYear() const;
    const season::CupRun& Cup() const;

    // The menu.
    void BuildItems();
    std::string ItemLabel(Item item) const;
    std::string PlayLabel() const;
    std::string PlayoffLabel() const;
    void Activate();

    // The pre-game setup's choices made ready for its screen.
    void PreparePregameSetup();

    // Fixtures and played games.
    GameResult DecideFixture(const ScheduledGame& fixture);
    void PlayNextGame();
    void PushRink(const std::string& home, const std::string& away, bool homeIsPlayer);
    const Roster& RosterFor(const std::string& club, bool home);
    void FoldGame(const GameStats& stats, const std::string& home, const std::string& away, const GameResult& result,
                  int32_t index, GamePhase phase, const Roster& homeRoster, const Roster& awayRoster);
    void RecordGameStats(const GameStats& stats, const std::string& home, const std::string& away,
                         const GameResult& result, int32_t index, bool playoff);
    void ApplyPlayedGameInjuries(const std::vector<PendingInjury>& injuries, const std::string& home,
                                 const std::string& away, int32_t day);

    // Days and the league world.
    void SimOneDay();
    void SimToPlayer();
    void AdvanceWorld(const std::string& first, const std::string& second);
    void EnsureWorldSeasons();
    void FinishWorldSeasons();
    void EnsureLeagueWorld();
    void MaybeSendSeasonStartMail();
    void FillCpuLetters();
    void AppendIncomingTradeFlash();
    void PublishLeagueMinutes();
    void LoadStatsFromHistory();
    // What an action leaves for the history archive, in one opening and one
    // transaction: the games decided since the last write, and with a
    // franchise its transactions and injury events not yet archived (kept
    // for the next write when the archive does not take them).
    void FlushArchive();

    // The decision prompts: the waiver wire, at most once between two day
    // advances while the user's club could claim somebody, and the deadline
    // day's playback once a deadline day has been advanced. True when the
    // prompt asked for its screen.
    bool MaybePromptWaivers();
    void SettleWaiverPasses();
    bool MaybePromptDeadline();
    // The deadline day the playback shows; taken once.
    DeadlineDayResult TakeDeadlineDeals() { return std::exchange(deadlineShown_, DeadlineDayResult{}); }
    bool waiversPrompted() const { return waiversPrompted_; }

    // The draft and the year end. HoldDraft holds this year's draft when it
    // is still owed; AdvanceFranchiseYear wraps up the season, runs both
    // halves of the off-season and starts the next season.
    void HoldDraft();
    void AdvanceFranchiseYear();
    void CompletePreparedFranchiseOffSeason(PreparedOffSeason prepared, const std::vector<FreeAgentTarget>& targets,
                                            const std::vector<uint64_t>& recruits);

    // The year end's prompts: each returns whether it opened its decision
    // screen.
    bool MaybePromptResign();
    bool MaybePromptQualify();
    void PromptPendingOffersIfAny();
    // The user's created players of the franchise's gender, on no club's
    // roster, join the free-agent pool.
    void EnsureLibraryIntake();

    // Awards and ceremonies. The regular season's honours are chosen and
    // archived once it ends, the champion and the playoff MVP once the
    // final is won; each stage is tried once a season.
    void MaybeRecordSeasonAwards();
    void RecordWorldLeagueAwards(Database& archive);
    void PushOwedCeremonies();
    ui::CeremonyScript ChampionshipCeremonyScript() const;
    ceremonyScripts::SeasonHonours SeasonHonoursForCeremony() const;
    ui::CeremonyScript PodiumCeremonyScript() const;
    // The cup's podium the ceremony shows once the cup ends.
    void OwePodiumCeremony(std::vector<ceremonyScripts::PodiumEntry> podium, ceremonyScripts::CupPlayerEntry mvp);

    // The international cup: "INTL", or "WOMEN_INTL" in a women's league.
    std::string CupLeagueId() const;
    void StartIntlCup();
    void StartSeasonIntlCup();
    void PushCupScreen();
    void PlayIntlCupGame();
    void PushCupRink(const std::string& home, const std::string& away, bool userHome, bool knockout);
    // What every match the hub pushes hands back: its result, its seats and
    // the bindings in use, taken again when the match pops.
    void ArmRinkReturn(ExhibitionConfig& config, bool userIsHome, int deviceCount);
    bool BuildCupRosters(const std::string& home, const std::string& away, Roster& homeRoster, Roster& awayRoster);
    bool SimOneCupGame();
    void SimIntlCupGame();
    void SimIntlCupToChampion();
    void FinishPlayedCupGame();
    void RecordCupGameStats(const GameStats& stats, const GameResult& result, int32_t index);
    void FinishCupIfDue();
    bool RecordCupHonours();
    // A squad's player number as the honours record it: the living player's
    // own in a franchise, else the squad roster's.
    int32_t HonoursNumber(uint64_t key, int32_t fallback) const;
    const std::vector<GameResult>& cupResults() const { return cupResults_; }
    bool rinkGameIsCup() const { return rinkGameIsCup_; }
    const std::string& cupHomeId() const { return cupHomeId_; }
    const std::string& cupAwayId() const { return cupAwayId_; }
    const std::vector<ceremonyScripts::PodiumEntry>& podium() const { return podium_; }
    const ceremonyScripts::CupPlayerEntry& podiumMvp() const { return podiumMvp_; }

    // Playoffs.
    void BeginPlayoffs();
    void PlayPlayoffGame();
    int SimPlayoffGames(int limit, bool stopAtUser);
    void SimOnePlayoffGame();
    void SimCurrentSeries();
    void SimToChampion();

    // The header lines.
    std::string SeasonLine() const;
    std::string RecordLine() const;
    // The trade window's line (empty: none) and whether the window is open.
    std::string TradeWindowText(bool& open) const;
    std::string WaiverText() const;

    // The progress drawer long operations report to (stage, done, total).
    using ProgressReport = std::function<void(int stage, int done, int total)>;
    // `begin` runs as a year end starts, before its first report.
    void SetProgressReport(ProgressReport report, std::function<void()> begin = {}) {
        progress_ = std::move(report);
        progressBegin_ = std::move(begin);
    }
    const ProgressReport& progressReport() const { return progress_; }

    // Read accessors named after the members.
    const std::vector<Item>& items() const { return items_; }
    int cursor() const { return cursor_; }
    const std::string& flash() const { return flash_; }
    const Season& season() const { return *season_; }
    Season& season() { return *season_; }
    int32_t lastAdvancedDay() const { return day().lastAdvancedDay; }
    const Franchise* franchise() const { return franchise_; }
    FranchiseSession* session() const { return session_; }
    uint32_t simSeed() const { return simSeed_; }
    const SeasonStatTable& seasonStats() const { return day().seasonStats; }
    const SeasonStatTable& playoffStats() const { return playoffStats_; }
    const SeasonStatTable& cupStats() const { return cupStats_; }
    // The franchise's letters; none in a single season.
    const std::vector<MailLine>& mail() const;
    int32_t unreadMail() const { return run().unreadMail; }
    // The count the mailbox screen clears when it is left.
    int32_t* unreadMailSlot() { return &run().unreadMail; }
    // The franchise the draft and the development report change; null in a single season.
    Franchise* franchiseToChange() { return franchise_; }
    // The flag the decision screens and the development report set when
    // they finish, to go on with the year's end.
    bool* decisionDoneSlot() { return &decisionDone_; }
    bool deadlinePending() const { return run().deadlineHeld; }
    const DeadlineDayResult& deadlineDeals() const { return run().deadline; }
    int32_t incomingOffers() const { return incomingOffers_; }
    bool quitConfirmOpen() const { return quitConfirmOpen_; }
    const std::string& quitPrompt() const { return quitPrompt_; }
    bool savePending() const { return savePending_; }
    bool saveNoticeShown() const { return saveNoticeShown_; }
    uint32_t saveRequestTicks() const { return saveRequestTicks_; }
    uint32_t saveWrittenTicks() const { return saveWrittenTicks_; }
    const std::string& playoffSimNote() const { return playoffSimNote_; }
    uint8_t cupStartFailed() const { return cupStartFailed_; }
    bool championshipCeremonyOwed() const { return championshipCeremonyOwed_; }
    bool podiumCeremonyOwed() const { return podiumCeremonyOwed_; }
    const std::vector<awards::AwardWinner>& seasonAwards() const { return seasonAwards_; }
    // The regular season's awards once it has ended, every award once the
    // final is won.
    bool regularSeasonAwardsRecorded() const { return awardsRecorded_ >= AwardsRecorded::RegularSeason; }
    bool seasonAwardsRecorded() const { return awardsRecorded_ == AwardsRecorded::All; }
    bool resignPrompted() const { return resignPrompted_; }
    bool qualifyPrompted() const { return qualifyPrompted_; }
    bool offerSheetsPrompted() const { return offerSheetsPrompted_; }
    bool preparedPending() const { return preparedPending_; }
    int32_t offSeasonYear() const { return offSeasonYear_; }
    int32_t offSeasonLastDay() const { return offSeasonLastDay_; }
    const OffSeasonResult& offSeasonReport() const { return offSeasonReport_; }
    const YearEndCounts& yearEndCounts() const { return yearEndCounts_; }
    // The decision screens write into these, as they are handed them.
    std::vector<uint64_t>& qualifyChoices() { return qualifyChoices_; }
    std::vector<FreeAgentTarget>& faTargets() { return faTargets_; }
    std::vector<uint64_t>& recruitChoices() { return recruitChoices_; }
    // What a missing decision screen would have been opened for, in order
    // (the test seam of the stand-ins).
    const std::vector<HubDecisionScreen>& missingScreens() const { return missingScreens_; }
    bool controlsOpen() const { return controlsOpen_; }
    bool rinkGameIsPlayoff() const { return rinkGameIsPlayoff_; }
    int32_t rinkGameIndex() const { return rinkGameIndex_; }
    const std::vector<ClubSlot>& controlsSlotsBefore() const { return controlsSlotsBefore_; }
    // What the screens over the hub write into, as they are handed them.
    MatchResult& rinkResult() { return rinkResult_; }
    RinkSlots& rinkSlots() { return rinkSlots_; }
    SeasonPregameChoices& pregameChoices() { return pregameChoices_; }
    std::vector<WaiverIntent>& waiverIntents() { return run().waiverIntents; }
    void SetCursor(int cursor) { cursor_ = cursor; }

private:
    HubOutcome HandleButtons(const FrameButtons& input);
    void AnnounceRegularSeasonEnd();
    void WaitOnThePlayoffs();
    void FlushBeforeOpening(HubOutcome::Open open);
    SeasonRun& run() { return session_ != nullptr ? session_->run : ownRun_; }
    const SeasonRun& run() const { return session_ != nullptr ? session_->run : ownRun_; }
    SeasonDayState& day() { return run().day; }
    const SeasonDayState& day() const { return run().day; }
    void Construct();
    void RequestSave();
    // The franchise holds transactions or injury events the archive lacks.
    bool RecordsAwaitArchive() const;
    bool WriteSave();
    season::CupRun& CupToChange();
    FranchiseRoster CupSquadRoster(const season::NationalSquad& squad) const;
    void AddSquadHonours(const std::string& code, awards::AwardId id, std::vector<awards::AwardWinner>& winners) const;
    bool PlayerOfTheTournament(const season::CupPodium& podium, awards::AwardWinner& winner,
                               ceremonyScripts::CupPlayerEntry& entry) const;
    void RequestChampionshipCeremony();
    bool OpenDecisionScreen(HubDecisionScreen screen);
    void OpenOwedOfferSheets();
    void ResumeOffSeasonDecisions();
    void SettleYearEndDecisions();
    void ArchiveWorldSeason();
    void StartNewSeasonState();
    void SimulatedFlash(int games);
    void FoldPlayedMatch();
    void FoldPlayedPlayoffGame();
    // The letters of what a playoff game forced on the user's lineup since `before`.
    void MailPlayoffLineup(const LineupPhoto& before, int32_t day);
    void FoldPlayedLeagueGame();
    // The rest of the day of a league game left before its end.
    void DecideDayAroundLeftGame();
    void MergeMatchSlots();
    void FoldPregameSetup();
    bool PlayoffsComplete() const;
    int32_t DeviceCount() const;
    double RunClock() const { return run().clock ? run().clock() : 0.0; }
    void RefreshRules();

    HubSeams seams_;
    Season ownSeason_;               // a single season's own season
    SeasonRun ownRun_;               // a single season's day state
    FranchiseSession* session_ = nullptr;
    Season* season_ = nullptr;       // the season played: ownSeason_ or the franchise's
    Franchise* franchise_ = nullptr;  // null: a single season

    bool draftScreenOpen_ = false;
    bool decisionDone_ = false;  // a decision screen or the development report finished
    MatchResult rinkResult_;
    bool rinkGameIsPlayoff_ = false;
    bool rinkGameIsLeague_ = false;  // a regular-season game of the user's is on the rink
    uint32_t simSeed_ = 1;
    SeasonStatTable playoffStats_;
    SeasonStatTable cupStats_;
    // The cup game on the rink: both match rosters, the two nation codes and
    // its number; the cup's results so far.
    Roster cupHomeRoster_;
    Roster cupAwayRoster_;
    std::string cupHomeId_;
    std::string cupAwayId_;
    std::vector<GameResult> cupResults_;
    int32_t cupGameIndex_ = -1;
    bool rinkGameIsCup_ = false;
    int32_t rinkGameIndex_ = -1;
    std::vector<ClubSlot> controlsSlotsBefore_;
    bool controlsOpen_ = false;
    SeasonPregameChoices pregameChoices_;
    RinkSlots rinkSlots_;
    int32_t incomingOffers_ = 0;
    std::vector<Item> items_;
    int cursor_ = 0;
    bool regularRanAtLastBuild_ = false;  // the season's end is told once, as it happens
    bool quitConfirmOpen_ = false;
    std::string quitPrompt_;
    bool savePending_ = false;
    bool saveNoticeShown_ = false;
    bool saveOwed_ = false;  // a write failed; leaving tries it again
    bool drawnSinceSaveRequest_ = true;
    uint32_t saveRequestTicks_ = 0;
    uint32_t saveWrittenTicks_ = 0;
    std::string flash_;
    std::string playoffSimNote_;
    uint8_t cupStartFailed_ = 0;
    bool championshipCeremonyOwed_ = false;
    bool waiversPrompted_ = false;
    std::vector<uint64_t> waiversShown_;  // the players on the wire now open
    DeadlineDayResult deadlineShown_;
    bool podiumCeremonyOwed_ = false;
    std::vector<ceremonyScripts::PodiumEntry> podium_;
    ceremonyScripts::CupPlayerEntry podiumMvp_;
    std::vector<awards::AwardWinner> seasonAwards_;
    enum class AwardsRecorded : uint8_t { None, RegularSeason, All };
    AwardsRecorded awardsRecorded_ = AwardsRecorded::None;
    bool resignPrompted_ = false;
    bool qualifyPrompted_ = false;
    bool offerSheetsPrompted_ = false;
    bool offerSheetsOpen_ = false;
    bool offerSheetsOwed_ = false;  // opened once the screen above the hub closes
    bool prospectSigningOpen_ = false;
    size_t decisionLogMark_ = 0;  // the log's length when the sheets or prospects screen opened
    std::vector<uint64_t> qualifyChoices_;
    bool preparedPending_ = false;
    std::optional<PreparedOffSeason> prepared_;
    std::vector<FreeAgentTarget> faTargets_;
    std::vector<uint64_t> recruitChoices_;
    int32_t offSeasonYear_ = 0;
    int32_t offSeasonLastDay_ = -1;
    OffSeasonResult offSeasonReport_;
    YearEndCounts yearEndCounts_;
    std::vector<HubDecisionScreen> missingScreens_;
    ProgressReport progress_;
    std::function<void()> progressBegin_;
    HubOutcome outcome_;
};

// The match configuration's line about the clubs' last meeting this season:
// "LAST MEETING: BOS WON 4-2" with the winner of that game and its score
// first, or "LAST MEETING: TIED 3-3"; empty when they have not met (or the
// two ids are not two clubs). Clubs the list does not know go by the first
// three characters of their id. At most 127 characters.
std::string LastMeetingText(const std::vector<GameResult>& results, const std::string& home, const std::string& away,
                            const std::vector<TeamInfo>& clubs);

// The flash with the trade requests waiting after it: three blanks when
// it holds text, then "1 TRADE REQUEST WAITING" or "n TRADE REQUESTS
// WAITING"; unchanged for none.
std::string WithTradeRequests(const std::string& flash, int32_t offers);

// The progress the off-season drawer shows: stage x 20, plus the stage's
// share of its 20 when done and total are both above 0 (all 20 once done
// reaches total).
int OffSeasonProgressValue(int stage, int done, int total);
// Whether a progress frame is drawn: a new value, or 100 ms since the last.
bool ProgressFrameDue(int value, uint32_t now, int shownValue, uint32_t shownTicks);
// Whether the autosave notice is due: while a save is pending (from its
// request on) or for 900 ms after a write. The hub animates while it is.
bool SaveNoticeDue(bool pending, bool shown, uint32_t requestTicks, uint32_t writtenTicks, uint32_t now);
// Whether the autosave notice is drawn now: while due, blinking every 300 ms
// counted from the request.
bool SaveNoticeVisible(bool pending, bool shown, uint32_t requestTicks, uint32_t writtenTicks, uint32_t now);
// The step between menu entries on a window of `height` (design pixels
// scaled to it): 42, closed up when `entries` (with `extraLines` label lines
// under play entries) would run past the bottom, never below `lineHeight`.
int HubMenuStep(int height, int entries, int extraLines, int lineHeight);
