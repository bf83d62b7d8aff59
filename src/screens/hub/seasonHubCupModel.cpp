// The season hub's international cup: starting it in a franchise or a
// single season, the next cup game played on the rink or simulated, the
// result folded back, and the finished cup's honours and podium.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/gameSettings.h"
#include "engine/logger.h"
#include "franchise/cupField.h"
#include "franchise/cupNextGame.h"
#include "franchise/cupRules.h"
#include "franchise/cupWorldSquads.h"
#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "franchise/livingPlayer.h"
#include "franchise/season/clubPregameFacts.h"
#include "franchise/season/gameRoster.h"
#include "franchise/season/injuries.h"
#include "franchise/season/quickGame.h"
#include "franchise/season/seasonDay.h"
#include "franchise/season/simLines.h"
#include "franchise/season/teamForm.h"
#include "franchise/teamRatings.h"
#include "history/awardCandidates.h"
#include "history/awardsArchive.h"
#include "history/historyArchive.h"
#include "league/leagueTable.h"
#include "league/nationalTeamId.h"
#include "league/rosterLoader.h"
#include "league/teamRepository.h"
#include "match/pregameConfig.h"
#include "match/rinkChoice.h"
#include "screens/cup/internationalCupModel.h"
#include "screens/hub/seasonHubModel.h"

namespace {

// Runs the cup on one CupRun, kept in the franchise when there is one and otherwise in the season.
// Starting it picks a field, rates it and seeds the run. CupNextGame then names each fixture,
// which is either simulated in one step or sent to the rink and returned through
// FinishPlayedCupGame. Both paths record the result in the run before the statistics are folded
// and the game joins cupResults_. Once the run is complete, FinishCupIfDue records the honours
// first and only then replaces the run with an empty one.
constexpr int kSmallField = 8;
constexpr int kLargeField = 10;
// In a franchise cup game the away side is built with this seed and the home side with 1. A single
// season also loads its national rosters with it, both to choose the field and to list the squads
// in the honours.
constexpr int kNationalRosterSeed = 1000;
constexpr int kHomeRosterSeed = 1;
// Added to the game index to seed the turnover scaling of a played cup game, so index 5 gives
// 200005.
constexpr uint32_t kPlayedCupSeedOffset = 200000;
constexpr const char* kTooFewNations = "FEWER THAN 8 NATIONS CAN ICE A SQUAD";
constexpr const char* kNotEnoughNations = "NOT ENOUGH NATIONS CAN ICE A SQUAD";
constexpr const char* kNoCupGame = "NO CUP GAME TO PLAY";

bool WomensLeague(const std::string& league) { return LeagueOf(league).women; }

// Ten or more viable nations give a field of 10, eight or nine give 8, and fewer give 0, which
// callers take as "no cup can start".
int FieldSizeFor(int viable) { return viable > 9 ? kLargeField : (viable >= kSmallField ? kSmallField : 0); }

std::string CountryName(const std::string& code) { return NationalityName(NationalityFromCode(code)); }

// The pointer leads into run.squads, so it must not be kept once the run is replaced. A nation
// with no squad in the run gives null.
const season::NationalSquad* SquadOf(const season::CupRun& run, const std::string& code) {
    for (const season::NationalSquad& squad : run.squads)
        if (NationalityCode(squad.nation) == code) return &squad;
    return nullptr;
}

// An id missing from the club list still yields a usable TeamInfo: the id serves as the name and
// its first three characters as the abbreviation. An id shorter than three characters is used
// whole.
TeamInfo ClubOrStandIn(const std::vector<TeamInfo>& clubs, const std::string& id) {
    for (const TeamInfo& club : clubs)
        if (club.TeamID == id) return club;
    TeamInfo standIn;
    standIn.TeamID = id;
    standIn.Name = id;
    standIn.Abbr = id.substr(0, 3);
    return standIn;
}

// A match roster copied into the hub's: its players, lines, pairs and goalies.
void CopyLineUp(const Roster& from, Roster& to) {
    // Resetting first leaves everything not copied below at its default, teamId included, so the
    // caller has to set the team id after this call.
    to = Roster{};
    to.lines = from.lines;
    to.pairs = from.pairs;
    to.goalies = from.goalies;
    to.hurt = from.hurt;
}

}  // namespace

std::vector<ceremonyScripts::PodiumEntry> PodiumEntriesFor(const season::CupPodium& podium, const std::string& league) {
    std::vector<ceremonyScripts::PodiumEntry> entries;
    const std::pair<const char*, const std::string*> places[] = {
        {"gold", &podium.gold}, {"silver", &podium.silver}, {"bronze", &podium.bronze}};
    for (const auto& [place, code] : places) {
        // A place without a nation is skipped, so a podium with no bronze gives two entries, still
        // in the order gold, silver.
        if (code->empty()) continue;
        entries.push_back({place, season::IntlTeamIdFor(league, *code), CountryName(*code)});
    }
    return entries;
}

// The season's own league decides only between the women's and the men's national league. Cup team
// ids are built from the id returned here, not from season_->league.
std::string SeasonHubModel::CupLeagueId() const {
    return std::string(LeagueCodeOf(LeagueKind::National, WomensLeague(season_->league)));
}

// Changes to the cup go through here, because in a franchise a write to season_->cup would leave
// the franchise's run as it was.
season::CupRun& SeasonHubModel::CupToChange() { return franchise_ != nullptr ? franchise_->cup : season_->cup; }

// With a franchise the field comes from the living world, and each nation is rated from the squad
// it would really ice. A failed start sets the flash and cupStartFailed_ and returns before the
// current run is touched.
void SeasonHubModel::StartIntlCup() {
    if (franchise_ == nullptr) {
        StartSeasonIntlCup();
        return;
    }
    // Candidates are collected from the franchise's world, so that world has to be built or
    // repaired first.
    EnsureLeagueWorld();
    std::vector<season::IntlCandidate> candidates;
    season::CollectWorldCandidates(*franchise_, candidates);
    int size = FieldSizeFor(static_cast<int>(season::RankedViableNations(candidates).size()));
    if (size == 0 && WomensLeague(season_->league)) {
        // Only a women's world is small enough to need fillers.
        season::MintInternationalFillers(*franchise_, season_->league, season_->playerTeam, kSmallField);
        size = season::IntlFieldSizeForWorld(*franchise_);
        // The list gathered above predates the fillers. Without emptying and gathering it again,
        // SelectField would choose from a world that lacks them.
        candidates.clear();
        season::CollectWorldCandidates(*franchise_, candidates);
    }
    if (size == 0) {
        flash_ = kTooFewNations;
        cupStartFailed_ = 1;
        BuildItems();
        return;
    }
    const std::vector<season::NationalSquad> field = season::SelectField(candidates, size);
    // Enough viable nations do not guarantee a field: SelectField can still come back empty, and
    // CupStart must not be given that.
    if (field.empty()) {
        flash_ = kNotEnoughNations;
        cupStartFailed_ = 1;
        BuildItems();
        return;
    }
    std::map<Nationality, TeamRatings> ratings;
    for (const season::NationalSquad& squad : field)
        ratings[squad.nation] = TeamRatingsForRoster(season::FranchiseSquadFor(*franchise_, squad));
    // The seed depends only on the run and the season, so starting the same cup again gives the
    // same seed. Run 2, start year 2024 and season index 1 give 62 + 2024 + 1 = 2087. The casts
    // come before the multiplication, so a large run id wraps instead of overflowing a signed
    // value.
    const uint32_t seed = static_cast<uint32_t>(franchise_->runId) * 31u + static_cast<uint32_t>(franchise_->startYear) +
                          static_cast<uint32_t>(franchise_->seasonIndex);
    franchise_->cup = season::CupStart(field, ratings, seed);
    // recordOf in PushCupRink reads this list, so games left from an earlier cup would count
    // towards the new cup's records.
    cupResults_.clear();
    BuildItems();
    Autosave();
    PushCupScreen();
}

// Without a living world the nations are the catalogue teams of the cup league. There is no
// minting of fillers here, so fewer than eight viable nations ends the attempt for women and men
// alike.
void SeasonHubModel::StartSeasonIntlCup() {
    const std::string league = CupLeagueId();
    std::vector<std::string> ids;
    for (const TeamInfo& club : LoadTeams())
        if (club.League == league) ids.push_back(club.TeamID);
    const std::vector<Roster> rosters = LoadNationalRosters(ids, kNationalRosterSeed);
    const std::vector<Nationality> ranked = season::RankedViableNations(season::RosterLineCandidates(rosters));
    const int size = FieldSizeFor(static_cast<int>(ranked.size()));
    if (size == 0) {
        flash_ = kTooFewNations;
        cupStartFailed_ = 1;
        BuildItems();
        return;
    }
    const season::CatalogCup field = season::CatalogCupFieldFromRosters(ids, rosters, size, {});
    if (field.squads.empty()) {
        flash_ = kNotEnoughNations;
        cupStartFailed_ = 1;
        BuildItems();
        return;
    }
    // A season seed of 100 and a start year of 2024 give 3100 + 2024 = 5124. Like the franchise
    // seed, it repeats for the same season.
    const uint32_t seed = season_->seed * 31u + static_cast<uint32_t>(season_->startYear);
    season_->cup = season::CupStart(field.squads, field.ratings, seed);
    cupResults_.clear();
    BuildItems();
    Autosave();
    PushCupScreen();
}

// Opens nothing by itself: it leaves a request in outcome_. Pending saves are flushed before that,
// while the hub is still the current screen.
void SeasonHubModel::PushCupScreen() {
    FlushPendingSave();
    outcome_.open = HubOutcome::Open::CupView;
}

// Finds the next fixture and decides which bench the user gets. A single season puts the user at
// home; a franchise compares how many of the user's club's men each nation has.
void SeasonHubModel::PlayIntlCupGame() {
    const std::optional<season::CupGame> next = season::CupNextGame(Cup());
    if (!next) {
        flash_ = kNoCupGame;
        return;
    }
    bool userHome = true;
    if (franchise_ != nullptr) {
        const season::NationalSquad* home = SquadOf(Cup(), next->home);
        const season::NationalSquad* away = SquadOf(Cup(), next->away);
        const int homeMen = home != nullptr ? season::PlayerClubMenOnSquad(*franchise_, *home) : 0;
        const int awayMen = away != nullptr ? season::PlayerClubMenOnSquad(*franchise_, *away) : 0;
        // Home wins ties: 2 men at home against 3 away puts the user on the away side, while 2
        // against 2, or none on either side, keeps him at home.
        userHome = awayMen <= homeMen;
    }
    PushCupRink(next->home, next->away, userHome, next->knockout);
}

// Fills both rosters for a fixture given as nation codes. It fails only in a franchise, when a
// nation has no squad in the run, and then neither roster has been changed.
bool SeasonHubModel::BuildCupRosters(const std::string& home, const std::string& away, Roster& homeRoster,
                                     Roster& awayRoster) {
    const std::string league = CupLeagueId();
    const std::string homeId = season::IntlTeamIdFor(league, home);
    const std::string awayId = season::IntlTeamIdFor(league, away);
    if (franchise_ != nullptr) {
        const season::NationalSquad* homeSquad = SquadOf(Cup(), home);
        const season::NationalSquad* awaySquad = SquadOf(Cup(), away);
        if (homeSquad == nullptr || awaySquad == nullptr) return false;
        CopyLineUp(BuildGameRoster(season::FranchiseSquadFor(*franchise_, *homeSquad), kHomeRosterSeed), homeRoster);
        CopyLineUp(BuildGameRoster(season::FranchiseSquadFor(*franchise_, *awaySquad), kNationalRosterSeed),
                   awayRoster);
    } else {
        // These are copies, so a later clearing of the day's roster cache does not reach the
        // line-ups the match and the statistics use.
        CopyLineUp(RosterFor(homeId, true), homeRoster);
        CopyLineUp(RosterFor(awayId, false), awayRoster);
    }
    // Must follow CopyLineUp, which resets the whole roster. RecordCupGameStats ignores a game
    // whose team ids are empty.
    homeRoster.teamId = homeId;
    awayRoster.teamId = awayId;
    return true;
}

// Prepares the match without starting it: line-ups go into members, the pregame facts into a
// config, and the config into outcome_. If the rosters cannot be built, outcome_ is left alone and
// only the flash changes.
void SeasonHubModel::PushCupRink(const std::string& home, const std::string& away, bool userHome, bool knockout) {
    const Season& s = *season_;
    const std::string league = CupLeagueId();
    const std::string homeId = season::IntlTeamIdFor(league, home);
    const std::string awayId = season::IntlTeamIdFor(league, away);
    if (!BuildCupRosters(home, away, cupHomeRoster_, cupAwayRoster_)) {
        flash_ = kNoCupGame;
        return;
    }
    // FinishPlayedCupGame accepts a result only if it names these two nations, so they are stored
    // as codes and only once the rosters exist.
    cupHomeId_ = home;
    cupAwayId_ = away;

    const std::vector<TeamInfo> clubs = LoadTeams();
    PregameInputs inputs;
    inputs.home = ClubOrStandIn(clubs, homeId);
    inputs.away = ClubOrStandIn(clubs, awayId);
    inputs.league = league;
    inputs.userIsHome = userHome;
    inputs.devices = s.slots;
    inputs.noDefaultHuman = s.controlsPicked;
    inputs.defaultPosition = GameSettings().autoSwitch;
    inputs.deviceCount = DeviceCount();
    inputs.jersey = s.jersey;
    inputs.starter = s.starter;
    ExhibitionConfig config = BuildPregameConfig(inputs);

    const season::CupRun& cup = Cup();
    // A nation's record comes from the remembered results, with its group table row as the
    // fallback when that row knows of more games.
    const auto recordOf = [&](const std::string& code) {
        TeamRecordFacts record = TeamRecordFrom(cupResults_, code);
        for (const Standings* table : {&cup.groupA, &cup.groupB}) {
            const auto row = std::find_if(table->rows.begin(), table->rows.end(),
                                          [&](const StandingsRow& r) { return r.club == code; });
            if (row == table->rows.end()) continue;
            // If the list holds one game and the table shows 2 wins and 1 loss, the table's three
            // games win. When the list is as long or longer, as it can be once knockout games are
            // in it, the list stands.
            if (row->gamesPlayed > record.wins + record.losses + record.ties) {
                record.wins = row->wins;
                record.losses = row->losses;
                record.ties = row->ties;
            }
            break;
        }
        return record;
    };
    const ClubPregameFacts homeFacts = ClubPregameFactsFor(cupStats_, nullptr, homeId, recordOf(home));
    const ClubPregameFacts awayFacts = ClubPregameFactsFor(cupStats_, nullptr, awayId, recordOf(away));
    config.homeSeasonLines = homeFacts.lines;
    config.awaySeasonLines = awayFacts.lines;
    config.homeForm = homeFacts.form;
    config.awayForm = awayFacts.form;
    config.homeRecord = homeFacts.record;
    config.awayRecord = awayFacts.record;
    config.tournamentStats = true;
    config.stats = cupStats_;
    config.playoffRules = knockout;
    // The config holds pointers to these members, not copies, so the rosters must stay unchanged
    // until the game is over. FinishPlayedCupGame reads them again for statistics and injuries.
    config.suppliedHomeRoster = &cupHomeRoster_;
    config.suppliedAwayRoster = &cupAwayRoster_;
    // Works on the form set a few lines up together with the match roster, so it has to come after
    // both are in place.
    config.homeForm = SeasonGameForm(std::move(config.homeForm), cupHomeRoster_);
    config.awayForm = SeasonGameForm(std::move(config.awayForm), cupAwayRoster_);
    config.runId = franchise_ != nullptr ? franchise_->runId : 0;

    ArmRinkReturn(config, userHome, inputs.deviceCount);

    // The count of games already recorded is the zero-based index of the one about to be played:
    // after four games this is 4.
    cupGameIndex_ = season::CupGamesRecorded(cup);
    FlushPendingSave();
    rinkGameIsCup_ = true;
    outcome_.open = HubOutcome::Open::Match;
    outcome_.rink = RinkTypeForHome(homeId);
    outcome_.match = std::move(config);
}

void SeasonHubModel::RecordCupGameStats(const GameStats& stats, const GameResult& result, int32_t index) {
    // Empty team ids mean no cup line-ups have been built, so there is nobody to credit and the
    // game is left out of the tallies.
    if (cupHomeRoster_.teamId.empty() || cupAwayRoster_.teamId.empty()) return;
    FoldGame(stats, cupHomeRoster_.teamId, cupAwayRoster_.teamId, result, index, GamePhase::CupPhase, cupHomeRoster_,
             cupAwayRoster_);
}

// Plays the next fixture from the two nations' ratings, records it, then works out player lines
// that fit the score. The return value tells the caller whether it may go on to another game.
bool SeasonHubModel::SimOneCupGame() {
    season::CupRun& cup = CupToChange();
    const std::optional<season::CupGame> next = season::CupNextGame(cup);
    if (!next) return false;
    const auto ratingsOf = [&](const std::string& code) {
        const auto it = cup.ratings.find(NationalityFromCode(code));
        // A nation without an entry plays with default ratings; the cup does not stop for it.
        return it != cup.ratings.end() ? it->second : TeamRatings{};
    };
    // The run's seed moves on before the game is decided: this game uses 500, say, and the next
    // 501. Even an attempt that ends in false has used its seed up, so a retry draws afresh. The
    // same seed also drives the player lines below.
    const uint32_t seed = cup.gameSeed;
    cup.gameSeed = seed + 1u;
    const GameResult result = SimulatePlayoffGame(next->home, ratingsOf(next->home), next->away,
                                                  ratingsOf(next->away), seed);
    // Group and knockout games alike are simulated as playoff games and need a winner, so a level
    // score is not recorded.
    if (result.homeGoals == result.awayGoals) return false;
    if (!season::CupRecordResult(cup, result)) return false;
    if (!BuildCupRosters(next->home, next->away, cupHomeRoster_, cupAwayRoster_)) return false;
    // Fights need both the user's setting and a men's cup.
    const bool fights = GameSettings().fighting && !WomensLeague(CupLeagueId());
    const GameStats stats =
        SimulateGameLines(result, cupHomeRoster_, cupAwayRoster_, seed,
                          LeagueRules{4, 3, kNationalShotShareCeiling}, nullptr, nullptr, fights);
    // The game is already in the run here, hence the minus one: after the fifth game the count is
    // 5 and the index 4, the same index a played game would get.
    RecordCupGameStats(stats, result, season::CupGamesRecorded(cup) - 1);
    cupResults_.push_back(result);
    return true;
}

void SeasonHubModel::SimIntlCupGame() {
    if (SimOneCupGame()) {
        flash_ = "CUP GAME SIMULATED";
        // Runs after the flash is set because it may replace it, with the champion's line or with
        // a failure to record the honours.
        FinishCupIfDue();
    } else {
        flash_ = "NO CUP GAME TO SIM";
    }
    FlushArchive();
    BuildItems();
    Autosave();
}

void SeasonHubModel::SimIntlCupToChampion() {
    // The second condition is what ends the loop when a game cannot be simulated; testing only for
    // completion would then spin forever.
    while (!season::CupComplete(Cup()) && SimOneCupGame()) {
    }
    // One flush for the whole run of games, so the archive is opened once for all their rows and
    // not once per game.
    FlushArchive();
    if (season::CupComplete(Cup())) {
        FinishCupIfDue();
    } else {
        flash_ = "THE CUP COULD NOT BE FINISHED";
    }
    BuildItems();
    Autosave();
}

// Takes the rink's result back into the cup: the fixture is checked and recorded, then statistics,
// injuries and mail follow. In a franchise the injuries carry over to the players' own club
// season.
void SeasonHubModel::FinishPlayedCupGame() {
    const MatchResult& match = rinkResult_;
    const GameResult result{NationCodeFromTeamId(match.homeId), NationCodeFromTeamId(match.awayId), match.homeScore,
                            match.awayScore, match.overtime, match.periods};
    // The nations are compared first, so a result from another fixture never reaches the run. A
    // refusal leaves before any statistics or injuries are applied.
    if (result.home != cupHomeId_ || result.away != cupAwayId_ || !season::CupRecordResult(CupToChange(), result)) {
        flash_ = "RESULT DID NOT MATCH THE CUP FIXTURE";
        return;
    }
    flash_ = "FINAL  " + std::to_string(match.homeScore) + " - " + std::to_string(match.awayScore);
    cupResults_.push_back(result);
    // cupGameIndex_ was taken before this game was recorded, so it is already the zero-based index
    // and needs no minus one, unlike in SimOneCupGame.
    RecordCupGameStats(ScalePlayedTurnovers(GameStatsOf(match), static_cast<uint32_t>(cupGameIndex_) + kPlayedCupSeedOffset),
                       result, cupGameIndex_);
    if (franchise_ != nullptr) {
        const int32_t lastDay = season_->LastCompletedDay();
        const size_t logged = franchise_->transactions.size();
        for (const PendingInjury& injury : SeasonTierInjuries(match.injuries)) {
            if (injury.playerId < 0) continue;
            const Roster& roster = injury.home ? cupHomeRoster_ : cupAwayRoster_;
            // The rink reports a roster id while the franchise applies injuries by key, so the id
            // is looked up in the line-up that played. Zero means not found, and such an injury is
            // dropped.
            uint64_t key = 0;
            for (int place = 0; place < kRosterSkaters && key == 0; ++place) {
                const Player& p = SkaterAtPlace(roster, place);
                if (p.id == injury.playerId) key = p.key;
            }
            // Goalies are searched only if no skater matched. Empty slots are skipped so that
            // their id cannot be taken for the injured man's.
            for (const Goalie& g : roster.goalies)
                if (key == 0 && !g.IsEmpty() && g.id == injury.playerId) key = g.key;
            if (key == 0) continue;
            const Injury hurt{injury.injury, injury.days, injury.illness, injury.totalDays};
            if (ApplyInjuryToHolder(*franchise_, key, hurt, lastDay))
                NoteInjuryCapExemption(*franchise_, key, hurt, lastDay, run().rules.capSwitch);
        }
        // Only entries added by this game are looked at: with 40 logged before and 42 now, entries
        // 40 and 41. Exemptions of other clubs do not raise the user's unread mail.
        for (size_t i = logged; i < franchise_->transactions.size(); ++i) {
            const Transaction& t = franchise_->transactions[i];
            if (t.type == TransactionType::InjuryExempt && t.toClub == season_->playerTeam) ++run().unreadMail;
        }
    }
    // FlushArchive may clear franchise_->transactions, so it has to wait until the loop above has
    // counted the new entries.
    FlushArchive();
    FinishCupIfDue();
    Autosave();
}

// Can be called after any cup game, since it does nothing until the run is complete. If the
// honours cannot be recorded the run is kept, so a later call can try again.
void SeasonHubModel::FinishCupIfDue() {
    if (!season::CupComplete(Cup())) return;
    // Read now because the run, champion included, is emptied before the flash needs the name.
    const std::string country = CountryName(Cup().champion);
    if (!RecordCupHonours()) {
        flash_ = "COULD NOT RECORD THE CUP HONOURS";
        return;
    }
    CupToChange() = season::CupRun{};
    cupResults_.clear();
    const ui::CeremonyScript script = PodiumCeremonyScript();
    // With a ceremony to show, the champion is not announced in the flash as well; the line is
    // used only when the script has no steps.
    podiumCeremonyOwed_ = !script.steps.empty();
    if (!podiumCeremonyOwed_) flash_ = country + " WINS THE CUP";
    BuildItems();
    Autosave();
}

FranchiseRoster SeasonHubModel::CupSquadRoster(const season::NationalSquad& squad) const {
    if (franchise_ != nullptr) return season::FranchiseSquadFor(*franchise_, squad);
    const std::string id = season::IntlTeamIdFor(CupLeagueId(), NationalityCode(squad.nation));
    // Loaded with the same seed as when the field was chosen, so the squad is matched against the
    // same roster.
    return season::CatalogSquadFromRoster(LoadRoster(id, kNationalRosterSeed), squad);
}

// Prefers the number the player wears now in the franchise. With 19 on the squad roster and 91 in
// the world the honours say 91; a player not found, or one with number 0, keeps 19.
int32_t SeasonHubModel::HonoursNumber(uint64_t key, int32_t fallback) const {
    if (franchise_ == nullptr) return fallback;
    LivingPlayerIdentity living;
    if (!FindLivingPlayer(*franchise_, key, living) || living.jerseyNumber <= 0) return fallback;
    return living.jerseyNumber;
}

// Adds one winner entry per main skater and main goalie under the given award. A code without a
// squad in the run adds nothing, so callers need not check for a missing medal place.
void SeasonHubModel::AddSquadHonours(const std::string& code, awards::AwardId id,
                                     std::vector<awards::AwardWinner>& winners) const {
    const season::NationalSquad* squad = SquadOf(Cup(), code);
    if (squad == nullptr) return;
    const std::string teamId = season::IntlTeamIdFor(CupLeagueId(), code);
    const FranchiseRoster roster = CupSquadRoster(*squad);
    const auto add = [&](const std::string& name, uint64_t key, int32_t number) {
        awards::AwardWinner w;
        w.id = id;
        w.awarded = true;
        w.winnerName = name;
        w.clubId = teamId;
        w.playerKey = key;
        w.number = HonoursNumber(key, number);
        winners.push_back(std::move(w));
    };
    for (const FranchisePlayer& p : roster.mainSkaters) add(p.player.name, p.player.key, p.player.jersey);
    for (const FranchiseGoalie& g : roster.mainGoalies) add(g.player.name, g.player.key, g.player.jersey);
}

// Considers players of the gold and silver nations only. The best skater and the best goalie are
// found separately, then their two scores are compared. With no candidate at all it returns false
// and leaves both output arguments untouched.
bool SeasonHubModel::PlayerOfTheTournament(const season::CupPodium& podium, awards::AwardWinner& winner,
                                           ceremonyScripts::CupPlayerEntry& entry) const {
    const std::string league = CupLeagueId();
    const std::string gold = season::IntlTeamIdFor(league, podium.gold);
    const std::string silver = season::IntlTeamIdFor(league, podium.silver);
    const auto finalist = [&](const std::string& club) { return club == gold || club == silver; };

    const awards::SkaterCandidate* skater = nullptr;
    // skater points into this list, so the list must stay alive and unchanged until the winner has
    // been filled in.
    const std::vector<awards::SkaterCandidate> skaters = awards::BuildSkaterCandidates(cupStats_, {});
    const auto skaterSum = [](const awards::SkaterCandidate& c) { return c.goals + c.assists + c.plusMinus; };
    for (const awards::SkaterCandidate& c : skaters) {
        if (!finalist(c.club)) continue;
        if (skater == nullptr) {
            skater = &c;
            continue;
        }
        const int32_t a = skaterSum(c);
        const int32_t b = skaterSum(*skater);
        // Ties on the sum go to the higher goals plus assists, then to the name that sorts first.
        // With 5 + 4 + 1 and 4 + 3 + 3 both at 10, the first skater wins with 9 points to 7.
        if (a != b ? a > b
                   : (c.goals + c.assists != skater->goals + skater->assists
                          ? c.goals + c.assists > skater->goals + skater->assists
                          : c.name < skater->name))
            skater = &c;
    }
    const awards::GoalieCandidate* goalie = nullptr;
    const std::vector<awards::GoalieCandidate> goalies = awards::BuildGoalieCandidates(cupStats_);
    const auto goalieScore = [](const awards::GoalieCandidate& c) { return 2 * c.wins + c.shutouts; };
    for (const awards::GoalieCandidate& c : goalies) {
        // A goalie needs at least three games. Requiring a shot against also keeps the division on
        // the next line from dividing by zero.
        if (!finalist(c.club) || c.gamesPlayed <= 2 || c.shotsAgainst < 1) continue;
        // Saves must reach 90 percent: 180 of 200 gives 90 and stays in, 179 of 200 gives 89 and
        // is out. The product is formed in 64 bits.
        if (static_cast<int64_t>(c.saves) * 100 / c.shotsAgainst < 90) continue;
        if (goalie == nullptr || goalieScore(c) > goalieScore(*goalie) ||
            (goalieScore(c) == goalieScore(*goalie) && c.name < goalie->name))
            goalie = &c;
    }
    if (skater == nullptr && goalie == nullptr) return false;
    // A skater at 6 + 5 + 3 = 14 beats a goalie with 5 wins and 1 shutout, 2 * 5 + 1 = 11. Equal
    // scores go to the skater.
    const bool skaterWins = skater != nullptr && (goalie == nullptr || skaterSum(*skater) >= goalieScore(*goalie));
    const std::string& name = skaterWins ? skater->name : goalie->name;
    const std::string& club = skaterWins ? skater->club : goalie->club;
    winner = awards::AwardWinner{};
    winner.id = awards::AwardId::PlayerOfTheTournament;
    winner.awarded = true;
    winner.winnerName = name;
    winner.clubId = club;
    winner.playerKey = skaterWins ? skater->key : goalie->key;
    winner.number = HonoursNumber(winner.playerKey, skaterWins ? skater->number : goalie->number);
    winner.value = skaterWins ? skaterSum(*skater) : goalieScore(*goalie);

    entry = ceremonyScripts::CupPlayerEntry{};
    entry.name = name;
    entry.caption = ClubNameFor(club);
    entry.portrait.key = winner.playerKey;
    entry.portrait.name = name;
    entry.portrait.clubId = club;
    entry.portrait.jersey = winner.number;
    if (!season_->league.empty()) entry.portrait.gender = WomensLeague(season_->league) ? 'W' : 'M';
    entry.portrait.goalie = std::any_of(goalies.begin(), goalies.end(),
                                        [&](const awards::GoalieCandidate& g) { return g.name == name && g.club == club; });
    return true;
}

// True means the caller may clear the run, which includes the cases with nothing to write. False
// means the archive did not open, the champion has no squad, or the write failed.
bool SeasonHubModel::RecordCupHonours() {
    const season::CupRun& cup = Cup();
    const int32_t runId = franchise_ != nullptr ? franchise_->runId : season_->runId;
    if (runId <= 0 || cup.champion.empty()) return true;
    Database archive;
    if (!OpenHistoryArchive(archive)) return false;
    const int32_t year = franchise_ != nullptr ? SeasonYear(*franchise_) : season_->startYear;
    const std::string league = CupLeagueId();
    // Guards against writing the same honours twice when a finished cup comes through here again.
    // The key uses the cup league, which is not the season's own league id.
    if (AwardsRepository::HasSeasonAwards(archive, runId, year, league)) return true;
    const season::NationalSquad* champion = SquadOf(cup, cup.champion);
    if (champion == nullptr) return false;

    std::vector<awards::AwardWinner> winners;
    AddSquadHonours(cup.champion, awards::AwardId::InternationalCup, winners);
    const season::CupPodium podium = season::CupPodiumFor(cup);
    const std::pair<awards::AwardId, const std::string*> medals[] = {{awards::AwardId::GoldMedal, &podium.gold},
                                                                     {awards::AwardId::SilverMedal, &podium.silver},
                                                                     {awards::AwardId::BronzeMedal, &podium.bronze}};
    // Medals go to the nation, so these entries carry a club id but no player name or key.
    for (const auto& [id, code] : medals) {
        if (code->empty()) continue;
        awards::AwardWinner w;
        w.id = id;
        w.awarded = true;
        w.clubId = season::IntlTeamIdFor(league, *code);
        winners.push_back(std::move(w));
    }
    podium_ = PodiumEntriesFor(podium, league);
    // PlayerOfTheTournament leaves its entry untouched when it finds nobody, so an earlier cup's
    // player would otherwise stay here.
    podiumMvp_ = ceremonyScripts::CupPlayerEntry{};
    awards::AwardWinner best;
    if (PlayerOfTheTournament(podium, best, podiumMvp_)) winners.push_back(std::move(best));
    AddSquadHonours(podium.silver, awards::AwardId::CupSilver, winners);
    AddSquadHonours(podium.bronze, awards::AwardId::CupBronze, winners);
    AddSquadHonours(podium.gold, awards::AwardId::CupSquad, winners);
    for (const season::NationalSquad& squad : cup.squads) {
        const std::string code = NationalityCode(squad.nation);
        // The medal nations have had their squads added above, the champion's under CupSquad too,
        // so the loop adds only the others and no squad is listed twice.
        if (code == podium.gold || code == podium.silver || code == podium.bronze) continue;
        AddSquadHonours(code, awards::AwardId::CupSquad, winners);
    }
    return AwardsRepository::RecordSeasonAwards(archive, runId, year, league, winners);
}
