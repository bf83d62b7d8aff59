// The season hub's played games: the match configuration of a league or
// playoff game, and what the hub takes back when a screen above it closes
// (the match's result and seats, the pre-game setup's choices).
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/gameSettings.h"
#include "franchise/affiliations.h"
#include "franchise/development/holdDraft.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/franchise.h"
#include "franchise/rosterLookups.h"
#include "franchise/season/chosenStrategy.h"
#include "franchise/season/clubPregameFacts.h"
#include "franchise/season/clubSlotMerge.h"
#include "franchise/season/injuries.h"
#include "franchise/season/lineupMail.h"
#include "franchise/season/seasonDay.h"
#include "franchise/season/simLines.h"
#include "franchise/season/teamForm.h"
#include "history/historyRepository.h"
#include "match/pregameConfig.h"
#include "match/rinkChoice.h"
#include "screens/hub/seasonHubModel.h"

namespace {

// Keeps the seeds of played playoff games apart from those of league games, which use the bare
// game index: index 7 gives 7 in the league and 100007 in the playoffs.
constexpr int32_t kPlayedPlayoffSeedOffset = 100000;
constexpr size_t kLastMeetingLength = 128;

// A club the club list does not know plays under its id, with the id's first
// three characters as its abbreviation.
TeamInfo ClubOrFallback(const std::vector<TeamInfo>& clubs, const std::string& id) {
    for (const TeamInfo& club : clubs)
        if (club.TeamID == id) return club;
    TeamInfo unknown;
    unknown.TeamID = id;
    unknown.Name = id;
    unknown.Abbr = id.substr(0, 3);
    return unknown;
}

std::string AbbrIn(const std::vector<TeamInfo>& clubs, const std::string& id) { return ClubOrFallback(clubs, id).Abbr; }

std::string AsciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The saved unit's player keys as the match roster's player ids; -1 for an
// empty place or a key the roster's lines and pairs do not hold.
int32_t IdForKey(const Roster& roster, uint64_t key) {
    if (key == 0) return -1;
    for (int place = 0; place < kRosterSkaters; ++place) {
        const Player& p = SkaterAtPlace(roster, place);
        if (p.key == key) return p.id;
    }
    return -1;
}

// The ids are looked up in the roster given here, so it must be the one the match is supplied
// with; PushRink passes the same roster to both. The order within a unit is kept.
SpecialUnits UnitsFrom(const LineAssignment& lines, const Roster& roster) {
    SpecialUnits units;
    for (size_t u = 0; u < 2; ++u) {
        for (size_t i = 0; i < 5; ++i) units.powerPlay[u][i] = IdForKey(roster, lines.powerPlay[u][i]);
        for (size_t i = 0; i < 4; ++i) units.penaltyKill[u][i] = IdForKey(roster, lines.penaltyKill[u][i]);
    }
    return units;
}

std::string FinalText(int32_t home, int32_t away) {
    return "FINAL  " + std::to_string(home) + " - " + std::to_string(away);
}

}  // namespace

// Walks the results from the back, so they must be in the order played, and accepts a meeting at
// either club's rink. The winner's goals come first: a home club losing 2-5 gives the visitors'
// abbreviation and WON 5-2. No earlier meeting, an empty id or a club against itself gives an
// empty text, on which PushRink skips the archive.
std::string LastMeetingText(const std::vector<GameResult>& results, const std::string& home, const std::string& away,
                            const std::vector<TeamInfo>& clubs) {
    if (home.empty() || away.empty() || home == away) return "";
    for (auto it = results.rbegin(); it != results.rend(); ++it) {
        const bool meeting = (it->home == home && it->away == away) || (it->home == away && it->away == home);
        if (!meeting) continue;
        char text[kLastMeetingLength];
        const int32_t g1 = it->homeGoals;
        const int32_t g2 = it->awayGoals;
        if (g1 > g2) {
            std::snprintf(text, sizeof text, "LAST MEETING: %s WON %d-%d", AbbrIn(clubs, it->home).c_str(), g1, g2);
        } else if (g2 > g1) {
            std::snprintf(text, sizeof text, "LAST MEETING: %s WON %d-%d", AbbrIn(clubs, it->away).c_str(), g2, g1);
        } else {
            std::snprintf(text, sizeof text, "LAST MEETING: TIED %d-%d", g1, g2);
        }
        return text;
    }
    return "";
}

// The config receives pointers to the hub's own rinkResult_ and rinkSlots_.players, so the hub has
// to stay in place while the match runs. The result is emptied first, or an older one could be
// folded after a match that was left. The seat bindings taken here are the baseline for
// MergeMatchSlots, so config.slots must be final before this call.
void SeasonHubModel::ArmRinkReturn(ExhibitionConfig& config, bool userIsHome, int deviceCount) {
    rinkResult_ = MatchResult{};
    config.result = &rinkResult_;
    config.franchiseGame = franchise_ != nullptr;
    config.returnByPop = true;
    config.userIsHome = userIsHome;
    rinkSlots_.players = config.slots;
    config.slotSink = &rinkSlots_.players;
    rinkSlots_.userIsHome = userIsHome;
    rinkSlots_.deviceCount = deviceCount;
    rinkSlots_.inUse = SeatBindings(rinkSlots_.players, userIsHome);
}

// Fills outcome_ for the screen to carry; nothing opens here. rinkGameIsPlayoff_ must be set
// before the call, as it selects the statistics and the rules below.
void SeasonHubModel::PushRink(const std::string& home, const std::string& away, bool homeIsPlayer) {
    const Season& s = *season_;
    const std::vector<TeamInfo>& clubs = run().clubs;
    PregameInputs inputs;
    inputs.home = ClubOrFallback(clubs, home);
    inputs.away = ClubOrFallback(clubs, away);
    inputs.league = s.league;
    inputs.userIsHome = homeIsPlayer;
    inputs.devices = s.slots;
    inputs.noDefaultHuman = s.controlsPicked;
    inputs.defaultPosition = GameSettings().autoSwitch;
    inputs.deviceCount = DeviceCount();
    inputs.jersey = s.jersey;
    inputs.starter = s.starter;
    ExhibitionConfig config = BuildPregameConfig(inputs);

    config.homeStreak = TeamStreakFrom(s.results, home);
    config.awayStreak = TeamStreakFrom(s.results, away);
    config.lastMeeting = LastMeetingText(s.results, home, away, clubs);
    // The archive only adds a tail to a meeting already found in the season's results. Without a
    // run id, an archive that opens or a scorer with points, the plain text stays; three points
    // would add the scorer's name in capitals and HAD 3 POINTS.
    if (!config.lastMeeting.empty() && s.runId >= 1) {
        Database archive;
        if (OpenHistoryArchive(archive)) {
            const LastMeeting meeting = HistoryRepository::LoadLastMeeting(archive, s.runId, s.startYear, home, away);
            if (!meeting.topScorer.empty() && meeting.topScorerPoints > 0)
                config.lastMeeting += " - " + AsciiUpper(meeting.topScorer) + " HAD " +
                                      std::to_string(meeting.topScorerPoints) + " POINTS";
        }
    }

    const SeasonStatTable& table = rinkGameIsPlayoff_ ? playoffStats_ : day().seasonStats;
    const SeasonStatTable* prior = rinkGameIsPlayoff_ ? &day().seasonStats : nullptr;
    const ClubPregameFacts homeFacts = ClubPregameFactsFor(table, prior, home, TeamRecordFrom(s.results, home));
    const ClubPregameFacts awayFacts = ClubPregameFactsFor(table, prior, away, TeamRecordFrom(s.results, away));
    config.homeSeasonLines = homeFacts.lines;
    config.awaySeasonLines = awayFacts.lines;
    config.homeForm = homeFacts.form;
    config.awayForm = awayFacts.form;
    config.homeRecord = homeFacts.record;
    config.awayRecord = awayFacts.record;
    config.stats = table;
    config.playoffRules = rinkGameIsPlayoff_;

    // The user's roster is built afresh for every game: lines and injuries
    // may have changed since it was cached.
    const bool userHome = home == s.playerTeam;
    const bool userAway = away == s.playerTeam;
    // The cache keeps a club's home and away rosters under separate keys, so the erase names the
    // side he plays on. It must come before RosterFor.
    if (userHome) day().rosterCache.erase({s.playerTeam, true});
    if (userAway) day().rosterCache.erase({s.playerTeam, false});
    const Roster& homeRoster = RosterFor(home, true);
    const Roster& awayRoster = RosterFor(away, false);
    // The config points at these rosters instead of holding them, so they must stay alive as long
    // as the match reads them.
    config.suppliedHomeRoster = &homeRoster;
    config.suppliedAwayRoster = &awayRoster;
    config.homeForm = SeasonGameForm(std::move(config.homeForm), homeRoster);
    config.awayForm = SeasonGameForm(std::move(config.awayForm), awayRoster);
    config.runId = franchise_ != nullptr ? franchise_->runId : 0;

    // With a franchise, its lines count and the season's own are ignored. Style, custom play and
    // special units are set here for the user's side alone; the other side keeps what
    // BuildPregameConfig gave it.
    const LineAssignment& lines = franchise_ != nullptr ? franchise_->lines : s.lines;
    const ChosenStrategy strategy = ChosenStrategyFor(lines, s.playerTeam);
    if (userHome) {
        config.homeStyle = strategy.style;
        config.homeStyleSet = true;
        config.homePlay = strategy.customPlay;
        config.homeUnits = UnitsFrom(lines, homeRoster);
    }
    if (userAway) {
        config.awayStyle = strategy.style;
        config.awayStyleSet = true;
        config.awayPlay = strategy.customPlay;
        config.awayUnits = UnitsFrom(lines, awayRoster);
    }

    // Comes once the config's slots are settled and before the move below. The pointers it sets
    // lead to hub members, not into the config, so they survive that move.
    ArmRinkReturn(config, homeIsPlayer, inputs.deviceCount);

    FlushPendingSave();
    outcome_.open = HubOutcome::Open::Match;
    outcome_.rink = RinkTypeForHome(home);
    outcome_.match = std::move(config);
}

int32_t SeasonHubModel::DeviceCount() const {
    const int32_t n = seams_.deviceCount ? seams_.deviceCount() : 1;
    return std::max(n, 1);
}

// Runs when a screen above closes, whichever it was, so the folds below test for themselves
// whether they have work. Seats, result and pre-game choices are taken in before BuildItems, so
// that the menu is built from the season as it now stands.
void SeasonHubModel::Resume() {
    const std::string& user = season_->playerTeam;
    if (franchise_ != nullptr) {
        // In a franchise the screens above may have changed other clubs too; without one, dropping
        // the user's two entries is enough.
        day().rosterCache.clear();
    } else {
        day().rosterCache.erase({user, true});
        day().rosterCache.erase({user, false});
    }
    FillCpuLetters();
    SettleWaiverPasses();
    if (draftScreenOpen_) {
        draftScreenOpen_ = false;
        if (DraftHeldThisYear()) {
            BuildItems();
            Autosave();
        }
    }
    ResumeOffSeasonDecisions();
    MergeMatchSlots();
    FoldPlayedMatch();
    FoldPregameSetup();
    BuildItems();
    // A trade, signing or call-up made above the hub is kept at once, with
    // its record, not at the next day.
    if (RecordsAwaitArchive() && !savePending_) Autosave();
    // outcome_ names one screen at a time, so one asked for by an earlier step keeps its turn. The
    // test is repeated because the deadline prompt may have taken the place.
    if (outcome_.open == HubOutcome::Open::Nothing) MaybePromptDeadline();
    if (outcome_.open == HubOutcome::Open::Nothing) PushOwedCeremonies();
}

void SeasonHubModel::MergeMatchSlots() {
    const std::vector<ClubSlot> after = SeatBindings(rinkSlots_.players, rinkSlots_.userIsHome);
    // Seats are compared with those the match started with, so untouched controls write nothing.
    // Only a merge that differs from the season's saved slots marks the controls as picked and
    // saves.
    if (after != rinkSlots_.inUse) {
        const std::vector<ClubSlot> merged = MergeClubSlots(season_->slots, after, rinkSlots_.deviceCount);
        if (merged != season_->slots) {
            season_->slots = merged;
            season_->controlsPicked = true;
            flash_ = "CONTROLS SAVED";
            Autosave();
        }
    }
    // Cleared so that a later return from some other screen does not merge these seats again.
    rinkSlots_.players.clear();
    rinkSlots_.inUse.clear();
}

// Cup games are dealt with first and return; any other played game goes to the playoffs or the
// league by the flag set before the match. The result and the flags are reset at the end, because
// this runs on every return and a result left standing would be folded twice.
void SeasonHubModel::FoldPlayedMatch() {
    if (rinkGameIsCup_) {
        // A cup game left early records nothing: the same game is next again.
        if (rinkResult_.played) FinishPlayedCupGame();
        rinkResult_ = MatchResult{};
        rinkGameIsCup_ = false;
        rinkGameIsPlayoff_ = false;
        return;
    }
    if (rinkResult_.played) {
        if (rinkGameIsPlayoff_) {
            FoldPlayedPlayoffGame();
        } else {
            FoldPlayedLeagueGame();
        }
        FlushArchive();
    } else if (rinkGameIsLeague_) {
        DecideDayAroundLeftGame();
    }
    rinkResult_ = MatchResult{};
    rinkGameIsPlayoff_ = false;
    rinkGameIsLeague_ = false;
}

void SeasonHubModel::DecideDayAroundLeftGame() {
    // The clubs of the day's other games played theirs while the user's was
    // on: only his waits for him.
    if (DecideDayAroundUserFixture(*season_, franchise_, day(), run().rules.fighting) == 0) return;
    PublishLeagueMinutes();
    AdvanceWorld("", "");
    FlushArchive();
    Autosave();
}

// The match does not carry its series, so the bracket must still be where PlayPlayoffGame found it
// for NextPlayoffSeries to name the right one. A missing series or a level score returns before
// anything is recorded, and the same game can be played again.
void SeasonHubModel::FoldPlayedPlayoffGame() {
    Season& s = *season_;
    const std::optional<PlayoffSeries> series = NextPlayoffSeries(s.playoffs);
    if (!series) {
        flash_ = "NO SERIES TO RECORD THAT GAME IN";
        return;
    }
    const MatchResult& match = rinkResult_;
    if (match.homeScore == match.awayScore) {
        flash_ = "GAME ENDED LEVEL - THIS SHOULD NOT HAPPEN, PLAY IT AGAIN";
        return;
    }
    // The series says who was at home; the match's own ids are not asked.
    const bool higherHome = HigherSeedAtHome(series->higherWins + series->lowerWins);
    const std::string home = higherHome ? series->higherSeed : series->lowerSeed;
    const std::string away = higherHome ? series->lowerSeed : series->higherSeed;
    const std::string winner = match.homeScore > match.awayScore ? home : away;
    const GameResult result{match.homeId, match.awayId, match.homeScore, match.awayScore, match.overtime, 3};
    RecordGameStats(ScalePlayedTurnovers(GameStatsOf(match), static_cast<uint32_t>(rinkGameIndex_ + kPlayedPlayoffSeedOffset)),
                    home, away, result, rinkGameIndex_, true);
    const int32_t lastDay = s.LastCompletedDay();
    // Taken before the healing, the injuries and the roster moves, so that the letters can cover
    // all three.
    const LineupPhoto lineup = franchise_ != nullptr ? WatchUserLineup(*franchise_) : LineupPhoto{};
    if (franchise_ != nullptr) HealFranchise(*franchise_, 1, SeasonYear(*franchise_), lastDay);
    // Follows the healing, so an injury from this game does not lose a day at once, and precedes
    // NormalizeRoster, so the rosters are made legal with the new injuries counted. It runs
    // without a franchise as well.
    ApplyPlayedGameInjuries(match.injuries, home, away, lastDay);
    if (franchise_ != nullptr) {
        const AffiliationMap affiliations = LoadAffiliations();
        for (const std::string& club : {home, away}) {
            const bool user = club == s.playerTeam;
            FranchiseRoster* roster = user ? &franchise_->roster : WorldRosterFor(*franchise_, club);
            if (roster != nullptr)
                NormalizeRoster(*franchise_, affiliations, club, *roster, lastDay, user, nullptr, run().rules.capSwitch);
        }
        day().rosterCache.clear();
        MailPlayoffLineup(lineup, lastDay);
    }
    // The bracket moves only after home, away and winner have been worked out from it, and before
    // PlayoffsComplete asks whether this game ended it.
    AdvancePlayoffs(s.playoffs, winner);
    flash_ = FinalText(match.homeScore, match.awayScore);
    if (PlayoffsComplete()) {
        RequestChampionshipCeremony();
        MaybeRecordSeasonAwards();
    }
    Autosave();
}

void SeasonHubModel::FoldPlayedLeagueGame() {
    Season& s = *season_;
    const MatchResult& match = rinkResult_;
    const int32_t before = s.nextGame;
    const GameResult result{match.homeId, match.awayId, match.homeScore, match.awayScore, match.overtime, 3};
    s.Advance(result);
    // A changed nextGame is the sign that Advance took the result. If it did not, no statistics,
    // injuries or day advance follow, and this method does not save.
    const bool recorded = s.nextGame != before;
    if (recorded) {
        RecordGameStats(ScalePlayedTurnovers(GameStatsOf(match), static_cast<uint32_t>(rinkGameIndex_)), match.homeId,
                        match.awayId, result, rinkGameIndex_, false);
        flash_ = FinalText(match.homeScore, match.awayScore);
    } else {
        flash_ = "RESULT DID NOT MATCH THE FIXTURE";
    }
    // match refers to rinkResult_, which is emptied below, so what the later steps need is copied
    // out first.
    const std::vector<PendingInjury> injuries = match.injuries;
    const std::string home = match.homeId;
    const std::string away = match.awayId;
    rinkResult_ = MatchResult{};
    if (!recorded) return;
    if (franchise_ != nullptr) CreditFixture(*franchise_, home, away, s.league);
    ApplyPlayedGameInjuries(injuries, home, away, s.LastCompletedDay());
    AdvanceWorld(home, away);
    Autosave();
}

void SeasonHubModel::FoldPregameSetup() {
    if (!controlsOpen_) return;
    controlsOpen_ = false;
    Season& s = *season_;
    const bool changed = pregameChoices_.jersey != s.jersey || pregameChoices_.starter != s.starter ||
                         pregameChoices_.configured != s.controlsPicked;
    if (changed) {
        s.jersey = pregameChoices_.jersey;
        s.starter = pregameChoices_.starter;
        s.controlsPicked = pregameChoices_.configured;
    }
    // The setup screen is given the season's own slots to write to, so a change of seats shows
    // only against the copy in controlsSlotsBefore_. Jersey, starter and the configured flag come
    // back through pregameChoices_ and are copied in above.
    if (changed || s.slots != controlsSlotsBefore_) {
        flash_ = "PRE-GAME SETUP SAVED";
        Autosave();
    }
    controlsSlotsBefore_.clear();
}
