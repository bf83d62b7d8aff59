// What the hub keeps of the user's moves: a trade made over the hub is in
// the trade history, the transactions and the mailbox of a franchise loaded
// afresh, whichever way the hub was left (SAVE AND QUIT, an autosave, the
// window closed over the trades screen, the process killed once the save is
// written), dated by the day the hub shows; and the trade window closes on
// that same day.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "franchise/market/cpuTrades.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/season/mailTexts.h"
#include "franchise/season/seasonCalendar.h"
#include "league/defaultTeams.h"
#include "screens/hub/seasonHubFixture.h"
#include "screens/hub/seasonSubMenuModel.h"
#include "screens/market/tradesModel.h"
#include "screens/reports/mailboxModel.h"
#include "screens/reports/transactionsModel.h"
#include "support/frameButtonsSupport.h"

namespace {

using hubtest::HubModelTest;
using testsupport::Pressed;

constexpr int kSlot = 1;

// The four-club franchise in slot 1, archived under run 7.
std::unique_ptr<FranchiseSession> ArchivedSession() {
    auto session = hubtest::SessionOf(hubtest::FourClubSeason(), kSlot);
    session->franchise.runId = 7;
    session->franchise.season.runId = 7;
    return session;
}

// The text the hub's header ends with: the date of the day it shows.
std::string HubDate(const SeasonHubModel& hub) {
    const std::string line = hub.SeasonLine();
    return line.substr(line.rfind("   ") + 3);
}

struct Made {
    uint64_t received = 0;  // the player the user's club got
    std::string name;
};

// The user takes a rival's offer on the trades screen the team-management
// menu opens: the rival's first skater for the user's first.
Made TradeOverTheHub(SeasonHubModel& hub, Franchise& f) {
    SeasonMenuOpen opening;
    opening.season = hub.season();
    opening.menu = SeasonMenu::TeamManagement;
    opening.franchise = &f;
    opening.liveSeason = &hub.season();
    SeasonSubMenuModel menu(opening);
    TradeDesk desk;
    for (size_t i = 0; i < menu.items().size(); ++i)
        if (menu.items()[i] == SeasonSubMenuItem::Trades) menu.SetCursor(static_cast<int>(i));
    const SubMenuOpen open = menu.Activate();
    EXPECT_EQ(open.screen, SubMenuOpen::Screen::Trades);
    desk = std::get<TradeDesk>(open.argument);
    const std::string rival = f.season.alignment.teams[1].club;
    const FranchisePlayer& theirs = f.clubRosters.at(rival).mainSkaters.front();
    const Made made{theirs.player.key, theirs.player.name};
    f.incomingOffers.clear();  // the only one listed, the first row
    f.incomingOffers.push_back(
        PlayerSwap(rival, made.received, f.playerTeam, f.roster.mainSkaters.front().player.key, SeasonYear(f), 0));
    TradesModel trades(*desk.franchise, desk.calendar, desk.day, CapSwitch::On);
    trades.SwitchTab(TradesModel::kIncoming);
    trades.Handle(Pressed(&FrameButtons::confirm));
    trades.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_EQ(trades.promptText(), "TRADE COMPLETED");
    return made;
}

// The slot read into a new session, as a fresh start of the game reads it,
// and the trade looked for on the three screens that list it.
void ExpectKeptEverywhere(const Made& made, const std::string& date, const std::string& why) {
    auto loaded = LoadSession(kSlot, SessionRun(GameSettings()));
    ASSERT_NE(loaded, nullptr) << why;
    const Franchise& f = loaded->franchise;
    EXPECT_TRUE(f.transactions.empty()) << why << ": nothing was left for a later day";
    const SeasonCalendar calendar = SeasonCalendarFor(f.season);

    Franchise changeable = f;
    TradesModel trades(changeable, calendar, ActionDay(f.season), CapSwitch::On);
    trades.SwitchTab(TradesModel::kHistory);
    ASSERT_EQ(trades.historyRows().size(), 1u) << why;
    EXPECT_EQ(trades.historyRows()[0].youGet, made.name) << why;
    EXPECT_EQ(trades.historyRows()[0].date, date) << why;

    TransactionsModel log(f, calendar);
    log.BuildSeasons();
    log.BuildRows();
    bool logged = false;
    for (const TransactionRow& row : log.rows())
        if (row.playerKey == made.received && row.typeLabel == "TRADE") {
            logged = true;
            EXPECT_EQ(row.dateText, date) << why;
            EXPECT_FALSE(row.live) << why;
        }
    EXPECT_TRUE(logged) << why;

    MailboxModel mail(f, calendar, f.season.LastCompletedDay(), nullptr, nullptr);
    mail.BuildRows();
    bool mailed = false;
    for (const MailboxRow& row : mail.rows())
        for (const std::string& detail : row.details)
            if (detail.find(MailUpper(made.name)) != std::string::npos) {
                mailed = true;
                EXPECT_EQ(row.dateText, date) << why;
            }
    EXPECT_TRUE(mailed) << why;
}

TEST_F(HubModelTest, ATradeOverTheHubIsInAFreshLoadWhicheverWayTheHubIsLeft) {
    enum class Leaving { SaveAndQuit, Autosave, WindowClosedOverTheTrades };
    const struct Case {
        const char* why;
        Leaving leaving;
    } cases[] = {
        {"SAVE AND QUIT", Leaving::SaveAndQuit},
        {"the autosave on coming back to the hub", Leaving::Autosave},
        {"the window closed over the trades screen", Leaving::WindowClosedOverTheTrades},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(base() / "data");
        auto session = ArchivedSession();
        std::string date;
        Made made;
        {
            SeasonHubModel hub(*session);
            hub.SimOneDay();
            hub.SimOneDay();
            hub.FrameDrawn();
            hub.Update();
            date = HubDate(hub);
            made = TradeOverTheHub(hub, session->franchise);
            switch (c.leaving) {
                case Leaving::SaveAndQuit:
                    hub.Resume();
                    hub.Handle(Pressed(&FrameButtons::back));
                    ASSERT_TRUE(hub.quitConfirmOpen());
                    EXPECT_EQ(hub.Handle(Pressed(&FrameButtons::confirm)).open, HubOutcome::Open::MainMenu);
                    hub.FlushOnLeaving();
                    break;
                case Leaving::Autosave:
                    hub.Resume();
                    EXPECT_TRUE(hub.savePending()) << "a move above the hub asks for a save";
                    hub.FrameDrawn();
                    hub.Update();
                    break;
                case Leaving::WindowClosedOverTheTrades:
                    hub.FlushOnLeaving();
                    break;
            }
        }
        ExpectKeptEverywhere(made, date, c.why);
    }
}

TEST_F(HubModelTest, ATradeSavedIsKeptWhenTheProcessIsKilledTheMomentTheSaveIsWritten) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A process of its own plays the day and the trade, tells what it
        // made, and is killed as soon as the save returns: no destructor, no
        // leaving, no later day.
        close(pipeEnds[0]);
        auto session = ArchivedSession();
        SeasonHubModel hub(*session);
        hub.SimOneDay();
        hub.FrameDrawn();
        hub.Update();
        const std::string date = HubDate(hub);
        const Made made = TradeOverTheHub(hub, session->franchise);
        const std::string told = std::to_string(made.received) + "\n" + made.name + "\n" + date + "\n";
        if (write(pipeEnds[1], told.data(), told.size()) != static_cast<ssize_t>(told.size())) _exit(4);
        hub.Resume();
        hub.FrameDrawn();
        hub.Update();
        raise(SIGKILL);
        _exit(3);
    }
    close(pipeEnds[1]);
    std::string told;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) told.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer was killed";
    const size_t first = told.find('\n');
    const size_t second = told.find('\n', first + 1);
    ASSERT_NE(second, std::string::npos) << told;
    const Made made{std::stoull(told.substr(0, first)), told.substr(first + 1, second - first - 1)};
    const std::string date = told.substr(second + 1, told.size() - second - 2);
    ExpectKeptEverywhere(made, date, "killed after the save");
}

// The first `count` clubs of a league in the built-in table.
std::vector<std::string> ClubsOf(const std::string& league, size_t count) {
    std::vector<std::string> clubs;
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == league && clubs.size() < count) clubs.push_back(t.TeamID);
    return clubs;
}

// The mailbox as its screen shows it over the hub: the archived and live
// moves and the hub's letters.
std::vector<MailboxRow> MailboxOf(const Franchise& f, const std::vector<MailLine>& letters) {
    MailboxModel mail(f, SeasonCalendarFor(f.season), f.season.LastCompletedDay(), &letters, nullptr);
    mail.BuildRows();
    return mail.rows();
}

// Whether a message's headline or one of its detail lines holds the text.
bool Shows(const std::vector<MailboxRow>& rows, const std::string& text) {
    for (const MailboxRow& row : rows) {
        if (row.text.find(text) != std::string::npos) return true;
        for (const std::string& detail : row.details)
            if (detail.find(text) != std::string::npos) return true;
    }
    return false;
}

// Days of a men's, a women's and a college club's season make every kind of
// letter: offers, loan requests, waiver results, the season's first mail,
// lineup changes with their injuries and the players healthy again, and the
// reasons of the moves made for the user. The mailbox of the slot read by a
// fresh start of the game reads as it did before SAVE AND QUIT.
TEST_F(HubModelTest, EveryLetterTheMailboxShowedReadsTheSameAfterSaveAndQuitAndAFreshStart) {
    const struct Case {
        const char* league;
        std::vector<std::string> kinds;
    } cases[] = {
        {"TOP_LEAGUE", {"TRADE OFFER FROM ", "LOST THE CLAIM ON WAIVERS", "LINEUP CHANGED - 1 OUT INJURED"}},
        {"WOMEN_TOP_LEAGUE",
         {"LOAN REQUEST FROM ", "TRADE OFFER FROM ", " - HEALTHY AGAIN, IN PLACE OF ", "LINEUP CHANGED - 1 OUT INJURED",
          "REASON: TO COVER FOR AN INJURED PLAYER"}},
        {"COLLEGE_TIER_1", {" RETURNING   -   2030 CLASS", "LINEUP CHANGED - 1 OUT INJURED"}},
    };
    for (const Case& c : cases) {
        const std::string league = c.league;
        std::filesystem::remove_all(base() / "data");
        auto session = hubtest::SessionOf(hubtest::SeasonOf(ClubsOf(league, 4), 40, league), kSlot);
        Franchise& f = session->franchise;
        f.runId = 7;
        f.season.runId = 7;
        if (league == "WOMEN_TOP_LEAGUE") {
            // European clubs to ask for loans, and spare skaters for them to ask for.
            for (const std::string& club : ClubsOf("WOMEN_EURO", 2)) f.clubRosters[club] = hubtest::Generated(club);
            for (const FranchisePlayer& spare : hubtest::Generated(ClubsOf("WOMEN_EURO", 3).back()).mainSkaters)
                if (f.roster.scratchedSkaters.size() < 3) f.roster.scratchedSkaters.push_back(spare);
        }
        std::vector<MailboxRow> shown;
        {
            SeasonHubModel hub(*session);
            hub.OnEnter();
            for (int day = 0; day < 45; ++day) {
                f.roster.mainSkaters[static_cast<size_t>(day % 6)].injury = Injury{"Knee", 2, false, 2};
                // A claim on nobody: the wire answers it with a lost claim.
                if (league == "TOP_LEAGUE") hub.waiverIntents() = {{0x1234567u, 0}};
                hub.SimOneDay();
            }
            hub.FrameDrawn();
            hub.Update();
            shown = MailboxOf(f, hub.mail());
            hub.Handle(Pressed(&FrameButtons::back));
            ASSERT_EQ(hub.Handle(Pressed(&FrameButtons::confirm)).open, HubOutcome::Open::MainMenu) << league;
            hub.FlushOnLeaving();
        }
        for (const std::string& kind : c.kinds) EXPECT_TRUE(Shows(shown, kind)) << league << ": no " << kind;

        auto loaded = LoadSession(kSlot, SessionRun(GameSettings()));
        ASSERT_NE(loaded, nullptr) << league;
        SeasonHubModel again(*loaded);
        again.OnEnter();
        const std::vector<MailboxRow> read = MailboxOf(loaded->franchise, again.mail());
        EXPECT_EQ(read.size(), shown.size()) << league;
        EXPECT_TRUE(read == shown) << league;
    }
}

TEST_F(HubModelTest, TheTradeWindowClosesOnEveryScreenOnceTheDayTheHubShowsIsPastTheDeadline) {
    auto session = ArchivedSession();
    Franchise& f = session->franchise;
    SeasonHubModel hub(*session);
    const SeasonCalendar calendar = SeasonCalendarFor(f.season);
    const TradeWindowStatus deadline = TradeWindow(calendar, 0);
    const std::string deadlineDate = FormatCalendarDate(deadline.deadlineDate);
    auto nextDay = [&] { return f.season.schedule[static_cast<size_t>(f.season.nextGame)].day; };
    while (nextDay() < deadline.deadlineDay) hub.SimOneDay();
    ASSERT_EQ(nextDay(), deadline.deadlineDay);

    // The deadline is the day the hub shows: trading is open on it.
    bool open = false;
    EXPECT_EQ(hub.TradeWindowText(open).rfind("TRADE DEADLINE TODAY - " + deadlineDate, 0), 0u);
    EXPECT_TRUE(open);
    EXPECT_EQ(HubDate(hub), deadlineDate);

    // Once that day is played the hub shows the next, and every screen is shut.
    hub.SimOneDay();
    ASSERT_GT(nextDay(), deadline.deadlineDay);
    EXPECT_EQ(hub.TradeWindowText(open), "TRADE WINDOW CLOSED - REOPENS NEXT SEASON");
    EXPECT_FALSE(open);
    SeasonMenuOpen opening;
    opening.season = hub.season();
    opening.menu = SeasonMenu::TeamManagement;
    opening.franchise = &f;
    opening.liveSeason = &hub.season();
    const SeasonSubMenuModel menu(opening);
    const int32_t day = menu.TransactionSimDay();
    TradesModel trades(f, calendar, day, CapSwitch::On);
    EXPECT_FALSE(trades.WindowOpen());
    trades.ProposeTrade();
    EXPECT_EQ(trades.promptText(), "The trade window is closed.");
    const std::string rival = f.season.alignment.teams[1].club;
    f.incomingOffers = {PlayerSwap(rival, f.clubRosters.at(rival).mainSkaters.front().player.key, f.playerTeam,
                                   f.roster.mainSkaters.front().player.key, SeasonYear(f), deadline.deadlineDay)};
    trades.SwitchTab(TradesModel::kIncoming);
    EXPECT_TRUE(trades.incomingRows().empty()) << "no offer is there to be answered";
    EXPECT_EQ(f.incomingOffers.size(), 1u) << "the screen takes nothing away";
}

}  // namespace
