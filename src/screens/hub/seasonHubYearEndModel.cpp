// The season hub's year end: the draft held without a screen, the decision
// prompts, both halves of the off-season with their progress, the archive of
// the world's season and the start of the next season with its summary.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <utility>

#include "engine/logger.h"
#include "franchise/development/offSeasonProgress.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/development/recruiting.h"
#include "franchise/development/userClubDressing.h"
#include "franchise/franchise.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/libraryIntake.h"
#include "franchise/market/resignings.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/market/tradeTexts.h"
#include "franchise/rosterMoves.h"
#include "franchise/season/mailbox.h"
#include "franchise/season/seasonStartMail.h"
#include "franchise/seasonRunner.h"
#include "franchise/yearRunner.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "league/database.h"
#include "league/leagueRules.h"
#include "league/leagueTable.h"
#include "league/teamRepository.h"
#include "screens/hub/seasonHubModel.h"

namespace {

using season::OffSeasonStage;
using season::ReportOffSeason;

const char* ScreenName(HubDecisionScreen screen) {
    switch (screen) {
        case HubDecisionScreen::Resign: return "RE-SIGN PLAYERS";
        case HubDecisionScreen::Qualify: return "QUALIFYING OFFERS";
        case HubDecisionScreen::FaTargets: return "FREE AGENT TARGETS";
        case HubDecisionScreen::Recruit: return "RECRUITING";
        case HubDecisionScreen::OfferSheets: return "OFFER SHEETS";
        case HubDecisionScreen::ProspectSigning: return "PROSPECT SIGNING";
    }
    return "";
}

void AppendCount(std::string& line, int count, const char* one, const char* many) {
    if (count <= 0) return;
    line += "   " + std::to_string(count) + (count == 1 ? one : many);
}

}  // namespace

std::string YearEndSummary(int32_t newStartYear, const YearEndCounts& counts) {
    std::string line = "SEASON " + FormatSeasonYears(newStartYear) + " BEGINS";
    AppendCount(line, counts.preSeasonTrades, " PRE-SEASON TRADE", " PRE-SEASON TRADES");
    AppendCount(line, counts.clubsStillShort, " CLUB STILL SHORT", " CLUBS STILL SHORT");
    AppendCount(line, counts.recruitsSigned, " RECRUIT SIGNED", " RECRUITS SIGNED");
    AppendCount(line, counts.movedOn, " MOVED ON", " MOVED ON");
    AppendCount(line, counts.seniorsGraduated, " SENIOR GRADUATED", " SENIORS GRADUATED");
    AppendCount(line, counts.tradeOffers, " TRADE OFFER WAITING", " TRADE OFFERS WAITING");
    return line;
}

// The one place the decision screens open. Those this build does not have
// yet are logged and open nothing, and the caller goes on as if the user had
// decided nothing (no offers, targets or recruits).
bool SeasonHubModel::OpenDecisionScreen(HubDecisionScreen screen) {
    switch (screen) {
        case HubDecisionScreen::Resign:
            outcome_.open = HubOutcome::Open::Resign;
            outcome_.resign = ResignDesk{franchise_, &decisionDone_, SeasonYear(*franchise_)};
            return true;
        case HubDecisionScreen::Qualify:
            outcome_.open = HubOutcome::Open::Qualify;
            outcome_.qualify = QualifyDesk{franchise_, &decisionDone_, &qualifyChoices_};
            return true;
        case HubDecisionScreen::FaTargets:
            outcome_.open = HubOutcome::Open::FaTargets;
            outcome_.targets = TargetDesk{franchise_, &decisionDone_, &faTargets_};
            return true;
        case HubDecisionScreen::OfferSheets:
            if (!offerSheetsOpen_ && !prospectSigningOpen_) decisionLogMark_ = franchise_->transactions.size();
            outcome_.open = HubOutcome::Open::OfferSheets;
            outcome_.offerSheets =
                OfferSheetDesk{franchise_, offSeasonYear_ != 0 ? offSeasonYear_ : SeasonYear(*franchise_),
                               offSeasonLastDay_};
            return true;
        case HubDecisionScreen::ProspectSigning:
            decisionLogMark_ = franchise_->transactions.size();
            outcome_.open = HubOutcome::Open::ProspectSigning;
            outcome_.prospects = ProspectDesk{franchise_, run().affiliations, offSeasonYear_, offSeasonLastDay_};
            return true;
        case HubDecisionScreen::Recruit: {
            // The school's prestige by the finish just played, worst first, as
            // the off-season resolves the answers with.
            const std::vector<StandingsRow> sorted = season_->standings.Sorted();
            std::vector<std::string> worstFirst;
            for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) worstFirst.push_back(it->club);
            outcome_.open = HubOutcome::Open::Recruit;
            outcome_.recruit = RecruitBoard{franchise_, SchoolPrestige(*franchise_, franchise_->playerTeam, worstFirst),
                                            &decisionDone_, &recruitChoices_};
            return true;
        }
    }
    norvik::Logger().Log(std::string("SeasonHubState: \"") + ScreenName(screen) + "\" " + kHubNotInThisBuild);
    missingScreens_.push_back(screen);
    return false;
}

void SeasonHubModel::HoldDraft() {
    if (franchise_ == nullptr) return;
    HoldOwedDraft(*franchise_, season_->standings, [this](Franchise&) { FinishWorldSeasons(); }, run().clubs);
}

bool SeasonHubModel::MaybePromptResign() {
    if (franchise_ == nullptr || resignPrompted_) return false;
    if (CollectExpiring(*franchise_, run().affiliations).empty()) return false;
    resignPrompted_ = true;
    return OpenDecisionScreen(HubDecisionScreen::Resign);
}

bool SeasonHubModel::MaybePromptQualify() {
    if (franchise_ == nullptr || qualifyPrompted_ || !LeagueIsTop(franchise_->league)) return false;
    const std::vector<ExpiringEntry> expiring = CollectExpiring(*franchise_, run().affiliations);
    const bool undecided = std::any_of(expiring.begin(), expiring.end(), [](const ExpiringEntry& e) {
        return e.status == 1 && !e.affiliateRights && e.lock == 0;
    });
    if (!undecided) return false;
    qualifyPrompted_ = true;
    return OpenDecisionScreen(HubDecisionScreen::Qualify);
}

void SeasonHubModel::PromptPendingOffersIfAny() {
    if (franchise_ == nullptr || offerSheetsPrompted_) return;
    offerSheetsPrompted_ = true;
    const std::vector<PendingOfferSheet>& sheets = franchise_->offerSheets;
    const bool addressed = std::any_of(sheets.begin(), sheets.end(),
                                       [this](const PendingOfferSheet& s) { return s.holder == season_->playerTeam; });
    if (addressed && OpenDecisionScreen(HubDecisionScreen::OfferSheets)) offerSheetsOpen_ = true;
}

void SeasonHubModel::EnsureLibraryIntake() {
    if (franchise_ == nullptr) return;
    // Only an existing database is read: a hub never makes one to find nobody in it.
    const std::string path = ResolvePreferredDbPath();
    std::error_code ec;
    Database db;
    if (path.empty() || !std::filesystem::exists(path, ec) || !db.open(path)) {
        norvik::Logger().Log("SeasonHubState: no league database to take created players from; the pool stays as it was");
        return;
    }
    const int added = TakeCreatedPlayers(*franchise_, db);
    if (added > 0) {
        norvik::Logger().Log("SeasonHubState: " + std::to_string(added) + " created player(s) joined the free-agent pool");
        RequestSave();
    }
}

void SeasonHubModel::OpenOwedOfferSheets() {
    if (!offerSheetsOwed_ || outcome_.open != HubOutcome::Open::Nothing) return;
    offerSheetsOwed_ = false;
    if (OpenDecisionScreen(HubDecisionScreen::OfferSheets)) offerSheetsOpen_ = true;
}

void SeasonHubModel::ArchiveWorldSeason() {
    if (franchise_->runId <= 0 || franchise_->worldStats.empty()) return;
    Database archive;
    if (!OpenHistoryArchive(archive)) return;
    // The user's league stands in the tables for the day's upkeep, but its
    // games are archived one by one: a season row of it would count twice.
    LeagueSeasonTables others = franchise_->worldStats;
    others.erase(franchise_->league);
    if (!others.empty())
        HistoryRepository::RecordPlayerSeasons(archive, franchise_->runId, SeasonYear(*franchise_), others);
    RecordWorldLeagueAwards(archive);
}

void SeasonHubModel::AdvanceFranchiseYear() {
    if (franchise_ == nullptr) return;
    if (progressBegin_) progressBegin_();
    const season::OffSeasonProgressScope scope([this](OffSeasonStage stage, int done, int total) {
        if (progress_) progress_(static_cast<int>(stage), done, total);
    });
    ReportOffSeason(OffSeasonStage::WrappingUp, 0, 0);
    // An unfinished international cup is played out to its champion first.
    if (!Cup().squads.empty()) SimIntlCupToChampion();
    resignPrompted_ = false;
    qualifyPrompted_ = false;
    HoldDraft();
    ArchiveWorldSeason();
    EnsureLeagueWorld();
    offSeasonYear_ = SeasonYear(*franchise_);
    offSeasonLastDay_ = season_->LastCompletedDay();
    PreparedOffSeason prepared = PrepareYearEnd(*franchise_, run(), std::exchange(qualifyChoices_, {}));

    bool waits = false;
    if (prepared.offerFreeAgentTargets) {
        waits = OpenDecisionScreen(HubDecisionScreen::FaTargets);
    } else if (IsCollegeLeague(franchise_->league) &&
               OrgRosterCapFor(franchise_->league) - OrganisationCount(franchise_->roster) > 0 &&
               !RecruitCandidates(*franchise_).empty()) {
        waits = OpenDecisionScreen(HubDecisionScreen::Recruit);
    }
    if (waits) {
        prepared_ = std::move(prepared);
        preparedPending_ = true;
        return;
    }
    CompletePreparedFranchiseOffSeason(std::move(prepared), {}, {});
}

void SeasonHubModel::CompletePreparedFranchiseOffSeason(PreparedOffSeason prepared,
                                                        const std::vector<FreeAgentTarget>& targets,
                                                        const std::vector<uint64_t>& recruits) {
    if (franchise_ == nullptr) return;
    const season::OffSeasonProgressScope scope([this](OffSeasonStage stage, int done, int total) {
        if (progress_) progress_(static_cast<int>(stage), done, total);
    });
    const CompletedOffSeason done = CompleteYearEnd(*franchise_, prepared, targets, recruits);
    offSeasonReport_ = done.result;
    yearEndCounts_ = YearEndCounts{};
    yearEndCounts_.preSeasonTrades = done.capTrades;
    yearEndCounts_.clubsStillShort = done.clubsWithOpenPlaces;
    yearEndCounts_.recruitsSigned = static_cast<int>(done.recruiting.signedKeys.size());
    yearEndCounts_.movedOn = static_cast<int>(prepared.juniorLeavers.size());
    yearEndCounts_.seniorsGraduated = static_cast<int>(prepared.graduates.size());

    // The year's moves make the new season's first mail; the archive takes
    // them (and keeps them in the franchise for a later write when it does not).
    const std::vector<Transaction> yearMoves = franchise_->transactions;
    FlushArchive();
    StartNextYear(*franchise_, run().clubs);
    outcome_.pollInput = true;
    StartNewSeasonState();

    const ClubNameFn label = [](const std::string& club) { return ClubLabelFor(club); };
    run().unreadMail = static_cast<int32_t>(MailboxLines(yearMoves, season_->playerTeam, label, SeasonYear(*franchise_),
                                                         franchise_->mail, -1, {}, offSeasonLastDay_, &franchise_->alumni)
                                                .size());

    // The offers the off-season made wait in the mailbox as they do in the
    // trades screen, counted alike.
    const int32_t today = std::max(season_->LastCompletedDay(), 0);
    const std::vector<MailLine> offers = WaitingOfferMail(*franchise_, today, label);
    franchise_->mail.insert(franchise_->mail.end(), offers.begin(), offers.end());
    run().unreadMail += static_cast<int32_t>(offers.size());
    yearEndCounts_.tradeOffers = WaitingOfferCount(*franchise_, today);
    flash_ = YearEndSummary(season_->startYear, yearEndCounts_);
    BuildItems();
    Autosave();

    // The prospects are answered first and the rivals' offer sheets after
    // them, as the next screen over the hub.
    const std::vector<PendingOfferSheet>& sheets = franchise_->offerSheets;
    offerSheetsOwed_ = std::any_of(sheets.begin(), sheets.end(),
                                   [this](const PendingOfferSheet& s) { return s.holder == season_->playerTeam; });
    if (!franchise_->prospectOffers.empty() && OpenDecisionScreen(HubDecisionScreen::ProspectSigning))
        prospectSigningOpen_ = true;
    if (!prospectSigningOpen_) OpenOwedOfferSheets();
}

// The run's day state for the new season, as a hub opened on it would have.
void SeasonHubModel::StartNewSeasonState() {
    ResetSeasonRun(run());
    day().keepArchiveLines = season_->runId >= 1;
    simSeed_ = season_->seed == 0 ? 1u : season_->seed;
    playoffStats_ = SeasonStatTable{};
    cupStats_ = SeasonStatTable{};
    seasonAwards_.clear();
    awardsRecorded_ = AwardsRecorded::None;
    LoadStatsFromHistory();
    PublishLeagueMinutes();
    const std::vector<MailLine> letters = SeasonStartMailOnce(*franchise_);
    franchise_->mail.insert(franchise_->mail.end(), letters.begin(), letters.end());
}

// A matched sheet or a signed prospect joins the user's club after the year
// end's last roster repair, on the scratched list: the repair a day would run
// lets him take a place the year emptied, so the season's first game can be
// played, and his move is new mail like the year's others.
void SeasonHubModel::SettleYearEndDecisions() {
    if (franchise_ == nullptr) return;
    const std::vector<Transaction>& log = franchise_->transactions;
    const size_t mark = std::min(decisionLogMark_, log.size());
    const std::vector<Transaction> moves(log.begin() + static_cast<std::ptrdiff_t>(mark), log.end());
    const ClubNameFn label = [](const std::string& club) { return ClubLabelFor(club); };
    run().unreadMail += static_cast<int32_t>(MailboxLines(moves, season_->playerTeam, label, SeasonYear(*franchise_),
                                                          {}, -1, {}, offSeasonLastDay_, &franchise_->alumni)
                                                 .size());
    const int32_t day = std::max(season_->LastCompletedDay(), 0);
    // The year end chose who dresses before a matched player came back: it
    // chooses again with him, or one stronger than a player it dressed sits
    // scratched behind him all season. A prospect stays where his screen
    // said he would go.
    const bool matched = std::any_of(moves.begin(), moves.end(), [this](const Transaction& t) {
        return t.toClub == season_->playerTeam && t.notes == kMatchedOfferSheetNote;
    });
    if (matched) {
        std::vector<std::string> promoted;
        DressUserClub(*franchise_, run().affiliations, day, false, promoted);
    }
    NormalizeRoster(*franchise_, run().affiliations, franchise_->playerTeam, franchise_->roster, day, true, nullptr,
                    run().rules.capSwitch);
}

// What the decision screens hand back when they are left.
void SeasonHubModel::ResumeOffSeasonDecisions() {
    if (offerSheetsOpen_ || prospectSigningOpen_) {
        offerSheetsOpen_ = false;
        prospectSigningOpen_ = false;
        SettleYearEndDecisions();
        day().rosterCache.clear();
        FlushArchive();
        Autosave();
    }
    if (preparedPending_) {
        // Left without finishing: the year end keeps waiting.
        if (!decisionDone_) return;
        decisionDone_ = false;
        preparedPending_ = false;
        PreparedOffSeason prepared = std::move(*prepared_);
        prepared_.reset();
        CompletePreparedFranchiseOffSeason(std::move(prepared), faTargets_, recruitChoices_);
        faTargets_.clear();
        recruitChoices_.clear();
        return;
    }
    if (!decisionDone_) return;
    decisionDone_ = false;
    // The development report can be finished at any time of the season; only
    // at the year end does its done flag ask for the advance.
    const bool advanceOffered = std::find(items_.begin(), items_.end(), Item::AdvanceSeason) != items_.end();
    if (!advanceOffered) return;
    if (!MaybePromptResign() && !MaybePromptQualify()) AdvanceFranchiseYear();
}
