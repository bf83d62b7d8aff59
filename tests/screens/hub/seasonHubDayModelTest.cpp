// The season hub's days without a window: what SIM DAY, SIM TO MY NEXT GAME
// and PLAY NEXT GAME decide and say, the match configuration of the user's
// game, and the franchise world advanced from the day after the last one
// advanced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/market/cpuTrades.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/market/waiverBoard.h"
#include "franchise/market/waivers.h"
#include "franchise/save/saveSlots.h"
#include "franchise/season/seasonCalendar.h"
#include "franchise/seasonRunner.h"
#include "history/historyArchive.h"
#include "league/database.h"
#include "league/teamRepository.h"
#include "screens/hub/seasonHubFixture.h"

namespace {

using hubtest::HubModelTest;
using Item = SeasonHubItem;

// A season of the given fixtures for the first top-league club.
Season Fixtures(std::vector<ScheduledGame> schedule) {
    // The schedule is taken exactly as passed and the alignment stays unset. The games should be
    // listed in day order, because nextGame walks the schedule by index.
    Season season;
    season.league = "TOP_LEAGUE";
    season.playerTeam = hubtest::TopClubs(1)[0];
    season.seed = hubtest::kSeed;
    season.startYear = hubtest::kYear;
    season.schedule = std::move(schedule);
    return season;
}

// The index of the first fixture of the user's club.
size_t FirstUserGame(const Season& s) {
    // The scan has no end test, so the schedule must hold at least one game of the user's club,
    // home or away.
    size_t i = 0;
    while (s.schedule[i].home != s.playerTeam && s.schedule[i].away != s.playerTeam) ++i;
    return i;
}

TEST_F(HubModelTest, SimulatedGamesAreCountedInTheFlash) {
    // A fifth club plays none of the four's games: every day is another's.
    const std::vector<std::string> clubs = hubtest::TopClubs(5);
    // The user's club is clubs[4] while the league is built from the other four, so no fixture
    // stops or splits a simulated day.
    Season season = StartSeason("TOP_LEAGUE", clubs[4], {clubs[0], clubs[1], clubs[2], clubs[3]}, 6, hubtest::kSeed,
                                hubtest::kYear, 0);
    SeasonHubModel hub(season);
    int32_t onFirstDay = 0;
    // Four clubs paired off make two games on the opening day. The assertion below pins that count
    // before the flash is compared with it.
    for (const ScheduledGame& g : season.schedule) onFirstDay += g.day == season.schedule.front().day ? 1 : 0;
    ASSERT_EQ(onFirstDay, 2);
    hub.SimOneDay();
    EXPECT_EQ(hub.flash(), "SIMULATED 2 GAMES");
    EXPECT_TRUE(hub.savePending());

    // One game left, then none.
    hub.season().nextGame = static_cast<int32_t>(hub.season().schedule.size()) - 1;
    // Results run parallel to the schedule, one for each game before nextGame. Moving nextGame by
    // hand means resizing the list as well, and blank results stand in for the games jumped over.
    hub.season().results.resize(static_cast<size_t>(hub.season().nextGame));
    hub.SimOneDay();
    // That game ends the regular season, which the flash says too (the fifth club plays none).
    EXPECT_EQ(hub.flash(),
              "REGULAR SEASON COMPLETE: " + hub.PlayerClubName() + " MISSED THE PLAYOFFS - SIMULATED 1 GAME");
    // With the schedule used up, a further day plays nothing but still writes a flash, in the
    // plural for zero.
    hub.SimOneDay();
    EXPECT_EQ(hub.flash(), "SIMULATED 0 GAMES");

    // Three games before the user's: SIM TO MY NEXT GAME stops in front of it.
    const std::string& me = clubs[0];
    // The user's game is at index 3, behind two games on day 0 and one on day 1. The hub must stop
    // there with nextGame at 3, leaving the other game of day 2 unplayed as well.
    SeasonHubModel toMine(Fixtures({{0, clubs[1], clubs[2]}, {0, clubs[2], clubs[3]}, {1, clubs[3], clubs[1]},
                                    {2, me, clubs[1]}, {2, clubs[2], clubs[3]}}));
    toMine.SimToPlayer();
    EXPECT_EQ(toMine.flash(), "SIMULATED 3 GAMES");
    EXPECT_EQ(toMine.season().nextGame, 3);
}

TEST_F(HubModelTest, SimDayPlaysTheUsersGameOfTheDayToo) {
    Season season = hubtest::FourClubSeason();
    const int32_t day = season.schedule[FirstUserGame(season)].day;
    int32_t games = 0;
    // Counts the games up to the end of the user's day, including those listed after the user's
    // own on that day, since SIM DAY finishes whole days.
    for (const ScheduledGame& g : season.schedule) games += g.day <= day ? 1 : 0;
    SeasonHubModel hub(season);
    while (hub.season().LastCompletedDay() < day) hub.SimOneDay();
    EXPECT_EQ(hub.season().nextGame, games);
    // The result at an index belongs to the fixture at the same index, so this shows that the
    // user's game itself was recorded and not skipped.
    EXPECT_EQ(hub.season().results[FirstUserGame(season)].home, season.schedule[FirstUserGame(season)].home);
    EXPECT_FALSE(hub.seasonStats().skaters.empty());
}

TEST_F(HubModelTest, PlayNextGameWithTheUsersGameNextOpensTheMatchAtOnce) {
    Season season = hubtest::FourClubSeason();
    const size_t first = FirstUserGame(season);
    // Records a filler 2-1 home win for each earlier fixture, which brings nextGame to the user's
    // game without the hub simulating anything.
    for (size_t i = 0; i < first; ++i) {
        const ScheduledGame& g = season.schedule[i];
        season.Advance(GameResult{g.home, g.away, 2, 1, false, 3});
    }
    SeasonHubModel hub(season);
    hub.PlayNextGame();
    EXPECT_EQ(hub.season().nextGame, static_cast<int32_t>(first)) << "nothing simulated";
    EXPECT_FALSE(hub.savePending()) << "no save asked";
    EXPECT_EQ(hub.flash(), "");
    // The hub remembers which fixture went to the rink by its schedule index, and that index is
    // still the next game because no result has come back yet.
    EXPECT_EQ(hub.rinkGameIndex(), static_cast<int32_t>(first));
    EXPECT_FALSE(hub.rinkGameIsPlayoff());
    const HubOutcome out = hub.TakeOutcome();
    ASSERT_EQ(out.open, HubOutcome::Open::Match);
    EXPECT_EQ(out.match.homeId, season.schedule[first].home);
    EXPECT_EQ(out.match.awayId, season.schedule[first].away);
}

TEST_F(HubModelTest, PlayNextGameSimulatesTheGamesBeforeTheUsersAndSavesThem) {
    const std::vector<std::string> c = hubtest::TopClubs(4);
    // The user's game is at index 2, on the same day as the game before it. Both earlier games are
    // simulated, including the one of the user's own day, hence the count of 2.
    SeasonHubModel hub(Fixtures({{0, c[1], c[2]}, {1, c[2], c[3]}, {1, c[0], c[1]}}));
    hub.PlayNextGame();
    EXPECT_EQ(hub.flash(), "SIMULATED 2 GAMES");
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Match);
    // Unlike SIM DAY, which leaves the save pending, this path has already saved by the time the
    // match opens, so only the notice remains to be seen.
    EXPECT_FALSE(hub.savePending()) << "written before the match";
    EXPECT_TRUE(hub.saveNoticeShown());
}

TEST_F(HubModelTest, TheLastMeetingIsToldByItsWinnerInAtMost127Characters) {
    const std::vector<TeamInfo> clubs = hubtest::InfoOf({"anaheim", "boston"});
    // Anaheim and Boston meet twice here, 1-5 and then 2-4, so the expected text shows that the
    // later result is the one used.
    const std::vector<GameResult> results = {{"anaheim", "boston", 1, 5, false, 3},
                                             {"boston", "chicago", 2, 2, false, 3},
                                             {"anaheim", "boston", 2, 4, false, 3}};
    // The clubs are passed the other way round from the stored result and still match. The
    // winner's goals come first, so an away win of 2-4 reads 4-2.
    EXPECT_EQ(LastMeetingText(results, "boston", "anaheim", clubs), "LAST MEETING: " + ClubAbbrFor("boston") + " WON 4-2");
    // Chicago is not in the club list, which does not matter for a tie because its text names no
    // club.
    EXPECT_EQ(LastMeetingText(results, "chicago", "boston", clubs), "LAST MEETING: TIED 2-2");
    // Clubs that have not met give an empty text, and so does a club paired with itself.
    EXPECT_EQ(LastMeetingText(results, "chicago", "anaheim", clubs), "");
    EXPECT_EQ(LastMeetingText(results, "boston", "boston", clubs), "");
    // An id without an entry in the club list stands in for its own abbreviation, cut to three
    // characters, so a 300-character id still gives a short line.
    const std::string longId(300, 'x');
    const std::vector<GameResult> odd = {{longId, "boston", 9, 1, false, 3}};
    EXPECT_EQ(LastMeetingText(odd, "boston", longId, clubs), "LAST MEETING: xxx WON 9-1") << "the first three characters";
    std::vector<TeamInfo> longAbbr = clubs;
    // A listed abbreviation is used at full length: 14 characters of heading, 200 of abbreviation
    // and 8 of " WON 3-0" make 222, which must be cut to 127.
    longAbbr[0].Abbr = std::string(200, 'A');
    const std::string cut = LastMeetingText({{"anaheim", "boston", 3, 0, false, 3}}, "anaheim", "boston", longAbbr);
    EXPECT_EQ(cut.size(), 127u);
    // Searching backwards from position 0 can match only at the start, so this checks that the cut
    // removes the end of the text and keeps its heading.
    EXPECT_EQ(cut.rfind("LAST MEETING: AAA", 0), 0u);
}

TEST_F(HubModelTest, TheMatchConfigurationOfAUsersGame) {
    Season season = hubtest::FourClubSeason();
    // Device 0 is saved at position 1. The match must give that device the side the user's club
    // has in this fixture, home or away.
    season.slots = {ClubSlot{0, true, 1}};
    season.controlsPicked = true;
    const size_t first = FirstUserGame(season);
    for (size_t i = 0; i < first; ++i) season.Advance(GameResult{season.schedule[i].home, season.schedule[i].away, 2, 1, false, 3});
    const ScheduledGame fixture = season.schedule[first];
    const bool userHome = fixture.home == season.playerTeam;
    auto session = hubtest::SessionOf(season);
    Franchise& f = session->franchise;
    // Saved units: a known key, an empty place and a key nobody holds.
    f.lines.powerPlay[0][0] = f.roster.mainSkaters[0].player.key;
    f.lines.powerPlay[0][1] = 0;
    f.lines.powerPlay[0][2] = 987654321;
    f.lines.penaltyKill[1][3] = f.roster.mainSkaters[13].player.key;
    f.lines.style = PlayStyle::Trap;
    f.lines.strategySet = true;
    // The first seam stands in for the count of connected devices. Its 3 comes back below as the
    // deviceCount of the rink slots.
    SeasonHubModel hub(*session, HubSeams{[] { return 3; }, {}, false});
    hub.PlayNextGame();
    HubOutcome out = hub.TakeOutcome();
    ASSERT_EQ(out.open, HubOutcome::Open::Match);
    const ExhibitionConfig& c = out.match;
    EXPECT_EQ(c.userIsHome, userHome);
    ASSERT_EQ(c.slots.size(), 1u);
    EXPECT_EQ(c.slots[0].device, 0);
    EXPECT_EQ(c.slots[0].home, userHome);
    EXPECT_EQ(c.slots[0].position, 1);
    // The configuration points into the hub for both the result and the slots, so the hub has to
    // outlive the match that writes through these pointers.
    EXPECT_EQ(c.result, &hub.rinkResult());
    EXPECT_EQ(c.slotSink, &hub.rinkSlots().players);
    EXPECT_EQ(hub.rinkSlots().players, c.slots);
    EXPECT_EQ(hub.rinkSlots().inUse, (std::vector<ClubSlot>{ClubSlot{0, true, 1}}));
    EXPECT_EQ(hub.rinkSlots().deviceCount, 3);
    EXPECT_TRUE(c.franchiseGame);
    EXPECT_TRUE(c.returnByPop);
    EXPECT_FALSE(c.playoffRules);
    // Both rosters travel with the configuration, so the match plays the franchise's own players
    // on either side.
    ASSERT_NE(c.suppliedHomeRoster, nullptr);
    ASSERT_NE(c.suppliedAwayRoster, nullptr);
    EXPECT_EQ(c.suppliedHomeRoster->teamId, fixture.home);
    EXPECT_EQ(c.suppliedAwayRoster->teamId, fixture.away);
    // Only the user's side gets the saved strategy and units.
    const Roster& mine = userHome ? *c.suppliedHomeRoster : *c.suppliedAwayRoster;
    const SpecialUnits& units = userHome ? c.homeUnits : c.awayUnits;
    const SpecialUnits& theirs = userHome ? c.awayUnits : c.homeUnits;
    // Saved units name players by key, while the match's units name them by roster id. The player
    // is looked up by key across all skater places, since his place in the supplied roster need
    // not be his place in the franchise list.
    int32_t knownId = -1;
    for (int place = 0; place < kRosterSkaters; ++place)
        if (SkaterAtPlace(mine, place).key == f.roster.mainSkaters[0].player.key) knownId = SkaterAtPlace(mine, place).id;
    ASSERT_GE(knownId, 0);
    EXPECT_EQ(units.powerPlay[0][0], knownId);
    // An empty place, stored as key 0, and a key that no player holds both become -1 in place of a
    // roster id.
    EXPECT_EQ(units.powerPlay[0][1], -1);
    EXPECT_EQ(units.powerPlay[0][2], -1);
    EXPECT_GE(units.penaltyKill[1][3], 0);
    // The opponent keeps default units and an unset style, so a strategy given to the wrong side
    // fails here or in the style checks below.
    EXPECT_EQ(theirs, SpecialUnits{});
    EXPECT_EQ(userHome ? c.homeStyle : c.awayStyle, PlayStyle::Trap);
    EXPECT_TRUE(userHome ? c.homeStyleSet : c.awayStyleSet);
    EXPECT_FALSE(userHome ? c.awayStyleSet : c.homeStyleSet);
    EXPECT_EQ(out.rink, RinkType::NorthAmerican);
}

TEST_F(HubModelTest, AHomeClubOfEuropePlaysOnTheInternationalRinkAndAnUnknownClubByItsId) {
    std::string euro;
    // Takes the first European club of the built-in table, whatever its id, so the test does not
    // depend on one club's name.
    for (const TeamInfo& t : DefaultTeams())
        if (euro.empty() && t.League == "EURO") euro = t.TeamID;
    ASSERT_FALSE(euro.empty());
    Season season;
    season.league = "TOP_LEAGUE";
    season.playerTeam = "anaheim";
    season.startYear = hubtest::kYear;
    // Anaheim is away in the first game and at home in the second, so the two matches differ in
    // home club. The second opponent's id is not expected in the built-in table.
    season.schedule = {{0, euro, "anaheim"}, {1, "anaheim", "zqxvw_new"}};
    SeasonHubModel hub(season);
    hub.PlayNextGame();
    HubOutcome out = hub.TakeOutcome();
    ASSERT_EQ(out.open, HubOutcome::Open::Match);
    // The rink follows the home club's league and not the user's, so a top-league club visiting
    // Europe plays on the international one.
    EXPECT_EQ(out.rink, RinkType::International);
    // A single season has no franchise behind it, so the match is not marked as a franchise game
    // and carries run 0.
    EXPECT_FALSE(out.match.franchiseGame);
    EXPECT_EQ(out.match.runId, 0);

    // No match is actually played here. Recording its result by hand makes the second fixture the
    // next one, so the same call opens it.
    hub.season().Advance(GameResult{euro, "anaheim", 1, 2, false, 3});
    hub.PlayNextGame();
    out = hub.TakeOutcome();
    ASSERT_EQ(out.open, HubOutcome::Open::Match);
    EXPECT_EQ(out.rink, RinkType::NorthAmerican);
    EXPECT_EQ(out.match.awayId, "zqxvw_new");
    // Without a table entry the name falls back to the whole id and the abbreviation to its first
    // three characters.
    EXPECT_EQ(out.match.awayName, "zqxvw_new");
    EXPECT_EQ(out.match.awayAbbr, "zqx");
    EXPECT_EQ(out.match.lastMeeting, "");
}

TEST_F(HubModelTest, TradeRequestsFollowTheFlashAfterThreeBlanks) {
    EXPECT_EQ(WithTradeRequests("SIMULATED 3 GAMES", 2), "SIMULATED 3 GAMES   2 TRADE REQUESTS WAITING");
    // An empty flash gets no leading blanks, and a single request is worded in the singular.
    EXPECT_EQ(WithTradeRequests("", 1), "1 TRADE REQUEST WAITING");
    // With no requests the flash comes back unchanged, including the double blank it already
    // holds.
    EXPECT_EQ(WithTradeRequests("FINAL  2 - 1", 0), "FINAL  2 - 1");
}

// The note beside the flash counts the offers the user can answer on the
// day the hub shows, whether the day brought them or an earlier one did, and
// none once the window has closed.
TEST_F(HubModelTest, TheTradeRequestNoteCountsWhatWaitsAndNothingOnceTheWindowHasClosed) {
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    Franchise& f = session->franchise;
    SeasonHubModel hub(*session);
    const auto& [rival, roster] = *f.clubRosters.begin();
    // The offer is dated day 0 and swaps the first skaters of two clubs. It is in place before the
    // day is played, so the note must count an offer that the day itself did not bring.
    f.incomingOffers = {PlayerSwap(rival, roster.mainSkaters.front().player.key, f.playerTeam,
                                   f.roster.mainSkaters.front().player.key, hubtest::kYear, 0)};
    // With an empty flash the function returns the bare note, which is the text expected at the
    // end of the real flash.
    const auto note = [](int32_t n) { return WithTradeRequests("", n); };

    hub.SimOneDay();
    // The count is read after the day instead of being fixed at 1, because the day may add offers
    // of its own. It uses the day the hub now shows, the same one the user could answer on.
    const int32_t waiting = WaitingOfferCount(f, ActionDay(hub.season()));
    ASSERT_GE(waiting, 1) << "the first day's offer still waits";
    const std::string& flash = hub.flash();
    // Guards the subtraction below: the sizes are unsigned, so a flash shorter than the note would
    // wrap round to a huge start position.
    ASSERT_GE(flash.size(), note(waiting).size());
    EXPECT_EQ(flash.substr(flash.size() - note(waiting).size()), note(waiting)) << flash;

    const int32_t deadline = TradeWindow(SeasonCalendarFor(hub.season()), 0).deadlineDay;
    // Plays through the deadline day itself. The outcome is taken after each day so that no screen
    // request is carried into the next one.
    while (hub.season().LastCompletedDay() < deadline) {
        hub.SimOneDay();
        hub.TakeOutcome();
    }
    EXPECT_EQ(hub.flash().find("TRADE REQUEST"), std::string::npos) << hub.flash();
    EXPECT_TRUE(f.incomingOffers.empty());
}

TEST_F(HubModelTest, TheWorldIsAdvancedFromTheDayAfterTheLastOneAdvanced) {
    // The settings are changed before the session is made, because the session takes its rules
    // from them when it opens. The fixture puts them back afterwards.
    GameSettings().injuries = true;
    GameSettings().injuryFrequency = 100;
    Season season = hubtest::FourClubSeason();
    // Three days played before the hub opens, and a player out for ten days.
    while (season.LastCompletedDay() < 2) {
        // These results go straight into the season before any hub exists, so days 0, 1 and 2
        // count as already advanced and must not be advanced again.
        const ScheduledGame& g = season.schedule[static_cast<size_t>(season.nextGame)];
        season.Advance(GameResult{g.home, g.away, 2, 1, false, 3});
    }
    auto session = hubtest::SessionOf(season);
    session->franchise.roster.mainSkaters[0].injury = Injury{"Knee", 10, false, 10};
    // The player is remembered by key, since advancing the world may move him between the main,
    // scratched and farm lists.
    const uint64_t hurt = session->franchise.roster.mainSkaters[0].player.key;
    // Searches all three skater lists and gives -1 if the player is in none, which cannot be
    // mistaken for a valid number of days.
    const auto daysOut = [&] {
        for (const auto* list : {&session->franchise.roster.mainSkaters, &session->franchise.roster.scratchedSkaters,
                                 &session->franchise.roster.farmSkaters})
            for (const FranchisePlayer& p : *list)
                if (p.player.key == hurt) return p.injury.daysLeft;
        return -1;
    };
    SeasonHubModel hub(*session);
    EXPECT_EQ(hub.lastAdvancedDay(), 2) << "the days before were advanced when they were played";
    EXPECT_EQ(SeasonInjuryRate(session->run.rules), 35);

    // The first action covers three more days: each one is advanced once.
    while (hub.season().LastCompletedDay() < 5) {
        // Recording results on the season alone moves the calendar but not the world, so three
        // played days build up for the one call below to catch up on.
        const ScheduledGame& g = hub.season().schedule[static_cast<size_t>(hub.season().nextGame)];
        hub.season().Advance(GameResult{g.home, g.away, 2, 1, false, 3});
    }
    hub.AdvanceWorld("", "");
    EXPECT_EQ(hub.lastAdvancedDay(), 5);
    // Ten days less one each for days 3, 4 and 5 leaves 7. Starting over from day 0 would leave 4.
    EXPECT_EQ(daysOut(), 7) << "healed over days 3, 4 and 5";
    // A second call with no new day completed must change nothing, which holds because
    // lastAdvancedDay already equals the last completed day.
    hub.AdvanceWorld("", "");
    EXPECT_EQ(daysOut(), 7) << "no day advanced twice";
}

TEST_F(HubModelTest, TheDeadlineDayIsShownOnceAfterTheAdvanceThatHeldIt) {
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    SeasonHubModel hub(*session);
    const SeasonCalendar calendar = SeasonCalendarFor(hub.season());
    const int32_t deadline = TradeWindow(calendar, 0).deadlineDay;
    // Stops one day short of the deadline, and checks on the way that no earlier day opens a
    // screen of its own.
    while (hub.season().LastCompletedDay() < deadline - 1) {
        hub.SimOneDay();
        EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Nothing);
    }
    hub.SimOneDay();
    ASSERT_EQ(hub.season().LastCompletedDay(), deadline);
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::DeadlineDay) << "with deals or without";
    // Handing out the outcome also clears the pending mark, and this is what keeps the same day
    // from being shown again by a later day or by Resume.
    EXPECT_FALSE(hub.deadlinePending()) << "the playback took the day";
    hub.TakeDeadlineDeals();
    hub.SimOneDay();
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Nothing) << "a later day shows nothing";
    hub.Resume();
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Nothing);
}

TEST_F(HubModelTest, TheWaiverWireIsOfferedOnceADayWhileAClaimIsPossible) {
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    Franchise& f = session->franchise;
    const std::vector<std::string> clubs = hubtest::TopClubs(4);
    FranchiseRoster& holder = f.clubRosters[clubs[2]];
    ASSERT_FALSE(holder.mainSkaters.empty());
    // The player on waivers belongs to a rival, so the user's club is one that could claim him.
    f.waivers.push_back({holder.mainSkaters.front().player.key, clubs[2], clubs[1], 0});
    SeasonHubModel hub(*session);
    // An update with notices off must not use up the day's prompt: once they are back on, the next
    // update still opens the wire on the same day.
    f.ignoreWaivers = true;
    hub.Update();
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Nothing) << "notices off";
    f.ignoreWaivers = false;
    hub.Update();
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Waivers);
    hub.Update();
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Nothing) << "once between two day advances";
    // Stands for a claim the user made on the waiver screen, kept by the hub until the next day is
    // played.
    hub.waiverIntents() = {WaiverIntent{f.waivers.front().playerKey, 0}};
    hub.SimOneDay();
    hub.TakeOutcome();
    EXPECT_TRUE(hub.waiverIntents().empty()) << "the day advance took the claims";
    // Playing a day also resets the prompt, so a player still on the wire can be offered again on
    // the new day.
    EXPECT_FALSE(hub.waiversPrompted());
}

TEST_F(HubModelTest, APlayerPassedOnTheWireIsNotOfferedAgainThatDayEvenAfterAReload) {
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    Franchise& f = session->franchise;
    const std::vector<std::string> clubs = hubtest::TopClubs(4);
    FranchiseRoster& holder = f.clubRosters[clubs[2]];
    // Two skaters are needed: the first is passed on now, and the second goes on waivers after the
    // reload.
    ASSERT_GE(holder.mainSkaters.size(), 2u);
    const uint64_t passed = holder.mainSkaters[0].player.key;
    f.waivers.push_back({passed, clubs[2], clubs[1], 0});
    {
        SeasonHubModel hub(*session);
        hub.Update();
        ASSERT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Waivers);
        // Coming back without a claim is what records the pass. It is stored in the franchise and
        // not in the hub, so it outlives this hub and goes into the save.
        hub.Resume();  // left with nothing claimed
    }
    ASSERT_EQ(f.waiverPasses.size(), 1u);

    // Saved and loaded the same day: the wire stays shut for him.
    const std::string path = "passes.sav";
    ASSERT_TRUE(SaveFranchiseFile(f, path));
    Franchise loaded;
    ASSERT_TRUE(LoadFranchiseFile(loaded, path));
    EXPECT_EQ(loaded.waiverPasses, f.waiverPasses);
    // The session is built from the loaded franchise alone, so anything the first hub knew but did
    // not store is gone.
    auto reloaded = OpenSession(std::move(loaded), SessionRun(GameSettings()));
    {
        SeasonHubModel hub(*reloaded);
        hub.Update();
        EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Nothing) << "passed already today";

        // A player put on waivers later is offered, alone.
        Franchise& g = reloaded->franchise;
        const uint64_t fresh = g.clubRosters[clubs[2]].mainSkaters[1].player.key;
        g.waivers.push_back({fresh, clubs[2], clubs[1], 0});
        // The user's board leaves out the passed player while the entry itself stays on the wire,
        // so the board built for any club, even the user's, still has both rows.
        EXPECT_EQ(UserWaiverBoard(g).size(), 1u);
        EXPECT_EQ(UserWaiverBoard(g).front().playerId, fresh);
        EXPECT_EQ(WaiverBoardFor(g, g.playerTeam).size(), 2u) << "the other clubs' board is untouched";
        // Placed on the first day, both wait until the next one is played.
        hub.SimOneDay();
        hub.TakeOutcome();
        // The wire may still hold the passed entry after this day, and the pass must go on hiding
        // him for as long as it does.
        for (const WaiverBoardRow& row : UserWaiverBoard(g)) EXPECT_NE(row.playerId, passed);
        hub.SimOneDay();
        hub.TakeOutcome();
        EXPECT_TRUE(g.waivers.empty());
        // Passes must go together with their entries. One left behind could hide the same player
        // if he were put on waivers again.
        EXPECT_TRUE(g.waiverPasses.empty()) << "a pass ends with the entry it passed";
    }
}

TEST_F(HubModelTest, ASingleSeasonFillsItsOwnClubAndCreditsNoFranchise) {
    Season season = hubtest::FourClubSeason();
    SeasonHubModel hub(season);
    while (hub.season().nextGame <= static_cast<int32_t>(FirstUserGame(season))) hub.SimOneDay();
    // The roster is read from the season itself, which is where a single season keeps the user's
    // club once its game has been simulated.
    const FranchiseRoster& block = hub.season().roster;
    // The main lists hold 18 skaters and 2 goalies and the scratches 5 and 1, so the filled club
    // has 26 players.
    EXPECT_EQ(block.mainSkaters.size(), 18u);
    EXPECT_EQ(block.mainGoalies.size(), 2u);
    EXPECT_EQ(block.scratchedSkaters.size(), 5u);
    EXPECT_EQ(block.scratchedGoalies.size(), 1u);
    EXPECT_EQ(hub.franchise(), nullptr);
}

}  // namespace

// The archive at rest, as any SQLite reader finds it: a simulated day's
// game lines stand in the line tables, none left pending.
TEST_F(HubModelTest, ADaysGameLinesStandInTheLineTablesWhenTheArchiveIsClosed) {
    Season season = hubtest::FourClubSeason();
    // Gives the season a run id of its own, under which its game lines are archived.
    season.runId = 3;
    {
        // The hub lives in an inner block so that it is destroyed, and done with the archive,
        // before the file is opened again below.
        SeasonHubModel hub(season);
        hub.SimOneDay();
        ASSERT_GT(hub.season().nextGame, 0);
    }
    Database archive;
    ASSERT_TRUE(archive.open(ResolveDbPath(kHistoryDbPath)));
    // Gives -1 when the query returns no row, as it would for a missing table, so the checks for 0
    // pending lines cannot pass just because a table is absent.
    auto count = [&](const char* table) {
        const DbRows rows = archive.query(std::string("SELECT COUNT(*) FROM ") + table + ";");
        return rows.empty() || rows[0].empty() ? -1 : std::stoi(rows[0][0]);
    };
    EXPECT_GT(count("HistorySkaterLines"), 0);
    EXPECT_GT(count("HistoryGoalieLines"), 0);
    // Lines may wait in the pending tables while the hub is open. By now they must have moved to
    // the line tables, since another reader would look for them there.
    EXPECT_EQ(count("HistoryPendingSkaterLines"), 0);
    EXPECT_EQ(count("HistoryPendingGoalieLines"), 0);
}
