// The season hub's days: fixtures decided by quick simulation, the user's
// next game found, the franchise world and the other leagues advanced, the
// world repaired when the hub opens, and what goes to the history archive.
#include <string>
#include <utility>

#include "engine/gameSettings.h"
#include "engine/logger.h"
#include "engine/randomSeam.h"
#include "franchise/cupWorldSquads.h"
#include "franchise/development/generatedPlayers.h"
#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "franchise/loadedWorldRepairs.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/market/waiverBoard.h"
#include "franchise/salaryCap.h"
#include "franchise/season/injuries.h"
#include "franchise/season/seasonCalendar.h"
#include "franchise/season/seasonStartMail.h"
#include "franchise/season/worldAdvance.h"
#include "franchise/seasonRunner.h"
#include "history/historyRepository.h"
#include "history/injuryArchive.h"
#include "history/transactionArchive.h"
#include "league/database.h"
#include "league/rosterLoader.h"
#include "screens/hub/seasonHubModel.h"

namespace {

// Moves the season on by fixtures or days and keeps the franchise world in step. The advancing
// actions decide fixtures, publish league minutes, advance the world and then flush the archive,
// in that order. Each game's statistics pass through FoldGame, which adds them to the tally of
// their phase and queues a row in day().archive. FlushArchive later writes that queue together
// with the franchise's transactions and injury events. Offers counted by AdvanceWorld wait in
// incomingOffers_ until the flash text takes them up.
bool IsUserFixture(const Season& season, const ScheduledGame& game) {
    return game.home == season.playerTeam || game.away == season.playerTeam;
}

}  // namespace

const Roster& SeasonHubModel::RosterFor(const std::string& club, bool home) {
    // Home and away line-ups are cached separately, so the seeding step runs whenever the
    // requested one is missing. It has to come before the line-up is built from the user's roster.
    if (club == season_->playerTeam && day().rosterCache.count({club, home}) == 0) {
        if (franchise_ != nullptr) {
            SeedEmptyUserRoster(*franchise_);
        } else {
            SeedSingleSeasonRoster(*season_, day());
        }
    }
    return ::RosterFor(*season_, franchise_, day(), club, home);
}

GameResult SeasonHubModel::DecideFixture(const ScheduledGame& fixture) {
    // Taken before the fixture is decided, while nextGame still points at it. The actions that
    // decide several games set the seed afterwards and so use nextGame - 1.
    simSeed_ = FixtureSeed(season_->seed, season_->nextGame);
    return ::DecideFixture(*season_, franchise_, day(), fixture, run().rules.fighting);
}

// The phase picks the tally, so playoff and cup games never mix with the regular season's numbers.
// Only regular games republish the league minutes.
void SeasonHubModel::FoldGame(const GameStats& stats, const std::string& home, const std::string& away,
                              const GameResult& result, int32_t index, GamePhase phase, const Roster& homeRoster,
                              const Roster& awayRoster) {
    switch (phase) {
        case GamePhase::Regular:
            day().seasonStats.Record(stats, home, homeRoster, away, awayRoster);
            PublishLeagueMinutes();
            break;
        case GamePhase::Playoff:
            playoffStats_.Record(stats, home, homeRoster, away, awayRoster);
            break;
        case GamePhase::CupPhase:
            cupStats_.Record(stats, home, homeRoster, away, awayRoster);
            break;
    }
    // A season without a positive run id still gets its tallies above, but no archive row is
    // queued.
    if (season_->runId < 1) return;
    GameResult row = result;
    // The ids passed in replace those in the result: a cup result names its sides by nation code,
    // while the archive row takes the team ids.
    row.home = home;
    row.away = away;
    day().archive.push_back(ArchivedGameOf(stats, row, index, phase, homeRoster, awayRoster));
}

void SeasonHubModel::RecordGameStats(const GameStats& stats, const std::string& home, const std::string& away,
                                     const GameResult& result, int32_t index, bool playoff) {
    // This reference is still in use after the home roster is looked up, so adding an entry to the
    // roster cache must not move the existing ones.
    const Roster& awayRoster = RosterFor(away, false);
    const Roster& homeRoster = RosterFor(home, true);
    FoldGame(stats, home, away, result, index, playoff ? GamePhase::Playoff : GamePhase::Regular, homeRoster,
             awayRoster);
}

// Carries rink injuries into the franchise; a single season keeps none. The rink's roster ids are
// turned into player keys through the line-up that played, and an injury whose player is not found
// there is dropped.
void SeasonHubModel::ApplyPlayedGameInjuries(const std::vector<PendingInjury>& injuries, const std::string& home,
                                             const std::string& away, int32_t dayIndex) {
    if (franchise_ == nullptr) return;
    const size_t logged = franchise_->transactions.size();
    for (const PendingInjury& injury : SeasonTierInjuries(injuries)) {
        if (injury.playerId < 0) continue;
        const Roster& roster = RosterFor(injury.home ? home : away, injury.home);
        uint64_t key = 0;
        for (int place = 0; place < kRosterSkaters && key == 0; ++place) {
            const Player& p = SkaterAtPlace(roster, place);
            if (p.id == injury.playerId) key = p.key;
        }
        if (key == 0) continue;
        const Injury hurt{injury.injury, injury.days, injury.illness, injury.totalDays};
        // An exemption is noted only for an injury that was really applied to a holder.
        if (!ApplyInjuryToHolder(*franchise_, key, hurt, dayIndex)) continue;
        NoteInjuryCapExemption(*franchise_, key, hurt, dayIndex, run().rules.capSwitch);
    }
    // Starts at the log's old length, so exemptions from earlier games are not counted as unread
    // mail a second time.
    for (size_t i = logged; i < franchise_->transactions.size(); ++i) {
        const Transaction& t = franchise_->transactions[i];
        if (t.type == TransactionType::InjuryExempt && t.toClub == season_->playerTeam) ++run().unreadMail;
    }
}

void SeasonHubModel::SimulatedFlash(int games) {
    // One game reads "SIMULATED 1 GAME"; zero takes the plural, "SIMULATED 0 GAMES".
    flash_ = "SIMULATED " + std::to_string(games) + " GAME" + (games == 1 ? "" : "S");
}

// Simulates up to the user's next fixture and then hands that one to the rink. It stops in the hub
// instead when no user fixture is next or when the roster is not fit to play.
void SeasonHubModel::PlayNextGame() {
    const int simulated = DecideUntilUserFixture(*season_, franchise_, day(), run().rules.fighting);
    // nextGame has already moved past the last decided game: with fixtures 10 to 13 simulated it
    // stands at 14, and the seed wanted is that of 13.
    if (simulated > 0) simSeed_ = FixtureSeed(season_->seed, season_->nextGame - 1);
    PublishLeagueMinutes();
    AdvanceWorld("", "");
    FlushArchive();
    if (simulated > 0) SimulatedFlash(simulated);
    const Season& s = *season_;
    // nextGame can lie outside the schedule, so both bounds are tested before it is used as an
    // index.
    const bool userNext = s.nextGame >= 0 && s.nextGame < static_cast<int32_t>(s.schedule.size()) &&
                          IsUserFixture(s, s.schedule[static_cast<size_t>(s.nextGame)]);
    if (!userNext) {
        AppendIncomingTradeFlash();
        BuildItems();
        Autosave();
        return;
    }
    if (simulated > 0) Autosave();
    const ScheduledGame fixture = s.schedule[static_cast<size_t>(s.nextGame)];
    // The check reads the user's roster, which a new game may not have filled yet.
    RosterFor(s.playerTeam, fixture.home == s.playerTeam);
    const std::string reason = RosterBlockingReason();
    // A blocked roster leaves the fixture undecided, so the user can mend the line-up and choose
    // the game again.
    if (!reason.empty()) {
        flash_ = reason;
        AppendIncomingTradeFlash();
        BuildItems();
        return;
    }
    AppendIncomingTradeFlash();
    rinkGameIsPlayoff_ = false;
    rinkGameIsLeague_ = true;
    rinkGameIndex_ = s.nextGame;
    PushRink(fixture.home, fixture.away, fixture.home == s.playerTeam);
}

// Decides one day's fixtures. The time spent on them and on publishing minutes is added to the
// run's split, apart from the world advance and the archive.
void SeasonHubModel::SimOneDay() {
    const double start = RunClock();
    const int simulated = DecideNextDay(*season_, franchise_, day(), run().rules.fighting);
    if (simulated > 0) simSeed_ = FixtureSeed(season_->seed, season_->nextGame - 1);
    PublishLeagueMinutes();
    run().split.fixtures += RunClock() - start;
    AdvanceWorld("", "");
    FlushArchive();
    SimulatedFlash(simulated);
    AppendIncomingTradeFlash();
    BuildItems();
    Autosave();
    // Comes last so the day is already saved when another screen is asked for.
    MaybePromptDeadline();
}

// Takes the same steps as PlayNextGame up to the user's fixture but does not go to the rink.
void SeasonHubModel::SimToPlayer() {
    const int simulated = DecideUntilUserFixture(*season_, franchise_, day(), run().rules.fighting);
    if (simulated > 0) simSeed_ = FixtureSeed(season_->seed, season_->nextGame - 1);
    PublishLeagueMinutes();
    AdvanceWorld("", "");
    FlushArchive();
    SimulatedFlash(simulated);
    AppendIncomingTradeFlash();
    BuildItems();
    Autosave();
    MaybePromptDeadline();
}

void SeasonHubModel::AdvanceWorld(const std::string& first, const std::string& second) {
    // Cleared before the franchise check, so a count from an earlier day can never be shown again.
    incomingOffers_ = 0;
    if (franchise_ == nullptr) return;
    RefreshRules();
    ::AdvanceWorld(*franchise_, run(), first, second);
    waiversPrompted_ = false;  // a new day: the wire may be shown again
    // The note counts the offers the user can answer on the day the hub now
    // shows, not those the day brought: none once the window has closed.
    const int32_t today = ActionDay(*season_);
    if (TradeWindow(SeasonCalendarFor(*season_), today).open)
        incomingOffers_ = WaitingOfferCount(*franchise_, today);
}

// Asks for the waiver screen at most once between world advances, and only if no other screen has
// been asked for. The players shown are remembered for SettleWaiverPasses.
bool SeasonHubModel::MaybePromptWaivers() {
    if (waiversPrompted_ || franchise_ == nullptr || outcome_.open != HubOutcome::Open::Nothing) return false;
    if (!WaiverClaimPossible(*franchise_)) return false;
    waiversPrompted_ = true;
    waiversShown_.clear();
    for (const WaiverBoardRow& row : UserWaiverBoard(*franchise_)) waiversShown_.push_back(row.playerId);
    outcome_.open = HubOutcome::Open::Waivers;
    return true;
}

// The wire was left: who was on it and not claimed is passed over, in the
// franchise, so that a reload the same day does not offer him again.
void SeasonHubModel::SettleWaiverPasses() {
    if (waiversShown_.empty() || franchise_ == nullptr) return;
    std::vector<uint64_t> claimed;
    for (const WaiverIntent& intent : run().waiverIntents) claimed.push_back(intent.playerKey);
    // The exchange empties the shown list as it is handed over, so a second call finds nothing to
    // settle and returns at once.
    PassOverWaivers(*franchise_, std::exchange(waiversShown_, {}), claimed);
    Autosave();
}

bool SeasonHubModel::MaybePromptDeadline() {
    // Another screen asked for first keeps the day waiting for the next chance.
    if (franchise_ == nullptr || !run().deadlineHeld || outcome_.open != HubOutcome::Open::Nothing) return false;
    run().deadlineHeld = false;
    // Moves the held result out of the run and leaves an empty one, so the same deadline day is
    // not shown twice.
    deadlineShown_ = std::exchange(run().deadline, DeadlineDayResult{});
    outcome_.open = HubOutcome::Open::DeadlineDay;
    return true;
}

void SeasonHubModel::EnsureWorldSeasons() {
    if (franchise_ != nullptr) ::EnsureWorldSeasons(*franchise_, run().clubs);
}

void SeasonHubModel::FinishWorldSeasons() {
    if (franchise_ == nullptr) return;
    WorldAdvanceOptions options;
    options.seed = season_->seed;
    options.fighting = GameSettings().fighting;
    options.rosters = [](const std::string& club, bool home) { return LoadRoster(club, home ? 1 : 1000); };
    options.lastCompletedDay = season_->LastCompletedDay();
    options.capSwitch = run().rules.capSwitch;
    // The end date lies beyond any season's calendar, so the advance is not cut short by a date.
    AdvanceWorldPure(*franchise_, CalendarDate{12, 31, 9999}, options);
}

// A franchise without club rosters gets a newly built world; a loaded one is repaired in place,
// and each kind of repair is logged only if it changed or found something.
void SeasonHubModel::EnsureLeagueWorld() {
    if (franchise_ == nullptr) return;
    if (franchise_->clubRosters.empty()) {
        BuildLeagueWorld(*franchise_, norvik::ClockSeed());
    } else {
        const LoadedWorldRepairs done = RepairLoadedWorld(*franchise_, run().affiliations, AuthoredToneLookup());
        norvik::Logger log;
        if (done.renamed > 0)
            log.Log("SeasonHubState: renamed " + std::to_string(done.renamed) +
                    " copied player(s) - a spare goalie had been minted as a copy of their club's starter");
        if (done.renumbered > 0)
            log.Log("SeasonHubState: gave " + std::to_string(done.renumbered) +
                    " player(s) a free sweater number - two players shared one, and their stat lines would have "
                    "merged");
        if (done.stillSharing > 0)
            log.Err("SeasonHubState: " + std::to_string(done.stillSharing) +
                    " player(s) still share a sweater number - a club has more players than the 96 available numbers");
        if (done.tonesRestored > 0)
            log.Log("SeasonHubState: restored the chosen skin tone for " + std::to_string(done.tonesRestored) +
                    " authored player(s) the save predated");
    }
    // Runs after both branches, on a newly built world as well as a loaded one.
    const int raised = season::RepairLegacyInternationalFillers(*franchise_);
    if (raised > 0)
        norvik::Logger().Log("SeasonHubState: raised " + std::to_string(raised) +
                             " filler player(s) of an older version to the cup's least ratings");
    // Line-ups cached before the build or the repairs may still carry old names and numbers, so
    // they are dropped once the world is settled.
    day().rosterCache.clear();
}

void SeasonHubModel::MaybeSendSeasonStartMail() {
    if (franchise_ == nullptr) return;
    const std::vector<MailLine> letters = SeasonStartMailOnce(*franchise_);
    franchise_->mail.insert(franchise_->mail.end(), letters.begin(), letters.end());
    // Raised by exactly the number of letters appended, so an empty list changes neither the mail
    // nor the count.
    run().unreadMail += static_cast<int32_t>(letters.size());
}

void SeasonHubModel::FillCpuLetters() {
    if (franchise_ == nullptr) return;
    // Minutes are published first so that the vacancies are filled after the latest games have
    // been counted.
    PublishLeagueMinutes();
    const int changed = FillWorldVacancies(*franchise_);
    if (changed > 0 && seams_.debug)
        norvik::Logger().Log("SeasonHubState: filled captaincy vacancies at " + std::to_string(changed) +
                             " CPU club(s)");
}

// With "SIMULATED 3 GAMES" and one offer the result is "SIMULATED 3 GAMES   1 TRADE REQUEST
// WAITING". No offers return the text unchanged, and an empty flash gets no leading gap.
std::string WithTradeRequests(const std::string& flash, int32_t offers) {
    if (offers == 0) return flash;
    std::string text = flash;
    if (!text.empty()) text += "   ";
    return text + std::to_string(offers) + (offers == 1 ? " TRADE REQUEST WAITING" : " TRADE REQUESTS WAITING");
}

void SeasonHubModel::AppendIncomingTradeFlash() {
    flash_ = WithTradeRequests(flash_, incomingOffers_);
    // Set back to zero so that a second call does not add the same note again.
    incomingOffers_ = 0;
}

// Writes everything queued since the last flush in one transaction. When neither games nor
// franchise records are due it returns before opening the database.
void SeasonHubModel::FlushArchive() {
    std::vector<ArchivedGame> games = std::exchange(day().archive, {});
    const bool gamesDue = !games.empty() && season_->runId >= 1;
    // Records need a franchise with a nonzero run id and at least one transaction or injury event
    // waiting.
    const bool recordsDue = franchise_ != nullptr && franchise_->runId != 0 &&
                            (!franchise_->transactions.empty() || !franchise_->injuryEvents.empty());
    if (!gamesDue && !recordsDue) return;
    const double start = RunClock();
    Database archive;
    if (OpenHistoryArchive(archive)) {
        // Each writer brackets its own rows; inside this one transaction they
        // are written, and the file synced, once for the whole action.
        DbTransaction action(archive);
        // The lines go in through the pending tables and are folded into the
        // line tables before the file is closed: at rest it holds them where
        // every reader of the archive looks.
        if (gamesDue && HistoryRepository::RecordGames(archive, season_->runId, season_->startYear, games))
            history::FoldPendingLines(archive);
        // When no records are due this is simply true and nothing is written.
        const bool transactions =
            !recordsDue || TransactionRepository::RecordTransactions(archive, franchise_->runId, franchise_->transactions);
        const bool injuries =
            !recordsDue || InjuryEventRepository::RecordInjuryEvents(archive, franchise_->runId, franchise_->injuryEvents);
        // Each log is emptied only after the commit succeeded and its own writer reported success;
        // otherwise its entries stay in the franchise for the next flush.
        if (action.commit() && recordsDue) {
            if (transactions) franchise_->transactions.clear();
            if (injuries) franchise_->injuryEvents.clear();
        }
    }
    run().split.archive += RunClock() - start;
}
