// The season hub's year end without a window: the draft held once from the
// menu, the advance to the next season on a generated men's world with its
// progress and summary, the decision prompts and their stand-ins, and the
// development report's done flag acting only at the year end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/logger.h"
#include "engine/randomSeam.h"
#include "franchise/development/holdDraft.h"
#include "franchise/franchiseLog.h"
#include "franchise/playoffs.h"
#include "franchise/save/saveSlots.h"
#include "franchise/seasonRunner.h"
#include "franchise/upkeepWorld.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "league/defaultTeams.h"
#include "league/moneyLabel.h"
#include "screens/hub/seasonHubFixture.h"
#include "screens/market/faTargetsModel.h"
#include "screens/market/qualifyModel.h"
#include "support/frameButtonsSupport.h"

namespace {

using hubtest::HubModelTest;
using hubtest::Labels;
using Item = SeasonHubItem;

// Searches the menu as it stands at the moment of the call. The items change as the year moves on,
// so the tests ask again after a step instead of keeping an earlier answer.
bool Offers(const SeasonHubModel& hub, Item item) {
    return std::find(hub.items().begin(), hub.items().end(), item) != hub.items().end();
}

// A men's world whose regular season is played out by fixed results and
// whose playoffs are decided, the higher seed winning every series.
std::unique_ptr<FranchiseSession> WorldAtTheYearEnd(int32_t runId = 0) {
    Franchise f = upkeep::MensWorld();
    SeasonRun run = StartSeasonRun(f, DefaultTeams(), upkeep::Affiliations(), hubtest::kSeed, SeasonRunRules{});
    // The results come after StartSeasonRun, so the run is built on an unplayed season and then
    // handed to the session together with the finished one.
    hubtest::PlayOut(f.season);
    hubtest::StartBracket(f.season, 16);
    // The bracket names the next undecided series until none is left. Each series gets exactly
    // winsNeeded wins for the higher seed, so a best of seven takes four calls and the loop then
    // moves to the next one.
    while (const auto next = NextPlayoffSeries(f.season.playoffs))
        for (int32_t w = 0; w < next->winsNeeded; ++w) AdvancePlayoffs(f.season.playoffs, next->higherSeed);
    // The id stands on the franchise and on its season, and both have to name the same archive
    // run. The default of 0 means no run, and then no history file is written.
    f.runId = runId;
    f.season.runId = runId;
    f.slot = 1;
    return OpenSession(std::move(f), std::move(run));
}

// Counts the picks filed under one draft year. Comparing the count before and after the advance
// shows whether a second draft was held.
int32_t DraftRecordsOf(const Franchise& f, int32_t year) {
    return static_cast<int32_t>(
        std::count_if(f.draftPicks.begin(), f.draftPicks.end(), [year](const DraftRecord& r) { return r.year == year; }));
}

// A rival's offer sheet to one of the user's restricted players.
void AddRivalSheet(Franchise& f) {
    // Two clubs are all the sheet names; its other fields keep their defaults. That is enough for
    // the hub to open the offer sheet screen, which is all the prompt tests need.
    PendingOfferSheet sheet;
    sheet.holder = f.playerTeam;
    sheet.offeringClub = "rival";
    f.offerSheets.push_back(sheet);
}

// Tells the screens that wait for the user's choice from the other outcomes. FinishEveryDecision
// stops at the first outcome that is not one of these five.
bool IsDecision(HubOutcome::Open open) {
    return open == HubOutcome::Open::Resign || open == HubOutcome::Open::Qualify ||
           open == HubOutcome::Open::FaTargets || open == HubOutcome::Open::OfferSheets ||
           open == HubOutcome::Open::ProspectSigning;
}

// Every decision screen the hub opens left at once as finished with nothing
// chosen, as the headless year decides; returns the screens, in order.
std::vector<HubOutcome::Open> FinishEveryDecision(SeasonHubModel& hub, bool* polled = nullptr) {
    std::vector<HubOutcome::Open> opened;
    // The bound keeps a hub that reopens the same screen again and again from hanging the test.
    // There are five kinds of decision, so eight turns leave room to spare.
    for (int i = 0; i < 8; ++i) {
        const HubOutcome outcome = hub.TakeOutcome();
        // Looked at before the break, because the outcome that ends the loop can be the one that
        // asks for the input poll. The flag is set here and never cleared, so the caller has to
        // start it at false.
        if (polled != nullptr && outcome.pollInput) *polled = true;
        if (!IsDecision(outcome.open)) break;
        opened.push_back(outcome.open);
        // Offer sheets and prospect signing are left by Resume alone. The other three screens
        // report through a done flag, and without it the hub could not tell a finished screen from
        // an abandoned one.
        if (outcome.open != HubOutcome::Open::OfferSheets && outcome.open != HubOutcome::Open::ProspectSigning) {
            bool* done = outcome.open == HubOutcome::Open::Resign    ? outcome.resign.done
                         : outcome.open == HubOutcome::Open::Qualify ? outcome.qualify.done
                                                                      : outcome.targets.done;
            // The three pointers lead to one slot inside the hub. Resume reads it and sets it back
            // to false, so it has to be set anew for each screen.
            EXPECT_EQ(done, hub.decisionDoneSlot());
            *done = true;
        }
        // Resume comes first, as it acts on the flag just set and may owe another screen. Update
        // then gives the hub the frame in which that screen opens, ready for the next TakeOutcome.
        hub.Resume();
        hub.Update();  // a screen owed for the next frame
    }
    return opened;
}

// One call of the hub's progress callback, kept in the order of arrival so that the order of the
// stages can be checked afterwards.
struct Report {
    int stage;
    int done;
    int total;
};

// The six counts are given in the order they are printed. A zero drops its whole phrase: {0, 0, 0,
// 2, 0, 0} leaves just "2 MOVED ON", the one phrase that reads the same for one and for many.
TEST(YearEndSummary, EachCountInOrderSingularOrPluralAndNoneAtZero) {
    struct Case {
        YearEndCounts counts;
        const char* text;
    };
    const Case cases[] = {
        {{}, "SEASON 2031-32 BEGINS"},
        {{1, 1, 1, 1, 1, 1},
         "SEASON 2031-32 BEGINS   1 PRE-SEASON TRADE   1 CLUB STILL SHORT   1 RECRUIT SIGNED   1 MOVED ON   1 SENIOR "
         "GRADUATED   1 TRADE OFFER WAITING"},
        {{3, 2, 4, 5, 6, 7},
         "SEASON 2031-32 BEGINS   3 PRE-SEASON TRADES   2 CLUBS STILL SHORT   4 RECRUITS SIGNED   5 MOVED ON   6 SENIORS "
         "GRADUATED   7 TRADE OFFERS WAITING"},
        {{0, 0, 0, 2, 0, 0}, "SEASON 2031-32 BEGINS   2 MOVED ON"},
    };
    for (const Case& c : cases) EXPECT_EQ(YearEndSummary(2031, c.counts), c.text);
    // The closing year is cut to two digits and keeps its leading zero, so 1999 is followed by 00
    // and not by 100 or 0.
    EXPECT_EQ(YearEndSummary(1999, {}), "SEASON 1999-00 BEGINS");
}

TEST_F(HubModelTest, SimTheDraftThenAdvanceHoldsTheDraftOnceAndStartsTheNextSeason) {
    // Seeds that would come from the clock come from this generator instead. Each call steps it
    // once, wrapping at 32 bits, so the draft and the off-season draw the same numbers on every
    // run.
    uint32_t stream = 7;
    norvik::SetClockSeedSource([&stream] { return stream = stream * 1664525u + 1013904223u; });
    auto session = WorldAtTheYearEnd();
    Franchise& f = session->franchise;
    const int32_t year = SeasonYear(f);
    const int32_t index = f.seasonIndex;
    SeasonHubModel hub(*session);
    for (Item item : {Item::RunTheDraft, Item::SimDraft, Item::AdvanceSeason}) EXPECT_TRUE(Offers(hub, item));

    hubtest::Choose(hub, Item::SimDraft);
    EXPECT_TRUE(DraftHeldThisYear(f));
    EXPECT_FALSE(Offers(hub, Item::RunTheDraft));
    EXPECT_FALSE(Offers(hub, Item::SimDraft));
    EXPECT_TRUE(hub.savePending());
    int32_t topClubs = 0;
    for (const TeamInfo& t : DefaultTeams()) topClubs += t.League == "TOP_LEAGUE" ? 1 : 0;
    const int32_t picks = DraftRecordsOf(f, year);
    // Seven picks for each club of the top league. The clubs are counted from the team list, so
    // the check follows the league when its size changes.
    EXPECT_EQ(picks, 7 * topClubs);
    // A letter dated in the season that is ending. It is planted so that the check on the kept
    // letters further down has something the advance must throw away.
    f.mail.push_back(MailLine{5, "LOST THE CLAIM ON WAIVERS", year, false, {}});
    hub.FlushPendingSave();

    std::vector<Report> reports;
    int begun = 0;
    // The first callback records each step of the off-season, the second counts how often the
    // progress is begun. One advance has to begin it once, however many decision screens interrupt
    // it.
    hub.SetProgressReport([&](int stage, int done, int total) { reports.push_back({stage, done, total}); },
                          [&] { ++begun; });
    hubtest::Choose(hub, Item::AdvanceSeason);
    bool polled = false;
    const std::vector<HubOutcome::Open> screens = FinishEveryDecision(hub, &polled);
    EXPECT_TRUE(polled) << "the new season's menu reads the input once before it acts";
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.front(), HubOutcome::Open::Resign) << "the re-sign screen comes first";
    EXPECT_NE(std::find(screens.begin(), screens.end(), HubOutcome::Open::FaTargets), screens.end())
        << "a professional franchise with free agents sets its targets";

    // The advance must see that the draft was already held from the menu. Holding it again would
    // add a second set of records for the same year.
    EXPECT_EQ(DraftRecordsOf(f, year), picks) << "the draft is held once";
    EXPECT_EQ(f.seasonIndex, index + 1);
    EXPECT_EQ(hub.season().startYear, year + 1);
    // No day of the new season is played yet, and -1 stands for that because day 0 is a real day.
    EXPECT_EQ(hub.lastAdvancedDay(), -1);
    EXPECT_TRUE(hub.seasonStats().skaters.empty());
    EXPECT_TRUE(hub.playoffStats().skaters.empty());
    EXPECT_TRUE(hub.seasonAwards().empty());
    // The prompt flags are back at false. Were they left set, the re-sign and qualifying screens
    // would not open at the next year end.
    EXPECT_FALSE(hub.resignPrompted());
    EXPECT_FALSE(hub.qualifyPrompted());
    EXPECT_FALSE(hub.preparedPending());
    // The off-season still carries the year that ended, while the season itself already starts one
    // year later.
    EXPECT_EQ(hub.offSeasonYear(), year);
    EXPECT_FALSE(Offers(hub, Item::AdvanceSeason));
    // Either item may lead the new menu, depending on whether a cup is due before the first day.
    EXPECT_TRUE(Offers(hub, Item::StartIntlCup) || Offers(hub, Item::SimDay)) << "a fresh season's menu";
    hub.FlushPendingSave();
    EXPECT_TRUE(std::filesystem::exists(session->savePath)) << "the new season saved";
    EXPECT_EQ(hub.flash(), YearEndSummary(year + 1, hub.yearEndCounts()));
    // The unread count also takes in signings recorded as transactions, so it may exceed the
    // number of stored letters. It must not be smaller, as none of the letters has been read.
    EXPECT_EQ(hub.unreadMail() >= static_cast<int32_t>(hub.mail().size()), true);
    // The new season's letters (the off-season's offers, the season's first
    // mail) are the only ones kept, and the save holds them.
    for (const MailLine& letter : hub.mail()) EXPECT_EQ(letter.season, year + 1) << letter.text;
    // Reading the file back shows that the save was written after the old letters were dropped and
    // the new ones added, not before.
    Franchise saved;
    ASSERT_TRUE(LoadFranchiseFile(saved, session->savePath));
    EXPECT_EQ(saved.mail, hub.mail());

    EXPECT_EQ(begun, 1);
    EXPECT_NE(std::find_if(reports.begin(), reports.end(), [](const Report& r) { return r.stage == 2; }), reports.end());
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().stage, 0);
    // Starting at -1 lets the first report be 0. From there the bar may stand still but never
    // fall, and it has to end at 100.
    int last = -1;
    int capPasses = 0;
    std::vector<int> stages;
    for (const Report& r : reports) {
        const int value = OffSeasonProgressValue(r.stage, r.done, r.total);
        EXPECT_GE(value, last) << "stage " << r.stage << " " << r.done << "/" << r.total;
        last = value;
        capPasses += r.stage == 3 ? 1 : 0;
        // Repeats in a row are folded into one entry, so 0, 0, 1, 2, 3, 3, 4 becomes 0, 1, 2, 3,
        // 4. A stage that came back later would be listed twice and fail the comparison below.
        if (stages.empty() || stages.back() != r.stage) stages.push_back(r.stage);
    }
    EXPECT_EQ(last, 100);
    EXPECT_GE(capPasses, 1);
    EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3, 4}));
    // The last stage reports 0 when it starts and 1 of 1 when it is finished, so the bar reaches
    // its end after the work and not before it.
    EXPECT_EQ(reports.back().done, 1);
    EXPECT_EQ(reports.back().total, 1);
    EXPECT_EQ(reports[reports.size() - 2].done, 0);
    // A run id of 0 archives nothing: the history file is never made.
    EXPECT_FALSE(std::filesystem::exists(kHistoryDbPath));
    // The source refers to this test's local variable, so no seed may be drawn through it once the
    // test has returned.
    norvik::SetClockSeedSource({});
}

TEST_F(HubModelTest, TheYearEndStoresTheOtherLeaguesSeasonsButNotTheUsersOwnTwice) {
    uint32_t stream = 11;
    norvik::SetClockSeedSource([&stream] { return stream = stream * 1664525u + 1013904223u; });
    int32_t runId = 0;
    {
        // The block destroys this handle before the world is built and the hub turns to the same
        // archive.
        Database archive;
        ASSERT_TRUE(OpenHistoryArchive(archive));
        runId = HistoryRepository::CreateRun(archive, "franchise", "TOP_LEAGUE", "anaheim", 2031);
    }
    ASSERT_GT(runId, 0);
    auto session = WorldAtTheYearEnd(runId);
    Franchise& f = session->franchise;
    {
        // One archived game of the user's league, as a played day leaves it;
        // the hub reads the season's table back from it.
        SeasonSkaterLine line;
        line.key = f.roster.mainSkaters.at(0).player.key;
        line.name = f.roster.mainSkaters.at(0).player.name;
        line.club = f.playerTeam;
        line.gamesPlayed = 1;
        line.goals = 1;
        SeasonStatTable game;
        game.skaters = {line};
        Database archive;
        ASSERT_TRUE(OpenHistoryArchive(archive));
        ASSERT_TRUE(HistoryRepository::RecordGame(archive, runId, f.season.startYear, 0, false, f.playerTeam,
                                                  "boston", 1, 0, false, game));
    }
    SeasonHubModel hub(*session);
    // Guards the zero checked below. If the user's league were missing from these tables, nothing
    // of it could be stored and the check would pass without proving anything.
    ASSERT_EQ(f.worldStats.count(f.league), 1u) << "the user's league stands in the tables the days read";
    SeasonSkaterLine farm;
    // A season in a league the user does not play in, so the year end has at least one line it
    // must store.
    farm.key = 4242;
    farm.name = "Farm Hand";
    farm.club = "hershey";
    farm.gamesPlayed = 60;
    f.worldStats["FARM_LEAGUE_TIER_1"].skaters.push_back(farm);
    hubtest::Choose(hub, Item::SimDraft);
    hubtest::Choose(hub, Item::AdvanceSeason);
    FinishEveryDecision(hub);
    ASSERT_EQ(f.seasonIndex, 1);

    Database archive;
    ASSERT_TRUE(OpenHistoryArchive(archive));
    const DbRows own = archive.queryBound(
        "SELECT COUNT(*) FROM HistoryPlayerSeasons WHERE RunID = ? AND LeagueID = 'TOP_LEAGUE';", {runId});
    ASSERT_FALSE(own.empty());
    // The query returns its values as text, hence the comparison with "0".
    EXPECT_EQ(own[0][0], "0") << "its games are archived one by one already";
    // Counted over all leagues of the run. The user's own league has just been shown to add
    // nothing, so whatever is found here belongs to the others.
    const DbRows others = archive.queryBound("SELECT COUNT(*) FROM HistoryPlayerSeasons WHERE RunID = ?;", {runId});
    ASSERT_FALSE(others.empty());
    EXPECT_NE(others[0][0], "0") << "the other leagues' seasons are stored";
    norvik::SetClockSeedSource({});
}

TEST_F(HubModelTest, TheDevelopmentReportsDoneFlagAdvancesOnlyAtTheYearEnd) {
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    SeasonHubModel hub(*session);
    // A copy, not a reference: the season is compared with its state before Resume.
    const Season before = hub.season();
    *hub.decisionDoneSlot() = true;
    hub.Resume();
    // The flag is used up even when there is nothing to advance. Left set, it would count as the
    // answer to the next screen.
    EXPECT_FALSE(*hub.decisionDoneSlot());
    EXPECT_EQ(hub.season(), before);
    EXPECT_EQ(session->franchise.seasonIndex, 0);
    EXPECT_TRUE(hub.missingScreens().empty());

    Season over = hubtest::FourClubSeason();
    hubtest::PlayOut(over);
    // A bracket of two clubs that a single win decides, so the one AdvancePlayoffs call below ends
    // the playoffs and brings the season to its year end.
    hubtest::StartBracket(over, 2, 1);
    AdvancePlayoffs(over.playoffs, over.playerTeam);
    auto ended = hubtest::SessionOf(over);
    SeasonHubModel yearEnd(*ended);
    ASSERT_TRUE(Offers(yearEnd, Item::AdvanceSeason));
    *yearEnd.decisionDoneSlot() = true;
    yearEnd.Resume();
    FinishEveryDecision(yearEnd);
    EXPECT_EQ(ended->franchise.seasonIndex, 1);
    EXPECT_EQ(yearEnd.season().startYear, hubtest::kYear + 1);
}

TEST_F(HubModelTest, PromptsComeOnce) {
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    Franchise& f = session->franchise;
    SeasonHubModel hub(*session);

    // Set by hand in place of a played deadline day. The first prompt uses it up, which is why the
    // second call finds nothing pending.
    session->run.deadlineHeld = true;
    EXPECT_TRUE(hub.MaybePromptDeadline());
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::DeadlineDay);
    EXPECT_FALSE(hub.deadlinePending());
    EXPECT_FALSE(hub.MaybePromptDeadline()) << "a later day without deals";
    EXPECT_TRUE(hub.missingScreens().empty());

    AddRivalSheet(f);
    hub.Update();
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::OfferSheets);
    // The sheet is still on the list, so it is the hub's own flag, not an empty list, that keeps
    // the screen from opening again.
    hub.Update();
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Nothing) << "once per hub";
    EXPECT_TRUE(hub.offerSheetsPrompted());

    f.roster.mainSkaters.front().contract.years = 1;
    f.roster.mainSkaters.front().contract.id = 5;
    EXPECT_TRUE(hub.MaybePromptResign());
    const HubOutcome resign = hub.TakeOutcome();
    EXPECT_EQ(resign.open, HubOutcome::Open::Resign);
    // The screen gets the session's own franchise, not a copy, so what the user decides there
    // lands in the world the hub goes on with.
    EXPECT_EQ(resign.resign.franchise, &f);
    EXPECT_EQ(resign.resign.seasonYear, SeasonYear(f));
    EXPECT_TRUE(hub.resignPrompted());
    EXPECT_FALSE(hub.MaybePromptResign()) << "once a year";
    EXPECT_EQ(hub.TakeOutcome().open, HubOutcome::Open::Nothing);

    Season farm = hubtest::SeasonOf(hubtest::TopClubs(4), 4, "FARM_LEAGUE_TIER_1");
    auto below = hubtest::SessionOf(farm);
    // With every dressed skater in his last year, a refusal cannot come from a lack of expiring
    // contracts; it has to come from the league.
    for (auto& e : below->franchise.roster.mainSkaters) e.contract.years = 1;
    SeasonHubModel farmHub(*below);
    EXPECT_FALSE(farmHub.MaybePromptQualify());
    EXPECT_FALSE(farmHub.qualifyPrompted()) << "no qualifying offers below the top league";
}

TEST_F(HubModelTest, TheQualifyingScreensPayrollIsTheOneTheNextScreenShows) {
    // The qualifying offers are a hold of their own, not payroll: once they
    // are tendered, the free-agent targets screen shows the same payroll the
    // qualifying screen did.
    auto session = WorldAtTheYearEnd();
    Franchise& f = session->franchise;
    for (size_t i = 0; i < 2 && i < f.roster.mainSkaters.size(); ++i) {
        FranchisePlayer& p = f.roster.mainSkaters[i];  // young, in his last year: restricted once it ends
        p.player.age = 23;
        p.contract.years = 1;
        p.contract.salary = 1750;
    }
    SeasonHubModel hub(*session);
    hubtest::Choose(hub, Item::AdvanceSeason);
    std::string qualifying, targets, hold;
    for (int i = 0; i < 8; ++i) {
        HubOutcome outcome = hub.TakeOutcome();
        if (outcome.open == HubOutcome::Open::Resign) {
            *outcome.resign.done = true;
        } else if (outcome.open == HubOutcome::Open::Qualify) {
            QualifyModel m(*outcome.qualify.franchise, [] { return upkeep::Affiliations(); });
            m.BuildRows();
            m.Handle(testsupport::Pressed(&FrameButtons::x));  // qualify all
            // Without a hold the two payrolls would agree even if the offers were wrongly counted
            // in, so the test needs at least one offer that costs money.
            ASSERT_GT(m.Hold(), 0);
            const std::string summary = m.Summary();
            // "PAYROLL " is eight characters long, so the cut starts at the amount and runs to the
            // end of the line. Whatever follows the amount is compared as well.
            qualifying = summary.substr(summary.find("PAYROLL ") + 8);
            hold = MoneyLabel(m.Hold());
            EXPECT_NE(summary.find("HOLD " + hold), std::string::npos) << summary;
            *outcome.qualify.qualified = m.MarkedKeys();
            *outcome.qualify.done = true;
        } else if (outcome.open == HubOutcome::Open::FaTargets) {
            FaTargetsModel m(*outcome.targets.franchise);
            m.BuildRows();
            const std::string summary = m.Summary();
            targets = summary.substr(summary.find("PAYROLL ") + 8);
            *outcome.targets.done = true;
        } else {
            break;
        }
        hub.Resume();
        hub.Update();
    }
    // Both screens must have been seen, since two strings left empty would compare equal.
    ASSERT_FALSE(qualifying.empty());
    ASSERT_FALSE(targets.empty());
    EXPECT_EQ(qualifying, targets);
}

}  // namespace

// The rival's sheet the user matches on the year end's last screen brings the
// player back to the scratched list after the year's last roster repair. The
// season's first game must still find twelve forwards, and the mailbox's
// count takes his signing like the year's other moves.
TEST_F(HubModelTest, AMatchedSheetTakesThePlaceTheYearEmptiedAndCountsAsMail) {
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    Franchise& f = session->franchise;
    SeasonHubModel hub(*session);
    // Counts afresh at every call. An injured forward does not count, so a roster with twelve
    // forwards can still be one short.
    const auto healthyForwards = [&f] {
        return std::count_if(f.roster.mainSkaters.begin(), f.roster.mainSkaters.end(),
                             [](const FranchisePlayer& p) { return IsHealthy(p.injury) && !IsDefenceman(p); });
    };
    ASSERT_GE(healthyForwards(), 12);
    // The year took forwards away (a retirement, a release) and the reserves
    // it left are defencemen only.
    while (healthyForwards() > 11)
        for (size_t i = 0; i < f.roster.mainSkaters.size(); ++i)
            if (!IsDefenceman(f.roster.mainSkaters[i])) {
                // Erasing shifts the later players, so the search stops here and the outer loop
                // counts again. Removing an injured forward leaves the count as it was and costs
                // one more round.
                f.roster.mainSkaters.erase(f.roster.mainSkaters.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    // With no forward left in reserve, the repair can fill the twelfth place with nobody but the
    // returning player.
    std::erase_if(f.roster.scratchedSkaters, [](const FranchisePlayer& p) { return !IsDefenceman(p); });

    AddRivalSheet(f);
    hub.Update();
    ASSERT_EQ(hub.TakeOutcome().open, HubOutcome::Open::OfferSheets);
    const int32_t unread = hub.unreadMail();

    // What matching does: the player signs back and lands scratched.
    FranchisePlayer back = f.roster.mainSkaters.front();
    // He is copied from a dressed player, so he needs a key of his own. The role and the cleared
    // injury make him a healthy forward whatever the copied player was.
    back.player.key = 990001;
    back.player.name = "Matched Centre";
    back.player.role = LineupRole::Center;
    back.injury = Injury{};
    f.roster.scratchedSkaters.push_back(back);
    // The unread count follows the recorded transactions; putting him on the scratched list alone
    // would bring no mail.
    ASSERT_TRUE(RecordTransaction(f, back.player.key, back.player.name, "C", "rival", f.playerTeam,
                                  TransactionType::FreeAgent, SeasonYear(f), 0));
    f.offerSheets.clear();
    hub.Resume();

    EXPECT_EQ(healthyForwards(), 12) << "he takes the forward's place the year emptied";
    EXPECT_EQ(hub.unreadMail(), unread + 1) << "his signing is new mail";
}

// Matched on the year end's last screen, a 71 sat in the press box all the
// next season while a 61 played in his stead: the sheet lands him scratched
// after the year end chose who dresses, and the day's repair only fills
// empty places. The choice is made again with him among the players.
TEST_F(HubModelTest, AMatchedSheetStrongerThanAForwardDressedPlaysInsteadOfHim) {
    auto session = hubtest::SessionOf(hubtest::FourClubSeason());
    Franchise& f = session->franchise;
    SeasonHubModel hub(*session);
    const auto on = [](const std::vector<FranchisePlayer>& list, uint64_t key) {
        return std::any_of(list.begin(), list.end(), [key](const FranchisePlayer& p) { return p.player.key == key; });
    };
    // The loop finds both ends of the forwards by overall rating; on a tie the first one listed
    // stays. Defencemen are left out, as the returning player competes for a forward's place.
    const FranchisePlayer* weakest = nullptr;
    const FranchisePlayer* strongest = nullptr;
    for (const FranchisePlayer& p : f.roster.mainSkaters) {
        if (IsDefenceman(p)) continue;
        if (weakest == nullptr || OverallOf(p) < OverallOf(*weakest)) weakest = &p;
        if (strongest == nullptr || OverallOf(p) > OverallOf(*strongest)) strongest = &p;
    }
    ASSERT_NE(weakest, nullptr);
    // If all forwards were rated alike, a copy of the strongest would have no claim to anyone's
    // place.
    ASSERT_GT(OverallOf(*strongest), OverallOf(*weakest));
    // The key is kept instead of the pointer, because Resume moves players between the lists and
    // the pointer would no longer lead to him.
    const uint64_t weakestKey = weakest->player.key;

    AddRivalSheet(f);
    hub.Update();
    ASSERT_EQ(hub.TakeOutcome().open, HubOutcome::Open::OfferSheets);

    // What matching does: the player signs back and lands scratched.
    FranchisePlayer back = *strongest;
    back.player.key = 990002;
    back.player.name = "Matched Centre";
    back.injury = Injury{};
    f.roster.scratchedSkaters.push_back(back);
    ASSERT_TRUE(RecordTransaction(f, back.player.key, back.player.name, "C", "rival", f.playerTeam,
                                  TransactionType::FreeAgent, SeasonYear(f), 0));
    // Marks the signing as a matched sheet. No place is empty here, unlike in the test above, so
    // filling gaps would leave him scratched; who dresses has to be chosen again.
    f.transactions.back().notes = kMatchedOfferSheetNote;
    f.offerSheets.clear();
    hub.Resume();

    EXPECT_TRUE(on(f.roster.mainSkaters, back.player.key)) << "the matched player dresses";
    // The forward who gives way has to turn up among the scratched players: he loses his place in
    // the line-up, not in the club.
    EXPECT_TRUE(on(f.roster.scratchedSkaters, weakestKey)) << "the weakest forward makes room";
}
