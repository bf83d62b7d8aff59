// The team picker's model without a window: league tabs for every flow, club
// order, division choices, moving over the board, the steps of a match flow,
// the online league's wipe question, and the configurations a match flow
// starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "screens/setup/teamPickerModel.h"

namespace {

// Feeds frames of button flags straight into the picker's model and checks the outcome it returns
// together with its step, cursor, tab and dialog. The model keeps its state from one frame to the
// next, so the order of the calls in a test matters. Step 0 chooses the first club, step 1 the
// visitor of a match flow, and step 2 the divisions of a new league. The functions that list tabs,
// sort clubs, offer divisions and build a match configuration are also tested on their own. Small
// hand-made club lists keep cursor positions predictable, and the built-in table serves where real
// leagues matter.
TeamInfo Club(const std::string& id, const std::string& name, const std::string& league,
              const std::string& primary = "#102030") {
    // The abbreviation is the first three characters of the id, and a shorter id such as "c0" is
    // used whole.
    return TeamInfo{id, name, id.substr(0, 3), league, primary, "#FFFFFF"};
}

std::vector<TeamInfo> TenClubs() {
    std::vector<TeamInfo> clubs;
    // The digits 0 to 9 sort in the same order as the list, so the cursor's index is also the
    // number in the club's id.
    for (int i = 0; i < 10; ++i) clubs.push_back(Club("c" + std::to_string(i), "Club " + std::to_string(i), "EURO"));
    return clubs;
}

FrameButtons Confirm() {
    // A new frame has just this one button set, so no press carries over from an earlier frame.
    FrameButtons in;
    in.confirm = true;
    return in;
}
FrameButtons Back() {
    FrameButtons in;
    in.back = true;
    return in;
}

std::vector<std::string> Ids(const std::vector<TeamInfo>& clubs) {
    // The order is kept, as the sorting test compares it.
    std::vector<std::string> out;
    for (const TeamInfo& t : clubs) out.push_back(t.TeamID);
    return out;
}

}  // namespace

TEST(TeamPickerModel, TabsFollowTheFlowAndTheLeaguePassed) {
    const std::vector<TeamInfo>& all = DefaultTeams();
    EXPECT_EQ(PickerTabs(PickerFlow::Exhibition, "INTL", all), std::vector<std::string>{"INTL"});
    EXPECT_EQ(PickerTabs(PickerFlow::Exhibition, "WOMEN_INTL", all), std::vector<std::string>{"WOMEN_INTL"});
    // An unknown league gives one tab with an empty name and not an empty list, so there is still
    // a first tab to stand on.
    EXPECT_EQ(PickerTabs(PickerFlow::NewSeason, "NO_SUCH_LEAGUE", all), std::vector<std::string>{""});
    EXPECT_EQ(PickerTabs(PickerFlow::OnlineLeagueHost, "", all),
              (std::vector<std::string>{"TOP_LEAGUE", "WOMEN_TOP_LEAGUE"}));
    // Without the women's clubs only the men's top league is offered online.
    std::vector<TeamInfo> men;
    for (const TeamInfo& t : all)
        if (!IsWomenLeague(t.League)) men.push_back(t);
    EXPECT_EQ(PickerTabs(PickerFlow::OnlineLeagueHost, "", men), std::vector<std::string>{"TOP_LEAGUE"});

    // INTL is passed here, yet it is expected to be missing below: a franchise takes its tabs from
    // the tier table, not from the league it is given.
    const std::vector<std::string> franchise = PickerTabs(PickerFlow::NewFranchise, "INTL", all);
    std::set<std::string> tiers;
    for (const FranchiseTier& t : kFranchiseTiers) tiers.insert(t.league);
    EXPECT_EQ(franchise.size(), 15u);
    for (const std::string& code : franchise) EXPECT_EQ(tiers.count(code), 1u) << code;
    for (const char* never : {"OTHER", "INTL", "WOMEN_JUNIOR_TIER_2", "WOMEN_OTHER", "WOMEN_INTL"})
        EXPECT_EQ(std::count(franchise.begin(), franchise.end(), never), 0) << never;

    // Every league with clubs, national teams included, in league order.
    const std::vector<std::string> every = PickerTabs(PickerFlow::Practice, "", all);
    // This holds as long as each league in the order has at least one club in the built-in table.
    EXPECT_EQ(every, LeagueOrder());
}

TEST(TeamPickerModel, InternationalTabHoldsOnlyNationalTeams) {
    // The last argument is the question whether a saved online league exists, which the model asks
    // through a callback. The flows that start a match here answer no.
    TeamPickerModel m(PickerFlow::Exhibition, 1, "INTL", DefaultTeams(), [] { return false; });
    // Without this an empty tab would pass, since the loop below would check nothing.
    ASSERT_FALSE(m.shown().empty());
    // Searching backwards from position 0 can match at the start alone, so this is a test for the
    // prefix.
    for (const TeamInfo& t : m.shown()) EXPECT_EQ(t.TeamID.rfind("intl_", 0), 0u) << t.TeamID;
}

TEST(TeamPickerModel, ClubsSortByNameBytesAndEqualNamesKeepTheListOrder) {
    const std::vector<TeamInfo> clubs{
        Club("z1", "abc", "EURO"), Club("a1", "Abc", "EURO"),  Club("b1", "Ab", "EURO"),
        Club("x1", "Same", "EURO"), Club("m1", "Zed", "EURO"), Club("y1", "Same", "EURO"),
        Club("q1", "Same", "EURO"), Club("o1", "Other", "OTHER"),
    };
    // Capital letters come before small ones in byte order, so "abc" ends up behind "Zed", and
    // "Ab" precedes "Abc" as its shorter beginning. The three clubs named "Same" stay as listed:
    // x1, y1, q1. The club of the other league is left out.
    EXPECT_EQ(Ids(ClubsOfLeague(clubs, "EURO")), (std::vector<std::string>{"b1", "a1", "x1", "y1", "q1", "m1", "z1"}));
}

TEST(TeamPickerModel, DivisionChoicesGrowWithTheLeague) {
    // 11 and 12, then 19 and 20, lie on either side of a limit where one more division is offered.
    // No clubs give no choice at all.
    struct Case {
        int clubs;
        std::vector<int> choices;
    } cases[] = {{0, {}}, {11, {1}}, {12, {1, 2}}, {19, {1, 2}}, {20, {1, 2, 3}}, {28, {1, 2, 3, 4}}};
    for (const Case& c : cases) EXPECT_EQ(DivisionChoices(c.clubs), c.choices) << c.clubs;
}

TEST(TeamPickerModel, LeftAndRightMoveOneColumnWithWrapAround) {
    TeamPickerModel m(PickerFlow::Exhibition, 1, "", TenClubs(), [] { return false; });
    FrameButtons left;
    left.left = true;
    FrameButtons right;
    right.right = true;
    // Four rows make a column four places wide in the list: 0 - 4 wraps over ten clubs to 6.
    m.Handle(left, 4);
    EXPECT_EQ(m.cursor(), 6);
    FrameButtons down;
    down.down = true;
    m.Handle(down, 4);
    m.Handle(down, 4);
    EXPECT_EQ(m.cursor(), 8);
    // From 8 this is 12, which wraps to 2.
    m.Handle(right, 4);
    EXPECT_EQ(m.cursor(), 2);
    FrameButtons up;
    up.up = true;
    m.Handle(up, 4);
    m.Handle(up, 4);
    m.Handle(up, 4);
    EXPECT_EQ(m.cursor(), 9);  // up from the first wraps to the last
    m.Handle(left, 0);         // a board of no rows counts as one row
    EXPECT_EQ(m.cursor(), 8);
}

TEST(TeamPickerModel, MatchFlowStepsHomeThenVisitorAndTheHomeClubIsRefused) {
    TeamPickerModel m(PickerFlow::Exhibition, 1, "", TenClubs(), [] { return false; });
    // Choosing the home club changes the step, but there is nothing for the caller to do yet, so
    // the outcome stays Nothing.
    EXPECT_EQ(m.Handle(Confirm(), 4).kind, PickerOutcome::Kind::Nothing);
    EXPECT_EQ(m.step(), 1);
    EXPECT_EQ(m.chosen().TeamID, "c0");
    // The cursor did not move, so this confirms the same club as the visitor, and the step has to
    // stay.
    EXPECT_EQ(m.Handle(Confirm(), 4).kind, PickerOutcome::Kind::Nothing);  // the home club again
    EXPECT_EQ(m.step(), 1);
    EXPECT_EQ(m.Handle(Back(), 4).kind, PickerOutcome::Kind::Nothing);
    EXPECT_EQ(m.step(), 0);
    // The same button in step 0 has no earlier step to return to and leaves the picker.
    EXPECT_EQ(m.Handle(Back(), 4).kind, PickerOutcome::Kind::MainMenu);

    // Confirm and back together in step 0 choose the club and step back at once.
    FrameButtons both = Confirm();
    both.back = true;
    // The outcome is Nothing and not MainMenu because confirm is handled first: back then finds
    // step 1 and returns to step 0.
    EXPECT_EQ(m.Handle(both, 4).kind, PickerOutcome::Kind::Nothing);
    EXPECT_EQ(m.step(), 0);
}

TEST(TeamPickerModel, TabChangeKeepsTheStepAndTheVisitorMayComeFromAnotherLeague) {
    std::vector<TeamInfo> clubs = TenClubs();
    clubs.push_back(Club("t1", "Top One", "TOP_LEAGUE"));
    TeamPickerModel m(PickerFlow::Exhibition, 1, "", clubs, [] { return false; });
    // The tabs follow the league order, not the club list, where the top league's club was added
    // last.
    ASSERT_EQ(m.tabs(), (std::vector<std::string>{"TOP_LEAGUE", "EURO"}));
    m.Handle(Confirm(), 4);  // Top One at home
    FrameButtons rb;
    rb.rb = true;
    m.Handle(rb, 4);
    EXPECT_EQ(m.tab(), 1);
    EXPECT_EQ(m.step(), 1);
    FrameButtons lbRb = rb;
    lbRb.lb = true;  // RB wins
    m.Handle(lbRb, 4);
    EXPECT_EQ(m.tab(), 0);
    FrameButtons lb;
    lb.lb = true;
    // LB on the first tab wraps to the last.
    m.Handle(lb, 4);
    EXPECT_EQ(m.tab(), 1);
    // The cursor stands on the first club of the EURO tab, so c0 becomes the visitor and the match
    // can start.
    const PickerOutcome out = m.Handle(Confirm(), 4);
    ASSERT_EQ(out.kind, PickerOutcome::Kind::StartMatch);
    EXPECT_EQ(out.config.homeId, "t1");
    EXPECT_EQ(out.config.awayId, "c0");
    EXPECT_EQ(out.config.league, "TOP_LEAGUE");  // the home club's
}

TEST(TeamPickerModel, MatchConfigurationsFieldByField) {
    // The two clubs come from different leagues, so the league in the result shows which of them
    // it was taken from.
    const TeamInfo home = Club("hel", "Helsinki", "EURO");
    const TeamInfo away = Club("bos", "Boston", "TOP_LEAGUE");
    for (PickerFlow flow : {PickerFlow::Exhibition, PickerFlow::Practice, PickerFlow::LanHost}) {
        const ExhibitionConfig c = PickerMatchConfig(flow, home, away);
        // The port is compared with a default configuration, so its number is not repeated here.
        const ExhibitionConfig defaults;
        EXPECT_EQ(c.homeId, "hel");
        EXPECT_EQ(c.homeName, "Helsinki");
        EXPECT_EQ(c.homeAbbr, "hel");
        EXPECT_EQ(c.awayId, "bos");
        EXPECT_EQ(c.awayName, "Boston");
        EXPECT_EQ(c.awayAbbr, "bos");
        EXPECT_EQ(c.league, "EURO");
        EXPECT_EQ(c.practice, flow == PickerFlow::Practice);
        EXPECT_EQ(c.drill, 0);
        EXPECT_EQ(c.port, defaults.port);
        EXPECT_TRUE(c.host.empty());
        // A LAN host goes from this picker straight to the rink, so jerseys and controls have to
        // be filled in here. An exhibition still passes the game setup and a practice the drill
        // picker, so theirs stay empty.
        const bool lan = flow == PickerFlow::LanHost;
        EXPECT_EQ(c.netRole, lan ? NetRole::Host : NetRole::Offline);
        EXPECT_EQ(c.homeJersey, lan ? "Home" : "");
        EXPECT_EQ(c.awayJersey, lan ? "Home" : "");
        EXPECT_EQ(c.homeControl, lan ? "Keyboard" : "");
        EXPECT_EQ(c.awayControl, lan ? "Keyboard" : "");
    }
}

TEST(TeamPickerModel, LanRinkIsInternationalOnlyForANationalOrEuroHomeClub) {
    // National teams of both kinds get the international rink, and an id that is in no table falls
    // back to the North American one.
    struct Case {
        const char* home;
        RinkType rink;
    } cases[] = {{"intl_can", RinkType::International}, {"intlw_swe", RinkType::International},
                 {"anaheim", RinkType::NorthAmerican}, {"no_such_club", RinkType::NorthAmerican}};
    for (const Case& c : cases) EXPECT_EQ(LanRinkFor(c.home), c.rink) << c.home;
    // Goes through the whole built-in table, so a European club added later is covered too.
    for (const TeamInfo& t : DefaultTeams()) {
        if (t.League != "EURO" && t.League != "WOMEN_EURO") continue;
        EXPECT_EQ(LanRinkFor(t.TeamID), RinkType::International) << t.TeamID;
    }
}

TEST(TeamPickerModel, CreationAsksForDivisionsInALargeLeagueOnly) {
    std::vector<TeamInfo> clubs;
    // Twelve clubs are just enough for the divisions question, and the eleven of the other league
    // are one too few.
    for (int i = 0; i < 12; ++i) clubs.push_back(Club("d" + std::to_string(i), "D " + std::to_string(i), "EURO"));
    for (int i = 0; i < 11; ++i) clubs.push_back(Club("s" + std::to_string(i), "S " + std::to_string(i), "OTHER"));
    TeamPickerModel m(PickerFlow::NewSeason, 1, "", clubs, [] { return false; });
    EXPECT_EQ(m.Handle(Confirm(), 4).kind, PickerOutcome::Kind::Nothing);
    // A new season has no visitor, so it goes from step 0 to step 2.
    EXPECT_EQ(m.step(), 2);
    EXPECT_EQ(m.choices(), (std::vector<int>{1, 2}));
    // The cursor starts on the largest count, here index 1 with two divisions.
    EXPECT_EQ(m.choiceIndex(), 1);
    FrameButtons rb;
    rb.rb = true;
    m.Handle(rb, 4);  // the question stays, its choices are the chosen league's
    EXPECT_EQ(m.step(), 2);
    EXPECT_EQ(m.choices().size(), 2u);
    FrameButtons up;
    up.up = true;
    // Up moves from index 1 to index 0, which is why one division is created below.
    m.Handle(up, 4);
    PickerOutcome out = m.Handle(Confirm(), 4);
    ASSERT_EQ(out.kind, PickerOutcome::Kind::Create);
    EXPECT_EQ(out.choice.divisions, 1);
    EXPECT_EQ(out.choice.league, "EURO");
    EXPECT_EQ(out.choice.clubs.size(), 12u);
    EXPECT_EQ(out.choice.clubs.front(), "d0");  // club-list order
    // After a creation the model is back on the club choice, so the same model can serve the next
    // case.
    EXPECT_EQ(m.step(), 0);

    // 11 clubs ask nothing and pass the stored count on.
    out = m.Handle(Confirm(), 4);  // the tab is OTHER now
    ASSERT_EQ(out.kind, PickerOutcome::Kind::Create);
    EXPECT_EQ(out.choice.league, "OTHER");
    EXPECT_EQ(out.choice.divisions, 1);
    EXPECT_EQ(m.step(), 0);
}

TEST(TeamPickerModel, OnlineWipeQuestionBackWritesNothingAndConfirmWithBackAccepts) {
    std::vector<TeamInfo> clubs;
    // Five clubs ask for no divisions, so confirming a club leads straight to the wipe question.
    for (int i = 0; i < 5; ++i) clubs.push_back(Club("t" + std::to_string(i), "T " + std::to_string(i), "TOP_LEAGUE"));
    int asked = 0;
    // The callback reports a saved league each time and counts the calls, to show when the model
    // asks. The counter is captured by reference and declared before the model, so it outlives it.
    TeamPickerModel m(PickerFlow::OnlineLeagueHost, 1, "", clubs, [&] {
        ++asked;
        return true;
    });
    EXPECT_EQ(m.Handle(Confirm(), 4).kind, PickerOutcome::Kind::Nothing);
    EXPECT_TRUE(m.dialogOpen());
    EXPECT_EQ(m.dialogText(), "WIPE THE SAVED ONLINE LEAGUE?");
    FrameButtons down;
    down.down = true;
    m.Handle(down, 4);  // nothing else acts while it is open
    EXPECT_EQ(m.cursor(), 0);
    FrameButtons menu;
    // The menu button declines just as back does: the dialog closes and no wipe is noted.
    menu.menu = true;
    EXPECT_EQ(m.Handle(menu, 4).kind, PickerOutcome::Kind::Nothing);
    EXPECT_FALSE(m.dialogOpen());
    EXPECT_FALSE(m.wipeConfirmed());
    EXPECT_EQ(m.step(), 0);

    // Declining is not remembered, so choosing the club again asks a second time.
    m.Handle(Confirm(), 4);
    ASSERT_TRUE(m.dialogOpen());
    FrameButtons both = Confirm();
    both.back = true;
    // Inside the dialog confirm wins over back, unlike in step 0, where both act in turn. With no
    // divisions to ask for, accepting creates the league in the same frame.
    const PickerOutcome out = m.Handle(both, 4);
    ASSERT_EQ(out.kind, PickerOutcome::Kind::Create);
    EXPECT_TRUE(m.wipeConfirmed());
    EXPECT_EQ(out.choice.club, "t0");
    EXPECT_EQ(asked, 2);
    // The accepted answer is kept in the model, so the callback is not called again and the count
    // stays at 2.
    EXPECT_EQ(m.Handle(Confirm(), 4).kind, PickerOutcome::Kind::Create);  // not asked again
    EXPECT_EQ(asked, 2);
}

TEST(TeamPickerModel, NewFranchiseNeverAsksTheWipeQuestion) {
    std::vector<TeamInfo> clubs{Club("t0", "T", "TOP_LEAGUE")};
    // The callback would answer yes, so a missing dialog shows that this flow does not put the
    // question. A single club asks for no divisions either, and the first confirm creates.
    TeamPickerModel m(PickerFlow::NewFranchise, 3, "", clubs, [] { return true; });
    EXPECT_EQ(m.Handle(Confirm(), 4).kind, PickerOutcome::Kind::Create);
    EXPECT_FALSE(m.dialogOpen());
}

TEST(TeamPickerModel, NoClubInAnyTabLeavesOnlyBack) {
    TeamPickerModel m(PickerFlow::Exhibition, 1, "", {}, [] { return false; });
    EXPECT_EQ(m.tabs(), std::vector<std::string>{""});
    EXPECT_TRUE(m.shown().empty());
    FrameButtons all;
    // Sets the buttons that move, choose or change tabs, but not back, menu or quit. With no clubs
    // the cursor has nothing to wrap over and has to stay at 0.
    all.up = all.down = all.left = all.right = all.confirm = all.lb = all.rb = true;
    EXPECT_EQ(m.Handle(all, 4).kind, PickerOutcome::Kind::Nothing);
    EXPECT_EQ(m.step(), 0);
    EXPECT_EQ(m.cursor(), 0);
    EXPECT_EQ(m.Handle(Back(), 4).kind, PickerOutcome::Kind::MainMenu);
}

TEST(TeamPickerModel, QuitEndsTheFrameBeforeAnythingElse) {
    TeamPickerModel m(PickerFlow::Exhibition, 1, "", TenClubs(), [] { return false; });
    FrameButtons in = Confirm();
    // Confirm and Down are set in the same frame, so the unchanged step and cursor show that quit
    // is handled before both.
    in.quit = true;
    in.down = true;
    EXPECT_EQ(m.Handle(in, 4).kind, PickerOutcome::Kind::Quit);
    EXPECT_EQ(m.step(), 0);
    EXPECT_EQ(m.cursor(), 0);
}

TEST(TeamPickerModel, LeagueLabels) {
    // A code without the women's prefix gets MEN in front, and underscores become spaces.
    EXPECT_EQ(LeagueBrowseLabel("TOP_LEAGUE"), "MEN TOP LEAGUE");
    EXPECT_EQ(LeagueBrowseLabel("WOMEN_TOP_LEAGUE"), "WOMEN TOP LEAGUE");
    EXPECT_EQ(LeagueBrowseLabel("INTL"), "MEN INTL");
}
