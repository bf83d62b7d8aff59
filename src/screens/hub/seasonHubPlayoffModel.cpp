// The season hub's playoffs: the bracket formed from the final table, the
// user's series games handed to the match, and every other game decided by
// quick simulation, seeded by its place in the bracket so that the same
// season always plays the same playoffs.
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/franchise.h"
#include "league/leagueTable.h"
#include "franchise/playoffs.h"
#include "franchise/rosterLookups.h"
#include "franchise/season/clubPregameFacts.h"
#include "franchise/season/injuries.h"
#include "franchise/season/lineupMail.h"
#include "franchise/season/quickGame.h"
#include "franchise/season/simLines.h"
#include "franchise/season/worldAdvance.h"
#include "league/teamRepository.h"
#include "screens/hub/seasonHubModel.h"
#include "ui/seriesText.h"

namespace {

bool InSeries(const PlayoffSeries& s, const std::string& club) { return s.higherSeed == club || s.lowerSeed == club; }

}  // namespace

// currentRound counts from zero: with four rounds it runs from 0 to 3 while games remain, and the
// bracket is over at 4. A bracket without rounds does not count as complete.
bool SeasonHubModel::PlayoffsComplete() const {
    const Playoffs& p = season_->playoffs;
    return !p.rounds.empty() && p.currentRound >= static_cast<int32_t>(p.rounds.size());
}

void SeasonHubModel::BeginPlayoffs() {
    Season& s = *season_;
    const int field = PlayoffFieldSize(static_cast<int>(s.standings.rows.size()));
    Playoffs bracket = StartPlayoffs(s.standings, field, BracketRule::Reseed);
    // College series are a single game; elsewhere four wins are needed, so a series lasts at most
    // seven games. Every series StartPlayoffs returned gets the number before the bracket goes
    // into the season.
    const int32_t wins = IsCollegeLeague(s.league) ? 1 : 4;
    for (auto& round : bracket.rounds)
        for (PlayoffSeries& series : round) series.winsNeeded = wins;
    s.playoffs = std::move(bracket);
    if (s.playoffs.rounds.empty()) {
        flash_ = "NOT ENOUGH CLUBS FOR A BRACKET";
        BuildItems();
        return;
    }
    flash_ = std::to_string(field) + "-TEAM PLAYOFFS BEGIN";
    BuildItems();
    Autosave();
}

// The user can play only when the bracket's next series is his own. Another club's series, or a
// roster with a blocking reason, ends in a message and leaves the bracket as it was.
void SeasonHubModel::PlayPlayoffGame() {
    const Season& s = *season_;
    const std::optional<PlayoffSeries> series = NextPlayoffSeries(s.playoffs);
    if (!series || !InSeries(*series, s.playerTeam)) {
        flash_ = "NOT YOUR SERIES";
        BuildItems();
        return;
    }
    // Both sides' wins add up to the games already played, and that count decides who is at home:
    // at 2-1 it is 3. FoldPlayedPlayoffGame repeats the sum, so the bracket must not move while
    // the match is open.
    const bool higherHome = HigherSeedAtHome(series->higherWins + series->lowerWins);
    const std::string home = higherHome ? series->higherSeed : series->lowerSeed;
    const std::string away = higherHome ? series->lowerSeed : series->higherSeed;
    RosterFor(s.playerTeam, home == s.playerTeam);
    const std::string reason = RosterBlockingReason();
    if (!reason.empty()) {
        flash_ = reason;
        BuildItems();
        return;
    }
    // Both members must be set before PushRink, which picks the statistics and the rules by the
    // flag. The fold later files the game under this index, the log's size before it is played:
    // after twelve logged games, 12.
    rinkGameIsPlayoff_ = true;
    rinkGameIndex_ = static_cast<int32_t>(s.playoffs.gameLog.size());
    PushRink(home, away, home == s.playerTeam);
}

// Returns the number of games played, at most limit. Each pass looks up the open series afresh,
// because AdvancePlayoffs may have ended a series or a round. It stops early at a finished bracket
// or, with stopAtUser, before the user's own series.
int SeasonHubModel::SimPlayoffGames(int limit, bool stopAtUser) {
    Season& s = *season_;
    const AffiliationMap affiliations = franchise_ != nullptr ? LoadAffiliations() : AffiliationMap{};
    const bool fights = FightsAllowedIn(s.league, run().rules.fighting);
    int simulated = 0;
    for (int n = 0; n < limit; ++n) {
        if (s.playoffs.rounds.empty() || PlayoffsComplete()) break;
        int32_t index = 0;
        const PlayoffSeries* open = OpenPlayoffSeries(s.playoffs, index);
        if (open == nullptr) break;
        const PlayoffSeries series = *open;
        if (stopAtUser && InSeries(series, s.playerTeam)) break;
        const int32_t played = series.higherWins + series.lowerWins;
        const bool higherHome = HigherSeedAtHome(played);
        const ScheduledGame game{-1, higherHome ? series.higherSeed : series.lowerSeed,
                                 higherHome ? series.lowerSeed : series.higherSeed};
        // Seeded as the other leagues' playoff games are: by the season's
        // seed, the two clubs and the game's place in the bracket.
        const PlayoffGamePlace place{s.playoffs.currentRound, index, played};
        // One seed drives both the score and the player lines. The place includes the games
        // already played, so the third game of a series (2 played) and the fourth (3 played) do
        // not share one.
        const uint32_t seed = WorldGameSeed(s.seed, game, &place);
        const GameResult result = SimulatePlayoffGame(game.home, ClubRatingsNow(franchise_, game.home), game.away,
                                                      ClubRatingsNow(franchise_, game.away), seed);
        const Roster& homeRoster = RosterFor(game.home, true);
        const Roster& awayRoster = RosterFor(game.away, false);
        const std::vector<SeasonFormEntry> homeForm = ClubFormFor(playoffStats_, &day().seasonStats, game.home);
        const std::vector<SeasonFormEntry> awayForm = ClubFormFor(playoffStats_, &day().seasonStats, game.away);
        const GameStats stats =
            SimulateGameLines(result, homeRoster, awayRoster, seed, LeagueRules{4, 3}, &homeForm, &awayForm, fights);
        RecordGameStats(stats, game.home, game.away, result, static_cast<int32_t>(s.playoffs.gameLog.size()), true);

        const std::string& winner = result.homeGoals > result.awayGoals ? game.home : game.away;
        // The flash needs the series as it stands after this game, so the win is added to a copy:
        // 2-1 won by the higher seed becomes 3-1. AdvancePlayoffs below changes the bracket
        // itself.
        PlayoffSeries after = series;
        (winner == series.higherSeed ? after.higherWins : after.lowerWins) += 1;
        playoffSimNote_ = ui::SimGameFlash(result, after, ClubAbbrFor(game.home), ClubAbbrFor(game.away),
                                           ClubAbbrFor(series.higherSeed), ClubAbbrFor(series.lowerSeed));
        AdvancePlayoffs(s.playoffs, winner);
        if (franchise_ != nullptr) {
            // As after a played playoff game: a day of healing, and both
            // clubs' rosters made legal for the next game.
            const int32_t lastDay = s.LastCompletedDay();
            // The lineup is photographed before anything changes, since the letters compare it
            // with the franchise afterwards. Healing precedes NormalizeRoster, so the rosters are
            // made legal with the day's recoveries counted.
            const LineupPhoto lineup = WatchUserLineup(*franchise_);
            HealFranchise(*franchise_, 1, SeasonYear(*franchise_), lastDay);
            for (const std::string& club : {game.home, game.away}) {
                const bool user = club == s.playerTeam;
                if (FranchiseRoster* roster = RosterForClub(*franchise_, club))
                    NormalizeRoster(*franchise_, affiliations, club, *roster, lastDay, user, nullptr,
                                    run().rules.capSwitch);
            }
            // The cached rosters date from before the healing and the roster moves; left in place,
            // they could be used for the next game.
            day().rosterCache.clear();
            MailPlayoffLineup(lineup, lastDay);
        }
        ++simulated;
    }
    AdvanceWorld("", "");
    FlushArchive();
    return simulated;
}

// A playoff game is the playoffs' day: what it forced on the user's lineup
// is mailed as a day of the regular season mails it.
void SeasonHubModel::MailPlayoffLineup(const LineupPhoto& before, int32_t day) {
    // franchise_ is used without a check, so a caller must have made sure there is one.
    std::vector<MailLine> letters = UserLineupMail(before, *franchise_, day, season_->startYear);
    run().unreadMail += static_cast<int32_t>(letters.size());
    franchise_->mail.insert(franchise_->mail.end(), std::make_move_iterator(letters.begin()),
                            std::make_move_iterator(letters.end()));
}

void SeasonHubModel::SimOnePlayoffGame() {
    const int simulated = SimPlayoffGames(1, false);
    flash_ = simulated == 0 ? "NOTHING LEFT TO PLAY" : playoffSimNote_;
    // Only the game that ends the playoffs owes the ceremony: a press on an
    // ended bracket owes none again.
    if (simulated > 0 && PlayoffsComplete()) {
        RequestChampionshipCeremony();
        MaybeRecordSeasonAwards();
    }
    BuildItems();
    Autosave();
}

void SeasonHubModel::SimCurrentSeries() {
    const std::optional<PlayoffSeries> series = NextPlayoffSeries(season_->playoffs);
    if (!series) {
        flash_ = "NOTHING LEFT TO PLAY";
        return;
    }
    int simulated = 0;
    // The series is recognised by its pair of seeds, and the loop ends when another pair is next.
    // From 3-2 with four wins needed, that takes one game or two. A pass that plays nothing must
    // end it as well, or it would never stop.
    while (!PlayoffsComplete()) {
        const std::optional<PlayoffSeries> now = NextPlayoffSeries(season_->playoffs);
        if (!now || now->higherSeed != series->higherSeed || now->lowerSeed != series->lowerSeed) break;
        if (SimPlayoffGames(1, false) == 0) break;
        ++simulated;
    }
    flash_ = simulated > 0 ? playoffSimNote_ : "NOTHING LEFT TO PLAY";
    if (PlayoffsComplete()) {
        RequestChampionshipCeremony();
        MaybeRecordSeasonAwards();
    }
    BuildItems();
    Autosave();
}

void SeasonHubModel::SimToChampion() {
    // 128 is a ceiling: sixteen clubs make fifteen series, at most 105 games at seven each. The
    // user's own series stops the run earlier, and the flash then reports the games played.
    const int simulated = SimPlayoffGames(128, true);
    if (!PlayoffsComplete()) {
        SimulatedFlash(simulated);
    } else {
        RequestChampionshipCeremony();
    }
    MaybeRecordSeasonAwards();
    BuildItems();
    Autosave();
}
