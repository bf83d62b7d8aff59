// The playoffs screen's bracket and series: starting them from the clubs'
// ratings, the match of the user's game and what it hands back, the
// simulated games, and the series and champion lines.
#include <algorithm>
#include <utility>

#include "engine/gameSettings.h"
#include "franchise/season/clubSlotMerge.h"
#include "franchise/season/quickGame.h"
#include "league/leagueTable.h"
#include "match/pregameConfig.h"
#include "match/rinkChoice.h"
#include "screens/setup/playoffsSetupModel.h"
#include "ui/seriesText.h"

namespace {

// A club's seeding row: W = (r1 + r2 + r3 + r4 + 3 r5 + 3 r6) / 10 wins in one
// game, and the ratings' sum as goals for, so the standings order ranks by W,
// then by the sum, then by the id.
StandingsRow SeedingRow(const std::string& id, const TeamRatings& r) {
    // W is a weighted mean, because the weights 4 x 1 and 2 x 3 add up to 10. Ratings of 70, 60,
    // 65 and 75 with defense 80 and goaltending 90 give (270 + 510) / 10 = 78 wins and 440 goals
    // for. A point of defense or goaltending therefore moves a club up three times as far as a
    // point of the other four.
    StandingsRow row;
    row.club = id;
    row.gamesPlayed = 1;
    row.wins = (r.scoring + r.power + r.passing + r.speed + 3 * r.defense + 3 * r.goaltending) / 10;
    row.goalsFor = r.scoring + r.power + r.passing + r.speed + r.defense + r.goaltending;
    return row;
}

// currentRound is an index, so one past the last round means the last one is decided: with four
// rounds, 0 to 3 are still in play and 4 is complete. A bracket that never started has no rounds
// and does not count as complete.
bool Complete(const Playoffs& p) {
    return !p.rounds.empty() && p.currentRound >= static_cast<int32_t>(p.rounds.size());
}

// The games already won on both sides add up to the zero-based number of the next game: at 2-1
// this asks about game index 3. It has to be asked before the next win is added, or it answers for
// the game after.
bool HigherHome(const PlayoffSeries& s) { return HigherSeedAtHome(s.higherWins + s.lowerWins); }

}  // namespace

// Seeds the selected league's clubs from their ratings, since no played season stands behind this
// bracket. stage_ moves on only when a bracket came out; otherwise the message is set and the
// stage stays where it was.
void PlayoffsSetupModel::BeginBracket() {
    leagueCode_ = SelectedLeague();
    Standings rows;
    int n = 0;
    for (const TeamInfo& club : clubs_) {
        if (club.League != leagueCode_) continue;
        ++n;
        // An id that appears twice in the club table gets one row, so a club cannot be seeded
        // against itself.
        const bool listed = std::any_of(rows.rows.begin(), rows.rows.end(),
                                        [&](const StandingsRow& r) { return r.club == club.TeamID; });
        if (!listed) rows.rows.push_back(SeedingRow(club.TeamID, RatingsFor(club.TeamID)));
    }
    // A chosen size of 0 means none was picked, and the size then follows from the league's club
    // count.
    const int field = chosenFieldSize_ > 0 ? chosenFieldSize_ : PlayoffFieldSize(n);
    bracket_ = StartPlayoffs(rows, field, BracketRule::Reseed);
    // College leagues play single games, the others best of seven, where four wins decide.
    const int32_t needed = IsCollegeLeague(leagueCode_) ? 1 : 4;
    for (auto& round : bracket_.rounds)
        for (PlayoffSeries& s : round) s.winsNeeded = needed;
    if (bracket_.rounds.empty()) {
        message_ = kPlayoffsNotEnoughClubs;
        return;
    }
    seedList_ = bracket_.seeds;
    message_.clear();
    cursor_ = 0;
    stage_ = kStageYourClub;
}

// Two made-up records, 1-0 and 0-1, make the standings order put the picked higher seed first,
// whatever the clubs' ratings are. The user's club is still open here; the next stage asks for it.
void PlayoffsSetupModel::BeginSeries() {
    const TeamInfo higher = TeamById(higherClub_);
    const TeamInfo lower = TeamById(lowerClub_);
    Standings rows;
    StandingsRow first;
    first.club = higher.TeamID;
    first.gamesPlayed = 1;
    first.wins = 1;
    StandingsRow second;
    second.club = lower.TeamID;
    second.gamesPlayed = 1;
    second.losses = 1;
    rows.rows = {first, second};
    bracket_ = StartPlayoffs(rows, 2, BracketRule::Fixed);
    if (bracket_.rounds.empty()) {
        message_ = kPlayoffsSeriesNotStarted;
        return;
    }
    seedList_ = bracket_.seeds;
    leagueCode_ = higher.League;
    cursor_ = 0;
    stage_ = kStageWhichIsYours;
}

// Only the series that is next in the bracket can be played, and only when the user's club is in
// it. In any other case nothing is pushed and the message says so.
void PlayoffsSetupModel::PlayGame() {
    const std::optional<PlayoffSeries> current = NextPlayoffSeries(bracket_);
    if (!current || (current->higherSeed != userClub_ && current->lowerSeed != userClub_)) {
        message_ = kPlayoffsNotYourSeries;
        BuildItems();
        return;
    }
    const bool higherHome = HigherHome(*current);
    const std::string& home = higherHome ? current->higherSeed : current->lowerSeed;
    const std::string& away = higherHome ? current->lowerSeed : current->higherSeed;
    PushRink(home, away, home == userClub_);
}

// Builds the match and leaves it in outcome_ for the screen to collect. The configuration holds
// the addresses of lastResult_ and matchSlots_, so the model must stay in place until the match
// has ended.
void PlayoffsSetupModel::PushRink(const std::string& home, const std::string& away, bool userIsHome) {
    PregameInputs inputs;
    inputs.home = TeamById(home);
    inputs.away = TeamById(away);
    inputs.league = leagueCode_;
    inputs.userIsHome = userIsHome;
    inputs.devices = clubSlots_;
    inputs.noDefaultHuman = controlsPicked_;
    inputs.defaultPosition = GameSettings().autoSwitch;
    // At least one device is reported even when the seam is empty or returns 0, which stands for
    // the keyboard.
    inputs.deviceCount = seams_.deviceCount ? std::max(seams_.deviceCount(), 1) : 1;
    inputs.jersey = jersey_;
    inputs.starter = starter_;
    ExhibitionConfig config = BuildPregameConfig(inputs);

    // Cleared before each match, so that a match left without a result has played == false and
    // FoldResult does not count an earlier score again.
    lastResult_ = MatchResult{};
    config.result = &lastResult_;
    config.playoffRules = true;
    config.returnByPop = true;
    config.slotSink = &matchSlots_;
    config.userIsHome = userIsHome;

    // The seats are copied before config is moved away below. They are also the starting state
    // that CarryBindings reads if the match leaves them untouched.
    matchSlots_ = config.slots;
    userIsHome_ = userIsHome;
    deviceCount_ = inputs.deviceCount;
    matchBindings_ = SeatBindings(matchSlots_, userIsHome);

    outcome_.open = PlayoffsOutcome::Open::Match;
    outcome_.rink = RinkTypeForHome(home);
    outcome_.match = std::move(config);
}

// After the bracket view the first two steps change nothing in the bracket or the bindings: no
// seats are held and lastResult_.played is false. The items come last because they follow the
// folded bracket.
void PlayoffsSetupModel::Resume() {
    CarryBindings();
    FoldResult();
    BuildItems();
}

void PlayoffsSetupModel::CarryBindings() {
    // The first game seats the keyboard by default without writing it into
    // clubSlots_, so the seats a match was left with are always kept, changed
    // or not: otherwise the next game would find "controls picked" and no
    // binding, and seat nobody. A return from the bracket view saw no seats.
    const bool matchPushed = !matchSlots_.empty() || !matchBindings_.empty();
    if (matchPushed) {
        // The merge uses the side and the device count stored when the match was built, not those
        // of the present moment.
        clubSlots_ = MergeClubSlots(clubSlots_, SeatBindings(matchSlots_, userIsHome_), deviceCount_);
        controlsPicked_ = true;
    }
    // Emptied so that the next return from the bracket view is not taken for a return from a
    // match.
    matchSlots_.clear();
    matchBindings_.clear();
}

void PlayoffsSetupModel::FoldResult() {
    if (!lastResult_.played) return;
    // Taking the result out and resetting it in one step makes sure that it counts once, also on
    // the early returns below. A level game thus leaves the series as it was, and the same game
    // can be played again.
    const MatchResult result = std::exchange(lastResult_, MatchResult{});
    const std::optional<PlayoffSeries> current = NextPlayoffSeries(bracket_);
    if (!current) {
        message_ = kPlayoffsNoSeriesForGame;
        return;
    }
    if (result.homeScore == result.awayScore) {
        message_ = kPlayoffsLevelGame;
        return;
    }
    // The series says who was at home; the match's own ids are not asked.
    const bool higherHome = HigherHome(*current);
    const std::string& home = higherHome ? current->higherSeed : current->lowerSeed;
    const std::string& away = higherHome ? current->lowerSeed : current->higherSeed;
    AdvancePlayoffs(bracket_, result.homeScore > result.awayScore ? home : away);
    message_ = "FINAL  " + std::to_string(result.homeScore) + " - " + std::to_string(result.awayScore);
    if (Complete(bracket_)) message_ = ChampionFlash();
}

// Plays up to `most` games in bracket order and returns how many were played. It ends early when
// no series is left or, with stopAtUser, in front of a series of the user's club.
int PlayoffsSetupModel::SimGames(int most, bool stopAtUser) {
    int games = 0;
    while (games < most) {
        const std::optional<PlayoffSeries> current = NextPlayoffSeries(bracket_);
        if (!current) break;
        if (stopAtUser && (current->higherSeed == userClub_ || current->lowerSeed == userClub_)) break;
        // The seed steps once per game, wraps in 32 bits and is kept between calls, so two calls
        // for one game use the same seeds as one call for two. A stop at the user's series comes
        // first and leaves it unchanged.
        simSeed_ = simSeed_ * 1664525u + 1013904223u;
        const bool higherHome = HigherHome(*current);
        const std::string& home = higherHome ? current->higherSeed : current->lowerSeed;
        const std::string& away = higherHome ? current->lowerSeed : current->higherSeed;
        const GameResult game = SimulatePlayoffGame(home, RatingsFor(home), away, RatingsFor(away), simSeed_);
        const std::string& winner = game.homeGoals > game.awayGoals ? home : away;
        // The line shows the score with this game counted, so the win is added to a copy: 2-1
        // becomes 3-1 when the higher seed wins. The bracket itself is advanced only afterwards,
        // by AdvancePlayoffs.
        PlayoffSeries after = *current;
        if (winner == after.higherSeed) {
            ++after.higherWins;
        } else {
            ++after.lowerWins;
        }
        flash_ = ui::SimGameFlash(game, after, TeamById(home).Abbr, TeamById(away).Abbr,
                                  TeamById(after.higherSeed).Abbr, TeamById(after.lowerSeed).Abbr);
        AdvancePlayoffs(bracket_, winner);
        ++games;
    }
    return games;
}

void PlayoffsSetupModel::SimOneGame() {
    message_ = SimGames(1, false) == 0 ? kPlayoffsNothingLeft : flash_;
    if (Complete(bracket_)) message_ = ChampionFlash();
    BuildItems();
}

void PlayoffsSetupModel::SimCurrentSeries() {
    const std::optional<PlayoffSeries> start = NextPlayoffSeries(bracket_);
    if (!start) {
        message_ = kPlayoffsNothingLeft;
        return;
    }
    // The series is known by its pair of clubs. Once it is decided, the next series is another
    // pair or none, and the loop ends: from 3-2 in a best of seven that takes one or two games.
    const auto same = [&] {
        const std::optional<PlayoffSeries> now = NextPlayoffSeries(bracket_);
        return now && now->higherSeed == start->higherSeed && now->lowerSeed == start->lowerSeed;
    };
    int games = 0;
    while (same()) {
        if (SimGames(1, false) == 0) break;
        ++games;
    }
    message_ = games > 0 ? flash_ : std::string(kPlayoffsNothingLeft);
    if (Complete(bracket_)) message_ = ChampionFlash();
    BuildItems();
}

void PlayoffsSetupModel::SimToChampion() {
    // The cap bounds the loop. A field of 16 needs at most 15 series of 7 games, 105 in all, so it
    // fits. The user's own series are left to be played, so the count can be 0.
    const int games = SimGames(128, true);
    if (Complete(bracket_)) {
        message_ = ChampionFlash();
    } else {
        message_ = "SIMULATED " + std::to_string(games) + (games == 1 ? " GAME" : " GAMES");
    }
    BuildItems();
}

// Empty until the last round is decided, which is why the callers test Complete before they
// replace message_ with it.
std::string PlayoffsSetupModel::ChampionFlash() const {
    if (!Complete(bracket_) || bracket_.rounds.back().empty()) return {};
    const std::string winner = bracket_.champion();
    if (winner.empty()) return {};
    return TeamName(winner) + (mode_ == Mode::BestOfSeven ? " WINS THE SERIES" : " WINS THE CUP");
}

// A series of the user's club is told from that club's side and names the opponent; any other
// series names both clubs. With nothing left to play the line is empty.
std::string PlayoffsSetupModel::SeriesLabel() const {
    const std::optional<PlayoffSeries> current = NextPlayoffSeries(bracket_);
    if (!current) return {};
    const bool higherHome = HigherHome(*current);
    if (current->higherSeed == userClub_ || current->lowerSeed == userClub_) {
        const bool userHigher = current->higherSeed == userClub_;
        return ui::PlayerSeriesLine(*current, userHigher, higherHome,
                                    TeamName(userHigher ? current->lowerSeed : current->higherSeed));
    }
    return ui::NeutralSeriesLine(*current, higherHome, TeamName(current->higherSeed), TeamName(current->lowerSeed));
}
