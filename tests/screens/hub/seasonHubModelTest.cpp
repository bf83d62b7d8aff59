// The season hub's menu without a window: the entries each phase offers, the
// labels and play lines, the cursor, the quit question, what blocks the next
// game, and the entries whose screens this build does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/logger.h"
#include "franchise/development/holdDraft.h"
#include "franchise/franchise.h"
#include "history/historyRepository.h"
#include "league/teamRepository.h"
#include "screens/hub/seasonHubFixture.h"

namespace {

using hubtest::HubModelTest;
using hubtest::Labels;
using Item = SeasonHubItem;
using Strings = std::vector<std::string>;

// These six entries close the menu in each phase of a plain season tested here. A franchise puts
// its own entries between them, so its full list is spelled out instead.
const Strings kTail = {"AROUND THE LEAGUE", "TEAM MANAGEMENT", "PRE-GAME SETUP", "LEAGUE INFORMATION", "SETTINGS",
                       "SAVE AND QUIT"};

// The head is taken by value, so appending the tail changes a copy and neither the caller's list
// nor kTail is touched.
Strings With(Strings head, const Strings& tail = kTail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Builds the least a cup needs for the hub to treat it as running: squads that are not empty and
// one fixture on day 0. A finished cup is recognised by its squads being empty again, so the
// resize matters even though the squads hold nothing.
season::CupRun CupUnderWay() {
    season::CupRun cup;
    cup.squads.resize(2);
    cup.groupAFixtures = {{0, "intl_can", "intl_swe"}};
    return cup;
}

TEST_F(HubModelTest, TheMenuOfEachPhase) {
    // Before the first game, no cup played.
    SeasonHubModel fresh(hubtest::FourClubSeason());
    // While the cup is still to come, starting it is the only way forward. No entry for playing or
    // simulating a league game may appear yet.
    EXPECT_EQ(Labels(fresh), With({"START INTERNATIONAL CUP"}));

    // During the cup.
    Season inCup = hubtest::FourClubSeason();
    // The cup is put into the season before the hub is made from it, so the menu is built for this
    // phase from the start.
    inCup.cup = CupUnderWay();
    SeasonHubModel cup(inCup);
    EXPECT_EQ(Labels(cup), With({"INTERNATIONAL CUP", "PLAY CUP GAME", "SIM CUP GAME", "SKIP TO CUP CHAMPION",
                                 "CUP LEADERS"}));

    // A franchise in a top league after its playoffs, no cup played.
    Season done = hubtest::FourClubSeason();
    hubtest::PlayOut(done);
    // PlayOut comes first so that the bracket follows a finished regular season. A bracket of 2 is
    // a single series, and the loop below hands each game to the higher seed until no series is
    // left.
    hubtest::StartBracket(done, 2);
    while (const auto next = NextPlayoffSeries(done.playoffs)) AdvancePlayoffs(done.playoffs, next->higherSeed);
    // A hard stop: without a champion the season would still be in its playoffs, and the list
    // below would be checked against the wrong phase.
    ASSERT_FALSE(done.playoffs.champion().empty());
    auto session = hubtest::SessionOf(done);
    SeasonHubModel franchise(*session);
    // With() cannot build this list, because MAILBOX stands between AROUND THE LEAGUE and TEAM
    // MANAGEMENT, and the off-season entries come before SETTINGS.
    EXPECT_EQ(Labels(franchise),
              (Strings{"AROUND THE LEAGUE", "MAILBOX", "TEAM MANAGEMENT", "PRE-GAME SETUP", "LEAGUE INFORMATION",
                       "RECORDS", "PLAYER DEVELOPMENT", "DRAFT CLASS", "RUN THE DRAFT", "SIM THE DRAFT",
                       "ADVANCE TO NEXT SEASON", "SETTINGS", "SAVE AND QUIT"}));
}

TEST_F(HubModelTest, AReloadedSeasonWhoseCupTableIsFilledGoesOnWithItsRegularSeason) {
    // The season carries no cup of its own, exactly like the fresh one that offers START
    // INTERNATIONAL CUP. What differs is the archive filled below, so the changed menu must come
    // from there.
    Season season = hubtest::FourClubSeason();
    {
        // The inner block ends the life of this archive handle before the hub is built, so the hub
        // has to find the rows through its own access.
        Database archive;
        ASSERT_TRUE(OpenHistoryArchive(archive));
        // The run id is the link between the season and its archived rows. It has to be stored in
        // the season before the hub is made, and the cup game below is recorded under the same id.
        season.runId = HistoryRepository::CreateRun(archive, "season", season.league, season.playerTeam, season.startYear);
        ASSERT_GE(season.runId, 1);
        // One skater line is enough to make the cup's table count as filled.
        SeasonStatTable lines;
        SeasonSkaterLine skater;
        skater.club = "intl_can";
        skater.name = "A. Skater";
        skater.number = 9;
        skater.gamesPlayed = 1;
        skater.goals = 1;
        lines.skaters.push_back(skater);
        ASSERT_TRUE(HistoryRepository::RecordCupGame(archive, season.runId, season.startYear, 0, "intl_can", "intl_swe",
                                                     2, 1, false, lines));
    }
    SeasonHubModel hub(season);
    EXPECT_FALSE(hub.cupStats().skaters.empty());
    // CUP LEADERS stays on offer beside the regular-season entries, since the table that was read
    // back has something to show.
    EXPECT_EQ(Labels(hub), With({"PLAY NEXT GAME", "SIM DAY", "SIM TO MY NEXT GAME", "CUP LEADERS"}));
}

TEST_F(HubModelTest, TheCupComesBeforeTheSeasonsFirstGameAndOnlySimDayFollowsItWithoutAGameOfTheUsersClub) {
    // The user gets the fifth club and the other four are the opponents. The assertion below holds
    // the precondition of the whole test: no fixture of the user's club in the schedule.
    std::vector<std::string> clubs = hubtest::TopClubs(5);
    Season season = StartSeason("TOP_LEAGUE", clubs[4], {clubs[0], clubs[1], clubs[2], clubs[3]}, 6, hubtest::kSeed,
                                hubtest::kYear, 0);
    ASSERT_FALSE(season.NextPlayerFixture().has_value());
    SeasonHubModel hub(season);
    // The missing user game does not let the season skip the cup.
    EXPECT_EQ(Labels(hub), With({"START INTERNATIONAL CUP"}));
    hubtest::Choose(hub, Item::StartIntlCup);
    // Choosing an entry leaves its outcome waiting in the hub, and TakeOutcome fetches it.
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::CupView);
    EXPECT_EQ(Labels(hub),
              With({"INTERNATIONAL CUP", "PLAY CUP GAME", "SIM CUP GAME", "SKIP TO CUP CHAMPION", "CUP LEADERS"}));
    hubtest::Choose(hub, Item::SkipToCupChampion);
    // Skipping to the champion plays out the cup and clears its squads, which takes the menu out
    // of the cup phase.
    EXPECT_TRUE(hub.Cup().squads.empty());
    EXPECT_NE(hub.flash().find(" WINS THE CUP"), std::string::npos) << "no archive run: no ceremony";
    // PLAY NEXT GAME and SIM TO MY NEXT GAME both need a coming game of the user's club, so only
    // SIM DAY is left to move the season on.
    EXPECT_EQ(Labels(hub), With({"SIM DAY", "CUP LEADERS"}));
}

TEST_F(HubModelTest, TwoOrThreeClubsFormNoBracketAndAFranchiseAdvancesWithItsDraft) {
    // Both counts lie below the four clubs that are the smallest league seen to form a bracket.
    // The finished season must therefore go straight to its end instead of waiting for playoffs
    // that cannot start.
    for (size_t n : {2u, 3u}) {
        Season season = hubtest::SeasonOf(hubtest::TopClubs(n), 4);
        hubtest::PlayOut(season);
        SeasonHubModel single(season);
        // A plain season has neither a draft nor a next season to offer, so nothing stands before
        // the common tail.
        EXPECT_EQ(Labels(single), kTail) << n << " clubs";
        auto session = hubtest::SessionOf(season);
        SeasonHubModel franchise(*session);
        // Only the entries that matter are looked up, so other franchise entries can come or go
        // without breaking this test.
        const Strings labels = Labels(franchise);
        for (const char* wanted : {"RUN THE DRAFT", "SIM THE DRAFT", "ADVANCE TO NEXT SEASON"})
            EXPECT_NE(std::find(labels.begin(), labels.end(), wanted), labels.end()) << wanted << ", " << n << " clubs";
        EXPECT_EQ(std::find(labels.begin(), labels.end(), "START THE PLAYOFFS"), labels.end());
    }
    // Below the top league there is no draft to run, only the next season.
    Season farm = hubtest::SeasonOf(hubtest::TopClubs(2), 4, "FARM_LEAGUE_TIER_1");
    hubtest::PlayOut(farm);
    auto session = hubtest::SessionOf(farm);
    SeasonHubModel franchise(*session);
    const Strings labels = Labels(franchise);
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "RUN THE DRAFT"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "ADVANCE TO NEXT SEASON"), labels.end());
}

TEST_F(HubModelTest, PlayoffEntriesFollowTheNextSeries) {
    Season season = hubtest::SeasonOf(hubtest::TopClubs(8), 4);
    hubtest::PlayOut(season);
    // Until the bracket exists, the only playoff entry is the one that creates it.
    EXPECT_EQ(Labels(SeasonHubModel(season)), With({"START THE PLAYOFFS"}));
    const std::string user = season.playerTeam;

    struct Case {
        const char* what;
        int32_t wins;
        Strings head;
    };
    // A bracket of 4 gives two first-round series. The tests rely on the best club being the
    // user's and standing in the first of them as the higher seed.
    hubtest::StartBracket(season, 4);
    // A reference into season is enough here, because the cases below change copies only.
    const std::vector<PlayoffSeries>& round = season.playoffs.rounds[0];
    const bool userFirst = round[0].higherSeed == user || round[0].lowerSeed == user;
    ASSERT_TRUE(userFirst) << "the best club is the first series' higher seed";
    const std::string abbr = ClubAbbrFor(round[0].higherSeed) + " VS " + ClubAbbrFor(round[0].lowerSeed);
    // SIM SERIES appears only when a series can last more than one game. With one win needed, SIM
    // PLAYOFF GAME already decides the series and a second entry would do the same.
    for (const Case& c : {Case{"best of seven", 4, {"PLAY PLAYOFF GAME", "SIM PLAYOFF GAME", "SIM SERIES: " + abbr}},
                          Case{"single games", 1, {"PLAY PLAYOFF GAME", "SIM PLAYOFF GAME"}}}) {
        Season s = season;
        for (auto& r : s.playoffs.rounds)
            for (PlayoffSeries& series : r) series.winsNeeded = c.wins;
        EXPECT_EQ(Labels(SeasonHubModel(s)), With(c.head)) << c.what;
    }
    // The user's series decided, another one next: no game of the user's to play.
    Season later = season;
    // Each call books one game for the user. Four wins are needed, so the fourth call decides the
    // series and the other first-round series becomes the next one.
    AdvancePlayoffs(later.playoffs, user);
    AdvancePlayoffs(later.playoffs, user);
    AdvancePlayoffs(later.playoffs, user);
    AdvancePlayoffs(later.playoffs, user);
    const PlayoffSeries next = *NextPlayoffSeries(later.playoffs);
    // PLAY PLAYOFF GAME is gone because the user is not in the next series. SIM TO THE CHAMPION is
    // missing too, since the user is still in the running.
    EXPECT_EQ(Labels(SeasonHubModel(later)),
              With({"SIM PLAYOFF GAME", "SIM SERIES: " + ClubAbbrFor(next.higherSeed) + " VS " +
                                            ClubAbbrFor(next.lowerSeed)}));
    // Beaten in a decided series: the champion can be simulated.
    Season beaten = season;
    // Four games to the lower seed put the user's club out, 0-4.
    for (int i = 0; i < 4; ++i) AdvancePlayoffs(beaten.playoffs, beaten.playoffs.rounds[0][0].lowerSeed);
    const Strings labels = Labels(SeasonHubModel(beaten));
    // Counting instead of searching also shows that the entry is not listed twice.
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "SIM TO THE CHAMPION"), 1);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "PLAY PLAYOFF GAME"), 0);
}

TEST_F(HubModelTest, LabelsOfTheMailboxTheSeriesAndUnknownEntries) {
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    SeasonHubModel hub(*session);
    EXPECT_EQ(hub.ItemLabel(Item::Mailbox), "MAILBOX");
    // The count is changed in the session after the hub was made, and the label follows it. The
    // hub must therefore read the session itself and not a copy taken at construction.
    session->run.unreadMail = 3;
    EXPECT_EQ(hub.ItemLabel(Item::Mailbox), "MAILBOX (3)");
    // Without a bracket there are no two clubs to name, so the label falls back to a general
    // wording.
    EXPECT_EQ(hub.ItemLabel(Item::SimSeries), "SIM THIS SERIES");
    // A value without a label gives an empty string, so a caller needs no check of its own before
    // asking.
    EXPECT_EQ(hub.ItemLabel(static_cast<Item>(27)), "");
}

TEST_F(HubModelTest, TheCursorWrapsAndStaysInsideAListThatShrinks) {
    Season season = hubtest::FourClubSeason();
    season.cup = CupUnderWay();
    SeasonHubModel hub(season);
    // During the cup this is 11: five cup entries and the six of the tail.
    const int n = static_cast<int>(hub.items().size());
    FrameButtons up;
    up.up = true;
    // The cursor starts at 0, so one step up wraps to the last entry, and one step down from there
    // wraps back to the first.
    hub.Handle(up);
    EXPECT_EQ(hub.cursor(), n - 1);
    FrameButtons down;
    down.down = true;
    hub.Handle(down);
    EXPECT_EQ(hub.cursor(), 0);

    // The cursor is put on the last entry of the long list, a position the shorter list no longer
    // has.
    hub.SetCursor(n - 1);
    // Changing the season does not change the list by itself. BuildItems has to follow, and it is
    // also what brings the cursor back into range.
    hub.season().cup = season::CupRun{};
    hub.BuildItems();
    EXPECT_LT(static_cast<int>(hub.items().size()), n);
    // A cursor that is too large is held at the last entry and does not wrap. The negative one
    // below is held at 0 in the same way.
    EXPECT_EQ(hub.cursor(), static_cast<int>(hub.items().size()) - 1);
    hub.SetCursor(-4);
    hub.BuildItems();
    EXPECT_EQ(hub.cursor(), 0);
}

TEST_F(HubModelTest, PlayLabelNamesTheNextOpponentAndItsDate) {
    Season season = hubtest::FourClubSeason();
    const ScheduledGame first = *season.NextPlayerFixture();
    // The label is told from the user's side: "vs" when the user's club is at home, "at" when it
    // travels.
    const bool home = first.home == season.playerTeam;
    const std::string opponent = ClubNameFor(home ? first.away : first.home);
    SeasonHubModel hub(season);
    EXPECT_EQ(hub.PlayLabel(), std::string(home ? "vs " : "at ") + opponent + "  " +
                                   FormatCalendarDate(DateForDay(first.day, SeasonCalendarFor(season))));

    // A season whose game days run through the whole calendar: its last day is 16 April.
    Season spread;
    spread.playerTeam = "anaheim";
    spread.startYear = 2030;
    // The first game does not involve the user's club, so the label has to pass over day 0 and
    // take the opponent and date from day 196.
    spread.schedule = {{0, "boston", "chicago"}, {196, "boston", "anaheim"}};
    SeasonHubModel far(spread);
    EXPECT_EQ(far.PlayLabel(), "at " + ClubNameFor("boston") + "  Apr 16");
    // An id that belongs to no known club is shown as it is, so the label still names an opponent.
    spread.schedule = {{0, "anaheim", "zzz_unknown"}};
    EXPECT_EQ(SeasonHubModel(spread).PlayLabel(), "vs zzz_unknown  Oct 1");

    hubtest::PlayOut(season);
    EXPECT_EQ(SeasonHubModel(season).PlayLabel(), "SEASON COMPLETE");
}

TEST_F(HubModelTest, PlayoffLabelPutsTheHigherSeedAtHomeInGamesOneTwoFiveAndSeven) {
    Season season = hubtest::FourClubSeason();
    hubtest::PlayOut(season);
    hubtest::StartBracket(season, 2);
    const PlayoffSeries& series = season.playoffs.rounds[0][0];
    ASSERT_EQ(series.higherSeed, season.playerTeam);
    // The name is copied into a string of its own, so it does not depend on the bracket, which is
    // replaced at the end of the test.
    const std::string opponent = ClubNameFor(series.lowerSeed);
    struct Case {
        int32_t higher, lower;
        const char* line;
    };
    // The game number is the sum of both win counts plus one: 2-2 makes four games played, so GAME
    // 5 is next, at home to the higher seed. At 3-2 it is GAME 6, at the lower seed's rink.
    for (const Case& c : {Case{0, 0, "GAME 1  vs %  SERIES 0-0"}, Case{1, 0, "GAME 2  vs %  SERIES 1-0"},
                          Case{2, 0, "GAME 3  at %  SERIES 2-0"}, Case{2, 2, "GAME 5  vs %  SERIES 2-2"},
                          Case{3, 2, "GAME 6  at %  SERIES 3-2"}, Case{3, 3, "GAME 7  vs %  SERIES 3-3"}}) {
        Season s = season;
        // Only the win counts are set and the game log stays empty, so the label is shown to
        // depend on the counts alone.
        s.playoffs.rounds[0][0].higherWins = c.higher;
        s.playoffs.rounds[0][0].lowerWins = c.lower;
        std::string wanted = c.line;
        // The percent sign in each case marks the place of the opponent's name, which is known
        // only once the bracket is drawn.
        wanted.replace(wanted.find('%'), 1, opponent);
        EXPECT_EQ(SeasonHubModel(s).PlayoffLabel(), wanted);
    }
    // An empty bracket has no next series, and the label is then empty too.
    season.playoffs = Playoffs{};
    EXPECT_EQ(SeasonHubModel(season).PlayoffLabel(), "");
}

TEST_F(HubModelTest, BackAsksToSaveAndQuitAndConfirmLeavesWithASave) {
    SeasonHubModel hub(hubtest::FourClubSeason());
    FrameButtons back;
    back.back = true;
    EXPECT_EQ(hub.Handle(back).open, HubOutcome::Open::Nothing);
    EXPECT_TRUE(hub.quitConfirmOpen());
    EXPECT_EQ(hub.quitPrompt(), "SAVE AND QUIT?");
    FrameButtons down;
    down.down = true;
    // The cursor would move to 1 if the press got through to the menu.
    hub.Handle(down);
    EXPECT_EQ(hub.cursor(), 0) << "nothing else is read while the question is open";
    // The same button that opened the question also withdraws it, and the hub stays open.
    hub.Handle(back);
    EXPECT_FALSE(hub.quitConfirmOpen());

    hubtest::Choose(hub, Item::SaveAndQuit);
    EXPECT_TRUE(hub.quitConfirmOpen());
    FrameButtons confirm;
    confirm.confirm = true;
    // Confirm answers the question here. Without it, the same press would choose the entry under
    // the cursor.
    EXPECT_EQ(hub.Handle(confirm).open, HubOutcome::Open::MainMenu);
    EXPECT_TRUE(hub.savePending()) << "written when the hub is left";
    FrameButtons quit;
    quit.quit = true;
    // Quitting is reported in a field of its own, apart from the screen to open.
    EXPECT_TRUE(hub.Handle(quit).quit);
}

TEST_F(HubModelTest, EntriesOpenTheirScreens) {
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    SeasonHubModel hub(*session);
    // These entries only show something, so besides opening the right screen none of them may mark
    // the season as needing a save.
    for (auto [item, page] : {std::pair{Item::Settings, HubOutcome::Open::Settings},
                              std::pair{Item::Mailbox, HubOutcome::Open::Mailbox},
                              std::pair{Item::Records, HubOutcome::Open::Records},
                              std::pair{Item::PlayerDevelopment, HubOutcome::Open::PlayerDevelopment},
                              std::pair{Item::DraftClass, HubOutcome::Open::DraftClass}}) {
        hubtest::Choose(hub, item);
        EXPECT_EQ(hub.TakeOutcome().open, page) << hub.ItemLabel(item);
        EXPECT_FALSE(hub.savePending());
    }
    // These three share one outcome, SubMenu, and are told apart only by the menu value beside it,
    // so both have to be checked.
    for (auto [item, menu] : {std::pair{Item::AroundTheLeague, SeasonMenu::AroundTheLeague},
                              std::pair{Item::TeamManagement, SeasonMenu::TeamManagement},
                              std::pair{Item::LeagueInformation, SeasonMenu::LeagueInformation}}) {
        hubtest::Choose(hub, item);
        const HubOutcome out = hub.TakeOutcome();
        EXPECT_EQ(out.open, HubOutcome::Open::SubMenu) << hub.ItemLabel(item);
        EXPECT_EQ(out.menu, menu) << hub.ItemLabel(item);
    }
    hubtest::Choose(hub, Item::PregameSetup);
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::PregameSetup);
    EXPECT_TRUE(hub.controlsOpen()) << "its choices are made ready for the screen";
    EXPECT_EQ(hub.pregameChoices().jerseyOptions, (std::vector<std::string>{"Home", "Away", "Alternate"}));
}

// A generated roster dresses; each case breaks one rule.
TEST_F(HubModelTest, OnlyCountsAndTheCapKeepTheNextGameFromStarting) {
    Season season = hubtest::FourClubSeason();
    // The cases below start from copies of this season, so each differs from a roster that is
    // known to dress only by what the case itself changes.
    season.roster = hubtest::Generated(season.playerTeam);
    EXPECT_EQ(SeasonHubModel(season).RosterBlockingReason(), "") << "empty lines and units block nothing";

    Season carrying = season;
    // The same skater is added six times, because only the number of scratches is under test and
    // it must not block a game.
    for (int i = 0; i < 6; ++i) carrying.roster.scratchedSkaters.push_back(carrying.roster.mainSkaters.front());
    carrying.lines.lines[0][0] = 12345;  // a slot holding a player not on the roster
    EXPECT_EQ(SeasonHubModel(carrying).RosterBlockingReason(), "");

    Season thin = season;
    // Removing one goalie and one skater breaks three rules. The skater at the end of the list is
    // a defenseman, so his loss brings the team below both 18 skaters and six defensemen.
    thin.roster.mainGoalies.pop_back();
    thin.roster.mainSkaters.pop_back();
    const std::string reason = SeasonHubModel(thin).RosterBlockingReason();
    // All broken rules are told together, not just the first, in the order skaters, goaltenders,
    // defensemen, with two spaces between them.
    EXPECT_EQ(reason, "Cannot dress this roster. The team must dress at least 18 skaters.  "
                      "Cannot dress this roster. The team must have 2 available goaltender(s).  "
                      "Cannot dress this roster. The team must have at least 6 available defensemen.");

    // Over the cap (kind 12) blocks a franchise's game.
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    // Giving every dressed skater the same large contract takes the club over the cap while the
    // counts stay as they were.
    for (FranchisePlayer& p : session->franchise.roster.mainSkaters) p.contract = Contract{1, 3, 100000};
    SeasonHubModel rich(*session);
    EXPECT_NE(rich.RosterBlockingReason(), "");
}

TEST_F(HubModelTest, TheDraftIsHeldByItsRecordsOrByRightsWithARoundOrPick) {
    EXPECT_FALSE(SeasonHubModel(hubtest::FourClubSeason()).DraftHeldThisYear()) << "no franchise, no draft";
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    Franchise& f = session->franchise;
    EXPECT_FALSE(DraftHeldThisYear(f));
    // The last two values are round and pick. With both at 0 the right does not come from a draft,
    // although its club and year fit.
    f.draftRights.push_back(DraftRight{7, "anaheim", hubtest::kYear, 0, 0});
    EXPECT_FALSE(DraftHeldThisYear(f)) << "a right without round or pick";
    f.draftRights.push_back(DraftRight{8, "anaheim", hubtest::kYear - 1, 3, 1});
    EXPECT_FALSE(DraftHeldThisYear(f)) << "last year's pick";
    // A round alone is enough, even with pick 0, as long as the year is the current one.
    f.draftRights.push_back(DraftRight{9, "anaheim", hubtest::kYear, 17, 0});
    EXPECT_TRUE(DraftHeldThisYear(f));
    // The rights are cleared so that the draft record added next has to give the answer by itself.
    f.draftRights.clear();
    f.draftPicks.push_back(DraftRecord{hubtest::kYear, 1, 1, "anaheim", 9, "A", "", "", ""});
    EXPECT_TRUE(SeasonHubModel(*session).DraftHeldThisYear());
}

TEST(HubMenuStep, FortyTwoScaledClosedUpWhenTheEntriesWouldRunPastTheBottom) {
    struct Case {
        int height, entries, extraLines, lineHeight, step;
    };
    // 42 is the step at a height of 1080, so 540 gives 21. Twenty entries close up to 31, but a
    // line height of 35 keeps the step at 35 so that lines do not overlap. A line height of 0
    // still leaves 26, and an empty menu keeps 42.
    for (const Case& c : {Case{1080, 7, 1, 30, 42}, Case{1080, 20, 0, 30, 31}, Case{1080, 20, 1, 30, 30},
                          Case{1080, 20, 0, 35, 35}, Case{1080, 40, 0, 0, 26}, Case{540, 7, 0, 15, 21},
                          Case{1080, 0, 0, 30, 42}})
        EXPECT_EQ(HubMenuStep(c.height, c.entries, c.extraLines, c.lineHeight), c.step)
            << c.height << " " << c.entries << " " << c.extraLines << " " << c.lineHeight;
}

}  // namespace
