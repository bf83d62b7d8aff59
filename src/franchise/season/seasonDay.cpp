// The user league's fixtures decided headless, and the world's seasons.
#include "franchise/season/seasonDay.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/season/clubPregameFacts.h"
#include "franchise/season/gameRoster.h"
#include "franchise/season/injuries.h"
#include "franchise/season/quickGame.h"
#include "franchise/season/scratchPlayers.h"
#include "franchise/season/seasonStart.h"
#include "franchise/season/seedMix.h"
#include "franchise/season/simLines.h"
#include "franchise/worldSeeding.h"
#include "league/leagueRules.h"
#include "league/rosterLoader.h"

namespace {

// Both seed formulas below XOR the season seed with a number times kSeedGolden32. The differing
// salts keep them apart: without them, fixture 5 and year 5 of one season would mix the same
// value.
constexpr uint32_t kFixtureSalt = 0x60A1u;
constexpr uint32_t kWorldSeasonSalt = 0x50CEu;
// Ids of the two sides of a game must not overlap, since their lines go into one GameStats. Home
// ids start at 1 and away ids at 1000; generated spares start at 100, above an authored squad
// loaded from 1.
constexpr int32_t kHomeFirstId = 1;
constexpr int32_t kAwayFirstId = 1000;
constexpr int32_t kFirstSpareId = 100;

}  // namespace

bool FightsAllowedIn(const std::string& league, bool fighting) { return fighting && LeagueOf(league).fights; }

uint32_t FixtureSeed(uint32_t seasonSeed, int32_t index) {
    // The index is made unsigned before the multiplication, so a large one wraps modulo 2^32
    // instead of overflowing. The seed depends on nothing but the season seed and the place in the
    // schedule, so the order of earlier calls does not matter.
    return MixSeed32((static_cast<uint32_t>(index) * kSeedGolden32) ^ seasonSeed ^ kFixtureSalt);
}

void SeedEmptyUserRoster(Franchise& franchise) {
    const FranchiseRoster& roster = franchise.roster;
    // Goalies are not looked at: a roster with goalies but no skater is replaced whole, its
    // goalies included.
    if (!roster.mainSkaters.empty() || !roster.scratchedSkaters.empty() || !roster.farmSkaters.empty()) return;
    franchise.roster = FromGameRoster(LoadRoster(franchise.playerTeam, 1));
    // Comes after the assignment, because the contracts are for the players just loaded.
    SeedInitialContracts(franchise);
}

ArchivedGame ArchivedGameOf(const GameStats& stats, const GameResult& result, int32_t index, GamePhase phase,
                            const Roster& homeRoster, const Roster& awayRoster) {
    ArchivedGame game;
    game.index = index;
    game.phase = phase;
    game.result = result;
    // The record starts out fresh, so its lines hold this one game, while the season's table adds
    // up the same stats game after game.
    game.lines.Record(stats, result.home, homeRoster, result.away, awayRoster);
    return game;
}

void SeedSingleSeasonRoster(Season& season, SeasonDayState& state) {
    FranchiseRoster& block = season.roster;
    const std::string& club = season.playerTeam;
    // Empty main skaters trigger the load, but goalies already in the block are kept.
    if (block.mainSkaters.empty()) {
        const FranchiseRoster authored = FromGameRoster(LoadRoster(club, kHomeFirstId));
        block.mainSkaters = authored.mainSkaters;
        if (block.mainGoalies.empty()) block.mainGoalies = authored.mainGoalies;
        // Has to be worked out before the spares are generated below, or the scratched lists would
        // no longer be empty. A block without spares and farm players drops its farmSeeded mark,
        // so the farm lookup at the end can run again.
        const bool spareless = block.scratchedSkaters.empty() && block.scratchedGoalies.empty() &&
                               block.farmSkaters.empty() && block.farmGoalies.empty();
        if (spareless) season.farmSeeded = false;
    }
    if (block.scratchedSkaters.empty() && block.scratchedGoalies.empty()) {
        FranchiseRoster spares = season::MakeScratches(club, TeamTemplate(club), LeagueForTeam(club), kFirstSpareId);
        block.scratchedSkaters = std::move(spares.scratchedSkaters);
        block.scratchedGoalies = std::move(spares.scratchedGoalies);
        // The spares' numbers avoid only each other; a spare wearing an
        // authored player's number would merge their stat lines.
        RepairDuplicateNumbers(block);
    }
    if (state.farmLookedUp || season.farmSeeded) return;
    // Set before the search, so a club without an affiliate is also looked up once per state and
    // not again for each fixture.
    state.farmLookedUp = true;
    const std::string farm = T1Affiliate(LoadAffiliations(), club);
    if (farm.empty()) return;
    const FranchiseRoster farmRoster = FromGameRoster(LoadRoster(farm, kHomeFirstId));
    // The affiliate's main squad becomes the farm squad; its own scratches are not taken over.
    block.farmSkaters = farmRoster.mainSkaters;
    block.farmGoalies = farmRoster.mainGoalies;
    season.farmSeeded = true;
}

const Roster& RosterFor(const Season& season, const Franchise* franchise, SeasonDayState& state,
                        const std::string& club, bool home) {
    const auto key = std::make_pair(club, home);
    // A hit returns the roster as it was built, so later changes to the squad or lines do not show
    // until the entry is removed from the cache.
    if (const auto it = state.rosterCache.find(key); it != state.rosterCache.end()) return it->second;
    const int32_t firstId = home ? kHomeFirstId : kAwayFirstId;
    Roster built;
    // The user's club is tested first because its roster is the one built with the user's lines.
    // Clubs with a world roster follow, and LoadRoster serves the rest.
    if (franchise != nullptr && club == franchise->playerTeam) {
        built = BuildGameRoster(franchise->roster, firstId, &franchise->lines);
    } else if (franchise == nullptr && club == season.playerTeam) {
        built = BuildGameRoster(season.roster, firstId, &season.lines);
    } else if (const FranchiseRoster* world = franchise != nullptr ? WorldRosterFor(*franchise, club) : nullptr) {
        built = BuildGameRoster(*world, firstId);
    } else {
        built = LoadRoster(club, firstId);
    }
    built.teamId = club;
    // Map entries stay where they are when others are added, so a home roster's reference survives
    // building the away roster. It dies with its entry: do not clear the cache while holding one.
    return state.rosterCache.emplace(key, std::move(built)).first->second;
}

const Roster& RosterFor(const Franchise& franchise, SeasonDayState& state, const std::string& club, bool home) {
    return RosterFor(franchise.season, &franchise, state, club, home);
}

namespace {

// An empty user roster is filled just before the user's match roster of the
// fixture is first built, never while a cached one stands.
void SeedUserRosterBeforeItsMatchRoster(Season& season, Franchise* franchise, SeasonDayState& state,
                                        const ScheduledGame& fixture) {
    const std::string& user = season.playerTeam;
    const bool home = fixture.home == user;
    if (!home && fixture.away != user) return;
    // The cache is checked for the side of this fixture, so seeding may be called once for home
    // and once for away. The second call leaves the squads filled by the first alone.
    if (state.rosterCache.count(std::make_pair(user, home)) != 0) return;
    if (franchise != nullptr) {
        SeedEmptyUserRoster(*franchise);
    } else {
        SeedSingleSeasonRoster(season, state);
    }
}

bool IsUserFixture(const Season& season, const ScheduledGame& fixture) {
    return fixture.home == season.playerTeam || fixture.away == season.playerTeam;
}

}  // namespace

namespace {

// Decides the score first, then spreads it over the players of both match rosters, and last files
// the lines in the table, the archive and the players' credits. The seed is a parameter because a
// fixture moved within its day keeps the seed of its earlier place.
GameResult DecideFixtureFrom(Season& season, Franchise* franchise, SeasonDayState& state, const ScheduledGame& fixture,
                             bool fighting, uint32_t seed) {
    const TeamRatings home = ClubRatingsNow(franchise, fixture.home);
    const TeamRatings away = ClubRatingsNow(franchise, fixture.away);
    const GameResult result = SimulateGame(fixture.home, home, fixture.away, away, seed);
    // Must precede both RosterFor calls: they cache what they build, and an empty user roster
    // would then stand in the cache.
    SeedUserRosterBeforeItsMatchRoster(season, franchise, state, fixture);
    const Roster& homeRoster = RosterFor(season, franchise, state, fixture.home, true);
    const Roster& awayRoster = RosterFor(season, franchise, state, fixture.away, false);
    // The clubs play with the form their season's games made, as they would on the rink.
    const std::vector<SeasonFormEntry> homeForm = ClubFormFor(state.seasonStats, nullptr, fixture.home);
    const std::vector<SeasonFormEntry> awayForm = ClubFormFor(state.seasonStats, nullptr, fixture.away);
    const GameStats stats = SimulateGameLines(result, homeRoster, awayRoster, seed, LeagueRules{4, 3}, &homeForm,
                                              &awayForm, FightsAllowedIn(season.league, fighting));
    state.seasonStats.Record(stats, fixture.home, homeRoster, fixture.away, awayRoster);
    // The archive index is season.nextGame, so the game must be archived before the caller
    // advances the season.
    if (state.keepArchiveLines)
        state.archive.push_back(
            ArchivedGameOf(stats, result, season.nextGame, GamePhase::Regular, homeRoster, awayRoster));
    if (franchise != nullptr) CreditFixture(*franchise, fixture.home, fixture.away, season.league);
    return result;
}

}  // namespace

GameResult DecideFixture(Season& season, Franchise* franchise, SeasonDayState& state, const ScheduledGame& fixture,
                         bool fighting) {
    // The seed comes from season.nextGame and not from the fixture, so the caller has to pass the
    // fixture standing at that index.
    return DecideFixtureFrom(season, franchise, state, fixture, fighting, FixtureSeed(season.seed, season.nextGame));
}

GameResult DecideFixture(Franchise& franchise, SeasonDayState& state, const ScheduledGame& fixture, bool fighting) {
    return DecideFixture(franchise.season, &franchise, state, fixture, fighting);
}

int DecideNextDay(Season& season, Franchise* franchise, SeasonDayState& state, bool fighting) {
    const auto size = static_cast<int32_t>(season.schedule.size());
    if (season.nextGame < 0 || season.nextGame >= size) return 0;
    const int32_t day = season.schedule[static_cast<size_t>(season.nextGame)].day;
    if (day < 0) return 0;
    int games = 0;
    // Relies on fixtures of one day standing next to each other. With days 3, 3, 3, 4 and nextGame
    // 0, three games are decided and nextGame stops at 3.
    while (season.nextGame < size && season.schedule[static_cast<size_t>(season.nextGame)].day == day) {
        const ScheduledGame fixture = season.schedule[static_cast<size_t>(season.nextGame)];
        const int32_t before = season.nextGame;
        // The fixture is decided completely before Advance runs, so seed and archive index still
        // use its own place.
        season.Advance(DecideFixture(season, franchise, state, fixture, fighting));
        // An Advance that leaves the index alone would repeat this fixture forever; the loop ends
        // and does not count it.
        if (season.nextGame == before) break;
        ++games;
    }
    return games;
}

int DecideNextDay(Franchise& franchise, SeasonDayState& state, bool fighting) {
    return DecideNextDay(franchise.season, &franchise, state, fighting);
}

int DecideUntilUserFixture(Season& season, Franchise* franchise, SeasonDayState& state, bool fighting) {
    const auto size = static_cast<int32_t>(season.schedule.size());
    int games = 0;
    // Runs across day boundaries. If the user's fixture is at index 7 and nextGame is 4, games 4,
    // 5 and 6 are decided and 7 is left waiting.
    while (season.nextGame >= 0 && season.nextGame < size) {
        const ScheduledGame fixture = season.schedule[static_cast<size_t>(season.nextGame)];
        if (IsUserFixture(season, fixture)) break;
        const int32_t before = season.nextGame;
        season.Advance(DecideFixture(season, franchise, state, fixture, fighting));
        if (season.nextGame == before) break;
        ++games;
    }
    return games;
}

int DecideDayAroundUserFixture(Season& season, Franchise* franchise, SeasonDayState& state, bool fighting) {
    const auto size = static_cast<int32_t>(season.schedule.size());
    const int32_t user = season.nextGame;
    // The schedule is left untouched unless the next fixture is the user's and others of its day
    // follow it.
    if (user < 0 || user >= size || !IsUserFixture(season, season.schedule[static_cast<size_t>(user)])) return 0;
    const int32_t day = season.schedule[static_cast<size_t>(user)].day;
    int32_t last = user;
    while (last + 1 < size && season.schedule[static_cast<size_t>(last + 1)].day == day) ++last;
    if (last == user) return 0;
    const auto first = season.schedule.begin() + user;
    // Moves the user's fixture to the end of its day and the others one place forward, keeping
    // their order. With the user at 4 and games A and B at 5 and 6, the schedule becomes A, B,
    // user. The change stays in the season's schedule.
    std::rotate(first, first + 1, season.schedule.begin() + last + 1);
    int games = 0;
    // Stops short of `last`, where the user's fixture now stands. In the example places 4 and 5
    // are decided with the seeds of 5 and 6, and nextGame ends at 6.
    for (int32_t place = user; place < last; ++place) {
        const ScheduledGame fixture = season.schedule[static_cast<size_t>(place)];
        // The place the fixture had before the user's moved behind it.
        const uint32_t seed = FixtureSeed(season.seed, place + 1);
        season.Advance(DecideFixtureFrom(season, franchise, state, fixture, fighting, seed));
        if (season.nextGame == place) break;
        ++games;
    }
    return games;
}

void PublishLeagueMinutes(Franchise& franchise, const SeasonDayState& state) {
    SeasonStatTable& published = franchise.worldStats[franchise.league];
    // The lists are replaced, not added to, so publishing twice does not double them. The copy
    // does not follow later games; publish again after deciding more.
    published.skaters = state.seasonStats.skaters;
    published.goalies = state.seasonStats.goalies;
}

uint32_t WorldSeasonSeed(uint32_t seasonSeed, int32_t seasonYear) {
    return MixSeed32((seasonSeed ^ (static_cast<uint32_t>(seasonYear) * kSeedGolden32)) ^ kWorldSeasonSalt);
}

void EnsureWorldSeasons(Franchise& franchise, const std::vector<TeamInfo>& clubs) {
    std::set<std::string> leagues;
    for (const std::string& league : SameGenderLeagues(franchise.season.league)) {
        // The user's own league may pass this test; SeedWorldSeasons skips it later.
        if (LeagueOf(league).OutsideTheWorld()) continue;
        leagues.insert(league);
    }
    std::map<std::string, std::vector<std::string>> byLeague;
    // A league without a club in the list gets no entry in the map, and so no season.
    for (const TeamInfo& club : clubs)
        if (leagues.count(club.League) != 0) byLeague[club.League].push_back(club.TeamID);
    const int32_t year = SeasonYear(franchise);
    SeedWorldSeasons(franchise, byLeague, LeagueSeasonGames, WorldSeasonSeed(franchise.season.seed, year), year);
}

CalendarDate WorldDateFor(const Season& season, int32_t lastCompletedDay) {
    // Before the first day lastCompletedDay is -1; it is raised to 0, which is the start date.
    return DateForDay(std::max(lastCompletedDay, 0), SeasonCalendarFor(season));
}
