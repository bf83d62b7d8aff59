// The season hub's awards and ceremonies: its own league's awards chosen and
// archived as their competitions end (the regular season's when its last
// game is played, the champion's and the playoff MVP's when the final is
// won), the other world leagues' at the year end,
// and the championship and podium ceremonies owed to the user, one a frame.
#include <algorithm>

#include "engine/logger.h"
#include "franchise/development/loans.h"
#include "franchise/franchise.h"
#include "franchise/livingPlayer.h"
#include "history/awardCandidates.h"
#include "history/awardsArchive.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "history/seasonAwards.h"
#include "league/leagueRules.h"
#include "league/leagueTable.h"
#include "screens/hub/seasonHubModel.h"

namespace {

// Decides the season's awards in two stages and turns owed ceremonies into scripts for the hub to
// open. PushOwedCeremonies drives it: it first lets MaybeRecordSeasonAwards fill seasonAwards_,
// which SeasonHonoursForCeremony reads for the championship script, so that order must hold.
// RequestChampionshipCeremony and OwePodiumCeremony just raise flags that a later frame acts on,
// with the podium going first. RecordWorldLeagueAwards stands apart, working from the franchise's
// world statistics with an archive its caller has opened.
bool PlayoffsDone(const Playoffs& p) {
    return !p.rounds.empty() && p.currentRound >= static_cast<int32_t>(p.rounds.size());
}

std::string FirstSeed(const Playoffs& p) { return p.seeds.empty() ? std::string() : p.seeds.front(); }

// A formed bracket is enough; before that, the next game must have reached the end of a schedule
// that is not empty, so a season without fixtures does not count as over.
bool RegularSeasonOver(const Season& s) {
    return !s.playoffs.rounds.empty() ||
           (!s.schedule.empty() && s.nextGame >= static_cast<int32_t>(s.schedule.size()));
}

// The club that finished first: the bracket's first seed, or before the
// bracket is formed the standings' leader, the club it would seed first.
std::string RegularSeasonChampionOf(const Season& s) {
    if (!s.playoffs.seeds.empty()) return s.playoffs.seeds.front();
    const std::vector<StandingsRow> sorted = s.standings.Sorted();
    return sorted.empty() ? std::string() : sorted.front().club;
}

void AddFacts(std::vector<awards::PlayerFacts>& facts, const FranchiseRoster& roster, const std::string& club,
              const GamesBeforeMap& gamesBefore) {
    std::vector<awards::PlayerFacts> more = awards::FactsFromRoster(roster, club, gamesBefore);
    facts.insert(facts.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Falls back to the id, so a club missing from the list still has something to show.
std::string NameOf(const std::vector<TeamInfo>& clubs, const std::string& id) {
    for (const TeamInfo& club : clubs)
        if (club.TeamID == id) return club.Name;
    return id;
}

}  // namespace

void SeasonHubModel::RequestChampionshipCeremony() {
    championshipCeremonyOwed_ = true;
    if (franchise_ != nullptr) {
        // The latest day in the schedule, found by a full pass and so not dependent on its order.
        // An empty schedule passes -1 on.
        int32_t lastGameDay = -1;
        for (const ScheduledGame& game : season_->schedule) lastGameDay = std::max(lastGameDay, game.day);
        EndLoansWhenPlayoffsEnd(*franchise_, season_->league, SeasonYear(*franchise_), lastGameDay);
    }
    flash_.clear();
}

void SeasonHubModel::MaybeRecordSeasonAwards() {
    const Season& s = *season_;
    // The playoffs are tested first, because a finished bracket also satisfies RegularSeasonOver
    // and would otherwise stop at the earlier stage.
    const AwardsRecorded due = PlayoffsDone(s.playoffs) ? AwardsRecorded::All
                               : RegularSeasonOver(s)   ? AwardsRecorded::RegularSeason
                                                        : AwardsRecorded::None;
    // Relies on the stages rising in value from None through RegularSeason to All, so a stage
    // already handled is not repeated. A season without a run id returns before being marked.
    if (due <= awardsRecorded_ || s.runId <= 0) return;
    // One try a stage, whether or not the archive opens.
    awardsRecorded_ = due;
    Database archive;
    if (!OpenHistoryArchive(archive)) return;
    const GamesBeforeMap gamesBefore =
        HistoryRepository::CareerGamesBefore(archive, s.runId, s.startYear, s.league, s.league);
    std::vector<awards::PlayerFacts> facts;
    if (franchise_ == nullptr) {
        // A single season's clubs: the user's squads, and the others as they dressed.
        for (const StandingsRow& row : s.standings.rows) {
            // The user's club is read from the season's own roster, ahead of any entry in
            // clubRosters. A club in neither place is built from its game roster.
            if (row.club == s.playerTeam) {
                AddFacts(facts, s.roster, row.club, gamesBefore);
            } else if (const auto it = s.clubRosters.find(row.club); it != s.clubRosters.end()) {
                AddFacts(facts, it->second, row.club, gamesBefore);
            } else {
                std::vector<awards::PlayerFacts> more =
                    awards::FactsFromGameRoster(RosterFor(row.club, true), row.club, gamesBefore);
                facts.insert(facts.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
            }
        }
    } else {
        for (const TeamInfo& club : run().clubs) {
            if (club.League != s.league) continue;
            // In a franchise the user's players come from franchise_->roster; other clubs come
            // from clubRosters, and one without an entry adds no candidates.
            if (club.TeamID == s.playerTeam) {
                AddFacts(facts, franchise_->roster, club.TeamID, gamesBefore);
                continue;
            }
            const auto it = franchise_->clubRosters.find(club.TeamID);
            if (it != franchise_->clubRosters.end()) AddFacts(facts, it->second, club.TeamID, gamesBefore);
        }
    }
    // Until the final is won there is no champion and no playoff MVP.
    const bool all = due == AwardsRecorded::All;
    std::vector<awards::AwardWinner> decided = awards::DecideSeasonAwards(
        day().seasonStats, all ? playoffStats_ : SeasonStatTable{}, facts, LeagueSeasonGames(s.league),
        RegularSeasonChampionOf(s), all ? s.playoffs.champion() : std::string(), s.league);
    // Sizes match when the earlier stage was decided in this model; then just the two playoff
    // entries are replaced, at the positions their ids give. If the first stage was missed,
    // seasonAwards_ is empty and the whole new list is taken.
    if (all && seasonAwards_.size() == decided.size()) {
        // The regular season's honours stand as they were given.
        for (const awards::AwardId id : {awards::AwardId::PlayoffMvp, awards::AwardId::LeagueChampion})
            seasonAwards_[static_cast<size_t>(id)] = std::move(decided[static_cast<size_t>(id)]);
    } else {
        seasonAwards_ = std::move(decided);
    }
    // A failed write is logged, and the awards stay in memory for the ceremony. The stage is
    // already marked, so the next frame does not try again.
    if (!AwardsRepository::RecordSeasonAwards(archive, s.runId, s.startYear, s.league, seasonAwards_))
        norvik::Logger().Err("SeasonHubState: could not archive the season's awards");
}

void SeasonHubModel::RecordWorldLeagueAwards(Database& archive) {
    if (franchise_ == nullptr || franchise_->runId <= 0 || franchise_->worldStats.empty()) return;
    const int32_t year = SeasonYear(*franchise_);
    for (const auto& [league, stats] : franchise_->worldStats) {
        const GamesBeforeMap gamesBefore =
            HistoryRepository::CareerGamesBefore(archive, franchise_->runId, year, league, season_->league);
        // A league already archived for this year is passed over, so a repeated call does not
        // decide its awards twice.
        if (AwardsRepository::HasSeasonAwards(archive, franchise_->runId, year, league)) continue;
        std::vector<awards::PlayerFacts> facts;
        for (const TeamInfo& club : run().clubs) {
            if (club.League != league) continue;
            const auto it = franchise_->clubRosters.find(club.TeamID);
            if (it != franchise_->clubRosters.end()) AddFacts(facts, it->second, club.TeamID, gamesBefore);
        }
        std::string regular;
        std::string champion;
        // A league with statistics but no stored season keeps both names empty; its awards are
        // still decided, with an empty playoff table.
        const auto world = franchise_->worldSeasons.find(league);
        if (world != franchise_->worldSeasons.end()) {
            regular = FirstSeed(world->second.playoffs);
            champion = world->second.playoffs.champion();
        }
        const std::vector<awards::AwardWinner> winners = awards::DecideSeasonAwards(
            stats, SeasonStatTable{}, facts, LeagueSeasonGames(league), regular, champion, league);
        AwardsRepository::RecordSeasonAwards(archive, franchise_->runId, year, league, winners);
    }
}

ceremonyScripts::SeasonHonours SeasonHubModel::SeasonHonoursForCeremony() const {
    ceremonyScripts::SeasonHonours honours;
    // Gives null for an id past the end, so before any awards are decided the honours come back
    // empty instead of reading outside the list.
    const auto at = [this](awards::AwardId id) -> const awards::AwardWinner* {
        const auto i = static_cast<size_t>(id);
        return i < seasonAwards_.size() ? &seasonAwards_[i] : nullptr;
    };
    if (const awards::AwardWinner* regular = at(awards::AwardId::RegularSeasonChampion); regular != nullptr &&
                                                                                          seasonAwards_.size() >= 10) {
        honours.regularSeasonChampion = *regular;
        honours.clubName = NameOf(run().clubs, regular->clubId);
        honours.userClub = regular->clubId == season_->playerTeam;
    }
    for (const awards::AwardId id : ceremonyScripts::kCeremonyJudgedAwards) {
        const awards::AwardWinner* winner = at(id);
        if (winner == nullptr) continue;
        ceremonyScripts::JudgedAward award;
        award.winner = *winner;
        award.clubName = NameOf(run().clubs, winner->clubId);
        LivingPlayerIdentity living;
        // A portrait needs a franchise, a player key and a living player still at the club the
        // award was won with. Someone who has since moved is listed without one, as the portrait
        // is built with the winning club's id.
        if (franchise_ != nullptr && winner->playerKey != 0 && FindLivingPlayer(*franchise_, winner->playerKey, living) &&
            living.club == winner->clubId) {
            award.hasPortrait = true;
            award.portrait.key = winner->playerKey;
            award.portrait.name = winner->winnerName;
            award.portrait.clubId = winner->clubId;
            award.portrait.skinTone = living.skinTone;
            award.portrait.nationality = living.nationality;
            award.portrait.bioKnown = true;
            award.portrait.gender = LeagueOf(season_->league).women ? 'W' : 'M';
            award.portrait.goalie = living.isGoalie != 0;
            award.portrait.jersey = winner->number;
        }
        honours.awards.push_back(std::move(award));
    }
    return honours;
}

ui::CeremonyScript SeasonHubModel::ChampionshipCeremonyScript() const {
    const Playoffs& p = season_->playoffs;
    // PlayoffsDone is false for an empty bracket, so back() is reached only when a round exists. A
    // last round without a series gives an empty script.
    if (!PlayoffsDone(p) || p.rounds.back().empty()) return {};
    const PlayoffSeries& final = p.rounds.back().front();
    // The lower bound matters: with 0 wins needed, a 0-0 final would already name the higher seed
    // champion. Raised to 1, it names nobody and the script stays empty.
    const int32_t need = std::clamp(final.winsNeeded, 1, 9);
    std::string champion;
    if (final.higherWins >= need) {
        champion = final.higherSeed;
    } else if (final.lowerWins >= need) {
        champion = final.lowerSeed;
    }
    if (champion.empty()) return {};
    return ceremonyScripts::BuildChampionshipScript(awards::LeagueChampion(champion), NameOf(run().clubs, champion),
                                                    champion == season_->playerTeam, SeasonHonoursForCeremony());
}

ui::CeremonyScript SeasonHubModel::PodiumCeremonyScript() const {
    return ceremonyScripts::BuildPodiumScript(podium_, podiumMvp_);
}

// Holds one podium at a time: a second call before the first is shown replaces it.
void SeasonHubModel::OwePodiumCeremony(std::vector<ceremonyScripts::PodiumEntry> podium,
                                       ceremonyScripts::CupPlayerEntry mvp) {
    podium_ = std::move(podium);
    podiumMvp_ = std::move(mvp);
    podiumCeremonyOwed_ = true;
}

// Opens at most one ceremony a call. With both owed, the first frame shows the podium and returns
// with the championship flag still up, and the next frame shows the championship.
void SeasonHubModel::PushOwedCeremonies() {
    MaybeRecordSeasonAwards();
    if (!championshipCeremonyOwed_ && !podiumCeremonyOwed_) return;
    ui::CeremonyScript podium;
    if (podiumCeremonyOwed_) podium = PodiumCeremonyScript();
    // An empty podium script falls through, so the championship does not lose a frame to it.
    if (!podium.steps.empty()) {
        // The championship stays owed for the next frame.
        podiumCeremonyOwed_ = false;
        outcome_.open = HubOutcome::Open::Ceremony;
        outcome_.ceremony = std::move(podium);
        return;
    }
    ui::CeremonyScript championship;
    if (championshipCeremonyOwed_) championship = ChampionshipCeremonyScript();
    // Both flags drop before the empty check, so a script with no steps is given up instead of
    // being rebuilt every frame.
    championshipCeremonyOwed_ = false;
    podiumCeremonyOwed_ = false;
    if (championship.steps.empty()) return;
    outcome_.open = HubOutcome::Open::Ceremony;
    outcome_.ceremony = std::move(championship);
}
