// The season hub's menu: which entries the season's phase offers, their
// labels, the texts under the play entries and in the header, and what each
// entry does.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/logger.h"
#include "franchise/franchise.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/market/waivers.h"
#include "franchise/playoffs.h"
#include "franchise/season/seasonCalendar.h"
#include "league/leagueRules.h"
#include "league/leagueTable.h"
#include "league/teamRepository.h"
#include "screens/hub/seasonHubModel.h"
#include "ui/menuCursor.h"
#include "ui/seriesText.h"

namespace {

using Item = SeasonHubItem;

// A cup without squads counts as no cup at all. Otherwise it runs until both groups' fixtures are
// used up, the knockout has been drawn up and currentRound has passed the last round.
bool CupInProgress(const season::CupRun& cup) {
    if (cup.squads.empty()) return false;
    // The gap between the last group game and the first knockout round still counts as in
    // progress, so the cup entries stay on the menu while the knockout is yet to start.
    return cup.nextA < cup.groupAFixtures.size() || cup.nextB < cup.groupBFixtures.size() || !cup.knockoutStarted ||
           cup.knockout.rounds.empty() || cup.knockout.currentRound < static_cast<int32_t>(cup.knockout.rounds.size());
}

bool PlayoffsExist(const Season& season) { return !season.playoffs.rounds.empty(); }
bool PlayoffsRunning(const Season& season) {
    // currentRound equal to the number of rounds means the bracket is finished: with four rounds,
    // 0 to 3 are running and 4 is over.
    return PlayoffsExist(season) && season.playoffs.currentRound < static_cast<int32_t>(season.playoffs.rounds.size());
}
bool PlayoffsOver(const Season& season) { return PlayoffsExist(season) && !PlayoffsRunning(season); }
// Also the bounds check for schedule[nextGame], which SeasonLine relies on. An empty schedule or a
// negative nextGame counts as not running.
bool RegularSeasonRunning(const Season& season) {
    return season.nextGame >= 0 && season.nextGame < static_cast<int32_t>(season.schedule.size());
}
// With fewer than four clubs in the standings there are no playoffs to start, and BuildItems
// treats the season as done once the schedule is played.
bool BracketCanForm(const Season& season) { return season.standings.rows.size() >= 4; }
// The lower bound matters: with a stored 0, a series at 0-0 would already count as decided.
int32_t WinsNeeded(const PlayoffSeries& s) { return std::clamp(s.winsNeeded, 1, 9); }
bool InSeries(const PlayoffSeries& s, const std::string& club) { return s.higherSeed == club || s.lowerSeed == club; }

// The entries that play many games at once or move the season on: a press
// meant for an entry that went away never runs one of them.
bool MustBeChosen(Item item) {
    switch (item) {
        case Item::SimToMyNextGame:
        case Item::StartThePlayoffs:
        case Item::SimSeries:
        case Item::SimToChampion:
        case Item::SkipToCupChampion:
        case Item::SimDraft:
        case Item::AdvanceSeason: return true;
        // A new entry that plays many games or moves the season on has to be added above, or it
        // falls through to false here.
        default: return false;
    }
}

// Whether the club is out of the playoffs: never in the field, or beaten in
// a decided series of any round.
bool OutOfThePlayoffs(const Playoffs& playoffs, const std::string& club) {
    // An empty seed list also lands here, so before any seeding every club counts as out.
    if (std::find(playoffs.seeds.begin(), playoffs.seeds.end(), club) == playoffs.seeds.end()) return true;
    for (const auto& round : playoffs.rounds) {
        for (const PlayoffSeries& s : round) {
            const int32_t need = WinsNeeded(s);
            // A series needing 4 wins that stands 4-2 for the higher seed puts the lower seed out;
            // at 3-2 neither club is out.
            if (s.higherWins >= need && s.lowerSeed == club) return true;
            // The higherWins test lets one club lose at most: if both counts reach the target, the
            // higher seed is taken as the winner.
            if (s.lowerWins >= need && s.higherWins < need && s.higherSeed == club) return true;
        }
    }
    return false;
}

// An id that matches no club is returned as it is, so a label still shows something.
std::string ClubNameIn(const std::vector<TeamInfo>& clubs, const std::string& id) {
    for (const TeamInfo& club : clubs)
        if (club.TeamID == id) return club.Name;
    return id;
}

}  // namespace

// Rebuilds the whole menu from the season's current state, so it has to run again after anything
// that changes the phase, as the SimDraft case in Activate does. The order of the insertions is
// the order on screen. It also notices the moment the regular season ends.
void SeasonHubModel::BuildItems() {
    // Taken before the list is cleared, since the index means nothing once the entries have
    // shifted.
    const std::optional<Item> was = ui::EntryUnder(items_, cursor_);
    items_.clear();
    const Season& s = *season_;
    const bool cupOn = CupInProgress(Cup());
    // Cup statistics outlast the cup itself: they keep a second cup from being offered this season
    // and keep CUP LEADERS on the menu after the final.
    const bool cupTable = !cupStats_.skaters.empty() || !cupStats_.goalies.empty();
    const bool regular = RegularSeasonRunning(s);
    bool offeredCupStart = false;
    if (cupOn) {
        items_.insert(items_.end(), {Item::IntlCup, Item::PlayCupGame, Item::SimCupGame, Item::SkipToCupChampion});
        // Added here while the cup runs and further down only when it does not, so the entry
        // cannot appear twice.
        items_.push_back(Item::CupLeaders);
    } else if (!cupTable && regular && s.nextGame == 0) {
        // The cup can be started only before the first league game, while nextGame is still 0.
        items_.push_back(Item::StartIntlCup);
        offeredCupStart = true;
    }

    bool playoffBlock = false;
    if (regular) {
        // A running cup, or one on offer, holds back the league games. At nextGame 0 with no cup
        // statistics, START INTERNATIONAL CUP stands without PLAY NEXT GAME; once cupStartFailed_
        // is 1 both are listed, so a cup that cannot start does not block the season.
        const bool cupFirst = cupOn || (cupStartFailed_ != 1 && offeredCupStart);
        if (cupFirst) {
            playoffBlock = PlayoffsExist(s);
        } else {
            // When the user's club has no fixture left, SIM DAY remains so the other clubs' games
            // can still be finished.
            const bool userGame = s.NextPlayerFixture().has_value();
            if (userGame) items_.push_back(Item::PlayNextGame);
            items_.push_back(Item::SimDay);
            if (userGame) items_.push_back(Item::SimToMyNextGame);
        }
    } else if (!PlayoffsExist(s)) {
        if (BracketCanForm(s)) items_.push_back(Item::StartThePlayoffs);
    } else {
        playoffBlock = true;
    }
    if (playoffBlock && PlayoffsRunning(s)) {
        const std::optional<PlayoffSeries> next = NextPlayoffSeries(s.playoffs);
        if (next && InSeries(*next, s.playerTeam)) {
            items_.push_back(Item::PlayPlayoffGame);
            items_.push_back(Item::SimPlayoffGame);
            // In a series decided by one win, simulating the series would be the same as
            // simulating the game, so the entry is left out.
            if (WinsNeeded(*next) > 1) items_.push_back(Item::SimSeries);
        } else {
            items_.push_back(Item::SimPlayoffGame);
            // Without a next series the entry stays, and ItemLabel then gives it a label without
            // club names.
            if (!next || WinsNeeded(*next) > 1) items_.push_back(Item::SimSeries);
            // A club that is through and waiting for its next opponent does not get this entry,
            // which would play its own coming series without it.
            if (OutOfThePlayoffs(s.playoffs, s.playerTeam)) items_.push_back(Item::SimToChampion);
        }
    }

    if (!cupOn && cupTable) items_.push_back(Item::CupLeaders);
    items_.push_back(Item::AroundTheLeague);
    if (franchise_ != nullptr) items_.push_back(Item::Mailbox);
    items_.insert(items_.end(), {Item::TeamManagement, Item::PregameSetup, Item::LeagueInformation});
    if (franchise_ != nullptr)
        items_.insert(items_.end(), {Item::Records, Item::PlayerDevelopment, Item::DraftClass});

    // The season is done in two ways: the bracket has been played out, or the schedule is over and
    // too few clubs exist for a bracket, as with three rows in the standings.
    const bool seasonDone = PlayoffsOver(s) || (!PlayoffsExist(s) && !regular && !BracketCanForm(s));
    // Both draft entries go once this year's draft is held. ADVANCE TO NEXT SEASON below does not
    // wait for it.
    if (franchise_ != nullptr && LeagueIsTop(franchise_->league) && !DraftHeldThisYear() && seasonDone)
        items_.insert(items_.end(), {Item::RunTheDraft, Item::SimDraft});
    if (franchise_ != nullptr && seasonDone) items_.push_back(Item::AdvanceSeason);
    // Added without condition, so the menu is not empty after a build.
    items_.insert(items_.end(), {Item::Settings, Item::SaveAndQuit});

    // Has to follow the last insertion, because the old entry is looked for in the finished list.
    cursor_ = ui::CursorOnEntry(was, cursor_, items_, ui::PastEnd::Last, MustBeChosen);
    // Whatever ended the regular season (a day, a run of days, the user's
    // last game), the hub says so, and the playoffs are the next thing to do.
    if (regularRanAtLastBuild_ && !regular && !PlayoffsExist(s)) {
        // Reached on the one build where the previous build still saw games left; later builds of
        // the same finished season do not repeat the news.
        AnnounceRegularSeasonEnd();
        // Comes after CursorOnEntry because it overrides the position chosen there.
        WaitOnThePlayoffs();
    }
    // Updated after the test above, which needs the value from the previous build.
    regularRanAtLastBuild_ = regular;
}

// The cursor stands on START THE PLAYOFFS once the news is out. The screen
// lets go of what was pressed while the last day was being decided, so only a
// press made after the news starts them, never the one that ended the season
// or a tap queued behind it.
void SeasonHubModel::WaitOnThePlayoffs() {
    const auto start = std::find(items_.begin(), items_.end(), Item::StartThePlayoffs);
    // With too few clubs for a bracket the entry is absent, and the cursor and the input stay as
    // they are.
    if (start == items_.end()) return;
    cursor_ = static_cast<int>(start - items_.begin());
    // Travels to the screen in the outcome that TakeOutcome hands over and resets.
    outcome_.pollInput = true;
}

// Puts the result in front of whatever flash text is already waiting instead of replacing it.
// Without enough clubs for a bracket, the note says only that the season is complete.
void SeasonHubModel::AnnounceRegularSeasonEnd() {
    const Season& s = *season_;
    std::string note = "REGULAR SEASON COMPLETE";
    if (BracketCanForm(s)) {
        const int field = PlayoffFieldSize(static_cast<int>(s.standings.rows.size()));
        // A trial bracket, built just to read its seeds; the season's own playoffs stay empty
        // until the user starts them.
        const std::vector<std::string> seeds = StartPlayoffs(s.standings, field, BracketRule::Reseed).seeds;
        const auto at = std::find(seeds.begin(), seeds.end(), s.playerTeam);
        note += ": " + PlayerClubName();
        // Seeds are counted from 1: a club at index 2 of 16 seeds reads "AS SEED 3 OF 16".
        note += at == seeds.end() ? " MISSED THE PLAYOFFS"
                                  : " MADE THE PLAYOFFS AS SEED " + std::to_string(at - seeds.begin() + 1) + " OF " +
                                        std::to_string(seeds.size());
    }
    // The news comes first; the flash's lines run their words together.
    flash_ = flash_.empty() ? note : note + " - " + flash_;
}

std::string SeasonHubModel::ItemLabel(Item item) const {
    switch (item) {
        case Item::PlayNextGame: return "PLAY NEXT GAME";
        case Item::SimDay: return "SIM DAY";
        case Item::SimToMyNextGame: return "SIM TO MY NEXT GAME";
        case Item::StartThePlayoffs: return "START THE PLAYOFFS";
        case Item::PlayPlayoffGame: return "PLAY PLAYOFF GAME";
        case Item::SimPlayoffGame: return "SIM PLAYOFF GAME";
        case Item::SimSeries: {
            // Looked up on each call, so the label follows the bracket even between two builds of
            // the menu.
            const std::optional<PlayoffSeries> next = NextPlayoffSeries(season_->playoffs);
            if (!next) return "SIM THIS SERIES";
            return "SIM SERIES: " + ClubAbbrFor(next->higherSeed) + " VS " + ClubAbbrFor(next->lowerSeed);
        }
        case Item::SimToChampion: return "SIM TO THE CHAMPION";
        case Item::StartIntlCup: return "START INTERNATIONAL CUP";
        case Item::IntlCup: return "INTERNATIONAL CUP";
        case Item::PlayCupGame: return "PLAY CUP GAME";
        case Item::SimCupGame: return "SIM CUP GAME";
        case Item::SkipToCupChampion: return "SKIP TO CUP CHAMPION";
        case Item::CupLeaders: return "CUP LEADERS";
        case Item::AroundTheLeague: return "AROUND THE LEAGUE";
        case Item::TeamManagement: return "TEAM MANAGEMENT";
        case Item::PregameSetup: return "PRE-GAME SETUP";
        case Item::LeagueInformation: return "LEAGUE INFORMATION";
        case Item::Mailbox: {
            const int32_t unread = run().unreadMail;
            // The count is shown only when above zero.
            return unread > 0 ? "MAILBOX (" + std::to_string(unread) + ")" : "MAILBOX";
        }
        case Item::Records: return "RECORDS";
        case Item::PlayerDevelopment: return "PLAYER DEVELOPMENT";
        case Item::DraftClass: return "DRAFT CLASS";
        case Item::RunTheDraft: return "RUN THE DRAFT";
        case Item::SimDraft: return "SIM THE DRAFT";
        case Item::AdvanceSeason: return "ADVANCE TO NEXT SEASON";
        case Item::Settings: return "SETTINGS";
        case Item::SaveAndQuit: return "SAVE AND QUIT";
    }
    // The switch has no default, so a new entry needs its own case or its row is blank.
    return "";
}

// Describes the user's next league game by scanning forward from nextGame, passing over games
// between other clubs.
std::string SeasonHubModel::PlayLabel() const {
    const Season& s = *season_;
    const auto size = static_cast<int32_t>(s.schedule.size());
    for (int32_t i = std::max(s.nextGame, 0); i < size; ++i) {
        const ScheduledGame& game = s.schedule[static_cast<size_t>(i)];
        const bool home = game.home == s.playerTeam;
        if (!home && game.away != s.playerTeam) continue;
        const std::string opponent = ClubNameIn(run().clubs, home ? game.away : game.home);
        const std::string date = FormatCalendarDate(DateForDay(game.day, SeasonCalendarFor(s)));
        return (home ? "vs " : "at ") + opponent + "  " + date;
    }
    // Means that the user's club has no game left; other clubs may still have some.
    return "SEASON COMPLETE";
}

// Written for a next series that includes the user's club, the case in which PLAY PLAYOFF GAME is
// offered. With no next series the text is empty.
std::string SeasonHubModel::PlayoffLabel() const {
    const Season& s = *season_;
    const std::optional<PlayoffSeries> next = NextPlayoffSeries(s.playoffs);
    if (!next) return "";
    // False stands for the lower seed, and would also be the answer for a club that is not in the
    // series.
    const bool higher = next->higherSeed == s.playerTeam;
    const std::string opponent = ClubNameIn(run().clubs, higher ? next->lowerSeed : next->higherSeed);
    // The sum is the number of games already played: at 2-1, home ice is asked for with 3.
    return ui::PlayerSeriesLine(*next, higher, HigherSeedAtHome(next->higherWins + next->lowerWins), opponent);
}

// Some entries act at once; others only fill outcome_, which HandleButtons returns. Handle then
// writes any pending save before the screen opens.
void SeasonHubModel::Activate() {
    if (items_.empty()) return;
    // The clamp keeps the index inside the list even if the cursor was left beyond its end.
    const Item item = items_[static_cast<size_t>(std::clamp(cursor_, 0, static_cast<int>(items_.size()) - 1))];
    switch (item) {
        case Item::PlayNextGame: PlayNextGame(); return;
        case Item::SimDay: SimOneDay(); return;
        case Item::SimToMyNextGame: SimToPlayer(); return;
        case Item::StartThePlayoffs: BeginPlayoffs(); return;
        case Item::PlayPlayoffGame: PlayPlayoffGame(); return;
        case Item::SimPlayoffGame: SimOnePlayoffGame(); return;
        case Item::SimSeries: SimCurrentSeries(); return;
        case Item::SimToChampion: SimToChampion(); return;
        case Item::StartIntlCup: StartIntlCup(); return;
        case Item::SimDraft:
            HoldDraft();
            // The rebuild drops the two draft entries, so the draft cannot be chosen a second
            // time. Autosave then only raises a request; the file is written by a later flush.
            BuildItems();
            Autosave();
            return;
        case Item::AdvanceSeason:
            // The second prompt is tried only if the first did not open, and either one holds the
            // year back.
            if (!MaybePromptResign() && !MaybePromptQualify()) AdvanceFranchiseYear();
            return;
        case Item::Settings: outcome_.open = HubOutcome::Open::Settings; return;
        case Item::Mailbox: outcome_.open = HubOutcome::Open::Mailbox; return;
        case Item::Records: outcome_.open = HubOutcome::Open::Records; return;
        case Item::PlayerDevelopment: outcome_.open = HubOutcome::Open::PlayerDevelopment; return;
        case Item::DraftClass: outcome_.open = HubOutcome::Open::DraftClass; return;
        case Item::RunTheDraft:
            draftScreenOpen_ = true;
            outcome_.open = HubOutcome::Open::RunTheDraft;
            return;
        case Item::AroundTheLeague:
            outcome_.open = HubOutcome::Open::SubMenu;
            // SubMenu alone does not say which list to show, so menu is set along with it.
            outcome_.menu = SeasonMenu::AroundTheLeague;
            return;
        case Item::TeamManagement:
            // The sub-menu's screens edit the club's squad block, so it is filled first.
            RosterFor(season_->playerTeam, true);
            outcome_.open = HubOutcome::Open::SubMenu;
            outcome_.menu = SeasonMenu::TeamManagement;
            return;
        case Item::LeagueInformation:
            outcome_.open = HubOutcome::Open::SubMenu;
            outcome_.menu = SeasonMenu::LeagueInformation;
            return;
        case Item::PregameSetup:
            // The choices are filled before the screen is asked for, since it is opened on them.
            PreparePregameSetup();
            outcome_.open = HubOutcome::Open::PregameSetup;
            return;
        case Item::SaveAndQuit:
            quitPrompt_ = kHubQuitPrompt;
            // Nothing is saved yet: HandleButtons asks for the save on confirm, and back just
            // closes the prompt.
            quitConfirmOpen_ = true;
            return;
        case Item::IntlCup: PushCupScreen(); return;
        case Item::PlayCupGame: PlayIntlCupGame(); return;
        case Item::SimCupGame: SimIntlCupGame(); return;
        case Item::SkipToCupChampion: SimIntlCupToChampion(); return;
        case Item::CupLeaders: outcome_.open = HubOutcome::Open::CupLeaders; return;
    }
}

void SeasonHubModel::PreparePregameSetup() {
    // Keeps the slots as they were before the setup screen can change them.
    controlsSlotsBefore_ = season_->slots;
    controlsOpen_ = true;
    // Starts from an empty set, because the goaltender labels are appended below and would pile up
    // from one visit to the next.
    pregameChoices_ = SeasonPregameChoices{};
    pregameChoices_.jersey = season_->jersey;
    pregameChoices_.starter = season_->starter;
    pregameChoices_.configured = season_->controlsPicked;
    pregameChoices_.jerseyOptions = {kJerseyHome, kJerseyAway, kJerseyAlternate};
    const Roster& roster = RosterFor(season_->playerTeam, true);
    // Labels keep the roster's order, so a label's index is also the goaltender's index. Jersey 31
    // gives "#31 " followed by the name.
    for (const Goalie& goalie : roster.goalies) {
        std::string label(1, '#');
        label += std::to_string(goalie.jersey);
        label += ' ';
        label += goalie.name;
        pregameChoices_.goalieLabels.push_back(std::move(label));
    }
}

// Joins the league, the years and the phase. The order of the tests matters: the champion is read
// only after running playoffs have been ruled out.
std::string SeasonHubModel::SeasonLine() const {
    const Season& s = *season_;
    std::string line = s.league;
    // The league is stored with underscores between words, which are shown as spaces.
    std::replace(line.begin(), line.end(), '_', ' ');
    const std::string years = FormatSeasonYears(s.startYear);
    if (!years.empty()) line += "  " + years;
    line += "   ";
    // The running check comes first because it guarantees that the index is valid.
    if (RegularSeasonRunning(s) && s.schedule[static_cast<size_t>(s.nextGame)].day >= 0) {
        line += FormatCalendarDate(DateForDay(ActionDay(s), SeasonCalendarFor(s)));
    } else if (!PlayoffsExist(s)) {
        line += "REGULAR SEASON COMPLETE";
    } else if (PlayoffsRunning(s)) {
        line += "PLAYOFFS";
    } else {
        line += s.playoffs.champion() == s.playerTeam ? "CHAMPIONS" : "PLAYOFFS OVER";
    }
    return line;
}

// Wins, losses and ties in that order; the points come from StandingsPoints, so the scoring rule
// is not repeated here.
std::string SeasonHubModel::RecordLine() const {
    for (const StandingsRow& row : season_->standings.rows) {
        if (row.club != season_->playerTeam) continue;
        return std::to_string(row.wins) + "-" + std::to_string(row.losses) + "-" + std::to_string(row.ties) + "   " +
               std::to_string(StandingsPoints(row)) + " PTS";
    }
    // A club without a row in the standings reads as one that has not played.
    return "0-0-0   0 PTS";
}

std::string SeasonHubModel::TradeWindowText(bool& open) const {
    const Season& s = *season_;
    // Set before the early return, so a college league reports a closed window along with its
    // empty text.
    open = false;
    if (franchise_ != nullptr && IsCollegeLeague(franchise_->league)) return "";
    const SeasonCalendar calendar = SeasonCalendarFor(s);
    // The window is judged on the day the header shows, as the trades are dated.
    const int32_t dayNow = ActionDay(s);
    const TradeWindowStatus window = TradeWindow(calendar, dayNow);
    int32_t left = 0;
    // Counts the user's remaining games up to and including the deadline day: with a deadline on
    // day 120 and games on days 118, 120 and 123, left is 2.
    for (size_t i = static_cast<size_t>(std::max(s.nextGame, 0)); i < s.schedule.size(); ++i) {
        const ScheduledGame& game = s.schedule[i];
        if ((game.home == s.playerTeam || game.away == s.playerTeam) && game.day <= window.deadlineDay) ++left;
    }
    open = window.open;
    return TradeWindowLine(calendar, dayNow, left);
}

std::string SeasonHubModel::WaiverText() const {
    // No text outside a franchise or when it ignores waivers.
    if (franchise_ == nullptr || franchise_->ignoreWaivers) return "";
    // Measured from the last completed day, unlike the trade window, which uses ActionDay. A
    // negative day is raised to 0.
    return WaiverLine(*franchise_, std::max(season_->LastCompletedDay(), 0));
}
